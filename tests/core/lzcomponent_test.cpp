#include "core/lifewatch.h"
#include "core/lzcomponent.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A component that records its destruction in a shared log.
class TLoggedComponent : public TLzComponent {
 public:
  TLoggedComponent(TLzComponent* owner, std::string tag, std::vector<std::string>* log)
      : TLzComponent(owner), tag_(std::move(tag)), log_(log) {}
  ~TLoggedComponent() override {
    // A subclass that reads the flag in its own clean-up marks the subtree
    // first; the children then see it set before anything is freed.
    MarkDestroying();
    log_->push_back(tag_ + (IsDestroying() ? "" : "(not marked)"));
  }

 private:
  std::string tag_;
  std::vector<std::string>* log_;
};

TEST(LzComponent, OwnerFreesChildrenLastCreatedFirst) {
  std::vector<std::string> log;
  auto* owner = new TLoggedComponent(nullptr, "owner", &log);
  auto* c1 = new TLoggedComponent(owner, "c1", &log);
  new TLoggedComponent(owner, "c2", &log);
  new TLoggedComponent(owner, "c3", &log);
  new TLoggedComponent(c1, "c1a", &log);
  ASSERT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(c1->Owner(), owner);
  delete owner;
  EXPECT_EQ(log, (std::vector<std::string>{"owner", "c3", "c2", "c1", "c1a"}));
}

TEST(LzComponent, ComponentsListExistsOnlyWithChildren) {
  TLzComponent owner;
  EXPECT_FALSE(owner.Components());
  auto* child = new TLzComponent(&owner);
  ASSERT_TRUE(owner.Components());
  delete child;
  EXPECT_FALSE(owner.Components());
  EXPECT_EQ(owner.ComponentCount(), 0);
}

// Owner and children share a word: an object keeps its owner while its own
// children come and go, and one that has children still leaves its owner's
// list when it is freed.
TEST(LzComponent, OwnerKeptWhileChildrenComeAndGo) {
  std::vector<std::string> log;
  auto* top = new TLoggedComponent(nullptr, "top", &log);
  auto* middle = new TLoggedComponent(top, "middle", &log);
  EXPECT_EQ(middle->Owner(), top);
  auto* first = new TLoggedComponent(middle, "first", &log);
  EXPECT_EQ(middle->Owner(), top);  // the list made for `first` keeps it
  EXPECT_EQ(first->Owner(), middle);
  delete first;  // the list goes with its last child
  EXPECT_FALSE(middle->Components());
  EXPECT_EQ(middle->Owner(), top);
  new TLoggedComponent(middle, "second", &log);
  EXPECT_EQ(middle->ComponentCount(), 1);
  EXPECT_EQ(middle->Owner(), top);
  delete middle;  // frees `second`, leaves top's list
  EXPECT_FALSE(top->Components());
  EXPECT_EQ(top->Owner(), nullptr);
  delete top;
  EXPECT_EQ(log, (std::vector<std::string>{"first", "middle", "second", "top"}));
}

TEST(LzComponent, ChildDestroyedDirectlyLeavesOwner) {
  std::vector<std::string> log;
  auto* owner = new TLoggedComponent(nullptr, "owner", &log);
  new TLoggedComponent(owner, "c1", &log);
  auto* c2 = new TLoggedComponent(owner, "c2", &log);
  new TLoggedComponent(owner, "c3", &log);
  delete c2;
  EXPECT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ((*owner->Components())[0]->Owner(), owner);
  delete owner;  // must not touch c2 again
  EXPECT_EQ(log, (std::vector<std::string>{"c2", "owner", "c3", "c1"}));
}

TEST(LzComponent, NameAndClassName) {
  TLzComponent c;
  EXPECT_EQ(c.GetName(), u"");
  c.SetName(u"x");
  EXPECT_EQ(c.GetName(), u"x");
  TLzComponent other;
  EXPECT_EQ(other.GetName(), u"");  // a name belongs to its object only
  other.SetName(u"y");
  EXPECT_EQ(c.GetName(), u"x");
  c.SetName(u"");
  EXPECT_EQ(c.GetName(), u"");
  EXPECT_EQ(other.GetName(), u"y");
  EXPECT_EQ(c.ClassName(), u"TLzComponent");
  TLzVisitedAbs v;
  EXPECT_TRUE(v.InPlainText);
  EXPECT_EQ(v.ClassName(), u"TLzVisitedAbs");
}

