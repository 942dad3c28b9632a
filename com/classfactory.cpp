/*
 * Provides the in-process server's class factories: one per type-library coclass except the
 * declared-only one. Each factory creates objects through a fixed creator function or, if the
 * coclass has none, through a family wrapper class bound to nothing. FindClassFactory and
 * CreateServerObject look factories up by class id, and MakeBoundWrapper uses the same wrapper
 * classes to wrap an existing native object. The factory list is built once, at load time, and
 * afterwards is only read, so pointers into it stay valid. RegistrationEntries and
 * RegistrationKeys derive from that list and the type library the registry values to write and the
 * keys to remove.
 */
#include "com/classfactory.h"

#include <string_view>

#include "com/autoobject.h"
#include "com/cocustomtessaro.h"
#include "com/colzfmtopt.h"
#include "com/coclauses.h"
#include "com/cocustomexpression.h"
#include "com/conodes.h"
#include "com/cosqlstatement.h"

namespace classfactory_cpp {

using TCreator = IDispatch* (*)();

// The automation classes of the coclasses; a coclass without a class here has
// a factory whose creation fails until its class exists.
struct ClassEntry {
  // Compared exactly, case included, with the type-library coclass name.
  std::string_view coclass;
  TCreator create;
};
// A creator here takes precedence over a wrapper class of the same name. Each lambda returns a new
// object with one reference, which CreateInstance drops after its QueryInterface.
const ClassEntry kClasses[] = {
    {"Tessaro", [] { return static_cast<IDispatch*>(NewWrapper<TTessaroCom, ITessaro>()); }},
    {"LzFmtOpt", [] { return static_cast<IDispatch*>(NewWrapper<TLzFmtOpt_Com, ILzFmtOpt>()); }},
    {"LzHighlighterAttributes",
     [] {
       // Made with a null argument, so the object starts bound to nothing.
       return static_cast<IDispatch*>(
           NewWrapper<TLzHighlighterAttributes_AO, ILzHighlighterAttributes>(nullptr));
     }},
    {"LzLangConverter",
     [] {
       // Made with an empty shared pointer, so no native converter is attached.
       return static_cast<IDispatch*>(
           NewWrapper<TLzLangConverter_AO, ILzLangConverter>(std::shared_ptr<TLzLangConverter>()));
     }},
};

// Declared in the type library and implemented by nothing: no factory.
constexpr std::string_view kDeclaredOnly = "Lz_Ident";

// The wrapper classes of each family, made bound to a native object or, by
// a factory, bound to nothing.
std::span<const TWrapperClass> (*const kFamilies[])() = {
    &NodeWrapperClasses,
    &ClauseWrapperClasses,
    &ExpressionWrapperClasses,
    &StatementWrapperClasses,
};

// Families are searched in kFamilies order, and the first class with the name wins.
const TWrapperClass* WrapperClassOf(std::string_view coclass) {
  for (auto family : kFamilies)
    for (const TWrapperClass& c : family())
      if (coclass == c.coclass) return &c;
  return nullptr;
}

// A default-constructed binding yields a wrapper with no native object behind it.
IDispatch* MakeUnbound(const TWrapperClass& c) { return c.make(TNativeBinding()); }

TCreator CreatorOf(std::string_view coclass) {
  for (const ClassEntry& e : kClasses)
    if (e.coclass == coclass) return e.create;
  return nullptr;
}

// Multi-instance factory: every creation makes a new object.
class TClassFactory final : public IClassFactory {
 public:
  // The creator and wrapper class are resolved once. A coclass with neither gets a factory whose
  // every CreateInstance returns E_UNEXPECTED.
  explicit TClassFactory(const TlbCoclass& coclass)
      : coclass_(&coclass), create_(CreatorOf(coclass.name)), wrapper_(WrapperClassOf(coclass.name)) {}

  const TlbCoclass& Coclass() const { return *coclass_; }

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!(iid == IID_IUnknown) && !(iid == IID_IClassFactory)) return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  // The factories live as long as the library.
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }

  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // No class supports aggregation.
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    IDispatch* created = nullptr;
    // Any throw from a creator or wrapper is treated like a null result and reported as
    // E_UNEXPECTED.
    try {
      if (create_ != nullptr) created = create_();
      else if (wrapper_ != nullptr) created = MakeUnbound(*wrapper_);
    } catch (...) {
      created = nullptr;
    }
    if (created == nullptr) return E_UNEXPECTED;
    // Dropping the creation reference after the query leaves only the reference a successful
    // QueryInterface added; every query failure is reported as E_NOINTERFACE.
    const HRESULT hr = created->QueryInterface(iid, object);
    created->Release();
    return Failed(hr) ? E_NOINTERFACE : S_OK;
  }

  // Nonzero locks and zero unlocks the same counter that live objects raise.
  HRESULT LockServer(int32_t lock) override {
    if (lock != 0) ++ServerLockCount();
    else --ServerLockCount();
    return S_OK;
  }

 private:
  const TlbCoclass* coclass_;
  TCreator create_;
  const TWrapperClass* wrapper_;
};

std::vector<TClassFactory>& Factories() {
  // Built in the type library's coclass order, skipping kDeclaredOnly; this is the only place
  // elements are added, before any pointer into the vector is handed out.
  static std::vector<TClassFactory> factories = [] {
    std::vector<TClassFactory> list;
    for (const TlbCoclass& c : TessaroTypeLibrary().coclasses)
      if (c.name != kDeclaredOnly) list.emplace_back(c);
    return list;
  }();
  return factories;
}

