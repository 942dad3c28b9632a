// The DB2 SQL parser: the shared loop over the tables generated from
// dialects/db2/lzyaccdb2sql.y, fed by the DB2 scanner; its reports, and the
// trees its names, expressions, queries, data-changing and definition
// statements parse into.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lzbasetype.h"
#include "core/nametables.h"
#include "core/parserfactory.h"
#include "dialects/db2/db2codes.h"
#include "dialects/db2/db2sqlnodes.h"
#include "dialects/db2/lzyaccdb2sql.h"
#include "grammartestutil.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/common/insertstatement.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"

namespace db2sqlparsertest {

using grammartest::TGrammarRun;

// Every test that calls this Parse runs the text through the DB2 grammar alone and gets a
// TGrammarRun back. The tree pointers taken from a run are used only while that run is in scope.
// The driver-level grammartest::Parse, used further down, is a separate entry that fills a
// Statements list instead.
std::unique_ptr<TGrammarRun> Parse(const std::string& Sql) { return grammartest::ParseWithGrammar(DbVDB2, Sql); }

using grammartest::trees::Select;
using grammartest::Shape;
using grammartest::trees::TargetExpr;
using grammartest::Text;

// The items of a list as texts joined by blanks; "-" for none.
std::string ListText(TLz_List* List) {
  // A null list and an empty list give different results. A null list gives "-", so the tables can
  // write "-" for an absent list. A list that exists but has no items falls through the loop and
  // gives "".
  if (List == nullptr) return "-";
  std::string s;
  // A blank goes in before every item except the first, so the items a and b give "a b". Each
  // item's text comes from Text, which reads a single token and not a whole subtree.
  for (TLzVisitedAbs* item : List->Items) s += (s.empty() ? "" : " ") + Text(item);
  return s;
}

// Fixes the vendor to DB2 so that each row in the expression tables passes only its WHERE
// condition. The row's expected shape, or the "error" prefix checked below, is compared with what
// comes back.
std::string WhereShape(const std::string& Condition) { return grammartest::WhereShape(DbVDB2, Condition); }

// ---------------------------------------------------------------- runtime

TEST(Db2SqlParser, MadeByTheFactoryForVendorFive) {
  // The factory is keyed on DbVDB2 alone. The checks then pin the concrete class name, the vendor
  // stored on the parser, and its GrammarKind value of 2.
  auto parser = TLzParserFactory(DbVDB2).CreateParser();
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->ClassName(), u"TLzParserdb2Sql");
  EXPECT_EQ(parser->DbVendor, DbVDB2);
  EXPECT_EQ(parser->GrammarKind, 2);
}

TEST(Db2SqlParser, ReportsAndResults) {
  // Result is 0 for an accepted parse and 1 otherwise, and FirstError is compared as exact text.
  // The comment-only input gets Result 1 with an empty FirstError, so a failed run need not report
  // an error. FETCH FIRST followed by FOR READ ONLY fails at FOR unless ORDER BY comes first.
  // "CALL p()" is refused at its ")", although "CALL p;" parses in the SQL PL test.
  const struct {
    const char* Sql;
    int32_t Result;
    const char* FirstError;  // "" for none
  } rows[] = {
      {"SELECT a FROM t", 0, ""},
      {"SELECT a FROM t;", 0, ""},
      {"-- nothing but a comment", 1, ""},
      {"SELECT a FROM", 1, "1:end of input"},
      {"SELECT a FROM t WHERE a < b < c", 1, "1:<"},
      {"SELECT a FROM t FETCH FIRST 5 ROWS ONLY FOR READ ONLY", 1, "1:FOR"},
      {"SELECT a FROM t ORDER BY a FETCH FIRST 5 ROWS ONLY FOR READ ONLY", 0, ""},
      {"CALL p()", 1, "1:)"},
  };
  // EXPECT rather than ASSERT keeps the loop going after a failing row. Each message carries the
  // SQL, so every bad row is reported with its own text.
  for (const auto& r : rows) {
    auto run = Parse(r.Sql);
    EXPECT_EQ(run->Result, r.Result) << r.Sql;
    EXPECT_EQ(run->FirstError(), r.FirstError) << r.Sql;
  }
}

// The trailing ";" is kept by the statement node itself and read back through GetTerminatorToken.
TEST(Db2SqlParser, TerminatorIsKeptByTheStatementNode) {
  auto run = Parse("SELECT a FROM t;");
  ASSERT_TRUE(run->Clean());
  ASSERT_NE(run->Statement(), nullptr);
  EXPECT_EQ(Text(run->Statement()->GetTerminatorToken()), ";");
  // COMMIT shows that a clean run can leave Statement() null. Tests that read a node must check
  // both Clean() and the pointer, as the DDL table does with its Tag 0 rows.
  auto commit = Parse("COMMIT;");
  EXPECT_TRUE(commit->Clean());
  EXPECT_EQ(commit->Statement(), nullptr);
}

// A parse deeper than the parser's stack records an error instead of passing
// for an empty success.
TEST(Db2SqlParser, StackOverflowIsRecorded) {
  // Builds SELECT followed by 1200 "(" characters, then a, then 1200 ")" characters, then FROM t.
  // The text is plain, so any failure comes from nesting depth and not from an unknown token.
  std::string sql = "SELECT ";
  for (int i = 0; i < 1200; ++i) sql += "(";
  sql += "a";
  for (int i = 0; i < 1200; ++i) sql += ")";
  sql += " FROM t";
  auto run = Parse(sql);
  EXPECT_EQ(run->Result, 1);
  // Exactly one error is expected. An overflow that also produced a syntax error, or that produced
  // none at all, fails here before the hint is read.
  ASSERT_EQ(run->Errors.size(), 1u);
  EXPECT_EQ(run->Errors[0].Hint, "yyparse stack overflow");
}

TEST(Db2SqlParser, EndOfInputHintListsTheNamedTokens) {
  // A WHERE with nothing after it stops at end of input. The hint then lists the token names the
  // grammar would have taken there.
  auto run = Parse("SELECT a FROM t WHERE");
  ASSERT_EQ(run->Errors.size(), 1u);
  EXPECT_EQ(run->Errors[0].Token, "end of input");
  // The search text ends with a blank. It therefore matches the name IDENTIFIER as a whole word in
  // the hint and not just the start of a longer token name.
  EXPECT_NE(run->Errors[0].Hint.find("IDENTIFIER "), std::string::npos) << run->Errors[0].Hint;
}

// ---------------------------------------------------------------- names

TEST(Db2SqlNames, QualifiedNamesAndKeywordsAsNames) {
  // Each column name goes into the select list. The rows use "-" for a null token as well as for a
  // null list, as the alias check in TableReferencesAndJoins does. In "a->b..c" NameSeparator
  // holds only the first separator, "->", while "db..tab" and "x->y" hold ".." and "->". A single
  // name such as key, order or :h keeps everything in relname and has no attrs list.
  const struct {
    const char* Column;
    const char* Relname;
    const char* Attrs;
    const char* Separator;
  } rows[] = {
      {"a.b.c", "a", "b c", "."},
      {"t.group", "t", "group", "."},
      {"type.x", "type", "x", "."},
      {"a.b.*", "a", "b *", "."},
      {"key", "key", "-", "-"},
      {"order", "order", "-", "-"},
      {":h", ":h", "-", "-"},
      {"db..tab", "db", "tab", ".."},
      {"x->y", "x", "y", "->"},
      {"a->b..c", "a", "b c", "->"},
  };
  for (const auto& r : rows) {
    auto run = Parse(std::string("SELECT ") + r.Column + " FROM t");
    // Each row's message carries the column and the first error, so a rejected name shows where
    // the parse stopped.
    ASSERT_TRUE(run->Clean()) << r.Column << " " << run->FirstError();
    TLzCustomExpression* e = TargetExpr(*run);
    ASSERT_NE(e, nullptr) << r.Column;
    // The name sits in the left operand of the select item's expression. A row that parses into
    // anything other than TLz_Attr fails at the next assertion.
    auto* a = dynamic_cast<TLz_Attr*>(e->lexpr.Get());
    ASSERT_NE(a, nullptr) << r.Column;
    EXPECT_EQ(Text(a->relname), r.Relname) << r.Column;
    EXPECT_EQ(ListText(a->attrs), r.Attrs) << r.Column;
    EXPECT_EQ(Text(a->NameSeparator), r.Separator) << r.Column;
  }
  // The third part carries the second separator; the second part none.
  auto run = Parse("SELECT a.b.c FROM t");
  // For a.b.c the "." between a and b is NameSeparator. In the attrs list, b's layout has no
  // separator and c's holds the second ".", so each later separator belongs to the part it comes
  // before.
  auto* a = dynamic_cast<TLz_Attr*>(TargetExpr(*run)->lexpr.Get());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AsSourceToken(a->attrs->Items[0])->Layout().SeparatorToken, nullptr);
  EXPECT_EQ(Text(AsSourceToken(a->attrs->Items[1])->Layout().SeparatorToken), ".");
  // GROUP is a name only as the second part.
  EXPECT_FALSE(Parse("SELECT a.b.group FROM t")->Clean());
}

// ---------------------------------------------------------------- expressions

