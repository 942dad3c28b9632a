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
    {kwALTER, {u"cluster"}, stOracleAlterCluster},
    {kwALTER, {u"database"}, stOracleAlterDatabase},
    {kwALTER, {u"dimension"}, stOracleAlterDimension},
    {kwALTER, {u"diskgroup"}, stOracleAlterDiskgroup},
    {kwALTER, {u"function"}, stOracleAlterFunction},
    {kwALTER, {u"index", u" "}, stOracleAlterIndex},
    {kwALTER, {u"indextype"}, stOracleAlterIndextype},
    {kwALTER, {u"java"}, stOracleAlterJava},
    {kwALTER, {u"materialized", u"view", u" "}, stOracleAlterMaterializedView},
    {kwALTER, {u"materialized", u"view", u"log"}, stOracleAlterMaterializedViewLog},
    {kwALTER, {u"operator"}, stOracleAlterOperator},
    {kwALTER, {u"outline"}, stOracleAlterOutline},
    {kwALTER, {u"package"}, stOracleAlterPackage},
    {kwALTER, {u"procedure"}, stOracleAlterProcedure},
    {kwALTER, {u"profile"}, stOracleAlterProfile},
    {kwALTER, {u"resource", u"cost"}, stOracleAlterResourceCost},
    {kwALTER, {u"role"}, stOracleAlterRole},
    {kwALTER, {u"rollback", u"segment"}, stOracleAlterRollbackSegment},
    {kwALTER, {u"sequence"}, stOracleAlterSequence},
    {kwALTER, {u"session"}, stOracleAlterSession},
    {kwALTER, {u"system"}, stOracleAlterSystem},
    {kwALTER, {u"table"}, stAlterTable},
    {kwALTER, {u"tablespace"}, stOracleAlterTablespace},
    {kwALTER, {u"trigger"}, stOracleAlterTrigger},
    {kwALTER, {u"type"}, stOracleAlterType},
    {kwALTER, {u"user"}, stOracleAlterUser},
    {kwALTER, {u"view"}, stOracleAlterView},
    // ANALYZE
    {kwANALYZE, {}, stOracleAnalyze},
    // ASSOCIATE
    {kwASSOCIATE, {u"statistics"}, stOracleAssociateStatistics},
    // AUDIT
    {kwAUDIT, {}, stOracleAudit},
    // CALL
    {kwCALL, {}, stOracleCall},
    // COMMENT
    {kwCOMMENT, {}, stOracleCommentOn},
    // COMMIT
    {kwCOMMIT, {}, stOracleCommit},
    // CREATE
    {kwCREATE, {u"bitmap", u"index"}, stOracleCreateIndex},
    {kwCREATE, {u"cluster"}, stOracleCreateCluster},
    {kwCREATE, {u"context"}, stOracleCreateContext},
    {kwCREATE, {u"controlfile"}, stOracleCreateControlfile},
    {kwCREATE, {u"database", u" "}, stOracleCreateDatabase},
    {kwCREATE, {u"database", u"link"}, stOracleCreateDatabaseLink},
    {kwCREATE, {u"dimension"}, stOracleCreateDimension},
    {kwCREATE, {u"directory"}, stOracleCreateDirectory},
    {kwCREATE, {u"diskgroup"}, stOracleCreateDiskgroup},
    {kwCREATE, {u"force", u"view"}, stOracleCreateView},
    {kwCREATE, {u"function"}, stPlsqlFunction},
    {kwCREATE, {u"global", u"temp", u"table"}, stCreateTable},
    {kwCREATE, {u"global", u"temporary", u"table"}, stCreateTable},
    {kwCREATE, {u"index"}, stOracleCreateIndex},
    {kwCREATE, {u"indextype"}, stOracleCreateIndextype},
    {kwCREATE, {u"java"}, stOracleCreateJava},
    {kwCREATE, {u"library"}, stOracleCreateLibrary},
    {kwCREATE, {u"local", u"temp", u"table"}, stCreateTable},
    {kwCREATE, {u"local", u"temporary", u"table"}, stCreateTable},
    {kwCREATE, {u"materialized", u"view", u" "}, stOracleCreateMaterializedView},
    {kwCREATE, {u"materialized", u"view", u"log"}, stOracleCreateMaterializedViewLog},
    {kwCREATE, {u"noforce", u"view"}, stOracleCreateView},
    {kwCREATE, {u"operator"}, stOracleCreateOperator},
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
    {kwCREATE, {u"outline"}, stOracleCreateOutline},
    {kwCREATE, {u"package", u" "}, stPlsqlPackage},
    {kwCREATE, {u"package", u"body"}, stPlsqlPackageBody},
    {kwCREATE, {u"pfile"}, stOracleCreatePfile},
    {kwCREATE, {u"procedure"}, stPlsqlProcedure},
    {kwCREATE, {u"profile"}, stOracleCreateProfile},
    {kwCREATE, {u"public", u"synonym"}, stOracleCreateSynonym},
    {kwCREATE, {u"restore", u"point"}, stOracleCreateRestorePoint},
    {kwCREATE, {u"role"}, stOracleCreateRole},
    {kwCREATE, {u"rollback", u"segment"}, stOracleCreateRollbackSegment},
    {kwCREATE, {u"schema"}, stOracleCreateSchema},
    {kwCREATE, {u"sequence"}, stOracleCreateSequence},
    {kwCREATE, {u"spfile"}, stOracleCreateSpfile},
    {kwCREATE, {u"synonym"}, stOracleCreateSynonym},
    {kwCREATE, {u"table"}, stCreateTable},
    {kwCREATE, {u"tablespace"}, stOracleCreateTablespace},
    {kwCREATE, {u"temp", u"table"}, stCreateTable},
    {kwCREATE, {u"temporary", u"table"}, stCreateTable},
    {kwCREATE, {u"trigger"}, stPlsqlTrigger},
    {kwCREATE, {u"type", u" "}, stPlsqlType},
    {kwCREATE, {u"type", u"body"}, stPlsqlTypeBody},
    {kwCREATE, {u"unique", u"index"}, stOracleCreateIndex},
    {kwCREATE, {u"user"}, stOracleCreateUser},
    {kwCREATE, {u"view"}, stOracleCreateView},
    // DELETE
    {kwDELETE, {}, stDelete},
    // DISASSOCIATE
    {kwDISASSOCIATE, {u"statistics"}, stOracleDisassociateStatistics},
    // DROP
    {kwDROP, {u"cluster"}, stOracleDropCluster},
    {kwDROP, {u"context"}, stOracleDropContext},
    {kwDROP, {u"database", u" "}, stOracleDropDatabase},
    {kwDROP, {u"database", u"link"}, stOracleDropDatabaseLink},
    {kwDROP, {u"dimension"}, stOracleDropDimension},
    {kwDROP, {u"directory"}, stOracleDropDirectory},
    {kwDROP, {u"diskgroup"}, stOracleDropDiskgroup},
    {kwDROP, {u"function"}, stOracleDropFunction},
    {kwDROP, {u"index"}, stOracleDropIndex},
    {kwDROP, {u"indextype"}, stOracleDropIndextype},
    {kwDROP, {u"java"}, stOracleDropJava},
    {kwDROP, {u"library"}, stOracleDropLibrary},
    {kwDROP, {u"materialized", u"view"}, stOracleDropMaterializedView},
    {kwDROP, {u"materialized", u"view", u"log"}, stOracleDropMaterializedViewLog},
    {kwDROP, {u"operator"}, stOracleDropOperator},
    {kwDROP, {u"outline"}, stOracleDropOutline},
    {kwDROP, {u"package"}, stOracleDropPackage},
    {kwDROP, {u"procedure"}, stOracleDropProcedure},
    {kwDROP, {u"profile"}, stOracleDropProfile},
    {kwDROP, {u"restore", u"point"}, stOracleDropRestorePoint},
    {kwDROP, {u"role"}, stOracleDropRole},
    {kwDROP, {u"rollback", u"segment"}, stOracleDropRollbackSegment},
    {kwDROP, {u"sequence"}, stOracleDropSequence},
    {kwDROP, {u"synonym"}, stOracleDropSynonym},
    {kwDROP, {u"table"}, stOracleDropTable},
    {kwDROP, {u"tablespace"}, stOracleDropTablespace},
    {kwDROP, {u"trigger"}, stOracleDropTrigger},
    {kwDROP, {u"type", u" "}, stOracleDropType},
    {kwDROP, {u"type", u"body"}, stOracleDropTypeBody},
    {kwDROP, {u"user"}, stOracleDropUser},
    {kwDROP, {u"view"}, stOracleDropView},
    // EXECUTE
    {kwEXECUTE, {u"immediate"}, stPlsqlExecuteImmediate},
    // EXPLAIN (keyword class 13: never matches)
    {kwEXPLAIN, {u"plan"}, stOracleExplainPlan},
    // code 472 (no keyword has this code: never matches)
    {472, {u"database"}, stOracleFlashbackDatabase},
    {472, {u"table"}, stOracleFlashbackTable},
    // GRANT
    {kwGRANT, {}, stOracleGrant},
    // INSERT
    {kwINSERT, {}, stInsert},
    // LOCK
    {kwLOCK, {u"table"}, stOracleLockTable},
    // MERGE
    {kwMERGE, {}, stMerge},
    // NOAUDIT
    {kwNOAUDIT, {}, stOracleNoaudit},
    // PURGE
    {kwPURGE, {}, stOraclePurge},
    // RENAME
    {kwRENAME, {}, stOracleRename},
    // REVOKE
    {kwREVOKE, {}, stOracleRevoke},
    // ROLLBACK
    {kwROLLBACK, {}, stOracleRollback},
    // SAVEPOINT
    {kwSAVEPOINT, {}, stOracleSavepoint},
    // SELECT
    {kwSELECT, {}, stSelect},
    // SET
    {kwSET, {u"constraint"}, stOracleSetConstraint},
    {kwSET, {u"constraints"}, stOracleSetConstraint},
    {kwSET, {u"role"}, stOracleSetRole},
    {kwSET, {u"transaction"}, stOracleSetTransaction},
    // TRUNCATE
    {kwTRUNCATE, {}, stOracleTruncate},
    // UPDATE
    {kwUPDATE, {}, stUpdate},
};

