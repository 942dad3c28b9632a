// MS Access grammar fragment: expressions and conditions, calls, CASE and
// constants. expr takes arithmetic, comparisons, the logical operators and
// the predicates; bound_expr (the bounds of BETWEEN) has no AND, OR, NOT or
// predicate; select_expr (select-list items, IN values) has no predicate and
// builds an assignment for '=', so that a word after it may be its alias.

%token ORDER JOIN LEFT RIGHT AND OR NOT LIKE IS NULL IN BETWEEN EXISTS ANY SOME ALL CASE WHEN THEN ELSE END DISTINCT

// Operator precedence, loosest first. A production takes the level of its
// last terminal unless %prec names another.
// Words that are also names, at the loosest level: after a postfix '%', '^'
// or operator run, ORDER, JOIN, LEFT and RIGHT end the operand (the operator
// is reduced) rather than start a column of that name.
%nonassoc ORDER JOIN LEFT RIGHT
%left OR
%left AND
// Prefix NOT; the NOT of NOT LIKE, NOT IN and NOT BETWEEN is a token of the
// LIKE level, so that a = b NOT LIKE c is a = (b NOT LIKE c).
%right NOT_PREFIX
%right '='
// A second '<' or '>' directly after the first one's right operand is a
// syntax error (a < b < c).
%nonassoc '<' '>'
// IS [NOT] NULL, [NOT] IN and [NOT] BETWEEN bind tighter than '<' and '>'.
%nonassoc IS IN BETWEEN
%nonassoc LIKE NOT
%left OPERATOR_SEQ CMPOP
%left '+' '-'
%left '*' '/' '%' '^'
%right UNARY

// Shift/reduce conflicts, resolved by shifting: after a postfix '%', '^' or
// operator run a '(' starts the right operand of the binary operator: 3.
%expect 3

