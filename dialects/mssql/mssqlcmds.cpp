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
    {kwADD, {u"counter", u"signature"}, stMssqlAddSignature},
    {kwADD, {u"signature"}, stMssqlAddSignature},
    // ALTER
    {kwALTER, {u"application", u"role"}, stMssqlAlterApplicationRole},
    {kwALTER, {u"assembly"}, stMssqlAlterAssembly},
    {kwALTER, {u"asymmetric", u"key"}, stMssqlAlterAsymmetricKey},
    {kwALTER, {u"authorization"}, stMssqlAlterAuthorization},
    {kwALTER, {u"certificate"}, stMssqlAlterCertificate},
    {kwALTER, {u"credential"}, stMssqlAlterCredential},
    {kwALTER, {u"database"}, stMssqlAlterDatabase},
    {kwALTER, {u"endpoint"}, stMssqlAlterEndpoint},
    {kwALTER, {u"fulltext", u"catalog"}, stMssqlAlterFulltextCatalog},
    {kwALTER, {u"fulltext", u"index"}, stMssqlAlterFulltextIndex},
    {kwALTER, {u"function"}, stMssqlAlterFunction},
    {kwALTER, {u"index"}, stMssqlAlterIndex},
    {kwALTER, {u"login"}, stMssqlAlterLogin},
    {kwALTER, {u"master", u"key"}, stMssqlAlterMasterKey},
    {kwALTER, {u"message", u"type"}, stMssqlAlterMessageType},
    {kwALTER, {u"partition", u"function"}, stMssqlAlterPartitionFunction},
    {kwALTER, {u"partition", u"scheme"}, stMssqlAlterPartitionScheme},
    {kwALTER, {u"proc"}, stMssqlAlterProcedure},
    {kwALTER, {u"procedure"}, stMssqlAlterProcedure},
    {kwALTER, {u"queue"}, stMssqlAlterQueue},
    {kwALTER, {u"remote", u"service", u"binding"}, stMssqlAlterRemoteServiceBinding},
    {kwALTER, {u"role"}, stMssqlAlterRole},
    {kwALTER, {u"route"}, stMssqlAlterRoute},
    {kwALTER, {u"schema"}, stMssqlAlterSchema},
    {kwALTER, {u"service"}, stMssqlAlterService},
    {kwALTER, {u"service", u"master", u"key"}, stMssqlAlterServiceMasterKey},
    {kwALTER, {u"symmetric", u"key"}, stMssqlAlterSymmetricKey},
    {kwALTER, {u"table"}, stAlterTable},
    {kwALTER, {u"trigger"}, stMssqlAlterTrigger},
    {kwALTER, {u"user"}, stMssqlAlterUser},
    {kwALTER, {u"view"}, stMssqlAlterView},
    {kwALTER, {u"xml", u"schema", u"collection"}, stMssqlAlterXmlSchemaCollection},
    // BACKUP
    {kwBACKUP, {u"database"}, stMssqlBackupDatabase},
    {kwBACKUP, {u"certificate"}, stMssqlBackupCertificate},
    {kwBACKUP, {u"log"}, stMssqlBackupLog},
    {kwBACKUP, {u"master", u"key"}, stMssqlBackupMasterKey},
    {kwBACKUP, {u"service", u"master", u"key"}, stMssqlBackupServiceMasterKey},
    // BEGIN
    {kwBEGIN, {u"catch"}, stMssqlCatchBlock},
    {kwBEGIN, {u"conversation", u"timer"}, stMssqlBeginConversationTimer},
    {kwBEGIN, {u"dialog"}, stMssqlBeginDialog},
    {kwBEGIN, {u"distributed"}, stMssqlBeginDistributed},
    {kwBEGIN, {u"tran"}, stMssqlBeginTran},
    {kwBEGIN, {u"transaction"}, stMssqlBeginTran},
    {kwBEGIN, {u"try"}, stMssqlTryBlock},
    // BREAK
    {kwBREAK, {}, stMssqlBreak},
    // BULK
    {kwBULK, {u"insert"}, stMssqlBulkInsert},
    // CHECKPOINT
    {kwCHECKPOINT, {u" "}, stMssqlCheckpoint},
    // CLOSE
    {kwCLOSE, {u" "}, stMssqlClose},
    {kwCLOSE, {u"all", u"symmetric", u"keys"}, stMssqlCloseSymmetricKey},
    {kwCLOSE, {u"master", u"key"}, stMssqlCloseMasterKey},
    {kwCLOSE, {u"symmetric", u"key"}, stMssqlCloseSymmetricKey},
    // COMMIT
    {kwCOMMIT, {u" "}, stMssqlCommit},
    {kwCOMMIT, {u"work"}, stMssqlCommit},
    {kwCOMMIT, {u"tran"}, stMssqlCommit},
    {kwCOMMIT, {u"transaction"}, stMssqlCommit},
    // CONTINUE
    {kwCONTINUE, {}, stMssqlContinue},
    // CREATE
    {kwCREATE, {u"aggregate"}, stMssqlCreateAggregate},
    {kwCREATE, {u"application", u"role"}, stMssqlCreateApplicationRole},
    {kwCREATE, {u"assembly"}, stMssqlCreateAssembly},
    {kwCREATE, {u"asymmetric", u"key"}, stMssqlCreateAsymmetricKey},
    {kwCREATE, {u"certificate"}, stMssqlCreateCertificate},
    {kwCREATE, {u"clustered", u"index"}, stCreateIndex},
    {kwCREATE, {u"contract"}, stMssqlCreateContract},
    {kwCREATE, {u"credential"}, stMssqlCreateCredential},
    {kwCREATE, {u"database"}, stCreateDatabase},
    {kwCREATE, {u"default"}, stMssqlCreateDefault},
    {kwCREATE, {u"endpoint"}, stMssqlCreateEndpoint},
    {kwCREATE, {u"event", u"notification"}, stMssqlCreateEventNotification},
    {kwCREATE, {u"fulltext", u"catalog"}, stMssqlCreateFulltextCatalog},
    {kwCREATE, {u"fulltext", u"index"}, stMssqlCreateFulltextIndex},
    {kwCREATE, {u"function"}, stMssqlCreateFunction},
    {kwCREATE, {u"index"}, stCreateIndex},
    {kwCREATE, {u"login"}, stMssqlCreateLogin},
    {kwCREATE, {u"master", u"key"}, stMssqlCreateMasterKey},
    {kwCREATE, {u"message", u"type"}, stMssqlCreateMessageType},
    {kwCREATE, {u"nonclustered", u"index"}, stCreateIndex},
    {kwCREATE, {u"partition", u"function"}, stMssqlCreatePartitionFunction},
    {kwCREATE, {u"partition", u"scheme"}, stMssqlCreatePartitionScheme},
    {kwCREATE, {u"proc"}, stMssqlCreateProcedure},
    {kwCREATE, {u"procedure"}, stMssqlCreateProcedure},
    {kwCREATE, {u"queue"}, stMssqlCreateQueue},
    {kwCREATE, {u"remote", u"service", u"binding"}, stMssqlCreateRemoteServiceBinding},
    {kwCREATE, {u"role"}, stMssqlCreateRole},
    {kwCREATE, {u"route"}, stMssqlCreateRoute},
    {kwCREATE, {u"rule"}, stMssqlCreateRule},
    {kwCREATE, {u"schema"}, stMssqlCreateSchema},
    {kwCREATE, {u"service"}, stMssqlCreateService},
    {kwCREATE, {u"statistics"}, stMssqlCreateStatistics},
    {kwCREATE, {u"symmetric", u"key"}, stMssqlCreateSymmetricKey},
    {kwCREATE, {u"synonym"}, stMssqlCreateSynonym},
    {kwCREATE, {u"table"}, stCreateTable},
    {kwCREATE, {u"trigger"}, stMssqlCreateTrigger},
    {kwCREATE, {u"type"}, stMssqlCreateType},
    {kwCREATE, {u"unique", u"clustered", u"index"}, stCreateIndex},
    {kwCREATE, {u"unique", u"index"}, stCreateIndex},
    {kwCREATE, {u"unique", u"nonclustered", u"index"}, stCreateIndex},
    {kwCREATE, {u"user"}, stMssqlCreateUser},
    {kwCREATE, {u"view"}, stCreateView},
    {kwCREATE, {u"xml", u"schema", u"collection"}, stMssqlCreateXmlSchemaCollection},
    // DBCC
    {kwDBCC, {}, stMssqlDbcc},
    // DEALLOCATE
    {kwDEALLOCATE, {}, stMssqlDeallocate},
    // DECLARE
    {kwDECLARE, {}, stMssqlDeclare},
    // DELETE
    {kwDELETE, {}, stDelete},
    // DENY (keyword class 13: scanned as an identifier, so never matched)
    {kwDENY, {}, stMssqlDeny},
    // DISABLE
    {kwDISABLE, {u"trigger"}, stMssqlDisableTrigger},
    // DROP
    {kwDROP, {u"aggregate"}, stMssqlDropAggregate},
    {kwDROP, {u"application", u"role"}, stMssqlDropApplicationRole},
    {kwDROP, {u"assembly"}, stMssqlDropAssembly},
    {kwDROP, {u"asymmetric", u"key"}, stMssqlDropAsymmetricKey},
    {kwDROP, {u"certificate"}, stMssqlDropCertificate},
    {kwDROP, {u"contract"}, stMssqlDropContract},
    {kwDROP, {u"counter", u"signature"}, stMssqlDropSignature},
    {kwDROP, {u"credential"}, stMssqlDropCredential},
    {kwDROP, {u"database"}, stMssqlDropDatabase},
    {kwDROP, {u"default"}, stMssqlDropDefault},
    {kwDROP, {u"endpoint"}, stMssqlDropEndpoint},
    {kwDROP, {u"event", u"notification"}, stMssqlDropEventNotification},
    {kwDROP, {u"fulltext", u"catalog"}, stMssqlDropFulltextCatalog},
    {kwDROP, {u"fulltext", u"index"}, stMssqlDropFulltextIndex},
    {kwDROP, {u"function"}, stMssqlDropFunction},
    {kwDROP, {u"index"}, stMssqlDropIndex},
    {kwDROP, {u"login"}, stMssqlDropLogin},
    {kwDROP, {u"master", u"key"}, stMssqlDropMasterKey},
    {kwDROP, {u"message", u"type"}, stMssqlDropMessageType},
    {kwDROP, {u"partition", u"function"}, stMssqlDropPartitionFunction},
    {kwDROP, {u"partition", u"scheme"}, stMssqlDropPartitionScheme},
    {kwDROP, {u"proc"}, stMssqlDropProcedure},
    {kwDROP, {u"procedure"}, stMssqlDropProcedure},
    {kwDROP, {u"queue"}, stMssqlDropQueue},
    {kwDROP, {u"remote", u"service", u"binding"}, stMssqlDropRemoteServiceBinding},
    {kwDROP, {u"role"}, stMssqlDropRole},
    {kwDROP, {u"route"}, stMssqlDropRoute},
    {kwDROP, {u"rule"}, stMssqlDropRule},
    {kwDROP, {u"schema"}, stMssqlDropSchema},
    {kwDROP, {u"service"}, stMssqlDropService},
    {kwDROP, {u"signature"}, stMssqlDropSignature},
    {kwDROP, {u"statistics"}, stMssqlDropStatistics},
    {kwDROP, {u"symmetric", u"key"}, stMssqlDropSymmetricKey},
    {kwDROP, {u"synonym"}, stMssqlDropSynonym},
    {kwDROP, {u"table"}, stMssqlDropTable},
    {kwDROP, {u"trigger"}, stMssqlDropTrigger},
    {kwDROP, {u"type"}, stMssqlDropType},
    {kwDROP, {u"user"}, stMssqlDropUser},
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
    {kwKILL, {}, stMssqlKill},
    {kwKILL, {u" "}, stMssqlKill},
    {kwKILL, {u"kill", u"query", u"notification", u"subscription"}, stMssqlKillQueryNotificationSubscription},
    {kwKILL, {u"stats"}, stMssqlKillStats},
    // code 296
    {cLockTable, {u"table"}, stMssqlLockTable},
    // MOVE
    {kwMOVE, {u"conversation"}, stMssqlMoveConversation},
    // MERGE
    {kwMERGE, {}, stMerge},
    // OPEN
    {kwOPEN, {u" "}, stMssqlOpen},
    {kwOPEN, {u"master", u"key"}, stMssqlOpenMasterKey},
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
    {kwRECONFIGURE, {}, stMssqlReconfigure},
    // RESTORE
    {kwRESTORE, {u"database"}, stMssqlRestoreDatabase},
    {kwRESTORE, {u"filelistonly"}, stMssqlRestoreFilelistonly},
    {kwRESTORE, {u"headeronly"}, stMssqlRestoreHeaderonly},
    {kwRESTORE, {u"labelonly"}, stMssqlRestoreLabelonly},
    {kwRESTORE, {u"log"}, stMssqlRestoreLog},
    {kwRESTORE, {u"master", u"key"}, stMssqlRestoreMasterKey},
    {kwRESTORE, {u"rewindonly"}, stMssqlRestoreRewindonly},
    {kwRESTORE, {u"service", u"master", u"key"}, stMssqlRestoreServiceMasterKey},
    {kwRESTORE, {u"verifyonly"}, stMssqlRestoreVerifyonly},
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
    {kwSETUSER, {}, stMssqlSetuser},
    // SHUTDOWN (keyword class 13: scanned as an identifier, so never matched)
    {kwSHUTDOWN, {}, stMssqlShutdown},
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
    {kwWITH, {u"xmlnamespaces"}, stMssqlWithXmlnamespaces},
    // WRITETEXT (keyword class 13: scanned as an identifier, so never matched)
    {kwWRITETEXT, {}, stMssqlWritetext},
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
  TSourceTokenList* list = RevokeToken->Container();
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