// Records the hook calls of a walk; can raise in a chosen hook for a chosen item.
class TRecordingVisitor : public TLzVisitorAbs {
 public:
  std::vector<std::string> calls;
  std::string failHook;
  const TLzVisitedAbs* failItem = nullptr;

  void Visit(TLzVisitedAbs* item) override {
    TLzVisitorAbs::Visit(item);
    Record("visit", item);
  }
  void PreVisit(TLzVisitedAbs* item) override { Record("pre", item); }
  void PostVisit(TLzVisitedAbs* item) override { Record("post", item); }

 private:
  void Record(const std::string& hook, TLzVisitedAbs* item) {
    const WideString name = item->GetName();
    calls.push_back(hook + ":" + std::string(name.begin(), name.end()) + ":" +
                    std::to_string(Depth));
    if (hook == failHook && item == failItem) throw std::runtime_error("hook fault");
  }
};

// An object with children, walked through the shared frame.
class TParentItem : public TLzVisitedAbs {
 public:
  std::vector<TLzVisitedAbs*> children;
  explicit TParentItem(const char16_t* name) { SetName(name); }
  void Accept(TLzVisitorAbs* visitor) override {
    AcceptFrame(visitor, [&] {
      for (TLzVisitedAbs* c : children) c->Accept(visitor);
    });
  }
};

TEST(LzVisitor, BaseDefaults) {
  TLzVisitorAbs v;
  EXPECT_TRUE(v.Active);
  EXPECT_EQ(v.Depth, 0);
  EXPECT_EQ(v.GetCurrent(), nullptr);
  EXPECT_TRUE(v.CanVisit());
  TLzVisitedAbs item;
  item.Accept(&v);
  EXPECT_EQ(v.Current, &item);
  EXPECT_EQ(v.Depth, 0);
  v.SetCurrent(nullptr);
  EXPECT_EQ(v.GetCurrent(), nullptr);
  item.Accept(nullptr);  // no visitor: nothing happens
}

TEST(LzVisitor, LeafCallsPreVisitPostInOrderAtDepthOne) {
  TRecordingVisitor v;
  TLzVisitedAbs leaf;
  leaf.SetName(u"a");
  leaf.Accept(&v);
  EXPECT_EQ(v.calls, (std::vector<std::string>{"pre:a:1", "visit:a:1", "post:a:1"}));
  EXPECT_EQ(v.Depth, 0);
}

TEST(LzVisitor, InactiveVisitorChangesNothing) {
  TRecordingVisitor v;
  v.Active = false;
  v.Depth = 5;
  TLzVisitedAbs leaf;
  leaf.Accept(&v);
  TParentItem parent(u"p");
  parent.children.push_back(&leaf);
  parent.Accept(&v);
  EXPECT_TRUE(v.calls.empty());
  EXPECT_EQ(v.Depth, 5);
  EXPECT_EQ(v.Current, nullptr);
}

TEST(LzVisitor, ParentWalksChildrenInsideItsFrame) {
  TRecordingVisitor v;
  TLzVisitedAbs a, b;
  a.SetName(u"a");
  b.SetName(u"b");
  TParentItem p(u"p");
  p.children = {&a, &b};
  p.Accept(&v);
  EXPECT_EQ(v.calls, (std::vector<std::string>{"pre:p:1", "pre:a:2", "visit:a:2", "post:a:2",
                                               "pre:b:2", "visit:b:2", "post:b:2", "post:p:1"}));
  EXPECT_EQ(v.Depth, 0);
}

