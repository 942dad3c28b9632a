// The SQL Server and MS Access splitter. SQL Server text has no obligatory
// delimiter, so the splitter asks the recogniser at nearly every token whether
// a statement starts there, and decides itself where statements end: at a
// semicolon, at GO, at the end of a BEGIN ... END, BEGIN TRY ... END TRY or
// BEGIN CATCH ... END CATCH block, at the end of a routine body, or where the
// next statement starts.
#include <memory>

#include "platform/textcompare.h"
#include "statements/driverstmts.h"
#include "statements/simplestmts.h"
#include "statements/stmtclasses.h"

namespace splitmssql_cpp {

// SQL Server keywords the splitter reads that no other dialect shares.
enum : int32_t {
  tcTry = 456,
  tcCatch = 462,
  tcConversation = 1047,
};

// Splitter states.
enum : uint8_t {
  ssBetween = 0,
  ssStatement = 2,
  ssRoutineHeader = 3,
  ssUnknown = 4,
  ssBlock = 5,
  ssTryBlock = 6,
  ssRoutineBody = 7,
};

bool IsSignificant(const TSourceToken* T) { return T->IsSolid(); }
bool IsSeparator(const TSourceToken* T) { return !T->IsSolid() || T->TokenType == ttSemicolon; }
bool IsRoutineType(int Type) { return Type >= 40 && Type <= 45; }
bool IsTryType(int Type) { return Type == 207 || Type == 208; }
bool IsIfOrWhile(const TCustomSqlStatement* S) {
  return S != nullptr && (S->SqlStatementType == 46 || S->SqlStatementType == 47);
}

// The next significant token after index I, nil when none.
TSourceToken* NextSignificant(const TSourceTokenList& List, int I) {
  for (int j = I + 1; j < List.GetCount(); ++j) {
    TSourceToken* t = List.GetSourceTokens(j);
    if (IsSignificant(t)) return t;
  }
  return nullptr;
}

bool IsBlockOpenerWord(const TSourceToken* T) {
  if (T == nullptr) return false;
  for (const char16_t* w : {u"tran", u"transaction", u"distributed", u"dialog", u"conversation"})
    if (SameWideText(T->SourceCode, w)) return true;
  return false;
}

}  // namespace splitmssql_cpp

