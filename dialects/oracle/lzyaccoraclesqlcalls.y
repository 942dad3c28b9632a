// placeholder: replaced by the full fragment
// CAST, enough to reach the type names.

%token CAST AS

%expect 0

%type <node> func_call
%%

func_call
    : CAST '(' expr AS datatype ')'
        { auto* f = NewNode<TLz_FuncCall>(); f->SetFuncname(static_cast<TLz_Attr*>(NewAttr($1.token)));
          f->FuncType = 2; f->CastExpr = $3.node; f->functypename = $5.typeName; $$.node = f; }
    | identifier '(' expr_list ')'
        { auto* f = NewNode<TLz_FuncCall>(); f->SetFuncname(static_cast<TLz_Attr*>(NewAttr($1.token)));
          f->args = $3.list; f->LeftParen = $2.token; f->RightParen = $4.token; $$.node = f; }
    ;
