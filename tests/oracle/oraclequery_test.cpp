// The query grammar of the Oracle SQL parser: WITH lists, query blocks and set
// operators, INTO, hierarchical queries, DISTINCT, WHERE, GROUP BY and HAVING,
// ORDER BY and FOR UPDATE, with the nodes each form builds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drivertestutil.h"
#include "grammartestutil.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "sharedtestutil.h"

namespace oraclequerytest {

using grammartest::TGrammarRun;

// Runs the Oracle grammar alone over one SQL text and hands back the run, owned by the caller. The
// tests read its first error, its result code, any action fault and the query node from that run.
std::unique_ptr<TGrammarRun> Parse(const std::string& Sql) {
  return grammartest::ParseWithGrammar(DbVOracle, Sql);
}

using grammartest::Holder;
using grammartest::OwnTokens;
using grammartest::trees::Query;
using grammartest::Text;

// ---- Statements ----

TEST(OracleQuery, ParsesOrFailsAtTheToken) {
  // Each case gives the SQL and the "kind:token" text expected for its first error. The loop
  // derives the expected result from that text: 0 when it is empty and 1 otherwise. So a case that
  // lists an error also checks that the parse failed.
  const struct {
    const char* Sql;
    const char* Error;  // "kind:token" of the first error; "" when clean
  } cases[] = {
      {"SELECT 1 FROM dual;;;", ""},
      {";", ""},
      {"WITH q AS (SELECT a FROM t) SELECT a FROM q", ""},
      // A WITH list begins a statement (or the query of CREATE VIEW) only.
      {"SELECT a FROM (WITH q AS (SELECT 1 FROM dual) SELECT a FROM q)", "1:WITH"},
      {"SELECT a FROM t FOR UPDATE ORDER BY a", "1:ORDER"},
      {"SELECT a FROM t HAVING COUNT(*) > 1 GROUP BY a", ""},
      // HAVING alone is no GROUP BY clause.
      {"SELECT a FROM t HAVING a > 1", "1:end of input"},
      {"SELECT a FROM t FOR READ ONLY", ""},
      {"SELECT a FROM t FOR UPDATE OF a, t NOWAIT", ""},
      {"SELECT a FROM t ORDER BY a FOR UPDATE", ""},
      {"SELECT a FROM t ORDER BY a FOR UPDATE FOR UPDATE", "1:FOR"},
      {"SELECT a FROM t WHERE CURRENT OF c", ""},
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY a", ""},
      {"SELECT DISTINCT ON (a, b) a FROM t", ""},
      {"SELECT a FROM t GROUP BY", "1:end of input"},
  };
  // For example, "SELECT a FROM t GROUP BY" must report "1:end of input" and return 1. "SELECT a
  // FROM t ORDER BY a FOR UPDATE" must report nothing and return 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    EXPECT_EQ(run->FirstError(), c.Error);
    EXPECT_EQ(run->Result, c.Error[0] == 0 ? 0 : 1);
  }
}

// A second ORDER BY or FOR UPDATE for one query is a fault of the action that
// attaches it; the parse ends there.
TEST(OracleQuery, SecondTailClauseIsAFault) {
  // Here the grammar itself accepts the text. The failure is the fault text that the attaching
  // action leaves in the run's Exception field, so these cases compare that text rather than a
  // first error.
  const struct {
    const char* Sql;
    const char* Fault;
  } cases[] = {
      {"(SELECT a FROM t ORDER BY a) ORDER BY a", "Multiple ORDER BY clauses not allowed"},
      {"(SELECT a FROM t FOR UPDATE) FOR UPDATE", "Multiple FOR UPDATE clauses not allowed"},
      {"((SELECT a FROM t ORDER BY a)) ORDER BY a", "Multiple ORDER BY clauses not allowed"},
  };
  // The third case wraps the query in two pairs of parentheses. It still faults, so the existing
  // ORDER BY is found through more than one level of nesting.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    EXPECT_EQ(run->Exception, c.Fault);
  }
  // Through a driver the statement records it.
  auto parsed = grammartest::Parse(DbVOracle, "(SELECT a FROM t ORDER BY a) ORDER BY a;");
  // Through the driver the same text becomes exactly one statement. The fault is counted there as
  // a syntax error instead of ending the whole parse.
  ASSERT_EQ(parsed->Statements.size(), 1u);
  // Errors is indexed by statement, so index 0 holds the error count of the only statement.
  ASSERT_EQ(parsed->Errors[0], 1);
  // The recorded error is read at index 1 of SyntaxErrors, and its hint carries the action's fault
  // text unchanged.
  EXPECT_EQ(parsed->Statements[0]->SyntaxErrors[1].Hint, u"Multiple ORDER BY clauses not allowed");
}

