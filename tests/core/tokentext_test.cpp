#include "core/tokentext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/lzlexlib.h"
#include "core/sourcetoken.h"
#include "platform/errors.h"

namespace {

// A span reads as its units until it is changed; every change leaves a copy
// of the token's own (the buffer is not written), except text appended right
// after the span in the same buffer, which extends it.
TEST(TokenText, SpanUntilChanged) {
  const WideString buffer = u"SELECT a\r\n\r\n  FROM t";
  struct Case {
    const char* Name;
    std::function<void(TTokenText&)> Change;
    WideString Expected;
    bool StaysSpan;
  };
  const Case cases[] = {
      {"unchanged", [](TTokenText&) {}, u"\r\n", true},
      {"appended next units", [&](TTokenText& t) { t += WideStringView(buffer.data() + 10, 4); },
       u"\r\n\r\n  ", true},
      {"appended other text", [](TTokenText& t) { t += u"x"; }, u"\r\nx", false},
      {"assigned", [](TTokenText& t) { t = WideString(u"\n"); }, u"\n", false},
      {"pushed", [](TTokenText& t) { t.push_back(u'!'); }, u"\r\n!", false},
      {"mutated", [](TTokenText& t) { t.Mutable().insert(0, u"<"); }, u"<\r\n", false},
      {"read as a string", [](TTokenText& t) { (void)t.Str(); }, u"\r\n", false},
      {"cleared", [](TTokenText& t) { t.clear(); }, u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TTokenText text;
    text.SetSpan(buffer.data() + 8, 2);
    c.Change(text);
    EXPECT_EQ(text.View(), c.Expected);
    EXPECT_EQ(text.size(), c.Expected.size());
    EXPECT_EQ(text.IsSpan(), c.StaysSpan);
    if (!text.empty() && !c.StaysSpan) {
      EXPECT_NE(text.data(), buffer.data() + 8);
    }
    EXPECT_EQ(buffer, u"SELECT a\r\n\r\n  FROM t");
  }
}

// Like a string's, a reference to the own copy stays valid through changes.
TEST(TokenText, OwnCopyChangesInPlace) {
  TTokenText t(u"abc");
  const WideString& ref = t.Str();
  const std::function<void()> changes[] = {
      [&] { t.clear(); },
      [&] { t = WideString(u"x"); },
      [&] { t = WideStringView(); },
      [&] { t += u"yz"; },
      [&] { t = TTokenText(u"moved"); },
  };
  for (const auto& change : changes) {
    change();
    EXPECT_EQ(&t.Str(), &ref);
    EXPECT_EQ(WideStringView(ref), t.View());
  }
  EXPECT_EQ(ref, u"moved");
  TTokenText source(u"from");
  t = std::move(source);
  EXPECT_EQ(ref, u"from");
  EXPECT_TRUE(source.empty());
}

// A copy never shares the span: it may outlive the buffer.
TEST(TokenText, CopiesOwnTheirText) {
  auto buffer = std::make_unique<WideString>(u"tbl_name");
  TTokenText span;
  span.SetSpan(buffer->data(), 3);
  TTokenText copy(span);
  TTokenText assigned;
  assigned = span;
  TTokenText moved(std::move(TTokenText(span)));
  buffer.reset();
  for (const TTokenText* t : {&copy, &assigned, &moved}) {
    EXPECT_EQ(t->View(), u"tbl");
    EXPECT_FALSE(t->IsSpan());
  }
}

// Reads that stand for a string: comparison, concatenation, search.
TEST(TokenText, ReadsLikeAString) {
  const WideString buffer = u"[dbo].[T]";
  TTokenText t;
  t.SetSpan(buffer.data(), 5);
  EXPECT_TRUE(t == u"[dbo]");
  EXPECT_TRUE(t == WideString(u"[dbo]"));
  EXPECT_TRUE(u"[dbo]" == t);
  EXPECT_FALSE(t != u"[dbo]");
  EXPECT_EQ(t + u".", u"[dbo].");
  EXPECT_EQ(u"x" + t, u"x[dbo]");
  EXPECT_EQ(t.find(u'd'), 1u);
  EXPECT_EQ(t.substr(1, 3), u"dbo");
  EXPECT_EQ(t.front(), u'[');
  EXPECT_EQ(t.back(), u']');
  EXPECT_TRUE(t.starts_with(u"[d"));
  const WideString& s = t;
  EXPECT_EQ(s, u"[dbo]");
  EXPECT_EQ(s.c_str()[5], u'\0');
  EXPECT_TRUE(t < TTokenText(u"[z"));
}

// The owning list keeps the scanned texts until its tokens are gone; a token
// taken out of it gets its own copy first.
TEST(TokenText, ListKeepsTheScannedText) {
  auto list = std::make_unique<TSourceTokenList>(true);
  const WideString& kept = list->KeepText(WideString(u"a bc"));
  for (size_t at : {0u, 2u}) {
    auto* t = new TSourceToken();
    t->SourceCode.SetSpan(kept.data() + at, at == 0 ? 1 : 2);
    list->Add(t);
  }
  std::unique_ptr<TSourceToken> taken(list->Extract(1));
  EXPECT_FALSE(taken->SourceCode.IsSpan());
  EXPECT_TRUE(list->GetSourceTokens(0)->SourceCode.IsSpan());
  list.reset();
  EXPECT_EQ(taken->SourceCode.View(), u"bc");

  TSourceTokenList view(false);
  EXPECT_THROW(view.KeepText(WideString(u"x")), ETessaroError);
}

// A cleared owning list keeps the largest text's buffer, emptied, and its room
// for tokens, for the next text; ReleaseBuffers gives both back.
TEST(TokenText, ClearedListKeepsItsBuffersForTheNextText) {
  TSourceTokenList list(true);
  list.KeepText(WideString(100, u'a'));
  const WideChar* largest = list.KeepText(WideString(5000, u'b')).data();
  ReserveTokenRoom(list, 1000);
  const size_t room = list.Items.capacity();
  EXPECT_GE(room, 1000u);
  for (int i = 0; i < 10; ++i) list.Add(new TSourceToken());
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.Items.capacity(), room);
  WideString buffer = list.TextBuffer(0);
  EXPECT_TRUE(buffer.empty());
  EXPECT_GE(buffer.capacity(), 5000u);
  EXPECT_EQ(buffer.data(), largest);
  // Handed out once: the next buffer is a new one.
  EXPECT_LT(list.TextBuffer(0).capacity(), 5000u);

  buffer.assign(u"select 1");
  list.KeepText(std::move(buffer));
  list.ReleaseBuffers();
  EXPECT_EQ(list.Items.capacity(), 0u);
  EXPECT_LT(list.TextBuffer(0).capacity(), 5000u);

  // A view list keeps no room.
  TSourceTokenList view(false);
  ReserveTokenRoom(view, 1000);
  view.Clear();
  EXPECT_EQ(view.Items.capacity(), 0u);
}

}  // namespace
