// The statement list of a body (a block, a routine, a trigger, a compound
// statement): making, owning, walking, laying out and printing the statements
// nested in it, the same for every dialect. What differs between dialects (how
// an item of the grammar's list becomes a statement, which statements carry or
// walk their own terminator, which neighbours stand on consecutive lines) the
// steps ask the dialect whose class holds the body (TLzStatementDialect's body
// questions); the nested statements themselves carry no vendor to ask.
#pragma once

#include "core/u_nodes.h"
#include "platform/wstr.h"

class TCustomSqlStatement;
class TLzStatementDialect;
class TLzStatementList;
class TSourceTokenList;

namespace lzbody {

// Builds the statements of the items in List inside Enclosing (through the
// dialect's BuildBodyStatement) and appends them to Into; with HandOver they
// also receive the enclosing statement's handlers.
void BuildNested(const TLzStatementDialect& Dialect, TLz_List* List, TCustomSqlStatement* Enclosing,
                 TLzStatementList* Into, bool HandOver);
// The statements one per line, each with its terminator; with EmptyLines an
// empty line between two.
WideString BodyText(const TLzStatementDialect& Dialect, TLzStatementList* Body, bool Pretty, bool EmptyLines);
// The same written into L in L's mode.
void WriteBody(const TLzStatementDialect& Dialect, TLzTextForm& L, TLzStatementList* Body, bool EmptyLines);
// The statement's walk followed by its terminator, unless its walk has it.
void WalkStatement(const TLzStatementDialect& Dialect, TCustomSqlStatement* S, TLzChildFn& Fn);
// Empty lines after the statements (InsertBlankLineInBatchSqls) and single
// line breaks within the runs the dialect names (NoEmptyLinesBetweenMultiSetStmts).
void BodyLinebreaks(const TLzStatementDialect& Dialect, TLzStatementList* Body);
// The tokens from the first item's start to the last item's end indented by
// Indent under Owner, moved by the first item's column (ForceBreak: the first
// item starts a new line); nothing for an empty list.
void IndentItems(TLz_Node* Owner, TLz_List* Items, bool ForceBreak, int Indent);

// The statement's plain or pretty text.
WideString StatementText(TCustomSqlStatement* S, bool Pretty);
// The terminator written after the text of Part (a pass that wrote the
// statement's text) when that text lacks it (the dialect says which statements
// hold it among their tokens).
void WriteTerminator(const TLzStatementDialect& Dialect, TCustomSqlStatement* S, TLzTextForm& Part);
// The statement's walk visits its terminator itself, so that the enclosing
// walk hands it on only once.
bool WalksOwnTerminator(const TLzStatementDialect& Dialect, TCustomSqlStatement* S);
// Index of Token in List, -1 when it is not there (the token's own index first).
int IndexIn(const TSourceTokenList* List, const TSourceToken* Token);

}  // namespace lzbody
