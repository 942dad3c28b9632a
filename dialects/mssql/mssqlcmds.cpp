// The SQL Server statement-start table and creator of the recogniser; the MS
// Access dialect uses both with its own additions.
#include <array>

#include "core/sourcetoken.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mssql/mssqlcmds.h"
#include "dialects/mssql/mssqlcodes.h"
#include "dialects/mssql/mssqldialect.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"

using namespace mssql;
using namespace lzrecog;

namespace mssqlcmds {

// The SQL Server statement starts. A first keyword of keyword class 13 comes
// from the scanner with the identifier code, so its entries never match; the
// first token LOCK TABLE is the lexical class the lexing pass gives TABLE after
// LOCK. An entry without words hides
// the entries after it for the same first token.
const TLzCmdDef MssqlCmdDefList[] = {
    // ADD
    {kwADD, {u"counter", u"signature"}, 57},
    {kwADD, {u"signature"}, 57},
    // ALTER
    {kwALTER, {u"application", u"role"}, 58},
    {kwALTER, {u"assembly"}, 59},
    {kwALTER, {u"asymmetric", u"key"}, 60},
    {kwALTER, {u"authorization"}, 61},
    {kwALTER, {u"certificate"}, 62},
    {kwALTER, {u"credential"}, 63},
    {kwALTER, {u"database"}, stMssqlAlterDatabase},
    {kwALTER, {u"endpoint"}, 65},
    {kwALTER, {u"fulltext", u"catalog"}, 66},
    {kwALTER, {u"fulltext", u"index"}, 67},
    {kwALTER, {u"function"}, stMssqlAlterFunction},
    {kwALTER, {u"index"}, 68},
    {kwALTER, {u"login"}, 69},
    {kwALTER, {u"master", u"key"}, 70},
    {kwALTER, {u"message", u"type"}, 71},
    {kwALTER, {u"partition", u"function"}, 72},
    {kwALTER, {u"partition", u"scheme"}, 73},
    {kwALTER, {u"proc"}, stMssqlAlterProcedure},
    {kwALTER, {u"procedure"}, stMssqlAlterProcedure},
    {kwALTER, {u"queue"}, stMssqlAlterQueue},
    {kwALTER, {u"remote", u"service", u"binding"}, 75},
    {kwALTER, {u"role"}, 76},
    {kwALTER, {u"route"}, 77},
    {kwALTER, {u"schema"}, 78},
    {kwALTER, {u"service"}, 79},
    {kwALTER, {u"service", u"master", u"key"}, 80},
    {kwALTER, {u"symmetric", u"key"}, 81},
    {kwALTER, {u"table"}, stAlterTable},
    {kwALTER, {u"trigger"}, stMssqlAlterTrigger},
    {kwALTER, {u"user"}, 82},
    {kwALTER, {u"view"}, stMssqlAlterView},
    {kwALTER, {u"xml", u"schema", u"collection"}, 84},
    // BACKUP
    {kwBACKUP, {u"database"}, 85},
    {kwBACKUP, {u"certificate"}, 86},
    {kwBACKUP, {u"log"}, 87},
    {kwBACKUP, {u"master", u"key"}, 88},
    {kwBACKUP, {u"service", u"master", u"key"}, 89},
    // BEGIN
    {kwBEGIN, {u"catch"}, stMssqlCatchBlock},
    {kwBEGIN, {u"conversation", u"timer"}, 90},
    {kwBEGIN, {u"dialog"}, stMssqlBeginDialog},
    {kwBEGIN, {u"distributed"}, 92},
    {kwBEGIN, {u"tran"}, stMssqlBeginTran},
    {kwBEGIN, {u"transaction"}, stMssqlBeginTran},
    {kwBEGIN, {u"try"}, stMssqlTryBlock},
    // BREAK
    {kwBREAK, {}, stMssqlBreak},
    // BULK
    {kwBULK, {u"insert"}, stMssqlBulkInsert},
    // CHECKPOINT
    {kwCHECKPOINT, {u" "}, 227},
    // CLOSE
    {kwCLOSE, {u" "}, stMssqlClose},
    {kwCLOSE, {u"all", u"symmetric", u"keys"}, 98},
    {kwCLOSE, {u"master", u"key"}, 97},
    {kwCLOSE, {u"symmetric", u"key"}, 98},
    // COMMIT
    {kwCOMMIT, {u" "}, stMssqlCommit},
    {kwCOMMIT, {u"work"}, stMssqlCommit},
    {kwCOMMIT, {u"tran"}, stMssqlCommit},
    {kwCOMMIT, {u"transaction"}, stMssqlCommit},
    // CONTINUE
    {kwCONTINUE, {}, stMssqlContinue},
    // CREATE
    {kwCREATE, {u"aggregate"}, 100},
    {kwCREATE, {u"application", u"role"}, 101},
    {kwCREATE, {u"assembly"}, 102},
    {kwCREATE, {u"asymmetric", u"key"}, 103},
    {kwCREATE, {u"certificate"}, 104},
    {kwCREATE, {u"clustered", u"index"}, stCreateIndex},
    {kwCREATE, {u"contract"}, 105},
    {kwCREATE, {u"credential"}, 106},
    {kwCREATE, {u"database"}, stCreateDatabase},
    {kwCREATE, {u"default"}, 107},
    {kwCREATE, {u"endpoint"}, 108},
    {kwCREATE, {u"event", u"notification"}, 109},
    {kwCREATE, {u"fulltext", u"catalog"}, 110},
    {kwCREATE, {u"fulltext", u"index"}, 111},
    {kwCREATE, {u"function"}, stMssqlCreateFunction},
    {kwCREATE, {u"index"}, stCreateIndex},
    {kwCREATE, {u"login"}, 112},
    {kwCREATE, {u"master", u"key"}, 113},
    {kwCREATE, {u"message", u"type"}, 114},
    {kwCREATE, {u"nonclustered", u"index"}, stCreateIndex},
    {kwCREATE, {u"partition", u"function"}, 115},
    {kwCREATE, {u"partition", u"scheme"}, 116},
    {kwCREATE, {u"proc"}, stMssqlCreateProcedure},
    {kwCREATE, {u"procedure"}, stMssqlCreateProcedure},
    {kwCREATE, {u"queue"}, stMssqlCreateQueue},
    {kwCREATE, {u"remote", u"service", u"binding"}, 118},
    {kwCREATE, {u"role"}, 119},
    {kwCREATE, {u"route"}, 120},
    {kwCREATE, {u"rule"}, 121},
    {kwCREATE, {u"schema"}, stMssqlCreateSchema},
    {kwCREATE, {u"service"}, 123},
    {kwCREATE, {u"statistics"}, 124},
    {kwCREATE, {u"symmetric", u"key"}, 125},
    {kwCREATE, {u"synonym"}, 126},
    {kwCREATE, {u"table"}, stCreateTable},
    {kwCREATE, {u"trigger"}, stMssqlCreateTrigger},
    {kwCREATE, {u"type"}, 127},
    {kwCREATE, {u"unique", u"clustered", u"index"}, stCreateIndex},
    {kwCREATE, {u"unique", u"index"}, stCreateIndex},
    {kwCREATE, {u"unique", u"nonclustered", u"index"}, stCreateIndex},
    {kwCREATE, {u"user"}, 128},
    {kwCREATE, {u"view"}, stCreateView},
    {kwCREATE, {u"xml", u"schema", u"collection"}, 129},
    // DBCC
    {kwDBCC, {}, stMssqlDbcc},
    // DEALLOCATE
    {kwDEALLOCATE, {}, stMssqlDeallocate},
    // DECLARE
    {kwDECLARE, {}, stMssqlDeclare},
    // DELETE
    {kwDELETE, {}, stDelete},
    // DENY (keyword class 13: scanned as an identifier, so never matched)
    {kwDENY, {}, 132},
    // DISABLE
    {kwDISABLE, {u"trigger"}, stMssqlDisableTrigger},
    // DROP
    {kwDROP, {u"aggregate"}, stMssqlDropAggregate},
    {kwDROP, {u"application", u"role"}, 135},
    {kwDROP, {u"assembly"}, 136},
    {kwDROP, {u"asymmetric", u"key"}, 137},
    {kwDROP, {u"certificate"}, 138},
    {kwDROP, {u"contract"}, 139},
    {kwDROP, {u"counter", u"signature"}, 163},
    {kwDROP, {u"credential"}, 140},
    {kwDROP, {u"database"}, 141},
    {kwDROP, {u"default"}, 142},
    {kwDROP, {u"endpoint"}, 143},
    {kwDROP, {u"event", u"notification"}, 144},
    {kwDROP, {u"fulltext", u"catalog"}, 145},
    {kwDROP, {u"fulltext", u"index"}, 146},
    {kwDROP, {u"function"}, 147},
    {kwDROP, {u"index"}, stMssqlDropIndex},
    {kwDROP, {u"login"}, 150},
    {kwDROP, {u"master", u"key"}, 151},
    {kwDROP, {u"message", u"type"}, 152},
    {kwDROP, {u"partition", u"function"}, 153},
    {kwDROP, {u"partition", u"scheme"}, 154},
    {kwDROP, {u"proc"}, stMssqlDropProcedure},
    {kwDROP, {u"procedure"}, stMssqlDropProcedure},
    {kwDROP, {u"queue"}, 156},
    {kwDROP, {u"remote", u"service", u"binding"}, 157},
    {kwDROP, {u"role"}, 158},
    {kwDROP, {u"route"}, 159},
    {kwDROP, {u"rule"}, 160},
    {kwDROP, {u"schema"}, 161},
    {kwDROP, {u"service"}, 162},
    {kwDROP, {u"signature"}, 163},
    {kwDROP, {u"statistics"}, 164},
    {kwDROP, {u"symmetric", u"key"}, 165},
    {kwDROP, {u"synonym"}, 166},
    {kwDROP, {u"table"}, stMssqlDropTable},
    {kwDROP, {u"trigger"}, 168},
    {kwDROP, {u"type"}, 169},
    {kwDROP, {u"user"}, 170},
    {kwDROP, {u"view"}, stMssqlDropView},
    {kwDROP, {u"xml", u"schema", u"collection"}, stMssqlDropXmlSchemaCollection},
    // IF
    {kwIF, {}, stMssqlIf},
    // ENABLE
    {kwENABLE, {u"trigger"}, stMssqlEnableTrigger},
    // END
    {kwEND, {u"conversation"}, stMssqlEndConversation},
    // EXEC
    {kwEXEC, {u" "}, stMssqlExecute},
    {kwEXEC, {u"as", u"caller"}, stMssqlExecuteAs},
    {kwEXEC, {u"as", u"login"}, stMssqlExecuteAs},
    {kwEXEC, {u"as", u"user"}, stMssqlExecuteAs},
    // EXECUTE
    {kwEXECUTE, {u" "}, stMssqlExecute},
    {kwEXECUTE, {u"as", u"caller"}, stMssqlExecuteAs},
    {kwEXECUTE, {u"as", u"login"}, stMssqlExecuteAs},
    {kwEXECUTE, {u"as", u"user"}, stMssqlExecuteAs},
    // FETCH
    {kwFETCH, {}, stMssqlFetch},
    // GO
    {kwGO, {}, stMssqlGo},
    // GOTO
    {kwGOTO, {}, stMssqlGoTo},
    // GRANT
    {kwGRANT, {}, stMssqlGrant},
    // INSERT
    {kwINSERT, {}, stInsert},
    // KILL
    {kwKILL, {}, 178},
    {kwKILL, {u" "}, 178},
    {kwKILL, {u"kill", u"query", u"notification", u"subscription"}, 179},
    {kwKILL, {u"stats"}, 180},
    // code 296
    {cLockTable, {u"table"}, 622},
    // MOVE
    {kwMOVE, {u"conversation"}, 181},
    // MERGE
    {kwMERGE, {}, stMerge},
    // OPEN
    {kwOPEN, {u" "}, stMssqlOpen},
    {kwOPEN, {u"master", u"key"}, 183},
    {kwOPEN, {u"symmetric", u"key"}, stMssqlOpenSymmetricKey},
    // PRINT
    {kwPRINT, {}, stMssqlPrint},
    // RAISERROR
    {kwRAISERROR, {}, stMssqlRaiserrorStart},
    // READTEXT
    {kwREADTEXT, {}, stMssqlReadText},
    // RECEIVE
    {kwRECEIVE, {}, stMssqlReceive},
    // RECONFIGURE (keyword class 13: scanned as an identifier, so never matched)
    {kwRECONFIGURE, {}, 188},
    // RESTORE
    {kwRESTORE, {u"database"}, 189},
    {kwRESTORE, {u"filelistonly"}, 190},
    {kwRESTORE, {u"headeronly"}, 191},
    {kwRESTORE, {u"labelonly"}, 192},
    {kwRESTORE, {u"log"}, 193},
    {kwRESTORE, {u"master", u"key"}, 194},
    {kwRESTORE, {u"rewindonly"}, 195},
    {kwRESTORE, {u"service", u"master", u"key"}, 196},
    {kwRESTORE, {u"verifyonly"}, 197},
    // RETURN
    {kwRETURN, {}, stMssqlReturn},
    // REVERT
    {kwREVERT, {}, stMssqlRevert},
    // REVOKE
    {kwREVOKE, {}, stMssqlRevoke},
    // ROLLBACK
    {kwROLLBACK, {u" "}, stMssqlRollback},
    {kwROLLBACK, {u"tran"}, stMssqlRollback},
    {kwROLLBACK, {u"transaction"}, stMssqlRollback},
    {kwROLLBACK, {u"work"}, stMssqlRollback},
    // SAVE
    {kwSAVE, {u" "}, stMssqlSaveTran},
    {kwSAVE, {u"tran"}, stMssqlSaveTran},
    {kwSAVE, {u"transaction"}, stMssqlSaveTran},
    // SELECT
    {kwSELECT, {}, stSelect},
    // SEND
    {kwSEND, {u"on", u"conversation"}, stMssqlSendOnConversation},
    // SET
    {kwSET, {}, stMssqlSet},
    // SETUSER
    {kwSETUSER, {}, 204},
    // SHUTDOWN (keyword class 13: scanned as an identifier, so never matched)
    {kwSHUTDOWN, {}, 205},
    // TRUNCATE
    {kwTRUNCATE, {u"table"}, stMssqlTruncateTable},
    // UPDATE
    {kwUPDATE, {u" "}, stUpdate},
    {kwUPDATE, {u"statistics"}, stMssqlUpdateStatistics},
    // UPDATETEXT
    {kwUPDATETEXT, {}, stMssqlUpdateText},
    // USE
    {kwUSE, {}, stMssqlUse},
    // WAITFOR
    {kwWAITFOR, {}, stMssqlWaitFor},
    // WHILE
    {kwWHILE, {}, stMssqlWhile},
    // WITH
    {kwWITH, {u"xmlnamespaces"}, 214},
    // WRITETEXT (keyword class 13: scanned as an identifier, so never matched)
    {kwWRITETEXT, {}, 215},
};


// The DROP patterns that make a TMssqlDropDbObject: every DROP type but those
// of the classes of their own.
bool IsDropDbObjectType(int T) {
  return T >= stMssqlFirstDropType && T <= stMssqlLastDropType &&
         T != stMssqlDropDbObject && T != stMssqlDropIndex && T != stMssqlDropProcedure &&
         T != stMssqlDropTable && T != stMssqlDropView;
}

// previous is GRANT or a comma, inside a GRANT
bool GrantListRule(const TCustomSqlStatement* Current, const TSourceToken* Prev) {
  return CurType(Current) == stMssqlGrant && (HasCode(Prev, kwGrant) || HasType(Prev, ttComma));
}

// inside a MERGE after THEN
bool MergeThenRule(const TCustomSqlStatement* Current, const TSourceToken* Prev) {
  return CurType(Current) == stMerge && HasCode(Prev, kwThen);
}

// the event list of a CREATE or ALTER TRIGGER
bool TriggerEventRule(const TCustomSqlStatement* Current, const TSourceToken* Prev) {
  int type = CurType(Current);
  if (type != stMssqlCreateTrigger && type != stMssqlAlterTrigger) return false;
  return HasCode(Prev, kwFor) || HasType(Prev, ttComma) || IsWord(Prev, u"after") ||
         IsWord(Prev, u"of");
}

// Context rules for a SELECT, DELETE, UPDATE or INSERT met inside a statement,
// the shared ones first: true when the token stays in the current statement.
bool KeepsInsideMssql(int MatchedType, TSourceToken* Token, TSourceToken* Prev,
                      TCustomSqlStatement* Current, const TMssqlCreatorForms& Forms) {
  if (KeepsInside(MatchedType, Token, Prev, Current)) return true;
  switch (MatchedType) {
    case stSelect:
      if (HasCode(Prev, kwFor) &&
          (CurType(Current) == stMssqlSet || CurType(Current) == stMssqlDeclare))
        return true;
      switch (CurType(Current)) {
        case stMssqlGrant: return HasCode(Prev, kwGrant) || HasType(Prev, ttComma);
        case stCreateView: return true;
        case stMssqlAlterView: return Forms.AlterViewIsView;
        default: return Forms.SelectInsideType != 0 && CurType(Current) == Forms.SelectInsideType;
      }
    case stDelete:
    case stUpdate:
      return MergeThenRule(Current, Prev) || GrantListRule(Current, Prev) ||
             TriggerEventRule(Current, Prev);
    case stInsert:
      return MergeThenRule(Current, Prev) ||
             (CurType(Current) == stMssqlBulkInsert && HasCode(Prev, kwBulk)) ||
             GrantListRule(Current, Prev) || TriggerEventRule(Current, Prev);
    default:
      return false;
  }
}

// Status "claimed" on the solid tokens after REVOKE up to (not including) the
// first GO, delimiter, TO or FROM: the permission list (SELECT, EXECUTE,
// CREATE TABLE ...) starts no statement.
void MarkRevokeRun(TSourceToken* RevokeToken) {
  TSourceTokenList* list = RevokeToken->Container;
  if (list == nullptr || RevokeToken->ListIndex < 0) return;
  for (int i = RevokeToken->ListIndex + 1; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    if (!t->IsSolid()) continue;
    if (t->TokenCode == kwGO || t->TokenType == ttSemicolon || t->TokenCode == kwTO ||
        t->TokenCode == kwFROM)
      break;
    t->TokenStatus = tsClaimed;
  }
}

}  // namespace mssqlcmds

