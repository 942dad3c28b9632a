// The clause model of the T-SQL statements that read their parse node: the
// fields they take over, the names they analyse (clause kind, object kind,
// the statement's object lists) and a model that stays one model when the
// statement is analysed again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clausekinds.h"
#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/tessaro.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqltsqlstmts.h"
#include "nodes/nameparts.h"
#include "statements/lzexpression.h"
#include "statements/sqlstatement.h"
#include "tsqltestutil.h"

namespace tsqlmodeltest {

using tsqltest::Check;
using tsqltest::ParsedOnly;
using tsqltest::Utf8;

std::string Tok(TSourceToken* T) { return T != nullptr ? Utf8(T->SourceCode) : "-"; }
std::string Text(TLz_Node* N) { return N != nullptr ? Utf8(N->GetAsText()) : "-"; }

// The tokens of a statement's object list as "text:clause kind:object kind"
// (table, view or its number), joined by blanks; "-" when the list was never
// made.
std::string Listed(TMadeOnDemand<TSourceTokenList, false>& List) {
  TSourceTokenList* list = List.IfMade();
  if (list == nullptr) return "-";
  std::string text;
  for (TSourceToken* t : list->Items)
    text += (text.empty() ? "" : " ") + Tok(t) + ":" + std::to_string(t->ClauseKind) + ":" +
            (t->DBObjType == dotTable  ? std::string("table")
             : t->DBObjType == dotView ? std::string("view")
                                       : std::to_string(t->DBObjType));
  return text;
}

// The own tokens of a holder node, joined by blanks.
std::string OwnWords(TLz_Node* Node) {
  std::string text;
  if (Node == nullptr || !Node->TokenList) return "-";
  for (TSourceToken* t : Node->TokenList->Items) text += (text.empty() ? "" : " ") + Tok(t);
  return text;
}

TEST(TsqlModel, GrantTakesOverItsPrincipalsAndItsObject) {
  const struct {
    const char* Sql;
    const char* Object;
    std::vector<std::string> Grantees;
  } cases[] = {
      {"GRANT SELECT, INSERT ON dbo.t TO u1, u2 WITH GRANT OPTION", "dbo.t", {"u1", "u2"}},
      {"GRANT SELECT (a, b) ON t TO u", "t", {"u"}},
      {"GRANT SELECT ON t (a, b) TO u", "t", {"u"}},
      {"GRANT ALL PRIVILEGES ON dbo.p TO [r1], r2, r3", "dbo.p", {"[r1]", "r2", "r3"}},
      // Statement permissions have no object.
      {"GRANT CREATE TABLE TO u", "-", {"u"}},
      {"GRANT ALL TO u1, u2", "-", {"u1", "u2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    auto* g = ParsedOnly<TMssqlGrant>(*r);
    ASSERT_NE(g, nullptr);
    // Analysed twice, the principals are listed once.
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass);
      EXPECT_EQ(Text(g->ObjectName), c.Object);
      ASSERT_TRUE(g->Grantees != nullptr);
      std::vector<std::string> grantees;
      for (TLz_Attr* a : g->Grantees->Items) grantees.push_back(Text(a));
      EXPECT_EQ(grantees, c.Grantees);
      // No name of a GRANT is analysed or registered.
      EXPECT_EQ(Listed(g->TableTokens), "-");
      ASSERT_EQ(g->Parse(), 0);
    }
  }
}

TEST(TsqlModel, RaiserrorExposesItsArgumentsOptionsAndValues) {
  const struct {
    const char* Sql;
    int Arguments;        // -1: no argument list
    const char* Options;  // "-": no option list
    const char* Values;   // the values' expression, "-" for none
    bool Chain;           // the values' expression is a comma chain
  } cases[] = {
      {"RAISERROR('msg', 16, 1) WITH NOWAIT", 3, "NOWAIT", "-", false},
      {"RAISERROR('msg', 16, 1) WITH LOG, SETERROR", 3, "LOG SETERROR", "-", false},
      {"RAISERROR('m', 10, 2, 3, 'y')", 5, "-", "-", false},
      {"RAISERROR @a @b", -1, "-", "-", false},
      {"RAISERROR 50001", -1, "-", "-", false},
      // The grammar reads a message number and values: one value is the
      // expression itself, more make a chain of comma expressions.
      {"RAISERROR 50001 'text'", -1, "-", "'text'", false},
      {"RAISERROR 50001, 'a', 'b'", -1, "-", "'a','b'", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    auto* s = ParsedOnly<TMssqlRaiserror>(*r);
    ASSERT_NE(s, nullptr);
    int components = -1;
    for (int pass = 0; pass < 3; ++pass) {
      SCOPED_TRACE(pass);
      EXPECT_EQ(s->ArgumentList ? s->ArgumentList->Count() : -1, c.Arguments);
      std::string options = "-";
      if (s->OptionList) {
        options.clear();
        for (int i = 0; i < s->OptionList->Count(); ++i)
          options += (i > 0 ? " " : "") + Tok(s->OptionList->GetName(i));
      }
      EXPECT_EQ(options, c.Options);
      EXPECT_EQ(Text(s->ArgumentExpr), c.Values);
      EXPECT_EQ(s->ArgumentExpr != nullptr && s->ArgumentExpr->oper == Expr_Comma, c.Chain);
      // A statement analysed again and again holds one chain (and one value
      // for each variable).
      if (pass == 2) {
        EXPECT_EQ(s->ComponentCount(), components);
      }
      components = s->ComponentCount();
      ASSERT_EQ(s->Parse(), 0);
    }
  }
}

TEST(TsqlModel, FetchCopiesItsNodesParts) {
  const struct {
    const char* Sql;
    const char* Orientation;  // the orientation's words, "-" for none
    const char* Cursor;
    int IsGlobal;
    const char* Into;  // INTO and the variables, "-" for none
  } cases[] = {
      {"FETCH NEXT FROM c INTO @a, @b", "NEXT FROM", "c", 0, "INTO @a,@b"},
      {"FETCH GLOBAL c", "-", "c", 1, "-"},
      {"FETCH c", "-", "c", 0, "-"},
      {"FETCH ABSOLUTE 5 FROM GLOBAL c INTO @x", "ABSOLUTE 5 FROM", "c", 1, "INTO @x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    auto* f = ParsedOnly<TMssqlFetch>(*r);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Orientation != nullptr ? OwnWords(f->Orientation) : "-", c.Orientation);
    EXPECT_EQ(Tok(f->CursorName), c.Cursor);
    EXPECT_EQ(f->IsGlobal, c.IsGlobal);
    std::string into = "-";
    if (auto* h = dynamic_cast<TLz_DummyNode*>(f->IntoClause)) {
      into = OwnWords(h) + " ";
      if (h->List1 != nullptr)
        for (TLzVisitedAbs* v : h->List1->Items) {
          if (into.back() != ' ') into += ",";
          into += Tok(AsSourceToken(v));
        }
    }
    EXPECT_EQ(into, c.Into);
  }
}

// The names of DROP TABLE, DROP VIEW and TRUNCATE TABLE are analysed with
// their clause kinds and reach the statement's object lists, also where the
// statement stands in a block.
TEST(TsqlModel, DroppedAndTruncatedNamesAreAnalysed) {
  const struct {
    const char* Sql;
    bool Nested;
    const char* Tables;
    const char* Views;
  } cases[] = {
      {"DROP TABLE t1, dbo.t2", false, "t1:40:table t2:40:table", "-"},
      {"DROP VIEW sales, costs", false, "-", "sales:41:view costs:41:view"},
      {"TRUNCATE TABLE dbo.t", false, "t:47:table", "-"},
      {"BEGIN DROP TABLE t1 END", true, "t1:40:table", "-"},
      {"BEGIN TRUNCATE TABLE x.y END", true, "y:47:table", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    ASSERT_EQ(r->Statements.size(), 1u);
    TCustomSqlStatement* s = r->Statements[0];
    ASSERT_EQ(s->Parse(), 0);
    if (c.Nested) {
      auto* block = dynamic_cast<TMssqlBlock*>(s);
      ASSERT_NE(block, nullptr);
      ASSERT_EQ(block->BodyStatements->Count(), 1);
      s = block->BodyStatements->GetStatements(0);
    }
    EXPECT_EQ(Listed(s->TableTokens), c.Tables);
    EXPECT_EQ(Listed(s->EditExtras().ViewTokens), c.Views);
  }
  auto r = Check("DROP TABLE t1, t2");
  auto* d = ParsedOnly<TMssqlDropTable>(*r);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text(d->FirstTable), "t1");
  r = Check("TRUNCATE TABLE dbo.t");
  auto* t = ParsedOnly<TMssqlTruncateTable>(*r);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Tok(t->TruncateToken) + " " + Tok(t->TableToken) + " " + Text(t->TableName), "TRUNCATE TABLE dbo.t");
}

// A statement analysed again lists its names as the first analysis did: the
// tables, views and triggers of a one-part name as well as those of a longer
// one, each once, and the table-token event raised as often.
TEST(TsqlModel, NamesAreListedAgainWhenAnalysedAgain) {
  const struct {
    const char* Sql;
    bool Nested;  // the names are those of the block's only body statement
    const char* Tables;
    const char* Views;
    const char* Triggers;
    int Events;  // table-token events of one analysis
  } cases[] = {
      {"DROP TABLE t", false, "t:40:table", "-", "-", 1},
      {"DROP TABLE t1, dbo.t2", false, "t1:40:table t2:40:table", "-", "-", 2},
      {"DROP TABLE #t", false, "#t:40:3", "-", "-", 1},
      {"DROP VIEW v", false, "-", "v:41:view", "-", 0},
      {"DROP VIEW sales, dbo.costs", false, "-", "sales:41:view costs:41:view", "-", 0},
      {"TRUNCATE TABLE t", false, "t:47:table", "-", "-", 1},
      {"TRUNCATE TABLE dbo.t", false, "t:47:table", "-", "-", 1},
      {"BULK INSERT t FROM 'f.txt'", false, "-", "-", "-", 1},
      {"BULK INSERT dbo.t FROM 'f.txt'", false, "-", "-", "-", 1},
      {"CREATE TRIGGER tr ON t FOR INSERT AS SELECT 1", false, "t:44:table", "-", "tr:45:13", 1},
      {"BEGIN DROP TABLE t END", true, "t:40:table", "-", "-", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    ASSERT_EQ(r->Statements.size(), 1u);
    TCustomSqlStatement* s = r->Statements[0];
    int events = 0;
    s->SetOnTableToken([&events](TLz_Node*, TSourceToken*, TCustomSqlStatement*) { ++events; });
    for (int pass = 0; pass < 3; ++pass) {
      SCOPED_TRACE(pass);
      events = 0;
      ASSERT_EQ(s->Parse(), 0);
      TCustomSqlStatement* named = s;
      if (c.Nested) {
        auto* block = dynamic_cast<TMssqlBlock*>(s);
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->BodyStatements->Count(), 1);
        named = block->BodyStatements->GetStatements(0);
      }
      EXPECT_EQ(Listed(named->TableTokens), c.Tables);
      EXPECT_EQ(Listed(s->EditExtras().ViewTokens), c.Views);
      EXPECT_EQ(Listed(s->EditExtras().TriggerTokens), c.Triggers);
      EXPECT_EQ(events, c.Events);
    }
  }
}

}  // namespace tsqlmodeltest