int32_t TLzDriverStatementModel::SplitMssql() {
  using namespace splitmssql_cpp;
  TSourceTokenList& list = *Driver.SourceTokenList();
  const uint8_t vendor = Driver.GetVendor();
  CurrentStatement = nullptr;
  FPending.reset();
  SplitterState = ssBetween;
  int32_t blockDepth = 0;
  int32_t caseDepth = 0;
  int32_t tryDepth = 0;
  TSourceToken* prevSignificant = nullptr;

  // The statement being filled becomes S (a new statement, not yet appended).
  auto setCurrent = [&](TCustomSqlStatement* S) {
    // A statement still being filled is never dropped: its tokens stay covered.
    if (FPending && FPending.get() != S) AppendStatement(FPending.release());
    if (S != nullptr && S != FPending.get()) FPending.reset(S);
    // The nesting counts belong to the statement they were counted in: an
    // unclosed BEGIN or CASE cut off by GO or by the next statement does not
    // carry over into the next statement.
    if (S != CurrentStatement) blockDepth = caseDepth = tryDepth = 0;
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
  // The new statement R is current and takes T.
  auto startWith = [&](std::unique_ptr<TCustomSqlStatement>& R, TSourceToken* T) {
    TCustomSqlStatement* r = R.release();
    setCurrent(r);
    add(T);
  };
  // The state a new statement r of type rType enters: a routine keeps its body,
  // GO is appended at once and stands alone, a TRY or CATCH block runs to its end.
  auto enterStatement = [&](TCustomSqlStatement* r, int rType) {
    if (IsRoutineType(rType)) {
      SplitterState = ssRoutineHeader;
    } else if (rType == 49) {
      append(r);
      SplitterState = ssBetween;
    } else if (IsTryType(rType)) {
      SplitterState = ssTryBlock;
      tryDepth = 0;
    } else {
      SplitterState = ssStatement;
    }
  };
  // GO ends the current statement and stands alone.
  auto goStandsAlone = [&](std::unique_ptr<TCustomSqlStatement>& R, TSourceToken* T) {
    append(CurrentStatement);
    TCustomSqlStatement* r = R.get();
    startWith(R, T);
    append(r);
    SplitterState = ssBetween;
  };

  for (int i = 0; i < list.GetCount(); ++i) {
    TSourceToken* T = list.GetSourceTokens(i);
    list.SetPosition(i);
    if (i > 0 && IsSignificant(list.GetSourceTokens(i - 1)))
      prevSignificant = list.GetSourceTokens(i - 1);

    if (T->TokenStatus == tsClaimed && CurrentStatement != nullptr) {
      plainAdd(T);
      continue;
    }
    if (SplitterState == ssRoutineBody && T->TokenCode != kwGo && T->TokenCode != kwCreate &&
        T->TokenCode != kwAlter) {
      plainAdd(T);
      continue;
    }

    std::unique_ptr<TCustomSqlStatement> R(
        Recogniser.NewStatementAt(T, vendor, SplitterState, CurrentStatement));
    const int rType = R ? R->SqlStatementType : -1;

    switch (SplitterState) {
      case ssBetween: {
        if (IsSeparator(T)) {
          add(T);
          if (T->TokenType == ttSemicolon && prevSignificant != nullptr &&
              prevSignificant->TokenType == ttSemicolon) {
            // An empty statement is kept as a comment.
            T->TokenType = ttDoubleHyphenComment;
            T->TokenCode = cLineComment;
          }
          break;
        }
        if (R) {
          TCustomSqlStatement* r = R.get();
          startWith(R, T);
          enterStatement(r, rType);
          break;
        }
        CurrentStatement = nullptr;
        if (T->TokenCode == kwBegin) {
          TCustomSqlStatement* block = NewStatementOfClass(TLzStmtClass::MssqlBlock, vendor);
          block->SqlStatementType = 48;
          setCurrent(block);
          add(T);
          SplitterState = ssBlock;
          break;
        }
        const int count = FStatements->Count();
        if (count == 0 || FStatements->GetStatements(count - 1)->SqlStatementType == 49) {
          // A batch starts with a procedure called by its name.
          setCurrent(NewStatementOfClass(TLzStmtClass::MssqlExecuteByName, vendor));
          add(T);
          SplitterState = ssStatement;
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

      case ssStatement: {
        if (T->TokenType == ttSemicolon) {
          TSourceToken* next = NextSignificant(list, i);
          if (IsIfOrWhile(CurrentStatement) && next != nullptr && next->TokenCode == kwElse) {
            add(T);
          } else {
            SplitterState = ssBetween;
            add(T);
            if (CurrentStatement != nullptr) CurrentStatement->EndToken = T;
            append(CurrentStatement);
          }
          break;
        }
        if (R && rType == 49) {
          goStandsAlone(R, T);
          break;
        }
        if (R && IsIfOrWhile(CurrentStatement)) {
          if (IsTryType(rType)) {
            add(T);
            SplitterState = ssBlock;
            blockDepth = 1;
            break;
          }
          if (CurrentStatement->NodeMark == 1) {
            add(T);
            CurrentStatement->NodeMark = (rType == 46 || rType == 47) ? 1 : 0;
            break;
          }
        } else if (R && CurrentStatement != nullptr &&
                   ((CurrentStatement->SqlStatementType == 74 && rType == 216) ||
                    CurrentStatement->SqlStatementType == 122)) {
          add(T);
          break;
        }
        if (R) {
          // GO was taken above, so it does not reach here.
          append(CurrentStatement);
          TCustomSqlStatement* r = R.get();
          startWith(R, T);
          enterStatement(r, rType);
          break;
        }
        add(T);
        if (T->TokenCode == kwBegin && IsIfOrWhile(CurrentStatement)) {
          SplitterState = ssBlock;
          blockDepth = 0;
        }
        if (T->TokenCode == kwCase) ++caseDepth;
        if (T->TokenCode == kwEnd && caseDepth > 0) --caseDepth;
        if (T->TokenCode == kwElse && IsIfOrWhile(CurrentStatement) && caseDepth == 0)
          CurrentStatement->NodeMark = 1;
        break;
      }

      case ssRoutineHeader: {
        if (R && rType == 49) {
          goStandsAlone(R, T);
          break;
        }
        if (R) {
          SplitterState = ssRoutineBody;
          add(T);
          break;
        }
        add(T);
        if (T->TokenCode == kwBegin) SplitterState = ssBlock;
        break;
      }

      case ssUnknown: {
        if (R) {
          append(CurrentStatement);
          TCustomSqlStatement* r = R.release();
          setCurrent(r);
          plainAdd(T);
          // The new statement goes on as after any other statement start.
          enterStatement(r, rType);
        } else if (T->TokenType == ttSemicolon) {
          plainAdd(T);
          append(CurrentStatement);
          SplitterState = ssBetween;
        } else {
          plainAdd(T);
        }
        break;
      }

      case ssBlock: {
        if (R && rType == 49) {
          goStandsAlone(R, T);
          break;
        }
        R.reset();
        add(T);
        if (T->TokenCode == kwBegin) {
          if (!IsBlockOpenerWord(NextSignificant(list, i))) ++blockDepth;
        } else if (T->TokenCode == kwCase) {
          ++blockDepth;
        } else if (T->TokenCode == kwEnd) {
          TSourceToken* next = NextSignificant(list, i);
          if (next != nullptr && next->TokenCode == tcConversation) {
            // END CONVERSATION closes no block.
          } else if (blockDepth > 0) {
            --blockDepth;
          } else {
            bool elseFollows = false;
            if (IsIfOrWhile(CurrentStatement) && next != nullptr) {
              if (next->TokenCode == kwElse) {
                elseFollows = true;
              } else if (next->TokenType == ttSemicolon) {
                TSourceToken* afterSemicolon = NextSignificant(list, next->ListIndex);
                elseFollows = afterSemicolon != nullptr && afterSemicolon->TokenCode == kwElse;
              }
            }
            if (elseFollows) {
              SplitterState = ssStatement;
            } else {
              append(CurrentStatement);
              SplitterState = ssBetween;
            }
          }
        }
        break;
      }

      case ssTryBlock: {
        if (R && rType == 49) {
          goStandsAlone(R, T);
          break;
        }
        if (R && IsTryType(rType)) ++tryDepth;
        R.reset();
        add(T);
        if ((T->TokenCode == tcTry || T->TokenCode == tcCatch) && prevSignificant != nullptr &&
            prevSignificant->TokenCode == kwEnd) {
          if (tryDepth == 0) {
            append(CurrentStatement);
            SplitterState = ssBetween;
          } else {
            --tryDepth;
          }
        }
        break;
      }

      case ssRoutineBody: {
        if (R && IsRoutineType(rType)) {
          append(CurrentStatement);
          startWith(R, T);
          SplitterState = ssRoutineHeader;
        } else if (R && rType == 49) {
          goStandsAlone(R, T);
        } else {
          R.reset();
          add(T);
        }
        break;
      }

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
