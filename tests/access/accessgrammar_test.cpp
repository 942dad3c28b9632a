// The nodes the MS Access grammar's actions build: queries and their clause
// holders, select items and aliases, joins, names, expressions with their
// precedence, calls, constants, data types, DML and DDL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialects/access/accessnodes.h"
#include "dialects/mssql/mssqlblocknodes.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "grammartestutil.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"

namespace accessgrammartest {

using grammartest::Holder;
using grammartest::OwnTokens;
using grammartest::Shape;
using grammartest::TGrammarRun;
using grammartest::Text;

// Converts the wide text that GetAsText and GetAliasText return into UTF-8, so it can be compared
// with the narrow literals in EXPECT_EQ.
std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The text of a table reference's item (its name, for a named table); "-" for
// another node.
std::string TableItem(TLzVisitedAbs* Item) {
  // The dynamic_cast lets any FROM item through. A join, a query or a null item all yield "-", so
  // a wrong tree shows up as a mismatched string instead of a null dereference.
  auto* r = dynamic_cast<TLz_TableRef*>(Item);
  return r != nullptr ? Text(r->TableSource) : "-";
}

// Parses with the Access grammar and records a non-fatal failure naming the SQL and the first
// error when the run is not clean. The run is still returned, so the test goes on and fails at its
// own null checks. Each test keeps the run in a local for as long as it uses node pointers taken
// from it.
std::unique_ptr<TGrammarRun> Parse(const std::string& Sql) {
  auto run = grammartest::ParseWithGrammar(DbVAccess, Sql);
  EXPECT_TRUE(run->Clean()) << Sql << ": " << run->FirstError();
  return run;
}

// Gives the root statement as T. A root of another type, or no root, gives nullptr plus a
// non-fatal failure. Callers either ASSERT_NE on the result or `continue` in a case loop, so one
// bad case does not hide the others.
template <class T>
T* RootAs(const TGrammarRun& Run) {
  auto* n = dynamic_cast<T*>(Run.Statement());
  EXPECT_NE(n, nullptr);
  return n;
}

// Yields nullptr both for a node that is not an expression and for a null node, so callers check
// the result before reading oper or lexpr.
TLzCustomExpression* Expr(TLz_Node* Node) { return dynamic_cast<TLzCustomExpression*>(Node); }

// The condition of the query's WHERE clause.
TLz_Node* Where(const TGrammarRun& Run) {
  // The root may not be a select, for example when Parse already failed. In that case the caller
  // gets nullptr instead of a crash here.
  auto* s = RootAs<TLz_SelectStmt>(Run);
  return s != nullptr ? s->WhereCond : nullptr;
}

// ---- Queries ----

// Every query block has its clause holders, written or not; the FROM holder
// of a query without FROM has no list.
TEST(AccessGrammar, AbsentClausesHaveNoHolders) {
  // A query with no FROM, WHERE, GROUP BY, HAVING, TOP or INTO, so every optional field below
  // should be empty. The one exception is the DISTINCT node, which exists anyway.
  auto run = Parse("SELECT a");
  auto* s = RootAs<TLz_SelectStmt>(*run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Text(s->SelectKeyword), "SELECT");
  EXPECT_EQ(OwnTokens(s), "SELECT");
  // The DISTINCT holder is built even without a DISTINCT word. It has kind 0 and no `st`, so code
  // reading DistinctNode need not test it for null.
  auto* distinct = dynamic_cast<TLz_SelectDistinct*>(s->DistinctNode);
  ASSERT_NE(distinct, nullptr);
  EXPECT_EQ(distinct->DistinctType, 0);
  EXPECT_EQ(distinct->st, nullptr);
  // TOP and INTO are reached through Rare(). Both are null here.
  EXPECT_EQ(s->Rare().TopClause, nullptr);
  EXPECT_EQ(s->Rare().IntoKeywords, nullptr);
  // GROUP BY is kept as a keyword pair, and an empty First means the clause is absent.
  EXPECT_EQ(s->GroupByKeywords.First, nullptr);
  EXPECT_EQ(s->HavingKeyword, nullptr);
  // FROM and WHERE are kept as their keywords: none without the clause.
  EXPECT_EQ(s->FromKeyword, nullptr);
  EXPECT_EQ(s->WhereKeywords, nullptr);
  EXPECT_EQ(s->FromList, nullptr);
  EXPECT_EQ(s->WhereCond, nullptr);
}

// Each row gives the expected DistinctType code for its word, plus the TOP value and PERCENT token
// when there is one. Text of an absent token gives "-", which is why "-" marks a missing TOP or
// PERCENT.
TEST(AccessGrammar, DistinctAndTop) {
  const struct {
    const char* Sql;
    uint8_t Kind;
    const char* Tokens;  // the DISTINCT node's own tokens
    const char* Top;     // the TOP value, "-" without TOP
    const char* Percent;
  } cases[] = {
      {"SELECT DISTINCTROW TOP 5 PERCENT a FROM t", 5, "DISTINCTROW", "5", "PERCENT"},
      {"SELECT DISTINCT a FROM t", 1, "DISTINCT", "-", "-"},
      {"SELECT DISTINCT ON (a, b) a FROM t", 1, "DISTINCT ON ( )", "-", "-"},
      {"SELECT ALL TOP 10 a FROM t", 3, "ALL", "10", "-"},
      {"SELECT UNIQUE a FROM t", 4, "UNIQUE", "-", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    auto* s = RootAs<TLz_SelectStmt>(*run);
    if (s == nullptr) continue;
    auto* d = dynamic_cast<TLz_SelectDistinct*>(s->DistinctNode);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DistinctType, c.Kind);
    EXPECT_EQ(OwnTokens(d), c.Tokens);
    // This holds even for DISTINCT ON (a, b). The parenthesised list is not stored in exprlist;
    // only its parentheses appear among the node's own tokens ("DISTINCT ON ( )").
    EXPECT_EQ(d->exprlist, nullptr);
    auto* top = dynamic_cast<TLzTopClause*>(s->Rare().TopClause);
    // A "-" in the Top column means the query has no TOP. The loop moves on before `top` is
    // dereferenced.
    if (c.Top[0] == '-') {
      EXPECT_EQ(top, nullptr);
      continue;
    }
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Text(top->TopToken), "TOP");
    ASSERT_NE(Expr(top->TopExpr), nullptr);
    EXPECT_EQ(Expr(top->TopExpr)->oper, Expr_Const);
    // The static_cast is reached only after oper was checked to be Expr_Const, so lexpr holds a
    // TLz_Const. Both 5 and 10 get kind 71, the same kind the constant 12 gets in
    // ConstantsCallsAndCase.
    EXPECT_EQ(static_cast<TLz_Const*>(Expr(top->TopExpr)->lexpr.Get())->ConstKind, 71);
    EXPECT_EQ(U8(top->TopExpr->GetAsText()), c.Top);
    // For "SELECT ALL TOP 10" there is no PERCENT token, and Text(nullptr) is expected to give
    // "-".
    EXPECT_EQ(Text(top->PercentToken), c.Percent);
    EXPECT_EQ(top->WithToken, nullptr);
  }
}

