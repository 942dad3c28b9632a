// Field and database-object visitors.
#include "statements/dbobjvisitors.h"

#include "core/lzstmttypes.h"
#include "core/nametables.h"
#include "nodes/nameparts.h"
#include "platform/textcompare.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"

namespace dbobjvisitors_cpp {

// Both PreVisit and PostVisit test with this, so each pushed SELECT is popped on leaving it.
bool IsSelect(TLzVisitedAbs* Item) { return dynamic_cast<TSelectSqlStatement*>(Item) != nullptr; }

}  // namespace dbobjvisitors_cpp

using namespace dbobjvisitors_cpp;

// ---------------------------------------------------------------- fields in an expression

int TLzFldInExprVisitor::Execute() {
  // Without a node nothing is walked, and Output is left as it was.
  if (Node == nullptr) return 0;
  // Mode 2 needs Output and clears it first, so repeated runs do not pile up names.
  if (Mode == 2) {
    if (Output == nullptr) return 0;
    Output->Clear();
  }
  // Reset so a table left from an earlier walk is not reported.
  CurrentTable = nullptr;
  Node->Accept(this);
  return 0;
}

// Only source tokens count as leaves; Visit returns early for every other item.
bool TLzFldInExprVisitor::CanVisit() { return dynamic_cast<TSourceToken*>(Current) != nullptr; }

void TLzFldInExprVisitor::PreVisit(TLzVisitedAbs* Item) {
  // In mode 1 each SELECT entered is linked to its enclosing statement, which is the innermost
  // SELECT on the stack or Statement for the outermost one, and is then pushed so that tokens
  // inside it report it as their context.
  if (IsSelect(Item) && Mode == 1) {
    auto* select = static_cast<TCustomSqlStatement*>(Item);
    Active = true;
    TCustomSqlStatement* owner = !SelectStack.empty() ? SelectStack.back() : Statement;
    if (owner != nullptr) select->SetStatement(owner);
    SelectStack.push_back(select);
  } else if (auto* table = dynamic_cast<TLzTable*>(Item)) {
    CurrentTable = table;
  } else if (auto* attr = dynamic_cast<TLz_Attr*>(Item)) {
    CurrentAttr = attr;
    // Only field attrs that are not function names are collected, once per visit, so a column
    // written twice appears twice.
    if (Mode == 2 && attr->isfuncname == 0 && attr->IsField() && Output != nullptr)
      Output->Add(attr->GetAsText());
  }
}

void TLzFldInExprVisitor::Visit(TLzVisitedAbs* Item) {
  TLzVisitorAbs::Visit(Item);
  // Tokens are reported only in mode 1, and only when there is a statement to hold the handlers.
  if (Mode != 1 || !CanVisit() || Statement == nullptr) return;
  auto* token = static_cast<TSourceToken*>(Item);
  TCustomSqlStatement* context = !SelectStack.empty() ? SelectStack.back() : Statement;
  // Column and column-alias tokens go to OnLinkColumn with the current attr; table and table-alias
  // tokens go to OnTableToken with the current table, or the current attr when no table is open.
  // Other kinds, or a missing handler, are ignored.
  const uint8_t kind = token->DBObjType;
  // A column met outside any name node is reported without one.
  if ((kind == dotField || kind == dotFieldAlias) && Statement->Extras().OnLinkColumn)
    Statement->Extras().OnLinkColumn(CurrentAttr, token, context);
  else if ((kind == dotTable || kind == dotTableAlias) && Statement->Extras().OnTableToken)
    Statement->Extras().OnTableToken(CurrentTable != nullptr ? static_cast<TLz_Node*>(CurrentTable) : CurrentAttr,
                            token, context);
}

void TLzFldInExprVisitor::PostVisit(TLzVisitedAbs* Item) {
  if (IsSelect(Item)) {
    // The empty check is needed because mode 2 pushes nothing.
    if (!SelectStack.empty()) SelectStack.pop_back();
    Active = true;
  } else if (dynamic_cast<TLz_Attr*>(Item) != nullptr) {
    // Cleared rather than restored, so after a nested attr closes, the tokens that follow have no
    // attr.
    CurrentAttr = nullptr;
  } else if (dynamic_cast<TLzTable*>(Item) != nullptr) {
    CurrentTable = nullptr;
  }
}

