/*
 * Base printer behaviour: a printer is a component owned by the node it prints, so Node reads it
 * back from Owner. AbandonTreeInto lets a printer go with its run's arena unfreed, and
 * CheckOwnerClass guards printer subclasses. TFmtOptPP keeps live and saved copies of three
 * options, seeded from the node.
 */
#include "core/basepp.h"

#include "core/runarena.h"

#include "core/u_nodes.h"

TCustomPP::TCustomPP(TLz_Node* Node) : TLzComponent(Node) {}

TLz_Node* TCustomPP::Node() const { return static_cast<TLz_Node*>(Owner()); }

bool TCustomPP::AbandonTreeInto(TLzAbandonBatch& Batch) {
  // Either condition failing returns false and leaves this printer to the normal freeing path.
  if (!NoDestructor || !MayAbandon()) return false;
  TLzRunArena* arena = Batch.ArenaOf(this);
  if (arena == nullptr) return false;
  // Children go into the batch before this printer is counted once against its arena.
  ReleaseChildrenInto(Batch);
  Batch.Add(arena, 1);
  return true;
}

void TCustomPP::GetPrettyText(WideString& Text) {
  Text = u"Abstract class of Pretty printer can not return pretty text";
}

bool TCustomPP::CheckOwnerClass(const TLzNodeClass& NodeClass, WideString& Text) const {
  TLz_Node* node = Node();
  if (node != nullptr && node->InheritsFrom(NodeClass)) return true;
  // With no owner node, the message ends right after "error classtype:".
  Text = u"Owner class should be " + WideString(NodeClass.ClassName) + u", error classtype:" +
         (node != nullptr ? node->ClassName() : WideString());
  return false;
}

TFmtOptPP::TFmtOptPP(TLz_Node* Node) : TCustomPP(Node) {
  // The options object has no setting for the comma option: always after.
  SavedCommaOption = CommaOption = lfAfterComma;
  // The options in force when the node was made (the printer may be made later).
  SavedLinefeedsAndOr_option = LinefeedsAndOr_option =
      Node != nullptr ? Node->MadeWithAndOrOption() : GlobalFmtOpt->LinefeedsAndOr_option;
  // Without a node, both option copies fall back to the global options' current values.
  SavedExpression_List_Style = Expression_List_Style =
      Node != nullptr ? Node->MadeWithListStyle() : GlobalFmtOpt->Expression_List_Style;
}

void TFmtOptPP::SaveOptions() {
  SavedCommaOption = CommaOption;
  SavedLinefeedsAndOr_option = LinefeedsAndOr_option;
  SavedExpression_List_Style = Expression_List_Style;
}

// Only meaningful after a SaveOptions; otherwise it restores the values set at construction.
void TFmtOptPP::RestoreOptions() {
  CommaOption = SavedCommaOption;
  LinefeedsAndOr_option = SavedLinefeedsAndOr_option;
  Expression_List_Style = SavedExpression_List_Style;
}
