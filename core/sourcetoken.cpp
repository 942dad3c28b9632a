#include "core/sourcetoken.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/chunksource.h"
#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/poolvector.h"
#include "core/renderengine.h"
#include "core/runarena.h"
#include "core/texthelpers.h"
#include "platform/errors.h"


namespace sourcetoken_cpp {

bool IsCommentType(uint8_t type) { return type == ttSlashStarComment || type == ttDoubleHyphenComment; }

// The token after `token` in its container that is neither a line break nor
// white space (comments count); nil at the end or for a free token.
TSourceToken* NextNonBlankToken(const TSourceToken* token) {
  const TSourceTokenList* list = token->Container();
  if (list == nullptr || token->ListIndex < 0 || token->ListIndex >= list->GetCount())
    return nullptr;
  for (int i = token->ListIndex + 1; i < list->GetCount(); ++i) {
    TSourceToken* t = list->Items.TokenUnlessUnmadeBlank(static_cast<size_t>(i));
    if (t != nullptr && t->TokenType != ttReturn && t->TokenType != ttWhiteSpace) return t;
  }
  return nullptr;
}

// The token before `token` in its container that is neither a line break nor
// white space; nil at the start or for a free token.
TSourceToken* PrevNonBlankToken(const TSourceToken* token) {
  const TSourceTokenList* list = token->Container();
  if (list == nullptr || token->ListIndex <= 0) return nullptr;
  for (int i = std::min(token->ListIndex, list->GetCount()) - 1; i >= 0; --i) {
    TSourceToken* t = list->Items.TokenUnlessUnmadeBlank(static_cast<size_t>(i));
    if (t != nullptr && t->TokenType != ttReturn && t->TokenType != ttWhiteSpace) return t;
  }
  return nullptr;
}

}  // namespace sourcetoken_cpp

// ------------------------------------------------------------------ TTokenText

void TTokenText::Assign(WideStringView Text) {
  if (Owned_) {
    // The own copy is changed in place (a reference taken from Str() stays
    // valid); Text may be part of it, which assign allows.
    Own_->assign(Text.data(), Text.size());
    return;
  }
  if (Text.empty()) {
    clear();
    return;
  }
  Own_ = new WideString(Text);
  Owned_ = kHeap;
  Size_ = 0;
  OwnedNow(true);
}

TTokenText& TTokenText::operator=(WideString&& Text) {
  if (Owned_) {
    *Own_ = std::move(Text);
  } else if (Text.empty()) {
    clear();
  } else {
    Own_ = new WideString(std::move(Text));
    Owned_ = kHeap;
    Size_ = 0;
    OwnedNow(true);
  }
  return *this;
}

TTokenText& TTokenText::append(WideStringView Text) {
  if (Text.empty()) return *this;
  if (!Owned_) {
    // The text right after a span in the same buffer extends the span.
    if (Size_ > 0 && Text.data() == Span_ + Size_) {
      Size_ += static_cast<uint32_t>(Text.size());
      return *this;
    }
    if (Size_ == 0) {
      Assign(Text);
      return *this;
    }
    Materialize();
  }
  Own_->append(Text);
  return *this;
}

void TTokenText::Materialize() const {
  auto* own = new WideString(Span_, Size_);
  Own_ = own;
  Owned_ = kHeap;
  Size_ = 0;
  OwnedNow(true);
}

void TTokenText::OwnedNow(bool Throws) const {
  TLzRunArena* arena = TLzRunArena::OpenArenaOf(this);
  if (arena == nullptr) return;
  if (arena->KeepText(Own_)) {
    Owned_ = kArena;
    return;
  }
  // The holder needs its destructor: every object is visited on release.
  arena->NoteVisitAll();
  if (Throws) throw std::bad_alloc();
}

void TTokenText::TookOwnCopy(const TTokenText* From) noexcept {
  if (Owned_ == kArena) {
    const TLzRunArena* from = TLzRunArena::OpenArenaOf(From);
    if (from != nullptr && from == TLzRunArena::OpenArenaOf(this)) return;
    // The arena keeps the text it gave until it goes, which this holder may
    // outlive: a copy of its own (nothing but a move out of an arena's
    // token into memory of no arena comes here).
    Own_ = new WideString(*Own_);
    Owned_ = kHeap;
  }
  OwnedNow(false);
}

// ---------------------------------------------------------------- TSourceToken

TSourceToken::~TSourceToken() { FreeRecords(); }

const TSourceToken::TLinks TSourceToken::DefaultLinks{};
const TSourceToken::TRareLinks TSourceToken::DefaultRareLinks{};
const TSourceToken::TLayout TSourceToken::DefaultLayout{};
const TSourceToken::TRareLayout TSourceToken::DefaultRareLayout{};

constinit thread_local TLzLayoutEdits* tLayoutEdits = nullptr;

namespace {
// A record R next to Token (from its run's arena while that is open, else
// from the pool).
template <class R>
R* NewRecord(const TSourceToken* Token) {
  return ::new (nodepool::AllocateNear(Token, sizeof(R))) R;
}
template <class R>
void FreeRecord(R* Record) noexcept {
  Record->~R();
  nodepool::Free(Record, sizeof(R));
}
}  // namespace

// A record that holds the layout, with the rare values after it and (a
// TBoth) the rare links before it when it has them.
template <class R>
void TSourceToken::FreeLayoutHolder(R* Record) noexcept {
  const size_t before = Record->Layout.FRareLinks ? sizeof(TRareLinks) : 0;
  size_t size = sizeof(R);
  if (Record->Layout.FRare) {
    size = sizeof(TWithRare<R>);
    reinterpret_cast<TWithRare<R>*>(Record)->~TWithRare<R>();
  } else {
    Record->~R();
  }
  nodepool::Free(reinterpret_cast<char*>(Record) - before, before + size);
}

template <class R>
R* TSourceToken::NewLayoutHolder(bool Rare, bool RareLinks) const {
  const size_t before = RareLinks ? sizeof(TRareLinks) : 0;
  char* memory = static_cast<char*>(nodepool::AllocateNear(this, before + (Rare ? sizeof(TWithRare<R>) : sizeof(R))));
  if (RareLinks) ::new (memory) TRareLinks;
  R* record = Rare ? &(::new (memory + before) TWithRare<R>)->Record : ::new (memory + before) R;
  record->Layout.FRare = Rare;
  record->Layout.FRareLinks = RareLinks;
  return record;
}

TSourceToken::TOwners TSourceToken::Owners() const {
  switch (FRecords & kRecordKinds) {
    case kLinksOnly:
    case kLinksRare:
      return Records<TLinksRecord>()->Owners;
    case kLayoutOnly:
      return {Records<TLayoutRecord>()->OwnerStatement, nullptr};
    case kBoth:
      return Records<TBoth>()->Links.Owners;
    case kNodeOnly:
      return {nullptr, Records<TLz_Node>()};
    case kStatementOnly:
      return {Records<TCustomSqlStatement>(), nullptr};
    case kOwnersOnly:
      return *Records<TOwners>();
    default:
      return {};
  }
}

TLz_Node* TSourceToken::GetOwnerNode() const { return Owners().Node; }

TCustomSqlStatement* TSourceToken::GetOwnerStatement() const { return Owners().Statement; }

void TSourceToken::SetOwnerNodeSlow(TLz_Node* Node) {
  switch (FRecords & kRecordKinds) {
    case kLinksOnly:
    case kLinksRare:
    case kBoth:
      EditLinksRecord().Owners.Node = Node;
      return;
    case kOwnersOnly:
      Records<TOwners>()->Node = Node;
      return;
    default:
      // An owner statement alone, or a layout record: a record that holds both.
      if (Node == nullptr) return;
      if ((FRecords & kRecordKinds) == kLayoutOnly) {
        EditLinksRecord().Owners.Node = Node;
        return;
      }
      TOwners* owners = NewRecord<TOwners>(this);
      *owners = {Records<TCustomSqlStatement>(), Node};
      FRecords = reinterpret_cast<uintptr_t>(owners) | kOwnersOnly;
      return;
  }
}

void TSourceToken::SetOwnerStatementSlow(TCustomSqlStatement* Statement) {
  switch (FRecords & kRecordKinds) {
    case kLinksOnly:
    case kLinksRare:
    case kBoth:
      EditLinksRecord().Owners.Statement = Statement;
      return;
    case kLayoutOnly:
      Records<TLayoutRecord>()->OwnerStatement = Statement;
      return;
    case kOwnersOnly:
      Records<TOwners>()->Statement = Statement;
      return;
    default: {
      // An owner node alone: a record that holds both.
      if (Statement == nullptr) return;
      TOwners* owners = NewRecord<TOwners>(this);
      *owners = {Statement, Records<TLz_Node>()};
      FRecords = reinterpret_cast<uintptr_t>(owners) | kOwnersOnly;
      return;
    }
  }
}

TSourceToken::TLinksRecord& TSourceToken::MakeLinks() {
  const uintptr_t kind = FRecords & kRecordKinds;
  if (kind != kLayoutOnly) {
    // The first record (the owners held without one move into it).
    TLinksRecord* links = NewRecord<TLinksRecord>(this);
    links->Owners = Owners();
    if (kind == kOwnersOnly) FreeRecord(Records<TOwners>());
    FRecords = reinterpret_cast<uintptr_t>(links) | kLinksOnly;
    return *links;
  }
  TLayoutRecord* layout = Records<TLayoutRecord>();
  TBoth* both = NewLayoutHolder<TBoth>(layout->Layout.FRare);
  if (layout->Layout.FRare) RareOf(both) = std::move(RareOf(layout));
  both->Layout = std::move(layout->Layout);
  both->Links.Owners.Statement = layout->OwnerStatement;
  FreeLayoutHolder(layout);
  FRecords = reinterpret_cast<uintptr_t>(both) | kBoth;
  return both->Links;
}

TSourceToken::TLayout& TSourceToken::MakeLayout() {
  const uintptr_t kind = FRecords & kRecordKinds;
  if (kind == 0 || kind == kStatementOnly) {
    TLayoutRecord* layout = NewRecord<TLayoutRecord>(this);
    layout->OwnerStatement = Records<TCustomSqlStatement>();
    FRecords = reinterpret_cast<uintptr_t>(layout) | kLayoutOnly;
    return layout->Layout;
  }
  TBoth* both = NewLayoutHolder<TBoth>(false, kind == kLinksRare);
  if (kind == kLinksOnly) {
    TLinksRecord* links = Records<TLinksRecord>();
    both->Links = std::move(*links);
    FreeRecord(links);
  } else if (kind == kLinksRare) {
    TLinksWithRare* links = Records<TLinksWithRare>();
    both->Links = std::move(links->Record);
    *RareLinksOf(both) = links->Rare;
    FreeRecord(links);
  } else {
    // An owner node, with or without an owner statement.
    both->Links.Owners = Owners();
    if (kind == kOwnersOnly) FreeRecord(Records<TOwners>());
  }
  FRecords = reinterpret_cast<uintptr_t>(both) | kBoth;
  return both->Layout;
}