// Made when the library loads, as the factories of a server are.
const bool kFactoriesMade = !Factories().empty();

std::u16string Text(const char* s) { return Utf8ToWide(s); }

}  // namespace classfactory_cpp

using namespace classfactory_cpp;

// A linear search by class id; the caller need not release the result, since the factory's
// reference counting does nothing.
IClassFactory* FindClassFactory(const CLSID& clsid) {
  for (TClassFactory& f : Factories())
    if (f.Coclass().clsid == clsid) return &f;
  return nullptr;
}

// Returns null when no family has a wrapper class of that name.
IDispatch* MakeBoundWrapper(std::string_view coclass, TNativeBinding binding) {
  const TWrapperClass* c = WrapperClassOf(coclass);
  return c != nullptr ? c->make(std::move(binding)) : nullptr;
}

size_t ClassFactoryCount() { return Factories().size(); }

// Follows the same path as an outside client: coclass name, then CLSID, then factory, then
// IDispatch. An unknown name, or the declared-only coclass, gives CLASS_E_CLASSNOTAVAILABLE.
HRESULT CreateServerObject(const char* coclass, IDispatch** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  const TlbCoclass* c = FindTlbCoclass(coclass);
  IClassFactory* factory = c != nullptr ? FindClassFactory(c->clsid) : nullptr;
  if (factory == nullptr) return CLASS_E_CLASSNOTAVAILABLE;
  return factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(object));
}

std::vector<comregistry::Entry> RegistrationEntries(const std::u16string& path) {
  const TlbLibrary& lib = TessaroTypeLibrary();
  const std::u16string libid = GuidToString(lib.libid);
  // Version text such as "1.0" for major 1 and minor 0. For example, two factories and three
  // interfaces give 16 + 2 + 9 = 27 entries.
  const std::u16string version = Utf8ToWide(std::to_string(lib.major) + "." + std::to_string(lib.minor));
  std::vector<comregistry::Entry> out;
  for (const TClassFactory& f : Factories()) {
    const TlbCoclass& c = f.Coclass();
    // The CLSID key holds the help text as its default value. Subkeys hold the server path with
    // apartment threading, the ProgID, the library id and the version. The ProgID key then points
    // back at the CLSID.
    const std::u16string key = u"HKEY_CLASSES_ROOT\\CLSID\\" + GuidToString(c.clsid);
    const std::u16string progId = Text(lib.name) + u"." + Text(c.name);
    out.push_back({key, u"", Text(c.help)});
    out.push_back({key + u"\\InprocServer32", u"", path});
    out.push_back({key + u"\\InprocServer32", u"ThreadingModel", u"Apartment"});
    out.push_back({key + u"\\ProgID", u"", progId});
    out.push_back({key + u"\\TypeLib", u"", libid});
    out.push_back({key + u"\\Version", u"", version});
    out.push_back({u"HKEY_CLASSES_ROOT\\" + progId, u"", Text(c.help)});
    out.push_back({u"HKEY_CLASSES_ROOT\\" + progId + u"\\Clsid", u"", GuidToString(c.clsid)});
  }
  // The type library: its name, where it is, and each interface it declares.
  const std::u16string libKey = u"HKEY_CLASSES_ROOT\\TypeLib\\" + libid + u"\\" + version;
  out.push_back({libKey, u"", Text(lib.name)});
  // The server path is registered under the library's locale id and a "linux" platform subkey.
  out.push_back({libKey + u"\\" + Utf8ToWide(std::to_string(lib.lcid)) + u"\\linux", u"", path});
  // Ordinary and event interfaces alike are registered against this library id and version.
  for (const auto& group : {lib.interfaces, lib.eventInterfaces})
    for (const TlbInterface* i : group) {
      const std::u16string key = u"HKEY_CLASSES_ROOT\\Interface\\" + GuidToString(i->iid);
      out.push_back({key, u"", Text(i->name)});
      out.push_back({key + u"\\TypeLib", u"", libid});
      out.push_back({key + u"\\TypeLib", u"Version", version});
    }
  return out;
}

// These are the roots to delete on unregistration: each factory's CLSID and ProgID keys, the
// library's TypeLib key above all its versions, and each interface key; every value written by
// RegistrationEntries lies under one of them.
std::vector<std::u16string> RegistrationKeys() {
  const TlbLibrary& lib = TessaroTypeLibrary();
  std::vector<std::u16string> keys;
  for (const TClassFactory& f : Factories()) {
    const TlbCoclass& c = f.Coclass();
    keys.push_back(u"HKEY_CLASSES_ROOT\\CLSID\\" + GuidToString(c.clsid));
    keys.push_back(u"HKEY_CLASSES_ROOT\\" + Text(lib.name) + u"." + Text(c.name));
  }
  keys.push_back(u"HKEY_CLASSES_ROOT\\TypeLib\\" + GuidToString(lib.libid));
  for (const auto& group : {lib.interfaces, lib.eventInterfaces})
    for (const TlbInterface* i : group) keys.push_back(u"HKEY_CLASSES_ROOT\\Interface\\" + GuidToString(i->iid));
  return keys;
}
