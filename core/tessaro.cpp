#include "core/tessaro.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "core/chunksource.h"
#include "core/lzfmtopt.h"
#include "core/lzlexlib.h"
#include "core/parserfactory.h"
#include "core/texthelpers.h"
#include "platform/errors.h"
#include "platform/fileutil.h"
#include "platform/textcompare.h"

namespace tessaro_driver {

// SQL*Plus command words, in table order.
constexpr const char16_t* kSqlplusCommandWords[] = {
    u"ACC",       u"ACCEPT",  u"A",         u"APPEND",    u"ATTRIBUTE", u"BRE",       u"BREAK",
    u"BTI",       u"BTITLE",  u"C",         u"CHANGE",    u"CL",        u"CLEAR",     u"COL",
    u"COLUMN",    u"COMP",    u"COMPUTE",   u"CONN",      u"CONNECT",   u"COPY",      u"DEF",
    u"DEFINE",    u"DEL",     u"DESC",      u"DESCRIBE",  u"DISC",      u"DISCONNECT", u"ED",
    u"EDIT",      u"EXEC",    u"EXIT",      u"QUIT",      u"GET",       u"HELP",      u"HO",
    u"HOST",      u"I",       u"INPUT",     u"L",         u"LIST",      u"PASSW",     u"PASSWORD",
    u"PAU",       u"PAUSE",   u"PRI",       u"PRINT",     u"PROMPT",    u"REM",       u"REMARK",
    u"REPF",      u"REPFOOTER", u"REPH",    u"REPHEADER", u"R",         u"RUN",       u"SAV",
    u"SAVE",      u"SET",     u"SHO",       u"SHOW",      u"SPO",       u"SPOOL",     u"STA",
    u"START",     u"STORE",   u"TIMI",      u"TIMING",    u"TTI",       u"TTITLE",    u"UNDEF",
    u"UNDEFINE",  u"VAR",     u"VARIABLE",  u"WHENEVER",  u"@",         u"@@",
};
static_assert(std::size(kSqlplusCommandWords) == 76);

// The message of a fault caught around a run step.
WideString FaultMessage(const std::exception& e) {
  if (auto* t = dynamic_cast<const ETessaroError*>(&e)) return t->Message();
  return Utf8ToWide(e.what());
}

WideString NoScannerMessage(uint8_t vendor) {
  return u"No SQL scanner for vendor " + Utf8ToWide(std::to_string(vendor));
}

// The text buffer and the token room of drivers that ended, for the runs of
// the next drivers: a client that makes a driver per script (one per file of
// a folder, one per request) then writes each run into memory already
// touched, as a driver kept for the next run does. The largest of each is
// kept; drivers on several threads share them under a lock. Never freed: a
// driver may end after statics.
struct TSpareRunBuffers {
  std::mutex Lock;
  WideString Text;
  // The text a driver loaded from a file and its output: the rooms the
  // next driver's first run decodes and renders into.
  WideString Input;
  WideString Output;
  TLzPoolVector<TSourceToken*> Tokens;

