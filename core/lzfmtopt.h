// The formatting options: one process-wide object that every driver,
// statement, node and printer reads when it formats (GlobalFmtOpt), its INI
// file, and the output format codes.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/highlighter.h"
#include "platform/fileutil.h"
#include "platform/wstr.h"

class TLzWordBuilder;
class TMemIniFile;

// ---- Option types (one byte each; a setter stores any value it is given) ----

enum ICaseOption : uint8_t {
  coUppercase = 0,
  coLowercase = 1,
  coInitCap = 2,
  coNoChange = 3,
  coInitCapEachWord = 4,
};

enum IAlignStyle : uint8_t { asStacked = 0, asWrapped = 1 };

enum IAlignOption : uint8_t { aloLeft = 0, aloRight = 1 };

enum ILinefeedsCommaOption : uint8_t {
  lfAfterComma = 0,
  lfBeforeComma = 1,
  lfbeforeCommaWithSpace = 2,
  lfNolinebreakComma = 3,
};

enum ILinefeedsAndOrOption : uint8_t { lfbeforeAndOr = 0, lfAfterAndOr = 1, lfNolinebreak = 2 };

enum IAssignmentOption : uint8_t { aoCompact = 0, aoFixed = 1 };

enum IEmptyLinesOption : uint8_t { eloRemove = 0, eloMergeIntoOne = 1, eloPreserve = 2 };

enum ICompactMode : uint8_t { cpmNone = 0, cpmugly = 1, cpmpp = 2 };

// ---- Output format codes ----
// The internal numbering of output formats; their INI names are in
// OutputFormatName. (The automation interface numbers its formats differently.)
enum TLzOutputFormat : uint8_t {
  ofmtSql = 0,                          // "sql"
  ofmtCSharp = 1,                       // "csharp"
  ofmtCSharpsbd = 2,                    // "csharpsbd"
  ofmtVb = 3,                           // "vb"
  ofmtVbsbd = 4,                        // "vbsbd"
  ofmtJava = 5,                         // "java"
  ofmtJavasbf = 6,                      // "javasbf"
  ofmtVc = 7,                           // "vc"
  ofmtPascal = 8,                       // "pascal"
  ofmtPhp = 9,                          // "php"
  ofmtProc = 10,                        // "proc"
  ofmtProcobol = 11,                    // "procobol"
  ofmtHtml = 12,                        // "html"
  ofmtHtml2 = 13,                       // "html2"
  ofmtHtmlKeepLayout = 14,              // "htmlkeeplayout"
  ofmtHtmlKeepLayout2 = 15,             // "htmlkeeplayout2"
  ofmtHtmlKeepLayoutModifyCase = 16,    // "htmlkeepLayoutmodifycase"
  ofmtHtmlKeepLayout2ModifyCase = 17,   // "htmlkeepLayout2modifycase"
  ofmtTxtModifyCase = 18,               // "txtmodifycase"
  ofmtXml = 19,                         // "xml"
  ofmtDbObject = 20,                    // "dbobject"
  ofmtRtf = 21,                         // "rtf"
  ofmtRtfKeepLayout = 22,               // "rtfkeeplayout"
  ofmtRtfKeepLayoutModifyCase = 23,     // "rtfkeeplayoutmodifycase"
};

inline constexpr int OutputFormatCount = 24;

// Name of an output format code as the INI file writes it ("sql" for codes
// outside 0..23). Codes 16 and 17 are written in lower case.
WideString OutputFormatName(int Code);

// A set of output format codes.
struct TLzFormatSet {
  uint32_t Bits;
  constexpr bool Contains(int Code) const {
    return Code >= 0 && Code < 32 && ((Bits >> Code) & 1u) != 0;
  }
};

constexpr TLzFormatSet MakeFormatSet(std::initializer_list<int> Codes) {
  uint32_t Bits = 0;
  for (int Code : Codes) Bits |= 1u << Code;
  return TLzFormatSet{Bits};
}

