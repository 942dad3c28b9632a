// The clause model: tables, fields, joins, TOP, FOR UPDATE, WITH, ORDER BY and
// GROUP BY objects, their texts, XML and walks.
#include <gtest/gtest.h>

#include <string>

#include "core/lifewatch.h"
#include "core/lzfmtopt.h"
#include "nodes/nameparts.h"
#include "statements/exprtestutil.h"
#include "statements/nodelistops.h"

using namespace exprtest;

namespace {

// Makes the pieces of the clause model directly, without a parse: names, alias clauses, tables and
// join items on one vendor-0 statement, with expression nodes from Tree.
class TClauseScene {
 public:
  TClauseScene() : Statement(0) {}
  TLz_Attr* Name(const WideString& Text) {
    auto* a = Tree.Make<TLz_Attr>();
    a->relname = Tree.Tok(Text);
    a->InitNameForm();
    return a;
  }
  TLz_AliasClause* Alias(const WideString& Text, bool WithAs) {
    auto* c = Tree.Make<TLz_AliasClause>();
    c->AliasName = Tree.Tok(Text);
    c->WithAs = WithAs;
    return c;
  }
  // The alias clause is made without AS, and only when Alias is non-empty.
  TLzTable* Table(const WideString& Name, const WideString& Alias = u"") {
    auto* t = new TLzTable(&Statement);
    t->TableNameAttr = this->Name(Name);
    if (!Alias.empty()) t->AliasClause = this->Alias(Alias, false);
    return t;
  }
  // A join item on Table with an ON condition left.name = right.name.
  TLzJoinItem* Item(TLzTable* Table, uint8_t JoinType, const WideString& Left,
                    const WideString& Right) {
    // A plain table item (JoinItemTableType 1) with an ON qualifier (JoinQualType 2) comparing the
    // names Left and Right. RefreshOrderOfJoinItem reads these names to find which earlier table
    // an item refers to.
    auto* item = new TLzJoinItem(&Statement);
    item->JoinItemTable = Table;
    item->JoinItemTableType = 1;
    item->JoinType = JoinType;
    item->JoinQualType = 2;
    item->JoinQual = Tree.Bin(Expr_Comparison, Tree.Expr(Expr_Attr, Name(Left)), u"=",
                              Tree.Expr(Expr_Attr, Name(Right)));
    return item;
  }

