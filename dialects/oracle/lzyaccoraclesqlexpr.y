// Oracle SQL grammar: expressions and conditions. One nonterminal, expr, takes
// arithmetic, concatenation, comparisons, the logical operators and the
// predicates; bound_expr (the bounds of BETWEEN, column defaults, grouping
// sets) has no AND, OR, NOT or predicate, and target_expr (select-list items,
// index columns) no predicate, so that a word after it may be an alias.
%{
#include "dialects/oracle/oracleexprnodes.h"
#include "statements/lzexpression.h"
%}

%token-code OUTER_JOIN cOuterJoin  // (+)
%token AND OR NOT LIKE ESCAPE IS NULL IN BETWEEN EXISTS ANY SOME ALL CASE WHEN THEN ELSE END
%token PRIOR CONNECT_BY_ROOT TYPECAST CURSOR OVERLAPS OF TYPE ONLY AT TIME ZONE LOCAL
%token DAY YEAR TO SECOND MONTH RIGHT LEFT FULL DEFERRABLE MAXVALUE MINVALUE
%token IGNORE ROWS RANGE NULLS BOTH LEADING TRAILING INTERVAL INDICATOR

// Operator precedence, loosest first. A production takes the level of its
// last terminal unless %prec names another.
// Words that are also names, at the loosest level: THEN, IGNORE, ROWS, RANGE
// and NULLS after a postfix operator end the operand (the operator is reduced);
// BOTH, LEADING and TRAILING after TRIM ( and INTERVAL before DAY or YEAR
// start their own forms (the operator or field after them is shifted).
%nonassoc THEN IGNORE ROWS RANGE NULLS BOTH LEADING TRAILING INTERVAL
// PRIOR and CONNECT_BY_ROOT take the rest of the expression as their operand:
// their level is below every operator, so the operator is always shifted.
%right PRIOR CONNECT_BY_ROOT
// Postfix DAY TO SECOND and YEAR TO MONTH apply to everything before them.
%left DAY YEAR
%left OR
%left AND
// Prefix NOT, and the NOT that starts NOT LIKE, NOT IN and NOT BETWEEN.
%right NOT
%right '='
// A second comparison, LIKE, IN or BETWEEN directly after the first one's
// right operand is a syntax error (a < b < c).
%nonassoc '<' '>' LIKE IN BETWEEN
// The escape value takes the tighter operators only.
%nonassoc ESCAPE
%left OPERATOR_SEQ CMPOP
// Postfix IS NULL, IS [NOT] OF and (+).
%left IS OUTER_JOIN
%left '+' '-' CONCAT_OP
%left '*' '/' '%'
%left '^'
%left AT
%right UNARY
%left TYPECAST
// A bind variable directly after a bind variable is the next name (an alias
// in a select list), not its indicator: the name is reduced first; INDICATOR
// after it is shifted.
%left BIND
%left INDICATOR
// Database links: a@b@c is (a@b)@c.
%left '@'

// Declared shift/reduce conflicts, each resolved by shifting:
// - '(' followed by a query in parentheses: ((SELECT ...)) is a query in
//   parentheses, not a parenthesised operand: 1.
// - COUNT(*): the '*' is the star argument, not the name '*': 1.
// - EXTRACT ( and TRIM ( start their own forms, not calls of functions named
//   so: 2.
// - TRIM ( BOTH (, LEADING ( and TRAILING ( : the word is the trim kind, not
//   a column before a parenthesis: 3.
// - A grouping set ( a ) is the parenthesised operand a, not a list of one: 1.
%expect 8

