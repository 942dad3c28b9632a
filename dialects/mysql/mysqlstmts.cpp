/*
 * Gives the MySQL routine and control statements their reading, text, walk and layout steps:
 * CREATE FUNCTION, PROCEDURE and TRIGGER, DECLARE, IF, CASE, LOOP, REPEAT and WHILE, RETURN, OPEN,
 * FETCH and SET. ReadModel turns a parsed root into child statement lists that the owner keeps.
 * TextForm writes the statement from the root's tokens and those lists, ForEachChild visits the
 * same parts in the same order, and ApplyLinebreaks and LayoutChildren set line breaks and indents
 * on the tokens. Bodies pass through TBodyItem, which also covers the COMMIT and ROLLBACK words
 * that have no statement of their own by taking them straight from the token list. The PP printers
 * check the owner's class and return the pretty text that TextForm produces.
 */
#include "dialects/mysql/mysqlstmts.h"

#include <exception>
#include <new>
#include <utility>
#include <vector>

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "platform/errors.h"
#include "platform/textcompare.h"
#include "dialects/mysql/mysqlcodes.h"
#include "dialects/mysql/mysqldialect.h"
#include "core/clausekinds.h"
#include "statements/common/printingscope.h"
#include "statements/lzexpression.h"
#include "statements/nodeaccess.h"
#include "statements/nestedbody.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"

LZ_DEFINE_ABSTRACT_NODE_CLASS(TCustomMySQLStmt, 0)
LZ_DEFINE_ABSTRACT_NODE_CLASS(TMySQLRoutineStmt, 0)
LZ_DEFINE_ABSTRACT_NODE_CLASS(TMySQLLoopFamilyStmt, 0)

TCustomMySQLStmt::TCustomMySQLStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

// Reads the model inside a guard. An out-of-memory error passes on unchanged. Any other standard
// exception becomes an error entry under the class name, with -1 for both positions, and the read
// then returns -1 instead of throwing.
int32_t TCustomMySQLStmt::ReadRoot() {
  try {
    return ReadModel();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    AddError(1, FaultText(e), ClassName(), -1, -1);
    return -1;
  }
}

// The && chain stops at the first false step, so the form is written only when WritesSqlDesc
// allows it and a root exists.
bool TCustomMySQLStmt::WriteText(TLzTextForm& L) {
  // As GetSqlDesc: a statement not parsed gives its raw text, one without a
  // root its prepared text.
  return WritesSqlDesc(L) && Root != nullptr && TLzTextForm::WriteForm(this, L);
}

// The body lists were built from the parse nodes being dropped, so they are emptied together with
// them.
void TCustomMySQLStmt::ForgetParseNodes() {
  inherited::ForgetParseNodes();
  ClearBodies();
}

