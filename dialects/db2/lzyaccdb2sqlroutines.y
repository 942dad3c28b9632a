// DB2 SQL grammar fragment: CREATE FUNCTION with its RETURNS clause, the
// options only functions take and the function body (RETURN or BEGIN ATOMIC),
// and CREATE TRIGGER with its time, event, REFERENCING clause, granularity,
// WHEN condition and triggered statement. Procedure parameters and options
// are those of lzyaccdb2sqlpl.y.

%token CREATE FUNCTION RETURNS ROW TABLE CAST FROM AS LOCATOR TEMPLATE SCRATCHPAD NO FINAL CALL ALLOW
%token DISALLOW PARALLEL TRANSFORM GROUP CARDINALITY BEGIN ATOMIC END DECLARE TRIGGER CASCADE BEFORE AFTER
%token INSTEAD OF INSERT DELETE UPDATE ON REFERENCING OLD NEW OLD_TABLE NEW_TABLE FOR EACH STATEMENT MODE
%token DB2SQL WHEN NULL INPUT

// Shift/reduce conflicts, resolved by shifting:
// - AS after the RETURNS type (and after its CAST FROM type) belongs to the
//   RETURNS clause (AS LOCATOR, AS TEMPLATE), not to the option AS TEMPLATE: 2.
%expect 2

%type <node> create_function function_returns function_option function_body returns_column
%type <node> dynamic_compound dynamic_compound_body dynamic_declaration dynamic_statement create_trigger
%type <node> trigger_time trigger_event trigger_referencing transition trigger_granularity trigger_when
%type <node> triggered_statement
%type <list> returns_columns function_options dynamic_declarations dynamic_statements transitions
%%

// ---- CREATE FUNCTION ----

create_function
    : CREATE FUNCTION qualified_name '(' ')' function_returns function_options function_body
        { $$.node = db2sql::Function(this, 1, $1.token, $2.token, $3.attr, $4.token, nullptr, $5.token, $6.node, $7.list, $8.node); }
    | CREATE FUNCTION qualified_name '(' parameters ')' function_returns function_options function_body
        { $$.node = db2sql::Function(this, 1, $1.token, $2.token, $3.attr, $4.token, $5.list, $6.token, $7.node, $8.list, $9.node); }
    | CREATE FUNCTION qualified_name '(' ')' function_returns function_options
        { $$.node = db2sql::Function(this, 2, $1.token, $2.token, $3.attr, $4.token, nullptr, $5.token, $6.node, $7.list, nullptr); }
    | CREATE FUNCTION qualified_name '(' parameters ')' function_returns function_options
        { $$.node = db2sql::Function(this, 2, $1.token, $2.token, $3.attr, $4.token, $5.list, $6.token, $7.node, $8.list, nullptr); }
    ;