// The SQL Server table; ALTER VIEW makes a view statement.
constexpr TMssqlCreatorForms MssqlForms{.TableVendor = DbVMssql, .AlterViewIsView = true};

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

bool MssqlStartsNothingInside(TLzSqlCmds& Cmds, int32_t Code, const TMssqlCreatorForms& Forms) {
  // Inside a statement the creator's first steps decide only layout and
  // delimiters; a token without an entry of the table starts nothing unless
  // it is a label.
  return Code != TLzLexerMssql::cLabel && !Cmds.HasEntriesFor(Code, Forms.TableVendor);
}

bool TMssqlDialect::StartsNothingInside(TLzSqlCmds& Cmds, int32_t Code) const {
  return MssqlStartsNothingInside(Cmds, Code, MssqlForms);
}

TCustomSqlStatement* TMssqlDialect::NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token,
                                                 uint8_t Vendor, uint8_t State,
                                                 TCustomSqlStatement* Current) const {
  // Inside a statement nearly every token starts nothing: it is answered at once.
  if (State != 0 && Token != nullptr && MssqlStartsNothingInside(Cmds, Token->TokenCode, MssqlForms))
    return nullptr;
  return NewMssqlStatement(Cmds, Token, Vendor, State, Current, MssqlStartSteps(), MssqlForms);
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
