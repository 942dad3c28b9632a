// The lookup index of a grammar's action and goto pairs. The build makes it
// beside the grammar's tables (tools/yaccindex) as constant arrays; the parse
// engine reads them in place, so a process builds nothing at its first parse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// One entry of a generated pair table.
struct TLzYyPair {
  int32_t Symbol;  // terminal code, or nonterminal number (negative)
  int32_t Value;   // action (shift > 0, reduce < 0, accept 0), or goto target
};

// A lookup index over one pair table (actions or gotos) that finds the value
// of a state and a key with a few reads of small arrays. A terminal is its own
// key, nonterminal n has key -n - 2; the keys that occur are numbered densely
// (columns). Most values repeat along a column (a token shifts to the same
// state from most states, a nonterminal goes to the same state) or along a
// state's row (a reduction on every token that may follow it), so:
//  - each column has a default value, its most frequent one;
//  - each state has a default value (its most frequent value that is not the
//    default of its column) and two bit sets over the columns: the columns it
//    has a pair for, and those whose value is the state's default; states
//    with the same two sets share them;
//  - the remaining values (a few per state; states with the same ones share
//    them) lie in one table where each set of them starts at its own offset
//    and each entry names the offset of its set.
// A state's two sets are stored word by word side by side, so that a lookup
// reads one 16-byte record for both. Every offset plus any column stays inside
// the entries, and a key that occurs in no pair has the last column, which no
// state has.
class TLzPairIndex {
 public:
  struct TMaskWord {
    uint64_t Present = 0;     // columns of the state's pairs
    uint64_t RowDefault = 0;  // columns whose value is the state's default
  };
  struct TRow {
    uint32_t Masks = 0;  // first word of the state's sets in Masks
    int32_t Default = 0;
    uint32_t Base = 0;   // offset of the state's remaining values in Entries
  };
  struct TEntry {
    uint32_t Base = UINT32_MAX;  // offset of the set the entry belongs to
    int32_t Value = 0;
  };

  constexpr TLzPairIndex(std::span<const uint32_t> AColumnOf, std::span<const int32_t> AColumnDefault,
                         std::span<const TRow> ARows, std::span<const TMaskWord> AMasks,
                         std::span<const TEntry> AEntries)
      : FStateCount(static_cast<uint32_t>(ARows.size())),
        FMaxKey(static_cast<uint32_t>(AColumnOf.size() - 1)),
        FColumnOf(AColumnOf),
        FColumnDefault(AColumnDefault),
        FRows(ARows),
        FMasks(AMasks),
        FEntries(AEntries) {}

  [[gnu::always_inline]] bool Find(int32_t State, int32_t Key, int32_t& Value) const {
    if (static_cast<uint32_t>(State) >= FStateCount || static_cast<uint32_t>(Key) > FMaxKey)
      return false;
    const uint32_t column = FColumnOf[static_cast<uint32_t>(Key)];
    const TRow& row = FRows[static_cast<uint32_t>(State)];
    const TMaskWord& word = FMasks[row.Masks + (column >> 6)];
    const uint64_t bit = uint64_t{1} << (column & 63);
    if ((word.Present & bit) == 0) return false;
    if ((word.RowDefault & bit) != 0) {
      Value = row.Default;
      return true;
    }
    const TEntry& entry = FEntries[row.Base + column];
    Value = entry.Base == row.Base ? entry.Value : FColumnDefault[column];
    return true;
  }
  // Bytes the index holds.
  size_t MemorySize() const {
    return FColumnOf.size_bytes() + FColumnDefault.size_bytes() + FRows.size_bytes() +
           FMasks.size_bytes() + FEntries.size_bytes();
  }

 private:
  uint32_t FStateCount;
  uint32_t FMaxKey;
  std::span<const uint32_t> FColumnOf;     // [key]
  std::span<const int32_t> FColumnDefault; // [column]
  std::span<const TRow> FRows;             // [state]
  std::span<const TMaskWord> FMasks;
  std::span<const TEntry> FEntries;        // [row.Base + column]
};

// The lookup indexes of a grammar's action and goto pairs. The tables
// themselves keep their order (the expected-token hints list the pairs as the
// tables hold them).
class TLzActionIndex {
 public:
  constexpr TLzActionIndex(const TLzPairIndex& AActions, const TLzPairIndex& AGotos)
      : Actions(AActions), Gotos(AGotos) {}
  // Inlined into the parse loop, which calls them for every step.
  [[gnu::always_inline]] bool Find(int32_t State, int32_t Symbol, int32_t& Action) const {
    return Actions.Find(State, Symbol, Action);
  }
  [[gnu::always_inline]] bool FindGoto(int32_t State, int32_t Nonterminal, int32_t& Target) const {
    return Gotos.Find(State, -Nonterminal - 2, Target);
  }
  // Bytes both indexes hold.
  size_t MemorySize() const { return Actions.MemorySize() + Gotos.MemorySize(); }

 private:
  TLzPairIndex Actions;
  TLzPairIndex Gotos;
};
