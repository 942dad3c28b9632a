// Statements kept mostly as tokens: statements of no recognised kind, SQL*Plus
// command lines, ALTER SESSION, and the transaction and locking statements.
// None builds a clause model; they differ in whether they run the parser, in
// how they compose SqlDesc and in their pretty text.
#pragma once

#include "core/basepp.h"
#include "statements/sqlstatement.h"

// Text of no recognised kind; never parsed.
class TUnknownSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TUnknownSqlStatement, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TUnknownSqlStatement)
  void BuildSqlDesc() override;
  int32_t DoCheckSyntax() override;
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // The tokens up to the first delimiter, comments carried by their neighbours.
  WideString GetAsPrettyText() override;
};

// A SQL*Plus (Oracle) or command-line (DB2) command; never parsed.
class TSqlplusCmdStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TSqlplusCmdStatement, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TSqlplusCmdStatement)
  void BuildSqlDesc() override;
  // A command ends at its line: a terminator written on a later line stays
  // on a line of its own (joined to the command line it would become part of
  // the command's text).
  void BeginLayout() override;
  int32_t DoCheckSyntax() override;
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  void WriteXml(WideString& Out) override;
  WideString GetPreparedSqlText() override;
  // A command line is written as it stands: its blanks, line breaks and
  // words, only its first and last word taking the case options (only its
  // first in a line that writes text, PROMPT or REM, whose text the split
  // marks to keep its case in every output).
  bool RendersSourceLayout(int OutputFormat) const override;
};

// The printer of a command line: the line as written up to the end of the
// command, its first and last word (and the one where the command ends)
// after the case options; of a line that writes text, its first word only.
class TSqlplusCmdStatementPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TSqlplusCmdStatementPP"; }
  void GetPrettyText(WideString& Text) override;
};

// ALTER SESSION; never parsed.
class TAlterSessionStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TAlterSessionStatement, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TAlterSessionStatement)
  void BuildSqlDesc() override;
  int32_t DoCheckSyntax() override;
};

class TCommitSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TCommitSqlStatement, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TCommitSqlStatement)
  bool ParsesWithoutTree() const override { return true; }
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override { return GetPreparedSqlText(); }
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // The tokens up to the first of code 0, without returns, white space and
  // comments, between PreVisit and PostVisit of the statement.
  bool ForEachChild(TLzChildFn Fn) override;
};

class TRollbackSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TRollbackSqlStatement, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TRollbackSqlStatement)
  bool ParsesWithoutTree() const override { return true; }
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override { return GetPreparedSqlText(); }
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
};

class TSavepointSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TSavepointSqlStatement, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TSavepointSqlStatement)
  bool ParsesWithoutTree() const override { return true; }
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override { return GetPreparedSqlText(); }
};

class TSetTranscationSqlStatement : public TSavepointSqlStatement {
  LZ_STATEMENT_CLASS(TSetTranscationSqlStatement, TSavepointSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TSetTranscationSqlStatement)
};

class TLockTableSqlStatement : public TSavepointSqlStatement {
  LZ_STATEMENT_CLASS(TLockTableSqlStatement, TSavepointSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TLockTableSqlStatement)
};
