// placeholder: replaced by the full fragment
// A column, an integer, a call and one comparison, enough for the queries of
// the first grammar tests.

%expect 0

%type <node> expr bound_expr
%type <list> expr_list table_func_arg_list row_value_list
%type <token> comparison_operator
%%

expr
    : bound_expr                { $$ = $1; }
    | bound_expr comparison_operator bound_expr
        { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    ;

bound_expr
    : column_ref                { $$.node = NewExpression(Expr_Attr, nullptr, $1.attr, nullptr); }
    | integer_literal           { $$.node = NewConstExpression($1.token, 71); }
    | func_call                 { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
    ;

expr_list
    : expr                      { $$.list = List($1.node); }
    | expr_list ',' expr        { $$.list = Append($1.list, $3.node, $2.token); }
    ;

comparison_operator
    : '='                       { $$ = $1; }
    | '<'                       { $$ = $1; }
    | '>'                       { $$ = $1; }
    | CMPOP                     { $$ = $1; }
    ;

table_func_arg_list
    : expr                      { $$.list = List($1.node); }
    | table_func_arg_list ',' expr
        { $$.list = Append($1.list, $3.node, $2.token); }
    ;

row_value_list
    : expr_list ',' expr        { $$.list = Append($1.list, $3.node, $2.token); }
    ;
