// WHILE statements, a second fragment adding to the same nonterminal.
%token WHILE 304
%%
s: WHILE s { $$ = $2; } ;
