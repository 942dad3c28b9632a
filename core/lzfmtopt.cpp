// The formatting options object, its INI file and the output format names.
#include "core/lzfmtopt.h"

#include "platform/codepage.h"
#include "platform/textcompare.h"

#include "core/wordbuilder.h"

#include "platform/fileutil.h"
#include "platform/inifile.h"

namespace lzfmtopt_cpp {

// Indexed by TLzOutputFormat code, so the order must match the enum. Reading compares names
// without regard to case, so the capital L in codes 16 and 17 does not matter when a file is read.
constexpr WideStringView OutputFormatNames[OutputFormatCount] = {
    u"sql",  u"csharp", u"csharpsbd", u"vb",       u"vbsbd",  u"java",
    u"javasbf", u"vc",  u"pascal",    u"php",      u"proc",   u"procobol",
    u"html", u"html2",  u"htmlkeeplayout", u"htmlkeeplayout2",
    u"htmlkeepLayoutmodifycase", u"htmlkeepLayout2modifycase",
    u"txtmodifycase", u"xml", u"dbobject", u"rtf", u"rtfkeeplayout", u"rtfkeeplayoutmodifycase"};

// The global options object: made before main runs, freed when the program ends.
TLzFmtOpt GlobalFmtOptInstance;

}  // namespace lzfmtopt_cpp

using namespace lzfmtopt_cpp;

// A const pointer to the namespace-scope instance: callers cannot reseat it, but they can change
// every option through it.
TLzFmtOpt* const GlobalFmtOpt = &GlobalFmtOptInstance;

WideString OutputFormatName(int Code) {
  // Out-of-range codes write as "sql". For example, 24 and -1 both give "sql", which
  // ReadOutputFormat reads back as code 0.
  if (Code < 0 || Code >= OutputFormatCount) return u"sql";
  // Lower-casing turns "htmlkeepLayoutmodifycase" into "htmlkeeplayoutmodifycase".
  // ReadOutputFormat compares without regard to case, so the written name still reads back as code
  // 16.
  return WideLowerCaseText(OutputFormatNames[Code]);
}

WideString StripEnclosingChars(WideStringView Text) {
  // Drops the first and last character whatever they are. For example, "[ab]" gives "ab", "[]"
  // gives empty, and "abc" gives "b".
  if (Text.size() <= 2) return WideString();
  return WideString(Text.substr(1, Text.size() - 2));
}

// ---- Construction and defaults ----

TLzFmtOpt::TLzFmtOpt() {
  // Each element gets its own index before ApplyDefaults runs, because ApplyHighlightDefaults
  // works on all of them.
  for (int I = 0; I < HighlightingElementCount; ++I)
    HighlightingElements[I] = TLzHighlighterAttributes(static_cast<TLzHighlightingElement>(I));
  // ApplyDefaults assigns fields directly rather than through setters, and WordBuilder is still
  // null at this point. The builder made next is not given DictionaryFile here.
  ApplyDefaults();
  WordBuilder = std::make_unique<TLzWordBuilder>();
}

TLzFmtOpt::~TLzFmtOpt() = default;

void TLzFmtOpt::ApplyDefaults() {
// Uses the Default column. The Missing column is used only when reading a file. For
// case_identifier, for example, a fresh object holds 3 (coNoChange), but a file without
// "identifiercs" gives 1 (coLowercase).
#define TESSARO_FMTOPT_DEFAULT_MAIN(Kind, Option, Key, Default, Missing) \
  Option = static_cast<TESSARO_FMTOPT_TYPE_##Kind>(Default);
#define TESSARO_FMTOPT_DEFAULT_HIDDEN(Kind, Option, Default) \
  Option = static_cast<TESSARO_FMTOPT_TYPE_##Kind>(Default);
#define TESSARO_FMTOPT_DEFAULT_TEMPLATE(Option, Default) Option = Default;
// Shortcuts have no default text; each is emptied.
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

// Both calls go through the setters. They also write the font name and size into every element and
// set HtmlFontSize to 2, the class for size 10.
void TLzFmtOpt::ApplyHighlightDefaults() {
  SetHighlightingFontname("Courier New");
  SetHighlightingFontsize(10);
  for (TLzHighlighterAttributes& Attributes : HighlightingElements)
    ApplyHighlightElementDefault(Attributes);
}

// Copies every listed option, the shared font, HtmlFontSize and eight attribute fields of each
// element. ConfigFile, MaxReadFileSize, WordBuilder and SubqueryDepth stay as they are. No
// element's Changed is called here; ReadConfig does that itself.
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
  // The size and HtmlFontSize are copied as plain fields, not through the setter. A source holding
  // size 9 or 11 therefore passes on its HtmlFontSize unchanged.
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
  // The guard allows a null builder. Only the stored path is passed on.
  if (WordBuilder) WordBuilder->DictionaryFile = Path;
}