%type <node> expr bound_expr target_expr primary_expr row_value_condition type_list_item
%type <node> in_operand in_item case_expr case_when opt_case_operand
%type <token> keyword_as_column comparison_operator one_char_operator
%type <auxnode> group_comparison_quantifier opt_case_else
%type <list> row_value_list type_list expr_list func_arg_list table_func_arg_list in_item_list
%type <list> case_when_list
%%
expr
    : primary_expr                      { $$ = $1; }
    | row_value_condition               { $$ = $1; }
    | expr '+' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '-' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '*' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '/' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '%' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '^' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr CONCAT_OP expr               { $$.node = NewExpression(Expr_ConcatenationOP, $2.token, $1.operand, $3.operand); }
    | expr '<' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '>' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '=' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr CMPOP expr                   { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr OPERATOR_SEQ expr            { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ expr                 { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | expr OPERATOR_SEQ                 { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, nullptr); }
    | '+' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '%' expr                          { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '^' expr                          { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | PRIOR expr                        { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.operand); }
    | expr TYPECAST type_name
        { $$.node = NewExpression(Expr_Other, $2.token, $1.operand,
                                  NewExpression(Expr_Typename, nullptr, $3.typeName, nullptr)); }
    | expr AND expr                     { $$.node = NewExpression(Expr_AND, $2.token, $1.operand, $3.operand); }
    | expr OR expr                      { $$.node = NewExpression(Expr_OR, $2.token, $1.operand, $3.operand); }
    | NOT expr                          { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.operand); }
    | expr LIKE expr                    { $$.node = NewExpression(Expr_Like, $2.token, $1.operand, $3.operand); }
    | expr LIKE expr ESCAPE expr
        { $$.node = NewExpression(Expr_Like, $2.token, $1.operand, NewExpression(Expr_Escape, $4.token, $3.operand, $5.operand)); }
    | expr NOT LIKE expr
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr NOT LIKE expr ESCAPE expr
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotLike, $2.token, $1.operand,
                                               NewExpression(Expr_Escape, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | expr IS NULL
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_IsNull, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | expr IS NOT NULL
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_IsNotNull, nullptr, $1.operand, nullptr,
                                               {$2.token, $3.token, $4.token}); }
    | expr BETWEEN bound_expr AND bound_expr
        { $$.node = NewExpression(Expr_Between, $2.token, $1.operand, NewExpression(Expr_BetweenTo, $4.token, $3.operand, $5.operand)); }
    | expr NOT BETWEEN bound_expr AND bound_expr
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotBetween, $2.token, $1.operand,
                                               NewExpression(Expr_BetweenTo, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | expr IN in_operand                { $$.node = NewExpression(Expr_In, $2.token, $1.operand, $3.operand); }
    | expr NOT IN in_operand
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotIn, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr comparison_operator group_comparison_quantifier select_with_parens
        { $$.node = oracleexpr::Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                                         NewExpression(Expr_subquery, nullptr, $4.operand, nullptr)), $3.auxnode); }
    | expr comparison_operator group_comparison_quantifier '(' row_value_list ')'
        { $$.node = oracleexpr::Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                                         Paren($5.list, $4.token, $6.token)), $3.auxnode); }
    | expr comparison_operator group_comparison_quantifier '(' expr ')'
        { $$.node = oracleexpr::Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                                         Paren($5.node, $4.token, $6.token)), $3.auxnode); }
    | expr OUTER_JOIN                   { $$.node = NewExpression(Expr_OuterJoin, $2.token, $1.operand, nullptr); }
    | expr IS OF '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $4.token, $5.list, $6.token, {$2.token, $3.token}); }
    | expr IS OF TYPE '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $5.token, $6.list, $7.token, {$2.token, $3.token, $4.token}); }
    | expr IS NOT OF '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $5.token, $6.list, $7.token, {$2.token, $3.token, $4.token}); }
    | expr IS NOT OF TYPE '(' type_list ')'
        { $$.node = oracleexpr::IsOfType(this, $1.node, $6.token, $7.list, $8.token,
                                         {$2.token, $3.token, $4.token, $5.token}); }
    | expr AT TIME ZONE primary_expr
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_AtTimeZone, $2.token, $1.operand, $5.operand,
                                               {$2.token, $3.token, $4.token}); }
    | expr AT LOCAL
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_DatetimeAtLocal, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | expr DAY TO SECOND
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_DayToSecond, $2.token, $1.operand, nullptr,
                                               {$2.token, $3.token, $4.token}); }
    | expr YEAR TO MONTH
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_YearToMonth, $2.token, $1.operand, nullptr,
                                               {$2.token, $3.token, $4.token}); }
    ;

comparison_operator
    : one_char_operator                 { $$ = $1; }
    | OPERATOR_SEQ                      { $$ = $1; }
    | CMPOP                             { $$ = $1; }
    ;

one_char_operator
    : '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; }
    | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
    ;

group_comparison_quantifier
    : ANY                               { $$.auxnode = oracleexpr::Quantifier(this, 1, $1.token); }
    | SOME                              { $$.auxnode = oracleexpr::Quantifier(this, 2, $1.token); }
    | ALL                               { $$.auxnode = oracleexpr::Quantifier(this, 3, $1.token); }
    ;

