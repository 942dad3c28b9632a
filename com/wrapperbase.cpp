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
  // A clause object its statement keeps (not as a child) belongs to that
  // statement's model as a child does.
  auto up = [](TLzComponent* Object) -> TLzComponent* {
    if (TLzComponent* owner = Object->Owner()) return owner;
    if ((Object->ComponentState & TLzComponent::AnalysisPart) == 0) return nullptr;
    auto* node = dynamic_cast<TLz_Node*>(Object);
    return node != nullptr ? node->Statement : nullptr;
  };
  for (TLzComponent* owner = up(component_); owner != nullptr; owner = up(owner))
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

// Walks the parts below a node depth first without recursion (a deep tree,
// such as a long chain of ORs, never comes near the stack's limit): one
// visitor and one stack serve the whole walk. A node met twice (shared, or in
// a loop made before) is walked once.
class TPartWalk : public TLzVisitorAbs {
 public:
  explicit TPartWalk(const TLz_Node* Target) : FTarget(Target) {}

  // Whether Target is among the parts below Start.
  bool Reaches(TLz_Node* Start) {
    PushPartsOf(Start);
    while (!FFound && !FPending.empty()) {
      TLz_Node* node = FPending.back();
      FPending.pop_back();
      PushPartsOf(node);
    }
    return FFound;
  }

  // The node's own walk, started two levels short of the depth bound, stops
  // one level down: each object met there is a part.
  void PreVisit(TLzVisitedAbs* Item) override {
    if (Depth == MaxDepth) Push(AsNode(Item));
  }

 private:
  // The nodes Node is made of: a list's items, an expression's operands and
  // whatever the node's own walk meets.
  void PushPartsOf(TLz_Node* Node) {
    // An expression's parts without its walk; tokens, the leaves, are never
    // pushed.
    FParts.clear();
    if (TLzCustomExpression::WalkedParts(Node, FParts)) {
      auto* e = static_cast<TLzCustomExpression*>(Node);
      Push(e->lexpr);
      Push(e->rexpr);
      for (TLzVisitedAbs* part : FParts) Push(AsNode(part));
      return;
    }
    if (auto* list = dynamic_cast<TLz_List*>(Node)) {
      for (TLzVisitedAbs* item : list->Items) Push(AsNode(item));
      return;
    }
    if (auto* e = dynamic_cast<TLzCustomExpression*>(Node)) {
      Push(e->lexpr);
      Push(e->rexpr);
    }
    Depth = MaxDepth - 2;
    Active = true;
    Node->Accept(this);
  }
  void Push(TLz_Node* Node) {
    if (Node == nullptr || FFound) return;
    if (Node == FTarget) {
      FFound = true;
      Active = false;  // the walk under way stops
      return;
    }
    if (FSeen.insert(Node).second) FPending.push_back(Node);
  }

  const TLz_Node* const FTarget;
  std::vector<TLz_Node*> FPending;
  std::vector<TLzVisitedAbs*> FParts;  // scratch for one expression's parts
  std::unordered_set<const TLz_Node*> FSeen;
  bool FFound = false;
};

}  // namespace wrapperbase_cpp

// Time in proportion to the nodes below Part: a check on every change of a
// large tree is that tree's size each time.
bool WalksBackTo(TLz_Node* Part) {
  if (Part == nullptr) return false;
  wrapperbase_cpp::TPartWalk walk(Part);
  return walk.Reaches(Part);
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
