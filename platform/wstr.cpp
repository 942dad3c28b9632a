#include "platform/wstr.h"

WideString Utf8ToWide(std::string_view s) {
  WideString out;
  Utf8ToWideInto(s, out);
  return out;
}

void Utf8ToWideInto(std::string_view s, WideString& out) {
  // Never more UTF-16 units than bytes: the text is written in place into a
  // buffer of that size, which is cut to its length at the end.
  out.clear();
  out.resize(s.size());
  WideChar* o = out.data();
  size_t i = 0;
  const size_t n = s.size();
  const auto* in = reinterpret_cast<const unsigned char*>(s.data());
  while (i < n) {
    // Runs of ASCII, most of a script, go unit for unit.
    while (i < n && in[i] < 0x80) *o++ = static_cast<WideChar>(in[i++]);
    if (i >= n) break;
    unsigned char c = in[i];
    char32_t cp;
    size_t len;
    if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
    else { *o++ = 0xFFFD; ++i; continue; }
    if (i + len > n) { *o++ = 0xFFFD; ++i; continue; }
    bool ok = true;
    for (size_t k = 1; k < len; ++k) {
      unsigned char cc = in[i + k];
      if ((cc & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Reject overlong forms, surrogates and values beyond U+10FFFF.
    static const char32_t minForLen[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || cp < minForLen[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      *o++ = 0xFFFD;
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      *o++ = static_cast<WideChar>(0xD800 + (cp >> 10));
      *o++ = static_cast<WideChar>(0xDC00 + (cp & 0x3FF));
    } else {
      *o++ = static_cast<WideChar>(cp);
    }
    i += len;
  }
  out.resize(static_cast<size_t>(o - out.data()));
}

namespace {

// Whether units I and I+1 of S form a surrogate pair.
inline bool PairAt(WideStringView S, size_t I) {
  return S[I] >= 0xD800 && S[I] <= 0xDBFF && I + 1 < S.size() && S[I + 1] >= 0xDC00 && S[I + 1] <= 0xDFFF;
}

}  // namespace

std::string WideToUtf8(WideStringView s) {
  // The bytes are counted first and written in place into a string of that
  // size: no append per byte. A lone surrogate becomes U+FFFD (three bytes).
  size_t bytes = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c < 0x80) {
      bytes += 1;
    } else if (c < 0x800) {
      bytes += 2;
    } else if (PairAt(s, i)) {
      bytes += 4;
      ++i;
    } else {
      bytes += 3;
    }
  }
  std::string out(bytes, '\0');
  char* o = out.data();
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    if (cp < 0x80) {
      *o++ = static_cast<char>(cp);
      continue;
    }
    if (PairAt(s, i)) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x800) {
      *o++ = static_cast<char>(0xC0 | (cp >> 6));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *o++ = static_cast<char>(0xE0 | (cp >> 12));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *o++ = static_cast<char>(0xF0 | (cp >> 18));
      *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}
