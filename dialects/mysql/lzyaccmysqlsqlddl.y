// MySQL grammar: CREATE TABLE with its table options, column definitions and
// constraints; CREATE DATABASE, CREATE INDEX, CREATE VIEW; DROP TABLE, INDEX
// and VIEW; COMMIT and ROLLBACK.
%token CREATE TABLE TEMPORARY TEMP IF NOT EXISTS LIKE AS REPLACE IGNORE ENGINE TYPE AUTO_INCREMENT
%token AVG_ROW_LENGTH COMMENT CHECKSUM MAX_ROWS MIN_ROWS PACK_KEYS PASSWORD DELAY_KEY_WRITE
%token ROW_FORMAT RAID_TYPE RAID_CHUNKS RAID_CHUNKSIZE UNION DATA INDEX DIRECTORY INSERT_METHOD NO
%token FIRST LAST FIXED DYNAMIC CHARSET CONSTRAINT NULL UNIQUE KEY PRIMARY REFERENCES CHECK FOREIGN
%token FULLTEXT SPATIAL USING MATCH FULL PARTIAL SIMPLE ACTION RESTRICT CASCADE DELETE DATABASE
%token ASC DESC VIEW OR ALGORITHM MERGE TEMPTABLE UNDEFINED WITH CASCADED LOCAL OPTION DROP FORCE
%token COMMIT ROLLBACK WORK TO SAVEPOINT

// Declared shift/reduce conflicts, each resolved by shifting: none.
%expect 0

%type <node> create_table_stmt table_option charset_option collate_option table_element column_def
%type <node> column_constraint column_constraint_elem table_constraint table_constraint_elem
%type <node> opt_constraint_tail create_database_stmt database_option create_index_stmt
%type <node> opt_index_using create_view_stmt opt_view_algorithm drop_table_stmt drop_index_stmt
%type <node> drop_view_stmt commit_stmt rollback_stmt
%type <clause> opt_if_not_exists opt_create_select opt_temporary opt_ref_actions on_delete_action
%type <clause> on_update_action ref_action opt_key_match opt_index_kind index_param opt_check_option
%type <clause> opt_if_exists opt_view_column_list
%type <list> opt_table_options table_option_list table_element_list column_constraint_list
%type <list> index_params index_param_list qualified_name_list
%type <token> opt_default charset_name collation_name opt_equal row_format_value raid_type_value
%type <token> opt_drop_behavior opt_work
%%
// ---- CREATE TABLE ----

create_table_stmt
    : CREATE opt_temporary TABLE opt_if_not_exists qualified_name opt_create_select
        { auto* t = CreateTable($1.token, $2.clause, $3.token, $4.clause, $5.attr);
          CreateSelect(t, $6.clause); $$.node = t; }
    | CREATE opt_temporary TABLE opt_if_not_exists qualified_name table_option_list opt_create_select
        { auto* t = CreateTable($1.token, $2.clause, $3.token, $4.clause, $5.attr);
          t->MysqlTableOptions = $6.list; CreateSelect(t, $7.clause); $$.node = t; }
    | CREATE opt_temporary TABLE opt_if_not_exists qualified_name '(' table_element_list ')' opt_table_options
      opt_create_select
        { auto* t = CreateTable($1.token, $2.clause, $3.token, $4.clause, $5.attr);
          t->TableElements = $7.list; AddTokens(t, {$6.token, $8.token});
          t->MysqlTableOptions = $9.list; CreateSelect(t, $10.clause); $$.node = t; }
    | CREATE opt_temporary TABLE opt_if_not_exists qualified_name LIKE qualified_name
        { auto* t = CreateTable($1.token, $2.clause, $3.token, $4.clause, $5.attr);
          t->LikeToken = $6.token; t->LikeTable = $7.attr; $$.node = t; }
    | CREATE opt_temporary TABLE opt_if_not_exists qualified_name '(' LIKE qualified_name ')'
        { auto* t = CreateTable($1.token, $2.clause, $3.token, $4.clause, $5.attr);
          t->LikeOpen = $6.token; t->LikeToken = $7.token; t->LikeTable = $8.attr; t->LikeClose = $9.token;
          $$.node = t; }
    ;

opt_if_not_exists
    : IF NOT EXISTS
        { auto* h = Holder(); h->SetItems($1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, nullptr);
          $$.clause = h; }
    | %empty                            { $$.clause = nullptr; }
    ;

