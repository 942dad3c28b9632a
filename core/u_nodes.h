// Parse-node base: TLz_Node, the generic list node TLz_List, the general-purpose
// grammar node TLz_DummyNode and the functions that walk and print node lists.
//
// ---------------------------------------------------------------------------
// How to write a node class
// ---------------------------------------------------------------------------
// Every parse-tree node, clause-model object and statement derives from
// TLz_Node. A class states three things once and inherits everything else:
//
// 1. Its identity, with two macros:
//        class TLz_Foo : public TLz_Node {
//          LZ_NODE_CLASS(TLz_Foo, TLz_Node)
//         public:
//          TSourceToken* KeywordToken = nullptr;   // fields, with start values
//          TLz_Node* Body = nullptr;
//          TLz_List* Items = nullptr;
//          bool ForEachChild(TLzChildFn Fn) override;
//        };
//    and one row in its folder's node rows (see "Node rows" below), which
//    declares its tag and defines the class:
//        NODE(TLz_Foo, TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK, ntFoo, 123)
//    (the macros the rows expand to, LZ_DEFINE_NODE(TLz_Foo, ntFoo) and
//    LZ_DEFINE_NODE_PP(TLz_Foo, ntFoo, TLz_FooPP), serve classes outside the
//    folders' rows, such as the tests' stand-ins).
//    A class that needs its own constructor body (members made at construction)
//    says LZ_OWN_CTOR in its row (LZ_DEFINE_NODE_CLASS outside rows) and writes
//    the constructor TLz_Foo::TLz_Foo(TLzComponent* AOwner, const TLzNodeClass&
//    AClass) : inherited(AOwner, AClass) { ... }; LZ_DEFINE_ABSTRACT_NODE_CLASS is
//    for a class that is never made itself. Extra public constructors (with other
//    arguments) delegate to TLz_Foo(Owner) so that the descriptor stays the class's.
//    The class descriptor (TLzNodeClass) carries the class name that ClassName()
//    answers, the node tag the constructor writes into Nodetype, the parent class
//    (InheritsFrom tests by name, so core code can recognise classes it cannot
//    include), the virtual constructor used by CreateNodeOfClass, and the printer
//    class that CreatePP makes (a class that names none inherits its nearest
//    ancestor's printer; one that must have none names LzNoPrinter:
//    LZ_NO_PP in its row). The constructor receives the descriptor of the most
//    derived class, so the right tag and printer exist before any subclass
//    constructor body runs (a C++ constructor cannot call a subclass override,
//    so CreatePP and the tag go by the descriptor, not by virtual calls).
//
// 2. Its parts, in source order: where the walk is its fields in order, its
//    field list (Cls_FIELDS, LZ_NODE_FIELDS: see "Node rows") states them once
//    and ForEachChild comes from it. Otherwise ForEachChild: hand each token,
//    child node and list item (with the list walks below: EnumTokenList, EnumNodeList, ...) to Fn
//    and return true. Nil parts may be passed; Fn skips them. From this one list
//    the base derives:
//      - Accept: the walk frame (active test, depth + 1, PreVisit, the parts,
//        PostVisit, depth - 1; a fault inside is swallowed and the walk goes on
//        with the next object);
//      - GetStartToken / GetEndToken (first and last token visitor);
//      - GetAsText (plain-text visitor) and GetAsXml (parse-tree XML visitor).
//    A class that keeps the base ForEachChild (returns false) is a leaf: the walk
//    passes the node itself to Visit. A class whose walk does more than list its
//    parts (marks tokens on the way, walks something before its own PreVisit)
//    overrides Accept and uses AcceptFrame.
//
// 3. Only the operations whose behaviour differs: its own text forms, XML, layout
//    hooks. Everything else is the base's.
//
// A clause node that prints itself (parts joined by blanks, some glued, some on
// a new line) writes its text form once instead of ForEachChild:
//        class TLz_Foo : public TLz_Node {
//          LZ_NODE_CLASS(TLz_Foo, TLz_Node)
//          LZ_NODE_TEXT_FORM
//         public: ...
//        };
//        void TLz_Foo::TextForm(TLzTextForm& L) { L.Cat(KeywordToken).Sp(Body).Opt(Tail); }
//    The one TextForm serves the walk (ForEachChild: the parts in text order),
//    the plain text (each part's plain text) and the pretty text (each part's
//    pretty text). Where the forms differ, TextForm asks L.Walk(), L.Plain() or
//    L.Pretty(). Text built this way is bounded in nesting depth (see
//    TLzTextForm::MaxNesting).
// ---------------------------------------------------------------------------
#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/compactvector.h"
#include "core/lzcomponent.h"
#include "core/lzfmtopt.h"
#include "core/nodetags.h"
#include "core/rarefields.h"
#include "core/runarena.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "core/textonuse.h"
#include "platform/wstr.h"

class TCustomPP;
class TCustomSqlStatement;
class TLzCustomParser;
class TLzNameServices;
class TLz_Node;
class TLz_List;

// A non-owning reference to a callable that takes one walk item (a token or a
// node). Cheap to pass by value; valid only during the call it is passed to.
// Nil items are skipped, so a class may pass its parts without testing them.
class TLzChildFn {
 public:
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TLzChildFn>>>
  TLzChildFn(F&& Fn)  // NOLINT: implicit by design
      : Target(const_cast<void*>(static_cast<const void*>(&Fn))),
        Call([](void* target, TLzVisitedAbs* item) {
          (*static_cast<std::remove_reference_t<F>*>(target))(item);
        }) {}

  void operator()(TLzVisitedAbs* Item) const {
    if (Item != nullptr) Call(Target, Item);
  }

 private:
  void* Target;
  void (*Call)(void*, TLzVisitedAbs*);
};

// ---- The layout record ----
//
// What the layout passes, the renderer and the printers write into a node (and
// the client's text override) lives in a record of its own, made at the first
// write: a parse makes hundreds of thousands of nodes that are never
// formatted, and these fields were half of each one. As with a token's side
// record, reads go through Layout() (the start values while no record was
// made) and writes through EditLayout(), which makes the record.
struct TLzNodeLayout {
  // Most formatted nodes render into their statement's buffer and have no
  // override: both texts cost a pointer until written.
  TLzTextOnUse OutputText;
  TLzTextOnUse TextOverride;
  std::unique_ptr<TSourceTokenList> AlignList;  // not owning its tokens
  TLz_Node* Parent = nullptr;
  TSourceToken* DefaultSeparator = nullptr;
  std::bitset<80> ContextKinds;
  int32_t IndentOffset = 0;
  int32_t EndTokenIndex = -1;
  int32_t StartTokenIndex = -1;
  int32_t LineLength = 0;
  int32_t Depth = 0;

  // Every node of a formatted statement gets one: made next to the node (see
  // EditLayout); a record of no arena goes back to the node free lists.
  static void* operator new(size_t Size);
  static void operator delete(void* P, size_t Size) noexcept;
};

// What only some nodes hold: a record of its own, made at the first write of
// one of its fields, which also holds the layout record. Most nodes never get
// one: per node it costs one pointer instead of these fields.
struct TLzNodeSide {
  TLzCustomParser* Parser = nullptr;
  TSourceToken* TerminatorToken = nullptr;
  TLz_Node* SourceNode = nullptr;
  TSourceToken* SeparatorToken2 = nullptr;
  TCustomPP* PrettyPrinter = nullptr;  // owned through the component tree
  // GetStartToken and GetEndToken, once found (every node of a formatted
  // statement is asked for them, again and again).
  TSourceToken* StartTokenCache = nullptr;
  TSourceToken* EndTokenCache = nullptr;
  std::unique_ptr<TLzNodeLayout> LayoutRecord;

  // Many nodes of a formatted script get one: from the node free lists.
  static void* operator new(size_t Size);
  static void operator delete(void* P, size_t Size) noexcept;
};

// A fixed text given as a template argument (TLzOwnTokenOnUse<u"as">).
template <size_t N>
struct TLzFixedText {
  char16_t Text[N];
  constexpr TLzFixedText(const char16_t (&AText)[N]) {  // NOLINT: implicit by design
    for (size_t i = 0; i < N; ++i) Text[i] = AText[i];
  }
};

// A token of fixed text (and object type) that a node makes for itself, owned
// by the node: most are never read (a keyword a printer writes only in some
// layouts, a placeholder of a name form few names take), so it is made at its
// first read. Until then the field holds its owner, marked in the low bit.
template <TLzFixedText Text, uint8_t ObjType = 0>
class TLzOwnTokenOnUse {
 public:
  explicit TLzOwnTokenOnUse(TLzComponent* Owner)
      : FBits(reinterpret_cast<uintptr_t>(Owner) | kUnmade) {}
  TLzOwnTokenOnUse(const TLzOwnTokenOnUse&) = delete;
  TLzOwnTokenOnUse& operator=(const TLzOwnTokenOnUse&) = delete;
  // Puts another token (or nil) in its place; a made one stays with the owner.
  TLzOwnTokenOnUse& operator=(TSourceToken* Token) {
    FBits = reinterpret_cast<uintptr_t>(Token);
    return *this;
  }

