// Clause builders over the shared parse nodes the grammars make: tables from
// table references (with name linking), fields from select-list values, join
// trees from join expressions.
#include <gtest/gtest.h>

#include <string>

#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/exprtestutil.h"

using namespace exprtest;

namespace {

// Builds parse nodes in a TTree and hands them to a TSubqueryHost statement of the given vendor
// and statement type. Every table the statement reports through its OnTable hook is appended to
// Events as "table <name>;", so a test can see which tables a build registered and in what order.
class TBuildScene {
 public:
  // The statement type is narrowed to uint16_t. FunctionCallReadings passes 5 to get the reading
  // of a call as a column list, and the default 2 elsewhere.
  explicit TBuildScene(uint8_t Vendor = 0, int Type = 2) : Statement(Vendor) {
    Statement.SqlStatementType = static_cast<uint16_t>(Type);
    // The hook appends and never clears, so one BuildTable of "emp e" leaves exactly "table emp;".
    Statement.SetOnTable([this](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable* t) {
      Events += "table " + U8(t->GetTableName()) + ";";
    });
  }
  // a, or a.b (relname a, the dot, part b).
  TLz_Attr* Name(const WideString& First, const WideString& Second = u"") {
    // Without Second this is the one-part name a. With it, the node gets a period token (ttPeriod,
    // 46) as separator and a one-token attrs list, which is the qualified form a.b.
    auto* a = T.Make<TLz_Attr>();
    a->relname = T.Tok(First);
    if (!Second.empty()) {
      a->NameSeparator = T.Tok(u".", ttPeriod, 46);
      a->attrs = T.List({T.Tok(Second)});
    }
    return a;
  }
  // The alias clause is made only for a non-empty Alias, so Ref(x) stands for a reference with no
  // alias at all.
  TLz_TableRef* Ref(TLz_Node* Source, const WideString& Alias = u"") {
    auto* r = T.Make<TLz_TableRef>();
    r->TableSource = Source;
    if (!Alias.empty()) {
      auto* c = T.Make<TLz_AliasClause>();
      c->AliasName = T.Tok(Alias);
      r->AliasClause = c;
    }
    return r;
  }
  // The call Name(Arg), whose one argument is an attribute expression. BuildTable reads this one
  // shape as a hinted table, as a column list or as a function call, depending on vendor,
  // statement type and names.
  TLz_FuncCall* Call(const WideString& Name, const WideString& Arg) {
    auto* c = T.Make<TLz_FuncCall>();
    c->funcname = this->Name(Name);
    c->LeftParen = T.Tok(u"(");
    c->RightParen = T.Tok(u")");
    c->args = T.List({T.Expr(Expr_Attr, this->Name(Arg))});
    return c;
  }
  // Only the first two entries of Keywords are used, as First and Second. The ON qualifier, with
  // its own ON token, is added only when On is given.
  TLz_JoinExpr* Join(uint8_t Type, TLz_Node* Left, TLz_Node* Right,
                     std::initializer_list<const char16_t*> Keywords, TLz_Node* On = nullptr) {
    auto* j = T.Make<TLz_JoinExpr>();
    j->JoinType = Type;
    j->Left = Left;
    j->Right = Right;
    // The JOIN token goes into the node's own token list, separate from the keyword slots.
    j->GetTokenList()->Add(T.Tok(u"JOIN"));
    const char16_t* const* k = Keywords.begin();
    if (Keywords.size() > 0) j->JoinKeywords.First = T.Tok(k[0]);
    if (Keywords.size() > 1) j->JoinKeywords.Second = T.Tok(k[1]);
    if (On != nullptr) {
      auto* q = T.Make<TLz_JoinQual>();
      q->QualKind = TLz_JoinQual::qkOn;
      q->OnCondition = On;
      q->GetTokenList()->Add(T.Tok(u"ON"));
      j->Qualifier = q;
    }
    return j;
  }

