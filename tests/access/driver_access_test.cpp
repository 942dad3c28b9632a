// The driver with the MS Access scanner: its delimiter, and a lexing pass that keeps
// the tokens as the scanner made them (no vendor rules).
#include <gtest/gtest.h>

#include "drivertestutil.h"

namespace driveraccesstest {

TEST(DriverAccess, DelimiterAndNoVendorRules) { drivertest::ExpectDelimiterAndNoVendorRules(3, u';'); }

}  // namespace driveraccesstest
