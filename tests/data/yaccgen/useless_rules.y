// Rules no state reduces keep their numbers: c (never reached) stays rule 2.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token X 303
%token Y 304
%type <text> a
%%
s: a ;
c: Y ;
a: X { $$.text = u"a"; } ;
