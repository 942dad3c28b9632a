// MS Access grammar fragment: CREATE TABLE with its column definitions,
// constraints and data types; CREATE INDEX, DROP TABLE and DROP INDEX.

%token CREATE TABLE AS INDEX UNIQUE ON DROP CONSTRAINT NOT NULL PRIMARY KEY REFERENCES FOREIGN ASC DESC
%token FLOAT FLOAT4 FLOAT8 NUMERIC NUMBER IEEEDOUBLE INTEGER INT INTEGER1 INTEGER2 INTEGER4 SMALLINT REAL
%token BIT BOOLEAN LOGICAL LOGICAL1 YESNO CURRENCY MONEY SINGLE IEEESINGLE SHORT CHAR VARCHAR
%token TIMESTAMP DATE TIME LONG LONGTEXT LONGBINARY MEMO GENERAL OLEOBJECT TEXT GUID

%expect 0

%type <node> create_table_stmt table_element column_def column_constraint column_constraint_body
%type <node> table_constraint table_constraint_body create_index_stmt index_column drop_stmt
%type <list> table_element_list column_name_list column_constraint_list index_column_list name_list
%type <typeName> data_type
%%

// ---- CREATE TABLE ----

create_table_stmt
    : CREATE TABLE name '(' table_element_list ')'
        { $$.node = CreateTable(*this, $1.token, $2.token, $3.node, $4.token, $5.list, nullptr, $6.token,
                                nullptr, nullptr); }
    | CREATE TABLE name AS query
        { $$.node = CreateTable(*this, $1.token, $2.token, $3.node, nullptr, nullptr, nullptr, nullptr,
                                $4.token, $5.node); }
    | CREATE TABLE name '(' column_name_list ')' AS query
        { $$.node = CreateTable(*this, $1.token, $2.token, $3.node, $4.token, nullptr, $5.list, $6.token,
                                $7.token, $8.node); }
    ;

table_element_list
    : table_element                             { $$.list = List($1.node); }
    | table_element_list ',' table_element      { $$.list = Append($1.list, $3.node, $2.token); }
    ;

table_element
    : column_def                { $$.node = $1.operand; }
    | table_constraint          { $$.node = $1.operand; }
    ;

column_name_list
    : name_token                            { $$.list = List($1.token); }
    | column_name_list ',' name_token       { $$.list = Append($1.list, $3.token, $2.token); }
    ;

column_def
    : name_token data_type      { $$.node = ColumnDef(*this, $1.token, $2.typeName, nullptr); }
    | name_token data_type column_constraint_list
        { $$.node = ColumnDef(*this, $1.token, $2.typeName, $3.list); }
    ;

column_constraint_list
    : column_constraint                             { $$.list = List($1.node); }
    | column_constraint_list column_constraint      { $$.list = AppendToList($1.list, $2.node, false); }
    ;

// ---- Constraints ----

column_constraint
    : CONSTRAINT name_token column_constraint_body  { $$.node = NamedConstraint($3.node, $1.token, $2.token); }
    | column_constraint_body                        { $$.node = $1.operand; }
    ;

column_constraint_body
    : NOT NULL
        { auto* c = Constraint(*this, 1, 0); c->NotToken = $1.token; c->NullToken = $2.token; $$.node = c; }
    | NULL
        { auto* c = Constraint(*this, 2, 0); c->NullToken = $1.token; $$.node = c; }
    | UNIQUE
        { auto* c = Constraint(*this, 3, 0); c->UniqueToken = $1.token; $$.node = c; }
    | PRIMARY KEY
        { auto* c = Constraint(*this, 4, 0); c->PrimaryToken = $1.token; c->KeyToken = $2.token; $$.node = c; }
    | REFERENCES name
        { auto* c = Constraint(*this, 8, 0); References(*this, c, $1.token, $2.node, nullptr, nullptr, nullptr);
          $$.node = c; }
    | REFERENCES name '(' name_list ')'
        { auto* c = Constraint(*this, 8, 0); References(*this, c, $1.token, $2.node, $3.token, $4.list, $5.token);
          $$.node = c; }
    ;

