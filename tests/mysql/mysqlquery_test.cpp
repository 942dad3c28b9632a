// The MySQL parser: its loop settings and error reports, and the query grammar
// (select list, FROM with joins and aliases, WHERE, GROUP BY and HAVING, ORDER
// BY, LIMIT, FOR UPDATE), names and expressions, with the nodes each form builds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/parserfactory.h"
#include "dialects/mysql/lzyaccmysqlsql.h"
#include "dialects/mysql/mysqlcodes.h"
#include "dialects/mysql/mysqlnodes.h"
#include "grammartestutil.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"

namespace mysqlquerytest {

using grammartest::TGrammarRun;

std::unique_ptr<TGrammarRun> Parse(const std::string& Sql) {
  return grammartest::ParseWithGrammar(DbVMysql, Sql);
}

using grammartest::OwnTokens;
using grammartest::trees::Query;
using grammartest::Text;

// The first FROM item of a clean query.
TLz_Node* FirstFromItem(const TGrammarRun& Run) {
  TLz_SelectStmt* s = Query(Run);
  if (s == nullptr || s->FromList == nullptr || s->FromList->Items.empty()) return nullptr;
  return dynamic_cast<TLz_Node*>(s->FromList->Items[0]);
}

// ---- The parser ----

TEST(MysqlParser, MadeByTheFactoryForTheMysqlVendor) {
  TLzParserFactory factory(DbVMysql);
  auto parser = factory.CreateParser();
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->ClassName(), u"TLzParserMySQLSql");
  EXPECT_EQ(parser->DbVendor, DbVMysql);
  EXPECT_EQ(parser->GrammarKind, 7);
}

TEST(MysqlParser, TokenNamesAreLookedUpFirstRowFirst) {
  TLzParserMySQLSql parser;
  const struct {
    int32_t Code;
    const char* Name;
  } cases[] = {
      {cIdentifier, "Identifier"}, {mysql::kwSELECT, "Select"}, {mysql::kwINTERSECT, "intersect"},
      {656, "CONSTRAINTS"},        {873, "OVERLAPS"},           {mysql::kwPASSWORD, "PASSWORD"},
      {60, "<"},                   {62, ">"},                   {64, "@"},
  };
  for (const auto& c : cases) {
    WideString name;
    EXPECT_TRUE(parser.FindTokenName(c.Code, name)) << c.Name;
    EXPECT_EQ(WideToUtf8(name), c.Name);
  }
  EXPECT_EQ(TLzParserMySQLSql::Profile().TokenNameCount, 69);
}

TEST(MysqlParser, ParsesOrFailsAtTheToken) {
  const struct {
    const char* Sql;
    const char* Error;  // "kind:token" of the first error; "" when clean
  } cases[] = {
      {"SELECT 1; SELECT 2", ""},
      {";", ""},
      {"SELECT a FROM t WHERE", "1:end of input"},
      {"SELECT a FROM t HAVING a > 1 GROUP BY a", ""},
      {"SELECT a FROM t HAVING a > 1", "1:end of input"},
      {"SELECT a FROM t LOCK IN SHARE MODE", ""},
      {"SELECT a FROM t ORDER BY a DESC LIMIT 5 FOR UPDATE", ""},
      {"SELECT a FROM t WHERE a < b < c", "1:<"},
      {"SELECT a FROM t WHERE a LIKE b LIKE c", "1:LIKE"},
      // A quoted alias needs AS in a select list, not in FROM.
      {"SELECT a 'x' FROM t", "1:'x'"},
      {"SELECT a AS 'x' FROM t 'y'", ""},
      // (conditions: a select-list item takes no ANY, SOME, ALL or IS OF)
      {"SELECT a FROM t WHERE a = ANY", "1:end of input"},
      {"SELECT a FROM t WHERE a = ANY (", "1:end of input"},
      {"SELECT a FROM t WHERE a = SOME () ORDER BY a", "1:)"},
      {"SELECT a FROM t WHERE a IS OF (", "1:end of input"},
      {"SELECT a FROM t WHERE a IS NOT OF TYPE () ORDER BY a", "1:)"},
      {"SELECT f(x). FROM t", "1:FROM"},
      {"SELECT @v. FROM t", "1:FROM"},
      {"SELECT CURSOR FROM t", "1:FROM"},
      {"SELECT CURSOR (1) FROM t", "1:1"},
      {"SELECT a FROM t WHERE a BETWEEN PRIOR", "1:end of input"},
      // INTERVAL ( e ) is the literal's operand: a unit must follow; a list
      // cut short stops at the token that breaks it.
      {"SELECT INTERVAL(a) FROM t", "1:FROM"},
      {"SELECT INTERVAL(a, 1 FROM t", "1:FROM"},
      {"SELECT INTERVAL(a,) FROM t", "1:)"},
      {"SELECT a FROM t WHERE a IN", "1:end of input"},
      {"SELECT a FROM t WHERE a NOT IN (1,", "1:end of input"},
      {"SELECT a FROM t WHERE a IN b BETWEEN", "1:end of input"},
      {"SELECT a FROM t WHERE a BETWEEN 1 % AND", "1:end of input"},
      {"SELECT a FROM t WHERE a BETWEEN b ^ ^", "1:end of input"},
      {"SELECT a FROM t WHERE a || b ||", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    EXPECT_EQ(run->FirstError(), c.Error);
    EXPECT_EQ(run->Result, c.Error[0] == 0 ? 0 : 1);
  }
}

TEST(MysqlParser, OnlyTheFirstStatementIsTheResult) {
  auto run = Parse("SELECT 1; SELECT 2");
  TLz_SelectStmt* s = Query(*run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SelectKeyword, run->Tokens->GetSourceTokens(0));
  auto empty = Parse(";");
  EXPECT_TRUE(empty->Clean());
  EXPECT_EQ(empty->Parser->RootNode, nullptr);
  for (const char* sql : {"", "  \n", "/* c */ -- d\n"}) {
    auto nothing = Parse(sql);
    EXPECT_EQ(nothing->Result, 1) << sql;
    EXPECT_TRUE(nothing->Errors.empty()) << sql;
  }
}

// Nesting beyond the parser's stack ends the parse with a recorded error,
// never a crash or a silent success.
TEST(MysqlParser, StackOverflowIsRecorded) {
  const std::string sql = "SELECT " + std::string(3000, '(') + "1" + std::string(3000, ')');
  auto run = Parse(sql);
  EXPECT_EQ(run->Result, 1);
  ASSERT_EQ(run->Errors.size(), 1u);
  EXPECT_EQ(run->Errors[0].Hint, "yyparse stack overflow");
  auto parsed = grammartest::Parse(DbVMysql, sql + ";");
  ASSERT_EQ(parsed->Statements.size(), 1u);
  EXPECT_EQ(parsed->Errors[0], 1);
}

// ---- Queries ----

TEST(MysqlQuery, ParenthesesAndTails) {
  const struct {
    const char* Sql;
    int32_t Outer;
    int32_t Inner;
    const char* Tokens;  // the query node's own tokens
    const char* Limit;   // offset/row count
  } cases[] = {
      {"SELECT a FROM t", 0, 0, "SELECT", "-/-"},
      {"((SELECT a FROM t))", 2, 0, "( ( ) ) SELECT", "-/-"},
      {"(SELECT a FROM t) ORDER BY a LIMIT 5", 0, 1, "( ) SELECT", "-/5"},
      {"SELECT a FROM t LIMIT 10, 20", 0, 0, "SELECT", "10/20"},
      {"SELECT a FROM t LIMIT 20 OFFSET 10", 0, 0, "SELECT", "10/20"},
      {"(SELECT a FROM t) LIMIT 3", 0, 0, "( ) SELECT", "-/3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    EXPECT_EQ(s->OuterParens, c.Outer);
    EXPECT_EQ(s->Rare().InnerParens, c.Inner);
    EXPECT_EQ(OwnTokens(s), c.Tokens);
    auto* limit = dynamic_cast<TLz_SelectLimitClause*>(s->Rare().LimitClause);
    EXPECT_EQ(limit != nullptr ? Text(limit->OffsetValue) + "/" + Text(limit->RowCount) : "-/-", c.Limit);
  }
  auto twice = Parse("(SELECT a FROM t ORDER BY a) ORDER BY b");
  EXPECT_EQ(twice->Exception, "Multiple ORDER BY clauses not allowed");
}

TEST(MysqlQuery, DistinctSetOperatorsAndLocks) {
  const struct {
    const char* Sql;
    int Distinct;  // distinct kind of the (left) query block
    int Set;       // set type of the result, 0 for a query block
    int Lock;      // FOR UPDATE kind, 0 without
  } cases[] = {
      {"SELECT a FROM t", 0, 0, 0},
      {"SELECT DISTINCT a FROM t", 1, 0, 0},
      {"SELECT DISTINCTROW a FROM t", 1, 0, 0},
      {"SELECT ALL a FROM t", 3, 0, 0},
      {"SELECT a FROM t UNION SELECT b FROM u", 0, 1, 0},
      {"SELECT a FROM t UNION DISTINCT SELECT b FROM u", 0, 1, 0},
      {"SELECT a FROM t UNION ALL SELECT b FROM u", 0, 2, 0},
      {"SELECT a FROM t FOR UPDATE", 0, 0, 3},
      {"SELECT a FROM t LOCK IN SHARE MODE", 0, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    EXPECT_EQ(s->Rare().SetKind, c.Set);
    auto* block = c.Set != 0 ? static_cast<TLz_SelectStmt*>(s->Rare().LeftSelect) : s;
    auto* d = dynamic_cast<TLz_SelectDistinct*>(block->DistinctNode);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DistinctType, c.Distinct);
    auto* f = dynamic_cast<TLz_for_update_clause*>(s->Rare().ForUpdateNode);
    EXPECT_EQ(f != nullptr ? f->ForUpdateKind : 0, c.Lock);
  }
}

TEST(MysqlQuery, JoinTypesAndQualifications) {
  const struct {
    const char* Sql;
    int Type;
    int Qual;  // 0 none, 1 USING, 2 ON
  } cases[] = {
      {"SELECT * FROM a CROSS JOIN b", 0, 0},
      {"SELECT * FROM a NATURAL JOIN b", 1, 0},
      {"SELECT * FROM a FULL JOIN b ON x", 3, 2},
      {"SELECT * FROM a LEFT JOIN b USING (id)", 4, 1},
      {"SELECT * FROM a RIGHT JOIN b ON x", 5, 2},
      {"SELECT * FROM a LEFT OUTER JOIN b ON a.id = b.id", 7, 2},
      {"SELECT * FROM a RIGHT OUTER JOIN b ON x", 8, 2},
      {"SELECT * FROM a JOIN b ON x", 9, 2},
      {"SELECT * FROM a INNER JOIN b ON x", 9, 2},
      {"SELECT * FROM (a JOIN b ON x) AS j", 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    auto* j = dynamic_cast<TLz_JoinExpr*>(FirstFromItem(*run));
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->JoinType, c.Type);
    auto* q = dynamic_cast<TLz_JoinQual*>(j->Qualifier);
    EXPECT_EQ(q != nullptr ? q->QualKind : 0, c.Qual);
  }
  // Joins nest to the left, except after a CROSS or NATURAL join.
  auto left = Parse("SELECT * FROM a JOIN b ON x JOIN c ON y");
  auto* outer = dynamic_cast<TLz_JoinExpr*>(FirstFromItem(*left));
  ASSERT_NE(outer, nullptr);
  EXPECT_NE(dynamic_cast<TLz_JoinExpr*>(outer->Left), nullptr);
  auto cross = Parse("SELECT * FROM a CROSS JOIN b LEFT JOIN c ON x");
  auto* c = dynamic_cast<TLz_JoinExpr*>(FirstFromItem(*cross));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->JoinType, 0);
  auto* right = dynamic_cast<TLz_JoinExpr*>(c->Right);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->JoinType, 4);
}