// Groups of output formats that rendering tests.
inline constexpr TLzFormatSet OtherLanguageFormats = MakeFormatSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
inline constexpr TLzFormatSet HtmlFormats = MakeFormatSet({12, 14, 16});
inline constexpr TLzFormatSet Html2Formats = MakeFormatSet({13, 15, 17});
inline constexpr TLzFormatSet RtfFormats = MakeFormatSet({21, 22, 23});
inline constexpr TLzFormatSet KeepLayoutFormats = MakeFormatSet({14, 15, 16, 17, 18, 22, 23});
inline constexpr TLzFormatSet KeepCaseFormats = MakeFormatSet({14, 15, 22});

// The text without its first and last character (empty for up to two characters).
WideString StripEnclosingChars(WideStringView Text);

// ---- The options of the INI section "main", in file order ----
// X(Kind, Option, INI key, Default, value when the key is missing)
// Kinds: VENDOR vendor code, OUTFMT output format code, TEXT, DICT (the
// dictionary path), CASE, ASTYLE, AOPT, COMMA, ANDOR, EMPTY, COMPACT, BOOL,
// TBOOL (Boolean written "true"/"false"), INT, CINT (integer clamped 0..30),
// CHAR.
#define TESSARO_FMTOPT_MAIN(X) \
  X(VENDOR, database, u"database", 0, 0) \
  X(OUTFMT, OutputFmt, u"outputfmt", 0, 0) \
  X(TEXT, OutputVarname, u"outputvarname", u"varname1", u"varname1") \
  X(CASE, case_keywords, u"keywordcs", 0, 0) \
  X(CASE, case_identifier, u"identifiercs", 3, 1) \
  X(CASE, case_quoted_Identifier, u"quoted_identifiercs", 3, 3) \
  X(CASE, case_funcname, u"functionnamecs", 2, 2) \
  X(CASE, case_datatype, u"datatypecs", 0, 0) \
  X(DICT, DictionaryFile, u"DictionaryFile", u"english.dic", u"english.dic") \
  X(ASTYLE, Select_Columnlist_Style, u"Select_Columnlist_Style", 0, 0) \
  X(COMMA, Select_Columnlist_Comma, u"Select_Columnlist_Comma", 0, 0) \
  X(BOOL, SelectItemInNewLine, u"selectiteminnewline", 0, 0) \
  X(BOOL, AlignAliasInSelectList, u"alignaliasinselectlist", 1, 0) \
  X(ASTYLE, Select_fromclause_Style, u"Select_fromclause_Style", 0, 0) \
  X(COMMA, Select_fromclause_Comma, u"Select_fromclause_Comma", 0, 0) \
  X(BOOL, FromClauseInNewLine, u"fromclauseinnewline", 0, 0) \
  X(BOOL, Select_FromclauseJoinOnInNewline, u"Select_FromclauseJoinOnInNewline", 1, 1) \
  X(BOOL, AlignJoinWithFromKeyword, u"AlignJoinWithFromKeyword", 0, 0) \
  X(TBOOL, AndOrUnderWhere, u"andorunderwhere", 0, 0) \
  X(ASTYLE, DefaultAligntype, u"DefaultAlignType", 0, 0) \
  X(COMMA, DefaultCommaOption, u"DefaultCommaOption", 0, 0) \
  X(ASTYLE, Insert_Columnlist_Style, u"Insert_Columnlist_Style", 0, 0) \
  X(ASTYLE, Insert_Valuelist_Style, u"Insert_Valuelist_Style", 0, 0) \
  X(BOOL, BEStyle_createtable_leftBEOnNewline, u"BEStyle_createtable_leftBEOnNewline", 1, 1) \
  X(BOOL, BEStyle_createtable_rightBEOnNewline, u"BEStyle_createtable_rightBEOnNewline", 1, 1) \
  X(BOOL, Createtable_ListitemInNewLine, u"createtable_ListitemInNewLine", 1, 1) \
  X(AOPT, Createtable_Fieldlist_Align_option, u"Createtable_Fieldlist_Align_option", 0, 0) \
  X(BOOL, CTE_NewlineBeforeAs, u"CTE_NewlineBeforeAs", 1, 1) \
  X(BOOL, LinebreakAfterDeclare, u"linebreakafterdeclare", 0, 0) \
  X(BOOL, LinebreakBeforeParamInExec, u"LinebreakBeforeParamInExec", 1, 1) \
  X(BOOL, CaseWhenThenInSameLine, u"casewhentheninsameline", 1, 0) \
  X(INT, Indent_CaseFromSwitch, u"Indent_CaseFromSwitch", 2, 2) \
  X(INT, Indent_Case_Then, u"Indent_Case_Then", 0, 0) \
  X(BOOL, BEStyle_Function_leftBEOnNewline, u"BEStyle_Function_leftBEOnNewline", 0, 0) \
  X(CINT, BEStyle_Function_leftBEIndentSize, u"BEStyle_Function_leftBEIndentSize", 0, 0) \
  X(BOOL, BEStyle_Function_rightBEOnNewline, u"BEStyle_Function_rightBEOnNewline", 0, 0) \
  X(CINT, BEStyle_Function_rightBEIndentSize, u"BEStyle_Function_rightBEIndentSize", 0, 0) \
  X(BOOL, BEStyle_Function_FirstParamInNewline, u"BEStyle_Function_FirstParamInNewline", 0, 0) \
  X(ASTYLE, Parameters_Style, u"Parameters_Style", 0, 0) \
  X(COMMA, Parameters_Comma, u"Parameters_Comma", 0, 0) \
  X(ASTYLE, FunctionCall_Parameters_Style, u"FunctionCall_Parameters_Style", 1, 1) \
  X(COMMA, FunctionCall_Parameters_Comma, u"FunctionCall_Parameters_Comma", 0, 0) \
  X(AOPT, Select_keywords_alignOption, u"Select_keywords_alignOption", 0, 0) \
  X(EMPTY, EmptyLines, u"emptylines", 0, 0) \
  X(BOOL, InsertBlankLineInBatchSqls, u"insertblanklineinbatchsqls", 1, 1) \
  X(BOOL, WSPadding_ParenthesesInFunction, u"WSPadding_ParenthesesInFunction", 0, 1) \
  X(BOOL, WSPadding_ParenthesesInFunctionCall, u"WSPadding_ParenthesesInFunctionCall", 0, 1) \
  X(BOOL, WSPadding_ParenthesesInExpression, u"WSPadding_ParenthesesInExpression", 1, 1) \
  X(BOOL, WSPadding_ParenthesesOfSubQuery, u"WSPadding_ParenthesesOfSubQuery", 0, 1) \
  X(BOOL, WSPadding_OperatorArithmetic, u"WSPadding_OperatorArithmetic", 1, 1) \
  X(BOOL, WSPadding_ParenthesesOfTypename, u"WSPadding_ParenthesesOfTypename", 0, 1) \
  X(BOOL, UseTab, u"usetab", 0, 0) \
  X(CINT, TabSize, u"tabsize", 2, 2) \
  X(CINT, inputtabsize, u"inputtabsize", 2, 2) \
  X(CINT, IndentLen, u"indentlen", 2, 2) \
  X(BOOL, BEStyle_Block_leftBEOnNewline, u"BEStyle_Block_leftBEOnNewline", 1, 1) \
  X(INT, BEStyle_Block_leftBEIndentSize, u"BEStyle_Block_leftBEIndentSize", 2, 2) \
  X(CINT, BEStyle_Block_rightBEIndentSize, u"BEStyle_Block_rightBEIndentSize", 2, 2) \
  X(CINT, BEStyle_BlockIndentSize, u"BEStyle_BlockIndentSize", 4, 4) \
  X(CINT, BEStyle_Function_BodyIndent, u"BEStyle_Function_BodyIndent", 2, 2) \
  X(CINT, BEStyle_IfElseSingleStmtIndentSize, u"BEStyle_IfElseSingleStmtIndentSize", 2, 2) \
  X(TBOOL, RemoveLinebreakBeforeParse, u"removelinebreakbeforeparse", 0, 0) \
  X(TBOOL, TrimQuotedCharOfEachline, u"trimquotedcharofeachLine", 0, 0) \
  X(CHAR, QuotedCharOfEachLine, u"quotedcharofeachLine", u'"', u'"') \
  X(INT, LineWidth, u"LineWidth", 999, 999) \
  X(COMPACT, CompactMode, u"compactmode", 0, 0) \
  X(BOOL, TreatDistinctAsVirtualColumn, u"TreatDistinctAsVirtualColumn", 0, 0) \
  X(BOOL, linenumber_enabled, u"linenumber_enabled", 0, 0) \
  X(BOOL, linenumber_0_based, u"linenumber_0_based", 0, 0) \
  X(INT, linenumber_leftmargin, u"linenumber_leftmargin", 0, 0) \
  X(INT, linenumber_rightmargin, u"linenumber_rightmargin", 2, 2) \
  X(BOOL, remove_comment, u"remove_comment", 0, 0) \
  X(BOOL, NoEmptyLinesBetweenMultiSetStmts, u"NoEmptyLinesBetweenMultiSetStmts", 1, 1) \
  X(TEXT, db2_customized_nonkeywords, u"db2_customized_nonkeywords", u"", u"") \
  X(TEXT, oracle_customized_nonkeywords, u"oracle_customized_nonkeywords", u"", u"") \
  X(TEXT, mssql_customized_nonkeywords, u"mssql_customized_nonkeywords", u"", u"") \
  X(TEXT, mysql_customized_nonkeywords, u"mysql_customized_nonkeywords", u"", u"") \
  X(TEXT, access_customized_nonkeywords, u"access_customized_nonkeywords", u"", u"") \
  X(TEXT, access_customized_keywords, u"access_customized_keywords", u"", u"") \
  X(TEXT, mssql_customized_keywords, u"mssql_customized_keywords", u"", u"") \
  X(TEXT, mysql_customized_keywords, u"mysql_customized_keywords", u"", u"") \
  X(TEXT, oracle_customized_keywords, u"oracle_customized_keywords", u"", u"") \
  X(TEXT, db2_customized_keywords, u"db2_customized_keywords", u"", u"") \
  X(ASTYLE, Update_Columnlist_Style, u"Update_Columnlist_Style", 0, 0) \
  X(BOOL, IntoClauseInNewline, u"IntoClauseInNewline", 0, 0) \
  X(BOOL, WhereClauseInNewline, u"WhereClauseInNewline", 0, 0) \
  X(BOOL, GroupByClauseInNewline, u"GroupByClauseInNewline", 0, 0) \
  X(BOOL, OrderByClauseInNewline, u"OrderByClauseInNewline", 0, 0) \
  X(BOOL, HavingClauseInNewline, u"HavingClauseInNewline", 0, 0) \
  X(ANDOR, LinefeedsAndOr_option, u"LinefeedsAndOr_option", 0, 0) \
  X(ASTYLE, Select_Groupby_Style, u"Select_Groupby_Style", 0, 0) \
  X(ASTYLE, Select_Orderby_Style, u"Select_Orderby_Style", 0, 0) \
  X(BOOL, expr_remove_redundant_brackets, u"expr_remove_redundant_brackets", 0, 0) \
  X(BOOL, expr_parenthesis_innewline, u"expr_parenthesis_innewline", 0, 0) \
  X(BOOL, Insert_Parenthesis_in_separate_line, u"Insert_Parenthesis_in_separate_line", 0, 0)

