// DB2 SQL grammar fragment: the SQL PL statements that stand at the top of a
// statement: CALL, SET, RETURN, and the statements kept as their words
// (REFRESH TABLE, CONNECT, TERMINATE, EXECUTE, PREPARE, SET INTEGRITY FOR,
// SET CURRENT REFRESH). A raw statement's rule is reduced as soon as its last
// keyword is shifted (no look-ahead is read), and its action collects the
// words after it up to the statement terminator.

%{
#include "dialects/db2/db2sqlnodes.h"
%}

%token CALL SET RETURN WITH REFRESH TABLE CONNECT TERMINATE EXECUTE PREPARE INTEGRITY FOR CURRENT
%token ITERATE LEAVE GOTO BEGIN END ATOMIC NOT DECLARE DEFAULT CONDITION SQLSTATE SQLCODE VALUE STATEMENT
%token CURSOR HANDLER CONTINUE EXIT UNDO SQLEXCEPTION SQLWARNING FOUND HOLD TO CALLER CLIENT IF THEN ELSEIF
%token ELSE WHILE DO REPEAT UNTIL LOOP AS SIGNAL RESIGNAL MESSAGE_TEXT CLOSE RELEASE OPEN USING DESCRIPTOR
%token FETCH FROM INTO CREATE PROCEDURE IN OUT INOUT LOCATOR SPECIFIC DYNAMIC RESULT SETS MODIFIES SQL DATA
%token NO CONTAINS READS DETERMINISTIC CALLED ON NULL INPUT NEW OLD SAVEPOINT LEVEL LANGUAGE EXTERNAL NAME
%token FENCED THREADSAFE ACTION INHERIT SPECIAL REGISTERS PARAMETER STYLE DB2GENERAL DB2SQL GENERAL NULLS
%token JAVA CCSID ASCII UNICODE PROGRAM TYPE SUB MAIN DBINFO STATIC DISPATCH ISOLATION LOCK REQUEST WITHOUT
%token EXECUTION CONTROL SAFE VARIANT CHARACTER CHAR INTEGER INT CASE WHEN RETURNS

// SET CURRENT REFRESH is the raw form only before the terminator or the end;
// before AGE it begins the special register of a SET list.
//
// Shift/reduce conflicts, resolved by shifting:
// - DECLARE SQLSTATE CHARACTER|CHAR declares the return code, not a variable
//   named SQLSTATE: 2;
// - DECLARE EXIT HANDLER declares a handler, not a variable named EXIT: 1;
// - FENCED NOT THREADSAFE is one option, not FENCED and NOT ...: 1;
// - a parameter written as a type alone: CHAR VARYING, CHARACTER VARYING,
//   CHAR LARGE OBJECT, CHARACTER LARGE OBJECT, BINARY LARGE OBJECT and
//   DOUBLE PRECISION are the types, not a parameter named CHAR ... : 6.
%expect 10

%type <node> sqlpl_stmt call_stmt set_stmt return_stmt raw_stmt procedure_statement body_statement
%type <node> control_statement compound_stmt compound_body declaration return_code_default condition_value
%type <node> handler_condition general_condition declare_cursor cursor_return if_stmt else_part while_stmt
%type <node> repeat_stmt loop_stmt for_stmt for_head signal_stmt signal_message cursor_stmt create_procedure
%type <node> parameter procedure_option case_stmt case_when_clause
%type <auxnode> atomic_clause cursor_hold
%type <list> case_when_clauses statement_list declaration_list handler_conditions elseif_list parameters procedure_options
%type <token> end_label char_word integer_word signal_word fetch_from param_mode
%%

sqlpl_stmt
    : call_stmt                         { $$ = $1; }
    | set_stmt                          { $$ = $1; }
    | return_stmt                       { $$ = $1; }
    | raw_stmt                          { $$ = $1; }
    | declare_cursor                    { $$ = $1; }
    | create_procedure                  { $$ = $1; }
    | create_function                   { $$ = $1; }
    | create_trigger                    { $$ = $1; }
    | for_stmt                          { $$ = $1; }
    | if_stmt                           { $$ = $1; }
    | signal_stmt                       { $$ = $1; }
    | while_stmt                        { $$ = $1; }
    | repeat_stmt                       { $$ = $1; }
    ;

