// INSERT statement: analysis of the grammar's INSERT node into the clause
// model, the statement text and XML, the walk and the layout hooks.
#include "statements/common/insertstatement.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzcodes.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/dmlpp.h"
#include "statements/common/dmlshared.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

TInsertSqlStatement::TInsertSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  // The row list lives as long as the statement; ResetModel only empties it.
  MultiValueRows = std::make_unique<TLz_List>();
}

TInsertSqlStatement::~TInsertSqlStatement() = default;

// -1 when any part still holds something: rows, a buffer outside the arena, client texts or a
// negative list count. Otherwise the result is the base count, plus one for the row list, plus the
// made lists.
int32_t TInsertSqlStatement::CountedParts() const {
  // The row list made with the statement, still empty, and the value or
  // column list the analysis made, holding its fields without owning them.
  const int32_t lists = MadePartsCounted({Values.IfMade(), SetColumns.IfMade()});
  const bool empty = lists >= 0 && PartHoldsNothing(MultiValueRows.get(), false) && LzBufferInArena(MultiValues) &&
                     ColumnListText.NeedsNoDestructor() && ValueListText.NeedsNoDestructor() && ChangeFieldsEmpty();
  const int32_t base = empty ? inherited::CountedParts() : -1;
  return base < 0 ? -1 : base + 1 + lists;
}

void TInsertSqlStatement::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  // The row list goes into the batch first. MultiValues only points to the same rows, so it is
  // emptied, not released.
  ReleaseOwnedNode(MultiValueRows, Batch);
  // The rows go with the parse's nodes; a buffer the statement's open arena holds stays with it.
  MultiValues.clear();
  // Swapping with an empty vector frees the buffer. This is skipped only when the statement's
  // arena holds that buffer.
  if (Batch.ArenaOf(this) == nullptr || !LzBufferInArena(MultiValues)) TLzPoolVector<TLzFieldList*>().swap(MultiValues);
  ReleaseOwnedNode(SetColumns, Batch);
  ReleaseOwnedNode(Values, Batch);
  ValueListText.Release();
  ColumnListText.Release();
  inherited::ReleaseOwnedInto(Batch);
}

// Nil when Root is absent or is not an insert node.
TLz_InsertStmt* TInsertSqlStatement::InsertRoot() const { return dynamic_cast<TLz_InsertStmt*>(Root); }
// The carrier of the VALUES tokens: token 0 is VALUES and tokens 1 and 2 are its parens. For
// DEFAULT VALUES, tokens 0 and 1 are those two words.
TLz_Node* TInsertSqlStatement::RestNode() const {
  TLz_InsertStmt* r = InsertRoot();
  return r != nullptr ? r->RestCarrier : nullptr;
}
TLz_Node* TInsertSqlStatement::FormNode() const {
  TLz_InsertStmt* r = InsertRoot();
  if (r == nullptr) return nullptr;
  // Only the two Oracle forms have a form node; every other value type gives nil.
  if (ValueType == ivtOracleFuncTable) return r->ValuesFuncCall;
  return ValueType == ivtOracleKeywordNode ? r->ValuesRecord : nullptr;
}
TSourceToken* TInsertSqlStatement::InsertKeyword() const { return dmlshared::TokenAt(InsertRoot(), 0); }
// Token 1 of the root is read as INTO only when INTO was written.
TSourceToken* TInsertSqlStatement::IntoKeyword() const { return WithInto ? dmlshared::TokenAt(InsertRoot(), 1) : nullptr; }
// True where VALUES takes a list of rows; false means one value list, kept in Values.
bool TInsertSqlStatement::ValueRows() const { return Asks(&TLzStatementDialect::InsertsValueRows); }
TSourceToken* TInsertSqlStatement::ValuesKeyword() const {
  // Nil for every value type other than a VALUES list.
  return ValueType == ivtValue ? dmlshared::TokenAt(RestNode(), 0) : nullptr;
}

// ---------------------------------------------------------------------------
// Analysis
// ---------------------------------------------------------------------------