// Options without an INI key: X(Kind, Option, Default)
#define TESSARO_FMTOPT_HIDDEN(X) \
  X(AOPTION, Assignment_option, 0) \
  X(ANDOR, MatheMaticalOption, 0) \
  X(ASTYLE, Expression_List_Style, 0) \
  X(ASTYLE, Misc_List_Style, 0) \
  X(AOPT, VarDecl_alignOption, 0) \
  X(AOPT, ParamDecl_alignOption, 0) \
  X(COMMA, HiddenCommaOption, 0) \
  X(COMMA, Createtable_Fieldlist_Comma, 0) \
  X(BOOL, AllAlignStyleSet, 0)

// Code templates of other-language output, in the order of the INI section
// "codetemplate": X(Option, Default). "%varname%" stands for OutputVarname and
// "%linebreak%" for a line break.
#define TESSARO_FMTOPT_TEMPLATES(X) \
  X(phpFirstLineStr, u"$%varname% = \"\";%linebreak%") \
  X(phpFirstCharOfEachLine, u"$%varname% .= \"") \
  X(phpLastCharOfEachLine, u" \";") \
  X(phpLastCharOfLastLine, u"\" ;") \
  X(javaFirstLineStr, u"String %varname% = \"\"%linebreak%") \
  X(javaFirstCharOfEachLine, u"+ \"") \
  X(javaLastCharOfEachLine, u" \"") \
  X(javaLastCharOfLastLine, u"\";") \
  X(javasbFirstLineStr, u"StringBuffer  %varname% = new StringBuffer();%linebreak%") \
  X(javasbFirstCharOfEachLine, u"%varname%.append(\"") \
  X(javasbLastCharOfEachLine, u" \");") \
  X(javasbLastCharOfLastLine, u"\");") \
  X(vbFirstLineStr, u"%varname% = \"\"%linebreak%") \
  X(vbFirstCharOfEachLine, u"%varname% = %varname% & \"") \
  X(vbLastCharOfEachLine, u" \" & vbCrLf") \
  X(vbLastCharOfLastLine, u"\"") \
  X(vbsbFirstLineStr, u"Dim  %varname% As new System.Text.StringBuilder%linebreak%") \
  X(vbsbFirstCharOfEachLine, u"%varname%.Append(\"") \
  X(vbsbLastCharOfEachLine, u" \" & vbCrLf)") \
  X(vbsbLastCharOfLastLine, u"\")") \
  X(vcFirstLineStr, u"strcat(%varname%, \"\");%linebreak%") \
  X(vcFirstCharOfEachLine, u"strcat(%varname%, \"") \
  X(vcLastCharOfEachLine, u" \");") \
  X(vcLastCharOfLastLine, u"\");") \
  X(CSharpFirstLineStr, u"String %varname% = \"\";%linebreak%") \
  X(CSharpFirstCharOfEachLine, u"%varname% = %varname% +\"") \
  X(CSharpLastCharOfEachLine, u" \"+\"\\n\";") \
  X(CSharpLastCharOfLastLine, u"\";") \
  X(CSharpsbFirstLineStr, u"StringBuilder  %varname% = new StringBuilder();%linebreak%") \
  X(CSharpsbFirstCharOfEachLine, u"%varname%.Append(\"") \
  X(CSharpsbLastCharOfEachLine, u" \\n\");") \
  X(CSharpsbLastCharOfLastLine, u"\");") \
  X(PascalFirstLineStr, u"%varname% := ''%linebreak%") \
  X(PascalFirstCharOfEachLine, u"+'") \
  X(PascalLastCharOfEachLine, u" '") \
  X(PascalLastCharOfLastLine, u"';")

