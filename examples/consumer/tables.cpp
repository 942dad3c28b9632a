// Lists, for each statement of a script, the tables with their aliases and
// joins, the fields with the tables their columns come from, and the WHERE
// condition; then the same for every query nested in the statement.
//   tessaro_tables                      a SQL Server sample script
//   tessaro_tables <dialect> <file>     a script of mssql, oracle, mysql, db2 or access
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/nametables.h"          // TLzDbObjType: the object kind a token names
#include "core/tessaro.h"             // TCustomTessaro, the vendor codes, WideString
#include "dialects/dialectlist.h"     // DialectList(): the dialects by folder name
#include "statements/lzclauses.h"     // TLzTable, TLzField, TLzJoinItem
#include "statements/sqlstatement.h"  // TCustomSqlStatement

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// A walk of a statement's tree collects the statement and every query nested
// in it (a WITH item's query before the statement that reads it): each keeps
// its own tables, fields and WHERE.
struct TStatementWalk : TLzVisitorAbs {
  std::vector<TCustomSqlStatement*> Statements;
  void PreVisit(TLzVisitedAbs* Item) override {
    if (auto* s = dynamic_cast<TCustomSqlStatement*>(Item)) Statements.push_back(s);
  }
};

// A walk of a field collects the tokens that name a column. The analysis
// links each to the table-name or alias token of the table it comes from.
struct TColumnWalk : TLzVisitorAbs {
  std::vector<TSourceToken*> Columns;
  void PreVisit(TLzVisitedAbs* Item) override {
    auto* token = dynamic_cast<TSourceToken*>(Item);
    if (token != nullptr && token->DBObjType == dotField) Columns.push_back(token);
  }
};

// The table of Statement that Target names: Target is a table's name or
// alias token, or a qualifier whose declaration token is one. Else Target's
// text (a table of an enclosing query, for a correlated column).
std::string TableOf(TCustomSqlStatement* Statement, TSourceToken* Target) {
  TSourceToken* declared = Target->GetDeclarationToken();
  for (int k = 0; k < Statement->Tables->Count(); ++k) {
    TLzTable* table = Statement->Tables->GetTables(k);
    for (TSourceToken* token : {Target, declared})
      if (token != nullptr && (token == table->GetTableNameToken() || token == table->AliasToken))
        return U8(table->GetTableFullname());
  }
  return U8(Target->SourceCode);
}

// Text on one line: a nested query's text keeps its line breaks.
std::string OneLine(const WideString& Text) {
  std::string line;
  for (char c : U8(Text)) {
    if (c == '\r' || c == '\n') c = ' ';
    if (c != ' ' || (!line.empty() && line.back() != ' ')) line += c;
  }
  return line;
}

void ShowStatement(TCustomSqlStatement* Statement, const char* Indent) {
  for (int k = 0; k < Statement->Tables->Count(); ++k) {
    TLzTable* table = Statement->Tables->GetTables(k);
    std::printf("%stable %s", Indent, U8(table->GetTableFullname()).c_str());
    if (!table->GetTableAlias().empty()) std::printf(" alias %s", U8(table->GetTableAlias()).c_str());
    // Every table right of a join has its join item: the join's words and condition.
    if (TLzJoinItem* join = table->JoinItem) {
      std::printf(", %s", U8(join->JoinWords()).c_str());
      if (join->JoinQual != nullptr) std::printf(" on %s", OneLine(join->JoinQual->GetAsText()).c_str());
    }
    std::printf("\n");
  }
  for (int k = 0; k < Statement->Fields->Count(); ++k) {
    TLzField* field = Statement->Fields->GetFields(k);
    std::printf("%sfield %s", Indent, OneLine(field->GetAsText()).c_str());
    if (field->FieldType == 3) {
      std::printf(": a sub-query\n");  // its own tables are listed with it below
      continue;
    }
    TColumnWalk columns;
    field->Accept(&columns);
    const char* lead = ":";
    for (TSourceToken* column : columns.Columns) {
      std::printf("%s %s", lead, U8(column->SourceCode).c_str());
      if (TSourceToken* target = column->Links().LinkTarget)  // nil: no table known
        std::printf(" from %s", TableOf(Statement, target).c_str());
      lead = ",";
    }
    std::printf("\n");
  }
  if (Statement->WhereClause != nullptr)
    std::printf("%swhere %s\n", Indent, OneLine(Statement->GetWhereClauseText()).c_str());
}

int main(int argc, char** argv) {
  uint8_t vendor = DbVMssql;
  if (argc > 2) {
    bool found = false;
    for (const TLzDialectEntry& entry : DialectList())
      if (std::strcmp(entry.Folder, argv[1]) == 0) vendor = entry.Dialect->Vendor(), found = true;
    if (!found) {
      std::fprintf(stderr, "no dialect %s\n", argv[1]);
      return 2;
    }
  }
  TCustomTessaro driver(vendor);
  if (argc > 2)
    driver.Sqlfilename = Utf8ToWide(argv[2]);
  else
    driver.SetSqlText(
        u"select o.id, c.name, o.total * 2 as twice\n"
        u"from orders o join customers c on o.customer_id = c.id\n"
        u"where o.total > 100 and c.id in (select customer_id from vip);\n"
        u"insert into log (a) select x from staging;\n");
  if (driver.Parse() < 0) {  // the file could not be read
    std::fprintf(stderr, "%s\n", U8(driver.ErrorMessages()).c_str());
    return 1;
  }
  TLzStatementList* statements = driver.SqlStatements();
  for (int i = 0; i < statements->Count(); ++i) {
    TCustomSqlStatement* statement = statements->GetStatements(i);
    std::printf("statement %d: %s, %d errors\n", i + 1, U8(statement->ClassName()).c_str(),
                statement->GetErrorCount());
    ShowStatement(statement, "  ");
    TStatementWalk walk;
    statement->Accept(&walk);
    for (TCustomSqlStatement* nested : walk.Statements) {
      if (nested == statement) continue;
      std::printf("  nested %s\n", U8(nested->ClassName()).c_str());
      ShowStatement(nested, "    ");
    }
  }
  return 0;
}
