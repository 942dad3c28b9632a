// The parse run of a driver: every statement of the last split parses its
// tokens with the run's parser; the errors of those that fail are copied into
// the driver's table.
#include "statements/driverstmts.h"

void TLzDriverStatementModel::ParseStatements() {
  // One parser serves every statement of the run (see TLzRunParsers).
  if (!FRunParsers) FRunParsers = std::make_unique<TLzRunParsers>(Driver.GetVendor());
  TLzRunParsers::TScope scope(*FRunParsers);
  for (int i = 0; i < FStatements->Count(); ++i) {
    // Read from the list, not handed out by it: a statement the parse leaves
    // holding only what its count stands for stays counted.
    TCustomSqlStatement* statement = (*FStatements->Items)[static_cast<size_t>(i)];
    const int32_t result = statement->ParseStatement(nullptr, false);
    if (result != 0 || statement->ErrorCount > 0) CopyStatementErrors(statement);
  }
}

void TLzDriverStatementModel::CopyStatementErrors(TCustomSqlStatement* Statement) {
  for (int32_t i = 1; i <= Statement->ErrorCount; ++i) {
    const TSyntaxError& from = Statement->SyntaxErrors[static_cast<size_t>(i)];
    TSyntaxError& to = Driver.ErrorRecord(Driver.NewErrorRecord());
    to.Token = from.Token;
    to.Hint = from.Hint;
    to.ErrorType = from.ErrorType;
    to.XPosition = from.XPosition;
    to.YPosition = from.YPosition;
  }
}
