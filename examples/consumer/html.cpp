// The HTML of a statement: a fragment (a <div>) to put into a page.
#include <cstdio>

#include "core/tessaro.h"  // TCustomTessaro, the vendor codes, WideString

int main() {
  TCustomTessaro driver(DbVMssql);
  driver.SetSqlText(u"select name from towns where id = 7");
  std::printf("%s", WideToUtf8(driver.ToHtml(12)).c_str());
}
