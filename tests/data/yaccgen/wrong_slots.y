// Slot uses that do not fit the declarations: a read, a write, a whole copy,
// a terminal given its slot by %token, and a nonterminal without %type.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token-slot token
%token IDENT 264
%token <text> STRING 262
%type <node> s
%type <clause> item
%type <clause> pair
%type <node> pair
%%
s: '1' item { $$.node = $2.node; }
 | '2' item ',' pair { $$.node = $4.node; $$.clause = $2.clause; }
 | '3' IDENT { $$ = $2; }
 | '4' STRING { $$.node = Text($2.token); }
 | '5' other { $$.node = $2.node; }
 ;
item: IDENT { $$.clause = Holder($1.token); } ;
pair: IDENT IDENT { $$.node = Pair($1.token, $2.token); $$.clause = nullptr; } ;
other: IDENT { $$.node = Name($1.token); } ;
