/*
 * Implements the non-template core that every automation object shares. A coclass is looked up by
 * name in the type-library description. Invoke and GetIDsOfNames are answered by walking the
 * default interface and its parents for a member's dispatch id, then calling that member's thunk.
 * Faults become thread error information through Fail, and DoInvoke copies that information into
 * the caller's exception record. While they exist, each core object, type-information object and
 * connection-point enumerator adds one to the server lock count.
 */
#include "com/autoobject.h"

#include <cstring>

namespace autoobject_cpp {

// Objects that count towards DllCanUnloadNow but are no automation class.
class TCountedObject {
 public:
  // Raises the shared server count for the object's whole lifetime; the virtual destructor lowers
  // it again whichever derived class is destroyed.
  TCountedObject() { ++ServerLockCount(); }
  virtual ~TCountedObject() { --ServerLockCount(); }
};

// The type information of one interface or coclass: identifier, name, help string.
class TTypeInfo final : public TSimpleObject<ITypeInfo, IID_ITypeInfo>, TCountedObject {
 public:
  // The name and help pointers are stored, not copied, so their text must outlive this object;
  // DoGetTypeInfo passes strings from the type-library description.
  TTypeInfo(const char* name, const GUID& guid, const char* help) : name_(name), guid_(guid), help_(help) {}
  HRESULT GetGuid(GUID* guid) override {
    if (guid == nullptr) return E_POINTER;
    *guid = guid_;
    return S_OK;
  }
  HRESULT GetName(BSTR* name) override { return Text(name_, name); }
  HRESULT GetHelpString(BSTR* help) override { return Text(help_, help); }

 private:
  // A null text reads as empty, and ToBstr turns empty text into a null BSTR, so a missing name or
  // help string comes back as a null BSTR with S_OK.
  static HRESULT Text(const char* text, BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = ToBstr(Utf8ToWide(text != nullptr ? text : ""));
    return S_OK;
  }
  const char* name_;
  GUID guid_;
  const char* help_;
};

// The enumeration of an empty connection-point container.
class TEmptyConnectionPoints final : public TSimpleObject<IEnumConnectionPoints, IID_IEnumConnectionPoints>,
                                     TCountedObject {
 public:
  // Nothing is ever fetched: the first count slots are nulled and any nonzero count gives S_FALSE,
  // the answer of an exhausted enumerator.
  HRESULT Next(uint32_t count, IConnectionPoint** points, uint32_t* fetched) override {
    if (fetched != nullptr) *fetched = 0;
    if (points != nullptr)
      for (uint32_t i = 0; i < count; ++i) points[i] = nullptr;
    return count == 0 ? S_OK : S_FALSE;
  }
  HRESULT Skip(uint32_t count) override { return count == 0 ? S_OK : S_FALSE; }
  HRESULT Reset() override { return S_OK; }
  // Each clone is a new, separate empty enumerator holding one reference for the caller.
  HRESULT Clone(IEnumConnectionPoints** out) override {
    if (out == nullptr) return E_POINTER;
    *out = new TEmptyConnectionPoints();
    (*out)->AddRef();
    return S_OK;
  }
};

// Folds only ASCII capitals: u'A' (65) becomes u'a' (97), and every other code unit is returned
// unchanged.
char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; }

// Each byte of b is widened on its own and compared with one code unit of a, so u"progid" matches
// "ProgId"; lengths are compared in code units against bytes.
bool SameName(std::u16string_view a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (FoldAscii(a[i]) != FoldAscii(static_cast<char16_t>(static_cast<unsigned char>(b[i])))) return false;
  return true;
}

// A put by value or by reference sets the property.
bool IsPut(uint16_t flags) { return (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0; }

}  // namespace autoobject_cpp

using namespace autoobject_cpp;

// A function-local static created on first use, so objects built during static initialization of
// other files can count against it regardless of initialization order.
std::atomic<int32_t>& ServerLockCount() {
  static std::atomic<int32_t> count{0};
  return count;
}

// The throw comes before the count is raised, and a failed constructor runs no destructor, so an
// unknown coclass leaves the count unchanged.
TAutoObjectCore::TAutoObjectCore(const char* coclass) : coclass_(FindTlbCoclass(coclass)) {
  if (coclass_ == nullptr) throw ETessaroError("Unknown coclass " + std::string(coclass));
  ++ServerLockCount();
}

TAutoObjectCore::~TAutoObjectCore() { --ServerLockCount(); }

// The type library's name and the coclass name joined by a dot, widened from UTF-8.
WideString TAutoObjectCore::ProgId() const {
  return Utf8ToWide(std::string(TessaroTypeLibrary().name) + "." + coclass_->name);
}

