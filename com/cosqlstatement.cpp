/*
 * Exposes the library's native SQL statements to automation clients as wrapper objects, one
 * wrapper class per statement class, plus the statement list that moves statements in and out of a
 * driver. Every wrapper comes from the TSqlStatementAO template, and a constant TStatementClass
 * row per class decides which shared members answer with stubs and which act on the statement. A
 * wrapper is either bound to a statement it made with CreateInstance, held in a shared
 * TOwnedStatement holder, or bound to a statement some other owner frees, with a keeper that keeps
 * that owner alive. NewStatementWrapperFor picks the wrapper class for a statement, by its
 * SqlStatementType when asked. The list's Add and Insert take a statement its wrapper made, which
 * the wrapper then gives up to the list's driver, or one taken out of the list before; any other
 * statement is refused.
 */
#include "com/cosqlstatement.h"

#include "com/cocustomexpression.h"
#include "com/cocustomtessaro.h"
#include "com/conodes.h"
#include "core/parserfactory.h"
#include "nodes/constraints.h"
#include "statements/lzclauses.h"
// after the clause classes it names
#include "statements/common/createtablestatement.h"
#include "statements/common/deletestatement.h"
#include "statements/common/insertstatement.h"
#include "statements/common/updatestatement.h"
#include "statements/plsqlstatement.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"

// Destroying the holder frees any statement still held in Statement; GiveUpStatement releases it
// first once a list has taken it over.
TOwnedStatement::~TOwnedStatement() = default;

// Finds the wrapper behind an interface and keeps it only if it is a statement wrapper; a wrapper
// of another kind gives nullptr, which IndexOf and Put turn into an invalid-argument error.
TStatementWrapperCore* TStatementWrapperCore::Of(IUnknown* Argument) {
  return dynamic_cast<TStatementWrapperCore*>(&ArgumentWrapper(Argument));
}

namespace cosqlstatement_cpp {

// ---------------------------------------------------------------- statement classes

template <class T>
TCustomSqlStatement* MakeOf(uint8_t Vendor) {
  // The factory of a class row; MakeStatement stores the new statement in a holder at once, so the
  // holder owns it from then on.
  return new T(Vendor);
}
// The generic row's fit test: any statement can sit behind a generic wrapper.
bool AnyStatement(TCustomSqlStatement*) { return true; }
template <class T>
bool IsA(TCustomSqlStatement* Statement) {
  // Fit test by the statement's real class, used by NewStatementWrapperFor to check the
  // statement's type word against the object it actually is.
  return dynamic_cast<T*>(Statement) != nullptr;
}

// Columns: coclass, make, fits, vendor stub, plain stubs, insert stubs, hooks
// handler, WHERE unbound, WHERE text put stub. A PL/SQL statement is made for
// any vendor: one without a PL/SQL parser reports that it cannot check it.
const TStatementClass kGeneric{"CustomSqlStatement", &MakeOf<TCustomSqlStatement>, &AnyStatement,
                               true, false, false, true, false, false};
// Only the WHERE-unbound flag is set: get_WhereClause hands out an expression wrapper bound to
// nothing instead of the statement's clause.
const TStatementClass kSelect{"SelectSqlStatement", &MakeOf<TSelectSqlStatement>, &IsA<TSelectSqlStatement>,
                              false, false, false, false, true, false};
// Insert stubs make InspectDBObject do nothing and CommentAfterStmt a stub, and the hooks flag
// installs DoSubstitutionVar when CreateInstance makes the statement.
const TStatementClass kInsert{"InsertSqlStatement", &MakeOf<TInsertSqlStatement>, &IsA<TInsertSqlStatement>,
                              false, false, true, true, false, false};
// Update and delete set no flag, so every shared member acts on the statement itself.
const TStatementClass kUpdate{"UpdateSqlStatement", &MakeOf<TUpdateSqlStatement>, &IsA<TUpdateSqlStatement>,
                              false, false, false, false, false, false};
const TStatementClass kDelete{"DeleteSqlStatement", &MakeOf<TDeleteSqlStatement>, &IsA<TDeleteSqlStatement>,
                              false, false, false, false, false, false};
// Plain stubs: ErrorMessages, Params, GetTextFromParseTree and CommentAfterStmt answer stubs,
// InspectDBObject does nothing, and the To members leave the caller's string untouched.
const TStatementClass kSqlplus{"SqlplusCmdStatement", &MakeOf<TSqlplusCmdStatement>,
                               &IsA<TSqlplusCmdStatement>, false, true, false, true, true, false};
// Same flags as the SQL*Plus row.
const TStatementClass kUnknown{"UnknownSqlStatement", &MakeOf<TUnknownSqlStatement>,
                               &IsA<TUnknownSqlStatement>, false, true, false, true, true, false};
// Only the WHERE-text put stub is set: put_WhereClauseText returns S_OK without writing anything.
const TStatementClass kAlterSession{"AlterSessionStatement", &MakeOf<TAlterSessionStatement>,
                                    &IsA<TAlterSessionStatement>, false, false, false, false, false, true};
// No flag set: every shared member acts on the statement.
const TStatementClass kCreateTable{"CreateTableSqlStatement", &MakeOf<TCreateTableSqlStatement>,
                                   &IsA<TCreateTableSqlStatement>, false, false, false, false, false, false};
// Same flags as the SQL*Plus and unknown rows.
const TStatementClass kPlsql{"PlsqlStatement", &MakeOf<TPlsqlStatement>, &IsA<TPlsqlStatement>, false, true,
                             false, true, true, false};

// Decimal text of a number for error messages, such as 300 becoming "300".
WideString IntText(int32_t Value) { return Utf8ToWide(std::to_string(Value)); }

// The statement's substitution-variable handler. No event sink can be
// connected, so there is nobody to hand the list to; the handler keeps no
// reference to the wrapper, so it stays harmless whoever owns the statement.
void DoSubstitutionVar(TSubstitutionVarList*) {}

// Whether Node belongs to Statement (made by its parse or analysis, or one of
// its components), so that it lives as long as what Statement refers to.
bool OwnedBy(TCustomSqlStatement& Statement, const TLz_Node* Node) {
  // A null node belongs to no statement, so callers that check ownership refuse it.
  if (Node == nullptr) return false;
  // A node made by the statement's parse or analysis names the statement as its owner.
  if (Node->Owner() == &Statement) return true;
  // Otherwise a linear scan by pointer over the nodes the statement holds itself.
  for (const auto& owned : Statement.OwnedNodes)
    if (owned.get() == Node) return true;
  return false;
}

// ---------------------------------------------------------------- the wrapper template

// NodeFamily: the generic and delete wrappers also answer ILz_Node.
template <class Iface, class Native, bool NodeFamily = false>
class TSqlStatementAO : public TNodeWrapper<Iface, Native, NodeFamily>, public TStatementWrapperCore {
  using Base = TNodeWrapper<Iface, Native, NodeFamily>;

