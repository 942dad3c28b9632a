// Source tokens and token lists.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "core/lzcodes.h"
#include "core/lzcomponent.h"
#include "core/poolvector.h"
#include "core/tokentext.h"
#include "platform/wstr.h"

class TSourceToken;
class TSourceTokenList;
class TCustomSqlStatement;
class TLz_Node;
class TLzAbandonBatch;

// The tokens whose layout record is taken for writing while a layout pass
// watches (core/layoutengine.cpp), the last kRing of them by their count; a
// nil entry stands for a change of a list's entries. Nil outside such a pass.
struct TLzLayoutEdits {
  static constexpr size_t kRing = 4096;
  uint64_t Count = 0;
  std::array<const TSourceToken*, kRing> Ring;  // entries below Count only are read
  void Note(const TSourceToken* Token) { Ring[Count++ % kRing] = Token; }
};
extern constinit thread_local TLzLayoutEdits* tLayoutEdits;

// While one lives on a thread, a token range's text writes the case options
// into the tokens it covers (TSourceTokenList::GetRangeText), as the formatter
// does to the tokens it prints. The driver's formatting run opens one; outside
// it the range's text is cased and the tokens stay as scanned, so a text a
// client reads (a statement's text, a node's text, a pretty text asked for on
// its own) never changes the input it was given.
class TLzCaseWriting {
 public:
  TLzCaseWriting() { ++Level; }
  ~TLzCaseWriting() { --Level; }
  TLzCaseWriting(const TLzCaseWriting&) = delete;
  TLzCaseWriting& operator=(const TLzCaseWriting&) = delete;
  static bool Active() { return Level > 0; }

 private:
  static inline constinit thread_local int Level = 0;
};

// Internal token types (TSourceToken::TokenType), one numbering for every
// dialect. Values below 152.
enum TLzTokenType : uint8_t {
  ttNotClassified = 1,
  ttReturn = 2,               // line break
  ttWhiteSpace = 3,
  ttSlashStarComment = 4,
  ttDoubleHyphenComment = 5,
  ttNumber = 6,
  ttSingleQuoteString = 7,
  ttDoubleQuotedName = 8,
  ttBracketedName = 9,        // [...]
  ttBracedName = 10,          // {...}
  ttIdentifier = 11,          // identifier, or keyword used as identifier
  ttKeyword = 12,
  ttBindVariable = 16,
  ttSubstitutionVariable = 17,
  ttSemicolon = 19,
  ttSemicolonRetyped1 = 20,   // ';' re-typed by the SQL Server lexing pass
  ttSemicolonRetyped2 = 21,
  ttColon = 22,
  ttComma = 23,
  ttPeriod = 24,
  ttDialectClass27 = 27,
  ttPlus = 30,
  ttMinus = 31,
  ttAsterisk = 32,
  ttSlash = 33,
  ttEquals = 35,
  ttGreater = 37,
  ttLess = 38,
  ttOtherChar = 42,
  ttMultiCharOperator = 43,
  ttShiftLeft = 44,           // <<
  ttShiftRight = 45,          // >>
  ttDialectClass46 = 46,
  ttLeftParenthesis = 47,
  ttRightParenthesis = 48,
  ttLeftBracket = 49,
  ttRightBracket = 50,
  ttAtSign = 51,
  ttCaret = 52,
  ttDialectClass53 = 53,
  ttDollar = 54,
  ttDialectClass55 = 55,
  ttAmpersandBarTilde = 56,
  ttRecodedComment = 88,
  ttCommandLine = 90,         // SQL*Plus or DB2 command-line token
  ttLeftOutOfCommand = 91,    // left out of a SQL*Plus command's prepared text
  ttSplitFailed = 92,
  ttCustomWord = 93,
};

// A token as the scanner wrote it, before anything asked for its object: the
// scanner writes one of these per token into the list that owns its tokens,
// and the list makes the TSourceToken when the token is first read from it.
struct TLzTokenRecord {
  const WideChar* Text = nullptr;  // a span of a text the list keeps (or a static unit)
  uint32_t Length = 0;
  int32_t TokenCode = 0;
  int32_t XPosition = -1;
  int32_t YPosition = -1;
  uint8_t TokenType = 0;
  uint8_t TokenStatus = 0;
  uint8_t CodeSource = 0;
  uint8_t Vendor = 0;
  uint8_t Flags = 0;
  // The object is made (or the entry was listed as one): the list's entry
  // holds the token from then on.
  static constexpr uint8_t rfMade = 1;
  // The token's Container and ListIndex name the list and its index.
  static constexpr uint8_t rfListed = 2;
  // A line break whose breaks are written CR LF in the object's text.
  static constexpr uint8_t rfLineBreaks = 4;
  // A split gave the token to the statement whose run of entries holds it:
  // that statement is its owner statement once it is made.
  static constexpr uint8_t rfOwned = 8;
  // White space or a line break as the scanner made it (or claimed by a
  // statement start): the split passes it without an object, and its record
  // may move to the compact blanks.
  bool IsPlainBlank() const;
};
static_assert(sizeof(TLzTokenRecord) == 32);

class TLzTokenSlots;

// A run of an owning list's entries that a view list (a statement's tokens)
// shows as its first entries, without a copy of them. The owning list keeps
// it with its records: a change of the owning list's entries first gives
// every view holding a run a copy of it.
struct TLzTokenRange {
  TLzTokenSlots* Base = nullptr;
  TLzTokenSlots* View = nullptr;  // nil once the view let go of the run
  TCustomSqlStatement* Statement = nullptr;  // the view's statement
  uint32_t First = 0;
  uint32_t Count = 0;
  bool Made = false;  // every token of the run is made
  // The view ends, after the run, with an end token not made yet (a parse
  // reached the end of the view's entries): made when first read, owned by
  // EndOwner and listed in EndList (nil: none).
  TLzComponent* EndOwner = nullptr;
  TSourceTokenList* EndList = nullptr;
};

// A run of a list's entries that a split is collecting for a statement and
// has not given to the statement's token list yet.
struct TLzTokenRun {
  TCustomSqlStatement* Statement = nullptr;
  size_t First = 0;
  size_t Count = 0;
};

// The records of a run of entries of a list (from First on), in chunks of the
// chunk source, which the run's arena takes again once the records go. A
// chunk the split has passed goes back early: its only records without an
// object then are blanks (white space and line breaks nothing asked for),
// which move into a compact table of their own first.
class TLzTokenRecords {
 public:
  TLzTokenRecords(TSourceTokenList* Owner, size_t FirstIndex) : List(Owner), First(FirstIndex) {}
  TLzTokenRecords(const TLzTokenRecords&) = delete;
  TLzTokenRecords& operator=(const TLzTokenRecords&) = delete;
  ~TLzTokenRecords();

  // The record of entry Index (First <= Index < First + Count).
  TLzTokenRecord& At(size_t Index) {
    const size_t i = Index - First;
    return FChunks[i / kPerChunk][i % kPerChunk];
  }
  // The record of entry Index is here: in the records' range, and its chunk
  // was not given back (which it is once every object of it is made).
  bool Holds(size_t Index) const {
    return Index >= First && Index - First < Count && FChunks[(Index - First) / kPerChunk] != nullptr;
  }
  // The record of entry Index when Holds(Index), else nil (one division
  // where Holds and At take two each).
  TLzTokenRecord* Find(size_t Index) const {
    const size_t i = Index - First;  // (wraps for an Index before First)
    if (Index < First || i >= Count) return nullptr;
    const size_t chunk = i / kPerChunk;
    TLzTokenRecord* records = FChunks[chunk];
    return records != nullptr ? records + (i - chunk * kPerChunk) : nullptr;
  }
  // Entry Index is the last one that has a record.
  // (No room is left to write into only before the first chunk and once
  // the last chunk went back.)
  bool IsLast(size_t Index) const { return Count != 0 && Index == First + Count - 1 && FNext != nullptr; }
  // The next record appended is that of entry Size (the list's size): the
  // records end there and their last chunk is here to write into.
  bool TakesNext(size_t Size) const { return First + Count == Size && (FNext != nullptr || FChunks.empty()); }
  // The record of the last entry (Count > 0): found without the chunk
  // arithmetic of At, as the lexing pass asks for it at every token.
  TLzTokenRecord& Last() { return FNext[-1]; }
  // A new record for the entry after the last one.
  TLzTokenRecord& Append() {
    if (FNext == FChunkEnd) [[unlikely]]
      TakeChunk();
    ++Count;
    return *::new (FNext++) TLzTokenRecord;
  }
  // Room for records written in bulk: from RoomStart (a new chunk when the
  // last one is full) to RoomEnd; Appended counts the N first records of the
  // room as appended, each for a token not made yet.
  TLzTokenRecord* RoomStart() {
    if (FNext == FChunkEnd) TakeChunk();
    return FNext;
  }
  TLzTokenRecord* RoomEnd() const { return FChunkEnd; }
  void Appended(size_t N) {
    FNext += N;
    Count += N;
    Unmade += N;
    FUnmadeIn.back() += static_cast<uint32_t>(N);
  }
  // The record of entry Index stands for a token not made yet; then its
  // token is made. A chunk whose tokens are all made goes back to the chunk
  // source, for the run's arena to take for the objects still to be made
  // (the last chunk stays: a scan may still write into it).
  void NoteUnmade(size_t Index) {
    ++Unmade;
    ++FUnmadeIn[(Index - First) / kPerChunk];
  }
  // The same for the record appended last (its chunk is the last one).
  void NoteLastUnmade() {
    ++Unmade;
    ++FUnmadeIn.back();
  }
  void NoteMade(size_t Index);

