// Wrappers of parse-tree nodes, tokens, values, database objects and
// substitution variables: the node base (ILz_Node), the generic node, node
// lists, the small nodes, names, type names and function calls.
#pragma once

#include <span>

#include "com/wrapperbase.h"
#include "core/lzbasetype.h"
#include "core/substvars.h"
#include "core/u_nodes.h"
#include "nodes/nameparts.h"
#include "statements/lzexpression.h"

// ---- Members written once for many classes

// The type a native field stores: its own, or for a field kept elsewhere in
// its object (statements/lzclauses.h) the type it stands for.
template <class F>
struct TStoredType {
  using Type = F;
};
template <class F>
  requires requires { typename F::StoredType; }
struct TStoredType<F> {
  using Type = typename F::StoredType;
};

// Stores an automation value into a native field: the low bits of an integer,
// a boolean as 1 or 0, a string as text.
template <class F, class V>
void StoreField(F& Field, V Value) {
  using S = typename TStoredType<F>::Type;
  if constexpr (std::is_same_v<V, BSTR>) {
    Field = FromBstr(Value);
  } else if constexpr (std::is_same_v<V, VARIANT_BOOL>) {
    Field = static_cast<S>(Value != 0);
  } else {
    Field = static_cast<S>(Value);
  }
}

// A native field as an automation result: integers widened, flags as booleans.
template <class T, class F>
void FieldResult(T* Out, const F& Field) {
  if constexpr (std::is_same_v<T, VARIANT_BOOL>) SetResult(Out, Field != 0);
  else if constexpr (std::is_same_v<T, BSTR>) SetResult(Out, WideStringView(Field));
  else SetResult(Out, static_cast<int32_t>(Field));
}

// A property read and written directly on a field of the native.
#define WRAP_FIELD(Name, T, Field)                                                               \
  HRESULT get_##Name(T* Value) override {                                                        \
    return this->SafeCall([&] {                                                                  \
      ClearOut(Value);                                                                           \
      FieldResult(Value, this->Object().Field);                                                  \
    });                                                                                          \
  }                                                                                              \
  HRESULT put_##Name(T Value) override {                                                         \
    return this->Write([&](auto& n) { StoreField(n.Field, Value); });                            \
  }
// A property whose get reads a field and whose put calls a native setter.
#define WRAP_FIELD_SET(Name, T, Field, Setter)                                                   \
  HRESULT get_##Name(T* Value) override {                                                        \
    return this->SafeCall([&] {                                                                  \
      ClearOut(Value);                                                                           \
      FieldResult(Value, this->Object().Field);                                                  \
    });                                                                                          \
  }                                                                                              \
  HRESULT put_##Name(T Value) override {                                                         \
    return this->Write([&](auto& n) {                                                            \
      std::remove_cvref_t<decltype(n.Field)> v{};                                                \
      StoreField(v, Value);                                                                      \
      n.Setter(v);                                                                               \
    });                                                                                          \
  }
// An object property: the get wraps the field's object in a new W, the put
// stores the native object (of class N) of the wrapper passed in; a node that
// contains the receiving object is refused.
#define WRAP_OBJECT(Name, I, W, N, Field)                                                        \
  HRESULT get_##Name(I** Value) override { return this->template ReadObject<W>(Value, [](auto& n) { return n.Field; }); } \
  HRESULT put_##Name(I* Value) override {                                                        \
    return this->Write([&](auto& n) {                                                            \
      N* v = ArgumentNative<N>(Value, this->Keeper());                                           \
      auto old = n.Field;                                                                        \
      if constexpr (std::is_base_of_v<TLz_Node, N>)                                              \
        AttachPart(v, [&] { n.Field = v; }, [&] { n.Field = old; });                             \
      else                                                                                       \
        n.Field = v;                                                                             \
    });                                                                                          \
  }