 public:
  // FClass refers to one of the namespace-level rows, which outlive every wrapper. The binding may
  // be empty until CreateInstance binds a statement.
  TSqlStatementAO(const TStatementClass& Class, TNativeBinding Binding)
      : Base(Class.Coclass, std::move(Binding)), FClass(Class) {}

  // ---- TStatementWrapperCore
  const TStatementClass& Class() const override { return FClass; }
  // The statement seen as its base class, which the list's IndexOf and Put use whatever the
  // wrapper's class.
  TCustomSqlStatement& BoundStatement() const override { return this->Object(); }
  // True only while the holder exists, still holds a statement and the wrapper is bound to that
  // same statement; after GiveUpStatement the holder is empty, so this answers false.
  bool OwnsStatement() const override {
    return FOwned && FOwned->Statement && this->Binding().template As<TCustomSqlStatement>() == FOwned->Statement.get();
  }
  void GiveUpStatement() override {
    // release drops the holder's claim without freeing: the list's driver frees the statement from
    // then on, and destroying the holder no longer does.
    if (OwnsStatement()) (void)FOwned->Statement.release();
  }

  // ---- ILz_Node (the others act on the statement as a node)
  HRESULT get_DbVendor(int32_t* Value) override {
    // Only the generic row sets this flag.
    if (FClass.VendorStub) return this->Stub(Value);
    return Base::get_DbVendor(Value);
  }

  // ---- ICustomSqlStatement
  HRESULT get_SourceTokenList(ISourceTokenList** Value) override {
    // The wrapper is bound to the address of the statement's own token list, not to a copy.
    return this->template ReadObject<TSourceTokenList_AO>(Value,
                                                          [](Native& s) { return &s.SourceTokenList; });
  }
  HRESULT put_SourceTokenList(ISourceTokenList* Value) override {
    // Accepted only when the list given is the one the statement already holds, so nothing is
    // stored.
    return KeepOwn<TSourceTokenList>(Value, [](Native& s) { return &s.SourceTokenList; });
  }
  HRESULT get_TempSourceTokenList(ISourceTokenList** Value) override {
    // The temporary list lives in the statement's edit extras; both members reach it through
    // EditExtras.
    return this->template ReadObject<TSourceTokenList_AO>(
        Value, [](Native& s) { return &s.EditExtras().TempSourceTokenList.Get(); });
  }
  HRESULT put_TempSourceTokenList(ISourceTokenList* Value) override {
    return KeepOwn<TSourceTokenList>(Value, [](Native& s) { return &s.EditExtras().TempSourceTokenList.Get(); });
  }
  WRAP_FIELD(SqlStatementType, int32_t, SqlStatementType)
  HRESULT get_Fields(ILzFieldList** Value) override {
    // The field list wrapper is looked up by class name and shares this wrapper's keeper, so it
    // keeps the statement's owner alive.
    return Other<ILzFieldList>(Value, "LzFieldList", [](Native& s) { return s.Fields.get(); });
  }
  HRESULT put_Fields(ILzFieldList* Value) override {
    return KeepOwn<TLzFieldList>(Value, [](Native& s) { return s.Fields.get(); });
  }
  HRESULT get_Tables(ILzTableList** Value) override {
    return Other<ILzTableList>(Value, "LzTableList", [](Native& s) { return s.Tables.get(); });
  }
  HRESULT put_Tables(ILzTableList* Value) override {
    return KeepOwn<TLzTableList>(Value, [](Native& s) { return s.Tables.get(); });
  }
  HRESULT CreateInstance(int32_t pDbVendor) override {
    // Errors MakeStatement throws surface through SafeCall as the member's failure.
    return this->SafeCall([&] { MakeStatement(pDbVendor); });
  }
  HRESULT CheckSyntax(int32_t* Value) override {
    // Returns the statement's own CheckSyntax result unchanged.
    return this->Read(Value, [](Native& s) { return s.CheckSyntax(); });
  }
  HRESULT ParseStatement(int32_t* Value) override {
    // Parse is the same member under another name.
    return this->Read(Value, [](Native& s) { return s.ParseStatement(nullptr, false); });
  }
  HRESULT Parse(int32_t* Value) override { return ParseStatement(Value); }
  HRESULT get_Root(ILz_Node** Value) override {
    // The root node is wrapped as it is; a statement without one gives the node wrapper a null.
    return this->template ReadObject<TLz_Node_AO>(Value, [](Native& s) { return s.Root; });
  }
  HRESULT put_Root(ILz_Node* Value) override {
    return this->Write([&](Native& s) {
      // The node is resolved against this statement and the wrapper's keeper before the ownership
      // check.
      TLz_Node* node = ArgumentNode(Value, &s, this->Keeper());
      // The root is freed by its owner: only a node of this statement lives as long.
      if (!OwnedBy(s, node)) RaiseInvalidArgument(u"The root of a statement must be a node of that statement");
      // Stored only after the check, so a refused node leaves the old root. A node that resolves
      // to null is refused too, since OwnedBy answers false for it.
      s.Root = node;
    });
  }
  WRAP_READ(SqlDesc, BSTR, n.GetSqlDesc())
  WRAP_READ(PrettySql, BSTR, n.GetPrettySql())
  HRESULT get_RawSqlText(BSTR* Value) override {
    return this->Read(Value, [](Native& s) { return s.GetRawSqlText(); });
  }
  HRESULT put_RawSqlText(BSTR Value) override {
    // The BSTR is converted before the statement sees it.
    return this->Write([&](Native& s) { s.SetRawSqlText(FromBstr(Value)); });
  }
  WRAP_READ(PreparedSqlText, BSTR, n.GetPreparedSqlText())
  WRAP_READ(ErrorCount, int32_t, n.GetErrorCount())
  WRAP_FIELD_SET(IsProcessSubstitutionVar, VARIANT_BOOL, IsProcessSubstitutionVar, SetIsProcessSubstitutionVar)
  HRESULT get_WhereClauseText(BSTR* Value) override {
    return this->Read(Value, [](Native& s) { return s.GetWhereClauseText(); });
  }
  HRESULT put_WhereClauseText(BSTR Value) override {
    // Only the ALTER SESSION row sets this flag.
    if (FClass.WhereTextPutStub) return S_OK;
    return this->Write([&](Native& s) { s.SetWhereClauseText(FromBstr(Value)); });
  }
  HRESULT get_WhereClause(ILzCustomExpression** Value) override {
    // Select, SQL*Plus, unknown and PL/SQL statements answer an expression wrapper bound to
    // nothing.
    if (FClass.WhereClauseUnbound) return UnboundExpression(Value);
    return this->template ReadObject<TLzCustomExpression_AO>(Value, [](Native& s) { return s.WhereClause; });
  }
  HRESULT get_OwnerTessaro(IUnknown** Value) override {
    return this->SafeCall([&] {
      ClearOut(Value);
      // Called only for its check of the binding, so this getter fails as the others do before
      // answering.
      this->Object();
      if (FOwnerTessaro) {
        // The out parameter gets its own reference, which the caller releases.
        FOwnerTessaro->AddRef();
        *Value = FOwnerTessaro.Get();
      }
    });
  }
  HRESULT put_OwnerTessaro(IUnknown* Value) override {
    return this->Write([&](Native& s) {
      // Checked before FromUnknown so a null gives its own message.
      if (Value == nullptr) throw ETessaroError(u"No object given (a null interface)");
      TTessaroCom* main = TTessaroCom::FromUnknown(Value);
      // An object from outside this library has no driver to hand to the statement.
      if (main == nullptr) RaiseInvalidArgument(u"OwnerTessaro takes a Tessaro object of this library");
      // The statement names the main object's driver; this wrapper keeps the
      // main object (and so that driver) alive while it stores it.
      s.SetOwnerTessaro(main->DriverRef().get());
      Value->AddRef();
      FOwnerTessaro = ComPtr<IUnknown>(Value);
    });
  }
  // Every class answers SyntaxErrors with a stub, and its put is accepted and ignored.
  HRESULT get_SyntaxErrors(int32_t, VARIANT* Value) override { return this->Stub(Value); }
  HRESULT put_SyntaxErrors(int32_t, VARIANT) override { return S_OK; }
  HRESULT get_ErrorMessages(BSTR* Value) override {
    // The SQL*Plus, unknown and PL/SQL rows stub this member.
    if (FClass.PlainStubs) return this->Stub(Value);
    return this->Read(Value, [](Native& s) { return s.GetErrorMessages(); });
  }
  // Every class answers ParentSQL with a stub.
  HRESULT get_ParentSQL(ICustomSqlStatement** Value) override { return this->Stub(Value); }
  HRESULT InspectDBObject() override {
    // Does nothing for the plain and insert rows.
    if (FClass.PlainStubs || FClass.InsertStubs) return S_OK;
    return this->Write([](Native& s) { s.InspectDBObject(); });
  }
  HRESULT get_CommentAfterStmt(BSTR* Value) override {
    if (FClass.PlainStubs || FClass.InsertStubs) return this->Stub(Value);
    return this->Read(Value, [](Native& s) { return s.GetCommentAfterStmt(); });
  }
  HRESULT get_Params(ILzValueList** Value) override {
    if (FClass.PlainStubs) return this->Stub(Value);
    // The wrapper is bound to the statement's own parameter list.
    return this->template ReadObject<TLzValueList_AO>(Value, [](Native& s) { return &s.Params().Get(); });
  }
  HRESULT GetTextFromParseTree(BSTR* Value) override {
    if (FClass.PlainStubs) return this->Stub(Value);
    return this->Read(Value, [](Native& s) { return s.GetTextFromParseTree(); });
  }
// The ten To members all forward to LanguageStub, so none converts text.
#define WRAPB_LANGUAGE_STUB(Name) \
  HRESULT Name(BSTR v, BSTR* r, VARIANT_BOOL* b) override { return LanguageStub(v, r, b); }
  WRAPB_LANGUAGE_STUB(ToCSharp)
  WRAPB_LANGUAGE_STUB(ToPhp)
  WRAPB_LANGUAGE_STUB(ToJava)
  WRAPB_LANGUAGE_STUB(ToJavaStringBuffer)
  WRAPB_LANGUAGE_STUB(ToVb)
  WRAPB_LANGUAGE_STUB(ToVc)
  WRAPB_LANGUAGE_STUB(ToCSharpStringBuilder)
  WRAPB_LANGUAGE_STUB(ToPascal)
  WRAPB_LANGUAGE_STUB(ToProc)
  WRAPB_LANGUAGE_STUB(ToProCobol)
#undef WRAPB_LANGUAGE_STUB

