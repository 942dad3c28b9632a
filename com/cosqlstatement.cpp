#include "com/cosqlstatement.h"

#include "com/cocustomtessaro.h"
#include "core/parserfactory.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"

const IID IID_StatementWrapperCore = Guid("{3C0D7A52-8F1E-4B6A-9E21-5D4C3B2A1F06}");

namespace cosqlstatement_cpp {

// ---------------------------------------------------------------- statement classes

template <class T>
TCustomSqlStatement* MakeOf(uint8_t Vendor) {
  return new T(Vendor);
}
// A class the library makes through its statement-class table: the plain
// statement of that type until the class itself is registered.
template <TLzStmtClass C>
TCustomSqlStatement* MakeByTable(uint8_t Vendor) {
  return NewStatementOfClass(C, Vendor);
}
bool AnyStatement(TCustomSqlStatement*) { return true; }
template <class T>
bool IsA(TCustomSqlStatement* Statement) {
  return dynamic_cast<T*>(Statement) != nullptr;
}

// Columns: coclass, make, fits, vendor stub, plain stubs, insert stubs, hooks
// handler, WHERE unbound, WHERE text put stub, answers ICustomSqlStatement.
// Insert, update, delete, create-table and PL/SQL statements are made by the
// statement-class table, so these wrappers take whatever statement the library
// makes for those types.
const TStatementClass kGeneric{"CustomSqlStatement", &MakeOf<TCustomSqlStatement>, &AnyStatement,
                               true, false, false, true, false, false, true};
const TStatementClass kSelect{"SelectSqlStatement", &MakeOf<TSelectSqlStatement>, &IsA<TSelectSqlStatement>,
                              false, false, false, false, true, false, false};
const TStatementClass kInsert{"InsertSqlStatement", &MakeByTable<TLzStmtClass::Insert>, &AnyStatement,
                              false, false, true, true, false, false, false};
const TStatementClass kUpdate{"UpdateSqlStatement", &MakeByTable<TLzStmtClass::Update>, &AnyStatement,
                              false, false, false, false, false, false, false};
const TStatementClass kDelete{"DeleteSqlStatement", &MakeByTable<TLzStmtClass::Delete>, &AnyStatement,
                              false, false, false, false, false, false, true};
const TStatementClass kSqlplus{"SqlplusCmdStatement", &MakeOf<TSqlplusCmdStatement>,
                               &IsA<TSqlplusCmdStatement>, false, true, false, true, true, false, false};
const TStatementClass kUnknown{"UnknownSqlStatement", &MakeOf<TUnknownSqlStatement>,
                               &IsA<TUnknownSqlStatement>, false, true, false, true, true, false, false};
const TStatementClass kAlterSession{"AlterSessionStatement", &MakeOf<TAlterSessionStatement>,
                                    &IsA<TAlterSessionStatement>, false, false, false, false, false, true,
                                    false};
const TStatementClass kCreateTable{"CreateTableSqlStatement", &MakeByTable<TLzStmtClass::CreateTable>,
                                   &AnyStatement, false, false, false, false, false, false, false};
const TStatementClass kPlsql{"PlsqlStatement", &MakeByTable<TLzStmtClass::Plsql>, &AnyStatement, false,
                             true, false, true, true, false, false};

WideString IntText(int32_t Value) { return Utf8ToWide(std::to_string(Value)); }

// The statement's substitution-variable handler. No event sink can be
// connected, so there is nobody to hand the list to; the handler keeps no
// reference to the wrapper, so it stays harmless whoever owns the statement.
void DoSubstitutionVar(TSubstitutionVarList*) {}

// ---------------------------------------------------------------- the wrapper template

template <class Iface>
class TSqlStatementAO : public TAutoObject<Iface>, public TStatementWrapperCore {
 public:
  explicit TSqlStatementAO(const TStatementClass& Class)
      : TAutoObject<Iface>(Class.Coclass), TStatementWrapperCore(Class) {}

