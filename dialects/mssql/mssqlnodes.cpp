/*
 * Gives several SQL Server parse nodes their text, walk and analysis: the wrapper holding a nested
 * statement, table hints, and the COMPUTE clause. Each ForEachChild visits own tokens and children
 * in source order. GetAsText returns a layout text override when one is set and otherwise rebuilds
 * plain text. GetAsPrettyText builds text from the tokens' pretty forms. AnalyzeInStatement
 * reports index names or analyses expressions against the given statement. Callbacks stored by
 * _TMssqlStmt::SetHandlers reach the built statement only if SetHandlers runs before
 * AnalyzeInStatement.
 */
#include "dialects/mssql/mssqlnodes.h"

#include "core/layoutengine.h"
#include "core/texthelpers.h"
#include "dialects/mssql/mssqlstmtclasses.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "statements/lzexpression.h"
#include "statements/simplestmts.h"
#include "statements/stmtclasses.h"

#include "core/texthelpers.h"

// When the owner check fails, it returns without assigning Text here. A wrapper with no held
// statement yields empty text.
void TMssqlStmtPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(_TMssqlStmt::StaticClass(), Text)) return;
  auto* wrapper = static_cast<_TMssqlStmt*>(Node());
  // The held statement's text without the blanks and line breaks it may end in:
  // the wrapper's text stands inside other text (INSERT ... EXECUTE).
  Text = wrapper->Statement ? TrimTrailingWhitespace(wrapper->Statement->GetAsPrettyText()) : WideString();
}

// The index values and both parentheses are visited only when a left parenthesis was parsed; the
// equals sign and index name are always passed, even when absent.
bool _TMssqlTableHintItem::ForEachChild(TLzChildFn Fn) {
  Fn(HintToken);
  Fn(IndexToken);
  if (LParenToken != nullptr) {
    Fn(LParenToken);
    EnumNodeList(IndexValues, true, Fn);
    Fn(RParenToken);
  }
  Fn(EqualsToken);
  Fn(IndexName);
  return true;
}

WideString _TMssqlTableHintItem::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  auto raw = [](TSourceToken* Token) { return Token != nullptr ? Token->SourceCode : WideString(); };
  // The hint word is preferred; the index word is used only without one. For example, IndexToken
  // "INDEX" with values text "ix1" gives "INDEX (ix1 )", and the equals form gives "INDEX = ix1".
  WideString text = HintToken != nullptr ? raw(HintToken) : raw(IndexToken);
  if (LParenToken != nullptr) {
    WideString values;
    NodeListAsText(IndexValues, values);
    text += u" (" + values + u" )";
  }
  if (EqualsToken != nullptr) text += u" " + raw(EqualsToken);
  if (IndexName != nullptr) text += u" " + raw(IndexName);
  return text;
}

namespace mssqlnodes_cpp {

// The name token of a plain-name expression (a, s.t); nil for any other item.
TSourceToken* PlainNameToken(TLzVisitedAbs* Item) {
  auto* e = dynamic_cast<TLzCustomExpression*>(Item);
  if (e == nullptr || e->oper != Expr_Attr) return nullptr;
  auto* name = dynamic_cast<TLz_Attr*>(e->lexpr.Peek());
  return name != nullptr ? name->GetNameToken() : nullptr;
}

}  // namespace mssqlnodes_cpp

// Without an index word or a statement, nothing is reported. In the equals form, only IndexName is
// reported and IndexValues are ignored. Otherwise, each parenthesised value that is a plain name
// is reported. In both cases, tokens whose code is not cIdentifier are skipped.
int32_t _TMssqlTableHintItem::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  if (IndexToken == nullptr || Statement == nullptr) return 0;
  if (IndexName != nullptr) {
    if (IndexName->TokenCode == cIdentifier) Statement->AddIndexToken(this, IndexName, 0);
    return 0;
  }
  if (IndexValues != nullptr)
    for (TLzVisitedAbs* value : IndexValues->Items) {
      TSourceToken* name = mssqlnodes_cpp::PlainNameToken(value);
      if (name != nullptr && name->TokenCode == cIdentifier) Statement->AddIndexToken(this, name, 0);
    }
  return 0;
}

