/*
 * Splits SQL Server text into statements one token at a time. Step passes claimed tokens and most
 * of a routine body straight into the current statement. For every other token it asks the
 * recogniser whether a statement starts there, then hands the token and any new statement to the
 * member for the current State. Each state member does one of three things: adds the token to
 * Current, ends Current with Append and returns to ssBetween, or makes the new statement current
 * through StartWith and EnterStatement. FBlockDepth, FCaseDepth and FTryDepth count the open
 * nestings of Current, and NextSignificant lets IF and WHILE look ahead for an ELSE.
 */
#include "dialects/mssql/mssqlsplitter.h"

#include "dialects/mssql/mssqlstmttypes.h"

#include "dialects/mssql/mssqlcmds.h"
#include "dialects/mssql/mssqlcodes.h"
#include "platform/textcompare.h"
#include "statements/dbcmds.h"
#include "statements/simplestmts.h"
#include "statements/stmtclasses.h"

namespace mssqlsplitter {

using namespace mssql;

bool IsSeparator(const TSourceToken* T) { return !T->IsSolid() || T->TokenType == ttSemicolon; }
bool IsTryType(int Type) { return Type == stMssqlTryBlock || Type == stMssqlCatchBlock; }
bool IsIfOrWhile(const TCustomSqlStatement* S) {
  return S != nullptr && (S->SqlStatementType == stMssqlIf || S->SqlStatementType == stMssqlWhile);
}
// -1 stands for no recognised start, so every type test on an empty R fails.
int TypeOf(const std::unique_ptr<TCustomSqlStatement>& R) { return R ? R->SqlStatementType : -1; }

// BEGIN followed by one of these words opens no block.
bool IsBlockOpenerWord(const TSourceToken* T) {
  if (T == nullptr) return false;
  for (const char16_t* w : {u"tran", u"transaction", u"distributed", u"dialog", u"conversation"})
    if (SameWideText(T->SourceCode, w)) return true;
  return false;
}

}  // namespace mssqlsplitter

using namespace mssqlsplitter;

void TMssqlSplitter::Step(TSourceToken* T, int I) {
  // A claimed token skips recognition only while a statement is current; with none it falls
  // through to the states.
  if (T->TokenStatus == tsClaimed && Current != nullptr) {
    PlainAdd(T);
    return;
  }
  // Inside a routine body only GO, CREATE and ALTER can end the routine, so every other token is
  // added without asking the recogniser.
  if (State == ssRoutineBody && T->TokenCode != kwGO && T->TokenCode != kwCREATE &&
      T->TokenCode != kwALTER) {
    PlainAdd(T);
    return;
  }
  // R is empty when no statement starts at T; a state either takes ownership of it through
  // StartWith or lets it be dropped.
  std::unique_ptr<TCustomSqlStatement> R = Recognise(T);
  switch (State) {
    case ssBetween: Between(T, R); break;
    case ssStatement: InStatement(T, I, R); break;
    case ssRoutineHeader: InRoutineHeader(T, R); break;
    case ssUnknown: InUnknown(T, R); break;
    case ssBlock: InBlock(T, I, R); break;
    case ssTryBlock: InTryBlock(T, R); break;
    case ssRoutineBody: InRoutineBody(T, R); break;
    default: PlainAdd(T); break;
  }
}

bool TMssqlSplitter::StepBlank(TLzTokenRecord& Blank, int I) {
  // As Step does with a blank: a claimed one or one in a routine's body is
  // taken plainly; elsewhere it starts nothing, and the states that take
  // tokens with their marks take it so.
  if ((Current != nullptr && Blank.TokenStatus == tsClaimed) || State == ssRoutineBody) {
    PlainAddBlank(Blank, I);
    return true;
  }
  // Cleared so the type last recognised does not carry across the blank.
  Model.Recogniser.LastType = stUnknown;
  switch (State) {
    case ssBetween:
    case ssStatement:
    case ssRoutineHeader:
    case ssBlock:
    case ssTryBlock:
      AddBlank(Blank, I);
      break;
    default:
      PlainAddBlank(Blank, I);
      break;
  }
  return true;
}

// ---------------------------------------------------------------- states

void TMssqlSplitter::Between(TSourceToken* T, std::unique_ptr<TCustomSqlStatement>& R) {
  if (IsSeparator(T)) {
    Add(T);
    // Example: in 'SELECT 1;;' the second semicolon follows the first as the previous significant
    // token and is retyped to a line comment.
    if (T->TokenType == ttSemicolon && PrevSignificant != nullptr &&
        PrevSignificant->TokenType == ttSemicolon) {
      // An empty statement is kept as a comment.
      T->TokenType = ttDoubleHyphenComment;
      T->TokenCode = cLineComment;
    }
    return;
  }
  if (R) {
    const int type = TypeOf(R);
    // The raw pointer and type are taken first, because StartWith releases R into Current and
    // leaves it empty.
    TCustomSqlStatement* r = R.get();
    StartWith(R, T);
    EnterStatement(r, type);
    return;
  }
  NothingStarts(T);
}