  // The entry Index (whose token is not made) is a plain blank: its record
  // says so, or it moved to the compact blanks.
  bool IsUnmadeBlank(size_t Index) {
    const size_t i = Index - First;  // (wraps for an Index before First)
    if (Index < First || i >= Count) return false;
    const size_t chunk = i / kPerChunk;
    if (const TLzTokenRecord* records = FChunks[chunk]) return records[i - chunk * kPerChunk].IsPlainBlank();
    return FBlanks.size() > chunk && FBlanks[chunk].Count != 0;
  }
  // The type of entry Index while its token is not made (0: no record).
  uint8_t UnmadeTypeAt(size_t Index);
  // Marks the unmade blank of entry Index claimed (tsClaimed).
  void Claim(size_t Index);
  // The unmade entry Index goes to the statement of the run that holds it
  // (TLzTokenRecord::rfOwned).
  bool IsOwned(size_t Index);
  // The split is at entry Index: the chunks wholly before it, but the last,
  // move their unmade records into the compact blanks and go back, when
  // every such record is a plain blank that fits one. The index at which to
  // ask again.
  size_t PassBefore(size_t Index);
  // The split is done: every chunk passes, the last one too (records are
  // appended after it no more: a scan that comes after makes the tokens and
  // starts new records).
  void PassAll();
  // The statement a split gave entry Index to (its record is marked
  // rfOwned): the statement of the run that holds the entry. Runs are found
  // in the order of their entries, so that a walk in order finds each after
  // the last one found.
  TCustomSqlStatement* OwnerOf(size_t Index);
  void ForgetRanges() {
    Ranges.clear();
    FRangeHint = 0;
    FHintRange = nullptr;
  }

  // A blank whose record moved to the compact table (16 bytes in place of
  // the record's 32): the text as an offset from its chunk's text base, the
  // entry as its place in the chunk, the length with the kind bits.
  struct TBlank {
    int32_t TextOffset;
    uint16_t Slot;
    uint16_t LengthKind;
    int32_t XPosition;
    int32_t YPosition;
    static constexpr uint16_t kLineBreak = 0x8000;  // a line break, else white space
    static constexpr uint16_t kCrLf = 0x4000;       // rfLineBreaks
    static constexpr uint16_t kListed = 0x2000;     // rfListed
    static constexpr uint16_t kOwned = 0x1000;      // rfOwned
    static constexpr uint16_t kClaimed = 0x0800;    // status tsClaimed, else tsOriginal
    static constexpr uint16_t kLength = 0x07FF;
  };
  // The compact blank of entry Index (nil: none), with its chunk's text base
  // and vendor.
  const TBlank* FindBlank(size_t Index, const WideChar*& TextBase, uint8_t& Vendor);

  // Every record is made: the chunks go, and the records start again with
  // none at FirstIndex (the list's size).
  void Restart(size_t FirstIndex) noexcept;

  TSourceTokenList* const List;
  size_t First;
  size_t Count = 0;
  // Records whose object is not made yet.
  size_t Unmade = 0;
  // The token a lexing pass looks at (listed as the last entry meanwhile).
  TSourceToken* Scanning = nullptr;
  // The runs of entries that view lists show, in the order they were given
  // (a deque: a view keeps the address of its run). While a view holds one
  // the records stay, without chunks once every token is made (Restart).
  std::deque<TLzTokenRange> Ranges;
  size_t LiveRanges = 0;
  // The run a split is collecting (nil outside a split).
  const TLzTokenRun* Collecting = nullptr;

 private:
  // The run OwnerOf found last: its place and its address (a run keeps its
  // address while the runs are kept).
  size_t FRangeHint = 0;
  const TLzTokenRange* FHintRange = nullptr;
  size_t FPassed = 0;     // chunks before this one were passed
  // The compact blanks of a chunk that went back (none while it is here),
  // in the order of their entries: in pieces of kPieceBlanks (the last one
  // as long as the blanks left), from the run's arena while one is current,
  // so that they go with it and a large table is never copied to grow.
  static constexpr uint32_t kPieceBlanks = 4096, kPiecesPerChunk = 16;
  static_assert(kPieceBlanks * sizeof(TBlank) <= nodepool::kArenaLargest);
  struct TBlankChunk {
    TBlank* Pieces[kPiecesPerChunk] = {};
    const WideChar* TextBase = nullptr;
    uint32_t Count = 0;
    uint32_t Hint = 0;  // where the last one was found
    uint8_t Vendor = 0;
    TBlank& At(uint32_t I) const { return Pieces[I / kPieceBlanks][I % kPieceBlanks]; }
  };
  std::vector<TBlankChunk> FBlanks;  // per chunk, once a chunk went back
  // Whole pieces a pass that gave up had taken, for the next pass.
  std::vector<TBlank*> FSparePieces;
  // Moves the unmade records of chunk C to the compact blanks and gives the
  // chunk back, when every one of them fits.
  void PassChunk(size_t C);
  TBlank* FindBlank(size_t Index);
  // Piece P of a table of Count blanks: a spare one when whole, else new.
  TBlank* TakePiece(uint32_t P, uint32_t Count);
  static void FreePiece(TBlank* Piece, uint32_t P, uint32_t Count) noexcept;
  // Frees the compact blanks of chunk C (or of every chunk).
  void DropBlanks(size_t C) noexcept;
  void DropAllBlanks() noexcept;
  // A chunk starts with a header that names no pool and no arena.
  static constexpr size_t kHeaderRecords = 2;
  static constexpr size_t kPerChunk = (size_t{2} << 20) / sizeof(TLzTokenRecord) - kHeaderRecords;
  static_assert(kPerChunk <= kPiecesPerChunk * kPieceBlanks);
  std::vector<TLzTokenRecord*> FChunks;
  std::vector<uint32_t> FUnmadeIn;  // per chunk
  // The room of the last chunk not written yet.
  TLzTokenRecord* FNext = nullptr;
  TLzTokenRecord* FChunkEnd = nullptr;
  // A new last chunk, for the records after the last one.
  void TakeChunk();
  static void GiveChunk(TLzTokenRecord* Records) noexcept;
};

// The entries of a token list: a vector of tokens that, in a list that owns
// its tokens, may stand for scanned records whose objects are not made yet,
// and in a view list may start with a run of an owning list's entries (the
// vector then holds the entries after the run). Reading an entry makes its
// token; a walk over all entries makes every token first, and a change of
// their order also gives a view its own copy of the run. A made token stays
// the object of its entry.
class TLzTokenSlots : private TLzPoolVector<TSourceToken*> {
  using TBase = TLzPoolVector<TSourceToken*>;

 public:
  using TBase::const_iterator;
  using TBase::iterator;
  using TBase::size_type;
  using TBase::value_type;
  using TBase::capacity;
  using TBase::reserve;
  using TBase::shrink_to_fit;

  TLzTokenSlots() = default;
  TLzTokenSlots(const TLzTokenSlots&) = delete;
  TLzTokenSlots& operator=(const TLzTokenSlots&) = delete;
  ~TLzTokenSlots() { clear(); }

