// The statement recogniser: decides, for one token of a script, whether a
// statement starts there and of which kind, and makes the statement object of
// the matching class. Recognition rests on one table of statement-start
// patterns per dialect and on context rules for keywords met inside a
// statement. This file holds the shared machinery (the pattern matcher, the
// steps every creator begins with, the shared context rules and the one
// creator of the delimited dialects); each dialect's table, and what its
// creator makes, live in its folder (dialects/<d>/<d>cmds.cpp and
// <d>stmtclasses.inc) and are reached through its dialect object.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/lzcodes.h"
#include "core/lzstmttypes.h"
#include "statements/stmtclasses.h"
#include "platform/wstr.h"

class TSourceToken;
class TCustomSqlStatement;
class TLzStatementDialect;

// One statement-start pattern: the code of the first token, the words that must
// follow it, and the statement type the pattern stands for. An empty word ends
// the pattern; the blank word (one space) records the type and lets later
// entries look for a longer match; "*" matches any word where allowed.
struct TLzSqlCmd {
  int32_t TokenCode = 0;
  std::array<WideString, 6> Words;
  uint16_t StatementType = 0;
};

// A pattern as a dialect's table writes it: first code, words, type.
struct TLzCmdDef {
  int32_t Code;
  std::initializer_list<const char16_t*> Words;
  uint16_t Type;
};

class TLzSqlCmds {
 public:
  // A table by the vendor whose dialect builds it (TLzStatementDialect::BuildCmds).
  using TLzCmdTable = uint8_t;

  TLzSqlCmds() = default;
  virtual ~TLzSqlCmds() = default;
  TLzSqlCmds(const TLzSqlCmds&) = delete;
  TLzSqlCmds& operator=(const TLzSqlCmds&) = delete;
  virtual WideString ClassName() const { return u"TLzSqlCmds"; }

  // A new statement (owned by the caller) when one starts at Token, else nil:
  // the creator of the vendor's dialect (the Oracle one for a vendor without a
  // dialect). State is the splitter's state: 0 between statements, any other
  // value while CurrentStatement (which may be nil) is being collected.
  TCustomSqlStatement* NewStatementAt(TSourceToken* Token, uint8_t Vendor, uint8_t State,
                                      TCustomSqlStatement* CurrentStatement);
  // True when NewStatementAt answers nil for every token of Code while a
  // statement is being collected (State other than 0): the creator's answer
  // (TLzStatementDialect::StartsNothingInside), kept per code.
  bool StartsNothingInside(int32_t Code, uint8_t Vendor) {
    const size_t code = static_cast<size_t>(Code);
    if (Vendor == FInsideVendor && code < FInside.size() && FInside[code] != 0) return FInside[code] == 1;
    return AskStartsNothingInside(Code, Vendor);
  }
  // The statement type of the first complete pattern of Table matching at Token;
  // 1 when none matches.
  static int32_t Match(TSourceToken* Token, const std::vector<TLzSqlCmd>& Table) {
    return MatchFrom(Token, Table, 0);
  }
  // Match over the entries from index First on (those before hold other codes).
  static int32_t MatchFrom(TSourceToken* Token, const std::vector<TLzSqlCmd>& Table, size_t First);
  // Match over a dialect's table, started at the first entry of the token's code.
  int32_t Lookup(TSourceToken* Token, TLzCmdTable Which);
  // The table has entries of a token code (none for an identifier's): for a
  // token without, Lookup finds nothing.
  bool HasEntriesFor(int32_t Code, TLzCmdTable Which) {
    return Code != cIdentifier && Indexed(Which).FirstOf(Code) >= 0;
  }

  // A table, built by its dialect once per process and shared by every
  // recogniser until one adds entries of its own (it then gets a copy). A
  // vendor without a dialect has an empty table.
  const std::vector<TLzSqlCmd>& CmdTable(TLzCmdTable Which) { return Indexed(Which).Entries; }
  int32_t EntryCount(TLzCmdTable Which) const {
    return Which < FTables.size() && FTables[Which]
               ? static_cast<int32_t>(FTables[Which]->Entries.size())
               : 0;
  }

  // ---- For the dialects' builders and creators
  void AddCmd(TLzCmdTable Which, int32_t Code, std::initializer_list<const char16_t*> Words,
              uint16_t Type);
  void AddCmds(TLzCmdTable Which, std::span<const TLzCmdDef> Defs) {
    for (const TLzCmdDef& d : Defs) AddCmd(Which, d.Code, d.Words, d.Type);
  }
  // The steps every creator begins with: LastType 1; layout and the delimiter
  // start nothing; between statements an opening parenthesis starts a SELECT
  // when one follows it, and (where WithLists is set) a WITH list starts the
  // statement it leads to. True when these decided; Result is then the answer.
  bool StartsAtFirstSteps(TSourceToken* Token, uint8_t Vendor, uint8_t State, bool WithLists,
                          TCustomSqlStatement*& Result);
  // The creator of the delimited dialects (Oracle, MySQL, DB2), driven by what
  // Starts says of the dialect (see TLzDelimitedStarts).
  TCustomSqlStatement* NewDelimitedStatement(const struct TLzDelimitedStarts& Starts,
                                             TSourceToken* Token, uint8_t Vendor, uint8_t State,
                                             TCustomSqlStatement* Current);
  // The statement of a text that begins with a WITH list, or nil.
  TCustomSqlStatement* NewWithStatement(TSourceToken* Token, uint8_t Vendor);

