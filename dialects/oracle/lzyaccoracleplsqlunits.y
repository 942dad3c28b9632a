// PL/SQL grammar: the stored units: procedures and functions (also nested in
// a declaration section, a package body or a type body) and their
// specifications, packages, triggers and CREATE TYPE.
%token PROCEDURE FUNCTION RETURN PIPELINED DETERMINISTIC PARALLEL_ENABLE AUTHID IS AS IN OUT NOCOPY
%token BEGIN END EXIT PACKAGE BODY PRAGMA SERIALLY_REUSABLE RESTRICT_REFERENCES TIMESTAMP DEFAULT
%token TRIGGER BEFORE AFTER INSTEAD OF ON NESTED TABLE OR DELETE INSERT UPDATE SCHEMA DATABASE
%token ALTER ANALYZE ASSOCIATE STATISTICS AUDIT COMMENT CREATE DISASSOCIATE DROP GRANT NOAUDIT RENAME
%token REVOKE TRUNCATE DDL REFERENCING OLD NEW PARENT FOR EACH ROW WHEN TYPE OID OBJECT UNDER FINAL
%token INSTANTIABLE NOT OVERRIDING MEMBER MAP ORDER

// Declared shift/reduce conflicts, each resolved by shifting:
// - TYPE BODY and PACKAGE BODY before AUTHID or OID: BODY is the keyword of a
//   body, not the unit's name: 3.
%expect 3

%type <node> create_procedure create_function procedure_body function_body procedure_spec function_spec
%type <node> parameter_decl invoker_rights_clause opt_invoker_rights_clause
%type <auxnode> opt_formal_parameters opt_function_properties
%type <list> parameter_decl_list
%type <token> opt_pipelined is_or_as
%type <attr> subprogram_name
%type <node> create_package package_spec package_body package_spec_item package_body_item
%type <node> package_declaration package_pragma pragma_restrict_references
%type <list> package_spec_item_list package_body_item_list
%type <node> create_trigger trigger_timing trigger_event_clause dml_event_clause dml_event
%type <node> opt_referencing_clause referencing_item opt_for_each_row ddl_event_clause ddl_event
%type <node> database_event_clause database_event opt_trigger_when_clause
%type <list> dml_event_list referencing_item_list ddl_event_list database_event_list
%type <node> create_type create_object_type create_type_body create_incomplete_type opt_oid_clause
%type <node> final_clause instantiable_clause attribute_decl element_spec inheritance_clause
%type <node> subprogram_spec map_order_function_spec type_body_member member_subprogram_body
%type <node> map_order_function_body
%type <list> attribute_decl_list element_spec_list opt_inheritance_clauses inheritance_clause_list
%type <list> type_body_member_list
%type <token> member_keyword map_or_order
%type <auxnode> opt_type_clauses
%%
// ---- Procedures and functions ----
create_procedure
    : opt_create_or_replace PROCEDURE subprogram_name opt_formal_parameters opt_invoker_rights_clause is_or_as
      declare_item_list BEGIN seq_of_statements opt_exception_section END opt_end_label
        { $$.node = plsqlbuild::Subprogram(this, $1.node, $2.token, $3.attr, $4.auxnode, nullptr, nullptr, nullptr,
                                           nullptr, $5.node, $6.token, $7.list, $8.token, $9.list, $10.auxnode,
                                           $11.token, $12.token); }
    | opt_create_or_replace PROCEDURE subprogram_name opt_formal_parameters opt_invoker_rights_clause is_or_as
      BEGIN seq_of_statements opt_exception_section END opt_end_label
        { $$.node = plsqlbuild::Subprogram(this, $1.node, $2.token, $3.attr, $4.auxnode, nullptr, nullptr, nullptr,
                                           nullptr, $5.node, $6.token, nullptr, $7.token, $8.list, $9.auxnode,
                                           $10.token, $11.token); }
    ;
