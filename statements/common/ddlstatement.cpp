// CREATE VIEW, CREATE INDEX, DROP TABLE / VIEW / INDEX and CREATE DATABASE:
// analysis, composed text, walk and layout marks.
#include "statements/common/ddlstatement.h"

#include <exception>

#include "core/clausekinds.h"
#include "core/gettextvisitor.h"
#include "core/layoutengine.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/errors.h"
#include "platform/textcompare.h"
#include "statements/common/altertablestatement.h"
#include "statements/common/createtablestatement.h"
#include "statements/common/ddlcommon.h"
#include "statements/common/ddlpp.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

using namespace ddlcommon;

namespace ddlstatement_cpp {

// Returns the node's own text, or an empty string for a nil node, so the GetName methods can be
// called before an analysis has set their name node.
WideString TextOf(TLz_Node* Node) { return Node != nullptr ? Node->GetAsText() : WideString(); }

// Gives Token exactly one line break before it; a negative Spaces keeps the token's current
// leading spaces, and a nil token is ignored so callers can pass optional parts straight in.
void BreakBefore(TSourceToken* Token, int Spaces) {
  if (Token == nullptr) return;
  Token->SetLinebreaksBefore(1);
  if (Spaces >= 0) Token->SetSpacesBefore(Spaces);
}

}  // namespace ddlstatement_cpp

using namespace ddlstatement_cpp;

// ---------------------------------------------------------------------------
// CREATE VIEW
// ---------------------------------------------------------------------------

TCreateViewSqlStatement::TCreateViewSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {
}

// The grammar node behind this statement, or nil when Root is unset or is another node class;
// every member below starts from this cast.
TLz_CreateViewSqlStatement* TCreateViewSqlStatement::ViewRoot() const {
  return dynamic_cast<TLz_CreateViewSqlStatement*>(Root);
}

// Empty until DoParseStatement has taken the name attribute from the tree.
WideString TCreateViewSqlStatement::GetName() const {
  return ViewName != nullptr ? const_cast<TLz_Attr*>(ViewName)->GetAsText() : WideString();
}

// The option slots are tried in the order 23, 24, 25 and the first one set wins. BuildSqlDesc,
// ForEachChild and LayoutChildren all go through this method, so the text, the walk and the layout
// always agree on which option is shown.
TLz_Node* TCreateViewSqlStatement::ViewOption() const {
  TLz_CreateViewSqlStatement* root = ViewRoot();
  if (root == nullptr) return nullptr;
  for (TLz_Node* option : {root->ViewOption23, root->ViewOption24, root->ViewOption25})
    if (option != nullptr) return option;
  return nullptr;
}

// Drops the link to the child SELECT built by the last analysis before the base class resets its
// own model.
void TCreateViewSqlStatement::ResetModel() {
  Subquery = nullptr;
  inherited::ResetModel();
}

// Returns 0 when the fields were copied from the tree, and -1 when the root is missing or of
// another node type (nothing is touched then) or when the analysis throws; a thrown fault is
// recorded through AddError instead of escaping.
int32_t TCreateViewSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_CreateViewSqlStatement* root = ViewRoot();
  // Both the node type and the cast must match before any field is set.
  if (Root == nullptr || Root->Nodetype != ntCreateViewSqlStatement || root == nullptr) return -1;
  SetStatement(AParent);
  try {
    OrReplace = root->ViewFlag1;
    ForceOption = root->ViewFlag2;
    ViewPrefixClause = root->PrefixClause;
    ViewName = dynamic_cast<TLz_Attr*>(root->ViewName);
    // ViewName stays nil, and GetName empty, when the tree's name node is not an attribute; only
    // an attribute is analyzed.
    if (ViewName != nullptr) ViewName->Analyze(this, this, ckCreateViewName);
    ViewColumnList = root->ViewColumns;
    CheckOption = root->ViewFlag3;
    CheckConstraintName = root->ViewText;
    // When BuildChildSelect returns something other than a TSelectSqlStatement, the cast leaves
    // Subquery nil and the text, walk and layout leave out the query.
    if (root->ViewQuery != nullptr)
      Subquery = dynamic_cast<TSelectSqlStatement*>(BuildChildSelect(root->ViewQuery, ckNone, nullptr));
    // Only slot 23 is handed to the dialect for analysis; slots 24 and 25 are still printed,
    // walked and laid out through ViewOption.
    if (root->ViewOption23 != nullptr) TLzStatementDialect::AnswersOf(DbVendor).AnalyzeClause(root->ViewOption23, this);
    return 0;
  } catch (const std::exception& e) {
    AddError(1, u"create view analysis failed: " + FaultText(e), ClassName(), -1, -1);
  }
  return -1;
}

