// Scanned tokens kept as records: a driver's list makes each token object when
// it is first read, and what it makes is what the lexing pass made when every
// token was an object from the start (as it still is while a client watches
// each scanned token).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/lzlexlib.h"
#include "core/lzyacclib.h"
#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "dialects/dialectlist.h"
#include "platform/errors.h"
#include "platform/widestrings.h"
#include "statements/sqlstatement.h"
#include "tests/scannertestutil.h"

namespace {

using TTokenImage = std::tuple<WideString, WideString, bool, int32_t, int, int32_t, int32_t, int, int, int,
                               bool, bool, int32_t>;

// Every field a scanned token has, the list's tokens in order; the
// statements' texts and the parse's text.
struct TScanImage {
  std::vector<TTokenImage> Tokens;
  std::vector<WideString> Statements;
  int32_t Result = 0;
  WideString Rebuilt;
  bool operator==(const TScanImage&) const = default;
};

TScanImage Image(TTessaro& Driver) {
  TScanImage image;
  TSourceTokenList* list = Driver.SourceTokenList();
  for (int i = 0; i < list->GetCount(); ++i) {
    const TSourceToken* t = list->GetSourceTokens(i);
    image.Tokens.emplace_back(WideString(t->SourceCode.View()), WideString(t->RareLayout().RawText.View()),
                              t->SourceCode.HasOwnCopy(), t->TokenCode, t->TokenType, t->XPosition,
                              t->YPosition, t->TokenStatus, t->CodeSource, t->Vendor, t->SqlPlusLine,
                              t->Container() == list, t->ListIndex);
  }
  if (TLzStatementList* statements = Driver.SqlStatements()) {
    for (int i = 0; i < statements->Count(); ++i) {
      WideString text;
      for (const TSourceToken* t : statements->GetStatements(i)->SourceTokenList.Items)
        text += t->SourceCode.View();
      image.Statements.push_back(std::move(text));
    }
  }
  return image;
}

// A run with records (no client watching) or with a token object for every
// scanned token (a client watching): split only, or parsed too.
TScanImage ScanRun(uint8_t Vendor, const WideString& Text, bool Watched, bool Parse) {
  TTessaro driver(Vendor);
  int watched = 0;
  if (Watched) {
    driver.OnTokenlizerToken = [&watched](TLzComponent*, TSourceToken*) { ++watched; };
  }
  driver.SetSqlText(Text);
  int32_t result = Parse ? driver.Parse() : driver.GetRawSqlStatements();
  if (Watched) {
    EXPECT_GT(watched, 0);
  }
  TScanImage image = Image(driver);
  image.Result = result;
  if (Parse) image.Rebuilt = driver.GetTextFromParseTree();
  return image;
}

class TokenRecordsTest : public ::testing::TestWithParam<TLzDialectEntry> {};

// Line breaks of every kind with the blanks and blank lines joined to them,
// blanks at a line end, a CR next to a line break that starts with LF, and
// the words the lexing passes re-code by their neighbours.
const std::vector<WideString>& Fixtures() {
  static const std::vector<WideString> texts = {
      u"select a\n  from t\n\n\twhere b = 1;\n",
      u"select a   \r\nfrom t  \r\r\n\n\r  ;\r",
      u"select a\r\r\n\r\n  from t\r\n",
      u"select 'x\ny' /* c\r\n d */ -- e\nfrom t",
      u"create table t (a int, constraint pk primary key (a), unique (a), foreign key (a) references u (a));\n"
      u"alter table t add b int\nsend on conversation @h;\nselect * from t inner join u on 1 = 1;\n",
      u"begin; try\nbegin try; select 1; end try\nbegin catch; end catch\ngo.\ngo\nlock table t;\n",
      u"select 1 from dual\n/\nset serveroutput on\nprompt hi -\n  there\nselect 2 from dual for all;\n"
      u"  /\ncreate trigger x after insert on t not deferrable\n",
      u"echo hello\n--ScriptOptions statementTerminator=@\nselect 1 from t @\nselect \u00e9 from \u00fc;\n",
      u"select [a b], \"c\", @v, :w, $x, #y from t where a <> b and c >= d || e;",
      u"select 'never closed\n from t",
  };
  return texts;
}

TEST_P(TokenRecordsTest, MadeTokensAreWhatTheLexingPassMade) {
  const uint8_t vendor = GetParam().Dialect->Vendor();
  std::vector<WideString> texts = Fixtures();
  for (const scannertest::CorpusScript& script : scannertest::ReadCorpus(GetParam().Folder)) {
    texts.push_back(script.Text);
    if (texts.size() >= Fixtures().size() + 12) break;
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    for (bool parse : {false, true}) {
      const TScanImage want = ScanRun(vendor, texts[i], true, parse);
      const TScanImage got = ScanRun(vendor, texts[i], false, parse);
      ASSERT_FALSE(want.Tokens.empty()) << GetParam().Folder << " text " << i;
      EXPECT_EQ(got.Tokens, want.Tokens) << GetParam().Folder << " text " << i << " parse " << parse;
      EXPECT_EQ(got.Statements, want.Statements) << GetParam().Folder << " text " << i;
      EXPECT_EQ(got.Result, want.Result) << GetParam().Folder << " text " << i;
      EXPECT_EQ(got.Rebuilt, want.Rebuilt) << GetParam().Folder << " text " << i;
    }
  }
}

// A lexing pass whose rules leave the scanner alone takes the tokens in runs
// of the scanner's own loop: it lists what the pass token by token lists,
// hands the rules the same tokens, and a rule's fault still ends the pass
// with that fault, the tokens before it listed.
TEST(TokenRecords, TheLexingPassInRunsIsThePassTokenByToken) {
  struct TPassDriver : TTessaro {
    using TTessaro::TTessaro;
    // The tokens handed to the rules (text and code); the fault's message.
    std::vector<std::pair<WideString, int32_t>> Handed;
    WideString Fault;
    void Pass(bool Runs, bool ReadWhiteSpace, size_t FailAt) {
      ASSERT_EQ(PrepareInput(), 0);
      try {
        ScanTokens(
            [&](TSourceToken* t) {
              Handed.emplace_back(WideString(t->SourceCode.View()), t->TokenCode);
              if (t->SourceCode.View() == u"go") t->TokenCode = TLzLexCode::cIdentifier;  // changes its token
              if (Handed.size() == FailAt) throw ETessaroError(u"rule fault");
            },
            ReadWhiteSpace, Runs);
      } catch (const ETessaroError& e) {
        Fault = e.Message();
      }
    }
  };
  const WideString text = u"select a  \r\n\r\n\t from t -- c\r\ngo\r\n  \r\nselect 'x\ny' from u;";
  for (const TLzDialectEntry& d : DialectList()) {
    for (const bool readWhiteSpace : {false, true}) {
      // Faults at the first token, inside the text, at the last token; none.
      for (const size_t failAt : {size_t{1}, size_t{4}, size_t{9}, size_t{14}, size_t{1000}}) {
        const std::string where = std::string(d.Folder) + " white space " + std::to_string(readWhiteSpace) +
                                  " fault at " + std::to_string(failAt);
        TPassDriver one(d.Dialect->Vendor()), runs(d.Dialect->Vendor());
        one.SetSqlText(text);
        runs.SetSqlText(text);
        one.Pass(false, readWhiteSpace, failAt);
        runs.Pass(true, readWhiteSpace, failAt);
        EXPECT_EQ(runs.Handed, one.Handed) << where;
        EXPECT_EQ(runs.Fault, one.Fault) << where;
        EXPECT_EQ(Image(runs).Tokens, Image(one).Tokens) << where;
        if (failAt <= one.Handed.size()) {
          EXPECT_EQ(runs.Fault, u"rule fault") << where;
          EXPECT_EQ(runs.Handed.size(), failAt) << where;
        } else {
          EXPECT_EQ(runs.Fault, u"") << where;
          EXPECT_EQ(runs.SourceTokenList()->GetCount(), one.SourceTokenList()->GetCount()) << where;
        }
      }
    }
  }
}

// Scanned, the driver's list holds records; a token read is made once and
// stays the object of its entry; once every token is made the records go.
TEST_P(TokenRecordsTest, ATokenIsMadeWhenFirstReadAndStaysTheSame) {
  TTessaro driver(GetParam().Dialect->Vendor());
  driver.SetSqlText(u"select a,\n  b from t;\n");
  ASSERT_EQ(driver.PrepareInput(), 0);
  driver.Tokenize();
  TSourceTokenList* list = driver.SourceTokenList();
  ASSERT_NE(list->Items.Records(), nullptr);
  const int n = list->GetCount();
  ASSERT_GT(n, 8);
  int unmade = 0;
  for (int i = 0; i < n; ++i) unmade += list->Items.Entry(static_cast<size_t>(i)) == nullptr ? 1 : 0;
  EXPECT_GT(unmade, n / 2);

  TSourceToken* b = list->GetSourceTokens(5);
  EXPECT_EQ(b, list->GetSourceTokens(5));
  EXPECT_EQ(b, list->Items[5]);
  EXPECT_EQ(b->Container(), list);
  EXPECT_EQ(b->ListIndex, 5);
  ASSERT_NE(list->Items.Records(), nullptr);
  // A line break read from a record: LF written CR LF, the indentation joined.
  EXPECT_EQ(list->GetSourceTokens(4)->SourceCode.View(), u"\r\n  ");

  std::vector<TSourceToken*> all;
  for (TSourceToken* t : list->Items) all.push_back(t);
  EXPECT_EQ(list->Items.Records(), nullptr);
  EXPECT_EQ(all[5], b);
  for (int i = 0; i < n; ++i) ASSERT_NE(list->Items.Entry(static_cast<size_t>(i)), nullptr);
}

// A client that changes the list while tokens are records changes the list
// it reads: every token is made first, and stays where it was listed.
TEST_P(TokenRecordsTest, ChangesOfTheListKeepItsOrder) {
  TTessaro driver(GetParam().Dialect->Vendor());
  driver.SetSqlText(u"select a from t");
  ASSERT_EQ(driver.PrepareInput(), 0);
  driver.Tokenize();
  TSourceTokenList* list = driver.SourceTokenList();
  ASSERT_NE(list->Items.Records(), nullptr);
  const int n = list->GetCount();
  std::unique_ptr<TSourceToken> select(list->Extract(0));
  EXPECT_EQ(select->SourceCode.View(), u"select");
  EXPECT_EQ(list->GetCount(), n - 1);
  EXPECT_EQ(list->Items.Records(), nullptr);
  EXPECT_EQ(list->GetSourceTokens(1)->SourceCode.View(), u"a");
  list->Insert(0, select.release());
  WideString text;
  for (int i = 0; i < list->GetCount(); ++i) text += list->GetSourceTokens(i)->SourceCode.View();
  EXPECT_EQ(text.substr(0, 15), u"select a from t");
}

// More tokens than one chunk of records holds: the chunks whose tokens are
// all made go back while the others are still read, in any order.
TEST(TokenRecords, ManyChunksReadInAnyOrder) {
  constexpr int kLines = 30000;  // 9 entries a line: about four chunks
  WideString text;
  for (int i = 0; i < kLines; ++i) text += u"select c" + Utf8ToWide(std::to_string(i)) + u" from t;\n";
  TTessaro driver(DbVMssql);
  driver.SetSqlText(text);
  ASSERT_EQ(driver.PrepareInput(), 0);
  driver.Tokenize();
  TSourceTokenList* list = driver.SourceTokenList();
  ASSERT_EQ(list->GetCount(), kLines * 9);
  ASSERT_NE(list->Items.Records(), nullptr);
  auto check = [list](int line) {
    const WideString name = u"c" + Utf8ToWide(std::to_string(line));
    for (int k = 0; k < 9; ++k) ASSERT_EQ(list->GetSourceTokens(line * 9 + k)->ListIndex, line * 9 + k);
    ASSERT_EQ(list->GetSourceTokens(line * 9 + 2)->SourceCode.View(), name) << line;
    ASSERT_EQ(list->GetSourceTokens(line * 9 + 8)->SourceCode.View(), u"\r\n") << line;
    ASSERT_EQ(list->GetSourceTokens(line * 9 + 8)->XPosition, line + 1) << line;
  };
  // The middle first, then from the start (the first chunks go back while
  // the last ones still hold records), then all again.
  for (int line = kLines / 2; line < kLines / 2 + 100; ++line) check(line);
  for (int line = 0; line < kLines; ++line) check(line);
  EXPECT_EQ(list->Items.Records(), nullptr);
  for (int line = kLines; line-- > 0;) check(line);
}

// Blanks the split passes move to compact tables of many pieces; read late,
// in any order, each is made as the lexing pass made it. A blank too long
// for the table keeps its chunk of records (and the next chunk's table takes
// the pieces the first one had taken).
TEST(TokenRecords, BlanksPassedBySplitAreMadeAsScanned) {
  WideString plain;
  for (int i = 0; i < 12000; ++i)
    plain += u"select c" + Utf8ToWide(std::to_string(i)) + (i % 7 == 0 ? u"  from t ;\n\n  " : u" from t;\n");
  const WideString longBlank = plain.substr(0, 90000) + WideString(3000, u' ') + plain.substr(90000);
  const struct {
    const WideString& Text;
    bool FirstChunkPassed;
  } cases[] = {{plain, true}, {longBlank, false}};
  for (const auto& c : cases) {
    for (bool reversed : {false, true}) {
      TTessaro driver(DbVMssql);
      driver.SetSqlText(c.Text);
      ASSERT_EQ(driver.GetRawSqlStatements(), 0);
      TSourceTokenList* list = driver.SourceTokenList();
      TLzTokenRecords* records = list->Items.Records();
      ASSERT_NE(records, nullptr);
      // Passed, the first chunk went back: its blanks are in the compact table.
      EXPECT_EQ(records->Holds(1), !c.FirstChunkPassed);
      EXPECT_TRUE(list->Items.IsUnmadeBlank(1));
      const int last = list->GetCount() - 1;  // a line break in the last chunk
      EXPECT_FALSE(records->Holds(static_cast<size_t>(last)));
      EXPECT_TRUE(list->Items.IsUnmadeBlank(static_cast<size_t>(last)));
      if (reversed)
        for (int i = list->GetCount(); i-- > 0;) list->GetSourceTokens(i);
      EXPECT_EQ(Image(driver), ScanRun(DbVMssql, c.Text, true, false)) << c.FirstChunkPassed << reversed;
    }
  }
}

// Formatting reads the blanks it passes by from their entries: its output and
// errors are those of a run whose every token was an object from the start.
// (Comments after blanks of each kind, empty lines kept, regions left unformatted.)
TEST_P(TokenRecordsTest, FormattingWithUnmadeBlanksIsFormattingWithTokens) {
  const uint8_t vendor = GetParam().Dialect->Vendor();
  std::vector<WideString> texts = Fixtures();
  for (const WideString& text :
       {WideString(u"select a  \n  /* c */ from t\n \n\n\t-- d\n  \n\nselect b\r\r\n  /* e */\r\n -- f\n\n"),
        WideString(u"select a from t\r\n--begin_no_format\r\nselect   b ,\r\n    c\r\n--end_no_format\r\n\n\nselect d"),
        WideString(u"/* x */\n\n  select a,\n\n\n b from t where c = 1 and d = 2 -- y\n\n\n;\n\n  -- z\n")})
    texts.push_back(text);
  auto format = [vendor](const WideString& Text, bool Watched) {
    TTessaro driver(vendor);
    if (Watched) driver.OnTokenlizerToken = [](TLzComponent*, TSourceToken*) {};
    driver.SetSqlText(Text);
    const int32_t result = driver.PrettyPrint();
    return std::make_tuple(result, driver.FormattedSqlText().GetText(), driver.ErrorMessages());
  };
  for (const WideString& text : texts) EXPECT_EQ(format(text, false), format(text, true)) << WideToUtf8(text);
}

// The layout passes blanks by without making their tokens, also where it
// pads an operator and looks for the tokens around it: the blanks a parse
// leaves unmade stay so.
TEST_P(TokenRecordsTest, FormattingMakesNoBlank) {
  const uint8_t vendor = GetParam().Dialect->Vendor();
  for (const WideStringView text : {u"select a + b ,  c  -  1 from t where d * 2 > e / 3",
                                    u"update t set a = a  +  1 where b = c - d",
                                    u"select x from t order by y % 2 , z"}) {
    TTessaro driver(vendor);
    driver.SetSqlText(WideString(text));
    driver.Parse();
    const TLzTokenSlots& items = driver.SourceTokenList()->Items;
    std::vector<size_t> blanks;
    for (size_t i = 0; i < items.size(); ++i)
      if (items.IsUnmadeBlank(i)) blanks.push_back(i);
    ASSERT_GT(blanks.size(), 8u) << WideToUtf8(text);
    driver.PrettyPrint();
    for (const size_t i : blanks) EXPECT_TRUE(items.IsUnmadeBlank(i)) << WideToUtf8(text) << " entry " << i;
  }
}

// A blank read in place (as the formatting passes read it) says what its
// token, made after, holds: type, line breaks (lone CRs counted as the
// token's CR LF) and blanks; in a chunk's records and in the compact table.
TEST(TokenRecords, UnmadeBlanksReadInPlaceAreTheirTokens) {
  const WideStringView ends[] = {u"\n", u"\r", u"\r\n", u"\r\r\n\n", u"\n  \t", u"\t \r \r\n  "};
  WideString text;
  for (int i = 0; i < 12000; ++i) text += u"select c" + Utf8ToWide(std::to_string(i)) + u"  from t;" + WideString(ends[i % 6]);
  TTessaro driver(DbVMssql);
  driver.SetSqlText(text);
  ASSERT_EQ(driver.GetRawSqlStatements(), 0);
  TSourceTokenList* list = driver.SourceTokenList();
  ASSERT_FALSE(list->Items.Records()->Holds(1));  // the first chunk's blanks are in the compact table
  int blanks = 0;
  for (size_t i = 0; i < list->Items.size(); ++i) {
    const TLzTokenSlots::TUnmadeBlank blank = list->Items.UnmadeBlankAt(i);
    ASSERT_EQ(blank.Type != 0, list->Items.IsUnmadeBlank(i)) << i;
    ASSERT_EQ(list->Items.TokenUnlessUnmadeBlank(i) == nullptr, blank.Type != 0) << i;
    if (blank.Type == 0) continue;
    ++blanks;
    const TSourceToken* t = list->GetSourceTokens(static_cast<int>(i));
    ASSERT_EQ(blank.Type, t->TokenType) << i;
    ASSERT_EQ(blank.CountLinebreaks(), t->CountLinebreaks()) << i;
    ASSERT_EQ(CountSpacesAtEnd(blank.Text), CountSpacesAtEnd(t->SourceCode)) << i;
    if (!blank.CrLf) {
      ASSERT_EQ(blank.Text, t->SourceCode.View()) << i;
    }
    EXPECT_EQ(list->Items.UnmadeBlankAt(i).Type, 0) << i;  // made now
  }
  EXPECT_GT(blanks, 24000);
}

// The parser's feed over a statement's tokens, a run of the driver's entries
// whose blanks are not made (the text gets its closing line break): with
// layout passed or delivered, and with the comma deleted by a client or taken
// as a delimiter. Blanks passed stay unmade.
TEST_P(TokenRecordsTest, TheFeedReadsAStatementsRunAsItsTokens) {
  struct TCase {
    uint8_t Status;
    bool SkipLayout;
    const char* Want;
  };
  const TCase cases[] = {
      {TSourceToken::tsOriginal, true, "select|a|,|b|from|t|"},
      {TSourceToken::tsOriginal, false, "select| |a|,|  |b| |from| |t|\r\n|"},
      {TSourceToken::tsDeleted, true, "select|a|b|from|t|"},
      {TSourceToken::tsDelimiterTaken, false, "select| |a|  |b| |from| |t|\r\n|"},
  };
  for (const TCase& c : cases) {
    TTessaro driver(GetParam().Dialect->Vendor());
    driver.SetSqlText(u"select a,  b from t");
    ASSERT_EQ(driver.GetRawSqlStatements(), 0);
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    TSourceTokenList& tokens = driver.SqlStatements()->GetStatements(0)->SourceTokenList;
    EXPECT_NE(tokens.Items.Range(), nullptr);
    TSourceTokenList* list = driver.SourceTokenList();
    ASSERT_EQ(list->GetSourceTokens(3)->SourceCode.View(), u",");
    list->GetSourceTokens(3)->TokenStatus = c.Status;
    TLzCustomParser parser;
    parser.TokenList = &tokens;
    std::string seen;
    while (TSourceToken* t = parser.NextSourceToken(c.SkipLayout))
      seen += WideToUtf8(WideString(t->SourceCode.View())) + "|";
    EXPECT_EQ(seen, c.Want) << GetParam().Folder << " status " << int{c.Status};
    if (c.SkipLayout) {
      EXPECT_EQ(list->Items.Entry(4), nullptr) << GetParam().Folder;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dialects, TokenRecordsTest, ::testing::ValuesIn(DialectList()),
                         [](const auto& Info) { return std::string(Info.param.Folder); });

// A list a text is scanned into keeps records only: reading makes the
// tokens, and clearing the list frees what was made.
TEST(TokenRecords, ScanningIntoAListWritesRecords) {
  std::unique_ptr<TLzCustomLexer> lexer = DialectList().front().Dialect->CreateLexer();
  TSourceTokenList list(true);
  const int count = ScanTextToTokenList(*lexer, u"select a, b from t where c = 'd'", list);
  ASSERT_EQ(count, list.GetCount());
  ASSERT_NE(list.Items.Records(), nullptr);
  for (int i = 0; i < count; ++i) EXPECT_EQ(list.Items.Entry(static_cast<size_t>(i)), nullptr);
  const TSourceToken* quoted = list.GetSourceTokens(count - 1);
  EXPECT_EQ(quoted->SourceCode.View(), u"'d'");
  EXPECT_TRUE(quoted->SourceCode.IsSpan());
  EXPECT_EQ(quoted->Container(), nullptr);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.Items.Records(), nullptr);
  // Scanned again after the clear: records again.
  ScanTextToTokenList(*lexer, u"select 1", list);
  EXPECT_NE(list.Items.Records(), nullptr);
  EXPECT_EQ(list.GetSourceTokens(2)->SourceCode.View(), u"1");
}


// A scan into a list past the room of one chunk of records: every token a
// record, each with its own text, type and position, in every dialect.
TEST(TokenRecords, ScanningPastOneChunkOfRecords) {
  constexpr int kLines = 10000;  // 9 tokens a line: past the 65,534 records of a chunk
  WideString text;
  for (int i = 0; i < kLines; ++i) text += u"select c" + Utf8ToWide(std::to_string(i)) + u" from t;\n";
  for (const TLzDialectEntry& entry : DialectList()) {
    SCOPED_TRACE(entry.Folder);
    std::unique_ptr<TLzCustomLexer> lexer = entry.Dialect->CreateLexer();
    TSourceTokenList list(true);
    ASSERT_EQ(ScanTextToTokenList(*lexer, text, list), kLines * 9);
    for (size_t i = 0; i < list.Items.size(); ++i) ASSERT_EQ(list.Items.Entry(i), nullptr) << i;
    for (int line = 0; line < kLines; ++line) {
      const WideString name = u"c" + Utf8ToWide(std::to_string(line));
      const int n = static_cast<int>(name.size());
      const struct {
        WideString Text;
        uint8_t Type;
        int32_t Column;
      } expected[] = {{u"select", ttKeyword, 1},         {u" ", ttWhiteSpace, 7},     {name, ttIdentifier, 8},
                      {u" ", ttWhiteSpace, 8 + n},        {u"from", ttKeyword, 9 + n}, {u" ", ttWhiteSpace, 13 + n},
                      {u"t", ttIdentifier, 14 + n},       {u";", ttSemicolon, 15 + n}, {u"\n", ttReturn, 16 + n}};
      for (int k = 0; k < 9; ++k) {
        const TSourceToken* t = list.GetSourceTokens(line * 9 + k);
        ASSERT_EQ(t->SourceCode.View(), expected[k].Text) << line << " " << k;
        ASSERT_EQ(t->TokenType, expected[k].Type) << line << " " << k;
        ASSERT_EQ(t->XPosition, line + 1) << line << " " << k;
        ASSERT_EQ(t->YPosition, expected[k].Column) << line << " " << k;
      }
    }
  }
}

// What AddScanned keeps of a scanned token: a record while the token holds
// only what a scanner sets and its text is a span of a kept text; the token
// itself (its fields moved into a new object) for anything more. Either way
// the scanned token comes back as a new one, and reading the entry gives the
// same fields.
TEST(TokenRecords, AddScannedKeepsARecordOnlyForAPlainToken) {
  static const WideString kept = u"word";
  struct TCase {
    const char* Name;
    void (*Set)(TSourceToken&);
    bool Record;
    const char16_t* Text;
  };
  const TCase cases[] = {
      {"span", [](TSourceToken& t) { t.SourceCode.SetSpan(kept.data(), 4); }, true, u"word"},
      {"short span", [](TSourceToken& t) { t.SourceCode.SetSpan(kept.data() + 1, 2); }, true, u"or"},
      {"own copy", [](TSourceToken& t) { t.SourceCode = WideString(u"copy"); }, false, u"copy"},
      {"layout record",
       [](TSourceToken& t) {
         t.SourceCode.SetSpan(kept.data(), 4);
         t.SetSpacesAfter(2);
       },
       false, u"word"},
      {"clause kind",
       [](TSourceToken& t) {
         t.SourceCode.SetSpan(kept.data(), 4);
         t.ClauseKind = 3;
       },
       false, u"word"},
      {"object type",
       [](TSourceToken& t) {
         t.SourceCode.SetSpan(kept.data(), 4);
         t.DBObjType = 5;
       },
       false, u"word"},
      {"SQL*Plus line",
       [](TSourceToken& t) {
         t.SourceCode.SetSpan(kept.data(), 4);
         t.SqlPlusLine = true;
       },
       false, u"word"},
  };
  TSourceTokenList list(true);
  TSourceToken scanned;
  int index = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Set(scanned);
    scanned.TokenCode = 301;
    scanned.TokenType = ttKeyword;
    scanned.XPosition = 7;
    scanned.YPosition = 9;
    scanned.Vendor = 2;
    list.AddScanned(scanned);
    // The scanned token is a new one again.
    EXPECT_EQ(scanned.TokenCode, 0);
    EXPECT_EQ(scanned.TokenType, ttNotClassified);
    EXPECT_EQ(scanned.XPosition, -1);
    EXPECT_EQ(scanned.YPosition, -1);
    EXPECT_EQ(scanned.Vendor, 0);
    EXPECT_TRUE(scanned.SourceCode.empty());
    EXPECT_FALSE(scanned.HasLayout());
    EXPECT_EQ(scanned.ClauseKind, 0);
    EXPECT_EQ(scanned.DBObjType, 0);
    EXPECT_FALSE(scanned.SqlPlusLine);
    ASSERT_EQ(list.GetCount(), index + 1);
    EXPECT_EQ(list.Items.Entry(static_cast<size_t>(index)) == nullptr, c.Record);
    EXPECT_EQ(list.TokenTypeAt(index), ttKeyword);
    const TSourceToken* t = list.GetSourceTokens(index);
    EXPECT_EQ(t->SourceCode.View(), WideStringView(c.Text));
    EXPECT_EQ(t->TokenCode, 301);
    EXPECT_EQ(t->TokenType, ttKeyword);
    EXPECT_EQ(t->XPosition, 7);
    EXPECT_EQ(t->YPosition, 9);
    EXPECT_EQ(t->Vendor, 2);
    EXPECT_EQ(t->Container(), nullptr);
    EXPECT_EQ(t->ListIndex, -1);
    ++index;
  }
  const TSourceToken* layout = list.GetSourceTokens(3);
  EXPECT_EQ(layout->Layout().SpacesAfter, 2);
  EXPECT_EQ(list.GetSourceTokens(4)->ClauseKind, 3);
  EXPECT_EQ(list.GetSourceTokens(5)->DBObjType, 5);
  EXPECT_TRUE(list.GetSourceTokens(6)->SqlPlusLine);
}

// A scan into a list keeps the tokens a scanner makes with a text or a
// record of their own (a DB2 line continuation written CR LF, an Oracle bind
// name over two lines) as objects, between records, in order.
TEST(TokenRecords, ScannedTokensWithTextsOfTheirOwnStayObjects) {
  struct TCase {
    const char* Dialect;
    const char16_t* Text;
    std::vector<WideString> Tokens;
    std::vector<int> Objects;  // indexes of the entries kept as objects
  };
  const TCase cases[] = {
      {"db2", u"a \\ b", {u"a", u" ", u"\r\n", u" ", u"b"}, {2}},
      {"oracle", u"x :\"a\r\nb\" y", {u"x", u" ", u":\"ab\"", u" ", u"y"}, {2}},
      {"mssql", u"select [a b] from t", {u"select", u" ", u"[a b]", u" ", u"from", u" ", u"t"}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Dialect);
    const TLzDialectEntry* entry = nullptr;
    for (const TLzDialectEntry& e : DialectList())
      if (std::string(e.Folder) == c.Dialect) entry = &e;
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<TLzCustomLexer> lexer = entry->Dialect->CreateLexer();
    TSourceTokenList list(true);
    ASSERT_EQ(ScanTextToTokenList(*lexer, c.Text, list), static_cast<int>(c.Tokens.size()));
    std::vector<int> objects;
    for (int i = 0; i < list.GetCount(); ++i)
      if (list.Items.Entry(static_cast<size_t>(i)) != nullptr) objects.push_back(i);
    EXPECT_EQ(objects, c.Objects);
    for (int i = 0; i < list.GetCount(); ++i)
      EXPECT_EQ(list.GetSourceTokens(i)->SourceCode.View(), c.Tokens[static_cast<size_t>(i)]) << i;
  }
}

}  // namespace

