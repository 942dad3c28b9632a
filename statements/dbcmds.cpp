#include "statements/dbcmds.h"

#include <initializer_list>

#include "core/sourcetoken.h"
#include "platform/textcompare.h"
#include "statements/simplestmts.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"

namespace dbcmds_cpp {

// Token codes of the SQL Server numbering that the recogniser tests.
enum : int32_t {
  tcLineComment = 257,
  tcBlockComment = 258,
  tcWhiteSpace = 259,
  tcLineBreak = 260,
  tcIdentifier = 264,
  tcLabel = 276,
  tcInsert = 302,
  tcSelect = 301,
  tcDelete = 303,
  tcUpdate = 304,
  tcFor = 306,
  tcWith = 311,
  tcOn = 323,
  tcJoin = 324,
  tcValues = 326,
  tcAll = 339,
  tcAs = 341,
  tcUnion = 342,
  tcThen = 348,
  tcExcept = 352,
  tcMinus = 353,
  tcIntersect = 354,
  tcGrant = 423,
  tcReturn = 427,
  tcBulk = 433,
  tcExec = 439,
  tcExecute = 440,
  tcGo = 463,
  tcTo = 512,
};

// Token types.
enum : uint8_t {
  ttpComma = 23,
  ttpDelimiter = 19,
  ttpOpenParen = 47,
  ttpCloseParen = 48,
};

// Statement types of the context rules.
enum : uint16_t {
  stSelect = 2,
  stDelete = 3,
  stUpdate = 4,
  stInsert = 5,
  stCreateTable = 6,
  stCreateView = 7,
  stMerge = 29,
  stAlterTable = 31,
  stGrant = 55,
  stAlterView = 83,
  stBulkInsert = 95,
  stDeclare = 131,
  stMssqlSet = 203,
  stAccessTransform = 652,
};

// One pattern of a table as written below: first code, words, type.
struct TCmdDef {
  int32_t Code;
  std::initializer_list<const char16_t*> Words;
  uint16_t Type;
};

// The SQL Server statement starts. A first keyword of keyword class 13 comes
// from the scanner with the identifier code, so its entries never match; code
// 296 is the lexical class of TABLE after LOCK. An entry without words hides
// the entries after it for the same first token.
const TCmdDef MssqlCmdDefs[] = {
    // ADD
    {428, {u"counter", u"signature"}, 57},
    {428, {u"signature"}, 57},
    // ALTER
    {426, {u"application", u"role"}, 58},
    {426, {u"assembly"}, 59},
    {426, {u"asymmetric", u"key"}, 60},
    {426, {u"authorization"}, 61},
    {426, {u"certificate"}, 62},
    {426, {u"credential"}, 63},
    {426, {u"database"}, 64},
    {426, {u"endpoint"}, 65},
    {426, {u"fulltext", u"catalog"}, 66},
    {426, {u"fulltext", u"index"}, 67},
    {426, {u"function"}, 45},
    {426, {u"index"}, 68},
    {426, {u"login"}, 69},
    {426, {u"master", u"key"}, 70},
    {426, {u"message", u"type"}, 71},
    {426, {u"partition", u"function"}, 72},
    {426, {u"partition", u"scheme"}, 73},
    {426, {u"proc"}, 43},
    {426, {u"procedure"}, 43},
    {426, {u"queue"}, 74},
    {426, {u"remote", u"service", u"binding"}, 75},
    {426, {u"role"}, 76},
    {426, {u"route"}, 77},
    {426, {u"schema"}, 78},
    {426, {u"service"}, 79},
    {426, {u"service", u"master", u"key"}, 80},
    {426, {u"symmetric", u"key"}, 81},
    {426, {u"table"}, 31},
    {426, {u"trigger"}, 44},
    {426, {u"user"}, 82},
    {426, {u"view"}, 83},
    {426, {u"xml", u"schema", u"collection"}, 84},
    // BACKUP
    {431, {u"database"}, 85},
    {431, {u"certificate"}, 86},
    {431, {u"log"}, 87},
    {431, {u"master", u"key"}, 88},
    {431, {u"service", u"master", u"key"}, 89},
    // BEGIN
    {351, {u"catch"}, 208},
    {351, {u"conversation", u"timer"}, 90},
    {351, {u"dialog"}, 91},
    {351, {u"distributed"}, 92},
    {351, {u"tran"}, 93},
    {351, {u"transaction"}, 93},
    {351, {u"try"}, 207},
    // BREAK
    {432, {}, 94},
    // BULK
    {433, {u"insert"}, 95},
    // CHECKPOINT
    {518, {u" "}, 227},
    // CLOSE
    {429, {u" "}, 96},
    {429, {u"all", u"symmetric", u"keys"}, 98},
    {429, {u"master", u"key"}, 97},
    {429, {u"symmetric", u"key"}, 98},
    // COMMIT
    {419, {u" "}, 219},
    {419, {u"work"}, 219},
    {419, {u"tran"}, 219},
    {419, {u"transaction"}, 219},
    // CONTINUE
    {430, {}, 99},
    // CREATE
    {307, {u"aggregate"}, 100},
    {307, {u"application", u"role"}, 101},
    {307, {u"assembly"}, 102},
    {307, {u"asymmetric", u"key"}, 103},
    {307, {u"certificate"}, 104},
    {307, {u"clustered", u"index"}, 26},
    {307, {u"contract"}, 105},
    {307, {u"credential"}, 106},
    {307, {u"database"}, 38},
    {307, {u"default"}, 107},
    {307, {u"endpoint"}, 108},
    {307, {u"event", u"notification"}, 109},
    {307, {u"fulltext", u"catalog"}, 110},
    {307, {u"fulltext", u"index"}, 111},
    {307, {u"function"}, 42},
    {307, {u"index"}, 26},
    {307, {u"login"}, 112},
    {307, {u"master", u"key"}, 113},
    {307, {u"message", u"type"}, 114},
    {307, {u"nonclustered", u"index"}, 26},
    {307, {u"partition", u"function"}, 115},
    {307, {u"partition", u"scheme"}, 116},
    {307, {u"proc"}, 40},
    {307, {u"procedure"}, 40},
    {307, {u"queue"}, 117},
    {307, {u"remote", u"service", u"binding"}, 118},
    {307, {u"role"}, 119},
    {307, {u"route"}, 120},
    {307, {u"rule"}, 121},
    {307, {u"schema"}, 122},
    {307, {u"service"}, 123},
    {307, {u"statistics"}, 124},
    {307, {u"symmetric", u"key"}, 125},
    {307, {u"synonym"}, 126},
    {307, {u"table"}, 6},
    {307, {u"trigger"}, 41},
    {307, {u"type"}, 127},
    {307, {u"unique", u"clustered", u"index"}, 26},
    {307, {u"unique", u"index"}, 26},
    {307, {u"unique", u"nonclustered", u"index"}, 26},
    {307, {u"user"}, 128},
    {307, {u"view"}, 7},
    {307, {u"xml", u"schema", u"collection"}, 129},
    // DBCC
    {434, {}, 50},
    // DEALLOCATE
    {435, {}, 130},
    // DECLARE
    {315, {}, 131},
    // DELETE
    {303, {}, 3},
    // DENY (keyword class 13: scanned as an identifier, so never matched)
    {436, {}, 132},
    // DISABLE
    {437, {u"trigger"}, 133},
    // DROP
    {314, {u"aggregate"}, 134},
    {314, {u"application", u"role"}, 135},
    {314, {u"assembly"}, 136},
    {314, {u"asymmetric", u"key"}, 137},
    {314, {u"certificate"}, 138},
    {314, {u"contract"}, 139},
    {314, {u"counter", u"signature"}, 163},
    {314, {u"credential"}, 140},
    {314, {u"database"}, 141},
    {314, {u"default"}, 142},
    {314, {u"endpoint"}, 143},
    {314, {u"event", u"notification"}, 144},
    {314, {u"fulltext", u"catalog"}, 145},
    {314, {u"fulltext", u"index"}, 146},
    {314, {u"function"}, 147},
    {314, {u"index"}, 149},
    {314, {u"login"}, 150},
    {314, {u"master", u"key"}, 151},
    {314, {u"message", u"type"}, 152},
    {314, {u"partition", u"function"}, 153},
    {314, {u"partition", u"scheme"}, 154},
    {314, {u"proc"}, 155},
    {314, {u"procedure"}, 155},
    {314, {u"queue"}, 156},
    {314, {u"remote", u"service", u"binding"}, 157},
    {314, {u"role"}, 158},
    {314, {u"route"}, 159},
    {314, {u"rule"}, 160},
    {314, {u"schema"}, 161},
    {314, {u"service"}, 162},
    {314, {u"signature"}, 163},
    {314, {u"statistics"}, 164},
    {314, {u"symmetric", u"key"}, 165},
    {314, {u"synonym"}, 166},
    {314, {u"table"}, 167},
    {314, {u"trigger"}, 168},
    {314, {u"type"}, 169},
    {314, {u"user"}, 170},
    {314, {u"view"}, 171},
    {314, {u"xml", u"schema", u"collection"}, 172},
    // IF
    {305, {}, 46},
    // ENABLE
    {438, {u"trigger"}, 173},
    // END
    {313, {u"conversation"}, 174},
    // EXEC
    {439, {u" "}, 216},
    {439, {u"as", u"caller"}, 175},
    {439, {u"as", u"login"}, 175},
    {439, {u"as", u"user"}, 175},
    // EXECUTE
    {440, {u" "}, 216},
    {440, {u"as", u"caller"}, 175},
    {440, {u"as", u"login"}, 175},
    {440, {u"as", u"user"}, 175},
    // FETCH
    {334, {}, 176},
    // GO
    {463, {}, 49},
    // GOTO
    {441, {}, 177},
    // GRANT
    {423, {}, 55},
    // INSERT
    {302, {}, 5},
    // KILL
    {442, {}, 178},
    {442, {u" "}, 178},
    {442, {u"kill", u"query", u"notification", u"subscription"}, 179},
    {442, {u"stats"}, 180},
    // code 296
    {296, {u"table"}, 622},
    // MOVE
    {445, {u"conversation"}, 181},
    // MERGE
    {418, {}, 29},
    // OPEN
    {443, {u" "}, 182},
    {443, {u"master", u"key"}, 183},
    {443, {u"symmetric", u"key"}, 184},
    // PRINT
    {446, {}, 185},
    // RAISERROR
    {447, {}, 186},
    // READTEXT
    {448, {}, 54},
    // RECEIVE
    {449, {}, 187},
    // RECONFIGURE (keyword class 13: scanned as an identifier, so never matched)
    {450, {}, 188},
    // RESTORE
    {451, {u"database"}, 189},
    {451, {u"filelistonly"}, 190},
    {451, {u"headeronly"}, 191},
    {451, {u"labelonly"}, 192},
    {451, {u"log"}, 193},
    {451, {u"master", u"key"}, 194},
    {451, {u"rewindonly"}, 195},
    {451, {u"service", u"master", u"key"}, 196},
    {451, {u"verifyonly"}, 197},
    // RETURN
    {427, {}, 199},
    // REVERT
    {517, {}, 198},
    // REVOKE
    {422, {}, 53},
    // ROLLBACK
    {420, {u" "}, 220},
    {420, {u"tran"}, 220},
    {420, {u"transaction"}, 220},
    {420, {u"work"}, 220},
    // SAVE
    {444, {u" "}, 200},
    {444, {u"tran"}, 200},
    {444, {u"transaction"}, 200},
    // SELECT
    {301, {}, 2},
    // SEND
    {452, {u"on", u"conversation"}, 202},
    // SET
    {325, {}, 203},
    // SETUSER
    {453, {}, 204},
    // SHUTDOWN (keyword class 13: scanned as an identifier, so never matched)
    {454, {}, 205},
    // TRUNCATE
    {424, {u"table"}, 56},
    // UPDATE
    {304, {u" "}, 4},
    {304, {u"statistics"}, 209},
    // UPDATETEXT
    {457, {}, 210},
    // USE
    {458, {}, 211},
    // WAITFOR
    {459, {}, 212},
    // WHILE
    {460, {}, 47},
    // WITH
    {311, {u"xmlnamespaces"}, 214},
    // WRITETEXT (keyword class 13: scanned as an identifier, so never matched)
    {461, {}, 215},
};

bool IsLayoutOrDelimiter(const TSourceToken* T) {
  return (T->TokenCode >= tcLineComment && T->TokenCode <= tcLineBreak) ||
         T->TokenType == ttpDelimiter;
}

TSourceToken* NextSolid(const TSourceToken* T) {
  return T != nullptr && T->Container != nullptr ? T->Container->SolidNeighbour(T, 1, false)
                                                 : nullptr;
}

TSourceToken* PrevSolid(const TSourceToken* T) {
  return T != nullptr && T->Container != nullptr ? T->Container->SolidNeighbour(T, -1, false)
                                                 : nullptr;
}

// A SELECT follows the opening parenthesis T, with only further opening
// parentheses in between.
bool SelectFollowsParen(const TSourceToken* T) {
  if (T == nullptr || T->Container == nullptr) return false;
  return T->Container->FindTokenCodeAhead(T->ListIndex, tcSelect, 1, u"(") > 0;
}

bool HasCode(const TSourceToken* T, int32_t Code) { return T != nullptr && T->TokenCode == Code; }
bool HasType(const TSourceToken* T, uint8_t Type) { return T != nullptr && T->TokenType == Type; }
bool IsWord(const TSourceToken* T, WideStringView Word) {
  return T != nullptr && SameWideText(WideLowerCaseText(T->SourceCode), Word);
}
int CurType(const TCustomSqlStatement* Current) {
  return Current != nullptr ? Current->SqlStatementType : -1;
}
bool IsRoutineType(int Type) { return Type >= 40 && Type <= 45; }

// previous is GRANT or a comma, inside a GRANT
bool GrantListRule(const TCustomSqlStatement* Current, const TSourceToken* Prev) {
  return CurType(Current) == stGrant &&
         (HasCode(Prev, tcGrant) || HasType(Prev, ttpComma));
}

// inside a MERGE after THEN
bool MergeThenRule(const TCustomSqlStatement* Current, const TSourceToken* Prev) {
  return CurType(Current) == stMerge && HasCode(Prev, tcThen);
}

// the event list of a CREATE or ALTER TRIGGER
bool TriggerEventRule(const TCustomSqlStatement* Current, const TSourceToken* Prev) {
  int type = CurType(Current);
  if (type != 41 && type != 44) return false;
  return HasCode(Prev, tcFor) || HasType(Prev, ttpComma) || IsWord(Prev, u"after") ||
         IsWord(Prev, u"of");
}

// Context rules for a SELECT, DELETE, UPDATE or INSERT met inside a statement:
// true when the token stays in the current statement.
bool KeepsInside(int MatchedType, TSourceToken* Token, TSourceToken* Prev,
                 TCustomSqlStatement* Current, bool MssqlFamily, bool Access) {
  switch (MatchedType) {
    case stSelect: {
      if (HasType(Prev, ttpOpenParen)) return true;
      if (Prev != nullptr &&
          (Prev->TokenCode == tcUnion || Prev->TokenCode == tcIntersect ||
           Prev->TokenCode == tcMinus || Prev->TokenCode == tcExcept ||
           Prev->TokenCode == tcReturn))
        return true;
      if (HasCode(Prev, tcAs) &&
          (CurType(Current) == stCreateTable || CurType(Current) == stCreateView))
        return true;
      if (HasCode(Prev, tcAll) && HasCode(PrevSolid(Prev), tcUnion)) return true;
      if (!MssqlFamily) return CurType(Current) == stInsert;
      if (HasCode(Prev, tcFor) &&
          (CurType(Current) == stMssqlSet || CurType(Current) == stDeclare))
        return true;
      switch (CurType(Current)) {
        case stInsert:
          return false;
        case stGrant:
          return HasCode(Prev, tcGrant) || HasType(Prev, ttpComma);
        case stCreateView:
          return true;
        case stAlterView:
          return !Access;
        case stAccessTransform:
          return Access;
        default:
          return false;
      }
    }
    case stDelete:
      if (HasCode(Prev, tcOn)) return true;
      return MssqlFamily && (MergeThenRule(Current, Prev) || GrantListRule(Current, Prev) ||
                             TriggerEventRule(Current, Prev));
    case stUpdate: {
      if (HasCode(Prev, tcOn) || HasCode(Prev, tcFor)) return true;
      TSourceToken* next = NextSolid(Token);
      if (HasType(next, ttpOpenParen) && !SelectFollowsParen(next)) return true;
      return MssqlFamily && (MergeThenRule(Current, Prev) || GrantListRule(Current, Prev) ||
                             TriggerEventRule(Current, Prev));
    }
    case stInsert:
      if (!MssqlFamily) return false;
      return MergeThenRule(Current, Prev) ||
             (CurType(Current) == stBulkInsert && HasCode(Prev, tcBulk)) ||
             GrantListRule(Current, Prev) || TriggerEventRule(Current, Prev);
    default:
      return false;
  }
}

// Status 11 on every token after the INSERT token through the first solid
// VALUES, GO, delimiter, SELECT, EXECUTE or EXEC (included), else to the end.
void MarkInsertRun(TSourceToken* InsertToken) {
  TSourceTokenList* list = InsertToken->Container;
  if (list == nullptr || InsertToken->ListIndex < 0) return;
  for (int i = InsertToken->ListIndex + 1; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    t->TokenStatus = 11;
    if (!t->IsSolid()) continue;
    if (t->TokenCode == tcValues || t->TokenCode == tcGo || t->TokenType == ttpDelimiter ||
        t->TokenCode == tcSelect || t->TokenCode == tcExecute || t->TokenCode == tcExec)
      break;
  }
}

// Status 11 on the solid tokens after GRANT up to (not including) the first GO,
// delimiter or TO.
void MarkGrantRun(TSourceToken* GrantToken) {
  TSourceTokenList* list = GrantToken->Container;
  if (list == nullptr || GrantToken->ListIndex < 0) return;
  for (int i = GrantToken->ListIndex + 1; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    if (!t->IsSolid()) continue;
    if (t->TokenCode == tcGo || t->TokenType == ttpDelimiter || t->TokenCode == tcTo) break;
    t->TokenStatus = 11;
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

bool IsDropDbObjectType(int T) {
  return (T >= 134 && T <= 147) || (T >= 150 && T <= 154) || (T >= 156 && T <= 166) ||
         (T >= 168 && T <= 170) || T == 172;
}

}  // namespace dbcmds_cpp

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

void TLzSqlCmds::AddCmd(TLzCmdTable Which, int32_t Code,
                        std::initializer_list<const char16_t*> Words, uint16_t Type) {
  using namespace dbcmds_cpp;
  TLzSqlCmd cmd;
  cmd.TokenCode = Code;
  size_t k = 0;
  for (const char16_t* w : Words)
    if (k < cmd.Words.size()) cmd.Words[k++] = w;
  cmd.StatementType = Type;
  Tables[Which].push_back(std::move(cmd));
  ++Counts[Which];
}

void TLzSqlCmds::BuildMssqlCmds() {
  using namespace dbcmds_cpp;
  Tables[ctMssql].clear();
  Counts[ctMssql] = 0;
  for (const TCmdDef& d : MssqlCmdDefs) AddCmd(ctMssql, d.Code, d.Words, d.Type);
}

// The SQL Server table with the two Access statements: PARAMETERS after the
// last OPEN entry, TRANSFORM after the TRUNCATE entry.
void TLzSqlCmds::BuildAccessCmds() {
  using namespace dbcmds_cpp;
  Tables[ctAccess].clear();
  Counts[ctAccess] = 0;
  for (const TCmdDef& d : MssqlCmdDefs) {
    AddCmd(ctAccess, d.Code, d.Words, d.Type);
    if (d.Code == 443 && d.Type == 184) AddCmd(ctAccess, 528, {}, 653);
    if (d.Code == 424 && d.Type == 56) AddCmd(ctAccess, 527, {}, 652);
  }
}

// The Oracle, DB2 and MySQL tables arrive with their dialects.
void TLzSqlCmds::BuildOracleCmds() {
  Tables[ctOracle].clear();
  Counts[ctOracle] = 0;
}

void TLzSqlCmds::BuildDb2Cmds() {
  Tables[ctDb2].clear();
  Counts[ctDb2] = 0;
}

void TLzSqlCmds::BuildMySqlCmds() {
  Tables[ctMySql].clear();
  Counts[ctMySql] = 0;
}

const std::vector<TLzSqlCmd>& TLzSqlCmds::CmdTable(TLzCmdTable Which) {
  if (Counts[Which] == 0) {
    switch (Which) {
      case ctMssql: BuildMssqlCmds(); break;
      case ctOracle: BuildOracleCmds(); break;
      case ctDb2: BuildDb2Cmds(); break;
      case ctMySql: BuildMySqlCmds(); break;
      case ctAccess: BuildAccessCmds(); break;
      default: break;
    }
  }
  return Tables[Which];
}

int32_t TLzSqlCmds::LookupMssql(TSourceToken* Token) { return Match(Token, CmdTable(ctMssql)); }
int32_t TLzSqlCmds::LookupOracle(TSourceToken* Token) { return Match(Token, CmdTable(ctOracle)); }
int32_t TLzSqlCmds::LookupDb2(TSourceToken* Token) { return Match(Token, CmdTable(ctDb2)); }
int32_t TLzSqlCmds::LookupMySql(TSourceToken* Token) { return Match(Token, CmdTable(ctMySql)); }
int32_t TLzSqlCmds::LookupAccess(TSourceToken* Token) { return Match(Token, CmdTable(ctAccess)); }

// ---------------------------------------------------------------------------
// Matching
// ---------------------------------------------------------------------------

int32_t TLzSqlCmds::Match(TSourceToken* Token, const std::vector<TLzSqlCmd>& Table) {
  using namespace dbcmds_cpp;
  int32_t result = 1;
  if (Token == nullptr || Token->TokenCode == tcIdentifier) return result;
  int depth = 0;
  for (const TLzSqlCmd& entry : Table) {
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
      if (word == u" ") result = entry.StatementType;
      t = NextSolid(t);
      if (t == nullptr) return result;
      bool matched = (word == u"*" && depth <= k) ||
                     SameWideText(WideLowerCaseText(t->SourceCode), word);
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

int32_t TLzSqlCmds::MssqlStatementTypeAt(TSourceToken* Token) {
  using namespace dbcmds_cpp;
  if (Token == nullptr) return 1;
  if (Token->TokenType == ttpOpenParen) return SelectFollowsParen(Token) ? 2 : 1;
  int32_t type = LookupMssql(Token);
  return type == 216 ? 1 : type;
}

// ---------------------------------------------------------------------------
// Creators
// ---------------------------------------------------------------------------

TCustomSqlStatement* TLzSqlCmds::NewStatementAt(TSourceToken* Token, uint8_t Vendor,
                                                 uint8_t State,
                                                 TCustomSqlStatement* CurrentStatement) {
  if (Token == nullptr) {
    LastType = 1;
    return nullptr;
  }
  switch (Vendor) {
    case 0: return NewMssqlStatement(Token, Vendor, State, CurrentStatement, false);
    case 2: return NewMySqlStatement(Token, Vendor, State, CurrentStatement);
    case 3: return NewAccessStatement(Token, Vendor, State, CurrentStatement);
    case 5: return NewDb2Statement(Token, Vendor, State, CurrentStatement);
    default: return NewOracleStatement(Token, Vendor, State, CurrentStatement);
  }
}

TCustomSqlStatement* TLzSqlCmds::NewWithStatement(TSourceToken* Token, uint8_t Vendor) {
  using namespace dbcmds_cpp;
  TSourceTokenList* list = Token->Container;
  if (list == nullptr || Token->ListIndex < 0) return nullptr;
  const int count = list->GetCount();
  for (int as = Token->ListIndex + 1; as < count; ++as) {
    if (list->GetSourceTokens(as)->TokenCode != tcAs) continue;
    int depth = 0;
    for (int i = as + 1; i < count; ++i) {
      TSourceToken* t = list->GetSourceTokens(i);
      if (!t->IsSolid()) continue;
      if (t->TokenType == ttpOpenParen) {
        ++depth;
        continue;
      }
      if (t->TokenType == ttpCloseParen) {
        --depth;
        continue;
      }
      if (depth != 0) continue;
      TCustomSqlStatement* s = nullptr;
      switch (t->TokenCode) {
        case tcDelete:
          s = Make(TLzStmtClass::DeleteWith, Vendor);
          LastType = stDelete;
          break;
        case tcInsert:
          s = Make(TLzStmtClass::InsertWith, Vendor);
          LastType = stInsert;
          s->NodeMark = 1;
          MarkInsertRun(t);
          break;
        case tcSelect:
          s = Make(TLzStmtClass::SelectWith, Vendor);
          LastType = stSelect;
          break;
        case tcUpdate:
          s = Make(TLzStmtClass::UpdateWith, Vendor);
          s->NodeMark = 1;
          LastType = stUpdate;
          break;
        default:
          break;
      }
      if (s != nullptr) {
        for (int j = Token->ListIndex + 1; j <= i; ++j) list->GetSourceTokens(j)->TokenStatus = 11;
        return s;
      }
    }
  }
  return nullptr;
}

TCustomSqlStatement* TLzSqlCmds::NewMssqlStatement(TSourceToken* Token, uint8_t Vendor,
                                                    uint8_t State, TCustomSqlStatement* Current,
                                                    bool Access) {
  using namespace dbcmds_cpp;
  LastType = 1;
  if (IsLayoutOrDelimiter(Token)) return nullptr;
  if (State == 0 && Token->TokenType == ttpOpenParen)
    return SelectFollowsParen(Token) ? Make(TLzStmtClass::Select, Vendor) : nullptr;
  if (State == 0 && Token->TokenCode == tcWith) {
    if (TCustomSqlStatement* s = NewWithStatement(Token, Vendor)) return s;
  }
  const int matched = Access ? LookupAccess(Token) : LookupMssql(Token);
  LastType = static_cast<uint16_t>(matched);
  TSourceToken* prev = PrevSolid(Token);
  const bool inside = State != 0;
  const int current = CurType(Current);

  if (IsDropDbObjectType(matched)) return MakeMatched(TLzStmtClass::MssqlDropDbObject, 0, matched);

  switch (matched) {
    case 1:
      return Token->TokenCode == tcLabel ? Make(TLzStmtClass::MssqlLabel, Vendor) : nullptr;
    case stSelect:
      if (inside && KeepsInside(matched, Token, prev, Current, true, Access)) return nullptr;
      return Make(TLzStmtClass::Select, Vendor);
    case stDelete:
      if (inside && KeepsInside(matched, Token, prev, Current, true, Access)) return nullptr;
      return Make(TLzStmtClass::Delete, Vendor);
    case stUpdate: {
      if (inside && KeepsInside(matched, Token, prev, Current, true, Access)) return nullptr;
      TCustomSqlStatement* s = Make(TLzStmtClass::Update, Vendor);
      s->NodeMark = 1;
      return s;
    }
    case stInsert: {
      if (inside && KeepsInside(matched, Token, prev, Current, true, Access)) return nullptr;
      TCustomSqlStatement* s = Make(TLzStmtClass::Insert, Vendor);
      s->NodeMark = 1;
      MarkInsertRun(Token);
      return s;
    }
    case stCreateTable:
      return Make(TLzStmtClass::CreateTable, Vendor);
    case stCreateView:
      return Make(TLzStmtClass::CreateView, Vendor);
    case stAlterView:
      if (Access) return MakeUnknown(Vendor, matched);
      return Make(TLzStmtClass::CreateView, Vendor);
    case 26:
      return Make(TLzStmtClass::CreateIndex, Vendor);
    case stMerge:
      if (inside && current == stSelect) {
        TSourceToken* next = NextSolid(Token);
        if (HasCode(next, tcUnion) || HasCode(next, tcJoin)) return nullptr;
      }
      return MakeMatched(TLzStmtClass::Merge, Vendor, matched);
    case stAlterTable:
      return Make(TLzStmtClass::AlterTable, Vendor);
    case 40:
    case 43:
      return MakeMatched(TLzStmtClass::MssqlCreateProcedure, Vendor, matched);
    case 41:
    case 44:
      return MakeMatched(TLzStmtClass::MssqlCreateTrigger, Vendor, matched);
    case 42:
    case 45:
      return MakeMatched(TLzStmtClass::MssqlCreateFunction, Vendor, matched);
    case 46:
    case 47: {
      TCustomSqlStatement* s = MakeMatched(TLzStmtClass::MssqlIfElse, Vendor, matched);
      s->NodeMark = 1;
      return s;
    }
    case 49:
      return Make(TLzStmtClass::MssqlGo, Vendor);
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
      return MakeMatched(TLzStmtClass::MssqlDummyStmt, Vendor, matched);
    case stGrant: {
      if (inside && HasCode(prev, tcWith)) return nullptr;
      TCustomSqlStatement* s = MakeMatched(TLzStmtClass::MssqlGrant, Vendor, matched);
      MarkGrantRun(Token);
      return s;
    }
    case 56: return Make(TLzStmtClass::MssqlTruncateTable, Vendor);
    case 91: return Make(TLzStmtClass::MssqlBeginDialog, Vendor);
    case 93: return Make(TLzStmtClass::MssqlBeginTran, Vendor);
    case 94: return Make(TLzStmtClass::MssqlBreak, Vendor);
    case stBulkInsert: return Make(TLzStmtClass::MssqlBulkInsert, Vendor);
    case 96: return Make(TLzStmtClass::MssqlClose, Vendor);
    case 99: return Make(TLzStmtClass::MssqlContinue, Vendor);
    case 130: return Make(TLzStmtClass::MssqlDeallocate, Vendor);
    case stDeclare: return Make(TLzStmtClass::MssqlDeclare, Vendor);
    case 133:
    case 173:
      if (current == stAlterTable) return nullptr;
      return MakeUnknown(Vendor, matched);
    case 149: return Make(TLzStmtClass::MssqlDropIndex, Vendor);
    case 155: return Make(TLzStmtClass::MssqlDropProcedure, 0);
    case 167: return Make(TLzStmtClass::MssqlDropTable, Vendor);
    case 171: return Make(TLzStmtClass::MssqlDropView, Vendor);
    case 174: return Make(TLzStmtClass::MssqlEndConversation, Vendor);
    case 175:
      if (inside && IsRoutineType(current) && (HasCode(prev, tcWith) || HasType(prev, ttpComma)))
        return nullptr;
      return MakeMatched(TLzStmtClass::MssqlExecuteAs, Vendor, matched);
    case 176: return Make(TLzStmtClass::MssqlFetch, Vendor);
    case 177: return Make(TLzStmtClass::MssqlGoTo, Vendor);
    case 182: return Make(TLzStmtClass::MssqlOpen, Vendor);
    case 185: return Make(TLzStmtClass::MssqlPrint, Vendor);
    case 186: return Make(TLzStmtClass::MssqlRaiserror, Vendor);
    case 198: return Make(TLzStmtClass::MssqlRevert, Vendor);
    case 199: return Make(TLzStmtClass::MssqlReturn, Vendor);
    case 200: return Make(TLzStmtClass::MssqlSaveTran, Vendor);
    case 202: return Make(TLzStmtClass::MssqlSendOnConversation, Vendor);
    case stMssqlSet:
      if (inside) {
        if (current == stMerge && HasCode(prev, tcUpdate)) return nullptr;
        if (current == stUpdate && Current->NodeMark == 1) {
          Current->NodeMark = 0;
          return nullptr;
        }
        TSourceToken* next = NextSolid(Token);
        if (IsWord(next, u"null") || IsWord(next, u"default")) return nullptr;
      }
      return Make(TLzStmtClass::MssqlSet, Vendor);
    case 207:
    case 208:
      return MakeMatched(TLzStmtClass::MssqlBlock, Vendor, matched);
    case 210: return Make(TLzStmtClass::MssqlUpdateText, Vendor);
    case 211: return Make(TLzStmtClass::MssqlUse, Vendor);
    case 212: return Make(TLzStmtClass::MssqlWaitFor, Vendor);
    case 216:
      if (inside) {
        if (current == stInsert && Current->NodeMark == 1) {
          Current->NodeMark = 0;
          return nullptr;
        }
        if (GrantListRule(Current, prev)) return nullptr;
        if (IsRoutineType(current) && (HasCode(prev, tcWith) || HasType(prev, ttpComma)))
          return nullptr;
      }
      return Make(TLzStmtClass::MssqlExecute, Vendor);
    case 219: return Make(TLzStmtClass::MssqlCommit, Vendor);
    case 220: return Make(TLzStmtClass::MssqlRollback, Vendor);
    case stAccessTransform:
      if (Access) return Make(TLzStmtClass::AccessTransform, Vendor);
      break;
    case 653:
      if (Access) return Make(TLzStmtClass::AccessParameters, Vendor);
      break;
    default:
      break;
  }
  return MakeUnknown(Vendor, matched);
}

TCustomSqlStatement* TLzSqlCmds::NewAccessStatement(TSourceToken* Token, uint8_t Vendor,
                                                     uint8_t State, TCustomSqlStatement* Current) {
  return NewMssqlStatement(Token, Vendor, State, Current, true);
}

// The Oracle, DB2 and MySQL creators run the steps every dialect shares; the
// classes of their statement starts arrive with their tables.
TCustomSqlStatement* TLzSqlCmds::NewOracleStatement(TSourceToken* Token, uint8_t Vendor,
                                                     uint8_t State, TCustomSqlStatement*) {
  using namespace dbcmds_cpp;
  LastType = 1;
  if (IsLayoutOrDelimiter(Token)) return nullptr;
  if (State == 0 && Token->TokenType == ttpOpenParen)
    return SelectFollowsParen(Token) ? Make(TLzStmtClass::Select, Vendor) : nullptr;
  if (State == 0 && Token->TokenCode == tcWith) {
    if (TCustomSqlStatement* s = NewWithStatement(Token, Vendor)) return s;
  }
  LastType = static_cast<uint16_t>(LookupOracle(Token));
  return nullptr;
}

TCustomSqlStatement* TLzSqlCmds::NewDb2Statement(TSourceToken* Token, uint8_t Vendor,
                                                  uint8_t State, TCustomSqlStatement*) {
  using namespace dbcmds_cpp;
  LastType = 1;
  if (IsLayoutOrDelimiter(Token)) return nullptr;
  if (State == 0 && Token->TokenType == ttpOpenParen)
    return SelectFollowsParen(Token) ? Make(TLzStmtClass::Select, Vendor) : nullptr;
  if (State == 0 && Token->TokenCode == tcWith) {
    if (TCustomSqlStatement* s = NewWithStatement(Token, Vendor)) return s;
  }
  if (State == 0 && Token->TokenCode == tcValues) return Make(TLzStmtClass::Select, Vendor);
  LastType = static_cast<uint16_t>(LookupDb2(Token));
  return nullptr;
}

TCustomSqlStatement* TLzSqlCmds::NewMySqlStatement(TSourceToken* Token, uint8_t Vendor,
                                                    uint8_t State, TCustomSqlStatement*) {
  using namespace dbcmds_cpp;
  LastType = 1;
  if (IsLayoutOrDelimiter(Token)) return nullptr;
  if (State == 0 && Token->TokenType == ttpOpenParen)
    return SelectFollowsParen(Token) ? Make(TLzStmtClass::Select, Vendor) : nullptr;
  LastType = static_cast<uint16_t>(LookupMySql(Token));
  return nullptr;
}
