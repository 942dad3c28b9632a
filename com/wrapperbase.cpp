#include "com/wrapperbase.h"

#include <string>

#include "core/u_nodes.h"

const IID IID_ILzWrapperCore = Guid("{6B0D7E31-52A4-4C1E-9F3B-2E8A51C0D7A4}");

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

void CheckSameKeeper(const TWrapperCore& Argument, const std::shared_ptr<void>& Keeper) {
  const std::shared_ptr<void>& own = Argument.Keeper();
  if (own && Keeper && own != Keeper)
    RaiseInvalidArgument(u"The object given belongs to another Tessaro object");
}

void CheckListIndex(int Index, int Count) {
  if (Index < 0 || Index >= Count)
    throw ETessaroError(u"List index out of bounds (" + Utf8ToWide(std::to_string(Index)) + u")");
}
