// T-SQL statement classes of blocks and control of flow (BEGIN ... END, IF,
// WHILE), routines (CREATE / ALTER PROCEDURE and FUNCTION, RETURN), DECLARE,
// PRINT, USE, GO, DROP PROCEDURE, the error-recovery statement and the
// statements kept as raw tokens, with their printers.
#pragma once

#include <memory>
#include <vector>

#include "core/basepp.h"
#include "dialects/mssql/mssqlblocknodes.h"
#include "statements/sqlstatement.h"

class TLz_AttrList;
class TSelectSqlStatement;
class TLzCustomExpression;
class TLzField;

// BEGIN ... END (also TRY and CATCH blocks).
class TMssqlBlock : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlBlock, TCustomSqlStatement)
  ~TMssqlBlock() override;

  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  // The plain text written in place (TLzTextForm).
  bool WriteText(TLzTextForm& L) override;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  _TMssqlBlock* Node() const;
  std::unique_ptr<TLzStatementList> BodyStatements;  // not owning

 private:
  void WritePlainText(TLzTextForm& L);
};

// IF ... [ELSE ...] and WHILE.
class TMssqlIfElse : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlIfElse, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlIfElse)

  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  // The IF text with raw (plain) or pretty texts, and written into L in L's
  // mode (in place in the plain text).
  WideString Text(bool Pretty);
  void Write(TLzTextForm& L);
  bool WriteText(TLzTextForm& L) override;

  TLz_Node* Condition = nullptr;
  _TMssqlStmt* ThenStmt = nullptr;
  _TMssqlStmt* ElseStmt = nullptr;
  bool HasElse = false;
  bool IsWhile = false;
};

class TMssqlUse : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlUse, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlUse)

  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* DatabaseName = nullptr;
};

class TMssqlGo : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlGo, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlGo)

  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool ForEachChild(TLzChildFn Fn) override;

  int32_t RepeatCount = 1;
  TSourceToken* CountToken = nullptr;
};

// The stretch the grammar's error recovery passed over, kept as its tokens.
class TMssqlErrorStmt : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlErrorStmt, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlErrorStmt)

  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool ForEachChild(TLzChildFn Fn) override;
};

// DROP PROC[EDURE] with its names; followed by a word no name begins with
// (IF EXISTS) the grammar takes the statement by the raw DROP rule, and the
// statement is that run of tokens, with no names.
class TMssqlDropProcedure : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlDropProcedure, TCustomSqlStatement)
  ~TMssqlDropProcedure() override;

  bool ReadsTree(uint16_t Tag) const override;
  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool ForEachChild(TLzChildFn Fn) override;

  std::unique_ptr<TLz_AttrList> ProcedureNames;  // not owning

 private:
  // Whether the tree is the raw DROP's.
  bool RawForm() const { return Root != nullptr && Root->Nodetype == ntMssqlDropDbObject; }
};

class TMssqlCreateProcedure : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlCreateProcedure, TCustomSqlStatement)
  ~TMssqlCreateProcedure() override;

  WideString GetName() const override;
  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool WriteText(TLzTextForm& L) override;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  _TMssqlCreateProcedure* Node() const;
  std::unique_ptr<TLzStatementList> BodyStatements;  // not owning
  TSourceToken* ProcedureToken = nullptr;
  TLz_Node* ProcedureName = nullptr;
  int32_t ForReplication = 0;
  TSourceToken* ProcedureNumber = nullptr;
  TLz_List* Parameters = nullptr;
  TSourceToken* CreateToken = nullptr;
  bool ParenthesizedParameters = false;
};

class TMssqlReturn : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlReturn, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlReturn)

  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool ForEachChild(TLzChildFn Fn) override;
  void LayoutChildren() override;
  WideString Text(bool Pretty);

  TLz_Node* ReturnExpression = nullptr;
};

class TMssqlCreateFunction : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlCreateFunction, TCustomSqlStatement)
  ~TMssqlCreateFunction() override;

  WideString GetName() const override;
  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool WriteText(TLzTextForm& L) override;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  _TMssqlCreateFunction* Node() const;
  // The result table of RETURNS @variable TABLE ( ... ): a field for each
  // column definition of List, its table constraints; made anew on every
  // analysis (the last analysis's fields are freed first).
  void BuildResultTable(TLz_List* List);
  TLz_Node* FunctionName = nullptr;
  std::unique_ptr<TMssqlBlock> BodyBlock;
  std::unique_ptr<TMssqlReturn> BodyReturn;
  TLz_TypeName* ReturnType = nullptr;
  TLz_List* Parameters = nullptr;
  uint8_t ReturnKind = 1;
  int32_t BodyKind = 0;
  TSourceToken* CreateToken = nullptr;
  TSourceToken* AsToken = nullptr;
  TLz_DummyNode* ReturnTable = nullptr;
  TSourceToken* ReturnVariable = nullptr;

 private:
  std::vector<std::unique_ptr<TLzField>> FResultFields;
};

class TMssqlDeclare : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlDeclare, TCustomSqlStatement)
  LZ_NO_DESTRUCTOR(TMssqlDeclare)
  LZ_STATEMENT_REPORTS_GAINS(TMssqlDeclare)
  ~TMssqlDeclare() override;
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;

  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  _TMssqlDeclare* Node() const;
  TLz_List* Variables = nullptr;
  TSourceToken* CursorName = nullptr;
  TSourceToken* CursorTypeToken = nullptr;
  int32_t DeclareForm = 1;
  // The cursor's query (form 2), made by the analysis that finds one.
  std::unique_ptr<TSelectSqlStatement> CursorQuery;
  TLz_List* CursorOptions = nullptr;
};

class TMssqlPrint : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlPrint, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlPrint)

  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool ForEachChild(TLzChildFn Fn) override;
  void LayoutChildren() override;

  TLzCustomExpression* PrintExpression = nullptr;

 private:
  // The comma chain made over several printed values (freed on re-analysis).
  TLz_Node* FBuiltExpression = nullptr;
};

// A statement kept as its tokens; its type comes from the node tag.
class TMssqlDummyStmt : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlDummyStmt, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlDummyStmt)

  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void BuildSqlDesc() override;
  bool ForEachChild(TLzChildFn Fn) override;
  // The root's tokens joined by blanks (none around "."); empty for other types.
  WideString JoinedTokens(bool Pretty);
};


// ---- Printers ----
#define TESSARO_MSSQL_BLOCK_PRINTER(Cls)                      \
  class Cls : public TCustomPP {                              \
   public:                                                    \
    explicit Cls(TLz_Node* Node) : TCustomPP(Node) {}         \
    WideString ClassName() const override { return u"" #Cls; } \
    void GetPrettyText(WideString& Text) override;            \
  };
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlBlockPP)
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlIfElsePP)
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlUsePP)
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlGoPP)
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlErrprStmtPP)
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlCreateProcedurePP)
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlCreateFunctionPP)
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlReturnPP)
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlDeclarePP)
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlPrintPP)
TESSARO_MSSQL_BLOCK_PRINTER(TMssqlDummyStmtPP)
TESSARO_MSSQL_BLOCK_PRINTER(_TMssql_ParameterDeclPP)
TESSARO_MSSQL_BLOCK_PRINTER(_TMssql_opt_declaration_exprPP)
TESSARO_MSSQL_BLOCK_PRINTER(_TMssql_declare_varPP)
#undef TESSARO_MSSQL_BLOCK_PRINTER


