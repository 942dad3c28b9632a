#include "statements/splitdelimited.h"

#include "core/lzlexlib.h"
#include "core/texthelpers.h"
#include "platform/textcompare.h"
#include "statements/simplestmts.h"
#include "statements/stmtdialect.h"

namespace splitdelimited_cpp {

bool IsSemicolon(const TSourceToken* T) { return T->TokenType == ttSemicolon; }
// Layout and semicolons between statements. A token coded as a line break is
// layout whatever its type: the DB2 line-continuation backslash is one.
bool IsSeparator(const TSourceToken* T) {
  return !T->IsSolid() || T->TokenCode == cLineBreak || IsSemicolon(T);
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

using namespace splitdelimited_cpp;

TLzDelimitedSplitter::TLzDelimitedSplitter(TLzDriverStatementModel& AModel, const TTraits& ATraits,
                                           std::span<const uint16_t> AUnitTypes,
                                           std::span<const uint16_t> AKeepDelimiterTypes)
    : TLzSplitter(AModel),
      FTraits(ATraits),
      FCommandLineMayFollow(ATraits.CommandLineEndsStatement &&
                            (Driver.OnGetRawSqlStatement || Driver.OnTokenlizerTokenError ||
                             List.MayHoldTokenCode(cCommandLine))),
      FUnitTypes(AUnitTypes),
      FKeepDelimiterTypes(AKeepDelimiterTypes),
      FDriverDelimiter(AModel.Driver.GetDelimiterChar()),
      FLexer(AModel.Driver.GetLexer()) {}

namespace {

// A command line's statement; its printer is made when first asked for.
TCustomSqlStatement* NewCommandStatement(uint8_t Vendor) {
  TLzPrinterDeferral deferred;
  return new TSqlplusCmdStatement(Vendor);
}

}  // namespace

void TLzDelimitedSplitter::Step(TSourceToken* T, int I) {
  switch (State) {
    case ssBetween: Between(T); break;
    case ssCommandLine: InCommandLine(T); break;
    case ssStatement: InStatement(T, I); break;
    case ssUnknown: InUnknown(T); break;
    case ssUnit:
      if (FTraits.UnitEndsAtSlashLine)
        InPlsqlUnit(T, I);
      else
        InRoutine(T, I);
      break;
    default: PlainAdd(T); break;
  }
}

bool TLzDelimitedSplitter::StepBlank(TLzTokenRecord& Blank, int I) {
  // As Step does with a blank, in the states that need no token for it.
  switch (State) {
    case ssBetween:
      AddBlank(Blank, I);
      return true;
    case ssStatement: {
      TSourceToken* next = FCommandLineMayFollow ? NextSignificant(I) : nullptr;
      AddBlank(Blank, I);
      if (next != nullptr && next->TokenCode == cCommandLine) {
        // A "/" line or a SQL*Plus command follows.
        State = ssBetween;
        Append(Current);
      }
      return true;
    }
    case ssUnknown:
      PlainAddBlank(Blank, I);
      return true;
    case ssUnit: {
      // A routine ends at a blank only where the delimiter is one itself.
      const WideChar delimiter = Model.BlockDelimiter;
      if (!FTraits.UnitEndsAtSlashLine && (delimiter <= u' ' || delimiter >= 0x7F)) return false;
      AddBlank(Blank, I);
      return true;
    }
    default:
      return false;
  }
}

// ---------------------------------------------------------------- states

void TLzDelimitedSplitter::Between(TSourceToken* T) {
  if (IsSeparator(T)) {
    Add(T);
    if (FTraits.EmptyStatementAsComment && IsSemicolon(T) && PrevSignificant != nullptr &&
        IsSemicolon(PrevSignificant)) {
      // An empty statement is kept as a comment.
      T->TokenType = ttDoubleHyphenComment;
      T->TokenCode = cLineComment;
    }
    return;
  }
  if (FTraits.CommandLines && T->TokenCode == cCommandLine) {
    SetCurrent(NewCommandStatement(Vendor));
    Add(T);
    FCommandWritesText = TLzStatementDialect::AnswersOf(Vendor).CommandLineWritesText(T->SourceCode.View());
    State = ssCommandLine;
    return;
  }
  std::unique_ptr<TCustomSqlStatement> R = Recognise(T);
  if (!R) {
    StartUnknown(T, ssUnknown);
    return;
  }
  const int type = R->SqlStatementType;
  SetCurrent(R.release());
  Add(T);
  if (!IsOneOf(type, FUnitTypes)) {
    State = ssStatement;
    return;
  }
  State = ssUnit;
  FBeforePrevSignificant = nullptr;
  FBlockBegun = false;
  FBlockLabel.clear();
  FOpenBlocks = 0;
  // A routine's body ends at a semicolon until a BEGIN opens a block.
  if (!FTraits.UnitEndsAtSlashLine && !IsOneOf(type, FKeepDelimiterTypes)) Model.BlockDelimiter = u';';
}

void TLzDelimitedSplitter::InCommandLine(TSourceToken* T) {
  // The text a line writes (after PROMPT, REM, echo ...) stands as written in
  // every output, laid out or not, whatever the case options; its blanks are
  // marked for compact mode, which writes them as they stand.
  if (FCommandWritesText && T->SqlPlusLine) {
    if (T->IsSolid())
      T->AddFlags(TSourceToken::tfKeepCase);
    else if (T->TokenType == ttWhiteSpace)
      T->AddFlags(TSourceToken::tfTextBlank);
  }
  Add(T);
  if (!T->SqlPlusLine) {
    Append(Current);
    State = ssBetween;
  }
}

void TLzDelimitedSplitter::InStatement(TSourceToken* T, int I) {
  if (IsSemicolon(T)) {
    State = ssBetween;
    Add(T);
    if (Current != nullptr) Current->EndToken = T;
    Append(Current);
    return;
  }
  TSourceToken* next = FCommandLineMayFollow ? NextSignificant(I) : nullptr;
  if (next != nullptr && next->TokenCode == cCommandLine) {
    // A "/" line or a SQL*Plus command follows.
    State = ssBetween;
    Add(T);
    Append(Current);
    return;
  }
  Add(T);
}

void TLzDelimitedSplitter::InUnknown(TSourceToken* T) {
  PlainAdd(T);
  if (IsSemicolon(T)) {
    Append(Current);
    State = ssBetween;
  }
}

void TLzDelimitedSplitter::InPlsqlUnit(TSourceToken* T, int I) {
  if ((T->TokenType == ttSlash && T->TokenCode == cCommandLine) ||
      (T->TokenType == ttPeriod && AloneOnLine(List, I))) {
    // The unit ends; its closing line is a command of its own.
    T->TokenStatus = tsDelimiterTaken;
    State = ssBetween;
    Append(Current);
    TCustomSqlStatement* command = NewCommandStatement(Vendor);
    SetCurrent(command);
    Add(T);
    Append(command);
  } else {
    Add(T);
    // (The rest of such a line is no command line's either.)
    T->SqlPlusLine = false;
  }
  // Lines inside the unit that the lexing pass took for SQL*Plus commands are
  // ordinary tokens again: the word's code, and its type as the scanner gives
  // it (a reserved keyword such as EXIT or SET takes the keyword case).
  if (T->TokenCode == cCommandLine) {
    T->TokenCode = UnitWordCode(T->SourceCode);
    if (T->TokenType == ttCommandLine && FLexer != nullptr) {
      uint8_t type = ttIdentifier;
      FLexer->ClassifyToken(type, T->SourceCode.View(), T->TokenCode, {});
      T->TokenType = type;
    }
  }
}

int32_t TLzDelimitedSplitter::UnitWordCode(const WideString& Word) {
  if (FLexer == nullptr) return cIdentifier;
  auto known = FUnitWords.find(Word);
  if (known == FUnitWords.end()) {
    TUnitWord found{0, 0, false};
    found.Found = FLexer->FindKeywordLinear(Word, found.Code);
    found.Class = FLexer->KeywordClass;
    known = FUnitWords.emplace(Word, found).first;
  } else if (known->second.Found) {
    // As the search does on success.
    FLexer->KeywordClass = known->second.Class;
  }
  return known->second.Found ? known->second.Code : cIdentifier;
}

void TLzDelimitedSplitter::EndRoutine() {
  State = ssBetween;
  FBeforePrevSignificant = nullptr;
  FBlockBegun = false;
  FBlockLabel.clear();
  FOpenBlocks = 0;
}

void TLzDelimitedSplitter::CountOpenBlocks(const TSourceToken* T) {
  const bool afterEnd = PrevSignificant != nullptr && PrevSignificant->TokenCode == kwEnd;
  if (T->TokenCode == kwBegin) {
    ++FOpenBlocks;
  } else if (T->TokenCode == kwEnd) {
    --FOpenBlocks;
  } else if (T->TokenCode == kwCase) {
    // END CASE closes the CASE its END already counted.
    if (!afterEnd) ++FOpenBlocks;
  } else if (afterEnd) {
    // END IF, END LOOP, END WHILE, END REPEAT close what was never counted.
    static constexpr std::u16string_view kClosed[] = {u"IF", u"LOOP", u"WHILE", u"REPEAT"};
    for (std::u16string_view word : kClosed)
      if (CompareWideText(T->SourceCode, word) == 0) {
        ++FOpenBlocks;
        break;
      }
  }
}

void TLzDelimitedSplitter::InRoutine(TSourceToken* T, int I) {
  WideChar& delimiter = Model.BlockDelimiter;
  TSourceToken* const beforePrev = FBeforePrevSignificant;
  if (T->IsSolid()) {
    FBeforePrevSignificant = PrevSignificant;
    CountOpenBlocks(T);
  }
  if (T->TokenCode == kwBegin && !FBlockBegun) {
    FBlockBegun = true;
    // "name:" before the routine's BEGIN: the label its END may repeat.
    if (PrevSignificant != nullptr && PrevSignificant->SourceCode.size() > 1 && LastCharOf(PrevSignificant) == u':')
      FBlockLabel = TrimTrailingBlanks(
          WideStringView(PrevSignificant->SourceCode).substr(0, PrevSignificant->SourceCode.size() - 1));
  }
  if (delimiter != FDriverDelimiter && (T->TokenCode == kwBegin || OpensBlock(T, I))) delimiter = FDriverDelimiter;
  if (delimiter == u';') {
    Add(T);
    if (IsSemicolon(T)) {
      if (Current != nullptr) {
        if (FTraits.DelimiterAsComment)
          Current->EndToken = T;
        else
          Current->TerminatorToken = T;
      }
      EndRoutine();
      Append(Current);
    }
    return;
  }
  if (IsDelimiterToken(T, delimiter)) {
    if (T->SourceCode.size() > 1) {
      RecodeGlued(T);
    } else if (FTraits.DelimiterAsComment) {
      // The delimiter becomes a deleted line comment.
      T->TokenStatus = tsDelimiterTaken;
      T->TokenType = ttDoubleHyphenComment;
    } else if (Current != nullptr) {
      Current->TerminatorToken = T;
    }
    Add(T);
    EndRoutine();
    Append(Current);
    return;
  }
  // END; or END and the block's label ends the routine.
  const bool labelledEnd = !FBlockLabel.empty() && PrevSignificant != nullptr && beforePrev != nullptr &&
                           beforePrev->TokenCode == kwEnd &&
                           CompareWideText(PrevSignificant->SourceCode, FBlockLabel) == 0;
  if (FTraits.EndSemicolonEndsRoutine && IsSemicolon(T) && PrevSignificant != nullptr && FOpenBlocks <= 0 &&
      (PrevSignificant->TokenCode == kwEnd || labelledEnd)) {
    if (Current != nullptr) Current->EndToken = T;
    EndRoutine();
    Add(T);
    Append(Current);
    return;
  }
  Add(T);
}

// ---------------------------------------------------------------- steps

bool TLzDelimitedSplitter::OpensBlock(const TSourceToken* T, int I) const {
  if (FTraits.OpensBlock == nullptr || Current == nullptr || !T->IsSolid()) return false;
  for (int32_t code : FTraits.BlockWords)
    if (code == T->TokenCode) return FTraits.OpensBlock(Current->SqlStatementType, T, NextSignificant(I));
  return false;
}

bool TLzDelimitedSplitter::IsOneOf(int Type, std::span<const uint16_t> Types) {
  for (uint16_t t : Types)
    if (t == Type) return true;
  return false;
}

void TLzDelimitedSplitter::RecodeGlued(TSourceToken* T) const {
  int32_t code = 0;
  const WideString word = T->SourceCode.substr(0, T->SourceCode.size() - 1);
  if (FLexer != nullptr && FLexer->FindKeyword(word, code)) T->TokenCode = code;
}
