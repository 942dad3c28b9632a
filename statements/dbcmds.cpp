/*
 * Decides whether a statement starts at a token and makes it, from per-dialect tables of start
 * patterns. Each table is built once per process by its dialect under a lock and indexed by the
 * first entry of each token code. Every recogniser shares it until AddCmd gives that recogniser
 * its own copy. Lookup jumps to the first entry of the token's code, and MatchFrom compares up to
 * six following solid words, returning the first complete pattern. NewDelimitedStatement runs the
 * shared first steps, ByToken, the table, the KeepsInside rules and the type-to-class steps in
 * that order; MarkInsertRun and MarkGrantRun set tokens to claimed.
 */
#include "statements/dbcmds.h"

#include <algorithm>
#include <initializer_list>
#include <mutex>

#include "core/sourcetoken.h"
#include "platform/textcompare.h"
#include "statements/simplestmts.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

namespace lzrecog {

// The text lower-cased equals the pattern word (compared as SameWideText does),
// without a lower-cased copy for text in ASCII, where lowering leaves the
// comparison as it is.
bool SameLoweredWord(WideStringView Text, WideStringView Word) {
  // Lengths must agree first. "SeLeCt" against "select" goes to SameWideText directly; only text
  // with a code unit of 0x80 or above is lowered into a copy.
  if (Text.size() != Word.size()) return false;
  for (WideChar c : Text)
    if (c >= 0x80) return SameWideText(WideLowerCaseText(Text), Word);
  return SameWideText(Text, Word);
}

namespace {

// Token codes from cBlockComment through cLineBreak, plus any semicolon token; T must not be null.
bool IsLayoutOrDelimiter(const TSourceToken* T) {
  return (T->TokenCode >= cBlockComment && T->TokenCode <= cLineBreak) ||
         T->TokenType == ttSemicolon;
}

}  // namespace

TSourceToken* NextSolid(const TSourceToken* T) {
  return T != nullptr && T->Container() != nullptr ? T->Container()->SolidNeighbour(T, 1, false)
                                                 : nullptr;
}

TSourceToken* PrevSolid(const TSourceToken* T) {
  return T != nullptr && T->Container() != nullptr ? T->Container()->SolidNeighbour(T, -1, false)
                                                 : nullptr;
}

// A SELECT follows the opening parenthesis T, with only further opening
// parentheses in between.
bool SelectFollowsParen(const TSourceToken* T) {
  if (T == nullptr || T->Container() == nullptr) return false;
  return T->Container()->FindTokenCodeAhead(T->ListIndex, kwSelect, 1, u"(") > 0;
}

bool HasCode(const TSourceToken* T, int32_t Code) { return T != nullptr && T->TokenCode == Code; }
bool HasType(const TSourceToken* T, uint8_t Type) { return T != nullptr && T->TokenType == Type; }
bool IsWord(const TSourceToken* T, WideStringView Word) {
  return T != nullptr && SameLoweredWord(T->SourceCode, Word);
}
int CurType(const TCustomSqlStatement* Current) {
  return Current != nullptr ? Current->SqlStatementType : -1;
}
// Context rules every dialect shares for a SELECT, DELETE or UPDATE met inside
// a statement: true when the token stays in the current statement.
bool KeepsInside(int MatchedType, TSourceToken* Token, TSourceToken* Prev,
                 TCustomSqlStatement* Current) {
  // SELECT stays after an opening parenthesis, after UNION, INTERSECT, MINUS, EXCEPT or RETURN,
  // and after AS inside CREATE TABLE or CREATE VIEW. It also stays after ALL preceded by UNION.
  // DELETE stays only after ON, and UPDATE after ON or FOR, as in ON UPDATE CASCADE or FOR UPDATE.
  switch (MatchedType) {
    case stSelect:
      if (HasType(Prev, ttLeftParenthesis)) return true;
      if (Prev != nullptr &&
          (Prev->TokenCode == kwUnion || Prev->TokenCode == kwIntersect ||
           Prev->TokenCode == kwMinus || Prev->TokenCode == kwExcept ||
           Prev->TokenCode == kwReturn))
        return true;
      if (HasCode(Prev, kwAs) &&
          (CurType(Current) == stCreateTable || CurType(Current) == stCreateView))
        return true;
      return HasCode(Prev, kwAll) && HasCode(PrevSolid(Prev), kwUnion);
    case stDelete:
      return HasCode(Prev, kwOn);
    case stUpdate: {
      if (HasCode(Prev, kwOn) || HasCode(Prev, kwFor)) return true;
      TSourceToken* next = NextSolid(Token);
      // UPDATE followed by an opening parenthesis stays, e.g. UPDATE(col), unless the parenthesis
      // leads to a SELECT: UPDATE (SELECT ...) starts a statement.
      return HasType(next, ttLeftParenthesis) && !SelectFollowsParen(next);
    }
    default:
      return false;
  }
}

// Status "claimed" on every token after the INSERT token through the first solid
// VALUES, GO, delimiter, SELECT, EXECUTE or EXEC (included), else to the end.
// The head of the INSERT before its target (TOP, its parenthesised count,
// PERCENT, INTO) and a parenthesised target, INSERT INTO (SELECT ...) x SELECT
// ..., are claimed whole: a SELECT in those parentheses is a derived table or a
// subquery and ends nothing.
void MarkInsertRun(TSourceToken* InsertToken) {
  TSourceTokenList* list = InsertToken->Container();
  if (list == nullptr || InsertToken->ListIndex < 0) return;
  const int count = list->GetCount();
  auto endsRun = [](const TSourceToken* t) {
    return t->TokenCode == kwGo || t->TokenType == ttSemicolon;
  };
  // True while the tokens before the INSERT target are read.
  bool head = true;
  for (int i = InsertToken->ListIndex + 1; i < count; ++i) {
    // A blank not made is claimed without making it.
    if (list->Items.ClaimUnmadeBlank(static_cast<size_t>(i))) continue;
    TSourceToken* t = list->GetSourceTokens(i);
    // The token is claimed before any test, so non-solid tokens and the terminating VALUES,
    // SELECT, EXEC, GO or delimiter are claimed too.
    t->TokenStatus = tsClaimed;
    if (!t->IsSolid()) continue;
    if (head) {
      if (t->TokenType == ttLeftParenthesis) {
        // The group to its closing parenthesis; a GO or delimiter inside still
        // ends the run.
        int depth = 1;
        // A GO or delimiter at any depth returns from the whole run, already claimed. The loop
        // leaves i one past the closing parenthesis: for TOP (5) INTO t it leaves at INTO, and --i
        // brings it back to ) so the outer ++i reaches INTO.
        for (++i; i < count && depth > 0; ++i) {
          if (list->Items.ClaimUnmadeBlank(static_cast<size_t>(i))) continue;
          TSourceToken* g = list->GetSourceTokens(i);
          g->TokenStatus = tsClaimed;
          if (!g->IsSolid()) continue;
          if (endsRun(g)) return;
          if (g->TokenType == ttLeftParenthesis) ++depth;
          if (g->TokenType == ttRightParenthesis) --depth;
        }
        --i;
        continue;
      }
      // TOP, PERCENT and INTO keep the head open. The first other solid token ends it and is then
      // tested as a terminator, so INSERT SELECT ... stops at that SELECT, while the target name
      // of INSERT INTO t does not.
      if (IsWord(t, u"top") || IsWord(t, u"percent") || IsWord(t, u"into")) continue;
      head = false;
    }
    if (t->TokenCode == kwValues || endsRun(t) || t->TokenCode == kwSelect ||
        t->TokenCode == kwExecute || t->TokenCode == kwExec)
      break;
  }
}

// Status "claimed" on the solid tokens after GRANT up to (not including) the first GO,
// delimiter or TO.
void MarkGrantRun(TSourceToken* GrantToken) {
  TSourceTokenList* list = GrantToken->Container();
  if (list == nullptr || GrantToken->ListIndex < 0) return;
  for (int i = GrantToken->ListIndex + 1; i < list->GetCount(); ++i) {
    // Non-solid entries are passed over by their type without calling GetSourceTokens; the
    // stopping GO, delimiter or TO is left unclaimed.
    if (!TSourceToken::IsSolidType(list->TokenTypeAt(i))) continue;
    TSourceToken* t = list->GetSourceTokens(i);
    if (!t->IsSolid()) continue;
    if (t->TokenCode == kwGo || t->TokenType == ttSemicolon || t->TokenCode == kwTo) break;
    t->TokenStatus = tsClaimed;
  }
}

TCustomSqlStatement* Make(TLzStmtClass Class, uint8_t Vendor) {
  return NewStatementOfClass(Class, Vendor);
}

// A new statement whose type is then the matched type.
TCustomSqlStatement* MakeMatched(TLzStmtClass Class, uint8_t Vendor, int MatchedType) {
  TCustomSqlStatement* s = NewStatementOfClass(Class, Vendor);
  s->SqlStatementType = static_cast<uint16_t>(MatchedType);
  return s;
}

// An unknown statement carrying the matched type.
TCustomSqlStatement* MakeUnknown(uint8_t Vendor, int MatchedType) {
  auto* s = new TUnknownSqlStatement(Vendor);
  s->SqlStatementType = static_cast<uint16_t>(MatchedType);
  return s;
}



TCustomSqlStatement* MakeStep(const TLzStartStep& Step, uint8_t Vendor, int MatchedType) {
  // Own makes the class with its own type. Matched stamps the matched type, and any other step
  // Type is stamped as the statement type itself.
  if (Step.Type == lzstart::Own) return Make(Step.Class, Vendor);
  return MakeMatched(Step.Class, Vendor, Step.Type == lzstart::Matched ? MatchedType : Step.Type);
}

}  // namespace lzrecog

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

