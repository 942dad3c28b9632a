// Reads of the operand slot: through the parser's OperandNode, or as they are ($k.operand).
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token-slot token
%operand-slot node
%token-codes core/lzcodes.h
%token-code IDENT cIdentifier
%type <node> e
%left '+'
%%
e: IDENT { $$.node = Name($1.token); }
 | e '+' e { $$.node = Expr($1.operand, $3.operand); }
 | '(' e ')' { $$.node = Paren($2.node); }
 ;
