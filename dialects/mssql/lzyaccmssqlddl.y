// SQL Server grammar fragment: CREATE, ALTER and DROP of tables, views, indexes and databases.
// Included by lzyaccmssqlsql.y: the declarations below join its declarations,
// the rules after the %% line follow its rules, and %expect adds to its count.
// A statement kind adds an alternative to 'statement' in a group of its own:
//   statement : my_stmt { $$.node = WrapStatement($1.node, KIND); } ;
%%
