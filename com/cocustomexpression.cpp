/*
 * Defines the CASE expression's WHEN/THEN clause accessors and names the expression wrapper
 * classes. The getter binds a new list wrapper to the expression's WhenThenClause field and to the
 * expression itself. The setter passes the native value behind the client's argument to
 * SetWhenThenClause.
 */
#include "com/cocustomexpression.h"

HRESULT TLzCaseExpression_AO::get_WhenThenClause(ILzCaseWhenList** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    TLzCaseExpression& n = Object();
    *Value = (new TLzCaseWhenList_AO(TNativeBinding(Keeper(), &n.WhenThenClause, &n)))->NewReference();
  });
}

HRESULT TLzCaseExpression_AO::put_WhenThenClause(ILzCaseWhenList* Value) {
  return Write([&](TLzCaseExpression& n) { n.SetWhenThenClause(*ArgumentNative<int32_t>(Value, Keeper())); });
}

std::span<const TWrapperClass> ExpressionWrapperClasses() {
  // A static table, built once. Each name matches its wrapper's constructor string.
  static const TWrapperClass classes[] = {
      {"LzCustomExpression", &MakeWrapperOf<TLzCustomExpression_AO>},
      {"LzExpression", &MakeWrapperOf<TLzExpression_AO>},
      {"LzCaseExpression", &MakeWrapperOf<TLzCaseExpression_AO>},
      {"LzCaseWhen", &MakeWrapperOf<TLzCaseWhen_AO>},
      {"LzCaseWhenList", &MakeWrapperOf<TLzCaseWhenList_AO>},
  };
  return classes;
}
