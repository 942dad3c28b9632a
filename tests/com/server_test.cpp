// The server as a client sees it: registered in a scratch registration file,
// created by programmatic identifier, driven by member name through IDispatch.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>

#include "com/typelib.h"
#include "comtestutil.h"
#include "platform/codepage.h"
#include "platform/com/comregistry.h"

namespace server_test {

using namespace com_test_util;

// SqlText and FormattedSqlText read back with every line ending in CR LF, the last one included,
// so expected texts add this to the text that was put.
constexpr char16_t kCrLf[] = u"\r\n";

// Each test gets its own registration: SetUp registers the server library in the scratch registry,
// so progId lookups work. TearDown resets the options, which live once per process in the server
// and would otherwise carry into later tests.
class Server : public testing::Test {
 protected:
  // ASSERT in SetUp stops the test when registration fails, so no test runs against classes it
  // cannot create.
  void SetUp() override { ASSERT_EQ(RegisterServerLibrary(TESSARO_AO_LIBRARY, true), S_OK); }
  // The options are reset by reading an unnamed config file. The OptionsConfigFile test shows
  // ReadConfig of a file it cannot read putting IndentLen back to its default of 2. This needs the
  // server to still be registered, which is why the registration test registers again after
  // unregistering.
  void TearDown() override {
    // The options are process-wide in the server: back to their defaults.
    ComPtr<IDispatch> options = Create(u"tessaro_ao.LzFmtOpt");
    Put(options.Get(), u"ConfigFile", {u""});
    Method(options.Get(), u"ReadConfig");
  }

  // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning void.
  // On failure the failure is recorded and the returned pointer is empty.
  static ComPtr<IDispatch> Create(std::u16string_view progId) {
    CLSID clsid{};
    ComPtr<IDispatch> object;
    EXPECT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, IID_IDispatch, object.OutVoid()), S_OK);
    return object;
  }
  // A main object with a driver of the vendor.
  static ComPtr<IDispatch> MainObject(int32_t vendor = 0) {
    // Vendor numbers as the tests use them: 0 gives an MSSQL driver (the XML output names it) and
    // 1 is Oracle.
    ComPtr<IDispatch> t = Create(u"tessaro_ao.Tessaro");
    EXPECT_EQ(Method(t.Get(), u"CreateInstance", {vendor}).hr, S_OK);
    return t;
  }

  // The scratch registration file (Path) and a scratch directory (Dir) for input and INI files.
  // TESSARO_COM_REGISTRY is set back to Path after being pointed elsewhere.
  ScratchRegistry registry_;
};

// Checks the keys registration writes, that unregistering removes them, and that an unwritable
// registration file fails both registering and unregistering.
TEST_F(Server, RegistrationWritesEveryClassAndRemovesIt) {
  const struct {
    const char16_t* key;
    const char16_t* name;
    const char16_t* value;  // null: only present
  } cases[] = {
      {u"HKEY_CLASSES_ROOT\\tessaro_ao.Tessaro", u"", u"CustomTessaro Object"},
      {u"HKEY_CLASSES_ROOT\\tessaro_ao.SourceToken", u"", u"SourceToken Object"},
      {u"HKEY_CLASSES_ROOT\\tessaro_ao.LzFmtOpt\\Clsid", u"", nullptr},
  };
  // ReadValue gives an empty result for a missing key or value, so ASSERT_TRUE checks presence
  // before the text is compared.
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.key));
    const auto v = comregistry::ReadValue(c.key, c.name);
    ASSERT_TRUE(v);
    if (c.value != nullptr) {
      EXPECT_EQ(*v, c.value);
    }
  }
  // The CLSID is not known to the test; it is found through the progId and then used to build the
  // CLSID key path.
  CLSID clsid{};
  ASSERT_EQ(CLSIDFromProgID(u"tessaro_ao.Tessaro", &clsid), S_OK);
  const std::u16string key = u"HKEY_CLASSES_ROOT\\CLSID\\" + GuidToString(clsid);
  EXPECT_EQ(comregistry::ReadValue(key).value_or(u""), u"CustomTessaro Object");
  // InprocServer32 holds an absolute path to the shared library; the unload test reads this same
  // value to ask whether the library is loaded.
  const std::u16string path = comregistry::ReadValue(key + u"\\InprocServer32").value_or(u"");
  EXPECT_EQ(path.front(), u'/');
  EXPECT_NE(path.find(u"libtessaro_ao.so"), std::u16string::npos);
  EXPECT_EQ(comregistry::ReadValue(key + u"\\InprocServer32", u"ThreadingModel").value_or(u""), u"Apartment");
  EXPECT_EQ(comregistry::ReadValue(key + u"\\ProgID").value_or(u""), u"tessaro_ao.Tessaro");
  EXPECT_EQ(comregistry::ReadValue(key + u"\\Version").value_or(u""), u"0.9");
  EXPECT_TRUE(comregistry::ReadValue(key + u"\\TypeLib"));
  // Declared only: no class is registered for it.
  EXPECT_FALSE(comregistry::KeyExists(u"HKEY_CLASSES_ROOT\\tessaro_ao.Lz_Ident"));

  // Unregistering removes both the CLSID key and the progId key, so the progId no longer resolves.
  ASSERT_EQ(RegisterServerLibrary(TESSARO_AO_LIBRARY, false), S_OK);
  EXPECT_FALSE(comregistry::KeyExists(key));
  EXPECT_FALSE(comregistry::KeyExists(u"HKEY_CLASSES_ROOT\\tessaro_ao.Tessaro"));
  EXPECT_EQ(CLSIDFromProgID(u"tessaro_ao.Tessaro", &clsid), CO_E_CLASSSTRING);
  // Registering again is needed before anything else runs, because TearDown creates an options
  // object by progId.
  ASSERT_EQ(RegisterServerLibrary(TESSARO_AO_LIBRARY, true), S_OK);

  // A registration file that cannot be written fails both ways with E_FAIL.
  setenv("TESSARO_COM_REGISTRY", "/proc/tessaro-none/registry.ini", 1);
  EXPECT_EQ(RegisterServerLibrary(TESSARO_AO_LIBRARY, true), E_FAIL);
  EXPECT_EQ(RegisterServerLibrary(TESSARO_AO_LIBRARY, false), E_FAIL);
  // Points registration back at the fixture's scratch file, so later registrations in this process
  // use it.
  setenv("TESSARO_COM_REGISTRY", registry_.Path().c_str(), 1);
}