  // ---- ILz_Node
  HRESULT get_Nodetype(int32_t* Value) override {
    return Get(Value, [&] { return static_cast<int32_t>(Statement().Nodetype); });
  }
  HRESULT put_Nodetype(int32_t Value) override {
    return Do([&] { Statement().Nodetype = static_cast<uint16_t>(Value); });
  }
  HRESULT get_AsText(BSTR* Value) override {
    return Text(Value, [&] { return Statement().GetAsText(); });
  }
  HRESULT put_AsText(BSTR Value) override {
    return Do([&] { Statement().SetAsText(FromBstr(Value)); });
  }
  HRESULT get_AsPrettyText(BSTR* Value) override {
    return Text(Value, [&] { return Statement().GetAsPrettyText(); });
  }
  HRESULT get_DbVendor(int32_t* Value) override {
    if (FClass.VendorStub) return Stub(Value);
    return Get(Value, [&] { return static_cast<int32_t>(Statement().DbVendor); });
  }

  // ---- ICustomSqlStatement
  HRESULT get_SourceTokenList(ISourceTokenList** Value) override { return NotYet(Value); }
  HRESULT put_SourceTokenList(ISourceTokenList* Value) override { return RefusePut(Value); }
  HRESULT get_TempSourceTokenList(ISourceTokenList** Value) override { return NotYet(Value); }
  HRESULT put_TempSourceTokenList(ISourceTokenList* Value) override { return RefusePut(Value); }
  HRESULT get_SqlStatementType(int32_t* Value) override {
    return Get(Value, [&] { return static_cast<int32_t>(Statement().SqlStatementType); });
  }
  HRESULT put_SqlStatementType(int32_t Value) override {
    return Do([&] { Statement().SqlStatementType = static_cast<uint16_t>(Value); });
  }
  HRESULT get_Fields(ILzFieldList** Value) override { return NotYet(Value); }
  HRESULT put_Fields(ILzFieldList* Value) override { return RefusePut(Value); }
  HRESULT get_Tables(ILzTableList** Value) override { return NotYet(Value); }
  HRESULT put_Tables(ILzTableList* Value) override { return RefusePut(Value); }
  HRESULT CreateInstance(int32_t pDbVendor) override {
    return Do([&] { MakeStatement(pDbVendor); });
  }
  HRESULT CheckSyntax(int32_t* Value) override {
    return Get(Value, [&] { return Statement().CheckSyntax(); });
  }
  HRESULT ParseStatement(int32_t* Value) override {
    return Get(Value, [&] { return Statement().ParseStatement(nullptr, false); });
  }
  HRESULT Parse(int32_t* Value) override { return ParseStatement(Value); }
  HRESULT get_Root(ILz_Node** Value) override { return NotYet(Value); }
  HRESULT put_Root(ILz_Node* Value) override { return RefusePut(Value); }
  HRESULT get_SqlDesc(BSTR* Value) override {
    return Text(Value, [&] { return Statement().GetSqlDesc(); });
  }
  HRESULT get_PrettySql(BSTR* Value) override {
    return Text(Value, [&] { return Statement().GetPrettySql(); });
  }
  HRESULT get_RawSqlText(BSTR* Value) override {
    return Text(Value, [&] { return Statement().GetRawSqlText(); });
  }
  HRESULT put_RawSqlText(BSTR Value) override {
    return Do([&] { Statement().SetRawSqlText(FromBstr(Value)); });
  }
  HRESULT get_PreparedSqlText(BSTR* Value) override {
    return Text(Value, [&] { return Statement().GetPreparedSqlText(); });
  }
  HRESULT get_ErrorCount(int32_t* Value) override {
    return Get(Value, [&] { return Statement().GetErrorCount(); });
  }
  HRESULT get_IsProcessSubstitutionVar(VARIANT_BOOL* Value) override {
    return Get(Value, [&] { return ToVariantBool(Statement().IsProcessSubstitutionVar); });
  }
  HRESULT put_IsProcessSubstitutionVar(VARIANT_BOOL Value) override {
    return Do([&] { Statement().SetIsProcessSubstitutionVar(Value != 0); });
  }
  HRESULT get_WhereClauseText(BSTR* Value) override {
    return Text(Value, [&] { return Statement().GetWhereClauseText(); });
  }
  HRESULT put_WhereClauseText(BSTR Value) override {
    if (FClass.WhereTextPutStub) return S_OK;
    return Do([&] { Statement().WhereClauseText = FromBstr(Value); });
  }
  HRESULT get_WhereClause(ILzCustomExpression** Value) override { return NotYet(Value); }
  HRESULT get_OwnerTessaro(IUnknown** Value) override {
    return Do([&] {
      ClearOut(Value);
      Statement();
      if (FOwnerTessaro) {
        FOwnerTessaro->AddRef();
        *Value = FOwnerTessaro.Get();
      }
    });
  }
  HRESULT put_OwnerTessaro(IUnknown* Value) override {
    return Do([&] {
      TCustomSqlStatement& statement = Statement();
      TTessaroCom* main = TTessaroCom::FromUnknown(Value);
      if (main == nullptr) throw ETessaroError(u"OwnerTessaro takes a Tessaro object of this library");
      // The statement names the main object's driver; this wrapper keeps the
      // main object (and so the driver) alive while it stores it.
      statement.SetOwnerTessaro(main->DriverRef().get());
      Value->AddRef();
      FOwnerTessaro = ComPtr<IUnknown>(Value);
      FOwnerDriver = main->DriverRef();
    });
  }
  HRESULT get_SyntaxErrors(int32_t, VARIANT* Value) override { return Stub(Value); }
  HRESULT put_SyntaxErrors(int32_t, VARIANT) override { return S_OK; }
  HRESULT ToCSharp(BSTR pmVar, BSTR* pmResult, VARIANT_BOOL* Value) override {
    return LanguageStub(pmVar, pmResult, Value);
  }
  HRESULT get_ErrorMessages(BSTR* Value) override {
    if (FClass.PlainStubs) return Stub(Value);
    return Text(Value, [&] { return Statement().GetErrorMessages(); });
  }
  HRESULT get_ParentSQL(ICustomSqlStatement** Value) override { return Stub(Value); }
  HRESULT InspectDBObject() override {
    if (FClass.PlainStubs || FClass.InsertStubs) return S_OK;
    return Do([&] { Statement().InspectDBObject(); });
  }
  HRESULT get_CommentAfterStmt(BSTR* Value) override {
    if (FClass.PlainStubs || FClass.InsertStubs) return Stub(Value);
    return Text(Value, [&] { return Statement().GetCommentAfterStmt(); });
  }
  HRESULT get_Params(ILzValueList** Value) override {
    if (FClass.PlainStubs) return Stub(Value);
    return NotYet(Value);
  }
  HRESULT GetTextFromParseTree(BSTR* Value) override {
    if (FClass.PlainStubs) return Stub(Value);
    return Text(Value, [&] { return Statement().GetTextFromParseTree(); });
  }
  HRESULT ToPhp(BSTR v, BSTR* r, VARIANT_BOOL* b) override { return LanguageStub(v, r, b); }
  HRESULT ToJava(BSTR v, BSTR* r, VARIANT_BOOL* b) override { return LanguageStub(v, r, b); }
  HRESULT ToJavaStringBuffer(BSTR v, BSTR* r, VARIANT_BOOL* b) override { return LanguageStub(v, r, b); }
  HRESULT ToVb(BSTR v, BSTR* r, VARIANT_BOOL* b) override { return LanguageStub(v, r, b); }
  HRESULT ToVc(BSTR v, BSTR* r, VARIANT_BOOL* b) override { return LanguageStub(v, r, b); }
  HRESULT ToCSharpStringBuilder(BSTR v, BSTR* r, VARIANT_BOOL* b) override { return LanguageStub(v, r, b); }
  HRESULT ToPascal(BSTR v, BSTR* r, VARIANT_BOOL* b) override { return LanguageStub(v, r, b); }
  HRESULT ToProc(BSTR v, BSTR* r, VARIANT_BOOL* b) override { return LanguageStub(v, r, b); }
  HRESULT ToProCobol(BSTR v, BSTR* r, VARIANT_BOOL* b) override { return LanguageStub(v, r, b); }

