// Tests that read the folder beside the project (../shared: the corpus the
// corpus and golden tests run over). Without it such a test skips, and ctest
// shows it as skipped (tests/CMakeLists registers these cases apart, with a
// skip expression); where the run must have the folder (the CI run sets
// TESSARO_REQUIRE_SHARED=1), its absence fails the test instead.
//
//   if (!std::filesystem::is_directory(dir)) TESSARO_SKIP_WITHOUT_SHARED("no corpus at " << dir);
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace sharedtest {

// True when the run must have ../shared (TESSARO_REQUIRE_SHARED set, not "0").
inline bool SharedRequired() {
  const char* v = std::getenv("TESSARO_REQUIRE_SHARED");
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

}  // namespace sharedtest

// Skips the test (or, where the folder is required, fails it) with the
// message, which may chain with <<, and returns from the function.
#define TESSARO_SKIP_WITHOUT_SHARED(Message)                                                  \
  do {                                                                                        \
    if (::sharedtest::SharedRequired()) {                                                     \
      GTEST_FAIL() << "TESSARO_REQUIRE_SHARED is set and the folder is missing: " << Message; \
    } else {                                                                                  \
      GTEST_SKIP() << Message;                                                                \
    }                                                                                         \
  } while (0)
