// Formatting options: defaults, setters, clamps and the output format codes.
#include <gtest/gtest.h>

#include "core/lzfmtopt.h"
#include "core/wordbuilder.h"

// Reads each option of a freshly built TLzFmtOpt, with no setter and no ApplyDefaults call, so a
// change to any constructor default shows up here.
TEST(FmtOpt, DefaultsOfAFreshObject) {
  TLzFmtOpt Opt;
  EXPECT_EQ(Opt.database, 0);
  EXPECT_EQ(Opt.OutputFmt, ofmtSql);
  EXPECT_EQ(Opt.OutputVarname, u"varname1");
  EXPECT_EQ(Opt.case_keywords, coUppercase);
  EXPECT_EQ(Opt.case_identifier, coNoChange);
  EXPECT_EQ(Opt.case_quoted_Identifier, coNoChange);
  EXPECT_EQ(Opt.case_funcname, coInitCap);
  EXPECT_EQ(Opt.DictionaryFile, u"english.dic");
  EXPECT_TRUE(Opt.AlignAliasInSelectList);
  EXPECT_TRUE(Opt.CaseWhenThenInSameLine);
  EXPECT_FALSE(Opt.WSPadding_ParenthesesInFunction);
  EXPECT_EQ(Opt.FunctionCall_Parameters_Style, asWrapped);
  EXPECT_EQ(Opt.BEStyle_BlockIndentSize, 4);
  EXPECT_EQ(Opt.LineWidth, 999);
  EXPECT_EQ(Opt.linenumber_rightmargin, 2);
  EXPECT_EQ(Opt.QuotedCharOfEachLine, u'"');
  EXPECT_FALSE(Opt.AllAlignStyleSet);
  EXPECT_EQ(Opt.ConfigFile, u"");
  EXPECT_EQ(Opt.HighlightingFontname, "Courier New");
  EXPECT_EQ(Opt.HighlightingFontsize, 10);
  EXPECT_EQ(Opt.HtmlFontSize, 2);
  EXPECT_EQ(Opt.CSharpLastCharOfEachLine, u" \"+\"\\n\";");
  EXPECT_EQ(Opt.vbsbFirstLineStr, u"Dim  %varname% As new System.Text.StringBuilder%linebreak%");
  EXPECT_EQ(Opt.phpLastCharOfLastLine, u"\" ;");
  EXPECT_EQ(Opt.sql_shortcut, u"");
  // ASSERT rather than EXPECT stops the test before the next line can dereference a null builder.
  ASSERT_NE(Opt.WordBuilder, nullptr);
  EXPECT_EQ(Opt.WordBuilder->DictionaryFile, u"");  // the defaults do not reach the builder
}

// Each option is changed through a different kind of setter, so one ApplyDefaults call is checked
// against all of them: a clamped integer, an enum, two strings, the font size, one element's style
// mask and the quick-set flag.
TEST(FmtOpt, ApplyDefaultsRestoresEveryOption) {
  TLzFmtOpt Opt;
  Opt.SetTabSize(9);
  Opt.Setcase_identifier(coLowercase);
  Opt.SetphpFirstLineStr(u"x");
  Opt.Setxml_shortcut(u"y");
  Opt.SetHighlightingFontsize(16);
  Opt.HighlightingElements[sfkNumber].SetStyleMask(15);
  Opt.QuickSetAllAlignStyle();
  Opt.ApplyDefaults();
  EXPECT_EQ(Opt.TabSize, 2);
  EXPECT_EQ(Opt.case_identifier, coNoChange);
  EXPECT_EQ(Opt.phpFirstLineStr, u"$%varname% = \"\";%linebreak%");
  EXPECT_EQ(Opt.xml_shortcut, u"");
  // Setting size 16 had moved HtmlFontSize to 4, as the table in HtmlFontSizeFollowsTheFontSize
  // shows; after ApplyDefaults it reads 2 again, its fresh value.
  EXPECT_EQ(Opt.HtmlFontSize, 2);
  EXPECT_EQ(Opt.HighlightingElements[sfkNumber].GetStyleMask(), 0);
  EXPECT_FALSE(Opt.AllAlignStyleSet);
}