// Shortcut texts, in the order of the output format codes (INI section "shortcut").
#define TESSARO_FMTOPT_SHORTCUTS(X) \
  X(sql_shortcut) \
  X(csharp_shortcut) \
  X(csharpsbd_shortcut) \
  X(vb_shortcut) \
  X(vbsbd_shortcut) \
  X(java_shortcut) \
  X(javasbf_shortcut) \
  X(vc_shortcut) \
  X(pascal_shortcut) \
  X(php_shortcut) \
  X(proc_shortcut) \
  X(procobol_shortcut) \
  X(html_shortcut) \
  X(html2_shortcut) \
  X(htmlkeeplayout_shortcut) \
  X(htmlkeeplayout2_shortcut) \
  X(htmlkeeplayoutmodifycase_shortcut) \
  X(htmlkeeplayout2modifycase_shortcut) \
  X(txtmodifycase_shortcut) \
  X(xml_shortcut) \
  X(dbobject_shortcut) \
  X(rtf_shortcut) \
  X(rtfkeeplayout_shortcut)

// The integer options that layout and rendering read, each with the range it
// is read in: X(Option, Low, High). Their public fields may hold any value (a
// client may write one directly, past the setter's clamp); layout and
// rendering read them only through Get<Option>, which saturates the value to
// its range, so that no value makes their arithmetic overflow. The indents
// of the options kept unclamped may move left as far as they move right.
inline constexpr int32_t kMaxOptionSpaces = 1 << 14;
#define TESSARO_FMTOPT_READ_RANGES(X) \
  X(IndentLen, 0, 30) \
  X(TabSize, 0, 30) \
  X(inputtabsize, 0, 30) \
  X(BEStyle_Function_leftBEIndentSize, 0, 30) \
  X(BEStyle_Function_rightBEIndentSize, 0, 30) \
  X(BEStyle_Block_rightBEIndentSize, 0, 30) \
  X(BEStyle_BlockIndentSize, 0, 30) \
  X(BEStyle_Function_BodyIndent, 0, 30) \
  X(BEStyle_IfElseSingleStmtIndentSize, 0, 30) \
  X(Indent_CaseFromSwitch, -kMaxOptionSpaces, kMaxOptionSpaces) \
  X(Indent_Case_Then, -kMaxOptionSpaces, kMaxOptionSpaces) \
  X(BEStyle_Block_leftBEIndentSize, -kMaxOptionSpaces, kMaxOptionSpaces) \
  X(LineWidth, 0, INT32_MAX) \
  X(linenumber_leftmargin, 0, kMaxOptionSpaces) \
  X(linenumber_rightmargin, 0, kMaxOptionSpaces)

