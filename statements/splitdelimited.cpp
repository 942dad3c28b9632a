// The splitters of Oracle, MySQL and DB2. Their statements end at a delimiter:
// an ordinary statement at a semicolon, a SQL*Plus or command line at the end
// of its line, an Oracle PL/SQL unit at a "/" or "." line, and a MySQL or DB2
// routine at its block delimiter (the driver's delimiter once the body has a
// BEGIN, else the semicolon). The recogniser is asked only between statements.
#include <memory>

#include "core/lzlexlib.h"
#include "statements/driverstmts.h"
#include "statements/simplestmts.h"
#include "statements/stmtclasses.h"

namespace splitdelimited_cpp {

// Splitter states.
enum : uint8_t {
  ssBetween = 0,
  ssCommandLine = 1,
  ssStatement = 2,
  ssUnit = 3,
  ssUnknown = 4,
};

bool IsSemicolon(const TSourceToken* T) { return T->TokenType == ttSemicolon; }
// Layout and semicolons between statements. A token coded as a line break is
// layout whatever its type: the DB2 line-continuation backslash is one.
bool IsSeparator(const TSourceToken* T) {
  return !T->IsSolid() || T->TokenCode == cLineBreak || IsSemicolon(T);
}

// Statement types that open a PL/SQL unit or a routine body.
bool OpensUnit(uint8_t Vendor, int Type) {
  switch (Vendor) {
    case DbVMysql: return Type == 359 || Type == 360 || Type == 361;
    case DbVDB2: return Type == 489 || Type == 495 || Type == 501 || Type == 506;
    default:
      return (Type >= 19 && Type <= 24) || Type == 278 || Type == 292 || Type == 327 ||
             Type == 618 || Type == 620;
  }
}

// The token at index I stands alone on its line: only white space before it
// back to a line break (or the start) and after it up to a line break (or the end).
bool AloneOnLine(const TSourceTokenList& List, int I) {
  int j = I - 1;
  while (j >= 0 && List.GetSourceTokens(j)->TokenCode == cWhiteSpace) --j;
  if (j >= 0 && List.GetSourceTokens(j)->TokenCode != cLineBreak) return false;
  j = I + 1;
  while (j < List.GetCount() && List.GetSourceTokens(j)->TokenCode == cWhiteSpace) ++j;
  return j >= List.GetCount() || List.GetSourceTokens(j)->TokenCode == cLineBreak;
}

// The last character of the token's text; a blank for an empty text.
WideChar LastCharOf(const TSourceToken* T) {
  return T->SourceCode.empty() ? u' ' : T->SourceCode.back();
}

// A token that can end a routine at the block delimiter: the delimiter itself,
// or a word with the delimiter glued to its end. A string, comment or quoted
// name whose text happens to end in the delimiter character does not.
bool IsDelimiterToken(const TSourceToken* T, WideChar Delimiter) {
  if (LastCharOf(T) != Delimiter) return false;
  return T->SourceCode.size() == 1 || T->TokenType == ttIdentifier || T->TokenType == ttKeyword;
}

}  // namespace splitdelimited_cpp

