/*
 * Holds an INI file in memory as a preamble of lines before the first section, followed by an
 * ordered list of named sections, each a vector of lines. The constructor decodes the file and
 * passes the text to SetText, which splits, trims and normalizes it into that structure. GetText
 * joins it back with CR LF, and UpdateFile encodes that text in the page it was read in. Reads and
 * writes find a section with FindSection and a key line with FindKey, both by case-insensitive
 * name and first match.
 */
#include "platform/inifile.h"

#include <string>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fileutil.h"
#include "platform/textcompare.h"

namespace inifile {

// Any unit up to the space, control characters included, counts as a blank; an empty or all-blank
// view gives an empty view.
WideStringView TrimBlanks(WideStringView s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  return s.substr(b, e - b);
}

bool IsComment(WideStringView line) { return !line.empty() && line[0] == u';'; }

// Key part of a "key=value" line; false for comments and lines without '='.
bool LineKey(WideStringView line, WideStringView& key) {
  if (IsComment(line)) return false;
  // The key ends at the first '=', so the value may itself hold '='; "=x" gives an empty key and
  // true, and the key is not trimmed.
  const size_t eq = line.find(u'=');
  if (eq == WideStringView::npos) return false;
  key = line.substr(0, eq);
  return true;
}

int HexDigit(WideChar c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Decimal with an optional minus sign, or hexadecimal after a leading "0x" or
// "0X"; nothing else is a number (no plus sign, no other hexadecimal prefix, no
// blanks). Hexadecimal values up to FFFFFFFF fill the 32 bits (so "0xFFFFFFFF"
// is -1).
bool ParseInteger(WideStringView s, int32_t& out) {
  size_t i = 0;
  bool negative = false;
  bool hex = false;
  if (s.size() >= 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X')) {
    hex = true;
    i = 2;
  } else if (!s.empty() && s[0] == u'-') {
    negative = true;
    i = 1;
  }
  // A lone "-" or "0x" has no digits and fails here.
  if (i >= s.size()) return false;
  uint64_t value = 0;
  for (; i < s.size(); ++i) {
    const int d = hex ? HexDigit(s[i]) : (s[i] >= u'0' && s[i] <= u'9' ? s[i] - u'0' : -1);
    if (d < 0) return false;
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    // Checked after every digit, so the 64-bit accumulator cannot overflow however long the text
    // is.
    if (value > 0xFFFFFFFFull) return false;
  }
  if (hex) {
    out = static_cast<int32_t>(static_cast<uint32_t>(value));
    return true;
  }
  // A minus allows one more in magnitude: "-2147483648" gives 0x80000000, negated to the lowest
  // int32_t, while "2147483648" fails.
  if (negative ? value > 0x80000000ull : value > 0x7FFFFFFFull) return false;
  out = static_cast<int32_t>(negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
  return true;
}

}  // namespace inifile

TMemIniFile::TMemIniFile(const WideString& fileName, int64_t maxBytes) : fileName_(fileName) {
  // With no file, every section stays empty, codePage_ stays 0 and no mark is recorded; fileName_
  // is still kept so UpdateFile can create the file.
  if (fileName_.empty() || !FileExists(fileName_)) return;
  std::string bytes;
  WideString error;
  if (!ReadFileBytes(fileName_, bytes, &error, maxBytes)) throw ETessaroError(error);
  // Remembered so that UpdateFile writes the mark back.
  byteOrderMark_ = BomCodePage(bytes) != 0;
  SetText(DecodeTextByBom(bytes, &codePage_));
}

void TMemIniFile::Clear() {
  preamble_.clear();
  sections_.clear();
}

void TMemIniFile::SetText(WideStringView text) {
  Clear();
  // Lines before the first section header go to the preamble.
  std::vector<WideString>* target = &preamble_;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const size_t start = i;
    while (i < n && text[i] != u'\r' && text[i] != u'\n') ++i;
    const WideStringView line = inifile::TrimBlanks(text.substr(start, i - start));
    // CR, LF or CR LF ends a line; blank lines are then dropped.
    if (i < n && text[i] == u'\r') ++i;
    if (i < n && text[i] == u'\n') ++i;
    if (line.empty()) continue;
    // "[]" makes a section with an empty name; a repeated name adds a second Section that
    // FindSection never returns.
    if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
      sections_.push_back({WideString(inifile::TrimBlanks(line.substr(1, line.size() - 2))), {}});
      target = &sections_.back().lines;
      continue;
    }
    WideStringView key;
    if (inifile::LineKey(line, key)) {
      // The value starts after the first '='; key and value are trimmed and rejoined, so " a = b "
      // is stored as "a=b".
      const WideStringView value = line.substr(key.size() + 1);
      WideString normal(inifile::TrimBlanks(key));
      normal += u'=';
      normal += inifile::TrimBlanks(value);
      target->push_back(std::move(normal));
    } else {
      // Comments and lines without '=' are kept, trimmed.
      target->emplace_back(line);
    }
  }
}

