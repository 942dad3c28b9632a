// Build step of every grammar: reads the action and goto pairs that
// tools/yaccgen writes beside a grammar's tables (<stem>.pairs) and writes
// their lookup index (core/lzyaccindex.h) as constant arrays in a C++ source.
//   yaccindex <stem>.pairs <out.cpp> <namespace>
// The pairs file holds native int32 values: the state count, the action pair
// count A and the goto pair count G; A + 1 action pairs and G + 1 goto pairs
// (symbol, value; index 0 unused), as the tables hold them; then the
// ActionLow, ActionHigh, GotoLow, GotoHigh and DefaultReduction arrays, a
// value per state each.
// The source defines <namespace>::Index, which the grammar's tables name.
#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/lzyaccindex.h"

namespace {

using TRow = TLzPairIndex::TRow;
using TMaskWord = TLzPairIndex::TMaskWord;
using TEntry = TLzPairIndex::TEntry;

// The arrays of one index.
struct TArrays {
  std::vector<uint16_t> ColumnOf;     // [key]
  std::vector<int16_t> ColumnDefault; // [column]
  std::vector<TRow> Rows;             // [state]
  std::vector<TMaskWord> Masks;
  std::vector<TEntry> Entries;        // [row.Base + column]
};

// The index of one pair table (the layout is described at TLzPairIndex).
// DefaultReduction: the actions' (-rule per state), nil for the gotos.
bool Build(int32_t StateCount, const TLzYyPair* Pairs, int32_t PairCount, const int32_t* Low,
           const int32_t* High, const int32_t* DefaultReduction, bool Nonterminals, TArrays& a,
           std::string& Error) {
  constexpr uint32_t kRowColumns = TLzPairIndex::kRowColumns;
  const uint32_t stateCount = static_cast<uint32_t>(std::max(StateCount, 0));
  // Keys below zero (a terminal among the gotos, a nonterminal among the
  // actions) are never looked up.
  auto keyOf = [Nonterminals](const TLzYyPair& P) { return Nonterminals ? -P.Symbol - 2 : P.Symbol; };
  // Columns by the number of states with a pair in them, most first (then in
  // key order): the first kRowColumns lie in the rows. The keys without a pair
  // share the last column.
  std::vector<uint32_t> used;  // states with a pair of the key
  for (int32_t s = 0; s < StateCount; ++s) {
    for (int32_t i = Low[s]; i <= High[s]; ++i) {
      const int32_t key = keyOf(Pairs[i]);
      if (key < 0) continue;
      if (static_cast<size_t>(key) >= used.size()) used.resize(static_cast<size_t>(key) + 1, 0);
      ++used[static_cast<size_t>(key)];
    }
  }
  const uint32_t maxKey = used.empty() ? 0 : static_cast<uint32_t>(used.size() - 1);
  used.resize(maxKey + 1, 0);
  std::vector<uint32_t> byUse;
  for (uint32_t key = 0; key <= maxKey; ++key) {
    if (used[key] != 0) byUse.push_back(key);
  }
  std::stable_sort(byUse.begin(), byUse.end(), [&used](uint32_t A, uint32_t B) { return used[A] > used[B]; });
  const uint32_t columns = static_cast<uint32_t>(byUse.size());
  if (maxKey >= UINT16_MAX || columns >= UINT16_MAX) {
    Error = "more keys than 16 bits number";
    return false;
  }
  a.ColumnOf.assign(maxKey + 1, static_cast<uint16_t>(columns));
  for (uint32_t column = 0; column < columns; ++column)
    a.ColumnOf[byUse[column]] = static_cast<uint16_t>(column);
  // The mask words of the columns past the rows' (room for the last column).
  const uint32_t words = columns >= kRowColumns ? ((columns - kRowColumns) >> 6) + 1 : 1;

  // The pairs of every state by column, read once: the pairs of state s are
  // entries stateStart[s] .. stateStart[s + 1] - 1 of pairColumn and
  // pairValue. columnStart counts the pairs of each column.
  std::vector<uint32_t> stateStart(stateCount + 1, 0);
  std::vector<uint32_t> pairColumn;
  std::vector<int32_t> pairValue;
  std::vector<uint32_t> columnStart(columns + 2, 0);
  pairColumn.reserve(static_cast<size_t>(std::max(PairCount, 0)));
  pairValue.reserve(static_cast<size_t>(std::max(PairCount, 0)));
  int32_t lowValue = 0, highValue = 0;
  for (uint32_t s = 0; s < stateCount; ++s) {
    stateStart[s] = static_cast<uint32_t>(pairColumn.size());
    for (int32_t i = Low[s]; i <= High[s]; ++i) {
      const int32_t key = keyOf(Pairs[i]);
      if (key < 0) continue;
      const int32_t value = Pairs[i].Value;
      if (value < INT16_MIN || value > INT16_MAX) {
        Error = "value " + std::to_string(value) + " does not fit 16 bits";
        return false;
      }
      const uint32_t column = a.ColumnOf[static_cast<uint32_t>(key)];
      pairColumn.push_back(column);
      pairValue.push_back(value);
      ++columnStart[column + 1];
      lowValue = std::min(lowValue, value);
      highValue = std::max(highValue, value);
    }
  }
  stateStart[stateCount] = static_cast<uint32_t>(pairColumn.size());
  // The most frequent of Count values (the smallest among equally frequent
  // ones, so the index does not depend on the order of the pairs), counted in
  // a tally over the range of the values; false when none.
  std::vector<uint32_t> tally(static_cast<size_t>(int64_t{highValue} - lowValue) + 1, 0);
  uint32_t* const tallyAt = tally.data() - static_cast<ptrdiff_t>(lowValue);
  auto mostFrequent = [tallyAt](const int32_t* Values, size_t Count, int32_t& Value) {
    uint32_t best = 0;
    for (size_t i = 0; i < Count; ++i) {
      const int32_t v = Values[i];
      const uint32_t n = ++tallyAt[v];
      if (n > best || (n == best && v < Value)) {
        best = n;
        Value = v;
      }
    }
    for (size_t i = 0; i < Count; ++i) tallyAt[Values[i]] = 0;
    return best > 0;
  };

  // The values of each column, column by column.
  for (uint32_t column = 0; column <= columns; ++column) columnStart[column + 1] += columnStart[column];
  std::vector<int32_t> columnValues(columnStart[columns + 1]);
  {
    std::vector<uint32_t> next(columnStart.begin(), columnStart.end() - 1);
    for (size_t i = 0; i < pairColumn.size(); ++i) columnValues[next[pairColumn[i]]++] = pairValue[i];
  }
  std::vector<int32_t> columnDefault(columns + 1, 0);
  for (uint32_t column = 0; column < columns; ++column) {
    mostFrequent(columnValues.data() + columnStart[column], columnStart[column + 1] - columnStart[column],
                 columnDefault[column]);
  }
  a.ColumnDefault.assign(columnDefault.begin(), columnDefault.end());

  // Each state's default, its two sets (shared with the states that have the
  // same ones) and the values that neither default gives.
  a.Rows.assign(stateCount, TRow{});
  // The first word of each distinct pair of sets in a.Masks, by a hash of its
  // words.
  std::unordered_multimap<uint64_t, uint32_t> sharedMasks;
  // The values of state s that neither default gives: entries restStart[s]
  // .. restStart[s + 1] - 1 of rest.
  using TValue = std::pair<uint32_t, int32_t>;
  std::vector<TValue> rest;
  std::vector<uint32_t> restStart(stateCount + 1, 0);
  std::vector<uint64_t> masks(2 * words);
  // The bits of the columns in the row.
  TMaskWord first;
  // Sets a column's bit: in the row or in the words.
  auto setBit = [&](uint32_t Column, bool RowDefault) {
    const uint64_t bit = uint64_t{1} << (Column & 63);
    if (Column < kRowColumns) {
      (RowDefault ? first.RowDefault : first.Present) |= bit;
      return;
    }
    masks[2 * ((Column - kRowColumns) >> 6) + (RowDefault ? 1 : 0)] |= bit;
  };
  // The state's pairs whose value is not their column's default.
  std::vector<uint32_t> ownColumns;
  std::vector<int32_t> ownValues;
  for (uint32_t s = 0; s < stateCount; ++s) {
    TRow& row = a.Rows[s];
    if (DefaultReduction != nullptr && DefaultReduction[s] != 0) {
      const int32_t rule = -DefaultReduction[s];
      if (rule <= 0 || rule >= UINT16_MAX) {
        Error = "default reduction " + std::to_string(DefaultReduction[s]) + " of state " +
                std::to_string(s) + " names no rule that 16 bits number";
        return false;
      }
      row.Reduce = static_cast<uint16_t>(rule);
    }
    std::fill(masks.begin(), masks.end(), 0);
    first = TMaskWord{};
    ownColumns.clear();
    ownValues.clear();
    for (uint32_t i = stateStart[s]; i < stateStart[s + 1]; ++i) {
      const uint32_t column = pairColumn[i];
      setBit(column, false);
      if (pairValue[i] != columnDefault[column]) {
        ownColumns.push_back(column);
        ownValues.push_back(pairValue[i]);
      }
    }
    int32_t stateDefault = 0;
    const bool hasDefault = mostFrequent(ownValues.data(), ownValues.size(), stateDefault);
    row.Default = static_cast<int16_t>(stateDefault);
    // A pair whose value is the state's default takes it from there, also
    // where the column's default is the same value.
    if (hasDefault) {
      for (uint32_t i = stateStart[s]; i < stateStart[s + 1]; ++i) {
        if (pairValue[i] == stateDefault) setBit(pairColumn[i], true);
      }
    }
    restStart[s] = static_cast<uint32_t>(rest.size());
    for (size_t i = 0; i < ownValues.size(); ++i) {
      if (!hasDefault || ownValues[i] != stateDefault) rest.emplace_back(ownColumns[i], ownValues[i]);
    }
    std::sort(rest.begin() + restStart[s], rest.end());
    row.First = first;
    uint64_t hash = 14695981039346656037u;
    for (uint64_t word : masks) hash = (hash ^ word) * 1099511628211u;
    bool found = false;
    for (auto [at, end] = sharedMasks.equal_range(hash); at != end && !found; ++at) {
      found = true;
      for (uint32_t w = 0; w < words && found; ++w) {
        const TMaskWord& word = a.Masks[at->second + w];
        found = word.Present == masks[2 * w] && word.RowDefault == masks[2 * w + 1];
      }
      if (found) row.Masks = static_cast<uint16_t>(at->second);
    }
    if (!found) {
      if (a.Masks.size() > UINT16_MAX) {
        Error = "more mask words than 16 bits number";
        return false;
      }
      row.Masks = static_cast<uint16_t>(a.Masks.size());
      sharedMasks.emplace(hash, row.Masks);
      for (uint32_t w = 0; w < words; ++w) a.Masks.push_back(TMaskWord{masks[2 * w], masks[2 * w + 1]});
    }
  }
  restStart[stateCount] = static_cast<uint32_t>(rest.size());

  // The remaining values. States with the same ones share them; each such
  // set has its own offset, which its entries name. The largest sets go first,
  // each at the lowest free offset where its columns are free.
  using TValues = std::vector<TValue>;
  std::map<TValues, std::vector<uint32_t>> sets;  // the states of each set
  std::vector<bool> withValues(stateCount, false);
  for (uint32_t s = 0; s < stateCount; ++s) {
    if (restStart[s] == restStart[s + 1]) continue;
    sets[TValues(rest.begin() + restStart[s], rest.begin() + restStart[s + 1])].push_back(s);
    withValues[s] = true;
  }
  std::vector<const std::pair<const TValues, std::vector<uint32_t>>*> order;
  for (const auto& set : sets) order.push_back(&set);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto* A, const auto* B) { return A->first.size() > B->first.size(); });
  // Bit sets of the taken entries and of the offsets in use, and the 64 bits
  // of one from a bit on (zeros past its end).
  std::vector<uint64_t> taken;
  std::vector<uint64_t> usedBase;
  auto bitsFrom = [](const std::vector<uint64_t>& Bits, size_t At) {
    const size_t word = At >> 6;
    const unsigned shift = At & 63;
    uint64_t bits = word < Bits.size() ? Bits[word] >> shift : 0;
    if (shift != 0 && word + 1 < Bits.size()) bits |= Bits[word + 1] << (64 - shift);
    return bits;
  };
  auto setBitAt = [](std::vector<uint64_t>& Bits, size_t At) {
    if ((At >> 6) >= Bits.size()) Bits.resize((At >> 6) + 1, 0);
    Bits[At >> 6] |= uint64_t{1} << (At & 63);
  };
  uint32_t lowestFree = 0;  // every entry below it is taken
  for (const auto* set : order) {
    const TValues& values = set->first;
    // The set's first column goes to a free entry. 64 offsets are tried at
    // once: an offset fails when in use or when an entry of a column is taken.
    const uint32_t first = values.front().first;
    uint32_t base = lowestFree > first ? lowestFree - first : 0;
    while (true) {
      uint64_t failing = bitsFrom(usedBase, base);
      for (const auto& entry : values) {
        failing |= bitsFrom(taken, size_t{base} + entry.first);
        if (failing == ~uint64_t{0}) break;
      }
      if (failing != ~uint64_t{0}) {
        base += static_cast<uint32_t>(std::countr_zero(~failing));
        break;
      }
      base += 64;
    }
    if (base >= UINT16_MAX) {
      Error = "more entries than 16 bits number";
      return false;
    }
    setBitAt(usedBase, base);
    for (const auto& [column, value] : values) {
      const uint32_t at = base + column;
      setBitAt(taken, at);
      if (at >= a.Entries.size()) a.Entries.resize(at + 1);
      a.Entries[at] = TEntry{static_cast<uint16_t>(base), static_cast<int16_t>(value)};
    }
    for (uint32_t s : set->second) a.Rows[s].Base = static_cast<uint16_t>(base);
    while ((lowestFree >> 6) < taken.size() && (taken[lowestFree >> 6] >> (lowestFree & 63) & 1) != 0)
      ++lowestFree;
  }
  // The states without such values take an offset that no set has; every
  // offset plus any column stays inside the table.
  uint32_t noValues = 0;
  for (const TRow& row : a.Rows) noValues = std::max(noValues, uint32_t{row.Base} + 1);
  if (noValues >= UINT16_MAX) {
    Error = "more entries than 16 bits number";
    return false;
  }
  for (uint32_t s = 0; s < stateCount; ++s) {
    if (!withValues[s]) a.Rows[s].Base = static_cast<uint16_t>(noValues);
  }
  a.Entries.resize(std::max<size_t>(a.Entries.size(), size_t{noValues} + columns + 1));
  return true;
}