  TTree Tree;
  TSubqueryHost Statement;
};

// ---- Tables ----

TEST(Tables, AliasOverrideOfABlankHidesTheAlias) {
  // An alias override of one blank hides the alias from GetTableAlias, the display name and the
  // text. The XML still carries the alias clause.
  TClauseScene s;
  TLzTable* t = s.Table(u"emp");
  t->AliasClause = s.Alias(u"e", true);
  EXPECT_EQ(U8(t->GetTableAlias()), "e");
  EXPECT_TRUE(t->GetIsHasAs());
  t->EditRare().TableAliasOverride = u" ";
  EXPECT_EQ(U8(t->GetTableAlias()), "");
  EXPECT_EQ(U8(t->GetDisplayName()), "emp");
  EXPECT_EQ(U8(t->GetAsText()), "emp");
  EXPECT_NE(t->GetAsXml().find(u"<aliasclause"), WideString::npos);
}

// Table text parts by vendor, from the expected strings. Vendor 0 prints alias, sample, then
// hints, as with(...) or bare parentheses. Vendor 1 puts the sample before the alias. Vendor 5
// puts hints before the sample. Vendor 2 prints no sample.
TEST(Tables, PlainTextPartsByVendor) {
  struct TCase {
    const char* Name;
    uint8_t Vendor;
    bool WithKeyword;
    const char* Expected;
  };
  const TCase cases[] = {
      {"SqlServerWith", 0, true, "t x sample with(NOLOCK)"},
      {"SqlServerParen", 0, false, "t x sample (NOLOCK)"},
      {"Oracle", 1, true, "t sample x with(NOLOCK)"},
      {"Db2", 5, false, "t x (NOLOCK) sample"},
      {"Mysql", 2, false, "t x (NOLOCK)"},
  };
  for (const TCase& c : cases) {
    TClauseScene s;
    TLzTable* t = s.Table(u"t", u"x");
    t->DbVendor = c.Vendor;
    t->EditRare().SampleClause = s.Tree.Attr(u"sample");
    t->EditRare().HintList = s.Tree.List({s.Tree.Tok(u"NOLOCK")});
    t->HintsWithKeyword = c.WithKeyword;
    EXPECT_EQ(U8(t->GetAsText()), c.Expected) << c.Name;
  }
}

// ONLY wraps the table name in parentheses. The name and prefix overrides replace the printed name
// and the full name. Clear resets the table type to 0 and empties the text, the XML content and
// the name token.
TEST(Tables, OnlyOverridesAndClear) {
  TClauseScene s;
  TLzTable* t = s.Table(u"t");
  t->EditRare().OnlyKeywordToken = s.Tree.Tok(u"ONLY");
  EXPECT_EQ(U8(t->GetAsText()), "ONLY(t)");
  t->EditRare().OnlyKeywordToken = nullptr;
  t->EditRare().TableNameOverride = u"n";
  t->EditRare().TablePrefixOverride = u"p";
  EXPECT_EQ(U8(t->GetAsText()), "p.n");
  EXPECT_EQ(U8(t->GetTableFullname()), "p.n");
  t->Clear();
  EXPECT_EQ(t->TableType, 0);
  EXPECT_EQ(U8(t->GetAsText()), "");
  EXPECT_EQ(U8(t->GetAsXml()), "<lztable></lztable>");
  EXPECT_EQ(t->GetTableNameToken(), nullptr);
}

// Lookups ignore case but search names and aliases apart: "EMP" finds the first table by name but
// matches no alias. Remove of an index past the end throws ETessaroError.
TEST(TableLists, FindByNameOrAliasAndFree) {
  TClauseScene s;
  std::unique_ptr<TLzTableList> list(TLzTableList::Create(false));
  list->Add(s.Table(u"emp", u"e"));
  list->Add(s.Table(u"dept", u"emp2"));
  EXPECT_EQ(list->GetTableIndexByName(u"EMP"), 0);
  EXPECT_EQ(list->GetTableIndexByAlias(u"EMP"), -1);
  EXPECT_EQ(list->GetTableIndexByAlias(u"Emp2"), 1);
  EXPECT_THROW(list->Remove(5), ETessaroError);

  std::unique_ptr<TLzTableList> owning(TLzTableList::Create(true));
  owning->Add(new TLzTable());
  owning->ClearAndFree();
  EXPECT_EQ(owning->Count(), 0);
  EXPECT_TRUE(owning->List.OwnsItems);
  std::unique_ptr<TLzTableList> holding(TLzTableList::Create(false));
  auto table = std::make_unique<TLzTable>();
  holding->Add(table.get());
  // ClearAndFree frees the items even on a list that does not own them, and its OwnsItems stays
  // false after.
  holding->ClearAndFree();  // frees the table, then owns nothing again
  // The table is already freed, so the unique_ptr gives up its pointer to avoid a second delete.
  table.release();
  EXPECT_FALSE(holding->List.OwnsItems);
}

// ---- What a node is to name linking ----

// Name linking in nodes/ asks a name's parent node what it is: the model's
// tables, fields and expressions say so, every other node says no.
TEST(NodeRoles, ModelClassesAnswerWhatTheyAre) {
  // Each row gives the answers a node must give to the three role questions. Only the model's
  // table, field and expression classes say yes, each to its own question.
  TClauseScene s;
  const struct {
    const char* Name;
    TLz_Node* Node;
    bool Table, Field, Expression;
  } rows[] = {
      {"table", s.Table(u"emp"), true, false, false},
      {"field", new TLzField(&s.Statement), false, true, false},
      {"expression", s.Tree.Name(u"a"), false, false, true},
      {"CASE expression", s.Tree.Make<TLzCaseExpression>(), false, false, true},
      {"qualified name", s.Name(u"a"), false, false, false},
      {"list", s.Tree.Make<TLz_List>(), false, false, false},
      {"statement", &s.Statement, false, false, false},
  };
  // The three questions are asked of every row, so a class that answers yes to a wrong question
  // fails too.
  for (const auto& row : rows) {
    EXPECT_EQ(row.Node->IsTableObject(), row.Table) << row.Name;
    EXPECT_EQ(row.Node->IsFieldObject(), row.Field) << row.Name;
    EXPECT_EQ(row.Node->IsExpression(), row.Expression) << row.Name;
  }
}

// ---- Fields ----

TEST(Fields, NamesPrefixesAndAliases) {
  // Alias lookup in a field list ignores case, and a one-blank alias override hides the alias, so
  // the lookup then fails. The name and prefix overrides print as "p.n". A name override of two
  // spaces is not taken as empty: the text starts with three blanks, so neither "p." nor the name
  // shows.
  TClauseScene s;
  auto* f = new TLzField(&s.Statement);
  f->FieldType = 1;
  f->FieldAttr = s.Name(u"c");
  f->AliasClause = s.Alias(u"x", false);
  std::unique_ptr<TLzFieldList> list(TLzFieldList::Create(false));
  list->Add(f);
  EXPECT_EQ(U8(f->GetFieldName()), "c");
  EXPECT_EQ(list->GetFieldIndexByAlias(u"X"), 0);
  f->EditRare().FieldAliasOverride = u" ";
  EXPECT_EQ(U8(f->GetFieldAlias()), "");
  EXPECT_EQ(list->GetFieldIndexByAlias(u"x"), -1);
  f->EditRare().FieldNameOverride = u"n";
  f->EditRare().FieldPrefixOverride = u"p";
  EXPECT_EQ(U8(f->GetAsText()).substr(0, 3), "p.n");
  f->EditRare().FieldNameOverride = u"  ";
  EXPECT_EQ(U8(f->GetAsText()).substr(0, 3), "   ");
}

// An empty list prints nothing and its XML is only the frame. Between items the list prints each
// field's SeparatorToken, and its TrailingToken after the last one. A type-4 field with nothing
// set gives an empty fieldname element.
TEST(Fields, ListTextAndXml) {
  TClauseScene s;
  std::unique_ptr<TLzFieldList> list(TLzFieldList::Create(false));
  EXPECT_EQ(U8(list->GetAsText()), "");
  EXPECT_EQ(U8(list->GetAsXml()), "<fieldlist>\r\n</fieldlist>");
  for (const char16_t* name : {u"a", u"b"}) {
    auto* f = new TLzField(&s.Statement);
    f->FieldType = 2;
    f->FieldExpr = s.Tree.Name(name);
    if (list->Count() > 0) f->SeparatorToken = s.Tree.Tok(u",", ttComma, 44);
    list->Add(f);
  }
  list->TrailingToken = s.Tree.Tok(u",", ttComma, 44);
  EXPECT_EQ(U8(list->GetAsText()), "a,b,");
  EXPECT_EQ(U8(list->GetFields(0)->GetAsXml()), "<field><fieldname>\r\n<attr>a</attr>\r\n</fieldname>\r\n</field>");
  auto* def = new TLzField(&s.Statement);
  def->FieldType = 4;
  EXPECT_EQ(U8(def->GetAsXml()), "<field><fieldname>\r\n</fieldname>\r\n</field>");
}

// ---- Joins ----

TEST(Joins, NestedLevelWithoutOwnTokensPrintsOwnParentheses) {
  // A nested level of 2 with no parenthesis tokens of its own prints two pairs of parentheses. A
  // join item made without a source node prints its keywords and "on" in lower case.
  TClauseScene s;
  auto* j = new TLzJoin(&s.Statement);
  j->JoinTable = s.Table(u"a");
  j->NestedLevel = 2;
  j->JoinItems->Add(s.Item(s.Table(u"b"), 3, u"a", u"b"));
  EXPECT_EQ(U8(j->GetAsText()), "((a join b on a = b))");
}

// Each item's ParentId names the earlier table its ON condition mentions: 0 for the leading table,
// k for the k-th item, -1 for none. dept d refers to e, so 0. loc l refers to x, which is no
// table, so -1. reg refers to l, the second item, so 2. The call itself returns 0.
TEST(Joins, RefreshOrderOfJoinItems) {
  TClauseScene s;
  auto* j = new TLzJoin(&s.Statement);
  j->JoinTable = s.Table(u"emp", u"e");
  TLzJoinItem* first = s.Item(s.Table(u"dept", u"d"), 6, u"d", u"e");
  TLzJoinItem* second = s.Item(s.Table(u"loc", u"l"), 3, u"l", u"x");
  TLzJoinItem* third = s.Item(s.Table(u"reg"), 3, u"reg", u"l");
  for (TLzJoinItem* i : {first, second, third}) j->JoinItems->Add(i);
  EXPECT_EQ(j->RefreshOrderOfJoinItem(), 0);
  EXPECT_EQ(first->ParentId, 0);
  EXPECT_EQ(second->ParentId, -1);
  EXPECT_EQ(third->ParentId, 2);

  // Self-join of two items: the shared name does not count, the alias does.
  TClauseScene t;
  // In the self-join, every emp table carries its own alias. So "emp = emp" refers to no item,
  // while "a = c" finds a, the first item, so its ParentId is 1.
  auto* self = new TLzJoin(&t.Statement);
  self->JoinTable = t.Table(u"dept", u"d");
  TLzJoinItem* a = t.Item(t.Table(u"emp", u"a"), 3, u"a", u"d");
  TLzJoinItem* byName = t.Item(t.Table(u"emp", u"b"), 3, u"emp", u"emp");
  TLzJoinItem* byAlias = t.Item(t.Table(u"emp", u"c"), 3, u"a", u"c");
  for (TLzJoinItem* i : {a, byName, byAlias}) self->JoinItems->Add(i);
  self->RefreshOrderOfJoinItem();
  EXPECT_EQ(a->ParentId, 0);
  EXPECT_EQ(byName->ParentId, -1);
  EXPECT_EQ(byAlias->ParentId, 1);
}

// The width is the length of the join words with their spaces: "inner LOOP join" is 6 + 5 + 4 =
// 15, and "left outer HASH join" is 11 + 5 + 4 = 20. Type 10 prints no words but still counts 4.
TEST(Joins, WordsAndKeywordWidth) {
  struct TCase {
    uint8_t Type;
    bool Inner;
    const char16_t* Hint;
    const char* Words;
    int Width;
  };
  const TCase cases[] = {{3, true, u"LOOP", "inner LOOP join", 6 + 5 + 4}, {3, false, nullptr, "join", 4},
                         {6, false, u"HASH", "left outer HASH join", 11 + 5 + 4},
                         {1, false, nullptr, "cross join", 10}, {12, false, nullptr, "outer apply", 11},
                         {10, false, nullptr, "", 4}};
  for (const TCase& c : cases) {
    TClauseScene s;
    auto* item = new TLzJoinItem(&s.Statement);
    item->JoinType = c.Type;
    item->HasInner = c.Inner;
    if (c.Hint != nullptr) item->JoinHintToken = s.Tree.Tok(c.Hint);
    EXPECT_EQ(U8(item->JoinWords()), c.Words);
    EXPECT_EQ(item->GetJoinKeywordWidth(), c.Width) << c.Words;
  }
}

// Without a source node on its condition, the ON keyword prints as lower-case "on" and
// joinqualtype stays empty in the XML. The visitor's Depth returns to 0 after the walk. An item
// with nothing set prints nothing.
TEST(Joins, ConditionWithoutSourceNodeAnswersEmpty) {
  TClauseScene s;
  TLzJoinItem* item = s.Item(s.Table(u"b"), 9, u"a", u"b");
  EXPECT_EQ(U8(item->GetAsText()), "left join b on a = b");
  EXPECT_NE(item->GetAsXml().find(u"<joinqualtype></joinqualtype>"), WideString::npos);
  node_fixtures::TRecordingVisitor v;
  item->Accept(&v);
  EXPECT_EQ(v.Depth, 0);
  // With the grammar's qualification node the keyword comes from its tokens.
  auto* qual = s.Tree.Make<TLz_DummyNode>();
  qual->GetTokenList()->Add(s.Tree.Tok(u"ON"));
  // With the grammar's node the keyword is taken from that node's tokens, so it prints exactly as
  // written, "ON".
  item->JoinQual->SetSourceNode(qual);
  EXPECT_EQ(U8(item->GetAsText()), "left join b ON a = b");
  EXPECT_NE(item->GetAsXml().find(u"<joinqualtype>ON</joinqualtype>"), WideString::npos);
  auto* missing = new TLzJoinItem(&s.Statement);
  EXPECT_EQ(U8(missing->GetAsText()), "");
}

// ---- TOP and FOR UPDATE ----

TEST(TopClause, ValueWithPercentAndTies) {
  // With kind 1, AssignTopValue takes Node1 as TopExpr. The PERCENT, WITH and TIES tokens make
  // GetPercent and GetWithties true and print after the value.
  TClauseScene s;
  auto* top = new TLzTopClause(&s.Statement);
  top->TopToken = s.Tree.Tok(u"TOP");
  auto* holder = s.Tree.Make<TLz_DummyNode>();
  holder->Int1 = 1;
  holder->Node1 = s.Tree.Name(u"10");
  top->AssignTopValue(holder);
  top->PercentToken = s.Tree.Tok(u"PERCENT");
  top->WithToken = s.Tree.Tok(u"WITH");
  top->TiesToken = s.Tree.Tok(u"TIES");
  EXPECT_EQ(U8(top->GetAsText()), "TOP 10 PERCENT WITH TIES");
  EXPECT_TRUE(top->GetPercent());
  EXPECT_TRUE(top->GetWithties());
  // Kind 7 is not one AssignTopValue handles, so the earlier TopExpr stays even though Node1 is
  // now null.
  holder->Int1 = 7;  // an unknown kind changes nothing
  holder->Node1 = nullptr;
  top->AssignTopValue(holder);
  EXPECT_NE(top->TopExpr, nullptr);
}

// A kind-3 TOP value in parentheses is not built as a subquery by AssignTopValue. Analyze builds
// it through MakeSubquery, with the statement as its parent, and the pretty text prints it between
// the kept parenthesis tokens.
TEST(TopClause, SubqueryIsBuiltByAnalysis) {
  TClauseScene s;
  s.Statement.MakeSubquery = [](uint8_t Vendor, TLz_Node* Root) -> TCustomSqlStatement* {
    auto* sub = new TSubqueryProbe(Vendor);
    sub->Root = Root;
    return sub;
  };
  auto* top = new TLzTopClause(&s.Statement);
  top->TopToken = s.Tree.Tok(u"TOP");
  auto* holder = s.Tree.Make<TLz_DummyNode>();
  holder->Int1 = 3;
  holder->Node1 = s.Tree.Attr(u"q");
  holder->Item1 = s.Tree.Tok(u"(");
  holder->SetItem2(s.Tree.Tok(u")"));
  top->AssignTopValue(holder);
  top->Analyze(&s.Statement);
  ASSERT_NE(top->TopSubquery, nullptr);
  EXPECT_EQ(static_cast<TSubqueryProbe*>(top->TopSubquery.get())->SeenParent, &s.Statement);
  EXPECT_EQ(U8(top->GetAsPrettyText()), "TOP ( select 1 )");
}

// A FOR UPDATE clause with no source node prints nothing, and a walk logs only its own two frame
// entries. With a source node the keywords come from its tokens. The wait node's NOWAIT prints
// only once WaitType is set to 1.
TEST(ForUpdate, KeywordsWaitTokensAndMissingSource) {
  TClauseScene s;
  auto* clause = new TLzForUpdate(&s.Statement);
  EXPECT_EQ(U8(clause->GetAsText()), "");
  EXPECT_EQ(U8(clause->GetAsPrettyText()), "");
  node_fixtures::TRecordingVisitor v;
  clause->Accept(&v);
  EXPECT_EQ(v.Log.size(), 2u);  // only its own frame

  auto* source = s.Tree.Make<TLz_DummyNode>();
  source->GetTokenList()->Add(s.Tree.Tok(u"FOR"));
  source->GetTokenList()->Add(s.Tree.Tok(u"UPDATE"));
  auto* wait = s.Tree.Make<TLz_DummyNode>();
  wait->GetTokenList()->Add(s.Tree.Tok(u"NOWAIT"));
  clause->SetSourceNode(source);
  clause->WaitNode = wait;
  clause->ForUpdateType = 2;
  EXPECT_EQ(U8(clause->GetAsPrettyText()), "FOR UPDATE");
  clause->WaitType = 1;
  EXPECT_EQ(U8(clause->GetAsPrettyText()), "FOR UPDATE NOWAIT");
}

// ---- WITH, ORDER BY, GROUP BY ----

TEST(WithList, PlainTextOfTwoItems) {
  // The second WITH item lines up under the first: 5 spaces for "with ", and 6 when a leading
  // semicolon token is printed before it.
  TClauseScene s;
  auto* cte = new TLzCTE(&s.Statement);
  cte->Items->Add(s.Tree.Attr(u"a"));
  cte->Items->Add(s.Tree.Attr(u"b"));
  EXPECT_EQ(U8(cte->GetAsText()), "with a,\r\n     b");
  cte->SemicolonToken = s.Tree.Tok(u";");
  EXPECT_EQ(U8(cte->GetAsText()), ";with a,\r\n      b");
  EXPECT_EQ(U8(cte->GetAsXml()),
            "<withcteclause>\r\n<cteitem><attr>a</attr></cteitem>\r\n<cteitem><attr>b</attr></cteitem>"
            "</withcteclause>");
}

// Without a source node, SortType 2 prints as lower-case "desc" and the XML attributes stay empty.
// With a source node, the written DESC and NULLS LAST tokens print and fill the attributes.
// ItemForm 2 switches to the ORDER OF form: the plain text lowercases its keywords, and the pretty
// text keeps the tokens.
TEST(OrderBy, TextAndXmlWithAndWithoutSource) {
  TClauseScene s;
  auto* item = new TLzOrderBy(&s.Statement);
  item->SortItemType = 1;
  item->SortExpr = s.Tree.Name(u"a");
  item->SortType = 2;
  EXPECT_EQ(U8(item->GetAsText()), "a desc");
  EXPECT_EQ(U8(item->GetAsXml()), "<orderbyitem sortorder=\"\" sortnull=\"\">\r\n<attr>a</attr></orderbyitem>");
  item->SetSourceNode(s.Tree.Make<TLz_DummyNode>());
  item->SourceSortToken = s.Tree.Tok(u"DESC");
  item->SourceNullsOrder = 2;
  item->SourceNullsNode = s.Tree.Make<TLz_DummyNode>();
  item->SourceNullsNode->GetTokenList()->Add(s.Tree.Tok(u"NULLS"));
  item->SourceNullsNode->GetTokenList()->Add(s.Tree.Tok(u"LAST"));
  EXPECT_EQ(U8(item->GetAsText()), "a DESC NULLS LAST");
  EXPECT_EQ(item->GetAsXml().rfind(u"<orderbyitem sortorder=\"desc\" sortnull=\"LAST\">", 0), 0u);
  EXPECT_EQ(U8(item->GetAsPrettyText()), "a DESC NULLS LAST");
  item->ItemForm = 2;
  item->Form2Node = s.Tree.Attr(u"T");
  item->Form2Token1 = s.Tree.Tok(u"ORDER");
  item->Form2Token2 = s.Tree.Tok(u"OF");
  EXPECT_EQ(U8(item->GetAsText()), "order of T");
  EXPECT_EQ(U8(item->GetAsPrettyText()), "ORDER OF T");
}

TEST(GroupBy, StackedItemsAndAllWithRollup) {
  TClauseScene s;
  auto* g = new TLzGroupBy(&s.Statement);
  g->Items = s.Tree.List({});
  for (const char16_t* name : {u"a", u"b", u"c"}) {
    auto* item = s.Tree.Make<TLzGroupByItem>();
    item->ItemNode = s.Tree.Name(name);
    if (g->Items->GetCount() > 0) item->SeparatorToken = s.Tree.Tok(u",", ttComma, 44);
    g->Items->Add(item);
  }
  // The group-by style is a global option shared by every test, so it is saved first and put back
  // at the end.
  auto saved = GlobalFmtOpt->Select_Groupby_Style;
  GlobalFmtOpt->Select_Groupby_Style = static_cast<decltype(saved)>(0);
  // Style 0 puts each item on a line of its own. Style 1, below, keeps the items on one line
  // between ALL and WITH ROLLUP.
  EXPECT_EQ(U8(g->GetItemsText()), "a,\r\nb,\r\nc");
  GlobalFmtOpt->Select_Groupby_Style = static_cast<decltype(saved)>(1);
  g->AllToken = s.Tree.Tok(u"ALL");
  g->WithToken = s.Tree.Tok(u"WITH");
  g->CubeRollupToken = s.Tree.Tok(u"ROLLUP");
  EXPECT_EQ(U8(g->GetAsText()), "group by ALL a,b,c WITH ROLLUP");
  GlobalFmtOpt->Select_Groupby_Style = saved;
}

// ---- Node lists ----

TEST(NodeLists, TextsAndXml) {
  // Between items ListToText prints "," unless an item's layout carries its own separator token,
  // as b's ";" does. The pretty form with true breaks the line after each comma. An empty list
  // gives empty XML.
  TTree t;
  TLz_List* tokens = t.List({t.Tok(u"a"), t.Tok(u"b")});
  EXPECT_EQ(U8(ListToText(tokens, false)), "a,b");
  AsSourceToken(tokens->Items[1])->EditLayout().SeparatorToken = t.Tok(u";");
  EXPECT_EQ(U8(ListToText(tokens, false)), "a;b");
  TLz_List* three = t.List({t.Tok(u"x"), t.Tok(u"y"), t.Tok(u"z")});
  EXPECT_EQ(U8(ListToPrettyText(three, true)), "x,\r\ny,\r\nz");
  EXPECT_EQ(U8(ListToXml(t.List({}))), "");
  TLz_List* nodes = t.List({t.Attr(u"p"), t.Attr(u"q")});
  EXPECT_EQ(U8(NodeListToText(nodes)), "p,q");
  EXPECT_EQ(U8(ListToXml(nodes)), "<attr>p</attr><attr>q</attr>");
  node_fixtures::TRecordingVisitor v;
  IterateListWithSeparators(tokens, &v);
  // Each visited token logs three entries, so the separator is walked as a token between a and b.
  EXPECT_EQ(v.Log.size(), 3u * 3u);  // a, the separator ;, b
}

}  // namespace