WideString TMemIniFile::GetText() const {
  WideString out;
  // Every line gets CR LF and each section a trailing blank line; an empty INI gives empty text.
  for (const auto& line : preamble_) out += line + u"\r\n";
  for (const auto& section : sections_) {
    out += u"[" + section.name + u"]\r\n";
    for (const auto& line : section.lines) out += line + u"\r\n";
    out += u"\r\n";
  }
  return out;
}

const TMemIniFile::Section* TMemIniFile::FindSection(WideStringView name) const {
  for (const auto& section : sections_)
    if (SameWideText(section.name, name)) return &section;
  return nullptr;
}

TMemIniFile::Section* TMemIniFile::FindSection(WideStringView name) {
  // Reuses the const search and drops const from its result, which points into this non-const
  // object's sections_.
  return const_cast<Section*>(static_cast<const TMemIniFile*>(this)->FindSection(name));
}

int TMemIniFile::FindKey(const Section& section, WideStringView ident) {
  for (size_t i = 0; i < section.lines.size(); ++i) {
    WideStringView key;
    // Comment lines and lines without '=' are skipped; the key is compared as stored.
    if (inifile::LineKey(section.lines[i], key) && SameWideText(key, ident)) return static_cast<int>(i);
  }
  return -1;
}

WideString TMemIniFile::ReadString(WideStringView section, WideStringView ident,
                                   const WideString& defaultValue) const {
  const Section* s = FindSection(section);
  if (s == nullptr) return defaultValue;
  const int k = FindKey(*s, ident);
  if (k < 0) return defaultValue;
  const WideString& line = s->lines[static_cast<size_t>(k)];
  // "a=b=c" read as "a" gives "b=c"; a present but empty value gives an empty string, not
  // defaultValue.
  return line.substr(line.find(u'=') + 1);
}

int32_t TMemIniFile::ReadInteger(WideStringView section, WideStringView ident, int32_t defaultValue) const {
  // The empty default makes a missing key fail to parse, so defaultValue is returned.
  const WideString text = ReadString(section, ident, WideString());
  int32_t value = 0;
  return inifile::ParseInteger(text, value) ? value : defaultValue;
}

bool TMemIniFile::ReadBool(WideStringView section, WideStringView ident, bool defaultValue) const {
  // "2" reads as true, "0" as false, and text that is not a number gives defaultValue.
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TMemIniFile::WriteString(WideStringView section, WideStringView ident, WideStringView value) {
  Section* s = FindSection(section);
  if (s == nullptr) {
    // A new section goes at the end.
    sections_.push_back({WideString(section), {}});
    s = &sections_.back();
  }
  WideString line(ident);
  line += u'=';
  line += value;
  const int k = FindKey(*s, ident);
  // The first matching line is replaced in place, keeping its position; later lines of the same
  // key remain. The value is stored as given, untrimmed.
  if (k >= 0) s->lines[static_cast<size_t>(k)] = std::move(line);
  else s->lines.push_back(std::move(line));
}

void TMemIniFile::WriteInteger(WideStringView section, WideStringView ident, int32_t value) {
  // Decimal with a '-' when negative, which ParseInteger reads back for every int32_t.
  WriteString(section, ident, Utf8ToWide(std::to_string(value)));
}

void TMemIniFile::WriteBool(WideStringView section, WideStringView ident, bool value) {
  WriteString(section, ident, value ? u"1" : u"0");
}

void TMemIniFile::DeleteKey(WideStringView section, WideStringView ident) {
  Section* s = FindSection(section);
  if (s == nullptr) return;
  // Each pass searches from the start, so the loop ends only when no line of the key is left.
  for (int k = FindKey(*s, ident); k >= 0; k = FindKey(*s, ident))
    s->lines.erase(s->lines.begin() + k);
}

bool TMemIniFile::SectionExists(WideStringView section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(WideStringView section, WideStringView ident) const {
  const Section* s = FindSection(section);
  return s != nullptr && FindKey(*s, ident) >= 0;
}

std::vector<WideString> TMemIniFile::ReadSection(WideStringView section) const {
  std::vector<WideString> keys;
  const Section* s = FindSection(section);
  if (s == nullptr) return keys;
  for (const auto& line : s->lines) {
    WideStringView key;
    // Keys as stored, duplicates included; comment lines are skipped.
    if (inifile::LineKey(line, key)) keys.emplace_back(key);
  }
  return keys;
}

bool TMemIniFile::UpdateFile() {
  if (fileName_.empty()) return false;
  std::string bytes;
  try {
    // The mark comes first, and only when the file was read with one.
    if (byteOrderMark_) bytes = std::string(ByteOrderMark(codePage_));
    // Page 0 falls back to CP_ACP; a conversion that raises ETessaroError returns false before the
    // file is written.
    bytes += WideToAnsi(GetText(), codePage_ != 0 ? codePage_ : CP_ACP);
  } catch (const ETessaroError&) {
    return false;
  }
  return WriteFileBytes(fileName_, bytes);
}
