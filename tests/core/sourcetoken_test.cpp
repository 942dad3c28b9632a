#include "core/sourcetoken.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "core/u_nodes.h"
#include "tests/core/tokentestutil.h"

namespace {

using namespace tokentest;

TEST(SourceToken, CreateDefaults) {
  TSourceToken t;
  EXPECT_EQ(t.ClassName(), u"TSourceToken");
  EXPECT_EQ(t.TokenType, ttNotClassified);
  EXPECT_EQ(t.DBObjType, 0);
  EXPECT_EQ(t.TokenCode, 0);
  EXPECT_EQ(t.ListIndex, -1);
  EXPECT_EQ(t.RareLayout().EmitNumber, -1);
  EXPECT_EQ(t.XPosition, -1);
  EXPECT_EQ(t.YPosition, -1);
  EXPECT_EQ(t.RareLayout().LayoutLinePos, -1);
  EXPECT_EQ(t.RareLayout().LayoutLine, -1);
  EXPECT_EQ(t.RareLayout().LayoutColumn, -1);
  EXPECT_EQ(t.RareLayout().LayoutLineNo, -1);
  EXPECT_EQ(t.RareLayout().PrettyRunLength, 1);
  EXPECT_EQ(t.Layout().LinebreaksAfter + t.Layout().LinebreaksBefore + t.Layout().SpacesAfter + t.Layout().SpacesBefore + t.RareLayout().Gap, 0);
  EXPECT_FALSE(t.Layout().KeepEmptyLines);
  EXPECT_TRUE(t.InPlainText);
  EXPECT_TRUE(t.SourceCode.empty());
  EXPECT_EQ(t.Container(), nullptr);
  EXPECT_FALSE(t.HasLayout());  // made on first use only
  EXPECT_EQ(t.FindLinkedTokens(), nullptr);
  EXPECT_EQ(t.CommentMark(0) + t.CommentMark(1) + t.CommentMark(2), 0);
}

// The layout marks and the analysis links live in records made when the first
// of each is set; each reads its default until set and keeps its own value.
TEST(SourceToken, LayoutAndLinksMadeOnFirstUse) {
  TSourceToken other;
  TLz_Node node;
  // A statement's address, only compared (core has no statement class).
  alignas(8) static char statementPlace[8];
  auto* statement = reinterpret_cast<TCustomSqlStatement*>(statementPlace);
  struct Case {
    const char* Name;
    std::function<void(TSourceToken&)> Set;
    std::function<bool(const TSourceToken&)> IsSet;
    bool InRecord = true;  // false: kept in the token itself
  };
  const Case cases[] = {
      {"last linked column", [&](TSourceToken& t) { t.SetLastLinkedColumn(&other); },
       [&](const TSourceToken& t) { return t.GetLastLinkedColumn() == &other; }},
      {"declaration", [&](TSourceToken& t) { t.SetDeclarationToken(&other); },
       [&](const TSourceToken& t) { return t.GetDeclarationToken() == &other; }},
      {"owner node", [&](TSourceToken& t) { t.SetOwnerNode(&node); },
       [&](const TSourceToken& t) { return t.GetOwnerNode() == &node; }},
      {"owner statement", [&](TSourceToken& t) { t.SetOwnerStatement(statement); },
       [&](const TSourceToken& t) { return t.GetOwnerStatement() == statement; }},
      {"layout node", [&](TSourceToken& t) { t.SetLayoutNode(&node); },
       [&](const TSourceToken& t) { return t.GetLayoutNode() == &node; }},
      {"spaces after", [&](TSourceToken& t) { t.SetSpacesAfter(3); },
       [&](const TSourceToken& t) { return t.Layout().SpacesAfter == 3; }},
      {"raw text", [&](TSourceToken& t) { t.EditRareLayout().RawText = WideString(u"  "); },
       [&](const TSourceToken& t) { return !t.RareLayout().RawText.empty(); }},
      // Grows the layout record: the marks and links already there move with it.
      {"run length", [&](TSourceToken& t) { t.EditRareLayout().PrettyRunLength = 4; },
       [&](const TSourceToken& t) { return t.RareLayout().PrettyRunLength == 4; }},
      {"flags", [&](TSourceToken& t) { t.AddFlags(TSourceToken::tfKeepFunctionCase); },
       [&](const TSourceToken& t) { return t.GetFlags() == TSourceToken::tfKeepFunctionCase; }, false},
      {"region end mark", [&](TSourceToken& t) { t.SetCommentMark(2, 1); },
       [&](const TSourceToken& t) { return t.CommentMark(2) == 1; }},
      {"linked token", [&](TSourceToken& t) { t.GetLinkedTokens()->Add(&other); },
       [&](const TSourceToken& t) {
         return t.FindLinkedTokens() != nullptr && t.FindLinkedTokens()->GetCount() > 0 &&
                t.FindLinkedTokens()->GetSourceTokens(0) == &other;
       }},
  };
  for (const Case& c : cases) {
    auto* t = new TSourceToken();
    EXPECT_FALSE(t->HasLayout()) << c.Name;
    EXPECT_FALSE(c.IsSet(*t)) << c.Name;
    c.Set(*t);
    ASSERT_EQ(t->HasLayout(), c.InRecord) << c.Name;
    EXPECT_TRUE(c.IsSet(*t)) << c.Name;
    int set = 0;
    for (const Case& d : cases) set += d.IsSet(*t) ? 1 : 0;
    EXPECT_EQ(set, 1) << c.Name << ": only its own link is set";
    EXPECT_EQ(t->GetSubqueryStatement(), nullptr) << c.Name;
    delete t;  // the record goes with the token
  }
  // Any three set one after the other all keep their values (links, owners
  // and layout marks, in any order); a linked-token list stays the same
  // object.
  for (const Case& c : cases)
    for (const Case& d : cases)
      for (const Case& e : cases) {
        TSourceToken t;
        c.Set(t);
        const TSourceTokenList* linked = t.FindLinkedTokens();
        d.Set(t);
        if (linked == nullptr) linked = t.FindLinkedTokens();
        e.Set(t);
        const std::string order = std::string(c.Name) + ", " + d.Name + ", " + e.Name;
        EXPECT_TRUE(c.IsSet(t)) << order;
        EXPECT_TRUE(d.IsSet(t)) << order;
        EXPECT_TRUE(e.IsSet(t)) << order;
        if (linked != nullptr) {
          EXPECT_EQ(t.FindLinkedTokens(), linked) << order;
        }
      }
  // Clearing one owner keeps the other and whatever else the token has.
  for (const Case& c : cases) {
    const std::string name = c.Name;
    if (name == "owner node" || name == "owner statement") continue;
    TSourceToken t;
    t.SetOwnerStatement(statement);
    t.SetOwnerNode(&node);
    c.Set(t);
    t.SetOwnerStatement(nullptr);
    EXPECT_EQ(t.GetOwnerStatement(), nullptr) << name;
    EXPECT_EQ(t.GetOwnerNode(), &node) << name;
    t.SetOwnerNode(nullptr);
    EXPECT_EQ(t.GetOwnerNode(), nullptr) << name;
    EXPECT_TRUE(c.IsSet(t)) << name;
  }
  // Clearing links of a token without a record makes none.
  TSourceToken plain;
  plain.SetLastLinkedColumn(nullptr);
  plain.SetDeclarationToken(nullptr);
  plain.SetSubqueryStatement(nullptr);
  plain.SetOwnerNode(nullptr);
  plain.SetOwnerStatement(nullptr);
  plain.SetLayoutNode(nullptr);
  plain.SetFlags(0);
  plain.SetCommentMark(0, 0);
  EXPECT_FALSE(plain.HasLayout());
  // Flags add up and can be cleared again.
  plain.AddFlags(TSourceToken::tfLowerCaseFunction);
  plain.AddFlags(TSourceToken::tfKeepFunctionCase);
  EXPECT_EQ(plain.GetFlags(), TSourceToken::tfLowerCaseFunction | TSourceToken::tfKeepFunctionCase);
  plain.SetFlags(0);
  EXPECT_EQ(plain.GetFlags(), 0u);
}

#if !defined(_MSC_VER) && UINTPTR_MAX == UINT64_MAX
// The scanner makes a token per lexeme: the fields pack into 64 bytes (the
// rare ones live in the layout record; owner, children and container share a
// word).
// On one token, the raw text (an own copy, longer than any short buffer),
// the rare values and the marks keep their values through every growth of
// the record; a record that then holds only the layout node is dropped, one
// with a raw text or a rare value is not.
TEST(SourceToken, RawTextAndRareLayoutValuesReadBack) {
  TLz_Node node;
  const WideString raw(u"  a raw text kept by a rendering, long enough  ");
  struct Case {
    const char* Name;
    bool Raw, Rare, Links;
  };
  const Case cases[] = {
      {"raw text", true, false, false},
      {"rare value", false, true, false},
      {"raw text and rare value", true, true, false},
      {"raw text and links", true, false, true},
      {"raw text, rare value and links", true, true, true},
  };
  for (const Case& c : cases) {
    for (const bool rawFirst : {true, false}) {
      TSourceToken t;
      t.SetLayoutNode(&node);
      auto setRaw = [&] { if (c.Raw) t.EditRareLayout().RawText = raw; };
      if (rawFirst) setRaw();
      if (c.Rare) t.EditRareLayout().Gap = 7;
      t.SetSpacesAfter(2);
      if (c.Links) t.SetLastLinkedColumn(&t);
      if (!rawFirst) setRaw();
      const std::string name = std::string(c.Name) + (rawFirst ? ", raw text first" : ", raw text last");
      EXPECT_EQ(t.RareLayout().RawText.View(), c.Raw ? WideStringView(raw) : WideStringView()) << name;
      EXPECT_EQ(t.RareLayout().Gap, c.Rare ? 7 : 0) << name;
      EXPECT_EQ(t.RareLayout().PrettyRunLength, 1) << name;
      EXPECT_EQ(t.Layout().SpacesAfter, 2) << name;
      EXPECT_EQ(t.GetLayoutNode(), &node) << name;
      EXPECT_EQ(t.GetLastLinkedColumn(), c.Links ? &t : nullptr) << name;
      t.SetSpacesAfter(0);
      t.DropLayoutNodeOnly();
      EXPECT_EQ(t.GetLayoutNode(), &node) << name << ": kept for the raw text or rare value";
      EXPECT_EQ(t.RareLayout().RawText.View(), c.Raw ? WideStringView(raw) : WideStringView()) << name;
    }
  }
  TSourceToken plain;
  plain.SetLayoutNode(&node);
  plain.DropLayoutNodeOnly();
  EXPECT_FALSE(plain.HasLayout());
}

TEST(SourceToken, PacksTightly) {
  EXPECT_LE(sizeof(TSourceToken), 64u);
  EXPECT_LE(sizeof(TLzComponent), 24u);  // no name field: names live in a table
}
#endif

// The container shares the component's links word with the owner and the
// children: it keeps its value whichever of them the token gains or loses,
// and comes back to the word once the token has neither (no tie then).
TEST(SourceToken, ContainerKeptThroughOwnerAndChildren) {
  enum TStep { SetA, SetB, SetNil, AddChild, DropChild };
  struct Case {
    const char* Name;
    bool Owned;
    std::vector<TStep> Steps;
    char Expected;  // 'A', 'B' or 0
    bool NoTies;    // for a token without owner
  };
  const Case cases[] = {
      {"free", false, {SetA}, 'A', true},
      {"free, reset", false, {SetA, SetB}, 'B', true},
      {"free, cleared", false, {SetA, SetNil}, 0, true},
      {"gains a child", false, {SetA, AddChild}, 'A', false},
      {"child comes and goes", false, {SetA, AddChild, DropChild}, 'A', true},
      {"set again once free", false, {SetA, AddChild, DropChild, SetB}, 'B', true},
      {"set while a child lives", false, {AddChild, SetA, DropChild}, 'A', true},
      {"cleared while a child lives", false, {SetA, AddChild, SetNil, DropChild}, 0, true},
      {"owned", true, {SetA}, 'A', false},
      {"owned, reset", true, {SetA, SetB}, 'B', false},
      {"owned, cleared", true, {SetA, SetNil}, 0, false},
      {"owned with a child", true, {SetA, AddChild, DropChild}, 'A', false},
      {"owned, set while a child lives", true, {AddChild, SetA, DropChild, SetB}, 'B', false},
  };
  TSourceTokenList a, b;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TLzComponent owner;
    auto* token = new TSourceToken(c.Owned ? &owner : nullptr);
    TLzComponent* child = nullptr;
    for (TStep step : c.Steps) {
      switch (step) {
        case SetA: token->SetContainer(&a); break;
        case SetB: token->SetContainer(&b); break;
        case SetNil: token->SetContainer(nullptr); break;
        case AddChild: child = new TLzComponent(token); break;
        case DropChild: delete child; child = nullptr; break;
      }
      EXPECT_EQ(token->Owner(), c.Owned ? &owner : nullptr);
      EXPECT_EQ(token->ComponentCount(), child != nullptr ? 1 : 0);
    }
    EXPECT_EQ(token->Container(), c.Expected == 'A' ? &a : c.Expected == 'B' ? &b : nullptr);
    if (!c.Owned) {
      EXPECT_EQ(token->HasNoTies(), c.NoTies);
      delete token;
    }
  }
}

