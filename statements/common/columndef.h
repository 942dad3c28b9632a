// The field a column definition makes, the one step CREATE TABLE and ALTER
// TABLE share: the field first, then its analysis in the statement.
#pragma once

#include <cstdint>

class TCustomSqlStatement;
class TLzColumnDef;
class TLzComponent;
class TLzField;
class TLz_Node;

namespace columndef {

// A field of Def of Vendor, owned by Owner: its name (marked a field), data
// type, source node and separator.
TLzField* NewColumnField(TLzColumnDef& Def, TLzComponent* Owner, uint8_t Vendor);
// The rest of Field from Def: its column constraints, analysed in Statement
// under Parent with ClauseKind and kept; its computed expression, analysed;
// its trailing token.
void AnalyzeColumnField(TLzField& Field, TLzColumnDef& Def, TCustomSqlStatement* Statement,
                        TLz_Node* Parent, uint8_t ClauseKind);

}  // namespace columndef
