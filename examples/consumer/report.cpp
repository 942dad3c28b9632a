// A report on a script: each statement with the tables and columns it names
// and its errors; then the script laid out with options of our own, and its
// HTML written to a file.
//   tessaro_report                      a SQL Server sample; the HTML goes to report.html
//   tessaro_report <dialect> <file>     a script of mssql, oracle, mysql, db2 or access;
//                                       the HTML goes to <file>.html
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"            // GlobalFmtOpt, the formatting options of the process
#include "core/nametables.h"          // TLzDbObjType: the object kind a token names
#include "core/tessaro.h"             // TCustomTessaro, the vendor codes, WideString
#include "dialects/dialectlist.h"     // DialectList(): the dialects by folder name
#include "statements/sqlstatement.h"  // TLzStatementList, TCustomSqlStatement

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// A walk of a statement meets its tokens, those of the statements nested in
// it included; the analysis marks each token that names a table or a column.
struct TNames : TLzVisitorAbs {
  std::vector<std::string> Tables, Columns;
  void PreVisit(TLzVisitedAbs* Item) override {
    auto* token = dynamic_cast<TSourceToken*>(Item);
    if (token == nullptr) return;
    if (token->DBObjType == dotTable) Add(Tables, U8(token->SourceCode));
    if (token->DBObjType == dotField) Add(Columns, U8(token->SourceCode));
  }
  static void Add(std::vector<std::string>& Names, const std::string& Name) {
    for (const std::string& known : Names)
      if (known == Name) return;
    Names.push_back(Name);
  }
};

void PrintList(const char* Label, const std::vector<std::string>& Names) {
  std::printf("  %s:", Label);
  for (const std::string& name : Names) std::printf(" %s", name.c_str());
  std::printf("\n");
}

int main(int argc, char** argv) {
  uint8_t vendor = DbVMssql;
  std::string html = "report.html";
  if (argc > 2) {
    bool found = false;
    for (const TLzDialectEntry& entry : DialectList())
      if (std::strcmp(entry.Folder, argv[1]) == 0) vendor = entry.Dialect->Vendor(), found = true;
    if (!found) {
      std::fprintf(stderr, "no dialect %s\n", argv[1]);
      return 2;
    }
    html = std::string(argv[2]) + ".html";
  }
  TCustomTessaro driver(vendor);
  if (argc > 2)
    driver.Sqlfilename = Utf8ToWide(argv[2]);
  else
    driver.SetSqlText(
        u"select c.name, sum(o.total) as spent from customers c join orders o on o.customer_id = c.id\n"
        u"where o.placed > '2024-01-01' and c.country = 'CH' group by c.name;\n"
        u"update orders set total = total * 0.9 where customer_id in (select id from vip);\n");

  // 1. The statements, with the tables and columns they name and their errors.
  if (driver.Parse() < 0) {  // the file could not be read
    std::fprintf(stderr, "%s\n", U8(driver.ErrorMessages()).c_str());
    return 1;
  }
  TLzStatementList* statements = driver.SqlStatements();
  for (int i = 0; i < statements->Count(); ++i) {
    TCustomSqlStatement* statement = statements->GetStatements(i);
    TSourceToken* first = statement->GetFirstSourceToken();
    std::printf("statement %d at line %d: %s, type %d\n", i + 1, first != nullptr ? first->XPosition : 0,
                U8(statement->ClassName()).c_str(), statement->SqlStatementType);
    TNames names;
    statement->Accept(&names);
    PrintList("tables", names.Tables);
    PrintList("columns", names.Columns);
    for (int k = 1; k <= statement->GetErrorCount(); ++k) {
      const TSyntaxError& error = statement->SyntaxErrors[k];
      std::printf("  error at line %d, column %d: \"%s\"\n", error.XPosition, error.YPosition,
                  U8(error.Token).c_str());
    }
  }
  // Every error of the run, those no statement holds included (a statement
  // no statement start takes), in the order they were found.
  std::printf("%d errors\n", driver.ErrorCount());
  for (int k = 1; k <= driver.ErrorCount(); ++k) {
    const TSyntaxError& error = driver.SyntaxErrors(k);
    std::printf("  line %d, column %d, at \"%s\": %s\n", error.XPosition, error.YPosition,
                U8(error.Token).c_str(), U8(error.Hint).c_str());
  }
  // The statements belong to the driver until its next request: none is used below.

  // 2. The script laid out with options of our own (a script with a syntax
  //    error keeps its own layout).
  GlobalFmtOpt->case_keywords = coLowercase;
  GlobalFmtOpt->case_funcname = coUppercase;
  GlobalFmtOpt->Select_Columnlist_Comma = lfBeforeComma;
  GlobalFmtOpt->LinefeedsAndOr_option = lfAfterAndOr;
  GlobalFmtOpt->IndentLen = 4;
  driver.PrettyPrint();
  for (const WideString& line : driver.FormattedSqlText()) std::printf("%s\n", U8(line).c_str());

  // 3. The HTML of the script, with the same options: a fragment (a <div>) to
  //    put into a page.
  std::ofstream(html, std::ios::binary) << U8(driver.ToHtml(12));
  std::printf("HTML written to %s\n", html.c_str());
  return 0;
}
