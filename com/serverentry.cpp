// The four entry points of libtessaro_ao.so.
#include <climits>
#include <cstdlib>
#include <dlfcn.h>

#include "com/autoobject.h"
#include "com/classfactory.h"
#include "platform/com/comregistry.h"

// C linkage and default visibility keep these four names unmangled and visible, so they can be
// found by name in the shared library.
#define TESSARO_EXPORT extern "C" __attribute__((visibility("default")))

namespace serverentry_cpp {

// The full path of this library.
std::u16string LibraryPath() {
  // dladdr on a function of this library reports the library's own file rather than the host
  // program's.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LibraryPath), &info) == 0 || info.dli_fname == nullptr) return {};
  char resolved[PATH_MAX];
  // realpath resolves relative paths and links; if it fails, the name the loader reported is kept.
  const char* path = realpath(info.dli_fname, resolved) != nullptr ? resolved : info.dli_fname;
  return Utf8ToWide(path);
}

}  // namespace serverentry_cpp

TESSARO_EXPORT HRESULT DllGetClassObject(const CLSID& Clsid, const IID& Iid, void** Object) {
  // Clearing first leaves the caller a null pointer on every failure.
  if (Object == nullptr) return E_POINTER;
  *Object = nullptr;
  IClassFactory* factory = FindClassFactory(Clsid);
  if (factory == nullptr) return CLASS_E_CLASSNOTAVAILABLE;
  return factory->QueryInterface(Iid, Object);
}

// S_FALSE while any server lock is held.
TESSARO_EXPORT HRESULT DllCanUnloadNow() { return ServerLockCount().load() > 0 ? S_FALSE : S_OK; }

TESSARO_EXPORT HRESULT DllRegisterServer() {
  try {
    const std::u16string path = serverentry_cpp::LibraryPath();
    // Without its own path the library registers nothing.
    if (path.empty()) return E_FAIL;
    return comregistry::WriteValues(RegistrationEntries(path)) ? S_OK : E_FAIL;
  } catch (...) {
    return E_FAIL;
  }
}

TESSARO_EXPORT HRESULT DllUnregisterServer() {
  try {
    // Any exception becomes E_FAIL, so none crosses the C boundary.
    return comregistry::DeleteTrees(RegistrationKeys()) ? S_OK : E_FAIL;
  } catch (...) {
    return E_FAIL;
  }
}