// Builds the description in source order: CREATE and its modifiers, prefix items, the own token at
// index 1 and the name, columns, option, attribute, AS query, check clause. Example: OrReplace 1,
// ForceOption 2, no prefix, name v and query text "select 1" give "create or replace noforce", the
// token text, " v as\r\nselect 1".
void TCreateViewSqlStatement::BuildSqlDesc() {
  TLz_CreateViewSqlStatement* root = ViewRoot();
  WideString s = u"create";
  // Only the value 1 counts; any other value adds nothing.
  if (OrReplace == 1) s += u" or replace";
  // ForceOption 1 prints force, 2 prints noforce, and any other value prints neither.
  if (ForceOption == 1) s += u" force";
  else if (ForceOption == 2) s += u" noforce";
  if (ViewPrefixClause != nullptr)
    for (int i = 1; i <= 3; ++i) s += u" " + TokenText(ItemToken(ViewPrefixClause, i));
  s += u" " + TokenText(OwnToken(root, 1)) + u" " + GetName();
  if (ViewColumnList != nullptr) {
    WideString names;
    // The column names go on a new line inside parentheses.
    NodeListAsCommaText(ViewColumnList, names);
    s += u"\r\n(" + names + u")";
  }
  if (TLz_Node* option = ViewOption()) s += u"\r\n" + option->GetAsText();
  if (root != nullptr && root->ViewAttribute != nullptr) {
    // The attribute always begins a line of its own.
    EnsureTrailingLineBreakInPlace(s);
    s += root->ViewAttribute->GetAsText();
  }
  if (Subquery != nullptr) s += u" as\r\n" + Subquery->GetAsText();
  // Indexed by CheckOption - 1, so 1 is read only, 2 check option, 3 cascaded and 4 local; 0 and
  // values above 4 print nothing. Example: CheckOption 3 appends "\r\n with cascaded check
  // option".
  static const char16_t* const checks[] = {u" with read only", u" with check option",
                                           u" with cascaded check option", u" with Local check option"};
  if (CheckOption >= 1 && CheckOption <= 4) s += WideString(u"\r\n") + checks[CheckOption - 1];
  // The constraint name follows the check clause and is printed whenever it is non-empty.
  if (!CheckConstraintName.empty()) s += u" constraint " + CheckConstraintName;
  SqlDesc = std::move(s);
}

// Visits the statement's tokens and child nodes in source order, which is the order the text
// visitor and the layout see them; always returns true.
bool TCreateViewSqlStatement::ForEachChild(TLzChildFn Fn) {
  TLz_CreateViewSqlStatement* root = ViewRoot();
  if (root == nullptr) return true;
  Fn(OwnToken(root, 0));
  // With five own tokens, tokens 3 and 4 are visited between token 0 and the FORCE token; with
  // fewer the pair is absent.
  if (OwnTokenCount(root) == 5) {
    Fn(OwnToken(root, 3));
    Fn(OwnToken(root, 4));
  }
  Fn(root->ForceToken);
  if (ViewPrefixClause != nullptr)
    for (int i = 1; i <= 3; ++i) Fn(Item(ViewPrefixClause, i));
  Fn(OwnToken(root, 1));
  Fn(root->ViewName);
  if (ViewColumnList != nullptr) {
    // The parentheses are the column-list node's own tokens 0 and 1, visited around the names and
    // their separators.
    Fn(OwnToken(root->ColumnListNode, 0));
    EnumExprListWithSeparators(ViewColumnList, Fn);
    Fn(OwnToken(root->ColumnListNode, 1));
  }
  Fn(ViewOption());
  Fn(root->ViewAttribute);
  // Own token 2 comes right before the subquery; ApplyLinebreaks puts a line break before this
  // same token.
  Fn(OwnToken(root, 2));
  Fn(Subquery);
  // Every own token of the check-option node is visited, but only when a check option was set.
  if (CheckOption != 0)
    for (int i = 0; i < OwnTokenCount(root->CheckOptionNode); ++i) Fn(OwnToken(root->CheckOptionNode, i));
  return true;
}

