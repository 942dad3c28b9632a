// The statement base, its error table and the simple statements.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lifewatch.h"
#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "platform/errors.h"
#include "dialects/oracle/oraclecall.h"
#include "growthtestutil.h"
#include "stmttestutil.h"

using namespace stmttest;

namespace {

// ---------------------------------------------------------------------------
// Error table and messages
// ---------------------------------------------------------------------------

TEST(StatementErrors, MessagesFormat) {
  TCustomSqlStatement s(0);
  EXPECT_EQ(s.GetErrorMessages(), u"");
  s.AddSyntaxError(1, u"(", u"FROM", 2, 5);
  EXPECT_EQ(s.GetErrorCount(), 1);
  EXPECT_EQ(s.GetErrorMessages(), u"FROM(2,5) expected token:(");
  s.AddSyntaxError(5, u"h", u"x", 3, 7);
  EXPECT_EQ(s.GetErrorMessages(), u"FROM(2,5) expected token:(\r\nx(3,7) pretty print error(h)");
  // Kind 7 and negative positions are written as they are.
  s.AddError(7, u"k", u"y", -1, -1);
  EXPECT_EQ(s.SyntaxErrors[3].ErrorType, 7);
  EXPECT_NE(s.GetErrorMessages().find(u"y(-1,-1) expected token:k"), WideString::npos);
}

// Every error a statement records names the line and column of one of its
// tokens: a fault of a handler while a statement (nested or not) is analysed,
// in every dialect, a statement whose class cannot read the tree the grammar
// built from its words, and one the grammar does not take.
TEST(StatementErrors, EveryRecordedErrorNamesATokenOfTheStatement) {
  const struct {
    uint8_t Vendor;
    const char* Sql;
  } rows[] = {
      {DbVMssql, "SELECT a FROM t"},
      {DbVMssql, "BEGIN SELECT a FROM t; UPDATE w SET a = 1; END"},
      {DbVMssql, "CREATE PROCEDURE p AS BEGIN DELETE FROM t WHERE a = 1; END"},
      {DbVMssql, "DROP PROCEDURE p q;"},
      {DbVMssql, "CREATE XML INDEX ix ON t (x) USING XML INDEX p FOR PATH;"},
      {DbVOracle, "SELECT a FROM t"},
      {DbVOracle, "CREATE INDEX i ON t (a)"},
      {DbVOracle, "BEGIN SELECT a INTO x FROM t; UPDATE w SET a = 1; END;"},
      {DbVMysql, "CREATE TABLE t (a INT)"},
      {DbVMysql, "CREATE PROCEDURE p() BEGIN IF x THEN SELECT a FROM t; END IF; "
                 "REPEAT SET y = 1; UNTIL r > 1 END REPEAT; END"},
      {DbVDB2, "CREATE PROCEDURE p () BEGIN INSERT INTO u VALUES (1); UPDATE w SET a = 1; END"},
      {DbVDB2, "MERGE INTO t USING s ON t.a = s.a WHEN MATCHED THEN UPDATE SET b = 1"},
      {DbVAccess, "TRANSFORM Count(a) SELECT b FROM t GROUP BY b PIVOT c"},
      {DbVAccess, "DELETE FROM t WHERE a = 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    TCustomTessaro driver(row.Vendor);
    driver.SetSqlText(Utf8ToWide(row.Sql));
    driver.GetRawSqlStatements();
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    s->SetOnTable([](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable*) { throw std::runtime_error("table"); });
    s->SetOnLinkColumn([](TLz_Node*, TSourceToken*, TCustomSqlStatement*) { throw std::runtime_error("link"); });
    s->Parse();
    ASSERT_GE(s->ErrorCount, 1);
    for (int i = 1; i <= s->ErrorCount; ++i) {
      const TSyntaxError& e = s->SyntaxErrors[static_cast<size_t>(i)];
      SCOPED_TRACE(WideToUtf8(e.Token) + " " + WideToUtf8(e.Hint));
      EXPECT_GE(e.XPosition, 1);
      EXPECT_GE(e.YPosition, 1);
      const bool ofTheStatement =
          std::any_of(s->SourceTokenList.Items.begin(), s->SourceTokenList.Items.end(), [&e](TSourceToken* t) {
            return t->IsSolid() && t->XPosition == e.XPosition && t->YPosition == e.YPosition;
          });
      EXPECT_TRUE(ofTheStatement);
    }
  }
}

TEST(StatementErrors, AtMostAHundredRecords) {
  TCustomSqlStatement s(0);
  for (int i = 1; i <= 150; ++i) {
    EXPECT_TRUE(s.AddSyntaxError(8, u"h", u"t" + Utf8ToWide(std::to_string(i)), i, i));
  }
  EXPECT_EQ(s.ErrorCount, 100);
  EXPECT_EQ(s.SyntaxErrors[99].Token, u"t99");
  EXPECT_EQ(s.SyntaxErrors[100].Token, u"t150");
  EXPECT_EQ(s.SyntaxErrors[100].XPosition, 150);
}

TEST(StatementErrors, NestedStatementsRecordIntoTheOutermost) {
  TCustomSqlStatement outer(0);
  TCustomSqlStatement inner(0);
  TCustomSqlStatement innermost(0);
  inner.SetStatement(&outer);
  innermost.SetStatement(&inner);
  innermost.AddSyntaxError(1, u"h", u"a", 1, 2);
  EXPECT_EQ(innermost.ErrorCount, 0);
  EXPECT_EQ(inner.ErrorCount, 0);
  ASSERT_EQ(outer.ErrorCount, 1);
  EXPECT_EQ(outer.SyntaxErrors[1].Token, u"a");
  EXPECT_EQ(innermost.GetRootStatement(), &outer);
}

TEST(StatementErrors, FailedChildCopiesIntoTheParentsRoot) {
  TCustomSqlStatement root(0);
  TCustomSqlStatement parent(0);
  parent.SetStatement(&root);
  root.AddSyntaxError(1, u"first", u"r", 1, 1);
  auto list = ScanMssql(u"select x");
  TCustomSqlStatement child(0);
  FillStatement(child, *list);
  UseStubParser(&child)->Run = [](TStubParser& P) {
    P.Report(1, u"second", u"x", 1, 8);
    return 1;
  };
  EXPECT_EQ(child.ParseStatement(&parent, false), 1);
  EXPECT_FALSE(child.IsParsed);
  ASSERT_EQ(root.ErrorCount, 2);
  EXPECT_EQ(root.SyntaxErrors[1].Hint, u"first");
  EXPECT_EQ(root.SyntaxErrors[2].Hint, u"second");
  EXPECT_EQ(parent.ErrorCount, 0);
}

TEST(StatementErrors, CopySyntaxErrorsAppends) {
  TCustomSqlStatement a(0), b(0);
  a.AddSyntaxError(1, u"a1", u"x", 1, 1);
  b.AddSyntaxError(2, u"b1", u"y", 2, 2);
  b.AddSyntaxError(3, u"b2", u"z", 3, -4);
  a.CopySyntaxErrors(&b);
  ASSERT_EQ(a.ErrorCount, 3);
  EXPECT_EQ(a.SyntaxErrors[3].Hint, u"b2");
  EXPECT_EQ(a.SyntaxErrors[3].ErrorType, 3);
  EXPECT_EQ(a.SyntaxErrors[3].YPosition, -4);
}

// ---------------------------------------------------------------------------
// Syntax check and parse
// ---------------------------------------------------------------------------

TEST(StatementParse, EmptyStatementIsNotChecked) {
  TCustomSqlStatement s(0);
  EXPECT_EQ(s.CheckSyntax(), -1);
  EXPECT_EQ(s.Parse(), -1);
  EXPECT_EQ(s.ErrorCount, 0);
  EXPECT_FALSE(s.IsParsed);
}

TEST(StatementParse, FaultInsideTheCheckIsFatalError100090) {
  // The generic vendor has no scanner: the private driver cannot be made.
  TCustomSqlStatement s(4);
  s.SetRawSqlText(u"select 1");
  EXPECT_EQ(s.CheckSyntax(), -1);
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.SyntaxErrors[1].Token, u"fatal error 100090");
  EXPECT_EQ(s.SyntaxErrors[1].ErrorType, 1);
  EXPECT_EQ(s.SyntaxErrors[1].XPosition, -1);
  EXPECT_EQ(s.SyntaxErrors[1].YPosition, -1);
  EXPECT_FALSE(s.SyntaxErrors[1].Hint.empty());
  EXPECT_EQ(s.GetErrorMessages().rfind(u"fatal error 100090(-1,-1) expected token:", 0), 0u);
}

// A split makes no parser and no error table; the first check makes the
// parser, and the table only for a statement with an error.
TEST(StatementParse, ParserAndErrorTableMadeOnDemand) {
  TTessaro driver(0);
  driver.SetSqlText(u"select a from t; select b from u");
  ASSERT_GE(driver.GetRawSqlStatements(), 0);
  ASSERT_EQ(driver.SqlStatements()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(i);
    EXPECT_EQ(s->Parser, nullptr);
    EXPECT_FALSE(s->SyntaxErrors.IsAllocated());
  }
  TCustomSqlStatement* s = driver.SqlStatements()->First();
  s->CheckSyntax();
  EXPECT_NE(s->Parser, nullptr);
  EXPECT_EQ(driver.SqlStatements()->GetStatements(1)->Parser, nullptr);

  TLz_Node tree;
  struct Case {
    const char* Name;
    std::function<int32_t(TStubParser&)> Run;
    bool HasError;
  };
  const Case cases[] = {
      {"parsed", [&tree](TStubParser& P) { P.RootNode = &tree; return 0; }, false},
      {"nothing to parse", [](TStubParser&) { return -1; }, false},
      {"reported", [](TStubParser& P) { P.Report(1, u"h", u"x", 1, 1); return 1; }, true},
      {"failed silently", [](TStubParser&) { return 2; }, true},
  };
  for (const Case& c : cases) {
    auto list = ScanMssql(u"select x");
    TCustomSqlStatement stmt(0);
    FillStatement(stmt, *list);
    UseStubParser(&stmt)->Run = c.Run;
    stmt.CheckSyntax();
    EXPECT_EQ(stmt.ErrorCount > 0, c.HasError) << c.Name;
    EXPECT_EQ(stmt.SyntaxErrors.IsAllocated(), c.HasError) << c.Name;
    stmt.Root = nullptr;
  }
}

class RawTextTest : public ::testing::Test {};

// A statement made from text scans it privately and keeps the tokens itself.
TEST_F(RawTextTest, TokensOutliveThePrivateDriver) {
  TCustomSqlStatement s(0);
  s.SetRawSqlText(u"select a from t");
  TStubParser* parser = UseStubParser(&s);
  TLz_Node tree;
  WideString seen;
  parser->Run = [&](TStubParser& P) {
    for (TSourceToken* t : P.TokenList->Items) seen += t->SourceCode;
    P.RootNode = &tree;
    return 0;
  };
  EXPECT_EQ(s.Parse(), 0);
  EXPECT_EQ(parser->SeenTokens, &*s.TokenizedTokens());
  EXPECT_EQ(seen.substr(0, 15), u"select a from t");
  EXPECT_EQ(s.Root, &tree);
  EXPECT_TRUE(s.IsParsed);
  EXPECT_EQ(s.SourceTokenList.GetCount(), 0);
  EXPECT_EQ(s.GetRawSqlText(), u"select a from t");
  const int count = s.TokenizedTokens()->GetCount();
  ASSERT_GT(count, 0);
  for (TSourceToken* t : s.TokenizedTokens()->Items) EXPECT_EQ(t->Container(), &*s.TokenizedTokens());
  // A second parse scans the text again without piling tokens up.
  EXPECT_EQ(s.Parse(), 0);
  EXPECT_EQ(s.TokenizedTokens()->GetCount(), count);
  EXPECT_EQ(parser->Runs, 2);
  // New text: the old tokens and the tree that pointed into them are gone.
  s.SetRawSqlText(u"select b");
  EXPECT_EQ(s.TokenizedTokens()->GetCount(), 0);
  EXPECT_EQ(s.Root, nullptr);
  EXPECT_FALSE(s.IsParsed);
  EXPECT_EQ(s.GetSqlDesc(), u"select b");
}

TEST_F(RawTextTest, OracleSubstitutionWithoutHandlerKeepsTheText) {
  TCustomSqlStatement s(1);
  EXPECT_TRUE(s.IsProcessSubstitutionVar);
  s.SetRawSqlText(u"select &x from dual");
  s.CheckSyntax();
  EXPECT_EQ(s.RawSqlText(), u"select &x from dual");
}

// The handler's values go into the scanned text only; RawSqlText keeps the
// variables, so that a second check replaces them again.
TEST_F(RawTextTest, OracleSubstitutionReplacesOnlyTheScannedText) {
  TCustomSqlStatement s(1);
  s.EditExtras().OnSubstitutionVar = [](TSubstitutionVarList*) {};
  s.SetRawSqlText(u"select a from t where b = &x");
  TStubParser* parser = UseStubParser(&s);
  WideString seen;
  parser->Run = [&](TStubParser& P) {
    seen.clear();
    for (TSourceToken* t : P.TokenList->Items) seen += t->SourceCode;
    return -1;
  };
  for (int run = 0; run < 2; ++run) {
    s.CheckSyntax();
    EXPECT_EQ(s.RawSqlText(), u"select a from t where b = &x");
    EXPECT_EQ(seen.find(u"&x"), WideString::npos) << WideToUtf8(seen);
    EXPECT_NE(seen.find(u"where b ="), WideString::npos) << WideToUtf8(seen);
  }
  EXPECT_EQ(parser->Runs, 2);
}

TEST(StatementParse, SkipCheckRunsTheAnalysisOnly) {
  TCustomSqlStatement parent(0);
  TCustomSqlStatement child(0);
  EXPECT_EQ(child.ParseStatement(&parent, true), 0);
  EXPECT_TRUE(child.IsParsed);
  EXPECT_EQ(child.Statement, &parent);
  ASSERT_EQ(parent.Nodes->GetCount(), 1);
  EXPECT_EQ(parent.Nodes->GetItems(0), &child);
}

// Before they read a statement, the text getters parse one whose parse was
// never tried, analyse the tree of one whose syntax alone was checked, and
// leave one whose parse or check was tried and failed as it stands (its
// errors recorded once); a new text is a statement never tried again.
TEST(StatementParse, TextGettersParseOnlyAStatementNeverTried) {
  TLz_Node tree;
  const std::function<int32_t(TStubParser&)> passes = [&tree](TStubParser& P) {
    P.RootNode = &tree;
    return 0;
  };
  const std::function<int32_t(TStubParser&)> fails = [](TStubParser& P) {
    P.Report(1, u"h", u"x", 1, 1);
    return 1;
  };
  const struct {
    const char* Name;
    const std::function<int32_t(TStubParser&)>& Run;
    int32_t (*Before)(TCustomSqlStatement&);
    bool Parsed;
  } cases[] = {
      {"never tried", passes, nullptr, true},
      {"never tried, failing", fails, nullptr, false},
      {"checked", passes, [](TCustomSqlStatement& S) { return S.CheckSyntax(); }, true},
      {"check failed", fails, [](TCustomSqlStatement& S) { return S.CheckSyntax(); }, false},
      {"parse failed", fails, [](TCustomSqlStatement& S) { return S.Parse(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TCustomSqlStatement s(0);
    s.SetRawSqlText(u"select x");
    TStubParser* parser = UseStubParser(&s);
    parser->Run = c.Run;
    if (c.Before != nullptr) c.Before(s);
    TLz_Node* root = s.Root;
    for (int read = 0; read < 2; ++read) EXPECT_EQ(s.ParsedForText(), c.Parsed);
    EXPECT_EQ(parser->Runs, 1);
    EXPECT_EQ(s.ErrorCount, c.Parsed ? 0 : 1);
    if (c.Before != nullptr) {
      EXPECT_EQ(s.Root, root);
    }
    s.SetRawSqlText(u"select y");
    s.ParsedForText();
    EXPECT_EQ(parser->Runs, 2);
    s.Root = nullptr;
  }
}

// ---------------------------------------------------------------------------
// The node list
// ---------------------------------------------------------------------------

// The items of a statement's node list: each as its position in the
// statement's OwnedNodes (marked * for a statement), else as its class name.
std::string NodeListOf(TCustomSqlStatement& S) {
  std::string text;
  TLz_List* list = S.Nodes.Get();
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* node = static_cast<TLz_Node*>(list->GetItems(i));
    auto owned = std::find_if(S.OwnedNodes.begin(), S.OwnedNodes.end(),
                              [&](const auto& o) { return o.get() == node; });
    text += text.empty() ? "" : " ";
    if (owned == S.OwnedNodes.end()) text += WideToUtf8(node->ClassName());
    else text += std::to_string(owned - S.OwnedNodes.begin()) + (node->AsStatementLink() ? "*" : "");
  }
  return text;
}

// Whenever it is first asked for, the list names every node registered with
// the statement, in the order of registration: nodes given to the statement
// and nodes it does not own, a node as often as it registered, and not a node
// the statement was given without registering it.
TEST(StatementNodes, ListedInRegistrationOrderWheneverAskedFor) {
  // R<i> registers node i with the statement, K<i> gives it to the statement,
  // A<i> does both in the node factory's one step.
  struct {
    std::vector<std::string> Steps;
    const char* Listed;
  } cases[] = {
      {{"R0", "K0", "R1", "K1", "R2", "K2"}, "0 1 2"},
      {{"R0", "K0", "R1", "R2", "K2", "R3", "K3"}, "0 1 2 3"},
      {{"K0", "R1", "K1", "K2", "R3", "K3", "R4"}, "1 3 4"},
      {{"R0", "K0", "R1", "K1", "R0", "R1", "R2"}, "0 1 0 1 2"},
      {{"R0", "R0", "K0", "R1", "R1", "K1"}, "0 0 1 1"},
      {{"R0", "R1", "K0", "K1"}, "0 1"},
      {{"A0", "A1", "A2"}, "0 1 2"},
      {{"A0", "R0", "A1", "K2", "A3", "R2"}, "0 0 1 3 2"},
      {{"R0", "K0", "A1", "R2", "K2", "A3"}, "0 1 2 3"},
  };
  for (const auto& c : cases) {
    for (size_t askAt = 0; askAt <= c.Steps.size(); ++askAt) {
      std::vector<std::unique_ptr<TLz_Node>> made;
      std::vector<TLz_Node*> nodes;
      for (int i = 0; i < 5; ++i) {
        made.push_back(std::make_unique<TLz_DummyNode>());
        nodes.push_back(made.back().get());
      }
      TCustomSqlStatement s(0);
      for (size_t k = 0; k <= c.Steps.size(); ++k) {
        if (k == askAt) {
          EXPECT_EQ(s.Nodes.IfMade(), nullptr);
          EXPECT_EQ(s.Nodes->Owner(), &s);
        }
        if (k == c.Steps.size()) break;
        const size_t i = static_cast<size_t>(c.Steps[k][1] - '0');
        if (c.Steps[k][0] == 'R') s.RegisterNode(nodes[i]);
        else if (c.Steps[k][0] == 'A') s.AdoptNewNode(made[i].release());
        else s.KeepNode(made[i].release());
      }
      std::string listed;
      for (int i = 0; i < s.Nodes->GetCount(); ++i) {
        auto at = std::find(nodes.begin(), nodes.end(), s.Nodes->GetItems(i));
        listed += (listed.empty() ? "" : " ") + std::to_string(at - nodes.begin());
      }
      EXPECT_EQ(listed, c.Listed) << c.Steps.size() << " steps, asked for before step " << askAt
                                  << " (case " << &c - cases << ")";
    }
  }
}

// A statement's owned nodes read back in the order kept, wherever they lie:
// a list on the general heap holds nodes of the node pool and one on the
// stack (near or far from it, by the build), a nil one, and a node taken out
// or forgotten reads nil; clearing frees only what is still held.
TEST(StatementNodes, OwnedNodesReadBackNearAndFar) {
  auto list = std::make_unique<TLzOwnedNodes>();
  TLz_Node onStack;
  auto* first = new TLz_DummyNode();
  auto* last = new TLz_DummyNode();
  std::vector<TLz_Node*> kept = {first, &onStack, nullptr, last};
  for (TLz_Node* node : kept) {
    std::unique_ptr<TLz_Node> owned(node);
    list->push_back(owned);
    EXPECT_EQ(owned, nullptr);
  }
  std::vector<TLz_Node*> read;
  for (const auto& node : *list) read.push_back(node.get());
  EXPECT_EQ(read, kept);
  EXPECT_EQ(list->back().get(), last);
  std::unique_ptr<TLz_Node> taken = list->Take(0);
  EXPECT_EQ(taken.get(), first);
  list->Forget(1);
  EXPECT_EQ((*list)[0], nullptr);
  EXPECT_EQ((*list)[1], nullptr);
  EXPECT_EQ(list->size(), 4u);
  list->clear();  // frees the last node only
  EXPECT_TRUE(list->empty());
}

// A statement of a real script lists the same nodes, sub-statements among
// them, whether its list was first asked for before its syntax check, between
// the check and the analysis, or later, and across a second parse, which
// starts the list anew.
TEST(StatementNodes, ParsedStatementListsTheSameWhenAskedEarlyOrLate) {
  struct {
    const char* Sql;
    int SubStatements;
  } cases[] = {
      {"SELECT a, b + 1 FROM t WHERE c = 1 AND d LIKE 'x%'", 0},
      {"SELECT a FROM t WHERE b IN (SELECT b FROM u WHERE u.c = t.c) AND EXISTS (SELECT 1 FROM v)", 2},
      {"WITH c AS (SELECT a FROM t) SELECT c.a FROM c JOIN (SELECT a FROM u) d ON c.a = d.a", 2},
      {"INSERT INTO t (a, b) SELECT a, b FROM u WHERE a > 0", 1},
      {"UPDATE t SET a = (SELECT MAX(b) FROM u) WHERE c = 2", 1},
  };
  for (const auto& c : cases) {
    std::string reference;
    // The steps: check, analyse, check again, analyse again.
    for (int askAt = 0; askAt <= 4; ++askAt) {
      TCustomTessaro d(DbVMssql);
      d.SetSqlText(Utf8ToWide(c.Sql));
      d.GetRawSqlStatements();
      ASSERT_EQ(d.SqlStatements()->Count(), 1) << c.Sql;
      TCustomSqlStatement& s = *d.SqlStatements()->GetStatements(0);
      for (int step = 0; step < 4; ++step) {
        if (step == askAt) (void)s.Nodes.Get();
        if (step % 2 == 0) ASSERT_EQ(s.CheckSyntax(), 0) << c.Sql;
        else ASSERT_EQ(s.ParseStatement(nullptr, true), 0) << c.Sql;
      }
      const std::string listed = NodeListOf(s);
      if (askAt == 0) {
        reference = listed;
        EXPECT_EQ(std::count(listed.begin(), listed.end(), '*'), c.SubStatements) << c.Sql << "\n" << listed;
        EXPECT_NE(listed.find("0 1 2"), std::string::npos) << c.Sql << "\n" << listed;
      }
      EXPECT_EQ(listed, reference) << c.Sql << ": asked for before step " << askAt;
    }
  }
}

// A statement parsed again and again holds one model: the clause objects
// (tables, fields, joins, ...) of an earlier analysis and the variable values of
// an earlier parse are freed when the next one starts, whether the text is checked again, only analysed again or
// replaced by the same text.
TEST(StatementParse, ParsedAgainItHoldsOneModel) {
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
  } cases[] = {
      {DbVMssql, u"select x.a, b from s.t x join u on u.k = x.k where x.c = 1 order by 1"},
      {DbVMssql, u"insert into t (a, b) values (1, 2)"},
      {DbVMssql, u"update t set a = 1 from t join u on u.k = t.k where b = 2"},
      {DbVMssql, u"delete from t where a in (select b from u)"},
      {DbVMssql, u"with c as (select a from t) select a from c group by a"},
      // Each parse records the variables it meets: those of the last parse go.
      {DbVMssql, u"select @a, @b"},
      {DbVMssql, u"update t set a = @a where b = @b"},
      {DbVMysql, u"select a from t limit 1"},
      {DbVDB2, u"create index i on t (a, b)"},
  };
  const std::vector<uint8_t> grammars = grammartest::DialectsWithGrammar();
  for (const auto& c : cases) {
    if (std::find(grammars.begin(), grammars.end(), c.Vendor) == grammars.end()) continue;
    SCOPED_TRACE(WideToUtf8(c.Sql));
    TCustomTessaro d(c.Vendor);
    d.SetSqlText(c.Sql);
    ASSERT_EQ(d.Parse(), 0) << WideToUtf8(d.ErrorMessages());
    ASSERT_GE(d.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = d.SqlStatements()->GetStatements(0);
    ASSERT_TRUE(s->IsParsed);
    const int children = s->ComponentCount();
    const WideString text = s->GetSqlDesc();
    for (int run = 0; run < 3; ++run) {
      ASSERT_EQ(s->Parse(), 0);
      EXPECT_EQ(s->ComponentCount(), children) << "checked again, run " << run;
      ASSERT_EQ(s->ParseStatement(nullptr, true), 0);
      EXPECT_EQ(s->ComponentCount(), children) << "analysed again, run " << run;
    }
    EXPECT_EQ(s->GetSqlDesc(), text);
  }
}

// A parse records the substitution variables it meets, once each: parsed
// again, the statement lists the same values as after the driver's parse
// (Names, where given, says which those are).
TEST(StatementParse, ParsedAgainItListsItsVariablesOnce) {
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
    const char* Names;
  } cases[] = {
      {DbVMssql, u"select @a, @b", "a b"},
      {DbVMssql, u"update t set a = @a where b = @a", "a a"},
      {DbVOracle, u"select &x from t", nullptr},
  };
  const std::vector<uint8_t> grammars = grammartest::DialectsWithGrammar();
  for (const auto& c : cases) {
    if (std::find(grammars.begin(), grammars.end(), c.Vendor) == grammars.end()) continue;
    SCOPED_TRACE(WideToUtf8(c.Sql));
    TCustomTessaro d(c.Vendor);
    d.SetSqlText(c.Sql);
    ASSERT_EQ(d.Parse(), 0) << WideToUtf8(d.ErrorMessages());
    ASSERT_GE(d.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = d.SqlStatements()->GetStatements(0);
    std::string first;
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(run);
      std::string names;
      if (TLzValueList* vars = s->SubstitutionVars.IfMade())
        for (TLzValue* v : vars->Items) names += (names.empty() ? "" : " ") + WideToUtf8(v->ValueName);
      if (run == 0) first = names;
      EXPECT_EQ(names, c.Names != nullptr ? std::string(c.Names) : first);
      ASSERT_EQ(s->Parse(), 0);
    }
  }
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

struct TextCase {
  const char16_t* Text;
  const char16_t* Expected;
};

TEST(StatementText, PreparedText) {
  const TextCase cases[] = {
      {u"select 1 from t ;\r\n-- c\r\n", u"select 1 from t "},
      {u"select 1; select 2;\r\n", u"select 1; select 2;"},
      {u"select 1\r\n-- c\r\n", u"select 1"},
      {u"select 1 -- c\r\nfrom t", u"select 1 -- c\r\nfrom t"},
      {u";", u""},
  };
  for (const TextCase& c : cases) {
    auto list = ScanMssql(c.Text);
    TCustomSqlStatement s(0);
    FillStatement(s, *list);
    EXPECT_EQ(s.GetPreparedSqlText(), c.Expected) << WideToUtf8(c.Text);
  }
}

TEST(StatementText, CommentAfterStatement) {
  const TextCase cases[] = {
      {u"select 1\r\n\r\n", u""},
      {u"select 1-- c\r\n", u"-- c\r\n"},
      {u"select 1 /* a */\r\n-- b\r\n", u" /* a */\r\n-- b\r\n"},
      {u"select 1", u""},
  };
  for (const TextCase& c : cases) {
    auto list = ScanMssql(c.Text);
    TCustomSqlStatement s(0);
    FillStatement(s, *list);
    EXPECT_EQ(s.GetCommentAfterStmt(), c.Expected) << WideToUtf8(c.Text);
  }
}

// ---------------------------------------------------------------------------
// Reading a text leaves the input as given
// ---------------------------------------------------------------------------

// The text of each token of the driver's list, in order.
std::vector<WideString> TokenTexts(TCustomTessaro& Driver) {
  std::vector<WideString> texts;
  TSourceTokenList* list = Driver.SourceTokenList();
  for (int i = 0; i < list->GetCount(); ++i) texts.push_back(list->GetSourceTokens(i)->GetAsText());
  return texts;
}

// The tokens whose text is no longer the one in Before, as "before->now".
std::string ChangedTokens(TCustomTessaro& Driver, const std::vector<WideString>& Before) {
  std::string changed;
  const std::vector<WideString> now = TokenTexts(Driver);
  if (now.size() != Before.size()) return "the token count changed";
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i] != Before[i]) changed += WideToUtf8(Before[i]) + "->" + WideToUtf8(now[i]) + " ";
  return changed;
}

// Node and the nodes under it (nested statements and their parse trees), each
// once.
void CollectNodes(TLz_Node* Node, std::vector<TLz_Node*>& Nodes) {
  if (Node == nullptr || std::find(Nodes.begin(), Nodes.end(), Node) != Nodes.end()) return;
  Nodes.push_back(Node);
  Node->ForEachChild([&Nodes](TLzVisitedAbs* Item) { CollectNodes(AsNode(Item), Nodes); });
  if (auto* s = dynamic_cast<TCustomSqlStatement*>(Node)) CollectNodes(s->Root, Nodes);
}

// A statement's text and its nodes' texts are read from the tokens, whose
// texts stay as scanned: the token list and the raw text give back the input.
// The statements' texts take the formatted text of some clauses (DISTINCT,
// FOR UPDATE, a column's constraints, the function names of OUTPUT), which
// wrote the case options into the tokens.
TEST(StatementText, ReadingTheTextsLeavesTheTokensAsScanned) {
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
  } cases[] = {
      {DbVMssql, u"select distinct a from t;"},
      {DbVOracle, u"select distinct a from t;"},
      {DbVMysql, u"select distinct a from t;"},
      {DbVDB2, u"select distinct a from t;"},
      {DbVAccess, u"select distinct a from t;"},
      {DbVOracle, u"select * from dual for update"},
      {DbVMysql, u"select * from dual for update"},
      {DbVMysql, u"select * from t1 lock in share mode;"},
      {DbVOracle, u"create table g (c number(10) not null disable);"},
      {DbVMssql, u"DELETE FROM p OUTPUT COMPRESS(deleted.info) INTO q;"},
      {DbVMssql,
       u"MERGE t AS target USING s AS src ON target.id = src.id WHEN MATCHED THEN UPDATE SET a = src.a "
       u"OUTPUT IIF($action = 'DELETE', 1, 0);"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    TCustomTessaro d(c.Vendor);
    d.SetSqlText(c.Sql);
    ASSERT_EQ(d.Parse(), 0) << WideToUtf8(d.ErrorMessages());
    const std::vector<WideString> scanned = TokenTexts(d);
    WideString joined;
    for (const WideString& t : scanned) joined += t;
    // The driver ends its text with a line break.
    EXPECT_EQ(joined, WideString(c.Sql) + u"\r\n");
    for (int i = 0; i < d.SqlStatements()->Count(); ++i) {
      TCustomSqlStatement* s = d.SqlStatements()->GetStatements(i);
      const WideString raw = s->GetRawSqlText();
      s->GetSqlDesc();
      EXPECT_EQ(ChangedTokens(d, scanned), "") << "after GetSqlDesc";
      std::vector<TLz_Node*> nodes;
      CollectNodes(s, nodes);
      for (TLz_Node* n : nodes) n->GetAsText();
      EXPECT_EQ(ChangedTokens(d, scanned), "") << "after GetAsText";
      EXPECT_EQ(s->GetRawSqlText(), raw);
    }
  }
}

// The same over statements of every family: each node's text, each
// statement's text, XML and pretty text asked for on its own (outside a
// formatting run) change no token.
TEST(StatementText, NoTextOfAnyNodeChangesATokenOfTheInput) {
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
  } cases[] = {
      {DbVMssql,
       u"create procedure p @a int as\r\nbegin\r\n  set nocount on;\r\n  declare @b varchar(10);\r\n"
       u"  if @a > 0 begin select distinct a, count(*) from t where b in (select b from u) group by a; end\r\n"
       u"  else update t set a = isnull(a, 0) output inserted.a;\r\n"
       u"  insert into t exec uspGetSales;\r\n  begin try delete from t; end try begin catch rollback; end catch\r\nend\r\n"},
      {DbVMssql,
       u"create table t (a int not null primary key, b varchar(20) default 'x', c datetime);\r\n"
       u"select top 5 a from t order by a option (maxdop 1);\r\n"},
      {DbVOracle,
       u"create table g (c number(10) not null disable, d char(1) check (d in ('a') and d is not null));\r\n"
       u"select a from t where x = 1 for update of a nowait;\r\n"
       u"select distinct a from t t1 join u on t1.a = u.a start with a = 1 connect by prior a = b;\r\n"},
      {DbVOracle,
       u"create or replace package body pk as\r\n  procedure p(x number) is\r\n  begin\r\n"
       u"    if x = 1 then null; elsif x = 2 then raise; else p(x - 1); end if;\r\n"
       u"    for r in (select a from t) loop null; end loop;\r\n"
       u"  exception when no_data_found or too_many_rows then null; when others then raise;\r\n  end;\r\nend pk;\r\n/\r\n"},
      {DbVMysql,
       u"create procedure p(in x int)\r\nbegin\r\n  declare continue handler for not found set x = 1;\r\n"
       u"  if x > 0 then select distinct a from t for update; elseif x < 0 then set x = 0; end if;\r\n"
       u"  while x > 0 do set x = x - 1; end while;\r\nend;\r\n"
       u"select * from t1 lock in share mode;\r\n"},
      {DbVDB2,
       u"CREATE PROCEDURE p (IN x INT)\r\nBEGIN\r\n  DECLARE v INT DEFAULT 0;\r\n"
       u"  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v = 1;\r\n"
       u"  IF x > 0 THEN SET v = 1; ELSEIF x < 0 THEN SET v = 2; END IF;\r\n"
       u"  FOR r AS SELECT empno FROM employee DO SET v = v + 1; END FOR;\r\nEND\r\n"},
      {DbVDB2, u"select distinct a from t fetch first 5 rows only with ur;\r\n"},
      {DbVAccess, u"select distinct a, iif(b > 0, 1, 0) from t inner join u on t.a = u.a order by a;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    TCustomTessaro d(c.Vendor);
    d.SetSqlText(c.Sql);
    d.Parse();
    const std::vector<WideString> scanned = TokenTexts(d);
    // The first reading that changes a token is reported, once.
    std::string changed;
    auto read = [&](const char* What, TLz_Node* Node, auto&& Read) {
      if (!changed.empty()) return;
      Read();
      changed = ChangedTokens(d, scanned);
      EXPECT_EQ(changed, "") << What << " " << WideToUtf8(Node->ClassName());
    };
    for (int i = 0; i < d.SqlStatements()->Count(); ++i) {
      TCustomSqlStatement* s = d.SqlStatements()->GetStatements(i);
      std::vector<TLz_Node*> nodes;
      CollectNodes(s, nodes);
      // The nodes under the statement first, each before the text of the
      // node that holds it.
      for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) read("text of", *n, [n] { (*n)->GetAsText(); });
      read("XML of", s, [s] { s->GetAsXml(); });
      read("pretty text of", s, [s] { s->GetAsPrettyText(); });
    }
  }
}

