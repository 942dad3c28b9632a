// MySQL grammar: names. The keywords that may stand where a name is expected
// are the words of the keyword table's categories (%keyword-names below); the
// build checks that each list holds exactly the words of its category. Each
// name symbol delivers the token it read, keyword tokens keeping their codes.
%token CONDITION HANDLER OUT INOUT
// The keywords of the name lists below.
%token ACTION ADDDATE AFTER ALGORITHM ANY ASCII AVG_ROW_LENGTH BEFORE BEGIN BETWEEN BIGINT BIT BLOB
%token BOTH BY CACHE CALL CASCADE CASCADED CAST CHAR CHARACTER CHARSET CHECKSUM CLOSE COMMENT COMMIT
%token CONSTRAINT CONTINUE CONVERT CURRENT CURRENT_TIMESTAMP CURSOR DATA DATABASE DATE DATETIME
%token DATE_ADD DATE_SUB DAY DAY_MICROSECOND DEC DECIMAL DEFAULT DEFINER DELAY_KEY_WRITE
%token DETERMINISTIC DIRECTORY DO DOUBLE DYNAMIC EACH ELSEIF ENGINE ENUM ESCAPE EXISTS EXIT EXTRACT
%token FETCH FIRST FIXED FLOAT FLOAT4 FLOAT8 FORCE FOUND FRAC_SECOND FULL FUNCTION GROUP_CONCAT HOUR
%token HOUR_MICROSECOND IF IGNORE INNER INSERT INSERT_METHOD INT INT1 INT2 INT3 INT4 INT8 INTEGER
%token INVOKER IS ITERATE JOIN KEYS LANGUAGE LAST LEADING LEAVE LEFT LIKE LOB LOCAL LONG LONGBLOB
%token LONGTEXT LOOP LOW_PRIORITY MATCH MAX_ROWS MEDIUMBLOB MEDIUMINT MEDIUMTEXT MERGE MICROSECOND
%token MIDDLEINT MINUTE MINUTE_MICROSECOND MINUTE_SECOND MIN_ROWS MOD MODE MONTH NATIONAL NCHAR NEXT
%token NO NOW NUMERIC OF ONLY OPEN OPTION OUTER PACK_KEYS PARTIAL PASSWORD PRIMARY PRIOR QUARTER
%token QUICK RAID_CHUNKS RAID_CHUNKSIZE RAID_TYPE READ REAL REGEXP RENAME REPEAT REPLACE RESTRICT
%token RETURN RETURNS RIGHT RLIKE ROLLBACK ROW ROW_FORMAT SECOND SECOND_MICROSECOND SECURITY
%token SEPARATOR SHARE SHOW SIGNED SIMPLE SIZE SMALLINT SOME SPATIAL SQL SQLSTATE SQL_TSI_DAY
%token SQL_TSI_FRAC_SECOND SQL_TSI_HOUR SQL_TSI_MINUTE SQL_TSI_MONTH SQL_TSI_QUARTER SQL_TSI_SECOND
%token SQL_TSI_WEEK SQL_TSI_YEAR STRIPED SUBDATE SUBSTRING SUM TEMP TEMPORARY TEMPTABLE TEXT THEN
%token TIME TIMESTAMP TIMESTAMPADD TIMESTAMPDIFF TINYBLOB TINYINT TINYTEXT TRAILING TRANSACTION
%token TRIGGER TRIM TYPE UNDEFINED UNICODE UNSIGNED UNTIL USING VALUE VALUES VARBINARY VARCHAR
%token VARYING VIEW WEEK WHEN WHILE WORK WRITE XOR YEAR YEAR_MONTH ZEROFILL

%keyword-names ident keyword_ident
%keyword-names type_word type_keyword_ident
%keyword-names func func_keyword_name
%keyword-names alias reserved_alias_keyword

%type <token> ident alias_ident type_ident plain_name opt_index_name
%type <token> keyword_ident type_keyword_ident func_keyword_name reserved_alias_keyword
%type <token> integer_const decimal_const string_const
%type <token> name_part_list dotted_name
%type <attr> qualified_name multi_part_name
%type <list> name_part_list dotted_name column_name_list
%%
// ---- Name symbols ----

