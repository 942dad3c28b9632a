// Visitors that read tokens out of a parse tree: the plain text of a node, the
// source text of a statement rebuilt from its tree, and the first or last token
// under a node.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "core/lzcomponent.h"
#include "core/sourcetoken.h"
#include "platform/wstr.h"

class TLz_Node;

// Builds the plain text of a node (TLz_Node::GetAsText): each token is appended
// by its enclosing node; sub-trees that know their text better (a text override,
// tables, fields, sub-queries) go in as one piece.
class TLzAsTextVisitor : public TLzVisitorAbs {
 public:
  TLzAsTextVisitor() = default;
  WideString ClassName() const override { return u"TLzAsTextVisitor"; }

  bool CanVisit() override;
  void Visit(TLzVisitedAbs* Item) override;
  void PreVisit(TLzVisitedAbs* Item) override;
  void PostVisit(TLzVisitedAbs* Item) override;

  void Execute();

  std::vector<TLz_Node*> NodeStack;  // entered and not yet left, innermost last
  bool Emitting = true;
  TLz_Node* Root = nullptr;
  TLz_Node* Enclosing = nullptr;
  WideString Text;
};

// Rebuilds a statement's source text from the tokens its tree reaches, with the
// comments, blanks and line breaks that belong to them, and numbers the tokens
// in the order it writes them (TSourceToken::EmitNumber).
class TLzGetTextVisitor : public TLzVisitorAbs {
 public:
  TLzGetTextVisitor() = default;
  WideString ClassName() const override { return u"TLzGetTextVisitor"; }

  bool CanVisit() override;
  void Visit(TLzVisitedAbs* Item) override;

  int Execute();

  TLz_Node* Statement = nullptr;
  WideString Text;
  int32_t EmitCounter = -1;
  bool IncludeTerminator = false;
  bool AfterTerminator = false;

 private:
  void Emit(TSourceToken* Token, bool Numbered);

  TSourceToken* EndToken = nullptr;  // the statement's end token during Execute
  bool EndWritten = false;           // the walk wrote EndToken
};

// Finds the first (mode 1) or the last solid (mode 2) token that has a
// container under a node.
// Inside a TLzEdgeTokenPass, a node below Node whose walk result the pass
// knows already is not walked again: its result stands for its parts.
class TLzGetTokenVisitor : public TLzVisitorAbs {
 public:
  static constexpr int gtFirst = 1;
  static constexpr int gtLast = 2;

  TLzGetTokenVisitor() = default;
  WideString ClassName() const override { return u"TLzGetTokenVisitor"; }

  bool CanVisit() override;
  void Visit(TLzVisitedAbs* Item) override;
  void PreVisit(TLzVisitedAbs* Item) override;
  void PostVisit(TLzVisitedAbs* Item) override;

  int Execute();

  TLz_Node* Node = nullptr;
  TSourceToken* Token = nullptr;
  int Mode = gtFirst;

 private:
  // Takes in one token of the walk; false once the walk may stop.
  bool Take(TSourceToken* T);
  // The node whose parts are skipped (its known result taken in), else nil.
  TLzVisitedAbs* FSkipped = nullptr;
  bool FDone = false;
};

// One layout pass over a statement: the first and last token that a walk
// finds under each node (TLz_Node's edge operations) are taken from one walk
// of the statement made when the pass begins, and kept for the length of the
// pass; a node that walk does not reach is walked once when asked, and the
// walk of an enclosing node takes the results known instead of walking those
// parts again. The tree must not change during the pass. Passes do not nest:
// an inner one keeps the outer one's results.
class TLzEdgeTokenPass {
 public:
  explicit TLzEdgeTokenPass(TLz_Node* Root);
  ~TLzEdgeTokenPass();
  TLzEdgeTokenPass(const TLzEdgeTokenPass&) = delete;
  TLzEdgeTokenPass& operator=(const TLzEdgeTokenPass&) = delete;

  // The walk result of Node for Mode when the current pass knows it.
  static bool Known(const TLz_Node* Node, int Mode, TSourceToken*& Token);
  // Keeps the walk result of Node for Mode in the current pass (if any).
  static void Keep(const TLz_Node* Node, int Mode, TSourceToken* Token);
  // A pass is open on this thread.
  static bool IsOpen();

  // What the layout of the pass links Node by (its parent, depth and context
  // kinds): kept with the node's edges for the length of the pass, so that
  // the nodes of a statement's layout need no record of their own.
  struct TLayoutLinks {
    TLz_Node* Parent = nullptr;
    int32_t Depth = 0;
    std::bitset<80> ContextKinds;
  };
  // Node's links in the current pass (made when not kept yet); nil when no
  // pass is open. Valid until the next node's links or edges are kept.
  static TLayoutLinks* EditLinks(const TLz_Node* Node);
  // Node's links kept in the current pass; nil when none.
  static const TLayoutLinks* Links(const TLz_Node* Node);

 private:
  bool FOwner = false;
};