  static TSpareRunBuffers& Of() {
    static auto* spares = new TSpareRunBuffers;
    return *spares;
  }
};

// A run takes a spare buffer with room for Needed, unless it has more than
// four times that: a small run (a nested driver's) leaves a large one to the
// large runs.
bool FitsRun(size_t Room, size_t Needed) {
  constexpr size_t kSmallRoom = size_t{1} << 16;
  return Room >= Needed && Room <= 4 * Needed + kSmallRoom;
}

// Kept buffers beyond this many bytes lend their pages back to the system,
// which takes them only when it runs short of memory (a page it did not take
// costs nothing to use again).
constexpr size_t kKeptAsTheyAre = chunksource::kKeptLimit;

void LendPagesBack([[maybe_unused]] const void* Data, [[maybe_unused]] size_t Bytes) {
#if __has_include(<sys/mman.h>) && defined(MADV_FREE)
  if (Bytes <= kKeptAsTheyAre) return;
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  // Whole pages past the first one: the buffer's first units stay as written.
  const uintptr_t at = reinterpret_cast<uintptr_t>(Data);
  const uintptr_t begin = (at + page) & ~(page - 1);
  const uintptr_t end = (at + Bytes) & ~(page - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_FREE);
#endif
}

// Text becomes the spare Kept when it is larger (bounded: beyond the bound
// its pages are lent back).
void KeepSpare(WideString& Kept, WideString&& Text) {
  if (Text.capacity() <= Kept.capacity()) return;
  Text.clear();
  LendPagesBack(Text.data(), Text.capacity() * sizeof(WideChar));
  Kept.swap(Text);
}

// A driver's input and output texts become spare rooms.
void KeepTextRooms(TWideStringList& Input, TWideStringList& Output) noexcept {
  try {
    WideString input = Input.TakeJoined(), output = Output.TakeJoined();
    TSpareRunBuffers& spare = TSpareRunBuffers::Of();
    std::lock_guard<std::mutex> lock(spare.Lock);
    KeepSpare(spare.Input, std::move(input));
    KeepSpare(spare.Output, std::move(output));
  } catch (...) {
    // Nothing kept: the texts are freed.
  }
}

// Room takes the spare room Kept when it lacks room for Needed units and the
// spare fits them.
void TakeSpareRoom(WideString& Room, WideString& Kept, size_t Needed) {
  if (Room.capacity() >= Needed) return;
  std::lock_guard<std::mutex> lock(TSpareRunBuffers::Of().Lock);
  if (TWideStringList::RoomFits(Kept.capacity(), Needed)) Room.swap(Kept);
}

// The buffers of a driver's emptied token list become spare ones, each when
// larger than the one kept.
void KeepRunBuffers(TSourceTokenList& List) noexcept {
  try {
    WideString text = List.TextBuffer(0);
    TLzPoolVector<TSourceToken*> tokens;
    List.Items.swap(tokens);
    TSpareRunBuffers& spare = TSpareRunBuffers::Of();
    std::lock_guard<std::mutex> lock(spare.Lock);
    if (text.capacity() > spare.Text.capacity()) {
      LendPagesBack(text.data(), text.capacity() * sizeof(WideChar));
      spare.Text.swap(text);
    }
    if (tokens.capacity() > spare.Tokens.capacity()) {
      LendPagesBack(tokens.data(), tokens.capacity() * sizeof(TSourceToken*));
      spare.Tokens.swap(tokens);
    }
  } catch (...) {
    // Nothing kept: the buffers are freed.
  }
}

// Buffer takes the spare text buffer when it lacks room for Needed units
// and the spare fits the run.
void TakeSpareText(WideString& Buffer, size_t Needed) {
  if (Buffer.capacity() >= Needed) return;
  TSpareRunBuffers& spare = TSpareRunBuffers::Of();
  std::lock_guard<std::mutex> lock(spare.Lock);
  if (FitsRun(spare.Text.capacity(), Needed)) Buffer.swap(spare.Text);
}

// The emptied token list takes the spare token room when it lacks room for
// Needed tokens and the spare fits the run.
void TakeSpareTokens(TSourceTokenList& List, size_t Needed) {
  if (!List.Items.empty() || List.Items.capacity() >= Needed) return;
  TSpareRunBuffers& spare = TSpareRunBuffers::Of();
  std::lock_guard<std::mutex> lock(spare.Lock);
  if (FitsRun(spare.Tokens.capacity(), Needed)) List.Items.swap(spare.Tokens);
}

// With memory short, the spare buffers go first.
void DropSpareRunBuffers() noexcept {
  WideString text;
  TLzPoolVector<TSourceToken*> tokens;
  TSpareRunBuffers& spare = TSpareRunBuffers::Of();
  std::lock_guard<std::mutex> lock(spare.Lock);
  text.swap(spare.Text);
  WideString input, output;
  input.swap(spare.Input);
  output.swap(spare.Output);
  tokens.swap(spare.Tokens);
}

}  // namespace tessaro_driver

using namespace tessaro_driver;

// ---------------------------------------------------------------- construction

