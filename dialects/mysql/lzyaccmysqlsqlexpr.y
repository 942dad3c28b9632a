// MySQL grammar: expressions, literals, function calls and the CASE
// expression. expr is the full expression; b_expr (the bounds of BETWEEN) has
// no AND, OR, NOT, LIKE, IN, BETWEEN or IS.
%{
#include "statements/lzexpression.h"
%}

%token AND OR XOR NOT LIKE ESCAPE REGEXP RLIKE IS NULL IN BETWEEN EXISTS ANY SOME ALL CASE WHEN
%token THEN ELSE END BINARY COLLATE DIV MOD INTERVAL DISTINCT
%token MICROSECOND SECOND MINUTE HOUR DAY WEEK MONTH QUARTER YEAR SECOND_MICROSECOND MINUTE_SECOND
%token MINUTE_MICROSECOND HOUR_MINUTE HOUR_SECOND HOUR_MICROSECOND DAY_HOUR DAY_MINUTE DAY_SECOND
%token DAY_MICROSECOND YEAR_MONTH

// Operator precedence, loosest first. A production takes the level of its
// last terminal unless %prec names another.
%left OR
%left AND
// XOR, REGEXP, RLIKE, DIV, MOD and postfix COLLATE share one level, with
// prefix NOT and prefix BINARY (PREFIX_NOT): their operand takes every
// tighter operator, so NOT a = b is NOT (a = b).
%left XOR REGEXP RLIKE DIV MOD COLLATE PREFIX_NOT
// The NOT that starts NOT LIKE, NOT IN, NOT BETWEEN, NOT REGEXP, NOT RLIKE
// after a complete operand.
%nonassoc NOT
%right '=' ASSIGN_OP
// A second comparison directly after the first one's right operand is a
// syntax error (a < b < c, a LIKE b LIKE c).
%nonassoc '<' '>'
%nonassoc LIKE
%nonassoc ESCAPE
%left IN BETWEEN
%left CMPOP OPERATOR_SEQ
%left IS
%left '+' '-'
%left '*' '/' '%'
%left '^'
%right UNARY

// Declared shift/reduce conflicts, each resolved by shifting:
// - '(' followed by a query in parentheses: ((SELECT ...)) is a query in
//   parentheses, not a parenthesised operand: 1.
%expect 1

%type <node> expr b_expr primary literal func_call in_operand case_expr case_when opt_case_operand
%type <clause> opt_case_else
%type <attr> func_name
%type <token> interval_unit
%type <list> expr_list row_expr_list case_when_list
%%
expr
    : primary                           { $$ = $1; }
    | BINARY expr %prec PREFIX_NOT      { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.node); }
    | expr COLLATE ident
        { $$.node = NewExpression(Expr_OP, $2.token, $1.node, Const(302, $3.token, {$3.token})); }
    | '+' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '~' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | expr '*' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '/' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '%' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr DIV expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr MOD expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '+' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '-' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '^' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '<' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '>' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr '=' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr ASSIGN_OP expr               { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr CMPOP expr                   { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr OPERATOR_SEQ expr            { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR_SEQ expr %prec UNARY     { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.node); }
    | expr AND expr                     { $$.node = NewExpression(Expr_AND, $2.token, $1.node, $3.node); }
    | expr OR expr                      { $$.node = NewExpression(Expr_OR, $2.token, $1.node, $3.node); }
    | expr XOR expr                     { $$.node = NewExpression(Expr_XOR, $2.token, $1.node, $3.node); }
    | NOT expr %prec PREFIX_NOT         { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.node); }
    | expr LIKE expr                    { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr LIKE expr ESCAPE expr
        { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node,
                                  NewExpression(Expr_Escape, $4.token, $3.node, $5.node)); }
    | expr NOT LIKE expr %prec LIKE
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr NOT LIKE expr ESCAPE expr
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.node,
                                   NewExpression(Expr_Escape, $5.token, $4.node, $6.node), {$2.token, $3.token}); }
    | expr REGEXP expr                  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr NOT REGEXP expr %prec REGEXP
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr RLIKE expr                   { $$.node = NewExpression(Expr_Comparison, $2.token, $1.node, $3.node); }
    | expr NOT RLIKE expr %prec RLIKE
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    | expr IS NULL
        { $$.node = ExprWithTokens(Expr_IsNull, nullptr, $1.node, nullptr, {$2.token, $3.token}); }
    | expr IS NOT NULL
        { $$.node = ExprWithTokens(Expr_IsNotNull, nullptr, $1.node, nullptr, {$2.token, $3.token, $4.token}); }
    | expr BETWEEN b_expr AND b_expr %prec BETWEEN
        { $$.node = NewExpression(Expr_Between, $2.token, $1.node,
                                  NewExpression(Expr_BetweenTo, $4.token, $3.node, $5.node)); }
    | expr NOT BETWEEN b_expr AND b_expr %prec BETWEEN
        { $$.node = ExprWithTokens(Expr_NotBetween, $2.token, $1.node,
                                   NewExpression(Expr_BetweenTo, $5.token, $4.node, $6.node), {$2.token, $3.token}); }
    | expr IN in_operand                { $$.node = NewExpression(Expr_In, $2.token, $1.node, $3.node); }
    | expr NOT IN in_operand %prec IN
        { $$.node = ExprWithTokens(Expr_NotIn, $2.token, $1.node, $4.node, {$2.token, $3.token}); }
    ;