// C++ type of each option kind.
#define TESSARO_FMTOPT_TYPE_VENDOR uint8_t
#define TESSARO_FMTOPT_TYPE_OUTFMT TLzOutputFormat
#define TESSARO_FMTOPT_TYPE_TEXT WideString
#define TESSARO_FMTOPT_TYPE_DICT WideString
#define TESSARO_FMTOPT_TYPE_CASE ICaseOption
#define TESSARO_FMTOPT_TYPE_ASTYLE IAlignStyle
#define TESSARO_FMTOPT_TYPE_AOPT IAlignOption
#define TESSARO_FMTOPT_TYPE_AOPTION IAssignmentOption
#define TESSARO_FMTOPT_TYPE_COMMA ILinefeedsCommaOption
#define TESSARO_FMTOPT_TYPE_ANDOR ILinefeedsAndOrOption
#define TESSARO_FMTOPT_TYPE_EMPTY IEmptyLinesOption
#define TESSARO_FMTOPT_TYPE_COMPACT ICompactMode
#define TESSARO_FMTOPT_TYPE_BOOL bool
#define TESSARO_FMTOPT_TYPE_TBOOL bool
#define TESSARO_FMTOPT_TYPE_INT int32_t
#define TESSARO_FMTOPT_TYPE_CINT int32_t
#define TESSARO_FMTOPT_TYPE_CHAR WideChar

