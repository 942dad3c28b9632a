// The MySQL statement-start table and what its creator makes (the creator is
// the delimited dialects' one). MySQL has no WITH lists.
#include "core/sourcetoken.h"
#include "dialects/mysql/mysqlcodes.h"
#include "dialects/mysql/mysqlstmttypes.h"
#include "dialects/mysql/mysqldialect.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"

using namespace mysql;
using namespace lzrecog;

namespace mysqlcmds {

// First tokens that the MySQL scanner never delivers: codes no MySQL keyword
// has. Their entries, like those of a first keyword of keyword class 13
// (which arrives with the identifier code), never match.
constexpr int32_t cBackup = 431, cDeallocate = 435, cExecute = 440, cFlush = 484, cPrepare = 491,
                  cRepair = 506, cReset = 507, cRestore = 451, cStart = 312, cStop = 509, cTruncate = 424;

// The MySQL statement starts, in table order; "(never matches)" marks the
// groups of the first tokens above and of the class-13 keywords. ALTER IGNORE
// TABLE, CREATE ALGORITHM = ... VIEW and DROP TEMP TABLE are starts the
// grammar takes besides the others.
const TLzCmdDef MysqlCmdDefs[] = {
    // ALTER
    {kwALTER, {u"database"}, stMysqlAlterDatabase},
    {kwALTER, {u"function"}, stMysqlAlterFunction},
    {kwALTER, {u"ignore", u"table"}, stAlterTable},
    {kwALTER, {u"procedure"}, stMysqlAlterProcedure},
    {kwALTER, {u"table"}, stAlterTable},
    {kwALTER, {u"view"}, stMysqlAlterView},
    // ANALYZE (never matches)
    {kwANALYZE, {u"table"}, stMysqlAnalyzeTable},
    // BACKUP (never matches)
    {cBackup, {u"table"}, stMysqlBackupTable},
    // CACHE
    {kwCACHE, {u"index"}, stMysqlCacheIndex},
    // CALL
    {kwCALL, {}, stMysqlCall},
    // CASE
    {kwCASE, {}, stMysqlCase},
    // CHANGE
    {kwCHANGE, {u"master", u"to"}, stMysqlChangeMasterTo},
    // CHECK
    {kwCHECK, {u"table"}, stMysqlCheckTable},
    // CHECKSUM
    {kwCHECKSUM, {u"table"}, stMysqlChecksumTable},
    // CLOSE
    {kwCLOSE, {}, stMysqlClose},
    // COMMIT
    {kwCOMMIT, {}, stMysqlCommit},
    // CREATE
    {kwCREATE, {u"algorithm", u"=", u"*", u"view"}, stMysqlCreateView},
    {kwCREATE, {u"database"}, stMysqlCreateDatabase},
    {kwCREATE, {u"definer", u"=", u"current_user", u"trigger"}, stMysqlCreateTrigger},
    {kwCREATE, {u"definer", u"=", u"*", u"trigger"}, stMysqlCreateTrigger},
    {kwCREATE, {u"fulltext", u"index"}, stMysqlCreateIndex},
    {kwCREATE, {u"function"}, stMysqlCreateFunction},
    {kwCREATE, {u"index"}, stMysqlCreateIndex},
    {kwCREATE, {u"or", u"replace", u"view"}, stMysqlCreateView},
    {kwCREATE, {u"or", u"replace", u"*", u"*", u"*", u"view"}, stMysqlCreateView},
    {kwCREATE, {u"procedure"}, stMysqlCreateProcedure},
    {kwCREATE, {u"spatial", u"index"}, stMysqlCreateIndex},
    {kwCREATE, {u"table"}, stCreateTable},
    {kwCREATE, {u"temp", u"table"}, stCreateTable},
    {kwCREATE, {u"temporary", u"table"}, stCreateTable},
    {kwCREATE, {u"trigger"}, stMysqlCreateTrigger},
    {kwCREATE, {u"unique", u"index"}, stMysqlCreateIndex},
    {kwCREATE, {u"user"}, stMysqlCreateUser},
    {kwCREATE, {u"view"}, stMysqlCreateView},
    {kwCREATE, {u"*", u"*", u"*", u"*", u"*", u"view"}, stMysqlCreateView},
    // DEALLOCATE (never matches)
    {cDeallocate, {u"prepare"}, stMysqlDeallocatePrepare},
    // DECLARE
    {kwDECLARE, {}, stMysqlDeclare},
    // DELETE
    {kwDELETE, {}, stDelete},
    // DESCRIBE (never matches)
    {kwDESCRIBE, {}, stMysqlDescribe},
    // DO
    {kwDO, {}, stMysqlDo},
    // DROP
    {kwDROP, {u"database"}, stMysqlDropDatabase},
    {kwDROP, {u"function"}, stMysqlDropFunction},
    {kwDROP, {u"index"}, stMysqlDropIndex},
    {kwDROP, {u"prepare"}, stMysqlDropPrepare},
    {kwDROP, {u"procedure"}, stMysqlDropProcedure},
    {kwDROP, {u"table"}, stMysqlDropTable},
    {kwDROP, {u"temp", u"table"}, stMysqlDropTable},
    {kwDROP, {u"temporary", u"table"}, stMysqlDropTable},
    {kwDROP, {u"trigger"}, stMysqlDropTrigger},
    {kwDROP, {u"user"}, stMysqlDropUser},
    {kwDROP, {u"view"}, stMysqlDropView},
    // EXECUTE (never matches)
    {cExecute, {}, stMysqlExecute},
    // FETCH
    {kwFETCH, {}, stMysqlFetch},
    // FLUSH (never matches)
    {cFlush, {}, stMysqlFlush},
    // GRANT (never matches)
    {kwGRANT, {}, stMysqlGrant},
    // HANDLER
    {kwHANDLER, {}, stMysqlHandler},
    // IF
    {kwIF, {}, stMysqlIf},
    // INSERT
    {kwINSERT, {}, stInsert},
    // ITERATE
    {kwITERATE, {}, stMysqlIterate},
    // KILL (never matches)
    {kwKILL, {}, stMysqlKill},
    // LEAVE
    {kwLEAVE, {}, stMysqlLeave},
    // LOAD (never matches)
    {kwLOAD, {u"data", u"from", u"master"}, stMysqlLoadDataFromMaster},
    {kwLOAD, {u"data", u"infile"}, stMysqlLoadDataInfile},
    {kwLOAD, {u"index", u"into", u"cache"}, stMysqlLoadIndexIntoCache},
    {kwLOAD, {u"table"}, stMysqlLoadTable},
    // LOCK
    {kwLOCK, {u"table"}, stMysqlLockTable},
    // LOOP
    {kwLOOP, {}, stMysqlLoop},
    // OPEN
    {kwOPEN, {}, stMysqlOpen},
    // OPTIMIZE (never matches)
    {kwOPTIMIZE, {u"local", u"table"}, stMysqlOptimizeTable},
    {kwOPTIMIZE, {u"no_write_to_binlog", u"table"}, stMysqlOptimizeTable},
    {kwOPTIMIZE, {u"table"}, stMysqlOptimizeTable},
    // PREPARE (never matches)
    {cPrepare, {}, stMysqlPrepare},
    // PURGE (never matches)
    {kwPURGE, {u"binary", u"logs"}, stMysqlPurgeLogs},
    {kwPURGE, {u"logs"}, stMysqlPurgeLogs},
    {kwPURGE, {u"master", u"logs"}, stMysqlPurgeLogs},
    // RELEASE (never matches)
    {kwRELEASE, {u"savepoint"}, stMysqlReleaseSavepoint},
    // RENAME
    {kwRENAME, {u"table"}, stMysqlRenameTable},
    {kwRENAME, {u"user"}, stMysqlRenameUser},
    // REPAIR (never matches)
    {cRepair, {u"local", u"table"}, stMysqlRepairTable},
    {cRepair, {u"no_write_to_binlog", u"table"}, stMysqlRepairTable},
    {cRepair, {u"table"}, stMysqlRepairTable},
    // REPEAT
    {kwREPEAT, {}, stMysqlRepeat},
    // REPLACE
    {kwREPLACE, {}, stMysqlReplace},
    // RESET (never matches)
    {cReset, {u" "}, stMysqlReset},
    {cReset, {u"master"}, stMysqlResetMaster},
    {cReset, {u"slave"}, stMysqlResetSlave},
    // RESTORE (never matches)
    {cRestore, {u"table"}, stMysqlRestoreTable},
    // REVOKE (never matches)
    {kwREVOKE, {}, stMysqlRevoke},
    // ROLLBACK
    {kwROLLBACK, {}, stMysqlRollback},
    // SAVEPOINT
    {kwSAVEPOINT, {}, stMysqlSavepoint},
    // SELECT
    {kwSELECT, {}, stSelect},
    // SET
    {kwSET, {u" "}, stMysqlSet},
    {kwSET, {u"autocommit"}, stMysqlSetAutocommit},
    {kwSET, {u"global", u"sql_slave_skip_counter"}, stMysqlSetGlobalSqlSlaveSkipCounter},
    {kwSET, {u"global", u"transaction"}, stMysqlSetTransaction},
    {kwSET, {u"PASSWORD"}, stMysqlSetPassword},
    {kwSET, {u"session", u"transaction"}, stMysqlSetTransaction},
    {kwSET, {u"sql_log_bin"}, stMysqlSetSqlLogBin},
    {kwSET, {u"transaction"}, stMysqlSetTransaction},
    // SHOW
    {kwSHOW, {u"bdb", u"logs"}, stMysqlShowLogs},
    {kwSHOW, {u"binlog", u"events"}, stMysqlShowBinlogEvents},
    {kwSHOW, {u"character", u"set"}, stMysqlShowCharacterSet},
    {kwSHOW, {u"collation"}, stMysqlShowCollation},
    {kwSHOW, {u"columns"}, stMysqlShowColumns},
    {kwSHOW, {u"create", u"database"}, stMysqlShowCreateDatabase},
    {kwSHOW, {u"create", u"function"}, stMysqlShowCreateFunction},
    {kwSHOW, {u"create", u"procedure"}, stMysqlShowCreateProcedure},
    {kwSHOW, {u"create", u"table"}, stMysqlShowCreateTable},
    {kwSHOW, {u"create", u"view"}, stMysqlShowCreateView},
    {kwSHOW, {u"databases"}, stMysqlShowDatabases},
    {kwSHOW, {u"engines"}, stMysqlShowEngines},
    {kwSHOW, {u"errors"}, stMysqlShowErrors},
    {kwSHOW, {u"full", u"columns"}, stMysqlShowColumns},
    {kwSHOW, {u"function", u"status"}, stMysqlShowRoutineStatus},
    {kwSHOW, {u"global", u"status"}, stMysqlShowStatus},
    {kwSHOW, {u"global", u"variables"}, stMysqlShowVariables},
    {kwSHOW, {u"grants"}, stMysqlShowGrants},
    {kwSHOW, {u"index"}, stMysqlShowIndex},
    {kwSHOW, {u"innodb", u"status"}, stMysqlShowInnodbStatus},
    {kwSHOW, {u"logs"}, stMysqlShowLogs},
    {kwSHOW, {u"master", u"logs"}, stMysqlShowMasterLogs},
    {kwSHOW, {u"master", u"status"}, stMysqlShowMasterStatus},
    {kwSHOW, {u"open", u"tables"}, stMysqlShowTables},
    {kwSHOW, {u"privileges"}, stMysqlShowPrivileges},
    {kwSHOW, {u"procedure", u"status"}, stMysqlShowRoutineStatus},
    {kwSHOW, {u"processlist"}, stMysqlShowProcesslist},
    {kwSHOW, {u"session", u"status"}, stMysqlShowStatus},
    {kwSHOW, {u"slave", u"hosts"}, stMysqlShowSlaveHosts},
    {kwSHOW, {u"slave", u"status"}, stMysqlShowSlaveStatus},
    {kwSHOW, {u"status"}, stMysqlShowStatus},
    {kwSHOW, {u"storage", u"engines"}, stMysqlShowEngines},
    {kwSHOW, {u"table", u"status"}, stMysqlShowTableStatus},
    {kwSHOW, {u"tables"}, stMysqlShowTables},
    {kwSHOW, {u"triggers"}, stMysqlShowTriggers},
    {kwSHOW, {u"session", u"variables"}, stMysqlShowVariables},
    {kwSHOW, {u"variables"}, stMysqlShowVariables},
    {kwSHOW, {u"warnings"}, stMysqlShowWarnings},
    // START (never matches)
    {cStart, {u"slave"}, stMysqlStartSlave},
    {cStart, {u"transaction"}, stMysqlStartTransaction},
    // STOP (never matches)
    {cStop, {u"slave"}, stMysqlStopSlave},
    // TRUNCATE (never matches)
    {cTruncate, {}, stMysqlTruncate},
    // UNLOCK (never matches)
    {kwUNLOCK, {u"table"}, stMysqlUnlockTable},
    // UPDATE
    {kwUPDATE, {}, stUpdate},
    // USE
    {kwUSE, {}, stMysqlUse},
    // WHILE
    {kwWHILE, {}, stMysqlWhile},
};

// The creator's type-to-class steps: the shared ones and the dialect's.
#define TESSARO_BASE_CLASS_LIST "statements/stmtclasses.inc"
#define TESSARO_CLASS_LIST "dialects/mysql/mysqlstmtclasses.inc"
constexpr TLzStartSteps MysqlSteps =
#include "statements/startsteps.inc"
    ;
#undef TESSARO_BASE_CLASS_LIST
#undef TESSARO_CLASS_LIST

}  // namespace mysqlcmds

void TMysqlDialect::BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const {
  Cmds.AddCmds(Which, mysqlcmds::MysqlCmdDefs);
}

TCustomSqlStatement* TMysqlDialect::NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token,
                                                 uint8_t Vendor, uint8_t State,
                                                 TCustomSqlStatement* Current) const {
  static constexpr TLzDelimitedStarts starts{DbVMysql, false, mysqlcmds::MysqlSteps};
  return Cmds.NewDelimitedStatement(starts, Token, Vendor, State, Current);
}