// What a parse left of a driver's statements, for a check that reading their
// texts changes none of it: the error records, each token's code and type,
// and per statement its parsed flag, its model's generation (which the
// automation wrappers of its clause objects watch) and the nodes under it.
struct TParseResult {
  explicit TParseResult(TCustomTessaro& D) {
    Errors = WideToUtf8(D.ErrorMessages());
    TSourceTokenList* list = D.SourceTokenList();
    for (int i = 0; i < list->GetCount(); ++i) {
      const TSourceToken* t = list->GetSourceTokens(i);
      Tokens += std::to_string(t->TokenCode) + "/" + std::to_string(t->TokenType) + " ";
    }
    for (int i = 0; i < D.SqlStatements()->Count(); ++i) {
      TCustomSqlStatement* s = D.SqlStatements()->GetStatements(i);
      Statements += WideToUtf8(s->GetErrorMessages()) + (s->IsParsed ? " parsed " : " not parsed ") +
                    std::to_string(s->ModelGeneration) + "\n";
      CollectNodes(s, Nodes);
    }
  }
  std::string Errors, Tokens, Statements;
  std::vector<TLz_Node*> Nodes;
};

// A statement whose parse was tried and failed is read as it stands: its
// texts, XML and pretty text do not parse it again, which recorded its errors
// anew, retyped the tokens the grammar's recovery retypes and freed the nodes
// a client found under it. Each text reads the same twice, and the nodes
// found before are read after.
TEST(StatementText, ReadingAFailedStatementParsesItNoMore) {
  const struct {
    uint8_t Vendor;
    const char* Sql;
  } cases[] = {
      {DbVMssql, "CREATE TABLE t (a nchar BEGIN (3) NOT NULL);"},
      {DbVMssql, "select a as x, BEGIN b as y from t"},
      {DbVMssql, "SELECT (SELECT a FROM t FOR JSON PATH, BEGIN) AS j FROM u"},
      {DbVMssql, "create procedure p as begin select a from t where; end"},
      {DbVOracle, "select a from t where;"},
      {DbVOracle,
       "CREATE OR REPLACE PROCEDURE p IS\nBEGIN\n"
       "  DELETE FROM t WHERE EXISTS (WITH b AS (SELECT 1 FROM t) SELECT NULL FROM b);\n  COMMIT;\nEND p;\n/"},
      {DbVMysql, "select a from t where;"},
      {DbVMysql, "create procedure p() begin select a from t where; end"},
      {DbVDB2, "select a from t where;"},
      {DbVAccess, "select a from t where;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TCustomTessaro d(c.Vendor);
    d.SetSqlText(Utf8ToWide(c.Sql));
    ASSERT_GT(d.Parse(), 0);
    const TParseResult parsed(d);
    auto texts = [&d] {
      std::vector<std::string> all;
      for (int i = 0; i < d.SqlStatements()->Count(); ++i) {
        TCustomSqlStatement* s = d.SqlStatements()->GetStatements(i);
        for (const WideString& text : {s->GetPrettySql(), s->GetSqlDesc(), s->GetAsText(), s->GetAsXml()})
          all.push_back(WideToUtf8(text));
      }
      return all;
    };
    const std::vector<std::string> first = texts();
    EXPECT_EQ(texts(), first);
    const TParseResult read(d);
    EXPECT_EQ(read.Errors, parsed.Errors);
    EXPECT_EQ(read.Tokens, parsed.Tokens);
    EXPECT_EQ(read.Statements, parsed.Statements);
    EXPECT_TRUE(read.Nodes == parsed.Nodes);
    for (TLz_Node* n : parsed.Nodes) n->GetAsText();
  }
}

// A statement whose syntax alone was checked (CheckSyntax) prints by running
// the analysis over the tree the check built, which it keeps; one whose check
// failed is read as it stands, its errors as the check recorded them.
TEST(StatementText, ACheckedStatementIsAnalysedNotParsedAgain) {
  GlobalFmtOpt->ApplyDefaults();
  const struct {
    const char* Sql;
    bool Passes;
    const char* Pretty;
  } cases[] = {
      {"select a from t where b = 1", true, "SELECT a\r\nFROM   t\r\nWHERE  b = 1\r\n"},
      {"create table t (a int not null)", true, "CREATE TABLE t (\r\n  a INT   NOT NULL)\r\n"},
      {"select a as x, BEGIN b as y from t", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(Utf8ToWide(c.Sql));
    d.GetRawSqlStatements();
    TCustomSqlStatement* s = d.SqlStatements()->GetStatements(0);
    EXPECT_EQ(s->CheckSyntax() == 0, c.Passes);
    const TParseResult checked(d);
    std::vector<TLz_Node*> tree;
    CollectNodes(s->Root, tree);
    EXPECT_EQ(WideToUtf8(s->GetPrettySql()), c.Pretty);
    EXPECT_EQ(s->IsParsed, c.Passes);
    const TParseResult read(d);
    EXPECT_EQ(read.Errors, checked.Errors);
    EXPECT_EQ(read.Tokens, checked.Tokens);
    if (!c.Passes) {
      EXPECT_EQ(read.Statements, checked.Statements);
    }
    std::vector<TLz_Node*> treeRead;
    CollectNodes(s->Root, treeRead);
    EXPECT_TRUE(treeRead == tree);
    for (TLz_Node* n : tree) n->GetAsText();
  }
}

// ---------------------------------------------------------------------------
// A statement's text grows with the statement
// ---------------------------------------------------------------------------

// Shapes of long and deep units: Repeat(N, ...) writes Item N times (its '#'
// the item's number) between Head and Tail; Nest(N, ...) writes N openings,
// the innermost statement and N closings.
std::string Repeat(int N, const std::string& Head, const std::string& Item, const std::string& Tail) {
  std::string sql = Head;
  for (int i = 0; i < N; ++i) {
    std::string item = Item;
    for (size_t at; (at = item.find('#')) != std::string::npos;) item.replace(at, 1, std::to_string(i));
    sql += item;
  }
  return sql + Tail;
}
std::string Nest(int N, const std::string& Head, const std::string& Open, const std::string& Inner,
                 const std::string& Close, const std::string& Tail) {
  return Repeat(N, Head, Open, "") + Inner + Repeat(N, "", Close, Tail);
}

// A parsed script and the processor seconds of the texts of its statements.
struct TTextRun {
  TTextRun(uint8_t Vendor, const std::string& Sql) : Driver(Vendor) {
    Driver.SetSqlText(Utf8ToWide(Sql));
    EXPECT_EQ(Driver.Parse(), 0) << WideToUtf8(Driver.ErrorMessages());
    Length = Texts();
  }
  size_t Texts() {
    size_t length = 0;
    for (int i = 0; i < Driver.SqlStatements()->Count(); ++i)
      length += Driver.SqlStatements()->GetStatements(i)->GetSqlDesc().size();
    return length;
  }
  // The processor seconds of Times requests of the texts.
  double Seconds(int Times) {
    return growthtest::SecondsOf([this, Times] {
      for (int i = 0; i < Times; ++i) Texts();
    });
  }
  TCustomTessaro Driver;
  size_t Length = 0;
};

// The text of a unit of many parts, or of parts nested deep, takes time in
// step with its length: one text of the large unit against as many texts of
// the small one as the large text is times longer. A text made again at
// every level of nesting, or copied whole at every item of a list, took 5 to
// 60 times as long (the square of a list's length, the cube of a depth: each
// level indented and copied the text of all the levels under it).
TEST(StatementTextGrowth, ATextTakesTimeInStepWithItsLength) {
  GlobalFmtOpt->ApplyDefaults();
  // Bound: the time of the large text over that of as many small texts as it
  // is times longer. About 1 when the time follows the length; less for a
  // deep unit, whose text is mostly the blanks of its lines; the factor of
  // the length when the time follows its square.
  const struct {
    const char* Name;
    uint8_t Vendor;
    std::string (*Script)(int);
    int Small, Large;
    double Bound;
  } rows[] = {
      {"PL/SQL package body of procedures", DbVOracle,
       [](int N) {
         return Repeat(N, "create or replace package body pk as\n", "  procedure p# is begin null; end;\n",
                       "end pk;\n/\n");
       },
       500, 4000, 4},
      {"PL/SQL ELSIF branches", DbVOracle,
       [](int N) {
         return Repeat(N, "create or replace procedure p(x number) is\nbegin\n  if x = 0 then null;\n",
                       "  elsif x = # then null;\n", "  end if;\nend;\n/\n");
       },
       1000, 8000, 4},
      {"DB2 DECLAREs of a procedure", DbVDB2,
       [](int N) { return Repeat(N, "CREATE PROCEDURE p ()\nBEGIN\n", "  DECLARE v# INT;\n", "  SET v0 = 1;\nEND\n"); },
       500, 8000, 4},
      {"PL/SQL IF nested", DbVOracle,
       [](int N) {
         return Nest(N, "create or replace procedure p(x number) is\nbegin\n", "if x = # then\n", "null;\n",
                     "end if;\n", "end;\n/\n");
       },
       20, 280, 1.5},
      {"MySQL IF nested", DbVMysql,
       [](int N) {
         return Nest(N, "CREATE PROCEDURE p(x INT)\nBEGIN\n", "IF x = # THEN\n", "SET x = 1;\n", "END IF;\n", "END;\n");
       },
       20, 280, 3},
      {"DB2 IF nested", DbVDB2,
       [](int N) {
         return Nest(N, "CREATE PROCEDURE p (IN x INT)\nBEGIN\n", "IF x = # THEN\n", "SET x = 1;\n", "END IF;\n",
                     "END\n");
       },
       20, 280, 1.5},
      {"SQL Server IF nested", DbVMssql,
       [](int N) {
         return Nest(N, "CREATE PROCEDURE p @x int AS\nBEGIN\n", "IF @x = #\nBEGIN\n", "SET @x = 1;\n", "END\n",
                     "END\n");
       },
       10, 140, 1.5},
      {"CASE of WHEN branches", DbVMssql,
       [](int N) { return Repeat(N, "select case", " when a = # then #", " end from t"); }, 500, 16000, 4},
      {"UPDATE of SET items", DbVOracle,
       [](int N) { return Repeat(N, "update t set a = 0", ", a# = #", " where b = 1"); }, 500, 16000, 4},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    TTextRun small(r.Vendor, r.Script(r.Small)), large(r.Vendor, r.Script(r.Large));
    ASSERT_GT(small.Length, 0u);
    const int times = static_cast<int>(static_cast<double>(large.Length) / static_cast<double>(small.Length) + 0.5);
    // A busy machine can only make the ratio larger: more rounds run only
    // while it is not under the bound.
    const double ratio = growthtest::LeastTimeRatio([&] { return small.Seconds(times); },
                                                    [&] { return large.Seconds(1); }, r.Bound);
    EXPECT_LT(ratio, r.Bound) << "texts " << times << " times as long";
  }
}

class ScriptTextTest : public ::testing::Test {};

TEST_F(ScriptTextTest, RawTextKeepsOnlyTheCommentsThatOpenTheScript) {
  TCustomTessaro driver(0);
  driver.SetSqlText(u"-- head\r\nselect 1;\r\n-- mid\r\nselect 2");
  ASSERT_EQ(driver.GetRawSqlStatements(), 0);
  TLzStatementList* list = driver.SqlStatements();
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->GetStatements(0)->GetRawSqlTextFromTokens().rfind(u"-- head\r\nselect 1;", 0), 0u);
  EXPECT_EQ(list->GetStatements(1)->GetRawSqlTextFromTokens(), u"select 2\r\n");
  EXPECT_EQ(list->GetStatements(1)->GetRawSqlText(), u"select 2\r\n");
}

TEST(StatementText, AddSourceTokenSetsTheOwner) {
  auto list = ScanMssql(u"select 1");
  TCustomSqlStatement s(0);
  FillStatement(s, *list);
  EXPECT_EQ(s.GetFirstSourceToken(), list->GetSourceTokens(0));
  for (TSourceToken* t : list->Items) EXPECT_EQ(t->GetOwnerStatement(), &s);
}

// A visitor that records the texts of the tokens it visits.
class TRecorder : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    if (auto* t = dynamic_cast<TSourceToken*>(Item)) Seen.push_back(WideToUtf8(t->SourceCode));
  }
  std::vector<std::string> Seen;
};