TEST(Db2SqlExpr, OperatorsAndPredicates) {
  // In each row the first text is the WHERE condition and the second is the tree shape expected
  // for it. "a = b = c" nests to the right, while "a < b < c" is refused (see the check after the
  // loop). "a OR b AND c" puts the AND under the OR, and "NOT a = b AND c" puts NOT around the
  // comparison only. SELECTIVITY and CONCAT come out as Other nodes that take the whole comparison
  // or its right side, whereas || gives an OP node inside the comparison.
  const struct {
    const char* Condition;
    const char* Tree;
  } rows[] = {
      {"a = b = c", "(Comparison a (Comparison b c))"},
      {"a < b NOT IN (1, 2)", "(NotIn (Comparison a b) (Parenthesis (Comma 1 2)))"},
      {"NOT a = b AND c", "(AND (NOT (Comparison a b)) c)"},
      {"a OR b AND c", "(OR a (AND b c))"},
      {"a NOT BETWEEN 1 AND 2", "(NotBetween a (BetweenTo 1 2))"},
      {"a LIKE b ESCAPE c", "(Like a (Escape b c))"},
      {"a IS NOT NULL", "(IsNotNull a)"},
      {"a + b * c = d", "(Comparison (Arithmetic a (Arithmetic b c)) d)"},
      {"- a AT TIME ZONE b = c", "(Comparison (AtTimeZone (Unary a) b) c)"},
      {"a = b SELECTIVITY 0.5", "(Other[SELECTIVITY] (Comparison a b) 0.5)"},
      {"a CONCAT b = c", "(Other[CONCAT] a (Comparison b c))"},
      {"a || b = c", "(Comparison (OP[||] a b) c)"},
      {"x + ANY (SELECT a FROM u)", "(Comparison x (subquery))"},
      {"(a, b) IN (SELECT c, d FROM u)", "(In (Parenthesis (Comma a b)) (subquery))"},
      {"(a, b) = (1, 2)", "(Comparison (Parenthesis (Comma a b)) (Parenthesis (Comma 1 2)))"},
      {"EXISTS (SELECT 1 FROM u)", "(Exists (subquery))"},
      {"a (+) = b", "(Comparison (OuterJoin a) b)"},
      {"x IS OF (INTEGER, ONLY t)", "(isoftype x (isoftype_list ))"},
      {"d > CURRENT DATE - 5 DAYS", "(Comparison d (Arithmetic CURRENT DATE (LabelDuration 5 DAYS)))"},
      // Postfix signs: before '+', '-', '%' and the operator token the sign
      // closes its operand; after '%' a '^' begins a prefix operand.
      {"a % > 0", "(Comparison (Arithmetic a) 0)"},
      {"a % - b > 0", "(Comparison (Arithmetic (Arithmetic a) b) 0)"},
      {"a % ^ b > 0", "(Comparison (Arithmetic a (Unary b)) 0)"},
      {"a ^ ^ b > 0", "(Comparison (Arithmetic (Arithmetic a) b) 0)"},
      {"a ^ || b > 0", "(Comparison (OP[||] (Arithmetic a) b) 0)"},
      // The operator token is postfix only where no operand can follow it.
      {"a || > b", "(Comparison (OP[||] a) b)"},
      {"a || - b > 0", "(Comparison (OP[||] a (Unary b)) 0)"},
      // Member ranges.
      {"f(x)..g(y) = 1", "(Comparison (Other[..] f(x) g(y)) 1)"},
      {"(a)..b = 1", "(Comparison (Other[..] (Parenthesis a) b) 1)"},
      {"(a)..g(y) = 1", "(Comparison (Other[..] (Parenthesis a) g(y)) 1)"},
  };
  // All rows are checked even after one fails, and each message names its condition.
  for (const auto& r : rows) EXPECT_EQ(WhereShape(r.Condition), r.Tree) << r.Condition;
  // rfind with a start position of 0 can match only at index 0. The check therefore holds only
  // when the shape begins with "error", not when "error" appears later in the text.
  EXPECT_NE(WhereShape("a < b < c").rfind("error", 0), std::string::npos);
}

TEST(Db2SqlExpr, ItemExpressionsAssignAndQuantifiersCount) {
  // The same "a = b" that is a Comparison in WHERE becomes an Assign when it stands as a select
  // item.
  auto run = Parse("SELECT a = b FROM t");
  ASSERT_TRUE(run->Clean());
  EXPECT_EQ(Shape(TargetExpr(*run)), "(Assign a b)");
  auto any = Parse("SELECT a FROM t WHERE x + ANY (SELECT a FROM u)");
  ASSERT_TRUE(any->Clean());
  // The table above shows that x + ANY (subquery) yields a plain Comparison shape. The quantifier
  // is not in the shape; it is read from the comparison's Rare part, which holds groupcompareType
  // 1 and the ANY token.
  auto* cmp = dynamic_cast<TLzCustomExpression*>(Select(*any)->WhereCond);
  ASSERT_NE(cmp, nullptr);
  EXPECT_EQ(cmp->Rare().groupcompareType, 1);
  EXPECT_EQ(Text(cmp->Rare().GroupCompareToken), "ANY");
}

TEST(Db2SqlExpr, CallsAndSpecialFunctions) {
  // Each row gives the FuncType value, the star and distinct flags, the argument shapes joined by
  // blanks ("-" for none) and the ArgPrefixToken text. COUNT(*) keeps "*" as its prefix and has no
  // arguments. TRIM and CAST each hold a single argument that is an Other node over their inner
  // words. LEFT(s, 2) parses as an ordinary call with FuncType 0.
  const struct {
    const char* Item;
    uint8_t FuncType;
    uint8_t Star, Distinct;
    const char* Args;  // the shapes of the arguments
    const char* Qualifier;
  } rows[] = {
      {"COUNT(*)", 0, 1, 0, "-", "*"},
      {"COUNT(DISTINCT a)", 0, 0, 1, "a", "DISTINCT"},
      {"f(a, b)", 0, 0, 0, "a b", "-"},
      {"EXTRACT()", 4, 0, 0, "-", "-"},
      {"TRIM(LEADING 'x' FROM s)", 1, 0, 0, "(Other[FROM] 'x' s)", "LEADING"},
      {"CAST(a AS INTEGER)", 2, 0, 0, "(Other[AS] a (Typename INTEGER))", "-"},
      {"LEFT(s, 2)", 0, 0, 0, "s 2", "-"},
  };
  for (const auto& r : rows) {
    auto run = Parse(std::string("SELECT ") + r.Item + " FROM t");
    ASSERT_TRUE(run->Clean()) << r.Item << " " << run->FirstError();
    TLzCustomExpression* e = TargetExpr(*run);
    ASSERT_NE(e, nullptr) << r.Item;
    auto* f = dynamic_cast<TLz_FuncCall*>(e->lexpr.Get());
    ASSERT_NE(f, nullptr) << r.Item;
    EXPECT_EQ(f->FuncType, r.FuncType) << r.Item;
    EXPECT_EQ(f->agg_star, r.Star) << r.Item;
    EXPECT_EQ(f->agg_distinct, r.Distinct) << r.Item;
    std::string args;
    // A call with no argument list leaves args empty, which maps to the "-" that the rows use.
    if (f->args != nullptr)
      for (TLzVisitedAbs* a : f->args->Items) args += (args.empty() ? "" : " ") + Shape(AsNode(a));
    EXPECT_EQ(args.empty() ? "-" : args, r.Args) << r.Item;
    EXPECT_EQ(Text(f->ArgPrefixToken), r.Qualifier) << r.Item;
  }
}

TEST(Db2SqlExpr, ConstantKinds) {
  // Each row gives the expected ConstKind and the ConstToken text. The token is not always the
  // whole literal. DATE '2020-01-01' keeps only the string, and CURRENT DATE keeps only CURRENT. A
  // host variable with an indicator, written with or without INDICATOR, has no ConstToken ("-").
  // Several spellings share one kind: CURRENT DATE, CURRENT_TIMESTAMP and USER all give 357.
  const struct {
    const char* Item;
    int16_t Kind;
    const char* Value;
  } rows[] = {
      {"1", 71, "1"},          {"1.5", 62, "1.5"},          {"'s'", 302, "'s'"},
      {"NULL", 81, "NULL"},    {"DATE '2020-01-01'", 162, "'2020-01-01'"},
      {"CURRENT DATE", 357, "CURRENT"}, {"CURRENT_TIMESTAMP", 357, "CURRENT_TIMESTAMP"},
      {"USER", 357, "USER"},   {":h INDICATOR :i", 10, "-"}, {":h :i", 10, "-"},
      {"NEXT VALUE FOR s", 358, "-"},
  };
  for (const auto& r : rows) {
    auto run = Parse(std::string("SELECT ") + r.Item + " FROM t");
    ASSERT_TRUE(run->Clean()) << r.Item << " " << run->FirstError();
    TLzCustomExpression* e = TargetExpr(*run);
    ASSERT_NE(e, nullptr) << r.Item;
    auto* c = dynamic_cast<TLz_Const*>(e->lexpr.Get());
    ASSERT_NE(c, nullptr) << r.Item;
    EXPECT_EQ(c->ConstKind, r.Kind) << r.Item;
    EXPECT_EQ(Text(c->ConstToken), r.Value) << r.Item;
  }
  // CURRENT_DATE is a keyword of the identifier class: a name.
  auto run = Parse("SELECT CURRENT_DATE FROM t");
  ASSERT_TRUE(run->Clean());
  // CURRENT_DATE gives no TLz_Const. Its select item's operator is Expr_Attr, the same as for a
  // column name.
  EXPECT_EQ(TargetExpr(*run)->oper, Expr_Attr);
}

// ---------------------------------------------------------------- queries

TEST(Db2SqlQuery, SetOperationsAndTails) {
  // The top node's left operand is itself a set operation, with SetKind 1 against the top's 5. The
  // three queries therefore nest to the left, with the UNION inside and the INTERSECT ALL at the
  // top.
  auto run = Parse("SELECT a FROM t UNION SELECT b FROM u INTERSECT ALL SELECT c FROM v");
  ASSERT_TRUE(run->Clean());
  TLz_SelectStmt* s = Select(*run);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Rare().SetKind, 5);
  auto* left = dynamic_cast<TLz_SelectStmt*>(s->Rare().LeftSelect);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Rare().SetKind, 1);

  // VALUES rows, with or without parentheses, can be operands of a set operation. The UNION ALL
  // here gives SetKind 2.
  auto values = Parse("VALUES 1, (2, 3) UNION ALL VALUES 4");
  ASSERT_TRUE(values->Clean());
  EXPECT_EQ(Select(*values)->Rare().SetKind, 2);

  // OuterParens counts every parenthesis pair around a whole query, so the two pairs here give 2.
  auto parens = Parse("((SELECT a FROM t))");
  ASSERT_TRUE(parens->Clean());
  EXPECT_EQ(Select(*parens)->OuterParens, 2);

  // When ORDER BY follows the closing parenthesis, the pair is counted as inner (InnerParens 1)
  // and OuterParens stays 0. The failure message also prints Errors[0].Hint to show where a
  // refused parse stopped.
  auto ordered = Parse("(SELECT a FROM t) ORDER BY a");
  ASSERT_TRUE(ordered->Clean()) << ordered->FirstError() << " " << ordered->Errors[0].Hint;
  EXPECT_EQ(Select(*ordered)->OuterParens, 0);
  EXPECT_EQ(Select(*ordered)->Rare().InnerParens, 1);

  // The second ORDER BY does not produce a syntax error. The run's Exception text carries the
  // refusal instead.
  auto twice = Parse("(SELECT a FROM t ORDER BY a) ORDER BY a");
  EXPECT_EQ(twice->Exception, "Multiple ORDER BY clauses not allowed");
}