// One line break before own token 2 and, with a check option, one before the first token of that
// clause, which keeps its spaces.
void TCreateViewSqlStatement::ApplyLinebreaks() {
  TLz_CreateViewSqlStatement* root = ViewRoot();
  if (root == nullptr) return;
  if (TSourceToken* as = OwnToken(root, 2)) as->SetLinebreaksBefore(1);
  if (CheckOption != 0) BreakBefore(OwnToken(root->CheckOptionNode, 0), -1);
}

void TCreateViewSqlStatement::LayoutChildren() {
  TLz_CreateViewSqlStatement* root = ViewRoot();
  if (root == nullptr) return;
  // The option and the attribute are laid out with no indent; the subquery below is indented by
  // one configured indent length.
  if (TLz_Node* option = ViewOption()) Layout(option, this, true, 0, 0, nullptr, 0);
  if (root->ViewAttribute != nullptr) Layout(root->ViewAttribute, this, true, 0, 0, nullptr, 0);
  if (Subquery != nullptr) Layout(Subquery, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// CREATE INDEX
// ---------------------------------------------------------------------------

TCreateIndexSqlStatement::TCreateIndexSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {
  // The table object is made once here; ResetModel only clears it, so IndexTable is non-nil after
  // construction unless SetIndexTable replaces it.
  IndexTable = new TLzTable(this);
}

TLz_CreateIndexSqlStatement* TCreateIndexSqlStatement::IndexRoot() const {
  return dynamic_cast<TLz_CreateIndexSqlStatement*>(Root);
}

// Empty before an analysis has set the name node.
WideString TCreateIndexSqlStatement::GetName() const { return TextOf(IndexName); }

void TCreateIndexSqlStatement::ResetModel() {
  if (IndexTable != nullptr) IndexTable->Clear();
  inherited::ResetModel();
}

// Only entries that are dummy nodes of type ntDummyNode count; others are skipped. Each field is
// built from the entry's Node1 and appended, so Fields follows the list's order.
void TCreateIndexSqlStatement::AddIndexColumns(TLz_List* List) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    auto* column = dynamic_cast<TLz_DummyNode*>(item);
    if (column == nullptr || column->Nodetype != ntDummyNode) continue;
    auto* field = new TLzField(this);
    BuildField(column->Node1, field);
    Fields->Add(field);
  }
}

