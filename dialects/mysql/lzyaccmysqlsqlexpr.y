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
%token EXTRACT TRIM BOTH LEADING TRAILING CAST CONVERT SUBSTRING ADDDATE DATE_ADD SUBDATE DATE_SUB
%token TIMESTAMPADD TIMESTAMPDIFF GROUP_CONCAT SEPARATOR FRAC_SECOND SQL_TSI_FRAC_SECOND SQL_TSI_SECOND
%token SQL_TSI_MINUTE SQL_TSI_HOUR SQL_TSI_DAY SQL_TSI_WEEK SQL_TSI_MONTH SQL_TSI_QUARTER SQL_TSI_YEAR
%token SIGNED UNSIGNED INTEGER CHAR DECIMAL DATE DATETIME TIME AS FROM FOR USING ORDER BY ASC DESC
%token OF ONLY TYPE PRIOR FULL LEFT CURSOR CURRENT TIMESTAMP

// Operator precedence, loosest first. A production takes the level of its
// last terminal unless %prec names another.
// ANY and SOME are also names. Directly after a comparison's operator they
// are the quantifier of a comparison with ANY, SOME or ALL: below every
// operator, so the operator is taken as the comparison's (a = ANY (...)).
%nonassoc ANY SOME
// A trailing operator (e ||, b %, b ^) ends its operand only where no operand
// follows: below every operator, so a following sign or operator token is
// shifted as the prefix of a right operand (a || - b is a || (-b)).
%nonassoc POSTFIX_OP
// A ',' after the first item of INTERVAL ( ... or IN ( ... continues the
// call's or the IN list's items, not a row: the one-item list is reduced
// (LIST_ITEM is above ',').
%nonassoc ','
%nonassoc LIST_ITEM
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
// - the keyword of a call of a form of its own (EXTRACT, TRIM, CAST, CONVERT,
//   SUBSTRING, ADDDATE, DATE_ADD, SUBDATE, DATE_SUB, TIMESTAMPADD,
//   TIMESTAMPDIFF, GROUP_CONCAT) is also a name; before '(' it starts that
//   form, not an ordinary call: 12 (one per keyword).
// - BOTH, LEADING or TRAILING right after TRIM( is the trim type, not a name
//   that an operator follows: 36 (twelve operator tokens for each word).
// - ADDDATE, DATE_ADD, SUBDATE, DATE_SUB (d, INTERVAL n unit ')': the INTERVAL
//   argument of the form of its own, not an INTERVAL literal: 4.
// - CURRENT followed by TIMESTAMP is the CURRENT TIMESTAMP value, not the
//   name CURRENT with the alias TIMESTAMP: 1.
// - INTERVAL ( e ')' and IN ( e ')': the parenthesised operand of the
//   INTERVAL literal and the parenthesised primary of the IN operand, not a
//   call or an IN list of one item: 2.
// - a trailing operator (e ||, b %, b ^, b ||): a word that may begin an
//   operand and may also follow the expression where it stands (NULL, THEN,
//   DO, SEPARATOR, the interval units, and AFTER, COMMENT, DEFAULT, FIRST
//   after a column's DEFAULT value) and has no precedence is shifted as the
//   start of a right operand, one conflict per such word: 23 after e || and
//   after each of the three b_expr forms: 92. Tokens with a precedence
//   (signs, operator tokens, NOT) are shifted by POSTFIX_OP's level.
%expect 148