namespace {

// In the pretty text, stacked column definitions pad every name to the longest, "abcde", plus one
// space: "ab" gets 4 spaces and "abc" 3. The plain text uses single spaces.
TEST(FieldLists, StackedColumnDefinitionsLineUpTheirTypes) {
  TClauseScene s;
  std::unique_ptr<TLzFieldList> list(TLzFieldList::Create(false));
  for (const char16_t* name : {u"ab", u"abcde", u"abc"}) {
    auto* f = new TLzField(&s.Statement);
    f->FieldType = 4;
    f->EditRare().ColumnNameToken = s.Tree.Tok(name);
    f->EditRare().FieldDataType = s.Tree.Attr(u"int");
    if (list->Count() > 0) f->SeparatorToken = s.Tree.Tok(u",", ttComma, 44);
    list->Add(f);
  }
  auto saved = GlobalFmtOpt->Misc_List_Style;
  GlobalFmtOpt->Misc_List_Style = static_cast<decltype(saved)>(0);
  EXPECT_EQ(U8(list->GetAsPrettyText()), "ab    int,\r\nabcde int,\r\nabc   int");
  EXPECT_EQ(U8(list->GetAsText()), "ab int,abcde int,abc int");
  GlobalFmtOpt->Misc_List_Style = saved;
}

// With clause kind 70 and value-list style 1, a and the 41-character value share the first line.
// The line breaks after that long value, before b.
TEST(FieldLists, WrappedValuesBreakAfterALongLastLine) {
  TClauseScene s;
  std::unique_ptr<TLzFieldList> list(TLzFieldList::Create(false));
  list->NodeClauseKind = 70;
  const WideString longName(41, u'x');
  for (const WideString& name : {WideString(u"a"), longName, WideString(u"b")}) {
    auto* f = new TLzField(&s.Statement);
    f->FieldType = 2;
    f->FieldExpr = s.Tree.Name(name);
    if (list->Count() > 0) f->SeparatorToken = s.Tree.Tok(u",", ttComma, 44);
    list->Add(f);
  }
  auto saved = GlobalFmtOpt->Insert_Valuelist_Style;
  GlobalFmtOpt->Insert_Valuelist_Style = static_cast<decltype(saved)>(1);
  EXPECT_EQ(U8(list->GetAsPrettyText()), "a," + U8(longName) + ",\r\nb");
  GlobalFmtOpt->Insert_Valuelist_Style = saved;
}

}  // namespace

