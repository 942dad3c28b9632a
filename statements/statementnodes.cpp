#include "statements/statementnodes.h"

#include "core/u_nodes.h"
#include "statements/sqlstatement.h"

// A node's address is at least 2-aligned, so the low bit tells a run from a node.
static_assert(alignof(TLz_Node) >= 2);

TLz_List* TLzStatementNodes::Get() {
  if (FList != nullptr) return FList;
  // Its printer, as every node's, is made when first asked for.
  TLzPrinterDeferral deferral;
  auto list = std::make_unique<TLz_List>(FOwner);
  const auto& owned = FOwner->OwnedNodes;
  for (uint64_t entry : FLog) {
    if (!IsRun(entry)) {
      list->Add(reinterpret_cast<TLz_Node*>(static_cast<uintptr_t>(entry)));
      continue;
    }
    const size_t end = RunFirst(entry) + RunCount(entry);
    for (size_t i = RunFirst(entry); i < end && i < owned.size(); ++i) list->Add(owned[i].get());
  }
  FList = list.release();
  TLzCompactVector<uint64_t>().swap(FLog);
  return FList;
}

void TLzStatementNodes::Register(TLz_Node* Node) {
  if (Node == nullptr) return;
  if (FList != nullptr) FList->Add(Node);
  else FLog.push_back(NodeEntry(Node));
}

void TLzStatementNodes::Kept(TLz_Node* Node, size_t Index) {
  // Only a node registered last of all, that is one the node factory made for
  // this statement, joins a run; any other kept node is not listed.
  if (FList != nullptr || Index > kFirstMask) return;
  TLzCompactVector<uint64_t>& log = FLog;
  if (log.empty() || log.back() != NodeEntry(Node)) return;
  log.pop_back();
  if (!log.empty() && IsRun(log.back()) && RunFirst(log.back()) + RunCount(log.back()) == Index)
    log.back() += uint64_t{1} << 32;
  else
    log.push_back(Run(Index, 1));
}

void TLzStatementNodes::PrepareNewEntry(TLz_Node* Node) {
  if (FList != nullptr) {
    FList->Add(Node);
    return;
  }
  TLzCompactVector<uint64_t>& log = FLog;
  // Grown as an append would grow it.
  if (log.size() == log.capacity()) log.reserve(log.empty() ? 1 : 2 * log.size());
}

void TLzStatementNodes::KeptNewEntry(TLz_Node* Node, size_t Index) noexcept {
  // The room for one entry was made: the append does not grow the log.
  FLog.push_back(Index > kFirstMask ? NodeEntry(Node) : Run(Index, 1));
}

void TLzStatementNodes::Clear() {
  if (FList != nullptr) FList->Clear();
  else FLog.clear();
}