type_list
    : type_list_item                    { $$.list = List($1.node); }
    | type_list ',' type_list_item      { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// Node1 the type's name, Item1 ONLY.
type_list_item
    : column_ref                        { auto* h = Holder(); h->Node1 = $1.attr; $$.node = h; }
    | ONLY column_ref
        { auto* h = Holder(); h->Node1 = $2.attr; h->Item1 = $1.token; $$.node = h; }
    ;

// A parenthesised list of two or more expressions on the left.
row_value_condition
    : '(' row_value_list ')' IN in_operand
        { $$.node = NewExpression(Expr_In, $4.token, Paren($2.list, $1.token, $3.token), $5.operand); }
    | '(' row_value_list ')' NOT IN in_operand
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_NotIn, $4.token, Paren($2.list, $1.token, $3.token),
                                               $6.operand, {$4.token, $5.token}); }
    | '(' row_value_list ')' comparison_operator select_with_parens
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_value_list ')' comparison_operator group_comparison_quantifier select_with_parens
        { $$.node = oracleexpr::Quantified(
              NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                            NewExpression(Expr_subquery, nullptr, $6.operand, nullptr)), $5.auxnode); }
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

row_value_list
    : expr_list ',' expr                { $$.list = Append($1.list, $3.node, $2.token); }
    ;

bound_expr
    : primary_expr                      { $$ = $1; }
    | bound_expr TYPECAST type_name
        { $$.node = NewExpression(Expr_Other, $2.token, $1.operand,
                                  NewExpression(Expr_Typename, nullptr, $3.typeName, nullptr)); }
    | '+' bound_expr %prec UNARY        { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' bound_expr %prec UNARY        { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '%' bound_expr                    { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '^' bound_expr                    { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | PRIOR expr                        { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.operand); }
    | bound_expr CONCAT_OP bound_expr   { $$.node = NewExpression(Expr_ConcatenationOP, $2.token, $1.operand, $3.operand); }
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
    | OPERATOR_SEQ bound_expr           { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | bound_expr OPERATOR_SEQ           { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, nullptr); }
    | bound_expr OUTER_JOIN             { $$.node = NewExpression(Expr_OuterJoin, $2.token, $1.operand, nullptr); }
    | bound_expr AT LOCAL
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_DatetimeAtLocal, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | bound_expr AT TIME ZONE primary_expr
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_AtTimeZone, $2.token, $1.operand, $5.operand,
                                               {$2.token, $3.token, $4.token}); }
    | bound_expr '%'                    { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | bound_expr '^'                    { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    ;

target_expr
    : primary_expr                      { $$ = $1; }
    | '+' target_expr %prec UNARY       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' target_expr %prec UNARY       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | PRIOR target_expr                 { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.operand); }
    | CONNECT_BY_ROOT target_expr       { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.operand); }
    | target_expr CONCAT_OP target_expr { $$.node = NewExpression(Expr_ConcatenationOP, $2.token, $1.operand, $3.operand); }
    | target_expr '+' target_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | target_expr '-' target_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | target_expr '*' target_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | target_expr '/' target_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | target_expr '<' target_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | target_expr '>' target_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | target_expr CMPOP target_expr     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | target_expr '=' target_expr       { $$.node = NewExpression(Expr_Assign, $2.token, $1.operand, $3.operand); }
    | target_expr OPERATOR_SEQ target_expr { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ target_expr          { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | target_expr AT TIME ZONE primary_expr
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_AtTimeZone, $2.token, $1.operand, $5.operand,
                                               {$2.token, $3.token, $4.token}); }
    | target_expr AT LOCAL
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_DatetimeAtLocal, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | target_expr DAY TO SECOND
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_DayToSecond, $2.token, $1.operand, nullptr,
                                               {$2.token, $3.token, $4.token}); }
    | target_expr YEAR TO MONTH
        { $$.node = oracleexpr::ExprWithTokens(this, Expr_YearToMonth, $2.token, $1.operand, nullptr,
                                               {$2.token, $3.token, $4.token}); }
    ;