table_constraint
    : CONSTRAINT name_token table_constraint_body   { $$.node = NamedConstraint($3.node, $1.token, $2.token); }
    | table_constraint_body                         { $$.node = $1.operand; }
    ;

table_constraint_body
    : UNIQUE '(' name_list ')'
        { auto* c = Constraint(*this, 3, 1); c->UniqueToken = $1.token; c->OpenParenToken = $2.token;
          c->ColumnList = $3.list; c->CloseParenToken = $4.token; $$.node = c; }
    | PRIMARY KEY '(' name_list ')'
        { auto* c = Constraint(*this, 4, 1); c->PrimaryToken = $1.token; c->KeyToken = $2.token;
          c->OpenParenToken = $3.token; c->ColumnList = $4.list; c->CloseParenToken = $5.token; $$.node = c; }
    | FOREIGN KEY '(' name_list ')'
        { auto* c = Constraint(*this, 5, 1); c->ForeignToken = $1.token; c->KeyToken = $2.token;
          c->OpenParenToken = $3.token; c->ColumnList = $4.list; c->CloseParenToken = $5.token;
          c->SetRefClause(nullptr); $$.node = c; }
    | FOREIGN KEY '(' name_list ')' REFERENCES name
        { auto* c = Constraint(*this, 5, 1); c->ForeignToken = $1.token; c->KeyToken = $2.token;
          c->OpenParenToken = $3.token; c->ColumnList = $4.list; c->CloseParenToken = $5.token;
          References(*this, c, $6.token, $7.node, nullptr, nullptr, nullptr); $$.node = c; }
    | FOREIGN KEY '(' name_list ')' REFERENCES name '(' name_list ')'
        { auto* c = Constraint(*this, 5, 1); c->ForeignToken = $1.token; c->KeyToken = $2.token;
          c->OpenParenToken = $3.token; c->ColumnList = $4.list; c->CloseParenToken = $5.token;
          References(*this, c, $6.token, $7.node, $8.token, $9.list, $10.token); $$.node = c; }
    ;