// The general name: parts of qualified names, columns, labels, character sets.
ident
    : IDENT { $$ = $1; } | keyword_ident { $$ = $1; } | type_keyword_ident { $$ = $1; }
    | CONDITION { $$ = $1; } | HANDLER { $$ = $1; } | OUT { $$ = $1; } | INOUT { $$ = $1; }
    ;

// The parts of a select-list column alias.
alias_ident
    : IDENT { $$ = $1; } | keyword_ident { $$ = $1; } | type_keyword_ident { $$ = $1; }
    | func_keyword_name { $$ = $1; } | reserved_alias_keyword { $$ = $1; }
    | CONDITION { $$ = $1; } | OUT { $$ = $1; } | INOUT { $$ = $1; }
    ;

// A data type written as a plain name.
type_ident
    : IDENT { $$ = $1; } | keyword_ident { $$ = $1; }
    ;

plain_name
    : ident { $$ = $1; }
    ;

opt_index_name
    : ident { $$ = $1; }
    | %empty { $$.token = nullptr; }
    ;

integer_const : INTEGER_LIT { $$ = $1; } ;
decimal_const : DECIMAL_LIT { $$ = $1; } ;
string_const : STRING_LIT { $$ = $1; } ;

// ---- Qualified names ----

qualified_name
    : multi_part_name                   { $$ = $1; }
    | ident                             { $$.attr = Attr($1.token); }
    ;

// FULL and LEFT, join keywords, are accepted as name parts.
multi_part_name
    : ident '.' name_part_list          { $$.attr = DottedAttr($1.token, $2.token, $3.list, $3.token); }
    | FULL '.' name_part_list           { $$.attr = DottedAttr($1.token, $2.token, $3.list, $3.token); }
    | LEFT '.' name_part_list           { $$.attr = DottedAttr($1.token, $2.token, $3.list, $3.token); }
    ;

// A first part '*' makes the qualified star t.*. One part comes in token
// (list nil): most names have one part after the first, and the name holds
// it without a list; the list is made as the second part comes.
name_part_list
    : ident                             { $$.list = nullptr; $$.token = $1.token; }
    | '*'                               { $$.list = nullptr; $$.token = $1.token; }
    | name_part_list '.' ident          { $$.list = Append(PartList($1), $3.token, $2.token); $$.token = nullptr; }
    | name_part_list '.' '*'            { $$.list = Append(PartList($1), $3.token, $2.token); $$.token = nullptr; }
    | FULL                              { $$.list = nullptr; $$.token = $1.token; }
    | LEFT                              { $$.list = nullptr; $$.token = $1.token; }
    ;

dotted_name
    : alias_ident                       { $$.list = nullptr; $$.token = $1.token; }
    | dotted_name '.' alias_ident       { $$.list = Append(PartList($1), $3.token, $2.token); $$.token = nullptr; }
    ;

// Names and user variables.
column_name_list
    : plain_name                        { $$.list = List($1.token); }
    | column_name_list ',' plain_name   { $$.list = Append($1.list, $3.token, $2.token); }
    | VARIABLE                          { $$.list = List($1.token); }
    | column_name_list ',' VARIABLE     { $$.list = Append($1.list, $3.token, $2.token); }
    ;

// ---- Keywords usable as names ----