  size_t size() const {
    const TLzTokenRange* range = Range();
    return TBase::size() + (range != nullptr ? range->Count + (range->EndOwner != nullptr ? 1 : 0) : 0);
  }
  bool empty() const { return size() == 0; }
  TSourceToken* operator[](size_t Index) const {
    if (const TLzTokenRange* range = Range()) [[unlikely]] {
      if (Index >= range->Count) return range->EndOwner != nullptr ? MakeEnd() : TBase::operator[](Index - range->Count);
      // The owning list shows no run itself.
      const size_t at = range->First + Index;
      TSourceToken* token = range->Base->TBase::operator[](at);
      return token != nullptr ? token : range->Base->Make(at);
    }
    TSourceToken* token = TBase::operator[](Index);
    if (token == nullptr && FAux != 0) [[unlikely]]
      token = Make(Index);
    return token;
  }
  // Entries are read through these: a list writes them with its own methods
  // (an owning list keeps count of the tokens it holds). A view that holds a
  // run and nothing after it walks the owning list's entries in place.
  const_iterator begin() const { return Walk().first; }
  const_iterator end() const { return Walk().second; }
  TSourceToken* back() const { return (*this)[size() - 1]; }
  TSourceToken* front() const { return (*this)[0]; }
  TSourceToken* const* data() const { return std::to_address(Walk().first); }
  void push_back(TSourceToken* Token) {
    // A token added after an end token not made yet comes after it.
    if (FAux != 0 && EndsWithUnmadeEnd()) [[unlikely]]
      MakeEnd();
    TBase::push_back(Token);
  }
  // N entries more, each for a record.
  void AppendRecordEntries(size_t N) { TBase::resize(TBase::size() + N, nullptr); }
  iterator insert(const_iterator At, TSourceToken* Token) {
    const size_t at = IndexOf(At);
    PrepareChange();
    MakeAll();
    return TBase::insert(TBase::cbegin() + static_cast<std::ptrdiff_t>(at), Token);
  }
  template <class It>
  iterator insert(const_iterator At, It First, It Last) {
    const size_t at = IndexOf(At);
    PrepareChange();
    MakeAll();
    return TBase::insert(TBase::cbegin() + static_cast<std::ptrdiff_t>(at), First, Last);
  }
  iterator erase(const_iterator At) {
    const size_t at = IndexOf(At);
    PrepareChange();
    MakeAll();
    return TBase::erase(TBase::cbegin() + static_cast<std::ptrdiff_t>(at));
  }
  iterator erase(const_iterator First, const_iterator Last) {
    const size_t first = IndexOf(First), last = IndexOf(Last);
    PrepareChange();
    MakeAll();
    return TBase::erase(TBase::cbegin() + static_cast<std::ptrdiff_t>(first),
                        TBase::cbegin() + static_cast<std::ptrdiff_t>(last));
  }
  void swap(TBase& Other) {
    PrepareChange();
    MakeAll();
    TBase::swap(Other);
  }
  void clear() {
    LeaveRange();
    DropRecords();
    TBase::clear();
  }

  // The token of the entry at Index is not made and is a plain blank
  // (TLzTokenRecord::IsPlainBlank).
  bool IsUnmadeBlank(size_t Index) const;
  // The record of the entry at Index of an owning list while its token is
  // not made and its chunk is here (nil otherwise).
  TLzTokenRecord* HeldRecord(size_t Index) const {
    if (FAux == 0 || (FAux & kRangeTag) != 0 || TBase::operator[](Index) != nullptr) return nullptr;
    return Records()->Find(Index);
  }
  // Makes the token of the entry at Index from its record R (HeldRecord of
  // Index, which the caller holds already).
  TSourceToken* MakeHeld(size_t Index, TLzTokenRecord& R) const;
  // The entry at Index while its token is not made and is a plain blank:
  // its type (ttReturn or ttWhiteSpace; 0 for any other entry) and its text
  // as scanned, whose line breaks the token's text writes CR LF when CrLf.
  // Read in place: passes that only pass blanks by or count their breaks
  // make no token for them.
  struct TUnmadeBlank {
    uint8_t Type = 0;
    bool CrLf = false;
    WideStringView Text;
    // TSourceToken::CountLinebreaks of the token it stands for.
    int CountLinebreaks() const;
  };
  TUnmadeBlank UnmadeBlankAt(size_t Index) const;
  // The token of the entry at Index; nil while it is an unmade plain blank,
  // which a pass that goes by blanks then leaves unmade.
  [[gnu::always_inline]] TSourceToken* TokenUnlessUnmadeBlank(size_t Index) const {
    TSourceToken* const token = Entry(Index);
    return token != nullptr || IsUnmadeBlank(Index) ? token : (*this)[Index];
  }
  // Claims (tsClaimed) the unmade blank at Index without making its token:
  // false, with nothing done, when the entry is no unmade blank.
  bool ClaimUnmadeBlank(size_t Index);
  // The entry as it stands: nil while its token is a record.
  [[gnu::always_inline]] TSourceToken* Entry(size_t Index) const {
    if (const TLzTokenRange* range = Range()) [[unlikely]]
      return Index < range->Count ? range->Base->TBase::operator[](range->First + Index)
             : range->EndOwner != nullptr ? nullptr  // the end token, not made yet
                                          : TBase::operator[](Index - range->Count);
    return TBase::operator[](Index);
  }
  // A view that shows a run of an owning list and nothing after it ends with
  // an end token made when first read (TLzTokenRange::EndOwner), listed in
  // List: false, with nothing done, for any other list.
  bool AddUnmadeEnd(TLzComponent* Owner, TSourceTokenList* List);
  // The view ends with such a token, not made yet.
  bool EndsWithUnmadeEnd() const {
    const TLzTokenRange* range = Range();
    return range != nullptr && range->EndOwner != nullptr;
  }
  // The records of entries whose tokens are not made (nil: none).
  TLzTokenRecords* Records() const { return (FAux & kRangeTag) != 0 ? nullptr : reinterpret_cast<TLzTokenRecords*>(FAux); }
  // The run of an owning list this view starts with (nil: none).
  TLzTokenRange* Range() const {
    return (FAux & kRangeTag) != 0 ? reinterpret_cast<TLzTokenRange*>(FAux & ~kRangeTag) : nullptr;
  }
  // The records, made with the next entry as their first one when there are none.
  TLzTokenRecords& EditRecords(TSourceTokenList* Owner);
  // Sets the entry at Index (a record's entry, or one added for a token) of
  // a list that shows no run.
  void SetEntry(size_t Index, TSourceToken* Token) { TBase::operator[](Index) = Token; }
  // Room of the vector not yet written: from Index on.
  TSourceToken** SlotsFrom(size_t Index) { return TBase::data() + Index; }
  TSourceToken* const* SlotsFrom(size_t Index) const { return TBase::data() + Index; }
  // Makes every token not made yet.
  void MakeAll() const;
  // Makes the token of the entry at Index from its record.
  TSourceToken* Make(size_t Index) const;
  // Forgets the records (their tokens are never made): only before the
  // entries themselves go. A view still holding a run of them is left empty.
  void DropRecords() noexcept;
  // The records go once every object is made, no token is being scanned and
  // no view holds a run of them.
  void ReleaseRecordsWhenMade() const;

  // Appends Count entries of Owner (a list that owns its tokens) from First on:
  // as a run shown in place when this list is empty or its run ends where
  // they start, else as copies.
  void AppendRun(TSourceTokenList& Owner, size_t First, size_t Count, TCustomSqlStatement* Statement);
  // A new split of this owning list's entries starts: views still holding
  // runs of them take their own copies, and the runs are forgotten.
  void ForgetRuns();
  // Before a change of the entries' order or of an entry: a view takes its
  // own copy of its run; an owning list gives one to every view of its runs.
  void PrepareChange() {
    if (FAux != 0) [[unlikely]]
      PrepareChangeSlow();
  }
  // The type of the entry at Index of a view's run (Index below its
  // count), without making its token.
  uint8_t RunTokenTypeAt(size_t Index) const;

 private:
  static constexpr uintptr_t kRangeTag = 1;
  // TLzTokenRecords* of an owning list, or the TLzTokenRange* of a view's
  // run with kRangeTag set (nil: neither).
  mutable uintptr_t FAux = 0;
  // The entries in one piece: in place for a view that holds only a run,
  // else this vector (a view's run copied into it first).
  std::pair<const_iterator, const_iterator> Walk() const;
  size_t IndexOf(const_iterator At) const;
  void PrepareChangeSlow();
  // A view's run becomes copies at the start of this vector.
  void TakeOwnCopy();
  // A view lets go of its run (its entries are gone).
  void LeaveRange() noexcept;
  // Make for an entry whose record moved to the compact blanks.
  TSourceToken* MakeBlank(size_t Index) const;
  // The made token becomes the entry at Index.
  TSourceToken* ListMade(size_t Index, TSourceToken* Token) const;
  // Every view of this owning list's runs takes its own copy.
  void CopyRunsToViews();
  // Makes the end token a view ends with (EndsWithUnmadeEnd).
  TSourceToken* MakeEnd() const;
};

