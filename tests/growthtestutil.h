// How work grows with its input, measured so that a busy machine does not
// pass for growth: the time counted is the processor time of the thread
// doing the work (time spent waiting for a core is not counted), each size
// is run several times in turn with the other and its least time taken, and
// more rounds are run while the ratio is still above its bound. Work that
// grows with the square of its input stays above the bound however many
// rounds are run.
#pragma once

#include <time.h>

#include <algorithm>
#include <functional>

namespace growthtest {

// Processor seconds the calling thread has used.
inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Processor seconds of one call of Work on the calling thread.
inline double SecondsOf(const std::function<void()>& Work) {
  const double start = ThreadSeconds();
  Work();
  return ThreadSeconds() - start;
}

// The least of the times Large returns over the least of the times Small
// returns, the two run in turn: at least MinRounds rounds, then more while
// the ratio is not below Bound, at most MaxRounds.
inline double LeastTimeRatio(const std::function<double()>& Small, const std::function<double()>& Large,
                             double Bound, int MinRounds = 2, int MaxRounds = 12) {
  double small = 1e9, large = 1e9;
  for (int round = 0; round < MaxRounds; ++round) {
    small = std::min(small, Small());
    large = std::min(large, Large());
    if (round + 1 >= MinRounds && large < small * Bound) break;
  }
  return large / small;
}

}  // namespace growthtest