TCustomTessaro::TCustomTessaro(uint8_t Vendor)
    : FVendor(Vendor), FOutputCodePage(DefaultCodePage()) {
  FFactory = std::make_unique<TLzParserFactory>(Vendor);
  FDialect = FFactory->Dialect();
  if (FDialect != nullptr) FLexer = FDialect->CreateLexer();
  if (!FLexer) throw ETessaroError(NoScannerMessage(Vendor));
  FDelimiterChar = FDialect->DelimiterChar();
  IsProcessSubstitutionVar = FDialect->ProcessesSqlplusLines();
  IsProcessSqlplusCmd = FDialect->ProcessesSqlplusLines();
  FLexer->PlaceholderAsIdentifier = FPlaceholderAsIdentifier;
  // The driver's parser never parses; it only receives the token list and the error
  // sink. A dialect whose grammar is not available yet still scans and splits.
  FParser = FFactory->CreateParser();
  FLexer->DelimiterChar = FDelimiterChar;
  OnParserTokenError = TLzDefaultTokenErrorHandler{this};
}

TCustomTessaro::~TCustomTessaro() {
  ClearStatements();
  // The scanner lets go of the text the list keeps first.
  if (FLexer) FLexer->SetInput(WideStringView());
  FSourceTokenList.Clear();
  KeepRunBuffers(FSourceTokenList);
  KeepTextRooms(SqlText, FFormattedSqlText);
}

WideString TCustomTessaro::OutputRoom() {
  // The last output goes: its room takes the next one.
  WideString room = FFormattedSqlText.TakeJoined();
  room.clear();
  return room;
}

void TCustomTessaro::ReserveOutput(WideString& Text, size_t Units) {
  if (Text.empty() && !TWideStringList::RoomFits(Text.capacity(), Units)) {
    WideString().swap(Text);  // (an assignment would keep the room)
    TakeSpareRoom(Text, TSpareRunBuffers::Of().Output, Units);
  }
  Text.reserve(Units);
}

// ---------------------------------------------------------------- requests

WideString TCustomTessaro::ToCodeString(const WideString& Var, int32_t Format) {
  // The variable name is an option for the length of this call only.
  struct Restore {
    WideString saved = GlobalFmtOpt->OutputVarname;
    ~Restore() { GlobalFmtOpt->SetOutputVarname(saved); }
  } restore;
  GlobalFmtOpt->SetOutputVarname(Var);
  PrettyPrintAs(Format);
  return FormattedSqlText().GetText();
}

WideString TCustomTessaro::ToHtml(int32_t Format) {
  PrettyPrintAs(Format >= 12 && Format <= 17 ? Format : 12);
  return FormattedSqlText().GetText();
}

WideString TCustomTessaro::ToHtml2(int32_t Format) { return ToHtml(Format); }

WideString TCustomTessaro::ToRTF(int32_t Format) {
  PrettyPrintAs(Format >= 21 && Format <= 23 ? Format : 21);
  return FormattedSqlText().GetText();
}

TWideStringList& TCustomTessaro::FormattedSqlText() {
  if (CheckSyntaxOnly) {
    FFormattedSqlText.Clear();
    FFormattedSqlText.Add(u"Current status is check syntax only,no formatted sql outputted!");
  }
  return FFormattedSqlText;
}

WideString TCustomTessaro::GetSqlText() const { return SqlText.GetText(); }

void TCustomTessaro::SetSqlText(const WideString& Text) { SqlText.SetText(Text); }

void TCustomTessaro::RecordFormattingFault(const std::exception* Fault) noexcept {
  // The hint is made before the record: with memory short it may fail, and
  // the record then stays without it.
  WideString hint;
  try {
    const ETessaroError* own = dynamic_cast<const ETessaroError*>(Fault);
    hint = u"formatting failed: " + (own != nullptr ? own->Message()
                                     : Fault != nullptr ? Utf8ToWide(Fault->what())
                                                        : WideString(u"unknown fault"));
  } catch (...) {
    hint.clear();
  }
  TSyntaxError& r = FSyntaxErrors[static_cast<size_t>(NewErrorRecord())];
  r.Hint = std::move(hint);
  r.ErrorType = 5;
}

