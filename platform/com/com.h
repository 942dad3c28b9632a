// The component-object runtime our automation server and its clients share:
// result codes, GUIDs, length-prefixed strings, variants, the base interfaces
// (IUnknown, IDispatch, IClassFactory, error information, class information,
// connection points), per-thread error information, and creation of an object
// by class or programmatic identifier through the registration file (comregistry.h).
//
// The runtime is one shared library, so that a server loaded at run time and
// its client see the same per-thread error information.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

using HRESULT = int32_t;
using DISPID = int32_t;
using LCID = uint32_t;
using VARIANT_BOOL = int16_t;
using VARTYPE = uint16_t;
using BSTR = char16_t*;

constexpr HRESULT MakeHResult(uint32_t code) { return static_cast<HRESULT>(code); }
constexpr bool Succeeded(HRESULT hr) { return hr >= 0; }
constexpr bool Failed(HRESULT hr) { return hr < 0; }

// ---- Result codes ----
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = MakeHResult(0x80004001u);
constexpr HRESULT E_NOINTERFACE = MakeHResult(0x80004002u);
constexpr HRESULT E_POINTER = MakeHResult(0x80004003u);
constexpr HRESULT E_FAIL = MakeHResult(0x80004005u);
constexpr HRESULT E_UNEXPECTED = MakeHResult(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = MakeHResult(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = MakeHResult(0x80070057u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeHResult(0x80020003u);
constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHResult(0x80020005u);
constexpr HRESULT DISP_E_UNKNOWNNAME = MakeHResult(0x80020006u);
constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeHResult(0x8002000Eu);
constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHResult(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHResult(0x80040111u);
constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHResult(0x80040154u);
constexpr HRESULT CONNECT_E_NOCONNECTION = MakeHResult(0x80040200u);
constexpr HRESULT CO_E_CLASSSTRING = MakeHResult(0x800401F3u);
constexpr HRESULT CO_E_DLLNOTFOUND = MakeHResult(0x800401F8u);
constexpr HRESULT CO_E_ERRORINDLL = MakeHResult(0x800401F9u);

// ---- GUID ----
struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
  friend bool operator==(const GUID& a, const GUID& b);
};
using IID = GUID;
using CLSID = GUID;

constexpr GUID GUID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hexadecimal.
std::u16string GuidToString(const GUID& Guid);
// Reads the braced form (any case); false for anything else.
bool GuidFromString(std::u16string_view Text, GUID& Guid);

// ---- BSTR: UTF-16 text preceded by its length in bytes, NUL-terminated ----
// A null BSTR is the empty string.
BSTR SysAllocString(std::u16string_view Text);
void SysFreeString(BSTR Text);
uint32_t SysStringLen(const char16_t* Text);
std::u16string_view BstrView(const char16_t* Text);

// ---- VARIANT (the types the automation members use) ----
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_NULL = 1;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_DISPATCH = 9;
constexpr VARTYPE VT_ERROR = 10;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_VARIANT = 12;
constexpr VARTYPE VT_UNKNOWN = 13;
constexpr VARTYPE VT_UI1 = 17;
constexpr VARTYPE VT_BYREF = 0x4000;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

struct IUnknown;
struct IDispatch;

struct VARIANT {
  VARTYPE vt;
  union {
    int32_t lVal;
    int16_t iVal;
    uint8_t bVal;
    VARIANT_BOOL boolVal;
    HRESULT scode;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    VARIANT* pvarVal;
    BSTR* pbstrVal;  // with VT_BYREF | VT_BSTR
  };
};

void VariantInit(VARIANT* Value);
// Frees the string or releases the interface it holds; leaves it empty.
HRESULT VariantClear(VARIANT* Value);
// Clears Dest, then copies Source into it (a new string, an added reference).
HRESULT VariantCopy(VARIANT* Dest, const VARIANT* Source);

// ---- Interfaces ----
// Well-known identifiers of the base interfaces.
extern const IID IID_IUnknown;
extern const IID IID_IDispatch;
extern const IID IID_IClassFactory;
extern const IID IID_IErrorInfo;
extern const IID IID_ISupportErrorInfo;
extern const IID IID_ITypeInfo;
extern const IID IID_IProvideClassInfo;
extern const IID IID_IConnectionPointContainer;
extern const IID IID_IConnectionPoint;
extern const IID IID_IEnumConnectionPoints;

struct IUnknown {
  virtual HRESULT QueryInterface(const IID& Iid, void** Object) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

// What a client learns of one type: its identifier, name and help string.
struct ITypeInfo : IUnknown {
  virtual HRESULT GetGuid(GUID* Guid) = 0;
  virtual HRESULT GetName(BSTR* Name) = 0;
  virtual HRESULT GetHelpString(BSTR* Help) = 0;

 protected:
  ~ITypeInfo() = default;
};

constexpr uint16_t DISPATCH_METHOD = 1;
constexpr uint16_t DISPATCH_PROPERTYGET = 2;
constexpr uint16_t DISPATCH_PROPERTYPUT = 4;
constexpr uint16_t DISPATCH_PROPERTYPUTREF = 8;
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_PROPERTYPUT = -3;

// Arguments of Invoke, the last argument first.
struct DISPPARAMS {
  VARIANT* rgvarg;
  DISPID* rgdispidNamedArgs;
  uint32_t cArgs;
  uint32_t cNamedArgs;
};

struct EXCEPINFO {
  uint16_t wCode;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  uint32_t dwHelpContext;
  HRESULT scode;
};

struct IDispatch : IUnknown {
  virtual HRESULT GetTypeInfoCount(uint32_t* Count) = 0;
  virtual HRESULT GetTypeInfo(uint32_t Index, LCID Locale, ITypeInfo** Info) = 0;
  virtual HRESULT GetIDsOfNames(const IID& Iid, const char16_t* const* Names, uint32_t Count,
                                LCID Locale, DISPID* Ids) = 0;
  virtual HRESULT Invoke(DISPID Member, const IID& Iid, LCID Locale, uint16_t Flags,
                         DISPPARAMS* Params, VARIANT* Result, EXCEPINFO* Exception,
                         uint32_t* ArgError) = 0;

 protected:
  ~IDispatch() = default;
};

struct IClassFactory : IUnknown {
  virtual HRESULT CreateInstance(IUnknown* Outer, const IID& Iid, void** Object) = 0;
  virtual HRESULT LockServer(int32_t Lock) = 0;

 protected:
  ~IClassFactory() = default;
};

struct IErrorInfo : IUnknown {
  virtual HRESULT GetGUID(GUID* Guid) = 0;
  virtual HRESULT GetSource(BSTR* Source) = 0;
  virtual HRESULT GetDescription(BSTR* Description) = 0;
  virtual HRESULT GetHelpFile(BSTR* HelpFile) = 0;
  virtual HRESULT GetHelpContext(uint32_t* HelpContext) = 0;

 protected:
  ~IErrorInfo() = default;
};

struct ISupportErrorInfo : IUnknown {
  virtual HRESULT InterfaceSupportsErrorInfo(const IID& Iid) = 0;

 protected:
  ~ISupportErrorInfo() = default;
};

struct IProvideClassInfo : IUnknown {
  virtual HRESULT GetClassInfo(ITypeInfo** Info) = 0;

 protected:
  ~IProvideClassInfo() = default;
};

struct IConnectionPoint : IUnknown {
  virtual HRESULT GetConnectionInterface(IID* Iid) = 0;

 protected:
  ~IConnectionPoint() = default;
};

struct IEnumConnectionPoints : IUnknown {
  virtual HRESULT Next(uint32_t Count, IConnectionPoint** Points, uint32_t* Fetched) = 0;
  virtual HRESULT Skip(uint32_t Count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumConnectionPoints** Enum) = 0;

 protected:
  ~IEnumConnectionPoints() = default;
};

struct IConnectionPointContainer : IUnknown {
  virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** Enum) = 0;
  virtual HRESULT FindConnectionPoint(const IID& Iid, IConnectionPoint** Point) = 0;

 protected:
  ~IConnectionPointContainer() = default;
};

// ---- Error information of the calling thread ----
// Replaces the thread's error object (taking a reference; null clears it).
HRESULT SetErrorInfo(uint32_t Reserved, IErrorInfo* Info);
// Hands the thread's error object to the caller and clears it; S_FALSE when none.
HRESULT GetErrorInfo(uint32_t Reserved, IErrorInfo** Info);
// Makes an error object of these fields and sets it as the thread's.
HRESULT SetErrorInfoFields(const GUID& Guid, std::u16string_view Source,
                           std::u16string_view Description, uint32_t HelpContext = 0);

// ---- Server entry points and creation ----
using DllGetClassObjectFunc = HRESULT (*)(const CLSID& Clsid, const IID& Iid, void** Object);
using DllCanUnloadNowFunc = HRESULT (*)();
using DllRegisterServerFunc = HRESULT (*)();

// The class identifier registered for a programmatic identifier.
HRESULT CLSIDFromProgID(std::u16string_view ProgId, CLSID* Clsid);
// Loads the class's server library (once) and asks its factory for the object.
// No aggregation: Outer must be null.
HRESULT CoCreateInstance(const CLSID& Clsid, IUnknown* Outer, const IID& Iid, void** Object);
// The class factory of a registered class.
HRESULT CoGetClassObject(const CLSID& Clsid, const IID& Iid, void** Object);
// Unloads every loaded server library whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();
// Whether the server library at Path is loaded by this runtime.
bool CoIsLibraryLoaded(std::u16string_view Path);

// Loads the library at Path and calls DllRegisterServer or DllUnregisterServer.
HRESULT RegisterServerLibrary(const std::string& Path, bool Register);

// Late-bound call by member name: looks the name up with GetIDsOfNames and
// invokes it with Args in natural order (first argument first). A put passes
// its value as the last argument. On a failing member the error's source and
// description come back in Exception (when given) and the result is the
// member's own code, not DISP_E_EXCEPTION.
HRESULT DispatchCall(IDispatch* Object, std::u16string_view Name, uint16_t Flags, const VARIANT* Args,
                     uint32_t ArgCount, VARIANT* Result, EXCEPINFO* Exception);
// Frees the strings of an exception record and empties it.
void ClearExcepInfo(EXCEPINFO* Exception);

// ---- Typed helpers ----
// A reference-holding pointer; Release on destruction.
template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  explicit ComPtr(T* Adopt) : p_(Adopt) {}
  ComPtr(const ComPtr& o) : p_(o.p_) {
    if (p_) p_->AddRef();
  }
  ComPtr& operator=(const ComPtr& o) {
    if (this != &o) {
      Reset();
      p_ = o.p_;
      if (p_) p_->AddRef();
    }
    return *this;
  }
  ~ComPtr() { Reset(); }
  void Reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }
  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // The address to receive a new reference (the old one is released first).
  T** Out() {
    Reset();
    return &p_;
  }
  void** OutVoid() { return reinterpret_cast<void**>(Out()); }
  T* Detach() {
    T* p = p_;
    p_ = nullptr;
    return p;
  }

 private:
  T* p_ = nullptr;
};

// A reference-counted object that answers IUnknown and one interface I (whose
// identifier is Iid) and deletes itself at its last release.
template <class I, const IID& Iid>
class TSimpleObject : public I {
 public:
  virtual ~TSimpleObject() = default;
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!(iid == IID_IUnknown) && !(iid == Iid)) return E_NOINTERFACE;
    *object = static_cast<I*>(this);
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++refs_; }
  uint32_t Release() override {
    const uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::atomic<uint32_t> refs_{0};
};

// A BSTR that frees itself.
class BStr {
 public:
  BStr() = default;
  explicit BStr(std::u16string_view Text) : s_(SysAllocString(Text)) {}
  BStr(const BStr&) = delete;
  BStr& operator=(const BStr&) = delete;
  ~BStr() { SysFreeString(s_); }
  BSTR Get() const { return s_; }
  BSTR* Out() {
    SysFreeString(s_);
    s_ = nullptr;
    return &s_;
  }
  std::u16string_view View() const { return BstrView(s_); }

 private:
  BSTR s_ = nullptr;
};

// A VARIANT that clears itself.
struct Variant : VARIANT {
  Variant() { VariantInit(this); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  ~Variant() { VariantClear(this); }
};
