// CREATE TABLE: analysis of the grammar's node into the table model, the
// composed text, the walk and the layout marks.
#include "statements/common/createtablestatement.h"

#include <exception>
#include <string>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/nodeitems.h"
#include "nodes/u_parsenodes.h"
#include "platform/errors.h"
#include "platform/textcompare.h"
#include "statements/common/columndef.h"
#include "statements/common/ddlcommon.h"
#include "statements/common/ddlpp.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

using namespace ddlcommon;

// The table is made with the statement, owned by it, so Table is set from construction on.
TCreateTableSqlStatement::TCreateTableSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {
  Table = new TLzTable(this);
}

// Counts only while the table is still empty: no parts, no field list made, no rare fields and no
// LIKE text. The result is then one more than CountedPartsWith(1). In every other case, or when
// that base is negative, the result is -1.
int32_t TCreateTableSqlStatement::CountedParts() const {
  // The table made with the statement, its only child while still empty.
  const bool empty = PartHoldsNothing(Table, true) && Table->Fields.IfMade() == nullptr &&
                     Table->RareFields.NeedsNoDestructor() && LikeTableText.NeedsNoDestructor();
  const int32_t base = empty ? CountedPartsWith(1) : -1;
  return base < 0 ? -1 : base + 1;
}

// Once analysis has set the AS token, it is returned even when null. Before that, an owned default
// "as" token is made on the first call and reused.
TSourceToken* TCreateTableSqlStatement::AsKeywordToken() {
  if (FAsSet) return AsKeyword;
  if (FOwnedAs == nullptr) FOwnedAs = nodeitems::OwnedToken(this, u"as");
  return FOwnedAs;
}

// Follows the same rule as AsKeywordToken, with its own owned default token made once.
TSourceToken* TCreateTableSqlStatement::IgnoreReplaceKeywordToken() {
  if (FIgnoreSet) return IgnoreReplaceKeyword;
  if (FOwnedIgnore == nullptr) FOwnedIgnore = nodeitems::OwnedToken(this, u"");
  return FOwnedIgnore;
}

void TCreateTableSqlStatement::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  LikeTableText.Release();
  inherited::ReleaseOwnedInto(Batch);
}

TLz_CreateTableStmt* TCreateTableSqlStatement::CreateRoot() const {
  return dynamic_cast<TLz_CreateTableStmt*>(Root);
}

// The printer and the walk use indexes 0 and 1 before the table name, and 2 and 3 around the
// element list.
TSourceToken* TCreateTableSqlStatement::RootToken(int Index) const { return OwnToken(Root, Index); }

TLzConstraintList* TCreateTableSqlStatement::TableConstraintList() const {
  return Table != nullptr ? Table->TableConstraints.get() : nullptr;
}

int TCreateTableSqlStatement::ColumnCount() const {
  return Table != nullptr ? Table->Fields->Count() : 0;
}

int TCreateTableSqlStatement::ConstraintCount() const {
  return Table != nullptr ? Table->TableConstraints.Count() : 0;
}

TSourceToken* TCreateTableSqlStatement::TableNameToken() const {
  auto* name = dynamic_cast<TLz_Attr*>(Table != nullptr ? Table->TableNameAttr : nullptr);
  return name != nullptr ? name->GetNameToken() : nullptr;
}

// ---------------------------------------------------------------------------
// Analysis
// ---------------------------------------------------------------------------

void TCreateTableSqlStatement::ResetModel() {
  // Clearing both flags makes the keyword accessors fall back to their owned defaults until the
  // next analysis sets the parsed tokens again.
  if (Table != nullptr) Table->Clear();
  SelectStmt = nullptr;
  AsKeyword = nullptr;
  IgnoreReplaceKeyword = nullptr;
  FAsSet = FIgnoreSet = false;
  inherited::ResetModel();
}