  TSourceToken* Get() const {
    if (FBits & kUnmade) {
      auto* token = new TSourceToken(reinterpret_cast<TLzComponent*>(FBits & ~kUnmade));
      token->SourceCode = Text.Text;
      token->DBObjType = ObjType;
      FBits = reinterpret_cast<uintptr_t>(token);
    }
    return reinterpret_cast<TSourceToken*>(FBits);
  }
  // The token when it was made, else nil (makes nothing).
  TSourceToken* IfMade() const {
    return (FBits & kUnmade) ? nullptr : reinterpret_cast<TSourceToken*>(FBits);
  }
  operator TSourceToken*() const { return Get(); }  // NOLINT: reads as the field
  TSourceToken* operator->() const { return Get(); }

 private:
  static constexpr uintptr_t kUnmade = 1;
  mutable uintptr_t FBits;
};

// A node's own tokens (not owned). Most nodes that have any have one: it is
// kept in the field itself, and the list is made when a second one comes or
// when the list itself is asked for (made next to the node then, so that it
// goes with the node's arena). Count, At and the range walk make nothing.
// Reads as a pointer to the list: nil while the node has no token.
class TLzNodeTokenList {
 public:
  TLzNodeTokenList() = default;
  ~TLzNodeTokenList() { reset(); }
  TLzNodeTokenList(const TLzNodeTokenList&) = delete;
  TLzNodeTokenList& operator=(const TLzNodeTokenList&) = delete;

  // The list, made first when only one token is kept; nil when there is none.
  TSourceTokenList* get() const {
    return (FBits & kOne) != 0 ? MakeNear() : reinterpret_cast<TSourceTokenList*>(FBits & ~kNear);
  }
  TSourceTokenList* operator->() const { return get(); }
  TSourceTokenList& operator*() const { return *get(); }
  explicit operator bool() const { return FBits != 0; }
  friend bool operator==(const TLzNodeTokenList& List, std::nullptr_t) { return List.FBits == 0; }

  int Count() const {
    if (FBits == 0) return 0;
    return (FBits & kOne) != 0 ? 1 : List()->GetCount();
  }
  // The token at Index; nil outside the list.
  TSourceToken* At(int Index) const {
    if ((FBits & kOne) != 0) return Index == 0 ? reinterpret_cast<TSourceToken*>(FBits & ~kOne) : nullptr;
    if (FBits == 0 || Index < 0 || Index >= List()->GetCount()) return nullptr;
    return List()->GetSourceTokens(Index);
  }
  // The list when one was made, else nil (makes nothing).
  TSourceTokenList* IfMade() const { return (FBits & kOne) != 0 ? nullptr : List(); }
  // The list was made as an object of its own (an arena counts it), not
  // next to the node.
  bool MadeCounted() const { return FBits != 0 && (FBits & (kOne | kNear)) == 0; }

  // The tokens in order.
  class TIterator {
   public:
    TIterator(const TLzNodeTokenList* AList, int AIndex) : FList(AList), FIndex(AIndex) {}
    TSourceToken* operator*() const { return FList->At(FIndex); }
    TIterator& operator++() {
      ++FIndex;
      return *this;
    }
    bool operator!=(const TIterator& Other) const { return FIndex != Other.FIndex; }

   private:
    const TLzNodeTokenList* FList;
    int FIndex;
  };
  TIterator begin() const { return TIterator(this, 0); }
  TIterator end() const { return TIterator(this, Count()); }

  // Keeps Token (not nil) as the only one; for an empty list only.
  void KeepOnly(TSourceToken* Token) { FBits = reinterpret_cast<uintptr_t>(Token) | kOne; }
  // Frees the list (or forgets the one token), then holds List (an object of
  // its own, or nil).
  void reset(TSourceTokenList* AList = nullptr);
  // Forgets the list without freeing it (it goes with its arena).
  void Forget() { FBits = 0; }

 private:
  // Tokens and lists lie at even addresses: bit 0 marks the one token kept in
  // the field, bit 1 a list made next to the node.
  static constexpr uintptr_t kOne = 1;
  static constexpr uintptr_t kNear = 2;
  TSourceTokenList* List() const { return reinterpret_cast<TSourceTokenList*>(FBits & ~kNear); }
  TSourceTokenList* MakeNear() const;
  mutable uintptr_t FBits = 0;
};

// Descriptor of one node class, stated once per class (see the top of this file).
struct TLzNodeClass {
  const char16_t* ClassName;
  uint16_t Nodetype;                               // default node tag
  const TLzNodeClass* Parent;                      // nil for TLz_Node
  TLz_Node* (*NewNode)(TLzComponent* Owner);       // nil for an abstract class
  TCustomPP* (*NewPrinter)(TLz_Node* Node);        // nil for a class without printer
  // The fields this class adds to its base need no destructor (LZ_NO_DESTRUCTOR).
  bool NoDestructor = false;
  // A statement class's statement type, which its constructor writes; 0 for
  // none (node classes, and statement classes that write their own).
  uint16_t StatementType = 0;
  // A new node of the class may be plain (TLzComponent::Plain): it needs no
  // destructor (NoDestructor) and every change that would give it one is
  // reported (the class whose NeedsNoDestructor it answers with states
  // LZ_REPORTS_GAINS).
  bool PlainAtBirth = false;
  // A statement class made from a class row: whether a parse node of Tag is
  // a root it reads (its row's root tag or one of its list's node rows); nil
  // for every other class.
  bool (*ReadsRoot)(uint16_t Tag) = nullptr;

  // The descriptor's number in the table of node classes, given when the
  // first node of the class is made: a node keeps this number instead of the
  // descriptor's address (see TLz_Node::NodeClass).
  uint16_t Index() const {
    const uint16_t index = FIndex.load(std::memory_order_acquire);
    return index != 0 ? index : Register();
  }
  // The descriptor numbered Index.
  static const TLzNodeClass& OfIndex(uint16_t Index) { return *Table()[Index]; }

  // This class or one of its ancestors is Other / is named Name.
  bool InheritsFrom(const TLzNodeClass& Other) const {
    for (const TLzNodeClass* c = this; c != nullptr; c = c->Parent)
      if (c == &Other) return true;
    return false;
  }
  bool InheritsFrom(WideStringView Name) const;

 private:
  static constexpr size_t kMaxClasses = 4096;
  static const TLzNodeClass** Table();
  // Enters the descriptor into the table (once); its number.
  uint16_t Register() const;

 public:
  // 0 until the descriptor has a number. (Not written by the descriptors'
  // initialisers, so that they stay constant.)
  mutable std::atomic<uint16_t> FIndex{0};
};

// In the body of a class (after LZ_NODE_CLASS) whose own fields, and its
// bases' up to TLz_Node, need no destructor (pointers, numbers, lists of the
// pool kinds, texts kept next to the node (TLzNearText), rare-field records of
// such fields) and that writes none: its objects that hold nothing else (see
// TLz_Node::NeedsNoDestructor) can go with their run's arena unfreed. A
// subclass states it for itself. A class with a field that needs a destructor
// only once it holds something states it too, and overrides NeedsNoDestructor
// to answer false while the field holds something; one that owns objects or
// texts on the general heap may also release them in ReleaseOwnedInto, before
// an abandon asks NeedsNoDestructor.
#define LZ_NO_DESTRUCTOR(Cls) \
 public:                      \
  using NoDestructorClass = Cls;
// The same for a class whose rare-field record (RareFields) has fields that
// may hold something a destructor frees (see TLzRareFields::NeedsNoDestructor):
// its objects whose record holds such keep their destructor.
#define LZ_NO_DESTRUCTOR_UNLESS_RARE(Cls)                                       \
  LZ_NO_DESTRUCTOR(Cls)                                                         \
  bool NeedsNoDestructor() const override {                                     \
    return inherited::NeedsNoDestructor() && RareFields.NeedsNoDestructor();   \
  }
// The same, and an abandon releases the record first.
#define LZ_NO_DESTRUCTOR_RELEASING_RARE(Cls)                                    \
  LZ_NO_DESTRUCTOR_UNLESS_RARE(Cls)                                             \
                                                                                \
 protected:                                                                     \
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override {                      \
    RareFields.Release();                                                       \
    inherited::ReleaseOwnedInto(Batch);                                         \
  }                                                                             \
                                                                                \
 public:

template <class C, class = void>
struct TLzNoDestructorTest : std::false_type {};
template <class C>
struct TLzNoDestructorTest<C, std::void_t<typename C::NoDestructorClass>>
    : std::is_same<typename C::NoDestructorClass, C> {};

// In the body of a class that declares NeedsNoDestructor: whatever turns its
// answer to false is reported to the node's keeper (TLzComponent::ReportGain),
// or, for lists and texts made next to the node, leaves a mark on the node's
// arena (TLzRunArena::MadeLarge). Its objects may then be plain.
#define LZ_REPORTS_GAINS(Cls) \
 public:                      \
  using ReportsGainsClass = Cls;

