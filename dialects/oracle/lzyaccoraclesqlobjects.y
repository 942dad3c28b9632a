// Oracle SQL grammar fragment: the Oracle-only statements that read a parse
// node of their own: COMMENT ON, CREATE SEQUENCE and CREATE SYNONYM
// (their statements: oraclesqlstatement.*).
// Included by lzyaccoraclesql.y: the declarations below join its declarations,
// the rules after the separator line follow its rules, and %expect adds to its
// count.

%{
#include "dialects/oracle/oraclesqlstatement.h"
%}

%token COMMENT ON TABLE COLUMN OPERATOR INDEXTYPE MATERIALIZED VIEW MINING MODEL IS CREATE SEQUENCE
%token INCREMENT BY START WITH MAXVALUE NOMAXVALUE MINVALUE NOMINVALUE CYCLE NOCYCLE CACHE NOCACHE ORDER NOORDER
%token OR REPLACE PUBLIC SYNONYM FOR

%expect 0

%type <node> object_stmt comment_on_stmt create_sequence_stmt sequence_option sequence_number create_synonym_stmt
%type <list> opt_sequence_options sequence_options
%type <token> opt_public
%%

object_stmt
    : comment_on_stmt                   { $$ = $1; }
    | create_sequence_stmt              { $$ = $1; }
    | create_synonym_stmt               { $$ = $1; }
    ;

// ---- COMMENT ON ----

// ObjectKind: 1 table, 6 column, 32 operator, 31 index type, 29 materialized
// view, 30 mining model.
comment_on_stmt
    : COMMENT ON TABLE column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token, .TableToken = $3.token,
              .TableName = $4.attr, .IsToken = $5.token, .TextToken = $6.token, .ObjectKind = 1}); }
    | COMMENT ON COLUMN column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token, .ColumnToken = $3.token,
              .ColumnName = $4.attr, .IsToken = $5.token, .TextToken = $6.token, .ObjectKind = 6}); }
    | COMMENT ON OPERATOR column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token,
              .OperatorToken = $3.token, .OperatorName = $4.attr, .IsToken = $5.token, .TextToken = $6.token,
              .ObjectKind = 32}); }
    | COMMENT ON INDEXTYPE column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token,
              .IndextypeToken = $3.token, .IndextypeName = $4.attr, .IsToken = $5.token, .TextToken = $6.token,
              .ObjectKind = 31}); }
    | COMMENT ON MATERIALIZED VIEW column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token,
              .MaterializedToken = $3.token, .ViewToken = $4.token, .MViewName = $5.attr, .IsToken = $6.token,
              .TextToken = $7.token, .ObjectKind = 29}); }
    | COMMENT ON MINING MODEL column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token,
              .MiningToken = $3.token, .ModelToken = $4.token, .MiningModelName = $5.attr, .IsToken = $6.token,
              .TextToken = $7.token, .ObjectKind = 30}); }
    ;

// ---- CREATE SEQUENCE ----

create_sequence_stmt
    : CREATE SEQUENCE column_ref opt_sequence_options
        { $$.node = Build<_TOracleCreateSequenceStmt>({.CreateToken = $1.token, .SequenceToken = $2.token,
              .SequenceName = $3.attr, .Options = $4.list}); }
    ;

opt_sequence_options
    : sequence_options                  { $$ = $1; }
    | %empty                            { $$.list = nullptr; }
    ;

sequence_options
    : sequence_option                   { $$.list = List($1.node); }
    | sequence_options sequence_option  { $$.list = AppendToList($1.list, $2.node, false); }
    ;

// An integer with an optional sign.
sequence_number
    : integer_literal                   { $$.node = NewConstExpression($1.token, 71); }
    | '+' integer_literal               { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, NewConstExpression($2.token, 71)); }
    | '-' integer_literal               { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, NewConstExpression($2.token, 71)); }
    ;

// Item1 the first word, Item2 BY or WITH, Node1 the value.
sequence_option
    : INCREMENT BY sequence_number
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->Node1 = $3.node; $$.node = h; }
    | START WITH sequence_number
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->Node1 = $3.node; $$.node = h; }
    | MAXVALUE sequence_number          { auto* h = Holder(); h->Item1 = $1.token; h->Node1 = $2.node; $$.node = h; }
    | NOMAXVALUE                        { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | MINVALUE sequence_number          { auto* h = Holder(); h->Item1 = $1.token; h->Node1 = $2.node; $$.node = h; }
    | NOMINVALUE                        { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | CYCLE                             { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | NOCYCLE                           { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | CACHE sequence_number             { auto* h = Holder(); h->Item1 = $1.token; h->Node1 = $2.node; $$.node = h; }
    | NOCACHE                           { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | ORDER                             { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | NOORDER                           { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    ;

// ---- CREATE SYNONYM ----

create_synonym_stmt
    : CREATE opt_public SYNONYM column_ref FOR column_ref
        { $$.node = Build<_TOracleCreateSynonymStmt>({.CreateToken = $1.token, .PublicToken = $2.token,
              .SynonymToken = $3.token, .SynonymName = $4.attr, .ForToken = $5.token, .ObjectName = $6.attr}); }
    | CREATE OR REPLACE opt_public SYNONYM column_ref FOR column_ref
        { $$.node = Build<_TOracleCreateSynonymStmt>({.CreateToken = $1.token, .OrToken = $2.token,
              .ReplaceToken = $3.token, .PublicToken = $4.token, .SynonymToken = $5.token, .SynonymName = $6.attr,
              .ForToken = $7.token, .ObjectName = $8.attr}); }
    ;

opt_public
    : PUBLIC                            { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;