namespace mysqlstmts_cpp {

// One flag picks the pretty or the plain text of an item, so each builder below keeps a single
// form throughout a statement.
WideString TextOf(TLzVisitedAbs* Item, bool Pretty) { return Pretty ? ItemAsPrettyText(Item) : ItemAsText(Item); }

// Keeps one line break at the end, so the next part starts on a new line.
WideString LineEnd(const WideString& Text) { return EnsureTrailingLineBreak(Text); }

// Text without its trailing blanks and line breaks.
WideString TrimmedEnd(WideString Text) {
  // Works back from the end, so a text made only of blanks becomes empty and a text without
  // trailing blanks comes back unchanged; for example "a;\r\n " becomes "a;".
  while (!Text.empty() && (Text.back() == u' ' || Text.back() == u'\t' || Text.back() == u'\r' || Text.back() == u'\n'))
    Text.pop_back();
  return Text;
}

// A statement of no class of ours keeps its node: it is written, walked and
// laid out as its words.
bool KeptAsNode(TCustomSqlStatement* S) {
  // Both tests are needed: a statement of an unknown class with no root has no words to take, so
  // it falls back to its own text.
  return dynamic_cast<TUnknownSqlStatement*>(S) != nullptr && S->Root != nullptr;
}

// Of two tokens of one list, the later one (either when the other is nil).
TSourceToken* Later(TSourceToken* A, TSourceToken* B) {
  // A nil A yields B, whatever B is, so nil against nil gives nil.
  if (A == nullptr) return B;
  // Tokens in different lists cannot be ordered, so A is kept in that case.
  if (B == nullptr || B->Container() != A->Container()) return A;
  // Compares positions in A's list: with A at index 4 and B at 7, B is returned; equal indexes
  // return A.
  return lzbody::IndexIn(A->Container(), B) > lzbody::IndexIn(A->Container(), A) ? B : A;
}

// The last word of a token, a node, or a holder of words (which does not walk
// its items).
TSourceToken* LastOf(TLzVisitedAbs* Part) {
  // A token is its own last word.
  if (TSourceToken* t = AsSourceToken(Part)) return t;
  // The holder reports no end of its own, so each of its eight slots is resolved and the latest
  // result is kept; Later keeps the earlier result whenever a slot gives nil.
  if (auto* h = dynamic_cast<TLz_DummyNode*>(Part)) {
    TSourceToken* last = nullptr;
    for (int i = 1; i <= 8; ++i) last = Later(last, LastOf(h->Item(i)));
    return last;
  }
  // Any other node reports its end token; a part that is neither a token nor a node gives nil.
  TLz_Node* n = AsNode(Part);
  return n != nullptr ? n->GetEndToken() : nullptr;
}

// The first word of a node kept as it is. The nodes of CREATE INDEX, DROP
// INDEX and DROP VIEW hold their keywords in their token list; CREATE
// DATABASE holds its words in fields.
TSourceToken* KeptNodeStart(TLz_Node* Node) {
  // The node's own start token wins; the token list and then the CREATE DATABASE field are tried
  // only when it has none.
  if (TSourceToken* t = Node->GetStartToken()) return t;
  if (Node->GetTokenList()->GetCount() > 0) return Node->GetTokenList()->GetSourceTokens(0);
  if (auto* d = dynamic_cast<TLz_CreateDatabaseStmt*>(Node)) return d->Token1;
  // A nil start leaves the item without words, so ItemOf's item is then written, walked and laid
  // out through its statement.
  return nullptr;
}

// Its last word: the latest of its keywords and its parts.
TSourceToken* KeptNodeEnd(TLz_Node* Node) {
  // Starts from the node's end token and lets each later candidate replace it, so the result is
  // the last of all candidates; Later ignores a candidate from another token list.
  TSourceToken* end = Node->GetEndToken();
  if (Node->GetTokenList()->GetCount() > 0)
    end = Later(end, Node->GetTokenList()->GetSourceTokens(Node->GetTokenList()->GetCount() - 1));
  // These kinds hold parts past their end token, so their name and flag are compared as well.
  if (auto* d = dynamic_cast<TLz_DropIndexSqlStatement*>(Node)) {
    end = Later(Later(end, LastOf(d->DropName)), LastOf(d->DropFlag));
  } else if (auto* v = dynamic_cast<TLz_DropViewSqlStatement*>(Node)) {
    end = Later(Later(end, LastOf(v->DropName)), LastOf(v->DropFlag));
  } else if (auto* c = dynamic_cast<TLz_CreateDatabaseStmt*>(Node)) {
    // Each word held in a field is compared; a nil field leaves the end as it is.
    for (TSourceToken* t : {c->Token1, c->Token2, c->Token3, c->Token4, c->Token5, c->DatabaseName})
      end = Later(end, t);
    end = Later(Later(end, LastOf(c->OptionNode)), LastOf(c->CollateOption));
  }
  return end;
}

// One item of a body: a statement of the body list, or one the grammar builds
// nothing for (COMMIT, ROLLBACK). A statement kept as its node and one with
// no node are their words, First to Last: the statement's ";" when it has one.
struct TBodyItem {
  // The statement from the body list; nil for the words of a COMMIT or ROLLBACK found in the
  // tokens.
  TCustomSqlStatement* Statement = nullptr;
  // When First and Last are both set, the item is written, walked and laid out from this token
  // range instead of from Statement.
  TSourceToken* First = nullptr;
  TSourceToken* Last = nullptr;
  // The ";" written after the item, when there is one; nil for a routine body made of words and
  // for a handler's words.
  TSourceToken* Terminator = nullptr;
  // Only an item with both bounds counts as words; a single bound counts as none.
  bool Words() const { return First != nullptr && Last != nullptr; }
};

// A kept node ends at its ";" when it has one, otherwise at the latest of its words, so
// WriteItem's range covers the whole statement.
TBodyItem ItemOf(TCustomSqlStatement* S) {
  TBodyItem item{S, nullptr, nullptr, S->TerminatorToken};
  if (KeptAsNode(S)) {
    item.First = KeptNodeStart(S->Root);
    item.Last = S->TerminatorToken != nullptr ? S->TerminatorToken : KeptNodeEnd(S->Root);
  }
  return item;
}

// The statement without a node (COMMIT or ROLLBACK) that follows After, from
// its first word to its ";"; no words when another word follows After.
TBodyItem WordsAfter(TSourceToken* After) {
  TBodyItem item;
  TSourceTokenList* list = After != nullptr ? After->Container() : nullptr;
  // A negative index means After was not found, and the item then has no words.
  int i = lzbody::IndexIn(list, After);
  if (i < 0) return item;
  const int n = list->GetCount();
  // Skips the blanks and breaks after After to reach the next solid word.
  while (++i < n && !list->GetSourceTokens(i)->IsSolid()) {
  }
  // No solid word left in the list: no item.
  if (i >= n) return item;
  TSourceToken* first = list->GetSourceTokens(i);
  // Only COMMIT or ROLLBACK is taken; any other word starts a statement with a node, and the
  // search stops there.
  if (first->TokenCode != mysql::kwCOMMIT && first->TokenCode != mysql::kwROLLBACK) return item;
  while (i < n && list->GetSourceTokens(i)->SourceCode != u";") ++i;
  // A COMMIT or ROLLBACK with no ";" after it in the list gives no item.
  if (i >= n) return item;
  item.First = first;
  // The ";" is both the end of the range and the terminator; WriteItem drops it from the words and
  // writes it once at the end.
  item.Last = item.Terminator = list->GetSourceTokens(i);
  return item;
}

// The statements without a node that follow After (the word that opens a
// body, or a body statement's ";"), one after the other.
void AddWordsAfter(TSourceToken* After, std::vector<TBodyItem>& Items) {
  // The ";" of each item found becomes the next start. So "COMMIT; ROLLBACK;" after BEGIN gives
  // two items, and the search stops at the first other word.
  for (TBodyItem item = WordsAfter(After); item.Words(); item = WordsAfter(item.Last)) Items.push_back(item);
}

// A routine body that is one statement the grammar builds nothing for
// (COMMIT, ROLLBACK): its words from the first after HeadingEnd up to the
// routine's ";", which ends the routine, not the body. Searched in the
// routine's own tokens; no words when a statement with a node follows.
std::vector<TBodyItem> WordsBody(TCustomSqlStatement* Routine, TSourceToken* HeadingEnd) {
  std::vector<TBodyItem> items;
  TSourceTokenList* list = &Routine->SourceTokenList;
  const int n = list->GetCount();
  // The search starts after the heading's last token; a heading end that is not in the routine's
  // tokens gives no items.
  int i = lzbody::IndexIn(list, HeadingEnd);
  if (i < 0) return items;
  TBodyItem item;
  while (++i < n) {
    TSourceToken* t = list->GetSourceTokens(i);
    // The ";" or the end mark of the statement's tokens.
    if (t == Routine->TerminatorToken || t->SourceCode == u";" || t->TokenCode == 0) break;
    // Blanks and line breaks between words leave First and Last as they are.
    if (IsBreakOrBlank(t)) continue;
    if (item.First == nullptr) {
      // The first word decides: anything but COMMIT or ROLLBACK means the body is a built
      // statement, and nothing is returned.
      if (t->TokenCode != mysql::kwCOMMIT && t->TokenCode != mysql::kwROLLBACK) return items;
      item.First = t;
    }
    // Last follows every later word, so the item runs up to the word before the stopping token.
    item.Last = t;
  }
  // No Terminator is set, so WriteItem adds no ";" after these words.
  if (item.Words()) items.push_back(item);
  return items;
}

// The items of a body in their order. Opener is the word before the body
// (BEGIN, THEN, ELSE, DO ...); nil for a body that is one statement.
std::vector<TBodyItem> BodyItems(TLzStatementList* Body, TSourceToken* Opener) {
  std::vector<TBodyItem> items;
  // A nil body counts as empty, so only the words after Opener can then appear.
  const int count = Body != nullptr ? Body->Count() : 0;
  // Words before the first statement come first; "BEGIN COMMIT; SET x = 1; END" gives the COMMIT
  // item, then the SET statement.
  if (Opener != nullptr) AddWordsAfter(Opener, items);
  for (int i = 0; i < count; ++i) {
    TCustomSqlStatement* s = Body->GetStatements(i);
    items.push_back(ItemOf(s));
    // The nodeless statements that follow each body statement are searched from its ";", which
    // keeps all items in source order; without an Opener no such search is made.
    if (Opener != nullptr) AddWordsAfter(s->TerminatorToken, items);
  }
  return items;
}

// An item's text: a statement's own, or its words as written (in the pretty
// text cased, with the comments beside them once); without blanks and line
// breaks at its end, with its ";" when the text lacks it.
void WriteItem(TLzTextForm& L, const TBodyItem& Item) {
  // The item is built in its own form s, so the trimming below acts on this item's text only.
  TLzTextForm s(L, TLzTextForm::Placed);
  // A statement item writes itself; the dialect's WriteTerminator then adds its ";" after the text
  // is trimmed.
  if (!Item.Words()) {
    s.Cat(Item.Statement);
    lzbody::WriteTerminator(MysqlDialect(), Item.Statement, s.TrimEnd());
    return;
  }
  TSourceTokenList* list = Item.First->Container();
  const int from = lzbody::IndexIn(list, Item.First);
  int to = lzbody::IndexIn(list, Item.Last);
  // When Last is the ";" it is left out of the range here and written at the end, directly after
  // the trimmed words.
  if (Item.Last == Item.Terminator) --to;
  if (from >= 0 && to >= from) {
    if (s.Pretty()) {
      while (to > from && !list->GetSourceTokens(to)->IsSolid()) --to;
      WideString words;
      list->GetRangeText(from, to, 0, words);
      s.Str(words);
    } else {
      // The plain form joins every token's own text, blanks and breaks included; TrimEnd then
      // removes the trailing ones.
      for (int i = from; i <= to; ++i) s.Str(TextOf(list->GetSourceTokens(i), false));
    }
  }
  s.TrimEnd();
  // A kept node's ";" is written through its statement, and words with no statement write their
  // own terminator token; a routine body of words has neither and ends bare.
  if (Item.Statement != nullptr)
    lzbody::WriteTerminator(MysqlDialect(), Item.Statement, s);
  else if (Item.Terminator != nullptr)
    s.Str(TextOf(Item.Terminator, s.Pretty()));
}

// The body items one under the other.
void WriteBody(TLzTextForm& L, const std::vector<TBodyItem>& Items) {
  // Items are separated only by a line break, so the caller's nesting decides their indent.
  bool first = true;
  for (const TBodyItem& item : Items) {
    if (!first) L.NewLine();
    first = false;
    WriteItem(L, item);
  }
}

// The items are built again on each call, so the text reflects the body lists as they are at that
// moment.
void WriteBody(TLzTextForm& L, TLzStatementList* Body, TSourceToken* Opener) { WriteBody(L, BodyItems(Body, Opener)); }

// An item's walk: a statement's own and its ";", or its words but blanks.
void WalkItem(const TBodyItem& Item, TLzChildFn& Fn) {
  // Statement items are walked with their ";" through the dialect; word items visit each token
  // except blanks and breaks, which includes the ";" when it is Last.
  if (!Item.Words()) {
    lzbody::WalkStatement(MysqlDialect(), Item.Statement, Fn);
    return;
  }
  TSourceTokenList* list = Item.First->Container();
  const int from = lzbody::IndexIn(list, Item.First);
  const int to = lzbody::IndexIn(list, Item.Last);
  // A First that is not found in its list visits nothing.
  if (from < 0) return;
  for (int i = from; i <= to; ++i)
    if (!IsBreakOrBlank(list->GetSourceTokens(i))) Fn(list->GetSourceTokens(i));
}

void WalkBody(const std::vector<TBodyItem>& Items, TLzChildFn& Fn) {
  for (const TBodyItem& item : Items) WalkItem(item, Fn);
}

void WalkBody(TLzStatementList* Body, TSourceToken* Opener, TLzChildFn& Fn) { WalkBody(BodyItems(Body, Opener), Fn); }

// An item on a new line, indented under Owner.
void LayoutItem(const TBodyItem& Item, TLz_Node* Owner) {
  // A word range is indented as a token range and a statement through its own layout; both start
  // on a new line, one indent under Owner.
  if (Item.Words())
    IndentTokenRange(Item.First, Item.Last, true, GlobalFmtOpt->GetIndentLen(), 0, true, nullptr, Owner);
  else
    Layout(Item.Statement, Owner, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}

// The token an item's line ends at: its ";", also where the statement's own
// walk stops before it.
TSourceToken* ItemEnd(const TBodyItem& Item) {
  // A statement whose walk includes its ";" ends at its own end token; otherwise the line ends at
  // Terminator, which may be nil.
  if (Item.Words()) return Item.Last;
  if (lzbody::WalksOwnTerminator(MysqlDialect(), Item.Statement)) return Item.Statement->GetEndToken();
  return Item.Terminator;
}

// Each body item on a line of its own, indented under Owner; with EmptyLines
// (and InsertBlankLineInBatchSqls) an empty line after each item but the
// last, after its ";".
void LayoutBody(const std::vector<TBodyItem>& items, TLz_Node* Owner, bool EmptyLines) {
  // Every item is laid out first; the blank lines are added afterwards.
  for (const TBodyItem& item : items) LayoutItem(item, Owner);
  // Blank lines need both the caller's flag and the global option; control statements never pass
  // the flag.
  if (!EmptyLines || !GlobalFmtOpt->InsertBlankLineInBatchSqls) return;
  // The loop stops one short, so the last item gets no blank line; with three items, items 0 and 1
  // each get one.
  for (size_t i = 0; i + 1 < items.size(); ++i) {
    TSourceToken* end = ItemEnd(items[i]);
    // Only an end that has no line break yet gets two, so a break that was already chosen is kept.
    if (end != nullptr && end->Layout().LinebreaksAfter == 0) end->SetLinebreaksAfter(2);
  }
}

// EmptyLines defaults to false, so only routine bodies, which pass their own flag, can have blank
// lines between items.
void LayoutBody(TLzStatementList* Body, TSourceToken* Opener, TLz_Node* Owner, bool EmptyLines = false) {
  LayoutBody(BodyItems(Body, Opener), Owner, EmptyLines);
}

// The items of a routine's body: a block's, the one statement's, or the words
// of the one statement the grammar builds nothing for.
template <class TRoutineParts>
std::vector<TBodyItem> RoutineBody(TCustomSqlStatement* Routine, TLzStatementList* Body, const TRoutineParts& P) {
  // With neither a block nor a body statement, the body is read from the words after the heading;
  // "CREATE PROCEDURE p() COMMIT;" gives one COMMIT item.
  if (P.Block == nullptr && P.BodyStatement == nullptr) return WordsBody(Routine, P.HeadingEnd());
  // The parts supply the opener word after which nodeless statements are searched.
  return BodyItems(Body, P.BodyOpener());
}

// The parameters joined by their separators, without blanks.
WideString ParamsText(TLz_List* Params, bool Pretty) {
  WideString p;
  // A nil list gives empty text.
  if (Params == nullptr) return p;
  bool first = true;
  for (TLzVisitedAbs* item : Params->Items) {
    if (!first) {
      // Each item after the first is preceded by its own separator token, or by "," when it has
      // none, with no blanks added; items a and b with no separator give "a,b".
      TSourceToken* sep = ItemSeparator(item);
      p += sep != nullptr ? TextOf(sep, Pretty) : WideString(u",");
    }
    first = false;
    p += TextOf(item, Pretty);
  }
  return p;
}

// Printers' frame: the owner check, a parse when none was tried; nil (and
// empty text) when the statement is not parsed or the owner is of another class.
template <class S>
S* ParsedOwner(TLz_Node* Owner) {
  // The caller has already checked the class, so the cast is static; ParsedForText decides whether
  // the owner is returned.
  auto* s = static_cast<S*>(Owner);
  return s->ParsedForText() ? s : nullptr;
}

}  // namespace mysqlstmts_cpp

using namespace mysqlstmts_cpp;

// ---------------------------------------------------------------------------
// Routine definitions
// ---------------------------------------------------------------------------

TMySQLRoutineStmt::TMySQLRoutineStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), BodyStatements(TLzStatementList::Create(true)) {}