 protected:
  // Every statement interface begins with ICustomSqlStatement's members, and
  // each wrapper answers it: a statement of any class can be passed where a
  // member takes one (the statement list), by late binding too.
  void* Lookup(const IID& Iid) override {
    // The cast goes through Iface, which begins with ICustomSqlStatement's members, so the pointer
    // handed out is the statement interface the wrapper implements.
    if (Iid == IID_ICustomSqlStatement) return static_cast<ICustomSqlStatement*>(static_cast<Iface*>(this));
    // Every other interface is answered by the node wrapper base.
    return Base::Lookup(Iid);
  }

  // A new wrapper of a class of another family, bound to what Get gives.
  template <class I, class F>
  HRESULT Other(I** Value, const char* Coclass, F&& Get) {
    // ClearOut runs first, so a failure leaves the out parameter null.
    return this->SafeCall([&] {
      ClearOut(Value);
      *Value = WrapAs<I>(Coclass, TNativeBinding(this->Keeper(), Get(this->Object())));
    });
  }
  // An expression wrapper bound to nothing.
  HRESULT UnboundExpression(ILzCustomExpression** Value) {
    // The expression wrapper gets a null statement pointer cast to the expression base type.
    return this->SafeCall([&] {
      ClearOut(Value);
      *Value = this->template Wrap<TLzExpression_AO>(static_cast<TLzCustomExpression*>(nullptr));
    });
  }
  // A statement frees the lists it holds: a put gives it no list of another
  // owner (that one would be freed twice, or used after its owner freed it);
  // its own list is kept as it is.
  template <class N, class F>
  HRESULT KeepOwn(IUnknown* Value, F&& Own) {
    // The given list is resolved with the wrapper's keeper and only compared; the statement is
    // never written.
    return this->Write([&](Native& s) {
      N* given = ArgumentNative<N>(Value, this->Keeper());
      // For example, passing back the list got from get_Fields succeeds and changes nothing, while
      // one from another statement fails.
      if (given != Own(s)) RaiseInvalidArgument(u"A statement keeps its own lists: a list of another owner cannot be put");
    });
  }
  // A clause, table or statement a statement takes must be one of its own
  // (made by its analysis): any other has an owner that may free it while
  // this statement still refers to it.
  template <class N, class F>
  HRESULT PutOwned(IUnknown* Value, F&& Store) {
    // The given object is resolved with the wrapper's keeper before the ownership check.
    return this->Write([&](Native& s) {
      N* given = ArgumentNative<N>(Value, this->Keeper());
      // Store runs only after the check passes, so a refused put leaves the statement as it was.
      if (!OwnedBy(s, given)) RaiseInvalidArgument(u"A statement can only take a clause or statement of its own");
      Store(s, given);
    });
  }
  // The To members of a statement do not convert (the main object does): the
  // string at pmResult becomes empty and the result false; the plain stubs
  // leave the string as it is.
  HRESULT LanguageStub(BSTR, BSTR* Result, VARIANT_BOOL* Value) {
    return this->SafeCall([&] {
      // The boolean result is cleared first, whatever the class.
      ClearOut(Value);
      // Plain rows, or a null string pointer, leave everything else as it is.
      if (FClass.PlainStubs || Result == nullptr) return;
      // The old string is freed before the null empty string is put in its place.
      SysFreeString(*Result);
      *Result = nullptr;
    });
  }

