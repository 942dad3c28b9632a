// MS Access grammar fragment: INSERT, UPDATE and DELETE.

%token INSERT INTO VALUES UPDATE SET DELETE FROM

// INSERT INTO t VALUES ...: VALUES starts the values, it is not the target's
// alias (a name word otherwise): the bare target reduces before VALUES.
%nonassoc VALUES
%nonassoc INSERT_TARGET

// Shift/reduce conflicts, resolved by shifting:
// - after INSERT [INTO] t and after its alias the '(' opens the target's
//   column list, not a parenthesised source query: 2.
%expect 2

%type <node> insert_stmt insert_target insert_rest update_stmt assignment delete_stmt
%type <list> update_tables assignment_list
%%

// ---- INSERT ----

insert_stmt
    : INSERT INTO insert_target insert_rest
        { $$.node = Insert(*this, $1.token, $2.token, $3.node, $4.node); }
    | INSERT insert_target insert_rest
        { $$.node = Insert(*this, $1.token, nullptr, $2.node, $3.node); }
    | INSERT INTO paren_query insert_rest
        { $$.node = Insert(*this, $1.token, $2.token, TableRef(*this, $3.node, nullptr), $4.node); }
    | INSERT paren_query insert_rest
        { $$.node = Insert(*this, $1.token, nullptr, TableRef(*this, $2.node, nullptr), $3.node); }
    ;

insert_target
    : name %prec INSERT_TARGET
        { $$.node = InsertTarget(*this, $1.node, nullptr, nullptr, nullptr, nullptr); }
    | name table_alias
        { $$.node = InsertTarget(*this, $1.node, $2.node, nullptr, nullptr, nullptr); }
    | name '(' ')'
        { $$.node = InsertTarget(*this, $1.node, nullptr, $2.token, nullptr, $3.token); }
    | name '(' expr_list ')'
        { $$.node = InsertTarget(*this, $1.node, nullptr, $2.token, $3.list, $4.token); }
    | name table_alias '(' ')'
        { $$.node = InsertTarget(*this, $1.node, $2.node, $3.token, nullptr, $4.token); }
    | name table_alias '(' expr_list ')'
        { $$.node = InsertTarget(*this, $1.node, $2.node, $3.token, $4.list, $5.token); }
    ;

insert_rest
    : VALUES '(' select_list ')'        { $$.node = ValuesRest(*this, $1.token, $2.token, $3.list, $4.token); }
    | query                             { $$.node = QueryRest(*this, $1.node); }
    ;

// ---- UPDATE ----

update_stmt
    : UPDATE update_tables SET assignment_list from_clause where_clause
        { $$.node = Update(*this, $1.token, $2.list, $3.token, $4.list, $5.token, NodeList($5), $6.token, $6.node); }
    ;

update_tables
    : table_ref                         { $$.list = List($1.node); }
    | update_tables ',' table_ref       { $$.list = Append($1.list, $3.node, $2.token); }
    ;

assignment_list
    : assignment                        { $$.list = List($1.node); }
    | assignment_list ',' assignment    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

assignment
    : name '=' expr
        { $$.node = ExprWithTokens(*this, Expr_Assign, $2.token, HandOnName($1.node), $3.operand, {$2.token}); }
    | AT_NAME '=' expr
        { $$.node = ExprWithTokens(*this, Expr_Assign, $2.token, HandOnName(NewAttr($1.token)), $3.operand, {$2.token}); }
    | '(' expr ')' comparison_operator paren_query
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.node, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_value_list ')' comparison_operator paren_query
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_value_list ')' comparison_operator '(' row_value_list ')'
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                  Paren($6.list, $5.token, $7.token)); }
    ;

// ---- DELETE ----

delete_stmt
    : DELETE FROM named_table where_clause
        { $$.node = Delete(*this, $1.token, nullptr, $2.token, $3.node, $4.token, $4.node); }
    | DELETE select_list FROM named_table where_clause
        { $$.node = Delete(*this, $1.token, $2.list, $3.token, $4.node, $5.token, $5.node); }
    ;
