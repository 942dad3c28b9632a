#include "platform/codepage.h"

#include "platform/errors.h"

namespace codepage {

unsigned g_defaultAnsi = CP_WINDOWS_1252;

// Windows-1252 characters of the bytes 0x80..0x9F; 0 marks the five undefined bytes,
// which decode to the C1 control of the same value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

unsigned Resolve(unsigned codePage) {
  if (codePage == CP_ACP || codePage == CP_THREAD_ACP) codePage = g_defaultAnsi;
  if (!IsCodePageSupported(codePage))
    throw ETessaroError("Unsupported code page " + std::to_string(codePage));
  return codePage;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

int EncodeCp1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  if (c >= 0x80 && c <= 0x9F) return kCp1252High[c - 0x80] == 0 ? c : -1;
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c) return 0x80 + i;
  return -1;
}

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

}  // namespace codepage

unsigned DefaultAnsiCodePage() { return codepage::g_defaultAnsi; }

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
  if (codePage == CP_WINDOWS_1252 || codePage == CP_LATIN1 || codePage == CP_UTF8) {
    codepage::g_defaultAnsi = codePage;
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

WideString DecodeTextByBom(std::string_view bytes) {
  const unsigned cp = BomCodePage(bytes);
  if (cp == 0) return AnsiToWide(bytes, CP_ACP);
  return AnsiToWide(bytes.substr(ByteOrderMark(cp).size()), cp);
}
