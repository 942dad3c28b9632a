// Parses and pretty-prints one SQL text with every dialect of the library:
// prints each dialect's error count, and the formatted text of each dialect
// that parses it without error.
#include <cstdio>

#include "core/tessaro.h"
#include "dialects/dialectlist.h"

int main() {
  const WideString sql =
      u"select e.name, d.name as department from employees e join departments d "
      u"on d.id = e.department_id where e.active = 1 order by e.name;";
  for (const TLzDialectEntry& entry : DialectList()) {
    TCustomTessaro driver(entry.Dialect->Vendor());
    driver.SetSqlText(sql);
    driver.PrettyPrint();
    std::printf("%s: error count %d\n", entry.Folder, driver.ErrorCount());
    if (driver.ErrorCount() == 0)
      std::printf("%s", WideToUtf8(driver.FormattedSqlText().GetText()).c_str());
  }
  return 0;
}