int32_t TCustomTessaro::PrettyPrintAs(int32_t Format) {
  // A fault while formatting becomes a recorded error: the statements are then
  // written as their source stands, and no exception leaves the request.
  auto recordFault = [this](const std::exception* Fault) { RecordFormattingFault(Fault); };
  auto guarded = [&](auto&& Step) {
    try {
      Step();
      return true;
    } catch (const std::exception& e) {
      recordFault(&e);
    } catch (...) {
      recordFault(nullptr);
    }
    return false;
  };
  // The answer is the error count, never negative: a refused request or input
  // that could not be read leaves its record, and the record is counted.
  auto errorCount = [this] { return std::max<int32_t>(FErrorCount, 1); };
  if (FRequestRunning) {
    RefuseNestedRequest();
    return errorCount();
  }
  TRequestScope request(*this);
  const int32_t parsed = RunParse();
  if (parsed == 0 && !guarded([&] {
        TLzArenaScope scope(FRunArena.Arena);
        // Formatting writes the case it prints into the tokens.
        const TLzCaseWriting caseWriting;
        FormatStatements(Format);
      }))
    UnmarkLaidOut();
  if (OnAfterFormat) OnAfterFormat(this);
  if (!guarded([&] {
        TLzArenaScope scope(FRunArena.Arena);
        const TLzCaseWriting caseWriting;
        AssembleOutput(Format);
      }))
    FFormattedSqlText.Clear();
  WriteFormattedFile();
  return parsed < 0 ? errorCount() : FErrorCount;
}

// ---------------------------------------------------------------- run

int32_t TCustomTessaro::RefuseNestedRequest() {
  RecordParserError(0, u"A request of this driver is running: no other can start before it ends", u"", 0, 0);
  return -1;
}

int32_t TCustomTessaro::GetRawSqlStatements() {
  if (FRequestRunning) return RefuseNestedRequest();
  TRequestScope request(*this);
  return RunRawSqlStatements();
}

int32_t TCustomTessaro::RunRawSqlStatements() {
  FErrorCount = 0;
  int32_t prepared = 0;
  try {
    prepared = PrepareInput();
  } catch (const std::exception& e) {
    RecordRunFault(u"", e);
    return -FErrorCount;
  }
  if (prepared > 0) return -prepared;
  // What the run makes comes from its arena.
  TLzArenaScope scope(FRunArena.Arena);
  try {
    Tokenize();
  } catch (const std::exception& e) {
    RecordRunFault(u"Tokenlizer error: ", e);
    return -1;
  }
  try {
    return SplitStatements();
  } catch (const std::exception& e) {
    RecordRunFault(u"Fatal error(123):", e);
    return -1;
  }
}

int32_t TCustomTessaro::DoParse() {
  if (FRequestRunning) return RefuseNestedRequest();
  TRequestScope request(*this);
  return RunParse();
}

int32_t TCustomTessaro::RunParse() {
  FErrorCount = 0;
  const int32_t raw = RunRawSqlStatements();
  if (raw < 0) return raw;
  try {
    TLzArenaScope scope(FRunArena.Arena);
    ParseStatements();
  } catch (const std::exception& e) {
    RecordRunFault(u"Fatal error(123):", e);
    return -1;
  }
  return FErrorCount;
}

void TCustomTessaro::RecordRunFault(const char16_t* Prefix, const std::exception& Fault) noexcept {
  const bool memory = dynamic_cast<const std::bad_alloc*>(&Fault) != nullptr;
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      // What the failed run made is of no use: with memory short it goes first.
      if (memory || attempt > 0) {
        DropSpareRunBuffers();
        ClearStatements();
        // The scanner reads the text the list keeps: it lets go of it first.
        if (FLexer) FLexer->SetInput(WideStringView());
        FSourceTokenList.ReleaseBuffers();
      }
      WideString hint = Prefix + FaultMessage(Fault);
      FSyntaxErrors[static_cast<size_t>(NewErrorRecord())].Hint = std::move(hint);
      return;
    } catch (...) {
    }
  }
  // No room even for the text: the record stays, without it.
  NewErrorRecord();
}

