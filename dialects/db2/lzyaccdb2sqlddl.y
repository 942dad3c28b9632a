// DB2 SQL grammar fragment: CREATE TABLE, CREATE INDEX, CREATE VIEW, DROP,
// ALTER TABLE, and the statements the grammar takes without building a node
// (COMMIT, ROLLBACK, SAVEPOINT, LOCK TABLE, ALTER SESSION, DROP SEQUENCE,
// DROP TYPE, CREATE TABLE ... OF).

%token CREATE TABLE INDEX VIEW DROP ALTER ADD COLUMN OR REPLACE FORCE LIKE OF AS UNIQUE ON ASC DESC
%token CASCADE CONSTRAINTS SEQUENCE TYPE VALIDATE SESSION SET COMMIT ROLLBACK WORK TO SAVEPOINT LOCK
%token IN MODE ROW SHARE EXCLUSIVE UPDATE WITH READ ONLY CHECK OPTION CONSTRAINT PRIMARY KEY FOREIGN
%token PARTITIONING RESTRICT DATA TYPE VARCHAR CHARACTER CHAR VARYING VARGRAPHIC CAPTURE NONE CHANGES
%token INCLUDE LONGVAR COLUMNS ACTIVATE NOT LOGGED INITIALLY EMPTY PCTFREE LOCKSIZE APPEND VOLATILE
%token CARDINALITY VALUE COMPRESSION DEACTIVATE LOG BUILD NULL EXPRESSION INLINE LENGTH COMPRESS SYSTEM
%token DEFAULT ENFORCED ENABLE DISABLE QUERY OPTIMIZATION REPLICATED USING HASHING OPTIONS NO DEFERRED
%token IMMEDIATE REFRESH MAINTAINED BY USER FEDERATED_TOOL ORGANIZE DIMENSIONS SEQUENCE STARTING ENDING
%token OVERFLOW ALLOW DISALLOW FROM AT FOR PROPAGATE

// Shift/reduce conflicts, resolved by shifting:
// - NOT after a column definition added by ALTER TABLE starts a constraint
//   of the column (NOT NULL), not the option NOT VOLATILE: 3;
// - NOT after an optimization clause of ALTER CHECK / ALTER FOREIGN KEY
//   starts NOT ENFORCED: 1;
// - ADD PARTITIONING KEY adds the distribution, not a column named
//   PARTITIONING: 1.
%expect 5

%type <node> ddl_stmt create_table create_index create_view drop_stmt alter_table table_element
%type <node> index_key alter_option column_alteration table_option constraint_attributes distribution
%type <node> opt_distribution opt_data_capture opt_tablespaces opt_table_options table_option_item mqt_options
%type <node> opt_query_optimization opt_maintained_by
%type <list> table_option_items key_specs
%type <node> opt_organize key_spec
%type <token> overflow_word opt_from opt_at
%type <token> refresh_kind maintainer
%type <auxnode> view_columns view_check
%type <list> table_elements index_keys alter_options
%type <token> opt_unique opt_force opt_work lock_mode
%%

ddl_stmt
    : create_table                      { $$ = $1; }
    | create_index                      { $$ = $1; }
    | create_view                       { $$ = $1; }
    | drop_stmt                         { $$ = $1; }
    | alter_table                       { $$ = $1; }
    | CREATE TABLE qualified_name OF qualified_name { $$.node = nullptr; }
    | DROP SEQUENCE qualified_name      { $$.node = nullptr; }
    | DROP TYPE qualified_name          { $$.node = nullptr; }
    | DROP TYPE qualified_name FORCE    { $$.node = nullptr; }
    | DROP TYPE qualified_name VALIDATE { $$.node = nullptr; }
    | ALTER SESSION SET identifier '=' STRING_LIT { $$.node = nullptr; }
    | COMMIT opt_work                   { $$.node = nullptr; }
    | ROLLBACK opt_work                 { $$.node = nullptr; }
    | ROLLBACK opt_work TO name         { $$.node = nullptr; }
    | ROLLBACK opt_work TO SAVEPOINT name { $$.node = nullptr; }
    | ROLLBACK opt_work FORCE STRING_LIT { $$.node = nullptr; }
    | SAVEPOINT name                    { $$.node = nullptr; }
    | LOCK TABLE qualified_name_list IN lock_mode MODE { $$.node = nullptr; }
    ;

