// Run arenas: the objects a run makes are counted by its arena, which goes
// back with its chunks once every one of them was freed or abandoned; memory
// an object holds is made next to it; an owner abandons only objects that
// need no destructor.
#include "core/runarena.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "core/chunksource.h"
#include "core/lifewatch.h"
#include "core/sourcetoken.h"
#include "core/textonuse.h"
#include "core/u_nodes.h"

namespace {

// Builds without the node pool (the address sanitizer's) make every object
// on its own: there are no arenas to test.
bool ArenasAreOn() {
  TLzRunArena* arena = TLzRunArena::Open();
  bool on;
  {
    TLzArenaScope scope(arena);
    auto* node = new TLz_List;
    on = TLzRunArena::OpenArenaOf(node) == arena;
    delete node;
  }
  arena->Close();
  return on;
}

#define REQUIRE_ARENAS() \
  if (!ArenasAreOn()) GTEST_SKIP() << "built without run arenas"

// Arenas cut their pieces from the chunks (else, in builds with the address
// sanitizer, each piece is made and freed on its own).
bool PiecesFromChunks() {
  TLzRunArena* arena = TLzRunArena::Open();
  bool chunks;
  {
    TLzArenaScope scope(arena);
    auto* node = new TLz_List;
    chunks = chunksource::Holds(node);
    delete node;
  }
  arena->Close();
  return chunks;
}

TEST(RunArena, ObjectsGoWithTheirArenaOnceTheLastIsFreed) {
  REQUIRE_ARENAS();
  // Made outside any scope: from the pool (made first, so that the pool's
  // chunks are in the count below).
  std::unique_ptr<TLz_List> outside(new TLz_List);
  EXPECT_EQ(TLzRunArena::OpenArenaOf(outside.get()), nullptr);
  const size_t arenas = TLzRunArena::OpenedCount();
  const size_t chunks = chunksource::InUseBytes();
  TLzRunArena* arena = TLzRunArena::Open();
  TLz_List* nodes[3];
  TSourceToken* token;
  {
    TLzArenaScope scope(arena);
    for (TLz_List*& n : nodes) n = new TLz_List;
    token = new TSourceToken;
    EXPECT_EQ(TLzRunArena::Current(), arena);
  }
  EXPECT_EQ(TLzRunArena::Current(), nullptr);
  for (TLz_List* n : nodes) EXPECT_EQ(TLzRunArena::OpenArenaOf(n), arena);
  EXPECT_EQ(TLzRunArena::OpenArenaOf(token), arena);
  EXPECT_EQ(arena->LiveObjects(), 4);

  // Closed with objects still alive: the chunks stay until the last goes.
  delete nodes[0];
  arena->Close();
  EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
  if (PiecesFromChunks()) {
    EXPECT_GT(chunksource::InUseBytes(), chunks);
  }
  // A closed arena hands nothing out any more.
  EXPECT_EQ(TLzRunArena::OpenArenaOf(nodes[1]), nullptr);
  delete nodes[1];
  delete nodes[2];
  EXPECT_EQ(TLzRunArena::OpenedCount(), arenas + 1);
  delete token;
  EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
  EXPECT_EQ(chunksource::InUseBytes(), chunks);
}

TEST(RunArena, ScopesNestAndANilScopeKeepsTheCurrentArena) {
  REQUIRE_ARENAS();
  TLzRunArena* outer = TLzRunArena::Open();
  TLzRunArena* inner = TLzRunArena::Open();
  {
    TLzArenaScope a(outer);
    {
      TLzArenaScope b(nullptr);
      EXPECT_EQ(TLzRunArena::Current(), outer);
      TLzArenaScope c(inner);
      EXPECT_EQ(TLzRunArena::Current(), inner);
    }
    EXPECT_EQ(TLzRunArena::Current(), outer);
  }
  EXPECT_EQ(TLzRunArena::Current(), nullptr);
  inner->Close();
  outer->Close();
}

TEST(RunArena, MemoryAnObjectHoldsIsMadeNextToIt) {
  REQUIRE_ARENAS();
  TLzRunArena* arena = TLzRunArena::Open();
  std::unique_ptr<TLz_List> inArena;
  {
    TLzArenaScope scope(arena);
    inArena.reset(new TLz_List);
  }
  std::unique_ptr<TLz_List> inPool(new TLz_List);
  auto* item = reinterpret_cast<TLzVisitedAbs*>(inPool.get());
  for (int i = 0; i < 100; ++i) {
    inArena->Items.push_back(item);
    inPool->Items.push_back(item);
  }
  // Grown outside any scope, the arena object's buffer still comes from its arena.
  EXPECT_EQ(TLzRunArena::OpenArenaOf(inArena->Items.data()), arena);
  EXPECT_EQ(TLzRunArena::OpenArenaOf(inPool->Items.data()), nullptr);
  // A move between the two copies the items: no buffer changes hands.
  inPool->Items = std::move(inArena->Items);
  EXPECT_EQ(inPool->Items.size(), 100u);
  EXPECT_EQ(TLzRunArena::OpenArenaOf(inPool->Items.data()), nullptr);
  inArena.reset();
  arena->Close();
}

TEST(RunArena, PiecesFreedDuringTheRunAreMadeAgain) {
  REQUIRE_ARENAS();
  if (!PiecesFromChunks()) GTEST_SKIP() << "each piece is made on its own";
  TLzRunArena* arena = TLzRunArena::Open();
  {
    TLzArenaScope scope(arena);
    auto* first = new TLz_List;
    void* at = first;
    delete first;
    auto* second = new TLz_List;
    EXPECT_EQ(static_cast<void*>(second), at);
    delete second;
  }
  EXPECT_EQ(arena->LiveObjects(), 0);
  arena->Close();
}

// An owner abandons what needs no destructor (a token whose text copy the
// arena keeps among them); a watched object, one with an owner or children,
// one of a class that states nothing, or one made outside the arena is freed
// instead (its life flag then reads gone).
TEST(RunArena, OnlyObjectsThatNeedNoDestructorAreAbandoned) {
  REQUIRE_ARENAS();
  const size_t arenas = TLzRunArena::OpenedCount();
  TLzRunArena* arena = TLzRunArena::Open();
  TLz_List *plain, *watched, *parent, *child;
  TLz_Node* unstated;
  TSourceToken *token, *ownText, *laidOut, *linked, *linkedHere;
  {
    TLzArenaScope scope(arena);
    plain = new TLz_List;
    watched = new TLz_List;
    parent = new TLz_List;
    child = new TLz_List(parent);
    unstated = new TLz_Node;
    token = new TSourceToken;
    ownText = new TSourceToken;
    laidOut = new TSourceToken;
    linked = new TSourceToken;
    linkedHere = new TSourceToken;
    linkedHere->GetLinkedTokens()->Add(token);
  }
  // A text copy of a token in the arena is kept by the arena: the token
  // needs no destructor for it.
  ownText->SourceCode = u"own copy";
  EXPECT_TRUE(ownText->SourceCode.HasOwnCopy());
  EXPECT_FALSE(ownText->SourceCode.HasHeapCopy());
  // A layout record is made next to its token and needs no destructor; a
  // list of linked tokens needs none either, but goes with the token only
  // when it was made in the token's arena.
  laidOut->SetSpacesBefore(2);
  linked->SetSpacesBefore(2);
  linked->GetLinkedTokens()->Add(token);
  std::unique_ptr<TLz_List> outside(new TLz_List);
  TLzWatched<TLz_List> flag = Watch(watched);
  EXPECT_EQ(arena->LiveObjects(), 11);
  {
    TLzAbandonBatch batch;
    EXPECT_TRUE(plain->AbandonInto(batch));
    EXPECT_FALSE(watched->AbandonInto(batch));
    EXPECT_FALSE(parent->AbandonInto(batch));
    EXPECT_FALSE(child->AbandonInto(batch));
    EXPECT_FALSE(unstated->AbandonInto(batch));
    EXPECT_FALSE(outside->AbandonInto(batch));
    EXPECT_TRUE(token->AbandonInto(batch));
    EXPECT_TRUE(ownText->AbandonInto(batch));
    EXPECT_TRUE(laidOut->AbandonInto(batch));
    EXPECT_TRUE(linked->NeedsNoDestructor());
    EXPECT_FALSE(linked->AbandonInto(batch));
    EXPECT_TRUE(linkedHere->AbandonInto(batch));  // with its list
  }
  EXPECT_EQ(arena->LiveObjects(), 5);
  // The abandoned token's text lasts as long as the arena.
  EXPECT_TRUE(ownText->SourceCode == u"own copy");
  delete linked;
  delete watched;
  EXPECT_TRUE(flag.Gone());
  delete parent;  // and its child
  delete unstated;
  EXPECT_EQ(arena->LiveObjects(), 0);
  arena->Close();
  EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
}

// A node abandons its children with itself: a plain one with its own
// children, while a watched child and a child of a class that states nothing
// are freed (the flag reads gone). An owned node, or one of such a class, is
// left as it was.
TEST(RunArena, ANodeAbandonsItsChildrenWithItself) {
  REQUIRE_ARENAS();
  const size_t arenas = TLzRunArena::OpenedCount();
  TLzRunArena* arena = TLzRunArena::Open();
  TLz_List *parent, *plainChild, *watchedChild;
  TLz_Node* unstated;
  {
    TLzArenaScope scope(arena);
    parent = new TLz_List;
    plainChild = new TLz_List(parent);
    new TLz_List(plainChild);
    watchedChild = new TLz_List(parent);
    new TLz_Node(parent);
    unstated = new TLz_Node;
  }
  TLzWatched<TLz_List> flag = Watch(watchedChild);
  EXPECT_EQ(arena->LiveObjects(), 6);
  {
    TLzAbandonBatch batch;
    EXPECT_FALSE(plainChild->AbandonTreeInto(batch));
    EXPECT_FALSE(unstated->AbandonTreeInto(batch));
    EXPECT_TRUE(parent->AbandonTreeInto(batch));
  }
  EXPECT_TRUE(flag.Gone());
  EXPECT_EQ(arena->LiveObjects(), 1);
  delete unstated;
  arena->Close();
  EXPECT_EQ(TLzRunArena::OpenedCount(), arenas);
}

// A text kept next to its owner reads as the text given; its characters come
// from the owner's arena while that is open, else from the pool; a node whose
// record holds such texts still goes with its arena, unless a text was too
// long for an arena piece.
TEST(RunArena, NearTextsGoWithTheirOwnersArena) {
  REQUIRE_ARENAS();
  TLzRunArena* arena = TLzRunArena::Open();
  auto* inArena = new (arena->Allocate(sizeof(TLzNearText), false)) TLzNearText;
  TLzNearText inPool;
  for (TLzNearText* text : {inArena, &inPool}) {
    EXPECT_TRUE(text->empty());
    *text = WideString(u"a text longer than a short string keeps");
    EXPECT_EQ(WideString(*text), u"a text longer than a short string keeps");
    *text = text->View().substr(7, 6);  // a part of itself
    EXPECT_EQ(WideString(*text), u"longer");
    EXPECT_EQ(text->size(), 6u);
  }
  EXPECT_EQ(TLzRunArena::OpenArenaOf(inArena->View().data()), arena);
  EXPECT_EQ(TLzRunArena::OpenArenaOf(inPool.View().data()), nullptr);
  inPool = u"";
  EXPECT_TRUE(inPool.empty());

  const WideString tooLong(nodepool::kArenaLargest, u'x');
  const struct {
    const WideString* Text;
    bool Abandoned;
  } cases[] = {{nullptr, true}, {&tooLong, false}};
  for (const auto& c : cases) {
    TLz_DummyNode* holder;
    {
      TLzArenaScope scope(arena);
      holder = new TLz_DummyNode;
    }
    const WideString text = c.Text != nullptr ? *c.Text : WideString(u"a text longer than a short one");
    holder->SetText1(text);
    holder->SetText2(u"another text longer than a short one");
    EXPECT_EQ(holder->Text1(), text);
    TLzAbandonBatch batch;
    EXPECT_EQ(holder->AbandonInto(batch), c.Abandoned);
    if (!c.Abandoned) delete holder;
  }
  EXPECT_EQ(arena->LiveObjects(), 0);
  arena->Close();
}

}  // namespace
