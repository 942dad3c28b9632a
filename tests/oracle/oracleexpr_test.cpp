// The Oracle SQL grammar's expressions and conditions, data types, calls and
// analytic clauses, names, select targets and constants: the trees their
// texts parse into; the KEEP clause node; and the lexing pass's re-codings
// that the grammar relies on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lzbasetype.h"
#include "core/nametables.h"
#include "core/tessaro.h"
#include "dialects/oracle/oraclecodes.h"
#include "dialects/oracle/oracleexprnodes.h"
#include "drivertestutil.h"
#include "grammartestutil.h"
#include "nodes/nameparts.h"
#include "nodes/noderowcheck.h"
#include "nodes/parsenoderows.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzexpression.h"
#include "statements/stmtnoderows.h"

namespace oracleexprtest {

using grammartest::TGrammarRun;

// Binds the Oracle grammar once, so each test passes only its SQL and receives the run that owns
// the tree.
std::unique_ptr<TGrammarRun> Parse(const std::string& Sql) { return grammartest::ParseWithGrammar(DbVOracle, Sql); }

using grammartest::trees::Select;
using grammartest::Shape;
using grammartest::Text;

// Item i of a list as text; "-" outside it.
std::string ItemText(TLz_List* List, size_t Index) {
  // Reads the Items vector directly and gives "-" for a null list or an index past the end, so
  // joined strings still show the gap.
  return List != nullptr && Index < List->Items.size() ? Text(List->Items[Index]) : "-";
}

// Returns null when the root is not a select or when WHERE is not an expression node.
TLzCustomExpression* Where(const TGrammarRun& Run) {
  TLz_SelectStmt* s = Select(Run);
  return s != nullptr ? dynamic_cast<TLzCustomExpression*>(s->WhereCond) : nullptr;
}

// Parses "SELECT a FROM t WHERE " followed by the condition. A clean parse gives the condition's
// shape. A failed parse gives "error at " plus the first error, so accepted and rejected forms can
// share one string compare.
std::string WhereShape(const std::string& Condition) {
  auto run = Parse("SELECT a FROM t WHERE " + Condition);
  if (!run->Clean() || Where(*run) == nullptr) return "error at " + run->FirstError();
  return Shape(Where(*run));
}

// The first select-list item of Sql.
TLz_ResTarget* Target(const TGrammarRun& Run, size_t Index = 0) {
  // Returns null when the root is not a select, when it has no target list, or when Index is at or
  // past the list's end.
  TLz_SelectStmt* s = Select(Run);
  if (s == nullptr || s->TargetList == nullptr || Index >= s->TargetList->Items.size()) return nullptr;
  return dynamic_cast<TLz_ResTarget*>(AsNode(s->TargetList->Items[Index]));
}

TLzCustomExpression* TargetExpr(const TGrammarRun& Run, size_t Index = 0) {
  TLz_ResTarget* t = Target(Run, Index);
  return t != nullptr ? dynamic_cast<TLzCustomExpression*>(t->ValueExpr) : nullptr;
}

// The call, name or constant under the first select-list item.
template <class C>
C* TargetLeaf(const TGrammarRun& Run) {
  // The leaf is the lexpr of the target's expression, and the cast to C yields null when the leaf
  // is another kind.
  TLzCustomExpression* e = TargetExpr(Run);
  return e != nullptr ? dynamic_cast<C*>(e->lexpr.Get()) : nullptr;
}

// ---------------------------------------------------------------- expressions

// Groupings the precedence levels give, loosest first: DAY TO SECOND, OR, AND,
// NOT, =, < > LIKE IN BETWEEN, ESCAPE, <opseq> <cmpop>, IS and (+), + - ||,
// * / %, ^, AT, prefix + -, TYPECAST.
TEST(OracleExpr, OperatorPrecedenceAndGrouping) {
  // Each condition is paired with the exact tree shape it parses into. For example, "a = b = x"
  // groups to the right because = sits on the level above IN and the comparisons. "a - b - c"
  // groups to the left. "a <> b = c" nests <> under = because <> binds tighter.
  const struct {
    const char* Condition;
    const char* Tree;
  } rows[] = {
      {"a = b = x", "(Comparison a (Comparison b x))"},
      {"a = b IN (x)", "(Comparison a (In b (Parenthesis x)))"},
      {"a || b IN (x)", "(In (ConcatenationOP a b) (Parenthesis x))"},
      {"a IN (b) = x", "(Comparison (In a (Parenthesis b)) x)"},
      {"NOT a = b AND x", "(AND (NOT (Comparison a b)) x)"},
      {"a = b NOT IN (x)", "(NotIn (Comparison a b) (Parenthesis x))"},
      {"a AND b NOT LIKE x", "(AND a (NotLike b x))"},
      {"a + b IS NULL", "(IsNull (Arithmetic a b))"},
      {"a = b IS NULL", "(Comparison a (IsNull b))"},
      {"a + b (+) = c", "(Comparison (OuterJoin (Arithmetic a b)) c)"},
      {"- a * b = c", "(Comparison (Arithmetic (Unary a) b) c)"},
      {"% a ^ b = c", "(Comparison (Unary (Arithmetic a b)) c)"},
      {"- a TYPECAST t = c", "(Comparison (Unary (Other[TYPECAST] a (Typename t))) c)"},
      {"a OR b DAY TO SECOND", "(DayToSecond (OR a b))"},
      {"a YEAR TO MONTH AND b", "(AND (YearToMonth a) b)"},
      {"PRIOR a = b AND x = y", "(Other[PRIOR] (AND (Comparison a b) (Comparison x y)))"},
      {"a = PRIOR b AND x", "(Comparison a (Other[PRIOR] (AND b x)))"},
      {"a LIKE b ESCAPE x || y", "(Like a (Escape b (ConcatenationOP x y)))"},
      {"a LIKE b ESCAPE x = y", "(Comparison (Like a (Escape b x)) y)"},
      {"a BETWEEN b + x AND y * z", "(Between a (BetweenTo (Arithmetic b x) (Arithmetic y z)))"},
      {"a BETWEEN b AND x AND y", "(AND (Between a (BetweenTo b x)) y)"},
      {"a BETWEEN b AND x LIKE y", "(Like (Between a (BetweenTo b x)) y)"},
      {"a NOT BETWEEN b AND x", "(NotBetween a (BetweenTo b x))"},
      {"a <> b = c", "(Comparison (Comparison a b) c)"},
      {"a * b + c ^ d", "(Arithmetic (Arithmetic a b) (Arithmetic c d))"},
      {"a - b - c", "(Arithmetic (Arithmetic a b) c)"},
      {"a ** b", "(OP[**] a b)"},
      {"^= a = b", "(Comparison (OP[^=] a) b)"},
      {"a AT TIME ZONE 'UTC' = b", "(Comparison (AtTimeZone a 'UTC') b)"},
      {"a + b AT LOCAL = c", "(Comparison (Arithmetic a (DatetimeAtLocal b)) c)"},
      {"x BETWEEN a % AND b", "(Between x (BetweenTo (Arithmetic a) b))"},
      {"EXISTS (SELECT 1 FROM u)", "(Exists (subquery))"},
      {"x IN (SELECT b FROM u)", "(In x (subquery))"},
      {"x IN :list", "(In x :list)"},
      {"(a) IN (1)", "(In (Parenthesis a) (Parenthesis 1))"},
      {"(a, b) IN ((1, 2), (3, 4))",
       "(In (Parenthesis (Comma a b)) (Parenthesis (Comma (Parenthesis (Comma 1 2)) (Parenthesis (Comma 3 4)))))"},
      {"(a, b) NOT IN (SELECT x, y FROM u)", "(NotIn (Parenthesis (Comma a b)) (subquery))"},
      {"(a, b) = (1, 2)", "(Comparison (Parenthesis (Comma a b)) (Parenthesis (Comma 1 2)))"},
      {"(a, b) = (SELECT x, y FROM u)", "(Comparison (Parenthesis (Comma a b)) (subquery))"},
      {"(a, b) OVERLAPS (c, d)", "(Other[OVERLAPS] (Parenthesis (Comma a b)) (Parenthesis (Comma c d)))"},
      {"x = CURSOR (SELECT 1 FROM u)", "(Comparison x (Cursor (subquery)))"},
      {"a = :1", "(Comparison a :1)"},
  };
  // All rows are checked even after a mismatch, and each failure names its condition.
  for (const auto& row : rows) EXPECT_EQ(WhereShape(row.Condition), row.Tree) << row.Condition;
}

// A second operator of level 6 right after the first one's right operand, a
// bound that swallowed the AND of BETWEEN, a bind variable after a bind
// variable: each stops the parse at the token named.
TEST(OracleExpr, RejectedConditions) {
  // A second operator of the same level after a complete comparison is rejected, as in "a < b <
  // x", which fails at the second "<". So are a trailing AND and a PRIOR bound that swallows
  // BETWEEN's AND.
  const struct {
    const char* Condition;
    const char* Token;
  } rows[] = {
      {"a < b < x", "<"},
      {"a < b LIKE x", "LIKE"},
      {"a LIKE b IN (x)", "IN"},
      {"a < b BETWEEN x AND y", "BETWEEN"},
      {"x BETWEEN PRIOR a AND b", "end of input"},
      {"x = :a :b", ":b"},
      {"a AND", "end of input"},
  };
  for (const auto& row : rows) EXPECT_EQ(WhereShape(row.Condition), std::string("error at 1:") + row.Token) << row.Condition;
}

TEST(OracleExpr, QuantifiedComparisons) {
  // The rows pair ANY, SOME and ALL with group-compare types 1, 2 and 3. An arithmetic operator
  // such as + in front of ALL is accepted too, and the node is still a comparison.
  const struct {
    const char* Condition;
    uint8_t Type;
    const char* Quantifier;
    const char* Operator;
    const char* Right;
  } rows[] = {
      {"x = ANY (SELECT y FROM t)", 1, "ANY", "=", "(subquery)"},
      {"x > SOME (1)", 2, "SOME", ">", "(Parenthesis 1)"},
      {"x + ALL (1, 2)", 3, "ALL", "+", "(Parenthesis (Comma 1 2))"},
      {"x <> ALL (SELECT y FROM t)", 3, "ALL", "<>", "(subquery)"},
      {"(a, b) = ANY (SELECT x, y FROM u)", 1, "ANY", "=", "(subquery)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Condition);
    auto run = Parse(std::string("SELECT a FROM t WHERE ") + row.Condition);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    TLzCustomExpression* e = Where(*run);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, Expr_Comparison);
    EXPECT_EQ(e->Rare().groupcompareType, row.Type);
    EXPECT_EQ(Text(e->Rare().GroupCompareToken), row.Quantifier);
    EXPECT_EQ(Text(e->opname), row.Operator);
    EXPECT_EQ(Shape(e->rexpr), row.Right);
  }
}

// Every IS [NOT] OF [TYPE] word is an own token of the expression, in source order. The type list
// sits in a holder with its parentheses, and each item keeps its optional ONLY in Item1 next to
// the type name node.
TEST(OracleExpr, IsOfTypeKeepsItsWordsAndOnly) {
  const struct {
    const char* Condition;
    const char* Words;
    const char* Only;
  } rows[] = {
      {"x IS OF (t)", "IS OF", "-"},
      {"x IS OF TYPE (ONLY t, u)", "IS OF TYPE", "ONLY"},
      {"x IS NOT OF TYPE (ONLY t)", "IS NOT OF TYPE", "ONLY"},
      {"x IS NOT OF (s.t)", "IS NOT OF", "-"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Condition);
    auto run = Parse(std::string("SELECT a FROM t WHERE ") + row.Condition);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    TLzCustomExpression* e = Where(*run);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, Expr_isoftype);
    std::string words;
    // Joins the own tokens with blanks, giving "IS NOT OF TYPE" for the third row.
    for (int i = 0; i < e->OwnTokenCount(); ++i) words += (i ? " " : "") + Text(e->OwnToken(i));
    EXPECT_EQ(words, row.Words);
    auto* list = dynamic_cast<TLzCustomExpression*>(e->rexpr.Get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->oper, Expr_isoftype_list);
    auto* holder = dynamic_cast<TLz_DummyNode*>(list->lexpr.Get());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(Text(holder->Item1), "(");
    EXPECT_EQ(Text(holder->Item2()), ")");
    ASSERT_NE(holder->List1, nullptr);
    auto* item = dynamic_cast<TLz_DummyNode*>(AsNode(holder->List1->Items[0]));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Text(item->Item1), row.Only);
    EXPECT_NE(dynamic_cast<TLz_Attr*>(item->Node1), nullptr);
  }
}