void TInsertSqlStatement::ResetModel() {
  // The value type goes back to none, so the walk, layout and texts see no values until the next
  // analysis.
  ValueType = ivtNone;
  // Emptied, not replaced: the row list made in the constructor is kept.
  MultiValueRows->Clear();
  MultiValues.clear();
  Values.Clear();
  SetColumns.Clear();
  // The child statements belong to the tree of the last parse as well.
  subquery = nullptr;
  ExecStatement = nullptr;
  inherited::ResetModel();
}

int32_t TInsertSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_InsertStmt* node = InsertRoot();
  // -1 leaves the model as it is and IsParsed unset.
  if (Root == nullptr || Root->Nodetype != ntInsertStmt || node == nullptr) return -1;
  const int32_t result = dmlshared::Analyse(this, AParent, u"insert", [&] {
    TakeLeadingClauses(node->CteList, node->WithKeyword, node->WithSemicolon,
                       InsertKeyword(), node->TopClause);
    SetReturningClause(node->ReturningClause);
    // The DB2 isolation clause and INCLUDE columns (nil where not written).
    SetIsolationClause(AsNode(node->Db2Part1));
    SetIncludeColumns(AsNode(node->Db2Part2));
    // A non-zero flag means INTO was written; IntoKeyword depends on it.
    WithInto = node->InsertFlag != 0;

    auto* ref = dynamic_cast<TLz_TableRef*>(node->TargetTable);
    if (ref != nullptr) {
      // Both are cleared on the grammar's table ref before the target is built.
      ref->PlainName = 0;
      ref->IsTableFlag = 0;
    }
    Table = BuildTable(node->TargetTable);
    if (Table != nullptr && Extras().OnTable) Extras().OnTable(this, this, Table);
    if (ref != nullptr && Table != nullptr) {
      // The column-list parens become the target's tokens 0 and 1. ForEachChild, BuildSqlDesc and
      // ApplyLinebreaks read them by those indexes.
      if (ref->Rare().ColumnsOpen != nullptr) Table->GetTokenList()->Add(ref->Rare().ColumnsOpen);
      AddColumnFields(ref->Rare().ColumnList);
      if (ref->Rare().ColumnsClose != nullptr) Table->GetTokenList()->Add(ref->Rare().ColumnsClose);
    }
    OutputClause = node->OutputClause;
    dmlshared::AnalyzeDialectClause(OutputClause, this);
    // Values are built last, after the target and its columns.
    BuildValues(node);
  });
  // On failure, the client texts stay as they were.
  if (result != 0) return result;
  IsParsed = true;
  // Client texts set before the analysis are dropped, so the new model's texts show.
  ValueListText.clear();
  ColumnListText.clear();
  ReturningClauseText.clear();
  return 0;
}

// Entries that are not nodes are skipped. Each field is kept as an analysis part and added to
// Fields.
void TInsertSqlStatement::AddColumnFields(TLz_List* List) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* entry : List->Items) {
    TLz_Node* item = AsNode(entry);
    if (item == nullptr) continue;
    auto* field = KeepAnalysisPart(new TLzField());
    field->SetSourceNode(item);
    field->SeparatorToken = item->SeparatorToken;
    BuildField(item, field);
    Fields->Add(field);
  }
}

