// MySQL grammar: stored programs. The statements kept as their tokens (SET,
// SHOW, CALL, ALTER and DROP of FUNCTION and PROCEDURE), DECLARE, RETURN,
// CREATE FUNCTION, PROCEDURE and TRIGGER with BEGIN ... END blocks, and the
// control statements of their bodies (IF, CASE, LOOP, REPEAT, WHILE, OPEN,
// CLOSE, ITERATE, LEAVE, FETCH).
%token-code LABEL cLabel                // a name followed by ":"
%token SET SHOW CALL ALTER DROP FUNCTION PROCEDURE DECLARE CONDITION FOR CURSOR HANDLER CONTINUE EXIT
%token SQLSTATE VALUE NOT FOUND DEFAULT RETURN CREATE RETURNS TRIGGER ON EACH ROW BEFORE AFTER INSERT
%token UPDATE DELETE DETERMINISTIC LANGUAGE SQL SECURITY DEFINER INVOKER COMMENT IN OUT INOUT BEGIN
%token END FETCH INTO FROM NEXT OPEN CLOSE ITERATE LEAVE WHILE DO REPEAT UNTIL LOOP IF THEN ELSEIF ELSE
%token CASE WHEN

%expect 0

%type <node> raw_stmt declare_stmt condition_value condition_spec opt_default_value return_stmt
%type <node> create_function_stmt create_procedure_stmt create_trigger_stmt opt_characteristic param
%type <node> block_stmt function_body_stmt routine_stmt control_stmt body_select fetch_stmt
%type <node> cursor_jump_stmt while_stmt repeat_stmt loop_stmt if_stmt elseif_clause opt_else_stmts
%type <node> case_stmt case_stmt_when
%type <list> condition_value_list param_list routine_stmt_list opt_elseif_list elseif_list
%type <list> case_stmt_when_list
%type <token> handler_kind condition_name cursor_name param_name trigger_time trigger_event
%%
// ---- Statement forms of routine bodies ----

// A statement inside a procedure, a trigger or a block.
routine_stmt
    : sql_stmt                          { $$ = $1; }
    | control_stmt                      { $$ = $1; }
    ;

control_stmt
    : declare_stmt                      { $$ = $1; }
    | case_stmt                         { $$ = $1; }
    | if_stmt                           { $$ = $1; }
    | loop_stmt                         { $$ = $1; }
    | repeat_stmt                       { $$ = $1; }
    | while_stmt                        { $$ = $1; }
    | cursor_jump_stmt                  { $$ = $1; }
    | fetch_stmt                        { $$ = $1; }
    ;

// The body of a function without BEGIN ... END: no DECLARE, a query of its own form.
function_body_stmt
    : body_select                       { $$ = $1; }
    | insert_stmt                       { $$ = $1; }
    | update_stmt                       { $$ = $1; }
    | delete_stmt                       { $$ = $1; }
    | create_table_stmt                 { $$ = $1; }
    | create_index_stmt                 { $$ = $1; }
    | create_view_stmt                  { $$ = $1; }
    | drop_table_stmt                   { $$ = $1; }
    | drop_index_stmt                   { $$ = $1; }
    | drop_view_stmt                    { $$ = $1; }
    | commit_stmt                       { $$ = $1; }
    | rollback_stmt                     { $$ = $1; }
    | alter_table_stmt                  { $$ = $1; }
    | create_database_stmt              { $$ = $1; }
    | raw_stmt                          { $$ = $1; }
    | return_stmt                       { $$ = $1; }
    | case_stmt                         { $$ = $1; }
    | if_stmt                           { $$ = $1; }
    | loop_stmt                         { $$ = $1; }
    | repeat_stmt                       { $$ = $1; }
    | while_stmt                        { $$ = $1; }
    | cursor_jump_stmt                  { $$ = $1; }
    | fetch_stmt                        { $$ = $1; }
    ;

