// The parts of a statement that few statements of a run set live out of line,
// in a record made at the first write: a statement that never sets one makes
// no record and stays counted; one that sets it reads it back through the
// model, and every object of the run is accounted for either way (the run's
// arena goes back once the next run starts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runarena.h"
#include "core/tessaro.h"
#include "platform/widestrings.h"
#include "statements/common/insertstatement.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"

namespace {

std::string Text(TLz_Node* Node) { return Node != nullptr ? WideToUtf8(Node->GetAsText()) : ""; }
std::string FirstTable(TSelectSqlStatement* S) {
  return S != nullptr && S->Tables->Count() > 0 ? WideToUtf8(S->Tables->GetTables(0)->GetTableName()) : "";
}

TSelectSqlStatement* Select(TCustomSqlStatement* S) { return dynamic_cast<TSelectSqlStatement*>(S); }
TInsertSqlStatement* Insert(TCustomSqlStatement* S) { return dynamic_cast<TInsertSqlStatement*>(S); }

struct TPart {
  const char* Name;
  uint8_t Vendor;
  const char16_t* Without;  // a statement of the class that leaves the part unset
  const char16_t* With;     // one that sets it
  // The part read through the model ("" when unset).
  std::string (*Read)(TCustomSqlStatement* Statement);
  const char* Expected;
  // The part's record was made (the statement's or the class's).
  bool (*RecordMade)(TCustomSqlStatement* Statement);
};

bool ExtrasMade(TCustomSqlStatement* S) { return S->HasExtras(); }
bool SelectRecordMade(TCustomSqlStatement* S) { return Select(S)->RareClauses.Made(); }

const TPart kParts[] = {
    {"LeftStmt", DbVMssql, u"select a from t;", u"select a from t union select b from u;",
     [](TCustomSqlStatement* S) { return FirstTable(Select(S)->LeftStmt()); }, "t", SelectRecordMade},
    {"RightStmt", DbVMssql, u"select a from t;", u"select a from t union select b from u;",
     [](TCustomSqlStatement* S) { return FirstTable(Select(S)->RightStmt()); }, "u", SelectRecordMade},
    {"SelectDistinct", DbVMssql, u"select a from t;", u"select distinct a from t;",
     [](TCustomSqlStatement* S) { return Text(Select(S)->SelectDistinct()); }, "distinct", SelectRecordMade},
    {"topclause", DbVMssql, u"select a from t;", u"select top 5 a from t;",
     [](TCustomSqlStatement* S) { return Text(Select(S)->topclause()); }, "TOP 5", SelectRecordMade},
    {"Params", DbVOracle, u"select a from t where b = 1;", u"select a from t where b = :x;",
     [](TCustomSqlStatement* S) {
       TLzValueList* params = S->FParams.IfMade();
       return params != nullptr && params->Count() == 1 ? WideToUtf8(params->GetValues(0)->ValueName) : std::string();
     },
     "x", [](TCustomSqlStatement* S) { return S->FParams.IfMade() != nullptr; }},
    {"HintText", DbVOracle, u"select a from t;", u"select /*+ rule */ a from t;",
     [](TCustomSqlStatement* S) { return WideToUtf8(S->HintText()); }, "/*+ rule */", ExtrasMade},
    {"Values", DbVOracle, u"insert into t (a) select b from u;", u"insert into t (a) values (1);",
     [](TCustomSqlStatement* S) {
       TLzFieldList* values = Insert(S)->Values.IfMade();
       return values != nullptr && values->Count() == 1 ? Text(values->GetFields(0)) : std::string();
     },
     "1", [](TCustomSqlStatement* S) { return Insert(S)->Values.IfMade() != nullptr; }},
    {"SetColumns", DbVMysql, u"insert into t (a) values (1);", u"insert into t set a = 1;",
     [](TCustomSqlStatement* S) {
       TLzFieldList* columns = Insert(S)->SetColumns.IfMade();
       return columns != nullptr && columns->Count() == 1 ? Text(columns->GetFields(0)) : std::string();
     },
     "a = 1", [](TCustomSqlStatement* S) { return Insert(S)->SetColumns.IfMade() != nullptr; }},
};

TEST(RareStatementParts, MadeOnlyWhenSetAndReadBackWithExactCounts) {
  for (const TPart& part : kParts) {
    for (bool set : {false, true}) {
      SCOPED_TRACE(std::string(part.Name) + (set ? ", set" : ", unset"));
      const size_t arenas = TLzRunArena::OpenedCount();
      {
        TTessaro driver(part.Vendor);
        driver.SetSqlText(WideString(set ? part.With : part.Without) + u"\nselect 1 from t;\n");
        ASSERT_EQ(driver.Parse(), 0) << WideToUtf8(driver.ErrorMessages());
        // Read without the list's accessor, which hands a statement out.
        const std::vector<TCustomSqlStatement*>& items = *driver.SqlStatements()->Items;
        ASSERT_EQ(items.size(), 2u);
        TCustomSqlStatement* statement = items[0];
        EXPECT_EQ(part.Read(statement), set ? part.Expected : "");
        EXPECT_EQ(part.RecordMade(statement), set);
        // The statement's XML and text go through the part (or its absence).
        EXPECT_FALSE(statement->GetAsXml().empty());
        EXPECT_FALSE(statement->GetSqlDesc().empty());
        driver.SetSqlText(u"select 3 from t;\n");
        ASSERT_EQ(driver.Parse(), 0);
        EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
      }
      EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
    }
  }
}

// The parts a client writes go into the record at the first write that
// holds something: writing an empty text makes none.
TEST(RareStatementParts, ClientTextsMakeTheRecordOnlyWhenTheyHoldText) {
  const struct {
    const char* Name;
    void (*Write)(TCustomSqlStatement& S, const WideString& Text);
    WideString (*Read)(TCustomSqlStatement& S);
  } texts[] = {
      {"RawSqlText", [](TCustomSqlStatement& S, const WideString& T) { S.SetRawSqlText(T); },
       [](TCustomSqlStatement& S) { return S.GetRawSqlText(); }},
      {"WhereClauseText", [](TCustomSqlStatement& S, const WideString& T) { S.SetWhereClauseText(T); },
       [](TCustomSqlStatement& S) { return S.GetWhereClauseText(); }},
      {"HintText", [](TCustomSqlStatement& S, const WideString& T) { S.SetHintText(T); },
       [](TCustomSqlStatement& S) { return WideString(S.HintText()); }},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.Name);
    TSelectSqlStatement s(DbVMssql);
    t.Write(s, WideString());
    EXPECT_FALSE(s.HasExtras());
    EXPECT_EQ(t.Read(s), u"");
    t.Write(s, u"x = 1");
    EXPECT_TRUE(s.HasExtras());
    EXPECT_EQ(t.Read(s), u"x = 1");
    t.Write(s, WideString());
    EXPECT_EQ(t.Read(s), u"");
  }
}

}  // namespace