// Every setting that steers formatting and rendering. The process has one
// instance, GlobalFmtOpt; further instances serve as scratch copies and in tests.
// Options are public fields named as the options; each has a setter Set<Option>
// (integer options of kind CINT clamp to 0..30; SetDictionaryFile also tells
// the word builder). A fresh object holds the defaults; ApplyDefaults restores
// them.
class TLzFmtOpt {
 public:
  TLzFmtOpt();
  virtual ~TLzFmtOpt();
  TLzFmtOpt(const TLzFmtOpt&) = delete;
  TLzFmtOpt& operator=(const TLzFmtOpt&) = delete;
  virtual const char* ClassName() const { return "TLzFmtOpt"; }

  // ---- State ----
  WideString ConfigFile;                        // INI file of ReadConfig / SaveConfig
  // The largest file, in bytes, read as ConfigFile (ReadConfig, SaveConfig) or
  // as a driver's Sqlfilename: a larger one is refused before it is read, with
  // the error of a file that cannot be read. 1 GB (2^30) at creation; neither
  // an INI option nor reset by ApplyDefaults.
  int64_t MaxReadFileSize = kDefaultMaxReadBytes;
  std::unique_ptr<TLzWordBuilder> WordBuilder;  // splitter of coInitCapEachWord
  std::array<TLzHighlighterAttributes, HighlightingElementCount> HighlightingElements;
  std::string HighlightingFontname;             // ANSI text; "Courier New"
  int32_t HighlightingFontsize = 10;
  int32_t HtmlFontSize = 2;                     // HTML font size class 1..4
  int32_t SubqueryDepth = 0;                    // sub-query nesting counter; not an option