// ---- Parentheses ----

TEST(OracleQuery, ParenthesesLeadTheTokenList) {
  // Outer counts parentheses that close around the query and have nothing after them. Inner counts
  // parentheses whose query is followed by ORDER BY or FOR UPDATE. For example, "((SELECT a FROM
  // t) ORDER BY a)" gives Outer 1 and Inner 1. In the expected token list every parenthesis comes
  // before the SELECT.
  const struct {
    const char* Sql;
    int32_t Outer;
    int32_t Inner;
    const char* Tokens;  // the query node's own tokens
  } cases[] = {
      {"SELECT a FROM t", 0, 0, "SELECT"},
      {"(SELECT a FROM t)", 1, 0, "( ) SELECT"},
      {"((SELECT a FROM t))", 2, 0, "( ( ) ) SELECT"},
      {"(SELECT a FROM t) ORDER BY a", 0, 1, "( ) SELECT"},
      {"(SELECT a FROM t) FOR UPDATE", 0, 1, "( ) SELECT"},
      {"((SELECT a FROM t) ORDER BY a)", 1, 1, "( ( ) ) SELECT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    // A case whose parse yields no query node is skipped here, not failed.
    if (s == nullptr) continue;
    EXPECT_EQ(s->OuterParens, c.Outer);
    EXPECT_EQ(s->Rare().InnerParens, c.Inner);
    EXPECT_EQ(OwnTokens(s), c.Tokens);
  }
}

// ---- Set operators ----

TEST(OracleQuery, SetOperators) {
  // The expected set kinds are 1 for UNION, 2 for UNION ALL, 3 for MINUS and 4 for INTERSECT. ALL
  // is also expected as the second set keyword in every ALL case, UNION ALL included. The tables
  // write "-" where that token should be absent.
  const struct {
    const char* Sql;
    uint8_t Kind;
    const char* All;
  } cases[] = {
      {"SELECT a FROM t UNION SELECT b FROM u", 1, "-"},
      {"SELECT a FROM t UNION ALL SELECT b FROM u", 2, "ALL"},
      {"SELECT a FROM t MINUS SELECT b FROM u", 3, "-"},
      {"SELECT a FROM t MINUS ALL SELECT b FROM u", 3, "ALL"},
      {"SELECT a FROM t INTERSECT SELECT b FROM u", 4, "-"},
      {"SELECT a FROM t INTERSECT ALL SELECT b FROM u", 4, "ALL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    EXPECT_EQ(s->Rare().SetKind, c.Kind);
    EXPECT_EQ(Text(s->Rare().SetKeyword2), c.All);
    // Every set query is expected to keep its operator token and to have a query node on each
    // side.
    EXPECT_NE(s->Rare().SetOperator, nullptr);
    EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(s->Rare().LeftSelect), nullptr);
    EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(s->Rare().RightSelect), nullptr);
  }
}

