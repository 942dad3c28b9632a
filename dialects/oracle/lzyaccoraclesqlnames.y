// Oracle SQL grammar: names, aliases, select targets and constants. The
// keywords that may stand where a name is expected are the words of the
// keyword table's categories (%keyword-names below); the build checks that
// each list holds exactly the words of its category.
%token-code K_UNIT cSizeUnitK  // size units; the scanner reads K and M as identifiers
%token-code M_UNIT cSizeUnitM
%token T918 918          // codes no keyword of the table carries
%token T953 953
%token T954 954
%token T955 955
%token T956 956
%token T957 957
%token AS NULL DATE TIMESTAMP INTERVAL INDICATOR TO YEAR MONTH DAY HOUR MINUTE SECOND
%token UNION LAST_VALUE FIRST_VALUE

// The keywords of the name lists below.
%token ACCESS ACTION AFTER BEFORE BOTH BY BYTE CACHE CHECKPOINT CLOSE COMMENT CONSTRAINTS COUNT
%token CYCLE DATABASE DEFERRED DOUBLE EACH ESCAPE EXECUTE EXCEPT EXTRACT FORCE FETCH IMMEDIATE
%token INCREMENT INSERT INSTEAD ISOLATION KEY LEADING LOCK MATCH MATCHED MAX MIN MODE MONITORING
%token NATIONAL NO NOMONITORING OBJECT OF OPTION OTHERS OUT OUTER OVERLAPS PACKAGE PARTIAL PRECISION
%token READ REF RECORD REPLACE RESTRICT RESTRICT_REFERENCES REVOKE SCHEMA SERIALLY_REUSABLE
%token AUTONOMOUS_TRANSACTION SEQUENCE SERIALIZABLE SHARE STATISTICS STORE TRAILING TRIGGER TRIM
%token TRANSACTION TRIGGERS TRUNCATE TYPECAST VALUE VARYING VIEW WAIT WRITE WORK FILE FIRST LEVEL
%token ZONE ROWTYPE ROWCOUNT ISOPEN NOTFOUND FOUND EXCEPTION_INIT PRAGMA SQL BINARY_INTEGER SESSION
%token MEMBER CURRENT CONSTANT EXIT ROLLBACK COMMIT MERGE COLLECT HEAP BLOCK THEN NAME FUNCTION
%token SUBTYPE USE IF LAST MAP NESTED TEMPORARY BODY DETERMINISTIC PARALLEL_ENABLE NULLS TEMP
%token INITIAL ROLLUP CUBE SETS GROUPING INVALIDATE ASSOCIATE DISASSOCIATE DDL NEXT FREELIST
%token FREELISTS GROUPS BUFFER_POOL RECYCLE AUTHID ROWS PRESERVE LIMIT SAMPLE SUBPARTITION SEED
%token COLUMNS COLUMN OLD PARENT NEW PX_GRANULE DENSE_RANK RANGE UNBOUNDED PRECEDING FOLLOWING SAVE
%token INDICES BULK_EXCEPTIONS BULK_ROWCOUNT ERROR_INDEX ERROR_CODE OPERATOR INDEXTYPE MATERIALIZED
%token MINING MODEL ENCRYPT OPERATIONS DIRECT_LOAD LESS THAN PARTITIONS PARTITION EXTERNAL UNLIMITED
%token REJECT PCTTHRESHOLD MAPPING NOMAPPING INCLUDING PARAMETERS EXCLUSIVE PREBUILT REDUCED REFRESH
%token NEVER FAST COMPLETE DEMAND ENFORCED TRUSTED QUERY REWRITE BUILD EXCLUDING WITHOUT ID CLUSTER
%token ORGANIZATION PCTFREE PCTUSED MAXTRANS INITRANS STORAGE PIPELINED PIPE FREEPOOLS CHUNK
%token PCTVERSION IGNORE MOD CONTINUE EXEC EXTENT GO LANGUAGE LISTS SYSTEM TABLES OFF OWN ASSIGN
%token LIMITED RUN SPACE STATEMENT FALSE DECLARE GOTO CALL LOOP ELSIF NATURALN REFERENCING NOCOPY
%token ROWID ARROW OID FINAL INSTANTIABLE UNDER CONSTRUCTOR SELF OVERRIDING MASTER CHAR CHARACTER
%token DEC DECIMAL FLOAT INTEGER NCHAR NUMERIC REAL ROW SMALLINT TIME VARCHAR VARCHAR2 EXCEPTION INT
%token BETWEEN FULL IS LIKE JOIN LEFT RIGHT CASCADE CURSOR GLOBAL INNER ARRAY BEGIN BFILE BITMAP
%token BLOB CAST CLOB COMMITTED CONSTRAINT DEFERRABLE END LOB NCLOB NOCACHE NOCYCLE NOFORCE
%token NOMAXVALUE NOMINVALUE NOORDER NVARCHAR2 ONLY OPEN PLS_INTEGER POSITIVE POSITIVEN PRIMARY
%token PURGE RETURN RETURNING REVERSE SAVEPOINT SOME UROWID USING VARRAY WHEN WHILE PRIOR EXISTS
%token TYPE VALUES MAXVALUE MINVALUE AT