TEST(OracleExpr, CaseExpressions) {
  // Each row gives whether the CASE has an operand, how many WHEN branches it has, and whether it
  // has ELSE. CASE and END are always the node's first two own tokens.
  const struct {
    const char* Sql;
    bool HasOperand;
    size_t Whens;
    bool HasElse;
  } rows[] = {
      {"SELECT CASE WHEN a = 1 THEN 'x' END FROM t", false, 1, false},
      {"SELECT CASE a WHEN 1 THEN 2 ELSE 3 END FROM t", true, 1, true},
      {"SELECT CASE WHEN a = 1 THEN 2 WHEN a = 2 THEN 3 ELSE 4 END FROM t", false, 2, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    auto run = Parse(row.Sql);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    auto* c = dynamic_cast<TLzCaseExpression*>(TargetExpr(*run));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ConditionExpr != nullptr, row.HasOperand);
    ASSERT_NE(c->WhenThenList, nullptr);
    EXPECT_EQ(c->WhenThenList->Items.size(), row.Whens);
    EXPECT_EQ(c->ElseClause != nullptr, row.HasElse);
    EXPECT_EQ(Text(c->OwnToken(0)), "CASE");
    EXPECT_EQ(Text(c->OwnToken(1)), "END");
  }
}

// In a select list '=' assigns, < > compare; a word of the alias lists after
// an operand is its alias.
TEST(OracleExpr, SelectTargets) {
  // In a select list, "=" between operands builds an assignment, while < and > still compare. The
  // WHERE check below shows "=" comparing there.
  const struct {
    const char* Sql;
    const char* Tree;
  } rows[] = {
      {"SELECT a = b FROM t", "(Assign a b)"},
      {"SELECT a < b FROM t", "(Comparison a b)"},
      {"SELECT PRIOR a || b FROM t", "(Other[PRIOR] (ConcatenationOP a b))"},
      {"SELECT CONNECT_BY_ROOT a FROM t", "(Other[CONNECT_BY_ROOT] a)"},
      {"SELECT a DAY TO SECOND FROM t", "(DayToSecond a)"},
      {"SELECT t.* FROM t", "t.*"},
      {"SELECT f(x).y FROM t", "(FuncCall f(x))"},
  };
  for (const auto& row : rows) {
    auto run = Parse(row.Sql);
    ASSERT_TRUE(run->Clean()) << row.Sql << ": " << run->FirstError();
    EXPECT_EQ(Shape(TargetExpr(*run)), row.Tree) << row.Sql;
  }
  auto run = Parse("SELECT a = b FROM t WHERE a = b");
  ASSERT_TRUE(run->Clean());
  EXPECT_EQ(Where(*run)->oper, Expr_Comparison);

  // In a select list, a LIKE after an operand is read as the alias "like" (see the next test). The
  // following b then has no place, and the parse stops at it.
  run = Parse("SELECT a LIKE b FROM t");
  EXPECT_EQ(run->FirstError(), "1:b");

  // The ".y" after a call is kept as the expression's opname, with its dot as that token's
  // separator.
  run = Parse("SELECT f(x).y FROM t");
  ASSERT_TRUE(run->Clean());
  EXPECT_EQ(Text(TargetExpr(*run)->opname), "y");
  EXPECT_EQ(Text(TargetExpr(*run)->opname->Layout().SeparatorToken), ".");
}