// A nil row, or an unparenthesised row where the dialect requires parentheses, adds nothing.
void TInsertSqlStatement::AddExpressionRow(TLz_Node* Row) {
  if (Row == nullptr) return;
  std::vector<TLz_Node*> values;
  auto* paren = dynamic_cast<TLzCustomExpression*>(Row);
  const bool parenthesised = paren != nullptr && paren->oper == Expr_Parenthesis;
  if (parenthesised) {
    // The items of a comma chain, left to right, without recursion.
    std::vector<TLz_Node*> pending{paren->lexpr};
    while (!pending.empty()) {
      TLz_Node* item = pending.back();
      pending.pop_back();
      auto* comma = dynamic_cast<TLzCustomExpression*>(item);
      if (comma != nullptr && comma->oper == Expr_Comma) {
        pending.push_back(comma->rexpr);
        pending.push_back(comma->lexpr);
      } else if (item != nullptr) {
        values.push_back(item);
      }
    }
  } else if (Asks(&TLzStatementDialect::ValueRowsMayOmitParentheses)) {
    values.push_back(Row);
  } else {
    return;
  }
  // The list is made only after the values are gathered, so a row that returns early leaves no
  // empty list behind.
  TLzFieldList* list = KeepAnalysisPart(TLzFieldList::Create(false));
  if (parenthesised) {
    list->RowOpenToken = paren->Rare().LeftParenToken;
    list->RowCloseToken = paren->Rare().RightParenToken;
  }
  for (TLz_Node* value : values) list->Add(dmlshared::ItemField(this, value));
  list->SeparatorToken = Row->SeparatorToken;
  // The same clause kind the value rows are laid out and printed with.
  list->NodeClauseKind = 70;
  // Each row goes into both lists: MultiValueRows holds it for release, MultiValues holds it for
  // the texts, walk and layout.
  MultiValueRows->Add(list);
  MultiValues.push_back(list);
}