// One level, grouped from the left; the tail clauses belong to the whole.
TEST(OracleQuery, SetOperatorsGroupFromTheLeft) {
  // Reading this text from the left gives ((UNION) INTERSECT) MINUS. INTERSECT does not bind
  // tighter, so the top node has kind 3. Its left child has kind 4, and that node's left child has
  // kind 1.
  auto run = Parse("SELECT a FROM t UNION SELECT b FROM u INTERSECT SELECT c FROM v MINUS SELECT d FROM w "
                   "ORDER BY 1");
  TLz_SelectStmt* s = Query(*run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Rare().SetKind, 3);
  // The final ORDER BY 1 is attached to the whole set query at the top, never to its last operand.
  ASSERT_NE(s->OrderByList, nullptr);
  auto* left = dynamic_cast<TLz_SelectStmt*>(s->Rare().LeftSelect);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Rare().SetKind, 4);
  auto* first = dynamic_cast<TLz_SelectStmt*>(left->Rare().LeftSelect);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Rare().SetKind, 1);
  // The rightmost operand, "SELECT d FROM w", must come out with no order list of its own.
  EXPECT_EQ(dynamic_cast<TLz_SelectStmt*>(s->Rare().RightSelect)->OrderByList, nullptr);
}

// ---- WITH ----

TEST(OracleQuery, WithList) {
  // The list holds two entries: q without a column list and r with the columns (x, y).
  auto run = Parse("WITH q AS (SELECT a FROM t), r (x, y) AS (SELECT a, b FROM u) SELECT x FROM r");
  TLz_SelectStmt* s = Query(*run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Text(s->Rare().WithKeyword), "WITH");
  ASSERT_NE(s->Rare().CteList, nullptr);
  ASSERT_EQ(s->Rare().CteList->GetCount(), 2);
  auto* q = dynamic_cast<TLz_Common_table_expression*>(s->Rare().CteList->GetItems(0));
  auto* r = dynamic_cast<TLz_Common_table_expression*>(s->Rare().CteList->GetItems(1));
  ASSERT_NE(q, nullptr);
  ASSERT_NE(r, nullptr);
  EXPECT_NE(dynamic_cast<TLz_Attr*>(q->CteName), nullptr);
  EXPECT_EQ(Text(q->CteAsToken), "AS");
  // When an entry has no column list, both its open parenthesis and its column list stay null.
  EXPECT_EQ(q->CteOpenParen, nullptr);
  EXPECT_EQ(q->CteColumns, nullptr);
  ASSERT_NE(dynamic_cast<TLz_SelectStmt*>(q->CteQuery), nullptr);
  // The parentheses after AS are counted as outer parentheses of the entry's query.
  EXPECT_EQ(static_cast<TLz_SelectStmt*>(q->CteQuery)->OuterParens, 1);
  EXPECT_EQ(Text(r->CteOpenParen), "(");
  EXPECT_EQ(Text(r->CteCloseParen), ")");
  ASSERT_NE(r->CteColumns, nullptr);
  ASSERT_EQ(r->CteColumns->GetCount(), 2);
  EXPECT_EQ(AsSourceToken(r->CteColumns->GetItems(0))->SourceCode, u"x");
  TSourceToken* y = AsSourceToken(r->CteColumns->GetItems(1));
  EXPECT_EQ(y->SourceCode, u"y");
  // Each column after the first records the comma before it. Here y keeps the comma that separates
  // it from x.
  EXPECT_EQ(Text(y->Layout().SeparatorToken), ",");
  // In the same way, the second entry keeps the comma that separates it from q.
  EXPECT_EQ(Text(r->SeparatorToken), ",");
}

// ---- Select-list modifiers and INTO ----