// ---------------------------------------------------------------- database objects

int TLzInspectDBObjVisitor::Execute() {
  // Output is not cleared, so a second run adds tokens to the records that Find already holds.
  if (Statement != nullptr && Output != nullptr) Statement->Accept(this);
  return 0;
}

void TLzInspectDBObjVisitor::PreVisit(TLzVisitedAbs* Item) {
  // Tokens are skipped here and in PostVisit, so NodeStack stays balanced.
  if (dynamic_cast<TSourceToken*>(Item) != nullptr) return;
  NodeStack.push_back(Item);
  auto* statement = dynamic_cast<TCustomSqlStatement*>(Item);
  if (statement == nullptr) return;
  // Each table brought into scope is marked with the visitor's current Depth; PostVisit pops by
  // that mark.
  auto bring = [this](TLzTable* Table) {
    if (Table == nullptr) return;
    Table->NodeMark = Depth;
    TablesInScope.push_back(Table);
  };
  switch (statement->SqlStatementType) {
    case stSelect: case stDropTable:
      if (statement->Tables)
        for (int i = 0; i < statement->Tables->Count(); ++i) bring(statement->Tables->GetTables(i));
      break;
    case stDelete: case stUpdate: case stInsert: case stCreateTable: case stAlterTable:
      bring(statement->Table);
      break;
    default: break;
  }
}

void TLzInspectDBObjVisitor::PostVisit(TLzVisitedAbs* Item) {
  if (dynamic_cast<TSourceToken*>(Item) != nullptr) return;
  if (auto* statement = dynamic_cast<TCustomSqlStatement*>(Item)) {
    const int type = statement->SqlStatementType;
    // Only statements of these types drop tables, and only those at the end of TablesInScope whose
    // mark equals the current Depth.
    if ((type >= 2 && type <= 6) || type == 30 || type == 31)
      while (!TablesInScope.empty() && TablesInScope.back()->NodeMark == Depth)
        TablesInScope.pop_back();
  }
  if (!NodeStack.empty()) NodeStack.pop_back();
}

TLzInspectDBObj* TLzInspectDBObjVisitor::Find(uint8_t Kind, const WideString& Name) const {
  // Takes the first record of the same kind whose name compares equal under CompareWideText.
  for (const auto& record : *Output)
    if (record->ObjectType == Kind && CompareWideText(record->Name, Name) == 0) return record.get();
  return nullptr;
}

void TLzInspectDBObjVisitor::Visit(TLzVisitedAbs* Item) {
  TLzVisitorAbs::Visit(Item);
  auto* token = dynamic_cast<TSourceToken*>(Item);
  if (token == nullptr || Output == nullptr) return;
  const uint8_t kind = token->DBObjType;
  // Only table, field, table-alias and function tokens are recorded.
  if (kind != dotTable && kind != dotField && kind != dotTableAlias && kind != dotFunction) return;
  WideString name = token->SourceCode;
  TLzInspectDBObj* record = Find(kind, name);
  if (record == nullptr && kind == dotTable) {
    // A table written by its alias joins the record of the aliased table.
    for (auto it = TablesInScope.rbegin(); it != TablesInScope.rend(); ++it) {
      auto* alias = dynamic_cast<TLz_AliasClause*>((*it)->AliasClause);
      if (alias != nullptr && CompareWideText(alias->GetAliasText(), token->SourceCode) == 0) {
        name = (*it)->GetTableName();
        record = Find(dotTable, name);
        break;
      }
    }
  }
  if (record == nullptr) {
    auto made = std::make_unique<TLzInspectDBObj>();
    made->ObjectType = kind;
    made->Name = name;
    record = made.get();
    Output->push_back(std::move(made));
  }
  // Every occurrence is added, so the record lists each token the walk met.
  record->Tokens->Add(token);
}
