// Oracle SQL grammar: function calls and analytic clauses. A call is one
// TLz_FuncCall; its OVER, KEEP and WITHIN GROUP parts one TLz_AnalyticFunction
// (Trailer of the call), the KEEP part a TLz_KeepDenseRankClause. Window
// holders: the windowing clause has Item1 ROWS or RANGE and Attr the extent, a
// single bound its two tokens in its own list, a bound inside BETWEEN Item1
// and Item2, and BETWEEN ... AND ... the six tokens in its own list.
%token T652 652          // a type-first conversion; no keyword of the table carries the code
%token DISTINCT ALL IGNORE NULLS LAST_VALUE FIRST_VALUE OVER PARTITION BY KEEP DENSE_RANK FIRST LAST
%token WITHIN GROUP ROWS RANGE UNBOUNDED PRECEDING FOLLOWING CURRENT ROW BETWEEN AND
%token EXTRACT FROM YEAR MONTH DAY HOUR MINUTE SECOND TRIM BOTH LEADING TRAILING CAST AS
%token XMLQUERY RETURNING VALUE

%type <node> func_call special_func_call opt_analytic_clause keep_dense_rank_clause
%type <node> opt_windowing_clause window_start window_following window_between
%type <node> window_between_start window_between_end extract_arg trim_arg
%type <attr> func_name_ref func_name
%type <token> first_last_value_name extract_field
%%
func_call
    : special_func_call                 { $$ = $1; }
    | func_name_ref '(' ')' opt_analytic_clause
        { $$.node = oracleexpr::Call(this, $1.attr, nullptr, $2.token, $3.token, $4.node); }
    | func_name_ref '(' func_arg_list ')' opt_analytic_clause
        { $$.node = oracleexpr::Call(this, $1.attr, $3.list, $2.token, $4.token, $5.node); }
    | func_name_ref '(' ALL func_arg_list ')' opt_analytic_clause
        { auto* f = oracleexpr::Call(this, $1.attr, $4.list, $2.token, $5.token, $6.node);
          f->agg_all = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    | func_name_ref '(' DISTINCT func_arg_list ')' opt_analytic_clause
        { auto* f = oracleexpr::Call(this, $1.attr, $4.list, $2.token, $5.token, $6.node);
          f->agg_distinct = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    | func_name_ref '(' '*' ')' opt_analytic_clause
        { auto* f = oracleexpr::Call(this, $1.attr, nullptr, $2.token, $4.token, $5.node);
          f->agg_star = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    | first_last_value_name '(' expr ')' opt_analytic_clause
        { $$.node = oracleexpr::Call(this, oracleexpr::Attr(this, $1.token, nullptr, nullptr), List($3.node),
                                     $2.token, $4.token, $5.node); }
    | first_last_value_name '(' expr IGNORE NULLS ')' opt_analytic_clause
        { auto* f = oracleexpr::Call(this, oracleexpr::Attr(this, $1.token, nullptr, nullptr), List($3.node),
                                     $2.token, $6.token, $7.node);
          f->EditRare().ExtraWord1 = $4.token; f->EditRare().ExtraWord2 = $5.token; $$.node = f; }
    ;

first_last_value_name
    : LAST_VALUE                        { $$ = $1; }
    | FIRST_VALUE                       { $$ = $1; }
    ;

func_name_ref
    : func_name                         { $$ = $1; }
    ;

func_name
    : func_identifier
        { auto* a = oracleexpr::Attr(this, $1.token, nullptr, nullptr); AddTokens(a, {$1.token}); $$.attr = a; }
    | identifier '.' func_identifier    { $$.attr = oracleexpr::DottedAttr(this, $1.token, $2.token, $3.token); }
    | identifier '.' name_part '.' func_identifier
        { $$.attr = oracleexpr::Attr(this, $1.token, $2.token,
                                     Append(List($3.token), $5.token, $4.token)); }
    | column_ref '@' column_ref         { $$.attr = oracleexpr::DbLink($1.attr, $2.token, $3.attr); }
    ;

// OVER with PARTITION BY, ORDER BY and a window; KEEP (DENSE_RANK ...); WITHIN
// GROUP (ORDER BY ...). The sort clause and the window come together.
opt_analytic_clause
    : OVER '(' ')'
        { $$.node = oracleexpr::Over(this, nullptr, $1.token, $2.token, nullptr, nullptr, nullptr, nullptr, nullptr, $3.token); }
    | OVER '(' PARTITION BY expr_list ')'
        { $$.node = oracleexpr::Over(this, nullptr, $1.token, $2.token, $3.token, $4.token, $5.list, nullptr, nullptr, $6.token); }
    | OVER '(' PARTITION BY expr_list sort_clause opt_windowing_clause ')'
        { $$.node = oracleexpr::Over(this, nullptr, $1.token, $2.token, $3.token, $4.token, $5.list, $6.auxnode, $7.node,
                                     $8.token); }
    | OVER '(' sort_clause opt_windowing_clause ')'
        { $$.node = oracleexpr::Over(this, nullptr, $1.token, $2.token, nullptr, nullptr, nullptr, $3.auxnode, $4.node,
                                     $5.token); }
    | keep_dense_rank_clause            { $$.node = oracleexpr::Keep(this, $1.node); }
    | keep_dense_rank_clause OVER '(' ')'
        { $$.node = oracleexpr::Over(this, $1.node, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, nullptr, $4.token); }
    | keep_dense_rank_clause OVER '(' PARTITION BY expr_list ')'
        { $$.node = oracleexpr::Over(this, $1.node, $2.token, $3.token, $4.token, $5.token, $6.list, nullptr, nullptr,
                                     $7.token); }
    | keep_dense_rank_clause OVER '(' PARTITION BY expr_list sort_clause opt_windowing_clause ')'
        { $$.node = oracleexpr::Over(this, $1.node, $2.token, $3.token, $4.token, $5.token, $6.list, $7.auxnode, $8.node,
                                     $9.token); }
    | keep_dense_rank_clause OVER '(' sort_clause opt_windowing_clause ')'
        { $$.node = oracleexpr::Over(this, $1.node, $2.token, $3.token, nullptr, nullptr, nullptr, $4.auxnode, $5.node,
                                     $6.token); }
    | WITHIN GROUP '(' sort_clause ')'
        { $$.node = oracleexpr::WithinGroup(oracleexpr::Keep(this, nullptr), $1.token, $2.token, $3.token, $4.auxnode,
                                            $5.token); }
    | WITHIN GROUP '(' sort_clause ')' OVER '(' PARTITION BY expr_list ')'
        { $$.node = oracleexpr::WithinGroup(
              oracleexpr::Over(this, nullptr, $6.token, $7.token, $8.token, $9.token, $10.list, nullptr, nullptr, $11.token),
              $1.token, $2.token, $3.token, $4.auxnode, $5.token); }
    | %empty                            { $$.node = nullptr; }
    ;

keep_dense_rank_clause
    : KEEP '(' DENSE_RANK FIRST sort_clause ')'
        { $$.node = oracleexpr::KeepDenseRank(this, $1.token, $2.token, $3.token, $4.token, $5.auxnode, $6.token); }
    | KEEP '(' DENSE_RANK LAST sort_clause ')'
        { $$.node = oracleexpr::KeepDenseRank(this, $1.token, $2.token, $3.token, $4.token, $5.auxnode, $6.token); }
    ;

// A window offset is an integer literal only.
opt_windowing_clause
    : ROWS window_start                 { $$.node = oracleexpr::Window(this, $1.token, $2.node); }
    | ROWS window_between               { $$.node = oracleexpr::Window(this, $1.token, $2.node); }
    | ROWS window_following             { $$.node = oracleexpr::Window(this, $1.token, $2.node); }
    | RANGE window_start                { $$.node = oracleexpr::Window(this, $1.token, $2.node); }
    | RANGE window_between              { $$.node = oracleexpr::Window(this, $1.token, $2.node); }
    | RANGE window_following            { $$.node = oracleexpr::Window(this, $1.token, $2.node); }
    | %empty                            { $$.node = nullptr; }
    ;

window_start
    : UNBOUNDED PRECEDING               { $$.node = oracleexpr::TokenHolder(this, {$1.token, $2.token}); }
    | integer_literal PRECEDING         { $$.node = oracleexpr::TokenHolder(this, {$1.token, $2.token}); }
    | CURRENT ROW                       { $$.node = oracleexpr::TokenHolder(this, {$1.token, $2.token}); }
    ;

window_following
    : UNBOUNDED FOLLOWING               { $$.node = oracleexpr::TokenHolder(this, {$1.token, $2.token}); }
    | integer_literal FOLLOWING         { $$.node = oracleexpr::TokenHolder(this, {$1.token, $2.token}); }
    ;

window_between
    : BETWEEN window_between_start AND window_between_end
        { $$.node = oracleexpr::WindowBetween(this, $1.token, $2.node, $3.token, $4.node); }
    ;

window_between_start
    : UNBOUNDED PRECEDING               { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | integer_literal PRECEDING         { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | integer_literal FOLLOWING         { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | CURRENT ROW                       { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    ;

window_between_end
    : UNBOUNDED FOLLOWING               { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | integer_literal PRECEDING         { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | integer_literal FOLLOWING         { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | CURRENT ROW                       { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    ;

// Calls with a syntax of their own, named by their keyword.
special_func_call
    : EXTRACT '(' extract_arg ')'
        { auto* f = oracleexpr::KeywordCall(this, $1.token, $2.token, $4.token);
          f->FuncType = 4;
          if ($3.node != nullptr) f->args = List($3.node);
          $$.node = f; }
    | TRIM '(' BOTH trim_arg ')'        { $$.node = oracleexpr::Trim(this, $1.token, $2.token, 1, $3.token, $4.node, $5.token); }
    | TRIM '(' LEADING trim_arg ')'     { $$.node = oracleexpr::Trim(this, $1.token, $2.token, 2, $3.token, $4.node, $5.token); }
    | TRIM '(' TRAILING trim_arg ')'    { $$.node = oracleexpr::Trim(this, $1.token, $2.token, 3, $3.token, $4.node, $5.token); }
    | TRIM '(' trim_arg ')'             { $$.node = oracleexpr::Trim(this, $1.token, $2.token, 0, nullptr, $3.node, $4.token); }
    | CAST '(' expr AS type_name ')'
        { auto* f = oracleexpr::KeywordCall(this, $1.token, $2.token, $6.token);
          f->FuncType = 2;
          f->EditRare().CastExpr = $3.node;
          f->EditRare().functypename = oracleexpr::AsType($5.typeName);
          f->args = NewList(NewExpression(Expr_Other, $4.token, $3.operand,
                                          NewExpression(Expr_Typename, nullptr, $5.typeName, nullptr)), false);
          $$.node = f; }
    | XMLQUERY '(' string_literal RETURNING identifier ')'
        { $$.node = oracleexpr::XmlQuery(this, $1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, $4.token,
                                         $5.token, $6.token); }
    | XMLQUERY '(' string_literal identifier expr RETURNING identifier ')'
        { $$.node = oracleexpr::XmlQuery(this, $1.token, $2.token, $3.token, $4.token, nullptr, nullptr, $5.node, $6.token,
                                         $7.token, $8.token); }
    | XMLQUERY '(' string_literal identifier BY VALUE expr RETURNING identifier ')'
        { $$.node = oracleexpr::XmlQuery(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.node, $8.token,
                                         $9.token, $10.token); }
    | T652 '(' type_name ',' expr ')'
        { $$.node = oracleexpr::Conversion(this, $1.token, $2.token, $3.typeName, $4.token, $5.node, nullptr, nullptr,
                                           $6.token); }
    | T652 '(' type_name ',' expr ',' integer_literal ')'
        { $$.node = oracleexpr::Conversion(this, $1.token, $2.token, $3.typeName, $4.token, $5.node, $6.token, $7.token,
                                           $8.token); }
    ;

extract_arg
    : extract_field FROM expr
        { $$.node = NewExpression(Expr_Other, $2.token, NewConstExpression($1.token, 70), $3.operand); }
    | %empty                            { $$.node = nullptr; }
    ;

extract_field
    : IDENT { $$ = $1; } | YEAR { $$ = $1; } | MONTH { $$ = $1; } | DAY { $$ = $1; } | HOUR { $$ = $1; }
    | MINUTE { $$ = $1; } | SECOND { $$ = $1; } | string_literal { $$ = $1; } | BIND { $$ = $1; }
    ;

trim_arg
    : expr FROM expr                    { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, $3.operand); }
    | expr                              { $$ = $1; }
    ;
