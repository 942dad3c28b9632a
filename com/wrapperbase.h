// What every wrapper of a native object shares: how it refers to its native,
// the lifetime rule, and the small helpers its members are written with.
//
// Lifetime: a wrapper holds (a) a shared reference to the object that keeps
// its natives' world alive (the driver of the main object; it outlives the
// client's release of the main object) and (b) a life flag of its native, or
// of the nearest component that owns the native. Every member reaches its
// native through the flag: once the native is freed (a new parse, a list
// cleared, the driver released) the member fails with E_UNEXPECTED and a
// message, and never touches the freed object.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "com/autoobject.h"
#include "core/lifewatch.h"
#include "core/lzcomponent.h"

class TLz_Node;
class TWrapperCore;

// A private interface (not in the type library) that every wrapper answers:
// it tells a member that an argument is one of this server's wrappers and
// gives its binding. Asking for it is the only way an argument is trusted.
extern const IID IID_ILzWrapperCore;
struct ILzWrapperCore : IUnknown {
  static const IID& InterfaceId() { return IID_ILzWrapperCore; }
  virtual TWrapperCore* WrapperCore() = 0;

 protected:
  ~ILzWrapperCore() = default;
};

// What a wrapper refers to: the keeper, the life flag and the native itself.
class TNativeBinding {
 public:
  TNativeBinding() = default;
  // A component native is watched itself; another native is watched through
  // the component that owns it (Watched), or kept alive by Keeper alone.
  template <class N>
  TNativeBinding(std::shared_ptr<void> Keeper, N* Native, TLzComponent* Watched = nullptr)
      : keeper_(std::move(Keeper)), native_(const_cast<void*>(static_cast<const void*>(Native))), type_(&typeid(N)) {
    if (Native == nullptr) return;
    if constexpr (std::is_base_of_v<TLzComponent, N>) {
      component_ = Native;
      if (Watched == nullptr) Watched = Native;
    }
    if (Watched != nullptr) watch_ = Watch(Watched);
    if (component_ != nullptr) StampOwnerModels();
    bound_ = true;
  }

  // Bound to a native object (which may since have been freed).
  bool Bound() const { return bound_; }
  // Bound, and the native has been freed.
  bool Gone() const { return bound_ && (watch_.Gone() || OwnerModelChanged()); }
  const std::shared_ptr<void>& Keeper() const { return keeper_; }

  // The native as N while it lives, else nil; nil too when it is no N.
  template <class N>
  N* As() const {
    if (!bound_ || watch_.Gone() || OwnerModelChanged()) return nullptr;
    if constexpr (std::is_base_of_v<TLzComponent, N>) {
      return component_ != nullptr ? dynamic_cast<N*>(component_) : nullptr;
    } else {
      return *type_ == typeid(N) ? static_cast<N*>(native_) : nullptr;
    }
  }

 private:
  // What an analysis built (tables, fields, joins, sub-queries and their
  // lists) points into the tree of the statement that owns it; a new check or
  // analysis of that statement frees or rereads the tree. The binding notes
  // the model generation of each statement above the native and ends when one
  // changes, as it ends when the native itself is freed.
  struct TOwnerModel {
    TLzWatched<TLzComponent> Statement;
    uint32_t Generation;
  };
  void StampOwnerModels();
  bool OwnerModelChanged() const;

  std::shared_ptr<void> keeper_;
  TLzWatched<TLzComponent> watch_;
  std::vector<TOwnerModel> owner_models_;
  void* native_ = nullptr;
  TLzComponent* component_ = nullptr;
  const std::type_info* type_ = &typeid(void);
  bool bound_ = false;
};

// The binding part of every wrapper (not a template, so that a member can ask
// any argument for it).
class TWrapperCore {
 public:
  virtual ~TWrapperCore() = default;
  const TNativeBinding& Binding() const { return binding_; }
  const std::shared_ptr<void>& Keeper() const { return binding_.Keeper(); }
  // The coclass name, for messages.
  virtual const char* WrapperName() const = 0;
  // The node this wrapper gives for an [in] argument declared ILz_Node; an
  // unbound generic node wrapper first makes a bare node owned by Target.
  virtual TLz_Node* NodeForArgument(TLzComponent* Target, const std::shared_ptr<void>& Keeper);

  // The native as N; a fault (E_UNEXPECTED) when unbound, freed or of another class.
  template <class N>
  N& Need() const {
    if (N* n = binding_.As<N>()) return *n;
    RaiseUnavailable();
  }
  [[noreturn]] void RaiseUnavailable() const;

 protected:
  void Bind(TNativeBinding Binding) { binding_ = std::move(Binding); }

 private:
  TNativeBinding binding_;
};

// Faults of members: an argument that is not acceptable.
[[noreturn]] void RaiseInvalidArgument(const WideString& Message);

// The wrapper of an [in] interface argument: one of this server's objects,
// else E_INVALIDARG; a null argument fails with E_UNEXPECTED.
TWrapperCore& ArgumentWrapper(IUnknown* Argument);

// The native object of an [in] wrapper argument, of class N and of the same
// driver as the member's own wrapper (Keeper); a wrapper bound to nothing or
// to a freed object fails with E_UNEXPECTED.
template <class N>
N* ArgumentNative(IUnknown* Argument, const std::shared_ptr<void>& Keeper);

// The node an [in] argument declared ILz_Node yields (bare node rule).
TLz_Node* ArgumentNode(IUnknown* Argument, TLzComponent* Target, const std::shared_ptr<void>& Keeper);