template <class M>
struct TLzDeclaringClass;
template <class R, class K>
struct TLzDeclaringClass<R (K::*)() const> {
  using type = K;
};
template <class K, class = void>
struct TLzReportsGainsTest : std::false_type {};
template <class K>
struct TLzReportsGainsTest<K, std::void_t<typename K::ReportsGainsClass>>
    : std::is_same<typename K::ReportsGainsClass, K> {};
// The class whose NeedsNoDestructor C answers with reports its gains (false
// where the name is ambiguous).
template <class C, class = void>
struct TLzAnswerReportsGainsTest : std::false_type {};
template <class C>
struct TLzAnswerReportsGainsTest<C, std::void_t<decltype(&C::NeedsNoDestructor)>>
    : TLzReportsGainsTest<typename TLzDeclaringClass<decltype(&C::NeedsNoDestructor)>::type> {};
// New objects of C may be plain (see TLzNodeClass::PlainAtBirth).
template <class C>
struct TLzPlainTest
    : std::bool_constant<TLzNoDestructorTest<C>::value && TLzAnswerReportsGainsTest<C>::value> {};

template <class C>
TLz_Node* LzNewNodeOf(TLzComponent* Owner) {
  return new C(Owner);
}
template <class P>
TCustomPP* LzNewPrinterOf(TLz_Node* Node) {
  P* printer = new P(Node);
  printer->NoDestructor = TLzNoDestructorTest<P>::value;
  return printer;
}
// The printer of a class that has none even though an ancestor has one.
inline TCustomPP* LzNoPrinter(TLz_Node* /*Node*/) { return nullptr; }

// In the class body: the descriptor, a public constructor (Owner) and the
// protected constructor (Owner, Class) that subclasses chain to.
#define LZ_NODE_CLASS(Cls, ParentCls)                                           \
 public:                                                                        \
  using inherited = ParentCls;                                                  \
  using NodeSelf = Cls;                                                         \
  static const TLzNodeClass& StaticClass();                                     \
  explicit Cls(TLzComponent* AOwner = nullptr) : Cls(AOwner, StaticClass()) {} \
                                                                                \
 protected:                                                                     \
  Cls(TLzComponent* AOwner, const TLzNodeClass& AClass);                        \
                                                                                \
 public:

