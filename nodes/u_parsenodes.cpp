/*
 * Gives the shared parse nodes their text forms, layouts, XML output and analysis hooks. Most
 * nodes write one TextForm against TLzTextForm, which serves walk, plain and pretty modes; a node
 * branches on the mode only where the forms differ. The SELECT, UPDATE and DELETE clause holders
 * are made at their first read by HolderOnUse and cached. A statement adopts a holder when it can;
 * otherwise the node owns it. AnalyzeRows and LinkColumns hand their expressions to the
 * statement's name services, which mark and link name tokens.
 */
#include "nodes/u_parsenodes.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzdialect.h"
#include "core/nametables.h"
#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodes/nodeitems.h"
#include "platform/errors.h"

using namespace nodeitems;

namespace u_parsenodes_cpp {

// Pretty list text, used by some plain forms as well.
WideString PrettyListText(TLz_List* List) {
  // A fresh pretty-mode form lays the list out, so the result does not depend on the caller's
  // mode.
  TLzTextForm pretty(TLzTextForm::lmPretty);
  pretty.List(List);
  return std::move(pretty.Text);
}

// The list's pretty text in the text modes; its walk otherwise.
void PrettyList(TLzTextForm& L, TLz_List* List) {
  // In walk mode the list is visited so that its parts are reached. In the other modes its pretty
  // text goes in as one string, so plain forms also get the pretty list text.
  if (L.Walk())
    L.List(List);
  else
    L.Str(PrettyListText(List));
}

// What follows the separator before a later item.
enum TAfterSeparator { asNothing, asBlank, asNewLine };

// Items of a list, each later one preceded by its own separator (nothing
// when it has none) and After; Each lays out one item.
template <class F>
void Items(TLzTextForm& L, TLz_List* List, F&& Each, TAfterSeparator After = asNothing) {
  // A nil list prints nothing, and nil items are skipped. The first present item gets no separator
  // even when nil items come before it: [nil, a, b] gives a, then b's separator, then b.
  if (List == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    if (item == nullptr) continue;
    if (!first) {
      L.Cat(ItemSeparator(item));
      if (After == asBlank) L.Str(u" ");
      if (After == asNewLine) L.NewLine();
    }
    first = false;
    Each(item);
  }
}

// An element holding a text, escaped so that it nests whatever it holds.
void WriteTextElement(WideString& Out, WideStringView Tag, const WideString& Text) {
  Out += u"<";
  Out += Tag;
  Out += u">";
  AppendXmlEscaped(Out, Text, false, false);
  Out += u"</";
  Out += Tag;
  Out += u">";
}

}  // namespace u_parsenodes_cpp

using namespace u_parsenodes_cpp;

// ---------------------------------------------------------------------------
// SELECT parse nodes
// ---------------------------------------------------------------------------

LZ_ONE_ITEM_PLACE(TLzFromListPlace, TLz_SelectStmt, FromList)
LZ_ONE_ITEM_PLACE(TLzOrderByListPlace, TLz_SelectStmt, OrderByList)
LZ_ONE_ITEM_PLACE(TLzInsertRowsPlace, TLz_InsertStmt, ValueRows)
LZ_ONE_ITEM_PLACE(TLzRestRowsPlace, TLzinsert_rest, ValueRows)
LZ_ONE_ITEM_PLACE(TLzUpdateTablesPlace, TLz_UpdateStmt, UpdateTables)

namespace u_parsenodes_cpp {

// A holder for Node, made at its first read as the node factory makes one for
// the node's statement (kept by it), or owned by Node when it has none. Its own
// tokens are Keywords (nils skipped).
TLz_DummyNode* HolderOnUse(TLz_Node* Node, std::initializer_list<TSourceToken*> Keywords) {
  TLzPrinterDeferral deferral;
  // The holder is given to the statement only when the node has a statement and the adopt hook is
  // set.
  const bool kept = Node->Statement != nullptr && TLz_Node::AdoptLateNode != nullptr;
  // The unique_ptr frees the holder if SetDbVendor or AddToken throws before it is handed on.
  std::unique_ptr<TLz_Node> made(kept ? TLz_Node::CreateNodeOfClass(TLz_DummyNode::StaticClass())
                                      : new TLz_DummyNode(Node));
  auto* holder = static_cast<TLz_DummyNode*>(made.get());
  holder->SetDbVendor(Node->DbVendor);
  for (TSourceToken* keyword : Keywords) holder->AddToken(keyword);
  // Otherwise the holder was made with Node as its owner, so releasing the pointer leaves it to
  // Node.
  if (kept)
    TLz_Node::AdoptLateNode(Node->Statement, made.release());
  else
    made.release();
  return holder;
}

// Whether a clause not written has an empty holder in Node's dialect.
bool GivesEmptyHolders(const TLz_Node* Node) {
  return TLzDialect::AnswersOf(Node->DbVendor).GivesEmptyClauseHolders();
}

// The WHERE holder of a query, UPDATE or DELETE node, kept in Slot: the
// holder of WHERE CURRENT OF is the keywords' own; else one made with the
// WHERE keyword. Its Node1 is the condition.
TLz_DummyNode* WhereHolderOf(TLz_Node* Node, TLz_DummyNode*& Slot, TLzVisitedAbs* Keywords, TLz_Node* Condition) {
  // Once Slot is filled, every later call returns the same holder.
  if (Slot != nullptr) return Slot;
  // Slot stays nil here, so a later call tries again.
  if (Keywords == nullptr && !GivesEmptyHolders(Node)) return nullptr;
  // When Keywords is itself a general node, it becomes the holder. Otherwise a holder is made
  // around the WHERE token.
  auto* own = dynamic_cast<TLz_DummyNode*>(AsNode(Keywords));
  Slot = own != nullptr ? own : HolderOnUse(Node, {AsSourceToken(Keywords)});
  Slot->Node1 = Condition;
  return Slot;
}

}  // namespace u_parsenodes_cpp

