// placeholder: replaced by the full fragment
// Names, select targets and integer literals, enough for the queries of the
// first grammar tests.

%expect 0

%type <token> identifier name integer_literal string_literal alias_identifier
%type <attr> column_ref
%type <node> select_target
%type <list> select_list
%%

identifier
    : IDENT                     { $$ = $1; }
    | BIND                      { $$ = $1; }
    ;

name
    : identifier                { $$ = $1; }
    ;

column_ref
    : identifier                { $$.attr = static_cast<TLz_Attr*>(NewAttr($1.token)); }
    | identifier '.' identifier
        { $$.attr = static_cast<TLz_Attr*>(NewCompoundAttr($1.token, $3.token, nullptr)); }
    ;

integer_literal
    : INTEGER_LIT               { $$ = $1; }
    ;

select_list
    : select_target                     { $$.list = List($1.node); }
    | select_list ',' select_target     { $$.list = Append($1.list, $3.node, $2.token); }
    ;

select_target
    : expr
        { auto* t = NewNode<TLz_ResTarget>(); t->ValueExpr = $1.node; $$.node = t; }
    | '*'
        { auto* t = NewNode<TLz_ResTarget>();
          t->ValueExpr = NewExpression(Expr_Attr, nullptr, NewAttr($1.token), nullptr); $$.node = t; }
    ;

string_literal
    : STRING_LIT                { $$ = $1; }
    ;

alias_identifier
    : IDENT                     { $$ = $1; }
    ;
