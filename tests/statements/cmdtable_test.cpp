// The recogniser's statement-start tables, entry by entry and in order, against
// the pattern list of tests/data/statement_starts.txt.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "statements/dbcmds.h"

namespace cmdtabletest {

// One table entry in a form that can be compared: token code, statement type, and the words that
// start the statement.
struct Entry {
  int32_t Code = 0;
  int32_t Type = 0;
  std::vector<std::string> Words;
};

// Renders an entry as one string, so a failure message shows the code, the type and every word;
// code 5, type 7 and word SELECT give 5 ->7 "SELECT".
std::string Show(const Entry& E) {
  std::string text = std::to_string(E.Code) + " ->" + std::to_string(E.Type);
  for (const std::string& w : E.Words) text += " \"" + w + "\"";
  return text;
}

// Reads tab-separated lines of table name, code, type and a |-separated word list, and groups the
// entries by table name in file order. Blank lines and lines starting with # are skipped.
std::map<std::string, std::vector<Entry>> ReadPatterns() {
  std::map<std::string, std::vector<Entry>> tables;
  std::ifstream in(std::string(TESSARO_TEST_DATA_DIR) + "/statement_starts.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string table, code, type, words;
    std::getline(fields, table, '\t');
    std::getline(fields, code, '\t');
    std::getline(fields, type, '\t');
    std::getline(fields, words);
    Entry e;
    e.Code = std::stoi(code);
    e.Type = std::stoi(type);
    // An empty word field yields no words; otherwise each [blank] marker becomes a single space.
    std::istringstream split(words);
    std::string w;
    while (!words.empty() && std::getline(split, w, '|')) e.Words.push_back(w == "[blank]" ? " " : w);
    tables[table].push_back(e);
  }
  return tables;
}

TEST(StatementStartTables, EveryEntryInOrder) {
  const auto patterns = ReadPatterns();
  const std::pair<const char*, TLzSqlCmds::TLzCmdTable> tables[] = {
      {"mssql", DbVMssql}, {"oracle", DbVOracle},
      {"db2", DbVDB2},     {"mysql", DbVMysql},
      {"access", DbVAccess}};
  // Fixed counts catch a pattern file that has lost or gained lines, apart from the tables under
  // test.
  const std::map<std::string, size_t> sizes = {
      {"mssql", 211}, {"oracle", 146}, {"db2", 115}, {"mysql", 145}, {"access", 213}};
  TLzSqlCmds cmds;
  for (const auto& [name, which] : tables) {
    ASSERT_EQ(patterns.count(name), 1u) << name;
    const std::vector<Entry>& want = patterns.at(name);
    ASSERT_EQ(want.size(), sizes.at(name)) << name;
    const std::vector<TLzSqlCmd>& have = cmds.CmdTable(which);
    ASSERT_EQ(have.size(), want.size()) << name;
    EXPECT_EQ(cmds.EntryCount(which), static_cast<int32_t>(want.size())) << name;
    for (size_t i = 0; i < want.size(); ++i) {
      Entry got;
      got.Code = have[i].TokenCode;
      got.Type = have[i].StatementType;
      // Empty words are dropped here, and the count of leading non-empty words below checks that
      // empties come only at the end.
      for (const WideString& w : have[i].Words)
        if (!w.empty()) got.Words.push_back(WideToUtf8(w));
      // No word follows an empty one.
      size_t used = 0;
      while (used < have[i].Words.size() && !have[i].Words[used].empty()) ++used;
      EXPECT_EQ(used, got.Words.size()) << name << " entry " << i;
      EXPECT_EQ(Show(got), Show(want[i])) << name << " entry " << i;
    }
  }
}

// Recognisers share each dialect's table; one that adds an entry gets a copy
// of its own, and the others keep the table as built.
TEST(CmdTable, SharedUntilOneAddsEntries) {
  // Two recognisers share one table object per dialect. After a adds an entry, only a's count
  // grows and the new entry is last, while b still sees the table a fresh recogniser gets.
  TLzSqlCmds a, b;
  const auto which = DbVMssql;
  const std::vector<TLzSqlCmd>& shared = a.CmdTable(which);
  EXPECT_EQ(&shared, &b.CmdTable(which));
  const int32_t built = a.EntryCount(which);
  ASSERT_GT(built, 0);
  a.AddCmd(which, 999999, {u"EXTRA"}, 4242);
  EXPECT_EQ(a.EntryCount(which), built + 1);
  EXPECT_EQ(a.CmdTable(which).back().StatementType, 4242);
  EXPECT_EQ(b.EntryCount(which), built);
  EXPECT_EQ(&b.CmdTable(which), &TLzSqlCmds().CmdTable(which));
}

}  // namespace cmdtabletest
