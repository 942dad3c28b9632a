/*
 * Converts between UTF-16 text and byte encodings for a fixed set of code pages, and picks the
 * page a text is read in. Each public conversion first passes its page through Resolve, then
 * switches to the UTF-8, UTF-16 or one-byte helpers. The default ANSI page is one atomic shared by
 * all threads: SetDefaultAnsiCodePage stores it, and DefaultAnsiCodePage fills it lazily from the
 * C library locale or the environment. Decoding a file tries a byte-order mark first, then
 * validity in the default page, then Windows-1252.
 */
#include "platform/codepage.h"

#include <langinfo.h>

#include <atomic>
#include <cctype>
#include <clocale>
#include <cstdlib>

#include "platform/errors.h"

namespace codepage {

// The default ANSI page; 0 until it is set or first found from the process locale.
std::atomic<unsigned> g_defaultAnsi{0};

// Windows-1252 characters of the bytes 0x80..0x9F; 0 marks the five undefined bytes,
// which decode to the C1 control of the same value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps the two aliases to the default ANSI page before the support check, so the callers' switches
// see a concrete page; a number outside IsCodePageSupported's list, such as 437, throws with that
// number in the message.
unsigned Resolve(unsigned codePage) {
  if (codePage == CP_ACP || codePage == CP_THREAD_ACP) codePage = DefaultAnsiCodePage();
  if (!IsCodePageSupported(codePage))
    throw ETessaroError("Unsupported code page " + std::to_string(codePage));
  return codePage;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// ASCII and U+00A0..U+00FF map to themselves. A C1 control keeps its own byte only when that byte
// is an undefined slot: U+0081 gives 0x81, but U+0080 gives -1 because 0x80 holds U+20AC. Other
// characters are looked up in the table, so U+20AC gives 0x80.
int EncodeCp1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  if (c >= 0x80 && c <= 0x9F) return kCp1252High[c - 0x80] == 0 ? c : -1;
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c) return 0x80 + i;
  return -1;
}

// One byte per UTF-16 unit, except that a whole surrogate pair becomes a single '?', so D83D DE00
// yields one '?'. A lone surrogate is above 0xFF and in no table slot, so it also becomes '?'.
std::string EncodeSingleByte(WideStringView text, unsigned cp) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      out.push_back('?');
      ++i;
      continue;
    }
    const int b = cp == CP_WINDOWS_1252 ? EncodeCp1252(c) : (c <= 0xFF ? c : -1);
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

// Each pair of bytes forms one unit, so 41 00 read little-endian gives U+0041; surrogates pass
// through unchecked. An odd count leaves one byte over, which becomes U+FFFD, hence the extra
// reserved slot.
WideString DecodeUtf16(std::string_view bytes, bool bigEndian) {
  WideString out;
  out.reserve(bytes.size() / 2 + 1);
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    out.push_back(static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0));
  }
  if (i < bytes.size()) out.push_back(0xFFFD);  // a lone last byte
  return out;
}

std::string EncodeUtf16(WideStringView text, bool bigEndian) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char16_t c : text) {
    const char hi = static_cast<char>(c >> 8);
    const char lo = static_cast<char>(c & 0xFF);
    out.push_back(bigEndian ? hi : lo);
    out.push_back(bigEndian ? lo : hi);
  }
  return out;
}

// The page of a code set name as the C library spells it ("UTF-8", "utf8",
// "ISO-8859-1", "ANSI_X3.4-1968", "CP1252"); 0 for one this layer does not know.
unsigned CodeSetPage(std::string_view codeSet) {
  // Keeps only letters and digits, upper-cased, so utf-8, UTF8 and ISO_8859-1 match the table
  // keys.
  std::string key;
  for (char c : codeSet)
    if (std::isalnum(static_cast<unsigned char>(c)) != 0)
      key.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  // ASCII is the C locale's code set, and a part of UTF-8.
  static const struct {
    const char* key;
    unsigned page;
  } kCodeSets[] = {
      {"UTF8", CP_UTF8},          {"ASCII", CP_UTF8},           {"USASCII", CP_UTF8},
      {"ANSIX341968", CP_UTF8},   {"CP1252", CP_WINDOWS_1252},  {"WINDOWS1252", CP_WINDOWS_1252},
      {"ISO88591", CP_LATIN1},    {"LATIN1", CP_LATIN1},        {"ISO885911987", CP_LATIN1},
  };
  for (const auto& entry : kCodeSets)
    if (key == entry.key) return entry.page;
  return 0;
}

