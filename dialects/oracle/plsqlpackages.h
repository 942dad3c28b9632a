// PL/SQL packages, triggers and object types: the stored units beside the
// subprograms. Their attribute and method parts are node parts (plsqlnodes.h).
#pragma once

#include <memory>

#include "dialects/oracle/oraclecall.h"
#include "dialects/oracle/plsqlblocks.h"
#include "dialects/oracle/plsqlstmts.h"

class TLz_TypeName;

// [CREATE [OR REPLACE]] PACKAGE [BODY] name [AUTHID id] IS | AS items
// [BEGIN statements [EXCEPTION handlers]] END [name].
class TLzPlsql_Package : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_Package, TLzPlsql_Stmt)
  ~TLzPlsql_Package() override;

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLz_Attr* Name = nullptr;
  TLzCreateOrReplace* CreatePrefix = nullptr;
  TSourceToken* IsAsToken = nullptr;
  TLz_DummyNode* AuthidClause = nullptr;  // Item1 AUTHID, Item2 the identifier
  TLz_List* Items = nullptr;
  uint8_t IsBody = 0;
  TLz_List* InitStatements = nullptr;
  TLz_List* ExceptionHandlers = nullptr;
  TSourceToken* ExceptionToken = nullptr;
  std::unique_ptr<TlzPlsql_ProcSect> StatementSection;
  // The statements of the items, in order.
  std::unique_ptr<TLzStatementList> ItemStmts;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// [CREATE [OR REPLACE]] TRIGGER name timing events [WHEN (condition)] and a
// block or a CALL. In its body, :new.c and :old.c are columns of its table.
class TLzPlsql_Trigger : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_Trigger, TLzPlsql_Stmt)

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  bool IsPlsqlTrigger() const override { return true; }
  TSourceToken* GetTriggerTableToken() override { return TableNameToken; }

  // The event kinds of the event clause.
  static constexpr int kDml = 1, kDdl = 2, kDatabaseEvent = 3;
  int EventKind() const;

  TSourceToken* TableNameToken = nullptr;  // set by the analysis
  TLzCreateOrReplace* CreatePrefix = nullptr;
  TLz_Attr* Name = nullptr;
  TSourceToken* TriggerToken = nullptr;
  TLzPlsql_Block* TriggerBody = nullptr;
  TLz_DummyNode* TimingClause = nullptr;
  TLz_DummyNode* EventClause = nullptr;
  TLz_DummyNode* WhenClause = nullptr;
  TOracleCallSqlStatement* CallStatement = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// [CREATE [OR REPLACE]] TYPE name: an object type (AS OBJECT or UNDER a
// supertype, with its attributes and methods), a type body with its member
// subprograms, or the bare name.
class TLzPlsql_CreateType : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_CreateType, TLzPlsql_Stmt)

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLzCreateOrReplace* CreatePrefix = nullptr;
  TSourceToken* TypeToken = nullptr;
  TLz_Attr* Name = nullptr;
  TLz_Attr* SupertypeName = nullptr;
  TSourceToken* OidToken = nullptr;
  TSourceToken* OidValueToken = nullptr;
  TSourceToken* AuthidToken = nullptr;
  TSourceToken* AuthidValueToken = nullptr;
  TSourceToken* ElementsCommaToken = nullptr;
  TSourceToken* IsAsToken = nullptr;
  TSourceToken* ObjectToken = nullptr;
  TSourceToken* UnderToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_DummyNode* FinalClause = nullptr;
  TLz_DummyNode* InstantiableClause = nullptr;
  TLz_List* Attributes = nullptr;
  TLz_List* ElementSpecs = nullptr;
  TSourceToken* BodyToken = nullptr;
  TSourceToken* EndToken = nullptr;
  TLz_List* BodyMembers = nullptr;
  // The statements of the body's members, in order.
  std::unique_ptr<TLzStatementList> MemberStmts;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_Package)
// The trigger's printer; its owner check spells the class "TLzPlsql_trigger".
class TLzPlsql_TriggerPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TLzPlsql_TriggerPP"; }
  void GetPrettyText(WideString& Text) override;
};