void TInsertSqlStatement::BuildValues(TLz_InsertStmt* Node) {
  auto valueField = [this](TLz_ResTarget* Item) { return dmlshared::ItemField(this, Item); };
  // The first source present decides the value type, in this order: query, EXEC, DEFAULT VALUES,
  // function table, record, SET, and otherwise VALUES.
  if (Node->SourceQuery != nullptr) {
    auto owned = std::make_unique<TSelectSqlStatement>(DbVendor);
    TSelectSqlStatement* query = owned.get();
    query->Root = Node->SourceQuery;
    query->SetOnTableToken(Extras().OnTableToken.Get());
    query->SetOnLinkColumn(Extras().OnLinkColumn.Get());
    // The query is kept as owned before its analysis, so it stays owned even if the analysis
    // fails. Its result is not checked.
    KeepOwned(std::move(owned));
    query->DoParseStatement(this);
    subquery = query;
    ValueType = ivtSubquery;
  } else if (Node->ExecSource != nullptr) {
    dmlshared::AnalyzeDialectClause(Node->ExecSource, this);
    // The wrapper holds the EXECUTE statement it built.
    Node->ExecSource->ForEachChild([this](TLzVisitedAbs* Child) {
      if (auto* exec = dynamic_cast<TCustomSqlStatement*>(Child)) ExecStatement = exec;
    });
    ValueType = ivtMssqlExec;
  } else if (Node->DefaultValues != 0) {
    ValueType = ivtMssqlDefaultValues;
  } else if (Node->ValuesFuncCall != nullptr) {
    ValueType = ivtOracleFuncTable;
  } else if (Node->ValuesRecord != nullptr) {
    ValueType = ivtOracleKeywordNode;
  } else if (Node->SetList != nullptr) {
    ValueType = ivtMysqlSetColumns;
    // Made here, with the model: the walk and the layout read it.
    SetColumns.get();
    for (TLzVisitedAbs* entry : Node->SetList->Items) {
      TLz_Node* item = AsNode(entry);
      if (item == nullptr) continue;
      auto* field = KeepAnalysisPart(new TLzField());
      field->SetSourceNode(item);
      field->SeparatorToken = item->SeparatorToken;
      BuildField(item, field);
      if (Extras().OnField) Extras().OnField(this, this, field);
      SetColumns->Add(field);
    }
  } else {
    ValueType = ivtValue;
    const bool rows = ValueRows();
    // One value list of select-list items (the Oracle grammar's shape), made
    // here with the model: the walk and the layout read it.
    if (!rows) Values.get();
    // In single-list mode, the grammar's own value list is read first; the rows are read after it.
    if (!rows && Node->ValuesList != nullptr)
      for (TLzVisitedAbs* v : Node->ValuesList->Items)
        if (auto* item = dynamic_cast<TLz_ResTarget*>(v)) Values->Add(valueField(item));
    const int rowCount = Node->ValueRows.Count();
    if (rowCount == 0) return;
    // A row whose value list holds exactly one token keeps that token as its trailing token, but
    // only where the dialect allows one.
    const bool trailingComma = rows && Asks(&TLzStatementDialect::ValueRowsTakeTrailingComma);
    for (int i = 0; i < rowCount; ++i) {
      TLzVisitedAbs* entry = Node->ValueRows.At(i);
      auto* row = dynamic_cast<TLz_RowValueExpressionListNode*>(entry);
      // In single-list mode, such expression rows are ignored.
      if (row == nullptr) {
        // A row the grammar keeps as an expression: a parenthesised list or,
        // where the dialect allows it, one value without parentheses.
        if (rows) AddExpressionRow(AsNode(entry));
        continue;
      }
      // In single-list mode, the values of every row are appended to the one Values list.
      if (!rows) {
        // One value list.
        if (row->RowValues != nullptr)
          for (TLzVisitedAbs* v : row->RowValues->Items)
            if (auto* item = dynamic_cast<TLz_ResTarget*>(v)) Values->Add(valueField(item));
        continue;
      }
      TLzFieldList* list = KeepAnalysisPart(TLzFieldList::Create(false));
      if (row->RowValues != nullptr) {
        for (TLzVisitedAbs* v : row->RowValues->Items)
          if (auto* item = dynamic_cast<TLz_ResTarget*>(v)) list->Add(valueField(item));
        if (trailingComma && dmlshared::TokenCount(row->RowValues) == 1)
          list->TrailingToken = dmlshared::TokenAt(row->RowValues, 0);
      }
      list->SeparatorToken = row->SeparatorToken;
      list->RowOpenToken = row->RowOpen;
      list->RowCloseToken = row->RowClose;
      list->NodeClauseKind = 70;
      MultiValueRows->Add(list);
      MultiValues.push_back(list);
    }
  }
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

WideString TInsertSqlStatement::GetColumnListText() {
  // As in the ORDER BY text, each separator is stored on the field it precedes; a comma is used
  // when none was recorded. Later lines of a field are indented to the current line's length.
  if (!ColumnListText.empty()) return ColumnListText;
  WideString s;
  for (int i = 0; i < Fields->Count(); ++i) {
    TLzField* f = Fields->GetFields(i);
    if (i > 0) s += f->SeparatorToken != nullptr ? f->SeparatorToken->GetAsText() : WideString(u",");
    s += IndentSubsequentLines(f->GetAsText(), LastLineLength(s));
  }
  return s;
}

// The order is: client text, then the subquery's plain text, then the Values list. In multi-row
// mode Values is empty, so the result is empty.
WideString TInsertSqlStatement::GetValueListText() {
  if (!ValueListText.empty()) return ValueListText;
  if (ValueType == ivtSubquery) return dmlshared::PlainOf(subquery);
  WideString s;
  for (int i = 0; i < Values.Count(); ++i) {
    TLzField* f = Values->GetFields(i);
    if (i > 0) s += f->SeparatorToken != nullptr ? f->SeparatorToken->GetAsText() : WideString(u",");
    s += f->GetAsText();
  }
  return s;
}

// Commas between rows and between values are written fixed, not from the tokens. Parens come from
// the row tokens, or are "(" and ")" unless the dialect allows bare rows. Rows (1,2) and (3) give
// "(1,2),(3)".
WideString TInsertSqlStatement::GetMultiValuesText() {
  WideString s;
  const bool bare = Asks(&TLzStatementDialect::ValueRowsMayOmitParentheses);
  for (size_t i = 0; i < MultiValues.size(); ++i) {
    TLzFieldList* row = MultiValues[i];
    if (i > 0) s += u",";
    s += row->RowOpenToken != nullptr ? row->RowOpenToken->GetAsText() : bare ? WideString() : WideString(u"(");
    for (int k = 0; k < row->Count(); ++k) {
      if (k > 0) s += u",";
      s += row->GetFields(k)->GetAsText();
    }
    s += row->RowCloseToken != nullptr ? row->RowCloseToken->GetAsText() : bare ? WideString() : WideString(u")");
  }
  return s;
}

WideString TInsertSqlStatement::GetMultiValuesPrettyText() {
  WideString s;
  for (size_t i = 0; i < MultiValues.size(); ++i) {
    TLzFieldList* row = MultiValues[i];
    // The source separators are kept, and each following row starts a new line.
    if (i > 0) {
      s += dmlshared::PrettyText(row->SeparatorToken);
      EnsureTrailingLineBreakInPlace(s);
    }
    s += dmlshared::PrettyText(row->RowOpenToken);
    // The clause kind is set again before printing, because the row's pretty text depends on it.
    row->NodeClauseKind = 70;
    s += IndentSubsequentLines(row->GetAsPrettyText(), LastLineLength(s));
    s += dmlshared::PrettyText(row->RowCloseToken);
  }
  return s;
}

WideString TInsertSqlStatement::GetValueListPrettyText() {
  if (!ValueListText.empty()) return ValueListText;
  if (ValueType == ivtSubquery) return dmlshared::PrettyOf(subquery);
  WideString s;
  for (int i = 0; i < Values.Count(); ++i) {
    TLzField* f = Values->GetFields(i);
    f->PrettyPrinting = PrettyPrinting;
    if (i > 0) {
      const WideString sep = f->SeparatorToken != nullptr ? f->SeparatorToken->GetAsPrettyText() : WideString(u",");
      // A wrapped style keeps the values on one line; any other style breaks after each comma.
      JoinByCommaOption(s, sep, GlobalFmtOpt->Insert_Valuelist_Style == asWrapped, lfAfterComma, s);
    }
    s += IndentSubsequentLines(f->GetAsPrettyText(), LastLineLength(s));
  }
  return s;
}

WideString TInsertSqlStatement::GetSetColumnsPrettyText() {
  // get() makes the list if the analysis did not.
  return dmlshared::FieldListByStyle(SetColumns.get(), true, true, GlobalFmtOpt->Update_Columnlist_Style);
}

void TInsertSqlStatement::BuildSqlDesc() {
  WideString s = u"insert" + HintDesc(u" ");
  if (TopClause != nullptr) s += u" " + TopClause->GetAsText();
  s += (WithInto ? u" into " : u" ") + GetTableText();
  const int tableTokens = dmlshared::TokenCount(Table);
  const WideString columns = GetColumnListText();
  // The open paren is written when the target has at least one token or there are columns, and the
  // close paren when it has two or there are columns. "insert into t() values..." keeps its empty
  // "()".
  if (tableTokens >= 1 || !columns.empty()) s += u"(";
  if (dmlshared::Present(columns)) s += columns;
  if (tableTokens >= 2 || !columns.empty()) s += u")";
  if (OutputClause != nullptr) s += WideString(CRLF) + OutputClause->GetAsText();
  if (WideString include = GetIncludeColumnsText(); dmlshared::Present(include)) s += WideString(CRLF) + include;
  TLz_InsertStmt* node = InsertRoot();
  switch (ValueType) {
    case ivtSubquery: s += u" " + GetValueListText(); break;
    case ivtMssqlDefaultValues: s += u" default values"; break;
    case ivtMssqlExec: s += u" " + dmlshared::PrettyOf(node != nullptr ? node->ExecSource : nullptr); break;
    case ivtMysqlSetColumns: s += u"  set " + SetColumns->GetAsPrettyText(); break;
    case ivtOracleFuncTable:
    case ivtOracleKeywordNode:
      s += u" " + dmlshared::PrettyText(node->ValuesToken) + u" " + dmlshared::PrettyOf(FormNode());
      break;
    default:
      if (ValueRows()) {
        const WideString rows = GetMultiValuesText();
        // Without any rows, an empty pair is written after VALUES.
        s += rows.empty() ? WideString(u" values( )") : u" values " + rows;
      } else {
        s += u" values (" + GetValueListText() + u")";
      }
      break;
  }
  if (WideString isolation = GetIsolationText(); dmlshared::Present(isolation)) s += WideString(CRLF) + isolation;
  if (WideString returning = GetReturningClauseText(); dmlshared::Present(returning)) s += WideString(CRLF) + returning;
  // The ends of the statement are added to the text built here.
  SqlDesc = dmlshared::WithEnds(this, s, false);
}

void TInsertSqlStatement::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  // The attribute records whether INTO was written.
  w.Str(WithInto ? u"<insertstmt withinto=\"true\">" : u"<insertstmt withinto=\"false\">");
  if (CTE != nullptr) w.Line(CTE);
  w.Put(Table);
  if (Fields->Count() > 0) Fields->WriteXml(Out);
  w.Put(IncludeColumns()).Str(u"<insertvalue>");
  TLz_InsertStmt* node = InsertRoot();
  switch (ValueType) {
    case ivtValue:
      if (ValueRows()) {
        // No multivalues element is written when there are no rows.
        if (!MultiValues.empty()) {
          w.Str(u"<multivalues>");
          for (TLzFieldList* row : MultiValues) row->WriteXml(Out);
          w.Str(u"</multivalues>");
        }
      } else {
        w.Str(u"<singlevalues>").Put(Values.get()).Str(u"</singlevalues>");
      }
      break;
    case ivtSubquery: w.Put(subquery); break;
    case ivtMssqlExec:
      w.Str(u"<ivtmssqlexec>").Put(node != nullptr ? node->ExecSource : nullptr).Str(u"</ivtmssqlexec>");
      break;
    case ivtMysqlSetColumns: w.Str(u"<ivtmysqlsetcolumns>").Put(SetColumns.get()).Str(u"</ivtmysqlsetcolumns>"); break;
    case ivtOracleFuncTable:
      w.Str(u"<ivtoraclefunctable>").Put(node->ValuesToken).Put(FormNode()).Str(u"</ivtoraclefunctable>");
      break;
    case ivtMssqlDefaultValues: {
      TLz_Node* rest = RestNode();
      w.Str(u"<ivtmssqldefaultvalues>");
      // The two tokens of DEFAULT VALUES, from the rest carrier.
      for (int i = 0; i < 2; ++i) w.Put(dmlshared::TokenAt(rest, i));
      w.Str(u"</ivtmssqldefaultvalues>");
      break;
    }
    // The record form (ivtOracleKeywordNode) and no values write nothing inside insertvalue.
    default: break;
  }
  w.Str(u"</insertvalue>");
  dmlshared::WriteIsolationXml(IsolationClause(), Out);
  w.Put(ReturningClause()).Str(u"</insertstmt>");
}

