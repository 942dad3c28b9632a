#include "statements/driverstmts.h"

TLzDriverStatementModel::TLzDriverStatementModel(TCustomTessaro& ADriver,
                                                 const TLzStatementDialect& ADialect)
    : Driver(ADriver), Dialect(ADialect), FStatements(TLzStatementList::Create(false)) {}

std::unique_ptr<TLzDriverStatements> TLzStatementDialect::NewStatementPart(
    TCustomTessaro& Driver) const {
  return std::make_unique<TLzDriverStatementModel>(Driver, *this);
}

TLzDriverStatementModel::~TLzDriverStatementModel() { ClearStatements(); }

void TLzDriverStatementModel::ClearStatements() {
  CurrentStatement = nullptr;
  if (!FStatements) return;
  // The list holds its statements without owning them: the driver frees them.
  while (FStatements->Count() > 0) delete FStatements->Extract(FStatements->Count() - 1);
}

int32_t TLzDriverStatementModel::SplitStatements() {
  // Statements left from an earlier split are freed, not forgotten.
  ClearStatements();
  if (Driver.SourceTokenList() == nullptr) return -1;
  return Dialect.SplitStatements(*this);
}

void TLzDriverStatementModel::AppendStatement(TCustomSqlStatement* Statement) {
  if (Statement == nullptr) return;
  if (Driver.OnGetRawSqlStatement) {
    const TSourceTokenList& tokens = Statement->SourceTokenList;
    const int32_t first = tokens.GetCount() > 0 ? tokens.GetSourceTokens(0)->ListIndex : -1;
    const int32_t last =
        tokens.GetCount() > 0 ? tokens.GetSourceTokens(tokens.GetCount() - 1)->ListIndex : -1;
    try {
      Driver.OnGetRawSqlStatement(&Driver, Statement->SqlStatementType, first, last);
    } catch (...) {
      AddToList(Statement);
      throw;
    }
  }
  AddToList(Statement);
  Statement->SetOwnerTessaro(&Driver);
  Statement->SetOnParserToken(Driver.OnParserToken);
  Statement->SetOnBindVar(Driver.OnBindVar);
  Statement->SetOnSubstitutionVarToken(Driver.OnSubstitutionVarToken);
  Statement->SetOnParserTokenError(Driver.OnParserTokenError);
  Statement->SetOnField(Driver.OnStatementField);
  Statement->SetOnTable(Driver.OnStatementTable);
  Statement->SetOnTableToken(Driver.OnTableToken);
  Statement->SetOnLinkColumn(Driver.OnLinkColumn);
}

void TLzDriverStatementModel::AddToList(TCustomSqlStatement* Statement) {
  try {
    FStatements->Add(Statement);
  } catch (...) {
    // No room in the list: the statement goes, and its tokens forget it.
    for (TSourceToken* t : Statement->SourceTokenList.Items)
      if (t->OwnerStatement == Statement) t->OwnerStatement = nullptr;
    delete Statement;
    throw;
  }
}

void TLzDriverStatementModel::RecordTokenizeError(TSourceToken* Token) {
  TSyntaxError& r = Driver.ErrorRecord(Driver.NewErrorRecord());
  r.Token = Token->SourceCode;
  r.XPosition = Token->XPosition;
  r.YPosition = Token->YPosition < 0 ? 0 : Token->YPosition;
  r.Hint = u"Error when tokenlize";
  r.ErrorType = 3;
}