// ---------------------------------------------------------------- input preparation

bool TCustomTessaro::IsSqlplusCommandWord(WideStringView Word) {
  // Asked at the first word of every line: a word in ASCII is compared in
  // place with the words of its length (upper-casing it first leaves the
  // comparison as it is); any other word upper-cased first.
  static const auto byLength = [] {
    std::vector<std::vector<WideStringView>> words;
    for (WideStringView w : kSqlplusCommandWords) {
      if (words.size() <= w.size()) words.resize(w.size() + 1);
      words[w.size()].push_back(w);
    }
    return words;
  }();
  const bool ascii = std::all_of(Word.begin(), Word.end(), [](WideChar c) { return c < 0x80; });
  if (ascii) {
    if (Word.size() >= byLength.size()) return false;
    // Units the same when upper-cased: what SameWideText compares.
    auto same = [Word](WideStringView w) {
      for (size_t i = 0; i < w.size(); ++i)
        if (Word[i] != w[i] && WideUpperChar(Word[i]) != WideUpperChar(w[i])) return false;
      return true;
    };
    for (WideStringView w : byLength[Word.size()])
      if (same(w)) return true;
    return false;
  }
  const WideString upper = WideUpperCaseText(Word);
  for (const char16_t* w : kSqlplusCommandWords)
    if (SameWideText(upper, w)) return true;
  return false;
}

bool TCustomTessaro::IsSqlplusCommand(WideStringView Word) const {
  return IsProcessSqlplusCmd && IsSqlplusCommandWord(Word);
}

void TCustomTessaro::ClearInputStream() { FInputStream.clear(); }