  // ---- Options ----
#define TESSARO_FMTOPT_FIELD_MAIN(Kind, Option, Key, Default, Missing) \
  TESSARO_FMTOPT_TYPE_##Kind Option{};
#define TESSARO_FMTOPT_FIELD_HIDDEN(Kind, Option, Default) TESSARO_FMTOPT_TYPE_##Kind Option{};
#define TESSARO_FMTOPT_FIELD_TEXT(Option, ...) WideString Option;
  TESSARO_FMTOPT_MAIN(TESSARO_FMTOPT_FIELD_MAIN)
  TESSARO_FMTOPT_HIDDEN(TESSARO_FMTOPT_FIELD_HIDDEN)
  TESSARO_FMTOPT_TEMPLATES(TESSARO_FMTOPT_FIELD_TEXT)
  TESSARO_FMTOPT_SHORTCUTS(TESSARO_FMTOPT_FIELD_TEXT)
#undef TESSARO_FMTOPT_FIELD_MAIN
#undef TESSARO_FMTOPT_FIELD_HIDDEN
#undef TESSARO_FMTOPT_FIELD_TEXT

  // ---- Setters ----
#define TESSARO_FMTOPT_SETTER_PLAIN(Kind, Option) \
  void Set##Option(TESSARO_FMTOPT_TYPE_##Kind Value) { Option = Value; }
#define TESSARO_FMTOPT_SETTER_VENDOR TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_OUTFMT TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_TEXT TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_DICT(Kind, Option)  // declared below
#define TESSARO_FMTOPT_SETTER_CASE TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_ASTYLE TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_AOPT TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_AOPTION TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_COMMA TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_ANDOR TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_EMPTY TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_COMPACT TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_BOOL TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_TBOOL TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_INT TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_CINT(Kind, Option) \
  void Set##Option(int32_t Value) { Option = ClampIndent(Value); }
#define TESSARO_FMTOPT_SETTER_CHAR TESSARO_FMTOPT_SETTER_PLAIN
#define TESSARO_FMTOPT_SETTER_MAIN(Kind, Option, Key, Default, Missing) \
  TESSARO_FMTOPT_SETTER_##Kind(Kind, Option)
#define TESSARO_FMTOPT_SETTER_HIDDEN(Kind, Option, Default) TESSARO_FMTOPT_SETTER_##Kind(Kind, Option)
#define TESSARO_FMTOPT_SETTER_STR(Option, ...) \
  void Set##Option(const WideString& Value) { Option = Value; }
  TESSARO_FMTOPT_MAIN(TESSARO_FMTOPT_SETTER_MAIN)
  TESSARO_FMTOPT_HIDDEN(TESSARO_FMTOPT_SETTER_HIDDEN)
  TESSARO_FMTOPT_TEMPLATES(TESSARO_FMTOPT_SETTER_STR)
  TESSARO_FMTOPT_SHORTCUTS(TESSARO_FMTOPT_SETTER_STR)

  // ---- Reads of layout and rendering (saturated, see TESSARO_FMTOPT_READ_RANGES) ----
#define TESSARO_FMTOPT_GETTER(Option, Low, High) \
  int32_t Get##Option() const { return Option < (Low) ? (Low) : Option > (High) ? (High) : Option; }
  TESSARO_FMTOPT_READ_RANGES(TESSARO_FMTOPT_GETTER)
#undef TESSARO_FMTOPT_GETTER

