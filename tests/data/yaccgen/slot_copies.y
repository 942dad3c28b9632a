// The action of a rule of one symbol that only copies, as it stands, the one
// slot its left side delivers is marked as a copy of $1; not a read through
// the operand slot's OperandNode, nor a left side with more slots. Where every
// action call first empties a slot (%action-clears), only a symbol whose value
// never holds it is copied so (v writes the token).
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token-slot token
%operand-slot node
%action-clears token
%token-codes core/lzcodes.h
%token-code IDENT cIdentifier
%type <node> s a b c w v f
%type <token> w v
%type <list> m n
%%
s: '1' a { $$.node = $2.operand; }
 | '2' b { $$.node = $2.operand; }
 | '3' c { $$.node = $2.operand; }
 | '4' w { $$.node = $2.operand; }
 | '5' m { $$.node = List($2.list); }
 ;
a: f { $$.node = $1.operand; } ;
b: f { $$.node = $1.node; } ;
c: v { $$.node = $1.operand; } ;
w: f { $$.node = $1.operand; } ;
m: n { $$.list = $1.list; } ;
n: IDENT { $$.list = List($1.token); } ;
v: IDENT '.' IDENT { $$.token = $3.token; $$.node = Name($1.token); } ;
f: IDENT { $$.node = Name($1.token); } ;