 protected:
  template <class F>
  HRESULT Do(F&& Body) {
    return this->SafeCall(std::forward<F>(Body));
  }
  template <class T, class F>
  HRESULT Get(T* Value, F&& Read) {
    return Do([&] {
      ClearOut(Value);
      *Value = Read();
    });
  }
  template <class F>
  HRESULT Text(BSTR* Value, F&& Read) {
    return Do([&] {
      ClearOut(Value);
      *Value = ToBstr(Read());
    });
  }
  template <class T>
  HRESULT Stub(T* Value) {
    return Do([&] { ClearOut(Value); });
  }
  template <class T>
  HRESULT NotYet(T** Value) {
    return Do([&] {
      ClearOut(Value);
      Statement();
      throw ETessaroError(u"Not available yet");
    });
  }
  template <class T>
  HRESULT RefusePut(T* Value) {
    return Do([&] {
      Statement();
      if (Value == nullptr) throw ETessaroError(u"A null object cannot be put");
      throw ETessaroError(u"Not available yet");
    });
  }
  // The To members of a statement do not convert (the main object does): the
  // string at pmResult becomes empty and the result false; the plain stubs
  // leave the string as it is.
  HRESULT LanguageStub(BSTR, BSTR* Result, VARIANT_BOOL* Value) {
    return Do([&] {
      ClearOut(Value);
      if (FClass.PlainStubs || Result == nullptr) return;
      SysFreeString(*Result);
      *Result = nullptr;
    });
  }