procedure_body
    : PROCEDURE subprogram_name opt_formal_parameters opt_invoker_rights_clause is_or_as
      declare_item_list BEGIN seq_of_statements opt_exception_section END opt_end_label
        { $$.node = plsqlbuild::Subprogram(this, nullptr, $1.token, $2.attr, $3.auxnode, nullptr, nullptr, nullptr,
                                           nullptr, $4.node, $5.token, $6.list, $7.token, $8.list, $9.auxnode,
                                           $10.token, $11.token); }
    | PROCEDURE subprogram_name opt_formal_parameters opt_invoker_rights_clause is_or_as
      BEGIN seq_of_statements opt_exception_section END opt_end_label
        { $$.node = plsqlbuild::Subprogram(this, nullptr, $1.token, $2.attr, $3.auxnode, nullptr, nullptr, nullptr,
                                           nullptr, $4.node, $5.token, nullptr, $6.token, $7.list, $8.auxnode,
                                           $9.token, $10.token); }
    ;
create_function
    : opt_create_or_replace FUNCTION subprogram_name opt_formal_parameters RETURN datatype opt_function_properties
      opt_invoker_rights_clause is_or_as declare_item_list BEGIN seq_of_statements opt_exception_section END opt_end_label
        { $$.node = plsqlbuild::Subprogram(this, $1.node, $2.token, $3.attr, $4.auxnode, $5.token, $6.typeName, nullptr,
                                           $7.auxnode, $8.node, $9.token, $10.list, $11.token, $12.list, $13.auxnode,
                                           $14.token, $15.token); }
    | opt_create_or_replace FUNCTION subprogram_name opt_formal_parameters RETURN datatype opt_function_properties
      opt_invoker_rights_clause is_or_as BEGIN seq_of_statements opt_exception_section END opt_end_label
        { $$.node = plsqlbuild::Subprogram(this, $1.node, $2.token, $3.attr, $4.auxnode, $5.token, $6.typeName, nullptr,
                                           $7.auxnode, $8.node, $9.token, nullptr, $10.token, $11.list, $12.auxnode,
                                           $13.token, $14.token); }
    // A PIPELINED unit needs its declarations.
    | opt_create_or_replace FUNCTION subprogram_name opt_formal_parameters RETURN datatype PIPELINED
      opt_function_properties opt_invoker_rights_clause is_or_as declare_item_list BEGIN seq_of_statements
      opt_exception_section END label_name
        { $$.node = plsqlbuild::Subprogram(this, $1.node, $2.token, $3.attr, $4.auxnode, $5.token, $6.typeName, $7.token,
                                           $8.auxnode, $9.node, $10.token, $11.list, $12.token, $13.list, $14.auxnode,
                                           $15.token, $16.token); }
    | opt_create_or_replace FUNCTION subprogram_name opt_formal_parameters RETURN datatype PIPELINED
      opt_function_properties opt_invoker_rights_clause is_or_as declare_item_list BEGIN seq_of_statements
      opt_exception_section END
        { $$.node = plsqlbuild::Subprogram(this, $1.node, $2.token, $3.attr, $4.auxnode, $5.token, $6.typeName, $7.token,
                                           $8.auxnode, $9.node, $10.token, $11.list, $12.token, $13.list, $14.auxnode,
                                           $15.token, nullptr); }
    ;
function_body
    : FUNCTION subprogram_name opt_formal_parameters RETURN datatype opt_pipelined is_or_as declare_item_list
      BEGIN seq_of_statements opt_exception_section END opt_end_label
        { $$.node = plsqlbuild::Subprogram(this, nullptr, $1.token, $2.attr, $3.auxnode, $4.token, $5.typeName, $6.token,
                                           nullptr, nullptr, $7.token, $8.list, $9.token, $10.list, $11.auxnode,
                                           $12.token, $13.token); }
    | FUNCTION subprogram_name opt_formal_parameters RETURN datatype opt_pipelined is_or_as
      BEGIN seq_of_statements opt_exception_section END opt_end_label
        { $$.node = plsqlbuild::Subprogram(this, nullptr, $1.token, $2.attr, $3.auxnode, $4.token, $5.typeName, $6.token,
                                           nullptr, nullptr, $7.token, nullptr, $8.token, $9.list, $10.auxnode,
                                           $11.token, $12.token); }
    ;
procedure_spec
    : PROCEDURE subprogram_name opt_formal_parameters
        { $$.node = plsqlbuild::Spec(this, $1.token, $2.attr, $3.auxnode, nullptr, nullptr, nullptr); }
    ;
function_spec
    : FUNCTION subprogram_name opt_formal_parameters RETURN datatype opt_pipelined
        { $$.node = plsqlbuild::Spec(this, $1.token, $2.attr, $3.auxnode, $4.token, $5.typeName, $6.token); }
    ;
