// Every alternative of the DB2 table definition rules a client reads, one row
// each: each column and table constraint form with its attributes, each data
// type, each CREATE TABLE shape and option, CREATE INDEX / VIEW, DROP, each
// ALTER TABLE alteration. The rows state the whole tree (its dump), the
// statement's text and the kind-valued fields a dump does not show; printing
// copies the tokens and so keeps a word the tree dropped.
#include <gtest/gtest.h>

#include <string>

#include "core/lzbasetype.h"
#include "grammartestutil.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/sqlstatement.h"

namespace db2ddlalternativestest {

using grammartest::Dump;

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The only statement of Sql through a DB2 driver, analysed; an error or a
// second statement fails the row.
struct TAnalysed {
  // The constructor parses the text as DB2 and keeps only a statement list that has exactly one
  // entry. If the list is missing, or holds zero or several statements, ADD_FAILURE records a
  // non-fatal failure and the constructor returns with Statement still null. Text and RootAs then
  // give "" and null, so the row's later checks fail without dereferencing anything.
  explicit TAnalysed(const std::string& Sql) : Driver(DbVDB2) {
    // The text has to be in the driver, converted to wide form, before Parse runs, because Parse
    // works on whatever SetSqlText last stored.
    Driver.SetSqlText(Utf8ToWide(Sql));
    Driver.Parse();
    // The list is read only after Parse, since Parse is what fills it. A null list counts the same
    // as a list without exactly one statement.
    TLzStatementList* list = Driver.SqlStatements();
    if (list == nullptr || list->Count() != 1) {
      ADD_FAILURE() << "not one statement";
      return;
    }
    // The count check above guarantees that index 0 exists and is the only entry.
    Statement = list->GetStatements(0);
    // This is non-fatal, so a statement with reported errors still goes through the text and tree
    // comparisons. The driver's messages are converted and appended to the failure output.
    EXPECT_EQ(Statement->ErrorCount, 0) << U8(Driver.ErrorMessages());
  }
  // Gives "" when no statement was taken. That never equals an expected text, because every
  // expected text starts with a keyword, so the row fails instead of crashing. Otherwise it is the
  // statement's printed text in UTF-8, compared character for character, including "\r\n" line
  // breaks and runs of spaces.
  std::string Text() const { return Statement == nullptr ? "" : U8(Statement->GetAsText()); }
  // Unlike Text and RootAs, this does not test Statement itself. It hands the pointer to the
  // shared Dump helper, and the result is compared with a row's whole Tree string.
  std::string Tree() const { return Dump(Statement); }
  // Casts the statement's root to the node type the caller expects. The result is null when there
  // is no statement or when the root has another dynamic type. For example, ElementFacts turns
  // that null into "no elements", which matches no row.
  template <class N>
  N* RootAs() const {
    return Statement == nullptr ? nullptr : dynamic_cast<N*>(Statement->Root);
  }
  // The driver is built for DbVDB2 in the constructor's initializer. It stays a member for the
  // object's lifetime, because Statement is taken from the statement list it produced.
  TCustomTessaro Driver;
  // Starts as null so that an early return from the constructor leaves a value that Text, RootAs
  // and the ASSERT_NE in CheckStatementRows can test.
  TCustomSqlStatement* Statement = nullptr;
};

// A constraint's kind-valued fields: "type/level", the name, the REFERENCES
// clause's action bytes (which, on delete, on update), the check attributes'
// order, the generated column's form.
std::string Facts(TLzConstraint* C) {
  // A null constraint, which includes a list item that is not a TLzConstraint, prints "-". It
  // still takes its place in the "|" list, so a wrong node kind shifts nothing and stays visible.
  if (C == nullptr) return "-";
  // Type and level come first, joined by "/". The rows show level 0 on column constraints and 1 on
  // table constraints. For example, NOT NULL on a column gives "1/0", and a table-level CHECK
  // gives "6/1".
  std::string s = std::to_string(C->ConstraintType) + "/" + std::to_string(C->ConstraintLevel);
  // An empty name adds nothing, so unnamed constraints print no " name=". "CONSTRAINT nn NOT NULL"
  // on a column gives "1/0 name=nn".
  if (!C->ConstraintName.empty()) s += " name=" + U8(C->ConstraintName);
  // The three action fields print in a fixed order: KeyAction, KeyDeleteReference, then
  // KeyUpdateReference. The rows give "ref=0,0,0" for a bare REFERENCES p, "1,2,0" for ON DELETE
  // CASCADE, and "3,0,4" for ON DELETE NO ACTION ON UPDATE SET DEFAULT.
  if (const TLzConstraintRefClause* r = C->RefClause)
    s += " ref=" + std::to_string(r->KeyAction) + "," + std::to_string(r->KeyDeleteReference) + "," +
         std::to_string(r->KeyUpdateReference);
  // Printed only when the attributes node is the DB2 check-attributes node; any other or null node
  // adds nothing. Every column or table constraint row here gives "order=1", whether ENFORCED, NOT
  // ENFORCED or a QUERY OPTIMIZATION form follows.
  if (auto* a = dynamic_cast<TLz_Db2CheckConstraintAttributes*>(C->CheckAttributesNode))
    s += " order=" + std::to_string(a->Form);
  // Only a generated-column node adds a form. The rows show the DEFAULT and WITH DEFAULT forms as
  // 1, the IDENTITY forms as 2, and GENERATED ALWAYS AS ( expression ) as 3, all on constraint
  // type 21.
  if (auto* g = dynamic_cast<TLz_Db2GeneratedColumnSpec*>(C->Kind21Node)) s += " form=" + std::to_string(g->Form);
  // The parts always come in the same order: type/level, name, ref, order, form. So "REFERENCES p
  // (k, l) ON DELETE CASCADE ENFORCED" yields "8/0 ref=1,2,0 order=1".
  return s;
}

// The facts of each constraint of each element of a CREATE TABLE, "|"
// between two; a column's type code first, as "ft=N", with its array
// bounds as "[n]".
std::string ElementFacts(TLz_CreateTableStmt* Create) {
  // A root that is not a CREATE TABLE node, or a CREATE TABLE without an element list, gives "no
  // elements". No row expects that string, so such a parse fails the row.
  if (Create == nullptr || Create->TableElements == nullptr) return "no elements";
  std::string out;
  // Puts "|" before every part except the first. For "a INT NULL UNIQUE" the parts "ft=39", "2/0"
  // and "3/0" become "ft=39|2/0|3/0".
  auto add = [&](const std::string& Part) { out += (out.empty() ? "" : "|") + Part; };
  // Elements are visited in source order. AsNode unwraps each visited item to its node before the
  // kind checks below.
  for (TLzVisitedAbs* element : Create->TableElements->Items) {
    // A column contributes its type part first and then one part per column constraint. Every
    // other element is read as a table constraint through Facts.
    if (auto* column = dynamic_cast<TLzColumnDef*>(AsNode(element))) {
      // A column written without a type, as in "a NOT NULL", gives no "ft=" part, so its facts are
      // just "1/0".
      if (TLz_TypeName* type = column->ColumnType) {
        // The rows give the codes directly: for example INT is 39, INTEGER is 13 and a user type
        // such as my_type is 2.
        std::string f = "ft=" + std::to_string(type->ft);
        // Bounds are appended to the type part one "[...]" per entry in source order, so "a
        // INT[3][]" gives "ft=39[3][]". The text and tree of the same row show no brackets at all.
        if (TLz_List* bounds = type->Rare().arrayBounds)
          for (TLzVisitedAbs* bound : bounds->Items) {
            // A bound that is not a TLzValue, or that has no source token, prints as "[]" rather
            // than being skipped. This is how the empty bound of "INT[]" shows up.
            auto* value = dynamic_cast<TLzValue*>(AsNode(bound));
            TSourceToken* size = value != nullptr ? value->SourceToken : nullptr;
            // The bound's source code is printed as written, so "[3]" carries the digit exactly as
            // it appeared in the SQL.
            f += "[" + (size != nullptr ? U8(size->SourceCode) : std::string()) + "]";
          }
        // The type part is added before the constraint loop, so a column's parts always start with
        // "ft=" when it has a type.
        add(f);
      }
      // A column without constraints has no list here. "a INT" therefore gives "ft=39" alone.
      if (column->RawColumnConstraintList != nullptr)
        for (TLzVisitedAbs* item : column->RawColumnConstraintList->Items)
          add(Facts(dynamic_cast<TLzConstraint*>(AsNode(item))));
    } else {
      // Table-level elements such as CHECK, UNIQUE, PRIMARY KEY and FOREIGN KEY arrive here. Their
      // level prints as 1, for example "6/1" for "CHECK (a > 0)".
      add(Facts(dynamic_cast<TLzConstraint*>(AsNode(element))));
    }
  }
  return out;
}

// The kind-valued fields of a statement node the dump does not show: each
// ALTER TABLE option's kind, drop kind, column alteration kind, generated
// column form, check attributes' order and altered column; a CREATE TABLE's
// materialized-query options kind; CREATE INDEX's unique flag and each key's
// order; CREATE VIEW's or-replace, force and check flags and check name;
// whether DROP INDEX / VIEW keep their FORCE / CASCADE.
std::string NodeFacts(TLz_Node* Root) {
  // Parts are joined by single spaces. For "CREATE UNIQUE INDEX i ON t (a DESC, b)" the parts
  // "unique=1", "2" and "0" become "unique=1 2 0".
  std::string s;
  auto add = [&](const std::string& Part) { s += (s.empty() ? "" : " ") + Part; };
  // The branches are tried by dynamic type and only the first match runs. A root of any other
  // type, such as DROP TABLE, gives "", which is what those rows expect.
  if (auto* alter = dynamic_cast<TLz_alterTableStmt*>(Root)) {
    if (alter->AlterOptions != nullptr)
      for (TLzVisitedAbs* item : alter->AlterOptions->Items) {
        // Items that are not alter-table options are skipped without leaving a marker. Only
        // options add parts.
        auto* o = dynamic_cast<TLzAlterTableOption*>(AsNode(item));
        if (o == nullptr) continue;
        // Option kind and drop kind, joined by "/". The rows give "0/0" for ADD COLUMN, "19/2" for
        // DROP FOREIGN KEY, and "36/0" for each table option such as PCTFREE, VOLATILE or DATA
        // CAPTURE.
        std::string f = std::to_string(o->OptionKind) + "/" + std::to_string(o->Db2DropKind);
        // A column alteration adds its form. The rows show SET DATA TYPE as 1, SET with a default
        // or generated spec as 2, SET EXPRESSION as 3, SET INLINE LENGTH as 4 and COMPRESS as 5.
        if (auto* c = dynamic_cast<TLz_Db2ColumnAlteration*>(o->Db2ColumnAlteration)) {
          f += " alter=" + std::to_string(c->Form);
          // The generated spec inside an alteration adds its own form after the alteration's. "SET
          // WITH DEFAULT 1" therefore gives "alter=2 form=1".
          if (auto* g = dynamic_cast<TLz_Db2GeneratedColumnSpec*>(c->Node1)) f += " form=" + std::to_string(g->Form);
        }
        // The printed target name follows the alteration parts. A whole "ALTER COLUMN d SET WITH
        // DEFAULT 1" option reads "2/0 alter=2 form=1 column=d".
        if (o->TargetNameAttr != nullptr) f += " column=" + U8(o->TargetNameAttr->GetAsText());
        // ALTER FOREIGN KEY and ALTER CHECK carry their attributes here. The rows give "order=2"
        // for "ENABLE QUERY OPTIMIZATION ENFORCED" and "order=1" when ENFORCED or NOT ENFORCED
        // leads or stands alone.
        if (auto* a = dynamic_cast<TLz_Db2CheckConstraintAttributes*>(o->Db2ConstraintAlteration))
          f += " order=" + std::to_string(a->Form);
        // An added table constraint is described with the same Facts used for CREATE TABLE. "ADD
        // CONSTRAINT u UNIQUE (a)" gives "10/0 constraint=3/1 name=u", with the constraint at
        // table level 1.
        if (auto* c = dynamic_cast<TLzConstraint*>(o->Db2ConstraintNode)) f += " constraint=" + Facts(c);
        // Each option adds one part. Three alterations in one statement give three parts, as in
        // "0/0 2/0 alter=1 column=d 18/1".
        add(f);
      }
  } else if (auto* create = dynamic_cast<TLz_CreateTableStmt*>(Root)) {
    // Only materialized-query options add a part. WITH NO DATA gives "mqt=1" and DATA INITIALLY
    // DEFERRED gives "mqt=2". Every other CREATE TABLE option, partitioning or tablespace
    // included, leaves the facts empty.
    if (auto* m = dynamic_cast<TLz_Db2MaterializedQueryTableOptions*>(create->OptionPart))
      add("mqt=" + std::to_string(m->Form));
  } else if (auto* index = dynamic_cast<TLz_CreateIndexSqlStatement*>(Root)) {
    // The index kind is always printed. The rows show 0 for CREATE INDEX and 1 for CREATE UNIQUE
    // INDEX.
    add("unique=" + std::to_string(index->IndexKind));
    // Keys are printed in order, one number each, only for keys that are dummy nodes. The rows
    // show no order as 0, ASC as 1 and DESC as 2, so "(a ASC, b DESC, c)" adds "1 2 0".
    if (index->IndexColumns != nullptr)
      for (TLzVisitedAbs* item : index->IndexColumns->Items)
        if (auto* key = dynamic_cast<TLz_DummyNode*>(AsNode(item))) add(std::to_string(key->Int1));
  } else if (auto* view = dynamic_cast<TLz_CreateViewSqlStatement*>(Root)) {
    // View columns are joined by "," without spaces and wrapped in parentheses after the view
    // name. A view without a column list prints "v()", and "(x, y)" prints "v(x,y)".
    std::string columns;
    if (view->ViewColumns != nullptr)
      for (TLzVisitedAbs* item : view->ViewColumns->Items) columns += (columns.empty() ? "" : ",") + U8(AsNode(item)->GetAsText());
    add(U8(view->ViewName->GetAsText()) + "(" + columns + ")");
    // All three flags are always printed. The rows show OR REPLACE setting replace to 1, FORCE
    // setting force to 1, WITH READ ONLY giving check=1 and WITH CHECK OPTION giving check=2.
    add("replace=" + std::to_string(view->ViewFlag1) + " force=" + std::to_string(view->ViewFlag2) +
        " check=" + std::to_string(view->ViewFlag3));
    // The name after CONSTRAINT in the check clause is held here. It prints only when present, as
    // "name=r" for "WITH READ ONLY CONSTRAINT r".
    if (!view->ViewText.empty()) add("name=" + U8(view->ViewText));
  } else if (auto* drop = dynamic_cast<TLz_DropIndexSqlStatement*>(Root)) {
    // Force is 1 whenever the flag node exists; its contents are not read. "DROP INDEX i FORCE"
    // gives "i force=1" and "DROP INDEX i" gives "i force=0".
    add(U8(drop->DropName->GetAsText()) + std::string(" force=") + (drop->DropFlag != nullptr ? "1" : "0"));
  } else if (auto* drop = dynamic_cast<TLz_DropViewSqlStatement*>(Root)) {
    // Cascade follows the same presence rule. "DROP VIEW v CASCADE CONSTRAINTS" gives "v
    // cascade=1".
    add(U8(drop->DropName->GetAsText()) + std::string(" cascade=") + (drop->DropFlag != nullptr ? "1" : "0"));
  }
  return s;
}

// One row of an element-list table. CheckTableRows supplies the fixed text around each field, so a
// row holds only what differs between alternatives.
struct TTableRow {
  const char* Elements;  // between the parentheses of CREATE TABLE t ( ... )
  const char* Facts;     // ElementFacts
  const char* Text;      // the statement's text between "create table t(" and ")"
  const char* Tree;      // the statement's dump between "( " and " )"
};

// Each row is checked in three ways: its element facts, its printed text and its dump. Every check
// is an EXPECT, so a failing row neither stops the loop nor hides the other two comparisons for
// that row.
void CheckTableRows(const TTableRow* Begin, const TTableRow* End) {
  for (const TTableRow* row = Begin; row != End; ++row) {
    // The input is upper case with a space before "(". The expected text below is lower case and
    // has no space before "(", because printing renders the statement's head in its own way. Only
    // the inside of the parentheses varies between rows.
    const std::string sql = std::string("CREATE TABLE t (") + row->Elements + ")";
    // Every failure raised in this iteration carries the full SQL, so a failing row can be found
    // among dozens in one test.
    SCOPED_TRACE(sql);
    TAnalysed a(sql);
    // If the parse gave some other root, RootAs yields null and ElementFacts returns "no
    // elements", which fails the comparison instead of crashing.
    EXPECT_EQ(ElementFacts(a.RootAs<TLz_CreateTableStmt>()), row->Facts);
    // In the printed text, elements after the first start on a new line after ",\r\n". Unnamed
    // table constraints get a two-space indent, as in "a INT,\r\n  CHECK ( a > 0 )", while a named
    // one starts at "CONSTRAINT".
    EXPECT_EQ(a.Text(), std::string("create table t(") + row->Text + ")");
    // The dump wraps the elements in the CREATE TABLE node with the table name t. The row's Tree
    // is the comma-separated element nodes alone, as in "TLzField(...) , TLzConstraint(...)".
    EXPECT_EQ(a.Tree(), std::string("TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( ") + row->Tree + " ))");
  }
}

// ---------------------------------------------------------------- column constraints

// Each column constraint body, with and without CONSTRAINT name, each
// referential action and check attribute form, each default and generated
// form, and the second and later constraints of a column. Check attributes
// after REFERENCES once fell out of the constraint's text and walk.
TEST(Db2DdlAlternatives, ColumnConstraints) {
  // Expected texts are exact, including the runs of spaces before a constraint and the trailing
  // space after ENFORCED or NOT ENFORCED. A row whose spacing changes fails even when the tree is
  // unchanged.
  const TTableRow rows[] = {
      {"c INTEGER CONSTRAINT nn NOT NULL WITH DEFAULT 0", "ft=13|1/0 name=nn|21/0 form=1", "c INTEGER CONSTRAINT nn NOT NULL   WITH DEFAULT 0", "TLzField(c TLz_TypeName(INTEGER) TLzConstraint(CONSTRAINT nn NOT NULL) TLzConstraint(TLz_Db2GeneratedColumnSpec(WITH DEFAULT TLzCustomExpression{0})))"},
      {"a NOT NULL", "1/0", "a   NOT NULL", "TLzField(a TLzConstraint(NOT NULL))"},
      {"a INT NULL UNIQUE", "ft=39|2/0|3/0", "a INT   NULL   UNIQUE", "TLzField(a TLz_TypeName(INT) TLzConstraint(NULL) TLzConstraint(UNIQUE))"},
      {"a INT PRIMARY KEY", "ft=39|4/0", "a INT   PRIMARY KEY", "TLzField(a TLz_TypeName(INT) TLzConstraint(PRIMARY KEY))"},
      {"a INT CHECK (a > 0)", "ft=39|6/0", "a INT   CHECK ( a > 0 )", "TLzField(a TLz_TypeName(INT) TLzConstraint(CHECK ( TLzCustomExpression{a > 0} )))"},
      {"a INT CHECK (a > 0) ENFORCED", "ft=39|6/0 order=1", "a INT   CHECK ( a > 0 ) ENFORCED ", "TLzField(a TLz_TypeName(INT) TLzConstraint(CHECK ( TLzCustomExpression{a > 0} ) TLz_Db2CheckConstraintAttributes(ENFORCED)))"},
      {"a INT CHECK (a > 0) NOT ENFORCED ENABLE QUERY OPTIMIZATION", "ft=39|6/0 order=1", "a INT   CHECK ( a > 0 ) NOT ENFORCED ENABLE QUERY OPTIMIZATION", "TLzField(a TLz_TypeName(INT) TLzConstraint(CHECK ( TLzCustomExpression{a > 0} ) TLz_Db2CheckConstraintAttributes(NOT ENFORCED ENABLE QUERY OPTIMIZATION)))"},
      {"a INT CHECK (a > 0) DISABLE QUERY OPTIMIZATION", "ft=39|6/0 order=1", "a INT   CHECK ( a > 0 ) DISABLE QUERY OPTIMIZATION", "TLzField(a TLz_TypeName(INT) TLzConstraint(CHECK ( TLzCustomExpression{a > 0} ) TLz_Db2CheckConstraintAttributes(DISABLE QUERY OPTIMIZATION)))"},
      {"a INT CHECK (a DETERMINED BY b) NOT ENFORCED", "ft=39|6/0 order=1", "a INT   CHECK ( a DETERMINED BY b ) NOT ENFORCED ", "TLzField(a TLz_TypeName(INT) TLzConstraint(CHECK ( TLzCustomExpression{a DETERMINED BY b} ) TLz_Db2CheckConstraintAttributes(NOT ENFORCED)))"},
      {"a INT CHECK ((a) DETERMINED BY (b))", "ft=39|6/0", "a INT   CHECK ( (a) DETERMINED BY (b) )", "TLzField(a TLz_TypeName(INT) TLzConstraint(CHECK ( TLzCustomExpression{(a) DETERMINED BY (b)} )))"},
      {"a INT CHECK ((a, b) DETERMINED BY (c, d))", "ft=39|6/0", "a INT   CHECK ( (a,b) DETERMINED BY (c,d) )", "TLzField(a TLz_TypeName(INT) TLzConstraint(CHECK ( TLzCustomExpression{(a,b) DETERMINED BY (c,d)} )))"},
      {"a INT REFERENCES p", "ft=39|8/0 ref=0,0,0", "a INT    REFERENCES p", "TLzField(a TLz_TypeName(INT) TLzConstraint(TLzConstraintRefClause(REFERENCES TLz_Attr{p})))"},
      {"a INT REFERENCES p (k, l) ON DELETE CASCADE ENFORCED", "ft=39|8/0 ref=1,2,0 order=1", "a INT    REFERENCES p(k,l) ON DELETE CASCADE ENFORCED ", "TLzField(a TLz_TypeName(INT) TLzConstraint(TLzConstraintRefClause(REFERENCES TLz_Attr{p} ( TLzConstraintColumnList(TLzConstraintColumn(TLz_Attr{k}) , TLzConstraintColumn(TLz_Attr{l})) ) ON DELETE CASCADE) TLz_Db2CheckConstraintAttributes(ENFORCED)))"},
      {"a BLOB LOGGED COMPACT", "ft=75|19/0", "a BLOB    LOGGED COMPACT", "TLzField(a TLz_TypeName(BLOB) TLzConstraint(LOGGED COMPACT))"},
      {"a BLOB LOGGED NOT COMPACT", "ft=75|19/0", "a BLOB    LOGGED NOT COMPACT", "TLzField(a TLz_TypeName(BLOB) TLzConstraint(LOGGED NOT COMPACT))"},
      {"a BLOB NOT LOGGED COMPACT", "ft=75|19/0", "a BLOB    NOT LOGGED COMPACT", "TLzField(a TLz_TypeName(BLOB) TLzConstraint(NOT LOGGED COMPACT))"},
      {"a BLOB NOT LOGGED NOT COMPACT", "ft=75|19/0", "a BLOB    NOT LOGGED NOT COMPACT", "TLzField(a TLz_TypeName(BLOB) TLzConstraint(NOT LOGGED NOT COMPACT))"},
      {"a DATALINK LINKTYPE URL NO LINK CONTROL", "ft=105|20/0", "a DATALINK   LINKTYPE URL NO LINK CONTROL", "TLzField(a TLz_TypeName(DATALINK) TLzConstraint(LINKTYPE URL NO LINK CONTROL))"},
      {"a DATALINK LINKTYPE URL FILE LINK CONTROL INTEGRITY ALL READ PERMISSION FS WRITE PERMISSION FS RECOVERY NO ON UNLINK RESTORE", "ft=105|20/0", "a DATALINK   LINKTYPE URL FILE LINK CONTROL INTEGRITY ALL READ PERMISSION FS WRITE PERMISSION FS RECOVERY NO ON UNLINK RESTORE", "TLzField(a TLz_TypeName(DATALINK) TLzConstraint(LINKTYPE URL FILE LINK CONTROL INTEGRITY ALL READ PERMISSION FS WRITE PERMISSION FS RECOVERY NO ON UNLINK RESTORE))"},
      {"a DATALINK LINKTYPE URL FILE LINK CONTROL INTEGRITY ALL READ PERMISSION DB WRITE PERMISSION BLOCKED RECOVERY YES ON UNLINK DELETE", "ft=105|20/0", "a DATALINK   LINKTYPE URL FILE LINK CONTROL INTEGRITY ALL READ PERMISSION DB WRITE PERMISSION BLOCKED RECOVERY YES ON UNLINK DELETE", "TLzField(a TLz_TypeName(DATALINK) TLzConstraint(LINKTYPE URL FILE LINK CONTROL INTEGRITY ALL READ PERMISSION DB WRITE PERMISSION BLOCKED RECOVERY YES ON UNLINK DELETE))"},
      {"a DATALINK LINKTYPE URL FILE LINK CONTROL MODE DB2OPTIONS", "ft=105|20/0", "a DATALINK   LINKTYPE URL FILE LINK CONTROL MODE DB2OPTIONS", "TLzField(a TLz_TypeName(DATALINK) TLzConstraint(LINKTYPE URL FILE LINK CONTROL MODE DB2OPTIONS))"},
      {"a INT WITH DEFAULT", "ft=39|21/0 form=1", "a INT   WITH DEFAULT", "TLzField(a TLz_TypeName(INT) TLzConstraint(TLz_Db2GeneratedColumnSpec(WITH DEFAULT)))"},
      {"a INT DEFAULT 5", "ft=39|21/0 form=1", "a INT   DEFAULT 5", "TLzField(a TLz_TypeName(INT) TLzConstraint(TLz_Db2GeneratedColumnSpec(DEFAULT TLzCustomExpression{5})))"},
      {"a INT GENERATED ALWAYS AS IDENTITY", "ft=39|21/0 form=2", "a INT   GENERATED ALWAYS AS IDENTITY", "TLzField(a TLz_TypeName(INT) TLzConstraint(TLz_Db2GeneratedColumnSpec(GENERATED ALWAYS AS IDENTITY)))"},
      {"a INT GENERATED BY DEFAULT AS IDENTITY (START WITH 1, INCREMENT BY 1, NO CYCLE)", "ft=39|21/0 form=2", "a INT   GENERATED BY DEFAULT AS IDENTITY ( START WITH 1, INCREMENT BY 1, NO CYCLE )", "TLzField(a TLz_TypeName(INT) TLzConstraint(TLz_Db2GeneratedColumnSpec(GENERATED BY DEFAULT AS IDENTITY ( START WITH 1 , INCREMENT BY 1 , NO CYCLE ))))"},
      {"a INT GENERATED ALWAYS AS IDENTITY (MAXVALUE 9, NO MAXVALUE, MINVALUE 1, NO MINVALUE, CYCLE, CACHE 5, NO CACHE, ORDER, NO ORDER)", "ft=39|21/0 form=2", "a INT   GENERATED ALWAYS AS IDENTITY ( MAXVALUE 9, NO MAXVALUE, MINVALUE 1, NO MINVALUE, CYCLE, CACHE 5, NO CACHE, ORDER, NO ORDER )", "TLzField(a TLz_TypeName(INT) TLzConstraint(TLz_Db2GeneratedColumnSpec(GENERATED ALWAYS AS IDENTITY ( MAXVALUE 9 , NO MAXVALUE , MINVALUE 1 , NO MINVALUE , CYCLE , CACHE 5 , NO CACHE , ORDER , NO ORDER ))))"},
      {"a INT GENERATED BY DEFAULT AS IDENTITY", "ft=39|21/0 form=2", "a INT   GENERATED BY DEFAULT AS IDENTITY", "TLzField(a TLz_TypeName(INT) TLzConstraint(TLz_Db2GeneratedColumnSpec(GENERATED BY DEFAULT AS IDENTITY)))"},
      {"a INT GENERATED ALWAYS AS (b + 1)", "ft=39|21/0 form=3", "a INT   GENERATED ALWAYS AS ( b + 1 )", "TLzField(a TLz_TypeName(INT) TLzConstraint(TLz_Db2GeneratedColumnSpec(GENERATED ALWAYS AS ( TLzCustomExpression{b + 1} ))))"},
      {"a INT GENERATED ALWAYS AS (INTEGER b)", "ft=39|21/0 form=3", "a INT   GENERATED ALWAYS AS ( INTEGER b )", "TLzField(a TLz_TypeName(INT) TLzConstraint(TLz_Db2GeneratedColumnSpec(GENERATED ALWAYS AS ( INTEGER TLzCustomExpression{b} ))))"},
      {"a CLOB INLINE LENGTH 100", "ft=76|22/0", "a CLOB   INLINE LENGTH 100", "TLzField(a TLz_TypeName(CLOB) TLzConstraint(INLINE LENGTH 100))"},
      {"a INT COMPRESS SYSTEM DEFAULT", "ft=39|23/0", "a INT   COMPRESS SYSTEM DEFAULT", "TLzField(a TLz_TypeName(INT) TLzConstraint(COMPRESS SYSTEM DEFAULT))"},
  };
  // The array is walked from first to last row, and each row is parsed by its own driver.
  CheckTableRows(std::begin(rows), std::end(rows));
}

// Each table constraint body, named and unnamed, with a second column of
// its lists and the referential actions in either order.
TEST(Db2DdlAlternatives, TableConstraints) {
  // The first row has no constraint and shows the plain "," separator between two columns. The
  // rest cover each table constraint body, and their level shows as 1 in the facts.
  const TTableRow rows[] = {
      {"a INT, b CHAR(3)", "ft=39|ft=46", "a INT,\r\nb CHAR(3)", "TLzField(a TLz_TypeName(INT)) , TLzField(b TLz_TypeName(CHAR ( 3 )))"},
      {"a INT, CHECK (a > 0)", "ft=39|6/1", "a INT,\r\n  CHECK ( a > 0 )", "TLzField(a TLz_TypeName(INT)) , TLzConstraint(CHECK ( TLzCustomExpression{a > 0} ))"},
      {"a INT, CONSTRAINT c CHECK (a > 0) ENFORCED", "ft=39|6/1 name=c order=1", "a INT,\r\nCONSTRAINT c CHECK ( a > 0 ) ENFORCED ", "TLzField(a TLz_TypeName(INT)) , TLzConstraint(CONSTRAINT c CHECK ( TLzCustomExpression{a > 0} ) TLz_Db2CheckConstraintAttributes(ENFORCED))"},
      {"a INT, UNIQUE (a, b)", "ft=39|3/1", "a INT,\r\n  UNIQUE (a,b )", "TLzField(a TLz_TypeName(INT)) , TLzConstraint(UNIQUE ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) ))"},
      {"a INT, CONSTRAINT pk PRIMARY KEY (a, b)", "ft=39|4/1 name=pk", "a INT,\r\nCONSTRAINT pk PRIMARY KEY ( a,b )", "TLzField(a TLz_TypeName(INT)) , TLzConstraint(CONSTRAINT pk PRIMARY KEY ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) ))"},
      {"a INT, FOREIGN KEY (a)", "ft=39|5/1", "a INT,\r\n  FOREIGN KEY ( a )", "TLzField(a TLz_TypeName(INT)) , TLzConstraint(FOREIGN KEY ( TLz_AttrList(TLz_Attr{a}) ))"},
      {"a INT, FOREIGN KEY (a, b) REFERENCES p", "ft=39|5/1 ref=0,0,0", "a INT,\r\n  FOREIGN KEY ( a,b ) REFERENCES p", "TLzField(a TLz_TypeName(INT)) , TLzConstraint(FOREIGN KEY ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) ) TLzConstraintRefClause(REFERENCES TLz_Attr{p}))"},
      {"a INT, FOREIGN KEY (a) REFERENCES p (k) ON UPDATE RESTRICT ON DELETE SET NULL", "ft=39|5/1 ref=3,3,1", "a INT,\r\n  FOREIGN KEY ( a ) REFERENCES p(k) ON UPDATE RESTRICT ON DELETE SET NULL", "TLzField(a TLz_TypeName(INT)) , TLzConstraint(FOREIGN KEY ( TLz_AttrList(TLz_Attr{a}) ) TLzConstraintRefClause(REFERENCES TLz_Attr{p} ( TLzConstraintColumnList(TLzConstraintColumn(TLz_Attr{k})) ) ON UPDATE RESTRICT ON DELETE SET NULL))"},
      {"a INT, FOREIGN KEY (a) REFERENCES p (k) ON DELETE NO ACTION ON UPDATE SET DEFAULT NOT ENFORCED", "ft=39|5/1 ref=3,0,4 order=1", "a INT,\r\n  FOREIGN KEY ( a ) REFERENCES p(k) ON DELETE NO ACTION ON UPDATE SET DEFAULT NOT ENFORCED ", "TLzField(a TLz_TypeName(INT)) , TLzConstraint(FOREIGN KEY ( TLz_AttrList(TLz_Attr{a}) ) TLzConstraintRefClause(REFERENCES TLz_Attr{p} ( TLzConstraintColumnList(TLzConstraintColumn(TLz_Attr{k})) ) ON DELETE NO ACTION ON UPDATE SET DEFAULT) TLz_Db2CheckConstraintAttributes(NOT ENFORCED))"},
      {"a INT, FOREIGN KEY (a) REFERENCES p ON UPDATE NO ACTION", "ft=39|5/1 ref=2,0,0", "a INT,\r\n  FOREIGN KEY ( a ) REFERENCES p ON UPDATE NO ACTION", "TLzField(a TLz_TypeName(INT)) , TLzConstraint(FOREIGN KEY ( TLz_AttrList(TLz_Attr{a}) ) TLzConstraintRefClause(REFERENCES TLz_Attr{p} ON UPDATE NO ACTION))"},
  };
  // Each of these table-constraint rows is checked independently through CheckTableRows.
  CheckTableRows(std::begin(rows), std::end(rows));
}

// ---------------------------------------------------------------- data types

// Each data type with each of its length, precision, unit and FOR BIT DATA
// forms: the type code, its array bounds and its tokens. A column's array
// bounds reach neither its text nor its walk.
TEST(Db2DdlAlternatives, DataTypes) {
  // Several spellings share one code in these rows: CHARACTER, CHARACTER VARYING and CHARACTER
  // LARGE OBJECT are all 45, and CHAR with its variants is 46. The ft value alone does not tell
  // these forms apart; the text and tree do.
  const TTableRow rows[] = {
      {"a my_type", "ft=2", "a my_type", "TLzField(a TLz_TypeName(my_type))"},
      {"a SMALLINT", "ft=40", "a SMALLINT", "TLzField(a TLz_TypeName(SMALLINT))"},
      {"a INTEGER", "ft=13", "a INTEGER", "TLzField(a TLz_TypeName(INTEGER))"},
      {"a BIGINT", "ft=44", "a BIGINT", "TLzField(a TLz_TypeName(BIGINT))"},
      {"a FLOAT", "ft=3", "a FLOAT", "TLzField(a TLz_TypeName(FLOAT))"},
      {"a FLOAT(20)", "ft=3", "a FLOAT(20)", "TLzField(a TLz_TypeName(FLOAT ( 20 )))"},
      {"a REAL", "ft=41", "a REAL", "TLzField(a TLz_TypeName(REAL))"},
      {"a REAL(5)", "ft=41", "a REAL(5)", "TLzField(a TLz_TypeName(REAL ( 5 )))"},
      {"a DOUBLE PRECISION", "ft=7", "a DOUBLE PRECISION", "TLzField(a TLz_TypeName(DOUBLE PRECISION))"},
      {"a DECIMAL", "ft=8", "a DECIMAL", "TLzField(a TLz_TypeName(DECIMAL))"},
      {"a DECIMAL(9)", "ft=8", "a DECIMAL(9)", "TLzField(a TLz_TypeName(DECIMAL ( 9 )))"},
      {"a DECIMAL(9, 2)", "ft=8", "a DECIMAL(9,2)", "TLzField(a TLz_TypeName(DECIMAL ( 9 , 2 )))"},
      {"a DEC(9, 2)", "ft=8", "a DEC(9,2)", "TLzField(a TLz_TypeName(DEC ( 9 , 2 )))"},
      {"a NUMERIC(5, 1)", "ft=10", "a NUMERIC(5,1)", "TLzField(a TLz_TypeName(NUMERIC ( 5 , 1 )))"},
      {"a NUM(5)", "ft=10", "a NUM(5)", "TLzField(a TLz_TypeName(NUM ( 5 )))"},
      {"a CHARACTER", "ft=45", "a CHARACTER", "TLzField(a TLz_TypeName(CHARACTER))"},
      {"a CHARACTER(4) FOR BIT DATA", "ft=45", "a CHARACTER(4) FOR BIT DATA", "TLzField(a TLz_TypeName(CHARACTER ( 4 ) FOR BIT DATA))"},
      {"a CHAR(4)", "ft=46", "a CHAR(4)", "TLzField(a TLz_TypeName(CHAR ( 4 )))"},
      {"a CHAR FOR BIT DATA", "ft=46", "a CHAR FOR BIT DATA", "TLzField(a TLz_TypeName(CHAR FOR BIT DATA))"},
      {"a CHARACTER VARYING (10)", "ft=45", "a CHARACTER VARYING(10)", "TLzField(a TLz_TypeName(CHARACTER VARYING ( 10 )))"},
      {"a CHARACTER VARYING (10) FOR BIT DATA", "ft=45", "a CHARACTER VARYING(10) FOR BIT DATA", "TLzField(a TLz_TypeName(CHARACTER VARYING ( 10 ) FOR BIT DATA))"},
      {"a CHAR VARYING (10)", "ft=46", "a CHAR VARYING(10)", "TLzField(a TLz_TypeName(CHAR VARYING ( 10 )))"},
      {"a VARCHAR(10)", "ft=47", "a VARCHAR(10)", "TLzField(a TLz_TypeName(VARCHAR ( 10 )))"},
      {"a VARCHAR(10) FOR BIT DATA", "ft=47", "a VARCHAR(10) FOR BIT DATA", "TLzField(a TLz_TypeName(VARCHAR ( 10 ) FOR BIT DATA))"},
      {"a LONG VARCHAR", "ft=55", "a LONG VARCHAR", "TLzField(a TLz_TypeName(LONG VARCHAR))"},
      {"a LONG VARCHAR FOR BIT DATA", "ft=55", "a LONG VARCHAR FOR BIT DATA", "TLzField(a TLz_TypeName(LONG VARCHAR FOR BIT DATA))"},
      {"a CHARACTER LARGE OBJECT", "ft=45", "a CHARACTER LARGE OBJECT", "TLzField(a TLz_TypeName(CHARACTER LARGE OBJECT))"},
      {"a CHARACTER LARGE OBJECT (2 K)", "ft=45", "a CHARACTER LARGE OBJECT(2K)", "TLzField(a TLz_TypeName(CHARACTER LARGE OBJECT ( 2 K )))"},
      {"a CHAR LARGE OBJECT (2)", "ft=46", "a CHAR LARGE OBJECT(2)", "TLzField(a TLz_TypeName(CHAR LARGE OBJECT ( 2 )))"},
      {"a DATE", "ft=62", "a DATE", "TLzField(a TLz_TypeName(DATE))"},
      {"a TIME", "ft=67", "a TIME", "TLzField(a TLz_TypeName(TIME))"},
      {"a TIMESTAMP", "ft=63", "a TIMESTAMP", "TLzField(a TLz_TypeName(TIMESTAMP))"},
      {"a TIMESTAMP(6)", "ft=63", "a TIMESTAMP(6)", "TLzField(a TLz_TypeName(TIMESTAMP ( 6 )))"},
      {"a BLOB", "ft=75", "a BLOB", "TLzField(a TLz_TypeName(BLOB))"},
      {"a BLOB(2 M)", "ft=75", "a BLOB(2M)", "TLzField(a TLz_TypeName(BLOB ( 2 M )))"},
      {"a BLOB(2)", "ft=75", "a BLOB(2)", "TLzField(a TLz_TypeName(BLOB ( 2 )))"},
      {"a CLOB(1 G)", "ft=76", "a CLOB(1G)", "TLzField(a TLz_TypeName(CLOB ( 1 G )))"},
      {"a DBCLOB(3)", "ft=79", "a DBCLOB(3)", "TLzField(a TLz_TypeName(DBCLOB ( 3 )))"},
      {"a BINARY LARGE OBJECT (4 K)", "ft=101", "a BINARY LARGE OBJECT(4K)", "TLzField(a TLz_TypeName(BINARY LARGE OBJECT ( 4 K )))"},
      {"a GRAPHIC", "ft=102", "a GRAPHIC", "TLzField(a TLz_TypeName(GRAPHIC))"},
      {"a GRAPHIC(2)", "ft=102", "a GRAPHIC(2)", "TLzField(a TLz_TypeName(GRAPHIC ( 2 )))"},
      {"a VARGRAPHIC(8)", "ft=103", "a VARGRAPHIC(8)", "TLzField(a TLz_TypeName(VARGRAPHIC ( 8 )))"},
      {"a LONG VARGRAPHIC", "ft=104", "a LONG VARGRAPHIC", "TLzField(a TLz_TypeName(LONG VARGRAPHIC))"},
      {"a DATALINK", "ft=105", "a DATALINK", "TLzField(a TLz_TypeName(DATALINK))"},
      {"a DATALINK(200)", "ft=105", "a DATALINK(200)", "TLzField(a TLz_TypeName(DATALINK ( 200 )))"},
      {"a INT[]", "ft=39[]", "a INT", "TLzField(a TLz_TypeName(INT))"},
      {"a INT[3][]", "ft=39[3][]", "a INT", "TLzField(a TLz_TypeName(INT))"},
  };
  // The two array rows are the only ones whose facts differ from what the text and tree show.
  CheckTableRows(std::begin(rows), std::end(rows));
}

// ---------------------------------------------------------------- statements

struct TStatementRow {
  // Handed to the driver exactly as written; unlike TTableRow, nothing is wrapped around it.
  const char* Sql;
  const char* Facts;  // NodeFacts of the statement's node
  const char* Text;   // the statement's text
  const char* Tree;   // the statement's dump
};

// Unlike CheckTableRows, this compares the whole statement text and dump, and it reads facts from
// the root through NodeFacts. The ASSERT_NE returns from this function, so a row that yields no
// statement ends the loop and leaves the later rows unchecked.
void CheckStatementRows(const TStatementRow* Begin, const TStatementRow* End) {
  for (const TStatementRow* row = Begin; row != End; ++row) {
    SCOPED_TRACE(row->Sql);
    TAnalysed a(row->Sql);
    ASSERT_NE(a.Statement, nullptr);
    // The root is passed without a cast, because NodeFacts chooses its branch by dynamic type and
    // gives "" for types it does not handle.
    EXPECT_EQ(NodeFacts(a.Statement->Root), row->Facts);
    EXPECT_EQ(a.Text(), row->Text);
    EXPECT_EQ(a.Tree(), row->Tree);
  }
}

// Each shape of CREATE TABLE and each table option after the element list,
// each with its optional words and later list items. The statement's text
// puts each option, and the options of a materialized query table, on a
// line of its own and LIKE / FOR ... PROPAGATE IMMEDIATE after the name; it
// once dropped all of them.
TEST(Db2DdlAlternatives, CreateTable) {
  // Most expected facts are "" because NodeFacts reads only materialized-query options from a
  // CREATE TABLE. In the text, each option after the element list starts on its own line after
  // "\r\n".
  const TStatementRow rows[] = {
      {"CREATE TABLE t (a INT) PARTITIONING KEY (a, b)", "", "create table t(a INT)\r\nPARTITIONING KEY ( a,b )", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2CreateTablePartition(PARTITIONING KEY ( a , b )))"},
      {"CREATE TABLE t (a INT) PARTITIONING KEY (a) USING HASHING", "", "create table t(a INT)\r\nPARTITIONING KEY ( a ) USING HASHING", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2CreateTablePartition(PARTITIONING KEY ( a ) USING HASHING))"},
      {"CREATE TABLE t (a INT) REPLICATED ORGANIZE BY KEY SEQUENCE (a STARTING FROM 1 ENDING AT 100) ALLOW OVERFLOW", "", "create table t(a INT)\r\nREPLICATED\r\nORGANIZE BY KEY SEQUENCE ( a STARTING FROM 1 ENDING AT 100 ) ALLOW OVERFLOW", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2CreateTablePartition(REPLICATED) TLz_Db2OrganizeBy(ORGANIZE BY KEY SEQUENCE ( TLz_Db2SequenceKeySpec(a STARTING FROM 1 ENDING AT 100) ) ALLOW OVERFLOW))"},
      {"CREATE TABLE t (a INT) ORGANIZE BY KEY SEQUENCE (a STARTING 1 ENDING 10, b ENDING AT 5) DISALLOW OVERFLOW", "", "create table t(a INT)\r\nORGANIZE BY KEY SEQUENCE ( a STARTING 1 ENDING 10,\r\n                           b ENDING AT 5 ) DISALLOW OVERFLOW", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2OrganizeBy(ORGANIZE BY KEY SEQUENCE ( TLz_Db2SequenceKeySpec(a STARTING 1 ENDING 10) , TLz_Db2SequenceKeySpec(b ENDING AT 5) ) DISALLOW OVERFLOW))"},
      {"CREATE TABLE t (a INT) ORGANIZE BY KEY SEQUENCE (a ENDING 10)", "", "create table t(a INT)\r\nORGANIZE BY KEY SEQUENCE ( a ENDING 10 )", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2OrganizeBy(ORGANIZE BY KEY SEQUENCE ( TLz_Db2SequenceKeySpec(a ENDING 10) )))"},
      {"CREATE TABLE t (a INT) ORGANIZE BY (c1, (c2, c3))", "", "create table t(a INT)\r\nORGANIZE BY ( c1,(c2,c3) )", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2OrganizeBy(ORGANIZE BY ( TLz_ValueClause(TLzCustomExpression{c1} , TLzCustomExpression{(c2,c3)}) )))"},
      {"CREATE TABLE t (a INT) ORGANIZE BY DIMENSIONS (c1)", "", "create table t(a INT)\r\nORGANIZE BY DIMENSIONS ( c1 )", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2OrganizeBy(ORGANIZE BY DIMENSIONS ( TLz_ValueClause(TLzCustomExpression{c1}) )))"},
      {"CREATE TABLE t (a INT) DATA CAPTURE NONE", "", "create table t(a INT)\r\nDATA CAPTURE NONE", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) DATA CAPTURE NONE)"},
      {"CREATE TABLE t (a INT) DATA CAPTURE CHANGES", "", "create table t(a INT)\r\nDATA CAPTURE CHANGES", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) DATA CAPTURE CHANGES)"},
      {"CREATE TABLE t (a INT) IN ts1", "", "create table t(a INT)\r\nIN ts1", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2InTablespace(IN ts1))"},
      {"CREATE TABLE t (a INT) IN ts1 INDEX IN ts2", "", "create table t(a INT)\r\nIN ts1 INDEX IN ts2", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2InTablespace(IN ts1 INDEX IN ts2))"},
      {"CREATE TABLE t (a INT) IN ts1 LOG IN ts2", "", "create table t(a INT)\r\nIN ts1 LOG IN ts2", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2InTablespace(IN ts1 LOG IN ts2))"},
      {"CREATE TABLE t (a INT) IN ts1 INDEX IN ts2 LOG IN ts3", "", "create table t(a INT)\r\nIN ts1 INDEX IN ts2 LOG IN ts3", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2InTablespace(IN ts1 INDEX IN ts2 LOG IN ts3))"},
      {"CREATE TABLE t (a INT) OPTIONS (opt 'y', ADD z 'w')", "", "create table t(a INT)\r\nOPTIONS (  opt 'y',\r\n          ADD z 'w' )", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(INT)) ) TLz_Db2CreateTableOptions(OPTIONS ( opt 'y' , ADD z 'w' )))"},
      {"CREATE TABLE t AS (SELECT a FROM u) WITH NO DATA", "mqt=1", "create table t  AS (Select a\r\nFrom u)\r\nWITH NO DATA", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) AS TSelectSqlStatement() TLz_Db2MaterializedQueryTableOptions(WITH NO DATA))"},
      {"CREATE TABLE t AS SELECT a FROM u", "", "create table t  AS Select a\r\nFrom u", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) AS TSelectSqlStatement())"},
      {"CREATE TABLE t AS (SELECT a FROM u) DATA INITIALLY DEFERRED REFRESH DEFERRED", "mqt=2", "create table t  AS (Select a\r\nFrom u)\r\nDATA INITIALLY DEFERRED REFRESH DEFERRED", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) AS TSelectSqlStatement() TLz_Db2MaterializedQueryTableOptions(DATA INITIALLY DEFERRED REFRESH DEFERRED))"},
      {"CREATE TABLE t AS (SELECT a FROM u) DATA INITIALLY DEFERRED REFRESH IMMEDIATE ENABLE QUERY OPTIMIZATION MAINTAINED BY SYSTEM", "mqt=2", "create table t  AS (Select a\r\nFrom u)\r\nDATA INITIALLY DEFERRED REFRESH IMMEDIATE ENABLE QUERY OPTIMIZATION MAINTAINED BY SYSTEM", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) AS TSelectSqlStatement() TLz_Db2MaterializedQueryTableOptions(DATA INITIALLY DEFERRED REFRESH IMMEDIATE ENABLE QUERY OPTIMIZATION MAINTAINED BY SYSTEM))"},
      {"CREATE TABLE t AS (SELECT a FROM u) DATA INITIALLY DEFERRED REFRESH DEFERRED MAINTAINED BY USER", "mqt=2", "create table t  AS (Select a\r\nFrom u)\r\nDATA INITIALLY DEFERRED REFRESH DEFERRED MAINTAINED BY USER", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) AS TSelectSqlStatement() TLz_Db2MaterializedQueryTableOptions(DATA INITIALLY DEFERRED REFRESH DEFERRED MAINTAINED BY USER))"},
      {"CREATE TABLE t AS (SELECT a FROM u) DATA INITIALLY DEFERRED REFRESH DEFERRED MAINTAINED BY FEDERATED_TOOL", "mqt=2", "create table t  AS (Select a\r\nFrom u)\r\nDATA INITIALLY DEFERRED REFRESH DEFERRED MAINTAINED BY FEDERATED_TOOL", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) AS TSelectSqlStatement() TLz_Db2MaterializedQueryTableOptions(DATA INITIALLY DEFERRED REFRESH DEFERRED MAINTAINED BY FEDERATED_TOOL))"},
      {"CREATE TABLE t (x, y) AS SELECT a, b FROM u", "", "create table t(x,\r\ny)  AS Select a,\r\nb\r\nFrom u", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( x , y ) AS TSelectSqlStatement())"},
      {"CREATE TABLE t (x) AS (SELECT a FROM u) WITH NO DATA", "mqt=1", "create table t(x)  AS (Select a\r\nFrom u)\r\nWITH NO DATA", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( x ) AS TSelectSqlStatement() TLz_Db2MaterializedQueryTableOptions(WITH NO DATA))"},
      {"CREATE TABLE t LIKE s.u", "", "create table t LIKE s.u", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) LIKE TLz_Attr{s.u})"},
      {"CREATE TABLE t FOR s.u PROPAGATE IMMEDIATE", "", "create table t FOR s.u PROPAGATE IMMEDIATE", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) FOR TLz_Attr{s.u} PROPAGATE IMMEDIATE)"},
      {"CREATE TABLE t (x, y) FOR u PROPAGATE IMMEDIATE", "", "create table t(x,\r\ny) FOR u PROPAGATE IMMEDIATE", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( x , y ) FOR TLz_Attr{u} PROPAGATE IMMEDIATE)"},
  };
  // Rows run in order; an ASSERT in the checker stops at the first row that yields no statement.
  CheckStatementRows(std::begin(rows), std::end(rows));
}