using namespace mssqlcmds;

std::span<const TLzCmdDef> MssqlCmdDefs() { return MssqlCmdDefList; }

bool IsMssqlRoutineType(int Type) {
  return Type >= stMssqlCreateProcedure && Type <= stMssqlAlterFunction;
}

const TLzStartSteps& MssqlStartSteps() {
#define TESSARO_CLASS_LIST "dialects/mssql/mssqlstmtclasses.inc"
  static constexpr TLzStartSteps steps =
#include "statements/startsteps.inc"
      ;
#undef TESSARO_CLASS_LIST
  return steps;
}

int32_t MssqlStatementTypeAt(TLzSqlCmds& Cmds, TSourceToken* Token) {
  if (Token == nullptr) return stUnknown;
  if (Token->TokenType == ttLeftParenthesis)
    return SelectFollowsParen(Token) ? stSelect : stUnknown;
  int32_t type = Cmds.Lookup(Token, DbVMssql);
  return type == stMssqlExecute ? stUnknown : type;
}

void TMssqlDialect::BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const {
  Cmds.AddCmds(Which, MssqlCmdDefs());
}

TCustomSqlStatement* TMssqlDialect::NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token,
                                                 uint8_t Vendor, uint8_t State,
                                                 TCustomSqlStatement* Current) const {
  static constexpr TMssqlCreatorForms forms{.TableVendor = DbVMssql, .AlterViewIsView = true};
  return NewMssqlStatement(Cmds, Token, Vendor, State, Current, MssqlStartSteps(), forms);
}