// Set operations (SetKind not zero) have no INTO holder. An empty one is made only in dialects
// that give empty holders, and it is stored back into IntoKeywords so that later reads find it.
TLz_DummyNode* TLz_SelectStmt::IntoClause() {
  if (auto* into = static_cast<TLz_DummyNode*>(Rare().IntoKeywords)) return into;
  if (Rare().SetKind != 0 || !GivesEmptyHolders(this)) return nullptr;
  auto* into = HolderOnUse(this, {});
  EditRare().IntoKeywords = into;
  return into;
}

// The holder's List1 refers to the statement's FROM list and does not copy it; the result is
// cached in FromHolder.
TLz_DummyNode* TLz_SelectStmt::FromClause() {
  if (TLz_DummyNode* from = Rare().FromHolder) return from;
  if (Rare().SetKind != 0 || (FromKeyword == nullptr && !GivesEmptyHolders(this))) return nullptr;
  TLz_DummyNode* from = HolderOnUse(this, {FromKeyword});
  from->List1 = FromList.Get();
  EditRare().FromHolder = from;
  return from;
}

// A local slot is filled and then stored into the rare data, so the cached holder lives where the
// first check finds it.
TLz_DummyNode* TLz_SelectStmt::WhereClause() {
  if (TLz_DummyNode* where = Rare().WhereHolder) return where;
  if (Rare().SetKind != 0) return nullptr;
  TLz_DummyNode* where = nullptr;
  if (!WhereHolderOf(this, where, WhereKeywords, WhereCond)) return nullptr;
  EditRare().WhereHolder = where;
  return where;
}

// The holder takes both GROUP BY keywords and shares GroupByList; the result is cached in
// GroupByHolder.
TLz_DummyNode* TLz_SelectStmt::GroupByClause() {
  if (TLz_DummyNode* group = Rare().GroupByHolder) return group;
  if (Rare().SetKind != 0 || (GroupByKeywords.First == nullptr && !GivesEmptyHolders(this))) return nullptr;
  TLz_DummyNode* group = HolderOnUse(this, {GroupByKeywords.First, GroupByKeywords.Second});
  group->List1 = GroupByList;
  // ALL, WITH CUBE or ROLLUP in items 3 to 5, where the grammar keeps them.
  if (auto* options = static_cast<TLz_DummyNode*>(Rare().GroupByOptions))
    for (int n = 3; n <= 5; ++n) group->SetItem(n, options->Item(n));
  EditRare().GroupByHolder = group;
  return group;
}

// Like FROM: a holder with the HAVING keyword whose Node1 is the condition, cached in
// HavingHolder.
TLz_DummyNode* TLz_SelectStmt::HavingClause() {
  if (TLz_DummyNode* having = Rare().HavingHolder) return having;
  if (Rare().SetKind != 0 || (HavingKeyword == nullptr && !GivesEmptyHolders(this))) return nullptr;
  TLz_DummyNode* having = HolderOnUse(this, {HavingKeyword});
  having->Node1 = HavingCond;
  EditRare().HavingHolder = having;
  return having;
}

// UPDATE keeps its holder in its own WhereHolder field, which WhereHolderOf fills and reads.
TLz_DummyNode* TLz_UpdateStmt::WhereClause() { return WhereHolderOf(this, WhereHolder, WhereKeywords, WhereCond); }

TLz_DummyNode* TLz_DeleteStmt::WhereClause() { return WhereHolderOf(this, WhereHolder, WhereKeywords, WhereCond); }

void TLz_SelectStmt::CheckNoOrderBy(const TLz_SelectStmt* Select) {
  if (Select->OrderByList != nullptr) throw ETessaroError(u"Multiple ORDER BY clauses not allowed");
}

// A nil Select ignores all the parts. A second ORDER BY or FOR UPDATE throws, but a LIMIT node
// replaces any earlier one. A FOR node is stored by its tag, and a node of any other tag is not
// stored.
void TLz_SelectStmt::AttachTailClauses(TLz_SelectStmt* Select, TLz_List* OrderBy,
                                       TLz_Node* ForNode, TLz_Node* LimitNode) {
  if (Select == nullptr) return;
  if (OrderBy != nullptr) {
    CheckNoOrderBy(Select);
    Select->OrderByList = OrderBy;
  }
  if (ForNode != nullptr) {
    if (Select->Rare().ForUpdateNode != nullptr)
      throw ETessaroError(u"Multiple FOR UPDATE clauses not allowed");
    if (ForNode->Nodetype == ntForUpdateClause)
      Select->EditRare().ForUpdateNode = ForNode;
    else if (ForNode->Nodetype == ntMssqlForClause)
      Select->EditRare().ForClause = ForNode;
  }
  if (LimitNode != nullptr) Select->EditRare().LimitClause = LimitNode;
}

// ---------------------------------------------------------------------------
// Constants and sort items
// ---------------------------------------------------------------------------

TLz_Const::TGroup TLz_Const::GroupOf(int Kind) {
  // Kind 356 is the three-part form and the listed kinds are token sequences; every other kind is
  // a single token.
  if (Kind == 356) return cgThreePart;
  if (Kind == 10 || (Kind >= 162 && Kind <= 168) || Kind == 357 || Kind == 358 || Kind == 363)
    return cgSequence;
  return cgSingle;
}

// The sequence form prints every own token in order, the first with Cat and the rest with Sp. The
// single form prints own token 0, which is nil when the list is empty.
void TLz_Const::TextForm(TLzTextForm& L) {
  switch (GroupOf(ConstKind)) {
    case cgThreePart:
      L.Cat(Rare().LeadToken).Sp(Rare().ValueExpr).Sp(Rare().TrailToken);
      break;
    case cgSequence:
      if (TokenList)
        for (int i = 0; i < TokenList.Count(); ++i)
          i == 0 ? L.Cat(TokenList.At(i)) : L.Sp(TokenList.At(i));
      break;
    case cgSingle:
      L.Cat(OwnToken(this, 0));
      break;
  }
  // The plain text may be replaced as a whole; the walk and pretty text keep
  // the tokens.
  if (L.Plain() && !Layout().TextOverride.empty()) L.Text = Layout().TextOverride;
}

