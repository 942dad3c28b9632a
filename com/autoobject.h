// The base of every automation class: reference counting, IDispatch from the
// type-library description of the class's default interface, error information,
// class information and an empty connection-point container; the safe-call
// frame of every member; the server's count of live objects and locks.
#pragma once

#include <atomic>
#include <exception>
#include <stdexcept>
#include <utility>

#include "com/tessaro_ao.h"
#include "com/typelib.h"
#include "platform/com/com.h"
#include "platform/errors.h"
#include "platform/wstr.h"

constexpr HRESULT DISP_E_EXCEPTION = MakeHResult(0x80020009u);
constexpr HRESULT DISP_E_NONAMEDARGS = MakeHResult(0x80020007u);

// A fault that carries its own result code (an operating-system error).
class EOleSysError : public ETessaroError {
 public:
  EOleSysError(HRESULT Code, const WideString& Message) : ETessaroError(Message), code_(Code) {}
  HRESULT Code() const { return code_; }

 private:
  HRESULT code_;
};

// Every live object of the server and every factory lock; DllCanUnloadNow
// answers S_OK only at zero.
std::atomic<int32_t>& ServerLockCount();

// Creates an object of a coclass of this server through its class factory and
// returns its default interface (one reference for the caller).
HRESULT CreateServerObject(const char* Coclass, IDispatch** Object);

// Non-template part of TAutoObject.
class TAutoObjectCore {
 public:
  explicit TAutoObjectCore(const char* Coclass);
  virtual ~TAutoObjectCore();
  TAutoObjectCore(const TAutoObjectCore&) = delete;
  TAutoObjectCore& operator=(const TAutoObjectCore&) = delete;

  const TlbCoclass& Coclass() const { return *coclass_; }
  // "tessaro_ao." and the coclass name.
  WideString ProgId() const;

  // Runs a member's body: an escaping fault becomes the member's result and the
  // thread's error information.
  template <class F>
  HRESULT SafeCall(F&& body) noexcept {
    try {
      body();
      return S_OK;
    } catch (const EOleSysError& e) {
      return Fail(e.Code() < 0 ? e.Code() : E_UNEXPECTED, e.Message());
    } catch (const ETessaroError& e) {
      return Fail(E_UNEXPECTED, e.Message());
    } catch (const std::exception& e) {
      return Fail(E_UNEXPECTED, Utf8ToWide(e.what()));
    } catch (...) {
      return Fail(E_UNEXPECTED, u"Unexpected fault");
    }
  }
  HRESULT Fail(HRESULT Code, const WideString& Message) noexcept;

 protected:
  const TlbMember* FindMember(DISPID Id, uint16_t Flags) const;
  DISPID FindDispid(std::u16string_view Name) const;
  HRESULT DoGetIDsOfNames(const char16_t* const* Names, uint32_t Count, DISPID* Ids) const;
  HRESULT DoInvoke(IDispatch* Self, DISPID Member, uint16_t Flags, DISPPARAMS* Params, VARIANT* Result,
                   EXCEPINFO* Exception, uint32_t* ArgError);
  HRESULT DoGetTypeInfo(bool OfClass, ITypeInfo** Info) const;
  static HRESULT DoEnumConnectionPoints(IEnumConnectionPoints** Enum);

  std::atomic<uint32_t> refs_{0};

 private:
  const TlbCoclass* coclass_;
};

// ---- Clearing out-parameters (step one of every member) ----
// A null out pointer is a fault of the caller.
template <class T>
T* CheckOut(T* p) {
  if (p == nullptr) throw EOleSysError(E_POINTER, u"Null out pointer");
  return p;
}
inline void ClearOut(BSTR* p) { *CheckOut(p) = nullptr; }
inline void ClearOut(VARIANT* p) { VariantInit(CheckOut(p)); }
template <class I>
  requires std::is_base_of_v<IUnknown, I>
void ClearOut(I** p) {
  *CheckOut(p) = nullptr;
}
inline void ClearOut(int32_t* p) { *CheckOut(p) = 0; }
inline void ClearOut(VARIANT_BOOL* p) { *CheckOut(p) = VARIANT_FALSE; }