// Whether a walk over Part's parts (its children and, for a list, its items)
// comes back to Part. Costs time in proportion to the nodes below Part.
bool WalksBackTo(TLz_Node* Part);
// Makes Part a part of an object with Attach. When every walk over the tree
// (text, printing, XML) would then go round for ever, undoes it with Detach
// and refuses (E_INVALIDARG).
template <class A, class D>
void AttachPart(TLz_Node* Part, A&& Attach, D&& Detach) {
  Attach();
  bool loops = true;  // a check that fails undoes the change too
  try {
    loops = Part != nullptr && WalksBackTo(Part);
  } catch (...) {
    Detach();
    throw;
  }
  if (loops) {
    Detach();
    RaiseInvalidArgument(u"The object given contains the object it would become part of");
  }
}

// Checks that an argument belongs to the world of Keeper (the same driver):
// natives of two drivers never refer to each other, since each frees its own.
void CheckSameKeeper(const TWrapperCore& Argument, const std::shared_ptr<void>& Keeper);

template <class N>
N* ArgumentNative(IUnknown* Argument, const std::shared_ptr<void>& Keeper) {
  TWrapperCore& w = ArgumentWrapper(Argument);
  N& native = w.Need<N>();
  CheckSameKeeper(w, Keeper);
  return &native;
}

// ---- Results of members
inline void SetResult(int32_t* Out, int32_t Value) { *Out = Value; }
inline void SetResult(VARIANT_BOOL* Out, bool Value) { *Out = ToVariantBool(Value); }
inline void SetResult(BSTR* Out, WideStringView Value) { *Out = ToBstr(Value); }

// The automation class of a coclass whose default interface is Iface and
// whose native class is Native.
template <class Iface, class Native>
class TWrapper : public TAutoObject<Iface>, public ILzWrapperCore, public TWrapperCore {
 public:
  using NativeType = Native;
  using InterfaceType = Iface;

  TWrapper(const char* Coclass, TNativeBinding Binding) : TAutoObject<Iface>(Coclass) {
    this->Bind(std::move(Binding));
  }

  // IUnknown is the default interface's (ILzWrapperCore shares these overriders).
  HRESULT QueryInterface(const IID& Iid, void** Object) override {
    return TAutoObject<Iface>::QueryInterface(Iid, Object);
  }
  uint32_t AddRef() override { return TAutoObject<Iface>::AddRef(); }
  uint32_t Release() override { return TAutoObject<Iface>::Release(); }

  TWrapperCore* WrapperCore() override { return this; }
  const char* WrapperName() const override { return this->Coclass().name; }

  // The native while it lives, or a fault.
  Native& Object() const { return this->template Need<Native>(); }

 protected:
  void* Lookup(const IID& Iid) override {
    if (Iid == IID_ILzWrapperCore) return static_cast<ILzWrapperCore*>(this);
    return TAutoObject<Iface>::Lookup(Iid);
  }

  // A member: clears the out-parameter, then stores what Get gives for the native.
  template <class T, class F>
  HRESULT Read(T* Out, F&& Get) {
    return this->SafeCall([&] {
      ClearOut(Out);
      SetResult(Out, Get(Object()));
    });
  }
  // A member that changes the native.
  template <class F>
  HRESULT Write(F&& Set) {
    return this->SafeCall([&] { Set(Object()); });
  }
  // A member that returns a new wrapper of class W bound to what Get gives.
  template <class W, class T, class F>
  HRESULT ReadObject(T** Out, F&& Get) {
    return this->SafeCall([&] {
      ClearOut(Out);
      *Out = this->template Wrap<W>(Get(Object()));
    });
  }
  // Stores the node of an [in] wrapper argument in Field as a part of its
  // object (AttachPart).
  void StorePart(TLz_Node*& Field, IUnknown* Argument) const {
    TLz_Node* node = ArgumentNative<TLz_Node>(Argument, this->Keeper());
    TLz_Node* old = Field;
    AttachPart(node, [&] { Field = node; }, [&] { Field = old; });
  }
  // A stub: clears the out-parameter and succeeds.
  template <class T>
  HRESULT Stub(T* Out) {
    return this->SafeCall([&] { ClearOut(Out); });
  }

 public:
  // A new wrapper of class W (one reference) bound to a native of this
  // wrapper's world; nil native gives a wrapper bound to nothing.
  template <class W, class N>
  typename W::InterfaceType* Wrap(N* Native2) const {
    // A component native is checked against W's class at each use.
    W* w = new W(TNativeBinding(this->Keeper(), Native2));
    return w->NewReference();
  }
};

// One automation class that can be made bound to a native object.
struct TWrapperClass {
  const char* coclass;
  IDispatch* (*make)(TNativeBinding Binding);
};
template <class W>
IDispatch* MakeWrapperOf(TNativeBinding Binding) {
  return static_cast<IDispatch*>(static_cast<typename W::InterfaceType*>((new W(std::move(Binding)))->NewReference()));
}

// A new wrapper of the coclass bound to Binding (one reference), from the
// classes of every family; nil when no class implements the coclass.
IDispatch* MakeBoundWrapper(std::string_view Coclass, TNativeBinding Binding);

// A new wrapper of a coclass of another family, asked for interface I; fails
// when that class is not there.
template <class I>
I* WrapAs(std::string_view Coclass, TNativeBinding Binding) {
  IDispatch* object = MakeBoundWrapper(Coclass, std::move(Binding));
  if (object == nullptr)
    throw ETessaroError(Utf8ToWide(std::string(Coclass)) + u" objects are not available yet");
  I* result = nullptr;
  const HRESULT hr = object->QueryInterface(I::InterfaceId(), reinterpret_cast<void**>(&result));
  object->Release();
  if (Failed(hr)) throw ETessaroError(u"The wrapper made does not answer its interface");
  return result;
}

// Bounds of an index into a list of Count entries, with the list's message.
void CheckListIndex(int Index, int Count);