// Ordered list of tokens. The driver's list owns its tokens; every other list
// is a view. The list does not write Container or ListIndex into its tokens.
class TSourceTokenList : public TLzVisitedAbs {
 public:
  explicit TSourceTokenList(bool ownsTokens = false);
  ~TSourceTokenList() override;

  // Many nodes and statements make a list of their own: from the node pool.
  static void* operator new(size_t Size) { return nodepool::AllocateObject(Size); }
  static void operator delete(void* P, size_t Size) noexcept { nodepool::FreeObject(P, Size); }

  WideString ClassName() const override { return u"TSourceTokenList"; }

  // List access. Index faults raise ETessaroError; an empty list answers nil.
  int Add(TSourceToken* Token) {
    Items.push_back(Token);
    return GetCount() - 1;
  }
  void Insert(int Index, TSourceToken* Token);
  TSourceToken* GetSourceTokens(int Index) const;
  void SetSourceTokens(int Index, TSourceToken* Token);
  int GetCount() const { return static_cast<int>(Items.size()); }
  TSourceToken* Extract(int Index);
  void Delete(int Index);
  void Clear();
  void SetPosition(int Index) { Position = Index; }

  // Navigation.
  TSourceToken* SolidNeighbourOfIndex(int Index, int Offset, bool KeepComments) const;
  TSourceToken* SolidNeighbour(const TSourceToken* Token, int Offset, bool KeepComments) const;
  TSourceToken* PrevSolidToken(int Index) const;
  TSourceToken* LastSolidToken() const;
  int FindTokenCodeAhead(int Index, int TokenCode, int MaxCount, WideStringView SkipText) const;
  int LineBreakDistance(int Index, bool SkipComments) const;
  bool IsLineEndAtPosition(bool SkipComments) const;
  bool IsLineStartAtPosition() const;
  int NextCommandLineIndex(int Index) const;
  bool IsCommandLineAtPosition() const;
  // An entry has the token code Code (not a blank's code): read as the
  // entries stand, made tokens and records, without making any token. A view
  // of a run of another list answers true (it is not read).
  bool MayHoldTokenCode(int32_t Code) const;
  int FindFirstCommentBefore(const TSourceToken* Token) const;
  int FindLeadingCommentStart(const TSourceToken* Token) const;

  // Text of comments and token ranges.
  void GetLeadingCommentText(const TSourceToken* Token, int StartIndex, int Indent,
                             WideString& Text) const;
  // Text is left as it is when the range is not valid; *Assigned (when given)
  // tells whether it was set.
  void GetRangeText(int First, int Last, int Flags, WideString& Text,
                    bool* Assigned = nullptr);
  void GetSolidRunText(const TSourceToken* Token, int Count, int Flags, WideString& Text,
                       bool* Assigned = nullptr);

  // Flags of GetRangeText and GetSolidRunText.
  static constexpr int rtDropComments = 2;
  static constexpr int rtDropWhiteSpace = 4;
  static constexpr int rtWhiteSpaceAsBlank = 8;

  // For clients outside the library (the automation wrappers). A list that
  // owns its tokens frees none of them here: a token a client takes out is
  // set aside and freed with the others when the list is cleared or freed,
  // since the statements and nodes made from the list still refer to it.
  // Listed or set aside here.
  bool Holds(const TSourceToken* Token) const;
  // Inserts Token at Index (a token set aside is listed again); its index.
  int TakeBack(int Index, TSourceToken* Token);
  TSourceToken* ExtractKeeping(int Index);
  void Discard(int Index);
  void DiscardAll();
  // Token replaces the entry at Index; the token replaced is set aside.
  void Replace(int Index, TSourceToken* Token);

  // Keeps a scanned text alive as long as the list's tokens, whose texts may
  // be spans of it (an owning list only; a token taken out of the list gets a
  // copy of its text). The text's units keep their address.
  const WideString& KeepText(WideString&& Text);
  // An empty buffer with room for the next text to keep, of Length units:
  // the largest text kept before the last Clear, emptied with its room kept,
  // so that a list scanned again and again (the driver's, run after run)
  // writes into memory it had already touched. Fill it, then keep it with
  // KeepText.
  WideString TextBuffer(size_t Length);
  // Holds nothing a destructor must free or undo: a view list (not owning its
  // tokens) without ties, whose buffer goes with its arena. The node that
  // keeps it may then abandon it with itself (core/runarena.h).
  bool NeedsNoDestructor() const { return HoldsNothingButItsRun() && Items.Range() == nullptr; }
  // The same for a view that may show a run of an owning list (the token list
  // of a statement its keeper counts: the keeper lets go of the run).
  bool HoldsNothingButItsRun() const {
    return !OwnsTokens && FOwned == nullptr && HasNoTies() && LzBufferInArena(Items);
  }
  // Scanning into a list that owns its tokens. The scanner fills one token
  // again and again; AddScanned takes what it holds as the next entry (a
  // record while nothing in it needs an object, else a new token) and clears
  // it for the next one.
  void AddScanned(TSourceToken& Scanned) {
    if (AddScannedRecord(Scanned)) return;
    BeginScanned(Scanned);
    EndScanned(Scanned, false);
  }
  // AddScanned's usual case in one step: a token that holds only what a
  // scanner sets (no layout record, no list, a text that is a span) becomes
  // the next record, and the fields the scanner set go back to those of a new
  // token. False, with nothing done, for any other token or while the list's
  // entries do not end with its records.
  bool AddScannedRecord(TSourceToken& Scanned);
  // The records a scanner may append to with AppendScannedRecord: the list's
  // records while its entries end with them and no token is being scanned,
  // else nil (then AddScanned takes the next token).
  TLzTokenRecords* ScanRecords() {
    TLzTokenRecords* const records = Items.Records();
    return records != nullptr && records->Scanning == nullptr &&
                   records->TakesNext(Items.size())
               ? records
               : nullptr;
  }
  // AddScannedRecord for the token a scanner fills, which holds nothing but
  // what a scanner sets (code, type, position, text): its text a span and no
  // layout record, as the caller checked. Records is ScanRecords of this list.
  void AppendScannedRecord(TLzTokenRecords& Records, TSourceToken& Scanned);
  // The same in two steps, for a lexing pass whose rules look at the token
  // and at the entries before it in between: BeginScanned lists the scanned
  // token as the last entry, EndScanned takes it. A rule that holds a token
  // for later holds KeepScanned of it (TSourceToken::Kept): the object the
  // entry keeps, which takes the token's fields at EndScanned. Breaks: the
  // scanned line breaks are written CR LF.
  void BeginScanned(TSourceToken& Scanned);
  void EndScanned(TSourceToken& Scanned, bool Breaks);
  // BeginScanned and EndScanned in one step, for a token no rule reads: false,
  // with nothing done, unless EndScanned would take it as a record at once.
  bool AddListedRecord(TSourceToken& Scanned);
  TSourceToken* KeepScanned(TSourceToken* Token);
  // The type of the entry at Index, without making its token.
  uint8_t TokenTypeAt(int Index) const;
  // Joins the text of Next, scanned after it, to the entry at Index (Breaks:
  // Next's line breaks are written CR LF).
  void JoinScannedText(int Index, TSourceToken& Next, bool Breaks);
  // Clear, and gives back the room an owning list keeps for the next run
  // (the emptied text buffer and the capacity of Items).
  void ReleaseBuffers();

  // Release by count (an owning list): the tokens made from its records in
  // a run's arena are plain (TLzComponent::Plain) and go by their count when
  // the list is cleared; only the tokens made otherwise, or that gained
  // something (TSourceToken reports it here), are visited then. A change of
  // the entries by any other means makes Clear visit every token.
  // Token was made for one of the records.
  void NoteMadeToken(TSourceToken* Token);
  // Token, counted plain here, gained something: it is visited on Clear.
  // False when the list does not count it.
  bool NoteTokenGain(TSourceToken* Token) noexcept;
  // Token, counted plain here, made its linked-token list in its arena: the
  // list is counted with it. False when the list does not count the token.
  bool NoteLinkedList(const TSourceToken* Token) noexcept;
  // The entries are to change (a token put in, taken out or replaced): a
  // view takes its own copy of the run it shows, an owning list gives one
  // to each view of its runs.
  void NoteEntriesChanged() {
    Items.PrepareChange();
    if (tLayoutEdits != nullptr) tLayoutEdits->Note(nullptr);
    if (FOwned) FOwned->Walk = true;
  }

