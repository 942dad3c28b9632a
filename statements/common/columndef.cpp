/*
 * Turns a parsed column definition into a table field in two steps, NewColumnField and then
 * AnalyzeColumnField, and CREATE TABLE's AddColumnDef runs its data type check between them. The
 * first step copies the name, type, separator and source node. The second step analyses the column
 * constraints and any computed expression and keeps them on the field.
 */
#include "statements/common/columndef.h"

#include "core/clausekinds.h"
#include "core/nametables.h"
#include "nodes/constraints.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/sqlstatement.h"

namespace columndef {

TLzField* NewColumnField(TLzColumnDef& Def, TLzComponent* Owner, uint8_t Vendor) {
  auto* field = new TLzField(Owner);
  field->DbVendor = Vendor;
  // The same field kind that AddColumnNames gives to fields made from a bare column name list.
  field->FieldType = 4;
  field->EditRare().ColumnNameToken = Def.ColumnNameToken;
  if (Def.ColumnNameToken != nullptr) Def.ColumnNameToken->DBObjType = dotField;
  field->SetSourceNode(&Def);
  field->SeparatorToken = Def.SeparatorToken;
  field->EditRare().FieldDataType = Def.ColumnType;
  return field;
}

void AnalyzeColumnField(TLzField& Field, TLzColumnDef& Def, TCustomSqlStatement* Statement,
                        TLz_Node* Parent, uint8_t ClauseKind) {
  // Only TLzConstraint items of the raw list are taken. Each one is analysed before it joins
  // ColumnConstraints, and other items are skipped.
  if (Def.RawColumnConstraintList != nullptr)
    for (TLzVisitedAbs* item : Def.RawColumnConstraintList->Items)
      if (auto* c = dynamic_cast<TLzConstraint*>(item)) {
        c->Analyze(Parent, Statement, ClauseKind);
        Field.ColumnConstraints->Add(c);
      }
  // A computed column keeps its expression, or its text would lose it.
  if (Def.ComputedExpr != nullptr) {
    TLzField::TRareFields& rare = Field.EditRare();
    rare.ComputedExpr = Def.ComputedExpr;
    Field.FieldExpr = Def.ComputedExpr;
    rare.ComputedAsToken = Def.ComputedToken1;
    rare.PersistedToken = Def.ComputedToken2;
    rare.NotToken = Def.ComputedNotToken;
    rare.NullToken = Def.ComputedNullToken;
    // The expression is analysed only when it is a TLzCustomExpression. Otherwise it is kept on
    // the field unanalysed.
    if (auto* e = dynamic_cast<TLzCustomExpression*>(Def.ComputedExpr))
      e->AnalyzeInStatement(Statement, ckComputedColumn, true, nullptr);
  }
  Field.EditRare().ColumnTrailingToken = Def.TrailingToken;
}

}  // namespace columndef
