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
    {kwALLOCATE, {u"cursor"}, 461},
    // ALTER
    {kwALTER, {u"bufferpool"}, 462},
    {kwALTER, {u"database", u"partition", u"group"}, 463},
    {kwALTER, {u"function"}, 464},
    {kwALTER, {u"method"}, 465},
    {kwALTER, {u"nickname"}, 466},
    {kwALTER, {u"procedure"}, 467},
    {kwALTER, {u"sequence"}, 468},
    {kwALTER, {u"server"}, 469},
    {kwALTER, {u"table"}, stAlterTable},
    {kwALTER, {u"tablespace"}, 471},
    {kwALTER, {u"type"}, 472},
    {kwALTER, {u"user", u"mapping"}, 473},
    {kwALTER, {u"view"}, 474},
    {kwALTER, {u"wrapper"}, 475},
    // ASSOCIATE (keyword class 13: never matches)
    {kwASSOCIATE, {u"locators"}, 476},
    // BEGIN
    {kwBEGIN, {u"declare", u"section"}, 477},
    // CALL
    {kwCALL, {}, stDb2Call},
    // CASE
    {kwCASE, {}, 479},
    // CLOSE
    {kwCLOSE, {}, 480},
    // COMMENT (keyword class 13: never matches)
    {kwCOMMENT, {}, 481},
    // COMMIT
    {kwCOMMIT, {}, 482},
    // CONNECT
    {kwCONNECT, {}, stDb2Connect},
    // CREATE
    {kwCREATE, {u"alias"}, 484},
    {kwCREATE, {u"bufferpool"}, 485},
    {kwCREATE, {u"database", u"partition", u"group"}, 486},
    {kwCREATE, {u"distinct", u"type"}, 487},
    {kwCREATE, {u"eventmonitor"}, 488},
    {kwCREATE, {u"function", u" "}, stDb2CreateFunction},
    {kwCREATE, {u"function", u"mapping"}, 490},
    {kwCREATE, {u"index", u" "}, stCreateIndex},
    {kwCREATE, {u"index", u"extension"}, 492},
    {kwCREATE, {u"method"}, 493},
    {kwCREATE, {u"nickname"}, 494},
    {kwCREATE, {u"procedure"}, stDb2CreateProcedure},
    {kwCREATE, {u"schema"}, 496},
    {kwCREATE, {u"sequence"}, 497},
    {kwCREATE, {u"server"}, 498},
    {kwCREATE, {u"table"}, stCreateTable},
    {kwCREATE, {u"tablespace"}, 499},
    {kwCREATE, {u"transform"}, 500},
    {kwCREATE, {u"trigger"}, stDb2CreateTrigger},
    {kwCREATE, {u"type", u" "}, 502},
    {kwCREATE, {u"type", u"mapping"}, 503},
    {kwCREATE, {u"user", u"mapping"}, 504},
    {kwCREATE, {u"view"}, stCreateView},
    {kwCREATE, {u"wrapper"}, 505},
    {kwCREATE, {u"*", u"index"}, stCreateIndex},
    // DECLARE
    {kwDECLARE, {u"global", u"temporary", u"table"}, 507},
    {kwDECLARE, {u"*", u"cursor"}, stDb2DeclareCursorStart},
    // DELETE
    {kwDELETE, {}, stDelete},
    // DESCRIBE (keyword class 13: never matches)
    {kwDESCRIBE, {}, 508},
    // DISCONNECT (keyword class 13: never matches)
    {kwDISCONNECT, {}, 509},
    // DROP
    {kwDROP, {u" "}, 510},
    {kwDROP, {u"table"}, stDropTable},
    // END
    {kwEND, {u"declare", u"section"}, 511},
    // EXECUTE
    {kwEXECUTE, {u" "}, stDb2Execute},
    {kwEXECUTE, {u"immediate"}, 513},
    // EXPLAIN
    {kwEXPLAIN, {}, 514},
    // FETCH
    {kwFETCH, {}, 515},
    // code 484 (no keyword has this code: never matches)
    {484, {u"event", u"monitor"}, 516},
    {484, {u"package", u"cache"}, 517},
    // FOR
    {kwFOR, {}, 518},
    // FREE
    {kwFREE, {u"locator"}, 519},
    // GET (keyword class 13: never matches)
    {kwGET, {u"diagnostics"}, 520},
    // GOTO
    {kwGOTO, {}, 521},
    // GRANT (keyword class 13: never matches)
    {kwGRANT, {}, 522},
    // IF
    {kwIF, {}, 523},
    // INCLUDE
    {kwINCLUDE, {}, 524},
    // INSERT
    {kwINSERT, {}, stInsert},
    // ITERATE
    {kwITERATE, {}, 525},
    // LEAVE
    {kwLEAVE, {}, 526},
    // LOCK
    {kwLOCK, {u"table"}, 527},
    // LOOP
    {kwLOOP, {}, 528},
    // MERGE
    {kwMERGE, {}, stMerge},
    // OPEN
    {kwOPEN, {}, 529},
    // PREPARE
    {kwPREPARE, {}, 530},
    // REFRESH
    {kwREFRESH, {u"table"}, stDb2RefreshTable},
    // RELEASE
    {kwRELEASE, {u" "}, 532},
    {kwRELEASE, {u"savepoint"}, 533},
    // RENAME (keyword class 13: never matches)
    {kwRENAME, {u" "}, 534},
    {kwRENAME, {u"TABLESPACE"}, 535},
    // REPEAT
    {kwREPEAT, {}, 536},
    // RESIGNAL
    {kwRESIGNAL, {}, 537},
    // RETURN
    {kwRETURN, {}, stDb2Return},
    // REVOKE (keyword class 13: never matches)
    {kwREVOKE, {}, 539},
    // ROLLBACK
    {kwROLLBACK, {}, 540},
    // SAVEPOINT
    {kwSAVEPOINT, {}, 541},
    // SELECT
    {kwSELECT, {}, stSelect},
    // SET
    {kwSET, {u"connection"}, 542},
    {kwSET, {u" "}, stDb2SetVariable},
    {kwSET, {u"connection"}, 542},
    {kwSET, {u"current default transform group"}, 543},
    {kwSET, {u"current", u"degree"}, 544},
    {kwSET, {u"current", u"explain", u"mode"}, 545},
    {kwSET, {u"current", u"explain", u"snapshot"}, 546},
    {kwSET, {u"current", u"isolation"}, 547},
    {kwSET, {u"current", u"lock", u"timeout"}, 548},
    {kwSET, {u"current", u"maintained", u"table", u"types"}, 549},
    {kwSET, {u"current", u"package", u"path"}, 550},
    {kwSET, {u"current", u"packageset"}, 551},
    {kwSET, {u"current", u"query", u"optimization"}, 552},
    {kwSET, {u"current", u"refresh", u"age"}, 553},
    {kwSET, {u"encryption", u"password"}, 554},
    {kwSET, {u"event", u"monitor", u"state"}, 555},
    {kwSET, {u"integrity"}, 556},
    {kwSET, {u"passthru"}, 557},
    {kwSET, {u"path"}, 558},
    {kwSET, {u"schema"}, 559},
    {kwSET, {u"server", u"option"}, 560},
    {kwSET, {u"session", u"authorization"}, 561},
    // SIGNAL
    {kwSIGNAL, {}, 564},
    // TERMINATE
    {kwTERMINATE, {}, stDb2Terminate},
    // UPDATE
    {kwUPDATE, {}, stUpdate},
    // WHILE
    {kwWHILE, {}, 567},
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