  // Nodes come from T; builds land in Statement; Events collects the OnTable reports.
  TTree T;
  TSubqueryHost Statement;
  std::string Events;
};

// "emp e" becomes a type-1 table with one entry in Tables. Its alias token gets DBObjType 7 and is
// declared by the table's name token. The WHERE analysis then links the qualified e.sal to the
// alias token e, and links the unqualified bonus straight to the table's name token, since emp is
// the only table.
TEST(BuildTable, NamedTableWithAliasAndLinkedColumns) {
  TBuildScene s;
  TLzTable* t = s.Statement.BuildTable(s.Ref(s.Name(u"emp"), u"e"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TableType, 1);
  EXPECT_EQ(U8(t->GetTableName()), "emp");
  EXPECT_EQ(U8(t->GetTableAlias()), "e");
  EXPECT_EQ(U8(t->GetAsPrettyText()), "emp e");
  EXPECT_EQ(s.Statement.Tables->Count(), 1);
  EXPECT_EQ(s.Events, "table emp;");
  ASSERT_NE(t->AliasToken, nullptr);
  EXPECT_EQ(t->AliasToken->DBObjType, 7);
  EXPECT_EQ(t->AliasToken->GetDeclarationToken(), t->GetTableNameToken());

  // WHERE e.sal > 1 AND bonus = 0
  TLz_Attr* qualified = s.Name(u"e", u"sal");
  TLz_Attr* plain = s.Name(u"bonus");
  auto* where = s.T.Bin(Expr_AND, s.T.Bin(Expr_Comparison, s.T.Expr(Expr_Attr, qualified), u">", s.T.Name(u"1")),
                        u"and", s.T.Bin(Expr_Comparison, s.T.Expr(Expr_Attr, plain), u"=", s.T.Name(u"0")));
  where->AnalyzeInStatement(&s.Statement, 4);
  TSourceToken* sal = AttrNameToken(qualified);
  ASSERT_NE(sal, nullptr);
  EXPECT_EQ(U8(sal->SourceCode), "sal");
  ASSERT_NE(sal->Links().LinkTarget, nullptr);
  EXPECT_EQ(U8(sal->Links().LinkTarget->SourceCode), "e");
  TSourceToken* bonus = AttrNameToken(plain);
  ASSERT_NE(bonus->Links().LinkTarget, nullptr);
  EXPECT_EQ(bonus->Links().LinkTarget, t->GetTableNameToken());
}

// Each row is a call in a table reference: vendor, statement type, function and argument, then the
// table type and hint list expected. With vendor 0 and type 2, t(NOLOCK) and t(INDEXES) become
// type-1 tables with hints, while f(col) stays a type-3 call. Vendor 1 keeps t(NOLOCK) as a call.
// Type 5 with vendor 2 reads t(col) as a table whose column list is the call's argument list, but
// keeps OpenQuery(col) a call.
TEST(BuildTable, FunctionCallReadings) {
  struct TCase {
    const char* Name;
    uint8_t Vendor;
    int Type;
    const char16_t* Function;
    const char16_t* Arg;
    int TableType;
    bool Hints;
  };
  const TCase cases[] = {
      {"HintNolock", 0, 2, u"t", u"NOLOCK", 1, true},
      {"HintPrefixIndexes", 0, 2, u"t", u"INDEXES", 1, true},
      {"ColumnStaysCall", 0, 2, u"f", u"col", 3, false},
      {"HintOnlyForSqlServer", 1, 2, u"t", u"NOLOCK", 3, false},
      {"InsertColumnList", 2, 5, u"t", u"col", 1, false},
      {"InsertOpenquery", 2, 5, u"OpenQuery", u"col", 3, false},
  };
  for (const TCase& c : cases) {
    TBuildScene s(c.Vendor, c.Type);
    TLz_FuncCall* call = s.Call(c.Function, c.Arg);
    TLz_TableRef* ref = s.Ref(call);
    TLzTable* t = s.Statement.BuildTable(ref);
    ASSERT_NE(t, nullptr) << c.Name;
    EXPECT_EQ(t->TableType, c.TableType) << c.Name;
    EXPECT_EQ(t->Rare().HintList != nullptr, c.Hints) << c.Name;
    if (c.Hints) {
      EXPECT_EQ(U8(t->GetAsText()), "t (" + U8(c.Arg) + ")") << c.Name;
      EXPECT_EQ(U8(t->GetAsPrettyText()), "t (" + U8(c.Arg) + ")") << c.Name;
      node_fixtures::TRecordingVisitor v;
      t->Accept(&v);
      std::string walked;
      // Keeps the text between "visit " and the last space of each visit line, so the walk lists
      // the visited tokens in order: t ( NOLOCK ) .
      for (const std::string& line : v.Log)
        if (line.rfind("visit ", 0) == 0) walked += line.substr(6, line.rfind(' ') - 6) + " ";
      EXPECT_EQ(walked, "t ( " + U8(c.Arg) + " ) ") << c.Name;
    }
    // For the column-list reading the reference takes over the call's args list itself, which is
    // the same pointer, not a copy.
    if (c.Type == 5 && c.TableType == 1) {
      EXPECT_EQ(ref->Rare().ColumnList, call->args) << c.Name;
    }
  }
  // A bare name that is no table reference, and a null node, both build no table.
  TBuildScene s;
  EXPECT_EQ(s.Statement.BuildTable(s.Name(u"x")), nullptr);
  EXPECT_EQ(s.Statement.BuildTable(nullptr), nullptr);
}

// Builds the SQL Server form "alias = a + b" with the alias as a plain name, as a variable or as a
// string constant. A name or string alias becomes the field's AssignAliasToken, with FieldExpr
// only the right-hand sum. A variable keeps the whole assignment as FieldExpr and gives no alias.
TEST(BuildField, SqlServerAliasAssignmentAndVariables) {
  // The alias as a name, a variable, or a string constant of the node factory.
  enum TAlias { aName, aVariable, aString };
  for (TAlias kind : {aName, aVariable, aString}) {
    // The parser is used only for its node factory, to make the string constant expression.
    TLzCustomParser parser;
    parser.Builders = &StatementNodeBuilders();
    TBuildScene s;
    s.Statement.BuildTable(s.Ref(s.Name(u"t")));
    TLz_Attr* name = s.Name(kind == aVariable ? u"@v" : u"total");
    // This token type is the only difference between the name case and the variable case.
    if (kind == aVariable) name->relname->TokenType = 17;
    TSourceToken* aliasToken = name->relname;
    TLzCustomExpression* left = s.T.Expr(Expr_Attr, name);
    if (kind == aString) {
      aliasToken = s.T.Tok(u"'total'", ttSingleQuoteString, 262);
      left = static_cast<TLzCustomExpression*>(parser.NewConstExpression(aliasToken, 302));
    }
    auto* sum = s.T.Bin(Expr_Arithmetic, s.T.Expr(Expr_Attr, s.Name(u"a")), u"+",
                        s.T.Expr(Expr_Attr, s.Name(u"b")));
    auto* item = s.T.Bin(Expr_Assign, left, u"=", sum);
    auto* f = new TLzField(&s.Statement);
    s.Statement.BuildField(item, f);
    EXPECT_EQ(f->FieldType, 2) << kind;
    if (kind == aVariable) {
      EXPECT_EQ(f->FieldExpr, item);
      EXPECT_EQ(f->Rare().AssignAliasToken, nullptr);
    } else {
      EXPECT_EQ(f->FieldExpr, sum) << kind;
      EXPECT_EQ(f->Rare().AssignAliasToken, aliasToken) << kind;
      // An alias taken from an assignment is marked DBObjType 8 and ClauseKind 21, and is not
      // linked to any table.
      EXPECT_EQ(aliasToken->DBObjType, 8) << kind;
      EXPECT_EQ(aliasToken->ClauseKind, 21) << kind;
      EXPECT_EQ(aliasToken->Links().LinkTarget, nullptr) << kind;
      EXPECT_EQ(U8(f->GetAsText()), U8(aliasToken->SourceCode) + " = a + b") << kind;
    }
  }
}

// Under vendor 2, an attribute expression gives a column field (type 1) that keeps the attribute
// as FieldAttr. A bare attribute node that is no expression gives field type 0.
TEST(BuildField, ColumnsExpressionsAndOtherNodes) {
  TBuildScene s(2);
  s.Statement.BuildTable(s.Ref(s.Name(u"t")));
  auto* column = new TLzField(&s.Statement);
  TLz_Attr* c = s.Name(u"c");
  s.Statement.BuildField(s.T.Expr(Expr_Attr, c), column);
  EXPECT_EQ(column->FieldType, 1);
  EXPECT_EQ(column->FieldAttr, c);
  EXPECT_EQ(U8(column->GetFieldName()), "c");
  auto* other = new TLzField(&s.Statement);
  s.Statement.BuildField(s.Name(u"bare"), other);
  EXPECT_EQ(other->FieldType, 0);
}

// The left-deep tree (a JOIN b) LEFT OUTER JOIN c flattens to leading table a and two items in
// source order. Input type 9 with INNER gives item type 3 with HasInner and ON (qual type 2).
// Input type 7 with LEFT OUTER gives type 6 and keeps the HASH hint token. All three tables reach
// Tables.
TEST(BuildJoin, ChainsNestingAndJoinTypes) {
  TBuildScene s;
  // a JOIN b ON a.x = b.x LEFT OUTER JOIN c
  auto* on = s.T.Bin(Expr_Comparison, s.T.Expr(Expr_Attr, s.Name(u"a", u"x")), u"=",
                     s.T.Expr(Expr_Attr, s.Name(u"b", u"x")));
  auto* first = s.Join(9, s.Ref(s.Name(u"a")), s.Ref(s.Name(u"b")), {u"INNER"}, on);
  auto* second = s.Join(7, first, s.Ref(s.Name(u"c")), {u"LEFT", u"OUTER"});
  second->JoinHint = s.T.Tok(u"HASH");
  TLzJoin* join = s.Statement.BuildJoin(second, nullptr, true);
  ASSERT_NE(join, nullptr);
  EXPECT_EQ(U8(join->JoinTable->GetTableName()), "a");
  ASSERT_EQ(join->JoinItems->Count(), 2);
  TLzJoinItem* i1 = join->JoinItems->GetItems(0);
  TLzJoinItem* i2 = join->JoinItems->GetItems(1);
  EXPECT_EQ(i1->JoinType, 3);
  EXPECT_TRUE(i1->HasInner);
  EXPECT_EQ(i1->JoinQualType, 2);
  EXPECT_EQ(i2->JoinType, 6);
  EXPECT_EQ(i2->JoinHintToken, second->JoinHint);
  EXPECT_EQ(U8(join->GetAsText()), "a inner join b ON a.x = b.x left outer HASH join c");
  EXPECT_EQ(s.Statement.Tables->Count(), 3);
  join->AnalyzeConditions(&s.Statement);
  join->RefreshOrderOfJoinItem();
  EXPECT_EQ(i1->ParentId, 0);

  // (a JOIN b) JOIN c: the parenthesised join leads.
  TBuildScene p;
  auto* inner = p.Join(9, p.Ref(p.Name(u"a")), p.Ref(p.Name(u"b")), {});
  // A join node of type 10 with its own parenthesis tokens wraps the inner join. The outer join,
  // of type 0 with no keywords, then leads with a nested join (JoinTableType 2, NestedLevel 1),
  // keeps c as its single item, and prints as a cross join.
  auto* paren = p.T.Make<TLz_JoinExpr>();
  paren->JoinType = 10;
  paren->Left = inner;
  paren->GetTokenList()->Add(p.T.Tok(u"("));
  paren->GetTokenList()->Add(p.T.Tok(u")"));
  auto* outer = p.Join(0, paren, p.Ref(p.Name(u"c")), {});
  TLzJoin* top = p.Statement.BuildJoin(outer, nullptr, true);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->JoinTableType, 2);
  ASSERT_NE(top->JoinJoin, nullptr);
  EXPECT_EQ(top->JoinJoin->NestedLevel, 1);
  EXPECT_EQ(top->JoinItems->Count(), 1);
  EXPECT_EQ(U8(top->GetAsText()), "(a join b) cross join c");
}

}  // namespace

