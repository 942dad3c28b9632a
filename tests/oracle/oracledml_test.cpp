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
#include "oracletestutil.h"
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
struct TStmt : oracletest::TOracleStmt {
  explicit TStmt(const std::string& Sql, bool Analyse = false) : TOracleStmt(Sql, Analyse) {}
  // The item of the query's FROM list at Index.
  TLz_Node* FromItem(int Index = 0) const {
    auto* s = dynamic_cast<TLz_SelectStmt*>(Root());
    if (s == nullptr || s->FromList == nullptr || Index >= s->FromList->GetCount()) return nullptr;
    return AsNode(s->FromList->GetItems(Index));
  }
};

// A statement that parses without error (its tree checked, not analysed).
struct TClean : TStmt {
  explicit TClean(const std::string& Sql, bool Analyse = false) : TStmt(Sql, Analyse) {
    EXPECT_EQ(FirstError(), "") << Sql;
  }
};

// Tries the item as a source token first, then as a node, and returns that one's plain text as
// UTF-8. An item that is neither gives an empty string, which Walked relies on to skip it.
std::string Text(TLzVisitedAbs* Item) {
  if (auto* t = AsSourceToken(Item)) return U8(t->GetAsText());
  if (auto* n = AsNode(Item)) return U8(n->GetAsText());
  return "";
}
// Works like Text but returns the pretty text. The pretty text follows the global format options,
// which PrettyTextTakesTheKeywordCase changes; Text does not.
std::string Pretty(TLzVisitedAbs* Item) {
  if (auto* t = AsSourceToken(Item)) return U8(t->GetAsPrettyText());
  if (auto* n = AsNode(Item)) return U8(n->GetAsPrettyText());
  return "";
}
// The alias name of an alias clause.
std::string Alias(TLz_Node* Clause) {
  // A clause that is not an alias clause gives "", so a test can compare the result with an
  // expected name without first asserting the cast.
  auto* a = dynamic_cast<TLz_AliasClause*>(Clause);
  return a != nullptr ? U8(a->GetAliasText()) : "";
}
// A null list counts as zero, so an absent optional list compares equal to an expected count of 0.
int Count(TLz_List* List) { return List != nullptr ? List->GetCount() : 0; }
// Counts only the tokens the node holds in its own TokenList, not those of its children. For
// example, a USING qualifier holds USING, "(" and ")", which gives 3.
int OwnTokens(TLz_Node* Node) { return Node != nullptr && Node->TokenList ? Node->TokenList->GetCount() : 0; }
std::string OwnToken(TLz_Node* Node, int Index) {
  // An index at or past the end gives "" rather than reading beyond the token list.
  return Index < OwnTokens(Node) ? U8(Node->TokenList->GetSourceTokens(Index)->GetAsText()) : "";
}
// The walk's tokens joined by blanks.
std::string Walked(TLz_Node* Node) {
  std::string s;
  // Visits the node's direct parts in walk order and joins their texts with single blanks. A child
  // node contributes its GetAsText, so the spacing can differ from the node's own text. For
  // example, PX_GRANULE walks as "PX_GRANULE ( 1 , a , b )" while its text is "PX_GRANULE(1, a,
  // b)".
  Node->ForEachChild([&s](TLzVisitedAbs* Item) {
    const std::string text = Text(Item);
    // Parts whose text is empty are dropped, so they add neither a word nor an extra blank.
    if (text.empty()) return;
    if (!s.empty()) s += " ";
    s += text;
  });
  return s;
}

// Runs the shared row check over every class listed in the Oracle clause-node table.
TEST(OracleDmlNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_ORACLE_CLAUSE_NODES)); }

// ---------------------------------------------------------------- syntax errors

TEST(OracleDmlGrammar, RejectedForms) {
  // Each row pairs a statement with the token at which the first error is reported. "end of input"
  // stands for a statement that stops too early, as in a JOIN with neither ON nor USING.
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
      {"MERGE INTO t USING s ON (t.id = s.id) WHEN NOT MATCHED THEN INSERT VALUES (1, 2)", "VALUES"},
      {"MERGE INTO t USING s ON a = b WHEN MATCHED THEN UPDATE SET v = 1 WHEN MATCHED THEN UPDATE SET v = 2",
       "MATCHED"},
  };
  // A plain TStmt is used here, not TClean, because these statements are expected to fail. Only
  // the first error's token is compared.
  for (const auto& c : cases) {
    TStmt s(c.Sql);
    EXPECT_EQ(s.FirstError(), c.Token) << c.Sql;
  }
}

// ---------------------------------------------------------------- FROM