TMySQLRoutineStmt::~TMySQLRoutineStmt() { BodyStatements->Clear(); }

int32_t TMySQLRoutineStmt::ReadModel() {
  // Cleared first, so reading again does not add the statements a second time.
  BodyStatements->Clear();
  const TParts p = Parts();
  // A single body statement is built through the dialect; a nil result leaves the body empty.
  if (p.BodyStatement != nullptr) {
    if (TCustomSqlStatement* s = MysqlDialect().BuildBodyStatement(p.BodyStatement, this)) BodyStatements->Add(s);
  } else if (p.Block != nullptr) {
    // A block's statements are built, in order, into the body list.
    lzbody::BuildNested(MysqlDialect(), p.Block->Statements, this, BodyStatements.get(), false);
  }
  // Returns 0 on every path; a thrown exception is turned into -1 by ReadRoot.
  return 0;
}

void TMySQLRoutineStmt::TextForm(TLzTextForm& L) {
  const TParts p = Parts();
  const bool Pretty = L.Pretty();
  auto T = [Pretty](TLzVisitedAbs* Item) { return TextOf(Item, Pretty); };
  // The heading is built as one string; LineEnd starts each later clause on a new line.
  WideString r = T(p.CreateKeyword) + u" " + T(p.KindKeyword) + u" " + T(p.Name);
  // A trigger puts its timing and event after the name, then ON and the table, then FOR EACH ROW,
  // each on a line of its own.
  if (p.IsTrigger) {
    r += u" " + T(p.TimingKeyword) + u" " + T(p.EventKeyword);
    r = LineEnd(r) + T(p.OnKeyword) + u" " + T(p.TableName);
    r = LineEnd(r) + T(p.ForKeyword) + u" " + T(p.EachKeyword) + u" " + T(p.RowKeyword);
  } else {
    // Parameters follow "(" directly; BlankBeforeRightParen, which only functions set, puts a
    // blank before ")".
    r += T(p.LeftParen) + ParamsText(p.Params, Pretty);
    if (p.BlankBeforeRightParen) r += u" ";
    r += T(p.RightParen);
    if (p.ReturnsKeyword != nullptr) r = LineEnd(r) + T(p.ReturnsKeyword) + u" " + T(p.ReturnType);
    // A characteristic holder adds up to three words on a new line.
    if (auto* c = dynamic_cast<TLz_DummyNode*>(p.Characteristic)) {
      r = LineEnd(r) + T(c->Item1);
      if (c->Item2() != nullptr) r += u" " + T(c->Item2());
      if (c->Item3() != nullptr) r += u" " + T(c->Item3());
    }
  }
  // With a block, its optional label and BEGIN close the heading on a new line.
  if (p.Block != nullptr) {
    r = LineEnd(r);
    if (p.Block->BeginLabelToken != nullptr) r += T(p.Block->BeginLabelToken) + u" ";
    r += T(p.Block->BeginKeyword);
  }
  // The body is nested two columns in; RoutineBody takes its items from the block, the single
  // statement or the words.
  L.Str(r).NewLine().Str(u"  ").Nested(
      2, [this, &p](TLzTextForm& B) { WriteBody(B, RoutineBody(this, BodyStatements.get(), p)); });
  // END and its label are written only when there is a block.
  if (p.Block != nullptr) {
    L.NewLine().Str(T(p.Block->EndKeyword));
    if (p.Block->EndLabelToken != nullptr) L.Str(u" " + T(p.Block->EndLabelToken));
  }
}

bool TMySQLRoutineStmt::ForEachChild(TLzChildFn Fn) {
  // With no root the base walk is used.
  if (Root == nullptr) return inherited::ForEachChild(Fn);
  const TParts p = Parts();
  // Visits the parts in the order TextForm writes them; nil parts are passed to Fn as they are.
  Fn(p.CreateKeyword);
  Fn(p.KindKeyword);
  Fn(p.Name);
  if (p.IsTrigger) {
    for (TLzVisitedAbs* part : {static_cast<TLzVisitedAbs*>(p.TimingKeyword), static_cast<TLzVisitedAbs*>(p.EventKeyword),
                                static_cast<TLzVisitedAbs*>(p.OnKeyword), static_cast<TLzVisitedAbs*>(p.TableName),
                                static_cast<TLzVisitedAbs*>(p.ForKeyword), static_cast<TLzVisitedAbs*>(p.EachKeyword),
                                static_cast<TLzVisitedAbs*>(p.RowKeyword)})
      Fn(part);
  } else {
    Fn(p.LeftParen);
    mysqlwalks::Nodes(p.Params, Fn);
    Fn(p.RightParen);
    Fn(p.ReturnsKeyword);
    Fn(p.ReturnType);
    if (auto* c = dynamic_cast<TLz_DummyNode*>(p.Characteristic)) {
      Fn(c->Item1);
      Fn(c->Item2());
      Fn(c->Item3());
    }
  }
  if (p.Block != nullptr) {
    Fn(p.Block->BeginLabelToken);
    Fn(p.Block->BeginKeyword);
  }
  // The walk uses the same RoutineBody items as the text, so both cover the same tokens.
  WalkBody(RoutineBody(this, BodyStatements.get(), p), Fn);
  if (p.Block != nullptr) {
    Fn(p.Block->EndKeyword);
    Fn(p.Block->EndLabelToken);
  }
  return true;
}

