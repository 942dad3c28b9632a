/*
 * Implements the component runtime on the C library and the dynamic loader: GUID text forms,
 * length-prefixed strings, variant lifetime, per-thread error objects, creation of objects from
 * registered server libraries, and late-bound calls. Creation goes from a programmatic or class
 * identifier through the registration file to a library path; LoadServer opens that library once
 * and caches its handle in a mutex-guarded map, and the library's DllGetClassObject supplies the
 * factory. Only CoFreeUnusedLibraries closes cached libraries. Each thread's error object sits in
 * a thread-local slot holding one reference, replaced by SetErrorInfo and emptied by GetErrorInfo.
 */
#include "platform/com/com.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <new>
#include <vector>
#include <algorithm>

#include "platform/com/comregistry.h"
#include "platform/wstr.h"

// ---------------------------------------------------------------- GUID

bool operator==(const GUID& a, const GUID& b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

std::u16string GuidToString(const GUID& g) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1,
                g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                g.Data4[5], g.Data4[6], g.Data4[7]);
  return Utf8ToWide(buf);
}

bool GuidFromString(std::u16string_view t, GUID& g) {
  // {8-4-4-4-12}: 38 characters with the braces.
  if (t.size() != 38 || t.front() != u'{' || t.back() != u'}') return false;
  // Reads 16 bytes as hex pairs, skipping the dashes at 9, 14, 19 and 24; with the length fixed at
  // 38 every read stays inside the text and the last pair ends at 37. For
  // {00020400-0000-0000-C000-000000000046}, Data1 is 0x00020400 and Data4 is C0 00 .. 46. g is
  // written only after the whole text parses.
  uint8_t bytes[16];
  size_t pos = 1;
  for (int i = 0; i < 16; ++i) {
    if (pos == 9 || pos == 14 || pos == 19 || pos == 24) {
      if (t[pos] != u'-') return false;
      ++pos;
    }
    int v = 0;
    for (int k = 0; k < 2; ++k) {
      const char16_t c = t[pos++];
      int d;
      if (c >= u'0' && c <= u'9') d = c - u'0';
      else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
      else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
      else return false;
      v = v * 16 + d;
    }
    bytes[i] = static_cast<uint8_t>(v);
  }
  if (pos != 37) return false;
  g.Data1 = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
            bytes[3];
  g.Data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
  g.Data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
  std::memcpy(g.Data4, bytes + 8, 8);
  return true;
}

// ---------------------------------------------------------------- BSTR

BSTR SysAllocString(std::u16string_view text) {
  // One block holds a 32-bit byte count, the units and a NUL, and the pointer returned is just
  // past the count: "ab" takes 4 + 4 + 2 bytes and stores 4. A count above 0xFFFFFFF0 gives null;
  // a failed allocation throws.
  const size_t bytes = text.size() * sizeof(char16_t);
  if (bytes > 0xFFFFFFF0u) return nullptr;
  auto* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + bytes + sizeof(char16_t)));
  if (block == nullptr) throw std::bad_alloc();
  const uint32_t len = static_cast<uint32_t>(bytes);
  std::memcpy(block, &len, sizeof len);
  auto* chars = reinterpret_cast<char16_t*>(block + sizeof(uint32_t));
  if (bytes != 0) std::memcpy(chars, text.data(), bytes);
  chars[text.size()] = u'\0';
  return chars;
}

void SysFreeString(BSTR text) {
  if (text != nullptr) std::free(reinterpret_cast<char*>(text) - sizeof(uint32_t));
}

uint32_t SysStringLen(const char16_t* text) {
  if (text == nullptr) return 0;
  uint32_t len;
  std::memcpy(&len, reinterpret_cast<const char*>(text) - sizeof(uint32_t), sizeof len);
  return len / sizeof(char16_t);
}

std::u16string_view BstrView(const char16_t* text) {
  return text == nullptr ? std::u16string_view() : std::u16string_view(text, SysStringLen(text));
}

// ---------------------------------------------------------------- VARIANT

void VariantInit(VARIANT* v) {
  std::memset(static_cast<void*>(v), 0, sizeof *v);
  v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* v) {
  if (v == nullptr) return E_INVALIDARG;
  // Only strings and the two interface types own anything; any other type, by-reference ones
  // included, is reset without freeing.
  switch (v->vt) {
    case VT_BSTR: SysFreeString(v->bstrVal); break;
    case VT_DISPATCH:
      if (v->pdispVal) v->pdispVal->Release();
      break;
    case VT_UNKNOWN:
      if (v->punkVal) v->punkVal->Release();
      break;
    default: break;
  }
  VariantInit(v);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) {
  if (dest == nullptr || src == nullptr) return E_INVALIDARG;
  // Without this early return, clearing dest would free the string or reference about to be
  // copied.
  if (dest == src) return S_OK;
  VariantClear(dest);
  // The bitwise copy shares src's pointer, so the switch gives dest its own string copy or its own
  // added reference.
  std::memcpy(static_cast<void*>(dest), src, sizeof *dest);
  switch (src->vt) {
    case VT_BSTR: dest->bstrVal = src->bstrVal ? SysAllocString(BstrView(src->bstrVal)) : nullptr; break;
    case VT_DISPATCH:
      if (dest->pdispVal) dest->pdispVal->AddRef();
      break;
    case VT_UNKNOWN:
      if (dest->punkVal) dest->punkVal->AddRef();
      break;
    default: break;
  }
  return S_OK;
}

