// The FROM clause, joins, INSERT, UPDATE, DELETE and MERGE of the Oracle SQL
// grammar: the nodes its rules build, the texts of the PX_GRANULE and
// flashback clause nodes, and the clause model the shared statements read
// from Oracle trees.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/oracle/oracleclausenodes.h"
#include "grammartestutil.h"
#include "nodes/nameparts.h"
#include "nodes/noderowcheck.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/deletestatement.h"
#include "statements/common/insertstatement.h"
#include "statements/common/mergestatement.h"
#include "statements/common/updatestatement.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"

namespace oracledmltest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The first statement of Sql split, checked (and analysed when Analyse) by an
// Oracle driver.
struct TStmt {
  explicit TStmt(const std::string& Sql, bool Analyse = false) : Driver(DbVOracle) {
    Driver.SetSqlText(Utf8ToWide(Sql));
    if (Analyse) Driver.Parse();
    else Driver.GetRawSqlStatements();
    TLzStatementList* list = Driver.SqlStatements();
    if (list == nullptr || list->Count() == 0) {
      ADD_FAILURE() << "no statement in " << Sql;
      return;
    }
    Statement = list->GetStatements(0);
    if (!Analyse) Statement->CheckSyntax();
  }
  // "token" of the first syntax error; empty when there is none.
  std::string FirstError() const {
    return Statement != nullptr && Statement->ErrorCount > 0 ? U8(Statement->SyntaxErrors[1].Token) : "";
  }
  TLz_Node* Root() const { return Statement != nullptr ? Statement->Root : nullptr; }
  template <class T>
  T* As() const {
    auto* n = dynamic_cast<T*>(Root());
    EXPECT_NE(n, nullptr) << (Statement != nullptr ? U8(Statement->RawSqlText) : "");
    return n;
  }
  template <class T>
  T* StatementAs() const {
    auto* s = dynamic_cast<T*>(Statement);
    EXPECT_NE(s, nullptr);
    return s;
  }
  // The item of the query's FROM list at Index.
  TLz_Node* FromItem(int Index = 0) const {
    auto* s = dynamic_cast<TLz_SelectStmt*>(Root());
    if (s == nullptr || s->FromList == nullptr || Index >= s->FromList->GetCount()) return nullptr;
    return AsNode(s->FromList->GetItems(Index));
  }
  TTessaro Driver;
  TCustomSqlStatement* Statement = nullptr;
};

// A statement that parses without error (its tree checked, not analysed).
struct TClean : TStmt {
  explicit TClean(const std::string& Sql, bool Analyse = false) : TStmt(Sql, Analyse) {
    EXPECT_EQ(FirstError(), "") << Sql;
  }
};

std::string Text(TLzVisitedAbs* Item) {
  if (auto* t = AsSourceToken(Item)) return U8(t->GetAsText());
  if (auto* n = AsNode(Item)) return U8(n->GetAsText());
  return "";
}
std::string Pretty(TLzVisitedAbs* Item) {
  if (auto* t = AsSourceToken(Item)) return U8(t->GetAsPrettyText());
  if (auto* n = AsNode(Item)) return U8(n->GetAsPrettyText());
  return "";
}
int Count(TLz_List* List) { return List != nullptr ? List->GetCount() : 0; }
int OwnTokens(TLz_Node* Node) { return Node != nullptr && Node->TokenList ? Node->TokenList->GetCount() : 0; }
std::string OwnToken(TLz_Node* Node, int Index) {
  return Index < OwnTokens(Node) ? U8(Node->TokenList->GetSourceTokens(Index)->GetAsText()) : "";
}
// The walk's tokens joined by blanks.
std::string Walked(TLz_Node* Node) {
  std::string s;
  Node->ForEachChild([&s](TLzVisitedAbs* Item) {
    if (!s.empty()) s += " ";
    s += Text(Item);
  });
  return s;
}

TEST(OracleDmlNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_ORACLE_CLAUSE_NODES)); }

// ---------------------------------------------------------------- syntax errors

TEST(OracleDmlGrammar, RejectedForms) {
  const struct {
    const char* Sql;
    const char* Token;  // the token of the first error
  } cases[] = {
      {"SELECT * FROM t AS OF TIMESTAMP SYSDATE x", "x"},
      {"SELECT * FROM t1 JOIN t2", "end of input"},
      {"SELECT * FROM t1 NATURAL JOIN t2 ON a = b", "ON"},
      {"SELECT * FROM t1 CROSS JOIN t2 USING (a)", "USING"},
      // WITH is retried as a name (the alias of t): the source cannot begin with it.
      {"INSERT INTO t WITH q AS (SELECT 1 FROM dual) SELECT * FROM q", "q"},
      {"MERGE INTO t USING s ON t.id = s.id WHEN NOT MATCHED THEN INSERT VALUES (1, 2)", "VALUES"},
      {"MERGE INTO t USING s ON a = b WHEN MATCHED THEN UPDATE SET v = 1 WHEN MATCHED THEN UPDATE SET v = 2",
       "MATCHED"},
  };
  for (const auto& c : cases) {
    TStmt s(c.Sql);
    EXPECT_EQ(s.FirstError(), c.Token) << c.Sql;
  }
}

// ---------------------------------------------------------------- FROM

