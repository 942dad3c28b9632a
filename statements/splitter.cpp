#include "statements/splitter.h"

#include <algorithm>

#include "statements/simplestmts.h"

TLzSplitter::TLzSplitter(TLzDriverStatementModel& AModel)
    : Model(AModel),
      Driver(AModel.Driver),
      List(*AModel.Driver.SourceTokenList()),
      Vendor(AModel.Driver.GetVendor()),
      State(AModel.SplitterState),
      Current(AModel.CurrentStatement) {}

int32_t TLzSplitter::Run() {
  Current = nullptr;
  State = ssBetween;
  FNextSolid.clear();
  FNextSolidBase = 0;
  List.Items.ForgetRuns();
  // The list does not change while it is split.
  const auto& tokens = List.Items;
  const int count = static_cast<int>(tokens.size());
  // The last run is given also when a fault ends the split: the statements
  // appended so far keep every token they took.
  struct TFlushAtEnd {
    TLzSplitter& Splitter;
    ~TFlushAtEnd() {
      try {
        Splitter.FlushRun();
      } catch (...) {
      }
      if (TLzTokenRecords* records = Splitter.List.Items.Records()) records->Collecting = nullptr;
    }
  } flushAtEnd{*this};
  if (TLzTokenRecords* records = List.Items.Records()) records->Collecting = &FRun;
  // The entry at which the chunks of records behind the split go back next.
  size_t passAt = 0;
  // The token split last: the one before the next (nil for a blank passed
  // without its token).
  TSourceToken* prev = nullptr;
  for (int i = 0; i < count; ++i) {
    FAt = static_cast<size_t>(i);
    if (FAt >= passAt) {
      TLzTokenRecords* records = List.Items.Records();
      passAt = records != nullptr ? records->PassBefore(FAt) : SIZE_MAX;
    }
    List.SetPosition(i);
    if (prev != nullptr && prev->IsSolid()) PrevSignificant = prev;
    if (TLzTokenRecord* record = tokens.HeldRecord(FAt)) {
      if (record->IsPlainBlank() && StepBlank(*record, i)) {
        prev = nullptr;
        continue;
      }
      prev = tokens.MakeHeld(FAt, *record);
    } else {
      prev = tokens[FAt];
    }
    Step(prev, i);
  }
  if (TLzTokenRecords* records = List.Items.Records()) records->PassAll();
  FlushRun();
  if (State != ssBetween && Current != nullptr) Append(Current);
  // Nothing stays unappended: a statement still pending holds tokens.
  if (FPending) AppendToModel(FPending.release());
  return Driver.ErrorCount();
}

void TLzSplitter::SetCurrent(TCustomSqlStatement* S) {
  // A new S is held first, so that it is freed if appending the pending one fails.
  std::unique_ptr<TCustomSqlStatement> incoming(S != FPending.get() ? S : nullptr);
  if (FPending && FPending.get() != S) AppendToModel(FPending.release());
  if (incoming) FPending = std::move(incoming);
  if (S != Current) NewCurrent();
  Current = S;
}

void TLzSplitter::Append(TCustomSqlStatement* S) {
  if (S == nullptr) return;
  if (S == FPending.get()) FPending.release();
  AppendToModel(S);
}

void TLzSplitter::AppendToModel(TCustomSqlStatement* S) {
  // The handler of raw statements reads the statement's tokens. Without it
  // the run goes on: the layout after a delimiter joins the same run.
  if (Driver.OnGetRawSqlStatement) FlushRun();
  try {
    Model.AppendStatement(S);
  } catch (...) {
    // S could not be listed and is freed: its tokens forget it (those not
    // made find no statement once the run is dropped).
    if (FRun.Statement == S) {
      for (size_t i = FRun.First; i < FRun.First + FRun.Count; ++i)
        if (TSourceToken* t = List.Items.Entry(i); t != nullptr && t->GetOwnerStatement() == S)
          t->SetOwnerStatement(nullptr);
      FRun = TLzTokenRun();
    }
    throw;
  }
}

void TLzSplitter::Add(TSourceToken* T) {
  if (Current == nullptr) return;
  // A token without a record holds its owner statement in its record word:
  // the usual case, kept apart from the call that making a record needs.
  if (T->HasLayout()) [[unlikely]] {
    AddWithRecord(T);
    return;
  }
  T->SetOwnerStatement(Current);
  Collect(T);
}

void TLzSplitter::AddWithRecord(TSourceToken* T) {
  T->SetOwnerStatement(Current);
  Collect(T);
}

