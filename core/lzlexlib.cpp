#include "core/lzlexlib.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>

#include "core/chunksource.h"
#include "core/sourcetoken.h"
#include "platform/errors.h"
#include "platform/textcompare.h"

namespace lzlexlib {

// Starting capacity of the match text and the push-back stack.
constexpr size_t kBufferCapacity = 32766;
constexpr size_t kMatchStackCapacity = 4096;

// Buffers of scanners that are gone, kept for the next one: a driver makes a
// scanner for each request and each format check, and would otherwise allocate
// its buffers every time. A few are kept, none that grew past a megabyte.
// Scanners on several threads share them under a lock. Never freed: a scanner
// may outlive statics.
template <class Buffer>
struct TSpareBuffers {
  static constexpr size_t kKept = 4;
  static constexpr size_t kLargest = size_t{1} << 20;
  std::mutex Lock;
  std::vector<Buffer> Free;

  static TSpareBuffers& Of() {
    static TSpareBuffers* spares = new TSpareBuffers;
    return *spares;
  }
  Buffer Take(size_t Capacity) {
    Buffer b;
    {
      std::lock_guard<std::mutex> lock(Lock);
      if (!Free.empty()) {
        b = std::move(Free.back());
        Free.pop_back();
      }
    }
    b.clear();
    b.reserve(Capacity);
    return b;
  }
  void Give(Buffer& b) {
    if (b.capacity() == 0 || b.capacity() > kLargest) return;
    std::lock_guard<std::mutex> lock(Lock);
    if (Free.size() < kKept) Free.push_back(std::move(b));
  }
};
using TSpareTexts = TSpareBuffers<WideString>;
using TSpareStacks = TSpareBuffers<std::vector<int32_t>>;

// The counters are 32-bit: a text longer than this cannot be scanned.
constexpr size_t kMaxInputLength = static_cast<size_t>(std::numeric_limits<int32_t>::max()) - 1;

// Grows a buffer to at least twice its capacity (and at least 16,384 entries);
// a buffer that cannot grow ends the scan with the given message.
template <class Buffer>
void GrowBuffer(Buffer& buffer, const char16_t* message, size_t extra = 1) {
  const size_t wanted = std::max<size_t>({buffer.capacity() * 2, buffer.size() + extra, 16384});
  if (wanted > kMaxInputLength) throw ETessaroError(WideString(message));
  try {
    buffer.reserve(wanted);
  } catch (const std::bad_alloc&) {
    throw ETessaroError(WideString(message));
  } catch (const std::length_error&) {
    throw ETessaroError(WideString(message));
  }
}

// CompareTextInvariant for texts of ASCII characters, with the second text
// already upper-cased: units are compared upper-cased, punctuation and symbols
// before digits and digits before letters, a proper prefix first. -2 when a
// text holds a unit above U+007F (the caller then uses CompareTextInvariant).
inline uint32_t AsciiWeight(WideChar upper) {
  if (upper >= u'0' && upper <= u'9') return 0x10000u | upper;
  if (upper >= u'A' && upper <= u'Z') return 0x20000u | upper;
  return upper;
}

inline int CompareAscii(WideStringView a, const WideChar* upperB, size_t sizeB) {
  const size_t n = a.size() < sizeB ? a.size() : sizeB;
  for (size_t i = 0; i < n; ++i) {
    WideChar ca = a[i];
    if (ca >= 0x80) return -2;
    if (ca >= u'a' && ca <= u'z') ca = static_cast<WideChar>(ca - 32);
    const WideChar cb = upperB[i];
    if (ca == cb) continue;
    return AsciiWeight(ca) < AsciiWeight(cb) ? -1 : 1;
  }
  for (size_t i = n; i < a.size(); ++i)
    if (a[i] >= 0x80) return -2;
  if (a.size() == sizeB) return 0;
  return a.size() < sizeB ? -1 : 1;
}

// The word upper-cased into Buffer when it is ASCII and short; else False.
inline bool UpperAscii(WideStringView word, WideChar* buffer, size_t capacity) {
  if (word.size() > capacity) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    WideChar c = word[i];
    if (c >= 0x80) return false;
    if (c >= u'a' && c <= u'z') c = static_cast<WideChar>(c - 32);
    buffer[i] = c;
  }
  return true;
}

// CompareTextInvariant of two keyword-table words, ASCII ones inline.
inline int CompareWords(WideStringView a, WideStringView b) {
  WideChar upper[64];
  if (UpperAscii(b, upper, std::size(upper))) {
    const int cmp = CompareAscii(a, upper, b.size());
    if (cmp != -2) return cmp;
  }
  return CompareTextInvariant(a, b);
}

}  // namespace lzlexlib