// CREATE [UNIQUE] INDEX with each key order, CREATE VIEW with each check
// form, DROP TABLE with and without CASCADE CONSTRAINTS.
TEST(Db2DdlAlternatives, IndexViewDrop) {
  // In the printed index text, each key goes on its own line after "on t(\r\n". The DROP TABLE
  // rows expect "" facts because NodeFacts has no branch for that statement type.
  const TStatementRow rows[] = {
      {"CREATE INDEX i ON t (a)", "unique=0 0", "create index i on t(\r\na)", "TCreateIndexSqlStatement(CREATE INDEX TLz_Attr{i} ON TLz_Attr{t} ( TLzCustomExpression{a} ))"},
      {"CREATE UNIQUE INDEX i ON t (a DESC, b)", "unique=1 2 0", "create UNIQUE index i on t(\r\na DESC,\r\nb)", "TCreateIndexSqlStatement(CREATE UNIQUE INDEX TLz_Attr{i} ON TLz_Attr{t} ( TLzCustomExpression{a} DESC , TLzCustomExpression{b} ))"},
      {"CREATE INDEX s.i ON s.t (a ASC, b DESC, c)", "unique=0 1 2 0", "create index s.i on s.t(\r\na ASC,\r\nb DESC,\r\nc)", "TCreateIndexSqlStatement(CREATE INDEX TLz_Attr{s.i} ON TLz_Attr{s.t} ( TLzCustomExpression{a} ASC , TLzCustomExpression{b} DESC , TLzCustomExpression{c} ))"},
      {"CREATE VIEW v AS SELECT a FROM t", "v() replace=0 force=0 check=0", "create VIEW v as\r\nSelect a\r\nFrom t", "TCreateViewSqlStatement(CREATE VIEW TLz_Attr{v} AS TSelectSqlStatement())"},
      {"CREATE VIEW v (x, y) AS SELECT a, b FROM t", "v(x,y) replace=0 force=0 check=0", "create VIEW v\r\n(x,y) as\r\nSelect a,\r\nb\r\nFrom t", "TCreateViewSqlStatement(CREATE VIEW TLz_Attr{v} ( TLz_Attr{x} , TLz_Attr{y} ) AS TSelectSqlStatement())"},
      {"CREATE VIEW v AS (SELECT a FROM t) WITH READ ONLY", "v() replace=0 force=0 check=1", "create VIEW v as\r\n(Select a\r\nFrom t)\r\n with read only", "TCreateViewSqlStatement(CREATE VIEW TLz_Attr{v} AS TSelectSqlStatement() WITH READ ONLY)"},
      {"CREATE VIEW v AS (SELECT a FROM t) WITH READ ONLY CONSTRAINT r", "v() replace=0 force=0 check=1 name=r", "create VIEW v as\r\n(Select a\r\nFrom t)\r\n with read only constraint r", "TCreateViewSqlStatement(CREATE VIEW TLz_Attr{v} AS TSelectSqlStatement() WITH READ ONLY CONSTRAINT r)"},
      {"DROP TABLE t", "", "DROP TABLE  t ", "TDropTableSqlStatement(DROP TABLE TLzTable(TLz_Attr{t}))"},
      {"DROP TABLE s.t CASCADE CONSTRAINTS", "", "DROP TABLE  s.t CASCADE CONSTRAINTS\r\n", "TDropTableSqlStatement(DROP TABLE TLzTable(TLz_Attr{s.t}) CASCADE CONSTRAINTS)"},
  };
  // The view rows here cover only forms the driver returns as view statements; the other view
  // forms are checked through the grammar below.
  CheckStatementRows(std::begin(rows), std::end(rows));
}