// The parse makes no holders for absent clauses (the query gives empty ones
// when read: ClauseHolders in test_statements).
TEST(Db2SqlQuery, TheParseMakesNoHoldersForAbsentClauses) {
  // A bare SELECT with a FROM exercises the null cases. Each optional clause's keyword, group-by
  // keywords, HAVING keyword and condition must stay null.
  auto run = Parse("SELECT a FROM t");
  ASSERT_TRUE(run->Clean());
  TLz_SelectStmt* s = Select(*run);
  EXPECT_EQ(s->Rare().IntoKeywords, nullptr);
  // WHERE is kept as its keyword: none without the clause.
  EXPECT_EQ(s->WhereKeywords, nullptr);
  EXPECT_EQ(s->GroupByKeywords.First, nullptr);
  EXPECT_EQ(s->HavingKeyword, nullptr);
  EXPECT_EQ(s->WhereCond, nullptr);
  // DistinctNode is dereferenced without a null check. The parse must therefore give a distinct
  // node even when DISTINCT is not written, with DistinctType 0.
  EXPECT_EQ(static_cast<TLz_SelectDistinct*>(s->DistinctNode)->DistinctType, 0);
}

TEST(Db2SqlQuery, TableReferencesAndJoins) {
  // Each row is a FROM text, a JoinType, an alias token and alias names. "t AS x" puts x in the
  // alias Names list and leaves AliasName null, while "t x" fills AliasName and leaves Names null.
  // The three join rows give 9 for USING, 7 for LEFT OUTER and 0 for CROSS. A FINAL TABLE over an
  // INSERT and a TABLESAMPLE reference both parse as table references with no alias.
  const struct {
    const char* From;
    uint8_t JoinType;  // 255: no join
    const char* AliasToken;
    const char* AliasNames;
  } rows[] = {
      {"t AS x", 255, "-", "x"},
      {"t x", 255, "x", "-"},
      {"a JOIN b USING (k)", 9, "-", "-"},
      {"a LEFT OUTER JOIN b ON a.k = b.k", 7, "-", "-"},
      {"a CROSS JOIN b", 0, "-", "-"},
      {"FINAL TABLE (INSERT INTO t VALUES (1, 2))", 255, "-", "-"},
      {"t TABLESAMPLE BERNOULLI (10) REPEATABLE (5)", 255, "-", "-"},
  };
  for (const auto& r : rows) {
    auto run = Parse(std::string("SELECT a FROM ") + r.From);
    ASSERT_TRUE(run->Clean()) << r.From << " " << run->FirstError();
    // Only the first FROM item is examined. A join consumes both of its tables into that single
    // item.
    TLz_Node* first = AsNode(Select(*run)->FromList->Items[0]);
    if (r.JoinType != 255) {
      auto* j = dynamic_cast<TLz_JoinExpr*>(first);
      ASSERT_NE(j, nullptr) << r.From;
      EXPECT_EQ(j->JoinType, r.JoinType) << r.From;
      // Join rows stop after the JoinType check, so no alias is read from them.
      continue;
    }
    auto* ref = dynamic_cast<TLz_TableRef*>(first);
    ASSERT_NE(ref, nullptr) << r.From;
    auto* alias = dynamic_cast<TLz_AliasClause*>(ref->AliasClause);
    // When the reference has no TLz_AliasClause, nullptr goes to Text and ListText, which gives
    // the "-" that the rows expect.
    EXPECT_EQ(Text(alias != nullptr ? alias->AliasName : nullptr), r.AliasToken) << r.From;
    EXPECT_EQ(ListText(alias != nullptr ? alias->Names.Get() : nullptr), r.AliasNames) << r.From;
  }
}

TEST(Db2SqlQuery, ForUpdateWaitAndIsolation) {
  // OF c sets ForUpdateKind 1. WAIT 30 becomes a dummy node whose Int1 holds the number 30 and
  // whose Text1 holds the keyword.
  auto run = Parse("SELECT a FROM t FOR UPDATE OF c WAIT 30");
  ASSERT_TRUE(run->Clean());
  auto* f = dynamic_cast<TLz_for_update_clause*>(Select(*run)->Rare().ForUpdateNode);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->ForUpdateKind, 1);
  auto* wait = dynamic_cast<TLz_DummyNode*>(f->WaitNode);
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(wait->Int1, 30);
  EXPECT_EQ(WideToUtf8(wait->Text1()), "WAIT");
  auto iso = Parse("SELECT a FROM t WITH UR");
  ASSERT_TRUE(iso->Clean());
  // WITH UR after the query is stored as the select's IsolationClause in its Rare part.
  EXPECT_NE(Select(*iso)->Rare().IsolationClause, nullptr);
}

// ---------------------------------------------------------------- data-changing statements

TEST(Db2SqlDml, InsertUpdateDelete) {
  // The column list is kept on the target table reference's Rare part, not on the insert node. The
  // two parenthesised rows give two ValueRows items.
  auto ins = Parse("INSERT INTO t (a, b) VALUES (1, 2), (3, 4)");
  ASSERT_TRUE(ins->Clean()) << ins->FirstError();
  auto* i = dynamic_cast<TLz_InsertStmt*>(ins->Statement());
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(ListText(static_cast<TLz_TableRef*>(i->TargetTable)->Rare().ColumnList), "a b");
  ASSERT_NE(i->ValueRows, nullptr);
  EXPECT_EQ(i->ValueRows->Items.size(), 2u);

  // A parenthesised query after the table name is taken as the source query and not as a column
  // list.
  auto sub = Parse("INSERT INTO t (SELECT a FROM u)");
  ASSERT_TRUE(sub->Clean()) << sub->FirstError();
  EXPECT_NE(dynamic_cast<TLz_InsertStmt*>(sub->Statement())->SourceQuery, nullptr);

  // A row assignment from a subquery is stored as a Comparison between the parenthesised column
  // list and the subquery.
  auto upd = Parse("UPDATE t SET (a, b) = (SELECT c, d FROM u) WHERE k = 1");
  ASSERT_TRUE(upd->Clean()) << upd->FirstError();
  auto* u = dynamic_cast<TLz_UpdateStmt*>(upd->Statement());
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(Shape(AsNode(u->SetList->Items[0])), "(Comparison (Parenthesis (Comma a b)) (subquery))");

  // With WHERE CURRENT OF, the delete's condition is only the cursor name, so its text is "c".
  auto del = Parse("DELETE FROM t WHERE CURRENT OF c");
  ASSERT_TRUE(del->Clean()) << del->FirstError();
  auto* d = dynamic_cast<TLz_DeleteStmt*>(del->Statement());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text(d->WhereCond), "c");

  // After INCLUDE, a DELETE takes the assignment x = 1 with no SET, and writing SET there is
  // refused.
  auto inc = Parse("DELETE FROM t INCLUDE (x INTEGER) x = 1");
  EXPECT_TRUE(inc->Clean()) << inc->FirstError();
  EXPECT_FALSE(Parse("DELETE FROM t INCLUDE (x INTEGER) SET x = 1")->Clean());
}

// ---------------------------------------------------------------- types and definitions

TEST(Db2SqlTypes, DataTypeCodesAndParts) {
  // Each row is placed into CREATE TABLE t (c ...). The Length, Scale and Unit columns are the
  // token texts, with "-" for none. "DECIMAL(9)" leaves Scale null and "BLOB(2 M)" keeps M as
  // PrecisionUnit. INT and INTEGER are expected to give different ft values (39 and 13). An
  // unknown name such as mytype still parses, with ft 2.
  const struct {
    const char* Type;
    uint8_t Ft;
    const char* Length;
    const char* Scale;
    const char* Unit;
  } rows[] = {
      {"DECIMAL(9, 2)", 8, "9", "2", "-"}, {"DECIMAL(9)", 8, "9", "-", "-"}, {"DEC", 8, "-", "-", "-"},
      {"INT", 39, "-", "-", "-"},          {"INTEGER", 13, "-", "-", "-"},  {"BLOB(2 M)", 75, "2", "-", "M"},
      {"BLOB(2)", 75, "2", "-", "-"},      {"VARCHAR(10) FOR BIT DATA", 47, "10", "-", "-"},
      {"DOUBLE PRECISION", 7, "-", "-", "-"}, {"mytype", 2, "-", "-", "-"},
  };
  for (const auto& r : rows) {
    auto run = Parse(std::string("CREATE TABLE t (c ") + r.Type + ")");
    ASSERT_TRUE(run->Clean()) << r.Type << " " << run->FirstError();
    auto* t = dynamic_cast<TLz_CreateTableStmt*>(run->Statement());
    ASSERT_NE(t, nullptr) << r.Type;
    // The single column definition is the first table element.
    auto* def = dynamic_cast<TLzColumnDef*>(AsNode(t->TableElements->Items[0]));
    ASSERT_NE(def, nullptr) << r.Type;
    TLz_TypeName* type = def->ColumnType;
    ASSERT_NE(type, nullptr) << r.Type;
    EXPECT_EQ(type->ft, r.Ft) << r.Type;
    EXPECT_EQ(Text(type->Precision), r.Length) << r.Type;
    EXPECT_EQ(Text(type->Rare().Scale), r.Scale) << r.Type;
    EXPECT_EQ(Text(type->Rare().PrecisionUnit), r.Unit) << r.Type;
  }
}

TEST(Db2SqlTypes, ColumnConstraints) {
  // One column carries two constraints, and CONSTRAINT nn names only the NOT NULL that follows it.
  // WITH DEFAULT 0 is a separate constraint of type 21. Its generated-column spec holds Form 1 and
  // the default expression.
  auto run = Parse("CREATE TABLE t (c INTEGER CONSTRAINT nn NOT NULL WITH DEFAULT 0)");
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  auto* t = dynamic_cast<TLz_CreateTableStmt*>(run->Statement());
  auto* def = dynamic_cast<TLzColumnDef*>(AsNode(t->TableElements->Items[0]));
  ASSERT_NE(def, nullptr);
  ASSERT_EQ(def->RawColumnConstraintList->Items.size(), 2u);
  auto* nn = dynamic_cast<TLzConstraint*>(AsNode(def->RawColumnConstraintList->Items[0]));
  auto* dflt = dynamic_cast<TLzConstraint*>(AsNode(def->RawColumnConstraintList->Items[1]));
  ASSERT_NE(nn, nullptr);
  ASSERT_NE(dflt, nullptr);
  EXPECT_EQ(nn->ConstraintType, 1);
  EXPECT_EQ(WideToUtf8(WideString(nn->ConstraintName.View())), "nn");
  EXPECT_EQ(dflt->ConstraintType, 21);
  auto* spec = dynamic_cast<TLz_Db2GeneratedColumnSpec*>(dflt->Kind21Node);
  ASSERT_NE(spec, nullptr);
  EXPECT_EQ(spec->Form, 1);
  EXPECT_EQ(Shape(spec->Node1), "0");
}

