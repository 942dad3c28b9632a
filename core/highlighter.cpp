// Highlighting attributes, HTML/RTF prefix and suffix texts, colour names.
#include "core/highlighter.h"

#include <string_view>

#include "platform/codepage.h"
#include "platform/inifile.h"
#include "platform/textcompare.h"

namespace highlighter_cpp {

// A colour name with its value written as 0xRRGGBB; ColorFromName and ColorToText pass it through
// SwapRedBlue to turn it into a TColor or back, so "red" (0xFF0000) becomes the TColor 0x0000FF.
struct TColorName {
  std::u16string_view Name;
  int32_t Rgb;  // 0xRRGGBB
};

// The 140 HTML colour names in alphabetical order; a search by value takes the
// first match, so 0x00FFFF is "aqua" and 0xFF00FF "fuchsia".
constexpr TColorName ColorNames[] = {
    {u"aliceblue", 0xF0F8FF},
    {u"antiquewhite", 0xFAEBD7},
    {u"aqua", 0x00FFFF},
    {u"aquamarine", 0x7FFFD4},
    {u"azure", 0xF0FFFF},
    {u"beige", 0xF5F5DC},
    {u"bisque", 0xFFE4C4},
    {u"black", 0x000000},
    {u"blanchedalmond", 0xFFEBCD},
    {u"blue", 0x0000FF},
    {u"blueviolet", 0x8A2BE2},
    {u"brown", 0xA52A2A},
    {u"burlywood", 0xDEB887},
    {u"cadetblue", 0x5F9EA0},
    {u"chartreuse", 0x7FFF00},
    {u"chocolate", 0xD2691E},
    {u"coral", 0xFF7F50},
    {u"cornflowerblue", 0x6495ED},
    {u"cornsilk", 0xFFF8DC},
    {u"crimson", 0xDC143C},
    {u"cyan", 0x00FFFF},
    {u"darkblue", 0x00008B},
    {u"darkcyan", 0x008B8B},
    {u"darkgoldenrod", 0xB8860B},
    {u"darkgray", 0xA9A9A9},
    {u"darkgreen", 0x006400},
    {u"darkkhaki", 0xBDB76B},
    {u"darkmagenta", 0x8B008B},
    {u"darkolivegreen", 0x556B2F},
    {u"darkorange", 0xFF8C00},
    {u"darkorchid", 0x9932CC},
    {u"darkred", 0x8B0000},
    {u"darksalmon", 0xE9967A},
    {u"darkseagreen", 0x8FBC8F},
    {u"darkslateblue", 0x483D8B},
    {u"darkslategray", 0x2F4F4F},
    {u"darkturquoise", 0x00CED1},
    {u"darkviolet", 0x9400D3},
    {u"deeppink", 0xFF1493},
    {u"deepskyblue", 0x00BFFF},
    {u"dimgray", 0x696969},
    {u"dodgerblue", 0x1E90FF},
    {u"firebrick", 0xB22222},
    {u"floralwhite", 0xFFFAF0},
    {u"forestgreen", 0x228B22},
    {u"fuchsia", 0xFF00FF},
    {u"gainsboro", 0xDCDCDC},
    {u"ghostwhite", 0xF8F8FF},
    {u"gold", 0xFFD700},
    {u"goldenrod", 0xDAA520},
    {u"gray", 0x808080},
    {u"green", 0x008000},
    {u"greenyellow", 0xADFF2F},
    {u"honeydew", 0xF0FFF0},
    {u"hotpink", 0xFF69B4},
    {u"indianred", 0xCD5C5C},
    {u"indigo", 0x4B0082},
    {u"ivory", 0xFFFFF0},
    {u"khaki", 0xF0E68C},
    {u"lavender", 0xE6E6FA},
    {u"lavenderblush", 0xFFF0F5},
    {u"lawngreen", 0x7CFC00},
    {u"lemonchiffon", 0xFFFACD},
    {u"lightblue", 0xADD8E6},
    {u"lightcoral", 0xF08080},
    {u"lightcyan", 0xE0FFFF},
    {u"lightgoldenrodyellow", 0xFAFAD2},
    {u"lightgreen", 0x90EE90},
    {u"lightgrey", 0xD3D3D3},
    {u"lightpink", 0xFFB6C1},
    {u"lightsalmon", 0xFFA07A},
    {u"lightseagreen", 0x20B2AA},
    {u"lightskyblue", 0x87CEFA},
    {u"lightslategray", 0x778899},
    {u"lightsteelblue", 0xB0C4DE},
    {u"lightyellow", 0xFFFFE0},
    {u"lime", 0x00FF00},
    {u"limegreen", 0x32CD32},
    {u"linen", 0xFAF0E6},
    {u"magenta", 0xFF00FF},
    {u"maroon", 0x800000},
    {u"mediumaquamarine", 0x66CDAA},
    {u"mediumblue", 0x0000CD},
    {u"mediumorchid", 0xBA55D3},
    {u"mediumpurple", 0x9370DB},
    {u"mediumseagreen", 0x3CB371},
    {u"mediumslateblue", 0x7B68EE},
    {u"mediumspringgreen", 0x00FA9A},
    {u"mediumturquoise", 0x48D1CC},
    {u"mediumvioletred", 0xC71585},
    {u"midnightblue", 0x191970},
    {u"mintcream", 0xF5FFFA},
    {u"mistyrose", 0xFFE4E1},
    {u"moccasin", 0xFFE4B5},
    {u"navajowhite", 0xFFDEAD},
    {u"navy", 0x000080},
    {u"oldlace", 0xFDF5E6},
    {u"olive", 0x808000},
    {u"olivedrab", 0x6B8E23},
    {u"orange", 0xFFA500},
    {u"orangered", 0xFF4500},
    {u"orchid", 0xDA70D6},
    {u"palegoldenrod", 0xEEE8AA},
    {u"palegreen", 0x98FB98},
    {u"paleturquoise", 0xAFEEEE},
    {u"palevioletred", 0xDB7093},
    {u"papayawhip", 0xFFEFD5},
    {u"peachpuff", 0xFFDAB9},
    {u"peru", 0xCD853F},
    {u"pink", 0xFFC0CB},
    {u"plum", 0xDDA0DD},
    {u"powderblue", 0xB0E0E6},
    {u"purple", 0x800080},
    {u"red", 0xFF0000},
    {u"rosybrown", 0xBC8F8F},
    {u"royalblue", 0x4169E1},
    {u"saddlebrown", 0x8B4513},
    {u"salmon", 0xFA8072},
    {u"sandybrown", 0xF4A460},
    {u"seagreen", 0x2E8B57},
    {u"seashell", 0xFFF5EE},
    {u"sienna", 0xA0522D},
    {u"silver", 0xC0C0C0},
    {u"skyblue", 0x87CEEB},
    {u"slateblue", 0x6A5ACD},
    {u"slategray", 0x708090},
    {u"snow", 0xFFFAFA},
    {u"springgreen", 0x00FF7F},
    {u"steelblue", 0x4682B4},
    {u"tan", 0xD2B48C},
    {u"teal", 0x008080},
    {u"thistle", 0xD8BFD8},
    {u"tomato", 0xFF6347},
    {u"turquoise", 0x40E0D0},
    {u"violet", 0xEE82EE},
    {u"wheat", 0xF5DEB3},
    {u"white", 0xFFFFFF},
    {u"whitesmoke", 0xF5F5F5},
    {u"yellow", 0xFFFF00},
    {u"yellowgreen", 0x9ACD32},
};

// The default look of one highlighting element. Name is the element's name as HighlightElementName
// returns it, and ReadFromIni and WriteToIni use it as the stem of the element's INI keys.
struct TElementDefault {
  const char* Name;
  int32_t Rgb;  // 0xRRGGBB
  bool Bold;
  bool Italic;
};

// Entry k belongs to the element whose enumeration value is k, so rows must stay in enumeration
// order. Colours are in 0xRRGGBB order and are swapped by ApplyHighlightElementDefault.
constexpr TElementDefault ElementDefaults[HighlightingElementCount] = {
    {"Identifer", 0x800000, false, false},
    {"Number", 0x000000, false, false},
    {"Symbol", 0xC0C0C0, false, false},
    {"Function", 0xFF0080, true, false},
    {"BuiltInFunction", 0xFF00FF, false, true},
    {"Datatype", 0x000000, false, true},
    {"Parameter", 0x800000, false, false},
    {"sqlvar", 0x8000FF, false, false},
    {"Standardkeyword", 0x0000FF, false, false},
    {"SQString", 0xFF0000, false, false},
    {"DQString", 0xFF0000, false, false},
    {"Comment_dh", 0x008000, false, true},
    {"Comment_ss", 0x008000, false, true},
    {"openbracket", 0x800000, false, false},
    {"closebracket", 0x800000, false, false},
    {"Mssqlsystemvar", 0xFF00FF, false, true},
    {"Oraclerem", 0x800000, false, false},
    {"Oraclesqlplus", 0x800000, false, false},
    {"Oracleexception", 0x800000, false, true},
    {"Oraclepackage", 0x800000, true, false},
    {"Oraclecommand", 0x800000, false, false},
    {"bindvar", 0x800000, false, false},
    {"Vendordbkeyword", 0x0000FF, false, false},
    {"Oracleplsqlkeyword", 0x800000, false, false},
    {"Oracleplsqlmethod", 0x800000, false, false},
    {"DelimitedIdentifier", 0x800000, false, false},
    {"Comment_sign", 0x008000, false, true},
    {"Mssqlst1", 0x8000FF, false, false},
    {"Mssqlst2", 0x8000FF, false, false},
    {"Mssqlst3", 0x8000FF, false, false},
    {"Sybasesystemobj", 0x800000, false, false},
    {"Sybasest", 0x800000, false, false},
    {"Sybaseglobalvar", 0x800000, false, false},
    {"UserCustomized", 0x800000, false, false},
};

// Returns 0..15 for a hex digit of either case and -1 for any other character, which ReadHexPiece
// treats as failure.
int HexDigitValue(WideChar Ch) {
  if (Ch >= u'0' && Ch <= u'9') return Ch - u'0';
  if (Ch >= u'A' && Ch <= u'F') return Ch - u'A' + 10;
  if (Ch >= u'a' && Ch <= u'f') return Ch - u'a' + 10;
  return -1;
}

// A piece of up to two characters read as hexadecimal; false when it is empty
// or holds a character that is no hex digit.
bool ReadHexPiece(WideStringView Text, size_t Start, int& Value) {
  // A piece that starts past the end fails, so "#1234" has no blue piece and falls back to the
  // name lookup.
  if (Start >= Text.size()) return false;
  // substr keeps only what is left, so a one-digit last piece still reads. For "#12345", blue
  // comes from "5" alone and is 5. Characters after the sixth digit are never read.
  WideStringView Piece = Text.substr(Start, 2);
  Value = 0;
  for (WideChar Ch : Piece) {
    int Digit = HexDigitValue(Ch);
    if (Digit < 0) return false;
    Value = Value * 16 + Digit;
  }
  return true;
}

// Widens each char by its value, which gives the right text only for ASCII input such as the
// digits of IntToWide.
WideString AsciiToWide(std::string_view Text) { return WideString(Text.begin(), Text.end()); }

WideString IntToWide(int64_t Value) { return AsciiToWide(std::to_string(Value)); }

}  // namespace highlighter_cpp