// Every setter in this table is expected to clamp into 0..30: 40 is stored as 30, -5 as 0, and 17,
// inside the range, as given.
TEST(FmtOpt, ClampedIntegerSetters) {
  using Setter = void (TLzFmtOpt::*)(int32_t);
  // Pairs a setter with the field it writes, through pointers to members, so one loop body checks
  // all nine options.
  struct Case {
    const char* Name;
    Setter Set;
    int32_t TLzFmtOpt::*Field;
  };
  const Case Cases[] = {
      {"TabSize", &TLzFmtOpt::SetTabSize, &TLzFmtOpt::TabSize},
      {"IndentLen", &TLzFmtOpt::SetIndentLen, &TLzFmtOpt::IndentLen},
      {"inputtabsize", &TLzFmtOpt::Setinputtabsize, &TLzFmtOpt::inputtabsize},
      {"BlockIndentSize", &TLzFmtOpt::SetBEStyle_BlockIndentSize, &TLzFmtOpt::BEStyle_BlockIndentSize},
      {"Block_right", &TLzFmtOpt::SetBEStyle_Block_rightBEIndentSize,
       &TLzFmtOpt::BEStyle_Block_rightBEIndentSize},
      {"Function_left", &TLzFmtOpt::SetBEStyle_Function_leftBEIndentSize,
       &TLzFmtOpt::BEStyle_Function_leftBEIndentSize},
      {"Function_right", &TLzFmtOpt::SetBEStyle_Function_rightBEIndentSize,
       &TLzFmtOpt::BEStyle_Function_rightBEIndentSize},
      {"BodyIndent", &TLzFmtOpt::SetBEStyle_Function_BodyIndent, &TLzFmtOpt::BEStyle_Function_BodyIndent},
      {"IfElse", &TLzFmtOpt::SetBEStyle_IfElseSingleStmtIndentSize,
       &TLzFmtOpt::BEStyle_IfElseSingleStmtIndentSize},
  };
  TLzFmtOpt Opt;
  for (const Case& C : Cases) {
    // The loop body is shared, so the trace adds the case name to any failure message.
    SCOPED_TRACE(C.Name);
    (Opt.*C.Set)(40);
    EXPECT_EQ(Opt.*C.Field, 30);
    (Opt.*C.Set)(-5);
    EXPECT_EQ(Opt.*C.Field, 0);
    (Opt.*C.Set)(17);
    EXPECT_EQ(Opt.*C.Field, 17);
  }
}

// These setters store any int32_t unchanged: -5 stays negative, and 1000 passes LineWidth's
// default of 999.
TEST(FmtOpt, UnclampedIntegerSetters) {
  using Setter = void (TLzFmtOpt::*)(int32_t);
  struct Case {
    const char* Name;
    Setter Set;
    int32_t TLzFmtOpt::*Field;
  };
  const Case Cases[] = {
      {"Block_left", &TLzFmtOpt::SetBEStyle_Block_leftBEIndentSize,
       &TLzFmtOpt::BEStyle_Block_leftBEIndentSize},
      {"CaseFromSwitch", &TLzFmtOpt::SetIndent_CaseFromSwitch, &TLzFmtOpt::Indent_CaseFromSwitch},
      {"Case_Then", &TLzFmtOpt::SetIndent_Case_Then, &TLzFmtOpt::Indent_Case_Then},
      {"LineWidth", &TLzFmtOpt::SetLineWidth, &TLzFmtOpt::LineWidth},
      {"leftmargin", &TLzFmtOpt::Setlinenumber_leftmargin, &TLzFmtOpt::linenumber_leftmargin},
      {"rightmargin", &TLzFmtOpt::Setlinenumber_rightmargin, &TLzFmtOpt::linenumber_rightmargin},
  };
  TLzFmtOpt Opt;
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    (Opt.*C.Set)(-5);
    EXPECT_EQ(Opt.*C.Field, -5);
    (Opt.*C.Set)(1000);
    EXPECT_EQ(Opt.*C.Field, 1000);
  }
}

