// placeholder: replaced by the full fragment
// A FROM list of names and the bare DML statements.

%token FROM INSERT INTO UPDATE DELETE

%expect 0

%type <auxnode> from_clause
%type <node> table_ref insert_stmt update_stmt delete_stmt
%type <list> from_list dotted_alias_name
%%

from_clause
    : FROM from_list
        { auto* h = Holder(); h->List1 = $2.list; AddTokens(h, {$1.token}); $$.auxnode = h; }
    | %empty                    { $$.auxnode = Holder(); }
    ;

from_list
    : table_ref                 { $$.list = List($1.node); }
    | from_list ',' table_ref   { $$.list = Append($1.list, $3.node, $2.token); }
    ;

table_ref
    : column_ref                { auto* r = NewNode<TLz_TableRef>(); r->TableSource = $1.attr; $$.node = r; }
    ;

insert_stmt
    : INSERT INTO table_ref
        { auto* i = NewNode<TLz_InsertStmt>(); AddTokens(i, {$1.token, $2.token}); $$.node = i; }
    ;

update_stmt
    : UPDATE table_ref
        { auto* u = NewNode<TLz_UpdateStmt>(); AddTokens(u, {$1.token}); $$.node = u; }
    ;

delete_stmt
    : DELETE FROM table_ref
        { auto* d = NewNode<TLz_DeleteStmt>(); AddTokens(d, {$1.token, $2.token}); $$.node = d; }
    ;

// Alias names of select targets (the names rules read it).
dotted_alias_name
    : alias_identifier                          { $$.list = List($1.token); }
    | dotted_alias_name '.' alias_identifier    { $$.list = Append($1.list, $3.token, $2.token); }
    ;