// ---------------------------------------------------------------- names

TEST(OracleExpr, AliasesOfSelectTargets) {
  // "by" alone is the column, not an alias. A second bind variable after the first becomes its
  // alias. A string alias goes in AliasName, while a word or a dotted name goes in Names.
  const struct {
    const char* Sql;
    bool HasAlias;
    const char* Names;   // the alias name's parts
    const char* String;  // an alias written as a string
    bool WithAs;
  } rows[] = {
      {"SELECT by FROM t", false, "", "-", false},
      {"SELECT a b FROM t", true, "b", "-", false},
      {"SELECT a AS 'text' FROM t", true, "", "'text'", true},
      {"SELECT a AS x.y FROM t", true, "x.y", "-", true},
      {"SELECT a like FROM t", true, "like", "-", false},
      {"SELECT :a :b FROM t", true, ":b", "-", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    auto run = Parse(row.Sql);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    TLz_ResTarget* t = Target(*run);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->HasAs, row.HasAlias ? 1 : 0);
    auto* alias = dynamic_cast<TLz_AliasClause*>(t->AliasClause);
    ASSERT_EQ(alias != nullptr, row.HasAlias);
    if (alias == nullptr) continue;
    std::string names;
    if (alias->Names != nullptr)
      for (size_t i = 0; i < alias->Names->Items.size(); ++i) names += (i ? "." : "") + ItemText(alias->Names, i);
    EXPECT_EQ(names, row.Names);
    EXPECT_EQ(Text(alias->AliasName), row.String);
    EXPECT_EQ(alias->WithAs, row.WithAs);
    // The rows expect the text "as" when AS is not written, so AsToken holds a token either way
    // and only WithAs tells the two cases apart.
    EXPECT_EQ(Text(alias->AsToken.Get()), row.WithAs ? "AS" : "as");
  }
}

