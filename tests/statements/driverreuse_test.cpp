// A driver keeps the buffers of a run for the next one. Runs on one driver,
// longer and shorter texts in turn, give the same tokens, statements, errors
// and parse trees as a fresh driver for each text; a token a client took out
// keeps its text when the next run writes into the reused buffer.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/chunksource.h"
#include "core/lifewatch.h"
#include "core/runarena.h"
#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "platform/widestrings.h"
#include "statements/common/insertstatement.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"
#include "tests/scannertestutil.h"
#include "sharedtestutil.h"

namespace {

// What a run leaves, field by field.
struct TRunImage {
  int32_t Result = 0;
  WideString Errors;
  std::vector<std::tuple<WideString, WideString, int32_t, int, int32_t, int32_t>> Tokens;
  std::vector<std::pair<int, WideString>> Statements;  // type and token texts
  WideString Rebuilt;
  bool operator==(const TRunImage&) const = default;
};

// How a run's text reaches the driver.
enum class TInputKind { Whole, Lines, File };

TRunImage RunOnce(TTessaro& Driver, const WideString& Text, TInputKind Kind, bool Parse,
              const std::filesystem::path& File) {
  Driver.Sqlfilename.clear();
  if (Kind == TInputKind::Whole) {
    Driver.SetSqlText(Text);
  } else if (Kind == TInputKind::Lines) {
    // Set line by line: the driver joins the lines itself.
    TWideStringList lines;
    lines.SetText(Text);
    Driver.SqlText.Clear();
    for (int i = 0; i < lines.Count(); ++i) Driver.SqlText.Add(lines[i]);
  } else {
    std::ofstream out(File, std::ios::binary);
    out << WideToUtf8(Text);
    out.close();
    Driver.Sqlfilename = Utf8ToWide(File.string());
  }
  TRunImage image;
  image.Result = Parse ? Driver.Parse() : Driver.GetRawSqlStatements();
  image.Errors = Driver.ErrorMessages();
  for (const TSourceToken* t : Driver.SourceTokenList()->Items)
    image.Tokens.emplace_back(WideString(t->SourceCode.View()), WideString(t->RareLayout().RawText.View()),
                              t->TokenCode, t->TokenType, t->XPosition, t->YPosition);
  if (TLzStatementList* statements = Driver.SqlStatements()) {
    for (int i = 0; i < statements->Count(); ++i) {
      TCustomSqlStatement* s = statements->GetStatements(i);
      WideString text;
      for (const TSourceToken* t : s->SourceTokenList.Items) text += t->SourceCode.View();
      image.Statements.emplace_back(s->SqlStatementType, std::move(text));
    }
  }
  if (Parse) image.Rebuilt = Driver.GetTextFromParseTree();
  return image;
}

class DriverReuseTest : public ::testing::TestWithParam<TLzDialectEntry> {
 protected:
  void SetUp() override {
    // Named by the process too: two test runs may share the directory.
    File = std::filesystem::temp_directory_path() /
           ("tessaro-reuse-" + std::string(GetParam().Folder) + "-" + std::to_string(::getpid()) + ".sql");
  }
  void TearDown() override { std::filesystem::remove(File); }
  std::filesystem::path File;
};

TEST_P(DriverReuseTest, RepeatedRunsGiveWhatAFreshDriverGives) {
  const TLzDialectEntry& d = GetParam();
  std::vector<scannertest::CorpusScript> corpus = scannertest::ReadCorpus(d.Folder);
  if (corpus.empty()) corpus = scannertest::ReadCorpus("mssql");
  if (corpus.empty()) TESSARO_SKIP_WITHOUT_SHARED("no corpus beside the project");
  std::sort(corpus.begin(), corpus.end(),
            [](const auto& a, const auto& b) { return a.Text.size() < b.Text.size(); });
  WideString longest;
  for (size_t i = corpus.size(); i-- > 0 && longest.size() < 60000;) longest += corpus[i].Text + u"\r\n";
  const WideString& smallest = corpus.front().Text;
  const WideString& middle = corpus[corpus.size() / 2].Text;

  // Longer and shorter in turn, each way of giving the text, scanned and
  // split only or parsed too; then text that fails to scan, and a long one again.
  struct TStep {
    const WideString* Text;
    TInputKind Kind;
    bool Parse;
  };
  const WideString unterminated = u"select 'never closed\r\n" + smallest;
  const std::vector<TStep> steps = {
      {&longest, TInputKind::Whole, false}, {&smallest, TInputKind::Whole, false},
      {&middle, TInputKind::Lines, true},   {&longest, TInputKind::File, true},
      {&smallest, TInputKind::File, true},  {&unterminated, TInputKind::Whole, true},
      {&middle, TInputKind::Whole, false},  {&longest, TInputKind::Lines, false},
  };
  TTessaro reused(d.Dialect->Vendor());
  for (size_t i = 0; i < steps.size(); ++i) {
    const TStep& s = steps[i];
    TTessaro fresh(d.Dialect->Vendor());
    const TRunImage want = RunOnce(fresh, *s.Text, s.Kind, s.Parse, File);
    const TRunImage got = RunOnce(reused, *s.Text, s.Kind, s.Parse, File);
    ASSERT_FALSE(want.Tokens.empty()) << d.Folder << " step " << i;
    EXPECT_EQ(got.Result, want.Result) << d.Folder << " step " << i;
    EXPECT_EQ(got.Errors, want.Errors) << d.Folder << " step " << i;
    EXPECT_EQ(got.Tokens, want.Tokens) << d.Folder << " step " << i;
    EXPECT_EQ(got.Statements, want.Statements) << d.Folder << " step " << i;
    EXPECT_EQ(got.Rebuilt, want.Rebuilt) << d.Folder << " step " << i;
  }
}

// A token taken out of the driver's list keeps its texts (the text and the
// raw text of blanks at a line end) after the next run reuses the buffer they
// were spans of.
TEST_P(DriverReuseTest, TokenTakenOutKeepsItsTextAcrossRuns) {
  TTessaro driver(GetParam().Dialect->Vendor());
  driver.SetSqlText(u"select alpha   \r\nfrom beta;\r\n");
  driver.GetRawSqlStatements();
  TSourceTokenList* list = driver.SourceTokenList();
  int word = -1, blanks = -1;
  for (int i = 0; i < list->GetCount(); ++i) {
    const TSourceToken* t = list->Items[static_cast<size_t>(i)];
    if (word < 0 && t->SourceCode.View() == u"alpha") word = i;
    if (blanks < 0 && t->TokenType == ttWhiteSpace && t->RareLayout().RawText.View() == u"   ") blanks = i;
  }
  ASSERT_GE(word, 0);
  ASSERT_GE(blanks, 0);
  std::unique_ptr<TSourceToken> blank(list->Extract(blanks));
  std::unique_ptr<TSourceToken> taken(list->Extract(word));
  ASSERT_TRUE(blank->RareLayout().RawText.View() == u"   ");

  // Shorter: written over the same units.
  driver.SetSqlText(u"update zzzzzzzzz;\r\n");
  driver.GetRawSqlStatements();
  EXPECT_EQ(taken->SourceCode.View(), u"alpha");
  EXPECT_EQ(blank->RareLayout().RawText.View(), u"   ");
}

// Each run's objects come from an arena of the run, which goes back when the
// next run starts or the driver goes; whatever a run made and did not free
// one by one (it abandoned what needs no destructor) leaves nothing behind:
// run after run of the same text, the chunks in use stay the same and the
// general heap within a few kilobytes (its own caches move a little).
TEST_P(DriverReuseTest, EachRunGivesItsMemoryBack) {
  const TLzDialectEntry& d = GetParam();
  std::vector<scannertest::CorpusScript> corpus = scannertest::ReadCorpus(d.Folder);
  if (corpus.empty()) corpus = scannertest::ReadCorpus("mssql");
  if (corpus.empty()) TESSARO_SKIP_WITHOUT_SHARED("no corpus beside the project");
  WideString text;
  for (size_t i = 0; i < corpus.size() && text.size() < 200000; ++i) text += corpus[i].Text + u"\r\n";
  const size_t arenas = TLzRunArena::OpenedCount();
  {
    TTessaro driver(d.Dialect->Vendor());
    std::vector<size_t> heap, chunks;
    for (int run = 0; run < 5; ++run) {
      driver.SetSqlText(text);
      driver.PrettyPrint();
      EXPECT_LE(TLzRunArena::OpenedCount(), arenas + 1) << d.Folder << " run " << run;
      heap.push_back(mallinfo2().uordblks);
      chunks.push_back(chunksource::InUseBytes());
    }
    EXPECT_LT(heap[4], heap[2] + 16 * 1024) << d.Folder;
    EXPECT_EQ(chunks[4], chunks[2]) << d.Folder;
  }
  EXPECT_EQ(TLzRunArena::OpenedCount(), arenas) << d.Folder;
}

// A driver made after one ended runs in the buffers the ended one had (its
// text and its token room), when they are not more than four times what the
// run needs: a small run leaves them to a large one.
TEST(DriverSpareBuffers, ANewDriverRunsInTheBuffersOfOneThatEnded) {
  // Longer than the text of any other test here (in units and in tokens),
  // so that its buffers are the ones kept.
  const WideString line = u"select a, b from t where c = 1;\r\n";
  WideString script, half;
  for (int i = 0; i < 30000; ++i) {
    script += line;
    if (i < 15000) half += line;
  }
  const WideChar* text = nullptr;
  TSourceToken* const* room = nullptr;
  {
    TTessaro first(DbVMssql);
    first.SetSqlText(script);
    ASSERT_EQ(first.GetRawSqlStatements(), 0);
    text = first.SourceTokenList()->Items.front()->SourceCode.View().data();
    room = first.SourceTokenList()->Items.data();
  }
  TTessaro small(DbVMssql);
  small.SetSqlText(u"select 1;");
  ASSERT_EQ(small.GetRawSqlStatements(), 0);
  EXPECT_NE(small.SourceTokenList()->Items.data(), room);
  EXPECT_NE(small.SourceTokenList()->Items.front()->SourceCode.View().data(), text);

  TTessaro second(DbVMssql);
  second.SetSqlText(half);
  ASSERT_EQ(second.GetRawSqlStatements(), 0);
  EXPECT_EQ(second.SourceTokenList()->Items.data(), room);
  EXPECT_EQ(second.SourceTokenList()->Items.front()->SourceCode.View().data(), text);
  EXPECT_EQ(second.SqlStatements()->Count(), 15000);
}

INSTANTIATE_TEST_SUITE_P(Dialects, DriverReuseTest, ::testing::ValuesIn(DialectList()),
                         [](const auto& info) { return std::string(info.param.Folder); });

}  // namespace

