// Late binding: the call of one interface member from the arguments of
// IDispatch::Invoke, and the description entries of the member lists
// (tessaro_ao.h) that carry those calls.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "com/tessaro_ao.h"

// What an object stands for where an unsigned integer is declared (the value
// ILz_List.Add takes as the identity of the node to append): the handle of the
// live node the object exposes, else 0, which is never a handle.
uint32_t ObjectIdentityValue(IUnknown* Object);

namespace tlbdispatch {

// One [in] argument taken from a VARIANT; ok is false when it cannot be converted.
template <class T>
struct Arg;

// Integer arguments accept empty, 32-bit, 16-bit, byte and boolean variants. Empty reads as 0, and
// a boolean true arrives as -1 because boolVal is stored as it is. Any other type, such as a
// string or a double, sets ok to false, and CallWith then returns DISP_E_TYPEMISMATCH without
// making the call.
template <>
struct Arg<int32_t> {
  int32_t value = 0;
  bool ok = true;
  explicit Arg(const VARIANT& v) {
    switch (v.vt) {
      case VT_EMPTY: break;
      case VT_I4: value = v.lVal; break;
      // The 16-bit value widens with its sign, so -2 stays -2.
      case VT_I2: value = v.iVal; break;
      case VT_UI1: value = v.bVal; break;
      case VT_BOOL: value = v.boolVal; break;
      default: ok = false;
    }
  }
};

// Unsigned arguments take the same numeric variants plus objects. Booleans are refused here,
// unlike the signed case. A negative 32-bit value keeps its bits, so -1 arrives as 0xFFFFFFFF.
template <>
struct Arg<uint32_t> {
  uint32_t value = 0;
  bool ok = true;
  explicit Arg(const VARIANT& v) {
    switch (v.vt) {
      case VT_EMPTY: break;
      case VT_I4: value = static_cast<uint32_t>(v.lVal); break;
      // The 16-bit value is sign-extended to 32 bits before the cast, so -1 becomes 0xFFFFFFFF
      // rather than 0xFFFF.
      case VT_I2: value = static_cast<uint32_t>(static_cast<int32_t>(v.iVal)); break;
      case VT_UI1: value = v.bVal; break;
      // A late-bound client names a node by passing the object that exposes it.
      case VT_DISPATCH: value = ObjectIdentityValue(v.pdispVal); break;
      // An object passed as VT_UNKNOWN is mapped the same way. An object exposing no live node
      // gives 0, which the callee can tell apart from any real handle.
      case VT_UNKNOWN: value = ObjectIdentityValue(v.punkVal); break;
      default: ok = false;
    }
  }
};

// Booleans also accept numbers: any nonzero value gives VARIANT_TRUE and 0 gives VARIANT_FALSE. A
// VT_BOOL passes through unchanged, and empty reads as false.
template <>
struct Arg<VARIANT_BOOL> {
  VARIANT_BOOL value = VARIANT_FALSE;
  bool ok = true;
  explicit Arg(const VARIANT& v) {
    switch (v.vt) {
      case VT_EMPTY: break;
      case VT_BOOL: value = v.boolVal; break;
      case VT_I4: value = v.lVal != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
      case VT_I2: value = v.iVal != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
      case VT_UI1: value = v.bVal != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
      default: ok = false;
    }
  }
};

// A VT_BSTR is handed over without a copy, so the callee must copy it to keep it past the call and
// must not free it. Empty and VT_NULL give a null BSTR. Any other type is a mismatch, since no
// number is turned into a string.
template <>
struct Arg<BSTR> {
  BSTR value = nullptr;  // borrowed from the caller's VARIANT
  bool ok = true;
  explicit Arg(const VARIANT& v) {
    if (v.vt == VT_BSTR) value = v.bstrVal;
    else if (v.vt != VT_EMPTY && v.vt != VT_NULL) ok = false;
  }
};

// Every variant type is accepted. The copy is shallow, so a string or object inside it still
// belongs to the caller and is neither freed nor released when the Arg is destroyed.
template <>
struct Arg<VARIANT> {
  VARIANT value;  // borrowed
  bool ok = true;
  explicit Arg(const VARIANT& v) : value(v) {}
};

// An interface argument: the caller's object asked for the declared interface.
template <class I>
  requires std::is_base_of_v<IDispatch, I>
struct Arg<I*> {
  I* value = nullptr;
  bool ok = true;
  explicit Arg(const VARIANT& v) {
    // Either object variant carries the object. Empty and VT_NULL leave value null with ok still
    // true, so the callee must expect a null interface pointer.
    IUnknown* unknown = v.vt == VT_DISPATCH ? v.pdispVal : v.vt == VT_UNKNOWN ? v.punkVal : nullptr;
    if (v.vt != VT_DISPATCH && v.vt != VT_UNKNOWN && v.vt != VT_EMPTY && v.vt != VT_NULL) ok = false;
    // QueryInterface adds a reference that the destructor releases. An object without the declared
    // interface (I::InterfaceId, given by TLB_DEFINE) fails the call with DISP_E_TYPEMISMATCH
    // rather than reaching the callee as the wrong type.
    if (unknown != nullptr && Failed(unknown->QueryInterface(I::InterfaceId(), reinterpret_cast<void**>(&value))))
      ok = false;
  }
  // A copy would release the same reference twice, so copying is deleted; the tuple in CallWith
  // builds each Arg in place from its VARIANT.
  Arg(const Arg&) = delete;
  ~Arg() {
    if (value != nullptr) value->Release();
  }
};

// An IUnknown argument: the caller's object as it comes (any object).
template <>
struct Arg<IUnknown*> {
  IUnknown* value = nullptr;
  bool ok = true;
  explicit Arg(const VARIANT& v) {
    IUnknown* unknown = v.vt == VT_DISPATCH ? v.pdispVal : v.vt == VT_UNKNOWN ? v.punkVal : nullptr;
    if (v.vt != VT_DISPATCH && v.vt != VT_UNKNOWN && v.vt != VT_EMPTY && v.vt != VT_NULL) ok = false;
    // Asking for IID_IUnknown yields the object's identity pointer, so two arguments that name the
    // same object compare equal. This pointer holds its own reference, which the destructor
    // releases.
    if (unknown != nullptr && Failed(unknown->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&value))))
      ok = false;
  }
  Arg(const Arg&) = delete;
  ~Arg() {
    if (value != nullptr) value->Release();
  }
};

