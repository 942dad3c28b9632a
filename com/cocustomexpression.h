// Expression wrappers: an expression node (also a CASE expression), a CASE
// expression's own members, one WHEN/THEN pair and the WHEN/THEN list value.
#pragma once

#include "com/conodes.h"
#include "statements/lzexpression.h"

// The members of ILzCustomExpression, for each interface that begins with them.
template <class Iface, class Native>
class TExpressionWrapper : public TNodeWrapper<Iface, Native, true> {
 public:
  using TNodeWrapper<Iface, Native, true>::TNodeWrapper;

  HRESULT get_oper(int32_t* Value) override {
    return this->Read(Value, [](Native& n) { return static_cast<int32_t>(n.oper); });
  }
  HRESULT put_oper(int32_t Value) override {
    return this->Write([&](Native& n) { n.oper = static_cast<TLzOpType>(static_cast<uint8_t>(Value)); });
  }
  WRAP_RARE_FIELD(groupcompareType, int32_t, groupcompareType)
  WRAP_OBJECT(opname, ISourceToken, TSourceToken_AO, TSourceToken, opname)
  WRAP_NODE(lexpr, lexpr)
  WRAP_NODE(rexpr, rexpr)
  // The formatted text, whatever expression is given.
  HRESULT toplevelExpr(ILzCustomExpression*, BSTR* Value) override { return this->get_AsPrettyText(Value); }
  HRESULT AnalyzeIt() override { return S_OK; }
};

class TLzCustomExpression_AO : public TExpressionWrapper<ILzCustomExpression, TLzCustomExpression> {
 public:
  explicit TLzCustomExpression_AO(TNativeBinding Binding = {})
      : TExpressionWrapper("LzCustomExpression", std::move(Binding)) {}
};

class TLzExpression_AO : public TExpressionWrapper<ILzExpression, TLzCustomExpression> {
 public:
  explicit TLzExpression_AO(TNativeBinding Binding = {}) : TExpressionWrapper("LzExpression", std::move(Binding)) {}
};

class TLzCaseWhenList_AO;

class TLzCaseExpression_AO : public TExpressionWrapper<ILzCaseExpression, TLzCaseExpression> {
 public:
  explicit TLzCaseExpression_AO(TNativeBinding Binding = {})
      : TExpressionWrapper("LzCaseExpression", std::move(Binding)) {}

  WRAP_OBJECT(WhenThenList, ILz_List, TLz_List_AO, TLz_List, WhenThenList)
  HRESULT get_ConditionExpr(ILzCustomExpression** Value) override {
    return ReadObject<TLzCustomExpression_AO>(Value, [](TLzCaseExpression& n) { return n.ConditionExpr; });
  }
  HRESULT put_ConditionExpr(ILzCustomExpression* Value) override {
    return Write([&](TLzCaseExpression& n) {
      n.SetConditionExpr(ArgumentNative<TLzCustomExpression>(Value, Keeper()));
    });
  }
  // ELSE stays out of reach here, as for every client so far: the getter
  // gives nothing and the setter ignores its argument.
  WRAP_STUB_GET(ElseExpr, ILzCustomExpression*)
  WRAP_STUB_PUT(ElseExpr, ILzCustomExpression*)
  HRESULT get_WhenThenClause(ILzCaseWhenList** Value) override;
  HRESULT put_WhenThenClause(ILzCaseWhenList* Value) override;
};

class TLzCaseWhen_AO : public TNodeWrapper<ILzCaseWhen, TLzCaseWhen, true> {
 public:
  explicit TLzCaseWhen_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzCaseWhen", std::move(Binding)) {}

  HRESULT get_WhenExpr(ILzCustomExpression** Value) override {
    return ReadObject<TLzCustomExpression_AO>(Value, [](TLzCaseWhen& n) { return n.WhenExpr; });
  }
  HRESULT put_WhenExpr(ILzCustomExpression* Value) override {
    return Write([&](TLzCaseWhen& n) { n.SetWhenExpr(ArgumentNative<TLzCustomExpression>(Value, Keeper())); });
  }
  HRESULT get_ThenExpr(ILzCustomExpression** Value) override {
    return ReadObject<TLzCustomExpression_AO>(Value, [](TLzCaseWhen& n) { return n.ThenExpr; });
  }
  HRESULT put_ThenExpr(ILzCustomExpression* Value) override {
    return Write([&](TLzCaseWhen& n) { n.SetThenExpr(ArgumentNative<TLzCustomExpression>(Value, Keeper())); });
  }
};

// The WHEN/THEN clause value of a CASE expression (watched through the
// expression), answered by the list behind it (TLzCaseWhenList): counts are 0,
// changes do nothing, and the items it gives are bound to nothing.
class TLzCaseWhenList_AO : public TWrapper<ILzCaseWhenList, int32_t> {
 public:
  explicit TLzCaseWhenList_AO(TNativeBinding Binding = {}) : TWrapper("LzCaseWhenList", std::move(Binding)) {}

  HRESULT Count(int32_t* Value) override { return Number(Value, TLzCaseWhenList::Count()); }
  HRESULT Clear() override { return Change([] { TLzCaseWhenList::Clear(); }); }
  HRESULT Add(ILzCaseWhen*) override { return Change([] { TLzCaseWhenList::Add(nullptr); }); }
  HRESULT First(ILzCaseWhen** Value) override { return Item(Value, TLzCaseWhenList::First()); }
  HRESULT Insert(int32_t Index, ILzCaseWhen*) override {
    return Change([Index] { TLzCaseWhenList::Insert(Index, nullptr); });
  }
  HRESULT Remove(int32_t Index) override { return Change([Index] { TLzCaseWhenList::Remove(Index); }); }
  HRESULT get_Items(int32_t Index, ILzCaseWhen** Value) override {
    return Item(Value, TLzCaseWhenList::GetItems(Index));
  }
  HRESULT IndexOf(ILzCaseWhen*, int32_t* Value) override { return Number(Value, TLzCaseWhenList::IndexOf(nullptr)); }
  HRESULT ExtractFirst(ILzCaseWhen** Value) override { return Item(Value, TLzCaseWhenList::ExtractFirst()); }
  HRESULT Extract(int32_t Index, ILzCaseWhen** Value) override {
    return Item(Value, TLzCaseWhenList::Extract(Index));
  }

 private:
  HRESULT Number(int32_t* Value, int32_t Answer) {
    return SafeCall([&] { *CheckOut(Value) = Answer; });
  }
  template <class F>
  HRESULT Change(F&& Operation) {
    return SafeCall([&] { Operation(); });
  }
  // A new item wrapper of the list's answer (nil: bound to nothing).
  HRESULT Item(ILzCaseWhen** Value, TLzCaseWhen* Native) {
    return SafeCall([&] {
      ClearOut(Value);
      *Value = (new TLzCaseWhen_AO(TNativeBinding(Keeper(), Native)))->NewReference();
    });
  }
};

// The expression wrapper classes, made bound to a native object or to nothing.
std::span<const TWrapperClass> ExpressionWrapperClasses();
