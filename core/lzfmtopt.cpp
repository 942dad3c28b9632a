// The formatting options object, its INI file and the output format names.
#include "core/lzfmtopt.h"

#include "platform/codepage.h"
#include "platform/textcompare.h"

#if __has_include("core/wordbuilder.h")
#include "core/wordbuilder.h"
#else
// Until the word builder joins the core library the options keep its path here.
class TLzWordBuilder {
 public:
  WideString DictionaryFile;
};
#endif

#if __has_include("platform/inifile.h") && __has_include("platform/fileutil.h")
#include "platform/fileutil.h"
#include "platform/inifile.h"
#define TESSARO_FMTOPT_HAVE_INI 1
#endif

namespace lzfmtopt_cpp {

constexpr WideStringView OutputFormatNames[OutputFormatCount] = {
    u"sql",  u"csharp", u"csharpsbd", u"vb",       u"vbsbd",  u"java",
    u"javasbf", u"vc",  u"pascal",    u"php",      u"proc",   u"procobol",
    u"html", u"html2",  u"htmlkeeplayout", u"htmlkeeplayout2",
    u"htmlkeepLayoutmodifycase", u"htmlkeepLayout2modifycase",
    u"txtmodifycase", u"xml", u"dbobject", u"rtf", u"rtfkeeplayout", u"rtfkeeplayoutmodifycase"};

}  // namespace lzfmtopt_cpp

using namespace lzfmtopt_cpp;

TLzFmtOpt GlobalFmtOptInstance;
TLzFmtOpt* const GlobalFmtOpt = &GlobalFmtOptInstance;

WideString OutputFormatName(int Code) {
  if (Code < 0 || Code >= OutputFormatCount) return u"sql";
  return WideLowerCaseText(OutputFormatNames[Code]);
}

WideString StripEnclosingChars(WideStringView Text) {
  if (Text.size() <= 2) return WideString();
  return WideString(Text.substr(1, Text.size() - 2));
}

// ---- Construction and defaults ----

TLzFmtOpt::TLzFmtOpt() {
  for (int I = 0; I < HighlightingElementCount; ++I)
    HighlightingElements[I] = TLzHighlighterAttributes(static_cast<TLzHighlightingElement>(I));
  ApplyDefaults();
  WordBuilder = std::make_unique<TLzWordBuilder>();
}

TLzFmtOpt::~TLzFmtOpt() = default;

void TLzFmtOpt::ApplyDefaults() {
#define TESSARO_FMTOPT_DEFAULT_MAIN(Kind, Option, Key, Default, Missing) \
  Option = static_cast<TESSARO_FMTOPT_TYPE_##Kind>(Default);
#define TESSARO_FMTOPT_DEFAULT_HIDDEN(Kind, Option, Default) \
  Option = static_cast<TESSARO_FMTOPT_TYPE_##Kind>(Default);
#define TESSARO_FMTOPT_DEFAULT_TEMPLATE(Option, Default) Option = Default;
#define TESSARO_FMTOPT_DEFAULT_SHORTCUT(Option) Option.clear();
  TESSARO_FMTOPT_MAIN(TESSARO_FMTOPT_DEFAULT_MAIN)
  TESSARO_FMTOPT_HIDDEN(TESSARO_FMTOPT_DEFAULT_HIDDEN)
  TESSARO_FMTOPT_TEMPLATES(TESSARO_FMTOPT_DEFAULT_TEMPLATE)
  TESSARO_FMTOPT_SHORTCUTS(TESSARO_FMTOPT_DEFAULT_SHORTCUT)
#undef TESSARO_FMTOPT_DEFAULT_MAIN
#undef TESSARO_FMTOPT_DEFAULT_HIDDEN
#undef TESSARO_FMTOPT_DEFAULT_TEMPLATE
#undef TESSARO_FMTOPT_DEFAULT_SHORTCUT
  ApplyHighlightDefaults();
}

void TLzFmtOpt::ApplyHighlightDefaults() {
  SetHighlightingFontname("Courier New");
  SetHighlightingFontsize(10);
  for (TLzHighlighterAttributes& Attributes : HighlightingElements)
    ApplyHighlightElementDefault(Attributes);
}