// Drives the class factories through the registry, then the library's DllGetClassObject directly,
// checking the result code and whether an object comes back.
TEST_F(Server, ClassFactoryResults) {
  const struct {
    const char16_t* progId;
    bool outer;
    const IID* iid;
    HRESULT expected;
  } cases[] = {
      {u"tessaro_ao.Tessaro", false, &IID_IDispatch, S_OK},
      {u"tessaro_ao.LzFmtOpt", false, &IID_IUnknown, S_OK},
      {u"tessaro_ao.Tessaro", true, &IID_IDispatch, CLASS_E_NOAGGREGATION},
      {u"tessaro_ao.Tessaro", false, &IID_IClassFactory, E_NOINTERFACE},
      // A token is no node: the new object lacks ILz_Node and is released.
      {u"tessaro_ao.SourceToken", false, &IID_ILz_Node, E_NOINTERFACE},
      {u"tessaro_ao.Lz_Attr", false, &IID_ILz_Node, S_OK},
  };
  // For each case the factory is fetched fresh and asked for the case's interface.
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.progId));
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(c.progId, &clsid), S_OK);
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(clsid, IID_IClassFactory, factory.OutVoid()), S_OK);
    ComPtr<IUnknown> outer;
    // The outer unknown is another server object; any non-null outer must be refused, since no
    // class supports aggregation.
    if (c.outer) outer = ComPtr<IUnknown>(static_cast<IUnknown*>(Create(u"tessaro_ao.LzFmtOpt").Detach()));
    ComPtr<IUnknown> object;
    // The object comes back only on S_OK; on a refused interface the new object is released and
    // the out pointer stays null.
    EXPECT_EQ(factory->CreateInstance(outer.Get(), *c.iid, object.OutVoid()), c.expected);
    EXPECT_EQ(static_cast<bool>(object), c.expected == S_OK);
    // A null out pointer is refused with E_POINTER before any object is made.
    EXPECT_EQ(factory->CreateInstance(nullptr, *c.iid, nullptr), E_POINTER);
  }
  // The entry point itself: Lz_Ident is declared and implemented by nothing.
  void* handle = dlopen(TESSARO_AO_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  // Calling the export directly bypasses the registry, so a CLSID that is declared but never
  // registered can be tried.
  auto getClassObject = reinterpret_cast<DllGetClassObjectFunc>(dlsym(handle, "DllGetClassObject"));
  ASSERT_NE(getClassObject, nullptr);
  const struct {
    const CLSID clsid;
    const IID* iid;
    HRESULT expected;
  } entries[] = {
      {FindTlbCoclass("Lz_Ident")->clsid, &IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
      {GUID{0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}}, &IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE},
      {FindTlbCoclass("Tessaro")->clsid, &IID_IDispatch, E_NOINTERFACE},
      {FindTlbCoclass("Tessaro")->clsid, &IID_IUnknown, S_OK},
      {FindTlbCoclass("SubStitutionVarProcess")->clsid, &IID_IClassFactory, S_OK},
  };
  // The Tessaro entries show the class object answers IUnknown but not IDispatch, while an unknown
  // or unimplemented CLSID gives CLASS_E_CLASSNOTAVAILABLE.
  for (const auto& e : entries) {
    SCOPED_TRACE(WideToUtf8(GuidToString(e.clsid)));
    // The out pointer starts non-null so the check below proves failures clear it.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(getClassObject(e.clsid, *e.iid, &object), e.expected);
    EXPECT_EQ(object != nullptr, e.expected == S_OK);
  }
  // Balances the RTLD_NOLOAD dlopen, which took a reference on the already loaded library.
  dlclose(handle);
}

// Puts SQL into an MSSQL driver and checks that the three parse requests agree on error count and
// messages.
TEST_F(Server, MainObjectRunsTheDriver) {
  ComPtr<IDispatch> t = MainObject(0);
  const std::u16string sql = u"select a from t where x = 1";
  ASSERT_EQ(Put(t.Get(), u"SqlText", {sql.c_str()}).hr, S_OK);
  EXPECT_EQ(Get(t.Get(), u"SqlText").text, sql + kCrLf);
  // Splitting alone finds no error; the three parse requests are one operation
  // (their count follows the dialect's grammar).
  const CallResult raw = Method(t.Get(), u"GetRawSqlStatements");
  EXPECT_EQ(raw.hr, S_OK);
  EXPECT_EQ(raw.vt, VT_I4);
  EXPECT_EQ(raw.i, 0);
  // Parse returns the error count in its result value, and ErrorCount must match it.
  const CallResult parsed = Method(t.Get(), u"Parse");
  const std::u16string messages = Get(t.Get(), u"ErrorMessages").text;
  EXPECT_EQ(Get(t.Get(), u"ErrorCount").i, parsed.i);
  // CheckSyntax and ParseSqlStatements must give the same count and the same message text as
  // Parse.
  for (const char16_t* run : {u"CheckSyntax", u"ParseSqlStatements"}) {
    SCOPED_TRACE(WideToUtf8(run));
    const CallResult r = Method(t.Get(), run);
    EXPECT_EQ(r.hr, S_OK);
    EXPECT_EQ(r.i, parsed.i);
    EXPECT_EQ(Get(t.Get(), u"ErrorMessages").text, messages);
  }
  // Lines split at CR, LF, CR LF and the line separator.
  ASSERT_EQ(Put(t.Get(), u"SqlText", {u"a\rb\nc\r\nd\u2028e"}).hr, S_OK);
  // Each of the four break forms counts as one break, so five pieces give five CR LF endings.
  EXPECT_EQ(Get(t.Get(), u"SqlText").text, u"a\r\nb\r\nc\r\nd\r\ne\r\n");
  ASSERT_EQ(Put(t.Get(), u"FormattedSqlText", {u"x\u2028y"}).hr, S_OK);
  EXPECT_EQ(Get(t.Get(), u"FormattedSqlText").text, u"x\r\ny\r\n");

  ASSERT_EQ(Put(t.Get(), u"FormattedSqlfilename", {u"out.sql"}).hr, S_OK);
  EXPECT_EQ(Get(t.Get(), u"FormattedSqlfilename").text, u"out.sql");
  // Sets the output file name back to empty so this test leaves no name behind.
  ASSERT_EQ(Put(t.Get(), u"FormattedSqlfilename", {u""}).hr, S_OK);
}

