/*
 * Finds the ampersand variables of SqlText, lets a handler give them values, and writes those
 * values into the text. Process runs CollectVars, the handler and then ReplaceVars in that order.
 * CollectVars appends each occurrence as a new variable to VarList_ and records it, with its start
 * index, in Collected_ and CollectedStarts_. ReplaceVars uses that record for a single pass while
 * the list still matches it, and otherwise falls back to a search by name. A process-made list
 * owns its variables and frees them with itself.
 */
#include "core/substvars.h"

#include <algorithm>
#include <exception>

#include "platform/textcompare.h"

// ---------------------------------------------------------------- TSubstitutionVarList

TSubstitutionVarList::~TSubstitutionVarList() { Clear(); }

// Duplicates are accepted; the result is the new last index, the count minus one.
int32_t TSubstitutionVarList::Add(TSubstitutionVar* var) {
  Items_.push_back(var);
  return static_cast<int32_t>(Items_.size()) - 1;
}

TSubstitutionVar* TSubstitutionVarList::SubstitutionVars(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Items_[static_cast<size_t>(index)];
}

// Compares pointers, not names.
int32_t TSubstitutionVarList::IndexOf(const TSubstitutionVar* var) const {
  auto it = std::find(Items_.begin(), Items_.end(), var);
  return it == Items_.end() ? -1 : static_cast<int32_t>(it - Items_.begin());
}

void TSubstitutionVarList::Clear() {
  std::vector<TSubstitutionVar*> items;
  // The items are moved out before any is freed, so the list is already empty while they are
  // deleted.
  items.swap(Items_);
  if (OwnsItems_)
    for (TSubstitutionVar* v : items) delete v;
}

void TSubstitutionVarList::ClearAndFree() {
  // Each variable once, also one listed twice.
  std::vector<TSubstitutionVar*> items;
  items.swap(Items_);
  // Sorting by address puts repeated pointers side by side, so unique leaves one of each and no
  // variable is deleted twice.
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  for (TSubstitutionVar* item : items) delete item;
  OwnsItems_ = false;
}

int32_t TSubstitutionVarList::GetSubstitutionVarIndexByName(WideStringView name) const {
  // Both sides are upper-cased, so "&x" finds "&X"; null items are skipped.
  const WideString wanted = WideUpperCaseText(name);
  for (size_t i = 0; i < Items_.size(); ++i)
    if (Items_[i] && WideUpperCaseText(Items_[i]->VarName) == wanted) return static_cast<int32_t>(i);
  return -1;
}

// ---------------------------------------------------------------- TSubStitutionVarProcess

TSubStitutionVarProcess::TSubStitutionVarProcess() : VarList_(new TSubstitutionVarList(true)) {}

TSubStitutionVarProcess::~TSubStitutionVarProcess() { delete VarList_; }

void TSubStitutionVarProcess::SetSubstitutionVarList(TSubstitutionVarList* list) {
  // Passing the list already held keeps it; deleting it first would leave VarList_ dangling.
  if (list == VarList_) return;
  delete VarList_;
  VarList_ = list;
}

int32_t TSubStitutionVarProcess::PosFrom(WideStringView sub, WideStringView s, int32_t offset) {
  if (offset < 1) offset = 1;
  if (static_cast<size_t>(offset) > s.size() + 1) return 0;
  // Example: PosFrom(u"&", u"a&b", 1) searches from index 0, finds index 1, and returns 2.
  const size_t at = s.find(sub, static_cast<size_t>(offset) - 1);
  return at == WideStringView::npos ? 0 : static_cast<int32_t>(at) + 1;
}

namespace substvars {

// A character that continues a variable name after its ampersand.
bool IsVarNameChar(WideChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c == u'#' || c == u'$';
}

}  // namespace substvars

void TSubStitutionVarProcess::CollectVars() {
  const WideStringView text = SqlText;
  Collected_.clear();
  CollectedStarts_.clear();
  int32_t pos = PosFrom(u"&", text, 1);
  while (pos > 0) {
    size_t end = static_cast<size_t>(pos);  // index just past the ampersand
    // Example: in "x &&ab c", pos is 3, end steps past the second ampersand to 4 and then past
    // "ab" to 6, giving start 2 and the name "&&ab".
    if (end < text.size() && text[end] == u'&') ++end;  // &&name is one name
    while (end < text.size() && substvars::IsVarNameChar(text[end])) ++end;
    const size_t start = static_cast<size_t>(pos) - 1;
    auto* var = new TSubstitutionVar(WideString(text.substr(start, end - start)));
    VarList_->Add(var);
    Collected_.push_back(var);
    CollectedStarts_.push_back(start);
    // The search resumes at index end, so a lone "&" still yields the name "&".
    pos = PosFrom(u"&", text, static_cast<int32_t>(end) + 1);
  }
}

bool TSubStitutionVarProcess::ReplaceInOnePass() {
  const size_t count = Collected_.size();
  if (static_cast<size_t>(VarList_->Count()) != count) return false;
  for (size_t i = 0; i < count; ++i) {
    const TSubstitutionVar* var = VarList_->SubstitutionVars(static_cast<int32_t>(i));
    if (var != Collected_[i] || var->VarName.empty()) return false;
    const size_t start = CollectedStarts_[i];
    const size_t limit = i + 1 < count ? CollectedStarts_[i + 1] : SqlText.size();
    // A name must fit before the next occurrence's start and still be written there.
    if (var->VarName.size() > limit - start ||
        SqlText.compare(start, var->VarName.size(), var->VarName) != 0)
      return false;
    if (var->VarValue.find(u'&') != WideString::npos) return false;
  }
  WideString text;
  size_t copied = 0;
  for (size_t i = 0; i < count; ++i) {
    TSubstitutionVar* var = Collected_[i];
    if (var->VarValue.empty()) var->VarValue = u" ";
    text.append(SqlText, copied, CollectedStarts_[i] - copied);
    text += var->VarValue;
    // Example: in "a &x b" with value "1", "a " is copied, then "1", then copied becomes 4 and "
    // b" follows, giving "a 1 b".
    copied = CollectedStarts_[i] + var->VarName.size();
  }
  text.append(SqlText, copied, WideString::npos);
  SqlText = std::move(text);
  return true;
}

void TSubStitutionVarProcess::ReplaceVars() {
  if (ReplaceInOnePass()) return;
  // The list was changed by the handler: each name replaced at its first
  // occurrence in the text as it stands.
  for (int32_t i = 0; i < VarList_->Count(); ++i) {
    TSubstitutionVar* var = VarList_->SubstitutionVars(i);
    if (!var) continue;
    // This runs before the empty-name check, so nameless items still get a blank value.
    if (var->VarValue.empty()) var->VarValue = u" ";
    if (var->VarName.empty()) continue;
    // The search covers the text as already changed, so it can match inside an earlier value.
    const size_t at = SqlText.find(var->VarName);
    if (at != WideString::npos) SqlText.replace(at, var->VarName.size(), var->VarValue);
  }
}

void TSubStitutionVarProcess::Process() {
  if (!VarList_) return;  // a client set no list: nothing to collect into
  try {
    CollectVars();
    if (OnSubstitutionVar_) {
      // The handler may edit, reorder or replace list items; ReplaceVars checks for that.
      OnSubstitutionVar_(VarList_);
      ReplaceVars();
    }
  } catch (const std::exception&) {
    // The text keeps the state it reached.
  }
}