  // (The two small fields first: they fill the end of the base class, so that
  // a list, of which many nodes make one, takes 64 bytes.)
  bool OwnsTokens = false;
  int32_t Position = -1;
  TLzTokenSlots Items;

 private:
  // What only an owning list keeps (the driver's): made at its first use, so
  // that the many lists that are views (two in every statement, one in many
  // nodes) cost a pointer for it.
  struct TOwnedState {
    std::vector<std::unique_ptr<WideString>> KeptTexts;
    // The emptied buffer TextBuffer hands out.
    std::unique_ptr<WideString> SpareText;
    // Tokens taken out of the list, each once, unless an entry lists it.
    std::vector<TSourceToken*> Aside;
    bool MayListTwice = false;  // a client listed a token twice
    // Release by count: the plain tokens (all in PlainArena) and the objects
    // they count (themselves and their linked-token lists); the tokens to
    // visit; Walk: the entries changed, every token is visited.
    TLzRunArena* PlainArena = nullptr;
    size_t PlainTokens = 0;
    size_t PlainObjects = 0;
    std::vector<TSourceToken*> Gained;
    bool Walk = false;
  };
  std::unique_ptr<TOwnedState> FOwned;
  TOwnedState& Owned() {
    if (!FOwned) {
      ReportGain();
      FOwned = std::make_unique<TOwnedState>();
    }
    return *FOwned;
  }
  // Keeps a token taken out of an owning list, once, unless an entry lists it.
  void SetAside(TSourceToken* Token);
  // Lists Token to be visited on Clear; a failure makes Clear visit every
  // token, and with Throws is raised.
  void NoteVisitedToken(TSourceToken* Token, bool Throws);
  // Token is plain and counted here (it is the entry at its ListIndex).
  bool CountsToken(const TSourceToken* Token) const noexcept;
  // Clear may release the tokens by their count.
  bool ReleasesByCount() const;
  void ForgetCounts() noexcept;
  // The largest kept text stays, emptied, for the next run; the others go.
  void KeepSpareText() noexcept;
  // Takes Token out of the tokens set aside; else notes when an entry lists it
  // already (a token the list then holds twice).
  void TakeOutOfAside(TSourceToken* Token, const TSourceToken* Replaced);
  TSourceToken* At(int Index) const { return Items[static_cast<size_t>(Index)]; }
  // TokenTypeAt of an entry that is a record, or 0.
  uint8_t RecordTokenTypeAt(size_t Index) const;
  // BeginScanned and EndScanned past their usual case (inline below): the
  // first record, entries added past the records, a token that keeps an
  // object, a line break or a token a rule changed.
  void BeginScannedSlow(TSourceToken& Scanned);
  void EndScannedSlow(TSourceToken& Scanned, bool Breaks);
  // Writes into R the text given and what a record holds of a scanned token's fields.
  static void WriteScannedRecord(TLzTokenRecord& R, const TSourceToken& Scanned, const WideChar* Text,
                                 uint32_t Length);
  // Index of LastSolidToken, -1 for an empty list.
  int LastSolidIndex() const;
  // Start of the comment block before the token at Index, or -1.
  int LeadingCommentStart(int Index) const;
  void CheckIndex(int Index, int Limit) const;
};

static_assert(sizeof(TSourceTokenList) == 64);

// The tokens linked to a token (not owned by it), in one word: most tokens
// have one linked, kept in place; two or more live in a small array made next
// to the token, which grows as it fills; a list object is made only when a
// caller asks for one, and then holds them (in the same order) from then on.
class TLzLinkedTokens {
 public:
  TLzLinkedTokens() = default;
  TLzLinkedTokens(TLzLinkedTokens&& Other) noexcept : FWord(std::exchange(Other.FWord, 0)) {}
  TLzLinkedTokens& operator=(TLzLinkedTokens&& Other) noexcept {
    if (this != &Other) {
      Free();
      FWord = std::exchange(Other.FWord, 0);
    }
    return *this;
  }
  ~TLzLinkedTokens() { Free(); }

  // A token was linked once (the tokens may have been cleared since).
  bool Exists() const { return FWord != 0; }
  size_t Count() const {
    if (const TArray* array = Array()) return array->Count;
    if (TSourceTokenList* list = Made()) return static_cast<size_t>(list->GetCount());
    return InPlace() != nullptr ? 1 : 0;
  }
  // The token at Index (below Count).
  TSourceToken* At(size_t Index) const {
    if (const TArray* array = Array()) return array->Items()[Index];
    if (TSourceTokenList* list = Made()) return list->GetSourceTokens(static_cast<int>(Index));
    return InPlace();
  }
  // The list object once made, else nil.
  TSourceTokenList* Made() const {
    return (FWord & kKinds) == kList ? reinterpret_cast<TSourceTokenList*>(FWord & ~kKinds) : nullptr;
  }
  // The one token kept in place, else nil.
  TSourceToken* InPlace() const {
    return (FWord & kKinds) == 0 ? reinterpret_cast<TSourceToken*>(FWord) : nullptr;
  }
  // Links Token after the others: in place when it is the first (and not
  // nil), else in the array, made or grown next to Near (the token that
  // holds this), or in the list object once that is made.
  void Add(TSourceToken* Token, const void* Near);
  // The list object made for the tokens (which it holds already, in their
  // order): the array, if any, goes.
  void Adopt(TSourceTokenList* List) {
    Free();
    FWord = reinterpret_cast<uintptr_t>(List) | kList;
  }
  // Empties the tokens; they still exist.
  void Clear() {
    if (TArray* array = Array())
      array->Count = 0;
    else if (TSourceTokenList* list = Made())
      list->Clear();
    else if (FWord != 0)
      FWord = kList;
  }
  // The array's memory (nil: none).
  const void* ArrayMemory() const { return Array(); }
  // Nothing to free but with the arena (an array too large for one came from
  // the general allocator).
  bool NeedsNoDestructor() const {
    if (const TArray* array = Array()) return TArray::Bytes(array->Capacity) <= nodepool::kArenaLargest;
    TSourceTokenList* list = Made();
    return list == nullptr || list->NeedsNoDestructor();
  }

 private:
  // Two or more tokens: their count and room, the tokens after.
  struct TArray {
    uint32_t Count;
    uint32_t Capacity;
    TSourceToken** Items() { return reinterpret_cast<TSourceToken**>(this + 1); }
    TSourceToken* const* Items() const { return reinterpret_cast<TSourceToken* const*>(this + 1); }
    static size_t Bytes(size_t Capacity) { return sizeof(TArray) + Capacity * sizeof(TSourceToken*); }
  };
  // Nil: none linked yet; a token: the one linked; kList alone: emptied
  // while one was in place; a list object with kList set; an array with
  // kArray set.
  static constexpr uintptr_t kList = 1, kArray = 2, kKinds = 3;
  uintptr_t FWord = 0;
  TArray* Array() const {
    return (FWord & kKinds) == kArray ? reinterpret_cast<TArray*>(FWord & ~kKinds) : nullptr;
  }
  void Free() noexcept;
};

// One lexical token of the SQL text with its layout marks.
class TSourceToken : public TLzVisitedAbs {
 public:
  // TokenStatus marks (core/lzcodes.h).
  using enum TLzTokenStatus;
  // CodeSource values.
  static constexpr uint8_t csOriginal = 0;
  static constexpr uint8_t csTokenlizer = 1;
  static constexpr uint8_t csParser = 2;
  // Flags bits.
  static constexpr uint32_t tfLowerCaseFunction = 1;
  static constexpr uint32_t tfKeepFunctionCase = 4;
  // Written as it stands, whatever the case options (the inner words of a
  // SQL*Plus command line, the text a PROMPT, REM or echo line writes).
  static constexpr uint32_t tfKeepCase = 8;
  // Takes the keyword case option whatever its type (the word that starts a
  // SQL*Plus command line).
  static constexpr uint32_t tfKeywordCase = 16;
  // A blank of the text a PROMPT, REM or echo line writes: compact mode writes
  // it as it stands, not as one blank.
  static constexpr uint32_t tfTextBlank = 32;