opt_formal_parameters
    : '(' parameter_decl_list ')'
        { auto* h = Holder(); h->List1 = $2.list; AddTokens(h, {$1.token, $3.token}); $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(); }
    ;
parameter_decl_list
    : parameter_decl                    { $$.list = List($1.node); }
    | parameter_decl_list ',' parameter_decl { $$.list = Append($1.list, $3.node, $2.token); }
    ;
parameter_decl
    : parameter_name datatype opt_declaration_expr
        { $$.node = Build<TLzPlsql_ParameterDecl>({.NameToken = $1.token, .DataType = $2.typeName,
            .DefaultClause = $3.node, .Mode = 1}); }
    | parameter_name IN datatype opt_declaration_expr
        { $$.node = Build<TLzPlsql_ParameterDecl>({.NameToken = $1.token, .DataType = $3.typeName,
            .DefaultClause = $4.node, .Mode = 2}, {$2.token}); }
    | parameter_name OUT datatype opt_declaration_expr
        { $$.node = Build<TLzPlsql_ParameterDecl>({.NameToken = $1.token, .DataType = $3.typeName,
            .DefaultClause = $4.node, .Mode = 3}, {$2.token}); }
    | parameter_name IN OUT datatype opt_declaration_expr
        { $$.node = Build<TLzPlsql_ParameterDecl>({.NameToken = $1.token, .DataType = $4.typeName,
            .DefaultClause = $5.node, .Mode = 4}, {$2.token, $3.token}); }
    | parameter_name IN NOCOPY datatype opt_declaration_expr
        { $$.node = Build<TLzPlsql_ParameterDecl>({.NameToken = $1.token, .NoCopyToken = $3.token,
            .DataType = $4.typeName, .DefaultClause = $5.node, .Mode = 2}, {$2.token}); }
    | parameter_name OUT NOCOPY datatype opt_declaration_expr
        { $$.node = Build<TLzPlsql_ParameterDecl>({.NameToken = $1.token, .NoCopyToken = $3.token,
            .DataType = $4.typeName, .DefaultClause = $5.node, .Mode = 3}, {$2.token}); }
    | parameter_name IN OUT NOCOPY datatype opt_declaration_expr
        { $$.node = Build<TLzPlsql_ParameterDecl>({.NameToken = $1.token, .NoCopyToken = $4.token,
            .DataType = $5.typeName, .DefaultClause = $6.node, .Mode = 4}, {$2.token, $3.token}); }
    | %empty                            { $$.node = NewNode<TLzPlsql_ParameterDecl>(); }
    ;
opt_function_properties
    : DETERMINISTIC                     { auto* h = Holder(); AddTokens(h, {$1.token}); $$.auxnode = h; }
    | PARALLEL_ENABLE                   { auto* h = Holder(); AddTokens(h, {$1.token}); $$.auxnode = h; }
    | PARALLEL_ENABLE DETERMINISTIC     { auto* h = Holder(); AddTokens(h, {$1.token, $2.token}); $$.auxnode = h; }
    | %empty                            { $$.auxnode = nullptr; }
    ;
