// SQL Server INSERT, UPDATE, DELETE and MERGE statements parsed from text:
// their clause model, composed text, printers, OUTPUT clause binding, MERGE
// WHEN clauses, re-analysis and formatting through a driver.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/errors.h"
#include "statements/common/deletestatement.h"
#include "statements/common/insertstatement.h"
#include "statements/common/mergestatement.h"
#include "statements/common/updatestatement.h"
#include "statements/selectstmt.h"

namespace dmltest {

// Converts to UTF-8 so that gtest can print readable text when wide strings differ.
std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// One driver holding the parsed statements of Sql.
struct TParsed {
  // Parsing happens in the constructor with a SQL Server driver. Errors are not checked here; each
  // test asserts ErrorCount or IsParsed itself.
  explicit TParsed(const WideString& Sql) : Driver(DbVMssql) {
    Driver.SetSqlText(Sql);
    Driver.Parse();
  }
  // Statement pointers stay valid only as long as this TParsed and its Driver.
  TCustomSqlStatement* At(int Index) { return Driver.SqlStatements()->GetStatements(Index); }
  template <class T>
  T* As(int Index = 0) {
    // On a class mismatch this records a non-fatal failure naming the actual class and returns
    // null. Callers must therefore ASSERT_NE on the result before using it.
    auto* s = dynamic_cast<T*>(At(Index));
    EXPECT_NE(s, nullptr) << "statement " << Index << " is " << U8(At(Index)->ClassName());
    return s;
  }
  // Owns every parsed statement that At and As hand out.
  TTessaro Driver;
};

// Returns the Nth match, counting from 0, of a token whose text equals Text exactly, so case
// matters. N-- is compared before it is decremented, so N = 1 skips the first match. With no match
// it records a failure and returns a shared static default token, so the caller's checks fail
// instead of dereferencing null.
TSourceToken* Tok(TCustomSqlStatement* S, const char16_t* Text, int N = 0) {
  for (TSourceToken* t : S->SourceTokenList.Items)
    if (t->SourceCode == Text && N-- == 0) return t;
  ADD_FAILURE() << "no token " << U8(Text);
  static TSourceToken none;
  return &none;
}

// The printed text without the line break the script's last token carries.
WideString Pretty(TCustomSqlStatement* S) { return TrimTrailingWhitespace(S->GetAsPrettyText()); }

// ---------------------------------------------------------------------------
// INSERT
// ---------------------------------------------------------------------------

struct InsertCase {
  // The SQL to parse; each later field is what the statement must report for it.
  const char16_t* Sql;
  uint8_t ValueType;
  bool WithInto;
  // Count of the named column list; "()" gives 0.
  int Columns;
  // Count of VALUES rows; 0 for the forms without a VALUES list.
  int Rows;
  const char16_t* Desc;
};

// For each insert form, checks the value type, the INTO flag, the column and row counts, the
// target and the composed text. The composed text lower-cases the leading keywords and drops the
// blank before a column list, so "insert into t (a,b)" becomes "insert into t(a,b)".
TEST(InsertStatement, ValueFormsModelAndText) {
  const InsertCase cases[] = {
      {u"INSERT t VALUES (1)", 1, false, 0, 1, u"insert t values (1)"},
      {u"insert into t (a,b) values (1,2),(3,4)", 1, true, 2, 2, u"insert into t(a,b) values (1,2),(3,4)"},
      {u"INSERT INTO t () VALUES (1)", 1, true, 0, 1, u"insert into t() values (1)"},
      {u"INSERT INTO t DEFAULT VALUES", 3, true, 0, 0, u"insert into t default values"},
      {u"INSERT INTO t (a) SELECT b FROM s", 2, true, 1, 0, u"insert into t(a) Select b\r\nFrom s"},
      {u"INSERT INTO t EXECUTE p 1", 4, true, 0, 0, u"insert into t EXECUTE P\r\n  1"},
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TParsed p(c.Sql);
    ASSERT_EQ(p.Driver.ErrorCount(), 0) << U8(p.Driver.ErrorMessages());
    auto* s = p.As<TInsertSqlStatement>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsParsed);
    EXPECT_EQ(s->ValueType, c.ValueType);
    EXPECT_EQ(s->WithInto, c.WithInto);
    EXPECT_EQ(s->Fields->Count(), c.Columns);
    EXPECT_EQ(static_cast<int>(s->MultiValues.size()), c.Rows);
    ASSERT_NE(s->Table, nullptr);
    EXPECT_EQ(s->Table->GetTableName(), u"t");
    EXPECT_EQ(s->Tables->Count(), 1);  // the query's tables belong to the child statement
    EXPECT_EQ(s->GetAsText(), c.Desc);
  }
}