  // CreateInstance: a statement of the class for Vendor, owned through a
  // holder that the wrappers handed out from it share.
  void MakeStatement(int32_t Vendor) {
    // The range check below reads the original value: 256 is refused instead of becoming vendor 0,
    // and the short-circuit keeps DialectOf from seeing a truncated value.
    const uint8_t vendor = static_cast<uint8_t>(Vendor);
    // Only the vendors with a grammar make statements; the wrapper keeps what it had.
    if (Vendor < 0 || Vendor > 255 || TLzParserFactory::DialectOf(vendor) == nullptr)
      throw ETessaroError(u"No parser for vendor " + IntText(Vendor));
    // If anything below throws, the holder is freed with the new statement and the wrapper stays
    // bound to what it had.
    auto holder = std::make_shared<TOwnedStatement>();
    // The row's factory decides the class, and the holder owns the result from here on.
    holder->Statement.reset(FClass.Make(vendor));
    TCustomSqlStatement* statement = holder->Statement.get();
    auto* typed = dynamic_cast<Native*>(statement);
    // Guards that the row's class matches the wrapper's native type before binding.
    if (typed == nullptr) throw ETessaroError(u"Invalid class typecast");
    // Rows with the hooks flag get the empty substitution-variable handler.
    if (FClass.HooksHandler) statement->EditExtras().OnSubstitutionVar = &DoSubstitutionVar;
    // A statement made before stays while wrappers handed out from it live.
    this->Bind(TNativeBinding(std::shared_ptr<void>(holder), typed));
    // A previous holder stays alive as long as other wrappers still share it as their keeper.
    FOwned = std::move(holder);
  }

  // The class row that decides which members are stubs.
  const TStatementClass& FClass;
  // Null for a wrapper bound to a statement some other owner frees, such as one from a list.
  std::shared_ptr<TOwnedStatement> FOwned;
  // The main object stored by an OwnerTessaro put, kept alive while stored.
  ComPtr<IUnknown> FOwnerTessaro;
};

// ---------------------------------------------------------------- the select wrapper

// The select's override texts: property, getter, field.
#define WRAPB_SELECT_TEXTS(X)                                           \
  X(SelectClauseText, GetSelectClauseText, SelectClauseText)            \
  X(FromClauseText, GetFromClauseText, FromClauseText)                  \
  X(IntoClauseText, GetIntoClauseText, IntoClauseText)                  \
  X(ConnectByClauseText, GetConnectByClauseText, ConnectByClauseText)   \
  X(StartwithClauseText, GetStartwithClauseText, StartwithClauseText)   \
  X(GroupbyClauseText, GetGroupbyClauseText, GroupbyClauseText)         \
  X(HavingClauseText, GetHavingClauseText, HavingClauseText)            \
  X(SortClauseText, GetSortClauseText, SortClauseText)                  \
  X(ForUpdateClauseText, GetForUpdateClauseText, ForUpdateClauseText)   \
  X(SelectDistinctText, GetSelectDistinctText, SelectDistinctText)      \
  X(topclauseText, GetTopClauseText, topclauseText)                     \
  X(limitclauseText, GetLimitClauseText, limitclauseText)

// Select wrapper: set operations, the clause override texts and the clause objects of a SELECT.
class TSelectSqlStatement_AO : public TSqlStatementAO<ISelectSqlStatement, TSelectSqlStatement> {
 public:
  // Binding defaults to empty, so an automation client can create the wrapper and then call
  // CreateInstance.
  explicit TSelectSqlStatement_AO(TNativeBinding Binding = {}) : TSqlStatementAO(kSelect, std::move(Binding)) {}

  HRESULT get_SelectSetType(int32_t* Value) override {
    // The stored byte is widened to the automation integer.
    return Read(Value, [](TSelectSqlStatement& s) { return static_cast<int32_t>(s.SelectSetType); });
  }
  HRESULT put_SelectSetType(int32_t Value) override {
    // The low 8 bits, unchecked: a set operation without an operand prints
    // and describes the missing one as empty text.
    return Write([&](TSelectSqlStatement& s) { s.SelectSetType = static_cast<uint8_t>(Value); });
  }
  WRAP_FIELD(WithParenthesis, int32_t, WithParenthesis)
  HRESULT DoParseStatement(int32_t* Value) override {
    // Parses without a source given, like ParseStatement.
    return Read(Value, [](TSelectSqlStatement& s) { return s.DoParseStatement(nullptr); });
  }
// Expands to a getter that reads through the statement's getter and a put that writes the override
// text into EditClauseTexts.
#define WRAPB_SELECT_TEXT(Name, Getter, Field)                                   \
  HRESULT get_##Name(BSTR* Value) override {                                     \
    return Read(Value, [](TSelectSqlStatement& s) { return s.Getter(); });       \
  }                                                                               \
  HRESULT put_##Name(BSTR Value) override {                                      \
    return Write([&](TSelectSqlStatement& s) { s.EditClauseTexts().Field = FromBstr(Value); }); \
  }
  // Twelve property pairs, one for each row of the list above.
  WRAPB_SELECT_TEXTS(WRAPB_SELECT_TEXT)