// relname, the '.' after it, the later parts each after its own '.', and the
// database link.
TEST(OracleExpr, ColumnNames) {
  // Each row gives the relname, the later parts and the database link of a name. For example,
  // "a.b@link" gives relname a, part b and link "link". "*" counts as a later part, as in "t.*".
  const struct {
    const char* Name;
    const char* Relname;
    const char* Parts;       // later parts with the separator before each: ".b.c"
    const char* Link;
  } rows[] = {
      {"a", "a", "", "-"},
      {"t.*", "t", "*", "-"},
      {"s.t.*", "s", "t.*", "-"},
      {"a.b.c.d", "a", "b.c.d", "-"},
      {"type.a", "type", "a", "-"},
      {"a.b@link", "a", "b", "link"},
      {"a@!", "a", "", "!"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    auto run = Parse(std::string("SELECT a FROM t WHERE ") + row.Name + " IS NULL");
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    // The WHERE condition is "<name> IS NULL", so the name sits under two lexpr steps: the IS NULL
    // node's operand, then the leaf under it.
    auto* attr = dynamic_cast<TLz_Attr*>(dynamic_cast<TLzCustomExpression*>(Where(*run)->lexpr.Get())->lexpr.Get());
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(Text(attr->relname), row.Relname);
    std::string parts;
    for (size_t i = 0; attr->attrs != nullptr && i < attr->attrs->Items.size(); ++i) {
      auto* part = dynamic_cast<TSourceToken*>(attr->attrs->Items[i]);
      ASSERT_NE(part, nullptr);
      // The first part follows relname's dot; each later one carries its own.
      if (i > 0) parts += Text(part->Layout().SeparatorToken);
      parts += Text(part);
    }
    EXPECT_EQ(parts, row.Parts);
    // The separator after relname is present exactly when later parts exist.
    EXPECT_EQ(attr->attrs != nullptr, attr->NameSeparator != nullptr);
    auto* link = dynamic_cast<TLz_Attr*>(attr->Rare().DbLink);
    EXPECT_EQ(link != nullptr ? Text(link->relname) : "-", row.Link);
    // The "@" marker is stored only when a link follows.
    EXPECT_EQ(Text(attr->Rare().DbLinkMarker), link != nullptr ? "@" : "-");
  }
}

TEST(OracleExpr, Constants) {
  // Each row gives the constant's kind, its ConstToken text and every token it holds. Dated
  // literals store only the quoted string as the value. Intervals and INDICATOR store no single
  // value token, while their token lists keep every word and parenthesis.
  const struct {
    const char* Literal;
    int16_t Kind;
    const char* Value;
    const char* Tokens;
  } rows[] = {
      {"12", 71, "12", "12"},
      {"1.5", 62, "1.5", "1.5"},
      {"'s'", 302, "'s'", "'s'"},
      {"NULL", 81, "NULL", "NULL"},
      {"DATE '2001-01-01'", 162, "'2001-01-01'", "DATE '2001-01-01'"},
      {"TIMESTAMP '2001-01-01 10:00:00'", 363, "'2001-01-01 10:00:00'", "TIMESTAMP '2001-01-01 10:00:00'"},
      {"INTERVAL '1-2' YEAR TO MONTH", 163, "-", "INTERVAL '1-2' YEAR TO MONTH"},
      {"INTERVAL '3' MONTH", 164, "-", "INTERVAL '3' MONTH"},
      {"INTERVAL '4 5:12' DAY(2) TO MINUTE", 165, "-", "INTERVAL '4 5:12' DAY ( 2 ) TO MINUTE"},
      {"INTERVAL '5' HOUR", 166, "-", "INTERVAL '5' HOUR"},
      {"INTERVAL 10 MINUTE", 167, "-", "INTERVAL 10 MINUTE"},
      {"INTERVAL '5' SECOND(2, 3)", 168, "-", "INTERVAL '5' SECOND ( 2 , 3 )"},
      {"INTERVAL '5' DAY TO SECOND(3)", 165, "-", "INTERVAL '5' DAY TO SECOND ( 3 )"},
      {":a INDICATOR :b", 10, "-", ":a INDICATOR :b"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Literal);
    auto run = Parse(std::string("SELECT ") + row.Literal + " FROM t");
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    auto* c = TargetLeaf<TLz_Const>(*run);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ConstKind, row.Kind);
    EXPECT_EQ(Text(c->ConstToken), row.Value);
    std::string tokens;
    for (int i = 0; i < c->TokenList->GetCount(); ++i) tokens += (i ? " " : "") + Text(c->TokenList->GetSourceTokens(i));
    EXPECT_EQ(tokens, row.Tokens);
  }
  // The precision and TO holders of INTERVAL literals.
  auto run = Parse("SELECT INTERVAL '5' SECOND(2, 3) FROM t");
  auto* precision = dynamic_cast<TLz_DummyNode*>(AsNode(TargetLeaf<TLz_Const>(*run)->Rare().ExtraPart1));
  ASSERT_NE(precision, nullptr);
  EXPECT_EQ(precision->Int1, 2);
  EXPECT_EQ(precision->Int2(), 3);
  // The TO part of DAY TO SECOND(3) is a second holder, which records 6 and 3.
  run = Parse("SELECT INTERVAL '5' DAY TO SECOND(3) FROM t");
  auto* to = dynamic_cast<TLz_DummyNode*>(AsNode(TargetLeaf<TLz_Const>(*run)->Rare().ExtraPart2));
  ASSERT_NE(to, nullptr);
  EXPECT_EQ(to->Int1, 6);
  EXPECT_EQ(to->Int2(), 3);
  // A lone bind variable is a name; with INDICATOR inside an expression a constant.
  run = Parse("SELECT :a FROM t");
  EXPECT_NE(TargetLeaf<TLz_Attr>(*run), nullptr);
  EXPECT_EQ(WhereShape("x = :a INDICATOR :b"), "(Comparison x :a INDICATOR :b)");
}

// ---------------------------------------------------------------- types

TLz_TypeName* CastType(const TGrammarRun& Run) {
  // Returns the target type of the call under the first select item, or null when that leaf is not
  // a call.
  auto* f = TargetLeaf<TLz_FuncCall>(Run);
  return f != nullptr ? f->Rare().functypename : nullptr;
}