TEST(OracleDmlGrammar, TableReferenceClauses) {
  {
    // PX_GRANULE, a PARTITION clause and an alias all attach to one table reference. The granule
    // goes in OracleNameSuffix. PARTITION (p) becomes a TLz_TableSample with no BY and no SAMPLE
    // keyword. "x" becomes the alias.
    TClean s("SELECT * FROM t PX_GRANULE (1, a, b) PARTITION (p) x;");
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr);
    auto* granule = dynamic_cast<TLz_PxGranuleClause*>(ref->Rare().OracleNameSuffix);
    ASSERT_NE(granule, nullptr);
    EXPECT_EQ(Text(granule->FirstNameToken), "a");
    EXPECT_EQ(Text(granule->SecondNameToken), "b");
    // The first value inside PX_GRANULE's parentheses is kept as an expression, and the next two
    // are kept as bare name tokens.
    EXPECT_EQ(Text(granule->GranuleExpr), "1");
    auto* sample = dynamic_cast<TLz_TableSample*>(ref->Rare().SampleClause);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->DbVendor, DbVOracle);
    EXPECT_EQ(Text(sample->PartitionToken), "PARTITION");
    EXPECT_EQ(sample->PartitionByToken, nullptr);
    EXPECT_EQ(sample->OracleSampleKeyword, nullptr);
    EXPECT_EQ(Alias(ref->AliasClause), "x");
    // No flashback clause was written, so the slot that holds one stays empty.
    EXPECT_EQ(ref->Rare().PreAliasNode, nullptr);
    // The suffix clauses do not start a new FROM item, so the list still has exactly one entry.
    EXPECT_EQ(s.As<TLz_SelectStmt>()->FromList->GetCount(), 1);
  }
  {
    // SUBPARTITION BY, SAMPLE BLOCK and SEED all fill the same TLz_TableSample node, each keyword
    // in its own field next to its expression.
    TClean s("SELECT * FROM t SUBPARTITION BY (x) SAMPLE BLOCK (5) SEED (3);");
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr);
    auto* sample = dynamic_cast<TLz_TableSample*>(ref->Rare().SampleClause);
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
    // A flashback clause goes in PreAliasNode, not in OracleNameSuffix. The 5 after SCN belongs to
    // the clause, so the table gets no alias.
    TClean s("SELECT * FROM t AS OF SCN 5;");
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr);
    auto* flashback = dynamic_cast<TLz_FlashbackClause*>(ref->Rare().PreAliasNode);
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
  // Each row gives the exact plain and pretty text and the blank-joined walk. The second and
  // fourth rows show that irregular blanks and line breaks in the source do not reach the node's
  // text.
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
    // PX_GRANULE is stored in OracleNameSuffix and a flashback clause in PreAliasNode. Whichever
    // slot is filled is the clause under test.
    TLz_Node* clause = ref->Rare().OracleNameSuffix != nullptr ? ref->Rare().OracleNameSuffix : ref->Rare().PreAliasNode;
    ASSERT_NE(clause, nullptr) << c.Sql;
    EXPECT_EQ(Text(clause), c.Text) << c.Sql;
    // Under the format options these rows run with, the pretty text equals the plain text.
    EXPECT_EQ(Pretty(clause), c.Text) << c.Sql;
    EXPECT_EQ(Walked(clause), c.Walk) << c.Sql;
  }
}

TEST(OracleDmlGrammar, PrettyTextTakesTheKeywordCase) {
  TClean s("SELECT * FROM t VERSIONS BETWEEN SCN 1 AND 2;");
  auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
  ASSERT_NE(ref, nullptr);
  // GlobalFmtOpt is shared by every test, so both options are saved here and restored before any
  // expectation runs. A failing check therefore cannot leave other tests formatting in lower case.
  const auto saved = GlobalFmtOpt->case_keywords;
  const auto savedNames = GlobalFmtOpt->case_identifier;
  // VERSIONS is a keyword typed as an identifier.
  GlobalFmtOpt->case_keywords = coLowercase;
  GlobalFmtOpt->case_identifier = coLowercase;
  // The plain text keeps the source's case. Only the pretty text below takes the lower-case
  // options: "VERSIONS BETWEEN SCN 1 AND 2" becomes "versions between scn 1 and 2".
  const std::string plain = Text(ref->Rare().PreAliasNode);
  const std::string pretty = Pretty(ref->Rare().PreAliasNode);
  GlobalFmtOpt->case_keywords = saved;
  GlobalFmtOpt->case_identifier = savedNames;
  EXPECT_EQ(plain, "VERSIONS BETWEEN SCN 1 AND 2");
  EXPECT_EQ(pretty, "versions between scn 1 and 2");
}

// ---------------------------------------------------------------- joins and aliases

