/*
 * Maps case one UTF-16 unit at a time through ICU and compares texts case-insensitively by
 * per-unit weights. WideUpperChar folds a unit, SortClass ranks the folded unit, and Weight packs
 * both into one integer. CompareTextInvariant compares those integers at the first unit that
 * differs, and SameWideText and CompareWideText build on it.
 */
#include "platform/textcompare.h"

#include <cstdint>

#include <unicode/uchar.h>

namespace textcompare {

bool IsSurrogate(WideChar c) { return c >= 0xD800 && c <= 0xDFFF; }

WideChar MapUnit(WideChar c, UChar32 mapped) {
  // The ICU result is ignored when it is negative, outside the Basic Multilingual Plane or a
  // surrogate, so the unit maps to itself.
  if (mapped < 0 || mapped > 0xFFFF || IsSurrogate(static_cast<WideChar>(mapped))) return c;
  return static_cast<WideChar>(mapped);
}

// Sort class of a folded unit: punctuation, symbols, blanks and controls first,
// then digits, then letters and everything else (other scripts, surrogates).
int SortClass(WideChar u) {
  // ASCII is classed without calling ICU.
  if (u < 0x80) {
    if (u >= u'0' && u <= u'9') return 1;
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) return 2;
    return 0;
  }
  // A surrogate is ranked as a letter without asking ICU.
  if (IsSurrogate(u)) return 2;
  switch (u_charType(u)) {
    case U_DECIMAL_DIGIT_NUMBER:
      return 1;
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_CONNECTOR_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_MATH_SYMBOL:
    case U_CURRENCY_SYMBOL:
    case U_MODIFIER_SYMBOL:
    case U_OTHER_SYMBOL:
      return 0;
    default:
      return 2;
  }
}

// Weight of one unit: class in the high bits, folded unit below, so that a plain
// integer comparison of weights gives the order.
uint32_t Weight(WideChar c) {
  const WideChar u = WideUpperChar(c);
  // The unit fits in the low 16 bits with the class above it: 'a' gives 0x20041, '5' gives 0x10035
  // and '_' gives 0x5F, so '_' < '5' < 'a'.
  return (static_cast<uint32_t>(SortClass(u)) << 16) | u;
}

}  // namespace textcompare

WideChar WideUpperChar(WideChar c) {
  // ASCII 'a' to 'z' is shifted down by 32.
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<WideChar>(c - 32) : c;
  if (textcompare::IsSurrogate(c)) return c;
  return textcompare::MapUnit(c, u_toupper(c));
}

WideChar WideLowerChar(WideChar c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<WideChar>(c + 32) : c;
  if (textcompare::IsSurrogate(c)) return c;
  return textcompare::MapUnit(c, u_tolower(c));
}

WideString WideUpperCaseText(WideStringView text) {
  WideString out(text);
  for (WideChar& c : out) c = WideUpperChar(c);
  return out;
}

WideString WideLowerCaseText(WideStringView text) {
  WideString out(text);
  for (WideChar& c : out) c = WideLowerChar(c);
  return out;
}

int CompareTextInvariant(WideStringView a, WideStringView b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Identical units skip weighting; 'a' against 'A' differs here, but the weights are equal, so
    // the loop goes on.
    if (a[i] == b[i]) continue;
    const uint32_t wa = textcompare::Weight(a[i]);
    const uint32_t wb = textcompare::Weight(b[i]);
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  // With the common part equal, the shorter text sorts first: "AB" before "abc".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int CompareWideText(WideStringView a, WideStringView b) { return CompareTextInvariant(a, b); }

bool SameWideText(WideStringView a, WideStringView b) {
  // Mapping keeps lengths, so texts of different lengths can never compare equal and the scan is
  // skipped.
  if (a.size() != b.size()) return false;
  return CompareWideText(a, b) == 0;
}