TEST(OracleDmlGrammar, TableReferenceClauses) {
  {
    TClean s("SELECT * FROM t PX_GRANULE (1, a, b) PARTITION (p) x;");
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr);
    auto* granule = dynamic_cast<TLz_PxGranuleClause*>(ref->OracleNameSuffix);
    ASSERT_NE(granule, nullptr);
    EXPECT_EQ(Text(granule->FirstNameToken), "a");
    EXPECT_EQ(Text(granule->SecondNameToken), "b");
    EXPECT_EQ(Text(granule->GranuleExpr), "1");
    auto* sample = dynamic_cast<TLz_TableSample*>(ref->SampleClause);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->DbVendor, DbVOracle);
    EXPECT_EQ(Text(sample->PartitionToken), "PARTITION");
    EXPECT_EQ(sample->PartitionByToken, nullptr);
    EXPECT_EQ(sample->OracleSampleKeyword, nullptr);
    EXPECT_EQ(Text(ref->AliasClause), "x");
    EXPECT_EQ(ref->PreAliasNode, nullptr);
    EXPECT_EQ(s.As<TLz_SelectStmt>()->FromList->GetCount(), 1);
  }
  {
    TClean s("SELECT * FROM t SUBPARTITION BY (x) SAMPLE BLOCK (5) SEED (3);");
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr);
    auto* sample = dynamic_cast<TLz_TableSample*>(ref->SampleClause);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(Text(sample->PartitionToken), "SUBPARTITION");
    EXPECT_EQ(Text(sample->PartitionByToken), "BY");
    EXPECT_EQ(Text(sample->PartitionExpr), "x");
    EXPECT_EQ(Text(sample->OracleSampleKeyword), "SAMPLE");
    EXPECT_EQ(Text(sample->OracleBlockKeyword), "BLOCK");
    EXPECT_EQ(Text(sample->AmountExpr), "5");
    EXPECT_EQ(Text(sample->SeedKeyword), "SEED");
    EXPECT_EQ(Text(sample->SeedExpr), "3");
    // Parts in source order, in the text and the walk.
    EXPECT_EQ(Text(sample), "SUBPARTITION BY ( x ) SAMPLE BLOCK ( 5 ) SEED ( 3 )");
    EXPECT_EQ(Walked(sample), "SUBPARTITION BY ( x ) SAMPLE BLOCK ( 5 ) SEED ( 3 )");
  }
  {
    TClean s("SELECT * FROM t AS OF SCN 5;");
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr);
    auto* flashback = dynamic_cast<TLz_FlashbackClause*>(ref->PreAliasNode);
    ASSERT_NE(flashback, nullptr);
    EXPECT_EQ(Text(flashback->AsToken), "AS");
    EXPECT_EQ(Text(flashback->ScnToken), "SCN");
    EXPECT_EQ(flashback->TimestampToken, nullptr);
    EXPECT_EQ(flashback->VersionsToken, nullptr);
    EXPECT_EQ(ref->AliasClause, nullptr);
  }
}

// The texts of the PX_GRANULE and flashback clauses (exact strings), their
// walks in source order.
TEST(OracleDmlGrammar, ClauseNodeTexts) {
  const struct {
    const char* Sql;
    const char* Text;
    const char* Walk;
  } cases[] = {
      {"SELECT * FROM t PX_GRANULE (1,a,b);", "PX_GRANULE(1, a, b)", "PX_GRANULE ( 1 , a , b )"},
      {"SELECT * FROM t  PX_GRANULE(  1 ,a ,  b  );", "PX_GRANULE(1, a, b)", "PX_GRANULE ( 1 , a , b )"},
      {"SELECT * FROM t AS OF SCN 5;", "AS OF SCN 5", "AS OF SCN 5"},
      {"SELECT * FROM t AS  OF\nTIMESTAMP x;", "AS OF TIMESTAMP x", "AS OF TIMESTAMP x"},
      {"SELECT * FROM t VERSIONS BETWEEN TIMESTAMP a AND b;", "VERSIONS BETWEEN TIMESTAMP a AND b",
       "VERSIONS BETWEEN TIMESTAMP a AND b"},
      {"SELECT * FROM t VERSIONS BETWEEN SCN 1 AND 2;", "VERSIONS BETWEEN SCN 1 AND 2",
       "VERSIONS BETWEEN SCN 1 AND 2"},
  };
  for (const auto& c : cases) {
    TClean s(c.Sql);
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr) << c.Sql;
    TLz_Node* clause = ref->OracleNameSuffix != nullptr ? ref->OracleNameSuffix : ref->PreAliasNode;
    ASSERT_NE(clause, nullptr) << c.Sql;
    EXPECT_EQ(Text(clause), c.Text) << c.Sql;
    EXPECT_EQ(Pretty(clause), c.Text) << c.Sql;
    EXPECT_EQ(Walked(clause), c.Walk) << c.Sql;
  }
}

TEST(OracleDmlGrammar, PrettyTextTakesTheKeywordCase) {
  TClean s("SELECT * FROM t VERSIONS BETWEEN SCN 1 AND 2;");
  auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
  ASSERT_NE(ref, nullptr);
  const auto saved = GlobalFmtOpt->case_keywords;
  const auto savedNames = GlobalFmtOpt->case_identifier;
  // VERSIONS is a keyword typed as an identifier.
  GlobalFmtOpt->case_keywords = coLowercase;
  GlobalFmtOpt->case_identifier = coLowercase;
  const std::string plain = Text(ref->PreAliasNode);
  const std::string pretty = Pretty(ref->PreAliasNode);
  GlobalFmtOpt->case_keywords = saved;
  GlobalFmtOpt->case_identifier = savedNames;
  EXPECT_EQ(plain, "VERSIONS BETWEEN SCN 1 AND 2");
  EXPECT_EQ(pretty, "versions between scn 1 and 2");
}

}  // namespace oracledmltest
