// Replays every input saved under tests/data/fuzz/<target>/ through its harness, and
// checks that the harness checks catch what they are meant to catch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/syntaxerror.h"
#include "core/tessaro.h"
#include "fuzz/harness.h"

namespace fuzzreplaytest {

using tessaro_fuzz::Target;

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SavedInputs : public ::testing::TestWithParam<Target> {};

TEST_P(SavedInputs, PassEveryCheck) {
  const Target& target = GetParam();
  const std::filesystem::path dir = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "fuzz" / target.Name;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  EXPECT_FALSE(files.empty());
  for (const auto& path : files) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    EXPECT_EQ(target.Run(bytes.data(), bytes.size()), "") << path.filename();
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, SavedInputs, ::testing::ValuesIn(tessaro_fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.Name); });

// A check passes (Wanted empty) or fails with a message that holds Wanted.
void ExpectFailure(const std::string& Failure, const char* Wanted) {
  if (*Wanted == 0)
    EXPECT_EQ(Failure, "");
  else
    EXPECT_NE(Failure.find(Wanted), std::string::npos) << Failure;
}

// A scanned token list, changed by a case, must fail the round-trip check with a
// message that names the fault.
struct TokenCase {
  const char* Name;
  uint8_t Vendor;
  const char16_t* Text;
  std::function<void(TSourceTokenList&)> Change;
  const char* Failure;  // part of the message; empty when the check holds
};

const TokenCase kTokenCases[] = {
    {"Unchanged", DbVOracle, u"select a from t;\r\n", [](TSourceTokenList&) {}, ""},
    {"LoneCarriageReturnEndsALine", DbVMssql, u"a\r\rb\r\n", [](TSourceTokenList&) {}, ""},
    {"Db2BackslashIsALineBreak", DbVDB2, u"select a \\ from t\r\n", [](TSourceTokenList&) {}, ""},
    {"BackslashElsewhereIsNot", DbVMysql, u"select a \\ from t\r\n",
     [](TSourceTokenList& l) {
       for (int i = 0; i < l.GetCount(); ++i)
         if (l.GetSourceTokens(i)->SourceCode == u"\\") l.GetSourceTokens(i)->SourceCode = u"\r\n";
     },
     "where the input holds"},
    {"ChangedText", DbVMssql, u"select a from t\r\n",
     [](TSourceTokenList& l) { l.GetSourceTokens(2)->SourceCode = u"b"; }, "where the input holds"},
    {"LostTail", DbVMssql, u"select a from t\r\n",
     [](TSourceTokenList& l) { l.GetSourceTokens(l.GetCount() - 1)->SourceCode.clear(); }, "the tokens end"},
    {"WrongColumn", DbVAccess, u"select a\r\n from t\r\n",
     [](TSourceTokenList& l) { l.GetSourceTokens(2)->YPosition += 1; }, ", its text starts at 1,8"},
    {"WrongIndex", DbVMysql, u"select a\r\n", [](TSourceTokenList& l) { l.GetSourceTokens(1)->ListIndex = 5; },
     "list index 5"},
};

class TokenChecks : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenChecks, NameTheFault) {
  const TokenCase& c = GetParam();
  TCustomTessaro d(c.Vendor);
  TSourceTokenList list(true);
  const WideString text = c.Text;
  d.ParseStrToTokenList(nullptr, text.substr(0, text.size() - 2), 0, &list);
  c.Change(list);
  ExpectFailure(tessaro_fuzz::CheckTokensGiveBackText(list, text, c.Vendor == DbVDB2, true), c.Failure);
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenChecks, ::testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct RecordCase {
  const char* Name;
  TSyntaxError Record;
  const char* Failure;
};

const RecordCase kRecordCases[] = {
    {"Grammar", {u"x", 3, 7, u"expected", 1}, ""},
    {"PositionUnknown", {u"fatal error 100090", -1, -1, u"fault", 1}, ""},
    {"UnknownKind", {u"x", 1, 1, u"h", 4}, "kind 4"},
    {"NegativeColumn", {u"x", 1, -5, u"h", 1}, "position 1,-5"},
    {"Empty", {u"", 0, 0, u"", 0}, "neither hint nor token"},
};

class RecordChecks : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordChecks, NameTheFault) {
  const RecordCase& c = GetParam();
  ExpectFailure(tessaro_fuzz::CheckErrorRecord(c.Record, 1), c.Failure);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordChecks, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace fuzzreplaytest