void TLzFmtOpt::SetHighlightingFontname(const std::string& Name) {
  HighlightingFontname = Name;
  for (TLzHighlighterAttributes& Attributes : HighlightingElements) Attributes.fontname = Name;
}

void TLzFmtOpt::SetHighlightingFontsize(int32_t Size) {
  HighlightingFontsize = Size;
  for (TLzHighlighterAttributes& Attributes : HighlightingElements) Attributes.Size = Size;
  // Size classes: 10 gives 2, 15 and above give 4, 12 to 14 give 3, and below 9 gives 1, negatives
  // included. For example, 13 gives 3 and 8 gives 1.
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

// Goes through the setters, so IndentLen is clamped. For example, a source holding 45 gives 30
// here.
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
  // Marks that the list styles now follow Select_Columnlist_Style.
  AllAlignStyleSet = true;
}

void TLzFmtOpt::QuickSetAllAlignOption() {
  ParamDecl_alignOption = Select_keywords_alignOption;
  VarDecl_alignOption = Select_keywords_alignOption;
  Createtable_Fieldlist_Comma = HiddenCommaOption;
}

WideString TLzFmtOpt::InputTabAsHtml() const {
  WideString Result;
  // Uses the saturated read, so the count is 0..30. For example, inputtabsize 4 gives
  // "&nbsp;&nbsp;&nbsp;&nbsp;", and 0 or below gives empty text.
  for (int32_t I = 0; I < Getinputtabsize(); ++I) Result += u"&nbsp;";
  return Result;
}

WideString TLzFmtOpt::InputTabAsSpaces() const {
  // The same saturated count, as spaces.
  return WideString(static_cast<size_t>(Getinputtabsize()), u' ');
}

// For example, 45 gives 30, -3 gives 0 and 12 stays 12.
int32_t TLzFmtOpt::ClampIndent(int32_t Value) {
  if (Value > 30) return 30;
  if (Value < 0) return 0;
  return Value;
}

// ---- INI file ----

