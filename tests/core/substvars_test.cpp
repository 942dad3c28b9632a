#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/substvars.h"
#include "platform/errors.h"
#include "growthtestutil.h"

namespace {

std::vector<WideString> CollectedNames(TSubStitutionVarProcess& p) {
  std::vector<WideString> names;
  for (int32_t i = 0; i < p.SubstitutionVarList()->Count(); ++i)
    names.push_back(p.SubstitutionVarList()->SubstitutionVars(i)->VarName);
  return names;
}

// Runs the process over `text`, giving the collected variables `values` in order.
WideString RunWithValues(const WideString& text, const std::vector<WideString>& values,
                         std::vector<WideString>* names = nullptr) {
  TSubStitutionVarProcess p;
  p.SqlText = text;
  p.SetOnSubstitutionVar([&](TSubstitutionVarList* vars) {
    for (int32_t i = 0; i < vars->Count() && i < static_cast<int32_t>(values.size()); ++i)
      vars->SubstitutionVars(i)->VarValue = values[static_cast<size_t>(i)];
  });
  p.Process();
  if (names) *names = CollectedNames(p);
  return p.SqlText;
}

}  // namespace

TEST(SubstitutionVars, CollectsRepeatsInTextOrderAndReplacesEach) {
  std::vector<WideString> names;
  EXPECT_EQ(RunWithValues(u"select &col from &&tab where x = &col", {u"a", u"t", u"b"}, &names),
            u"select a from t where x = b");
  EXPECT_EQ(names, (std::vector<WideString>{u"&col", u"&&tab", u"&col"}));
}

TEST(SubstitutionVars, NameCollectionTable) {
  struct Case {
    const char16_t* text;
    std::vector<WideString> names;
  };
  const Case cases[] = {
      // every digit continues a name, 0 included
      {u"select &col10 from t", {u"&col10"}},
      {u"&a0b9_#$ x", {u"&a0b9_#$"}},
      // an ampersand on its own is a variable named &
      {u"a & b", {u"&"}},
      {u"x &", {u"&"}},
      // only the ampersand right after the first joins the name
      {u"&&&x", {u"&&", u"&x"}},
      {u"&a&b", {u"&a", u"&b"}},
      {u"&&", {u"&&"}},
      // a character outside the name set ends the name
      {u"&v.col", {u"&v"}},
      {u"&über", {u"&"}},
      {u"no variables here", {}},
      {u"", {}},
  };
  for (const Case& c : cases) {
    TSubStitutionVarProcess p;
    p.SqlText = c.text;
    p.Process();
    EXPECT_EQ(CollectedNames(p), c.names) << WideToUtf8(c.text);
    EXPECT_EQ(p.SqlText, c.text) << "no handler: text unchanged";
  }
}