TEST(StatementWalk, TokensUpToTheEndDelimiter) {
  auto list = ScanMssql(u"select 1 ; -- c\r\nx");
  TCustomSqlStatement s(0);
  FillStatement(s, *list);
  TRecorder all;
  s.Accept(&all);
  EXPECT_EQ(all.Seen, (std::vector<std::string>{"select", "1", ";", "x"}));
  s.EndToken = SolidAt(*list, 2);
  TRecorder upToEnd;
  s.Accept(&upToEnd);
  EXPECT_EQ(upToEnd.Seen, (std::vector<std::string>{"select", "1"}));
  EXPECT_EQ(upToEnd.Depth, 0);
  EXPECT_EQ(s.GetEndToken(), SolidAt(*list, 2));
}

// A statement whose parse failed walks the parts of its tree, which the
// failed parse did not leave, and so meets no token: no start token, and as
// end token the ";" that ended it, when one did. A PL/SQL unit walks its root
// statement, which only the analysis of a unit that parsed makes.
TEST(StatementWalk, FailedStatementOfEachKind) {
  struct Row {
    uint8_t Vendor;
    const char16_t* Sql;
    const char* Class;
    const char* Start;  // nullptr: nil
    const char* End;
    std::vector<std::string> Walk;
  };
  const Row rows[] = {
      {DbVMssql, u"SELECT a FROM t WHERE;", "TSelectSqlStatement", nullptr, ";", {}},
      {DbVMssql, u"CREATE INDEX i ON (a);", "TCreateIndexSqlStatement", nullptr, ";", {}},
      {DbVMssql, u"INSERT INTO t (a VALUES (1);", "TInsertSqlStatement", nullptr, ";", {}},
      {DbVMysql, u"INSERT INTO t VALUES (1,);", "TInsertSqlStatement", nullptr, ";", {}},
      {DbVMssql, u"UPDATE t SET a = ;", "TUpdateSqlStatement", nullptr, ";", {}},
      {DbVMssql, u"UPDATE t SET a =", "TUpdateSqlStatement", nullptr, nullptr, {}},
      {DbVMssql, u"DELETE FROM t WHERE ;", "TDeleteSqlStatement", nullptr, ";", {}},
      {DbVMssql, u"MERGE t USING s ON WHEN MATCHED THEN DELETE;", "TMergeSqlStatement", nullptr, ";", {}},
      {DbVOracle, u"MERGE INTO t USING s ON WHEN MATCHED THEN DELETE;", "TMergeSqlStatement", nullptr, ";", {}},
      {DbVOracle, u"BEGIN x := 1 END;\r\n/", "TPlsqlStatement", nullptr, nullptr, {}},
      {DbVOracle, u"BEGIN x := ; END;", "TPlsqlStatement", nullptr, nullptr, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(WideToUtf8(row.Sql));
    TCustomTessaro d(row.Vendor);
    d.SetSqlText(row.Sql);
    d.Parse();
    TCustomSqlStatement* s = d.SqlStatements()->GetStatements(0);
    ASSERT_EQ(WideToUtf8(s->ClassName()), row.Class);
    EXPECT_FALSE(s->IsParsed);
    EXPECT_GT(s->GetErrorCount(), 0);
    auto text = [](TSourceToken* t) { return t != nullptr ? WideToUtf8(t->SourceCode) : std::string("nil"); };
    EXPECT_EQ(text(s->GetStartToken()), row.Start != nullptr ? row.Start : "nil");
    EXPECT_EQ(text(s->GetEndToken()), row.End != nullptr ? row.End : "nil");
    TRecorder walk;
    s->Accept(&walk);
    EXPECT_EQ(walk.Seen, row.Walk);
  }
}

// ---------------------------------------------------------------------------
// Simple statements
// ---------------------------------------------------------------------------

TEST(SimpleStatements, TypesAndTags) {
  struct Case {
    std::unique_ptr<TCustomSqlStatement> S;
    const char* Name;
    int Type;
    int Tag;
  };
  Case cases[] = {
      {std::make_unique<TUnknownSqlStatement>(0), "TUnknownSqlStatement", 0, 0},
      {std::make_unique<TSqlplusCmdStatement>(1), "TSqlplusCmdStatement", 8, 0},
      {std::make_unique<TAlterSessionStatement>(1), "TAlterSessionStatement", 25, 0},
      {std::make_unique<TCommitSqlStatement>(1), "TCommitSqlStatement", 32, 15},
      {std::make_unique<TRollbackSqlStatement>(1), "TRollbackSqlStatement", 33, 283},
      {std::make_unique<TSavepointSqlStatement>(1), "TSavepointSqlStatement", 34, 296},
      {std::make_unique<TSetTranscationSqlStatement>(1), "TSetTranscationSqlStatement", 35, 299},
      {std::make_unique<TLockTableSqlStatement>(1), "TLockTableSqlStatement", 36, 79},
      {std::make_unique<TOracleCallSqlStatement>(1), "TOracleCallSqlStatement", 257, 297},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideToUtf8(c.S->ClassName()), c.Name);
    EXPECT_EQ(c.S->SqlStatementType, c.Type) << c.Name;
    EXPECT_EQ(c.S->Nodetype, c.Tag) << c.Name;
  }
  EXPECT_TRUE(TLockTableSqlStatement(1).InheritsFrom(TSavepointSqlStatement::StaticClass()));
}

