// DB2 SQL grammar fragment: names. The keywords that may stand where a name is
// expected are the words of the keyword table's categories (%keyword-names
// below); the build checks that each list holds exactly the words of its
// category. A keyword read as a name keeps its own code and text.
%token ACCTNG ACTION AFTER AGE ALLOW ALWAYS APPEND APPLNAME AS ASCII AT ATOMIC BEFORE BEGIN BERNOULLI 
%token BETWEEN BIGINT BINARY BIT BLOB BLOCKED BOTH BUILD BY CACHE CALL CALLED CALLER CAPTURE CARDINALITY 
%token CASCADE CAST CCSID CHANGES CHAR CHARACTER CLIENT CLIENT_ACCTNG CLIENT_APPLNAME CLIENT_USERID 
%token CLIENT_WRKSTNNAME CLOB CLOSE COLUMNS COMMIT COMPACT COMPRESS COMPRESSION CONCAT CONSTRAINT 
%token CONSTRAINTS CONTAINS CONTROL CUBE CURSOR CYCLE DATALINK DAY DB DB2GENERAL DB2OPTIONS DB2SQL DBCLOB 
%token DBINFO DBPARTITIONNUM DEACTIVATE DEC DECIMAL DEFERRED DEGREE DESCRIPTOR DETERMINED DETERMINISTIC 
%token DIMENSIONS DISABLE DISALLOW DISPATCH DOUBLE DYNAMIC EACH ELSEIF EMPTY ENABLE END ENDING ENFORCED 
%token ESCAPE EXACT EXCEPTION EXCLUSIVE EXECUTE EXECUTION EXISTS EXIT EXPLAIN EXPRESSION EXTENSION 
%token EXTERNAL EXTRACT FEDERATED_TOOL FENCED FILE FILTER FINAL FIRST FLOAT FORCE FOUND FREE FS FULL 
%token FUNCTION GENERAL GENERATED GO GRAPHIC GROUP GROUPING HANDLER HASH HASHING HOLD HOUR IDENTITY IF 
%token IGNORE IMMEDIATE INCLUDE INCREMENT INDICATOR INF INHERIT INITIALLY INLINE INNER INPUT INSERT 
%token INSTEAD INT INTEGER INTEGRITY INVALIDATE IS ISOLATION ITERATE JAVA JOIN KEEP KEY LABEL LANGUAGE 
%token LARGE LAST LEADING LEAVE LEFT LENGTH LEVEL LIKE LINK LINKTYPE LOB LOCATOR LOCK LOCKS LOCKSIZE LOG 
%token LOGGED LONGVAR MAIN MAINTAINED MATCHED MAX MAXVALUE MERGE MESSAGE_TEXT MICROSECOND MIN MINUTE 
%token MINVALUE MODE MODIFIES MONTH NAME NEW NEW_TABLE NEXT NO NONE NULLS NUMERIC OBJECT OF OLD OLD_TABLE 
%token ONLY OPEN OPTION OPTIONS ORGANIZE OVERFLOW PACKAGE PARALLEL PARAMETER PART PARTITION PARTITIONING 
%token PATH PCTFREE PERMISSION PRECISION PREDICATES PREPARE PRESERVE PREVIOUS PRIMARY PROGRAM PROPAGATE 
%token QUERY RANGE READ READS REAL RECOVERY REFERENCES REFERENCING REFRESH REGISTERS RELEASE REPEAT 
%token REPEATABLE REPLACE REPLICATED REQUEST REQUIRING RESIGNAL RESTORE RESTRICT RESULT RETURN RETURNS 
%token RIGHT ROLLBACK ROLLUP ROW ROWS SAFE SAVEPOINT SCHEMA SCRATCHPAD SEARCH SECOND SELECTIVITY SEQUENCE 
%token SERVER SESSION SETS SHARE SIGNAL SMALLINT SNAPSHOT SOME SOURCE SPECIAL SQL SQLSTATE STARTING STATIC 
%token STYLE SUB SYSTEM TABLESAMPLE TABLESPACE TEMPLATE TERMINATE THEN THREADSAFE TIME TIMEOUT TIMESTAMP 
%token TIMEZONE TOKEN TRAILING TRANSFORM TREAT TRIGGER TRIM TYPE TYPES UNICODE UNLINK UNTIL URL USE USING 
%token VALIDATE VALUE VARCHAR VARGRAPHIC VARIANT VARYING VIEW VOLATILE WAIT WHEN WHILE WITHOUT WORK WRITE 
%token WRKSTNNAME YEAR YES ZONE
%token INT DATE YEAR YEARS MONTHS DAYS HOURS MINUTES SECONDS MICROSECONDS MONTH DAY HOUR MINUTE
%token SECOND MICROSECOND ORDER FULL LEFT TYPE IN USER GROUP OUT INOUT DEFAULT DATA TABLE

