// Matching tokens in place (MatchInPlace on) gives the same tokens as the plain
// table walk with the rule actions and the match buffer (MatchInPlace off):
// type, code, text, line, column and offset of every token, for every dialect.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/lzlexlib.h"
#include "core/sourcetoken.h"
#include "dialects/dialectlist.h"
#include "platform/codepage.h"
#include "tests/scannertestutil.h"

namespace {

using scannertest::Scanned;

// A scanner of the dialect, set up by Setup, matching in place or not.
std::unique_ptr<TLzCustomLexer> MakeLexer(const TLzDialectEntry& dialect, bool inPlace,
                                          void (*setup)(TLzCustomLexer&)) {
  auto lexer = dialect.Dialect->CreateLexer();
  lexer->MatchInPlace = inPlace;
  if (setup != nullptr) setup(*lexer);
  return lexer;
}

// The two scans of Text agree token for token, both when the scanner copies
// the text and when the token list keeps it. Returns False at the first
// difference (reported with Label).
bool SameTokens(const TLzDialectEntry& dialect, const WideString& text, const std::string& label,
                void (*setup)(TLzCustomLexer&) = nullptr) {
  auto plain = MakeLexer(dialect, false, setup);
  const std::vector<Scanned> want = scannertest::ScanAll(*plain, text);
  auto inPlace = MakeLexer(dialect, true, setup);
  const std::vector<Scanned> got = scannertest::ScanAll(*inPlace, text);
  const auto report = [&](size_t i, const char* what) {
    ADD_FAILURE() << dialect.Folder << " " << label << ": token " << i << " differs in " << what
                  << " (in place [" << (i < got.size() ? WideToUtf8(got[i].Text) : "")
                  << "], table walk [" << (i < want.size() ? WideToUtf8(want[i].Text) : "")
                  << "])";
    return false;
  };
  for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
    if (i >= want.size() || i >= got.size()) return report(i, "count");
    const Scanned& a = got[i];
    const Scanned& b = want[i];
    if (a.Text != b.Text) return report(i, "text");
    if (a.RawText != b.RawText) return report(i, "raw text");
    if (a.Code != b.Code) return report(i, "code");
    if (a.Type != b.Type) return report(i, "type");
    if (a.Line != b.Line || a.Column != b.Column) return report(i, "position");
    if (a.Offset != b.Offset) return report(i, "offset");
  }
  // Kept text, each token handed over in turn (one token filled again), and
  // the same scan stopped at the middle token.
  struct TCollect final : TLzCustomLexer::TScannedSink {
    std::vector<Scanned> Tokens;
    size_t StopAt = SIZE_MAX;
    bool Take(TSourceToken& T) override {
      Tokens.push_back({WideString(T.SourceCode.View()), T.RareLayout().RawText, T.TokenCode, T.TokenType,
                        T.XPosition, T.YPosition, 0});
      return Tokens.size() <= StopAt;
    }
  };
  for (const bool stop : {false, true}) {
    auto each = MakeLexer(dialect, true, setup);
    each->UseKeptInput(text);
    each->Reset();
    TCollect sink;
    if (stop) sink.StopAt = want.size() / 2;
    const bool stops = stop && !want.empty();
    const size_t expected = stops ? want.size() / 2 + 1 : want.size();
    const bool finished = each->ScanEach(sink);
    if (finished == stops) return report(sink.Tokens.size(), "stop (each)");
    if (sink.Tokens.size() != expected) return report(sink.Tokens.size(), "count (each)");
    for (size_t i = 0; i < expected; ++i) {
      const Scanned& a = sink.Tokens[i];
      const Scanned& b = want[i];
      if (a.Text != b.Text || a.RawText != b.RawText || a.Code != b.Code || a.Type != b.Type ||
          a.Line != b.Line || a.Column != b.Column)
        return report(i, "a field (each)");
    }
  }
  // Kept text: the token list's scan.
  auto keeping = MakeLexer(dialect, true, setup);
  TSourceTokenList list(true);
  ScanTextToTokenList(*keeping, text, list);
  if (list.Items.size() != want.size()) return report(list.Items.size(), "count (kept text)");
  for (size_t i = 0; i < want.size(); ++i) {
    const TSourceToken& t = *list.Items[i];
    const Scanned& b = want[i];
    if (t.SourceCode.View() != b.Text || t.TokenCode != b.Code || t.TokenType != b.Type ||
        t.XPosition != b.Line || t.YPosition != b.Column)
      return report(i, "a field (kept text)");
  }
  return true;
}