namespace {

// With the option set, a qualifier without a source node has no token to mark, so ON keeps no line
// break. With the source node, ON gets one line break and IndentLen spaces. The option is restored
// before the checks, so a failing check cannot leave it changed for other tests.
TEST(LayoutHooks, JoinOnKeywordOnANewLine) {
  TClauseScene s;
  TLzJoinItem* item = s.Item(s.Table(u"b"), 3, u"a", u"b");
  auto* qual = s.Tree.Make<TLz_DummyNode>();
  TSourceToken* on = s.Tree.Tok(u"ON");
  qual->GetTokenList()->Add(on);
  const bool saved = GlobalFmtOpt->Select_FromclauseJoinOnInNewline;
  GlobalFmtOpt->Select_FromclauseJoinOnInNewline = true;
  item->ApplyLinebreaks();  // without a source node: nothing to mark
  EXPECT_EQ(on->Layout().LinebreaksBefore, 0);
  item->JoinQual->SetSourceNode(qual);
  item->ApplyLinebreaks();
  GlobalFmtOpt->Select_FromclauseJoinOnInNewline = saved;
  EXPECT_EQ(on->Layout().LinebreaksBefore, 1);
  EXPECT_EQ(on->Layout().SpacesBefore, GlobalFmtOpt->IndentLen);
}

// Builds a = 1 AND b = 2 OR c = 3, with AND and OR already broken onto new lines. When c also
// starts a line of its own (nameFirst), AlignAndOrUnderWhere leaves the AND and OR indents at 6
// and 4. Otherwise both indents are set to 0.
TEST(LayoutHooks, AndOrShiftedUnderWhere) {
  for (bool nameFirst : {false, true}) {
    TTree t;
    std::vector<TSourceToken*> k;
    for (const char16_t* w : {u"a", u"=", u"1", u"AND", u"b", u"=", u"2", u"OR", u"c", u"=", u"3"})
      k.push_back(t.Tok(w));
    k[3]->TokenCode = 319;
    k[7]->TokenCode = 320;
    auto name = [&](TSourceToken* token) {
      auto* a = t.Make<TTestAttr>();
      a->Name = token;
      return t.Expr(Expr_Attr, a);
    };
    auto cmp = [&](int i) { return t.Expr(Expr_Comparison, name(k[i]), k[i + 1], name(k[i + 2])); };
    auto* e = t.Expr(Expr_OR, t.Expr(Expr_AND, cmp(0), k[3], cmp(4)), k[7], cmp(8));
    k[3]->EditLayout().LinebreaksBefore = 1;
    k[3]->EditLayout().SpacesBefore = nameFirst ? 6 : 2;
    k[7]->EditLayout().LinebreaksBefore = 1;
    k[7]->EditLayout().SpacesBefore = 4;
    k[8]->EditLayout().LinebreaksBefore = nameFirst ? 1 : 0;
    k[8]->EditLayout().SpacesBefore = nameFirst ? 3 : 0;
    TLzCustomExpression::AlignAndOrUnderWhere(e, 4);
    if (nameFirst) {
      EXPECT_EQ(k[3]->Layout().SpacesBefore, 6);
      EXPECT_EQ(k[7]->Layout().SpacesBefore, 4);
    } else {
      EXPECT_EQ(k[3]->Layout().SpacesBefore, 0);
      EXPECT_EQ(k[7]->Layout().SpacesBefore, 0);
    }
  }
}

}  // namespace