  void* Lookup(const IID& Iid) override {
    if (Iid == IID_StatementWrapperCore) return static_cast<TStatementWrapperCore*>(this);
    if (FClass.AnswersBase && (Iid == IID_ICustomSqlStatement || Iid == IID_ILz_Node))
      return static_cast<Iface*>(this);
    return TAutoObject<Iface>::Lookup(Iid);
  }

  TDriverRef FOwnerDriver;
};

using TCustomSqlStatement_AO = TSqlStatementAO<ICustomSqlStatement>;

// Members of a statement class the library does not have yet: each fails
// (after clearing its out-parameter), generated from the interface's member list.
#define WRAPB_ABSENT(Shape, ...) WRAPB_ABSENT_##Shape(__VA_ARGS__)
#define WRAPB_ABSENT_GET(Name, Dispid, T) \
  HRESULT get_##Name(TLB_OUT_##T Value) override { return Absent(Value); }
#define WRAPB_ABSENT_PROP(Name, Dispid, T) \
  WRAPB_ABSENT_GET(Name, Dispid, T)        \
  HRESULT put_##Name(TLB_IN_##T) override { return Absent<int32_t>(nullptr); }

template <class Iface>
class TAbsentClassAO : public TSqlStatementAO<Iface> {
 public:
  TAbsentClassAO(const TStatementClass& Class, const char16_t* Native)
      : TSqlStatementAO<Iface>(Class), FNative(Native) {}

 protected:
  template <class T>
  HRESULT Absent(T* Value) {
    return this->Do([&] {
      if (Value != nullptr) ClearOut(Value);
      this->Statement();
      throw ETessaroError(WideString(u"The statement class ") + FNative + u" is not in the library yet");
    });
  }

