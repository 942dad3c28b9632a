// The statement part of a driver: its statement list, the splitter skeleton
// that cuts its token list into statements, and the parse run that parses them
// and copies their errors into the driver's table. The driver's dialect makes
// it (TLzStatementDialect::NewStatementPart) and chooses the splitter.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "statements/dbcmds.h"
#include "statements/sqlstatement.h"
#include "statements/stmtdialect.h"

// Renders the statement's tokens as a document of Format into its OutputText,
// or into the run's buffer while a TRenderInto (core/renderengine.h) takes it
// (statements/stmtdocument.cpp): with WithLeadingComments the script's tokens
// before the statement's first one come first (they belong to no statement).
void RenderStatementDocument(TCustomSqlStatement& Statement, int Format, bool IsFirst, bool IsLast,
                             int Index, bool WithLeadingComments);

class TLzDriverStatementModel : public TLzDriverStatements {
 public:
  TLzDriverStatementModel(TCustomTessaro& ADriver, const TLzStatementDialect& ADialect);
  ~TLzDriverStatementModel() override;

  TLzStatementList* Statements() override { return FStatements.get(); }
  // Frees every statement of the list and clears it: the counted ones (see
  // TLzStatementKeeper) by their count, unvisited.
  void ClearStatements() override;
  // Clears the list and runs the dialect's splitter; -1 without a token list,
  // else the driver's error count.
  int32_t SplitStatements() override;
  // Parses each statement and copies the errors of those that fail.
  void ParseStatements() override;
  int32_t StatementCount() override;
  TLz_Node* StatementNode(int32_t Index) override;
  WideString TextFromParseTree() override;
  WideString ScriptCommentsText(int32_t Format) override;
  TCustomSqlStatement* TakeOutStatement(int32_t Index) override;
  bool PutBackStatement(int32_t Index, TCustomSqlStatement* Statement) override;

  // Fires OnGetRawSqlStatement, appends the statement and hands it the driver
  // and its handlers. The statement list owns it from the call on, also when
  // the handler or the appending fails.
  void AppendStatement(TCustomSqlStatement* Statement);
  // Appends the statement; when that fails it is freed.
  void AddToList(TCustomSqlStatement* Statement);
  // Appends the statement's records to the driver's table.
  void CopyStatementErrors(TCustomSqlStatement* Statement);
  // Records the "Error when tokenlize" error of a token where no statement starts.
  void RecordTokenizeError(TSourceToken* Token);

  TCustomTessaro& Driver;
  const TLzStatementDialect& Dialect;
  // The statement the splitter (statements/splitter.h) is filling; it stays
  // current after it is appended, until another one starts.
  TCustomSqlStatement* CurrentStatement = nullptr;
  uint8_t SplitterState = 0;
  TLzSqlCmds Recogniser;
  // End character of a DB2 or MySQL routine body; 0 until a splitter sets it.
  WideChar BlockDelimiter = 0;

 private:
  std::unique_ptr<TLzStatementList> FStatements;
  // The parser the parse runs lend their statements, kept from run to run.
  std::unique_ptr<TLzRunParsers> FRunParsers;
  // Statements taken out of the list by a client, freed with the run's.
  std::vector<std::unique_ptr<TCustomSqlStatement>> FTakenOut;
  // The statements of the list that go by their count.
  TLzStatementKeeper FKeeper;
  // Releases the statements of the list, the counted ones by their count,
  // when the list holds every counted statement in the order counted; else
  // false, with every statement left in the list uncounted.
  bool ReleaseByCount(TLzAbandonBatch& Batch);
  // The runs of the driver's token list that the counted statements' token
  // lists show.
  std::vector<TLzTokenRange*> CountedRuns() const;
  // Releases Statements, last first, each visited.
  static void ReleaseVisiting(const std::vector<TCustomSqlStatement*>& Statements, TLzAbandonBatch& Batch);
};
