// The syntax-error record that drivers and statements keep, and the table of them.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/wstr.h"

// One recorded error: the token at the error, its position, a hint and the error kind.
// Kinds: 0 unsupported construct or input problem, 1 grammar error, 2 and 8 further
// SQL Server grammar reports, 3 scanning or splitting error, 5 and 7 formatting errors.
struct TSyntaxError {
  WideString Token;
  int32_t XPosition = 0;  // line (1-based)
  int32_t YPosition = 0;  // column (1-based)
  WideString Hint;
  uint8_t ErrorType = 0;
};

// The most errors a table keeps; further errors overwrite the last record.
constexpr int32_t MaxSyntaxErrors = 100;

// Records 1 to MaxSyntaxErrors; index 0 is unused so that record numbers match.
using TSyntaxErrorArray = std::array<TSyntaxError, MaxSyntaxErrors + 1>;

// A table of records 1 to MaxSyntaxErrors that takes memory only for the records
// written: most owners (statements) never have an error, and most that have one have
// few (a dialect without a grammar records one per statement). Records stay where
// they are as the table grows. Reading a record not written gives an empty one.
class TSyntaxErrorTable {
 public:
  TSyntaxErrorTable() = default;
  TSyntaxErrorTable(const TSyntaxErrorTable& Other)
      : FRecords(Other.FRecords ? std::make_unique<TRecords>(*Other.FRecords) : nullptr) {}
  TSyntaxErrorTable& operator=(const TSyntaxErrorTable& Other) {
    if (this != &Other) *this = TSyntaxErrorTable(Other);
    return *this;
  }
  TSyntaxErrorTable(TSyntaxErrorTable&&) noexcept = default;
  TSyntaxErrorTable& operator=(TSyntaxErrorTable&&) noexcept = default;

  // A record to write: the table is made on the first one and grows to hold Index.
  TSyntaxError& operator[](size_t Index) {
    if (!FRecords) FRecords = std::make_unique<TRecords>();
    while (FRecords->size() <= Index) FRecords->emplace_back();
    return (*FRecords)[Index];
  }
  const TSyntaxError& operator[](size_t Index) const {
    static const TSyntaxError none;
    return FRecords && Index < FRecords->size() ? (*FRecords)[Index] : none;
  }
  bool IsAllocated() const { return FRecords != nullptr; }
  // Frees the records.
  void Clear() { FRecords.reset(); }

 private:
  using TRecords = std::deque<TSyntaxError>;
  std::unique_ptr<TRecords> FRecords;
};
