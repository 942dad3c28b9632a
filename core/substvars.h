// Substitution variables (&name, &&name) of Oracle scripts: finding them in a text,
// handing them to a client for values, and replacing them before the text is scanned.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/wstr.h"

// One occurrence of a substitution variable.
class TSubstitutionVar {
 public:
  TSubstitutionVar() = default;
  explicit TSubstitutionVar(const WideString& name) : VarName(name) {}
  virtual ~TSubstitutionVar() = default;
  virtual WideString ClassName() const { return u"TSubstitutionVar"; }

  WideString VarValue;  // replacement text; empty until a client sets it
  WideString VarName;   // the variable as written, ampersands included
  WideString VarParam;  // offered to clients read-only; nothing sets it
};

// The occurrences found, in text order; owns its items or not as constructed.
class TSubstitutionVarList {
 public:
  explicit TSubstitutionVarList(bool ownsItems = true) : OwnsItems_(ownsItems) {}
  virtual ~TSubstitutionVarList();
  virtual WideString ClassName() const { return u"TSubstitutionVarList"; }
  TSubstitutionVarList(const TSubstitutionVarList&) = delete;
  TSubstitutionVarList& operator=(const TSubstitutionVarList&) = delete;

  int32_t Add(TSubstitutionVar* var);
  int32_t Count() const { return static_cast<int32_t>(Items_.size()); }
  // nullptr when the list is empty or the index is out of range.
  TSubstitutionVar* First() const { return SubstitutionVars(0); }
  TSubstitutionVar* SubstitutionVars(int32_t index) const;
  int32_t IndexOf(const TSubstitutionVar* var) const;
  // Removes every item; frees them only when the list owns its items.
  void Clear();
  // Frees every item whatever the ownership, leaving the list not owning.
  void ClearAndFree();
  // Index of the first item whose name equals `name` ignoring case; -1 when none.
  int32_t GetSubstitutionVarIndexByName(WideStringView name) const;

  bool OwnsItems() const { return OwnsItems_; }

 private:
  std::vector<TSubstitutionVar*> Items_;
  bool OwnsItems_;
};

using TSubstitutionVarEvent = std::function<void(TSubstitutionVarList* vars)>;

// Finds the variables of a text, asks the handler for their values and replaces them.
class TSubStitutionVarProcess {
 public:
  TSubStitutionVarProcess();
  virtual ~TSubStitutionVarProcess();
  virtual WideString ClassName() const { return u"TSubStitutionVarProcess"; }
  TSubStitutionVarProcess(const TSubStitutionVarProcess&) = delete;
  TSubStitutionVarProcess& operator=(const TSubStitutionVarProcess&) = delete;

  TSubstitutionVarList* SubstitutionVarList() const { return VarList_; }
  // The process takes ownership of `list`; the list it held before is freed.
  void SetSubstitutionVarList(TSubstitutionVarList* list);
  void SetOnSubstitutionVar(TSubstitutionVarEvent handler) { OnSubstitutionVar_ = std::move(handler); }

  // Collects the variables; with a handler set, calls it and replaces them in the text.
  // Faults inside are swallowed: the text keeps whatever state it reached.
  void Process();

  // Position (1-based) of `sub` in `s` at or after `offset`; 0 when absent.
  static int32_t PosFrom(WideStringView sub, WideStringView s, int32_t offset);

 private:
  void CollectVars();
  void ReplaceVars();

  // Replaces every variable in one pass when the list still holds the collected
  // occurrences with their names in place and no value brings an ampersand of its
  // own: then each name's first occurrence in the text being replaced is its own.
  bool ReplaceInOnePass();

  TSubstitutionVarList* VarList_;
  // The collected occurrences and where each starts in the text.
  std::vector<TSubstitutionVar*> Collected_;
  std::vector<size_t> CollectedStarts_;

 public:
  WideString SqlText;

 private:
  TSubstitutionVarEvent OnSubstitutionVar_;
};
