// A small grammar that exercises the parse engine: shifts, reductions, default
// reductions, precedence, the error token, action requests and the skip request.
// Token codes follow the SQL Server numbering where a word exists there.
%parser-class TLzParserYaccTest
%value-type yacctestYYSType
%tables YaccTestTables

%{
#include "tests/core/yacctestparser.h"
%}

%token-codes core/lzcodes.h
%token-code NUMBER cInteger
%token-code IDENT cIdentifier
%token SELECT 301
%token END 313
%token CASE 316
%token WHERE 317
%token AND 319
%token OR 320
%token NOT 321
%token FROM 329
%token BEGIN 351
%token PROC 477
%token IDENTITY 526
%token TRANSACTION 923
%token TRAN 978
%token ACCEPT_NOW 1001
%token ABORT_NOW 1002
%token FAIL_NOW 1003
%token SKIP_NOW 1004
%token K1 1011 K2 1012 K3 1013 K4 1014 K5 1015 K6 1016 K7 1017 K8 1018
%token K9 1019 K10 1020 K11 1021 K12 1022 K13 1023 K14 1024 K15 1025 K16 1026

// Operator precedence, lowest first. UMINUS only names the level of unary minus.
%left OR
%left AND
%right NOT
%left '+' '-'
%left '*' '/'
%right UMINUS 1099

// Value slots: a terminal delivers its token; SKIP_NOW's statement a node, and
// a primary reads the token slot its result holds when the action starts.
%token-slot token
%type <text> stmt_list stmt select_list from_clause where_clause expr primary
%type <node> stmt
%type <token> primary

%expect 0
%%

root
    : stmt_list                 { RootText = $1.text; }
    | stmt_list ';'             { RootText = $1.text + u" ;"; }
    ;

// Statements follow one another with or without ';' between them.
stmt_list
    : stmt                      { $$.text = $1.text; }
    | stmt_list stmt            { $$.text = $1.text + u" " + $2.text; }
    | stmt_list ';' stmt        { $$.text = $1.text + u" ; " + $3.text; }
    ;

stmt
    : SELECT select_list from_clause where_clause
                                { $$.text = u"select " + $2.text + $3.text + $4.text; }
    | BEGIN stmt_list END       { $$.text = u"begin " + $2.text + u" end"; }
    | BEGIN stmt_list ';' END   { $$.text = u"begin " + $2.text + u" ; end"; }
    | BEGIN TRAN                { $$.text = u"begin tran"; }
    | BEGIN TRANSACTION         { $$.text = u"begin transaction"; }
    | PROC '#'                  { $$.text = u"proc"; }
    | error                     { $$.text = u"error"; ++ErrorStatements; }
    | ACCEPT_NOW                { $$.text = u"accept"; ActionRequest = 1; }
    | ABORT_NOW                 { ActionRequest = 2; }
    | FAIL_NOW                  { ActionRequest = 3; }
    | SKIP_NOW                  { $$.text = u"skip"; $$.node = &SkipNode; SkipRequest = true; }
    ;

select_list
    : expr                      { $$.text = $1.text; }
    | select_list ',' expr      { $$.text = $1.text + u", " + $3.text; }
    ;

from_clause
    : %empty                    { $$.text.clear(); }
    | FROM IDENT                { $$.text = u" from " + $2.token->SourceCode; }
    ;

where_clause
    : %empty                    { $$.text.clear(); }
    | WHERE expr                { $$.text = u" where " + $2.text; }
    ;

expr
    : expr '+' expr             { $$.text = u"(" + $1.text + u"+" + $3.text + u")"; }
    | expr '-' expr             { $$.text = u"(" + $1.text + u"-" + $3.text + u")"; }
    | expr '*' expr             { $$.text = u"(" + $1.text + u"*" + $3.text + u")"; }
    | expr '/' expr             { $$.text = u"(" + $1.text + u"/" + $3.text + u")"; }
    | expr AND expr             { $$.text = u"(" + $1.text + u" AND " + $3.text + u")"; }
    | expr OR expr              { $$.text = u"(" + $1.text + u" OR " + $3.text + u")"; }
    | NOT expr                  { $$.text = u"(NOT " + $2.text + u")"; }
    | '-' expr %prec UMINUS     { $$.text = u"(-" + $2.text + u")"; }
    | '(' expr ')'              { $$.text = $2.text; }
    | CASE expr END             { $$.text = u"case " + $2.text + u" end"; }
    | primary
    ;

primary
    : IDENT                     { $$.text = $1.token->SourceCode; LookaheadsAtName.push_back(Lookahead); }
    | NUMBER                    { $$.text = $1.token->SourceCode; SlotsSeen.push_back($$.token != nullptr); }
    | hint_word                 { $$.text = u"k"; }
    ;

// Enough words at the start of an expression to fill a hint.
hint_word
    : K1 | K2 | K3 | K4 | K5 | K6 | K7 | K8
    | K9 | K10 | K11 | K12 | K13 | K14 | K15 | K16
    ;
