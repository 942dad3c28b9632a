// The SQL Server grammar: the trees that queries, expressions, names and type
// names parse into. Each case scans a text, parses it and describes the tree.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/nametables.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "dialects/mssql/mssqlblocknodes.h"
#include "dialects/mssql/mssqlnodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"
#include "statements/stmtclasses.h"
#include "grammartestutil.h"

namespace mssqlgrammartest {

using grammartest::TGrammarRun;

// Each test parses through this one entry with the SQL Server dialect. The returned run is read by
// the tests for its statement, its root node, its error list, its first error, its Exception text
// and Clean().
std::unique_ptr<TGrammarRun> Parse(const std::string& Sql) {
  return grammartest::ParseWithGrammar(DbVMssql, Sql);
}

// dynamic_cast yields null when the run's statement is not a select, such as CREATE SCHEMA or an
// implicit EXECUTE. WhereShape checks for that null; the other tests dereference the result only
// after asserting Clean().
TLz_SelectStmt* Select(const TGrammarRun& Run) { return dynamic_cast<TLz_SelectStmt*>(Run.Statement()); }

// Null prints "-", so every expected string uses "-" for a token or node that was not written. A
// token prints its source text exactly as scanned; anything else is cast to TLz_Node and printed
// through GetAsText, so only tokens and nodes may be passed.
std::string Text(TLzVisitedAbs* Item) {
  if (Item == nullptr) return "-";
  if (auto* t = dynamic_cast<TSourceToken*>(Item)) return WideToUtf8(t->SourceCode);
  return WideToUtf8(static_cast<TLz_Node*>(Item)->GetAsText());
}

// An expression tree as (operator left right); leaves as their text.
std::string Shape(TLz_Node* Node) {
  // An absent operand shows as "-", as in the CONVERT and GROUP BY rows that print a missing slot.
  if (Node == nullptr) return "-";
  // Anything that is not an expression node is either a select operand, shown as "(subquery)", or
  // another node shown by its text, for example a function call reached from a TLz_TableRef.
  auto* e = dynamic_cast<TLzCustomExpression*>(Node);
  // A select operand (or the sub-query statement object made of it).
  if (e == nullptr)
    return Node->Nodetype == ntSelectSqlStatement || Node->Nodetype == ntSelectStmt ? "(subquery)"
                                                                                   : Text(Node);
  // Names, constants and calls are leaves: their own node sits in lexpr and prints whole. So "x.a"
  // and "f(b)" appear as single words, not as subtrees.
  switch (e->oper) {
    case Expr_Attr:
    case Expr_Const:
    case Expr_FuncCall:
      return Text(e->lexpr);
    case Expr_subquery:
      return "(subquery)";
    default:
      break;
  }
  // The operator's entry in OpTypeNames loses its first five characters. Those remaining
  // characters are the names the rows expect, e.g. Comparison, Arithmetic or IsNull.
  std::string s = "(" + WideToUtf8(std::u16string(OpTypeNames[e->oper]).substr(5));
  // Operands that are null are skipped, not shown as "-". Unary and IS NULL nodes therefore print
  // one operand, and "(NotSupported)" or "(Parenthesis)" print none.
  if (e->lexpr != nullptr) s += " " + Shape(e->lexpr);
  if (e->rexpr != nullptr) s += " " + Shape(e->rexpr);
  return s + ")";
}

// The condition is embedded in a fixed select so that only the WHERE tree differs between rows. A
// parse error or a non-select gives "error", which fails the row by comparison instead of
// dereferencing null.
std::string WhereShape(const std::string& Condition) {
  auto run = Parse("SELECT a FROM t WHERE " + Condition);
  if (!run->Clean() || Select(*run) == nullptr) return "error";
  return Shape(Select(*run)->WhereCond);
}

// The rows pin precedence and grouping. "a - b - c" groups left and "a = b = c" groups right. "a
// <> b < c" groups left while "a < b <> c" groups right, so the grouping depends on which
// comparison comes first. ^ (BitWise) binds tighter than *, and * tighter than +.
TEST(MssqlGrammar, OperatorPrecedenceAndGrouping) {
  struct {
    const char* Condition;
    const char* Tree;
  } rows[] = {
      {"a + b * c ^ d", "(Arithmetic a (Arithmetic b (BitWise c d)))"},
      {"a - b - c", "(Arithmetic (Arithmetic a b) c)"},
      {"a = b = c", "(Comparison a (Comparison b c))"},
      {"a <> b < c", "(Comparison (Comparison a b) c)"},
      {"a < b <> c", "(Comparison a (Comparison b c))"},
      {"NOT a LIKE b AND c", "(AND (NOT (Like a b)) c)"},
      {"a AND b OR c", "(OR (AND a b) c)"},
      {"-a * b", "(Arithmetic (Unary a) b)"},
      {"x NOT BETWEEN 1 AND 2 AND y = 3", "(AND (NotBetween x (BetweenTo 1 2)) (Comparison y 3))"},
      {"x LIKE 'a%' ESCAPE '!'", "(Like x (Escape 'a%' '!'))"},
      {"x IS NULL", "(IsNull x)"},
      {"x IS NOT NULL OR y IS NULL", "(OR (IsNotNull x) (IsNull y))"},
      {"a COLLATE latin1 CONCAT b", "(OP (OP a latin1) b)"},
      {"a *= b", "(Leftjoin a b)"},
      {"x IN (1, 2)", "(In x (Parenthesis (Comma 1 2)))"},
      {"x NOT IN (SELECT b FROM u)", "(NotIn x (subquery))"},
      {"x > ALL (SELECT b FROM u)", "(Comparison x (subquery))"},
      {"EXISTS (SELECT 1)", "(Exists (subquery))"},
      {"(a, b) IN (SELECT c, d FROM t)", "(In (Parenthesis (Comma a b)) (subquery))"},
      {"x IS OF (t)", "(NotSupported)"},
      {"a + b IS NULL", "(IsNull (Arithmetic a b))"},
  };
  // The condition text is streamed into each failure, so the failing row is named without a trace
  // scope.
  for (const auto& row : rows) EXPECT_EQ(WhereShape(row.Condition), row.Tree) << row.Condition;
}

// The operand fields of a tree that hold a bare name, read without making
// anything.
int BareNames(TLz_Node* Root) {
  // Counts the operand slots still holding an unresolved name, without turning them into nodes.
  int count = 0;
  // Explicit stack walk over lexpr and rexpr; the visiting order does not matter for a count.
  std::vector<TLz_Node*> pending{Root};
  while (!pending.empty()) {
    // Non-expression nodes such as a parenthesis body or a call are not descended into. Names
    // inside them are not counted, which is why "(a) = f(b)" counts 0.
    auto* e = dynamic_cast<TLzCustomExpression*>(pending.back());
    pending.pop_back();
    if (e == nullptr) continue;
    // Each expression has exactly two operand slots; both are checked even when one is empty.
    for (TLzExprOperand* operand : {&e->lexpr, &e->rexpr}) {
      // A pending name is counted and not descended. Otherwise Peek returns the held node without
      // building one, and it is pushed even when null; the next pop's dynamic_cast yields null and
      // it is skipped.
      if (operand->PendingName() != nullptr) ++count;
      else pending.push_back(operand->Peek());
    }
  }
  return count;
}

// An operator keeps a name operand bare; a name in a parenthesis, a call or a
// list gets its name expression as before.
TEST(MssqlGrammar, OperatorsKeepNameOperandsBare) {
  // Bare is the number of name slots still unresolved right after parsing; Tree is the shape
  // printed afterwards.
  struct {
    const char* Condition;
    int Bare;
    const char* Tree;
  } rows[] = {
      {"a = b", 2, "(Comparison a b)"},
      {"x.a > 1", 1, "(Comparison x.a 1)"},
      {"-a * b + c", 3, "(Arithmetic (Arithmetic (Unary a) b) c)"},
      {"NOT a LIKE b AND c", 3, "(AND (NOT (Like a b)) c)"},
      {"x NOT BETWEEN y AND z", 3, "(NotBetween x (BetweenTo y z))"},
      {"x IS NULL", 1, "(IsNull x)"},
      {"x IN (a, b)", 1, "(In x (Parenthesis (Comma a b)))"},
      {"(a) = f(b)", 0, "(Comparison (Parenthesis a) f(b))"},
      {"a COLLATE latin1 = b", 2, "(Comparison (OP a latin1) b)"},
  };
  // The order inside each row matters. The count is taken first, then Shape reads every operand,
  // then the count is expected to be 0. Reading the tree through Shape turns each bare name into
  // its name expression, so "a = b" goes from 2 bare names to 0.
  for (const auto& row : rows) {
    auto run = Parse(std::string("SELECT a FROM t WHERE ") + row.Condition);
    ASSERT_TRUE(run->Clean()) << row.Condition;
    // Must run before Shape, or the expected count would already have dropped to 0.
    EXPECT_EQ(BareNames(Select(*run)->WhereCond), row.Bare) << row.Condition;
    EXPECT_EQ(Shape(Select(*run)->WhereCond), row.Tree) << row.Condition;
    // After Shape no slot stays bare, so printing a tree also resolves its names.
    EXPECT_EQ(BareNames(Select(*run)->WhereCond), 0) << row.Condition;
  }
}

// "a < b < c" is rejected here although the mixed chain "a <> b < c" parses in the precedence
// rows. Each case needs only a non-empty error list, not an exact message.
TEST(MssqlGrammar, RejectedOperatorSequences) {
  for (const char* condition : {"a < b < c", "a LIKE b LIKE c", "a CONCAT b COLLATE x", "a = ", "a AND"}) {
    auto run = Parse(std::string("SELECT a FROM t WHERE ") + condition);
    EXPECT_FALSE(run->Errors.empty()) << condition;
  }
}

// Queries the grammar takes; each one also parses through the driver and
// prints back to its tokens.
TEST(MssqlGrammar, Smoke) {
  // Each query must parse cleanly through the grammar alone, including the trailing comma in
  // "SELECT a, b, FROM t". It must also pass grammartest::Verified with the SQL Server driver.
  for (const char* sql : {
           "SELECT a FROM t",
           "SELECT a, b, FROM t",
           "SELECT DISTINCT TOP 10 a AS x, b y, c = d FROM dbo.t AS t1 WHERE a > 1 GROUP BY a HAVING COUNT(*) > 1 ORDER BY a DESC",
           "SELECT * FROM a CROSS JOIN b LEFT JOIN c ON x = y",
           "SELECT * FROM a LEFT OUTER JOIN b ON a.x = b.x INNER HASH JOIN c ON c.y = b.y",
           "SELECT * FROM t WITH (NOLOCK, INDEX(ix)) WHERE 1 = 1",
           "SELECT * FROM t x (NOLOCK)",
           "SELECT * FROM (VALUES (1, 2), (3, 4)) v (a, b)",
           "SELECT * FROM (SELECT a FROM t) AS d",
           "SELECT * FROM (a JOIN b ON x = y) j",
           "SELECT * FROM t PIVOT (SUM(v) FOR c IN ([x], [y])) p",
           "SELECT * FROM t CROSS APPLY f(t.a) AS g",
           "SELECT a FROM t UNION ALL SELECT b FROM u ORDER BY 1",
           "(SELECT a FROM t) ORDER BY a",
           "WITH c AS (SELECT 1 x) SELECT x FROM c",
           "SELECT CAST(x AS varchar(10)), CONVERT(int, y, 120), CASE WHEN a = 1 THEN 'x' ELSE 'y' END FROM t",
           "SELECT ROW_NUMBER() OVER (PARTITION BY a ORDER BY b) FROM t",
           "SELECT @v = COUNT(DISTINCT a) FROM t",
           "SELECT x.value('(/a)[1]', 'int') FROM t",
           "SELECT geography::Point(1, 2, 4326)",
           "SELECT a FROM t FOR XML RAW('row'), ROOT('rows'), ELEMENTS XSINIL",
           "SELECT a FROM t OPTION (MAXDOP 2, FAST 10)",
           "SELECT a FROM t COMPUTE SUM(x) COMPUTE COUNT(y) BY z",
           "SELECT a FROM server.db.dbo.t, db..t2, ..t3",
           "SELECT LEFT(s, 2), RIGHT(s, 2) FROM t",
           "SELECT a FROM t GROUP BY ROLLUP(a, b), CUBE((a, b)), GROUPING SETS((a), ())",
           "SELECT TOP (@n) PERCENT WITH TIES a FROM t",
           "SELECT a INTO #t FROM t",
           "SELECT @@ROWCOUNT, @@error, ERROR",
           "SELECT a FROM CONTAINSTABLE(t, *, 'w') AS k",
           "SELECT * FROM OPENROWSET('p', 'ds'; 'u'; 'pw', 'select 1') AS r",
           "SELECT * FROM OPENXML(@h, '/r', 2) WITH (a int, b varchar(10) 'x')",
           "SELECT f(1).d(2).e()",
       }) {
    // A fresh run per query, so errors from one query never leak into the next.
    auto run = Parse(sql);
    // On failure the first error is printed next to the query.
    EXPECT_TRUE(run->Clean()) << sql << " -> " << run->FirstError();
    // Through the driver it parses too and prints back to its tokens.
    grammartest::Verified({DbVMssql}, sql);
  }
}

// The first tokens of a node's own token list.
std::string Head(TLz_Node* Node, int Count) {
  // Reads only the node's own token list, capped at Count tokens and at the list's length. In the
  // rows that list holds a node's keywords and parentheses but not its children, e.g. "( ) SELECT"
  // or "CASE END". An empty list gives "".
  std::string s;
  // The node is expected to have a token list; a null list here would not be guarded.
  TSourceTokenList* list = Node->GetTokenList();
  for (int i = 0; i < list->GetCount() && i < Count; ++i)
    s += (s.empty() ? "" : " ") + WideToUtf8(list->GetSourceTokens(i)->SourceCode);
  // Tokens are joined with single spaces, no leading space.
  return s;
}

// A query as its set operations over the cores' first select items, each with
// its parenthesis counts when it has any.
std::string QueryShape(TLz_Node* Node) {
  // Anything that is not a select shows as "?", which makes a wrong node kind visible in the
  // expected string.
  auto* s = dynamic_cast<TLz_SelectStmt*>(Node);
  if (s == nullptr) return "?";
  // Indexed by SetKind; 0 means no set operation and index 5 has no name in this table.
  static const char* const setNames[] = {"", "UNION", "UNION ALL", "MINUS", "INTERSECT", "", "EXCEPT"};
  std::string text;
  // A set operation prints its kind, "+ALL" when an ALL token was written, then both sides. So
  // "UNION ALL SELECT" gives "UNION ALL +ALL" because kind 2 already names ALL and the token is
  // also kept. "INTERSECT ALL" shows as "INTERSECT +ALL".
  if (s->Rare().SetKind != 0) {
    text = std::string("[") + setNames[s->Rare().SetKind] + (s->Rare().SetKeyword2 != nullptr ? " +ALL" : "") + " " +
           QueryShape(s->Rare().LeftSelect) + " " + QueryShape(s->Rare().RightSelect) + "]";
  } else {
    // A plain core is identified by its first select item only; at least one item is assumed.
    auto* first = static_cast<TLz_ResTarget*>(s->TargetList->Items[0]);
    text = Shape(first->ValueExpr);
  }
  // Parenthesis counts are appended only when one is non-zero. In the rows a pair around the whole
  // text counts as outer and a pair followed by ORDER BY or FOR XML as inner. "( ( SELECT a FROM t
  // ) ORDER BY a )" gives a/1,1 and "( SELECT a FROM t ) FOR XML AUTO" gives a/0,1.
  if (s->OuterParens != 0 || s->Rare().InnerParens != 0)
    text += "/" + std::to_string(s->OuterParens) + "," + std::to_string(s->Rare().InnerParens);
  return text;
}

// Besides the set-operation tree, each row checks the outermost select's own first tokens. Set
// operations have no own tokens and show "".
TEST(MssqlGrammar, QueryExpressions) {
  struct {
    const char* Sql;
    const char* Shape;
    // Up to five tokens, read by Head.
    const char* Head;  // first tokens of the outermost select node's list
  } rows[] = {
      {"SELECT a FROM t", "a", "SELECT"},
      {"( SELECT a FROM t )", "a/1,0", "( ) SELECT"},
      {"( ( SELECT a FROM t ) ORDER BY a )", "a/1,1", "( ( ) ) SELECT"},
      {"( SELECT a FROM t ) FOR XML AUTO", "a/0,1", "( ) SELECT"},
      {"SELECT a FROM t UNION ALL SELECT b FROM u", "[UNION ALL +ALL a b]", ""},
      {"SELECT a INTERSECT ALL SELECT b", "[INTERSECT +ALL a b]", ""},
      // INTERSECT binds tighter; the others group to the left.
      {"SELECT a UNION SELECT b INTERSECT SELECT c", "[UNION a [INTERSECT b c]]", ""},
      {"SELECT a INTERSECT SELECT b UNION SELECT c", "[UNION [INTERSECT a b] c]", ""},
      {"SELECT a UNION SELECT b EXCEPT SELECT c", "[EXCEPT [UNION a b] c]", ""},
      {"SELECT a EXCEPT SELECT b MINUS SELECT c", "[MINUS [EXCEPT a b] c]", ""},
      {"(SELECT a) UNION (SELECT b) ORDER BY 1", "[UNION a/1,0 b/1,0]", ""},
      {"WITH c AS (SELECT 1 x) SELECT x FROM c", "x", "SELECT"},
  };
  // Both checks use the same run: shape first, then the outer node's own tokens.
  for (const auto& row : rows) {
    auto run = Parse(row.Sql);
    ASSERT_TRUE(run->Clean()) << row.Sql;
    EXPECT_EQ(QueryShape(Select(*run)), row.Shape) << row.Sql;
    EXPECT_EQ(Head(Select(*run), 5), row.Head) << row.Sql;
  }
}

// A parenthesised query that already has ORDER BY cannot take a second one. The run records this
// in Exception with exactly this message.
TEST(MssqlGrammar, SecondOrderByFails) {
  auto run = Parse("( SELECT a FROM t ORDER BY a ) ORDER BY b");
  EXPECT_EQ(run->Exception, "Multiple ORDER BY clauses not allowed");
}

// Each row parses one select and hands the node to its probe. The probe builds a short string from
// the fields in question, so one expected value covers several fields.
TEST(MssqlGrammar, SelectCoreClauses) {
  struct {
    const char* Sql;
    // Receives the statement Select() found; the row asserts Clean() first, so it is not null.
    std::function<std::string(TLz_SelectStmt*)> Probe;
    const char* Expected;
  } rows[] = {
      {"SELECT 1", [](TLz_SelectStmt* s) {
         // A clause not written has no holder.
         return std::to_string(s->Rare().IntoKeywords == nullptr && s->Rare().IntoList == nullptr) +
                std::to_string(s->FromKeyword == nullptr && s->FromList == nullptr) +
                std::to_string(s->WhereKeywords == nullptr && s->WhereCond == nullptr) +
                std::to_string(s->GroupByKeywords.First == nullptr && s->GroupByList == nullptr) +
                std::to_string(s->HavingKeyword == nullptr && s->HavingCond == nullptr);
       }, "11111"},
      {"SELECT DISTINCT ON (a, b) a FROM t", [](TLz_SelectStmt* s) {
         // DISTINCT ON gives DistinctType 2 with its two expressions in exprlist. The node's own
         // tokens are "DISTINCT ON ( )", which keep the parentheses but not the expressions.
         auto* d = static_cast<TLz_SelectDistinct*>(s->DistinctNode);
         return std::to_string(d->DistinctType) + " " + std::to_string(d->exprlist->GetCount()) + " " +
                Head(d, 4);
       }, "2 2 DISTINCT ON ( )"},
      {"SELECT ALL a FROM t", [](TLz_SelectStmt* s) {
         // A written ALL makes a distinct node too, with DistinctType 3.
         return std::to_string(static_cast<TLz_SelectDistinct*>(s->DistinctNode)->DistinctType);
       }, "3"},
      {"SELECT DISTINCT TOP 5 a FROM t", [](TLz_SelectStmt* s) {
         // DISTINCT and TOP together: the distinct node (type 1) holds only the DISTINCT token in
         // st, and TOP is its own clause.
         auto* d = static_cast<TLz_SelectDistinct*>(s->DistinctNode);
         return std::to_string(d->DistinctType) + " " + Text(d->st) + " " +
                std::to_string(s->Rare().TopClause != nullptr);
       }, "1 DISTINCT 1"},
      // No word, no node (TOP is a clause of its own).
      {"SELECT a FROM t", [](TLz_SelectStmt* s) { return std::to_string(s->DistinctNode == nullptr); }, "1"},
      {"SELECT TOP 10 a FROM t", [](TLz_SelectStmt* s) {
         // TOP alone creates no distinct node.
         return std::to_string(s->DistinctNode == nullptr && s->Rare().TopClause != nullptr);
       }, "1"},
      {"SELECT TOP 10 a FROM t", [](TLz_SelectStmt* s) {
         auto* top = static_cast<TLzTopClause*>(s->Rare().TopClause);
         // TopExpr is an expression whose lexpr is the constant. Kind 71 is the same kind the
         // constants rows give "12".
         auto* c = static_cast<TLz_Const*>(static_cast<TLzCustomExpression*>(top->TopExpr)->lexpr.Get());
         return Text(c) + " " + std::to_string(c->ConstKind);
       }, "10 71"},
      {"SELECT TOP (@v) PERCENT WITH TIES a FROM t", [](TLz_SelectStmt* s) {
         auto* top = static_cast<TLzTopClause*>(s->Rare().TopClause);
         // Every optional TOP token has its own field, so concatenating them rebuilds
         // "@v()PERCENTWITHTIES". A missing one would print "-".
         return Shape(top->TopExpr) + Text(top->OpenParenToken) + Text(top->CloseParenToken) +
                Text(top->PercentToken) + Text(top->WithToken) + Text(top->TiesToken);
       }, "@v()PERCENTWITHTIES"},
      {"SELECT a FROM t GROUP BY a WITH ROLLUP", [](TLz_SelectStmt* s) {
         // GROUP BY options live in a dummy node: ALL in Item3, WITH and ROLLUP in Item4 and
         // Item5. For WITH ROLLUP, Item3 is absent and prints "-".
         auto* g = static_cast<TLz_DummyNode*>(s->Rare().GroupByOptions);
         return Text(g->Item3()) + " " + Text(g->Item4()) + " " + Text(g->Item5());
       }, "- WITH ROLLUP"},
      {"SELECT a FROM t GROUP BY ALL a", [](TLz_SelectStmt* s) {
         // GROUP BY ALL puts the ALL token in Item3 of the same options node.
         return Text(static_cast<TLz_DummyNode*>(s->Rare().GroupByOptions)->Item3());
       }, "ALL"},
      {"SELECT a FROM t HAVING MAX(b) > 1 GROUP BY a", [](TLz_SelectStmt* s) {
         // HAVING written before GROUP BY is accepted and fills both clauses. The GROUP BY
         // keywords are read through OwnTokens.
         return Shape(s->HavingCond) + " " + std::to_string(s->GroupByList->GetCount()) + " " +
                Text(s->HavingKeyword) + " " + grammartest::OwnTokens(s->GroupByKeywords);
       }, "(Comparison MAX(b) 1) 1 HAVING GROUP BY"},
      {"SELECT a FROM t GROUP BY ROLLUP(a, b), GROUPING SETS((a), ())", [](TLz_SelectStmt* s) {
         // Each grouping item is shown through its ItemNode. The empty set "()" becomes a
         // Parenthesis with no operand, printed "(Parenthesis)".
         std::string text;
         for (TLzVisitedAbs* item : s->GroupByList->Items)
           text += Shape(static_cast<TLzGroupByItem*>(item)->ItemNode) + ";";
         return text;
       }, "(Rollup (Parenthesis (Comma a b)));(GroupingSets (Parenthesis (Comma (Parenthesis a) (Parenthesis))));"},
      {"SELECT a, b, FROM t", [](TLz_SelectStmt* s) {
         // The dangling comma before FROM is kept: the list still has two items and its first own
         // token is that comma.
         return std::to_string(s->TargetList->GetCount()) + " " + Head(s->TargetList, 1);
       }, "2 ,"},
      {"SELECT a INTO #t FROM t WHERE CURRENT OF c", [](TLz_SelectStmt* s) {
         // INTO's first target is "#t". WHERE CURRENT OF stores the cursor name as the condition
         // ("c") and keeps all three keywords in WhereKeywords.
         return Shape(static_cast<TLz_Node*>(s->Rare().IntoList->Items[0])) + " " + Shape(s->WhereCond) + " " +
                Head(AsNode(s->WhereKeywords), 3);
       }, "#t c WHERE CURRENT OF"},
      {"SELECT a FROM t ORDER BY a USING <, b DESC NULLS LAST", [](TLz_SelectStmt* s) {
         // Each sort item keeps its direction or USING word in SortToken and a numeric NullsOrder.
         // Here 0 is given with no NULLS clause and 2 with NULLS LAST.
         std::string text;
         for (TLzVisitedAbs* item : s->OrderByList->Items) {
           auto* o = static_cast<TLz_SortGroupBy*>(item);
           text += Shape(o->SortExpr) + ":" + Text(o->SortToken) + ":" + std::to_string(o->NullsOrder) + ";";
         }
         return text;
       }, "a:USING:0;b:DESC:2;"},
      {";WITH c (x) AS (SELECT 1) SELECT x FROM c", [](TLz_SelectStmt* s) {
         // The semicolon that may open a WITH is kept in its own field, ahead of the WITH keyword.
         // The CTE keeps its name, its column list and the AS token.
         auto* c = static_cast<TLz_Common_table_expression*>(s->Rare().CteList->Items[0]);
         return Text(s->Rare().WithSemicolon) + Text(s->Rare().WithKeyword) + " " + Text(c->CteName) + " " +
                std::to_string(c->CteColumns->GetCount()) + " " + Text(c->CteAsToken);
       }, ";WITH c 1 AS"},
      {"SELECT @v = 1, x = a + 1, a *= b", [](TLz_SelectStmt* s) {
         // In a select list "a *= b" becomes a plain OP node, whereas in WHERE the same operator
         // parses as Leftjoin.
         std::string text;
         for (TLzVisitedAbs* item : s->TargetList->Items) text += Shape(static_cast<TLz_ResTarget*>(item)->ValueExpr) + ";";
         return text;
       }, "(Assign @v 1);(Assign x (Arithmetic a 1));(OP a b);"},
      {"SELECT a AS 'x', b y, c AS d.e, 1 2", [](TLz_SelectStmt* s) {
         // An alias is either an AliasName token or a list of Names. The row expects "'x'" as
         // AliasName and counts for the others: one name for "b y", two for the dotted "d.e".
         std::string text;
         for (TLzVisitedAbs* item : s->TargetList->Items) {
           auto* a = static_cast<TLz_AliasClause*>(static_cast<TLz_ResTarget*>(item)->AliasClause);
           text += (a->AliasName != nullptr ? Text(a->AliasName) : std::to_string(a->Names->GetCount())) +
                   (a->WithAs ? "+as;" : ";");
         }
         return text;
       }, "'x'+as;1;2+as;2;"},
  };
  // Clean() is asserted before the probe, because each probe dereferences fields without null
  // checks.
  for (const auto& row : rows) {
    auto run = Parse(row.Sql);
    ASSERT_TRUE(run->Clean()) << row.Sql << " " << run->FirstError();
    EXPECT_EQ(row.Probe(Select(*run)), row.Expected) << row.Sql;
  }
}

// An alias clause as [AS] name.
std::string AliasText(TLz_Node* Node) {
  // The node is assumed to be an alias clause; callers pass only alias fields that the rows fill.
  auto* a = static_cast<TLz_AliasClause*>(Node);
  // AliasName comes first, then any Names parts joined with ".", so "d.e" prints back dotted.
  std::string name = a->AliasName != nullptr ? Text(a->AliasName) : "";
  if (a->Names != nullptr)
    for (TLzVisitedAbs* part : a->Names->Items) name += (name.empty() ? "" : ".") + Text(part);
  // "AS " appears only when the alias was written with AS.
  return (a->WithAs ? "AS " : "") + name;
}

// A FROM item: joins as (type left right), table references as their table
// expression's text with [alias].
std::string FromShape(TLz_Node* Node) {
  // Null prints "-", the same as Text and Shape.
  if (Node == nullptr) return "-";
  if (auto* j = dynamic_cast<TLz_JoinExpr*>(Node)) {
    // The join kind prints as its number. The rows give 9 for JOIN and INNER JOIN, 0 for CROSS
    // JOIN and 7 for LEFT OUTER JOIN.
    std::string text = "(" + std::to_string(j->JoinType) + " " + FromShape(j->Left);
    // A parenthesised join (kind 10) has only Left, so its Right is skipped rather than shown as
    // "-".
    if (j->Right != nullptr) text += " " + FromShape(j->Right);
    // The alias of a parenthesised join sits on the join itself, as in "(a JOIN b ON x = y) j".
    if (j->AliasClause != nullptr) text += " [" + AliasText(j->AliasClause) + "]";
    return text + ")";
  }
  // A table reference prints its source's text, or "(subquery)" for a select. Its alias follows in
  // brackets with no space, e.g. "f(a.x)[g]".
  if (auto* r = dynamic_cast<TLz_TableRef*>(Node)) {
    std::string text = r->TableSource != nullptr && r->TableSource->Nodetype == ntSelectStmt
                           ? std::string("(subquery)")
                           : Text(r->TableSource);
    if (r->AliasClause != nullptr) text += "[" + AliasText(r->AliasClause) + "]";
    return text;
  }
  // Any other FROM item shows as "?".
  return "?";
}

// The first FROM item; the caller has checked Clean() and the query has a FROM.
TLz_Node* FirstFrom(const TGrammarRun& Run) { return static_cast<TLz_Node*>(Select(Run)->FromList->Items[0]); }

// Joins nest to the left: "a JOIN b ON x = y JOIN c ON z = w" gives (9 (9 a b) c), the earlier
// join becoming the left side of the later one. Each extra pair of parentheses adds a kind-10
// wrapper.
TEST(MssqlGrammar, JoinsNestLeftToRight) {
  struct {
    const char* From;
    const char* Shape;
  } rows[] = {
      {"a JOIN b ON x = y JOIN c ON z = w", "(9 (9 a b) c)"},
      {"a CROSS JOIN b LEFT JOIN c ON x = y", "(4 (0 a b) c)"},
      {"a CROSS JOIN b INNER JOIN c ON x = y", "(9 (0 a b) c)"},
      {"a CROSS APPLY f(a.x) g OUTER APPLY h(g.y) k", "(12 (11 a f(a.x)[g]) h(g.y)[k])"},
      {"a LEFT OUTER JOIN b ON x = y RIGHT JOIN c ON z = w FULL OUTER JOIN d ON v = u",
       "(6 (5 (7 a b) c) d)"},
      {"a NATURAL JOIN b CROSS JOIN c", "(0 (1 a b) c)"},
      {"(a JOIN b ON x = y) j", "(10 (9 a b) [j])"},
      {"((a JOIN b ON x = y))", "(10 (10 (9 a b)))"},
      {"(SELECT a FROM t) AS d JOIN u ON 1 = 1", "(9 (subquery)[AS d] u)"},
  };
  for (const auto& row : rows) {
    auto run = Parse(std::string("SELECT * FROM ") + row.From);
    ASSERT_TRUE(run->Clean()) << row.From << " " << run->FirstError();
    EXPECT_EQ(FromShape(FirstFrom(*run)), row.Shape) << row.From;
  }
}

TEST(MssqlGrammar, JoinKeywordsAndConditions) {
  auto run = Parse("SELECT * FROM a INNER HASH JOIN b ON x = y LEFT OUTER JOIN c USING (k, l)");
  ASSERT_TRUE(run->Clean());
  // By the left nesting, the outermost join is the last one written (LEFT OUTER JOIN) and its Left
  // is the HASH join.
  auto* outer = static_cast<TLz_JoinExpr*>(FirstFrom(*run));
  auto* inner = static_cast<TLz_JoinExpr*>(outer->Left);
  EXPECT_EQ(inner->JoinType, 9);
  // The join hint is kept apart from the join keywords.
  EXPECT_EQ(Text(inner->JoinHint), "HASH");
  EXPECT_EQ(Text(inner->JoinKeywords.First), "INNER");
  // INNER alone fills only the first keyword slot.
  EXPECT_EQ(inner->JoinKeywords.Second, nullptr);
  // The join's own token list begins with JOIN alone; INNER and HASH sit in their fields, not in
  // this list.
  EXPECT_EQ(Head(inner, 3), "JOIN");
  auto* on = static_cast<TLz_JoinQual*>(inner->Qualifier);
  // QualKind 2 marks an ON condition; the USING qualifier below has 1.
  EXPECT_EQ(on->QualKind, 2);
  EXPECT_EQ(Shape(on->OnCondition), "(Comparison x y)");
  EXPECT_EQ(outer->JoinType, 7);
  EXPECT_EQ(Text(outer->JoinKeywords.First) + " " + Text(outer->JoinKeywords.Second), "LEFT OUTER");
  auto* usingQual = static_cast<TLz_JoinQual*>(outer->Qualifier);
  EXPECT_EQ(usingQual->QualKind, 1);
  EXPECT_EQ(usingQual->UsingColumns->GetCount(), 2);
  // The USING qualifier's own tokens are the keyword and parentheses, while its two columns are in
  // UsingColumns.
  EXPECT_EQ(Head(usingQual, 3), "USING ( )");
}

// Each row parses "SELECT * FROM" plus a source. It requires the first FROM item to be a table
// reference and probes that reference.
TEST(MssqlGrammar, TableReferences) {
  struct {
    const char* From;
    std::function<std::string(TLz_TableRef*)> Probe;
    const char* Expected;
  } rows[] = {
      {"t WITH ( NOLOCK, INDEX ( ix ) )", [](TLz_TableRef* r) {
         // HintsWithKeyword is 1 when WITH was written; the second hint keeps the comma before it.
         auto* second = static_cast<_TMssqlTableHintItem*>(r->Rare().TableHints->Items[1]);
         return std::to_string(r->HintsWithKeyword) + " " + std::to_string(r->Rare().TableHints->GetCount()) + " " +
                Text(second->SeparatorToken) + Text(second->IndexToken) + " " + Head(r, 3);
       }, "1 2 ,INDEX ( ) WITH"},
      {"t WITH ( INDEX ( ix1, ix2 ), INDEX = ix3, INDEX ix4 )", [](TLz_TableRef* r) {
         // Each hint prints through GetAsText, so the three INDEX forms stay distinct.
         std::string text;
         for (TLzVisitedAbs* item : r->Rare().TableHints->Items) text += WideToUtf8(static_cast<TLz_Node*>(item)->GetAsText()) + ";";
         return text;
       }, "INDEX (ix1,ix2 );INDEX = ix3;INDEX ix4;"},
      {"t x ( NOLOCK )", [](TLz_TableRef* r) {
         // The old form "t x ( NOLOCK )" gives hints with HintsWithKeyword 0 and the alias x.
         return AliasText(r->AliasClause) + " " + std::to_string(r->HintsWithKeyword) + " " +
                Text(static_cast<_TMssqlTableHintItem*>(r->Rare().TableHints->Items[0])->HintToken);
       }, "x 0 NOLOCK"},
      {"t WITH ( NOLOCK READPAST )", [](TLz_TableRef* r) {
         // Hints separated only by a space are accepted; the second has no separator and prints
         // "-".
         auto* second = static_cast<_TMssqlTableHintItem*>(r->Rare().TableHints->Items[1]);
         return std::to_string(r->Rare().TableHints->GetCount()) + " " + Text(second->SeparatorToken);
       }, "2 -"},
      {"t ( NOLOCK )", [](TLz_TableRef* r) {
         // Without an alias, "t ( NOLOCK )" is read as a call of t with one argument, not as a
         // hinted table.
         auto* f = static_cast<TLz_FuncCall*>(r->TableSource);
         return Text(f->funcname) + " " + std::to_string(f->args->GetCount());
       }, "t 1"},
      {"t ( INDEX ix )", [](TLz_TableRef* r) {
         // "t ( INDEX ix )" is also a call; INDEX becomes the call's ArgPrefixToken.
         auto* f = static_cast<TLz_FuncCall*>(r->TableSource);
         return Text(f->ArgPrefixToken) + " " + std::to_string(f->args->GetCount());
       }, "INDEX 1"},
      {"t x TABLESAMPLE ( 10 PERCENT ) REPEATABLE ( 5 )", [](TLz_TableRef* r) {
         // Amount, unit and REPEATABLE seed each have their own token field.
         auto* sample = static_cast<TLz_TableSample*>(r->Rare().SampleClause);
         return Text(sample->AmountToken) + " " + Text(sample->UnitToken) + " " + Text(sample->SeedToken);
       }, "10 PERCENT 5"},
      {"( VALUES ( 1, 2 ), ( 3, 4 ) ) v ( a, b )", [](TLz_TableRef* r) {
         // A VALUES source keeps one row node per parenthesised row. Each row after the first
         // holds the comma before it, and the alias keeps its column list.
         auto* v = static_cast<TLz_TableValueConstructor*>(r->TableSource);
         auto* alias = static_cast<TLz_AliasClause*>(r->AliasClause);
         auto* row2 = static_cast<TLz_RowValueExpressionListNode*>(v->Rows->Items[1]);
         return std::to_string(v->Rows->GetCount()) + " " + Text(row2->SeparatorToken) + " " +
                std::to_string(row2->RowValues->GetCount()) + " " + Text(alias->AliasName) + " " +
                std::to_string(alias->Rare().Columns->GetCount());
       }, "2 , 2 v 2"},
      {"dbo.f(1, 2) AS x", [](TLz_TableRef* r) {
         // A schema-qualified function is a table source with its arguments and alias.
         auto* f = static_cast<TLz_FuncCall*>(r->TableSource);
         return Text(f->funcname) + " " + std::to_string(f->args->GetCount()) + " " + AliasText(r->AliasClause);
       }, "dbo.f 2 AS x"},
      {"t PIVOT ( SUM ( v ) FOR c IN ( [x], [y] ) ) p", [](TLz_TableRef* r) {
         // PIVOT hangs off the reference's rare part; the pivot's aggregate, IN list and alias are
         // read from it.
         auto* pivot = static_cast<TLz_MssqlPivotTable*>(r->Rare().PivotTable);
         auto* clause = static_cast<TLz_MssqlPivotClause*>(pivot->PivotClause);
         return Text(r->TableSource) + " " + Text(pivot->PivotKeyword) + " " + Text(clause->Aggregate) + " " +
                std::to_string(clause->InList->GetCount()) + " " + Text(pivot->PivotAlias);
       }, "t PIVOT SUM(v) 2 p"},
      {"t AS UNION", [](TLz_TableRef* r) {
         // UNION is accepted as a table alias after AS.
         return Text(static_cast<TLz_AliasClause*>(r->AliasClause)->AliasName);
       }, "UNION"},
      {"OPENROWSET ( 'p', 'ds'; 'u'; 'pw', 'select 1' ) r", [](TLz_TableRef* r) {
         // The ';'-separated arguments of OPENROWSET are kept as tokens; the query string is its
         // own field.
         auto* o = static_cast<TMssqlOpenRowSet*>(r->TableSource);
         return std::to_string(o->Semicolon1->TokenType) + " " + Text(o->QueryString);
       }, "20 'select 1'"},
      {"OPENXML ( @h, '/r', 2 ) WITH ( a int, b varchar(10) 'x' )", [](TLz_TableRef* r) {
         // OPENXML's WITH schema keeps each column's name, type and optional path pattern.
         auto* o = static_cast<TMssqlOpenXml*>(r->TableSource);
         auto* b = static_cast<_TMssqlSchemaDeclarationItem*>(o->Schema->Items[1]);
         return Text(o->DocHandle) + " " + Text(o->Flags) + " " + Text(b->ColumnName) + " " +
                Text(b->TypeName) + " " + Text(b->ColumnPattern);
       }, "@h 2 b varchar(10) 'x'"},
      {"CONTAINSTABLE ( t, *, 'w', LANGUAGE 'English', 10 ) k", [](TLz_TableRef* r) {
         // LanguagePart has node type 53, the same type the LANGUAGE argument of CONTAINS gets in
         // the calls rows.
         auto* c = static_cast<TLz_MsSQLContainFreeTableRef*>(r->TableSource);
         return Text(c->FunctionKeyword) + " " + Text(c->TopNToken) + " " +
                std::to_string(c->LanguagePart->Nodetype) + " " + AliasText(r->AliasClause);
       }, "CONTAINSTABLE 10 53 k"},
  };
  for (const auto& row : rows) {
    auto run = Parse(std::string("SELECT * FROM ") + row.From);
    ASSERT_TRUE(run->Clean()) << row.From << " " << run->FirstError();
    auto* ref = dynamic_cast<TLz_TableRef*>(FirstFrom(*run));
    ASSERT_NE(ref, nullptr) << row.From;
    EXPECT_EQ(row.Probe(ref), row.Expected) << row.From;
  }
}

// Each row casts to one type name and checks its type code ft and eight token slots. A slot not
// written prints "-".
TEST(MssqlGrammar, TypeNames) {
  struct {
    const char* Type;
    int Ft;
    // The order of the slots in the expected string.
    const char* Tokens;  // main word, second word, size, comma, scale, NATIONAL, VARYING, UNSIGNED
  } rows[] = {
      {"varchar(MAX)", 47, "varchar - MAX - - - - -"},
      {"nvarchar(50)", 51, "nvarchar - 50 - - - - -"},
      {"decimal(10, 2)", 8, "decimal - 10 , 2 - - -"},
      {"text", 84, "text - - - - - - -"},
      {"TEXT", 84, "TEXT - - - - - - -"},
      {"Text", 84, "Text - - - - - - -"},
      {"text(10)", 2, "text - 10 - - - - -"},
      {"datetime", 2, "datetime - - - - - - -"},
      {"datetime2(7)", 2, "datetime2 - 7 - - - - -"},
      {"smallmoney", 28, "smallmoney - - - - - - -"},
      {"dbo.MyType", 100, "MyType - - - - - - -"},
      {"NATIONAL CHARACTER VARYING(20)", 45, "CHARACTER - 20 - - NATIONAL VARYING -"},
      {"CHARACTER VARYING(20)", 53, "CHARACTER - 20 - - - VARYING -"},
      {"UNSIGNED INT", 39, "INT - - - - - - UNSIGNED"},
      {"DOUBLE PRECISION", 7, "DOUBLE PRECISION - - - - - -"},
      {"float(53)", 3, "float - 53 - - - - -"},
      {"geography", 107, "geography - - - - - - -"},
      {"DATE", 2, "DATE - - - - - - -"},
      {"CURSOR", 2, "CURSOR - - - - - - -"},
  };
  // The type is reached through CAST, the spot the grammar parses a type name in.
  for (const auto& row : rows) {
    auto run = Parse(std::string("SELECT CAST(x AS ") + row.Type + ")");
    ASSERT_TRUE(run->Clean()) << row.Type << " " << run->FirstError();
    auto* target = static_cast<TLz_ResTarget*>(Select(*run)->TargetList->Items[0]);
    // The select item's expression holds the CAST call in lexpr; the type name is in the call's
    // rare part.
    auto* call = static_cast<TLz_FuncCall*>(static_cast<TLzCustomExpression*>(target->ValueExpr)->lexpr.Get());
    TLz_TypeName* t = call->Rare().functypename;
    ASSERT_NE(t, nullptr) << row.Type;
    // Spelling case does not change the code ("text", "TEXT" and "Text" give 84). A size does:
    // "text(10)" gives 2.
    EXPECT_EQ(t->ft, row.Ft) << row.Type;
    // Second word, scale and the three option words are in the rare part. The comma comes from
    // GetSeparatorToken2.
    const std::string tokens = Text(t->TypeWord1) + " " + Text(t->Rare().TypeWord2) + " " + Text(t->Precision) + " " +
                               Text(t->GetSeparatorToken2()) + " " + Text(t->Rare().Scale) + " " + Text(t->Rare().LeadingWord) +
                               " " + Text(t->Rare().WordAfterOptions) + " " + Text(t->Rare().WordBeforeName);
    EXPECT_EQ(tokens, row.Tokens) << row.Type;
    // The main word gets object type 10 in every row, including the user type, where that word is
    // only MyType.
    EXPECT_EQ(t->TypeWord1->DBObjType, 10) << row.Type;
  }
  // TIME is a keyword without a type production.
  EXPECT_FALSE(Parse("SELECT CAST(x AS TIME)")->Errors.empty());
}

// Name rows expect NameForm, the first name token, the dots and the remaining parts, each part
// with its separator. Constant rows check ConstKind.
TEST(MssqlGrammar, NamesAndConstants) {
  struct {
    const char* Operand;
    // Order of the fields in the expected strings.
    const char* Expected;  // form, name token, dots, parts
  } rows[] = {
      {"server.db.dbo.t", "-1 server . [db .dbo .t]"},
      {"db..t", "5 db .. [t]"},
      {"..t", "4 - .. [t]"},
      {"server...t", "6 server ... [t]"},
      {"a.b..c", "8 a ... [c]"},
      {"t.*", "-1 t . [*]"},
      {"a.b.*", "-1 a . [b .*]"},
      {"full.y", "-1 full . [y]"},
      {"x.left", "-1 x . [left]"},
      {"@x", "-1 @x - []"},
      {"@x.query", "-1 @x . [query]"},
      {"OPENDATASOURCE('p', 's')...t", "9 t ... []"},
  };
  for (const auto& row : rows) {
    // Each operand is the only item of a bare SELECT.
    auto run = Parse(std::string("SELECT ") + row.Operand);
    ASSERT_TRUE(run->Clean()) << row.Operand << " " << run->FirstError();
    auto* target = static_cast<TLz_ResTarget*>(Select(*run)->TargetList->Items[0]);
    // A name operand is a TLz_Attr held in the item expression's lexpr.
    auto* a = dynamic_cast<TLz_Attr*>(static_cast<TLzCustomExpression*>(target->ValueExpr)->lexpr.Get());
    ASSERT_NE(a, nullptr) << row.Operand;
    // The dots start with NameSeparator, or empty when there is none.
    std::string dots = Text(a->NameSeparator) == "-" ? "" : Text(a->NameSeparator);
    for (TSourceToken* d : {a->Rare().Dot1, a->Rare().Dot2, a->Rare().Dot3})
      if (d != nullptr) dots = (dots == "." && d == a->NameSeparator ? "" : dots) + Text(d);
    // Parts print with the separator token each keeps in its layout, giving ".dbo .t".
    std::string parts;
    if (a->attrs != nullptr)
      for (TLzVisitedAbs* p : a->attrs->Items) {
        auto* t = static_cast<TSourceToken*>(p);
        parts += (parts.empty() ? "" : " ") + (t->Layout().SeparatorToken != nullptr ? Text(t->Layout().SeparatorToken) : "") +
                 Text(t);
      }
    // NameForm is -1 for every fully written dotted name in the rows; the forms with empty parts
    // or OPENDATASOURCE give other values.
    const std::string text = std::to_string(a->NameForm) + " " + Text(a->relname) + " " +
                             (dots.empty() ? "-" : dots) + " [" + parts + "]";
    EXPECT_EQ(text, row.Expected) << row.Operand;
  }
  struct {
    const char* Operand;
    int Kind;
  } constants[] = {{"12", 71}, {"1.5", 62}, {"0x1F", 62}, {"'a'", 302}, {"N'a'", 302}, {"NULL", 81},
                   {"DEFAULT", 81}, {"@@ROWCOUNT", 86}, {"@@error", 86}, {"ERROR", 86}};
  for (const auto& row : constants) {
    auto run = Parse(std::string("SELECT ") + row.Operand);
    ASSERT_TRUE(run->Clean()) << row.Operand;
    auto* target = static_cast<TLz_ResTarget*>(Select(*run)->TargetList->Items[0]);
    // A constant is a TLz_Const in the item expression's lexpr.
    auto* c = dynamic_cast<TLz_Const*>(static_cast<TLzCustomExpression*>(target->ValueExpr)->lexpr.Get());
    ASSERT_NE(c, nullptr) << row.Operand;
    EXPECT_EQ(c->ConstKind, row.Kind) << row.Operand;
  }
  // Keywords read as names: plain identifiers, function names, aliases after AS.
  for (const char* sql : {"SELECT COUNT, SUM, AVG, DATEADD, DATE, TYPE, VALUE, XML FROM t",
                          "SELECT a AS top, b AS when, c AS left FROM t", "SELECT is(1), left(s, 2)"}) {
    // Keywords accepted in name positions: plain select items, aliases after AS, and the calls
    // is() and left().
    EXPECT_TRUE(Parse(sql)->Clean()) << sql;
  }
  // "left" right after a table with no AS is rejected, though "x.left" and "c AS left" parse.
  EXPECT_FALSE(Parse("SELECT * FROM t left")->Errors.empty());
}

// Each row selects one call and probes the TLz_FuncCall node. A closing case rejects a column list
// in CONTAINS with a numeric LANGUAGE.
TEST(MssqlGrammar, Calls) {
  struct {
    const char* Call;
    std::function<std::string(TLz_FuncCall*)> Probe;
    const char* Expected;
  } rows[] = {
      {"COUNT(*)", [](TLz_FuncCall* f) {
         // COUNT(*) sets agg_star, keeps the star as ArgPrefixToken and leaves args null.
         return std::to_string(f->agg_star) + Text(f->ArgPrefixToken) + std::to_string(f->args == nullptr);
       }, "1*1"},
      {"COUNT(DISTINCT a, b)", [](TLz_FuncCall* f) {
         // DISTINCT is a flag; both arguments stay in args.
         return std::to_string(f->agg_distinct) + " " + std::to_string(f->args->GetCount());
       }, "1 2"},
      {"ROW_NUMBER() OVER (PARTITION BY a ORDER BY b)", [](TLz_FuncCall* f) {
         // The OVER clause is the call's trailer, with a partition list and an ORDER BY node.
         auto* over = static_cast<TLz_AnalyticFunction*>(f->Rare().Trailer);
         return std::to_string(f->args == nullptr) + " " + std::to_string(over->PartitionList->GetCount()) + " " +
                Head(over->OrderBy, 2);
       }, "1 1 ORDER BY"},
      {"SUM(x) OVER ()", [](TLz_FuncCall* f) {
         auto* over = static_cast<TLz_AnalyticFunction*>(f->Rare().Trailer);
         // An empty OVER () still keeps its three tokens, with neither list created.
         return Text(over->OverToken) + Text(over->OpenParen) + Text(over->CloseParen) +
                std::to_string(over->PartitionList == nullptr && over->OrderBy == nullptr);
       }, "OVER()1"},
      {"CAST(x AS INT)", [](TLz_FuncCall* f) {
         // CAST (FuncType 2) keeps the operand and type name separately. Its single argument is an
         // Other expression of the operand and a Typename.
         return std::to_string(f->FuncType) + " " + Shape(f->Rare().CastExpr) + " " + Text(f->Rare().functypename) + " " +
                Shape(static_cast<TLz_Node*>(f->args->Items[0]));
       }, "2 x INT (Other x (Typename INT))"},
      {"CONVERT(VARCHAR(10), d, 120)", [](TLz_FuncCall* f) {
         // CONVERT (FuncType 3) leaves args null and keeps its operands in Operand1 and Operand2.
         // Each keeps the comma written before it, so both print a ",".
         return std::to_string(f->FuncType) + " " + std::to_string(f->args == nullptr) + " " + Shape(f->Rare().Operand1) +
                Text(f->Rare().Operand1->SeparatorToken) + " " + Shape(f->Rare().Operand2) + Text(f->Rare().Operand2->SeparatorToken);
       }, "3 1 d, 120,"},
      {"CONVERT(INT NOT NULL, x)", [](TLz_FuncCall* f) {
         // The words after the type in CONVERT sit in two fields: NOT in TypeOperandWord2 and NULL
         // in TypeOperandWord1.
         return Text(f->Rare().TypeOperandWord2) + " " + Text(f->Rare().TypeOperandWord1);
       }, "NOT NULL"},
      {"EXTRACT()", [](TLz_FuncCall* f) {
         // EXTRACT with no argument is still a call (FuncType 4) with args null.
         return std::to_string(f->FuncType) + std::to_string(f->args == nullptr);
       }, "41"},
      {"EXTRACT(YEAR FROM d)", [](TLz_FuncCall* f) {
         // EXTRACT(YEAR FROM d) becomes one Other expression of the field and the value.
         return Shape(static_cast<TLz_Node*>(f->args->Items[0]));
       }, "(Other YEAR d)"},
      {"CONTAINS(a, 'w', LANGUAGE 'English')", [](TLz_FuncCall* f) {
         // The LANGUAGE argument of CONTAINS is a node of type 53, held as the third argument.
         return Text(f->funcname) + " " + std::to_string(f->args->GetCount()) + " " +
                std::to_string(static_cast<TLz_Node*>(f->args->Items[2])->Nodetype);
       }, "CONTAINS 3 53"},
      {"geography::Point(1, 2, 4326)", [](TLz_FuncCall* f) {
         // For "geography::Point" the name is geography, the separator "::", and the method part
         // is flagged to keep its case.
         auto* part = static_cast<TSourceToken*>(f->funcname->attrs->Items[0]);
         return Text(f->funcname->relname) + Text(f->funcname->NameSeparator) + Text(part) +
                std::to_string((part->GetFlags() & TSourceToken::tfKeepFunctionCase) != 0);
       }, "geography::Point1"},
      {"x.value('(/a)[1]', 'int')", [](TLz_FuncCall* f) {
         // For the xml method "x.value" the part is flagged as a lower-case function.
         auto* part = static_cast<TSourceToken*>(f->funcname->attrs->Items[0]);
         return Text(f->funcname) + std::to_string((part->GetFlags() & TSourceToken::tfLowerCaseFunction) != 0);
       }, "x.value1"},
  };
  for (const auto& row : rows) {
    auto run = Parse(std::string("SELECT ") + row.Call);
    ASSERT_TRUE(run->Clean()) << row.Call << " " << run->FirstError();
    auto* target = static_cast<TLz_ResTarget*>(Select(*run)->TargetList->Items[0]);
    // The call is the lexpr of the item expression; any other node fails the row.
    auto* f = dynamic_cast<TLz_FuncCall*>(static_cast<TLzCustomExpression*>(target->ValueExpr)->lexpr.Get());
    ASSERT_NE(f, nullptr) << row.Call;
    EXPECT_EQ(row.Probe(f), row.Expected) << row.Call;
  }
  // A column list together with a numeric LANGUAGE in CONTAINS is rejected.
  EXPECT_FALSE(Parse("SELECT CONTAINS((a, b), 'w', LANGUAGE 1033)")->Errors.empty());
}

// A chain of calls is one ObjectAccess expression. CASE expressions are checked on a simple and a
// searched form.
TEST(MssqlGrammar, MethodChainsAndCase) {
  auto run = Parse("SELECT f(1).d(2).e()");
  ASSERT_TRUE(run->Clean());
  auto* target = static_cast<TLz_ResTarget*>(Select(*run)->TargetList->Items[0]);
  auto* e = static_cast<TLzCustomExpression*>(target->ValueExpr);
  // The whole chain is a single operator node; f(1) is not one of the listed methods.
  ASSERT_EQ(e->oper, Expr_ObjectAccess);
  auto* access = static_cast<TLzObjectAccess*>(e->lexpr.Get());
  // Only d and e are listed as methods, in written order.
  ASSERT_EQ(access->Methods->GetCount(), 2);
  auto* d = static_cast<TLz_FuncCall*>(access->Methods->Items[0]);
  // Each method keeps the dot before it.
  EXPECT_EQ(Text(d->SeparatorToken), ".");
  EXPECT_EQ(Text(d->funcname) + Text(static_cast<TLz_FuncCall*>(access->Methods->Items[1])->funcname), "de");
  // Method names in a chain are flagged to keep their case.
  EXPECT_NE(d->funcname->relname->GetFlags() & TSourceToken::tfKeepFunctionCase, 0u);

  run = Parse("SELECT CASE x WHEN 1 THEN 'a' ELSE 'b' END, CASE WHEN a THEN b END");
  ASSERT_TRUE(run->Clean());
  // A CASE is the item's value expression itself, not wrapped in an lexpr.
  auto* simple = static_cast<TLzCaseExpression*>(static_cast<TLz_ResTarget*>(Select(*run)->TargetList->Items[0])->ValueExpr);
  EXPECT_EQ(Shape(simple->ConditionExpr), "x");
  EXPECT_EQ(simple->WhenThenList->GetCount(), 1);
  EXPECT_EQ(Text(simple->ElseToken()), "ELSE");
  EXPECT_EQ(Shape(simple->ElsePartExpr()), "'b'");
  // The CASE node's own tokens are only CASE and END; WHEN, ELSE and THEN are held elsewhere.
  EXPECT_EQ(Head(simple, 2), "CASE END");
  auto* searched = static_cast<TLzCaseExpression*>(static_cast<TLz_ResTarget*>(Select(*run)->TargetList->Items[1])->ValueExpr);
  // A searched CASE has no condition expression, and with no ELSE the ELSE clause is null.
  EXPECT_EQ(searched->ConditionExpr, nullptr);
  EXPECT_EQ(searched->ElseClause, nullptr);
}

// Each row appends a tail clause to "SELECT a FROM t" and probes the fields of that clause. A last
// check rejects FOR XML EXPLICIT followed by ELEMENTS.
TEST(MssqlGrammar, TailClauses) {
  struct {
    const char* Tail;
    std::function<std::string(TLz_SelectStmt*)> Probe;
    const char* Expected;
  } rows[] = {
      {"OPTION ( RECOMPILE )", [](TLz_SelectStmt* s) {
         // An OPTION hint is a dummy node: name in Item1, value in Item2, absent for RECOMPILE.
         auto* o = static_cast<TLz_MssqlOptionClause*>(s->Rare().OptionClause);
         auto* h = static_cast<TLz_DummyNode*>(o->Hints->Items[0]);
         return Text(h->Item1) + " " + Text(h->Item2());
       }, "RECOMPILE -"},
      {"OPTION ( MAXDOP 2, FAST 10 )", [](TLz_SelectStmt* s) {
         auto* o = static_cast<TLz_MssqlOptionClause*>(s->Rare().OptionClause);
         auto* h = static_cast<TLz_DummyNode*>(o->Hints->Items[1]);
         // Hints after the first keep the comma before them.
         return std::to_string(o->Hints->GetCount()) + " " + Text(h->SeparatorToken) + Text(h->Item1) + " " + Text(h->Item2());
       }, "2 ,FAST 10"},
      {"COMPUTE SUM ( x ) COMPUTE COUNT ( y ) BY z", [](TLz_SelectStmt* s) {
         auto* c = static_cast<TLz_MssqlComputeClause*>(s->Rare().ComputeClause);
         // The second COMPUTE holds its aggregate list and BY list; its own tokens are COMPUTE and
         // BY.
         auto* second = static_cast<TLz_MssqlCompute*>(c->ComputeList->Items[1]);
         return std::to_string(c->ComputeList->GetCount()) + " " + std::to_string(second->AggregateItems->GetCount()) + " " +
                std::to_string(second->ByItems->GetCount()) + " " + Head(second, 2);
       }, "2 1 1 COMPUTE BY"},
      {"COMPUTE ( x )", [](TLz_SelectStmt* s) {
         // COMPUTE with a bare parenthesised value has no aggregate name in Item1.
         auto* c = static_cast<TLz_MssqlCompute*>(static_cast<TLz_MssqlComputeClause*>(s->Rare().ComputeClause)->ComputeList->Items[0]);
         return Text(static_cast<TLz_DummyNode*>(c->AggregateItems->Items[0])->Item1);
       }, "-"},
      {"COMPUTE SUM(price), AVG(qty) BY type COMPUTE BY a, b", [](TLz_SelectStmt* s) {
         // The clause text is rebuilt from the model, so the keywords come out lower case and one
         // CRLF separates the two COMPUTE parts.
         return WideToUtf8(s->Rare().ComputeClause->GetAsText());
       }, "compute SUM(price),AVG(qty) by type\r\ncompute by a,b"},
      {"COMPUTE SUM ( x ) BY a , b", [](TLz_SelectStmt* s) {
         // The walk visits each token once, the comma between the BY expressions.
         auto* c = static_cast<TLz_MssqlComputeClause*>(s->Rare().ComputeClause);
         // Walking the clause's children and then each child's children yields every token and
         // expression in written order, with each comma met once.
         std::string walked;
         c->ForEachChild([&](TLzVisitedAbs* Item) {
           static_cast<TLz_Node*>(Item)->ForEachChild([&](TLzVisitedAbs* Part) {
             // Tokens print as text and nodes through Shape, so the expected string is the input
             // as written.
             walked += (walked.empty() ? "" : " ") + (dynamic_cast<TSourceToken*>(Part) ? Text(Part) : Shape(AsNode(Part)));
           });
         });
         return walked;
       }, "COMPUTE SUM ( x ) BY a , b"},
      {"FOR UPDATE OF a, b NOWAIT", [](TLz_SelectStmt* s) {
         // FOR UPDATE with an OF list and NOWAIT gives kind 1 and two columns; the wait word is
         // text in a dummy node.
         auto* f = static_cast<TLz_for_update_clause*>(s->Rare().ForUpdateNode);
         return std::to_string(f->ForUpdateKind) + " " + std::to_string(f->OfColumns->GetCount()) + " " +
                WideToUtf8(static_cast<TLz_DummyNode*>(f->WaitNode)->Text1());
       }, "1 2 NOWAIT"},
      {"FOR UPDATE WAIT 30", [](TLz_SelectStmt* s) {
         // WAIT with a number gives kind 3 and the number in Int1.
         auto* f = static_cast<TLz_for_update_clause*>(s->Rare().ForUpdateNode);
         return std::to_string(f->ForUpdateKind) + " " + std::to_string(static_cast<TLz_DummyNode*>(f->WaitNode)->Int1);
       }, "3 30"},
      {"FOR XML RAW ( 'row' ), ROOT ( 'rows' ), ELEMENTS XSINIL", [](TLz_SelectStmt* s) {
         // FOR XML keeps its mode token and element name, then each directive, e.g. ROOT('rows'),
         // as a dummy node with the comma before it.
         auto* f = static_cast<_TMssqlForClause*>(s->Rare().ForClause);
         auto* x = static_cast<_TMssqlForXmlClause*>(f->XmlClause);
         auto* root = static_cast<TLz_DummyNode*>(x->Directives->Items[0]);
         return Text(x->RawToken) + " " + Text(x->ElementName) + " " + std::to_string(x->Directives->GetCount()) + " " +
                Text(root->SeparatorToken) + Text(root->Item1) + Text(root->Item2()) + Text(root->Item3()) + Text(root->Item4());
       }, "RAW 'row' 2 ,ROOT('rows')"},
      {"FOR XML PATH('row'), ROOT('rows'), TYPE", [](TLz_SelectStmt* s) {
         // Unlike COMPUTE, the FOR clause prints in the case it was written.
         return WideToUtf8(s->Rare().ForClause->GetAsText());
       }, "FOR XML PATH('row'), ROOT('rows'), TYPE"},
      {"FOR BROWSE", [](TLz_SelectStmt* s) {
         // FOR BROWSE fills only BrowseToken.
         return Text(static_cast<_TMssqlForClause*>(s->Rare().ForClause)->BrowseToken);
       }, "BROWSE"},
  };
  for (const auto& row : rows) {
    auto run = Parse(std::string("SELECT a FROM t ") + row.Tail);
    ASSERT_TRUE(run->Clean()) << row.Tail << " " << run->FirstError();
    EXPECT_EQ(row.Probe(Select(*run)), row.Expected) << row.Tail;
  }
  // EXPLICIT followed by another directive is rejected.
  EXPECT_FALSE(Parse("SELECT a FROM t FOR XML EXPLICIT, ELEMENTS")->Errors.empty());
}

// CREATE SCHEMA collects its tokens through the statements it holds, up to ';'
// or the end; the node is a stub again afterwards.
TEST(MssqlGrammar, CreateSchemaCapturesTheHeldStatements) {
  // For each case the statement's own token list must cover the whole text: the schema header and
  // the held statements, without the final ';'.
  const struct {
    const char* Sql;
    const char* Tokens;
  } cases[] = {
      {"CREATE SCHEMA s AUTHORIZATION u CREATE TABLE t (a int) GRANT SELECT ON t TO v",
       "CREATE SCHEMA s AUTHORIZATION u CREATE TABLE t ( a int ) GRANT SELECT ON t TO v"},
      {"CREATE SCHEMA s CREATE VIEW v AS SELECT 1;", "CREATE SCHEMA s CREATE VIEW v AS SELECT 1"},
      {"CREATE SCHEMA s", "CREATE SCHEMA s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    // The first case has no ';' and runs to the end of the text.
    auto run = Parse(c.Sql);
    EXPECT_TRUE(run->Clean());
    TLz_Node* n = run->Statement();
    ASSERT_NE(n, nullptr);
    // Every case has the same root node type, 156, whether statements are held or not.
    EXPECT_EQ(n->Nodetype, 156);
    std::string tokens;
    // The token list can be null, so the loop guards it.
    for (int i = 0; n->TokenList && i < n->TokenList->GetCount(); ++i)
      tokens += (tokens.empty() ? "" : " ") + WideToUtf8(n->TokenList->GetSourceTokens(i)->SourceCode);
    EXPECT_EQ(tokens, c.Tokens);
  }
}

// The wrapper of the one statement of a block (nil when there is none).
_TMssqlStmt* BlockStatement(TGrammarRun& Run) {
  // The root must be a block whose body holds exactly one statement; otherwise the result is null,
  // as it is when that item is not a wrapper.
  auto* block = dynamic_cast<_TMssqlBlock*>(Run.Parser->RootNode);
  if (block == nullptr || block->BodyStatements == nullptr || block->BodyStatements->GetCount() != 1) return nullptr;
  return dynamic_cast<_TMssqlStmt*>(block->BodyStatements->GetItems(0));
}

// At the top level a select is the root itself. Inside BEGIN ... END it is wrapped, and the ';' is
// reachable from both the wrapper and the select node.
TEST(MssqlGrammar, StatementWrapper) {
  // A statement at the top is its own node; inside a block it is wrapped.
  auto run = Parse("SELECT a FROM t;");
  ASSERT_TRUE(run->Clean());
  // No wrapper at the top: the root node is the select.
  EXPECT_EQ(run->Parser->RootNode->Nodetype, ntSelectStmt);
  EXPECT_EQ(Text(Select(*run)->GetTerminatorToken()), ";");
  run = Parse("BEGIN SELECT a FROM t; END");
  ASSERT_TRUE(run->Clean());
  _TMssqlStmt* wrapper = BlockStatement(*run);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_NE(wrapper->StmtNode, nullptr);
  EXPECT_EQ(wrapper->StmtNode->Nodetype, ntSelectStmt);
  EXPECT_EQ(Text(wrapper->GetTerminatorToken()), ";");
  // The wrapper and its inner node report the same terminator.
  EXPECT_EQ(Text(wrapper->StmtNode->GetTerminatorToken()), ";");
  // A procedure name and its arguments at the start of a batch: an implicit EXECUTE.
  run = Parse("myproc 1, 2");
  EXPECT_TRUE(run->Errors.empty());
  auto* exec = dynamic_cast<_TMssqlExecute*>(run->Statement());
  ASSERT_NE(exec, nullptr);
  EXPECT_EQ(exec->ExecKind, 3);
  EXPECT_EQ(Text(exec->ProcNameToken), "myproc");
}

TEST(MssqlGrammar, NestedStatementFromTheWrapper) {
  // The parent needed by SetHandlers and AnalyzeInStatement; it is built with 0.
  TUnknownSqlStatement parent(0);
  struct {
    const char* Sql;
    // Overwriting the inner node's type decides which statement class the wrapper builds.
    uint16_t Tag;  // 0: the tag the grammar gave
    const char* Class;
    int Type;
  } rows[] = {
      {"SELECT a FROM t;", 0, "TSelectSqlStatement", 2},
      // (an unknown statement while the T-SQL dummy statement has no class)
      {"SELECT a FROM t", 133,
       IsStatementClassRegistered(TLzStmtClass::MssqlDummyStmt) ? "TMssqlDummyStmt" : "TUnknownSqlStatement", 225},
      {"SELECT a FROM t", 999, "TUnknownSqlStatement", 0},
  };
  for (const auto& row : rows) {
    auto run = Parse(std::string("BEGIN ") + row.Sql + " END");
    ASSERT_TRUE(run->Clean()) << row.Sql;
    _TMssqlStmt* wrapper = BlockStatement(*run);
    ASSERT_NE(wrapper, nullptr) << row.Sql;
    // A forced tag replaces what the grammar set: 133 maps to the T-SQL dummy statement class when
    // it is registered, and 999 to the unknown statement with type 0.
    if (row.Tag != 0) wrapper->StmtNode->Nodetype = row.Tag;
    // Handlers come from the parent before the wrapper builds its statement.
    wrapper->SetHandlers(&parent);
    EXPECT_EQ(wrapper->AnalyzeInStatement(&parent), 0);
    ASSERT_NE(wrapper->Statement, nullptr) << row.Sql;
    EXPECT_EQ(WideToUtf8(wrapper->Statement->ClassName()), row.Class) << row.Sql;
    EXPECT_EQ(wrapper->Statement->SqlStatementType, row.Type) << row.Sql;
    // The built statement's root is the wrapper's own inner node.
    EXPECT_EQ(wrapper->Statement->Root, wrapper->StmtNode);
    // Only the unchanged select case checks the terminator reaching the built statement.
    if (row.Tag == 0) {
      EXPECT_EQ(Text(wrapper->Statement->TerminatorToken), ";");
      EXPECT_EQ(Text(wrapper->GetTerminatorToken()), ";");
    }
    // ClearReferences drops the inner node, after which analysis returns 0 and builds nothing.
    wrapper->ClearReferences();
    EXPECT_EQ(wrapper->StmtNode, nullptr);
    EXPECT_EQ(wrapper->AnalyzeInStatement(&parent), 0);  // nothing to build
  }
}

// The wrapper prints the statement it holds (nothing before it is built); its
// printer refuses another owner with the owner-class text.
TEST(MssqlGrammar, WrapperPrintsItsStatement) {
  // Printing before analysis gives an empty text. After analysis the wrapper prints exactly what
  // its statement prints.
  TUnknownSqlStatement parent(0);
  auto run = Parse("BEGIN SELECT a, b FROM t; END");
  ASSERT_TRUE(run->Clean());
  _TMssqlStmt* wrapper = BlockStatement(*run);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(WideToUtf8(wrapper->GetAsPrettyText()), "");
  wrapper->SetHandlers(&parent);
  wrapper->AnalyzeInStatement(&parent);
  ASSERT_NE(wrapper->Statement, nullptr);
  EXPECT_FALSE(wrapper->Statement->GetAsPrettyText().empty());
  EXPECT_EQ(WideToUtf8(wrapper->GetAsPrettyText()), WideToUtf8(wrapper->Statement->GetAsPrettyText()));
  // A printer of the wrapper type built on the inner select node rather than a wrapper does not
  // print the statement. It writes the expected owner class and the actual class name instead.
  TMssqlStmtPP stray(wrapper->StmtNode);
  WideString text;
  stray.GetPrettyText(text);
  EXPECT_EQ(WideToUtf8(text),
            "Owner class should be _TMssqlStmt, error classtype:" + WideToUtf8(wrapper->StmtNode->ClassName()));
}

}  // namespace mssqlgrammartest