// Every ALTER TABLE alteration: each ADD, ALTER and DROP form, each column
// alteration, each table option, and a second and third alteration.
TEST(Db2DdlAlternatives, AlterTable) {
  // When one statement holds several alterations, the text starts each one after the first on a
  // new line after "\r\n ", as the three-alteration row shows. The facts list one space-separated
  // group per option.
  const TStatementRow rows[] = {
      {"ALTER TABLE t ADD COLUMN c INT", "0/0", "alter table t ADD COLUMN c INT", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD COLUMN TLzField(c TLz_TypeName(INT))))"},
      {"ALTER TABLE t ADD c INT NOT NULL", "0/0", "alter table t ADD c INT   NOT NULL", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLzField(c TLz_TypeName(INT) TLzConstraint(NOT NULL))))"},
      {"ALTER TABLE t ADD PARTITIONING KEY (a, b)", "34/0", "alter table t ADD PARTITIONING KEY ( a,b )", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLz_Db2CreateTablePartition(PARTITIONING KEY ( a , b ))))"},
      {"ALTER TABLE t ADD PARTITIONING KEY (a) USING HASHING", "34/0", "alter table t ADD PARTITIONING KEY ( a ) USING HASHING", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLz_Db2CreateTablePartition(PARTITIONING KEY ( a ) USING HASHING)))"},
      {"ALTER TABLE t ADD RESTRICT ON DROP", "35/0", "alter table t ADD RESTRICT ON DROP", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD RESTRICT ON DROP))"},
      {"ALTER TABLE t ADD CONSTRAINT u UNIQUE (a)", "10/0 constraint=3/1 name=u", "alter table t ADD CONSTRAINT u UNIQUE (a )", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLzConstraint(CONSTRAINT u UNIQUE ( TLz_AttrList(TLz_Attr{a}) ))))"},
      {"ALTER TABLE t ADD COLUMN c INT ALTER COLUMN d SET DATA TYPE VARCHAR(20) DROP PRIMARY KEY", "0/0 2/0 alter=1 column=d 18/1", "alter table t ADD COLUMN c INT\r\n ALTER COLUMN d SET DATA TYPE VARCHAR ( 20 )\r\n DROP PRIMARY KEY", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD COLUMN TLzField(c TLz_TypeName(INT))) TLzAlterTableOption(ALTER COLUMN TLz_Db2ColumnAlteration(d SET DATA TYPE VARCHAR ( 20 ))) TLzAlterTableOption(DROP PRIMARY KEY))"},
      {"ALTER TABLE t ALTER d SET DATA TYPE CHARACTER VARYING (5)", "2/0 alter=1 column=d", "alter table t ALTER d SET DATA TYPE CHARACTER VARYING ( 5 )", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER TLz_Db2ColumnAlteration(d SET DATA TYPE CHARACTER VARYING ( 5 ))))"},
      {"ALTER TABLE t ALTER d SET DATA TYPE CHAR VARYING (5)", "2/0 alter=1 column=d", "alter table t ALTER d SET DATA TYPE CHAR VARYING ( 5 )", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER TLz_Db2ColumnAlteration(d SET DATA TYPE CHAR VARYING ( 5 ))))"},
      {"ALTER TABLE t ALTER d SET DATA TYPE VARGRAPHIC (5)", "2/0 alter=1 column=d", "alter table t ALTER d SET DATA TYPE VARGRAPHIC ( 5 )", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER TLz_Db2ColumnAlteration(d SET DATA TYPE VARGRAPHIC ( 5 ))))"},
      {"ALTER TABLE t ALTER COLUMN d SET WITH DEFAULT 1", "2/0 alter=2 form=1 column=d", "alter table t ALTER COLUMN d SET WITH DEFAULT 1", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER COLUMN TLz_Db2ColumnAlteration(d SET TLz_Db2GeneratedColumnSpec(WITH DEFAULT TLzCustomExpression{1}))))"},
      {"ALTER TABLE t ALTER COLUMN d SET GENERATED ALWAYS AS IDENTITY", "2/0 alter=2 form=2 column=d", "alter table t ALTER COLUMN d SET GENERATED ALWAYS AS IDENTITY", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER COLUMN TLz_Db2ColumnAlteration(d SET TLz_Db2GeneratedColumnSpec(GENERATED ALWAYS AS IDENTITY))))"},
      {"ALTER TABLE t ALTER COLUMN d SET EXPRESSION AS (a + 1)", "2/0 alter=3 column=d", "alter table t ALTER COLUMN d SET EXPRESSION AS ( a + 1 )", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER COLUMN TLz_Db2ColumnAlteration(d SET EXPRESSION AS ( TLzCustomExpression{a + 1} ))))"},
      {"ALTER TABLE t ALTER COLUMN d SET INLINE LENGTH 10", "2/0 alter=4 column=d", "alter table t ALTER COLUMN d SET INLINE LENGTH 10", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER COLUMN TLz_Db2ColumnAlteration(d SET INLINE LENGTH 10)))"},
      {"ALTER TABLE t ALTER COLUMN d COMPRESS SYSTEM DEFAULT", "2/0 alter=5 column=d", "alter table t ALTER COLUMN d COMPRESS SYSTEM  DEFAULT", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER COLUMN TLz_Db2ColumnAlteration(d COMPRESS SYSTEM DEFAULT)))"},
      {"ALTER TABLE t ALTER FOREIGN KEY f NOT ENFORCED", "26/0 order=1", "alter table t ALTER FOREIGN KEY f NOT ENFORCED ", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER FOREIGN KEY f TLz_Db2CheckConstraintAttributes(NOT ENFORCED)))"},
      {"ALTER TABLE t ALTER FOREIGN KEY f ENFORCED DISABLE QUERY OPTIMIZATION", "26/0 order=1", "alter table t ALTER FOREIGN KEY f ENFORCED DISABLE QUERY OPTIMIZATION", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER FOREIGN KEY f TLz_Db2CheckConstraintAttributes(ENFORCED DISABLE QUERY OPTIMIZATION)))"},
      {"ALTER TABLE t ALTER CHECK c ENABLE QUERY OPTIMIZATION ENFORCED", "27/0 order=2", "alter table t ALTER CHECK c ENABLE QUERY OPTIMIZATION ENFORCED ", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER CHECK c TLz_Db2CheckConstraintAttributes(ENABLE QUERY OPTIMIZATION ENFORCED)))"},
      {"ALTER TABLE t ALTER CHECK c ENABLE QUERY OPTIMIZATION", "27/0 order=1", "alter table t ALTER CHECK c ENABLE QUERY OPTIMIZATION", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER CHECK c TLz_Db2CheckConstraintAttributes(ENABLE QUERY OPTIMIZATION)))"},
      {"ALTER TABLE t DROP FOREIGN KEY f", "19/2", "alter table t DROP FOREIGN KEY f", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP FOREIGN KEY f))"},
      {"ALTER TABLE t DROP UNIQUE u", "20/3", "alter table t DROP UNIQUE u", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP UNIQUE u))"},
      {"ALTER TABLE t DROP CHECK c", "21/4", "alter table t DROP CHECK c", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP CHECK c))"},
      {"ALTER TABLE t DROP CONSTRAINT c", "17/5", "alter table t DROP CONSTRAINT c", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP CONSTRAINT c))"},
      {"ALTER TABLE t DROP PARTITIONING KEY", "22/6", "alter table t DROP PARTITIONING KEY", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP PARTITIONING KEY))"},
      {"ALTER TABLE t DROP RESTRICT ON DROP", "23/7", "alter table t DROP RESTRICT ON DROP", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP RESTRICT ON DROP))"},
      {"ALTER TABLE t DATA CAPTURE NONE", "36/0", "alter table t DATA CAPTURE NONE", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DATA CAPTURE NONE))"},
      {"ALTER TABLE t DATA CAPTURE CHANGES", "36/0", "alter table t DATA CAPTURE CHANGES", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DATA CAPTURE CHANGES))"},
      {"ALTER TABLE t DATA CAPTURE CHANGES INCLUDE LONGVAR COLUMNS", "36/0", "alter table t DATA CAPTURE CHANGES INCLUDE LONGVAR COLUMNS", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DATA CAPTURE CHANGES INCLUDE LONGVAR COLUMNS))"},
      {"ALTER TABLE t ACTIVATE NOT LOGGED INITIALLY", "36/0", "alter table t ACTIVATE NOT LOGGED INITIALLY", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ACTIVATE NOT LOGGED INITIALLY))"},
      {"ALTER TABLE t ACTIVATE NOT LOGGED INITIALLY WITH EMPTY TABLE", "36/0", "alter table t ACTIVATE NOT LOGGED INITIALLY WITH EMPTY TABLE", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ACTIVATE NOT LOGGED INITIALLY WITH EMPTY TABLE))"},
      {"ALTER TABLE t PCTFREE 10", "36/0", "alter table t PCTFREE 10", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(PCTFREE 10))"},
      {"ALTER TABLE t LOCKSIZE ROW", "36/0", "alter table t LOCKSIZE ROW", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(LOCKSIZE ROW))"},
      {"ALTER TABLE t LOCKSIZE TABLE", "36/0", "alter table t LOCKSIZE TABLE", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(LOCKSIZE TABLE))"},
      {"ALTER TABLE t APPEND ON", "36/0", "alter table t APPEND ON", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(APPEND ON))"},
      {"ALTER TABLE t VOLATILE", "36/0", "alter table t VOLATILE", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(VOLATILE))"},
      {"ALTER TABLE t NOT VOLATILE", "36/0", "alter table t NOT VOLATILE", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(NOT VOLATILE))"},
      {"ALTER TABLE t VOLATILE CARDINALITY", "36/0", "alter table t VOLATILE CARDINALITY", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(VOLATILE CARDINALITY))"},
      {"ALTER TABLE t NOT VOLATILE CARDINALITY", "36/0", "alter table t NOT VOLATILE CARDINALITY", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(NOT VOLATILE CARDINALITY))"},
      {"ALTER TABLE t ACTIVATE VALUE COMPRESSION", "36/0", "alter table t ACTIVATE VALUE COMPRESSION", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ACTIVATE VALUE COMPRESSION))"},
      {"ALTER TABLE t DEACTIVATE VALUE COMPRESSION", "36/0", "alter table t DEACTIVATE VALUE COMPRESSION", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DEACTIVATE VALUE COMPRESSION))"},
      {"ALTER TABLE t LOG INDEX BUILD NULL", "36/0", "alter table t LOG INDEX BUILD NULL", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(LOG INDEX BUILD NULL))"},
      {"ALTER TABLE t LOG INDEX BUILD ON", "36/0", "alter table t LOG INDEX BUILD ON", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(LOG INDEX BUILD ON))"},
  };
  // Alterations are checked in the order listed, each with its own driver.
  CheckStatementRows(std::begin(rows), std::end(rows));
}