// The handler counts OnTable calls on the outer statement, and the parse must make exactly 2. The
// query's own tables s and u are counted in the subquery's Tables list.
TEST(InsertStatement, TargetTableEventFiresTwiceAndTheQueryIsAChild) {
  TInsertSqlStatement s(DbVMssql);
  int tables = 0;
  s.SetOnTable([&](TLzComponent*, TCustomSqlStatement*, TLzTable*) { ++tables; });
  s.SetRawSqlText(u"INSERT INTO t SELECT a FROM s JOIN u ON s.id = u.id");
  // Parse returns 0 on success; on failure the messages are printed with the assertion.
  ASSERT_EQ(s.Parse(), 0) << U8(s.GetErrorMessages());
  EXPECT_EQ(tables, 2);
  ASSERT_NE(s.subquery, nullptr);
  EXPECT_EQ(s.subquery->Tables->Count(), 2);
  // The XML root element must carry the INTO flag as its first attribute.
  EXPECT_TRUE(s.GetAsXml().starts_with(u"<insertstmt withinto=\"true\">"));
}

struct PrintCase {
  const char16_t* Sql;
  const char16_t* Printed;
};

// With INTO, the keyword column is 11 wide: "VALUES" is padded with five blanks, and each later
// column or value line is indented 12 to sit under the first item after "(".
TEST(InsertStatement, Printer) {
  const PrintCase cases[] = {
      // Without INTO the keyword column is 6 wide: "values" meets its row.
      {u"INSERT t VALUES (1)", u"INSERT t\r\nVALUES(1)"},
      {u"INSERT INTO t (a, b) VALUES (1, 2), (3, 4)",
       u"INSERT INTO t\r\n           (a,\r\n            b)\r\nVALUES     (1,\r\n            2),\r\n           (3,\r\n            4)"},
      {u"INSERT INTO t () VALUES (1)", u"INSERT INTO t\r\n           ()\r\nVALUES     (1)"},
      {u"INSERT INTO t DEFAULT VALUES", u"INSERT INTO t\r\nDEFAULT VALUES"},
  };
  // GlobalFmtOpt is shared by all tests, so the defaults are restored before printing, whatever
  // earlier tests changed.
  GlobalFmtOpt->ApplyDefaults();
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TParsed p(c.Sql);
    auto* s = p.As<TInsertSqlStatement>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(Pretty(s)), U8(c.Printed));
    // The statement must leave printing mode once GetAsPrettyText returns.
    EXPECT_FALSE(s->PrettyPrinting);
  }
}

// Targets that are a derived table or a rowset function with an alias, and a
// query in parentheses right after the target: the target's alias, the value
// form, the composed text and the printed text.
struct InsertTargetCase {
  // The SQL to parse; each later field is what the statement must report for it.
  const char16_t* Sql;
  // An empty string is expected when the target has no alias.
  const char16_t* Alias;
  uint8_t ValueType;
  const char16_t* Desc;
  const char16_t* Printed;
};

// Checks targets that are a derived table, a rowset function or a full-text table with an alias.
// "INSERT INTO t (SELECT a FROM s)" shows that a parenthesised query after the target is read as
// the query, not as a column list: the value type equals the plain SELECT case (2), and the alias
// is empty.
TEST(InsertStatement, DerivedRowsetAndQueryTargets) {
  const InsertTargetCase cases[] = {
      {u"INSERT INTO (SELECT a FROM t) x VALUES (1)", u"x", 1, u"insert into (Select a\r\nFrom t) x values (1)",
       u"INSERT INTO (SELECT a\r\n             FROM   t) x\r\nVALUES     (1)"},
      {u"INSERT INTO OPENROWSET('p', 'ds'; 'u'; 'pw', 'select 1') AS r VALUES (1)", u"r", 1,
       u"insert into OPENROWSET('p','ds';'u';'pw','select 1') AS r values (1)",
       u"INSERT INTO OPENROWSET('p','ds';'u';'pw','select 1') AS r\r\nVALUES     (1)"},
      {u"INSERT INTO OPENXML(@h, '/r', 2) WITH (a int) AS x VALUES (1)", u"x", 1,
       u"insert into OPENXML (@h, '/r', 2)\r\n   WITH (a INT) AS x values (1)",
       u"INSERT INTO OPENXML (@h, '/r', 2)\r\n               WITH (a INT) AS x\r\nVALUES     (1)"},
      {u"INSERT FREETEXTTABLE(t, *, 'w') AS k SELECT 1", u"k", 2,
       u"insert FREETEXTTABLE ( t , * , 'w' ) AS k Select 1", u"INSERT FREETEXTTABLE(t, *, 'w') AS k\r\nSELECT 1"},
      {u"INSERT INTO t (SELECT a FROM s)", u"", 2, u"insert into t (Select a\r\nFrom s)",
       u"INSERT INTO t\r\n(SELECT a\r\n FROM   s)"},
      {u"INSERT INTO t (a) (SELECT a FROM s)", u"", 2, u"insert into t(a) (Select a\r\nFrom s)",
       u"INSERT INTO t\r\n           (a)\r\n(SELECT a\r\n FROM   s)"},
  };
  GlobalFmtOpt->ApplyDefaults();
  for (const InsertTargetCase& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TParsed p(c.Sql);
    ASSERT_EQ(p.Driver.ErrorCount(), 0) << U8(p.Driver.ErrorMessages());
    auto* s = p.As<TInsertSqlStatement>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsParsed);
    EXPECT_EQ(s->ValueType, c.ValueType);
    ASSERT_NE(s->Table, nullptr);
    EXPECT_EQ(U8(s->Table->GetTableAlias()), U8(c.Alias));
    EXPECT_EQ(s->Tables->Count(), 1);
    EXPECT_EQ(U8(s->GetAsText()), U8(c.Desc));
    EXPECT_EQ(U8(Pretty(s)), U8(c.Printed));
  }
}

