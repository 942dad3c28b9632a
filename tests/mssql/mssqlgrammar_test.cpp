// The SQL Server grammar: the trees that queries, expressions, names and type
// names parse into. Each case scans a text, parses it and describes the tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/nametables.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "dialects/mssql/mssqlnodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"

namespace mssqlgrammartest {

struct TParsed {
  std::unique_ptr<TSourceTokenList> Tokens;
  std::unique_ptr<TLzParserMssqlSql> Parser;
  std::vector<std::string> Errors;  // "kind:token"
  int32_t Result = 0;
  std::string Exception;

  // The statement node inside the wrapper.
  TLz_Node* Stmt() const {
    auto* w = dynamic_cast<_TMssqlStmt*>(Parser->RootNode);
    return w != nullptr ? w->StmtNode : nullptr;
  }
  TLz_SelectStmt* Select() const { return dynamic_cast<TLz_SelectStmt*>(Stmt()); }
  bool Clean() const { return Result == 0 && Errors.empty() && Exception.empty(); }
};

std::unique_ptr<TParsed> Parse(const std::string& Sql) {
  auto run = std::make_unique<TParsed>();
  const WideString text = Utf8ToWide(Sql);
  TLzLexerMssql lexer;
  lexer.SetInput(text);
  lexer.Reset();
  run->Tokens = std::make_unique<TSourceTokenList>(true);
  for (size_t guard = 0; guard <= text.size() + 1; ++guard) {
    auto token = std::make_unique<TSourceToken>();
    if (lexer.NextToken(*token) == 0) break;
    TSourceToken* t = token.release();
    t->Container = run->Tokens.get();
    t->ListIndex = run->Tokens->Add(t);
  }
  run->Parser = std::make_unique<TLzParserMssqlSql>();
  run->Parser->Builders = &StatementNodeBuilders();
  TParsed* r = run.get();
  run->Parser->SetOnSyntaxError([r](uint8_t Kind, const WideString&, const WideString& TokenText,
                                    int32_t, int32_t) {
    r->Errors.push_back(std::to_string(Kind) + ":" + WideToUtf8(TokenText));
    return true;
  });
  run->Parser->TokenList = run->Tokens.get();
  try {
    run->Result = run->Parser->yyparse();
  } catch (const std::exception& e) {
    run->Exception = e.what();
  }
  return run;
}

std::string Text(TLzVisitedAbs* Item) {
  if (Item == nullptr) return "-";
  if (auto* t = dynamic_cast<TSourceToken*>(Item)) return WideToUtf8(t->SourceCode);
  return WideToUtf8(static_cast<TLz_Node*>(Item)->GetAsText());
}

// An expression tree as (operator left right); leaves as their text.
std::string Shape(TLz_Node* Node) {
  if (Node == nullptr) return "-";
  auto* e = dynamic_cast<TLzCustomExpression*>(Node);
  // A select operand (or the sub-query statement object made of it).
  if (e == nullptr)
    return Node->Nodetype == ntSelectSqlStatement || Node->Nodetype == ntSelectStmt ? "(subquery)"
                                                                                   : Text(Node);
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
  std::string s = "(" + WideToUtf8(std::u16string(OpTypeNames[e->oper]).substr(5));
  if (e->lexpr != nullptr) s += " " + Shape(e->lexpr);
  if (e->rexpr != nullptr) s += " " + Shape(e->rexpr);
  return s + ")";
}

std::string WhereShape(const std::string& Condition) {
  auto run = Parse("SELECT a FROM t WHERE " + Condition);
  if (!run->Clean() || run->Select() == nullptr) return "error";
  return Shape(run->Select()->WhereCond);
}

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
  for (const auto& row : rows) EXPECT_EQ(WhereShape(row.Condition), row.Tree) << row.Condition;
}

TEST(MssqlGrammar, RejectedOperatorSequences) {
  for (const char* condition : {"a < b < c", "a LIKE b LIKE c", "a CONCAT b COLLATE x", "a = ", "a AND"}) {
    auto run = Parse(std::string("SELECT a FROM t WHERE ") + condition);
    EXPECT_FALSE(run->Errors.empty()) << condition;
  }
}

TEST(MssqlGrammar, Smoke) {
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
    auto run = Parse(sql);
    EXPECT_TRUE(run->Clean()) << sql << " -> " << (run->Errors.empty() ? run->Exception : run->Errors[0]);
  }
}

}  // namespace mssqlgrammartest