  // Stores the path and hands it to the word builder.
  void SetDictionaryFile(const WideString& Path);
  // Stores the name and sets the font of every highlighting element.
  void SetHighlightingFontname(const std::string& Name);
  // Stores the size, sets it on every element and updates HtmlFontSize.
  void SetHighlightingFontsize(int32_t Size);

  // ---- Operations ----
  // Copies IndentLen, LinefeedsAndOr_option, Assignment_option and
  // Select_keywords_alignOption only.
  void Assign(const TLzFmtOpt& Source);
  // Every option to its default, highlighting included; the word builder's
  // dictionary path is left alone.
  void ApplyDefaults();
  // Font "Courier New" size 10, and each element's default colour and styles.
  void ApplyHighlightDefaults();
  // Select_Columnlist_Style into Update_Columnlist_Style, Expression_List_Style
  // and Misc_List_Style; sets AllAlignStyleSet.
  void QuickSetAllAlignStyle();
  // Select_keywords_alignOption into ParamDecl_alignOption and VarDecl_alignOption,
  // HiddenCommaOption into Createtable_Fieldlist_Comma.
  void QuickSetAllAlignOption();

  // Load from / save to ConfigFile: 0 on success, -1 otherwise. A missing file
  // resets the defaults; a fault while reading changes no option.
  int ReadConfig();
  int SaveConfig();
  void ReadHighlighter(TMemIniFile& Ini);
  void SaveHighlighter(TMemIniFile& Ini);
  void ReadCodeTemplates(TMemIniFile& Ini);
  void SaveCodeTemplates(TMemIniFile& Ini);
  void ReadShortcuts(TMemIniFile& Ini);
  void SaveShortcuts(TMemIniFile& Ini);

  // What a tab of the input becomes: inputtabsize times "&nbsp;" or a space.
  WideString InputTabAsHtml() const;
  WideString InputTabAsSpaces() const;

  // 30 above 30, 0 below 0, else the value.
  static int32_t ClampIndent(int32_t Value);

 private:
  void ReadMain(TMemIniFile& Ini);
  void SaveMain(TMemIniFile& Ini);
  void CopyOptionsFrom(const TLzFmtOpt& Source);
};

#undef TESSARO_FMTOPT_SETTER_PLAIN
#undef TESSARO_FMTOPT_SETTER_VENDOR
#undef TESSARO_FMTOPT_SETTER_OUTFMT
#undef TESSARO_FMTOPT_SETTER_TEXT
#undef TESSARO_FMTOPT_SETTER_DICT
#undef TESSARO_FMTOPT_SETTER_CASE
#undef TESSARO_FMTOPT_SETTER_ASTYLE
#undef TESSARO_FMTOPT_SETTER_AOPT
#undef TESSARO_FMTOPT_SETTER_AOPTION
#undef TESSARO_FMTOPT_SETTER_COMMA
#undef TESSARO_FMTOPT_SETTER_ANDOR
#undef TESSARO_FMTOPT_SETTER_EMPTY
#undef TESSARO_FMTOPT_SETTER_COMPACT
#undef TESSARO_FMTOPT_SETTER_BOOL
#undef TESSARO_FMTOPT_SETTER_TBOOL
#undef TESSARO_FMTOPT_SETTER_INT
#undef TESSARO_FMTOPT_SETTER_CINT
#undef TESSARO_FMTOPT_SETTER_CHAR
#undef TESSARO_FMTOPT_SETTER_MAIN
#undef TESSARO_FMTOPT_SETTER_HIDDEN
#undef TESSARO_FMTOPT_SETTER_STR

// The one process-wide options object, read as GlobalFmtOpt->TabSize and so on.
// It exists for the whole run of the program; GlobalFmtOpt->ApplyDefaults()
// puts every option back to its default (tests that change options do so).
extern TLzFmtOpt* const GlobalFmtOpt;