// ---------------------------------------------------------------------------
// UPDATE and DELETE
// ---------------------------------------------------------------------------

TEST(UpdateStatement, SetListFromListAndWhere) {
  // Checks the SET list, the separate FROM list with its join, the WHERE clause, the handling of
  // the target name and the composed text.
  TParsed p(u"UPDATE t SET a = 1, @v = b FROM tab t JOIN u ON t.id = u.id WHERE u.x = 2");
  ASSERT_EQ(p.Driver.ErrorCount(), 0) << U8(p.Driver.ErrorMessages());
  auto* s = p.As<TUpdateSqlStatement>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Fields->Count(), 2);
  EXPECT_EQ(s->UpdateTables->Count(), 1);
  EXPECT_EQ(s->JoinTables->Count(), 1);
  EXPECT_NE(s->WhereClause, nullptr);
  // The target t names the alias of tab: it becomes an alias reference and
  // leaves the table-name tokens.
  TSourceToken* target = Tok(s, u"t");
  // The target t names the alias given to tab in FROM, so it must be typed as an alias reference.
  EXPECT_EQ(target->DBObjType, dotTableAlias);
  // The target token must not remain among the statement's table-name tokens.
  for (TSourceToken* t : s->TableTokens->Items) EXPECT_NE(t, target);
  EXPECT_EQ(U8(s->GetAsText()),
            "update t set a = 1,\r\n@v = b\r\nFrom tab t join u ON t.id = u.id\r\nwhere u.x = 2");
}

// The statement must parse, keep the CURRENT OF tokens and reproduce them in the composed text.
TEST(UpdateStatement, WhereCurrentOfIsNotAnalysed) {
  TParsed p(u"UPDATE t SET a = 1 WHERE CURRENT OF c");
  auto* s = p.As<TUpdateSqlStatement>();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->IsParsed) << U8(p.Driver.ErrorMessages());
  // The first CURRENT OF token must be held.
  EXPECT_NE(s->CurrentOfTokens()[0], nullptr);
  EXPECT_EQ(U8(s->GetAsText()), "update t set a = 1\r\nwhere current of c");
}