int32_t _TMssqlTableHints::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  if (HintList == nullptr || Statement == nullptr) return 0;
  for (TLzVisitedAbs* item : HintList->Items) {
    // Form 1 holds hint items that analyse themselves. Other forms hold expressions, and only
    // function calls are inspected.
    if (Form == 1) {
      if (auto* hint = dynamic_cast<_TMssqlTableHintItem*>(item)) hint->AnalyzeInStatement(Statement);
      continue;
    }
    TLz_Node* node = AsNode(item);
    auto* e = dynamic_cast<TLzCustomExpression*>(node);
    if (e == nullptr || e->oper != Expr_FuncCall) continue;
    // The prefix test on lower-cased text matches any case. For example, "INDEX(ix1, ix2)" becomes
    // "index(ix1, ix2)", and both ix1 and ix2 are reported, with no token-code check in this
    // branch.
    if (WideLowerCaseText(node->GetAsText()).rfind(u"index", 0) != 0) continue;
    auto* call = dynamic_cast<TLz_FuncCall*>(e->lexpr.Peek());
    if (call == nullptr || call->args == nullptr) continue;
    for (TLzVisitedAbs* argument : call->args->Items)
      if (TSourceToken* name = mssqlnodes_cpp::PlainNameToken(argument))
        Statement->AddIndexToken(this, name, 0);
  }
  return 0;
}

// Nil items are skipped without ending the first-item state. Each later item gets a space and then
// its own separator's source, if any. For example, hints a and b with a comma give "a ,b".
WideString _TMssqlTableHints::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString text;
  bool first = true;
  if (HintList != nullptr)
    for (TLzVisitedAbs* item : HintList->Items) {
      if (item == nullptr) continue;
      if (!first) {
        text += u' ';
        if (TSourceToken* separator = ItemSeparator(item)) text += separator->SourceCode;
      }
      first = false;
      text += ItemAsText(item);
    }
  return text;
}

// The walk follows the same order as GetAsText: a separator before each item after the first.
bool _TMssqlTableHints::ForEachChild(TLzChildFn Fn) {
  if (HintList == nullptr) return true;
  bool first = true;
  for (TLzVisitedAbs* item : HintList->Items) {
    if (item == nullptr) continue;
    if (!first) Fn(ItemSeparator(item));
    first = false;
    Fn(item);
  }
  return true;
}

namespace mssqlwalks {

// Each holder of List: its separator, then its first Count items.
static void SeparatedHolders(TLz_List* List, int Count, TLzChildFn Fn) {
  // Count must be 1 to 4, the size of items. Non-holder entries are skipped, and every holder's
  // separator is visited, the first one included.
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    auto* h = dynamic_cast<TLz_DummyNode*>(item);
    if (h == nullptr) continue;
    Fn(h->SeparatorToken);
    TLzVisitedAbs* items[] = {h->Item1, h->Item2(), h->Item3(), h->Item4()};
    for (int i = 0; i < Count; ++i) Fn(items[i]);
  }
}

void ForXmlDirectives(TLz_List* List, TLzChildFn Fn) { SeparatedHolders(List, 4, Fn); }
void RowsetOptions(TLz_List* List, TLzChildFn Fn) { SeparatedHolders(List, 3, Fn); }

}  // namespace mssqlwalks

namespace mssqlnodes_cpp {

// Index must not be negative. The result is nil for a missing node, no token list, or an index
// past the end.
TSourceToken* OwnToken(TLz_Node* Node, int Index) {
  if (Node == nullptr || !Node->TokenList || Index >= Node->TokenList.Count()) return nullptr;
  return Node->TokenList.At(Index);
}

WideString Pretty(TLzVisitedAbs* Item) { return ItemAsPrettyText(Item); }

// Pieces joined by Separator (plain) or each later item's separator (pretty),
// each indented by the length of the text's last line.
template <class PieceFn>
WideString JoinPieces(TLz_List* List, bool PrettySeparators, PieceFn&& Piece) {
  WideString text;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    if (!first) text += PrettySeparators ? Pretty(ItemSeparator(item)) : WideString(u",");
    first = false;
    text += IndentSubsequentLines(Piece(item), LastLineLength(text));
  }
  return text;
}

}  // namespace mssqlnodes_cpp

using namespace mssqlnodes_cpp;

