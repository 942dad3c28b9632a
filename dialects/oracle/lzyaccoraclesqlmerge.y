// placeholder: replaced by the full fragment
// The bare MERGE statement.

%token MERGE INTO

%expect 0

%type <node> merge_stmt
%%

merge_stmt
    : MERGE INTO column_ref
        { auto* m = NewNode<TLz_MergeStmt>(); AddTokens(m, {$1.token, $2.token}); $$.node = m; }
    ;