// The WHERE element of the XML: the condition, after CURRENT OF and the
// cursor when the statement is positioned.
TEST(DmlStatements, WhereClauseXml) {
  // Where is the expected start of the WHERE element; an empty string means the XML must have
  // none.
  const struct {
    const char16_t* Sql;
    const char* Where;
  } cases[] = {
      {u"DELETE FROM t WHERE a = 1", "<whereclause><expression exprtype=\"Expr_Comparison\""},
      {u"UPDATE t SET a = 1 WHERE CURRENT OF c",
       "<whereclause><sourcetoken toketype=\"\" dbobjtype=\"unknown\">CURRENT</sourcetoken>"
       "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">OF</sourcetoken><attr>"},
      {u"DELETE t", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TParsed p(c.Sql);
    ASSERT_TRUE(p.At(0)->IsParsed) << U8(p.Driver.ErrorMessages());
    const std::string xml = U8(p.At(0)->GetAsXml());
    const size_t at = xml.find("<whereclause>");
    // Only a prefix as long as the expectation is compared. When the element is missing, the empty
    // string is compared, which matches only the empty expectation of "DELETE t".
    EXPECT_EQ(at == std::string::npos ? "" : xml.substr(at, std::strlen(c.Where)), c.Where);
    // The closing tag must be present exactly when an opening prefix is expected.
    EXPECT_EQ(xml.find("</whereclause>") != std::string::npos, *c.Where != 0);
  }
}

// "UPDATE " and "SET    " are both 7 wide, so the second SET item is indented 7 to line up under
// "a = 1".
TEST(UpdateStatement, PrinterStacksTheSetList) {
  GlobalFmtOpt->ApplyDefaults();
  TParsed p(u"UPDATE t SET a = 1, b = 2 WHERE c = 3");
  auto* s = p.As<TUpdateSqlStatement>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(U8(Pretty(s)), "UPDATE t\r\nSET    a = 1,\r\n       b = 2\r\nWHERE  c = 3");
}

struct DeleteCase {
  const char16_t* Sql;
  bool HasFrom;
  int Joins;
  const char16_t* Desc;
  const char16_t* Printed;
};

// The keyword column follows the statement head. After "DELETE FROM " it is 12 wide, so WHERE gets
// seven blanks. After "DELETE " it is 7 wide, so WHERE gets two.
TEST(DeleteStatement, FromFormsTextAndPrinter) {
  GlobalFmtOpt->ApplyDefaults();
  const DeleteCase cases[] = {
      {u"DELETE FROM t WHERE a = 1", true, 0, u"Delete from t\r\nWhere a = 1",
       u"DELETE FROM t\r\nWHERE       a = 1"},
      {u"DELETE t WHERE a = 1", false, 0, u"Delete t\r\nWhere a = 1", u"DELETE t\r\nWHERE  a = 1"},
      {u"DELETE t FROM t JOIN u ON t.id = u.id", false, 1, u"Delete t\r\n  From t join u ON t.id = u.id",
       u"DELETE t\r\nFROM   t\r\n       JOIN u\r\n         ON t.id = u.id"},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TParsed p(c.Sql);
    auto* s = p.As<TDeleteSqlStatement>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->IsParsed) << U8(p.Driver.ErrorMessages());
    // IsHasFrom reports the FROM keyword after DELETE, not a separate FROM list; "DELETE t FROM t
    // ..." reports false.
    EXPECT_EQ(s->IsHasFrom, c.HasFrom);
    EXPECT_EQ(s->JoinTables.Count(), c.Joins);
    EXPECT_EQ(U8(s->GetAsText()), U8(c.Desc));
    EXPECT_EQ(U8(Pretty(s)), U8(c.Printed));
    EXPECT_EQ(s->GetAsXml().find(u"hasfrom=\"true\"") != WideString::npos, c.HasFrom);
    // Text, printing and XML make no second FROM list that would stay empty.
    EXPECT_EQ(s->JoinTables.IfMade() != nullptr, c.Joins > 0);
    EXPECT_EQ(s->DeleteTables.IfMade(), nullptr);
  }
}

// ---------------------------------------------------------------------------
// OUTPUT clause
// ---------------------------------------------------------------------------

TEST(OutputClause, BindsPseudoColumnsAndTypesTheIntoTarget) {
  // The INTO target's kind follows its name: @ gives a table variable, # or ## a temporary table,
  // and a plain name a table.
  struct Target {
    const char16_t* Name;
    uint8_t Kind;
  } targets[] = {{u"@log", dotTableVar}, {u"#log", dotTableTemp}, {u"##log", dotTableTemp}, {u"log", dotTable}};
  for (const Target& t : targets) {
    SCOPED_TRACE(U8(t.Name));
    // Builds the same statement for each target name.
    TParsed p(u"DELETE FROM tab OUTPUT deleted.a, INSERTED.b INTO " + WideString(t.Name) +
              u" (x, y) WHERE c = 1");
    auto* s = p.As<TDeleteSqlStatement>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->IsParsed) << U8(p.Driver.ErrorMessages());
    EXPECT_EQ(Tok(s, t.Name)->DBObjType, t.Kind);
    TSourceToken* a = Tok(s, u"a");
    EXPECT_EQ(a->DBObjType, dotField);
    // The tests fix the clause kinds: 33 for the OUTPUT column a and 34 for the INTO column x.
    EXPECT_EQ(a->ClauseKind, 33);
    // The column prefixes deleted and INSERTED differ in case, yet both columns must link to the
    // source table tab.
    EXPECT_EQ(a->Links().LinkTarget, Tok(s, u"tab"));
    EXPECT_EQ(Tok(s, u"b")->Links().LinkTarget, Tok(s, u"tab"));
    EXPECT_EQ(Tok(s, u"x")->ClauseKind, 34);
  }
}