// Node1 the query; Int1 2 after REPLACE, 1 after IGNORE; Int2 1 with AS;
// Item1 AS, Item2 REPLACE or IGNORE.
opt_create_select
    : select_stmt                       { $$.clause = CreateSelectHolder($1.node, TLz_DummyNode::Unset, nullptr, nullptr); }
    | REPLACE select_stmt               { $$.clause = CreateSelectHolder($2.node, 2, nullptr, $1.token); }
    | IGNORE select_stmt                { $$.clause = CreateSelectHolder($2.node, 1, nullptr, $1.token); }
    | REPLACE AS select_stmt            { $$.clause = CreateSelectHolder($3.node, 2, $2.token, $1.token); }
    | IGNORE AS select_stmt             { $$.clause = CreateSelectHolder($3.node, 1, $2.token, $1.token); }
    | AS select_stmt                    { $$.clause = CreateSelectHolder($2.node, TLz_DummyNode::Unset, $1.token, nullptr); }
    | %empty                            { $$.clause = nullptr; }
    ;

opt_table_options
    : table_option_list                 { $$.list = $1.list; }
    | %empty                            { $$.list = nullptr; }
    ;

// Blank- or comma-separated, in any order.
table_option_list
    : table_option                          { $$.list = List($1.node); }
    | table_option_list table_option        { $$.list = AppendToList($1.list, $2.node, false); }
    | table_option_list ',' table_option    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// Keyword(s), the "=" when written, the value.