int32_t TCustomTessaro::PrepareInput() {
  auto fail = [this](const WideString& hint) {
    FSyntaxErrors[static_cast<size_t>(NewErrorRecord())].Hint = hint;
    return FErrorCount;
  };

  FInputDirectory.clear();
  FInputPath.clear();
  FInputCodePage = 0;
  ClearInputStream();
  ClearStatements();
  // The tokens go with their statements: they point back to them, and a run that
  // fails before scanning must not leave the previous input's tokens behind.
  // The scanner lets go of the text the list keeps first.
  if (FLexer) FLexer->SetInput(WideStringView());
  FSourceTokenList.Clear();
  FSourceTokenList.SetPosition(-1);
  // The last run's objects are gone: its arena goes (at once, unless a client
  // still holds some of them), and this run gets a new one.
  FRunArena.Renew();

  if (!Sqlfilename.empty()) {
    FInputDirectory = ExtractFilePath(Sqlfilename);
    FInputPath = Sqlfilename;
    // Only a missing file is reported missing: a folder, a device or a pipe
    // is a file that cannot be read.
    if (!PathExists(FInputPath)) return fail(Sqlfilename + u" does not exists!");
    WideString error;
    // A driver's first load decodes into the room a driver that ended left.
    if (SqlText.Count() == 0 && SqlText.JoinedText() == nullptr && !SqlText.Sorted()) {
      WideString room;
      TakeSpareRoom(room, TSpareRunBuffers::Of().Input, RegularFileSize(FInputPath));
      if (room.capacity() != 0) SqlText.TakeText(std::move(room));
    }
    if (!SqlText.LoadFromFile(FInputPath, &error, GlobalFmtOpt->MaxReadFileSize, &FInputCodePage))
      return fail(error.empty() ? u"Cannot read " + FInputPath : error);
  }

  if (OnSubstitutionVar && IsProcessSubstitutionVar) {
    try {
      TSubStitutionVarProcess process;
      process.SetOnSubstitutionVar(OnSubstitutionVar);
      process.SqlText = SqlText.GetText();
      process.Process();
      SqlText.SetText(process.SqlText);
    } catch (const std::exception& e) {
      return fail(u"process substitution error: " + FaultMessage(e));
    }
  }

  if (SqlText.Count() == 0) return fail(u"No sql statement!");

  if (GlobalFmtOpt->TrimQuotedCharOfEachline) {
    const WideChar quote = GlobalFmtOpt->QuotedCharOfEachLine;
    for (int i = 0; i < SqlText.Count(); ++i)
      SqlText.SetStrings(i, TrimCharAndBlanks(SqlText[i], quote));
  }

  if (GlobalFmtOpt->RemoveLinebreakBeforeParse) {
    // One blank between the joined lines keeps the last word of a line apart from
    // the first word of the next.
    WideString joined;
    for (int i = 0; i < SqlText.Count(); ++i) {
      if (i > 0) joined += u' ';
      joined += SqlText[i];
    }
    SqlText.Clear();
    SqlText.Add(joined);
  }

  FSourceTokenList.Clear();
  FSourceTokenList.SetPosition(-1);
  try {
    // The lines joined once into a buffer, which the token list keeps and the
    // scanner reads in place: the tokens' texts are spans of it (no second
    // copy of the text). The buffer is the one the list kept from the last
    // run, so a run after a run writes into memory it has touched already.
    // Text loaded or set as a whole and not changed line by line is that
    // buffer already: it is copied as it stands, never cut into lines.
    const WideString* joined = SqlText.JoinedText();
    size_t size = 0;
    if (joined != nullptr)
      size = joined->size();
    else
      for (const WideString& line : SqlText) size += line.size() + 2;
    // A driver new to runs takes the buffers of one that ended.
    FInputStream = FSourceTokenList.TextBuffer(0);
    TakeSpareText(FInputStream, size);
    if (FInputStream.capacity() < size) {
      FInputStream.reserve(size);
      chunksource::AdviseHugePages(FInputStream.data(), FInputStream.capacity() * sizeof(WideChar));
    }
    if (joined != nullptr) {
      FInputStream.assign(*joined);
    } else {
      for (const WideString& line : SqlText) {
        FInputStream += line;
        FInputStream += CRLF;
      }
    }
    const WideString& kept = FSourceTokenList.KeepText(std::move(FInputStream));
    FLexer->UseKeptInput(kept);
    FInputStream.clear();
    const size_t room = TokenRoomFor(kept);
    TakeSpareTokens(FSourceTokenList, room);
    ReserveTokenRoom(FSourceTokenList, room);
  } catch (const std::exception& e) {
    return fail(FaultMessage(e));
  }

  FLexer->Reset();
  if (FParser) {
    FParser->TokenList = &FSourceTokenList;
    FParser->Position = 0;
    FParser->SetOnSyntaxError([this](uint8_t Kind, const WideString& Hint,
                                     const WideString& TokenText, int32_t Line, int32_t Column) {
      return RecordParserError(Kind, Hint, TokenText, Line, Column);
    });
  }
  return 0;
}

// ---------------------------------------------------------------- error table

int32_t TCustomTessaro::NewErrorRecord() {
  if (FErrorCount < MaxSyntaxErrors) ++FErrorCount;
  FSyntaxErrors[static_cast<size_t>(FErrorCount)] = TSyntaxError();
  return FErrorCount;
}

const TSyntaxError& TCustomTessaro::SyntaxErrors(int32_t Index) const {
  static const TSyntaxError none;
  if (Index < 1 || Index > MaxSyntaxErrors) return none;
  return FSyntaxErrors[static_cast<size_t>(Index)];
}

bool TCustomTessaro::RecordParserError(uint8_t Kind, const WideString& Hint,
                                       const WideString& TokenText, int32_t Line, int32_t Column) {
  if (Kind == 8 && FErrorCount >= 1) return true;
  TSyntaxError& r = FSyntaxErrors[static_cast<size_t>(NewErrorRecord())];
  r.Token = TokenText;
  r.Hint = Hint;
  r.ErrorType = Kind;
  r.XPosition = Line;
  r.YPosition = Column < 0 ? 0 : Column;
  return true;
}