void TLzSplitter::PlainAdd(TSourceToken* T) {
  if (Current != nullptr) Collect(T);
}

void TLzSplitter::AddBlank(TLzTokenRecord& Blank, int I) {
  if (Current == nullptr) {
    Blank.Flags &= static_cast<uint8_t>(~TLzTokenRecord::rfOwned);
    return;
  }
  Blank.Flags |= TLzTokenRecord::rfOwned;
  CollectAt(static_cast<size_t>(I));
}

void TLzSplitter::PlainAddBlank(TLzTokenRecord& Blank, int I) {
  Blank.Flags &= static_cast<uint8_t>(~TLzTokenRecord::rfOwned);
  if (Current != nullptr) CollectAt(static_cast<size_t>(I));
}

void TLzSplitter::Collect(TSourceToken* T) {
  const auto& tokens = List.Items;
  if (FAt < tokens.size() && tokens.Entry(FAt) == T) {
    CollectAt(FAt);
    return;
  }
  FlushRun();
  // A token other than the one being split goes in at once.
  Current->SourceTokenList.Add(T);
}

void TLzSplitter::CollectAt(size_t I) {
  if (FRun.Statement == Current && FRun.Count > 0 && FRun.First + FRun.Count == I) {
    ++FRun.Count;
    return;
  }
  FlushRun();
  FRun = TLzTokenRun{Current, I, 1};
}

void TLzSplitter::FlushRun() {
  if (FRun.Statement == nullptr) return;
  const TLzTokenRun run = FRun;
  FRun = TLzTokenRun();
  run.Statement->SourceTokenList.Items.AppendRun(List, run.First, run.Count, run.Statement);
}


void TLzSplitter::StartUnknown(TSourceToken* T, uint8_t Unknown) {
  FlushRun();
  if (Driver.OnTokenlizerTokenError) Driver.OnTokenlizerTokenError(&Driver, T);
  Model.RecordTokenizeError(T);
  T->TokenType = ttSplitFailed;
  TUnknownSqlStatement* unknown = nullptr;
  {
    TLzPrinterDeferral deferred;
    unknown = new TUnknownSqlStatement(Vendor);
  }
  unknown->SqlStatementType = stUnknown;
  SetCurrent(unknown);
  Add(T);
  State = Unknown;
}

TSourceToken* TLzSplitter::NextSignificant(int I) const {
  const int count = List.GetCount();
  if (I < -1 || I + 1 >= count) return nullptr;
  if (I == -1) {
    if (TSourceToken::IsSolidType(List.TokenTypeAt(0))) return List.GetSourceTokens(0);
    I = 0;
  }
  // The split asks from the token it is at onwards: the entries behind it
  // are dropped now and then, so that the memo is as long as the look-ahead,
  // not as the list.
  const size_t at = static_cast<size_t>(I);
  if (at >= FNextSolidBase + kNextSolidDropped) {
    if (at - FNextSolidBase >= FNextSolid.size())
      FNextSolid.clear();
    else
      FNextSolid.erase(FNextSolid.begin(), FNextSolid.begin() + static_cast<std::ptrdiff_t>(at - FNextSolidBase));
    FNextSolidBase = at;
  }
  // Entry j, when known, is an index past j with only layout between: the
  // walk jumps there, so each token is walked over once per split.
  auto entry = [this](int J) {
    const size_t j = static_cast<size_t>(J);
    return j >= FNextSolidBase && j - FNextSolidBase < FNextSolid.size() ? FNextSolid[j - FNextSolidBase] : -1;
  };
  int next = entry(I) >= 0 ? entry(I) : I + 1;
  while (next < count && !TSourceToken::IsSolidType(List.TokenTypeAt(next)))
    next = entry(next) >= 0 ? entry(next) : next + 1;
  // Every index walked over now names the answer.
  const size_t end = static_cast<size_t>(next);
  if (end > FNextSolidBase && FNextSolid.size() < end - FNextSolidBase)
    FNextSolid.resize(std::min<size_t>(std::max<size_t>(end - FNextSolidBase, FNextSolid.size() * 2),
                                       static_cast<size_t>(count) - FNextSolidBase),
                      -1);
  for (int j = I; j < next;) {
    const int step = entry(j) >= 0 ? entry(j) : j + 1;
    if (static_cast<size_t>(j) >= FNextSolidBase) FNextSolid[static_cast<size_t>(j) - FNextSolidBase] = next;
    j = step;
  }
  return next < count ? List.GetSourceTokens(next) : nullptr;
}