%keyword-names general general_keyword
%keyword-names type_word type_keyword
%keyword-names func_name func_name_keyword
%keyword-names alias alias_keyword

%type <token> identifier name simple_name first_part second_part later_part name_part alias_name
%type <token> user_type_name column_name duration_label keyword_column general_keyword type_keyword
%type <token> func_name_keyword alias_keyword separator
%type <attr> qualified_name func_name
%type <list> later_parts name_list
%%
// ---- Identifier classes ----

identifier
    : IDENT { $$ = $1; } | HOSTVAR { $$ = $1; } | INT { $$ = $1; } | DATE { $$ = $1; }
    | general_keyword { $$ = $1; } | type_keyword { $$ = $1; }
    ;

// Items of name lists, constraint and savepoint names.
name
    : identifier { $$ = $1; } | YEAR { $$ = $1; } | MICROSECONDS { $$ = $1; } | SECONDS { $$ = $1; }
    | HOURS { $$ = $1; } | DAYS { $$ = $1; } | MONTHS { $$ = $1; }
    ;

// A qualified name of one part.
simple_name
    : identifier { $$ = $1; } | ORDER { $$ = $1; } | MICROSECONDS { $$ = $1; } | SECONDS { $$ = $1; }
    | HOURS { $$ = $1; } | DAYS { $$ = $1; } | MONTHS { $$ = $1; }
    ;

first_part
    : identifier { $$ = $1; } | FULL { $$ = $1; } | LEFT { $$ = $1; } | TYPE { $$ = $1; } | IN { $$ = $1; }
    | USER { $$ = $1; }
    ;

second_part
    : identifier { $$ = $1; } | TYPE { $$ = $1; } | FULL { $$ = $1; } | LEFT { $$ = $1; } | IN { $$ = $1; }
    | GROUP { $$ = $1; }
    ;

later_part
    : identifier { $$ = $1; } | '*' { $$ = $1; }
    ;

// The parts of a dotted alias.
name_part
    : IDENT { $$ = $1; } | HOSTVAR { $$ = $1; } | DATE { $$ = $1; } | general_keyword { $$ = $1; }
    | type_keyword { $$ = $1; } | func_name_keyword { $$ = $1; } | alias_keyword { $$ = $1; }
    | OUT { $$ = $1; } | INOUT { $$ = $1; } | IN { $$ = $1; } | MICROSECONDS { $$ = $1; }
    | SECONDS { $$ = $1; } | HOURS { $$ = $1; } | DAYS { $$ = $1; } | MONTHS { $$ = $1; }
    ;

// A table correlation name written without AS.
alias_name
    : IDENT { $$ = $1; } | general_keyword { $$ = $1; } | type_keyword { $$ = $1; } | INT { $$ = $1; }
    | DATE { $$ = $1; } | HOSTVAR { $$ = $1; } | OUT { $$ = $1; } | INOUT { $$ = $1; }
    ;

user_type_name
    : IDENT { $$ = $1; } | general_keyword { $$ = $1; } | HOSTVAR { $$ = $1; }
    ;

column_name
    : identifier { $$ = $1; } | TYPE { $$ = $1; } | YEAR { $$ = $1; } | YEARS { $$ = $1; }
    | DATA { $$ = $1; } | USER { $$ = $1; } | TABLE { $$ = $1; }
    ;

duration_label
    : YEAR { $$ = $1; } | YEARS { $$ = $1; } | MONTH { $$ = $1; } | MONTHS { $$ = $1; } | DAY { $$ = $1; }
    | DAYS { $$ = $1; } | HOUR { $$ = $1; } | HOURS { $$ = $1; } | MINUTE { $$ = $1; } | MINUTES { $$ = $1; }
    | SECOND { $$ = $1; } | SECONDS { $$ = $1; } | MICROSECOND { $$ = $1; } | MICROSECONDS { $$ = $1; }
    ;

// Keywords that name a column in an expression.
keyword_column
    : TYPE { $$ = $1; } | FULL { $$ = $1; } | LEFT { $$ = $1; } | GROUP { $$ = $1; } | YEAR { $$ = $1; }
    | DEFAULT { $$ = $1; } | YEARS { $$ = $1; } | DATA { $$ = $1; } | TABLE { $$ = $1; } | DAY { $$ = $1; }
    ;


// ---- Qualified names ----