// An object property that links to another object without making it a part
// (a list's next list: no walk follows it, so it may be the list itself).
#define WRAP_LINK(Name, I, W, N, Field)                                                          \
  HRESULT get_##Name(I** Value) override { return this->template ReadObject<W>(Value, [](auto& n) { return n.Field; }); } \
  HRESULT put_##Name(I* Value) override {                                                        \
    return this->Write([&](auto& n) { n.Field = ArgumentNative<N>(Value, this->Keeper()); });  \
  }
// A generic node property (ILz_Node): the put stores the node the argument yields.
#define WRAP_NODE(Name, Field)                                                                   \
  HRESULT get_##Name(ILz_Node** Value) override {                                                \
    return this->template ReadObject<TLz_Node_AO>(Value, [](auto& n) -> TLz_Node* { return n.Field; }); \
  }                                                                                              \
  HRESULT put_##Name(ILz_Node* Value) override {                                                 \
    return this->Write([&](auto& n) {                                                            \
      TLz_Node* v = ArgumentNode(Value, &n, this->Keeper());                                     \
      TLz_Node* old = n.Field;                                                                   \
      AttachPart(v, [&] { n.Field = v; }, [&] { n.Field = old; });                               \
    });                                                                                          \
  }
// The same three for a field kept in the native's record of rare fields: reads
// take the record's start values when it was never made, writes make it.
#define WRAP_RARE_FIELD(Name, T, Field)                                                          \
  HRESULT get_##Name(T* Value) override {                                                        \
    return this->SafeCall([&] {                                                                  \
      ClearOut(Value);                                                                           \
      FieldResult(Value, this->Object().Rare().Field);                                           \
    });                                                                                          \
  }                                                                                              \
  HRESULT put_##Name(T Value) override {                                                         \
    return this->Write([&](auto& n) { StoreField(n.EditRare().Field, Value); });                 \
  }
#define WRAP_RARE_OBJECT(Name, I, W, N, Field)                                                   \
  HRESULT get_##Name(I** Value) override {                                                       \
    return this->template ReadObject<W>(Value, [](auto& n) { return n.Rare().Field; });          \
  }                                                                                              \
  HRESULT put_##Name(I* Value) override {                                                        \
    return this->Write([&](auto& n) {                                                            \
      N* v = ArgumentNative<N>(Value, this->Keeper());                                           \
      auto old = n.Rare().Field;                                                                 \
      if constexpr (std::is_base_of_v<TLz_Node, N>)                                              \
        AttachPart(v, [&] { n.EditRare().Field = v; }, [&] { n.EditRare().Field = old; });       \
      else                                                                                       \
        n.EditRare().Field = v;                                                                  \
    });                                                                                          \
  }
#define WRAP_RARE_NODE(Name, Field)                                                              \
  HRESULT get_##Name(ILz_Node** Value) override {                                                \
    return this->template ReadObject<TLz_Node_AO>(Value, [](auto& n) { return n.Rare().Field; }); \
  }                                                                                              \
  HRESULT put_##Name(ILz_Node* Value) override {                                                 \
    return this->Write([&](auto& n) {                                                            \
      TLz_Node* v = ArgumentNode(Value, &n, this->Keeper());                                     \
      auto old = n.Rare().Field;                                                                 \
      AttachPart(v, [&] { n.EditRare().Field = v; }, [&] { n.EditRare().Field = old; });         \
    });                                                                                          \
  }
// A read-only value computed by the native.
#define WRAP_READ(Name, T, Expr)                                                                 \
  HRESULT get_##Name(T* Value) override { return this->Read(Value, [](auto& n) { return Expr; }); }
#define WRAP_STUB_GET(Name, T) \
  HRESULT get_##Name(T* Value) override { return this->Stub(Value); }
#define WRAP_STUB_PUT(Name, T) \
  HRESULT put_##Name(T) override { return S_OK; }

// The six ILz_Node members on the native as a node; NodeFamily classes also
// answer ILz_Node when asked for it.
template <class Iface, class Native, bool NodeFamily>
class TNodeWrapper : public TWrapper<Iface, Native> {
 public:
  using TWrapper<Iface, Native>::TWrapper;