// The pair tables of a grammar as the pairs file holds them.
struct TPairs {
  int32_t StateCount = 0;
  int32_t ActionCount = 0;
  int32_t GotoCount = 0;
  std::vector<TLzYyPair> Actions, Gotos;
  std::vector<int32_t> ActionLow, ActionHigh, GotoLow, GotoHigh, DefaultReduction;
};

// Reads a pairs file; false with a message when it is not one.
bool ReadPairs(const char* Path, TPairs& P, std::string& Error) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) {
    Error = "cannot read the file";
    return false;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<int32_t> v(bytes.size() / sizeof(int32_t));
  std::memcpy(v.data(), bytes.data(), v.size() * sizeof(int32_t));
  if (v.size() < 3 || v[0] < 0 || v[1] < 0 || v[2] < 0) {
    Error = "no counts at its start";
    return false;
  }
  P.StateCount = v[0];
  P.ActionCount = v[1];
  P.GotoCount = v[2];
  const size_t expected = 3 + 2 * (size_t(P.ActionCount) + 1) + 2 * (size_t(P.GotoCount) + 1) +
                          5 * size_t(P.StateCount);
  if (bytes.size() != expected * sizeof(int32_t)) {
    Error = "its size does not match its counts";
    return false;
  }
  const int32_t* at = v.data() + 3;
  auto pairs = [&at](std::vector<TLzYyPair>& Out, int32_t Count) {
    for (int32_t i = 0; i <= Count; ++i, at += 2) Out.push_back(TLzYyPair{at[0], at[1]});
  };
  auto ints = [&at, &P](std::vector<int32_t>& Out) {
    Out.assign(at, at + P.StateCount);
    at += P.StateCount;
  };
  pairs(P.Actions, P.ActionCount);
  pairs(P.Gotos, P.GotoCount);
  ints(P.ActionLow);
  ints(P.ActionHigh);
  ints(P.GotoLow);
  ints(P.GotoHigh);
  ints(P.DefaultReduction);
  // Each state's pairs lie inside its table.
  for (int32_t s = 0; s < P.StateCount; ++s) {
    if ((P.ActionLow[s] <= P.ActionHigh[s] && (P.ActionLow[s] < 1 || P.ActionHigh[s] > P.ActionCount)) ||
        (P.GotoLow[s] <= P.GotoHigh[s] && (P.GotoLow[s] < 1 || P.GotoHigh[s] > P.GotoCount))) {
      Error = "the pairs of state " + std::to_string(s) + " lie outside its tables";
      return false;
    }
  }
  return true;
}