namespace mssqlcmds {

// The SQL Server creator, one member function per step: the first steps every
// creator shares, the table match, then the step of the matched kind. A step
// answers nil when the token stays in the statement being collected.
class TMssqlCreator {
 public:
  TMssqlCreator(TLzSqlCmds& ACmds, TSourceToken* AToken, uint8_t AVendor, uint8_t AState,
                TCustomSqlStatement* ACurrent, const TLzStartSteps& ASteps,
                const TMssqlCreatorForms& AForms)
      : Cmds(ACmds),
        Steps(ASteps),
        Token(AToken),
        Vendor(AVendor),
        Inside(AState != 0),
        State(AState),
        Current(ACurrent),
        Forms(AForms) {}

  TCustomSqlStatement* Run() {
    TCustomSqlStatement* first = nullptr;
    if (Cmds.StartsAtFirstSteps(Token, Vendor, State, true, first)) return first;
    Matched = Cmds.Lookup(Token, Forms.TableVendor);
    Cmds.LastType = static_cast<uint16_t>(Matched);
    // Most tokens start nothing: no neighbour is looked up for them.
    if (Matched == stUnknown) return Label();
    Prev = PrevSolid(Token);
    CurrentType = CurType(Current);
    if (IsDropDbObjectType(Matched))
      return MakeMatched(TLzStmtClass::MssqlDropDbObject, 0, Matched);
    if (Matched >= stMssqlFirstDummyType && Matched <= stMssqlLastDummyType) {
      TCustomSqlStatement* s = MakeMatched(TLzStmtClass::MssqlDummyStmt, Vendor, Matched);
      if (Matched == stMssqlRevoke) MarkRevokeRun(Token);
      return s;
    }
    // EXECUTE AS ... WITH NO REVERT: the REVERT is the statement's own word.
    if (Matched == stMssqlRevert && Inside && CurrentType == stMssqlExecuteAs && IsWord(Prev, u"no"))
      return nullptr;
    // A statement word right after WITH inside a statement is an option
    // (ALTER DATABASE ... SET ... WITH ROLLBACK IMMEDIATE).
    if (Matched == stMssqlRollback && Inside && HasCode(Prev, kwWITH)) return nullptr;
    // WAITFOR (RECEIVE ...): the RECEIVE in parentheses belongs to the WAITFOR.
    if (Matched == stMssqlReceive && Inside && HasType(Prev, ttLeftParenthesis)) return nullptr;
    if (const TLzStartStep* step = StartStepOf(Steps, Matched))
      return MakeStep(*step, Vendor, Matched);
    return ByKind();
  }