int32_t TLzDriverStatementModel::SplitDelimited() {
  using namespace splitdelimited_cpp;
  TSourceTokenList& list = *Driver.SourceTokenList();
  const uint8_t vendor = Driver.GetVendor();
  const bool oracle = vendor != DbVMysql && vendor != DbVDB2;
  const bool mysql = vendor == DbVMysql;
  const WideChar driverDelimiter = Driver.GetDelimiterChar();
  TLzCustomLexer* lexer = Driver.GetLexer();
  CurrentStatement = nullptr;
  FPending.reset();
  SplitterState = ssBetween;
  TSourceToken* prevSignificant = nullptr;
  // The next significant token after an index, found by one forward walk over
  // the whole split: the tokens between the last index asked and the answer are
  // not significant (the split only ever makes the current token less so).
  int nextSolidIndex = -1;
  auto nextSignificant = [&](int I) -> TSourceToken* {
    if (nextSolidIndex <= I) {
      nextSolidIndex = I + 1;
      while (nextSolidIndex < list.GetCount() && !list.GetSourceTokens(nextSolidIndex)->IsSolid())
        ++nextSolidIndex;
    }
    return nextSolidIndex < list.GetCount() ? list.GetSourceTokens(nextSolidIndex) : nullptr;
  };

  // The statement being filled becomes S (a new statement, not yet appended).
  auto setCurrent = [&](TCustomSqlStatement* S) {
    if (FPending && FPending.get() != S) AppendStatement(FPending.release());
    if (S != nullptr && S != FPending.get()) FPending.reset(S);
    CurrentStatement = S;
  };
  auto append = [&](TCustomSqlStatement* S) {
    if (S == nullptr) return;
    if (S == FPending.get()) FPending.release();
    AppendStatement(S);
  };
  auto add = [&](TSourceToken* T) {
    if (CurrentStatement != nullptr) CurrentStatement->AddSourceToken(T);
  };
  auto plainAdd = [&](TSourceToken* T) {
    if (CurrentStatement != nullptr) CurrentStatement->SourceTokenList.Add(T);
  };
  // A word glued to the delimiter (END@) takes the code of the word.
  auto recodeGlued = [&](TSourceToken* T) {
    int32_t code = 0;
    const WideString word = T->SourceCode.substr(0, T->SourceCode.size() - 1);
    if (lexer != nullptr && lexer->FindKeyword(word, code)) T->TokenCode = code;
  };

  for (int i = 0; i < list.GetCount(); ++i) {
    TSourceToken* T = list.GetSourceTokens(i);
    list.SetPosition(i);
    if (i > 0 && list.GetSourceTokens(i - 1)->IsSolid()) prevSignificant = list.GetSourceTokens(i - 1);

    switch (SplitterState) {
      case ssBetween: {
        if (IsSeparator(T)) {
          add(T);
          if (oracle && IsSemicolon(T) && prevSignificant != nullptr &&
              IsSemicolon(prevSignificant)) {
            // An empty statement is kept as a comment.
            T->TokenType = ttDoubleHyphenComment;
            T->TokenCode = cLineComment;
          }
          break;
        }
        if (!mysql && T->TokenCode == cCommandLine) {
          setCurrent(new TSqlplusCmdStatement(vendor));
          add(T);
          SplitterState = ssCommandLine;
          break;
        }
        std::unique_ptr<TCustomSqlStatement> R(
            Recogniser.NewStatementAt(T, vendor, SplitterState, CurrentStatement));
        if (R) {
          const int type = R->SqlStatementType;
          setCurrent(R.release());
          add(T);
          if (OpensUnit(vendor, type)) {
            SplitterState = ssUnit;
            // A routine's body ends at a semicolon until a BEGIN opens a block;
            // a DB2 cursor declaration keeps the delimiter the last routine left.
            if (mysql || (vendor == DbVDB2 && type != 506)) BlockDelimiter = u';';
          } else {
            SplitterState = ssStatement;
          }
          break;
        }
        if (Driver.OnTokenlizerTokenError) Driver.OnTokenlizerTokenError(&Driver, T);
        RecordTokenizeError(T);
        T->TokenType = ttSplitFailed;
        {
          auto* unknown = new TUnknownSqlStatement(vendor);
          unknown->SqlStatementType = 1;
          setCurrent(unknown);
        }
        add(T);
        SplitterState = ssUnknown;
        break;
      }

      case ssCommandLine:
        add(T);
        if (!T->SqlPlusLine) {
          append(CurrentStatement);
          SplitterState = ssBetween;
        }
        break;

      case ssStatement:
        if (IsSemicolon(T)) {
          SplitterState = ssBetween;
          add(T);
          if (CurrentStatement != nullptr) CurrentStatement->EndToken = T;
          append(CurrentStatement);
        } else if (oracle && nextSignificant(i) != nullptr &&
                   nextSignificant(i)->TokenCode == cCommandLine) {
          // A "/" line or a SQL*Plus command follows.
          SplitterState = ssBetween;
          add(T);
          append(CurrentStatement);
        } else {
          add(T);
        }
        break;

      case ssUnknown:
        plainAdd(T);
        if (IsSemicolon(T)) {
          append(CurrentStatement);
          SplitterState = ssBetween;
        }
        break;

      case ssUnit:
        if (oracle) {
          if ((T->TokenType == ttSlash && T->TokenCode == cCommandLine) ||
              (T->TokenType == ttPeriod && AloneOnLine(list, i))) {
            // The unit ends; its closing line is a command of its own.
            T->TokenStatus = tsDelimiterTaken;
            SplitterState = ssBetween;
            append(CurrentStatement);
            TCustomSqlStatement* command = new TSqlplusCmdStatement(vendor);
            setCurrent(command);
            add(T);
            append(command);
          } else {
            add(T);
          }
          // Lines inside the unit that the lexing pass took for SQL*Plus
          // commands are ordinary tokens again.
          if (T->TokenCode == cCommandLine) {
            int32_t code = 0;
            T->TokenCode = lexer != nullptr && lexer->FindKeywordLinear(T->SourceCode, code)
                               ? code
                               : cIdentifier;
          }
          break;
        }
        if (BlockDelimiter != driverDelimiter && T->TokenCode == kwBegin)
          BlockDelimiter = driverDelimiter;
        if (BlockDelimiter == u';') {
          add(T);
          if (IsSemicolon(T)) {
            if (CurrentStatement != nullptr) {
              if (mysql)
                CurrentStatement->EndToken = T;
              else
                CurrentStatement->TerminatorToken = T;
            }
            SplitterState = ssBetween;
            append(CurrentStatement);
          }
          break;
        }
        if (IsDelimiterToken(T, BlockDelimiter)) {
          if (T->SourceCode.size() > 1) {
            recodeGlued(T);
          } else if (mysql) {
            // The delimiter becomes a deleted line comment.
            T->TokenStatus = tsDelimiterTaken;
            T->TokenType = ttDoubleHyphenComment;
          } else if (CurrentStatement != nullptr) {
            CurrentStatement->TerminatorToken = T;
          }
          add(T);
          SplitterState = ssBetween;
          append(CurrentStatement);
          break;
        }
        if (mysql && IsSemicolon(T) && prevSignificant != nullptr &&
            prevSignificant->TokenCode == kwEnd) {
          if (CurrentStatement != nullptr) CurrentStatement->EndToken = T;
          SplitterState = ssBetween;
          add(T);
          append(CurrentStatement);
          break;
        }
        add(T);
        break;

      default:
        plainAdd(T);
        break;
    }
  }
  if (SplitterState != ssBetween && CurrentStatement != nullptr) append(CurrentStatement);
  // Nothing stays unappended: a statement still pending holds tokens.
  if (FPending) AppendStatement(FPending.release());
  return Driver.ErrorCount();
}
