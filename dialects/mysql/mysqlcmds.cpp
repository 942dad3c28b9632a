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

// The MySQL statement starts. ALTER IGNORE TABLE, CREATE ALGORITHM = ... VIEW
// and DROP TEMP TABLE are starts the grammar takes besides the others.
const TLzCmdDef MysqlCmdDefs[] = {
    // ALTER
    {kwALTER, {u"database"}, stMysqlAlterDatabase},
    {kwALTER, {u"function"}, stMysqlAlterFunction},
    {kwALTER, {u"ignore", u"table"}, stAlterTable},
    {kwALTER, {u"procedure"}, stMysqlAlterProcedure},
    {kwALTER, {u"table"}, stAlterTable},
    {kwALTER, {u"view"}, stMysqlAlterView},
    // ANALYZE (keyword class 13: never matches)
    {kwANALYZE, {u"table"}, stMysqlAnalyzeTable},
    // code 431 (no keyword has this code: never matches)
    {431, {u"table"}, stMysqlBackupTable},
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
    // code 435 (no keyword has this code: never matches)
    {435, {u"prepare"}, stMysqlDeallocatePrepare},
    // DECLARE
    {kwDECLARE, {}, stMysqlDeclare},
    // DELETE
    {kwDELETE, {}, stDelete},
    // DESCRIBE (keyword class 13: never matches)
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
    // code 440 (no keyword has this code: never matches)
    {440, {}, stMysqlExecute},
    // FETCH
    {kwFETCH, {}, stMysqlFetch},
    // code 484 (no keyword has this code: never matches)
    {484, {}, stMysqlFlush},
    // GRANT (keyword class 13: never matches)
    {kwGRANT, {}, stMysqlGrant},
    // HANDLER
    {kwHANDLER, {}, stMysqlHandler},
    // IF
    {kwIF, {}, stMysqlIf},
    // INSERT
    {kwINSERT, {}, stInsert},
    // ITERATE
    {kwITERATE, {}, stMysqlIterate},
    // KILL (keyword class 13: never matches)
    {kwKILL, {}, stMysqlKill},
    // LEAVE
    {kwLEAVE, {}, stMysqlLeave},
    // LOAD (keyword class 13: never matches)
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
    // OPTIMIZE (keyword class 13: never matches)
    {kwOPTIMIZE, {u"local", u"table"}, stMysqlOptimizeTable},
    {kwOPTIMIZE, {u"no_write_to_binlog", u"table"}, stMysqlOptimizeTable},
    {kwOPTIMIZE, {u"table"}, stMysqlOptimizeTable},
    // code 491 (no keyword has this code: never matches)
    {491, {}, stMysqlPrepare},
    // PURGE (keyword class 13: never matches)
    {kwPURGE, {u"binary", u"logs"}, stMysqlPurgeLogs},
    {kwPURGE, {u"logs"}, stMysqlPurgeLogs},
    {kwPURGE, {u"master", u"logs"}, stMysqlPurgeLogs},
    // RELEASE (keyword class 13: never matches)
    {kwRELEASE, {u"savepoint"}, stMysqlReleaseSavepoint},
    // RENAME
    {kwRENAME, {u"table"}, stMysqlRenameTable},
    {kwRENAME, {u"user"}, stMysqlRenameUser},
    // code 506 (no keyword has this code: never matches)
    {506, {u"local", u"table"}, stMysqlRepairTable},
    {506, {u"no_write_to_binlog", u"table"}, stMysqlRepairTable},
    {506, {u"table"}, stMysqlRepairTable},
    // REPEAT
    {kwREPEAT, {}, stMysqlRepeat},
    // REPLACE
    {kwREPLACE, {}, stMysqlReplace},
    // code 507 (no keyword has this code: never matches)
    {507, {u" "}, stMysqlReset},
    {507, {u"master"}, stMysqlResetMaster},
    {507, {u"slave"}, stMysqlResetSlave},
    // code 451 (no keyword has this code: never matches)
    {451, {u"table"}, stMysqlRestoreTable},
    // REVOKE (keyword class 13: never matches)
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
    // code 312 (no keyword has this code: never matches)
    {312, {u"slave"}, stMysqlStartSlave},
    {312, {u"transaction"}, stMysqlStartTransaction},
    // code 509 (no keyword has this code: never matches)
    {509, {u"slave"}, stMysqlStopSlave},
    // code 424 (no keyword has this code: never matches)
    {424, {}, stMysqlTruncate},
    // UNLOCK (keyword class 13: never matches)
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