void TCustomTessaro::DefaultParserTokenError(TLzCustomParser* /*Sender*/, TSourceToken*& Token,
                                             uint8_t Vendor, const WideString& /*ExpectedTokens*/,
                                             uint8_t& Action, int32_t& RollbackCount,
                                             bool& /*Reserved*/) {
  const TLzDialect* dialect = TLzParserFactory::DialectOf(Vendor);
  if (!Token || Token->TokenCode <= cLastLexicalCode ||
      (dialect != nullptr && dialect->IsReservedForRetry(Token->TokenCode))) {
    Action = 0;
    return;
  }
  Token->TokenCode = cIdentifier;
  Token->TokenType = ttIdentifier;
  Action = 1;
  RollbackCount = 1;
}

WideString TCustomTessaro::ErrorMessages() const {
  WideString text;
  for (int32_t i = 1; i <= FErrorCount; ++i) {
    const TSyntaxError& r = FSyntaxErrors[static_cast<size_t>(i)];
    if (i > 1) text += CRLF;
    if (r.ErrorType == 5 || r.ErrorType == 7) {
      text += u"pretty print error(" + r.Hint + u")";
    } else {
      text += r.Token + u"(" + Utf8ToWide(std::to_string(r.XPosition)) + u"," +
              Utf8ToWide(std::to_string(r.YPosition)) + u")" + u" expected token:" + r.Hint;
    }
  }
  return text;
}

// ---------------------------------------------------------------- lexing

TSourceToken* TCustomTessaro::PrevSignificantToken(int32_t Index) const {
  if (Index > FSourceTokenList.GetCount()) Index = FSourceTokenList.GetCount();
  for (int32_t i = Index - 1; i >= 0; --i) {
    TSourceToken* t = FSourceTokenList.GetSourceTokens(i);
    if (t && t->IsSolid()) return t;
  }
  return nullptr;
}

void TCustomTessaro::ReleaseScannerBuffers() {
  if (FLexer) FLexer->ReleaseBuffers();
}

int32_t TCustomTessaro::ScanNextToken(TSourceToken* Token, bool Records) {
  for (;;) {
    // The fields InitSourceToken sets for a new token, without a text to copy.
    Token->SourceCode.SetSpan(nullptr, 0);
    Token->TokenType = ttNotClassified;
    Token->XPosition = -1;
    Token->YPosition = -1;
    Token->DBObjType = 0;
    Token->TokenCode = 0;
    Token->Vendor = FVendor;
    Token->TokenStatus = tsOriginal;
    Token->CodeSource = 0;
    Token->TokenCode = FLexer->NextToken(*Token);
    if (Token->TokenType == ttReturn && !Records) {
      // Most line breaks are CR LF already: their text stays a span of the input.
      WideString normal = NormalizeLineBreaks(Token->SourceCode);
      if (Token->SourceCode != normal) Token->SourceCode = std::move(normal);
    }
    if (PlaceScanned(*Token, Records)) return Token->TokenCode;
  }
}

bool TCustomTessaro::PlaceScanned(TSourceToken& Token, bool Records) {
  // The last entry is read without making its token.
  const int32_t pos = FSourceTokenList.Position;
  const bool hasLast = pos >= 0 && pos < FSourceTokenList.GetCount();
  const uint8_t lastType = hasLast ? FSourceTokenList.TokenTypeAt(pos) : 0;
  if (lastType == ttReturn && (Token.TokenType == ttWhiteSpace || Token.TokenType == ttReturn)) {
    // Blank lines and the indentation after a line break join that line break.
    FSourceTokenList.JoinScannedText(pos, Token, Records);
    return false;
  }
  if (lastType == ttWhiteSpace && Token.TokenType == ttReturn) {
    // White space at the end of a line prints as nothing.
    TSourceToken* last = FSourceTokenList.GetSourceTokens(pos);
    last->EditRareLayout().RawText = std::move(last->SourceCode);
  }
  if (OnTokenlizerToken) OnTokenlizerToken(this, &Token);
  if (Token.TokenCode != 0) {
    Token.SetContainer(&FSourceTokenList);
    FSourceTokenList.Position += 1;
    Token.ListIndex = FSourceTokenList.Position;
  }
  return true;
}

