#include "statements/driverstmts.h"

#include <algorithm>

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
  FTakenOut.clear();
  if (!FStatements) return;
  // The list holds its statements without owning them: the driver frees
  // them, or abandons those of a run's arena that hold nothing of their own
  // any more once their parts are released.
  TLzAbandonBatch abandoned;
  // Released last first. The statements and what each keeps were made long
  // ago and are out of the cache: what a release reads is asked for a few
  // statements ahead, in steps that follow its links (see
  // TCustomSqlStatement::PrefetchRelease), so that the loads overlap.
  constexpr int kSteps = TCustomSqlStatement::kReleaseSteps;
  constexpr int kAhead = TCustomSqlStatement::kReleaseAhead;
  while (const int count = FStatements->Count()) {
    const std::vector<TCustomSqlStatement*>& items = *FStatements->Items;
    for (int step = 0; step < kSteps; ++step) {
      const int ahead = count - 1 - kAhead * (kSteps - step);
      if (ahead >= 0 && items[static_cast<size_t>(ahead)] != nullptr)
        items[static_cast<size_t>(ahead)]->PrefetchRelease(step);
    }
    TLz_Node::Discard(FStatements->Extract(count - 1), abandoned);
  }
}

TCustomSqlStatement* TLzDriverStatementModel::TakeOutStatement(int32_t Index) {
  // Room first: a failure leaves the list as it was.
  FTakenOut.reserve(FTakenOut.size() + 1);
  TCustomSqlStatement* statement = FStatements->Extract(Index);
  if (statement != nullptr) FTakenOut.emplace_back(statement);
  return statement;
}

bool TLzDriverStatementModel::PutBackStatement(int32_t Index, TCustomSqlStatement* Statement) {
  auto kept = std::find_if(FTakenOut.begin(), FTakenOut.end(),
                           [&](const auto& s) { return s.get() == Statement; });
  if (Statement == nullptr || kept == FTakenOut.end()) return false;
  if (Index < 0) FStatements->Add(Statement);
  else FStatements->Insert(Index, Statement);
  kept->release();
  FTakenOut.erase(kept);
  return true;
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
  // The driver's handlers, each copied only where there is something to set
  // or to clear (a new statement has none, and a driver sets few).
  auto handOn = [Statement](auto& Slot, const auto& Handler, auto Set) {
    if (Handler || Slot) (Statement->*Set)(Handler);
  };
  handOn(Statement->Extras().OnParserToken, Driver.OnParserToken, &TCustomSqlStatement::SetOnParserToken);
  handOn(Statement->Extras().OnBindVar, Driver.OnBindVar, &TCustomSqlStatement::SetOnBindVar);
  handOn(Statement->Extras().OnSubstitutionVarToken, Driver.OnSubstitutionVarToken,
         &TCustomSqlStatement::SetOnSubstitutionVarToken);
  handOn(Statement->OnParserTokenError, Driver.OnParserTokenError,
         &TCustomSqlStatement::SetOnParserTokenError);
  handOn(Statement->Extras().OnField, Driver.OnStatementField, &TCustomSqlStatement::SetOnField);
  handOn(Statement->Extras().OnTable, Driver.OnStatementTable, &TCustomSqlStatement::SetOnTable);
  handOn(Statement->Extras().OnTableToken, Driver.OnTableToken, &TCustomSqlStatement::SetOnTableToken);
  handOn(Statement->Extras().OnLinkColumn, Driver.OnLinkColumn, &TCustomSqlStatement::SetOnLinkColumn);
}

void TLzDriverStatementModel::AddToList(TCustomSqlStatement* Statement) {
  try {
    FStatements->Add(Statement);
  } catch (...) {
    // No room in the list: the statement goes, and its tokens forget it.
    for (TSourceToken* t : Statement->SourceTokenList.Items)
      if (t->GetOwnerStatement() == Statement) t->SetOwnerStatement(nullptr);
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
