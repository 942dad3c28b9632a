// Oracle SQL grammar fragment: MERGE INTO a target USING a table or a query
// ON a condition, with WHEN MATCHED THEN UPDATE SET ... and WHEN NOT MATCHED
// THEN INSERT ( columns ) VALUES ( values ), one or both, in either order.
// Included by lzyaccoraclesql.y after the DML fragment; the MERGE node's
// builder is in oracleclausenodes.*.

%token MERGE INTO USING ON WHEN MATCHED NOT THEN UPDATE SET INSERT VALUES

%expect 0

%type <node> merge_stmt opt_merge_alias merge_update_clause merge_insert_clause
%%

// The source is a name ($6.attr) or a query in parentheses ($6.node).
merge_stmt
    : MERGE INTO column_ref opt_merge_alias USING column_ref opt_merge_alias ON expr
      WHEN MATCHED THEN merge_update_clause WHEN NOT MATCHED THEN merge_insert_clause
        { $$.node = oradml::MergeStmt(*this, {$1.token, $2.token, $5.token, $8.token}, $3.attr, $4.node, $6.attr,
                                      nullptr, $7.node, $9.node, {$10.token, $11.token, $12.token}, $13.node,
                                      {$14.token, $15.token, $16.token, $17.token}, $18.node, true); }
    | MERGE INTO column_ref opt_merge_alias USING select_with_parens opt_merge_alias ON expr
      WHEN MATCHED THEN merge_update_clause WHEN NOT MATCHED THEN merge_insert_clause
        { $$.node = oradml::MergeStmt(*this, {$1.token, $2.token, $5.token, $8.token}, $3.attr, $4.node, nullptr,
                                      $6.node, $7.node, $9.node, {$10.token, $11.token, $12.token}, $13.node,
                                      {$14.token, $15.token, $16.token, $17.token}, $18.node, true); }
    | MERGE INTO column_ref opt_merge_alias USING column_ref opt_merge_alias ON expr
      WHEN NOT MATCHED THEN merge_insert_clause WHEN MATCHED THEN merge_update_clause
        { $$.node = oradml::MergeStmt(*this, {$1.token, $2.token, $5.token, $8.token}, $3.attr, $4.node, $6.attr,
                                      nullptr, $7.node, $9.node, {$15.token, $16.token, $17.token}, $18.node,
                                      {$10.token, $11.token, $12.token, $13.token}, $14.node, false); }
    | MERGE INTO column_ref opt_merge_alias USING select_with_parens opt_merge_alias ON expr
      WHEN NOT MATCHED THEN merge_insert_clause WHEN MATCHED THEN merge_update_clause
        { $$.node = oradml::MergeStmt(*this, {$1.token, $2.token, $5.token, $8.token}, $3.attr, $4.node, nullptr,
                                      $6.node, $7.node, $9.node, {$15.token, $16.token, $17.token}, $18.node,
                                      {$10.token, $11.token, $12.token, $13.token}, $14.node, false); }
    | MERGE INTO column_ref opt_merge_alias USING column_ref opt_merge_alias ON expr
      WHEN MATCHED THEN merge_update_clause
        { $$.node = oradml::MergeStmt(*this, {$1.token, $2.token, $5.token, $8.token}, $3.attr, $4.node, $6.attr,
                                      nullptr, $7.node, $9.node, {$10.token, $11.token, $12.token}, $13.node,
                                      {}, nullptr, true); }
    | MERGE INTO column_ref opt_merge_alias USING column_ref opt_merge_alias ON expr
      WHEN NOT MATCHED THEN merge_insert_clause
        { $$.node = oradml::MergeStmt(*this, {$1.token, $2.token, $5.token, $8.token}, $3.attr, $4.node, $6.attr,
                                      nullptr, $7.node, $9.node, {}, nullptr,
                                      {$10.token, $11.token, $12.token, $13.token}, $14.node, true); }
    | MERGE INTO column_ref opt_merge_alias USING select_with_parens opt_merge_alias ON expr
      WHEN MATCHED THEN merge_update_clause
        { $$.node = oradml::MergeStmt(*this, {$1.token, $2.token, $5.token, $8.token}, $3.attr, $4.node, nullptr,
                                      $6.node, $7.node, $9.node, {$10.token, $11.token, $12.token}, $13.node,
                                      {}, nullptr, true); }
    | MERGE INTO column_ref opt_merge_alias USING select_with_parens opt_merge_alias ON expr
      WHEN NOT MATCHED THEN merge_insert_clause
        { $$.node = oradml::MergeStmt(*this, {$1.token, $2.token, $5.token, $8.token}, $3.attr, $4.node, nullptr,
                                      $6.node, $7.node, $9.node, {}, nullptr,
                                      {$10.token, $11.token, $12.token, $13.token}, $14.node, true); }
    ;

opt_merge_alias
    : alias_clause                  { $$ = $1; }
    | %empty                        { $$.node = nullptr; }
    ;

merge_update_clause
    : UPDATE SET set_clause_list
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->List1 = $3.list; $$.node = h; }
    ;

// The column list in the holder's first list, the value list in its second.
merge_insert_clause
    : INSERT '(' select_list ')' VALUES '(' select_list ')'
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->List1 = $3.list; h->SetItem3($4.token);
          h->SetItem4($5.token); h->SetItem5($6.token); h->SetList2($7.list); h->SetItem6($8.token); $$.node = h; }
    ;
