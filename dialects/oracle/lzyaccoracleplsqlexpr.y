// PL/SQL grammar: expressions. expr is the expression of arguments, CASE
// expressions, subscripts and default values; plsql_expression, the
// expression of assignments, conditions and RETURN, has the same operators
// (without AT LOCAL) and MOD, PRIOR, (+), * * n and the SQL% cursor
// attributes; restricted_expr, the bounds of BETWEEN, has no AND, OR, NOT or
// predicate, so the AND between the bounds ends the first one. The operator
// levels are declared in lzyaccoracleplsql.y.
%{
#include "dialects/oracle/oracleexprnodes.h"
#include "statements/lzexpression.h"
%}

%token AND OR NOT LIKE ESCAPE IS NULL IN BETWEEN EXISTS ANY SOME ALL CASE WHEN THEN ELSE END
%token PRIOR TYPECAST CURSOR OVERLAPS OF TYPE ONLY AT TIME ZONE LOCAL MOD SQL FOUND ISOPEN NOTFOUND
%token DAY YEAR TO SECOND MONTH ROWCOUNT BULK_ROWCOUNT BULK_EXCEPTIONS COUNT ERROR_INDEX ERROR_CODE

// Declared shift/reduce conflicts, each resolved by shifting:
// - EXISTS (, PRIOR ( and SQL % start their own forms, not a name EXISTS,
//   PRIOR or SQL before a parenthesis or '%': 3.
// - A postfix operator run, '%' or '^' before a word that is also a name
//   (CALL, LIMIT, OLD, NEW, PARENT): the word is the right operand of the
//   binary operator: 5 for each of the three, in expr, restricted_expr
//   and plsql_expression's shared state: 30.
// - ((SELECT ...)): the inner parentheses belong to the query: 1.
%expect 34

%type <node> expr restricted_expr plsql_expression primary_expr name_or_array_access row_value_condition
%type <node> in_list sql_attribute isof_type
%type <list> row_value_list row_value_items expr_list in_expr_list type_list
%type <auxnode> group_comparison_quantifier
%type <token> comparison_operator single_char_operator
%%
expr
    : primary_expr                      { $$ = $1; }
    | row_value_condition               { $$ = $1; }
    | expr TYPECAST datatype
        { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, NewExpression(Expr_Typename, nullptr, $3.typeName, nullptr)); }
    | '+' expr %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' expr %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '%' expr %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '^' expr %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | expr '%'                           { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | expr '^'                           { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | expr CONCAT_OP expr                 { $$.node = NewExpression(Expr_ConcatenationOP, $2.token, $1.operand, $3.operand); }
    | expr '+' expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '-' expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '*' expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '/' expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '%' expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '^' expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '<' expr                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '>' expr                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '=' expr                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr CMPOP expr                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr OPERATOR_SEQ expr              { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ expr %prec UNARY      { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | expr OPERATOR_SEQ %prec POSTFIX_OP { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, nullptr); }
    | expr AND expr                       { $$.node = NewExpression(Expr_AND, $2.token, $1.operand, $3.operand); }
    | expr OR expr                        { $$.node = NewExpression(Expr_OR, $2.token, $1.operand, $3.operand); }
    | NOT expr                           { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.operand); }
    | expr LIKE expr                      { $$.node = NewExpression(Expr_Like, $2.token, $1.operand, $3.operand); }
    | expr LIKE expr ESCAPE expr
        { $$.node = NewExpression(Expr_Like, $2.token, $1.operand, NewExpression(Expr_Escape, $4.token, $3.operand, $5.operand)); }
    | expr NOT LIKE expr %prec LIKE
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr NOT LIKE expr ESCAPE expr
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotLike, $2.token, $1.operand,
                                               NewExpression(Expr_Escape, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | expr IS NULL
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_IsNull, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | expr IS NOT NULL
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_IsNotNull, nullptr, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    | expr BETWEEN restricted_expr AND restricted_expr
        { $$.node = NewExpression(Expr_Between, $2.token, $1.operand, NewExpression(Expr_BetweenTo, $4.token, $3.operand, $5.operand)); }
    | expr NOT BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotBetween, $2.token, $1.operand,
                                               NewExpression(Expr_BetweenTo, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | expr IN in_list                    { $$.node = NewExpression(Expr_In, $2.token, $1.operand, $3.operand); }
    | expr NOT IN in_list %prec IN
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotIn, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr DAY TO SECOND
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_DayToSecond, $2.token, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    | expr YEAR TO MONTH
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_YearToMonth, $2.token, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    | expr AT TIME ZONE primary_expr
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_AtTimeZone, $2.token, $1.operand, $5.operand, {$2.token, $3.token, $4.token}); }
    | expr AT LOCAL
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_DatetimeAtLocal, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | expr comparison_operator group_comparison_quantifier paren_subquery %prec '='
        { $$.node = oracleexpr::Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                                         NewExpression(Expr_subquery, nullptr, $4.operand, nullptr)), $3.auxnode); }
    | expr comparison_operator group_comparison_quantifier '(' row_value_items ')' %prec '='
        { $$.node = oracleexpr::Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                                         Paren($5.list, $4.token, $6.token)), $3.auxnode); }
    | expr IS OF '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $4.token, $5.list, $6.token, {$2.token, $3.token}); }
    | expr IS OF TYPE '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $5.token, $6.list, $7.token, {$2.token, $3.token, $4.token}); }
    | expr IS NOT OF '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $5.token, $6.list, $7.token, {$2.token, $3.token, $4.token}); }
    | expr IS NOT OF TYPE '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $6.token, $7.list, $8.token, {$2.token, $3.token, $4.token, $5.token}); }
    ;