%keyword-names name unreserved_keyword plsql_keyword
%keyword-names nonreserved nonreserved_word
%keyword-names type_word datatype_keyword
%keyword-names name_only name_only_keyword
%keyword-names predicate predicate_keyword
%keyword-names alias reserved_alias_keyword

%type <token> identifier type_identifier func_identifier alias_identifier nonreserved_word
%type <token> unreserved_keyword plsql_keyword datatype_keyword predicate_keyword
%type <token> reserved_alias_keyword name_only_keyword name opt_identifier name_part keyword_name_part
%type <token> interval_literal_value integer_literal string_literal number_literal
%type <attr> column_ref
%type <list> dotted_name select_list const_list
%type <node> select_target target_alias constant const_item constant_expr compound_constant
%type <auxnode> opt_interval_precision opt_second_precision opt_to_year_or_month opt_to_day_second
%%
// ---- Identifiers ----

identifier
    : IDENT { $$ = $1; } | nonreserved_word { $$ = $1; } | datatype_keyword { $$ = $1; }
    | name_only_keyword { $$ = $1; } | BIND { $$ = $1; }
    ;

// User-defined type names.
type_identifier
    : IDENT { $$ = $1; } | nonreserved_word { $$ = $1; } | BIND { $$ = $1; }
    ;

// Function names.
func_identifier
    : IDENT { $$ = $1; } | unreserved_keyword { $$ = $1; } | predicate_keyword { $$ = $1; } | BIND { $$ = $1; }
    ;

alias_identifier
    : IDENT { $$ = $1; } | nonreserved_word { $$ = $1; } | datatype_keyword { $$ = $1; }
    | predicate_keyword { $$ = $1; } | reserved_alias_keyword { $$ = $1; } | BIND { $$ = $1; }
    ;

nonreserved_word
    : unreserved_keyword { $$ = $1; } | LAST_VALUE { $$ = $1; } | FIRST_VALUE { $$ = $1; }
    ;

name
    : identifier                        { $$ = $1; }
    ;