TEST(OutputClause, TextOfBothForms) {
  // Both OUTPUT clauses of one statement are held in one OutputClause. Its text puts each on its
  // own line and sets the INTO column list with blanks inside the parentheses.
  TParsed p(u"UPDATE t SET a = 1 OUTPUT inserted.a, inserted.b INTO @t(x,y) OUTPUT deleted.a");
  auto* s = p.As<TUpdateSqlStatement>();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->OutputClause, nullptr) << U8(p.Driver.ErrorMessages());
  EXPECT_EQ(U8(TrimTrailingWhitespace(s->OutputClause->GetAsText())),
            "OUTPUT inserted.a, inserted.b INTO @t ( x,y )\r\nOUTPUT deleted.a");
}

// ---------------------------------------------------------------------------
// MERGE
// ---------------------------------------------------------------------------

TEST(MergeStatement, WhenClausesFieldsAndTexts) {
  // One WHEN clause of each form, followed by OUTPUT and OPTION, so that the printer below must
  // keep all of them.
  TParsed p(
      u"MERGE INTO t USING s ON t.id = s.id WHEN MATCHED AND s.x > 0 THEN UPDATE SET a = s.a "
      u"WHEN MATCHED THEN DELETE WHEN NOT MATCHED BY TARGET THEN INSERT (a, b) VALUES (1, 2) "
      u"WHEN NOT MATCHED THEN INSERT VALUES (1) WHEN NOT MATCHED BY SOURCE THEN DELETE "
      u"OUTPUT $action, inserted.a OPTION (MAXDOP 1);");
  auto* s = p.As<TMergeSqlStatement>();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->IsParsed) << U8(p.Driver.ErrorMessages());
  ASSERT_NE(s->UsingTable, nullptr);
  // The statement-level SET list stays empty; a MERGE's assignments live in the SetFields of their
  // WHEN clause.
  EXPECT_EQ(s->UpdateSetList->Count(), 0);
  TLz_List* whens = s->WhenClauses();
  ASSERT_NE(whens, nullptr);
  ASSERT_EQ(whens->GetCount(), 5);
  struct WhenCase {
    int Set, Columns, Values;
    const char* Text;
  } expected[] = {
      {1, 0, 0, "WHEN MATCHED AND s.x > 0 THEN\r\nUPDATE SET a = s.a"},
      {0, 0, 0, "WHEN MATCHED THEN\r\nDELETE"},
      {0, 2, 2, "WHEN NOT MATCHED BY TARGET THEN\r\nINSERT ( a,b )\r\nVALUES ( 1,2 )"},
      {0, 0, 1, "WHEN NOT MATCHED THEN\r\nINSERT\r\nVALUES ( 1 )"},
      {0, 0, 0, "WHEN NOT MATCHED BY SOURCE THEN\r\nDELETE"},
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // A clause of another class casts to null and stops this iteration.
    auto* w = dynamic_cast<_TMssqlMergeMatchClause*>(whens->GetItems(i));
    ASSERT_NE(w, nullptr);
    // Each WHEN clause must point back at its MERGE statement.
    EXPECT_EQ(w->MergeStatement, s);
    EXPECT_EQ(w->SetFields->Count(), expected[i].Set);
    EXPECT_EQ(w->InsertColumnFields->Count(), expected[i].Columns);
    EXPECT_EQ(w->ValuesFields->Count(), expected[i].Values);
    EXPECT_EQ(U8(w->GetAsText()), expected[i].Text);
  }
  // The printer keeps every part: USING, the WHEN clauses, OUTPUT and OPTION.
  const WideString printed = Pretty(s);
  // Only substrings are checked here, not the layout of the printed text.
  for (const char16_t* part : {u"USING s", u"WHEN NOT MATCHED BY SOURCE THEN", u"OUTPUT $action", u"OPTION"})
    EXPECT_NE(printed.find(part), WideString::npos) << U8(part) << " in " << U8(printed);
}

// ---------------------------------------------------------------------------
// Re-analysis and formatting
// ---------------------------------------------------------------------------