// An in-out string: the caller's string by reference (VT_BYREF | VT_BSTR, or a
// string variant by reference); a string passed by value is changed in a copy
// that the caller does not see.
template <>
struct Arg<BSTR*> {
  BSTR* value = nullptr;
  bool ok = true;
  // Three shapes reach the callee: a BSTR by reference, a variant by reference that holds a string
  // or is empty, or a plain string or empty value.
  explicit Arg(const VARIANT& v) {
    if (v.vt == (VT_BYREF | VT_BSTR)) {
      value = v.pbstrVal;
    } else if (v.vt == (VT_BYREF | VT_VARIANT) && v.pvarVal != nullptr &&
               (v.pvarVal->vt == VT_BSTR || v.pvarVal->vt == VT_EMPTY)) {
      // An empty variant passed by reference becomes a null VT_BSTR in the caller's own storage,
      // so a string the callee writes there reads back as a string.
      if (v.pvarVal->vt == VT_EMPTY) {
        v.pvarVal->vt = VT_BSTR;
        v.pvarVal->bstrVal = nullptr;
      }
      value = &v.pvarVal->bstrVal;
    } else if (v.vt == VT_BSTR || v.vt == VT_EMPTY) {
      // For a value passed by value, the callee works on a fresh copy held in local. Its changes
      // never reach the caller, and the destructor frees whatever local holds at the end, whether
      // that is the copy or a string the callee put in its place.
      local = v.vt == VT_BSTR && v.bstrVal != nullptr ? SysAllocString(BstrView(v.bstrVal)) : nullptr;
      value = &local;
    } else {
      ok = false;
    }
    // A by-reference BSTR whose pointer is null is refused here, so the callee never receives a
    // null BSTR*.
    if (value == nullptr) ok = false;
  }
  Arg(const Arg&) = delete;
  // Only local is freed; a string reached by reference stays the caller's.
  ~Arg() { SysFreeString(local); }

 private:
  BSTR local = nullptr;
};

// The out result, cleared before the call and moved into the caller's VARIANT.
template <class T>
struct Out;

template <>
struct Out<int32_t> {
  // Each out result starts empty or zero, so a callee that succeeds without writing still returns
  // a defined value.
  int32_t value = 0;
  void Into(VARIANT& r) {
    r.vt = VT_I4;
    r.lVal = value;
  }
};

template <>
struct Out<VARIANT_BOOL> {
  VARIANT_BOOL value = VARIANT_FALSE;
  void Into(VARIANT& r) {
    r.vt = VT_BOOL;
    r.boolVal = value;
  }
};

template <>
struct Out<BSTR> {
  BSTR value = nullptr;
  // When the call fails, or when the caller wants no result, Into never runs and this frees any
  // string the callee left.
  ~Out() { SysFreeString(value); }
  void Into(VARIANT& r) {
    r.vt = VT_BSTR;
    // exchange leaves value null, so the destructor does not free the string that now belongs to
    // the caller's VARIANT.
    r.bstrVal = std::exchange(value, nullptr);
  }
};

