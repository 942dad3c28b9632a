// DB2 SQL grammar fragment: CREATE FUNCTION with its RETURNS clause, the
// options only functions take and the function body (RETURN or BEGIN ATOMIC),
// and CREATE TRIGGER with its time, event, REFERENCING clause, granularity,
// WHEN condition and triggered statement. Procedure parameters and options
// are those of lzyaccdb2sqlpl.y.

%token CREATE FUNCTION RETURNS ROW TABLE CAST FROM AS LOCATOR TEMPLATE SCRATCHPAD NO FINAL CALL ALLOW
%token DISALLOW PARALLEL TRANSFORM GROUP CARDINALITY BEGIN ATOMIC END DECLARE TRIGGER CASCADE BEFORE AFTER
%token INSTEAD OF INSERT DELETE UPDATE ON REFERENCING OLD NEW OLD_TABLE NEW_TABLE FOR EACH STATEMENT MODE
%token DB2SQL WHEN NULL INPUT SOURCE SPECIFIC PREDICATES EXPRESSION FILTER USING SEARCH BY EXACT INDEX
%token EXTENSION KEY USE MERGE

// Shift/reduce conflicts, resolved by shifting:
// - AS after the RETURNS type (and after its CAST FROM type) belongs to the
//   RETURNS clause (AS LOCATOR, AS TEMPLATE), not to the option AS TEMPLATE: 2.
%expect 2

%type <node> create_function function_returns function_option function_body returns_column
%type <node> dynamic_compound dynamic_compound_body dynamic_declaration dynamic_statement create_trigger
%type <node> trigger_time trigger_event trigger_referencing transition trigger_granularity trigger_when
%type <node> triggered_statement
%type <list> returns_columns function_options dynamic_declarations dynamic_statements transitions
%type <list> source_types exploitation_rules
%type <node> predicate_spec data_filter index_exploitation exploitation_rule
%%

// ---- CREATE FUNCTION ----

create_function
    : CREATE FUNCTION qualified_name '(' ')' function_returns function_options function_body
        { $$.node = Build<_TDb2CreateFunction>({.Form = 1, .CreateKeyword = $1.token, .FunctionKeyword = $2.token,
                                                .FunctionName = $3.attr, .LeftParen = $4.token, .RightParen = $5.token,
                                                .Returns = $6.node, .Options = $7.list, .FunctionBody = $8.node}); }
    | CREATE FUNCTION qualified_name '(' parameters ')' function_returns function_options function_body
        { $$.node = Build<_TDb2CreateFunction>({.Form = 1, .CreateKeyword = $1.token, .FunctionKeyword = $2.token,
                                                .FunctionName = $3.attr, .LeftParen = $4.token, .Parameters = $5.list,
                                                .RightParen = $6.token, .Returns = $7.node, .Options = $8.list,
                                                .FunctionBody = $9.node}); }
    | CREATE FUNCTION qualified_name '(' ')' function_returns function_options
        { $$.node = Build<_TDb2CreateFunction>({.Form = 2, .CreateKeyword = $1.token, .FunctionKeyword = $2.token,
                                                .FunctionName = $3.attr, .LeftParen = $4.token, .RightParen = $5.token,
                                                .Returns = $6.node, .Options = $7.list}); }
    | CREATE FUNCTION qualified_name '(' parameters ')' function_returns function_options
        { $$.node = Build<_TDb2CreateFunction>({.Form = 2, .CreateKeyword = $1.token, .FunctionKeyword = $2.token,
                                                .FunctionName = $3.attr, .LeftParen = $4.token, .Parameters = $5.list,
                                                .RightParen = $6.token, .Returns = $7.node, .Options = $8.list}); }
    ;