TEST(SimpleStatements, UnparsedKindsCountAsParsed) {
  auto list = ScanMssql(u"alter session set x = 1 )(");
  for (auto* s : std::initializer_list<TCustomSqlStatement*>{
           new TAlterSessionStatement(1), new TUnknownSqlStatement(0), new TSqlplusCmdStatement(1)}) {
    std::unique_ptr<TCustomSqlStatement> owned(s);
    FillStatement(*s, *list);
    EXPECT_EQ(s->CheckSyntax(), 0);
    EXPECT_EQ(s->Parse(), 0);
    EXPECT_TRUE(s->IsParsed);
    EXPECT_EQ(s->ErrorCount, 0);
    EXPECT_EQ(s->Root, nullptr);
  }
}

TEST(SimpleStatements, UnknownPrettyText) {
  auto list = ScanMssql(u"xyz abc/* c */;");
  TUnknownSqlStatement s(0);
  FillStatement(s, *list);
  EXPECT_EQ(s.GetAsPrettyText(), u"xyz abc/* c */");
  EXPECT_EQ(s.GetSqlDesc(), u"xyz abc/* c */");
}

TEST(SimpleStatements, SqlplusPreparedTextAndXml) {
  auto slash = ScanMssql(u"/");
  ASSERT_EQ(slash->GetSourceTokens(0)->TokenType, ttSlash);
  TSqlplusCmdStatement a(1);
  FillStatement(a, *slash);
  EXPECT_EQ(a.GetPreparedSqlText(), u"/");

  auto line = ScanMssql(u"set echo on\r\n");
  TSqlplusCmdStatement b(1);
  FillStatement(b, *line);
  EXPECT_EQ(b.GetPreparedSqlText(), u"set echo on\r\n");
  EXPECT_EQ(b.GetAsXml(), u"<TSqlplusCmdStatement><![CDATA[set echo on\r\n]]></TSqlplusCmdStatement>");

  auto commented = ScanMssql(u"set echo on -- c");
  TSqlplusCmdStatement c(1);
  FillStatement(c, *commented);
  EXPECT_EQ(c.GetPreparedSqlText(), u"set echo on ");
}