// Texts where tokens change between matched in place and walked: literals,
// comments and operator runs among words, blanks and breaks (LF, CR LF, a
// lone CR, CR and LF in separate tokens), words that take a colon or a quote,
// units above U+00FF, U+0000, and literals open at the end.
const std::vector<WideString>& ProbeTexts() {
  static const std::vector<WideString> texts = [] {
    std::vector<WideString> t = scannertest::PositionProbeTexts();
    const std::vector<WideString> more = {
        u"SELECT a, 'it''s' AS \"b c\", [d]\r\n  FROM t -- end\r\n/* x */ WHERE a >= 1.5e3;",
        u"x\u00e9\u4e2d\u0100 = N'\u4e2d' || @v + @@rowcount",
        u"lbl: goto lbl; a::b x:y :bind sp_who;1 exec sp_x;2\r\n",
        u"a<=-1 b!=+2 c<>@d e=*f g*=h i|| j ->k .* x.#t @a=-@b\r\n",
        u"n'x' N'y' q'[z]' x'0A' G'g' nvl(a,'\\'') 'a\\\r\nb' \"q\"\"r\" `s``t` {u}} [v]]w]",
        u"/* a /* nested */ b */ /*+ hint */ --c\rd\r\r\n\n\r e",
        u"x = ( + ) (\t+\t) && &v &&w.x #tmp ##g $1 $1.5 .5e-3 0x1F 12..34 1.",
        u"select\t\f 1\r\n\r\n\r\n from\u00a0t where \u2028 a = b\u0000c",
        // keyword look-alikes with a unit above U+007F first, inside and last
        u"\u017felect s\u0131lect SEL\u00c9CT FRO\u039c from\u00e9 \u212aEY w\u0127ere",
        u"'open string\r\nnext",
        u"\"open name\r\n",
        u"/* open comment\r\n",
        u"a\r",
        u"\n",
        // strings whose closing quote is doubled or not, decimals before a point
        u"'a'' 'b''' '''' '' 'c'''d' 'e'\r'f'\n'g' 1.5..2 .5. $1.5 3.f 'h\u4e2d'x'",
    };
    t.insert(t.end(), more.begin(), more.end());
    return t;
  }();
  return texts;
}

TEST(ScanInPlace, SameTokensAsTheTableWalkOnProbesAndEveryPrefix) {
  for (const TLzDialectEntry& d : DialectList()) {
    for (const WideString& text : ProbeTexts()) {
      // Every prefix: each token cut short and each state at the end of input.
      for (size_t n = 0; n <= text.size(); ++n)
        if (!SameTokens(d, text.substr(0, n), "probe " + WideToUtf8(text) + " cut at " + std::to_string(n)))
          break;
    }
  }
}

// The scanner settings the typing reads and a keyword table changed by the
// client (no longer the shared indexed one; one word beyond ASCII).
void ChangedScanner(TLzCustomLexer& lexer) {
  lexer.AddKeyword(u"FROBNICATE", 1999, 12);
  lexer.AddKeyword(u"CAF\u00c9", 1998, 12);
  lexer.AddedKeywords = {u"zorch"};
  lexer.RemovedKeywords = {u"SELECT"};
  lexer.PlaceholderAsIdentifier = false;
  lexer.DelimiterChar = u'@';
  lexer.SqlPlusMode = true;
}