namespace {

// The statements of a run, with their parse trees, clause models and
// printers, go with the run's arena unfreed once what they hold on the
// general heap is released; a statement a client watches is freed instead.
// A driver that loads and prints script after script writes each into the
// rooms of the last one's input and output when they fit, prints what a
// fresh driver prints, and after a large script lets the large rooms go.
TEST(DriverTextRooms, RunsReuseFittingRoomsAndLetLargeOnesGo) {
  const WideString line = u"select a, b from t where c = 1;\r\n";
  WideString large;
  for (int i = 0; i < 20000; ++i) large += line;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tessaro-rooms-" + std::to_string(::getpid()) + ".sql");
  auto print = [&file](TTessaro& Driver, const WideString& Text) {
    std::ofstream out(file, std::ios::binary);
    out << WideToUtf8(Text);
    out.close();
    Driver.Sqlfilename = Utf8ToWide(file.string());
    EXPECT_EQ(Driver.PrettyPrint(), 0);
    return Driver.FormattedSqlText().GetText();
  };
  const struct {
    const char* Label;
    const WideString& Text;
    bool SameRooms;
  } runs[] = {{"large", large, false}, {"large again", large, true}, {"small after large", line, false}};
  TTessaro driver(DbVMssql);
  const WideChar* input = nullptr;
  const WideChar* output = nullptr;
  for (const auto& r : runs) {
    SCOPED_TRACE(r.Label);
    WideString expected;
    {
      TTessaro fresh(DbVMssql);
      expected = print(fresh, r.Text);
    }
    EXPECT_EQ(print(driver, r.Text), expected);
    const WideString* in = driver.SqlText.JoinedText();
    const WideString* out = driver.FormattedSqlText().JoinedText();
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    if (r.SameRooms) {
      EXPECT_EQ(in->data(), input);
      EXPECT_EQ(out->data(), output);
    }
    EXPECT_LE(in->capacity(), 4 * in->size() + 65536);
    EXPECT_LE(out->capacity(), 4 * out->size() + 65536);
    input = in->data();
    output = out->data();
  }
  std::filesystem::remove(file);
}

TEST(StatementRelease, ParsedStatementsGoWithTheirRunArena) {
  TTessaro driver(0);
  driver.SetSqlText(
      u"select a.x, count(*) n from t a join u b on a.id = b.id where a.y > 1 group by a.x order by a.x desc;\n"
      u"insert into t (x, y) values (1, 2), (3, 4);\n"
      u"update t set x = 1 from t join u on t.id = u.id where t.y = 2;\n"
      u"delete from t where x in (select x from u);\n"
      u"select 1;\n");
  ASSERT_EQ(driver.ParseSqlStatements(), 0);
  TLzStatementList* list = driver.SqlStatements();
  ASSERT_EQ(list->Count(), 5);
  TLzRunArena* arena = TLzRunArena::OpenArenaOf(list->GetStatements(0));
  if (arena == nullptr) GTEST_SKIP() << "built without run arenas";
  TCustomSqlStatement* watched = list->Extract(4);
  TLzWatched<TCustomSqlStatement> flag = Watch(watched);
  while (list->Count() > 0) {
    TCustomSqlStatement* statement = list->Extract(0);
    const std::string name = WideToUtf8(statement->ClassName());
    const int64_t live = arena->LiveObjects();
    TLzAbandonBatch batch;
    EXPECT_TRUE(statement->AbandonTreeInto(batch)) << name;
    batch.Flush();
    // The statement and the many objects of its parse.
    EXPECT_LT(arena->LiveObjects(), live - 10) << name;
  }
  TLzAbandonBatch batch;
  EXPECT_FALSE(watched->AbandonTreeInto(batch));
  delete watched;
  EXPECT_TRUE(flag.Gone());
}

// The plain nodes of a parse (holding nothing of their own) go with their
// run's arena by their count alone; a node that gained something after it was
// kept is visited instead: its life flag reads gone, what it holds is freed
// (the sanitizer build checks that nothing leaks), and every object of the
// run is accounted for, so the run's arena goes back once the next run starts.
TEST(StatementRelease, PlainNodesThatGainSomethingAreVisited) {
  const struct {
    const char* gain;
    void (*make)(TLz_Node* Node);
  } cases[] = {
      {"life flag", [](TLz_Node* Node) { (void)Watch(Node); }},
      {"name", [](TLz_Node* Node) { Node->SetName(u"kept by a client"); }},
      {"layout record",
       [](TLz_Node* Node) { Node->EditLayout().OutputText = u"a text longer than any in-place buffer"; }},
      {"child made by a client", [](TLz_Node* Node) { new TSourceToken(Node); }},
      {"token list", [](TLz_Node* Node) { Node->GetTokenList()->Add(nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gain);
    const size_t arenas = TLzRunArena::OpenedCount();
    {
      TTessaro driver(0);
      driver.SetSqlText(u"select a, b from t where c = 1 and d in (1, 2, 3);\nselect 2;\n");
      ASSERT_EQ(driver.ParseSqlStatements(), 0);
      if (TLzRunArena::OpenArenaOf(driver.SqlStatements()->GetStatements(0)) == nullptr)
        GTEST_SKIP() << "built without run arenas";
      TCustomSqlStatement* statement = driver.SqlStatements()->GetStatements(0);
      std::vector<TLz_Node*> plain;
      for (const auto& node : statement->OwnedNodes)
        if (node != nullptr && (node->ComponentState & TLzComponent::Plain) != 0) plain.push_back(node.get());
      ASSERT_GE(plain.size(), 10u);
      TLz_Node* node = plain[plain.size() / 2];
      c.make(node);
      EXPECT_EQ(node->ComponentState & TLzComponent::Plain, 0);
      // Its neighbours stay plain.
      EXPECT_NE(plain.front()->ComponentState & TLzComponent::Plain, 0);
      EXPECT_NE(plain.back()->ComponentState & TLzComponent::Plain, 0);
      TLzWatched<TLz_Node> flag = Watch(node);
      driver.SetSqlText(u"select 3;\n");
      ASSERT_EQ(driver.ParseSqlStatements(), 0);
      EXPECT_TRUE(flag.Gone());
      EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
    }
    EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
  }
}

// A new clause object (made by Make in the arena current, S's), kept by S as
// the parse's nodes are.
template <class Make>
auto KeptPlain(TCustomSqlStatement* S, Make Make_) {
  TLzPrinterDeferral deferral;
  auto* node = Make_();
  node->Statement = S;
  S->KeepNode(node);
  return node;
}

// The plain comparison c = 1 of S's WHERE condition (... and ...), its
// operands not made yet; nil if it is not so.
TLzCustomExpression* PendingComparison(TCustomSqlStatement* S) {
  auto* where = dynamic_cast<TLzCustomExpression*>(S->WhereClause);
  auto* left = where != nullptr ? dynamic_cast<TLzCustomExpression*>(where->lexpr.Peek()) : nullptr;
  if (left == nullptr || left->lexpr.PendingName() == nullptr) return nullptr;
  EXPECT_NE(left->ComponentState & TLzComponent::Plain, 0);
  return left;
}

// A clause object kept plain holds what it gains next to it in the run's
// arena, or reports the gain and is visited: either way every object of the
// run is accounted for, so the arena goes back once the next run starts (a
// gain neither kept there nor reported would keep it, or free it early). Each
// gain is made while the run's arena is current, as an analysis makes it.
TEST(StatementRelease, ClauseObjectsKeptPlainKeepOrReportTheirGains) {
  const struct {
    const char* gain;
    TLz_Node* (*make)(TCustomSqlStatement* S);
    bool staysPlain;
  } cases[] = {
      {"table: rare texts written",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzTable* t = KeptPlain(S, [] { return new TLzTable(); });
         t->SetRare(&TLzTable::TRareFields::TableAliasOverride, u"an alias longer than a few characters");
         t->SetDblink(u"a link");
         EXPECT_EQ(WideToUtf8(t->GetTableAlias()), "an alias longer than a few characters");
         return t;
       },
       true},
      {"field: rare texts written",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzField* f = KeptPlain(S, [] { return new TLzField(); });
         f->SetFieldAlias(u"an alias longer than a few characters");
         f->SetFieldPrefix(u"p");
         return f;
       },
       true},
      {"table: column list made on use",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzTable* t = KeptPlain(S, [] { return new TLzTable(); });
         EXPECT_EQ(t->Fields->Count(), 0);
         return t;
       },
       false},
      {"table: flags, type and owner statement written",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzTable* t = KeptPlain(S, [] { return new TLzTable(); });
         t->IsTable = t->HintsWithKeyword = t->HintsBeforeAlias = true;
         t->TableType = 7;
         t->OwnerStatement = S;
         return t;
       },
       true},
      {"join: nesting and alias written",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzJoin* j = KeptPlain(S, [] { return new TLzJoin(); });
         j->NestedLevel = 2;
         j->Alias = u"an alias longer than a few characters";
         j->AliasWithAs = true;
         return j;
       },
       true},
      {"field list: row tokens written",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzFieldList* l = KeptPlain(S, [] { return TLzFieldList::Create(false); });
         l->RowOpenToken = S->GetStartToken();
         l->RowCloseToken = S->GetEndToken();
         return l;
       },
       true},
      {"table: constraint list made on use",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzTable* t = KeptPlain(S, [] { return new TLzTable(); });
         EXPECT_NE(t->TableConstraints.get(), nullptr);
         return t;
       },
       false},
      {"field: constraint list made on use",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzField* f = KeptPlain(S, [] { return new TLzField(); });
         EXPECT_NE(f->ColumnConstraints.get(), nullptr);
         return f;
       },
       false},
      {"owning table list: item taken",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzTableList* l = KeptPlain(S, [] { return TLzTableList::Create(true); });
         l->Add(new TLzTable());
         return l;
       },
       false},
      {"field: child added and removed",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzField* f = KeptPlain(S, [] { return new TLzField(); });
         delete new TSourceToken(f);
         EXPECT_EQ(f->ComponentCount(), 0);
         return f;
       },
       false},
      {"ORDER BY list of the parse: watched",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         auto* select = dynamic_cast<TSelectSqlStatement*>(S);
         if (select == nullptr) return nullptr;
         EXPECT_NE(select->SortClause->ComponentState & TLzComponent::Plain, 0);
         (void)Watch(select->SortClause);
         return select->SortClause;
       },
       false},
      {"comparison: operands made at their first read",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzCustomExpression* left = PendingComparison(S);
         if (left == nullptr) return nullptr;
         EXPECT_NE(left->lexpr.Get(), nullptr);
         // The constant 1 of the constant expression on the right.
         auto* constant = dynamic_cast<TLzCustomExpression*>(left->rexpr.Get());
         if (constant == nullptr || constant->lexpr.PendingToken() == nullptr) return nullptr;
         EXPECT_NE(constant->lexpr.Get(), nullptr);
         // Still counted: held by the comparison it was made for.
         EXPECT_NE(constant->ComponentState & TLzComponent::Held, 0);
         return left;
       },
       true},
      {"comparison: operand made at its first read, then given a token list",
       [](TCustomSqlStatement* S) -> TLz_Node* {
         TLzCustomExpression* left = PendingComparison(S);
         if (left == nullptr) return nullptr;
         EXPECT_EQ(left->lexpr->GetTokenList()->GetCount(), 0);
         return left;
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gain);
    const size_t arenas = TLzRunArena::OpenedCount();
    {
      TTessaro driver(0);
      driver.SetSqlText(u"select f(a), b from t where c = 1 and d > 2 order by b;\nselect 2;\n");
      ASSERT_EQ(driver.ParseSqlStatements(), 0);
      TCustomSqlStatement* statement = driver.SqlStatements()->GetStatements(0);
      if (TLzRunArena::OpenArenaOf(statement) == nullptr) GTEST_SKIP() << "built without run arenas";
      TLz_Node* node;
      {
        TLzArenaScope scope(TLzRunArena::OpenArenaOf(statement));
        node = c.make(statement);
      }
      ASSERT_NE(node, nullptr);
      EXPECT_EQ((node->ComponentState & TLzComponent::Plain) != 0, c.staysPlain);
      driver.SetSqlText(u"select 3;\n");
      ASSERT_EQ(driver.ParseSqlStatements(), 0);
      EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
    }
    EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
  }
}