using namespace highlighter_cpp;

// Any index outside 0..33 gives "unknown" instead of reading past ElementDefaults.
std::string HighlightElementName(int Element) {
  if (Element < 0 || Element >= HighlightingElementCount) return "unknown";
  return ElementDefaults[Element].Name;
}

// The element comes from sqltype, and an out-of-range value leaves Attributes unchanged. Underline
// and strikeout are always cleared, and only a change of foreground calls Changed.
void ApplyHighlightElementDefault(TLzHighlighterAttributes& Attributes) {
  int Element = Attributes.sqltype;
  if (Element < 0 || Element >= HighlightingElementCount) return;
  const TElementDefault& D = ElementDefaults[Element];
  Attributes.SetColorAndStyles(SwapRedBlue(D.Rgb), D.Bold, D.Italic, false, false);
}

// The byte shifts run on an unsigned copy so that a set high bit cannot spread as a sign. The high
// byte is dropped: 0x7F123456 gives 0x00563412.
int32_t SwapRedBlue(int32_t Value) {
  uint32_t V = static_cast<uint32_t>(Value);
  return static_cast<int32_t>(((V & 0xFFu) << 16) | (V & 0xFF00u) | ((V >> 16) & 0xFFu));
}

// SetBackground and SetForeground only notify when the colour differs. Both members already start
// as clNone and OnChange is still empty, so no callback runs here.
TLzHighlighterAttributes::TLzHighlighterAttributes(TLzHighlightingElement Element)
    : sqltype(Element), fontname("Courier New") {
  SetBackground(clNone);
  SetForeground(clNone);
  Name = HighlightElementName(Element);
}