TEST(SimpleStatements, CommitTextAndWalk) {
  auto list = ScanMssql(u"commit /* c */ work;");
  TCommitSqlStatement s(1);
  FillStatement(s, *list);
  s.EndToken = SolidAt(*list, 2);
  EXPECT_EQ(s.GetSqlDesc(), u"commit  work;");
  TRecorder r;
  s.Accept(&r);
  EXPECT_EQ(r.Seen, (std::vector<std::string>{"commit", "work", ";"}));
}

// ---------------------------------------------------------------------------
// Statement list
// ---------------------------------------------------------------------------

TEST(StatementList, ListOperations) {
  std::unique_ptr<TLzStatementList> list(TLzStatementList::Create(false));
  EXPECT_EQ(list->GetEndToken(), nullptr);
  EXPECT_EQ(list->GetStartToken(), nullptr);
  TUnknownSqlStatement a(0), b(0), c(0);
  EXPECT_EQ(list->Add(&a), 0);
  EXPECT_EQ(list->Add(&c), 1);
  list->Insert(1, &b);
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(list->IndexOf(&b), 1);
  EXPECT_EQ(list->First(), &a);
  list->Remove(1);  // not owning: b stays alive
  EXPECT_EQ(list->IndexOf(&b), -1);
  EXPECT_EQ(b.SqlStatementType, 0);
  EXPECT_EQ(list->ExtractFirst(), &a);
  EXPECT_EQ(list->Count(), 1);
  EXPECT_THROW(list->GetStatements(5), ETessaroError);
  list->Items.reset();
  EXPECT_EQ(list->Count(), 0);
}