 private:
  const char16_t* FNative;
};

class TInsertSqlStatement_AO : public TAbsentClassAO<IInsertSqlStatement> {
 public:
  TInsertSqlStatement_AO() : TAbsentClassAO(kInsert, u"TInsertSqlStatement") {}
  TESSARO_TLB_MEMBERS_IInsertSqlStatement(WRAPB_ABSENT)
};

class TUpdateSqlStatement_AO : public TAbsentClassAO<IUpdateSqlStatement> {
 public:
  TUpdateSqlStatement_AO() : TAbsentClassAO(kUpdate, u"TUpdateSqlStatement") {}
  TESSARO_TLB_MEMBERS_IUpdateSqlStatement(WRAPB_ABSENT)
};

class TDeleteSqlStatement_AO : public TAbsentClassAO<IDeleteSqlStatement> {
 public:
  TDeleteSqlStatement_AO() : TAbsentClassAO(kDelete, u"TDeleteSqlStatement") {}
  TESSARO_TLB_MEMBERS_IDeleteSqlStatement(WRAPB_ABSENT)
};

class TCreateTableSqlStatement_AO : public TAbsentClassAO<ICreateTableSqlStatement> {
 public:
  TCreateTableSqlStatement_AO() : TAbsentClassAO(kCreateTable, u"TCreateTableSqlStatement") {}
  TESSARO_TLB_MEMBERS_ICreateTableSqlStatement(WRAPB_ABSENT)
};

// Interfaces without members of their own.
class TSqlplusCmdStatement_AO : public TSqlStatementAO<ISqlplusCmdStatement> {
 public:
  TSqlplusCmdStatement_AO() : TSqlStatementAO(kSqlplus) {}
};
class TUnknownSqlStatement_AO : public TSqlStatementAO<IUnknownSqlStatement> {
 public:
  TUnknownSqlStatement_AO() : TSqlStatementAO(kUnknown) {}
};
class TAlterSessionStatement_AO : public TSqlStatementAO<IAlterSessionStatement> {
 public:
  TAlterSessionStatement_AO() : TSqlStatementAO(kAlterSession) {}
};

class TPlsqlStatement_AO : public TSqlStatementAO<IPlsqlStatement> {
 public:
  TPlsqlStatement_AO() : TSqlStatementAO(kPlsql) {}
  HRESULT get_TerminatorToken(ISourceToken** Value) override { return Stub(Value); }
  // A stub: the statement's terminator is not changed.
  HRESULT put_TerminatorToken(ISourceToken*) override { return S_OK; }
};

// Whether Node belongs to Statement (made by its parse or analysis, or one of
// its components), so that it lives as long as what Statement refers to.
bool OwnedBy(TCustomSqlStatement& Statement, const TLz_Node* Node) {
  if (Node == nullptr) return false;
  if (Node->Owner == &Statement) return true;
  for (const auto& owned : Statement.OwnedNodes)
    if (owned.get() == Node) return true;
  return false;
}

// The select's override texts: property, getter, field.
#define WRAPB_SELECT_TEXTS(X)                                   \
  X(SelectClauseText, GetSelectClauseText, SelectClauseText)    \
  X(FromClauseText, GetFromClauseText, FromClauseText)          \
  X(IntoClauseText, GetIntoClauseText, IntoClauseText)          \
  X(ConnectByClauseText, GetConnectByClauseText, ConnectByClauseText) \
  X(StartwithClauseText, GetStartwithClauseText, StartwithClauseText) \
  X(GroupbyClauseText, GetGroupbyClauseText, GroupbyClauseText) \
  X(HavingClauseText, GetHavingClauseText, HavingClauseText)    \
  X(SortClauseText, GetSortClauseText, SortClauseText)          \
  X(ForUpdateClauseText, GetForUpdateClauseText, ForUpdateClauseText) \
  X(SelectDistinctText, GetSelectDistinctText, SelectDistinctText) \
  X(topclauseText, GetTopClauseText, topclauseText)             \
  X(limitclauseText, GetLimitClauseText, limitclauseText)

class TSelectSqlStatement_AO : public TSqlStatementAO<ISelectSqlStatement> {
 public:
  TSelectSqlStatement_AO() : TSqlStatementAO(kSelect) {}

  HRESULT get_SelectSetType(int32_t* Value) override {
    return Get(Value, [&] { return static_cast<int32_t>(Select().SelectSetType); });
  }
  HRESULT put_SelectSetType(int32_t Value) override {
    return Do([&] {
      TSelectSqlStatement& select = Select();
      const uint8_t code = static_cast<uint8_t>(Value);
      // A set operation is printed and described through both operands.
      if (code >= TSelectSqlStatement::sstUnion && code <= TSelectSqlStatement::sstExceptAll &&
          (select.LeftStmt == nullptr || select.RightStmt == nullptr))
        throw ETessaroError(u"A set operation needs both operands (LeftStmt and RightStmt)");
      select.SelectSetType = code;
    });
  }
  HRESULT get_WithParenthesis(int32_t* Value) override {
    return Get(Value, [&] { return Select().WithParenthesis; });
  }
  HRESULT put_WithParenthesis(int32_t Value) override {
    return Do([&] { Select().WithParenthesis = Value; });
  }
  HRESULT DoParseStatement(int32_t* Value) override {
    return Get(Value, [&] { return Select().DoParseStatement(nullptr); });
  }
#define WRAPB_SELECT_TEXT(Name, Getter, Field)                                          \
  HRESULT get_##Name(BSTR* Value) override {                                            \
    return Text(Value, [&] { return Select().Getter(); });                              \
  }                                                                                      \
  HRESULT put_##Name(BSTR Value) override {                                             \
    return Do([&] { Select().Field = FromBstr(Value); });                               \
  }
  WRAPB_SELECT_TEXTS(WRAPB_SELECT_TEXT)