void TLzHighlighterAttributes::Assign(const TLzHighlighterAttributes& Source) {
  Name = Source.Name;
  AssignColorAndStyle(Source);
}

void TLzHighlighterAttributes::AssignColorAndStyle(const TLzHighlighterAttributes& Source) {
  // Differs is found before any field is copied, so Changed fires at most once, after all six
  // fields match Source. Size, fontname and sqltype are not copied.
  bool Differs = Background != Source.Background || Foreground != Source.Foreground ||
                 StyleBold != Source.StyleBold || StyleItalic != Source.StyleItalic ||
                 StyleUnderline != Source.StyleUnderline || StyleStrikeout != Source.StyleStrikeout;
  Background = Source.Background;
  Foreground = Source.Foreground;
  StyleBold = Source.StyleBold;
  StyleItalic = Source.StyleItalic;
  StyleUnderline = Source.StyleUnderline;
  StyleStrikeout = Source.StyleStrikeout;
  if (Differs) Changed();
}

// With no OnChange set, a change goes unreported.
void TLzHighlighterAttributes::Changed() {
  if (OnChange) OnChange(this);
}

// Setting the colour it already has does nothing and sends no notification.
void TLzHighlighterAttributes::SetForeground(TColor Color) {
  if (Foreground == Color) return;
  Foreground = Color;
  Changed();
}