// Same result convention as CREATE VIEW: 0 on success, -1 for a wrong root or a recorded fault.
int32_t TCreateIndexSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_CreateIndexSqlStatement* root = IndexRoot();
  if (Root == nullptr || Root->Nodetype != ntCreateIndexSqlStatement || root == nullptr) return -1;
  SetStatement(AParent);
  // An analysis builds the model anew: the fields of the last one go.
  ResetAnalysis();
  try {
    // A grammar kind code in 0 .. 7 becomes one bit; codes outside that range are ignored so the
    // shift fits the byte. Example: IndexKind 2 sets 0x04.
    if (root->IndexKind >= 0 && root->IndexKind < 8) IndexKinds |= static_cast<uint8_t>(1u << root->IndexKind);
    if (root->ClusterToken != nullptr) {
      // CLUSTERED adds bit 3 (0x08) and NONCLUSTERED bit 4 (0x10); any other word adds nothing.
      if (SameWideText(root->ClusterToken->GetAsText(), u"CLUSTERED")) IndexKinds |= 1u << ikClustered;
      else if (SameWideText(root->ClusterToken->GetAsText(), u"NONCLUSTERED")) IndexKinds |= 1u << ikNonClustered;
    }
    IndexName = root->IndexName;
    // Table type 1, the same value DROP TABLE gives its tables.
    IndexTable->TableType = 1;
    IndexTable->TableNameAttr = root->IndexTable;
    // The column fields are built after the table name is in place.
    AddIndexColumns(root->IndexColumns);
    if (root->OracleIndexClause != nullptr)
      TLzStatementDialect::AnswersOf(DbVendor).AnalyzeClause(root->OracleIndexClause, this);
    return 0;
  } catch (const std::exception& e) {
    AddError(1, u"create index analysis failed: " + FaultText(e), ClassName(), -1, -1);
  }
  return -1;
}

// Example: a kind token UNIQUE, name ix, table t and columns a and b, with b carrying a trailing
// token DESC, give "create UNIQUE index ix on t(\r\na,\r\nb DESC)".
void TCreateIndexSqlStatement::BuildSqlDesc() {
  TLz_CreateIndexSqlStatement* root = IndexRoot();
  WideString s = u"create";
  if (root != nullptr && root->KindToken != nullptr) s += u" " + root->KindToken->GetAsText();
  if (root != nullptr && root->ClusterToken != nullptr) s += u" " + root->ClusterToken->GetAsText();
  s += u" index " + GetIndexName();
  if (root != nullptr && root->MysqlClause != nullptr) {
    s += u" ";
    // The three clause items are joined with no space between them, after one leading space.
    for (int i = 1; i <= 3; ++i) s += TokenText(ItemToken(root->MysqlClause, i));
  }
  s += u" on " + IndexTable->GetAsText();
  WideString c;
  const int count = Fields->Count();
  for (int i = 0; i < count; ++i) {
    if (i > 0) c += u",\r\n";
    c += Fields->GetFields(i)->GetAsText();
    // The lookup stays inside the column list; past its end no trailing token is added to the
    // field.
    TLzVisitedAbs* item = root != nullptr && root->IndexColumns != nullptr &&
                                  i < root->IndexColumns->GetCount()
                              ? root->IndexColumns->Items[static_cast<size_t>(i)]
                              : nullptr;
    if (TSourceToken* order = ItemToken(AsNode(item), 1)) c += u" " + order->GetAsText();
  }
  s += u"(\r\n" + c + u")";
  // The index options come before the Oracle clause, each starting on a line of its own.
  if (root != nullptr)
    for (TLz_Node* clause : {root->IndexOptions, root->OracleIndexClause})
      if (clause != nullptr) {
        EnsureTrailingLineBreakInPlace(s);
        s += clause->GetAsText();
      }
  SqlDesc = std::move(s);
}

// Walks own tokens 0 and 1 around the kind and cluster words, the name, the three clause items,
// own token 2, the table, then the columns between own tokens 3 and 4, and last the options and
// the Oracle clause.
bool TCreateIndexSqlStatement::ForEachChild(TLzChildFn Fn) {
  TLz_CreateIndexSqlStatement* root = IndexRoot();
  if (root == nullptr) return true;
  Fn(OwnToken(root, 0));
  Fn(root->KindToken);
  Fn(root->ClusterToken);
  Fn(OwnToken(root, 1));
  Fn(root->IndexName);
  if (root->MysqlClause != nullptr)
    for (int i = 1; i <= 3; ++i) Fn(Item(root->MysqlClause, i));
  Fn(OwnToken(root, 2));
  Fn(root->IndexTable);
  Fn(OwnToken(root, 3));
  if (root->IndexColumns != nullptr) {
    bool first = true;
    for (TLzVisitedAbs* item : root->IndexColumns->Items) {
      TLz_Node* column = AsNode(item);
      // A separator is visited before each column except the first, so the walk keeps the written
      // order of names and commas.
      if (!first) Fn(ItemSeparator(item));
      first = false;
      // Only dummy-node entries give an expression and its trailing item; others give only their
      // separator.
      if (auto* d = dynamic_cast<TLz_DummyNode*>(column)) {
        Fn(d->Node1);
        Fn(d->Item1);
      }
    }
  }
  Fn(OwnToken(root, 4));
  Fn(root->IndexOptions);
  Fn(root->OracleIndexClause);
  return true;
}