keyword_ident
    : ACTION { $$ = $1; } | ADDDATE { $$ = $1; } | AFTER { $$ = $1; } | ALGORITHM { $$ = $1; }
    | ANY { $$ = $1; } | ASCII { $$ = $1; } | AVG_ROW_LENGTH { $$ = $1; } | BEFORE { $$ = $1; }
    | BOTH { $$ = $1; } | BY { $$ = $1; } | CACHE { $$ = $1; } | CALL { $$ = $1; }
    | CASCADED { $$ = $1; } | CAST { $$ = $1; } | CHARSET { $$ = $1; } | CHECKSUM { $$ = $1; }
    | CLOSE { $$ = $1; } | COMMENT { $$ = $1; } | COMMIT { $$ = $1; } | CONTINUE { $$ = $1; }
    | CONVERT { $$ = $1; } | CURRENT { $$ = $1; } | CURRENT_TIMESTAMP { $$ = $1; }
    | DATA { $$ = $1; } | DATABASE { $$ = $1; } | DATE_ADD { $$ = $1; } | DATE_SUB { $$ = $1; }
    | DAY { $$ = $1; } | DAY_MICROSECOND { $$ = $1; } | DEFINER { $$ = $1; }
    | DELAY_KEY_WRITE { $$ = $1; } | DETERMINISTIC { $$ = $1; } | DIRECTORY { $$ = $1; }
    | DO { $$ = $1; } | DYNAMIC { $$ = $1; } | EACH { $$ = $1; } | ELSEIF { $$ = $1; }
    | ENGINE { $$ = $1; } | ESCAPE { $$ = $1; } | EXIT { $$ = $1; } | EXTRACT { $$ = $1; }
    | FETCH { $$ = $1; } | FIRST { $$ = $1; } | FIXED { $$ = $1; } | FORCE { $$ = $1; }
    | FOUND { $$ = $1; } | FRAC_SECOND { $$ = $1; } | GROUP_CONCAT { $$ = $1; } | HOUR { $$ = $1; }
    | HOUR_MICROSECOND { $$ = $1; } | IGNORE { $$ = $1; } | INSERT_METHOD { $$ = $1; }
    | INVOKER { $$ = $1; } | ITERATE { $$ = $1; } | KEYS { $$ = $1; } | LANGUAGE { $$ = $1; }
    | LAST { $$ = $1; } | LEADING { $$ = $1; } | LEAVE { $$ = $1; } | LONG { $$ = $1; }
    | LOOP { $$ = $1; } | LOW_PRIORITY { $$ = $1; } | MATCH { $$ = $1; } | MAX_ROWS { $$ = $1; }
    | MERGE { $$ = $1; } | MICROSECOND { $$ = $1; } | MIN_ROWS { $$ = $1; } | MINUTE { $$ = $1; }
    | MINUTE_MICROSECOND { $$ = $1; } | MINUTE_SECOND { $$ = $1; } | MOD { $$ = $1; }
    | MODE { $$ = $1; } | MONTH { $$ = $1; } | NATIONAL { $$ = $1; } | NEXT { $$ = $1; }
    | NO { $$ = $1; } | NOW { $$ = $1; } | OF { $$ = $1; } | OPTION { $$ = $1; }
    | OUTER { $$ = $1; } | PACK_KEYS { $$ = $1; } | PARTIAL { $$ = $1; } | PASSWORD { $$ = $1; }
    | QUARTER { $$ = $1; } | QUICK { $$ = $1; } | RAID_CHUNKS { $$ = $1; }
    | RAID_CHUNKSIZE { $$ = $1; } | RAID_TYPE { $$ = $1; } | READ { $$ = $1; } | REGEXP { $$ = $1; }
    | RENAME { $$ = $1; } | REPEAT { $$ = $1; } | REPLACE { $$ = $1; } | RESTRICT { $$ = $1; }
    | RETURNS { $$ = $1; } | RLIKE { $$ = $1; } | ROLLBACK { $$ = $1; } | ROW_FORMAT { $$ = $1; }
    | SECOND { $$ = $1; } | SECOND_MICROSECOND { $$ = $1; } | SECURITY { $$ = $1; }
    | SEPARATOR { $$ = $1; } | SHARE { $$ = $1; } | SHOW { $$ = $1; } | SIGNED { $$ = $1; }
    | SIMPLE { $$ = $1; } | SIZE { $$ = $1; } | SPATIAL { $$ = $1; } | SQL { $$ = $1; }
    | SQL_TSI_DAY { $$ = $1; } | SQL_TSI_FRAC_SECOND { $$ = $1; } | SQL_TSI_HOUR { $$ = $1; }
    | SQL_TSI_MINUTE { $$ = $1; } | SQL_TSI_MONTH { $$ = $1; } | SQL_TSI_QUARTER { $$ = $1; }
    | SQL_TSI_SECOND { $$ = $1; } | SQL_TSI_WEEK { $$ = $1; } | SQL_TSI_YEAR { $$ = $1; }
    | SQLSTATE { $$ = $1; } | STRIPED { $$ = $1; } | SUBDATE { $$ = $1; } | SUBSTRING { $$ = $1; }
    | SUM { $$ = $1; } | TEMP { $$ = $1; } | TEMPTABLE { $$ = $1; } | THEN { $$ = $1; }
    | TIMESTAMPADD { $$ = $1; } | TIMESTAMPDIFF { $$ = $1; } | TRAILING { $$ = $1; }
    | TRANSACTION { $$ = $1; } | TRIGGER { $$ = $1; } | TRIM { $$ = $1; } | TYPE { $$ = $1; }
    | UNDEFINED { $$ = $1; } | UNICODE { $$ = $1; } | UNSIGNED { $$ = $1; } | UNTIL { $$ = $1; }
    | VALUE { $$ = $1; } | VARYING { $$ = $1; } | VIEW { $$ = $1; } | WEEK { $$ = $1; }
    | WORK { $$ = $1; } | WRITE { $$ = $1; } | XOR { $$ = $1; } | YEAR_MONTH { $$ = $1; }
    | ZEROFILL { $$ = $1; }
    ;