  explicit TSourceToken(TLzComponent* owner = nullptr) : TLzVisitedAbs(owner) {
    FVisitedKind = TVisitedKind::Token;
  }

  // Tokens are many and made one by one by the scanner: from the run's arena
  // while a driver runs, else from the node pool.
  static void* operator new(size_t Size) { return nodepool::AllocateObject(Size); }
  static void operator delete(void* P, size_t Size) noexcept { nodepool::FreeObject(P, Size); }
  ~TSourceToken() override;

  WideString ClassName() const override { return u"TSourceToken"; }

  const WideString& GetAsText() const { return SourceCode.Str(); }
  void SetAsText(const WideString& text) { SourceCode = text; }
  void CopyFrom(const TSourceToken* Source);
  WideString GetAsPrettyText();
  WideString GetXmlText() const;
  WideString GetAsXml() const;
  void WriteXml(WideString& Out) const;  // GetAsXml appended to Out

  bool IsSolid() const { return IsSolidType(TokenType); }
  static bool IsSolid(const TSourceToken* token) { return token != nullptr && token->IsSolid(); }
  static bool IsSolidType(uint8_t tokenType) {
    return tokenType < ttReturn || tokenType > ttDoubleHyphenComment;
  }
  bool IsComment() const { return TokenType == ttSlashStarComment || TokenType == ttDoubleHyphenComment; }

  TSourceToken* NextSolidToken() const;
  int CountLinebreaks() const;
  bool IsBlankLine() const;
  int GetWidth() const;
  // The list object of the linked tokens, made on the first ask.
  TSourceTokenList* GetLinkedTokens();
  // Links Token to this one (the list object is made only for a second token).
  void AddLinkedToken(TSourceToken* Token);
  size_t LinkedTokenCount() const { return Links().LinkedTokens.Count(); }
  TSourceToken* LinkedToken(size_t Index) const { return Links().LinkedTokens.At(Index); }

  void SetLinebreaksBefore(int n) { EditLayout().LinebreaksBefore = n; }
  void SetSpacesAfter(int n) { EditLayout().SpacesAfter = n; }
  void SetSpacesBefore(int n) { EditLayout().SpacesBefore = n; }
  void SetLinebreaksAfter(int n);
  void SetKeepEmptyLines(bool b);
  void SetGapBefore(int n);

  // The links that analysis sets: kept in a record of their own, made when
  // the first of them is written. A parse writes them on a few tokens of each
  // statement; formatting writes the layout record below on nearly every
  // token: each record is made only for the tokens that need it. The
  // statement a split gave the token to and the node a name's token belongs
  // to (GetOwnerStatement, GetOwnerNode) are kept beside these: while one of
  // them is all the token has, it is held in the token's record word with no
  // record made. The links few tokens are given (a table's last linked
  // column, a declaration, a subquery) follow the record only once one of
  // them is written (see TRareLinks).
  struct TLinks {
    TSourceToken* LinkTarget = nullptr;
    TLzLinkedTokens LinkedTokens;
  };
  // The layout marks that only the layout and automation stages set, and the
  // separator the parser sets on the parts of a list or a qualified name:
  // made when the first of them is written (scanned and split tokens have
  // none).
  struct TLayout {
    int32_t LinebreaksAfter = 0;
    int32_t LinebreaksBefore = 0;
    int32_t SpacesAfter = 0;
    int32_t SpacesBefore = 0;
    bool KeepEmptyLines = false;
    // Marks of the regions left unformatted (cm* indexes), set by the printer.
    std::array<uint8_t, 3> CommentMarks{};

   private:
    friend class TSourceToken;
    bool FRare = false;  // the record is followed by the rare values (TRareLayout)
    bool FRareLinks = false;  // (TBoth) the rare links lie just before the record

   public:
    TSourceToken* SeparatorToken = nullptr;  // set by the parser on list items
    TLz_Node* LayoutNode = nullptr;
  };
  // The layout values few tokens are given (the raw text a scanner or a
  // rendering keeps, a gap, the number a text rebuild gives, a run length,
  // positions): kept after the layout record, which grows to hold them at
  // the first write of one.
  struct TRareLayout {
    [[no_unique_address]] TTokenText RawText;
    int32_t Gap = 0;
    int32_t EmitNumber = -1;
    int32_t PrettyRunLength = 1;
    int32_t LayoutLinePos = -1;
    int32_t LayoutLine = -1;
    int32_t LayoutColumn = -1;
    int32_t LayoutLineNo = -1;
  };
  // The records for reading (the defaults while none was made).
  const TLinks& Links() const {
    const uintptr_t kind = FRecords & kRecordKinds;
    return kind == kLinksOnly || kind == kLinksRare ? Records<TLinksRecord>()->Links
           : kind == kBoth                          ? Records<TBoth>()->Links.Links
                                                    : DefaultLinks;
  }
  const TLayout& Layout() const {
    const uintptr_t kind = FRecords & kRecordKinds;
    return kind == kLayoutOnly ? Records<TLayoutRecord>()->Layout
           : kind == kBoth     ? Records<TBoth>()->Layout
                               : DefaultLayout;
  }
  // The records for writing, made on first use. A reference to one stays
  // valid until the other one, or (for the links) a rare link, is first made
  // for the token.
  TLinks& EditLinks() { return EditLinksRecord().Links; }
  TLayout& EditLayout() {
    if (tLayoutEdits != nullptr) tLayoutEdits->Note(this);
    const uintptr_t kind = FRecords & kRecordKinds;
    if (kind == kLayoutOnly) [[likely]]
      return Records<TLayoutRecord>()->Layout;
    return kind == kBoth ? Records<TBoth>()->Layout : MakeLayout();
  }
  // The rare layout values for reading (the defaults while none was written)
  // and for writing. Writing the first one moves the layout record: a
  // reference to the record taken before does not stay valid.
  const TRareLayout& RareLayout() const {
    const uintptr_t kind = FRecords & kRecordKinds;
    if (kind == kLayoutOnly && Records<TLayoutRecord>()->Layout.FRare) return RareOf(Records<TLayoutRecord>());
    if (kind == kBoth && Records<TBoth>()->Layout.FRare) return RareOf(Records<TBoth>());
    return DefaultRareLayout;
  }
  TRareLayout& EditRareLayout();
  // The token has a record of either kind, an owner statement or an owner node.
  bool HasLayout() const { return FRecords != 0; }
  // The token has the record of links / of layout marks.
  // (Of the kinds, only kLayoutOnly and kBoth have the layout bit without
  // the bit of 4.)
  bool HasLinks() const { return ((kLinksKinds >> (FRecords & kRecordKinds)) & 1) != 0; }
  bool HasLayoutMarks() const { return (FRecords & (kLayoutOnly | kNodeOnly)) == kLayoutOnly; }
  // Holds nothing a destructor must free or undo (no ties; texts that are
  // spans of the scanned input or copies its run's arena keeps; a
  // linked-token list that needs no destructor either): an owning list may
  // abandon it (core/runarena.h).
  bool NeedsNoDestructor() const {
    return HasNoTies() && !SourceCode.HasHeapCopy() && !RareLayout().RawText.HasHeapCopy() &&
           Links().LinkedTokens.NeedsNoDestructor();
  }
  // Counts the token, with its linked-token list, as abandoned in Batch when
  // it needs no destructor and both lie in the same open run arena: true;
  // else false, and the token must be deleted.
  bool AbandonInto(TLzAbandonBatch& Batch) const;
  // A token a node owns (its child) abandons itself the same way once its
  // owner let it go.
  bool AbandonTreeInto(TLzAbandonBatch& Batch) override { return AbandonInto(Batch); }

 protected:
  // A plain token tells the list that counts it (its Container).
  void GainedSomething() override;