// The statements the driver does not take as statements of their own
// (CREATE OR REPLACE / FORCE VIEW, DROP INDEX, DROP VIEW come out as unknown
// statements) through the grammar: the node's fields and its own tokens.
TEST(Db2DdlAlternatives, GrammarNodes) {
  // An unnamed row type holds the grammar-only cases. Tokens replaces the text and dump
  // comparisons, because these nodes are checked without going through the driver's statement.
  const struct {
    const char* Sql;
    const char* Facts;   // NodeFacts of the grammar's node
    const char* Tokens;  // the node's own tokens
  } rows[] = {
      {"CREATE VIEW v AS SELECT a FROM t", "v() replace=0 force=0 check=0", "CREATE VIEW AS"},
      {"CREATE VIEW v (x, y) AS SELECT a, b FROM t", "v(x,y) replace=0 force=0 check=0", "CREATE VIEW AS"},
      {"CREATE FORCE VIEW v AS SELECT a FROM t", "v() replace=0 force=1 check=0", "CREATE VIEW AS"},
      {"CREATE OR REPLACE VIEW v AS (SELECT a FROM t) WITH CHECK OPTION", "v() replace=1 force=0 check=2", "CREATE VIEW AS OR REPLACE"},
      {"CREATE OR REPLACE FORCE VIEW v (x) AS (SELECT a FROM t) WITH CHECK OPTION CONSTRAINT c", "v(x) replace=1 force=1 check=2 name=c", "CREATE VIEW AS OR REPLACE"},
      {"CREATE VIEW v AS (SELECT a FROM t) WITH READ ONLY", "v() replace=0 force=0 check=1", "CREATE VIEW AS"},
      {"CREATE VIEW v AS (SELECT a FROM t) WITH READ ONLY CONSTRAINT r", "v() replace=0 force=0 check=1 name=r", "CREATE VIEW AS"},
      {"DROP INDEX i", "i force=0", "DROP INDEX"},
      {"DROP INDEX i FORCE", "i force=1", "DROP INDEX FORCE"},
      {"DROP VIEW v", "v cascade=0", "DROP VIEW"},
      {"DROP VIEW v CASCADE CONSTRAINTS", "v cascade=1", "DROP VIEW CASCADE CONSTRAINTS"},
  };
  // Each row is parsed by the grammar alone, and NodeFacts reads the node the grammar built. This
  // reaches the OR REPLACE, FORCE and DROP INDEX or VIEW branches of NodeFacts that driver
  // statements do not reach.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    auto run = grammartest::ParseWithGrammar(DbVDB2, row.Sql);
    // The parse must finish with no error; otherwise the first error is added to the failure
    // output. The checks below still run.
    EXPECT_TRUE(run->Clean()) << run->FirstError();
    EXPECT_EQ(NodeFacts(run->Statement()), row.Facts);
    // These are the node's own keyword tokens, not its children's. They are not in source order:
    // "CREATE OR REPLACE VIEW" lists "CREATE VIEW AS OR REPLACE", and FORCE on a view adds no
    // token here.
    EXPECT_EQ(grammartest::OwnTokens(run->Statement()), row.Tokens);
  }
}