template <>
struct Out<VARIANT> {
  Variant value;
  void Into(VARIANT& r) {
    // This is a shallow copy into the caller's VARIANT; the reset then leaves value empty, so its
    // contents belong only to the caller.
    r = value;
    VariantInit(&value);
  }
};

template <>
struct Out<IUnknown*> {
  IUnknown* value = nullptr;
  // When Into did not run, the reference the callee returned is released here.
  ~Out() {
    if (value != nullptr) value->Release();
  }
  void Into(VARIANT& r) {
    r.vt = VT_UNKNOWN;
    r.punkVal = std::exchange(value, nullptr);
  }
};

template <class I>
struct Out<I*> {
  I* value = nullptr;
  ~Out() {
    if (value != nullptr) value->Release();
  }
  void Into(VARIANT& r) {
    // Interface results always go out as VT_DISPATCH; every interface in TESSARO_TLB_INTERFACES
    // derives, directly or through its parent, from IDispatch.
    r.vt = VT_DISPATCH;
    r.pdispVal = std::exchange(value, nullptr);
  }
};

// K counts only the in arguments. When HasOut is true, fn's last parameter is the out pointer,
// which is filled through Out<R> instead of from rgvarg.
template <bool HasOut, class I, class... A, size_t... K>
HRESULT CallWith(HRESULT (I::*fn)(A...), IDispatch* self, DISPPARAMS* p, VARIANT* result,
                 std::index_sequence<K...>) {
  using Types = std::tuple<A...>;
  constexpr size_t inCount = sizeof...(K);
  // The argument count must match exactly, and the out parameter is not counted. For example,
  // ITessaro's ToJava (one BSTR in, one BSTR out) needs cArgs of 1; an omitted argument gives
  // DISP_E_BADPARAMCOUNT.
  if (p == nullptr || p->cArgs != inCount) return DISP_E_BADPARAMCOUNT;
  // The arguments come last first.
  std::tuple<Arg<std::tuple_element_t<K, Types>>...> args(p->rgvarg[inCount - 1 - K]...);
  // Every argument is converted before this check. On a mismatch the call is never made, and the
  // destructors of the Args release any interfaces they obtained.
  if (!(std::get<K>(args).ok && ...)) return DISP_E_TYPEMISMATCH;
  I* target = static_cast<I*>(self);
  if constexpr (HasOut) {
    using R = std::remove_pointer_t<std::tuple_element_t<sizeof...(A) - 1, Types>>;
    Out<R> out;
    const HRESULT hr = (target->*fn)(std::get<K>(args).value..., &out.value);
    // result is null when the caller discards the return value; Out's destructor then frees the
    // result. VariantClear drops whatever the caller left in result before it is overwritten.
    if (Succeeded(hr) && result != nullptr) {
      VariantClear(result);
      out.Into(*result);
    }
    return hr;
  } else {
    return (target->*fn)(std::get<K>(args).value...);
  }
}

template <bool HasOut, class I, class... A>
HRESULT Call(HRESULT (I::*fn)(A...), IDispatch* self, DISPPARAMS* p, VARIANT* result) {
  // The in count is the parameter count minus the out slot. get_SyntaxErrors(int32_t, VARIANT*)
  // with HasOut true gives index_sequence<0>, which is one in argument.
  return CallWith<HasOut>(fn, self, p, result,
                          std::make_index_sequence<sizeof...(A) - (HasOut ? 1 : 0)>());
}

template <auto Fn, bool HasOut>
HRESULT Thunk(IDispatch* self, DISPPARAMS* p, VARIANT* result) {
  return Call<HasOut>(Fn, self, p, result);
}

}  // namespace tlbdispatch

// ---- Description entries of the member lists (inside a scope naming Self) ----
#define TLB_T_I4 TlbType{TlbKind::I4, nullptr}
// E, IF and CO carry the type's name as a string through #Name; for example TLB_T_E(IDbVendor)
// records "IDbVendor". UNK is an interface entry named "IUnknown".
#define TLB_T_UI4 TlbType{TlbKind::UI4, nullptr}
#define TLB_T_BOOL TlbType{TlbKind::Bool, nullptr}
#define TLB_T_BSTR TlbType{TlbKind::Bstr, nullptr}
#define TLB_T_VARIANT TlbType{TlbKind::Variant, nullptr}
#define TLB_T_E(Name) TlbType{TlbKind::Enum, #Name}
#define TLB_T_IF(Name) TlbType{TlbKind::Interface, #Name}
#define TLB_T_CO(Name) TlbType{TlbKind::Coclass, #Name}
#define TLB_T_UNK TlbType{TlbKind::Interface, "IUnknown"}