// A plain node's token list made by the parse is plain too, counted with the
// node; watched by a client, it makes every node of its run visited, and its
// life flag reads gone once the next run starts. (A node's only token is kept
// without a list: IS NOT NULL gives a node several.)
TEST(StatementRelease, APlainTokenListThatGainsSomethingIsVisited) {
  const size_t arenas = TLzRunArena::OpenedCount();
  {
    TTessaro driver(0);
    driver.SetSqlText(u"select a, 'x' from t where c = 1 and d in (1, 2, 3) and e is not null;\n");
    ASSERT_EQ(driver.ParseSqlStatements(), 0);
    TCustomSqlStatement* statement = driver.SqlStatements()->GetStatements(0);
    if (TLzRunArena::OpenArenaOf(statement) == nullptr) GTEST_SKIP() << "built without run arenas";
    TSourceTokenList* list = nullptr;
    for (const auto& node : statement->OwnedNodes)
      if (node != nullptr && (node->ComponentState & TLzComponent::Plain) != 0 && node->TokenList.IfMade() != nullptr &&
          (node->TokenList->ComponentState & TLzComponent::Plain) != 0)
        list = node->TokenList.get();
    ASSERT_NE(list, nullptr);
    TLzWatched<TSourceTokenList> flag = Watch(list);
    EXPECT_EQ(list->ComponentState & TLzComponent::Plain, 0);
    driver.SetSqlText(u"select 3;\n");
    ASSERT_EQ(driver.ParseSqlStatements(), 0);
    EXPECT_TRUE(flag.Gone());
    EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
  }
  EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
}