void TMySQLRoutineStmt::ApplyLinebreaks() {
  if (Root == nullptr) return;
  const TParts p = Parts();
  if (p.IsTrigger) {
    // ON and FOR start lines, matching the LineEnd breaks in TextForm.
    if (p.OnKeyword != nullptr) p.OnKeyword->SetLinebreaksBefore(1);
    if (p.ForKeyword != nullptr) p.ForKeyword->SetLinebreaksBefore(1);
  } else {
    // RETURNS and the first characteristic word each start a line.
    if (p.ReturnsKeyword != nullptr) p.ReturnsKeyword->SetLinebreaksBefore(1);
    if (auto* c = dynamic_cast<TLz_DummyNode*>(p.Characteristic))
      if (auto* t = AsSourceToken(c->Item1)) t->SetLinebreaksBefore(1);
    // The function bracket options place "(": optionally on its own line with its indent, and the
    // padding option gives one blank or none after it.
    if (TSourceToken* open = p.LeftParen) {
      if (GlobalFmtOpt->BEStyle_Function_leftBEOnNewline) {
        open->SetLinebreaksBefore(1);
        open->SetSpacesBefore(GlobalFmtOpt->GetBEStyle_Function_leftBEIndentSize());
      }
      open->SetSpacesAfter(GlobalFmtOpt->WSPadding_ParenthesesInFunction ? 1 : 0);
    }
    // From the second parameter on, each separator gets its comma break from Parameters_Style and
    // Parameters_Comma.
    if (p.Params != nullptr)
      for (size_t i = 1; i < p.Params->Items.size(); ++i)
        TLz_Node::SetCommaLinebreak(ItemSeparator(p.Params->Items[i]), GlobalFmtOpt->Parameters_Style == asWrapped,
                                    GlobalFmtOpt->Parameters_Comma, 0);
    // ")" either starts an indented line or gets the padding gap before it.
    if (TSourceToken* close = p.RightParen) {
      if (GlobalFmtOpt->BEStyle_Function_rightBEOnNewline) {
        close->SetLinebreaksBefore(1);
        close->SetSpacesBefore(GlobalFmtOpt->GetBEStyle_Function_rightBEIndentSize());
      } else {
        close->SetGapBefore(GlobalFmtOpt->WSPadding_ParenthesesInFunction ? 1 : 0);
      }
    }
  }
  // The label, BEGIN, END and the end label each start a line.
  if (p.Block != nullptr)
    for (TSourceToken* t : {p.Block->BeginLabelToken, p.Block->BeginKeyword, p.Block->EndKeyword, p.Block->EndLabelToken})
      if (t != nullptr) t->SetLinebreaksBefore(1);
}

void TMySQLRoutineStmt::LayoutChildren() {
  if (Root == nullptr) return;
  const TParts p = Parts();
  // A nil or empty parameter list skips the parameter layout.
  if (p.Params != nullptr && !p.Params->Items.empty()) {
    const bool wrapped = GlobalFmtOpt->Parameters_Style == asWrapped;
    for (TLzVisitedAbs* item : p.Params->Items)
      if (TLz_Node* param = AsNode(item))
        Layout(param, this, false, 0, CommaIndent(wrapped, GlobalFmtOpt->Parameters_Comma), nullptr, 0);
    TLz_Node* first = AsNode(p.Params->Items.front());
    TLz_Node* last = AsNode(p.Params->Items.back());
    // The range from the first parameter's start to the last one's end is then indented, using the
    // column of that start token as its base.
    if (first != nullptr && last != nullptr) {
      TSourceToken* start = first->GetStartToken();
      IndentTokens(start, last->GetEndToken(), GlobalFmtOpt->BEStyle_Function_FirstParamInNewline,
                   GlobalFmtOpt->GetIndentLen(), GetTokenColumn(this, start, true), true);
    }
  }
  // Body items get blank lines between them only when the parts ask for it: functions and
  // procedures set BlankLinesInBody, triggers do not.
  LayoutBody(RoutineBody(this, BodyStatements.get(), p), this, p.BlankLinesInBody);
}

// Defines the constructor that only forwards the vendor and class to the base; it is used for each
// class below whose constructor does nothing more.
#define TESSARO_MYSQL_CONSTRUCTOR(Cls) \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TESSARO_MYSQL_CONSTRUCTOR(TMySQLCreateFunction)
TESSARO_MYSQL_CONSTRUCTOR(TMySQLCreateProcedure)
TESSARO_MYSQL_CONSTRUCTOR(TMySQLCreateTrigger)
TESSARO_MYSQL_CONSTRUCTOR(TMySQLReturn)
TESSARO_MYSQL_CONSTRUCTOR(TMySQLOpenCursor)
TESSARO_MYSQL_CONSTRUCTOR(TMySQLFetchCursor)
TESSARO_MYSQL_CONSTRUCTOR(TMySQLSet)

TMySQLRoutineStmt::TParts TMySQLCreateFunction::Parts() const {
  // Copies the function root's fields into the shared parts. A root of another kind gives empty
  // parts, and ReadModel then builds nothing.
  TParts p;
  auto* n = RootAs<_TMySQLCreateFunction>();
  if (n == nullptr) return p;
  p.CreateKeyword = n->CreateKeyword;
  p.KindKeyword = n->FunctionKeyword;
  p.Name = n->FunctionName;
  p.LeftParen = n->LeftParenToken;
  p.Params = n->Params;
  p.RightParen = n->RightParenToken;
  p.ReturnsKeyword = n->ReturnsKeyword;
  p.ReturnType = n->ReturnType;
  p.Characteristic = n->Characteristic;
  p.BodyStatement = n->BodyStatement;
  // A block of another node type gives nil, so the body then comes from the single statement or
  // from the words.
  p.Block = dynamic_cast<TLz_MySQLBlock*>(n->Block);
  // Only functions ask for the blank before ")".
  p.BlankBeforeRightParen = true;
  p.BlankLinesInBody = true;
  return p;
}

// Same as for functions, without RETURNS and without the blank before ")".
TMySQLRoutineStmt::TParts TMySQLCreateProcedure::Parts() const {
  TParts p;
  auto* n = RootAs<_TMySQLCreateProcedure>();
  if (n == nullptr) return p;
  p.CreateKeyword = n->CreateKeyword;
  p.KindKeyword = n->ProcedureKeyword;
  p.Name = n->ProcedureName;
  p.LeftParen = n->LeftParenToken;
  p.Params = n->Params;
  p.RightParen = n->RightParenToken;
  p.Characteristic = n->Characteristic;
  p.BodyStatement = n->BodyStatement;
  p.Block = dynamic_cast<TLz_MySQLBlock*>(n->Block);
  p.BlankLinesInBody = true;
  return p;
}

// IsTrigger switches the text, walk and breaks to the trigger heading; BlankLinesInBody stays off.
TMySQLRoutineStmt::TParts TMySQLCreateTrigger::Parts() const {
  TParts p;
  auto* n = RootAs<_TMySQLCreateTrigger>();
  if (n == nullptr) return p;
  p.IsTrigger = true;
  p.CreateKeyword = n->CreateKeyword;
  p.KindKeyword = n->TriggerKeyword;
  p.Name = n->TriggerName;
  p.TimingKeyword = n->TimingKeyword;
  p.EventKeyword = n->EventKeyword;
  p.OnKeyword = n->OnKeyword;
  p.TableName = n->TableName;
  p.ForKeyword = n->ForKeyword;
  p.EachKeyword = n->EachKeyword;
  p.RowKeyword = n->RowKeyword;
  p.BodyStatement = n->BodyStatement;
  p.Block = dynamic_cast<TLz_MySQLBlock*>(n->Block);
  return p;
}

// The last token before the body: ROW for a trigger, otherwise the end of the characteristic, of
// the return type, or ")", tried in that order; WordsBody searches from the token after it.
TSourceToken* TMySQLRoutineStmt::TParts::HeadingEnd() const {
  if (IsTrigger) return RowKeyword;
  if (Characteristic != nullptr) return LastOf(Characteristic);
  if (ReturnType != nullptr) return ReturnType->GetEndToken();
  return RightParen;
}

template <class S>
void RoutinePrettyText(TLz_Node* Owner, WideString& Text) {
  // Cleared first, so an owner that is not parsed leaves the text empty.
  Text.clear();
  S* s = ParsedOwner<S>(Owner);
  if (s == nullptr) return;
  TPrintingScope printing(s);
  Text = s->TextFormText(TLzTextForm::lmPretty);
}

// Each routine printer returns at once on a class mismatch, before the static cast in ParsedOwner.
void TMySQLCreateFunctionPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMySQLCreateFunction::StaticClass(), Text)) return;
  RoutinePrettyText<TMySQLCreateFunction>(Node(), Text);
}

void TMySQLCreateProcedurePP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMySQLCreateProcedure::StaticClass(), Text)) return;
  RoutinePrettyText<TMySQLCreateProcedure>(Node(), Text);
}

void TMySQLCreateTriggerPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMySQLCreateTrigger::StaticClass(), Text)) return;
  RoutinePrettyText<TMySQLCreateTrigger>(Node(), Text);
}

// ---------------------------------------------------------------------------
// RETURN, OPEN / CLOSE / ITERATE / LEAVE, FETCH
// ---------------------------------------------------------------------------