 public:
  // The list object of the tokens linked to this one (made on the first
  // ask), or nil while none was linked.
  TSourceTokenList* FindLinkedTokens() const {
    return Links().LinkedTokens.Exists() ? const_cast<TSourceToken*>(this)->GetLinkedTokens() : nullptr;
  }
  TSourceToken* GetLastLinkedColumn() const { return RareLinks().LastLinkedColumn; }
  TSourceToken* GetDeclarationToken() const { return RareLinks().DeclarationToken; }
  TCustomSqlStatement* GetSubqueryStatement() const { return RareLinks().SubqueryStatement; }
  TLz_Node* GetOwnerNode() const;
  // The statement a split gave the token to (nil: none).
  TCustomSqlStatement* GetOwnerStatement() const;
  TLz_Node* GetLayoutNode() const { return Layout().LayoutNode; }
  // Clearing a link of a token that has no room for it makes none.
  void SetLastLinkedColumn(TSourceToken* Token) {
    if (Token != nullptr || HasRareLinks()) EditRareLinks().LastLinkedColumn = Token;
  }
  void SetDeclarationToken(TSourceToken* Token) {
    if (Token != nullptr || HasRareLinks()) EditRareLinks().DeclarationToken = Token;
  }
  void SetSubqueryStatement(TCustomSqlStatement* Statement) {
    if (Statement != nullptr || HasRareLinks()) EditRareLinks().SubqueryStatement = Statement;
  }
  void SetOwnerNode(TLz_Node* Node) {
    if (FRecords == 0 || (FRecords & kRecordKinds) == kNodeOnly) [[likely]]
      FRecords = Node != nullptr ? reinterpret_cast<uintptr_t>(Node) | kNodeOnly : 0;
    else
      SetOwnerNodeSlow(Node);
  }
  void SetOwnerStatement(TCustomSqlStatement* Statement) {
    if (FRecords == 0 || (FRecords & kRecordKinds) == kStatementOnly) [[likely]]
      FRecords = Statement != nullptr ? reinterpret_cast<uintptr_t>(Statement) | kStatementOnly : 0;
    else
      SetOwnerStatementSlow(Statement);
  }
  void SetLayoutNode(TLz_Node* Node) {
    if (Node != nullptr || HasLayoutMarks()) EditLayout().LayoutNode = Node;
  }
  // Drops the layout record when it holds no more than the layout node (which
  // only the layout of the token's statement reads). The links a token has
  // too move to a record of their own: made first, so that a failure to make
  // it leaves the token as it was.
  void DropLayoutNodeOnly();
  // Flags bits (tf*), set by the grammar on a few function names.
  uint32_t GetFlags() const { return FFlags; }
  void SetFlags(uint32_t Value) { FFlags = static_cast<uint8_t>(Value); }
  void AddFlags(uint32_t Bits) { SetFlags(GetFlags() | Bits); }
  // A mark of an unformatted region (cm* index).
  uint8_t CommentMark(size_t Index) const { return Layout().CommentMarks[Index]; }
  void SetCommentMark(size_t Index, uint8_t Value) {
    if (Value != 0 || HasLayoutMarks()) EditLayout().CommentMarks[Index] = Value;
  }

  // A token that a lexing pass holds for later: the object its list keeps
  // for it (see TSourceTokenList::BeginScanned).
  TSourceToken* Kept() {
    TSourceTokenList* list = Container();
    return list != nullptr ? list->KeepScanned(this) : this;
  }
  // Takes the fields of a scanned token (its text, marks and layout record);
  // From is left as a new token.
  void TakeScanned(TSourceToken& From);
  // Back to the fields of a new token.
  void ResetScanned() {
    TokenType = ttNotClassified;
    DBObjType = 0;
    TokenStatus = tsOriginal;
    CodeSource = csOriginal;
    ClauseKind = 0;
    ListIndex = -1;
    TokenCode = 0;
    SourceCode.SetSpan(nullptr, 0);
    Vendor = 0;
    SqlPlusLine = false;
    FFlags = 0;
    SetContainer(nullptr);
    XPosition = -1;
    YPosition = -1;
    FreeRecords();
  }

  // Fills an existing token for the lexing pass (nil: nothing).
  static void InitSourceToken(TSourceToken* Token, const WideString& Text, uint8_t TokenType,
                              uint8_t CodeSourceByte, uint8_t CommentStyleByte,
                              int32_t XPosition, int32_t YPosition);

  // Fields are placed so that a token packs tightly (64 bytes): the bytes
  // and two integers into the padding after the base class, three more bytes
  // into the tail of SourceCode. The scanner makes one per token.
  uint8_t TokenType = ttNotClassified;
  uint8_t DBObjType = 0;
  uint8_t TokenStatus = tsOriginal;
  uint8_t CodeSource = csOriginal;
  uint8_t ClauseKind = 0;
  int32_t ListIndex = -1;
  int32_t TokenCode = 0;

 private:
  // The owner statement and the owner node, in a record of their own when
  // the token has both and nothing else.
  struct TOwners {
    TCustomSqlStatement* Statement = nullptr;
    TLz_Node* Node = nullptr;
  };
  // The links record holds the owners too.
  struct TLinksRecord {
    TLinks Links;
    TOwners Owners;
  };
  // The links few tokens are given, once the first of them is written: after
  // the links record (kLinksRare), or just before a TBoth (its layout's
  // FRareLinks).
  struct TRareLinks {
    TSourceToken* LastLinkedColumn = nullptr;
    TSourceToken* DeclarationToken = nullptr;
    TCustomSqlStatement* SubqueryStatement = nullptr;
  };
  struct TLinksWithRare {
    TLinksRecord Record;
    TRareLinks Rare;
  };
  // The layout record holds the owner statement (a token given an owner node
  // as well has both records).
  struct TLayoutRecord {
    TLayout Layout;
    TCustomSqlStatement* OwnerStatement = nullptr;
  };
  // Both records in one piece, for a token given both.
  struct TBoth {
    TLinksRecord Links;
    TLayout Layout;
  };
  static TRareLinks* RareLinksOf(TBoth* Both) {
    return reinterpret_cast<TRareLinks*>(reinterpret_cast<char*>(Both) - sizeof(TRareLinks));
  }
  // A record that holds the layout (TLayoutRecord, TBoth) with the rare
  // values after it.
  template <class R>
  struct TWithRare {
    R Record;
    TRareLayout Rare;
  };
  // The records: the address of a TLinksRecord, a TLinksWithRare, a
  // TLayoutRecord, a TBoth or a TOwners (made next to the token), or the
  // owner statement or owner node alone (nil: none), with their kind in the
  // low bits (records, statements and nodes lie at multiples of 8 bytes).
  static constexpr uintptr_t kLinksOnly = 1, kLayoutOnly = 2, kBoth = 3, kNodeOnly = 4, kStatementOnly = 5,
                             kOwnersOnly = 6, kLinksRare = 7, kRecordKinds = 7;
  // The kinds that hold the links, as bits by kind.
  static constexpr unsigned kLinksKinds = (1u << kLinksOnly) | (1u << kBoth) | (1u << kLinksRare);
  uintptr_t FRecords = 0;
  template <class R>
  R* Records() const {
    return reinterpret_cast<R*>(FRecords & ~kRecordKinds);
  }
  // Make the record asked for (the token had not got it): the first one of
  // the token, or both in one piece that takes over the one there was.
  TLinksRecord& MakeLinks();
  TLayout& MakeLayout();
  template <class R>
  void FreeLayoutHolder(R* Record) noexcept;
  // (RareLinks: room for the rare links before it, a TBoth only.)
  template <class R>
  R* NewLayoutHolder(bool Rare, bool RareLinks = false) const;
  template <class R>
  static TRareLayout& RareOf(R* Record) {
    return reinterpret_cast<TWithRare<R>*>(Record)->Rare;
  }
  // The owners the record word holds (the defaults when none).
  TOwners Owners() const;
  void SetOwnerNodeSlow(TLz_Node* Node);
  void SetOwnerStatementSlow(TCustomSqlStatement* Statement);
  TLinksRecord& EditLinksRecord() {
    const uintptr_t kind = FRecords & kRecordKinds;
    if (kind == kLinksOnly || kind == kLinksRare) [[likely]]
      return *Records<TLinksRecord>();
    return kind == kBoth ? Records<TBoth>()->Links : MakeLinks();
  }
  // The rare links for reading (the defaults while there is no room for
  // them) and for writing: the first write moves a links record into one
  // with room for them (a reference to the links taken before does not stay
  // valid).
  bool HasRareLinks() const {
    const uintptr_t kind = FRecords & kRecordKinds;
    return kind == kLinksRare || (kind == kBoth && Records<TBoth>()->Layout.FRareLinks);
  }
  const TRareLinks& RareLinks() const {
    const uintptr_t kind = FRecords & kRecordKinds;
    if (kind == kLinksRare) return Records<TLinksWithRare>()->Rare;
    if (kind == kBoth && Records<TBoth>()->Layout.FRareLinks) return *RareLinksOf(Records<TBoth>());
    return DefaultRareLinks;
  }
  TRareLinks& EditRareLinks();
  // Frees the records (a token's destructor, or a scanned token cleared).
  void FreeRecords() noexcept {
    if (FRecords != 0) [[unlikely]]
      FreeMadeRecords();
  }
  void FreeMadeRecords() noexcept;
  static const TLinks DefaultLinks;
  static const TRareLinks DefaultRareLinks;
  static const TLayout DefaultLayout;
  static const TRareLayout DefaultRareLayout;