function_returns
    : RETURNS data_type
        { $$.node = db2sql::Returns(this, $1.token, $2.typeName, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | RETURNS data_type AS LOCATOR
        { $$.node = db2sql::Returns(this, $1.token, $2.typeName, nullptr, nullptr, nullptr, $3.token, $4.token, nullptr); }
    | RETURNS data_type AS TEMPLATE
        { $$.node = db2sql::Returns(this, $1.token, $2.typeName, nullptr, nullptr, nullptr, $3.token, $4.token, nullptr); }
    | RETURNS data_type CAST FROM data_type
        { $$.node = db2sql::Returns(this, $1.token, $2.typeName, $3.token, $4.token, $5.typeName, nullptr, nullptr, nullptr); }
    | RETURNS data_type CAST FROM data_type AS LOCATOR
        { $$.node = db2sql::Returns(this, $1.token, $2.typeName, $3.token, $4.token, $5.typeName, $6.token, $7.token, nullptr); }
    | RETURNS ROW '(' returns_columns ')'
        { $$.node = db2sql::ReturnsColumns(this, $1.token, $2.token, nullptr, $3.token, $4.list, $5.token); }
    | RETURNS TABLE '(' returns_columns ')'
        { $$.node = db2sql::ReturnsColumns(this, $1.token, nullptr, $2.token, $3.token, $4.list, $5.token); }
    ;

returns_columns
    : returns_column                    { $$.list = NewList($1.node, false); }
    | returns_columns ',' returns_column { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

// Item1 the name, Node1 the type, Item2 AS and Item3 LOCATOR when written.
returns_column
    : column_name data_type
        { TLz_DummyNode* h = db2sql::Items(this, {$1.token}); h->Node1 = $2.typeName; $$.node = h; }
    | column_name data_type AS LOCATOR
        { TLz_DummyNode* h = db2sql::Items(this, {$1.token, $3.token, $4.token}); h->Node1 = $2.typeName; $$.node = h; }
    ;

function_options
    : function_option                   { $$.list = NewList($1.node, false); }
    | function_options function_option  { $$.list = AppendToList($1.list, $2.node, false); }
    ;

function_option
    : procedure_option                  { $$ = $1; }
    | SCRATCHPAD                        { $$.node = db2sql::Option(this, 18, {$1.token}); }
    | SCRATCHPAD INTEGER_LIT            { $$.node = db2sql::Option(this, 18, {$1.token, $2.token}); }
    | NO SCRATCHPAD                     { $$.node = db2sql::Option(this, 18, {$1.token, $2.token}); }
    | FINAL CALL                        { $$.node = db2sql::Option(this, 19, {$1.token, $2.token}); }
    | NO FINAL CALL                     { $$.node = db2sql::Option(this, 19, {$1.token, $2.token, $3.token}); }
    | ALLOW PARALLEL                    { $$.node = db2sql::Option(this, 20, {$1.token, $2.token}); }
    | DISALLOW PARALLEL                 { $$.node = db2sql::Option(this, 20, {$1.token, $2.token}); }
    | TRANSFORM GROUP identifier         { $$.node = db2sql::Option(this, 21, {$1.token, $2.token, $3.token}); }
    | CARDINALITY INTEGER_LIT           { $$.node = db2sql::Option(this, 22, {$1.token, $2.token}); }
    | AS TEMPLATE                       { $$.node = db2sql::Option(this, 24, {$1.token, $2.token}); }
    ;

function_body
    : return_stmt                       { $$ = $1; }
    | dynamic_compound                  { $$ = $1; }
    ;

// ---- Dynamic compound statements ----

dynamic_compound
    : dynamic_compound_body             { $$ = $1; }
    | LABEL_NAME dynamic_compound_body  { static_cast<_TDb2DynamicCompoundStatement*>($2.node)->BeginLabel = $1.token; $$ = $2; }
    ;

dynamic_compound_body
    : BEGIN ATOMIC dynamic_statements END end_label
        { $$.node = db2sql::DynamicCompound(this, $1.token, $2.token, nullptr, $3.list, $4.token, $5.token); }
    | BEGIN ATOMIC dynamic_declarations dynamic_statements END end_label
        { $$.node = db2sql::DynamicCompound(this, $1.token, $2.token, $3.list, $4.list, $5.token, $6.token); }
    ;

dynamic_declarations
    : dynamic_declaration ';'           { $$.list = db2sql::Terminated(this, nullptr, $1.node, $2.token); }
    | dynamic_declarations dynamic_declaration ';' { $$.list = db2sql::Terminated(this, $1.list, $2.node, $3.token); }
    ;

dynamic_declaration
    : DECLARE name_list data_type
        { $$.node = db2sql::Variables(this, $1.token, $2.list, $3.typeName, nullptr); }
    | DECLARE name_list data_type DEFAULT expr
        { $$.node = db2sql::Variables(this, $1.token, $2.list, $3.typeName, db2sql::Default(this, $4.token, $5.node)); }
    | DECLARE identifier CONDITION FOR condition_value
        { $$.node = db2sql::ConditionDeclaration(this, $1.token, $2.token, $3.token, $4.token, $5.node); }
    ;

dynamic_statements
    : dynamic_statement ';'             { $$.list = db2sql::Terminated(this, nullptr, $1.node, $2.token); }
    | dynamic_statements dynamic_statement ';' { $$.list = db2sql::Terminated(this, $1.list, $2.node, $3.token); }
    ;

dynamic_statement
    : body_statement                    { $$ = $1; }
    | control_statement                 { $$ = $1; }
    ;

// ---- CREATE TRIGGER ----

create_trigger
    : CREATE TRIGGER qualified_name trigger_time trigger_event ON qualified_name trigger_referencing
      trigger_granularity trigger_when triggered_statement
        { $$.node = db2sql::Trigger(this, $1.token, $2.token, $3.attr, $4.node, $5.node, $6.token, $7.attr, $8.node,
                                    $9.node, $10.node, $11.node); }
    ;

trigger_time
    : NO CASCADE BEFORE                 { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | AFTER                             { $$.node = db2sql::Items(this, {$1.token}); }
    | INSTEAD OF                        { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    ;

trigger_event
    : INSERT                            { $$.node = db2sql::Items(this, {$1.token}); }
    | DELETE                            { $$.node = db2sql::Items(this, {$1.token}); }
    | UPDATE                            { $$.node = db2sql::Items(this, {$1.token}); }
    | UPDATE OF name_list
        { TLz_DummyNode* h = db2sql::Items(this, {$1.token, $2.token}); h->List1 = $3.list; $$.node = h; }
    ;

// Item1 REFERENCING, List1 the transitions; nil without REFERENCING.
trigger_referencing
    : REFERENCING transitions
        { TLz_DummyNode* h = db2sql::Items(this, {$1.token}); h->List1 = $2.list; $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

transitions
    : transition                        { $$.list = NewList($1.node, false); }
    | transitions transition            { $$.list = AppendToList($1.list, $2.node, false); }
    ;

// Item1 the word, Node1 the correlation name's alias clause.
transition
    : OLD table_alias                   { TLz_DummyNode* h = db2sql::Items(this, {$1.token}); h->Node1 = $2.node; $$.node = h; }
    | NEW table_alias                   { TLz_DummyNode* h = db2sql::Items(this, {$1.token}); h->Node1 = $2.node; $$.node = h; }
    | OLD_TABLE table_alias             { TLz_DummyNode* h = db2sql::Items(this, {$1.token}); h->Node1 = $2.node; $$.node = h; }
    | NEW_TABLE table_alias             { TLz_DummyNode* h = db2sql::Items(this, {$1.token}); h->Node1 = $2.node; $$.node = h; }
    ;

trigger_granularity
    : FOR EACH ROW                      { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | FOR EACH STATEMENT                { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | FOR EACH ROW MODE DB2SQL          { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    ;

trigger_when
    : WHEN '(' expr ')'
        { auto* w = NewNode<_TDb2TriggerWhen>(); w->WhenKeyword = $1.token; w->LeftParen = $2.token; w->Condition = $3.node;
          w->RightParen = $4.token; $$.node = w; }
    | %empty                            { $$.node = nullptr; }
    ;

triggered_statement
    : dynamic_compound                  { $$ = $1; }
    | query                             { $$ = $1; }
    | call_stmt                         { $$ = $1; }
    | for_stmt                          { $$ = $1; }
    | if_stmt                           { $$ = $1; }
    | insert_stmt                       { $$ = $1; }
    | ITERATE identifier
        { auto* s = NewNode<_TDb2IterateStmt>(); s->IterateKeyword = $1.token; s->TargetLabel = $2.token; $$.node = s; }
    | LEAVE identifier
        { auto* s = NewNode<_TDb2LeaveStmt>(); s->LeaveKeyword = $1.token; s->TargetLabel = $2.token; $$.node = s; }
    | update_stmt                       { $$ = $1; }
    | delete_stmt                       { $$ = $1; }
    | signal_stmt                       { $$ = $1; }
    | while_stmt                        { $$ = $1; }
    | repeat_stmt                       { $$ = $1; }
    | set_stmt                          { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;
