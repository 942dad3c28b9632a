// PL/SQL grammar: names, constants, CREATE [OR REPLACE] and the words that
// stand as names. A keyword reaches a name only through these rules (the
// PL/SQL loop re-reads no keyword as an identifier); the words of each
// keyword-as-name rule are the words of one category of the PL/SQL keyword
// categories (lzkeywordsplsql.inc), which the build checks.
%token ACCESS ACTION ADD AFTER ARROW ASC ASSIGN AT AUTHID AUTONOMOUS_TRANSACTION BASICFILE BEFORE
%token BETWEEN BINARY_INTEGER BODY BOTH BUFFER_POOL BUILD BULK_EXCEPTIONS BULK_ROWCOUNT BY BYTE CACHE
%token CALL CASCADE CHAR CHARACTER CHECK CHECKPOINT CHUNK CLOSE CLUSTER COLUMN COLUMNS COMMENT
%token COMMITTED COMPLETE COMPRESS CONNECT CONNECT_BY_ROOT CONSTANT CONSTRAINT CONSTRAINTS CONTINUE
%token COUNT CREATE CROSS CUBE CURRENT CYCLE DATABASE DATE DEC DECIMAL DEFERRABLE DEFERRED DELETE
%token DEMAND DENSE_RANK DETERMINISTIC DIRECTORY DIRECT_LOAD DISABLE DOUBLE ENABLE ENCRYPT ENFORCED
%token ERROR_CODE ERROR_INDEX ESCAPE EXCEPT EXCEPTION EXCEPTIONS EXCEPTION_INIT EXCLUDING EXCLUSIVE
%token EXEC EXECUTE EXISTS EXIT EXTENT EXTERNAL EXTRACT FALSE FAST FETCH FILE FILESYSTEM_LIKE_LOGGING
%token FIRST FIRST_VALUE FLOAT FOLLOWING FORCE FOREIGN FOUND FREELIST FREELISTS FREEPOOLS FULL
%token FUNCTION GO GROUP GROUPING GROUPS HAVING HOUR ID IGNORE IMMEDIATE INCLUDING INCREMENT
%token INDEXTYPE INDICATOR INDICES INITIAL INITIALLY INITRANS INNER INT INTEGER INTERSECT INTERVAL
%token INVALIDATE INVISIBLE IS ISOLATION ISOPEN JOIN KEEP KEY LANGUAGE LAST LAST_VALUE LEADING LEFT
%token LESS LEVEL LIKE LIMIT LIMITED LISTS LOCAL LOCATION LOG LOGGING MAPPING MASTER MATCH MATCHED
%token MATERIALIZED MAX MAXEXTENTS MAXTRANS MAXVALUE MIN MINEXTENTS MINING MINUS MINUTE MINVALUE MOD
%token MODE MODEL MODIFY MONITORING MONTH NAME NATIONAL NCHAR NEVER NEW NEXT NO NOCACHE NOCOMPRESS
%token NOCOPY NOCYCLE NOFORCE NOLOGGING NOMAPPING NOMAXVALUE NOMINVALUE NOMONITORING NOORDER
%token NOPARALLEL NORELY NOSORT NOTFOUND NOVALIDATE NOWAIT NULL NULLS NUMERIC OBJECT OF OFF OID OLD
%token ONLINE OPEN OPERATIONS OPERATOR OPTIMAL OPTION OR ORGANIZATION OTHERS OUT OUTER OVER OVERFLOW
%token OVERLAPS OWN PACKAGE PARALLEL PARALLEL_ENABLE PARAMETERS PARENT PARTIAL PARTITION PARTITIONS
%token PCTFREE PCTINCREASE PCTTHRESHOLD PCTUSED PCTVERSION PIPE PIPELINED PREBUILT PRECEDING
%token PRECISION PRESERVE PRIOR PURGE PX_GRANULE QUERY RANGE READ RECORD RECYCLE REDUCED REF
%token REFERENCES REFERENCING REFRESH REJECT RELY REPLACE RESTRICT RESTRICT_REFERENCES REWRITE RIGHT
%token ROLLUP ROW ROWCOUNT ROWID ROWS ROWTYPE RUN SAMPLE SCHEMA SCN SECOND SECUREFILE SEED SELF
%token SEQUENCE SERIALIZABLE SERIALLY_REUSABLE SESSION SETS SHARE SMALLINT SORT SPACE SQL START
%token STATEMENT STORAGE STORE SUBPARTITION SUBTYPE SYSTEM TABLES TABLESPACE TEMP TEMPORARY THAN TIME
%token TIMESTAMP TRAILING TRANSACTION TRIGGER TRIGGERS TRIM TRUSTED TYPE TYPECAST UNBOUNDED UNION
%token UNIQUE UNLIMITED UNUSED USE VALIDATE VALUE VARCHAR VARCHAR2 VARYING VERSIONS VIEW VISIBLE WAIT
%token WHERE WITHIN WITHOUT WORK WRITE XMLQUERY YEAR ZONE
%keyword-names unreserved unreserved_keyword
%keyword-names sql_unreserved sql_unreserved_keyword
%keyword-names nonreserved nonreserved_word
%keyword-names datatype datatype_keyword
%keyword-names predicate predicate_keyword