void TLzSqlCmds::AddCmd(TLzCmdTable Which, int32_t Code,
                        std::initializer_list<const char16_t*> Words, uint16_t Type) {
  TLzSqlCmd cmd;
  cmd.TokenCode = Code;
  // Words past the sixth are dropped and unset ones stay empty, which ends the pattern in
  // MatchFrom.
  size_t k = 0;
  for (const char16_t* w : Words)
    if (k < cmd.Words.size()) cmd.Words[k++] = w;
  cmd.StatementType = Type;
  // While SharedTable builds, entries are appended in place and indexed once by SharedTable at the
  // end.
  if (FBuilding != nullptr) {
    FBuilding->Entries.push_back(std::move(cmd));
    return;
  }
  // Otherwise the table is copied on write for this recogniser alone: the kept StartsNothingInside
  // answers are dropped, and the current table (shared or already its own) is copied, extended and
  // re-indexed. Other recognisers keep the shared one.
  FInside.clear();
  // An entry of this recogniser's own: the shared table is copied first.
  auto own = std::make_shared<TIndexedTable>();
  own->Entries = Indexed(Which).Entries;
  own->Entries.push_back(std::move(cmd));
  own->Index();
  FTables[Which] = std::move(own);
}

void TLzSqlCmds::TIndexedTable::Index() {
  int32_t top = -1;
  for (const TLzSqlCmd& e : Entries) top = std::max(top, e.TokenCode);
  FirstEntry.assign(static_cast<size_t>(top + 1), -1);
  // Entries are walked backwards so each code ends with its lowest index, e.g. codes 5, 7, 5 give
  // FirstEntry[5] = 0 and FirstEntry[7] = 1; negative codes are left out and an empty table gets
  // an empty index.
  for (size_t i = Entries.size(); i-- > 0;)
    if (Entries[i].TokenCode >= 0)
      FirstEntry[static_cast<size_t>(Entries[i].TokenCode)] = static_cast<int32_t>(i);
}