// T is pasted onto TLB_T_, so TLB_P_IN(E(IDbVendor), pDbVendor) becomes TLB_T_E(IDbVendor)
// followed by the name. Out results are always named "Value".
#define TLB_P_IN(T, Name) TlbParam{TLB_T_##T, #Name, TlbDir::In}
#define TLB_P_RET(T) TlbParam{TLB_T_##T, "Value", TlbDir::RetVal}
#define TLB_P_INOUT(T, Name) TlbParam{TLB_T_##T, #Name, TlbDir::InOut}

// TLB_DESC(METHOD_R, Parse, 2, I4) becomes TLB_DESC_METHOD_R(Parse, 2, I4). Each entry ends with a
// comma, so expanding a whole member list yields an initializer list.
#define TLB_DESC(Shape, ...) TLB_DESC_##Shape(__VA_ARGS__)
// Self must name the implementing class in the enclosing scope for &Self::Name to resolve. The
// count before the braces must equal the number of parameter entries.
#define TLB_DESC_METHOD(Name, Dispid) \
  TlbMember{#Name, Dispid, TlbMemberKind::Method, 0, {}, &tlbdispatch::Thunk<&Self::Name, false>},
#define TLB_DESC_METHOD_R(Name, Dispid, R)                              \
  TlbMember{#Name, Dispid, TlbMemberKind::Method, 1, {TLB_P_RET(R)}, \
            &tlbdispatch::Thunk<&Self::Name, true>},
#define TLB_DESC_METHOD_A(Name, Dispid, A, AName)                           \
  TlbMember{#Name, Dispid, TlbMemberKind::Method, 1, {TLB_P_IN(A, AName)}, \
            &tlbdispatch::Thunk<&Self::Name, false>},
#define TLB_DESC_METHOD_AR(Name, Dispid, A, AName, R)                                     \
  TlbMember{#Name, Dispid, TlbMemberKind::Method, 2, {TLB_P_IN(A, AName), TLB_P_RET(R)}, \
            &tlbdispatch::Thunk<&Self::Name, true>},
#define TLB_DESC_METHOD_AA(Name, Dispid, A, AName, B, BName)                                \
  TlbMember{#Name, Dispid, TlbMemberKind::Method, 2, {TLB_P_IN(A, AName), TLB_P_IN(B, BName)}, \
            &tlbdispatch::Thunk<&Self::Name, false>},
#define TLB_DESC_METHOD_AIR(Name, Dispid, A, AName, IO, IOName, R)                   \
  TlbMember{#Name, Dispid, TlbMemberKind::Method, 3,                                 \
            {TLB_P_IN(A, AName), TLB_P_INOUT(IO, IOName), TLB_P_RET(R)},             \
            &tlbdispatch::Thunk<&Self::Name, true>},
#define TLB_DESC_METHOD_AAR(Name, Dispid, A, AName, B, BName, R)                                          \
  TlbMember{#Name, Dispid, TlbMemberKind::Method, 3, {TLB_P_IN(A, AName), TLB_P_IN(B, BName), TLB_P_RET(R)}, \
            &tlbdispatch::Thunk<&Self::Name, true>},
// The entry carries the property name, while the thunk targets get_Name.
#define TLB_DESC_GET(Name, Dispid, T)                                    \
  TlbMember{#Name, Dispid, TlbMemberKind::PropGet, 1, {TLB_P_RET(T)}, \
            &tlbdispatch::Thunk<&Self::get_##Name, true>},
// A read-write property gives two entries with the same dispid, the get first and then the put, in
// the same order as TLB_DECL_PROP.
#define TLB_DESC_PROP(Name, Dispid, T)                                          \
  TLB_DESC_GET(Name, Dispid, T)                                                 \
  TlbMember{#Name, Dispid, TlbMemberKind::PropPut, 1, {TLB_P_IN(T, Value)}, \
            &tlbdispatch::Thunk<&Self::put_##Name, false>},
// Late-bound, the index is the only argument, and the result comes back through Out.
#define TLB_DESC_GET_I(Name, Dispid, I, IName, T)                                          \
  TlbMember{#Name, Dispid, TlbMemberKind::PropGet, 2, {TLB_P_IN(I, IName), TLB_P_RET(T)}, \
            &tlbdispatch::Thunk<&Self::get_##Name, true>},
// The put takes two arguments. Because Invoke reverses them, the new value arrives in rgvarg[0]
// and the index in rgvarg[1].
#define TLB_DESC_PROP_I(Name, Dispid, I, IName, T)                                             \
  TLB_DESC_GET_I(Name, Dispid, I, IName, T)                                                    \
  TlbMember{#Name, Dispid, TlbMemberKind::PropPut, 2, {TLB_P_IN(I, IName), TLB_P_IN(T, Value)}, \
            &tlbdispatch::Thunk<&Self::put_##Name, false>},