TEST(DmlStatements, ReanalysisDoesNotDoubleTheModel) {
  // One statement of each kind, with joins, a MERGE and an OUTPUT INTO, so every list a
  // re-analysis refills is exercised.
  const char16_t* sqls[] = {u"INSERT INTO t (a, b) VALUES (1, 2)", u"UPDATE t SET a = 1, b = 2 FROM t JOIN u ON t.i = u.i",
                            u"DELETE t FROM t JOIN u ON t.i = u.i",
                            u"MERGE t USING s ON t.i = s.i WHEN MATCHED THEN UPDATE SET a = 1 OUTPUT inserted.a",
                            u"DELETE FROM t OUTPUT deleted.a INTO @log (a) WHERE b = 1"};
  for (const char16_t* sql : sqls) {
    SCOPED_TRACE(U8(sql));
    TParsed p(sql);
    TCustomSqlStatement* s = p.At(0);
    ASSERT_TRUE(s->IsParsed) << U8(p.Driver.ErrorMessages());
    // Counts and text are taken before the re-analysis to compare against afterwards.
    const int fields = s->Fields->Count(), tables = s->Tables->Count();
    const WideString text = s->GetAsText();
    // Runs the analysis again over the existing tree. Equal counts show that the lists are emptied
    // before being filled, not appended to.
    EXPECT_EQ(s->DoParseStatement(nullptr), 0);
    EXPECT_EQ(s->Fields->Count(), fields);
    EXPECT_EQ(s->Tables->Count(), tables);
    EXPECT_EQ(s->GetAsText(), text);
    // A new text drops the old tree and its references.
    s->SetRawSqlText(sql);
    // Parsing the same text again must give the same model and text.
    EXPECT_EQ(s->Parse(), 0);
    EXPECT_EQ(s->Fields->Count(), fields);
    EXPECT_EQ(s->GetAsText(), text);
  }
}

// An INSERT statement given UPDATE text must fail, stay unparsed and record at least one error,
// rather than analyse a foreign tree.
TEST(DmlStatements, ForeignRootIsRefused) {
  TInsertSqlStatement insert(DbVMssql);
  insert.SetRawSqlText(u"UPDATE t SET a = 1");
  EXPECT_NE(insert.Parse(), 0);
  EXPECT_FALSE(insert.IsParsed);
  EXPECT_GT(insert.GetErrorCount(), 0);
}

// A fault during the analysis (here a table-token handler that raises) is
// recorded with the statement's kind and the fault's message, and the
// statement stays unparsed.
TEST(DmlStatements, AnalysisFaultIsRecorded) {
  // unique_ptr lets one array hold statements of four classes and frees each of them at the end of
  // the test.
  struct FaultCase {
    std::unique_ptr<TCustomSqlStatement> Statement;
    const char16_t* Sql;
    const char* Hint;
  };
  FaultCase cases[] = {
      {std::make_unique<TInsertSqlStatement>(DbVMssql), u"INSERT INTO t VALUES (1)", "insert analysis failed: stop"},
      {std::make_unique<TUpdateSqlStatement>(DbVMssql), u"UPDATE t SET a = 1", "update analysis failed: stop"},
      {std::make_unique<TDeleteSqlStatement>(DbVMssql), u"DELETE FROM t", "delete analysis failed: stop"},
      {std::make_unique<TMergeSqlStatement>(DbVMssql), u"MERGE t USING s ON t.i = s.i WHEN MATCHED THEN DELETE",
       "merge analysis failed: stop"},
  };
  for (FaultCase& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TCustomSqlStatement& s = *c.Statement;
    // Every table-name token raises ETessaroError, so the analysis is interrupted inside each
    // statement kind.
    s.SetOnTableToken([](TLz_Node*, TSourceToken*, TCustomSqlStatement*) { throw ETessaroError(u"stop"); });
    s.SetRawSqlText(c.Sql);
    // The raised error is caught by Parse, which returns -1 and records one error.
    EXPECT_EQ(s.Parse(), -1);
    EXPECT_FALSE(s.IsParsed);
    ASSERT_EQ(s.GetErrorCount(), 1) << U8(s.GetErrorMessages());
    // The hint reads "<kind> analysis failed: " followed by the raised error's message.
    EXPECT_EQ(U8(s.SyntaxErrors[1].Hint), c.Hint);
  }
}

// The driver formats both statements, keeps their semicolons, puts a blank line between them and
// ends the text with a line break.
TEST(DmlStatements, FormattedThroughTheDriver) {
  GlobalFmtOpt->ApplyDefaults();
  TTessaro d(DbVMssql);
  d.SetSqlText(u"update employees set salary = salary * 1.05 where rating > 4;\r\n"
               u"delete from t where a = 1;");
  EXPECT_EQ(d.PrettyPrint(), 0) << U8(d.ErrorMessages());
  EXPECT_EQ(U8(d.FormattedSqlText().GetText()),
            "UPDATE employees\r\nSET    salary = salary * 1.05\r\nWHERE  rating > 4;\r\n\r\n"
            "DELETE FROM t\r\nWHERE  a = 1;\r\n");
}

}  // namespace dmltest