// Writes the arrays of one index as constants named <Prefix>ColumnOf, ...
void WriteArrays(std::ostringstream& O, const char* Prefix, const TArrays& A) {
  char cell[96];
  auto list = [&O, Prefix](const char* Type, const char* Name, size_t Count, int PerLine, auto&& Cell) {
    O << "const " << Type << " " << Prefix << Name << "[] = {";
    for (size_t i = 0; i < Count; ++i) O << (i % PerLine == 0 ? "\n   " : "") << " " << Cell(i) << ",";
    O << "\n};\n";
  };
  list("uint16_t", "ColumnOf", A.ColumnOf.size(), 16, [&](size_t i) {
    std::snprintf(cell, sizeof cell, "%u", unsigned{A.ColumnOf[i]});
    return cell;
  });
  list("int16_t", "ColumnDefault", A.ColumnDefault.size(), 16, [&](size_t i) {
    std::snprintf(cell, sizeof cell, "%d", int{A.ColumnDefault[i]});
    return cell;
  });
  list("TLzPairIndex::TRow", "Rows", A.Rows.size(), 3, [&](size_t i) {
    const TRow& r = A.Rows[i];
    std::snprintf(cell, sizeof cell, "{{0x%" PRIx64 ", 0x%" PRIx64 "}, %u, %d, %u, %u}", r.First.Present,
                  r.First.RowDefault, unsigned{r.Masks}, int{r.Default}, unsigned{r.Base},
                  unsigned{r.Reduce});
    return cell;
  });
  list("TLzPairIndex::TMaskWord", "Masks", A.Masks.size(), 3, [&](size_t i) {
    const TMaskWord& m = A.Masks[i];
    std::snprintf(cell, sizeof cell, "{0x%" PRIx64 ", 0x%" PRIx64 "}", m.Present, m.RowDefault);
    return cell;
  });
  // An entry of no set names no offset (kFree).
  list("TLzPairIndex::TEntry", "Entries", A.Entries.size(), 8, [&](size_t i) {
    const TEntry& e = A.Entries[i];
    if (e.Base == UINT16_MAX)
      std::snprintf(cell, sizeof cell, "{kFree, %d}", int{e.Value});
    else
      std::snprintf(cell, sizeof cell, "{%u, %d}", unsigned{e.Base}, int{e.Value});
    return cell;
  });
}