  HRESULT get_Nodetype(int32_t* Value) override {
    return this->Read(Value, [](Native& n) { return static_cast<int32_t>(n.Nodetype); });
  }
  HRESULT put_Nodetype(int32_t Value) override {
    return this->Write([&](Native& n) { n.Nodetype = static_cast<uint16_t>(Value); });
  }
  HRESULT get_AsText(BSTR* Value) override {
    return this->Read(Value, [](Native& n) { return n.GetAsText(); });
  }
  HRESULT put_AsText(BSTR Value) override {
    return this->Write([&](Native& n) { n.SetAsText(FromBstr(Value)); });
  }
  HRESULT get_AsPrettyText(BSTR* Value) override {
    return this->Read(Value, [](Native& n) { return n.GetAsPrettyText(); });
  }
  HRESULT get_DbVendor(int32_t* Value) override {
    return this->Read(Value, [](Native& n) { return static_cast<int32_t>(n.DbVendor); });
  }

 protected:
  void* Lookup(const IID& Iid) override {
    if constexpr (NodeFamily && !std::is_same_v<Iface, ILz_Node>)
      if (Iid == IID_ILz_Node) return static_cast<ILz_Node*>(static_cast<Iface*>(this));
    return TWrapper<Iface, Native>::Lookup(Iid);
  }
};

// ---- The generic node

class TLz_Node_AO : public TNodeWrapper<ILz_Node, TLz_Node, true> {
 public:
  explicit TLz_Node_AO(TNativeBinding Binding = {}) : TNodeWrapper("Lz_Node", std::move(Binding)) {}
  // A client-made object exposes no node: as an argument it first gets a bare
  // node, owned by the object it is handed to, and exposes it from then on.
  TLz_Node* NodeForArgument(TLzComponent* Target, const std::shared_ptr<void>& Keeper) override;
};

// ---- Tokens

class TSourceTokenList_AO;

class TSourceToken_AO : public TWrapper<ISourceToken, TSourceToken> {
 public:
  explicit TSourceToken_AO(TNativeBinding Binding = {}) : TWrapper("SourceToken", std::move(Binding)) {}

  WRAP_FIELD(TokenType, int32_t, TokenType)
  WRAP_FIELD(SourceCode, BSTR, SourceCode)
  WRAP_FIELD(TokenCode, int32_t, TokenCode)
  WRAP_FIELD(CodeSource, int32_t, CodeSource)
  WRAP_FIELD(TokenStatus, int32_t, TokenStatus)
  WRAP_FIELD(XPosition, int32_t, XPosition)
  WRAP_FIELD(YPosition, int32_t, YPosition)
  WRAP_FIELD(DBObjType, int32_t, DBObjType)
  HRESULT get_Container(ISourceTokenList** Value) override;
  WRAP_STUB_PUT(Container, ISourceTokenList*)
  WRAP_FIELD(AsText, BSTR, SourceCode)
};

// A token list. A list that owns its tokens (the driver's) frees no token on
// a client's request: what a client deletes, extracts, replaces or clears is
// set aside and freed with the list's run, since the statements and nodes of
// that run still refer to it; such a list takes back only its own tokens.
class TSourceTokenList_AO : public TWrapper<ISourceTokenList, TSourceTokenList> {
 public:
  explicit TSourceTokenList_AO(TNativeBinding Binding = {}) : TWrapper("SourceTokenList", std::move(Binding)) {}

  HRESULT Clear() override;
  HRESULT Add(ISourceToken* pcToken, int32_t* Value) override;
  HRESULT Insert(int32_t piIndex, ISourceToken* pcItem) override;
  HRESULT Extract(int32_t piIndex, ISourceToken** Value) override;
  HRESULT Delete(int32_t piIndex) override;
  HRESULT get_SourceTokens(int32_t piIndex, ISourceToken** Value) override;
  HRESULT put_SourceTokens(int32_t piIndex, ISourceToken* Value) override;
  HRESULT get_Count(int32_t* Value) override;

