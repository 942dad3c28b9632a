// PL/SQL grammar: qualified names, function calls with their special forms
// (EXTRACT, TRIM, CAST), object access and the CASE construct, whose
// branches are expressions or statement lists.
%token DELETE FUNCTION TYPE SUBTYPE EXTRACT TRIM CAST BOTH LEADING TRAILING ALL DISTINCT AS FROM
%token YEAR MONTH DAY HOUR MINUTE SECOND CASE WHEN THEN ELSE END

// Declared shift/reduce conflicts, each resolved by shifting:
// - EXTRACT ( and TRIM ( start their own forms, not calls of functions named
//   so: 2.
// - TRIM ( BOTH, LEADING or TRAILING followed by an operator: the word is the
//   trim kind, not a name that the operator applies to: 13 each, 39.
// - f(*): the '*' is the star argument, not the name '*': 1.
%expect 42

%type <attr> qualified_func_name qualified_name func_name
%type <token> name_part keyword_name extract_field
%type <list> name_path identifier_list case_when_list
%type <node> func_call special_func_call opt_extract_from trim_operands object_access case_expr
%type <node> case_when_clause opt_case_operand
%type <auxnode> opt_case_else
%%
// ---- Names ----
qualified_func_name
    : member_identifier
        { auto* a = oracleexpr::Attr(this, $1.token, nullptr, nullptr); AddTokens(a, {$1.token}); $$.attr = a; }
    | identifier '.' member_identifier  { $$.attr = oracleexpr::DottedAttr(this, $1.token, $2.token, $3.token); }
    | identifier '.' DELETE             { $$.attr = oracleexpr::DottedAttr(this, $1.token, $2.token, $3.token); }
    | identifier '.' name_part '.' member_identifier
        { $$.attr = oracleexpr::Attr(this, $1.token, $2.token, Append(List($3.token), $5.token, $4.token)); }
    | qualified_name '@' qualified_name { $$.attr = oracleexpr::DbLink($1.attr, $2.token, $3.attr); }
    ;
func_name
    : qualified_func_name               { $$ = $1; }
    ;

// At most one '.' before the later parts; each later part carries the '.'
// before it.
qualified_name
    : identifier                        { $$.attr = oracleexpr::Attr(this, $1.token, nullptr, nullptr); }
    | '*'                               { $$.attr = oracleexpr::Attr(this, $1.token, nullptr, nullptr); }
    | identifier '.' name_part          { $$.attr = oracleexpr::DottedAttr(this, $1.token, $2.token, $3.token); }
    | keyword_name '.' name_part        { $$.attr = oracleexpr::DottedAttr(this, $1.token, $2.token, $3.token); }
    | identifier '.' name_part '.' name_path
        { $$.attr = oracleexpr::Attr(this, $1.token, $2.token, oracleexpr::DottedParts(this, $3.token, $4.token, $5.list)); }
    | keyword_name '.' name_part '.' name_path
        { $$.attr = oracleexpr::Attr(this, $1.token, $2.token, oracleexpr::DottedParts(this, $3.token, $4.token, $5.list)); }
    | qualified_name '@' qualified_name { $$.attr = oracleexpr::DbLink($1.attr, $2.token, $3.attr); }
    | qualified_name '@' '!'
        { $$.attr = oracleexpr::DbLink($1.attr, $2.token, oracleexpr::Attr(this, $3.token, nullptr, nullptr)); }
    ;
name_part
    : identifier { $$ = $1; } | keyword_name { $$ = $1; } | DELETE { $$ = $1; }
    ;
keyword_name
    : FUNCTION { $$ = $1; } | TYPE { $$ = $1; } | SUBTYPE { $$ = $1; }
    ;
name_path
    : identifier                        { $$.list = List($1.token); }
    | keyword_name                      { $$.list = List($1.token); }
    | DELETE                            { $$.list = List($1.token); }
    | name_path '.' identifier          { $$.list = Append($1.list, $3.token, $2.token); }
    | name_path '.' '*'                 { $$.list = Append($1.list, $3.token, $2.token); }
    ;

identifier_list
    : list_identifier                   { $$.list = List($1.token); }
    | identifier_list ',' list_identifier { $$.list = Append($1.list, $3.token, $2.token); }
    ;