TSourceToken::TRareLayout& TSourceToken::EditRareLayout() {
  const uintptr_t kind = FRecords & kRecordKinds;
  if (kind == 0 || kind == kStatementOnly) {
    // The first layout record, made with room for the rare values.
    if (tLayoutEdits != nullptr) tLayoutEdits->Note(this);
    TLayoutRecord* layout = NewLayoutHolder<TLayoutRecord>(true);
    layout->OwnerStatement = Records<TCustomSqlStatement>();
    FRecords = reinterpret_cast<uintptr_t>(layout) | kLayoutOnly;
    return RareOf(layout);
  }
  if (!EditLayout().FRare) {
    // The record moves into one with room for the rare values.
    if ((FRecords & kRecordKinds) == kLayoutOnly) {
      TLayoutRecord* old = Records<TLayoutRecord>();
      TLayoutRecord* grown = NewLayoutHolder<TLayoutRecord>(true);
      grown->Layout = std::move(old->Layout);
      grown->Layout.FRare = true;
      grown->OwnerStatement = old->OwnerStatement;
      FreeLayoutHolder(old);
      FRecords = reinterpret_cast<uintptr_t>(grown) | kLayoutOnly;
    } else {
      TBoth* old = Records<TBoth>();
      TBoth* grown = NewLayoutHolder<TBoth>(true, old->Layout.FRareLinks);
      if (old->Layout.FRareLinks) *RareLinksOf(grown) = *RareLinksOf(old);
      *grown = std::move(*old);
      grown->Layout.FRare = true;
      FreeLayoutHolder(old);
      FRecords = reinterpret_cast<uintptr_t>(grown) | kBoth;
    }
  }
  return (FRecords & kRecordKinds) == kLayoutOnly ? RareOf(Records<TLayoutRecord>()) : RareOf(Records<TBoth>());
}

void TSourceToken::DropLayoutNodeOnly() {
  // A field added to the records must be looked at here.
  static_assert(sizeof(TLayout) == 40 && sizeof(TRareLayout) == 48);
  const uintptr_t kind = FRecords & kRecordKinds;
  if (kind != kLayoutOnly && kind != kBoth) return;
  const TLayout& l = Layout();
  const TLayout& d = DefaultLayout;
  if (l.LinebreaksAfter != d.LinebreaksAfter || l.LinebreaksBefore != d.LinebreaksBefore ||
      l.SpacesAfter != d.SpacesAfter || l.SpacesBefore != d.SpacesBefore || l.KeepEmptyLines != d.KeepEmptyLines ||
      l.CommentMarks != d.CommentMarks || l.SeparatorToken != d.SeparatorToken)
    return;
  if (l.FRare) {
    const TRareLayout& r = RareLayout();
    const TRareLayout& dr = DefaultRareLayout;
    if (!r.RawText.empty() || r.Gap != dr.Gap || r.EmitNumber != dr.EmitNumber || r.PrettyRunLength != dr.PrettyRunLength ||
        r.LayoutLinePos != dr.LayoutLinePos || r.LayoutLine != dr.LayoutLine || r.LayoutColumn != dr.LayoutColumn ||
        r.LayoutLineNo != dr.LayoutLineNo)
      return;
  }
  if (kind == kLayoutOnly) {
    // The owner statement the record held stays, in the record word.
    TLayoutRecord* layout = Records<TLayoutRecord>();
    TCustomSqlStatement* statement = layout->OwnerStatement;
    FreeLayoutHolder(layout);
    FRecords = 0;
    SetOwnerStatement(statement);
    return;
  }
  // The links and owners stay, in a record of their own (with the rare
  // links when one is set).
  TBoth* both = Records<TBoth>();
  const TRareLinks& rare = RareLinks();
  if (rare.LastLinkedColumn != nullptr || rare.DeclarationToken != nullptr || rare.SubqueryStatement != nullptr) {
    TLinksWithRare* links = NewRecord<TLinksWithRare>(this);
    links->Record = std::move(both->Links);
    links->Rare = rare;
    FreeLayoutHolder(both);
    FRecords = reinterpret_cast<uintptr_t>(links) | kLinksRare;
    return;
  }
  TLinksRecord* links = NewRecord<TLinksRecord>(this);
  *links = std::move(both->Links);
  FreeLayoutHolder(both);
  FRecords = reinterpret_cast<uintptr_t>(links) | kLinksOnly;
}

TSourceToken::TRareLinks& TSourceToken::EditRareLinks() {
  switch (FRecords & kRecordKinds) {
    case kLinksRare:
      return Records<TLinksWithRare>()->Rare;
    case kLayoutOnly:
      MakeLinks();
      [[fallthrough]];
    case kBoth: {
      TBoth* both = Records<TBoth>();
      if (both->Layout.FRareLinks) return *RareLinksOf(both);
      // The record moves into one with room for the rare links before it.
      TBoth* grown = NewLayoutHolder<TBoth>(both->Layout.FRare, true);
      if (both->Layout.FRare) RareOf(grown) = std::move(RareOf(both));
      *grown = std::move(*both);
      grown->Layout.FRareLinks = true;
      FreeLayoutHolder(both);
      FRecords = reinterpret_cast<uintptr_t>(grown) | kBoth;
      return *RareLinksOf(grown);
    }
    case kLinksOnly: {
      // The links record moves into one with room for the rare links.
      TLinksRecord* links = Records<TLinksRecord>();
      TLinksWithRare* grown = NewRecord<TLinksWithRare>(this);
      grown->Record = std::move(*links);
      FreeRecord(links);
      FRecords = reinterpret_cast<uintptr_t>(grown) | kLinksRare;
      return grown->Rare;
    }
    default: {
      // The first record (the owners held without one move into it).
      TLinksWithRare* made = NewRecord<TLinksWithRare>(this);
      made->Record.Owners = Owners();
      if ((FRecords & kRecordKinds) == kOwnersOnly) FreeRecord(Records<TOwners>());
      FRecords = reinterpret_cast<uintptr_t>(made) | kLinksRare;
      return made->Rare;
    }
  }
}

void TSourceToken::FreeMadeRecords() noexcept {
  switch (FRecords & kRecordKinds) {
    case kLinksOnly:
      FreeRecord(Records<TLinksRecord>());
      break;
    case kLinksRare:
      FreeRecord(Records<TLinksWithRare>());
      break;
    case kLayoutOnly:
      FreeLayoutHolder(Records<TLayoutRecord>());
      break;
    case kBoth:
      FreeLayoutHolder(Records<TBoth>());
      break;
    case kOwnersOnly:
      FreeRecord(Records<TOwners>());
      break;
    default:
      break;
  }
  FRecords = 0;
}

void TSourceToken::CopyFrom(const TSourceToken* Source) {
  if (Source == nullptr) return;
  TokenType = Source->TokenType;
  TokenCode = Source->TokenCode;
  TokenStatus = Source->TokenStatus;
  CodeSource = Source->CodeSource;
  SourceCode = Source->SourceCode;
  DBObjType = Source->DBObjType;
  XPosition = Source->XPosition;
  YPosition = Source->YPosition;
  SetFlags(Source->GetFlags());
  Vendor = Source->Vendor;
  ListIndex = Source->ListIndex;
}

WideString TSourceToken::GetXmlText() const {
  // A view: the text stays a span of the input, with no own copy made.
  const WideStringView text = SourceCode.View();
  switch (TokenCode) {
    case cBlockComment:
    case cLineComment:
      return XmlCData(text);
    case cString:
      if (text.find(u'<') != WideString::npos) return XmlCData(text);
      return XmlEscaped(text, true, true);
    case cIdentifier:
      // Quoted and bracketed names keep their apostrophes; their double
      // quotes become entities.
      return XmlEscaped(text, TokenType == ttDoubleQuotedName || TokenType == ttBracketedName,
                        false);
    case cShiftLeft:
      return u"&lt;&lt;";
    case cShiftRight:
      return u"&gt;&gt;";
    default:
      if (TokenCode < 255 && TokenCode != u'&') {
        if (TokenType == ttLess) return u"&lt;";
        if (TokenType == ttGreater) return u"&gt;";
      }
      // The ampersand, operators, comparisons and everything else.
      return XmlEscaped(text, false, false);
  }
}

WideString TSourceToken::GetAsXml() const {
  WideString out;
  WriteXml(out);
  return out;
}

void TSourceToken::WriteXml(WideString& Out) const {
  Out += u"<sourcetoken toketype=\"\" dbobjtype=\"";
  if (DBObjType < DbObjTypeNames.size())
    AppendXmlEscaped(Out, DbObjTypeNames[DBObjType], true, true);
  Out += u"\">";
  Out += GetXmlText();
  Out += u"</sourcetoken>";
}

WideString TSourceToken::GetAsPrettyText() {
  // Copies of the text, which stays a span of the input.
  TSourceTokenList* list = Container();
  if (list == nullptr) return WideString(SourceCode.View());
  WideString text;
  bool assigned = false;
  list->GetSolidRunText(this, RareLayout().PrettyRunLength, 0, text, &assigned);
  // A run the container cannot supply still yields the token's own text.
  return assigned ? text : WideString(SourceCode.View());
}

int TSourceToken::GetWidth() const {
  int width = LastLineLength(SourceCode) + Layout().SpacesAfter;
  if (CountLinebreaks() == 0) width += Layout().SpacesBefore;
  return width;
}

TSourceToken* TSourceToken::NextSolidToken() const {
  TSourceTokenList* list = Container();
  return list != nullptr ? list->SolidNeighbour(this, 1, false) : nullptr;
}

int TSourceToken::CountLinebreaks() const {
  switch (TokenType) {
    case ttReturn:
    case ttSlashStarComment:
    case ttSingleQuoteString:
    case ttDoubleQuotedName:
    case ttBracketedName: {
      int n = 0;
      for (WideChar c : SourceCode)
        if (c == u'\n') ++n;
      return n;
    }
    default:
      return 0;
  }
}

bool TSourceToken::IsBlankLine() const {
  if (TokenType != ttReturn) return false;
  // A line break is CR LF, a lone CR or a lone LF.
  int breaks = 0;
  const size_t n = SourceCode.size();
  for (size_t i = 0; i < n; ++i) {
    WideChar c = SourceCode[i];
    if (c == u'\r') {
      ++breaks;
      if (i + 1 < n && SourceCode[i + 1] == u'\n') ++i;
    } else if (c == u'\n') {
      ++breaks;
    }
    if (breaks > 1) return true;
  }
  return false;
}