// Column names of a constraint or a reference.
name_list
    : name                      { $$.list = List($1.node); }
    | name_list ',' name        { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// ---- Data types ----

data_type
    : type_name_token           { $$.typeName = Type(*this, 2, $1.token); }
    | FLOAT                     { $$.typeName = Type(*this, 3, $1.token); }
    | FLOAT '(' INTEGER_LIT ')' { $$.typeName = Type(*this, 3, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | FLOAT4                    { $$.typeName = Type(*this, 4, $1.token); }
    | FLOAT4 '(' INTEGER_LIT ')' { $$.typeName = Type(*this, 4, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | FLOAT8                    { $$.typeName = Type(*this, 5, $1.token); }
    | FLOAT8 '(' INTEGER_LIT ')' { $$.typeName = Type(*this, 5, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | NUMERIC                   { $$.typeName = Type(*this, 10, $1.token); }
    | NUMERIC '(' INTEGER_LIT ')'
        { $$.typeName = Type(*this, 10, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | NUMERIC '(' INTEGER_LIT ',' INTEGER_LIT ')'
        { $$.typeName = Type(*this, 10, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | NUMBER                    { $$.typeName = Type(*this, 11, $1.token); }
    | NUMBER '(' INTEGER_LIT ')'
        { $$.typeName = Type(*this, 11, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | NUMBER '(' INTEGER_LIT ',' INTEGER_LIT ')'
        { $$.typeName = Type(*this, 11, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token); }
    | IEEEDOUBLE                { $$.typeName = Type(*this, 6, $1.token); }
    | INTEGER                   { $$.typeName = Type(*this, 13, $1.token); }
    | INT                       { $$.typeName = Type(*this, 39, $1.token); }
    | INTEGER1                  { $$.typeName = Type(*this, 18, $1.token); }
    | INTEGER2                  { $$.typeName = Type(*this, 19, $1.token); }
    | INTEGER4                  { $$.typeName = Type(*this, 20, $1.token); }
    | SMALLINT                  { $$.typeName = Type(*this, 40, $1.token); }
    | REAL                      { $$.typeName = Type(*this, 41, $1.token); }
    | BIT                       { $$.typeName = Type(*this, 21, $1.token); }
    | BOOLEAN                   { $$.typeName = Type(*this, 22, $1.token); }
    | LOGICAL                   { $$.typeName = Type(*this, 23, $1.token); }
    | LOGICAL1                  { $$.typeName = Type(*this, 24, $1.token); }
    | YESNO                     { $$.typeName = Type(*this, 25, $1.token); }
    | CURRENCY                  { $$.typeName = Type(*this, 26, $1.token); }
    | MONEY                     { $$.typeName = Type(*this, 27, $1.token); }
    | SINGLE                    { $$.typeName = Type(*this, 29, $1.token); }
    | IEEESINGLE                { $$.typeName = Type(*this, 30, $1.token); }
    | SHORT                     { $$.typeName = Type(*this, 31, $1.token); }
    | CHAR                      { $$.typeName = Type(*this, 46, $1.token); }
    | CHAR '(' INTEGER_LIT ')'  { $$.typeName = Type(*this, 46, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | VARCHAR                   { $$.typeName = Type(*this, 47, $1.token); }
    | VARCHAR '(' INTEGER_LIT ')' { $$.typeName = Type(*this, 47, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | TIMESTAMP                 { $$.typeName = Type(*this, 63, $1.token); }
    | TIMESTAMP '(' INTEGER_LIT ')'
        { $$.typeName = Type(*this, 63, $1.token, $2.token, $3.token, nullptr, nullptr, $4.token); }
    | DATE                      { $$.typeName = Type(*this, 62, $1.token); }
    | TIME                      { $$.typeName = Type(*this, 67, $1.token); }
    | LONG                      { $$.typeName = Type(*this, 72, $1.token); }
    | LONGTEXT                  { $$.typeName = Type(*this, 88, $1.token); }
    | LONGBINARY                { $$.typeName = Type(*this, 34, $1.token); }
    | MEMO                      { $$.typeName = Type(*this, 35, $1.token); }
    | GENERAL                   { $$.typeName = Type(*this, 36, $1.token); }
    | OLEOBJECT                 { $$.typeName = Type(*this, 37, $1.token); }
    | TEXT                      { $$.typeName = Type(*this, 84, $1.token); }
    | GUID                      { $$.typeName = Type(*this, 38, $1.token); }
    ;

// ---- CREATE INDEX, DROP TABLE, DROP INDEX ----

create_index_stmt
    : CREATE UNIQUE INDEX name ON name '(' index_column_list ')'
        { $$.node = CreateIndex(*this, $1.token, $2.token, $3.token, $4.node, $5.token, $6.node, $7.token,
                                $8.list, $9.token); }
    | CREATE INDEX name ON name '(' index_column_list ')'
        { $$.node = CreateIndex(*this, $1.token, nullptr, $2.token, $3.node, $4.token, $5.node, $6.token,
                                $7.list, $8.token); }
    ;

index_column_list
    : index_column                          { $$.list = List($1.node); }
    | index_column_list ',' index_column    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// Int1: 0 no order, 1 ASC, 2 DESC.
index_column
    : name_token                { $$.node = IndexColumn(*this, NewAttrExpression($1.token), 0, nullptr); }
    | name_token ASC            { $$.node = IndexColumn(*this, NewAttrExpression($1.token), 1, $2.token); }
    | name_token DESC           { $$.node = IndexColumn(*this, NewAttrExpression($1.token), 2, $2.token); }
    ;

drop_stmt
    : DROP TABLE name           { $$.node = DropTable(*this, $1.token, $2.token, $3.node); }
    | DROP INDEX name           { $$.node = DropIndex(*this, $1.token, $2.token, $3.node); }
    ;
