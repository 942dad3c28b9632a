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

// The MySQL statement starts.
const TLzCmdDef MysqlCmdDefs[] = {
    // ALTER
    {kwALTER, {u"database"}, 343},
    {kwALTER, {u"function"}, 344},
    {kwALTER, {u"procedure"}, 345},
    {kwALTER, {u"table"}, stAlterTable},
    {kwALTER, {u"view"}, 346},
    // ANALYZE (keyword class 13: never matches)
    {kwANALYZE, {u"table"}, 347},
    // code 431 (no keyword has this code: never matches)
    {431, {u"table"}, 348},
    // CACHE
    {kwCACHE, {u"index"}, 349},
    // CALL
    {kwCALL, {}, 350},
    // CASE
    {kwCASE, {}, 351},
    // CHANGE
    {kwCHANGE, {u"master", u"to"}, 352},
    // CHECK
    {kwCHECK, {u"table"}, 353},
    // CHECKSUM
    {kwCHECKSUM, {u"table"}, 354},
    // CLOSE
    {kwCLOSE, {}, 355},
    // COMMIT
    {kwCOMMIT, {}, 356},
    // CREATE
    {kwCREATE, {u"database"}, 357},
    {kwCREATE, {u"definer", u"=", u"current_user", u"trigger"}, stMysqlCreateTrigger},
    {kwCREATE, {u"definer", u"=", u"*", u"trigger"}, stMysqlCreateTrigger},
    {kwCREATE, {u"fulltext", u"index"}, 358},
    {kwCREATE, {u"function"}, stMysqlCreateFunction},
    {kwCREATE, {u"index"}, 358},
    {kwCREATE, {u"or", u"replace", u"view"}, 363},
    {kwCREATE, {u"or", u"replace", u"*", u"*", u"*", u"view"}, 363},
    {kwCREATE, {u"procedure"}, stMysqlCreateProcedure},
    {kwCREATE, {u"spatial", u"index"}, 358},
    {kwCREATE, {u"table"}, stCreateTable},
    {kwCREATE, {u"temp", u"table"}, stCreateTable},
    {kwCREATE, {u"temporary", u"table"}, stCreateTable},
    {kwCREATE, {u"trigger"}, stMysqlCreateTrigger},
    {kwCREATE, {u"unique", u"index"}, 358},
    {kwCREATE, {u"user"}, 362},
    {kwCREATE, {u"view"}, 363},
    {kwCREATE, {u"*", u"*", u"*", u"*", u"*", u"view"}, 363},
    // code 435 (no keyword has this code: never matches)
    {435, {u"prepare"}, 392},
    // DECLARE
    {kwDECLARE, {}, 364},
    // DELETE
    {kwDELETE, {}, stDelete},
    // DESCRIBE (keyword class 13: never matches)
    {kwDESCRIBE, {}, 365},
    // DO
    {kwDO, {}, 366},
    // DROP
    {kwDROP, {u"database"}, 367},
    {kwDROP, {u"function"}, 368},
    {kwDROP, {u"index"}, 369},
    {kwDROP, {u"prepare"}, 393},
    {kwDROP, {u"procedure"}, 370},
    {kwDROP, {u"table"}, stMysqlDropTable},
    {kwDROP, {u"temporary", u"table"}, stMysqlDropTable},
    {kwDROP, {u"trigger"}, 372},
    {kwDROP, {u"user"}, 373},
    {kwDROP, {u"view"}, 374},
    // code 440 (no keyword has this code: never matches)
    {440, {}, 375},
    // FETCH
    {kwFETCH, {}, 376},
    // code 484 (no keyword has this code: never matches)
    {484, {}, 377},
    // GRANT (keyword class 13: never matches)
    {kwGRANT, {}, 378},
    // HANDLER
    {kwHANDLER, {}, 379},
    // IF
    {kwIF, {}, 380},
    // INSERT
    {kwINSERT, {}, stInsert},
    // ITERATE
    {kwITERATE, {}, 381},
    // KILL (keyword class 13: never matches)
    {kwKILL, {}, 382},
    // LEAVE
    {kwLEAVE, {}, 383},
    // LOAD (keyword class 13: never matches)
    {kwLOAD, {u"data", u"from", u"master"}, 385},
    {kwLOAD, {u"data", u"infile"}, 384},
    {kwLOAD, {u"index", u"into", u"cache"}, 386},
    {kwLOAD, {u"table"}, 387},
    // LOCK
    {kwLOCK, {u"table"}, 388},
    // LOOP
    {kwLOOP, {}, 389},
    // OPEN
    {kwOPEN, {}, 390},
    // OPTIMIZE (keyword class 13: never matches)
    {kwOPTIMIZE, {u"local", u"table"}, 391},
    {kwOPTIMIZE, {u"no_write_to_binlog", u"table"}, 391},
    {kwOPTIMIZE, {u"table"}, 391},
    // code 491 (no keyword has this code: never matches)
    {491, {}, 394},
    // PURGE (keyword class 13: never matches)
    {kwPURGE, {u"binary", u"logs"}, 395},
    {kwPURGE, {u"logs"}, 395},
    {kwPURGE, {u"master", u"logs"}, 395},
    // RELEASE (keyword class 13: never matches)
    {kwRELEASE, {u"savepoint"}, 400},
    // RENAME
    {kwRENAME, {u"table"}, 398},
    {kwRENAME, {u"user"}, 401},
    // code 506 (no keyword has this code: never matches)
    {506, {u"local", u"table"}, 399},
    {506, {u"no_write_to_binlog", u"table"}, 399},
    {506, {u"table"}, 399},
    // REPEAT
    {kwREPEAT, {}, 396},
    // REPLACE
    {kwREPLACE, {}, 397},
    // code 507 (no keyword has this code: never matches)
    {507, {u" "}, 409},
    {507, {u"master"}, 403},
    {507, {u"slave"}, 404},
    // code 451 (no keyword has this code: never matches)
    {451, {u"table"}, 405},
    // REVOKE (keyword class 13: never matches)
    {kwREVOKE, {}, 406},
    // ROLLBACK
    {kwROLLBACK, {}, 407},
    // SAVEPOINT
    {kwSAVEPOINT, {}, 408},
    // SELECT
    {kwSELECT, {}, stSelect},
    // SET
    {kwSET, {u" "}, stMysqlSet},
    {kwSET, {u"autocommit"}, 411},
    {kwSET, {u"global", u"sql_slave_skip_counter"}, 445},
    {kwSET, {u"global", u"transaction"}, 412},
    {kwSET, {u"PASSWORD"}, 413},
    {kwSET, {u"session", u"transaction"}, 412},
    {kwSET, {u"sql_log_bin"}, 446},
    {kwSET, {u"transaction"}, 412},
    // SHOW
    {kwSHOW, {u"bdb", u"logs"}, 429},
    {kwSHOW, {u"binlog", u"events"}, 438},
    {kwSHOW, {u"character", u"set"}, 415},
    {kwSHOW, {u"collation"}, 416},
    {kwSHOW, {u"columns"}, 417},
    {kwSHOW, {u"create", u"database"}, 414},
    {kwSHOW, {u"create", u"function"}, 420},
    {kwSHOW, {u"create", u"procedure"}, 421},
    {kwSHOW, {u"create", u"table"}, 418},
    {kwSHOW, {u"create", u"view"}, 419},
    {kwSHOW, {u"databases"}, 422},
    {kwSHOW, {u"engines"}, 423},
    {kwSHOW, {u"errors"}, 424},
    {kwSHOW, {u"full", u"columns"}, 417},
    {kwSHOW, {u"function", u"status"}, 426},
    {kwSHOW, {u"global", u"status"}, 432},
    {kwSHOW, {u"global", u"variables"}, 436},
    {kwSHOW, {u"grants"}, 425},
    {kwSHOW, {u"index"}, 427},
    {kwSHOW, {u"innodb", u"status"}, 428},
    {kwSHOW, {u"logs"}, 429},
    {kwSHOW, {u"master", u"logs"}, 439},
    {kwSHOW, {u"master", u"status"}, 440},
    {kwSHOW, {u"open", u"tables"}, 434},
    {kwSHOW, {u"privileges"}, 430},
    {kwSHOW, {u"procedure", u"status"}, 426},
    {kwSHOW, {u"processlist"}, 431},
    {kwSHOW, {u"session", u"status"}, 432},
    {kwSHOW, {u"slave", u"hosts"}, 441},
    {kwSHOW, {u"slave", u"status"}, 442},
    {kwSHOW, {u"status"}, 432},
    {kwSHOW, {u"storage", u"engines"}, 423},
    {kwSHOW, {u"table", u"status"}, 433},
    {kwSHOW, {u"tables"}, 434},
    {kwSHOW, {u"triggers"}, 435},
    {kwSHOW, {u"session", u"variables"}, 436},
    {kwSHOW, {u"variables"}, 436},
    {kwSHOW, {u"warnings"}, 437},
    // code 312 (no keyword has this code: never matches)
    {312, {u"slave"}, 443},
    {312, {u"transaction"}, 444},
    // code 509 (no keyword has this code: never matches)
    {509, {u"slave"}, 447},
    // code 424 (no keyword has this code: never matches)
    {424, {}, 448},
    // UNLOCK (keyword class 13: never matches)
    {kwUNLOCK, {u"table"}, 449},
    // UPDATE
    {kwUPDATE, {}, stUpdate},
    // USE
    {kwUSE, {}, 450},
    // WHILE
    {kwWHILE, {}, 451},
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