 private:
  TSourceToken* Incoming(TSourceTokenList& List, ISourceToken* Token);
};

// ---- Node lists and small nodes

class TLz_List_AO : public TNodeWrapper<ILz_List, TLz_List, false> {
 public:
  explicit TLz_List_AO(TNativeBinding Binding = {}) : TNodeWrapper("Lz_List", std::move(Binding)) {}

  WRAP_LINK(next, ILz_List, TLz_List_AO, TLz_List, Next)
  WRAP_READ(Count, int32_t, n.GetCount())
  HRESULT get_Items(int32_t piIndex, ILz_Node** Value) override;
  HRESULT Remove(int32_t piIndex, int32_t* Value) override;
  HRESULT Insert(int32_t piPos, ILz_Node* pNode, int32_t* Value) override;
  HRESULT Add(uint32_t pObj) override;
  HRESULT Clear() override {
    return Write([](TLz_List& n) { n.Clear(); });
  }
};

// Handles of native nodes for ILz_List.Add, which takes a 32-bit value as the
// identity of the node to append. A handle names one node of one driver and
// resolves only while that node lives; any other value designates nothing.
class TNodeHandles {
 public:
  // The handle of Node (issued once per node; 0 is never a handle).
  static uint32_t Issue(TLz_Node* Node, const std::shared_ptr<void>& Keeper);
  // The live node a handle names within Keeper's driver, else nil.
  static TLz_Node* Resolve(uint32_t Handle, const std::shared_ptr<void>& Keeper);
};

class TLz_DummyNode_AO : public TNodeWrapper<ILz_DummyNode, TLz_DummyNode, true> {
 public:
  explicit TLz_DummyNode_AO(TNativeBinding Binding = {}) : TNodeWrapper("Lz_DummyNode", std::move(Binding)) {}
  WRAP_FIELD(int1, int32_t, Int1)
  WRAP_FIELD_SET(int2, int32_t, Int2(), SetInt2)
  WRAP_FIELD_SET(int3, int32_t, Int3(), SetInt3)
  WRAP_FIELD_SET(int4, int32_t, Int4(), SetInt4)
  WRAP_FIELD_SET(str1, BSTR, Text1(), SetText1)
  WRAP_FIELD_SET(str2, BSTR, Text2(), SetText2)
};

class TLz_SelectDistinct_AO : public TNodeWrapper<ILz_SelectDistinct, TLz_SelectDistinct, true> {
 public:
  explicit TLz_SelectDistinct_AO(TNativeBinding Binding = {})
      : TNodeWrapper("Lz_SelectDistinct", std::move(Binding)) {}
  WRAP_FIELD(DistinctType, int32_t, DistinctType)
  WRAP_OBJECT(st, ISourceToken, TSourceToken_AO, TSourceToken, st)
  WRAP_OBJECT(exprlist, ILz_List, TLz_List_AO, TLz_List, exprlist)
};

class TLzReturningClause_AO : public TNodeWrapper<ILzReturningClause, TLzReturningClause, true> {
 public:
  explicit TLzReturningClause_AO(TNativeBinding Binding = {})
      : TNodeWrapper("LzReturningClause", std::move(Binding)) {}
  WRAP_OBJECT(RowList, ILz_List, TLz_List_AO, TLz_List, RowList)
  WRAP_OBJECT(NameList, ILz_List, TLz_List_AO, TLz_List, NameList)
  WRAP_FIELD(IntoType, int32_t, IntoType)
};

class TLz_TypeName_AO;