// Each non-nil child is written on its own line between the const tags.
void TLz_Const::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  TLzXmlWriter w(Out);
  w.Str(u"<const>");
  ForEachChild([&w](TLzVisitedAbs* Part) {
    if (Part != nullptr) w.Line(Part);
  });
  w.LineStr(u"</const>");
}

// Forms 1 to 3 are printed; any other form prints nothing. The NULLS part is printed only when the
// nulls node is a general node with Int1 not zero, as its first two own tokens.
void TLz_SortGroupBy::TextForm(TLzTextForm& L) {
  switch (ItemForm) {
    case 1: {
      // A sub-query key is printed by the statement that owns it.
      if (SortExpr != nullptr && SortExpr->Nodetype != ntSelectStmt) L.Cat(SortExpr);
      L.Opt(SortToken);
      TLz_DummyNode* nulls = AsDummy(NullsNode);
      if (nulls != nullptr && nulls->Int1 != 0)
        L.Sp(OwnToken(nulls, 0)).Sp(OwnToken(nulls, 1));
      break;
    }
    case 2:
      L.Cat(Form2Token1).Sp(Form2Token2).Sp(Form2Node);
      break;
    case 3:
      L.Cat(Form3Token1).Sp(Form3Token2);
      break;
    default:
      break;
  }
}

