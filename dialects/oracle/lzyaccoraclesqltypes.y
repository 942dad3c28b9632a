// placeholder: replaced by the full fragment
// One type word.

%token NUMBER

%expect 0

%type <typeName> datatype
%%

datatype
    : NUMBER                    { auto* t = NewNode<TLz_TypeName>(); t->SetTypeToken($1.token); $$.typeName = t; }
    ;