// Own token 2 (walked just before the table name) and the start of the index options each start a
// line indented by one indent length.
void TCreateIndexSqlStatement::ApplyLinebreaks() {
  TLz_CreateIndexSqlStatement* root = IndexRoot();
  if (root == nullptr) return;
  const int indentLen = GlobalFmtOpt->GetIndentLen();
  BreakBefore(OwnToken(root, 2), indentLen);
  if (root->IndexOptions != nullptr) BreakBefore(root->IndexOptions->GetStartToken(), indentLen);
}

// Lays out each column expression, then reindents the whole column range as one block; without
// columns nothing is laid out, not even the Oracle clause.
void TCreateIndexSqlStatement::LayoutChildren() {
  TLz_CreateIndexSqlStatement* root = IndexRoot();
  if (root == nullptr || root->IndexColumns == nullptr) return;
  // first is set by the first column only; last is updated by every column, so together they span
  // all columns.
  TSourceToken* first = nullptr;
  TSourceToken* last = nullptr;
  for (TLzVisitedAbs* item : root->IndexColumns->Items)
    if (auto* d = dynamic_cast<TLz_DummyNode*>(item); d != nullptr && d->Node1 != nullptr) {
      Layout(d->Node1, this, false, 0, 0, nullptr, 0);
      if (first == nullptr) first = d->Node1->GetStartToken();
      // The range ends at the column's trailing item when it has one, otherwise at the
      // expression's end token.
      last = d->Item1 != nullptr ? AsSourceToken(d->Item1) : d->Node1->GetEndToken();
    }
  // The columns start a line of their own, one indent deeper than the ON line.
  if (first != nullptr && last != nullptr)
    IndentTokens(first, last, true, 2 * GlobalFmtOpt->GetIndentLen(), GlobalFmtOpt->GetIndentLen(), true);
  // The Oracle clause is laid out after the columns have been reindented.
  if (root->OracleIndexClause != nullptr) Layout(root->OracleIndexClause, this, true, 0, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// DROP VIEW and DROP INDEX
// ---------------------------------------------------------------------------

TDropViewSqlStatement::TDropViewSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {
}

// Empty before an analysis has set the name node.
WideString TDropViewSqlStatement::GetName() const { return TextOf(ViewName); }

void TDropViewSqlStatement::ResetModel() {
  ViewName = nullptr;
  inherited::ResetModel();
}

// Keeps the name both as text and as node: BuildSqlDesc prints the text, ForEachChild walks the
// node. CascadeConstraints is 1 exactly when the tree has the flag node.
int32_t TDropViewSqlStatement::DoParseStatement(TCustomSqlStatement* /*AParent*/) {
  auto* root = dynamic_cast<TLz_DropViewSqlStatement*>(Root);
  if (Root == nullptr || Root->Nodetype != ntDropViewSqlStatement || root == nullptr) return -1;
  try {
    ViewNameText = TextOf(root->DropName);
    ViewName = root->DropName;
    CascadeConstraints = root->DropFlag != nullptr ? 1 : 0;
    return 0;
  } catch (const std::exception& e) {
    AddError(1, u"drop view analysis failed: " + FaultText(e), ClassName(), -1, -1);
  }
  return -1;
}

// Example: name v with the flag gives "drop view v cascade constraints".
void TDropViewSqlStatement::BuildSqlDesc() {
  SqlDesc = u"drop view " + ViewNameText;
  if (CascadeConstraints != 0) SqlDesc += u" cascade constraints";
}

// Own tokens 0 and 1 come before the name; tokens 2 and 3 follow it only when the cascade flag was
// seen.
bool TDropViewSqlStatement::ForEachChild(TLzChildFn Fn) {
  for (int i = 0; i < 2; ++i) Fn(OwnToken(Root, i));
  Fn(ViewName);
  if (CascadeConstraints != 0)
    for (int i = 2; i < 4; ++i) Fn(OwnToken(Root, i));
  return true;
}

TDropIndexSqlStatement::TDropIndexSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {
}

// Empty before an analysis has set the name node.
WideString TDropIndexSqlStatement::GetName() const { return TextOf(IndexName); }

void TDropIndexSqlStatement::ResetModel() {
  IndexName = nullptr;
  inherited::ResetModel();
}

// Same shape as DROP VIEW: name as text and node, Force 1 when the flag node is present.
int32_t TDropIndexSqlStatement::DoParseStatement(TCustomSqlStatement* /*AParent*/) {
  auto* root = dynamic_cast<TLz_DropIndexSqlStatement*>(Root);
  if (Root == nullptr || Root->Nodetype != ntDropIndexSqlStatement || root == nullptr) return -1;
  try {
    IndexNameText = TextOf(root->DropName);
    IndexName = root->DropName;
    Force = root->DropFlag != nullptr ? 1 : 0;
    return 0;
  } catch (const std::exception& e) {
    AddError(1, u"drop index analysis failed: " + FaultText(e), ClassName(), -1, -1);
  }
  return -1;
}

// Example: name ix with the flag gives "drop index ix force".
void TDropIndexSqlStatement::BuildSqlDesc() {
  SqlDesc = u"drop index " + IndexNameText;
  if (Force != 0) SqlDesc += u" force";
}

// Own tokens 0 and 1, the name, then own token 2 only with FORCE.
bool TDropIndexSqlStatement::ForEachChild(TLzChildFn Fn) {
  for (int i = 0; i < 2; ++i) Fn(OwnToken(Root, i));
  Fn(IndexName);
  if (Force != 0) Fn(OwnToken(Root, 2));
  return true;
}

// ---------------------------------------------------------------------------
// DROP TABLE
// ---------------------------------------------------------------------------

TDropTableSqlStatement::TDropTableSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {
}

TLz_DropTableStmt* TDropTableSqlStatement::DropRoot() const { return dynamic_cast<TLz_DropTableStmt*>(Root); }

// Example: tables a and b give "a,b", with no space after the comma.
WideString TDropTableSqlStatement::GetName() const {
  WideString s;
  for (int i = 0; i < Tables->Count(); ++i) {
    if (i > 0) s += u",";
    s += Tables->GetTables(i)->GetAsText();
  }
  return s;
}

// A layout override text wins; otherwise the text is rebuilt by the as-text visitor walking this
// statement, so it follows ForEachChild's order.
WideString TDropTableSqlStatement::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  TLzAsTextVisitor visitor;
  visitor.Root = this;
  visitor.Execute();
  return visitor.Text;
}

// Name-list dialects build one table per token of DropTableNames and record the temporary kind, IF
// EXISTS and RESTRICT / CASCADE; other dialects take the single DropTableName, and BuildSqlDesc
// reads CASCADE CONSTRAINTS and PURGE from the tree.
int32_t TDropTableSqlStatement::DoParseStatement(TCustomSqlStatement* /*AParent*/) {
  TLz_DropTableStmt* root = DropRoot();
  if (Root == nullptr || Root->Nodetype != ntDropTableStmt || root == nullptr) return -1;
  try {
    // Names that are not attributes are skipped; each table is analyzed as a table operand with
    // itself as context, then appended, so Tables keeps source order.
    auto addTable = [&](TLz_Node* Name) {
      auto* attr = dynamic_cast<TLz_Attr*>(Name);
      if (attr == nullptr) return;
      auto* table = new TLzTable(this);
      table->TableType = 1;
      table->TableNameAttr = attr;
      attr->Analyze(this, table, ckTableOperand);
      Tables->Add(table);
    };
    if (TLzStatementDialect::AnswersOf(DbVendor).DropTableTakesNameList()) {
      if (root->DropTableNames != nullptr)
        for (TLzVisitedAbs* item : root->DropTableNames->Items)
          if (TSourceToken* token = AsSourceToken(item)) {
            // Each bare token gets a new attribute whose relname is that token, with its name form
            // set before the analysis; entries that are not source tokens are skipped.
            auto* attr = new TLz_Attr(token);
            attr->relname = token;
            attr->InitNameForm();
            addTable(attr);
          }
      // The words written stay in the composed text.
      TempKind = root->TempKind;
      IfExists = root->IfExistsNode != nullptr;
      // Restrict is set only when the word equals "restrict"; any other word sets Cascade, so at
      // most one of the two is true.
      Restrict = root->RestrictCascadeToken != nullptr &&
                 SameWideText(root->RestrictCascadeToken->GetAsText(), u"restrict");
      Cascade = root->RestrictCascadeToken != nullptr && !Restrict;
    } else {
      addTable(root->DropTableName);
    }
    // IsParsed is set only when the analysis finished without a fault.
    IsParsed = true;
    return 0;
  } catch (const std::exception& e) {
    AddError(1, u"drop table analysis failed: " + FaultText(e), ClassName(), -1, -1);
  }
  return -1;
}

// Example: TempKind 1, IF EXISTS, tables a and b, and RESTRICT give "drop temporary table if
// exists a,b restrict"; a TempKind above 6 falls back to plain "drop table ".
void TDropTableSqlStatement::BuildSqlDesc() {
  static const char16_t* const kinds[] = {u"drop table ",
                                          u"drop temporary table ",
                                          u"drop temp table ",
                                          u"drop local temporary table ",
                                          u"drop local temp table ",
                                          u"drop global temporary table ",
                                          u"drop global temp table "};
  WideString s = kinds[TempKind <= 6 ? TempKind : 0];
  if (IfExists) s += u"if exists ";
  s += GetName();
  TLz_DropTableStmt* root = DropRoot();
  // The same dialect question as in the analysis, so the flags are printed only where the analysis
  // sets them.
  if (TLzStatementDialect::AnswersOf(DbVendor).DropTableTakesNameList()) {
    if (Restrict) s += u" restrict";
    if (Cascade) s += u" cascade";
  } else if (root != nullptr) {
    if (root->CascadeToken != nullptr) s += u" cascade constraints";
    if (root->PurgeToken != nullptr) s += u" purge";
  }
  SqlDesc = std::move(s);
}

// Visits own token 0, temporary-node items 1 and 2, own token 1, the IF EXISTS tokens, each table
// object, then the four trailing words.
bool TDropTableSqlStatement::ForEachChild(TLzChildFn Fn) {
  TLz_DropTableStmt* root = DropRoot();
  if (root == nullptr) return true;
  Fn(OwnToken(root, 0));
  if (root->TemporaryNode != nullptr) {
    Fn(Item(root->TemporaryNode, 1));
    Fn(Item(root->TemporaryNode, 2));
  }
  Fn(OwnToken(root, 1));
  for (int i = 0; i < OwnTokenCount(root->IfExistsNode); ++i) Fn(OwnToken(root->IfExistsNode, i));
  for (int i = 0; i < Tables->Count(); ++i) Fn(Tables->GetTables(i));
  Fn(root->RestrictCascadeToken);
  Fn(root->CascadeToken);
  Fn(root->ConstraintsToken);
  Fn(root->PurgeToken);
  return true;
}

// ---------------------------------------------------------------------------
// CREATE DATABASE
// ---------------------------------------------------------------------------

TCreateDatabaseSqlStatement::TCreateDatabaseSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {
}

TLz_CreateDatabaseStmt* TCreateDatabaseSqlStatement::DatabaseRoot() const {
  return dynamic_cast<TLz_CreateDatabaseStmt*>(Root);
}

// The base analysis always runs first; its result is returned unchanged when the root is not a
// CREATE DATABASE node, so grammars that keep raw tokens get the base behaviour.
int32_t TCreateDatabaseSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  const int32_t inherited_result = inherited::DoParseStatement(AParent);
  TLz_CreateDatabaseStmt* root = DatabaseRoot();
  if (Root == nullptr || Root->Nodetype != ntCreateDatabaseStmt || root == nullptr) return inherited_result;
  try {
    if (root->DatabaseName != nullptr) {
      // The name is marked as a database object before it is added under the create-database
      // clause kind.
      root->DatabaseName->DBObjType = dotDatabase;
      AddDatabaseToken(this, root->DatabaseName, ckCreateDatabaseName);
    }
    IsParsed = true;
    return 0;
  } catch (const std::exception& e) {
    // A fault is an error, not a parsed statement.
    AddError(1, u"create database analysis failed: " + FaultText(e), ClassName(), -1, -1);
  }
  return -1;
}

