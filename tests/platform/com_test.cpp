/*
 * Tests a COM-style layer: GUID text parsing and formatting, length-prefixed BSTR strings,
 * reference ownership in VARIANT copy and clear, per-thread error info, a file-backed registry of
 * keys and values under HKEY_CLASSES_ROOT, and the ways object creation fails. The registry tests
 * first build a ScratchRegistry, and the registry reports that object's Path() as its own
 * location. The reload test runs ordered steps against one file. It switches files through the
 * TESSARO_COM_REGISTRY environment variable and shifts the registry's clock with SetClockOffset,
 * which it resets when the test ends.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/com/com.h"
#include "comtestutil.h"
#include "platform/com/comregistry.h"

namespace com_test {

using com_test_util::ScratchRegistry;

// Each valid case must print back in canonical form: upper-case hex inside braces, so the
// lower-case second case comes back in capitals. The invalid cases cover missing braces, one hex
// digit too few or too many, a wrong separator, a non-hex digit and empty text.
TEST(ComGuid, TextRoundTrip) {
  const struct {
    const char16_t* text;
    bool valid;
    const char16_t* canonical;
  } cases[] = {
      {u"{00020400-0000-0000-C000-000000000046}", true, u"{00020400-0000-0000-C000-000000000046}"},
      {u"{1cf2b120-547d-101b-8e65-08002b2bd119}", true, u"{1CF2B120-547D-101B-8E65-08002B2BD119}"},
      {u"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}", true, u"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
      {u"00020400-0000-0000-C000-000000000046", false, nullptr},    // no braces
      {u"{00020400-0000-0000-C000-00000000004}", false, nullptr},   // short
      {u"{00020400-0000-0000-C000-0000000000467}", false, nullptr}, // long
      {u"{00020400+0000-0000-C000-000000000046}", false, nullptr},  // wrong separator
      {u"{0002040G-0000-0000-C000-000000000046}", false, nullptr},  // not hexadecimal
      {u"", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    GUID g{};
    // ASSERT stops at a wrong validity result, so text wrongly accepted is never formatted.
    ASSERT_EQ(GuidFromString(c.text, g), c.valid);
    if (c.valid) {
      EXPECT_EQ(GuidToString(g), c.canonical);
    }
  }
  // The parsed value must equal the library's IID_IDispatch constant and differ from IID_IUnknown,
  // so parsing fills the fields in the same layout as the constants.
  GUID g{};
  ASSERT_TRUE(GuidFromString(u"{00020400-0000-0000-C000-000000000046}", g));
  EXPECT_EQ(g, IID_IDispatch);
  EXPECT_FALSE(g == IID_IUnknown);
}

// Each string must keep its exact length, including the three-unit "a\0b", which a NUL-terminated
// count would cut to one, and a character outside the BMP, which takes two UTF-16 units.
TEST(ComBstr, LengthPrefixedText) {
  const std::u16string texts[] = {u"", u"a", u"select 1", std::u16string(u"a\0b", 3), u"\u00e9\U0001F600"};
  for (const auto& t : texts) {
    BSTR s = SysAllocString(t);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), t.size());
    EXPECT_EQ(BstrView(s), t);
    // A terminator follows the counted units, so s[t.size()] is readable and zero.
    EXPECT_EQ(s[t.size()], u'\0');
    SysFreeString(s);
  }
  // A null BSTR acts as an empty string: its length is zero, its view is empty, and freeing it is
  // accepted.
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_TRUE(BstrView(nullptr).empty());
  SysFreeString(nullptr);
}

// An object that counts its references.
class Counted final : public IDispatch {
 public:
  // Refuses every interface and nulls the out pointer, as callers expect on failure.
  HRESULT QueryInterface(const IID&, void** o) override {
    *o = nullptr;
    return E_NOINTERFACE;
  }
  // AddRef and Release only change refs and never delete, so the object can live on the stack and
  // the test can read its count directly.
  uint32_t AddRef() override { return ++refs; }
  uint32_t Release() override { return --refs; }
  HRESULT GetTypeInfoCount(uint32_t*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, const char16_t* const*, uint32_t, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT Invoke(DISPID, const IID&, LCID, uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*, uint32_t*) override {
    return E_NOTIMPL;
  }
  // Starts at 1 for the stack owner.
  uint32_t refs = 1;
};

TEST(ComVariant, CopyAndClearOwnTheirContents) {
  Counted object;
  {
    Variant a;
    a.vt = VT_DISPATCH;
    a.pdispVal = &object;
    // This reference belongs to a and brings refs to 2; a's destructor releases it.
    object.AddRef();
    Variant b;
    EXPECT_EQ(VariantCopy(&b, &a), S_OK);
    // The copy adds one reference for b: owner, a and b make 3.
    EXPECT_EQ(object.refs, 3u);
    // A copy that cleared b before reading from it would release the very pointer it copies; the
    // count staying at 3 shows this does not happen.
    EXPECT_EQ(VariantCopy(&b, &b), S_OK);  // copy onto itself changes nothing
    EXPECT_EQ(object.refs, 3u);
    Variant s;
    s.vt = VT_BSTR;
    s.bstrVal = SysAllocString(u"text");
    // Overwriting b clears its old contents first, so the interface it held is released: 3 drops
    // to 2.
    EXPECT_EQ(VariantCopy(&b, &s), S_OK);  // releases the interface it held
    EXPECT_EQ(object.refs, 2u);
    // The string is duplicated rather than shared, so b and s each free their own buffer.
    EXPECT_NE(b.bstrVal, s.bstrVal);
    EXPECT_EQ(BstrView(b.bstrVal), u"text");
  }
  // Leaving the scope destroys s, b and a; only a still held the interface, so the count falls
  // back to the owner's 1.
  EXPECT_EQ(object.refs, 1u);
  VARIANT e;
  VariantInit(&e);
  EXPECT_EQ(e.vt, VT_EMPTY);
  EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
}

TEST(ComErrorInfo, PerThreadAndHandedOverOnce) {
  const GUID g{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  SetErrorInfoFields(g, u"tessaro_ao.Tessaro", u"No driver", 7);
  std::atomic<HRESULT> other{S_OK};
  std::thread([&] {
    IErrorInfo* info = nullptr;
    // The thread's result goes into an atomic and is read only after join.
    other = GetErrorInfo(0, &info);
  }).join();
  EXPECT_EQ(other.load(), S_FALSE);

  IErrorInfo* info = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
  // ComPtr takes over the reference GetErrorInfo handed out and releases it at scope end.
  ComPtr<IErrorInfo> held(info);
  GUID got{};
  held->GetGUID(&got);
  EXPECT_EQ(got, g);
  // BStr wrappers receive strings through Out() and free them when destroyed.
  BStr source, description, help;
  held->GetSource(source.Out());
  held->GetDescription(description.Out());
  held->GetHelpFile(help.Out());
  EXPECT_EQ(source.View(), u"tessaro_ao.Tessaro");
  EXPECT_EQ(description.View(), u"No driver");
  // No help file was given, so the getter yields a null BSTR rather than an empty one.
  EXPECT_EQ(help.Get(), nullptr);
  uint32_t context = 0;
  held->GetHelpContext(&context);
  EXPECT_EQ(context, 7u);
  IErrorInfo* again = nullptr;
  // The first successful call emptied this thread's slot, so a second call gets S_FALSE and a null
  // pointer.
  EXPECT_EQ(GetErrorInfo(0, &again), S_FALSE);
  EXPECT_EQ(again, nullptr);
}

TEST(ComRegistry, KeysValuesAndTrees) {
  ScratchRegistry reg;
  EXPECT_EQ(comregistry::RegistryPath(), reg.Path());
  // A fresh scratch registry holds no keys, so the read returns an empty optional.
  EXPECT_FALSE(comregistry::ReadValue(u"HKEY_CLASSES_ROOT\\x"));
  // Each entry is key, value name and data; an empty name is the key's default value. {AB} begins
  // with the same text as {A}, which the tree deletion below relies on.
  ASSERT_TRUE(comregistry::WriteValues({
      {u"HKEY_CLASSES_ROOT\\CLSID\\{A}", u"", u"A Object"},
      {u"HKEY_CLASSES_ROOT\\CLSID\\{A}\\InprocServer32", u"", u"/lib/a.so"},
      {u"HKEY_CLASSES_ROOT\\CLSID\\{A}\\InprocServer32", u"ThreadingModel", u"Apartment"},
      {u"HKEY_CLASSES_ROOT\\CLSID\\{AB}", u"", u"sibling with a common prefix"},
  }));
  const struct {
    const char16_t* key;
    const char16_t* name;
    const char16_t* value;
  } reads[] = {
      {u"HKEY_CLASSES_ROOT\\CLSID\\{A}", u"", u"A Object"},
      {u"hkey_classes_root\\clsid\\{a}", u"", u"A Object"},
      {u"HKEY_CLASSES_ROOT\\CLSID\\{A}\\InprocServer32", u"threadingmodel", u"Apartment"},
      {u"HKEY_CLASSES_ROOT\\CLSID\\{A}\\InprocServer32", u"", u"/lib/a.so"},
      {u"HKEY_CLASSES_ROOT\\CLSID\\{A}", u"Missing", nullptr},
  };
  // Keys and value names match without regard to case; a missing value name yields nothing even
  // though its key exists.
  for (const auto& r : reads) {
    SCOPED_TRACE(WideToUtf8(r.key));
    const auto v = comregistry::ReadValue(r.key, r.name);
    if (r.value == nullptr) {
      EXPECT_FALSE(v);
    } else {
      // value_or supplies "?" so that a missing value fails the comparison visibly instead of
      // dereferencing an empty optional.
      EXPECT_EQ(v.value_or(u"?"), r.value);
    }
  }
  ASSERT_TRUE(comregistry::WriteValue(u"HKEY_CLASSES_ROOT\\CLSID\\{A}", u"", u"renamed"));
  EXPECT_EQ(comregistry::ReadValue(u"HKEY_CLASSES_ROOT\\CLSID\\{A}").value_or(u""), u"renamed");
  // Each listed key is removed with everything beneath it; the absent "none" key does not make the
  // call fail.
  ASSERT_TRUE(comregistry::DeleteTrees({u"HKEY_CLASSES_ROOT\\CLSID\\{A}", u"HKEY_CLASSES_ROOT\\none"}));
  EXPECT_FALSE(comregistry::KeyExists(u"HKEY_CLASSES_ROOT\\CLSID\\{A}"));
  EXPECT_FALSE(comregistry::KeyExists(u"HKEY_CLASSES_ROOT\\CLSID\\{A}\\InprocServer32"));
  // {AB} survives the deletion of {A}, so deletion matches whole path components rather than text
  // prefixes.
  EXPECT_TRUE(comregistry::KeyExists(u"HKEY_CLASSES_ROOT\\CLSID\\{AB}"));
}

// Reads keep the keys of the file last read; a file written behind their back (in
// place, replaced, removed, another path) is read again on the next read. The last
// steps run on a file whose times are more than a second old (the file's time put
// back, the registry's clock moved on), whose keys are kept.
TEST(ComRegistry, ReadsFollowChangesFromOutside) {
  ScratchRegistry reg;
  const std::string otherPath = reg.Path() + ".other";
  // With replace set, the data goes to a ".new" sibling that is renamed over the path, so the path
  // names a different file instead of the old one changed in place.
  const auto writeFile = [](const std::string& path, const std::string& value, bool replace) {
    const std::string target = replace ? path + ".new" : path;
    {
      std::ofstream out(target, std::ios::binary | std::ios::trunc);
      // One key whose default value, written as "@", holds the given text.
      out << "[HKEY_CLASSES_ROOT\\k]\n@=" << value << "\n";
    }
    if (replace) std::rename(target.c_str(), path.c_str());
  };
  // The file's modification time, read or set.
  const auto modified = [](const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    // st_mtim holds both seconds and nanoseconds.
    return st.st_mtim;
  };
  const auto setModified = [](const std::string& path, const timespec& time) {
    const timespec times[2] = {time, time};
    // Sets access and modification times to the same value.
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  // The file made old: its time put back, the clock moved on past its change time,
  // then read so that its keys are kept.
  const auto age = [&](const std::string& path) {
    // The modification time goes back 5 seconds and the registry's clock forward 5, so the file
    // looks about ten seconds old, well past the one second the kept-keys rule needs.
    timespec past = modified(path);
    past.tv_sec -= 5;
    setModified(path, past);
    comregistry::SetClockOffset(5);
    (void)comregistry::ReadValue(u"HKEY_CLASSES_ROOT\\k");
  };
  // Resets the offset when the test ends, even after a failed ASSERT returns early, so later tests
  // see the real clock.
  struct ClockBack {
    ~ClockBack() { comregistry::SetClockOffset(0); }
  } clockBack;
  // Steps share one file and run in order: "written again" follows "removed", and "back to the
  // first path" expects the "e" written two steps before.
  const struct {
    const char* name;
    std::function<void()> change;
    const char16_t* expected;  // nullptr: no value
  } steps[] = {
      {"written by this process", [] { comregistry::WriteValue(u"HKEY_CLASSES_ROOT\\k", u"", u"a"); }, u"a"},
      {"rewritten in place, other size", [&] { writeFile(reg.Path(), "bbb", false); }, u"bbb"},
      {"rewritten in place, same size", [&] { writeFile(reg.Path(), "ccc", false); }, u"ccc"},
      {"replaced by another file", [&] { writeFile(reg.Path(), "dd", true); }, u"dd"},
      {"removed", [&] { std::remove(reg.Path().c_str()); }, nullptr},
      {"written again", [&] { writeFile(reg.Path(), "e", false); }, u"e"},
      {"another path",
       [&] {
         // The other file exists before the variable points at it, so the next read finds "f".
         writeFile(otherPath, "f", false);
         setenv("TESSARO_COM_REGISTRY", otherPath.c_str(), 1);
       },
       u"f"},
      {"back to the first path", [&] { setenv("TESSARO_COM_REGISTRY", reg.Path().c_str(), 1); }, u"e"},
      {"kept file rewritten in place, same size",
       [&] {
         age(reg.Path());
         // "g" is the same size as the "e" left by earlier steps, so size alone cannot reveal the
         // change.
         writeFile(reg.Path(), "g", false);
       },
       u"g"},
      {"kept file rewritten in place, same size and time",
       [&] {
         age(reg.Path());
         // Size ("g" to "i") and modification time are both left unchanged, yet the read must
         // still return the new value.
         const timespec before = modified(reg.Path());
         writeFile(reg.Path(), "i", false);
         setModified(reg.Path(), before);
       },
       u"i"},
      {"kept file replaced", [&] {
         age(reg.Path());
         // "h" is the same size as "i", and the path now names a new file.
         writeFile(reg.Path(), "h", true);
       },
       u"h"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    // A read before the change fills what is kept.
    (void)comregistry::ReadValue(u"HKEY_CLASSES_ROOT\\k");
    step.change();
    const auto v = comregistry::ReadValue(u"HKEY_CLASSES_ROOT\\k");
    if (step.expected == nullptr) {
      EXPECT_FALSE(v);
      // A removed file leaves no key, not just a missing value.
      EXPECT_FALSE(comregistry::KeyExists(u"HKEY_CLASSES_ROOT\\k"));
    } else {
      EXPECT_EQ(v.value_or(u"?"), step.expected);
      EXPECT_TRUE(comregistry::KeyExists(u"HKEY_CLASSES_ROOT\\k"));
    }
  }
}

TEST(ComCreation, FailuresBeforeAnyServerCode) {
  ScratchRegistry reg;
  const CLSID unknown{0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
  CLSID clsid = unknown;
  // An unknown ProgID gives CO_E_CLASSSTRING and overwrites the preset CLSID with GUID_NULL.
  EXPECT_EQ(CLSIDFromProgID(u"tessaro_ao.Nothing", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(clsid, GUID_NULL);

  // A non-null starting value shows that a failed creation nulls the out pointer.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(unknown, nullptr, IID_IDispatch, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(CoCreateInstance(unknown, nullptr, IID_IDispatch, nullptr), E_POINTER);

  // CLSID keys are named by the GUID's canonical text form.
  const std::u16string key = u"HKEY_CLASSES_ROOT\\CLSID\\" + GuidToString(unknown);
  // Registers a ProgID that maps to the CLSID, and an in-process server path that does not exist.
  ASSERT_TRUE(comregistry::WriteValues({
      {u"HKEY_CLASSES_ROOT\\demo.Missing\\Clsid", u"", GuidToString(unknown)},
      {key + u"\\InprocServer32", u"", u"/nonexistent/libnothing.so"},
  }));
  // The ProgID lookup ignores case: it was registered as "demo.Missing".
  ASSERT_EQ(CLSIDFromProgID(u"DEMO.missing", &clsid), S_OK);
  EXPECT_EQ(clsid, unknown);
  // Now that the class is registered, the failure moves from REGDB_E_CLASSNOTREG to
  // CO_E_DLLNOTFOUND because the library cannot be loaded.
  EXPECT_EQ(CoCreateInstance(clsid, nullptr, IID_IDispatch, &object), CO_E_DLLNOTFOUND);
  EXPECT_EQ(RegisterServerLibrary("/nonexistent/libnothing.so", true), CO_E_DLLNOTFOUND);
}

}  // namespace com_test
