// SQL Server grammar fragment: CREATE, ALTER and DROP of tables, views, indexes and databases.
// Included by lzyaccmssqlsql.y: the declarations below join its declarations,
// the rules after the %% line follow its rules, and %expect adds to its count.
// A statement kind adds an alternative to 'statement' in a group of its own:
//   statement : my_stmt { $$.node = EndStatement($1.node); } ;
%{
#include "dialects/mssql/mssqlddlactions.h"
%}

%token CREATE TABLE ALTER DROP ADD CHECK REFERENCES FOREIGN ROWGUIDCOL SET DELETE
// A terminal no keyword or scanner rule produces (the second word of the
// deferrability forms takes it).
%token KW766 766
// WITH directly followed by CHECK OPTION, as the lexing pass re-codes it: after
// a query that ends in a table, an OPENXML call or a GROUP BY list a plain WITH
// would start table hints, a schema or WITH CUBE / ROLLUP.
%token-code WITH_CHECK cWithCheckOption

// Shift/reduce conflicts of this fragment (IELR splits some of them into
// several states, so the count is of states), all resolved by shifting:
// - after a column's type, SPARSE or a column constraint, CHECK, DEFAULT and
//   CONSTRAINT continue the column's constraints rather than start a table
//   constraint written without a comma;
// - a postfix OPERATOR in a computed column or a DEFAULT value followed by a
//   word that can begin an operand (DEFAULT, NULL, IDENTITY, UNIQUE,
//   TABLE_UNIQUE, PERSISTED, DEFERRABLE) takes the word as its operand, as it
//   does THEN in the query grammar;
// - the keyword-before-'(' conflicts of the query grammar (CAST, CONVERT,
//   CONTAINS, OPENDATASOURCE ...) met again in the states of column
//   expressions, defaults and view names.
%expect 36

// The slots the nonterminals of this file deliver.
%type <node> create_table_stmt create_table_of_stmt column_def column_constraint table_constraint
%type <node> constraint_deferrability column_constraint_body table_constraint_body on_filegroup_opt
%type <node> on_filegroup_clause alter_table_stmt alter_column_action add_column_action
%type <node> add_constraint_action drop_action create_index_stmt index_options include_clause
%type <node> index_with_clause index_option index_on_clause create_view_stmt view_query
%type <node> view_attribute_clause
%type <clause> temporary_option textimage_clause referential_actions on_delete_action
%type <clause> on_update_action referential_action ref_column_list index_with_option collate_opt
%type <clause> nullability_opt drop_item constraint_check_action trigger_enable_action index_kind
%type <clause> index_column view_column_list_opt
%type <list> table_element_list column_constraint_list key_column_list column_ref_list
%type <list> column_def_list table_constraint_list drop_item_list index_option_list
%type <list> index_column_list index_column_items view_attribute_list
%type <token> clustered_opt view_create_or_alter view_attribute
%%
statement
    : create_table_stmt         { $$.node = EndStatement($1.node); }
    | create_table_of_stmt      { $$.node = EndStatement($1.node); }
    | alter_table_stmt          { $$.node = EndStatement($1.node); }
    | create_index_stmt         { $$.node = EndStatement($1.node); }
    | create_view_stmt          { $$.node = EndStatement($1.node); }
    ;

// ---- CREATE TABLE ----

create_table_stmt
    : CREATE temporary_option TABLE object_name '(' table_element_list ')' on_filegroup_opt textimage_clause
        { $$.node = mssqlddl::CreateTable(*this, $1.token, $2.clause, $3.token, $4.node, $5.token, $6.list,
                                          nullptr, $7.token, $8.node, $9.clause); }
    | CREATE temporary_option TABLE object_name '(' table_element_list ',' ')' on_filegroup_opt textimage_clause
        { $$.node = mssqlddl::CreateTable(*this, $1.token, $2.clause, $3.token, $4.node, $5.token, $6.list,
                                          $7.token, $8.token, $9.node, $10.clause); }
    | CREATE temporary_option TABLE object_name AS query
        { auto* t = mssqlddl::CreateTable(*this, $1.token, $2.clause, $3.token, $4.node, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr);
          t->AsQuery = $6.node; t->AsToken = $5.token; $$.node = t; }
    | CREATE temporary_option TABLE object_name '(' name_list ')' AS query
        { auto* t = mssqlddl::CreateTable(*this, $1.token, $2.clause, $3.token, $4.node, $5.token, nullptr,
                                          nullptr, $7.token, nullptr, nullptr);
          t->ColumnNames = $6.list; t->AsQuery = $9.node; t->AsToken = $8.token; $$.node = t; }
    ;