function_returns
    : RETURNS data_type
        { $$.node = Build<_TDb2FunctionReturns>({.ReturnsKeyword = $1.token, .DataType = $2.typeName}); }
    | RETURNS data_type AS LOCATOR
        { $$.node = Build<_TDb2FunctionReturns>({.ReturnsKeyword = $1.token, .DataType = $2.typeName,
                                                 .AsKeyword = $3.token, .LocatorKeyword = $4.token}); }
    | RETURNS data_type AS TEMPLATE
        { $$.node = Build<_TDb2FunctionReturns>({.ReturnsKeyword = $1.token, .DataType = $2.typeName,
                                                 .AsKeyword = $3.token, .LocatorKeyword = $4.token}); }
    | RETURNS data_type CAST FROM data_type
        { $$.node = Build<_TDb2FunctionReturns>({.ReturnsKeyword = $1.token, .DataType = $2.typeName,
                                                 .CastKeyword = $3.token, .FromKeyword = $4.token,
                                                 .CastFromType = $5.typeName}); }
    | RETURNS data_type CAST FROM data_type AS LOCATOR
        { $$.node = Build<_TDb2FunctionReturns>({.ReturnsKeyword = $1.token, .DataType = $2.typeName,
                                                 .CastKeyword = $3.token, .FromKeyword = $4.token,
                                                 .CastFromType = $5.typeName, .AsKeyword = $6.token,
                                                 .LocatorKeyword = $7.token}); }
    | RETURNS ROW '(' returns_columns ')'
        { $$.node = Build<_TDb2FunctionReturns>({.ReturnsKeyword = $1.token, .RowKeyword = $2.token,
                                                 .LeftParen = $3.token, .Columns = $4.list, .RightParen = $5.token}); }
    | RETURNS TABLE '(' returns_columns ')'
        { $$.node = Build<_TDb2FunctionReturns>({.ReturnsKeyword = $1.token, .TableKeyword = $2.token,
                                                 .LeftParen = $3.token, .Columns = $4.list, .RightParen = $5.token}); }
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
    // SOURCE: the name in Node1, the parentheses in Item4 and Item5, the types in List1.
    | SOURCE qualified_name             { $$.node = db2sql::SourceOption(this, $1.token, $2.attr, nullptr, nullptr, nullptr); }
    | SOURCE SPECIFIC identifier        { $$.node = db2sql::Option(this, 23, {$1.token, $2.token, $3.token}); }
    | SOURCE qualified_name '(' ')'     { $$.node = db2sql::SourceOption(this, $1.token, $2.attr, $3.token, nullptr, $4.token); }
    | SOURCE qualified_name '(' source_types ')'
        { $$.node = db2sql::SourceOption(this, $1.token, $2.attr, $3.token, $4.list, $5.token); }
    ;

source_types
    : data_type                         { $$.list = NewList($1.typeName, false); }
    | source_types ',' data_type        { $$.list = db2sql::Append(this, $1.list, $3.typeName, $2.token); }
    ;

// ---- PREDICATES ----

predicate_spec
    : PREDICATES '(' WHEN comparison_op constant data_filter ')'
        { $$.node = db2sql::Predicates(this, 1, {$1.token, $2.token, $3.token, $4.token}, $5.node, {}, $6.node, nullptr, $7.token); }
    | PREDICATES '(' WHEN comparison_op constant data_filter index_exploitation ')'
        { $$.node = db2sql::Predicates(this, 1, {$1.token, $2.token, $3.token, $4.token}, $5.node, {}, $6.node, $7.node, $8.token); }
    | PREDICATES '(' WHEN comparison_op EXPRESSION AS identifier data_filter ')'
        { $$.node = db2sql::Predicates(this, 1, {$1.token, $2.token, $3.token, $4.token}, nullptr, {$5.token, $6.token, $7.token},
                                       $8.node, nullptr, $9.token); }
    | PREDICATES '(' WHEN comparison_op EXPRESSION AS identifier data_filter index_exploitation ')'
        { $$.node = db2sql::Predicates(this, 1, {$1.token, $2.token, $3.token, $4.token}, nullptr, {$5.token, $6.token, $7.token},
                                       $8.node, $9.node, $10.token); }
    | PREDICATES '(' WHEN comparison_op constant index_exploitation ')'
        { $$.node = db2sql::Predicates(this, 2, {$1.token, $2.token, $3.token, $4.token}, $5.node, {}, nullptr, $6.node, $7.token); }
    | PREDICATES '(' WHEN comparison_op constant index_exploitation data_filter ')'
        { $$.node = db2sql::Predicates(this, 2, {$1.token, $2.token, $3.token, $4.token}, $5.node, {}, $7.node, $6.node, $8.token); }
    | PREDICATES '(' WHEN comparison_op EXPRESSION AS identifier index_exploitation ')'
        { $$.node = db2sql::Predicates(this, 2, {$1.token, $2.token, $3.token, $4.token}, nullptr, {$5.token, $6.token, $7.token},
                                       nullptr, $8.node, $9.token); }
    | PREDICATES '(' WHEN comparison_op EXPRESSION AS identifier index_exploitation data_filter ')'
        { $$.node = db2sql::Predicates(this, 2, {$1.token, $2.token, $3.token, $4.token}, nullptr, {$5.token, $6.token, $7.token},
                                       $9.node, $8.node, $10.token); }
    ;

// The call or the CASE expression itself, not wrapped as an expression.
data_filter
    : FILTER USING func_call
        { $$.node = Build<_TDb2DataFilter>({.FilterKeyword = $1.token, .UsingKeyword = $2.token,
                                            .FilterExpression = $3.node}); }
    | FILTER USING case_expr
        { $$.node = Build<_TDb2DataFilter>({.FilterKeyword = $1.token, .UsingKeyword = $2.token,
                                            .FilterExpression = $3.node}); }
    ;

