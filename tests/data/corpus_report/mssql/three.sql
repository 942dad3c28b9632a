select a from t;
p2 1, 2;
select b from u where;