// The driver's tokens made in a run's arena are plain: they go with it by
// their count. A token that gains something is visited instead (its life flag
// reads gone, what it holds is freed, and every object of the run is
// accounted for, so the arena goes back); a text of its own or a layout
// record made next to it leaves it plain, the arena keeping the text.
TEST(TokenRelease, PlainTokensThatGainSomethingAreVisited) {
  const struct {
    const char* gain;
    void (*make)(TSourceToken* Token, TSourceToken* Other);
    bool staysPlain;
  } cases[] = {
      {"life flag", [](TSourceToken* Token, TSourceToken*) { (void)Watch(Token); }, false},
      {"name", [](TSourceToken* Token, TSourceToken*) { Token->SetName(u"kept by a client"); }, false},
      {"child made by a client", [](TSourceToken* Token, TSourceToken*) { new TSourceToken(Token); }, false},
      {"linked tokens made outside the run",
       [](TSourceToken* Token, TSourceToken* Other) { Token->GetLinkedTokens()->Add(Other); }, false},
      {"linked tokens made in the run's arena",
       [](TSourceToken* Token, TSourceToken* Other) {
         TLzArenaScope scope(TLzRunArena::OpenArenaOf(Token));
         Token->GetLinkedTokens()->Add(Other);
       },
       true},
      {"linked tokens kept next to the token, rare links set",
       [](TSourceToken* Token, TSourceToken* Other) {
         for (int i = 0; i < 3; ++i) Token->AddLinkedToken(Other);
         Token->SetDeclarationToken(Other);
         Token->SetLastLinkedColumn(Other);
       },
       true},
      {"linked tokens kept next to the token, then asked for in the run's arena",
       [](TSourceToken* Token, TSourceToken* Other) {
         Token->AddLinkedToken(Other);
         Token->AddLinkedToken(Other);
         TLzArenaScope scope(TLzRunArena::OpenArenaOf(Token));
         EXPECT_EQ(Token->GetLinkedTokens()->GetCount(), 2);
       },
       true},
      {"text changed", [](TSourceToken* Token, TSourceToken*) { Token->SetAsText(u"a changed text, long enough"); },
       true},
      {"text read as a string",
       [](TSourceToken* Token, TSourceToken*) { EXPECT_EQ(WideToUtf8(Token->GetAsText()), "where"); }, true},
      {"raw text in the layout record",
       [](TSourceToken* Token, TSourceToken*) { Token->EditRareLayout().RawText = u"a raw text, long enough"; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gain);
    const size_t arenas = TLzRunArena::OpenedCount();
    {
      TTessaro driver(0);
      driver.SetSqlText(u"select a, b from t where c = 1;\nselect 2;\n");
      ASSERT_EQ(driver.ParseSqlStatements(), 0);
      TSourceTokenList* tokens = driver.SourceTokenList();
      // A keyword: the parse links no tokens to it.
      TSourceToken* token = tokens->GetSourceTokens(11);
      ASSERT_EQ(WideToUtf8(token->SourceCode.View()), "where");
      if (TLzRunArena::OpenArenaOf(token) == nullptr) GTEST_SKIP() << "built without run arenas";
      ASSERT_NE(token->ComponentState & TLzComponent::Plain, 0);
      ASSERT_EQ(token->FindLinkedTokens(), nullptr);
      c.make(token, tokens->GetSourceTokens(13));
      EXPECT_EQ((token->ComponentState & TLzComponent::Plain) != 0, c.staysPlain);
      EXPECT_FALSE(token->SourceCode.HasHeapCopy());
      // Its neighbours stay plain.
      EXPECT_NE(tokens->GetSourceTokens(0)->ComponentState & TLzComponent::Plain, 0);
      EXPECT_NE(tokens->GetSourceTokens(15)->ComponentState & TLzComponent::Plain, 0);
      TLzWatched<TSourceToken> flag = Watch(token);
      driver.SetSqlText(u"select 3;\n");
      ASSERT_EQ(driver.ParseSqlStatements(), 0);
      EXPECT_TRUE(flag.Gone());
      EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
    }
    EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
  }
}

// Tokens a client takes out, puts back or replaces change the entries: the
// list visits every token on release, and what the client holds stays its own.
TEST(TokenRelease, EntriesAClientChangesAreAllVisited) {
  const size_t arenas = TLzRunArena::OpenedCount();
  WideString movedOut;
  TTokenText kept;
  {
    TTessaro driver(0);
    driver.SetSqlText(u"select a, b from t where c = 1;\n");
    ASSERT_EQ(driver.ParseSqlStatements(), 0);
    TSourceTokenList* tokens = driver.SourceTokenList();
    TSourceToken* taken = tokens->Extract(9);  // "t"
    ASSERT_EQ(WideToUtf8(taken->SourceCode.View()), "t");
    auto* replacement = new TSourceToken();
    replacement->SetAsText(u"u");
    tokens->Replace(2, replacement);  // "a" set aside
    TSourceToken* plain = tokens->GetSourceTokens(12);  // "c"
    ASSERT_EQ(WideToUtf8(plain->SourceCode.View()), "c");
    plain->SetAsText(u"a text the arena keeps");
    // Moved into a text of no arena: a copy of its own, read after the run.
    kept = std::move(plain->SourceCode);
    EXPECT_TRUE(kept.HasHeapCopy());
    TLzWatched<TSourceToken> flag = Watch(tokens->GetSourceTokens(4));
    driver.SetSqlText(u"select 3;\n");
    ASSERT_EQ(driver.ParseSqlStatements(), 0);
    EXPECT_TRUE(flag.Gone());
    EXPECT_EQ(WideToUtf8(taken->SourceCode.View()), "t");
    delete taken;
  }
  EXPECT_EQ(WideToUtf8(kept.View()), "a text the arena keeps");
  EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
}

}  // namespace