TLzCustomLexer::TLzCustomLexer() {
  TakeBuffers();
  // A dialect constructor calls its own RegisterKeywords (a constructor cannot
  // reach the override); the base only starts with an empty table.
}

TLzCustomLexer::~TLzCustomLexer() { ReleaseBuffers(); }

void TLzCustomLexer::TakeBuffers() {
  PushBack = lzlexlib::TSpareTexts::Of().Take(lzlexlib::kBufferCapacity);
  MatchText.TakeBuffer(lzlexlib::TSpareTexts::Of().Take(lzlexlib::kBufferCapacity));
  MatchStack = lzlexlib::TSpareStacks::Of().Take(lzlexlib::kMatchStackCapacity);
}

void TLzCustomLexer::SetInput(WideStringView Text) {
  if (Text.size() > lzlexlib::kMaxInputLength) throw ETessaroError(u"input buffer overflow");
  TakeInput(WideString(Text));
}

void TLzCustomLexer::TakeInput(WideString&& Text) {
  if (Text.size() > lzlexlib::kMaxInputLength) throw ETessaroError(u"input buffer overflow");
  OpenAtEnd = TOpenLiteral();
  MatchText.clear();
  ForgetLoops();
  OwnInput = std::move(Text);
  InputText = OwnInput;
  InputKept = false;
  InputPos = 0;
  LineStart = 0;
  LineEnd = 0;
}

void TLzCustomLexer::UseKeptInput(WideStringView Text) {
  if (Text.size() > lzlexlib::kMaxInputLength) throw ETessaroError(u"input buffer overflow");
  OpenAtEnd = TOpenLiteral();
  MatchText.clear();
  ForgetLoops();
  OwnInput.clear();
  OwnInput.shrink_to_fit();
  InputText = Text;
  InputKept = true;
  InputPos = 0;
  LineStart = 0;
  LineEnd = 0;
}

void TLzCustomLexer::ReleaseBuffers() {
  lzlexlib::TSpareTexts::Of().Give(PushBack);
  lzlexlib::TSpareTexts::Of().Give(MatchText.Buffer());
  lzlexlib::TSpareStacks::Of().Give(MatchStack);
  PushBack = WideString();
  MatchText.TakeBuffer(WideString());
  MatchStack = std::vector<int32_t>();
}

void TLzCustomLexer::Reset() {
  // Released since the last scan: buffers again, spare ones first.
  if (MatchText.capacity() < lzlexlib::kBufferCapacity) TakeBuffers();
  PushBack.clear();
  StartCondition = 0;
  AtLineStart = true;
  LastChar = 0;
  MatchText.clear();
  MatchStack.clear();
  ForgetLoops();
  LineCount = 0;
  Column = 0;
  Offset = -1;
  TokenLine = 1;
  TokenColumn = 1;
  TokenOffset = 0;
  LastTokenOffset = 0;
  ScanStart = std::min(InputPos, InputText.size());
  // The reader starts a new line there: line 1 of the scan.
  LineStart = ScanStart;
  LineEnd = ScanStart;
  CursorPos = ScanStart;
  CursorLineStart = ScanStart;
  CursorLine = 1;
}

void TLzCustomLexer::LocateOffset(int32_t TokenOffsetValue, int32_t& Line, int32_t& Col) {
  // A line ends after LF, after CR LF and after a CR not followed by LF, as the
  // reader splits lines.
  const size_t size = InputText.size();
  size_t target = ScanStart + static_cast<size_t>(std::max(TokenOffsetValue, 0));
  if (target > size) target = size;
  if (target < CursorPos) {
    // Offsets only grow while a text is scanned; count again from the start
    // should an action have pushed back more than it read.
    CursorPos = ScanStart;
    CursorLineStart = ScanStart;
    CursorLine = 1;
  }
  const WideChar* data = InputText.data();
  for (size_t i = CursorPos; i < target; ++i) {
    const WideChar c = data[i];
    if (c > u'\r') continue;
    if (c == u'\n' || (c == u'\r' && (i + 1 == size || data[i + 1] != u'\n'))) {
      ++CursorLine;
      CursorLineStart = i + 1;
    }
  }
  CursorPos = target;
  Line = CursorLine;
  Col = static_cast<int32_t>(target - CursorLineStart) + 1;
}

void TLzCustomLexer::SyncReaderLine() {
  if (InputPos < LineEnd || InputPos >= InputText.size()) return;
  // The read position is TokenColumn - 1 units into line TokenLine; the line
  // ends as StartLine finds it.
  const size_t at = InputPos;
  StartLine();
  LineStart = at - static_cast<size_t>(TokenColumn - 1);
  LineCount = TokenLine;
  Column = TokenColumn;
}