// ---------------------------------------------------------------------------
// Walk and layout
// ---------------------------------------------------------------------------

bool TInsertSqlStatement::ForEachChild(TLzChildFn Fn) {
  // Children are passed in text order; nil parts are passed as they are. The result is true in
  // every case.
  TLz_InsertStmt* node = InsertRoot();
  // Only the parts of the tree are walked: a failed parse leaves none.
  if (node == nullptr) return true;
  Fn(CTE);
  Fn(InsertKeyword());
  Fn(TopClause);
  Fn(IntoKeyword());
  Fn(Table);
  // The column-list parens are the target's tokens 0 and 1, so they surround the column list in
  // the walk.
  Fn(dmlshared::TokenAt(Table, 0));
  Fn(Fields.get());
  Fn(dmlshared::TokenAt(Table, 1));
  Fn(OutputClause);
  Fn(IncludeColumns());
  TLz_Node* rest = RestNode();
  switch (ValueType) {
    case ivtValue:
      Fn(dmlshared::TokenAt(rest, 0));
      if (ValueRows()) {
        for (size_t i = 0; i < MultiValues.size(); ++i) {
          TLzFieldList* row = MultiValues[i];
          // Each row after the first is preceded by its separator token.
          if (i > 0) Fn(row->SeparatorToken);
          Fn(row->RowOpenToken);
          Fn(row);
          Fn(row->RowCloseToken);
        }
      } else {
        Fn(dmlshared::TokenAt(rest, 1));
        Fn(Values.get());
        Fn(dmlshared::TokenAt(rest, 2));
      }
      break;
    case ivtSubquery: Fn(subquery); break;
    case ivtMssqlExec: Fn(node->ExecSource); break;
    case ivtMysqlSetColumns: Fn(SetColumns.get()); break;
    case ivtOracleFuncTable:
    case ivtOracleKeywordNode:
      Fn(node->ValuesToken);
      Fn(FormNode());
      break;
    case ivtMssqlDefaultValues:
      Fn(dmlshared::TokenAt(rest, 0));
      Fn(dmlshared::TokenAt(rest, 1));
      break;
    default: break;
  }
  Fn(dmlshared::TokenAt(IsolationClause(), 0));
  Fn(dmlshared::TokenAt(IsolationClause(), 1));
  Fn(ReturningClause());
  Fn(TerminatorToken);
  return true;
}

