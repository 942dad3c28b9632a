// SQL Server definition statements parsed from text: CREATE TABLE with its
// columns and constraints, ALTER TABLE options, CREATE INDEX and CREATE /
// ALTER VIEW reach their statement models, compose their texts and print.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/gettextvisitor.h"
#include "core/tessaro.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/common/createtablestatement.h"
#include "statements/common/ddlstatement.h"
#include "statements/lzclauses.h"
#include "grammartestutil.h"
#include "statements/selectstmt.h"

namespace ddlparsetest {

// U8 converts the library's wide strings to UTF-8 for gtest comparisons and messages.
std::string U8(const WideString& s) { return WideToUtf8(s); }

// The first statement of a script parsed by a driver (whose lexing pass gives
// the table-constraint keywords their codes), as a statement of class S.
template <class S>
struct TParsed {
  // The driver is kept alive next to the statement it produced, so the pointer is never used after
  // its driver is gone.
  std::unique_ptr<TTessaro> Driver;
  S* Statement = nullptr;
  // With these operators a TParsed reads like the statement pointer; it is null when ParseAs found
  // no statement of the class.
  S* operator->() const { return Statement; }
  S& operator*() const { return *Statement; }
};

template <class S>
TParsed<S> ParseAs(const WideString& Sql) {
  TParsed<S> p;
  // Each parse gets a fresh driver built with the vendor argument 0, the same argument every
  // driver in this file uses for SQL Server text.
  p.Driver = std::make_unique<TTessaro>(0);
  p.Driver->SetSqlText(Sql);
  p.Driver->Parse();
  TLzStatementList* list = p.Driver->SqlStatements();
  // Only the first statement is looked at; a statement of another class makes the cast yield null.
  if (list != nullptr && list->Count() > 0) p.Statement = dynamic_cast<S*>(list->GetStatements(0));
  // ADD_FAILURE records a non-fatal failure and the function still returns, so callers check
  // Statement when they need it.
  if (p.Statement == nullptr) ADD_FAILURE() << "no statement of the class for " << WideToUtf8(Sql);
  return p;
}

// A printed text without the line break its last token carries.
std::string Printed(TCustomSqlStatement& S) {
  std::string text = WideToUtf8(S.GetAsPrettyText());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

TLzConstraint* ColumnConstraint(TCreateTableSqlStatement& S, int Column, int Index) {
  // Items.at throws std::out_of_range for a missing constraint index rather than reading past the
  // end, so a miscounted test fails cleanly.
  return S.Table->Fields->GetFields(Column)->ColumnConstraints->Items.at(static_cast<size_t>(Index));
}

// The first statement of a script parsed by a driver must be of class S.
struct ScriptCase {
  const char16_t* Sql;
  const char16_t* ClassName;
};

TEST(DdlParse, ScriptsReachTheirStatementClasses) {
  const std::vector<ScriptCase> cases = {
      {u"CREATE TABLE t (a INT)", u"TCreateTableSqlStatement"},
      {u"ALTER TABLE t ADD b INT", u"TAlterTableStatement"},
      {u"CREATE UNIQUE CLUSTERED INDEX ix ON t (a)", u"TCreateIndexSqlStatement"},
      {u"CREATE VIEW v AS SELECT a FROM t", u"TCreateViewSqlStatement"},
      {u"ALTER VIEW v AS SELECT a FROM t", u"TCreateViewSqlStatement"},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    // A fresh driver per case keeps statements of earlier cases out of the list.
    TTessaro driver(0);
    driver.SetSqlText(c.Sql);
    driver.Parse();
    EXPECT_EQ(driver.ErrorCount(), 0);
    ASSERT_GT(driver.SqlStatements()->Count(), 0);
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    // ALTER VIEW reaches the same statement class as CREATE VIEW.
    EXPECT_EQ(U8(s->ClassName()), U8(c.ClassName));
    EXPECT_TRUE(s->IsParsed);
  }
}

// CREATE TABLE ... OF type is a statement held as raw tokens (node tag 89).
TEST(DdlParse, CreateTableOfIsARawStatement) {
  auto s = std::make_unique<TCreateTableSqlStatement>(0);
  s->SetRawSqlText(u"CREATE TABLE t OF dbo.typ");
  // CheckSyntax alone, without Parse, is enough to give the statement a Root.
  s->CheckSyntax();
  ASSERT_NE(s->Root, nullptr);
  EXPECT_EQ(s->Root->Nodetype, 89);
}

// CREATE TABLE forms: temporary kind, trailing comma, computed columns,
// storage, AS query.
TEST(DdlParse, CreateTableForms) {
  {
    // A temporary table name with a comma before the closing parenthesis, which the grammar
    // accepts.
    auto s = ParseAs<TCreateTableSqlStatement>(u"CREATE TABLE #t ( a INT, )");
    ASSERT_TRUE(s->IsParsed);
    // The trailing comma is kept on the root as its own token, not as the separator of a column.
    ASSERT_NE(s->CreateRoot()->TrailingComma, nullptr);
    EXPECT_EQ(U8(s->CreateRoot()->TrailingComma->SourceCode), ",");
    // The closing parenthesis is still reached as root token 3 when the trailing comma is present.
    EXPECT_EQ(U8(s->RootToken(3)->SourceCode), ")");
    // The description keeps the trailing comma inside the parentheses.
    EXPECT_EQ(U8(s->GetSqlDesc()), "create table #t(a INT,)");
  }
  {
    // Not a statement start of the SQL Server recogniser: parsed by the class itself.
    auto s = std::make_unique<TCreateTableSqlStatement>(0);
    s->SetRawSqlText(u"CREATE GLOBAL TEMPORARY TABLE t ( a INT )");
    // Parse is called on the statement itself, so its own grammar run accepts GLOBAL TEMPORARY and
    // records the kind in TempTableType.
    s->Parse();
    ASSERT_TRUE(s->IsParsed);
    EXPECT_EQ(s->TempTableType, TCreateTableSqlStatement::ttGlobalTemporary);
    EXPECT_EQ(U8(s->GetSqlDesc()), "create global temporary table t(a INT)");
  }
  {
    auto s = ParseAs<TCreateTableSqlStatement>(u"CREATE TABLE t ( a INT, b AS a + 1 PERSISTED )");
    ASSERT_TRUE(s->IsParsed);
    TLzField* b = s->Table->Fields->GetFields(1);
    // A computed column has no data type; instead it records the AS and PERSISTED tokens.
    EXPECT_EQ(b->Rare().FieldDataType, nullptr);
    ASSERT_NE(b->Rare().ComputedAsToken, nullptr);
    ASSERT_NE(b->Rare().PersistedToken, nullptr);
    auto* def = static_cast<TLzColumnDef*>(b->GetSourceNode());
    // The computed column's definition holds no name token in its token list.
    EXPECT_FALSE(def->TokenList && def->TokenList->GetCount() > 0) << "a computed column keeps no name token";
    // The field's text rebuilds the computed form from its parts.
    EXPECT_EQ(U8(b->GetAsText()), "b AS a + 1 PERSISTED");
  }
  {
    auto s = ParseAs<TCreateTableSqlStatement>(u"CREATE TABLE t ( a INT PRIMARY KEY ) ON [PRIMARY] TEXTIMAGE_ON [TI]");
    ASSERT_TRUE(s->IsParsed);
    auto* storage = dynamic_cast<TLz_MssqlOnFileGroupClause*>(s->CreateRoot()->StorageClause);
    ASSERT_NE(storage, nullptr);
    // The storage clause for ON [PRIMARY] is a filegroup clause with StorageKind 1.
    EXPECT_EQ(storage->StorageKind, 1);
    ASSERT_NE(s->TextImageOnToken, nullptr);
    EXPECT_EQ(U8(s->TextImageOnToken->SourceCode), "[TI]");
    // Storage words follow the parenthesised list on a new line. The three spaces before PRIMARY
    // KEY come from how the column constraint is joined to its type.
    EXPECT_EQ(U8(s->GetSqlDesc()), "create table t(a INT   PRIMARY KEY)\r\nON [PRIMARY] TEXTIMAGE_ON [TI]");
  }
  {
    auto s = ParseAs<TCreateTableSqlStatement>(u"CREATE TABLE t ( a, b ) AS SELECT x, y FROM u");
    ASSERT_TRUE(s->IsParsed);
    ASSERT_EQ(s->ColumnCount(), 2);
    // A column written without a type, as in this AS-query form, has FieldType 4 and no data type.
    EXPECT_EQ(s->Table->Fields->GetFields(0)->FieldType, 4);
    EXPECT_EQ(s->Table->Fields->GetFields(1)->Rare().FieldDataType, nullptr);
    ASSERT_NE(s->SelectStmt, nullptr);
    // The inner query must either be parsed or carry no errors.
    EXPECT_TRUE(s->SelectStmt->IsParsed || s->SelectStmt->GetErrorCount() == 0);
    EXPECT_EQ(U8(s->AsKeyword->SourceCode), "AS");
    // rfind with position 0 works as a starts-with check: the columns are split by a comma and a
    // line break, and AS follows after two spaces.
    EXPECT_EQ(U8(s->GetSqlDesc()).rfind("create table t(a,\r\nb)  AS ", 0), 0u) << U8(s->GetSqlDesc());
  }
}

// Column and table constraints with the fields of their forms.
TEST(DdlParse, Constraints) {
  auto s = ParseAs<TCreateTableSqlStatement>(
      u"CREATE TABLE t ( a INT CONSTRAINT pk PRIMARY KEY CLUSTERED, b INT IDENTITY ( 1, 1 ) NOT NULL, "
      u"c INT UNIQUE WITH FILLFACTOR = 80 ON [PRIMARY], d INT DEFAULT 0 REFERENCES u ON DELETE CASCADE, "
      u"e INT NOT FOR REPLICATION ROWGUIDCOL, "
      u"CONSTRAINT fk FOREIGN KEY ( a ) REFERENCES t2 ( b ) ON UPDATE CASCADE ON DELETE SET NULL, "
      u"PRIMARY KEY ( a DESC, b ), FOREIGN KEY ( c ), DEFAULT 0 FOR c )");
  // The error messages are streamed into the failure message, so a parse failure shows why.
  ASSERT_TRUE(s->IsParsed) << U8(s->GetErrorMessages());
  TLzConstraint* pk = ColumnConstraint(*s, 0, 0);
  EXPECT_EQ(pk->ConstraintType, TLzConstraint::ctPrimarykey);
  // A constraint written on the column has level 0, while the table constraints below have level
  // 1.
  EXPECT_EQ(pk->ConstraintLevel, 0);
  EXPECT_EQ(U8(pk->ConstraintName), "pk");
  ASSERT_NE(pk->ClusterWord, nullptr);
  EXPECT_EQ(U8(pk->ClusterWord->SourceCode), "CLUSTERED");

  TLzConstraint* identity = ColumnConstraint(*s, 1, 0);
  EXPECT_EQ(identity->ConstraintType, TLzConstraint::ctIdentity);
  EXPECT_NE(identity->IdentitySeed, nullptr);
  EXPECT_NE(identity->IdentityIncrement, nullptr);
  // IDENTITY keeps the seed, the increment and the comma between them as separate parts.
  ASSERT_NE(identity->IdentityComma, nullptr);
  // NOT NULL after IDENTITY is a second constraint of the same column, at index 1.
  EXPECT_EQ(ColumnConstraint(*s, 1, 1)->ConstraintType, TLzConstraint::ctNotnull);

  TLzConstraint* unique = ColumnConstraint(*s, 2, 0);
  EXPECT_EQ(unique->ConstraintType, TLzConstraint::ctUnique);
  ASSERT_NE(unique->IndexOptionNode, nullptr);
  // WITH FILLFACTOR on the unique constraint is held in an index-option node whose Int1 is 1.
  EXPECT_EQ(unique->IndexOptionNode->Int1, 1);
  // The ON [PRIMARY] after the constraint is kept as its tail node, a filegroup clause of the same
  // kind as the table's.
  auto* storage = dynamic_cast<TLz_MssqlOnFileGroupClause*>(unique->TailNode);
  ASSERT_NE(storage, nullptr);
  EXPECT_EQ(storage->StorageKind, 1);

  // The reference is the column's second constraint because DEFAULT 0 comes first.
  TLzConstraint* reference = ColumnConstraint(*s, 3, 1);
  EXPECT_EQ(reference->ConstraintType, TLzConstraint::ctReference);
  ASSERT_NE(reference->RefClause, nullptr);
  // With only ON DELETE CASCADE written, KeyAction is 1 and KeyDeleteReference is 2.
  EXPECT_EQ(reference->RefClause->KeyAction, 1);
  EXPECT_EQ(reference->RefClause->KeyDeleteReference, 2);
  // Only ON DELETE is written: the update action reads NO ACTION, not a stray byte.
  EXPECT_EQ(reference->RefClause->KeyUpdateReference, 0);

  // Column e's two constraints are checked by number only: the first written yields 18, and
  // ROWGUIDCOL yields 17.
  EXPECT_EQ(ColumnConstraint(*s, 4, 0)->ConstraintType, 18);
  EXPECT_EQ(ColumnConstraint(*s, 4, 1)->ConstraintType, 17);

  const auto& table = s->Table->TableConstraints->Items;
  // The four table constraints are the named foreign key, the primary key, the foreign key without
  // REFERENCES and DEFAULT ... FOR c, in written order.
  ASSERT_EQ(table.size(), 4u);
  TLzConstraint* fk = table[0];
  EXPECT_EQ(fk->ConstraintType, TLzConstraint::ctForeignkey);
  EXPECT_EQ(fk->ConstraintLevel, 1);
  ASSERT_NE(fk->ColumnList, nullptr);
  EXPECT_EQ(fk->ColumnList->GetCount(), 1);
  ASSERT_NE(fk->RefClause, nullptr);
  // With both actions written, KeyAction is 3. CASCADE gives 2, as it did for ON DELETE above, and
  // SET NULL gives 3.
  EXPECT_EQ(fk->RefClause->KeyAction, 3);
  EXPECT_EQ(fk->RefClause->KeyDeleteReference, 3);
  EXPECT_EQ(fk->RefClause->KeyUpdateReference, 2);
  ASSERT_NE(fk->RefClause->ActionNode, nullptr);
  // The action node keeps the first written action's words in its items 2 and 3.
  EXPECT_EQ(U8(static_cast<TSourceToken*>(fk->RefClause->ActionNode->Item2())->SourceCode), "UPDATE");
  EXPECT_EQ(U8(static_cast<TSourceToken*>(fk->RefClause->ActionNode->Item3())->SourceCode), "CASCADE");

  TLzConstraint* key = table[1];
  EXPECT_EQ(key->ConstraintType, TLzConstraint::ctPrimarykey);
  // Column list items are stored as generic visited nodes, so they are cast back to TLz_Attr to
  // reach the DESC suffix token.
  auto* first = dynamic_cast<TLz_Attr*>(static_cast<TLz_Node*>(key->ColumnList->Items[0]));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->Rare().SuffixToken, nullptr);
  EXPECT_EQ(U8(first->Rare().SuffixToken->SourceCode), "DESC");

  EXPECT_EQ(table[2]->ConstraintType, TLzConstraint::ctForeignkey);
  // FOREIGN KEY (c) without REFERENCES still becomes a foreign key, but with a null reference
  // clause.
  EXPECT_EQ(table[2]->RefClause, nullptr);
  EXPECT_EQ(table[3]->ConstraintType, TLzConstraint::ctDefault);
  // For DEFAULT ... FOR, the target column's token is in DefaultWords1[1].
  ASSERT_NE(table[3]->DefaultWords1[1], nullptr);
  EXPECT_EQ(U8(table[3]->DefaultWords1[1]->SourceCode), "c");
}

// A deferrability clause adds no item to the column's constraints: the list
// holds only real constraints and the statement analyses and prints.
// A table or column gets its constraint list only with a constraint: a
// query's tables and fields have none made, nor a created column without one.
TEST(DdlParse, ConstraintListsAreMadeOnUse) {
  auto q = ParseAs<TSelectSqlStatement>(u"SELECT a, b FROM t JOIN u ON t.x = u.x WHERE a > 1");
  ASSERT_NE(q.Statement, nullptr);
  // The join gives the query more than one table, so the loop checks both sides.
  ASSERT_GT(q->Tables->Count(), 1);
  for (int i = 0; i < q->Tables->Count(); ++i) {
    TLzTable* t = q->Tables->GetTables(i);
    // IfMade does not create the list; null shows that no constraint list was made for the query's
    // tables.
    EXPECT_EQ(t->TableConstraints.IfMade(), nullptr) << i;
    for (int j = 0; j < t->Fields->Count(); ++j)
      EXPECT_EQ(t->Fields->GetFields(j)->ColumnConstraints.IfMade(), nullptr) << i << " " << j;
  }
  ASSERT_GT(q->Fields->Count(), 0);
  for (int j = 0; j < q->Fields->Count(); ++j)
    EXPECT_EQ(q->Fields->GetFields(j)->ColumnConstraints.IfMade(), nullptr) << j;

  auto c = ParseAs<TCreateTableSqlStatement>(u"CREATE TABLE t (a int PRIMARY KEY, b int, CONSTRAINT u1 UNIQUE (b))");
  ASSERT_NE(c.Statement, nullptr);
  // Fields is held by a smart pointer, and get() borrows the raw list.
  TLzFieldList* columns = c->Table->Fields.get();
  ASSERT_EQ(columns->Count(), 2);
  ASSERT_NE(columns->GetFields(0)->ColumnConstraints.IfMade(), nullptr);
  // Only column a carries a constraint, so only its list is made, and it holds that one
  // constraint.
  EXPECT_EQ(columns->GetFields(0)->ColumnConstraints.Count(), 1);
  EXPECT_EQ(columns->GetFields(1)->ColumnConstraints.IfMade(), nullptr);
  // Column b has no constraint, so its list is not made and Count reads 0.
  EXPECT_EQ(columns->GetFields(1)->ColumnConstraints.Count(), 0);
  EXPECT_EQ(c->Table->TableConstraints.Count(), 1);
  // ConstraintCount is 1, the same as the table list, even though column a also carries a PRIMARY
  // KEY.
  EXPECT_EQ(c->ConstraintCount(), 1);
}

// The statement's own printer prints the nodes, so the deferrability, which
// has none, is not in its text.
TEST(DdlParse, DeferrabilityBuildsNoConstraint) {
  const struct {
    const char16_t* Sql;
    const char* Pretty;
  } cases[] = {
      {u"CREATE TABLE t ( a INT DEFERRABLE )", "CREATE TABLE t (\r\n  a INT)\r\n"},
      {u"CREATE TABLE t ( a INT NOT DEFERRABLE NULL )", "CREATE TABLE t (\r\n  a INT   NULL)\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    auto s = ParseAs<TCreateTableSqlStatement>(c.Sql);
    ASSERT_TRUE(s->IsParsed) << U8(s->GetErrorMessages());
    TLzField* a = s->Table->Fields->GetFields(0);
    // Every item in the built list must be a real constraint, so a deferrability clause leaves no
    // null placeholder behind.
    for (TLzConstraint* c : a->ColumnConstraints->Items) EXPECT_NE(c, nullptr);
    auto* raw = static_cast<TLzColumnDef*>(a->GetSourceNode())->RawColumnConstraintList;
    if (raw != nullptr) {
      // The raw column constraint list on the definition may be missing; when present, it too may
      // hold no null items.
      for (TLzVisitedAbs* item : raw->Items) EXPECT_NE(item, nullptr);
    }
    // The expected texts here include the final line break, so GetAsPrettyText is compared without
    // Printed.
    EXPECT_EQ(U8(s->GetAsPrettyText()), c.Pretty);
  }
}

// The printer: names padded to one width, constraints after a comma on their
// own line, ")" right after the last item.
TEST(DdlParse, CreateTablePrinter) {
  struct Case {
    const char16_t* Sql;
    const char* Pretty;
  };
  const std::vector<Case> cases = {
      {u"CREATE TABLE t (a INT, abc VARCHAR(10), ab INT)",
       "CREATE TABLE t (\r\n  a   INT,\r\n  abc VARCHAR(10),\r\n  ab  INT)"},
      {u"CREATE TABLE t (a INT, CONSTRAINT pk PRIMARY KEY (a))",
       "CREATE TABLE t (\r\n  a INT,\r\n  CONSTRAINT pk PRIMARY KEY ( a ))"},
      {u"CREATE TABLE t (a INT CONSTRAINT pk PRIMARY KEY (a))",
       "CREATE TABLE t (\r\n  a INT \r\n  CONSTRAINT pk PRIMARY KEY ( a ))"},
      {u"create table t as select a from u", "CREATE TABLE t\r\n AS\r\n  SELECT a\r\n  FROM   u"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    auto s = ParseAs<TCreateTableSqlStatement>(c.Sql);
    ASSERT_TRUE(s->IsParsed) << U8(s->GetErrorMessages());
    EXPECT_EQ(Printed(*s), c.Pretty);
    // PrettyPrinting is false again after each print.
    EXPECT_FALSE(s->PrettyPrinting);
  }
}

// ALTER TABLE options of every SQL Server form.
TEST(DdlParse, AlterTableOptions) {
  struct Case {
    const char16_t* Sql;
    uint8_t Kind;
    const char* Desc;
  };
  const std::vector<Case> cases = {
      {u"ALTER TABLE t ALTER COLUMN c VARCHAR ( 10 ) COLLATE Latin1_General_CI_AS NOT NULL", 2,
       "alter table t ALTER COLUMN c VARCHAR(10) COLLATE Latin1_General_CI_AS NOT NULL"},
      {u"ALTER TABLE t ALTER COLUMN c DROP ROWGUIDCOL", 2, "alter table t ALTER COLUMN c DROP ROWGUIDCOL"},
      {u"ALTER TABLE t ALTER COLUMN c ADD ROWGUIDCOL", 2, "alter table t ALTER COLUMN c ADD ROWGUIDCOL"},
      {u"ALTER TABLE t WITH NOCHECK ADD CONSTRAINT fk FOREIGN KEY ( a ) REFERENCES u ( b )", 10,
       "alter table t WITH NOCHECK ADD CONSTRAINT fk FOREIGN KEY ( a ) REFERENCES u(b)"},
      {u"ALTER TABLE t ADD CONSTRAINT ck CHECK (a > 0)", 10, "alter table t  ADD CONSTRAINT ck CHECK ( a > 0 )"},
      {u"ALTER TABLE t DROP COLUMN a, b", 3, "alter table t DROP COLUMN a , b"},
      {u"ALTER TABLE t DROP CONSTRAINT ck", 17, "alter table t DROP CONSTRAINT ck"},
      {u"ALTER TABLE t NOCHECK CONSTRAINT ALL", 28, "alter table t  NOCHECK CONSTRAINT ALL"},
      {u"ALTER TABLE t DISABLE TRIGGER tr1, tr2", 32, "alter table t  DISABLE TRIGGER tr1,tr2"},
      {u"ALTER TABLE t MODIFY a INT", 1, "alter table t MODIFY a INT"},
      {u"ALTER TABLE t ADD a INT, b INT", 0, "alter table t ADD a INT,b INT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    auto s = ParseAs<TAlterTableStatement>(c.Sql);
    ASSERT_TRUE(s->IsParsed) << U8(s->GetErrorMessages());
    // Each script yields exactly one option, including the two-name DROP COLUMN and the two-column
    // ADD.
    ASSERT_EQ(s->AlterTableOptions->Count(), 1);
    TLzAlterTableOption* o = s->AlterTableOptions->GetItems(0);
    EXPECT_EQ(o->OptionKind, c.Kind);
    // Only the head of the description is checked, up to the length of the expected text.
    EXPECT_EQ(U8(s->GetSqlDesc()).substr(0, std::string(c.Desc).size()), c.Desc);
    // The pretty text and the source are each passed through grammartest::ScannedTexts with the
    // SQL Server vendor, and the two results must be equal.
    EXPECT_EQ(grammartest::ScannedTexts(DbVMssql, s->GetAsPrettyText()),
              grammartest::ScannedTexts(DbVMssql, c.Sql));
  }
  auto drop = ParseAs<TAlterTableStatement>(u"ALTER TABLE t DROP COLUMN a, b");
  TLzAlterTableOption* o = drop->AlterTableOptions->GetItems(0);
  ASSERT_EQ(o->MssqlDropItems->GetCount(), 2);
  // The second drop item's Item1 is null.
  EXPECT_EQ(static_cast<TLz_DummyNode*>(o->MssqlDropItems->Items[1])->Item1, nullptr);
  ASSERT_NE(o->ColumnNameList, nullptr);
  // The dropped columns are also collected as names, so ColumnNameList holds both a and b.
  EXPECT_EQ(o->ColumnNameList->Count(), 2);
  auto check = ParseAs<TAlterTableStatement>(u"ALTER TABLE t NOCHECK CONSTRAINT ALL");
  auto* holder = static_cast<TLz_DummyNode*>(check->AlterTableOptions->GetItems(0)->MssqlCheckConstraintNode);
  // NOCHECK CONSTRAINT ALL keeps its three words in the holder's token list and has no name list.
  EXPECT_EQ(holder->GetTokenList()->GetCount(), 3);
  EXPECT_EQ(holder->List1, nullptr);
  auto triggers = ParseAs<TAlterTableStatement>(u"ALTER TABLE t DISABLE TRIGGER tr1, tr2");
  auto* names = static_cast<TLz_DummyNode*>(triggers->AlterTableOptions->GetItems(0)->MssqlTriggerNode)->List1;
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->GetCount(), 2);
  // Trigger names are tokens tagged with DBObjType 13.
  EXPECT_EQ(static_cast<TSourceToken*>(names->Items[1])->DBObjType, 13);
}

TEST(DdlParse, CreateIndex) {
  auto s = ParseAs<TCreateIndexSqlStatement>(
      u"CREATE UNIQUE NONCLUSTERED INDEX ix ON t ( a DESC, b ) INCLUDE ( c ) WITH ( FILLFACTOR = 80, ONLINE = ON ) "
      u"ON [PRIMARY]");
  ASSERT_TRUE(s->IsParsed) << U8(s->GetErrorMessages());
  TLz_CreateIndexSqlStatement* root = s->IndexRoot();
  // NONCLUSTERED gives IndexKind 1, which HasIndexKind matches both as 1 and as ikNonClustered.
  EXPECT_EQ(root->IndexKind, 1);
  EXPECT_TRUE(s->HasIndexKind(1));
  EXPECT_TRUE(s->HasIndexKind(TCreateIndexSqlStatement::ikNonClustered));
  EXPECT_FALSE(s->HasIndexKind(TCreateIndexSqlStatement::ikClustered));
  ASSERT_EQ(root->IndexColumns->GetCount(), 2);
  // DESC gives the index column's Int1 the value 2, while a column with no order gives 0.
  EXPECT_EQ(static_cast<TLz_DummyNode*>(root->IndexColumns->Items[0])->Int1, 2);
  EXPECT_EQ(static_cast<TLz_DummyNode*>(root->IndexColumns->Items[1])->Int1, 0);
  auto* options = dynamic_cast<TLz_CreateIndexOption*>(root->IndexOptions);
  ASSERT_NE(options, nullptr);
  // Part2 holds the WITH part and Part3 the ON part, as the later cases show; all three parts are
  // present here.
  EXPECT_NE(options->Part1, nullptr);
  EXPECT_NE(options->Part2, nullptr);
  EXPECT_NE(options->Part3, nullptr);
  // The statement's fields are the two key columns only; the INCLUDE column c is not among them.
  EXPECT_EQ(s->Fields->Count(), 2);
  EXPECT_EQ(U8(s->GetIndexName()), "ix");
  // The description lowers the statement words but keeps UNIQUE NONCLUSTERED as written, and it
  // puts each key column on its own line.
  EXPECT_EQ(U8(s->GetSqlDesc()).substr(0, 54), "create UNIQUE NONCLUSTERED index ix on t(\r\na DESC,\r\nb)");
  EXPECT_EQ(Printed(*s),
            "CREATE UNIQUE NONCLUSTERED INDEX ix ON t (\r\n      a DESC,\r\n      b)\r\n"
            "INCLUDE (c)\r\nWITH (FILLFACTOR = 80,\r\n      ONLINE = ON)\r\nON [PRIMARY]");

  auto bare = ParseAs<TCreateIndexSqlStatement>(u"CREATE INDEX ix ON t ( a ) WITH FILLFACTOR = 80");
  ASSERT_TRUE(bare->IsParsed);
  auto* with = dynamic_cast<TLz_CreateIndexOption_With*>(
      static_cast<TLz_CreateIndexOption*>(bare->IndexRoot()->IndexOptions)->Part2);
  ASSERT_NE(with, nullptr);
  // WITH without parentheses still builds the WITH part, only without an opening parenthesis.
  EXPECT_EQ(with->OpenParen, nullptr);

  auto scheme = ParseAs<TCreateIndexSqlStatement>(u"CREATE CLUSTERED INDEX ix ON t ( a ) ON ps ( a )");
  ASSERT_TRUE(scheme->IsParsed);
  EXPECT_TRUE(scheme->HasIndexKind(TCreateIndexSqlStatement::ikClustered));
  auto* on = dynamic_cast<TLz_CreateIndexOption_On*>(
      static_cast<TLz_CreateIndexOption*>(scheme->IndexRoot()->IndexOptions)->Part3);
  ASSERT_NE(on, nullptr);
  // ON ps (a) is read as a partition scheme with one column rather than as a filegroup.
  ASSERT_NE(on->SchemeToken, nullptr);
  EXPECT_EQ(on->SchemeColumns->GetCount(), 1);
}

TEST(DdlParse, CreateView) {
  auto s = ParseAs<TCreateViewSqlStatement>(
      u"CREATE VIEW v ( a, b ) WITH SCHEMABINDING AS SELECT a, b FROM t WHERE a > 1 WITH CHECK OPTION");
  ASSERT_TRUE(s->IsParsed) << U8(s->GetErrorMessages());
  // WITH CHECK OPTION gives CheckOption 2, the same value the next test expects for every query
  // ending.
  EXPECT_EQ(s->CheckOption, 2);
  ASSERT_NE(s->ViewColumnList, nullptr);
  EXPECT_EQ(s->ViewColumnList->GetCount(), 2);
  auto* attribute = dynamic_cast<TLz_CreateViewAttribute*>(s->ViewRoot()->ViewAttribute);
  ASSERT_NE(attribute, nullptr);
  // WITH SCHEMABINDING is one view attribute.
  EXPECT_EQ(attribute->ViewAttributes->GetCount(), 1);
  EXPECT_EQ(U8(s->GetViewName()), "v");
  ASSERT_NE(s->Subquery, nullptr);
  EXPECT_EQ(Printed(*s), "CREATE VIEW v(a,b)\r\nWITH SCHEMABINDING\r\nAS\r\n  SELECT a,\r\n         b\r\n"
                        "  FROM   t\r\n  WHERE  a > 1\r\nWITH CHECK OPTION");
  const std::string desc = U8(s->GetSqlDesc());
  // The description's head lowers "create", keeps VIEW as written and puts the column list on the
  // next line.
  EXPECT_EQ(desc.substr(0, 17), "create VIEW v\r\n(a");
  EXPECT_EQ(desc.substr(desc.size() - 20), "\r\n with check option");

  auto cte = ParseAs<TCreateViewSqlStatement>(u"ALTER VIEW v AS WITH c AS ( SELECT 1 x ) SELECT x FROM c");
  ASSERT_TRUE(cte->IsParsed) << U8(cte->GetErrorMessages());
  ASSERT_NE(cte->Subquery, nullptr);
  // For ALTER VIEW over a WITH query, the CTE stays attached to the view's subquery.
  EXPECT_NE(cte->Subquery->CTE, nullptr);
}

// WITH CHECK OPTION follows every ending of the view's query, also those after
// which WITH could continue the query (a table and its hints, an OPENXML call
// and its schema, a GROUP BY list and WITH ROLLUP); the statement reads it the
// same when it parses its own text.
TEST(DdlParse, CheckOptionAfterEveryQueryEnding) {
  struct Case {
    const char16_t* Sql;
    const char* Query;  // the printed query lines between AS and the check option
  };
  const Case cases[] = {
      {u"CREATE VIEW v AS SELECT a FROM t WITH CHECK OPTION", "  SELECT a\r\n  FROM   t"},
      {u"CREATE VIEW v AS SELECT a FROM dbo.t x WITH CHECK OPTION", "  SELECT a\r\n  FROM   dbo.t x"},
      {u"CREATE VIEW v AS SELECT a FROM t WITH (NOLOCK) WITH CHECK OPTION",
       "  SELECT a\r\n  FROM   t WITH (NOLOCK)"},
      {u"CREATE VIEW v AS SELECT a FROM OPENXML(@h, '/r') WITH CHECK OPTION",
       "  SELECT a\r\n  FROM   OPENXML (@h, '/r')"},
      {u"CREATE VIEW v AS SELECT a FROM OPENXML(@h, '/r') WITH (a INT) WITH CHECK OPTION",
       "  SELECT a\r\n  FROM   OPENXML (@h, '/r')\r\n            WITH (a INT)"},
      {u"CREATE VIEW v AS SELECT a FROM t GROUP BY a WITH CHECK OPTION",
       "  SELECT   a\r\n  FROM     t\r\n  GROUP BY a"},
      {u"CREATE VIEW v AS SELECT a FROM t GROUP BY a WITH ROLLUP WITH CHECK OPTION",
       "  SELECT   a\r\n  FROM     t\r\n  GROUP BY a WITH ROLLUP"},
      {u"ALTER VIEW v WITH SCHEMABINDING AS SELECT a FROM t WITH CHECK OPTION",
       "  SELECT a\r\n  FROM   t"},
  };
  // The global format options are reset to their defaults so the printed layout checked below does
  // not depend on options earlier tests changed.
  GlobalFmtOpt->ApplyDefaults();
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    auto driven = ParseAs<TCreateViewSqlStatement>(c.Sql);
    ASSERT_NE(driven.Statement, nullptr);
    // The same text is also parsed by a statement on its own, so the driver's route and the
    // statement's own route can be compared.
    TCreateViewSqlStatement own(DbVMssql);
    own.SetRawSqlText(c.Sql);
    EXPECT_EQ(own.Parse(), 0) << U8(own.GetErrorMessages());
    for (TCreateViewSqlStatement* s : {driven.Statement, &own}) {
      ASSERT_TRUE(s->IsParsed) << U8(s->GetErrorMessages());
      EXPECT_EQ(s->CheckOption, 2);
      ASSERT_NE(s->Subquery, nullptr);
      TLz_Node* check = s->ViewRoot()->CheckOptionNode;
      ASSERT_NE(check, nullptr);
      ASSERT_TRUE(check->TokenList);
      // The check option node holds exactly the words WITH, CHECK and OPTION, so no WITH was taken
      // into the query.
      ASSERT_EQ(check->TokenList->GetCount(), 3);
      EXPECT_EQ(U8(check->TokenList->GetSourceTokens(0)->SourceCode), "WITH");
      EXPECT_EQ(U8(check->TokenList->GetSourceTokens(2)->SourceCode), "OPTION");
      const std::string printed = Printed(*s);
      // The expected tail is AS, the query lines, and then the check option on its own line.
      const std::string tail = std::string("AS\r\n") + c.Query + "\r\nWITH CHECK OPTION";
      ASSERT_GE(printed.size(), tail.size()) << printed;
      EXPECT_EQ(printed.substr(printed.size() - tail.size()), tail);
    }
    // Both routes must compose the same description.
    EXPECT_EQ(U8(own.GetSqlDesc()), U8(driven->GetSqlDesc()));
  }
  // Inside a block the check option still ends the view, not the start of a
  // statement of its own.
  TTessaro driver(0);
  // A SELECT follows the view inside the block, so the check option has to end the view before
  // that SELECT starts its own statement.
  driver.SetSqlText(u"BEGIN CREATE VIEW v AS SELECT a FROM t WITH CHECK OPTION SELECT 1 END");
  driver.Parse();
  EXPECT_EQ(driver.ErrorCount(), 0) << U8(driver.ErrorMessages());
}

// The formatter breaks the line after AS and indents the view's query under it.
TEST(DdlParse, FormattedViewQueryStartsBelowAs) {
  struct Case {
    const char16_t* Sql;
    const char* Formatted;
  };
  const Case cases[] = {
      {u"create view v as select a, b from t where a = 1",
       "CREATE VIEW v\r\nAS\r\n  SELECT a,\r\n         b\r\n  FROM   t\r\n  WHERE  a = 1\r\n"},
      {u"create view v (a) with schemabinding as select a from t",
       "CREATE VIEW v (a)\r\nWITH schemabinding\r\nAS\r\n  SELECT a\r\n  FROM   t\r\n"},
      {u"alter view v as with c as (select 1 x) select x from c",
       "ALTER VIEW v\r\nAS\r\n  WITH c\r\n       AS (SELECT 1 x)\r\n  SELECT x\r\n  FROM   c\r\n"},
      {u"create view v as select a from t with check option",
       "CREATE VIEW v\r\nAS\r\n  SELECT a\r\n  FROM   t\r\nWITH CHECK OPTION\r\n"},
  };
  GlobalFmtOpt->ApplyDefaults();
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TTessaro driver(0);
    driver.SetSqlText(c.Sql);
    // PrettyPrint returns 0 when it succeeds, and the formatted text is read from the driver.
    EXPECT_EQ(driver.PrettyPrint(), 0) << U8(driver.ErrorMessages());
    EXPECT_EQ(U8(driver.FormattedSqlText().GetText()), c.Formatted);
  }
}

// CREATE TABLE name OF type has no table definition: at the top of a script the
// CREATE TABLE statement records why it has no model; inside a block the
// statement is kept as its tokens.
TEST(DdlParse, CreateTableOfType) {
  for (const char16_t* sql : {u"CREATE TABLE t OF x", u"CREATE TABLE #t OF dbo.x"}) {
    SCOPED_TRACE(U8(sql));
    TTessaro driver(0);
    driver.SetSqlText(sql);
    driver.Parse();
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    auto* s = dynamic_cast<TCreateTableSqlStatement*>(driver.SqlStatements()->GetStatements(0));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->IsParsed);
    // The statement records exactly one error, which says why it has no model.
    EXPECT_EQ(s->GetErrorCount(), 1);
    EXPECT_NE(U8(s->GetErrorMessages()).find("this form of CREATE TABLE has no table definition to analyse"),
              std::string::npos)
        << U8(s->GetErrorMessages());
    // The table model still exists, but it has no fields.
    EXPECT_EQ(s->Table->Fields->Count(), 0);
  }
  TTessaro driver(0);
  driver.SetSqlText(u"BEGIN CREATE TABLE t OF x END");
  driver.Parse();
  EXPECT_EQ(driver.ErrorCount(), 0) << U8(driver.ErrorMessages());
  // Inside a block the same form gives no error, and the statement counts as parsed.
  EXPECT_TRUE(driver.SqlStatements()->GetStatements(0)->IsParsed);
}

