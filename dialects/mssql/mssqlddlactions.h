// Helpers of the SQL Server grammar's definition-statement actions (CREATE,
// ALTER of tables, indexes and views; constraints), so that the actions stay
// one line each.
#pragma once

#include <initializer_list>

#include "dialects/mssql/lzyaccmssqlsql.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"

namespace mssqlddl {

// A new constraint of Type at Level (0 column, 1 table).
inline TLzConstraint* Constraint(TLzParserMssqlSql& P, uint8_t Type, uint8_t Level) {
  auto* c = P.NewNode<TLzConstraint>();
  c->ConstraintType = Type;
  c->ConstraintLevel = Level;
  return c;
}

// CONSTRAINT name before a constraint body.
inline TLz_Node* Named(TLz_Node* Body, TSourceToken* Keyword, TSourceToken* Name) {
  auto* c = dynamic_cast<TLzConstraint*>(Body);
  if (c == nullptr) return Body;
  c->ConstraintName = Name != nullptr ? Name->GetAsText() : WideString();
  c->LeadToken1 = Keyword;
  c->LeadToken2 = Name;
  return c;
}

// A key column with its ASC or DESC token.
inline TLz_Node* Suffixed(TLz_Node* Name, TSourceToken* Order) {
  if (auto* a = dynamic_cast<TLz_Attr*>(Name)) a->SetSuffixToken(Order);
  return Name;
}

// A constraint's key word tokens: each non-nil one replaces the default.
template <class TSlot>
void Words(TSlot& Slot, TSourceToken* Token) {
  if (Token != nullptr) Slot = Token;
}

// The REFERENCES part of a constraint: the referenced table, the holder of the
// referenced columns (nil when none) and the referential actions (nil when none).
inline void References(TLzParserMssqlSql& P, TLzConstraint* C, TSourceToken* Keyword, TLz_Node* Table,
                       TLz_Node* Columns, TLz_Node* Actions) {
  auto* r = P.NewNode<TLzConstraintRefClause>();
  r->RefKeywordToken = Keyword;
  r->q_name = dynamic_cast<TLz_Attr*>(Table);
  if (auto* h = dynamic_cast<TLz_DummyNode*>(Columns)) {
    r->column_list = h->List1;
    r->ParenNode = h;
  }
  if (auto* a = dynamic_cast<TLz_DummyNode*>(Actions)) {
    // Only the actions written are set; the other code stays NO ACTION (0).
    r->SetKeyAction(static_cast<uint8_t>(a->Int1));
    r->ActionNode = a;
    r->SetKeyDeleteReference(static_cast<uint8_t>(a->Int2() == TLz_DummyNode::Unset ? 0 : a->Int2()));
    r->SetKeyUpdateReference(static_cast<uint8_t>(a->Int3() == TLz_DummyNode::Unset ? 0 : a->Int3()));
  }
  C->SetRefClause(r);
}

// The holder of one ON DELETE / ON UPDATE clause: kind = action code, items 1
// and 2 the action words, 3 and 4 ON and DELETE or UPDATE.
inline TLz_Node* OnAction(TLz_Node* Action, TSourceToken* On, TSourceToken* Which) {
  auto* h = static_cast<TLz_DummyNode*>(Action);
  h->SetItem3(On);
  h->SetItem4(Which);
  return h;
}

// The referential-actions holder: kind 1, 2 or 3; Int2 the delete code, Int3 the
// update code; items 1 to 4 the clause written first (ON, DELETE or UPDATE, its
// words), items 5 to 8 the second.
inline TLz_Node* Actions(TLzParserMssqlSql& P, TLz_Node* First, bool FirstIsDelete, TLz_Node* Second) {
  auto* h = P.Holder(Second != nullptr ? 3 : (FirstIsDelete ? 1 : 2));
  auto* a = static_cast<TLz_DummyNode*>(First);
  h->Item1 = a->Item3();
  h->SetItem2(a->Item4());
  h->SetItem3(a->Item1);
  h->SetItem4(a->Item2());
  if (FirstIsDelete) h->SetInt2(a->Int1);
  else h->SetInt3(a->Int1);
  if (auto* b = static_cast<TLz_DummyNode*>(Second)) {
    h->SetItem5(b->Item3());
    h->SetItem6(b->Item4());
    h->SetItem7(b->Item1);
    h->SetItem8(b->Item2());
    if (FirstIsDelete) h->SetInt3(b->Int1);
    else h->SetInt2(b->Int1);
  }
  return h;
}

// A column definition named by Name.
inline TLzColumnDef* ColumnDef(TLzParserMssqlSql& P, TSourceToken* Name, TLz_Node* Type,
                               TLz_List* Constraints, TSourceToken* Sparse) {
  auto* d = P.NewNode<TLzColumnDef>();
  d->ColumnNameToken = Name;
  d->SetColumnType(dynamic_cast<TLz_TypeName*>(Type));
  d->RawColumnConstraintList = Constraints;
  d->TrailingToken = Sparse;
  TLzParserMssqlSql::AddTokens(d, {Name});
  return d;
}

// A computed column: name AS expression [PERSISTED [NOT NULL]].
inline TLzColumnDef* ComputedColumn(TLzParserMssqlSql& P, TSourceToken* Name, TSourceToken* As,
                                    TLz_Node* Expression, TSourceToken* Persisted,
                                    TSourceToken* Not, TSourceToken* Null) {
  auto* d = P.NewNode<TLzColumnDef>();
  d->ColumnNameToken = Name;
  d->ComputedToken1 = As;
  d->ComputedExpr = Expression;
  d->ComputedToken2 = Persisted;
  d->ComputedNotToken = Not;
  d->ComputedNullToken = Null;
  return d;
}

// A list item appended only when it is a node: a clause that builds nothing
// (DEFERRABLE) leaves the list as it is.
inline TLz_List* AppendIfNode(TLzParserMssqlSql& P, TLz_List* L, TLz_Node* Item) {
  if (Item == nullptr) return L;
  if (L == nullptr) return P.List(Item);
  return P.Append(L, Item, nullptr);
}

// An ALTER TABLE statement node of one option.
inline TLz_Node* AlterTable(TLzParserMssqlSql& P, TSourceToken* Alter, TSourceToken* Table,
                            TLz_Node* Name, TLz_Node* Option) {
  auto* a = P.NewNode<TLz_alterTableStmt>();
  a->AlterToken = Alter;
  a->TableToken = Table;
  a->AlterTableName = Name;
  a->AlterOptions = P.List(Option);
  TLzParserMssqlSql::AddTokens(a, {Alter, Table});
  return a;
}

inline TLzAlterTableOption* Option(TLzParserMssqlSql& P, uint8_t Kind) {
  auto* o = P.NewNode<TLzAlterTableOption>();
  o->OptionKind = Kind;
  return o;
}


// UNIQUE [CLUSTERED] at Level; Open, Keys and Close only at table level.
inline TLz_Node* Unique(TLzParserMssqlSql& P, uint8_t Level, TSourceToken* Word, TSourceToken* Clustered,
                        TSourceToken* Open, TLz_List* Keys, TSourceToken* Close, TLz_Node* IndexOption,
                        TLz_Node* Storage) {
  auto* c = Constraint(P, TLzConstraint::ctUnique, Level);
  c->UniqueToken = Word;
  c->ClusterWord = Clustered;
  Words(c->OpenParenToken, Open);
  Words(c->CloseParenToken, Close);
  c->ColumnList = Keys;
  c->IndexOptionNode = dynamic_cast<TLz_DummyNode*>(IndexOption);
  c->TailNode = Storage;
  return c;
}

inline TLz_Node* PrimaryKey(TLzParserMssqlSql& P, uint8_t Level, TSourceToken* Primary, TSourceToken* Key,
                            TSourceToken* Clustered, TSourceToken* Open, TLz_List* Keys, TSourceToken* Close,
                            TLz_Node* IndexOption, TLz_Node* Storage) {
  auto* c = Constraint(P, TLzConstraint::ctPrimarykey, Level);
  c->PrimaryToken = Primary;
  c->KeyToken = Key;
  c->ClusterWord = Clustered;
  Words(c->OpenParenToken, Open);
  Words(c->CloseParenToken, Close);
  c->ColumnList = Keys;
  c->IndexOptionNode = dynamic_cast<TLz_DummyNode*>(IndexOption);
  c->TailNode = Storage;
  return c;
}

inline TLz_Node* Check(TLzParserMssqlSql& P, uint8_t Level, TSourceToken* Word, TSourceToken* Open,
                       TLz_Node* Condition, TSourceToken* Close) {
  auto* c = Constraint(P, TLzConstraint::ctCheck, Level);
  c->CheckToken = Word;
  c->OpenParenToken = Open;
  c->ColExpr = Condition;
  c->CloseParenToken = Close;
  return c;
}

// DEFAULT value [FOR column] [WITH VALUES].
inline TLz_Node* Default(TLzParserMssqlSql& P, uint8_t Level, TSourceToken* Word, TLz_Node* Value,
                         TSourceToken* For, TSourceToken* Column, TSourceToken* With, TSourceToken* Values) {
  auto* c = Constraint(P, TLzConstraint::ctDefault, Level);
  c->DefaultToken = Word;
  c->ColExpr = Value;
  c->DefaultWords1[0] = For;
  c->DefaultWords1[1] = Column;
  c->DefaultWords2[0] = With;
  c->DefaultWords2[1] = Values;
  return c;
}

// A column-level REFERENCES (type 8) or FOREIGN KEY REFERENCES (type 5).
inline TLz_Node* Reference(TLzParserMssqlSql& P, uint8_t Type, TSourceToken* Foreign, TSourceToken* Key,
                           TSourceToken* Keyword, TLz_Node* Table, TLz_Node* Columns, TLz_Node* Actions) {
  auto* c = Constraint(P, Type, 0);
  Words(c->ForeignToken, Foreign);
  Words(c->KeyToken, Key);
  References(P, c, Keyword, Table, Columns, Actions);
  return c;
}

// FOREIGN KEY ( columns ) at table level.
inline TLzConstraint* ForeignKey(TLzParserMssqlSql& P, TSourceToken* Foreign, TSourceToken* Key,
                                 TSourceToken* Open, TLz_List* Columns, TSourceToken* Close) {
  auto* c = Constraint(P, TLzConstraint::ctForeignkey, 1);
  c->ForeignToken = Foreign;
  c->KeyToken = Key;
  c->OpenParenToken = Open;
  c->ColumnList = Columns;
  c->CloseParenToken = Close;
  return c;
}

// The CREATE TABLE node; Open, Elements, Comma, Close, Storage and TextImage
// may be nil.
inline TLz_CreateTableStmt* CreateTable(TLzParserMssqlSql& P, TSourceToken* Create, TLz_Node* Temporary,
                                        TSourceToken* Table, TLz_Node* Name, TSourceToken* Open,
                                        TLz_List* Elements, TSourceToken* Comma, TSourceToken* Close,
                                        TLz_Node* Storage, TLz_Node* TextImage) {
  auto* t = P.NewNode<TLz_CreateTableStmt>();
  auto* temp = dynamic_cast<TLz_DummyNode*>(Temporary);
  t->TempKindNode = temp;
  t->TempKind = temp != nullptr && temp->Int1 > 0 ? static_cast<uint8_t>(temp->Int1) : 0;
  t->TableName = Name;
  t->TableElements = Elements;
  t->StorageClause = Storage;
  t->TrailingComma = Comma;
  if (auto* image = dynamic_cast<TLz_DummyNode*>(TextImage)) {
    t->TextImageNode = image;
    t->TextImageOnToken = AsSourceToken(image->Item2());
  }
  TLzParserMssqlSql::AddTokens(t, {Create, Table, Open, Close});
  return t;
}

// ALTER COLUMN name: an option of kind 2.
inline TLzAlterTableOption* AlterColumn(TLzParserMssqlSql& P, TSourceToken* Alter, TSourceToken* Column,
                                        TSourceToken* Name) {
  auto* o = Option(P, TLzAlterTableOption::atoAlterColumn);
  o->AlterToken = Alter;
  o->ColumnToken2 = Column;
  o->ColumnNameToken = Name;
  o->TargetName = P.Attr(Name);
  o->TargetNameAttr = static_cast<TLz_Attr*>(o->TargetName);
  return o;
}

inline TLz_Node* CreateIndex(TLzParserMssqlSql& P, TSourceToken* Create, TLz_Node* Kind,
                             TSourceToken* Clustered, TSourceToken* Index, TLz_Node* Name, TSourceToken* On,
                             TLz_Node* Table, TSourceToken* Open, TLz_List* Columns, TSourceToken* Close,
                             TLz_Node* Options) {
  auto* n = P.NewNode<TLz_CreateIndexSqlStatement>();
  auto* kind = static_cast<TLz_DummyNode*>(Kind);
  n->IndexKind = kind->Int1 > 0 ? kind->Int1 : 0;
  n->KindToken = AsSourceToken(kind->Item1);
  n->ClusterToken = Clustered;
  n->IndexName = Name;
  n->OnToken = On;
  n->IndexTable = Table;
  n->IndexColumns = Columns;
  n->IndexOptions = Options;
  TLzParserMssqlSql::AddTokens(n, {Create, Index, On, Open, Close});
  return n;
}

inline TLz_Node* IndexOptions(TLzParserMssqlSql& P, TLz_Node* Include, TLz_Node* With, TLz_Node* On) {
  auto* o = P.NewNode<TLz_CreateIndexOption>();
  o->Part1 = Include;
  o->Part2 = With;
  o->Part3 = On;
  return o;
}

// CREATE or ALTER VIEW; With, Check and Option are nil without WITH CHECK OPTION.
inline TLz_Node* CreateView(TLzParserMssqlSql& P, TSourceToken* CreateOrAlter, TSourceToken* View,
                            TLz_Node* Name, TLz_Node* Columns, TLz_Node* Attribute, TSourceToken* As,
                            TLz_Node* Query, TSourceToken* With, TSourceToken* Check, TSourceToken* Option) {
  auto* v = P.NewNode<TLz_CreateViewSqlStatement>();
  v->ViewName = Name;
  v->ViewQuery = Query;
  auto* columns = static_cast<TLz_DummyNode*>(Columns);
  v->ViewColumns = columns->List1;
  v->ColumnListNode = columns;
  v->ViewAttribute = Attribute;
  if (With != nullptr) {
    v->ViewFlag3 = 2;
    auto* h = P.Holder();
    TLzParserMssqlSql::AddTokens(h, {With, Check, Option});
    v->CheckOptionNode = h;
  }
  TLzParserMssqlSql::AddTokens(v, {CreateOrAlter, View, As});
  return v;
}

}  // namespace mssqlddl