// A hook that raises ends only the faulting object's step; Depth is restored
// and the parent goes on with its next child.
TEST(LzVisitor, FaultInHookIsDiscarded) {
  struct Case {
    const char* hook;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"pre", {"pre:p:1", "pre:a:2", "pre:b:2", "visit:b:2", "post:b:2", "post:p:1"}},
      {"visit",
       {"pre:p:1", "pre:a:2", "visit:a:2", "pre:b:2", "visit:b:2", "post:b:2", "post:p:1"}},
      {"post",
       {"pre:p:1", "pre:a:2", "visit:a:2", "post:a:2", "pre:b:2", "visit:b:2", "post:b:2",
        "post:p:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hook);
    TRecordingVisitor v;
    TLzVisitedAbs a, b;
    a.SetName(u"a");
    b.SetName(u"b");
    TParentItem p(u"p");
    p.children = {&a, &b};
    v.failHook = c.hook;
    v.failItem = &a;
    p.Accept(&v);
    EXPECT_EQ(v.calls, c.expected);
    EXPECT_EQ(v.Depth, 0);
  }
}

TEST(LzVisitor, ClearingActiveEndsWalkEarly) {
  struct TStopVisitor : TLzVisitorAbs {
    int visits = 0;
    void Visit(TLzVisitedAbs* item) override {
      TLzVisitorAbs::Visit(item);
      if (++visits == 1) Active = false;
    }
  } v;
  TLzVisitedAbs a, b;
  TParentItem p(u"p");
  p.children = {&a, &b};
  p.Accept(&v);
  EXPECT_EQ(v.visits, 1);
  EXPECT_EQ(v.Current, &a);
  EXPECT_EQ(v.Depth, 0);
}

TEST(LzVisitor, OwnedObjectsFreedWithVisitor) {
  std::vector<std::string> log;
  {
    TLzVisitorAbs v;
    v.OwnedObjects.push_back(std::make_unique<TLoggedComponent>(nullptr, "scratch", &log));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"scratch"}));
}

// A watched object's flag reads false once the object is freed, whichever way
// it goes; the flag lives as long as a reference to it.
TEST(LzLifeWatch, FlagClearsWhenTheObjectIsFreed) {
  const size_t watchedBefore = TLzLifeWatch::WatchedCount();
  struct TCase {
    const char* name;
    bool freeOwner;  // freed with its owner, else freed directly
  } cases[] = {{"freed by its owner", true}, {"freed directly", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* owner = new TLzComponent;
    auto* child = new TLzVisitedAbs(owner);
    TLzWatched<TLzVisitedAbs> w = Watch(child);
    TLzWatched<TLzVisitedAbs> copy = w;
    EXPECT_EQ(w.Get(), child);
    EXPECT_FALSE(w.Gone());
    if (c.freeOwner) {
      delete owner;
    } else {
      delete child;
      delete owner;
    }
    EXPECT_EQ(w.Get(), nullptr);
    EXPECT_TRUE(w.Gone());
    EXPECT_TRUE(copy.Gone());
  }
  EXPECT_EQ(TLzLifeWatch::WatchedCount(), watchedBefore);
  TLzWatched<TLzComponent> unbound = Watch<TLzComponent>(nullptr);
  EXPECT_EQ(unbound.Get(), nullptr);
  EXPECT_FALSE(unbound.Gone());
  // Two requests share one flag; an unwatched object pays nothing.
  TLzComponent a;
  TLzWatched<TLzComponent> w1 = Watch(&a), w2 = Watch(&a);
  EXPECT_EQ(TLzLifeWatch::WatchedCount(), watchedBefore + 1);
}

// A name goes with its object: an object made later at the same address
// starts without one.
TEST(LzComponent, NameFreedWithObject) {
  alignas(TLzComponent) unsigned char room[sizeof(TLzComponent)];
  auto* first = new (room) TLzComponent();
  first->SetName(u"first");
  EXPECT_EQ(first->GetName(), u"first");
  first->~TLzComponent();
  auto* second = new (room) TLzComponent();
  EXPECT_EQ(second->GetName(), u"");
  second->~TLzComponent();
}

}  // namespace
