// SQL Server grammar fragment: SET, EXECUTE, triggers, GRANT, RAISERROR, FETCH, transactions, cursors and the other T-SQL statements.
// Included by lzyaccmssqlsql.y: the declarations below join its declarations,
// the rules after the %% line follow its rules, and %expect adds to its count.
// A statement kind adds an alternative to 'statement' in a group of its own:
//   statement : my_stmt { $$.node = WrapStatement($1.node, KIND); } ;
%%
