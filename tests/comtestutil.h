// Helpers of the automation tests: a scratch registration file and late-bound
// calls by member name.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/com/com.h"
#include "platform/platform_test_util.h"

namespace com_test_util {

// Points the registration file at a scratch folder for one test.
class ScratchRegistry {
 public:
  // The constructor keeps any value TESSARO_COM_REGISTRY already had, so the destructor can put it
  // back, then points the variable at registry.ini inside dir_; the file itself is not written
  // here.
  ScratchRegistry() {
    const char* old = std::getenv("TESSARO_COM_REGISTRY");
    had_ = old != nullptr;
    if (had_) old_ = old;
    path_ = WideToUtf8(dir_.File("registry.ini"));
    setenv("TESSARO_COM_REGISTRY", path_.c_str(), 1);
  }
  // Puts back the earlier value, or removes the variable if there was none, so later tests see the
  // environment as it was before this one.
  ~ScratchRegistry() {
    if (had_) setenv("TESSARO_COM_REGISTRY", old_.c_str(), 1);
    else unsetenv("TESSARO_COM_REGISTRY");
  }
  const std::string& Path() const { return path_; }
  const platform_test::ScratchDir& Dir() const { return dir_; }

 private:
  platform_test::ScratchDir dir_;
  std::string path_;
  std::string old_;
  // had_ tells an unset variable from one that was set, which old_ alone cannot show.
  bool had_ = false;
};

// A VARIANT argument made from a C++ value.
struct Arg {
  Variant v;
  Arg(int32_t i) {  // NOLINT: implicit on purpose, for argument lists
    v.vt = VT_I4;
    v.lVal = i;
  }
  Arg(const char16_t* s) {  // NOLINT
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(s);
  }
  Arg(IDispatch* d) {  // NOLINT
    v.vt = VT_DISPATCH;
    v.pdispVal = d;
    // The Arg takes a reference of its own to the object, so the caller's pointer can be released
    // independently.
    if (d != nullptr) d->AddRef();
  }
  Arg(const Arg& o) { VariantCopy(&v, &o.v); }
};

// The outcome of one late-bound call.
struct CallResult {
  HRESULT hr = S_OK;
  std::u16string source;
  std::u16string description;
  VARTYPE vt = VT_EMPTY;
  int32_t i = 0;
  std::u16string text;
  bool nullText = false;
  ComPtr<IDispatch> object;
};

// raw holds plain copies of the Args' VARIANTs, so the Args in the list keep ownership of their
// strings and objects for the whole call. Every part of the reply is copied into CallResult
// fields, so the result outlives result and e.
inline CallResult Call(IDispatch* object, std::u16string_view name, uint16_t flags,
                       std::initializer_list<Arg> args = {}) {
  std::vector<VARIANT> raw;
  for (const Arg& a : args) raw.push_back(a.v);
  Variant result;
  EXCEPINFO e{};
  CallResult r;
  r.hr = DispatchCall(object, name, flags, raw.data(), static_cast<uint32_t>(raw.size()), &result, &e);
  // Source and description are copied out before ClearExcepInfo clears the EXCEPINFO strings.
  r.source = std::u16string(BstrView(e.bstrSource));
  r.description = std::u16string(BstrView(e.bstrDescription));
  ClearExcepInfo(&e);
  r.vt = result.vt;
  switch (result.vt) {
    case VT_I4: r.i = result.lVal; break;
    // A VARIANT_BOOL true is -1, so a true result reads as i == -1 and false as 0.
    case VT_BOOL: r.i = result.boolVal; break;
    case VT_BSTR:
      r.text = std::u16string(BstrView(result.bstrVal));
      // nullText keeps whether the returned BSTR pointer was null, which text does not carry.
      r.nullText = result.bstrVal == nullptr;
      break;
    case VT_DISPATCH:
      // The extra reference belongs to r.object, alongside the one result itself holds.
      if (result.pdispVal != nullptr) result.pdispVal->AddRef();
      r.object = ComPtr<IDispatch>(result.pdispVal);
      break;
    default: break;
  }
  return r;
}

inline CallResult Get(IDispatch* o, std::u16string_view name, std::initializer_list<Arg> args = {}) {
  // PROPERTYGET and METHOD together let a name resolve whether it is a property or a method
  // without arguments.
  return Call(o, name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args);
}
// There is no default for args because a property put needs the new value.
inline CallResult Put(IDispatch* o, std::u16string_view name, std::initializer_list<Arg> args) {
  return Call(o, name, DISPATCH_PROPERTYPUT, args);
}
inline CallResult Method(IDispatch* o, std::u16string_view name, std::initializer_list<Arg> args = {}) {
  return Call(o, name, DISPATCH_METHOD, args);
}

}  // namespace com_test_util