TEST(OracleDmlGrammar, Joins) {
  {
    // A two-word join prefix is split across JoinKeywords.First and Second, JOIN itself is the
    // node's first own token, and the USING qualifier keeps its column list.
    TClean s("SELECT * FROM t1 LEFT OUTER JOIN t2 USING (a, b)");
    auto* j = dynamic_cast<TLz_JoinExpr*>(s.FromItem());
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->JoinType, 7);
    EXPECT_EQ(Text(j->JoinKeywords.First), "LEFT");
    EXPECT_EQ(Text(j->JoinKeywords.Second), "OUTER");
    EXPECT_EQ(OwnToken(j, 0), "JOIN");
    auto* q = dynamic_cast<TLz_JoinQual*>(j->Qualifier);
    ASSERT_NE(q, nullptr);
    // A USING qualifier reports QualKind 1. The ON qualifier in the next block reports 2.
    EXPECT_EQ(q->QualKind, 1);
    EXPECT_EQ(Count(q->UsingColumns), 2);
    EXPECT_EQ(OwnTokens(q), 3);  // USING ( )
  }
  {
    // A parenthesised join with an alias becomes an outer TLz_JoinExpr. That node has its own
    // JoinType, the inner join in Left, an empty Right and the alias. The inner join reports the
    // same type 9 as a plain JOIN in the table below.
    TClean s("SELECT * FROM (t1 JOIN t2 ON a = b) x");
    auto* j = dynamic_cast<TLz_JoinExpr*>(s.FromItem());
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->JoinType, 10);
    EXPECT_EQ(j->Right, nullptr);
    EXPECT_EQ(Alias(j->AliasClause), "x");
    auto* inner = dynamic_cast<TLz_JoinExpr*>(j->Left);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->JoinType, 9);
    EXPECT_EQ(dynamic_cast<TLz_JoinQual*>(inner->Qualifier)->QualKind, 2);
  }
  // The join types and the nesting to the left: a JOIN b ON x JOIN c ON y
  // joins (a JOIN b) with c.
  const struct {
    const char* Sql;
    int Type;
    bool LeftIsJoin;
  } cases[] = {
      {"SELECT * FROM a CROSS JOIN b", 0, false},          {"SELECT * FROM a NATURAL JOIN b", 1, false},
      {"SELECT * FROM a FULL JOIN b ON x = y", 3, false},  {"SELECT * FROM a LEFT JOIN b ON x = y", 4, false},
      {"SELECT * FROM a RIGHT JOIN b ON x = y", 5, false}, {"SELECT * FROM a FULL OUTER JOIN b ON x = y", 6, false},
      {"SELECT * FROM a RIGHT OUTER JOIN b ON x = y", 8, false},
      {"SELECT * FROM a INNER JOIN b ON x = y", 9, false}, {"SELECT * FROM a JOIN b ON x = y", 9, false},
      {"SELECT * FROM a JOIN b ON x = y JOIN c ON y = z", 9, true},
      {"SELECT * FROM a CROSS JOIN b NATURAL JOIN c", 1, true},
      {"SELECT * FROM a CROSS JOIN b LEFT JOIN c ON x = y", 4, true},
  };
  // In every row Right is a table reference, and Left is a join only when the statement chains two
  // joins. For example, "a CROSS JOIN b NATURAL JOIN c" reports the NATURAL join's type 1 at the
  // top, with the CROSS JOIN under Left. INNER JOIN and bare JOIN both give 9.
  for (const auto& c : cases) {
    TClean s(c.Sql);
    auto* j = dynamic_cast<TLz_JoinExpr*>(s.FromItem());
    ASSERT_NE(j, nullptr) << c.Sql;
    EXPECT_EQ(j->JoinType, c.Type) << c.Sql;
    EXPECT_EQ(dynamic_cast<TLz_JoinExpr*>(j->Left) != nullptr, c.LeftIsJoin) << c.Sql;
    EXPECT_NE(dynamic_cast<TLz_TableRef*>(j->Right), nullptr) << c.Sql;
  }
}

TEST(OracleDmlGrammar, Aliases) {
  // A dotted alias such as x.y is kept as a list of name tokens. A single word or a quoted string
  // is kept as one token. A reserved word such as UNION is accepted once AS precedes it.
  const struct {
    const char* Sql;
    const char* Name;   // the alias token, or the name list joined by "."
    int Names;          // tokens of the name list (0: the alias is one token)
    bool WithAs;
  } cases[] = {
      {"SELECT * FROM t AS x.y", "x.y", 2, true},  {"SELECT * FROM t x", "x", 0, false},
      {"SELECT * FROM t 'al'", "'al'", 0, false},  {"SELECT * FROM t AS 'al'", "'al'", 0, true},
      {"SELECT * FROM t AS UNION", "UNION", 0, true},
  };
  for (const auto& c : cases) {
    TClean s(c.Sql);
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr) << c.Sql;
    auto* a = dynamic_cast<TLz_AliasClause*>(ref->AliasClause);
    ASSERT_NE(a, nullptr) << c.Sql;
    EXPECT_EQ(a->WithAs, c.WithAs) << c.Sql;
    EXPECT_EQ(Count(a->Names), c.Names) << c.Sql;
    // AliasName is set exactly when the Names list is empty, so a clause uses one form or the
    // other, never both.
    EXPECT_EQ(c.Names == 0, a->AliasName != nullptr) << c.Sql;
    EXPECT_EQ(U8(a->GetAliasText()), c.Name) << c.Sql;
    if (c.WithAs) {
      EXPECT_EQ(Text(a->AsToken.Get()), "AS") << c.Sql;
    }
  }
}