// A name is handed on bare: an operator rule keeps it so in its operand, any
// other rule that reads it gets its name expression.
primary_expr
    : column_ref                        { $$.node = HandOnName($1.attr); }
    | keyword_as_column                 { $$.node = HandOnName(NewAttr($1.token)); }
    | identifier '.' '*'
        { $$.node = NewExpression(Expr_Attr, nullptr, oracleexpr::DottedAttr(this, $1.token, $2.token, $3.token),
                                  nullptr); }
    | constant_expr                     { $$.node = $1.operand; }
    | func_call                         { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.operand, nullptr); }
    | '(' expr ')'                      { $$.node = Paren($2.node, $1.token, $3.token); }
    | CURSOR select_with_parens         { $$.node = NewExpression(Expr_Cursor, $1.token, nullptr, $2.operand); }
    | case_expr                         { $$ = $1; }
    | select_with_parens                { $$.node = NewExpression(Expr_subquery, nullptr, $1.operand, nullptr); }
    | EXISTS select_with_parens         { $$.node = NewExpression(Expr_Exists, $1.token, nullptr, $2.operand); }
    | func_call '.' identifier
        { $3.token->EditLayout().SeparatorToken = $2.token;
          $$.node = NewExpression(Expr_FuncCall, $3.token, $1.operand, nullptr); }
    ;

// Keywords that stand for a column only where an operand starts.
keyword_as_column
    : DEFERRABLE { $$ = $1; } | MAXVALUE { $$ = $1; } | MINVALUE { $$ = $1; } | LEFT { $$ = $1; }
    | FULL { $$ = $1; } | TYPE { $$ = $1; }
    ;

expr_list
    : expr                              { $$.list = List($1.node); }
    | expr_list ',' expr                { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// RIGHT, which an operand cannot start, stands for a column named so.
func_arg_list
    : expr                              { $$.list = List($1.node); }
    | func_arg_list ',' expr            { $$.list = Append($1.list, $3.node, $2.token); }
    | RIGHT                             { $$.list = List(NewAttrExpression($1.token)); }
    | func_arg_list ',' RIGHT           { $$.list = Append($1.list, NewAttrExpression($3.token), $2.token); }
    ;

table_func_arg_list
    : expr                              { $$.list = List($1.node); }
    | table_func_arg_list ',' expr      { $$.list = Append($1.list, $3.node, $2.token); }
    | RIGHT                             { $$.list = List(NewAttrExpression($1.token)); }
    | table_func_arg_list ',' RIGHT     { $$.list = Append($1.list, NewAttrExpression($3.token), $2.token); }
    ;

in_operand
    : select_with_parens                { $$.node = NewExpression(Expr_subquery, nullptr, $1.operand, nullptr); }
    | '(' in_item_list ')'              { $$.node = Paren($2.list, $1.token, $3.token); }
    | BIND                              { $$.node = NewAttrExpression($1.token); }
    ;

in_item_list
    : in_item                           { $$.list = List($1.node); }
    | in_item_list ',' in_item          { $$.list = Append($1.list, $3.node, $2.token); }
    ;

in_item
    : expr                              { $$ = $1; }
    | '(' row_value_list ')'            { $$.node = Paren($2.list, $1.token, $3.token); }
    ;

case_expr
    : CASE opt_case_operand case_when_list opt_case_else END
        { auto* c = NewNode<TLzCaseExpression>();
          if ($2.node != nullptr) c->SetConditionExpr($2.node);
          c->WhenThenList = $3.list;
          c->SetElseClause($4.auxnode);
          AddTokens(c, {$1.token, $5.token});
          $$.node = c; }
    ;

opt_case_operand
    : expr                              { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

case_when_list
    : case_when                         { $$.list = List($1.node); }
    | case_when_list case_when          { $$.list = AppendToList($1.list, $2.node, false); }
    ;

case_when
    : WHEN expr THEN expr
        { auto* w = NewNode<TLzCaseWhen>();
          w->SetWhenExpr($2.node);
          w->SetThenExpr($4.node);
          AddTokens(w, {$1.token, $3.token});
          $$.node = w; }
    ;

// Node1 the value; ELSE in Item1 and in the holder's own tokens, where the
// CASE expression reads it.
opt_case_else
    : ELSE expr
        { auto* h = Holder();
          h->Node1 = $2.node;
          h->Item1 = $1.token;
          AddTokens(h, {$1.token});
          $$.auxnode = h; }
    | %empty                            { $$.auxnode = nullptr; }
    ;