 public:
  // A span of the scanned input while it is unchanged.
  [[no_unique_address]] TTokenText SourceCode;
  uint8_t Vendor = 0;
  bool SqlPlusLine = false;

 private:
  uint8_t FFlags = 0;

 public:
  // The list the token was listed in by whoever listed it last (nil: none):
  // kept in the component's links word (see TLzComponent::KeptWord).
  [[gnu::always_inline]] TSourceTokenList* Container() const {
    return reinterpret_cast<TSourceTokenList*>(KeptWord());
  }
  void SetContainer(TSourceTokenList* List) { SetKeptWord(reinterpret_cast<uintptr_t>(List)); }
  int32_t XPosition = -1;
  int32_t YPosition = -1;
};

inline uint8_t TSourceTokenList::TokenTypeAt(int Index) const {
  const auto i = static_cast<size_t>(Index);
  if (const TSourceToken* token = Items.Entry(i)) return token->TokenType;
  TLzTokenRecords* const records = Items.Records();
  if (records != nullptr && records->IsLast(i)) return records->Last().TokenType;
  return RecordTokenTypeAt(i);
}

inline bool TLzTokenRecord::IsPlainBlank() const {
  return ((TokenType == ttWhiteSpace && TokenCode == cWhiteSpace) ||
          (TokenType == ttReturn && TokenCode == cLineBreak)) &&
         (TokenStatus == tsOriginal || TokenStatus == tsClaimed) && CodeSource == TSourceToken::csOriginal;
}

inline bool TLzTokenSlots::IsUnmadeBlank(size_t Index) const {
  const TLzTokenSlots* slots = this;
  size_t i = Index;
  if (const TLzTokenRange* range = Range()) [[unlikely]] {
    if (Index >= range->Count) return false;
    slots = range->Base;
    i = range->First + Index;
  }
  if (slots->TBase::operator[](i) != nullptr) return false;
  TLzTokenRecords* const records = slots->Records();
  return records != nullptr && records->IsUnmadeBlank(i);
}

inline void TSourceTokenList::WriteScannedRecord(TLzTokenRecord& R, const TSourceToken& Scanned,
                                                 const WideChar* Text, uint32_t Length) {
  R.Text = Text;
  R.Length = Length;
  R.TokenCode = Scanned.TokenCode;
  R.XPosition = Scanned.XPosition;
  R.YPosition = Scanned.YPosition;
  R.TokenType = Scanned.TokenType;
  R.TokenStatus = Scanned.TokenStatus;
  R.CodeSource = Scanned.CodeSource;
  R.Vendor = Scanned.Vendor;
}

inline void TSourceTokenList::BeginScanned(TSourceToken& Scanned) {
  TLzTokenRecords* const records = Items.Records();
  if (records == nullptr || !records->TakesNext(Items.size())) [[unlikely]] {
    BeginScannedSlow(Scanned);
    return;
  }
  TLzTokenRecord& r = records->Append();
  r.Flags = TLzTokenRecord::rfMade;  // the scanned token stands for it meanwhile
  records->Scanning = &Scanned;
  Items.push_back(&Scanned);
}

inline void TSourceTokenList::EndScanned(TSourceToken& Scanned, bool Breaks) {
  TLzTokenRecords& records = *Items.Records();
  const size_t index = Items.size() - 1;
  // The usual case: a token other than a line break, listed here as its
  // entry, that the rules kept no object for and changed nothing of but
  // what a record holds.
  if (Scanned.TokenType != ttReturn && Items.Entry(index) == &Scanned && Scanned.Container() == this &&
      Scanned.ListIndex == static_cast<int32_t>(index) && !Scanned.SourceCode.HasOwnCopy() &&
      !Scanned.HasLayout() && Scanned.HasNoTies() && Scanned.DBObjType == 0 && Scanned.ClauseKind == 0 &&
      !Scanned.SqlPlusLine && Scanned.GetFlags() == 0) [[likely]] {
    records.Scanning = nullptr;
    TLzTokenRecord& r = records.Last();
    WriteScannedRecord(r, Scanned, Scanned.SourceCode.SpanData(), Scanned.SourceCode.SpanSize());
    r.Flags = TLzTokenRecord::rfListed;
    records.NoteLastUnmade();
    Items.SetEntry(index, nullptr);
    Scanned.ResetScanned();
    return;
  }
  EndScannedSlow(Scanned, Breaks);
}

inline bool TSourceTokenList::AddListedRecord(TSourceToken& Scanned) {
  TLzTokenRecords* const records = Items.Records();
  const size_t index = Items.size();
  if (records == nullptr || records->Scanning != nullptr || !records->TakesNext(index) ||
      Scanned.TokenType == ttReturn || Scanned.Container() != this ||
      Scanned.ListIndex != static_cast<int32_t>(index) || Scanned.SourceCode.HasOwnCopy() ||
      Scanned.HasLayout() || !Scanned.HasNoTies() || Scanned.DBObjType != 0 || Scanned.ClauseKind != 0 ||
      Scanned.SqlPlusLine || Scanned.GetFlags() != 0)
    return false;
  TLzTokenRecord& r = records->Append();
  WriteScannedRecord(r, Scanned, Scanned.SourceCode.SpanData(), Scanned.SourceCode.SpanSize());
  r.Flags = TLzTokenRecord::rfListed;
  records->NoteLastUnmade();
  Items.push_back(nullptr);
  // What ResetScanned does to a token that holds nothing more.
  Scanned.TokenType = ttNotClassified;
  Scanned.TokenStatus = TSourceToken::tsOriginal;
  Scanned.CodeSource = TSourceToken::csOriginal;
  Scanned.ListIndex = -1;
  Scanned.TokenCode = 0;
  Scanned.SourceCode.SetSpan(nullptr, 0);
  Scanned.Vendor = 0;
  Scanned.SetContainer(nullptr);
  Scanned.XPosition = -1;
  Scanned.YPosition = -1;
  return true;
}

inline void TSourceTokenList::AppendScannedRecord(TLzTokenRecords& Records, TSourceToken& Scanned) {
  TLzTokenRecord& r = Records.Append();
  WriteScannedRecord(r, Scanned, Scanned.SourceCode.SpanData(), Scanned.SourceCode.SpanSize());
  Records.NoteLastUnmade();
  Items.push_back(nullptr);
  // Only what a scanner sets goes back to the fields of a new token.
  Scanned.TokenType = ttNotClassified;
  Scanned.TokenCode = 0;
  Scanned.SourceCode.SetSpan(nullptr, 0);
  Scanned.XPosition = -1;
  Scanned.YPosition = -1;
}

inline bool TSourceTokenList::AddScannedRecord(TSourceToken& Scanned) {
  TLzTokenRecords* const records = Items.Records();
  if (records == nullptr || records->Scanning != nullptr || !records->TakesNext(Items.size()))
    return false;
  if (Scanned.SourceCode.HasOwnCopy() || Scanned.HasLayout() || !Scanned.HasNoTies() ||
      Scanned.DBObjType != 0 || Scanned.ClauseKind != 0 || Scanned.SqlPlusLine || Scanned.GetFlags() != 0 ||
      Scanned.Container() != nullptr || Scanned.ListIndex != -1)
    return false;
  TLzTokenRecord& r = records->Append();
  WriteScannedRecord(r, Scanned, Scanned.SourceCode.SpanData(), Scanned.SourceCode.SpanSize());
  records->NoteLastUnmade();
  Items.push_back(nullptr);
  Scanned.TokenType = ttNotClassified;
  Scanned.TokenStatus = TSourceToken::tsOriginal;
  Scanned.CodeSource = TSourceToken::csOriginal;
  Scanned.TokenCode = 0;
  Scanned.SourceCode.SetSpan(nullptr, 0);
  Scanned.Vendor = 0;
  Scanned.XPosition = -1;
  Scanned.YPosition = -1;
  return true;
}