TEST(OracleDmlGrammar, CollectionsAndQueries) {
  {
    // TABLE (f(x)) sets IsTableFlag and stores the TABLE keyword and both parentheses. The call
    // becomes the source expression, and the word after the closing parenthesis becomes the alias.
    TClean s("SELECT * FROM TABLE (f(x)) c");
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->IsTableFlag, 1);
    EXPECT_EQ(Text(ref->Rare().TableKeywordToken), "TABLE");
    EXPECT_EQ(Text(ref->Rare().NameOpenParen), "(");
    EXPECT_EQ(Text(ref->Rare().NameCloseParen), ")");
    EXPECT_NE(dynamic_cast<TLzCustomExpression*>(ref->TableSource), nullptr);
    EXPECT_EQ(Alias(ref->AliasClause), "c");
  }
  {
    // ONLY goes in the same TableKeywordToken slot as TABLE, here in front of a subquery source.
    TClean s("SELECT * FROM ONLY (SELECT a FROM t)");
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(Text(ref->Rare().TableKeywordToken), "ONLY");
    EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(ref->TableSource), nullptr);
  }
  {
    // A subquery with an alias is one table reference. The comma then starts a second FROM item,
    // so the list counts 2.
    TClean s("SELECT * FROM (SELECT a FROM t) q, u");
    auto* ref = dynamic_cast<TLz_TableRef*>(s.FromItem());
    ASSERT_NE(ref, nullptr);
    EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(ref->TableSource), nullptr);
    EXPECT_EQ(Alias(ref->AliasClause), "q");
    EXPECT_EQ(Count(s.As<TLz_SelectStmt>()->FromList), 2);
  }
}

// ---------------------------------------------------------------- INSERT, UPDATE, DELETE

TEST(OracleDmlGrammar, Insert) {
  {
    // A parenthesised query right after the target is read as the source, not as a column list, so
    // the target's ColumnList stays empty.
    TClean s("INSERT INTO t (SELECT 1 FROM dual)");
    auto* n = s.As<TLz_InsertStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n->SourceQuery, nullptr);
    auto* ref = dynamic_cast<TLz_TableRef*>(n->TargetTable);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->Rare().ColumnList, nullptr);
    EXPECT_EQ(OwnToken(n, 0), "INSERT");
    EXPECT_EQ(OwnToken(n, 1), "INTO");
  }
  {
    // The column list is stored on the target table reference together with its opening
    // parenthesis. The VALUES part and its parentheses are held by the RestCarrier node.
    TClean s("INSERT INTO t (a, b) VALUES (1, 2)");
    auto* n = s.As<TLz_InsertStmt>();
    ASSERT_NE(n, nullptr);
    auto* ref = dynamic_cast<TLz_TableRef*>(n->TargetTable);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(Count(ref->Rare().ColumnList), 2);
    EXPECT_EQ(ref->PlainName, 0);
    EXPECT_EQ(Text(ref->Rare().ColumnsOpen), "(");
    EXPECT_EQ(Count(n->ValuesList), 2);
    EXPECT_EQ(n->SourceQuery, nullptr);
    auto* rest = dynamic_cast<TLzinsert_rest*>(n->RestCarrier);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(OwnTokens(rest), 3);  // VALUES ( )
  }
  {
    // VALUES followed by a bare name stores it in ValuesRecord. The next block shows that VALUES
    // followed by a call uses ValuesFuncCall instead, and the other slot stays empty in each case.
    TClean s("INSERT INTO t VALUES rec");
    auto* n = s.As<TLz_InsertStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(Text(n->ValuesToken), "VALUES");
    EXPECT_NE(dynamic_cast<TLz_Attr*>(n->ValuesRecord), nullptr);
    EXPECT_EQ(n->ValuesFuncCall, nullptr);
  }
  {
    TClean s("INSERT INTO t VALUES f(x)");
    auto* n = s.As<TLz_InsertStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_NE(dynamic_cast<TLz_FuncCall*>(n->ValuesFuncCall), nullptr);
    EXPECT_EQ(n->ValuesRecord, nullptr);
  }
  {
    // An insert target can take an alias before its column list. RETURNING ... INTO reports
    // IntoType 1, while the BULK COLLECT INTO form in the DELETE block reports 2.
    TClean s("INSERT INTO t x (a) SELECT b FROM u RETURNING a INTO :v");
    auto* n = s.As<TLz_InsertStmt>();
    ASSERT_NE(n, nullptr);
    auto* ref = dynamic_cast<TLz_TableRef*>(n->TargetTable);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(Alias(ref->AliasClause), "x");
    EXPECT_EQ(Count(ref->Rare().ColumnList), 1);
    auto* r = dynamic_cast<TLzReturningClause*>(n->ReturningClause);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->IntoType, 1);
  }
}