// Own token 0 is the COMPUTE word and token 1 the BY word. In each aggregate holder, Item1 is the
// name and holder tokens 0 and 1 surround the argument Attr. Every aggregate item must be a
// TLz_DummyNode, because of the static_cast.
bool TLz_MssqlCompute::ForEachChild(TLzChildFn Fn) {
  Fn(OwnToken(this, 0));
  if (AggregateItems != nullptr) {
    bool first = true;
    for (TLzVisitedAbs* item : AggregateItems->Items) {
      auto* h = static_cast<TLz_DummyNode*>(item);
      if (!first) Fn(h->SeparatorToken);
      first = false;
      Fn(h->Item1);
      Fn(OwnToken(h, 0));
      Fn(h->Attr);
      Fn(OwnToken(h, 1));
    }
  }
  if (ByItems != nullptr) {
    Fn(OwnToken(this, 1));
    EnumNodeList(ByItems, true, Fn);
  }
  return true;
}

// For example, aggregates sum(a) and avg(b) with BY c give "compute sum(a),avg(b) by c". The
// argument's later lines align one column past the name, under the text after "(".
WideString TLz_MssqlCompute::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString text;
  if (AggregateItems != nullptr) {
    text = JoinPieces(AggregateItems, false, [](TLzVisitedAbs* Item) {
      auto* h = static_cast<TLz_DummyNode*>(Item);
      const WideString name = ItemAsText(h->Item1);
      return name + u"(" + IndentSubsequentLines(ItemAsText(h->Attr), LastLineLength(name) + 1) + u")";
    });
  }
  if (ByItems != nullptr) {
    const WideString by = JoinPieces(ByItems, false, [](TLzVisitedAbs* Item) { return ItemAsText(Item); });
    text = text.empty() ? u"by " + by : text + u" by " + by;
  }
  return u"compute " + IndentSubsequentLines(text, 7);
}

// Keywords and parentheses come from the own tokens' pretty text instead of literals, and the
// body's later lines align after the COMPUTE word and its space.
WideString TLz_MssqlCompute::GetAsPrettyText() {
  WideString text;
  if (AggregateItems != nullptr) {
    text = JoinPieces(AggregateItems, true, [](TLzVisitedAbs* Item) {
      auto* h = static_cast<TLz_DummyNode*>(Item);
      const WideString head = Pretty(h->Item1) + Pretty(OwnToken(h, 0));
      return head + IndentSubsequentLines(Pretty(h->Attr), LastLineLength(head)) + Pretty(OwnToken(h, 1));
    });
  }
  if (ByItems != nullptr) {
    const WideString by = JoinPieces(ByItems, true, [](TLzVisitedAbs* Item) { return Pretty(Item); });
    const WideString byWord = Pretty(OwnToken(this, 1));
    text = text.empty() ? byWord + u" " + by : text + u" " + byWord + u" " + by;
  }
  const WideString compute = Pretty(OwnToken(this, 0));
  return compute + u" " + IndentSubsequentLines(text, LastLineLength(compute) + 1);
}

// Only the aggregate arguments and BY items are laid out: arguments relative to the COMPUTE token,
// BY items relative to the BY token.
void TLz_MssqlCompute::LayoutChildren() {
  if (AggregateItems != nullptr)
    for (TLzVisitedAbs* item : AggregateItems->Items)
      if (auto* h = dynamic_cast<TLz_DummyNode*>(item))
        Layout(h->Attr, this, false, 0, 0, OwnToken(this, 0), 0);
  if (ByItems != nullptr)
    for (TLzVisitedAbs* item : ByItems->Items) Layout(AsNode(item), this, false, 0, 0, OwnToken(this, 1), 0);
}

// Each aggregate argument and BY item is analysed as an expression; nodes that are not expressions
// are skipped.
void TLz_MssqlCompute::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  auto analyze = [Statement](TLz_Node* Node) {
    if (auto* e = dynamic_cast<TLzCustomExpression*>(Node)) e->AnalyzeInStatement(Statement, 9, true, nullptr);
  };
  if (AggregateItems != nullptr)
    for (TLzVisitedAbs* item : AggregateItems->Items) analyze(static_cast<TLz_DummyNode*>(item)->Attr);
  if (ByItems != nullptr)
    for (TLzVisitedAbs* item : ByItems->Items) analyze(AsNode(item));
}