int32_t TCreateTableSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_CreateTableStmt* node = CreateRoot();
  // The tag check comes before the null check, so only a root of another kind records an error. A
  // missing root returns -1 silently.
  if (Root != nullptr && (Root->Nodetype != ntCreateTableStmt || node == nullptr)) {
    // A form the grammar keeps without a table definition (SQL Server's
    // CREATE TABLE name OF type): there are no columns to read.
    AddError(1,
             u"this form of CREATE TABLE has no table definition to analyse (parse node tag " +
                 Utf8ToWide(std::to_string(Root->Nodetype)) + u")",
             ClassName(), -1, -1);
    return -1;
  }
  if (Root == nullptr) return -1;
  SetStatement(AParent);
  try {
    TempTableType = node->TempKind;
    OnCommitClause = node->OnCommitClause;
    TextImageOnToken = node->TextImageOnToken;
    PhysicalProperties = node->PhysicalProperties;
    TableProperties = node->TableProperties;
    TablePropertiesFirst = node->TablePropertiesFirst;
    Table->TableType = 1;
    Table->TableNameAttr = node->TableName;
    // The name is analysed only when its node is a TLz_Attr. TableNameAttr is set either way.
    if (auto* name = dynamic_cast<TLz_Attr*>(node->TableName)) name->Analyze(this, Table, ckCreateTableTarget);
    // Defined columns and constraints come first. A bare column name list then appends more fields
    // to the same list.
    if (node->TableElements != nullptr) AddTableElements(node->TableElements);
    if (node->ColumnNames != nullptr) AddColumnNames(node->ColumnNames);
    // LikeKind is 0 with no LIKE, 1 for LIKE with a source table, and 2 when a closing LIKE
    // parenthesis was parsed; case 2 also keeps the text taken in case 1. BuildSqlDesc prints 1 as
    // " like name" and 2 as "( like name)".
    const bool copyForms = TLzStatementDialect::AnswersOf(DbVendor).SupportsCreateTableCopyForms();
    if (copyForms) {
      LikeKind = 0;
      if (node->LikeTable != nullptr) {
        LikeKind = 1;
        LikeTableText = node->LikeTable->GetAsText();
      }
      if (node->LikeClose != nullptr) LikeKind = 2;
    }
    // With copy forms, AS and IGNORE/REPLACE come from the two items of a dummy node, and both
    // flags are set only if that node is there. Otherwise only AS is taken from AsToken. A flag
    // left unset makes its accessor give the owned default.
    if (node->AsQuery != nullptr) {
      SelectStmt = dynamic_cast<TSelectSqlStatement*>(BuildChildSelect(node->AsQuery, ckNone, nullptr));
      if (copyForms) {
        if (auto* words = dynamic_cast<TLz_DummyNode*>(node->AsIgnoreNode)) {
          AsKeyword = AsSourceToken(words->Item1);
          IgnoreReplaceKeyword = AsSourceToken(words->Item2());
          FAsSet = FIgnoreSet = true;
        }
      } else {
        AsKeyword = node->AsToken;
        FAsSet = true;
      }
    }
    return 0;
  } catch (const std::exception& e) {
    AddError(1, u"create table analysis failed: " + FaultText(e), ClassName(), -1, -1);
  }
  return -1;
}

// Column definitions are found by node tag and constraints by class, and any other item is
// skipped. A constraint is analysed with the table as parent before it is added.
void TCreateTableSqlStatement::AddTableElements(TLz_List* List) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    TLz_Node* node = AsNode(item);
    if (node == nullptr) continue;
    if (node->Nodetype == ntColumnDef) {
      AddColumnDef(node);
    } else if (auto* c = dynamic_cast<TLzConstraint*>(node)) {
      c->Analyze(Table, this, ckCreateTableTarget);
      Table->TableConstraints->Add(c);
    }
  }
}

// A missing type is an error only when there is a name token and the dialect requires a data type.
// A type whose text is "null" or "default" is reported at its start token, or at -1 without one.
// Example: a column parsed with type text NULL gives "null is not a valid datatype".
void TCreateTableSqlStatement::CheckDataType(TLzField* Field, TSourceToken* NameToken) {
  auto* type = Field->Rare().FieldDataType;
  if (type == nullptr) {
    if (NameToken != nullptr && TLzStatementDialect::AnswersOf(DbVendor).RequiresColumnDataType())
      AddError(3, u"no datatype found", u"no datatype found", NameToken->XPosition, NameToken->YPosition);
    return;
  }
  const WideString text = type->GetAsText();
  TSourceToken* first = type->GetStartToken();
  const int32_t line = first != nullptr ? first->XPosition : -1;
  const int32_t column = first != nullptr ? first->YPosition : -1;
  for (const char16_t* word : {u"null", u"default"})
    if (SameWideText(text, word)) AddError(3, WideString(word) + u" is not a valid datatype", word, line, column);
}