TEST(OracleExpr, DataTypes) {
  // Precision joins five parts: open parenthesis, precision, comma, scale and close parenthesis.
  // For example, "NUMBER(*, 2)" gives "( * , 2 )". Other holds the length-semantics word, NATIONAL
  // and VARYING. NATIONAL CHARACTER VARYING keeps CHARACTER as its type word.
  const struct {
    const char* Type;
    uint8_t Ft;
    const char* Words;      // TypeWord1 TypeWord2
    const char* Precision;  // ( precision , scale )
    const char* Other;      // length semantics, national, varying
  } rows[] = {
      {"NUMBER", 11, "NUMBER -", "- - - - -", "- - -"},
      {"NUMBER(10)", 11, "NUMBER -", "( 10 - - )", "- - -"},
      {"NUMBER(*, 2)", 11, "NUMBER -", "( * , 2 )", "- - -"},
      {"DECIMAL(5, 2)", 8, "DECIMAL -", "( 5 , 2 )", "- - -"},
      {"FLOAT(5)", 3, "FLOAT -", "( 5 - - )", "- - -"},
      {"BINARY_DOUBLE", 11, "BINARY_DOUBLE -", "- - - - -", "- - -"},
      {"DOUBLE PRECISION", 7, "DOUBLE PRECISION", "- - - - -", "- - -"},
      {"LONG RAW", 74, "LONG RAW", "- - - - -", "- - -"},
      {"RAW(16)", 73, "RAW -", "( 16 - - )", "- - -"},
      {"VARCHAR2(20 CHAR)", 48, "VARCHAR2 -", "( 20 - - )", "CHAR - -"},
      {"NATIONAL CHARACTER VARYING(10)", 50, "CHARACTER -", "( 10 - - )", "- NATIONAL VARYING"},
      {"NCHAR VARYING", 61, "NCHAR -", "- - - - -", "- - VARYING"},
      {"DATE", 62, "DATE -", "- - - - -", "- - -"},
      {"INTEGER", 13, "INTEGER -", "- - - - -", "- - -"},
      {"INT", 39, "INT -", "- - - - -", "- - -"},
      {"CLOB", 76, "CLOB -", "- - - - -", "- - -"},
      {"UROWID(10)", 89, "UROWID -", "( 10 - - )", "- - -"},
      {"my_type", 2, "my_type -", "- - - - -", "- - -"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Type);
    auto run = Parse(std::string("SELECT CAST(a AS ") + row.Type + ") FROM t");
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    TLz_TypeName* t = CastType(*run);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ft, row.Ft);
    EXPECT_EQ(Text(t->TypeWord1) + " " + Text(t->Rare().TypeWord2), row.Words);
    EXPECT_EQ(Text(t->OpenParen) + " " + Text(t->Precision) + " " + Text(t->GetSeparatorToken2()) + " " + Text(t->Rare().Scale) +
                  " " + Text(t->CloseParen),
              row.Precision);
    EXPECT_EQ(Text(t->Rare().InnerWord) + " " + Text(t->Rare().LeadingWord) + " " + Text(t->Rare().WordAfterOptions), row.Other);
    EXPECT_EQ(t->Rare().arrayBounds, nullptr);
    EXPECT_EQ(t->Rare().setof, 0);
    if (t->TypeWord1 != nullptr) {
      // When a type word exists, it is marked as a datatype object.
      EXPECT_EQ(t->TypeWord1->DBObjType, dotDatatype);
    }
  }
}

TEST(OracleExpr, DateTimeAndIntervalTypes) {
  // TIMESTAMP's trailing words fill four tail slots: WITH, LOCAL, TIME, ZONE. Without LOCAL, the
  // second slot stays empty, as the next block checks.
  auto run = Parse("SELECT CAST(a AS TIMESTAMP(6) WITH LOCAL TIME ZONE) FROM t");
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  TLz_TypeName* t = CastType(*run);
  EXPECT_EQ(t->ft, 65);
  EXPECT_EQ(Text(t->Precision), "6");
  EXPECT_EQ(Text(t->Rare().TailWord1) + Text(t->Rare().TailWord2) + Text(t->Rare().TailWord3) + Text(t->Rare().TailWord4), "WITHLOCALTIMEZONE");

  run = Parse("SELECT CAST(a AS TIMESTAMP WITH TIME ZONE) FROM t");
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  EXPECT_EQ(CastType(*run)->ft, 64);
  EXPECT_EQ(CastType(*run)->Rare().TailWord2, nullptr);

  // Interval types leave TypeWord1 empty and keep their four words in IntervalWord1 to
  // IntervalWord4. The leading precision goes in Precision behind OpenParen, and the fractional
  // precision in Scale behind OpenParen2. "--" marks a part that is absent.
  const struct {
    const char* Type;
    uint8_t Ft;
    const char* Parts;  // leading field precision, fractional-seconds precision
  } rows[] = {
      {"INTERVAL DAY(2) TO SECOND(6)", 71, "INTERVAL DAY TO SECOND (2) (6)"},
      {"INTERVAL DAY TO SECOND(3)", 71, "INTERVAL DAY TO SECOND -- (3)"},
      {"INTERVAL YEAR(4) TO MONTH", 70, "INTERVAL YEAR TO MONTH (4) --"},
      {"INTERVAL DAY TO SECOND", 71, "INTERVAL DAY TO SECOND -- --"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Type);
    run = Parse(std::string("SELECT CAST(a AS ") + row.Type + ") FROM t");
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    t = CastType(*run);
    EXPECT_EQ(t->ft, row.Ft);
    EXPECT_EQ(t->TypeWord1, nullptr);
    EXPECT_EQ(Text(t->Rare().IntervalWord1) + " " + Text(t->Rare().IntervalWord2) + " " + Text(t->Rare().IntervalWord3) + " " +
                  Text(t->Rare().IntervalWord4) + " " + (t->OpenParen ? "(" + Text(t->Precision) + ")" : "--") + " " +
                  (t->Rare().OpenParen2 ? "(" + Text(t->Rare().Scale) + ")" : "--"),
              row.Parts);
  }
}

// CHARACTER SET x is held by TrailerNode as three items, and the node is absent without the
// clause.
TEST(OracleExpr, CharacterSetAndArrayBounds) {
  auto run = Parse("SELECT CAST(a AS CHAR(1) CHARACTER SET x) FROM t");
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  TLz_TypeName* t = CastType(*run);
  ASSERT_NE(t->Rare().TrailerNode, nullptr);
  EXPECT_EQ(Text(t->Rare().TrailerNode->Item1) + Text(t->Rare().TrailerNode->Item2()) + Text(t->Rare().TrailerNode->Item3()), "CHARACTERSETx");
  run = Parse("SELECT CAST(a AS CHAR(1)) FROM t");
  EXPECT_EQ(CastType(*run)->Rare().TrailerNode, nullptr);

  // NUMBER[][5] gives two bound values. The empty bound is a value node with no source token, and
  // the second bound carries its 5.
  run = Parse("SELECT CAST(a AS NUMBER[][5]) FROM t");
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  t = CastType(*run);
  ASSERT_NE(t->Rare().arrayBounds, nullptr);
  ASSERT_EQ(t->Rare().arrayBounds->Items.size(), 2u);
  auto* first = dynamic_cast<TLzValue*>(AsNode(t->Rare().arrayBounds->Items[0]));
  auto* second = dynamic_cast<TLzValue*>(AsNode(t->Rare().arrayBounds->Items[1]));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->Nodetype, TLzValue::ValueNodeTag);
  EXPECT_EQ(first->SourceToken, nullptr);
  EXPECT_EQ(Text(second->SourceToken), "5");
}