// Writes Text to Path unless the file holds it already (what depends on it
// is then not rebuilt).
bool WriteIfChanged(const char* Path, const std::string& Text) {
  {
    std::ifstream in(Path, std::ios::binary);
    const std::string old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in && old == Text) return true;
  }
  const std::string temporary = std::string(Path) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << Text;
    if (!out.flush()) return false;
  }
  return std::rename(temporary.c_str(), Path) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <stem>.pairs <out.cpp> <namespace>\n", argv[0]);
    return 2;
  }
  TPairs p;
  std::string error;
  if (!ReadPairs(argv[1], p, error)) {
    std::fprintf(stderr, "yaccindex: error: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  TArrays actions, gotos;
  if (!Build(p.StateCount, p.Actions.data(), p.ActionCount, p.ActionLow.data(), p.ActionHigh.data(),
             p.DefaultReduction.data(), false, actions, error) ||
      !Build(p.StateCount, p.Gotos.data(), p.GotoCount, p.GotoLow.data(), p.GotoHigh.data(), nullptr, true,
             gotos, error)) {
    std::fprintf(stderr, "yaccindex: error: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::ostringstream o;
  const std::string source = argv[1];
  o << "// Generated by tools/yaccindex from " << source.substr(source.find_last_of('/') + 1)
    << ". Do not edit.\n"
    << "#include \"core/lzyaccindex.h\"\n\n"
    << "namespace " << argv[3] << " {\n"
    << "namespace {\n"
    << "constexpr uint16_t kFree = UINT16_MAX;\n";
  WriteArrays(o, "Action", actions);
  WriteArrays(o, "Goto", gotos);
  o << "}  // namespace\n\n"
    << "extern const TLzActionIndex Index;\n"
    << "constinit const TLzActionIndex Index{\n"
    << "    TLzPairIndex{ActionColumnOf, ActionColumnDefault, ActionRows, ActionMasks, ActionEntries},\n"
    << "    TLzPairIndex{GotoColumnOf, GotoColumnDefault, GotoRows, GotoMasks, GotoEntries}};\n"
    << "}  // namespace " << argv[3] << "\n";
  if (!WriteIfChanged(argv[2], o.str())) {
    std::fprintf(stderr, "yaccindex: error: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