void TLzHighlighterAttributes::SetBackground(TColor Color) {
  if (Background == Color) return;
  Background = Color;
  Changed();
}

// Each style is one bit: bold with underline gives 1 | 4 = 5, the value WriteToIni stores as
// "_Style".
int32_t TLzHighlighterAttributes::GetStyleMask() const {
  return (StyleBold ? 1 : 0) | (StyleItalic ? 2 : 0) | (StyleUnderline ? 4 : 0) |
         (StyleStrikeout ? 8 : 0);
}

// Bits above 8 are ignored, and unlike SetForeground this sends no Changed.
void TLzHighlighterAttributes::SetStyleMask(int32_t Mask) {
  StyleBold = (Mask & 1) != 0;
  StyleItalic = (Mask & 2) != 0;
  StyleUnderline = (Mask & 4) != 0;
  StyleStrikeout = (Mask & 8) != 0;
}

// Only the colour goes through SetForeground and can notify; the four styles are set directly and
// do not.
void TLzHighlighterAttributes::SetColorAndStyles(TColor Color, bool Bold, bool Italic,
                                                 bool Underline, bool Strikeout) {
  SetForeground(Color);
  StyleBold = Bold;
  StyleItalic = Italic;
  StyleUnderline = Underline;
  StyleStrikeout = Strikeout;
}

void TLzHighlighterAttributes::SetColorTextAndStyles(WideStringView ColorText, bool Bold,
                                                     bool Italic, bool Underline, bool Strikeout) {
  SetColorAndStyles(ColorFromText(ColorText), Bold, Italic, Underline, Strikeout);
}

void TLzHighlighterAttributes::SetForegroundInRGB(WideStringView Text) {
  SetForeground(ColorFromText(Text));
}

// A linear, case-sensitive scan. An unknown name gives 0, the same TColor black gives, so the two
// cannot be told apart by the result.
TColor TLzHighlighterAttributes::ColorFromName(WideStringView Name) {
  for (const TColorName& Entry : ColorNames)
    if (Entry.Name == Name) return SwapRedBlue(Entry.Rgb);
  return 0;
}

// P skips a leading '#' so that both "#RRGGBB" and "RRGGBB" read the same way.
TColor TLzHighlighterAttributes::ColorFromText(WideStringView Text) {
  size_t P = (!Text.empty() && Text[0] == u'#') ? 1 : 0;
  int R = 0, G = 0, B = 0;
  // All three pieces must read; otherwise the whole text, lower-cased, is looked up as a name.
  // "Red" becomes "red", while "#red" is no name and gives 0.
  if (ReadHexPiece(Text, P, R) && ReadHexPiece(Text, P + 2, G) && ReadHexPiece(Text, P + 4, B))
    return R + G * 256 + B * 65536;
  return ColorFromName(WideLowerCaseText(Text));
}