TEST(OracleExpr, RejectedTypes) {
  // Each of these types must fail to parse cleanly, including a scale on FLOAT, a star precision
  // on DECIMAL, VARYING after NVARCHAR2 and a qualified type name.
  for (const char* type : {"FLOAT(5, 2)", "DECIMAL(*, 2)", "NVARCHAR2 VARYING", "s.my_type", "VARCHAR2 VARYING(2)"}) {
    auto run = Parse(std::string("SELECT CAST(a AS ") + type + ") FROM t");
    EXPECT_FALSE(run->Clean()) << type;
  }
}

// ---------------------------------------------------------------- calls

TEST(OracleExpr, Calls) {
  const struct {
    // Flags joins agg_star, agg_distinct, agg_all and the modifier token. For example, count(*)
    // gives "1 0 0 *". RIGHT stays an argument, and left stays a function name.
    const char* Call;
    const char* Name;     // relname and later parts
    const char* Args;     // the arguments' texts
    const char* Flags;    // star, distinct, all and the modifier token
  } rows[] = {
      {"count(*)", "count", "", "1 0 0 *"},
      {"count(DISTINCT a, b)", "count", "a|b", "0 1 0 DISTINCT"},
      {"sum(ALL x)", "sum", "x", "0 0 1 ALL"},
      {"f()", "f", "", "0 0 0 -"},
      {"schema.pkg.f(x)", "schema.pkg.f", "x", "0 0 0 -"},
      {"pkg.f(x, RIGHT)", "pkg.f", "x|RIGHT", "0 0 0 -"},
      {"left(x, 2)", "left", "x|2", "0 0 0 -"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Call);
    auto run = Parse(std::string("SELECT ") + row.Call + " FROM t");
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    auto* f = TargetLeaf<TLz_FuncCall>(*run);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->funcname, nullptr);
    std::string name = Text(f->funcname->relname);
    for (size_t i = 0; f->funcname->attrs != nullptr && i < f->funcname->attrs->Items.size(); ++i)
      name += "." + ItemText(f->funcname->attrs, i);
    EXPECT_EQ(name, row.Name);
    // Every call's name token is marked as a function object.
    EXPECT_EQ(f->funcname->GetNameToken()->DBObjType, dotFunction);
    std::string args;
    for (size_t i = 0; f->args != nullptr && i < f->args->Items.size(); ++i) args += (i ? "|" : "") + ItemText(f->args, i);
    EXPECT_EQ(args, row.Args);
    // Every argument after the first carries the comma before it as its separator.
    if (f->args != nullptr && f->args->Items.size() > 1) {
      EXPECT_EQ(Text(AsNode(f->args->Items[1])->SeparatorToken), ",");
    }
    EXPECT_EQ(std::to_string(f->agg_star) + " " + std::to_string(f->agg_distinct) + " " + std::to_string(f->agg_all) +
                  " " + Text(f->ArgPrefixToken),
              row.Flags);
    EXPECT_EQ(Text(f->LeftParen) + Text(f->RightParen), "()");
  }
  // The second dot of schema.pkg.f is the separator of f; a link is kept.
  auto run = Parse("SELECT schema.pkg.f(x) FROM t");
  auto* name = TargetLeaf<TLz_FuncCall>(*run)->funcname;
  EXPECT_EQ(Text(dynamic_cast<TSourceToken*>(name->attrs->Items[1])->Layout().SeparatorToken), ".");
  run = Parse("SELECT f@link(x) FROM t");
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  name = TargetLeaf<TLz_FuncCall>(*run)->funcname;
  ASSERT_NE(dynamic_cast<TLz_Attr*>(name->Rare().DbLink), nullptr);
  EXPECT_EQ(Text(dynamic_cast<TLz_Attr*>(name->Rare().DbLink)->relname), "link");
}

// Returns the analytic part that follows the call, or null when there is none.
TLz_AnalyticFunction* Analytic(const TGrammarRun& Run) {
  auto* f = TargetLeaf<TLz_FuncCall>(Run);
  return f != nullptr ? dynamic_cast<TLz_AnalyticFunction*>(f->Rare().Trailer) : nullptr;
}

TEST(OracleExpr, AnalyticClauses) {
  const struct {
    // Over joins the OVER token, PARTITION, BY and the partition count. The rows expect lower-case
    // "partition by" when none was written, so those tokens exist either way. KEEP and WITHIN
    // GROUP can stand without OVER, in which case OverToken reads "-".
    const char* Call;
    const char* Over;       // OVER token, partition and by tokens, partition count
    bool Order;
    const char* Window;     // ROWS or RANGE and the extent's own tokens
    bool Keep;
    bool Within;
  } rows[] = {
      {"sum(x) OVER ()", "OVER partition by 0", false, "-", false, false},
      {"sum(x) OVER (PARTITION BY a, b)", "OVER PARTITION BY 2", false, "-", false, false},
      {"sum(x) OVER (PARTITION BY a ORDER BY y)", "OVER PARTITION BY 1", true, "-", false, false},
      {"sum(x) OVER (ORDER BY y ROWS BETWEEN 1 PRECEDING AND CURRENT ROW)", "OVER partition by 0", true,
       "ROWS BETWEEN 1 PRECEDING AND CURRENT ROW", false, false},
      {"sum(x) OVER (ORDER BY y RANGE UNBOUNDED PRECEDING)", "OVER partition by 0", true, "RANGE UNBOUNDED PRECEDING",
       false, false},
      {"sum(x) OVER (ORDER BY y ROWS 2 FOLLOWING)", "OVER partition by 0", true, "ROWS 2 FOLLOWING", false, false},
      {"min(x) KEEP (DENSE_RANK FIRST ORDER BY y)", "- partition by 0", false, "-", true, false},
      {"min(x) KEEP (DENSE_RANK LAST ORDER BY y) OVER (PARTITION BY z)", "OVER PARTITION BY 1", false, "-", true, false},
      {"listagg(x, ',') WITHIN GROUP (ORDER BY x)", "- partition by 0", false, "-", false, true},
      {"listagg(x, ',') WITHIN GROUP (ORDER BY x) OVER (PARTITION BY d)", "OVER PARTITION BY 1", false, "-", false,
       true},
      {"first_value(x IGNORE NULLS) OVER (ORDER BY y)", "OVER partition by 0", true, "-", false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Call);
    auto run = Parse(std::string("SELECT ") + row.Call + " FROM t");
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    TLz_AnalyticFunction* a = Analytic(*run);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(a->OverToken.Get()) + " " + Text(a->PartitionToken.Get()) + " " + Text(a->ByToken.Get()) + " " +
                  std::to_string(a->PartitionList ? a->PartitionList->Items.size() : 0),
              row.Over);
    EXPECT_EQ(a->OrderBy != nullptr, row.Order);
    std::string window = "-";
    // Window holds the ROWS or RANGE word in Item1, and the extent's tokens in its Attr's own
    // token list.
    if (a->Window != nullptr) {
      window = Text(a->Window->Item1);
      for (TSourceToken* token : a->Window->Attr->TokenList->Items) window += " " + Text(token);
    }
    EXPECT_EQ(window, row.Window);
    EXPECT_EQ(dynamic_cast<TLz_KeepDenseRankClause*>(a->PrefixClause) != nullptr, row.Keep);
    EXPECT_EQ(Text(a->WithinToken) + Text(a->GroupToken), row.Within ? "WITHINGROUP" : "--");
    if (row.Within) {
      EXPECT_NE(a->WithinOrderBy, nullptr);
    }
  }
  auto run = Parse("SELECT first_value(x IGNORE NULLS) OVER (ORDER BY y) FROM t");
  auto* f = TargetLeaf<TLz_FuncCall>(*run);
  // IGNORE NULLS inside the argument list is kept in two extra word slots of the call. The call's
  // text writes "OVER(" with no blank before the parenthesis.
  EXPECT_EQ(Text(f->Rare().ExtraWord1) + " " + Text(f->Rare().ExtraWord2), "IGNORE NULLS");
  EXPECT_EQ(WideToUtf8(f->GetAsText()), "first_value(x IGNORE NULLS) OVER(ORDER BY y)");
  // A window offset is an integer only; a window needs a sort clause.
  for (const char* sql : {"SELECT sum(a) OVER (ORDER BY y ROWS x PRECEDING) FROM t",
                          "SELECT sum(a) OVER (PARTITION BY x ROWS 1 PRECEDING) FROM t",
                          "SELECT listagg(a) WITHIN GROUP (ORDER BY a) OVER (ORDER BY b) FROM t"})
    EXPECT_FALSE(Parse(sql)->Clean()) << sql;
}

