%%

s: NOWHERE ;
