// Highlighting attributes: colour texts, HTML and RTF prefixes, style mask, INI keys.
#include <gtest/gtest.h>

#include "core/highlighter.h"
#include "core/lzfmtopt.h"
#include "platform/inifile.h"

namespace highlighter_test {

using Attr = TLzHighlighterAttributes;

// TColor keeps red in its low byte, so "#FF0000" reads as 0x0000FF and "#123456" as 0x563412. The
// '#' is optional, and names match here without regard to case. Text that is too short ("#12"),
// holds a non-hex digit, is empty or is no known name gives 0.
TEST(Highlighter, ColorFromText) {
  const struct {
    const char16_t* Text;
    TColor Color;
  } Cases[] = {
      {u"#FF0000", 0x0000FF}, {u"FF0000", 0x0000FF}, {u"red", 0x0000FF},
      {u"Red", 0x0000FF},     {u"#0000ff", 0xFF0000}, {u"#123456", 0x563412},
      {u"#12345", 0x053412},  // a short last piece is read as it is
      {u"#12", 0},            {u"nocolour", 0},      {u"", 0},
      {u"#GG0000", 0},        {u"LightGrey", 0xD3D3D3}, {u"aqua", 0xFFFF00},
  };
  // WideToUtf8 turns the char16_t text into something a failure message can print.
  for (const auto& C : Cases) EXPECT_EQ(Attr::ColorFromText(C.Text), C.Color) << WideToUtf8(C.Text);
}

// ColorFromName matches only the exact lower-case spelling: "Red" gives 0 here, though
// ColorFromText accepted it above.
TEST(Highlighter, ColorFromNameIsExact) {
  EXPECT_EQ(Attr::ColorFromName(u"red"), 0x0000FF);
  EXPECT_EQ(Attr::ColorFromName(u"Red"), 0);
  EXPECT_EQ(Attr::ColorFromName(u"lightgrey"), 0xD3D3D3);
  EXPECT_EQ(Attr::ColorFromName(u"lightgray"), 0);  // the 140-name list spells only "lightgrey"
  EXPECT_EQ(Attr::ColorFromName(u"grey"), 0);
  // Like the hex texts, the name's colour is stored with red and blue swapped.
  EXPECT_EQ(Attr::ColorFromName(u"yellowgreen"), 0x32CD9A);
}

// ColorToText returns a name when one has the colour, else "#RRGGBB" with the bytes put back in
// text order: 0x8000FF gives "#FF0080". Bits above the low 24 are ignored, so 0x7F000001 gives
// "#010000". Colours shared by two names give one of them, such as "aqua" and "fuchsia"; the loop
// checks that cyan and magenta still read back to their own colours.
TEST(Highlighter, ColorToText) {
  const struct {
    TColor Color;
    const char16_t* Text;
  } Cases[] = {
      {0x0000FF, u"red"},     {0x123456, u"#563412"}, {0x00FFFF, u"yellow"},
      {0xFFFF00, u"aqua"},    {0xFF00FF, u"fuchsia"}, {0x808080, u"gray"},
      {0x000000, u"black"},   {0x8000FF, u"#FF0080"}, {0x7F000001, u"#010000"},
  };
  for (const auto& C : Cases) EXPECT_EQ(Attr::ColorToText(C.Color), C.Text) << C.Color;
  // Every name reads back to the colour it came from.
  for (const char16_t* Name : {u"aliceblue", u"cyan", u"magenta", u"whitesmoke"})
    EXPECT_EQ(Attr::ColorFromText(Attr::ColorToText(Attr::ColorFromName(Name))), Attr::ColorFromName(Name));
}

// Red and blue bytes swap and the top byte is cleared: 0xFF123456 gives 0x00563412. Swapping twice
// restores a value whose top byte is 0.
TEST(Highlighter, SwapRedBlue) {
  EXPECT_EQ(SwapRedBlue(0x00123456), 0x00563412);
  EXPECT_EQ(SwapRedBlue(static_cast<int32_t>(0xFF123456u)), 0x00563412);
  EXPECT_EQ(SwapRedBlue(SwapRedBlue(0x00ABCDEF)), 0x00ABCDEF);
}

// Codes outside the element table, here 34 and -1, give "unknown".
TEST(Highlighter, ElementNames) {
  EXPECT_EQ(HighlightElementName(sfkIdentifer), "Identifer");
  EXPECT_EQ(HighlightElementName(sfkComment_dh), "Comment_dh");
  EXPECT_EQ(HighlightElementName(sfkUserCustomized), "UserCustomized");
  EXPECT_EQ(HighlightElementName(34), "unknown");
  EXPECT_EQ(HighlightElementName(-1), "unknown");
  // Constructing from an element code takes the Name from that table and starts with no
  // foreground, size 10 and "Courier New".
  Attr A(sfkMssqlst2);
  EXPECT_EQ(A.Name, "Mssqlst2");
  EXPECT_EQ(A.Foreground, clNone);
  EXPECT_EQ(A.Size, 10);
  EXPECT_EQ(A.fontname, "Courier New");
}

// Format 12 writes a span with CSS properties, and format 13 writes font and b tags with the
// colour as "#RRGGBB"; each suffix closes what its own format opened. The RTF prefix puts the
// styles first, then \fs at twice the point size (10 gives 20), then a colour index; RtfSuffix is
// empty.
TEST(Highlighter, PrefixesAfterTheDefaults) {
  TLzFmtOpt Opt;
  const auto& E = Opt.HighlightingElements;
  EXPECT_EQ(E[sfkStandardkeyword].HtmlPrefix(12), u"<span style=\"color: blue; \">");
  EXPECT_EQ(E[sfkComment_dh].HtmlPrefix(12), u"<span style=\"color: green; font-style: italic; \">");
  EXPECT_EQ(E[sfkFunction].HtmlPrefix(13), u"<font color = \"#FF0080\"><b>");
  EXPECT_EQ(E[sfkFunction].HtmlSuffix(13), u"</b></font>");
  EXPECT_EQ(E[sfkFunction].HtmlSuffix(12), u"</span>");
  EXPECT_EQ(E[sfkComment_dh].RtfPrefix(), u"\\plain \\f0\\i\\fs20\\cf12 ");
  EXPECT_EQ(E[sfkIdentifer].RtfPrefix(), u"\\plain \\f0\\fs20\\cf1 ");
  EXPECT_EQ(E[sfkComment_dh].RtfSuffix(), u"");
}

// Mask 15 turns on all four styles. The span lists them bold, italic, underline, strikeout, and
// format 14 writes bare tags whose suffix closes them in that same order. Size 12 gives \fs24.
TEST(Highlighter, PrefixesOfAllStyles) {
  Attr A(sfkNumber);
  A.SetStyleMask(15);
  EXPECT_EQ(A.HtmlPrefix(12),
            u"<span style=\"font-weight: bold; font-style: italic; text-decoration: underline; "
            u"text-decoration: line-through; \">");
  EXPECT_EQ(A.HtmlPrefix(14), u"<b><i><u><strike>");
  EXPECT_EQ(A.HtmlSuffix(14), u"</b></i></u></strike>");
  A.Size = 12;
  EXPECT_EQ(A.RtfPrefix(), u"\\plain \\f0\\b\\i\\ul\\strike\\fs24\\cf2 ");

  // With mask 3 only bold and italic close, and the closing font tag appears only once a
  // foreground is set.
  A.SetStyleMask(3);
  EXPECT_EQ(A.HtmlSuffix(13), u"</b></i>");
  A.SetForeground(0x0000FF);
  EXPECT_EQ(A.HtmlSuffix(13), u"</b></i></font>");
}

// A font size from an INI file can be any integer; RTF takes half points from
// 2 (1 point) up to 32766 in its signed 16-bit number: a size outside is
// written at the nearer end (a negative or 10-digit \\fs was written before).
TEST(Highlighter, RtfPrefixOfExtremeSizes) {
  // 16383 doubles to exactly 32766. INT32_MAX and INT32_MIN check that doubling an extreme size
  // still lands on the nearer end.
  const struct {
    int32_t Size;
    const char16_t* Prefix;
  } Cases[] = {
      {0, u"\\plain \\f0\\fs2\\cf2 "},
      {-7, u"\\plain \\f0\\fs2\\cf2 "},
      {1, u"\\plain \\f0\\fs2\\cf2 "},
      {16383, u"\\plain \\f0\\fs32766\\cf2 "},
      {16384, u"\\plain \\f0\\fs32766\\cf2 "},
      {INT32_MAX, u"\\plain \\f0\\fs32766\\cf2 "},
      {INT32_MIN, u"\\plain \\f0\\fs2\\cf2 "},
  };
  Attr A(sfkNumber);
  for (const auto& C : Cases) {
    // Only Size changes between cases, so \cf2 stays the same in every prefix.
    A.Size = C.Size;
    EXPECT_EQ(A.RtfPrefix(), C.Prefix) << C.Size;
  }
}

// The low four bits are bold 1, italic 2, underline 4 and strikeout 8. Higher bits are dropped, so
// 16 clears all four styles and 4|32 reads back as 4.
TEST(Highlighter, StyleMask) {
  Attr A;
  A.SetStyleMask(15);
  EXPECT_TRUE(A.StyleBold && A.StyleItalic && A.StyleUnderline && A.StyleStrikeout);
  EXPECT_EQ(A.GetStyles(), (TFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut}));
  A.SetStyleMask(16);
  EXPECT_FALSE(A.StyleBold || A.StyleItalic || A.StyleUnderline || A.StyleStrikeout);
  A.SetStyleMask(4 | 32);
  EXPECT_EQ(A.GetStyleMask(), 4);
  EXPECT_EQ(A.GetStyles(), TFontStyles{fsUnderline});
}