 private:
  // The step of a matched statement kind that has no type-to-class step.
  TCustomSqlStatement* ByKind() {
    switch (Matched) {
      case stUnknown: return Label();
      case stSelect:
      case stDelete:
      case stUpdate:
      case stInsert: return QueryOrChange();
      case stMssqlAlterView:
        return Forms.AlterViewIsView ? Make(TLzStmtClass::CreateView, Vendor) : MakeUnknown(Vendor, Matched);
      case stMerge: return Merge();
      // The trigger class itself, with the ALTER type written over its own.
      case stMssqlAlterTrigger:
        return MakeMatched(IsStatementClassRegistered(TLzStmtClass::MssqlAlterTrigger)
                               ? TLzStmtClass::MssqlAlterTrigger
                               : TLzStmtClass::MssqlCreateTrigger,
                           Vendor, Matched);
      case stMssqlIf:
        // DROP <kind> IF EXISTS: the IF belongs to the DROP.
        if (Inside && HasCode(PrevSolid(Prev), kwDROP)) return nullptr;
        [[fallthrough]];
      case stMssqlWhile: return Marked(MakeMatched(TLzStmtClass::MssqlIfElse, Vendor, Matched));
      case stMssqlGrant: return Grant();
      case stMssqlDisableTrigger:
      case stMssqlEnableTrigger:
        // ALTER TABLE ... DISABLE TRIGGER stays in the ALTER TABLE.
        return CurrentType == stAlterTable ? nullptr : MakeUnknown(Vendor, Matched);
      case stMssqlDropProcedure: return Make(TLzStmtClass::MssqlDropProcedure, 0);
      case stMssqlExecuteAs: return ExecuteAs();
      case stMssqlSet: return Set();
      case stMssqlExecute: return Execute();
      default: break;
    }
    return MakeUnknown(Vendor, Matched);
  }