// Loads SQL from a file, then shows that a missing file surfaces as a parse error rather than as a
// call failure.
TEST_F(Server, InputFileAndErrors) {
  const std::string file = WideToUtf8(registry_.Dir().File("input.sql"));
  // The stream is a temporary, so it is closed and flushed at the end of this statement, before
  // the server reads the file.
  std::ofstream(file) << "select 1 from t\n";
  ComPtr<IDispatch> t = MainObject(0);
  ASSERT_EQ(Put(t.Get(), u"Sqlfilename", {Utf8ToWide(file).c_str()}).hr, S_OK);
  EXPECT_EQ(Get(t.Get(), u"Sqlfilename").text, Utf8ToWide(file));
  EXPECT_EQ(Method(t.Get(), u"GetRawSqlStatements").i, 0);
  // GetRawSqlStatements loads the file into SqlText, and its LF ending reads back as CR LF.
  EXPECT_EQ(Get(t.Get(), u"SqlText").text, std::u16string(u"select 1 from t") + kCrLf);

  ASSERT_EQ(Put(t.Get(), u"Sqlfilename", {u"/nonexistent/input.sql"}).hr, S_OK);
  const CallResult r = Method(t.Get(), u"Parse");
  EXPECT_EQ(r.hr, S_OK);  // a failed preparation is a result, not a failure
  // Parse reports a negative value, the single error is counted, and the text names the missing
  // file with the server's own wording.
  EXPECT_LT(r.i, 0);
  EXPECT_EQ(Get(t.Get(), u"ErrorCount").i, 1);
  EXPECT_NE(Get(t.Get(), u"ErrorMessages").text.find(u"does not exists!"), std::u16string::npos);
}

// Until CreateInstance succeeds there is no driver: members that need one fail with E_UNEXPECTED
// and error info, while the rest answer.
TEST_F(Server, MembersBeforeCreateInstance) {
  ComPtr<IDispatch> t = Create(u"tessaro_ao.Tessaro");
  const struct {
    const char16_t* member;
    uint16_t flags;
    HRESULT expected;
  } cases[] = {
      {u"Parse", DISPATCH_METHOD, E_UNEXPECTED},
      {u"SqlText", DISPATCH_PROPERTYGET, E_UNEXPECTED},
      {u"ErrorCount", DISPATCH_PROPERTYGET, E_UNEXPECTED},
      {u"ToHtml", DISPATCH_METHOD, E_UNEXPECTED},
      {u"XmlText", DISPATCH_PROPERTYGET, E_UNEXPECTED},
      {u"VersionMsg", DISPATCH_PROPERTYGET, S_OK},
      {u"CheckSyntaxOnly", DISPATCH_PROPERTYGET, S_OK},
      {u"HeaderSourceCode", DISPATCH_PROPERTYGET, S_OK},
      {u"TriggerList", DISPATCH_PROPERTYGET, S_OK},
      {u"CreateLangConverter", DISPATCH_METHOD, S_OK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.member));
    // Each member is called with no arguments, as a get or a method according to its flags.
    const CallResult r = Call(t.Get(), c.member, c.flags);
    EXPECT_EQ(r.hr, c.expected);
    // Only the failures are checked for error info: the source must be the class's progId and the
    // description must not be empty.
    if (c.expected == E_UNEXPECTED) {
      EXPECT_EQ(r.source, u"tessaro_ao.Tessaro");
      EXPECT_FALSE(r.description.empty());
    }
  }
  EXPECT_EQ(Put(t.Get(), u"SqlText", {u"select 1"}).hr, E_UNEXPECTED);
  // A vendor without a scanner fails and leaves the object without a driver.
  EXPECT_EQ(Method(t.Get(), u"CreateInstance", {4}).hr, E_UNEXPECTED);
  EXPECT_EQ(Method(t.Get(), u"Parse").hr, E_UNEXPECTED);
}

// A refused vendor leaves the Oracle driver and its text in place; a valid one replaces the
// driver.
TEST_F(Server, FailedCreateInstanceKeepsTheDriver) {
  ComPtr<IDispatch> t = MainObject(1);
  ASSERT_EQ(Put(t.Get(), u"SqlText", {u"select 1 from dual"}).hr, S_OK);
  const CallResult r = Method(t.Get(), u"CreateInstance", {9});
  EXPECT_EQ(r.hr, E_UNEXPECTED);
  EXPECT_EQ(r.source, u"tessaro_ao.Tessaro");
  // The SqlText put before the failed call is still there, so the old driver was kept.
  EXPECT_EQ(Get(t.Get(), u"SqlText").text, std::u16string(u"select 1 from dual") + kCrLf);
  // Only the low byte names the vendor: 256 is SQL Server.
  EXPECT_EQ(Method(t.Get(), u"CreateInstance", {256}).hr, S_OK);
  // The new driver starts with no text, and empty text reads back with no CR LF.
  EXPECT_EQ(Get(t.Get(), u"SqlText").text, u"");
}