int TInsertSqlStatement::KeywordWidth() const {
  TSourceToken* insert = InsertKeyword();
  TSourceToken* next = insert != nullptr ? insert->NextSolidToken() : nullptr;
  // 11 is the width of "insert into" and 6 the width of "insert", decided by whether INTO follows
  // INSERT.
  return next != nullptr && next->TokenCode == kwInto ? 11 : 6;
}

void TInsertSqlStatement::ApplyLinebreaks() {
  if (InsertRoot() == nullptr) return;
  const bool separate = GlobalFmtOpt->Insert_Parenthesis_in_separate_line;
  BreakAfterWith();
  // The column list's open paren always starts a new line. When parens go on their own lines, it
  // also ends its line; otherwise it is aligned under the start of the target and followed by the
  // first column.
  if (TSourceToken* open = dmlshared::TokenAt(Table, 0)) {
    open->SetLinebreaksBefore(1);
    if (separate) {
      open->SetLinebreaksAfter(1);
    } else {
      open->SetLinebreaksAfter(0);
      open->SetSpacesBefore(GetTokenColumn(this, dmlshared::StartOf(Table), true));
      open->SetSpacesAfter(0);
    }
  }
  // When parens are not on their own lines, the close paren follows the last column with no gap.
  if (TSourceToken* close = dmlshared::TokenAt(Table, 1)) {
    if (separate) {
      close->SetLinebreaksBefore(1);
      close->SetLinebreaksAfter(1);
    } else {
      close->SetLinebreaksBefore(0);
      close->SetGapBefore(0);
    }
  }
  for (TSourceToken* t : {dmlshared::StartOf(OutputClause), dmlshared::StartOf(IncludeColumns())})
    if (t != nullptr) t->SetLinebreaksBefore(1);
  if (ValueType == ivtValue) {
    if (TSourceToken* values = ValuesKeyword()) values->SetLinebreaksBefore(1);
    if (ValueRows()) {
      // Later rows start their own line at the column of the first row's open paren.
      TSourceToken* firstOpen = !MultiValues.empty() ? MultiValues[0]->RowOpenToken.Get() : nullptr;
      const int column = firstOpen != nullptr ? GetTokenColumn(this, firstOpen, true) : 0;
      for (size_t i = 0; i < MultiValues.size(); ++i) {
        TLzFieldList* row = MultiValues[i];
        if (row->RowOpenToken == nullptr) continue;
        if (separate) {
          row->RowOpenToken->SetLinebreaksBefore(1);
          row->RowOpenToken->SetLinebreaksAfter(1);
          if (row->RowCloseToken != nullptr) {
            row->RowCloseToken->SetLinebreaksBefore(1);
            row->RowCloseToken->SetLinebreaksAfter(1);
          }
        } else if (i > 0) {
          row->RowOpenToken->SetLinebreaksBefore(1);
          row->RowOpenToken->SetSpacesBefore(column);
        }
      }
    }
  }
  TLz_InsertStmt* node = InsertRoot();
  // The first token of each of these parts starts a new line: the query, DEFAULT VALUES, the EXEC
  // statement, the VALUES token of the Oracle forms, isolation and RETURNING.
  TSourceToken* breaks[] = {ValueType == ivtSubquery ? dmlshared::TokenAt(node->SourceQuery, 0) : nullptr,
                            ValueType == ivtMssqlDefaultValues ? dmlshared::TokenAt(RestNode(), 0) : nullptr,
                            ValueType == ivtMssqlExec && ExecStatement != nullptr ? dmlshared::StartOf(ExecStatement->GetRoot()) : nullptr,
                            FormNode() != nullptr ? node->ValuesToken : nullptr,
                            dmlshared::TokenAt(IsolationClause(), 0), dmlshared::StartOf(ReturningClause())};
  for (TSourceToken* t : breaks)
    if (t != nullptr) t->SetLinebreaksBefore(1);
}