void TMySQLReturn::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMySQLReturn>();
  if (n == nullptr) return;
  // RETURN, its expression and the ";" in source order; a root of another kind writes nothing.
  L.Cat(n->ReturnKeyword).Sp(n->ReturnExpr).Cat(TerminatorToken);
}

// Lays out the expression with RETURN as its anchor token; nothing happens without an expression.
void TMySQLReturn::LayoutChildren() {
  auto* n = RootAs<_TMySQLReturn>();
  if (n == nullptr || n->ReturnExpr == nullptr) return;
  Layout(n->ReturnExpr, this, false, 0, 0, n->ReturnKeyword, 0);
}

void TMySQLOpenCursor::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMysqlOpenCursor>();
  if (n == nullptr) return;
  // The command keyword, the target name and the ";"; a root of another kind writes nothing.
  L.Cat(n->CommandKeyword).Sp(n->TargetNameToken).Cat(TerminatorToken);
}

void TMySQLFetchCursor::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMysqlFetchCursor>();
  if (n == nullptr) return;
  // NEXT and FROM are optional words; the cursor name and INTO follow.
  L.Cat(n->FetchKeyword).Opt(n->NextKeyword).Opt(n->FromKeyword).Sp(n->CursorNameToken).Sp(n->IntoKeyword);
  bool first = true;
  if (n->IntoTargets != nullptr)
    for (TLzVisitedAbs* target : n->IntoTargets->Items) {
      // The first target follows INTO after a blank; each later one follows its separator token,
      // or a "," when it has none.
      if (first) {
        L.Str(u" ");
      } else if (TSourceToken* sep = ItemSeparator(target)) {
        L.Cat(sep);
      } else {
        L.Str(u",");
      }
      first = false;
      // The targets are printed with their pretty texts in both forms.
      if (L.Walk())
        L.Cat(target);
      else
        L.Str(ItemAsPrettyText(target));
    }
  L.Cat(TerminatorToken);
}

// The printers of the statements other than the routines print what they
// have, parsed or not.
template <class S>
void NodePrettyText(TLz_Node* Owner, WideString& Text) {
  auto* s = static_cast<S*>(Owner);
  TPrintingScope printing(s);
  // No root gives empty text; unlike the routine printers, these printers make no parse attempt.
  Text = s->Root != nullptr ? s->TextFormText(TLzTextForm::lmPretty) : WideString();
}

void TMySQLReturnPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMySQLReturn::StaticClass(), Text)) return;
  NodePrettyText<TMySQLReturn>(Node(), Text);
}

void TMySQLOpenCursorPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMySQLOpenCursor::StaticClass(), Text)) return;
  NodePrettyText<TMySQLOpenCursor>(Node(), Text);
}

void TMySQLFetchCursorPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMySQLFetchCursor::StaticClass(), Text)) return;
  NodePrettyText<TMySQLFetchCursor>(Node(), Text);
}

// ---------------------------------------------------------------------------
// SET and the other statements kept as their tokens
// ---------------------------------------------------------------------------

void TMySQLSet::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMysqlSet>();
  if (n == nullptr) return;
  // The tokens as written in every form: a token's pretty text carries the
  // comments beside it, which are tokens of the list too, so pretty texts
  // would print each such comment again.
  if (n->TokenList != nullptr)
    for (TSourceToken* t : n->TokenList) {
      if (L.Walk())
        L.Cat(t);
      else
        L.Str(t->SourceCode);
    }
  // In the text forms the ";" is written as its source text, and in the walk as the token itself.
  if (TerminatorToken != nullptr && !L.Walk())
    L.Str(TerminatorToken->SourceCode);
  else
    L.Cat(TerminatorToken);
}

// A statement not parsed yet is parsed first, so that printing a script never
// drops it; one that still has no tree prints as written.
void TMySQLSetPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMySQLSet::StaticClass(), Text)) return;
  auto* s = static_cast<TMySQLSet*>(Node());
  // One parse is tried; the second root check then chooses between the tree's text and the raw
  // text.
  if (s->Root == nullptr) s->ParsedForText();
  if (s->Root == nullptr) {
    Text = s->GetRawSqlText();
    return;
  }
  NodePrettyText<TMySQLSet>(s, Text);
}

// ---------------------------------------------------------------------------
// Shared steps of DECLARE and the control statements
// ---------------------------------------------------------------------------

namespace mysqlstmts_cpp {

// Text joined after a blank, its later lines under its first character.
void JoinAligned(WideString& Text, const WideString& Part) {
  // n is the column after the blank: when Text ends in the line "IF", n is 3, so the later lines
  // of Part are indented three columns and sit under its first character.
  const int n = LastLineLength(Text) + 1;
  Text += u' ';
  Text += IndentSubsequentLines(Part, n);
}

// The same in a pass: Part, or what Body writes, after a blank.
void JoinAligned(TLzTextForm& L, TLzVisitedAbs* Part) {
  // Part's later lines are nested to the column after the blank, just as in the string form.
  const int n = L.LastLineLength() + 1;
  L.Str(u" ").Nest(Part, n);
}

template <class F>
void JoinAlignedBody(TLzTextForm& L, F&& Body) {
  // Everything Body writes is nested to the column after the blank.
  const int n = L.LastLineLength() + 1;
  L.Str(u" ").Nested(n, Body);
}

// The condition of IF, WHILE and REPEAT: its names are linked in Statement.
void AnalyzeCondition(TLz_Node* Condition, TCustomSqlStatement* Statement) {
  // An expression analyzes itself within the statement, and an attribute node goes through
  // AnalyzeAttr; any other condition is left unanalyzed.
  if (auto* e = dynamic_cast<TLzCustomExpression*>(Condition))
    e->AnalyzeInStatement(Statement, ckMysqlCondition, true, nullptr);
  else if (IsAttrNode(Condition))
    AnalyzeAttr(Condition, Statement, nullptr, ckMysqlCondition);
}

// The statements of the grammar's list made into Into, in order.
void BuildInto(TLz_List* List, TCustomSqlStatement* Enclosing, TLzStatementList* Into) {
  // A nil list builds nothing.
  if (List != nullptr) lzbody::BuildNested(MysqlDialect(), List, Enclosing, Into, false);
}

// The ELSE part's holder: ELSE (item 1) and its statements (list 1).
TLz_DummyNode* ElseHolder(TLz_Node* ElsePart) { return dynamic_cast<TLz_DummyNode*>(ElsePart); }

}  // namespace mysqlstmts_cpp

TESSARO_MYSQL_CONSTRUCTOR(TMySQLDeclare)

// ---------------------------------------------------------------------------
// DECLARE
// ---------------------------------------------------------------------------

TMySQLDeclare::~TMySQLDeclare() = default;

// Drops the cursor query and the handler statement together with the base fields.
void TMySQLDeclare::ClearModelFields() {
  inherited::ClearModelFields();
  CursorSelect.reset();
  HandlerStatement.reset();
}

int32_t TMySQLDeclare::ReadModel() {
  auto* n = RootAs<_TMysqlDeclare>();
  if (n == nullptr) return 0;
  // Kind 3 with a statement node gets its own SELECT statement over that node, parsed here with
  // this DECLARE as its parent; IsParsed is set only when the parse returns 0.
  if (n->DeclareKind == 3 && n->StatementNode != nullptr) {
    CursorSelect = std::make_unique<TSelectSqlStatement>(DbVMysql);
    TCustomSqlStatement* q = CursorSelect.get();
    q->Root = n->StatementNode;
    // The query takes this statement's handlers before it is parsed.
    q->TakeHandlersOf(*this);
    if (q->DoParseStatement(this) == 0) q->IsParsed = true;
  } else if (n->DeclareKind == 4 && n->StatementNode != nullptr) {
    // Kind 4 builds its one statement through the dialect; this gives nil when the dialect builds
    // none.
    HandlerStatement.reset(MysqlDialect().BuildBodyStatement(n->StatementNode, this));
  }
  return 0;
}

namespace mysqlstmts_cpp {

// The handler's statement: the one made of its node, or the COMMIT or
// ROLLBACK the grammar makes none for (its words up to the DECLARE's ";").
TBodyItem HandlerItem(TMySQLDeclare* Declare, _TMysqlDeclare* Node) {
  // A built handler statement is used when there is one.
  if (Declare->HandlerStatement != nullptr) return ItemOf(Declare->HandlerStatement.get());
  // Only kind 4 with a ";" can have handler words.
  if (Node->DeclareKind != 4 || Declare->TerminatorToken == nullptr) return {};
  TSourceToken* last = nullptr;
  // The search starts after the latest word of the condition values.
  mysqlwalks::Holders(Node->ConditionValues, [&last](TLzVisitedAbs* Item) { last = Later(last, LastOf(Item)); });
  TBodyItem item = WordsAfter(last);
  // The words must end at the DECLARE's own ";"; otherwise they do not belong to the handler.
  if (!item.Words() || item.Last != Declare->TerminatorToken) return {};
  TSourceTokenList* list = item.First->Container();
  int i = lzbody::IndexIn(list, item.Last);
  // Last moves back from the ";" to the last solid word before it, and Terminator is cleared, so
  // the DECLARE writes the ";" only once, at its end.
  while (--i > 0 && !list->GetSourceTokens(i)->IsSolid()) {
  }
  item.Last = list->GetSourceTokens(i);
  item.Terminator = nullptr;
  return item;
}

}  // namespace mysqlstmts_cpp