// Members without behaviour answer S_OK with empty results; one boolean shows VARIANT_BOOL values.
TEST_F(Server, StubsAndBooleans) {
  ComPtr<IDispatch> t = MainObject(0);
  const CallResult errors = Get(t.Get(), u"SyntaxErrors", {5});
  EXPECT_EQ(errors.hr, S_OK);
  EXPECT_EQ(errors.vt, VT_EMPTY);
  // Putting a syntax error with index 5 and value 7 is accepted and changes nothing that can be
  // read.
  EXPECT_EQ(Put(t.Get(), u"SyntaxErrors", {5, 7}).hr, S_OK);
  for (const char16_t* list : {u"DBObjectList", u"TableList", u"FieldList", u"FunctionList", u"ProcedureList",
                               u"TriggerList", u"SubstitutionVarList"}) {
    SCOPED_TRACE(WideToUtf8(list));
    const CallResult r = Get(t.Get(), list);
    EXPECT_EQ(r.hr, S_OK);
    EXPECT_EQ(r.vt, VT_DISPATCH);
    // Each list member returns a VT_DISPATCH variant holding a null object.
    EXPECT_FALSE(r.object);
  }
  const CallResult version = Get(t.Get(), u"VersionId");
  EXPECT_EQ(version.vt, VT_BSTR);
  EXPECT_TRUE(version.nullText);
  EXPECT_EQ(Put(t.Get(), u"CheckSyntaxOnly", {1}).hr, S_OK);
  // CheckSyntaxOnly accepts a put, but it still reads 0 afterwards.
  EXPECT_EQ(Get(t.Get(), u"CheckSyntaxOnly").i, 0);

  // A real boolean: 1 reads back as -1.
  EXPECT_EQ(Get(t.Get(), u"IsProcessSubstitutionVar").i, 0);
  ASSERT_EQ(Put(t.Get(), u"IsProcessSubstitutionVar", {1}).hr, S_OK);
  const CallResult on = Get(t.Get(), u"IsProcessSubstitutionVar");
  EXPECT_EQ(on.vt, VT_BOOL);
  EXPECT_EQ(on.i, -1);
  // The default follows the vendor: a fresh Oracle driver already reads true.
  EXPECT_EQ(Get(MainObject(1).Get(), u"IsProcessSubstitutionVar").i, -1);  // Oracle's default
}

// Every conversion sets its own variable name for the run and must restore the global
// OutputVarname, seen through a separate options object.
TEST_F(Server, ConversionsKeepTheVariableName) {
  ComPtr<IDispatch> t = MainObject(0);
  ComPtr<IDispatch> options = Create(u"tessaro_ao.LzFmtOpt");
  ASSERT_EQ(Put(options.Get(), u"OutputVarname", {u"kept"}).hr, S_OK);
  ASSERT_EQ(Put(t.Get(), u"SqlText", {u"select a from t"}).hr, S_OK);
  for (const char16_t* m : {u"ToJava", u"ToJavaStringBuffer", u"ToVb", u"ToCSharp", u"ToCSharpStringBuilder",
                            u"ToPascal", u"ToVc"}) {
    SCOPED_TRACE(WideToUtf8(m));
    EXPECT_EQ(Method(t.Get(), m, {u"sqlvar"}).hr, S_OK);
    EXPECT_EQ(Get(options.Get(), u"OutputVarname").text, u"kept");
  }
  // These conversions take no variable name argument; the name must survive them as well.
  for (const char16_t* m : {u"ToProc", u"ToProCobol", u"ToHtml", u"ToHtml2", u"ToRTF"}) {
    SCOPED_TRACE(WideToUtf8(m));
    EXPECT_EQ(Method(t.Get(), m).hr, S_OK);
    EXPECT_EQ(Get(options.Get(), u"OutputVarname").text, u"kept");
  }
  // Also when the run fails to read its input.
  ASSERT_EQ(Put(t.Get(), u"Sqlfilename", {u"/nonexistent/input.sql"}).hr, S_OK);
  // An unreadable input still gives S_OK here, and the name is restored on that path too.
  EXPECT_EQ(Method(t.Get(), u"ToJava", {u"sqlvar"}).hr, S_OK);
  EXPECT_EQ(Get(options.Get(), u"OutputVarname").text, u"kept");
}

// Checks the XML rendering of a parsed script and, for a missing input file, the exact error
// document.
TEST_F(Server, XmlAndTextFromParseTree) {
  ComPtr<IDispatch> t = MainObject(0);
  ASSERT_EQ(Put(t.Get(), u"SqlText", {u"select a from t"}).hr, S_OK);
  // The driver's rendering: the declaration, then each part on a line of its own.
  const std::u16string xml = Get(t.Get(), u"XmlText").text;
  // rfind with position 0 can only match at the start, so comparing with 0 is a starts-with check.
  EXPECT_EQ(xml.rfind(u"<?xml version=\"1.0\" ?>\r\n<sqlscript dbvendor=\"MSSQL\">\r\n<", 0), 0u)
      << WideToUtf8(xml);
  EXPECT_NE(xml.find(u"<attr>"), std::u16string::npos);
  // The closing part "\r\n</sqlscript>" is 2 + 12 = 14 characters, so the last 14 must be exactly
  // that.
  EXPECT_EQ(xml.substr(xml.size() - 14), u"\r\n</sqlscript>");
  EXPECT_EQ(Method(t.Get(), u"GetTextFromParseTree").hr, S_OK);

  // The angle brackets in the file name show that the error text is escaped, as &lt; and &gt;.
  ASSERT_EQ(Put(t.Get(), u"Sqlfilename", {u"/nonexistent/<input>.sql"}).hr, S_OK);
  EXPECT_EQ(Get(t.Get(), u"XmlText").text,
            u"<?xml version=\"1.0\" ?>\r\n<sqlscript dbvendor=\"MSSQL\">\r\n<SyntaxError>\r\n"
            u"(0,0) expected token:/nonexistent/&lt;input&gt;.sql does not exists!\r\n"
            u"</SyntaxError>\r\n</sqlscript>");
}

