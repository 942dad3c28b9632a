// A goto into a state that only reduces by a rule of one symbol copying it
// ($$ = $1;) leads on to the goto target of the rule's left side, along the
// whole chain; such a goto of the left side of a rule that a state reduces on
// the error token (f: IDENT, followed by error) is listed for recovery.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token-slot token
%token-codes core/lzcodes.h
%token-code IDENT cIdentifier
%type <node> s a b c e f
%%
s: '(' a ')' { $$ = $2; }
 | '[' e error ']' { $$ = $2; }
 ;
a: b { $$ = $1; } ;
b: c { $$ = $1; } ;
c: IDENT { $$.node = Name($1.token); } ;
e: f { $$ = $1; } ;
f: IDENT { $$.node = Name($1.token); }
 | IDENT '.' IDENT { $$.node = Name($3.token); }
 ;