// After a CROSS or NATURAL join, LEFT and RIGHT join the table before them
// first; any other join keyword joins the cross or natural join as a whole.
TEST(MysqlQuery, JoinsAfterACrossOrNaturalJoin) {
  const struct {
    const char* Sql;
    int Outer;  // the join type of the FROM item
    int Inner;  // that of the join inside it
    bool Left;  // the inner join is its left side (else its right side)
  } cases[] = {
      {"SELECT * FROM a CROSS JOIN b LEFT JOIN c ON x", 0, 4, false},
      {"SELECT * FROM a NATURAL JOIN b RIGHT OUTER JOIN c ON x", 1, 8, false},
      {"SELECT * FROM a CROSS JOIN b JOIN c ON x", 9, 0, true},
      {"SELECT * FROM a CROSS JOIN b INNER JOIN c ON x", 9, 0, true},
      {"SELECT * FROM a NATURAL JOIN b FULL OUTER JOIN c USING (k)", 6, 1, true},
      {"SELECT * FROM a CROSS JOIN b CROSS JOIN c", 0, 0, true},
      {"SELECT * FROM a CROSS JOIN b NATURAL JOIN c", 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    auto* j = dynamic_cast<TLz_JoinExpr*>(FirstFromItem(*run));
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->JoinType, c.Outer);
    auto* inner = dynamic_cast<TLz_JoinExpr*>(c.Left ? j->Left : j->Right);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->JoinType, c.Inner);
    EXPECT_EQ(dynamic_cast<TLz_JoinExpr*>(c.Left ? j->Right : j->Left), nullptr);
  }
}

TEST(MysqlQuery, SelectItemsAndAliases) {
  auto run = Parse("SELECT a, b AS c, d e, f AS 'g', *, t.* FROM t AS x, u y, (SELECT 1) AS d");
  TLz_SelectStmt* s = Query(*run);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->TargetList->Items.size(), 6u);
  const int hasAlias[] = {0, 1, 1, 1, 0, 0};
  const int withAs[] = {-1, 1, 0, 1, -1, -1};
  for (size_t i = 0; i < 6; ++i) {
    auto* t = dynamic_cast<TLz_ResTarget*>(s->TargetList->Items[i]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->HasAs, hasAlias[i]) << i;
    auto* a = dynamic_cast<TLz_AliasClause*>(t->AliasClause);
    EXPECT_EQ(a != nullptr ? int(a->WithAs) : -1, withAs[i]) << i;
  }
  auto* quoted = dynamic_cast<TLz_AliasClause*>(static_cast<TLz_ResTarget*>(s->TargetList->Items[3])->AliasClause);
  EXPECT_EQ(Text(quoted->AliasName), "'g'");
  ASSERT_EQ(s->FromList->Items.size(), 3u);
  const char* aliases[] = {"x", "y", "d"};
  for (size_t i = 0; i < 3; ++i) {
    auto* r = dynamic_cast<TLz_TableRef*>(s->FromList->Items[i]);
    ASSERT_NE(r, nullptr);
    auto* a = dynamic_cast<TLz_AliasClause*>(r->AliasClause);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(WideToUtf8(a->GetAliasText()), aliases[i]);
  }
  EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(static_cast<TLz_TableRef*>(s->FromList->Items[2])->TableSource),
            nullptr);
}