// The order is: field made, link hook, type check, analysis, link to the table, and the add comes
// last. So ColumnCount does not yet include the field while it is checked and analysed.
void TCreateTableSqlStatement::AddColumnDef(TLz_Node* Item) {
  auto* def = dynamic_cast<TLzColumnDef*>(Item);
  if (def == nullptr) return;
  TLzField* field = columndef::NewColumnField(*def, Table, DbVendor);
  if (Extras().OnLinkColumn && def->ColumnNameToken != nullptr) Extras().OnLinkColumn(this, def->ColumnNameToken, this);
  CheckDataType(field, def->ColumnNameToken);
  columndef::AnalyzeColumnField(*field, *def, this, Table, ckCreateTableTarget);
  if (def->ColumnNameToken != nullptr) LinkColumnToTable(field, def->ColumnNameToken, TableNameToken(), false);
  Table->Fields->Add(field);
}

// Bare names make fields without a type, so no type check runs. Each field takes its separator
// from the name token's layout, and non-token items are skipped.
void TCreateTableSqlStatement::AddColumnNames(TLz_List* List) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    TSourceToken* token = AsSourceToken(item);
    if (token == nullptr) continue;
    auto* field = new TLzField(Table);
    field->DbVendor = DbVendor;
    field->FieldType = 4;
    field->EditRare().ColumnNameToken = token;
    field->SeparatorToken = token->Layout().SeparatorToken;
    token->DBObjType = dotField;
    if (Extras().OnLinkColumn) Extras().OnLinkColumn(this, token, this);
    LinkColumnToTable(field, token, TableNameToken(), false);
    Table->Fields->Add(field);
  }
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