table_option
    : ENGINE opt_equal ident                { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | TYPE opt_equal ident                  { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | AUTO_INCREMENT opt_equal integer_const { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | AVG_ROW_LENGTH opt_equal integer_const { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | COMMENT opt_equal string_const        { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | CHECKSUM opt_equal integer_const      { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | MAX_ROWS opt_equal integer_const      { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | MIN_ROWS opt_equal integer_const      { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | PACK_KEYS opt_equal integer_const     { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | PACK_KEYS opt_equal DEFAULT           { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | PASSWORD opt_equal string_const       { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | DELAY_KEY_WRITE opt_equal integer_const { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | ROW_FORMAT opt_equal row_format_value { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | RAID_TYPE opt_equal raid_type_value   { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | RAID_CHUNKS opt_equal integer_const   { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | RAID_CHUNKSIZE opt_equal integer_const { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | UNION opt_equal '(' column_name_list ')'
        { auto* o = TableOption({$1.token}, $2.token, $3.token);
          o->OptionValue->List1 = $4.list; o->OptionValue->SetItem2($5.token); $$.node = o; }
    | DATA DIRECTORY opt_equal string_const { $$.node = TableOption({$1.token, $2.token}, $3.token, $4.token); }
    | INDEX DIRECTORY opt_equal string_const { $$.node = TableOption({$1.token, $2.token}, $3.token, $4.token); }
    | INSERT_METHOD opt_equal NO            { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | INSERT_METHOD opt_equal FIRST         { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | INSERT_METHOD opt_equal LAST          { $$.node = TableOption({$1.token}, $2.token, $3.token); }
    | charset_option                        { $$ = $1; }
    | collate_option                        { $$ = $1; }
    ;

// The name holder keeps DEFAULT (or nil) first.
charset_option
    : opt_default CHARACTER SET opt_equal charset_name
        { $$.node = TableOption({$1.token, $2.token, $3.token}, $4.token, $5.token); }
    | opt_default CHARSET opt_equal charset_name
        { $$.node = TableOption({$1.token, $2.token}, $3.token, $4.token); }
    ;

opt_default
    : DEFAULT                           { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

charset_name
    : ident                             { $$ = $1; }
    | DEFAULT                           { $$ = $1; }
    ;

collate_option
    : opt_default COLLATE opt_equal collation_name
        { $$.node = TableOption({$1.token, $2.token}, $3.token, $4.token); }
    ;

collation_name
    : ident                             { $$ = $1; }
    | DEFAULT                           { $$ = $1; }
    ;

opt_equal
    : '='                               { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

row_format_value
    : DEFAULT { $$ = $1; } | FIXED { $$ = $1; } | DYNAMIC { $$ = $1; }
    ;

raid_type_value
    : integer_const                     { $$ = $1; }
    ;

// Int1 the temporary kind: 1 TEMPORARY, 2 TEMP, 0 none; Item1 the word.
opt_temporary
    : TEMPORARY                         { auto* h = Holder(1); h->Item1 = $1.token; $$.clause = h; }
    | TEMP                              { auto* h = Holder(2); h->Item1 = $1.token; $$.clause = h; }
    | %empty                            { $$.clause = Holder(0); }
    ;

table_element_list
    : table_element                             { $$.list = List($1.node); }
    | table_element_list ',' table_element      { $$.list = Append($1.list, $3.node, $2.token); }
    ;

table_element
    : column_def                        { $$.node = $1.operand; }
    | table_constraint                  { $$.node = $1.operand; }
    ;

column_def
    : ident data_type column_constraint_list    { $$.node = ColumnDef($1.token, $2.typeName, $3.list); }
    | ident data_type                           { $$.node = ColumnDef($1.token, $2.typeName, nullptr); }
    ;

// Blank-separated.
column_constraint_list
    : column_constraint_list column_constraint  { $$.list = AppendToList($1.list, $2.node, false); }
    | column_constraint                         { $$.list = List($1.node); }
    ;

// ---- Column constraints ----

column_constraint
    : CONSTRAINT plain_name column_constraint_elem  { $$.node = NamedConstraint($3.node, $1.token, $2.token); }
    | column_constraint_elem                        { $$ = $1; }
    ;

column_constraint_elem
    : NOT NULL
        { auto* c = Constraint(TLzConstraint::ctNotnull, TLzConstraint::clColumn);
          c->NotToken = $1.token; c->NullToken = $2.token; $$.node = c; }
    | NULL
        { auto* c = Constraint(TLzConstraint::ctNull, TLzConstraint::clColumn); c->NullToken = $1.token; $$.node = c; }
    | UNIQUE
        { auto* c = Constraint(TLzConstraint::ctUnique, TLzConstraint::clColumn); c->UniqueToken = $1.token;
          $$.node = c; }
    | UNIQUE KEY
        { auto* c = Constraint(TLzConstraint::ctUnique, TLzConstraint::clColumn); c->UniqueToken = $1.token;
          c->UniqueKeyWord = $2.token; $$.node = c; }
    | PRIMARY KEY
        { auto* c = Constraint(TLzConstraint::ctPrimarykey, TLzConstraint::clColumn);
          c->PrimaryToken = $1.token; c->KeyToken = $2.token; $$.node = c; }
    | DEFAULT b_expr
        { auto* c = Constraint(TLzConstraint::ctDefault, TLzConstraint::clColumn);
          c->DefaultToken = $1.token; c->ColExpr = $2.node; $$.node = c; }
    | REFERENCES qualified_name opt_view_column_list opt_ref_actions opt_key_match
        { auto* c = Constraint(TLzConstraint::ctReference, TLzConstraint::clColumn);
          References(c, $1.token, $2.attr, $3.clause, $4.clause, $5.clause); $$.node = c; }
    | AUTO_INCREMENT
        { auto* c = Constraint(TLzConstraint::ctAutoIncrement, TLzConstraint::clColumn);
          c->AutoIncrementToken = $1.token; $$.node = c; }
    | COMMENT string_const
        { auto* c = Constraint(TLzConstraint::ctTwoWords, TLzConstraint::clColumn);
          c->Kind12Words[0] = $1.token; c->Kind12Words[1] = $2.token; $$.node = c; }
    ;

// ---- Table constraints ----

table_constraint
    : CONSTRAINT plain_name table_constraint_elem   { $$.node = NamedConstraint($3.node, $1.token, $2.token); }
    | table_constraint_elem                         { $$.node = $1.operand; }
    ;

// The index name comes before USING, USING before the key columns.
table_constraint_elem
    : CHECK '(' expr ')'
        { auto* c = Constraint(TLzConstraint::ctCheck, TLzConstraint::clTable); c->CheckToken = $1.token;
          c->OpenParenToken = $2.token; c->ColExpr = $3.node; c->CloseParenToken = $4.token; $$.node = c; }
    | UNIQUE opt_index_name opt_index_using '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctUnique, $2.token, $3.node, $4.token, $5.list, $6.token);
          c->UniqueToken = $1.token; $$.node = c; }
    | UNIQUE INDEX opt_index_name opt_index_using '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctUnique, $3.token, $4.node, $5.token, $6.list, $7.token);
          c->UniqueToken = $1.token; c->UniqueKeyWord = $2.token; $$.node = c; }
    | UNIQUE KEY opt_index_name opt_index_using '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctUnique, $3.token, $4.node, $5.token, $6.list, $7.token);
          c->UniqueToken = $1.token; c->UniqueKeyWord = $2.token; $$.node = c; }
    | PRIMARY KEY opt_index_name opt_index_using '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctPrimarykey, $3.token, $4.node, $5.token, $6.list, $7.token);
          c->PrimaryToken = $1.token; c->KeyToken = $2.token; $$.node = c; }
    | FOREIGN KEY opt_index_name '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctForeignkey, $3.token, nullptr, $4.token, $5.list, $6.token);
          c->ForeignToken = $1.token; c->KeyToken = $2.token; $$.node = c; }
    | FOREIGN KEY opt_index_name '(' qualified_name_list ')' REFERENCES qualified_name opt_view_column_list
      opt_ref_actions opt_key_match opt_constraint_tail
        { auto* c = KeyConstraint(TLzConstraint::ctForeignkey, $3.token, nullptr, $4.token, $5.list, $6.token);
          c->ForeignToken = $1.token; c->KeyToken = $2.token;
          References(c, $7.token, $8.attr, $9.clause, $10.clause, $11.clause); $$.node = c; }
    | KEY opt_index_name opt_index_using '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctKey, $2.token, $3.node, $4.token, $5.list, $6.token);
          c->KeyToken = $1.token; $$.node = c; }
    | INDEX opt_index_name opt_index_using '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctIndex, $2.token, $3.node, $4.token, $5.list, $6.token);
          c->IndexToken = $1.token; $$.node = c; }
    | FULLTEXT KEY opt_index_name '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctIndexKind13, $3.token, nullptr, $4.token, $5.list, $6.token);
          c->KindWord13 = $1.token; c->KeyToken = $2.token; $$.node = c; }
    | FULLTEXT INDEX opt_index_name '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctIndexKind13, $3.token, nullptr, $4.token, $5.list, $6.token);
          c->KindWord13 = $1.token; c->KeyToken = $2.token; $$.node = c; }
    | SPATIAL KEY opt_index_name '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctIndexKind14, $3.token, nullptr, $4.token, $5.list, $6.token);
          c->KindWord14 = $1.token; c->KeyToken = $2.token; $$.node = c; }
    | SPATIAL INDEX opt_index_name '(' qualified_name_list ')'
        { auto* c = KeyConstraint(TLzConstraint::ctIndexKind14, $3.token, nullptr, $4.token, $5.list, $6.token);
          c->KindWord14 = $1.token; c->KeyToken = $2.token; $$.node = c; }
    ;

opt_constraint_tail
    : %empty                            { $$.node = nullptr; }
    ;

// Items 1 to 3: USING, "=", the method name.
opt_index_using
    : USING '=' ident
        { auto* h = Holder(); h->SetItems($1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, nullptr);
          $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

// ---- Referential actions and MATCH ----

// Int1 which actions are written (0 none, 1 ON DELETE, 2 ON UPDATE, 3 both),
// Int2 the ON DELETE action, Int3 the ON UPDATE action; items 1 to 4 the words
// of the first clause written, items 5 to 8 those of the second.
opt_ref_actions
    : on_delete_action                  { $$.clause = RefActions(1, $1.clause, nullptr); }
    | on_update_action                  { $$.clause = RefActions(2, nullptr, $1.clause); }
    | on_delete_action on_update_action { $$.clause = RefActions(3, $1.clause, $2.clause); }
    | on_update_action on_delete_action { $$.clause = RefActions(4, $2.clause, $1.clause); }
    | %empty                            { $$.clause = Holder(0); }
    ;

// The action's holder with ON and DELETE or UPDATE as items 3 and 4.
on_delete_action
    : ON DELETE ref_action
        { auto* h = static_cast<TLz_DummyNode*>($3.clause); h->SetItem(3, $1.token); h->SetItem(4, $2.token);
          $$.clause = h; }
    ;

on_update_action
    : ON UPDATE ref_action
        { auto* h = static_cast<TLz_DummyNode*>($3.clause); h->SetItem(3, $1.token); h->SetItem(4, $2.token);
          $$.clause = h; }
    ;

// Int1 the action code: 0 NO ACTION, 1 RESTRICT, 2 CASCADE, 3 SET NULL, 4 SET DEFAULT.
ref_action
    : NO ACTION                         { auto* h = Holder(0); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | RESTRICT                          { auto* h = Holder(1); h->Item1 = $1.token; $$.clause = h; }
    | CASCADE                           { auto* h = Holder(2); h->Item1 = $1.token; $$.clause = h; }
    | SET NULL                          { auto* h = Holder(3); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | SET DEFAULT                       { auto* h = Holder(4); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    ;

// Int1 0 none, 1 FULL, 2 PARTIAL, 3 SIMPLE; items 1 and 2 the words.
opt_key_match
    : MATCH FULL                        { auto* h = Holder(1); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | MATCH PARTIAL                     { auto* h = Holder(2); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | MATCH SIMPLE                      { auto* h = Holder(3); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | %empty                            { $$.clause = Holder(0); }
    ;

// ---- Name lists ----

qualified_name_list
    : qualified_name_list ',' qualified_name    { $$.list = Append($1.list, $3.attr, $2.token); }
    | qualified_name                            { $$.list = List($1.attr); }
    ;

// List1 the names; "(" and ")" in the holder's own tokens. Always a holder.
opt_view_column_list
    : '(' qualified_name_list ')'       { $$.clause = ClauseHolder({$1.token, $3.token}, nullptr, $2.list); }
    | %empty                            { $$.clause = ClauseHolder({}, nullptr, nullptr); }
    ;

// ---- CREATE DATABASE ----

create_database_stmt
    : CREATE DATABASE opt_if_not_exists ident
        { $$.node = CreateDatabase($1.token, $2.token, $3.clause, $4.token, nullptr); }
    | CREATE DATABASE opt_if_not_exists ident database_option
        { $$.node = CreateDatabase($1.token, $2.token, $3.clause, $4.token, $5.node); }
    ;

// Int1 1 CHARACTER SET name (items 1 to 3), 2 COLLATE name (items 1, 2), 3
// both (items 1 to 5).
database_option
    : CHARACTER SET charset_ident
        { auto* h = Holder(1); h->SetItems($1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, nullptr);
          $$.node = h; }
    | COLLATE ident
        { auto* h = Holder(2); h->SetItems($1.token, $2.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
          $$.node = h; }
    | CHARACTER SET charset_ident COLLATE ident
        { auto* h = Holder(3); h->SetItems($1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, nullptr);
          $$.node = h; }
    ;

// ---- CREATE INDEX ----

create_index_stmt
    : CREATE opt_index_kind INDEX qualified_name opt_index_using ON qualified_name '(' index_params ')'
        { auto* kind = static_cast<TLz_DummyNode*>($2.clause);
          auto* i = NewNode<TLz_CreateIndexSqlStatement>();
          i->IndexKind = kind->Int1; i->KindToken = AsSourceToken(kind->Item1); i->IndexName = $4.attr;
          i->MysqlClause = $5.node; i->OnToken = $6.token; i->IndexTable = $7.attr; i->IndexColumns = $9.list;
          AddTokens(i, {$1.token, $3.token, $6.token, $8.token, $10.token}); $$.node = i; }
    ;

// Int1 the index kind (0 none, 1 UNIQUE, 5 FULLTEXT, 6 SPATIAL), Item1 the word.
opt_index_kind
    : UNIQUE                            { auto* h = Holder(1); h->Item1 = $1.token; $$.clause = h; }
    | FULLTEXT                          { auto* h = Holder(5); h->Item1 = $1.token; $$.clause = h; }
    | SPATIAL                           { auto* h = Holder(6); h->Item1 = $1.token; $$.clause = h; }
    | %empty                            { $$.clause = Holder(0); }
    ;

index_params
    : index_param_list                  { $$ = $1; }
    ;

index_param_list
    : index_param_list ',' index_param  { $$.list = Append($1.list, $3.clause, $2.token); }
    | index_param                       { $$.list = List($1.clause); }
    ;

// Int1 0, 1 ASC or 2 DESC; Node1 the expression; Item1 ASC or DESC.
index_param
    : group_expr                        { auto* h = Holder(0); h->Node1 = $1.node; $$.clause = h; }
    | group_expr ASC                    { auto* h = Holder(1); h->Node1 = $1.node; h->Item1 = $2.token; $$.clause = h; }
    | group_expr DESC                   { auto* h = Holder(2); h->Node1 = $1.node; h->Item1 = $2.token; $$.clause = h; }
    ;

// ---- CREATE VIEW ----

// Token list CREATE, VIEW, AS, then OR and REPLACE.
create_view_stmt
    : CREATE opt_view_algorithm VIEW qualified_name opt_view_column_list AS select_stmt opt_check_option
        { $$.node = CreateView($1.token, nullptr, nullptr, $2.node, $3.token, $4.attr, $5.clause, $6.token,
                               $7.node, $8.clause); }
    | CREATE OR REPLACE opt_view_algorithm VIEW qualified_name opt_view_column_list AS select_stmt
      opt_check_option
        { $$.node = CreateView($1.token, $2.token, $3.token, $4.node, $5.token, $6.attr, $7.clause, $8.token,
                               $9.node, $10.clause); }
    ;

// Items 1 to 3: ALGORITHM, "=", the value.
opt_view_algorithm
    : ALGORITHM '=' MERGE               { $$.node = Words({$1.token, $2.token, $3.token}); }
    | ALGORITHM '=' TEMPTABLE           { $$.node = Words({$1.token, $2.token, $3.token}); }
    | ALGORITHM '=' UNDEFINED           { $$.node = Words({$1.token, $2.token, $3.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

// Int1 0 none, 2 WITH CHECK OPTION, 3 CASCADED, 4 LOCAL; the words in the
// holder's own tokens. Always a holder.
opt_check_option
    : WITH CHECK OPTION                 { auto* h = ClauseHolder({$1.token, $2.token, $3.token}, nullptr, nullptr);
                                          h->Int1 = 2; $$.clause = h; }
    | WITH CASCADED CHECK OPTION        { auto* h = ClauseHolder({$1.token, $2.token, $3.token, $4.token}, nullptr, nullptr);
                                          h->Int1 = 3; $$.clause = h; }
    | WITH LOCAL CHECK OPTION           { auto* h = ClauseHolder({$1.token, $2.token, $3.token, $4.token}, nullptr, nullptr);
                                          h->Int1 = 4; $$.clause = h; }
    | %empty                            { $$.clause = Holder(0); }
    ;

// ---- DROP ----

drop_table_stmt
    : DROP opt_temporary TABLE opt_if_exists column_name_list opt_drop_behavior
        { auto* temp = static_cast<TLz_DummyNode*>($2.clause);
          auto* d = NewNode<TLz_DropTableStmt>();
          d->TempKind = static_cast<uint8_t>(temp->Int1); d->TemporaryNode = temp; d->IfExistsNode = $4.clause;
          d->DropTableNames = $5.list; d->RestrictCascadeToken = $6.token;
          AddTokens(d, {$1.token, $3.token}); $$.node = d; }
    ;

opt_if_exists
    : IF EXISTS                         { $$.clause = ClauseHolder({$1.token, $2.token}, nullptr, nullptr); }
    | %empty                            { $$.clause = nullptr; }
    ;

opt_drop_behavior
    : RESTRICT                          { $$ = $1; }
    | CASCADE                           { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

drop_index_stmt
    : DROP INDEX qualified_name
        { auto* d = NewNode<TLz_DropIndexSqlStatement>(); d->DropName = $3.attr;
          AddTokens(d, {$1.token, $2.token}); $$.node = d; }
    | DROP INDEX qualified_name FORCE
        { auto* d = NewNode<TLz_DropIndexSqlStatement>(); d->DropName = $3.attr; d->DropFlag = $4.token;
          AddTokens(d, {$1.token, $2.token, $4.token}); $$.node = d; }
    ;

drop_view_stmt
    : DROP VIEW qualified_name
        { auto* d = NewNode<TLz_DropViewSqlStatement>(); d->DropName = $3.attr;
          AddTokens(d, {$1.token, $2.token}); $$.node = d; }
    ;

// ---- COMMIT and ROLLBACK: checked, nothing built ----

commit_stmt
    : COMMIT                            { $$.node = nullptr; }
    | COMMIT WORK                       { $$.node = nullptr; }
    ;

rollback_stmt
    : ROLLBACK opt_work                             { $$.node = nullptr; }
    | ROLLBACK opt_work TO plain_name               { $$.node = nullptr; }
    | ROLLBACK opt_work TO SAVEPOINT plain_name     { $$.node = nullptr; }
    | ROLLBACK opt_work FORCE string_const          { $$.node = nullptr; }
    ;

opt_work
    : WORK                              { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;