void TMssqlSplitter::InStatement(TSourceToken* T, int I, std::unique_ptr<TCustomSqlStatement>& R) {
  const int type = TypeOf(R);
  if (T->TokenType == ttSemicolon) {
    // Only an IF or WHILE looks past its semicolon.
    TSourceToken* next = IsIfOrWhile(Current) ? NextSignificant(I) : nullptr;
    // Example: 'IF @a = 1 SELECT 1; ELSE SELECT 2' keeps the semicolon and the ELSE branch inside
    // the IF statement.
    if (next != nullptr && next->TokenCode == kwELSE) {
      Add(T);
    } else {
      State = ssBetween;
      Add(T);
      if (Current != nullptr) Current->EndToken = T;
      Append(Current);
    }
    return;
  }
  if (R && type == stMssqlGo) {
    GoStandsAlone(R, T);
    return;
  }
  if (R && IsIfOrWhile(Current)) {
    // BEGIN TRY or BEGIN CATCH as the body of an IF or WHILE: the count starts at 1, so the END of
    // END TRY only lowers it to 0 instead of ending the IF.
    if (IsTryType(type)) {
      Add(T);
      State = ssBlock;
      FBlockDepth = 1;
      return;
    }
    // NodeMark 1 means an ELSE was just taken, so the statement starting now is the ELSE branch
    // and stays in the IF. The mark stays 1 only when that branch is itself an IF or WHILE.
    // Example: in 'IF a SELECT 1 ELSE SELECT 2 SELECT 3', SELECT 2 is taken and the mark drops to
    // 0, so SELECT 3 ends the IF.
    if (Current->NodeMark == 1) {
      Add(T);
      Current->NodeMark = (type == stMssqlIf || type == stMssqlWhile) ? 1 : 0;
      return;
    }
  } else if (R && Current != nullptr &&
             (((Current->SqlStatementType == stMssqlAlterQueue ||
                Current->SqlStatementType == stMssqlCreateQueue) &&
               type == stMssqlExecute) ||
              Current->SqlStatementType == stMssqlCreateSchema)) {
    Add(T);
    return;
  }
  // Any other start ends the current statement and becomes the new one.
  if (R) {
    // GO was taken above, so it does not reach here.
    Append(Current);
    TCustomSqlStatement* r = R.get();
    StartWith(R, T);
    EnterStatement(r, type);
    return;
  }
  Add(T);
  // BEGIN as the body of an IF or WHILE enters ssBlock with depth 0, so its matching END reaches
  // BlockEnd at depth 0 and closes the body.
  if (T->TokenCode == kwBEGIN && IsIfOrWhile(Current)) {
    State = ssBlock;
    FBlockDepth = 0;
  }
  // The CASE count keeps the ELSE of a CASE expression from being taken as the IF's ELSE; each END
  // lowers it while it is positive.
  if (T->TokenCode == kwCASE) ++FCaseDepth;
  if (T->TokenCode == kwEND && FCaseDepth > 0) --FCaseDepth;
  if (T->TokenCode == kwELSE && IsIfOrWhile(Current) && FCaseDepth == 0) Current->NodeMark = 1;
}

void TMssqlSplitter::InRoutineHeader(TSourceToken* T, std::unique_ptr<TCustomSqlStatement>& R) {
  if (R && TypeOf(R) == stMssqlGo) {
    GoStandsAlone(R, T);
    return;
  }
  // A statement start after the header means the body has begun; from then on Step asks the
  // recogniser only at GO, CREATE and ALTER.
  if (R) {
    State = ssRoutineBody;
    Add(T);
    return;
  }
  Add(T);
  // A BEGIN before any such start makes the body a block that ends at its matching END.
  if (T->TokenCode == kwBEGIN) State = ssBlock;
}

void TMssqlSplitter::InUnknown(TSourceToken* T, std::unique_ptr<TCustomSqlStatement>& R) {
  // Unlike the other states, this one adds tokens with PlainAdd, the new statement's first token
  // included.
  if (R) {
    const int type = TypeOf(R);
    Append(Current);
    TCustomSqlStatement* r = R.release();
    SetCurrent(r);
    PlainAdd(T);
    // The new statement goes on as after any other statement start.
    EnterStatement(r, type);
  } else if (T->TokenType == ttSemicolon) {
    PlainAdd(T);
    Append(Current);
    State = ssBetween;
  } else {
    PlainAdd(T);
  }
}

void TMssqlSplitter::InBlock(TSourceToken* T, int I, std::unique_ptr<TCustomSqlStatement>& R) {
  if (R && TypeOf(R) == stMssqlGo) {
    GoStandsAlone(R, T);
    return;
  }
  // Inside a block only GO counts as a start; any other recognised statement is discarded.
  R.reset();
  Add(T);
  if (T->TokenCode == kwBEGIN) {
    if (!IsBlockOpenerWord(NextSignificant(I))) ++FBlockDepth;
  } else if (T->TokenCode == kwCASE) {
    ++FBlockDepth;
  } else if (T->TokenCode == kwEND) {
    BlockEnd(I);
  }
}

