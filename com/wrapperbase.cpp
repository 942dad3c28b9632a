#include "com/wrapperbase.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "statements/lzexpression.h"
#include "statements/sqlstatement.h"

const IID IID_ILzWrapperCore = Guid("{6B0D7E31-52A4-4C1E-9F3B-2E8A51C0D7A4}");

void TNativeBinding::StampOwnerModels() {
  // A token lives in its list, not in a tree: a new analysis leaves it alone.
  if (dynamic_cast<TSourceToken*>(component_) != nullptr) return;
  for (TLzComponent* owner = component_->Owner; owner != nullptr; owner = owner->Owner)
    if (auto* statement = dynamic_cast<TCustomSqlStatement*>(owner))
      owner_models_.push_back({Watch(owner), statement->ModelGeneration});
}

bool TNativeBinding::OwnerModelChanged() const {
  for (const TOwnerModel& model : owner_models_) {
    TLzComponent* owner = model.Statement.Get();
    if (owner == nullptr || static_cast<TCustomSqlStatement*>(owner)->ModelGeneration != model.Generation)
      return true;
  }
  return false;
}

void TWrapperCore::RaiseUnavailable() const {
  const WideString name = Utf8ToWide(WrapperName());
  if (binding_.Gone()) throw ETessaroError(u"The native object of this " + name + u" object has been freed");
  if (binding_.Bound())
    throw ETessaroError(u"The native object of this " + name + u" object is not of the expected class");
  throw ETessaroError(u"This " + name + u" object is bound to no native object");
}

TLz_Node* TWrapperCore::NodeForArgument(TLzComponent* /*Target*/, const std::shared_ptr<void>& Keeper) {
  TLz_Node& node = Need<TLz_Node>();
  CheckSameKeeper(*this, Keeper);
  return &node;
}

void RaiseInvalidArgument(const WideString& Message) { throw EOleSysError(E_INVALIDARG, Message); }

TWrapperCore& ArgumentWrapper(IUnknown* Argument) {
  if (Argument == nullptr) throw ETessaroError(u"No object given (a null interface)");
  ILzWrapperCore* access = nullptr;
  if (Failed(Argument->QueryInterface(IID_ILzWrapperCore, reinterpret_cast<void**>(&access))) || access == nullptr)
    RaiseInvalidArgument(u"The object given is not an object of this library");
  TWrapperCore* core = access->WrapperCore();
  access->Release();  // the caller holds the argument for the call
  return *core;
}

TLz_Node* ArgumentNode(IUnknown* Argument, TLzComponent* Target, const std::shared_ptr<void>& Keeper) {
  return ArgumentWrapper(Argument).NodeForArgument(Target, Keeper);
}

namespace wrapperbase_cpp {

// Collects the objects a walk meets one level below the node it starts at: the
// walk is started two levels short of its depth bound, so it stops there.
class TPartCollector : public TLzVisitorAbs {
 public:
  explicit TPartCollector(std::vector<TLz_Node*>& Parts) : FParts(Parts) { Depth = MaxDepth - 2; }
  void PreVisit(TLzVisitedAbs* Item) override {
    if (Depth == MaxDepth)
      if (TLz_Node* node = AsNode(Item)) FParts.push_back(node);
  }

 private:
  std::vector<TLz_Node*>& FParts;
};

// The nodes Node is made of: a list's items, an expression's operands and
// whatever the node's own walk meets.
std::vector<TLz_Node*> PartsOf(TLz_Node* Node) {
  std::vector<TLz_Node*> parts;
  if (auto* list = dynamic_cast<TLz_List*>(Node)) {
    for (TLzVisitedAbs* item : list->Items)
      if (TLz_Node* n = AsNode(item)) parts.push_back(n);
    return parts;
  }
  if (auto* e = dynamic_cast<TLzCustomExpression*>(Node)) {
    if (e->lexpr != nullptr) parts.push_back(e->lexpr);
    if (e->rexpr != nullptr) parts.push_back(e->rexpr);
  }
  TPartCollector collector(parts);
  Node->Accept(&collector);
  return parts;
}

}  // namespace wrapperbase_cpp

bool WalksBackTo(TLz_Node* Part) {
  using namespace wrapperbase_cpp;
  // Depth first; a node met twice (shared, or in a loop made before) is walked once.
  std::vector<TLz_Node*> pending = PartsOf(Part);
  std::unordered_set<const TLz_Node*> seen(pending.begin(), pending.end());
  while (!pending.empty()) {
    TLz_Node* node = pending.back();
    pending.pop_back();
    if (node == Part) return true;
    for (TLz_Node* part : PartsOf(node))
      if (seen.insert(part).second) pending.push_back(part);
  }
  return false;
}

void CheckSameKeeper(const TWrapperCore& Argument, const std::shared_ptr<void>& Keeper) {
  const std::shared_ptr<void>& own = Argument.Keeper();
  if (own && Keeper && own != Keeper)
    RaiseInvalidArgument(u"The object given belongs to another Tessaro object");
}

void CheckListIndex(int Index, int Count) {
  if (Index < 0 || Index >= Count)
    throw ETessaroError(u"List index out of bounds (" + Utf8ToWide(std::to_string(Index)) + u")");
}