// The second part starts the list of later parts; each later part carries
// its separator.
qualified_name
    : simple_name                       { $$.attr = db2sql::Attr(this, $1.token, nullptr, nullptr); }
    | first_part separator second_part  { $$.attr = db2sql::DottedAttr(this, $1.token, $2.token, $3.token); }
    | first_part separator second_part later_parts
        { $$.attr = db2sql::Attr(this, $1.token, $2.token, MergeLists(NewList($3.token, false), $4.list)); }
    ;

later_parts
    : separator later_part              { $$.list = db2sql::Append(this, nullptr, $2.token, $1.token); }
    | later_parts separator later_part  { $$.list = db2sql::Append(this, $1.list, $3.token, $2.token); }
    ;

// Between the parts of a dotted name: db.tab, db..tab, x->y.
separator
    : '.' { $$ = $1; } | DOUBLE_DOT { $$ = $1; } | ARROW { $$ = $1; }
    ;

// A qualified name, or a function-name keyword as the name.
func_name
    : qualified_name                    { $$ = $1; }
    | func_name_keyword
        { TLz_Attr* a = db2sql::Attr(this, $1.token, nullptr, nullptr); db2sql::AddTokens(a, {$1.token});
          $$.attr = a; }
    ;

name_list
    : name                              { $$.list = NewList($1.token, false); }
    | name_list ',' name                { $$.list = db2sql::Append(this, $1.list, $3.token, $2.token); }
    ;


// ---- Keywords read as names (the keyword table's categories) ----