%type <node> expr bound_expr select_expr primary in_operand case_expr case_when opt_case_operand func_call
%type <node> constant column_ref
%type <dummy> quantifier opt_case_else
%type <token> comparison_operator qual_part qual_first qual_parts
%type <list> expr_list row_value_list case_when_list qual_parts
%%
expr
    : primary                           { $$.node = $1.operand; }
    | expr '+' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '-' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '*' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '/' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '%' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '^' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '%'                          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | expr '^'                          { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | '+' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '%' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '^' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | expr '<' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '>' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '=' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr CMPOP expr                   { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr OPERATOR_SEQ expr            { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ expr %prec UNARY     { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | expr OPERATOR_SEQ                 { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, nullptr); }
    | expr AND expr                     { $$.node = NewExpression(Expr_AND, $2.token, $1.operand, $3.operand); }
    | expr OR expr                      { $$.node = NewExpression(Expr_OR, $2.token, $1.operand, $3.operand); }
    | NOT expr %prec NOT_PREFIX         { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.operand); }
    | expr LIKE expr                    { $$.node = NewExpression(Expr_Like, $2.token, $1.operand, $3.operand); }
    | expr NOT LIKE expr
        { $$.node = ExprWithTokens(*this, Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr IS NULL
        { $$.node = ExprWithTokens(*this, Expr_IsNull, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | expr IS NOT NULL
        { $$.node = ExprWithTokens(*this, Expr_IsNotNull, nullptr, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    | expr BETWEEN bound_expr AND bound_expr %prec BETWEEN
        { $$.node = NewExpression(Expr_Between, $2.token, $1.operand, NewExpression(Expr_BetweenTo, $4.token, $3.operand, $5.operand)); }
    | expr NOT BETWEEN bound_expr AND bound_expr %prec BETWEEN
        { $$.node = ExprWithTokens(*this, Expr_NotBetween, $2.token, $1.operand,
                                   NewExpression(Expr_BetweenTo, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | expr IN in_operand                { $$.node = NewExpression(Expr_In, $2.token, $1.operand, $3.operand); }
    | expr NOT IN in_operand
        { $$.node = ExprWithTokens(*this, Expr_NotIn, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr comparison_operator quantifier paren_query
        { $$.node = Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                             NewExpression(Expr_subquery, nullptr, $4.operand, nullptr)), $3.dummy); }
    | expr comparison_operator quantifier '(' row_value_list ')'
        { $$.node = Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                             Paren($5.list, $4.token, $6.token)), $3.dummy); }
    | expr comparison_operator quantifier '(' expr ')'
        { $$.node = Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                             Paren($5.node, $4.token, $6.token)), $3.dummy); }
    | '(' row_value_list ')' IN paren_query
        { $$.node = NewExpression(Expr_In, $4.token, Paren($2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_value_list ')' NOT IN paren_query
        { $$.node = ExprWithTokens(*this, Expr_NotIn, $4.token, Paren($2.list, $1.token, $3.token),
                                   NewExpression(Expr_subquery, nullptr, $6.operand, nullptr), {$4.token, $5.token}); }
    | '(' row_value_list ')' comparison_operator paren_query
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_value_list ')' comparison_operator quantifier paren_query
        { $$.node = Quantified(NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                             NewExpression(Expr_subquery, nullptr, $6.operand, nullptr)), $5.dummy); }
    | '(' row_value_list ')' comparison_operator '(' row_value_list ')'
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                  Paren($6.list, $5.token, $7.token)); }
    ;

comparison_operator
    : '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; }
    | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
    | OPERATOR_SEQ { $$ = $1; } | CMPOP { $$ = $1; }
    ;

quantifier
    : ANY                               { $$.dummy = Quantifier(*this, 1, $1.token); }
    | SOME                              { $$.dummy = Quantifier(*this, 2, $1.token); }
    | ALL                               { $$.dummy = Quantifier(*this, 3, $1.token); }
    ;

// Two or more expressions: a list of one is a parenthesised expression.
row_value_list
    : expr_list ',' expr                { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// A value, a parenthesised list of two or more, or a sub-query; a value takes
// the operators that bind tighter than IN.
in_operand
    : select_expr %prec IN              { $$.node = $1.operand; }
    | '(' row_value_list ')'            { $$.node = Paren($2.list, $1.token, $3.token); }
    ;

bound_expr
    : primary                           { $$.node = $1.operand; }
    | '+' bound_expr %prec UNARY        { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' bound_expr %prec UNARY        { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '%' bound_expr %prec UNARY        { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '^' bound_expr %prec UNARY        { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | bound_expr '+' bound_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | bound_expr '-' bound_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | bound_expr '*' bound_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | bound_expr '/' bound_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | bound_expr '%' bound_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | bound_expr '^' bound_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | bound_expr '<' bound_expr         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | bound_expr '>' bound_expr         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | bound_expr '=' bound_expr         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | bound_expr CMPOP bound_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | bound_expr OPERATOR_SEQ bound_expr { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ bound_expr %prec UNARY { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    ;

// Select-list items: '=' assigns the value on its right to the name on its left.
select_expr
    : primary                           { $$.node = $1.operand; }
    | '+' select_expr %prec UNARY       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' select_expr %prec UNARY       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | select_expr '+' select_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | select_expr '-' select_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | select_expr '*' select_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | select_expr '/' select_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | select_expr '<' select_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | select_expr '>' select_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | select_expr CMPOP select_expr     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | select_expr OPERATOR_SEQ select_expr { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ select_expr %prec UNARY { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | select_expr '=' select_expr       { $$.node = NewExpression(Expr_Assign, $2.token, $1.operand, $3.operand); }
    ;

// A name is handed on bare: an operator rule keeps it so in its operand, any
// other rule that reads it gets its name expression.
primary
    : column_ref                        { $$.node = HandOnName($1.node); }
    | constant                          { $$.node = $1.operand; }
    | func_call                         { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.operand, nullptr); }
    | case_expr                         { $$.node = $1.operand; }
    | '(' expr ')'                      { $$.node = Paren($2.node, $1.token, $3.token); }
    | paren_query                       { $$.node = NewExpression(Expr_subquery, nullptr, $1.operand, nullptr); }
    | EXISTS paren_query                { $$.node = NewExpression(Expr_Exists, $1.token, nullptr, $2.operand); }
    ;

// ---- Names in expressions ----

// A name, ORDER, a word of the predicate category or an at-sign name alone;
// else a qualified name whose last part may be '*'.
column_ref
    : name_token                        { $$.node = Name(*this, $1.token); }
    | ORDER                             { $$.node = Name(*this, $1.token); }
    | predicate_keyword                 { $$.node = Name(*this, $1.token); }
    | AT_NAME                           { $$.node = Name(*this, $1.token); }
    | qual_first '.' qual_parts         { $$.node = Qualified(*this, $1.token, $2.token, $3.list, true, $3.token); }
    | qual_first DOUBLE_DOT qual_parts  { $$.node = Qualified(*this, $1.token, $2.token, $3.list, false, $3.token); }
    | qual_first '.' '*'                { $$.node = Qualified(*this, $1.token, $2.token, nullptr, true, $3.token); }
    | qual_first DOUBLE_DOT '*'         { $$.node = Qualified(*this, $1.token, $2.token, nullptr, false, $3.token); }
    | qual_first '.' qual_parts '.' '*'
        { $$.node = Qualified(*this, $1.token, $2.token, Append(PartList($3), $5.token, $4.token), true); }
    ;

qual_first
    : name_token                        { $$ = $1; }
    | LEFT                              { $$ = $1; }
    | ORDER                             { $$ = $1; }
    ;

// One part comes in token (list nil): the name holds it without a list; the
// list is made as the second part comes.
qual_parts
    : qual_part                         { $$.list = nullptr; $$.token = $1.token; }
    | qual_parts '.' qual_part
        { $$.list = Append(PartList($1), $3.token, $2.token); $$.token = nullptr; }
    | qual_parts DOUBLE_DOT qual_part
        { $$.list = Append(PartList($1), $3.token, $2.token); $$.token = nullptr; }
    ;

qual_part
    : name_token                        { $$ = $1; }
    | LEFT                              { $$ = $1; }
    | ORDER                             { $$ = $1; }
    ;

// ---- Constants ----

// A constant as an expression; a one-token constant's node is made when first
// asked for.
constant
    : INTEGER_LIT                       { $$.node = HandOnConstant($1.token, 71); }
    | NUMBER_LIT                        { $$.node = HandOnConstant($1.token, 62); }
    | STRING_LIT                        { $$.node = HandOnConstant($1.token, 302); }
    | NULL                              { $$.node = HandOnConstant($1.token, 81); }
    ;

// ---- Calls ----

func_call
    : column_ref '(' ')'                { $$.node = Call(*this, $1.node, $2.token, nullptr, $3.token, 0, nullptr); }
    | column_ref '(' expr_list ')'      { $$.node = Call(*this, $1.node, $2.token, $3.list, $4.token, 0, nullptr); }
    | column_ref '(' ALL expr_list ')'  { $$.node = Call(*this, $1.node, $2.token, $4.list, $5.token, 1, $3.token); }
    | column_ref '(' DISTINCT expr_list ')'
        { $$.node = Call(*this, $1.node, $2.token, $4.list, $5.token, 2, $3.token); }
    | column_ref '(' '*' ')'            { $$.node = Call(*this, $1.node, $2.token, nullptr, $4.token, 3, $3.token); }
    ;

expr_list
    : expr                              { $$.list = List($1.node); }
    | expr_list ',' expr                { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// ---- CASE ----

case_expr
    : CASE opt_case_operand case_when_list opt_case_else END
        { $$.node = Case(*this, $1.token, $2.node, $3.list, $4.dummy, $5.token); }
    ;

opt_case_operand
    : expr                              { $$.node = $1.operand; }
    | %empty                            { $$.node = nullptr; }
    ;

case_when_list
    : case_when                         { $$.list = List($1.node); }
    | case_when_list case_when          { $$.list = AppendToList($1.list, $2.node, false); }
    ;

case_when
    : WHEN expr THEN expr               { $$.node = When(*this, $1.token, $2.node, $3.token, $4.node); }
    ;

// Node1 the value; ELSE in Item1 and in the holder's own tokens.
opt_case_else
    : ELSE expr                         { $$.dummy = Else(*this, $1.token, $2.node); }
    | %empty                            { $$.dummy = nullptr; }
    ;
