// DB2 SQL grammar fragment: INSERT, UPDATE and DELETE with their targets, the
// INCLUDE column list and the SET assignments.

%token INSERT INTO UPDATE SET DELETE FROM INCLUDE VALUES WITH ONLY
%token MERGE USING ON WHEN MATCHED NOT AND THEN ELSE IGNORE

// INCLUDE after a target starts its INCLUDE column list, not an alias: the
// target is reduced first (its rules have the higher level).
%nonassoc INCLUDE
%nonassoc TARGET_END

// Shift/reduce conflicts, resolved by shifting:
// - INCLUDE ( after an INSERT target's name starts the INCLUDE column list,
//   not an alias with its column list: 1.
%expect 1

%type <node> insert_stmt insert_target insert_source update_stmt delete_stmt change_target
%type <node> include_columns include_item assignment opt_isolation
%type <node> merge_stmt merge_when merge_match merge_action opt_merge_else
%type <list> include_list assignment_list merge_when_list
%%

// ---- INSERT ----

// A target that is a name alone has productions of its own, so that a '('
// after it may start the column list or the parenthesised source query.
insert_stmt
    : INSERT INTO qualified_name insert_source opt_isolation
        { $$.node = db2sql::InsertStmt(this, $1.token, $2.token, db2sql::TableRef(this, $3.attr, nullptr, nullptr), nullptr,
                                       $4.node, $5.node); }
    | INSERT INTO qualified_name include_columns insert_source opt_isolation
        { $$.node = db2sql::InsertStmt(this, $1.token, $2.token, db2sql::TableRef(this, $3.attr, nullptr, nullptr), $4.node,
                                       $5.node, $6.node); }
    | INSERT INTO insert_target insert_source opt_isolation
        { $$.node = db2sql::InsertStmt(this, $1.token, $2.token, $3.node, nullptr, $4.node, $5.node); }
    | INSERT INTO insert_target include_columns insert_source opt_isolation
        { $$.node = db2sql::InsertStmt(this, $1.token, $2.token, $3.node, $4.node, $5.node, $6.node); }
    ;

opt_isolation
    : isolation                         { $$ = $1; }
    ;

insert_target
    : qualified_name '(' expr_list ')'
        { $$.node = db2sql::ColumnList(db2sql::TableRef(this, $1.attr, nullptr, nullptr), $2.token, $3.list, $4.token); }
    | subquery %prec TARGET_END         { $$.node = db2sql::TableRef(this, $1.node, nullptr, nullptr); }
    | qualified_name table_alias        { $$.node = db2sql::TableRef(this, $1.attr, $2.node, nullptr); }
    | subquery table_alias              { $$.node = db2sql::TableRef(this, $1.node, $2.node, nullptr); }
    ;

insert_source
    : select_query                      { $$.node = db2sql::InsertRest(this, $1.node, nullptr, nullptr, nullptr); }
    | subquery                          { $$.node = db2sql::InsertRest(this, $1.node, nullptr, nullptr, nullptr); }
    | VALUES values_rows                { $$.node = db2sql::InsertRest(this, nullptr, $1.token, $2.list, $2.node); }
    | with_query                        { $$.node = db2sql::InsertRest(this, $1.node, nullptr, nullptr, nullptr); }
    ;

include_columns
    : INCLUDE '(' include_list ')'
        { auto* c = NewNode<TLz_IncludeColumns>(); c->IncludeKeyword = $1.token; c->OpenParen = $2.token;
          c->Columns = $3.list; c->CloseParen = $4.token; $$.node = c; }
    ;

