#include "core/rarefields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TRecord {
  int Number = -1;
  std::string Text = "start";
  std::vector<int> Items;
};

TEST(RareFields, ReadsStartValuesUntilTheFirstWrite) {
  TLzRareFields<TRecord> fields;
  EXPECT_FALSE(fields.Made());
  EXPECT_EQ(fields.Get().Number, -1);
  EXPECT_EQ(fields.Get().Text, "start");
  EXPECT_FALSE(fields.Made());  // reading makes nothing

  fields.Edit().Number = 7;
  ASSERT_TRUE(fields.Made());
  TRecord* made = &fields.Edit();
  made->Items.push_back(3);
  EXPECT_EQ(&fields.Edit(), made);  // one record, kept
  EXPECT_EQ(fields.Get().Number, 7);
  EXPECT_EQ(fields.Get().Text, "start");
  EXPECT_EQ(fields.Get().Items, std::vector<int>{3});

  // Another object without a record still reads the start values.
  TLzRareFields<TRecord> other;
  EXPECT_EQ(other.Get().Number, -1);
  EXPECT_TRUE(other.Get().Items.empty());

  // A record with texts needs its destructor once made; one of plain fields never does.
  EXPECT_TRUE(other.NeedsNoDestructor());
  EXPECT_FALSE(fields.NeedsNoDestructor());
  struct TPlain {
    int Number = 0;
    void* Link = nullptr;
  };
  TLzRareFields<TPlain> plain;
  plain.Edit().Number = 1;
  EXPECT_TRUE(plain.NeedsNoDestructor());
}

TEST(RareFields, SetMakesARecordOnlyForAValueOtherThanTheStartValue) {
  struct Case {
    bool MadeBefore;
    int Number;
    bool MadeAfter;
    int Read;
  };
  const Case cases[] = {
      {false, -1, false, -1},  // the start value: no record
      {false, 5, true, 5},
      {true, -1, true, -1},    // a made record takes the start value back
      {true, 9, true, 9},
  };
  for (const Case& c : cases) {
    TLzRareFields<TRecord> fields;
    if (c.MadeBefore) fields.Edit().Number = 2;
    fields.Set(&TRecord::Number, c.Number);
    EXPECT_EQ(fields.Made(), c.MadeAfter) << c.MadeBefore << " " << c.Number;
    EXPECT_EQ(fields.Get().Number, c.Read) << c.MadeBefore << " " << c.Number;
  }
  TLzRareFields<TRecord> text;
  text.Set(&TRecord::Text, std::string("start"));
  EXPECT_FALSE(text.Made());
  text.Set(&TRecord::Text, std::string("other"));
  EXPECT_EQ(text.Get().Text, "other");
}

// A child list that counts how many are alive.
class TCountedList : public TLzComponent {
 public:
  static inline int Alive = 0;
  TCountedList(TLzComponent* Owner, bool AOwnsItems) : TLzComponent(Owner), OwnsItems(AOwnsItems) { ++Alive; }
  ~TCountedList() override { --Alive; }
  static TCountedList* Create(bool AOwnsItems) { return new TCountedList(nullptr, AOwnsItems); }
  bool OwnsItems;
};

TEST(RareFields, ChildListIsMadeAtFirstUseAndFreedWithItsOwner) {
  TCountedList::Alive = 0;
  {
    TLzComponent owner(nullptr);
    TLzChildListOnUse<TCountedList> list(&owner);
    EXPECT_EQ(list.IfMade(), nullptr);
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(TCountedList::Alive, 0);

    TCountedList* made = list.get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(list.IfMade(), made);
    EXPECT_EQ(made->Owner(), &owner);
    EXPECT_FALSE(made->OwnsItems);
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(static_cast<TCountedList*>(list), made);  // reads as the list
    EXPECT_EQ(list->OwnsItems, false);
    EXPECT_EQ(TCountedList::Alive, 1);  // the same list at every use
  }
  EXPECT_EQ(TCountedList::Alive, 0);  // the owner freed it
}

TEST(RareFields, ListOnUseIsMadeAtFirstUseAndFreedWithTheField) {
  TCountedList::Alive = 0;
  {
    TLzListOnUse<TCountedList> list;
    EXPECT_EQ(list.IfMade(), nullptr);
    EXPECT_EQ(TCountedList::Alive, 0);
    TCountedList* made = list.get();
    EXPECT_EQ(list.IfMade(), made);
    EXPECT_EQ(list->OwnsItems, false);
    EXPECT_EQ(&*list, made);
    EXPECT_EQ(TCountedList::Alive, 1);
  }
  EXPECT_EQ(TCountedList::Alive, 0);
}

}  // namespace