namespace lzfmtopt_cpp {

// Section names of the INI file. Options of kind MAIN live only in "main".
constexpr WideStringView SectionMain = u"main";
constexpr WideStringView SectionHighlighter = u"highlighter";
constexpr WideStringView SectionCodeTemplate = u"codetemplate";
constexpr WideStringView SectionShortcut = u"shortcut";

using TWordList = std::initializer_list<WideStringView>;

// Words of each option type; the index is the value. Reading matches words
// without regard to case.
constexpr TWordList VendorWords = {u"mssql", u"oracle", u"mysql", u"msaccess", u"generic", u"db2"};
// The position of each word is the enum value, for example "InitCap" is 2, coInitCap.
constexpr TWordList CaseReadWords = {u"uppercase", u"lowercase", u"InitCap", u"NoChange",
                                     u"initcapeachword"};
// Differs from CaseReadWords only in the case of "initcap". Reading ignores case, so both
// spellings read as 2.
constexpr TWordList CaseWriteWords = {u"uppercase", u"lowercase", u"initcap", u"NoChange",
                                      u"initcapeachword"};
constexpr TWordList AlignStyleWords = {u"stacked", u"wrapped"};
constexpr TWordList AlignOptionWords = {u"left", u"right"};
constexpr TWordList CommaWords = {u"aftercomma", u"beforecomma", u"beforeCommaWithSpace",
                                  u"NolinebreakComma"};
constexpr TWordList EmptyLinesWords = {u"eloremove", u"elomergeintoone", u"elopreserve"};
constexpr TWordList CompactWords = {u"cpmnone", u"cpmugly", u"cpmpp"};
constexpr TWordList TextBoolWords = {u"false", u"true"};

// Index must lie within the list. WordOf checks it first, and ReadWord relies on the Missing
// column being a valid index.
WideStringView WordAt(TWordList Words, int Index) { return Words.begin()[Index]; }

// Index of Value among Words (any case); -1 when it is none of them.
int FindWord(WideStringView Value, TWordList Words) {
  // Linear scan. The first word that matches without regard to case wins.
  int Index = 0;
  for (WideStringView Word : Words) {
    if (SameWideText(Value, Word)) return Index;
    ++Index;
  }
  return -1;
}

// The word of Value, or Words[Fallback] when Value has no word.
WideStringView WordOf(int Value, TWordList Words, int Fallback) {
  // For example, case value 7 with CaseWriteWords and Fallback 3 writes "NoChange".
  if (Value < 0 || Value >= static_cast<int>(Words.size())) return WordAt(Words, Fallback);
  return WordAt(Words, Value);
}

// Reads a word option; a missing key reads as the word of Missing.
int ReadWord(const TMemIniFile& Ini, WideStringView Key, TWordList Words, int Missing) {
  // A missing key yields the Missing word, which maps back to index Missing. A present key holding
  // an unknown word yields -1, and each caller decides what -1 means.
  return FindWord(Ini.ReadString(SectionMain, Key, WideString(WordAt(Words, Missing))), Words);
}

// Options whose unknown words keep the current value.
template <typename T>
T ReadWordKeeping(const TMemIniFile& Ini, WideStringView Key, TWordList Words, int Missing,
                  T Current) {
  // Unknown words keep Current. In ReadConfig that is the value copied from the live object into
  // the scratch copy.
  int Index = ReadWord(Ini, Key, Words, Missing);
  return Index < 0 ? Current : static_cast<T>(Index);
}

// A missing key gives Missing, but a name that matches no format gives 0 (sql).
int ReadOutputFormat(const TMemIniFile& Ini, WideStringView Key, int Missing) {
  WideString Value = Ini.ReadString(SectionMain, Key, OutputFormatName(Missing));
  for (int Code = 0; Code < OutputFormatCount; ++Code)
    if (SameWideText(Value, OutputFormatNames[Code])) return Code;
  return 0;
}

WideChar ReadChar(const TMemIniFile& Ini, WideStringView Key, WideChar Missing) {
  // An empty value gives '"'. A longer value keeps only its first character, so "'x" gives '\''.
  WideString Value = Ini.ReadString(SectionMain, Key, WideString(1, Missing));
  return Value.empty() ? u'"' : Value[0];
}

// The key under which an option is written; one key is written with a
// different spelling from the one it is read by.
WideStringView SaveKey(WideStringView Key) {
  // Only this one key is rewritten, with a capital L. Reading uses the key exactly as listed.
  if (Key == u"removelinebreakbeforeparse") return u"removeLinebreakbeforeparse";
  return Key;
}

bool IsBlankText(WideStringView Text) {
  // Empty text, and text made only of characters at or below the space, such as tabs and line
  // breaks, count as blank.
  for (WideChar Ch : Text)
    if (Ch > u' ') return false;
  return true;
}

// The key is the option's field name, as produced by #Option, for example "phpFirstLineStr".
WideString IniKey(const char* Name) { return Utf8ToWide(Name); }

// Wraps the text in brackets, so leading and trailing spaces, as in the template " \";", sit
// between them. StripEnclosingChars removes the brackets on reading.
WideString Bracketed(WideStringView Text) { return u"[" + WideString(Text) + u"]"; }

}  // namespace lzfmtopt_cpp

// Reading one option of each kind: Ini, Key, the value when the key is missing.
#define TESSARO_FMTOPT_READ_VENDOR(Option, Key, Missing)        \
  {                                                             \
    int Index = ReadWord(Ini, Key, VendorWords, Missing);       \
    Set##Option(static_cast<uint8_t>(Index < 0 ? 4 : Index));   \
  }
// Any INI value that names no format stores ofmtSql.
#define TESSARO_FMTOPT_READ_OUTFMT(Option, Key, Missing) \
  Set##Option(static_cast<TLzOutputFormat>(ReadOutputFormat(Ini, Key, Missing)));