b_expr
    : primary                           { $$ = $1; }
    | '+' b_expr %prec UNARY            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '-' b_expr %prec UNARY            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | '~' b_expr %prec UNARY            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.node); }
    | b_expr '*' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | b_expr '/' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | b_expr '%' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | b_expr DIV b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | b_expr MOD b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | b_expr '+' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | b_expr '-' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | b_expr '^' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | b_expr OPERATOR_SEQ b_expr        { $$.node = NewExpression(Expr_OP, $2.token, $1.node, $3.node); }
    ;

primary
    : qualified_name                    { $$.node = NewExpression(Expr_Attr, nullptr, $1.attr, nullptr); }
    | VARIABLE                          { $$.node = NewAttrExpression($1.token); }
    | literal                           { $$.node = NewExpression(Expr_Const, nullptr, $1.node, nullptr); }
    | func_call                         { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.node, nullptr); }
    | '(' expr ')'                      { $$.node = Paren($2.node, $1.token, $3.token); }
    | '(' row_expr_list ')'             { $$.node = Paren($2.list, $1.token, $3.token); }
    | select_with_parens                { $$.node = NewExpression(Expr_subquery, nullptr, $1.node, nullptr); }
    | EXISTS select_with_parens         { $$.node = NewExpression(Expr_Exists, $1.token, nullptr, $2.node); }
    | case_expr                         { $$ = $1; }
    ;

// Two or more expressions: a row.
row_expr_list
    : expr ',' expr                     { $$.list = Append(List($1.node), $3.node, $2.token); }
    | row_expr_list ',' expr            { $$.list = Append($1.list, $3.node, $2.token); }
    ;

expr_list
    : expr                              { $$.list = List($1.node); }
    | expr_list ',' expr                { $$.list = Append($1.list, $3.node, $2.token); }
    ;

in_operand
    : select_with_parens                { $$.node = NewExpression(Expr_subquery, nullptr, $1.node, nullptr); }
    | '(' expr_list ')'                 { $$.node = Paren($2.list, $1.token, $3.token); }
    ;

// ---- Literals ----

literal
    : INTEGER_LIT                       { $$.node = Const(71, $1.token, {$1.token}); }
    | DECIMAL_LIT                       { $$.node = Const(62, $1.token, {$1.token}); }
    | STRING_LIT                        { $$.node = Const(302, $1.token, {$1.token}); }
    | NULL                              { $$.node = Const(81, $1.token, {$1.token}); }
    | INTERVAL expr interval_unit
        { TLz_Const* c = Const(356, nullptr, {$1.token, $3.token}); c->EditRare().ExtraPart1 = $2.node; $$.node = c; }
    ;

interval_unit
    : MICROSECOND { $$ = $1; } | SECOND { $$ = $1; } | MINUTE { $$ = $1; } | HOUR { $$ = $1; }
    | DAY { $$ = $1; } | WEEK { $$ = $1; } | MONTH { $$ = $1; } | QUARTER { $$ = $1; } | YEAR { $$ = $1; }
    | SECOND_MICROSECOND { $$ = $1; } | MINUTE_SECOND { $$ = $1; } | MINUTE_MICROSECOND { $$ = $1; }
    | HOUR_MINUTE { $$ = $1; } | HOUR_SECOND { $$ = $1; } | HOUR_MICROSECOND { $$ = $1; }
    | DAY_HOUR { $$ = $1; } | DAY_MINUTE { $$ = $1; } | DAY_SECOND { $$ = $1; }
    | DAY_MICROSECOND { $$ = $1; } | YEAR_MONTH { $$ = $1; }
    ;

// ---- Function calls ----

func_name
    : func_keyword_name                 { auto* a = Attr($1.token); AddTokens(a, {$1.token}); $$.attr = a; }
    | qualified_name                    { $$ = $1; }
    ;

func_call
    : func_name '(' ')'                 { $$.node = Call($1.attr, nullptr, $2.token, $3.token); }
    | func_name '(' expr_list ')'       { $$.node = Call($1.attr, $3.list, $2.token, $4.token); }
    | func_name '(' ALL expr_list ')'
        { auto* f = static_cast<TLz_FuncCall*>(Call($1.attr, $4.list, $2.token, $5.token));
          f->agg_all = 1; f->EditRare().ArgPrefixToken = $3.token; $$.node = f; }
    | func_name '(' DISTINCT expr_list ')'
        { auto* f = static_cast<TLz_FuncCall*>(Call($1.attr, $4.list, $2.token, $5.token));
          f->agg_distinct = 1; f->EditRare().ArgPrefixToken = $3.token; $$.node = f; }
    | func_name '(' '*' ')'
        { auto* f = static_cast<TLz_FuncCall*>(Call($1.attr, nullptr, $2.token, $4.token));
          f->agg_star = 1; f->EditRare().ArgPrefixToken = $3.token; $$.node = f; }
    ;

// ---- CASE expression ----

case_expr
    : CASE opt_case_operand case_when_list opt_case_else END
        { auto* c = NewNode<TLzCaseExpression>();
          if ($2.node != nullptr) c->SetConditionExpr($2.node);
          c->WhenThenList = $3.list;
          c->SetElseClause($4.clause);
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

// Node1 the value; ELSE in Item1 and in the holder's own tokens.
opt_case_else
    : ELSE expr
        { auto* h = Holder();
          h->Node1 = $2.node;
          h->Item1 = $1.token;
          AddTokens(h, {$1.token});
          $$.clause = h; }
    | %empty                            { $$.clause = nullptr; }
    ;
