// The Oracle statement-start table and what its creator makes (the creator is
// the delimited dialects' one); they serve every vendor without a dialect of
// its own too.
#include "core/sourcetoken.h"
#include "dialects/oracle/oraclecodes.h"
#include "dialects/oracle/oraclestmttypes.h"
#include "dialects/oracle/oracledialect.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"

using namespace oracle;
using namespace lzrecog;

namespace oraclecmds {

// The Oracle statement starts; the same table serves every vendor without a
// table of its own.
const TLzCmdDef OracleCmdDefs[] = {
    // ALTER
    {kwALTER, {u"cluster"}, 228},
    {kwALTER, {u"database"}, 229},
    {kwALTER, {u"dimension"}, 230},
    {kwALTER, {u"diskgroup"}, 231},
    {kwALTER, {u"function"}, 232},
    {kwALTER, {u"index", u" "}, 233},
    {kwALTER, {u"indextype"}, 234},
    {kwALTER, {u"java"}, 235},
    {kwALTER, {u"materialized", u"view", u" "}, 236},
    {kwALTER, {u"materialized", u"view", u"log"}, 237},
    {kwALTER, {u"operator"}, 238},
    {kwALTER, {u"outline"}, 239},
    {kwALTER, {u"package"}, 240},
    {kwALTER, {u"procedure"}, 241},
    {kwALTER, {u"profile"}, 242},
    {kwALTER, {u"resource", u"cost"}, 243},
    {kwALTER, {u"role"}, 244},
    {kwALTER, {u"rollback", u"segment"}, 245},
    {kwALTER, {u"sequence"}, 246},
    {kwALTER, {u"session"}, stOracleAlterSession},
    {kwALTER, {u"system"}, 248},
    {kwALTER, {u"table"}, stAlterTable},
    {kwALTER, {u"tablespace"}, 249},
    {kwALTER, {u"trigger"}, 250},
    {kwALTER, {u"type"}, 251},
    {kwALTER, {u"user"}, 252},
    {kwALTER, {u"view"}, 253},
    // ANALYZE
    {kwANALYZE, {}, 254},
    // ASSOCIATE
    {kwASSOCIATE, {u"statistics"}, 255},
    // AUDIT
    {kwAUDIT, {}, 256},
    // CALL
    {kwCALL, {}, stOracleCall},
    // COMMENT
    {kwCOMMENT, {}, stOracleCommentOn},
    // COMMIT
    {kwCOMMIT, {}, 259},
    // CREATE
    {kwCREATE, {u"bitmap", u"index"}, stOracleCreateIndex},
    {kwCREATE, {u"cluster"}, 260},
    {kwCREATE, {u"context"}, 261},
    {kwCREATE, {u"controlfile"}, 262},
    {kwCREATE, {u"database", u" "}, stOracleCreateDatabase},
    {kwCREATE, {u"database", u"link"}, 264},
    {kwCREATE, {u"dimension"}, 265},
    {kwCREATE, {u"directory"}, 266},
    {kwCREATE, {u"diskgroup"}, 267},
    {kwCREATE, {u"force", u"view"}, stOracleCreateView},
    {kwCREATE, {u"function"}, stPlsqlFunction},
    {kwCREATE, {u"global", u"temp", u"table"}, stCreateTable},
    {kwCREATE, {u"global", u"temporary", u"table"}, stCreateTable},
    {kwCREATE, {u"index"}, stOracleCreateIndex},
    {kwCREATE, {u"indextype"}, 270},
    {kwCREATE, {u"java"}, 271},
    {kwCREATE, {u"library"}, 272},
    {kwCREATE, {u"local", u"temp", u"table"}, stCreateTable},
    {kwCREATE, {u"local", u"temporary", u"table"}, stCreateTable},
    {kwCREATE, {u"materialized", u"view", u" "}, stOracleCreateMaterializedView},
    {kwCREATE, {u"materialized", u"view", u"log"}, stOracleCreateMaterializedViewLog},
    {kwCREATE, {u"noforce", u"view"}, stOracleCreateView},
    {kwCREATE, {u"operator"}, 275},
    {kwCREATE, {u"or", u"replace", u"force", u"view"}, stOracleCreateView},
    {kwCREATE, {u"or", u"replace", u"function"}, stPlsqlFunction},
    {kwCREATE, {u"or", u"replace", u"noforce", u"view"}, stOracleCreateView},
    {kwCREATE, {u"or", u"replace", u"package", u" "}, stPlsqlPackage},
    {kwCREATE, {u"or", u"replace", u"package", u"body"}, stPlsqlPackageBody},
    {kwCREATE, {u"or", u"replace", u"procedure"}, stPlsqlProcedure},
    {kwCREATE, {u"or", u"replace", u"public", u"synonym"}, stOracleCreateSynonym},
    {kwCREATE, {u"or", u"replace", u"synonym"}, stOracleCreateSynonym},
    {kwCREATE, {u"or", u"replace", u"trigger"}, stPlsqlTrigger},
    {kwCREATE, {u"or", u"replace", u"type", u" "}, stPlsqlType},
    {kwCREATE, {u"or", u"replace", u"type", u"body"}, stPlsqlTypeBody},
    {kwCREATE, {u"or", u"replace", u"view"}, stOracleCreateView},
    {kwCREATE, {u"outline"}, 276},
    {kwCREATE, {u"package", u" "}, stPlsqlPackage},
    {kwCREATE, {u"package", u"body"}, stPlsqlPackageBody},
    {kwCREATE, {u"pfile"}, 279},
    {kwCREATE, {u"procedure"}, stPlsqlProcedure},
    {kwCREATE, {u"profile"}, 281},
    {kwCREATE, {u"public", u"synonym"}, stOracleCreateSynonym},
    {kwCREATE, {u"restore", u"point"}, 282},
    {kwCREATE, {u"role"}, 283},
    {kwCREATE, {u"rollback", u"segment"}, 284},
    {kwCREATE, {u"schema"}, 285},
    {kwCREATE, {u"sequence"}, stOracleCreateSequence},
    {kwCREATE, {u"spfile"}, 287},
    {kwCREATE, {u"synonym"}, stOracleCreateSynonym},
    {kwCREATE, {u"table"}, stCreateTable},
    {kwCREATE, {u"tablespace"}, 289},
    {kwCREATE, {u"temp", u"table"}, stCreateTable},
    {kwCREATE, {u"temporary", u"table"}, stCreateTable},
    {kwCREATE, {u"trigger"}, stPlsqlTrigger},
    {kwCREATE, {u"type", u" "}, stPlsqlType},
    {kwCREATE, {u"type", u"body"}, stPlsqlTypeBody},
    {kwCREATE, {u"unique", u"index"}, stOracleCreateIndex},
    {kwCREATE, {u"user"}, 293},
    {kwCREATE, {u"view"}, stOracleCreateView},
    // DELETE
    {kwDELETE, {}, stDelete},
    // DISASSOCIATE
    {kwDISASSOCIATE, {u"statistics"}, 295},
    // DROP
    {kwDROP, {u"cluster"}, 296},
    {kwDROP, {u"context"}, 297},
    {kwDROP, {u"database", u" "}, 298},
    {kwDROP, {u"database", u"link"}, 299},
    {kwDROP, {u"dimension"}, 300},
    {kwDROP, {u"directory"}, 301},
    {kwDROP, {u"diskgroup"}, 302},
    {kwDROP, {u"function"}, 303},
    {kwDROP, {u"index"}, stOracleDropIndex},
    {kwDROP, {u"indextype"}, 305},
    {kwDROP, {u"java"}, 306},
    {kwDROP, {u"library"}, 307},
    {kwDROP, {u"materialized", u"view"}, 308},
    {kwDROP, {u"materialized", u"view", u"log"}, 309},
    {kwDROP, {u"operator"}, 310},
    {kwDROP, {u"outline"}, 311},
    {kwDROP, {u"package"}, 312},
    {kwDROP, {u"procedure"}, 313},
    {kwDROP, {u"profile"}, 314},
    {kwDROP, {u"restore", u"point"}, 315},
    {kwDROP, {u"role"}, 316},
    {kwDROP, {u"rollback", u"segment"}, 317},
    {kwDROP, {u"sequence"}, 318},
    {kwDROP, {u"synonym"}, 319},
    {kwDROP, {u"table"}, stOracleDropTable},
    {kwDROP, {u"tablespace"}, 321},
    {kwDROP, {u"trigger"}, 322},
    {kwDROP, {u"type", u" "}, 323},
    {kwDROP, {u"type", u"body"}, 324},
    {kwDROP, {u"user"}, 325},
    {kwDROP, {u"view"}, stOracleDropView},
    // EXECUTE
    {kwEXECUTE, {u"immediate"}, stPlsqlExecuteImmediate},
    // EXPLAIN (keyword class 13: never matches)
    {kwEXPLAIN, {u"plan"}, 328},
    // code 472 (no keyword has this code: never matches)
    {472, {u"database"}, 329},
    {472, {u"table"}, 330},
    // GRANT
    {kwGRANT, {}, 331},
    // INSERT
    {kwINSERT, {}, stInsert},
    // LOCK
    {kwLOCK, {u"table"}, 332},
    // MERGE
    {kwMERGE, {}, stMerge},
    // NOAUDIT
    {kwNOAUDIT, {}, 333},
    // PURGE
    {kwPURGE, {}, 334},
    // RENAME
    {kwRENAME, {}, 335},
    // REVOKE
    {kwREVOKE, {}, 336},
    // ROLLBACK
    {kwROLLBACK, {}, 337},
    // SAVEPOINT
    {kwSAVEPOINT, {}, 338},
    // SELECT
    {kwSELECT, {}, stSelect},
    // SET
    {kwSET, {u"constraint"}, 339},
    {kwSET, {u"constraints"}, 339},
    {kwSET, {u"role"}, 340},
    {kwSET, {u"transaction"}, 341},
    // TRUNCATE
    {kwTRUNCATE, {}, 342},
    // UPDATE
    {kwUPDATE, {}, stUpdate},
};

// The creator's type-to-class steps: the shared ones and the dialect's.
#define TESSARO_BASE_CLASS_LIST "statements/stmtclasses.inc"
#define TESSARO_CLASS_LIST "dialects/oracle/oraclestmtclasses.inc"
constexpr TLzStartSteps OracleSteps =
#include "statements/startsteps.inc"
    ;
#undef TESSARO_BASE_CLASS_LIST
#undef TESSARO_CLASS_LIST

// The starts of PL/SQL units that no pattern names, between statements.
TCustomSqlStatement* PlsqlUnitStart(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                    uint8_t State) {
  if (State != 0) return nullptr;
  uint16_t type = 0;
  switch (Token->TokenCode) {
    case cShiftLeft:
    case kwDECLARE:
    case kwBEGIN: type = stPlsqlBlock; break;
    case kwPROCEDURE: type = stPlsqlProcedure; break;
    case kwFUNCTION: type = stPlsqlFunction; break;
    case kwPACKAGE: type = stPlsqlPackage; break;
    default: return nullptr;
  }
  Cmds.LastType = type;
  return MakeMatched(TLzStmtClass::Plsql, Vendor, type);
}

}  // namespace oraclecmds

void TOracleDialect::BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const {
  Cmds.AddCmds(Which, oraclecmds::OracleCmdDefs);
}

TCustomSqlStatement* TOracleDialect::NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token,
                                                  uint8_t Vendor, uint8_t State,
                                                  TCustomSqlStatement* Current) const {
  static constexpr TLzDelimitedStarts starts{DbVOracle, true, oraclecmds::OracleSteps,
                                             nullptr, &oraclecmds::PlsqlUnitStart};
  return Cmds.NewDelimitedStatement(starts, Token, Vendor, State, Current);
}