opt_identifier
    : identifier                        { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

integer_literal : INTEGER_LIT { $$ = $1; } ;
string_literal : STRING_LIT { $$ = $1; } ;
number_literal : NUMBER_LIT { $$ = $1; } ;

// ---- Names ----

// At most one '.' before the list of later parts; each later part carries
// the '.' before it as its separator.
column_ref
    : identifier                        { $$.attr = oracleexpr::Attr(this, $1.token, nullptr, nullptr); }
    | '*'                               { $$.attr = oracleexpr::Attr(this, $1.token, nullptr, nullptr); }
    | identifier '.' name_part          { $$.attr = oracleexpr::DottedAttr(this, $1.token, $2.token, $3.token); }
    | keyword_name_part '.' name_part   { $$.attr = oracleexpr::DottedAttr(this, $1.token, $2.token, $3.token); }
    | identifier '.' name_part '.' '*'
        { $$.attr = oracleexpr::Attr(this, $1.token, $2.token,
                                     Append(List($3.token), $5.token, $4.token)); }
    | identifier '.' name_part '.' dotted_name
        { $$.attr = oracleexpr::Attr(this, $1.token, $2.token, oracleexpr::DottedParts(this, $3.token, $4.token, $5.list)); }
    | keyword_name_part '.' name_part '.' dotted_name
        { $$.attr = oracleexpr::Attr(this, $1.token, $2.token, oracleexpr::DottedParts(this, $3.token, $4.token, $5.list)); }
    | column_ref '@' column_ref         { $$.attr = oracleexpr::DbLink($1.attr, $2.token, $3.attr); }
    | column_ref '@' '!'
        { $$.attr = oracleexpr::DbLink($1.attr, $2.token, oracleexpr::Attr(this, $3.token, nullptr, nullptr)); }
    ;

name_part
    : identifier                        { $$ = $1; }
    | keyword_name_part                 { $$ = $1; }
    ;

// Keywords accepted as parts of a dotted name.
keyword_name_part
    : FULL { $$ = $1; } | LEFT { $$ = $1; } | UNION { $$ = $1; } | TYPE { $$ = $1; } | RIGHT { $$ = $1; }
    ;

dotted_name
    : identifier                        { $$.list = List($1.token); }
    | dotted_name '.' identifier        { $$.list = Append($1.list, $3.token, $2.token); }
    | dotted_name '.' '*'               { $$.list = Append($1.list, $3.token, $2.token); }
    | keyword_name_part                 { $$.list = List($1.token); }
    ;

// ---- Select list ----

select_list
    : select_target                     { $$.list = List($1.node); }
    | select_list ',' select_target     { $$.list = Append($1.list, $3.node, $2.token); }
    ;

select_target
    : target_expr target_alias          { $$.node = oracleexpr::Target(this, $1.node, $2.node); }
    | target_expr                       { $$.node = oracleexpr::Target(this, $1.node, nullptr); }
    ;

// Without AS, any alias word after the value is its alias.
target_alias
    : AS string_literal                 { $$.node = oracleexpr::Alias(this, $1.token, $2.token, nullptr); }
    | AS dotted_alias_name              { $$.node = oracleexpr::Alias(this, $1.token, nullptr, $2.list, $2.token); }
    | dotted_alias_name                 { $$.node = oracleexpr::Alias(this, nullptr, nullptr, $1.list, $1.token); }
    ;

// ---- Constants ----

// A constant as an expression; a one-token constant's node is made when first
// asked for.
constant_expr
    : integer_literal                   { $$.node = HandOnConstant($1.token, 71); }
    | number_literal                    { $$.node = HandOnConstant($1.token, 62); }
    | string_literal                    { $$.node = HandOnConstant($1.token, 302); }
    | NULL                              { $$.node = HandOnConstant($1.token, 81); }
    | compound_constant                 { $$.node = NewExpression(Expr_Const, nullptr, $1.operand, nullptr); }
    ;

constant
    : integer_literal                   { $$.node = oracleexpr::Const(this, 71, $1.token, {$1.token}); }
    | number_literal                    { $$.node = oracleexpr::Const(this, 62, $1.token, {$1.token}); }
    | string_literal                    { $$.node = oracleexpr::Const(this, 302, $1.token, {$1.token}); }
    | NULL                              { $$.node = oracleexpr::Const(this, 81, $1.token, {$1.token}); }
    | compound_constant                 { $$ = $1; }
    ;

// Constants of more than one token.
compound_constant
    : DATE string_literal               { $$.node = oracleexpr::Const(this, 162, $2.token, {$1.token, $2.token}); }
    | TIMESTAMP string_literal          { $$.node = oracleexpr::Const(this, 363, $2.token, {$1.token, $2.token}); }
    | INTERVAL interval_literal_value YEAR opt_interval_precision opt_to_year_or_month
        { $$.node = oracleexpr::Interval(this, 163, $1.token, $2.token, $3.token, $4.auxnode, $5.auxnode); }
    | INTERVAL interval_literal_value MONTH opt_interval_precision opt_to_year_or_month
        { $$.node = oracleexpr::Interval(this, 164, $1.token, $2.token, $3.token, $4.auxnode, $5.auxnode); }
    | INTERVAL interval_literal_value DAY opt_interval_precision opt_to_day_second
        { $$.node = oracleexpr::Interval(this, 165, $1.token, $2.token, $3.token, $4.auxnode, $5.auxnode); }
    | INTERVAL interval_literal_value HOUR opt_interval_precision opt_to_day_second
        { $$.node = oracleexpr::Interval(this, 166, $1.token, $2.token, $3.token, $4.auxnode, $5.auxnode); }
    | INTERVAL interval_literal_value MINUTE opt_interval_precision opt_to_day_second
        { $$.node = oracleexpr::Interval(this, 167, $1.token, $2.token, $3.token, $4.auxnode, $5.auxnode); }
    | INTERVAL interval_literal_value SECOND opt_second_precision opt_to_day_second
        { $$.node = oracleexpr::Interval(this, 168, $1.token, $2.token, $3.token, $4.auxnode, $5.auxnode); }
    | BIND INDICATOR BIND               { $$.node = oracleexpr::Const(this, 10, nullptr, {$1.token, $2.token, $3.token}); }
    | BIND BIND                         { $$.node = oracleexpr::Const(this, 10, nullptr, {$1.token, $2.token}); }
    ;

interval_literal_value
    : string_literal                    { $$ = $1; }
    | integer_literal                   { $$ = $1; }
    ;

// Int1 the precision; its tokens in the holder's own list.
opt_interval_precision
    : '(' integer_literal ')'
        { $$.auxnode = oracleexpr::IntervalPart(this, $2.token, nullptr, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

// Int1 the leading precision, Int2 the fractional one.
opt_second_precision
    : '(' integer_literal ')'
        { $$.auxnode = oracleexpr::IntervalPart(this, $2.token, nullptr, {$1.token, $2.token, $3.token}); }
    | '(' integer_literal ',' integer_literal ')'
        { $$.auxnode = oracleexpr::IntervalPart(this, $2.token, $4.token, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

// Int1 the field: 1 YEAR, 2 MONTH, 3 DAY, 4 HOUR, 5 MINUTE, 6 SECOND; Int2
// the fractional precision of TO SECOND (n).
opt_to_year_or_month
    : TO YEAR                           { $$.auxnode = oracleexpr::IntervalTo(this, 1, nullptr, {$1.token, $2.token}); }
    | TO MONTH                          { $$.auxnode = oracleexpr::IntervalTo(this, 2, nullptr, {$1.token, $2.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

opt_to_day_second
    : TO DAY                            { $$.auxnode = oracleexpr::IntervalTo(this, 3, nullptr, {$1.token, $2.token}); }
    | TO HOUR                           { $$.auxnode = oracleexpr::IntervalTo(this, 4, nullptr, {$1.token, $2.token}); }
    | TO MINUTE                         { $$.auxnode = oracleexpr::IntervalTo(this, 5, nullptr, {$1.token, $2.token}); }
    | TO SECOND                         { $$.auxnode = oracleexpr::IntervalTo(this, 6, nullptr, {$1.token, $2.token}); }
    | TO SECOND '(' integer_literal ')'
        { $$.auxnode = oracleexpr::IntervalTo(this, 6, $4.token, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

const_list
    : const_item                        { $$.list = List($1.node); }
    | const_list ',' const_item         { $$.list = Append($1.list, $3.node, $2.token); }
    ;

const_item
    : constant                          { $$ = $1; }
    ;

// ---- Keywords read as names, one rule per category of the keyword table ----

// Words with no other use as a name: a column, type, function or alias name.
unreserved_keyword
    : ACCESS { $$ = $1; } | ACTION { $$ = $1; } | AFTER { $$ = $1; } | BEFORE { $$ = $1; } | BOTH { $$ = $1; } | BY { $$ = $1; }
    | BYTE { $$ = $1; } | CACHE { $$ = $1; } | CHECKPOINT { $$ = $1; } | CLOSE { $$ = $1; } | COMMENT { $$ = $1; } | CONSTRAINTS { $$ = $1; }
    | COUNT { $$ = $1; } | CYCLE { $$ = $1; } | DATABASE { $$ = $1; } | DEFERRED { $$ = $1; } | DOUBLE { $$ = $1; } | EACH { $$ = $1; }
    | ESCAPE { $$ = $1; } | EXECUTE { $$ = $1; } | EXCEPT { $$ = $1; } | EXTRACT { $$ = $1; } | FORCE { $$ = $1; } | FETCH { $$ = $1; }
    | HOUR { $$ = $1; } | IMMEDIATE { $$ = $1; } | INCREMENT { $$ = $1; } | INSERT { $$ = $1; } | INSTEAD { $$ = $1; } | ISOLATION { $$ = $1; }
    | KEY { $$ = $1; } | LEADING { $$ = $1; } | LOCK { $$ = $1; } | MATCH { $$ = $1; } | MATCHED { $$ = $1; } | MAX { $$ = $1; }
    | MIN { $$ = $1; } | MINUTE { $$ = $1; } | MODE { $$ = $1; } | MONITORING { $$ = $1; } | MONTH { $$ = $1; } | NATIONAL { $$ = $1; }
    | NO { $$ = $1; } | NOMONITORING { $$ = $1; } | OBJECT { $$ = $1; } | OF { $$ = $1; } | OPTION { $$ = $1; } | OTHERS { $$ = $1; }
    | OUT { $$ = $1; } | OUTER { $$ = $1; } | OVERLAPS { $$ = $1; } | PACKAGE { $$ = $1; } | PARTIAL { $$ = $1; } | PRECISION { $$ = $1; }
    | READ { $$ = $1; } | REF { $$ = $1; } | RECORD { $$ = $1; } | REPLACE { $$ = $1; } | RESTRICT { $$ = $1; } | RESTRICT_REFERENCES { $$ = $1; }
    | REVOKE { $$ = $1; } | SCHEMA { $$ = $1; } | SECOND { $$ = $1; } | SERIALLY_REUSABLE { $$ = $1; } | AUTONOMOUS_TRANSACTION { $$ = $1; } | SEQUENCE { $$ = $1; }
    | SERIALIZABLE { $$ = $1; } | SHARE { $$ = $1; } | STATISTICS { $$ = $1; } | STORE { $$ = $1; } | TRAILING { $$ = $1; } | TRIGGER { $$ = $1; }
    | TRIM { $$ = $1; } | TRANSACTION { $$ = $1; } | TRIGGERS { $$ = $1; } | TRUNCATE { $$ = $1; } | TYPECAST { $$ = $1; } | VALUE { $$ = $1; }
    | VARYING { $$ = $1; } | VIEW { $$ = $1; } | WAIT { $$ = $1; } | WRITE { $$ = $1; } | WORK { $$ = $1; } | FILE { $$ = $1; }
    | FIRST { $$ = $1; } | K_UNIT { $$ = $1; } | M_UNIT { $$ = $1; } | LEVEL { $$ = $1; } | ZONE { $$ = $1; } | ROWTYPE { $$ = $1; }
    | ROWCOUNT { $$ = $1; } | ISOPEN { $$ = $1; } | NOTFOUND { $$ = $1; } | FOUND { $$ = $1; } | EXCEPTION_INIT { $$ = $1; } | PRAGMA { $$ = $1; }
    | SQL { $$ = $1; } | BINARY_INTEGER { $$ = $1; } | SESSION { $$ = $1; } | MEMBER { $$ = $1; } | INTERVAL { $$ = $1; } | CURRENT { $$ = $1; }
    | CONSTANT { $$ = $1; } | EXIT { $$ = $1; } | ROLLBACK { $$ = $1; } | COMMIT { $$ = $1; } | MERGE { $$ = $1; } | COLLECT { $$ = $1; }
    | HEAP { $$ = $1; } | INDICATOR { $$ = $1; } | BLOCK { $$ = $1; } | YEAR { $$ = $1; } | THEN { $$ = $1; } | NAME { $$ = $1; }
    | FUNCTION { $$ = $1; } | SUBTYPE { $$ = $1; } | USE { $$ = $1; } | IF { $$ = $1; } | LAST { $$ = $1; } | MAP { $$ = $1; }
    | NESTED { $$ = $1; } | TEMPORARY { $$ = $1; } | BODY { $$ = $1; } | DETERMINISTIC { $$ = $1; } | PARALLEL_ENABLE { $$ = $1; } | NULLS { $$ = $1; }
    | TEMP { $$ = $1; } | INITIAL { $$ = $1; } | ROLLUP { $$ = $1; } | CUBE { $$ = $1; } | SETS { $$ = $1; } | GROUPING { $$ = $1; }
    | INVALIDATE { $$ = $1; } | ASSOCIATE { $$ = $1; } | DISASSOCIATE { $$ = $1; } | DDL { $$ = $1; } | NEXT { $$ = $1; } | FREELIST { $$ = $1; }
    | FREELISTS { $$ = $1; } | GROUPS { $$ = $1; } | BUFFER_POOL { $$ = $1; } | RECYCLE { $$ = $1; } | AUTHID { $$ = $1; } | ROWS { $$ = $1; }
    | PRESERVE { $$ = $1; } | LIMIT { $$ = $1; } | SAMPLE { $$ = $1; } | SUBPARTITION { $$ = $1; } | SEED { $$ = $1; } | COLUMNS { $$ = $1; }
    | COLUMN { $$ = $1; } | OLD { $$ = $1; } | PARENT { $$ = $1; } | NEW { $$ = $1; } | PX_GRANULE { $$ = $1; } | DENSE_RANK { $$ = $1; }
    | RANGE { $$ = $1; } | UNBOUNDED { $$ = $1; } | PRECEDING { $$ = $1; } | FOLLOWING { $$ = $1; } | SAVE { $$ = $1; } | INDICES { $$ = $1; }
    | BULK_EXCEPTIONS { $$ = $1; } | BULK_ROWCOUNT { $$ = $1; } | ERROR_INDEX { $$ = $1; } | ERROR_CODE { $$ = $1; } | OPERATOR { $$ = $1; } | INDEXTYPE { $$ = $1; }
    | MATERIALIZED { $$ = $1; } | MINING { $$ = $1; } | MODEL { $$ = $1; } | ENCRYPT { $$ = $1; } | T918 { $$ = $1; } | OPERATIONS { $$ = $1; }
    | DIRECT_LOAD { $$ = $1; } | LESS { $$ = $1; } | THAN { $$ = $1; } | PARTITIONS { $$ = $1; } | PARTITION { $$ = $1; } | EXTERNAL { $$ = $1; }
    | UNLIMITED { $$ = $1; } | REJECT { $$ = $1; } | PCTTHRESHOLD { $$ = $1; } | MAPPING { $$ = $1; } | NOMAPPING { $$ = $1; } | INCLUDING { $$ = $1; }
    | PARAMETERS { $$ = $1; } | EXCLUSIVE { $$ = $1; } | plsql_keyword { $$ = $1; } | DAY { $$ = $1; } | PREBUILT { $$ = $1; } | REDUCED { $$ = $1; }
    | REFRESH { $$ = $1; } | NEVER { $$ = $1; } | FAST { $$ = $1; } | COMPLETE { $$ = $1; } | DEMAND { $$ = $1; } | ENFORCED { $$ = $1; }
    | TRUSTED { $$ = $1; } | QUERY { $$ = $1; } | REWRITE { $$ = $1; } | BUILD { $$ = $1; } | EXCLUDING { $$ = $1; } | WITHOUT { $$ = $1; }
    | ID { $$ = $1; } | CLUSTER { $$ = $1; } | ORGANIZATION { $$ = $1; } | PCTFREE { $$ = $1; } | PCTUSED { $$ = $1; } | MAXTRANS { $$ = $1; }
    | INITRANS { $$ = $1; } | STORAGE { $$ = $1; } | PIPELINED { $$ = $1; } | PIPE { $$ = $1; } | FREEPOOLS { $$ = $1; } | CHUNK { $$ = $1; }
    | PCTVERSION { $$ = $1; } | IGNORE { $$ = $1; } | MOD { $$ = $1; } | CONTINUE { $$ = $1; } | EXEC { $$ = $1; } | EXTENT { $$ = $1; }
    | GO { $$ = $1; } | LANGUAGE { $$ = $1; } | LISTS { $$ = $1; } | SYSTEM { $$ = $1; } | TABLES { $$ = $1; } | OFF { $$ = $1; }
    | OWN { $$ = $1; } | ASSIGN { $$ = $1; } | LIMITED { $$ = $1; } | RUN { $$ = $1; } | SPACE { $$ = $1; } | STATEMENT { $$ = $1; }
    | FALSE { $$ = $1; }
    ;

// The PL/SQL words, names as those above.
plsql_keyword
    : DECLARE { $$ = $1; } | GOTO { $$ = $1; } | CALL { $$ = $1; } | LOOP { $$ = $1; } | ELSIF { $$ = $1; } | NATURALN { $$ = $1; }
    | REFERENCING { $$ = $1; } | NOCOPY { $$ = $1; } | ROWID { $$ = $1; } | ARROW { $$ = $1; } | OID { $$ = $1; } | FINAL { $$ = $1; }
    | INSTANTIABLE { $$ = $1; } | UNDER { $$ = $1; } | CONSTRUCTOR { $$ = $1; } | SELF { $$ = $1; } | T953 { $$ = $1; } | T954 { $$ = $1; }
    | T955 { $$ = $1; } | T956 { $$ = $1; } | T957 { $$ = $1; } | OVERRIDING { $$ = $1; } | MASTER { $$ = $1; }
    ;

// Type words: column and alias names.
datatype_keyword
    : CHAR { $$ = $1; } | CHARACTER { $$ = $1; } | DEC { $$ = $1; } | DECIMAL { $$ = $1; } | FLOAT { $$ = $1; } | INTEGER { $$ = $1; }
    | NCHAR { $$ = $1; } | NUMERIC { $$ = $1; } | REAL { $$ = $1; } | ROW { $$ = $1; } | SMALLINT { $$ = $1; } | TIME { $$ = $1; }
    | TIMESTAMP { $$ = $1; } | VARCHAR { $$ = $1; } | VARCHAR2 { $$ = $1; } | EXCEPTION { $$ = $1; } | INT { $$ = $1; }
    ;

// Function and alias names.
predicate_keyword
    : BETWEEN { $$ = $1; } | FULL { $$ = $1; } | IS { $$ = $1; } | LIKE { $$ = $1; } | JOIN { $$ = $1; } | LEFT { $$ = $1; }
    | RIGHT { $$ = $1; }
    ;

// Aliases only.
reserved_alias_keyword
    : AS { $$ = $1; } | CASCADE { $$ = $1; } | CURSOR { $$ = $1; } | GLOBAL { $$ = $1; } | INNER { $$ = $1; } | ARRAY { $$ = $1; }
    | BEGIN { $$ = $1; } | BFILE { $$ = $1; } | BITMAP { $$ = $1; } | BLOB { $$ = $1; } | CAST { $$ = $1; } | CLOB { $$ = $1; }
    | COMMITTED { $$ = $1; } | CONSTRAINT { $$ = $1; } | DEFERRABLE { $$ = $1; } | END { $$ = $1; } | LOB { $$ = $1; } | NCLOB { $$ = $1; }
    | NOCACHE { $$ = $1; } | NOCYCLE { $$ = $1; } | NOFORCE { $$ = $1; } | NOMAXVALUE { $$ = $1; } | NOMINVALUE { $$ = $1; } | NOORDER { $$ = $1; }
    | NVARCHAR2 { $$ = $1; } | ONLY { $$ = $1; } | OPEN { $$ = $1; } | PLS_INTEGER { $$ = $1; } | POSITIVE { $$ = $1; } | POSITIVEN { $$ = $1; }
    | PRIMARY { $$ = $1; } | PURGE { $$ = $1; } | RETURN { $$ = $1; } | RETURNING { $$ = $1; } | REVERSE { $$ = $1; } | SAVEPOINT { $$ = $1; }
    | SOME { $$ = $1; } | UROWID { $$ = $1; } | USING { $$ = $1; } | VARRAY { $$ = $1; } | WHEN { $$ = $1; } | WHILE { $$ = $1; }
    | PRIOR { $$ = $1; } | EXISTS { $$ = $1; } | TYPE { $$ = $1; } | VALUES { $$ = $1; } | MAXVALUE { $$ = $1; } | MINVALUE { $$ = $1; }
    | AT { $$ = $1; }
    ;

// Column names only, not aliases.
name_only_keyword
    : DATE { $$ = $1; }
    ;