TEST(AccessGrammar, ClausesInBothOrdersAndTheTailClause) {
  // HAVING is written before GROUP BY, and INTO has two targets. The grammar accepts this order
  // and still fills the same holders as the usual order.
  auto run = Parse("SELECT a INTO x, y FROM t HAVING Count(*) > 1 GROUP BY a, b");
  auto* s = RootAs<TLz_SelectStmt>(*run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(OwnTokens(s->Rare().IntoKeywords), "INTO");
  EXPECT_EQ(s->Rare().IntoList->GetCount(), 2);
  EXPECT_EQ(OwnTokens(s->GroupByKeywords), "GROUP BY");
  ASSERT_EQ(s->GroupByList->GetCount(), 2);
  // Items in the GROUP BY list are TLzGroupByItem nodes, checked here on the second of the two.
  EXPECT_NE(dynamic_cast<TLzGroupByItem*>(s->GroupByList->GetItems(1)), nullptr);
  EXPECT_EQ(Text(s->HavingKeyword), "HAVING");
  // Shape prints a node as nested parentheses of kind and operands. Count(*) prints as "FuncCall
  // Count(* )".
  EXPECT_EQ(Shape(s->HavingCond), "(Comparison (FuncCall Count(* )) 1)");

  // The set operation is the root. ORDER BY after the outer parentheses turns that pair into an
  // inner one, so OuterParens is 0 and InnerParens is 1. The left branch keeps its own pair.
  auto ordered = Parse("((SELECT a FROM t) UNION ALL SELECT b FROM u) ORDER BY 1 DESC, a");
  auto* u = RootAs<TLz_SelectStmt>(*ordered);
  ASSERT_NE(u, nullptr);
  // A UNION with ALL gets SetKind 2, and a plain UNION gets 1 (see UnionGroupsToTheLeft). The ALL
  // word goes to SetKeyword2.
  EXPECT_EQ(u->Rare().SetKind, 2);
  EXPECT_EQ(Text(u->Rare().SetOperator), "UNION");
  EXPECT_EQ(Text(u->Rare().SetKeyword2), "ALL");
  EXPECT_EQ(u->OuterParens, 0);
  EXPECT_EQ(u->Rare().InnerParens, 1);
  // ORDER BY is held as a pair of tokens, one per word, in First and Second.
  EXPECT_EQ(Text(u->OrderByKeywords.First) + " " + Text(u->OrderByKeywords.Second), "ORDER BY");
  ASSERT_EQ(u->OrderByList->GetCount(), 2);
  auto* first = dynamic_cast<TLz_SortGroupBy*>(u->OrderByList->GetItems(0));
  auto* second = dynamic_cast<TLz_SortGroupBy*>(u->OrderByList->GetItems(1));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Text(first->SortToken), "DESC");
  EXPECT_EQ(second->SortToken, nullptr);
  // The parenthesised left query keeps its pair as outer parentheses, and "( )" appears among its
  // own tokens before SELECT.
  auto* left = dynamic_cast<TLz_SelectStmt*>(u->Rare().LeftSelect);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->OuterParens, 1);
  EXPECT_EQ(OwnTokens(left), "( ) SELECT");
}

// Each pair of parentheses around a query puts its ')' after the pairs already
// counted (outer and inner) and its '(' first; ORDER BY makes the outer pairs
// inner ones. The queries stand in FROM, where a query in parentheses is a
// table reference whose item is the query.
TEST(AccessGrammar, ParenthesisedQueries) {
  // Worked example: in "((SELECT a FROM t) ORDER BY a)" the inner pair is followed by ORDER BY, so
  // it counts as inner; the outer pair stays outer, giving 1 and 1. All '(' tokens are listed
  // before the ')' tokens.
  const struct {
    const char* Query;
    int32_t Outer, Inner;
    const char* Tokens;  // the query's own tokens
  } cases[] = {
      {"(SELECT a FROM t)", 1, 0, "( ) SELECT"},
      {"((SELECT a FROM t))", 2, 0, "( ( ) ) SELECT"},
      {"((SELECT a FROM t) ORDER BY a)", 1, 1, "( ( ) ) SELECT"},
      {"(((SELECT a FROM t)) ORDER BY a)", 1, 2, "( ( ( ) ) ) SELECT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Query);
    // Wrapping each case as "SELECT x FROM <query> q" places the query in FROM with alias q, where
    // it becomes the item of a table reference.
    auto run = Parse(std::string("SELECT x FROM ") + c.Query + " q");
    auto* outer = RootAs<TLz_SelectStmt>(*run);
    if (outer == nullptr) continue;
    // The first FROM item is a TLz_TableRef whose TableSource is the parenthesised query being
    // checked.
    auto* r = dynamic_cast<TLz_TableRef*>(outer->FromList->GetItems(0));
    ASSERT_NE(r, nullptr);
    auto* s = dynamic_cast<TLz_SelectStmt*>(r->TableSource);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->OuterParens, c.Outer);
    EXPECT_EQ(s->Rare().InnerParens, c.Inner);
    EXPECT_EQ(OwnTokens(s), c.Tokens);
  }
  // At the top, ORDER BY after the parentheses.
  auto run = Parse("((SELECT a FROM t)) ORDER BY a");
  auto* s = RootAs<TLz_SelectStmt>(*run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->OuterParens, 0);
  EXPECT_EQ(s->Rare().InnerParens, 2);
  EXPECT_EQ(OwnTokens(s), "( ( ) ) SELECT");
}

// UNION groups to the left: the last UNION is the root.
TEST(AccessGrammar, UnionGroupsToTheLeft) {
  // Expected tree: ((t UNION u) UNION ALL v). The root is the UNION ALL, its left side is the
  // first UNION, and its right side is the plain query on v.
  auto run = Parse("SELECT a FROM t UNION SELECT b FROM u UNION ALL SELECT c FROM v");
  auto* root = RootAs<TLz_SelectStmt>(*run);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Rare().SetKind, 2);
  EXPECT_EQ(Text(root->Rare().SetKeyword2), "ALL");
  auto* left = dynamic_cast<TLz_SelectStmt*>(root->Rare().LeftSelect);
  auto* right = dynamic_cast<TLz_SelectStmt*>(root->Rare().RightSelect);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  // The first UNION has no ALL, so it gets SetKind 1 with no second keyword. The plain right query
  // gets SetKind 0.
  EXPECT_EQ(left->Rare().SetKind, 1);
  EXPECT_EQ(left->Rare().SetKeyword2, nullptr);
  EXPECT_EQ(right->Rare().SetKind, 0);
  EXPECT_EQ(TableItem(right->FromList->GetItems(0)), "v");
  // The query on u is the right branch of the left UNION, one level down from the root.
  auto* middle = dynamic_cast<TLz_SelectStmt*>(left->Rare().RightSelect);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(TableItem(middle->FromList->GetItems(0)), "u");
}