// ---- Names ----

TEST(MysqlNames, KeywordsWhereANameStands) {
  const struct {
    const char* Sql;
    const char* Error;
  } cases[] = {
      {"SELECT extract FROM t", ""},
      {"SELECT t.repeat FROM t", ""},
      {"SELECT a AS BEGIN FROM t", ""},
      {"SELECT a BEGIN FROM t", ""},
      {"SELECT handler FROM t", ""},
      {"SELECT date, year, `select` FROM t", ""},
      {"SELECT LEFT.x, a.FULL FROM t", ""},
      {"SELECT IF(a, b, c), LEFT(s, 2), INSERT(s, 1, 2, t) FROM t", ""},
      // HANDLER names a column but is no alias; BEGIN no column.
      {"SELECT a HANDLER FROM t", "1:HANDLER"},
      {"SELECT BEGIN FROM t", "1:BEGIN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    EXPECT_EQ(run->FirstError(), c.Error);
  }
}

// ---- Expressions ----

// The operator of the root expression of a condition, and of its right
// operand (select-list items take the item expression: MysqlExpr.ItemExpressions).
TEST(MysqlExpr, OperatorsBindByLevel) {
  const struct {
    const char* Item;
    int Root;
    int Right;  // -1 when the right operand is no expression
  } cases[] = {
      {"NOT a = b", Expr_NOT, Expr_Comparison},
      {"a OR b AND c", Expr_OR, Expr_AND},
      {"a AND b OR c", Expr_OR, Expr_Attr},
      {"a = b + c * d", Expr_Comparison, Expr_Arithmetic},
      {"a NOT LIKE b ESCAPE c", Expr_NotLike, Expr_Escape},
      {"a LIKE b IN (x)", Expr_Comparison, Expr_In},
      {"a NOT BETWEEN 1 AND 2", Expr_NotBetween, Expr_BetweenTo},
      {"a NOT IN (1, 2)", Expr_NotIn, Expr_Parenthesis},
      {"a IS NOT NULL", Expr_IsNotNull, -1},
      {"a XOR b", Expr_XOR, Expr_Attr},
      {"a DIV b", Expr_Arithmetic, Expr_Attr},
      {"a || b", Expr_OP, Expr_Attr},
      {"@v := 1", Expr_Comparison, Expr_Const},
      {"count(*)", Expr_FuncCall, -1},
      {"EXISTS (SELECT 1)", Expr_Exists, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    auto run = Parse(std::string("SELECT a FROM t WHERE ") + c.Item);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    auto* e = dynamic_cast<TLzCustomExpression*>(s->WhereCond);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, c.Root);
    auto* r = dynamic_cast<TLzCustomExpression*>(e->rexpr.Get());
    EXPECT_EQ(r != nullptr ? int(r->oper) : -1, c.Right);
  }
}

// Comparisons with ANY, SOME or ALL: an Expr_Comparison whose quantifier
// kind and word are on it, over a sub-query, a parenthesised row or one
// parenthesised expression. Any operator, an arithmetic sign included, makes
// the comparison (in a condition: a select-list item takes none).
TEST(MysqlExpr, ComparisonsWithAnySomeAll) {
  const struct {
    const char* Item;
    const char* Operator;
    int Kind;              // groupcompareType
    const char* Word;      // the quantifier token
    int Right;             // the operator of the right operand
    const char* RightLeft; // the class of the right operand's left operand
    const char* Text;      // the item's text; nil over a sub-query, whose text
                           // its statement gives after the driver's analysis
  } cases[] = {
      {"a = ANY (SELECT b FROM u)", "=", 1, "ANY", Expr_subquery, "TSelectSqlStatement", nullptr},
      {"a <> SOME (SELECT b FROM u)", "<>", 2, "SOME", Expr_subquery, "TSelectSqlStatement", nullptr},
      {"a > all (select b from u)", ">", 3, "all", Expr_subquery, "TSelectSqlStatement", nullptr},
      {"a < ANY (1, 2)", "<", 1, "ANY", Expr_Parenthesis, "TLzCustomExpression", "a < ANY (1,2)"},
      {"a + SOME (b)", "+", 2, "SOME", Expr_Parenthesis, "TLzCustomExpression", "a + SOME (b)"},
      {"a || ALL (b)", "||", 3, "ALL", Expr_Parenthesis, "TLzCustomExpression", "a || ALL (b)"},
      {"(a, b) = ANY (SELECT c, d FROM u)", "=", 1, "ANY", Expr_subquery, "TSelectSqlStatement", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    auto run = Parse(std::string("SELECT a FROM t WHERE ") + c.Item);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    TLz_SelectStmt* s = Query(*run);
    ASSERT_NE(s, nullptr);
    auto* e = dynamic_cast<TLzCustomExpression*>(s->WhereCond);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, Expr_Comparison);
    EXPECT_EQ(Text(e->opname), c.Operator);
    EXPECT_EQ(e->Rare().groupcompareType, c.Kind);
    EXPECT_EQ(Text(e->Rare().GroupCompareToken), c.Word);
    auto* r = dynamic_cast<TLzCustomExpression*>(e->rexpr.Get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->oper, c.Right);
    EXPECT_EQ(r->lexpr != nullptr ? WideToUtf8(r->lexpr->ClassName()) : "-", c.RightLeft);
    if (c.Text != nullptr) {
      EXPECT_EQ(WideToUtf8(e->GetAsText()), c.Text);
    }
  }
  // ANY and SOME stay names where no comparison operator comes before them.
  for (const char* sql : {"SELECT any FROM t", "SELECT any(x) FROM t", "SELECT a AS some FROM t", "SELECT a some FROM t"}) {
    auto run = Parse(sql);
    EXPECT_TRUE(run->Clean()) << sql << " " << run->FirstError();
  }
  EXPECT_EQ(Parse("SELECT a FROM t WHERE a = ALL ORDER BY a")->FirstError(), "1:ORDER");
  grammartest::Verified({DbVMysql}, "SELECT a FROM t WHERE a = ANY (SELECT b FROM u) AND c >= ALL (SELECT d FROM v);");
}

// IS [NOT] OF [TYPE] (types) in a condition: an Expr_NotSupported with the IS
// token and no operands; the types are read and dropped.
TEST(MysqlExpr, IsOfIsUnsupported) {
  const char* items[] = {"a IS OF (INT)", "a IS OF TYPE (ONLY x.t, VARCHAR(10))", "a IS NOT OF (t)",
                         "a IS NOT OF TYPE (ONLY INT)"};
  for (const char* item : items) {
    SCOPED_TRACE(item);
    auto run = Parse(std::string("SELECT a FROM t WHERE ") + item);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    TLz_SelectStmt* s = Query(*run);
    ASSERT_NE(s, nullptr);
    auto* e = dynamic_cast<TLzCustomExpression*>(s->WhereCond);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, Expr_NotSupported);
    EXPECT_EQ(Text(e->opname), "IS");
    EXPECT_EQ(e->lexpr, nullptr);
    EXPECT_EQ(e->rexpr, nullptr);
  }
  EXPECT_EQ(Parse("SELECT a FROM t WHERE a IS OF ()")->FirstError(), "1:)");
  EXPECT_EQ(Parse("SELECT a FROM t WHERE a IS OF INT")->FirstError(), "1:INT");
}

