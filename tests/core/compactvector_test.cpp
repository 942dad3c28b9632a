/*
 * Checks TLzCompactVector<intptr_t>, a vector two pointers wide that keeps a single item inside
 * its own object and moves to a separate buffer once a second one is added. One test follows that
 * switch in both directions; the other makes seeded random edits on it and on a std::vector side
 * by side and compares them with ExpectSame after every step.
 */
#include "core/compactvector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using TVector = TLzCompactVector<intptr_t>;

void ExpectSame(const TVector& V, const std::vector<intptr_t>& Expected) {
  // The size is asserted first, so a mismatch stops before the element compare; the random test
  // checks HasFatalFailure to end its loop then.
  ASSERT_EQ(V.size(), Expected.size());
  EXPECT_EQ(std::vector<intptr_t>(V.begin(), V.end()), Expected);
  EXPECT_GE(V.capacity(), V.size());
}

// One item is kept in the vector itself; a second one moves both to a buffer
// and shrinking to one brings the item back.
TEST(CompactVector, OneItemInPlace) {
  TVector v;
  EXPECT_TRUE(v.empty());
  v.push_back(7);
  EXPECT_EQ(v.capacity(), 1u);
  const auto* self = reinterpret_cast<const char*>(&v);
  const auto* item = reinterpret_cast<const char*>(v.data());
  // An item address inside the vector object itself shows the item is stored in place, not in a
  // separate buffer.
  EXPECT_TRUE(item >= self && item < self + sizeof(TVector));
  v.push_back(8);
  EXPECT_EQ(v.capacity(), 2u);
  ExpectSame(v, {7, 8});
  v.erase(v.begin());
  v.shrink_to_fit();
  EXPECT_EQ(v.capacity(), 1u);
  ExpectSame(v, {8});
  EXPECT_EQ(sizeof(TVector), 2 * sizeof(void*));
}

// Random edits give the same items as std::vector's.
TEST(CompactVector, EditsMatchStdVector) {
  // The fixed seed makes every run perform the same edits, so a failure repeats exactly.
  std::mt19937 random(47);
  for (int round = 0; round < 50; ++round) {
    TVector v;
    std::vector<intptr_t> expected;
    for (int step = 0; step < 200; ++step) {
      const intptr_t value = static_cast<intptr_t>(random() % 1000);
      // at ranges over 0..size, so an insert may go at the end; the erase case checks at < size
      // before using it.
      const size_t at = expected.empty() ? 0 : random() % (expected.size() + 1);
      switch (random() % 8) {
        case 0: case 1: case 2:
          v.push_back(value);
          expected.push_back(value);
          break;
        case 3:
          v.insert(v.begin() + at, value);
          expected.insert(expected.begin() + static_cast<ptrdiff_t>(at), value);
          break;
        case 4:
          if (at < expected.size()) {
            v.erase(v.begin() + at);
            expected.erase(expected.begin() + static_cast<ptrdiff_t>(at));
          }
          break;
        case 5:
          if (!expected.empty()) {
            v.pop_back();
            expected.pop_back();
          }
          break;
        case 6:
          v.shrink_to_fit();
          break;
        default: {
          // Copy, move, clear and assignment in one step, so the contents must come through all
          // four unchanged.
          TVector copy(v);
          TVector moved(std::move(copy));
          v.clear();
          v = moved;
          break;
        }
      }
      ExpectSame(v, expected);
      if (HasFatalFailure()) return;
    }
    // resize(3) grows or shrinks depending on how many items the round left; new items are zero in
    // both vectors.
    v.resize(3);
    expected.resize(3);
    ExpectSame(v, expected);
  }
}

}  // namespace
