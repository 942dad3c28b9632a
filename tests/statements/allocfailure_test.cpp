// Memory exhausted inside a request: whichever allocation of a parse run fails,
// the run ends with a recorded error and no exception leaves it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "core/tessaro.h"
#include "statements/sqlstatement.h"

namespace {

// When armed, the allocation with this number (counted from arming) fails, and
// so do the next Burst - 1 allocations (memory stays short for a while).
thread_local long gFailAt = 0;
thread_local long gBurst = 0;
thread_local long gCount = 0;
thread_local bool gFired = false;

void Arm(long failAt, long burst = 1) {
  gCount = 0;
  gFired = false;
  gFailAt = failAt;
  gBurst = burst;
}
void Disarm() { gFailAt = 0; }

void* Allocate(size_t n) {
  if (gFailAt > 0 && ++gCount >= gFailAt) {
    if (gCount - gFailAt + 1 >= gBurst) gFailAt = 0;
    gFired = true;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

}  // namespace

// Every form of plain allocation goes through Allocate, so that each block is
// freed by the function matching the one that made it.
void* operator new(size_t n) { return Allocate(n); }
void* operator new[](size_t n) { return Allocate(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
// The compiler sees operator new calling Allocate and takes the free below for
// a mismatch; Allocate takes its blocks from malloc, so free is the match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

struct TFailureCase {
  const char* Name;
  uint8_t Vendor;
  const char16_t* Text;
};

const TFailureCase kFailureCases[] = {
    {"mssql", DbVMssql,
     u"select a, b from t where a = 1;\r\nupdate t set b = 2 where a in (select x from u)\r\n"
     u"go\r\ncreate procedure p as begin select 1 end\r\nselect from\r\n"},
    {"oracle", DbVOracle, u"select a from t;\r\nbegin null; end;\r\n/\r\nselect b from u;\r\n"},
    {"mysql", DbVMysql, u"select a from t;\r\ninsert into t values (1, 'x');\r\n"},
    {"db2", DbVDB2, u"select a from t;\r\nvalues 1;\r\n"},
    {"access", DbVAccess, u"select a from t;\r\nselect [b c] from u;\r\n"},
};

class AllocationFailureTest : public ::testing::TestWithParam<TFailureCase> {};

// What a request gave: the formatted text of a pretty-print, the XML of the
// statements of a parse (which formats nothing).
WideString Output(TTessaro& driver, const char* What) {
  return std::string(What) == "Parse" ? driver.XmlText() : driver.FormattedSqlText().GetText();
}

// Runs Request (a parse or a pretty-print) on a fresh driver of the case's
// text with each allocation of a whole run failing in turn, alone and in bursts:
// no exception leaves the request, a failure shows as a recorded error (or a
// negative result), and the driver runs the request whole afterwards. A failure
// the code works around (a bookkeeping list given up for a slower path) may go
// unrecorded only when the request still gave its whole output, the same text
// as a run where nothing failed.
template <class FRequest>
void FailEachAllocation(const TFailureCase& c, const char* What, FRequest&& Request) {
  // The allocations of one whole run, counted without failing.
  long total = 0;
  WideString whole;
  {
    TTessaro driver(c.Vendor);
    driver.SetSqlText(c.Text);
    Arm(1L << 40);
    Request(driver);
    total = gCount;
    Disarm();
    whole = Output(driver, What);
  }
  ASSERT_GT(total, 10);
  const long step = total / 300 + 1;
  for (long burst : {1, 2, 8}) for (long at = 1; at <= total; at += step) {
    TTessaro driver(c.Vendor);
    driver.SetSqlText(c.Text);
    int32_t result = 0;
    Arm(at, burst);
    try {
      result = Request(driver);
    } catch (...) {
      Disarm();
      ADD_FAILURE() << c.Name << ": an exception left " << What << "; allocation " << at << " of "
                    << total << ", " << burst << " failing";
      continue;
    }
    Disarm();
    if (gFired) {
      const bool wholeOutput = !whole.empty() && Output(driver, What) == whole;
      EXPECT_TRUE(result < 0 || driver.ErrorCount() > 0 || wholeOutput)
          << c.Name << ": " << What << ", allocation " << at << " of " << total << ", " << burst
          << " failing, unreported";
    }
    // The driver is whole afterwards: the next run gives the request again.
    Request(driver);
  }
}

TEST_P(AllocationFailureTest, EveryFailingAllocationOfAParseBecomesARecordedError) {
  FailEachAllocation(GetParam(), "Parse", [](TTessaro& driver) { return driver.Parse(); });
}

TEST_P(AllocationFailureTest, EveryFailingAllocationOfAPrettyPrintBecomesARecordedError) {
  FailEachAllocation(GetParam(), "PrettyPrint",
                     [](TTessaro& driver) { return driver.PrettyPrint(); });
}

INSTANTIATE_TEST_SUITE_P(Dialects, AllocationFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