// The bounds of BETWEEN are restricted expressions: comparisons, PRIOR and
// the prefix operators, but no AND, OR, NOT, LIKE, IN or IS.
TEST(MysqlExpr, BetweenBoundsAreRestrictedExpressions) {
  const struct {
    const char* Condition;
    const char* Shape;
  } cases[] = {
      {"a BETWEEN x = y AND z", "(Between a (BetweenTo (Comparison x y) z))"},
      {"a BETWEEN x < 1 AND y >= 2", "(Between a (BetweenTo (Comparison x 1) (Comparison y 2)))"},
      {"a BETWEEN ^1 AND %2", "(Between a (BetweenTo (Unary 1) (Unary 2)))"},
      {"a BETWEEN PRIOR b AND c", "(Between a (BetweenTo (Other[PRIOR] b) c))"},
      {"a BETWEEN || b AND c", "(Between a (BetweenTo (OP[||] b) c))"},
      // The comparison after the high bound is the whole BETWEEN's.
      {"a BETWEEN 1 AND b = c", "(Comparison (Between a (BetweenTo 1 b)) c)"},
      {"a BETWEEN 1 AND 2 AND c", "(AND (Between a (BetweenTo 1 2)) c)"},
      {"a BETWEEN x < y < z AND 1", "error at 1:<"},
      {"a BETWEEN x LIKE y AND 1", "error at 1:LIKE"},
      // Trailing %, ^ and operator token on the nearest operand; a sign or
      // an operator after one begins a prefixed right operand instead.
      {"a BETWEEN b % AND c", "(Between a (BetweenTo (Arithmetic b) c))"},
      {"a BETWEEN 1 AND b ^", "(Between a (BetweenTo 1 (Arithmetic b)))"},
      {"a BETWEEN b || AND c", "(Between a (BetweenTo (OP[||] b) c))"},
      {"a BETWEEN x + b % AND 1", "(Between a (BetweenTo (Arithmetic x (Arithmetic b)) 1))"},
      {"a BETWEEN b % - c AND d", "(Between a (BetweenTo (Arithmetic b (Unary c)) d))"},
      {"a BETWEEN b ^ ^ c AND d", "(Between a (BetweenTo (Arithmetic b (Unary c)) d))"},
  };
  for (const auto& c : cases) EXPECT_EQ(grammartest::WhereShape(DbVMysql, c.Condition), c.Shape) << c.Condition;
}

// A trailing operator token ends its operand where no operand follows it;
// before a sign, an operator token, NOT or a name it is the binary operator.
// A prefix operator token binds at the level of the binary one: its operand
// takes the signs and IS NULL, not a comparison.
TEST(MysqlExpr, OperatorTokenPrefixAndTrailing) {
  const struct {
    const char* Condition;
    const char* Shape;
  } cases[] = {
      {"a ||", "(OP[||] a)"},
      {"a || AND b", "(AND (OP[||] a) b)"},
      {"a + b ||", "(OP[||] (Arithmetic a b))"},
      {"a || = b", "(Comparison (OP[||] a) b)"},
      {"(a ||)", "(Parenthesis (OP[||] a))"},
      {"a || b", "(OP[||] a b)"},
      {"a || - b", "(OP[||] a (Unary b))"},
      {"a << >> b", "(OP[<<] a (OP[>>] b))"},
      {"a || NOT b", "(OP[||] a (NOT b))"},
      {"|| a + b", "(OP[||] (Arithmetic a b))"},
      {"|| a IS NULL", "(OP[||] (IsNull a))"},
      {"|| a = b", "(Comparison (OP[||] a) b)"},
      {"|| a || b", "(OP[||] (OP[||] a) b)"},
      // ANY and SOME after the operator token stay the quantifier.
      {"a || ANY (b)", "(Comparison a (Parenthesis b))"},
  };
  for (const auto& c : cases) EXPECT_EQ(grammartest::WhereShape(DbVMysql, c.Condition), c.Shape) << c.Condition;
  grammartest::Verified({DbVMysql}, "SELECT a FROM t WHERE a || AND b && AND c BETWEEN d % AND e ^;");
}

// The right operand of IN: a parenthesised list, or one item expression that
// takes in the operators tighter than IN and stops at the looser ones.
TEST(MysqlExpr, InOperands) {
  const struct {
    const char* Condition;
    const char* Shape;
  } cases[] = {
      {"x IN (1, 2, 3)", "(In x (Parenthesis (Comma 1 (Comma 2 3))))"},
      {"x IN (1)", "(In x (Parenthesis 1))"},
      {"x IN (SELECT b FROM u)", "(In x (subquery))"},
      {"a IN b", "(In a b)"},
      {"a IN b + c * d", "(In a (Arithmetic b (Arithmetic c d)))"},
      {"a IN b || c", "(In a (OP[||] b c))"},
      {"a NOT IN b IS NULL", "(NotIn a (IsNull b))"},
      {"a IN -b", "(In a (Unary b))"},
      {"a IN NOT b", "(In a (NOT b))"},
      {"a IN b AND c", "(AND (In a b) c)"},
      {"a IN b = c", "(Comparison (In a b) c)"},
      {"a IN b LIKE c", "(Comparison (In a b) c)"},
      {"a IN b IN c", "(In (In a b) c)"},
      {"a IN b NOT IN c", "(NotIn (In a b) c)"},
      {"a IN b DIV c", "(Arithmetic (In a b) c)"},
      {"a IN f(x) + 1", "(In a (Arithmetic (FuncCall f(x)) 1))"},
  };
  for (const auto& c : cases) EXPECT_EQ(grammartest::WhereShape(DbVMysql, c.Condition), c.Shape) << c.Condition;
  grammartest::Verified({DbVMysql}, "SELECT a IN b + 1, c NOT IN d FROM t WHERE e IN (1, 2) OR f IN (SELECT g FROM u);");
}

