// Highlighting of HTML and RTF output: the highlighting elements, the colour,
// font and style of one element, and colour names and colour texts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/wstr.h"

#include "platform/graphics.h"

class TMemIniFile;

// The kinds of token that HTML and RTF output colour differently. The value is
// the index into TLzFmtOpt::HighlightingElements.
enum TLzHighlightingElement : uint8_t {
  sfkIdentifer = 0,
  sfkNumber = 1,
  sfkSymbol = 2,
  sfkFunction = 3,
  sfkBuiltInFunction = 4,
  sfkDatatype = 5,
  sfkParameter = 6,
  sfksqlvar = 7,
  sfkStandardkeyword = 8,
  sfkSQString = 9,
  sfkDQString = 10,
  sfkComment_dh = 11,
  sfkComment_ss = 12,
  sfkopenbracket = 13,
  sfkclosebracket = 14,
  sfkMssqlsystemvar = 15,
  sfkOraclerem = 16,
  sfkOraclesqlplus = 17,
  sfkOracleexception = 18,
  sfkOraclepackage = 19,
  sfkOraclecommand = 20,
  sfkbindvar = 21,
  sfkVendordbkeyword = 22,
  sfkOracleplsqlkeyword = 23,
  sfkOracleplsqlmethod = 24,
  sfkDelimitedIdentifier = 25,
  sfkComment_sign = 26,
  sfkMssqlst1 = 27,
  sfkMssqlst2 = 28,
  sfkMssqlst3 = 29,
  sfkSybasesystemobj = 30,
  sfkSybasest = 31,
  sfkSybaseglobalvar = 32,
  sfkUserCustomized = 33,
};

inline constexpr int HighlightingElementCount = 34;

// The element's name: the enumeration name without "sfk" ("Identifer",
// "Comment_dh", ...); "unknown" outside 0..33. Also the stem of its INI keys.
std::string HighlightElementName(int Element);

// Gives Attributes the default foreground and styles of its element (sqltype).
class TLzHighlighterAttributes;
void ApplyHighlightElementDefault(TLzHighlighterAttributes& Attributes);

// Exchanges red and blue and clears the high byte: 0x00BBGGRR <-> 0x00RRGGBB.
int32_t SwapRedBlue(int32_t Value);

// A font size option (any integer) as the points an output writes: 1 up to
// the most RTF takes (\fs holds half points in a signed 16-bit number).
inline constexpr int32_t kMaxFontPoints = 16383;
inline int32_t FontPoints(int32_t Size) { return Size < 1 ? 1 : Size > kMaxFontPoints ? kMaxFontPoints : Size; }

// The RTF font size command of a size in points (\fs takes half points),
// the size taken as FontPoints.
WideString RtfFontSizeCommand(int32_t Points);

// Colour, font and styles of one highlighting element.
class TLzHighlighterAttributes {
 public:
  explicit TLzHighlighterAttributes(TLzHighlightingElement Element = sfkIdentifer);
  virtual ~TLzHighlighterAttributes() = default;
  TLzHighlighterAttributes(const TLzHighlighterAttributes&) = default;
  TLzHighlighterAttributes& operator=(const TLzHighlighterAttributes&) = default;

  TColor Background = clNone;       // copied by AssignColorAndStyle; no output uses it
  TColor Foreground = clNone;       // text colour
  TColor DefaultForeground = 0;
  std::string Name;                 // element name (ANSI text)
  std::function<void(TLzHighlighterAttributes*)> OnChange;  // called by Changed
  int32_t Size = 10;                // font size in points
  TLzHighlightingElement sqltype = sfkIdentifer;
  std::string fontname = "Courier New";  // ANSI text
  bool StyleBold = false;
  bool StyleStrikeout = false;
  bool StyleItalic = false;
  bool StyleUnderline = false;

  // Copies Name, then colours and styles (AssignColorAndStyle).
  void Assign(const TLzHighlighterAttributes& Source);
  // Copies background, foreground and the four styles; one Changed when any differed.
  void AssignColorAndStyle(const TLzHighlighterAttributes& Source);
  virtual void Changed();

  void SetForeground(TColor Color);
  void SetBackground(TColor Color);
  void Setsqltype(TLzHighlightingElement Value) { sqltype = Value; }
  void Setfontname(const std::string& Value) { fontname = Value; }
  void SetStyleBold(bool Value) { StyleBold = Value; }
  void SetStyleItalic(bool Value) { StyleItalic = Value; }
  void SetStyleUnderline(bool Value) { StyleUnderline = Value; }
  void SetStyleStrikeout(bool Value) { StyleStrikeout = Value; }

  // Style mask: 1 bold, 2 italic, 4 underline, 8 strikeout.
  int32_t GetStyleMask() const;
  void SetStyleMask(int32_t Mask);
  TFontStyles GetStyles() const;

  void SetColorAndStyles(TColor Color, bool Bold, bool Italic, bool Underline, bool Strikeout);
  void SetColorTextAndStyles(WideStringView ColorText, bool Bold, bool Italic, bool Underline,
                             bool Strikeout);
  void SetForegroundInRGB(WideStringView Text);

  // Colour of an HTML colour name (exact, case-sensitive); 0 when unknown.
  static TColor ColorFromName(WideStringView Name);
  // "#RRGGBB" or "RRGGBB", else a colour name (lower-cased); 0 when neither.
  static TColor ColorFromText(WideStringView Text);
  // The first colour name of that value, else "#RRGGBB".
  static WideString ColorToText(TColor Color);

  // Texts written before and after a token of this element; Format is the
  // output format code (12 gives span styles, other HTML formats font tags).
  WideString HtmlPrefix(int Format) const;
  WideString HtmlSuffix(int Format) const;
  WideString RtfPrefix() const;
  WideString RtfSuffix() const;

  // Section "highlighter", keys Name + "_Foreground" and Name + "_Style".
  void ReadFromIni(TMemIniFile& Ini);
  void WriteToIni(TMemIniFile& Ini) const;
};
