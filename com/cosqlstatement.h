// Statement wrappers: one automation class per statement coclass over a native
// statement, and the statement-list wrapper over a driver's statement list.
//
// Lifetime: a wrapper keeps the driver of its statement alive (a shared
// reference) and watches the statement (core/lifewatch.h); once the statement
// is freed (a new parse, the list's driver freeing it) every member that needs
// it fails with E_UNEXPECTED. A wrapper that made its statement with
// CreateInstance owns it until it is released or hands it to a statement list.
#pragma once

#include <memory>

#include "com/autoobject.h"
#include "core/lifewatch.h"
#include "core/tessaro.h"

class TCustomSqlStatement;
class TLzStatementList;

using TDriverRef = std::shared_ptr<TCustomTessaro>;

// How one statement wrapper class differs from the generic one.
struct TStatementClass {
  const char* Coclass;
  // The native statement CreateInstance makes.
  TCustomSqlStatement* (*Make)(uint8_t Vendor);
  // Whether a statement may be bound to a wrapper of this class.
  bool (*Fits)(TCustomSqlStatement* Statement);
  bool VendorStub;          // DbVendor is a stub (generic wrapper)
  bool PlainStubs;          // SQL*Plus, unknown and PL/SQL wrappers
  bool InsertStubs;         // CommentAfterStmt and InspectDBObject are stubs
  bool HooksHandler;        // CreateInstance hooks the substitution-variable handler
  bool WhereClauseUnbound;  // WhereClause gives an expression wrapper bound to nothing
  bool WhereTextPutStub;    // WhereClauseText put is a stub
  bool AnswersBase;         // answers ICustomSqlStatement and ILz_Node too
};

// The part of every statement wrapper that other wrappers reach: a
// QueryInterface for IID_StatementWrapperCore yields this object (not an
// interface); the reference it adds is released through the interface asked.
extern const IID IID_StatementWrapperCore;

class TStatementWrapperCore {
 public:
  explicit TStatementWrapperCore(const TStatementClass& Class);
  virtual ~TStatementWrapperCore();

  const TStatementClass& Class() const { return FClass; }
  // Binds the wrapper to a statement it does not own.
  void Bind(TDriverRef Driver, TCustomSqlStatement* Statement);
  // The statement; fails when the wrapper is bound to none or it was freed.
  TCustomSqlStatement& Statement() const;
  // The statement while it lives, else nil.
  TCustomSqlStatement* LiveStatement() const { return FStatement.Get(); }
  const TDriverRef& Driver() const { return FDriver; }
  bool Owns() const { return FOwned != nullptr; }
  // Gives up a statement this wrapper made (to a list that frees it from now
  // on); the wrapper stays bound to it.
  TCustomSqlStatement* ReleaseOwnership() { return FOwned.release(); }
  // The statement wrapper behind an object passed in, or nil for any other object.
  static TStatementWrapperCore* CoreOfObject(IUnknown* Object);

 protected:
  // Makes the class's statement for Vendor and owns it (CreateInstance).
  void MakeStatement(int32_t Vendor);

  const TStatementClass& FClass;
  TDriverRef FDriver;
  TLzWatched<TCustomSqlStatement> FStatement;
  std::unique_ptr<TCustomSqlStatement> FOwned;
  // The main object stored by an OwnerTessaro put, kept alive while stored.
  ComPtr<IUnknown> FOwnerTessaro;
};

// Wrapper classes of the statement coclasses (each binds a new object).
IDispatch* NewStatementWrapper(const char* Coclass);
// A new wrapper of the class chosen by the statement's type (Statements of the
// list), or the generic one; one reference for the caller, as ICustomSqlStatement.
ICustomSqlStatement* NewStatementWrapperFor(const TDriverRef& Driver, TCustomSqlStatement* Statement,
                                            bool ByType);

class TLzStatementList_AO : public TAutoObject<ILzStatementList> {
 public:
  TLzStatementList_AO() : TAutoObject("LzStatementList") {}
  TLzStatementList_AO(TDriverRef Driver, TLzStatementList* List);

  HRESULT Count(int32_t* Value) override;
  HRESULT Clear() override;
  HRESULT ClearAndFree() override { return S_OK; }
  HRESULT Add(ICustomSqlStatement* pcStatement) override;
  HRESULT First(ICustomSqlStatement** Value) override;
  HRESULT Remove(int32_t piIndex) override;
  HRESULT get_Statements(int32_t piIndex, ICustomSqlStatement** Value) override;
  HRESULT IndexOf(ICustomSqlStatement* pcStatement, int32_t* Value) override;
  HRESULT Insert(int32_t piPos, ICustomSqlStatement* pcStatement) override;
  HRESULT ExtractFirst(ICustomSqlStatement** Value) override;
  HRESULT Extract(int32_t piIndex, ICustomSqlStatement** Value) override;

 private:
  TLzStatementList& List() const;
  // Puts the statement of the wrapper passed in at Index (-1: at the end).
  void Put(int32_t Index, ICustomSqlStatement* Wrapper);
  HRESULT TakeOut(int32_t Index, ICustomSqlStatement** Value);

  TDriverRef FDriver;
  TLzWatched<TLzStatementList> FList;
};
