// DB2 SQL grammar fragment: expressions, predicates, CASE, function calls with
// their OVER clause, the special functions, select-list items and constants.
// Three levels share the primaries: expr (every operator and predicate),
// simple_expr (arithmetic, comparisons and the operator tokens: BETWEEN
// bounds, defaults, grouping elements) and item_expr (select-list items,
// index keys, VALUES rows, a single IN operand; its '=' is an assignment).

%token AND OR NOT LIKE ESCAPE NULL IS BETWEEN IN EXISTS ANY SOME ALL CASE WHEN THEN ELSE END
%token CONCAT SELECTIVITY AT TIME ZONE OF ONLY DYNAMIC TYPE CURSOR INDICATOR NEXT PREVIOUS VALUE FOR
%token CURRENT CURRENT_PATH CURRENT_SCHEMA CURRENT_SERVER CURRENT_TIME CURRENT_TIMESTAMP
%token CURRENT_TIMEZONE CURRENT_USER SESSION_USER SYSTEM_USER USER CLIENT ACCTNG APPLNAME WRKSTNNAME
%token CLIENT_ACCTNG CLIENT_APPLNAME CLIENT_USERID CLIENT_WRKSTNNAME DATE DBPARTITIONNUM DEFAULT
%token TRANSFORM GROUP DEGREE EXPLAIN MODE SNAPSHOT ISOLATION LOCK TIMEOUT MAINTAINED TABLE TYPES
%token OPTIMIZATION PACKAGE PATH QUERY REFRESH AGE SCHEMA SERVER TIMESTAMP TIMEZONE
%token OVER PARTITION BY ROWS RANGE UNBOUNDED PRECEDING FOLLOWING ROW DISTINCT EXTRACT FROM TRIM
%token BOTH LEADING TRAILING CAST TREAT AS YEAR MONTH DAY HOUR MINUTE SECOND

// Operator precedence, loosest first. A production takes the level of its
// last terminal unless %prec names another.
//
// Postfix operators. x % and x ^ take the level of their sign: they are
// reduced before '+', '-', '%' and the operator token (a % - b is (a %) - b),
// and x ^ also before '^'; a % ^ b shifts ^ as the sign of a prefix operand.
// x followed by the operator token takes POSTFIX_OP, looser than every
// operator that may begin an operand, so the token is postfix only where
// no operand can follow it.
%nonassoc POSTFIX_OP
%left CONCAT SELECTIVITY
%left OR
%left AND
// Prefix NOT, and the NOT that starts NOT LIKE, NOT BETWEEN and NOT IN.
%right NOT
%right '='
%nonassoc '<' '>'
%nonassoc LIKE
// The escape value takes the tighter operators only.
%nonassoc ESCAPE
%nonassoc BETWEEN IN
%left CMPOP OPERATOR_SEQ
%left IS OUTER_JOIN
%left '+' '-'
%left '*' '/' '%'
%left '^'
%left AT
%right UNARY

// Shift/reduce conflicts, each resolved by shifting, where a word that is
// also a name starts a form of its own:
// - a host variable, or INDICATOR, after a host variable makes the pair an
//   indicator constant, not a name and its alias: 2;
// - NEXT VALUE and PREVIOUS VALUE start a sequence value: 2;
// - CLIENT ACCTNG, CLIENT APPLNAME and CLIENT WRKSTNNAME are special
//   registers: 3;
// - EXTRACT (, TRIM ( and TREAT ( start their own forms, not calls of
//   functions named so: 3;
// - a duration label (YEAR, DAYS ...) after a call, a constant, a name or a
//   parenthesised expression is the label, not an alias or a call: 4 x 12;
// - TRIM ( BOTH, LEADING or TRAILING takes the word as the trim kind, before
//   any token that may start an expression: 3 x 27;
// - ((SELECT ...)) is a query in two pairs of parentheses, not a sub-query
//   operand in parentheses: 1;
// - after a postfix %, ^ or operator token, a word that is also a name
//   (GROUP, ORDER, THEN, NULL, DEFAULT ...) begins the operand of the binary
//   operator: the sign is postfix only where no operand can follow it:
//   3 x 7 in expr, 3 x 21 in simple_expr (its followers include the column
//   constraints and table options after a default).
%expect 224