// The steps run in order on one object, and the same size can give different classes: 9 gives 2 at
// first but 3 after 12, and 11 gives 4 after 16. HtmlFontSize therefore depends on the value
// before as well as on the new size.
TEST(FmtOpt, HtmlFontSizeFollowsTheFontSize) {
  TLzFmtOpt Opt;
  const struct {
    int32_t Size;
    int32_t Class;
  } Steps[] = {{9, 2}, {16, 4}, {11, 4}, {15, 4}, {14, 3}, {12, 3}, {9, 3}, {8, 1}, {-3, 1}, {10, 2}};
  for (const auto& S : Steps) {
    Opt.SetHighlightingFontsize(S.Size);
    EXPECT_EQ(Opt.HtmlFontSize, S.Class) << "size " << S.Size;
    // Each size, including -3, is also stored unchanged in the UserCustomized element.
    EXPECT_EQ(Opt.HighlightingElements[sfkUserCustomized].Size, S.Size);
  }
}

TEST(FmtOpt, FontnameReachesEveryElement) {
  TLzFmtOpt Opt;
  // The name set on the options is expected in every element of HighlightingElements.
  Opt.SetHighlightingFontname("Consolas");
  for (const TLzHighlighterAttributes& A : Opt.HighlightingElements) EXPECT_EQ(A.fontname, "Consolas");
}

// SetDictionaryFile also hands the name to the word builder. ApplyDefaults resets only the
// option's own copy and leaves the builder on the last name set.
TEST(FmtOpt, DictionaryFileSetterTellsTheWordBuilder) {
  TLzFmtOpt Opt;
  Opt.SetDictionaryFile(u"words.dic");
  EXPECT_EQ(Opt.DictionaryFile, u"words.dic");
  EXPECT_EQ(Opt.WordBuilder->DictionaryFile, u"words.dic");
  Opt.ApplyDefaults();
  EXPECT_EQ(Opt.DictionaryFile, u"english.dic");
  EXPECT_EQ(Opt.WordBuilder->DictionaryFile, u"words.dic");
}

// After QuickSetAllAlignStyle, the update, expression and misc list styles read asWrapped, the
// value just given to Select_Columnlist_Style, and AllAlignStyleSet is true. The insert column
// list and group-by styles still read asStacked.
TEST(FmtOpt, QuickSetAllAlignStyleAndOption) {
  TLzFmtOpt Opt;
  Opt.SetSelect_Columnlist_Style(asWrapped);
  Opt.QuickSetAllAlignStyle();
  EXPECT_EQ(Opt.Update_Columnlist_Style, asWrapped);
  EXPECT_EQ(Opt.Expression_List_Style, asWrapped);
  EXPECT_EQ(Opt.Misc_List_Style, asWrapped);
  EXPECT_TRUE(Opt.AllAlignStyleSet);
  EXPECT_EQ(Opt.Insert_Columnlist_Style, asStacked);
  EXPECT_EQ(Opt.Select_Groupby_Style, asStacked);

  // Alignment options follow the same pattern: the parameter and variable declarations take
  // aloRight from the select keywords, while the create-table field list reads aloLeft.
  Opt.SetSelect_keywords_alignOption(aloRight);
  Opt.QuickSetAllAlignOption();
  EXPECT_EQ(Opt.ParamDecl_alignOption, aloRight);
  EXPECT_EQ(Opt.VarDecl_alignOption, aloRight);
  EXPECT_EQ(Opt.Createtable_Fieldlist_Align_option, aloLeft);
}