// Strings and decimal numbers, the same tokens in every dialect, whichever
// way the scanner takes them: matched in place, by the table walk, into the
// records of a token list.
TEST(ScanInPlace, StringsAndDecimalsInEveryDialect) {
  struct TToken {
    WideString Text;
    int32_t Code;
  };
  const int32_t str = TLzLexCode::cString, blank = TLzLexCode::cWhiteSpace, num = TLzLexCode::cNumber,
                brk = TLzLexCode::cLineBreak;
  const struct {
    WideString Input;
    std::vector<TToken> Tokens;
  } cases[] = {
      {u"'it''s'", {{u"'it''s'", str}}},
      {u"'a''", {{u"'a''", str}}},  // open at the end: the doubled quote is text
      {u"'a''' ''", {{u"'a'''", str}, {u" ", blank}, {u"''", str}}},
      {u"''''", {{u"''''", str}}},
      {u"'a' 'b'", {{u"'a'", str}, {u" ", blank}, {u"'b'", str}}},
      {u"'x'\r'y'\n'z'\r\n'w'",
       {{u"'x'", str}, {u"\r", brk}, {u"'y'", str}, {u"\n", brk}, {u"'z'", str}, {u"\r\n", brk}, {u"'w'", str}}},
      {u"'a\r\nb' 'c\rd'", {{u"'a\r\nb'", str}, {u" ", blank}, {u"'c\rd'", str}}},
      {u"'\u00e9\u4e2d'", {{u"'\u00e9\u4e2d'", str}}},
      {u"'open", {{u"'open", str}}},
      {u"1.5 .5\r\n2.", {{u"1.5", num}, {u" ", blank}, {u".5", num}, {u"\r\n", brk}, {u"2.", num}}},
      {u"1.5e3 1.e-2", {{u"1.5e3", num}, {u" ", blank}, {u"1.e-2", num}}},
  };
  for (const TLzDialectEntry& d : DialectList()) {
    for (const auto& c : cases) {
      const std::string where = std::string(d.Folder) + ": " + WideToUtf8(c.Input);
      for (const bool inPlace : {true, false}) {
        auto lexer = MakeLexer(d, inPlace, nullptr);
        const std::vector<Scanned> got = scannertest::ScanAll(*lexer, c.Input);
        ASSERT_EQ(got.size(), c.Tokens.size()) << where << "\n" << scannertest::Show(got);
        for (size_t i = 0; i < got.size(); ++i) {
          EXPECT_EQ(got[i].Text, c.Tokens[i].Text) << where << " token " << i;
          EXPECT_EQ(got[i].Code, c.Tokens[i].Code) << where << " token " << i;
        }
      }
      auto lexer = MakeLexer(d, true, nullptr);
      TSourceTokenList list(true);
      ASSERT_EQ(ScanTextToTokenList(*lexer, c.Input, list), static_cast<int>(c.Tokens.size())) << where;
      for (size_t i = 0; i < c.Tokens.size(); ++i) {
        EXPECT_EQ(list.Items[i]->SourceCode.View(), c.Tokens[i].Text) << where << " record " << i;
        EXPECT_EQ(list.Items[i]->TokenCode, c.Tokens[i].Code) << where << " record " << i;
      }
    }
  }
}

TEST(ScanInPlace, SameTokensWithAChangedScanner) {
  std::vector<WideString> texts = ProbeTexts();
  texts.push_back(
      u"select frobnicate, Frobnicate(caf\u00e9, CAF\u00c9), zorch ? FROM t @\r\nGO\r\n"
      u"SELECT 1 @ select ? 'a\r\nb' \"c\r\nd\"");
  for (const TLzDialectEntry& d : DialectList())
    for (const WideString& text : texts)
      EXPECT_TRUE(SameTokens(d, text, "changed scanner: " + WideToUtf8(text), ChangedScanner));
}

TEST(ScanInPlace, SameTokensAsTheTableWalkOnTheCorpus) {
  for (const TLzDialectEntry& d : DialectList())
    for (const scannertest::CorpusScript& script : scannertest::ReadCorpus(d.Folder))
      SameTokens(d, script.Text, script.Path.filename().string());
}

}  // namespace