general_keyword
    : ACCTNG { $$ = $1; } | ACTION { $$ = $1; } | AFTER { $$ = $1; } | AGE { $$ = $1; } | ALLOW { $$ = $1; }
    | ALWAYS { $$ = $1; } | APPEND { $$ = $1; } | APPLNAME { $$ = $1; } | ASCII { $$ = $1; } | AT { $$ = $1; }
    | ATOMIC { $$ = $1; } | BEFORE { $$ = $1; } | BERNOULLI { $$ = $1; } | BINARY { $$ = $1; }
    | BIT { $$ = $1; } | BLOCKED { $$ = $1; } | BOTH { $$ = $1; } | BUILD { $$ = $1; } | BY { $$ = $1; }
    | CACHE { $$ = $1; } | CALL { $$ = $1; } | CALLED { $$ = $1; } | CALLER { $$ = $1; }
    | CAPTURE { $$ = $1; } | CARDINALITY { $$ = $1; } | CCSID { $$ = $1; } | CHANGES { $$ = $1; }
    | CLIENT { $$ = $1; } | CLIENT_ACCTNG { $$ = $1; } | CLIENT_APPLNAME { $$ = $1; }
    | CLIENT_USERID { $$ = $1; } | CLIENT_WRKSTNNAME { $$ = $1; } | CLOSE { $$ = $1; } | COLUMNS { $$ = $1; }
    | COMMIT { $$ = $1; } | COMPACT { $$ = $1; } | COMPRESS { $$ = $1; } | COMPRESSION { $$ = $1; }
    | CONCAT { $$ = $1; } | CONSTRAINTS { $$ = $1; } | CONTAINS { $$ = $1; } | CONTROL { $$ = $1; }
    | CUBE { $$ = $1; } | CYCLE { $$ = $1; } | DB { $$ = $1; } | DB2GENERAL { $$ = $1; }
    | DB2OPTIONS { $$ = $1; } | DB2SQL { $$ = $1; } | DBINFO { $$ = $1; } | DBPARTITIONNUM { $$ = $1; }
    | DEACTIVATE { $$ = $1; } | DEFERRED { $$ = $1; } | DEGREE { $$ = $1; } | DESCRIPTOR { $$ = $1; }
    | DETERMINED { $$ = $1; } | DETERMINISTIC { $$ = $1; } | DIMENSIONS { $$ = $1; } | DISABLE { $$ = $1; }
    | DISALLOW { $$ = $1; } | DISPATCH { $$ = $1; } | DOUBLE { $$ = $1; } | DYNAMIC { $$ = $1; }
    | EACH { $$ = $1; } | ELSEIF { $$ = $1; } | EMPTY { $$ = $1; } | ENABLE { $$ = $1; } | ENDING { $$ = $1; }
    | ENFORCED { $$ = $1; } | ESCAPE { $$ = $1; } | EXACT { $$ = $1; } | EXCLUSIVE { $$ = $1; }
    | EXECUTE { $$ = $1; } | EXECUTION { $$ = $1; } | EXIT { $$ = $1; } | EXPLAIN { $$ = $1; }
    | EXPRESSION { $$ = $1; } | EXTENSION { $$ = $1; } | EXTERNAL { $$ = $1; } | EXTRACT { $$ = $1; }
    | FEDERATED_TOOL { $$ = $1; } | FENCED { $$ = $1; } | FILE { $$ = $1; } | FILTER { $$ = $1; }
    | FINAL { $$ = $1; } | FIRST { $$ = $1; } | FORCE { $$ = $1; } | FOUND { $$ = $1; } | FREE { $$ = $1; }
    | FS { $$ = $1; } | FUNCTION { $$ = $1; } | GENERAL { $$ = $1; } | GENERATED { $$ = $1; }
    | GO { $$ = $1; } | GROUPING { $$ = $1; } | HANDLER { $$ = $1; } | HASH { $$ = $1; }
    | HASHING { $$ = $1; } | HOLD { $$ = $1; } | IDENTITY { $$ = $1; } | IF { $$ = $1; } | IGNORE { $$ = $1; }
    | IMMEDIATE { $$ = $1; } | INCLUDE { $$ = $1; } | INCREMENT { $$ = $1; } | INDICATOR { $$ = $1; }
    | INF { $$ = $1; } | INHERIT { $$ = $1; } | INITIALLY { $$ = $1; } | INLINE { $$ = $1; }
    | INPUT { $$ = $1; } | INSERT { $$ = $1; } | INSTEAD { $$ = $1; } | INTEGRITY { $$ = $1; }
    | INVALIDATE { $$ = $1; } | ISOLATION { $$ = $1; } | ITERATE { $$ = $1; } | JAVA { $$ = $1; }
    | KEEP { $$ = $1; } | KEY { $$ = $1; } | LABEL { $$ = $1; } | LANGUAGE { $$ = $1; } | LARGE { $$ = $1; }
    | LAST { $$ = $1; } | LEADING { $$ = $1; } | LEAVE { $$ = $1; } | LENGTH { $$ = $1; } | LEVEL { $$ = $1; }
    | LINK { $$ = $1; } | LINKTYPE { $$ = $1; } | LOCATOR { $$ = $1; } | LOCK { $$ = $1; }
    | LOCKS { $$ = $1; } | LOCKSIZE { $$ = $1; } | LOG { $$ = $1; } | LOGGED { $$ = $1; }
    | LONGVAR { $$ = $1; } | MAIN { $$ = $1; } | MAINTAINED { $$ = $1; } | MATCHED { $$ = $1; }
    | MAX { $$ = $1; } | MAXVALUE { $$ = $1; } | MERGE { $$ = $1; } | MESSAGE_TEXT { $$ = $1; }
    | MIN { $$ = $1; } | MINVALUE { $$ = $1; } | MODE { $$ = $1; } | MODIFIES { $$ = $1; }
    | MONTH { $$ = $1; } | NAME { $$ = $1; } | NEW { $$ = $1; } | NEW_TABLE { $$ = $1; } | NEXT { $$ = $1; }
    | NO { $$ = $1; } | NONE { $$ = $1; } | NULLS { $$ = $1; } | OBJECT { $$ = $1; } | OF { $$ = $1; }
    | OLD { $$ = $1; } | OLD_TABLE { $$ = $1; } | OPTION { $$ = $1; } | OPTIONS { $$ = $1; }
    | ORGANIZE { $$ = $1; } | OVERFLOW { $$ = $1; } | PACKAGE { $$ = $1; } | PARALLEL { $$ = $1; }
    | PARAMETER { $$ = $1; } | PART { $$ = $1; } | PARTITION { $$ = $1; } | PARTITIONING { $$ = $1; }
    | PATH { $$ = $1; } | PCTFREE { $$ = $1; } | PERMISSION { $$ = $1; } | PRECISION { $$ = $1; }
    | PREDICATES { $$ = $1; } | PREPARE { $$ = $1; } | PRESERVE { $$ = $1; } | PREVIOUS { $$ = $1; }
    | PROGRAM { $$ = $1; } | PROPAGATE { $$ = $1; } | QUERY { $$ = $1; } | RANGE { $$ = $1; }
    | READ { $$ = $1; } | READS { $$ = $1; } | RECOVERY { $$ = $1; } | REFERENCES { $$ = $1; }
    | REFERENCING { $$ = $1; } | REFRESH { $$ = $1; } | REGISTERS { $$ = $1; } | RELEASE { $$ = $1; }
    | REPEAT { $$ = $1; } | REPEATABLE { $$ = $1; } | REPLACE { $$ = $1; } | REPLICATED { $$ = $1; }
    | REQUEST { $$ = $1; } | REQUIRING { $$ = $1; } | RESIGNAL { $$ = $1; } | RESTORE { $$ = $1; }
    | RESTRICT { $$ = $1; } | RESULT { $$ = $1; } | RETURNS { $$ = $1; } | ROLLBACK { $$ = $1; }
    | ROLLUP { $$ = $1; } | ROWS { $$ = $1; } | SAFE { $$ = $1; } | SCHEMA { $$ = $1; }
    | SCRATCHPAD { $$ = $1; } | SEARCH { $$ = $1; } | SELECTIVITY { $$ = $1; } | SEQUENCE { $$ = $1; }
    | SERVER { $$ = $1; } | SESSION { $$ = $1; } | SETS { $$ = $1; } | SHARE { $$ = $1; }
    | SIGNAL { $$ = $1; } | SNAPSHOT { $$ = $1; } | SOURCE { $$ = $1; } | SPECIAL { $$ = $1; }
    | SQL { $$ = $1; } | SQLSTATE { $$ = $1; } | STARTING { $$ = $1; } | STATIC { $$ = $1; }
    | STYLE { $$ = $1; } | SUB { $$ = $1; } | SYSTEM { $$ = $1; } | TABLESAMPLE { $$ = $1; }
    | TABLESPACE { $$ = $1; } | TEMPLATE { $$ = $1; } | TERMINATE { $$ = $1; } | THEN { $$ = $1; }
    | THREADSAFE { $$ = $1; } | TIMEOUT { $$ = $1; } | TIMEZONE { $$ = $1; } | TOKEN { $$ = $1; }
    | TRAILING { $$ = $1; } | TRANSFORM { $$ = $1; } | TREAT { $$ = $1; } | TRIGGER { $$ = $1; }
    | TRIM { $$ = $1; } | TYPES { $$ = $1; } | UNICODE { $$ = $1; } | UNLINK { $$ = $1; } | UNTIL { $$ = $1; }
    | URL { $$ = $1; } | USE { $$ = $1; } | VALIDATE { $$ = $1; } | VALUE { $$ = $1; } | VARIANT { $$ = $1; }
    | VARYING { $$ = $1; } | VIEW { $$ = $1; } | VOLATILE { $$ = $1; } | WAIT { $$ = $1; }
    | WITHOUT { $$ = $1; } | WORK { $$ = $1; } | WRITE { $$ = $1; } | WRKSTNNAME { $$ = $1; }
    | YES { $$ = $1; } | ZONE { $$ = $1; }
    ;