// Of several statements in one token list the first is the result.
TEST(AccessGrammar, FirstStatementIsTheResult) {
  // Two statements separated by ';'. Only the first is the result, which is confirmed by its
  // single select item being "a" rather than "b".
  auto run = Parse("SELECT a FROM t; SELECT b FROM u");
  auto* s = RootAs<TLz_SelectStmt>(*run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(U8(static_cast<TLz_ResTarget*>(s->TargetList->GetItems(0))->ValueExpr->GetAsText()), "a");
}

// ---- Select items and aliases ----

TEST(AccessGrammar, SelectItemsAndAliases) {
  // HasAs is 1 whenever an alias is present, even without AS ("SELECT a 'x'"). Whether AS was
  // written is shown only by the alias clause's WithAs. Quoted-string aliases get DBObjType
  // dotAlias, while the bracketed and dotted rows expect 0.
  const struct {
    const char* Sql;
    int32_t HasAs;
    int AsFlag;           // of the alias clause; -1 without one
    const char* Alias;    // the alias token, or the dotted names joined by '.'
    uint8_t ObjectType;   // of the alias token
  } cases[] = {
      {"SELECT a FROM t", 0, -1, "", 0},
      {"SELECT a AS 'x y' FROM t", 1, 1, "'x y'", dotAlias},
      {"SELECT a 'x' FROM t", 1, 0, "'x'", dotAlias},
      {"SELECT a AS b.top FROM t", 1, 1, "b.top", 0},
      {"SELECT a b.c FROM t", 1, 0, "b.c", 0},
      {"SELECT a AS [Order Total] FROM t", 1, 1, "[Order Total]", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    auto* s = RootAs<TLz_SelectStmt>(*run);
    if (s == nullptr) continue;
    auto* target = dynamic_cast<TLz_ResTarget*>(s->TargetList->GetItems(0));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->HasAs, c.HasAs);
    auto* alias = dynamic_cast<TLz_AliasClause*>(target->AliasClause);
    // A negative AsFlag marks a row with no alias clause. The loop skips the alias checks so the
    // null clause is never dereferenced.
    if (c.AsFlag < 0) {
      EXPECT_EQ(alias, nullptr);
      continue;
    }
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->WithAs, c.AsFlag == 1);
    std::string names;
    // An alias may be a single token in AliasName, a list of names in Names, or both. The text
    // built here concatenates them, so "b.top" compares as one string.
    if (alias->AliasName != nullptr) {
      names = Text(alias->AliasName);
      EXPECT_EQ(alias->AliasName->DBObjType, c.ObjectType);
    }
    if (alias->Names != nullptr)
      for (TLzVisitedAbs* item : alias->Names->Items) names += (names.empty() ? "" : ".") + Text(AsSourceToken(item));
    EXPECT_EQ(names, c.Alias);
  }
}

// In the select list '=' assigns; in a condition it compares.
TEST(AccessGrammar, AssignmentInTheSelectList) {
  // The same text "x = a + b" becomes an Assign in the select list and a Comparison in WHERE. Only
  // the position decides which, and a + b is one Arithmetic operand in both.
  auto run = Parse("SELECT x = a + b FROM t WHERE x = a + b");
  auto* s = RootAs<TLz_SelectStmt>(*run);
  ASSERT_NE(s, nullptr);
  auto* target = static_cast<TLz_ResTarget*>(s->TargetList->GetItems(0));
  EXPECT_EQ(Shape(target->ValueExpr), "(Assign x (Arithmetic a b))");
  EXPECT_EQ(Shape(s->WhereCond), "(Comparison x (Arithmetic a b))");
  // A bare * is an attribute expression (Expr_Attr) whose text is "*".
  auto star = Parse("SELECT * FROM t");
  auto* all = static_cast<TLz_ResTarget*>(RootAs<TLz_SelectStmt>(*star)->TargetList->GetItems(0));
  EXPECT_EQ(Expr(all->ValueExpr)->oper, Expr_Attr);
  EXPECT_EQ(U8(all->ValueExpr->GetAsText()), "*");
}

// ---- Joins and table references ----

TEST(AccessGrammar, JoinsInParentheses) {
  // Expected nesting: LEFT OUTER JOIN at the top, with its left side being the parentheses node,
  // which wraps the INNER JOIN. The JOIN word is the join node's own token, and the type words are
  // in JoinKeywords.
  auto run = Parse("SELECT a FROM (t INNER JOIN u ON a = b) LEFT OUTER JOIN v ON c = d");
  auto* s = RootAs<TLz_SelectStmt>(*run);
  ASSERT_NE(s, nullptr);
  auto* outer = dynamic_cast<TLz_JoinExpr*>(s->FromList->GetItems(0));
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->JoinType, 7);
  EXPECT_EQ(OwnTokens(outer), "JOIN");
  EXPECT_EQ(Text(outer->JoinKeywords.First), "LEFT");
  EXPECT_EQ(Text(outer->JoinKeywords.Second), "OUTER");
  auto* qual = dynamic_cast<TLz_JoinQual*>(outer->Qualifier);
  ASSERT_NE(qual, nullptr);
  // The ON condition sits in a TLz_JoinQual with QualKind 2 and "ON" as its own token.
  EXPECT_EQ(qual->QualKind, 2);
  EXPECT_EQ(OwnTokens(qual), "ON");
  EXPECT_EQ(Shape(qual->OnCondition), "(Comparison c d)");
  auto* paren = dynamic_cast<TLz_JoinExpr*>(outer->Left);
  ASSERT_NE(paren, nullptr);
  // Parentheses around a join become a join node of their own, with type 10 and no right side. The
  // wrapped join hangs on Left, and the pair of parentheses is that node's own tokens.
  EXPECT_EQ(paren->JoinType, 10);
  EXPECT_EQ(paren->Right, nullptr);
  EXPECT_EQ(OwnTokens(paren), "( )");
  auto* inner = dynamic_cast<TLz_JoinExpr*>(paren->Left);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->JoinType, 9);
  EXPECT_EQ(Text(inner->JoinKeywords.First), "INNER");

  // Joins group to the left; a plain JOIN has no join-type keywords.
  auto chain = Parse("SELECT a FROM t JOIN u ON a = b RIGHT JOIN v ON c = d, w");
  auto* c = RootAs<TLz_SelectStmt>(*chain);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->FromList->GetCount(), 2);
  auto* right = dynamic_cast<TLz_JoinExpr*>(c->FromList->GetItems(0));
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->JoinType, 5);
  auto* plain = dynamic_cast<TLz_JoinExpr*>(right->Left);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->JoinType, 9);
  EXPECT_EQ(plain->JoinKeywords.First, nullptr);
}