TEST(OracleDmlGrammar, UpdateAndDelete) {
  {
    // A simple "a = 1" SET item is an assignment. A parenthesised column list set from a subquery
    // is a comparison instead, with a Parenthesis left side and a subquery right side.
    TClean s("UPDATE t x SET a = 1, (b, c) = (SELECT 1, 2 FROM dual) WHERE d = 2");
    auto* n = s.As<TLz_UpdateStmt>();
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(Count(n->SetList), 2);
    auto* first = dynamic_cast<TLzCustomExpression*>(n->SetList->GetItems(0));
    auto* second = dynamic_cast<TLzCustomExpression*>(n->SetList->GetItems(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->oper, Expr_Assign);
    EXPECT_EQ(second->oper, Expr_Comparison);
    auto* left = dynamic_cast<TLzCustomExpression*>(second->lexpr.Get());
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->oper, Expr_Parenthesis);
    auto* right = dynamic_cast<TLzCustomExpression*>(second->rexpr.Get());
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->oper, Expr_subquery);
    EXPECT_NE(n->WhereCond, nullptr);
    EXPECT_EQ(OwnToken(n, 0), "UPDATE");
    EXPECT_EQ(OwnToken(n, 1), "SET");
    EXPECT_EQ(Alias(dynamic_cast<TLz_TableRef*>(n->TargetTable)->AliasClause), "x");
  }
  {
    // Without FROM, DELETE sets NoFromFlag and leaves FromKeyword empty. The FROM TABLE (...)
    // block below shows the opposite case.
    TClean s("DELETE t");
    auto* n = s.As<TLz_DeleteStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->NoFromFlag, 1);
    EXPECT_EQ(n->FromKeyword, nullptr);
    EXPECT_EQ(n->WhereCond, nullptr);
    // Without WHERE no keyword.
    EXPECT_EQ(n->WhereKeywords, nullptr);
  }
  {
    TClean s("UPDATE t SET a = 1");
    auto* n = s.As<TLz_UpdateStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->WhereCond, nullptr);
    EXPECT_EQ(n->WhereKeywords, nullptr);
  }
  {
    // FROM TABLE (subquery) as a DELETE target sets the same IsTableFlag as TABLE in a query's
    // FROM list.
    TClean s("DELETE FROM TABLE (SELECT x FROM t) WHERE a = 1");
    auto* n = s.As<TLz_DeleteStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->NoFromFlag, 0);
    EXPECT_EQ(Text(n->FromKeyword), "FROM");
    auto* ref = dynamic_cast<TLz_TableRef*>(n->TargetTable);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->IsTableFlag, 1);
    EXPECT_NE(n->WhereCond, nullptr);
  }
  {
    // Each of BULK, COLLECT and INTO keeps its own token on the returning clause, and the target
    // names form a list.
    TClean s("DELETE FROM t RETURNING a BULK COLLECT INTO :x");
    auto* n = s.As<TLz_DeleteStmt>();
    ASSERT_NE(n, nullptr);
    auto* r = dynamic_cast<TLzReturningClause*>(n->ReturningClause);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->IntoType, 2);
    EXPECT_EQ(Text(r->BulkToken), "BULK");
    EXPECT_EQ(Text(r->CollectToken), "COLLECT");
    EXPECT_EQ(Text(r->IntoToken), "INTO");
    EXPECT_EQ(Count(r->NameList), 1);
  }
}

// ---------------------------------------------------------------- MERGE

TEST(OracleDmlGrammar, Merge) {
  {
    // Each WHEN branch is a TLz_DummyNode holding its keyword tokens in order. A NOT MATCHED
    // branch has one more keyword, so THEN moves from Item3 to Item4. The action node under Node1
    // keeps the UPDATE SET list in List1. An INSERT action keeps its columns in List1 and its
    // values in List2.
    TClean s("MERGE INTO t USING s ON (t.id = s.id) WHEN MATCHED THEN UPDATE SET t.v = s.v "
             "WHEN NOT MATCHED THEN INSERT (id, v) VALUES (s.id, s.v)");
    auto* m = s.As<TLz_MergeStmt>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->MatchedFirst);
    EXPECT_EQ(Text(m->SourceTableName), "s");
    EXPECT_EQ(m->SourceAlias, nullptr);
    EXPECT_EQ(m->UsingQuery, nullptr);
    EXPECT_EQ(Text(m->WhenMatched->Item1), "WHEN");
    EXPECT_EQ(Text(m->WhenMatched->Item2()), "MATCHED");
    EXPECT_EQ(Text(m->WhenMatched->Item3()), "THEN");
    auto* update = dynamic_cast<TLz_DummyNode*>(m->WhenMatched->Node1);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(Text(update->Item1), "UPDATE");
    EXPECT_EQ(Count(update->List1), 1);
    EXPECT_EQ(Text(m->WhenNotMatched->Item2()), "NOT");
    EXPECT_EQ(Text(m->WhenNotMatched->Item4()), "THEN");
    auto* insert = dynamic_cast<TLz_DummyNode*>(m->WhenNotMatched->Node1);
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(Count(insert->List1), 2);
    // The value list is the holder's second list; its node slot stays free.
    EXPECT_EQ(Count(insert->List2()), 2);
    EXPECT_EQ(insert->Node1, nullptr);
    EXPECT_EQ(Text(insert->Item4()), "VALUES");
  }
  {
    // With WHEN NOT MATCHED written first, MatchedFirst is false. Each branch still lands in the
    // field named for its kind, not by position.
    TClean s("MERGE INTO t USING s ON a = b WHEN NOT MATCHED THEN INSERT (id) VALUES (1) "
             "WHEN MATCHED THEN UPDATE SET v = 1");
    auto* m = s.As<TLz_MergeStmt>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->MatchedFirst);
    EXPECT_EQ(Text(dynamic_cast<TLz_DummyNode*>(m->WhenMatched->Node1)->Item1), "UPDATE");
    EXPECT_EQ(Text(dynamic_cast<TLz_DummyNode*>(m->WhenNotMatched->Node1)->Item1), "INSERT");
  }
  {
    // A subquery source fills UsingQuery and SourceAlias and leaves SourceTableName empty. With no
    // WHEN NOT MATCHED part, the WhenNotMatched holder is still present, but its keyword and
    // action slots stay empty.
    TClean s("MERGE INTO t a USING (SELECT * FROM s) b ON (a.id = b.id) WHEN MATCHED THEN UPDATE SET a.v = b.v");
    auto* m = s.As<TLz_MergeStmt>();
    ASSERT_NE(m, nullptr);
    auto* target = dynamic_cast<TLz_TableRef*>(m->TargetTable);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Alias(target->AliasClause), "a");
    EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(m->UsingQuery), nullptr);
    EXPECT_EQ(m->SourceTableName, nullptr);
    EXPECT_EQ(Alias(m->SourceAlias), "b");
    EXPECT_EQ(m->WhenNotMatched->Item1, nullptr);
    EXPECT_EQ(m->WhenNotMatched->Node1, nullptr);
  }
}

