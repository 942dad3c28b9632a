// The node list of a statement: every node registered with the statement, in
// the order of registration, as a TLz_List child component of the statement.
// Nearly every registration comes from the node factory, which registers a
// node and at once hands it to the statement's OwnedNodes; listing those a
// second time cost a pointer per node of every parse, while the list is
// hardly ever read. So until the list is first asked for, the statement keeps
// a log instead: a run of OwnedNodes positions stands for the nodes made and
// kept one after the other, and only the other registrations (sub-statements,
// nodes analysed again, nodes the statement does not own) are listed one by
// one. Asked for, the list is built from the log and from then on kept up as
// nodes register. The runs hold because OwnedNodes only grows at its end until
// the statement clears it together with this log.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/compactvector.h"

class TCustomSqlStatement;
class TLz_List;
class TLz_Node;

class TLzStatementNodes {
 public:
  explicit TLzStatementNodes(TCustomSqlStatement* Owner) : FOwner(Owner) {}
  TLzStatementNodes(const TLzStatementNodes&) = delete;
  TLzStatementNodes& operator=(const TLzStatementNodes&) = delete;

  // The list (made at the first use, a child component of the statement).
  TLz_List* operator->() { return Get(); }
  TLz_List& operator*() { return *Get(); }
  TLz_List* Get();
  // The list when it was made, else nil.
  TLz_List* IfMade() const { return FList; }

  // Node registered with the statement.
  void Register(TLz_Node* Node);
  // Node, just registered or not, was stored at Index of OwnedNodes.
  void Kept(TLz_Node* Node, size_t Index);
  // A node the node factory made, registered and kept in one step (it is
  // registered nowhere else): PrepareNew before it is stored in OwnedNodes,
  // which makes the room its entry needs, KeptNew once it is stored at Index.
  void PrepareNew(TLz_Node* Node) {
    if (FList != nullptr || FLog.size() == FLog.capacity()) PrepareNewEntry(Node);
  }
  void KeptNew(TLz_Node* Node, size_t Index) noexcept {
    // Nearly always the node extends the run of the one made before it.
    if (FList != nullptr) return;
    if (!FLog.empty() && Index <= kFirstMask && IsRun(FLog.back()) &&
        RunFirst(FLog.back()) + RunCount(FLog.back()) == Index) {
      FLog.back() += uint64_t{1} << 32;
      return;
    }
    KeptNewEntry(Node, Index);
  }
  // Forgets every registration (the nodes are freed next); a made list stays,
  // empty.
  void Clear();
  // Forgets every registration and the list (a child component of the
  // statement, it goes with the statement's children); frees the log's buffer.
  void Reset() {
    FList = nullptr;
    TLzCompactVector<uint64_t>().swap(FLog);
  }

 private:
  // A log entry: a run, (count << 32) | (first << 1) | 1, or a node's address.
  static constexpr uint64_t kFirstMask = 0x7fffffffu;
  static bool IsRun(uint64_t Entry) { return (Entry & 1) != 0; }
  static size_t RunFirst(uint64_t Entry) { return static_cast<size_t>((Entry >> 1) & kFirstMask); }
  static size_t RunCount(uint64_t Entry) { return static_cast<size_t>(Entry >> 32); }
  static uint64_t Run(size_t First, size_t Count) {
    return (static_cast<uint64_t>(Count) << 32) | (static_cast<uint64_t>(First) << 1) | 1;
  }
  static uint64_t NodeEntry(TLz_Node* Node) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(Node));
  }
  // PrepareNew when the list is made or the log is full.
  void PrepareNewEntry(TLz_Node* Node);
  // KeptNew of a node that starts a run or is listed by its address.
  void KeptNewEntry(TLz_Node* Node, size_t Index) noexcept;

  TCustomSqlStatement* FOwner;
  TLz_List* FList = nullptr;  // a child component of the statement, not owned here
  // Until the list is made: a node (an even address), or a run of OwnedNodes
  // positions, (count << 32) | (first << 1) | 1. One entry stays in place;
  // a buffer for more lies next to the statement (in its run's arena while
  // that is open).
  TLzCompactVector<uint64_t> FLog;
};
