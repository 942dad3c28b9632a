/*
 * Parses each file of a fixed Oracle corpus directory and prints, for each PL/SQL unit, whether it
 * parsed and its root statement's class; it asserts nothing, so it only reports.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include "core/tessaro.h"
#include "statements/plsqlstatement.h"
TEST(TmpCorpusUnits, Kinds) {
  for (auto& e : std::filesystem::directory_iterator("/work/wt/shared/corpus/oracle")) {
    // Binary mode passes the file's bytes, line ends included, unchanged to Utf8ToWide.
    std::ifstream in(e.path(), std::ios::binary);
    std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TCustomTessaro d(DbVOracle);
    d.SetSqlText(Utf8ToWide(sql));
    d.Parse();
    for (int i = 0; i < d.SqlStatements()->Count(); ++i)
      if (auto* u = dynamic_cast<TPlsqlStatement*>(d.SqlStatements()->GetStatements(i)))
        std::cout << "UNIT " << e.path().filename().string() << " parsed=" << u->IsParsed << " root="
                  << (u->RootStatement ? WideToUtf8(u->RootStatement->ClassName()) : "nil") << " hasclass=" << u->HasRootClass() << "\n";
  }
}