#undef WRAPB_SELECT_TEXT
  HRESULT get_LeftStmt(ISelectSqlStatement** Value) override {
    // The left operand of a set operation, wrapped as a select; a null gives the select wrapper a
    // null.
    return ReadObject<TSelectSqlStatement_AO>(Value, [](TSelectSqlStatement& s) { return s.LeftStmt(); });
  }
  HRESULT put_LeftStmt(ISelectSqlStatement* Value) override {
    // Only a select owned by this statement is accepted as an operand.
    return PutOwned<TSelectSqlStatement>(Value, [](TSelectSqlStatement& s, TSelectSqlStatement* o) { s.SetLeftStmt(o); });
  }
  HRESULT get_RightStmt(ISelectSqlStatement** Value) override {
    return ReadObject<TSelectSqlStatement_AO>(Value, [](TSelectSqlStatement& s) { return s.RightStmt(); });
  }
  HRESULT put_RightStmt(ISelectSqlStatement* Value) override {
    return PutOwned<TSelectSqlStatement>(Value, [](TSelectSqlStatement& s, TSelectSqlStatement* o) { s.SetRightStmt(o); });
  }
  HRESULT get_SortClause(ILzOrderByList** Value) override {
    // The clause list is wrapped as given, through the field and not a getter.
    return Other<ILzOrderByList>(Value, "LzOrderByList", [](TSelectSqlStatement& s) { return s.SortClause; });
  }
  HRESULT put_SortClause(ILzOrderByList* Value) override {
    return PutOwned<TLzOrderByList>(Value, [](TSelectSqlStatement& s, TLzOrderByList* o) { s.SetSortClause(o); });
  }
  HRESULT get_ForUpdateClause(ILzForUpdate** Value) override {
    return Other<ILzForUpdate>(Value, "LzForUpdate", [](TSelectSqlStatement& s) { return s.ForUpdateClause(); });
  }
  HRESULT put_ForUpdateClause(ILzForUpdate* Value) override {
    return PutOwned<TLzForUpdate>(Value, [](TSelectSqlStatement& s, TLzForUpdate* o) { s.SetForUpdateClause(o); });
  }
  HRESULT get_SelectDistinct(ILz_SelectDistinct** Value) override {
    return ReadObject<TLz_SelectDistinct_AO>(Value, [](TSelectSqlStatement& s) {
      // The node is cast to the select distinct class; a node of another class reads as null here
      // instead of raising, unlike subquery.
      return dynamic_cast<TLz_SelectDistinct*>(s.SelectDistinct());
    });
  }
  HRESULT put_SelectDistinct(ILz_SelectDistinct* Value) override {
    // Only a select distinct node owned by this statement is accepted.
    return PutOwned<TLz_SelectDistinct>(Value, [](TSelectSqlStatement& s, TLz_SelectDistinct* o) { s.SetSelectDistinct(o); });
  }
  HRESULT get_topclause(ILzTopClause** Value) override {
    return Other<ILzTopClause>(Value, "LzTopClause", [](TSelectSqlStatement& s) { return s.topclause(); });
  }
  HRESULT put_topclause(ILzTopClause* Value) override {
    // Only a top clause owned by this statement is accepted.
    return PutOwned<TLzTopClause>(Value, [](TSelectSqlStatement& s, TLzTopClause* o) { s.SetTopClause(o); });
  }
  WRAP_READ(WithParenthesisBeforeOrderby, int32_t, n.WithParenthesisBeforeOrderby)
  WRAP_READ(IsBulkInto, VARIANT_BOOL, n.IsBulkInto)
  HRESULT get_IntoClause(ILzCustomExpression** Value) override {
    return ReadObject<TLzCustomExpression_AO>(Value, [](TSelectSqlStatement& s) { return s.IntoClause(); });
  }
  HRESULT get_StartwithClause(ILzCustomExpression** Value) override {
    return ReadObject<TLzCustomExpression_AO>(Value, [](TSelectSqlStatement& s) { return s.StartwithClause(); });
  }
  HRESULT get_ConnectByClause(ILzCustomExpression** Value) override {
    return ReadObject<TLzCustomExpression_AO>(Value, [](TSelectSqlStatement& s) { return s.ConnectByClause(); });
  }
  // Every select answers GroupbyClause with a stub.
  WRAP_STUB_GET(GroupbyClause, ILzCustomExpression*)
  HRESULT get_HavingClause(ILzCustomExpression** Value) override {
    return ReadObject<TLzCustomExpression_AO>(Value, [](TSelectSqlStatement& s) { return s.HavingClause; });
  }
  HRESULT get_JoinTables(ILzJoinList** Value) override {
    // The join list is wrapped through the field as it stands.
    return Other<ILzJoinList>(Value, "LzJoinList", [](TSelectSqlStatement& s) { return s.JoinTables; });
  }

};

// ---------------------------------------------------------------- the create-table wrapper

class TCreateTableSqlStatement_AO : public TSqlStatementAO<ICreateTableSqlStatement, TCreateTableSqlStatement> {
 public:
  // Binding defaults to empty until CreateInstance.
  explicit TCreateTableSqlStatement_AO(TNativeBinding Binding = {})
      : TSqlStatementAO(kCreateTable, std::move(Binding)) {}

  HRESULT get_Table(ILzTable** Value) override {
    // The target table, wrapped through the field.
    return Other<ILzTable>(Value, "LzTable", [](TCreateTableSqlStatement& s) { return s.Table; });
  }
  HRESULT put_Table(ILzTable* Value) override {
    // The table is stored in the field only after PutOwned's ownership check.
    return PutOwned<TLzTable>(Value, [](TCreateTableSqlStatement& s, TLzTable* t) { s.Table = t; });
  }
  WRAP_FIELD_SET(TempTableType, int32_t, TempTableType, SetTempTableType)
  HRESULT get_SelectStmt(ISelectSqlStatement** Value) override {
    // The select of a CREATE TABLE AS SELECT, wrapped as a select.
    return ReadObject<TSelectSqlStatement_AO>(Value, [](TCreateTableSqlStatement& s) { return s.SelectStmt; });
  }
  HRESULT put_SelectStmt(ISelectSqlStatement* Value) override {
    return PutOwned<TSelectSqlStatement>(
        Value, [](TCreateTableSqlStatement& s, TSelectSqlStatement* q) { s.SetSelectStmt(q); });
  }
  HRESULT get_TableConstraintList(ILzConstraintList** Value) override {
    // Fails when the statement has no constraint list, through Constraints below.
    return Other<ILzConstraintList>(Value, "LzConstraintList",
                                    [](TCreateTableSqlStatement& s) { return &Constraints(s); });
  }
  // The table frees its constraint list: it keeps its own, and a list of
  // another owner is refused.
  HRESULT put_TableConstraintList(ILzConstraintList* Value) override {
    // KeepOwn compares against the current list, so a statement without a table refuses the put
    // too.
    return KeepOwn<TLzConstraintList>(Value, [](TCreateTableSqlStatement& s) { return &Constraints(s); });
  }

 private:
  // Both the getter and the put go through here, so both raise the same error when there is no
  // list.
  static TLzConstraintList& Constraints(TCreateTableSqlStatement& s) {
    TLzConstraintList* list = s.TableConstraintList();
    // The error names a missing table, which is when the list is null.
    if (list == nullptr) throw ETessaroError(u"The statement has no table");
    return *list;
  }
};

// ---------------------------------------------------------------- insert, update and delete