void TLzCustomLexer::StartLine() {
  // A line ends after LF, after CR LF, after a lone CR, or at the end. Four
  // units at a time are passed over while none of them is below 14.
  const size_t size = InputText.size();
  size_t i = InputPos;
  const WideChar* data = InputText.data();
  while (i < size) {
    if (i + 4 <= size) {
      uint64_t units;
      std::memcpy(&units, data + i, sizeof units);
      if (((units - 0x000E000E000E000EULL) & ~units & 0x8000800080008000ULL) == 0) {
        i += 4;
        continue;
      }
    }
    if (data[i] == u'\n' || data[i] == u'\r') break;
    ++i;
  }
  if (i < size) {
    if (data[i] == u'\r' && i + 1 < size && data[i + 1] == u'\n') ++i;
    ++i;
  }
  LineStart = InputPos;
  LineEnd = i;
  ++LineCount;
  Column = 1;
}

WideStringView TLzCustomLexer::GetCurrentLine() const {
  return WideStringView(InputText).substr(LineStart, LineEnd - LineStart);
}

void TLzCustomLexer::GrowPushBack() { lzlexlib::GrowBuffer(PushBack, u"input buffer overflow"); }

void TLzMatchText::Grow(size_t Extra) {
  lzlexlib::GrowBuffer(Buf, u"input buffer overflow", Extra);
  Data = Buf.data();
}

void TLzCustomLexer::GrowMatchStack() { lzlexlib::GrowBuffer(MatchStack, u"match stack overflow"); }

void TLzCustomLexer::RaiseTooManyRules() { throw ETessaroError(u"too many rules"); }

void TLzCustomLexer::GrowRuleMarks(int32_t Rule) {
  if (Rule < 1 || Rule > MaxRuleNumber) RaiseTooManyRules();
  size_t size = std::max<size_t>(RuleMarks.size(), 64);
  while (size <= static_cast<size_t>(Rule)) size *= 2;
  RuleMarks.resize(std::min(size, static_cast<size_t>(MaxRuleNumber) + 1), 0);
}

bool TLzCustomLexer::FindMatch(int32_t& Rule) {
  RejectFlag = 0;
  while (!MatchStack.empty()) {
    const int32_t top = MatchStack.back();
    MatchStack.pop_back();
    // A rule never marked since the marks last grew has no room yet: no match.
    const int32_t length =
        static_cast<size_t>(top) < RuleMarks.size() ? RuleMarks[static_cast<size_t>(top)] : 0;
    if (length > 0) {
      SavedMatchLength = static_cast<int32_t>(MatchText.size());
      Rule = top;
      TruncateMatch(static_cast<size_t>(length));
      RuleMarks[static_cast<size_t>(top)] = 0;
      LastChar = MatchText.empty() ? WideChar(0) : MatchText.back();
      return true;
    }
  }
  TruncateMatch(0);
  LastChar = 0;
  return false;
}

bool TLzCustomLexer::SkipUnmatchedChar() {
  RejectFlag = 0;
  const int32_t ch = NextChar();
  if (ch < 0) {
    AtLineStart = true;
    return false;
  }
  LastChar = static_cast<WideChar>(ch);
  return true;
}

void TLzCustomLexer::CutMatch(size_t N) {
  const size_t back = MatchText.size() - N;
  if (back > static_cast<size_t>(kShortLoop)) LongMatchCut = true;
  bool same = PushBack.empty() && InputPos - LineStart >= back;
  // A span of the input that ends at the read position is those characters.
  if (same && MatchText.SpanEndsAt(InputText.data() + InputPos)) {
    InputPos -= back;
    Column -= static_cast<int32_t>(back);
    Offset -= static_cast<int32_t>(back);
    MatchText.resize(N);
    return;
  }
  for (size_t i = 0; same && i < back; ++i)
    same = MatchText[N + i] == InputText[InputPos - back + i];
  if (same) {
    // The cut characters are the last ones read from the current line: step
    // back over them (the same characters are read again as when pushed).
    InputPos -= back;
    Column -= static_cast<int32_t>(back);
    Offset -= static_cast<int32_t>(back);
    MatchText.resize(N);
    return;
  }
  while (MatchText.size() > N) {
    UnreadChar(MatchText.back());
    MatchText.pop_back();
  }
}

const WideChar* TLzCustomLexer::LongLoopEnd(const int32_t* Next, const uint16_t* UnitBase, const WideChar* P,
                                            const WideChar* End, int32_t Entry, uint32_t At) {
  for (const TLoopRun& run : LoopRuns)
    if (run.Entry == Entry && run.From <= P && P < run.To && run.To < End) return run.To;
  const WideChar* const from = P;
  while (P != End && Next[UnitBase[*P] + At] == Entry) ++P;
  // Kept only where a character that leaves the state ends it.
  if (P != End) {
    LoopRuns[NextLoopRun] = TLoopRun{Entry, from, P};
    NextLoopRun = (NextLoopRun + 1) % kLoopRuns;
  }
  return P;
}

