// DB2 SQL grammar fragment: the SQL PL statements that stand at the top of a
// statement: CALL, SET, RETURN, and the statements kept as their words
// (REFRESH TABLE, CONNECT, TERMINATE, EXECUTE, PREPARE, SET INTEGRITY FOR,
// SET CURRENT REFRESH). A raw statement's rule is reduced as soon as its last
// keyword is shifted (no look-ahead is read), and its action collects the
// words after it up to the statement terminator.

%{
#include "dialects/db2/db2sqlnodes.h"
%}

%token CALL SET RETURN WITH REFRESH TABLE CONNECT TERMINATE EXECUTE PREPARE INTEGRITY FOR CURRENT

// SET CURRENT REFRESH is the raw form only before the terminator or the end;
// before AGE it begins the special register of a SET list.
%expect 0

%type <node> sqlpl_stmt call_stmt set_stmt return_stmt raw_stmt
%%

sqlpl_stmt
    : call_stmt                         { $$ = $1; }
    | set_stmt                          { $$ = $1; }
    | return_stmt                       { $$ = $1; }
    | raw_stmt                          { $$ = $1; }
    ;

call_stmt
    : CALL qualified_name
        { auto* c = NewNode<_TDb2CallStmt>(); c->CallKeyword = $1.token; c->ProcedureName = $2.attr; $$.node = c; }
    | CALL qualified_name '(' expr_list ')'
        { auto* c = NewNode<_TDb2CallStmt>(); c->CallKeyword = $1.token; c->ProcedureName = $2.attr;
          c->LeftParen = $3.token; c->Arguments = $4.list; c->RightParen = $5.token; $$.node = c; }
    ;

set_stmt
    : SET expr_list
        { auto* s = NewNode<_TDb2SetVariableStatement>(); s->SetForm = 1; s->SetKeyword = $1.token;
          s->SetList = $2.list; $$.node = s; }
    | SET INTEGRITY FOR
        { auto* s = NewNode<_TDb2SetVariableStatement>(); s->SetForm = 2; s->SetKeyword = $1.token;
          CollectRawTokens(s, $3.token); s->GetTokenList()->Insert(0, $2.token); $$.node = s; }
    | SET CURRENT REFRESH
        { auto* s = NewNode<_TDb2SetVariableStatement>(); s->SetForm = 2; s->SetKeyword = $1.token;
          CollectRawTokens(s, $3.token); s->GetTokenList()->Insert(0, $2.token); $$.node = s; }
    ;

return_stmt
    : RETURN expr
        { auto* r = NewNode<_TDb2ReturnStmt>(); r->ReturnKeyword = $1.token; r->ReturnExpr = $2.node; $$.node = r; }
    | RETURN with_query
        { auto* r = NewNode<_TDb2ReturnStmt>(); r->ReturnKeyword = $1.token; r->ReturnQuery = $2.node; $$.node = r; }
    | RETURN query_body
        { auto* r = NewNode<_TDb2ReturnStmt>(); r->ReturnKeyword = $1.token; r->ReturnQuery = $2.node; $$.node = r; }
    ;

raw_stmt
    : REFRESH TABLE
        { auto* d = NewNode<_TDb2DummyStmt>(); CollectRawTokens(d, $2.token); d->GetTokenList()->Insert(0, $1.token);
          $$.node = d; }
    | CONNECT                           { auto* d = NewNode<_TDb2DummyStmt>(); CollectRawTokens(d, $1.token); $$.node = d; }
    | TERMINATE                         { auto* d = NewNode<_TDb2DummyStmt>(); CollectRawTokens(d, $1.token); $$.node = d; }
    | EXECUTE                           { auto* d = NewNode<_TDb2DummyStmt>(); CollectRawTokens(d, $1.token); $$.node = d; }
    | PREPARE                           { auto* d = NewNode<_TDb2DummyStmt>(); CollectRawTokens(d, $1.token); $$.node = d; }
    ;