void TInsertSqlStatement::AlignKeywords() {
  if (InsertRoot() == nullptr) return;
  const int width = KeywordWidth();
  // Left alignment pads after the keyword rather than before it.
  const bool padAfter = GlobalFmtOpt->Select_keywords_alignOption == aloLeft;
  if (TSourceToken* output = dmlshared::StartOf(OutputClause)) AlignClauseKeyword(output, width, padAfter);
  if (ValueType != ivtValue) return;
  if (TSourceToken* values = ValuesKeyword()) AlignClauseKeyword(values, width, padAfter);
  // The row indent below applies only to multi-row VALUES whose parens are not on their own lines.
  if (!ValueRows() || GlobalFmtOpt->Insert_Parenthesis_in_separate_line) return;
  for (size_t i = 1; i < MultiValues.size(); ++i)
    if (TSourceToken* open = MultiValues[i]->RowOpenToken) open->SetSpacesBefore(width + 1);
}

void TInsertSqlStatement::LayoutChildren() {
  TLz_InsertStmt* node = InsertRoot();
  if (node == nullptr) return;
  const bool separate = GlobalFmtOpt->Insert_Parenthesis_in_separate_line;
  const int indentLen = GlobalFmtOpt->GetIndentLen();
  auto plain = [this](TLz_Node* Child) {
    if (Child != nullptr) Layout(Child, this, false, 0, 0, nullptr, 0);
  };
  plain(CTE);
  if (TopClause != nullptr) Layout(TopClause, this, false, 0, 0, InsertKeyword(), 0);
  if (Table != nullptr) Layout(Table, this, false, 0, 0, InsertKeyword(), 0);
  // Columns are laid out as clause kind 69 and values as 70. With separate lines they form an
  // indented block; otherwise they start one column after their open paren.
  if (Fields->Count() > 0) {
    if (separate) Layout(Fields.get(), this, true, indentLen, 0, nullptr, 69);
    else Layout(Fields.get(), this, false, 0, GetTokenColumn(this, dmlshared::StartOf(Table), true) + 1, nullptr, 69);
  }
  plain(OutputClause);
  plain(IncludeColumns());
  switch (ValueType) {
    case ivtValue:
      if (ValueRows()) {
        for (TLzFieldList* row : MultiValues) {
          if (separate) Layout(row, this, true, indentLen, 0, nullptr, 70);
          else Layout(row, this, false, 0, 0, ValuesKeyword(), 70);
        }
      } else if (Values.Count() > 0) {
        // Token 1 of the rest carrier is the open paren of the single value list; without it, the
        // values start at column 0.
        TSourceToken* open = dmlshared::TokenAt(RestNode(), 1);
        if (separate) Layout(Values.get(), this, true, indentLen, 0, nullptr, 70);
        else Layout(Values.get(), this, false, 0, open != nullptr ? GetTokenColumn(this, open, true) + 1 : 0, nullptr, 70);
      }
      break;
    case ivtSubquery: plain(subquery); break;
    case ivtMssqlExec: plain(ExecStatement); break;
    case ivtOracleFuncTable:
    case ivtOracleKeywordNode: plain(FormNode()); break;
    case ivtMysqlSetColumns: Layout(SetColumns.get(), this, false, 0, 0, nullptr, 0); break;
    default: break;
  }
  // RETURNING is laid out last, like any plain child.
  plain(ReturningClause());
}