inline VARIANT_BOOL ToVariantBool(bool Value) { return Value ? VARIANT_TRUE : VARIANT_FALSE; }
inline WideString FromBstr(BSTR Text) { return WideString(BstrView(Text)); }
// A new BSTR of the text (null for empty text).
inline BSTR ToBstr(WideStringView Text) { return Text.empty() ? nullptr : SysAllocString(Text); }

// The automation object of one coclass whose default interface is Iface.
template <class Iface>
class TAutoObject : public Iface,
                    public ISupportErrorInfo,
                    public IProvideClassInfo,
                    public IConnectionPointContainer,
                    public TAutoObjectCore {
 public:
  explicit TAutoObject(const char* CoclassName) : TAutoObjectCore(CoclassName) {}

  // ---- IUnknown
  HRESULT QueryInterface(const IID& Iid, void** Object) override {
    if (Object == nullptr) return E_POINTER;
    *Object = Lookup(Iid);
    if (*Object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++refs_; }
  uint32_t Release() override {
    const uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  // ---- IDispatch
  HRESULT GetTypeInfoCount(uint32_t* Count) override {
    if (Count == nullptr) return E_POINTER;
    *Count = 1;
    return S_OK;
  }
  HRESULT GetTypeInfo(uint32_t Index, LCID, ITypeInfo** Info) override {
    if (Info == nullptr) return E_POINTER;
    *Info = nullptr;
    return Index != 0 ? DISP_E_BADPARAMCOUNT : DoGetTypeInfo(false, Info);
  }
  HRESULT GetIDsOfNames(const IID&, const char16_t* const* Names, uint32_t Count, LCID,
                        DISPID* Ids) override {
    return DoGetIDsOfNames(Names, Count, Ids);
  }
  HRESULT Invoke(DISPID Member, const IID&, LCID, uint16_t Flags, DISPPARAMS* Params, VARIANT* Result,
                 EXCEPINFO* Exception, uint32_t* ArgError) override {
    return DoInvoke(static_cast<IDispatch*>(static_cast<Iface*>(this)), Member, Flags, Params, Result,
                    Exception, ArgError);
  }

  // ---- ISupportErrorInfo
  HRESULT InterfaceSupportsErrorInfo(const IID& Iid) override {
    return Lookup(Iid) != nullptr ? S_OK : S_FALSE;
  }

  // ---- IProvideClassInfo
  HRESULT GetClassInfo(ITypeInfo** Info) override {
    if (Info == nullptr) return E_POINTER;
    *Info = nullptr;
    return DoGetTypeInfo(true, Info);
  }

  // ---- IConnectionPointContainer: no connection points
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** Enum) override { return DoEnumConnectionPoints(Enum); }
  HRESULT FindConnectionPoint(const IID&, IConnectionPoint** Point) override {
    if (Point == nullptr) return E_POINTER;
    *Point = nullptr;
    return CONNECT_E_NOCONNECTION;
  }

  // The default interface with one new reference.
  Iface* NewReference() {
    AddRef();
    return this;
  }

 protected:
  // The interface of an identifier this object answers, or null. Classes that
  // derive from the implementation of an ancestor interface add it.
  virtual void* Lookup(const IID& Iid) {
    if (Iid == IID_IUnknown || Iid == IID_IDispatch || Iid == Iface::InterfaceId())
      return static_cast<Iface*>(this);
    if (Iid == IID_ISupportErrorInfo) return static_cast<ISupportErrorInfo*>(this);
    if (Iid == IID_IProvideClassInfo) return static_cast<IProvideClassInfo*>(this);
    if (Iid == IID_IConnectionPointContainer) return static_cast<IConnectionPointContainer*>(this);
    return nullptr;
  }
};

// Makes a new object of class T (one reference) and returns its default
// interface, converted to I.
template <class T, class I, class... A>
I* NewWrapper(A&&... Args) {
  T* object = new T(std::forward<A>(Args)...);
  return object->NewReference();
}