TEST(OracleExpr, SpecialCalls) {
  // The rows pair TRIM, EXTRACT and CAST with their FuncType. TRIM also records its trim type and
  // its LEADING or TRAILING token. The FROM or AS inside the parentheses becomes the first
  // argument's operator. EXTRACT() with no arguments leaves args empty, giving "".
  const struct {
    const char* Call;
    uint8_t FuncType;
    uint8_t TrimType;
    const char* Modifier;
    const char* Args;
  } rows[] = {
      {"TRIM(LEADING '0' FROM a)", 1, 2, "LEADING", "(Other[FROM] '0' a)"},
      {"TRIM(TRAILING 'x' FROM a)", 1, 3, "TRAILING", "(Other[FROM] 'x' a)"},
      {"TRIM(a)", 1, 0, "-", "a"},
      {"EXTRACT(YEAR FROM d)", 4, 0, "-", "(Other[FROM] YEAR d)"},
      {"EXTRACT()", 4, 0, "-", ""},
      {"CAST(a AS NUMBER(5))", 2, 0, "-", "(Other[AS] a (Typename NUMBER(5)))"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Call);
    auto run = Parse(std::string("SELECT ") + row.Call + " FROM t");
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    auto* f = TargetLeaf<TLz_FuncCall>(*run);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FuncType, row.FuncType);
    EXPECT_EQ(f->Rare().trimtype, row.TrimType);
    EXPECT_EQ(Text(f->ArgPrefixToken), row.Modifier);
    EXPECT_NE(f->Rare().funcnametoken, nullptr);
    EXPECT_EQ(f->args != nullptr ? Shape(AsNode(f->args->Items[0])) : "", row.Args);
  }
  auto run = Parse("SELECT EXTRACT(YEAR FROM d) FROM t");
  // The field word before FROM in EXTRACT is a constant, reported with ConstKind 70.
  auto* from = dynamic_cast<TLzCustomExpression*>(AsNode(TargetLeaf<TLz_FuncCall>(*run)->args->Items[0]));
  auto* field = dynamic_cast<TLz_Const*>(dynamic_cast<TLzCustomExpression*>(from->lexpr.Get())->lexpr.Get());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->ConstKind, 70);

  // CAST keeps its operand in CastExpr and its target type in functypename, and NUMBER reports the
  // same ft 11 as in DataTypes.
  run = Parse("SELECT CAST(a AS NUMBER(5)) FROM t");
  auto* cast = TargetLeaf<TLz_FuncCall>(*run);
  EXPECT_EQ(Shape(cast->Rare().CastExpr), "a");
  EXPECT_EQ(cast->Rare().functypename->ft, 11);

  const struct {
    // Param joins seven fields: the query string, PASSING, BY, VALUE, the passed expression, and
    // the two RETURNING words. A form without PASSING or BY VALUE leaves those slots "-".
    const char* Call;
    const char* Param;  // the seven fields
  } xml[] = {
      {"XMLQUERY('/a' RETURNING CONTENT)", "'/a' - - - - RETURNING CONTENT"},
      {"XMLQUERY('/a' PASSING x RETURNING CONTENT)", "'/a' PASSING - - x RETURNING CONTENT"},
      {"XMLQUERY('/a' PASSING BY VALUE x RETURNING CONTENT)", "'/a' PASSING BY VALUE x RETURNING CONTENT"},
  };
  for (const auto& row : xml) {
    SCOPED_TRACE(row.Call);
    run = Parse(std::string("SELECT ") + row.Call + " FROM t");
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    auto* f = TargetLeaf<TLz_FuncCall>(*run);
    EXPECT_EQ(f->FuncType, 6);
    auto* p = dynamic_cast<TLz_XmlQueryParam*>(f->Rare().ArgNode);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text(p->XQueryToken) + " " + Text(p->PassingKeyword) + " " + Text(p->ByKeyword) + " " +
                  Text(p->ValueKeyword) + " " + Shape(p->PassingExpr) + " " + Text(p->ReturningToken1) + " " +
                  Text(p->ReturningToken2),
              row.Param);
  }
}

// ---------------------------------------------------------------- KEEP clause node

// The pretty text applies the keyword case option to the keywords of class 12
// (ORDER, BY); KEEP, DENSE_RANK, FIRST and LAST are typed as identifiers.

TLz_KeepDenseRankClause* Keep(const TGrammarRun& Run) {
  // Returns null unless the call has an analytic part whose prefix clause is a KEEP clause.
  TLz_AnalyticFunction* a = Analytic(Run);
  return a != nullptr ? dynamic_cast<TLz_KeepDenseRankClause*>(a->PrefixClause) : nullptr;
}