restricted_expr
    : primary_expr                      { $$ = $1; }
    | restricted_expr TYPECAST datatype
        { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, NewExpression(Expr_Typename, nullptr, $3.typeName, nullptr)); }
    | '+' restricted_expr %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' restricted_expr %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '%' restricted_expr %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '^' restricted_expr %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | restricted_expr '%'                           { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | restricted_expr '^'                           { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | restricted_expr CONCAT_OP restricted_expr                 { $$.node = NewExpression(Expr_ConcatenationOP, $2.token, $1.operand, $3.operand); }
    | restricted_expr '+' restricted_expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | restricted_expr '-' restricted_expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | restricted_expr '*' restricted_expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | restricted_expr '/' restricted_expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | restricted_expr '%' restricted_expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | restricted_expr '^' restricted_expr                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | restricted_expr '<' restricted_expr                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | restricted_expr '>' restricted_expr                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | restricted_expr '=' restricted_expr                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | restricted_expr CMPOP restricted_expr                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | restricted_expr OPERATOR_SEQ restricted_expr              { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ restricted_expr %prec UNARY      { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | restricted_expr OPERATOR_SEQ %prec POSTFIX_OP { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, nullptr); }
    ;

plsql_expression
    : primary_expr                      { $$ = $1; }
    | row_value_condition               { $$ = $1; }
    | plsql_expression TYPECAST datatype
        { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, NewExpression(Expr_Typename, nullptr, $3.typeName, nullptr)); }
    | '+' plsql_expression %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' plsql_expression %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '%' plsql_expression %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '^' plsql_expression %prec UNARY                { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | plsql_expression '%'                           { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | plsql_expression '^'                           { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | plsql_expression CONCAT_OP plsql_expression                 { $$.node = NewExpression(Expr_ConcatenationOP, $2.token, $1.operand, $3.operand); }
    | plsql_expression '+' plsql_expression                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | plsql_expression '-' plsql_expression                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | plsql_expression '*' plsql_expression                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | plsql_expression '/' plsql_expression                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | plsql_expression '%' plsql_expression                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | plsql_expression '^' plsql_expression                       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | plsql_expression '<' plsql_expression                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | plsql_expression '>' plsql_expression                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | plsql_expression '=' plsql_expression                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | plsql_expression CMPOP plsql_expression                       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | plsql_expression OPERATOR_SEQ plsql_expression              { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ plsql_expression %prec UNARY      { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | plsql_expression OPERATOR_SEQ %prec POSTFIX_OP { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, nullptr); }
    | plsql_expression AND plsql_expression                       { $$.node = NewExpression(Expr_AND, $2.token, $1.operand, $3.operand); }
    | plsql_expression OR plsql_expression                        { $$.node = NewExpression(Expr_OR, $2.token, $1.operand, $3.operand); }
    | NOT plsql_expression                           { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.operand); }
    | plsql_expression LIKE plsql_expression                      { $$.node = NewExpression(Expr_Like, $2.token, $1.operand, $3.operand); }
    | plsql_expression LIKE plsql_expression ESCAPE plsql_expression
        { $$.node = NewExpression(Expr_Like, $2.token, $1.operand, NewExpression(Expr_Escape, $4.token, $3.operand, $5.operand)); }
    | plsql_expression NOT LIKE plsql_expression %prec LIKE
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | plsql_expression NOT LIKE plsql_expression ESCAPE plsql_expression
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotLike, $2.token, $1.operand,
                                               NewExpression(Expr_Escape, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | plsql_expression IS NULL
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_IsNull, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | plsql_expression IS NOT NULL
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_IsNotNull, nullptr, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    | plsql_expression BETWEEN restricted_expr AND restricted_expr
        { $$.node = NewExpression(Expr_Between, $2.token, $1.operand, NewExpression(Expr_BetweenTo, $4.token, $3.operand, $5.operand)); }
    | plsql_expression NOT BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotBetween, $2.token, $1.operand,
                                               NewExpression(Expr_BetweenTo, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | plsql_expression IN in_list                    { $$.node = NewExpression(Expr_In, $2.token, $1.operand, $3.operand); }
    | plsql_expression NOT IN in_list %prec IN
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotIn, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | plsql_expression DAY TO SECOND
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_DayToSecond, $2.token, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    | plsql_expression YEAR TO MONTH
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_YearToMonth, $2.token, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    | plsql_expression AT TIME ZONE primary_expr
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_AtTimeZone, $2.token, $1.operand, $5.operand, {$2.token, $3.token, $4.token}); }
    | plsql_expression comparison_operator group_comparison_quantifier paren_subquery %prec '='
        { $$.node = oracleexpr::Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                                         NewExpression(Expr_subquery, nullptr, $4.operand, nullptr)), $3.auxnode); }
    | plsql_expression comparison_operator group_comparison_quantifier '(' row_value_items ')' %prec '='
        { $$.node = oracleexpr::Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                                         Paren($5.list, $4.token, $6.token)), $3.auxnode); }
    | plsql_expression IS OF '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $4.token, $5.list, $6.token, {$2.token, $3.token}); }
    | plsql_expression IS OF TYPE '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $5.token, $6.list, $7.token, {$2.token, $3.token, $4.token}); }
    | plsql_expression IS NOT OF '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $5.token, $6.list, $7.token, {$2.token, $3.token, $4.token}); }
    | plsql_expression IS NOT OF TYPE '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $6.token, $7.list, $8.token, {$2.token, $3.token, $4.token, $5.token}); }
    | plsql_expression MOD plsql_expression
        { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, $3.operand); }
    | PRIOR plsql_expression            { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.operand); }
    | plsql_expression OUTER_JOIN       { $$.node = NewExpression(Expr_OuterJoin, $2.token, $1.operand, nullptr); }
    | plsql_expression '*' '*' integer_literal %prec '*'
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_DoubleStar, $2.token, $1.operand, HandOnName(NewAttr($4.token)),
                                               {$2.token, $3.token}); }
    | sql_attribute                     { $$ = $1; }
    ;