#define TESSARO_FMTOPT_READ_TEXT(Option, Key, Missing) \
  Set##Option(Ini.ReadString(SectionMain, Key, Missing));
#define TESSARO_FMTOPT_READ_DICT TESSARO_FMTOPT_READ_TEXT
#define TESSARO_FMTOPT_READ_CASE(Option, Key, Missing) \
  Set##Option(ReadWordKeeping(Ini, Key, CaseReadWords, Missing, Option));
// Only "stacked" gives asStacked. Any other word, unknown ones included, gives asWrapped.
#define TESSARO_FMTOPT_READ_ASTYLE(Option, Key, Missing) \
  Set##Option(ReadWord(Ini, Key, AlignStyleWords, Missing) == 0 ? asStacked : asWrapped);
// Only "left" gives aloLeft; anything else gives aloRight.
#define TESSARO_FMTOPT_READ_AOPT(Option, Key, Missing) \
  Set##Option(ReadWord(Ini, Key, AlignOptionWords, Missing) == 0 ? aloLeft : aloRight);
#define TESSARO_FMTOPT_READ_COMMA(Option, Key, Missing) \
  Set##Option(ReadWordKeeping(Ini, Key, CommaWords, Missing, Option));
#define TESSARO_FMTOPT_READ_EMPTY(Option, Key, Missing) \
  Set##Option(ReadWordKeeping(Ini, Key, EmptyLinesWords, Missing, Option));
#define TESSARO_FMTOPT_READ_COMPACT(Option, Key, Missing) \
  Set##Option(ReadWordKeeping(Ini, Key, CompactWords, Missing, Option));
#define TESSARO_FMTOPT_READ_TBOOL(Option, Key, Missing) \
  Set##Option(ReadWordKeeping(Ini, Key, TextBoolWords, Missing, Option));
// A nonzero Missing means true when the key is absent.
#define TESSARO_FMTOPT_READ_BOOL(Option, Key, Missing) \
  Set##Option(Ini.ReadBool(SectionMain, Key, Missing != 0));
// INT options are stored unclamped. CINT options share this read, but their setter passes the
// value through ClampIndent, so 99 in the file gives 30.
#define TESSARO_FMTOPT_READ_INT(Option, Key, Missing) \
  Set##Option(Ini.ReadInteger(SectionMain, Key, Missing));
#define TESSARO_FMTOPT_READ_CINT TESSARO_FMTOPT_READ_INT
// Stored as a number, not a word, and written back with WriteInteger.
#define TESSARO_FMTOPT_READ_ANDOR(Option, Key, Missing) \
  Set##Option(static_cast<ILinefeedsAndOrOption>(Ini.ReadInteger(SectionMain, Key, Missing)));
#define TESSARO_FMTOPT_READ_CHAR(Option, Key, Missing) Set##Option(ReadChar(Ini, Key, Missing));
// Dispatches on Kind to the reader of that kind, passing the Missing column, not Default.
#define TESSARO_FMTOPT_READ_MAIN(Kind, Option, Key, Default, Missing) \
  TESSARO_FMTOPT_READ_##Kind(Option, Key, Missing)

// Reads every "main" option in list order, each through its setter.
void TLzFmtOpt::ReadMain(TMemIniFile& Ini) { TESSARO_FMTOPT_MAIN(TESSARO_FMTOPT_READ_MAIN) }

// Writing one option of each kind.
#define TESSARO_FMTOPT_SAVE_WORD(Option, Key, Words, Fallback) \
  Ini.WriteString(SectionMain, SaveKey(Key), WordOf(Option, Words, Fallback));
// An unknown vendor code writes "generic" (index 4), which READ_VENDOR also falls back to.
#define TESSARO_FMTOPT_SAVE_VENDOR(Option, Key) TESSARO_FMTOPT_SAVE_WORD(Option, Key, VendorWords, 4)
#define TESSARO_FMTOPT_SAVE_OUTFMT(Option, Key) \
  Ini.WriteString(SectionMain, SaveKey(Key), OutputFormatName(Option));
