// Printer base: the printers that build the formatted text of a node directly
// (TLz_Node::GetAsPrettyText). One printer class per printable node class; the
// node owns its printer through the component tree.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/lzcomponent.h"
#include "core/lzfmtopt.h"
#include "platform/wstr.h"

class TLz_Node;
struct TLzNodeClass;

class TCustomPP : public TLzComponent {
 public:
  explicit TCustomPP(TLz_Node* Node);

  // Made with nearly every node: from the nodes' free lists (core/nodepool.cpp).
  static void* operator new(size_t Size);
  static void operator delete(void* P, size_t Size) noexcept;
  WideString ClassName() const override { return u"TCustomPP"; }

  virtual void GetPrettyText(WideString& Text);

  // The node printed (the owner).
  TLz_Node* Node() const;

  // A printer whose class states LZ_NO_DESTRUCTOR (its fields and its bases'
  // need none) goes with its run's arena unfreed.
  bool AbandonTreeInto(TLzAbandonBatch& Batch) override;

  int32_t AlignWidth = 0;
  // Set by the maker of a printer of such a class (LzNewPrinterOf).
  bool NoDestructor = false;

 protected:
  // For printer classes: true when the owner is a node of NodeClass (or of a
  // class derived from it); otherwise Text receives "Owner class should be ..."
  // and the answer is false.
  bool CheckOwnerClass(const TLzNodeClass& NodeClass, WideString& Text) const;
};

// Base of the printers that keep a private copy of three options, so that a
// parent printer can change them for one nested print (SaveOptions, change,
// print, RestoreOptions).
class TFmtOptPP : public TCustomPP {
 public:
  explicit TFmtOptPP(TLz_Node* Node);
  WideString ClassName() const override { return u"TFmtOptPP"; }

  void SaveOptions();
  void RestoreOptions();

  // Saved set.
  ILinefeedsCommaOption SavedCommaOption = lfAfterComma;
  ILinefeedsAndOrOption SavedLinefeedsAndOr_option = lfbeforeAndOr;
  IAlignStyle SavedExpression_List_Style = asStacked;
  // Live set, read by the printers.
  ILinefeedsCommaOption CommaOption = lfAfterComma;
  ILinefeedsAndOrOption LinefeedsAndOr_option = lfbeforeAndOr;
  IAlignStyle Expression_List_Style = asStacked;
};
