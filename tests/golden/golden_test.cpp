// Golden digests of what every corpus script gives: its pretty text, its XML
// and its statement list (type, class and error count of each statement, and
// the run's error messages), for every dialect, against the table in
// tests/data/golden_digests.txt. A change that alters an output on purpose
// updates the table in the same commit and says why.
//
//   TESSARO_GOLDEN_UPDATE=1   rewrite the table from this build's outputs
//   TESSARO_GOLDEN_WRITE=1    write every script's outputs, not only the changed
//                             ones (to read a difference against another build)
//
// On a mismatch the outputs of the changed scripts are written under
// golden-out/ in this test's build folder, which the failure names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "platform/wstr.h"
#include "statements/sqlstatement.h"
#include "sharedtestutil.h"

namespace goldentest {

namespace fs = std::filesystem;

// FNV-1a, 64 bits, over the UTF-8 bytes of the text.
std::string Digest(const std::string& Text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : Text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
  return buffer;
}

struct TOutputs {
  std::string Pretty, Xml, Statements;
  std::string Line() const { return Digest(Pretty) + " " + Digest(Xml) + " " + Digest(Statements); }
};

TOutputs OutputsOf(uint8_t Vendor, const fs::path& Script) {
  TOutputs out;
  {
    TCustomTessaro driver(Vendor);
    driver.Sqlfilename = Utf8ToWide(Script.string());
    driver.PrettyPrint();
    out.Pretty = WideToUtf8(driver.FormattedSqlText().GetText());
    std::ostringstream list;
    if (TLzStatementList* statements = driver.SqlStatements())
      for (int i = 0; i < statements->Count(); ++i) {
        const TCustomSqlStatement* s = statements->GetStatements(i);
        list << i << ' ' << s->SqlStatementType << ' ' << WideToUtf8(s->ClassName()) << ' '
             << s->ErrorCount << '\n';
      }
    list << "errors " << driver.ErrorCount() << '\n' << WideToUtf8(driver.ErrorMessages()) << '\n';
    out.Statements = list.str();
  }
  TCustomTessaro driver(Vendor);
  driver.Sqlfilename = Utf8ToWide(Script.string());
  out.Xml = WideToUtf8(driver.GetXmlText());
  return out;
}

bool EnvSet(const char* Name) {
  const char* v = std::getenv(Name);
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

void WriteFile(const fs::path& Path, const std::string& Text) {
  fs::create_directories(Path.parent_path());
  std::ofstream(Path, std::ios::binary) << Text;
}

// The table: "<folder>/<script> <pretty> <xml> <statements>" per line.
std::map<std::string, std::string> ReadTable(const fs::path& Path) {
  std::map<std::string, std::string> table;
  std::ifstream in(Path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t blank = line.find(' ');
    if (blank != std::string::npos) table[line.substr(0, blank)] = line.substr(blank + 1);
  }
  return table;
}

bool InFolder(const std::string& Key, const std::string& Folder) {
  return Key.size() > Folder.size() && Key.compare(0, Folder.size(), Folder) == 0 &&
         Key[Folder.size()] == '/';
}

// One dialect's scripts against its rows of the table: each dialect is a case
// of its own, so that the dialects run on separate cores.
class GoldenDigests : public ::testing::TestWithParam<const TLzDialectEntry*> {};

TEST_P(GoldenDigests, CorpusOutputsMatchTheTable) {
  const TLzDialectEntry& entry = *GetParam();
  const std::string folder = entry.Folder;
  const fs::path corpus = fs::path(TESSARO_SHARED_DIR) / "corpus";
  if (!fs::is_directory(corpus)) TESSARO_SKIP_WITHOUT_SHARED("no corpus at " << corpus);
  const fs::path dir = corpus / folder;
  const fs::path tablePath = fs::path(TESSARO_TEST_DATA_DIR) / "golden_digests.txt";
  const fs::path outDir = fs::current_path() / "golden-out";
  const bool update = EnvSet("TESSARO_GOLDEN_UPDATE"), writeAll = EnvSet("TESSARO_GOLDEN_WRITE");
  // The folder holds the outputs of this run only.
  fs::remove_all(outDir / folder);

  const std::map<std::string, std::string> table = ReadTable(tablePath);
  std::map<std::string, std::string> now;
  std::vector<std::string> changed;
  std::vector<fs::path> files;
  if (fs::is_directory(dir))
    for (const auto& f : fs::directory_iterator(dir))
      if (f.is_regular_file()) files.push_back(f.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string key = folder + "/" + file.filename().string();
    const TOutputs out = OutputsOf(entry.Dialect->Vendor(), file);
    now[key] = out.Line();
    const auto found = table.find(key);
    const bool differs = found == table.end() || found->second != now[key];
    if (differs) changed.push_back(key);
    if (differs || writeAll) {
      WriteFile(outDir / (key + ".pretty.sql"), out.Pretty);
      WriteFile(outDir / (key + ".xml"), out.Xml);
      WriteFile(outDir / (key + ".statements.txt"), out.Statements);
    }
  }
  std::vector<std::string> gone;
  for (const auto& [key, digests] : table)
    if (InFolder(key, folder) && now.count(key) == 0) gone.push_back(key);

  if (update) {
    // This dialect's rows are replaced, the others' kept (the dialects run
    // one after another in the binary run on its own).
    std::map<std::string, std::string> rows = ReadTable(tablePath);
    for (auto it = rows.begin(); it != rows.end();)
      it = InFolder(it->first, folder) ? rows.erase(it) : std::next(it);
    rows.insert(now.begin(), now.end());
    std::ofstream out(tablePath, std::ios::binary);
    out << "# Digests of the pretty text, XML and statement list of every corpus script\n"
           "# (tests/golden/golden_test.cpp; TESSARO_GOLDEN_UPDATE=1 rewrites this table).\n";
    for (const auto& [key, digests] : rows) out << key << ' ' << digests << '\n';
    std::printf("golden digests, %s: rows rewritten (%zu scripts, %zu changed, %zu gone)\n",
                folder.c_str(), now.size(), changed.size(), gone.size());
    return;
  }
  std::ostringstream report;
  for (const std::string& key : changed)
    report << "  " << key << (table.count(key) ? " changed" : " not in the table") << '\n';
  for (const std::string& key : gone) report << "  " << key << " in the table, not in the corpus\n";
  EXPECT_TRUE(changed.empty() && gone.empty())
      << changed.size() << " of " << now.size() << " " << folder << " corpus scripts differ from "
      << tablePath << "; their outputs are in " << outDir / folder << "\n"
      << report.str()
      << "An intended change rewrites the table with TESSARO_GOLDEN_UPDATE=1 in the same commit.";
}

// Every row of the table belongs to a dialect of the list: the rows of a
// folder no dialect has would be checked by no case.
TEST(GoldenDigestsTable, EveryRowNamesADialectFolder) {
  const fs::path tablePath = fs::path(TESSARO_TEST_DATA_DIR) / "golden_digests.txt";
  std::vector<std::string> strays;
  for (const auto& [key, digests] : ReadTable(tablePath)) {
    bool known = false;
    for (const TLzDialectEntry& entry : DialectList()) known = known || InFolder(key, entry.Folder);
    if (!known) strays.push_back(key);
  }
  EXPECT_EQ(strays, std::vector<std::string>{});
}

std::vector<const TLzDialectEntry*> Dialects() {
  std::vector<const TLzDialectEntry*> all;
  for (const TLzDialectEntry& entry : DialectList()) all.push_back(&entry);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Dialects, GoldenDigests, ::testing::ValuesIn(Dialects()),
                         [](const auto& Info) { return std::string(Info.param->Folder); });

}  // namespace goldentest
