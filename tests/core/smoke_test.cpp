/*
 * Holds one test that passes whenever the core test target compiles and links.
 */
#include <gtest/gtest.h>

TEST(CoreSmoke, Builds) { SUCCEED(); }