#undef WRAPB_SELECT_TEXT
  HRESULT get_LeftStmt(ISelectSqlStatement** Value) override {
    return Operand(Value, [](TSelectSqlStatement& s) { return s.LeftStmt; });
  }
  HRESULT put_LeftStmt(ISelectSqlStatement* Value) override {
    return PutOperand(Value, [](TSelectSqlStatement& s, TSelectSqlStatement* o) { s.SetLeftStmt(o); });
  }
  HRESULT get_RightStmt(ISelectSqlStatement** Value) override {
    return Operand(Value, [](TSelectSqlStatement& s) { return s.RightStmt; });
  }
  HRESULT put_RightStmt(ISelectSqlStatement* Value) override {
    return PutOperand(Value, [](TSelectSqlStatement& s, TSelectSqlStatement* o) { s.SetRightStmt(o); });
  }
  HRESULT get_SortClause(ILzOrderByList** Value) override { return NotYet(Value); }
  HRESULT put_SortClause(ILzOrderByList* Value) override { return RefusePut(Value); }
  HRESULT get_ForUpdateClause(ILzForUpdate** Value) override { return NotYet(Value); }
  HRESULT put_ForUpdateClause(ILzForUpdate* Value) override { return RefusePut(Value); }
  HRESULT get_SelectDistinct(ILz_SelectDistinct** Value) override { return NotYet(Value); }
  HRESULT put_SelectDistinct(ILz_SelectDistinct* Value) override { return RefusePut(Value); }
  HRESULT get_topclause(ILzTopClause** Value) override { return NotYet(Value); }
  HRESULT put_topclause(ILzTopClause* Value) override { return RefusePut(Value); }
  HRESULT get_WithParenthesisBeforeOrderby(int32_t* Value) override {
    return Get(Value, [&] { return Select().WithParenthesisBeforeOrderby; });
  }
  HRESULT get_IsBulkInto(VARIANT_BOOL* Value) override {
    return Get(Value, [&] { return ToVariantBool(Select().IsBulkInto); });
  }
  HRESULT get_IntoClause(ILzCustomExpression** Value) override { return NotYet(Value); }
  HRESULT get_StartwithClause(ILzCustomExpression** Value) override { return NotYet(Value); }
  HRESULT get_ConnectByClause(ILzCustomExpression** Value) override { return NotYet(Value); }
  HRESULT get_GroupbyClause(ILzCustomExpression** Value) override { return Stub(Value); }
  HRESULT get_HavingClause(ILzCustomExpression** Value) override { return NotYet(Value); }
  HRESULT get_JoinTables(ILzJoinList** Value) override { return NotYet(Value); }

 private:
  TSelectSqlStatement& Select() const { return static_cast<TSelectSqlStatement&>(Statement()); }
  template <class F>
  HRESULT Operand(ISelectSqlStatement** Value, F&& Read) {
    return Do([&] {
      ClearOut(Value);
      auto* wrapper = new TSelectSqlStatement_AO();
      ComPtr<ISelectSqlStatement> out(wrapper->NewReference());
      wrapper->Bind(FDriver, Read(Select()));
      *Value = out.Detach();
    });
  }
  // The operand must be a select this one owns (one made by its analysis):
  // any other belongs to an owner that may free it while this one refers to it.
  template <class F>
  HRESULT PutOperand(ISelectSqlStatement* Value, F&& Store) {
    return Do([&] {
      TSelectSqlStatement& select = Select();
      TStatementWrapperCore* core = CoreOfObject(Value);
      if (core == nullptr) throw ETessaroError(u"LeftStmt and RightStmt take a SelectSqlStatement object");
      auto* operand = dynamic_cast<TSelectSqlStatement*>(&core->Statement());
      if (operand == nullptr || !OwnedBy(select, operand))
        throw ETessaroError(u"The select can only refer to a select it owns (its operands and sub-queries)");
      Store(select, operand);
    });
  }
};

class TGenericStatement_AO : public TSqlStatementAO<ICustomSqlStatement> {
 public:
  TGenericStatement_AO() : TSqlStatementAO(kGeneric) {}
};

}  // namespace cosqlstatement_cpp

using namespace cosqlstatement_cpp;

// ---------------------------------------------------------------- TStatementWrapperCore