// INTERVAL with a unit after its operand is the INTERVAL literal; INTERVAL
// with a parenthesised list of two or more items the INTERVAL function.
TEST(MysqlExpr, IntervalLiteralAndCall) {
  const struct {
    const char* Condition;
    const char* Shape;
  } cases[] = {
      {"d > INTERVAL 3 DAY", "(Comparison d INTERVAL 3 DAY)"},
      {"d > INTERVAL (1 + 2) DAY", "(Comparison d INTERVAL (1 + 2) DAY)"},
      {"INTERVAL(a, 1, 2) > 0", "(Comparison (FuncCall INTERVAL(a,1,2)) 0)"},
      {"INTERVAL((a), b) > 0", "(Comparison (FuncCall INTERVAL((a),b)) 0)"},
  };
  for (const auto& c : cases) EXPECT_EQ(grammartest::WhereShape(DbVMysql, c.Condition), c.Shape) << c.Condition;
  auto run = Parse("SELECT INTERVAL(a, 1, 2), INTERVAL 3 DAY FROM t");
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  TLzCustomExpression* e = grammartest::trees::TargetExpr(*run);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->oper, Expr_FuncCall);
  EXPECT_EQ(e->opname, nullptr);
  auto* call = dynamic_cast<TLz_FuncCall*>(e->lexpr.Get());
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(WideToUtf8(call->GetFunctionName()), "INTERVAL");
  ASSERT_NE(call->args, nullptr);
  EXPECT_EQ(call->args->GetCount(), 3);
  EXPECT_EQ(call->agg_star + call->agg_distinct + call->agg_all, 0);
  EXPECT_EQ(Text(call->LeftParen) + Text(call->RightParen), "()");
  auto* literal = dynamic_cast<TLz_Const*>(grammartest::trees::TargetExpr(*run, 1)->lexpr.Get());
  ASSERT_NE(literal, nullptr);
  EXPECT_EQ(literal->ConstKind, 356);
  grammartest::Verified({DbVMysql}, "SELECT INTERVAL(a, 1, 2), d + INTERVAL (1 + 2) DAY FROM t;");
}

// Primaries: a user variable or a call with a name after a ".", CURSOR over a
// query, CURRENT TIMESTAMP, FULL and LEFT as names.
TEST(MysqlExpr, PrimaryForms) {
  const struct {
    const char* Item;
    const char* Shape;
    const char* Text;  // nil over a query, whose text its statement gives
  } cases[] = {
      {"@v.field", "@v.field", "@v.field"},
      {"t.*", "t.*", "t.*"},
      {"CURSOR (SELECT 1)", "(Cursor (subquery))", nullptr},
      {"f(x).y", "(FuncCall f(x))", "f(x).y"},
      // The shared text of an operator expression without an operator token.
      {"CURRENT TIMESTAMP", "(Other[-] CURRENT TIMESTAMP)", " CURRENT TIMESTAMP"},
      {"full + left", "(Arithmetic full left)", "full + left"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    auto run = Parse(std::string("SELECT ") + c.Item + " FROM t");
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    TLzCustomExpression* e = grammartest::trees::TargetExpr(*run);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(grammartest::Shape(e), c.Shape);
    if (c.Text != nullptr) {
      EXPECT_EQ(WideToUtf8(e->GetAsText()), c.Text);
    }
  }
  auto call = Parse("SELECT f(x).y FROM t");
  TLzCustomExpression* e = grammartest::trees::TargetExpr(*call);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Text(e->opname), "y");
  EXPECT_EQ(Text(e->opname->Layout().SeparatorToken), ".");
  auto variable = Parse("SELECT @v.field FROM t");
  auto* attr = dynamic_cast<TLz_Attr*>(grammartest::trees::TargetExpr(*variable)->lexpr.Get());
  ASSERT_NE(attr, nullptr);
  EXPECT_EQ(Text(attr->relname), "@v");
  EXPECT_EQ(Text(attr->NameSeparator), ".");
  ASSERT_NE(attr->attrs, nullptr);
  EXPECT_EQ(attr->attrs->GetCount(), 1);
  // CURRENT alone is a name; with TIMESTAMP after it the value.
  auto current = Parse("SELECT current FROM t");
  EXPECT_EQ(grammartest::Shape(grammartest::trees::TargetExpr(*current)), "current");
  grammartest::Verified({DbVMysql}, "SELECT @v.x, CURRENT TIMESTAMP, f(a).b FROM t1 LEFT JOIN t2 ON t1.a = t2.a;");
}

// Between a parenthesised row and a row or a query every operator makes a
// row comparison; elsewhere the signs stay arithmetic.
TEST(MysqlExpr, RowComparisons) {
  const struct {
    const char* Condition;
    const char* Shape;
  } cases[] = {
      {"(a, b) + (c, d)", "(Comparison (Parenthesis (Comma a b)) (Parenthesis (Comma c d)))"},
      {"(a, b, c) - (d, e, f)",
       "(Comparison (Parenthesis (Comma a (Comma b c))) (Parenthesis (Comma d (Comma e f))))"},
      {"(a, b) = (c, d)", "(Comparison (Parenthesis (Comma a b)) (Parenthesis (Comma c d)))"},
      {"(a, b) <=> (c, d)", "(Comparison (Parenthesis (Comma a b)) (Parenthesis (Comma c d)))"},
      {"(a, b) * (SELECT c, d FROM u)", "(Comparison (Parenthesis (Comma a b)) (subquery))"},
      {"(a, b) IN (SELECT c, d FROM u)", "(In (Parenthesis (Comma a b)) (subquery))"},
      {"(a, b) NOT IN (SELECT c, d FROM u)", "(NotIn (Parenthesis (Comma a b)) (subquery))"},
      {"(a) + (b)", "(Arithmetic (Parenthesis a) (Parenthesis b))"},
      {"a + (c, d)", "(Arithmetic a (Parenthesis (Comma c d)))"},
      {"(a, b) || c", "(OP[||] (Parenthesis (Comma a b)) c)"},
  };
  for (const auto& c : cases) EXPECT_EQ(grammartest::WhereShape(DbVMysql, c.Condition), c.Shape) << c.Condition;
}

TEST(MysqlExpr, CallsAndLiterals) {
  auto run = Parse("SELECT count(DISTINCT a, b), f(), db.f(x), 1, 1.5, 'x', NULL, CASE WHEN a THEN 1 END FROM t");
  TLz_SelectStmt* s = Query(*run);
  ASSERT_NE(s, nullptr);
  auto call = [&](size_t i) {
    auto* e = static_cast<TLzCustomExpression*>(static_cast<TLz_ResTarget*>(s->TargetList->Items[i])->ValueExpr);
    return dynamic_cast<TLz_FuncCall*>(e->lexpr.Get());
  };
  ASSERT_NE(call(0), nullptr);
  EXPECT_EQ(call(0)->agg_distinct, 1);
  EXPECT_EQ(call(0)->args->Items.size(), 2u);
  ASSERT_NE(call(1), nullptr);
  EXPECT_EQ(call(1)->args, nullptr);
  EXPECT_EQ(Text(call(1)->LeftParen) + Text(call(1)->RightParen), "()");
  ASSERT_NE(call(2), nullptr);
  EXPECT_EQ(WideToUtf8(call(2)->GetFunctionName()), "f");
  const int kinds[] = {71, 62, 302, 81};
  for (size_t i = 0; i < 4; ++i) {
    auto* e = static_cast<TLzCustomExpression*>(static_cast<TLz_ResTarget*>(s->TargetList->Items[3 + i])->ValueExpr);
    auto* k = dynamic_cast<TLz_Const*>(e->lexpr.Get());
    ASSERT_NE(k, nullptr) << i;
    EXPECT_EQ(k->ConstKind, kinds[i]) << i;
  }
  auto* c = dynamic_cast<TLzCaseExpression*>(static_cast<TLz_ResTarget*>(s->TargetList->Items[7])->ValueExpr);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->WhenThenList->Items.size(), 1u);
}