  // No pattern matched: a label starts a statement of its own.
  TCustomSqlStatement* Label() {
    return Token->TokenCode == TLzLexerMssql::cLabel ? Make(TLzStmtClass::MssqlLabel, Vendor)
                                                     : nullptr;
  }

  // SELECT, DELETE, UPDATE and INSERT, unless the context rules keep the token
  // in the current statement.
  TCustomSqlStatement* QueryOrChange() {
    if (Inside && KeepsInsideMssql(Matched, Token, Prev, Current, Forms)) return nullptr;
    switch (Matched) {
      case stSelect: return Make(TLzStmtClass::Select, Vendor);
      case stDelete: return Make(TLzStmtClass::Delete, Vendor);
      case stUpdate: return Marked(Make(TLzStmtClass::Update, Vendor));
      default: {
        TCustomSqlStatement* s = Marked(Make(TLzStmtClass::Insert, Vendor));
        MarkInsertRun(Token);
        return s;
      }
    }
  }

  // MERGE after a SELECT that a UNION or JOIN follows is a name.
  TCustomSqlStatement* Merge() {
    if (Inside && CurrentType == stSelect) {
      TSourceToken* next = NextSolid(Token);
      if (HasCode(next, kwUNION) || HasCode(next, kwJOIN)) return nullptr;
    }
    return MakeMatched(TLzStmtClass::Merge, Vendor, Matched);
  }

