/*
 * Implements the clause wrapper members that take more than one line, and names every clause
 * wrapper class for the registry. Object getters go through ReadObject, which wraps whatever
 * native pointer the lambda returns. Setters run their change under Write. The expression getters
 * clear the out value and then bind a new wrapper, through Keeper(), to the address of the wrapped
 * node's field. Both constraint setters pass through CopyConstraints, so the node keeps its own
 * list object and takes only the entries of the list the client passes.
 */
#include "com/coclauses.h"

namespace coclauses_cpp {

// A clause list owned by its table or field takes the entries of a list put
// by a client: the items stay with their statement, the list passed in stays
// with its owner, and nothing is freed twice.
template <class OnUse>
void CopyConstraints(OnUse& own, const TLzConstraintList& source) {
  // If the client puts back the list that own already holds (for example one just read with
  // get_TableConstraints), clearing would empty the source before the loop reads it, so this case
  // returns with the entries untouched.
  if (&source == own.IfMade()) return;
  // Clear, not ClearAndFree, so the constraint objects leave this list without being freed, as the
  // note above requires.
  own->Clear();
  // Entries are added in source order, so own ends with exactly the source's items, or empty when
  // the source has none.
  for (int i = 0; i < source.Count(); ++i) own->Add(source.GetConstraints(i));
}

}  // namespace coclauses_cpp

using namespace coclauses_cpp;

HRESULT TLzFieldListList_AO::get_Items(int32_t piIndex, ILzFieldList** Value) {
  return ReadObject<TLzFieldList_AO>(Value, [&](TLz_List& n) {
    // A TLz_List holds items of the base visited type, so each item must be cast down to a field
    // list before it can be wrapped.
    TLzVisitedAbs* item = n.GetItems(piIndex);
    auto* list = dynamic_cast<TLzFieldList*>(item);
    // A null item passes through as null, but an item of any other class fails with the typecast
    // error instead of being wrapped as a field list.
    if (item != nullptr && list == nullptr) throw ETessaroError(u"Invalid class typecast");
    return list;
  });
}

HRESULT TLzTable_AO::get_TableConstraints(ILzConstraintList** Value) {
  // The owner's get() gives the raw list pointer, which ReadObject wraps in a new
  // TLzConstraintList_AO.
  return ReadObject<TLzConstraintList_AO>(Value, [](TLzTable& n) { return n.TableConstraints.get(); });
}

HRESULT TLzTable_AO::put_TableConstraints(ILzConstraintList* Value) {
  return Write([&](TLzTable& n) {
    // ArgumentNative maps the client's interface to its native list under this wrapper's Keeper();
    // the list is then dereferenced, and only its entries are copied in.
    CopyConstraints(n.TableConstraints, *ArgumentNative<TLzConstraintList>(Value, Keeper()));
  });
}

HRESULT TLzTable_AO::get_TableExpr(ILzCustomExpression** Value) {
  return SafeCall([&] {
    // The out value is cleared before Object() and WrapAs run, so a throw from either leaves it
    // cleared.
    ClearOut(Value);
    *Value = WrapAs<ILzCustomExpression>("LzCustomExpression", TNativeBinding(Keeper(), Object().Rare().TableExpr));
  });
}

HRESULT TLzField_AO::get_FieldExpr(ILzCustomExpression** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = WrapAs<ILzCustomExpression>("LzCustomExpression", TNativeBinding(Keeper(), Object().FieldExpr));
  });
}

HRESULT TLzField_AO::get_ColumnConstraints(ILzConstraintList** Value) {
  return ReadObject<TLzConstraintList_AO>(Value, [](TLzField& n) { return n.ColumnConstraints.get(); });
}

HRESULT TLzField_AO::put_ColumnConstraints(ILzConstraintList* Value) {
  return Write([&](TLzField& n) {
    CopyConstraints(n.ColumnConstraints, *ArgumentNative<TLzConstraintList>(Value, Keeper()));
  });
}

HRESULT TLzJoinItem_AO::get_JoinQual(ILzCustomExpression** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = WrapAs<ILzCustomExpression>("LzCustomExpression", TNativeBinding(Keeper(), Object().JoinQual));
  });
}

// SortExpr and UpdateList give an expression wrapper bound to nothing, whatever
// the clause holds.
HRESULT TLzOrderBy_AO::get_SortExpr(ILzExpression** Value) {
  // Whatever SortExpr holds, the wrapper handed out is bound to nothing.
  return SafeCall([&] {
    ClearOut(Value);
    // Called only for its effect, since the result is unused, so any failure it raises comes
    // before the unbound wrapper is made.
    Object();
    *Value = WrapAs<ILzExpression>("LzExpression", TNativeBinding());
  });
}

HRESULT TLzForUpdate_AO::get_UpdateList(ILzExpression** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    // As in get_SortExpr, Object() is reached only for its effect before an unbound LzExpression
    // wrapper is made.
    Object();
    *Value = WrapAs<ILzExpression>("LzExpression", TNativeBinding());
  });
}

std::span<const TWrapperClass> ClauseWrapperClasses() {
  // Built once as a function-local static. Each name matches the string its wrapper class passes
  // to its base constructor.
  static const TWrapperClass classes[] = {
      {"LzTableList", &MakeWrapperOf<TLzTableList_AO>},
      {"LzFieldList", &MakeWrapperOf<TLzFieldList_AO>},
      {"LzFieldListList", &MakeWrapperOf<TLzFieldListList_AO>},
      {"LzForUpdate", &MakeWrapperOf<TLzForUpdate_AO>},
      {"LzTopClause", &MakeWrapperOf<TLzTopClause_AO>},
      {"LzOrderBy", &MakeWrapperOf<TLzOrderBy_AO>},
      {"LzOrderByList", &MakeWrapperOf<TLzOrderByList_AO>},
      {"LzConstraintList", &MakeWrapperOf<TLzConstraintList_AO>},
      {"LzTable", &MakeWrapperOf<TLzTable_AO>},
      {"LzField", &MakeWrapperOf<TLzField_AO>},
      {"LzConstraint", &MakeWrapperOf<TLzConstraint_AO>},
      {"LzConstraintRefClause", &MakeWrapperOf<TLzConstraintRefClause_AO>},
      {"LzColumnDef", &MakeWrapperOf<TLzColumnDef_AO>},
      {"LzJoinItemList", &MakeWrapperOf<TLzJoinItemList_AO>},
      {"LzJoinItem", &MakeWrapperOf<TLzJoinItem_AO>},
      {"LzJoinList", &MakeWrapperOf<TLzJoinList_AO>},
      {"LzJoin", &MakeWrapperOf<TLzJoin_AO>},
  };
  // The span refers to the static array, so it stays valid for the rest of the program.
  return classes;
}
