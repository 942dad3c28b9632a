// Parse nodes of T-SQL blocks, control of flow, routines, DECLARE, PRINT, USE,
// GO, DROP PROCEDURE and the statements kept as raw tokens, and the builders
// the grammar's actions call for them.
#pragma once

#include "dialects/mssql/mssqlnodes.h"
#include "dialects/mssql/mssqltsqlnodes.h"

class TLzParserMssqlSql;
class TLz_TypeName;

// BEGIN ... END, BEGIN TRY ... END TRY, BEGIN CATCH ... END CATCH.
class _TMssqlBlock : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlBlock, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlBlock)

  TSourceToken* BeginToken = nullptr;
  TSourceToken* EndToken = nullptr;
  TSourceToken* BeginSemicolon = nullptr;
  TSourceToken* TryCatchSemicolon = nullptr;
  TLz_List* BodyStatements = nullptr;  // _TMssqlStmt wrappers; nil for an empty block
  TSourceToken* CatchToken = nullptr;
  TSourceToken* EndCatchToken = nullptr;
  TSourceToken* TryToken = nullptr;
  TSourceToken* EndTryToken = nullptr;
};

// IF ... [ELSE ...] and WHILE. Own tokens: IF or WHILE, then ELSE.
class _TMssqlIfElse : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlIfElse, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlIfElse)

  TLz_Node* Condition = nullptr;
  TLz_Node* ThenStmt = nullptr;  // _TMssqlStmt
  TLz_Node* ElseStmt = nullptr;  // _TMssqlStmt or nil
  bool IsWhile = false;
  bool HasElse = false;
  TLz_Node* UpdateCondition = nullptr;  // the trigger test UPDATE ( column ) ...
};

// RETURN [expression]; own token: RETURN.
class _TMssqlReturn : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlReturn, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlReturn)

  TLz_Node* ReturnExpression = nullptr;
};

// USE [database]; own token: USE.
class _TMssqlUse : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlUse, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlUse)

  TSourceToken* DatabaseName = nullptr;
};

// GO; own token: GO.
class _TMssqlGo : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlGo, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlGo)

  TSourceToken* CountToken = nullptr;
  int32_t RepeatCount = 1;
};

// DROP PROC | PROCEDURE name, ...
class _TMssqlDropProcedure : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDropProcedure, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlDropProcedure)

  TSourceToken* DropToken = nullptr;
  TSourceToken* ObjectToken = nullptr;
  TLz_List* NameList = nullptr;  // TLz_Attr
};

// PRINT expression, ...; own token: PRINT.
class _TMssqlPrint : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlPrint, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlPrint)

  TLz_List* PrintList = nullptr;
};

// The tail of a parameter: VARYING [(n)], = default, OUTPUT | OUT | READONLY.
class _TMssql_opt_declaration_expr : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssql_opt_declaration_expr, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssql_opt_declaration_expr)

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  WideString Text(bool Pretty);

  TLz_Node* DefaultValue = nullptr;
  TSourceToken* EqualToken = nullptr;
  TSourceToken* VaryingToken = nullptr;
  TSourceToken* ModeToken = nullptr;
  TLz_DummyNode* VaryingLength = nullptr;  // items 1-3: "(", integer, ")"
};

// One routine parameter: @name [AS] type [tail].
#define _TMssql_ParameterDecl_FIELDS(T, N, P, V) \
  T(ParameterName) T(AsToken) \
  P(TLz_TypeName*, DataType, LzWalkItem) \
  P(_TMssql_opt_declaration_expr*, DeclarationTail, LzWalkItem)
class _TMssql_ParameterDecl : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssql_ParameterDecl, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssql_ParameterDecl)

  LZ_NODE_FIELDS(_TMssql_ParameterDecl)
  WideString GetAsText() override;
  // The data type (or AS) lines up with the other parameters' (stacked style).
  void MarkAlignTokens() override;
};

// CREATE | ALTER PROC[EDURE] ...; own tokens: [";"] ["(" ")"] AS.
class _TMssqlCreateProcedure : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlCreateProcedure, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlCreateProcedure)

  TSourceToken* ProcedureToken = nullptr;
  TLz_Node* ProcedureName = nullptr;  // TLz_Attr
  _TMssqlWithFunctionOption* WithOptions = nullptr;
  int32_t ForReplication = 0;
  TLz_DummyNode* ReplicationNode = nullptr;
  TLz_List* BodyStatements = nullptr;  // _TMssqlStmt wrappers
  TSourceToken* ProcedureNumber = nullptr;
  TLz_List* Parameters = nullptr;
  TSourceToken* CreateToken = nullptr;
  bool ParenthesizedParameters = false;
  TSourceToken* ExternalToken = nullptr;
  TSourceToken* ExternalNameToken = nullptr;
  TLz_Node* ExternalName = nullptr;
};

