// The splitter skeleton: walks the driver's token list once and hands each
// token to the state the splitter is in; a splitter is its states, one member
// function each, over the shared steps below (the statement being filled, its
// appending, the tokenizer error of a token where nothing starts). The SQL
// Server splitter (dialects/mssql) and the delimited splitter of Oracle, MySQL
// and DB2 (statements/splitdelimited.h) derive from it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "statements/driverstmts.h"

class TLzSplitter {
 public:
  explicit TLzSplitter(TLzDriverStatementModel& AModel);
  virtual ~TLzSplitter() = default;
  TLzSplitter(const TLzSplitter&) = delete;
  TLzSplitter& operator=(const TLzSplitter&) = delete;

  // Splits the whole token list; returns the driver's error count.
  int32_t Run();

 protected:
  // State 0: between statements.
  static constexpr uint8_t ssBetween = 0;

  // The token at index I in the current state.
  virtual void Step(TSourceToken* T, int I) = 0;
  // The same for a plain blank at index I whose token is not made, by its
  // record (TLzTokenRecord::IsPlainBlank), without making it: false, with
  // nothing done, where the state needs the token.
  virtual bool StepBlank(TLzTokenRecord& /*Blank*/, int /*I*/) { return false; }
  // A new statement becomes the one being filled.
  virtual void NewCurrent() {}

  // The statement being filled becomes S (a new statement, not yet appended);
  // a statement still being filled is appended first, never dropped.
  void SetCurrent(TCustomSqlStatement* S);
  // Appends S to the driver's statements (nil: nothing).
  void Append(TCustomSqlStatement* S);
  // The current statement takes T (with its layout marks, or plainly).
  void Add(TSourceToken* T);
  void PlainAdd(TSourceToken* T);
  // Add and PlainAdd of the unmade blank at index I (the one being split).
  void AddBlank(TLzTokenRecord& Blank, int I);
  void PlainAddBlank(TLzTokenRecord& Blank, int I);
  // The recogniser's statement at T in the current state, or nil. Layout and
  // the delimiter start nothing in any dialect, and inside a statement most
  // codes start nothing in the dialect: those answers are known without
  // asking (the SQL Server splitter asks at every token).
  std::unique_ptr<TCustomSqlStatement> Recognise(TSourceToken* T) {
    if ((T->TokenCode >= cBlockComment && T->TokenCode <= cLineBreak) ||
        T->TokenType == ttSemicolon ||
        (State != ssBetween && Model.Recogniser.StartsNothingInside(T->TokenCode, Vendor))) {
      Model.Recogniser.LastType = stUnknown;
      return nullptr;
    }
    TLzPrinterDeferral deferred;
    return std::unique_ptr<TCustomSqlStatement>(
        Model.Recogniser.NewStatementAt(T, Vendor, State, Current));
  }
  // Nothing starts at T between statements: the tokenizer error is recorded and
  // an unknown statement takes T; the state becomes Unknown.
  void StartUnknown(TSourceToken* T, uint8_t Unknown);
  // The next significant token after index I, nil when none. The indexes walked
  // over are remembered with their answer: a split only ever makes tokens less
  // significant (layout), never more, so a remembered answer no longer
  // significant goes on from its own entry.
  TSourceToken* NextSignificant(int I) const;

  TLzDriverStatementModel& Model;
  TCustomTessaro& Driver;
  TSourceTokenList& List;
  const uint8_t Vendor;
  uint8_t& State;
  TCustomSqlStatement*& Current;
  // The nearest significant token before the one being split.
  TSourceToken* PrevSignificant = nullptr;

 private:
  // The tokens a statement takes are a run of the list: the run being taken
  // is noted as its owner, first index and count, and given to the owner's
  // token list in one piece when the run ends (which shows it in place of a
  // copy). Anything that may read a statement's tokens (appending, a
  // client's handler, the end of the split) comes after that.
  void Collect(TSourceToken* T);
  // The entry being split joins the run.
  void CollectAt(size_t I);
  // Add of a token that has a record (its owner statement goes there).
  [[gnu::noinline]] void AddWithRecord(TSourceToken* T);
  // Appends S to the driver's statements.
  void AppendToModel(TCustomSqlStatement* S);
  void FlushRun();

  // The statement being filled before it is appended (freed if a fault ends
  // the split early).
  std::unique_ptr<TCustomSqlStatement> FPending;
  // Its statement, first index and count; the list's records know of it, so
  // that a blank of it made meanwhile finds its statement.
  TLzTokenRun FRun;
  // Index of the token being split.
  size_t FAt = 0;
  // Per index walked over from FNextSolidBase on, an index past it with only
  // layout between (-1: not known).
  mutable std::vector<int32_t> FNextSolid;
  mutable size_t FNextSolidBase = 0;
  // The entries this far behind the index asked about are dropped.
  static constexpr size_t kNextSolidDropped = 4096;
};