// A plain JOIN and INNER JOIN share type 9. OUTER changes the code (LEFT 4 to 7, RIGHT 5 to 8).
// The second keyword slot holds OUTER, or stays empty so Text gives "-".
TEST(AccessGrammar, JoinKinds) {
  const struct {
    const char* Join;
    uint8_t Kind;
    const char* Word;   // the join type's first word; "" for a plain JOIN
    const char* Outer;  // its OUTER token
  } cases[] = {
      {"JOIN", 9, "", "-"},           {"INNER JOIN", 9, "INNER", "-"}, {"LEFT JOIN", 4, "LEFT", "-"},
      {"LEFT OUTER JOIN", 7, "LEFT", "OUTER"}, {"RIGHT JOIN", 5, "RIGHT", "-"},
      {"RIGHT OUTER JOIN", 8, "RIGHT", "OUTER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Join);
    auto run = Parse(std::string("SELECT a FROM t ") + c.Join + " u ON t.a = u.a");
    auto* s = RootAs<TLz_SelectStmt>(*run);
    if (s == nullptr) continue;
    auto* j = dynamic_cast<TLz_JoinExpr*>(s->FromList->GetItems(0));
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->JoinType, c.Kind);
    EXPECT_EQ(OwnTokens(j), "JOIN");
    EXPECT_EQ(TableItem(j->Left), "t");
    EXPECT_EQ(TableItem(j->Right), "u");
    // A plain JOIN keeps neither keyword slot, so both must be null instead of being compared as
    // text.
    if (c.Word[0] == 0) {
      EXPECT_EQ(j->JoinKeywords.First, nullptr);
      EXPECT_EQ(j->JoinKeywords.Second, nullptr);
      continue;
    }
    EXPECT_EQ(Text(j->JoinKeywords.First), c.Word);
    EXPECT_EQ(Text(j->JoinKeywords.Second), c.Outer);
  }

  // A join in parentheses with an alias.
  auto run = Parse("SELECT a FROM (t INNER JOIN u ON t.a = u.a) AS x, w");
  auto* s = RootAs<TLz_SelectStmt>(*run);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->FromList->GetCount(), 2);
  auto* paren = dynamic_cast<TLz_JoinExpr*>(s->FromList->GetItems(0));
  ASSERT_NE(paren, nullptr);
  EXPECT_EQ(paren->JoinType, 10);
  EXPECT_EQ(paren->Right, nullptr);
  EXPECT_EQ(OwnTokens(paren), "( )");
  auto* alias = dynamic_cast<TLz_AliasClause*>(paren->AliasClause);
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(U8(alias->GetAliasText()), "x");
  EXPECT_TRUE(alias->WithAs);
  auto* inner = dynamic_cast<TLz_JoinExpr*>(paren->Left);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->JoinType, 9);
}

