// The statement classes that the recogniser and the splitters make, in one
// table. Each class is named once, with the statement type its constructor
// writes. A class lives in the library that builds it (the common statements,
// a dialect), which registers its creator here; while a class has no creator,
// the table makes a TCustomSqlStatement carrying that class's statement type,
// so splitting and parsing work the same until the class arrives.
#pragma once

#include <cstdint>

#include "platform/wstr.h"

class TCustomSqlStatement;

// The classes, and the few that the recogniser makes in a particular form.
enum class TLzStmtClass : uint8_t {
  Select,
  SelectWith,  // a select that begins with a WITH list (its WITH flag set)
  Delete,
  DeleteWith,
  Update,
  UpdateWith,
  Insert,
  InsertWith,
  CreateTable,
  CreateView,
  CreateIndex,
  Merge,
  AlterTable,
  MssqlCreateProcedure,
  MssqlCreateTrigger,
  MssqlCreateFunction,
  MssqlIfElse,
  MssqlBlock,
  MssqlGo,
  MssqlDummyStmt,
  MssqlGrant,
  MssqlTruncateTable,
  MssqlBeginDialog,
  MssqlBeginTran,
  MssqlBreak,
  MssqlBulkInsert,
  MssqlClose,
  MssqlContinue,
  MssqlDeallocate,
  MssqlDeclare,
  MssqlDropDbObject,
  MssqlDropIndex,
  MssqlDropProcedure,
  MssqlDropTable,
  MssqlDropView,
  MssqlEndConversation,
  MssqlExecuteAs,
  MssqlFetch,
  MssqlGoTo,
  MssqlOpen,
  MssqlPrint,
  MssqlRevert,
  MssqlReturn,
  MssqlSaveTran,
  MssqlSendOnConversation,
  MssqlSet,
  MssqlUpdateText,
  MssqlUse,
  MssqlWaitFor,
  MssqlExecute,
  MssqlExecuteByName,  // a procedure called by name without EXECUTE (execute kind 3)
  MssqlCommit,
  MssqlRollback,
  MssqlRaiserror,
  MssqlLabel,
  AccessTransform,
  AccessParameters,
  Plsql,
  OracleCommentOn,
  OracleCreateMaterializedView,
  OracleCreateMaterializedViewLog,
  OracleCreateSequence,
  OracleCreateSynonym,
  CreateDatabase,
  DropIndex,
  DropTable,
  DropView,
  MySqlCreateFunction,
  MySqlCreateProcedure,
  MySqlCreateTrigger,
  MySqlSet,
  Db2CallStmt,
  Db2DummyStmt,
  Db2CreateFunction,
  Db2CreateProcedure,
  Db2CreateTrigger,
  Db2DeclareCursor,
  Db2ReturnStmt,
  Db2SetVariable,
  Count
};

using TLzStatementCreator = TCustomSqlStatement* (*)(uint8_t Vendor);

// Name of the class (the form's base class for the special forms).
const char16_t* StatementClassName(TLzStmtClass Class);
// The statement type the class's constructor writes.
uint16_t StatementClassType(TLzStmtClass Class);
// True once the class's library has registered its creator.
bool IsStatementClassRegistered(TLzStmtClass Class);
// Called by the library that builds a class (nil withdraws the creator).
void RegisterStatementClass(TLzStmtClass Class, TLzStatementCreator Creator);
// A new statement of the class made with Vendor (see the top of this file).
TCustomSqlStatement* NewStatementOfClass(TLzStmtClass Class, uint8_t Vendor);