TStatementWrapperCore::TStatementWrapperCore(const TStatementClass& Class) : FClass(Class) {}
TStatementWrapperCore::~TStatementWrapperCore() = default;

void TStatementWrapperCore::Bind(TDriverRef Driver, TCustomSqlStatement* Statement) {
  if (Statement != nullptr && !FClass.Fits(Statement)) throw ETessaroError(u"Invalid class typecast");
  FDriver = std::move(Driver);
  FStatement = Watch(Statement);
}

TCustomSqlStatement& TStatementWrapperCore::Statement() const {
  if (TCustomSqlStatement* statement = FStatement.Get()) return *statement;
  const WideString name = Utf8ToWide(FClass.Coclass);
  if (FStatement.Gone())
    throw ETessaroError(u"The statement of this " + name +
                        u" object was freed (a new parse, or the release of its owner)");
  throw ETessaroError(u"This " + name + u" object is bound to no statement: call CreateInstance first");
}

void TStatementWrapperCore::MakeStatement(int32_t Vendor) {
  const uint8_t vendor = static_cast<uint8_t>(Vendor);
  // Only the vendors with a grammar make statements; the wrapper keeps what it had.
  if (Vendor < 0 || Vendor > 255 || TLzParserFactory::DialectOf(vendor) == nullptr)
    throw ETessaroError(u"No parser for vendor " + IntText(Vendor));
  std::unique_ptr<TCustomSqlStatement> statement(FClass.Make(vendor));
  if (FClass.HooksHandler) statement->OnSubstitutionVar = &DoSubstitutionVar;
  // The statement made before (when this wrapper owns it) is freed: its
  // other wrappers see it gone.
  FStatement = Watch(statement.get());
  FOwned = std::move(statement);
  FDriver.reset();
}

TStatementWrapperCore* TStatementWrapperCore::CoreOfObject(IUnknown* Object) {
  if (Object == nullptr) return nullptr;
  void* core = nullptr;
  if (Failed(Object->QueryInterface(IID_StatementWrapperCore, &core)) || core == nullptr) return nullptr;
  // The reference the query added goes back through the object itself.
  Object->Release();
  return static_cast<TStatementWrapperCore*>(core);
}

// ---------------------------------------------------------------- making wrappers

namespace cosqlstatement_cpp {

template <class T>
IDispatch* New() {
  return static_cast<IDispatch*>(NewWrapper<T, IDispatch>());
}

struct TWrapperRow {
  const char* Coclass;
  IDispatch* (*Make)();
};
const TWrapperRow kWrappers[] = {
    {"CustomSqlStatement", &New<TGenericStatement_AO>},
    {"InsertSqlStatement", &New<TInsertSqlStatement_AO>},
    {"UpdateSqlStatement", &New<TUpdateSqlStatement_AO>},
    {"DeleteSqlStatement", &New<TDeleteSqlStatement_AO>},
    {"SqlplusCmdStatement", &New<TSqlplusCmdStatement_AO>},
    {"UnknownSqlStatement", &New<TUnknownSqlStatement_AO>},
    {"AlterSessionStatement", &New<TAlterSessionStatement_AO>},
    {"CreateTableSqlStatement", &New<TCreateTableSqlStatement_AO>},
    {"SelectSqlStatement", &New<TSelectSqlStatement_AO>},
    {"PlsqlStatement", &New<TPlsqlStatement_AO>},
    {"LzStatementList", &New<TLzStatementList_AO>},
};

}  // namespace cosqlstatement_cpp

IDispatch* NewStatementWrapper(const char* Coclass) {
  for (const TWrapperRow& row : kWrappers)
    if (std::string_view(row.Coclass) == Coclass) return row.Make();
  return nullptr;
}

ICustomSqlStatement* NewStatementWrapperFor(const TDriverRef& Driver, TCustomSqlStatement* Statement,
                                            bool ByType) {
  const char* coclass = "CustomSqlStatement";
  if (ByType && Statement != nullptr) {
    switch (Statement->SqlStatementType) {
      case 2: coclass = "SelectSqlStatement"; break;
      case 3: coclass = "DeleteSqlStatement"; break;
      case 4: coclass = "UpdateSqlStatement"; break;
      case 5: coclass = "InsertSqlStatement"; break;
      default: break;
    }
  }
  ComPtr<IDispatch> object(NewStatementWrapper(coclass));
  TStatementWrapperCore* core = TStatementWrapperCore::CoreOfObject(object.Get());
  core->Bind(Driver, Statement);
  // Every statement interface begins with ICustomSqlStatement's members.
  return static_cast<ICustomSqlStatement*>(object.Detach());
}