// CREATE TABLE ... OF type: a statement its class keeps as raw tokens.
create_table_of_stmt
    : CREATE temporary_option TABLE object_name OF object_name
        { auto* n = NewNode<_TMssqlDummyStmt>(); n->Nodetype = 89;
          AddTokens(n, {$1.token, $3.token}); $$.node = n; }
    ;

temporary_option
    : TEMPORARY                 { auto* h = Holder(1); h->Item1 = $1.token; $$.clause = h; }
    | TEMP                      { auto* h = Holder(2); h->Item1 = $1.token; $$.clause = h; }
    | LOCAL TEMPORARY           { auto* h = Holder(3); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | LOCAL TEMP                { auto* h = Holder(4); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | GLOBAL TEMPORARY          { auto* h = Holder(5); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | GLOBAL TEMP               { auto* h = Holder(6); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | %empty                    { $$.clause = Holder(0); }
    ;

textimage_clause
    : TEXTIMAGE_ON identifier   { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

table_element_list
    : column_def                                { $$.list = List($1.node); }
    | table_element_list ',' column_def         { $$.list = Append($1.list, $3.node, $2.token); }
    | table_element_list table_constraint       { $$.list = Append($1.list, $2.node, nullptr); }
    | table_element_list ',' table_constraint   { $$.list = Append($1.list, $3.node, $2.token); }
    ;

column_def
    : identifier type_name column_constraint_list
        { $$.node = mssqlddl::ColumnDef(*this, $1.token, $2.typeNode, $3.list, nullptr); }
    | identifier type_name SPARSE column_constraint_list
        { $$.node = mssqlddl::ColumnDef(*this, $1.token, $2.typeNode, $4.list, $3.token); }
    | identifier type_name SPARSE
        { $$.node = mssqlddl::ColumnDef(*this, $1.token, $2.typeNode, nullptr, $3.token); }
    | identifier type_name
        { $$.node = mssqlddl::ColumnDef(*this, $1.token, $2.typeNode, nullptr, nullptr); }
    | identifier AS expr
        { $$.node = mssqlddl::ComputedColumn(*this, $1.token, $2.token, $3.node, nullptr, nullptr, nullptr); }
    | identifier AS expr PERSISTED
        { $$.node = mssqlddl::ComputedColumn(*this, $1.token, $2.token, $3.node, $4.token, nullptr, nullptr); }
    | identifier AS expr PERSISTED NOT NULL
        { $$.node = mssqlddl::ComputedColumn(*this, $1.token, $2.token, $3.node, $4.token, $5.token, $6.token); }
    ;

// A deferrability clause builds no constraint: the list takes only nodes.
column_constraint_list
    : column_constraint_list column_constraint  { $$.list = mssqlddl::AppendIfNode(*this, $1.list, $2.node); }
    | column_constraint                         { $$.list = mssqlddl::AppendIfNode(*this, nullptr, $1.node); }
    ;

// ---- Constraints ----

column_constraint
    : CONSTRAINT column_name column_constraint_body
        { $$.node = mssqlddl::Named($3.node, $1.token, $2.token); }
    | column_constraint_body    { $$.node = $1.operand; }
    | constraint_deferrability  { $$.node = nullptr; }
    ;

table_constraint
    : CONSTRAINT column_name table_constraint_body
        { $$.node = mssqlddl::Named($3.node, $1.token, $2.token); }
    | table_constraint_body     { $$.node = $1.operand; }
    | TABLE_CONSTRAINT column_name table_constraint_body
        { $$.node = mssqlddl::Named($3.node, $1.token, $2.token); }
    ;

constraint_deferrability
    : DEFERRABLE                { $$.node = nullptr; }
    | NOT DEFERRABLE            { $$.node = nullptr; }
    | KW766 DEFERRED            { $$.node = nullptr; }
    | KW766 IMMEDIATE           { $$.node = nullptr; }
    ;

column_constraint_body
    : NOT NULL
        { auto* c = mssqlddl::Constraint(*this, 1, 0); c->NotToken = $1.token; c->NullToken = $2.token; $$.node = c; }
    | NULL
        { auto* c = mssqlddl::Constraint(*this, 2, 0); c->NullToken = $1.token; $$.node = c; }
    | UNIQUE clustered_opt
        { $$.node = mssqlddl::Unique(*this, 0, $1.token, $2.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | UNIQUE clustered_opt on_filegroup_clause
        { $$.node = mssqlddl::Unique(*this, 0, $1.token, $2.token, nullptr, nullptr, nullptr, nullptr, $3.node); }
    | UNIQUE clustered_opt index_with_option on_filegroup_opt
        { $$.node = mssqlddl::Unique(*this, 0, $1.token, $2.token, nullptr, nullptr, nullptr, $3.clause, $4.node); }
    | PRIMARY KEY clustered_opt
        { $$.node = mssqlddl::PrimaryKey(*this, 0, $1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | PRIMARY KEY clustered_opt on_filegroup_clause
        { $$.node = mssqlddl::PrimaryKey(*this, 0, $1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, $4.node); }
    | PRIMARY KEY clustered_opt index_with_option on_filegroup_opt
        { $$.node = mssqlddl::PrimaryKey(*this, 0, $1.token, $2.token, $3.token, nullptr, nullptr, nullptr, $4.clause, $5.node); }
    | COLLATE identifier
        { auto* c = mssqlddl::Constraint(*this, 16, 0); c->CollateToken = $1.token; c->CollationToken = $2.token;
          $$.node = c; }
    | IDENTITY
        { auto* c = mssqlddl::Constraint(*this, 15, 0); c->IdentityToken = $1.token; $$.node = c; }
    | IDENTITY '(' expr ',' expr ')'
        { auto* c = mssqlddl::Constraint(*this, 15, 0); c->IdentityToken = $1.token; c->OpenParenToken = $2.token;
          c->IdentitySeed = $3.node; c->IdentityComma = $4.token; c->IdentityIncrement = $5.node;
          c->CloseParenToken = $6.token; $$.node = c; }
    | CHECK '(' expr ')'
        { $$.node = mssqlddl::Check(*this, 0, $1.token, $2.token, $3.node, $4.token); }
    | DEFAULT simple_expr
        { $$.node = mssqlddl::Default(*this, 0, $1.token, $2.node, nullptr, nullptr, nullptr, nullptr); }
    | DEFAULT simple_expr WITH VALUES
        { $$.node = mssqlddl::Default(*this, 0, $1.token, $2.node, nullptr, nullptr, $3.token, $4.token); }
    | REFERENCES object_name
        { $$.node = mssqlddl::Reference(*this, 8, nullptr, nullptr, $1.token, $2.node, nullptr, nullptr); }
    | REFERENCES object_name ref_column_list
        { $$.node = mssqlddl::Reference(*this, 8, nullptr, nullptr, $1.token, $2.node, $3.clause, nullptr); }
    | REFERENCES object_name referential_actions
        { $$.node = mssqlddl::Reference(*this, 8, nullptr, nullptr, $1.token, $2.node, nullptr, $3.clause); }
    | REFERENCES object_name ref_column_list referential_actions
        { $$.node = mssqlddl::Reference(*this, 8, nullptr, nullptr, $1.token, $2.node, $3.clause, $4.clause); }
    | FOREIGN KEY REFERENCES object_name
        { $$.node = mssqlddl::Reference(*this, 5, $1.token, $2.token, $3.token, $4.node, nullptr, nullptr); }
    | FOREIGN KEY REFERENCES object_name referential_actions
        { $$.node = mssqlddl::Reference(*this, 5, $1.token, $2.token, $3.token, $4.node, nullptr, $5.clause); }
    | FOREIGN KEY REFERENCES object_name ref_column_list
        { $$.node = mssqlddl::Reference(*this, 5, $1.token, $2.token, $3.token, $4.node, $5.clause, nullptr); }
    | FOREIGN KEY REFERENCES object_name ref_column_list referential_actions
        { $$.node = mssqlddl::Reference(*this, 5, $1.token, $2.token, $3.token, $4.node, $5.clause, $6.clause); }
    | ROWGUIDCOL
        { auto* c = mssqlddl::Constraint(*this, 17, 0); c->Kind17Word = $1.token; $$.node = c; }
    | NOT FOR REPLICATION
        { auto* c = mssqlddl::Constraint(*this, 18, 0); auto* h = Holder();
          h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($3.token); c->Kind18Node = h; $$.node = c; }
    ;

table_constraint_body
    : CHECK '(' expr ')'
        { $$.node = mssqlddl::Check(*this, 1, $1.token, $2.token, $3.node, $4.token); }
    | TABLE_UNIQUE clustered_opt '(' key_column_list ')' on_filegroup_clause
        { $$.node = mssqlddl::Unique(*this, 1, $1.token, $2.token, $3.token, $4.list, $5.token, nullptr, $6.node); }
    | TABLE_UNIQUE clustered_opt '(' key_column_list ')'
        { $$.node = mssqlddl::Unique(*this, 1, $1.token, $2.token, $3.token, $4.list, $5.token, nullptr, nullptr); }
    | TABLE_UNIQUE clustered_opt '(' key_column_list ')' index_with_option on_filegroup_opt
        { $$.node = mssqlddl::Unique(*this, 1, $1.token, $2.token, $3.token, $4.list, $5.token, $6.clause, $7.node); }
    | TABLE_PRIMARY KEY clustered_opt '(' key_column_list ')' on_filegroup_clause
        { $$.node = mssqlddl::PrimaryKey(*this, 1, $1.token, $2.token, $3.token, $4.token, $5.list, $6.token, nullptr, $7.node); }
    | TABLE_PRIMARY KEY clustered_opt '(' key_column_list ')'
        { $$.node = mssqlddl::PrimaryKey(*this, 1, $1.token, $2.token, $3.token, $4.token, $5.list, $6.token, nullptr, nullptr); }
    | TABLE_PRIMARY KEY clustered_opt '(' key_column_list ')' index_with_option on_filegroup_opt
        { $$.node = mssqlddl::PrimaryKey(*this, 1, $1.token, $2.token, $3.token, $4.token, $5.list, $6.token, $7.clause, $8.node); }
    | TABLE_FOREIGN KEY '(' column_ref_list ')'
        { $$.node = mssqlddl::ForeignKey(*this, $1.token, $2.token, $3.token, $4.list, $5.token); }
    | TABLE_FOREIGN KEY '(' column_ref_list ')' REFERENCES object_name
        { auto* c = mssqlddl::ForeignKey(*this, $1.token, $2.token, $3.token, $4.list, $5.token);
          mssqlddl::References(*this, c, $6.token, $7.node, nullptr, nullptr); $$.node = c; }
    | TABLE_FOREIGN KEY '(' column_ref_list ')' REFERENCES object_name ref_column_list
        { auto* c = mssqlddl::ForeignKey(*this, $1.token, $2.token, $3.token, $4.list, $5.token);
          mssqlddl::References(*this, c, $6.token, $7.node, $8.clause, nullptr); $$.node = c; }
    | TABLE_FOREIGN KEY '(' column_ref_list ')' REFERENCES object_name ref_column_list referential_actions
        { auto* c = mssqlddl::ForeignKey(*this, $1.token, $2.token, $3.token, $4.list, $5.token);
          mssqlddl::References(*this, c, $6.token, $7.node, $8.clause, $9.clause); $$.node = c; }
    | TABLE_FOREIGN KEY '(' column_ref_list ')' REFERENCES object_name referential_actions
        { auto* c = mssqlddl::ForeignKey(*this, $1.token, $2.token, $3.token, $4.list, $5.token);
          mssqlddl::References(*this, c, $6.token, $7.node, nullptr, $8.clause); $$.node = c; }
    | DEFAULT simple_expr FOR identifier
        { $$.node = mssqlddl::Default(*this, 1, $1.token, $2.node, $3.token, $4.token, nullptr, nullptr); }
    | DEFAULT simple_expr FOR identifier WITH VALUES
        { $$.node = mssqlddl::Default(*this, 1, $1.token, $2.node, $3.token, $4.token, $5.token, $6.token); }
    ;

referential_actions
    : on_delete_action                  { $$.clause = mssqlddl::Actions(*this, $1.clause, true, nullptr); }
    | on_update_action                  { $$.clause = mssqlddl::Actions(*this, $1.clause, false, nullptr); }
    | on_delete_action on_update_action { $$.clause = mssqlddl::Actions(*this, $1.clause, true, $2.clause); }
    | on_update_action on_delete_action { $$.clause = mssqlddl::Actions(*this, $1.clause, false, $2.clause); }
    ;

on_delete_action
    : ON DELETE referential_action      { $$.clause = mssqlddl::OnAction($3.clause, $1.token, $2.token); }
    ;

on_update_action
    : ON UPDATE referential_action      { $$.clause = mssqlddl::OnAction($3.clause, $1.token, $2.token); }
    ;

referential_action
    : NO ACTION                 { auto* h = Holder(0); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | RESTRICT                  { auto* h = Holder(1); h->Item1 = $1.token; $$.clause = h; }
    | CASCADE                   { auto* h = Holder(2); h->Item1 = $1.token; $$.clause = h; }
    | SET NULL                  { auto* h = Holder(3); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | SET DEFAULT               { auto* h = Holder(4); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    ;

key_column_list
    : key_column_list ',' object_name           { $$.list = Append($1.list, $3.node, $2.token); }
    | object_name                               { $$.list = List($1.node); }
    | key_column_list ',' object_name ASC
        { $$.list = Append($1.list, mssqlddl::Suffixed($3.node, $4.token), $2.token); }
    | key_column_list ',' object_name DESC
        { $$.list = Append($1.list, mssqlddl::Suffixed($3.node, $4.token), $2.token); }
    | object_name ASC           { $$.list = List(mssqlddl::Suffixed($1.node, $2.token)); }
    | object_name DESC          { $$.list = List(mssqlddl::Suffixed($1.node, $2.token)); }
    ;

column_ref_list
    : column_ref_list ',' object_name   { $$.list = Append($1.list, $3.node, $2.token); }
    | object_name                       { $$.list = List($1.node); }
    ;

ref_column_list
    : '(' column_ref_list ')'   { auto* h = Holder(); h->List1 = $2.list; AddTokens(h, {$1.token, $3.token}); $$.clause = h; }
    ;

clustered_opt
    : CLUSTERED                 { $$ = $1; }
    | NONCLUSTERED              { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

index_with_option
    : WITH FILLFACTOR '=' integer_literal
        { auto* h = Holder(1); h->SetNum1(1); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($3.token);
          h->SetItem4($4.token); $$.clause = h; }
    | WITH '(' expr_list ')'
        { auto* h = Holder(2); h->SetNum1(2); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($4.token);
          h->List1 = $3.list; $$.clause = h; }
    ;

on_filegroup_opt
    : on_filegroup_clause       { $$.node = $1.operand; }
    | %empty                    { $$.node = nullptr; }
    ;

on_filegroup_clause
    : ON object_name
        { auto* g = NewNode<TLz_MssqlOnFileGroupClause>(); g->StorageKind = 1; g->OnKeyword = $1.token;
          g->FileGroupName = $2.node; $$.node = g; }
    | ON DEFAULT
        { auto* g = NewNode<TLz_MssqlOnFileGroupClause>(); g->StorageKind = 2; g->OnKeyword = $1.token;
          g->NameToken = $2.token; $$.node = g; }
    | ON object_name '(' object_name ')'
        { auto* g = NewNode<TLz_MssqlOnFileGroupClause>(); g->StorageKind = 3; g->OnKeyword = $1.token;
          g->SchemeName = $2.node; g->SchemeOpen = $3.token; g->SchemeColumn = $4.node; g->SchemeClose = $5.token;
          $$.node = g; }
    | LOCK identifier
        { auto* g = NewNode<TLz_MssqlOnFileGroupClause>(); g->StorageKind = 4; g->TextImageKeyword = $1.token;
          g->TextImageName = $2.token; $$.node = g; }
    ;

// ---- ALTER TABLE ----

alter_table_stmt
    : ALTER TABLE object_name alter_column_action
        { $$.node = mssqlddl::AlterTable(*this, $1.token, $2.token, $3.node, $4.node); }
    | ALTER TABLE object_name add_column_action
        { $$.node = mssqlddl::AlterTable(*this, $1.token, $2.token, $3.node, $4.node); }
    | ALTER TABLE object_name add_constraint_action
        { $$.node = mssqlddl::AlterTable(*this, $1.token, $2.token, $3.node, $4.node); }
    | ALTER TABLE object_name drop_action
        { $$.node = mssqlddl::AlterTable(*this, $1.token, $2.token, $3.node, $4.node); }
    | ALTER TABLE object_name constraint_check_action
        { auto* o = mssqlddl::Option(*this, 28); o->MssqlCheckConstraintNode = $4.clause;
          $$.node = mssqlddl::AlterTable(*this, $1.token, $2.token, $3.node, o); }
    | ALTER TABLE object_name trigger_enable_action
        { auto* o = mssqlddl::Option(*this, 32); o->MssqlTriggerNode = $4.clause;
          $$.node = mssqlddl::AlterTable(*this, $1.token, $2.token, $3.node, o); }
    ;

alter_column_action
    : ALTER COLUMN identifier type_name collate_opt nullability_opt
        { auto* o = mssqlddl::AlterColumn(*this, $1.token, $2.token, $3.token);
          o->DataTypeNode = $4.typeNode; o->CollateNode = $5.clause; o->NullNode = $6.clause; $$.node = o; }
    | ALTER COLUMN identifier ADD ROWGUIDCOL
        { auto* o = mssqlddl::AlterColumn(*this, $1.token, $2.token, $3.token);
          o->AddToken = $4.token; o->RowGuidColToken = $5.token; $$.node = o; }
    | ALTER COLUMN identifier DROP ROWGUIDCOL
        { auto* o = mssqlddl::AlterColumn(*this, $1.token, $2.token, $3.token);
          o->DropToken = $4.token; o->RowGuidColToken = $5.token; $$.node = o; }
    | MODIFY column_def_list
        { auto* o = mssqlddl::Option(*this, 1); o->AddToken = $1.token; o->ColumnDefList = $2.list; $$.node = o; }
    ;

collate_opt
    : COLLATE identifier        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

nullability_opt
    : NULL                      { auto* h = Holder(); h->Item1 = $1.token; $$.clause = h; }
    | NOT NULL                  { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

add_column_action
    : ADD column_def_list
        { auto* o = mssqlddl::Option(*this, 0); o->AddToken = $1.token; o->ColumnDefList = $2.list; $$.node = o; }
    ;

column_def_list
    : column_def                        { $$.list = List($1.node); }
    | column_def_list ',' column_def    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

add_constraint_action
    : ADD table_constraint_list
        { auto* o = mssqlddl::Option(*this, 10); o->AddToken = $1.token; o->MssqlConstraintList = $2.list;
          $$.node = o; }
    | WITH CHECK ADD table_constraint_list
        { auto* o = mssqlddl::Option(*this, 10); o->WithToken = $1.token; o->CheckToken = $2.token;
          o->AddToken = $3.token; o->MssqlConstraintList = $4.list; $$.node = o; }
    | WITH NOCHECK ADD table_constraint_list
        { auto* o = mssqlddl::Option(*this, 10); o->WithToken = $1.token; o->CheckToken = $2.token;
          o->AddToken = $3.token; o->MssqlConstraintList = $4.list; $$.node = o; }
    ;

table_constraint_list
    : table_constraint                              { $$.list = List($1.node); }
    | table_constraint_list ',' table_constraint    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

drop_action
    : DROP drop_item_list
        { auto* o = mssqlddl::Option(*this, 3); o->DropToken = $1.token; o->MssqlDropItems = $2.list; $$.node = o; }
    | DROP CONSTRAINT identifier
        { auto* o = mssqlddl::Option(*this, 17); o->DropToken = $1.token; o->ConstraintToken = $2.token;
          o->ConstraintName = $3.token; $$.node = o; }
    ;

drop_item_list
    : drop_item                         { $$.list = List($1.clause); }
    | drop_item_list ',' drop_item      { $$.list = Append($1.list, $3.clause, $2.token); }
    ;

drop_item
    : COLUMN identifier
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->Node1 = Attr($2.token); $$.clause = h; }
    | identifier
        { auto* h = Holder(); h->SetItem2($1.token); h->Node1 = Attr($1.token); $$.clause = h; }
    ;

constraint_check_action
    : CONSTRAINT ALL            { auto* h = Holder(); AddTokens(h, {$1.token, $2.token}); $$.clause = h; }
    | CHECK CONSTRAINT ALL      { auto* h = Holder(); AddTokens(h, {$1.token, $2.token, $3.token}); $$.clause = h; }
    | NOCHECK CONSTRAINT ALL    { auto* h = Holder(); AddTokens(h, {$1.token, $2.token, $3.token}); $$.clause = h; }
    | CONSTRAINT name_list      { auto* h = Holder(); AddTokens(h, {$1.token}); h->List1 = $2.list; $$.clause = h; }
    | CHECK CONSTRAINT name_list
        { auto* h = Holder(); AddTokens(h, {$1.token, $2.token}); h->List1 = $3.list; $$.clause = h; }
    | NOCHECK CONSTRAINT name_list
        { auto* h = Holder(); AddTokens(h, {$1.token, $2.token}); h->List1 = $3.list; $$.clause = h; }
    ;

trigger_enable_action
    : TRIGGER ALL               { auto* h = Holder(); AddTokens(h, {$1.token, $2.token}); $$.clause = h; }
    | ENABLE TRIGGER ALL        { auto* h = Holder(); AddTokens(h, {$1.token, $2.token, $3.token}); $$.clause = h; }
    | DISABLE TRIGGER ALL       { auto* h = Holder(); AddTokens(h, {$1.token, $2.token, $3.token}); $$.clause = h; }
    | TRIGGER name_list         { auto* h = Holder(); AddTokens(h, {$1.token}); h->List1 = $2.list; $$.clause = h; }
    | ENABLE TRIGGER name_list
        { auto* h = Holder(); AddTokens(h, {$1.token, $2.token}); h->List1 = $3.list; $$.clause = h; }
    | DISABLE TRIGGER name_list
        { auto* h = Holder(); AddTokens(h, {$1.token, $2.token}); h->List1 = $3.list; $$.clause = h; }
    ;

// ---- CREATE INDEX ----

create_index_stmt
    : CREATE index_kind clustered_opt INDEX object_name ON object_name '(' index_column_list ')'
        { $$.node = mssqlddl::CreateIndex(*this, $1.token, $2.clause, $3.token, $4.token, $5.node, $6.token,
                                          $7.node, $8.token, $9.list, $10.token, nullptr); }
    | CREATE index_kind clustered_opt INDEX object_name ON object_name '(' index_column_list ')' index_options
        { $$.node = mssqlddl::CreateIndex(*this, $1.token, $2.clause, $3.token, $4.token, $5.node, $6.token,
                                          $7.node, $8.token, $9.list, $10.token, $11.node); }
    ;

index_kind
    : UNIQUE                    { auto* h = Holder(1); h->Item1 = $1.token; $$.clause = h; }
    | BITMAP                    { auto* h = Holder(2); h->Item1 = $1.token; $$.clause = h; }
    | %empty                    { $$.clause = Holder(0); }
    ;

index_options
    : include_clause                                      { $$.node = mssqlddl::IndexOptions(*this, $1.node, nullptr, nullptr); }
    | index_with_clause                                   { $$.node = mssqlddl::IndexOptions(*this, nullptr, $1.node, nullptr); }
    | index_on_clause                                     { $$.node = mssqlddl::IndexOptions(*this, nullptr, nullptr, $1.node); }
    | include_clause index_with_clause                    { $$.node = mssqlddl::IndexOptions(*this, $1.node, $2.node, nullptr); }
    | include_clause index_on_clause                      { $$.node = mssqlddl::IndexOptions(*this, $1.node, nullptr, $2.node); }
    | include_clause index_with_clause index_on_clause    { $$.node = mssqlddl::IndexOptions(*this, $1.node, $2.node, $3.node); }
    | index_with_clause index_on_clause                   { $$.node = mssqlddl::IndexOptions(*this, nullptr, $1.node, $2.node); }
    ;

include_clause
    : INCLUDE '(' object_name_list ')'
        { auto* n = NewNode<TLz_CreateIndexOption_Include>(); n->IncludeKeyword = $1.token; n->OpenParen = $2.token;
          n->IncludeColumns = $3.list; n->CloseParen = $4.token; $$.node = n; }
    ;

index_with_clause
    : WITH '(' index_option_list ')'
        { auto* n = NewNode<TLz_CreateIndexOption_With>(); n->WithKeyword = $1.token; n->OpenParen = $2.token;
          n->IndexOptions = $3.list; n->CloseParen = $4.token; $$.node = n; }
    | WITH index_option_list
        { auto* n = NewNode<TLz_CreateIndexOption_With>(); n->WithKeyword = $1.token; n->IndexOptions = $2.list;
          $$.node = n; }
    ;

index_option_list
    : index_option                          { $$.list = List($1.node); }
    | index_option_list ',' index_option    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

index_option
    : identifier '=' identifier
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($3.token); $$.node = h; }
    | identifier '=' ON
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($3.token); $$.node = h; }
    | identifier '=' integer_literal
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($3.token); $$.node = h; }
    | identifier                { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    ;

index_on_clause
    : ON DEFAULT
        { auto* n = NewNode<TLz_CreateIndexOption_On>(); n->OnKeyword = $1.token; n->OtherNameToken = $2.token;
          $$.node = n; }
    | ON identifier
        { auto* n = NewNode<TLz_CreateIndexOption_On>(); n->OnKeyword = $1.token; n->FileGroupToken = $2.token;
          $$.node = n; }
    | ON identifier '(' object_name_list ')'
        { auto* n = NewNode<TLz_CreateIndexOption_On>(); n->OnKeyword = $1.token; n->SchemeToken = $2.token;
          n->SchemeOpen = $3.token; n->SchemeColumns = $4.list; n->SchemeClose = $5.token; $$.node = n; }
    ;

index_column_list
    : index_column_items        { $$.list = $1.list; }
    ;

index_column_items
    : index_column_items ',' index_column   { $$.list = Append($1.list, $3.clause, $2.token); }
    | index_column                          { $$.list = List($1.clause); }
    ;

index_column
    : scalar_expr               { auto* h = Holder(0); h->Node1 = $1.node; $$.clause = h; }
    | scalar_expr ASC           { auto* h = Holder(1); h->Node1 = $1.node; h->Item1 = $2.token; $$.clause = h; }
    | scalar_expr DESC          { auto* h = Holder(2); h->Node1 = $1.node; h->Item1 = $2.token; $$.clause = h; }
    ;

// ---- CREATE VIEW and ALTER VIEW ----

create_view_stmt
    : view_create_or_alter VIEW object_name view_column_list_opt AS view_query
        { $$.node = mssqlddl::CreateView(*this, $1.token, $2.token, $3.node, $4.clause, nullptr, $5.token, $6.node,
                                         nullptr, nullptr, nullptr); }
    | view_create_or_alter VIEW object_name view_column_list_opt view_attribute_clause AS view_query
        { $$.node = mssqlddl::CreateView(*this, $1.token, $2.token, $3.node, $4.clause, $5.node, $6.token, $7.node,
                                         nullptr, nullptr, nullptr); }
    | view_create_or_alter VIEW object_name view_column_list_opt AS view_query WITH_CHECK CHECK OPTION
        { $$.node = mssqlddl::CreateView(*this, $1.token, $2.token, $3.node, $4.clause, nullptr, $5.token, $6.node,
                                         $7.token, $8.token, $9.token); }
    | view_create_or_alter VIEW object_name view_column_list_opt view_attribute_clause AS view_query WITH_CHECK CHECK OPTION
        { $$.node = mssqlddl::CreateView(*this, $1.token, $2.token, $3.node, $4.clause, $5.node, $6.token, $7.node,
                                         $8.token, $9.token, $10.token); }
    ;

view_create_or_alter
    : CREATE                    { $$ = $1; }
    | ALTER                     { $$ = $1; }
    ;

view_query
    : cte_select_stmt           { $$ = $1; }
    | query                     { $$ = $1; }
    ;

view_column_list_opt
    : '(' column_ref_list ')'   { auto* h = Holder(); h->List1 = $2.list; AddTokens(h, {$1.token, $3.token}); $$.clause = h; }
    | %empty                    { $$.clause = Holder(); }
    ;

view_attribute_clause
    : WITH view_attribute_list
        { auto* a = NewNode<TLz_CreateViewAttribute>(); a->WithKeyword = $1.token; a->ViewAttributes = $2.list;
          $$.node = a; }
    ;

view_attribute_list
    : view_attribute                            { $$.list = List($1.token); }
    | view_attribute_list ',' view_attribute    { $$.list = Append($1.list, $3.token, $2.token); }
    ;

view_attribute
    : identifier                { $$ = $1; }
    ;