// The library has no node class for a name's parameter number or a call's
// trim list: these wrappers expose such a node through ILz_Node, and their own
// members fail, since no native object carries their fields.
class TLz_ParamNo_AO : public TNodeWrapper<ILz_ParamNo, TLz_Node, true> {
 public:
  explicit TLz_ParamNo_AO(TNativeBinding Binding = {}) : TNodeWrapper("Lz_ParamNo", std::move(Binding)) {}
  HRESULT get_number(int32_t* Value) override { return Fields(Value); }
  HRESULT put_number(int32_t) override { return Fields(); }
  HRESULT get_paramtypename(ILz_TypeName** Value) override { return Fields(Value); }
  HRESULT put_paramtypename(ILz_TypeName*) override { return Fields(); }
  HRESULT get_indirection(ILz_List** Value) override { return Fields(Value); }
  HRESULT put_indirection(ILz_List*) override { return Fields(); }

 private:
  template <class T = int32_t>
  HRESULT Fields(T* Value = nullptr) {
    return SafeCall([&] {
      if (Value != nullptr) ClearOut(Value);
      Object();
      throw ETessaroError(u"No native node class carries the fields of " + Utf8ToWide(WrapperName()) +
                          u" objects");
    });
  }
};

class TLz_TrimList_AO : public TNodeWrapper<ILz_TrimList, TLz_Node, true> {
 public:
  explicit TLz_TrimList_AO(TNativeBinding Binding = {}) : TNodeWrapper("Lz_TrimList", std::move(Binding)) {}
  HRESULT get_expr(ILz_Node** Value) override { return Fields(Value); }
  HRESULT put_expr(ILz_Node*) override { return Fields(); }
  HRESULT get_exprlist(ILz_List** Value) override { return Fields(Value); }
  HRESULT put_exprlist(ILz_List*) override { return Fields(); }
  HRESULT get_trimtype(int32_t* Value) override { return Fields(Value); }
  HRESULT put_trimtype(int32_t) override { return Fields(); }

 private:
  template <class T = int32_t>
  HRESULT Fields(T* Value = nullptr) {
    return SafeCall([&] {
      if (Value != nullptr) ClearOut(Value);
      Object();
      throw ETessaroError(u"No native node class carries the fields of " + Utf8ToWide(WrapperName()) +
                          u" objects");
    });
  }
};

// ---- Names, type names, function calls

class TLz_TypeName_AO : public TNodeWrapper<ILz_TypeName, TLz_TypeName, true> {
 public:
  explicit TLz_TypeName_AO(TNativeBinding Binding = {}) : TNodeWrapper("Lz_TypeName", std::move(Binding)) {}
  WRAP_RARE_OBJECT(name, ISourceToken, TSourceToken_AO, TSourceToken, name)
  WRAP_RARE_FIELD(timezone, VARIANT_BOOL, timezone)
  WRAP_RARE_FIELD(setof, VARIANT_BOOL, setof)
  WRAP_RARE_FIELD(typmod, int32_t, typmod)
  WRAP_RARE_OBJECT(arrayBounds, ILz_List, TLz_List_AO, TLz_List, arrayBounds)
  WRAP_RARE_FIELD(attrname, BSTR, attrname)
  // len, len1, len2: a new wrapper bound to nothing; the puts are stubs.
  HRESULT get_len(ILz_List** Value) override { return Unbound<TLz_List_AO>(Value); }
  WRAP_STUB_PUT(len, ILz_List*)
  HRESULT get_len1(ISourceToken** Value) override { return Unbound<TSourceToken_AO>(Value); }
  WRAP_STUB_PUT(len1, ISourceToken*)
  HRESULT get_len2(ISourceToken** Value) override { return Unbound<TSourceToken_AO>(Value); }
  WRAP_STUB_PUT(len2, ISourceToken*)
  WRAP_RARE_FIELD(bytechar, int32_t, bytechar)
  WRAP_RARE_FIELD(charset, int32_t, charset)
  WRAP_RARE_FIELD(varying, int32_t, varying)
  WRAP_FIELD(ft, int32_t, ft)
  WRAP_RARE_FIELD(Intp1, int32_t, Intp1)
  WRAP_RARE_FIELD(Intp2, int32_t, Intp2)
  WRAP_RARE_FIELD(Strp1, BSTR, Strp1)
  WRAP_RARE_FIELD(Strp2, BSTR, Strp2)