  // GRANT after WITH (WITH GRANT OPTION) stays inside.
  TCustomSqlStatement* Grant() {
    if (Inside && HasCode(Prev, kwWITH)) return nullptr;
    TCustomSqlStatement* s = MakeMatched(TLzStmtClass::MssqlGrant, Vendor, Matched);
    MarkGrantRun(Token);
    return s;
  }

  // EXECUTE AS in a routine's WITH list stays inside.
  TCustomSqlStatement* ExecuteAs() {
    if (InRoutineOptions()) return nullptr;
    return MakeMatched(TLzStmtClass::MssqlExecuteAs, Vendor, Matched);
  }

  // SET stays inside a MERGE's UPDATE, an UPDATE's first SET and SET NULL or
  // SET DEFAULT actions.
  TCustomSqlStatement* Set() {
    if (Inside) {
      if (CurrentType == stMerge && HasCode(Prev, kwUPDATE)) return nullptr;
      if (CurrentType == stUpdate && Current->NodeMark == 1) {
        Current->NodeMark = 0;
        return nullptr;
      }
      TSourceToken* next = NextSolid(Token);
      if (IsWord(next, u"null") || IsWord(next, u"default")) return nullptr;
      // SET ( options ) of an ALTER statement, and ALTER DATABASE ... SET.
      if (HasType(next, ttLeftParenthesis)) return nullptr;
      if (CurrentType == stMssqlAlterDatabase) return nullptr;
    }
    return Make(TLzStmtClass::MssqlSet, Vendor);
  }