// An action not written is stored as 0.
TEST(Db2SqlTypes, ReferentialActions) {
  // Each row gives the action text and the expected KeyAction, delete and update values. ON DELETE
  // CASCADE gives 1, 2, 0: the delete action is 2 and the update, not written, stays 0. The row
  // with no actions leaves all three at 0.
  const struct {
    const char* Actions;
    uint8_t Kind, OnDelete, OnUpdate;
  } rows[] = {
      {"ON UPDATE RESTRICT ON DELETE SET NULL", 3, 3, 1},
      {"ON DELETE CASCADE", 1, 2, 0},
      {"ON UPDATE NO ACTION", 2, 0, 0},
      {"", 0, 0, 0},
  };
  for (const auto& r : rows) {
    // The foreign key is the second table element because column a comes first. That is why it is
    // read from Items[1].
    auto run = Parse(std::string("CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES p (k) ") + r.Actions + ")");
    ASSERT_TRUE(run->Clean()) << r.Actions << " " << run->FirstError();
    auto* t = dynamic_cast<TLz_CreateTableStmt*>(run->Statement());
    auto* c = dynamic_cast<TLzConstraint*>(AsNode(t->TableElements->Items[1]));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ConstraintType, 5);
    ASSERT_NE(c->RefClause, nullptr);
    EXPECT_EQ(c->RefClause->KeyAction, r.Kind) << r.Actions;
    EXPECT_EQ(c->RefClause->KeyDeleteReference, r.OnDelete) << r.Actions;
    EXPECT_EQ(c->RefClause->KeyUpdateReference, r.OnUpdate) << r.Actions;
  }
}

TEST(Db2SqlDdl, StatementsAndTheirNodes) {
  // Tag 0 marks statements that parse cleanly but leave no node: COMMIT WORK, LOCK TABLE and DROP
  // SEQUENCE. Every other row must give a statement whose Nodetype equals its tag.
  const struct {
    const char* Sql;
    int Tag;  // 0: accepted without a node
  } rows[] = {
      {"CREATE TABLE t (a INT NOT NULL, PRIMARY KEY (a))", ntCreateTableStmt},
      {"CREATE TABLE t AS (SELECT a FROM u)", ntCreateTableStmt},
      {"CREATE TABLE t LIKE u", ntCreateTableStmt},
      {"CREATE TABLE g FOR d_ast PROPAGATE IMMEDIATE", ntCreateTableStmt},
      {"CREATE TABLE g (a, b) FOR s.d PROPAGATE IMMEDIATE", ntCreateTableStmt},
      {"CREATE TABLE t (a INT) IN ts1 LOG IN ts2", ntCreateTableStmt},
      {"CREATE TABLE t AS (SELECT a FROM u) WITH NO DATA", ntCreateTableStmt},
      {"CREATE UNIQUE INDEX i ON t (a DESC, b)", ntCreateIndexSqlStatement},
      {"CREATE OR REPLACE VIEW v AS (SELECT a FROM t) WITH CHECK OPTION", ntCreateViewSqlStatement},
      {"DROP TABLE t", ntDropTableStmt},
      {"DROP INDEX i", ntDropIndexSqlStatement},
      {"DROP VIEW v", ntDropViewSqlStatement},
      {"ALTER TABLE t ADD COLUMN c INT ALTER COLUMN d SET DATA TYPE VARCHAR(20) DROP PRIMARY KEY", ntAlterTableStmt},
      {"COMMIT WORK", 0},
      {"LOCK TABLE t IN SHARE MODE", 0},
      {"DROP SEQUENCE s", 0},
  };
  for (const auto& r : rows) {
    auto run = Parse(r.Sql);
    ASSERT_TRUE(run->Clean()) << r.Sql << " " << run->FirstError();
    if (r.Tag == 0) {
      EXPECT_EQ(run->Statement(), nullptr) << r.Sql;
      continue;
    }
    ASSERT_NE(run->Statement(), nullptr) << r.Sql;
    EXPECT_EQ(run->Statement()->Nodetype, r.Tag) << r.Sql;
  }
  // The three alterations in one ALTER TABLE become three options in the order written. Their
  // kinds are 0 for ADD COLUMN, 2 for ALTER COLUMN and 18 for DROP PRIMARY KEY.
  auto alter = Parse("ALTER TABLE t ADD COLUMN c INT ALTER COLUMN d SET DATA TYPE VARCHAR(20) DROP PRIMARY KEY");
  auto* a = dynamic_cast<TLz_alterTableStmt*>(alter->Statement());
  ASSERT_NE(a, nullptr);
  std::vector<int> kinds;
  for (TLzVisitedAbs* item : a->AlterOptions->Items)
    kinds.push_back(static_cast<TLzAlterTableOption*>(AsNode(item))->OptionKind);
  EXPECT_EQ(kinds, (std::vector<int>{0, 2, 18}));
  // Table options (kind 36) keep their words; ALTER CHECK with the optimization
  // clause first has check attributes of order 2.
  auto options = Parse("ALTER TABLE t ACTIVATE VALUE COMPRESSION ALTER CHECK k ENABLE QUERY OPTIMIZATION ENFORCED");
  ASSERT_TRUE(options->Clean()) << options->FirstError();
  auto* o = dynamic_cast<TLz_alterTableStmt*>(options->Statement());
  ASSERT_EQ(o->AlterOptions->Items.size(), 2u);
  auto* activate = static_cast<TLzAlterTableOption*>(AsNode(o->AlterOptions->Items[0]));
  EXPECT_EQ(activate->OptionKind, 36);
  EXPECT_EQ(Text(static_cast<TLz_DummyNode*>(activate->Db2OptionNode)->Item3()), "COMPRESSION");
  auto* check = static_cast<TLzAlterTableOption*>(AsNode(o->AlterOptions->Items[1]));
  EXPECT_EQ(check->OptionKind, 27);
  EXPECT_EQ(static_cast<TLz_Db2CheckConstraintAttributes*>(check->Db2ConstraintAlteration)->Form, 2);
  // APPEND OFF is refused as an ALTER TABLE option.
  EXPECT_FALSE(Parse("ALTER TABLE t APPEND OFF")->Clean());
  // OR REPLACE and WITH CHECK OPTION appear as ViewFlag1 1 and ViewFlag3 2. The same view with its
  // query unparenthesised is refused, although an unparenthesised view query without the option is
  // printed back in the verified list.
  auto view = Parse("CREATE OR REPLACE VIEW v AS (SELECT a FROM t) WITH CHECK OPTION");
  auto* v = dynamic_cast<TLz_CreateViewSqlStatement*>(view->Statement());
  EXPECT_EQ(v->ViewFlag1, 1);
  EXPECT_EQ(v->ViewFlag3, 2);
  EXPECT_FALSE(Parse("CREATE VIEW v AS SELECT a FROM t WITH CHECK OPTION")->Clean());
  // The table spaces fill the log fields and leave the index fields nil; an
  // unparenthesised query takes WITH NO as its isolation clause.
  auto spaces = Parse("CREATE TABLE t (a INT) IN ts1 LOG IN ts2");
  // LOG IN ts2 fills Token8, and Token7 stays null. The table-space node is found through the
  // statement's VendorOption4.
  auto* ts = dynamic_cast<TLz_Db2InTablespace*>(AsNode(dynamic_cast<TLz_CreateTableStmt*>(spaces->Statement())->VendorOption4));
  ASSERT_NE(ts, nullptr);
  EXPECT_EQ(Text(ts->Token8), "ts2");
  EXPECT_EQ(ts->Token7, nullptr);
  auto mqt = Parse("CREATE TABLE t AS (SELECT a FROM u) WITH NO DATA");
  auto* m = dynamic_cast<TLz_Db2MaterializedQueryTableOptions*>(AsNode(dynamic_cast<TLz_CreateTableStmt*>(mqt->Statement())->OptionPart));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Form, 1);
  // Without parentheses the query takes WITH NO as its isolation clause, so DATA is left over and
  // the parse ends at end of input.
  EXPECT_EQ(Parse("CREATE TABLE t AS SELECT a FROM u WITH NO DATA")->FirstError(), "1:end of input");
  // A staging table: FOR its source, PROPAGATE IMMEDIATE.
  auto staging = Parse("CREATE TABLE g (a, b) FOR s.d PROPAGATE IMMEDIATE");
  // The column names, the FOR token, the qualified source name and the PROPAGATE and IMMEDIATE
  // tokens are each kept on the create-table node.
  auto* g = dynamic_cast<TLz_CreateTableStmt*>(staging->Statement());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(ListText(g->ColumnNames), "a b");
  EXPECT_EQ(Text(g->ForToken), "FOR");
  EXPECT_EQ(Text(g->ForTable), "s.d");
  EXPECT_EQ(Text(g->PropagateToken), "PROPAGATE");
  EXPECT_EQ(Text(g->ImmediateToken), "IMMEDIATE");
  // PROPAGATE without IMMEDIATE is refused.
  EXPECT_FALSE(Parse("CREATE TABLE g FOR d PROPAGATE")->Clean());
}

}  // namespace db2sqlparsertest

namespace db2sqlparsertest {

// ---------------------------------------------------------------- SQL PL statements

TEST(Db2SqlPl, CallSetReturnAndRawStatements) {
  // With no parentheses, both the left parenthesis and the argument list stay null. This differs
  // from "CALL p()", which the first report table shows being refused.
  auto call = Parse("CALL p;");
  ASSERT_TRUE(call->Clean());
  auto* c = dynamic_cast<_TDb2CallStmt*>(call->Statement());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->LeftParen, nullptr);
  EXPECT_EQ(c->Arguments, nullptr);
  // A qualified name is taken, and the arguments keep their own texts, including the host variable
  // ":h".
  auto args = Parse("CALL s.p(1, :h)");
  ASSERT_TRUE(args->Clean());
  EXPECT_EQ(ListText(dynamic_cast<_TDb2CallStmt*>(args->Statement())->Arguments), "1 :h");