// Records the message against the default interface's IID under this object's ProgId; swallowing
// any throw keeps the function noexcept, so SafeCall can always return the code.
HRESULT TAutoObjectCore::Fail(HRESULT code, const WideString& message) noexcept {
  try {
    SetErrorInfoFields(coclass_->defaultInterface->iid, ProgId(), message);
  } catch (...) {
    // Error information is best effort; the result code still goes back.
  }
  return code;
}

// Searches the default interface first, then each parent. A put or putref call matches only
// PropPut members, and any other call matches only non-PropPut members, so a property's getter and
// setter can share one dispid.
const TlbMember* TAutoObjectCore::FindMember(DISPID id, uint16_t flags) const {
  const bool put = IsPut(flags);
  for (const TlbInterface* i = coclass_->defaultInterface; i != nullptr; i = i->parent)
    for (const TlbMember& m : i->members) {
      if (m.dispid != id) continue;
      if (put ? m.kind == TlbMemberKind::PropPut : m.kind != TlbMemberKind::PropPut) return &m;
    }
  return nullptr;
}

// Matches on name alone, ignoring kind, so the first member with that name along the interface
// chain supplies the id.
DISPID TAutoObjectCore::FindDispid(std::u16string_view name) const {
  for (const TlbInterface* i = coclass_->defaultInterface; i != nullptr; i = i->parent)
    for (const TlbMember& m : i->members)
      if (SameName(name, m.name)) return m.dispid;
  return DISPID_UNKNOWN;
}

// Only the first name, the member, is resolved. With count 2 and a known member, ids[0] holds its
// id, ids[1] is DISPID_UNKNOWN, and the result is DISP_E_UNKNOWNNAME.
HRESULT TAutoObjectCore::DoGetIDsOfNames(const char16_t* const* names, uint32_t count, DISPID* ids) const {
  if (names == nullptr || ids == nullptr) return E_POINTER;
  if (count == 0) return S_OK;
  ids[0] = names[0] != nullptr ? FindDispid(names[0]) : DISPID_UNKNOWN;
  // Named arguments are not supported: their names are unknown.
  for (uint32_t i = 1; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return ids[0] != DISPID_UNKNOWN && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT TAutoObjectCore::DoInvoke(IDispatch* self, DISPID id, uint16_t flags, DISPPARAMS* params,
                                  VARIANT* result, EXCEPINFO* exception, uint32_t* argError) {
  if (params == nullptr) return E_POINTER;
  const TlbMember* m = FindMember(id, flags);
  // A member that is described but has no thunk is answered as if it did not exist.
  if (m == nullptr || m->thunk == nullptr) return DISP_E_MEMBERNOTFOUND;
  const bool put = IsPut(flags);
  // A put may carry exactly one named argument, the DISPID_PROPERTYPUT value. Any other named
  // argument, or any named argument on a get or method call, is refused before the thunk runs.
  if (params->cNamedArgs > (put ? 1u : 0u) ||
      (params->cNamedArgs == 1 && params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT))
    return DISP_E_NONAMEDARGS;
  if (argError != nullptr) *argError = 0;
  const HRESULT hr = m->thunk(self, params, result);
  // Successes, calls without an exception record and the two argument errors return unchanged; any
  // other failure is reported as DISP_E_EXCEPTION with the record filled in.
  if (Succeeded(hr) || exception == nullptr || hr == DISP_E_BADPARAMCOUNT || hr == DISP_E_TYPEMISMATCH)
    return hr;
  // The member's error information goes back in the exception record.
  std::memset(static_cast<void*>(exception), 0, sizeof *exception);
  exception->scode = hr;
  IErrorInfo* info = nullptr;
  // Reads the error information the thunk left on this thread, normally set through Fail, and
  // releases it once its fields are copied.
  if (GetErrorInfo(0, &info) == S_OK) {
    info->GetSource(&exception->bstrSource);
    info->GetDescription(&exception->bstrDescription);
    info->GetHelpContext(&exception->dwHelpContext);
    info->Release();
  }
  return DISP_E_EXCEPTION;
}

// Returns a new type-information object holding one reference: the coclass's own when ofClass is
// set, otherwise the default interface's.
HRESULT TAutoObjectCore::DoGetTypeInfo(bool ofClass, ITypeInfo** info) const {
  ITypeInfo* t = ofClass ? new TTypeInfo(coclass_->name, coclass_->clsid, coclass_->help)
                         : new TTypeInfo(coclass_->defaultInterface->name, coclass_->defaultInterface->iid,
                                         coclass_->defaultInterface->help);
  t->AddRef();
  *info = t;
  return S_OK;
}

// Each call hands out a new empty enumerator, because the object exposes no connection points.
HRESULT TAutoObjectCore::DoEnumConnectionPoints(IEnumConnectionPoints** out) {
  if (out == nullptr) return E_POINTER;
  *out = new TEmptyConnectionPoints();
  (*out)->AddRef();
  return S_OK;
}