%type <token> identifier type_identifier type_name_part member_identifier member_keyword_name
%type <token> list_identifier cursor_name parameter_name label_name field_name nonreserved_word
%type <token> unreserved_keyword sql_unreserved_keyword datatype_keyword predicate_keyword
%type <token> integer_literal string_literal decimal_literal
%type <node> opt_create_or_replace constant
%type <attr> dotted_type_name
%%
// ---- CREATE [OR REPLACE] ----
opt_create_or_replace
    : CREATE
        { auto* c = NewNode<TLzCreateOrReplace>(); c->CreateToken = $1.token; $$.node = c; }
    | CREATE OR REPLACE
        { auto* c = NewNode<TLzCreateOrReplace>();
          c->CreateToken = $1.token; c->OrToken = $2.token; c->ReplaceToken = $3.token; $$.node = c; }
    | %empty                            { $$.node = nullptr; }
    ;

// ---- Constants ----
// A constant as an expression; a one-token constant's node is made when first
// asked for.
constant
    : integer_literal                   { $$.node = HandOnConstant($1.token, 71); }
    | decimal_literal                   { $$.node = HandOnConstant($1.token, 62); }
    | string_literal                    { $$.node = HandOnConstant($1.token, 302); }
    | NULL                              { $$.node = HandOnConstant($1.token, 81); }
    | DATE string_literal
        { $$.node = NewExpression(Expr_Const, nullptr, oracleexpr::Const(this, 162, $2.token, {$1.token, $2.token}), nullptr); }
    | BIND INDICATOR BIND
        { $$.node = NewExpression(Expr_Const, nullptr, oracleexpr::Const(this, 10, nullptr, {$1.token, $2.token, $3.token}), nullptr); }
    | BIND BIND
        { $$.node = NewExpression(Expr_Const, nullptr, oracleexpr::Const(this, 10, nullptr, {$1.token, $2.token}), nullptr); }
    ;

integer_literal : INTEGER_LIT { $$ = $1; } ;
string_literal : STRING_LIT { $$ = $1; } ;
decimal_literal : NUMBER_LIT { $$ = $1; } ;

// ---- Names ----
identifier
    : IDENT { $$ = $1; } | nonreserved_word { $$ = $1; } | datatype_keyword { $$ = $1; } | BIND { $$ = $1; }
    ;
nonreserved_word
    : unreserved_keyword { $$ = $1; } | PIPELINED { $$ = $1; } | PIPE { $$ = $1; }
    ;
// The names after SUBTYPE and REF.
type_identifier
    : IDENT { $$ = $1; } | unreserved_keyword { $$ = $1; } | datatype_keyword { $$ = $1; } | BIND { $$ = $1; }
    ;
// Parts of user-defined type names.
type_name_part
    : IDENT { $$ = $1; } | nonreserved_word { $$ = $1; } | BIND { $$ = $1; } | YEAR { $$ = $1; }
    ;
// Method and attribute names after a dot.
member_identifier
    : IDENT { $$ = $1; } | member_keyword_name { $$ = $1; } | predicate_keyword { $$ = $1; } | BIND { $$ = $1; }
    | OPEN { $$ = $1; }
    ;
member_keyword_name
    : unreserved_keyword                { $$ = $1; }
    ;
list_identifier
    : identifier                        { $$ = $1; }
    ;
cursor_name
    : identifier                        { $$ = $1; }
    ;
parameter_name
    : identifier { $$ = $1; } | SELF { $$ = $1; } | COMMENT { $$ = $1; } | TYPE { $$ = $1; }
    ;