// This lays out only what form 1 prints: the key, unless it is a sub-query.
void TLz_SortGroupBy::LayoutChildren() {
  if (ItemForm == 1 && SortExpr != nullptr && SortExpr->Nodetype != ntSelectStmt)
    Layout(SortExpr, this, false, 0, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// Query clause nodes
// ---------------------------------------------------------------------------

void TLz_hierarchial_query_clause::SetParts(TLz_hierarchial_query_clause* Node,
                                            TSourceToken* Start, TSourceToken* StartWith,
                                            TSourceToken* Connect, TSourceToken* ConnectBy,
                                            TSourceToken* Nocycle, TLz_Node* ConnectByCondition,
                                            TLz_Node* StartWithCondition, bool StartWithIsFirst) {
  if (Node == nullptr) return;
  Node->StartToken = Start;
  Node->StartWithToken = StartWith;
  Node->ConnectToken = Connect;
  Node->ConnectByToken = ConnectBy;
  Node->NocycleToken = Nocycle;
  Node->ConnectByCond = ConnectByCondition;
  Node->StartWithCond = StartWithCondition;
  // The flag is stored as 1 or 0.
  Node->StartWithFirst = StartWithIsFirst ? 1 : 0;
}

// StartWithFirst picks the order of the two parts. In the CONNECT BY-first order, START WITH is
// printed only when its condition exists.
void TLz_hierarchial_query_clause::TextForm(TLzTextForm& L) {
  auto connect = [&] {
    L.Opt(NocycleToken).Indented(ConnectByCond, true);
  };
  if (StartWithFirst != 0) {
    L.Cat(StartToken).Sp(StartWithToken).Indented(StartWithCond, true);
    L.Sp(ConnectToken).Sp(ConnectByToken);
    connect();
  } else {
    L.Cat(ConnectToken).Sp(ConnectByToken);
    connect();
    if (StartWithCond != nullptr)
      L.Sp(StartToken).Sp(StartWithToken).Indented(StartWithCond, true);
  }
}

// Both conditions are anchored at the keyword that opens the clause, START or CONNECT.
void TLz_hierarchial_query_clause::LayoutChildren() {
  if (StartWithFirst != 0) {
    Layout(StartWithCond, this, false, 0, 0, StartToken, 0);
    Layout(ConnectByCond, this, false, 0, 0, StartToken, 0);
  } else {
    Layout(ConnectByCond, this, false, 0, 0, ConnectToken, 0);
    if (StartWithCond != nullptr) Layout(StartWithCond, this, false, 0, 0, ConnectToken, 0);
  }
}

// With an OFFSET keyword the form is count OFFSET value. Otherwise it is the comma form: LIMIT 10,
// 5 has OffsetValue 10, the comma and RowCount 5.
void TLz_SelectLimitClause::TextForm(TLzTextForm& L) {
  if (OffsetKeyword != nullptr) {
    L.Cat(RowCount).Sp(OffsetKeyword).Sp(OffsetValue);
    return;
  }
  if (OffsetValue != nullptr) L.Cat(OffsetValue).Cat(CommaToken);
  L.Cat(RowCount);
}

void TLz_SelectLimitClause::Accept(TLzVisitorAbs* Visitor) {
  if (Visitor == nullptr) return;
  ForEachChild([Visitor](TLzVisitedAbs* Part) { Part->Accept(Visitor); });
}

// The element holds the pretty text, escaped.
void TLz_SelectLimitClause::WriteXml(WideString& Out) {
  WriteTextElement(Out, u"limitclause", GetAsPrettyText());
}

void TLz_TableSample::TextForm(TLzTextForm& L) {
  // The dialect picks which of the three layouts is used; any other answer prints nothing.
  switch (TLzDialect::AnswersOf(DbVendor).TableSampleForm()) {
    case TLzDialect::sfTableSampleUnit:
      L.Cat(SampleKeyword).Opt(SampleMethod2).Cat(OpenParen).Cat(AmountToken).Sp(UnitToken);
      L.Cat(CloseParen);
      if (RepeatKeyword != nullptr)
        L.Sp(RepeatKeyword).Cat(SeedOpen).Cat(SeedToken).Cat(SeedClose);
      break;
    case TLzDialect::sfSampleBlock:
      // The partition part stands before the sampling group in the source.
      if (PartitionToken != nullptr)
        L.Cat(PartitionToken).Opt(PartitionByToken).Sp(PartitionLeftParenToken).Sp(PartitionExpr)
            .Sp(PartitionRightParenToken);
      if (OracleSampleKeyword != nullptr) {
        L.Next(OracleSampleKeyword).Opt(OracleBlockKeyword);
        L.Sp(OpenParen).Sp(AmountExpr).Sp(CloseParen);
      }
      if (SeedKeyword != nullptr) {
        L.Next(SeedKeyword).Opt(SeedKeyword2).Sp(SeedOpen).Sp(SeedExpr).Sp(SeedClose);
        // The third group is printed only inside the seed group.
        if (Group3Token1 != nullptr)
          L.Sp(Group3Token1).Sp(Group3Token2).Sp(Group3Expr).Sp(Group3Close);
      }
      break;
    case TLzDialect::sfTableSampleMethod:
      L.Cat(SampleKeyword).Opt(SampleMethod1).Opt(SampleMethod2);
      L.Sp(OpenParen).Sp(AmountExpr).Sp(CloseParen);
      if (SeedExpr != nullptr) L.Sp(RepeatKeyword).Sp(SeedOpen).Sp(SeedExpr).Sp(SeedClose);
      break;
    default:
      break;
  }
}

// The three modes differ. Walk visits each row and the tail list. Plain puts a comma without a
// blank between rows, so (1) and (2) give "VALUES (1),(2)". Pretty puts the rows in a block, each
// later row after its own separator and a new line.
void TLz_ValueClause::TextForm(TLzTextForm& L) {
  if (L.Walk()) {
    L.Cat(ValuesKeyword);
    Items(L, Rows, [&L](TLzVisitedAbs* Row) { L.Cat(Row); });
    L.Cat(TailKeyword).List(TailList);
    return;
  }
  if (L.Plain()) {
    if (ValuesKeyword != nullptr) L.Cat(ValuesKeyword).Str(u" ");
    bool first = true;
    if (Rows != nullptr)
      for (TLzVisitedAbs* row : Rows->Items) {
        if (row == nullptr) continue;
        if (!first) L.Str(u",");
        first = false;
        L.Cat(row);
      }
    if (TailKeyword != nullptr) {
      L.Sp(TailKeyword).Str(u" ");
      PrettyList(L, TailList);
    }
    return;
  }
  L.Cat(ValuesKeyword);
  L.Block(true, false, [this](TLzTextForm& B) {
    bool first = true;
    if (Rows != nullptr)
      for (TLzVisitedAbs* row : Rows->Items) {
        if (row == nullptr) continue;
        if (!first) B.Cat(ItemSeparator(row)).NewLine();
        first = false;
        B.Cat(row);
      }
  });
  if (TailKeyword != nullptr) {
    L.Line(TailKeyword);
    L.Block(true, false, [this](TLzTextForm& B) { B.List(TailList); });
  }
}

// Each row that is a node is analyzed in the VALUES-row context; other items are skipped.
void TLz_ValueClause::AnalyzeRows(TLzStatementLink* Statement) {
  if (Rows == nullptr) return;
  TLzNameServices& services = NameServicesOf(Statement);
  for (TLzVisitedAbs* row : Rows->Items)
    if (TLz_Node* node = AsNode(row)) services.AnalyzeExpression(node, ckValuesRow);
}

// The element holds the plain text, not the pretty one.
void TLz_ValueClause::WriteXml(WideString& Out) { WriteTextElement(Out, u"valueclause", GetAsText()); }

void TLz_IncludeColumns::TextForm(TLzTextForm& L) {
  L.Cat(IncludeKeyword).Cat(OpenParen);
  // A general-node column prints its first item and then its attribute, such as a sort direction.
  Items(L, Columns, [&L](TLzVisitedAbs* Item) {
    if (TLz_DummyNode* column = AsDummy(Item))
      L.Cat(column->Item1).Sp(column->Attr);
    else
      L.Cat(Item);
  });
  L.Cat(CloseParen);
}

TLz_TableValueConstructor::TLz_TableValueConstructor(TLzComponent* AOwner,
                                                     const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  // The row list is made with this node as its owner.
  RowFieldLists = new TLz_List(this);
}

namespace u_parsenodes_cpp {

// Any node that is not TLzRowFields gives nil for both tokens.
void RowTokens(TLz_Node* FieldList, TSourceToken** Open, TSourceToken** Close) {
  auto* row = dynamic_cast<TLzRowFields*>(FieldList);
  *Open = row != nullptr ? row->RowOpen() : nullptr;
  *Close = row != nullptr ? row->RowClose() : nullptr;
}

}  // namespace u_parsenodes_cpp

// The first present row only sets the column of its opening token. Each later row with an opening
// token is moved to a new line at that column, so the rows stack. A row without one is left where
// it is.
void TLz_TableValueConstructor::ApplyLinebreaks() {
  int column = -1;
  for (TLzVisitedAbs* item : RowFieldLists->Items) {
    TLz_Node* list = AsNode(item);
    if (list == nullptr) continue;
    TSourceToken *open, *close;
    RowTokens(list, &open, &close);
    if (column < 0) {
      column = GetTokenColumn(this, open, true);
      continue;
    }
    if (open == nullptr) continue;
    open->SetLinebreaksBefore(1);
    open->SetSpacesBefore(column);
  }
}

void TLz_TableValueConstructor::LayoutChildren() {
  // Context 72: a row of a table value constructor.
  for (TLzVisitedAbs* item : RowFieldLists->Items) Layout(AsNode(item), this, false, 0, 0, nullptr, 72);
}

void TLz_TableValueConstructor::BuildRowFieldLists(TLzStatementLink* Statement,
                                                   TLz_Node* Table) {
  // The name services fill RowFieldLists for Table.
  NameServicesOf(Statement).BuildRowFieldLists(Table, this);
}

// A row without its own parenthesis tokens gets "(" and ")". When the dialect allows bare rows it
// gets nothing, so two bare rows 1 and 2 give "1,2" after the VALUES keyword.
WideString TLz_TableValueConstructor::GetAsText() {
  TLzNestingGuard guard;
  WideString text = ItemAsText(OpenParen) + ItemAsText(ValuesKeyword);
  const bool bare = TLzDialect::AnswersOf(DbVendor).SupportsBareValuesRows();
  bool first = true;
  for (TLzVisitedAbs* item : RowFieldLists->Items) {
    TLz_Node* list = AsNode(item);
    if (list == nullptr) continue;
    if (!first) text += u",";
    first = false;
    TSourceToken *open, *close;
    RowTokens(list, &open, &close);
    text += open != nullptr ? open->GetAsText() : WideString(bare ? u"" : u"(");
    if (auto* row = dynamic_cast<TLzRowFields*>(list)) text += row->RowText();
    text += close != nullptr ? close->GetAsText() : WideString(bare ? u"" : u")");
  }
  return text + ItemAsText(CloseParen);
}

// This follows the order of GetAsText: separator before each later row, then open, row and close.
// Nil parts are passed on to Fn, and the method always returns true.
bool TLz_TableValueConstructor::ForEachChild(TLzChildFn Fn) {
  Fn(OpenParen);
  Fn(ValuesKeyword);
  bool first = true;
  for (TLzVisitedAbs* item : RowFieldLists->Items) {
    TLz_Node* list = AsNode(item);
    if (list == nullptr) continue;
    if (!first) Fn(list->SeparatorToken);
    first = false;
    TSourceToken *open, *close;
    RowTokens(list, &open, &close);
    Fn(open);
    Fn(list);
    Fn(close);
  }
  Fn(CloseParen);
  return true;
}

void TLz_TableValueConstructor::Accept(TLzVisitorAbs* Visitor) {
  if (Visitor == nullptr) return;
  // A row written without parentheses has no opening or closing token, the
  // first row no separator: only the parts that are there are offered.
  ForEachChild([Visitor](TLzVisitedAbs* Part) {
    if (Part != nullptr) Part->Accept(Visitor);
  });
}

void TLz_XmlQueryParam::TextForm(TLzTextForm& L) {
  // One text form; the pretty text is the plain one.
  if (L.Pretty()) {
    // The pretty text is the plain text, not a separate layout.
    L.Str(GetAsText());
    return;
  }
  L.Cat(XQueryToken);
  if (PassingKeyword != nullptr) {
    L.Sp(PassingKeyword);
    if (ByKeyword != nullptr) L.Sp(ByKeyword).Sp(ValueKeyword);
    L.Sp(PassingExpr);
  }
  L.Sp(ReturningToken1).Sp(ReturningToken2);
}

// ---------------------------------------------------------------------------
// DB2 table-option nodes
// ---------------------------------------------------------------------------

void TLz_Db2SequenceKeySpec::TextForm(TLzTextForm& L) {
  L.Cat(Token1).Opt(Token2).Opt(Token3).Opt(Token6).Sp(Token4).Opt(Token5).Sp(Token7);
}

// With Node1 the organize key is a single indented expression. Otherwise the keys come from List1,
// one per line inside a block.
void TLz_Db2OrganizeBy::TextForm(TLzTextForm& L) {
  if (Node1 != nullptr) {
    L.Cat(Token1).Sp(Token2).Opt(Token5).Sp(Token3).Indented(Node1, true).Sp(Token4);
    return;
  }
  L.Cat(Token1).Sp(Token2).Sp(Token6).Sp(Token7).Sp(Token3);
  L.Block(true, true, [this](TLzTextForm& B) {
    Items(B, List1, [&B](TLzVisitedAbs* Item) { B.Cat(Item); }, asNewLine);
  });
  L.Sp(Token4);
  if (Token8 != nullptr) {
    // In pretty mode Token8 starts a new line; in the other modes it follows on the same line.
    if (L.Pretty())
      L.Line(Token8);
    else
      L.Sp(Token8);
    L.Sp(Token9);
  }
}

void TLz_Db2InTablespace::TextForm(TLzTextForm& L) {
  L.Cat(Token1).Sp(Token4);
  // Each of the two optional groups is printed only when its last token, Token7 or Token8, is
  // present.
  if (Token7 != nullptr) L.Sp(Token5).Sp(Token2).Sp(Token7);
  if (Token8 != nullptr) L.Sp(Token6).Sp(Token3).Sp(Token8);
}

void TLz_Db2CreateTablePartition::TextForm(TLzTextForm& L) {
  // Without Token1 the node prints Token7 alone.
  if (Token1 == nullptr) {
    L.Cat(Token7);
    return;
  }
  L.Cat(Token1).Sp(Token2).Sp(Token3).Str(u" ").List(List1).Sp(Token4);
  if (Token5 != nullptr) L.Sp(Token5).Sp(Token6);
}

void TLz_Db2CreateTableOptions::TextForm(TLzTextForm& L) {
  L.Cat(Token1).Sp(Token2);
  // Each option is a general node of up to three words and goes on its own line in the block.
  L.Block(true, true, [this](TLzTextForm& B) {
    Items(
        B, List1,
        [&B](TLzVisitedAbs* Item) {
          TLz_DummyNode* option = AsDummy(Item);
          if (option == nullptr) {
            B.Cat(Item);
            return;
          }
          // The pretty item has no blank before a missing first word.
          if (B.Pretty() && option->Item1 == nullptr)
            B.Cat(option->Item2()).Sp(option->Item3());
          else
            B.Cat(option->Item1).Sp(option->Item2()).Sp(option->Item3());
        },
        asNewLine);
  });
  L.Sp(Token3);
}

void TLz_Db2GeneratedColumnSpec::TextForm(TLzTextForm& L) {
  // Only forms 1 to 3 print; any other form prints nothing. In form 2 the list items are split by
  // their own separators, each followed by a blank.
  switch (Form) {
    case 1:
      L.Cat(Token1).Next(Token2).Opt(Node1);
      break;
    case 2:
      L.Cat(Token3).Opt(Token4);
      if (Token6 != nullptr) L.Sp(Token6).Sp(Token2);
      L.Sp(Token5).Sp(Token7);
      if (List1 != nullptr) {
        L.Sp(Token8).Str(u" ");
        Items(
            L, List1,
            [&L](TLzVisitedAbs* Item) {
              if (TLz_DummyNode* item = AsDummy(Item))
                L.Cat(item->Item1).Opt(item->Item2()).Opt(item->Item3());
              else
                L.Cat(Item);
            },
            asBlank);
        L.Sp(Token9);
      }
      break;
    case 3:
      L.Cat(Token3).Sp(Token4).Sp(Token5).Sp(Token8).Opt(Token10).Sp(Node2).Sp(Token9);
      break;
    default:
      break;
  }
}

void TLz_Db2MaterializedQueryTableOptions::TextForm(TLzTextForm& L) {
  if (Form == 1) {
    L.Cat(Token1).Sp(Token2).Sp(Token3);
  } else if (Form == 2) {
    L.Cat(Token3).Sp(Token4).Sp(Token5).Sp(Token6).Sp(Token7);
    // Each of Node1 and Node2 prints its three items only when it is a general node.
    for (TLz_Node* node : {Node1, Node2})
      if (TLz_DummyNode* words = AsDummy(node)) L.Sp(words->Item1).Sp(words->Item2()).Sp(words->Item3());
  }
}

void TLz_Db2CheckConstraintAttributes::TextForm(TLzTextForm& L) {
  auto enforced = [&] {
    if (Token3 != nullptr) L.Cat(Token3).Sp(Token4).Sp(Token5);
  };
  // Form 1 prints Token1, Token2 and then the enforced group; form 2 puts the enforced group
  // first. Explicit blanks follow each present part.
  if (Form == 1) {
    if (Token1 != nullptr) L.Cat(Token1).Str(u" ");
    if (Token2 != nullptr) L.Cat(Token2).Str(u" ");
    enforced();
  } else if (Form == 2) {
    if (Token3 != nullptr) {
      enforced();
      L.Str(u" ");
    }
    if (Token1 != nullptr) L.Cat(Token1).Str(u" ");
    L.Cat(Token2);
  }
}

void TLz_Db2ColumnAlteration::TextForm(TLzTextForm& L) {
  // Token1 is always printed, and Form picks the rest. Token10 follows Token8 and Token9 alike, so
  // it is printed twice when both are present.
  L.Cat(Token1);
  switch (Form) {
    case 1:
      L.Sp(Token2).Sp(Token3).Sp(Token4).Opt(Token5);
      if (Token8 != nullptr) L.Sp(Token8).Sp(Token10);
      if (Token9 != nullptr) L.Sp(Token9).Sp(Token10);
      L.Opt(Token11).Sp(Token6).Sp(Token16).Sp(Token7);
      break;
    case 2:
      L.Sp(Token2).Sp(Node1);
      break;
    case 3:
      L.Sp(Token2).Sp(Token12).Sp(Token13).Sp(Token6).Indented(Node2, true).Sp(Token7);
      break;
    case 4:
      L.Sp(Token2).Sp(Token14).Sp(Token15).Sp(Token16);
      break;
    case 5:
      L.Sp(Token17);
      if (Token18 != nullptr) L.Sp(Token18).Sp(Token20);
      L.Opt(Token19);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// SQL Server clause nodes
// ---------------------------------------------------------------------------

void TLz_MssqlOptionClause::TextForm(TLzTextForm& L) {
  L.Cat(OptionKeyword).Sp(OpenParen);
  // A general-node hint prints its first item and then its optional second.
  Items(L, Hints, [&L](TLzVisitedAbs* Item) {
    if (TLz_DummyNode* hint = AsDummy(Item))
      L.Cat(hint->Item1).Opt(hint->Item2());
    else
      L.Cat(Item);
  });
  L.Cat(CloseParen);
}

void TLz_MsSQLContainFreeTableRef::TextForm(TLzTextForm& L) {
  L.Cat(FunctionKeyword).Sp(OpenParen).Sp(SearchTable).Sp(Comma1).Sp(ColumnSpec);
  L.Sp(Comma2).Sp(SearchCondition);
  // The language part prints only when it is a general node, and TOP n only with its token, each
  // after its own comma.
  if (TLz_DummyNode* language = AsDummy(LanguagePart))
    L.Sp(Comma3).Sp(language->Item1).Sp(language->Item2());
  if (TopNToken != nullptr) L.Sp(Comma4).Sp(TopNToken);
  L.Sp(CloseParen);
}

// The search table is analyzed as a table operand. The column spec is either one column name or a
// list whose column-name items are gathered, and any other kind gives no columns. Each gathered
// name token is marked as a field and linked to the search table's name token, which is nil when
// the search table is not an attribute.
void TLz_MsSQLContainFreeTableRef::LinkColumns(TLzStatementLink* Statement, TLz_Node* Table) {
  auto* table = dynamic_cast<TLz_Attr*>(SearchTable);
  if (table != nullptr) table->Analyze(Statement, Table, ckTableOperand);
  if (ColumnSpec == nullptr) return;
  TLzNameServices& services = NameServicesOf(Statement);
  std::vector<TLz_Node*> columns;
  const int kind = services.ExpressionKind(ColumnSpec);
  if (kind == TLzNameServices::ekColumnName) {
    columns.push_back(ColumnSpec);
  } else if (kind == TLzNameServices::ekList) {
    if (TLz_List* items = services.ExpressionItems(ColumnSpec))
      for (TLzVisitedAbs* item : items->Items) {
        TLz_Node* node = AsNode(item);
        if (node != nullptr && services.ExpressionKind(node) == TLzNameServices::ekColumnName)
          columns.push_back(node);
      }
  }
  TSourceToken* tableToken = table != nullptr ? table->GetNameToken() : nullptr;
  for (TLz_Node* column : columns) {
    auto* name = dynamic_cast<TLz_Attr*>(services.ExpressionName(column));
    TSourceToken* token = name != nullptr ? name->GetNameToken() : nullptr;
    if (token == nullptr) continue;
    token->DBObjType = dotField;
    name->InitNameForm();
    token->ClauseKind = ckContainsColumn;
    services.LinkColumnToTable(name, token, tableToken, false);
  }
}

void TLz_MssqlPivotClause::TextForm(TLzTextForm& L) {
  // The pretty form adds a blank before FOR after the line break. The plain form uses Opt for the
  // aggregate and the value column.
  if (L.Pretty())
    L.Cat(OpenParen).Cat(Aggregate).Cat(ValueColumn).NewLine().Str(u" ").Cat(ForKeyword);
  else
    L.Cat(OpenParen).Opt(Aggregate).Opt(ValueColumn).NewLine().Cat(ForKeyword);
  L.Sp(PivotColumn).Sp(InKeyword).Sp(InOpen).Str(u" ");
  PrettyList(L, InList);
  L.Sp(InClose).Sp(CloseParen);
}

void TLz_MssqlPivotClause::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  // The aggregate and value column are written only when present, the pivot column always, and the
  // IN list inside a sourcetokenlist element.
  Out += u"<pivotclause>";
  for (TLz_Node* part : {Aggregate, ValueColumn})
    if (part != nullptr) {
      Out += u" ";
      part->WriteXml(Out);
    }
  Out += u" ";
  WriteItemXml(PivotColumn, Out);
  Out += u" <sourcetokenlist>";
  WriteListXml(InList, Out);
  Out += u"</sourcetokenlist></pivotclause>";
}

void TLz_MssqlPivotTable::TextForm(TLzTextForm& L) {
  L.Cat(PivotKeyword).Line(PivotClause).Opt(PivotAlias);
}

void TLz_MssqlPivotTable::LinkColumns(TLzStatementLink* Statement, TLz_Node* Table) {
  auto* clause = dynamic_cast<TLz_MssqlPivotClause*>(PivotClause);
  auto* aggregate = clause != nullptr ? dynamic_cast<TLz_FuncCall*>(clause->Aggregate) : nullptr;
  // Nothing is linked unless the clause's aggregate is a function call.
  if (aggregate == nullptr) return;
  aggregate->Analyze(Statement, nullptr, ckPivotAggregate);
  TLzNameServices& services = NameServicesOf(Statement);
  auto link = [&](TLz_Node* Name) {
    auto* attr = dynamic_cast<TLz_Attr*>(Name);
    TSourceToken* token = attr != nullptr ? attr->GetNameToken() : nullptr;
    if (token == nullptr) return;
    token->DBObjType = dotField;
    services.LinkPivotColumn(Table, attr, token);
  };
  TLz_Node* first = nullptr;
  if (aggregate->args != nullptr && !aggregate->args->Items.empty())
    first = AsNode(aggregate->args->Items.front());
  // The name of the aggregate's first argument, then the pivot column, are linked to Table as
  // pivot columns; a name without a name token is skipped.
  if (first != nullptr) link(services.ExpressionName(first));
  link(clause->PivotColumn);
}

void TLz_MssqlPivotTable::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  WideString kind = PivotKeyword != nullptr ? PivotKeyword->GetAsText() : WideString();
  Out += u"<pivottable pivottype=\"";
  // The pivot keyword becomes the pivottype attribute, escaped, and is empty when there is no
  // keyword.
  AppendXmlEscaped(Out, kind, true, true);
  Out += u"\">";
  Out += CRLF;
  WriteItemXml(PivotClause, Out);
  WriteItemXml(PivotAlias, Out);
  Out += u"</pivottable>";
}

void TLz_MssqlOnFileGroupClause::TextForm(TLzTextForm& L) {
  // An override replaces the plain text as a whole; the pretty form and the walk still print the
  // tokens.
  if (L.Plain() && !Layout().TextOverride.empty()) {
    L.Str(Layout().TextOverride);
    return;
  }
  // Kinds 1 to 4 pick the storage form; any other kind prints nothing.
  switch (StorageKind) {
    case 1:
      L.Cat(OnKeyword).Sp(FileGroupName);
      break;
    case 2:
      L.Cat(OnKeyword).Sp(NameToken);
      break;
    case 3:
      L.Cat(OnKeyword).Sp(SchemeName).Cat(SchemeOpen).Cat(SchemeColumn).Cat(SchemeClose);
      break;
    case 4:
      L.Cat(TextImageKeyword).Sp(TextImageName);
      break;
    default:
      break;
  }
}

void TLz_MssqlExecParam::TextForm(TLzTextForm& L) {
  if (ParamName != nullptr) L.Cat(ParamName).Sp(EqualsToken);
  if (L.Pretty()) {
    // Continuation lines of the value line up under its first character.
    const int column = LastLineLength(L.Text);
    if (ParamName != nullptr) L.Str(u" ");
    L.Text += IndentSubsequentLines(L.TextOf(ParamValue), column);
  } else {
    L.Next(ParamValue);
  }
  L.Opt(OutputKeyword);
}

// ---------------------------------------------------------------------------
// MySQL clause nodes
// ---------------------------------------------------------------------------

bool TLz_MySQLGroupConcat::ForEachChild(TLzChildFn Fn) {
  Fn(DistinctToken);
  EnumNodeListWithSeparators(ConcatArgs, Fn);
  // The ORDER BY parts are offered only when there are order items, and SEPARATOR only with its
  // value.
  if (OrderItems != nullptr) {
    Fn(OrderToken);
    Fn(OrderByToken);
    EnumNodeListWithSeparators(OrderItems, Fn);
    Fn(OrderTail);
  }
  if (SeparatorValue != nullptr) {
    Fn(SeparatorKeyword);
    Fn(SeparatorValue);
  }
  return true;
}

TLz_MySQLCreateTableOption::TLz_MySQLCreateTableOption(TLzComponent* AOwner,
                                                       const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  // Both general nodes are made with this option as their owner.
  OptionName = new TLz_DummyNode(this);
  OptionValue = new TLz_DummyNode(this);
}

void TLz_MySQLCreateTableOption::TextForm(TLzTextForm& L) {
  // The option name's items 1 to 3 come first, then the equals sign and the value's first item.
  // The value's list is printed as pretty text followed by its second item.
  L.Cat(ItemOf(OptionName, 1)).Next(ItemOf(OptionName, 2)).Opt(ItemOf(OptionName, 3));
  L.Opt(EqualsToken).Sp(ItemOf(OptionValue, 1));
  if (OptionValue != nullptr && OptionValue->List1 != nullptr) {
    PrettyList(L, OptionValue->List1);
    L.Cat(OptionValue->Item2());
  }
}

// ---------------------------------------------------------------------------
// Create-index and create-view option nodes
// ---------------------------------------------------------------------------

void TLz_CreateIndexOption::TextForm(TLzTextForm& L) { L.Cat(Part1).Line(Part2).Line(Part3); }

void TLz_CreateIndexOption::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  TLzXmlWriter w(Out);
  w.Put(Part1);
  // The second and third parts are each written on a line of their own only when present.
  for (TLz_Node* part : {Part2, Part3})
    if (part != nullptr) w.Line(part);
}

void TLz_CreateIndexOption_On::TextForm(TLzTextForm& L) {
  L.Cat(OnKeyword);
  // The ON target is the file group if present, else the other name, else the partition scheme and
  // its columns.
  if (FileGroupToken != nullptr) {
    L.Sp(FileGroupToken);
  } else if (OtherNameToken != nullptr) {
    L.Sp(OtherNameToken);
  } else {
    L.Sp(SchemeToken).Cat(SchemeOpen);
    L.Items(SchemeColumns, ExprListAsPrettyText, NodeListAsCommaText).Cat(SchemeClose);
  }
}

void TLz_CreateIndexOption_On::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  TLzXmlWriter w(Out);
  w.Put(OnKeyword).Str(u" ");
  // A file group or other name ends the output; only a scheme writes its columns.
  if (FileGroupToken != nullptr || OtherNameToken != nullptr) {
    w.Put(FileGroupToken != nullptr ? FileGroupToken : OtherNameToken);
    return;
  }
  w.Put(SchemeToken).Put(SchemeOpen);
  WriteListXml(SchemeColumns, Out);
  w.Put(SchemeClose);
}

