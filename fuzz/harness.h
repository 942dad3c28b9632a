// Fuzz harnesses: each turns an input of bytes into one client request, runs it
// and checks what the library hands back. The same code serves the libFuzzer
// targets and the replay test of saved inputs, so every fault found stays fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/wstr.h"

class TSourceTokenList;
struct TSyntaxError;

namespace tessaro_fuzz {

// Vendor codes in the order the first input byte selects them.
inline constexpr uint8_t kVendors[] = {0, 1, 2, 3, 5};
inline constexpr size_t kVendorCount = sizeof(kVendors);

// The vendor an input selects (byte 0); 0 for an empty input.
uint8_t InputVendor(const uint8_t* Data, size_t Size);

// A whole driver request. Input bytes:
//   0  vendor (index into kVendors, modulo)
//   1  input: bits 0-1 text form (ANSI, UTF-8, UTF-16 LE, UTF-16 BE), 2 read from a file,
//      3 trim the quote character of each line, 4 remove line breaks, 5 substitution
//      handler, 6 flip SQL*Plus mode, 7 flip substitution processing
//   2  request: bits 0-2 which request, 3 check syntax only, 4 run it twice on the same
//      driver, 5 scan the text again into a separate list, 6 name a missing file
//      (with byte 1 bit 2 set and byte 3 bits 0-2 not 0: a file of another kind
//      that cannot be read, one of seven), 7 driver events
//   3  parameter: output format, quote character, substitution values; with driver
//      events, bit 6 makes a request from the token-list event and bit 7 one from the
//      first raw-statement event (bits 4-5: Parse, GetRawSqlStatements, PrettyPrint,
//      XmlText), which must be refused
//   4- the SQL text in the chosen form
// Returns an empty string when every check holds, else what failed.
std::string RunDriverInput(const uint8_t* Data, size_t Size);

// A statement object given its text and checked on its own: byte 0 the vendor, byte 1
// the text form, the rest the SQL text.
std::string RunStatementInput(const uint8_t* Data, size_t Size);

// A script of the automation client (examples/client_script.h), run against the
// server library registered in a private registration file. Strings on a line that
// reaches a member named for a file become names inside a private folder. The
// server's global options are put back to their defaults first. Fails when the
// client throws or the server cannot unload once the client is gone.
std::string RunClientInput(const uint8_t* Data, size_t Size);

// A script formatted under one setting of the formatting options, held to the
// format rules (fuzz/formatrules.h) when it parses clean under the defaults.
// Input bytes:
//   0  vendor (index into kVendors, modulo)
//   1  setting, with the text's length: S = (byte 1 + bytes of text) modulo 256 is 0
//      for the defaults, else picks swept setting number S (from 1, modulo their
//      count). A mutation that grows or shrinks the text moves it to another setting,
//      one that keeps the length keeps the setting; to keep a setting while cutting
//      n bytes from the text, add n to byte 1.
//   2- the SQL text, UTF-8
// Formatting again is not held to give the same text below LineWidth 30: so
// narrow a width may not reach a fixed layout in one pass.
std::string RunFormatInput(const uint8_t* Data, size_t Size);

// Set by a harness that leaves an input unchecked (the format target: a text that
// does not parse clean under the defaults, or under two bytes); the libFuzzer entry
// clears it before each input and keeps such inputs out of the corpus, which would
// otherwise fill with texts that reach no format rule.
extern bool InputUnchecked;

// The setting a format input selects, as the harness names it in a failure
// ("the defaults" or option=value,...); empty for an input of under two bytes.
std::string FormatInputSetting(const uint8_t* Data, size_t Size);

// One entry per target: its name (the folder of its saved inputs) and its harness.
// Entry points that land later (readers of formatted output) join as further rows, each
// also named in the target list of fuzz/CMakeLists.txt.
struct Target {
  const char* Name;
  std::string (*Run)(const uint8_t* Data, size_t Size);
};
inline constexpr Target kTargets[] = {
    {"driver", &RunDriverInput},
    {"statement", &RunStatementInput},
    {"client", &RunClientInput},
    {"format", &RunFormatInput},
};

// ---- checks, shared by the harnesses and tested on their own

// The token texts (raw text where the scanner emptied a token) joined give back
// Expected, each token at the line and column of its first character, with list
// indexes 0.. in order. BackslashBreaks: a DB2 backslash outside strings comes back as
// a CR LF line-break token.
std::string CheckTokensGiveBackText(TSourceTokenList& List, const WideString& Expected,
                                    bool BackslashBreaks, bool CheckPlaces);

// Records 1..Count are well-formed and the records outside the table read as empty.
std::string CheckErrorRecord(const TSyntaxError& Record, int32_t Index);

// Markup is well-formed: tags nest and close, '&' starts an entity (in XML one of the
// five predefined or a character reference), '<' starts a tag, comment, declaration
// or CDATA section; HTML holds no raw '>' and may leave br/hr open; XML has one root
// element and no text outside it.
std::string CheckMarkup(const WideString& Text, bool Xml);

// An RTF document: one group that starts with {\rtf, groups balanced.
std::string CheckRtfGroups(const WideString& Text);

// Formatted, the clean output of a PrettyPrint request on a driver of the vendor
// (its SQL*Plus and substitution switches as given), formats again on a new driver
// to the same text: no error, and no blank, line break or indent moved. An empty
// output (of a text of blanks) is no input: formatted again it gives nothing and
// the one record "No sql statement!".
std::string CheckFormatsTheSameAgain(uint8_t Vendor, const WideString& Formatted, bool SqlplusCommands,
                                     bool Substitution);

// Decodes text bytes in a form (0 ANSI, 1 UTF-8, 2 UTF-16 LE, 3 UTF-16 BE).
WideString DecodeText(const uint8_t* Data, size_t Size, int Form);

}  // namespace tessaro_fuzz