 private:
  template <class W, class I>
  HRESULT Unbound(I** Value) {
    return SafeCall([&] {
      ClearOut(Value);
      *Value = (new W())->NewReference();
    });
  }
};

class TLz_Attr_AO : public TNodeWrapper<ILz_Attr, TLz_Attr, true> {
 public:
  explicit TLz_Attr_AO(TNativeBinding Binding = {}) : TNodeWrapper("Lz_Attr", std::move(Binding)) {}
  WRAP_OBJECT(relname, ISourceToken, TSourceToken_AO, TSourceToken, relname)
  HRESULT get_paramNo(ILz_ParamNo** Value) override {
    return ReadObject<TLz_ParamNo_AO>(Value, [](TLz_Attr& n) { return n.Rare().paramNo; });
  }
  HRESULT put_paramNo(ILz_ParamNo* Value) override {
    return Write([&](TLz_Attr& n) { StorePart(n.EditRare().paramNo, Value); });
  }
  // The parts list is made at its first read (TLzNameParts).
  HRESULT get_attrs(ILz_List** Value) override {
    return ReadObject<TLz_List_AO>(Value, [](TLz_Attr& n) { return n.attrs.Get(); });
  }
  HRESULT put_attrs(ILz_List* Value) override {
    return Write([&](TLz_Attr& n) {
      TLz_List* v = ArgumentNative<TLz_List>(Value, this->Keeper());
      TLz_List* old = n.attrs;
      AttachPart(v, [&] { n.attrs = v; }, [&] { n.attrs = old; });
    });
  }
  WRAP_RARE_OBJECT(indirection, ILz_List, TLz_List_AO, TLz_List, indirection)
  WRAP_FIELD(withas, VARIANT_BOOL, withas)
  WRAP_READ(lastname, BSTR, n.GetLastName())
  WRAP_READ(firstname, BSTR, n.GetFirstName())
  WRAP_READ(Prefix, BSTR, n.GetPrefix())
  WRAP_READ(Dblink, BSTR, n.GetDblink())
  WRAP_READ(isfuncname, VARIANT_BOOL, n.isfuncname != 0)
  HRESULT IsField(VARIANT_BOOL* Value) override { return Read(Value, [](TLz_Attr& n) { return n.IsField(); }); }
  HRESULT IsTable(VARIANT_BOOL* Value) override { return Read(Value, [](TLz_Attr& n) { return n.IsTable(); }); }
  HRESULT GetTableToken(ISourceToken** Value) override { return Stub(Value); }
  HRESULT GetFieldToken(ISourceToken** Value) override { return Stub(Value); }
  WRAP_STUB_GET(DotToken, ISourceToken*)
};

