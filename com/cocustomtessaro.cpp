/*
 * Implements the automation main object, which forwards its properties and methods to a parser
 * driver made by CreateInstance. Members that reach the driver through Driver() throw until
 * CreateInstance has succeeded, so that call has to come first. Run and Text hold the shared
 * pattern: clear the out value, then store an integer or a BSTR taken from the driver. The
 * statement and token list wrappers are bound to the shared driver pointer, and one language
 * converter is kept per driver.
 */
#include "com/cocustomtessaro.h"

#include "com/colzfmtopt.h"
#include "com/conodes.h"
#include "com/cosqlstatement.h"
#include "core/nametables.h"
#include "statements/sqlstatement.h"

namespace cocustomtessaro_cpp {

// Answered only by the main object: QueryInterface yields the object itself.
const IID IID_TessaroMainObject = Guid("{6B1F2E0A-4C7D-4E93-A8B5-0F2D6C9E3A71}");

}  // namespace cocustomtessaro_cpp

using namespace cocustomtessaro_cpp;

WideString AutomationLines(WideStringView text) {
  WideString out;
  out.reserve(text.size());
  for (const WideChar c : text) {
    if (c == u'\u2028') out += u"\r\n";
    else out += c;
  }
  return out;
}

// Statements are joined with CR LF between them. A statement with errors contributes its raw text
// instead of regenerated text. A null or empty list gives an empty string.
WideString DriverTextFromParseTree(TCustomTessaro& driver) {
  WideString out;
  TLzStatementList* list = driver.SqlStatements();
  for (int i = 0; list != nullptr && i < list->Count(); ++i) {
    TCustomSqlStatement* statement = list->GetStatements(i);
    if (i > 0) out += u"\r\n";
    out += statement->GetErrorCount() > 0 ? statement->GetRawSqlText() : statement->GetTextFromParseTree();
  }
  return out;
}

// ---------------------------------------------------------------- TTessaroCom

TTessaroCom::~TTessaroCom() = default;

// This private IID answers with the raw object pointer, and every other IID goes to the base
// lookup.
void* TTessaroCom::Lookup(const IID& Iid) {
  if (Iid == IID_TessaroMainObject) return this;
  return TAutoObject::Lookup(Iid);
}

// Gives null for a null object, a failed query or a null answer, so any other interface
// implementation is turned away.
TTessaroCom* TTessaroCom::FromUnknown(IUnknown* Object) {
  if (Object == nullptr) return nullptr;
  void* main = nullptr;
  if (Failed(Object->QueryInterface(IID_TessaroMainObject, &main)) || main == nullptr) return nullptr;
  // The reference the query added goes back through the object itself.
  Object->Release();
  // The reference added by the query has already been released, so this pointer stays valid only
  // as long as the caller's own reference to Object.
  return static_cast<TTessaroCom*>(main);
}

// FDriver is empty until CreateInstance succeeds, and every use through this method throws until
// then.
TCustomTessaro& TTessaroCom::Driver() const {
  if (!FDriver) throw ETessaroError(u"No driver: call CreateInstance with a vendor first");
  return *FDriver;
}

// request is a member function pointer called on the driver; for example, Parse passes
// &TCustomTessaro::Parse, and its int32 result goes to Value.
HRESULT TTessaroCom::Run(int32_t (TCustomTessaro::*request)(), int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = (Driver().*request)();
  });
}

// read takes the driver and returns text, which ToBstr turns into the BSTR stored in Value.
HRESULT TTessaroCom::Text(WideString (*read)(TCustomTessaro&), BSTR* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = ToBstr(read(Driver()));
  });
}

HRESULT TTessaroCom::Parse(int32_t* Value) { return Run(&TCustomTessaro::Parse, Value); }
HRESULT TTessaroCom::ParseSqlStatements(int32_t* Value) { return Run(&TCustomTessaro::ParseSqlStatements, Value); }
HRESULT TTessaroCom::CheckSyntax(int32_t* Value) { return Run(&TCustomTessaro::CheckSyntax, Value); }
HRESULT TTessaroCom::PrettyPrint(int32_t* Value) { return Run(&TCustomTessaro::PrettyPrint, Value); }
HRESULT TTessaroCom::GetRawSqlStatements(int32_t* Value) {
  return Run(&TCustomTessaro::GetRawSqlStatements, Value);
}

HRESULT TTessaroCom::CreateInstance(int32_t pDbVendor) {
  return SafeCall([&] {
    // A vendor without a scanner fails here and leaves the object as it was.
    auto driver = std::make_shared<TTessaro>(static_cast<uint8_t>(pDbVendor));
    // FDriver changes only after construction has succeeded.
    FDriver = std::move(driver);
    // The converter was built from the old driver's raw pointer, so it is dropped, and
    // CreateLangConverter will build a new one for the new driver.
    FConverter.reset();
  });
}