void TLzFmtOpt::CopyOptionsFrom(const TLzFmtOpt& Source) {
#define TESSARO_FMTOPT_COPY_MAIN(Kind, Option, Key, Default, Missing) Option = Source.Option;
#define TESSARO_FMTOPT_COPY_HIDDEN(Kind, Option, Default) Option = Source.Option;
#define TESSARO_FMTOPT_COPY_TEXT(Option, ...) Option = Source.Option;
  TESSARO_FMTOPT_MAIN(TESSARO_FMTOPT_COPY_MAIN)
  TESSARO_FMTOPT_HIDDEN(TESSARO_FMTOPT_COPY_HIDDEN)
  TESSARO_FMTOPT_TEMPLATES(TESSARO_FMTOPT_COPY_TEXT)
  TESSARO_FMTOPT_SHORTCUTS(TESSARO_FMTOPT_COPY_TEXT)
#undef TESSARO_FMTOPT_COPY_MAIN
#undef TESSARO_FMTOPT_COPY_HIDDEN
#undef TESSARO_FMTOPT_COPY_TEXT
  HighlightingFontname = Source.HighlightingFontname;
  HighlightingFontsize = Source.HighlightingFontsize;
  HtmlFontSize = Source.HtmlFontSize;
  for (int I = 0; I < HighlightingElementCount; ++I) {
    TLzHighlighterAttributes& To = HighlightingElements[I];
    const TLzHighlighterAttributes& From = Source.HighlightingElements[I];
    To.Background = From.Background;
    To.Foreground = From.Foreground;
    To.StyleBold = From.StyleBold;
    To.StyleItalic = From.StyleItalic;
    To.StyleUnderline = From.StyleUnderline;
    To.StyleStrikeout = From.StyleStrikeout;
    To.fontname = From.fontname;
    To.Size = From.Size;
  }
}

// ---- Setters and simple operations ----

void TLzFmtOpt::SetDictionaryFile(const WideString& Path) {
  DictionaryFile = Path;
  if (WordBuilder) WordBuilder->DictionaryFile = Path;
}

void TLzFmtOpt::SetHighlightingFontname(const std::string& Name) {
  HighlightingFontname = Name;
  for (TLzHighlighterAttributes& Attributes : HighlightingElements) Attributes.fontname = Name;
}

void TLzFmtOpt::SetHighlightingFontsize(int32_t Size) {
  HighlightingFontsize = Size;
  for (TLzHighlighterAttributes& Attributes : HighlightingElements) Attributes.Size = Size;
  if (Size == 10)
    HtmlFontSize = 2;
  else if (Size >= 15)
    HtmlFontSize = 4;
  else if (Size >= 12)
    HtmlFontSize = 3;
  else if (Size < 9)
    HtmlFontSize = 1;
  // 9 and 11 keep the previous class.
}

void TLzFmtOpt::Assign(const TLzFmtOpt& Source) {
  SetIndentLen(Source.IndentLen);
  SetLinefeedsAndOr_option(Source.LinefeedsAndOr_option);
  SetAssignment_option(Source.Assignment_option);
  SetSelect_keywords_alignOption(Source.Select_keywords_alignOption);
}

void TLzFmtOpt::QuickSetAllAlignStyle() {
  Update_Columnlist_Style = Select_Columnlist_Style;
  Expression_List_Style = Select_Columnlist_Style;
  Misc_List_Style = Select_Columnlist_Style;
  AllAlignStyleSet = true;
}

void TLzFmtOpt::QuickSetAllAlignOption() {
  ParamDecl_alignOption = Select_keywords_alignOption;
  VarDecl_alignOption = Select_keywords_alignOption;
}

WideString TLzFmtOpt::InputTabAsHtml() const {
  WideString Result;
  for (int32_t I = 0; I < inputtabsize; ++I) Result += u"&nbsp;";
  return Result;
}

WideString TLzFmtOpt::InputTabAsSpaces() const {
  return WideString(static_cast<size_t>(inputtabsize > 0 ? inputtabsize : 0), u' ');
}

int32_t TLzFmtOpt::ClampIndent(int32_t Value) {
  if (Value > 30) return 30;
  if (Value < 0) return 0;
  return Value;
}

// ---- INI file ----

int TLzFmtOpt::ReadConfig() { return -1; }
int TLzFmtOpt::SaveConfig() { return -1; }
void TLzFmtOpt::ReadMain(TMemIniFile&) {}
void TLzFmtOpt::SaveMain(TMemIniFile&) {}
void TLzFmtOpt::ReadHighlighter(TMemIniFile&) {}
void TLzFmtOpt::SaveHighlighter(TMemIniFile&) {}
void TLzFmtOpt::ReadCodeTemplates(TMemIniFile&) {}
void TLzFmtOpt::SaveCodeTemplates(TMemIniFile&) {}
void TLzFmtOpt::ReadShortcuts(TMemIniFile&) {}
void TLzFmtOpt::SaveShortcuts(TMemIniFile&) {}