void TCustomTessaro::ScanInRuns(TScannedRules& Rules) {
  // The scanner matches runs of tokens in one call and hands each over here;
  // a fault of the rules stops the scan (so that the scanner writes back
  // where it stands) and is raised again after it.
  struct TSink final : TLzCustomLexer::TScannedSink {
    TSink(TCustomTessaro& ADriver, TScannedRules& ARules) : Driver(ADriver), Rules(ARules) {}
    bool Take(TSourceToken& Token) override {
      try {
        Token.Vendor = Driver.FVendor;
        if (!Driver.PlaceScanned(Token, true)) return true;  // joined to the entry before
        if (Token.TokenCode <= 0) return false;
        Rules.Apply(Token);
        return true;
      } catch (...) {
        Fault = std::current_exception();
        return false;
      }
    }
    TCustomTessaro& Driver;
    TScannedRules& Rules;
    std::exception_ptr Fault;
  } sink(*this, Rules);
  FLexer->ScanEach(sink);
  if (sink.Fault) std::rethrow_exception(sink.Fault);
}

void TCustomTessaro::Tokenize() {
  FDialect->Tokenize(*this);
  // A string or quoted name the input ended in: the scanner made it a token
  // with the rest of the text, which must not pass as a script without
  // errors. The record shows its first line and the closing character
  // expected.
  const TLzCustomLexer::TOpenLiteral& open = FLexer->OpenAtEnd;
  if (open.Code != 0) RecordParserError(3, WideString(1, open.Closer), open.Head, open.Line, open.Column);
  if (OnAfterTokenize) OnAfterTokenize(this, &FSourceTokenList);
}

void TCustomTessaro::MakeCommandLineToken(TSourceToken* Token) {
  Token->TokenCode = cCommandLine;
  if (Token->TokenType != ttSlash) Token->TokenType = ttCommandLine;
}

TLzDriverStatements* TCustomTessaro::StatementPart() {
  if (!FStatements) {
    // The driver's own, not the run's: made outside the run's arena.
    TLzArenaScope outside(TLzArenaScope::NoArena);
    FStatements = FDialect->NewStatementPart(*this);
  }
  return FStatements.get();
}

void TCustomTessaro::ParseStrToTokenList(TLzComponent* Owner, const WideString& Text,
                                         uint8_t CodeSource, TSourceTokenList* TokenList) {
  if (Text.empty()) return;
  try {
    std::unique_ptr<TLzCustomLexer> lexer = FFactory->CreateLexer();
    if (!lexer) throw ETessaroError(NoScannerMessage(FVendor));
    if (!TokenList) throw ETessaroError(u"No token list");
    lexer->SetInput(WideString(Text) + WideString(CRLF));
    lexer->Reset();
    TokenList->SetPosition(-1);
    for (;;) {
      auto* token = new TSourceToken(Owner);
      // Without an owner the token is freed here unless the list takes it.
      std::unique_ptr<TSourceToken> guard(Owner ? nullptr : token);
      TSourceToken::InitSourceToken(token, WideString(), 1, 0, 0, -1, -1);
      token->TokenCode = lexer->NextToken(*token);
      if (token->TokenCode == 0) {
        if (Owner) delete token;
        break;
      }
      token->CodeSource = CodeSource;
      token->TokenStatus = tsOriginal;
      TokenList->Add(token);
      guard.release();
      TokenList->Position += 1;
      token->SetContainer(TokenList);
      token->ListIndex = TokenList->Position;
    }
  } catch (const std::exception& e) {
    throw ETessaroError(u"In ParseStrToTokenList:" + FaultMessage(e));
  }
}

TCustomSqlStatement* TCustomTessaro::TakeOutStatement(int32_t Index) {
  return StatementPart() != nullptr ? FStatements->TakeOutStatement(Index) : nullptr;
}

bool TCustomTessaro::PutBackStatement(int32_t Index, TCustomSqlStatement* Statement) {
  return StatementPart() != nullptr && FStatements->PutBackStatement(Index, Statement);
}