label_name
    : identifier { $$ = $1; } | EXIT { $$ = $1; }
    ;
field_name
    : identifier { $$ = $1; } | FUNCTION { $$ = $1; } | YEAR { $$ = $1; }
    ;

// A user-defined type name: each later part carries the '.' before it.
dotted_type_name
    : type_name_part                    { $$.attr = oracleexpr::Attr(this, $1.token, nullptr, nullptr); }
    | dotted_type_name '.' type_name_part
        { $$.attr = plsqlbuild::AddNamePart(this, $1.attr, $2.token, $3.token); }
    | dotted_type_name '.' datatype_keyword
        { $$.attr = plsqlbuild::AddNamePart(this, $1.attr, $2.token, $3.token); }
    ;

// ---- Keywords read as names, one rule per category ----
unreserved_keyword
    : ACCESS { $$ = $1; } | AFTER { $$ = $1; } | ASSIGN { $$ = $1; } | AT { $$ = $1; } | AUTHID { $$ = $1; } | AUTONOMOUS_TRANSACTION { $$ = $1; }
    | BEFORE { $$ = $1; } | BINARY_INTEGER { $$ = $1; } | BODY { $$ = $1; } | BOTH { $$ = $1; } | BULK_EXCEPTIONS { $$ = $1; } | BULK_ROWCOUNT { $$ = $1; }
    | BY { $$ = $1; } | BYTE { $$ = $1; } | CALL { $$ = $1; } | CHUNK { $$ = $1; } | CLOSE { $$ = $1; } | CONNECT_BY_ROOT { $$ = $1; }
    | CONSTANT { $$ = $1; } | CONTINUE { $$ = $1; } | COUNT { $$ = $1; } | DATABASE { $$ = $1; } | DENSE_RANK { $$ = $1; } | DETERMINISTIC { $$ = $1; }
    | DOUBLE { $$ = $1; } | ENCRYPT { $$ = $1; } | ERROR_CODE { $$ = $1; } | ERROR_INDEX { $$ = $1; } | ESCAPE { $$ = $1; } | EXCEPT { $$ = $1; }
    | EXCEPTIONS { $$ = $1; } | EXCEPTION_INIT { $$ = $1; } | EXEC { $$ = $1; } | EXECUTE { $$ = $1; } | EXISTS { $$ = $1; } | EXTENT { $$ = $1; }
    | EXTRACT { $$ = $1; } | FALSE { $$ = $1; } | FETCH { $$ = $1; } | FILESYSTEM_LIKE_LOGGING { $$ = $1; } | FIRST_VALUE { $$ = $1; } | FOLLOWING { $$ = $1; }
    | FORCE { $$ = $1; } | FOUND { $$ = $1; } | FREEPOOLS { $$ = $1; } | GO { $$ = $1; } | HOUR { $$ = $1; } | IGNORE { $$ = $1; }
    | IMMEDIATE { $$ = $1; } | INDEXTYPE { $$ = $1; } | INDICATOR { $$ = $1; } | INDICES { $$ = $1; } | INTERVAL { $$ = $1; } | INVALIDATE { $$ = $1; }
    | ISOPEN { $$ = $1; } | LANGUAGE { $$ = $1; } | LAST { $$ = $1; } | LAST_VALUE { $$ = $1; } | LEADING { $$ = $1; } | LIMIT { $$ = $1; }
    | LIMITED { $$ = $1; } | LISTS { $$ = $1; } | LOCAL { $$ = $1; } | MATERIALIZED { $$ = $1; } | MINING { $$ = $1; } | MINUTE { $$ = $1; }
    | MOD { $$ = $1; } | MODEL { $$ = $1; } | MONTH { $$ = $1; } | NATIONAL { $$ = $1; } | NEW { $$ = $1; } | NOCOPY { $$ = $1; }
    | NORELY { $$ = $1; } | NOTFOUND { $$ = $1; } | OBJECT { $$ = $1; } | OF { $$ = $1; } | OFF { $$ = $1; } | OID { $$ = $1; }
    | OLD { $$ = $1; } | OPERATOR { $$ = $1; } | OTHERS { $$ = $1; } | OUT { $$ = $1; } | OVER { $$ = $1; } | OVERLAPS { $$ = $1; }
    | OWN { $$ = $1; } | PACKAGE { $$ = $1; } | PARALLEL_ENABLE { $$ = $1; } | PARENT { $$ = $1; } | PCTVERSION { $$ = $1; } | PRECEDING { $$ = $1; }
    | PRECISION { $$ = $1; } | PRIOR { $$ = $1; } | PX_GRANULE { $$ = $1; } | RANGE { $$ = $1; } | RECORD { $$ = $1; } | REF { $$ = $1; }
    | REFERENCING { $$ = $1; } | RELY { $$ = $1; } | REPLACE { $$ = $1; } | RESTRICT_REFERENCES { $$ = $1; } | ROWCOUNT { $$ = $1; } | ROWTYPE { $$ = $1; }
    | RUN { $$ = $1; } | SCHEMA { $$ = $1; } | SECOND { $$ = $1; } | SERIALLY_REUSABLE { $$ = $1; } | SORT { $$ = $1; } | SPACE { $$ = $1; }
    | SQL { $$ = $1; } | STATEMENT { $$ = $1; } | STORE { $$ = $1; } | SYSTEM { $$ = $1; } | TABLES { $$ = $1; } | TRAILING { $$ = $1; }
    | TRIGGER { $$ = $1; } | TRIM { $$ = $1; } | TYPECAST { $$ = $1; } | UNBOUNDED { $$ = $1; } | USE { $$ = $1; } | VARYING { $$ = $1; }
    | XMLQUERY { $$ = $1; } | ZONE { $$ = $1; } | sql_unreserved_keyword { $$ = $1; }
    ;