TEST(SubstitutionVars, ReplacementTable) {
  struct Case {
    const char16_t* text;
    std::vector<WideString> values;
    const char16_t* expected;
  };
  const Case cases[] = {
      // a variable left without a value becomes one blank
      {u"select &col from t", {}, u"select   from t"},
      // &col10 is one name, so no digit is left behind
      {u"select &col10 from t", {u"c"}, u"select c from t"},
      {u"a & b", {u"and"}, u"a and b"},
      {u"a & b", {}, u"a   b"},
      // a shorter name is replaced in its own place: earlier ones are gone by then
      {u"&ab &a", {u"X", u"Y"}, u"X Y"},
      {u"&a &&a", {u"X", u"Y"}, u"X Y"},
      // case-sensitive: the second variable's own occurrence is replaced
      {u"&A &a", {u"1", u"2"}, u"1 2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunWithValues(c.text, c.values), c.expected) << WideToUtf8(c.text);
}

// A handler that changes the list or brings ampersands in its values: each
// name is replaced at its first occurrence in the text as it stands then.
TEST(SubstitutionVars, ReplacementAfterTheHandlerChangedTheList) {
  struct Case {
    const char* Name;
    const char16_t* Text;
    std::function<void(TSubstitutionVarList*)> Handler;
    const char16_t* Expected;
  };
  const Case cases[] = {
      {"value names a later variable", u"&a &b",
       [](TSubstitutionVarList* v) {
         v->SubstitutionVars(0)->VarValue = u"&b";
         v->SubstitutionVars(1)->VarValue = u"B";
       },
       u"B &b"},
      {"name changed to a later one", u"&a &b",
       [](TSubstitutionVarList* v) {
         v->SubstitutionVars(0)->VarName = u"&b";
         v->SubstitutionVars(0)->VarValue = u"X";
       },
       u"&a X"},
      {"name shortened in place", u"&abc d",
       [](TSubstitutionVarList* v) { v->SubstitutionVars(0)->VarName = u"&ab"; }, u" c d"},
      {"name widened over the next", u"&a&b",
       [](TSubstitutionVarList* v) {
         v->SubstitutionVars(0)->VarName = u"&a&b";
         v->SubstitutionVars(0)->VarValue = u"W";
       },
       u"W"},
      {"variable added", u"&a x",
       [](TSubstitutionVarList* v) {
         auto* extra = new TSubstitutionVar(u"x");
         extra->VarValue = u"y";
         v->Add(extra);
       },
       u"  y"},
      {"variables dropped", u"&a &b",
       [](TSubstitutionVarList* v) { v->Clear(); }, u"&a &b"},
      {"empty name", u"&a",
       [](TSubstitutionVarList* v) { v->SubstitutionVars(0)->VarName.clear(); }, u"&a"},
  };
  for (const Case& c : cases) {
    TSubStitutionVarProcess p;
    p.SqlText = c.Text;
    p.SetOnSubstitutionVar(c.Handler);
    p.Process();
    EXPECT_EQ(p.SqlText, c.Expected) << c.Name;
  }
}

// 150,000 variables are replaced in time that grows with the text: well
// under the bound, in any build (each replacement used to search the text
// from its start and shift its tail, which takes over ten seconds here).
TEST(SubstitutionVars, ManyVariablesReplacedInLinearTime) {
  constexpr int kVars = 150000;
  WideString text;
  WideString expected;
  for (int i = 0; i < kVars; ++i) {
    text += i % 3 == 0 ? u"&&v, " : u"&v, ";
    expected += i % 2 == 0 ? u"1, " : u"22, ";
  }
  const double start = growthtest::ThreadSeconds();  // a busy machine does not count
  int calls = 0;
  TSubStitutionVarProcess p;
  p.SqlText = text;
  p.SetOnSubstitutionVar([&](TSubstitutionVarList* vars) {
    ++calls;
    for (int32_t i = 0; i < vars->Count(); ++i)
      vars->SubstitutionVars(i)->VarValue = i % 2 == 0 ? u"1" : u"22";
  });
  p.Process();
  const double seconds = growthtest::ThreadSeconds() - start;
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(p.SubstitutionVarList()->Count(), kVars);
  EXPECT_TRUE(p.SqlText == expected);
  EXPECT_LT(seconds, 2.5);
}

TEST(SubstitutionVars, HandlerSeesEmptyValuesBeforeReplacement) {
  TSubStitutionVarProcess p;
  p.SqlText = u"&x";
  int calls = 0;
  p.SetOnSubstitutionVar([&](TSubstitutionVarList* vars) {
    ++calls;
    ASSERT_EQ(vars->Count(), 1);
    EXPECT_TRUE(vars->First()->VarValue.empty());
    EXPECT_TRUE(vars->First()->VarParam.empty());
  });
  p.Process();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(p.SqlText, u" ");
  EXPECT_EQ(p.SubstitutionVarList()->First()->VarValue, u" ");
}

TEST(SubstitutionVars, FaultInHandlerIsSwallowedAndTextKept) {
  TSubStitutionVarProcess p;
  p.SqlText = u"select &a";
  p.SetOnSubstitutionVar([](TSubstitutionVarList*) { throw ETessaroError(u"handler failed"); });
  EXPECT_NO_THROW(p.Process());
  EXPECT_EQ(p.SqlText, u"select &a");
  EXPECT_EQ(p.SubstitutionVarList()->Count(), 1);
}

TEST(SubstitutionVars, PosFrom) {
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"&", u"a&b&", 1), 2);
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"&", u"a&b&", 3), 4);
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"&", u"a&b&", 5), 0);
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"&", u"a&b&", 99), 0);
  EXPECT_EQ(TSubStitutionVarProcess::PosFrom(u"x", u"", 1), 0);
}

TEST(SubstitutionVarList, LookupAndIndexes) {
  TSubstitutionVarList list(true);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First(), nullptr);
  auto* a = new TSubstitutionVar(u"&Col");
  auto* b = new TSubstitutionVar(u"&&tab");
  EXPECT_EQ(list.Add(a), 0);
  EXPECT_EQ(list.Add(b), 1);
  EXPECT_EQ(list.First(), a);
  EXPECT_EQ(list.SubstitutionVars(1), b);
  EXPECT_EQ(list.SubstitutionVars(2), nullptr);
  EXPECT_EQ(list.SubstitutionVars(-1), nullptr);
  EXPECT_EQ(list.IndexOf(b), 1);
  TSubstitutionVar other;
  EXPECT_EQ(list.IndexOf(&other), -1);
  EXPECT_EQ(list.GetSubstitutionVarIndexByName(u"&COL"), 0);
  EXPECT_EQ(list.GetSubstitutionVarIndexByName(u"&&TAB"), 1);
  EXPECT_EQ(list.GetSubstitutionVarIndexByName(u"&tab"), -1);
}

TEST(SubstitutionVarList, ClearFreesOnlyOwnedItems) {
  auto kept = std::make_unique<TSubstitutionVar>(u"&k");
  TSubstitutionVarList view(false);
  view.Add(kept.get());
  view.Clear();
  EXPECT_EQ(view.Count(), 0);
  EXPECT_EQ(kept->VarName, u"&k");  // still alive: the view did not own it

  TSubstitutionVarList list(false);
  list.Add(new TSubstitutionVar(u"&x"));
  list.ClearAndFree();  // frees it although the list does not own its items
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.OwnsItems());
}

TEST(SubstitutionVars, ReplacedListIsOwnedByTheProcess) {
  TSubStitutionVarProcess p;
  auto* mine = new TSubstitutionVarList(true);
  p.SetSubstitutionVarList(mine);
  EXPECT_EQ(p.SubstitutionVarList(), mine);
  p.SetSubstitutionVarList(mine);  // setting the same list again keeps it
  p.SqlText = u"&v";
  p.Process();
  EXPECT_EQ(mine->Count(), 1);
}