// A statement a client takes out of a driver's list stays with the driver
// until its next run; only such a statement goes back into the list.
TEST(StatementList, DriverKeepsTakenOutStatements) {
  TTessaro driver(0);
  driver.SetSqlText(u"select 1; select 2; select 3");
  driver.Parse();
  TLzStatementList* list = driver.SqlStatements();
  ASSERT_EQ(list->Count(), 3);
  TCustomSqlStatement* second = list->GetStatements(1);
  TLzWatched<TCustomSqlStatement> watch = Watch(second);
  EXPECT_EQ(driver.TakeOutStatement(1), second);
  EXPECT_EQ(list->Count(), 2);
  // A bad index takes nothing out and answers nil (it threw out of the driver).
  for (int32_t bad : {2, 5, -1, INT32_MIN, INT32_MAX}) EXPECT_EQ(driver.TakeOutStatement(bad), nullptr) << bad;
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(watch.Get(), second);
  TCustomSqlStatement* first = list->GetStatements(0);
  EXPECT_FALSE(driver.PutBackStatement(-1, first));  // still in the list
  TUnknownSqlStatement stranger(0);
  EXPECT_FALSE(driver.PutBackStatement(0, &stranger));
  // An index past the end puts nothing back (it threw out of the driver).
  EXPECT_FALSE(driver.PutBackStatement(7, second));
  EXPECT_FALSE(driver.PutBackStatement(INT32_MAX, second));
  EXPECT_EQ(list->Count(), 2);
  EXPECT_TRUE(driver.PutBackStatement(0, second));
  EXPECT_EQ(list->IndexOf(second), 0);
  EXPECT_FALSE(driver.PutBackStatement(0, second));
  driver.TakeOutStatement(0);
  // The next run frees it with the statements of the run.
  driver.SetSqlText(u"select 4");
  driver.Parse();
  EXPECT_EQ(watch.Get(), nullptr);
  EXPECT_EQ(list->Count(), 1);
}

TEST(StatementList, OwningListFreesItsStatements) {
  std::unique_ptr<TLzStatementList> list(TLzStatementList::Create(true));
  list->Add(new TUnknownSqlStatement(0));
  list->Add(new TUnknownSqlStatement(0));
  list->Remove(0);
  EXPECT_EQ(list->Count(), 1);
  // The rest goes with the list (checked by the sanitizers and leak tools).
}

}  // namespace
