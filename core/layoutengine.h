// Layout engine: writes line breaks, indents and alignment into the layout
// marks of tokens. Nodes drive it through their layout hooks; the renderer
// (core/renderengine.h) prints tokens from those marks.
#pragma once

#include <cstdint>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"

class TLz_Node;

// Lays Node out as a child of Parent (nil at the top): its hooks in order, its
// indentation, alignment marks and long-line wrapping. ContextKind (below 80)
// is added to the node's inherited context set.
// Nodes deeper than this below the statement are not laid out on their own.
inline constexpr int kMaxLayoutDepth = 400;

// The most spaces a layout puts before or after a token. Indents and shifts
// come from option values that may be any integer: they are summed in 64 bits
// and saturate here, so no sum overflows and no line grows without bound. The
// deepest layout at the largest clamped indent (30) needs 12000.
inline constexpr int kMaxLayoutSpaces = 1 << 14;
static_assert(kMaxLayoutSpaces >= kMaxLayoutDepth * 30);
// Value as a count of spaces: 0..kMaxLayoutSpaces.
inline int LayoutSpaces(int64_t Value) {
  return Value < 0 ? 0 : Value > kMaxLayoutSpaces ? kMaxLayoutSpaces : static_cast<int>(Value);
}
// Value as an indent or shift (negative moves left): -kMaxLayoutSpaces..kMaxLayoutSpaces.
inline int LayoutShift(int64_t Value) {
  return Value < -kMaxLayoutSpaces ? -kMaxLayoutSpaces : Value > kMaxLayoutSpaces ? kMaxLayoutSpaces
                                                                                  : static_cast<int>(Value);
}

void Layout(TLz_Node* Node, TLz_Node* Parent, bool ForceBreak, int Indent, int Shift,
            TSourceToken* AlignToken, int ContextKind);
// What a layout links Node by: its parent (nil at the top), its depth and its
// context kinds. Inside a statement's layout pass (core/gettextvisitor.h's
// TLzEdgeTokenPass) the pass keeps them, elsewhere the node's layout record.
TLz_Node* LayoutParentOf(const TLz_Node* Node);
bool HasLayoutContext(const TLz_Node* Node, int ContextKind);

// The two halves of Layout around the node's LayoutChildren, for a node that
// lays out a long chain of its own kind in a loop instead of by recursion.
// Begin links the node under Parent (at Parent's depth when SameLevel) and runs
// the hooks before LayoutChildren; false when the node is too deep to lay out.
bool BeginNodeLayout(TLz_Node* Node, TLz_Node* Parent, int ContextKind, bool SameLevel);
// Alignment, indentation and (with Wrap) long-line wrapping of the node.
void EndNodeLayout(TLz_Node* Node, bool ForceBreak, int Indent, int Shift, TSourceToken* AlignToken,
                   bool Wrap);

// Indents the range First..Last: First starts a line at Indent (when forced or
// already at a line start), the later line starts move by the same amount (or
// by Shift when First stays where it is). Increase false moves left, never
// below column 0. FromToken (when inside the range) starts the moved part.
void IndentTokenRange(TSourceToken* First, TSourceToken* Last, bool ForceBreak, int Indent,
                      int Shift, bool Increase, TSourceToken* FromToken, TLz_Node* OwnerNode);
void IndentTokens(TSourceToken* First, TSourceToken* Last, bool ForceBreak, int Indent, int Shift,
                  bool Increase);
void IndentNodeTokens(TLz_Node* Node, bool ForceBreak, int Indent, int Shift, bool Increase,
                      TLz_Node* OwnerNode);
// Later lines of Node move right by the distance from AlignToken to the node's start.
void IndentFromAlignToken(TLz_Node* Node, bool ForceBreak, int Indent, TSourceToken* AlignToken,
                          bool Increase, TLz_Node* OwnerNode);

// The output column of Token measured on the layout marks (0 for nil); the
// walk back stops at Node's start token when WithinNode.
int GetTokenColumn(TLz_Node* Node, TSourceToken* Token, bool WithinNode);

// The indent that lines up a list's first item with the items after a leading comma.
int CommaIndent(bool Wrapped, ILinefeedsCommaOption CommaOption);
// Pads a keyword shorter than Width, after it (PadAfter) or before it.
void AlignKeywordToken(TSourceToken* Token, int Width, bool PadAfter);
// Pads a clause keyword as AlignKeywordToken does, after one blank of its
// own: the clause after it starts one column past the keyword's width whether
// or not the source had a blank after the keyword, so that the padding of a
// formatted text is not counted once more when it is formatted again.
void AlignClauseKeyword(TSourceToken* Token, int Width, bool PadAfter);