void TLz_CreateIndexOption_With::TextForm(TLzTextForm& L) {
  L.Cat(WithKeyword).Sp(OpenParen);
  // Each option goes on a new line. The pretty form uses Opt for the option's later words, and the
  // other forms use Cat.
  auto options = [this](TLzTextForm& B) {
    Items(
        B, IndexOptions,
        [&B](TLzVisitedAbs* Item) {
          TLz_DummyNode* option = AsDummy(Item);
          if (option == nullptr)
            B.Cat(Item);
          else if (B.Pretty())
            B.Cat(option->Item1).Opt(option->Item2()).Opt(option->Item3());
          else
            B.Cat(option->Item1).Cat(option->Item2()).Cat(option->Item3());
        },
        asNewLine);
  };
  // In pretty mode the options sit in a block before the closing parenthesis; otherwise they
  // follow inline and the parenthesis is optional.
  if (L.Pretty()) {
    L.Block(false, false, options).Cat(CloseParen);
  } else {
    options(L);
    L.Opt(CloseParen);
  }
}

void TLz_CreateIndexOption_With::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  TLzXmlWriter w(Out);
  w.Put(WithKeyword).Str(u" ").Put(OpenParen);
  bool first = true;
  if (IndexOptions != nullptr)
    for (TLzVisitedAbs* item : IndexOptions->Items) {
      if (item == nullptr) continue;
      if (!first) w.Put(ItemSeparator(item));
      first = false;
      if (TLz_DummyNode* option = AsDummy(item))
        w.Put(option->Item1).Put(option->Item2()).Put(option->Item3());
      else
        w.Put(item);
    }
  // A closing parenthesis is written after a blank, only when present.
  if (CloseParen != nullptr) w.Str(u" ").Put(CloseParen);
}