namespace {

// The statements of a split that hold nothing beyond their plain nodes are
// counted by the driver and go with their run's arena by that count, unread;
// a statement that gains something is visited instead. Each case gains one
// thing on one statement of each kind in turn: the others stay counted, its
// life flag reads gone after the next run, and every object of the first run
// is accounted for (its arena goes back; a wrong count keeps it or frees it
// early, which the sanitizer build reports), with nothing leaked.
TEST(StatementRelease, CountedStatementsThatGainSomethingAreVisited) {
  const struct {
    const char* gain;
    void (*make)(TTessaro& Driver, int Index, TCustomSqlStatement* Statement);
    bool staysCounted;
  } cases[] = {
      {"nothing", [](TTessaro&, int, TCustomSqlStatement*) {}, true},
      {"extras",
       [](TTessaro&, int, TCustomSqlStatement* S) {
         S->SetOnTable([](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable*) {});
       },
       false},
      {"heap text",
       [](TTessaro&, int, TCustomSqlStatement* S) { S->SetHintText(u"/* a hint text, long enough */"); }, false},
      {"taken out and put back",
       [](TTessaro& D, int I, TCustomSqlStatement*) { EXPECT_TRUE(D.PutBackStatement(I, D.TakeOutStatement(I))); },
       false},
      {"watched", [](TTessaro&, int, TCustomSqlStatement* S) { (void)Watch(S); }, false},
      {"parsed", [](TTessaro&, int, TCustomSqlStatement* S) { EXPECT_EQ(S->Parse(), 0); }, false},
      {"syntax checked", [](TTessaro&, int, TCustomSqlStatement* S) { EXPECT_EQ(S->CheckSyntax(), 0); }, false},
      {"client-made child", [](TTessaro&, int, TCustomSqlStatement* S) { new TSourceToken(S); }, false},
      {"handed out by the list",
       [](TTessaro& D, int I, TCustomSqlStatement*) { (void)D.SqlStatements()->GetStatements(I); }, false},
  };
  for (const auto& c : cases) {
    for (int index = 0; index < 4; ++index) {
      SCOPED_TRACE(std::string(c.gain) + " on statement " + std::to_string(index));
      const size_t arenas = TLzRunArena::OpenedCount();
      {
        TTessaro driver(0);
        driver.SetSqlText(u"select a from t where b = 2;\ninsert into t (a) values (1);\n"
                          u"update v set d = 4 where e = 5;\ndelete from u where c = 3;\n");
        ASSERT_EQ(driver.GetRawSqlStatements(), 0);
        // Read without the list's accessor, which hands a statement out.
        const std::vector<TCustomSqlStatement*>& items = *driver.SqlStatements()->Items;
        ASSERT_EQ(items.size(), 4u);
        if (TLzRunArena::OpenArenaOf(items[0]) == nullptr) GTEST_SKIP() << "built without run arenas";
        for (TCustomSqlStatement* s : items) ASSERT_TRUE(s->IsCounted()) << WideToUtf8(s->ClassName());
        TCustomSqlStatement* statement = items[static_cast<size_t>(index)];
        c.make(driver, index, statement);
        ASSERT_EQ(items.size(), 4u);
        ASSERT_EQ(items[static_cast<size_t>(index)], statement);
        for (TCustomSqlStatement* s : items) EXPECT_EQ(s->IsCounted(), s != statement || c.staysCounted);
        // Watched, a statement goes the full way.
        TLzWatched<TCustomSqlStatement> flag;
        if (!c.staysCounted) flag = Watch(statement);
        driver.SetSqlText(u"select 3;\n");
        ASSERT_EQ(driver.GetRawSqlStatements(), 0);
        EXPECT_EQ(flag.Gone(), !c.staysCounted);
        EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
      }
      EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
    }
  }
}

}  // namespace