std::shared_ptr<const TLzSqlCmds::TIndexedTable> TLzSqlCmds::SharedTable(TLzCmdTable Which) {
  using namespace lzrecog;
  // The lock serialises building and reading of the per-process tables and is held while a
  // dialect's BuildCmds fills a table through a builder with FBuilding set. A vendor without a
  // dialect gets an indexed empty table, built once like the rest.
  static std::mutex lock;
  static std::array<std::shared_ptr<const TIndexedTable>, 256> tables;
  std::lock_guard<std::mutex> guard(lock);
  if (!tables[Which]) {
    auto table = std::make_shared<TIndexedTable>();
    if (const TLzStatementDialect* dialect = TLzStatementDialect::Of(Which)) {
      TLzSqlCmds builder;
      builder.FBuilding = table.get();
      dialect->BuildCmds(builder, Which);
    }
    table->Index();
    tables[Which] = std::move(table);
  }
  return tables[Which];
}

// ---------------------------------------------------------------------------
// Matching
// ---------------------------------------------------------------------------

int32_t TLzSqlCmds::Lookup(TSourceToken* Token, TLzCmdTable Which) {
  // HasEntriesFor makes FirstOf non-negative before the cast to size_t; an identifier or a code
  // without entries gives stUnknown.
  if (Token == nullptr || !HasEntriesFor(Token->TokenCode, Which)) return stUnknown;
  const TIndexedTable& table = Indexed(Which);
  return MatchFrom(Token, table.Entries, static_cast<size_t>(table.FirstOf(Token->TokenCode)));
}