TSourceTokenList* TSourceToken::GetLinkedTokens() {
  TLinks& links = EditLinks();
  if (TSourceTokenList* made = links.LinkedTokens.Made()) return made;
  auto list = std::make_unique<TSourceTokenList>(false);
  const size_t count = links.LinkedTokens.Count();
  list->Items.reserve(count);
  for (size_t i = 0; i < count; ++i) list->Add(links.LinkedTokens.At(i));
  TSourceTokenList* linked = list.get();
  links.LinkedTokens.Adopt(list.release());
  if (ComponentState & Plain) {
    // Counted with the token when it lies in the token's arena (its
    // buffer then comes from there too); else the token is visited.
    if (TLzRunArena::OpenArenaOf(linked) == TLzRunArena::OpenArenaOf(this) && Container() != nullptr &&
        Container()->NoteLinkedList(this))
      linked->ComponentState |= Plain;
    else
      ReportGain();
  }
  return linked;
}

void TSourceToken::AddLinkedToken(TSourceToken* Token) { EditLinks().LinkedTokens.Add(Token, this); }

void TLzLinkedTokens::Add(TSourceToken* Token, const void* Near) {
  if (TSourceTokenList* list = Made()) {
    list->Add(Token);
    return;
  }
  if (Token != nullptr && (FWord == 0 || FWord == kList)) {
    FWord = reinterpret_cast<uintptr_t>(Token);
    return;
  }
  TArray* array = Array();
  if (array == nullptr || array->Count == array->Capacity) {
    // A new array, twice the room of the one there was (two at first), with
    // the tokens linked so far.
    const size_t count = Count();
    const size_t capacity = array != nullptr ? 2 * size_t{array->Capacity} : 2;
    auto* grown = static_cast<TArray*>(nodepool::AllocateNear(Near, TArray::Bytes(capacity)));
    grown->Count = static_cast<uint32_t>(count);
    grown->Capacity = static_cast<uint32_t>(capacity);
    if (array != nullptr)
      std::copy_n(array->Items(), count, grown->Items());
    else if (count != 0)
      grown->Items()[0] = InPlace();
    Free();
    FWord = reinterpret_cast<uintptr_t>(grown) | kArray;
    array = grown;
  }
  array->Items()[array->Count++] = Token;
}

void TLzLinkedTokens::Free() noexcept {
  if (TArray* array = Array())
    nodepool::Free(array, TArray::Bytes(array->Capacity));
  else
    delete Made();
  FWord = 0;
}

void TSourceToken::GainedSomething() {
  if (TSourceTokenList* list = Container(); list != nullptr && list->NoteTokenGain(this)) return;
  TLzComponent::GainedSomething();
}

namespace sourcetoken_cpp {

// The token that takes the line breaks asked for after T: the last comment
// that follows T on its line (passing by the comments the output leaves out,
// which are laid out as blanks), else T.
TSourceToken* LineEndTaker(TSourceToken* T) {
  // A line comment ends its line itself.
  if (T->TokenType == ttDoubleHyphenComment) return T;
  TSourceToken* token = T;
  for (TSourceToken* at = T;;) {
    TSourceToken* next = NextNonBlankToken(at);
    if (next == nullptr || !next->IsComment() || next->Layout().LinebreaksBefore != 0) return token;
    at = next;
    if (IsRemovedComment(next)) continue;
    token = next;
    if (next->TokenType == ttDoubleHyphenComment) return token;
  }
}

}  // namespace sourcetoken_cpp

void TSourceToken::SetLinebreaksAfter(int n) {
  // Line breaks asked for after a token that a comment follows on the same
  // line go after that comment, so the comment is not pushed onto the next
  // line of code. (A line comment there takes none fewer than it has.)
  TSourceToken* token = sourcetoken_cpp::LineEndTaker(this);
  if (token != this && token->TokenType == ttDoubleHyphenComment && n <= 0) return;
  token->EditLayout().LinebreaksAfter = n;
}

void TSourceToken::SetKeepEmptyLines(bool b) {
  sourcetoken_cpp::LineEndTaker(this)->EditLayout().KeepEmptyLines = b;
}

void TSourceToken::SetGapBefore(int n) {
  EditRareLayout().Gap = n;
  TLayout& layout = EditLayout();
  TSourceToken* prev = sourcetoken_cpp::PrevNonBlankToken(this);
  // A comment the output leaves out holds no gap: the token before it does,
  // as where the comment never stood.
  while (prev != nullptr && prev->IsComment() && IsRemovedComment(prev)) prev = sourcetoken_cpp::PrevNonBlankToken(prev);
  if (layout.LinebreaksBefore <= 0 && prev != nullptr && prev->Layout().LinebreaksAfter <= 0) {
    prev->EditLayout().SpacesAfter = n;
    layout.SpacesBefore = 0;
  } else {
    layout.SpacesBefore = n;
  }
}

void TSourceToken::InitSourceToken(TSourceToken* Token, const WideString& Text, uint8_t TokenType,
                                   uint8_t /*CodeSourceByte*/, uint8_t /*CommentStyleByte*/,
                                   int32_t XPosition, int32_t YPosition) {
  if (Token == nullptr) return;
  Token->SourceCode = Text;
  Token->TokenType = TokenType;
  Token->XPosition = XPosition;
  Token->YPosition = YPosition;
  Token->DBObjType = 0;
  Token->TokenCode = 0;
}

bool TSourceToken::AbandonInto(TLzAbandonBatch& Batch) const {
  if (!NeedsNoDestructor()) return false;
  TLzRunArena* arena = Batch.ArenaOf(this);
  if (arena == nullptr) return false;
  // The layout record and the linked list's buffer were made next to their
  // owners; the linked list itself is an object of the arena current when
  // it was made.
  const TSourceTokenList* linked = Links().LinkedTokens.Made();
  if (linked != nullptr && Batch.ArenaOf(linked) != arena) return false;
  if (const void* array = Links().LinkedTokens.ArrayMemory(); array != nullptr && Batch.ArenaOf(array) != arena)
    return false;
  Batch.Add(arena, linked != nullptr ? 2 : 1);
  return true;
}

void TSourceToken::TakeScanned(TSourceToken& From) {
  TokenType = From.TokenType;
  DBObjType = From.DBObjType;
  TokenStatus = From.TokenStatus;
  CodeSource = From.CodeSource;
  ClauseKind = From.ClauseKind;
  ListIndex = From.ListIndex;
  TokenCode = From.TokenCode;
  SourceCode = std::move(From.SourceCode);
  Vendor = From.Vendor;
  SqlPlusLine = From.SqlPlusLine;
  FFlags = From.FFlags;
  SetContainer(From.Container());
  XPosition = From.XPosition;
  YPosition = From.YPosition;
  // A record made next to the scanning token moves with it: wherever it
  // came from, freeing it gives it back there.
  FreeRecords();
  FRecords = From.FRecords;
  From.FRecords = 0;
  From.ResetScanned();
}

// ------------------------------------------------------------ token records

namespace sourcetoken_cpp {

bool IsBreakUnit(WideChar c) { return c == u'\r' || c == u'\n'; }

// Every unit is a line break unit.
bool AllBreaks(WideStringView Text) {
  return std::all_of(Text.begin(), Text.end(), IsBreakUnit);
}

// A CR without an LF after it, or an LF without a CR before it.
bool HasLoneBreak(WideStringView Text) {
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == u'\r') {
      if (i + 1 == Text.size() || Text[i + 1] != u'\n') return true;
      ++i;
    } else if (Text[i] == u'\n') {
      return true;
    }
  }
  return false;
}