TEST(SourceToken, OwnedByComponentAndFreesLinkedTokensOnly) {
  auto* owner = new TLzComponent();
  auto* token = new TSourceToken(owner);
  TSourceToken other;
  TSourceTokenList* linked = token->GetLinkedTokens();
  EXPECT_EQ(token->GetLinkedTokens(), linked);
  EXPECT_FALSE(linked->OwnsTokens);
  linked->Add(&other);
  delete owner;  // frees token and its linked list, not `other`
  other.SourceCode = u"still alive";
  EXPECT_EQ(other.GetAsText(), u"still alive");
}

// Linked tokens: one is kept in place, more in an array that grows; only a
// client's ask for the list makes the list object, which takes them in their
// order; counts and items read the same either way, and emptied tokens still
// exist.
TEST(SourceToken, LinkedTokensInPlaceUntilAListIsNeeded) {
  TSourceToken x, y;
  enum TStep { AddX, AddY, AddNil, Ask, Clear };
  using S = std::vector<TStep>;
  const S five = {AddX, AddY, AddX, AddNil, AddY};
  struct Case {
    const char* Name;
    std::vector<TStep> Steps;
    std::vector<TSourceToken*> Expected;
    bool ListMade;
    bool Exists;
  };
  const Case cases[] = {
      {"none", {}, {}, false, false},
      {"one", {AddX}, {&x}, false, true},
      {"two", {AddX, AddY}, {&x, &y}, false, true},
      {"a nil token", {AddNil}, {nullptr}, false, true},
      {"one, then a nil token", {AddX, AddNil}, {&x, nullptr}, false, true},
      {"one, emptied", {AddX, Clear}, {}, false, true},
      {"emptied, then one", {AddX, Clear, AddY}, {&y}, false, true},
      {"asked for, then one", {Ask, AddX}, {&x}, true, true},
      {"one, asked for, then one", {AddX, Ask, AddY}, {&x, &y}, true, true},
      {"two, emptied", {AddX, AddY, Clear}, {}, false, true},
      {"two, emptied, then one", {AddX, AddY, Clear, AddY}, {&y}, false, true},
      // The array grows past its room twice (two, then four, then eight).
      {"five", five, {&x, &y, &x, nullptr, &y}, false, true},
      {"five, asked for, then one", {AddX, AddY, AddX, AddNil, AddY, Ask, AddX}, {&x, &y, &x, nullptr, &y, &x},
       true, true},
      {"three, asked for, emptied, then one", {AddX, AddY, AddX, Ask, Clear, AddY}, {&y}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TSourceToken t;
    for (TStep step : c.Steps) {
      switch (step) {
        case AddX: t.AddLinkedToken(&x); break;
        case AddY: t.AddLinkedToken(&y); break;
        case AddNil: t.AddLinkedToken(nullptr); break;
        case Ask: t.GetLinkedTokens(); break;
        case Clear: t.EditLinks().LinkedTokens.Clear(); break;
      }
    }
    std::vector<TSourceToken*> items;
    for (size_t i = 0; i < t.LinkedTokenCount(); ++i) items.push_back(t.LinkedToken(i));
    EXPECT_EQ(items, c.Expected);
    EXPECT_EQ(t.Links().LinkedTokens.Made() != nullptr, c.ListMade);
    // The list object a client reads holds the same tokens, and stays.
    TSourceTokenList* list = t.FindLinkedTokens();
    ASSERT_EQ(list != nullptr, c.Exists);
    if (list == nullptr) continue;
    EXPECT_EQ(list->GetCount(), static_cast<int>(c.Expected.size()));
    for (size_t i = 0; i < c.Expected.size(); ++i) EXPECT_EQ(list->GetSourceTokens(static_cast<int>(i)), c.Expected[i]);
    EXPECT_EQ(t.FindLinkedTokens(), list);
    EXPECT_EQ(t.GetLinkedTokens(), list);
  }
}

// Owners, links, layout and container set in any order (every sequence of up
// to three steps) read back as a plain model of them says: each record a
// step makes, grows or drops keeps what the others hold, the first write of
// each rare link included.
TEST(SourceToken, OwnerLinkAndLayoutSequencesReadBack) {
  enum TStep {
    Node, NodeNil, Stmt, StmtNil, Target, Column, ColumnNil, Decl, Subquery, Link, LinkTwo, Ask, ClearLinks,
    Spaces, LayoutNode, DropLayout, Gap, Contain, kSteps
  };
  TSourceToken x, y, declaration, column, target;
  TLz_Node node;
  TSourceTokenList list;
  alignas(8) static char places[2][8];
  auto* statement = reinterpret_cast<TCustomSqlStatement*>(places[0]);
  auto* subquery = reinterpret_cast<TCustomSqlStatement*>(places[1]);
  struct TModel {
    TLz_Node* Node = nullptr;
    TCustomSqlStatement* Statement = nullptr;
    TSourceToken* Target = nullptr;
    TSourceToken* Column = nullptr;
    TSourceToken* Declaration = nullptr;
    TCustomSqlStatement* Subquery = nullptr;
    std::vector<TSourceToken*> Linked;
    bool LinkedExist = false;
    int Spaces = 0;
    TLz_Node* LayoutNode = nullptr;
    int Gap = 0;
    TSourceTokenList* Container = nullptr;
  };
  auto apply = [&](TStep Step, TSourceToken& T, TModel& M) {
    switch (Step) {
      case Node: T.SetOwnerNode(&node), M.Node = &node; break;
      case NodeNil: T.SetOwnerNode(nullptr), M.Node = nullptr; break;
      case Stmt: T.SetOwnerStatement(statement), M.Statement = statement; break;
      case StmtNil: T.SetOwnerStatement(nullptr), M.Statement = nullptr; break;
      case Target: T.EditLinks().LinkTarget = &target, M.Target = &target; break;
      case Column: T.SetLastLinkedColumn(&column), M.Column = &column; break;
      case ColumnNil: T.SetLastLinkedColumn(nullptr), M.Column = nullptr; break;
      case Decl: T.SetDeclarationToken(&declaration), M.Declaration = &declaration; break;
      case Subquery: T.SetSubqueryStatement(subquery), M.Subquery = subquery; break;
      case Link:
        T.AddLinkedToken(&x);
        M.Linked.push_back(&x);
        M.LinkedExist = true;
        break;
      case LinkTwo:
        T.AddLinkedToken(&y);
        T.AddLinkedToken(nullptr);
        M.Linked.insert(M.Linked.end(), {&y, nullptr});
        M.LinkedExist = true;
        break;
      case Ask: T.GetLinkedTokens(), M.LinkedExist = true; break;
      case ClearLinks:
        // As a new analysis of the statement clears them.
        if (T.HasLinks()) {
          T.EditLinks().LinkTarget = nullptr;
          T.EditLinks().LinkedTokens.Clear();
          T.SetLastLinkedColumn(nullptr);
          T.SetDeclarationToken(nullptr);
          T.SetSubqueryStatement(nullptr);
        }
        M.Target = M.Column = M.Declaration = nullptr;
        M.Subquery = nullptr;
        M.Linked.clear();
        break;
      case Spaces: T.SetSpacesAfter(2), M.Spaces = 2; break;
      case LayoutNode: T.SetLayoutNode(&node), M.LayoutNode = &node; break;
      case DropLayout:
        T.DropLayoutNodeOnly();
        if (M.Spaces == 0 && M.Gap == 0) M.LayoutNode = nullptr;
        break;
      case Gap: T.EditRareLayout().Gap = 5, M.Gap = 5; break;
      case Contain: T.SetContainer(&list), M.Container = &list; break;
      case kSteps: break;
    }
  };
  auto describe = [](const std::vector<TStep>& Steps) {
    std::string out;
    for (TStep step : Steps) out += std::to_string(step) + " ";
    return out;
  };
  auto check = [&](const TSourceToken& T, const TModel& M, const std::vector<TStep>& Steps) {
    SCOPED_TRACE(describe(Steps));
    EXPECT_EQ(T.GetOwnerNode(), M.Node);
    EXPECT_EQ(T.GetOwnerStatement(), M.Statement);
    EXPECT_EQ(T.Links().LinkTarget, M.Target);
    EXPECT_EQ(T.GetLastLinkedColumn(), M.Column);
    EXPECT_EQ(T.GetDeclarationToken(), M.Declaration);
    EXPECT_EQ(T.GetSubqueryStatement(), M.Subquery);
    std::vector<TSourceToken*> linked;
    for (size_t i = 0; i < T.LinkedTokenCount(); ++i) linked.push_back(T.LinkedToken(i));
    EXPECT_EQ(linked, M.Linked);
    EXPECT_EQ(T.Layout().SpacesAfter, M.Spaces);
    EXPECT_EQ(T.GetLayoutNode(), M.LayoutNode);
    EXPECT_EQ(T.RareLayout().Gap, M.Gap);
    EXPECT_EQ(T.Container(), M.Container);
  };
  std::vector<std::vector<TStep>> sequences = {{}};
  for (size_t from = 0, length = 0; length < 3; ++length) {
    const size_t to = sequences.size();
    for (size_t i = from; i < to; ++i)
      for (int step = 0; step < kSteps; ++step) {
        std::vector<TStep> longer = sequences[i];
        longer.push_back(static_cast<TStep>(step));
        sequences.push_back(std::move(longer));
      }
    from = to;
  }
  for (const std::vector<TStep>& steps : sequences) {
    TSourceToken t;
    TModel m;
    for (TStep step : steps) {
      apply(step, t, m);
      check(t, m, steps);
    }
    // The list object a client asks for holds the same tokens.
    TSourceTokenList* made = t.FindLinkedTokens();
    ASSERT_EQ(made != nullptr, m.LinkedExist) << describe(steps);
    if (made != nullptr) {
      EXPECT_EQ(std::vector<TSourceToken*>(made->Items.begin(), made->Items.end()), m.Linked) << describe(steps);
      check(t, m, steps);
    }
  }
}

TEST(SourceToken, TextCopyAndInit) {
  TSourceToken src;
  src.SetAsText(u"abc");
  src.TokenType = ttIdentifier;
  src.TokenCode = 264;
  src.TokenStatus = TSourceToken::tsDeleted;
  src.CodeSource = TSourceToken::csParser;
  src.DBObjType = 6;
  src.XPosition = 3;
  src.YPosition = 7;
  src.SetFlags(4);
  src.Vendor = 2;
  src.ListIndex = 9;
  src.EditLayout().SpacesAfter = 5;
  src.EditRareLayout().RawText = u"raw";
  TSourceToken dst;
  dst.CopyFrom(&src);
  EXPECT_EQ(dst.GetAsText(), u"abc");
  EXPECT_EQ(dst.TokenType, ttIdentifier);
  EXPECT_EQ(dst.TokenCode, cIdentifier);
  EXPECT_EQ(dst.TokenStatus, tsDeleted);
  EXPECT_EQ(dst.CodeSource, 2);
  EXPECT_EQ(dst.DBObjType, 6);
  EXPECT_EQ(dst.XPosition, 3);
  EXPECT_EQ(dst.YPosition, 7);
  EXPECT_EQ(dst.GetFlags(), 4u);
  EXPECT_EQ(dst.Vendor, 2);
  EXPECT_EQ(dst.ListIndex, 9);
  EXPECT_EQ(dst.Layout().SpacesAfter, 0);  // layout and raw text are not copied
  EXPECT_TRUE(dst.RareLayout().RawText.empty());
  dst.CopyFrom(nullptr);
  EXPECT_EQ(dst.GetAsText(), u"abc");

  TSourceToken::InitSourceToken(&dst, u"x", ttNumber, 1, 2, 10, 20);
  EXPECT_EQ(dst.GetAsText(), u"x");
  EXPECT_EQ(dst.TokenType, ttNumber);
  EXPECT_EQ(dst.XPosition, 10);
  EXPECT_EQ(dst.YPosition, 20);
  EXPECT_EQ(dst.DBObjType, 0);
  EXPECT_EQ(dst.TokenCode, 0);
  TSourceToken::InitSourceToken(nullptr, u"x", ttNumber, 1, 2, 10, 20);  // no effect
}

TEST(SourceToken, SolidAndBlankLine) {
  for (int type = 0; type < 152; ++type) {
    TSourceToken t;
    t.TokenType = static_cast<uint8_t>(type);
    EXPECT_EQ(t.IsSolid(), type < 2 || type > 5) << type;
  }
  EXPECT_FALSE(TSourceToken::IsSolid(nullptr));

  struct Case {
    uint8_t type;
    const char16_t* text;
    int breaks;
    bool blank;
  } cases[] = {
      {ttReturn, u"\r\n", 1, false},
      {ttReturn, u"\r\n\r\n", 2, true},
      {ttReturn, u"\n  \n", 2, true},
      {ttReturn, u"\r\r", 0, true},  // lone CRs are line breaks too
      {ttReturn, u"", 0, false},
      {ttSlashStarComment, u"/* a\r\nb\nc */", 2, false},
      {ttSingleQuoteString, u"'a\nb'", 1, false},
      {ttDoubleQuotedName, u"\"a\nb\"", 1, false},
      {ttBracketedName, u"[a\nb]", 1, false},
      {ttDoubleHyphenComment, u"-- a\n", 0, false},
      {ttIdentifier, u"a\nb", 0, false},
  };
  for (const Case& c : cases) {
    TSourceToken t;
    t.TokenType = c.type;
    t.SourceCode = c.text;
    EXPECT_EQ(t.CountLinebreaks(), c.breaks) << static_cast<int>(c.type);
    EXPECT_EQ(t.IsBlankLine(), c.blank) << static_cast<int>(c.type);
  }
}

TEST(SourceToken, FreeTokenHasNoNeighbours) {
  TSourceToken t;
  t.SourceCode = u"select";
  EXPECT_EQ(t.NextSolidToken(), nullptr);
  t.SetLinebreaksAfter(2);
  EXPECT_EQ(t.Layout().LinebreaksAfter, 2);
  t.SetGapBefore(3);
  EXPECT_EQ(t.Layout().SpacesBefore, 3);
  EXPECT_EQ(t.RareLayout().Gap, 3);
}

// A token whose ListIndex lies outside its container behaves as a free token.
TEST(SourceToken, IndexOutsideContainerHasNoNeighbours) {
  auto list = MakeList({Kw(u"select"), Ws(), Dh(u"-- c"), Lb(), Id(u"a")});
  for (int32_t index : {5, 1000, std::numeric_limits<int32_t>::max()}) {
    SCOPED_TRACE(index);
    TSourceToken t;
    t.SetContainer(list.get());
    t.ListIndex = index;
    EXPECT_EQ(t.NextSolidToken(), nullptr);
    t.SetLinebreaksAfter(2);
    EXPECT_EQ(t.Layout().LinebreaksAfter, 2);
    t.SetKeepEmptyLines(true);
    EXPECT_TRUE(t.Layout().KeepEmptyLines);
    EXPECT_EQ(list->GetSourceTokens(2)->Layout().LinebreaksAfter, 0);
    EXPECT_FALSE(list->GetSourceTokens(2)->Layout().KeepEmptyLines);
  }
}

TEST(SourceToken, NextSolidTokenSkipsComments) {
  auto list = MakeList({Kw(u"select"), Ws(), Ss(u"/*c*/"), Lb(), Id(u"a")});
  EXPECT_EQ(list->GetSourceTokens(0)->NextSolidToken(), list->GetSourceTokens(4));
  EXPECT_EQ(list->GetSourceTokens(4)->NextSolidToken(), nullptr);
}

TEST(SourceToken, SetLinebreaksAfterGoesToCommentOnSameLine) {
  {  // keyword, then a double-hyphen comment on the same line
    auto list = MakeList({Kw(u"select"), Ws(), Dh(u"-- c"), Lb(), Id(u"a")});
    TSourceToken* kw = list->GetSourceTokens(0);
    TSourceToken* comment = list->GetSourceTokens(2);
    kw->SetLinebreaksAfter(1);
    EXPECT_EQ(kw->Layout().LinebreaksAfter, 0);
    EXPECT_EQ(comment->Layout().LinebreaksAfter, 1);
    comment->EditLayout().LinebreaksAfter = 3;
    kw->SetLinebreaksAfter(0);  // n <= 0: nothing changes at all
    EXPECT_EQ(kw->Layout().LinebreaksAfter, 0);
    EXPECT_EQ(comment->Layout().LinebreaksAfter, 3);
    comment->SetLinebreaksAfter(0);  // the comment itself always takes n
    EXPECT_EQ(comment->Layout().LinebreaksAfter, 0);
  }
  {  // slash-star, then double-hyphen, all on one line
    auto list = MakeList({Kw(u"select"), Ss(u"/*x*/"), Ws(), Dh(u"-- c"), Lb(), Id(u"a")});
    TSourceToken* kw = list->GetSourceTokens(0);
    TSourceToken* ss = list->GetSourceTokens(1);
    TSourceToken* dh = list->GetSourceTokens(3);
    kw->SetLinebreaksAfter(2);
    EXPECT_EQ(kw->Layout().LinebreaksAfter, 0);
    EXPECT_EQ(ss->Layout().LinebreaksAfter, 0);
    EXPECT_EQ(dh->Layout().LinebreaksAfter, 2);
  }
  {  // a slash-star comment takes n even when it is 0
    auto list = MakeList({Kw(u"select"), Ws(), Ss(u"/*x*/"), Ws(), Id(u"a")});
    TSourceToken* kw = list->GetSourceTokens(0);
    TSourceToken* ss = list->GetSourceTokens(2);
    ss->EditLayout().LinebreaksAfter = 4;
    kw->SetLinebreaksAfter(0);
    EXPECT_EQ(ss->Layout().LinebreaksAfter, 0);
  }
  {  // a comment placed on its own line by the layout is not a same-line comment
    auto list = MakeList({Kw(u"select"), Lb(), Dh(u"-- c"), Lb(), Id(u"a")});
    TSourceToken* kw = list->GetSourceTokens(0);
    list->GetSourceTokens(2)->EditLayout().LinebreaksBefore = 1;
    kw->SetLinebreaksAfter(1);
    EXPECT_EQ(kw->Layout().LinebreaksAfter, 1);
    EXPECT_EQ(list->GetSourceTokens(2)->Layout().LinebreaksAfter, 0);
  }
}

TEST(SourceToken, SetKeepEmptyLinesGoesToCommentOnSameLine) {
  auto list = MakeList({Kw(u"go"), Ws(), Ss(u"/*x*/"), Ws(), Dh(u"-- c"), Lb(), Id(u"a")});
  TSourceToken* kw = list->GetSourceTokens(0);
  kw->SetKeepEmptyLines(true);
  EXPECT_FALSE(kw->Layout().KeepEmptyLines);
  EXPECT_FALSE(list->GetSourceTokens(2)->Layout().KeepEmptyLines);
  EXPECT_TRUE(list->GetSourceTokens(4)->Layout().KeepEmptyLines);
  list->GetSourceTokens(4)->SetKeepEmptyLines(false);
  EXPECT_FALSE(list->GetSourceTokens(4)->Layout().KeepEmptyLines);
  TSourceToken* id = list->GetSourceTokens(6);
  id->SetKeepEmptyLines(true);  // nothing follows
  EXPECT_TRUE(id->Layout().KeepEmptyLines);
}

TEST(SourceToken, SetGapBefore) {
  auto list = MakeList({Kw(u"select"), Ws(), Id(u"a"), Lb(), Id(u"b")});
  TSourceToken* first = list->GetSourceTokens(0);
  TSourceToken* a = list->GetSourceTokens(2);
  TSourceToken* b = list->GetSourceTokens(4);
  a->EditLayout().SpacesBefore = 7;
  a->SetGapBefore(1);  // second token of a line
  EXPECT_EQ(first->Layout().SpacesAfter, 1);
  EXPECT_EQ(a->Layout().SpacesBefore, 0);
  EXPECT_EQ(a->RareLayout().Gap, 1);
  a->EditLayout().LinebreaksAfter = 1;
  b->SetGapBefore(1);  // begins a line: previous token breaks after it
  EXPECT_EQ(b->Layout().SpacesBefore, 1);
  EXPECT_EQ(a->Layout().SpacesAfter, 0);
  first->SetGapBefore(2);  // first token of the list
  EXPECT_EQ(first->Layout().SpacesBefore, 2);
  a->EditLayout().LinebreaksAfter = 0;
  b->EditLayout().LinebreaksBefore = 1;  // begins a line by its own mark
  b->SetGapBefore(4);
  EXPECT_EQ(b->Layout().SpacesBefore, 4);
  EXPECT_EQ(a->Layout().SpacesAfter, 0);
}

TEST(SourceToken, SimpleLayoutSetters) {
  TSourceToken t;
  t.SetLinebreaksBefore(2);
  t.SetSpacesAfter(3);
  t.SetSpacesBefore(4);
  EXPECT_EQ(t.Layout().LinebreaksBefore, 2);
  EXPECT_EQ(t.Layout().SpacesAfter, 3);
  EXPECT_EQ(t.Layout().SpacesBefore, 4);
}

TEST(SourceToken, AcceptVisitsTheTokenOnly) {
  TSourceToken t;
  TLzVisitorAbs v;
  t.Accept(&v);
  EXPECT_EQ(v.Current, &t);
  EXPECT_EQ(v.Depth, 0);
}

// XML text by token code and type; every output is well-formed.
TEST(SourceToken, XmlText) {
  struct Case {
    int32_t code;
    uint8_t type;
    const char16_t* text;
    const char16_t* xml;
  } cases[] = {
      {38, ttAmpersandBarTilde, u"&", u"&amp;"},
      {257, ttSlashStarComment, u"/* a < b & c */", u"<![CDATA[/* a < b & c */]]>"},
      {258, ttDoubleHyphenComment, u"-- x ]]> y", u"<![CDATA[-- x ]]]]><![CDATA[> y]]>"},
      {257, ttSlashStarComment, u"/*]]>]]>*/", u"<![CDATA[/*]]]]><![CDATA[>]]]]><![CDATA[>*/]]>"},
      {262, ttSingleQuoteString, u"'a<b'", u"<![CDATA['a<b']]>"},
      {262, ttSingleQuoteString, u"'<]]>'", u"<![CDATA['<]]]]><![CDATA[>']]>"},
      {262, ttSingleQuoteString, u"'&'", u"&apos;&amp;&apos;"},
      {262, ttSingleQuoteString, u"'say \"hi\"'", u"&apos;say &quot;hi&quot;&apos;"},
      {262, ttSingleQuoteString, u"']]>'", u"&apos;]]&gt;&apos;"},
      {264, ttIdentifier, u"&&v", u"&amp;&amp;v"},
      {264, ttIdentifier, u"&v", u"&amp;v"},
      {264, ttIdentifier, u"a&b<c>", u"a&amp;b&lt;c&gt;"},
      {264, ttDoubleQuotedName, u"\"a\"\"b\"", u"&quot;a&quot;&quot;b&quot;"},
      {264, ttBracketedName, u"[it's]", u"[it's]"},
      {264, ttBracketedName, u"[a<&>b]", u"[a&lt;&amp;&gt;b]"},
      {264, ttDoubleQuotedName, u"\"&x\"", u"&quot;&amp;x&quot;"},
      {265, ttMultiCharOperator, u"<>", u"&lt;&gt;"},
      {266, ttMultiCharOperator, u"&&", u"&amp;&amp;"},
      {270, ttShiftLeft, u"<<", u"&lt;&lt;"},
      {271, ttShiftRight, u">>", u"&gt;&gt;"},
      {60, ttLess, u"<", u"&lt;"},
      {62, ttGreater, u">", u"&gt;"},
      {40, ttLeftParenthesis, u"(", u"("},
      {124, ttAmpersandBarTilde, u"|", u"|"},
      {301, ttKeyword, u"select", u"select"},
      {256, ttNotClassified, u"<&>", u"&lt;&amp;&gt;"},
      {261, ttNumber, u"1.5", u"1.5"},
  };
  for (const Case& c : cases) {
    TSourceToken t;
    t.TokenCode = c.code;
    t.TokenType = c.type;
    t.SourceCode = c.text;
    EXPECT_EQ(t.GetXmlText(), c.xml) << WideToUtf8(c.text);
  }
}

TEST(SourceToken, AsXml) {
  TSourceToken t;
  t.TokenCode = 264;
  t.TokenType = ttIdentifier;
  t.SourceCode = u"orders";
  t.DBObjType = 1;
  EXPECT_EQ(t.GetAsXml(), u"<sourcetoken toketype=\"\" dbobjtype=\"table\">orders</sourcetoken>");
  t.DBObjType = 7;
  EXPECT_EQ(t.GetAsXml(),
            u"<sourcetoken toketype=\"\" dbobjtype=\"table alias\">orders</sourcetoken>");
  t.DBObjType = 200;  // outside the name table
  EXPECT_EQ(t.GetAsXml(), u"<sourcetoken toketype=\"\" dbobjtype=\"\">orders</sourcetoken>");
}

}  // namespace

