// TMemIniFile: an INI file held in memory.
//
// Sections ("[name]") hold lines "key=value". Section and key names match without
// regard to case; the first section and the first key of a name count. Lines are
// trimmed of blanks, and so are the key and the value around '='. Comment lines
// (beginning with ';') and every section and key that is not written stay as they
// were; blank lines are not kept, and each section is followed by one blank line
// when written. The file is read by byte-order mark (else in the default ANSI code
// page, or in Windows-1252 when not valid there) and written back in the same
// encoding; a new file is written in the ANSI page.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/fileutil.h"
#include "platform/wstr.h"

class TMemIniFile {
 public:
  // Loads the file when one exists at fileName; a missing file (or an empty name)
  // gives an empty INI. A file that exists but cannot be read (a device, a pipe,
  // a file of more than maxBytes bytes) raises ETessaroError.
  explicit TMemIniFile(const WideString& fileName, int64_t maxBytes = kDefaultMaxReadBytes);

  const WideString& FileName() const { return fileName_; }

  WideString ReadString(WideStringView section, WideStringView ident, const WideString& defaultValue) const;
  // Decimal, or hexadecimal after "0x", "0X" or "$", with an optional sign; a value
  // that is absent, empty, not a number or out of range gives defaultValue.
  int32_t ReadInteger(WideStringView section, WideStringView ident, int32_t defaultValue) const;
  // ReadInteger with 0 or 1 as default: 0 is false, any other number true.
  bool ReadBool(WideStringView section, WideStringView ident, bool defaultValue) const;

  void WriteString(WideStringView section, WideStringView ident, WideStringView value);
  void WriteInteger(WideStringView section, WideStringView ident, int32_t value);
  // Writes "1" or "0".
  void WriteBool(WideStringView section, WideStringView ident, bool value);

  // Removes every line of the key from the section.
  void DeleteKey(WideStringView section, WideStringView ident);
  bool SectionExists(WideStringView section) const;
  bool ValueExists(WideStringView section, WideStringView ident) const;
  // The key names of the section in file order (empty for a missing section).
  std::vector<WideString> ReadSection(WideStringView section) const;

  // Writes the whole INI to FileName(); false when that fails (or the name is empty).
  bool UpdateFile();

  // The INI as text (lines joined with CR LF), and replacing it from text.
  WideString GetText() const;
  void SetText(WideStringView text);
  void Clear();

 private:
  struct Section {
    WideString name;
    std::vector<WideString> lines;
  };

  const Section* FindSection(WideStringView name) const;
  Section* FindSection(WideStringView name);
  static int FindKey(const Section& section, WideStringView ident);

  WideString fileName_;
  unsigned codePage_ = 0;             // page the file was read in, or 0 (the ANSI page)
  bool byteOrderMark_ = false;        // the file began with a byte-order mark
  std::vector<WideString> preamble_;  // lines before the first section
  std::vector<Section> sections_;
};