// One layout pass over the tokens of List (a statement's). Inside it a node's
// long-line walk passes over the tail of a range that an earlier walk found to
// fit, from a line start to the end of that walk's node, when no mark there
// was written since: the levels of a nested chain are not walked again by
// each level above them; and a walk of the range the last walk found to fit,
// with no mark written since, is not made again (a node and the one part it
// is made of). Passes do not nest: an inner one does nothing. Every entry
// of List but its unmade blanks is made when the pass begins (unless Made
// says so already): inside it, an entry of List whose token is not made is a
// blank, which the layout passes by.
class TLzWrapPass {
 public:
  explicit TLzWrapPass(const TSourceTokenList* List, bool Made = false);
  ~TLzWrapPass();
  TLzWrapPass(const TLzWrapPass&) = delete;
  TLzWrapPass& operator=(const TLzWrapPass&) = delete;

  // From (a token with a line break before it) to To, the walk measured every
  // token against the line width with nothing broken; Length is the line's
  // length after To.
  struct TTail {
    int From, To;
    int64_t Length;
    uint64_t Edits;        // the edit count when the walk ended
    int Reach = 0;         // the largest To of the tails up to this one (see TakeTails)
    bool Changed = false;  // a mark from From to To was written since
  };
  // Keeps the tail of a walk that ends now.
  void Keep(int From, int To, int64_t Length);
  // The tails from index From on are done with.
  void DropTails(size_t From);
  // Takes the latest tails that lie within First..Last for a walk of that
  // range: they are the last ones from the index returned, ordered by From,
  // each marked when a token it covers was written since its walk.
  size_t TakeTails(int First, int Last);

  // A walk of From..To that broke nothing and passed over no tail: where its
  // last line started (TailFrom, -1 for none) and that line's length.
  struct TFit {
    int From = -1, To = -1;
    uint64_t Edits = 0;  // the edit count when the walk ended
    int TailFrom = -1;
    int64_t Length = 0;
  };
  void KeepFit(int From, int To, int TailFrom, int64_t Length) { LastFit = {From, To, FEdits.Count, TailFrom, Length}; }
  // The last walk of From..To when it fits and no mark was written since; else nil.
  const TFit* FitOf(int From, int To) const {
    return LastFit.From == From && LastFit.To == To && LastFit.Edits == FEdits.Count ? &LastFit : nullptr;
  }

  const TSourceTokenList* const List;
  // The tails of the walks of nodes whose enclosing nodes have not walked
  // yet, in the order the walks ended.
  std::vector<TTail> Tails;

 private:
  // Marks the tails from index First on that an edit touched.
  void MarkChanged(size_t First);

  TFit LastFit;

  TLzLayoutEdits FEdits;
  bool FOwner = false;
};

// The layout of one statement: the layout records its nodes are given
// serve that layout alone, and those that hold no more than it links the
// nodes by (or than their first and last token) are dropped at its end
// (TLz_Node::DropLayoutLinks), as are the
// records of its tokens that hold no mark but the layout node then, so that
// the records of a script take the room of one statement's. The statement's
// own record stays. Scopes do not nest: an inner one does nothing.
// Drops the layout records of the tokens of Items from From up to To
// (excluded) that hold no mark but the layout node.
void DropLayoutNodeOnlyRecords(const TLzTokenSlots& Items, size_t From, size_t To);

class TLzLayoutRecordScope {
 public:
  explicit TLzLayoutRecordScope(TLz_Node* Root);
  ~TLzLayoutRecordScope();
  TLzLayoutRecordScope(const TLzLayoutRecordScope&) = delete;
  TLzLayoutRecordScope& operator=(const TLzLayoutRecordScope&) = delete;

  // Node is laid out in the current scope.
  static void Made(TLz_Node* Node);

 private:
  void Drop(const std::vector<TLz_Node*>& Made) const;

  TLz_Node* const FRoot;
  bool FOwner = false;
};

// Breaks the lines of Node that pass LineWidth. Every token is examined for a
// break once: after a break the walk goes on after the token that moved to the
// new line, and a token that was examined already is never broken again, so
// the walk ends on any input. A break before a token other than a comment
// never parts two tokens written with no blank between them: such a run
// longer than the line stays whole.
void WrapLongLines(TLz_Node* Node);
// The start token of the nearest enclosing node of T's layout node that lies
// at least 10 columns left of T (or the outermost one); nil when none.
TSourceToken* FindBreakAnchor(TLz_Node* Node, TSourceToken* T);
// The token a break before T moves to: the first token of the run glued to T,
// or to the minus sign before T (no blank between two tokens of the run by
// their marks, as in a dotted name), not before Lower.
TSourceToken* FindWrapStart(TSourceToken* T, TSourceToken* Lower);

// Token neighbours in the token's own list (nil at either end or off a list).
TSourceToken* TokenAtOffset(const TSourceToken* Token, int Offset);
// T is a line break: typed so, or coded so whatever its type (the DB2
// line-continuation backslash, whose text is CR LF). Layout decides where a
// formatted line ends: it writes no such token.
inline bool IsLineBreak(const TSourceToken* T) {
  return T->TokenType == ttReturn || T->TokenCode == cLineBreak;
}
// T is a line break or white space.
inline bool IsBreakOrBlank(const TSourceToken* T) { return T->TokenType == ttWhiteSpace || IsLineBreak(T); }
