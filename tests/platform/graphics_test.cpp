/*
 * Tests colour constants as 32-bit values in 0x00BBGGRR order, the mapping of system colours to
 * RGB, and font-style sets held as bit masks.
 */
#include <gtest/gtest.h>

#include "platform/graphics.h"

namespace graphics_test {

// Named colours keep blue in the high byte and red in the low byte, so clRed is 0x0000FF and
// clBlue 0xFF0000. System colours have 0xFF as their top byte.
TEST(Graphics, NamedColourValues) {
  const struct {
    TColor color;
    int32_t value;
  } cases[] = {
      {clBlack, 0x000000},   {clMaroon, 0x000080},  {clGreen, 0x008000},    {clOlive, 0x008080},
      {clNavy, 0x800000},    {clPurple, 0x800080},  {clTeal, 0x808000},     {clGray, 0x808080},
      {clSilver, 0xC0C0C0},  {clRed, 0x0000FF},     {clLime, 0x00FF00},     {clYellow, 0x00FFFF},
      {clBlue, 0xFF0000},    {clFuchsia, 0xFF00FF}, {clAqua, 0xFFFF00},     {clWhite, 0xFFFFFF},
      {clNone, 0x1FFFFFFF},  {clNone, 536870911},   {clDefault, 0x20000000},
      {clWindow, static_cast<int32_t>(0xFF000005u)}, {clWindowText, static_cast<int32_t>(0xFF000008u)},
      {clScrollBar, static_cast<int32_t>(0xFF000000u)}, {clBtnFace, static_cast<int32_t>(0xFF00000Fu)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.color, c.value);
}

// Plain RGB values and clNone and clDefault pass through. A negative value is looked up by its low
// byte, and an index with no entry gives 0. For example, 0x80000005 has low byte 5, the same as
// clWindow, so it maps to white.
TEST(Graphics, ColorToRGB) {
  const struct {
    TColor color;
    int32_t rgb;
  } cases[] = {
      {clRed, 0x0000FF},
      {0x123456, 0x123456},
      {clNone, clNone},            // not a system colour: unchanged
      {clDefault, clDefault},
      {clWindow, 0xFFFFFF},
      {clWindowText, 0x000000},
      {clBtnFace, 0xF0F0F0},
      {clHighlight, 0xD77800},     // RGB 0, 120, 215 as 0x00BBGGRR
      {clInfoBk, 0xE1FFFF},
      {clMenuBar, 0xF0F0F0},
      {static_cast<TColor>(0xFF000019u), 0},  // index 25 names no element
      {static_cast<TColor>(0xFF0000FFu), 0},  // beyond the table
      {static_cast<TColor>(0x80000005u), 0xFFFFFF},  // any negative value: its low byte
  };
  for (const auto& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << std::hex << c.color;
}

TEST(Graphics, FontStyles) {
  TFontStyles s;
  EXPECT_TRUE(s.Empty());
  s.Include(fsBold);
  s.Include(fsStrikeOut);
  EXPECT_TRUE(s.Contains(fsBold));
  EXPECT_FALSE(s.Contains(fsItalic));
  // fsBold is bit 0 (1) and fsStrikeOut bit 3 (8), so the mask is 9; removing bold leaves 8.
  EXPECT_EQ(s.Mask(), 9u);
  s.Exclude(fsBold);
  EXPECT_EQ(s.Mask(), 8u);
  EXPECT_EQ(TFontStyles::FromMask(15), (TFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut}));
  EXPECT_EQ(TFontStyles::FromMask(16).Mask(), 0u);  // other bits are ignored
  EXPECT_EQ((TFontStyles{fsItalic, fsUnderline}).Mask(), 6u);
}

}  // namespace graphics_test
