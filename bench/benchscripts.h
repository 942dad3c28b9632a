// The generated scripts of the stage benchmark: the statements of a corpus
// that parse without a syntax error, repeated up to a size; and a script of
// simple SELECT, INSERT, UPDATE and DELETE statements in the syntax every
// dialect shares (no vendor-only syntax), the kind of statements a native
// parser of another database reads as well.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/tessaro.h"
#include "platform/codepage.h"
#include "platform/wstr.h"
#include "statements/plsqlstatement.h"
#include "statements/sqlstatement.h"

namespace benchscripts {

// The scripts of the shared corpus folder of Dialect, in name order; empty
// when the folder is absent.
inline std::vector<std::filesystem::path> CorpusFiles(const char* Dialect) {
  std::vector<std::filesystem::path> files;
  const auto dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / Dialect;
  if (std::filesystem::is_directory(dir))
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.is_regular_file() && e.path().extension() != ".md") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// A script file decoded by its byte-order mark.
inline WideString ReadScript(const std::filesystem::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return DecodeTextByBom(buffer.str());
}

// The syntax errors a parse run of a driver of Vendor records for Text.
inline int32_t ParseErrors(uint8_t Vendor, const WideString& Text) {
  TCustomTessaro driver(Vendor);
  driver.SetSqlText(Text);
  const int32_t result = driver.Parse();
  return result < 0 ? -result : driver.ErrorCount();
}

// The texts of the statements of one parse run of Text that split and parse
// without error. With Units, only the PL/SQL units, each closed by a '/' line.
inline void AddCleanStatements(uint8_t Vendor, const WideString& Text, std::vector<WideString>& Out,
                               bool Units = false) {
  TCustomTessaro driver(Vendor);
  driver.SetSqlText(Text);
  if (driver.Parse() < 0 || driver.SqlStatements() == nullptr) return;
  TLzStatementList& list = *driver.SqlStatements();
  for (int i = 0; i < list.Count(); ++i) {
    TCustomSqlStatement* s = list.GetStatements(i);
    // A statement the splitter could not start has no error of its own: the
    // driver records it.
    const TSourceToken* first = s->GetFirstSourceToken();
    if (s->GetErrorCount() != 0 || first == nullptr || first->TokenType == ttSplitFailed) continue;
    if (Units && dynamic_cast<TPlsqlStatement*>(s) == nullptr) continue;
    WideString text;
    for (TSourceToken* t : s->SourceTokenList.Items) text += t->SourceCode;
    if (Units && !text.empty()) text += u"\r\n/";
    if (!text.empty()) Out.push_back(std::move(text));
  }
}

// Statements one after another, each followed by a line break.
inline WideString Joined(const std::vector<WideString>& Statements) {
  WideString text;
  for (const WideString& s : Statements) {
    text += s;
    text += u"\r\n";
  }
  return text;
}

// The statements of the scripts that parse without a syntax error in the
// dialect of Vendor, in order. Dropping a statement can change how its
// neighbours split and parse, and a repeated pool puts its last statement
// before its first: the pool joined to itself is parsed again, and what still
// fails dropped, until it parses clean. Empty when that does not settle. With
// Units, the PL/SQL units only (see AddCleanStatements).
inline std::vector<WideString> CleanStatements(uint8_t Vendor, const std::vector<WideString>& Scripts,
                                               bool Units = false) {
  std::vector<WideString> pool;
  for (const WideString& script : Scripts) AddCleanStatements(Vendor, script, pool, Units);
  for (int attempt = 0; attempt < 8 && !pool.empty(); ++attempt) {
    const WideString once = Joined(pool);
    if (ParseErrors(Vendor, once + once) == 0) return pool;
    std::vector<WideString> kept;
    AddCleanStatements(Vendor, once, kept, Units);
    // Clean alone, failing only where the pool wraps round: the pool joined to
    // itself becomes the pool (a script repeats it anyway), less what fails.
    if (kept.size() == pool.size()) {
      kept.clear();
      AddCleanStatements(Vendor, once + once, kept, Units);
    }
    pool = std::move(kept);
  }
  return {};
}

// Whether the split of Text holds a PL/SQL unit.
inline bool HoldsPlsqlUnit(uint8_t Vendor, const WideString& Text) {
  TCustomTessaro driver(Vendor);
  driver.SetSqlText(Text);
  if (driver.GetRawSqlStatements() < 0 || driver.SqlStatements() == nullptr) return false;
  TLzStatementList& list = *driver.SqlStatements();
  for (int i = 0; i < list.Count(); ++i)
    if (dynamic_cast<TPlsqlStatement*>(list.GetStatements(i)) != nullptr) return true;
  return false;
}

// Statements of Pool from the first, wrapping round, up to at least Bytes
// characters; every cut falls at the end of a statement.
inline WideString Repeated(const std::vector<WideString>& Pool, size_t Bytes) {
  WideString text;
  if (Pool.empty()) return text;
  text.reserve(Bytes + 4096);
  for (size_t i = 0; text.size() < Bytes; i = (i + 1) % Pool.size()) {
    text += Pool[i];
    text += u"\r\n";
  }
  return text;
}

// Simple statements, one a line, up to at least Bytes characters: SELECT with
// a filter, a join, a grouping; INSERT of a row; UPDATE and DELETE with a
// filter. Names and values vary from statement to statement (a fixed sequence,
// the same on every run).
inline WideString SimpleStatements(size_t Bytes) {
  std::string text;
  text.reserve(Bytes + 256);
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t Range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % Range;
  };
  auto n = [&next](uint32_t Range) { return std::to_string(next(Range)); };
  while (text.size() < Bytes) {
    const std::string t = "t" + n(50), c = "c" + n(20), d = "c" + n(20), v = n(1000);
    switch (next(6)) {
      case 0:
        text += "SELECT " + c + ", " + d + ", name FROM " + t + " WHERE " + c + " = " + v +
                " AND " + d + " > 'abc';\r\n";
        break;
      case 1:
        text += "SELECT a." + c + ", b." + d + " FROM " + t + " a INNER JOIN t" + n(50) +
                " b ON a.id = b.id WHERE a." + d + " < " + v + " ORDER BY a." + c + ";\r\n";
        break;
      case 2:
        text += "SELECT " + c + ", COUNT(*) AS total FROM " + t + " GROUP BY " + c +
                " HAVING COUNT(*) > " + n(10) + ";\r\n";
        break;
      case 3:
        text += "INSERT INTO " + t + " (id, " + c + ", name) VALUES (" + v + ", " + n(100) +
                ".5, 'row " + v + "');\r\n";
        break;
      case 4:
        text += "UPDATE " + t + " SET " + c + " = " + c + " + 1, name = 'x" + v + "' WHERE id = " + v +
                ";\r\n";
        break;
      default:
        text += "DELETE FROM " + t + " WHERE " + c + " IN (" + v + ", " + n(1000) + ", " + n(1000) +
                ");\r\n";
        break;
    }
  }
  return Utf8ToWide(text);
}

}  // namespace benchscripts
