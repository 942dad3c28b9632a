// Clause kinds: where a name or an expression stands, carried by every
// analysis call and recorded in tokens (TSourceToken::ClauseKind). Named once
// here; code compares and passes these names, never bare numbers.
#pragma once

#include <cstdint>

enum TLzClauseKind : uint8_t {
  ckNone = 0,
  ckWhere = 4,
  ckOrderByItem = 5,
  ckHaving = 6,
  ckGroupByItem = 7,
  ckTableOperand = 8,
  ckCompute = 9,
  ckForUpdateOf = 10,
  ckValuesRow = 11,
  ckTopValue = 12,
  ckContainsColumn = 13,           // column of a CONTAINSTABLE / FREETEXTTABLE
  ckJoinCondition = 14,
  ckIntoOrMssqlTable = 15,         // INTO target, or a SQL Server table operand
  ckConnectBy = 16,
  ckStartWith = 17,
  ckAlterTableTarget = 18,
  ckCreateTableTarget = 19,        // and its column constraints
  ckSelectListSubquery = 20,
  ckSelectListAlias = 21,
  ckSelectListColumn = 22,
  ckSelectListExpression = 23,
  ckCommentOnColumn = 25,
  ckCommentOnMaterializedView = 26,
  ckWithColumnName = 27,
  ckCreateFunctionName = 30,
  ckCreateProcedureName = 31,
  ckMssqlOutputColumn = 33,
  ckMssqlOutputIntoColumn = 34,    // column list of OUTPUT ... INTO target
  ckPivotAggregate = 36,
  ckDeclareVariable = 39,
  ckMssqlDropTable = 40,
  ckMssqlDropView = 41,
  ckIndexName = 42,
  ckCreateViewName = 43,
  ckTriggerTable = 44,
  ckTriggerName = 45,
  ckTruncateTable = 47,
  ckTextColumn = 48,               // UPDATETEXT / WRITETEXT column
  ckConstraint = 49,               // constraint expression and index name
  ckPlsqlOperand = 51,             // PL/SQL operands, targets, conditions, names
  ckPlsqlAssignedValue = 52,       // the value of a PL/SQL assignment
  ckPlsqlCursorArgument = 53,      // an argument of OPEN cursor(...)
  ckPlsqlReturnValue = 54,         // the value of a PL/SQL RETURN
  ckPlsqlPipeRowValue = 55,        // the value of PIPE ROW
  ckPlsqlSubprogramName = 56,
  ckCreateDatabaseName = 59,
  ckMysqlCondition = 59,           // the condition of MySQL IF, WHILE and REPEAT
  ckReferencesTable = 60,
  ckComputedColumn = 62,
  ckAlterTableConstraint = 63,     // constraint of an ALTER TABLE option
  ckAlwaysColumn = 65,
  ckExecuteProcedureName = 66,
  ckBulkInsertTarget = 67,
  ckViewAliasConstraint = 68,      // constraint of a view's column alias
  ckTableFunctionArgument = 74,    // argument of a call in a table position
};