type_keyword_ident
    : BIGINT { $$ = $1; } | BIT { $$ = $1; } | CHAR { $$ = $1; } | CHARACTER { $$ = $1; }
    | DATE { $$ = $1; } | DATETIME { $$ = $1; } | DEC { $$ = $1; } | DECIMAL { $$ = $1; }
    | DOUBLE { $$ = $1; } | ENUM { $$ = $1; } | FLOAT { $$ = $1; } | FLOAT4 { $$ = $1; }
    | FLOAT8 { $$ = $1; } | INT { $$ = $1; } | INT1 { $$ = $1; } | INT2 { $$ = $1; }
    | INT3 { $$ = $1; } | INT4 { $$ = $1; } | INT8 { $$ = $1; } | INTEGER { $$ = $1; }
    | LONGBLOB { $$ = $1; } | LONGTEXT { $$ = $1; } | MEDIUMBLOB { $$ = $1; }
    | MEDIUMINT { $$ = $1; } | MEDIUMTEXT { $$ = $1; } | MIDDLEINT { $$ = $1; } | NCHAR { $$ = $1; }
    | NUMERIC { $$ = $1; } | REAL { $$ = $1; } | ROW { $$ = $1; } | SMALLINT { $$ = $1; }
    | TEXT { $$ = $1; } | TIME { $$ = $1; } | TIMESTAMP { $$ = $1; } | TINYBLOB { $$ = $1; }
    | TINYINT { $$ = $1; } | TINYTEXT { $$ = $1; } | VARBINARY { $$ = $1; } | VARCHAR { $$ = $1; }
    | YEAR { $$ = $1; }
    ;

func_keyword_name
    : BETWEEN { $$ = $1; } | DEFAULT { $$ = $1; } | FULL { $$ = $1; } | IF { $$ = $1; }
    | INSERT { $$ = $1; } | IS { $$ = $1; } | JOIN { $$ = $1; } | LEFT { $$ = $1; }
    | LIKE { $$ = $1; } | RIGHT { $$ = $1; }
    ;

reserved_alias_keyword
    : BEGIN { $$ = $1; } | BLOB { $$ = $1; } | CASCADE { $$ = $1; } | CONSTRAINT { $$ = $1; }
    | CURSOR { $$ = $1; } | EXISTS { $$ = $1; } | FUNCTION { $$ = $1; } | INNER { $$ = $1; }
    | LOB { $$ = $1; } | LOCAL { $$ = $1; } | ONLY { $$ = $1; } | OPEN { $$ = $1; }
    | PRIMARY { $$ = $1; } | PRIOR { $$ = $1; } | RETURN { $$ = $1; } | SOME { $$ = $1; }
    | TEMPORARY { $$ = $1; } | USING { $$ = $1; } | VALUES { $$ = $1; } | WHEN { $$ = $1; }
    | WHILE { $$ = $1; }
    ;