namespace {

// A select body that records that it was marked as a WITH item's body.
class TCteBody : public TSubqueryProbe {
 public:
  // A subquery probe that remembers whether SetIsCteBody marked it, so the test can see BuildCTE
  // mark the body.
  explicit TCteBody(uint8_t Vendor) : TSubqueryProbe(Vendor) {}
  bool IsCteBodyStatement() override { return CteBody; }
  void SetIsCteBody(bool Value) override { CteBody = Value; }
  bool CteBody = false;
};

// BuildCTE gives the WITH item's name token DBObjType 2 and links the column x to it. It makes the
// body through MakeSubquery, marks it as a CTE body and parents it to the statement. A later FROM
// reference written "C" still resolves to the name "c", so the lookup ignores case.
TEST(BuildCTE, NamesColumnsAndReferences) {
  // WITH c (x) AS (SELECT 1) SELECT x FROM c
  TBuildScene s;
  // The hook replaces the usual subquery maker, so the body made for CteQuery is a TCteBody the
  // test can inspect.
  s.Statement.MakeSubquery = [](uint8_t Vendor, TLz_Node*) -> TCustomSqlStatement* {
    return new TCteBody(Vendor);
  };
  auto* item = s.T.Make<TLz_Common_table_expression>();
  item->CteName = s.Name(u"c");
  TSourceToken* x = s.T.Tok(u"x");
  item->CteColumns = s.T.List({x});
  item->CteQuery = s.T.Make<TLz_DummyNode>();
  s.Statement.BuildCTE(s.T.List({item}), s.T.Tok(u"WITH"), nullptr);

  ASSERT_NE(s.Statement.CTE, nullptr);
  auto* cte = dynamic_cast<TCommonTableExpression*>(AsNode(s.Statement.CTE->Items->Items[0]));
  ASSERT_NE(cte, nullptr);
  TSourceToken* name = AttrNameToken(cte->NameAttr);
  EXPECT_EQ(name->DBObjType, 2);
  EXPECT_EQ(x->Links().LinkTarget, name);
  auto* body = dynamic_cast<TCteBody*>(cte->Body);
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->CteBody);
  EXPECT_EQ(body->SeenParent, &s.Statement);