// The forms the grammar accepts without building a node, and the near
// misses it refuses: the first error's kind and token ("" when accepted).
TEST(Db2DdlAlternatives, NoNodeAndRefused) {
  // Error holds the first error's kind and its token joined by ":", for example "1:OFF". An empty
  // string means the grammar accepted the statement.
  const struct {
    const char* Sql;
    const char* Error;
  } rows[] = {
      {"CREATE TABLE t OF u", ""},
      {"DROP SEQUENCE s", ""},
      {"DROP TYPE ty", ""},
      {"DROP TYPE ty FORCE", ""},
      {"DROP TYPE ty VALIDATE", ""},
      {"ALTER SESSION SET x = 'y'", ""},
      {"COMMIT", ""},
      {"COMMIT WORK", ""},
      {"ROLLBACK WORK TO SAVEPOINT p", ""},
      {"ROLLBACK TO p", ""},
      {"ROLLBACK FORCE 'x'", ""},
      {"SAVEPOINT p", ""},
      {"LOCK TABLE t, u IN ROW EXCLUSIVE MODE", ""},
      {"LOCK TABLE t IN SHARE ROW EXCLUSIVE MODE", ""},
      {"LOCK TABLE t IN SHARE UPDATE MODE", ""},
      {"ALTER TABLE t APPEND OFF", "1:OFF"},
      {"ALTER TABLE t LOG INDEX BUILD OFF", "1:OFF"},
      {"CREATE TABLE t (a INT, CHECK (a > 0) DISABLE QUERY OPTIMIZATION ENFORCED)", "1:ENFORCED"},
      {"CREATE TABLE t AS SELECT a FROM u WITH NO DATA", "1:end of input"},
      {"CREATE TABLE t REPLICATED", "1:REPLICATED"},
      {"CREATE VIEW v AS SELECT a FROM t WITH CHECK OPTION", "1:CHECK"},
  };
  // The rows are independent: each parses on its own and reports under its own SQL.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    auto run = grammartest::ParseWithGrammar(DbVDB2, row.Sql);
    // The first error is compared exactly, so a refused form must fail at the expected token.
    // "CREATE TABLE t AS SELECT a FROM u WITH NO DATA" must stop at "end of input", not earlier.
    EXPECT_EQ(run->FirstError(), row.Error);
    // Only accepted forms are also checked for building no node. For refused forms, whatever node
    // the grammar left is not examined.
    if (row.Error[0] == 0) {
      EXPECT_EQ(run->Statement(), nullptr);
    }
  }
}

}  // namespace db2ddlalternativestest