// The calls with a syntax of their own: one TLz_FuncCall each.
TEST(MysqlExpr, SpecialCalls) {
  const struct {
    const char* Call;
    int FuncType, TrimType;
    int Args;            // argument items, -1 for none
    const char* First;   // the class of the first argument item, or its operator
    const char* Text;
  } cases[] = {
      {"TRIM(x)", 1, 0, 1, "Attr", "TRIM(x)"},
      {"TRIM(LEADING 'a' FROM s)", 1, 2, 1, "FROM", "TRIM(LEADING  'a' FROM s)"},
      // BOTH before FROM is a name: the trim argument is BOTH FROM s.
      {"TRIM(BOTH FROM s)", 1, 0, 1, "FROM", "TRIM( BOTH FROM s)"},
      {"CAST(x AS CHAR(10))", 2, 0, 1, "TLz_CastArg", "CAST(x AS CHAR(10))"},
      {"CAST(x AS UNSIGNED INTEGER)", 2, 0, 1, "TLz_CastArg", "CAST(x AS UNSIGNED INTEGER)"},
      {"CONVERT(x USING utf8)", 3, 0, 1, "USING", "CONVERT( x USING utf8)"},
      {"CONVERT(x, SIGNED)", 3, 0, 2, "Attr", "CONVERT(x,SIGNED)"},
      {"SUBSTRING(s FROM 2 FOR 3)", 0, 0, 1, "FROM", "SUBSTRING( s FROM  2 FOR 3)"},
      {"SUBSTRING(s, 2, 3)", 0, 0, 3, "Attr", "SUBSTRING(s,2,3)"},
      {"DATE_ADD(d, INTERVAL 1 DAY)", 0, 0, 2, "Attr", "DATE_ADD(d,INTERVAL 1 DAY)"},
      {"TIMESTAMPDIFF(SQL_TSI_DAY, a, b)", 0, 0, 3, "Const", "TIMESTAMPDIFF(SQL_TSI_DAY,a,b)"},
      {"EXTRACT()", 4, 0, -1, "-", "EXTRACT()"},
      {"EXTRACT(YEAR FROM d)", 4, 0, 1, "FROM", "EXTRACT( YEAR FROM d)"},
      {"GROUP_CONCAT(DISTINCT a ORDER BY a DESC SEPARATOR ';')", 0, 0, 1, "TLz_MySQLGroupConcat",
       "GROUP_CONCAT(DISTINCT a ORDER BY a DESC SEPARATOR ';')"},
      {"cast(x, y)", -1, 0, 0, "-", "-"},
  };
  // The texts are the shared call text: an operator argument (FROM, FOR,
  // USING) is written with a blank before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Call);
    auto run = Parse(std::string("SELECT ") + c.Call + " FROM t");
    if (c.FuncType < 0) {
      EXPECT_FALSE(run->Clean());
      continue;
    }
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    auto* e = static_cast<TLzCustomExpression*>(static_cast<TLz_ResTarget*>(s->TargetList->Items[0])->ValueExpr);
    auto* f = dynamic_cast<TLz_FuncCall*>(e->lexpr.Get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FuncType, c.FuncType);
    EXPECT_EQ(f->Rare().trimtype, c.TrimType);
    EXPECT_EQ(f->args != nullptr ? static_cast<int>(f->args->Items.size()) : -1, c.Args);
    std::string first = "-";
    if (f->args != nullptr && !f->args->Items.empty()) {
      TLz_Node* item = AsNode(f->args->Items[0]);
      auto* x = dynamic_cast<TLzCustomExpression*>(item);
      if (x == nullptr) first = WideToUtf8(item->ClassName());
      else if (x->oper == Expr_Other) first = Text(x->opname);
      else if (x->oper == Expr_Attr) first = "Attr";
      else if (x->oper == Expr_Const) first = "Const";
    }
    EXPECT_EQ(first, c.First);
    EXPECT_EQ(WideToUtf8(f->GetAsText()), c.Text);
  }
  auto cast = Parse("SELECT CAST(x AS DECIMAL(10,2)) FROM t");
  TLz_SelectStmt* s = Query(*cast);
  ASSERT_NE(s, nullptr);
  auto* e = static_cast<TLzCustomExpression*>(static_cast<TLz_ResTarget*>(s->TargetList->Items[0])->ValueExpr);
  auto* arg = dynamic_cast<TLz_CastArg*>(AsNode(static_cast<TLz_FuncCall*>(e->lexpr.Get())->args->Items[0]));
  ASSERT_NE(arg, nullptr);
  auto* type = dynamic_cast<_TMySQLCastTypename*>(arg->TargetType);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(Text(type->TypeKeyword) + " " + Text(type->SignKeyword) + " " + Text(type->LeftParenToken) + " " +
                Text(type->RightParenToken) + " " + Text(type->LengthToken) + " " + Text(type->CommaToken) + " " +
                Text(type->ScaleToken),
            "DECIMAL - ( ) 10 , 2");
  EXPECT_EQ(WideToUtf8(type->GetAsText()), "DECIMAL(10,2)");
  EXPECT_EQ(Parse("SELECT TIMESTAMPDIFF(MICROSECOND, a, b) FROM t")->FirstError(), "1:MICROSECOND");
  grammartest::Verified({DbVMysql}, "SELECT CAST(x AS SIGNED), TRIM(TRAILING 'x' FROM y), "
                                    "GROUP_CONCAT(a SEPARATOR ','), DATE_SUB(d, INTERVAL 2 MONTH) FROM t;");
}

// ---- INSERT, UPDATE, DELETE ----

TEST(MysqlDml, InsertForms) {
  const struct {
    const char* Sql;
    int WithInto;
    int Columns;  // items of the target's column list, -1 without one
    int Rows;     // value rows, -1 without
    bool Query;
    int Set;      // SET assignments, -1 without
  } cases[] = {
      {"INSERT INTO t (a, b) VALUES (1, 2), (3, 4)", 1, 2, 2, false, -1},
      {"INSERT t VALUES (1)", 0, -1, 1, false, -1},
      {"INSERT INTO t VALUES ()", 1, -1, -1, false, -1},
      {"INSERT INTO t SET a = 1, b = 2", 1, -1, -1, false, 2},
      {"INSERT INTO t SELECT * FROM u", 1, -1, -1, true, -1},
      {"INSERT INTO t () VALUES ()", 1, 0, -1, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    auto* n = dynamic_cast<TLz_InsertStmt*>(run->Statement());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->InsertFlag, c.WithInto);
    auto* target = dynamic_cast<TLz_TableRef*>(n->TargetTable);
    ASSERT_NE(target, nullptr);
    const int columns = target->Rare().ColumnsOpen == nullptr ? -1
                        : target->Rare().ColumnList == nullptr ? 0
                                                               : int(target->Rare().ColumnList->Items.size());
    EXPECT_EQ(columns, c.Columns);
    EXPECT_EQ(n->ValueRows != nullptr ? int(n->ValueRows->Items.size()) : -1, c.Rows);
    EXPECT_EQ(n->SourceQuery != nullptr, c.Query);
    EXPECT_EQ(n->SetList != nullptr ? int(n->SetList->Items.size()) : -1, c.Set);
  }
}