#define TESSARO_FMTOPT_SAVE_TEXT(Option, Key) Ini.WriteString(SectionMain, SaveKey(Key), Option);
#define TESSARO_FMTOPT_SAVE_DICT TESSARO_FMTOPT_SAVE_TEXT
// An out-of-range case value writes "NoChange".
#define TESSARO_FMTOPT_SAVE_CASE(Option, Key) TESSARO_FMTOPT_SAVE_WORD(Option, Key, CaseWriteWords, 3)
// An out-of-range style writes "wrapped". The reader maps unknown words to wrapped as well.
#define TESSARO_FMTOPT_SAVE_ASTYLE(Option, Key) \
  TESSARO_FMTOPT_SAVE_WORD(Option, Key, AlignStyleWords, 1)
#define TESSARO_FMTOPT_SAVE_AOPT(Option, Key) TESSARO_FMTOPT_SAVE_WORD(Option, Key, AlignOptionWords, 1)
// An out-of-range comma option writes "NolinebreakComma".
#define TESSARO_FMTOPT_SAVE_COMMA(Option, Key) TESSARO_FMTOPT_SAVE_WORD(Option, Key, CommaWords, 3)
#define TESSARO_FMTOPT_SAVE_EMPTY(Option, Key) TESSARO_FMTOPT_SAVE_WORD(Option, Key, EmptyLinesWords, 0)
#define TESSARO_FMTOPT_SAVE_COMPACT(Option, Key) TESSARO_FMTOPT_SAVE_WORD(Option, Key, CompactWords, 0)
// A bool used as an index: false gives "false" and true gives "true".
#define TESSARO_FMTOPT_SAVE_TBOOL(Option, Key) TESSARO_FMTOPT_SAVE_WORD(Option, Key, TextBoolWords, 1)
#define TESSARO_FMTOPT_SAVE_BOOL(Option, Key) Ini.WriteBool(SectionMain, SaveKey(Key), Option);
#define TESSARO_FMTOPT_SAVE_INT(Option, Key) Ini.WriteInteger(SectionMain, SaveKey(Key), Option);
#define TESSARO_FMTOPT_SAVE_CINT TESSARO_FMTOPT_SAVE_INT
#define TESSARO_FMTOPT_SAVE_ANDOR TESSARO_FMTOPT_SAVE_INT
// A one-character string holding the option.
#define TESSARO_FMTOPT_SAVE_CHAR(Option, Key) \
  Ini.WriteString(SectionMain, SaveKey(Key), WideString(1, Option));
#define TESSARO_FMTOPT_SAVE_MAIN(Kind, Option, Key, Default, Missing) \
  TESSARO_FMTOPT_SAVE_##Kind(Option, Key)

// Writes every "main" option in list order, with keys passed through SaveKey.
void TLzFmtOpt::SaveMain(TMemIniFile& Ini) { TESSARO_FMTOPT_MAIN(TESSARO_FMTOPT_SAVE_MAIN) }

void TLzFmtOpt::ReadHighlighter(TMemIniFile& Ini) {
  // The shared font and size are set on all elements first; each element then reads its own
  // entries. The name is converted from wide text to ANSI.
  SetHighlightingFontname(
      WideToAnsi(Ini.ReadString(SectionHighlighter, u"fontname", u"Courier New")));
  // Goes through the setter, so HtmlFontSize follows the size read.
  SetHighlightingFontsize(Ini.ReadInteger(SectionHighlighter, u"fontsize", 10));
  for (TLzHighlighterAttributes& Attributes : HighlightingElements) Attributes.ReadFromIni(Ini);
}

void TLzFmtOpt::SaveHighlighter(TMemIniFile& Ini) {
  Ini.WriteString(SectionHighlighter, u"fontname", AnsiToWide(HighlightingFontname));
  Ini.WriteInteger(SectionHighlighter, u"fontsize", HighlightingFontsize);
  for (const TLzHighlighterAttributes& Attributes : HighlightingElements) Attributes.WriteToIni(Ini);
}

void TLzFmtOpt::ReadCodeTemplates(TMemIniFile& Ini) {
#define TESSARO_FMTOPT_READ_TEMPLATE(Option, Default) \
  Set##Option(StripEnclosingChars(Ini.ReadString(SectionCodeTemplate, IniKey(#Option), Bracketed(Default))));
  TESSARO_FMTOPT_TEMPLATES(TESSARO_FMTOPT_READ_TEMPLATE)
#undef TESSARO_FMTOPT_READ_TEMPLATE
}