void TLzCustomLexer::ForgetLoops() {
  for (TLoopRun& run : LoopRuns) run = TLoopRun();
  LongMatchCut = false;
}

void TLzCustomLexer::RegisterKeywords() {
  Keywords = TLzKeywordList();
}

void TLzCustomLexer::AddKeyword(WideStringView Word, int16_t Code, uint8_t Class) {
  TLzKeywordTable& table = Keywords.Mutable();
  table.Words.push_back(TRWord{WideString(Word), Code, Class});
  table.IndexBuilt = false;
}

namespace {

// The table each dialect's rows make, sorted and indexed once per process.
struct TSharedKeywordTable {
  const TLzKeywordRow* Rows;
  size_t Count;
  std::shared_ptr<TLzKeywordTable> Table;
};

}  // namespace

void TLzCustomLexer::AddKeywordRows(std::span<const TLzKeywordRow> Rows) {
  static std::mutex lock;
  static std::vector<TSharedKeywordTable> shared;
  // Every scanner of a dialect fills its empty table from the same rows: they
  // share the sorted and indexed table of the first, which keeps making a
  // scanner cheap.
  const bool fresh = Keywords.empty();
  std::unique_lock<std::mutex> guard(lock, std::defer_lock);
  if (fresh) {
    guard.lock();
    for (const TSharedKeywordTable& t : shared) {
      if (t.Rows != Rows.data() || t.Count != Rows.size()) continue;
      Keywords.table_ = t.Table;
      return;
    }
  }
  TLzKeywordTable& table = Keywords.Mutable();
  table.Words.reserve(table.Words.size() + Rows.size());
  for (const TLzKeywordRow& row : Rows)
    table.Words.push_back(
        TRWord{WideString(row.Word, row.Word + std::strlen(row.Word)), row.Code, row.Class});
  // A dialect's rows are written in order: the sort is needed only when one
  // is not (or when rows are added to words that are there).
  const auto before = [](const TRWord& a, const TRWord& b) {
    return lzlexlib::CompareWords(a.Word, b.Word) < 0;
  };
  if (!std::is_sorted(table.Words.begin(), table.Words.end(), before))
    std::stable_sort(table.Words.begin(), table.Words.end(), before);
  table.IndexBuilt = false;
  if (fresh) {
    BuildKeywordIndex(table);
    shared.push_back(TSharedKeywordTable{Rows.data(), Rows.size(), Keywords.table_});
  }
}

bool TLzCustomLexer::SearchKeyword(WideStringView Word, int32_t& Code) {
  // ASCII words are compared by an inline form of the same order.
  WideChar upper[64];
  const bool ascii = lzlexlib::UpperAscii(Word, upper, std::size(upper));
  int lo = 0;
  int hi = static_cast<int>(Keywords.size()) - 1;
  try {
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      const TRWord& entry = Keywords[static_cast<size_t>(mid)];
      int cmp = ascii ? lzlexlib::CompareAscii(entry.Word, upper, Word.size()) : -2;
      if (cmp == -2) cmp = CompareTextInvariant(entry.Word, Word);
      if (cmp == 0) {
        Code = entry.Code;
        KeywordClass = entry.Class;
        return true;
      }
      if (cmp > 0)
        hi = mid - 1;
      else
        lo = mid + 1;
    }
  } catch (...) {
    // A fault inside the comparison counts as not found.
  }
  return false;
}

void TLzCustomLexer::BuildKeywordIndex(TLzKeywordTable& Table) {
  const std::vector<TRWord>& words = Table.Words;
  Table.IndexBuilt = true;
  Table.IndexUsable = false;
  Table.Index.clear();
  // Only a table strictly in order has one answer for every word, which the
  // index then gives; any other table keeps the plain search.
  WideChar upper[64];
  for (size_t i = 0; i < words.size(); ++i) {
    if (!lzlexlib::UpperAscii(words[i].Word, upper, std::size(upper))) return;
    // (Both ASCII: the inline comparison is the order.)
    if (i > 0 && lzlexlib::CompareAscii(words[i - 1].Word, upper, words[i].Word.size()) != -1) return;
  }
  size_t slots = 16;
  while (slots < words.size() * 4) slots *= 2;
  Table.Index.assign(slots, TLzKeywordTable::TSlot{0, 0, 0, 0});
  size_t units = 0;
  for (const TRWord& w : words) units += w.Word.size();
  Table.IndexText.resize(units);
  Table.IndexFold.resize(units);
  size_t at = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    const WideString& word = words[i].Word;
    // Every word is ASCII and at most 64 units long (the loop above returned
    // otherwise); an empty word is never looked up.
    const size_t n = std::min(word.size(), std::size(upper));
    if (n == 0) continue;
    const uint32_t hash = lzlexlib::KeywordHash(n, word[0], word[n > 1 ? 1 : 0], word[n - 1]);
    size_t slot = hash & (slots - 1);
    while (Table.Index[slot].Length != 0) slot = (slot + 1) & (slots - 1);
    Table.Index[slot] = TLzKeywordTable::TSlot{static_cast<uint32_t>(at),
                                               words[i].Code, static_cast<uint8_t>(n),
                                               words[i].Class};
    for (size_t k = 0; k < n; ++k) {
      const WideChar c = word[k];
      const bool letter = (c | 0x20u) >= u'a' && (c | 0x20u) <= u'z';
      Table.IndexText[at] = letter ? static_cast<WideChar>(c | 0x20u) : c;
      Table.IndexFold[at] = letter ? WideChar(0x20) : WideChar(0);
      ++at;
    }
  }
  Table.IndexText.resize(at);
  Table.IndexFold.resize(at);
  Table.IndexUsable = true;
}