// Table reference forms: aliases with and without AS, a call with its arguments given before or
// after the alias, a WITH hint list, and a derived table. Only the argument and hint parentheses
// and WITH count among the reference's own tokens.
TEST(AccessGrammar, TableReferenceForms) {
  const struct {
    const char* Sql;
    const char* Alias;   // "-" without alias
    int Args;            // argument-list items, -1 without one
    int Hints;           // hint-list items, -1 without one
    const char* Tokens;  // the reference's own tokens
  } cases[] = {
      {"SELECT a FROM t", "-", -1, -1, ""},
      {"SELECT a FROM t x", "x", -1, -1, ""},
      {"SELECT a FROM t AS 'x'", "'x'", -1, -1, ""},
      {"SELECT a FROM f(1, 2) x", "x", 2, -1, "( )"},
      {"SELECT a FROM f x (1)", "x", 1, -1, "( )"},
      {"SELECT a FROM t WITH (h)", "-", -1, 1, "( ) WITH"},
      {"SELECT a FROM (SELECT b FROM u) AS q", "q", -1, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    auto* s = RootAs<TLz_SelectStmt>(*run);
    if (s == nullptr) continue;
    auto* r = dynamic_cast<TLz_TableRef*>(s->FromList->GetItems(0));
    ASSERT_NE(r, nullptr);
    auto* alias = dynamic_cast<TLz_AliasClause*>(r->AliasClause);
    EXPECT_EQ(alias != nullptr ? U8(alias->GetAliasText()) : "-", c.Alias);
    // ArgList and TableHints are reached through Rare(). A count of -1 means the list was never
    // made, which is different from a list with zero items. TableHints is counted through a cast
    // to TLz_List.
    EXPECT_EQ(r->Rare().ArgList != nullptr ? r->Rare().ArgList->GetCount() : -1, c.Args);
    EXPECT_EQ(r->Rare().TableHints != nullptr ? static_cast<TLz_List*>(r->Rare().TableHints)->GetCount() : -1,
              c.Hints);
    EXPECT_EQ(OwnTokens(r), c.Tokens);
  }
}

// ---- Names ----

TEST(AccessGrammar, QualifiedNames) {
  // A qualified name keeps its first part in relname, the separator token in NameSeparator, and
  // the remaining parts in attrs. Keywords such as left and order are accepted as name parts. A
  // one-part name such as order or @p has no separator and no attrs.
  const struct {
    const char* Sql;
    const char* First;
    const char* Separator;
    const char* Parts;   // the part tokens joined by blanks
    const char* Tokens;  // the name's own tokens
  } cases[] = {
      {"SELECT t.* FROM t", "t", ".", "*", "t ."},
      {"SELECT a.b.c FROM t", "a", ".", "b c", "a ."},
      {"SELECT x..y FROM t", "x", "..", "y", ""},
      {"SELECT left.order FROM t", "left", ".", "order", "left ."},
      {"SELECT [Order Details].Quantity FROM t", "[Order Details]", ".", "Quantity", "[Order Details] ."},
      {"SELECT order FROM t", "order", "-", "", ""},
      {"SELECT @p FROM t", "@p", "-", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    auto* s = RootAs<TLz_SelectStmt>(*run);
    if (s == nullptr) continue;
    auto* e = Expr(static_cast<TLz_ResTarget*>(s->TargetList->GetItems(0))->ValueExpr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, Expr_Attr);
    auto* a = dynamic_cast<TLz_Attr*>(e->lexpr.Get());
    ASSERT_NE(a, nullptr);
    // The table's own-token column shows that a single '.' separator is among the name's own
    // tokens ("t ."), while the ".." of "x..y" is not.
    EXPECT_EQ(Text(a->relname), c.First);
    EXPECT_EQ(Text(a->NameSeparator), c.Separator);
    std::string parts;
    // attrs is null for a one-part name, so the joined parts stay empty and match "".
    if (a->attrs != nullptr)
      for (TLzVisitedAbs* p : a->attrs->Items) parts += (parts.empty() ? "" : " ") + Text(AsSourceToken(p));
    EXPECT_EQ(parts, c.Parts);
    EXPECT_EQ(OwnTokens(a), c.Tokens);
  }
}

// ---- Expressions ----

TEST(AccessGrammar, ExpressionTrees) {
  // Precedence and grouping are read from the expected shapes. In "a = b < c", < binds tighter
  // than =, while <> chains to the left. NOT binds before AND, and AND before OR. * binds before +
  // and -. Unary minus binds before ^. LIKE, IS NULL and BETWEEN bind before comparison. The first
  // AND after BETWEEN belongs to BETWEEN, and a later one is logical.
  const struct {
    const char* Condition;
    const char* Shape;
  } cases[] = {
      {"a = b < c", "(Comparison a (Comparison b c))"},
      {"a <> b <> c", "(Comparison (Comparison a b) c)"},
      {"NOT a = 1 AND b = 2", "(AND (NOT (Comparison a 1)) (Comparison b 2))"},
      {"a OR b AND c", "(OR a (AND b c))"},
      {"a + b * c - d", "(Arithmetic (Arithmetic a (Arithmetic b c)) d)"},
      {"-a ^ 2 > b % c", "(Comparison (Arithmetic (Unary a) 2) (Arithmetic b c))"},
      {"a = b NOT LIKE 'x'", "(Comparison a (NotLike b 'x'))"},
      {"a LIKE 'x*'", "(Like a 'x*')"},
      {"a IS NULL", "(IsNull a)"},
      {"a IS NOT NULL", "(IsNotNull a)"},
      {"a < b IS NULL", "(Comparison a (IsNull b))"},
      {"a BETWEEN 1 AND b + 2", "(Between a (BetweenTo 1 (Arithmetic b 2)))"},
      {"a NOT BETWEEN 1 AND 2 AND c", "(AND (NotBetween a (BetweenTo 1 2)) c)"},
      {"a IN (1, 2)", "(In a (Parenthesis (Comma 1 2)))"},
      {"a NOT IN (SELECT b FROM u)", "(NotIn a (subquery))"},
      {"a IN b + 1", "(In a (Arithmetic b 1))"},
      {"a !< b", "(Comparison a b)"},
      {"a & b", "(OP[&] a b)"},
      {"a % = 0", "(Comparison (Arithmetic a) 0)"},
      {"(a, b) IN (SELECT c, d FROM u)", "(In (Parenthesis (Comma a b)) (subquery))"},
      {"a > ALL (SELECT b FROM u)", "(Comparison a (subquery))"},
      {"EXISTS (SELECT 1 FROM u)", "(Exists (subquery))"},
      {"(a)", "(Parenthesis a)"},
      {"% a = ^ b", "(Comparison (Unary a) (Unary b))"},
      {"(a, b) = (SELECT c, d FROM u)", "(Comparison (Parenthesis (Comma a b)) (subquery))"},
      {"(a, b) <> (1, 2)", "(Comparison (Parenthesis (Comma a b)) (Parenthesis (Comma 1 2)))"},
      {"(a, b) NOT IN (SELECT c, d FROM u)", "(NotIn (Parenthesis (Comma a b)) (subquery))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Condition);
    // Each condition is placed in the WHERE of a fixed query, and only the Shape of the resulting
    // condition tree is compared.
    auto run = Parse(std::string("SELECT x FROM t WHERE ") + c.Condition);
    EXPECT_EQ(Shape(Where(*run)), c.Shape);
  }
}

// The quantifier word of a comparison is kept through Rare(): ANY gives 1, SOME gives 2, ALL gives
// 3, and none gives 0 with Text "-". A row on the left takes a quantifier just as a single value
// does.
TEST(AccessGrammar, QuantifiedComparisons) {
  const struct {
    const char* Condition;
    uint8_t Kind;
    const char* Word;
  } cases[] = {
      {"a > ANY (SELECT b FROM u)", 1, "ANY"},
      {"a = SOME (1, 2)", 2, "SOME"},
      {"a <= ALL (b)", 3, "ALL"},
      {"a > b", 0, "-"},
      {"(a, b) = ANY (SELECT c, d FROM u)", 1, "ANY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Condition);
    auto run = Parse(std::string("SELECT x FROM t WHERE ") + c.Condition);
    auto* e = Expr(Where(*run));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, Expr_Comparison);
    EXPECT_EQ(e->Rare().groupcompareType, c.Kind);
    EXPECT_EQ(Text(e->Rare().GroupCompareToken), c.Word);
  }
}

TEST(AccessGrammar, ConstantsCallsAndCase) {
  const struct {
    const char* Item;
    int Kind;  // constant kind, or -1
  } constants[] = {{"12", 71}, {"1.5", 62}, {"'it''s'", 302}, {"NULL", 81}};
  for (const auto& c : constants) {
    SCOPED_TRACE(c.Item);
    auto run = Parse(std::string("SELECT ") + c.Item);
    auto* e = Expr(static_cast<TLz_ResTarget*>(RootAs<TLz_SelectStmt>(*run)->TargetList->GetItems(0))->ValueExpr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, Expr_Const);
    auto* k = dynamic_cast<TLz_Const*>(e->lexpr.Get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->ConstKind, c.Kind);
    EXPECT_EQ(OwnTokens(k), c.Item);
  }
  // Args is -1 when the call has no argument list. This includes Now() with empty parentheses and
  // Count(*), where the star sets agg_star and becomes ArgPrefixToken instead of an argument.
  // DISTINCT and ALL set their flag and are kept as the prefix token too.
  const struct {
    const char* Item;
    const char* Name;
    int Args;  // -1: no list
    int Star, Distinct, All;
    const char* Prefix;
  } calls[] = {
      {"Now()", "Now", -1, 0, 0, 0, "-"},
      {"Left(a, 3)", "Left", 2, 0, 0, 0, "-"},
      {"Count(*)", "Count", -1, 1, 0, 0, "*"},
      {"Sum(DISTINCT a)", "Sum", 1, 0, 1, 0, "DISTINCT"},
      {"Max(ALL a)", "Max", 1, 0, 0, 1, "ALL"},
      {"StDevP(a)", "StDevP", 1, 0, 0, 0, "-"},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.Item);
    auto run = Parse(std::string("SELECT ") + c.Item);
    auto* e = Expr(static_cast<TLz_ResTarget*>(RootAs<TLz_SelectStmt>(*run)->TargetList->GetItems(0))->ValueExpr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, Expr_FuncCall);
    auto* f = dynamic_cast<TLz_FuncCall*>(e->lexpr.Get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(U8(f->funcname->GetAsText()), c.Name);
    EXPECT_EQ(f->args != nullptr ? f->args->GetCount() : -1, c.Args);
    EXPECT_EQ(f->agg_star, c.Star);
    EXPECT_EQ(f->agg_distinct, c.Distinct);
    EXPECT_EQ(f->agg_all, c.All);
    EXPECT_EQ(Text(f->ArgPrefixToken), c.Prefix);
    // Every call, with or without arguments, keeps both of its parenthesis tokens.
    EXPECT_EQ(Text(f->LeftParen), "(");
    EXPECT_EQ(Text(f->RightParen), ")");
  }
  // The CASE node owns only CASE and END. Each WHEN/THEN pair is an item owning those two words,
  // and ELSE lands in a holder whose Item1 is the ELSE token and whose Node1 is its value.
  auto run = Parse("SELECT CASE a WHEN 1 THEN 'x' WHEN 2 THEN 'y' ELSE 'z' END");
  auto* e = dynamic_cast<TLzCaseExpression*>(
      static_cast<TLz_ResTarget*>(RootAs<TLz_SelectStmt>(*run)->TargetList->GetItems(0))->ValueExpr);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(OwnTokens(e), "CASE END");
  ASSERT_NE(e->WhenThenList, nullptr);
  ASSERT_EQ(e->WhenThenList->GetCount(), 2);
  EXPECT_EQ(OwnTokens(AsNode(e->WhenThenList->GetItems(1))), "WHEN THEN");
  auto* otherwise = Holder(e->ElseClause);
  ASSERT_NE(otherwise, nullptr);
  EXPECT_EQ(Text(AsSourceToken(otherwise->Item1)), "ELSE");
  EXPECT_EQ(U8(otherwise->Node1->GetAsText()), "'z'");
}

// ---- INSERT, UPDATE, DELETE ----

TEST(AccessGrammar, InsertForms) {
  // INTO sets InsertFlag to 1. Empty parentheses "()" leave no column list, so the count is -1. An
  // alias on the target clears PlainName. A parenthesised query as the target is still a
  // TLz_TableRef with PlainName 1.
  const struct {
    const char* Sql;
    uint8_t IntoFlag;
    int Columns;     // -1 without a column list
    int Values;      // -1 without VALUES
    bool Query;
    uint8_t PlainName;
  } cases[] = {
      {"INSERT t (a, b) VALUES (1, 2)", 0, 2, 2, false, 1},
      {"INSERT INTO t VALUES (1)", 1, -1, 1, false, 1},
      {"INSERT INTO t () SELECT a FROM u", 1, -1, -1, true, 1},
      {"INSERT INTO t x (a) SELECT a FROM u", 1, 1, -1, true, 0},
      {"INSERT INTO (SELECT a FROM t) VALUES (1)", 1, -1, 1, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    auto* n = RootAs<TLz_InsertStmt>(*run);
    if (n == nullptr) continue;
    EXPECT_EQ(n->InsertFlag, c.IntoFlag);
    auto* target = dynamic_cast<TLz_TableRef*>(n->TargetTable);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Rare().ColumnList != nullptr ? target->Rare().ColumnList->GetCount() : -1, c.Columns);
    EXPECT_EQ(target->PlainName, c.PlainName);
    EXPECT_EQ(n->ValuesList != nullptr ? n->ValuesList->GetCount() : -1, c.Values);
    EXPECT_EQ(n->SourceQuery != nullptr, c.Query);
    // Every case here, whether it uses VALUES or a query, carries a TLzinsert_rest in RestCarrier.
    EXPECT_NE(dynamic_cast<TLzinsert_rest*>(n->RestCarrier), nullptr);
  }
}

TEST(AccessGrammar, UpdateAndDelete) {
  // UPDATE takes a list of tables, a SET list that may assign to a variable, a FROM list and
  // WHERE. The statement's own tokens are UPDATE and SET, and each SET item is an Assign whose own
  // token is '='.
  auto update = Parse("UPDATE t, u SET a = 1, @v = 2 FROM w WHERE b = 3");
  auto* u = RootAs<TLz_UpdateStmt>(*update);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(OwnTokens(u), "UPDATE SET");
  EXPECT_EQ(u->UpdateTables->GetCount(), 2);
  ASSERT_EQ(u->SetList->GetCount(), 2);
  EXPECT_EQ(Shape(AsNode(u->SetList->GetItems(0))), "(Assign a 1)");
  EXPECT_EQ(OwnTokens(AsNode(u->SetList->GetItems(0))), "=");
  EXPECT_EQ(Shape(AsNode(u->SetList->GetItems(1))), "(Assign @v 2)");
  EXPECT_EQ(u->FromList->GetCount(), 1);
  EXPECT_EQ(OwnTokens(u->FromKeywords), "FROM");
  EXPECT_EQ(Shape(u->WhereCond), "(Comparison b 3)");

  // Access DELETE may name fields before FROM. "t.*, u.a" gives two AccessFields, and the aliased
  // "t x" is the target reference.
  auto del = Parse("DELETE t.*, u.a FROM t x WHERE a = 1");
  auto* d = RootAs<TLz_DeleteStmt>(*del);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text(d->DeleteKeyword), "DELETE");
  EXPECT_EQ(Text(d->FromKeyword), "FROM");
  ASSERT_NE(d->AccessFields, nullptr);
  EXPECT_EQ(d->AccessFields->GetCount(), 2);
  EXPECT_NE(dynamic_cast<TLz_TableRef*>(d->TargetTable), nullptr);
  EXPECT_EQ(Shape(d->WhereCond), "(Comparison a 1)");
  // Without a field list or WHERE, AccessFields, WhereKeywords and WhereCond are all null.
  auto plain = Parse("DELETE FROM t");
  auto* p = RootAs<TLz_DeleteStmt>(*plain);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->AccessFields, nullptr);
  EXPECT_EQ(p->WhereKeywords, nullptr);
  EXPECT_EQ(p->WhereCond, nullptr);
}

// A parenthesised target list is compared with a query or a row.
TEST(AccessGrammar, UpdateRowAssignments) {
  // A parenthesised target in SET is parsed as a Comparison, as in a WHERE condition, unlike the
  // single-column "(Assign a 1)" seen in UpdateAndDelete.
  const struct {
    const char* Assignment;
    const char* Shape;
  } cases[] = {
      {"(a) = (SELECT c FROM u)", "(Comparison (Parenthesis a) (subquery))"},
      {"(a, b) = (SELECT c, d FROM u)", "(Comparison (Parenthesis (Comma a b)) (subquery))"},
      {"(a, b) = (1, 2)", "(Comparison (Parenthesis (Comma a b)) (Parenthesis (Comma 1 2)))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Assignment);
    auto run = Parse(std::string("UPDATE t SET ") + c.Assignment);
    auto* u = RootAs<TLz_UpdateStmt>(*run);
    if (u == nullptr) continue;
    ASSERT_EQ(u->SetList->GetCount(), 1);
    EXPECT_EQ(Shape(AsNode(u->SetList->GetItems(0))), c.Shape);
  }
}

// ---- CREATE and DROP ----

TEST(AccessGrammar, DataTypes) {
  // Each type word maps to an ft code, and several words share one code (DOUBLE and DateTime both
  // give 2). A space before the parentheses ("FLOAT4 (8)") still yields length 8. "-" marks an
  // absent precision or scale token.
  const struct {
    const char* Type;
    int Code;
    const char* Length;
    const char* Scale;
  } cases[] = {
      {"DOUBLE", 2, "-", "-"},        {"DateTime", 2, "-", "-"},   {"FLOAT", 3, "-", "-"},
      {"FLOAT4 (8)", 4, "8", "-"},    {"FLOAT8", 5, "-", "-"},     {"NUMERIC(10, 2)", 10, "10", "2"},
      {"NUMBER(5)", 11, "5", "-"},    {"IEEEDOUBLE", 6, "-", "-"}, {"INTEGER", 13, "-", "-"},
      {"INT", 39, "-", "-"},          {"INTEGER1", 18, "-", "-"},  {"INTEGER2", 19, "-", "-"},
      {"INTEGER4", 20, "-", "-"},     {"SMALLINT", 40, "-", "-"},  {"REAL", 41, "-", "-"},
      {"BIT", 21, "-", "-"},          {"BOOLEAN", 22, "-", "-"},   {"LOGICAL", 23, "-", "-"},
      {"LOGICAL1", 24, "-", "-"},     {"YESNO", 25, "-", "-"},     {"CURRENCY", 26, "-", "-"},
      {"MONEY", 27, "-", "-"},        {"SINGLE", 29, "-", "-"},    {"IEEESINGLE", 30, "-", "-"},
      {"SHORT", 31, "-", "-"},        {"CHAR(1)", 46, "1", "-"},   {"VARCHAR(20)", 47, "20", "-"},
      {"TIMESTAMP(6)", 63, "6", "-"}, {"DATE", 62, "-", "-"},      {"TIME", 67, "-", "-"},
      {"LONG", 72, "-", "-"},         {"LONGTEXT", 88, "-", "-"},  {"LONGBINARY", 34, "-", "-"},
      {"MEMO", 35, "-", "-"},         {"GENERAL", 36, "-", "-"},   {"OLEOBJECT", 37, "-", "-"},
      {"TEXT", 84, "-", "-"},         {"GUID", 38, "-", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    // Each type is wrapped as the only column of a CREATE TABLE, so the first table element is the
    // column to inspect.
    auto run = Parse(std::string("CREATE TABLE t (a ") + c.Type + ")");
    auto* t = RootAs<TLz_CreateTableStmt>(*run);
    if (t == nullptr) continue;
    auto* column = dynamic_cast<TLzColumnDef*>(t->TableElements->GetItems(0));
    ASSERT_NE(column, nullptr);
    TLz_TypeName* type = column->ColumnType;
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->ft, c.Code);
    // Every type's first word is tagged dotDatatype, whatever its code.
    EXPECT_EQ(type->TypeWord1->DBObjType, dotDatatype);
    EXPECT_EQ(Text(type->Precision), c.Length);
    EXPECT_EQ(Text(type->Rare().Scale), c.Scale);
  }
}

// Column constraints are expected with level 0, and table constraints with level 1. "b TEXT NOT
// NULL UNIQUE" yields two column constraints, types 1 and 3. The table-level UNIQUE (a, b) also
// has type 3, with level 1 and two columns.
TEST(AccessGrammar, CreateTableWithConstraints) {
  auto run = Parse(
      "CREATE TABLE t (a LONG CONSTRAINT pk PRIMARY KEY, b TEXT NOT NULL UNIQUE, c LONG REFERENCES u (x, y), "
      "CONSTRAINT fk FOREIGN KEY (c) REFERENCES u, UNIQUE (a, b))");
  auto* t = RootAs<TLz_CreateTableStmt>(*run);
  ASSERT_NE(t, nullptr);
  // TempKind is 0 without a TEMP word, yet TempKindNode still exists.
  EXPECT_EQ(OwnTokens(t), "CREATE TABLE ( )");
  EXPECT_EQ(t->TempKind, 0);
  EXPECT_NE(t->TempKindNode, nullptr);
  ASSERT_EQ(t->TableElements->GetCount(), 5);
  // Picks a constraint by element and position. For a column, it indexes that column's
  // RawColumnConstraintList; otherwise the element itself is the table-level constraint and Index
  // is ignored.
  auto constraint = [&](int Element, int Index) -> TLzConstraint* {
    TLz_Node* e = AsNode(t->TableElements->GetItems(Element));
    if (auto* c = dynamic_cast<TLzColumnDef*>(e)) return dynamic_cast<TLzConstraint*>(c->RawColumnConstraintList->GetItems(Index));
    return dynamic_cast<TLzConstraint*>(e);
  };
  const struct {
    int Element, Index;
    uint8_t Type, Level;
    const char* Name;
    int Columns;  // -1 without a column list
  } cases[] = {
      {0, 0, 4, 0, "pk", -1}, {1, 0, 1, 0, "", -1}, {1, 1, 3, 0, "", -1},
      {2, 0, 8, 0, "", -1},   {3, 0, 5, 1, "fk", 1}, {4, 0, 3, 1, "", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Element) + "." + std::to_string(c.Index));
    TLzConstraint* k = constraint(c.Element, c.Index);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->ConstraintType, c.Type);
    EXPECT_EQ(k->ConstraintLevel, c.Level);
    // The constraint name is empty when no CONSTRAINT name was written.
    EXPECT_EQ(U8(k->ConstraintName), c.Name);
    EXPECT_EQ(k->ColumnList != nullptr ? k->ColumnList->GetCount() : -1, c.Columns);
  }
  // "REFERENCES u (x, y)" on column c: the table name is u, there are two columns, and the
  // parentheses are the ParenNode's own tokens. KeyMatch and KeyAction stay 0, while their nodes
  // are still built.
  auto* ref = constraint(2, 0)->RefClause;
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(U8(ref->q_name->GetAsText()), "u");
  ASSERT_NE(ref->column_list, nullptr);
  EXPECT_EQ(ref->column_list->GetCount(), 2);
  EXPECT_EQ(OwnTokens(ref->ParenNode), "( )");
  EXPECT_EQ(ref->KeyMatch, 0);
  EXPECT_EQ(ref->KeyAction, 0);
  EXPECT_NE(ref->MatchNode, nullptr);
  EXPECT_NE(ref->ActionNode, nullptr);
  // REFERENCES with no column list leaves column_list null.
  auto* bare = constraint(3, 0)->RefClause;
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->column_list, nullptr);

  // NULL, and a FOREIGN KEY without REFERENCES (no reference clause).
  auto loose = Parse("CREATE TABLE t (a LONG NULL, FOREIGN KEY (a))");
  auto* l = RootAs<TLz_CreateTableStmt>(*loose);
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->TableElements->GetCount(), 2);
  auto* column = dynamic_cast<TLzColumnDef*>(l->TableElements->GetItems(0));
  ASSERT_NE(column, nullptr);
  auto* null = dynamic_cast<TLzConstraint*>(column->RawColumnConstraintList->GetItems(0));
  ASSERT_NE(null, nullptr);
  EXPECT_EQ(null->ConstraintType, 2);
  EXPECT_EQ(null->ConstraintLevel, 0);
  EXPECT_EQ(Text(null->NullToken), "NULL");
  // NotToken, read through IfMade(), gives nullptr because no NOT was written.
  EXPECT_EQ(null->NotToken.IfMade(), nullptr);
  auto* foreign = dynamic_cast<TLzConstraint*>(l->TableElements->GetItems(1));
  ASSERT_NE(foreign, nullptr);
  EXPECT_EQ(foreign->ConstraintType, 5);
  EXPECT_EQ(foreign->ConstraintLevel, 1);
  EXPECT_EQ(Text(foreign->ForeignToken), "FOREIGN");
  EXPECT_EQ(foreign->ColumnList->GetCount(), 1);
  EXPECT_EQ(foreign->RefClause, nullptr);

  // In the CREATE TABLE ... AS form, the names go to ColumnNames and the query goes to AsQuery.
  // TableElements stays null.
  auto copy = Parse("CREATE TABLE t (a, b) AS SELECT a, b FROM u");
  auto* c = RootAs<TLz_CreateTableStmt>(*copy);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ColumnNames->GetCount(), 2);
  EXPECT_EQ(Text(c->AsToken), "AS");
  EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(c->AsQuery), nullptr);
  EXPECT_EQ(c->TableElements, nullptr);
}