// SQL%FOUND and the other cursor attributes of the implicit cursor: every
// token in the expression's own list.
sql_attribute
    : SQL '%' FOUND                     { $$.node = plsqlbuild::SqlAttribute(this, $3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' ISOPEN                    { $$.node = plsqlbuild::SqlAttribute(this, $3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' NOTFOUND                  { $$.node = plsqlbuild::SqlAttribute(this, $3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' ROWCOUNT                  { $$.node = plsqlbuild::SqlAttribute(this, $3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' BULK_ROWCOUNT              { $$.node = plsqlbuild::SqlAttribute(this, $3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' BULK_EXCEPTIONS           { $$.node = plsqlbuild::SqlAttribute(this, $3.token, {$1.token, $2.token, $3.token}); }
    | SQL '%' BULK_ROWCOUNT '(' integer_literal ')'
        { $$.node = plsqlbuild::SqlAttribute(this, $3.token, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | SQL '%' BULK_EXCEPTIONS '.' COUNT
        { $$.node = plsqlbuild::SqlAttribute(this, $3.token, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | SQL '%' BULK_EXCEPTIONS '(' integer_literal ')' '.' ERROR_INDEX
        { $$.node = plsqlbuild::SqlAttribute(this, $3.token, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token,
                                                              $7.token, $8.token}); }
    | SQL '%' BULK_EXCEPTIONS '(' integer_literal ')' '.' ERROR_CODE
        { $$.node = plsqlbuild::SqlAttribute(this, $3.token, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token,
                                                              $7.token, $8.token}); }
    ;

comparison_operator
    : OPERATOR_SEQ { $$ = $1; } | single_char_operator { $$ = $1; } | CMPOP { $$ = $1; }
    ;
single_char_operator
    : '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; }
    | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
    ;
group_comparison_quantifier
    : ANY                               { $$.auxnode = oracleexpr::Quantifier(this, 1, $1.token); }
    | SOME                              { $$.auxnode = oracleexpr::Quantifier(this, 2, $1.token); }
    | ALL                               { $$.auxnode = oracleexpr::Quantifier(this, 3, $1.token); }
    ;

// The types of IS OF: Node1 the type, Item1 ONLY; a second type after '.'
// in Item2 ('.') and Attr.
type_list
    : isof_type                         { $$.list = List($1.node); }
    | type_list ',' isof_type           { $$.list = Append($1.list, $3.node, $2.token); }
    ;
isof_type
    : datatype                          { $$.node = plsqlbuild::IsOfItem(this, nullptr, $1.typeName, nullptr, nullptr); }
    | ONLY datatype                     { $$.node = plsqlbuild::IsOfItem(this, $1.token, $2.typeName, nullptr, nullptr); }
    | ONLY datatype '.' datatype        { $$.node = plsqlbuild::IsOfItem(this, $1.token, $2.typeName, $3.token, $4.typeName); }
    | datatype '.' datatype             { $$.node = plsqlbuild::IsOfItem(this, nullptr, $1.typeName, $2.token, $3.typeName); }
    ;

// A parenthesised list of two or more values on the left.
row_value_condition
    : '(' row_value_list ')' IN paren_subquery
        { $$.node = NewExpression(Expr_In, $4.token, Paren($2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_value_list ')' NOT IN paren_subquery
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotIn, $4.token, Paren($2.list, $1.token, $3.token),
                                               NewExpression(Expr_subquery, nullptr, $6.operand, nullptr), {$4.token, $5.token}); }
    | '(' row_value_list ')' comparison_operator group_comparison_quantifier paren_subquery
        { $$.node = oracleexpr::Quantified(
              NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                            NewExpression(Expr_subquery, nullptr, $6.operand, nullptr)), $5.auxnode); }
    | '(' row_value_list ')' comparison_operator paren_subquery
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_value_list ')' comparison_operator '(' row_value_list ')'
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                  Paren($6.list, $5.token, $7.token)); }
    | '(' row_value_list ')' comparison_operator group_comparison_quantifier '(' row_value_list ')'
        { $$.node = oracleexpr::Quantified(
              NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                            Paren($7.list, $6.token, $8.token)), $5.auxnode); }
    | '(' row_value_list ')' OVERLAPS '(' row_value_list ')'
        { $$.node = NewExpression(Expr_Other, $4.token, Paren($2.list, $1.token, $3.token),
                                  Paren($6.list, $5.token, $7.token)); }
    ;

// At least two values.
row_value_list
    : row_value_items ',' expr          { $$.list = Append($1.list, $3.node, $2.token); }
    ;
row_value_items
    : expr                              { $$.list = List($1.node); }
    | row_value_items ',' expr          { $$.list = Append($1.list, $3.node, $2.token); }
    ;
expr_list
    : expr                              { $$.list = List($1.node); }
    | expr_list ',' expr                { $$.list = Append($1.list, $3.node, $2.token); }
    ;
in_expr_list
    : expr                              { $$.list = List($1.node); }
    | in_expr_list ',' expr             { $$.list = Append($1.list, $3.node, $2.token); }
    ;

in_list
    : paren_subquery                    { $$.node = NewExpression(Expr_subquery, nullptr, $1.operand, nullptr); }
    | '(' in_expr_list ')'              { $$.node = Paren($2.list, $1.token, $3.token); }
    ;

primary_expr
    : name_or_array_access              { $$ = $1; }
    | func_call                         { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.operand, nullptr); }
    | object_access                     { $$ = $1; }
    | '(' expr ')'                      { $$.node = Paren($2.node, $1.token, $3.token); }
    | CURSOR paren_subquery             { $$.node = NewExpression(Expr_Cursor, $1.token, nullptr, $2.operand); }
    | case_expr                         { $$ = $1; }
    | paren_subquery                    { $$.node = NewExpression(Expr_subquery, nullptr, $1.operand, nullptr); }
    | EXISTS paren_subquery             { $$.node = NewExpression(Expr_Exists, $1.token, nullptr, $2.operand); }
    ;

// An element access keeps every subscript written: the first parenthesised
// part with all its values, the second, and the member after them.
// A name is handed on bare: an operator rule keeps it so in its operand, any
// other rule that reads it gets its name expression.
name_or_array_access
    : qualified_name                    { $$.node = HandOnName($1.attr); }
    | TYPE                              { $$.node = HandOnName(NewAttr($1.token)); }
    | constant                          { $$.node = $1.operand; }
    | func_name '(' expr_list ')' '(' expr ')'
        { $$.node = plsqlbuild::ArrayAccess(this, $1.attr, $2.token, $3.list, $4.token, $5.token, $6.node, $7.token,
                                            nullptr, nullptr); }
    | func_name '(' expr_list ')' '(' expr ')' '.' qualified_name
        { $$.node = plsqlbuild::ArrayAccess(this, $1.attr, $2.token, $3.list, $4.token, $5.token, $6.node, $7.token,
                                            $8.token, $9.attr); }
    ;