  // EXECUTE stays inside an INSERT ... EXECUTE, a GRANT's permission list and a
  // routine's WITH list.
  TCustomSqlStatement* Execute() {
    if (Inside) {
      if (CurrentType == stInsert && Current->NodeMark == 1) {
        Current->NodeMark = 0;
        return nullptr;
      }
      if (GrantListRule(Current, Prev)) return nullptr;
      if (InRoutineOptions()) return nullptr;
    }
    return Make(TLzStmtClass::MssqlExecute, Vendor);
  }

  // Inside a routine header, after WITH or a comma.
  bool InRoutineOptions() const {
    return Inside && IsMssqlRoutineType(CurrentType) &&
           (HasCode(Prev, kwWITH) || HasType(Prev, ttComma));
  }

  static TCustomSqlStatement* Marked(TCustomSqlStatement* S) {
    S->NodeMark = 1;
    return S;
  }

  TLzSqlCmds& Cmds;
  const TLzStartSteps& Steps;
  TSourceToken* const Token;
  const uint8_t Vendor;
  const bool Inside;
  const uint8_t State;
  TCustomSqlStatement* const Current;
  const TMssqlCreatorForms& Forms;
  int Matched = stUnknown;
  TSourceToken* Prev = nullptr;
  int CurrentType = -1;
};

}  // namespace mssqlcmds

TCustomSqlStatement* NewMssqlStatement(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                       uint8_t State, TCustomSqlStatement* Current,
                                       const TLzStartSteps& Steps, const TMssqlCreatorForms& Forms) {
  return mssqlcmds::TMssqlCreator(Cmds, Token, Vendor, State, Current, Steps, Forms).Run();
}