// The RETURNING clause of a data-changing statement, as the wrapper's class.
TLzReturningClause* ReturningOf(TLz_Node* Clause) {
  // A null clause stays null; a node of another class raises instead of passing through.
  auto* clause = dynamic_cast<TLzReturningClause*>(Clause);
  if (Clause != nullptr && clause == nullptr) throw ETessaroError(u"Invalid class typecast");
  return clause;
}

// Members every data-changing statement wrapper has: the target table, the
// RETURNING clause and the override texts of both.
template <class Iface, class Native, bool NodeFamily = false>
class TDataChangeAO : public TSqlStatementAO<Iface, Native, NodeFamily> {
  using Base = TSqlStatementAO<Iface, Native, NodeFamily>;

 public:
  using Base::Base;

  // The target table of the statement, wrapped through the field.
  HRESULT get_Table(ILzTable** Value) override {
    return this->template Other<ILzTable>(Value, "LzTable", [](Native& s) { return s.Table; });
  }
  HRESULT put_Table(ILzTable* Value) override {
    // Only a table owned by this statement is stored.
    return this->template PutOwned<TLzTable>(Value, [](Native& s, TLzTable* t) { s.Table = t; });
  }
  HRESULT get_TableText(BSTR* Value) override {
    // The table text goes through the statement's own getter and setter.
    return this->Read(Value, [](Native& s) { return s.GetTableText(); });
  }
  HRESULT put_TableText(BSTR Value) override {
    return this->Write([&](Native& s) { s.SetTableText(FromBstr(Value)); });
  }
  HRESULT get_ReturningClause(ILzReturningClause** Value) override {
    // ReturningOf raises when the node is not a RETURNING clause.
    return this->template ReadObject<TLzReturningClause_AO>(
        Value, [](Native& s) { return ReturningOf(s.ReturningClause()); });
  }
  // The clause must live as long as the statement refers to it: its own
  // (the one its analysis found, or one it made).
  HRESULT put_ReturningClause(ILzReturningClause* Value) override {
    return this->Write([&](Native& s) {
      TLzReturningClause* given = ArgumentNative<TLzReturningClause>(Value, this->Keeper());
      // The current clause is accepted even if OwnedBy would not find it; so when the statement
      // has none, a put that resolves to null passes as well.
      if (given != s.ReturningClause() && !OwnedBy(s, given))
        RaiseInvalidArgument(u"A statement can only take a clause or statement of its own");
      // Stored only after the check passes.
      s.SetReturningClause(given);
    });
  }
  HRESULT get_ReturningClauseText(BSTR* Value) override {
    // The override text of the RETURNING clause, read through the statement's getter.
    return this->Read(Value, [](Native& s) { return s.GetReturningClauseText(); });
  }
  HRESULT put_ReturningClauseText(BSTR Value) override {
    return this->Write([&](Native& s) { s.SetReturningClauseText(FromBstr(Value)); });
  }
};

// Insert wrapper: the value list, multi-row values, the subquery and the column and value override
// texts.
class TInsertSqlStatement_AO : public TDataChangeAO<IInsertSqlStatement, TInsertSqlStatement> {
 public:
  // Binding defaults to empty until CreateInstance.
  explicit TInsertSqlStatement_AO(TNativeBinding Binding = {}) : TDataChangeAO(kInsert, std::move(Binding)) {}

  HRESULT get_Values(ILzFieldList** Value) override {
    // The single-row value list, wrapped through its owning pointer.
    return Other<ILzFieldList>(Value, "LzFieldList", [](TInsertSqlStatement& s) { return s.Values.get(); });
  }
  // The insert frees its value list and its rows: it keeps its own lists,
  // and a list of another owner is refused.
  HRESULT put_Values(ILzFieldList* Value) override {
    // Only the statement's own value list is accepted, and nothing is stored.
    return KeepOwn<TLzFieldList>(Value, [](TInsertSqlStatement& s) { return s.Values.get(); });
  }
  HRESULT get_MultiValues(ILzFieldListList** Value) override {
    // The multi-row list, wrapped as a list of field lists.
    return Other<ILzFieldListList>(Value, "LzFieldListList",
                                   [](TInsertSqlStatement& s) { return s.MultiValueRows.get(); });
  }
  HRESULT put_MultiValues(ILzFieldListList* Value) override {
    // Compared as a plain list, since MultiValueRows is held as one.
    return KeepOwn<TLz_List>(Value, [](TInsertSqlStatement& s) { return s.MultiValueRows.get(); });
  }
  HRESULT get_subquery(ISelectSqlStatement** Value) override {
    return ReadObject<TSelectSqlStatement_AO>(Value, [](TInsertSqlStatement& s) {
      // A subquery that is not a select raises instead of reading as null.
      auto* query = dynamic_cast<TSelectSqlStatement*>(s.subquery);
      if (s.subquery != nullptr && query == nullptr) throw ETessaroError(u"Invalid class typecast");
      return query;
    });
  }
  HRESULT put_subquery(ISelectSqlStatement* Value) override {
    // Only a select owned by this statement is stored as the subquery.
    return PutOwned<TSelectSqlStatement>(Value, [](TInsertSqlStatement& s, TSelectSqlStatement* q) { s.subquery = q; });
  }
  HRESULT get_ValueType(int32_t* Value) override {
    return Read(Value, [](TInsertSqlStatement& s) { return static_cast<int32_t>(s.ValueType); });
  }
  HRESULT put_ValueType(int32_t Value) override {
    // Only the low 8 bits are kept: 257 is stored as 1.
    return Write([&](TInsertSqlStatement& s) { s.ValueType = static_cast<uint8_t>(Value); });
  }
  HRESULT get_ColumnType(int32_t* Value) override {
    return Read(Value, [](TInsertSqlStatement& s) { return static_cast<int32_t>(s.ColumnType); });
  }
  HRESULT put_ColumnType(int32_t Value) override {
    // Also the low 8 bits, as for ValueType.
    return Write([&](TInsertSqlStatement& s) { s.ColumnType = static_cast<uint8_t>(Value); });
  }
  HRESULT get_ColumnListText(BSTR* Value) override {
    return Read(Value, [](TInsertSqlStatement& s) { return s.GetColumnListText(); });
  }
  HRESULT put_ColumnListText(BSTR Value) override {
    // The column list override text, written through the statement's setter.
    return Write([&](TInsertSqlStatement& s) { s.SetColumnListText(FromBstr(Value)); });
  }
  HRESULT get_ValueListText(BSTR* Value) override {
    return Read(Value, [](TInsertSqlStatement& s) { return s.GetValueListText(); });
  }
  HRESULT put_ValueListText(BSTR Value) override {
    // The value list override text, written through the statement's setter.
    return Write([&](TInsertSqlStatement& s) { s.SetValueListText(FromBstr(Value)); });
  }
};

