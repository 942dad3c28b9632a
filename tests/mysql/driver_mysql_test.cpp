// The driver with the MySQL scanner: its delimiter, and a lexing pass that keeps
// the tokens as the scanner made them (no vendor rules).
#include <gtest/gtest.h>

#include "drivertestutil.h"

namespace drivermysqltest {

TEST(DriverMysql, DelimiterAndNoVendorRules) { drivertest::ExpectDelimiterAndNoVendorRules(2, u'$'); }

}  // namespace drivermysqltest