// The Oracle and DB2 grammars build no tree for CREATE TABLE name OF type: the
// statement is checked without error and has no model (SQL Server keeps the
// form's tokens in a node of its own, above).
TEST(DdlParse, CreateTableOfTypeWithoutTree) {
  for (uint8_t vendor : {DbVOracle, DbVDB2}) {
    SCOPED_TRACE(static_cast<int>(vendor));
    TTessaro driver(vendor);
    driver.SetSqlText(u"CREATE TABLE t OF x");
    EXPECT_EQ(driver.Parse(), 0);
    EXPECT_EQ(driver.ErrorCount(), 0) << U8(driver.ErrorMessages());
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    auto* s = dynamic_cast<TCreateTableSqlStatement*>(driver.SqlStatements()->GetStatements(0));
    ASSERT_NE(s, nullptr);
    // No tree is built, yet no error is recorded and the table has no fields.
    EXPECT_EQ(s->Root, nullptr);
    EXPECT_EQ(s->GetErrorCount(), 0);
    EXPECT_EQ(s->Table->Fields->Count(), 0);
  }
}

// A statement given its own text parses it as a driver's script would: the
// table-constraint keywords get their codes there too.
TEST(DdlParse, StatementParsesItsOwnText) {
  struct Case {
    const char16_t* Sql;
    int TableConstraints;
  };
  const Case cases[] = {
      {u"CREATE TABLE t (a INT, CONSTRAINT pk PRIMARY KEY CLUSTERED (a))", 1},
      {u"CREATE TABLE t (a INT, b INT, PRIMARY KEY (a), UNIQUE NONCLUSTERED (b), "
       u"CONSTRAINT fk FOREIGN KEY (b) REFERENCES u (x))", 3},
      {u"CREATE TABLE t (a INT CONSTRAINT u UNIQUE, b INT UNIQUE, CHECK (a > b))", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    auto driven = ParseAs<TCreateTableSqlStatement>(c.Sql);
    ASSERT_NE(driven.Statement, nullptr);
    TCreateTableSqlStatement own(DbVMssql);
    own.SetRawSqlText(c.Sql);
    // CheckSyntax and then Parse on the statement's own text must both succeed, just as the
    // driver's run does.
    EXPECT_EQ(own.CheckSyntax(), 0) << U8(own.GetErrorMessages());
    EXPECT_EQ(own.Parse(), 0) << U8(own.GetErrorMessages());
    ASSERT_TRUE(own.IsParsed);
    // Column-level UNIQUE constraints are not counted, so the third script counts only its CHECK.
    EXPECT_EQ(own.TableConstraintList()->Count(), c.TableConstraints);
    EXPECT_EQ(driven->TableConstraintList()->Count(), c.TableConstraints);
    EXPECT_EQ(U8(own.GetSqlDesc()), U8(driven->GetSqlDesc()));
    EXPECT_EQ(Printed(own), Printed(*driven));
  }
  TAlterTableStatement alter(DbVMssql);
  // Two constraints in one ADD must parse on the statement's own text too.
  alter.SetRawSqlText(u"ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a), CONSTRAINT fk FOREIGN KEY (b) REFERENCES u");
  EXPECT_EQ(alter.Parse(), 0) << U8(alter.GetErrorMessages());
  EXPECT_TRUE(alter.IsParsed);
}

// The walk of each statement visits its tokens in source order: the text
// visitor's text scans back to the statement's tokens, and its XML is made.
TEST(DdlParse, WalksVisitTheSourceTokensInOrder) {
  const char16_t* cases[] = {
      u"CREATE TABLE #t (a INT NOT NULL, b AS a + 1 PERSISTED, c VARCHAR(10) COLLATE x DEFAULT 'q' WITH VALUES, "
      u"CONSTRAINT pk PRIMARY KEY CLUSTERED (a DESC) WITH FILLFACTOR = 80 ON [PRIMARY], "
      u"FOREIGN KEY (b) REFERENCES u (x) ON DELETE NO ACTION, ) ON ps (a) TEXTIMAGE_ON tg",
      u"CREATE TABLE t (a, b) AS SELECT x, y FROM u",
      u"ALTER TABLE t WITH CHECK ADD CONSTRAINT c1 CHECK (a > 0), CONSTRAINT c2 UNIQUE (b)",
      u"ALTER TABLE t ALTER COLUMN c INT NULL",
      u"ALTER TABLE t DROP COLUMN a, b",
      u"ALTER TABLE t ENABLE TRIGGER ALL",
      u"CREATE UNIQUE CLUSTERED INDEX ix ON t (a ASC, b) INCLUDE (c, d) WITH (PAD_INDEX = ON) ON fg",
      u"CREATE VIEW v (a, b) WITH SCHEMABINDING, ENCRYPTION AS SELECT a, b FROM t WHERE a = 1 WITH CHECK OPTION",
  };
  for (const char16_t* sql : cases) {
    SCOPED_TRACE(U8(sql));
    TTessaro driver(0);
    driver.SetSqlText(sql);
    driver.Parse();
    ASSERT_EQ(driver.ErrorCount(), 0) << U8(driver.ErrorMessages());
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    ASSERT_TRUE(s->IsParsed);
    TLzAsTextVisitor visitor;
    // The visitor walks the statement set as its Root, and Execute builds Text from the tokens it
    // visits.
    visitor.Root = s;
    visitor.Execute();
    EXPECT_EQ(grammartest::ScannedTexts(DbVMssql, visitor.Text),
              grammartest::ScannedTexts(DbVMssql, sql))
        << U8(visitor.Text);
    // Each statement must also produce XML that is not empty.
    EXPECT_FALSE(s->GetAsXml().empty());
    EXPECT_EQ(grammartest::ScannedTexts(DbVMssql, s->GetAsPrettyText()),
              grammartest::ScannedTexts(DbVMssql, sql));
  }
}

// Every prefix of a definition script parses, prints and gives its XML and
// texts without a fault.
TEST(DdlParse, PrefixesNeverFault) {
  const WideString scripts[] = {
      u"CREATE TABLE #t (a INT NOT NULL, b AS a + 1 PERSISTED NOT NULL, c VARCHAR(10) COLLATE x DEFAULT 'q' "
      u"WITH VALUES, CONSTRAINT pk PRIMARY KEY CLUSTERED (a DESC) WITH FILLFACTOR = 80 ON [PRIMARY], "
      u"d INT DEFERRABLE, FOREIGN KEY (b) REFERENCES u (x) ON DELETE NO ACTION ON UPDATE SET DEFAULT, ) "
      u"ON ps (a) TEXTIMAGE_ON tg",
      u"ALTER TABLE t WITH CHECK ADD CONSTRAINT c1 CHECK (a > 0), CONSTRAINT c2 UNIQUE (b); "
      u"ALTER TABLE t DROP COLUMN a, b",
      u"CREATE UNIQUE CLUSTERED INDEX ix ON t (a ASC, b) INCLUDE (c, d) WITH (PAD_INDEX = ON) ON fg",
      u"CREATE VIEW v (a, b) WITH SCHEMABINDING, ENCRYPTION AS SELECT a, b FROM t WHERE a = 1 WITH CHECK OPTION",
  };
  for (const WideString& script : scripts) {
    // Every prefix length from 1 to the full script is tried. Most prefixes are broken SQL, so
    // parse errors are expected and only exceptions fail the test.
    for (size_t n = 1; n <= script.size(); ++n) {
      TTessaro driver(0);
      driver.SetSqlText(script.substr(0, n));
      driver.PrettyPrint();
      TLzStatementList* list = driver.SqlStatements();
      // A prefix that yields no statement list is skipped.
      if (list == nullptr) continue;
      for (int i = 0; i < list->Count(); ++i) {
        TCustomSqlStatement* s = list->GetStatements(i);
        // Only the four definition classes are checked; other statements a prefix may produce are
        // skipped.
        if (dynamic_cast<TCreateTableSqlStatement*>(s) == nullptr && dynamic_cast<TAlterTableStatement*>(s) == nullptr &&
            dynamic_cast<TCreateIndexSqlStatement*>(s) == nullptr && dynamic_cast<TCreateViewSqlStatement*>(s) == nullptr)
          continue;
        EXPECT_NO_THROW({
          (void)s->GetAsXml();
          (void)s->GetSqlDesc();
          (void)s->GetAsPrettyText();
        }) << U8(script.substr(0, n));
      }
    }
  }
}

}  // namespace ddlparsetest