HRESULT TTessaroCom::get_SubstitutionVarList(ISubstitutionVarList** Value) { return Stub(Value); }

HRESULT TTessaroCom::get_Sqlfilename(BSTR* Value) {
  return Text([](TCustomTessaro& d) { return d.Sqlfilename; }, Value);
}

HRESULT TTessaroCom::put_Sqlfilename(BSTR Value) {
  return SafeCall([&] { Driver().Sqlfilename = FromBstr(Value); });
}

HRESULT TTessaroCom::get_SqlText(BSTR* Value) {
  return Text([](TCustomTessaro& d) { return d.GetSqlText(); }, Value);
}

HRESULT TTessaroCom::put_SqlText(BSTR Value) {
  // Incoming text has its line separators turned into CR LF before the driver sees it; the getter
  // returns the driver's text as stored.
  return SafeCall([&] { Driver().SetSqlText(AutomationLines(BstrView(Value))); });
}

HRESULT TTessaroCom::get_FormattedSqlfilename(BSTR* Value) {
  return Text([](TCustomTessaro& d) { return d.FormattedSqlfilename; }, Value);
}

HRESULT TTessaroCom::put_FormattedSqlfilename(BSTR Value) {
  return SafeCall([&] { Driver().FormattedSqlfilename = FromBstr(Value); });
}

HRESULT TTessaroCom::get_FormattedSqlText(BSTR* Value) {
  return Text([](TCustomTessaro& d) { return d.FormattedSqlText().GetText(); }, Value);
}

HRESULT TTessaroCom::put_FormattedSqlText(BSTR Value) {
  return SafeCall([&] { Driver().FormattedSqlText().SetText(AutomationLines(BstrView(Value))); });
}

HRESULT TTessaroCom::get_ErrorCount(int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = Driver().ErrorCount();
  });
}

HRESULT TTessaroCom::get_SqlStatements(ILzStatementList** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    TLzStatementList* list = Driver().SqlStatements();
    // A missing list is reported as an error instead of handing out a wrapper bound to nothing.
    if (list == nullptr) throw ETessaroError(u"The driver has no statement list");
    *Value = NewWrapper<TLzStatementList_AO, ILzStatementList>(TNativeBinding(FDriver, list), FDriver);
  });
}

HRESULT TTessaroCom::get_IsProcessSubstitutionVar(VARIANT_BOOL* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = ToVariantBool(Driver().IsProcessSubstitutionVar);
  });
}

HRESULT TTessaroCom::put_IsProcessSubstitutionVar(VARIANT_BOOL Value) {
  return SafeCall([&] { Driver().IsProcessSubstitutionVar = Value != 0; });
}

HRESULT TTessaroCom::get_ErrorMessages(BSTR* Value) {
  return Text([](TCustomTessaro& d) { return d.ErrorMessages(); }, Value);
}

HRESULT TTessaroCom::get_XmlText(BSTR* Value) {
  return Text([](TCustomTessaro& d) { return d.GetXmlText(); }, Value);
}

HRESULT TTessaroCom::get_SourceTokenList(ISourceTokenList** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    *Value = NewWrapper<TSourceTokenList_AO, ISourceTokenList>(
        TNativeBinding(FDriver, Driver().SourceTokenList()));
  });
}

HRESULT TTessaroCom::GetTextFromParseTree(BSTR* Value) { return Text(&DriverTextFromParseTree, Value); }

HRESULT TTessaroCom::Convert(BSTR Var, int32_t Format, BSTR* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    // The driver sets OutputVarname for the run and restores it on every path.
    *Value = ToBstr(Driver().ToCodeString(FromBstr(Var), Format));
  });
}

HRESULT TTessaroCom::ToHtml(BSTR* Value) {
  return Text([](TCustomTessaro& d) { return d.ToHtml(12); }, Value);
}

HRESULT TTessaroCom::ToHtml2(BSTR* Value) {
  return Text([](TCustomTessaro& d) { return d.ToHtml2(13); }, Value);
}

HRESULT TTessaroCom::ToRTF(BSTR* Value) {
  return Text([](TCustomTessaro& d) { return d.ToRTF(21); }, Value);
}

HRESULT TTessaroCom::CreateLangConverter(ILzLangConverter** Value) {
  return SafeCall([&] {
    ClearOut(Value);
    // The converter is made on the first call, and later calls wrap the same one until
    // CreateInstance resets it.
    if (!FConverter) FConverter = std::make_shared<TLzLangConverter>(FDriver.get());
    *Value = NewWrapper<TLzLangConverter_AO, ILzLangConverter>(FConverter);
  });
}