// OnChange fires only when a setter changes a value: storing the current colour does not fire, and
// SetStyleBold never does. Assign and AssignColorAndStyle fire at most once, and only when
// something differs. B has no handler, so its own changes leave Calls alone.
TEST(Highlighter, ChangeNotifications) {
  int Calls = 0;
  Attr A(sfkNumber), B(sfkSymbol);
  A.OnChange = [&](Attr* Sender) {
    EXPECT_EQ(Sender, &A);
    ++Calls;
  };
  A.SetForeground(clNone);  // unchanged
  EXPECT_EQ(Calls, 0);
  A.SetForeground(0x123456);
  EXPECT_EQ(Calls, 1);
  A.SetStyleBold(true);  // plain store
  EXPECT_EQ(Calls, 1);
  B.SetForeground(0x123456);
  B.SetStyleMask(1);
  A.AssignColorAndStyle(B);  // nothing differs
  EXPECT_EQ(Calls, 1);
  B.SetStyleMask(10);
  B.SetBackground(0x0000FF);
  // Assign also copies Name and Background, which the checks below confirm.
  A.Assign(B);  // several differ: one notification
  EXPECT_EQ(Calls, 2);
  EXPECT_EQ(A.Name, "Symbol");
  EXPECT_EQ(A.Background, 0x0000FF);
  EXPECT_EQ(A.GetStyleMask(), 10);
}