  TLzTable* from = s.Statement.BuildTable(s.Ref(s.Name(u"C")));
  TSourceToken* ref = from->GetTableNameToken();
  EXPECT_EQ(ref->DBObjType, 2);
  EXPECT_EQ(ref->Links().LinkTarget, name);
  std::string tokens;
  // TableTokens holds the WITH item's own name token "c", not the "C" of the later reference.
  for (TSourceToken* t : s.Statement.TableTokens->Items) tokens += U8(t->SourceCode) + " ";
  EXPECT_EQ(tokens, "c ");
  EXPECT_EQ(U8(s.Statement.CTE->GetAsText()).substr(0, 5), "with ");
}

}  // namespace

namespace {

// A full-text search reference with alias ft becomes a type-7 table. Its alias token and the
// searched table's name token are each the other's declaration.
TEST(BuildTable, ContainsTableAliasDeclaresTheSearchedTable) {
  TBuildScene s;
  auto* search = s.T.Make<TLz_MsSQLContainFreeTableRef>();
  search->SearchTable = s.Name(u"docs");
  TLzTable* t = s.Statement.BuildTable(s.Ref(search, u"ft"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TableType, 7);
  TSourceToken* docs = AttrNameToken(search->SearchTable);
  EXPECT_EQ(t->AliasToken->GetDeclarationToken(), docs);
  EXPECT_EQ(docs->GetDeclarationToken(), t->AliasToken);
}

}  // namespace

namespace {

// Two rows of two "n + 0" values, aliased v, become a type-10 table. Each row becomes a field list
// in RowFieldLists, holding expression fields (type 2). The text prints without spaces after
// VALUES or the commas.
TEST(BuildTable, ValuesRowsBecomeFieldLists) {
  TBuildScene s;
  auto* values = s.T.Make<TLz_TableValueConstructor>();
  values->OpenParen = s.T.Tok(u"(");
  values->ValuesKeyword = s.T.Tok(u"VALUES");
  values->CloseParen = s.T.Tok(u")");
  values->Rows = s.T.List({});
  for (int r = 0; r < 2; ++r) {
    auto* row = s.T.Make<TLz_RowValueExpressionListNode>();
    row->RowOpen = s.T.Tok(u"(");
    row->RowClose = s.T.Tok(u")");
    row->RowValues = s.T.List({});
    for (const char16_t* v : {u"1", u"2"}) {
      auto* item = s.T.Make<TLz_ResTarget>();
      item->ValueExpr = s.T.Bin(Expr_Arithmetic, s.T.Name(v), u"+", s.T.Name(u"0"));
      row->RowValues->Add(item);
    }
    values->Rows->Add(row);
  }
  TLzTable* t = s.Statement.BuildTable(s.Ref(values, u"v"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TableType, 10);
  ASSERT_EQ(values->RowFieldLists->GetCount(), 2);
  auto* first = dynamic_cast<TLzFieldList*>(AsNode(values->RowFieldLists->Items[0]));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Count(), 2);
  EXPECT_EQ(first->GetFields(0)->FieldType, 2);
  EXPECT_EQ(U8(values->GetAsText()), "(VALUES(1 + 0,2 + 0),(1 + 0,2 + 0))");
}

// A comma chain inside a parenthesis is flattened into a list of its operands in order. A
// parenthesis around a list yields that very list. Anything that is no parenthesis yields null.
TEST(ParenthesisItems, ListOrCommaChain) {
  TTree t;
  auto* a = t.Name(u"a");
  auto* b = t.Name(u"b");
  auto* chain = t.Expr(Expr_Parenthesis, t.Bin(Expr_Comma, a, u",", b));
  TLz_List* items = ParenthesisItems(chain);
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->GetCount(), 2);
  EXPECT_EQ(items->Items[0], a);
  EXPECT_EQ(items->Items[1], b);
  TLz_List* direct = t.List({a});
  EXPECT_EQ(ParenthesisItems(t.Expr(Expr_Parenthesis, direct)), direct);
  EXPECT_EQ(ParenthesisItems(a), nullptr);
}

}  // namespace
