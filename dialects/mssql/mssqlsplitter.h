// The SQL Server and MS Access splitter. SQL Server text has no obligatory
// delimiter, so the splitter asks the recogniser at nearly every token whether
// a statement starts there, and decides itself where statements end: at a
// semicolon, at GO, at the end of a BEGIN ... END, BEGIN TRY ... END TRY or
// BEGIN CATCH ... END CATCH block, at the end of a routine body, or where the
// next statement starts. One member function per state.
#pragma once

#include "statements/splitter.h"

class TMssqlSplitter : public TLzSplitter {
 public:
  using TLzSplitter::TLzSplitter;

 protected:
  // Splitter states.
  enum : uint8_t {
    ssStatement = 2,
    ssRoutineHeader = 3,
    ssUnknown = 4,
    ssBlock = 5,
    ssTryBlock = 6,
    ssRoutineBody = 7,
  };

  void Step(TSourceToken* T, int I) override;
  bool StepBlank(TLzTokenRecord& Blank, int I) override;
  // The nesting counts belong to the statement they were counted in: an
  // unclosed BEGIN or CASE cut off by GO or by the next statement does not
  // carry over into the next statement.
  void NewCurrent() override { FBlockDepth = FCaseDepth = FTryDepth = 0; }

  // ---- States
  void Between(TSourceToken* T, std::unique_ptr<TCustomSqlStatement>& R);
  void InStatement(TSourceToken* T, int I, std::unique_ptr<TCustomSqlStatement>& R);
  void InRoutineHeader(TSourceToken* T, std::unique_ptr<TCustomSqlStatement>& R);
  void InUnknown(TSourceToken* T, std::unique_ptr<TCustomSqlStatement>& R);
  void InBlock(TSourceToken* T, int I, std::unique_ptr<TCustomSqlStatement>& R);
  void InTryBlock(TSourceToken* T, std::unique_ptr<TCustomSqlStatement>& R);
  void InRoutineBody(TSourceToken* T, std::unique_ptr<TCustomSqlStatement>& R);

  // ---- Steps
  // The new statement R is current and takes T.
  void StartWith(std::unique_ptr<TCustomSqlStatement>& R, TSourceToken* T);
  // The state a new statement of type Type enters: a routine keeps its body,
  // GO is appended at once and stands alone, a TRY or CATCH block runs to its end.
  void EnterStatement(TCustomSqlStatement* S, int Type);
  // GO ends the current statement and stands alone.
  void GoStandsAlone(std::unique_ptr<TCustomSqlStatement>& R, TSourceToken* T);
  // BEGIN with no statement: a block; the first token of a batch: a procedure
  // called by name; else the tokenizer error.
  void NothingStarts(TSourceToken* T);
  // END closes the block when it is the last one open; an ELSE after it keeps an
  // IF or WHILE going.
  void BlockEnd(int I);

 private:
  int32_t FBlockDepth = 0;
  int32_t FCaseDepth = 0;
  int32_t FTryDepth = 0;
};
