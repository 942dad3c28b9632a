// The MySQL stored-program statements: the routine definitions (CREATE
// FUNCTION, PROCEDURE and TRIGGER), RETURN, the cursor and jump statements
// (OPEN, CLOSE, ITERATE, LEAVE), FETCH and the statements kept as their
// tokens (SET, SHOW, CALL ...). Each reads its parse node (Root);
// the routines build the statements of their body through the dialect's body
// factory (TMysqlDialect::BuildBodyStatement) into a list that owns them.
#pragma once

#include <memory>
#include <vector>

#include "core/basepp.h"
#include "dialects/mysql/mysqlnodes.h"
#include "statements/nodestatement.h"
#include "statements/sqlstatement.h"

// The base of every MySQL statement class. A fault while a statement reads
// its root (builds its body, analyses a condition) is recorded on it as an
// error; what was built before the fault stays.
class TCustomMySQLStmt : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TCustomMySQLStmt, TLzNodeStatement)

  // The plain text written in place: TextForm's.
  bool WriteText(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() final;
  // What the class takes from its root: 0 or -1.
  virtual int32_t ReadModel() { return 0; }
  // The parse's nodes are about to go: the statements built over them go too.
  void ForgetParseNodes() override;
  virtual void ClearBodies() {}
};

// What the three routine definitions share: the body statements (owned), and
// their text, walk and layout from the parts of the routine's node.
class TMySQLRoutineStmt : public TCustomMySQLStmt {
  LZ_STATEMENT_CLASS(TMySQLRoutineStmt, TCustomMySQLStmt)
  ~TMySQLRoutineStmt() override;

  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  // The routine's text.
  void TextForm(TLzTextForm& L) override;

  // The statements of the body, in order; the list frees them.
  std::unique_ptr<TLzStatementList> BodyStatements;

 protected:
  // The routine node's parts, whichever of the three it is.
  struct TParts {
    TSourceToken* CreateKeyword = nullptr;
    TSourceToken* KindKeyword = nullptr;  // FUNCTION, PROCEDURE or TRIGGER
    TLz_Node* Name = nullptr;
    TSourceToken* LeftParen = nullptr;
    TLz_List* Params = nullptr;
    TSourceToken* RightParen = nullptr;
    TSourceToken* ReturnsKeyword = nullptr;
    TLz_Node* ReturnType = nullptr;
    TLz_Node* Characteristic = nullptr;
    // The trigger's head after its name: timing, event, ON table, FOR EACH ROW.
    TSourceToken* TimingKeyword = nullptr;
    TSourceToken* EventKeyword = nullptr;
    TSourceToken* OnKeyword = nullptr;
    TLz_Node* TableName = nullptr;
    TSourceToken* ForKeyword = nullptr;
    TSourceToken* EachKeyword = nullptr;
    TSourceToken* RowKeyword = nullptr;
    TLz_Node* BodyStatement = nullptr;
    TLz_MySQLBlock* Block = nullptr;
    bool IsTrigger = false;
    // The function writes a blank before ")".
    bool BlankBeforeRightParen = false;
    // Function and procedure: empty lines between body statements.
    bool BlankLinesInBody = false;
    // The word the body's statements follow: BEGIN; nil for a body that is
    // one statement.
    TSourceToken* BodyOpener() const { return Block != nullptr ? Block->BeginKeyword : nullptr; }
    // The heading's last word: ")", the last word of the RETURNS type or of
    // the characteristic, or the trigger's ROW.
    TSourceToken* HeadingEnd() const;
  };
  virtual TParts Parts() const = 0;
  int32_t ReadModel() override;
  void ClearBodies() override { BodyStatements->Clear(); }
};

class TMySQLCreateFunction : public TMySQLRoutineStmt {
  LZ_STATEMENT_CLASS(TMySQLCreateFunction, TMySQLRoutineStmt)
 protected:
  TParts Parts() const override;
};

class TMySQLCreateProcedure : public TMySQLRoutineStmt {
  LZ_STATEMENT_CLASS(TMySQLCreateProcedure, TMySQLRoutineStmt)
 protected:
  TParts Parts() const override;
};