int32_t TLzSqlCmds::MatchFrom(TSourceToken* Token, const std::vector<TLzSqlCmd>& Table,
                              size_t First) {
  using namespace lzrecog;
  int32_t result = stUnknown;
  if (Token == nullptr || Token->TokenCode == cIdentifier) return result;
  // depth is one more than the furthest word position any entry of the code has matched so far.
  // Entries of a code stand together from First on, so once one is met a different code ends the
  // search. A mismatch at position k that an earlier entry matched (depth > k) also ends it with
  // the fallback result, and "*" is accepted only at a position no earlier entry matched.
  int depth = 0;
  // The solid tokens after Token, found once for all the entries of its code.
  TSourceToken* after[7] = {Token};
  int found = 0;
  for (size_t i = First; i < Table.size(); ++i) {
    const TLzSqlCmd& entry = Table[i];
    if (entry.TokenCode != Token->TokenCode) {
      if (depth == 0) continue;
      return result;  // the entries of the token's code are passed
    }
    depth = std::max(depth, 1);
    TSourceToken* t = Token;
    bool nextEntry = false;
    for (int k = 1; k <= 6; ++k) {
      const WideString& word = entry.Words[static_cast<size_t>(k - 1)];
      if (word.empty()) return entry.StatementType;  // first complete pattern wins
      // The blank word makes this entry's type the fallback result, and the entry then goes on to
      // compare the blank against the next token.
      if (word == u" ") result = entry.StatementType;
      // Solid successors are found lazily and shared by all entries of the code; found counts how
      // many are cached in after.
      if (found < k) {
        after[k] = NextSolid(after[k - 1]);
        found = k;
      }
      t = after[k];
      // Running out of tokens answers the fallback found so far.
      if (t == nullptr) return result;
      bool matched = (word == u"*" && depth <= k) || SameLoweredWord(t->SourceCode, word);
      if (!matched) {
        if (depth > k) return result;
        nextEntry = true;
        break;
      }
      depth = std::max(depth, k + 1);
    }
    if (!nextEntry) return entry.StatementType;  // all six words matched
  }
  return result;
}

// ---------------------------------------------------------------------------
// Creators
// ---------------------------------------------------------------------------

TCustomSqlStatement* TLzSqlCmds::NewStatementAt(TSourceToken* Token, uint8_t Vendor,
                                                 uint8_t State,
                                                 TCustomSqlStatement* CurrentStatement) {
  // LastType is reset even when no statement is made.
  LastType = stUnknown;
  if (Token == nullptr) return nullptr;
  const TLzStatementDialect* dialect = DialectOf(Vendor);
  if (dialect == nullptr) return nullptr;
  return dialect->NewStatement(*this, Token, Vendor, State, CurrentStatement);
}

const TLzStatementDialect* TLzSqlCmds::DialectOf(uint8_t Vendor) {
  // The dialect is cached for the last vendor asked; a vendor without one falls back to the Oracle
  // dialect.
  if (FDialectVendor != Vendor) {
    FDialect = TLzStatementDialect::Of(Vendor);
    if (FDialect == nullptr) FDialect = TLzStatementDialect::Of(DbVOracle);
    FDialectVendor = Vendor;
  }
  return FDialect;
}

bool TLzSqlCmds::AskStartsNothingInside(int32_t Code, uint8_t Vendor) {
  const TLzStatementDialect* dialect = DialectOf(Vendor);
  // A null dialect answers true. Codes outside 0..0xFFFF are answered but never kept. Inside that
  // range 1 or 2 is stored, so 0 still means not asked, and a change of vendor first clears the
  // kept answers.
  const bool nothing = dialect == nullptr || dialect->StartsNothingInside(*this, Code);
  if (Code < 0 || Code > 0xFFFF) return nothing;
  if (Vendor != FInsideVendor) {
    FInside.clear();
    FInsideVendor = Vendor;
  }
  const size_t code = static_cast<size_t>(Code);
  if (code >= FInside.size()) FInside.resize(code + 1, 0);
  FInside[code] = nothing ? 1 : 2;
  return nothing;
}

bool TLzSqlCmds::StartsAtFirstSteps(TSourceToken* Token, uint8_t Vendor, uint8_t State,
                                    bool WithLists, TCustomSqlStatement*& Result) {
  using namespace lzrecog;
  LastType = stUnknown;
  Result = nullptr;
  // Token must not be null; layout and delimiters decide with no statement.
  if (IsLayoutOrDelimiter(Token)) return true;
  // Between statements an opening parenthesis always decides: a SELECT when one follows, else
  // null.
  if (State == 0 && Token->TokenType == ttLeftParenthesis) {
    if (SelectFollowsParen(Token)) Result = Make(TLzStmtClass::Select, Vendor);
    return true;
  }
  // A WITH decides only when NewWithStatement finds the statement; otherwise the creator goes on
  // with its other checks.
  if (WithLists && State == 0 && Token->TokenCode == kwWith) {
    Result = NewWithStatement(Token, Vendor);
    return Result != nullptr;
  }
  return false;
}