// ---- Fields kept in the class bits or the rare record ----

namespace {

// One field of T kept elsewhere in the object: read as a number (a pointer
// by its address, a text by its length), and written to Written.
template <class T>
struct TElsewhereCase {
  const char* Name;
  int64_t (*Read)(T&);
  void (*Write)(T&);
  int64_t Written;
};

// Each field reads its start value, then what was written to it; the other
// fields of the object read what they read before.
template <class T>
void ExpectFieldsApart(TClauseScene& S, std::initializer_list<TElsewhereCase<T>> Cases) {
  // For each case in turn: a fresh object, every field read, only this one field written, then all
  // fields read again. A write that spills into a neighbouring packed field shows as a changed
  // read.
  for (const TElsewhereCase<T>& written : Cases) {
    auto* object = new T(&S.Statement);
    std::vector<int64_t> before;
    for (const TElsewhereCase<T>& c : Cases) before.push_back(c.Read(*object));
    written.Write(*object);
    size_t i = 0;
    for (const TElsewhereCase<T>& c : Cases) {
      // The written case is found by comparing addresses of the case entries, not their names.
      const int64_t want = &c == &written ? written.Written : before[i];
      EXPECT_EQ(c.Read(*object), want) << written.Name << " written, " << c.Name << " read";
      ++i;
    }
  }
}

// Address and Fake turn a pointer into a number and back. The tests can then store and compare
// fake addresses such as 4096 in pointer fields, which are never dereferenced.
int64_t Address(const void* P) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(P)); }
template <class P>
P* Fake(int64_t Address) {
  return reinterpret_cast<P*>(static_cast<intptr_t>(Address));
}

}  // namespace