opt_pipelined
    : PIPELINED                         { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;
invoker_rights_clause
    : AUTHID identifier                 { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.node = h; }
    ;
opt_invoker_rights_clause
    : invoker_rights_clause             { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;
is_or_as
    : IS                                { $$.token = $1.token; }
    | AS                                { $$.token = $1.token; }
    ;
subprogram_name
    : qualified_name                    { $$ = $1; }
    | EXIT                              { $$.attr = oracleexpr::Attr(this, $1.token, nullptr, nullptr); }
    ;

// ---- Packages ----
create_package
    : package_spec                      { $$ = $1; }
    | package_body                      { $$ = $1; }
    ;
package_spec
    : opt_create_or_replace PACKAGE subprogram_name opt_invoker_rights_clause is_or_as package_spec_item_list
      END opt_end_label
        { auto* p = plsqlbuild::Package(this, $1.node, $3.attr, $5.token, $6.list, $8.token, {$2.token, $7.token});
          p->InvokerRights = $4.node; $$.node = p; }
    ;
package_body
    : opt_create_or_replace PACKAGE BODY subprogram_name is_or_as package_body_item_list END opt_end_label
        { auto* p = plsqlbuild::Package(this, $1.node, $4.attr, $5.token, $6.list, $8.token, {$2.token, $7.token, $3.token});
          p->IsBody = 1; $$.node = p; }
    | opt_create_or_replace PACKAGE BODY subprogram_name is_or_as package_body_item_list BEGIN seq_of_statements
      opt_exception_section END opt_end_label
        { auto* p = plsqlbuild::Package(this, $1.node, $4.attr, $5.token, $6.list, $11.token,
                                        {$2.token, $10.token, $3.token, $7.token});
          p->IsBody = 1; p->Statements = $8.list;
          p->ExceptionHandlers = oracleexpr::AsHolder($9.auxnode)->List1;
          p->ExceptionToken = static_cast<TSourceToken*>(oracleexpr::AsHolder($9.auxnode)->Item1);
          $$.node = p; }
    ;
package_spec_item_list
    : package_spec_item                 { $$.list = List($1.node); }
    | package_spec_item_list package_spec_item { $$.list = AppendToList($1.list, $2.node, false); }
    ;
package_body_item_list
    : package_body_item                 { $$.list = List($1.node); }
    | package_body_item_list package_body_item { $$.list = AppendToList($1.list, $2.node, false); }
    ;
package_spec_item
    : package_declaration ';'           { $$.node = Ended($1.node, $2.token); }
    | cursor_specification ';'          { $$.node = Ended($1.node, $2.token); }
    | cursor_declaration                { $$.node = Ended($1.node, nullptr); }
    | cursor_declaration ';'            { $$.node = Ended($1.node, $2.token); }
    | function_spec ';'                 { $$.node = Ended($1.node, $2.token); }
    | procedure_spec ';'                { $$.node = Ended($1.node, $2.token); }
    ;
package_body_item
    : package_declaration ';'           { $$.node = Ended($1.node, $2.token); }
    | cursor_declaration                { $$.node = Ended($1.node, nullptr); }
    | function_body ';'                 { $$.node = Ended($1.node, $2.token); }
    | procedure_body ';'                { $$.node = Ended($1.node, $2.token); }
    | function_spec ';'                 { $$.node = Ended($1.node, $2.token); }
    | procedure_spec ';'                { $$.node = Ended($1.node, $2.token); }
    ;
package_declaration
    : variable_declaration { $$ = $1; } | plsql_type_definition { $$ = $1; } | constant_declaration { $$ = $1; }
    | exception_declaration { $$ = $1; } | subtype_declaration { $$ = $1; } | pragma_exception_init { $$ = $1; }
    | pragma_autonomous_transaction { $$ = $1; } | package_pragma { $$ = $1; }
    ;
package_pragma
    : PRAGMA SERIALLY_REUSABLE
        { auto* p = NewStatement<_TLzPlsql_PragmaDeclStmt>(); AddTokens(p, {$1.token, $2.token}); $$.node = p; }
    | pragma_restrict_references        { $$ = $1; }
    | PRAGMA TIMESTAMP '(' string_literal ')'
        { auto* p = NewStatement<_TLzPlsql_PragmaDeclStmt>(); p->IsTimestamp = 1;
          AddTokens(p, {$1.token, $2.token, $3.token, $4.token, $5.token}); $$.node = p; }
    ;
pragma_restrict_references
    : PRAGMA RESTRICT_REFERENCES '(' identifier_list ')'
        { auto* p = NewStatement<_TLzPlsql_PragmaDeclStmt>(); p->NameList = $4.list;
          AddTokens(p, {$1.token, $2.token, $3.token, $5.token}); $$.node = p; }
    | PRAGMA RESTRICT_REFERENCES '(' DEFAULT ',' identifier_list ')'
        { auto* p = NewStatement<_TLzPlsql_PragmaDeclStmt>(); p->NameList = $6.list;
          AddTokens(p, {$1.token, $2.token, $3.token, $4.token, $5.token, $7.token}); $$.node = p; }
    ;

// ---- Triggers ----
// The event clause: Int1 1 DML, 2 DDL, 3 database events; List1 the events;
// Node1 the table of a DML clause, Item6 its REFERENCING clause and Item7 its
// FOR EACH ROW holder; the other words in Item1 ...
create_trigger
    : opt_create_or_replace TRIGGER qualified_name trigger_timing trigger_event_clause opt_trigger_when_clause
      plsql_block
        { $$.node = Build<_TLzPlsql_Trigger>({.CreateOrReplace = $1.node, .TriggerToken = $2.token,
            .TriggerName = $3.attr,
                                              .Timing = $4.node, .EventClause = $5.node, .WhenClause = $6.node, .Body = $7.node}); }
    | opt_create_or_replace TRIGGER qualified_name trigger_timing trigger_event_clause opt_trigger_when_clause
      raw_call_stmt
        { $$.node = Build<_TLzPlsql_Trigger>({.CreateOrReplace = $1.node, .TriggerToken = $2.token,
            .TriggerName = $3.attr,
                                              .Timing = $4.node, .EventClause = $5.node, .WhenClause = $6.node,
                                              .CallBody = $7.node}); }
    ;
trigger_timing
    : BEFORE                            { $$.node = oracleexpr::Items(this, {$1.token}); }
    | AFTER                             { $$.node = oracleexpr::Items(this, {$1.token}); }
    | INSTEAD OF                        { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    ;
trigger_event_clause
    : dml_event_clause                  { oracleexpr::AsHolder($1.node)->Int1 = 1; $$ = $1; }
    | ddl_event_clause                  { oracleexpr::AsHolder($1.node)->Int1 = 2; $$ = $1; }
    | database_event_clause             { oracleexpr::AsHolder($1.node)->Int1 = 3; $$ = $1; }
    ;
dml_event_clause
    : dml_event_list ON qualified_name opt_referencing_clause opt_for_each_row
        { auto* h = oracleexpr::Items(this, {$2.token}); h->List1 = $1.list; h->Node1 = $3.attr;
          h->SetItem6($4.node); h->SetItem7($5.node); $$.node = h; }
    | dml_event_list ON NESTED TABLE identifier OF qualified_name opt_referencing_clause opt_for_each_row
        { auto* h = oracleexpr::Items(this, {$2.token, $3.token, $4.token, $5.token, $6.token}); h->List1 = $1.list;
          h->Node1 = $7.attr; h->SetItem6($8.node); h->SetItem7($9.node); $$.node = h; }
    ;
dml_event_list
    : dml_event                         { $$.list = List($1.node); }
    | dml_event_list OR dml_event       { $$.list = Append($1.list, $3.node, $2.token); }
    ;
dml_event
    : DELETE                            { $$.node = oracleexpr::Items(this, {$1.token}); }
    | INSERT                            { $$.node = oracleexpr::Items(this, {$1.token}); }
    | UPDATE                            { $$.node = oracleexpr::Items(this, {$1.token}); }
    | UPDATE OF identifier_list
        { auto* h = oracleexpr::Items(this, {$1.token, $2.token}); h->List1 = $3.list; $$.node = h; }
    ;
opt_referencing_clause
    : REFERENCING referencing_item_list
        { auto* r = NewNode<TLz_OracleReferencingClause>(); r->ReferencingToken = $1.token; r->Items = $2.list;
          $$.node = r; }
    | %empty                            { $$.node = nullptr; }
    ;
referencing_item_list
    : referencing_item                  { $$.list = List($1.node); }
    | referencing_item_list referencing_item { $$.list = AppendToList($1.list, $2.node, false); }
    ;
referencing_item
    : OLD expr                          { auto* h = oracleexpr::Items(this, {$1.token}); h->Node1 = $2.node; $$.node = h; }
    | OLD AS expr
        { auto* h = oracleexpr::Items(this, {$1.token, $2.token}); h->Node1 = $3.node; $$.node = h; }
    | NEW expr                          { auto* h = oracleexpr::Items(this, {$1.token}); h->Node1 = $2.node; $$.node = h; }
    | NEW AS expr
        { auto* h = oracleexpr::Items(this, {$1.token, $2.token}); h->Node1 = $3.node; $$.node = h; }
    | PARENT expr                       { auto* h = oracleexpr::Items(this, {$1.token}); h->Node1 = $2.node; $$.node = h; }
    | PARENT AS expr
        { auto* h = oracleexpr::Items(this, {$1.token, $2.token}); h->Node1 = $3.node; $$.node = h; }
    ;
opt_for_each_row
    : FOR EACH ROW                      { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.node = nullptr; }
    ;
ddl_event_clause
    : ddl_event_list ON SCHEMA
        { auto* h = oracleexpr::Items(this, {$2.token, $3.token}); h->List1 = $1.list; $$.node = h; }
    | ddl_event_list ON identifier '.' SCHEMA
        { auto* h = oracleexpr::Items(this, {$2.token, $3.token, $4.token, $5.token}); h->List1 = $1.list; $$.node = h; }
    | ddl_event_list ON DATABASE
        { auto* h = oracleexpr::Items(this, {$2.token, $3.token}); h->List1 = $1.list; $$.node = h; }
    ;
ddl_event_list
    : ddl_event                         { $$.list = List($1.node); }
    | ddl_event_list OR ddl_event       { $$.list = Append($1.list, $3.node, $2.token); }
    ;
ddl_event
    : ALTER { $$.node = oracleexpr::Items(this, {$1.token}); }
    | ANALYZE { $$.node = oracleexpr::Items(this, {$1.token}); }
    | ASSOCIATE STATISTICS { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | AUDIT { $$.node = oracleexpr::Items(this, {$1.token}); }
    | COMMENT { $$.node = oracleexpr::Items(this, {$1.token}); }
    | CREATE { $$.node = oracleexpr::Items(this, {$1.token}); }
    | DISASSOCIATE STATISTICS { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | DROP { $$.node = oracleexpr::Items(this, {$1.token}); }
    | GRANT { $$.node = oracleexpr::Items(this, {$1.token}); }
    | NOAUDIT { $$.node = oracleexpr::Items(this, {$1.token}); }
    | RENAME { $$.node = oracleexpr::Items(this, {$1.token}); }
    | REVOKE { $$.node = oracleexpr::Items(this, {$1.token}); }
    | TRUNCATE { $$.node = oracleexpr::Items(this, {$1.token}); }
    | DDL { $$.node = oracleexpr::Items(this, {$1.token}); }
    ;
database_event_clause
    : database_event_list ON SCHEMA
        { auto* h = oracleexpr::Items(this, {$2.token, $3.token}); h->List1 = $1.list; $$.node = h; }
    | database_event_list ON identifier '.' SCHEMA
        { auto* h = oracleexpr::Items(this, {$2.token, $3.token, $4.token, $5.token}); h->List1 = $1.list; $$.node = h; }
    | database_event_list ON DATABASE
        { auto* h = oracleexpr::Items(this, {$2.token, $3.token}); h->List1 = $1.list; $$.node = h; }
    ;
database_event_list
    : database_event                    { $$.list = List($1.node); }
    | database_event_list OR database_event { $$.list = Append($1.list, $3.node, $2.token); }
    ;
database_event
    : identifier                        { $$.node = oracleexpr::Items(this, {$1.token}); }
    ;
opt_trigger_when_clause
    : WHEN '(' expr ')'
        { auto* h = oracleexpr::Items(this, {$1.token, $2.token, $4.token}); h->Node1 = $3.node; $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

// ---- CREATE TYPE ----
create_type
    : create_object_type { $$ = $1; } | create_type_body { $$ = $1; } | create_incomplete_type { $$ = $1; }
    | create_varray_type { $$ = $1; } | create_table_type { $$ = $1; }
    ;
create_incomplete_type
    : opt_create_or_replace TYPE qualified_name
        { auto* t = NewStatement<_TLzPlsql_CreateType>(); t->CreateOrReplace = $1.node; t->TypeToken = $2.token;
          t->TypeName = $3.attr; $$.node = t; }
    ;
create_object_type
    : opt_create_or_replace TYPE qualified_name opt_oid_clause is_or_as OBJECT '(' attribute_decl_list ')'
      opt_type_clauses
        { $$.node = plsqlbuild::ObjectType(this, $1.node, $2.token, $3.attr, $4.node, nullptr, $5.token, $6.token, nullptr,
                                           nullptr, $7.token, $8.list, nullptr, nullptr, $9.token, plsqlbuild::Part($10.auxnode, 1), plsqlbuild::Part($10.auxnode, 2)); }
    | opt_create_or_replace TYPE qualified_name opt_oid_clause is_or_as OBJECT '(' attribute_decl_list ','
      element_spec_list ')' opt_type_clauses
        { $$.node = plsqlbuild::ObjectType(this, $1.node, $2.token, $3.attr, $4.node, nullptr, $5.token, $6.token, nullptr,
                                           nullptr, $7.token, $8.list, $9.token, $10.list, $11.token, plsqlbuild::Part($12.auxnode, 1), plsqlbuild::Part($12.auxnode, 2)); }
    | opt_create_or_replace TYPE qualified_name opt_oid_clause invoker_rights_clause is_or_as OBJECT '('
      attribute_decl_list ')' opt_type_clauses
        { $$.node = plsqlbuild::ObjectType(this, $1.node, $2.token, $3.attr, $4.node, $5.node, $6.token, $7.token, nullptr,
                                           nullptr, $8.token, $9.list, nullptr, nullptr, $10.token, plsqlbuild::Part($11.auxnode, 1), plsqlbuild::Part($11.auxnode, 2)); }
    | opt_create_or_replace TYPE qualified_name opt_oid_clause invoker_rights_clause is_or_as OBJECT '('
      attribute_decl_list ',' element_spec_list ')' opt_type_clauses
        { $$.node = plsqlbuild::ObjectType(this, $1.node, $2.token, $3.attr, $4.node, $5.node, $6.token, $7.token, nullptr,
                                           nullptr, $8.token, $9.list, $10.token, $11.list, $12.token, plsqlbuild::Part($13.auxnode, 1), plsqlbuild::Part($13.auxnode, 2)); }
    | opt_create_or_replace TYPE qualified_name opt_oid_clause UNDER qualified_name '(' attribute_decl_list ')'
      opt_type_clauses
        { $$.node = plsqlbuild::ObjectType(this, $1.node, $2.token, $3.attr, $4.node, nullptr, nullptr, nullptr, $5.token,
                                           $6.attr, $7.token, $8.list, nullptr, nullptr, $9.token, plsqlbuild::Part($10.auxnode, 1), plsqlbuild::Part($10.auxnode, 2)); }
    | opt_create_or_replace TYPE qualified_name opt_oid_clause UNDER qualified_name '(' attribute_decl_list ','
      element_spec_list ')' opt_type_clauses
        { $$.node = plsqlbuild::ObjectType(this, $1.node, $2.token, $3.attr, $4.node, nullptr, nullptr, nullptr, $5.token,
                                           $6.attr, $7.token, $8.list, $9.token, $10.list, $11.token, plsqlbuild::Part($12.auxnode, 1), plsqlbuild::Part($12.auxnode, 2)); }
    | opt_create_or_replace TYPE qualified_name opt_oid_clause invoker_rights_clause UNDER qualified_name '('
      attribute_decl_list ')' opt_type_clauses
        { $$.node = plsqlbuild::ObjectType(this, $1.node, $2.token, $3.attr, $4.node, $5.node, nullptr, nullptr, $6.token,
                                           $7.attr, $8.token, $9.list, nullptr, nullptr, $10.token, plsqlbuild::Part($11.auxnode, 1), plsqlbuild::Part($11.auxnode, 2)); }
    | opt_create_or_replace TYPE qualified_name opt_oid_clause invoker_rights_clause UNDER qualified_name '('
      attribute_decl_list ',' element_spec_list ')' opt_type_clauses
        { $$.node = plsqlbuild::ObjectType(this, $1.node, $2.token, $3.attr, $4.node, $5.node, nullptr, nullptr, $6.token,
                                           $7.attr, $8.token, $9.list, $10.token, $11.list, $12.token, plsqlbuild::Part($13.auxnode, 1), plsqlbuild::Part($13.auxnode, 2)); }
    ;
opt_oid_clause
    : OID string_literal                { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | %empty                            { $$.node = nullptr; }
    ;
// [NOT] FINAL and [NOT] INSTANTIABLE after an object type: a holder with the
// FINAL holder in Node1 and the INSTANTIABLE holder in Attr (NOT is read
// before the word that tells them apart).
opt_type_clauses
    : final_clause                      { auto* h = Holder(); h->Node1 = $1.node; $$.auxnode = h; }
    | instantiable_clause               { auto* h = Holder(); h->Attr = $1.node; $$.auxnode = h; }
    | final_clause instantiable_clause  { auto* h = Holder(); h->Node1 = $1.node; h->Attr = $2.node; $$.auxnode = h; }
    | %empty                            { $$.auxnode = nullptr; }
    ;
final_clause
    : FINAL                             { $$.node = oracleexpr::Items(this, {$1.token}); }
    | NOT FINAL                         { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    ;
instantiable_clause
    : INSTANTIABLE                      { $$.node = oracleexpr::Items(this, {$1.token}); }
    | NOT INSTANTIABLE                  { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    ;
attribute_decl_list
    : attribute_decl                    { $$.list = List($1.node); }
    | attribute_decl_list ',' attribute_decl { $$.list = Append($1.list, $3.node, $2.token); }
    ;
attribute_decl
    : identifier datatype
        { auto* a = NewNode<TLzPlsql_AttributeDatatype>(); a->NameToken = $1.token; a->DataType = $2.typeName;
          $$.node = a; }
    ;
element_spec_list
    : element_spec                      { $$.list = List($1.node); }
    | element_spec_list ',' element_spec { $$.list = Append($1.list, $3.node, $2.token); }
    ;
element_spec
    : opt_inheritance_clauses subprogram_spec
        { auto* e = NewNode<TLzPlsql_ElementSpec>(); e->Modifiers = $1.list; e->MemberSpec = $2.node; $$.node = e; }
    | opt_inheritance_clauses map_order_function_spec
        { auto* e = NewNode<TLzPlsql_ElementSpec>(); e->Modifiers = $1.list; e->MapOrderSpec = $2.node; $$.node = e; }
    ;
opt_inheritance_clauses
    : inheritance_clause_list           { $$ = $1; }
    | %empty                            { $$.list = nullptr; }
    ;
inheritance_clause_list
    : inheritance_clause                { $$.list = List($1.node); }
    | inheritance_clause_list inheritance_clause { $$.list = AppendToList($1.list, $2.node, false); }
    ;
inheritance_clause
    : OVERRIDING { $$.node = oracleexpr::Items(this, {$1.token}); }
    | FINAL { $$.node = oracleexpr::Items(this, {$1.token}); }
    | INSTANTIABLE { $$.node = oracleexpr::Items(this, {$1.token}); }
    | NOT OVERRIDING { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | NOT FINAL { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | NOT INSTANTIABLE { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    ;
subprogram_spec
    : member_keyword function_spec
        { static_cast<_TLzPlsql_ProcedureSpecStmt*>($2.node)->MemberToken = $1.token; $$.node = $2.operand; }
    | member_keyword procedure_spec
        { static_cast<_TLzPlsql_ProcedureSpecStmt*>($2.node)->MemberToken = $1.token; $$.node = $2.operand; }
    ;
map_order_function_spec
    : map_or_order MEMBER function_spec
        { auto* s = static_cast<_TLzPlsql_ProcedureSpecStmt*>($3.node); s->MapOrderToken = $1.token;
          s->MemberToken = $2.token; $$.node = s; }
    ;
member_keyword
    : MEMBER                            { $$ = $1; }
    ;
map_or_order
    : MAP { $$ = $1; } | ORDER { $$ = $1; }
    ;
create_type_body
    : opt_create_or_replace TYPE BODY qualified_name is_or_as type_body_member_list END
        { auto* t = NewStatement<_TLzPlsql_CreateType>(); t->CreateOrReplace = $1.node; t->TypeToken = $2.token;
          t->BodyToken = $3.token; t->TypeName = $4.attr; t->IsAsToken = $5.token; t->BodyMembers = $6.list;
          t->EndToken = $7.token; $$.node = t; }
    ;
type_body_member_list
    : type_body_member                  { $$.list = List($1.node); }
    | type_body_member_list type_body_member { $$.list = AppendToList($1.list, $2.node, false); }
    ;
type_body_member
    : member_subprogram_body ';'        { $$.node = Ended($1.node, $2.token); }
    | map_order_function_body ';'       { $$.node = Ended($1.node, $2.token); }
    ;
member_subprogram_body
    : member_keyword function_body
        { static_cast<_TLzPlsql_SubProgram*>($2.node)->MemberToken = $1.token; $$.node = $2.operand; }
    | member_keyword procedure_body
        { static_cast<_TLzPlsql_SubProgram*>($2.node)->MemberToken = $1.token; $$.node = $2.operand; }
    ;
map_order_function_body
    : map_or_order MEMBER function_body
        { auto* s = static_cast<_TLzPlsql_SubProgram*>($3.node); s->MapOrderToken = $1.token; s->MemberToken = $2.token;
          $$.node = s; }
    ;