// A converter can be made without CreateInstance, and every call gives a new wrapper. Its settable
// members accept puts but read back 0 or null.
TEST_F(Server, LanguageConverter) {
  ComPtr<IDispatch> t = Create(u"tessaro_ao.Tessaro");
  const CallResult first = Method(t.Get(), u"CreateLangConverter");
  const CallResult second = Method(t.Get(), u"CreateLangConverter");
  ASSERT_TRUE(first.object && second.object);
  EXPECT_NE(first.object.Get(), second.object.Get());
  IDispatch* c = first.object.Get();
  EXPECT_EQ(Put(c, u"fontsize", {12}).hr, S_OK);
  EXPECT_EQ(Get(c, u"fontsize").i, 0);
  EXPECT_EQ(Put(c, u"fontname", {u"Arial"}).hr, S_OK);
  EXPECT_TRUE(Get(c, u"fontname").nullText);
  EXPECT_TRUE(Get(c, u"ConfigFile").nullText);
  EXPECT_EQ(Method(c, u"ReadConfig").hr, S_OK);
  EXPECT_EQ(Method(c, u"SaveConfig").hr, S_OK);
  // Any index, even 1000, gives an attributes object; the indexes are not checked as
  // HighlightingElements checks them.
  for (int32_t index : {0, 5, 33, 1000}) {
    SCOPED_TRACE(index);
    const CallResult attrs = Get(c, u"SQLFormatKindAttrs", {index});
    ASSERT_EQ(attrs.hr, S_OK);
    ASSERT_TRUE(attrs.object);
    const CallResult fg = Get(attrs.object.Get(), u"Foreground");
    // The attributes behind a converter refuse both get and put with E_UNEXPECTED, and the error
    // source is the attributes class.
    EXPECT_EQ(fg.hr, E_UNEXPECTED);
    EXPECT_EQ(fg.source, u"tessaro_ao.LzHighlighterAttributes");
    EXPECT_EQ(Put(attrs.object.Get(), u"StyleBold", {1}).hr, E_UNEXPECTED);
  }
}

// Reads the option defaults, then checks how puts are clamped, masked, aliased or turned into
// booleans.
TEST_F(Server, OptionsDefaultsAndValues) {
  ComPtr<IDispatch> o = Create(u"tessaro_ao.LzFmtOpt");
  const struct {
    const char16_t* member;
    int32_t number;
    const char16_t* text;  // string properties
  } defaults[] = {
      {u"IndentLen", 2, nullptr},          {u"LineWidth", 999, nullptr},
      {u"MaxLengthPerLine", 999, nullptr}, {u"case_identifier", 3, nullptr},
      {u"case_keywords", 0, nullptr},      {u"case_funcname", 2, nullptr},
      {u"TabSize", 2, nullptr},            {u"AlignAliasInSelectList", -1, nullptr},
      {u"AndOrUnderWhere", 0, nullptr},    {u"FunctionCall_Parameters_Style", 1, nullptr},
      {u"BEStyle_BlockIndentSize", 4, nullptr}, {u"linenumber_rightmargin", 2, nullptr},
      {u"HighlightingFontsize", 10, nullptr},   {u"NoEmptyLinesBetweenMultiSetStmts", -1, nullptr},
      {u"OutputVarname", 0, u"varname1"},  {u"QuotedCharOfEachLine", 0, u"\""},
      {u"HighlightingFontname", 0, u"Courier New"}, {u"DictionaryFile", 0, u"english.dic"},
      {u"javaLastCharOfLastLine", 0, u"\";"},
  };
  // The text column picks string members; the rest compare as numbers, where -1 is a true boolean.
  for (const auto& d : defaults) {
    SCOPED_TRACE(WideToUtf8(d.member));
    const CallResult r = Get(o.Get(), d.member);
    ASSERT_EQ(r.hr, S_OK);
    if (d.text != nullptr) {
      EXPECT_EQ(r.text, d.text);
    } else {
      EXPECT_EQ(r.i, d.number);
    }
  }
  const struct {
    const char16_t* member;
    int32_t put;
    const char16_t* readMember;
    int32_t read;
  } values[] = {
      {u"TabSize", 45, u"TabSize", 30},
      {u"TabSize", -3, u"TabSize", 0},
      {u"BEStyle_Block_leftBEIndentSize", 45, u"BEStyle_Block_leftBEIndentSize", 45},
      {u"MaxLengthPerLine", 80, u"LineWidth", 80},
      {u"LineWidth", 120, u"MaxLengthPerLine", 120},
      {u"case_keywords", 257, u"case_keywords", 1},
      {u"OutputFmt", 3, u"OutputFmt", 3},
      {u"UseTab", 1, u"UseTab", -1},
      {u"UseTab", 0, u"UseTab", 0},
  };
  for (const auto& v : values) {
    SCOPED_TRACE(WideToUtf8(v.member) + " " + std::to_string(v.put));
    ASSERT_EQ(Put(o.Get(), v.member, {v.put}).hr, S_OK);
    EXPECT_EQ(Get(o.Get(), v.readMember).i, v.read);
  }
  // Only the first character is kept: "abc" reads "a".
  ASSERT_EQ(Put(o.Get(), u"QuotedCharOfEachLine", {u"abc"}).hr, S_OK);
  EXPECT_EQ(Get(o.Get(), u"QuotedCharOfEachLine").text, u"a");
  // An empty put stores a NUL, which reads back as a one-character string.
  ASSERT_EQ(Put(o.Get(), u"QuotedCharOfEachLine", {u""}).hr, S_OK);
  EXPECT_EQ(Get(o.Get(), u"QuotedCharOfEachLine").text, std::u16string(1, u'\0'));
  // The font name is kept in the ANSI code page, the server's as this process's
  // locale gives it (the test runs under a UTF-8 locale and under Windows-1252).
  ASSERT_EQ(Put(o.Get(), u"HighlightingFontname", {u"Caf\u00e9 \u4e00"}).hr, S_OK);
  // Under Windows-1252, é survives and the CJK character becomes '?'.
  EXPECT_EQ(Get(o.Get(), u"HighlightingFontname").text,
            ProcessLocaleCodePage() == CP_UTF8 ? u"Caf\u00e9 \u4e00" : u"Caf\u00e9 ?");

  // Every options object shows the one global options object.
  ComPtr<IDispatch> other = Create(u"tessaro_ao.LzFmtOpt");
  ASSERT_EQ(Put(other.Get(), u"IndentLen", {7}).hr, S_OK);
  EXPECT_EQ(Get(o.Get(), u"IndentLen").i, 7);
}