namespace {

TEST(SourceToken, Width) {
  struct Case {
    uint8_t type;
    const char16_t* text;
    int expected;
  } cases[] = {
      {ttIdentifier, u"abc", 3 + 2 + 5},                   // one line: spaces on both sides
      {ttSlashStarComment, u"/* ab\r\ncde */", 6 + 2},     // multi-line: last line + spaces after
      {ttDoubleHyphenComment, u"-- x\r\n", 0 + 2 + 5},     // no line breaks counted for type 5
      {ttReturn, u"\r\n", 0 + 2},
  };
  for (const Case& c : cases) {
    TSourceToken t;
    t.TokenType = c.type;
    t.SourceCode = c.text;
    t.EditLayout().SpacesAfter = 2;
    t.EditLayout().SpacesBefore = 5;
    EXPECT_EQ(t.GetWidth(), c.expected) << WideToUtf8(c.text);
  }
}

}  // namespace

namespace {

// Character data as XML allows it: markup only as CDATA sections, '&' only
// starting one of the five entities, no raw '<', no "]]>" outside CDATA, and
// only characters XML 1.0 can hold.
bool IsWellFormedContent(const WideString& s) {
  static const WideStringView entities[] = {u"&amp;", u"&lt;", u"&gt;", u"&quot;", u"&apos;"};
  for (size_t k = 0; k < s.size(); ++k) {
    const WideChar c = s[k];
    if ((c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == 0xFFFE || c == 0xFFFF) return false;
    if (c >= 0xDC00 && c <= 0xDFFF) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (k + 1 >= s.size() || s[k + 1] < 0xDC00 || s[k + 1] > 0xDFFF) return false;
      ++k;
    }
  }
  size_t i = 0;
  while (i < s.size()) {
    const WideStringView rest = WideStringView(s).substr(i);
    if (rest.starts_with(u"<![CDATA[")) {
      const size_t end = rest.find(u"]]>", 9);
      if (end == WideStringView::npos) return false;
      i += end + 3;
    } else if (s[i] == u'<' || rest.starts_with(u"]]>")) {
      return false;
    } else if (s[i] == u'&') {
      bool known = false;
      for (WideStringView e : entities) known = known || rest.starts_with(e);
      if (!known) return false;
      ++i;
    } else {
      ++i;
    }
  }
  return true;
}

// Writing a token's XML reads its text where it lies: a token whose text is
// a span of the input gets no copy of its own, whatever kind of text it is.
TEST(SourceToken, XmlLeavesTheTextASpanOfTheInput) {
  const WideString input = u"name 'a<b' /* c */ <";
  const struct {
    size_t From, Count;
    int32_t Code;
    const char16_t* Xml;
  } cases[] = {
      {0, 4, cIdentifier, u"name"},
      {5, 5, cString, u"<![CDATA['a<b']]>"},
      {11, 7, cBlockComment, u"<![CDATA[/* c */]]>"},
      {19, 1, '<', u"&lt;"},
  };
  for (const auto& c : cases) {
    TSourceToken t;
    t.SourceCode.SetSpan(input.data() + c.From, c.Count);
    t.TokenCode = c.Code;
    EXPECT_EQ(t.GetXmlText(), c.Xml);
    WideString out;
    t.WriteXml(out);
    EXPECT_NE(out.find(c.Xml), WideString::npos) << WideToUtf8(out);
    EXPECT_FALSE(t.SourceCode.HasOwnCopy()) << WideToUtf8(c.Xml);
  }
}

TEST(SourceToken, XmlTextWellFormedForAnyText) {
  // Characters XML can hold come back unchanged; the others become U+FFFD.
  TSourceToken keep;
  keep.TokenCode = 257;
  keep.SourceCode = u"/* \U0001F600\t\r\n */";
  EXPECT_EQ(keep.GetXmlText(), u"<![CDATA[/* \U0001F600\t\r\n */]]>");
  keep.SourceCode = WideString(u"/*") + WideChar(1) + u"*/";
  EXPECT_EQ(keep.GetXmlText(), u"<![CDATA[/*\uFFFD*/]]>");

  const WideString texts[] = {u"<", u">", u"&", u"]]>", u"a<b&c>d", u"'x]]>y'", u"<![CDATA[",
                              u"&&<<", u"\"'", u"]]]]>>", u"&amp;",
                              // characters XML cannot hold, also a lone surrogate
                              WideString(u"a") + WideChar(0) + u"\x01\x1F<\uFFFF",
                              WideString(u"'") + WideChar(0xD800) + u"x" + WideChar(0xDC00) + u"'",
                              WideString(u"\U0001F600\t\r\n")};
  const int32_t codes[] = {0, 38, 40, 60, 62, 200, 254, 255, 256, 257, 258, 259, 260, 261,
                           262, 263, 264, 265, 266, 270, 271, 273, 301, 500};
  const uint8_t types[] = {ttNotClassified, ttDoubleQuotedName, ttBracketedName, ttIdentifier,
                           ttGreater, ttLess, ttAmpersandBarTilde};
  for (const WideString& text : texts)
    for (int32_t code : codes)
      for (uint8_t type : types) {
        TSourceToken t;
        t.SourceCode = text;
        t.TokenCode = code;
        t.TokenType = type;
        EXPECT_TRUE(IsWellFormedContent(t.GetXmlText()))
            << WideToUtf8(text) << " code " << code << " type " << int(type) << ": "
            << WideToUtf8(t.GetXmlText());
      }
}

}  // namespace

// Tokens made and freed on several threads at once: no slot is handed to two
// tokens (each thread finds its own marks intact).
TEST(SourceToken, MadeAndFreedOnSeveralThreads) {
  std::atomic<int> damaged{0};
  auto work = [&damaged](int Thread) {
    std::vector<TSourceToken*> tokens;
    for (int round = 0; round < 20; ++round) {
      for (int i = 0; i < 5000; ++i) {
        auto* t = new TSourceToken();
        t->TokenCode = Thread * 1000000 + i;
        tokens.push_back(t);
      }
      for (int i = 0; i < 5000; ++i)
        if (tokens[static_cast<size_t>(i)]->TokenCode != Thread * 1000000 + i) ++damaged;
      for (TSourceToken* t : tokens) delete t;
      tokens.clear();
    }
  };
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) threads.emplace_back(work, i + 1);
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(damaged.load(), 0);
}
