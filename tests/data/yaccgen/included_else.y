// IF ... ELSE statements, with the conflict they bring.
%token IF 301
%token ELSE 302
%expect 1
%%
s: IF s | IF s ELSE s ;