// The values written sit at the edges of the field ranges: 255 for byte-sized fields, 70000 for
// counts above 16 bits, distinct fake addresses for pointers. Fields and TableConstraints are made
// on first use (Count or get), and IfMade reports whether they exist.
TEST(FieldsElsewhere, EachReadsWhatWasWrittenAndLeavesTheOthers) {
  TClauseScene s;
  ExpectFieldsApart<TLzTable>(
      s, {
             {"IsTable", [](TLzTable& t) -> int64_t { return t.IsTable; }, [](TLzTable& t) { t.IsTable = true; }, 1},
             {"TableType", [](TLzTable& t) -> int64_t { return t.TableType; },
              [](TLzTable& t) { t.TableType = 255; }, 255},
             {"HintsWithKeyword", [](TLzTable& t) -> int64_t { return t.HintsWithKeyword; },
              [](TLzTable& t) { t.HintsWithKeyword = true; }, 1},
             {"HintsBeforeAlias", [](TLzTable& t) -> int64_t { return t.HintsBeforeAlias; },
              [](TLzTable& t) { t.HintsBeforeAlias = true; }, 1},
             {"OwnerStatement", [](TLzTable& t) { return Address(t.OwnerStatement); },
              [](TLzTable& t) { t.OwnerStatement = Fake<TCustomSqlStatement>(4096); }, 4096},
             {"Fields", [](TLzTable& t) -> int64_t { return t.Fields.IfMade() != nullptr; },
              [](TLzTable& t) { t.Fields->Count(); }, 1},
             {"TableConstraints", [](TLzTable& t) -> int64_t { return t.TableConstraints.IfMade() != nullptr; },
              [](TLzTable& t) { (void)t.TableConstraints.get(); }, 1},
             {"Dblink", [](TLzTable& t) -> int64_t { return t.GetDblink().size(); },
              [](TLzTable& t) { t.SetDblink(u"link"); }, 4},
         });
  ExpectFieldsApart<TLzField>(
      s, {
             {"FieldType", [](TLzField& f) -> int64_t { return f.FieldType; },
              [](TLzField& f) { f.FieldType = 255; }, 255},
             {"ColumnConstraints", [](TLzField& f) -> int64_t { return f.ColumnConstraints.IfMade() != nullptr; },
              [](TLzField& f) { (void)f.ColumnConstraints.get(); }, 1},
             {"AlignWidth", [](TLzField& f) -> int64_t { return f.AlignWidth; },
              [](TLzField& f) { f.AlignWidth = 70000; }, 70000},
         });
  ExpectFieldsApart<TLzJoin>(
      s, {
             {"JoinTableType", [](TLzJoin& j) -> int64_t { return j.JoinTableType; },
              [](TLzJoin& j) { j.JoinTableType = 255; }, 255},
             {"AliasWithAs", [](TLzJoin& j) -> int64_t { return j.AliasWithAs; },
              [](TLzJoin& j) { j.AliasWithAs = true; }, 1},
             {"NestedLevel", [](TLzJoin& j) -> int64_t { return j.NestedLevel; },
              [](TLzJoin& j) { j.NestedLevel = 70000; }, 70000},
             {"JoinJoin", [](TLzJoin& j) { return Address(j.JoinJoin); },
              [](TLzJoin& j) { j.JoinJoin = Fake<TLzJoin>(4096); }, 4096},
             {"Alias", [](TLzJoin& j) -> int64_t { return j.Alias.Get().size(); },
              [](TLzJoin& j) { j.Alias = u"alias"; }, 5},
             {"AliasClause", [](TLzJoin& j) { return Address(j.AliasClause); },
              [](TLzJoin& j) { j.AliasClause = Fake<TLz_Node>(8192); }, 8192},
         });
  ExpectFieldsApart<TLzFieldList>(
      s, {
             {"TrailingToken", [](TLzFieldList& l) { return Address(l.TrailingToken); },
              [](TLzFieldList& l) { l.TrailingToken = Fake<TSourceToken>(4096); }, 4096},
             {"RowOpenToken", [](TLzFieldList& l) { return Address(l.RowOpen()); },
              [](TLzFieldList& l) { l.RowOpenToken = Fake<TSourceToken>(8192); }, 8192},
             {"RowCloseToken", [](TLzFieldList& l) { return Address(l.RowClose()); },
              [](TLzFieldList& l) { l.RowCloseToken = Fake<TSourceToken>(12288); }, 12288},
         });
}