call_stmt
    : CALL qualified_name
        { $$.node = Build<_TDb2CallStmt>({.CallKeyword = $1.token, .ProcedureName = $2.attr}); }
    | CALL qualified_name '(' expr_list ')'
        { $$.node = Build<_TDb2CallStmt>({.CallKeyword = $1.token, .ProcedureName = $2.attr, .LeftParen = $3.token,
                                          .Arguments = $4.list, .RightParen = $5.token}); }
    ;

set_stmt
    : SET expr_list
        { auto* s = NewNode<_TDb2SetVariableStatement>(); s->SetForm = 1; s->SetKeyword = $1.token;
          s->SetList = $2.list; $$.node = s; }
    | SET INTEGRITY FOR
        { auto* s = NewNode<_TDb2SetVariableStatement>(); s->SetForm = 2; s->SetKeyword = $1.token;
          CollectRawTokens(s, $3.token); s->GetTokenList()->Insert(0, $2.token); $$.node = s; }
    | SET CURRENT REFRESH
        { auto* s = NewNode<_TDb2SetVariableStatement>(); s->SetForm = 2; s->SetKeyword = $1.token;
          CollectRawTokens(s, $3.token); s->GetTokenList()->Insert(0, $2.token); $$.node = s; }
    ;

return_stmt
    : RETURN expr
        { $$.node = Build<_TDb2ReturnStmt>({.ReturnKeyword = $1.token, .ReturnExpr = $2.node}); }
    | RETURN with_query
        { $$.node = Build<_TDb2ReturnStmt>({.ReturnKeyword = $1.token, .ReturnQuery = $2.node}); }
    | RETURN query_body
        { $$.node = Build<_TDb2ReturnStmt>({.ReturnKeyword = $1.token, .ReturnQuery = $2.node}); }
    ;

raw_stmt
    : REFRESH TABLE
        { auto* d = NewNode<_TDb2DummyStmt>(); CollectRawTokens(d, $2.token); d->GetTokenList()->Insert(0, $1.token);
          $$.node = d; }
    | CONNECT                           { auto* d = NewNode<_TDb2DummyStmt>(); CollectRawTokens(d, $1.token); $$.node = d; }
    | TERMINATE                         { auto* d = NewNode<_TDb2DummyStmt>(); CollectRawTokens(d, $1.token); $$.node = d; }
    | EXECUTE                           { auto* d = NewNode<_TDb2DummyStmt>(); CollectRawTokens(d, $1.token); $$.node = d; }
    | PREPARE                           { auto* d = NewNode<_TDb2DummyStmt>(); CollectRawTokens(d, $1.token); $$.node = d; }
    ;

// ---- Statement lists and labels ----

// Each statement with the ';' after it as its terminator.
statement_list
    : procedure_statement ';'           { $$.list = db2sql::Terminated(this, nullptr, $1.node, $2.token); }
    | statement_list procedure_statement ';' { $$.list = db2sql::Terminated(this, $1.list, $2.node, $3.token); }
    ;

procedure_statement
    : body_statement                    { $$.node = db2sql::ProcedureStatement(this, nullptr, $1.node); }
    | LABEL_NAME body_statement         { $$.node = db2sql::ProcedureStatement(this, $1.token, $2.node); }
    | control_statement                 { $$.node = db2sql::ProcedureStatement(this, nullptr, $1.node); }
    ;

body_statement
    : query                             { $$ = $1; }
    | insert_stmt                       { $$ = $1; }
    | update_stmt                       { $$ = $1; }
    | delete_stmt                       { $$ = $1; }
    | merge_stmt                        { $$ = $1; }
    | call_stmt                         { $$ = $1; }
    | set_stmt                          { $$ = $1; }
    | return_stmt                       { $$ = $1; }
    ;

control_statement
    : for_stmt                          { $$ = $1; }
    | if_stmt                           { $$ = $1; }
    | case_stmt                         { $$ = $1; }
    | ITERATE identifier
        { $$.node = Build<_TDb2IterateStmt>({.IterateKeyword = $1.token, .TargetLabel = $2.token}); }
    | LEAVE identifier
        { $$.node = Build<_TDb2LeaveStmt>({.LeaveKeyword = $1.token, .TargetLabel = $2.token}); }
    | GOTO identifier
        { $$.node = Build<_TDb2GotoStmt>({.GotoKeyword = $1.token, .LabelName = $2.token}); }
    | signal_stmt                       { $$ = $1; }
    | while_stmt                        { $$ = $1; }
    | repeat_stmt                       { $$ = $1; }
    | loop_stmt                         { $$ = $1; }
    | cursor_stmt                       { $$ = $1; }
    | raw_stmt                          { $$ = $1; }
    | compound_stmt                     { $$ = $1; }
    ;