// A query block and set operations on it, without parentheses around the whole.
body_select
    : select_head               { $$.node = $1.node; }
    | select_head GROUP BY group_by_list
        { $$.node = SetGroupByHaving($1.node, $2.token, $3.token, $4.list, nullptr, nullptr, nullptr); }
    | select_head GROUP BY group_by_list HAVING expr
        { $$.node = SetGroupByHaving($1.node, $2.token, $3.token, $4.list, nullptr, $5.token, $6.node); }
    | select_head HAVING expr GROUP BY group_by_list
        { $$.node = SetGroupByHaving($1.node, $4.token, $5.token, $6.list, nullptr, $2.token, $3.node); }
    | body_select UNION opt_set_quantifier select_clause
        { $$.node = SetOperation($3.token != nullptr && $3.token->TokenCode == mysql::kwALL ? 2 : 1, $2.token, $3.token,
                                 $1.node, $4.node); }
    | body_select INTERSECT opt_set_quantifier select_clause
        { $$.node = SetOperation(4, $2.token, $3.token, $1.node, $4.node); }
    | body_select MINUS opt_set_quantifier select_clause
        { $$.node = SetOperation(3, $2.token, $3.token, $1.node, $4.node); }
    ;

// Each statement ends with ";", its terminator; SELECT statements stay in the list.
routine_stmt_list
    : routine_stmt ';'
        { if ($1.node != nullptr) $1.node->SetTerminatorToken($2.token);
          $$.list = $1.node != nullptr ? List($1.node) : NewNode<TLz_List>(); }
    | routine_stmt_list routine_stmt ';'
        { if ($2.node != nullptr) { $2.node->SetTerminatorToken($3.token); AppendToList($1.list, $2.node, false); }
          $$.list = $1.list; }
    ;

// ---- Statements kept as their tokens ----

raw_stmt
    : SET                               { $$.node = RawStatement(nullptr, $1.token); }
    | SHOW                              { $$.node = RawStatement(nullptr, $1.token); }
    | CALL                              { $$.node = RawStatement(nullptr, $1.token); }
    | ALTER FUNCTION                    { $$.node = RawStatement($1.token, $2.token); }
    | ALTER PROCEDURE                   { $$.node = RawStatement($1.token, $2.token); }
    | DROP FUNCTION                     { $$.node = RawStatement($1.token, $2.token); }
    | DROP PROCEDURE                    { $$.node = RawStatement($1.token, $2.token); }
    ;

// ---- DECLARE ----

declare_stmt
    : DECLARE column_name_list data_type opt_default_value
        { $$.node = Build<_TMysqlDeclare>({.DeclareKeyword = $1.token, .VarNames = $2.list, .DataType = $3.typeName,
                                           .DefaultClause = $4.node, .DeclareKind = 1}); }
    | DECLARE condition_name CONDITION FOR condition_spec
        { $$.node = Build<_TMysqlDeclare>({.DeclareKeyword = $1.token, .ConditionNameToken = $2.token,
                                           .ConditionKeyword = $3.token, .ForKeyword = $4.token,
                                           .ConditionValue = $5.node, .DeclareKind = 2}); }
    | DECLARE cursor_name CURSOR FOR select_stmt
        { $$.node = Build<_TMysqlDeclare>({.DeclareKeyword = $1.token, .CursorNameToken = $2.token,
                                           .CursorKeyword = $3.token, .ForKeyword = $4.token,
                                           .StatementNode = $5.node, .DeclareKind = 3}); }
    | DECLARE handler_kind HANDLER FOR condition_value_list sql_stmt
        { $$.node = Build<_TMysqlDeclare>({.DeclareKeyword = $1.token, .HandlerKindKeyword = $2.token,
                                           .HandlerKeyword = $3.token, .ForKeyword = $4.token,
                                           .ConditionValues = $5.list, .StatementNode = $6.node, .DeclareKind = 4}); }
    ;

handler_kind
    : CONTINUE                          { $$ = $1; }
    | EXIT                              { $$ = $1; }
    ;

condition_name : ident { $$ = $1; } ;
cursor_name : ident { $$ = $1; } ;