// ---- Calls ----
func_call
    : func_name '(' ')'                 { $$.node = oracleexpr::Call(this, $1.attr, nullptr, $2.token, $3.token, nullptr); }
    | func_name '(' expr_list ')'       { $$.node = oracleexpr::Call(this, $1.attr, $3.list, $2.token, $4.token, nullptr); }
    | func_name '(' ALL expr_list ')'
        { auto* f = oracleexpr::Call(this, $1.attr, $4.list, $2.token, $5.token, nullptr);
          f->agg_all = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    | func_name '(' DISTINCT expr_list ')'
        { auto* f = oracleexpr::Call(this, $1.attr, $4.list, $2.token, $5.token, nullptr);
          f->agg_distinct = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    | func_name '(' '*' ')'
        { auto* f = oracleexpr::Call(this, $1.attr, nullptr, $2.token, $4.token, nullptr);
          f->agg_star = 1; f->ArgPrefixToken = $3.token; $$.node = f; }
    | special_func_call                 { $$ = $1; }
    ;

special_func_call
    : EXTRACT '(' opt_extract_from ')'
        { auto* f = oracleexpr::KeywordCall(this, $1.token, $2.token, $4.token);
          f->FuncType = 4;
          if ($3.node != nullptr) f->args = List($3.node);
          $$.node = f; }
    | EXTRACT '(' expr_list ')'
        { auto* a = oracleexpr::Attr(this, $1.token, nullptr, nullptr);
          AddTokens(a, {$1.token});
          $$.node = oracleexpr::Call(this, a, $3.list, $2.token, $4.token, nullptr); }
    | TRIM '(' BOTH trim_operands ')'   { $$.node = oracleexpr::Trim(this, $1.token, $2.token, 1, $3.token, $4.node, $5.token); }
    | TRIM '(' LEADING trim_operands ')' { $$.node = oracleexpr::Trim(this, $1.token, $2.token, 2, $3.token, $4.node, $5.token); }
    | TRIM '(' TRAILING trim_operands ')' { $$.node = oracleexpr::Trim(this, $1.token, $2.token, 3, $3.token, $4.node, $5.token); }
    | TRIM '(' trim_operands ')'        { $$.node = oracleexpr::Trim(this, $1.token, $2.token, 0, nullptr, $3.node, $4.token); }
    | CAST '(' expr AS datatype ')'
        { $$.node = plsqlbuild::Cast(this, $1.token, $2.token, $3.node, $4.token, $5.typeName, $6.token); }
    ;
opt_extract_from
    : extract_field FROM expr
        { $$.node = NewExpression(Expr_Other, $2.token, NewConstExpression($1.token, 70), $3.operand); }
    | %empty                            { $$.node = nullptr; }
    ;
extract_field
    : IDENT { $$ = $1; } | YEAR { $$ = $1; } | MONTH { $$ = $1; } | DAY { $$ = $1; } | HOUR { $$ = $1; }
    | MINUTE { $$ = $1; } | SECOND { $$ = $1; } | string_literal { $$ = $1; } | BIND { $$ = $1; }
    ;
trim_operands
    : expr FROM expr                    { $$.node = NewExpression(Expr_Other, $2.token, $1.operand, $3.operand); }
    | expr                              { $$ = $1; }
    ;

// ---- Object access ----
object_access
    : '(' expr ')' '.' member_identifier '(' ')'
        { $$.node = plsqlbuild::MethodAccess(this, Paren($2.node, $1.token, $3.token), $4.token,
                                             NewAttr($5.token), $6.token, nullptr, $7.token); }
    | '(' expr ')' '.' member_identifier '(' expr_list ')'
        { $$.node = plsqlbuild::MethodAccess(this, Paren($2.node, $1.token, $3.token), $4.token,
                                             NewAttr($5.token), $6.token, $7.list, $8.token); }
    | '(' expr ')' '.' member_identifier '.' member_identifier '(' ')'
        { $$.node = plsqlbuild::MethodAccess(this, Paren($2.node, $1.token, $3.token), $4.token,
                                             NewCompoundAttr($5.token, $6.token, $7.token), $8.token, nullptr, $9.token); }
    | '(' expr ')' '.' member_identifier '.' member_identifier '(' expr_list ')'
        { $$.node = plsqlbuild::MethodAccess(this, Paren($2.node, $1.token, $3.token), $4.token,
                                             NewCompoundAttr($5.token, $6.token, $7.token), $8.token, $9.list, $10.token); }
    | '(' expr ')' '.' member_identifier
        { $$.node = plsqlbuild::MemberAccess(this, Paren($2.node, $1.token, $3.token), $4.token, $5.token); }
    | func_call '.' member_identifier
        { $$.node = plsqlbuild::MemberAccess(this, NewExpression(Expr_FuncCall, nullptr, $1.operand, nullptr),
                                             $2.token, $3.token); }
    ;

// ---- CASE ----
case_expr
    : CASE opt_case_operand case_when_list opt_case_else END
        { $$.node = plsqlbuild::CaseExpr(this, $1.token, $2.node, $3.list, $4.auxnode, $5.token); }
    ;
opt_case_operand
    : expr                              { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;
case_when_list
    : case_when_clause                  { $$.list = List($1.node); }
    | case_when_list case_when_clause   { $$.list = AppendToList($1.list, $2.node, false); }
    ;
case_when_clause
    : WHEN expr THEN seq_of_statements
        { auto* w = NewNode<TLzPlsql_CaseExprWhenClause>();
          w->WhenExpr = $2.node; w->ThenStatements = $4.list; AddTokens(w, {$1.token, $3.token}); $$.node = w; }
    | WHEN expr THEN expr
        { auto* w = NewNode<TLzPlsql_CaseExprWhenClause>();
          w->WhenExpr = $2.node; w->ThenExpr = $4.node; AddTokens(w, {$1.token, $3.token}); $$.node = w; }
    ;
// Int1 1 statements (List1), 2 an expression (Node1); Item1 ELSE.
opt_case_else
    : ELSE seq_of_statements
        { auto* h = Holder(1); h->List1 = $2.list; h->Item1 = $1.token; $$.auxnode = h; }
    | ELSE expr
        { auto* h = Holder(2); h->Node1 = $2.node; h->Item1 = $1.token; $$.auxnode = h; }
    | %empty                            { $$.auxnode = nullptr; }
    ;