%type <node> type_list type_list_item
%type <node> expr b_expr primary literal func_call in_operand case_expr case_when opt_case_operand
%type <node> special_func_call extract_arg trim_arg cast_type group_concat_arg opt_group_concat_order opt_separator
%type <token> extract_unit timestamp_unit opt_distinct_kw
%type <clause> opt_case_else group_compare_kind
%type <token> operator_token
%type <attr> func_name
%type <token> interval_unit
%type <list> expr_list row_expr_list case_when_list in_expr_list
%type <node> group_expr
%%
expr
    : primary                           { $$ = $1; }
    | BINARY expr %prec PREFIX_NOT      { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.operand); }
    | expr COLLATE ident
        { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, Const(302, $3.token, {$3.token})); }
    | '+' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '~' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | expr '*' expr                     { $$.node = RowOrOperator(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '/' expr                     { $$.node = RowOrOperator(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '%' expr                     { $$.node = RowOrOperator(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr DIV expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr MOD expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '+' expr                     { $$.node = RowOrOperator(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '-' expr                     { $$.node = RowOrOperator(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '^' expr                     { $$.node = RowOrOperator(Expr_Arithmetic, $2.token, $1.node, $3.node); }
    | expr '<' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '>' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '=' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr ASSIGN_OP expr               { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr CMPOP expr                   { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr OPERATOR_SEQ expr            { $$.node = RowOrOperator(Expr_OP, $2.token, $1.node, $3.node); }
    | OPERATOR_SEQ expr %prec OPERATOR_SEQ { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | expr AND expr                     { $$.node = NewExpression(Expr_AND, $2.token, $1.operand, $3.operand); }
    | expr OR expr                      { $$.node = NewExpression(Expr_OR, $2.token, $1.operand, $3.operand); }
    | expr XOR expr                     { $$.node = NewExpression(Expr_XOR, $2.token, $1.operand, $3.operand); }
    | NOT expr %prec PREFIX_NOT         { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.operand); }
    | expr LIKE expr                    { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr LIKE expr ESCAPE expr
        { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand,
                                  NewExpression(Expr_Escape, $4.token, $3.operand, $5.operand)); }
    | expr NOT LIKE expr %prec LIKE
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr NOT LIKE expr ESCAPE expr
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.operand,
                                   NewExpression(Expr_Escape, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | expr REGEXP expr                  { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr NOT REGEXP expr %prec REGEXP
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr RLIKE expr                   { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr NOT RLIKE expr %prec RLIKE
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr IS NULL
        { $$.node = ExprWithTokens(Expr_IsNull, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | expr IS NOT NULL
        { $$.node = ExprWithTokens(Expr_IsNotNull, nullptr, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    | expr BETWEEN b_expr AND b_expr %prec BETWEEN
        { $$.node = NewExpression(Expr_Between, $2.token, $1.operand,
                                  NewExpression(Expr_BetweenTo, $4.token, $3.operand, $5.operand)); }
    | expr NOT BETWEEN b_expr AND b_expr %prec BETWEEN
        { $$.node = ExprWithTokens(Expr_NotBetween, $2.token, $1.operand,
                                   NewExpression(Expr_BetweenTo, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | expr IN in_operand                { $$.node = NewExpression(Expr_In, $2.token, $1.operand, $3.operand); }
    | expr NOT IN in_operand %prec IN
        { $$.node = ExprWithTokens(Expr_NotIn, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    // A comparison with ANY, SOME or ALL over a query, a row or one expression.
    | expr operator_token group_compare_kind select_with_parens
        { $$.node = Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                             NewExpression(Expr_subquery, nullptr, $4.operand, nullptr)), $3.clause); }
    | expr operator_token group_compare_kind '(' row_expr_list ')'
        { $$.node = Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand, Paren($5.list, $4.token, $6.token)),
                               $3.clause); }
    | expr operator_token group_compare_kind '(' expr ')'
        { $$.node = Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand, Paren($5.node, $4.token, $6.token)),
                               $3.clause); }
    // IS [NOT] OF [TYPE] (types): kept only as an unsupported expression.
    | expr IS OF '(' type_list ')'      { $$.node = NewExpression(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr IS OF TYPE '(' type_list ')' { $$.node = NewExpression(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr IS NOT OF '(' type_list ')'  { $$.node = NewExpression(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr IS NOT OF TYPE '(' type_list ')'
        { $$.node = NewExpression(Expr_NotSupported, $2.token, nullptr, nullptr); }
    ;

// The operator of a comparison with ANY, SOME or ALL: each is a comparison
// there, an arithmetic sign included.
operator_token
    : OPERATOR_SEQ { $$ = $1; } | CMPOP { $$ = $1; } | '+' { $$ = $1; } | '-' { $$ = $1; }
    | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; } | '^' { $$ = $1; } | '<' { $$ = $1; }
    | '>' { $$ = $1; } | '=' { $$ = $1; }
    ;

// Int1 1 ANY, 2 SOME, 3 ALL; Item1 the word.
group_compare_kind
    : ANY                               { auto* h = Holder(1); h->Item1 = $1.token; $$.clause = h; }
    | SOME                              { auto* h = Holder(2); h->Item1 = $1.token; $$.clause = h; }
    | ALL                               { auto* h = Holder(3); h->Item1 = $1.token; $$.clause = h; }
    ;

// The trailing operator token (an operator token followed by ANY or SOME is
// the comparison's).
expr
    : expr OPERATOR_SEQ %prec POSTFIX_OP
        { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, nullptr); }
    ;

// The types after IS OF are read and dropped.
type_list
    : type_list_item                    { $$.node = nullptr; }
    | type_list ',' type_list_item      { $$.node = nullptr; }
    ;

type_list_item
    : data_type                         { $$.node = nullptr; }
    | ONLY data_type                    { $$.node = nullptr; }
    | ident '.' data_type               { $$.node = nullptr; }
    | ONLY ident '.' data_type          { $$.node = nullptr; }
    ;

b_expr
    : primary                           { $$ = $1; }
    | '+' b_expr %prec UNARY            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' b_expr %prec UNARY            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '~' b_expr %prec UNARY            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '%' b_expr %prec UNARY            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '^' b_expr %prec UNARY            { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    // PRIOR's operand is a full expression.
    | PRIOR expr %prec PREFIX_NOT       { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.operand); }
    | b_expr '<' b_expr                 { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | b_expr '>' b_expr                 { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | b_expr '=' b_expr                 { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | b_expr CMPOP b_expr               { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ b_expr %prec UNARY   { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | b_expr '%' %prec POSTFIX_OP       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | b_expr '^' %prec POSTFIX_OP       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | b_expr OPERATOR_SEQ %prec POSTFIX_OP
        { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, nullptr); }
    | b_expr '*' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | b_expr '/' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | b_expr '%' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | b_expr DIV b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | b_expr MOD b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | b_expr '+' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | b_expr '-' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | b_expr '^' b_expr                 { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | b_expr OPERATOR_SEQ b_expr        { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    ;

// A name is handed on bare: an operator rule keeps it so in its operand, any
// other rule that reads it gets its name expression.
primary
    : qualified_name                    { $$.node = HandOnName($1.attr); }
    | VARIABLE                          { $$.node = HandOnName(NewAttr($1.token)); }
    | literal                           { $$.node = $1.operand; }
    | func_call                         { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.operand, nullptr); }
    | '(' expr ')'                      { $$.node = Paren($2.node, $1.token, $3.token); }
    | '(' row_expr_list ')'             { $$.node = Paren($2.list, $1.token, $3.token); }
    | select_with_parens                { $$.node = NewExpression(Expr_subquery, nullptr, $1.operand, nullptr); }
    | EXISTS select_with_parens         { $$.node = NewExpression(Expr_Exists, $1.token, nullptr, $2.operand); }
    | case_expr                         { $$ = $1; }
    // FULL and LEFT, join keywords, stand as names.
    | FULL                              { $$.node = HandOnName(NewAttr($1.token)); }
    | LEFT                              { $$.node = HandOnName(NewAttr($1.token)); }
    | VARIABLE '.' ident
        { $$.node = NewExpression(Expr_Attr, nullptr, DottedAttr($1.token, $2.token, $3.token), nullptr); }
    | CURSOR select_with_parens         { $$.node = NewExpression(Expr_Cursor, $1.token, nullptr, $2.operand); }
    // A name after a call's result: the call's operator token, its "." the
    // name's separator.
    | func_call '.' ident
        { $3.token->EditLayout().SeparatorToken = $2.token;
          $$.node = NewExpression(Expr_FuncCall, $3.token, $1.operand, nullptr); }
    | CURRENT TIMESTAMP
        { $$.node = NewExpression(Expr_Other, nullptr, NewConstExpression($1.token, 70),
                                  NewConstExpression($2.token, 70)); }
    // The INTERVAL function, a call named by its keyword; INTERVAL (e) unit
    // stays the literal (declared above).
    | INTERVAL '(' expr_list ')'
        { $$.node = NewExpression(Expr_FuncCall, nullptr, Call(Attr($1.token), $3.list, $2.token, $4.token), nullptr); }
    ;

// Two or more expressions: a row.
row_expr_list
    : expr ',' expr                     { $$.list = Append(List($1.node), $3.node, $2.token); }
    | row_expr_list ',' expr            { $$.list = Append($1.list, $3.node, $2.token); }
    ;

expr_list
    : expr %prec LIST_ITEM              { $$.list = List($1.node); }
    | expr_list ',' expr                { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// The right operand of IN: one item expression, which takes the operators
// tighter than IN (a IN b + c is a IN (b + c)) and reaches a query in
// parentheses through its primary, or a parenthesised list.
in_operand
    : group_expr %prec IN               { $$ = $1; }
    | '(' in_expr_list ')'              { $$.node = Paren($2.list, $1.token, $3.token); }
    ;

in_expr_list
    : expr %prec LIST_ITEM              { $$.list = List($1.node); }
    | in_expr_list ',' expr             { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// ---- Item expressions ----

// The item expression of select-list items, GROUP BY items, index columns and
// the operand of IN: the operators of expr without BETWEEN, the comparisons
// with ANY, SOME or ALL, IS OF, the trailing operator token and the row
// comparisons; prefix NOT binds its nearest operand only, the prefix operator
// token at its binary level.
group_expr
    : primary                           { $$ = $1; }
    | BINARY group_expr %prec PREFIX_NOT
        { $$.node = NewExpression(Expr_Other, $1.token, nullptr, $2.operand); }
    | group_expr COLLATE ident
        { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, Const(302, $3.token, {$3.token})); }
    | '+' group_expr %prec UNARY        { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' group_expr %prec UNARY        { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '~' group_expr %prec UNARY        { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | group_expr '*' group_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | group_expr '/' group_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | group_expr '%' group_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | group_expr '+' group_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | group_expr '-' group_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | group_expr '^' group_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | group_expr DIV group_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | group_expr MOD group_expr         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | group_expr AND group_expr         { $$.node = NewExpression(Expr_AND, $2.token, $1.operand, $3.operand); }
    | group_expr OR group_expr          { $$.node = NewExpression(Expr_OR, $2.token, $1.operand, $3.operand); }
    | group_expr XOR group_expr         { $$.node = NewExpression(Expr_XOR, $2.token, $1.operand, $3.operand); }
    | group_expr REGEXP group_expr      { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | group_expr RLIKE group_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | group_expr '<' group_expr         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | group_expr '>' group_expr         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | group_expr '=' group_expr         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | group_expr ASSIGN_OP group_expr   { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | group_expr CMPOP group_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | group_expr OPERATOR_SEQ group_expr
        { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ group_expr %prec OPERATOR_SEQ
        { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | NOT group_expr %prec UNARY        { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.operand); }
    | group_expr LIKE group_expr        { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | group_expr LIKE group_expr ESCAPE group_expr
        { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand,
                                  NewExpression(Expr_Escape, $4.token, $3.operand, $5.operand)); }
    | group_expr NOT LIKE group_expr %prec LIKE
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | group_expr NOT LIKE group_expr ESCAPE group_expr
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.operand,
                                   NewExpression(Expr_Escape, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | group_expr NOT REGEXP group_expr %prec REGEXP
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | group_expr NOT RLIKE group_expr %prec RLIKE
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | group_expr IS NULL
        { $$.node = ExprWithTokens(Expr_IsNull, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | group_expr IS NOT NULL
        { $$.node = ExprWithTokens(Expr_IsNotNull, nullptr, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    | group_expr IN in_operand          { $$.node = NewExpression(Expr_In, $2.token, $1.operand, $3.operand); }
    | group_expr NOT IN in_operand %prec IN
        { $$.node = ExprWithTokens(Expr_NotIn, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    ;

// ---- Literals ----

// A constant as an expression; a one-token constant's node is made when first
// asked for.
literal
    : INTEGER_LIT                       { $$.node = HandOnConstant($1.token, 71); }
    | DECIMAL_LIT                       { $$.node = HandOnConstant($1.token, 62); }
    | STRING_LIT                        { $$.node = HandOnConstant($1.token, 302); }
    | NULL                              { $$.node = HandOnConstant($1.token, 81); }
    | INTERVAL expr interval_unit
        { $$.node = NewExpression(Expr_Const, nullptr, IntervalConst($1.token, $2.node, $3.token), nullptr); }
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
    : special_func_call                 { $$ = $1; }
    | func_name '(' ')'                 { $$.node = Call($1.attr, nullptr, $2.token, $3.token); }
    | func_name '(' expr_list ')'       { $$.node = Call($1.attr, $3.list, $2.token, $4.token); }
    | func_name '(' ALL expr_list ')'
        { auto* f = static_cast<TLz_FuncCall*>(Call($1.attr, $4.list, $2.token, $5.token));
          f->agg_all = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    | func_name '(' DISTINCT expr_list ')'
        { auto* f = static_cast<TLz_FuncCall*>(Call($1.attr, $4.list, $2.token, $5.token));
          f->agg_distinct = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    | func_name '(' '*' ')'
        { auto* f = static_cast<TLz_FuncCall*>(Call($1.attr, nullptr, $2.token, $4.token));
          f->agg_star = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    ;

// ---- Calls with a syntax of their own ----

// Each a TLz_FuncCall named by its keyword; EXTRACT, TRIM, CAST and CONVERT
// also keep the keyword and a function type.
special_func_call
    : EXTRACT '(' extract_arg ')'
        { $$.node = SpecialCall($1.token, TLz_FuncCall::fntTypeFirst + 1, $2.token, $3.node != nullptr ? List($3.node) : nullptr, $4.token); }
    | TRIM '(' BOTH trim_arg ')'        { $$.node = TrimCall($1.token, 1, $3.token, $2.token, $4.node, $5.token); }
    | TRIM '(' LEADING trim_arg ')'     { $$.node = TrimCall($1.token, 2, $3.token, $2.token, $4.node, $5.token); }
    | TRIM '(' TRAILING trim_arg ')'    { $$.node = TrimCall($1.token, 3, $3.token, $2.token, $4.node, $5.token); }
    | TRIM '(' trim_arg ')'             { $$.node = TrimCall($1.token, 0, nullptr, $2.token, $3.node, $4.token); }
    | CAST '(' expr AS cast_type ')'
        { auto* a = Build<TLz_CastArg>({.Value = $3.node, .AsKeyword = $4.token, .TargetType = $5.node});
          $$.node = SpecialCall($1.token, TLz_FuncCall::fntCast, $2.token, List(a), $6.token); }
    | CONVERT '(' expr ',' cast_type ')'
        { $$.node = SpecialCall($1.token, TLz_FuncCall::fntTypeFirst, $2.token, Append(List($3.node), $5.node, $4.token),
                                $6.token); }
    | CONVERT '(' expr USING ident ')'
        { $$.node = SpecialCall($1.token, TLz_FuncCall::fntTypeFirst, $2.token,
                                List(NewExpression(Expr_Other, $4.token, $3.operand, NewConstExpression($5.token, 71))),
                                $6.token); }
    | SUBSTRING '(' expr ',' expr ')'
        { $$.node = SpecialCall($1.token, -1, $2.token, Append(List($3.node), $5.node, $4.token), $6.token); }
    | SUBSTRING '(' expr ',' expr ',' expr ')'
        { $$.node = SpecialCall($1.token, -1, $2.token, Append(Append(List($3.node), $5.node, $4.token), $7.node, $6.token),
                                $8.token); }
    | SUBSTRING '(' expr FROM expr ')'
        { $$.node = SpecialCall($1.token, -1, $2.token, List(NewExpression(Expr_Other, $4.token, $3.operand, $5.operand)),
                                $6.token); }
    | SUBSTRING '(' expr FROM expr FOR expr ')'
        { $$.node = SpecialCall($1.token, -1, $2.token,
                                List(NewExpression(Expr_Other, $4.token, $3.operand, NewExpression(Expr_Other, $6.token, $5.operand, $7.operand))),
                                $8.token); }
    | ADDDATE '(' expr ',' INTERVAL expr interval_unit ')'     { $$.node = DateCall($1.token, $2.token, $3.node, $4.token, $5.token, $6.node, $7.token, $8.token); }
    | ADDDATE '(' expr ',' expr ')'
        { $$.node = SpecialCall($1.token, -1, $2.token, Append(List($3.node), $5.node, $4.token), $6.token); }
    | DATE_ADD '(' expr ',' INTERVAL expr interval_unit ')'     { $$.node = DateCall($1.token, $2.token, $3.node, $4.token, $5.token, $6.node, $7.token, $8.token); }
    | DATE_ADD '(' expr ',' expr ')'
        { $$.node = SpecialCall($1.token, -1, $2.token, Append(List($3.node), $5.node, $4.token), $6.token); }
    | SUBDATE '(' expr ',' INTERVAL expr interval_unit ')'     { $$.node = DateCall($1.token, $2.token, $3.node, $4.token, $5.token, $6.node, $7.token, $8.token); }
    | SUBDATE '(' expr ',' expr ')'
        { $$.node = SpecialCall($1.token, -1, $2.token, Append(List($3.node), $5.node, $4.token), $6.token); }
    | DATE_SUB '(' expr ',' INTERVAL expr interval_unit ')'     { $$.node = DateCall($1.token, $2.token, $3.node, $4.token, $5.token, $6.node, $7.token, $8.token); }
    | DATE_SUB '(' expr ',' expr ')'
        { $$.node = SpecialCall($1.token, -1, $2.token, Append(List($3.node), $5.node, $4.token), $6.token); }
    | TIMESTAMPADD '(' timestamp_unit ',' expr ',' expr ')'
        { $$.node = SpecialCall($1.token, -1, $2.token,
                                Append(Append(List(NewConstExpression($3.token, 70)), $5.node, $4.token), $7.node, $6.token),
                                $8.token); }
    | TIMESTAMPDIFF '(' timestamp_unit ',' expr ',' expr ')'
        { $$.node = SpecialCall($1.token, -1, $2.token,
                                Append(Append(List(NewConstExpression($3.token, 70)), $5.node, $4.token), $7.node, $6.token),
                                $8.token); }
    | GROUP_CONCAT '(' group_concat_arg ')'
        { $$.node = SpecialCall($1.token, -1, $2.token, List($3.node), $4.token); }
    ;

extract_arg
    : extract_unit FROM expr            { $$.node = NewExpression(Expr_Other, $2.token, HandOnName(NewAttr($1.token)), $3.operand); }
    | %empty                            { $$.node = nullptr; }
    ;

extract_unit
    : IDENT { $$ = $1; } | interval_unit { $$ = $1; } | string_const { $$ = $1; }
    ;

trim_arg
    : expr FROM expr                    { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, $3.operand); }
    | expr                              { $$ = $1; }
    ;

timestamp_unit
    : SECOND { $$ = $1; } | MINUTE { $$ = $1; } | HOUR { $$ = $1; } | DAY { $$ = $1; } | WEEK { $$ = $1; }
    | MONTH { $$ = $1; } | QUARTER { $$ = $1; } | YEAR { $$ = $1; } | FRAC_SECOND { $$ = $1; }
    | SQL_TSI_FRAC_SECOND { $$ = $1; } | SQL_TSI_SECOND { $$ = $1; } | SQL_TSI_MINUTE { $$ = $1; }
    | SQL_TSI_HOUR { $$ = $1; } | SQL_TSI_DAY { $$ = $1; } | SQL_TSI_WEEK { $$ = $1; }
    | SQL_TSI_MONTH { $$ = $1; } | SQL_TSI_QUARTER { $$ = $1; } | SQL_TSI_YEAR { $$ = $1; }
    ;

// ASC or DESC once, after the whole ORDER BY list.
group_concat_arg
    : opt_distinct_kw expr_list opt_group_concat_order opt_separator
        { auto* g = NewNode<TLz_MySQLGroupConcat>(); g->DistinctToken = $1.token; g->ConcatArgs = $2.list;
          if (auto* o = static_cast<TLz_DummyNode*>($3.node)) {
            g->OrderToken = AsSourceToken(o->Item1); g->OrderByToken = AsSourceToken(o->Item2());
            g->OrderItems = o->List1; g->OrderTail = AsSourceToken(o->Item3()); }
          if (auto* sep = static_cast<TLz_DummyNode*>($4.node)) {
            g->SeparatorKeyword = AsSourceToken(sep->Item1); g->SeparatorValue = AsSourceToken(sep->Item2()); }
          $$.node = g; }
    ;

opt_distinct_kw
    : DISTINCT                          { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

opt_group_concat_order
    : ORDER BY expr_list                { auto* h = Words({$1.token, $2.token}); h->List1 = $3.list; $$.node = h; }
    | ORDER BY expr_list ASC            { auto* h = Words({$1.token, $2.token, $4.token}); h->List1 = $3.list; $$.node = h; }
    | ORDER BY expr_list DESC           { auto* h = Words({$1.token, $2.token, $4.token}); h->List1 = $3.list; $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

opt_separator
    : SEPARATOR string_const            { $$.node = Words({$1.token, $2.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

// The type of CAST and CONVERT, kept as its words.
cast_type
    : BINARY                            { $$.node = CastType(nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | DATE                              { $$.node = CastType(nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | DATETIME                          { $$.node = CastType(nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | TIME                              { $$.node = CastType(nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | SIGNED                            { $$.node = CastType($1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | SIGNED INTEGER                    { $$.node = CastType($1.token, $2.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | UNSIGNED                          { $$.node = CastType($1.token, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | UNSIGNED INTEGER                  { $$.node = CastType($1.token, $2.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | CHAR                              { $$.node = CastType(nullptr, $1.token, nullptr, nullptr, nullptr, nullptr, nullptr); }
    | CHAR '(' integer_const ')'        { $$.node = CastType(nullptr, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | DECIMAL '(' integer_const ',' integer_const ')'
        { $$.node = CastType(nullptr, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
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