// CREATE | ALTER FUNCTION ...; own tokens: FUNCTION, "(", ")", RETURNS.
class _TMssqlCreateFunction : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlCreateFunction, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlCreateFunction)

  TLz_Node* FunctionName = nullptr;  // TLz_Attr
  _TMssqlWithFunctionOption* WithOptions = nullptr;
  TLz_Node* FunctionBody = nullptr;  // _TMssqlBlock or _TMssqlReturn
  TLz_List* Parameters = nullptr;
  TLz_TypeName* ReturnType = nullptr;
  uint8_t ReturnKind = 1;  // 1 data type, 2 TABLE, 3 @variable TABLE ( ... )
  int32_t BodyKind = 0;    // 1 block, 2 RETURN
  TSourceToken* CreateToken = nullptr;
  TSourceToken* AsToken = nullptr;
  TLz_DummyNode* ReturnTable = nullptr;
};

// One DECLARE item: a scalar, a cursor variable or a table variable.
class _TMssql_declare_var : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssql_declare_var, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssql_declare_var)
  // The field lists hold something only for an analysed table variable, whose
  // analysis reports it.
  LZ_REPORTS_GAINS(_TMssql_declare_var)
  bool NeedsNoDestructor() const override {
    return inherited::NeedsNoDestructor() && ColumnFields.capacity() == 0 &&
           TableConstraints.capacity() == 0;
  }

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  // The item's text; the name padded to AlignWidth in the pretty form.
  WideString Text(bool Pretty, int AlignWidth);
  void LayoutChildren() override;
  void MarkAlignTokens() override;
  // A table variable: its name is registered as a table variable of the
  // statement and each column definition becomes a field linked to it (the
  // fields of an earlier analysis are freed first); constraints are analysed.
  int32_t AnalyzeInStatement(TCustomSqlStatement* AStatement) override;
  int32_t ClearReferences() override;

  TSourceToken* VariableName = nullptr;
  TSourceToken* TableToken = nullptr;
  TSourceToken* LParenToken = nullptr;
  TSourceToken* RParenToken = nullptr;
  TLz_TypeName* DataType = nullptr;
  uint8_t VariableKind = 0;  // 0 scalar, 1 cursor, 2 table
  TSourceToken* AsToken = nullptr;
  TLz_List* ColumnDefinitions = nullptr;
  TSourceToken* EqualToken = nullptr;
  TLz_Node* InitialValue = nullptr;
  // The fields built from the column definitions (owned) and the table
  // constraints (not owned), in source order.
  std::vector<std::unique_ptr<TLz_Node>> ColumnFields;
  std::vector<TLz_Node*> TableConstraints;

 private:
  // Links the names of a computed column's expression to the variable.
  void LinkComputed(TCustomSqlStatement* AStatement, TLz_Node* Expression);
};

// DECLARE variables (form 1) or DECLARE name [INSENSITIVE | SCROLL] CURSOR
// [options] FOR query (form 2). Own tokens: DECLARE [CURSOR FOR].
class _TMssqlDeclare : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDeclare, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlDeclare)

  TLz_List* Variables = nullptr;
  TSourceToken* CursorName = nullptr;
  TSourceToken* CursorTypeToken = nullptr;
  int32_t DeclareForm = 1;
  TLz_Node* CursorQuery = nullptr;
  TLz_List* CursorOptions = nullptr;
};

// Builders of the grammar's actions.
namespace mssqlblocks {

// The terminator of the last statement of a branch moves onto the IF node.
void MoveTerminator(TLz_Node* IfNode, TLz_Node* Wrapper);
// The trigger test UPDATE ( column ) as a function-call expression.
TLz_Node* UpdateTest(TLzParserMssqlSql& P, TSourceToken* Update, TSourceToken* Open,
                     TSourceToken* Column, TSourceToken* Close);
// A declared variable's kind: 1 when the type's word is "cursor", else 0.
uint8_t VariableKindOf(TLz_TypeName* Type);
// The style of a column or variable list (no option of its own: stacked).
inline IAlignStyle FieldListStyle() { return asStacked; }
// A function node up to its RETURNS clause; Result is a holder: kind 1 with
// the type in Node1, kind 2 with TABLE in its own tokens.
TLz_Node* Function(TLzParserMssqlSql& P, TSourceToken* Create, TSourceToken* FunctionToken,
                   TLz_Node* Name, TSourceToken* Open, TLz_List* Parameters, TSourceToken* Close,
                   TSourceToken* Returns, TLz_Node* Result);

}  // namespace mssqlblocks
