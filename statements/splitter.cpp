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
  // The list does not change while it is split.
  const auto& tokens = List.Items;
  const int count = static_cast<int>(tokens.size());
  // A token's kind and code lie in different cache lines of a record the
  // scanner wrote long ago: both lines of a token a few steps ahead are asked
  // for early, so that the walk does not wait for memory at every token.
  constexpr int kAhead = 24;
  // The last run is copied also when a fault ends the split: the statements
  // appended so far keep every token they took.
  struct TFlushAtEnd {
    TLzSplitter& Splitter;
    ~TFlushAtEnd() {
      try {
        Splitter.FlushRun();
      } catch (...) {
      }
    }
  } flushAtEnd{*this};
  // The token split last: the one before the next.
  TSourceToken* prev = nullptr;
  for (int i = 0; i < count; ++i) {
    FAt = static_cast<size_t>(i);
    if (i + kAhead < count) {
      const char* ahead = reinterpret_cast<const char*>(tokens[static_cast<size_t>(i + kAhead)]);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
      __builtin_prefetch(ahead + 128);
      __builtin_prefetch(ahead + sizeof(TSourceToken) - 1);
    }
    List.SetPosition(i);
    if (prev != nullptr && prev->IsSolid()) PrevSignificant = prev;
    prev = tokens[static_cast<size_t>(i)];
    Step(prev, i);
  }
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
    // S could not be listed and is freed: its tokens forget it.
    if (FRunOwner == S) {
      for (size_t i = FRunFirst; i < FRunFirst + FRunCount; ++i)
        if (List.Items[i]->GetOwnerStatement() == S) List.Items[i]->SetOwnerStatement(nullptr);
      FRunOwner = nullptr;
      FRunCount = 0;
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

void TLzSplitter::Collect(TSourceToken* T) {
  const auto& tokens = List.Items;
  const bool atSplit = FAt < tokens.size() && tokens.Entry(FAt) == T;
  if (atSplit && FRunOwner == Current && FRunCount > 0 && FRunFirst + FRunCount == FAt) {
    ++FRunCount;
    return;
  }
  FlushRun();
  if (atSplit) {
    FRunOwner = Current;
    FRunFirst = FAt;
    FRunCount = 1;
    return;
  }
  // A token other than the one being split goes in at once.
  Current->SourceTokenList.Add(T);
}

void TLzSplitter::FlushRun() {
  if (FRunOwner == nullptr) return;
  TCustomSqlStatement* owner = FRunOwner;
  const size_t first = FRunFirst, count = FRunCount;
  FRunOwner = nullptr;
  FRunCount = 0;
  owner->SourceTokenList.Items.AppendRun(List, first, count);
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
    if (List.GetSourceTokens(0)->IsSolid()) return List.GetSourceTokens(0);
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
  while (next < count && !List.GetSourceTokens(next)->IsSolid())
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