include_list
    : include_item                      { $$.list = NewList($1.node, false); }
    | include_list ',' include_item     { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

// Item1 the column name, Attr its type.
include_item
    : column_name data_type
        { auto* h = db2sql::Holder(this); h->Item1 = $1.token; h->Attr = $2.typeName; $$.node = h; }
    ;

// ---- UPDATE ----

update_stmt
    : UPDATE change_target SET assignment_list where_clause opt_isolation
        { $$.node = db2sql::UpdateStmt(this, $1.token, $2.node, nullptr, $3.token, $4.list,
                                           grammarbuilders::WhereKeywords($5.auxnode, $5.token), $5.node, $6.node); }
    | UPDATE change_target include_columns SET assignment_list where_clause opt_isolation
        { $$.node = db2sql::UpdateStmt(this, $1.token, $2.node, $3.node, $4.token, $5.list,
                                           grammarbuilders::WhereKeywords($6.auxnode, $6.token), $6.node, $7.node); }
    ;

change_target
    : qualified_name %prec TARGET_END   { $$.node = db2sql::TableRef(this, $1.attr, nullptr, nullptr); }
    | qualified_name '(' expr_list ')'
        { $$.node = db2sql::ParenList(db2sql::TableRef(this, $1.attr, nullptr, nullptr), $2.token, $3.list, $4.token); }
    | subquery %prec TARGET_END         { $$.node = db2sql::TableRef(this, $1.node, nullptr, nullptr); }
    | qualified_name table_alias        { $$.node = db2sql::TableRef(this, $1.attr, $2.node, nullptr); }
    | subquery table_alias              { $$.node = db2sql::TableRef(this, $1.node, $2.node, nullptr); }
    | ONLY '(' qualified_name ')'       { $$.node = db2sql::OnlyTable(this, $1.token, $2.token, $3.attr, $4.token, nullptr); }
    ;

assignment_list
    : assignment                        { $$.list = NewList($1.node, false); }
    | assignment_list ',' assignment    { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

assignment
    : qualified_name '=' expr
        { TLz_Node* e = NewExpression(Expr_Assign, $2.token, HandOnName($1.attr), $3.operand); db2sql::AddTokens(e, {$2.token});
          $$.node = e; }
    | '(' expr ')' comparison_op subquery
        { $$.node = NewExpression(Expr_Comparison, $4.token, db2sql::Paren(this, $2.node, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_list ')' comparison_op subquery
        { $$.node = NewExpression(Expr_Comparison, $4.token, db2sql::Paren(this, $2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_list ')' comparison_op '(' row_list ')'
        { $$.node = NewExpression(Expr_Comparison, $4.token, db2sql::Paren(this, $2.list, $1.token, $3.token),
                                  db2sql::Paren(this, $6.list, $5.token, $7.token)); }
    ;

// ---- DELETE ----

delete_stmt
    : DELETE FROM change_target where_clause opt_isolation
        { $$.node = db2sql::DeleteStmt(this, $1.token, $2.token, $3.node, nullptr, nullptr,
                                           grammarbuilders::WhereKeywords($4.auxnode, $4.token), $4.node, $5.node); }
    | DELETE FROM change_target include_columns where_clause opt_isolation
        { $$.node = db2sql::DeleteStmt(this, $1.token, $2.token, $3.node, $4.node, nullptr,
                                           grammarbuilders::WhereKeywords($5.auxnode, $5.token), $5.node, $6.node); }
    | DELETE FROM change_target include_columns assignment_list where_clause opt_isolation
        { $$.node = db2sql::DeleteStmt(this, $1.token, $2.token, $3.node, $4.node, $5.list,
                                           grammarbuilders::WhereKeywords($6.auxnode, $6.token), $6.node, $7.node); }
    ;

// ---- MERGE ----

merge_stmt
    : MERGE INTO qualified_name USING table_ref ON expr merge_when_list opt_merge_else
        { $$.node = db2sql::MergeStmt(this, {$1.token, $2.token, $4.token, $6.token},
                                      db2sql::TableRef(this, $3.attr, nullptr, nullptr), $5.node, $7.node, $8.list, $9.node); }
    | MERGE INTO qualified_name table_alias USING table_ref ON expr merge_when_list opt_merge_else
        { $$.node = db2sql::MergeStmt(this, {$1.token, $2.token, $5.token, $7.token},
                                      db2sql::TableRef(this, $3.attr, $4.node, nullptr), $6.node, $8.node, $9.list, $10.node); }
    | MERGE INTO subquery USING table_ref ON expr merge_when_list opt_merge_else
        { $$.node = db2sql::MergeStmt(this, {$1.token, $2.token, $4.token, $6.token},
                                      db2sql::TableRef(this, $3.node, nullptr, nullptr), $5.node, $7.node, $8.list, $9.node); }
    | MERGE INTO subquery table_alias USING table_ref ON expr merge_when_list opt_merge_else
        { $$.node = db2sql::MergeStmt(this, {$1.token, $2.token, $5.token, $7.token},
                                      db2sql::TableRef(this, $3.node, $4.node, nullptr), $6.node, $8.node, $9.list, $10.node); }
    ;

// The WHEN clauses follow one another without separators.
merge_when_list
    : merge_when                        { $$.list = NewList($1.node, false); }
    | merge_when_list merge_when        { $$.list = db2sql::Append(this, $1.list, $2.node, nullptr); }
    ;

merge_when
    : WHEN merge_match THEN merge_action
        { $$.node = db2sql::MergeWhen(this, $1.token, $2.node, $3.token, $4.node, nullptr); }
    | WHEN merge_match THEN signal_stmt
        { $$.node = db2sql::MergeWhen(this, $1.token, $2.node, $3.token, nullptr, $4.node); }
    ;

merge_match
    : MATCHED                           { $$.node = db2sql::Items(this, {$1.token}); }
    | NOT MATCHED                       { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | MATCHED AND expr
        { auto* h = db2sql::Items(this, {$1.token, $2.token}); h->Node1 = $3.node; $$.node = h; }
    | NOT MATCHED AND expr
        { auto* h = db2sql::Items(this, {$1.token, $2.token, $3.token}); h->Node1 = $4.node; $$.node = h; }
    ;

// Int1 the action kind: 1 UPDATE SET, 2 INSERT ... VALUES (the column items in
// List1, the value items in the second list), 3 DELETE.
merge_action
    : UPDATE SET assignment_list
        { auto* h = db2sql::Items(this, {$1.token, $2.token}); h->Int1 = 1; h->List1 = $3.list; $$.node = h; }
    | INSERT '(' select_list ')' VALUES '(' select_list ')'
        { auto* h = db2sql::Items(this, {$1.token, $2.token, $4.token, $5.token, $6.token, $8.token});
          h->Int1 = 2; h->List1 = $3.list; h->SetList2($7.list); $$.node = h; }
    | DELETE
        { auto* h = db2sql::Items(this, {$1.token}); h->Int1 = 3; $$.node = h; }
    ;

opt_merge_else
    : ELSE IGNORE                       { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | %empty                            { $$.node = nullptr; }
    ;