// SaveConfig and ReadConfig return 0 on success. A file that cannot be read returns -1 and
// restores the defaults, while keeping the file name.
TEST_F(Server, OptionsConfigFile) {
  ComPtr<IDispatch> o = Create(u"tessaro_ao.LzFmtOpt");
  const std::u16string ini = registry_.Dir().File("options.ini");
  ASSERT_EQ(Put(o.Get(), u"IndentLen", {9}).hr, S_OK);
  ASSERT_EQ(Put(o.Get(), u"ConfigFile", {ini.c_str()}).hr, S_OK);
  EXPECT_EQ(Method(o.Get(), u"SaveConfig").i, 0);
  ASSERT_EQ(Put(o.Get(), u"IndentLen", {4}).hr, S_OK);
  // IndentLen was changed to 4 after saving, so reading 9 back proves the value came from the
  // file.
  EXPECT_EQ(Method(o.Get(), u"ReadConfig").i, 0);
  EXPECT_EQ(Get(o.Get(), u"IndentLen").i, 9);

  const std::u16string missing = registry_.Dir().File("missing.ini");
  ASSERT_EQ(Put(o.Get(), u"ConfigFile", {missing.c_str()}).hr, S_OK);
  EXPECT_EQ(Method(o.Get(), u"ReadConfig").i, -1);
  EXPECT_EQ(Get(o.Get(), u"IndentLen").i, 2);
  EXPECT_EQ(Get(o.Get(), u"ConfigFile").text, missing);
  EXPECT_EQ(Method(o.Get(), u"QuickSetAllAlignStyle").hr, S_OK);
  EXPECT_EQ(Method(o.Get(), u"QuickSetAllAlignOption").hr, S_OK);
}

// Two wrappers of element 5 are distinct objects over the same attributes, so a put through one
// reads back through the other.
TEST_F(Server, HighlightAttributes) {
  ComPtr<IDispatch> o = Create(u"tessaro_ao.LzFmtOpt");
  const CallResult a = Get(o.Get(), u"HighlightingElements", {5});
  const CallResult b = Get(o.Get(), u"HighlightingElements", {5});
  ASSERT_TRUE(a.object && b.object);
  EXPECT_NE(a.object.Get(), b.object.Get());
  ASSERT_EQ(Put(a.object.Get(), u"StyleBold", {5}).hr, S_OK);
  // StyleBold stores any non-zero value as 1, not as the -1 of VARIANT_BOOL.
  EXPECT_EQ(Get(b.object.Get(), u"StyleBold").i, 1);
  ASSERT_EQ(Put(a.object.Get(), u"StyleBold", {0}).hr, S_OK);
  EXPECT_EQ(Get(b.object.Get(), u"StyleBold").i, 0);

  const struct {
    const char16_t* text;
    int32_t color;
  } colors[] = {
      {u"#FF0000", 255}, {u"0000FF", 16711680}, {u"RED", 255}, {u"Navy", 0x800000}, {u"nocolour", 0},
      {u"#12", 0},
  };
  // Colours are stored with red in the low byte: "#FF0000" gives 255 and "0000FF" gives 0xFF0000 =
  // 16711680. Names such as RED and Navy are known, and an unknown name or a short hex string
  // gives 0.
  for (const auto& c : colors) {
    SCOPED_TRACE(WideToUtf8(c.text));
    ASSERT_EQ(Method(a.object.Get(), u"SetForegroundInRGB", {c.text}).hr, S_OK);
    EXPECT_EQ(Get(b.object.Get(), u"Foreground").i, c.color);
  }
  ASSERT_EQ(Put(a.object.Get(), u"Foreground", {0x1FFFFFFF}).hr, S_OK);
  // Foreground stores the whole number as given, including bits above the 24 colour bits.
  EXPECT_EQ(Get(b.object.Get(), u"Foreground").i, 0x1FFFFFFF);

  // 33 is the last attribute; above it there is none.
  EXPECT_EQ(Get(o.Get(), u"HighlightingElements", {33}).hr, S_OK);
  // The index is masked to its low byte before it is checked, so 256 becomes 0 and is valid.
  EXPECT_EQ(Get(o.Get(), u"HighlightingElements", {256}).hr, S_OK);  // low byte 0
  // The message names what the member takes: the type library's 33 elements
  // and the one past them (it said 0..33 as if the type named 34).
  const struct {
    int32_t Index;
    const char16_t* Description;
  } refused[] = {
      {34, u"Highlighting element 34 does not exist (0..32, and 33 for sfkUserCustomized)"},
      {255, u"Highlighting element 255 does not exist (0..32, and 33 for sfkUserCustomized)"},
      {-1, u"Highlighting element 255 does not exist (0..32, and 33 for sfkUserCustomized)"},
  };
  // -1 masks to 255, which is why its message names element 255.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.Index);
    const CallResult r = Get(o.Get(), u"HighlightingElements", {c.Index});
    EXPECT_EQ(r.hr, E_INVALIDARG);
    EXPECT_EQ(r.source, u"tessaro_ao.LzFmtOpt");
    EXPECT_EQ(r.description, c.Description);
    EXPECT_FALSE(r.object);
  }
}