// ---- Compound statements ----

compound_stmt
    : compound_body                     { $$ = $1; }
    | LABEL_NAME compound_body          { static_cast<_TDb2ProcedureCompoundStatement*>($2.node)->BeginLabel = $1.token; $$ = $2; }
    ;

compound_body
    : BEGIN atomic_clause statement_list END end_label
        { $$.node = Build<_TDb2ProcedureCompoundStatement>({.BeginKeyword = $1.token, .AtomicClause = $2.auxnode,
                                                            .Statements = $3.list, .EndKeyword = $4.token,
                                                            .EndLabel = $5.token}); }
    | BEGIN atomic_clause declaration_list statement_list END end_label
        { $$.node = Build<_TDb2ProcedureCompoundStatement>({.BeginKeyword = $1.token, .AtomicClause = $2.auxnode,
                                                            .Declarations = $3.list, .Statements = $4.list,
                                                            .EndKeyword = $5.token, .EndLabel = $6.token}); }
    ;

// Item1 ATOMIC, or Item1 NOT and Item2 ATOMIC; nil when neither is written.
atomic_clause
    : ATOMIC                            { $$.auxnode = db2sql::Items(this, {$1.token}); }
    | NOT ATOMIC                        { $$.auxnode = db2sql::Items(this, {$1.token, $2.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

end_label
    : identifier                        { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

declaration_list
    : declaration ';'                   { $$.list = db2sql::Terminated(this, nullptr, $1.node, $2.token); }
    | declaration_list declaration ';'  { $$.list = db2sql::Terminated(this, $1.list, $2.node, $3.token); }
    ;

// ---- Declarations ----

declaration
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
    | DECLARE SQLSTATE char_word '(' INTEGER_LIT ')' return_code_default
        { $$.node = Build<_TDb2ReturnCodesDeclaration>({.DeclareKeyword = $1.token, .SqlstateKeyword = $2.token,
                                                        .CharKeyword = $3.token, .LeftParen = $4.token,
                                                        .Length = $5.token, .RightParen = $6.token,
                                                        .DefaultClause = $7.node}); }
    | DECLARE SQLCODE integer_word return_code_default
        { $$.node = Build<_TDb2ReturnCodesDeclaration>({.DeclareKeyword = $1.token, .SqlcodeKeyword = $2.token,
                                                        .IntegerKeyword = $3.token, .DefaultClause = $4.node}); }
    | DECLARE name_list STATEMENT
        { $$.node = Build<_TDb2StatementDeclaration>({.DeclareKeyword = $1.token, .Names = $2.list,
                                                      .StatementKeyword = $3.token}); }
    | declare_cursor                    { $$ = $1; }
    | DECLARE CONTINUE HANDLER FOR handler_conditions procedure_statement
        { $$.node = Build<_TDb2HandlerDeclaration>({.DeclareKeyword = $1.token, .HandlerType = $2.token,
                                                    .HandlerKeyword = $3.token, .ForKeyword = $4.token,
                                                    .Conditions = $5.list, .StatementNode = $6.node}); }
    | DECLARE CONTINUE HANDLER FOR general_condition procedure_statement
        { $$.node = Build<_TDb2HandlerDeclaration>({.DeclareKeyword = $1.token, .HandlerType = $2.token,
                                                    .HandlerKeyword = $3.token, .ForKeyword = $4.token,
                                                    .GeneralCondition = $5.node, .StatementNode = $6.node}); }
    | DECLARE EXIT HANDLER FOR handler_conditions procedure_statement
        { $$.node = Build<_TDb2HandlerDeclaration>({.DeclareKeyword = $1.token, .HandlerType = $2.token,
                                                    .HandlerKeyword = $3.token, .ForKeyword = $4.token,
                                                    .Conditions = $5.list, .StatementNode = $6.node}); }
    | DECLARE EXIT HANDLER FOR general_condition procedure_statement
        { $$.node = Build<_TDb2HandlerDeclaration>({.DeclareKeyword = $1.token, .HandlerType = $2.token,
                                                    .HandlerKeyword = $3.token, .ForKeyword = $4.token,
                                                    .GeneralCondition = $5.node, .StatementNode = $6.node}); }
    | DECLARE UNDO HANDLER FOR handler_conditions procedure_statement
        { $$.node = Build<_TDb2HandlerDeclaration>({.DeclareKeyword = $1.token, .HandlerType = $2.token,
                                                    .HandlerKeyword = $3.token, .ForKeyword = $4.token,
                                                    .Conditions = $5.list, .StatementNode = $6.node}); }
    | DECLARE UNDO HANDLER FOR general_condition procedure_statement
        { $$.node = Build<_TDb2HandlerDeclaration>({.DeclareKeyword = $1.token, .HandlerType = $2.token,
                                                    .HandlerKeyword = $3.token, .ForKeyword = $4.token,
                                                    .GeneralCondition = $5.node, .StatementNode = $6.node}); }
    ;

char_word : CHARACTER { $$ = $1; } | CHAR { $$ = $1; } ;
integer_word : INTEGER { $$ = $1; } | INT { $$ = $1; } ;

return_code_default
    : DEFAULT expr                      { $$.node = db2sql::Default(this, $1.token, $2.node); }
    | %empty                            { $$.node = nullptr; }
    ;

condition_value
    : SQLSTATE STRING_LIT               { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | SQLSTATE VALUE STRING_LIT         { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | INTEGER_LIT                       { $$.node = db2sql::Items(this, {$1.token}); }
    ;

handler_conditions
    : handler_condition                 { $$.list = NewList($1.node, false); }
    | handler_conditions ',' handler_condition { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

handler_condition
    : SQLSTATE STRING_LIT               { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | SQLSTATE VALUE STRING_LIT         { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | identifier                        { $$.node = db2sql::Items(this, {$1.token}); }
    ;

general_condition
    : SQLEXCEPTION                      { $$.node = db2sql::Items(this, {$1.token}); }
    | SQLWARNING                        { $$.node = db2sql::Items(this, {$1.token}); }
    | NOT FOUND                         { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    ;

declare_cursor
    : DECLARE identifier CURSOR FOR query
        { $$.node = db2sql::DeclareCursor(this, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token, $5.node); }
    | DECLARE identifier CURSOR cursor_hold FOR query
        { $$.node = db2sql::DeclareCursor(this, $1.token, $2.token, $3.token, $4.auxnode, nullptr, $5.token, $6.node); }
    | DECLARE identifier CURSOR cursor_return FOR query
        { $$.node = db2sql::DeclareCursor(this, $1.token, $2.token, $3.token, nullptr, $4.node, $5.token, $6.node); }
    | DECLARE identifier CURSOR cursor_hold cursor_return FOR query
        { $$.node = db2sql::DeclareCursor(this, $1.token, $2.token, $3.token, $4.auxnode, $5.node, $6.token, $7.node); }
    ;

// Item1 WITH, Item2 HOLD; nil without WITH HOLD.
cursor_hold
    : WITH HOLD                         { $$.auxnode = db2sql::Items(this, {$1.token, $2.token}); }
    ;

cursor_return
    : WITH RETURN                       { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | WITH RETURN TO CALLER             { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    | WITH RETURN TO CLIENT             { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    ;

// ---- Control statements ----

if_stmt
    : IF expr THEN statement_list elseif_list else_part END IF
        { $$.node = Build<_TDb2IfStmt>({.IfKeyword = $1.token, .Condition = $2.node, .ThenKeyword = $3.token,
                                        .Statements = $4.list, .ElseIfs = $5.list, .ElsePart = $6.node,
                                        .EndKeyword = $7.token, .ClosingKeyword = $8.token}); }
    ;

elseif_list
    : elseif_list ELSEIF expr THEN statement_list
        { $$.list = AppendToList($1.list, Build<_TDb2ElseIf>({.ElseIfKeyword = $2.token, .Condition = $3.node,
                                                              .ThenKeyword = $4.token, .Statements = $5.list}), false); }
    | %empty                            { $$.list = nullptr; }
    ;

// Item1 ELSE, List1 its statements; nil without ELSE.
else_part
    : ELSE statement_list
        { TLz_DummyNode* h = db2sql::Items(this, {$1.token}); h->List1 = $2.list; $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

// The CASE node holds the part between CASE and END: a simple or a searched one.
case_stmt
    : CASE expr case_when_clauses else_part END CASE
        { auto* w = Build<_TDb2SimpleCaseStatementWhenClause>({.CaseOperand = $2.node, .WhenClauses = $3.list,
                                                               .ElsePart = $4.node});
          $$.node = Build<_TDb2CaseStmt>({.CaseKeyword = $1.token, .SimpleCase = w, .EndKeyword = $5.token,
                                          .ClosingKeyword = $6.token}); }
    | CASE case_when_clauses else_part END CASE
        { auto* w = Build<_TDb2SearchedCaseStatementWhenClause>({.WhenClauses = $2.list, .ElsePart = $3.node});
          $$.node = Build<_TDb2CaseStmt>({.CaseKeyword = $1.token, .SearchedCase = w, .EndKeyword = $4.token,
                                          .ClosingKeyword = $5.token}); }
    ;

case_when_clauses
    : case_when_clause                  { $$.list = NewList($1.node, false); }
    | case_when_clauses case_when_clause { $$.list = AppendToList($1.list, $2.node, false); }
    ;

case_when_clause
    : WHEN expr THEN statement_list
        { $$.node = Build<_TDb2CaseStmtWhenClause>({.WhenKeyword = $1.token, .Condition = $2.node,
                                                    .ThenKeyword = $3.token, .Statements = $4.list}); }
    ;

while_stmt
    : WHILE expr DO statement_list END WHILE end_label
        { $$.node = Build<_TDb2WhileStmt>({.WhileKeyword = $1.token, .Condition = $2.node, .DoKeyword = $3.token,
                                           .Statements = $4.list, .EndKeyword = $5.token, .ClosingKeyword = $6.token,
                                           .EndLabel = $7.token}); }
    | LABEL_NAME WHILE expr DO statement_list END WHILE end_label
        { $$.node = Build<_TDb2WhileStmt>({.BeginLabel = $1.token, .WhileKeyword = $2.token, .Condition = $3.node,
                                           .DoKeyword = $4.token, .Statements = $5.list, .EndKeyword = $6.token,
                                           .ClosingKeyword = $7.token, .EndLabel = $8.token}); }
    ;

repeat_stmt
    : REPEAT statement_list UNTIL expr END REPEAT end_label
        { $$.node = Build<_TDb2RepeatStmt>({.RepeatKeyword = $1.token, .Statements = $2.list, .UntilKeyword = $3.token,
                                            .Condition = $4.node, .EndKeyword = $5.token, .ClosingKeyword = $6.token,
                                            .EndLabel = $7.token}); }
    | LABEL_NAME REPEAT statement_list UNTIL expr END REPEAT end_label
        { $$.node = Build<_TDb2RepeatStmt>({.BeginLabel = $1.token, .RepeatKeyword = $2.token, .Statements = $3.list,
                                            .UntilKeyword = $4.token, .Condition = $5.node, .EndKeyword = $6.token,
                                            .ClosingKeyword = $7.token, .EndLabel = $8.token}); }
    ;

loop_stmt
    : LOOP statement_list END LOOP end_label
        { $$.node = Build<_TDb2LoopStmt>({.LoopKeyword = $1.token, .Statements = $2.list, .EndKeyword = $3.token,
                                          .ClosingKeyword = $4.token, .EndLabel = $5.token}); }
    | LABEL_NAME LOOP statement_list END LOOP end_label
        { $$.node = Build<_TDb2LoopStmt>({.BeginLabel = $1.token, .LoopKeyword = $2.token, .Statements = $3.list,
                                          .EndKeyword = $4.token, .ClosingKeyword = $5.token, .EndLabel = $6.token}); }
    ;

for_stmt
    : for_head DO statement_list END FOR end_label
        { $$.node = db2sql::ForBody($1.node, $2.token, $3.list, $4.token, $5.token, $6.token); }
    ;

for_head
    : FOR identifier AS query
        { $$.node = db2sql::ForHead(this, nullptr, $1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, $4.node); }
    | LABEL_NAME FOR identifier AS query
        { $$.node = db2sql::ForHead(this, $1.token, $2.token, $3.token, $4.token, nullptr, nullptr, nullptr, nullptr, $5.node); }
    | FOR identifier AS identifier CURSOR FOR query
        { $$.node = db2sql::ForHead(this, nullptr, $1.token, $2.token, $3.token, $4.token, $5.token, nullptr, $6.token, $7.node); }
    | FOR identifier AS identifier CURSOR cursor_hold FOR query
        { $$.node = db2sql::ForHead(this, nullptr, $1.token, $2.token, $3.token, $4.token, $5.token, $6.auxnode, $7.token, $8.node); }
    | LABEL_NAME FOR identifier AS identifier CURSOR FOR query
        { $$.node = db2sql::ForHead(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, nullptr, $7.token, $8.node); }
    | LABEL_NAME FOR identifier AS identifier CURSOR cursor_hold FOR query
        { $$.node = db2sql::ForHead(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.auxnode, $8.token, $9.node); }
    ;

signal_stmt
    : signal_word SQLSTATE STRING_LIT signal_message
        { $$.node = Build<_TDb2SignalStatement>({.SignalKeyword = $1.token, .SqlstateKeyword = $2.token,
                                                 .SqlstateValue = $3.token, .MessageClause = $4.node}); }
    | signal_word SQLSTATE VALUE STRING_LIT signal_message
        { $$.node = Build<_TDb2SignalStatement>({.SignalKeyword = $1.token, .SqlstateKeyword = $2.token,
                                                 .ValueKeyword = $3.token, .SqlstateValue = $4.token,
                                                 .MessageClause = $5.node}); }
    | signal_word SQLSTATE VALUE SQLSTATE signal_message
        { $$.node = Build<_TDb2SignalStatement>({.SignalKeyword = $1.token, .SqlstateKeyword = $2.token,
                                                 .ValueKeyword = $3.token, .SqlstateValue = $4.token,
                                                 .MessageClause = $5.node}); }
    | signal_word identifier signal_message
        { $$.node = Build<_TDb2SignalStatement>({.SignalKeyword = $1.token, .ConditionName = $2.token,
                                                 .MessageClause = $3.node}); }
    ;

signal_word : SIGNAL { $$ = $1; } | RESIGNAL { $$ = $1; } ;

// Item1 SET, Item2 MESSAGE_TEXT, Item3 '=', Node1 the text; nil without it.
signal_message
    : SET MESSAGE_TEXT '=' expr
        { TLz_DummyNode* h = db2sql::Items(this, {$1.token, $2.token, $3.token}); h->Node1 = $4.node; $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

// ---- Cursor statements ----

cursor_stmt
    : CLOSE identifier
        { $$.node = Build<_TDb2CloseCursorStmt>({.CloseKeyword = $1.token, .CursorName = $2.token}); }
    | CLOSE identifier WITH RELEASE
        { $$.node = Build<_TDb2CloseCursorStmt>({.CloseKeyword = $1.token, .CursorName = $2.token,
                                                 .WithKeyword = $3.token, .ReleaseKeyword = $4.token}); }
    | OPEN identifier
        { $$.node = Build<_TDb2OpenCursorStmt>({.OpenKeyword = $1.token, .CursorName = $2.token}); }
    | OPEN identifier USING name_list
        { $$.node = Build<_TDb2OpenCursorStmt>({.OpenKeyword = $1.token, .CursorName = $2.token,
                                                .UsingKeyword = $3.token, .UsingList = $4.list}); }
    | OPEN identifier USING DESCRIPTOR identifier
        { $$.node = Build<_TDb2OpenCursorStmt>({.OpenKeyword = $1.token, .CursorName = $2.token,
                                                .UsingKeyword = $3.token, .DescriptorKeyword = $4.token,
                                                .DescriptorName = $5.token}); }
    | FETCH fetch_from identifier INTO name_list
        { $$.node = Build<_TDb2FetchCursorStmt>({.FetchKeyword = $1.token, .FromKeyword = $2.token,
                                                 .CursorName = $3.token, .IntoKeyword = $4.token,
                                                 .IntoList = $5.list}); }
    | FETCH fetch_from identifier USING DESCRIPTOR identifier
        { $$.node = Build<_TDb2FetchCursorStmt>({.FetchKeyword = $1.token, .FromKeyword = $2.token,
                                                 .CursorName = $3.token, .UsingKeyword = $4.token,
                                                 .DescriptorKeyword = $5.token, .DescriptorName = $6.token}); }
    ;

fetch_from
    : FROM                              { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

// ---- CREATE PROCEDURE ----

create_procedure
    : CREATE PROCEDURE qualified_name '(' ')' procedure_options
        { $$.node = Build<_TDb2CreateProcedure>({.Form = 1, .CreateKeyword = $1.token, .ProcedureKeyword = $2.token,
                                                 .ProcedureName = $3.attr, .LeftParen = $4.token,
                                                 .RightParen = $5.token, .Options = $6.list}); }
    | CREATE PROCEDURE qualified_name '(' parameters ')' procedure_options
        { $$.node = Build<_TDb2CreateProcedure>({.Form = 1, .CreateKeyword = $1.token, .ProcedureKeyword = $2.token,
                                                 .ProcedureName = $3.attr, .LeftParen = $4.token, .Parameters = $5.list,
                                                 .RightParen = $6.token, .Options = $7.list}); }
    | CREATE PROCEDURE qualified_name '(' ')' procedure_options compound_stmt
        { $$.node = Build<_TDb2CreateProcedure>({.Form = 2, .CreateKeyword = $1.token, .ProcedureKeyword = $2.token,
                                                 .ProcedureName = $3.attr, .LeftParen = $4.token,
                                                 .RightParen = $5.token, .Options = $6.list,
                                                 .ProcedureBody = $7.node}); }
    | CREATE PROCEDURE qualified_name '(' parameters ')' procedure_options compound_stmt
        { $$.node = Build<_TDb2CreateProcedure>({.Form = 2, .CreateKeyword = $1.token, .ProcedureKeyword = $2.token,
                                                 .ProcedureName = $3.attr, .LeftParen = $4.token, .Parameters = $5.list,
                                                 .RightParen = $6.token, .Options = $7.list,
                                                 .ProcedureBody = $8.node}); }
    | CREATE PROCEDURE qualified_name '(' ')' compound_stmt
        { $$.node = Build<_TDb2CreateProcedure>({.Form = 2, .CreateKeyword = $1.token, .ProcedureKeyword = $2.token,
                                                 .ProcedureName = $3.attr, .LeftParen = $4.token,
                                                 .RightParen = $5.token, .ProcedureBody = $6.node}); }
    | CREATE PROCEDURE qualified_name '(' parameters ')' compound_stmt
        { $$.node = Build<_TDb2CreateProcedure>({.Form = 2, .CreateKeyword = $1.token, .ProcedureKeyword = $2.token,
                                                 .ProcedureName = $3.attr, .LeftParen = $4.token, .Parameters = $5.list,
                                                 .RightParen = $6.token, .ProcedureBody = $7.node}); }
    ;

parameters
    : parameter                         { $$.list = NewList($1.node, false); }
    | parameters ',' parameter          { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

parameter
    : identifier data_type              { $$.node = Build<TLz_Db2FuncParam>({.ParamName = $1.token,
                                                                             .ParamType = $2.typeName}); }
    | param_mode identifier data_type   { $$.node = Build<TLz_Db2FuncParam>({.ParamMode = $1.token,
                                                                             .ParamName = $2.token,
                                                                             .ParamType = $3.typeName}); }
    | identifier data_type AS LOCATOR   { $$.node = Build<TLz_Db2FuncParam>({.ParamName = $1.token,
                                                                             .ParamType = $2.typeName,
                                                                             .AsKeyword = $3.token,
                                                                             .LocatorKeyword = $4.token}); }
    | data_type                         { $$.node = Build<TLz_Db2FuncParam>({.ParamType = $1.typeName}); }
    | data_type AS LOCATOR              { $$.node = Build<TLz_Db2FuncParam>({.ParamType = $1.typeName,
                                                                             .AsKeyword = $2.token,
                                                                             .LocatorKeyword = $3.token}); }
    ;

param_mode : IN { $$ = $1; } | OUT { $$ = $1; } | INOUT { $$ = $1; } ;

procedure_options
    : procedure_option                  { $$.list = NewList($1.node, false); }
    | procedure_options procedure_option { $$.list = AppendToList($1.list, $2.node, false); }
    ;

procedure_option
    : SPECIFIC identifier               { $$.node = db2sql::Option(this, 1, {$1.token, $2.token}); }
    | DYNAMIC RESULT SETS INTEGER_LIT   { $$.node = db2sql::Option(this, 2, {$1.token, $2.token, $3.token, $4.token}); }
    | RESULT SETS INTEGER_LIT           { $$.node = db2sql::Option(this, 2, {$1.token, $2.token, $3.token}); }
    | MODIFIES SQL DATA                 { $$.node = db2sql::Option(this, 3, {$1.token, $2.token, $3.token}); }
    | NO SQL                            { $$.node = db2sql::Option(this, 3, {$1.token, $2.token}); }
    | CONTAINS SQL                      { $$.node = db2sql::Option(this, 3, {$1.token, $2.token}); }
    | READS SQL DATA                    { $$.node = db2sql::Option(this, 3, {$1.token, $2.token, $3.token}); }
    | DETERMINISTIC                     { $$.node = db2sql::Option(this, 4, {$1.token}); }
    | NOT DETERMINISTIC                 { $$.node = db2sql::Option(this, 4, {$1.token, $2.token}); }
    | CALLED ON NULL INPUT              { $$.node = db2sql::Option(this, 5, {$1.token, $2.token, $3.token, $4.token}); }
    | RETURNS NULL ON NULL INPUT
        { $$.node = db2sql::Option(this, 5, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | NEW SAVEPOINT LEVEL               { $$.node = db2sql::Option(this, 6, {$1.token, $2.token, $3.token}); }
    | OLD SAVEPOINT LEVEL               { $$.node = db2sql::Option(this, 6, {$1.token, $2.token, $3.token}); }
    | LANGUAGE identifier               { $$.node = db2sql::Option(this, 7, {$1.token, $2.token}); }
    | EXTERNAL                          { $$.node = db2sql::Option(this, 8, {$1.token}); }
    | EXTERNAL NAME identifier          { $$.node = db2sql::Option(this, 8, {$1.token, $2.token, $3.token}); }
    | EXTERNAL NAME STRING_LIT          { $$.node = db2sql::Option(this, 8, {$1.token, $2.token, $3.token}); }
    | FENCED                            { $$.node = db2sql::Option(this, 9, {$1.token}); }
    | NOT FENCED                        { $$.node = db2sql::Option(this, 9, {$1.token, $2.token}); }
    | FENCED THREADSAFE                 { $$.node = db2sql::Option(this, 9, {$1.token, $2.token}); }
    | FENCED NOT THREADSAFE             { $$.node = db2sql::Option(this, 9, {$1.token, $2.token, $3.token}); }
    | NOT FENCED THREADSAFE             { $$.node = db2sql::Option(this, 9, {$1.token, $2.token, $3.token}); }
    | EXTERNAL ACTION                   { $$.node = db2sql::Option(this, 10, {$1.token, $2.token}); }
    | NO EXTERNAL ACTION                { $$.node = db2sql::Option(this, 10, {$1.token, $2.token, $3.token}); }
    | INHERIT SPECIAL REGISTERS         { $$.node = db2sql::Option(this, 11, {$1.token, $2.token, $3.token}); }
    | PARAMETER STYLE DB2GENERAL        { $$.node = db2sql::Option(this, 12, {$1.token, $2.token, $3.token}); }
    | PARAMETER STYLE DB2SQL            { $$.node = db2sql::Option(this, 12, {$1.token, $2.token, $3.token}); }
    | PARAMETER STYLE GENERAL           { $$.node = db2sql::Option(this, 12, {$1.token, $2.token, $3.token}); }
    | PARAMETER STYLE GENERAL WITH NULLS
        { $$.node = db2sql::Option(this, 12, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | PARAMETER STYLE JAVA              { $$.node = db2sql::Option(this, 12, {$1.token, $2.token, $3.token}); }
    | PARAMETER STYLE SQL               { $$.node = db2sql::Option(this, 12, {$1.token, $2.token, $3.token}); }
    | PARAMETER CCSID ASCII             { $$.node = db2sql::Option(this, 13, {$1.token, $2.token, $3.token}); }
    | PARAMETER CCSID UNICODE           { $$.node = db2sql::Option(this, 13, {$1.token, $2.token, $3.token}); }
    | PROGRAM TYPE SUB                  { $$.node = db2sql::Option(this, 14, {$1.token, $2.token, $3.token}); }
    | PROGRAM TYPE MAIN                 { $$.node = db2sql::Option(this, 14, {$1.token, $2.token, $3.token}); }
    | DBINFO                            { $$.node = db2sql::Option(this, 15, {$1.token}); }
    | NO DBINFO                         { $$.node = db2sql::Option(this, 15, {$1.token, $2.token}); }
    | STATIC DISPATCH                   { $$.node = db2sql::Option(this, 16, {$1.token, $2.token}); }
    | INHERIT ISOLATION LEVEL WITHOUT LOCK REQUEST
        { $$.node = db2sql::Option(this, 17, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | INHERIT ISOLATION LEVEL WITH LOCK REQUEST
        { $$.node = db2sql::Option(this, 17, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | EXECUTION CONTROL SAFE            { $$.node = db2sql::Option(this, 25, {$1.token, $2.token, $3.token}); }
    | NOT VARIANT                       { $$.node = db2sql::Option(this, 26, {$1.token, $2.token}); }
    | VARIANT                           { $$.node = db2sql::Option(this, 26, {$1.token}); }
    | NULL CALL                         { $$.node = db2sql::Option(this, 26, {$1.token, $2.token}); }
    | predicate_spec
        { $$.node = Build<_TDb2CreateProcedureOptionItem>({.Option = $1.node}); }
    ;
