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
// (columns), the columns with pairs in the most states first. Most values
// repeat along a column (a token shifts to the same state from most states, a
// nonterminal goes to the same state) or along a state's row (a reduction on
// every token that may follow it), so:
//  - each column has a default value, its most frequent one;
//  - each state of the actions has its default reduction (the rule it reduces
//    by without a look-ahead, read first at every step), in its row;
//  - each state has a default value (its most frequent value that is not the
//    default of its column) and two bit sets over the columns: the columns it
//    has a pair for, and those whose value is the state's default. The
//    first word of each (the columns used most) lies in the state's own row
//    record; the rest, word by word, in a table where states with the same
//    ones share them;
//  - the remaining values (a few per state; states with the same ones share
//    them) lie in one table where each set of them starts at its own offset
//    and each entry names the offset of its set.
// Every number but the bits fits 16 bits (the build refuses a grammar where
// one does not), so that a lookup of a frequent column reads one 32-byte row
// and at most one 4-byte entry. Every offset plus any column stays inside the
// entries, and a key that occurs in no pair has the last column, which no
// state has.
class TLzPairIndex {
 public:
  // Columns whose bits lie in the row record.
  static constexpr uint32_t kRowColumns = 64;
  struct TMaskWord {
    uint64_t Present = 0;     // columns of the state's pairs
    uint64_t RowDefault = 0;  // columns whose value is the state's default
  };
  struct alignas(32) TRow {
    TMaskWord First;          // the first kRowColumns columns
    uint16_t Masks = 0;       // first word of the state's other columns in Masks
    int16_t Default = 0;
    uint16_t Base = 0;        // offset of the state's remaining values in Entries
    uint16_t Reduce = 0;      // rule of the state's default reduction, 0: none
  };
  struct TEntry {
    uint16_t Base = UINT16_MAX;  // offset of the set the entry belongs to
    int16_t Value = 0;
  };

  constexpr TLzPairIndex(std::span<const uint16_t> AColumnOf, std::span<const int16_t> AColumnDefault,
                         std::span<const TRow> ARows, std::span<const TMaskWord> AMasks,
                         std::span<const TEntry> AEntries)
      : FStateCount(static_cast<uint32_t>(ARows.size())),
        FMaxKey(static_cast<uint32_t>(AColumnOf.size() - 1)),
        FColumnOf(AColumnOf.data()),
        FColumnDefault(AColumnDefault.data()),
        FRows(ARows.data()),
        FMasks(AMasks.data()),
        FEntries(AEntries.data()),
        FBytes(AColumnOf.size_bytes() + AColumnDefault.size_bytes() + ARows.size_bytes() +
               AMasks.size_bytes() + AEntries.size_bytes()) {}

  [[gnu::always_inline]] bool Find(int32_t State, int32_t Key, int32_t& Value) const {
    if (static_cast<uint32_t>(State) >= FStateCount || static_cast<uint32_t>(Key) > FMaxKey)
      return false;
    const uint32_t column = FColumnOf[static_cast<uint32_t>(Key)];
    const TRow& row = FRows[static_cast<uint32_t>(State)];
    // Word w > 0 of the sets is word w - 1 of the state's words in Masks.
    const TMaskWord& word =
        column < kRowColumns ? row.First : FMasks[row.Masks + (column >> 6) - 1];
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
  // The rule of the state's default reduction, 0 when it has none.
  [[gnu::always_inline]] int32_t DefaultRule(int32_t State) const {
    return static_cast<uint32_t>(State) < FStateCount ? FRows[static_cast<uint32_t>(State)].Reduce : 0;
  }
  // Bytes the index holds.
  size_t MemorySize() const { return FBytes; }

 private:
  uint32_t FStateCount;
  uint32_t FMaxKey;
  const uint16_t* FColumnOf;     // [key]
  const int16_t* FColumnDefault; // [column]
  const TRow* FRows;             // [state]
  const TMaskWord* FMasks;
  const TEntry* FEntries;        // [row.Base + column]
  size_t FBytes;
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
  // The rule the state reduces by without a look-ahead, 0: none (as
  // -DefaultReduction of the tables).
  [[gnu::always_inline]] int32_t DefaultRule(int32_t State) const { return Actions.DefaultRule(State); }
  // Bytes both indexes hold.
  size_t MemorySize() const { return Actions.MemorySize() + Gotos.MemorySize(); }

 private:
  TLzPairIndex Actions;
  TLzPairIndex Gotos;
};
