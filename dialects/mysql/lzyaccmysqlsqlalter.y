// MySQL grammar: ALTER TABLE. Its options are TLzAlterTableOption nodes of
// the shared kinds (ADD, MODIFY, CHANGE, RENAME, ALTER COLUMN, DROP ...), or
// the table's options instead.
%token ALTER IGNORE TABLE ADD COLUMN INDEX CONSTRAINT PRIMARY KEY UNIQUE FOREIGN REFERENCES MODIFY CHANGE
%token RENAME TO AS SET DEFAULT DROP FIRST AFTER

%expect 0

%type <node> alter_table_stmt alter_table_option
%type <list> alter_table_option_list
%type <token> opt_ignore opt_column
%type <clause> opt_constraint_name opt_column_position
%%
alter_table_stmt
    : ALTER opt_ignore TABLE qualified_name alter_table_option_list
        { $$.node = AlterTable($1.token, $2.token, $3.token, $4.attr, $5.list, nullptr); }
    | ALTER opt_ignore TABLE qualified_name table_option_list
        { $$.node = AlterTable($1.token, $2.token, $3.token, $4.attr, nullptr, $5.list); }
    ;

opt_ignore
    : IGNORE                            { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

alter_table_option_list
    : alter_table_option                                { $$.list = List($1.node); }
    | alter_table_option_list ',' alter_table_option    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

alter_table_option
    : ADD opt_column column_def opt_column_position
        { auto* o = AlterOption(TLzAlterTableOption::atoAddColumn, $1.token); o->ColumnToken = $2.token;
          o->ColumnDefList = List($3.node); o->TrailingTokens = $4.clause; $$.node = o; }
    | ADD opt_column '(' table_element_list ')'
        { auto* o = AlterOption(TLzAlterTableOption::atoAddColumn, $1.token); o->ColumnToken = $2.token;
          o->ColumnDefList = $4.list; o->LeftParenToken = $3.token; o->RightParenToken = $5.token;
          o->HasParenthesis = 1; $$.node = o; }
    | ADD INDEX opt_index_name '(' qualified_name_list ')'
        { auto* o = AlterKey(TLzAlterTableOption::atoAddIndex, $1.token, nullptr, $4.token, $5.list, $6.token);
          o->IndexToken = $2.token; o->IndexName = $3.token; $$.node = o; }
    | ADD opt_constraint_name PRIMARY KEY '(' qualified_name_list ')'
        { auto* o = AlterKey(TLzAlterTableOption::atoAddPrimaryKey, $1.token, $2.clause, $5.token, $6.list, $7.token);
          o->PrimaryToken = $3.token; o->KeyToken = $4.token; $$.node = o; }
    | ADD opt_constraint_name UNIQUE opt_index_name '(' qualified_name_list ')'
        { auto* o = AlterKey(TLzAlterTableOption::atoAddUnique, $1.token, $2.clause, $5.token, $6.list, $7.token);
          o->UniqueToken = $3.token; o->IndexName = $4.token; $$.node = o; }
    | ADD opt_constraint_name FOREIGN KEY '(' qualified_name_list ')'
        { auto* o = AlterKey(TLzAlterTableOption::atoAddForeignKey, $1.token, $2.clause, $5.token, $6.list, $7.token);
          o->ForeignToken = $3.token; o->KeyToken = $4.token; $$.node = o; }
    | ADD opt_constraint_name FOREIGN KEY '(' qualified_name_list ')' REFERENCES qualified_name opt_view_column_list
      opt_ref_actions opt_key_match
        { auto* o = AlterKey(TLzAlterTableOption::atoAddForeignKey, $1.token, $2.clause, $5.token, $6.list, $7.token);
          o->ForeignToken = $3.token; o->KeyToken = $4.token;
          o->ReferencesClause = RefClause($8.token, $9.attr, $10.clause, $11.clause, $12.clause); $$.node = o; }
    | MODIFY opt_column column_def opt_column_position
        { auto* o = AlterOption(TLzAlterTableOption::atoModifyColumn, $1.token); o->ColumnToken = $2.token;
          o->ColumnDef = $3.node; o->TrailingTokens = $4.clause; $$.node = o; }
    | CHANGE opt_column qualified_name column_def opt_column_position
        { auto* o = AlterOption(TLzAlterTableOption::atoChangeColumn, $1.token); o->ColumnToken = $2.token;
          o->TargetName = $3.attr; o->TargetNameAttr = $3.attr; o->ColumnDef = $4.node;
          o->TrailingTokens = $5.clause; $$.node = o; }
    | RENAME qualified_name
        { auto* o = AlterOption(TLzAlterTableOption::atoRenameTable, $1.token);
          o->TargetName = $2.attr; o->TargetNameAttr = $2.attr; $$.node = o; }
    | RENAME TO qualified_name
        { auto* o = AlterOption(TLzAlterTableOption::atoRenameTable, $1.token); o->ToToken = $2.token;
          o->TargetName = $3.attr; o->TargetNameAttr = $3.attr; $$.node = o; }
    | RENAME AS qualified_name
        { auto* o = AlterOption(TLzAlterTableOption::atoRenameTable, $1.token); o->ToToken = $2.token;
          o->TargetName = $3.attr; o->TargetNameAttr = $3.attr; $$.node = o; }
    | ALTER opt_column qualified_name SET DEFAULT string_const
        { auto* o = AlterOption(TLzAlterTableOption::atoAlterColumn, nullptr); o->AlterToken = $1.token;
          o->ColumnToken = $2.token; o->TargetName = $3.attr; o->TargetNameAttr = $3.attr; o->SetToken = $4.token;
          o->DefaultToken = $5.token; o->DefaultValue = $6.token; $$.node = o; }
    | ALTER opt_column qualified_name DROP DEFAULT
        { auto* o = AlterOption(TLzAlterTableOption::atoAlterColumn, nullptr); o->AlterToken = $1.token;
          o->ColumnToken = $2.token; o->TargetName = $3.attr; o->TargetNameAttr = $3.attr; o->DropToken = $4.token;
          o->DefaultToken = $5.token; $$.node = o; }
    | DROP opt_column qualified_name
        { auto* o = AlterOption(TLzAlterTableOption::atoDropColumn, nullptr); o->DropToken = $1.token;
          o->ColumnToken = $2.token; o->TargetName = $3.attr; o->TargetNameAttr = $3.attr; $$.node = o; }
    | DROP PRIMARY KEY
        { auto* o = AlterOption(TLzAlterTableOption::atoDropPrimaryKey, nullptr); o->DropToken = $1.token;
          o->PrimaryToken = $2.token; o->KeyToken = $3.token; $$.node = o; }
    | DROP INDEX ident
        { auto* o = AlterOption(TLzAlterTableOption::atoDropIndex, nullptr); o->DropToken = $1.token;
          o->IndexToken = $2.token; o->DropIndexName = $3.token; $$.node = o; }
    | DROP KEY ident
        { auto* o = AlterOption(TLzAlterTableOption::atoDropKey, nullptr); o->DropToken = $1.token;
          o->KeyToken = $2.token; o->DropIndexName = $3.token; $$.node = o; }
    | DROP FOREIGN KEY ident
        { auto* o = AlterOption(TLzAlterTableOption::atoDropForeignKey, nullptr); o->DropToken = $1.token;
          o->ForeignToken = $2.token; o->KeyToken = $3.token; o->ConstraintName = $4.token; $$.node = o; }
    ;

// CONSTRAINT and the name (when written) in the holder's own tokens.
opt_constraint_name
    : CONSTRAINT opt_index_name         { $$.clause = ClauseHolder({$1.token, $2.token}, nullptr, nullptr); }
    | %empty                            { $$.clause = nullptr; }
    ;

opt_column
    : COLUMN                            { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

// FIRST, or AFTER and the column, in the holder's own tokens.
opt_column_position
    : FIRST                             { $$.clause = ClauseHolder({$1.token}, nullptr, nullptr); }
    | AFTER ident                       { $$.clause = ClauseHolder({$1.token, $2.token}, nullptr, nullptr); }
    | %empty                            { $$.clause = nullptr; }
    ;
