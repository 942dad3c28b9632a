// Slot uses that do not fit: a read, a write, a whole copy, a terminal's slot, a nonterminal without %type.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token-slot token
%token-codes core/lzcodes.h
%token-code IDENT cIdentifier
%token-code <text> STRING cString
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