// ---------------------------------------------------------------- identifiers

namespace {
constexpr GUID OleGuid(uint32_t d1) { return GUID{d1, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}}; }
}  // namespace

const IID IID_IUnknown = OleGuid(0x00000000);
const IID IID_IClassFactory = OleGuid(0x00000001);
const IID IID_IDispatch = OleGuid(0x00020400);
const IID IID_ITypeInfo = OleGuid(0x00020401);
const IID IID_IErrorInfo = {0x1CF2B120, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};
const IID IID_ISupportErrorInfo = {0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};
const IID IID_IProvideClassInfo = {0xB196B283, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
const IID IID_IConnectionPointContainer = {0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
const IID IID_IEnumConnectionPoints = {0xB196B285, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
const IID IID_IConnectionPoint = {0xB196B286, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

// ---------------------------------------------------------------- error information

namespace {

// Holds copies of the fields given at construction; the help file is always empty. Getters return
// new BSTRs the caller frees, and an empty field comes back as a null BSTR.
class TErrorInfo final : public TSimpleObject<IErrorInfo, IID_IErrorInfo> {
 public:
  TErrorInfo(const GUID& guid, std::u16string_view source, std::u16string_view description,
             uint32_t helpContext)
      : guid_(guid), source_(source), description_(description), helpContext_(helpContext) {}

  HRESULT GetGUID(GUID* guid) override {
    if (guid == nullptr) return E_POINTER;
    *guid = guid_;
    return S_OK;
  }
  HRESULT GetSource(BSTR* s) override { return Text(source_, s); }
  HRESULT GetDescription(BSTR* s) override { return Text(description_, s); }
  HRESULT GetHelpFile(BSTR* s) override { return Text(std::u16string(), s); }
  HRESULT GetHelpContext(uint32_t* h) override {
    if (h == nullptr) return E_POINTER;
    *h = helpContext_;
    return S_OK;
  }

 private:
  static HRESULT Text(const std::u16string& text, BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = text.empty() ? nullptr : SysAllocString(text);
    return S_OK;
  }

  GUID guid_;
  std::u16string source_;
  std::u16string description_;
  uint32_t helpContext_;
};

thread_local IErrorInfo* threadErrorInfo = nullptr;

}  // namespace

HRESULT SetErrorInfo(uint32_t, IErrorInfo* info) {
  // The new object is referenced before the old one is released, so setting the object already in
  // the slot takes it from 1 to 2 and back to 1 instead of deleting it.
  if (info != nullptr) info->AddRef();
  IErrorInfo* old = threadErrorInfo;
  threadErrorInfo = info;
  if (old != nullptr) old->Release();
  return S_OK;
}

HRESULT GetErrorInfo(uint32_t, IErrorInfo** info) {
  if (info == nullptr) return E_POINTER;
  *info = threadErrorInfo;
  threadErrorInfo = nullptr;
  return *info != nullptr ? S_OK : S_FALSE;
}

HRESULT SetErrorInfoFields(const GUID& guid, std::u16string_view source,
                           std::u16string_view description, uint32_t helpContext) {
  // The object starts with no references: AddRef makes 1, SetErrorInfo 2, and Release leaves 1,
  // held by the thread slot alone.
  auto* info = new TErrorInfo(guid, source, description, helpContext);
  info->AddRef();
  SetErrorInfo(0, info);
  info->Release();
  return S_OK;
}

// ---------------------------------------------------------------- server libraries

namespace {

struct LoadedLibrary {
  void* handle;
};

std::mutex libraryMutex;
std::map<std::string, LoadedLibrary>& Libraries() {
  static std::map<std::string, LoadedLibrary> libraries;
  return libraries;
}

// The library at path, loaded once; null when it cannot be loaded.
void* LoadServer(const std::string& path) {
  std::lock_guard<std::mutex> lock(libraryMutex);
  auto& libs = Libraries();
  // Keyed by the exact path text; a cached handle is returned without another dlopen. A failed
  // load is not cached, so the next call tries again.
  if (auto it = libs.find(path); it != libs.end()) return it->second.handle;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle != nullptr) libs.emplace(path, LoadedLibrary{handle});
  return handle;
}

std::u16string ClassKey(const CLSID& clsid) { return u"HKEY_CLASSES_ROOT\\CLSID\\" + GuidToString(clsid); }

}  // namespace

HRESULT CLSIDFromProgID(std::u16string_view progId, CLSID* clsid) {
  if (clsid == nullptr) return E_INVALIDARG;
  *clsid = GUID_NULL;
  // A missing value and unparsable text both give CO_E_CLASSSTRING, with clsid left as GUID_NULL.
  const auto value = comregistry::ReadValue(u"HKEY_CLASSES_ROOT\\" + std::u16string(progId) + u"\\Clsid");
  if (!value || !GuidFromString(*value, *clsid)) return CO_E_CLASSSTRING;
  return S_OK;
}

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  // Each step fails with its own code: no registered path, a library that will not load, or one
  // without DllGetClassObject.
  const auto path = comregistry::ReadValue(ClassKey(clsid) + u"\\InprocServer32");
  if (!path) return REGDB_E_CLASSNOTREG;
  void* handle = LoadServer(WideToUtf8(*path));
  if (handle == nullptr) return CO_E_DLLNOTFOUND;
  auto get = reinterpret_cast<DllGetClassObjectFunc>(dlsym(handle, "DllGetClassObject"));
  if (get == nullptr) return CO_E_ERRORINDLL;
  return get(clsid, iid, object);
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  IClassFactory* factory = nullptr;
  const HRESULT hr = CoGetClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (Failed(hr)) return hr;
  // The factory's reference is released whatever CreateInstance returns.
  const HRESULT created = factory->CreateInstance(nullptr, iid, object);
  factory->Release();
  return created;
}

void CoFreeUnusedLibraries() {
  std::lock_guard<std::mutex> lock(libraryMutex);
  auto& libs = Libraries();
  // erase returns the next position, so the walk goes on after a removal; a library without
  // DllCanUnloadNow stays loaded. The lock is held while the libraries are asked.
  for (auto it = libs.begin(); it != libs.end();) {
    auto canUnload = reinterpret_cast<DllCanUnloadNowFunc>(dlsym(it->second.handle, "DllCanUnloadNow"));
    if (canUnload != nullptr && canUnload() == S_OK) {
      dlclose(it->second.handle);
      it = libs.erase(it);
    } else {
      ++it;
    }
  }
}

bool CoIsLibraryLoaded(std::u16string_view path) {
  std::lock_guard<std::mutex> lock(libraryMutex);
  return Libraries().count(WideToUtf8(path)) != 0;
}

HRESULT RegisterServerLibrary(const std::string& path, bool doRegister) {
  // Goes through the same cache, so the library stays loaded afterwards until
  // CoFreeUnusedLibraries removes it.
  void* handle = LoadServer(path);
  if (handle == nullptr) return CO_E_DLLNOTFOUND;
  auto entry = reinterpret_cast<DllRegisterServerFunc>(
      dlsym(handle, doRegister ? "DllRegisterServer" : "DllUnregisterServer"));
  if (entry == nullptr) return CO_E_ERRORINDLL;
  return entry();
}

// ---------------------------------------------------------------- late binding

HRESULT DispatchCall(IDispatch* object, std::u16string_view name, uint16_t flags, const VARIANT* args,
                     uint32_t count, VARIANT* result, EXCEPINFO* exception) {
  if (object == nullptr) return E_POINTER;
  const std::u16string text(name);
  const char16_t* names[] = {text.c_str()};
  DISPID id = DISPID_UNKNOWN;
  HRESULT hr = object->GetIDsOfNames(IID_IUnknown, names, 1, 0, &id);
  if (Failed(hr)) return hr;
  // Invoke takes the arguments last first.
  std::vector<VARIANT> reversed(args, args + count);
  // Args a, b, c become c, b, a. The vector holds bitwise copies, so no string is duplicated or
  // reference added, and Args keeps ownership.
  std::reverse(reversed.begin(), reversed.end());
  DISPID putId = DISPID_PROPERTYPUT;
  // For a put, the value (last in natural order) lands first in rgvarg and is the one named
  // argument, DISPID_PROPERTYPUT.
  const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  DISPPARAMS params{reversed.data(), put ? &putId : nullptr, count, put ? 1u : 0u};
  EXCEPINFO local{};
  // Without a caller's record, a local one collects the member's strings and is cleared after the
  // call so they are freed; either record is zeroed first.
  EXCEPINFO* record = exception != nullptr ? exception : &local;
  std::memset(static_cast<void*>(record), 0, sizeof *record);
  uint32_t argError = 0;
  hr = object->Invoke(id, IID_IUnknown, 0, flags, &params, result, record, &argError);
  // The member's own failure code comes from the record, so callers see it instead of the generic
  // exception code.
  if (hr == MakeHResult(0x80020009u)) hr = record->scode;  // DISP_E_EXCEPTION
  if (record == &local) ClearExcepInfo(&local);
  return hr;
}

void ClearExcepInfo(EXCEPINFO* e) {
  if (e == nullptr) return;
  SysFreeString(e->bstrSource);
  SysFreeString(e->bstrDescription);
  SysFreeString(e->bstrHelpFile);
  std::memset(static_cast<void*>(e), 0, sizeof *e);
}