// Example: tokens T1 and T2, name db, option items o1 o2 o3 and collate items c1 c2 give "T1 T2
// db\r\n  o1 o2 o3 c1 c2"; with the collate items alone the result is "T1 T2 db\r\n  c1 c2". The
// terminator text is appended last.
void TCreateDatabaseSqlStatement::BuildSqlDesc() {
  TLz_CreateDatabaseStmt* root = DatabaseRoot();
  if (root == nullptr) {
    // A grammar that keeps the statement as raw tokens gives no node to read:
    // the text is the statement as written.
    SqlDesc = GetRawSqlText();
    return;
  }
  // Tokens 3 to 5 are printed together, and only when Token3 is set.
  WideString s = TokenText(root->Token1) + u" " + TokenText(root->Token2);
  if (root->Token3 != nullptr)
    s += u" " + TokenText(root->Token3) + u" " + TokenText(root->Token4) + u" " + TokenText(root->Token5);
  s += u" " + TokenText(root->DatabaseName);
  if (root->OptionNode != nullptr) {
    const WideString p = TokenText(ItemToken(root->OptionNode, 1)) + u" " + TokenText(ItemToken(root->OptionNode, 2)) +
                         u" " + TokenText(ItemToken(root->OptionNode, 3));
    s = EnsureTrailingLineBreak(s) + u"  " + p;
  }
  if (root->CollateOption != nullptr) {
    const WideString p =
        TokenText(ItemToken(root->CollateOption, 1)) + u" " + TokenText(ItemToken(root->CollateOption, 2));
    // After an option line the collate items continue it after a space; otherwise they start a new
    // line indented by two spaces.
    s = (root->OptionNode != nullptr ? s + u" " : EnsureTrailingLineBreak(s) + u"  ") + p;
  }
  if (TerminatorToken != nullptr) s += TerminatorToken->GetAsText();
  SqlDesc = std::move(s);
}

// Without a CREATE DATABASE node the base walk is used, matching the raw-text fallback of
// BuildSqlDesc; otherwise the terminator is visited last.
bool TCreateDatabaseSqlStatement::ForEachChild(TLzChildFn Fn) {
  TLz_CreateDatabaseStmt* root = DatabaseRoot();
  if (root == nullptr) return inherited::ForEachChild(Fn);
  Fn(root->Token1);
  Fn(root->Token2);
  if (root->Token3 != nullptr) {
    Fn(root->Token3);
    Fn(root->Token4);
    Fn(root->Token5);
  }
  Fn(root->DatabaseName);
  if (root->OptionNode != nullptr)
    for (int i = 1; i <= 3; ++i) Fn(Item(root->OptionNode, i));
  if (root->CollateOption != nullptr)
    for (int i = 1; i <= 2; ++i) Fn(Item(root->CollateOption, i));
  Fn(TerminatorToken);
  return true;
}
