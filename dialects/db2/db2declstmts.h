// The declarations that open a compound statement or a procedure's body
// (variables, conditions, return codes, statement names, cursors, handlers)
// and the SQL procedure statement that wraps each statement of a procedure
// body with its label. They are built from their nodes by the statement whose
// body holds them; a cursor declaration also stands on its own in a script.
#pragma once

#include <memory>

#include "dialects/db2/db2stmtbase.h"

class TSelectSqlStatement;

// The pieces the statements that hold one nested statement (or a block of
// them) share. A nested statement that was not built is read through its node,
// so its words are kept in the texts and the walk.
namespace db2nested {
// A statement of no class that kept its node: its text, walk and layout are
// its node's (and its terminator's).
bool KeptAsNode(TCustomSqlStatement* S);
// The statement's text or walk (Node's when S is nil).
void Statement(TLzTextForm& L, TCustomSqlStatement* S, TLz_Node* Node);
// The node a layout pass lays out for S (Node when S is nil).
TLz_Node* Laid(TCustomSqlStatement* S, TLz_Node* Node);
// What Body writes, as a block: on a new line, every line indented by
// IndentLen; nothing when it writes no text. A walk walks Body's parts.
template <class F>
void Block(TLzTextForm& L, F&& Body) {
  if (L.Walk()) {
    Body(L);
    return;
  }
  // Written at its place, taken back when it holds no text.
  const TLzTextForm::TMark mark = L.MarkHere();
  const int indent = GlobalFmtOpt->GetIndentLen();
  L.NewLine().Str(WideString(static_cast<size_t>(indent > 0 ? indent : 0), u' '));
  TLzTextForm sub(L, indent);
  Body(sub);
  if (!sub.End()) L.Restore(mark);
}
// A list of names with their separators: walked with them; in both texts the
// names' pretty texts joined by their separators, no blanks, after one blank.
void Names(TLzTextForm& L, TLz_List* List);
}  // namespace db2nested

// DECLARE name [, name ...] data-type [DEFAULT expression]; the value is
// analysed.
class TDb2SqlVariableDeclaration : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2SqlVariableDeclaration, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2SqlVariableDeclaration)
  void TextForm(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() override;
};

// DECLARE name CONDITION FOR SQLSTATE [VALUE] string, or FOR integer.
class TDb2ConditionDeclaration : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2ConditionDeclaration, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2ConditionDeclaration)
  void TextForm(TLzTextForm& L) override;
};

// DECLARE SQLSTATE CHAR[ACTER] ( n ) or DECLARE SQLCODE INT[EGER], with an
// optional DEFAULT value (analysed) whose further lines stand under its first
// character.
class TDb2ReturnCodesDeclaration : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2ReturnCodesDeclaration, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2ReturnCodesDeclaration)
  void TextForm(TLzTextForm& L) override;
  void LayoutChildren() override;

 protected:
  int32_t ReadRoot() override;
};

// DECLARE name [, name ...] STATEMENT.
class TDb2StatementDeclaration : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2StatementDeclaration, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2StatementDeclaration)
  void TextForm(TLzTextForm& L) override;
};

// DECLARE name CURSOR [WITH HOLD] [WITH RETURN [TO CALLER | TO CLIENT]] FOR
// query: WITH RETURN and FOR each start a line, the query's further lines
// stand under its first character.
class TDb2DeclareCursorStatement : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2DeclareCursorStatement, TCustomDb2Stmt)
  ~TDb2DeclareCursorStatement() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // The query's statement (always of the DB2 vendor), built by the analysis.
  std::unique_ptr<TSelectSqlStatement> CursorQuery;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// DECLARE CONTINUE | EXIT | UNDO HANDLER FOR conditions, the conditions on a
// line of their own, the action as a block below them.
class TDb2HandlerDeclaration : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2HandlerDeclaration, TCustomDb2Stmt)
  ~TDb2HandlerDeclaration() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // The action: a SQL procedure statement; nil when it could not be built.
  std::unique_ptr<TCustomSqlStatement> SubStatement;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// [label:] statement: one statement of a procedure body.
class TDb2SqlProcedureStatement : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2SqlProcedureStatement, TCustomDb2Stmt)
  ~TDb2SqlProcedureStatement() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // The wrapped statement, of the class its node's tag gives; nil when it
  // could not be built.
  std::unique_ptr<TCustomSqlStatement> SubStatement;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_DB2_PRINTER(TDb2SqlVariableDeclarationPP, TDb2SqlVariableDeclaration)
TESSARO_DB2_PRINTER(TDb2ConditionDeclarationPP, TDb2ConditionDeclaration)
TESSARO_DB2_PRINTER(TDb2ReturnCodesDeclarationPP, TDb2ReturnCodesDeclaration)
TESSARO_DB2_PRINTER(TDb2StatementDeclarationPP, TDb2StatementDeclaration)
TESSARO_DB2_PRINTER(TDb2DeclareCursorStatementPP, TDb2DeclareCursorStatement)
TESSARO_DB2_PRINTER(TDb2HandlerDeclarationPP, TDb2HandlerDeclaration)
TESSARO_DB2_PRINTER(TDb2SqlProcedureStatementPP, TDb2SqlProcedureStatement)