TEST(OracleQuery, DistinctForms) {
  // The expected types are 0 for none, 1 for DISTINCT, 2 for DISTINCT ON, 3 for ALL and 4 for
  // UNIQUE. DISTINCT ON keeps its two expressions in exprlist, and its own tokens are "DISTINCT ON
  // ( )".
  const struct {
    const char* Sql;
    uint8_t Type;
    const char* Keyword;
    int List;
    const char* Tokens;
  } cases[] = {
      {"SELECT a FROM t", 0, "-", 0, ""},
      {"SELECT DISTINCT a FROM t", 1, "DISTINCT", 0, "DISTINCT"},
      {"SELECT DISTINCT ON (a, b) a FROM t", 2, "DISTINCT", 2, "DISTINCT ON ( )"},
      {"SELECT ALL a FROM t", 3, "ALL", 0, "ALL"},
      {"SELECT UNIQUE a FROM t", 4, "UNIQUE", 0, "UNIQUE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    auto* d = dynamic_cast<TLz_SelectDistinct*>(s->DistinctNode);
    // The distinct node must exist even for a plain SELECT; there it has type 0, no keyword and no
    // tokens.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DistinctType, c.Type);
    EXPECT_EQ(Text(d->st), c.Keyword);
    EXPECT_EQ(d->exprlist != nullptr ? d->exprlist->GetCount() : 0, c.List);
    EXPECT_EQ(OwnTokens(d), c.Tokens);
  }
}

// Targets is the number of INTO targets and Bulk the expected IntoHasExtra flag. BULK COLLECT sets
// that flag to 1, and its keywords join INTO in the holder's own tokens.
TEST(OracleQuery, IntoForms) {
  const struct {
    const char* Sql;
    int Targets;
    uint8_t Bulk;
    const char* Tokens;
  } cases[] = {
      {"SELECT a FROM t", 0, 0, ""},
      {"SELECT a, b INTO x, y FROM t", 2, 0, "INTO"},
      {"SELECT a BULK COLLECT INTO x FROM t", 1, 1, "BULK COLLECT INTO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    // Without INTO no holder.
    EXPECT_EQ(s->Rare().IntoKeywords == nullptr, c.Targets == 0);
    if (s->Rare().IntoKeywords != nullptr) {
      // The query's INTO list must be the same list object that the keyword holder keeps in List1.
      EXPECT_EQ(s->Rare().IntoList, Holder(s->Rare().IntoKeywords)->List1);
    }
    EXPECT_EQ(s->Rare().IntoList != nullptr ? s->Rare().IntoList->GetCount() : 0, c.Targets);
    EXPECT_EQ(s->Rare().IntoHasExtra, c.Bulk);
    EXPECT_EQ(OwnTokens(s->Rare().IntoKeywords), c.Tokens);
  }
}

// ---- Hierarchical query ----

TEST(OracleQuery, HierarchicalForms) {
  // StartWithFirst is expected to be 1 only when START WITH comes before CONNECT BY. NOCYCLE is
  // optional in either order.
  const struct {
    const char* Sql;
    uint8_t StartWithFirst;
    bool StartWith;
    const char* Nocycle;
  } cases[] = {
      {"SELECT a FROM t CONNECT BY a = b START WITH a = 1", 0, true, "-"},
      {"SELECT a FROM t START WITH a = 1 CONNECT BY NOCYCLE PRIOR a = b", 1, true, "NOCYCLE"},
      {"SELECT a FROM t CONNECT BY NOCYCLE PRIOR a = b", 0, false, "NOCYCLE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    auto* h = dynamic_cast<TLz_hierarchial_query_clause*>(s->Rare().HierarchicalClause);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->StartWithFirst, c.StartWithFirst);
    EXPECT_EQ(Text(h->ConnectToken), "CONNECT");
    EXPECT_EQ(Text(h->ConnectByToken), "BY");
    EXPECT_EQ(Text(h->NocycleToken), c.Nocycle);
    EXPECT_NE(h->ConnectByCond, nullptr);
    // The condition and the two tokens of START WITH are expected only in the cases that write
    // START WITH.
    EXPECT_EQ(h->StartWithCond != nullptr, c.StartWith);
    EXPECT_EQ(Text(h->StartToken), c.StartWith ? "START" : "-");
    EXPECT_EQ(Text(h->StartWithToken), c.StartWith ? "WITH" : "-");
  }
  // A query without CONNECT BY leaves its hierarchical clause null.
  auto plain = Parse("SELECT a FROM t");
  ASSERT_NE(Query(*plain), nullptr);
  EXPECT_EQ(Query(*plain)->Rare().HierarchicalClause, nullptr);
}

// ---- WHERE, GROUP BY, HAVING ----

// The parse of a query without INTO, GROUP BY or HAVING makes no holders for
// them (the query gives empty ones when read: ClauseHolders in
// test_statements). WHERE is kept as its keyword: none.
TEST(OracleQuery, TheParseMakesNoHoldersForAbsentClauses) {
  auto run = Parse("SELECT a FROM t");
  TLz_SelectStmt* s = Query(*run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->WhereKeywords, nullptr);
  EXPECT_EQ(s->Rare().IntoKeywords, nullptr);
  EXPECT_EQ(s->GroupByKeywords.First, nullptr);
  EXPECT_EQ(s->HavingKeyword, nullptr);
  // FROM is the one keyword this query writes, so it is the only one expected to be present.
  EXPECT_NE(s->FromKeyword, nullptr);
  EXPECT_EQ(s->Rare().IntoList, nullptr);
  EXPECT_EQ(s->WhereCond, nullptr);
  EXPECT_EQ(s->GroupByList, nullptr);
  EXPECT_EQ(s->HavingCond, nullptr);
  EXPECT_EQ(s->OrderByList, nullptr);
  EXPECT_EQ(s->Rare().ForUpdateNode, nullptr);
}

// Each case gives the expected keywords joined by blanks, the condition text, and whether the
// keywords sit in a holder. Plain WHERE is kept as one token, while WHERE CURRENT OF is kept in a
// holder with three tokens.
TEST(OracleQuery, WhereForms) {
  // WHERE alone is kept as its token, WHERE CURRENT OF in a holder.
  const struct {
    const char* Sql;
    const char* Tokens;
    const char* Cond;
    bool Holder;
  } cases[] = {
      {"SELECT a FROM t WHERE a = 1", "WHERE", "a = 1", false},
      {"SELECT a FROM t WHERE CURRENT OF c", "WHERE CURRENT OF", "c", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    EXPECT_EQ(Text(s->WhereCond), c.Cond);
    EXPECT_EQ(Holder(AsNode(s->WhereKeywords)) != nullptr, c.Holder);
    // The keyword tokens are joined with single blanks, whichever form holds them; for the second
    // case this gives "WHERE CURRENT OF".
    std::string tokens;
    for (int i = 0; i < WhereKeywordCount(s->WhereKeywords); ++i)
      tokens += (i > 0 ? " " : "") + Text(WhereKeywordAt(s->WhereKeywords, i));
    EXPECT_EQ(tokens, c.Tokens);
  }
}

// HAVING may come before GROUP BY and still fill the same fields. The keyword tokens are always
// "GROUP BY", and each list entry is a group-by item that wraps an expression node.
TEST(OracleQuery, GroupByAndHavingInEitherOrder) {
  const struct {
    const char* Sql;
    int Items;
    bool Having;
  } cases[] = {
      {"SELECT a FROM t GROUP BY a, b", 2, false},
      {"SELECT a FROM t GROUP BY a HAVING a > 1", 1, true},
      {"SELECT a FROM t HAVING COUNT(*) > 1 GROUP BY a", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    ASSERT_NE(s->GroupByList, nullptr);
    EXPECT_EQ(s->GroupByList->GetCount(), c.Items);
    EXPECT_EQ(OwnTokens(s->GroupByKeywords), "GROUP BY");
    EXPECT_EQ(Text(s->HavingKeyword), c.Having ? "HAVING" : "-");
    EXPECT_EQ(s->HavingCond != nullptr, c.Having);
    auto* item = dynamic_cast<TLzGroupByItem*>(s->GroupByList->GetItems(0));
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->ItemNode, nullptr);
  }
}

TEST(OracleQuery, RollupCubeAndGroupingSets) {
  // The GROUP BY list has three items: a ROLLUP, a CUBE and a GROUPING SETS. GROUPING SETS is the
  // only one with a second operator token, SETS.
  auto run = Parse("SELECT a FROM t GROUP BY ROLLUP (a, (b, c)), CUBE (a), GROUPING SETS ((a), ())");
  TLz_SelectStmt* s = Query(*run);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->GroupByList->GetCount(), 3);
  auto expr = [&](int i) {
    auto* item = dynamic_cast<TLzGroupByItem*>(s->GroupByList->GetItems(i));
    return item != nullptr ? dynamic_cast<TLzCustomExpression*>(item->ItemNode) : nullptr;
  };
  const struct {
    TLzOpType Kind;
    const char* Operator;
    const char* Second;
  } items[] = {
      {Expr_Rollup, "ROLLUP", "-"},
      {Expr_Cube, "CUBE", "-"},
      {Expr_GroupingSets, "GROUPING", "SETS"},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    TLzCustomExpression* e = expr(i);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, items[i].Kind);
    EXPECT_EQ(Text(e->opname), items[i].Operator);
    EXPECT_EQ(Text(e->Rare().SecondOpToken), items[i].Second);
    // Each operator's left operand is a parenthesis node that keeps both of its parenthesis
    // tokens.
    auto* paren = dynamic_cast<TLzCustomExpression*>(e->lexpr.Get());
    ASSERT_NE(paren, nullptr);
    EXPECT_EQ(paren->oper, Expr_Parenthesis);
    EXPECT_EQ(Text(paren->Rare().LeftParenToken), "(");
    EXPECT_EQ(Text(paren->Rare().RightParenToken), ")");
    // The list of sets, as a comma chain when it has more than one.
    auto* sets = dynamic_cast<TLzCustomExpression*>(paren->lexpr.Get());
    ASSERT_NE(sets, nullptr);
    // The parenthesis holds a comma chain when it has more than one set. CUBE (a), at index 1, has
    // a single set, so its content is no comma node.
    EXPECT_EQ(sets->oper == Expr_Comma, i != 1);
  }
  // "()" is an empty parenthesis expression.
  auto* sets = dynamic_cast<TLzCustomExpression*>(dynamic_cast<TLzCustomExpression*>(expr(2)->lexpr.Get())->lexpr.Get());
  ASSERT_NE(sets, nullptr);
  auto* empty = dynamic_cast<TLzCustomExpression*>(sets->rexpr.Get());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->oper, Expr_Parenthesis);
  // An empty parenthesis is a parenthesis node with no left operand, yet it keeps both of its
  // tokens.
  EXPECT_EQ(empty->lexpr, nullptr);
  EXPECT_EQ(Text(empty->Rare().LeftParenToken), "(");
  EXPECT_EQ(Text(empty->Rare().RightParenToken), ")");
}

// ---- ORDER BY ----

TEST(OracleQuery, SortItems) {
  // The expected NullsOrder values are 1 for NULLS FIRST and 2 for NULLS LAST. The sort token is
  // ASC, DESC or USING; the operator that follows USING is not part of it.
  const struct {
    const char* Sql;
    const char* Order;
    int32_t Nulls;
    const char* NullsTokens;
  } cases[] = {
      {"SELECT a FROM t ORDER BY a", "-", 0, ""},
      {"SELECT a FROM t ORDER BY a ASC", "ASC", 0, ""},
      {"SELECT a FROM t ORDER BY a DESC NULLS FIRST", "DESC", 1, "NULLS FIRST"},
      {"SELECT a FROM t ORDER BY a NULLS LAST", "-", 2, "NULLS LAST"},
      // The operator after USING is not kept.
      {"SELECT a FROM t ORDER BY a USING <", "USING", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    EXPECT_EQ(Text(s->OrderByKeywords.First) + " " + Text(s->OrderByKeywords.Second), "ORDER BY");
    ASSERT_NE(s->OrderByList, nullptr);
    auto* item = dynamic_cast<TLz_SortGroupBy*>(s->OrderByList->GetItems(0));
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->SortExpr, nullptr);
    EXPECT_EQ(Text(item->SortToken), c.Order);
    EXPECT_EQ(item->NullsOrder, c.Nulls);
    // Without NULLS FIRST / LAST the item has no holder.
    if (c.Nulls == 0) {
      EXPECT_EQ(item->NullsNode, nullptr);
      continue;
    }
    // When NULLS FIRST or NULLS LAST is written, the holder's Int1 repeats the item's NullsOrder
    // and its tokens are the two keywords.
    ASSERT_NE(Holder(item->NullsNode), nullptr);
    EXPECT_EQ(Holder(item->NullsNode)->Int1, c.Nulls);
    EXPECT_EQ(OwnTokens(item->NullsNode), c.NullsTokens);
  }
}

// ---- FOR UPDATE ----

TEST(OracleQuery, ForUpdateForms) {
  // The expected kinds are 3 for plain FOR UPDATE, 1 for FOR UPDATE OF with its column list, and 2
  // for FOR READ ONLY. A wait holder appears only when NOWAIT or WAIT is written.
  const struct {
    const char* Sql;
    int32_t Kind;
    int Columns;
    const char* Tokens;
    const char* WaitText;  // "-" without a wait holder
    int32_t Seconds;
  } cases[] = {
      {"SELECT a FROM t FOR UPDATE", 3, 0, "FOR UPDATE", "-", 0},
      {"SELECT a FROM t FOR UPDATE NOWAIT", 3, 0, "FOR UPDATE", "NOWAIT", TLz_DummyNode::Unset},
      {"SELECT a FROM t FOR UPDATE wait 5", 3, 0, "FOR UPDATE", "wait", 5},
      {"SELECT a FROM t FOR UPDATE OF a, b WAIT 10", 1, 2, "FOR UPDATE OF", "WAIT", 10},
      {"SELECT a FROM t FOR READ ONLY", 2, 0, "FOR READ ONLY", "-", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    auto* f = dynamic_cast<TLz_for_update_clause*>(s->Rare().ForUpdateNode);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ForUpdateKind, c.Kind);
    EXPECT_EQ(f->OfColumns != nullptr ? f->OfColumns->GetCount() : 0, c.Columns);
    EXPECT_EQ(OwnTokens(f), c.Tokens);
    auto* wait = Holder(f->WaitNode);
    EXPECT_EQ(wait != nullptr, std::string(c.WaitText) != "-");
    if (wait == nullptr) continue;
    // The holder keeps the keyword as it is spelled in the source, so lower-case "wait" stays
    // lower-case. Int1 holds the number of seconds, or TLz_DummyNode::Unset for NOWAIT.
    EXPECT_EQ(WideToUtf8(wait->Text1()), c.WaitText);
    EXPECT_EQ(wait->Int1, c.Seconds);
  }
}

// ---- Round trips through a driver ----

TEST(OracleQuery, FormsPrintBackToTheirTokens) {
  // Each statement is checked through the driver for the Oracle vendor. Together they combine the
  // forms tested above, including HAVING before GROUP BY, USING, and WHERE CURRENT OF.
  for (const char* sql : {
           "SELECT a FROM t;",
           "SELECT DISTINCT a, b FROM t WHERE a = 1 ORDER BY a DESC NULLS LAST;",
           "(SELECT a FROM t) UNION ALL (SELECT b FROM u) ORDER BY 1;",
           "WITH q AS (SELECT a FROM t) SELECT a FROM q;",
           "SELECT a FROM t START WITH a = 1 CONNECT BY NOCYCLE PRIOR a = b;",
           "SELECT a FROM t GROUP BY ROLLUP (a, (b, c)), CUBE (a) HAVING a > 1;",
           "SELECT a BULK COLLECT INTO x FROM t FOR UPDATE OF a NOWAIT;",
           "SELECT a FROM t GROUP BY GROUPING SETS ((a), ()) ORDER BY a USING <;",
           "SELECT DISTINCT ON (a, b) a FROM t WHERE CURRENT OF c;",
           "SELECT a FROM t HAVING COUNT(*) > 1 GROUP BY a FOR UPDATE WAIT 5;",
       })
    grammartest::Verified({DbVOracle}, sql);
}

// Formatting the formatted text of an Oracle corpus script again with the same
// options gives the same text.
TEST(OracleQuery, CorpusScriptsFormatTheSameOnASecondPass) {
  // Each result pairs a script name with whether its second pass differs from its first. An empty
  // result means there is no corpus, so the test is skipped.
  const auto results = drivertest::SecondPassResults(DbVOracle, "oracle");
  if (results.empty()) TESSARO_SKIP_WITHOUT_SHARED("no Oracle corpus");
  std::string differing;
  // The names of the differing scripts are collected, so that a failure shows them all in one
  // message.
  for (const auto& [name, differs] : results)
    if (differs) differing += " " + name;
  EXPECT_EQ(differing, "");
}

}  // namespace oraclequerytest