namespace {

// A part a statement's parse or analysis made late: a variable's value, a row
// of values, a join's item list, else its first table.
TLz_Node* LastMadePart(TCustomSqlStatement* S) {
  if (TLzValueList* values = S->FParams.IfMade(); values != nullptr && values->Count() > 0) return values->First();
  if (auto* insert = dynamic_cast<TInsertSqlStatement*>(S); insert != nullptr && !insert->MultiValues.empty())
    return insert->MultiValues.back();
  if (auto* select = dynamic_cast<TSelectSqlStatement*>(S); select != nullptr && select->JoinTables->Count() > 0)
    if (TLzJoinItemList* items = select->JoinTables->GetItems(0)->JoinItems.IfMade()) return items;
  return S->Tables->GetTables(0);
}

// The clause objects of an analysis are kept with the statement's parse nodes,
// so that a parsed INSERT (its rows of values too), UPDATE (its variables
// too), DELETE or SELECT (its join item lists and type names too) still goes
// by its count; each way of gaining
// something through its model makes it leave the count and be visited, and
// every object of the run is accounted for either way (its arena goes back; a
// wrong count keeps it or frees it early, which the sanitizer build reports).
TEST(StatementRelease, ParsedStatementsGoByTheirCountUntilTheyGainSomething) {
  // Each script's first Counted statements are counted after the parse.
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
    size_t Counted;
  } scripts[] = {
      {DbVOracle,
       u"insert into t (a, b) values (1, 2);\nupdate v set d = 4 where e = 5;\n"
       u"delete from u where c = 3;\nselect a, b from t where b = 2;\n",
       3},
      {DbVMssql,
       u"insert into t (a, b) values (1, 2), (3, 4);\n"
       u"select t.a from t inner join u on t.a = u.a join w on w.b = u.b where t.b = 2;\n"
       u"select cast(a as varchar(10)) n from t where b = 2;\n"
       u"update t set a = @a where b = @b;\n",
       4},
  };
  const struct {
    const char* gain;
    void (*make)(TCustomSqlStatement* Statement);
    bool staysCounted;
  } cases[] = {
      {"nothing", [](TCustomSqlStatement*) {}, true},
      {"analysis read",
       [](TCustomSqlStatement* S) {
         ASSERT_GT(S->Tables->Count(), 0);
         EXPECT_FALSE(S->Tables->GetTables(0)->GetTableName().empty());
         EXPECT_GE(S->Fields->Count(), 0);
       },
       true},
      // Outside its run, a new model comes from the general heap and a
      // parse needs a parser of the statement's own.
      {"analysed again", [](TCustomSqlStatement* S) { EXPECT_EQ(S->ParseStatement(nullptr, true), 0); }, false},
      {"parsed again", [](TCustomSqlStatement* S) { EXPECT_EQ(S->Parse(), 0); }, false},
      {"analysed again in its run's arena",
       [](TCustomSqlStatement* S) {
         TLzArenaScope scope(TLzRunArena::OpenArenaOf(S));
         for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(S->ParseStatement(nullptr, true), 0);
       },
       true},
      {"fields cleared and freed", [](TCustomSqlStatement* S) { S->Fields->ClearAndFree(); }, true},
      {"clause object watched", [](TCustomSqlStatement* S) { (void)Watch(S->Tables->GetTables(0)); }, false},
      {"client-made child of a clause object",
       [](TCustomSqlStatement* S) { new TSourceToken(S->Tables->GetTables(0)); }, false},
      {"child removed from a clause object",
       [](TCustomSqlStatement* S) { delete new TSourceToken(S->Tables->GetTables(0)); }, false},
      {"analysed again in its run's arena, then a clause object watched",
       [](TCustomSqlStatement* S) {
         TLzArenaScope scope(TLzRunArena::OpenArenaOf(S));
         EXPECT_EQ(S->ParseStatement(nullptr, true), 0);
         (void)Watch(S->Tables->GetTables(0));
       },
       false},
      {"last made part watched", [](TCustomSqlStatement* S) { (void)Watch(LastMadePart(S)); }, false},
      {"client-made child of the last made part", [](TCustomSqlStatement* S) { new TSourceToken(LastMadePart(S)); },
       false},
  };
  for (const auto& script : scripts) {
    for (const auto& c : cases) {
      for (size_t index = 0; index < script.Counted; ++index) {
        SCOPED_TRACE(std::string(c.gain) + " on statement " + std::to_string(index) + " of " +
                     WideToUtf8(script.Sql));
        const size_t arenas = TLzRunArena::OpenedCount();
        {
          TTessaro driver(script.Vendor);
          driver.SetSqlText(script.Sql);
          ASSERT_EQ(driver.Parse(), 0) << WideToUtf8(driver.ErrorMessages());
          // Read without the list's accessor, which hands a statement out.
          const std::vector<TCustomSqlStatement*>& items = *driver.SqlStatements()->Items;
          ASSERT_GE(items.size(), script.Counted);
          if (TLzRunArena::OpenArenaOf(items[0]) == nullptr) GTEST_SKIP() << "built without run arenas";
          // Without the node pool (the sanitizer build) the parse's nodes lie
          // anywhere on the heap, too far for the owned-node entries: no parsed
          // statement is counted.
          if (items[0]->OwnedNodes.HasFarNodes()) GTEST_SKIP() << "parse nodes out of the entries' reach";
          for (size_t i = 0; i < script.Counted; ++i)
            ASSERT_TRUE(items[i]->IsCounted()) << WideToUtf8(items[i]->ClassName());
          TCustomSqlStatement* statement = items[index];
          const WideString table = statement->Tables->GetTables(0)->GetTableName();
          c.make(statement);
          for (size_t i = 0; i < script.Counted; ++i)
            EXPECT_EQ(items[i]->IsCounted(), i != index || c.staysCounted);
          EXPECT_EQ(statement->Tables->GetTables(0)->GetTableName(), table);
          TLzWatched<TCustomSqlStatement> flag;
          if (!c.staysCounted) flag = Watch(statement);
          driver.SetSqlText(u"select 3 from dual;\n");
          ASSERT_EQ(driver.Parse(), 0);
          EXPECT_EQ(flag.Gone(), !c.staysCounted);
          EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
        }
        EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
      }
    }
  }
}

}  // namespace