// CREATE INDEX builds its own node; DROP TABLE and DROP INDEX the SQL Server
// nodes, with the one name Access takes.
TEST(AccessGrammar, IndexAndDropNodes) {
  // UNIQUE gives IndexKind 1. The name and table are kept as separate nodes, and the keywords plus
  // the column parentheses are the node's own tokens.
  auto index = Parse("CREATE UNIQUE INDEX i ON t (a ASC, b DESC, c)");
  auto* n = RootAs<TLz_CreateIndexSqlStatement>(*index);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->IndexKind, 1);
  EXPECT_EQ(Text(n->KindToken), "UNIQUE");
  EXPECT_EQ(Text(n->OnToken), "ON");
  EXPECT_EQ(U8(n->IndexName->GetAsText()), "i");
  EXPECT_EQ(U8(n->IndexTable->GetAsText()), "t");
  EXPECT_EQ(OwnTokens(n), "CREATE INDEX ON ( )");
  ASSERT_EQ(n->IndexColumns->GetCount(), 3);
  const int orders[] = {1, 2, 0};
  // Each index column is a holder whose Int1 records its order: ASC gives 1, DESC gives 2, and no
  // word gives 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Holder(AsNode(n->IndexColumns->GetItems(i)))->Int1, orders[i]);

  // DROP TABLE builds the SQL Server drop node. DROP and TABLE are kept in its own fields, so its
  // own-token list is empty.
  auto table = Parse("DROP TABLE t");
  auto* d = RootAs<_TMssqlDropTable>(*table);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text(d->DropToken), "DROP");
  EXPECT_EQ(Text(d->KindToken), "TABLE");
  ASSERT_NE(d->Names, nullptr);
  ASSERT_EQ(d->Names->GetCount(), 1);
  EXPECT_EQ(U8(AsNode(d->Names->GetItems(0))->GetAsText()), "t");
  EXPECT_EQ(OwnTokens(d), "");
  // DROP INDEX builds a single drop item with only the index name. There is no ON table and no
  // WITH options.
  auto drop = Parse("DROP INDEX i");
  auto* i = RootAs<_TMssqlDropIndex>(*drop);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(Text(i->DropToken), "DROP");
  EXPECT_EQ(Text(i->IndexToken), "INDEX");
  ASSERT_NE(i->Items, nullptr);
  ASSERT_EQ(i->Items->GetCount(), 1);
  auto* item = dynamic_cast<_TMssqlDropIndexItem*>(AsNode(i->Items->GetItems(0)));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(U8(item->IndexName->GetAsText()), "i");
  EXPECT_EQ(item->OnToken, nullptr);
  EXPECT_EQ(item->TableName, nullptr);
  EXPECT_EQ(i->WithToken, nullptr);
  EXPECT_EQ(i->Options, nullptr);
  EXPECT_EQ(OwnTokens(i), "");
}

