// PL/SQL declarations: variables, constants, subtypes, exceptions and
// EXCEPTION_INIT (one class told apart by its kind), cursors and REF CURSOR
// types, TABLE, VARRAY and RECORD types, and the other pragmas. Their parts
// that are no statements (the default value, a cursor parameter, a record
// field, INDEX BY) are node parts (plsqlnodes.h).
#pragma once

#include <cstdint>

#include "dialects/oracle/plsqlstmts.h"

class TLz_TypeName;

// name [CONSTANT] type [NOT NULL] [:= | DEFAULT value] (DeclKind 1, 2),
// SUBTYPE name IS type [NOT NULL] (3), name EXCEPTION (5), and
// PRAGMA EXCEPTION_INIT(name, number) (6). Its keywords are in its node's own
// token list: the name (1), CONSTANT (2), SUBTYPE IS (3), EXCEPTION (5),
// PRAGMA EXCEPTION_INIT ( , ) (6).
class TLzPlsql_VarDeclStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_VarDeclStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void MarkAlignTokens() override;
  void LayoutChildren() override;

  // The declared name after the case options, taken once.
  WideString GetDeclaredName();
  // The declared name as written, taken once.
  WideString GetRawName();
  TLz_TypeName* GetDataType() const { return DataType; }
  uint8_t IsNotNull() const { return NotNull; }

  WideString RawNameText;
  WideString NameText;
  TSourceToken* NameToken = nullptr;
  TLz_TypeName* DataType = nullptr;
  uint8_t NotNull = 0;
  // Kinds 1 and 2: the default-value part; kind 6: the error number.
  TLz_Node* DefaultClause = nullptr;
  uint8_t DeclKind = 0;
  TLz_DummyNode* NotNullNode = nullptr;  // kinds 1, 2 and 3

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// CURSOR name [(parameters)] [RETURN type] IS query, a cursor heading
// CURSOR name [(parameters)] RETURN type, or TYPE name IS REF CURSOR
// [RETURN type]; CURSOR or TYPE in its node's own token list. The query is
// the captured statement, parsed when the declaration is analysed.
class TLzPlsql_CursorDeclStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_CursorDeclStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TSourceToken* NameToken = nullptr;
  // The parameters in List1, "(" and ")" in its own token list.
  TLz_DummyNode* ParameterListNode = nullptr;
  TLz_TypeName* ReturnType = nullptr;
  TCustomSqlStatement* Query = nullptr;  // the unit owns it
  uint8_t IsRefCursorType = 0;
  TLz_Node* TypeName = nullptr;
  TSourceToken* IsToken = nullptr;
  TSourceToken* ReturnToken = nullptr;
  TSourceToken* RefToken = nullptr;
  TSourceToken* CursorToken = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// [CREATE [OR REPLACE]] TYPE name [OID 'x'] IS|AS TABLE OF type [NOT NULL]
// [INDEX BY key]; TYPE, TABLE and OF in its node's own token list.
class TLzPlsql_TableTypeDefStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_TableTypeDefStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override {}

  TLz_Node* Name = nullptr;
  TSourceToken* IsAsToken = nullptr;
  uint8_t NotNull = 0;
  TLz_DummyNode* NotNullNode = nullptr;
  TLz_TypeName* DataType = nullptr;
  TLzPlSql_TableTypeDef_IndexBy* IndexBy = nullptr;
  TSourceToken* OidToken = nullptr;
  TSourceToken* OidValueToken = nullptr;
  TLzCreateOrReplace* CreatePrefix = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// [CREATE [OR REPLACE]] TYPE name [OID 'x'] IS|AS VARRAY (n) OF type
// [NOT NULL] (VarrayKind 1), or VARYING ARRAY (2); the keywords and the
// parentheses in its node's own token list.
class TLzPlsql_VarrayTypeDefStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_VarrayTypeDefStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;

  TLz_Node* Name = nullptr;
  TSourceToken* IsAsToken = nullptr;
  TSourceToken* SizeLimitToken = nullptr;
  uint8_t NotNull = 0;
  TLz_DummyNode* NotNullNode = nullptr;
  TLz_TypeName* DataType = nullptr;
  int32_t VarrayKind = 1;
  TSourceToken* OidToken = nullptr;
  TSourceToken* OidValueToken = nullptr;
  TLzCreateOrReplace* CreatePrefix = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// TYPE name IS RECORD (field, ...); TYPE, IS, RECORD and the parentheses in
// its node's own token list. Its fields' default values are analysed in the
// statement that analyses the record.
class TLzPlsql_RecordTypeDefStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_RecordTypeDefStmt, TLzPlsql_Stmt)
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLz_Node* Name = nullptr;
  TLz_List* Fields = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// PRAGMA AUTONOMOUS_TRANSACTION, SERIALLY_REUSABLE, RESTRICT_REFERENCES
// ([DEFAULT,] names) or TIMESTAMP ('x'): its words in its node's own token
// list; the names of RESTRICT_REFERENCES become one expression when analysed.
class TLzPlsql_PragmaDeclStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_PragmaDeclStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;

  TLz_List* Names = nullptr;
  TLzCustomExpression* NamesExpression = nullptr;  // the statement owns it
  uint8_t IsTimestamp = 0;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_VarDeclStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_CursorDeclStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_TableTypeDefStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_VarrayTypeDefStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_RecordTypeDefStmt)

// The pragma's printer names its class with a lower-case "stmt" in its owner
// check.
class TLzPlsql_PragmaDeclStmtPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TLzPlsql_PragmaDeclStmtPP"; }
  void GetPrettyText(WideString& Text) override;
};