// Six options differ on From, but To takes only IndentLen, LinefeedsAndOr_option,
// Assignment_option and Select_keywords_alignOption. TabSize and case_keywords keep To's own
// values of 2 and coUppercase.
TEST(FmtOpt, AssignCopiesFourOptionsOnly) {
  TLzFmtOpt From, To;
  From.SetTabSize(8);
  From.SetIndentLen(5);
  From.SetLinefeedsAndOr_option(lfNolinebreak);
  From.SetAssignment_option(aoFixed);
  From.SetSelect_keywords_alignOption(aloRight);
  From.Setcase_keywords(coLowercase);
  To.Assign(From);
  EXPECT_EQ(To.TabSize, 2);
  EXPECT_EQ(To.IndentLen, 5);
  EXPECT_EQ(To.LinefeedsAndOr_option, lfNolinebreak);
  EXPECT_EQ(To.Assignment_option, aoFixed);
  EXPECT_EQ(To.Select_keywords_alignOption, aloRight);
  EXPECT_EQ(To.case_keywords, coUppercase);
}

// The default input tab gives two units of each kind; after Setinputtabsize(0) both texts are
// empty.
TEST(FmtOpt, InputTabTexts) {
  TLzFmtOpt Opt;
  EXPECT_EQ(Opt.InputTabAsHtml(), u"&nbsp;&nbsp;");
  EXPECT_EQ(Opt.InputTabAsSpaces(), u"  ");
  Opt.Setinputtabsize(0);
  EXPECT_EQ(Opt.InputTabAsHtml(), u"");
  EXPECT_EQ(Opt.InputTabAsSpaces(), u"");
}

// Each code maps to a lower-case name, and codes outside the table, such as 24 and -1, fall back
// to "sql".
TEST(OutputFormats, NamesAndGroups) {
  EXPECT_EQ(OutputFormatName(ofmtSql), u"sql");
  EXPECT_EQ(OutputFormatName(ofmtJavasbf), u"javasbf");
  EXPECT_EQ(OutputFormatName(ofmtHtmlKeepLayoutModifyCase), u"htmlkeeplayoutmodifycase");
  EXPECT_EQ(OutputFormatName(ofmtRtfKeepLayoutModifyCase), u"rtfkeeplayoutmodifycase");
  EXPECT_EQ(OutputFormatName(24), u"sql");
  EXPECT_EQ(OutputFormatName(-1), u"sql");

  // Each set is tested for every code from -1 to 32, so a code must be in the set exactly when it
  // is listed. The three codes of KeepCaseFormats all lie in KeepLayoutFormats too.
  const struct {
    TLzFormatSet Set;
    std::initializer_list<int> Members;
  } Groups[] = {
      {OtherLanguageFormats, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {HtmlFormats, {12, 14, 16}},
      {Html2Formats, {13, 15, 17}},
      {RtfFormats, {21, 22, 23}},
      {KeepLayoutFormats, {14, 15, 16, 17, 18, 22, 23}},
      {KeepCaseFormats, {14, 15, 22}},
  };
  for (const auto& G : Groups)
    for (int Code = -1; Code <= 32; ++Code) {
      bool Expected = false;
      // Expected ends true only if some listed member equals Code.
      for (int M : G.Members) Expected = Expected || M == Code;
      EXPECT_EQ(G.Set.Contains(Code), Expected) << "code " << Code;
    }
}

// The first and last characters are dropped, so "abc" gives "b". Strings of two characters or
// fewer give an empty result.
TEST(OutputFormats, StripEnclosingChars) {
  EXPECT_EQ(StripEnclosingChars(u"abc"), u"b");
  EXPECT_EQ(StripEnclosingChars(u"[]"), u"");
  EXPECT_EQ(StripEnclosingChars(u"x"), u"");
  EXPECT_EQ(StripEnclosingChars(u""), u"");
  EXPECT_EQ(StripEnclosingChars(u"[a b]"), u"a b");
}