condition_value_list
    : condition_value                           { $$.list = List($1.node); }
    | condition_value_list ',' condition_value  { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// The words of a condition value in items 1 to 3.
condition_value
    : SQLSTATE string_const             { $$.node = Words({$1.token, $2.token}); }
    | SQLSTATE VALUE string_const       { $$.node = Words({$1.token, $2.token, $3.token}); }
    | integer_const                     { $$.node = Words({$1.token}); }
    | condition_name                    { $$.node = Words({$1.token}); }
    | NOT FOUND                         { $$.node = Words({$1.token, $2.token}); }
    ;

condition_spec
    : SQLSTATE string_const             { $$.node = Words({$1.token, $2.token}); }
    | SQLSTATE VALUE string_const       { $$.node = Words({$1.token, $2.token, $3.token}); }
    | integer_const                     { $$.node = Words({$1.token}); }
    ;

// Item1 DEFAULT, Node1 the value.
opt_default_value
    : DEFAULT expr                      { auto* h = Words({$1.token}); h->Node1 = $2.node; $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

// ---- RETURN ----

return_stmt
    : RETURN expr
        { $$.node = Build<_TMySQLReturn>({.ReturnKeyword = $1.token, .ReturnExpr = $2.node}); }
    ;

// ---- CREATE FUNCTION, PROCEDURE, TRIGGER ----

create_function_stmt
    : CREATE FUNCTION qualified_name '(' ')' RETURNS data_type opt_characteristic function_body_stmt
        { $$.node = Build<_TMySQLCreateFunction>({.CreateKeyword = $1.token, .FunctionKeyword = $2.token,
              .FunctionName = $3.attr, .LeftParenToken = $4.token, .RightParenToken = $5.token,
              .ReturnsKeyword = $6.token, .ReturnType = $7.typeName, .Characteristic = $8.node,
              .BodyStatement = $9.node}); }
    | CREATE FUNCTION qualified_name '(' param_list ')' RETURNS data_type opt_characteristic function_body_stmt
        { $$.node = Build<_TMySQLCreateFunction>({.CreateKeyword = $1.token, .FunctionKeyword = $2.token,
              .FunctionName = $3.attr, .LeftParenToken = $4.token, .Params = $5.list, .RightParenToken = $6.token,
              .ReturnsKeyword = $7.token, .ReturnType = $8.typeName, .Characteristic = $9.node,
              .BodyStatement = $10.node}); }
    | CREATE FUNCTION qualified_name '(' ')' RETURNS data_type opt_characteristic block_stmt
        { $$.node = Build<_TMySQLCreateFunction>({.CreateKeyword = $1.token, .FunctionKeyword = $2.token,
              .FunctionName = $3.attr, .LeftParenToken = $4.token, .RightParenToken = $5.token,
              .ReturnsKeyword = $6.token, .ReturnType = $7.typeName, .Characteristic = $8.node, .Block = $9.node}); }
    | CREATE FUNCTION qualified_name '(' param_list ')' RETURNS data_type opt_characteristic block_stmt
        { $$.node = Build<_TMySQLCreateFunction>({.CreateKeyword = $1.token, .FunctionKeyword = $2.token,
              .FunctionName = $3.attr, .LeftParenToken = $4.token, .Params = $5.list, .RightParenToken = $6.token,
              .ReturnsKeyword = $7.token, .ReturnType = $8.typeName, .Characteristic = $9.node,
              .Block = $10.node}); }
    ;

create_procedure_stmt
    : CREATE PROCEDURE qualified_name '(' ')' opt_characteristic routine_stmt
        { $$.node = Build<_TMySQLCreateProcedure>({.CreateKeyword = $1.token, .ProcedureKeyword = $2.token,
              .ProcedureName = $3.attr, .LeftParenToken = $4.token, .RightParenToken = $5.token,
              .Characteristic = $6.node, .BodyStatement = $7.node}); }
    | CREATE PROCEDURE qualified_name '(' param_list ')' opt_characteristic routine_stmt
        { $$.node = Build<_TMySQLCreateProcedure>({.CreateKeyword = $1.token, .ProcedureKeyword = $2.token,
              .ProcedureName = $3.attr, .LeftParenToken = $4.token, .Params = $5.list, .RightParenToken = $6.token,
              .Characteristic = $7.node, .BodyStatement = $8.node}); }
    | CREATE PROCEDURE qualified_name '(' ')' opt_characteristic block_stmt
        { $$.node = Build<_TMySQLCreateProcedure>({.CreateKeyword = $1.token, .ProcedureKeyword = $2.token,
              .ProcedureName = $3.attr, .LeftParenToken = $4.token, .RightParenToken = $5.token,
              .Characteristic = $6.node, .Block = $7.node}); }
    | CREATE PROCEDURE qualified_name '(' param_list ')' opt_characteristic block_stmt
        { $$.node = Build<_TMySQLCreateProcedure>({.CreateKeyword = $1.token, .ProcedureKeyword = $2.token,
              .ProcedureName = $3.attr, .LeftParenToken = $4.token, .Params = $5.list, .RightParenToken = $6.token,
              .Characteristic = $7.node, .Block = $8.node}); }
    ;

create_trigger_stmt
    : CREATE TRIGGER qualified_name trigger_time trigger_event ON qualified_name FOR EACH ROW routine_stmt
        { $$.node = Build<_TMySQLCreateTrigger>({.CreateKeyword = $1.token, .TriggerKeyword = $2.token,
              .TriggerName = $3.attr, .TimingKeyword = $4.token, .EventKeyword = $5.token, .OnKeyword = $6.token,
              .TableName = $7.attr, .ForKeyword = $8.token, .EachKeyword = $9.token, .RowKeyword = $10.token,
              .BodyStatement = $11.node}); }
    | CREATE TRIGGER qualified_name trigger_time trigger_event ON qualified_name FOR EACH ROW block_stmt
        { $$.node = Build<_TMySQLCreateTrigger>({.CreateKeyword = $1.token, .TriggerKeyword = $2.token,
              .TriggerName = $3.attr, .TimingKeyword = $4.token, .EventKeyword = $5.token, .OnKeyword = $6.token,
              .TableName = $7.attr, .ForKeyword = $8.token, .EachKeyword = $9.token, .RowKeyword = $10.token,
              .Block = $11.node}); }
    ;

trigger_time : BEFORE { $$ = $1; } | AFTER { $$ = $1; } ;
trigger_event : INSERT { $$ = $1; } | UPDATE { $$ = $1; } | DELETE { $$ = $1; } ;

// At most one characteristic; its words in items 1 to 3.
opt_characteristic
    : DETERMINISTIC                     { $$.node = Words({$1.token}); }
    | NOT DETERMINISTIC                 { $$.node = Words({$1.token, $2.token}); }
    | LANGUAGE SQL                      { $$.node = Words({$1.token, $2.token}); }
    | SQL SECURITY DEFINER              { $$.node = Words({$1.token, $2.token, $3.token}); }
    | SQL SECURITY INVOKER              { $$.node = Words({$1.token, $2.token, $3.token}); }
    | COMMENT string_const              { $$.node = Words({$1.token, $2.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

param_list
    : param                             { $$.list = List($1.node); }
    | param_list ',' param              { $$.list = Append($1.list, $3.node, $2.token); }
    ;

param
    : param_name data_type
        { $$.node = Build<TLz_MySQLFuncParam>({.ParamNameToken = $1.token, .DataType = $2.typeName}); }
    | IN param_name data_type
        { $$.node = Build<TLz_MySQLFuncParam>({.ModeKeyword = $1.token, .ParamNameToken = $2.token,
                                               .DataType = $3.typeName}); }
    | OUT param_name data_type
        { $$.node = Build<TLz_MySQLFuncParam>({.ModeKeyword = $1.token, .ParamNameToken = $2.token,
                                               .DataType = $3.typeName}); }
    | INOUT param_name data_type
        { $$.node = Build<TLz_MySQLFuncParam>({.ModeKeyword = $1.token, .ParamNameToken = $2.token,
                                               .DataType = $3.typeName}); }
    ;

// A name other than OUT and INOUT, which start a parameter as its mode.
param_name
    : IDENT { $$ = $1; } | keyword_ident { $$ = $1; } | type_keyword_ident { $$ = $1; }
    | CONDITION { $$ = $1; } | HANDLER { $$ = $1; }
    ;

block_stmt
    : BEGIN routine_stmt_list END
        { $$.node = Build<TLz_MySQLBlock>({.BeginKeyword = $1.token, .Statements = $2.list, .EndKeyword = $3.token}); }
    | LABEL BEGIN routine_stmt_list END
        { $$.node = Build<TLz_MySQLBlock>({.BeginLabelToken = $1.token, .BeginKeyword = $2.token,
                                           .Statements = $3.list, .EndKeyword = $4.token}); }
    | LABEL BEGIN routine_stmt_list END ident
        { $$.node = Build<TLz_MySQLBlock>({.BeginLabelToken = $1.token, .BeginKeyword = $2.token,
                                           .Statements = $3.list, .EndKeyword = $4.token, .EndLabelToken = $5.token}); }
    ;

// ---- Control statements ----

fetch_stmt
    : FETCH ident INTO column_name_list
        { $$.node = Build<_TMysqlFetchCursor>({.FetchKeyword = $1.token, .CursorNameToken = $2.token,
                                               .IntoKeyword = $3.token, .IntoTargets = $4.list}); }
    | FETCH FROM ident INTO column_name_list
        { $$.node = Build<_TMysqlFetchCursor>({.FetchKeyword = $1.token, .FromKeyword = $2.token,
                                               .CursorNameToken = $3.token, .IntoKeyword = $4.token,
                                               .IntoTargets = $5.list}); }
    | FETCH NEXT FROM ident INTO column_name_list
        { $$.node = Build<_TMysqlFetchCursor>({.FetchKeyword = $1.token, .NextKeyword = $2.token,
                                               .FromKeyword = $3.token, .CursorNameToken = $4.token,
                                               .IntoKeyword = $5.token, .IntoTargets = $6.list}); }
    ;

cursor_jump_stmt
    : OPEN ident        { $$.node = Build<_TMysqlOpenCursor>({.CommandKeyword = $1.token, .TargetNameToken = $2.token}); }
    | CLOSE ident       { $$.node = Build<_TMysqlOpenCursor>({.CommandKeyword = $1.token, .TargetNameToken = $2.token}); }
    | ITERATE ident     { $$.node = Build<_TMysqlOpenCursor>({.CommandKeyword = $1.token, .TargetNameToken = $2.token}); }
    | LEAVE ident       { $$.node = Build<_TMysqlOpenCursor>({.CommandKeyword = $1.token, .TargetNameToken = $2.token}); }
    ;

// An end label only after a labelled loop.
while_stmt
    : WHILE expr DO routine_stmt_list END WHILE
        { $$.node = Build<_TMySQLWhileStmt>({.WhileKeyword = $1.token, .Condition = $2.node, .DoKeyword = $3.token,
                                             .StmtList = $4.list, .EndKeyword = $5.token, .ClosingKeyword = $6.token}); }
    | LABEL WHILE expr DO routine_stmt_list END WHILE
        { $$.node = Build<_TMySQLWhileStmt>({.BeginLabelToken = $1.token, .WhileKeyword = $2.token,
                                             .Condition = $3.node, .DoKeyword = $4.token, .StmtList = $5.list,
                                             .EndKeyword = $6.token, .ClosingKeyword = $7.token}); }
    | LABEL WHILE expr DO routine_stmt_list END WHILE ident
        { $$.node = Build<_TMySQLWhileStmt>({.BeginLabelToken = $1.token, .WhileKeyword = $2.token,
                                             .Condition = $3.node, .DoKeyword = $4.token, .StmtList = $5.list,
                                             .EndKeyword = $6.token, .ClosingKeyword = $7.token,
                                             .EndLabelToken = $8.token}); }
    ;

repeat_stmt
    : REPEAT routine_stmt_list UNTIL expr END REPEAT
        { $$.node = Build<_TMySQLRepeatStmt>({.RepeatKeyword = $1.token, .StmtList = $2.list, .UntilKeyword = $3.token,
                                              .Condition = $4.node, .EndKeyword = $5.token, .ClosingKeyword = $6.token}); }
    | LABEL REPEAT routine_stmt_list UNTIL expr END REPEAT
        { $$.node = Build<_TMySQLRepeatStmt>({.BeginLabelToken = $1.token, .RepeatKeyword = $2.token,
                                              .StmtList = $3.list, .UntilKeyword = $4.token, .Condition = $5.node,
                                              .EndKeyword = $6.token, .ClosingKeyword = $7.token}); }
    | LABEL REPEAT routine_stmt_list UNTIL expr END REPEAT ident
        { $$.node = Build<_TMySQLRepeatStmt>({.BeginLabelToken = $1.token, .RepeatKeyword = $2.token,
                                              .StmtList = $3.list, .UntilKeyword = $4.token, .Condition = $5.node,
                                              .EndKeyword = $6.token, .ClosingKeyword = $7.token,
                                              .EndLabelToken = $8.token}); }
    ;

loop_stmt
    : LOOP routine_stmt_list END LOOP
        { $$.node = Build<_TMySQLLoopStmt>({.LoopKeyword = $1.token, .StmtList = $2.list, .EndKeyword = $3.token,
                                            .ClosingKeyword = $4.token}); }
    | LABEL LOOP routine_stmt_list END LOOP
        { $$.node = Build<_TMySQLLoopStmt>({.BeginLabelToken = $1.token, .LoopKeyword = $2.token,
                                            .StmtList = $3.list, .EndKeyword = $4.token, .ClosingKeyword = $5.token}); }
    | LABEL LOOP routine_stmt_list END LOOP ident
        { $$.node = Build<_TMySQLLoopStmt>({.BeginLabelToken = $1.token, .LoopKeyword = $2.token,
                                            .StmtList = $3.list, .EndKeyword = $4.token, .ClosingKeyword = $5.token,
                                            .EndLabelToken = $6.token}); }
    ;

if_stmt
    : IF expr THEN routine_stmt_list opt_elseif_list opt_else_stmts END IF
        { $$.node = Build<_TMySQLIfStmt>({.IfKeyword = $1.token, .Condition = $2.node, .ThenKeyword = $3.token,
                                          .ThenStmtList = $4.list, .ElseIfList = $5.list, .ElsePart = $6.node,
                                          .EndKeyword = $7.token, .ClosingKeyword = $8.token}); }
    ;

opt_elseif_list
    : elseif_list                       { $$ = $1; }
    | %empty                            { $$.list = nullptr; }
    ;

elseif_list
    : elseif_list elseif_clause         { $$.list = AppendToList($1.list, $2.node, false); }
    | elseif_clause                     { $$.list = List($1.node); }
    ;

elseif_clause
    : ELSEIF expr THEN routine_stmt_list
        { $$.node = Build<_TMySQLElseIf>({.ElseIfKeyword = $1.token, .Condition = $2.node, .ThenKeyword = $3.token,
                                          .StmtList = $4.list}); }
    ;

// Item1 ELSE, List1 the statements.
opt_else_stmts
    : ELSE routine_stmt_list            { auto* h = Words({$1.token}); h->List1 = $2.list; $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

case_stmt
    : CASE opt_case_operand case_stmt_when_list opt_else_stmts END CASE
        { $$.node = Build<_TMysqlCaseStmt>({.CaseKeyword = $1.token, .Operand = $2.node, .WhenList = $3.list,
                                            .ElsePart = $4.node, .EndKeyword = $5.token, .ClosingKeyword = $6.token}); }
    ;

case_stmt_when_list
    : case_stmt_when_list case_stmt_when    { $$.list = AppendToList($1.list, $2.node, false); }
    | case_stmt_when                        { $$.list = List($1.node); }
    ;

case_stmt_when
    : WHEN expr THEN routine_stmt_list
        { auto* w = NewNode<TLzCaseWhen>(); w->SetWhenExpr($2.node); w->SetThenExpr(nullptr);
          w->ThenStmtList = $4.list; AddTokens(w, {$1.token, $3.token}); $$.node = w; }
    ;