namespace {

// A statement a client takes out of the list is not counted any more: the
// others go by their count, the run of the driver's tokens it shows is left
// to it, and its run's arena stays until the client frees it.
TEST(StatementRelease, AStatementTakenOutOfTheListKeepsItsTokens) {
  const size_t arenas = TLzRunArena::OpenedCount();
  {
    TTessaro driver(0);
    driver.SetSqlText(u"update t set a = 1;\ndelete from u where c = 3;\nselect a from t;\n");
    ASSERT_EQ(driver.GetRawSqlStatements(), 0);
    if (TLzRunArena::OpenArenaOf(driver.SqlStatements()->Items->front()) == nullptr)
      GTEST_SKIP() << "built without run arenas";
    std::unique_ptr<TCustomSqlStatement> taken(driver.SqlStatements()->Extract(1));
    EXPECT_FALSE(taken->IsCounted());
    ASSERT_GT(taken->SourceTokenList.GetCount(), 0);
    EXPECT_EQ(WideToUtf8(taken->SourceTokenList.GetSourceTokens(0)->SourceCode.View()), "delete");
    EXPECT_TRUE(driver.SqlStatements()->Items->back()->IsCounted());
    driver.SetSqlText(u"select 3;\n");
    ASSERT_EQ(driver.GetRawSqlStatements(), 0);
    EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 2);
    taken.reset();
    EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
  }
  EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
}

}  // namespace