// The four flags map to bold, italic, underline and strikeout, so true, false, true, false gives
// mask 5.
TEST(Highlighter, ColorTextSetters) {
  Attr A;
  A.SetColorTextAndStyles(u"#00FF00", true, false, true, false);
  EXPECT_EQ(A.Foreground, 0x00FF00);
  EXPECT_EQ(A.GetStyleMask(), 5);
  A.SetForegroundInRGB(u"Navy");
  EXPECT_EQ(A.Foreground, 0x800000);
  A.SetForegroundInRGB(u"nonsense");
  // Unknown text sets the foreground to 0 rather than keeping the colour before it.
  EXPECT_EQ(A.Foreground, 0);
}

// Keys are "<Name>_Foreground" and "<Name>_Style" in section "highlighter". A missing key keeps
// the current value, and "0x10" is read as 16.
TEST(Highlighter, IniKeys) {
  TMemIniFile Ini(u"");
  Ini.SetText(u"[highlighter]\r\nStandardkeyword_Style=3\r\nNumber_Foreground=0x10\r\n");
  Attr Keyword(sfkStandardkeyword);
  Keyword.SetForeground(0xFF0000);
  Keyword.ReadFromIni(Ini);
  EXPECT_EQ(Keyword.Foreground, 0xFF0000);  // absent key keeps the colour
  EXPECT_TRUE(Keyword.StyleBold);
  EXPECT_TRUE(Keyword.StyleItalic);
  EXPECT_FALSE(Keyword.StyleUnderline);

  Attr Number(sfkNumber);
  Number.SetStyleMask(8);
  Number.ReadFromIni(Ini);
  EXPECT_EQ(Number.Foreground, 16);
  EXPECT_EQ(Number.GetStyleMask(), 8);

  Number.WriteToIni(Ini);
  // WriteToIni stores the colour in decimal, and the lookups match section and key names
  // regardless of case.
  EXPECT_EQ(Ini.ReadString(u"HIGHLIGHTER", u"number_foreground", u""), u"16");
  EXPECT_EQ(Ini.ReadString(u"highlighter", u"Number_Style", u""), u"8");
}

}  // namespace highlighter_test