// The main object exposes its interfaces and error-info support, a class type info that matches
// its registration, and an empty connection point container.
TEST_F(Server, ObjectInterfaces) {
  ComPtr<IDispatch> t = Create(u"tessaro_ao.Tessaro");
  const struct {
    const IID* iid;
    HRESULT expected;
  } cases[] = {
      {&IID_IUnknown, S_OK},
      {&IID_IDispatch, S_OK},
      {&IID_ISupportErrorInfo, S_OK},
      {&IID_IProvideClassInfo, S_OK},
      {&IID_IConnectionPointContainer, S_OK},
      {&IID_IClassFactory, E_NOINTERFACE},
      {&IID_IErrorInfo, E_NOINTERFACE},
  };
  ComPtr<ISupportErrorInfo> support;
  ASSERT_EQ(t->QueryInterface(IID_ISupportErrorInfo, support.OutVoid()), S_OK);
  for (const auto& c : cases) {
    ComPtr<IUnknown> got;
    EXPECT_EQ(t->QueryInterface(*c.iid, got.OutVoid()), c.expected);
    // Error info is supported for exactly the interfaces the object has; for the others the answer
    // is S_FALSE.
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(*c.iid), c.expected == S_OK ? S_OK : S_FALSE);
  }
  ComPtr<IProvideClassInfo> classInfo;
  ASSERT_EQ(t->QueryInterface(IID_IProvideClassInfo, classInfo.OutVoid()), S_OK);
  ComPtr<ITypeInfo> info;
  ASSERT_EQ(classInfo->GetClassInfo(info.Out()), S_OK);
  GUID clsid{}, registered{};
  info->GetGuid(&clsid);
  CLSIDFromProgID(u"tessaro_ao.Tessaro", &registered);
  // The type info's GUID must equal the CLSID registered for the progId.
  EXPECT_EQ(clsid, registered);
  BStr help;
  info->GetHelpString(help.Out());
  EXPECT_EQ(help.View(), u"CustomTessaro Object");

  // No connection point can be found or enumerated.
  ComPtr<IConnectionPointContainer> container;
  ASSERT_EQ(t->QueryInterface(IID_IConnectionPointContainer, container.OutVoid()), S_OK);
  ComPtr<IConnectionPoint> point;
  // No connection point exists, so the lookup fails and the out pointer is left null.
  EXPECT_EQ(container->FindConnectionPoint(IID_IDispatch, point.Out()), CONNECT_E_NOCONNECTION);
  EXPECT_FALSE(point);
  ComPtr<IEnumConnectionPoints> points;
  ASSERT_EQ(container->EnumConnectionPoints(points.Out()), S_OK);
  IConnectionPoint* next = nullptr;
  // fetched starts non-zero so the check proves the enumerator writes 0.
  uint32_t fetched = 7;
  EXPECT_EQ(points->Next(1, &next, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  EXPECT_EQ(next, nullptr);
}

// Late binding resolves names and checks the count, types and put kind of arguments before the
// member runs.
TEST_F(Server, LateBindingErrors) {
  ComPtr<IDispatch> t = MainObject(0);
  EXPECT_EQ(Method(t.Get(), u"NoSuchMember").hr, DISP_E_UNKNOWNNAME);
  EXPECT_EQ(Method(t.Get(), u"parse").hr, S_OK);  // names match without regard to case
  EXPECT_EQ(Method(t.Get(), u"Parse", {1}).hr, DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(Method(t.Get(), u"CreateInstance", {u"zero"}).hr, DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Put(t.Get(), u"ErrorCount", {1}).hr, DISP_E_MEMBERNOTFOUND);  // read-only
  // An object argument is asked for the declared interface.
  ComPtr<IDispatch> options = Create(u"tessaro_ao.LzFmtOpt");
  // An LzFmtOpt object is a dispatch object but lacks the list interface the member declares, so
  // the argument is refused.
  EXPECT_EQ(Put(t.Get(), u"SubstitutionVarList", {options.Get()}).hr, DISP_E_TYPEMISMATCH);
  // Null passes the interface check, both as a plain put and as a put by reference.
  EXPECT_EQ(Put(t.Get(), u"SubstitutionVarList", {static_cast<IDispatch*>(nullptr)}).hr, S_OK);
  EXPECT_EQ(Call(t.Get(), u"SubstitutionVarList", DISPATCH_PROPERTYPUTREF, {static_cast<IDispatch*>(nullptr)}).hr,
            S_OK);
}

// The library stays loaded while any object of it lives, wrappers handed out by
// members included, and while a factory lock is held.
TEST_F(Server, UnloadWaitsForEveryObject) {
  CLSID clsid{};
  ASSERT_EQ(CLSIDFromProgID(u"tessaro_ao.Tessaro", &clsid), S_OK);
  // The library path is read from the registration so the runtime can be asked whether that
  // library is loaded.
  const std::u16string path =
      comregistry::ReadValue(u"HKEY_CLASSES_ROOT\\CLSID\\" + GuidToString(clsid) + u"\\InprocServer32").value_or(u"");
  ComPtr<IDispatch> t = MainObject(0);
  // The converter wrapper is a server object of its own and holds the library even without the
  // main object.
  ComPtr<IDispatch> converter = Method(t.Get(), u"CreateLangConverter").object;
  ASSERT_TRUE(converter);
  CoFreeUnusedLibraries();
  EXPECT_TRUE(CoIsLibraryLoaded(path));

  t.Reset();
  CoFreeUnusedLibraries();
  EXPECT_TRUE(CoIsLibraryLoaded(path));
  // The converter still answers after the main object that made it is gone.
  EXPECT_EQ(Get(converter.Get(), u"fontsize").hr, S_OK);

  IClassFactory* factory = nullptr;
  ASSERT_EQ(CoGetClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
  // The reference from CoGetClassObject is given back at once; the test then relies on LockServer
  // alone to hold the library.
  factory->Release();
  // With the lock taken, releasing the last object must not let CoFreeUnusedLibraries unload the
  // library.
  EXPECT_EQ(factory->LockServer(1), S_OK);
  converter.Reset();
  CoFreeUnusedLibraries();
  EXPECT_TRUE(CoIsLibraryLoaded(path));
  EXPECT_EQ(factory->LockServer(0), S_OK);
  // Now the library could go; it is asked, not unloaded, since the process
  // keeps using it.
  void* handle = dlopen(WideToUtf8(path).c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFunc>(dlsym(handle, "DllCanUnloadNow"));
  ASSERT_NE(canUnloadNow, nullptr);
  // With no objects and no locks, DllCanUnloadNow says yes. Creating one more object turns it to
  // S_FALSE.
  EXPECT_EQ(canUnloadNow(), S_OK);
  ComPtr<IDispatch> again = MainObject(0);
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  // Balances the RTLD_NOLOAD dlopen.
  dlclose(handle);
}

// Every member of the four interfaces answers by its name: a call with
// arguments of the declared types reaches the member (whatever it then says).
TEST_F(Server, EveryMemberAnswersByName) {
  // Calls every type library member of four objects with arguments of the declared types and
  // counts the calls.
  ComPtr<IDispatch> t = MainObject(0);
  ComPtr<IDispatch> options = Create(u"tessaro_ao.LzFmtOpt");
  const struct {
    const char* iface;
    IDispatch* object;
  } objects[] = {
      {"ITessaro", t.Get()},
      {"ILzFmtOpt", options.Get()},
      {"ILzHighlighterAttributes", Get(options.Get(), u"HighlightingElements", {1}).object.Detach()},
      {"ILzLangConverter", Method(t.Get(), u"CreateLangConverter").object.Detach()},
  };
  // keep holds the two detached pointers in ComPtr objects for the rest of the test.
  ComPtr<IDispatch> keep[] = {ComPtr<IDispatch>(objects[2].object), ComPtr<IDispatch>(objects[3].object)};
  size_t calls = 0;
  for (const auto& o : objects) {
    const TlbInterface* i = FindTlbInterface(o.iface);
    ASSERT_NE(i, nullptr);
    for (const TlbMember& m : i->members) {
      SCOPED_TRACE(std::string(o.iface) + "." + m.name);
      // args has room for every parameter, but only input parameters are filled; in counts them
      // and is the count passed on.
      std::vector<Variant> args(m.paramCount);
      uint32_t in = 0;
      for (uint8_t k = 0; k < m.paramCount; ++k) {
        const TlbParam& p = m.params[k];
        // The return value is not an argument of the call, so it takes no slot.
        if (p.dir == TlbDir::RetVal) continue;
        Variant& v = args[in++];
        switch (p.type.kind) {
          case TlbKind::Bstr: v.vt = VT_BSTR; break;  // null: the empty string
          case TlbKind::Bool: v.vt = VT_BOOL; break;
          case TlbKind::Interface:
          case TlbKind::Coclass: v.vt = VT_DISPATCH; break;
          // A VARIANT parameter gets an empty variant.
          case TlbKind::Variant: break;
          default: v.vt = VT_I4; break;
        }
      }
      // Only the first in arguments are passed, as plain VARIANTs.
      std::vector<VARIANT> raw(args.begin(), args.begin() + in);
      // The member kind picks the dispatch flags; anything that is neither a put nor a get is
      // called as a method.
      const uint16_t flags = m.kind == TlbMemberKind::PropPut   ? DISPATCH_PROPERTYPUT
                             : m.kind == TlbMemberKind::PropGet ? DISPATCH_PROPERTYGET
                                                                : DISPATCH_METHOD;
      Variant result;
      const HRESULT hr =
          DispatchCall(o.object, Utf8ToWide(m.name), flags, raw.data(), in, &result, nullptr);
      // Any other result, such as E_UNEXPECTED or E_INVALIDARG from the member itself, shows that
      // dispatch reached the member.
      for (HRESULT dispatchFailure : {DISP_E_UNKNOWNNAME, DISP_E_MEMBERNOTFOUND, DISP_E_BADPARAMCOUNT,
                                      DISP_E_TYPEMISMATCH})
        EXPECT_NE(hr, dispatchFailure);
      ++calls;
    }
  }
  // The member counts of ITessaro, ILzFmtOpt, ILzHighlighterAttributes and ILzLangConverter in the
  // type library, 331 in all.
  EXPECT_EQ(calls, 56u + 255u + 11u + 9u);
}

}  // namespace server_test