class TLz_FuncCall_AO : public TNodeWrapper<ILz_FuncCall, TLz_FuncCall, true> {
 public:
  explicit TLz_FuncCall_AO(TNativeBinding Binding = {}) : TNodeWrapper("Lz_FuncCall", std::move(Binding)) {}
  HRESULT get_funcname(ILz_Attr** Value) override {
    return ReadObject<TLz_Attr_AO>(Value, [](TLz_FuncCall& n) { return n.funcname; });
  }
  HRESULT put_funcname(ILz_Attr* Value) override {
    return Write([&](TLz_FuncCall& n) { n.SetFuncname(ArgumentNative<TLz_Attr>(Value, Keeper())); });
  }
  WRAP_RARE_OBJECT(funcnametoken, ISourceToken, TSourceToken_AO, TSourceToken, funcnametoken)
  WRAP_OBJECT(args, ILz_List, TLz_List_AO, TLz_List, args)
  WRAP_FIELD(agg_star, VARIANT_BOOL, agg_star)
  WRAP_FIELD(agg_distinct, VARIANT_BOOL, agg_distinct)
  WRAP_FIELD(agg_all, VARIANT_BOOL, agg_all)
  WRAP_FIELD(FuncType, int32_t, FuncType)
  HRESULT get_trimlist(ILz_TrimList** Value) override {
    return ReadObject<TLz_TrimList_AO>(Value, [](TLz_FuncCall& n) { return n.Rare().trimlist; });
  }
  HRESULT put_trimlist(ILz_TrimList* Value) override {
    return Write([&](TLz_FuncCall& n) { n.EditRare().trimlist = ArgumentNative<TLz_Node>(Value, Keeper()); });
  }
  WRAP_RARE_FIELD(trimtype, int32_t, trimtype)
  WRAP_RARE_NODE(CastExpr, CastExpr)
  WRAP_RARE_OBJECT(functypename, ILz_TypeName, TLz_TypeName_AO, TLz_TypeName, functypename)
  WRAP_READ(FunctionName, BSTR, n.GetFunctionName())
  HRESULT put_FunctionName(BSTR Value) override {
    return Write([&](TLz_FuncCall& n) { n.SetFunctionName(FromBstr(Value)); });
  }
  WRAP_READ(FunctionPrefix, BSTR, n.GetFunctionPrefix())
  HRESULT put_FunctionPrefix(BSTR Value) override {
    return Write([&](TLz_FuncCall& n) { n.SetFunctionPrefix(FromBstr(Value)); });
  }
  WRAP_STUB_GET(RemoteAccessStr, BSTR)
};

// ---- Values and database objects

class TLzValue_AO : public TNodeWrapper<ILzValue, TLzValue, false> {
 public:
  explicit TLzValue_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzValue", std::move(Binding)) {}
  WRAP_READ(ValueName, BSTR, n.ValueName.Get())
  WRAP_FIELD_SET(ValueStr, BSTR, ValueStr, SetValueStr)
  HRESULT get_SourceToken(ISourceToken** Value) override {
    return ReadObject<TSourceToken_AO>(Value, [](TLzValue& n) { return n.SourceToken; });
  }
  HRESULT put_SourceToken(ISourceToken* Value) override {
    return Write([&](TLzValue& n) { n.SetSourceToken(ArgumentNative<TSourceToken>(Value, Keeper())); });
  }
};

class TLzValueList_AO : public TWrapper<ILzValueList, TLzValueList> {
 public:
  explicit TLzValueList_AO(TNativeBinding Binding = {}) : TWrapper("LzValueList", std::move(Binding)) {}
  HRESULT Count(int32_t* Value) override { return Read(Value, [](TLzValueList& n) { return n.Count(); }); }
  HRESULT Clear() override;
  HRESULT Add(ILzValue* pcValue) override;
  HRESULT First(ILzValue** Value) override;
  HRESULT Insert(int32_t piPos, ILzValue* pcValue) override;
  HRESULT Remove(int32_t piIndex) override;
  HRESULT get_Values(int32_t piIndex, ILzValue** Value) override;
  HRESULT IndexOf(ILzValue* pcValue, int32_t* Value) override;
  HRESULT ExtractFirst(ILzValue** Value) override;
  HRESULT Extract(int32_t piIndex, ILzValue** Value) override;
};

class TLzDBObject_AO : public TWrapper<ILzDBObject, TLzDBObject> {
 public:
  explicit TLzDBObject_AO(TNativeBinding Binding = {}) : TWrapper("LzDBObject", std::move(Binding)) {}
  WRAP_READ(ObjectName, BSTR, n.GetObjectName())
  WRAP_READ(ObjectPrefix, BSTR, n.GetObjectPrefix())
  WRAP_READ(ObjectAlias, BSTR, n.ObjectAlias)
  HRESULT get_ObjectToken(ISourceToken** Value) override {
    return ReadObject<TSourceToken_AO>(Value, [](TLzDBObject& n) { return n.ObjectToken; });
  }
  WRAP_READ(ObjectType, int32_t, n.ObjectType)
  WRAP_STUB_GET(LinkedObjects, ILzTableList*)
  // Its interface derives from IDispatch; ILz_Node is answered by a node
  // wrapper of the same object.
  HRESULT QueryInterface(const IID& Iid, void** Object) override;
};