bool IsPlainLocale(std::string_view name) { return name.empty() || name == "C" || name == "POSIX"; }

// The name of the locale the environment gives the process's character class.
std::string_view EnvironmentLocale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// Well-formed UTF-8: no overlong form, surrogate, value past U+10FFFF or cut sequence.
bool IsValidUtf8(std::string_view bytes) {
  // The lead byte fixes the length and the allowed range of the second byte, and later bytes need
  // only be continuation bytes. Leads 0x80..0xC1 and 0xF5..0xFF are rejected, which excludes stray
  // continuations and overlong two-byte forms; E0 80 80 fails because after E0 the second byte
  // must be at least A0.
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char c = in[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) low = 0xA0;   // overlong
      if (c == 0xED) high = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) low = 0x90;   // overlong
      if (c == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
      return false;
    }
    // The length is checked before any read, so a sequence cut off at the end returns false
    // instead of reading past the input.
    if (i + len > n || in[i + 1] < low || in[i + 1] > high) return false;
    for (size_t k = 2; k < len; ++k)
      if ((in[i + k] & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

}  // namespace codepage

unsigned LocaleCodePage(std::string_view localeName) {
  if (codepage::IsPlainLocale(localeName)) return CP_UTF8;
  // "de_DE.ISO-8859-1@euro" loses "@euro", keeps the text after the dot and gives 28591.
  std::string_view name = localeName.substr(0, localeName.find('@'));
  const size_t dot = name.find('.');
  if (dot != std::string_view::npos) return codepage::CodeSetPage(name.substr(dot + 1));
  // No code set in the name: the one of the system's locale of that name.
  const std::string wanted(localeName);
  const locale_t locale = ::newlocale(LC_CTYPE_MASK, wanted.c_str(), static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return 0;
  const unsigned page = codepage::CodeSetPage(::nl_langinfo_l(CODESET, locale));
  ::freelocale(locale);
  return page;
}

unsigned ProcessLocaleCodePage() {
  unsigned page = 0;
  // A null argument only queries the current LC_CTYPE locale; a program that never called
  // setlocale is in "C", so the environment decides.
  const char* chosen = std::setlocale(LC_CTYPE, nullptr);
  if (chosen != nullptr && !codepage::IsPlainLocale(chosen))
    page = codepage::CodeSetPage(::nl_langinfo(CODESET));
  else
    page = LocaleCodePage(codepage::EnvironmentLocale());
  return page != 0 ? page : CP_UTF8;
}

unsigned DefaultAnsiCodePage() {
  const unsigned page = codepage::g_defaultAnsi.load(std::memory_order_acquire);
  if (page != 0) return page;
  unsigned none = 0;
  // A page set meanwhile stays.
  codepage::g_defaultAnsi.compare_exchange_strong(none, ProcessLocaleCodePage(), std::memory_order_acq_rel);
  // Reloads rather than returning the computed page, so threads that race here all return the
  // value that won the exchange.
  return codepage::g_defaultAnsi.load(std::memory_order_acquire);
}

bool IsCodePageSupported(unsigned codePage) {
  switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP:
    case CP_WINDOWS_1252:
    case CP_LATIN1:
    case CP_UTF8:
    case CP_UTF16LE:
    case CP_UTF16BE:
      return true;
    default:
      return false;
  }
}

bool SetDefaultAnsiCodePage(unsigned codePage) {
  // CP_ACP is stored as 0, which empties the cache, so the next DefaultAnsiCodePage call finds the
  // locale's page again.
  if (codePage == CP_THREAD_ACP) codePage = CP_ACP;
  if (codePage == CP_ACP || codePage == CP_WINDOWS_1252 || codePage == CP_LATIN1 || codePage == CP_UTF8) {
    codepage::g_defaultAnsi.store(codePage, std::memory_order_release);
    return true;
  }
  return false;
}

WideString AnsiToWide(std::string_view bytes, unsigned codePage) {
  switch (codepage::Resolve(codePage)) {
    case CP_UTF8:
      return Utf8ToWide(bytes);
    case CP_UTF16LE:
      return codepage::DecodeUtf16(bytes, false);
    case CP_UTF16BE:
      return codepage::DecodeUtf16(bytes, true);
    // Bytes 0x80..0x9F come from the table; a zero slot and every other byte keep their own value,
    // so each byte gives one character.
    case CP_WINDOWS_1252: {
      WideString out(bytes.size(), u'\0');
      for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const char16_t mapped = (b >= 0x80 && b <= 0x9F) ? codepage::kCp1252High[b - 0x80] : 0;
        out[i] = mapped != 0 ? mapped : b;
      }
      return out;
    }
    default: {  // Latin-1
      WideString out(bytes.size(), u'\0');
      for (size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<unsigned char>(bytes[i]);
      return out;
    }
  }
}

std::string WideToAnsi(WideStringView text, unsigned codePage) {
  const unsigned cp = codepage::Resolve(codePage);
  switch (cp) {
    case CP_UTF8:
      return WideToUtf8(text);
    case CP_UTF16LE:
      return codepage::EncodeUtf16(text, false);
    case CP_UTF16BE:
      return codepage::EncodeUtf16(text, true);
    default:
      return codepage::EncodeSingleByte(text, cp);
  }
}

unsigned BomCodePage(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return CP_UTF8;
  if (bytes.starts_with("\xFF\xFE")) return CP_UTF16LE;
  if (bytes.starts_with("\xFE\xFF")) return CP_UTF16BE;
  return 0;
}

std::string_view ByteOrderMark(unsigned codePage) {
  switch (codePage) {
    case CP_UTF8:
      return "\xEF\xBB\xBF";
    case CP_UTF16LE:
      return "\xFF\xFE";
    case CP_UTF16BE:
      return "\xFE\xFF";
    default:
      return {};
  }
}

// For UTF-16 only the byte count is checked, not surrogate pairing.
bool IsValidInCodePage(std::string_view bytes, unsigned codePage) {
  switch (codepage::Resolve(codePage)) {
    case CP_UTF8:
      return codepage::IsValidUtf8(bytes);
    case CP_UTF16LE:
    case CP_UTF16BE:
      return bytes.size() % 2 == 0;
    default:
      return true;
  }
}

// Under a UTF-8 default a lone byte E9 fails validation (a three-byte lead cut short) and the text
// is read as 1252 instead; under a one-byte default the check always passes.
WideString DecodeAnsiText(std::string_view bytes, unsigned* readIn) {
  unsigned page = DefaultAnsiCodePage();
  if (!IsValidInCodePage(bytes, page)) page = CP_WINDOWS_1252;
  if (readIn != nullptr) *readIn = page;
  return AnsiToWide(bytes, page);
}

WideString DecodeTextByBom(std::string_view bytes, unsigned* readIn) {
  WideString out;
  DecodeTextByBomInto(bytes, readIn, out);
  return out;
}

// With a mark, the mark's page wins even if the rest is invalid there, and the mark's bytes are
// removed first. For UTF-8, Utf8ToWideInto writes into Out so its storage can be reused; other
// pages build a new string that is moved into Out.
void DecodeTextByBomInto(std::string_view bytes, unsigned* readIn, WideString& Out) {
  unsigned page = BomCodePage(bytes);
  if (page == 0) {
    page = DefaultAnsiCodePage();
    if (!IsValidInCodePage(bytes, page)) page = CP_WINDOWS_1252;
  } else {
    bytes.remove_prefix(ByteOrderMark(page).size());
  }
  if (readIn != nullptr) *readIn = page;
  if (codepage::Resolve(page) == CP_UTF8)
    Utf8ToWideInto(bytes, Out);
  else
    Out = AnsiToWide(bytes, page);
}