sql_unreserved_keyword
    : ACTION { $$ = $1; } | ADD { $$ = $1; } | ARROW { $$ = $1; } | ASC { $$ = $1; } | BASICFILE { $$ = $1; } | BUFFER_POOL { $$ = $1; }
    | BUILD { $$ = $1; } | CACHE { $$ = $1; } | CASCADE { $$ = $1; } | CHECK { $$ = $1; } | CHECKPOINT { $$ = $1; } | CLUSTER { $$ = $1; }
    | COLUMN { $$ = $1; } | COLUMNS { $$ = $1; } | COMMITTED { $$ = $1; } | COMPLETE { $$ = $1; } | COMPRESS { $$ = $1; } | CONNECT { $$ = $1; }
    | CONSTRAINT { $$ = $1; } | CONSTRAINTS { $$ = $1; } | CROSS { $$ = $1; } | CUBE { $$ = $1; } | CURRENT { $$ = $1; } | CYCLE { $$ = $1; }
    | DEFERRABLE { $$ = $1; } | DEFERRED { $$ = $1; } | DEMAND { $$ = $1; } | DIRECTORY { $$ = $1; } | DIRECT_LOAD { $$ = $1; } | DISABLE { $$ = $1; }
    | ENABLE { $$ = $1; } | ENFORCED { $$ = $1; } | EXCLUDING { $$ = $1; } | EXCLUSIVE { $$ = $1; } | EXTERNAL { $$ = $1; } | FAST { $$ = $1; }
    | FILE { $$ = $1; } | FIRST { $$ = $1; } | FOREIGN { $$ = $1; } | FREELIST { $$ = $1; } | FREELISTS { $$ = $1; } | GROUP { $$ = $1; }
    | GROUPING { $$ = $1; } | GROUPS { $$ = $1; } | HAVING { $$ = $1; } | ID { $$ = $1; } | INCLUDING { $$ = $1; } | INCREMENT { $$ = $1; }
    | INITIAL { $$ = $1; } | INITIALLY { $$ = $1; } | INITRANS { $$ = $1; } | INNER { $$ = $1; } | INTERSECT { $$ = $1; } | INVISIBLE { $$ = $1; }
    | ISOLATION { $$ = $1; } | JOIN { $$ = $1; } | KEEP { $$ = $1; } | KEY { $$ = $1; } | LEFT { $$ = $1; } | LESS { $$ = $1; }
    | LEVEL { $$ = $1; } | LOCATION { $$ = $1; } | LOG { $$ = $1; } | LOGGING { $$ = $1; } | MAPPING { $$ = $1; } | MASTER { $$ = $1; }
    | MATCH { $$ = $1; } | MATCHED { $$ = $1; } | MAX { $$ = $1; } | MAXEXTENTS { $$ = $1; } | MAXTRANS { $$ = $1; } | MAXVALUE { $$ = $1; }
    | MIN { $$ = $1; } | MINEXTENTS { $$ = $1; } | MINUS { $$ = $1; } | MINVALUE { $$ = $1; } | MODE { $$ = $1; } | MODIFY { $$ = $1; }
    | MONITORING { $$ = $1; } | NAME { $$ = $1; } | NEVER { $$ = $1; } | NEXT { $$ = $1; } | NO { $$ = $1; } | NOCACHE { $$ = $1; }
    | NOCOMPRESS { $$ = $1; } | NOCYCLE { $$ = $1; } | NOFORCE { $$ = $1; } | NOLOGGING { $$ = $1; } | NOMAPPING { $$ = $1; } | NOMAXVALUE { $$ = $1; }
    | NOMINVALUE { $$ = $1; } | NOMONITORING { $$ = $1; } | NOORDER { $$ = $1; } | NOPARALLEL { $$ = $1; } | NOSORT { $$ = $1; } | NOVALIDATE { $$ = $1; }
    | NOWAIT { $$ = $1; } | NULLS { $$ = $1; } | ONLINE { $$ = $1; } | OPERATIONS { $$ = $1; } | OPTIMAL { $$ = $1; } | OPTION { $$ = $1; }
    | ORGANIZATION { $$ = $1; } | OUTER { $$ = $1; } | OVERFLOW { $$ = $1; } | PARALLEL { $$ = $1; } | PARAMETERS { $$ = $1; } | PARTIAL { $$ = $1; }
    | PARTITION { $$ = $1; } | PARTITIONS { $$ = $1; } | PCTFREE { $$ = $1; } | PCTINCREASE { $$ = $1; } | PCTTHRESHOLD { $$ = $1; } | PCTUSED { $$ = $1; }
    | PREBUILT { $$ = $1; } | PRESERVE { $$ = $1; } | PURGE { $$ = $1; } | QUERY { $$ = $1; } | READ { $$ = $1; } | RECYCLE { $$ = $1; }
    | REDUCED { $$ = $1; } | REFERENCES { $$ = $1; } | REFRESH { $$ = $1; } | REJECT { $$ = $1; } | RESTRICT { $$ = $1; } | REWRITE { $$ = $1; }
    | RIGHT { $$ = $1; } | ROLLUP { $$ = $1; } | ROWID { $$ = $1; } | ROWS { $$ = $1; } | SAMPLE { $$ = $1; } | SCN { $$ = $1; }
    | SECUREFILE { $$ = $1; } | SEED { $$ = $1; } | SEQUENCE { $$ = $1; } | SERIALIZABLE { $$ = $1; } | SESSION { $$ = $1; } | SETS { $$ = $1; }
    | SHARE { $$ = $1; } | START { $$ = $1; } | STORAGE { $$ = $1; } | SUBPARTITION { $$ = $1; } | TABLESPACE { $$ = $1; } | TEMP { $$ = $1; }
    | TEMPORARY { $$ = $1; } | THAN { $$ = $1; } | TRANSACTION { $$ = $1; } | TRIGGERS { $$ = $1; } | TRUSTED { $$ = $1; } | UNION { $$ = $1; }
    | UNIQUE { $$ = $1; } | UNLIMITED { $$ = $1; } | UNUSED { $$ = $1; } | VALIDATE { $$ = $1; } | VALUE { $$ = $1; } | VERSIONS { $$ = $1; }
    | VIEW { $$ = $1; } | VISIBLE { $$ = $1; } | WAIT { $$ = $1; } | WHERE { $$ = $1; } | WITHIN { $$ = $1; } | WITHOUT { $$ = $1; }
    | WORK { $$ = $1; } | WRITE { $$ = $1; }
    ;

datatype_keyword
    : CHAR { $$ = $1; } | CHARACTER { $$ = $1; } | DEC { $$ = $1; } | DECIMAL { $$ = $1; } | EXCEPTION { $$ = $1; } | FLOAT { $$ = $1; }
    | INT { $$ = $1; } | INTEGER { $$ = $1; } | NCHAR { $$ = $1; } | NUMERIC { $$ = $1; } | ROW { $$ = $1; } | SMALLINT { $$ = $1; }
    | TIME { $$ = $1; } | TIMESTAMP { $$ = $1; } | VARCHAR { $$ = $1; } | VARCHAR2 { $$ = $1; }
    ;

predicate_keyword
    : BETWEEN { $$ = $1; } | FULL { $$ = $1; } | IS { $$ = $1; } | LIKE { $$ = $1; }
    ;