// ---------------------------------------------------------------- the clause model

TEST(OracleDmlModel, SelectJoinsHierarchyAndForUpdate) {
  {
    // Tables lists all four tables. JoinTables has one entry per FROM-list item: the join chain
    // rooted at t1 (alias x) and t4. The chain's two items report JoinQualType 1 for the USING
    // join and 2 for the ON join.
    TClean s("SELECT a FROM t1 x LEFT OUTER JOIN t2 USING (a) JOIN t3 ON t3.k = x.k, t4", true);
    auto* q = s.StatementAs<TSelectSqlStatement>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Tables->Count(), 4);
    ASSERT_NE(q->JoinTables, nullptr);
    ASSERT_EQ(q->JoinTables->Count(), 2);
    TLzJoin* join = q->JoinTables->GetItems(0);
    EXPECT_EQ(U8(join->JoinTable->GetTableName()), "t1");
    EXPECT_EQ(U8(join->JoinTable->GetTableAlias()), "x");
    ASSERT_EQ(join->JoinItems->Count(), 2);
    EXPECT_EQ(join->JoinItems->GetItems(0)->JoinQualType, 1);
    EXPECT_EQ(join->JoinItems->GetItems(1)->JoinQualType, 2);
    EXPECT_EQ(U8(join->JoinItems->GetItems(1)->JoinItemTable->GetTableName()), "t3");
  }
  {
    TClean s("SELECT a FROM t START WITH a = 1 CONNECT BY NOCYCLE PRIOR a = b", true);
    auto* q = s.StatementAs<TSelectSqlStatement>();
    ASSERT_NE(q, nullptr);
    EXPECT_NE(q->StartwithClause(), nullptr);
    EXPECT_NE(q->ConnectByClause(), nullptr);
  }
  {
    // CONNECT BY can stand without START WITH, and then the START WITH accessor returns null.
    TClean s("SELECT a FROM t CONNECT BY a = b", true);
    auto* q = s.StatementAs<TSelectSqlStatement>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->StartwithClause(), nullptr);
    EXPECT_NE(q->ConnectByClause(), nullptr);
  }
  const struct {
    const char* Sql;
    int Type;
    int WaitType;
    int WaitTime;
  } forms[] = {
      {"SELECT a FROM t FOR UPDATE OF a, b NOWAIT", 0, 1, 0},
      {"SELECT a FROM t FOR UPDATE WAIT 5", 2, 2, 5},
      {"SELECT a FROM t FOR UPDATE", 2, 0, 0},
  };
  // For each FOR UPDATE form, the row's three expected values are compared with the clause's type,
  // wait type and wait time. Only WAIT n sets a nonzero WaitTime, such as the 5 in "WAIT 5".
  for (const auto& c : forms) {
    TClean s(c.Sql, true);
    auto* q = s.StatementAs<TSelectSqlStatement>();
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->ForUpdateClause(), nullptr) << c.Sql;
    EXPECT_EQ(q->ForUpdateClause()->ForUpdateType, c.Type) << c.Sql;
    EXPECT_EQ(q->ForUpdateClause()->WaitType, c.WaitType) << c.Sql;
    EXPECT_EQ(q->ForUpdateClause()->WaitTime, c.WaitTime) << c.Sql;
  }
}