  // Statement type found by the last recognition; 1 when nothing was recognised.
  uint16_t LastType = stUnknown;

 private:
  // A table's entries and, per token code, the index of its first entry (-1:
  // none), in a vector by code: the recogniser asks at nearly every token.
  struct TIndexedTable {
    std::vector<TLzSqlCmd> Entries;
    std::vector<int32_t> FirstEntry;
    void Index();
    int32_t FirstOf(int32_t Code) const {
      return Code >= 0 && static_cast<size_t>(Code) < FirstEntry.size()
                 ? FirstEntry[static_cast<size_t>(Code)]
                 : -1;
    }
  };
  const TIndexedTable& Indexed(TLzCmdTable Which) {
    if (Which >= FTables.size()) FTables.resize(static_cast<size_t>(Which) + 1);
    if (!FTables[Which]) FTables[Which] = SharedTable(Which);
    return *FTables[Which];
  }
  // The dialect's table, built and indexed on the first request of the process.
  static std::shared_ptr<const TIndexedTable> SharedTable(TLzCmdTable Which);
  // By vendor, as far as the highest vendor asked.
  std::vector<std::shared_ptr<const TIndexedTable>> FTables;
  // Set while a dialect fills a table for SharedTable: AddCmd appends in place.
  TIndexedTable* FBuilding = nullptr;
  // The creator's dialect of the last vendor asked (a splitter asks at nearly
  // every token with the same vendor).
  const TLzStatementDialect* FDialect = nullptr;
  int FDialectVendor = -1;
  const TLzStatementDialect* DialectOf(uint8_t Vendor);
  // StartsNothingInside asking the creator and keeping its answer.
  bool AskStartsNothingInside(int32_t Code, uint8_t Vendor);
  // Per token code, the answer kept for the vendor FInsideVendor (0: not
  // asked yet, 1: nothing starts, 2: may start); cleared when a table changes.
  std::vector<uint8_t> FInside;
  int FInsideVendor = -1;
};

// The context rules and the statement makers the dialects' creators share.
namespace lzrecog {

TSourceToken* NextSolid(const TSourceToken* T);
TSourceToken* PrevSolid(const TSourceToken* T);
// A SELECT follows the opening parenthesis T, with only further opening
// parentheses in between.
bool SelectFollowsParen(const TSourceToken* T);
bool HasCode(const TSourceToken* T, int32_t Code);
bool HasType(const TSourceToken* T, uint8_t Type);
bool IsWord(const TSourceToken* T, WideStringView Word);
// The type of the statement being collected, -1 without one.
int CurType(const TCustomSqlStatement* Current);
// The context rules every dialect shares for a SELECT, DELETE or UPDATE met
// inside a statement: true when the token stays in the current statement. A
// dialect's creator adds its own rules.
bool KeepsInside(int MatchedType, TSourceToken* Token, TSourceToken* Prev,
                 TCustomSqlStatement* Current);
// Status "claimed" on the tokens of an INSERT up to its VALUES, SELECT or
// EXECUTE, and on the object list of a GRANT.
void MarkInsertRun(TSourceToken* InsertToken);
void MarkGrantRun(TSourceToken* GrantToken);

// A new statement of the class.
TCustomSqlStatement* Make(TLzStmtClass Class, uint8_t Vendor);
// A new statement of the class whose type is then the matched type.
TCustomSqlStatement* MakeMatched(TLzStmtClass Class, uint8_t Vendor, int MatchedType);
// An unknown statement carrying the matched type.
TCustomSqlStatement* MakeUnknown(uint8_t Vendor, int MatchedType);
// The statement of a type-to-class step for the matched type.
TCustomSqlStatement* MakeStep(const TLzStartStep& Step, uint8_t Vendor, int MatchedType);

}  // namespace lzrecog

// What the creator of a delimited dialect is made of: the dialect's table,
// whether a WITH list starts a statement, its type-to-class steps (the shared
// steps with its own, statements/stmtclasses.inc) and the statements it starts
// by the token alone. The creator asks, in order: the first steps every creator
// shares; ByToken; the table (no match: Unmatched); the shared context rules of
// a SELECT, DELETE or UPDATE; the steps; else an unknown statement of the
// matched type.
struct TLzDelimitedStarts {
  TLzSqlCmds::TLzCmdTable Table;
  bool WithLists;
  const TLzStartSteps& Steps;
  // A statement the token starts before the table is asked; nil to go on.
  TCustomSqlStatement* (*ByToken)(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                  uint8_t State) = nullptr;
  // A statement the token starts when no pattern matches (it may set
  // LastType); nil for none.
  TCustomSqlStatement* (*Unmatched)(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                    uint8_t State) = nullptr;
};
