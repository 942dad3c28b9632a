// Definition statements over trees built the way grammar actions build them
// (the dialects whose grammars come later): DROP TABLE / VIEW / INDEX, CREATE
// DATABASE, the data-type checks of CREATE TABLE, ALTER TABLE option texts
// and the faults the analyses record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lzfmtopt.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/common/createtablestatement.h"
#include "statements/common/ddlpp.h"
#include "statements/common/ddlstatement.h"
#include "statements/exprtestutil.h"
#include "statements/lzclauses.h"
#include "statements/selecttestutil.h"

namespace ddlmodeltest {

using exprtest::TTree;
// U8 turns the library's wide strings into UTF-8 so gtest can compare them with narrow literals
// and print them readably when a check fails.
std::string U8(const WideString& s) { return WideToUtf8(s); }

// Tokens and nodes of one hand-built statement tree.
struct TScene {
  // Every token and node a scene hands out is made through T, so a test keeps its TScene alive for
  // as long as a statement reads the tree.
  TTree T;
  // Every reserved word in these tests is made as a ttKeyword token with code 300, whether or not
  // the statement under test reads the code.
  TSourceToken* Kw(const WideString& Text) { return T.Tok(Text, ttKeyword, 300); }
  // A name token uses Tok's default kind and code, because only its text matters to the
  // statements.
  TSourceToken* Id(const WideString& Text) { return T.Tok(Text); }
  // Object names such as the dropped view or the created table are read from a TLz_Attr whose
  // relname is the identifier token, so Name builds that shape.
  TLz_Attr* Name(const WideString& Text) {
    auto* a = T.Make<TLz_Attr>();
    a->relname = Id(Text);
    return a;
  }
  template <class N>
  N* Node(std::initializer_list<TSourceToken*> Own) {
    auto* n = T.Make<N>();
    for (TSourceToken* t : Own) n->GetTokenList()->Add(t);
    return n;
  }
  // A holder node keeps its tokens in numbered item slots rather than in its token list; here it
  // is used for TEMPORARY and for the CREATE DATABASE options.
  TLz_DummyNode* Holder(std::initializer_list<TSourceToken*> Items) {
    auto* h = T.Make<TLz_DummyNode>();
    // Slots start at 1, so the first token goes to SetItem(1), the second to SetItem(2), and so
    // on.
    int n = 1;
    for (TSourceToken* t : Items) h->SetItem(n++, t);
    return h;
  }
};

// The statement analysed over Root (no syntax check).
template <class S>
void Analyse(S& Statement, TLz_Node* Root) {
  // The analysis reads the tree from Root, so Root must be set before ParseStatement runs.
  Statement.Root = Root;
  // The statement has no text here, so its model comes only from the hand-built tree; IsParsed and
  // the recorded errors show the outcome.
  Statement.ParseStatement(nullptr, true);
}

TEST(DdlModel, DropViewAndDropIndex) {
  TScene x;
  auto* view = x.Node<TLz_DropViewSqlStatement>({x.Kw(u"DROP"), x.Kw(u"VIEW"), x.Kw(u"CASCADE"), x.Kw(u"CONSTRAINTS")});
  view->DropName = x.Name(u"v");
  // CASCADE in DropFlag is what sets CascadeConstraints to 1; the word CONSTRAINTS is present only
  // in the root's token list.
  view->DropFlag = x.Kw(u"CASCADE");
  TDropViewSqlStatement dropView(DbVOracle);
  Analyse(dropView, view);
  ASSERT_TRUE(dropView.IsParsed);
  EXPECT_EQ(dropView.CascadeConstraints, 1);
  EXPECT_EQ(U8(dropView.GetName()), "v");
  // The description is composed in lower case, while the pretty text below keeps the keywords
  // upper case.
  EXPECT_EQ(U8(dropView.GetSqlDesc()), "drop view v cascade constraints");
  EXPECT_EQ(U8(dropView.GetAsPrettyText()), "DROP VIEW v CASCADE CONSTRAINTS");

  auto* index = x.Node<TLz_DropIndexSqlStatement>({x.Kw(u"DROP"), x.Kw(u"INDEX"), x.Kw(u"FORCE")});
  index->DropName = x.Name(u"ix");
  index->DropFlag = x.Kw(u"FORCE");
  TDropIndexSqlStatement dropIndex(DbVOracle);
  Analyse(dropIndex, index);
  ASSERT_TRUE(dropIndex.IsParsed);
  EXPECT_EQ(U8(dropIndex.GetSqlDesc()), "drop index ix force");
  EXPECT_EQ(U8(dropIndex.GetAsPrettyText()), "DROP INDEX ix FORCE");
  // Once GetAsPrettyText has returned, PrettyPrinting reads false again.
  EXPECT_FALSE(dropIndex.PrettyPrinting);

  // Another root class: no model.
  TDropViewSqlStatement wrong(DbVOracle);
  // A DROP INDEX root handed to a DROP VIEW statement is not analysed: IsParsed stays false, and
  // the test expects no fault.
  Analyse(wrong, index);
  EXPECT_FALSE(wrong.IsParsed);
}

TEST(DdlModel, DropTable) {
  struct Case {
    uint8_t Vendor;
    bool Temporary;
    const char* Desc;
    const char* Pretty;
  };
  // MySQL keeps the words written: DROP TEMPORARY TABLE IF EXISTS ... CASCADE.
  const Case cases[] = {
      {DbVMysql, false, "drop table t1,t2,t3", "DROP TABLE t1, t2, t3"},
      {DbVMysql, true, "drop temporary table if exists t1,t2,t3 cascade",
       "DROP TEMPORARY TABLE IF EXISTS t1, t2, t3 CASCADE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Desc);
    TScene x;
    auto* root = x.Node<TLz_DropTableStmt>({x.Kw(u"DROP"), x.Kw(u"TABLE")});
    TSourceToken* t1 = x.Id(u"t1");
    TSourceToken* t2 = x.Id(u"t2");
    TSourceToken* t3 = x.Id(u"t3");
    // Only t2 and t3 carry a comma as their separator, and t1 has none. The list therefore prints
    // as "t1,t2,t3" in the description and as "t1, t2, t3" in the pretty text.
    t2->EditLayout().SeparatorToken = x.T.Tok(u",", ttComma, ',');
    t3->EditLayout().SeparatorToken = x.T.Tok(u",", ttComma, ',');
    // MySQL names arrive as a list in DropTableNames; the Oracle case below uses the single
    // DropTableName instead.
    root->DropTableNames = x.T.List({t1, t2, t3});
    if (c.Temporary) {
      root->TemporaryNode = x.Holder({x.Kw(u"TEMPORARY")});
      // TempKind is set together with the holder carrying the TEMPORARY token, as the grammar
      // would set them.
      root->TempKind = 1;
      // IF EXISTS is a node whose own token list holds both words, unlike TEMPORARY, which sits in
      // a holder's item slot.
      root->IfExistsNode = x.Node<TLz_DummyNode>({x.Kw(u"IF"), x.Kw(u"EXISTS")});
      // The restrict/cascade token prints last, after the table names, in both texts.
      root->RestrictCascadeToken = x.Kw(u"CASCADE");
    }
    TDropTableSqlStatement drop(c.Vendor);
    Analyse(drop, root);
    ASSERT_TRUE(drop.IsParsed);
    // All three names become tables of the statement, whatever separators they carry.
    EXPECT_EQ(drop.Tables->Count(), 3);
    EXPECT_EQ(U8(drop.GetSqlDesc()), c.Desc);
    EXPECT_EQ(U8(drop.GetAsPrettyText()), c.Pretty);
  }
  TScene x;
  auto* oracle = x.Node<TLz_DropTableStmt>({x.Kw(u"DROP"), x.Kw(u"TABLE")});
  // A single name without a list is the Oracle shape; PURGE then follows the name in both texts.
  oracle->DropTableName = x.Name(u"t");
  oracle->PurgeToken = x.Kw(u"PURGE");
  TDropTableSqlStatement drop(DbVOracle);
  Analyse(drop, oracle);
  ASSERT_TRUE(drop.IsParsed);
  EXPECT_EQ(U8(drop.GetSqlDesc()), "drop table t purge");
  EXPECT_EQ(U8(drop.GetAsPrettyText()), "DROP TABLE t PURGE");
}

// Without a tree (a form the grammar does not take) the DROP TABLE printer
// prints the statement as written.
TEST(DdlModel, DropTablePrinterWithoutTree) {
  TDropTableSqlStatement drop(DbVOracle);
  // Only raw text is given: there is no Root and nothing is parsed, yet the printer still returns
  // the text as written.
  drop.SetRawSqlText(u"DROP TABLE t IF EXISTS");
  EXPECT_EQ(U8(drop.GetAsPrettyText()), "DROP TABLE t IF EXISTS");
  // DropRoot yields the tree's root as a drop node, so without a tree it is null.
  EXPECT_EQ(drop.DropRoot(), nullptr);
}

TEST(DdlModel, CreateDatabase) {
  TScene x;
  auto* root = x.T.Make<TLz_CreateDatabaseStmt>();
  // The five leading words are separate fields rather than a token list, and the description joins
  // them with single spaces before the name.
  root->Token1 = x.Kw(u"CREATE");
  root->Token2 = x.Kw(u"DATABASE");
  root->Token3 = x.Kw(u"IF");
  root->Token4 = x.Kw(u"NOT");
  root->Token5 = x.Kw(u"EXISTS");
  // The database name is a bare token here, not a TLz_Attr as in the DROP tests.
  root->DatabaseName = x.Id(u"d");
  TCreateDatabaseSqlStatement db(DbVMysql);
  Analyse(db, root);
  ASSERT_TRUE(db.IsParsed);
  // The analysis tags the name token itself, setting its DBObjType to 19.
  EXPECT_EQ(root->DatabaseName->DBObjType, 19);
  // IfMade returns the list only if it was made; the analysis must have made it, holding the
  // single name token.
  ASSERT_NE(db.DatabaseTokens.IfMade(), nullptr);
  EXPECT_EQ(db.DatabaseTokens->GetCount(), 1);
  EXPECT_EQ(U8(db.GetSqlDesc()), "CREATE DATABASE IF NOT EXISTS d");
  // The option is attached after the analysis, and the next description already shows it. The
  // description is composed from the tree on each call and puts options on a new line indented by
  // two spaces.
  root->OptionNode = x.Holder({x.Kw(u"CHARACTER"), x.Kw(u"SET"), x.Id(u"utf8")});
  EXPECT_EQ(U8(db.GetSqlDesc()), "CREATE DATABASE IF NOT EXISTS d\r\n  CHARACTER SET utf8");
}

// A column typed NULL or DEFAULT keeps its type and leaves a kind-3 error; an
// Oracle column without a type records "no datatype found", others nothing.
TEST(DdlModel, DataTypeChecks) {
  struct Case {
    uint8_t Vendor;
    const char16_t* Type;  // nil: no type
    const char* Hint;      // nil: no error
  };
  const Case cases[] = {
      {DbVMssql, u"NULL", "null is not a valid datatype"},
      {DbVMssql, u"default", "default is not a valid datatype"},
      {DbVOracle, nullptr, "no datatype found"},
      {DbVMysql, nullptr, nullptr},
      {DbVMssql, u"INT", nullptr},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE needs a real string, so cases without a hint trace as "none".
    SCOPED_TRACE(c.Hint != nullptr ? c.Hint : "none");
    TScene x;
    auto* def = x.T.Make<TLzColumnDef>();
    def->ColumnNameToken = x.Id(u"a");
    // A null Type leaves the column definition with no type node at all.
    if (c.Type != nullptr) {
      auto* type = x.T.Make<TLz_TypeName>();
      // The hints quote the word in lower case whether it was written NULL or default.
      type->SetTypeToken(x.Kw(c.Type));
      def->SetColumnType(type);
    }
    // The root's own tokens include both parentheses, so the column list has its brackets to
    // print.
    auto* root = x.Node<TLz_CreateTableStmt>({x.Kw(u"CREATE"), x.Kw(u"TABLE"), x.T.Tok(u"(", ttLeftParenthesis, '('),
                                              x.T.Tok(u")", ttRightParenthesis, ')')});
    root->TableName = x.Name(u"t");
    root->TableElements = x.T.List({def});
    TCreateTableSqlStatement create(c.Vendor);
    Analyse(create, root);
    // A type error is recorded without failing the analysis, so IsParsed stays true and the one
    // column is still built.
    EXPECT_TRUE(create.IsParsed);
    ASSERT_EQ(create.ColumnCount(), 1);
    if (c.Hint == nullptr) {
      EXPECT_EQ(create.GetErrorCount(), 0);
      continue;
    }
    ASSERT_EQ(create.GetErrorCount(), 1);
    // The first recorded error is read at index 1 of SyntaxErrors.
    EXPECT_EQ(U8(create.SyntaxErrors[1].Hint), c.Hint);
    EXPECT_EQ(create.SyntaxErrors[1].ErrorType, 3);
    // The field keeps the same TLz_TypeName object the column definition holds, so a rejected type
    // is still the column's type.
    EXPECT_EQ(create.Table->Fields->GetFields(0)->Rare().FieldDataType, def->ColumnType);
  }
}

// An item of another class in the option list is an error of the statement.
TEST(DdlModel, AlterTableForeignItemIsRecorded) {
  TScene x;
  auto* root = x.T.Make<TLz_alterTableStmt>();
  root->AlterToken = x.Kw(u"ALTER");
  root->TableToken = x.Kw(u"TABLE");
  root->AlterTableName = x.Name(u"t");
  // The option list holds a TLz_Attr where TLzAlterTableOption items are expected.
  root->AlterOptions = x.T.List({x.Name(u"x")});
  TAlterTableStatement alter(DbVMssql);
  Analyse(alter, root);
  EXPECT_FALSE(alter.IsParsed);
  ASSERT_GE(alter.GetErrorCount(), 1);
  // The hint names the class of the item that did not fit.
  EXPECT_NE(U8(alter.SyntaxErrors[1].Hint).find("TLz_Attr"), std::string::npos);
  // The foreign item is recorded as an error but not added, so the option list stays empty.
  EXPECT_EQ(alter.AlterTableOptions->Count(), 0);
  // Reading an item of the empty list throws ETessaroError rather than returning a stray pointer.
  EXPECT_THROW(alter.AlterTableOptions->GetItems(0), ETessaroError);
}

// A fault met while a statement builds its model is recorded as an error and
// leaves the statement unparsed (a REFERENCES column that is not a name).
TEST(DdlModel, AnalysisFaultsAreRecorded) {
  // The foreign-key constraint built here has a REFERENCES column list holding a TLz_DummyNode
  // instead of a name. When the analysis casts that item it fails with "Invalid class typecast",
  // which both statements below must record.
  auto faultyConstraint = [](TScene& x) {
    auto* c = x.T.Make<TLzConstraint>();
    c->ConstraintType = TLzConstraint::ctForeignkey;
    // Level 1 marks a table constraint, as in the parsed foreign key of the parse tests, while
    // column constraints have level 0.
    c->ConstraintLevel = 1;
    auto* r = x.T.Make<TLzConstraintRefClause>();
    r->q_name = x.Name(u"u");
    r->column_list = x.T.List({x.T.Make<TLz_DummyNode>()});
    c->SetRefClause(r);
    return c;
  };
  {
    TScene x;
    auto* root = x.Node<TLz_CreateTableStmt>({x.Kw(u"CREATE"), x.Kw(u"TABLE")});
    root->TableName = x.Name(u"t");
    root->TableElements = x.T.List({faultyConstraint(x)});
    TCreateTableSqlStatement create(DbVMssql);
    Analyse(create, root);
    EXPECT_FALSE(create.IsParsed);
    ASSERT_GE(create.GetErrorCount(), 1);
    // The fault is caught inside the analysis: its message is kept behind a prefix naming the
    // statement's analysis, and the test goes on running.
    EXPECT_EQ(U8(create.SyntaxErrors[1].Hint), "create table analysis failed: Invalid class typecast");
  }
  {
    TScene x;
    auto* option = x.T.Make<TLzAlterTableOption>();
    option->OptionKind = TLzAlterTableOption::atoAddConstraint;
    // In the ALTER TABLE case the faulty constraint sits in the SQL Server constraint list of an
    // ADD CONSTRAINT option, so the fault arises while that option is analysed.
    option->MssqlConstraintList = x.T.List({faultyConstraint(x)});
    auto* root = x.T.Make<TLz_alterTableStmt>();
    root->AlterTableName = x.Name(u"t");
    root->AlterOptions = x.T.List({option});
    TAlterTableStatement alter(DbVMssql);
    Analyse(alter, root);
    EXPECT_FALSE(alter.IsParsed);
    ASSERT_GE(alter.GetErrorCount(), 1);
    EXPECT_EQ(U8(alter.SyntaxErrors[1].Hint), "alter table option analysis failed: Invalid class typecast");
  }
}

// CREATE OR REPLACE FORCE VIEW with a column list and WITH READ ONLY.
TEST(DdlModel, CreateViewOracleForm) {
  // The select scene supplies the Kw, Name, Items and Query helpers, so the view can carry a real
  // query tree.
  selecttest::TSelectScene sc;
  auto* root = sc.T.Make<TLz_CreateViewSqlStatement>();
  for (TSourceToken* t : {sc.Kw(u"CREATE"), sc.Kw(u"VIEW"), sc.Kw(u"AS"), sc.Kw(u"OR"), sc.Kw(u"REPLACE")})
    root->GetTokenList()->Add(t);
  root->ViewFlag1 = 1;
  root->ViewFlag2 = 1;
  root->ForceToken = sc.Kw(u"FORCE");
  auto* name = sc.Name(u"v");
  root->ViewName = name;
  // The view's column list is a list of TLz_Attr names, which the description prints as "(a,b)"
  // without spaces.
  root->ViewColumns = sc.Items<TLz_Attr>({sc.Name(u"a"), sc.Name(u"b")});
  root->ViewQuery = sc.Query({u"a", u"b"}, {u"t"});
  root->ViewFlag3 = 1;
  TCreateViewSqlStatement view(DbVOracle);
  view.Root = root;
  // This does the same as Analyse, written out because the scene type differs.
  view.ParseStatement(nullptr, true);
  ASSERT_TRUE(view.IsParsed);
  EXPECT_EQ(view.OrReplace, 1);
  EXPECT_EQ(view.ForceOption, 1);
  const std::string desc = U8(view.GetSqlDesc());
  // The first 42 characters cover everything before the query. The head ends with "as" and a line
  // break, and the column list sits on its own line.
  EXPECT_EQ(desc.substr(0, 42), "create or replace force VIEW v\r\n(a,b) as\r\n");
  // Only the last 17 characters are checked, so the query text between the two parts may be laid
  // out in any way.
  EXPECT_EQ(desc.substr(desc.size() - 17), "\r\n with read only");
}

// An Oracle ADD list holding a table constraint becomes ADD CONSTRAINT; its
// text is ADD and the parenthesised constraints on the next line.
TEST(DdlModel, OracleAddListBecomesAddConstraint) {
  TScene x;
  auto* def = x.T.Make<TLzColumnDef>();
  def->ColumnNameToken = x.Id(u"col1");
  auto* pk = x.T.Make<TLzConstraint>();
  pk->ConstraintType = TLzConstraint::ctPrimarykey;
  pk->ConstraintLevel = 1;
  // The primary key carries a comma separator, as the second item of a written ADD list would.
  pk->SeparatorToken = x.T.Tok(u",", ttComma, ',');
  auto* option = x.T.Make<TLzAlterTableOption>();
  // The option has its own vendor field, which the statement's vendor does not set here because
  // Analyze is called directly.
  option->DbVendor = DbVOracle;
  option->OptionKind = TLzAlterTableOption::atoAddColumn;
  option->AddToken = x.Kw(u"ADD");
  option->LeftParenToken = x.T.Tok(u"(", ttLeftParenthesis, '(');
  option->RightParenToken = x.T.Tok(u")", ttRightParenthesis, ')');
  // The ADD list mixes a column definition with a table-level constraint.
  option->ColumnDefList = x.T.List({def, pk});
  TAlterTableStatement alter(DbVOracle);
  // Analyze is run on the option alone against a statement without a tree; 0 means it succeeded.
  ASSERT_EQ(option->Analyze(&alter), 0);
  // A table constraint found in the list turns the option's kind from add column into add
  // constraint.
  EXPECT_EQ(option->OptionKind, TLzAlterTableOption::atoAddConstraint);
  // Even after the kind changes, ColumnFields still gets one entry.
  EXPECT_EQ(option->ColumnFields->Count(), 1);
  // The text is ADD, a line break, and then the constraint in parentheses. The column definition
  // does not appear, and the primary key's empty column list prints as "(  )".
  EXPECT_EQ(U8(option->GetAsText()), "ADD\r\n(  primary key (  ))");
}

// Option texts of forms the SQL Server grammar does not make.
TEST(DdlModel, AlterTableOptionTexts) {
  TScene x;
  {
    auto* o = x.T.Make<TLzAlterTableOption>();
    o->DbVendor = DbVMysql;
    o->OptionKind = TLzAlterTableOption::atoAlterColumn;
    o->AlterToken = x.Kw(u"ALTER");
    o->ColumnToken = x.Kw(u"COLUMN");
    o->TargetName = x.Name(u"c");
    o->SetToken = x.Kw(u"set");
    o->DefaultToken = x.Kw(u"DEFAULT");
    o->DefaultValue = x.T.Tok(u"5", ttNumber, 263);
    // The plain text keeps ALTER as written but lowers the other keywords and puts two spaces
    // before set. The pretty text upper-cases every keyword and uses single spaces.
    EXPECT_EQ(U8(o->GetAsText()), "ALTER column c  set default 5");
    EXPECT_EQ(U8(o->GetAsPrettyText()), "ALTER COLUMN c SET DEFAULT 5");
  }
  {
    // The constructor's keyword defaults print in lower case.
    auto* o = x.T.Make<TLzAlterTableOption>();
    o->DbVendor = DbVMysql;
    o->OptionKind = TLzAlterTableOption::atoAddPrimaryKey;
    // No tokens are set, so the text is built from the constructor's defaults plus the one name
    // added to the column list.
    o->GetColumnNameList()->Add(x.Name(u"a"));
    EXPECT_EQ(U8(o->GetAsText()), "add primary key(a)");
  }
  {
    auto* o = x.T.Make<TLzAlterTableOption>();
    o->DbVendor = DbVOracle;
    o->OptionKind = TLzAlterTableOption::atoRenameConstraint;
    o->RenameToken = x.Kw(u"RENAME");
    o->ConstraintToken = x.Kw(u"CONSTRAINT");
    o->ConstraintName = x.Id(u"a");
    o->ConstraintToToken = x.Kw(u"TO");
    o->NewConstraintName = x.Id(u"b");
    EXPECT_EQ(U8(o->GetAsText()), "RENAME CONSTRAINT a TO b");
  }
  {
    auto* o = x.T.Make<TLzAlterTableOption>();
    // A kind that matches no form prints as an empty string rather than failing.
    o->OptionKind = 200;
    EXPECT_EQ(U8(o->GetAsText()), "");
  }
}

// With the comma before each name, the later names are padded one less, so
// every type starts in one column.
TEST(DdlModel, CreateTableNameWidths) {
  // Saved restores the three global format options when the test ends, even when an ASSERT returns
  // early, so later tests see the values from before.
  struct Saved {
    ~Saved() {
      GlobalFmtOpt->Createtable_Fieldlist_Comma = Comma;
      GlobalFmtOpt->Createtable_Fieldlist_Align_option = Align;
      GlobalFmtOpt->Misc_List_Style = Style;
    }
    // These members are initialised when saved is constructed, before any case changes the
    // globals.
    ILinefeedsCommaOption Comma = GlobalFmtOpt->Createtable_Fieldlist_Comma;
    IAlignOption Align = GlobalFmtOpt->Createtable_Fieldlist_Align_option;
    IAlignStyle Style = GlobalFmtOpt->Misc_List_Style;
  } saved;
  struct Case {
    ILinefeedsCommaOption Comma;
    IAlignOption Align;
    IAlignStyle Style;
    const char* Pretty;
  };
  // With left alignment the pad width is the longest name plus one, which is 10 + 1 = 11.
  // Before-comma forms pad the later names one or two less, so ",name" and ", name" still end in
  // the same column as "id". Right alignment pads "id" with 8 spaces so it ends where created_at
  // ends.
  const Case cases[] = {
      {lfAfterComma, aloLeft, asStacked,
       "CREATE TABLE t (\r\n  id         INT,\r\n  name       INT,\r\n  created_at INT)"},
      {lfBeforeComma, aloLeft, asStacked,
       "CREATE TABLE t (\r\n  id          INT\r\n  ,name       INT\r\n  ,created_at INT)"},
      {lfbeforeCommaWithSpace, aloLeft, asStacked,
       "CREATE TABLE t (\r\n  id           INT\r\n  , name       INT\r\n  , created_at INT)"},
      {lfAfterComma, aloRight, asStacked,
       "CREATE TABLE t (\r\n          id INT,\r\n        name INT,\r\n  created_at INT)"},
      // Wrapped: one line, the separators only, no padding.
      {lfAfterComma, aloLeft, asWrapped, "CREATE TABLE t (\r\n  id INT,name INT,created_at INT)"},
  };
  for (const Case& c : cases) {
    // The globals are set before the tree is built and printed, so each case prints with its own
    // options.
    GlobalFmtOpt->Createtable_Fieldlist_Comma = c.Comma;
    GlobalFmtOpt->Createtable_Fieldlist_Align_option = c.Align;
    GlobalFmtOpt->Misc_List_Style = c.Style;
    TScene x;
    // Comma set to true gives the definition a comma separator token; the first column is built
    // without one, matching how a list is written.
    auto column = [&](const WideString& Name, bool Comma) {
      auto* def = x.T.Make<TLzColumnDef>();
      def->ColumnNameToken = x.Id(Name);
      auto* type = x.T.Make<TLz_TypeName>();
      type->SetTypeToken(x.Kw(u"INT"));
      def->SetColumnType(type);
      if (Comma) def->SeparatorToken = x.T.Tok(u",", ttComma, ',');
      return def;
    };
    auto* root = x.Node<TLz_CreateTableStmt>({x.Kw(u"CREATE"), x.Kw(u"TABLE"), x.T.Tok(u"(", ttLeftParenthesis, '('),
                                              x.T.Tok(u")", ttRightParenthesis, ')')});
    root->TableName = x.Name(u"t");
    root->TableElements = x.T.List({column(u"id", false), column(u"name", true), column(u"created_at", true)});
    TCreateTableSqlStatement create(DbVMssql);
    Analyse(create, root);
    ASSERT_TRUE(create.IsParsed);
    EXPECT_EQ(U8(create.GetAsPrettyText()), c.Pretty);
  }
}

// A printer owned by a node of another class says so.
TEST(DdlModel, PrinterOwnerCheck) {
  // The printer is handed a plain TLz_Node instead of a CREATE TABLE statement.
  TLz_Node other;
  TCreateTableSqlStatementPP printer(&other);
  WideString text;
  // Instead of faulting on the wrong owner, the printer writes a message naming the expected class
  // and the class it got.
  printer.GetPrettyText(text);
  EXPECT_EQ(U8(text), "Owner class should be TCreateTableSqlStatement, error classtype:TLz_Node");
}

}  // namespace ddlmodeltest