TEST(OracleDmlModel, InsertForms) {
  // Each row checks the value type the model picks, the counts of target columns and values, and
  // the composed description. A query source or an Oracle VALUES form counts 0 columns and 0
  // values.
  const struct {
    const char* Sql;
    uint8_t ValueType;
    int Columns;
    int Values;
    const char* Desc;
  } cases[] = {
      {"INSERT INTO t (a, b) VALUES (1, 2)", TInsertSqlStatement::ivtValue, 2, 2, "insert into t(a,b) values (1,2)"},
      // The query's own text (its composed SqlDesc).
      {"INSERT INTO t SELECT a FROM u", TInsertSqlStatement::ivtSubquery, 0, 0, "insert into t Select a\r\nFrom u"},
      // Forms 6 and 7: the pretty texts of VALUES and of the call or the record.
      {"INSERT INTO t VALUES f(x);", TInsertSqlStatement::ivtOracleFuncTable, 0, 0, "insert into t VALUES F(x)"},
      {"INSERT INTO t VALUES rec;", TInsertSqlStatement::ivtOracleKeywordNode, 0, 0, "insert into t VALUES rec"},
  };
  for (const auto& c : cases) {
    TClean s(c.Sql, true);
    auto* i = s.StatementAs<TInsertSqlStatement>();
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(i->IsParsed) << c.Sql;
    EXPECT_EQ(i->ValueType, c.ValueType) << c.Sql;
    EXPECT_EQ(i->Fields->Count(), c.Columns) << c.Sql;
    EXPECT_EQ(i->Values->Count(), c.Values) << c.Sql;
    EXPECT_EQ(i->Tables->Count(), 1) << c.Sql;
    EXPECT_EQ(U8(i->Table->GetTableName()), "t") << c.Sql;
    EXPECT_EQ(U8(i->GetSqlDesc()), c.Desc) << c.Sql;
  }
  // The XML names the chosen value type as a tag. The walk returns the call as one node text,
  // "f(x)", with no blanks inside it.
  TClean s("INSERT INTO t VALUES f(x)", true);
  auto* i = s.StatementAs<TInsertSqlStatement>();
  ASSERT_NE(i, nullptr);
  const std::string xml = U8(i->GetAsXml());
  EXPECT_NE(xml.find("<ivtoraclefunctable>"), std::string::npos) << xml;
  EXPECT_EQ(Walked(i), "INSERT INTO t VALUES f(x)");
}

TEST(OracleDmlModel, UpdateAndDelete) {
  {
    // SET a = 1, b = c gives two Fields. The target's alias x is read from the table reference.
    TClean s("UPDATE t x SET a = 1, b = c WHERE d = 2 RETURNING a INTO :v", true);
    auto* u = s.StatementAs<TUpdateSqlStatement>();
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->IsParsed);
    ASSERT_NE(u->Table, nullptr);
    EXPECT_EQ(U8(u->Table->GetTableName()), "t");
    EXPECT_EQ(U8(u->Table->GetTableAlias()), "x");
    EXPECT_EQ(u->Fields->Count(), 2);
    EXPECT_NE(u->WhereClause, nullptr);
    EXPECT_NE(u->ReturningClause(), nullptr);
  }
  {
    // IsHasFrom follows whether FROM was written: false for "DELETE t", true for "DELETE FROM t".
    TClean s("DELETE t WHERE a = 1", true);
    auto* d = s.StatementAs<TDeleteSqlStatement>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsParsed);
    EXPECT_FALSE(d->IsHasFrom);
    EXPECT_EQ(U8(d->Table->GetTableName()), "t");
    EXPECT_NE(d->WhereClause, nullptr);
  }
  {
    TClean s("DELETE FROM t", true);
    auto* d = s.StatementAs<TDeleteSqlStatement>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsHasFrom);
  }
}

