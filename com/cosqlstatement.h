// Statement wrappers: one automation class per statement coclass over a native
// statement, and the statement-list wrapper over a driver's statement list.
//
// Lifetime (com/wrapperbase.h): a wrapper handed out for a statement of a
// parse keeps the driver alive and watches the statement; a wrapper whose
// CreateInstance made a statement keeps it in a holder that every wrapper
// handed out from it shares, so the statement lives while any of them does,
// unless a statement list takes it over (its driver frees it from then on).
#pragma once

#include <memory>
#include <span>

#include "com/wrapperbase.h"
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
};

// A statement made by a wrapper's CreateInstance, shared by the wrappers
// handed out from it (their keeper).
struct TOwnedStatement {
  std::unique_ptr<TCustomSqlStatement> Statement;
  ~TOwnedStatement();
};

// What the statement list and the other statement wrappers ask of a
// statement wrapper passed in (reached from its TWrapperCore).
class TStatementWrapperCore {
 public:
  virtual ~TStatementWrapperCore() = default;
  virtual const TStatementClass& Class() const = 0;
  // The wrapper's statement (a fault when it has none or it was freed).
  virtual TCustomSqlStatement& BoundStatement() const = 0;
  // Whether the wrapper made its statement and still owns it.
  virtual bool OwnsStatement() const = 0;
  // Gives the statement it owns to a list that frees it from now on; the
  // wrapper stays bound to it.
  virtual void GiveUpStatement() = 0;

  // The statement wrapper behind an argument, or nil for another object.
  static TStatementWrapperCore* Of(IUnknown* Argument);
};

// The statement wrapper classes, made bound to a statement or to nothing.
std::span<const TWrapperClass> StatementWrapperClasses();

// A new wrapper of the class chosen by the statement's type (ByType) or the
// generic one, bound to Statement with Keeper; one reference for the caller.
ICustomSqlStatement* NewStatementWrapperFor(const std::shared_ptr<void>& Keeper, TCustomSqlStatement* Statement,
                                            bool ByType);

class TLzStatementList_AO : public TWrapper<ILzStatementList, TLzStatementList> {
 public:
  explicit TLzStatementList_AO(TNativeBinding Binding = {}, TDriverRef Driver = {})
      : TWrapper("LzStatementList", std::move(Binding)), FDriver(std::move(Driver)) {}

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
  // The driver whose list this is: it keeps what a client takes out.
  TCustomTessaro& Driver() const;
  // Puts the statement of the wrapper passed in at Index (-1: at the end).
  void Put(int32_t Index, ICustomSqlStatement* Wrapper);
  HRESULT TakeOut(int32_t Index, ICustomSqlStatement** Value);

  TDriverRef FDriver;
};