// The COMPUTE nodes' texts (plain or pretty), one per line.
WideString TLz_MssqlComputeClause::LinesText(bool Pretty) {
  // A line break is ensured only between items, so the text never ends with one added here.
  WideString text;
  const int count = ComputeList != nullptr ? ComputeList->GetCount() : 0;
  for (int i = 0; i < count; ++i) {
    TLzVisitedAbs* item = ComputeList->Items[static_cast<size_t>(i)];
    text += Pretty ? ItemAsPrettyText(item) : ItemAsText(item);
    if (i + 1 < count) EnsureTrailingLineBreakInPlace(text);
  }
  return text;
}

WideString TLz_MssqlComputeClause::GetAsText() {
  return !Layout().TextOverride.empty() ? Layout().TextOverride : LinesText(false);
}

WideString TLz_MssqlComputeClause::GetAsPrettyText() { return LinesText(true); }

// Starting from the second node, each node's start token gets one line break before it, so every
// COMPUTE begins its own line; the first one is left untouched.
void TLz_MssqlComputeClause::ApplyLinebreaks() {
  if (ComputeList == nullptr) return;
  for (size_t i = 1; i < ComputeList->Items.size(); ++i)
    if (TLz_Node* node = AsNode(ComputeList->Items[i]))
      if (TSourceToken* start = node->GetStartToken()) start->SetLinebreaksBefore(1);
}

void TLz_MssqlComputeClause::LayoutChildren() {
  if (ComputeList == nullptr) return;
  for (TLzVisitedAbs* item : ComputeList->Items) Layout(AsNode(item), this, false, 0, 0, nullptr, 0);
}

int32_t TLz_MssqlComputeClause::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  if (ComputeList != nullptr)
    for (TLzVisitedAbs* item : ComputeList->Items)
      if (auto* c = dynamic_cast<TLz_MssqlCompute*>(item)) c->AnalyzeInStatement(Statement);
  return 0;
}

// Only the table-token and link-column callbacks are copied. Handlers is allocated only when the
// enclosing statement has one of them. Existing Handlers are always overwritten, so callbacks the
// enclosing statement lacks become empty.
void _TMssqlStmt::SetHandlers(TCustomSqlStatement* Enclosing) {
  if (Enclosing == nullptr) return;
  const TCustomSqlStatement::TExtras& from = Enclosing->Extras();
  if (!from.OnTableToken && !from.OnLinkColumn && !Handlers) return;
  if (!Handlers) {
    ReportGain();
    Handlers = std::make_unique<THandlers>();
  }
  Handlers->OnTableToken = from.OnTableToken.Get();
  Handlers->OnLinkColumn = from.OnLinkColumn.Get();
}

// The statement class comes from the node's tag. If the class is unregistered or creation yields
// nil, a TUnknownSqlStatement is used instead. Any earlier Statement is replaced, and IsParsed is
// set only when DoParseStatement returns 0. The result is always 0.
int32_t _TMssqlStmt::AnalyzeInStatement(TCustomSqlStatement* Parent) {
  if (StmtNode == nullptr) return 0;
  try {
    const TLzStmtClass cls = MssqlStatementClassOfTag(StmtNode->Nodetype);
    TCustomSqlStatement* made = nullptr;
    if (IsStatementClassRegistered(cls)) made = NewStatementOfClass(cls, 0);
    if (made == nullptr) made = new TUnknownSqlStatement(0);
    ReportGain();
    Statement.reset(made);
    // A DROP the grammar could not parse gets its own statement type after construction.
    if (StmtNode->Nodetype == ntMssqlDropError) Statement->SqlStatementType = stMssqlDropError;
    Statement->Root = StmtNode;
    // The error statement keeps the terminator the wrapper saw.
    Statement->TerminatorToken =
        StmtNode->Nodetype == ntMssqlErrorStmt ? GetTerminatorToken() : StmtNode->GetTerminatorToken();
    // Callbacks are set before DoParseStatement, so they are in place while parsing runs.
    if (Handlers) {
      Statement->SetOnField(Handlers->OnField);
      Statement->SetOnTable(Handlers->OnTable);
      Statement->SetOnTableToken(Handlers->OnTableToken);
      Statement->SetOnLinkColumn(Handlers->OnLinkColumn);
    }
    if (Statement->DoParseStatement(Parent) == 0) Statement->IsParsed = true;
  } catch (const std::bad_alloc&) {
    // Memory ran out: the enclosing statement records it.
    throw;
  } catch (const std::exception&) {
    // A nested statement that cannot be built or analysed stays unparsed.
  }
  return 0;
}
