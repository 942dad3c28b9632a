/*
 * Tests values, value lists, name lists and database objects built over tokens that TTokenScript
 * scans. Owning lists free the items they still hold when those items are removed or the list is
 * destroyed. Extracted items and view lists are never freed, which the tests read from the owner's
 * component count. Name lists wrap a TLz_List without freeing its names. They walk each name and
 * its separator token under a visitor and set line breaks after separators from the global list
 * style.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lzbasetype.h"
#include "core/lzfmtopt.h"
#include "node_fixtures.h"
#include "platform/errors.h"

namespace lzbasetype_test {

using node_fixtures::TNodePool;
using node_fixtures::TRecordingVisitor;
using node_fixtures::TTokenScript;

TEST(Value, NodeAndText) {
  TTokenScript s;
  s.Scan(u":x");
  // The node takes the given token, reports node type 71 and has no owner.
  std::unique_ptr<TLzValue> made(CreateValueNode(s.Solid(1)));
  EXPECT_EQ(made->Nodetype, 71);
  EXPECT_EQ(made->SourceToken, s.Solid(1));
  EXPECT_EQ(made->Owner(), nullptr);
  TLzValue plain;
  EXPECT_EQ(plain.Nodetype, 0);
  plain.SetValueName(u"x");
  plain.SetValueStr(u"42");
  EXPECT_EQ(plain.GetAsText(), u"42");
  EXPECT_EQ(plain.ValueName, u"x");
}

TEST(ValueList, OwningListFreesOnlyWhatItStillHolds) {
  // Values owned by a component leave its list when freed: that shows which
  // values the list freed.
  TLz_Node owner;
  // Each value joins owner's components, so the count starts at 3 and drops by one for each value
  // freed.
  auto* a = new TLzValue(&owner);
  auto* b = new TLzValue(&owner);
  auto* c = new TLzValue(&owner);
  {
    TLzValueList list(true);
    EXPECT_EQ(list.Count(), 0);
    list.Add(a);
    list.Add(c);
    // Inserting at 1 gives the order a, b, c.
    list.Insert(1, b);
    EXPECT_EQ(list.IndexOf(b), 1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    EXPECT_EQ(list.First(), a);
    EXPECT_EQ(list.ExtractFirst(), a);  // taken out, alive
    EXPECT_EQ(owner.ComponentCount(), 3);
    // After the extraction the list is b, c, so index 0 is b.
    list.Remove(0);  // frees b
    EXPECT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(list.GetValues(0), c);
    // With only c left, index 1 and index -1 both raise.
    EXPECT_THROW(list.GetValues(1), ETessaroError);
    EXPECT_THROW(list.Extract(-1), ETessaroError);
  }  // frees c
  // Leaving the scope freed c, and a lives on because it was extracted.
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(a->Owner(), &owner);
}

TEST(ValueList, ViewListFreesNothing) {
  TLz_Node owner;
  auto* a = new TLzValue(&owner);
  {
    // A list built with false neither removes nor clears by freeing, so a can be added three times
    // and is still counted.
    TLzValueList list(false);
    list.Add(a);
    list.Remove(0);
    list.Add(a);
    list.Clear();
    list.Add(a);
  }
  EXPECT_EQ(owner.ComponentCount(), 1);
}

struct NameListFixture : ::testing::Test {
  TTokenScript s;
  TNodePool pool;
  TLz_List* names = nullptr;
  void SetUp() override {
    s.Scan(u"a , b , c");
    names = pool.Make<TLz_List>();
    names->Add(s.Solid(0));
    for (int i : {2, 4}) {
      // Names after the first keep the comma before them as their separator token.
      s.Solid(i)->EditLayout().SeparatorToken = s.Solid(i - 1);
      names->Add(s.Solid(i));
    }
  }
};

TEST_F(NameListFixture, WalkWithSeparators) {
  std::unique_ptr<TLzNameList> list(new TLzNameList(names));
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(list->GetName(2), s.Solid(4));
  TRecordingVisitor v;
  list->Accept(&v);
  std::vector<std::string> visits;
  for (const std::string& e : v.Log)
    if (e.rfind("visit", 0) == 0) visits.push_back(e);
  // Each comma is visited between its names, and everything sits at depth 2 under the list at
  // depth 1.
  EXPECT_EQ(visits, (std::vector<std::string>{"visit a 2", "visit , 2", "visit b 2", "visit , 2",
                                              "visit c 2"}));
  EXPECT_EQ(v.Log.front(), "pre TLzNameList 1");
  EXPECT_EQ(v.Log.back(), "post TLzNameList 1");
  list.reset();
  EXPECT_EQ(names->GetCount(), 3);  // the name list never frees its names
}

TEST_F(NameListFixture, LineBreaksByListStyle) {
  IAlignStyle saved = GlobalFmtOpt->Misc_List_Style;
  TLzNameList list(names);
  // Stacked style breaks the line once after each comma, and wrapped style sets the break back to
  // zero.
  GlobalFmtOpt->Misc_List_Style = asStacked;
  list.ApplyLinebreaks();
  EXPECT_EQ(s.Solid(1)->Layout().LinebreaksAfter, 1);
  EXPECT_EQ(s.Solid(3)->Layout().LinebreaksAfter, 1);
  GlobalFmtOpt->Misc_List_Style = asWrapped;
  list.ApplyLinebreaks();
  EXPECT_EQ(s.Solid(1)->Layout().LinebreaksAfter, 0);
  EXPECT_EQ(s.Solid(3)->Layout().LinebreaksAfter, 0);
  GlobalFmtOpt->Misc_List_Style = saved;
}

TEST_F(NameListFixture, NonTokenItemsAndNilNames) {
  // A plain node as item 3 is not a name, so it raises like the out-of-range index 4.
  names->Add(pool.Node());
  TLzNameList list(names);
  EXPECT_THROW(list.GetName(3), ETessaroError);
  EXPECT_THROW(list.GetName(4), ETessaroError);
  list.ApplyLinebreaks();  // a node item has no separator to break at
  // A null list counts zero, and its walk yields only the list's own hooks.
  TLzNameList empty(static_cast<TLz_List*>(nullptr));
  EXPECT_EQ(empty.Count(), 0);
  TRecordingVisitor v;
  empty.Accept(&v);
  EXPECT_EQ(v.Log, (std::vector<std::string>{"pre TLzNameList 1", "post TLzNameList 1"}));
}

TEST(DBObject, NameAndPrefix) {
  TTokenScript s;
  s.Scan(u"db . sch . t");
  TLzDBObject obj;
  ASSERT_NE(obj.NameParts, nullptr);
  ASSERT_NE(obj.Tokens, nullptr);
  ASSERT_NE(obj.LinkedObjects, nullptr);
  obj.StoredName = u"stored";
  obj.StoredPrefix = u"pre";
  EXPECT_EQ(obj.GetObjectName(), u"stored");
  EXPECT_EQ(obj.GetObjectPrefix(), u"pre");
  // The name now comes from token t, and the prefix comes from its link chain.
  obj.ObjectToken = s.Solid(4);
  EXPECT_EQ(obj.GetObjectName(), u"t");
  EXPECT_EQ(obj.GetObjectPrefix(), u"");  // no link: empty, not the stored prefix
  // Following the links t to sch to db gives the prefix db.sch, joined with dots.
  s.Solid(4)->EditLinks().LinkTarget = s.Solid(2);
  s.Solid(2)->EditLinks().LinkTarget = s.Solid(0);
  EXPECT_EQ(obj.GetObjectPrefix(), u"db.sch");
}

TEST(DBObject, OwningListAndLinkedObjects) {
  TLz_Node owner;
  auto* a = new TLzDBObject(&owner);
  auto* b = new TLzDBObject(&owner);
  {
    TLzDBObjectList list(true);
    list.Add(a);
    list.Add(b);
    a->LinkedObjects->Add(b);  // linked objects are never freed by the object
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItems(1), b);
    EXPECT_THROW(list.GetItems(2), ETessaroError);
  }
  // Each object is freed exactly once despite the link, leaving owner with no components.
  EXPECT_EQ(owner.ComponentCount(), 0);
}

}  // namespace lzbasetype_test