  // Both assignments are in one SetList with SetForm 1, each stored as a Comparison. The comma is
  // held as SeparatorToken by the item that follows it.
  auto set = Parse("SET a = 1, b = 2");
  ASSERT_TRUE(set->Clean());
  auto* s = dynamic_cast<_TDb2SetVariableStatement*>(set->Statement());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SetForm, 1);
  ASSERT_EQ(s->SetList->Items.size(), 2u);
  EXPECT_EQ(Shape(AsNode(s->SetList->Items[1])), "(Comparison b 2)");
  EXPECT_EQ(Text(AsNode(s->SetList->Items[1])->SeparatorToken), ",");

  // Each of these statements gets a node whose own token list is compared with Words. In the SET
  // forms the list leaves out SET and the trailing ";", so it starts at INTEGRITY or CURRENT.
  // REFRESH TABLE, CONNECT and TERMINATE keep their first word, and the comma in "t1, t2" is a
  // token of its own.
  const struct {
    const char* Sql;
    const char* Words;  // the node's own tokens
  } raws[] = {
      {"SET INTEGRITY FOR t1 IMMEDIATE CHECKED;", "INTEGRITY FOR t1 IMMEDIATE CHECKED"},
      {"SET CURRENT REFRESH;", "CURRENT REFRESH"},
      {"REFRESH TABLE t1, t2;", "REFRESH TABLE t1 , t2"},
      {"CONNECT TO sample", "CONNECT TO sample"},
      {"TERMINATE", "TERMINATE"},
  };
  for (const auto& r : raws) {
    auto run = Parse(r.Sql);
    ASSERT_TRUE(run->Clean()) << r.Sql << " " << run->FirstError();
    ASSERT_NE(run->Statement(), nullptr) << r.Sql;
    std::string words;
    TSourceTokenList* own = run->Statement()->GetTokenList();
    // The list is read by index up to GetCount, and each token's SourceCode is joined with single
    // blanks.
    for (int i = 0; i < own->GetCount(); ++i)
      words += (words.empty() ? "" : " ") + WideToUtf8(own->GetSourceTokens(i)->SourceCode);
    EXPECT_EQ(words, r.Words) << r.Sql;
  }
  // Adding AGE = 5 turns SET CURRENT REFRESH into a set-variable statement with SetForm 1 instead
  // of a raw statement.
  auto age = Parse("SET CURRENT REFRESH AGE = 5");
  ASSERT_TRUE(age->Clean());
  EXPECT_EQ(dynamic_cast<_TDb2SetVariableStatement*>(age->Statement())->SetForm, 1);

  // A parenthesised query or an expression fills ReturnExpr. A bare query, with or without WITH,
  // fills ReturnQuery. The two checks in the loop require exactly one of the two fields to be set
  // for every row.
  const struct {
    const char* Sql;
    bool Expr;
  } returns[] = {
      {"RETURN (SELECT a FROM t)", true},
      {"RETURN SELECT a FROM t", false},
      {"RETURN WITH q AS (SELECT 1 FROM t) SELECT * FROM q", false},
      {"RETURN x + 1", true},
  };
  for (const auto& r : returns) {
    auto run = Parse(r.Sql);
    ASSERT_TRUE(run->Clean()) << r.Sql << " " << run->FirstError();
    auto* ret = dynamic_cast<_TDb2ReturnStmt*>(run->Statement());
    ASSERT_NE(ret, nullptr) << r.Sql;
    EXPECT_EQ(ret->ReturnExpr != nullptr, r.Expr) << r.Sql;
    EXPECT_EQ(ret->ReturnQuery != nullptr, !r.Expr) << r.Sql;
  }
}

}  // namespace db2sqlparsertest

namespace db2sqlparsertest {

// Statements that parse through a DB2 driver, pretty-print, and scan back to
// the same tokens.
TEST(Db2SqlVerified, StatementsPrintBackToTheirTokens) {
  // Each row goes through grammartest::Verified with the DB2 vendor only. That covers the parts
  // that the node checks above do not print back: table options, key-sequence organization, MQT
  // options and ALTER options.
  const char* rows[] = {
      "SELECT a, b AS c FROM t x JOIN u ON x.k = u.k WHERE a > 1 ORDER BY a FETCH FIRST 5 ROWS ONLY",
      "SELECT a FROM t WITH UR",
      "VALUES 1, (2, 3)",
      "WITH q (a) AS (SELECT 1 FROM t) SELECT a FROM q",
      "INSERT INTO t VALUES 1, 2",
      "INSERT INTO t (a, b) VALUES (1, 2), (3, 4)",
      "INSERT INTO t (a) SELECT b FROM u",
      "INSERT INTO t VALUES (1) WITH RR",
      "UPDATE t SET a = 1 WHERE b = 2",
      "UPDATE t INCLUDE (x INTEGER) SET a = 1",
      "DELETE FROM t WHERE a = 1 WITH CS",
      "DELETE FROM t INCLUDE (x INTEGER) WHERE a = 1",
      "DELETE FROM t INCLUDE (x INTEGER) x = 1 WHERE a = 1",
      "UPDATE t SET a = 1 WITH RR USE AND KEEP SHARE LOCKS",
      "CREATE TABLE t (a INT NOT NULL, b VARCHAR(10) FOR BIT DATA, PRIMARY KEY (a))",
      "CREATE TABLE t (a INT) PARTITIONING KEY (a) USING HASHING DATA CAPTURE CHANGES IN ts1 INDEX IN ts2 "
      "OPTIONS (ADD o1 'x', o2 'y')",
      "CREATE TABLE t (a INT) REPLICATED IN ts1 LOG IN ts2",
      "CREATE TABLE t (a INT) REPLICATED ORGANIZE BY KEY SEQUENCE (a STARTING FROM 1 ENDING AT 100) ALLOW OVERFLOW",
      "CREATE TABLE t (a INT, b INT, c INT) ORGANIZE BY DIMENSIONS (a, (b, c))",
      "CREATE TABLE t AS (SELECT a FROM u) WITH NO DATA",
      "CREATE TABLE t AS (SELECT a FROM u) DATA INITIALLY DEFERRED REFRESH IMMEDIATE ENABLE QUERY OPTIMIZATION "
      "MAINTAINED BY USER",
      "CREATE UNIQUE INDEX i ON t (a DESC, b)",
      "CREATE VIEW v (a) AS SELECT a FROM t",
      "ALTER TABLE t ADD COLUMN c INT DROP PRIMARY KEY",
      "ALTER TABLE t ACTIVATE VALUE COMPRESSION PCTFREE 10 NOT VOLATILE CARDINALITY",
      "ALTER TABLE t ALTER c COMPRESS SYSTEM DEFAULT ALTER CHECK k ENABLE QUERY OPTIMIZATION ENFORCED",
      "ALTER TABLE t ALTER COLUMN c SET WITH DEFAULT 5 ALTER d SET EXPRESSION AS (a + 1)",
      "DROP TABLE t",
      "CALL p(1, 2)",
      "SET a = 1, b = 2",
      "CONNECT TO sample",
  };
  for (const char* sql : rows) {
    // SCOPED_TRACE adds the SQL to every failure raised inside Verified, whose own messages do not
    // name the row.
    SCOPED_TRACE(sql);
    grammartest::Verified({DbVDB2}, sql);
  }
}

}  // namespace db2sqlparsertest

namespace db2sqlparsertest {

// The shared INSERT, UPDATE and DELETE statements read the DB2 trees: value
// rows written with or without parentheses, the isolation clause and the
// INCLUDE columns.
TEST(Db2SqlModel, ChangeStatementsReadTheDb2Parts) {
  // Rows lists each value row's field texts, with blanks between fields and "|" between rows. A
  // non-insert row leaves it empty because only inserts are compared. Isolation is the expected
  // isolation text, and Include tells whether INCLUDE columns are expected.
  const struct {
    const char* Sql;
    const char* Rows;  // each row's field texts, rows separated by "|"
    const char* Isolation;
    bool Include;
  } rows[] = {
      {"INSERT INTO t VALUES 1, 2", "1|2", "", false},
      {"INSERT INTO t (a, b) VALUES (1, 2), (3, 4) WITH RR", "1 2|3 4", "WITH RR", false},
      {"INSERT INTO t INCLUDE (x INTEGER) VALUES (1)", "1", "", true},
      {"UPDATE t INCLUDE (x INTEGER) SET a = 1 WITH UR", "", "WITH UR", true},
      {"DELETE FROM t WHERE a = 1 WITH CS", "", "WITH CS", false},
  };
  for (const auto& r : rows) {
    // The driver-level Parse is used here because the checks need the shared statement classes in
    // Statements, not the raw grammar tree.
    auto run = grammartest::Parse(DbVDB2, r.Sql);
    ASSERT_EQ(run->Statements.size(), 1u) << r.Sql;
    auto* s = dynamic_cast<TLzChangeStatement*>(run->Statements[0]);
    ASSERT_NE(s, nullptr) << r.Sql;
    // The statement model is filled by DoParseStatement. That call must return 0 before the
    // isolation text, the INCLUDE columns or the value rows are read.
    ASSERT_EQ(s->DoParseStatement(nullptr), 0) << r.Sql;
    EXPECT_EQ(WideToUtf8(s->GetIsolationText()), r.Isolation) << r.Sql;
    EXPECT_EQ(s->IncludeColumns() != nullptr, r.Include) << r.Sql;
    auto* insert = dynamic_cast<TInsertSqlStatement*>(s);
    // UPDATE and DELETE rows end after the isolation and INCLUDE checks, since only inserts have
    // MultiValues.
    if (insert == nullptr) continue;
    std::string text;
    // "VALUES 1, 2" gives two rows of one field each, hence "1|2". "(1, 2), (3, 4)" gives two rows
    // of two fields, hence "1 2|3 4".
    for (const auto& row : insert->MultiValues) {
      if (!text.empty()) text += "|";
      for (int i = 0; i < row->Count(); ++i)
        text += (i > 0 ? " " : "") + WideToUtf8(row->GetFields(i)->GetAsText());
    }
    EXPECT_EQ(text, r.Rows) << r.Sql;
  }
}

}  // namespace db2sqlparsertest

namespace db2sqlparsertest {

// Gives nullptr when the run has no statement or its statement is not a create-procedure node.
_TDb2CreateProcedure* Procedure(const TGrammarRun& Run) {
  return dynamic_cast<_TDb2CreateProcedure*>(Run.Statement());
}

// The statement node of statement Index of a procedure body.
TLz_Node* BodyStatement(const TGrammarRun& Run, size_t Index) {
  _TDb2CreateProcedure* p = Procedure(Run);
  auto* body = p != nullptr ? dynamic_cast<_TDb2ProcedureCompoundStatement*>(p->ProcedureBody) : nullptr;
  // Each missing link gives nullptr rather than a crash: no procedure, a body that is not a
  // compound statement, no statement list, or an index past its end. The callers' ASSERT_NE then
  // reports the row.
  if (body == nullptr || body->Statements == nullptr || Index >= body->Statements->Items.size()) return nullptr;
  // A procedure body holds wrappers, and the statement itself is the wrapper's StatementNode. This
  // differs from the function bodies below, whose lists hold the statements directly.
  auto* s = dynamic_cast<_TDb2SqlProcedureStatement*>(AsNode(body->Statements->Items[Index]));
  return s != nullptr ? s->StatementNode : nullptr;
}

TEST(Db2SqlPl, ProcedureFormsParametersAndOptions) {
  // A procedure with only options and empty parentheses has Form 1, with no parameter list and no
  // body. LANGUAGE SQL becomes one option whose dummy node holds Int1 7, LANGUAGE as Item1 and SQL
  // as Item2.
  auto opts = Parse("CREATE PROCEDURE p () LANGUAGE SQL");
  ASSERT_TRUE(opts->Clean()) << opts->FirstError();
  _TDb2CreateProcedure* p = Procedure(*opts);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Form, 1);
  EXPECT_EQ(p->Parameters, nullptr);
  EXPECT_EQ(p->ProcedureBody, nullptr);
  ASSERT_EQ(p->Options->Items.size(), 1u);
  auto* option = dynamic_cast<TLz_DummyNode*>(static_cast<_TDb2CreateProcedureOptionItem*>(AsNode(p->Options->Items[0]))->Option);
  EXPECT_EQ(option->Int1, 7);
  EXPECT_EQ(Text(option->Item1), "LANGUAGE");
  EXPECT_EQ(Text(option->Item2()), "SQL");

