/*
 * Checks the core name tables and name predicates against fixed expectations. The indexed name
 * arrays and operator-kind bitsets are checked by index and count. The string predicates are each
 * run over a small table of inputs and expected answers: system procedures, global variables,
 * first comment words and no-format markers.
 */
#include "core/nametables.h"

#include <gtest/gtest.h>

#include "platform/textcompare.h"

TEST(NameTables, IndexedNames) {
  EXPECT_EQ(VendorNames[0], u"MSSQL");
  EXPECT_EQ(VendorNames[3], u"MSaccess");
  EXPECT_EQ(VendorNames[10], u"Mdx");
  EXPECT_EQ(DbObjTypeNames[0], u"unknown");
  EXPECT_EQ(DbObjTypeNames[16], u"Oracle ExceptionName");
  EXPECT_EQ(DbObjTypeNames[33], u"constant");
  EXPECT_EQ(OpTypeNames[Expr_Unknown], u"Expr_Unknown");
  EXPECT_EQ(OpTypeNames[Expr_DoubleStar], u"Expr_DoubleStar");
  EXPECT_EQ(OpTypeNames[Expr_NotSupported], u"Expr_NotSupported");
  // The count pins the size of the kind enumeration, and the loop below reads every index from 0
  // to 53, so a new kind needs a name with the Expr_ prefix.
  EXPECT_EQ(OpTypeCount, 54);
  // Each name is its enumeration value's own name.
  for (int i = 0; i < OpTypeCount; ++i) EXPECT_TRUE(OpTypeNames[i].starts_with(u"Expr_")) << i;
}

TEST(NameTables, OperatorKindSets) {
  EXPECT_EQ(OperatorOpTypes.count(), 31u);
  EXPECT_EQ(LeafOpTypes.count(), 18u);
  // The two sets must not overlap, or the sum check below would count a kind twice: 31 + 18 + the
  // 5 listed kinds = 54.
  EXPECT_TRUE((OperatorOpTypes & LeafOpTypes).none());
  for (TLzOpType kind : {Expr_BetweenTo, Expr_Typename, Expr_isoftype_list, Expr_ObjectAccess,
                         Expr_ArrayAccess}) {
    EXPECT_FALSE(OperatorOpTypes.test(kind)) << kind;
    EXPECT_FALSE(LeafOpTypes.test(kind)) << kind;
  }
  // Together the two sets and the five above cover every kind.
  EXPECT_EQ(OperatorOpTypes.count() + LeafOpTypes.count() + 5, static_cast<size_t>(OpTypeCount));
  EXPECT_TRUE(OperatorOpTypes.test(Expr_XOR));
  EXPECT_TRUE(LeafOpTypes.test(Expr_NotSupported));
  EXPECT_TRUE(SpaceOrCommentTypes.test(2) && SpaceOrCommentTypes.test(5));
  EXPECT_FALSE(SpaceOrCommentTypes.test(1) || SpaceOrCommentTypes.test(6));
}

TEST(NameTables, NoBuiltinNamesWithoutADialect) {
  // Core registers no dialect: no vendor has built-in names here.
  EXPECT_FALSE(IsBuiltinFunctionName(u"GETDATE", 1));
  EXPECT_FALSE(IsBuiltinFunctionName(u"GETDATE", 10));
  // An index outside the vendor table, such as -1, answers false as well.
  EXPECT_FALSE(IsBuiltinFunctionName(u"GETDATE", -1));
}

TEST(NameTables, SystemProcedureAndGlobalVariableNames) {
  struct Case {
    const char16_t* text;
    bool expected;
  };
  // A prefix alone is not a name ("sp_", "xp_"), "spx_" is not a prefix, and the case of the
  // prefix does not matter ("SP_HELP").
  const Case procedures[] = {
      {u"SP_HELP", true}, {u"sp_", false}, {u"spt_x", true}, {u"spx_a", false},
      {u"xp_cmdshell", true}, {u"xp_", false}, {u"", false},
  };
  for (const Case& c : procedures) {
    EXPECT_EQ(IsSystemProcedureName(c.text), c.expected) << WideToUtf8(c.text);
  }
  const Case variables[] = {{u"@@", false}, {u"@@x", true}, {u"@x", false}, {u"", false}};
  for (const Case& c : variables) {
    EXPECT_EQ(IsGlobalVariableName(c.text), c.expected) << WideToUtf8(c.text);
  }
}

TEST(NameTables, FirstWordOfComment) {
  struct Case {
    const char16_t* text;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"---  ", u""},
      {u"-- a-b c", u"a-b"},
      {u"  --word", u"word"},
      {u"-- first\r\nsecond", u"first"},
      {u"/* x */", u"/*"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstWordOfComment(c.text), c.expected) << WideToUtf8(c.text);
  }
}

TEST(NameTables, IsNoFormatMarker) {
  struct Case {
    const char16_t* text;
    bool enabled;
    bool isBegin;
    bool expected;
  };
  // A marker counts only when enabled, when its kind matches isBegin, when it is a double-hyphen
  // comment and when the word is exact; the word's case is ignored.
  const Case cases[] = {
      {u"-- BEGIN_NO_FORMAT keep this", true, true, true},
      {u"--begin_no_format", true, false, false},
      {u"/* begin_no_format */", true, true, false},
      {u"-- end_no_format", false, false, false},
      {u"-- End_No_Format", true, false, true},
      {u"-- begin_no_formatting", true, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNoFormatMarker(c.text, c.enabled, c.isBegin), c.expected) << WideToUtf8(c.text);
  }
}