void TMySQLDeclare::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMysqlDeclare>();
  // A root of another node: no text; walked as the base walks it (the
  // fallback of ForEachChild).
  if (n == nullptr) {
    if (L.Walk()) inherited::TextForm(L);
    return;
  }
  const bool Pretty = L.Pretty();
  auto T = [Pretty](TLzVisitedAbs* Item) { return TextOf(Item, Pretty); };
  // A holder's words: up to three items joined by blanks; anything other than a holder gives empty
  // text.
  auto Words = [&T](TLz_Node* Holder) {
    WideString w;
    if (auto* h = dynamic_cast<TLz_DummyNode*>(Holder)) {
      w = T(h->Item1);
      if (h->Item2() != nullptr) w += u" " + T(h->Item2());
      if (h->Item3() != nullptr) w += u" " + T(h->Item3());
    }
    return w;
  };
  WideString r = T(n->DeclareKeyword);
  switch (n->DeclareKind) {
    case 1:
      // The names always with their pretty texts, joined by their commas.
      r += u" " + ParamsText(n->VarNames, true) + u" " + T(n->DataType);
      // A DEFAULT holder adds its keyword and its value node.
      if (auto* d = dynamic_cast<TLz_DummyNode*>(n->DefaultClause)) r += u" " + T(d->Item1) + u" " + T(d->Node1);
      break;
    case 2:
      r += u" " + T(n->ConditionNameToken) + u" " + T(n->ConditionKeyword) + u" " + T(n->ForKeyword) + u" " +
           Words(n->ConditionValue);
      break;
    case 3:
      r += u" " + T(n->CursorNameToken) + u" " + T(n->CursorKeyword) + u" " + T(n->ForKeyword);
      // The query text is trimmed at its end and joined so that its later lines sit under its
      // first character.
      if (CursorSelect != nullptr) JoinAligned(r, TrimmedEnd(lzbody::StatementText(CursorSelect.get(), Pretty)));
      break;
    case 4: {
      r += u" " + T(n->HandlerKindKeyword) + u" " + T(n->HandlerKeyword);
      // FOR starts a new line, matching ApplyLinebreaks.
      r = LineEnd(r) + T(n->ForKeyword);
      WideString values;
      bool first = true;
      if (n->ConditionValues != nullptr)
        for (TLzVisitedAbs* item : n->ConditionValues->Items) {
          if (!first) {
            TSourceToken* sep = ItemSeparator(item);
            values += sep != nullptr ? T(sep) : WideString(u",");
          }
          first = false;
          values += Words(AsNode(item));
        }
      r += u" " + values;
      const TBodyItem handler = HandlerItem(this, n);
      // With a handler, the heading is written first and the handler nested two columns in on the
      // next line; r is then cleared, so only the ";" follows.
      if (handler.Statement != nullptr || handler.Words()) {
        L.Str(r).NewLine().Str(u"  ");
        L.Nested(2, [&handler](TLzTextForm& H) { WriteItem(H, handler); });
        r.clear();
      }
      break;
    }
    default:
      break;
  }
  // After a handler r is empty, so only the terminator is added.
  L.Str(r + T(TerminatorToken));
}

bool TMySQLDeclare::ForEachChild(TLzChildFn Fn) {
  auto* n = RootAs<_TMysqlDeclare>();
  if (n == nullptr) return inherited::ForEachChild(Fn);
  Fn(n->DeclareKeyword);
  switch (n->DeclareKind) {
    case 1:
      mysqlwalks::Tokens(n->VarNames, Fn);
      Fn(n->DataType);
      if (auto* d = dynamic_cast<TLz_DummyNode*>(n->DefaultClause)) {
        Fn(d->Item1);
        Fn(d->Node1);
      }
      break;
    case 2:
      Fn(n->ConditionNameToken);
      Fn(n->ConditionKeyword);
      Fn(n->ForKeyword);
      mysqlwalks::Holder(n->ConditionValue, Fn);
      break;
    case 3:
      Fn(n->CursorNameToken);
      Fn(n->CursorKeyword);
      Fn(n->ForKeyword);
      // The cursor query is walked as a statement.
      Fn(CursorSelect.get());
      break;
    case 4:
      Fn(n->HandlerKindKeyword);
      Fn(n->HandlerKeyword);
      Fn(n->ForKeyword);
      mysqlwalks::Holders(n->ConditionValues, Fn);
      // Word items are walked token by token; otherwise the built statement, which may be nil, is
      // passed to Fn.
      if (const TBodyItem handler = HandlerItem(this, n); handler.Words())
        WalkItem(handler, Fn);
      else
        Fn(handler.Statement);
      break;
    default:
      break;
  }
  Fn(TerminatorToken);
  return true;
}

void TMySQLDeclare::ApplyLinebreaks() {
  auto* n = RootAs<_TMysqlDeclare>();
  // Only kind 4 breaks before FOR, matching the LineEnd in TextForm.
  if (n != nullptr && n->DeclareKind == 4 && n->ForKeyword != nullptr) n->ForKeyword->SetLinebreaksBefore(1);
}

void TMySQLDeclare::LayoutChildren() {
  // A cursor query is laid out as a statement item, indented under the DECLARE, and nothing else
  // is then laid out.
  if (CursorSelect != nullptr) {
    LayoutItem(ItemOf(CursorSelect.get()), this);
    return;
  }
  auto* n = RootAs<_TMysqlDeclare>();
  if (n == nullptr) return;
  const TBodyItem handler = HandlerItem(this, n);
  // Otherwise the handler, when there is one, is laid out as an item.
  if (handler.Statement != nullptr || handler.Words()) LayoutItem(handler, this);
}

void TMySQLDeclarePP::GetPrettyText(WideString& Text) {
  // Class check first, then the text of whatever root there is.
  if (!CheckOwnerClass(TMySQLDeclare::StaticClass(), Text)) return;
  NodePrettyText<TMySQLDeclare>(Node(), Text);
}

// ---------------------------------------------------------------------------
// IF
// ---------------------------------------------------------------------------

TMySQLIfStmt::TMySQLIfStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass),
      ThenStatements(TLzStatementList::Create(true)),
      ElseStatements(TLzStatementList::Create(true)) {}

// The WHEN lists are made per branch in ReadModel; only the ELSE list exists from construction.
TMySQLCaseStmt::TMySQLCaseStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), ElseStatements(TLzStatementList::Create(true)) {}

TMySQLIfStmt::~TMySQLIfStmt() { ClearBodies(); }

// ElseIfStatements holds one list per branch, and clearing the vector drops them all.
void TMySQLIfStmt::ClearBodies() {
  ThenStatements->Clear();
  ElseStatements->Clear();
  ElseIfStatements.clear();
}

int32_t TMySQLIfStmt::ReadModel() {
  ClearBodies();
  auto* n = RootAs<_TMySQLIfStmt>();
  if (n == nullptr) return 0;
  // The condition is analyzed before the bodies are built.
  AnalyzeCondition(n->Condition, this);
  BuildInto(n->ThenStmtList, this, ThenStatements.get());
  if (n->ElseIfList != nullptr)
    for (TLzVisitedAbs* item : n->ElseIfList->Items) {
      // A list is added for every ELSEIF item, even one that is not a branch node, so index i of
      // ElseIfStatements matches item i of ElseIfList.
      ElseIfStatements.emplace_back(TLzStatementList::Create(true));
      if (auto* branch = dynamic_cast<_TMySQLElseIf*>(AsNode(item)))
        BuildInto(branch->StmtList, this, ElseIfStatements.back().get());
    }
  // The ELSE statements come from the holder's first list.
  if (TLz_DummyNode* e = ElseHolder(n->ElsePart)) BuildInto(e->List1, this, ElseStatements.get());
  return 0;
}

void TMySQLIfStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMySQLIfStmt>();
  // A root of another node: no text; walked as the base walks it (the
  // fallback of ForEachChild).
  if (n == nullptr) {
    if (L.Walk()) inherited::TextForm(L);
    return;
  }
  auto T = [Pretty = L.Pretty()](TLzVisitedAbs* Item) { return TextOf(Item, Pretty); };
  L.Str(T(n->IfKeyword));
  // The condition's later lines align under its first character.
  JoinAligned(L, n->Condition);
  L.Str(u" " + T(n->ThenKeyword));
  // The THEN statements follow THEN on the same line, with their later lines aligned after it.
  JoinAlignedBody(L, [this, n](TLzTextForm& B) { WriteBody(B, ThenStatements.get(), n->ThenKeyword); });
  // The ELSEIF branches one under the other.
  L.NewLine().Str(u"  ").Nested(2, [this, n, &T](TLzTextForm& B) {
    if (n->ElseIfList == nullptr) return;
    for (size_t i = 0; i < n->ElseIfList->Items.size(); ++i) {
      auto* branch = dynamic_cast<_TMySQLElseIf*>(AsNode(n->ElseIfList->Items[i]));
      if (branch == nullptr) continue;
      // A break goes only between branches, so the first branch starts on the line opened above.
      if (!B.Empty()) B.NewLine();
      B.Str(T(branch->ElseIfKeyword));
      JoinAligned(B, branch->Condition);
      B.Str(u" " + T(branch->ThenKeyword));
      // A branch beyond the built lists gets no body text.
      if (i < ElseIfStatements.size())
        JoinAlignedBody(B, [this, i, branch](TLzTextForm& S) {
          WriteBody(S, ElseIfStatements[i].get(), branch->ThenKeyword);
        });
    }
  });
  // ELSE starts its own indented line, and its statements follow it aligned.
  if (TLz_DummyNode* e = ElseHolder(n->ElsePart)) {
    L.NewLine().Str(u"  ").Nested(2, [this, e, &T](TLzTextForm& E) {
      E.Str(T(e->Item1));
      JoinAlignedBody(E, [this, e](TLzTextForm& S) { WriteBody(S, ElseStatements.get(), AsSourceToken(e->Item1)); });
    });
  }
  // END and its closing keyword share a line, with the ";" directly after.
  L.NewLine().Str(T(n->EndKeyword) + u" " + T(n->ClosingKeyword) + T(TerminatorToken));
}

bool TMySQLIfStmt::ForEachChild(TLzChildFn Fn) {
  auto* n = RootAs<_TMySQLIfStmt>();
  if (n == nullptr) return inherited::ForEachChild(Fn);
  // Walks in the same order as TextForm writes, so token positions agree.
  Fn(n->IfKeyword);
  Fn(n->Condition);
  Fn(n->ThenKeyword);
  WalkBody(ThenStatements.get(), n->ThenKeyword, Fn);
  if (n->ElseIfList != nullptr)
    for (size_t i = 0; i < n->ElseIfList->Items.size(); ++i) {
      auto* branch = dynamic_cast<_TMySQLElseIf*>(AsNode(n->ElseIfList->Items[i]));
      if (branch == nullptr) continue;
      Fn(branch->ElseIfKeyword);
      Fn(branch->Condition);
      Fn(branch->ThenKeyword);
      if (i < ElseIfStatements.size()) WalkBody(ElseIfStatements[i].get(), branch->ThenKeyword, Fn);
    }
  if (TLz_DummyNode* e = ElseHolder(n->ElsePart)) {
    Fn(e->Item1);
    WalkBody(ElseStatements.get(), AsSourceToken(e->Item1), Fn);
  }
  Fn(n->EndKeyword);
  Fn(n->ClosingKeyword);
  Fn(TerminatorToken);
  return true;
}

void TMySQLIfStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TMySQLIfStmt>();
  if (n == nullptr) return;
  if (TLz_DummyNode* e = ElseHolder(n->ElsePart))
    if (auto* t = AsSourceToken(e->Item1)) t->SetLinebreaksBefore(1);
  // ELSE and END start lines; the ELSEIF breaks are set in LayoutChildren.
  if (n->EndKeyword != nullptr) n->EndKeyword->SetLinebreaksBefore(1);
}

void TMySQLIfStmt::LayoutChildren() {
  auto* n = RootAs<_TMySQLIfStmt>();
  if (n == nullptr) return;
  // The condition is anchored on IF.
  if (n->Condition != nullptr) Layout(n->Condition, this, false, 0, 0, n->IfKeyword, 0);
  LayoutBody(ThenStatements.get(), n->ThenKeyword, this);
  if (n->ElseIfList != nullptr)
    for (size_t i = 0; i < n->ElseIfList->Items.size(); ++i) {
      auto* branch = dynamic_cast<_TMySQLElseIf*>(AsNode(n->ElseIfList->Items[i]));
      if (branch == nullptr || branch->ElseIfKeyword == nullptr) continue;
      // The branch starts a line of its own; its condition aligned on ELSEIF,
      // its statements indented under the IF.
      branch->ElseIfKeyword->SetLinebreaksBefore(1);
      if (branch->Condition != nullptr) Layout(branch->Condition, this, false, 0, 0, branch->ElseIfKeyword, 0);
      if (i < ElseIfStatements.size()) LayoutBody(ElseIfStatements[i].get(), branch->ThenKeyword, this);
    }
  // The ELSE statements are indented under the IF, searched after the ELSE word.
  if (TLz_DummyNode* e = ElseHolder(n->ElsePart)) LayoutBody(ElseStatements.get(), AsSourceToken(e->Item1), this);
}

void TMySQLIfStmtPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMySQLIfStmt::StaticClass(), Text)) return;
  NodePrettyText<TMySQLIfStmt>(Node(), Text);
}

// ---------------------------------------------------------------------------
// CASE
// ---------------------------------------------------------------------------

TMySQLCaseStmt::~TMySQLCaseStmt() { ClearBodies(); }

// WhenStatements holds one list per WHEN item; ELSE has a single list.
void TMySQLCaseStmt::ClearBodies() {
  WhenStatements.clear();
  ElseStatements->Clear();
}

int32_t TMySQLCaseStmt::ReadModel() {
  ClearBodies();
  auto* n = RootAs<_TMysqlCaseStmt>();
  if (n == nullptr) return 0;
  if (n->WhenList != nullptr)
    for (TLzVisitedAbs* item : n->WhenList->Items) {
      // A list is added for every WHEN item, so index i of WhenStatements matches item i of
      // WhenList.
      WhenStatements.emplace_back(TLzStatementList::Create(true));
      if (auto* when = dynamic_cast<TLzCaseWhen*>(AsNode(item)))
        BuildInto(when->ThenStmtList, this, WhenStatements.back().get());
    }
  if (TLz_DummyNode* e = ElseHolder(n->ElsePart)) BuildInto(e->List1, this, ElseStatements.get());
  return 0;
}

void TMySQLCaseStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMysqlCaseStmt>();
  // A root of another node: no text; walked as the base walks it (the
  // fallback of ForEachChild).
  if (n == nullptr) {
    if (L.Walk()) inherited::TextForm(L);
    return;
  }
  auto T = [Pretty = L.Pretty()](TLzVisitedAbs* Item) { return TextOf(Item, Pretty); };
  // The optional operand follows CASE.
  L.Str(T(n->CaseKeyword));
  if (n->Operand != nullptr) L.Str(u" " + T(n->Operand));
  // The WHEN branches start on the line after CASE.
  L.NewLine();
  {
    // The WHEN branches one under the other.
    TLzTextForm whens(L, TLzTextForm::Placed);
    // Empty is asked of the branch form, so the break goes only between branches.
    if (n->WhenList != nullptr)
      for (size_t i = 0; i < n->WhenList->Items.size(); ++i) {
        auto* when = dynamic_cast<TLzCaseWhen*>(AsNode(n->WhenList->Items[i]));
        if (when == nullptr) continue;
        if (!whens.Empty()) whens.NewLine();
        whens.Str(T(when->WhenToken()));
        JoinAligned(whens, when->WhenExpr);
        whens.Str(u" " + T(when->ThenToken()));
        if (i < WhenStatements.size())
          JoinAlignedBody(whens, [this, i, when](TLzTextForm& S) {
            WriteBody(S, WhenStatements[i].get(), when->ThenToken());
          });
      }
  }
  if (TLz_DummyNode* e = ElseHolder(n->ElsePart)) {
    // ELSE starts its own line, with its statements aligned after it.
    L.NewLine().Str(T(e->Item1));
    JoinAlignedBody(L, [this, e](TLzTextForm& S) { WriteBody(S, ElseStatements.get(), AsSourceToken(e->Item1)); });
  }
  // END and its closing keyword, with the ";" directly after.
  L.NewLine().Str(T(n->EndKeyword) + u" " + T(n->ClosingKeyword) + T(TerminatorToken));
}

bool TMySQLCaseStmt::ForEachChild(TLzChildFn Fn) {
  auto* n = RootAs<_TMysqlCaseStmt>();
  if (n == nullptr) return inherited::ForEachChild(Fn);
  // Walks in the same order as TextForm writes.
  Fn(n->CaseKeyword);
  Fn(n->Operand);
  if (n->WhenList != nullptr)
    for (size_t i = 0; i < n->WhenList->Items.size(); ++i) {
      auto* when = dynamic_cast<TLzCaseWhen*>(AsNode(n->WhenList->Items[i]));
      if (when == nullptr) continue;
      Fn(when->WhenToken());
      Fn(when->WhenExpr);
      Fn(when->ThenToken());
      if (i < WhenStatements.size()) WalkBody(WhenStatements[i].get(), when->ThenToken(), Fn);
    }
  if (TLz_DummyNode* e = ElseHolder(n->ElsePart)) {
    Fn(e->Item1);
    WalkBody(ElseStatements.get(), AsSourceToken(e->Item1), Fn);
  }
  Fn(n->EndKeyword);
  Fn(n->ClosingKeyword);
  Fn(TerminatorToken);
  return true;
}

void TMySQLCaseStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TMysqlCaseStmt>();
  if (n == nullptr) return;
  if (TLz_DummyNode* e = ElseHolder(n->ElsePart))
    if (auto* t = AsSourceToken(e->Item1)) t->SetLinebreaksBefore(1);
  // ELSE and END each start a line.
  if (n->EndKeyword != nullptr) n->EndKeyword->SetLinebreaksBefore(1);
}

void TMySQLCaseStmt::LayoutChildren() {
  auto* n = RootAs<_TMysqlCaseStmt>();
  if (n == nullptr) return;
  // The operand is anchored on CASE.
  if (n->Operand != nullptr) Layout(n->Operand, this, false, 0, 0, n->CaseKeyword, 0);
  // Each WHEN node is laid out as a whole node, on a new line one indent in.
  if (n->WhenList != nullptr)
    for (TLzVisitedAbs* item : n->WhenList->Items)
      if (auto* when = dynamic_cast<TLzCaseWhen*>(AsNode(item)))
        Layout(when, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
  if (TLz_DummyNode* e = ElseHolder(n->ElsePart)) LayoutBody(ElseStatements.get(), AsSourceToken(e->Item1), this);
}

void TMySQLCaseStmtPP::GetPrettyText(WideString& Text) {
  // Class check first, then the text of whatever root there is.
  if (!CheckOwnerClass(TMySQLCaseStmt::StaticClass(), Text)) return;
  NodePrettyText<TMySQLCaseStmt>(Node(), Text);
}

// ---------------------------------------------------------------------------
// LOOP, REPEAT, WHILE
// ---------------------------------------------------------------------------

TMySQLLoopFamilyStmt::TMySQLLoopFamilyStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), BodyStatements(TLzStatementList::Create(true)) {}

TMySQLLoopFamilyStmt::~TMySQLLoopFamilyStmt() { BodyStatements->Clear(); }

TESSARO_MYSQL_CONSTRUCTOR(TMySQLLoopStmt)
TESSARO_MYSQL_CONSTRUCTOR(TMySQLRepeatStmt)
TESSARO_MYSQL_CONSTRUCTOR(TMySQLWhileStmt)

int32_t TMySQLLoopFamilyStmt::ReadModel() {
  // Cleared first, so a second read does not add the statements twice.
  BodyStatements->Clear();
  const TParts p = Parts();
  // WHILE reads its condition before its body, REPEAT after it.
  if (p.DoKeyword != nullptr) AnalyzeCondition(p.Condition, this);
  BuildInto(p.StmtList, this, BodyStatements.get());
  // REPEAT is told apart by UNTIL and WHILE by DO; LOOP has neither, and no condition is read for
  // it.
  if (p.UntilKeyword != nullptr) AnalyzeCondition(p.Condition, this);
  return 0;
}

void TMySQLLoopFamilyStmt::TextForm(TLzTextForm& L) {
  // An empty OpenKeyword is the test for a root of another kind.
  const TParts p = Parts();
  // A root of another node: no text; walked as the base walks it (the
  // fallback of ForEachChild).
  if (p.OpenKeyword == nullptr) {
    if (L.Walk()) inherited::TextForm(L);
    return;
  }
  auto T = [Pretty = L.Pretty()](TLzVisitedAbs* Item) { return TextOf(Item, Pretty); };
  // The begin label and a blank come before the opening keyword; ApplyLinebreaks then moves the
  // keyword to the next line.
  if (p.BeginLabel != nullptr) L.Str(T(p.BeginLabel) + u" ");
  L.Str(T(p.OpenKeyword));
  // WHILE: the condition and DO follow the opening keyword.
  if (p.DoKeyword != nullptr) {
    JoinAligned(L, p.Condition);
    L.Str(u" " + T(p.DoKeyword));
  }
  // The body always goes on its own line, two columns in, searched after BodyOpener.
  L.NewLine().Str(u"  ").Nested(2, [this, &p](TLzTextForm& B) { WriteBody(B, BodyStatements.get(), p.BodyOpener()); });
  // REPEAT: UNTIL and its condition follow the body on a new line.
  if (p.UntilKeyword != nullptr) {
    L.NewLine().Str(T(p.UntilKeyword));
    JoinAligned(L, p.Condition);
  }
  // END and the closing keyword, then the optional end label and the ";".
  L.NewLine().Str(T(p.EndKeyword) + u" " + T(p.ClosingKeyword));
  if (p.EndLabel != nullptr) L.Str(u" " + T(p.EndLabel));
  L.Str(T(TerminatorToken));
}

bool TMySQLLoopFamilyStmt::ForEachChild(TLzChildFn Fn) {
  const TParts p = Parts();
  // Walks in the same order as TextForm writes.
  if (p.OpenKeyword == nullptr) return inherited::ForEachChild(Fn);
  Fn(p.BeginLabel);
  Fn(p.OpenKeyword);
  if (p.DoKeyword != nullptr) {
    Fn(p.Condition);
    Fn(p.DoKeyword);
  }
  WalkBody(BodyStatements.get(), p.BodyOpener(), Fn);
  if (p.UntilKeyword != nullptr) {
    Fn(p.UntilKeyword);
    Fn(p.Condition);
  }
  Fn(p.EndKeyword);
  Fn(p.ClosingKeyword);
  Fn(p.EndLabel);
  Fn(TerminatorToken);
  return true;
}

void TMySQLLoopFamilyStmt::ApplyLinebreaks() {
  const TParts p = Parts();
  // The label on a line of its own: the opening keyword starts the next.
  if (p.BeginLabel != nullptr && p.OpenKeyword != nullptr) p.OpenKeyword->SetLinebreaksBefore(1);
  // END and UNTIL each start a line.
  if (p.EndKeyword != nullptr) p.EndKeyword->SetLinebreaksBefore(1);
  if (p.UntilKeyword != nullptr) p.UntilKeyword->SetLinebreaksBefore(1);
}

void TMySQLLoopFamilyStmt::LayoutChildren() {
  const TParts p = Parts();
  // The WHILE condition is anchored on the opening keyword and the REPEAT condition on UNTIL.
  if (p.DoKeyword != nullptr && p.Condition != nullptr) Layout(p.Condition, this, false, 0, 0, p.OpenKeyword, 0);
  LayoutBody(BodyStatements.get(), p.BodyOpener(), this);
  if (p.UntilKeyword != nullptr && p.Condition != nullptr) Layout(p.Condition, this, false, 0, 0, p.UntilKeyword, 0);
}

TMySQLLoopFamilyStmt::TParts TMySQLLoopStmt::Parts() const {
  TParts p;
  // The fields in TParts order: begin label, opening keyword, condition, DO, statements, UNTIL,
  // END, closing keyword, end label; LOOP leaves condition, DO and UNTIL empty.
  if (auto* n = RootAs<_TMySQLLoopStmt>())
    p = {n->BeginLabelToken, n->LoopKeyword, nullptr, nullptr, n->StmtList, nullptr, n->EndKeyword,
         n->ClosingKeyword, n->EndLabelToken};
  return p;
}

TMySQLLoopFamilyStmt::TParts TMySQLRepeatStmt::Parts() const {
  TParts p;
  // REPEAT sets the condition and UNTIL and leaves DO empty.
  if (auto* n = RootAs<_TMySQLRepeatStmt>())
    p = {n->BeginLabelToken, n->RepeatKeyword, n->Condition, nullptr, n->StmtList, n->UntilKeyword, n->EndKeyword,
         n->ClosingKeyword, n->EndLabelToken};
  return p;
}

TMySQLLoopFamilyStmt::TParts TMySQLWhileStmt::Parts() const {
  TParts p;
  // WHILE sets the condition and DO and leaves UNTIL empty; ReadModel and TextForm tell the kinds
  // apart this way.
  if (auto* n = RootAs<_TMySQLWhileStmt>())
    p = {n->BeginLabelToken, n->WhileKeyword, n->Condition, n->DoKeyword, n->StmtList, nullptr, n->EndKeyword,
         n->ClosingKeyword, n->EndLabelToken};
  return p;
}

void TMySQLLoopStmtPP::GetPrettyText(WideString& Text) {
  // The loop printers return the root's text when there is one, with no parse attempt.
  if (!CheckOwnerClass(TMySQLLoopStmt::StaticClass(), Text)) return;
  NodePrettyText<TMySQLLoopStmt>(Node(), Text);
}

void TMySQLRepeatStmtPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMySQLRepeatStmt::StaticClass(), Text)) return;
  NodePrettyText<TMySQLRepeatStmt>(Node(), Text);
}

void TMySQLWhileStmtPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMySQLWhileStmt::StaticClass(), Text)) return;
  NodePrettyText<TMySQLWhileStmt>(Node(), Text);
}