void TLzFmtOpt::SaveCodeTemplates(TMemIniFile& Ini) {
#define TESSARO_FMTOPT_SAVE_TEMPLATE(Option, Default) \
  Ini.WriteString(SectionCodeTemplate, IniKey(#Option), Bracketed(Option));
  TESSARO_FMTOPT_TEMPLATES(TESSARO_FMTOPT_SAVE_TEMPLATE)
#undef TESSARO_FMTOPT_SAVE_TEMPLATE
}

void TLzFmtOpt::ReadShortcuts(TMemIniFile& Ini) {
#define TESSARO_FMTOPT_READ_SHORTCUT(Option) \
  Set##Option(StripEnclosingChars(Ini.ReadString(SectionShortcut, IniKey(#Option), u"[]")));
  TESSARO_FMTOPT_SHORTCUTS(TESSARO_FMTOPT_READ_SHORTCUT)
#undef TESSARO_FMTOPT_READ_SHORTCUT
}

void TLzFmtOpt::SaveShortcuts(TMemIniFile& Ini) {
// A blank shortcut deletes its key instead of writing it, so on reading it comes back empty.
// Whitespace-only text is not kept.
#define TESSARO_FMTOPT_SAVE_SHORTCUT(Option)                  \
  if (IsBlankText(Option))                                    \
    Ini.DeleteKey(SectionShortcut, IniKey(#Option));              \
  else                                                        \
    Ini.WriteString(SectionShortcut, IniKey(#Option), Bracketed(Option));
  TESSARO_FMTOPT_SHORTCUTS(TESSARO_FMTOPT_SAVE_SHORTCUT)
#undef TESSARO_FMTOPT_SAVE_SHORTCUT
}

// Reads into a scratch copy and takes its values only when the whole file was
// read, so that a fault part-way leaves every option as it was.
int TLzFmtOpt::ReadConfig() {
  try {
    // Only a missing file is one: a folder, a device or a pipe is a file
    // that cannot be read (the INI file refuses the last two).
    if (!PathExists(ConfigFile)) {
      // A missing file resets every option to its default, yet still returns -1.
      ApplyDefaults();
      return -1;
    }
    // The path exists but is not a regular file: -1, and no option changes.
    if (!FileExists(ConfigFile)) return -1;
    // Any exception here or in the reads below is caught and gives -1 before the live object is
    // touched.
    TMemIniFile Ini(ConfigFile, MaxReadFileSize);
    // The scratch object is seeded with the live values, so options that keep their value on
    // unknown words keep the live value.
    TLzFmtOpt Work;
    Work.CopyOptionsFrom(*this);
    Work.ReadMain(Ini);
    Work.ReadHighlighter(Ini);
    Work.ReadCodeTemplates(Ini);
    Work.ReadShortcuts(Ini);

    // The foregrounds must be saved before CopyOptionsFrom overwrites them.
    std::array<TColor, HighlightingElementCount> OldForeground;
    for (int I = 0; I < HighlightingElementCount; ++I)
      OldForeground[I] = HighlightingElements[I].Foreground;
    CopyOptionsFrom(Work);
    // CopyOptionsFrom assigns DictionaryFile as a plain field, so the builder is told of the new
    // path here.
    if (WordBuilder) WordBuilder->DictionaryFile = DictionaryFile;
    // Change notifications of the colours that the file changed.
    for (int I = 0; I < HighlightingElementCount; ++I)
      if (HighlightingElements[I].Foreground != OldForeground[I]) HighlightingElements[I].Changed();
    return 0;
  } catch (...) {
    return -1;
  }
}

int TLzFmtOpt::SaveConfig() {
  try {
    // The four sections are written in order, and the file is written only by UpdateFile. Its
    // result decides 0 or -1, and an exception gives -1.
    TMemIniFile Ini(ConfigFile, MaxReadFileSize);
    SaveMain(Ini);
    SaveHighlighter(Ini);
    SaveCodeTemplates(Ini);
    SaveShortcuts(Ini);
    return Ini.UpdateFile() ? 0 : -1;
  } catch (...) {
    return -1;
  }
}