#define LZ_DEFINE_NODE_CLASS_WITH(Cls, Tag, NewNodeFn, NewPrinterFn)                     \
  const TLzNodeClass& Cls::StaticClass() {                                               \
    static_assert(std::is_base_of_v<Cls::inherited, Cls>, #Cls ": another base");        \
    static const TLzNodeClass Descriptor{u"" #Cls, static_cast<uint16_t>(Tag),           \
                                         &Cls::inherited::StaticClass(), NewNodeFn,      \
                                         NewPrinterFn, TLzNoDestructorTest<Cls>::value,  \
                                         0, TLzPlainTest<Cls>::value};                   \
    return Descriptor;                                                                   \
  }
#define LZ_DEFINE_NODE_CLASS(Cls, Tag) \
  LZ_DEFINE_NODE_CLASS_WITH(Cls, Tag, &LzNewNodeOf<Cls>, nullptr)
#define LZ_DEFINE_NODE_CLASS_PP(Cls, Tag, PrinterCls) \
  LZ_DEFINE_NODE_CLASS_WITH(Cls, Tag, &LzNewNodeOf<Cls>, &LzNewPrinterOf<PrinterCls>)
#define LZ_DEFINE_ABSTRACT_NODE_CLASS(Cls, Tag) \
  LZ_DEFINE_NODE_CLASS_WITH(Cls, Tag, nullptr, nullptr)
// The constructor of a class whose fields all have in-class start values.
#define LZ_DEFINE_NODE_CTOR(Cls) \
  Cls::Cls(TLzComponent* AOwner, const TLzNodeClass& AClass) : inherited(AOwner, AClass) {}
// Descriptor and constructor of a class whose fields all have start values.
#define LZ_DEFINE_NODE(Cls, Tag) \
  LZ_DEFINE_NODE_CLASS(Cls, Tag)  \
  LZ_DEFINE_NODE_CTOR(Cls)
#define LZ_DEFINE_NODE_PP(Cls, Tag, PrinterCls) \
  LZ_DEFINE_NODE_CLASS_PP(Cls, Tag, PrinterCls)  \
  LZ_DEFINE_NODE_CTOR(Cls)

// ---- Node rows: each class declared once ----
//
// A folder lists its node classes as the rows of one X-macro (nodes/
// parsenoderows.h, statements/stmtnoderows.h, dialects/<d>/<d>noderows.h):
//   NODE(Cls, Base, Ctor, Printer, Walk, Tag[, Value])
//     Cls, Base  the class and its base (checked against LZ_NODE_CLASS);
//     Ctor       LZ_CTOR: every field has a start value; LZ_OWN_CTOR: the
//                class's .cpp file writes the constructor;
//     Printer    nullptr: the nearest ancestor's printer; LZ_PP(PrinterCls);
//                LZ_NO_PP: none, although an ancestor has one;
//     Walk       LZ_FIELD_WALK: ForEachChild is the class's fields in order
//                (below); LZ_OWN_WALK: the class writes its ForEachChild or
//                its text form (the row says why); LZ_BASE_WALK: it keeps its
//                base's walk (data only, walked by its statement);
//     Tag        its node tag; with a Value the row declares the tag, without
//                one it uses a tag declared before (core/nodetags.h).
//   TAG(Tag, Value) declares a tag that no class of the folder carries.
// From the rows come the folder's tag enumerators (LZ_NODE_TAG_ENUM), the
// descriptors, constructors and field walks (LZ_DEFINE_NODE_ROWS, in one .cpp
// file of the folder) and the table the tests check every class against.
//
// A class walked by its fields in order states them once, in a macro
// Cls_FIELDS(T, N, P, V) defined before the class, and writes
// LZ_NODE_FIELDS(Cls) in its body (it declares them and ForEachChild):
//   T(Name)               a token (TSourceToken*), walked;
//   N(Name)               a node (TLz_Node*), walked;
//   P(Type, Name, Walk)   a part Walk(Name, Fn) walks (a list, a holder);
//   V(Type, Name, Start)  a value, not walked.
// The fields are declared in that order, so the order is the walk's. Comments
// inside the macro are /* */ comments. A grammar builds such a node naming its
// fields: Build<Cls>({.Name = $1.token, ...}) (the unnamed ones stay nil).
#define LZ_CTOR(Cls) LZ_DEFINE_NODE_CTOR(Cls)
#define LZ_OWN_CTOR(Cls)
#define LZ_PP(PrinterCls) &LzNewPrinterOf<PrinterCls>
#define LZ_NO_PP &LzNoPrinter
#define LZ_FIELD_WALK(Cls)                                                   \
  bool Cls::ForEachChild(TLzChildFn Fn) {                                    \
    Cls##_FIELDS(LZ_WALK_TOKEN, LZ_WALK_NODE, LZ_WALK_PART, LZ_WALK_VALUE) \
    return true;                                                             \
  }
#define LZ_OWN_WALK(Cls)
#define LZ_BASE_WALK(Cls)
#define LZ_NODE_ROW_DEFINITION(Cls, Base, Ctor, Printer, Walk, Tag, ...)                    \
  static_assert(std::is_same_v<Cls::inherited, Base>, #Cls ": the row names another base"); \
  LZ_DEFINE_NODE_CLASS_WITH(Cls, Tag, &LzNewNodeOf<Cls>, Printer)                           \
  Ctor(Cls) Walk(Cls)
#define LZ_TAG_ROW_NONE(Tag, Value)
// The definitions of every class of Rows.
#define LZ_DEFINE_NODE_ROWS(Rows) Rows(LZ_NODE_ROW_DEFINITION, LZ_TAG_ROW_NONE)

#define LZ_DECLARE_TOKEN(Name) TSourceToken* Name = nullptr;
#define LZ_DECLARE_NODE(Name) TLz_Node* Name = nullptr;
#define LZ_DECLARE_PART(Type, Name, Walk) Type Name{};
#define LZ_DECLARE_VALUE(Type, Name, Start) Type Name = Start;
#define LZ_WALK_TOKEN(Name) Fn(Name);
#define LZ_WALK_NODE(Name) Fn(Name);
#define LZ_WALK_PART(Type, Name, Walk) Walk(Name, Fn);
#define LZ_WALK_VALUE(Type, Name, Start)
#define LZ_SET_TOKEN(Name) Name = Parts.Name;
#define LZ_SET_NODE(Name) Name = Parts.Name;
#define LZ_SET_PART(Type, Name, Walk) Name = Parts.Name;
#define LZ_SET_VALUE(Type, Name, Start) Name = Parts.Name;
// In the class body: the fields of Cls_FIELDS and ForEachChild, and TParts, the
// same fields as an aggregate a builder names them in
// (Node->SetParts({.KeywordToken = k, .Body = b})); a type, so no member.
#define LZ_NODE_FIELDS(Cls)                                                            \
  Cls##_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE) \
  bool ForEachChild(TLzChildFn Fn) override;                                           \
  struct TParts {                                                                      \
    Cls##_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE) \
  };                                                                                   \
  void SetParts(const TParts& Parts) {                                                 \
    Cls##_FIELDS(LZ_SET_TOKEN, LZ_SET_NODE, LZ_SET_PART, LZ_SET_VALUE)                 \
  }

// What core asks of the statement that a node, a parser or a token belongs to.
// Core knows the statement class only by name; the statement model (a library
// built on core) implements this interface in its statement base.
class TLzStatementLink {
 public:
  // The statement itself.
  virtual TCustomSqlStatement* LinkedStatement() = 0;
  // Appends Node to the statement's node list.
  virtual void RegisterNode(TLz_Node* Node) = 0;
  // Takes a node the node factory made with Keep into the statement's
  // OwnedNodes list (the statement frees it).
  virtual void KeepNode(TLz_Node* Node) = 0;
  // A node the node factory has just made and keeps for this statement:
  // linked to it (as SetStatement does) and kept (KeepNode), in one call.
  virtual void AdoptNewNode(TLz_Node* Node);
  // Records a variable met by the parser's token feed in the statement's Params
  // list (Substitution false) or its SubstitutionVars list.
  virtual void RecordVariable(bool Substitution, const WideString& Name,
                              const WideString& ReplaceText, TSourceToken* Token) = 0;
  // The delimiter that ended the statement, nil when none.
  virtual TSourceToken* StatementEndToken() = 0;
  virtual int32_t StatementType() const = 0;
  // The first token of the statement's own token list, nil when it has none.
  virtual TSourceToken* FirstListedToken() { return nullptr; }
  // The layout passes of this run wrote the statement's marks; a statement
  // without them is written in its source layout.
  virtual void SetLaidOut(bool /*Value*/) {}
  // The services that name linking in nodes calls (nodes/nameparts.h); nil
  // when the statement offers none.
  virtual TLzNameServices* NameServices() { return nullptr; }

 protected:
  ~TLzStatementLink() = default;
};

// One pass over a node's text form (see the top of this file). In walk mode each
// part goes to the walk function; in the text modes it is appended to the text.
//
// A text pass writes a part of a text: the whole text (a pass of its own, in
// Text), or a part of an enclosing pass's text written at its place in the
// enclosing pass's buffer (a pass made on an Outer). Either way the pass reads
// its part as a text of its own: Empty, LastLineLength, NewLine, TrimEnd and
// Back act on the part alone, as they would on a string the part's code built
// by itself. A part nested with its later lines indented (Nest, Nested: what
// IndentSubsequentLines does to a text of its own) is written at once with the
// blanks of every part it lies in after each line break, so the text of a
// statement nested at any depth is written once, never copied and indented
// again by each level above it.
class TLzTextForm {
 public:
  enum TMode : uint8_t { lmWalk, lmPlain, lmPretty };
  // Text forms of nodes nested deeper than this raise ETessaroError instead of
  // exhausting the stack.
  static constexpr int MaxNesting = 1000;

  explicit TLzTextForm(TMode AMode) : Mode(AMode) {}
  explicit TLzTextForm(TLzChildFn& AFn) : Mode(lmWalk), WalkFn(&AFn) {}
  // A pass writing the part that follows the text of Outer (a text pass), in
  // Outer's mode. Placed as it is: Outer's text + the part.
  struct TPlacedTag {};
  static constexpr TPlacedTag Placed{};
  TLzTextForm(TLzTextForm& Outer, TPlacedTag);
  // Placed with its later lines indented by Shift: Outer's text +
  // IndentSubsequentLines(the part, Shift). End places it.
  TLzTextForm(TLzTextForm& Outer, int Shift);
  TLzTextForm(const TLzTextForm&) = delete;
  TLzTextForm& operator=(const TLzTextForm&) = delete;

  bool Walk() const { return Mode == lmWalk; }
  bool Plain() const { return Mode == lmPlain; }
  bool Pretty() const { return Mode == lmPretty; }

  // The part with nothing before it (A+B); nil writes nothing.
  TLzTextForm& Cat(TLzVisitedAbs* Part);
  // A blank and the part; the blank is written even when the part is nil.
  TLzTextForm& Sp(TLzVisitedAbs* Part);
  // A blank and the part, both only when the part is set ([A]).
  TLzTextForm& Opt(TLzVisitedAbs* Part);
  // The part on a new line (the text so far ends in one line break first).
  TLzTextForm& Line(TLzVisitedAbs* Part);
  // A blank (when Blank) and the part; in the pretty text (also the plain one
  // when Always) its continuation lines are indented to the column it starts at.
  TLzTextForm& Indented(TLzVisitedAbs* Part, bool Blank, bool Always = false);
  // The part after a blank only when text precedes it.
  TLzTextForm& Next(TLzVisitedAbs* Part);
  // Parts that Body writes into this pass as one block: in the pretty text
  // (also the plain one when Always) the block's continuation lines are
  // indented to the column it starts at (after the blank, when Blank).
  template <class F>
  TLzTextForm& Block(bool Blank, bool Always, F&& Body) {
    if (Mode == lmWalk) {
      Body(*this);
      return *this;
    }
    if (Blank) Append(u" ");
    if (Mode == lmPretty || Always) return Nested(LastLineLength(), Body);
    TLzTextForm sub(*this, Placed);
    Body(sub);
    return *this;
  }
  // Literal text: written in the text modes, not walked.
  TLzTextForm& Str(WideStringView Text);
  // The text so far ends in one line break (text modes only).
  TLzTextForm& NewLine();
  // List text: the items with, before each later item, its separator (or the
  // list's second separator; "," in the texts when there is none).
  TLzTextForm& List(TLz_List* AList);
  // A list walked with separators (EnumNodeListWithSeparators) and printed by
  // one of the list functions below: PrettyText in the pretty text, PlainText
  // in the plain one.
  using TListText = void (*)(TLz_List* List, WideString& Text);
  TLzTextForm& Items(TLz_List* AList, TListText PrettyText, TListText PlainText);
  // The text of one part, in this pass's mode (empty in walk mode).
  WideString TextOf(TLzVisitedAbs* Part) const;

  // The part written with its later lines indented by Shift, as
  // Str(IndentSubsequentLines(TextOf(Part), Shift)) (walked in walk mode).
  TLzTextForm& Nest(TLzVisitedAbs* Part, int Shift);
  // What Body writes into the pass it is given, placed as Nest places a part.
  template <class F>
  TLzTextForm& Nested(int Shift, F&& Body) {
    if (Mode == lmWalk) {
      Body(*this);
      return *this;
    }
    TLzTextForm sub(*this, Shift);
    Body(sub);
    sub.End();
    return *this;
  }
  // Ends a pass made on an Outer: an indented part drops the blanks at its
  // end, as IndentSubsequentLines does (a placed part needs no end). Whether
  // the part held any text before.
  bool End();
  // Node's text form written into L as L.Str(L.TextOf(Node)) would write it,
  // in a placed pass of its own; bounded in nesting depth.
  template <class C>
  static bool WriteForm(C* Node, TLzTextForm& L);

  // The part written so far, read as a text of its own (text modes).
  bool Empty() const { return Out().size() == FFrom; }
  int LastLineLength() const;
  // Its last character (0 when empty).
  WideChar Back() const;
  // CountTrailingLineBreaks of it.
  int TrailingLineBreaks() const;
  // Whether it ends in Text (a text without line breaks) before the blanks,
  // tabs and line breaks at its end.
  bool EndsWithBeforeBlanks(WideStringView Text) const;
  // Blanks, tabs and line breaks at its end dropped.
  TLzTextForm& TrimEnd();
  // The blanks and tabs at its end dropped (TrimTrailingBlanks).
  TLzTextForm& TrimEndBlanks();
  // A point of the part to come back to: Restore takes back what was written
  // after it (NewLine's dropping of blanks at the end included).
  struct TMark {
    size_t Size = 0;
    WideString Tail;  // the blanks at the part's end then
  };
  TMark MarkHere() const;
  void Restore(const TMark& Mark);
  // A copy of it (a text of its own).
  WideString PartText() const;

  TMode Mode;
  // The text of a pass of its own. A pass made on an Outer writes into the
  // Outer's buffer and leaves this empty.
  WideString Text;

 private:
  void Put(TLzVisitedAbs* Part);
  // Text written at the end of the part: each line break (CR LF) followed by
  // the blanks of the parts this one lies in, but where an empty line follows
  // it (a line of blanks only is never written).
  void Append(WideStringView S);
  // Whether the part's text up to End ends in a CR LF whose CR lies in it.
  bool EndsInLineBreak(size_t End) const;
  WideString& Out() { return *FOut; }
  const WideString& Out() const { return *FOut; }

  TLzChildFn* WalkFn = nullptr;
  WideString* FOut = &Text;       // the buffer written
  TLzTextForm* FOuter = nullptr;  // the pass this one writes a part of
  size_t FFrom = 0;               // where the part begins in the buffer
  int FIndent = 0;                // blanks after each line break (the parts it lies in)
  int FShift = -1;                // an indented part's shift; -1 for a placed part
};

// Walk, plain text and pretty text of a class from its TextForm.
#define LZ_NODE_TEXT_FORM                                                             \
 public:                                                                              \
  void TextForm(TLzTextForm& L);                                                      \
  bool ForEachChild(TLzChildFn Fn) override {                                         \
    TLzTextForm walk(Fn);                                                             \
    TextForm(walk);                                                                   \
    return true;                                                                      \
  }                                                                                   \
  WideString GetAsText() override { return LzTextFormText(this, TLzTextForm::lmPlain); } \
  WideString GetAsPrettyText() override {                                             \
    return LzTextFormText(this, TLzTextForm::lmPretty);                               \
  }

// Runs Node->TextForm in a text mode, bounded in nesting depth.
template <class C>
WideString LzTextFormText(C* Node, TLzTextForm::TMode Mode);

// While one lives on a thread, the nodes made there get their printer at its
// first use instead of at construction (the parser's node factory: a parse
// makes many nodes that are never printed). Such a printer starts from the
// formatting options that were in force when its node was made.
class TLzPrinterDeferral {
 public:
  TLzPrinterDeferral() { ++Level; }
  ~TLzPrinterDeferral() { --Level; }
  TLzPrinterDeferral(const TLzPrinterDeferral&) = delete;
  TLzPrinterDeferral& operator=(const TLzPrinterDeferral&) = delete;
  static bool Active() { return Level > 0; }

 private:
  static inline constinit thread_local int Level = 0;
};

// Base of every parse-tree node, clause-model object and statement.
class TLz_Node : public TLzVisitedAbs {
 public:
  using inherited = TLzVisitedAbs;
  static const TLzNodeClass& StaticClass();
  explicit TLz_Node(TLzComponent* AOwner = nullptr) : TLz_Node(AOwner, StaticClass()) {}
  ~TLz_Node() override;

  // Nodes and statements are many, short-lived and freed together: they come
  // from free lists by size refilled in blocks (core/nodepool.cpp). Deleting
  // through any base finds these, the destructor being virtual.
  static void* operator new(size_t Size);
  static void operator delete(void* P, size_t Size) noexcept;

 protected:
  TLz_Node(TLzComponent* AOwner, const TLzNodeClass& AClass);

 public:
  WideString ClassName() const override;
  const TLzNodeClass& NodeClass() const { return TLzNodeClass::OfIndex(FClassIndex); }
  bool InheritsFrom(const TLzNodeClass& Class) const { return NodeClass().InheritsFrom(Class); }
  bool InheritsFrom(WideStringView Name) const { return NodeClass().InheritsFrom(Name); }

  // A new node of that class (its virtual constructor, no owner). Raises
  // ETessaroError for an abstract class.
  static TLz_Node* CreateNodeOfClass(const TLzNodeClass& Class);

  // ---- Virtual operations (GetName and the constructor come first) ----
  void Accept(TLzVisitorAbs* Visitor) override;
  // Makes the printer of the class (or of its nearest ancestor that names one)
  // when none is set. The constructor runs this base operation, except for
  // nodes made under a TLzPrinterDeferral.
  virtual void CreatePP();
  // The printer, made first when it is still due (nil for a class without one).
  TCustomPP* Printer() {
    if (GetPrettyPrinter() == nullptr) CreatePP();
    return GetPrettyPrinter();
  }
  // The options a printer of this node starts from: those in force when the
  // node was made.
  ILinefeedsAndOrOption MadeWithAndOrOption() const {
    return static_cast<ILinefeedsAndOrOption>(FMadeWith & 3);
  }
  IAlignStyle MadeWithListStyle() const { return static_cast<IAlignStyle>(FMadeWith >> 2); }
  virtual WideString GetAsText();
  // Writes the node's text in L's mode into L, as L.Str(L.TextOf(this)) would,
  // without making a text of its own: the text of a part nested at any depth
  // is written once (TLzTextForm). False when the node has no such form: the
  // caller writes its text. The base has none.
  virtual bool WriteText(TLzTextForm& /*L*/) { return false; }
  // The plain text of a statement's text pass takes this node's GetAsText as
  // one piece instead of its tokens (tables, fields and queries compose theirs).
  virtual bool HasOwnPlainText() const { return false; }
  // What the node is to name linking in nodes/, which cannot include the
  // statement model: a table or a field of the model, an expression. The
  // model's classes answer yes; every other node no.
  virtual bool IsTableObject() const { return false; }
  virtual bool IsFieldObject() const { return false; }
  virtual bool IsExpression() const { return false; }
  virtual void SetAsText(const WideString& Text);
  virtual WideString GetAsPrettyText();
  // The node's XML. WriteXml appends it to Out, so that a whole tree is
  // written into one buffer; GetAsXml writes it into a fresh one.
  WideString GetAsXml();
  virtual void WriteXml(WideString& Out);
  virtual TSourceToken* GetEndToken();
  virtual TSourceToken* GetStartToken();
  virtual TLz_Node* GetParseTreeNode();
  // Layout hooks; the base does nothing.
  virtual void BeginLayout();
  virtual void ApplyWSPadding();
  virtual void ApplyLinebreaks();
  virtual void AlignKeywords();
  virtual void LayoutChildren();
  // Layout engine and renderer operations.
  virtual void AlignMarkedTokens();
  virtual void MarkAlignTokens();
  // A long line breaks before this node's start rather than inside it (a
  // unary expression, a qualified name).
  virtual bool WrapsAsOneOperand();
  // Builds OutputText in OutputFormat. A statement overrides it for its place in
  // a document: IsFirst / IsLast (first or last statement), Index (number of its
  // variable in code output, 0 for none); other nodes ignore those three.
  virtual void Render(int OutputFormat, bool IsFirst = false, bool IsLast = false,
                      int Index = 0);
  virtual IAlignStyle GetAlignStyle();
  virtual ILinefeedsCommaOption GetCommaOption();
  virtual void LayoutAsOriginal(TLz_Node* Parent, int Indent);
  virtual void JoinByCommaOption(const WideString& Text, const WideString& Sep, bool Wrapped,
                                 ILinefeedsCommaOption CommaOption, WideString& Result);
  // Appends one of this node's tokens to a plain text being built.
  virtual void AppendTokenText(TSourceToken* Token, WideString& Text);
  // Appends OutputText to Target's OutputText, continuation lines indented to
  // the length of Target's last line.
  virtual void AppendIndentedText(TLz_Node* Target);

  // The node's parts in walk order (see the top of this file). Returns false
  // for a leaf, which the walk passes to Visit itself.
  virtual bool ForEachChild(TLzChildFn Fn);
  // Everything the node's Accept walks lies between its PreVisit and its
  // PostVisit (true for the walk frame's Accept); false for a class whose
  // Accept walks some parts before its frame opens.
  virtual bool WalkedInItsFrame() const { return true; }

  // ---- Other operations ----
  // Holds nothing a destructor must free or undo: its class's own fields need
  // none (LZ_NO_DESTRUCTOR), it has no ties (owner, children, life flag,
  // name), no layout record, and its token list (if any) needs none either.
  // The statement that owns it may then abandon it (core/runarena.h).
  virtual bool NeedsNoDestructor() const;
  LZ_REPORTS_GAINS(TLz_Node)
  // A plain node that gained something tells its keeper, the statement that
  // kept it (through this hook, which the statement model sets).
  // Objects: the plain objects it counted for the node (the node, and its
  // token list when that is plain too); a nil Node: Objects more are counted.
  static inline void (*PlainNodeGained)(TCustomSqlStatement* Keeper, TLz_Node* Node,
                                        int32_t Objects) = nullptr;
  // A node made after the parse in place of one the node factory would have
  // made for a statement's node (a list made at the first read of a field):
  // kept by that statement as the factory keeps what it makes (through this
  // hook, which the statement model sets).
  static inline void (*AdoptLateNode)(TCustomSqlStatement* Keeper, TLz_Node* Node) = nullptr;
  // Abandons this node (and its token list) into Batch when it needs no
  // destructor and lies in an open arena, with its token list; false when it
  // must be freed.
  bool AbandonInto(TLzAbandonBatch& Batch) const;
  // The same for a node that holds more (children, a printer, a layout
  // record, objects of its own): what it holds is released first, each part
  // abandoned or freed; then the node goes unfreed when it needs no
  // destructor any more. For a node of a class that states LZ_NO_DESTRUCTOR.
  bool AbandonTreeInto(TLzAbandonBatch& Batch) override;
  // Abandons the node into Batch the cheap way when it holds nothing, else
  // with what it holds; false when it must be deleted.
  bool Abandon(TLzAbandonBatch& Batch) { return AbandonInto(Batch) || AbandonTreeInto(Batch); }
  // Ends Node: abandoned into Batch, else deleted.
  static void Discard(TLz_Node* Node, TLzAbandonBatch& Batch) {
    if (Node != nullptr && !Node->Abandon(Batch)) delete Node;
  }

 protected:
  // Releases what this class owns beyond TLz_Node's own parts before the
  // node is abandoned (owned objects: abandoned or freed into Batch; texts
  // and records on the general heap: freed), so that afterwards
  // NeedsNoDestructor can answer true. A class that owns objects and states
  // LZ_NO_DESTRUCTOR overrides it and calls its base's at the end.
  virtual void ReleaseOwnedInto(TLzAbandonBatch& /*Batch*/) {}
  void GainedSomething() override { GainedWith(0); }
  // GainedSomething of a node that counted Parts more objects with it (the
  // nodes it holds, HoldCounted).
  void GainedWith(int32_t Parts);
  // Part, a node just made that this node holds and frees, is counted with
  // this node (marked TLzComponent::Held) when this node is plain and both lie
  // in the arena current, as the parse's nodes are; else this node reports
  // the gain. The class's GainedSomething counts its held parts.
  void HoldCounted(TLz_Node* Part);

 public:
  // The node's token list, made when none was (holding the one token kept
  // without a list).
  TSourceTokenList* GetTokenList();
  // Appends one of the node's own tokens (nil adds nothing): the first is
  // kept without a list.
  void AddToken(TSourceToken* Token) {
    if (Token == nullptr) return;
    if (TokenList == nullptr) TokenList.KeepOnly(Token);
    else GetTokenList()->Add(Token);
  }
  // The node belongs to the statement, which registers it.
  void SetStatement(TLzStatementLink* AStatement);
  // The node as a statement; nil for every node that is not one.
  virtual TLzStatementLink* AsStatementLink() { return nullptr; }
  uint8_t SetDbVendor(uint8_t Vendor) { return DbVendor = Vendor; }
  void SetIndentOffset(int n) { EditLayout().IndentOffset = n; }
  void SetStartTokenIndex(int n) { EditLayout().StartTokenIndex = n; }
  void SetEndTokenIndex(int n) { EditLayout().EndTokenIndex = n; }

  // Line breaks of one list separator: none when Wrapped, else by CommaOption
  // (after the comma, or before it at Indent). Nothing for a nil token.
  static void SetCommaLinebreak(TSourceToken* Token, bool Wrapped,
                                ILinefeedsCommaOption CommaOption, int Indent);

  // ---- Fields ---- (grouped by size: a node is made for every grammar
  // symbol, so padding between fields costs on every one; the small fields
  // fill the end of the component base. What few nodes set is in the side
  // record, see TLzNodeSide)
  int8_t OperandSide = 0;  // 0, 1 (left) or 2 (right)
  uint16_t Nodetype = 0;
  uint8_t DbVendor = 0;
  bool PrettyPrinting = false;
  uint8_t NodeClauseKind = 0;

 private:
  // MadeWithAndOrOption in bits 0-1, MadeWithListStyle in bit 2 (a node is
  // made for every grammar symbol: the small fields fill one word).
  uint8_t FMadeWith;
  // The number of the class's descriptor (two bytes in the small fields'
  // word instead of a pointer of its own).
  uint16_t FClassIndex;

 public:
  // A mark of the walks over statements and expressions (0, 1 or 2).
  int16_t NodeMark = 0;

 protected:
  // Two bytes a class may use for small values of its own (they share the
  // small fields' word).
  uint16_t FClassBits = 0;

 private:
  // The side record (owned); or, while the only side field a node was given
  // is its source node, that node itself, marked in the low bit (the clause
  // model's fields and tables set nothing else during a parse); or, while it
  // is its terminator, that token, marked in the next bit (a statement's node
  // and its wrapper get nothing else from the grammar).
  uintptr_t FSideBits = 0;
  static constexpr uintptr_t kSourceOnly = 1;
  static constexpr uintptr_t kTerminatorOnly = 2;
  static constexpr uintptr_t kOnlyBits = kSourceOnly | kTerminatorOnly;
  TLzNodeSide* Side() const {
    return (FSideBits & kOnlyBits) != 0 ? nullptr : reinterpret_cast<TLzNodeSide*>(FSideBits);
  }

 public:
  TCustomSqlStatement* Statement = nullptr;
  TLzNodeTokenList TokenList;  // not owning its tokens
  TSourceToken* SeparatorToken = nullptr;

 private:
  // The expression this node is an operand of (every operand has one, so it
  // is the node's own field rather than the side record's).
  TLz_Node* FParentExpression = nullptr;

 public:
  TLz_Node* GetParentExpression() const { return FParentExpression; }
  void SetParentExpression(TLz_Node* Node) { FParentExpression = Node; }

  // ---- The side record's fields ---- (reads answer nil while there is no
  // record; writing nil makes none)
  TLzCustomParser* GetParser() const { return Side() != nullptr ? Side()->Parser : nullptr; }
  void SetParser(TLzCustomParser* AParser) {
    if (AParser != nullptr || Side() != nullptr) EditSide().Parser = AParser;
  }
  // The ';' that ended the statement this node stands for (grammars set it).
  TSourceToken* GetTerminatorToken() const {
    if ((FSideBits & kTerminatorOnly) != 0)
      return reinterpret_cast<TSourceToken*>(FSideBits & ~kTerminatorOnly);
    return Side() != nullptr ? Side()->TerminatorToken : nullptr;
  }
  // Without a record (or a source node kept in the field) the terminator is
  // kept in the field itself.
  void SetTerminatorToken(TSourceToken* Token) {
    if (TLzNodeSide* side = Side())
      side->TerminatorToken = Token;
    else if ((FSideBits & kSourceOnly) == 0)
      FSideBits = Token != nullptr ? reinterpret_cast<uintptr_t>(Token) | kTerminatorOnly : 0;
    else if (Token != nullptr)
      EditSide().TerminatorToken = Token;
  }
  TLz_Node* GetSourceNode() const {
    if ((FSideBits & kSourceOnly) != 0) return reinterpret_cast<TLz_Node*>(FSideBits & ~kSourceOnly);
    return Side() != nullptr ? Side()->SourceNode : nullptr;
  }
  // Without a record (or a terminator kept in the field) the source node is
  // kept in the field itself.
  void SetSourceNode(TLz_Node* Node) {
    if (TLzNodeSide* side = Side())
      side->SourceNode = Node;
    else if ((FSideBits & kTerminatorOnly) == 0)
      FSideBits = Node != nullptr ? reinterpret_cast<uintptr_t>(Node) | kSourceOnly : 0;
    else if (Node != nullptr)
      EditSide().SourceNode = Node;
  }
  TSourceToken* GetSeparatorToken2() const { return Side() != nullptr ? Side()->SeparatorToken2 : nullptr; }
  // The printer, once made (a child component: the component tree owns it).
  // Only formatting makes one, so it is kept in the side record.
  TCustomPP* GetPrettyPrinter() const { return Side() != nullptr ? Side()->PrettyPrinter : nullptr; }
  void SetPrettyPrinter(TCustomPP* Printer) {
    if (Printer != nullptr || Side() != nullptr) EditSide().PrettyPrinter = Printer;
  }
  void SetSeparatorToken2(TSourceToken* Token) {
    if (Token != nullptr || Side() != nullptr) EditSide().SeparatorToken2 = Token;
  }

  // ---- The layout record ---- (what the layout passes, the renderer and the
  // printers write)
  // The record for reading (the start values while none was made).
  const TLzNodeLayout& Layout() const {
    return Side() != nullptr && Side()->LayoutRecord ? *Side()->LayoutRecord : LayoutStartValues;
  }
  // The record for writing, made on first use.
  TLzNodeLayout& EditLayout() {
    std::unique_ptr<TLzNodeLayout>& record = EditSide().LayoutRecord;
    if (!record) {
      ReportGain();
      // Next to the node (from its run's arena while that is open).
      record.reset(::new (nodepool::AllocateNear(this, sizeof(TLzNodeLayout))) TLzNodeLayout);
    }
    return *record;
  }
  bool HasLayout() const { return Side() != nullptr && Side()->LayoutRecord != nullptr; }
  // The first and last token as found (nil: not yet, or forgotten).
  TSourceToken* StartTokenCache() const { return Side() != nullptr ? Side()->StartTokenCache : nullptr; }
  TSourceToken* EndTokenCache() const { return Side() != nullptr ? Side()->EndTokenCache : nullptr; }
  void SetStartTokenCache(TSourceToken* Token) {
    if (Token != nullptr || Side() != nullptr) EditSide().StartTokenCache = Token;
  }
  void SetEndTokenCache(TSourceToken* Token) {
    if (Token != nullptr || Side() != nullptr) EditSide().EndTokenCache = Token;
  }
  // The alignment marks' token list, made (with the record) at its first use.
  TSourceTokenList& AlignTokens();
  // Drops the layout record when it holds no more than a layout pass links
  // the node by (parent, depth, context kinds), and then the side record when
  // it holds no more than the first and last token found (found again when
  // asked) and the source node (kept in the field then). Their memory serves
  // the next records made.
  void DropLayoutLinks();
  // The layout engine's Layout (core/layoutengine.h), named here too so that a
  // node's members that lay out children reach it past the record's reader.
  static void Layout(TLz_Node* Node, TLz_Node* Parent, bool ForceBreak, int Indent, int Shift,
                     TSourceToken* AlignToken, int ContextKind);

 private:
  static const TLzNodeLayout LayoutStartValues;
  TLzNodeSide& EditSide() {
    if (TLzNodeSide* side = Side()) return *side;
    // Next to the node (from its run's arena while that is open); it takes
    // over the source node or terminator kept in the field.
    TLz_Node* source = GetSourceNode();
    TSourceToken* terminator = GetTerminatorToken();
    auto* side = ::new (nodepool::AllocateNear(this, sizeof(TLzNodeSide))) TLzNodeSide;
    side->SourceNode = source;
    side->TerminatorToken = terminator;
    FSideBits = reinterpret_cast<uintptr_t>(side);
    return *side;
  }
};

// Node as a C when its class is C or one below it, else nil: a walk up the
// class descriptors in place of a dynamic_cast, which the analysis asks for
// every name and table. C declares its own descriptor (LZ_NODE_CLASS or
// LZ_STATEMENT_CLASS), whose parent is its C++ base.
template <class C>
C* LzNodeAs(TLz_Node* Node) {
  static_assert(std::is_same_v<typename C::NodeSelf, C>, "the class declares its own descriptor");
  return Node != nullptr && Node->NodeClass().InheritsFrom(C::StaticClass()) ? static_cast<C*>(Node) : nullptr;
}
// The same for a list item (a node or a token).
template <class C>
C* LzNodeAs(TLzVisitedAbs* Item) {
  return Item != nullptr && Item->VisitedKind() == TLzVisitedAbs::TVisitedKind::Node
             ? LzNodeAs<C>(static_cast<TLz_Node*>(Item))
             : nullptr;
}

// A list of nodes and tokens. The list holds its items without owning them. A
// visitor stops at a list: classes walk their lists with the list functions.
class TLz_List : public TLz_Node {
  LZ_NODE_CLASS(TLz_List, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_List)
  // Its buffer is made next to it: one too large for the arena marks it.
  LZ_REPORTS_GAINS(TLz_List)

  void Accept(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  TSourceToken* GetEndToken() override;
  TSourceToken* GetStartToken() override;

  int Add(TLzVisitedAbs* Item);
  // Raise ETessaroError for an index outside the list.
  TLzVisitedAbs* GetItems(int Index) const;
  int GetCount() const { return static_cast<int>(Items.size()); }
  int Insert(int Index, TLzVisitedAbs* Item);
  int Remove(int Index);  // takes the item out; never frees it
  void Clear() { Items.clear(); }
  bool NeedsNoDestructor() const override {
    return TLz_Node::NeedsNoDestructor() && LzBufferInArena(Items);
  }

  TLzCompactVector<TLzVisitedAbs*> Items;  // one item kept without a buffer
  TLz_List* Next = nullptr;
};

// A list field that may hold its one item alone. The lists of some fields
// mostly hold one item (the parts of a name after its first, the FROM list of
// a query): the field then keeps the item, and the list is made at the first
// read of the field as the node factory would have made it for the field's
// node (that node's vendor, kept by its statement), the same object from then
// on. Count, At and Back look without making it. Place tells the node that
// holds the field: Place::Node(Field), Field the field's address.
// Defines Place::Node for a field Member of class Cls (at namespace scope).
#define LZ_ONE_ITEM_PLACE(Place, Cls, Member)                                                  \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")    \
  TLz_Node* Place::Node(const void* Field) {                                                   \
    return reinterpret_cast<Cls*>(reinterpret_cast<uintptr_t>(Field) - offsetof(Cls, Member)); \
  }                                                                                            \
  _Pragma("GCC diagnostic pop")
template <class Place>
class TLzOneItemList {
 public:
  TLzOneItemList() = default;
  TLzOneItemList(const TLzOneItemList&) = delete;
  TLzOneItemList& operator=(const TLzOneItemList&) = delete;
  TLzOneItemList& operator=(TLz_List* List) {
    FBits = reinterpret_cast<uintptr_t>(List);
    return *this;
  }
  // Holds Item (not nil) as the one item; the list is made at the first read.
  void HoldOne(TLzVisitedAbs* Item) { FBits = reinterpret_cast<uintptr_t>(Item) | kOne; }

  TLz_List* Get() const { return (FBits & kOne) != 0 ? Make() : IfMade(); }
  operator TLz_List*() const { return Get(); }  // NOLINT: reads as the field
  TLz_List* operator->() const { return Get(); }
  bool operator==(std::nullptr_t) const { return FBits == 0; }

  // The list when it was made (or set), else nil (makes nothing).
  TLz_List* IfMade() const { return (FBits & kOne) != 0 ? nullptr : reinterpret_cast<TLz_List*>(FBits); }
  int Count() const {
    if ((FBits & kOne) != 0) return 1;
    return FBits != 0 ? IfMade()->GetCount() : 0;
  }
  // The item at Index (0 <= Index < Count()) and the last item (nil for none).
  TLzVisitedAbs* At(int Index) const {
    return (FBits & kOne) != 0 ? Held() : IfMade()->Items[static_cast<size_t>(Index)];
  }
  TLzVisitedAbs* Back() const { return Count() > 0 ? At(Count() - 1) : nullptr; }

 private:
  TLzVisitedAbs* Held() const { return reinterpret_cast<TLzVisitedAbs*>(FBits & ~kOne); }
  TLz_List* Make() const;
  // Items and lists lie at even addresses: bit 0 marks an item held alone.
  static constexpr uintptr_t kOne = 1;
  mutable uintptr_t FBits = 0;
};

// The list of a TLzOneItemList field of Node, made at the field's first read
// with its one Item.
TLz_List* LzMakeListOnUse(TLz_Node* Node, TLzVisitedAbs* Item);

template <class Place>
TLz_List* TLzOneItemList<Place>::Make() const {
  TLz_List* list = LzMakeListOnUse(Place::Node(this), Held());
  FBits = reinterpret_cast<uintptr_t>(list);
  return list;
}

// A node whose meaning each grammar rule gives it.
class TLz_DummyNode : public TLz_Node {
  LZ_NODE_CLASS(TLz_DummyNode, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_DummyNode)
  // Its extra record and texts are made next to it: one too large for the
  // arena marks it.
  LZ_REPORTS_GAINS(TLz_DummyNode)
  // The extra record is made next to the node; its texts may hold more than
  // an arena piece.
  bool NeedsNoDestructor() const override {
    return TLz_Node::NeedsNoDestructor() && FExtra.NeedsNoDestructor();
  }

  static constexpr int32_t Unset = -9999;

  TSourceToken* GetEndToken() override;
  TSourceToken* GetStartToken() override;

  void SetItems(TLzVisitedAbs* AItem1, TLzVisitedAbs* AItem2, TLzVisitedAbs* AItem3,
                TLzVisitedAbs* AItem4, TLzVisitedAbs* AItem5, TLzVisitedAbs* AItem6,
                TLzVisitedAbs* AItem7, TLzVisitedAbs* AItem8);
  // Walks the set items (no Visit of the node itself) in the walk frame.
  void AcceptItems(TLzVisitorAbs* Visitor);
  // Pretty texts of the set items, each after the first item's place preceded
  // by a blank (a missing first item leaves a leading blank).
  void GetItemsPrettyText(WideString& Text);

  // Items 1 to 8 by number (nil for any other number).
  TLzVisitedAbs* Item(int N) const;
  void SetItem(int N, TLzVisitedAbs* Value);

  // The fields most holders set.
  int32_t Int1 = Unset;
  TLz_Node* Attr = nullptr;  // a TLz_Attr (a class of the node library)
  TLz_Node* Node1 = nullptr;
  TLz_List* List1 = nullptr;
  TLzVisitedAbs* Item1 = nullptr;

  // The fields a few rules set live in a record of the holder's own, made at
  // the first write of a value other than the start one; while there is none
  // they read as their start values (Unset, 0, empty, nil).
  int32_t Int2() const { return FExtra.Get().Int2; }
  int32_t Int3() const { return FExtra.Get().Int3; }
  int32_t Int4() const { return FExtra.Get().Int4; }
  void SetInt2(int32_t Value) {
    if (FExtra.Made() || Value != Unset) FExtra.Edit().Int2 = Value;
  }
  void SetInt3(int32_t Value) {
    if (FExtra.Made() || Value != Unset) FExtra.Edit().Int3 = Value;
  }
  void SetInt4(int32_t Value) {
    if (FExtra.Made() || Value != Unset) FExtra.Edit().Int4 = Value;
  }
  WideString Text1() const { return FExtra.Get().Text1; }
  WideString Text2() const { return FExtra.Get().Text2; }
  void SetText1(const WideString& Value) {
    if (FExtra.Made() || !Value.empty()) FExtra.Edit().Text1 = Value;
  }
  void SetText2(const WideString& Value) {
    if (FExtra.Made() || !Value.empty()) FExtra.Edit().Text2 = Value;
  }
  TLzComponent* Ref1() const { return FExtra.Get().Ref1; }
  void SetRef1(TLzComponent* Value) {
    if (FExtra.Made() || Value != nullptr) FExtra.Edit().Ref1 = Value;
  }
  int32_t Num1() const { return FExtra.Get().Num1; }
  int32_t Num2() const { return FExtra.Get().Num2; }
  void SetNum1(int32_t Value) {
    if (FExtra.Made() || Value != 0) FExtra.Edit().Num1 = Value;
  }
  void SetNum2(int32_t Value) {
    if (FExtra.Made() || Value != 0) FExtra.Edit().Num2 = Value;
  }
  // A second list (the value list of a MERGE insert clause).
  TLz_List* List2() const { return FExtra.Get().List2; }
  void SetList2(TLz_List* Value) {
    if (FExtra.Made() || Value != nullptr) FExtra.Edit().List2 = Value;
  }
  TLzVisitedAbs* Item2() const { return Item(2); }
  TLzVisitedAbs* Item3() const { return Item(3); }
  TLzVisitedAbs* Item4() const { return Item(4); }
  TLzVisitedAbs* Item5() const { return Item(5); }
  TLzVisitedAbs* Item6() const { return Item(6); }
  TLzVisitedAbs* Item7() const { return Item(7); }
  TLzVisitedAbs* Item8() const { return Item(8); }
  void SetItem2(TLzVisitedAbs* Value) { SetItem(2, Value); }
  void SetItem3(TLzVisitedAbs* Value) { SetItem(3, Value); }
  void SetItem4(TLzVisitedAbs* Value) { SetItem(4, Value); }
  void SetItem5(TLzVisitedAbs* Value) { SetItem(5, Value); }
  void SetItem6(TLzVisitedAbs* Value) { SetItem(6, Value); }
  void SetItem7(TLzVisitedAbs* Value) { SetItem(7, Value); }
  void SetItem8(TLzVisitedAbs* Value) { SetItem(8, Value); }
  // Whether the record of the rarely set fields was made.
  bool HasExtra() const { return FExtra.Made(); }

 private:
  struct TExtra {
    int32_t Int2 = Unset;
    int32_t Int3 = Unset;
    int32_t Int4 = Unset;
    int32_t Num1 = 0;
    int32_t Num2 = 0;
    TLzNearText Text1;
    TLzNearText Text2;
    TLzComponent* Ref1 = nullptr;
    TLz_List* List2 = nullptr;
    TLzVisitedAbs* Items[7] = {};  // items 2 to 8
    bool NeedsNoDestructor() const { return Text1.NeedsNoDestructor() && Text2.NeedsNoDestructor(); }
  };
  TLzRareFields<TExtra> FExtra;
};

// ---- Helpers over walk items (tokens and nodes) ----

// The item as a token or a node; nil for anything else.
inline TSourceToken* AsSourceToken(TLzVisitedAbs* Item) {
  return Item != nullptr && Item->VisitedKind() == TLzVisitedAbs::TVisitedKind::Token
             ? static_cast<TSourceToken*>(Item)
             : nullptr;
}
inline TLz_Node* AsNode(TLzVisitedAbs* Item) {
  return Item != nullptr && Item->VisitedKind() == TLzVisitedAbs::TVisitedKind::Node
             ? static_cast<TLz_Node*>(Item)
             : nullptr;
}
// The separator that stands before an item: a token's own link, a node's
// SeparatorToken; nil for nil.
TSourceToken* ItemSeparator(TLzVisitedAbs* Item);
// Plain and pretty text of an item (empty for nil).
WideString ItemAsText(TLzVisitedAbs* Item);
WideString ItemAsPrettyText(TLzVisitedAbs* Item);
// Appends the XML of an item to Out: a token's, a node's (nothing for nil).
void WriteItemXml(TLzVisitedAbs* Item, WideString& Out);
// The XML of each item of a list, one after the other (nothing for nil).
void WriteListXml(TLz_List* List, WideString& Out);
// EnsureTrailingLineBreak applied in place (no copy of the text).
void EnsureTrailingLineBreakInPlace(WideString& Text);
// The same applied to the text from From on: nothing when that part is
// empty, and blanks are trimmed no further back than From.
void EnsureTrailingLineBreakFrom(WideString& Text, size_t From);

// A node's own part of an XML text appended to a shared buffer. NewLine acts
// on the part written since the writer was made (or since Restart), as
// EnsureTrailingLineBreak acts on a text of its own, so the XML is the same
// as when each part was a string of its own, without copying what came before.
class TLzXmlWriter {
 public:
  explicit TLzXmlWriter(WideString& AOut) : Out(AOut), From(AOut.size()) {}
  // A writer of the part that began at From.
  TLzXmlWriter(WideString& AOut, size_t AFrom) : Out(AOut), From(AFrom) {}
  TLzXmlWriter& Str(WideStringView Text) {
    Out += Text;
    return *this;
  }
  TLzXmlWriter& Put(TLzVisitedAbs* Item) {
    WriteItemXml(Item, Out);
    return *this;
  }
  TLzXmlWriter& NewLine() {
    EnsureTrailingLineBreakFrom(Out, From);
    return *this;
  }
  TLzXmlWriter& Line(TLzVisitedAbs* Item) { return NewLine().Put(Item); }
  TLzXmlWriter& LineStr(WideStringView Text) { return NewLine().Str(Text); }
  // The part starts anew at the end of the buffer.
  void Restart() { From = Out.size(); }

  WideString& Out;

 private:
  size_t From;
};

// ---- List walks: the order of the list functions, for ForEachChild ----

// Each item; with separators, before each later item its separator, else the
// list's SeparatorToken2 when set.
void EnumTokenList(TLz_List* List, bool WithSeparators, TLzChildFn Fn);
void EnumNodeList(TLz_List* List, bool WithSeparators, TLzChildFn Fn);
// Each item; before each later item its SeparatorToken, else its SeparatorToken2.
void EnumNodeListWithSeparators(TLz_List* List, TLzChildFn Fn);
void EnumExprListWithSeparators(TLz_List* List, TLzChildFn Fn);

// Walks of the parts of a field list (P(Type, Name, Walk)).
// The item itself (a field of a node or token class other than TLz_Node).
inline void LzWalkItem(TLzVisitedAbs* Item, TLzChildFn Fn) { Fn(Item); }
// Each node, every later one after its separator.
inline void LzWalkNodes(TLz_List* List, TLzChildFn Fn) { EnumNodeList(List, true, Fn); }
// Each node, no separators.
inline void LzWalkNodesOnly(TLz_List* List, TLzChildFn Fn) { EnumNodeList(List, false, Fn); }
// Each token, every later one after its separator.
inline void LzWalkTokens(TLz_List* List, TLzChildFn Fn) { EnumTokenList(List, true, Fn); }
// Each token of a fixed run.
template <size_t N>
void LzWalkTokenArray(const std::array<TSourceToken*, N>& Tokens, TLzChildFn Fn) {
  for (TSourceToken* t : Tokens) Fn(t);
}

// ---- List functions (a nil list gives empty text and no visits) ----
void AcceptTokenList(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators);
void AcceptNodeList(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators);
void AcceptNodeListWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor);
void AcceptExprListWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor);
void NodeListAsText(TLz_List* List, WideString& Text);
void ExprListAsText(TLz_List* List, WideString& Text);
void NodeListAsPrettyText(TLz_List* List, WideString& Text);
void ExprListAsPrettyText(TLz_List* List, WideString& Text);
void NodeListAsCommaText(TLz_List* List, WideString& Text);
void TokenListAsCommaText(TLz_List* List, WideString& Text);
void JoinByColumnListStyle(const WideString& Text, const WideString& Sep, WideString& Result);

// ---- Nesting bound of recursive text forms ----

// Counts the text forms in progress on this thread; raises ETessaroError when a
// tree nests deeper than TLzTextForm::MaxNesting.
class TLzNestingGuard {
 public:
  TLzNestingGuard();
  ~TLzNestingGuard() { --Level; }
  TLzNestingGuard(const TLzNestingGuard&) = delete;
  TLzNestingGuard& operator=(const TLzNestingGuard&) = delete;

  // The fault of a tree too deep for a text form (also raised by the node
  // base's text and XML when their walk reached its depth bound).
  [[noreturn]] static void Raise();

 private:
  static inline constinit thread_local int Level = 0;
};

template <class C>
WideString LzTextFormText(C* Node, TLzTextForm::TMode Mode) {
  TLzNestingGuard guard;
  TLzTextForm layout(Mode);
  Node->TextForm(layout);
  return std::move(layout.Text);
}

template <class C>
bool TLzTextForm::WriteForm(C* Node, TLzTextForm& L) {
  TLzNestingGuard guard;
  TLzTextForm part(L, Placed);
  Node->TextForm(part);
  return true;
}