// The statement classes beyond SELECT, INSERT, UPDATE and DELETE whose
// statements a split counts: each is counted as it is appended, stays counted
// while it gains nothing, and is visited once it gains something. Either way
// every object of the run is accounted for: the run's arena goes back once
// the next run starts (a wrong count keeps it, or frees it early, which the
// sanitizer build reports), with nothing leaked.
namespace {

struct TCountedClass {
  uint8_t Vendor;
  const char16_t* Sql;  // its first statement is of the class
  const char* ClassName;
};

const TCountedClass kClasses[] = {
    {DbVMssql, u"go\nselect 1;\n", "TMssqlGo"},
    {DbVMssql, u"use db1\nselect 1;\n", "TMssqlUse"},
    {DbVMssql, u"if @a = 1 print 'x'\nselect 1;\n", "TMssqlIfElse"},
    {DbVMssql, u"print 'hello'\nselect 1;\n", "TMssqlPrint"},
    {DbVMssql, u"fetch next from c into @a\nselect 1;\n", "TMssqlFetch"},
    {DbVMssql, u"commit tran\nselect 1;\n", "TMssqlCommit"},
    {DbVMssql, u"drop table t\nselect 1;\n", "TMssqlDropTable"},
    {DbVMssql, u"deallocate c\nselect 1;\n", "TMssqlDeallocate"},
    {DbVMssql, u"return 1\nselect 1;\n", "TMssqlReturn"},
    {DbVMssql, u"declare @a int\nselect 1;\n", "TMssqlDeclare"},
    {DbVMssql, u"declare c cursor for select a from t\nselect 1;\n", "TMssqlDeclare"},
    {DbVMssql, u"set @a = 1\nselect 1;\n", "TMssqlSet"},
    {DbVMssql, u"create table t (a int, b varchar(10))\nselect 1;\n", "TCreateTableSqlStatement"},
    {DbVOracle, u"create table t as select a from u;\nselect 1 from dual;\n", "TCreateTableSqlStatement"},
    {DbVOracle, u"create sequence s start with 1;\nselect 1 from dual;\n", "TOracleCreateSequenceStmt"},
    {DbVOracle, u"set serveroutput on\nselect 1 from dual;\n", "TSqlplusCmdStatement"},
    {DbVOracle, u"begin\n  null;\nend;\n/\nselect 1 from dual;\n", "TPlsqlStatement"},
    {DbVOracle, u"drop table t;\nselect 1 from dual;\n", "TDropTableSqlStatement"},
    {DbVMysql, u"set @a = 1;\nselect 1;\n", "TMySQLSet"},
    {DbVDB2, u"xyzzy plugh;\nselect 1 from t;\n", "TUnknownSqlStatement"},
};

// StaysCounted: the statement is still counted after Make; a parse of a
// statement that is never parsed (no tree, no error) makes nothing.
struct TGain {
  const char* Name;
  void (*Make)(TTessaro& Driver, TCustomSqlStatement* Statement);
  bool (*StaysCounted)(const TCustomSqlStatement* Statement);
};

constexpr auto kStays = [](const TCustomSqlStatement*) { return true; };
constexpr auto kGoes = [](const TCustomSqlStatement*) { return false; };

const TGain kGains[] = {
    {"nothing", [](TTessaro&, TCustomSqlStatement*) {}, kStays},
    {"extras", [](TTessaro&, TCustomSqlStatement* S) { S->SetOnTable([](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable*) {}); }, kGoes},
    {"heap text", [](TTessaro&, TCustomSqlStatement* S) { S->SetHintText(u"/* a hint text, long enough */"); }, kGoes},
    {"watched", [](TTessaro&, TCustomSqlStatement* S) { (void)Watch(S); }, kGoes},
    {"parsed", [](TTessaro&, TCustomSqlStatement* S) { (void)S->Parse(); },
     [](const TCustomSqlStatement* S) { return S->Root == nullptr && S->GetErrorCount() == 0; }},
    {"client-made child", [](TTessaro&, TCustomSqlStatement* S) { new TSourceToken(S); }, kGoes},
    {"handed out by the list", [](TTessaro& D, TCustomSqlStatement*) { (void)D.SqlStatements()->GetStatements(0); }, kGoes},
    {"a client's token-error handler",
     [](TTessaro&, TCustomSqlStatement* S) {
       S->SetOnParserTokenError([](TLzCustomParser*, TSourceToken*&, uint8_t, const WideString&, uint8_t&, int32_t&, bool&) {});
     },
     kGoes},
    {"a driver's own token-error handler",
     [](TTessaro& D, TCustomSqlStatement* S) { S->SetOnParserTokenError(D.OnParserTokenError); }, kStays},
};

TEST(CountedStatementClasses, CountedAtTheSplitAndVisitedOnceTheyGainSomething) {
  for (const TCountedClass& c : kClasses) {
    for (const TGain& gain : kGains) {
      SCOPED_TRACE(std::string(c.ClassName) + ", gain: " + gain.Name);
      const size_t arenas = TLzRunArena::OpenedCount();
      {
        TTessaro driver(c.Vendor);
        driver.SetSqlText(c.Sql);
        driver.GetRawSqlStatements();
        // Read without the list's accessor, which hands a statement out.
        const std::vector<TCustomSqlStatement*>& items = *driver.SqlStatements()->Items;
        ASSERT_GE(items.size(), 2u);
        TCustomSqlStatement* statement = items[0];
        if (TLzRunArena::OpenArenaOf(statement) == nullptr) GTEST_SKIP() << "built without run arenas";
        ASSERT_EQ(WideToUtf8(statement->ClassName()), c.ClassName);
        ASSERT_TRUE(statement->IsCounted());
        gain.Make(driver, statement);
        const bool stays = gain.StaysCounted(statement);
        EXPECT_EQ(statement->IsCounted(), stays);
        EXPECT_TRUE(items[1]->IsCounted());
        // Watched, a statement goes the full way.
        TLzWatched<TCustomSqlStatement> flag;
        if (!stays) flag = Watch(statement);
        driver.SetSqlText(u"select 3;\n");
        driver.GetRawSqlStatements();
        EXPECT_EQ(flag.Gone(), !stays);
        EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
      }
      EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
    }
  }
}

// A parse and a pretty-print of the whole script, each followed by the next
// run: every object of the run is accounted for.
TEST(CountedStatementClasses, RunsThatParseOrFormatThemGiveTheirArenaBack) {
  for (const TCountedClass& c : kClasses) {
    for (bool pretty : {false, true}) {
      SCOPED_TRACE(std::string(c.ClassName) + (pretty ? ", pretty-printed" : ", parsed"));
      const size_t arenas = TLzRunArena::OpenedCount();
      {
        TTessaro driver(c.Vendor);
        driver.SetSqlText(c.Sql);
        if (pretty) driver.PrettyPrint();
        else driver.Parse();
        driver.SetSqlText(u"select 3;\n");
        driver.GetRawSqlStatements();
        EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
      }
      EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
    }
  }
}

}  // namespace

namespace {

// A statement keeps a driver's own token-error handler as the driver, any
// other in its extras: each reads back as set, and setting none clears both.
TEST(StatementHandlers, TokenErrorHandlerReadsBackAsSet) {
  TTessaro driver(DbVMssql), other(DbVMssql);
  TSelectSqlStatement s(DbVMssql);
  EXPECT_FALSE(static_cast<bool>(s.OnParserTokenError()));
  int calls = 0;
  uint8_t action = 0;
  int32_t rollback = 0;
  bool reserved = false;
  TSourceToken* token = nullptr;
  s.SetOnParserTokenError([&calls](TLzCustomParser*, TSourceToken*&, uint8_t, const WideString&, uint8_t&, int32_t&,
                                   bool&) { ++calls; });
  ASSERT_TRUE(static_cast<bool>(s.OnParserTokenError()));
  s.OnParserTokenError()(nullptr, token, 0, u"x", action, rollback, reserved);
  EXPECT_EQ(calls, 1);
  for (TTessaro* d : {&driver, &other}) {
    s.SetOnParserTokenError(d->OnParserTokenError);
    const TLzParserTokenErrorEvent handler = s.OnParserTokenError();
    const auto* kept = handler.target<TLzDefaultTokenErrorHandler>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Driver, d);
  }
  s.SetOnParserTokenError(nullptr);
  EXPECT_FALSE(static_cast<bool>(s.OnParserTokenError()));
  EXPECT_EQ(calls, 1);
}

}  // namespace