// Update wrapper: the SET override text and the join and update table lists.
class TUpdateSqlStatement_AO : public TDataChangeAO<IUpdateSqlStatement, TUpdateSqlStatement> {
 public:
  // Binding defaults to empty until CreateInstance.
  explicit TUpdateSqlStatement_AO(TNativeBinding Binding = {}) : TDataChangeAO(kUpdate, std::move(Binding)) {}

  HRESULT get_SetClauseText(BSTR* Value) override {
    return Read(Value, [](TUpdateSqlStatement& s) { return s.GetSetClauseText(); });
  }
  HRESULT put_SetClauseText(BSTR Value) override {
    // The SET clause override text, written through the statement's setter.
    return Write([&](TUpdateSqlStatement& s) { s.SetSetClauseText(FromBstr(Value)); });
  }
  HRESULT get_JoinTables(ILzJoinList** Value) override {
    // Both lists are wrapped through their owning pointers as join lists.
    return Other<ILzJoinList>(Value, "LzJoinList", [](TUpdateSqlStatement& s) { return s.JoinTables.get(); });
  }
  HRESULT get_UpdateTables(ILzJoinList** Value) override {
    return Other<ILzJoinList>(Value, "LzJoinList", [](TUpdateSqlStatement& s) { return s.UpdateTables.get(); });
  }
};

// Delete wrapper; the true argument makes it answer ILz_Node as well.
class TDeleteSqlStatement_AO : public TDataChangeAO<IDeleteSqlStatement, TDeleteSqlStatement, true> {
 public:
  // Binding defaults to empty until CreateInstance.
  explicit TDeleteSqlStatement_AO(TNativeBinding Binding = {}) : TDataChangeAO(kDelete, std::move(Binding)) {}

  HRESULT get_IsHasFrom(VARIANT_BOOL* Value) override {
    // The flag is read straight from the field.
    return Read(Value, [](TDeleteSqlStatement& s) { return s.IsHasFrom; });
  }
  HRESULT put_IsHasFrom(VARIANT_BOOL Value) override {
    // Any nonzero value counts as true, so VARIANT_TRUE (-1) and 1 both set the flag.
    return Write([&](TDeleteSqlStatement& s) { s.SetIsHasFrom(Value != 0); });
  }
  HRESULT get_JoinTables(ILzJoinList** Value) override {
    // The join list, wrapped through its owning pointer.
    return Other<ILzJoinList>(Value, "LzJoinList", [](TDeleteSqlStatement& s) { return s.JoinTables.get(); });
  }
};

// ---------------------------------------------------------------- the others

class TCustomSqlStatement_AO : public TSqlStatementAO<ICustomSqlStatement, TCustomSqlStatement, true> {
 public:
  // Generic wrapper: only the shared members, with the vendor getter stubbed; it also answers
  // ILz_Node.
  explicit TCustomSqlStatement_AO(TNativeBinding Binding = {}) : TSqlStatementAO(kGeneric, std::move(Binding)) {}
};

class TSqlplusCmdStatement_AO : public TSqlStatementAO<ISqlplusCmdStatement, TSqlplusCmdStatement> {
 public:
  // Only the shared members, with the plain stubs.
  explicit TSqlplusCmdStatement_AO(TNativeBinding Binding = {}) : TSqlStatementAO(kSqlplus, std::move(Binding)) {}
};

class TUnknownSqlStatement_AO : public TSqlStatementAO<IUnknownSqlStatement, TUnknownSqlStatement> {
 public:
  // Same members and flags as the SQL*Plus wrapper.
  explicit TUnknownSqlStatement_AO(TNativeBinding Binding = {}) : TSqlStatementAO(kUnknown, std::move(Binding)) {}
};

class TAlterSessionStatement_AO : public TSqlStatementAO<IAlterSessionStatement, TAlterSessionStatement> {
 public:
  // Only the shared members, with the WHERE text put ignored.
  explicit TAlterSessionStatement_AO(TNativeBinding Binding = {})
      : TSqlStatementAO(kAlterSession, std::move(Binding)) {}
};

class TPlsqlStatement_AO : public TSqlStatementAO<IPlsqlStatement, TPlsqlStatement> {
 public:
  // Shared members with the plain stubs, plus the terminator token.
  explicit TPlsqlStatement_AO(TNativeBinding Binding = {}) : TSqlStatementAO(kPlsql, std::move(Binding)) {}
  // Never the statement's terminator: a token wrapper bound to nothing.
  HRESULT get_TerminatorToken(ISourceToken** Value) override {
    // Built the same way as UnboundExpression, with a null token pointer.
    return SafeCall([&] {
      ClearOut(Value);
      *Value = Wrap<TSourceToken_AO>(static_cast<TSourceToken*>(nullptr));
    });
  }
  // Accepted and ignored.
  HRESULT put_TerminatorToken(ISourceToken*) override { return S_OK; }
};

}  // namespace cosqlstatement_cpp

using namespace cosqlstatement_cpp;

// Maps each coclass name to the factory of its wrapper: eleven entries, the ten statement wrappers
// and the statement list.
std::span<const TWrapperClass> StatementWrapperClasses() {
  // Built once, on the first call, and kept for the program's life.
  static const TWrapperClass classes[] = {
      {"CustomSqlStatement", &MakeWrapperOf<TCustomSqlStatement_AO>},
      {"InsertSqlStatement", &MakeWrapperOf<TInsertSqlStatement_AO>},
      {"UpdateSqlStatement", &MakeWrapperOf<TUpdateSqlStatement_AO>},
      {"DeleteSqlStatement", &MakeWrapperOf<TDeleteSqlStatement_AO>},
      {"SqlplusCmdStatement", &MakeWrapperOf<TSqlplusCmdStatement_AO>},
      {"UnknownSqlStatement", &MakeWrapperOf<TUnknownSqlStatement_AO>},
      {"AlterSessionStatement", &MakeWrapperOf<TAlterSessionStatement_AO>},
      {"CreateTableSqlStatement", &MakeWrapperOf<TCreateTableSqlStatement_AO>},
      {"SelectSqlStatement", &MakeWrapperOf<TSelectSqlStatement_AO>},
      {"PlsqlStatement", &MakeWrapperOf<TPlsqlStatement_AO>},
      {"LzStatementList", &MakeWrapperOf<TLzStatementList_AO>},
  };
  // Hands out a view over the static array, so it stays valid after return.
  return classes;
}