TCustomSqlStatement* TLzSqlCmds::NewWithStatement(TSourceToken* Token, uint8_t Vendor) {
  using namespace lzrecog;
  TSourceTokenList* list = Token->Container();
  if (list == nullptr || Token->ListIndex < 0) return nullptr;
  const int count = list->GetCount();
  // Each AS after the WITH starts a scan for the first DELETE, INSERT, SELECT or UPDATE outside
  // parentheses. CTE bodies are skipped by depth, and names, commas and further AS are passed
  // over. For WITH c AS (SELECT 1) SELECT * FROM c, the inner SELECT is at depth 1, and the outer
  // one makes a SelectWith with LastType stSelect.
  for (int as = Token->ListIndex + 1; as < count; ++as) {
    if (list->GetSourceTokens(as)->TokenCode != kwAs) continue;
    int depth = 0;
    for (int i = as + 1; i < count; ++i) {
      TSourceToken* t = list->GetSourceTokens(i);
      if (!t->IsSolid()) continue;
      if (t->TokenType == ttLeftParenthesis) {
        ++depth;
        continue;
      }
      if (t->TokenType == ttRightParenthesis) {
        --depth;
        continue;
      }
      if (depth != 0) continue;
      TCustomSqlStatement* s = nullptr;
      switch (t->TokenCode) {
        case kwDelete:
          s = Make(TLzStmtClass::DeleteWith, Vendor);
          LastType = stDelete;
          break;
        case kwInsert:
          s = Make(TLzStmtClass::InsertWith, Vendor);
          LastType = stInsert;
          s->NodeMark = 1;
          MarkInsertRun(t);
          break;
        case kwSelect:
          s = Make(TLzStmtClass::SelectWith, Vendor);
          LastType = stSelect;
          break;
        case kwUpdate:
          s = Make(TLzStmtClass::UpdateWith, Vendor);
          s->NodeMark = 1;
          LastType = stUpdate;
          break;
        default:
          break;
      }
      if (s != nullptr) {
        // Every token from after WITH through the keyword found is claimed; for INSERT,
        // MarkInsertRun has already claimed onward from it.
        for (int j = Token->ListIndex + 1; j <= i; ++j)
          list->GetSourceTokens(j)->TokenStatus = tsClaimed;
        return s;
      }
    }
  }
  return nullptr;
}

TCustomSqlStatement* TLzSqlCmds::NewDelimitedStatement(const TLzDelimitedStarts& Starts,
                                                       TSourceToken* Token, uint8_t Vendor,
                                                       uint8_t State,
                                                       TCustomSqlStatement* Current) {
  using namespace lzrecog;
  TCustomSqlStatement* first = nullptr;
  if (StartsAtFirstSteps(Token, Vendor, State, Starts.WithLists, first)) return first;
  if (Starts.ByToken != nullptr)
    if (TCustomSqlStatement* s = Starts.ByToken(*this, Token, Vendor, State)) return s;
  const int matched = Lookup(Token, Starts.Table);
  // LastType holds the matched type even when the context rules below then return null.
  LastType = static_cast<uint16_t>(matched);
  if (matched == stUnknown)
    return Starts.Unmatched != nullptr ? Starts.Unmatched(*this, Token, Vendor, State) : nullptr;
  if (matched == stSelect || matched == stDelete || matched == stUpdate) {
    // A SELECT inside an INSERT stays there too.
    if (State != 0 && (KeepsInside(matched, Token, PrevSolid(Token), Current) ||
                       (matched == stSelect && CurType(Current) == stInsert)))
      return nullptr;
    if (matched == stSelect) return Make(TLzStmtClass::Select, Vendor);
    if (matched == stDelete) return Make(TLzStmtClass::Delete, Vendor);
    TCustomSqlStatement* s = Make(TLzStmtClass::Update, Vendor);
    // UPDATE gets NodeMark 1, as the WITH form does.
    s->NodeMark = 1;
    return s;
  }
  // Other types go through the dialect's step for the type, else to an unknown statement carrying
  // it.
  if (const TLzStartStep* step = StartStepOf(Starts.Steps, matched))
    return MakeStep(*step, Vendor, matched);
  return MakeUnknown(Vendor, matched);
}
