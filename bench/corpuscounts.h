// The counts of a corpus run, shared by the corpus report (bench/corpus_report)
// and the dialects' corpus tests (tests/grammartestutil.h) so that both give
// the same figures: statements split off, those never parsed (no statement
// start took them), those of the others that parse without error, and those
// a pretty-print formats.
#pragma once

#include <cstdio>
#include <exception>
#include <string>

#include "core/tessaro.h"
#include "platform/wstr.h"
#include "statements/sqlstatement.h"

namespace corpuscounts {

struct TCounts {
  int Scripts = 0;
  int Statements = 0;
  int NeverParsed = 0;  // no statement start took them
  int Clean = 0;        // of those that reach a grammar
  int Formatted = 0;    // analysed without error in a pretty-print run
  // The statements a grammar reads.
  int Reached() const { return Statements - NeverParsed; }
};

// No statement start took the statement's first token: the split recorded
// the error on the driver alone, and no grammar ever reads the statement (its
// syntax check answers 0 without an error).
inline bool NeverParsed(TCustomSqlStatement* Statement) {
  TSourceToken* first = Statement->GetFirstSourceToken();
  return first != nullptr && first->TokenType == ttSplitFailed;
}

// Parses a statement that reaches a grammar as the driver's parse does (its
// syntax checked, then its analysis, which parses the SQL inside a PL/SQL
// unit); empty when that records no error, else its first failure: the
// exception the parse threw or the first syntax error (line:column [token] hint).
inline std::string CheckStatement(TCustomSqlStatement* Statement) {
  try {
    Statement->ParseStatement(nullptr, false);
  } catch (const std::exception& e) {
    return std::string("exception: ") + e.what();
  }
  if (Statement->ErrorCount > 0) {
    const TSyntaxError& e = Statement->SyntaxErrors[1];
    return std::to_string(e.XPosition) + ":" + std::to_string(e.YPosition) + " [" +
           WideToUtf8(e.Token) + "] " + WideToUtf8(e.Hint).substr(0, 40);
  }
  return {};
}

// A statement of a pretty-print run that the printer formatted: it reached a
// grammar and was analysed without error.
inline bool Formatted(TCustomSqlStatement* Statement) {
  return !NeverParsed(Statement) && Statement->ErrorCount == 0 && Statement->IsParsed;
}

inline double Percent(int Part, int Whole) { return Whole > 0 ? 100.0 * Part / Whole : 0.0; }

// The clean statements counted both ways: of those a grammar reads, and of all.
inline std::string CleanBothWays(const TCounts& Counts) {
  char line[200];
  std::snprintf(line, sizeof line,
                "parsed without error: %d of %d reaching a grammar (%.1f%%), %d of all %d (%.1f%%)",
                Counts.Clean, Counts.Reached(), Percent(Counts.Clean, Counts.Reached()),
                Counts.Clean, Counts.Statements, Percent(Counts.Clean, Counts.Statements));
  return line;
}

}  // namespace corpuscounts
