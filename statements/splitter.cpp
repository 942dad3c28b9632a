#include "statements/splitter.h"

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
  // The list does not change while it is split.
  const std::vector<TSourceToken*>& tokens = List.Items;
  const int count = static_cast<int>(tokens.size());
  for (int i = 0; i < count; ++i) {
    List.SetPosition(i);
    if (i > 0 && tokens[static_cast<size_t>(i - 1)]->IsSolid())
      PrevSignificant = tokens[static_cast<size_t>(i - 1)];
    Step(tokens[static_cast<size_t>(i)], i);
  }
  if (State != ssBetween && Current != nullptr) Append(Current);
  // Nothing stays unappended: a statement still pending holds tokens.
  if (FPending) Model.AppendStatement(FPending.release());
  return Driver.ErrorCount();
}

void TLzSplitter::SetCurrent(TCustomSqlStatement* S) {
  if (FPending && FPending.get() != S) Model.AppendStatement(FPending.release());
  if (S != nullptr && S != FPending.get()) FPending.reset(S);
  if (S != Current) NewCurrent();
  Current = S;
}

void TLzSplitter::Append(TCustomSqlStatement* S) {
  if (S == nullptr) return;
  if (S == FPending.get()) FPending.release();
  Model.AppendStatement(S);
}

void TLzSplitter::Add(TSourceToken* T) {
  if (Current != nullptr) Current->AddSourceToken(T);
}

void TLzSplitter::PlainAdd(TSourceToken* T) {
  if (Current != nullptr) Current->SourceTokenList.Add(T);
}


void TLzSplitter::StartUnknown(TSourceToken* T, uint8_t Unknown) {
  if (Driver.OnTokenlizerTokenError) Driver.OnTokenlizerTokenError(&Driver, T);
  Model.RecordTokenizeError(T);
  T->TokenType = ttSplitFailed;
  auto* unknown = new TUnknownSqlStatement(Vendor);
  unknown->SqlStatementType = stUnknown;
  SetCurrent(unknown);
  Add(T);
  State = Unknown;
}

TSourceToken* TLzSplitter::NextSignificant(int I) const {
  for (int j = I + 1; j < List.GetCount(); ++j) {
    TSourceToken* t = List.GetSourceTokens(j);
    if (t->IsSolid()) return t;
  }
  return nullptr;
}