  // A procedure with a body has Form 2, and its option list stays null when no option is written.
  // The second parameter keeps its mode, its name and the comma before it.
  auto params = Parse("CREATE PROCEDURE p (IN a INT, OUT b CHAR(10)) BEGIN SET b = 'x'; END");
  ASSERT_TRUE(params->Clean()) << params->FirstError();
  p = Procedure(*params);
  EXPECT_EQ(p->Form, 2);
  EXPECT_EQ(p->Options, nullptr);
  ASSERT_EQ(p->Parameters->Items.size(), 2u);
  auto* second = static_cast<TLz_Db2FuncParam*>(AsNode(p->Parameters->Items[1]));
  EXPECT_EQ(Text(second->ParamMode), "OUT");
  EXPECT_EQ(Text(second->ParamName), "b");
  EXPECT_EQ(Text(second->SeparatorToken), ",");

  // SCRATCHPAD is refused for a procedure, though the function test accepts it. A procedure with
  // no parameter parentheses is refused too.
  EXPECT_FALSE(Parse("CREATE PROCEDURE p () SCRATCHPAD")->Clean());
  EXPECT_FALSE(Parse("CREATE PROCEDURE p")->Clean());
}

// Each body statement's node, by class name and its own parts.
TEST(Db2SqlPl, BodyStatements) {
  // Each statement is placed in "CREATE PROCEDURE p () BEGIN ...; END" and must parse alone as the
  // body's first statement. The node is matched by its ClassName. SELECT INTO uses the shared
  // select class, and an inner BEGIN NOT ATOMIC gives a nested compound statement.
  const struct {
    const char* Statement;
    const char* Class;
  } rows[] = {
      {"SET x = 1", "_TDb2SetVariableStatement"},
      {"SELECT a INTO x FROM t", "TLz_SelectStmt"},
      {"IF a = 1 THEN SET x = 1; ELSEIF a = 2 THEN SET x = 2; ELSE SET x = 3; END IF", "_TDb2IfStmt"},
      {"WHILE x < 10 DO SET x = x + 1; END WHILE", "_TDb2WhileStmt"},
      {"lbl: WHILE x < 10 DO LEAVE lbl; END WHILE lbl", "_TDb2WhileStmt"},
      {"REPEAT SET x = x + 1; UNTIL x > 5 END REPEAT", "_TDb2RepeatStmt"},
      {"LOOP ITERATE l; END LOOP", "_TDb2LoopStmt"},
      {"FOR r AS SELECT a FROM t DO SET x = r.a; END FOR", "_TDb2ForStmt"},
      {"FOR r AS c1 CURSOR WITH HOLD FOR SELECT a FROM t DO SET x = 1; END FOR", "_TDb2ForStmt"},
      {"CASE x WHEN 1 THEN SET y = 1; ELSE SET y = 2; END CASE", "_TDb2CaseStmt"},
      {"CASE WHEN x = 1 THEN SET y = 1; END CASE", "_TDb2CaseStmt"},
      {"SIGNAL SQLSTATE '75002' SET MESSAGE_TEXT = 'no'", "_TDb2SignalStatement"},
      {"RESIGNAL my_cond", "_TDb2SignalStatement"},
      {"OPEN c1", "_TDb2OpenCursorStmt"},
      {"FETCH FROM c1 INTO a, b", "_TDb2FetchCursorStmt"},
      {"CLOSE c1 WITH RELEASE", "_TDb2CloseCursorStmt"},
      {"GOTO done", "_TDb2GotoStmt"},
      {"CALL q(1)", "_TDb2CallStmt"},
      {"BEGIN NOT ATOMIC SET x = 1; END", "_TDb2ProcedureCompoundStatement"},
  };
  for (const auto& r : rows) {
    const std::string sql = std::string("CREATE PROCEDURE p () BEGIN ") + r.Statement + "; END";
    auto run = Parse(sql);
    ASSERT_TRUE(run->Clean()) << r.Statement << " " << run->FirstError();
    TLz_Node* s = BodyStatement(*run, 0);
    ASSERT_NE(s, nullptr) << r.Statement;
    EXPECT_EQ(WideToUtf8(s->ClassName()), r.Class) << r.Statement;
  }
  // A label before IF is not taken; a body needs a statement.
  EXPECT_FALSE(Parse("CREATE PROCEDURE p () BEGIN lbl: IF a = 1 THEN SET x = 1; END IF; END")->Clean());
  // A BEGIN END with no statement inside is refused.
  EXPECT_FALSE(Parse("CREATE PROCEDURE p () BEGIN END")->Clean());

  // A label before SET is allowed. The wrapper keeps it as the single token "lbl:" along with the
  // statement's ";".
  auto labelled = Parse("CREATE PROCEDURE p () BEGIN lbl: SET x = 1; END");
  ASSERT_TRUE(labelled->Clean());
  auto* body = static_cast<_TDb2ProcedureCompoundStatement*>(Procedure(*labelled)->ProcedureBody);
  auto* wrapper = static_cast<_TDb2SqlProcedureStatement*>(AsNode(body->Statements->Items[0]));
  EXPECT_EQ(Text(wrapper->BeginLabel), "lbl:");
  EXPECT_EQ(Text(wrapper->GetTerminatorToken()), ";");
}

TEST(Db2SqlPl, Declarations) {
  // Seven DECLARE items go into Declarations. The final SET a = 2 goes into the statement list,
  // not the declaration list, so the size check counts exactly the declarations.
  auto run = Parse(
      "CREATE PROCEDURE p () BEGIN "
      "DECLARE a, b INTEGER DEFAULT 0; "
      "DECLARE SQLSTATE CHAR(5) DEFAULT '00000'; "
      "DECLARE s1, s2 STATEMENT; "
      "DECLARE not_found CONDITION FOR SQLSTATE '02000'; "
      "DECLARE c1 CURSOR WITH HOLD WITH RETURN TO CLIENT FOR SELECT a FROM t; "
      "DECLARE EXIT HANDLER FOR SQLSTATE '23505', not_found BEGIN SET a = 1; END; "
      "DECLARE CONTINUE HANDLER FOR NOT FOUND SET b = 1; "
      "SET a = 2; END");
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  auto* body = static_cast<_TDb2ProcedureCompoundStatement*>(Procedure(*run)->ProcedureBody);
  ASSERT_EQ(body->Declarations->Items.size(), 7u);
  // decl is used only after the size check, which ensures indices 0 to 6 exist.
  auto decl = [&](size_t i) { return AsNode(body->Declarations->Items[i]); };
  auto* vars = dynamic_cast<_TDb2SqlVariableDeclaration*>(decl(0));
  ASSERT_NE(vars, nullptr);
  EXPECT_EQ(ListText(vars->Names), "a b");
  // Two names share one declaration and one type node. The type is read without a null check
  // because INTEGER must give it.
  EXPECT_EQ(static_cast<TLz_TypeName*>(vars->DataType)->ft, 13);
  EXPECT_NE(dynamic_cast<_TDb2ReturnCodesDeclaration*>(decl(1)), nullptr);
  EXPECT_NE(dynamic_cast<_TDb2StatementDeclaration*>(decl(2)), nullptr);
  EXPECT_NE(dynamic_cast<_TDb2ConditionDeclaration*>(decl(3)), nullptr);
  auto* cursor = dynamic_cast<_TDb2DeclareCursorStatement*>(decl(4));
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(Text(cursor->HoldKeyword), "HOLD");
  // WITH RETURN TO CLIENT becomes a dummy node in which CLIENT is Item4. WITH HOLD keeps HOLD as
  // its own token.
  EXPECT_EQ(Text(static_cast<TLz_DummyNode*>(cursor->ReturnClause)->Item4()), "CLIENT");
  auto* exitHandler = dynamic_cast<_TDb2HandlerDeclaration*>(decl(5));
  ASSERT_NE(exitHandler, nullptr);
  ASSERT_EQ(exitHandler->Conditions->Items.size(), 2u);
  // The EXIT handler's two conditions are listed in the order written, and the comma belongs to
  // the second. The handler declaration itself holds the ";" that ends it.
  EXPECT_EQ(Text(AsNode(exitHandler->Conditions->Items[1])->SeparatorToken), ",");
  EXPECT_EQ(Text(exitHandler->GetTerminatorToken()), ";");
  auto* notFound = dynamic_cast<_TDb2HandlerDeclaration*>(decl(6));
  ASSERT_NE(notFound, nullptr);
  // NOT FOUND is a general condition and not a list item, so Conditions stays null and the dummy
  // node keeps FOUND as Item2.
  EXPECT_EQ(notFound->Conditions, nullptr);
  EXPECT_EQ(Text(static_cast<TLz_DummyNode*>(notFound->GeneralCondition)->Item2()), "FOUND");
}

}  // namespace db2sqlparsertest