void TLz_CreateIndexOption_Include::TextForm(TLzTextForm& L) {
  L.Cat(IncludeKeyword).Sp(OpenParen);
  L.Items(IncludeColumns, ExprListAsPrettyText, ExprListAsText).Cat(CloseParen);
}

void TLz_CreateIndexOption_Include::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  WriteItemXml(IncludeKeyword, Out);
  Out += u" ";
  WriteItemXml(OpenParen, Out);
  WriteListXml(IncludeColumns, Out);
  WriteItemXml(CloseParen, Out);
}

void TLz_CreateViewAttribute::TextForm(TLzTextForm& L) {
  L.Cat(WithKeyword).Str(u" ");
  // The plain form prints the attribute tokens as comma text; the other modes lay the list out.
  if (L.Plain()) {
    WideString names;
    TokenListAsCommaText(ViewAttributes, names);
    L.Str(names);
  } else {
    L.List(ViewAttributes);
  }
}

void TLz_CreateViewAttribute::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  WriteItemXml(WithKeyword, Out);
  Out += u" ";
  WriteListXml(ViewAttributes, Out);
}

// ---------------------------------------------------------------------------
// DML and DDL roots
// ---------------------------------------------------------------------------

TLz_MergeStmt::TLz_MergeStmt(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  // Both WHEN holders are made with the statement as their owner.
  WhenMatched = new TLz_DummyNode(this);
  WhenNotMatched = new TLz_DummyNode(this);
}

void TLz_CreateViewSqlStatement::SetViewOption(TLz_Node* Option) {
  // All three slots are cleared first, so at most one option is kept; a tag other than the three
  // leaves them all nil.
  ViewOption23 = ViewOption24 = ViewOption25 = nullptr;
  if (Option == nullptr) return;
  switch (Option->Nodetype) {
    case ntViewOption25:
      ViewOption25 = Option;
      break;
    case ntViewOption24:
      ViewOption24 = Option;
      break;
    case ntOracleViewAliasClause:
      ViewOption23 = Option;
      break;
    default:
      break;
  }
}