namespace dmltest {

// ---------------------------------------------------------------------------
// OPENROWSET and OPENXML table sources
// ---------------------------------------------------------------------------

TLz_Node* FirstTableNode(TCustomSqlStatement* S) {
  // Gives null for a missing statement or an empty table list. Otherwise it returns the OPENROWSET
  // node and falls back to the OPENXML node, which may itself be null.
  if (S == nullptr || S->Tables->Count() == 0) return nullptr;
  TLzTable* t = S->Tables->First();
  return t->Rare().OpenRowSetNode != nullptr ? t->Rare().OpenRowSetNode : t->Rare().OpenXmlNode;
}

// OPENROWSET arguments are joined by commas without blanks, while OPENXML arguments are joined by
// ", ".
TEST(RowsetTableSources, ComposedTexts) {
  struct Case {
    const char16_t* Sql;
    const char* Text;
  } cases[] = {
      {u"SELECT * FROM OPENROWSET(BULK 'd.txt', FORMATFILE = 'f.fmt', FIRSTROW = 2) AS b",
       "OPENROWSET(BULK 'd.txt',FORMATFILE='f.fmt' ,FIRSTROW=2)"},
      {u"SELECT * FROM OPENROWSET('P', 'ds'; 'u'; 'p', 'SELECT 1') AS b",
       "OPENROWSET('P','ds';'u';'p','SELECT 1')"},
      {u"SELECT * FROM OPENROWSET(BULK 'd.txt', SINGLE_BLOB) AS b", "OPENROWSET(BULK 'd.txt',SINGLE_BLOB)"},
      {u"SELECT * FROM OPENXML (@h, '/r')", "OPENXML (@h, '/r')"},
      // Names padded to the longest name, types to the longest type.
      {u"SELECT * FROM OPENXML(@h,'/r/c',1) WITH (Id int, CustomerName varchar(20) 'n')",
       "OPENXML (@h, '/r/c', 1)\r\n   WITH (Id           INT        ,\r\n         CustomerName VARCHAR(20) 'n')"},
      {u"SELECT * FROM OPENXML(@h,'/r') WITH (t)", "OPENXML (@h, '/r')\r\n   WITH (t)"},
  };
  // In the WITH case, "Id" is padded to 12 columns, the length of "CustomerName", plus one blank.
  // "INT" is padded to 11 columns, the length of "VARCHAR(20)", before its comma.
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TParsed p(c.Sql);
    ASSERT_EQ(p.Driver.ErrorCount(), 0) << U8(p.Driver.ErrorMessages());
    TLz_Node* node = FirstTableNode(p.At(0));
    ASSERT_NE(node, nullptr);
    // Trailing whitespace is trimmed so that a final line break does not count.
    EXPECT_EQ(U8(TrimTrailingWhitespace(node->GetAsText())), c.Text);
  }
}

// Formatting keeps the query held in an OPENROWSET string as written: its
// value is the text the provider receives.
TEST(RowsetTableSources, FormattingKeepsTheQueryString) {
  GlobalFmtOpt->ApplyDefaults();
  TTessaro d(DbVMssql);
  // The provider query holds doubled quotes, runs of blanks and a line break. The formatted output
  // must contain the whole literal unchanged.
  d.SetSqlText(u"select a.* from openrowset('SQLNCLI', 'Server=x;', N'select   a\r\n  from b where c = ''x''') as a");
  EXPECT_EQ(d.PrettyPrint(), 0) << U8(d.ErrorMessages());
  EXPECT_NE(d.FormattedSqlText().GetText().find(u"N'select   a\r\n  from b where c = ''x'''"), WideString::npos)
      << U8(d.FormattedSqlText().GetText());
}

}  // namespace dmltest