namespace {

// A split list (a passed chunk whose blanks are compact, a last chunk still
// of records, statements showing runs of it) answers the same through each
// step a client may take, in turn: its count, the token at every index read
// so far (the same object), the text at indexes read late, and the
// statements' texts, which the list's changes leave as they were.
TEST(TokenRecords, ASplitListAnswersThroughAClientsSteps) {
  constexpr int kLines = 8000;  // 9 entries a line: past one chunk of records
  WideString text;
  std::vector<WideString> texts;  // the expected text at each index
  for (int i = 0; i < kLines; ++i) {
    const WideString name = u"c" + Utf8ToWide(std::to_string(i));
    text += u"select " + name + u" from t;\n";
    for (const WideString& part : {WideString(u"select"), WideString(u" "), name, WideString(u" "),
                                   WideString(u"from"), WideString(u" "), WideString(u"t"), WideString(u";"),
                                   WideString(u"\r\n")})
      texts.push_back(part);
  }
  TTessaro driver(DbVMssql);
  driver.SetSqlText(text);
  ASSERT_EQ(driver.GetRawSqlStatements(), 0);
  TSourceTokenList& list = *driver.SourceTokenList();
  ASSERT_EQ(list.GetCount(), kLines * 9);
  ASSERT_NE(list.Items.Records(), nullptr);
  ASSERT_TRUE(list.Items.IsUnmadeBlank(1));
  TLzStatementList& statements = *driver.SqlStatements();
  ASSERT_EQ(statements.Count(), kLines);
  auto statementText = [&statements](int Index) {
    WideString t;
    for (const TSourceToken* token : statements.GetStatements(Index)->SourceTokenList.Items)
      t += token->SourceCode.View();
    return t;
  };
  const int watched[] = {0, kLines / 2, kLines - 1};
  std::vector<WideString> statementTexts;
  for (int s : watched) statementTexts.push_back(statementText(s));

  // The model: the expected text at each index and the token read there (nil: none yet).
  std::vector<std::pair<WideString, TSourceToken*>> model;
  for (WideString& t : texts) model.emplace_back(std::move(t), nullptr);
  // A client's token: the list owns it once listed (and frees it with its
  // others, or when it deletes it).
  auto clientToken = [](const char16_t* Text) {
    auto* token = new TSourceToken();
    token->SourceCode = WideString(Text);
    return token;
  };
  TSourceToken* outside = nullptr;  // a token a client took out
  enum TStep { Read, AddAtEnd, ReplaceAt, TakeOut, PutBack, InsertAt, DeleteAt };
  const int lastLine = (kLines - 1) * 9;
  const struct {
    const char* Label;
    TStep Step;
    int Index;
  } steps[] = {
      {"a name in the passed chunk, from its record", Read, 9 * 10 + 2},
      {"a compact blank of the passed chunk", Read, 9 * 10 + 3},
      {"a line break of the passed chunk", Read, 9 * 10 + 8},
      {"the last entry, in the last chunk", Read, lastLine + 8},
      {"the same name again", Read, 9 * 10 + 2},
      {"a token added at the end while records are current", AddAtEnd, 0},
      {"a name read after the add", Read, lastLine + 2},
      {"a blank of the passed chunk read after the add", Read, 9 * 20 + 5},
      {"a client's token in place of one not made", ReplaceAt, 9 * 30 + 4},
      {"a token taken out", TakeOut, 9 * 40 + 2},
      {"a name read after the take-out", Read, 9 * 40 + 2},
      {"the token taken out put back", PutBack, 9 * 40 + 2},
      {"a client's token inserted first", InsertAt, 0},
      {"the first token deleted", DeleteAt, 0},
      {"a blank read after every change", Read, 9 * 50 + 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Label);
    const auto at = static_cast<size_t>(step.Index);
    switch (step.Step) {
      case Read: {
        TSourceToken* token = list.GetSourceTokens(step.Index);
        ASSERT_NE(token, nullptr);
        EXPECT_EQ(token->SourceCode.View(), model[at].first);
        if (model[at].second != nullptr) {
          EXPECT_EQ(token, model[at].second);
        }
        model[at].second = token;
        break;
      }
      case AddAtEnd: {
        TSourceToken* token = clientToken(u"added");
        EXPECT_EQ(list.Add(token), static_cast<int>(model.size()));
        model.emplace_back(u"added", token);
        break;
      }
      case ReplaceAt: {
        TSourceToken* token = clientToken(u"replaced");
        list.Replace(step.Index, token);
        model[at] = {u"replaced", token};
        break;
      }
      case TakeOut:
        outside = list.ExtractKeeping(step.Index);
        ASSERT_NE(outside, nullptr);
        EXPECT_EQ(outside->SourceCode.View(), model[at].first);
        model.erase(model.begin() + step.Index);
        break;
      case PutBack:
        EXPECT_EQ(list.TakeBack(step.Index, outside), step.Index);
        model.insert(model.begin() + step.Index, {WideString(outside->SourceCode.View()), outside});
        break;
      case InsertAt: {
        TSourceToken* token = clientToken(u"inserted");
        list.Insert(step.Index, token);
        model.insert(model.begin() + step.Index, {u"inserted", token});
        break;
      }
      case DeleteAt:
        list.Delete(step.Index);
        model.erase(model.begin() + step.Index);
        break;
    }
    ASSERT_EQ(list.GetCount(), static_cast<int>(model.size()));
    for (size_t i = 0; i < model.size(); ++i) {
      if (model[i].second != nullptr) {
        ASSERT_EQ(list.GetSourceTokens(static_cast<int>(i)), model[i].second) << i;
      }
    }
    for (size_t s = 0; s < std::size(watched); ++s) EXPECT_EQ(statementText(watched[s]), statementTexts[s]);
  }
  for (size_t i = 0; i < model.size(); ++i)
    ASSERT_EQ(list.GetSourceTokens(static_cast<int>(i))->SourceCode.View(), model[i].first) << i;
}

}  // namespace