opt_work
    : WORK                              { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

lock_mode
    : ROW SHARE                         { $$ = $1; }
    | ROW EXCLUSIVE                     { $$ = $1; }
    | SHARE UPDATE                      { $$ = $1; }
    | SHARE                             { $$ = $1; }
    | SHARE ROW EXCLUSIVE               { $$ = $1; }
    | EXCLUSIVE                         { $$ = $1; }
    ;

// ---- CREATE TABLE ----

create_table
    : CREATE TABLE qualified_name '(' table_elements ')' opt_distribution opt_organize opt_data_capture
      opt_tablespaces opt_table_options
        { TLz_CreateTableStmt* t = db2sql::CreateTable(this, {$1.token, $2.token, $4.token, $6.token}, $3.attr, $5.list,
                                                       nullptr, nullptr, nullptr);
          t->VendorOption1 = $7.node; t->VendorOption2 = $8.node; t->VendorOption3 = $9.node; t->VendorOption4 = $10.node;
          t->VendorOption5 = $11.node; $$.node = t; }
    | CREATE TABLE qualified_name AS query
        { $$.node = db2sql::CreateTable(this, {$1.token, $2.token}, $3.attr, nullptr, nullptr, $4.token, $5.node); }
    | CREATE TABLE qualified_name AS query mqt_options
        { TLz_CreateTableStmt* t = db2sql::CreateTable(this, {$1.token, $2.token}, $3.attr, nullptr, nullptr, $4.token,
                                                       $5.node);
          t->OptionPart = $6.node; $$.node = t; }
    | CREATE TABLE qualified_name '(' name_list ')' AS query
        { $$.node = db2sql::CreateTable(this, {$1.token, $2.token, $4.token, $6.token}, $3.attr, nullptr, $5.list,
                                        $7.token, $8.node); }
    | CREATE TABLE qualified_name '(' name_list ')' AS query mqt_options
        { TLz_CreateTableStmt* t = db2sql::CreateTable(this, {$1.token, $2.token, $4.token, $6.token}, $3.attr, nullptr,
                                                       $5.list, $7.token, $8.node);
          t->OptionPart = $9.node; $$.node = t; }
    | CREATE TABLE qualified_name LIKE qualified_name
        { TLz_CreateTableStmt* t = db2sql::CreateTable(this, {$1.token, $2.token}, $3.attr, nullptr, nullptr, nullptr,
                                                       nullptr);
          t->LikeToken = $4.token; t->LikeTable = $5.attr; $$.node = t; }
    | CREATE TABLE qualified_name FOR qualified_name PROPAGATE IMMEDIATE
        { TLz_CreateTableStmt* t = db2sql::CreateTable(this, {$1.token, $2.token}, $3.attr, nullptr, nullptr, nullptr,
                                                       nullptr);
          t->ForToken = $4.token; t->ForTable = $5.attr; t->PropagateToken = $6.token; t->ImmediateToken = $7.token;
          $$.node = t; }
    | CREATE TABLE qualified_name '(' name_list ')' FOR qualified_name PROPAGATE IMMEDIATE
        { TLz_CreateTableStmt* t = db2sql::CreateTable(this, {$1.token, $2.token, $4.token, $6.token}, $3.attr, nullptr,
                                                       $5.list, nullptr, nullptr);
          t->ForToken = $7.token; t->ForTable = $8.attr; t->PropagateToken = $9.token; t->ImmediateToken = $10.token;
          $$.node = t; }
    ;

// ---- CREATE TABLE options: distribution (VendorOption1), DATA CAPTURE
// (VendorOption3), table spaces (VendorOption4), OPTIONS (VendorOption5);
// the options of a materialized query table (OptionPart).

opt_distribution
    : distribution                      { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

distribution
    : PARTITIONING KEY '(' name_list ')'
        { $$.node = db2sql::Partition(this, $1.token, $2.token, $3.token, $4.list, $5.token, nullptr, nullptr, nullptr); }
    | PARTITIONING KEY '(' name_list ')' USING HASHING
        { $$.node = db2sql::Partition(this, $1.token, $2.token, $3.token, $4.list, $5.token, $6.token, $7.token, nullptr); }
    | REPLICATED
        { $$.node = db2sql::Partition(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, $1.token); }
    ;

// ORGANIZE BY: the dimensions in a VALUES clause without its keyword, or the
// key specifications of KEY SEQUENCE.
opt_organize
    : ORGANIZE BY '(' values_rows ')'
        { auto* o = NewNode<TLz_Db2OrganizeBy>(); o->Token1 = $1.token; o->Token2 = $2.token; o->Token3 = $3.token;
          o->Node1 = db2sql::Values(this, nullptr, NodeList($4), nullptr, nullptr); o->Token4 = $5.token; $$.node = o; }
    | ORGANIZE BY DIMENSIONS '(' values_rows ')'
        { auto* o = NewNode<TLz_Db2OrganizeBy>(); o->Token1 = $1.token; o->Token2 = $2.token; o->Token5 = $3.token;
          o->Token3 = $4.token; o->Node1 = db2sql::Values(this, nullptr, NodeList($5), nullptr, nullptr); o->Token4 = $6.token;
          $$.node = o; }
    | ORGANIZE BY KEY SEQUENCE '(' key_specs ')'
        { auto* o = NewNode<TLz_Db2OrganizeBy>(); o->Token1 = $1.token; o->Token2 = $2.token; o->Token6 = $3.token;
          o->Token7 = $4.token; o->Token3 = $5.token; o->List1 = $6.list; o->Token4 = $7.token; $$.node = o; }
    | ORGANIZE BY KEY SEQUENCE '(' key_specs ')' overflow_word OVERFLOW
        { auto* o = NewNode<TLz_Db2OrganizeBy>(); o->Token1 = $1.token; o->Token2 = $2.token; o->Token6 = $3.token;
          o->Token7 = $4.token; o->Token3 = $5.token; o->List1 = $6.list; o->Token4 = $7.token; o->Token8 = $8.token;
          o->Token9 = $9.token; $$.node = o; }
    | %empty                            { $$.node = nullptr; }
    ;

overflow_word : ALLOW { $$ = $1; } | DISALLOW { $$ = $1; } ;

key_specs
    : key_spec                          { $$.list = NewList($1.node, false); }
    | key_specs ',' key_spec            { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

key_spec
    : identifier ENDING opt_at INTEGER_LIT
        { auto* k = NewNode<TLz_Db2SequenceKeySpec>(); k->Token1 = $1.token; k->Token4 = $2.token; k->Token5 = $3.token;
          k->Token7 = $4.token; $$.node = k; }
    | identifier STARTING opt_from INTEGER_LIT ENDING opt_at INTEGER_LIT
        { auto* k = NewNode<TLz_Db2SequenceKeySpec>(); k->Token1 = $1.token; k->Token2 = $2.token; k->Token3 = $3.token;
          k->Token6 = $4.token; k->Token4 = $5.token; k->Token5 = $6.token; k->Token7 = $7.token; $$.node = k; }
    ;

opt_from : FROM { $$ = $1; } | %empty { $$.token = nullptr; } ;
opt_at : AT { $$ = $1; } | %empty { $$.token = nullptr; } ;

opt_data_capture
    : DATA CAPTURE NONE                 { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | DATA CAPTURE CHANGES              { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

opt_tablespaces
    : IN identifier                     { $$.node = db2sql::Tablespaces(this, $1.token, $2.token, {}, {}); }
    | IN identifier INDEX IN identifier { $$.node = db2sql::Tablespaces(this, $1.token, $2.token, {$3.token, $4.token, $5.token}, {}); }
    | IN identifier LOG IN identifier   { $$.node = db2sql::Tablespaces(this, $1.token, $2.token, {}, {$3.token, $4.token, $5.token}); }
    | IN identifier INDEX IN identifier LOG IN identifier
        { $$.node = db2sql::Tablespaces(this, $1.token, $2.token, {$3.token, $4.token, $5.token}, {$6.token, $7.token, $8.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

opt_table_options
    : OPTIONS '(' table_option_items ')'
        { auto* o = NewNode<TLz_Db2CreateTableOptions>(); o->Token1 = $1.token; o->Token2 = $2.token; o->List1 = $3.list;
          o->Token3 = $4.token; $$.node = o; }
    | %empty                            { $$.node = nullptr; }
    ;

table_option_items
    : table_option_item                 { $$.list = NewList($1.node, false); }
    | table_option_items ',' table_option_item { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

// Item1 ADD (nil without), Item2 the name, Item3 the value.
table_option_item
    : identifier STRING_LIT             { $$.node = db2sql::Items(this, {nullptr, $1.token, $2.token}); }
    | ADD identifier STRING_LIT         { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    ;

mqt_options
    : WITH NO DATA
        { auto* m = NewNode<TLz_Db2MaterializedQueryTableOptions>(); m->Form = 1; m->Token1 = $1.token; m->Token2 = $2.token;
          m->Token3 = $3.token; $$.node = m; }
    | DATA INITIALLY DEFERRED REFRESH refresh_kind opt_query_optimization opt_maintained_by
        { auto* m = NewNode<TLz_Db2MaterializedQueryTableOptions>(); m->Form = 2; m->Token3 = $1.token; m->Token4 = $2.token;
          m->Token5 = $3.token; m->Token6 = $4.token; m->Token7 = $5.token; m->Node1 = $6.node; m->Node2 = $7.node;
          $$.node = m; }
    ;

refresh_kind : DEFERRED { $$ = $1; } | IMMEDIATE { $$ = $1; } ;

opt_query_optimization
    : ENABLE QUERY OPTIMIZATION         { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

opt_maintained_by
    : MAINTAINED BY maintainer          { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

maintainer : SYSTEM { $$ = $1; } | USER { $$ = $1; } | FEDERATED_TOOL { $$ = $1; } ;

table_elements
    : table_element                     { $$.list = NewList($1.node, false); }
    | table_elements ',' table_element  { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

table_element
    : column_def                        { $$ = $1; }
    | table_constraint                  { $$ = $1; }
    ;

// ---- CREATE INDEX ----

create_index
    : CREATE opt_unique INDEX qualified_name ON qualified_name '(' index_keys ')'
        { auto* n = NewNode<TLz_CreateIndexSqlStatement>();
          n->IndexKind = $2.token != nullptr ? 1 : 0; n->KindToken = $2.token; n->IndexName = $4.attr;
          n->OnToken = $5.token; n->IndexTable = $6.attr; n->IndexColumns = $8.list;
          db2sql::AddTokens(n, {$1.token, $3.token, $5.token, $7.token, $9.token}); $$.node = n; }
    ;

opt_unique
    : UNIQUE                            { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

index_keys
    : index_key                         { $$.list = NewList($1.node, false); }
    | index_keys ',' index_key          { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

// Node1 the key, Int1 0, 1 ASC or 2 DESC, Item1 the ASC or DESC word.
index_key
    : item_expr                         { auto* h = db2sql::Holder(this, 0); h->Node1 = $1.node; $$.node = h; }
    | item_expr ASC                     { auto* h = db2sql::Holder(this, 1); h->Node1 = $1.node; h->Item1 = $2.token; $$.node = h; }
    | item_expr DESC                    { auto* h = db2sql::Holder(this, 2); h->Node1 = $1.node; h->Item1 = $2.token; $$.node = h; }
    ;

// ---- CREATE VIEW ----

create_view
    : CREATE opt_force VIEW qualified_name view_columns AS query view_check
        { $$.node = db2sql::CreateView(this, {$1.token, $3.token, $6.token}, nullptr, nullptr, $2.token, $4.attr, $5.auxnode,
                                       $7.node, $8.auxnode); }
    | CREATE OR REPLACE opt_force VIEW qualified_name view_columns AS query view_check
        { $$.node = db2sql::CreateView(this, {$1.token, $5.token, $8.token}, $2.token, $3.token, $4.token, $6.attr,
                                       $7.auxnode, $9.node, $10.auxnode); }
    ;

opt_force
    : FORCE                             { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

// List1 the columns, '(' and ')' in the holder's own tokens; always a holder.
view_columns
    : '(' qualified_name_list ')'       { $$.auxnode = db2sql::ClauseHolder(this, {$1.token, $3.token}, nullptr, $2.list); }
    | %empty                            { $$.auxnode = db2sql::Holder(this); }
    ;

// Int1 0 none, 1 WITH READ ONLY, 2 WITH CHECK OPTION; Text1 the constraint name.
view_check
    : WITH READ ONLY                    { $$.auxnode = db2sql::ViewCheck(this, 1, {$1.token, $2.token, $3.token}, nullptr); }
    | WITH READ ONLY CONSTRAINT name    { $$.auxnode = db2sql::ViewCheck(this, 1, {$1.token, $2.token, $3.token, $4.token, $5.token}, $5.token); }
    | WITH CHECK OPTION                 { $$.auxnode = db2sql::ViewCheck(this, 2, {$1.token, $2.token, $3.token}, nullptr); }
    | WITH CHECK OPTION CONSTRAINT name { $$.auxnode = db2sql::ViewCheck(this, 2, {$1.token, $2.token, $3.token, $4.token, $5.token}, $5.token); }
    | %empty                            { $$.auxnode = db2sql::ViewCheck(this, 0, {}, nullptr); }
    ;

// ---- DROP ----

drop_stmt
    : DROP TABLE qualified_name
        { auto* d = NewNode<TLz_DropTableStmt>(); d->DropTableName = $3.attr; db2sql::AddTokens(d, {$1.token, $2.token});
          $$.node = d; }
    | DROP TABLE qualified_name CASCADE CONSTRAINTS
        { auto* d = NewNode<TLz_DropTableStmt>(); d->DropTableName = $3.attr; d->CascadeToken = $4.token;
          d->ConstraintsToken = $5.token; db2sql::AddTokens(d, {$1.token, $2.token, $4.token, $5.token}); $$.node = d; }
    | DROP INDEX qualified_name
        { auto* d = NewNode<TLz_DropIndexSqlStatement>(); d->DropName = $3.attr; db2sql::AddTokens(d, {$1.token, $2.token});
          $$.node = d; }
    | DROP INDEX qualified_name FORCE
        { auto* d = NewNode<TLz_DropIndexSqlStatement>(); d->DropName = $3.attr; d->DropFlag = $4.token;
          db2sql::AddTokens(d, {$1.token, $2.token, $4.token}); $$.node = d; }
    | DROP VIEW qualified_name
        { auto* d = NewNode<TLz_DropViewSqlStatement>(); d->DropName = $3.attr; db2sql::AddTokens(d, {$1.token, $2.token});
          $$.node = d; }
    | DROP VIEW qualified_name CASCADE CONSTRAINTS
        { auto* d = NewNode<TLz_DropViewSqlStatement>(); d->DropName = $3.attr; d->DropFlag = $4.token;
          db2sql::AddTokens(d, {$1.token, $2.token, $4.token, $5.token}); $$.node = d; }
    ;

// ---- ALTER TABLE ----

alter_table
    : ALTER TABLE qualified_name alter_options
        { auto* a = NewNode<TLz_alterTableStmt>(); a->AlterToken = $1.token; a->TableToken = $2.token;
          a->AlterTableName = $3.attr; a->AlterOptions = $4.list; $$.node = a; }
    ;

alter_options
    : alter_option                      { $$.list = NewList($1.node, false); }
    | alter_options alter_option        { $$.list = AppendToList($1.list, $2.node, false); }
    ;

alter_option
    : ADD COLUMN column_def
        { TLzAlterTableOption* o = db2sql::AlterOption(this, TLzAlterTableOption::atoAddColumn);
          o->AddToken = $1.token; o->ColumnToken = $2.token; o->ColumnDef = $3.node; $$.node = o; }
    | ADD column_def
        { TLzAlterTableOption* o = db2sql::AlterOption(this, TLzAlterTableOption::atoAddColumn);
          o->AddToken = $1.token; o->ColumnDef = $2.node; $$.node = o; }
    | ADD table_constraint
        { TLzAlterTableOption* o = db2sql::AlterOption(this, TLzAlterTableOption::atoAddConstraint);
          o->AddToken = $1.token; o->Db2ConstraintNode = $2.node; $$.node = o; }
    | ADD PARTITIONING KEY '(' name_list ')'
        { TLzAlterTableOption* o = db2sql::AlterOption(this, TLzAlterTableOption::atoDb2Add); o->AddToken = $1.token;
          o->Db2AddNode = db2sql::Partition(this, $2.token, $3.token, $4.token, $5.list, $6.token, nullptr, nullptr, nullptr);
          $$.node = o; }
    | ADD PARTITIONING KEY '(' name_list ')' USING HASHING
        { TLzAlterTableOption* o = db2sql::AlterOption(this, TLzAlterTableOption::atoDb2Add); o->AddToken = $1.token;
          o->Db2AddNode = db2sql::Partition(this, $2.token, $3.token, $4.token, $5.list, $6.token, $7.token, $8.token, nullptr);
          $$.node = o; }
    | ADD RESTRICT ON DROP
        { TLzAlterTableOption* o = db2sql::AlterOption(this, TLzAlterTableOption::atoAddRestrictOnDrop);
          o->AddToken = $1.token; o->RestrictToken = $2.token; o->RestrictOnToken = $3.token; o->DropToken = $4.token;
          $$.node = o; }
    | ALTER column_alteration
        { $$.node = db2sql::AlterColumn(this, $1.token, nullptr, $2.node); }
    | ALTER COLUMN column_alteration
        { $$.node = db2sql::AlterColumn(this, $1.token, $2.token, $3.node); }
    | DROP PRIMARY KEY
        { $$.node = db2sql::DropOption(this, TLzAlterTableOption::atoDropPrimaryKey, 1, $1.token, {$2.token, $3.token}, nullptr); }
    | DROP FOREIGN KEY identifier
        { $$.node = db2sql::DropOption(this, TLzAlterTableOption::atoDropForeignKey, 2, $1.token, {$2.token, $3.token}, $4.token); }
    | DROP UNIQUE identifier
        { $$.node = db2sql::DropOption(this, TLzAlterTableOption::atoDropUnique, 3, $1.token, {$2.token}, $3.token); }
    | DROP CHECK identifier
        { $$.node = db2sql::DropOption(this, TLzAlterTableOption::atoDropCheck, 4, $1.token, {$2.token}, $3.token); }
    | DROP CONSTRAINT identifier
        { $$.node = db2sql::DropOption(this, TLzAlterTableOption::atoDropConstraint, 5, $1.token, {$2.token}, $3.token); }
    | DROP PARTITIONING KEY
        { $$.node = db2sql::DropOption(this, TLzAlterTableOption::atoDropPartitioningKey, 6, $1.token, {$2.token, $3.token}, nullptr); }
    | DROP RESTRICT ON DROP
        { $$.node = db2sql::DropOption(this, TLzAlterTableOption::atoDropRestrictOnDrop, 7, $1.token, {$2.token, $3.token, $4.token},
                                       nullptr); }
    | ALTER FOREIGN KEY identifier constraint_attributes
        { TLzAlterTableOption* o = db2sql::AlterOption(this, TLzAlterTableOption::atoAlterForeignKey);
          o->AlterToken = $1.token; o->ForeignToken = $2.token; o->KeyToken = $3.token; o->ConstraintName = $4.token;
          o->Db2ConstraintAlteration = $5.node; $$.node = o; }
    | ALTER CHECK identifier constraint_attributes
        { TLzAlterTableOption* o = db2sql::AlterOption(this, TLzAlterTableOption::atoAlterCheck);
          o->AlterToken = $1.token; o->CheckToken = $2.token; o->ConstraintName = $3.token;
          o->Db2ConstraintAlteration = $4.node; $$.node = o; }
    | table_option
        { TLzAlterTableOption* o = db2sql::AlterOption(this, TLzAlterTableOption::atoDb2Option); o->Db2OptionNode = $1.node;
          $$.node = o; }
    ;

// The option's words in Item1, Item2, ...
table_option
    : DATA CAPTURE NONE                 { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | DATA CAPTURE CHANGES              { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | DATA CAPTURE CHANGES INCLUDE LONGVAR COLUMNS
        { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | ACTIVATE NOT LOGGED INITIALLY     { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    | ACTIVATE NOT LOGGED INITIALLY WITH EMPTY TABLE
        { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token}); }
    | PCTFREE INTEGER_LIT               { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | LOCKSIZE ROW                      { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | LOCKSIZE TABLE                    { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | APPEND ON                         { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | VOLATILE                          { $$.node = db2sql::Items(this, {$1.token}); }
    | NOT VOLATILE                      { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | VOLATILE CARDINALITY              { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | NOT VOLATILE CARDINALITY          { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | ACTIVATE VALUE COMPRESSION        { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | DEACTIVATE VALUE COMPRESSION      { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | LOG INDEX BUILD NULL              { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    | LOG INDEX BUILD ON                { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    ;

// Enforcement and optimization in either order (Form 2 when optimization is first).
constraint_attributes
    : enforcement                       { $$.node = db2sql::CheckAttributes(this, $1.auxnode, nullptr, false); }
    | enforcement optimization          { $$.node = db2sql::CheckAttributes(this, $1.auxnode, $2.auxnode, false); }
    | optimization                      { $$.node = db2sql::CheckAttributes(this, nullptr, $1.auxnode, false); }
    | optimization enforcement          { $$.node = db2sql::CheckAttributes(this, $2.auxnode, $1.auxnode, true); }
    ;

column_alteration
    : column_name SET DATA TYPE VARCHAR '(' INTEGER_LIT ')'
        { $$.node = db2sql::SetDataType(this, $1.token, {$2.token, $3.token, $4.token}, {$5.token, nullptr, nullptr, nullptr, nullptr}, $6.token,
                                        $7.token, $8.token); }
    | column_name SET DATA TYPE CHARACTER VARYING '(' INTEGER_LIT ')'
        { $$.node = db2sql::SetDataType(this, $1.token, {$2.token, $3.token, $4.token}, {nullptr, $5.token, nullptr, $6.token, nullptr},
                                        $7.token, $8.token, $9.token); }
    | column_name SET DATA TYPE CHAR VARYING '(' INTEGER_LIT ')'
        { $$.node = db2sql::SetDataType(this, $1.token, {$2.token, $3.token, $4.token}, {nullptr, nullptr, $5.token, $6.token, nullptr},
                                        $7.token, $8.token, $9.token); }
    | column_name SET default_or_generated
        { $$.node = db2sql::ColumnAlteration(this, 2, $1.token, $2.token, {}, $3.node, nullptr); }
    | column_name SET EXPRESSION AS '(' expr ')'
        { $$.node = db2sql::ColumnAlteration(this, 3, $1.token, $2.token, {$3.token, $4.token, $5.token, $7.token}, nullptr, $6.node); }
    | column_name SET INLINE LENGTH INTEGER_LIT
        { $$.node = db2sql::ColumnAlteration(this, 4, $1.token, $2.token, {$3.token, $4.token, $5.token}, nullptr, nullptr); }
    | column_name COMPRESS SYSTEM DEFAULT
        { $$.node = db2sql::ColumnAlteration(this, 5, $1.token, nullptr, {$2.token, $3.token, $4.token}, nullptr, nullptr); }
    | column_name SET DATA TYPE VARGRAPHIC '(' INTEGER_LIT ')'
        { $$.node = db2sql::SetDataType(this, $1.token, {$2.token, $3.token, $4.token}, {nullptr, nullptr, nullptr, nullptr, $5.token}, $6.token,
                                        $7.token, $8.token); }
    ;