namespace dmltest {

// A data-change table reference (a nested INSERT, UPDATE or DELETE used as a
// table) gives its table a child statement of that class over the nested node.
TEST(DataChangeTable, NestedStatementOfEachKind) {
  struct Case {
    const char16_t* Sql;
    uint8_t Kind;
    const char16_t* Class;
  } cases[] = {{u"INSERT INTO t (a) VALUES (1)", 1, u"TInsertSqlStatement"},
               {u"UPDATE t SET a = 1", 2, u"TUpdateSqlStatement"},
               {u"DELETE FROM t WHERE a = 1", 3, u"TDeleteSqlStatement"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TParsed p(c.Sql);
    ASSERT_TRUE(p.At(0)->IsParsed) << U8(p.Driver.ErrorMessages());
    // Builds a data-change table reference by hand around the parsed statement's Root node.
    auto change = std::make_unique<TLz_DataChangeTableRef>();
    change->ChangeKind = c.Kind;
    change->ChangeStmt = p.At(0)->Root;
    auto ref = std::make_unique<TLz_TableRef>();
    ref->TableSource = change.get();
    // outer is declared after p, change and ref, so it is destroyed before the nodes its table was
    // built from.
    TSelectSqlStatement outer(DbVMssql);
    TLzTable* table = outer.BuildTable(ref.get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TableType, 6);
    ASSERT_NE(table->Rare().DataChangeStatement, nullptr);
    // The child statement's class follows ChangeKind.
    EXPECT_EQ(table->Rare().DataChangeStatement->ClassName(), c.Class);
    // The child statement is analysed, not just created.
    EXPECT_TRUE(table->Rare().DataChangeStatement->IsParsed);
    ASSERT_NE(table->Rare().DataChangeStatement->Table, nullptr);
    EXPECT_EQ(table->Rare().DataChangeStatement->Table->GetTableName(), u"t");
  }
}

}  // namespace dmltest

namespace dmltest {

// The declared columns of OPENXML stand one per line with their types in one
// column; right-aligned column lists end the names in one column.
TEST(RowsetTableSources, OpenXmlColumnsAlign) {
  struct Case {
    IAlignOption Align;
    const char* Text;
  } cases[] = {
      {aloLeft,
       "SELECT *\r\nFROM   OPENXML(@h, '/r', 1)\r\n          WITH (Id           INT,\r\n"
       "                CustomerName VARCHAR(20));\r\n"},
      {aloRight,
       "SELECT *\r\nFROM   OPENXML(@h, '/r', 1)\r\n          WITH (          Id INT,\r\n"
       "                CustomerName VARCHAR(20));\r\n"},
  };
  for (const Case& c : cases) {
    // Defaults are reset for each case so that only the alignment option differs between them.
    GlobalFmtOpt->ApplyDefaults();
    // The CREATE TABLE field-list alignment also lays out the OPENXML WITH columns. With aloRight,
    // "Id" gets ten blanks so that it ends where the 12-character "CustomerName" ends.
    GlobalFmtOpt->Createtable_Fieldlist_Align_option = c.Align;
    TTessaro d(DbVMssql);
    d.SetSqlText(u"select * from openxml(@h, '/r', 1) with (Id int, CustomerName varchar(20));");
    EXPECT_EQ(d.PrettyPrint(), 0) << U8(d.ErrorMessages());
    EXPECT_EQ(U8(d.FormattedSqlText().GetText()), c.Text);
  }
  // Restores the defaults so that the changed alignment does not carry into later tests.
  GlobalFmtOpt->ApplyDefaults();
}

}  // namespace dmltest

namespace dmltest {

// CONTAINSTABLE and FREETEXTTABLE print as function calls (the keyword glued
// to its parenthesis, a blank after each comma only), in SELECT and in INSERT,
// and the printed statement parses again.
TEST(FullTextTableSources, PrintLikeCallsAndParseAgain) {
  struct Case {
    const char16_t* Sql;
    // Compared as a substring of the whole printed statement.
    const char16_t* Printed;  // part of the printed statement
  } cases[] = {
      {u"select * from freetexttable(t, *, 'w') as k", u"FREETEXTTABLE(t, *, 'w') AS k"},
      {u"select * from containstable(t, (a, b), 'w', language 'English', 10) k",
       u"CONTAINSTABLE(t, (a,b), 'w', language 'English', 10) k"},
      {u"select k.rank from t join freetexttable(t, a, 'w', 5) k on t.id = k.[key]",
       u"FREETEXTTABLE(t, a, 'w', 5) k"},
      {u"insert freetexttable(t, *, 'w') as k select 1", u"INSERT FREETEXTTABLE(t, *, 'w') AS k"},
      {u"insert into containstable(t, a, 'w') k values (1)", u"INSERT INTO CONTAINSTABLE(t, a, 'w') k"},
  };
  GlobalFmtOpt->ApplyDefaults();
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TParsed p(c.Sql);
    ASSERT_EQ(p.Driver.ErrorCount(), 0) << U8(p.Driver.ErrorMessages());
    ASSERT_NE(p.At(0), nullptr);
    // Printing is followed by a round trip: a fresh driver must parse the printed text without
    // errors.
    const WideString printed = Pretty(p.At(0));
    EXPECT_NE(printed.find(c.Printed), WideString::npos) << U8(printed);
    TTessaro again(DbVMssql);
    again.SetSqlText(printed);
    EXPECT_EQ(again.Parse(), 0) << U8(printed) << U8(again.ErrorMessages());
  }
}

}  // namespace dmltest
