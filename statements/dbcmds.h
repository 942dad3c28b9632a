// The statement recogniser: decides, for one token of a script, whether a
// statement starts there and of which kind, and makes the statement object of
// the matching class. Recognition rests on one table of statement-start
// patterns per dialect and on context rules for keywords met inside a statement.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/wstr.h"

class TSourceToken;
class TCustomSqlStatement;

// One statement-start pattern: the code of the first token, the words that must
// follow it, and the statement type the pattern stands for. An empty word ends
// the pattern; the blank word (one space) records the type and lets later
// entries look for a longer match; "*" matches any word where allowed.
struct TLzSqlCmd {
  int32_t TokenCode = 0;
  std::array<WideString, 6> Words;
  uint16_t StatementType = 0;
};

class TLzSqlCmds {
 public:
  // Dialect tables, in the order of the entry counts.
  enum TLzCmdTable : uint8_t { ctMssql = 0, ctOracle, ctDb2, ctMySql, ctAccess, ctTableCount };

  TLzSqlCmds() = default;
  virtual ~TLzSqlCmds() = default;
  TLzSqlCmds(const TLzSqlCmds&) = delete;
  TLzSqlCmds& operator=(const TLzSqlCmds&) = delete;
  virtual WideString ClassName() const { return u"TLzSqlCmds"; }

  // A new statement (owned by the caller) when one starts at Token, else nil.
  // State is the splitter's state: 0 between statements, any other value while
  // CurrentStatement (which may be nil) is being collected.
  TCustomSqlStatement* NewStatementAt(TSourceToken* Token, uint8_t Vendor, uint8_t State,
                                      TCustomSqlStatement* CurrentStatement);
  // The statement type that would start at Token, for the SQL Server grammar.
  int32_t MssqlStatementTypeAt(TSourceToken* Token);

  int32_t LookupMssql(TSourceToken* Token);
  int32_t LookupOracle(TSourceToken* Token);
  int32_t LookupDb2(TSourceToken* Token);
  int32_t LookupMySql(TSourceToken* Token);
  int32_t LookupAccess(TSourceToken* Token);

  // The statement type of the first complete pattern of Table matching at Token;
  // 1 when none matches.
  static int32_t Match(TSourceToken* Token, const std::vector<TLzSqlCmd>& Table);

  // A table, built on first use.
  const std::vector<TLzSqlCmd>& CmdTable(TLzCmdTable Which);
  int32_t EntryCount(TLzCmdTable Which) const { return Counts[Which]; }

  // Statement type found by the last recognition; 1 when nothing was recognised.
  uint16_t LastType = 1;

 protected:
  void BuildMssqlCmds();
  void BuildOracleCmds();
  void BuildDb2Cmds();
  void BuildMySqlCmds();
  void BuildAccessCmds();
  void AddCmd(TLzCmdTable Which, int32_t Code, std::initializer_list<const char16_t*> Words,
              uint16_t Type);

  TCustomSqlStatement* NewMssqlStatement(TSourceToken* Token, uint8_t Vendor, uint8_t State,
                                         TCustomSqlStatement* Current, bool Access);
  TCustomSqlStatement* NewOracleStatement(TSourceToken* Token, uint8_t Vendor, uint8_t State,
                                          TCustomSqlStatement* Current);
  TCustomSqlStatement* NewDb2Statement(TSourceToken* Token, uint8_t Vendor, uint8_t State,
                                       TCustomSqlStatement* Current);
  TCustomSqlStatement* NewMySqlStatement(TSourceToken* Token, uint8_t Vendor, uint8_t State,
                                         TCustomSqlStatement* Current);
  TCustomSqlStatement* NewAccessStatement(TSourceToken* Token, uint8_t Vendor, uint8_t State,
                                          TCustomSqlStatement* Current);
  // SELECT, DELETE or UPDATE of the Oracle, MySQL and DB2 creators.
  TCustomSqlStatement* NewQueryOrChange(int Matched, TSourceToken* Token, uint8_t Vendor,
                                        uint8_t State, TCustomSqlStatement* Current);
  // The statement of a text that begins with a WITH list, or nil.
  TCustomSqlStatement* NewWithStatement(TSourceToken* Token, uint8_t Vendor);

  std::array<std::vector<TLzSqlCmd>, ctTableCount> Tables;
  std::array<int32_t, ctTableCount> Counts{};
};