class TMySQLCreateTrigger : public TMySQLRoutineStmt {
  LZ_STATEMENT_CLASS(TMySQLCreateTrigger, TMySQLRoutineStmt)
 protected:
  TParts Parts() const override;
};

// RETURN expr, with its ";" when it stood in a block. Its expression is not
// analysed.
class TMySQLReturn : public TCustomMySQLStmt {
  LZ_STATEMENT_CLASS(TMySQLReturn, TCustomMySQLStmt)
  LZ_STATEMENT_PLAIN_FIELDS(TMySQLReturn)
  void TextForm(TLzTextForm& L) override;
  void LayoutChildren() override;
};

// OPEN, CLOSE, ITERATE or LEAVE and its cursor or label, with its ";".
class TMySQLOpenCursor : public TCustomMySQLStmt {
  LZ_STATEMENT_CLASS(TMySQLOpenCursor, TCustomMySQLStmt)
  LZ_STATEMENT_PLAIN_FIELDS(TMySQLOpenCursor)
  void TextForm(TLzTextForm& L) override;
};

// FETCH [[NEXT] FROM] cursor INTO targets, with its ";"; the targets joined by
// their commas and no blank.
class TMySQLFetchCursor : public TCustomMySQLStmt {
  LZ_STATEMENT_CLASS(TMySQLFetchCursor, TCustomMySQLStmt)
  LZ_STATEMENT_PLAIN_FIELDS(TMySQLFetchCursor)
  void TextForm(TLzTextForm& L) override;
};

// SET, SHOW, CALL, ALTER and DROP of FUNCTION and PROCEDURE: the statement's
// tokens as written (blanks and comments included), then its ";" when it
// stood in a body. Nothing of it is analysed.
class TMySQLSet : public TCustomMySQLStmt {
  LZ_STATEMENT_CLASS(TMySQLSet, TCustomMySQLStmt)
  LZ_STATEMENT_PLAIN_FIELDS(TMySQLSet)
  void TextForm(TLzTextForm& L) override;
};

// DECLARE in its four forms: variables, a condition, a cursor (its query
// analysed as a select statement of its own) and a handler (its statement
// made by the body factory).
class TMySQLDeclare : public TCustomMySQLStmt {
  LZ_STATEMENT_CLASS(TMySQLDeclare, TCustomMySQLStmt)
  ~TMySQLDeclare() override;

  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  void TextForm(TLzTextForm& L) override;

  // The cursor's query (form 3) and the handler's statement (form 4), owned;
  // nil until analysed and when they could not be built.
  std::unique_ptr<TCustomSqlStatement> CursorSelect;
  std::unique_ptr<TCustomSqlStatement> HandlerStatement;

 protected:
  int32_t ReadModel() override;
  void ClearModelFields() override;
};

// IF condition THEN statements [ELSEIF condition THEN statements ...]
// [ELSE statements] END IF. The statements of each branch are owned here, so
// each is freed once, by this statement, whatever the parse nodes do.
class TMySQLIfStmt : public TCustomMySQLStmt {
  LZ_STATEMENT_CLASS(TMySQLIfStmt, TCustomMySQLStmt)
  ~TMySQLIfStmt() override;

  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  void TextForm(TLzTextForm& L) override;

  std::unique_ptr<TLzStatementList> ThenStatements;
  std::unique_ptr<TLzStatementList> ElseStatements;
  // The statements of each ELSEIF branch, in the order of the branches.
  std::vector<std::unique_ptr<TLzStatementList>> ElseIfStatements;

 protected:
  int32_t ReadModel() override;
  void ClearBodies() override;
};

// CASE [operand] WHEN value THEN statements ... [ELSE statements] END CASE.
// The statements of each WHEN branch are owned here (one list per branch).
class TMySQLCaseStmt : public TCustomMySQLStmt {
  LZ_STATEMENT_CLASS(TMySQLCaseStmt, TCustomMySQLStmt)
  ~TMySQLCaseStmt() override;

  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  void TextForm(TLzTextForm& L) override;