// ---- TRANSFORM and PARAMETERS ----

TEST(AccessGrammar, TransformAndParametersNodes) {
  // TRANSFORM gives a node with Nodetype 411. The aggregate is a select item keeping its alias,
  // the query in between is a full select with its GROUP BY, and the expression after PIVOT is a
  // plain name.
  auto run = Parse("TRANSFORM Sum(x) AS s SELECT a FROM t GROUP BY a PIVOT b");
  auto* t = RootAs<_TAccessTransform>(*run);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Nodetype, 411);
  EXPECT_EQ(Text(t->TransformKeyword), "TRANSFORM");
  EXPECT_EQ(Text(t->PivotKeyword), "PIVOT");
  auto* aggregate = dynamic_cast<TLz_ResTarget*>(t->Aggregate);
  ASSERT_NE(aggregate, nullptr);
  EXPECT_NE(aggregate->AliasClause, nullptr);
  EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(t->Query), nullptr);
  EXPECT_EQ(Shape(t->PivotExpression), "b");

  // PARAMETERS gives a node with Nodetype 412. Each parameter is a _TMssql_declare_var keeping the
  // bracketed name as written, with VariableKind 0 and no AS or initial value.
  auto params = Parse("PARAMETERS [a b] Long, c Text, d DOUBLE");
  auto* p = RootAs<_TAccessParameters>(*params);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Nodetype, 412);
  EXPECT_EQ(Text(p->ParametersKeyword), "PARAMETERS");
  ASSERT_EQ(p->ParameterList->GetCount(), 3);
  auto* item = dynamic_cast<_TMssql_declare_var*>(p->ParameterList->GetItems(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Text(item->VariableName), "[a b]");
  EXPECT_EQ(item->VariableKind, 0);
  EXPECT_EQ(item->AsToken, nullptr);
  EXPECT_EQ(item->InitialValue, nullptr);
  // Long, Text and DOUBLE get 72, 84 and 2, the same codes that LONG, TEXT and DOUBLE get in
  // DataTypes, so the type words match whatever their case.
  EXPECT_EQ(item->DataType->ft, 72);
  EXPECT_EQ(U8(item->GetAsText()), "[a b] Long");
  EXPECT_EQ(static_cast<_TMssql_declare_var*>(p->ParameterList->GetItems(1))->DataType->ft, 84);
  EXPECT_EQ(static_cast<_TMssql_declare_var*>(p->ParameterList->GetItems(2))->DataType->ft, 2);
}

}  // namespace accessgrammartest
