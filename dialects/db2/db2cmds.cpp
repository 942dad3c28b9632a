// The DB2 statement-start table and what its creator makes (the creator is the
// delimited dialects' one).
#include "core/sourcetoken.h"
#include "dialects/db2/db2codes.h"
#include "dialects/db2/db2stmttypes.h"
#include "dialects/db2/db2dialect.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"

using namespace db2;
using namespace lzrecog;

namespace db2cmds {

// The DB2 statement starts. The word holding blanks in the SET group can never
// equal a token.
const TLzCmdDef Db2CmdDefs[] = {
    // ALLOCATE (keyword class 13: never matches)
    {kwALLOCATE, {u"cursor"}, stDb2AllocateCursor},
    // ALTER
    {kwALTER, {u"bufferpool"}, stDb2AlterBufferpool},
    {kwALTER, {u"database", u"partition", u"group"}, stDb2AlterDatabasePartitionGroup},
    {kwALTER, {u"function"}, stDb2AlterFunction},
    {kwALTER, {u"method"}, stDb2AlterMethod},
    {kwALTER, {u"nickname"}, stDb2AlterNickname},
    {kwALTER, {u"procedure"}, stDb2AlterProcedure},
    {kwALTER, {u"sequence"}, stDb2AlterSequence},
    {kwALTER, {u"server"}, stDb2AlterServer},
    {kwALTER, {u"table"}, stAlterTable},
    {kwALTER, {u"tablespace"}, stDb2AlterTablespace},
    {kwALTER, {u"type"}, stDb2AlterType},
    {kwALTER, {u"user", u"mapping"}, stDb2AlterUserMapping},
    {kwALTER, {u"view"}, stDb2AlterView},
    {kwALTER, {u"wrapper"}, stDb2AlterWrapper},
    // ASSOCIATE (keyword class 13: never matches)
    {kwASSOCIATE, {u"locators"}, stDb2AssociateLocators},
    // BEGIN
    {kwBEGIN, {u"declare", u"section"}, stDb2BeginDeclareSection},
    // CALL
    {kwCALL, {}, stDb2Call},
    // CASE
    {kwCASE, {}, stDb2Case},
    // CLOSE
    {kwCLOSE, {}, stDb2Close},
    // COMMENT (keyword class 13: never matches)
    {kwCOMMENT, {}, stDb2Comment},
    // COMMIT
    {kwCOMMIT, {}, stDb2Commit},
    // CONNECT
    {kwCONNECT, {}, stDb2Connect},
    // CREATE
    {kwCREATE, {u"alias"}, stDb2CreateAlias},
    {kwCREATE, {u"bufferpool"}, stDb2CreateBufferpool},
    {kwCREATE, {u"database", u"partition", u"group"}, stDb2CreateDatabasePartitionGroup},
    {kwCREATE, {u"distinct", u"type"}, stDb2CreateDistinctType},
    {kwCREATE, {u"eventmonitor"}, stDb2CreateEventmonitor},
    {kwCREATE, {u"function", u" "}, stDb2CreateFunction},
    {kwCREATE, {u"function", u"mapping"}, stDb2CreateFunctionMapping},
    {kwCREATE, {u"index", u" "}, stCreateIndex},
    {kwCREATE, {u"index", u"extension"}, stDb2CreateIndexExtension},
    {kwCREATE, {u"method"}, stDb2CreateMethod},
    {kwCREATE, {u"nickname"}, stDb2CreateNickname},
    {kwCREATE, {u"procedure"}, stDb2CreateProcedure},
    {kwCREATE, {u"schema"}, stDb2CreateSchema},
    {kwCREATE, {u"sequence"}, stDb2CreateSequence},
    {kwCREATE, {u"server"}, stDb2CreateServer},
    {kwCREATE, {u"table"}, stCreateTable},
    {kwCREATE, {u"tablespace"}, stDb2CreateTablespace},
    {kwCREATE, {u"transform"}, stDb2CreateTransform},
    {kwCREATE, {u"trigger"}, stDb2CreateTrigger},
    {kwCREATE, {u"type", u" "}, stDb2CreateType},
    {kwCREATE, {u"type", u"mapping"}, stDb2CreateTypeMapping},
    {kwCREATE, {u"user", u"mapping"}, stDb2CreateUserMapping},
    {kwCREATE, {u"view"}, stCreateView},
    {kwCREATE, {u"wrapper"}, stDb2CreateWrapper},
    {kwCREATE, {u"*", u"index"}, stCreateIndex},
    // DECLARE
    {kwDECLARE, {u"global", u"temporary", u"table"}, stDb2DeclareGlobalTemporaryTable},
    {kwDECLARE, {u"*", u"cursor"}, stDb2DeclareCursorStart},
    // DELETE
    {kwDELETE, {}, stDelete},
    // DESCRIBE (keyword class 13: never matches)
    {kwDESCRIBE, {}, stDb2Describe},
    // DISCONNECT (keyword class 13: never matches)
    {kwDISCONNECT, {}, stDb2Disconnect},
    // DROP
    {kwDROP, {u" "}, stDb2Drop},
    {kwDROP, {u"table"}, stDropTable},
    // END
    {kwEND, {u"declare", u"section"}, stDb2EndDeclareSection},
    // EXECUTE
    {kwEXECUTE, {u" "}, stDb2Execute},
    {kwEXECUTE, {u"immediate"}, stDb2ExecuteImmediate},
    // EXPLAIN
    {kwEXPLAIN, {}, stDb2Explain},
    // FETCH
    {kwFETCH, {}, stDb2Fetch},
    // code 484 (no keyword has this code: never matches)
    {484, {u"event", u"monitor"}, stDb2FlushEventMonitor},
    {484, {u"package", u"cache"}, stDb2FlushPackageCache},
    // FOR
    {kwFOR, {}, stDb2For},
    // FREE
    {kwFREE, {u"locator"}, stDb2FreeLocator},
    // GET (keyword class 13: never matches)
    {kwGET, {u"diagnostics"}, stDb2GetDiagnostics},
    // GOTO
    {kwGOTO, {}, stDb2Goto},
    // GRANT (keyword class 13: never matches)
    {kwGRANT, {}, stDb2Grant},
    // IF
    {kwIF, {}, stDb2If},
    // INCLUDE
    {kwINCLUDE, {}, stDb2Include},
    // INSERT
    {kwINSERT, {}, stInsert},
    // ITERATE
    {kwITERATE, {}, stDb2Iterate},
    // LEAVE
    {kwLEAVE, {}, stDb2Leave},
    // LOCK
    {kwLOCK, {u"table"}, stDb2LockTable},
    // LOOP
    {kwLOOP, {}, stDb2Loop},
    // MERGE
    {kwMERGE, {}, stMerge},
    // OPEN
    {kwOPEN, {}, stDb2Open},
    // PREPARE
    {kwPREPARE, {}, stDb2Prepare},
    // REFRESH
    {kwREFRESH, {u"table"}, stDb2RefreshTable},
    // RELEASE
    {kwRELEASE, {u" "}, stDb2Release},
    {kwRELEASE, {u"savepoint"}, stDb2ReleaseSavepoint},
    // RENAME (keyword class 13: never matches)
    {kwRENAME, {u" "}, stDb2Rename},
    {kwRENAME, {u"TABLESPACE"}, stDb2RenameTablespace},
    // REPEAT
    {kwREPEAT, {}, stDb2Repeat},
    // RESIGNAL
    {kwRESIGNAL, {}, stDb2Resignal},
    // RETURN
    {kwRETURN, {}, stDb2Return},
    // REVOKE (keyword class 13: never matches)
    {kwREVOKE, {}, stDb2Revoke},
    // ROLLBACK
    {kwROLLBACK, {}, stDb2Rollback},
    // SAVEPOINT
    {kwSAVEPOINT, {}, stDb2Savepoint},
    // SELECT
    {kwSELECT, {}, stSelect},
    // SET
    {kwSET, {u"connection"}, stDb2SetConnection},
    {kwSET, {u" "}, stDb2SetVariable},
    {kwSET, {u"connection"}, stDb2SetConnection},
    {kwSET, {u"current default transform group"}, stDb2SetCurrentDefaultTransformGroup},
    {kwSET, {u"current", u"degree"}, stDb2SetCurrentDegree},
    {kwSET, {u"current", u"explain", u"mode"}, stDb2SetCurrentExplainMode},
    {kwSET, {u"current", u"explain", u"snapshot"}, stDb2SetCurrentExplainSnapshot},
    {kwSET, {u"current", u"isolation"}, stDb2SetCurrentIsolation},
    {kwSET, {u"current", u"lock", u"timeout"}, stDb2SetCurrentLockTimeout},
    {kwSET, {u"current", u"maintained", u"table", u"types"}, stDb2SetCurrentMaintainedTableTypes},
    {kwSET, {u"current", u"package", u"path"}, stDb2SetCurrentPackagePath},
    {kwSET, {u"current", u"packageset"}, stDb2SetCurrentPackageset},
    {kwSET, {u"current", u"query", u"optimization"}, stDb2SetCurrentQueryOptimization},
    {kwSET, {u"current", u"refresh", u"age"}, stDb2SetCurrentRefreshAge},
    {kwSET, {u"encryption", u"password"}, stDb2SetEncryptionPassword},
    {kwSET, {u"event", u"monitor", u"state"}, stDb2SetEventMonitorState},
    {kwSET, {u"integrity"}, stDb2SetIntegrity},
    {kwSET, {u"passthru"}, stDb2SetPassthru},
    {kwSET, {u"path"}, stDb2SetPath},
    {kwSET, {u"schema"}, stDb2SetSchema},
    {kwSET, {u"server", u"option"}, stDb2SetServerOption},
    {kwSET, {u"session", u"authorization"}, stDb2SetSessionAuthorization},
    // SIGNAL
    {kwSIGNAL, {}, stDb2Signal},
    // TERMINATE
    {kwTERMINATE, {}, stDb2Terminate},
    // UPDATE
    {kwUPDATE, {}, stUpdate},
    // WHILE
    {kwWHILE, {}, stDb2While},
};

// The creator's type-to-class steps: the shared ones and the dialect's.
#define TESSARO_BASE_CLASS_LIST "statements/stmtclasses.inc"
#define TESSARO_CLASS_LIST "dialects/db2/db2stmtclasses.inc"
constexpr TLzStartSteps Db2Steps =
#include "statements/startsteps.inc"
    ;
#undef TESSARO_BASE_CLASS_LIST
#undef TESSARO_CLASS_LIST

// VALUES between statements starts a query; a script-options line is a
// statement of its own.
TCustomSqlStatement* StartByToken(TLzSqlCmds& /*Cmds*/, TSourceToken* Token, uint8_t Vendor,
                                  uint8_t State) {
  if (State == 0 && Token->TokenCode == kwVALUES) return Make(TLzStmtClass::Select, Vendor);
  if (Token->TokenCode == cScriptOptions) return Make(TLzStmtClass::Db2DummyStmt, Vendor);
  return nullptr;
}

}  // namespace db2cmds

void TDb2Dialect::BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const {
  Cmds.AddCmds(Which, db2cmds::Db2CmdDefs);
}

TCustomSqlStatement* TDb2Dialect::NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token,
                                               uint8_t Vendor, uint8_t State,
                                               TCustomSqlStatement* Current) const {
  static constexpr TLzDelimitedStarts starts{DbVDB2, true, db2cmds::Db2Steps,
                                             &db2cmds::StartByToken};
  return Cmds.NewDelimitedStatement(starts, Token, Vendor, State, Current);
}