  // The statements of each WHEN branch, in the order of the branches.
  std::vector<std::unique_ptr<TLzStatementList>> WhenStatements;
  std::unique_ptr<TLzStatementList> ElseStatements;

 protected:
  int32_t ReadModel() override;
  void ClearBodies() override;
};

// LOOP, REPEAT and WHILE: an optional begin label (and end label), the
// condition of REPEAT and WHILE, and the body statements (owned).
class TMySQLLoopFamilyStmt : public TCustomMySQLStmt {
  LZ_STATEMENT_CLASS(TMySQLLoopFamilyStmt, TCustomMySQLStmt)
  ~TMySQLLoopFamilyStmt() override;

  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  void TextForm(TLzTextForm& L) override;

  std::unique_ptr<TLzStatementList> BodyStatements;

 protected:
  struct TParts {
    TSourceToken* BeginLabel = nullptr;
    TSourceToken* OpenKeyword = nullptr;   // LOOP, REPEAT or WHILE
    TLz_Node* Condition = nullptr;         // REPEAT and WHILE
    TSourceToken* DoKeyword = nullptr;     // WHILE
    TLz_List* StmtList = nullptr;
    TSourceToken* UntilKeyword = nullptr;  // REPEAT
    TSourceToken* EndKeyword = nullptr;
    TSourceToken* ClosingKeyword = nullptr;
    TSourceToken* EndLabel = nullptr;
    // The word the body's statements follow: DO, LOOP or REPEAT.
    TSourceToken* BodyOpener() const { return DoKeyword != nullptr ? DoKeyword : OpenKeyword; }
  };
  virtual TParts Parts() const = 0;
  int32_t ReadModel() override;
  void ClearBodies() override { BodyStatements->Clear(); }
};

class TMySQLLoopStmt : public TMySQLLoopFamilyStmt {
  LZ_STATEMENT_CLASS(TMySQLLoopStmt, TMySQLLoopFamilyStmt)
 protected:
  TParts Parts() const override;
};

class TMySQLRepeatStmt : public TMySQLLoopFamilyStmt {
  LZ_STATEMENT_CLASS(TMySQLRepeatStmt, TMySQLLoopFamilyStmt)
 protected:
  TParts Parts() const override;
};

class TMySQLWhileStmt : public TMySQLLoopFamilyStmt {
  LZ_STATEMENT_CLASS(TMySQLWhileStmt, TMySQLLoopFamilyStmt)
 protected:
  TParts Parts() const override;
};

#define TESSARO_MYSQL_PRINTER(Cls)                               \
  class Cls : public TCustomPP {                                 \
   public:                                                       \
    using TCustomPP::TCustomPP;                                  \
    WideString ClassName() const override { return u"" #Cls; }  \
    void GetPrettyText(WideString& Text) override;               \
  };
TESSARO_MYSQL_PRINTER(TMySQLCreateFunctionPP)
TESSARO_MYSQL_PRINTER(TMySQLCreateProcedurePP)
TESSARO_MYSQL_PRINTER(TMySQLCreateTriggerPP)
TESSARO_MYSQL_PRINTER(TMySQLReturnPP)
TESSARO_MYSQL_PRINTER(TMySQLOpenCursorPP)
TESSARO_MYSQL_PRINTER(TMySQLFetchCursorPP)
TESSARO_MYSQL_PRINTER(TMySQLSetPP)
TESSARO_MYSQL_PRINTER(TMySQLDeclarePP)
TESSARO_MYSQL_PRINTER(TMySQLIfStmtPP)
TESSARO_MYSQL_PRINTER(TMySQLCaseStmtPP)
TESSARO_MYSQL_PRINTER(TMySQLLoopStmtPP)
TESSARO_MYSQL_PRINTER(TMySQLRepeatStmtPP)
TESSARO_MYSQL_PRINTER(TMySQLWhileStmtPP)
#undef TESSARO_MYSQL_PRINTER