TEST(OracleDmlModel, Merge) {
  {
    // A plain source name fills neither UsingTable nor UsingSubquery, and Tables counts only the
    // target. The description puts each part on its own CRLF line and writes the insert lists as
    // "( id,v )".
    TClean s("MERGE INTO t USING s ON t.id = s.id WHEN MATCHED THEN UPDATE SET t.v = s.v "
             "WHEN NOT MATCHED THEN INSERT (id, v) VALUES (s.id, s.v);",
             true);
    auto* m = s.StatementAs<TMergeSqlStatement>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsParsed);
    EXPECT_EQ(m->UsingTable, nullptr);
    EXPECT_EQ(m->UsingSubquery, nullptr);
    EXPECT_EQ(m->Tables->Count(), 1);
    EXPECT_EQ(m->UpdateSetList->Count(), 1);
    EXPECT_EQ(m->InsertColumnList->Count(), 2);
    EXPECT_EQ(m->InsertValueList->Count(), 2);
    EXPECT_EQ(U8(m->GetSqlDesc()),
              "MERGE INTO t\r\nUSING s ON t.id = s.id\r\nWHEN MATCHED THEN UPDATE SET t.v = s.v\r\n"
              "WHEN NOT MATCHED THEN INSERT ( id,v ) VALUES ( s.id,s.v )");
  }
  {
    // The source query keeps its own Tables list (s). The statement's Tables still counts only the
    // target t. InsertColumnList exists but is empty when there is no INSERT branch.
    TClean s("MERGE INTO t a USING (SELECT * FROM s) b ON a.id = b.id WHEN MATCHED THEN UPDATE SET a.v = b.v;", true);
    auto* m = s.StatementAs<TMergeSqlStatement>();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->UsingSubquery, nullptr);
    EXPECT_EQ(m->UsingSubquery->Tables->Count(), 1);
    EXPECT_EQ(m->Tables->Count(), 1);
    EXPECT_EQ(m->InsertColumnList->Count(), 0);
    // The query is named once (the alias is not the query), the WHEN NOT MATCHED part is absent.
    EXPECT_EQ(U8(m->GetSqlDesc()),
              "MERGE INTO t a\r\nUSING (Select *\r\nFrom s) b ON a.id = b.id\r\nWHEN MATCHED THEN UPDATE SET a.v = b.v");
  }
  {
    TClean s("MERGE INTO t USING s ON a = b WHEN NOT MATCHED THEN INSERT (id) VALUES (1) "
             "WHEN MATCHED THEN UPDATE SET v = 1;",
             true);
    auto* m = s.StatementAs<TMergeSqlStatement>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->MatchedFirst);
    // The WHEN NOT MATCHED part first in the text, the walk and the pretty text.
    EXPECT_EQ(U8(m->GetSqlDesc()),
              "MERGE INTO t\r\nUSING s ON a = b\r\nWHEN NOT MATCHED THEN INSERT ( id ) VALUES ( 1 )\r\n"
              "WHEN MATCHED THEN UPDATE SET v = 1");
    EXPECT_EQ(Walked(m), "MERGE INTO t USING s ON a = b WHEN NOT MATCHED THEN INSERT ( id ) VALUES ( 1 ) "
                         "WHEN MATCHED THEN UPDATE SET v = 1");
    // VALUES under INSERT, the lists against their parentheses.
    EXPECT_EQ(U8(m->GetAsPrettyText()),
              "MERGE INTO t\r\nUSING s\r\nON a = b\r\nWHEN NOT MATCHED THEN INSERT (id)\r\n"
              "                      VALUES (1)\r\nWHEN MATCHED THEN UPDATE SET v = 1");
  }
}

// ---------------------------------------------------------------- formatting keeps every token

// Each statement parses, pretty-prints and re-scans to the same tokens: the
// tables, joins, clauses and DML parts walk and print all their tokens.
TEST(OracleDmlModel, FormattingKeepsTheTokens) {
  // Each of these statements is run through the same parse, pretty-print and re-scan comparison,
  // covering each clause form checked above.
  const char* const statements[] = {
      "SELECT * FROM t PX_GRANULE (1, a, b) PARTITION (p) x",
      "SELECT * FROM t SUBPARTITION BY (x) SAMPLE BLOCK (5) SEED (3)",
      "SELECT * FROM t SAMPLE (10) SEED (2) s",
      "SELECT * FROM t AS OF TIMESTAMP SYSDATE",
      "SELECT * FROM t VERSIONS BETWEEN SCN 1 AND 2, u",
      "SELECT * FROM t1 LEFT OUTER JOIN t2 USING (a, b) CROSS JOIN t3",
      "SELECT * FROM (t1 JOIN t2 ON a = b) x NATURAL JOIN t3",
      "SELECT * FROM TABLE (f(x)) c, (SELECT a FROM t) q",
      "SELECT * FROM t AS x.y",
      "INSERT INTO t (a, b) VALUES (1, 2)",
      "INSERT INTO t VALUES f(x)",
      "INSERT INTO t VALUES rec",
      "INSERT INTO t (SELECT 1 FROM dual) RETURNING a INTO :v",
      "UPDATE t x SET a = 1, (b, c) = (SELECT 1, 2 FROM dual) WHERE d = 2",
      "DELETE t WHERE a = 1",
      "DELETE FROM t RETURNING a BULK COLLECT INTO :x",
      "MERGE INTO t USING s ON (t.id = s.id) WHEN MATCHED THEN UPDATE SET t.v = s.v "
      "WHEN NOT MATCHED THEN INSERT (id, v) VALUES (s.id, s.v)",
      "MERGE INTO t a USING (SELECT * FROM s) b ON (a.id = b.id) WHEN NOT MATCHED THEN INSERT (id) VALUES (b.id) "
      "WHEN MATCHED THEN UPDATE SET a.v = b.v",
      "SELECT a FROM t START WITH a = 1 CONNECT BY NOCYCLE PRIOR a = b FOR UPDATE OF a NOWAIT",
  };
  // Only the Oracle dialect is checked for each statement.
  for (const char* sql : statements) grammartest::Verified({DbVOracle}, sql);
}

}  // namespace oracledmltest