// Rgb goes back to 0xRRGGBB to match the table. The first name with that value wins, so 0x00FFFF
// gives "aqua" rather than "cyan".
WideString TLzHighlighterAttributes::ColorToText(TColor Color) {
  int32_t Rgb = SwapRedBlue(Color);
  for (const TColorName& Entry : ColorNames)
    if (Entry.Rgb == Rgb) return WideString(Entry.Name);
  // Values with no name are written as upper-case hex: TColor 0x0080FF is 0xFF8000 in RGB and
  // gives "#FF8000".
  static const char HexDigits[] = "0123456789ABCDEF";
  WideString Result = u"#";
  // Shifts 16, 8 and 0 write red, green and blue, two digits each.
  for (int Shift : {16, 8, 0}) {
    int Byte = (Rgb >> Shift) & 0xFF;
    Result += static_cast<WideChar>(HexDigits[Byte >> 4]);
    Result += static_cast<WideChar>(HexDigits[Byte & 15]);
  }
  return Result;
}

WideString TLzHighlighterAttributes::HtmlPrefix(int Format) const {
  WideString Result;
  // Format 12 writes one span with inline styles; every other format writes nested font and style
  // tags.
  if (Format == 12) {
    Result = u"<span style=\"";
    if (Foreground != clNone) Result += u"color: " + ColorToText(Foreground) + u"; ";
    if (StyleBold) Result += u"font-weight: bold; ";
    if (StyleItalic) Result += u"font-style: italic; ";
    if (StyleUnderline) Result += u"text-decoration: underline; ";
    if (StyleStrikeout) Result += u"text-decoration: line-through; ";
    Result += u"\">";
    return Result;
  }
  // A font tag is opened only when a foreground is set; HtmlSuffix closes it under the same test.
  if (Foreground != clNone) Result = u"<font color = \"" + ColorToText(Foreground) + u"\">";
  if (StyleBold) Result += u"<b>";
  if (StyleItalic) Result += u"<i>";
  if (StyleUnderline) Result += u"<u>";
  if (StyleStrikeout) Result += u"<strike>";
  return Result;
}

// For format 12 one closing span is enough, whatever styles the prefix wrote.
WideString TLzHighlighterAttributes::HtmlSuffix(int Format) const {
  if (Format == 12) return u"</span>";
  WideString Result;
  if (StyleBold) Result += u"</b>";
  if (StyleItalic) Result += u"</i>";
  if (StyleUnderline) Result += u"</u>";
  if (StyleStrikeout) Result += u"</strike>";
  if (Foreground != clNone) Result += u"</font>";
  return Result;
}

// \fs counts half points, so 10 gives "\fs20". Sizes are first clamped by FontPoints: 0 gives
// "\fs2" and 20000 gives "\fs32766".
WideString RtfFontSizeCommand(int32_t Points) { return u"\\fs" + IntToWide(FontPoints(Points) * 2); }

// \plain clears the formatting of the previous token before this element's styles are set. \cf
// takes the element number plus one: sfkNumber (1) writes "\cf2".
WideString TLzHighlighterAttributes::RtfPrefix() const {
  WideString Result = u"\\plain \\f0";
  if (StyleBold) Result += u"\\b";
  if (StyleItalic) Result += u"\\i";
  if (StyleUnderline) Result += u"\\ul";
  if (StyleStrikeout) Result += u"\\strike";
  Result += RtfFontSizeCommand(Size) + u"\\cf" + IntToWide(static_cast<int32_t>(sqltype) + 1) +
            u" ";
  return Result;
}

// Nothing needs closing, because the next RtfPrefix starts with \plain.
WideString TLzHighlighterAttributes::RtfSuffix() const { return WideString(); }

// The current values are the defaults for missing keys. The foreground goes through SetForeground
// and can notify; the style mask is set without Changed.
void TLzHighlighterAttributes::ReadFromIni(TMemIniFile& Ini) {
  WideString Stem = AnsiToWide(Name);
  SetForeground(Ini.ReadInteger(u"highlighter", Stem + u"_Foreground", Foreground));
  SetStyleMask(Ini.ReadInteger(u"highlighter", Stem + u"_Style", GetStyleMask()));
}

// Writes the same section and keys that ReadFromIni reads, so a write followed by a read returns
// the same foreground and styles.
void TLzHighlighterAttributes::WriteToIni(TMemIniFile& Ini) const {
  WideString Stem = AnsiToWide(Name);
  Ini.WriteInteger(u"highlighter", Stem + u"_Foreground", Foreground);
  Ini.WriteInteger(u"highlighter", Stem + u"_Style", GetStyleMask());
}

// Built from the same bit mask, so bit 1 is bold through bit 8 strikeout.
TFontStyles TLzHighlighterAttributes::GetStyles() const {
  return TFontStyles::FromMask(static_cast<unsigned>(GetStyleMask()));
}