// Runs the shared row check over every class listed in the Oracle expression-node table.
TEST(OracleExprNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_ORACLE_EXPR_NODES)); }

// No number is typed twice across the libraries an Oracle tree mixes.
TEST(OracleExprNodeRows, EveryTagNumberTypedOnce) {
  // Merges the tag rows of the parse, statement and Oracle expression tables before checking, so a
  // number reused across two tables is caught as well as one reused within a table.
  std::vector<noderows::TTagRow> tags = NODEROWS_TAGS(TESSARO_PARSE_NODES);
  for (const auto& rows : {NODEROWS_TAGS(TESSARO_STATEMENT_NODES), NODEROWS_TAGS(TESSARO_ORACLE_EXPR_NODES)})
    tags.insert(tags.end(), rows.begin(), rows.end());
  noderows::CheckTagNumbers(tags);
}

TEST(OracleExpr, KeepClauseTexts) {
  // The plain text keeps the source's case and sets blanks around the parentheses and after
  // commas. For example, "a,b" becomes "a, b". The pretty text changes only ORDER BY's case, as
  // the lower-case row shows.
  const struct {
    const char* Clause;
    const char* Text;
    const char* Pretty;
  } rows[] = {
      {"keep (dense_rank last order by x)", "keep ( dense_rank last order by x )", "keep ( dense_rank last ORDER BY x )"},
      {"KEEP(DENSE_RANK FIRST ORDER BY a,b DESC)", "KEEP ( DENSE_RANK FIRST ORDER BY a, b DESC )",
       "KEEP ( DENSE_RANK FIRST ORDER BY a, b DESC )"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Clause);
    auto run = Parse(std::string("SELECT min(x) ") + row.Clause + " FROM t");
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    TLz_KeepDenseRankClause* k = Keep(*run);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nodetype, 361);
    EXPECT_EQ(WideToUtf8(k->GetAsText()), row.Text);
    EXPECT_EQ(WideToUtf8(k->GetAsPrettyText()), row.Pretty);
    // The start token's text is the clause's first four characters, that is KEEP as written, and
    // the end token is the closing parenthesis.
    EXPECT_EQ(WideToUtf8(k->GetStartToken()->SourceCode), std::string(row.Clause).substr(0, 4));
    EXPECT_EQ(WideToUtf8(k->GetEndToken()->SourceCode), ")");
  }
  // A later sort item without a separator is joined with ",".
  auto run = Parse("SELECT min(x) KEEP (DENSE_RANK FIRST ORDER BY a, b) FROM t");
  TLz_KeepDenseRankClause* k = Keep(*run);
  // Clears the second sort item's comma directly in the tree. The text must still read "a, b",
  // because the clause writes the comma itself.
  AsNode(k->OrderByClause->List1->Items[1])->SeparatorToken = nullptr;
  EXPECT_EQ(WideToUtf8(k->GetAsText()), "KEEP ( DENSE_RANK FIRST ORDER BY a, b )");
  // The walk visits the tokens and the sort items in source order.
  std::vector<std::string> parts;
  run = Parse("SELECT min(x) KEEP (DENSE_RANK FIRST ORDER BY a, b) FROM t");
  // The callback returns true for each part, and the parts are collected in visit order.
  Keep(*run)->ForEachChild([&parts](TLzVisitedAbs* Part) {
    parts.push_back(Text(Part));
    return true;
  });
  EXPECT_EQ(parts, (std::vector<std::string>{"KEEP", "(", "DENSE_RANK", "FIRST", "ORDER", "BY", "a", ",", "b", ")"}));
  // The XML holds the same parts in the same order.
  const std::string xml = WideToUtf8(Keep(*run)->GetAsXml());
  // Each search starts at the last match, so the XML must contain the parts in this order, not
  // merely contain them.
  size_t at = 0;
  for (const char* part : {"KEEP", "DENSE_RANK", "FIRST", "ORDER", "BY", "> a", "> ,", "> b", "> )"}) {
    const size_t found = xml.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << " in " << xml;
    at = found;
  }
}

// ---------------------------------------------------------------- lexing pass

// The re-codings of the Oracle lexing pass that the grammar relies on: the
// SQL*Plus command word at a line start and a lone "/" become 273, NOT before
// DEFERRABLE 284, FOR before ALL or DIRECT_LOAD 285, INNER not followed by
// JOIN an identifier; comments and line breaks between the words do not count.
TEST(OracleExpr, LexingPassRecodings) {
  using namespace oracle;
  // Occurrence picks which match of the token text is checked. The rows pair each token in context
  // with the code the lexing pass gives it. For example, "/" alone on a line becomes cCommandLine,
  // while "/" in "6 / 3" keeps '/'. A trailing "inner" with no JOIN after it becomes cIdentifier.
  const struct {
    const char16_t* Sql;
    const char16_t* Token;
    int Occurrence;
    int32_t Code;
  } rows[] = {
      {u"select 1 from dual\r\n/\r\n", u"/", 0, cCommandLine},
      {u"set echo on\r\nselect 1 from dual;", u"set", 0, cCommandLine},
      {u"select 6 / 3 from dual", u"/", 0, '/'},
      {u"alter table t add constraint c check (a > 0) not deferrable", u"not", 0, cNotDeferrable},
      {u"x not /* c */\r\n deferrable", u"not", 0, cNotDeferrable},
      {u"where not a", u"not", 0, kwNOT},
      {u"forall i in 1..2 for all", u"for", 0, cForAll},
      {u"insert for -- c\r\n direct_load", u"for", 0, cForAll},
      {u"select 1 from t for update", u"for", 0, kwFOR},
      {u"select * from a inner join b on 1 = 1", u"inner", 0, kwINNER},
      {u"select * from a inner /* c */ join b on 1 = 1", u"inner", 0, kwINNER},
      {u"select inner from a", u"inner", 0, cIdentifier},
      {u"select * from a inner", u"inner", 0, cIdentifier},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(WideToUtf8(row.Sql));
    // The source is only scanned, with no grammar run, so the code read back is the one the lexing
    // pass assigned.
    auto d = drivertest::Scanned(DbVOracle, row.Sql);
    TSourceToken* t = drivertest::Find(*d, row.Token, row.Occurrence);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TokenCode, row.Code);
  }
}

}  // namespace oracleexprtest
