// The base of the statements whose behaviour is their parse node's: a class
// reads its root (the node of one of its row's tags) by reference, and states
// its text once (TextForm), from which come its plain text (SqlDesc), its
// pretty text and its walk over the same parts in the same order. A class
// that composes its texts otherwise overrides BuildSqlDesc, GetAsPrettyText
// and ForEachChild and still takes the root test, RootAs and the model hooks
// from here. Every dialect's classes use it; a class's root tags are the
// root-tag column of its row and its node rows (statements/roottags.h).
#pragma once

#include <cstdint>

#include "core/u_nodes.h"
#include "statements/sqlstatement.h"

class TLzNodeStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TLzNodeStatement, TCustomSqlStatement)

  // The root must carry one of the class's tags: a missing root or one of
  // another tag is recorded as an error and answers -1; else ReadRoot's answer
  // (a fault in it answers -1).
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // SqlDesc := the plain text of TextForm.
  void BuildSqlDesc() override;
  // Through the class's printer when it has one, else the pretty text of
  // TextForm (the statement parsed first).
  WideString GetAsPrettyText() override;
  // The parts of TextForm; a statement without a parse tree walks its tokens.
  bool ForEachChild(TLzChildFn Fn) override;
  // The statement's text, or its parts in text order in walk mode. The base
  // walks the root's parts.
  virtual void TextForm(TLzTextForm& L);
  // TextForm's text in Mode, bounded in nesting depth.
  WideString TextFormText(TLzTextForm::TMode Mode);
  // The parse tree's root as its node class N: the statement reads the node's
  // fields through it; nil without a root or for a root of another class.
  template <class N>
  N* RootAs() const {
    return dynamic_cast<N*>(Root);
  }

 protected:
  // Whether a root of this tag is the class's own: its row's root tag or one
  // of its node rows' (the test its row gave its descriptor).
  bool OwnsTag(uint16_t Tag) const;
  // Takes the node's fields over; 0 or -1.
  virtual int32_t ReadRoot() { return 0; }
  // Clears the fields that refer into the parse tree or to what an analysis
  // made: at every reset of the model and when the parse's nodes are freed.
  virtual void ClearModelFields() {}
  void ResetModel() override;
  void ForgetParseNodes() override;
};
