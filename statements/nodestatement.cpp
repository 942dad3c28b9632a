/*
 * Implements TLzNodeStatement's parse check and derives its text and walk from TextForm.
 * DoParseStatement runs the base parse, refuses a root whose tag OwnsTag rejects, takes the root's
 * terminator and then lets ReadRoot copy fields. SqlDesc, the pretty text and ForEachChild all go
 * through TextForm, so overriding TextForm changes them together. Both model resets call
 * ClearModelFields after the base has reset.
 */
#include "statements/nodestatement.h"

#include <exception>

LZ_DEFINE_ABSTRACT_NODE_CLASS(TLzNodeStatement, 0)

TLzNodeStatement::TLzNodeStatement(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

bool TLzNodeStatement::OwnsTag(uint16_t Tag) const {
  const TLzNodeClass& cls = NodeClass();
  // A class whose descriptor has no ReadsRoot owns no tag, so every parse of it fails.
  return cls.ReadsRoot != nullptr && cls.ReadsRoot(Tag);
}

int32_t TLzNodeStatement::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  if (Root == nullptr || !OwnsTag(Root->Nodetype)) {
    AddError(1, Root == nullptr ? u"no parse tree" : u"parse tree of another statement", ClassName(), -1, -1);
    return -1;
  }
  try {
    // The terminator is replaced only when the root has one; otherwise the token set before is
    // kept.
    if (Root->GetTerminatorToken() != nullptr) TerminatorToken = Root->GetTerminatorToken();
    return ReadRoot();
  } catch (const std::exception&) {
    return -1;
  }
}

void TLzNodeStatement::TextForm(TLzTextForm& L) {
  if (Root != nullptr) Root->ForEachChild([&L](TLzVisitedAbs* Part) { L.Next(Part); });
}

WideString TLzNodeStatement::TextFormText(TLzTextForm::TMode Mode) { return LzTextFormText(this, Mode); }

void TLzNodeStatement::BuildSqlDesc() {
  // Without a tree, SqlDesc falls back to the prepared text rather than going empty.
  SqlDesc = Root != nullptr ? TextFormText(TLzTextForm::lmPlain) : GetPreparedSqlText();
}

WideString TLzNodeStatement::GetAsPrettyText() {
  // A class with a printer of its own prints through it.
  if (Printer() != nullptr) return TLz_Node::GetAsPrettyText();
  if (!ParsedForText()) return WideString();
  return Root != nullptr ? TextFormText(TLzTextForm::lmPretty) : WideString();
}

void TLzNodeStatement::ResetModel() {
  inherited::ResetModel();
  ClearModelFields();
}

void TLzNodeStatement::ForgetParseNodes() {
  inherited::ForgetParseNodes();
  ClearModelFields();
}

bool TLzNodeStatement::ForEachChild(TLzChildFn Fn) {
  if (Root == nullptr) return inherited::ForEachChild(Fn);
  TLzTextForm walk(Fn);
  TextForm(walk);
  return true;
}
