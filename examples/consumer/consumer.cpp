// A first program with the library: pretty-prints SQL Server text, then reads
// the statements and syntax errors of a script, then parses one text with
// every dialect linked in. Given a file name, it pretty-prints that file
// instead and writes the result to the file's name with ".out" added.
#include <cstdio>
#include <string>

#include "core/lzfmtopt.h"            // GlobalFmtOpt, the formatting options of the process
#include "core/tessaro.h"             // TCustomTessaro (the driver), the vendor codes, WideString
#include "dialects/dialectlist.h"     // DialectList(): the dialects linked in
#include "statements/sqlstatement.h"  // TLzStatementList, TCustomSqlStatement

int main(int argc, char** argv) {
  GlobalFmtOpt->case_keywords = coUppercase;  // the default; every driver of the process reads it
  TCustomTessaro driver(DbVMssql);

  // 1. Pretty-print a text, or a file.
  driver.SetSqlText(u"select name, city from towns where city = 'Zürich' order by name");
  if (argc > 1) {
    driver.Sqlfilename = Utf8ToWide(argv[1]);
    driver.FormattedSqlfilename = Utf8ToWide(std::string(argv[1]) + ".out");
  }
  std::printf("pretty-print: %d errors\n", driver.PrettyPrint());
  for (const WideString& line : driver.FormattedSqlText()) std::printf("%s\n", WideToUtf8(line).c_str());

  // 2. A script's statements and syntax errors.
  driver.Sqlfilename.clear();
  driver.FormattedSqlfilename.clear();
  driver.SetSqlText(u"select a from t;\nselect b from t where;\n");
  std::printf("parse: %d errors\n", driver.Parse());
  // The statements belong to the driver until its next run.
  TLzStatementList* statements = driver.SqlStatements();
  for (int i = 0; i < statements->Count(); ++i) {
    TCustomSqlStatement* statement = statements->GetStatements(i);
    std::printf("statement %d: type %d, %s, %d errors\n", i + 1, statement->SqlStatementType,
                WideToUtf8(statement->ClassName()).c_str(), statement->GetErrorCount());
  }
  for (int k = 1; k <= driver.ErrorCount(); ++k) {
    const TSyntaxError& error = driver.SyntaxErrors(k);
    std::printf("error %d: line %d, column %d, at \"%s\"\n", k, error.XPosition, error.YPosition,
                WideToUtf8(error.Token).c_str());
  }

  // 3. Every dialect.
  for (const TLzDialectEntry& entry : DialectList()) {
    TCustomTessaro other(entry.Dialect->Vendor());
    other.SetSqlText(u"select a from t");
    std::printf("%s (vendor %d): %d errors\n", entry.Folder, other.GetVendor(), other.Parse());
  }
  return 0;
}