// ---------------------------------------------------------------- TLzStatementList_AO

TLzStatementList_AO::TLzStatementList_AO(TDriverRef Driver, TLzStatementList* List)
    : TAutoObject("LzStatementList"), FDriver(std::move(Driver)), FList(Watch(List)) {}

TLzStatementList& TLzStatementList_AO::List() const {
  if (TLzStatementList* list = FList.Get()) return *list;
  if (FList.Gone()) throw ETessaroError(u"The statement list of this LzStatementList object was freed");
  throw ETessaroError(u"This LzStatementList object is bound to no list");
}

HRESULT TLzStatementList_AO::Count(int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = List().Count();
  });
}

HRESULT TLzStatementList_AO::Clear() {
  return SafeCall([&] {
    TLzStatementList& list = List();
    // The driver keeps what is taken out until its next run.
    while (list.Count() > 0) FDriver->TakeOutStatement(list.Count() - 1);
  });
}

HRESULT TLzStatementList_AO::Remove(int32_t piIndex) {
  return SafeCall([&] {
    List();
    FDriver->TakeOutStatement(piIndex);
  });
}

HRESULT TLzStatementList_AO::TakeOut(int32_t Index, ICustomSqlStatement** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    List();
    TCustomSqlStatement* statement = FDriver->TakeOutStatement(Index);
    *Value = NewStatementWrapperFor(FDriver, statement, false);
  });
}

HRESULT TLzStatementList_AO::ExtractFirst(ICustomSqlStatement** Value) { return TakeOut(0, Value); }
HRESULT TLzStatementList_AO::Extract(int32_t piIndex, ICustomSqlStatement** Value) {
  return TakeOut(piIndex, Value);
}

HRESULT TLzStatementList_AO::First(ICustomSqlStatement** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = NewStatementWrapperFor(FDriver, List().First(), false);
  });
}

HRESULT TLzStatementList_AO::get_Statements(int32_t piIndex, ICustomSqlStatement** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = NewStatementWrapperFor(FDriver, List().GetStatements(piIndex), true);
  });
}

HRESULT TLzStatementList_AO::IndexOf(ICustomSqlStatement* pcStatement, int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    TLzStatementList& list = List();
    TStatementWrapperCore* core = TStatementWrapperCore::CoreOfObject(pcStatement);
    if (core == nullptr) throw ETessaroError(u"IndexOf takes a statement object");
    *Value = list.IndexOf(&core->Statement());
  });
}

void TLzStatementList_AO::Put(int32_t Index, ICustomSqlStatement* Wrapper) {
  TLzStatementList& list = List();
  TStatementWrapperCore* core = TStatementWrapperCore::CoreOfObject(Wrapper);
  if (core == nullptr) throw ETessaroError(u"The list takes a statement object");
  TCustomSqlStatement* statement = &core->Statement();
  if (core->Owns()) {
    // A statement its wrapper made: the list's driver frees it from now on.
    if (Index < 0) list.Add(statement);
    else list.Insert(Index, statement);
    core->ReleaseOwnership();
    return;
  }
  // One taken out of this list before goes back; any other statement has an
  // owner of its own that would free it too.
  if (!FDriver->PutBackStatement(Index, statement))
    throw ETessaroError(u"The statement belongs to another owner: a list takes only a statement made by "
                        u"CreateInstance or one taken out of it");
}

HRESULT TLzStatementList_AO::Add(ICustomSqlStatement* pcStatement) {
  return SafeCall([&] { Put(-1, pcStatement); });
}

HRESULT TLzStatementList_AO::Insert(int32_t piPos, ICustomSqlStatement* pcStatement) {
  return SafeCall([&] {
    // A bad position fails before anything changes hands.
    if (piPos < 0 || piPos > List().Count())
      throw ETessaroError(u"List index out of bounds (" + IntText(piPos) + u")");
    Put(piPos, pcStatement);
  });
}