// Text with each CR LF, lone CR and lone LF written CR LF, the other units
// kept: a line break's text with the blanks joined to it, as the lexing
// pass would have written it break by break.
WideString BreaksAsCrLf(WideStringView Text) {
  WideString result;
  result.reserve(Text.size() + 4);
  for (size_t i = 0; i < Text.size(); ++i) {
    const WideChar c = Text[i];
    if (c == u'\r') {
      result += CRLF;
      if (i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
    } else if (c == u'\n') {
      result += CRLF;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace sourcetoken_cpp

void TLzTokenRecords::GiveChunk(TLzTokenRecord* Records) noexcept {
  if (Records == nullptr) return;
#if TESSARO_NODE_POOL
  chunksource::Give(Records - kHeaderRecords);
#else
  ::operator delete(Records);
#endif
}

TLzTokenRecords::~TLzTokenRecords() {
  for (TLzTokenRecord* records : FChunks) GiveChunk(records);
  DropAllBlanks();
}

TLzTokenRecords::TBlank* TLzTokenRecords::TakePiece(uint32_t P, uint32_t Count) {
  if (Count - P * kPieceBlanks >= kPieceBlanks && !FSparePieces.empty()) {
    TBlank* piece = FSparePieces.back();
    FSparePieces.pop_back();
    return piece;
  }
  const size_t blanks = std::min(kPieceBlanks, Count - P * kPieceBlanks);
  return static_cast<TBlank*>(nodepool::AllocateTable(blanks * sizeof(TBlank)));
}

void TLzTokenRecords::FreePiece(TBlank* Piece, uint32_t P, uint32_t Count) noexcept {
  if (Piece != nullptr) nodepool::FreeTable(Piece, std::min(kPieceBlanks, Count - P * kPieceBlanks) * sizeof(TBlank));
}

void TLzTokenRecords::DropBlanks(size_t C) noexcept {
  TBlankChunk& blanks = FBlanks[C];
  for (uint32_t p = 0; p * kPieceBlanks < blanks.Count; ++p) FreePiece(blanks.Pieces[p], p, blanks.Count);
  blanks = TBlankChunk();
}

void TLzTokenRecords::DropAllBlanks() noexcept {
  for (size_t c = 0; c < FBlanks.size(); ++c) DropBlanks(c);
  FBlanks.clear();
  for (TBlank* piece : FSparePieces) FreePiece(piece, 0, kPieceBlanks);
  FSparePieces.clear();
}

void TLzTokenRecords::Restart(size_t FirstIndex) noexcept {
  for (TLzTokenRecord*& records : FChunks) {
    GiveChunk(records);
    records = nullptr;
  }
  FChunks.clear();
  FUnmadeIn.clear();
  DropAllBlanks();
  FPassed = 0;
  FNext = FChunkEnd = nullptr;
  First = FirstIndex;
  Count = 0;
  Unmade = 0;
}

void TLzTokenRecords::NoteMade(size_t Index) {
  --Unmade;
  const size_t chunk = (Index - First) / kPerChunk;
  if (--FUnmadeIn[chunk] != 0) return;
  if (FChunks[chunk] == nullptr) {
    // The last compact blank of a chunk that went back is made.
    if (chunk < FBlanks.size()) DropBlanks(chunk);
  } else if (chunk + 1 < FChunks.size()) {
    GiveChunk(FChunks[chunk]);
    FChunks[chunk] = nullptr;
  }
}

TLzTokenRecords::TBlank* TLzTokenRecords::FindBlank(size_t Index) {
  const size_t i = Index - First;  // (wraps for an Index before First)
  if (Index < First || i >= Count) return nullptr;
  const size_t chunk = i / kPerChunk;
  if (chunk >= FBlanks.size()) return nullptr;
  TBlankChunk& blanks = FBlanks[chunk];
  const auto slot = static_cast<uint16_t>(i - chunk * kPerChunk);
  // Blanks are mostly asked for in the order of their entries: the one found
  // last, or the one after it.
  for (uint32_t at = blanks.Hint; at < blanks.Count && at <= blanks.Hint + 1; ++at)
    if (TBlank& blank = blanks.At(at); blank.Slot == slot) {
      blanks.Hint = at;
      return &blank;
    }
  // The first blank whose slot is not below the one asked for.
  uint32_t low = 0, high = blanks.Count;
  while (low < high) {
    const uint32_t mid = low + (high - low) / 2;
    if (blanks.At(mid).Slot < slot)
      low = mid + 1;
    else
      high = mid;
  }
  if (low == blanks.Count || blanks.At(low).Slot != slot) return nullptr;
  blanks.Hint = low;
  return &blanks.At(low);
}

const TLzTokenRecords::TBlank* TLzTokenRecords::FindBlank(size_t Index, const WideChar*& TextBase,
                                                         uint8_t& Vendor) {
  const TBlank* blank = FindBlank(Index);
  if (blank != nullptr) {
    const TBlankChunk& blanks = FBlanks[(Index - First) / kPerChunk];
    TextBase = blanks.TextBase;
    Vendor = blanks.Vendor;
  }
  return blank;
}

uint8_t TLzTokenRecords::UnmadeTypeAt(size_t Index) {
  if (Holds(Index)) return At(Index).TokenType;
  const TBlank* blank = FindBlank(Index);
  if (blank == nullptr) return 0;
  return (blank->LengthKind & TBlank::kLineBreak) != 0 ? ttReturn : ttWhiteSpace;
}

void TLzTokenRecords::Claim(size_t Index) {
  if (Holds(Index))
    At(Index).TokenStatus = tsClaimed;
  else if (TBlank* blank = FindBlank(Index))
    blank->LengthKind |= TBlank::kClaimed;
}

bool TLzTokenSlots::ClaimUnmadeBlank(size_t Index) {
  if (!IsUnmadeBlank(Index)) return false;
  if (const TLzTokenRange* range = Range())
    range->Base->Records()->Claim(range->First + Index);
  else
    Records()->Claim(Index);
  return true;
}

bool TLzTokenRecords::IsOwned(size_t Index) {
  if (Holds(Index)) return (At(Index).Flags & TLzTokenRecord::rfOwned) != 0;
  const TBlank* blank = FindBlank(Index);
  return blank != nullptr && (blank->LengthKind & TBlank::kOwned) != 0;
}

size_t TLzTokenRecords::PassBefore(size_t Index) {
  if (Index < First) return First;
  const size_t at = (Index - First) / kPerChunk;
  // The last chunk stays: a scan may still write into it.
  for (; FPassed < at && FPassed + 1 < FChunks.size(); ++FPassed) PassChunk(FPassed);
  return First + (at + 1) * kPerChunk;
}

void TLzTokenRecords::PassAll() {
  for (; FPassed < FChunks.size(); ++FPassed) PassChunk(FPassed);
  if (!FChunks.empty() && FChunks.back() == nullptr) FNext = FChunkEnd = nullptr;
}

void TLzTokenRecords::PassChunk(size_t C) {
  TLzTokenRecord* const chunk = FChunks[C];
  if (chunk == nullptr) return;
  // Every record not made must be a plain blank that a compact one holds:
  // they are written as they are found, and dropped at one that is not.
  // A pass that gives up keeps the whole pieces it took for the next one.
  const uint32_t unmade = FUnmadeIn[C];
  TBlankChunk written;
  written.Count = unmade;
  struct TGiveUp {
    TLzTokenRecords& Records;
    TBlankChunk& Written;
    bool Done = false;
    ~TGiveUp() {
      if (Done) return;
      for (uint32_t p = 0; p * kPieceBlanks < Written.Count; ++p) {
        TBlank* piece = Written.Pieces[p];
        if (piece == nullptr) break;
        if (Written.Count - p * kPieceBlanks >= kPieceBlanks)
          Records.FSparePieces.push_back(piece);  // (room reserved first)
        else
          FreePiece(piece, p, Written.Count);
      }
    }
  } giveUp{*this, written};
  FSparePieces.reserve(FSparePieces.size() + kPiecesPerChunk);
  const WideChar* base = nullptr;
  uint8_t vendor = 0;
  uint32_t found = 0;
  TBlank *out = nullptr, *outEnd = nullptr;  // room of the piece written
  // The last chunk is written up to the last record.
  const size_t used = std::min(kPerChunk, Count - C * kPerChunk);
  for (size_t slot = 0; slot < used; ++slot) {
    const TLzTokenRecord& r = chunk[slot];
    if ((r.Flags & TLzTokenRecord::rfMade) != 0) continue;
    if (found == unmade || !r.IsPlainBlank() || r.Length > TBlank::kLength || r.Text == nullptr) return;
    if (found == 0) {
      base = r.Text;
      vendor = r.Vendor;
    }
    const int64_t at = (static_cast<int64_t>(reinterpret_cast<uintptr_t>(r.Text)) -
                        static_cast<int64_t>(reinterpret_cast<uintptr_t>(base))) /
                       static_cast<int64_t>(sizeof(WideChar));
    if (r.Vendor != vendor || at < INT32_MIN || at > INT32_MAX) return;
    uint16_t kind = static_cast<uint16_t>(r.Length);
    if (r.TokenType == ttReturn) kind |= TBlank::kLineBreak;
    if ((r.Flags & TLzTokenRecord::rfLineBreaks) != 0) kind |= TBlank::kCrLf;
    if ((r.Flags & TLzTokenRecord::rfListed) != 0) kind |= TBlank::kListed;
    if ((r.Flags & TLzTokenRecord::rfOwned) != 0) kind |= TBlank::kOwned;
    if (r.TokenStatus == tsClaimed) kind |= TBlank::kClaimed;
    if (out == outEnd) {
      const uint32_t piece = found / kPieceBlanks;
      out = written.Pieces[piece] = TakePiece(piece, unmade);
      outEnd = out + std::min(kPieceBlanks, unmade - found);
    }
    *out++ = TBlank{static_cast<int32_t>(at), static_cast<uint16_t>(slot), kind, r.XPosition, r.YPosition};
    ++found;
  }
  if (found != unmade) return;
  if (FBlanks.size() < FChunks.size()) FBlanks.resize(FChunks.size());
  written.TextBase = base;
  written.Vendor = vendor;
  FBlanks[C] = written;
  giveUp.Done = true;
  GiveChunk(chunk);
  FChunks[C] = nullptr;
}

TCustomSqlStatement* TLzTokenRecords::OwnerOf(size_t Index) {
  auto holds = [Index](const TLzTokenRange& Range) {
    return Index >= Range.First && Index - Range.First < Range.Count;
  };
  if (FHintRange != nullptr && holds(*FHintRange)) return FHintRange->Statement;
  if (FRangeHint + 1 < Ranges.size() && holds(Ranges[FRangeHint + 1])) {
    FHintRange = &Ranges[++FRangeHint];
    return FHintRange->Statement;
  }
  auto after = std::upper_bound(Ranges.begin(), Ranges.end(), Index,
                                [](size_t I, const TLzTokenRange& Range) { return I < Range.First; });
  if (after != Ranges.begin() && holds(*(after - 1))) {
    FRangeHint = static_cast<size_t>(after - Ranges.begin()) - 1;
    FHintRange = &Ranges[FRangeHint];
    return FHintRange->Statement;
  }
  if (Collecting != nullptr && Index >= Collecting->First && Index - Collecting->First < Collecting->Count)
    return Collecting->Statement;
  return nullptr;
}

void TLzTokenRecords::TakeChunk() {
  FChunks.reserve(FChunks.size() + 1);
  FUnmadeIn.reserve(FChunks.size() + 1);
#if TESSARO_NODE_POOL
  // The header reads as a chunk of no pool and no arena to whoever looks
  // up an address in it.
  auto* chunk = static_cast<TLzTokenRecord*>(chunksource::Take());
  std::memset(static_cast<void*>(chunk), 0, kHeaderRecords * sizeof(TLzTokenRecord));
  FChunks.push_back(chunk + kHeaderRecords);
#else
  FChunks.push_back(static_cast<TLzTokenRecord*>(::operator new(kPerChunk * sizeof(TLzTokenRecord))));
#endif
  FUnmadeIn.push_back(0);
  FNext = FChunks.back();
  FChunkEnd = FNext + kPerChunk;
}

TLzTokenRecords& TLzTokenSlots::EditRecords(TSourceTokenList* Owner) {
  if (FAux == 0) FAux = reinterpret_cast<uintptr_t>(new TLzTokenRecords(Owner, size()));
  return *Records();
}

bool TLzTokenSlots::AddUnmadeEnd(TLzComponent* Owner, TSourceTokenList* List) {
  TLzTokenRange* range = Range();
  if (range == nullptr || !TBase::empty() || range->EndOwner != nullptr || Owner == nullptr || List == nullptr ||
      &List->Items != this)
    return false;
  range->EndOwner = Owner;
  range->EndList = List;
  return true;
}

TSourceToken* TLzTokenSlots::MakeEnd() const {
  TLzTokenRange* range = Range();
  auto& self = const_cast<TLzTokenSlots&>(*this);
  // The room first, so that a failure leaves the end token unmade.
  self.TBase::reserve(TBase::size() + 1);
  auto* token = new TSourceToken(range->EndOwner);
  token->TokenType = ttNotClassified;
  token->XPosition = -1;
  token->YPosition = -1;
  token->TokenCode = 0;
  token->SetContainer(range->EndList);
  token->ListIndex = static_cast<int32_t>(range->Count);
  range->EndOwner = nullptr;
  range->EndList = nullptr;
  self.TBase::push_back(token);
  return token;
}

TSourceToken* TLzTokenSlots::Make(size_t Index) const {
  TLzTokenRecord* record = Records()->Find(Index);
  return record != nullptr ? MakeHeld(Index, *record) : MakeBlank(Index);
}

TSourceToken* TLzTokenSlots::MakeHeld(size_t Index, TLzTokenRecord& r) const {
  TLzTokenRecords& records = *Records();
  if ((r.Flags & TLzTokenRecord::rfMade) != 0) return Entry(Index);
  auto* token = new TSourceToken();
  token->TokenType = r.TokenType;
  token->TokenStatus = r.TokenStatus;
  token->CodeSource = r.CodeSource;
  token->Vendor = r.Vendor;
  token->TokenCode = r.TokenCode;
  token->XPosition = r.XPosition;
  token->YPosition = r.YPosition;
  const WideStringView text(r.Text, r.Length);
  if ((r.Flags & TLzTokenRecord::rfLineBreaks) != 0)
    token->SourceCode = sourcetoken_cpp::BreaksAsCrLf(text);
  else
    token->SourceCode.SetSpan(r.Text, r.Length);
  if ((r.Flags & TLzTokenRecord::rfListed) != 0) {
    token->SetContainer(records.List);
    token->ListIndex = static_cast<int32_t>(Index);
  }
  if ((r.Flags & TLzTokenRecord::rfOwned) != 0) token->SetOwnerStatement(records.OwnerOf(Index));
  r.Flags |= TLzTokenRecord::rfMade;
  return ListMade(Index, token);
}

TSourceToken* TLzTokenSlots::MakeBlank(size_t Index) const {
  TLzTokenRecords& records = *Records();
  const WideChar* base = nullptr;
  uint8_t vendor = 0;
  const TLzTokenRecords::TBlank* found = records.FindBlank(Index, base, vendor);
  if (found == nullptr) return Entry(Index);
  using TBlank = TLzTokenRecords::TBlank;
  const TBlank blank = *found;
  auto* token = new TSourceToken();
  const bool lineBreak = (blank.LengthKind & TBlank::kLineBreak) != 0;
  token->TokenType = lineBreak ? ttReturn : ttWhiteSpace;
  token->TokenCode = lineBreak ? cLineBreak : cWhiteSpace;
  token->TokenStatus = (blank.LengthKind & TBlank::kClaimed) != 0 ? tsClaimed : tsOriginal;
  token->Vendor = vendor;
  token->XPosition = blank.XPosition;
  token->YPosition = blank.YPosition;
  const auto* text = reinterpret_cast<const WideChar*>(reinterpret_cast<uintptr_t>(base) +
                                                       static_cast<intptr_t>(blank.TextOffset) *
                                                           static_cast<intptr_t>(sizeof(WideChar)));
  const size_t length = blank.LengthKind & TBlank::kLength;
  if ((blank.LengthKind & TBlank::kCrLf) != 0)
    token->SourceCode = sourcetoken_cpp::BreaksAsCrLf(WideStringView(text, length));
  else
    token->SourceCode.SetSpan(text, length);
  if ((blank.LengthKind & TBlank::kListed) != 0) {
    token->SetContainer(records.List);
    token->ListIndex = static_cast<int32_t>(Index);
  }
  if ((blank.LengthKind & TBlank::kOwned) != 0) token->SetOwnerStatement(records.OwnerOf(Index));
  return ListMade(Index, token);
}

TSourceToken* TLzTokenSlots::ListMade(size_t Index, TSourceToken* Token) const {
  TLzTokenRecords& records = *Records();
  const_cast<TLzTokenSlots*>(this)->SetEntry(Index, Token);
  records.NoteMade(Index);
  if (records.List != nullptr) records.List->NoteMadeToken(Token);
  ReleaseRecordsWhenMade();
  return Token;
}

void TLzTokenSlots::MakeAll() const {
  if (TLzTokenRange* range = Range()) {
    if (!range->Made) {
      for (size_t i = range->First; i < size_t{range->First} + range->Count; ++i) (void)(*range->Base)[i];
      range->Made = true;
    }
    if (range->EndOwner != nullptr) MakeEnd();
    return;
  }
  const TLzTokenRecords* records = Records();
  if (records == nullptr || records->Unmade == 0) return;
  const size_t last = records->First + records->Count;
  for (size_t i = records->First; Records() != nullptr && i < last; ++i)
    if (Entry(i) == nullptr) Make(i);
}

void TLzTokenSlots::ReleaseRecordsWhenMade() const {
  TLzTokenRecords* records = Records();
  if (records == nullptr || records->Unmade != 0 || records->Scanning != nullptr) return;
  if (records->LiveRanges == 0) {
    delete records;
    FAux = 0;
    return;
  }
  // Views hold runs of the entries: the records stay for them, with no
  // record left, as if made anew after the last entry.
  records->Restart(size());
}

void TLzTokenSlots::DropRecords() noexcept {
  TLzTokenRecords* records = Records();
  if (records == nullptr) return;
  // A view still holding a run shows nothing of it from now on.
  for (TLzTokenRange& range : records->Ranges)
    if (range.View != nullptr) {
      range.View->FAux = 0;
      range.View = nullptr;
    }
  delete records;
  FAux = 0;
}

std::pair<TLzTokenSlots::const_iterator, TLzTokenSlots::const_iterator> TLzTokenSlots::Walk() const {
  MakeAll();
  if (const TLzTokenRange* range = Range()) {
    if (TBase::empty()) {
      const auto first = range->Base->TBase::cbegin() + static_cast<std::ptrdiff_t>(range->First);
      return {first, first + static_cast<std::ptrdiff_t>(range->Count)};
    }
    const_cast<TLzTokenSlots*>(this)->TakeOwnCopy();
  }
  return {TBase::cbegin(), TBase::cend()};
}

size_t TLzTokenSlots::IndexOf(const_iterator At) const {
  // An iterator of a view's run points into the owning list's entries.
  if (const TLzTokenRange* range = Range(); range != nullptr && TBase::empty())
    return static_cast<size_t>(At - range->Base->TBase::cbegin()) - range->First;
  return static_cast<size_t>(At - TBase::cbegin());
}

void TLzTokenSlots::PrepareChangeSlow() {
  if (Range() != nullptr)
    TakeOwnCopy();
  else if (Records() != nullptr && Records()->LiveRanges > 0)
    CopyRunsToViews();
}

void TLzTokenSlots::TakeOwnCopy() {
  TLzTokenRange* range = Range();
  if (range == nullptr) return;
  // The tokens are made and the room taken before anything changes.
  MakeAll();
  const size_t count = range->Count;
  TBase::insert(TBase::cbegin(), count, nullptr);
  for (size_t i = 0; i < count; ++i) TBase::operator[](i) = range->Base->Entry(range->First + i);
  LeaveRange();
}

void TLzTokenSlots::LeaveRange() noexcept {
  TLzTokenRange* range = Range();
  if (range == nullptr) return;
  FAux = 0;
  range->View = nullptr;
  // The owning list's records stay (a walk of its runs may be under way):
  // they go with its entries.
  --range->Base->Records()->LiveRanges;
}

void TLzTokenSlots::CopyRunsToViews() {
  TLzTokenRecords& records = *Records();
  for (TLzTokenRange& range : records.Ranges)
    if (range.View != nullptr) range.View->TakeOwnCopy();
}

void TLzTokenSlots::ForgetRuns() {
  if (Records() == nullptr) return;
  CopyRunsToViews();
  if (TLzTokenRecords* records = Records()) records->ForgetRanges();
}

void TLzTokenSlots::AppendRun(TSourceTokenList& Owner, size_t First, size_t Count, TCustomSqlStatement* Statement) {
  if (Count == 0) return;
  TLzTokenSlots& Base = Owner.Items;
  if (EndsWithUnmadeEnd()) MakeEnd();
  TLzTokenRange* range = Range();
  if (range != nullptr && range->Base == &Base && TBase::empty() && size_t{range->First} + range->Count == First &&
      size_t{range->Count} + Count <= UINT32_MAX) {
    range->Count += static_cast<uint32_t>(Count);
    range->Made = false;
    return;
  }
  if (FAux == 0 && TBase::empty() && First + Count <= UINT32_MAX && Owner.OwnsTokens && &Base != this) {
    TLzTokenRecords* records = &Base.EditRecords(&Owner);
    // The runs of views that all let go (those of an earlier split) go.
    if (records->LiveRanges == 0) records->ForgetRanges();
    TLzTokenRange& added = records->Ranges.emplace_back();
    added.Base = &Base;
    added.View = this;
    added.Statement = Statement;
    added.First = static_cast<uint32_t>(First);
    added.Count = static_cast<uint32_t>(Count);
    ++records->LiveRanges;
    FAux = reinterpret_cast<uintptr_t>(&added) | kRangeTag;
    return;
  }
  TakeOwnCopy();
  TBase::reserve(TBase::size() + Count);
  for (size_t i = First; i < First + Count; ++i) {
    // A blank the split gave the statement, made here, belongs to no run.
    TLzTokenRecords* records = Base.Entry(i) == nullptr ? Base.Records() : nullptr;
    const bool owned = records != nullptr && records->IsOwned(i);
    TSourceToken* token = Base[i];
    if (owned) token->SetOwnerStatement(Statement);
    TBase::push_back(token);
  }
}

int TLzTokenSlots::TUnmadeBlank::CountLinebreaks() const {
  if (Type != ttReturn) return 0;
  int n = 0;
  for (size_t i = 0; i < Text.size(); ++i)
    if (Text[i] == u'\n' || (CrLf && Text[i] == u'\r' && (i + 1 == Text.size() || Text[i + 1] != u'\n'))) ++n;
  return n;
}

TLzTokenSlots::TUnmadeBlank TLzTokenSlots::UnmadeBlankAt(size_t Index) const {
  const TLzTokenSlots* slots = this;
  size_t i = Index;
  if (const TLzTokenRange* range = Range()) {
    if (Index >= range->Count) return {};
    slots = range->Base;
    i = range->First + Index;
  }
  if (slots->TBase::operator[](i) != nullptr) return {};
  TLzTokenRecords* const records = slots->Records();
  if (records == nullptr) return {};
  if (records->Holds(i)) {
    const TLzTokenRecord& r = records->At(i);
    if (!r.IsPlainBlank()) return {};
    return {r.TokenType, (r.Flags & TLzTokenRecord::rfLineBreaks) != 0, WideStringView(r.Text, r.Length)};
  }
  const WideChar* base = nullptr;
  uint8_t vendor = 0;
  const TLzTokenRecords::TBlank* blank = records->FindBlank(i, base, vendor);
  if (blank == nullptr) return {};
  using TBlank = TLzTokenRecords::TBlank;
  const auto* text = reinterpret_cast<const WideChar*>(reinterpret_cast<uintptr_t>(base) +
                                                       static_cast<intptr_t>(blank->TextOffset) *
                                                           static_cast<intptr_t>(sizeof(WideChar)));
  return {static_cast<uint8_t>((blank->LengthKind & TBlank::kLineBreak) != 0 ? ttReturn : ttWhiteSpace),
          (blank->LengthKind & TBlank::kCrLf) != 0, WideStringView(text, blank->LengthKind & TBlank::kLength)};
}

uint8_t TLzTokenSlots::RunTokenTypeAt(size_t Index) const {
  const TLzTokenRange* range = Range();
  const size_t at = range->First + Index;
  if (const TSourceToken* token = range->Base->Entry(at)) return token->TokenType;
  TLzTokenRecords* records = range->Base->Records();
  return records != nullptr ? records->UnmadeTypeAt(at) : 0;
}

void TSourceTokenList::BeginScannedSlow(TSourceToken& Scanned) {
  TLzTokenRecords& records = Items.EditRecords(this);
  if (!records.TakesNext(Items.size())) {
    // Entries were added past the records (not by scanning): the records
    // start again after them (views of runs of them take copies first).
    Items.PrepareChange();
    Items.MakeAll();
    Items.ReleaseRecordsWhenMade();
    BeginScannedSlow(Scanned);
    return;
  }
  TLzTokenRecord& r = records.Append();
  r.Flags = TLzTokenRecord::rfMade;  // the scanned token stands for it meanwhile
  records.Scanning = &Scanned;
  Items.push_back(&Scanned);
}

TSourceToken* TSourceTokenList::KeepScanned(TSourceToken* Token) {
  TLzTokenRecords* records = Items.Records();
  if (records == nullptr || records->Scanning != Token || Token == nullptr) return Token;
  const size_t index = Items.size() - 1;
  if (Items.Entry(index) == Token) Items.SetEntry(index, new TSourceToken());
  return Items.Entry(index);
}

void TSourceTokenList::EndScannedSlow(TSourceToken& Scanned, bool Breaks) {
  TLzTokenRecords& records = *Items.Records();
  const size_t index = Items.size() - 1;
  records.Scanning = nullptr;
  TSourceToken* kept = Items.Entry(index) != &Scanned ? Items.Entry(index) : nullptr;
  const TTokenText& text = Scanned.SourceCode;
  const bool listed = Scanned.Container() == this && Scanned.ListIndex == static_cast<int32_t>(index);
  const bool breaks = Breaks && Scanned.TokenType == ttReturn;
  // Line breaks written CR LF already stay a span of the input.
  const bool lone = breaks && sourcetoken_cpp::HasLoneBreak(text.View());
  const bool plain = kept == nullptr && !text.HasOwnCopy() && !Scanned.HasLayout() &&
                     Scanned.HasNoTies() && Scanned.DBObjType == 0 && Scanned.ClauseKind == 0 &&
                     !Scanned.SqlPlusLine && Scanned.GetFlags() == 0 &&
                     (listed || (Scanned.Container() == nullptr && Scanned.ListIndex == -1)) &&
                     text.size() <= UINT32_MAX && (!breaks || sourcetoken_cpp::AllBreaks(text.View()));
  // BeginScanned appended the record of the scanned token last.
  TLzTokenRecord& r = records.Last();
  if (plain) {
    WriteScannedRecord(r, Scanned, text.data(), static_cast<uint32_t>(text.size()));
    r.Flags = static_cast<uint8_t>((listed ? TLzTokenRecord::rfListed : 0) |
                                   (lone ? TLzTokenRecord::rfLineBreaks : 0));
    records.NoteLastUnmade();
    Items.SetEntry(index, nullptr);
    Scanned.ResetScanned();
    return;
  }
  if (breaks) {
    WideString normal = NormalizeLineBreaks(text);
    if (text != normal) Scanned.SourceCode = std::move(normal);
  }
  if (kept == nullptr) {
    kept = new TSourceToken();
    Items.SetEntry(index, kept);
  }
  kept->TakeScanned(Scanned);
  NoteVisitedToken(kept, true);
  Items.ReleaseRecordsWhenMade();
}

uint8_t TSourceTokenList::RecordTokenTypeAt(size_t Index) const {
  if (const TLzTokenRange* range = Items.Range(); range != nullptr && Index < range->Count)
    return Items.RunTokenTypeAt(Index);
  if (Items.EndsWithUnmadeEnd()) return ttNotClassified;
  TLzTokenRecords* const records = Items.Records();
  if (Items.Entry(Index) == nullptr && records != nullptr) return records->UnmadeTypeAt(Index);
  return 0;
}

void TSourceTokenList::JoinScannedText(int Index, TSourceToken& Next, bool Breaks) {
  const auto i = static_cast<size_t>(Index);
  const bool nextBreaks = Breaks && Next.TokenType == ttReturn;
  const WideStringView add = Next.SourceCode.View();
  TLzTokenRecords* records = Items.Records();
  if (Items.Entry(i) == nullptr && records != nullptr && records->Holds(i)) {
    TLzTokenRecord& r = records->At(i);
    // A record's span grows over the text right after it, unless a CR ends
    // it and an LF starts the text (written CR LF one by one, they are two
    // line breaks).
    const bool joins = Next.SourceCode.IsSpan() && r.Text != nullptr && r.Text + r.Length == add.data() &&
                       size_t{r.Length} + add.size() <= UINT32_MAX &&
                       (!nextBreaks || sourcetoken_cpp::AllBreaks(add)) &&
                       !((r.Flags & TLzTokenRecord::rfLineBreaks) != 0 && r.Length > 0 &&
                         r.Text[r.Length - 1] == u'\r' && add.front() == u'\n');
    if (joins) {
      r.Length += static_cast<uint32_t>(add.size());
      if (nextBreaks && sourcetoken_cpp::HasLoneBreak(add)) r.Flags |= TLzTokenRecord::rfLineBreaks;
      return;
    }
  }
  TSourceToken* token = Items[i];
  if (nextBreaks) {
    WideString normal = NormalizeLineBreaks(add);
    if (add != normal) Next.SourceCode = std::move(normal);
  }
  token->SourceCode += Next.SourceCode;
}

// ------------------------------------------------------------ TSourceTokenList

using chunksource::AdviseHugePages;


TSourceTokenList::TSourceTokenList(bool ownsTokens) : OwnsTokens(ownsTokens) {}

TSourceTokenList::~TSourceTokenList() { Clear(); }

void TSourceTokenList::CheckIndex(int Index, int Limit) const {
  if (Index < 0 || Index >= Limit)
    throw ETessaroError(u"Token list index out of bounds (" +
                        Utf8ToWide(std::to_string(Index)) + u")");
}

void TSourceTokenList::Insert(int Index, TSourceToken* Token) {
  CheckIndex(Index, GetCount() + 1);
  NoteEntriesChanged();
  Items.insert(Items.begin() + Index, Token);
}

TSourceToken* TSourceTokenList::GetSourceTokens(int Index) const {
  const int count = GetCount();
  if (count == 0) return nullptr;
  CheckIndex(Index, count);
  return At(Index);
}

void TSourceTokenList::SetSourceTokens(int Index, TSourceToken* Token) {
  if (Items.empty()) return;
  CheckIndex(Index, GetCount());
  (void)At(Index);  // a record's token is made first: the record is done with
  NoteEntriesChanged();
  Items.SetEntry(static_cast<size_t>(Index), Token);
}

TSourceToken* TSourceTokenList::Extract(int Index) {
  if (Items.empty()) return nullptr;
  CheckIndex(Index, GetCount());
  TSourceToken* token = At(Index);
  NoteEntriesChanged();
  Items.erase(Items.begin() + Index);
  // The caller may keep the token longer than the list keeps its texts, and
  // the list writes its next text into the same buffer.
  if (FOwned && !FOwned->KeptTexts.empty() && token != nullptr) {
    token->SourceCode.MakeOwn();
    if (!token->RareLayout().RawText.empty()) token->EditRareLayout().RawText.MakeOwn();
  }
  return token;
}

const WideString& TSourceTokenList::KeepText(WideString&& Text) {
  if (!OwnsTokens) throw ETessaroError(u"KeepText: the list must own its tokens");
  auto& kept = Owned().KeptTexts;
  kept.push_back(std::make_unique<WideString>(std::move(Text)));
  return *kept.back();
}

WideString TSourceTokenList::TextBuffer(size_t Length) {
  WideString buffer;
  if (FOwned && FOwned->SpareText) {
    buffer = std::move(*FOwned->SpareText);
    FOwned->SpareText.reset();
    buffer.clear();
  }
  if (Length > buffer.capacity()) {
    buffer.reserve(Length);
    AdviseHugePages(buffer.data(), buffer.capacity() * sizeof(WideChar));
  }
  return buffer;
}

void TSourceTokenList::ReleaseBuffers() {
  Clear();
  FOwned.reset();
  Items.shrink_to_fit();
}

void TSourceTokenList::Delete(int Index) {
  if (Items.empty()) return;
  CheckIndex(Index, GetCount());
  TSourceToken* token = At(Index);
  NoteEntriesChanged();
  Items.erase(Items.begin() + Index);
  if (OwnsTokens) delete token;
}

void TSourceTokenList::KeepSpareText() noexcept {
  // After the tokens whose texts span them: no token of the list is left
  // to point into a kept text (a token taken out has its own copy). The
  // largest one stays, emptied, as the buffer of the next text; the list
  // keeps its room too, so that a run after a run touches no new memory.
  if (!FOwned) return;
  auto& spare = FOwned->SpareText;
  for (std::unique_ptr<WideString>& text : FOwned->KeptTexts)
    if (!spare || text->capacity() > spare->capacity()) spare = std::move(text);
  FOwned->KeptTexts.clear();
  if (spare) spare->clear();
}

void TSourceTokenList::ForgetCounts() noexcept {
  if (!FOwned) return;
  FOwned->PlainArena = nullptr;
  FOwned->PlainTokens = FOwned->PlainObjects = 0;
  FOwned->Gained.clear();
  FOwned->Walk = false;
}

void TSourceTokenList::NoteMadeToken(TSourceToken* Token) {
  if (!OwnsTokens) return;
  // A failure leaves the token listed and not counted: the entries then
  // outnumber the count, and every token is visited.
  TOwnedState& owned = Owned();
  // A new token lies in the arena current on the thread, if any.
  TLzRunArena* arena = TLzRunArena::Current();
  if (arena != nullptr && Token->Container() == this && Token->HasNoTies() &&
      (owned.PlainArena == nullptr || owned.PlainArena == arena)) {
    owned.PlainArena = arena;
    ++owned.PlainTokens;
    ++owned.PlainObjects;
    Token->ComponentState |= TLzComponent::Plain;
  } else {
    NoteVisitedToken(Token, true);
  }
}

void TSourceTokenList::NoteVisitedToken(TSourceToken* Token, bool Throws) {
  if (!OwnsTokens || !FOwned) return;
  std::vector<TSourceToken*>& gained = FOwned->Gained;
  try {
    gained.push_back(Token);
    // Room for one more, so that a gain reported where nothing may fail
    // finds it.
    if (Throws && gained.size() == gained.capacity()) gained.reserve(2 * gained.size());
  } catch (...) {
    FOwned->Walk = true;  // every token is visited instead
    if (Throws) throw;
  }
}

bool TSourceTokenList::CountsToken(const TSourceToken* Token) const noexcept {
  return OwnsTokens && FOwned && (Token->ComponentState & TLzComponent::Plain) != 0 &&
         Token->ListIndex >= 0 && static_cast<size_t>(Token->ListIndex) < Items.size() &&
         Items.Entry(static_cast<size_t>(Token->ListIndex)) == Token;
}

bool TSourceTokenList::NoteTokenGain(TSourceToken* Token) noexcept {
  if (!CountsToken(Token)) return false;
  TOwnedState& owned = *FOwned;
  Token->ComponentState &= static_cast<uint8_t>(~TLzComponent::Plain);
  const TSourceTokenList* linked = Token->Links().LinkedTokens.Made();
  const size_t objects = linked != nullptr && (linked->ComponentState & TLzComponent::Plain) != 0 ? 2 : 1;
  owned.PlainTokens -= std::min<size_t>(owned.PlainTokens, 1);
  owned.PlainObjects -= std::min(owned.PlainObjects, objects);
  NoteVisitedToken(Token, false);
  return true;
}

bool TSourceTokenList::NoteLinkedList(const TSourceToken* Token) noexcept {
  if (!CountsToken(Token)) return false;
  ++FOwned->PlainObjects;
  return true;
}

bool TSourceTokenList::ReleasesByCount() const {
  if (!FOwned) return false;
  const TOwnedState& owned = *FOwned;
  const TLzTokenRecords* records = Items.Records();
  if (owned.Walk || owned.MayListTwice || !owned.Aside.empty() ||
      (records != nullptr && records->Scanning != nullptr))
    return false;
  if (owned.PlainObjects > 0 &&
      (owned.PlainArena == nullptr || !owned.PlainArena->IsOpen() || owned.PlainArena->VisitsAll()))
    return false;
  // Every made entry is counted plain or listed to visit: none came in some
  // other way.
  const size_t unmade = records != nullptr ? records->Unmade : 0;
  return Items.size() - unmade == owned.PlainTokens + owned.Gained.size();
}

void TSourceTokenList::Clear() {
  if (OwnsTokens && ReleasesByCount()) {
    // The plain tokens (with their linked-token lists) go by their count,
    // without a visit; the tokens made otherwise or that gained something
    // are abandoned where they can be, else freed, last first.
    Items.DropRecords();
    TLzPoolVector<TSourceToken*> items;
    Items.swap(items);
    TOwnedState& owned = *FOwned;
    std::vector<TSourceToken*> gained;
    gained.swap(owned.Gained);
    {
      TLzAbandonBatch abandoned;
      if (owned.PlainObjects > 0) abandoned.Add(owned.PlainArena, static_cast<int64_t>(owned.PlainObjects));
      for (size_t i = gained.size(); i-- > 0;)
        if (!gained[i]->AbandonInto(abandoned)) delete gained[i];
    }
    ForgetCounts();
    gained.clear();
    owned.Gained.swap(gained);  // its room, for the next run
    KeepSpareText();
    items.clear();
    if (Items.empty()) Items.swap(items);
    return;
  }
  ForgetCounts();
  if (OwnsTokens) {
    // Take the items out first: a token's destructor may look at lists.
    // Records whose tokens were never made go without one.
    Items.DropRecords();
    TLzPoolVector<TSourceToken*> items;
    Items.swap(items);
    if (FOwned) {
      if (FOwned->MayListTwice) {
        std::sort(items.begin(), items.end());
        items.erase(std::unique(items.begin(), items.end()), items.end());
        FOwned->MayListTwice = false;
      }
      items.insert(items.end(), FOwned->Aside.begin(), FOwned->Aside.end());
      FOwned->Aside.clear();
      FOwned->Aside.shrink_to_fit();
    }
    // Tokens of a run's arena that hold nothing of their own are abandoned:
    // they go with the arena's chunks. The rest are freed, last first (the
    // likeliest still in the cache).
    {
      TLzAbandonBatch abandoned;
      for (size_t i = items.size(); i-- > 0;) {
        TSourceToken* token = items[i];
        if (token == nullptr) continue;
        if (!token->AbandonInto(abandoned)) delete token;
      }
    }
    KeepSpareText();
    items.clear();
    if (Items.empty()) Items.swap(items);
  } else {
    Items.clear();
    Items.shrink_to_fit();
  }
}

TSourceToken* TSourceTokenList::SolidNeighbourOfIndex(int Index, int Offset,
                                                      bool KeepComments) const {
  const int n = GetCount();
  if (Index < 0 || Index >= n || Offset == 0) return nullptr;
  auto qualifies = [KeepComments](const TSourceToken* t) {
    if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) return false;
    return KeepComments || !t->IsComment();
  };
  // 64 bits: the magnitude of the lowest Offset does not fit an int.
  int64_t remaining = Offset > 0 ? int64_t{Offset} : -int64_t{Offset};
  const int step = Offset > 0 ? 1 : -1;
  for (int i = Index + step; i >= 0 && i < n; i += step) {
    // A blank is passed by its type, without making its token.
    const uint8_t type = TokenTypeAt(i);
    if (type == ttReturn || type == ttWhiteSpace) continue;
    TSourceToken* t = At(i);
    if (qualifies(t) && --remaining == 0) return t;
  }
  return nullptr;
}

TSourceToken* TSourceTokenList::SolidNeighbour(const TSourceToken* Token, int Offset,
                                               bool KeepComments) const {
  if (Token == nullptr || Token->ListIndex < 0) return nullptr;
  return SolidNeighbourOfIndex(Token->ListIndex, Offset, KeepComments);
}

TSourceToken* TSourceTokenList::PrevSolidToken(int Index) const {
  return SolidNeighbourOfIndex(Index, -1, false);
}

TSourceToken* TSourceTokenList::LastSolidToken() const {
  const int i = LastSolidIndex();
  return i >= 0 ? At(i) : nullptr;
}

int TSourceTokenList::LastSolidIndex() const {
  const int n = GetCount();
  for (int i = n - 1; i >= 0; --i) {
    const TSourceToken* t = At(i);
    if (t->TokenCode != 0 && t->IsSolid()) return i;
  }
  return n > 0 ? 0 : -1;
}

int TSourceTokenList::FindTokenCodeAhead(int Index, int TokenCode, int MaxCount,
                                         WideStringView SkipText) const {
  const int n = GetCount();
  if (Index < 0 || Index > n - 2) return 0;
  int examined = 0;
  for (int i = Index + 1; i < n; ++i) {
    const TSourceToken* t = At(i);
    if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) continue;
    if (t->TokenCode == cBlockComment || t->TokenCode == cLineComment) continue;
    if (!SkipText.empty() && WideStringView(t->SourceCode) == SkipText) continue;
    if (t->TokenCode == TokenCode) return i;
    if (++examined >= MaxCount) break;
  }
  return 0;
}

int TSourceTokenList::LineBreakDistance(int Index, bool SkipComments) const {
  const int n = GetCount();
  if (Index < 0 || Index >= n - 1) return 0;
  for (int i = Index + 1; i < n; ++i) {
    const TSourceToken* t = At(i);
    if (t->TokenType == ttWhiteSpace) continue;
    if (SkipComments && t->IsComment()) continue;
    return t->TokenType == ttReturn ? i - Index : 0;
  }
  return 0;
}

bool TSourceTokenList::IsLineEndAtPosition(bool SkipComments) const {
  return LineBreakDistance(Position, SkipComments) > 0;
}

bool TSourceTokenList::IsLineStartAtPosition() const {
  if (Position <= 0 || Position >= GetCount()) return false;
  for (int i = Position - 1; i >= 0; --i) {
    const TSourceToken* t = At(i);
    if (t->TokenType == ttWhiteSpace) continue;
    return t->TokenType == ttReturn;
  }
  return false;
}

int TSourceTokenList::NextCommandLineIndex(int Index) const {
  const int n = GetCount();
  if (Index >= n - 1) return 0;
  for (int i = Index < 0 ? 0 : Index + 1; i < n; ++i) {
    const TSourceToken* t = At(i);
    if (t->TokenType >= ttReturn && t->TokenType <= ttDoubleHyphenComment) continue;
    return t->TokenCode == cCommandLine ? i : 0;
  }
  return 0;
}

bool TSourceTokenList::IsCommandLineAtPosition() const { return NextCommandLineIndex(Position) > 0; }

bool TSourceTokenList::MayHoldTokenCode(int32_t Code) const {
  if (Items.Range() != nullptr) return true;
  TLzTokenRecords* const records = Items.Records();
  const size_t count = Items.size();
  for (size_t i = 0; i < count; ++i) {
    if (const TSourceToken* t = Items.Entry(i)) {
      if (t->TokenCode == Code) return true;
    } else if (const TLzTokenRecord* r = records != nullptr ? records->Find(i) : nullptr) {
      if (r->TokenCode == Code) return true;
    }
    // (Else a blank moved to the compact table.)
  }
  return false;
}

int TSourceTokenList::FindFirstCommentBefore(const TSourceToken* Token) const {
  if (Token == nullptr || Token->ListIndex < 0) return -1;
  int result = -1;
  for (int i = std::min(Token->ListIndex, GetCount()) - 1; i >= 0; --i) {
    const TSourceToken* t = At(i);
    if (t->TokenType < ttReturn || t->TokenType > ttDoubleHyphenComment) break;
    if (t->IsComment()) result = i;
  }
  return result;
}

int TSourceTokenList::FindLeadingCommentStart(const TSourceToken* Token) const {
  if (Token == nullptr || Token->ListIndex < 0 || Token->ListIndex >= GetCount()) return -1;
  return LeadingCommentStart(Token->ListIndex);
}

int TSourceTokenList::LeadingCommentStart(int Index) const {
  // Comments join the block line by line, walking back; comments that share
  // their line with an earlier token belong to that token.
  int start = -1;
  int earliest = -1;
  int counted = 0;
  for (int i = Index - 1; i >= 0; --i) {
    const TSourceToken* t = At(i);
    if (t->TokenType == ttWhiteSpace) continue;
    if (t->IsComment()) {
      ++counted;
      earliest = i;
    } else if (t->TokenType == ttReturn) {
      if (counted > 0) start = earliest;
      counted = 0;
    } else {
      return start;
    }
  }
  if (counted > 0) start = earliest;
  return start;
}

void TSourceTokenList::GetLeadingCommentText(const TSourceToken* Token, int StartIndex, int Indent,
                                             WideString& Text) const {
  Text.clear();
  if (Token == nullptr || Token->ListIndex < 0) return;
  const int index = std::min(Token->ListIndex, GetCount());
  if (StartIndex < 0 || StartIndex >= index) return;
  // Stop: the nearest comment before the token, at or after StartIndex.
  int stop = index - 1;
  for (int i = index - 1; i >= StartIndex; --i) {
    if (At(i)->IsComment()) {
      stop = i;
      break;
    }
  }
  const IEmptyLinesOption emptyLines = GlobalFmtOpt->EmptyLines;
  const WideString indent(static_cast<size_t>(std::max(Indent, 0)), u' ');
  for (int i = StartIndex; i <= stop; ++i) {
    const TSourceToken* t = At(i);
    if (t->TokenType == ttWhiteSpace) {
      // The source's indentation (white space after a line break) is dropped.
      if (i == 0 || At(i - 1)->TokenType != ttReturn) Text += t->SourceCode;
    } else if (t->TokenType == ttReturn) {
      int k = CountTrailingLineBreaks(t->SourceCode);
      if (emptyLines == eloRemove)
        k = 1;
      else if (emptyLines == eloMergeIntoOne)
        k = std::min(k, 2);  // empty lines merge into one; none is added
      for (int j = 0; j < k; ++j) Text += CRLF;
      Text += indent;
    } else if (t->IsComment()) {
      if (i == StartIndex) Text += indent;
      Text += t->SourceCode;
    }
  }
}

namespace sourcetoken_cpp {

// A double-hyphen comment's text in a leading or trailing comment part.
// `isLast`: no token follows it in the part; `next`: the token after it.
WideString DoubleHyphenCommentPart(const TSourceToken* t, bool isLast, const TSourceToken* next) {
  const ICompactMode compact = GlobalFmtOpt->CompactMode;
  if ((compact == cpmugly || compact == cpmpp) && WritesLineCommentAsBlock(t)) return LineCommentAsBlock(t->SourceCode.View());
  if (isLast) return t->SourceCode + WideString(CRLF);
  if (next != nullptr && next->IsBlankLine() && GlobalFmtOpt->EmptyLines == eloRemove)
    return t->SourceCode + WideString(CRLF);
  return t->SourceCode;
}

// What a blank line contributes to a leading or trailing comment part.
WideString BlankLinePart(const TSourceToken* t) {
  switch (GlobalFmtOpt->EmptyLines) {
    case eloRemove: return WideString();
    case eloMergeIntoOne: return WideString(CRLF) + WideString(CRLF);
    default: return TrimTrailingBlanks(t->SourceCode);
  }
}

}  // namespace sourcetoken_cpp

void TSourceTokenList::GetRangeText(int First, int Last, int Flags, WideString& Text,
                                    bool* Assigned) {
  using sourcetoken_cpp::BlankLinePart;
  using sourcetoken_cpp::DoubleHyphenCommentPart;
  if (Assigned != nullptr) *Assigned = false;
  const int n = GetCount();
  if (First < 0 || First > Last || Last > n - 1) return;
  const IEmptyLinesOption emptyLines = GlobalFmtOpt->EmptyLines;

  // 1. The comment block standing on its own lines before First.
  WideString lead;
  const int start = LeadingCommentStart(First);
  if (start >= 0) {
    for (int i = start; i < First; ++i) {
      TSourceToken* t = At(i);
      const TSourceToken* next = i + 1 < First ? At(i + 1) : nullptr;
      if (t->TokenType == ttWhiteSpace) {
        if (next != nullptr && next->IsComment()) lead += t->SourceCode;
      } else if (t->TokenType == ttReturn) {
        lead += t->IsBlankLine() ? BlankLinePart(t) : TrimTrailingBlanks(t->SourceCode);
      } else if (t->TokenType == ttDoubleHyphenComment) {
        lead += DoubleHyphenCommentPart(t, i == First - 1, next);
      } else if (t->TokenType == ttSlashStarComment) {
        lead += ReindentTokenText(t);
        if (next != nullptr && next->IsBlankLine() && emptyLines == eloRemove) lead += CRLF;
      }
    }
    if (!lead.empty()) lead = TrimTrailingWhitespace(lead) + WideString(CRLF);
  }

  // 2. The range itself.
  WideString body;
  for (int i = First; i <= Last; ++i) {
    TSourceToken* t = At(i);
    const uint8_t type = t->TokenType;
    if (type == ttBracketedName || type == ttIdentifier || type == ttKeyword ||
        t->DBObjType == 10 || t->DBObjType == 11) {
      // The formatter keeps the case it prints in the token; any other
      // reader gets the cased text and leaves the token as scanned.
      if (TLzCaseWriting::Active()) {
        ApplyCaseToToken(t);
        body += t->SourceCode;
      } else {
        AppendCasedTokenText(t, body);
      }
    } else if (type == ttWhiteSpace) {
      if (Flags & rtDropWhiteSpace) {
      } else if (Flags & rtWhiteSpaceAsBlank) {
        body += u' ';
      } else {
        body += t->SourceCode;
      }
    } else if (t->IsBlankLine()) {
      if (emptyLines == eloRemove)
        body += CRLF;
      else if (emptyLines == eloMergeIntoOne)
        body += WideString(CRLF) + WideString(CRLF);
      else
        body += t->SourceCode;
    } else if (t->IsComment() && (Flags & rtDropComments)) {
    } else {
      body += t->SourceCode;
    }
  }
  Text = lead + body;

  // 3. The comments that follow on the range's last line (and, after the
  // script's last solid token, every comment up to the end).
  const bool atEnd = LastSolidIndex() == Last;
  WideString trail;
  for (int i = Last + 1; i < n; ++i) {
    TSourceToken* t = At(i);
    const TSourceToken* next = i + 1 < n ? At(i + 1) : nullptr;
    if (t->TokenType == ttWhiteSpace) {
      if (next != nullptr && next->IsComment()) trail += t->SourceCode;
    } else if (t->TokenType == ttReturn) {
      const bool blank = t->IsBlankLine();
      if (blank) trail += BlankLinePart(t);
      if (!atEnd) {
        if (i != Last + 1 && At(i - 1)->TokenType == ttDoubleHyphenComment && !blank)
          trail += TrimTrailingBlanks(t->SourceCode);
        break;
      }
      if (blank) {
        if (next != nullptr && next->IsComment() && emptyLines == eloRemove) trail += CRLF;
      } else {
        trail += TrimTrailingBlanks(t->SourceCode);
      }
    } else if (t->TokenType == ttDoubleHyphenComment) {
      trail += DoubleHyphenCommentPart(t, i == n - 1, next);
    } else if (t->TokenType == ttSlashStarComment) {
      trail += IndentSubsequentLines(ReindentTokenText(t), LastLineLength(trail));
    } else {
      break;
    }
  }
  Text += trail;
  if (Assigned != nullptr) *Assigned = true;
}

void TSourceTokenList::GetSolidRunText(const TSourceToken* Token, int Count, int Flags,
                                       WideString& Text, bool* Assigned) {
  if (Assigned != nullptr) *Assigned = false;
  if (Token == nullptr || Count == 0) return;
  const int n = GetCount();
  const int index = Token->ListIndex;
  if (index < 0 || index >= n) return;
  // The token itself counts as the first solid token of the run.
  int first = index, last = index;
  const int step = Count > 0 ? 1 : -1;
  int64_t remaining = (Count > 0 ? int64_t{Count} : -int64_t{Count}) - 1;
  for (int i = index + step; remaining > 0 && i >= 0 && i < n; i += step) {
    if (At(i)->IsSolid()) {
      --remaining;
      (Count > 0 ? last : first) = i;
    }
  }
  if (remaining > 0) return;
  GetRangeText(first, last, Flags, Text, Assigned);
}

// ------------------------------------------------------------ outside clients

bool TSourceTokenList::Holds(const TSourceToken* Token) const {
  return std::find(Items.begin(), Items.end(), Token) != Items.end() ||
         (FOwned && std::find(FOwned->Aside.begin(), FOwned->Aside.end(), Token) != FOwned->Aside.end());
}

void TSourceTokenList::SetAside(TSourceToken* Token) {
  if (!OwnsTokens || Token == nullptr) return;
  if (std::find(Items.begin(), Items.end(), Token) != Items.end()) return;
  auto& aside = Owned().Aside;
  if (std::find(aside.begin(), aside.end(), Token) != aside.end()) return;
  aside.push_back(Token);
}

void TSourceTokenList::TakeOutOfAside(TSourceToken* Token, const TSourceToken* Replaced) {
  if (!OwnsTokens) return;
  if (FOwned) {
    auto& aside = FOwned->Aside;
    auto at = std::find(aside.begin(), aside.end(), Token);
    if (at != aside.end()) {
      aside.erase(at);
      return;
    }
  }
  if (Replaced != Token && std::find(Items.begin(), Items.end(), Token) != Items.end())
    Owned().MayListTwice = true;
}

int TSourceTokenList::TakeBack(int Index, TSourceToken* Token) {
  CheckIndex(Index, GetCount() + 1);
  TakeOutOfAside(Token, nullptr);
  NoteEntriesChanged();
  Items.insert(Items.begin() + Index, Token);
  return Index;
}

TSourceToken* TSourceTokenList::ExtractKeeping(int Index) {
  if (Items.empty()) return nullptr;
  CheckIndex(Index, GetCount());
  // Set aside, the token lives as long as the list's texts.
  TSourceToken* token = At(Index);
  NoteEntriesChanged();
  Items.erase(Items.begin() + Index);
  SetAside(token);
  return token;
}

void TSourceTokenList::Discard(int Index) { ExtractKeeping(Index); }

void TSourceTokenList::DiscardAll() {
  NoteEntriesChanged();
  TLzPoolVector<TSourceToken*> items;
  Items.swap(items);
  for (TSourceToken* token : items) SetAside(token);
}

void TSourceTokenList::Replace(int Index, TSourceToken* Token) {
  if (Items.empty()) return;
  CheckIndex(Index, GetCount());
  TSourceToken* old = At(Index);
  TakeOutOfAside(Token, old);
  NoteEntriesChanged();
  Items.SetEntry(static_cast<size_t>(Index), Token);
  SetAside(old);
}
