// The MySQL stored-program statements: the routine definitions (CREATE
// FUNCTION, PROCEDURE and TRIGGER), RETURN, the cursor and jump statements
// (OPEN, CLOSE, ITERATE, LEAVE), FETCH and the statements kept as their
// tokens (SET, SHOW, CALL ...). Each reads its parse node (Root);
// the routines build the statements of their body through the dialect's body
// factory (TMysqlDialect::BuildBodyStatement) into a list that owns them.
#pragma once

#include <memory>

#include "core/basepp.h"
#include "dialects/mysql/mysqlnodes.h"
#include "statements/nodestatement.h"
#include "statements/sqlstatement.h"

// The base of every MySQL statement class.
class TCustomMySQLStmt : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TCustomMySQLStmt, TLzNodeStatement)
};

// What the three routine definitions share: the body statements (owned), and
// their text, walk and layout from the parts of the routine's node.
class TMySQLRoutineStmt : public TCustomMySQLStmt {
  LZ_STATEMENT_CLASS(TMySQLRoutineStmt, TCustomMySQLStmt)
  ~TMySQLRoutineStmt() override;

  void BuildSqlDesc() override;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  // The routine's text with plain or pretty texts of its parts.
  WideString Text(bool Pretty);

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
  };
  virtual TParts Parts() const = 0;
  int32_t ReadRoot() override;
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
#undef TESSARO_MYSQL_PRINTER