void TCreateTableSqlStatement::BuildSqlDesc() {
  // TempTableType indexes kinds, and a value above ttGlobalTemp adds no words at all.
  static const char16_t* const kinds[] = {u" table ",
                                          u" temporary table ",
                                          u" temp table ",
                                          u" local temporary table ",
                                          u" local temp table ",
                                          u" global temporary table ",
                                          u" global temp table "};
  TLz_CreateTableStmt* node = CreateRoot();
  WideString s = u"create";
  if (TempTableType <= ttGlobalTemp) s += kinds[TempTableType];
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(DbVendor);
  // The three IF NOT EXISTS words are written only where the dialect supports them, and are
  // followed by a space before the table text.
  if (node != nullptr && node->IfNotExistsNode != nullptr && dialect.SupportsIfExistsClauses()) {
    for (int i = 1; i <= 3; ++i) s += u" " + TokenText(AsSourceToken(Item(node->IfNotExistsNode, i)));
    s += u" ";
  }
  s += Table != nullptr ? Table->GetAsText() : WideString();
  WideString e;
  for (int i = 0; i < ColumnCount(); ++i) {
    if (i > 0) e += u",\r\n";
    e += Table->Fields->GetFields(i)->GetAsText();
  }
  WideString c;
  for (int i = 0; i < ConstraintCount(); ++i) {
    if (i > 0) c += u",\r\n";
    c += Table->TableConstraints.Items()[static_cast<size_t>(i)]->GetAsText();
  }
  // The joint between columns and constraints is "," when the first constraint has a separator
  // token. Otherwise it is " " where the dialect allows a constraint without a comma, else ",".
  // Without columns there is no joint.
  if (!c.empty()) {
    if (ColumnCount() > 0) {
      TLzConstraint* first = Table->TableConstraints.Items()[0];
      e += first->SeparatorToken != nullptr ? u"," : (dialect.SupportsConstraintWithoutComma() ? u" " : u",");
    }
    e += u"\r\n" + c;
  }
  // The parentheses, and the trailing comma inside them, are written only when there are columns
  // or constraints.
  if (!e.empty()) {
    if (node != nullptr && node->TrailingComma != nullptr) e += node->TrailingComma->GetAsText();
    s += u"(" + e + u")";
  }
  if (dialect.SupportsCreateTableCopyForms()) {
    if (LikeKind == 1) s += u" like " + LikeTableText.Get();
    else if (LikeKind == 2) s += u"( like " + LikeTableText.Get() + u")";
  }
  // Dialects without the copy forms write LIKE and FOR ... PROPAGATE IMMEDIATE from the node's own
  // tokens instead of LikeKind.
  if (node != nullptr && !dialect.SupportsCreateTableCopyForms()) {
    // DB2's copy forms: LIKE source, FOR source PROPAGATE IMMEDIATE.
    if (node->LikeToken != nullptr) s += u" " + TokenText(node->LikeToken) + u" " + ItemAsText(node->LikeTable);
    if (node->ForToken != nullptr)
      s += u" " + TokenText(node->ForToken) + u" " + ItemAsText(node->ForTable) + u" " +
           TokenText(node->PropagateToken) + u" " + TokenText(node->ImmediateToken);
  }
  if (node != nullptr) {
    // DB2's table options after the element list, each on a line of its own;
    // DATA CAPTURE is a holder of its three words.
    auto option = [&](TLzVisitedAbs* Option, const WideString& Text) {
      if (Option == nullptr) return;
      EnsureTrailingLineBreakInPlace(s);
      s += Text;
    };
    option(node->VendorOption1, ItemAsText(node->VendorOption1));
    option(node->VendorOption2, ItemAsText(node->VendorOption2));
    if (TLz_Node* capture = AsNode(node->VendorOption3))
      option(capture, TokenText(AsSourceToken(Item(capture, 1))) + u" " + TokenText(AsSourceToken(Item(capture, 2))) +
                          u" " + TokenText(AsSourceToken(Item(capture, 3))));
    option(node->VendorOption4, ItemAsText(node->VendorOption4));
    option(node->VendorOption5, ItemAsText(node->VendorOption5));
  }
  if (OnCommitClause != nullptr)
    for (int i = 0; i < OwnTokenCount(OnCommitClause); ++i) s += u" " + TokenText(OwnToken(OnCommitClause, i));
  if (node != nullptr && node->MysqlTableOptions != nullptr && dialect.SupportsTableOptions()) {
    EnsureTrailingLineBreakInPlace(s);
    bool first = true;
    for (TLzVisitedAbs* item : node->MysqlTableOptions->Items) {
      if (!first) {
        s += TokenText(ItemSeparator(item));
        EnsureTrailingLineBreakInPlace(s);
      }
      first = false;
      s += ItemAsText(item);
    }
  }
  if (node != nullptr && node->StorageClause != nullptr) {
    EnsureTrailingLineBreakInPlace(s);
    s += node->StorageClause->GetAsText();
  }
  if (TextImageOnToken != nullptr) s += u" TEXTIMAGE_ON " + TextImageOnToken->GetAsText();
  auto property = [&](TLz_Node* Clause) {
    if (Clause != nullptr) s += u"\r\n" + Clause->GetAsText();
  };
  // The table and physical properties keep the order in which they were parsed.
  if (TablePropertiesFirst) property(TableProperties);
  property(PhysicalProperties);
  if (!TablePropertiesFirst) property(TableProperties);
  // The prefix is the IGNORE/REPLACE word and a space, then AS. Once the flags are unset, these
  // are the owned default tokens.
  if (SelectStmt != nullptr) {
    WideString p;
    if (TSourceToken* ignore = IgnoreReplaceKeywordToken()) p = ignore->GetAsText() + u" ";
    if (TSourceToken* as = AsKeywordToken()) p += as->GetAsText();
    s += u" " + p + u" " + SelectStmt->GetAsText();
  }
  // DB2's options of a materialized query table, after the query.
  if (node != nullptr && node->OptionPart != nullptr) {
    EnsureTrailingLineBreakInPlace(s);
    s += ItemAsText(node->OptionPart);
  }
  SqlDesc = std::move(s);
}

// ---------------------------------------------------------------------------
// Walk and layout
// ---------------------------------------------------------------------------