index_exploitation
    : SEARCH BY INDEX EXTENSION identifier exploitation_rules
        { $$.node = Build<_TDb2IndexExploitation>({.SearchKeyword = $1.token, .ByKeyword = $2.token,
                                                   .IndexKeyword = $3.token, .ExtensionKeyword = $4.token,
                                                   .ExtensionName = $5.token, .Rules = $6.list}); }
    | SEARCH BY EXACT INDEX EXTENSION identifier exploitation_rules
        { $$.node = Build<_TDb2IndexExploitation>({.SearchKeyword = $1.token, .ByKeyword = $2.token,
                                                   .ExactKeyword = $3.token, .IndexKeyword = $4.token,
                                                   .ExtensionKeyword = $5.token, .ExtensionName = $6.token,
                                                   .Rules = $7.list}); }
    ;

exploitation_rules
    : exploitation_rule                 { $$.list = NewList($1.node, false); }
    | exploitation_rules exploitation_rule { $$.list = AppendToList($1.list, $2.node, false); }
    ;

exploitation_rule
    : WHEN KEY '(' identifier ')' USE identifier '(' name_list ')'
        { $$.node = Build<_TDb2ExploitationRuleItem>({.WhenKeyword = $1.token, .KeyKeyword = $2.token,
                                                      .LeftParen = $3.token, .KeyColumn = $4.token,
                                                      .RightParen = $5.token, .UseKeyword = $6.token,
                                                      .SearchMethod = $7.token, .UseLeftParen = $8.token,
                                                      .MethodArguments = $9.list, .UseRightParen = $10.token}); }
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
        { $$.node = Build<_TDb2DynamicCompoundStatement>({.BeginKeyword = $1.token, .AtomicKeyword = $2.token,
                                                          .Statements = $3.list, .EndKeyword = $4.token,
                                                          .EndLabel = $5.token}); }
    | BEGIN ATOMIC dynamic_declarations dynamic_statements END end_label
        { $$.node = Build<_TDb2DynamicCompoundStatement>({.BeginKeyword = $1.token, .AtomicKeyword = $2.token,
                                                          .Declarations = $3.list, .Statements = $4.list,
                                                          .EndKeyword = $5.token, .EndLabel = $6.token}); }
    ;

dynamic_declarations
    : dynamic_declaration ';'           { $$.list = db2sql::Terminated(this, nullptr, $1.node, $2.token); }
    | dynamic_declarations dynamic_declaration ';' { $$.list = db2sql::Terminated(this, $1.list, $2.node, $3.token); }
    ;

dynamic_declaration
    : DECLARE name_list data_type
        { $$.node = Build<_TDb2SqlVariableDeclaration>({.DeclareKeyword = $1.token, .Names = $2.list,
                                                        .DataType = $3.typeName}); }
    | DECLARE name_list data_type DEFAULT expr
        { $$.node = Build<_TDb2SqlVariableDeclaration>({.DeclareKeyword = $1.token, .Names = $2.list,
                                                        .DataType = $3.typeName,
                                                        .DefaultClause = db2sql::Default(this, $4.token, $5.node)}); }
    | DECLARE identifier CONDITION FOR condition_value
        { $$.node = Build<_TDb2ConditionDeclaration>({.DeclareKeyword = $1.token, .ConditionName = $2.token,
                                                      .ConditionKeyword = $3.token, .ForKeyword = $4.token,
                                                      .ConditionValue = $5.node}); }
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
        { $$.node = Build<_TDb2CreateTrigger>({.CreateKeyword = $1.token, .TriggerKeyword = $2.token,
                                               .TriggerName = $3.attr, .TriggerTime = $4.node, .TriggerEvent = $5.node,
                                               .OnKeyword = $6.token, .TableName = $7.attr, .Referencing = $8.node,
                                               .Granularity = $9.node,
                                               .TriggerAction = Build<_TDb2TriggerAction>(
                                                   {.WhenClause = $10.node, .ActionStatement = $11.node})}); }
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
        { $$.node = Build<_TDb2TriggerWhen>({.WhenKeyword = $1.token, .LeftParen = $2.token, .Condition = $3.node,
                                             .RightParen = $4.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

triggered_statement
    : dynamic_compound                  { $$ = $1; }
    | query                             { $$ = $1; }
    | call_stmt                         { $$ = $1; }
    | for_stmt                          { $$ = $1; }
    | if_stmt                           { $$ = $1; }
    | insert_stmt                       { $$ = $1; }
    | merge_stmt                        { $$ = $1; }
    | ITERATE identifier
        { $$.node = Build<_TDb2IterateStmt>({.IterateKeyword = $1.token, .TargetLabel = $2.token}); }
    | LEAVE identifier
        { $$.node = Build<_TDb2LeaveStmt>({.LeaveKeyword = $1.token, .TargetLabel = $2.token}); }
    | update_stmt                       { $$ = $1; }
    | delete_stmt                       { $$ = $1; }
    | signal_stmt                       { $$ = $1; }
    | while_stmt                        { $$ = $1; }
    | repeat_stmt                       { $$ = $1; }
    | set_stmt                          { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;