// Start values written make no rare record: the objects of a parse that set
// none of these fields pay one pointer for all of them.
TEST(FieldsElsewhere, StartValuesWrittenMakeNoRecord) {
  // A table made on a statement takes it as its owner. Writing start values (null, 0, an empty
  // text) makes no rare record. A free table starts with type 1, and its unused Fields releases
  // null.
  TClauseScene s;
  auto* t = new TLzTable(&s.Statement);
  EXPECT_EQ(t->OwnerStatement, &s.Statement);
  auto* free = new TLzTable();
  free->OwnerStatement = nullptr;
  EXPECT_FALSE(free->RareFields.Made());
  EXPECT_EQ(free->TableType, 1);
  EXPECT_EQ(free->Fields.Release(), nullptr);
  delete free;
  auto* j = new TLzJoin(&s.Statement);
  j->NestedLevel = 0;
  j->JoinJoin = nullptr;
  j->Alias = u"";
  j->AliasClause = nullptr;
  EXPECT_FALSE(j->RareFields.Made());
  auto* l = TLzFieldList::Create(false);
  l->TrailingToken = l->RowOpenToken = l->RowCloseToken = nullptr;
  EXPECT_FALSE(l->RareFields.Made());
  delete l;
}

// The owning flag of a clause list lies in its node's class bits: it reads as
// written, leaves the list's other fields alone, and a list that owns its
// items frees them.
TEST(FieldsElsewhere, ClauseListsOwnTheirItemsByAFlagInTheClassBits) {
  // Writing OwnsItems leaves TrailingToken as it was. Each pass then checks that a list frees its
  // items on delete exactly when it owns them, using the watch flags.
  TClauseScene s;
  ExpectFieldsApart<TLzFieldList>(
      s, {
             {"OwnsItems", [](TLzFieldList& l) -> int64_t { return l.List.OwnsItems; },
              [](TLzFieldList& l) { l.List.OwnsItems = true; }, 1},
             {"TrailingToken", [](TLzFieldList& l) { return Address(l.TrailingToken); },
              [](TLzFieldList& l) { l.TrailingToken = Fake<TSourceToken>(4096); }, 4096},
         });
  for (const bool owns : {false, true}) {
    SCOPED_TRACE(owns);
    TLzTableList* tables = TLzTableList::Create(owns);
    TLzFieldList* fields = TLzFieldList::Create(owns);
    EXPECT_EQ(static_cast<bool>(tables->List.OwnsItems), owns);
    EXPECT_EQ(static_cast<bool>(fields->List.OwnsItems), owns);
    auto* table = new TLzTable();
    auto* field = new TLzField();
    TLzWatched<TLzTable> tableFlag = Watch(table);
    TLzWatched<TLzField> fieldFlag = Watch(field);
    tables->Add(table);
    fields->Add(field);
    EXPECT_EQ(tables->First()->TableType, 1);
    delete tables;
    delete fields;
    EXPECT_EQ(tableFlag.Gone(), owns);
    EXPECT_EQ(fieldFlag.Gone(), owns);
    // The lists did not own these items, so the test frees them itself.
    if (!owns) {
      delete table;
      delete field;
    }
  }
}