// The creator's type-to-class steps: the shared ones and the dialect's.
#define TESSARO_BASE_CLASS_LIST "statements/stmtclasses.inc"
// Both list names must be defined before startsteps.inc is included, because that file reads them
// to build the steps. They are undefined right after, so nothing later in this file sees the
// Oracle lists.
#define TESSARO_CLASS_LIST "dialects/oracle/oraclestmtclasses.inc"
// constexpr, so the compile-time starts in TOracleDialect::NewStatement can name these steps. The
// initializer is the expression startsteps.inc expands to for the two lists above, closed by the
// semicolon below.
constexpr TLzStartSteps OracleSteps =
#include "statements/startsteps.inc"
    ;
#undef TESSARO_BASE_CLASS_LIST
#undef TESSARO_CLASS_LIST

// The starts of PL/SQL units that no pattern names, between statements.
TCustomSqlStatement* PlsqlUnitStart(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                    uint8_t State) {
  // Any nonzero State returns nullptr before the token is looked at, so these bare words start a
  // unit only in state 0. NewStatement hands this function to the delimited creator through its
  // starts, and the State that arrives here is the creator's.
  if (State != 0) return nullptr;
  // 0 is never returned: each case below either sets a type or returns nullptr.
  uint16_t type = 0;
  switch (Token->TokenCode) {
    // A << token opens a block just as DECLARE and BEGIN do. In PL/SQL a block may be preceded by
    // a label written <<name>>.
    case cShiftLeft:
    case kwDECLARE:
    case kwBEGIN: type = stPlsqlBlock; break;
    // Only these three unit words are taken without CREATE. A bare TRIGGER or TYPE falls to the
    // default and returns nullptr. The CREATE forms of all five come from OracleCmdDefs.
    case kwPROCEDURE: type = stPlsqlProcedure; break;
    case kwFUNCTION: type = stPlsqlFunction; break;
    case kwPACKAGE: type = stPlsqlPackage; break;
    // Every other token returns nullptr, including a keyword that OracleCmdDefs lists. nullptr
    // means that no PL/SQL unit starts at this token.
    default: return nullptr;
  }
  // The chosen type is stored on the shared Cmds before the statement is made, so code that reads
  // Cmds.LastType after this call sees the unit type. Nothing is written when nullptr is returned.
  Cmds.LastType = type;
  // The statement is made in the Plsql class for the Vendor passed in, not for a fixed vendor.
  // Example: a leading BEGIN in state 0 yields a statement of type stPlsqlBlock.
  return MakeMatched(TLzStmtClass::Plsql, Vendor, type);
}

}  // namespace oraclecmds

// Every table kind named by Which gets the same OracleCmdDefs rows. Which is passed on to AddCmds
// unchanged, so the rows never differ by table kind.
void TOracleDialect::BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const {
  Cmds.AddCmds(Which, oraclecmds::OracleCmdDefs);
}

// Creates the statement for a token by delegating to the shared delimited-statement creator with
// Oracle's starts. Token, Vendor, State and Current are passed through unchanged, and whatever
// that creator returns, including nullptr, is the result.
TCustomSqlStatement* TOracleDialect::NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token,
                                                  uint8_t Vendor, uint8_t State,
                                                  TCustomSqlStatement* Current) const {
  // static constexpr, so the starts are built once at compile time. Its fields are, in order: the
  // vendor DbVOracle, a flag, the steps above, an empty slot, and PlsqlUnitStart, the hook for
  // unit starts that no table row names.
  static constexpr TLzDelimitedStarts starts{DbVOracle, true, oraclecmds::OracleSteps,
                                             nullptr, &oraclecmds::PlsqlUnitStart};
  // The same starts object serves every call. Only the token, vendor, state and current statement
  // vary between calls.
  return Cmds.NewDelimitedStatement(starts, Token, Vendor, State, Current);
}
