// The automation classes in process, where a test can see the native objects
// behind the wrappers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "com/cocustomtessaro.h"
#include "com/colzfmtopt.h"
#include "comtestutil.h"

namespace objects_test {

using namespace com_test_util;

// The converter wrapper behind an interface this server made.
TLzLangConverter* ConverterOf(ILzLangConverter* wrapper) {
  return static_cast<TLzLangConverter_AO*>(wrapper)->Converter();
}

TEST(AutomationObjects, ConverterIsMadeOnceAndForgottenByCreateInstance) {
  ComPtr<ITessaro> t(NewWrapper<TTessaroCom, ITessaro>());
  ComPtr<ILzLangConverter> before, first, second, renewed;
  ASSERT_EQ(t->CreateLangConverter(before.Out()), S_OK);
  EXPECT_EQ(ConverterOf(before.Get())->Driver(), nullptr);  // made before any driver
  ASSERT_EQ(t->CreateInstance(0), S_OK);
  ASSERT_EQ(t->CreateLangConverter(first.Out()), S_OK);
  ASSERT_EQ(t->CreateLangConverter(second.Out()), S_OK);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_NE(ConverterOf(first.Get()), ConverterOf(before.Get()));
  EXPECT_EQ(ConverterOf(first.Get()), ConverterOf(second.Get()));
  EXPECT_EQ(ConverterOf(first.Get())->Driver(), static_cast<TTessaroCom*>(t.Get())->DriverRef().get());
  ASSERT_EQ(t->CreateInstance(0), S_OK);
  ASSERT_EQ(t->CreateLangConverter(renewed.Out()), S_OK);
  EXPECT_NE(ConverterOf(renewed.Get()), ConverterOf(first.Get()));
  // Wrappers of the forgotten converter, and of the released main object, stay usable.
  t.Reset();
  int32_t size = 5;
  EXPECT_EQ(first->get_fontsize(&size), S_OK);
  EXPECT_EQ(size, 0);
}

// The converter's ReadConfig and SaveConfig succeed and touch neither the
// options nor their INI file: the options object's own ReadConfig of a
// missing file would put every option back to its default, and its
// SaveConfig would write the file.
TEST(AutomationObjects, ConverterConfigurationLeavesOptionsAndFileAlone) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tessaro-converter-" + std::to_string(::getpid()) + ".ini");
  std::filesystem::remove(file);
  GlobalFmtOpt->ConfigFile = Utf8ToWide(file.string());
  GlobalFmtOpt->SetOutputVarname(u"kept");
  ComPtr<ITessaro> t(NewWrapper<TTessaroCom, ITessaro>());
  ASSERT_EQ(t->CreateInstance(0), S_OK);
  ComPtr<ILzLangConverter> converter;
  ASSERT_EQ(t->CreateLangConverter(converter.Out()), S_OK);
  EXPECT_EQ(converter->SaveConfig(), S_OK);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(converter->ReadConfig(), S_OK);
  EXPECT_EQ(GlobalFmtOpt->OutputVarname, u"kept");
  GlobalFmtOpt->ConfigFile.clear();
  GlobalFmtOpt->ApplyDefaults();
}

TEST(AutomationObjects, OutParametersAreClearedFirst) {
  ComPtr<ITessaro> t(NewWrapper<TTessaroCom, ITessaro>());
  BSTR text = reinterpret_cast<BSTR>(1);
  EXPECT_EQ(t->get_SqlText(&text), E_UNEXPECTED);  // no driver yet
  EXPECT_EQ(text, nullptr);
  int32_t count = 7;
  EXPECT_EQ(t->get_ErrorCount(&count), E_UNEXPECTED);
  EXPECT_EQ(count, 0);
  Variant v;
  v.vt = VT_I4;
  EXPECT_EQ(t->get_SyntaxErrors(1, &v), S_OK);
  EXPECT_EQ(v.vt, VT_EMPTY);
  ILzDBObjectList* list = reinterpret_cast<ILzDBObjectList*>(8);
  EXPECT_EQ(t->get_TableList(&list), S_OK);
  EXPECT_EQ(list, nullptr);
  // A null out pointer is the caller's fault, reported as a failure.
  EXPECT_EQ(t->get_VersionMsg(nullptr), E_POINTER);
  IErrorInfo* info = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
  BStr source;
  info->GetSource(source.Out());
  EXPECT_EQ(source.View(), u"tessaro_ao.Tessaro");
  GUID guid{};
  info->GetGUID(&guid);
  EXPECT_EQ(guid, IID_ITessaro);
  info->Release();
}

// A conversion whose run fails reports the fault and still restores the
// variable name it set for the run.
TEST(AutomationObjects, FailedConversionRestoresTheVariableName) {
  ComPtr<ITessaro> t(NewWrapper<TTessaroCom, ITessaro>());
  ASSERT_EQ(t->CreateInstance(0), S_OK);
  TCustomTessaro& driver = *static_cast<TTessaroCom*>(t.Get())->DriverRef();
  std::vector<WideString> seen;
  driver.OnAfterFormat = [&](TLzComponent*) {
    seen.push_back(GlobalFmtOpt->OutputVarname);
    throw ETessaroError(u"formatting fault");
  };
  GlobalFmtOpt->SetOutputVarname(u"kept");
  const struct {
    HRESULT (ITessaro::*convert)(BSTR, BSTR*);
    const char16_t* var;
  } cases[] = {{&ITessaro::ToJava, u"javaVar"}, {&ITessaro::ToCSharp, u"csVar"}, {&ITessaro::ToVc, u""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.var));
    BStr var(c.var);
    BStr out;
    EXPECT_EQ((t.Get()->*c.convert)(var.Get(), out.Out()), E_UNEXPECTED);
    EXPECT_EQ(out.Get(), nullptr);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), c.var);
    EXPECT_EQ(GlobalFmtOpt->OutputVarname, u"kept");
    IErrorInfo* info = nullptr;
    ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
    BStr description;
    info->GetDescription(description.Out());
    info->Release();
    EXPECT_EQ(description.View(), u"formatting fault");
  }
  BStr out;
  EXPECT_EQ(t->ToProc(out.Out()), E_UNEXPECTED);
  EXPECT_EQ(seen.back(), u"");
  EXPECT_EQ(GlobalFmtOpt->OutputVarname, u"kept");
  GlobalFmtOpt->ApplyDefaults();
}

TEST(AutomationObjects, HighlightAttributeActsOnTheGlobalOptions) {
  ComPtr<ILzFmtOpt> options(NewWrapper<TLzFmtOpt_Com, ILzFmtOpt>());
  ComPtr<ILzHighlighterAttributes> attributes;
  ASSERT_EQ(options->get_HighlightingElements(sfkDatatype, attributes.Out()), S_OK);
  ASSERT_EQ(attributes->put_StyleItalic(3), S_OK);
  EXPECT_TRUE(GlobalFmtOpt->HighlightingElements[sfkDatatype].StyleItalic);
  int calls = 0;
  GlobalFmtOpt->HighlightingElements[sfkDatatype].OnChange = [&](TLzHighlighterAttributes*) { ++calls; };
  ASSERT_EQ(attributes->put_Foreground(0x123456), S_OK);
  ASSERT_EQ(attributes->put_Foreground(0x123456), S_OK);  // unchanged: no notice
  EXPECT_EQ(calls, 1);
  GlobalFmtOpt->HighlightingElements[sfkDatatype].OnChange = nullptr;
  GlobalFmtOpt->ApplyDefaults();
}

}  // namespace objects_test