class TLzDBObjectList_AO : public TWrapper<ILzDBObjectList, TLzDBObjectList> {
 public:
  explicit TLzDBObjectList_AO(TNativeBinding Binding = {}) : TWrapper("LzDbObjectList", std::move(Binding)) {}
  HRESULT Count(int32_t* Value) override { return Read(Value, [](TLzDBObjectList& n) { return n.Count(); }); }
  HRESULT Clear() override;
  HRESULT Add(ILzDBObject* pcValue) override;
  HRESULT get_Items(int32_t piIndex, ILzDBObject** Value) override;
};

// ---- Substitution variables

class TSubstitutionVar_AO : public TWrapper<ISubstitutionVar, TSubstitutionVar> {
 public:
  explicit TSubstitutionVar_AO(TNativeBinding Binding = {}) : TWrapper("SubstitutionVar", std::move(Binding)) {}
  WRAP_FIELD(VarName, BSTR, VarName)
  WRAP_FIELD(VarParam, BSTR, VarParam)
  WRAP_FIELD(VarValue, BSTR, VarValue)
};

class TSubstitutionVarList_AO : public TWrapper<ISubstitutionVarList, TSubstitutionVarList> {
 public:
  explicit TSubstitutionVarList_AO(TNativeBinding Binding = {})
      : TWrapper("SubstitutionVarList", std::move(Binding)) {}
  HRESULT Count(int32_t* Value) override {
    return Read(Value, [](TSubstitutionVarList& n) { return n.Count(); });
  }
  HRESULT Clear() override {
    return Write([](TSubstitutionVarList& n) { n.Clear(); });
  }
  HRESULT ClearAndFree() override {
    return Write([](TSubstitutionVarList& n) { n.ClearAndFree(); });
  }
  HRESULT Add(ISubstitutionVar* pcSubstitutionVar) override;
  HRESULT First(ISubstitutionVar** Value) override {
    return ReadObject<TSubstitutionVar_AO>(Value, [](TSubstitutionVarList& n) { return n.First(); });
  }
  HRESULT GetSubstitutionVarIndexByName(BSTR psSubstitutionVarName, int32_t* Value) override {
    return Read(Value, [&](TSubstitutionVarList& n) {
      return n.GetSubstitutionVarIndexByName(BstrView(psSubstitutionVarName));
    });
  }
  HRESULT IndexOf(ISubstitutionVar* pcSubstitutionVar, int32_t* Value) override;
  HRESULT get_SubstitutionVars(int32_t piIndex, ISubstitutionVar** Value) override {
    return ReadObject<TSubstitutionVar_AO>(Value,
                                           [&](TSubstitutionVarList& n) { return n.SubstitutionVars(piIndex); });
  }
};

class TSubStitutionVarProcess_AO : public TWrapper<ISubStitutionVarProcess, TSubStitutionVarProcess> {
 public:
  explicit TSubStitutionVarProcess_AO(TNativeBinding Binding = {})
      : TWrapper("SubStitutionVarProcess", std::move(Binding)) {}
  HRESULT get_SubstitutionVarList(ISubstitutionVarList** Value) override {
    return ReadObject<TSubstitutionVarList_AO>(Value,
                                               [](TSubStitutionVarProcess& n) { return n.SubstitutionVarList(); });
  }
  HRESULT put_SubstitutionVarList(ISubstitutionVarList* Value) override;
  WRAP_FIELD(SqlText, BSTR, SqlText)
};

// The classes of this family, for the class factories and for members that
// make a wrapper of a coclass by name.
std::span<const TWrapperClass> NodeWrapperClasses();