%type <node> expr simple_expr item_expr primary constant constant_expr compound_constant special_register in_operand case_expr
%type <node> case_when func_call special_call over_clause opt_window window_bound window_start
%type <node> window_end select_item type_list_item opt_case_else
%type <auxnode> quantifier
%type <token> comparison_op extract_field
%type <list> expr_list row_list type_list case_when_list select_list dotted_alias
%type <token> dotted_alias
%type <node> item_alias
%%
// ---- Expressions ----

expr
    : primary                           { $$ = $1; }
    | '+' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '%' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '^' expr %prec UNARY              { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | expr '+' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '-' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '*' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '/' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '%' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '^' expr                     { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '<' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '>' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '=' expr                     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr CMPOP expr                   { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr OPERATOR_SEQ expr            { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ expr %prec UNARY     { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | expr '%' %prec '%'                { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | expr '^' %prec '^'                { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | expr OPERATOR_SEQ %prec POSTFIX_OP { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, nullptr); }
    | expr CONCAT expr                  { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, $3.operand); }
    | expr AND expr                     { $$.node = NewExpression(Expr_AND, $2.token, $1.operand, $3.operand); }
    | expr OR expr                      { $$.node = NewExpression(Expr_OR, $2.token, $1.operand, $3.operand); }
    | NOT expr                          { $$.node = NewExpression(Expr_NOT, $1.token, nullptr, $2.operand); }
    | expr LIKE expr                    { $$.node = NewExpression(Expr_Like, $2.token, $1.operand, $3.operand); }
    | expr LIKE expr ESCAPE expr
        { $$.node = NewExpression(Expr_Like, $2.token, $1.operand, NewExpression(Expr_Escape, $4.token, $3.operand, $5.operand)); }
    | expr NOT LIKE expr %prec LIKE
        { $$.node = db2sql::ExprWithTokens(this, Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr NOT LIKE expr ESCAPE expr
        { $$.node = db2sql::ExprWithTokens(this, Expr_NotLike, $2.token, $1.operand,
                                           NewExpression(Expr_Escape, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | expr IS NULL
        { $$.node = db2sql::ExprWithTokens(this, Expr_IsNull, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | expr IS NOT NULL
        { $$.node = db2sql::ExprWithTokens(this, Expr_IsNotNull, nullptr, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    | expr BETWEEN simple_expr AND simple_expr %prec BETWEEN
        { $$.node = NewExpression(Expr_Between, $2.token, $1.operand, NewExpression(Expr_BetweenTo, $4.token, $3.operand, $5.operand)); }
    | expr NOT BETWEEN simple_expr AND simple_expr %prec BETWEEN
        { $$.node = db2sql::ExprWithTokens(this, Expr_NotBetween, $2.token, $1.operand,
                                           NewExpression(Expr_BetweenTo, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | expr IN in_operand                { $$.node = NewExpression(Expr_In, $2.token, $1.operand, $3.operand); }
    | expr NOT IN in_operand %prec IN
        { $$.node = db2sql::ExprWithTokens(this, Expr_NotIn, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr comparison_op quantifier subquery
        { $$.node = db2sql::Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                                     NewExpression(Expr_subquery, nullptr, $4.operand, nullptr)), $3.auxnode); }
    | expr comparison_op quantifier '(' row_list ')'
        { $$.node = db2sql::Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                                     db2sql::Paren(this, $5.list, $4.token, $6.token)), $3.auxnode); }
    | expr comparison_op quantifier '(' expr ')'
        { $$.node = db2sql::Quantified(NewExpression(Expr_Comparison, $2.token, $1.operand,
                                                     db2sql::Paren(this, $5.node, $4.token, $6.token)), $3.auxnode); }
    | expr OUTER_JOIN                   { $$.node = NewExpression(Expr_OuterJoin, $2.token, $1.operand, nullptr); }
    | expr AT TIME ZONE primary
        { $$.node = db2sql::ExprWithTokens(this, Expr_AtTimeZone, $2.token, $1.operand, $5.operand, {$2.token, $3.token, $4.token}); }
    | expr SELECTIVITY INTEGER_LIT
        { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, NewConstExpression($3.token, 71)); }
    | expr SELECTIVITY NUMBER_LIT
        { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, NewConstExpression($3.token, 62)); }
    | expr IS OF '(' type_list ')'
        { $$.node = db2sql::IsOfType(this, $1.node, $4.token, $5.list, $6.token, {$2.token, $3.token}); }
    | expr IS OF DYNAMIC TYPE '(' type_list ')'
        { $$.node = db2sql::IsOfType(this, $1.node, $6.token, $7.list, $8.token, {$2.token, $3.token, $4.token, $5.token}); }
    | expr IS NOT OF '(' type_list ')'
        { $$.node = db2sql::IsOfType(this, $1.node, $5.token, $6.list, $7.token, {$2.token, $3.token, $4.token}); }
    | expr IS NOT OF DYNAMIC TYPE '(' type_list ')'
        { $$.node = db2sql::IsOfType(this, $1.node, $7.token, $8.list, $9.token,
                                     {$2.token, $3.token, $4.token, $5.token, $6.token}); }
    // Row values: a parenthesised list of two or more expressions on the left.
    | '(' row_list ')' IN subquery
        { $$.node = NewExpression(Expr_In, $4.token, db2sql::Paren(this, $2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_list ')' NOT IN subquery
        { $$.node = db2sql::ExprWithTokens(this, Expr_NotIn, $4.token, db2sql::Paren(this, $2.list, $1.token, $3.token),
                                           NewExpression(Expr_subquery, nullptr, $6.operand, nullptr), {$4.token, $5.token}); }
    | '(' row_list ')' comparison_op subquery
        { $$.node = NewExpression(Expr_Comparison, $4.token, db2sql::Paren(this, $2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_list ')' comparison_op quantifier subquery
        { $$.node = db2sql::Quantified(NewExpression(Expr_Comparison, $4.token, db2sql::Paren(this, $2.list, $1.token, $3.token),
                                                     NewExpression(Expr_subquery, nullptr, $6.operand, nullptr)), $5.auxnode); }
    | '(' row_list ')' comparison_op '(' row_list ')'
        { $$.node = NewExpression(Expr_Comparison, $4.token, db2sql::Paren(this, $2.list, $1.token, $3.token),
                                  db2sql::Paren(this, $6.list, $5.token, $7.token)); }
    | '(' row_list ')' comparison_op quantifier '(' row_list ')'
        { $$.node = db2sql::Quantified(NewExpression(Expr_Comparison, $4.token, db2sql::Paren(this, $2.list, $1.token, $3.token),
                                                     db2sql::Paren(this, $7.list, $6.token, $8.token)), $5.auxnode); }
    ;

simple_expr
    : primary                           { $$ = $1; }
    | '+' simple_expr %prec UNARY       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' simple_expr %prec UNARY       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '%' simple_expr %prec UNARY       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '^' simple_expr %prec UNARY       { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | simple_expr '+' simple_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '-' simple_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '*' simple_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '/' simple_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '%' simple_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '^' simple_expr       { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '<' simple_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | simple_expr '>' simple_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | simple_expr '=' simple_expr       { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | simple_expr CMPOP simple_expr     { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | simple_expr OPERATOR_SEQ simple_expr { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ simple_expr %prec UNARY { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | simple_expr '%' %prec '%'         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | simple_expr '^' %prec '^'         { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, nullptr); }
    | simple_expr OPERATOR_SEQ %prec POSTFIX_OP { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, nullptr); }
    ;

item_expr
    : primary                           { $$ = $1; }
    | '+' item_expr %prec UNARY         { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' item_expr %prec UNARY         { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, $2.operand); }
    | item_expr '+' item_expr           { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | item_expr '-' item_expr           { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | item_expr '*' item_expr           { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | item_expr '/' item_expr           { $$.node = NewExpression(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | item_expr '<' item_expr           { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | item_expr '>' item_expr           { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | item_expr '=' item_expr           { $$.node = NewExpression(Expr_Assign, $2.token, $1.operand, $3.operand); }
    | item_expr CMPOP item_expr         { $$.node = NewExpression(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | item_expr OPERATOR_SEQ item_expr  { $$.node = NewExpression(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR_SEQ item_expr %prec UNARY { $$.node = NewExpression(Expr_OP, $1.token, nullptr, $2.operand); }
    | item_expr CONCAT item_expr        { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, $3.operand); }
    ;

comparison_op
    : '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; }
    | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; } | CMPOP { $$ = $1; }
    | OPERATOR_SEQ { $$ = $1; }
    ;

quantifier
    : ANY                               { $$.auxnode = db2sql::Quantifier(this, 1, $1.token); }
    | SOME                              { $$.auxnode = db2sql::Quantifier(this, 2, $1.token); }
    | ALL                               { $$.auxnode = db2sql::Quantifier(this, 3, $1.token); }
    ;

type_list
    : type_list_item                    { $$.list = NewList($1.node, false); }
    | type_list ',' type_list_item      { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

// Node1 the type, Item1 ONLY.
type_list_item
    : data_type                         { auto* h = db2sql::Holder(this); h->Node1 = $1.typeName; $$.node = h; }
    | ONLY data_type
        { auto* h = db2sql::Holder(this); h->Node1 = $2.typeName; h->Item1 = $1.token; $$.node = h; }
    ;

expr_list
    : expr                              { $$.list = NewList($1.node, false); }
    | expr_list ',' expr                { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

// Two or more expressions.
row_list
    : expr_list ',' expr                { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

in_operand
    : item_expr %prec IN                { $$ = $1; }
    | '(' row_list ')'                  { $$.node = db2sql::Paren(this, $2.list, $1.token, $3.token); }
    ;

// ---- Primaries ----

// A name is handed on bare: an operator rule keeps it so in its operand, any
// other rule that reads it gets its name expression.
primary
    : qualified_name                    { $$.node = HandOnName($1.attr); }
    | keyword_column                    { $$.node = HandOnName(NewAttr($1.token)); }
    | first_part '.' '*'
        { $$.node = NewExpression(Expr_Attr, nullptr,
                                  db2sql::DottedAttr(this, $1.token, $2.token, $3.token), nullptr); }
    | constant_expr                     { $$.node = $1.operand; }
    | '(' expr ')'                      { $$.node = db2sql::Paren(this, $2.node, $1.token, $3.token); }
    | case_expr                         { $$ = $1; }
    | subquery                          { $$.node = NewExpression(Expr_subquery, nullptr, $1.operand, nullptr); }
    | CURSOR subquery                   { $$.node = NewExpression(Expr_Cursor, $1.token, nullptr, $2.operand); }
    | EXISTS subquery                   { $$.node = NewExpression(Expr_Exists, $1.token, nullptr, $2.operand); }
    | func_call                         { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.operand, nullptr); }
    | func_call duration_label
        { $$.node = NewExpression(Expr_LabelDuration, nullptr, NewExpression(Expr_FuncCall, nullptr, $1.operand, nullptr),
                                  NewConstExpression($2.token, 70)); }
    | constant_expr duration_label
        { $$.node = NewExpression(Expr_LabelDuration, nullptr, $1.operand, NewConstExpression($2.token, 70)); }
    | qualified_name duration_label
        { $$.node = NewExpression(Expr_LabelDuration, nullptr, HandOnName($1.attr),
                                  NewConstExpression($2.token, 70)); }
    | '(' expr ')' duration_label
        { $$.node = NewExpression(Expr_LabelDuration, nullptr, db2sql::Paren(this, $2.node, $1.token, $3.token),
                                  NewConstExpression($4.token, 70)); }
    | func_call '.' identifier
        { $3.token->EditLayout().SeparatorToken = $2.token;
          $$.node = NewExpression(Expr_Other, $2.token, $1.operand, NewConstExpression($3.token, 70)); }
    // Member ranges: the operands of ".." are the calls themselves.
    | func_call DOUBLE_DOT func_call    { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, $3.operand); }
    | '(' expr ')' DOUBLE_DOT identifier
        { $$.node = NewExpression(Expr_Other, $4.token, db2sql::Paren(this, $2.node, $1.token, $3.token),
                                  NewConstExpression($5.token, 70)); }
    | '(' expr ')' DOUBLE_DOT func_call
        { $$.node = NewExpression(Expr_Other, $4.token, db2sql::Paren(this, $2.node, $1.token, $3.token), $5.operand); }
    ;

// ---- CASE ----

case_expr
    : CASE case_when_list opt_case_else END
        { $$.node = db2sql::Case(this, $1.token, nullptr, $2.list, $3.node, $4.token); }
    | CASE expr case_when_list opt_case_else END
        { $$.node = db2sql::Case(this, $1.token, $2.node, $3.list, $4.node, $5.token); }
    ;

case_when_list
    : case_when                         { $$.list = NewList($1.node, false); }
    | case_when_list case_when          { $$.list = AppendToList($1.list, $2.node, false); }
    ;

case_when
    : WHEN expr THEN expr
        { auto* w = NewNode<TLzCaseWhen>(); w->SetWhenExpr($2.node); w->SetThenExpr($4.node);
          db2sql::AddTokens(w, {$1.token, $3.token}); $$.node = w; }
    ;

// Node1 the value; ELSE in Item1 and in the holder's own tokens.
opt_case_else
    : ELSE expr
        { auto* h = db2sql::Holder(this); h->Node1 = $2.node; h->Item1 = $1.token;
          db2sql::AddTokens(h, {$1.token}); $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

// ---- Function calls ----

func_call
    : special_call                      { $$ = $1; }
    | func_name '(' ')' over_clause
        { $$.node = db2sql::Call(this, $1.attr, nullptr, $2.token, $3.token, $4.node); }
    | func_name '(' expr_list ')' over_clause
        { $$.node = db2sql::Call(this, $1.attr, $3.list, $2.token, $4.token, $5.node); }
    | func_name '(' ALL expr_list ')' over_clause
        { auto* f = db2sql::Call(this, $1.attr, $4.list, $2.token, $5.token, $6.node);
          f->agg_all = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    | func_name '(' DISTINCT expr_list ')' over_clause
        { auto* f = db2sql::Call(this, $1.attr, $4.list, $2.token, $5.token, $6.node);
          f->agg_distinct = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    | func_name '(' '*' ')' over_clause
        { auto* f = db2sql::Call(this, $1.attr, nullptr, $2.token, $4.token, $5.node);
          f->agg_star = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    ;

over_clause
    : OVER '(' opt_window ')'
        { $$.node = db2sql::Over(this, $1.token, $2.token, nullptr, nullptr, nullptr, nullptr, $3.node, $4.token); }
    | OVER '(' PARTITION BY expr_list opt_window ')'
        { $$.node = db2sql::Over(this, $1.token, $2.token, $3.token, $4.token, $5.list, nullptr, $6.node, $7.token); }
    | OVER '(' PARTITION BY expr_list order_by opt_window ')'
        { $$.node = db2sql::Over(this, $1.token, $2.token, $3.token, $4.token, $5.list, $6.auxnode, $7.node, $8.token); }
    | OVER '(' order_by opt_window ')'
        { $$.node = db2sql::Over(this, $1.token, $2.token, nullptr, nullptr, nullptr, $3.auxnode, $4.node, $5.token); }
    | %empty                            { $$.node = nullptr; }
    ;

// Item1 ROWS or RANGE, Attr the bound: a holder of its tokens.
opt_window
    : ROWS window_bound                 { $$.node = db2sql::Window(this, $1.token, $2.node); }
    | RANGE window_bound                { $$.node = db2sql::Window(this, $1.token, $2.node); }
    | %empty                            { $$.node = nullptr; }
    ;

window_bound
    : UNBOUNDED PRECEDING               { $$.node = db2sql::TokenHolder(this, {$1.token, $2.token}); }
    | INTEGER_LIT PRECEDING             { $$.node = db2sql::TokenHolder(this, {$1.token, $2.token}); }
    | CURRENT ROW                       { $$.node = db2sql::TokenHolder(this, {$1.token, $2.token}); }
    | UNBOUNDED FOLLOWING               { $$.node = db2sql::TokenHolder(this, {$1.token, $2.token}); }
    | INTEGER_LIT FOLLOWING             { $$.node = db2sql::TokenHolder(this, {$1.token, $2.token}); }
    | BETWEEN window_start AND window_end
        { $$.node = db2sql::WindowBetween(this, $1.token, $2.node, $3.token, $4.node); }
    ;

window_start
    : UNBOUNDED PRECEDING               { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | INTEGER_LIT PRECEDING             { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | INTEGER_LIT FOLLOWING             { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | CURRENT ROW                       { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    ;

window_end
    : UNBOUNDED FOLLOWING               { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | INTEGER_LIT PRECEDING             { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | INTEGER_LIT FOLLOWING             { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | CURRENT ROW                       { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    ;

special_call
    : EXTRACT '(' extract_field FROM expr ')'
        { TLz_FuncCall* f = db2sql::KeywordCall(this, $1.token, $2.token, $6.token);
          f->FuncType = db2sql::kFuncExtract;
          f->args = NewList(NewExpression(Expr_Other, $4.token, HandOnName(NewAttr($3.token)), $5.operand), false);
          $$.node = f; }
    | EXTRACT '(' ')'
        { TLz_FuncCall* f = db2sql::KeywordCall(this, $1.token, $2.token, $3.token);
          f->FuncType = db2sql::kFuncExtract; $$.node = f; }
    | TRIM '(' expr ')'
        { $$.node = db2sql::Trim(this, $1.token, $2.token, nullptr, $3.node, $4.token); }
    | TRIM '(' expr FROM expr ')'
        { $$.node = db2sql::Trim(this, $1.token, $2.token, nullptr, NewExpression(Expr_Other, $4.token, $3.operand, $5.operand),
                                 $6.token); }
    | TRIM '(' BOTH expr ')'
        { $$.node = db2sql::Trim(this, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | TRIM '(' BOTH expr FROM expr ')'
        { $$.node = db2sql::Trim(this, $1.token, $2.token, $3.token, NewExpression(Expr_Other, $5.token, $4.operand, $6.operand),
                                 $7.token); }
    | TRIM '(' LEADING expr ')'
        { $$.node = db2sql::Trim(this, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | TRIM '(' LEADING expr FROM expr ')'
        { $$.node = db2sql::Trim(this, $1.token, $2.token, $3.token, NewExpression(Expr_Other, $5.token, $4.operand, $6.operand),
                                 $7.token); }
    | TRIM '(' TRAILING expr ')'
        { $$.node = db2sql::Trim(this, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | TRIM '(' TRAILING expr FROM expr ')'
        { $$.node = db2sql::Trim(this, $1.token, $2.token, $3.token, NewExpression(Expr_Other, $5.token, $4.operand, $6.operand),
                                 $7.token); }
    | CAST '(' expr AS data_type ')'
        { $$.node = db2sql::Cast(this, TLz_FuncCall::fntCast, $1.token, $2.token, $3.node, $4.token, $5.typeName, $6.token); }
    | TREAT '(' expr AS data_type ')'
        { $$.node = db2sql::Cast(this, db2sql::kFuncTreat, $1.token, $2.token, $3.node, $4.token, $5.typeName, $6.token); }
    ;

extract_field
    : IDENT { $$ = $1; } | YEAR { $$ = $1; } | MONTH { $$ = $1; } | DAY { $$ = $1; } | HOUR { $$ = $1; }
    | MINUTE { $$ = $1; } | SECOND { $$ = $1; } | STRING_LIT { $$ = $1; } | HOSTVAR { $$ = $1; }
    ;

// ---- Select list ----

select_list
    : select_item                       { $$.list = NewList($1.node, false); }
    | select_list ',' select_item       { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

select_item
    : item_expr                         { $$.node = db2sql::Target(this, $1.node, nullptr); }
    | item_expr item_alias              { $$.node = db2sql::Target(this, $1.node, $2.node); }
    | '*'                               { $$.node = db2sql::Target(this, NewAttrExpression($1.token), nullptr); }
    ;

item_alias
    : AS STRING_LIT                     { $$.node = db2sql::Alias(this, $1.token, $2.token, nullptr); }
    | AS dotted_alias                   { $$.node = db2sql::Alias(this, $1.token, nullptr, $2.list, $2.token); }
    | dotted_alias                      { $$.node = db2sql::Alias(this, nullptr, nullptr, $1.list, $1.token); }
    ;

dotted_alias
    : name_part                         { $$.list = nullptr; $$.token = $1.token; }
    | dotted_alias '.' name_part        { $$.list = db2sql::Append(this, PartList($1), $3.token, $2.token); $$.token = nullptr; }
    ;

// ---- Constants ----

// A constant as an expression; a one-token constant's node is made when first
// asked for.
constant_expr
    : INTEGER_LIT                       { $$.node = HandOnConstant($1.token, 71); }
    | NUMBER_LIT                        { $$.node = HandOnConstant($1.token, 62); }
    | STRING_LIT                        { $$.node = HandOnConstant($1.token, 302); }
    | NULL                              { $$.node = HandOnConstant($1.token, 81); }
    | compound_constant                 { $$.node = NewExpression(Expr_Const, nullptr, $1.operand, nullptr); }
    ;

constant
    : INTEGER_LIT                       { $$.node = db2sql::Const(this, 71, $1.token, {$1.token}); }
    | NUMBER_LIT                        { $$.node = db2sql::Const(this, 62, $1.token, {$1.token}); }
    | STRING_LIT                        { $$.node = db2sql::Const(this, 302, $1.token, {$1.token}); }
    | NULL                              { $$.node = db2sql::Const(this, 81, $1.token, {$1.token}); }
    | compound_constant                 { $$ = $1; }
    ;

// Constants of more than one token.
compound_constant
    : DATE STRING_LIT                   { $$.node = db2sql::Const(this, 162, $2.token, {$1.token, $2.token}); }
    | special_register                  { $$ = $1; }
    | HOSTVAR INDICATOR HOSTVAR         { $$.node = db2sql::Const(this, 10, nullptr, {$1.token, $2.token, $3.token}); }
    | HOSTVAR HOSTVAR                   { $$.node = db2sql::Const(this, 10, nullptr, {$1.token, $2.token}); }
    | NEXT VALUE FOR identifier
        { $$.node = db2sql::Const(this, 358, nullptr, {$1.token, $2.token, $3.token, $4.token}); }
    | PREVIOUS VALUE FOR identifier
        { $$.node = db2sql::Const(this, 358, nullptr, {$1.token, $2.token, $3.token, $4.token}); }
    ;

special_register
    : CURRENT CLIENT_ACCTNG             { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CLIENT ACCTNG                     { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT CLIENT_APPLNAME           { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CLIENT APPLNAME                   { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT CLIENT_USERID             { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT CLIENT_WRKSTNNAME         { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CLIENT WRKSTNNAME                 { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT DATE                      { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT DBPARTITIONNUM            { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT DEFAULT TRANSFORM GROUP
        { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token, $3.token, $4.token}); }
    | CURRENT DEGREE                    { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT EXPLAIN MODE              { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token, $3.token}); }
    | CURRENT EXPLAIN SNAPSHOT          { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token, $3.token}); }
    | CURRENT ISOLATION                 { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT LOCK TIMEOUT              { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token, $3.token}); }
    | CURRENT MAINTAINED TABLE TYPES FOR OPTIMIZATION
        { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | CURRENT PACKAGE PATH              { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token, $3.token}); }
    | CURRENT PATH                      { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT QUERY OPTIMIZATION        { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token, $3.token}); }
    | CURRENT REFRESH AGE               { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token, $3.token}); }
    | CURRENT SCHEMA                    { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT SERVER                    { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT TIME                      { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT TIMESTAMP                 { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT TIMEZONE                  { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT USER                      { $$.node = db2sql::Const(this, 357, $1.token, {$1.token, $2.token}); }
    | CURRENT_PATH                      { $$.node = db2sql::Const(this, 357, $1.token, {$1.token}); }
    | CURRENT_SCHEMA                    { $$.node = db2sql::Const(this, 357, $1.token, {$1.token}); }
    | CURRENT_SERVER                    { $$.node = db2sql::Const(this, 357, $1.token, {$1.token}); }
    | CURRENT_TIME                      { $$.node = db2sql::Const(this, 357, $1.token, {$1.token}); }
    | CURRENT_TIMESTAMP                 { $$.node = db2sql::Const(this, 357, $1.token, {$1.token}); }
    | CURRENT_TIMEZONE                  { $$.node = db2sql::Const(this, 357, $1.token, {$1.token}); }
    | CURRENT_USER                      { $$.node = db2sql::Const(this, 357, $1.token, {$1.token}); }
    | SESSION_USER                      { $$.node = db2sql::Const(this, 357, $1.token, {$1.token}); }
    | USER                              { $$.node = db2sql::Const(this, 357, $1.token, {$1.token}); }
    | SYSTEM_USER                       { $$.node = db2sql::Const(this, 357, $1.token, {$1.token}); }
    ;