void TMssqlSplitter::InTryBlock(TSourceToken* T, std::unique_ptr<TCustomSqlStatement>& R) {
  const int type = TypeOf(R);
  if (R && type == stMssqlGo) {
    GoStandsAlone(R, T);
    return;
  }
  // A nested BEGIN TRY or BEGIN CATCH raises FTryDepth, so only an END TRY or END CATCH met at
  // depth 0 closes the statement. Example: BEGIN TRY, BEGIN TRY (1), END TRY (0), END TRY closes.
  if (R && IsTryType(type)) ++FTryDepth;
  R.reset();
  Add(T);
  // END TRY and END CATCH are seen as TRY or CATCH right after END.
  if ((T->TokenCode == kwTRY || T->TokenCode == kwCATCH) && PrevSignificant != nullptr &&
      PrevSignificant->TokenCode == kwEND) {
    if (FTryDepth == 0) {
      Append(Current);
      State = ssBetween;
    } else {
      --FTryDepth;
    }
  }
}

void TMssqlSplitter::InRoutineBody(TSourceToken* T, std::unique_ptr<TCustomSqlStatement>& R) {
  const int type = TypeOf(R);
  // Only GO, CREATE and ALTER arrive here. A new routine ends this one, while any other CREATE or
  // ALTER stays in the body.
  if (R && IsMssqlRoutineType(type)) {
    Append(Current);
    StartWith(R, T);
    State = ssRoutineHeader;
  } else if (R && type == stMssqlGo) {
    GoStandsAlone(R, T);
  } else {
    R.reset();
    Add(T);
  }
}

// ---------------------------------------------------------------- steps

void TMssqlSplitter::StartWith(std::unique_ptr<TCustomSqlStatement>& R, TSourceToken* T) {
  SetCurrent(R.release());
  Add(T);
}

void TMssqlSplitter::EnterStatement(TCustomSqlStatement* S, int Type) {
  if (IsMssqlRoutineType(Type)) {
    State = ssRoutineHeader;
  } else if (Type == stMssqlGo) {
    Append(S);
    State = ssBetween;
  } else if (IsTryType(Type)) {
    State = ssTryBlock;
    // The TRY count starts over for each new TRY or CATCH block.
    FTryDepth = 0;
  } else {
    State = ssStatement;
  }
}

void TMssqlSplitter::GoStandsAlone(std::unique_ptr<TCustomSqlStatement>& R, TSourceToken* T) {
  Append(Current);
  // r is kept because StartWith empties R. The current statement ends, then GO takes T and is
  // appended at once, so both are finished before the next token.
  TCustomSqlStatement* r = R.get();
  StartWith(R, T);
  Append(r);
  State = ssBetween;
}

void TMssqlSplitter::NothingStarts(TSourceToken* T) {
  Current = nullptr;
  // A lone BEGIN makes a block statement of its own, closed by its matching END in ssBlock.
  if (T->TokenCode == kwBEGIN) {
    TCustomSqlStatement* block = nullptr;
    {
      TLzPrinterDeferral deferred;
      block = NewStatementOfClass(TLzStmtClass::MssqlBlock, Vendor);
    }
    block->SqlStatementType = stMssqlBlock;
    SetCurrent(block);
    Add(T);
    State = ssBlock;
    return;
  }
  TLzStatementList* done = Model.Statements();
  const int count = done->Count();
  // Example: 'myproc 1' as the first tokens of the script or right after GO becomes a call by
  // name; anywhere else it starts an unknown statement.
  if (count == 0 || done->GetStatements(count - 1)->SqlStatementType == stMssqlGo) {
    // A batch starts with a procedure called by its name.
    TCustomSqlStatement* call = nullptr;
    {
      TLzPrinterDeferral deferred;
      call = NewStatementOfClass(TLzStmtClass::MssqlExecuteByName, Vendor);
    }
    SetCurrent(call);
    Add(T);
    State = ssStatement;
    return;
  }
  StartUnknown(T, ssUnknown);
}

void TMssqlSplitter::BlockEnd(int I) {
  TSourceToken* next = NextSignificant(I);
  if (next != nullptr && next->TokenCode == kwCONVERSATION) return;  // END CONVERSATION
  // The END of a nested BEGIN or CASE only lowers the depth.
  if (FBlockDepth > 0) {
    --FBlockDepth;
    return;
  }
  bool elseFollows = false;
  // At depth 0, END closes the body of an IF or WHILE. The statement goes on when ELSE follows
  // directly or after one semicolon, as in 'IF a BEGIN ... END; ELSE ...'.
  if (IsIfOrWhile(Current) && next != nullptr) {
    if (next->TokenCode == kwELSE) {
      elseFollows = true;
    } else if (next->TokenType == ttSemicolon) {
      // The semicolon's ListIndex lets the look-ahead resume right after it.
      TSourceToken* afterSemicolon = NextSignificant(next->ListIndex);
      elseFollows = afterSemicolon != nullptr && afterSemicolon->TokenCode == kwELSE;
    }
  }
  if (elseFollows) {
    State = ssStatement;
  } else {
    Append(Current);
    State = ssBetween;
  }
}