namespace db2sqlparsertest {

TEST(Db2SqlRoutines, FunctionsAndTriggers) {
  // A table function with a dynamic compound body has Form 1. Its returns node keeps TABLE and the
  // column list, and AS LOCATOR on the second column leaves LOCATOR as Item3.
  auto table = Parse("CREATE FUNCTION f (x INT) RETURNS TABLE (a INT, b CLOB AS LOCATOR) LANGUAGE SQL "
                     "BEGIN ATOMIC DECLARE y INT; SET y = 1; RETURN SELECT a FROM t; END");
  ASSERT_TRUE(table->Clean()) << table->FirstError();
  auto* f = dynamic_cast<_TDb2CreateFunction*>(table->Statement());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Form, 1);
  auto* returns = dynamic_cast<_TDb2FunctionReturns*>(f->Returns);
  ASSERT_NE(returns, nullptr);
  EXPECT_EQ(Text(returns->TableKeyword), "TABLE");
  ASSERT_EQ(returns->Columns->Items.size(), 2u);
  auto* column = static_cast<TLz_DummyNode*>(AsNode(returns->Columns->Items[1]));
  EXPECT_EQ(Text(column->Item3()), "LOCATOR");
  EXPECT_EQ(Text(column->SeparatorToken), ",");
  // In an ATOMIC body, DECLARE y INT is the one declaration. SET and RETURN are the two
  // statements, which stand in the list without wrappers.
  auto* body = dynamic_cast<_TDb2DynamicCompoundStatement*>(f->FunctionBody);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Declarations->Items.size(), 1u);
  ASSERT_EQ(body->Statements->Items.size(), 2u);
  // The statements stand in the list themselves, each with its ';'.
  EXPECT_NE(dynamic_cast<_TDb2SetVariableStatement*>(AsNode(body->Statements->Items[0])), nullptr);
  EXPECT_EQ(Text(AsNode(body->Statements->Items[1])->GetTerminatorToken()), ";");

  // RETURN 1 becomes the function body directly. The same function without LANGUAGE SQL is
  // refused, while SCRATCHPAD alone is accepted with Form 2.
  auto ret = Parse("CREATE FUNCTION f () RETURNS INT LANGUAGE SQL RETURN 1");
  ASSERT_TRUE(ret->Clean()) << ret->FirstError();
  EXPECT_NE(dynamic_cast<_TDb2ReturnStmt*>(dynamic_cast<_TDb2CreateFunction*>(ret->Statement())->FunctionBody), nullptr);
  EXPECT_FALSE(Parse("CREATE FUNCTION f () RETURNS INT RETURN 1")->Clean());
  auto scratch = Parse("CREATE FUNCTION f () RETURNS INT SCRATCHPAD");
  ASSERT_TRUE(scratch->Clean());
  EXPECT_EQ(dynamic_cast<_TDb2CreateFunction*>(scratch->Statement())->Form, 2);

  // Each trigger part is a dummy node. BEFORE is Item3 of the time node, the OF columns are List1
  // of the event node, OLD AS o and NEW AS n are two referencing items, and DB2SQL is Item5 of the
  // granularity node.
  auto trig = Parse("CREATE TRIGGER t NO CASCADE BEFORE UPDATE OF a, b ON tab REFERENCING OLD AS o NEW AS n "
                    "FOR EACH ROW MODE DB2SQL WHEN (n.a > 0) BEGIN ATOMIC SET n.b = 1; END");
  ASSERT_TRUE(trig->Clean()) << trig->FirstError();
  auto* tr = dynamic_cast<_TDb2CreateTrigger*>(trig->Statement());
  ASSERT_NE(tr, nullptr);
  EXPECT_EQ(Text(static_cast<TLz_DummyNode*>(tr->TriggerTime)->Item3()), "BEFORE");
  EXPECT_EQ(ListText(static_cast<TLz_DummyNode*>(tr->TriggerEvent)->List1), "a b");
  EXPECT_EQ(static_cast<TLz_DummyNode*>(tr->Referencing)->List1->Items.size(), 2u);
  EXPECT_EQ(Text(static_cast<TLz_DummyNode*>(tr->Granularity)->Item5()), "DB2SQL");
  auto* action = dynamic_cast<_TDb2TriggerAction*>(tr->TriggerAction);
  ASSERT_NE(action, nullptr);
  EXPECT_NE(action->WhenClause, nullptr);
  EXPECT_NE(dynamic_cast<_TDb2DynamicCompoundStatement*>(action->ActionStatement), nullptr);

  // A trigger may end after its WHEN clause, which leaves the action statement null. A labelled
  // action is refused.
  auto bare = Parse("CREATE TRIGGER t AFTER INSERT ON tab FOR EACH ROW WHEN (x > 0)");
  ASSERT_TRUE(bare->Clean()) << bare->FirstError();
  auto* bareAction = dynamic_cast<_TDb2TriggerAction*>(dynamic_cast<_TDb2CreateTrigger*>(bare->Statement())->TriggerAction);
  EXPECT_NE(bareAction->WhenClause, nullptr);
  EXPECT_EQ(bareAction->ActionStatement, nullptr);
  EXPECT_FALSE(Parse("CREATE TRIGGER t AFTER INSERT ON tab FOR EACH ROW lbl: INSERT INTO u VALUES 1")->Clean());
}

}  // namespace db2sqlparsertest

namespace db2sqlparsertest {

// Through a driver, a keyword the grammar cannot take where a name stands is
// offered to the recovery handler and read again as an identifier.
TEST(Db2SqlParser, KeywordReadAgainAsIdentifier) {
  // connect is taken as a column name only through the driver path. That path retries the keyword
  // as an identifier, which the comment above describes.
  auto run = grammartest::Parse(DbVDB2, "SELECT connect FROM t");
  ASSERT_EQ(run->Statements.size(), 1u);
  EXPECT_TRUE(run->Clean()) << run->ErrorText();
  auto wrong = grammartest::Parse(DbVDB2, "SELECT a FROM t WHERE a < b < c");
  ASSERT_EQ(wrong->Statements.size(), 1u);
  // The driver run's Errors holds values that are compared with 1. It does not hold the token and
  // hint records of TGrammarRun.
  EXPECT_EQ(wrong->Errors[0], 1);
}

}  // namespace db2sqlparsertest

namespace db2sqlparsertest {

// ---------------------------------------------------------------- arrays, drops, routine options

TEST(Db2SqlTypes, ArrayBoundsAreValueNodes) {
  // Each row is the type of parameter a in a procedure. Every bound is a value node of
  // ValueNodeTag. A written bound keeps its integer token, and an empty bound has no token and
  // prints as "[]". "VARCHAR(10)[][20]" therefore gives "[] 20".
  const struct {
    const char* Type;
    const char* Bounds;  // each bound's integer, "[]" for an empty one; "-" for no list
  } rows[] = {
      {"INT", "-"},
      {"INT[3]", "3"},
      {"INT[3][]", "3 []"},
      {"VARCHAR(10)[][20]", "[] 20"},
  };
  for (const auto& r : rows) {
    auto run = Parse(std::string("CREATE PROCEDURE p (IN a ") + r.Type + ") LANGUAGE SQL");
    ASSERT_TRUE(run->Clean()) << r.Type << " " << run->FirstError();
    auto* param = static_cast<TLz_Db2FuncParam*>(AsNode(Procedure(*run)->Parameters->Items[0]));
    auto* type = static_cast<TLz_TypeName*>(param->ParamType);
    std::string bounds = "-";
    if (TLz_List* list = type->Rare().arrayBounds) {
      bounds.clear();
      for (TLzVisitedAbs* item : list->Items) {
        auto* v = dynamic_cast<TLzValue*>(AsNode(item));
        ASSERT_NE(v, nullptr) << r.Type;
        EXPECT_EQ(v->Nodetype, TLzValue::ValueNodeTag);
        // The empty-bound case is checked first, since Text would otherwise be given a null
        // SourceToken.
        bounds += (bounds.empty() ? "" : " ") + (v->SourceToken != nullptr ? Text(v->SourceToken) : std::string("[]"));
      }
    }
    EXPECT_EQ(bounds, r.Bounds) << r.Type;
  }
  // A name as an array bound is refused, so only integers or empty brackets are taken.
  EXPECT_FALSE(Parse("CREATE PROCEDURE p (IN a INT[x]) LANGUAGE SQL")->Clean());
}

// Each DROP form: its option kind, its drop kind and the words it fills.
TEST(Db2SqlDdl, AlterTableDropsAndPartitioningKey) {
  // Each row gives the option kind, the Db2DropKind, the constraint name and the GetAsText text.
  // The drop kinds run 1 to 7 in the order the rows list them, and the two ADD rows keep drop kind
  // 0. In the printed partitioning key, blanks stand inside the parentheses but none after the
  // comma: "( a,b )".
  const struct {
    const char* Alteration;
    int Kind, DropKind;
    const char* Name;  // the constraint name, "-" for none
    const char* Text;  // the option's text
  } rows[] = {
      {"DROP PRIMARY KEY", 18, 1, "-", "DROP PRIMARY KEY"},
      {"DROP FOREIGN KEY fk", 19, 2, "fk", "DROP FOREIGN KEY fk"},
      {"DROP UNIQUE u1", 20, 3, "u1", "DROP UNIQUE u1"},
      {"DROP CHECK c1", 21, 4, "c1", "DROP CHECK c1"},
      {"DROP CONSTRAINT k", 17, 5, "k", "DROP CONSTRAINT k"},
      {"DROP PARTITIONING KEY", 22, 6, "-", "DROP PARTITIONING KEY"},
      {"DROP RESTRICT ON DROP", 23, 7, "-", "DROP RESTRICT ON DROP"},
      {"ADD RESTRICT ON DROP", 35, 0, "-", "ADD RESTRICT ON DROP"},
      {"ADD PARTITIONING KEY (a, b) USING HASHING", 34, 0, "-", "ADD PARTITIONING KEY ( a,b ) USING HASHING"},
  };
  for (const auto& r : rows) {
    auto run = Parse(std::string("ALTER TABLE t ") + r.Alteration);
    ASSERT_TRUE(run->Clean()) << r.Alteration << " " << run->FirstError();
    auto* a = dynamic_cast<TLz_alterTableStmt*>(run->Statement());
    ASSERT_NE(a, nullptr) << r.Alteration;
    auto* o = static_cast<TLzAlterTableOption*>(AsNode(a->AlterOptions->Items[0]));
    EXPECT_EQ(o->OptionKind, r.Kind) << r.Alteration;
    EXPECT_EQ(o->Db2DropKind, r.DropKind) << r.Alteration;
    EXPECT_EQ(Text(o->ConstraintName), r.Name) << r.Alteration;
    EXPECT_EQ(WideToUtf8(o->GetAsText()), r.Text) << r.Alteration;
  }
  // DROP RESTRICT ON DROP keeps three tokens. The second DROP is a separate token, not the first
  // one seen again.
  auto restrict = Parse("ALTER TABLE t DROP RESTRICT ON DROP");
  auto* o = static_cast<TLzAlterTableOption*>(
      AsNode(dynamic_cast<TLz_alterTableStmt*>(restrict->Statement())->AlterOptions->Items[0]));
  EXPECT_EQ(Text(o->DropToken), "DROP");
  EXPECT_EQ(Text(o->RestrictOnToken), "ON");
  EXPECT_EQ(Text(o->RestrictDropToken), "DROP");
  EXPECT_NE(o->RestrictDropToken, o->DropToken);
  // ADD PARTITIONING KEY without USING HASHING is accepted. Its key columns are List1 of a
  // partition node in Db2AddNode.
  auto partition = Parse("ALTER TABLE t ADD PARTITIONING KEY (a, b)");
  auto* add = static_cast<TLzAlterTableOption*>(
      AsNode(dynamic_cast<TLz_alterTableStmt*>(partition->Statement())->AlterOptions->Items[0]));
  auto* key = dynamic_cast<TLz_Db2CreateTablePartition*>(add->Db2AddNode);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(ListText(key->List1), "a b");
}

// A routine option: its kind and its words in source order (name, types).
TEST(Db2SqlRoutines, SourceOptionAndParametersWithoutNames) {
  // A function with SOURCE and no body has Form 2 and a null FunctionBody. The SOURCE option's
  // dummy node holds Int1 23, the SOURCE word, the source name as Node1, the two parentheses as
  // Item4 and Item5 and the type list as List1. The second type keeps its comma.
  auto run = Parse("CREATE FUNCTION f (x INT) RETURNS INT SOURCE g (INT, CHAR)");
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  auto* f = dynamic_cast<_TDb2CreateFunction*>(run->Statement());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Form, 2);
  EXPECT_EQ(f->FunctionBody, nullptr);
  ASSERT_EQ(f->Options->Items.size(), 1u);
  auto* item = static_cast<_TDb2CreateProcedureOptionItem*>(AsNode(f->Options->Items[0]));
  auto* source = dynamic_cast<TLz_DummyNode*>(item->Option);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Int1, 23);
  EXPECT_EQ(Text(source->Item1), "SOURCE");
  EXPECT_EQ(Text(source->Node1), "g");
  EXPECT_EQ(Text(source->Item4()), "(");
  EXPECT_EQ(Text(source->Item5()), ")");
  ASSERT_EQ(source->List1->Items.size(), 2u);
  EXPECT_EQ(Text(AsNode(source->List1->Items[1])->SeparatorToken), ",");
  EXPECT_EQ(WideToUtf8(item->GetAsText()), "SOURCE g ( INT,CHAR )");

  // A dotted name, empty parentheses printed as "( )" and SPECIFIC with a specific name each print
  // back as written.
  const struct {
    const char* Option;
    const char* Text;
  } sources[] = {
      {"SOURCE s.g", "SOURCE s.g"},
      {"SOURCE g ()", "SOURCE g ( )"},
      {"SOURCE SPECIFIC g1", "SOURCE SPECIFIC g1"},
  };
  for (const auto& r : sources) {
    auto s = Parse(std::string("CREATE FUNCTION f (x INT) RETURNS INT ") + r.Option);
    ASSERT_TRUE(s->Clean()) << r.Option << " " << s->FirstError();
    auto* o = AsNode(dynamic_cast<_TDb2CreateFunction*>(s->Statement())->Options->Items[0]);
    EXPECT_EQ(WideToUtf8(o->GetAsText()), r.Text) << r.Option;
  }
  // SOURCE is a function option only.
  EXPECT_FALSE(Parse("CREATE PROCEDURE p () SOURCE g")->Clean());

  // Parameters may have no name or mode at all. The first keeps AS and LOCATOR as separate tokens,
  // and the second is CLOB(1M) with no name.
  auto locator = Parse("CREATE PROCEDURE p (INTEGER AS LOCATOR, CLOB(1M)) LANGUAGE SQL");
  ASSERT_TRUE(locator->Clean()) << locator->FirstError();
  _TDb2CreateProcedure* p = Procedure(*locator);
  auto* first = static_cast<TLz_Db2FuncParam*>(AsNode(p->Parameters->Items[0]));
  EXPECT_EQ(first->ParamName, nullptr);
  EXPECT_EQ(first->ParamMode, nullptr);
  EXPECT_EQ(Text(first->AsKeyword), "AS");
  EXPECT_EQ(Text(first->LocatorKeyword), "LOCATOR");
  auto* second = static_cast<TLz_Db2FuncParam*>(AsNode(p->Parameters->Items[1]));
  EXPECT_EQ(second->ParamName, nullptr);
  EXPECT_EQ(static_cast<TLz_TypeName*>(second->ParamType)->ft, 76);
  // A mode needs a name, and a name no AS LOCATOR after a mode.
  EXPECT_FALSE(Parse("CREATE PROCEDURE p (IN INTEGER) LANGUAGE SQL")->Clean());
  // The refused forms show that IN requires a name, and that a parameter with mode and name cannot
  // take AS LOCATOR.
  EXPECT_FALSE(Parse("CREATE PROCEDURE p (IN a INTEGER AS LOCATOR) LANGUAGE SQL")->Clean());
}