ICustomSqlStatement* NewStatementWrapperFor(const std::shared_ptr<void>& Keeper, TCustomSqlStatement* Statement,
                                            bool ByType) {
  // Without ByType, or for a null statement, the generic wrapper is made.
  if (ByType && Statement != nullptr) {
    const TStatementClass* chosen = nullptr;
    IDispatch* (*make)(TNativeBinding) = nullptr;
    // Only select, delete, update and insert get their own wrapper here; any other type falls
    // through to the generic one.
    switch (Statement->SqlStatementType) {
      case stSelect: chosen = &kSelect, make = &MakeWrapperOf<TSelectSqlStatement_AO>; break;
      case stDelete: chosen = &kDelete, make = &MakeWrapperOf<TDeleteSqlStatement_AO>; break;
      case stUpdate: chosen = &kUpdate, make = &MakeWrapperOf<TUpdateSqlStatement_AO>; break;
      case stInsert: chosen = &kInsert, make = &MakeWrapperOf<TInsertSqlStatement_AO>; break;
      default: break;
    }
    // For example, a statement typed stSelect whose object is not a select raises instead of
    // getting a select wrapper.
    if (chosen != nullptr) {
      // A type word a client wrote may not match the statement's class.
      if (!chosen->Fits(Statement)) throw ETessaroError(u"Invalid class typecast");
      // Every statement interface begins with ICustomSqlStatement's members.
      return static_cast<ICustomSqlStatement*>(make(TNativeBinding(Keeper, Statement)));
    }
  }
  // The generic wrapper fits any statement; NewReference hands out its interface to the caller.
  return (new TCustomSqlStatement_AO(TNativeBinding(Keeper, Statement)))->NewReference();
}

// ---------------------------------------------------------------- TLzStatementList_AO

TCustomTessaro& TLzStatementList_AO::Driver() const {
  // Called first so an unbound list fails before the driver check.
  Object();
  // A list created without a driver cannot move statements in or out.
  if (!FDriver) throw ETessaroError(u"This LzStatementList object belongs to no Tessaro object");
  return *FDriver;
}

HRESULT TLzStatementList_AO::Count(int32_t* Value) {
  // The native list's count, returned as it is.
  return Read(Value, [](TLzStatementList& l) { return l.Count(); });
}

HRESULT TLzStatementList_AO::Clear() {
  return SafeCall([&] {
    // The driver is fetched before the loop, so a list without one fails with nothing taken out.
    TCustomTessaro& driver = Driver();
    // The driver keeps what is taken out until its next run.
    for (TLzStatementList& list = Object(); list.Count() > 0;) driver.TakeOutStatement(list.Count() - 1);
  });
}

// Checked through the list first, so a bad index gives the list's error before the driver is
// asked.
HRESULT TLzStatementList_AO::Remove(int32_t piIndex) {
  return SafeCall([&] {
    // The driver answers nil for a bad index: the automation member fails with the list's error.
    (void)Object().GetStatements(piIndex);
    // The driver keeps the statement it takes out until its next run.
    Driver().TakeOutStatement(piIndex);
  });
}

// The out parameter is cleared first so a failure leaves it null.
HRESULT TLzStatementList_AO::TakeOut(int32_t Index, ICustomSqlStatement** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    (void)Object().GetStatements(Index);
    // The new wrapper is generic and owns nothing, so putting it back goes through
    // PutBackStatement.
    TCustomSqlStatement* statement = Driver().TakeOutStatement(Index);
    *Value = NewStatementWrapperFor(Keeper(), statement, false);
  });
}

// Same as TakeOut at index 0, so an empty list fails with the list's index error.
HRESULT TLzStatementList_AO::ExtractFirst(ICustomSqlStatement** Value) { return TakeOut(0, Value); }
// Same as TakeOut at the given index.
HRESULT TLzStatementList_AO::Extract(int32_t piIndex, ICustomSqlStatement** Value) {
  return TakeOut(piIndex, Value);
}

// The first statement, wrapped as generic without moving it out of the list.
HRESULT TLzStatementList_AO::First(ICustomSqlStatement** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = NewStatementWrapperFor(Keeper(), Object().First(), false);
  });
}

// The only getter here that wraps by statement type, so a select in the list comes back with a
// select wrapper.
HRESULT TLzStatementList_AO::get_Statements(int32_t piIndex, ICustomSqlStatement** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = NewStatementWrapperFor(Keeper(), Object().GetStatements(piIndex), true);
  });
}

// Out value cleared first, so a failure leaves it cleared.
HRESULT TLzStatementList_AO::IndexOf(ICustomSqlStatement* pcStatement, int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    TLzStatementList& list = Object();
    // Any statement wrapper class is accepted, since every one implements the wrapper core.
    TStatementWrapperCore* core = TStatementWrapperCore::Of(pcStatement);
    // A wrapper of another kind, or an unknown object, is refused.
    if (core == nullptr) RaiseInvalidArgument(u"IndexOf takes a statement object");
    *Value = list.IndexOf(&core->BoundStatement());
  });
}

// Shared by Add and Insert; an Index below 0 means append.
void TLzStatementList_AO::Put(int32_t Index, ICustomSqlStatement* Wrapper) {
  // Fetched first, so a list without a driver fails before anything changes hands.
  TCustomTessaro& driver = Driver();
  TLzStatementList& list = Object();
  TStatementWrapperCore* core = TStatementWrapperCore::Of(Wrapper);
  if (core == nullptr) RaiseInvalidArgument(u"The list takes a statement object");
  TCustomSqlStatement* statement = &core->BoundStatement();
  // Only a wrapper that made its statement with CreateInstance and still holds it takes this path.
  if (core->OwnsStatement()) {
    // A statement its wrapper made: the list's driver frees it from now on.
    if (Index < 0) list.Add(statement);
    else list.Insert(Index, statement);
    // Given up only after the list has it, so if adding throws the wrapper still owns and frees
    // it.
    core->GiveUpStatement();
    // The wrapper stays bound to the statement; its holder no longer frees it.
    return;
  }
  // One taken out of this list before goes back; any other statement has an
  // owner of its own that would free it too.
  if (!driver.PutBackStatement(Index, statement))
    RaiseInvalidArgument(u"The statement belongs to another owner: the list takes a statement made by "
                         u"CreateInstance or one taken out of it");
}

// Append: Put treats -1 as the end of the list.
HRESULT TLzStatementList_AO::Add(ICustomSqlStatement* pcStatement) {
  return SafeCall([&] { Put(-1, pcStatement); });
}

// Positions run from 0 to Count inclusive, Count meaning append: with 3 statements, 0 to 3 pass
// and 4 fails.
HRESULT TLzStatementList_AO::Insert(int32_t piPos, ICustomSqlStatement* pcStatement) {
  return SafeCall([&] {
    // A bad position fails before anything changes hands.
    if (piPos < 0 || piPos > Object().Count())
      throw ETessaroError(u"List index out of bounds (" + IntText(piPos) + u")");
    // The position is already checked, so Put never sees a negative index from here.
    Put(piPos, pcStatement);
  });
}
