#include "statements/driverstmts.h"

#include <algorithm>
#include <unordered_set>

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
  if (!ReleaseByCount(abandoned)) {
    std::vector<TCustomSqlStatement*> items;
    items.swap(*FStatements->Items);
    ReleaseVisiting(items, abandoned);
  }
  FKeeper = TLzStatementKeeper{};
}

bool TLzDriverStatementModel::ReleaseByCount(TLzAbandonBatch& Batch) {
  std::vector<TCustomSqlStatement*>& counted = FKeeper.Counted;
  if (counted.empty()) return false;
  const std::vector<TCustomSqlStatement*>& items = *FStatements->Items;
  // The counted statements are found in the list by their addresses alone,
  // in the order counted (a client's changes to the list uncount what they
  // move or take); the others are visited.
  std::vector<TCustomSqlStatement*> visited;
  size_t next = 0;
  auto skipGone = [&] {
    while (next < counted.size() && counted[next] == nullptr) ++next;
  };
  bool match = FKeeper.Arena->IsOpen() && !FKeeper.Arena->VisitsAll();
  std::vector<TLzTokenRange*> runs;
  try {
    for (TCustomSqlStatement* statement : items) {
      if (!match) break;
      skipGone();
      if (next < counted.size() && counted[next] == statement) ++next;
      else visited.push_back(statement);
    }
    if (match) runs = CountedRuns();
  } catch (...) {
    match = false;
  }
  skipGone();
  if (!match || next != counted.size()) {
    // Each goes the full way: its keeper forgets it first.
    for (TCustomSqlStatement* statement : counted)
      if (statement != nullptr) statement->ReportGain();
    return false;
  }
  // The runs of the driver's token list that the counted statements' token
  // lists show forget those views, which go unvisited.
  TLzTokenRecords* records = Driver.SourceTokenList() != nullptr ? Driver.SourceTokenList()->Items.Records() : nullptr;
  for (TLzTokenRange* run : runs) {
    run->View = nullptr;
    --records->LiveRanges;
  }
  FStatements->Items->clear();
  ReleaseVisiting(visited, Batch);
  // Added after the visits: they may read what lies in the counted objects' chunks.
  Batch.Add(FKeeper.Arena, FKeeper.CountedObjects);
  return true;
}

std::vector<TLzTokenRange*> TLzDriverStatementModel::CountedRuns() const {
  std::vector<TLzTokenRange*> runs;
  TSourceTokenList* tokens = Driver.SourceTokenList();
  TLzTokenRecords* records = tokens != nullptr ? tokens->Items.Records() : nullptr;
  if (records == nullptr) return runs;
  const std::vector<TCustomSqlStatement*>& counted = FKeeper.Counted;
  // The runs were given in the order the statements were counted: each run
  // of a counted statement is found ahead of the last one found (the runs of
  // statements not counted, or counted no more, are passed over); should one
  // not be, from there on the counted statements are looked up in a set.
  std::unordered_set<const TCustomSqlStatement*> set;
  bool bySet = false;
  size_t at = 0;
  for (TLzTokenRange& range : records->Ranges) {
    if (range.View == nullptr) continue;
    if (!bySet) {
      while (at < counted.size() && counted[at] == nullptr) ++at;
      size_t probe = at;
      if (probe == counted.size() || counted[probe] != range.Statement) {
        // The run of a statement that is not counted (a view's statement is
        // alive) stays with it; the run of a counted one lies further on.
        if (range.Statement == nullptr || !range.Statement->IsCounted()) continue;
        while (probe < counted.size() && counted[probe] != range.Statement) ++probe;
      }
      if (probe < counted.size()) {
        at = probe + 1;
        runs.push_back(&range);
        continue;
      }
      bySet = true;
      for (const TCustomSqlStatement* statement : counted)
        if (statement != nullptr) set.insert(statement);
    }
    if (set.count(range.Statement) != 0) runs.push_back(&range);
  }
  return runs;
}

void TLzDriverStatementModel::ReleaseVisiting(const std::vector<TCustomSqlStatement*>& Statements,
                                              TLzAbandonBatch& Batch) {
  // Released last first. The statements and what each keeps were made long
  // ago and are out of the cache: what a release reads is asked for a few
  // statements ahead, in steps that follow its links (see
  // TCustomSqlStatement::PrefetchRelease), so that the loads overlap.
  constexpr int kSteps = TCustomSqlStatement::kReleaseSteps;
  constexpr int kAhead = TCustomSqlStatement::kReleaseAhead;
  for (int count = static_cast<int>(Statements.size()); count > 0; --count) {
    for (int step = 0; step < kSteps; ++step) {
      const int ahead = count - 1 - kAhead * (kSteps - step);
      if (ahead >= 0 && Statements[static_cast<size_t>(ahead)] != nullptr)
        Statements[static_cast<size_t>(ahead)]->PrefetchRelease(step);
    }
    TLz_Node::Discard(Statements[static_cast<size_t>(count - 1)], Batch);
  }
}

TCustomSqlStatement* TLzDriverStatementModel::TakeOutStatement(int32_t Index) {
  if (!FStatements || Index < 0 || Index >= FStatements->Count()) return nullptr;
  // Room first: a failure leaves the list as it was.
  FTakenOut.reserve(FTakenOut.size() + 1);
  TCustomSqlStatement* statement = FStatements->Extract(Index);
  if (statement != nullptr) FTakenOut.emplace_back(statement);
  return statement;
}

bool TLzDriverStatementModel::PutBackStatement(int32_t Index, TCustomSqlStatement* Statement) {
  auto kept = std::find_if(FTakenOut.begin(), FTakenOut.end(),
                           [&](const auto& s) { return s.get() == Statement; });
  if (Statement == nullptr || kept == FTakenOut.end() || Index > FStatements->Count()) return false;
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
  auto handOn = [Statement](const auto& Slot, const auto& Handler, auto Set) {
    if (Handler || Slot) (Statement->*Set)(Handler);
  };
  handOn(Statement->Extras().OnParserToken, Driver.OnParserToken, &TCustomSqlStatement::SetOnParserToken);
  handOn(Statement->Extras().OnBindVar, Driver.OnBindVar, &TCustomSqlStatement::SetOnBindVar);
  handOn(Statement->Extras().OnSubstitutionVarToken, Driver.OnSubstitutionVarToken,
         &TCustomSqlStatement::SetOnSubstitutionVarToken);
  handOn(Statement->OnParserTokenError(), Driver.OnParserTokenError,
         &TCustomSqlStatement::SetOnParserTokenError);
  handOn(Statement->Extras().OnField, Driver.OnStatementField, &TCustomSqlStatement::SetOnField);
  handOn(Statement->Extras().OnTable, Driver.OnStatementTable, &TCustomSqlStatement::SetOnTable);
  handOn(Statement->Extras().OnTableToken, Driver.OnTableToken, &TCustomSqlStatement::SetOnTableToken);
  handOn(Statement->Extras().OnLinkColumn, Driver.OnLinkColumn, &TCustomSqlStatement::SetOnLinkColumn);
  // Released by its count when it holds nothing more (a failure to list it
  // leaves it uncounted, and raised as the appending's would be).
  Statement->CountWith(FKeeper);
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
