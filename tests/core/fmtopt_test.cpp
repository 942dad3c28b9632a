// Formatting options: defaults, setters and clamps.
#include <gtest/gtest.h>

#include "core/lzfmtopt.h"

TEST(FmtOpt, DefaultsOfAFreshObject) {
  TLzFmtOpt Opt;
  EXPECT_EQ(Opt.case_keywords, coUppercase);
  EXPECT_EQ(Opt.case_identifier, coNoChange);
  EXPECT_EQ(Opt.case_funcname, coInitCap);
  EXPECT_EQ(Opt.OutputVarname, u"varname1");
  EXPECT_EQ(Opt.DictionaryFile, u"english.dic");
  EXPECT_TRUE(Opt.AlignAliasInSelectList);
  EXPECT_EQ(Opt.FunctionCall_Parameters_Style, asWrapped);
  EXPECT_EQ(Opt.LineWidth, 999);
  EXPECT_EQ(Opt.QuotedCharOfEachLine, u'"');
  EXPECT_EQ(Opt.HtmlFontSize, 2);
  EXPECT_EQ(Opt.HighlightingFontname, "Courier New");
  EXPECT_EQ(Opt.phpLastCharOfLastLine, u"\" ;");
  EXPECT_EQ(Opt.sql_shortcut, u"");
}