bool TCreateTableSqlStatement::ForEachChild(TLzChildFn Fn) {
  // Visits in the printer's order and hands Fn null for absent parts. It always returns true, and
  // a missing root visits nothing.
  TLz_CreateTableStmt* node = CreateRoot();
  if (node == nullptr) return true;
  Fn(RootToken(0));
  if (TLz_Node* temp = node->TempKindNode) {
    Fn(Item(temp, 1));
    Fn(Item(temp, 2));
  }
  Fn(RootToken(1));
  if (TLz_Node* ifNot = node->IfNotExistsNode)
    for (int i = 1; i <= 3; ++i) Fn(Item(ifNot, i));
  Fn(Table);
  if (node->TableElements != nullptr) {
    Fn(RootToken(2));
    // Every field after the first brings its separator. Every constraint brings its separator when
    // anything precedes it.
    for (int i = 0; i < ColumnCount(); ++i) {
      TLzField* field = Table->Fields->GetFields(i);
      if (i > 0) Fn(field->SeparatorToken);
      Fn(field);
    }
    for (int i = 0; i < ConstraintCount(); ++i) {
      TLzConstraint* c = Table->TableConstraints.Items()[static_cast<size_t>(i)];
      if (i > 0 || ColumnCount() > 0) Fn(c->SeparatorToken);
      Fn(c);
    }
    Fn(node->TrailingComma);
    Fn(RootToken(3));
  }
  // The DB2 table options after the element list.
  Fn(node->VendorOption1);
  Fn(node->VendorOption2);
  if (TLz_Node* capture = AsNode(node->VendorOption3))
    for (int i = 1; i <= 3; ++i) Fn(Item(capture, i));
  Fn(node->VendorOption4);
  Fn(node->VendorOption5);
  // A bare column name list is enclosed by the same root tokens 2 and 3.
  if (node->ColumnNames != nullptr) {
    Fn(RootToken(2));
    EnumTokenList(node->ColumnNames, true, Fn);
    Fn(RootToken(3));
  }
  if (node->MysqlTableOptions != nullptr) EnumNodeList(node->MysqlTableOptions, true, Fn);
  Fn(node->LikeOpen);
  Fn(node->LikeToken);
  Fn(node->LikeTable);
  Fn(node->LikeClose);
  Fn(node->ForToken);
  Fn(node->ForTable);
  Fn(node->PropagateToken);
  Fn(node->ImmediateToken);
  if (OnCommitClause != nullptr)
    for (int i = 0; i < OwnTokenCount(OnCommitClause); ++i) Fn(OwnToken(OnCommitClause, i));
  Fn(node->StorageClause);
  if (node->TextImageNode != nullptr) {
    Fn(Item(node->TextImageNode, 1));
    Fn(Item(node->TextImageNode, 2));
  }
  if (TablePropertiesFirst) Fn(TableProperties);
  Fn(PhysicalProperties);
  if (!TablePropertiesFirst) Fn(TableProperties);
  // The keywords are visited only when parsed, so owned default tokens are never walked.
  if (SelectStmt != nullptr) {
    if (FIgnoreSet) Fn(IgnoreReplaceKeyword);
    if (FAsSet) Fn(AsKeyword);
    Fn(SelectStmt);
    Fn(node->OptionPart);
  }
  return true;
}

// Before the element list, the open parenthesis gets a break after it when items go on new lines.
// It moves to its own indented line when the left-parenthesis option asks for that.
void TCreateTableSqlStatement::ApplyLinebreaks() {
  TLz_CreateTableStmt* node = CreateRoot();
  if (node == nullptr) return;
  const bool elements = ColumnCount() > 0 || ConstraintCount() > 0;
  const int indentLen = GlobalFmtOpt->GetIndentLen();
  if (elements && node->TableElements != nullptr) {
    if (TSourceToken* open = RootToken(2)) {
      open->SetLinebreaksAfter(GlobalFmtOpt->Createtable_ListitemInNewLine ? 1 : 0);
      if (GlobalFmtOpt->BEStyle_createtable_leftBEOnNewline) {
        open->SetLinebreaksBefore(1);
        open->SetSpacesBefore(indentLen);
      }
      open->SetSpacesAfter(0);
    }
  }
  // Each table constraint starts a new line, whatever the list options are.
  for (int i = 0; i < ConstraintCount(); ++i)
    if (TSourceToken* first = Table->TableConstraints.Items()[static_cast<size_t>(i)]->GetStartToken())
      first->SetLinebreaksBefore(1);
  if (elements && node->TableElements != nullptr) {
    // The close parenthesis goes on its own indented line, or sits directly after the last
    // element.
    if (TSourceToken* close = RootToken(3)) {
      if (GlobalFmtOpt->BEStyle_createtable_rightBEOnNewline) {
        close->SetLinebreaksBefore(1);
        close->SetSpacesBefore(indentLen);
      } else {
        close->SetGapBefore(0);
      }
    }
  }
  if (node->MysqlTableOptions != nullptr && TLzStatementDialect::AnswersOf(DbVendor).SupportsTableOptions())
    for (TLzVisitedAbs* item : node->MysqlTableOptions->Items)
      if (TLz_Node* option = AsNode(item))
        if (TSourceToken* first = option->GetStartToken()) first->SetLinebreaksBefore(1);
  auto breakBefore = [](TSourceToken* Token) {
    if (Token != nullptr) Token->SetLinebreaksBefore(1);
  };
  for (TLz_Node* clause : {OnCommitClause, node->StorageClause, PhysicalProperties, TableProperties})
    if (clause != nullptr) breakBefore(clause->GetStartToken());
  if (node->TextImageNode != nullptr) breakBefore(AsSourceToken(Item(node->TextImageNode, 1)));
}