TEST(Db2SqlRoutines, PredicatesClause) {
  // PREDICATES is the second option, after LANGUAGE SQL. WHEN = 1 gives Form 2 with the "="
  // operator and a constant. The exploitation keeps EXACT, the extension name and one rule with
  // its key column, method and argument list. The filter holds a function call.
  auto run = Parse(
      "CREATE FUNCTION f (x INT) RETURNS INT LANGUAGE SQL PREDICATES (WHEN = 1 SEARCH BY EXACT INDEX EXTENSION ix "
      "WHEN KEY (k) USE m (a, b) FILTER USING f(x))");
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  auto* f = dynamic_cast<_TDb2CreateFunction*>(run->Statement());
  ASSERT_EQ(f->Options->Items.size(), 2u);
  auto* item = static_cast<_TDb2CreateProcedureOptionItem*>(AsNode(f->Options->Items[1]));
  auto* p = dynamic_cast<_TDb2PredicateSpecification*>(item->Option);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Nodetype, 316);
  EXPECT_EQ(p->Form, 2);
  EXPECT_EQ(Text(p->Operator), "=");
  auto* value = dynamic_cast<TLz_Const*>(p->ComparisonValue);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(Text(value), "1");
  auto* x = dynamic_cast<_TDb2IndexExploitation*>(p->IndexExploitation);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(Text(x->ExactKeyword), "EXACT");
  EXPECT_EQ(Text(x->ExtensionName), "ix");
  ASSERT_EQ(x->Rules->Items.size(), 1u);
  auto* rule = dynamic_cast<_TDb2ExploitationRuleItem*>(AsNode(x->Rules->Items[0]));
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(Text(rule->KeyColumn), "k");
  EXPECT_EQ(Text(rule->SearchMethod), "m");
  EXPECT_EQ(ListText(rule->MethodArguments), "a b");
  auto* filter = dynamic_cast<_TDb2DataFilter*>(p->DataFilter);
  ASSERT_NE(filter, nullptr);
  EXPECT_NE(dynamic_cast<TLz_FuncCall*>(filter->FilterExpression), nullptr);
  // The text keeps the order written: the exploitation before the filter,
  // each a block after the WHEN line.
  EXPECT_EQ(WideToUtf8(item->GetAsText()),
            "PREDICATES (\r\n  WHEN = 1\r\n  SEARCH BY EXACT INDEX EXTENSION ix WHEN KEY (k) USE m (a, b)\r\n"
            "  FILTER USING f(x) )");

  // WHEN > EXPRESSION AS e gives Form 1 with the name e and no comparison value. With no SEARCH
  // BY, the exploitation is null, and the filter holds a CASE expression.
  auto expr = Parse("CREATE FUNCTION f (x INT) RETURNS INT LANGUAGE SQL "
                    "PREDICATES (WHEN > EXPRESSION AS e FILTER USING CASE WHEN e > 1 THEN 1 ELSE 0 END)");
  ASSERT_TRUE(expr->Clean()) << expr->FirstError();
  auto* q = dynamic_cast<_TDb2PredicateSpecification*>(
      static_cast<_TDb2CreateProcedureOptionItem*>(
          AsNode(dynamic_cast<_TDb2CreateFunction*>(expr->Statement())->Options->Items[1]))->Option);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->Form, 1);
  EXPECT_EQ(Text(q->ExpressionName), "e");
  EXPECT_EQ(q->ComparisonValue, nullptr);
  EXPECT_EQ(q->IndexExploitation, nullptr);
  EXPECT_NE(dynamic_cast<TLzCaseExpression*>(static_cast<_TDb2DataFilter*>(q->DataFilter)->FilterExpression), nullptr);

  // PREDICATES serves procedures too; it needs a filter or an exploitation.
  EXPECT_TRUE(Parse("CREATE PROCEDURE p () PREDICATES (WHEN = 1 FILTER USING f(x))")->Clean());
  // A PREDICATES clause that has only the WHEN line is refused.
  EXPECT_FALSE(Parse("CREATE FUNCTION f () RETURNS INT PREDICATES (WHEN = 1)")->Clean());
}

// The SQL PL statements that may start a statement, and MERGE in bodies and
// triggers.
TEST(Db2SqlPl, TopLevelControlStatementsAndMerge) {
  // These control statements parse at top level without a procedure around them. A label is taken
  // before REPEAT here, while the checks after the loop refuse a label before IF or before a
  // SELECT.
  const struct {
    const char* Sql;
    const char* Class;
  } rows[] = {
      {"IF a = 1 THEN SET x = 1; END IF", "_TDb2IfStmt"},
      {"WHILE x < 10 DO SET x = x + 1; END WHILE", "_TDb2WhileStmt"},
      {"lbl: REPEAT SET x = x + 1; UNTIL x > 5 END REPEAT lbl", "_TDb2RepeatStmt"},
      {"FOR r AS SELECT a FROM t DO SET x = r.a; END FOR", "_TDb2ForStmt"},
      {"SIGNAL SQLSTATE '75002'", "_TDb2SignalStatement"},
      {"RESIGNAL my_cond", "_TDb2SignalStatement"},
  };
  for (const auto& r : rows) {
    auto run = Parse(r.Sql);
    ASSERT_TRUE(run->Clean()) << r.Sql << " " << run->FirstError();
    ASSERT_NE(run->Statement(), nullptr) << r.Sql;
    EXPECT_EQ(WideToUtf8(run->Statement()->ClassName()), r.Class) << r.Sql;
  }
  EXPECT_FALSE(Parse("lbl: IF a = 1 THEN SET x = 1; END IF")->Clean());
  EXPECT_FALSE(Parse("lbl: SELECT a FROM t")->Clean());

  // The same MERGE must parse as the first statement of a procedure body and as a trigger's
  // action. In both cases the node carries ntMergeStmt.
  const char* merge = "MERGE INTO t USING u ON t.a = u.a WHEN MATCHED THEN DELETE";
  auto body = Parse(std::string("CREATE PROCEDURE p () BEGIN ") + merge + "; END");
  ASSERT_TRUE(body->Clean()) << body->FirstError();
  TLz_Node* s = BodyStatement(*body, 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Nodetype, ntMergeStmt);
  auto trig = Parse(std::string("CREATE TRIGGER tr AFTER INSERT ON t FOR EACH ROW ") + merge);
  ASSERT_TRUE(trig->Clean()) << trig->FirstError();
  auto* action = dynamic_cast<_TDb2TriggerAction*>(dynamic_cast<_TDb2CreateTrigger*>(trig->Statement())->TriggerAction);
  ASSERT_NE(action, nullptr);
  ASSERT_NE(action->ActionStatement, nullptr);
  EXPECT_EQ(action->ActionStatement->Nodetype, ntMergeStmt);
}

}  // namespace db2sqlparsertest