type_keyword
    : BIGINT { $$ = $1; } | CHAR { $$ = $1; } | CHARACTER { $$ = $1; } | DATALINK { $$ = $1; }
    | DBCLOB { $$ = $1; } | DEC { $$ = $1; } | DECIMAL { $$ = $1; } | EXCEPTION { $$ = $1; }
    | FLOAT { $$ = $1; } | GRAPHIC { $$ = $1; } | INTEGER { $$ = $1; } | NUMERIC { $$ = $1; }
    | REAL { $$ = $1; } | ROW { $$ = $1; } | SMALLINT { $$ = $1; } | TIME { $$ = $1; }
    | TIMESTAMP { $$ = $1; } | VARCHAR { $$ = $1; } | VARGRAPHIC { $$ = $1; }
    ;
func_name_keyword
    : BETWEEN { $$ = $1; } | BLOB { $$ = $1; } | DAY { $$ = $1; } | FULL { $$ = $1; } | HOUR { $$ = $1; }
    | IS { $$ = $1; } | JOIN { $$ = $1; } | LEFT { $$ = $1; } | LIKE { $$ = $1; } | MICROSECOND { $$ = $1; }
    | MINUTE { $$ = $1; } | RIGHT { $$ = $1; } | SECOND { $$ = $1; } | YEAR { $$ = $1; }
    ;
alias_keyword
    : AS { $$ = $1; } | BEGIN { $$ = $1; } | CASCADE { $$ = $1; } | CAST { $$ = $1; } | CLOB { $$ = $1; }
    | CONSTRAINT { $$ = $1; } | CURSOR { $$ = $1; } | END { $$ = $1; } | EXISTS { $$ = $1; }
    | GROUP { $$ = $1; } | INNER { $$ = $1; } | INT { $$ = $1; } | LOB { $$ = $1; } | ONLY { $$ = $1; }
    | OPEN { $$ = $1; } | PRIMARY { $$ = $1; } | RETURN { $$ = $1; } | SAVEPOINT { $$ = $1; }
    | SOME { $$ = $1; } | TYPE { $$ = $1; } | USING { $$ = $1; } | WHEN { $$ = $1; } | WHILE { $$ = $1; }
    ;