// n is the indent of the column list and is reused for the constraints, so it stays 0 when there
// are no columns. Example with the parenthesis at column 13 and an indent of 2: new-line items
// with the parenthesis on its own line give LayoutShift(16), and inline items give
// LayoutShift(14).
void TCreateTableSqlStatement::LayoutChildren() {
  TLz_CreateTableStmt* node = CreateRoot();
  if (node == nullptr) return;
  Layout(Table, this, false, 0, 0, nullptr, 0);
  const int indentLen = GlobalFmtOpt->GetIndentLen();
  int n = 0;
  if (ColumnCount() > 0) {
    const int paren = GetTokenColumn(this, RootToken(2), true);
    const bool newLine = GlobalFmtOpt->Createtable_ListitemInNewLine;
    // The columns are laid out as one list: its commas follow the list options.
    if (newLine) {
      n = GlobalFmtOpt->BEStyle_createtable_leftBEOnNewline ? LayoutShift(int64_t{paren} + indentLen + 1) : indentLen;
      Layout(Table->Fields.get(), this, true, n, 0, nullptr, 19);
    } else {
      n = LayoutShift(int64_t{paren} + 1);
      Layout(Table->Fields.get(), this, false, 0, n, nullptr, 0);
    }
  }
  for (int i = 0; i < ConstraintCount(); ++i)
    Layout(Table->TableConstraints.Items()[static_cast<size_t>(i)], this, false, n, 0, nullptr, 0);
  if (node->MysqlTableOptions != nullptr)
    for (TLzVisitedAbs* item : node->MysqlTableOptions->Items)
      if (TLz_Node* option = AsNode(item)) Layout(option, this, false, 0, 0, nullptr, 0);
  for (TLz_Node* clause : {node->StorageClause, PhysicalProperties})
    if (clause != nullptr) Layout(clause, this, false, 0, 0, nullptr, 0);
  if (SelectStmt != nullptr) Layout(SelectStmt, this, true, indentLen, 0, nullptr, 0);
}

// Right alignment moves the spaces between a name and its type to the left of the name, so the
// total stays the same. Example: name before 2, name after 1 and type before 3 give a gap of 4.
// The type then gets 1, the name after 0, and the name before 2 + 4 - 1 = 5.
void TCreateTableSqlStatement::AlignMarkedTokens() {
  inherited::AlignMarkedTokens();
  if (GlobalFmtOpt->Misc_List_Style != asStacked || GlobalFmtOpt->Createtable_Fieldlist_Align_option != aloRight)
    return;
  for (int i = 0; i < ColumnCount(); ++i) {
    TLzField* field = Table->Fields->GetFields(i);
    TSourceToken* name = field->Rare().ColumnNameToken;
    TSourceToken* type = field->Rare().FieldDataType != nullptr ? field->Rare().FieldDataType->GetStartToken() : nullptr;
    if (name == nullptr || type == nullptr) continue;
    const int gap = type->Layout().SpacesBefore + name->Layout().SpacesAfter;
    type->SetSpacesBefore(1);
    name->SetSpacesAfter(0);
    name->SetSpacesBefore(name->Layout().SpacesBefore + gap - 1);
  }
}