TEST(MysqlDml, UpdateAndDeleteForms) {
  auto update = Parse("UPDATE t JOIN u ON t.id = u.id SET t.a = 1, b = u.b WHERE c > 0 ORDER BY a LIMIT 2");
  ASSERT_TRUE(update->Clean()) << update->FirstError();
  auto* u = dynamic_cast<TLz_UpdateStmt*>(update->Statement());
  ASSERT_NE(u, nullptr);
  ASSERT_EQ(u->UpdateTables->Items.size(), 1u);
  EXPECT_NE(dynamic_cast<TLz_JoinExpr*>(u->UpdateTables->Items[0]), nullptr);
  ASSERT_EQ(u->SetList->Items.size(), 2u);
  EXPECT_EQ(static_cast<TLzCustomExpression*>(u->SetList->Items[0])->oper, Expr_Assign);
  EXPECT_NE(u->WhereCond, nullptr);
  EXPECT_NE(u->OrderByPart, nullptr);
  EXPECT_NE(dynamic_cast<TLz_SelectLimitClause*>(u->MysqlPart), nullptr);

  const struct {
    const char* Sql;
    int Targets;
    int From;   // tables after FROM of the multiple-table form, -1 without
    int Using;  // tables after USING, -1 without
    bool Limit;
  } cases[] = {
      {"DELETE FROM t WHERE a = 1 ORDER BY a LIMIT 1", 1, -1, -1, true},
      {"DELETE t1, t2 FROM t1, t2 WHERE t1.id = t2.id", 2, 2, -1, false},
      {"DELETE FROM t1 USING t1, t2 WHERE t1.id = t2.id", 1, -1, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    auto* d = dynamic_cast<TLz_DeleteStmt*>(run->Statement());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(int(d->DeleteTargets->Items.size()), c.Targets);
    EXPECT_EQ(d->FromList != nullptr ? int(d->FromList->Items.size()) : -1, c.From);
    EXPECT_EQ(d->UsingList != nullptr ? int(d->UsingList->Items.size()) : -1, c.Using);
    EXPECT_EQ(d->MysqlPart != nullptr, c.Limit);
    EXPECT_NE(d->WhereCond, nullptr);
  }
}

// A SET item: a column's assignment, or a parenthesised expression or row
// compared with a query in parentheses (the comparison's operator token is the
// one written); in UPDATE and in the SET form of INSERT.
TEST(MysqlDml, SetItemsCompareARowWithAQuery) {
  const struct {
    const char* Sql;
    const char* Items;  // the Shape of each SET item, joined by " | "
  } cases[] = {
      {"UPDATE t SET (a) = (SELECT 1)", "(Comparison (Parenthesis a) (subquery))"},
      {"UPDATE t SET (a, b) = (SELECT 1, 2), c = 3",
       "(Comparison (Parenthesis (Comma a b)) (subquery)) | (Assign c 3)"},
      {"UPDATE t SET c = 3, (a + 1) <> (SELECT 1)",
       "(Assign c 3) | (Comparison (Parenthesis (Arithmetic a 1)) (subquery))"},
      {"INSERT INTO t SET (a) = (SELECT 1)", "(Comparison (Parenthesis a) (subquery))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    TLz_List* items = nullptr;
    if (auto* u = dynamic_cast<TLz_UpdateStmt*>(run->Statement())) items = u->SetList;
    if (auto* i = dynamic_cast<TLz_InsertStmt*>(run->Statement())) items = i->SetList;
    ASSERT_NE(items, nullptr);
    std::string shapes;
    for (TLzVisitedAbs* item : items->Items)
      shapes += (shapes.empty() ? "" : " | ") + grammartest::Shape(AsNode(item));
    EXPECT_EQ(shapes, c.Items);
    // The comparison keeps the operator written.
    for (TLzVisitedAbs* item : items->Items) {
      auto* e = dynamic_cast<TLzCustomExpression*>(AsNode(item));
      if (e != nullptr && e->oper == Expr_Comparison) {
        EXPECT_EQ(Text(e->opname), std::string(c.Sql).find("<>") != std::string::npos ? "<>" : "=");
      }
    }
  }
  for (const char* sql : {"UPDATE t SET (a) = (SELECT 1);", "UPDATE t SET (a, b) = (SELECT 1, 2), c = 3 WHERE d = 4;"})
    grammartest::Verified({DbVMysql}, sql);
}

// ORDER BY a USING <operator>: the sort item keeps USING as its ordering
// token and drops the operator; each ordering word is a row.
TEST(MysqlQuery, SortItemOrderingTokens) {
  const struct {
    const char* Order;
    const char* Items;  // each sort item: its expression and ordering token
  } cases[] = {
      {"a", "a -"},
      {"a ASC", "a ASC"},
      {"a DESC", "a DESC"},
      {"a USING <", "a USING"},
      {"a USING >, b + 1 USING <=", "a USING, (Arithmetic b 1) USING"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Order);
    auto run = Parse(std::string("SELECT a FROM t ORDER BY ") + c.Order);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    std::string items;
    for (int i = 0; i < s->OrderByList.Count(); ++i) {
      auto* item = dynamic_cast<TLz_SortGroupBy*>(AsNode(s->OrderByList.At(i)));
      ASSERT_NE(item, nullptr);
      items += (items.empty() ? "" : ", ") + grammartest::Shape(item->SortExpr) + " " + Text(item->SortToken);
    }
    EXPECT_EQ(items, c.Items);
  }
  auto tokens = Parse("SELECT a FROM t ORDER BY a USING <");
  EXPECT_EQ(OwnTokens(tokens->Statement()), "SELECT");
}

// Select-list items, GROUP BY items, index columns and VALUES items take the
// item expression: its operators bind as in a condition but for prefix NOT
// (its nearest operand only), and it has no BETWEEN (a BETWEEN 1 AND 2 takes
// BETWEEN as the alias of a and fails at 1), no comparison with ANY, SOME or
// ALL, no row comparison and no trailing operator token.
TEST(MysqlExpr, ItemExpressions) {
  const struct {
    const char* Sql;
    const char* Shape;  // the first item's expression, or "error at kind:token"
  } cases[] = {
      {"SELECT NOT a = b FROM t", "(Comparison (NOT a) b)"},
      {"SELECT a OR b AND c FROM t", "(OR a (AND b c))"},
      {"SELECT a XOR b FROM t", "(XOR a b)"},
      {"SELECT a DIV b + c FROM t", "(Arithmetic a (Arithmetic b c))"},
      {"SELECT a MOD b FROM t", "(Arithmetic a b)"},
      {"SELECT a REGEXP 'x' FROM t", "(Comparison a 'x')"},
      {"SELECT a RLIKE 'x' FROM t", "(Comparison a 'x')"},
      {"SELECT a NOT REGEXP 'x' FROM t", "(NotLike a 'x')"},
      {"SELECT 'a' COLLATE latin1_bin FROM t", "(OP[COLLATE] 'a' latin1_bin)"},
      {"SELECT a LIKE b ESCAPE c FROM t", "(Comparison a (Escape b c))"},
      {"SELECT a IN (1, 2) FROM t", "(In a (Parenthesis (Comma 1 2)))"},
      {"SELECT a IS NOT NULL FROM t", "(IsNotNull a)"},
      {"SELECT a || b FROM t", "(OP[||] a b)"},
      {"SELECT a BETWEEN 1 AND 2 FROM t", "error at 1:1"},
      {"SELECT a NOT BETWEEN 1 AND 2 FROM t", "error at 1:BETWEEN"},
      {"SELECT a || FROM t", "error at 1:FROM"},
      {"SELECT a IS OF (INT) FROM t", "error at 1:OF"},
      {"SELECT a = ALL (SELECT b FROM u) FROM t", "error at 1:ALL"},
      // no row comparison: the signs stay arithmetic
      {"SELECT (a, b) + (c, d) FROM t", "(Arithmetic (Parenthesis (Comma a b)) (Parenthesis (Comma c d)))"},
      {"SELECT a FROM t GROUP BY a BETWEEN 1 AND 2", "error at 1:BETWEEN"},
      {"SELECT a FROM t GROUP BY NOT a = b", "(Comparison (NOT a) b)"},
      {"CREATE INDEX i ON t (a BETWEEN 1 AND 2)", "error at 1:BETWEEN"},
      {"INSERT INTO t VALUES (a BETWEEN 1 AND 2)", "error at 1:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    if (!run->Clean()) {
      EXPECT_EQ("error at " + run->FirstError(), c.Shape);
      continue;
    }
    TLz_Node* expression = nullptr;
    if (TLz_SelectStmt* s = grammartest::trees::Select(*run)) {
      if (s->GroupByList != nullptr)
        expression = static_cast<TLzGroupByItem*>(AsNode(s->GroupByList->Items[0]))->ItemNode;
      else
        expression = grammartest::trees::TargetExpr(*run);
    }
    EXPECT_EQ(grammartest::Shape(expression), c.Shape);
  }
}

// Through the driver: the statements parse without error and pretty-print to
// the same tokens.
TEST(MysqlQuery, VerifiedThroughTheDriver) {
  for (const char* sql : {
           "SELECT a, b AS c FROM t WHERE a > 1 AND b LIKE 'x%' ORDER BY a DESC LIMIT 10, 5;",
           "SELECT t.a, COUNT(*) FROM t LEFT JOIN u ON t.id = u.id GROUP BY t.a HAVING COUNT(*) > 1;",
           "SELECT a FROM t UNION ALL SELECT b FROM u;",
           "SELECT DATE_ADD(d, INTERVAL 1 DAY), CASE a WHEN 1 THEN 'x' ELSE 'y' END FROM t;",
           "INSERT INTO t (a, b) VALUES (1, 'x'), (2, 'y');",
           "UPDATE t SET a = a + 1 WHERE b IS NULL;",
           "DELETE FROM t WHERE a IN (1, 2);",
       }) {
    SCOPED_TRACE(sql);
    grammartest::Verified({DbVMysql}, sql);
  }
}

// The parse keeps the INTO holder and the other clauses' keywords, none for a
// clause not written (the query gives every clause's holder, an empty one for
// an absent clause, when read: ClauseHolders in test_statements).
TEST(MysqlQuery, TheParseMakesNoHoldersForAbsentClauses) {
  const struct {
    const char* Sql;
    const char* Holders;  // own tokens of the INTO, FROM, WHERE, GROUP BY and HAVING holders ("" none)
    bool Where, GroupBy, Having;
  } cases[] = {
      {"SELECT 1", "||||", false, false, false},
      {"SELECT a FROM t", "|FROM|||", false, false, false},
      {"SELECT a INTO @x FROM t WHERE a > 1", "INTO|FROM|WHERE||", true, false, false},
      {"SELECT a FROM t GROUP BY a", "|FROM||GROUP BY|", false, true, false},
      {"SELECT a FROM t HAVING a > 1 GROUP BY a", "|FROM||GROUP BY|HAVING", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    TLz_SelectStmt* s = Query(*run);
    if (s == nullptr) continue;
    // INTO is kept in a holder (none without the clause), the other clauses as
    // their keywords.
    auto holder = [](TLz_Node* h) {
      return h != nullptr ? (grammartest::Holder(h) != nullptr ? OwnTokens(h) : "?") : std::string();
    };
    auto keyword = [](TLzVisitedAbs* k) { return k != nullptr ? Text(AsSourceToken(k)) : std::string(); };
    const std::string holders = holder(s->Rare().IntoKeywords) + "|" + keyword(s->FromKeyword) + "|" +
                                keyword(s->WhereKeywords) + "|" + OwnTokens(s->GroupByKeywords) + "|" +
                                keyword(s->HavingKeyword);
    EXPECT_EQ(holders, c.Holders);
    EXPECT_EQ(s->WhereCond != nullptr, c.Where);
    EXPECT_EQ(s->GroupByList != nullptr, c.GroupBy);
    EXPECT_EQ(s->HavingCond != nullptr, c.Having);
  }
}

TEST(MysqlQuery, SelectOptionsAndIndexHints) {
  auto options = Parse("SELECT DISTINCT HIGH_PRIORITY STRAIGHT_JOIN a FROM t");
  TLz_SelectStmt* s = Query(*options);
  ASSERT_NE(s, nullptr);
  auto* hints = dynamic_cast<_TMySQLSelectHints*>(s->Rare().SelectOptions);
  ASSERT_NE(hints, nullptr);
  EXPECT_EQ(hints->Nodetype, 355);
  EXPECT_EQ(hints->Options->GetCount(), 2);
  EXPECT_EQ(WideToUtf8(hints->GetAsText()), "HIGH_PRIORITY STRAIGHT_JOIN");
  EXPECT_EQ(Query(*Parse("SELECT a FROM t"))->Rare().SelectOptions, nullptr);
  EXPECT_EQ(Parse("SELECT HIGH_PRIORITY DISTINCT a FROM t")->FirstError(), "1:DISTINCT");

  const struct {
    const char* From;
    int Hints;
    const char* Text;  // the first hint
    const char* For;   // its FOR holder's items
    const char* Alias;
  } cases[] = {
      {"t USE INDEX (i1, i2)", 1, "USE INDEX(i1,i2)", "nil", "-"},
      {"t FORCE KEY FOR ORDER BY (i)", 1, "FORCE KEY FOR ORDER BY(i)", "FOR ORDER BY", "-"},
      {"t AS x IGNORE KEY (k1, k2) USE INDEX FOR JOIN (i)", 2, "IGNORE KEY(k1,k2)", "nil", "x"},
      {"t x USE INDEX FOR GROUP BY (i)", 1, "USE INDEX FOR GROUP BY(i)", "FOR GROUP BY", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.From);
    auto run = Parse(std::string("SELECT a FROM ") + c.From);
    auto* ref = dynamic_cast<TLz_TableRef*>(FirstFromItem(*run));
    ASSERT_NE(ref, nullptr);
    TLz_List* list = ref->Rare().IndexHints;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), c.Hints);
    auto* hint = dynamic_cast<_TMySQLIndexHint*>(AsNode(list->Items[0]));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(WideToUtf8(hint->GetAsText()), c.Text);
    std::string words = "nil";
    if (hint->ForClause != nullptr) {
      words = Text(AsSourceToken(hint->ForClause->Item1)) + " " + Text(AsSourceToken(hint->ForClause->Item2()));
      if (hint->ForClause->Item3() != nullptr) words += " " + Text(AsSourceToken(hint->ForClause->Item3()));
    }
    EXPECT_EQ(words, c.For);
    auto* alias = dynamic_cast<TLz_AliasClause*>(ref->AliasClause);
    std::string name = "-";
    if (alias != nullptr)
      name = alias->AliasName != nullptr ? Text(alias->AliasName) : Text(AsSourceToken(alias->Names->Items[0]));
    EXPECT_EQ(name, c.Alias);
  }
  grammartest::Verified({DbVMysql}, "SELECT SQL_CALC_FOUND_ROWS a FROM t AS x USE INDEX (i1, i2) IGNORE KEY FOR JOIN (k);");
}

}  // namespace mysqlquerytest