const TLzKeywordTable& TLzCustomLexer::IndexedKeywords() {
  // A shared table is indexed when it is made; an own one after each change.
  TLzKeywordTable& own = Keywords.Mutable();
  BuildKeywordIndex(own);
  return own;
}

bool TLzCustomLexer::FindKeyword(WideStringView Word, int32_t& Code) {
  const int found = LookupKeywordIndex(Word.data(), Word.size(), Code);
  if (found >= 0) return found > 0;
  return SearchKeyword(Word, Code);
}

bool TLzCustomLexer::FindKeywordLinear(WideStringView Word, int32_t& Code) {
  try {
    for (const TRWord& entry : Keywords) {
      if (CompareTextInvariant(entry.Word, Word) == 0) {
        Code = entry.Code;
        KeywordClass = entry.Class;
        return true;
      }
    }
  } catch (...) {
  }
  return false;
}

bool TLzCustomLexer::FindInWordList(const std::vector<WideString>& List, WideStringView Word) {
  if (List.empty()) return false;
  int lo = 0;
  int hi = static_cast<int>(List.size()) - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int cmp = CompareTextInvariant(List[static_cast<size_t>(mid)], Word);
    if (cmp == 0) return true;
    if (cmp > 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return false;
}

bool TLzCustomLexer::IsAddedKeyword(WideStringView Word) { return FindInWordList(AddedKeywords, Word); }

bool TLzCustomLexer::IsRemovedKeyword(WideStringView Word) {
  return FindInWordList(RemovedKeywords, Word);
}

int32_t TLzCustomLexer::NextToken(TSourceToken& /*Token*/) { return 0; }

int TLzCustomLexer::ScanIntoList(TSourceTokenList& List) {
  // The scanner fills one token; the list keeps a record of it, or the token
  // itself when a record cannot hold it.
  int count = 0;
  TSourceToken scanned;
  while (NextToken(scanned) != 0) {
    List.AddScanned(scanned);
    ++count;
  }
  return count;
}

bool TLzCustomLexer::ScanEach(TScannedSink& Sink) {
  TSourceToken scanned;
  while (NextToken(scanned) != 0) {
    if (!Sink.Take(scanned)) return false;
    scanned.ResetScanned();
  }
  return true;
}

// ---------------------------------------------------- shared by the dialects

bool TLzCustomLexer::IsOperatorChar(WideChar Ch) { return IsOneOf(Ch, u"~!@#^&|?$%`"); }

bool TLzCustomLexer::IsPunctuationChar(WideChar Ch) { return IsOneOf(Ch, u",()[].;$:+-*/%^<>="); }

int32_t TLzCustomLexer::ClassifyOperator(uint8_t& Type, WideStringView Text,
                                         std::span<const TLzOperatorCode> Operators) {
  Type = ttMultiCharOperator;
  if (Text == u"?") return PlaceholderAsIdentifier ? cIdentifier : cOperator;
  if (Text == u":=") return cAssign;
  for (const TLzOperatorCode& op : Operators) {
    if (Text == op.Text) {
      Type = op.Type;
      return op.Code;
    }
  }
  return cOperator;
}

void TLzCustomLexer::OpenLiteral(int32_t Condition) {
  SetStartState(Condition);
  ClearBuffer();
  Collect();
}

void TLzCustomLexer::FinishLiteral(int32_t Code) {
  SetStartState(scNormal);
  TextFromLiteral = true;
  ReturnToken(Code);
}

void TLzCustomLexer::FinishOpenLiteral(int32_t Code) {
  const WideStringView text = LiteralText;
  const size_t lineEnd = std::min(text.find_first_of(u"\r\n"), kOpenLiteralHeadUnits);
  // A string closes with a quote whatever its prefix (N'', X''); a quoted
  // name with the partner of its first character.
  WideChar closer = u'\'';
  if (Code != cString && !text.empty()) {
    switch (text[0]) {
      case u'[': closer = u']'; break;
      case u'{': closer = u'}'; break;
      default: closer = text[0]; break;
    }
  }
  OpenAtEnd = TOpenLiteral{Code, TokenLine, TokenColumn, WideString(text.substr(0, lineEnd)), closer};
  FinishLiteral(Code);
}

void TLzCustomLexer::CloseLiteral(int32_t Code) {
  Collect();
  FinishLiteral(Code);
}

void TLzCustomLexer::OpenQuoted(int32_t Condition) {
  if (InQuotedForm())
    Collect();
  else
    OpenLiteral(Condition);
}

void TLzCustomLexer::CloseComment() {
  Collect();
  if (CommentDepth > 0)
    --CommentDepth;
  else
    FinishLiteral(cBlockComment);
}

void TLzCustomLexer::NestComment() {
  ++CommentDepth;
  TakeCommentRun(2);
}

void TLzCustomLexer::TakeCommentRun(size_t From) {
  const WideStringView run = MatchText;
  const size_t n = run.size();
  const TCommentForms& forms = CommentForms;
  constexpr size_t npos = WideStringView::npos;
  // Found once and kept while the steps pass by: the next "*" or "/", the
  // next "*/", and the end of the run of stars a step starts in.
  size_t starOrSlash = 0, close = 0, starsEnd = 0;
  bool searched = false;
  size_t i = From;
  bool closed = false;
  while (forms.TakesSteps && i + 1 < n) {
    if (!searched || starOrSlash < i) {
      starOrSlash = run.find_first_of(u"*/", i);
      if (starOrSlash == npos) starOrSlash = n;
    }
    if (!searched || (close != n && close < i)) {
      close = run.find(u"*/", i);
      if (close == npos) close = n;
    }
    searched = true;
    // Without "*" or "/" ahead, text rules reach past the run.
    if (starOrSlash == n) break;
    const WideChar c = run[i];
    const WideChar d = run[i + 1];
    // "--": the line comment rule, one character of text.
    if (c == u'-' && d == u'-') {
      ++i;
      continue;
    }
    // "#" and nothing but "-", "/" and ":" to the run's end may be a date
    // that goes on after the run.
    if (c == u'#' && forms.DatesInComments &&
        run.find_first_not_of(u"-/:", i + 1) == npos)
      break;
    size_t closeLength = 0;
    if (c == u'*') {
      if (forms.CloseTakesStars) {
        if (starsEnd <= i) {
          starsEnd = run.find_first_not_of(u'*', i);
          if (starsEnd == npos) starsEnd = n;
        }
        if (starsEnd < n && run[starsEnd] == u'/') closeLength = starsEnd + 1 - i;
      } else if (d == u'/') {
        closeLength = 2;
      }
    }
    if (closeLength == n - i) {
      // The closing rule takes the rest of the run.
      i = n;
      if (CommentDepth > 0)
        --CommentDepth;
      else
        closed = true;
      break;
    }
    if (c == u'/' && d == u'*') {
      if (!forms.OnlyHintNests) {
        ++CommentDepth;
        i += 2;
      } else if (n - i == 3 && run[i + 2] == u'+') {
        ++CommentDepth;
        i += 2;
      } else {
        ++i;
      }
      continue;
    }
    // The operator-run rule: the run up to its first "*/" ends the comment
    // (or one level of it), else its first character is text.
    if (close < n) {
      i = close + 2;
      if (!forms.RunClosesOneLevel) {
        CommentDepth = 0;
        closed = true;
        break;
      }
      if (CommentDepth > 0) {
        --CommentDepth;
        continue;
      }
      closed = true;
      break;
    }
    ++i;
  }
  TruncateMatch(std::min(i, n));
  Collect();
  if (closed) FinishLiteral(cBlockComment);
}

void TLzCustomLexer::OpenComment() {
  if (InQuotedForm()) {
    TruncateMatch(MatchText.size() - 1);
    Collect();
    return;
  }
  if (TextLineMode) {
    ReturnToken(cOperator);
    return;
  }
  // The comment's first steps are taken over the run of operator
  // characters "/*" begins.
  CommentDepth = 0;
  SetStartState(scComment);
  ClearBuffer();
  TakeCommentRun(2);
}

void TLzCustomLexer::OpenPrefixedString() {
  if (StartCondition == scString) {
    TruncateMatch(MatchText.size() - 1);
    Collect();
  } else if (InQuotedForm()) {
    Collect();
  } else {
    OpenLiteral(scString);
  }
}

void TLzCustomLexer::OpenString() {
  if (InQuotedForm()) {
    Collect();
    return;
  }
  OpenLiteral(scString);
  ScanQuoteBackslashQuote();
}

bool TLzCustomLexer::ScanQuoteBackslashQuote() {
  const int32_t first = NextChar();
  if (first == u'\\') {
    const int32_t second = NextChar();
    if (second == u'\'') {
      AppendToBuffer(u"\\'", 2);
      FinishLiteral(cString);
      return true;
    }
    if (second >= 0) UnreadChar(static_cast<WideChar>(second));
  }
  if (first >= 0) UnreadChar(static_cast<WideChar>(first));
  return false;
}

void TLzCustomLexer::StringRun() {
  Collect();
  const int32_t next = PeekChar();
  if (next == u'\n') {
    NextChar();
    AppendCharToBuffer(u'\n');
  } else if (next == u'\\') {
    NextChar();
    AppendCharToBuffer(u'\\');
    const int32_t after = NextChar();
    if (after >= 0) AppendCharToBuffer(static_cast<WideChar>(after));
  }
}

void TLzCustomLexer::QuotedRun() {
  Collect();
  if (PeekChar() == u'\n') {
    NextChar();
    AppendCharToBuffer(u'\n');
  }
}

void TLzCustomLexer::LineComment() {
  if (StartCondition == scComment || InQuotedForm()) {
    // The first character is text. So is each further "-" of the run of
    // them the match starts with, but the last: the same rules start at
    // each of them and end where they end from the first, so the line
    // comment rule would take each (one walk each to the line's end).
    const size_t dashes = std::min(WideStringView(MatchText).find_first_not_of(u'-'), MatchText.size());
    TruncateMatch(dashes > 2 ? dashes - 1 : 1);
    Collect();
  } else {
    ReturnToken(cLineComment);
  }
}

void TLzCustomLexer::ScanDecimal() {
  if (MatchText.back() == u'.' && PeekChar() == u'.') {
    TruncateMatch(MatchText.size() - 1);
    ReturnToken(cInteger);
  } else {
    ReturnToken(cNumber);
  }
}

bool TLzCustomLexer::ReturnWholeQuoted(int32_t Code) {
  if (PeekChar() == MatchText.back()) {
    TruncateMatch(1);
    return false;
  }
  ReturnToken(Code);
  return true;
}

void TLzCustomLexer::ScanWord(int32_t& FoundCode) {
  int32_t code = 0;
  if (FindKeyword(MatchText, code)) {
    FoundCode = code;
    ReturnToken(code);
  } else {
    ReturnToken(cIdentifier);
  }
}

void TLzCustomLexer::OperatorRunInComment() {
  const size_t close = WideStringView(MatchText).find(u"*/");
  if (close != WideStringView::npos) {
    TruncateMatch(close + 2);
    CloseLiteral(cBlockComment);
    CommentDepth = 0;
  } else {
    TakeCommentRun(1);
  }
}

size_t TLzCustomLexer::CommentOpenerCut(WideStringView Run) {
  // "--" is looked for only before the first "/*" (the rest of a long run may
  // be read by many matches).
  const size_t slashStar = std::min(Run.size(), Run.find(u"/*"));
  return std::min(slashStar, Run.substr(0, slashStar).find(u"--"));
}

size_t TLzCustomLexer::WithoutTrailingSigns(WideStringView Run, size_t N) {
  while (N > 1 && (Run[N - 1] == u'+' || Run[N - 1] == u'-')) {
    for (size_t i = 0; i + 1 < N; ++i)
      if (IsOperatorChar(Run[i])) return N;
    --N;
  }
  return N;
}

void TLzCustomLexer::ReturnOperatorRun(size_t N, WideStringView Punctuation, WideStringView CutSet,
                                       int32_t ConcatCode) {
  if (N == 0) N = 1;  // a run always keeps its first character
  TruncateMatch(N);
  const WideStringView text = MatchText;
  const WideChar first = text[0];
  if (N == 1 && (IsOneOf(first, Punctuation) || first == u'@')) {
    ReturnChar(first);
  } else if (N >= 2 && IsOneOf(text[N - 2], u"*+-/<=>") && IsOneOf(text[N - 1], CutSet)) {
    TruncateMatch(N - 1);
    if (N - 1 == 1)
      ReturnChar(first);
    else
      ReturnToken(cOperator);
  } else if (text == u".*") {
    TruncateMatch(1);
    ReturnChar(u'.');
  } else if (N >= 2 && first == u'@') {
    TruncateMatch(1);
    ReturnChar(u'@');
  } else if (N >= 2 && text[0] == u'|' && text[1] == u'|') {
    TruncateMatch(2);
    ReturnToken(ConcatCode);
  } else {
    ReturnToken(cOperator);
  }
}

int ScanTextToTokenList(TLzCustomLexer& Lexer, WideStringView Text, TSourceTokenList& List) {
  if (!List.OwnsTokens) throw ETessaroError(u"ScanTextToTokenList: the list must own its tokens");
  if (Text.size() > lzlexlib::kMaxInputLength) throw ETessaroError(u"input buffer overflow");
  // The list keeps the text (in the buffer of its last text when it has
  // one): the tokens' texts are spans of it.
  WideString kept = List.TextBuffer(Text.size());
  kept.assign(Text);
  Lexer.UseKeptInput(List.KeepText(std::move(kept)));
  Lexer.Reset();
  ReserveTokensFor(List, Text);
  return Lexer.ScanIntoList(List);
}

namespace lzlexlib {

// Classes of units for the token estimate.
inline bool IsWordUnit(WideChar c) {
  const unsigned u = c;
  const unsigned lower = u | 0x20u;  // ASCII letters folded to lower case
  return lower - u'a' <= 25u || u - u'0' <= 9u || u == u'_' || u == u'@' || u == u'#' || u == u'$' ||
         u >= 0x80u;
}
inline bool IsBlankUnit(WideChar c) { return c == u' ' || c == u'\t'; }

// Position of the first unit at or after From that ends a run closed by
// Close (just past Close), or Size when the text ends first.
inline size_t PastClose(const WideChar* Text, size_t From, size_t Size, WideStringView Close) {
  const size_t at = WideStringView(Text, Size).find(Close, From);
  return at == WideStringView::npos ? Size : at + Close.size();
}

// About the tokens of a piece of text, as most scanners cut it: a run of
// word units, a run of blanks, a line break (CR LF, CR or LF), a line or
// block comment, a quoted text, and any other unit, one each.
size_t CountRoughTokens(const WideChar* Text, size_t Size) {
  size_t count = 0;
  for (size_t i = 0; i < Size; ++count) {
    const WideChar c = Text[i];
    const WideChar next = i + 1 < Size ? Text[i + 1] : WideChar(0);
    if (IsWordUnit(c)) {
      while (++i < Size && IsWordUnit(Text[i])) {
      }
    } else if (IsBlankUnit(c)) {
      while (++i < Size && IsBlankUnit(Text[i])) {
      }
    } else if (c == u'\r') {
      i += next == u'\n' ? 2 : 1;
    } else if (c == u'-' && next == u'-') {
      const size_t end = WideStringView(Text, Size).find_first_of(u"\r\n", i);
      i = end == WideStringView::npos ? Size : end;
    } else if (c == u'/' && next == u'*') {
      i = PastClose(Text, i + 2, Size, u"*/");
    } else if (c == u'\'' || c == u'"') {
      i = PastClose(Text, i + 1, Size, WideStringView(&Text[i], 1));
    } else {
      ++i;
    }
  }
  return count;
}

// A text is estimated from windows of it: at most 64, each of this many
// units, spread evenly, together at most a sixteenth of the text.
constexpr size_t kWindowUnits = 1024;
constexpr size_t kMostWindows = 64;
// Texts shorter than this are counted in fewer than four windows: their
// room is one token per three characters.
constexpr size_t kShortText = size_t{1} << 16;

}  // namespace lzlexlib

size_t EstimatedTokenCount(WideStringView Text) {
  using namespace lzlexlib;
  const size_t n = Text.size();
  if (n <= kWindowUnits) return CountRoughTokens(Text.data(), n);
  const size_t windows = std::clamp<size_t>(n / 16 / kWindowUnits, 1, kMostWindows);
  // The first window at the start, the last one ending at the end.
  const size_t step = windows > 1 ? (n - kWindowUnits) / (windows - 1) : 0;
  size_t tokens = 0;
  for (size_t w = 0; w < windows; ++w) tokens += CountRoughTokens(Text.data() + w * step, kWindowUnits);
  return static_cast<size_t>(static_cast<double>(tokens) * static_cast<double>(n) /
                             static_cast<double>(windows * kWindowUnits));
}

size_t TokenRoomFor(WideStringView Text) {
  if (Text.size() < lzlexlib::kShortText) return Text.size() / 3;
  const size_t estimate = EstimatedTokenCount(Text);
  return estimate + estimate / 8;
}

void ReserveTokenRoom(TSourceTokenList& List, size_t Room) {
  auto& items = List.Items;
  const size_t wanted = items.size() + Room + 16;
  if (wanted <= items.capacity()) return;
  items.reserve(items.empty() ? wanted : std::max(wanted, items.capacity() * 4));
  chunksource::AdviseHugePages(items.SlotsFrom(items.size()),
                               (items.capacity() - items.size()) * sizeof(TSourceToken*));
}

void ReserveTokensFor(TSourceTokenList& List, WideStringView Text) {
  ReserveTokenRoom(List, TokenRoomFor(Text));
}
