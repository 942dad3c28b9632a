/*
 * Implements the clause nodes of a parsed statement: tables and their lists, fields and column
 * definitions, join trees, TOP, FOR UPDATE, WITH lists, ORDER BY and GROUP BY. Each node renders
 * itself as plain text (GetAsText), formatted text (GetAsPrettyText) and XML, and walks its tokens
 * and children in text order through ForEachChild, which the layout passes use to find first and
 * last tokens. Rarely used fields of tables and fields sit in a separate rare record, read through
 * Rare() and written through EditRare(). Constraint, column and join-item lists are made on first
 * read, while IfMade and Items() read without making them. Text a client sets (the override
 * strings and Layout().TextOverride) takes the place of text built from the source nodes.
 */
#include "statements/lzclauses.h"
#include "statements/stmtdialect.h"

#include <algorithm>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/texthelpers.h"
#include "nodes/constraints.h"
#include "nodes/u_parsenodes.h"
#include "platform/errors.h"
#include "statements/common/joinpp.h"
#include "statements/lzexpression.h"
#include "statements/nodeaccess.h"
#include "statements/nodelistops.h"
#include "statements/sqlstatement.h"

namespace lzclauses_cpp {

// Trims every character whose code is at most a blank, so control characters go as well: " ab\t"
// gives "ab", and a string of blanks gives an empty string.
WideString Trimmed(const WideString& s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  return s.substr(b, e - b);
}

// A nil node or token gives an empty string, so callers can join optional parts without testing
// each one.
WideString Text(TLz_Node* Node) { return Node != nullptr ? Node->GetAsText() : WideString(); }
WideString Text(TSourceToken* Token) { return Token != nullptr ? Token->SourceCode : WideString(); }

// A CONTAINSTABLE or FREETEXTTABLE source formatted as other function-call
// sources are: FREETEXTTABLE(t, c, 'w', LANGUAGE 'l', 10).
WideString FullTextCallPrettyText(TLz_MsSQLContainFreeTableRef* F) {
  // Parts are stored as visited items, so both a token and a node are accepted; anything that is
  // neither gives empty text.
  auto pretty = [](TLzVisitedAbs* Item) {
    if (TSourceToken* t = AsSourceToken(Item)) return t->GetAsPrettyText();
    auto* n = dynamic_cast<TLz_Node*>(Item);
    return n != nullptr ? n->GetAsPrettyText() : WideString();
  };
  // The separator glued to what precedes it, the part after a blank.
  auto argument = [&](TSourceToken* Comma, TLzVisitedAbs* Part) {
    // The comma stays glued to the previous argument and one blank comes before the next, so a
    // comma and the column "c" give ", c".
    return pretty(Comma) + u" " + pretty(Part);
  };
  // Keyword, open parenthesis and search table run together with no blanks, as in
  // "FREETEXTTABLE(t".
  WideString s = pretty(F->FunctionKeyword) + pretty(F->OpenParen) + pretty(F->SearchTable);
  s += argument(F->Comma1, F->ColumnSpec) + argument(F->Comma2, F->SearchCondition);
  // The language part is written only when it is a dummy holder: its Item1 follows the third
  // comma, and its Item2 follows after a blank.
  if (auto* language = dynamic_cast<TLz_DummyNode*>(F->LanguagePart))
    s += argument(F->Comma3, language->Item1) + u" " + pretty(language->Item2());
  // The top-N count is optional and is appended with its own comma only when its token was
  // written.
  if (F->TopNToken != nullptr) s += argument(F->Comma4, F->TopNToken);
  return s + pretty(F->CloseParen);
}

// " " + text of the node when it is present.
void AppendPart(WideString& s, TLz_Node* Node) {
  // Nil parts add nothing, so no stray blank appears between present parts.
  if (Node != nullptr) s += u" " + Node->GetAsText();
}

// Creates a token with Owner as its owner and Text as its source code, for keywords that do not
// come from the input.
TSourceToken* NewOwnToken(TLzComponent* Owner, const WideString& Text) {
  auto* token = new TSourceToken(Owner);
  token->SourceCode = Text;
  return token;
}

// The Index-th token of the node's own token list; a nil node gives nil.
TSourceToken* OwnTokenOf(TLz_Node* Node, int Index) {
  return Node != nullptr ? Node->TokenList.At(Index) : nullptr;
}

// The Index-th of the four tokens written around a data-change table's
// statement (FINAL TABLE ( ... )).
TSourceToken* DataChangeToken(TLz_Node* Node, int Index) {
  // For a node of any other class, every index gives nil.
  auto* change = LzNodeAs<TLz_DataChangeTableRef>(Node);
  // The tokens are read from the data-change node itself, not from the table, so this is looked up
  // on every call.
  if (change == nullptr) return nullptr;
  TSourceToken* const tokens[] = {change->ChangeToken1, change->ChangeToken2, change->ChangeToken3,
                                  change->ChangeToken4};
  // Indexes outside 0 to 3 give nil rather than reading past the array.
  return Index >= 0 && Index < 4 ? tokens[Index] : nullptr;
}

// Linear, case-insensitive search that returns the first index whose text matches and -1 when none
// does. Get is called once per index and is upper-cased each time, so a list with names "T1" and
// "t1" answers 0 for "t1".
int IndexByUpperText(int Count, const WideString& Text, const std::function<WideString(int)>& Get) {
  const WideString want = WideUpperCaseText(Text);
  for (int i = 0; i < Count; ++i)
    if (WideUpperCaseText(Get(i)) == want) return i;
  return -1;
}

// The layout context kinds that pick a list's clause options.
constexpr int kSelectList = 2, kFromList = 3, kInsertColumns = 69, kInsertValues = 70,
              kUpdateSet = 73;

}  // namespace lzclauses_cpp

using namespace lzclauses_cpp;

// ---------------------------------------------------------------------------
// TLzConstraintListOnUse
// ---------------------------------------------------------------------------

template <class Place>
TLzConstraintList* TLzConstraintListOnUse<Place>::get() const {
  // Place::Of recovers the owning node from this member's address, so the member needs no pointer
  // of its own.
  auto* owner = Place::Of(this);
  // A list already made is returned as it is, so every read after the first gets the same list.
  if (TLzConstraintList* list = owner->Rare().Constraints) return list;
  // The record first: the list, once made, has its place.
  auto& rare = owner->EditRare();
  // Made on first read and kept in the rare record; Items() and Clear() go through IfMade and so
  // never cause it to be made.
  rare.Constraints = new TLzConstraintList(owner, false);
  return rare.Constraints;
}

// Reads the constraints without making the list: when no list exists, a shared empty vector is
// returned.
template <class Place>
const TLzCompactVector<TLzConstraint*>& TLzConstraintListOnUse<Place>::Items() const {
  // One static empty vector serves every list that was never made; callers only read it.
  static const TLzCompactVector<TLzConstraint*> none;
  TLzConstraintList* list = IfMade();
  return list != nullptr ? list->Items : none;
}

// Clearing a list that was never made does nothing, and does not make it.
template <class Place>
void TLzConstraintListOnUse<Place>::Clear() {
  if (TLzConstraintList* list = IfMade()) list->Clear();
}

// The template members are defined in this file, so both places that use them are instantiated
// here.
template class TLzConstraintListOnUse<TLzTable::TConstraintsPlace>;
template class TLzConstraintListOnUse<TLzField::TConstraintsPlace>;

// ---------------------------------------------------------------------------
// TLzTable
// ---------------------------------------------------------------------------

TLzTable::TLzTable(TLzComponent* AOwner, const TLzNodeClass& AClass) : inherited(AOwner, AClass) {
  // A new table starts as a plain named table (type 1), whose name comes from TableNameAttr.
  TableType = 1;
  // The owner is kept as the statement only when it is one; otherwise OwnerStatement is nil.
  OwnerStatement = dynamic_cast<TCustomSqlStatement*>(AOwner);
}

TLzTable::~TLzTable() = default;

namespace lzclauses_cpp {

// Finds the table from the address of its Fields member by subtracting that member's offset.
// Member must be the Fields of a TLzTable, since any other address gives an unrelated pointer.
TLzTable* TableOfColumns(const void* Member) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  return reinterpret_cast<TLzTable*>(reinterpret_cast<uintptr_t>(Member) - offsetof(TLzTable, Fields));
#pragma GCC diagnostic pop
}

}  // namespace lzclauses_cpp

// Makes the column list on first read and stores it in the rare record; later reads return the
// stored list.
TLzFieldList* TLzTable::TColumnsOnUse::get() const {
  TLzTable* table = TableOfColumns(this);
  if (TLzFieldList* list = table->Rare().Columns.get()) return list;
  // Called only on the path that makes the list, before the rare record is edited.
  table->ReportGain();
  auto& rare = table->EditRare();
  rare.Columns.reset(TLzFieldList::Create(false));
  return rare.Columns.get();
}

// Gives nil when no column list was made, without making one.
TLzFieldList* TLzTable::TColumnsOnUse::IfMade() const { return TableOfColumns(this)->Rare().Columns.get(); }

// Hands the column list over to the caller and leaves the table without one. When the rare record
// was never made it answers nil, without editing the record.
TLzFieldList* TLzTable::TColumnsOnUse::Release() {
  TLzTable* table = TableOfColumns(this);
  // The check on Made() keeps a table that has no rare record from reaching EditRare here.
  return table->RareFields.Made() ? table->EditRare().Columns.release() : nullptr;
}

// The column list lives inside the rare record, so it is taken out and discarded into Batch first;
// then the record is released, and then the base class releases its own parts.
void TLzTable::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  // Release leaves the table without its list, so nothing else still points to what Discard
  // receives.
  TLz_Node::Discard(Fields.Release(), Batch);
  RareFields.Release();
  inherited::ReleaseOwnedInto(Batch);
}

// The full name, with prefix and dot when the table has a prefix.
WideString TLzTable::GetName() const { return const_cast<TLzTable*>(this)->GetTableFullname(); }

// Resets a table for reuse: its type becomes 0 (none), so the name and text switches produce
// nothing until a type is set again.
void TLzTable::Clear() {
  SetIsHasAs(false);
  IsTable = false;
  TableType = 0;
  // The rare record is edited only when it exists, so clearing never causes it to be made.
  if (RareFields.Made()) EditRare().HintList = nullptr;
  // A hints object that is already there is kept, but its list is cleared.
  if (auto* hints = dynamic_cast<TLzTableHints*>(Rare().TableHints)) hints->SetHintList(nullptr, 1);
  HintsWithKeyword = true;
  HintsBeforeAlias = false;
  // Only lists that were made are cleared; none is made here.
  if (TLzConstraintList* constraints = TableConstraints.IfMade()) constraints->Clear();
  if (TLzFieldList* fields = Fields.IfMade()) fields->Clear();
  // Everything below points into the tree or the tokens of the last parse.
  SetSourceNode(nullptr);
  AliasToken = nullptr;
  AliasClause = TableNameAttr = nullptr;
  // Every field below lives in the rare record; a table without one has nothing more to clear.
  if (!RareFields.Made()) return;
  TRareFields& rare = EditRare();
  rare.TableNameOverride.clear();
  rare.TableAliasOverride.clear();
  rare.TablePrefixOverride.clear();
  rare.DblinkOverride.clear();
  rare.OpenParenToken = rare.CloseParenToken = rare.OnlyKeywordToken = nullptr;
  // All node pointers into the last parse tree are reset in one pass, so none is left pointing at
  // nodes from that parse.
  for (TLz_Node** node : {&rare.FuncCall, &rare.TableExpr, &rare.DataChangeNode, &rare.ContainFreeNode,
                          &rare.PivotTable, &rare.OpenRowSetNode, &rare.OpenXmlNode, &rare.ValuesNode,
                          &rare.SampleClause, &rare.OracleNameSuffix, &rare.PreAliasNode})
    *node = nullptr;
  rare.IndexHints = nullptr;
}

// Stores the hint list. It then makes the dialect's hints object, once per table, when none exists
// and a statement is given. Finally it hands that object the list and Form, and analyses the hints
// when a statement is given.
void TLzTable::AttachHints(TLz_List* List, int Form, TCustomSqlStatement* Statement) {
  EditRare().HintList = List;
  // Without a statement, or when the dialect is not known, no hints object is made; the list alone
  // is kept and is printed as plain list text.
  if (Rare().TableHints == nullptr && Statement != nullptr)
    if (const TLzStatementDialect* dialect = TLzStatementDialect::Of(Statement->DbVendor))
      EditRare().TableHints = dialect->NewTableHints(this);
  // A hints object of another class is left alone: the list stays stored, but no form is set and
  // no analysis is done.
  auto* hints = dynamic_cast<TLzTableHints*>(Rare().TableHints);
  if (hints == nullptr) return;
  // Form is passed on as given; Clear passes 1 with a nil list.
  hints->SetHintList(List, Form);
  if (Statement != nullptr) hints->AnalyzeHints(Statement);
}

// Types 7 to 10 keep their source in one node each; every other type gives nil, because its source
// is held in a field of its own.
TLz_Node* TLzTable::TypeNode() const {
  switch (TableType) {
    case 7: return Rare().ContainFreeNode;
    case 8: return Rare().OpenRowSetNode;
    case 9: return Rare().OpenXmlNode;
    case 10: return Rare().ValuesNode;
    default: return nullptr;
  }
}

// Picks the one child that shows the table's source. Type 5 and unknown types fall through to
// TypeNode, which gives nil for them, so Layout receives nil.
void TLzTable::LayoutChildren() {
  TLz_Node* child = nullptr;
  // The child chosen here must match the one that ForEachChild and GetAsText use for the same
  // type.
  switch (TableType) {
    case 1: child = TableNameAttr; break;
    case 2: child = Rare().TableExpr; break;
    case 3: child = Rare().FuncCall; break;
    case 4: child = subquery; break;
    case 6: child = Rare().DataChangeStatement; break;
    default: child = TypeNode(); break;
  }
  Layout(child, this, false, 0, 0, nullptr, 0);
}

// The name a client set wins. Otherwise the name is taken according to the table type: the last
// part of a dotted name, or the whole text of an expression, call, subquery or special source.
WideString TLzTable::GetTableName() {
  // Override strings hold text a client set, and they replace anything read from the source.
  if (!Rare().TableNameOverride.empty()) return Rare().TableNameOverride;
  switch (TableType) {
    // Type 1 can come from a name or from a function call's name: "s.t" gives "t", and a call
    // "s.f(1)" gives the last name of its name attribute.
    case 1:
      if (TableNameAttr != nullptr) return AttrLastName(TableNameAttr);
      return AttrLastName(FuncCallNameAttr(Rare().FuncCall));
    case 2: return Text(Rare().TableExpr);
    case 3: return Text(Rare().FuncCall);
    case 4: return Text(subquery);
    // A data-change table without its node has no name.
    case 6: {
      if (Rare().DataChangeNode == nullptr) return {};
      // Built as token 0, a blank, tokens 1 and 2 glued, a blank, the statement, a blank and token
      // 3, which gives the form FINAL TABLE( statement ).
      return Text(DataChangeToken(Rare().DataChangeNode, 0)) + u" " + Text(DataChangeToken(Rare().DataChangeNode, 1)) +
             Text(DataChangeToken(Rare().DataChangeNode, 2)) + u" " + Text(Rare().DataChangeStatement) + u" " +
             Text(DataChangeToken(Rare().DataChangeNode, 3));
    }
    // Full-text, OPENROWSET, OPENXML and VALUES sources answer with the whole text of their node.
    case 7: case 8: case 9: case 10: return Text(TypeNode());
    default: return {};
  }
}

// The prefix a client set wins; otherwise the dotted prefix of the name attribute, or of the
// function call's name attribute when there is no name attribute.
WideString TLzTable::GetTablePrefix() {
  if (!Rare().TablePrefixOverride.empty()) return Rare().TablePrefixOverride;
  if (TableNameAttr != nullptr) return AttrPrefix(TableNameAttr);
  return AttrPrefix(FuncCallNameAttr(Rare().FuncCall));
}

// The name joined to its prefix with a dot: prefix "s" and name "t" give "s.t", and an empty
// prefix gives "t".
WideString TLzTable::GetTableFullname() {
  WideString prefix = GetTablePrefix();
  // GetTableName is called after the prefix, so a name override is used even when the prefix comes
  // from the source.
  return prefix.empty() ? GetTableName() : prefix + u"." + GetTableName();
}

// An alias override of one blank means the alias was removed, and an empty answer is returned. Any
// other non-empty override is the alias, and otherwise the alias is read from the alias clause.
WideString TLzTable::GetTableAlias() {
  // Compared with exactly one blank, since an empty override means that no override is set.
  if (Rare().TableAliasOverride == u" ") return {};
  if (!Rare().TableAliasOverride.empty()) return Rare().TableAliasOverride;
  return AliasClauseText(AliasClause);
}

// Like GetTableAlias, but without an override it gives the whole clause text, trimmed, so "AS x"
// stays "AS x" where GetTableAlias gives only the alias.
WideString TLzTable::GetAliasClauseText() {
  if (Rare().TableAliasOverride == u" ") return {};
  if (!Rare().TableAliasOverride.empty()) return Rare().TableAliasOverride;
  // The clause text can carry blanks around it, and Trimmed removes them before the clause is
  // joined with one blank.
  return AliasClause != nullptr ? Trimmed(AliasClause->GetAsText()) : WideString();
}

// The alias when there is one, else the name, so "t AS x" shows as "x" and "t" shows as "t".
WideString TLzTable::GetDisplayName() {
  WideString alias = GetTableAlias();
  return alias.empty() ? GetTableName() : alias;
}

// The link name a client set wins; otherwise it is read from the name attribute, or from the
// function call's name attribute.
WideString TLzTable::GetDblink() {
  if (!Rare().DblinkOverride.empty()) return Rare().DblinkOverride;
  if (TableNameAttr != nullptr) return AttrDblink(TableNameAttr);
  return AttrDblink(FuncCallNameAttr(Rare().FuncCall));
}

// The AS flag lives in the alias clause; with no clause, the helpers decide what is answered and
// what is stored.
bool TLzTable::GetIsHasAs() { return AliasClauseHasAs(AliasClause); }
void TLzTable::SetIsHasAs(bool Value) { SetAliasClauseHasAs(AliasClause, Value); }

// Only a plain named table has a name token; every other type answers nil.
TSourceToken* TLzTable::GetTableNameToken() {
  return TableType == 1 ? AttrNameToken(TableNameAttr) : nullptr;
}

// Empty when there is no hint list or it has no items; otherwise the hints object's text, or the
// list's own text when no hints object was made.
WideString TLzTable::HintsText() {
  if (Rare().HintList == nullptr || Rare().HintList->GetCount() == 0) return {};
  // The hints object can render hints the dialect knows in its own way, so it is preferred over
  // the bare list.
  return Rare().TableHints != nullptr ? Rare().TableHints->GetAsText() : ListToText(Rare().HintList, false);
}

// Builds the plain text of the table in a fixed order: source or name, ONLY and TABLE wrappers,
// name suffix, sample clause, hints, pre-alias node, alias, index hints, pivot, and outer
// parentheses. The hints and the sample clause each appear once, at a place chosen by
// HintsBeforeAlias and by the dialect.
WideString TLzTable::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString s;
  // With no name override, the text comes from the source that matches TableType; a table of type
  // 0 or 5 starts empty here.
  if (Rare().TableNameOverride.empty()) {
    switch (TableType) {
      case 1: s = Text(TableNameAttr); break;
      case 3: s = Text(Rare().FuncCall); break;
      case 2: case 4: case 6: case 7: case 8: case 9: case 10: s = GetTableName(); break;
      default: break;
    }
  } else {
    // An override name replaces the whole source, with the override prefix and a dot in front when
    // one is set, as in "s.t".
    s = Rare().TablePrefixOverride.empty() ? Rare().TableNameOverride.Get()
                                    : Rare().TablePrefixOverride.Get() + u"." + Rare().TableNameOverride.Get();
  }
  // ONLY wraps what has been built so far: "t" becomes "ONLY(t)", spelled as written in the
  // source.
  if (Rare().OnlyKeywordToken != nullptr) s = Rare().OnlyKeywordToken->SourceCode + u"(" + s + u")";
  // A table expression wraps the text with a fixed spelling: "x" becomes "Table (x)".
  if (IsTable) s = u"Table (" + s + u")";
  // The dialect decides whether a name suffix is written and where the sample clause goes: after
  // the name, after the alias, or last.
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(DbVendor);
  const TLzStatementDialect::TSamplePlace sample = dialect.SampleClausePlace();
  // The name suffix comes right after the name, before the sample clause.
  if (dialect.SupportsTableNameSuffix()) AppendPart(s, Rare().OracleNameSuffix);
  if (sample == TLzStatementDialect::spAfterName) AppendPart(s, Rare().SampleClause);
  // Hint text of exactly one blank counts as no hints. Otherwise the hints go in parentheses, with
  // "with(" when HintsWithKeyword is set: "nolock" gives " with(nolock)".
  auto appendHints = [&] {
    WideString hints = HintsText();
    // Hints are skipped when HintsText is empty, so a table with no hint list writes nothing here.
    if (!hints.empty() && hints != u" ")
      s += (HintsWithKeyword ? u" with(" : u" (") + hints + u")";
  };
  // Exactly one of the two calls, here or after the pivot, writes the hints, as HintsBeforeAlias
  // chooses.
  if (HintsBeforeAlias) appendHints();
  AppendPart(s, Rare().PreAliasNode);
  // Tested with GetTableAlias, so an alias removed by a one-blank override also drops the clause
  // text.
  if (!GetTableAlias().empty()) s += u" " + GetAliasClauseText();
  if (sample == TLzStatementDialect::spAfterAlias) AppendPart(s, Rare().SampleClause);
  if (Rare().IndexHints != nullptr)
    for (TLzVisitedAbs* item : Rare().IndexHints->Items) AppendPart(s, AsNode(item));
  AppendPart(s, Rare().PivotTable);
  if (!HintsBeforeAlias) appendHints();
  if (sample == TLzStatementDialect::spLast) AppendPart(s, Rare().SampleClause);
  // Outer parentheses wrap the whole table with blanks inside: "t x" becomes "( t x )".
  if (Rare().OpenParenToken != nullptr) s = u"( " + s + u" )";
  return s;
}

// Mirrors GetAsText in the same order, but uses the pretty text of the source's own tokens and
// nodes. Parenthesis tokens come from the table reference node, and nested lines are indented
// under the column where their part starts.
WideString TLzTable::GetAsPrettyText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  auto pretty = [](TSourceToken* t) { return t != nullptr ? t->GetAsPrettyText() : WideString(); };
  auto prettyNode = [](TLz_Node* n) { return n != nullptr ? n->GetAsPrettyText() : WideString(); };
  // The source node is a table reference only for some tables; when it is not, the name
  // parentheses are nil and print as nothing.
  auto* ref = dynamic_cast<TLz_TableRef*>(GetSourceNode());
  WideString s;
  // ONLY, then a blank, then the open parenthesis of the name taken from the reference.
  if (Rare().OnlyKeywordToken != nullptr)
    s = pretty(Rare().OnlyKeywordToken) + u" " + pretty(ref != nullptr ? ref->Rare().NameOpenParen : nullptr);
  if (IsTable && ref != nullptr) s = pretty(ref->Rare().TableKeywordToken) + pretty(ref->Rare().NameOpenParen);
  // Indents every line after the first of a part to the column where that part starts, plus extra
  // columns.
  auto indented = [&](TLz_Node* n, int extra) {
    s += IndentSubsequentLines(prettyNode(n), LastLineLength(s) + extra);
  };
  // A name set by the client replaces the name from the source, as in the plain text.
  const int nameType = Rare().TableNameOverride.empty() ? TableType : 0;
  if (nameType == 0 && !Rare().TableNameOverride.empty())
    s += Rare().TablePrefixOverride.empty() ? Rare().TableNameOverride.Get()
                                     : Rare().TablePrefixOverride.Get() + u"." + Rare().TableNameOverride.Get();
  switch (nameType) {
    case 1: s += prettyNode(TableNameAttr); break;
    case 2: indented(Rare().TableExpr, 0); break;
    case 3: s += prettyNode(Rare().FuncCall); break;
    case 4: indented(subquery, 0); break;
    // The FINAL TABLE( style tokens first, then the statement, indented one column past the blank
    // that follows them.
    case 6:
      s += pretty(DataChangeToken(Rare().DataChangeNode, 0)) + u" " + pretty(DataChangeToken(Rare().DataChangeNode, 1)) +
           pretty(DataChangeToken(Rare().DataChangeNode, 2)) + u" ";
      // The extra 1 accounts for the blank written after the third token.
      indented(Rare().DataChangeStatement, 1);
      s += u" " + pretty(DataChangeToken(Rare().DataChangeNode, 3));
      break;
    // A full-text search source is laid out like a function call by FullTextCallPrettyText. Any
    // other node of type 7 uses its own pretty text, and both replace what was built before.
    case 7:
      if (auto* search = dynamic_cast<TLz_MsSQLContainFreeTableRef*>(TypeNode())) {
        s = FullTextCallPrettyText(search);
        break;
      }
      s = prettyNode(TypeNode());
      break;
    case 8: case 9: case 10: s = prettyNode(TypeNode()); break;
    default: break;
  }
  // The closing parentheses of ONLY and TABLE come from the reference, so without one nothing
  // closes them.
  if (ref != nullptr) {
    if (Rare().OnlyKeywordToken != nullptr) s += pretty(ref->Rare().NameCloseParen);
    if (IsTable) s += pretty(ref->Rare().NameCloseParen);
  }
  auto part = [&](TLz_Node* n) {
    if (n != nullptr) s += u" " + n->GetAsPrettyText();
  };
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(DbVendor);
  const TLzStatementDialect::TSamplePlace sample = dialect.SampleClausePlace();
  if (dialect.SupportsTableNameSuffix()) part(Rare().OracleNameSuffix);
  if (sample == TLzStatementDialect::spAfterName) part(Rare().SampleClause);
  auto hintsPart = [&] {
    if (Rare().HintList == nullptr || Rare().HintList->GetCount() == 0) return;
    // The hint keyword is token 2 of the source node's own list, and tokens 0 and 1 are the
    // parentheses around the hints, as ForEachChild also walks them.
    if (HintsWithKeyword) s += u" " + pretty(OwnTokenOf(GetSourceNode(), 2));
    s += u" " + pretty(OwnTokenOf(GetSourceNode(), 0));
    s += Rare().TableHints != nullptr ? Rare().TableHints->GetAsPrettyText() : ListToPrettyText(Rare().HintList, false);
    s += pretty(OwnTokenOf(GetSourceNode(), 1));
  };
  if (HintsBeforeAlias) hintsPart();
  part(Rare().PreAliasNode);
  part(AliasClause);
  if (sample == TLzStatementDialect::spAfterAlias) part(Rare().SampleClause);
  if (Rare().IndexHints != nullptr)
    for (TLzVisitedAbs* item : Rare().IndexHints->Items) part(AsNode(item));
  // A pivot starts on a new line below the table.
  if (Rare().PivotTable != nullptr) s = EnsureTrailingLineBreak(s) + Rare().PivotTable->GetAsPrettyText();
  if (!HintsBeforeAlias) hintsPart();
  if (sample == TLzStatementDialect::spLast) part(Rare().SampleClause);
  // The outer parentheses come from the stored tokens, with one blank inside each.
  if (Rare().OpenParenToken != nullptr) s = pretty(Rare().OpenParenToken) + u" " + s + u" " + pretty(Rare().CloseParenToken);
  return s;
}

// Writes the table as XML by type; each type writes its own element inside lztable, and type 10
// and unknown types write only the lztable element.
void TLzTable::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(u"<lztable>");
  switch (TableType) {
    case 1:
      w.Str(u"<simpletable>").Put(TableNameAttr).Put(AliasClause).Put(Rare().OracleNameSuffix).Put(Rare().SampleClause);
      if (Rare().HintList != nullptr && Rare().HintList->GetCount() > 0)
        w.Str(u"<queryhint>").Str(HintsText()).Str(u"</queryhint>");
      w.Str(u"</simpletable>");
      break;
    case 2:
      // A type 2 table writes its element only when IsTable is set.
      if (IsTable) w.Str(u"<tabledtable>").Put(Rare().TableExpr).Put(AliasClause).Str(u"</tabledtable>");
      break;
    case 3:
      w.Put(Rare().FuncCall);
      // The alias of a function-call table follows on a new line.
      if (AliasClause != nullptr) w.Str(CRLF).Put(AliasClause);
      break;
    case 4:
      if (IsTable)
        w.Str(u"<tabledtable>").Put(Rare().TableExpr).Put(AliasClause).Str(u"</tabledtable>");
      else
        w.Str(u"<subquerytable>").Put(subquery).Put(AliasClause).Str(u"</subquerytable>");
      break;
    case 6:
      w.Str(u"<datachangetable>");
      // The first three tokens are written with no separator, followed by the statement and the
      // fourth token.
      for (int i = 0; i < 3; ++i) w.Str(Text(DataChangeToken(Rare().DataChangeNode, i)));
      w.Put(Rare().DataChangeStatement).Str(Text(DataChangeToken(Rare().DataChangeNode, 3)));
      w.Str(u"</datachangetable>").Put(AliasClause);
      break;
    case 7: w.Str(u"<containfreetable>").Put(Rare().ContainFreeNode).Str(u"</containfreetable>"); break;
    case 8: w.Str(u"<openrowset>").Put(Rare().OpenRowSetNode).Str(u"</openrowset>"); break;
    case 9: w.Str(u"<openxml>").Put(Rare().OpenXmlNode).Str(u"</openxml>"); break;
    default: break;
  }
  w.Str(u"</lztable>");
}

// Visits the table's tokens and child nodes in the order GetAsText writes them. Entries that may
// be nil are passed as they are, so Fn must accept nil. It always answers true.
bool TLzTable::ForEachChild(TLzChildFn Fn) {
  // The node class's own test, not a run-time type query: the first and last
  // token walks of every layout pass come here.
  TLz_Node* source = GetSourceNode();
  auto* ref = source != nullptr && source->InheritsFrom(TLz_TableRef::StaticClass())
                  ? static_cast<TLz_TableRef*>(source)
                  : nullptr;
  TSourceToken* nameOpen = ref != nullptr ? ref->Rare().NameOpenParen : nullptr;
  TSourceToken* nameClose = ref != nullptr ? ref->Rare().NameCloseParen : nullptr;
  // The outer open parenthesis comes first, to match the "( ... )" wrapper of the text.
  Fn(Rare().OpenParenToken);
  if (Rare().OnlyKeywordToken != nullptr) {
    Fn(Rare().OnlyKeywordToken);
    Fn(nameOpen);
  }
  if (IsTable) {
    Fn(ref != nullptr ? ref->Rare().TableKeywordToken : nullptr);
    Fn(nameOpen);
  }
  switch (TableType) {
    case 1: Fn(TableNameAttr); break;
    case 2: Fn(Rare().TableExpr); break;
    case 3: Fn(Rare().FuncCall); break;
    case 4: Fn(subquery); break;
    case 6:
      for (int i = 0; i < 3; ++i) Fn(DataChangeToken(Rare().DataChangeNode, i));
      Fn(Rare().DataChangeStatement);
      Fn(DataChangeToken(Rare().DataChangeNode, 3));
      break;
    default: Fn(TypeNode()); break;
  }
  // Each wrapper's close parenthesis comes after the source, in the same order as the pretty text.
  if (Rare().OnlyKeywordToken != nullptr) Fn(nameClose);
  if (IsTable) Fn(nameClose);
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(DbVendor);
  const TLzStatementDialect::TSamplePlace sample = dialect.SampleClausePlace();
  if (dialect.SupportsTableNameSuffix()) Fn(Rare().OracleNameSuffix);
  if (sample == TLzStatementDialect::spAfterName) Fn(Rare().SampleClause);
  auto hints = [&] {
    if (Rare().HintList == nullptr || Rare().HintList->GetCount() == 0) return;
    // The hints with the keyword and parentheses of the source node.
    if (HintsWithKeyword) Fn(OwnTokenOf(GetSourceNode(), 2));
    Fn(OwnTokenOf(GetSourceNode(), 0));
    if (Rare().TableHints != nullptr) Fn(Rare().TableHints);
    else EnumTokenList(Rare().HintList, true, Fn);
    Fn(OwnTokenOf(GetSourceNode(), 1));
  };
  if (HintsBeforeAlias) hints();
  Fn(Rare().PreAliasNode);
  // The alias clause is walked only when the table has a source node.
  if (GetSourceNode() != nullptr) Fn(AliasClause);
  if (sample == TLzStatementDialect::spAfterAlias) Fn(Rare().SampleClause);
  if (Rare().IndexHints != nullptr) EnumNodeList(Rare().IndexHints, false, Fn);
  Fn(Rare().PivotTable);
  if (!HintsBeforeAlias) hints();
  if (sample == TLzStatementDialect::spLast) Fn(Rare().SampleClause);
  // The outer close parenthesis comes last, after the hints and the sample clause.
  Fn(Rare().CloseParenToken);
  return true;
}

// OwnsItems is set on the inner list, which decides whether the list owns its tables.
TLzTableList* TLzTableList::Create(bool OwnsItems) {
  auto* list = new TLzTableList();
  list->List.OwnsItems = OwnsItems;
  return list;
}

// The join and the join item that point at this table are cleared before removal, so neither keeps
// a link to a table that is no longer in the list.
void TLzTableList::Remove(int Index) {
  TLzTable* table = GetTables(Index);
  // Reads the table at Index before removing it, since its back links are reached only through the
  // table.
  if (table->Join != nullptr) table->Join->JoinTable = nullptr;
  if (table->JoinItem != nullptr) table->JoinItem->JoinItemTable = nullptr;
  List.Remove(Index);
}

// Case-insensitive search by table name; the first match wins, and -1 is returned when there is
// none.
int TLzTableList::GetTableIndexByName(const WideString& Text) {
  return IndexByUpperText(Count(), Text, [&](int i) { return GetTables(i)->GetTableName(); });
}

int TLzTableList::GetTableIndexByAlias(const WideString& Text) {
  return IndexByUpperText(Count(), Text, [&](int i) { return GetTables(i)->GetTableAlias(); });
}

// ---------------------------------------------------------------------------
// TLzField
// ---------------------------------------------------------------------------

LZ_DEFINE_NODE_CTOR(TLzField)

WideString TLzField::GetName() const { return const_cast<TLzField*>(this)->GetFieldFullname(); }

// Resets a field for reuse. The rare fields are cleared only when their record exists, and
// FieldType 0 makes the name and text switches produce nothing.
void TLzField::Clear() {
  if (RareFields.Made()) {
    TRareFields& rare = EditRare();
    rare.FieldNameOverride.clear();
    rare.FieldPrefixOverride.clear();
    rare.FieldAliasOverride.clear();
    rare.subquery = nullptr;
  }
  // The expression is cleared together with the type, so a cleared field shows no value.
  FieldExpr = nullptr;
  FieldType = 0;
  SetIsHasAs(false);
}

// FieldType picks the source of the name: 1 is the name token of the attribute, 2 the expression
// text, 3 the subquery text, and 4 the column-definition name token. Any other type gives empty.
WideString TLzField::GetFieldName() {
  if (!Rare().FieldNameOverride.empty()) return Rare().FieldNameOverride;
  switch (FieldType) {
    case 1: return Text(AttrNameToken(FieldAttr));
    case 2: return Text(FieldExpr);
    case 3: return Text(Rare().subquery);
    case 4: return Text(Rare().ColumnNameToken);
    default: return {};
  }
}

// The prefix a client set wins; otherwise the dotted prefix of the attribute.
WideString TLzField::GetFieldPrefix() {
  if (!Rare().FieldPrefixOverride.empty()) return Rare().FieldPrefixOverride;
  return AttrPrefix(FieldAttr);
}

// "t.c" for prefix "t" and name "c"; just "c" when there is no prefix.
WideString TLzField::GetFieldFullname() {
  WideString prefix = GetFieldPrefix();
  return prefix.empty() ? GetFieldName() : prefix + u"." + GetFieldName();
}

// As for tables, a one-blank override means the alias was removed, and an empty answer is
// returned.
WideString TLzField::GetFieldAlias() {
  if (Rare().FieldAliasOverride == u" ") return {};
  if (!Rare().FieldAliasOverride.empty()) return Rare().FieldAliasOverride;
  return AliasClauseText(AliasClause);
}

bool TLzField::GetIsHasAs() { return AliasClauseHasAs(AliasClause); }
void TLzField::SetIsHasAs(bool Value) { SetAliasClauseHasAs(AliasClause, Value); }

// Builds the plain text of a field. A column definition (type 4) is written as name, optional
// computed part, data type, trailing token and constraints. Other types write an optional
// assignment alias, the value or an override name, and then the alias clause.
WideString TLzField::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString s;
  // A column definition returns early, so it never writes an alias clause.
  if (FieldType == 4) {
    s = Text(Rare().ColumnNameToken);
    if (Rare().ComputedExpr != nullptr) {
      s += u" " + Text(Rare().ComputedAsToken) + u" " + Text(Rare().ComputedExpr);
      if (Rare().PersistedToken != nullptr) s += u" " + Text(Rare().PersistedToken);
      // NOT and NULL are written only together, following NOT's token.
      if (Rare().NotToken != nullptr) s += u" " + Text(Rare().NotToken) + u" " + Text(Rare().NullToken);
    }
    AppendPart(s, Rare().FieldDataType);
    if (Rare().ColumnTrailingToken != nullptr) s += u" " + Text(Rare().ColumnTrailingToken);
    if (TLzConstraintList* constraints = ColumnConstraints.IfMade())
      for (TLzConstraint* item : constraints->Items) AppendPart(s, item);
    return s;
  }
  if (Rare().FieldNameOverride.empty()) {
    // The assignment form writes the alias, the operator and then the value: "a = b + 1".
    if (Rare().AssignAliasToken != nullptr)
      s = Text(Rare().AssignAliasToken) + u" " + Text(Rare().AssignOperatorToken) + u" ";
    switch (FieldType) {
      case 1: s += Text(FieldAttr); break;
      case 2: s += Text(FieldExpr); break;
      // Every line of a subquery after the first is indented to the column where it starts.
      case 3: s += IndentSubsequentLines(Text(Rare().subquery), LastLineLength(s)); break;
      default: break;
    }
  } else {
    // An override replaces the whole value and the assignment alias.
    s = Rare().FieldNameOverride;
    // The prefix is added only when the override name holds more than blanks, so a blank name is
    // never given "t." in front.
    if (!Rare().FieldPrefixOverride.empty() && !Trimmed(Rare().FieldNameOverride).empty())
      s = Rare().FieldPrefixOverride.Get() + u"." + Rare().FieldNameOverride.Get();
  }
  // The alias clause is trimmed and joined with one blank.
  if (AliasClause != nullptr) s += u" " + Trimmed(AliasClause->GetAsText());
  return s;
}

// Formatted text of a field. Value lines are indented under their start, column definitions are
// padded to the list's width, and the alias is aligned when that option is set.
WideString TLzField::GetAsPrettyText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  auto pretty = [](TSourceToken* t) { return t != nullptr ? t->GetAsPrettyText() : WideString(); };
  auto prettyNode = [](TLz_Node* n) { return n != nullptr ? n->GetAsPrettyText() : WideString(); };
  WideString s;
  // The assignment alias and operator come before the value: "a = b".
  if (Rare().AssignAliasToken != nullptr)
    s = pretty(Rare().AssignAliasToken) + u" " + pretty(Rare().AssignOperatorToken) + u" ";
  switch (FieldType) {
    case 1: s += IndentSubsequentLines(prettyNode(FieldAttr), LastLineLength(s)); break;
    case 2: s += IndentSubsequentLines(prettyNode(FieldExpr), LastLineLength(s)); break;
    case 3: s += IndentSubsequentLines(prettyNode(Rare().subquery), LastLineLength(s)); break;
    // A column definition starts over from its name, so any assignment prefix is dropped.
    case 4: {
      s = pretty(Rare().ColumnNameToken);
      // With list style 0, the name is padded to AlignWidth, the longest name in the list as set
      // by TLzFieldList::GetAsPrettyText. Names "id" and "name" give width 4, so "id" becomes 4
      // wide.
      if (GlobalFmtOpt->Misc_List_Style == 0)
        s = PadToWidth(AlignWidth, s, GlobalFmtOpt->Createtable_Fieldlist_Align_option == 0);
      if (Rare().ComputedExpr != nullptr) {
        s += u" " + pretty(Rare().ComputedAsToken) + u" " + prettyNode(Rare().ComputedExpr);
        if (Rare().PersistedToken != nullptr) s += u" " + pretty(Rare().PersistedToken);
        if (Rare().NotToken != nullptr) s += u" " + pretty(Rare().NotToken) + u" " + pretty(Rare().NullToken);
      }
      if (Rare().FieldDataType != nullptr) s += u" " + prettyNode(Rare().FieldDataType);
      if (Rare().ColumnTrailingToken != nullptr) s += u" " + pretty(Rare().ColumnTrailingToken);
      if (TLzConstraintList* constraints = ColumnConstraints.IfMade())
        for (TLzConstraint* item : constraints->Items) s += u" " + item->GetAsPrettyText();
      break;
    }
    default: break;
  }
  if (AliasClause != nullptr) {
    // The text before the alias is padded to AliasAlignWidth so that aliases line up, except after
    // a subquery, whose last line width is not tied to the other items.
    if (GlobalFmtOpt->AlignAliasInSelectList && FieldType != 3)
      s = PadToWidth(AliasAlignWidth, s, true);
    s += u" " + AliasClause->GetAsPrettyText();
  }
  return s;
}

// Marks the start tokens of the alias and of a column's data type in the parent's align list, so
// the parent can line them up across items.
void TLzField::MarkAlignTokens() {
  TLz_Node* parent = LayoutParentOf(this);
  // A wrapped style, or a field with no layout parent, marks nothing.
  if (GetAlignStyle() == asWrapped || parent == nullptr) return;
  if (AliasClause != nullptr && GlobalFmtOpt->AlignAliasInSelectList)
    if (TSourceToken* start = AliasClause->GetStartToken()) parent->AlignTokens().Add(start);
  if (FieldType == 4 && Rare().FieldDataType != nullptr)
    if (TSourceToken* start = Rare().FieldDataType->GetStartToken()) parent->AlignTokens().Add(start);
}

// Inside a select list, the select column style applies; elsewhere, the node default applies.
IAlignStyle TLzField::GetAlignStyle() {
  return HasLayoutContext(this, kSelectList) ? GlobalFmtOpt->Select_Columnlist_Style
                                        : TLz_Node::GetAlignStyle();
}

// Lays out the child that shows the field's value. A column definition lays out its computed
// expression, data type and constraints, the constraints only when there are any.
void TLzField::LayoutChildren() {
  switch (FieldType) {
    case 1:
      Layout(FieldAttr, this, false, 0, 0, nullptr, 0);
      break;
    case 2:
      // The expression is anchored to the field's start token, so that lines after its first
      // follow it.
      Layout(FieldExpr, this, false, 0, 0, GetStartToken(), 0);
      break;
    case 3:
      Layout(Rare().subquery, this, false, 0, 0, GetStartToken(), 0);
      break;
    case 4:
      // The computed expression is anchored to its AS token.
      Layout(Rare().ComputedExpr, this, false, 0, 0, Rare().ComputedAsToken, 0);
      Layout(Rare().FieldDataType, this, false, 0, 0, nullptr, 0);
      // A constraint list that was made but is empty gets no layout.
      if (TLzConstraintList* constraints = ColumnConstraints.IfMade(); constraints && constraints->Count() > 0)
        Layout(constraints, this, false, 0, 0, nullptr, 0);
      break;
    default:
      break;
  }
}

// Formats a field list. Style 0 pads every item to the widest name, style 1 writes each separator
// and breaks after long items, and the item after the last gets the trailing token in place of a
// separator.
WideString TLzFieldList::GetAsPrettyText() {
  // The list style comes from the VALUES option inside an INSERT VALUES context, and from the
  // general list option everywhere else.
  const int style = NodeClauseKind == kInsertValues ? static_cast<int>(GlobalFmtOpt->Insert_Valuelist_Style)
                                                    : static_cast<int>(GlobalFmtOpt->Misc_List_Style);
  int width = 0;
  // For style 0, the width is the last line length of the longest name: names "a" and "bb" give
  // width 2.
  if (style == 0)
    for (TLzField* field : List.Items)
      width = std::max(width, LastLineLength(field->GetFieldName()));
  WideString s;
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    TLzField* field = GetFields(i);
    field->AlignWidth = style == 0 ? width : 0;
    const WideString text = field->GetAsPrettyText();
    s += IndentSubsequentLines(text, LastLineLength(s));
    // The last item has no following separator, so only the trailing token is written after it.
    if (i + 1 == n) {
      if (TrailingToken != nullptr) s += TrailingToken->GetAsPrettyText();
      break;
    }
    // The separator before an item is stored on that item, so the separator after item i is read
    // from item i + 1.
    TSourceToken* sepToken = GetFields(i + 1)->SeparatorToken;
    const WideString sep = sepToken != nullptr ? sepToken->GetAsPrettyText() : WideString();
    // Style 1 breaks the line after a subquery or after an item whose last line is longer than 40
    // characters.
    if (style == 1) {
      s += sep;
      if (field->FieldType == 3 || LastLineLength(text) > 40) EnsureTrailingLineBreakInPlace(s);
    } else if (style == 0) {
      // Style 0 joins the separator with a line break after the comma.
      JoinByCommaOption(s, sep, false, lfAfterComma, s);
    }
  }
  return s;
}

// Writes a field as XML: its value inside fieldname, followed by its alias clause.
void TLzField::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(u"<field><fieldname>");
  // The subquery is used only for type 3; otherwise the expression, or failing that the attribute.
  TLz_Node* value = Rare().subquery != nullptr && FieldType == 3
                        ? static_cast<TLz_Node*>(Rare().subquery)
                        : (FieldExpr != nullptr ? FieldExpr : FieldAttr);
  if (value != nullptr) w.Line(value);
  w.LineStr(u"</fieldname>");
  if (AliasClause != nullptr) w.Line(AliasClause);
  w.LineStr(u"</field>");
}

// Visits a column definition's tokens and nodes in text order. Other fields are visited only when
// they have a source node, and then either that source node alone or the value followed by its
// alias.
bool TLzField::ForEachChild(TLzChildFn Fn) {
  if (FieldType == 4) {
    Fn(Rare().ColumnNameToken);
    if (Rare().ComputedExpr != nullptr) {
      Fn(Rare().ComputedAsToken);
      Fn(Rare().ComputedExpr);
      Fn(Rare().PersistedToken);
      if (Rare().NotToken != nullptr) {
        Fn(Rare().NotToken);
        Fn(Rare().NullToken);
      }
    }
    Fn(Rare().FieldDataType);
    Fn(Rare().ColumnTrailingToken);
    if (TLzConstraintList* constraints = ColumnConstraints.IfMade())
      for (TLzConstraint* item : constraints->Items) Fn(item);
    return true;
  }
  // A field made without a source node has nothing to walk.
  if (GetSourceNode() == nullptr) return true;
  // When the source node is itself a name or an expression, it is the only child, and no alias
  // clause is walked.
  if (IsAttrNode(GetSourceNode()) || GetSourceNode()->IsExpression()) {
    Fn(GetSourceNode());
  } else {
    // A select-list item: its value, then its alias clause.
    TLz_Node* value = FieldType == 1 ? FieldAttr
                      : FieldType == 2 ? FieldExpr
                                       : static_cast<TLz_Node*>(Rare().subquery);
    Fn(value);
    Fn(AliasClause);
  }
  return true;
}

// Fields without a source node are skipped by visitors, except column definitions, which carry
// their parts in the rare record.
void TLzField::Accept(TLzVisitorAbs* Visitor) {
  if (GetSourceNode() == nullptr && FieldType != 4) return;
  TLz_Node::Accept(Visitor);
}

TLzFieldList* TLzFieldList::Create(bool OwnsItems) {
  auto* list = new TLzFieldList();
  list->List.OwnsItems = OwnsItems;
  return list;
}

int TLzFieldList::GetFieldIndexByName(const WideString& Text) {
  return IndexByUpperText(Count(), Text, [&](int i) { return GetFields(i)->GetFieldName(); });
}

int TLzFieldList::GetFieldIndexByAlias(const WideString& Text) {
  return IndexByUpperText(Count(), Text, [&](int i) { return GetFields(i)->GetFieldAlias(); });
}

// Writes the fields with their own separators, read from the following field, and writes the
// trailing token after the last one: "a" and "b" give "a,b" when the comma was written so.
WideString TLzFieldList::GetAsText() {
  WideString s;
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    s += GetFields(i)->GetAsText();
    // The separator before field i + 1 is stored on that field, as in the pretty text.
    if (i + 1 < n) s += Text(GetFields(i + 1)->SeparatorToken);
    else s += Text(TrailingToken);
  }
  return s;
}

// Joins the fields with a bare comma whatever separators the source had: "a" and "b" give "a,b".
WideString TLzFieldList::RowText() {
  WideString text;
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) text += u",";
    text += GetFields(i)->GetAsText();
  }
  return text;
}

void TLzFieldList::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(u"<fieldlist>");
  for (TLzField* field : List.Items) w.Line(field);
  w.LineStr(u"</fieldlist>");
}

// Walks each field and then its following separator, in text order, and finishes with the trailing
// token.
bool TLzFieldList::ForEachChild(TLzChildFn Fn) {
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    Fn(GetFields(i));
    if (i + 1 < n) {
      TLzField* next = GetFields(i + 1);
      // When a field has no SeparatorToken, GetSeparatorToken2 gives the separator that is walked
      // in its place.
      Fn(next->SeparatorToken != nullptr ? next->SeparatorToken : next->GetSeparatorToken2());
    }
  }
  Fn(TrailingToken);
  return true;
}

// The layout context decides which option applies. Select list, INSERT columns, INSERT VALUES and
// UPDATE SET are tested in that order, and the default comes last.
IAlignStyle TLzFieldList::GetAlignStyle() {
  if (HasLayoutContext(this, kSelectList)) return GlobalFmtOpt->Select_Columnlist_Style;
  if (HasLayoutContext(this, kInsertColumns)) return GlobalFmtOpt->Insert_Columnlist_Style;
  if (HasLayoutContext(this, kInsertValues)) return GlobalFmtOpt->Insert_Valuelist_Style;
  if (HasLayoutContext(this, kUpdateSet)) return GlobalFmtOpt->Update_Columnlist_Style;
  return GlobalFmtOpt->DefaultAligntype;
}

// Only a select list has its own comma option; every other list uses the default.
ILinefeedsCommaOption TLzFieldList::GetCommaOption() {
  if (HasLayoutContext(this, kSelectList)) return GlobalFmtOpt->Select_Columnlist_Comma;
  return GlobalFmtOpt->DefaultCommaOption;
}

// Sets line breaks on the separators from the second field on, since the first field has none.
// Style 1 counts as wrapped.
void TLzFieldList::ApplyLinebreaks() {
  const bool wrapped = GetAlignStyle() == 1;
  for (int i = 1; i < Count(); ++i)
    SetCommaLinebreak(GetFields(i)->SeparatorToken, wrapped, GetCommaOption(), 0);
}

// Items joined by commas without a line break stay on one line: they are
// not lined up, since padding meant for stacked items would only put blanks
// between them.
void TLzFieldList::AlignMarkedTokens() {
  // Lists whose commas carry line breaks line up their marked tokens as any node does.
  if (GetCommaOption() != lfNolinebreakComma) {
    TLz_Node::AlignMarkedTokens();
  } else if (TSourceTokenList* marks = Layout().AlignList.get()) {
    // The marks are cleared, so that blanks meant for stacked items are not added later.
    marks->Clear();
  }
}

// The first field is laid out with no shift. Later fields shift to the column of their own start
// token when the style is wrapped, and by the comma indent otherwise.
void TLzFieldList::LayoutChildren() {
  const bool wrapped = GetAlignStyle() == 1;
  const int commaShift = CommaIndent(wrapped, GetCommaOption());
  for (int i = 0; i < Count(); ++i) {
    TLzField* field = GetFields(i);
    int shift = 0;
    // GetTokenColumn is read per field, since each field's start token can sit at a different
    // column.
    if (i > 0) shift = wrapped ? GetTokenColumn(this, field->GetStartToken(), true) : commaShift;
    Layout(field, this, false, 0, shift, nullptr, 0);
  }
}

// ---------------------------------------------------------------------------
// Join trees
// ---------------------------------------------------------------------------

bool TLzJoinItemList::ForEachChild(TLzChildFn Fn) {
  for (TLzJoinItem* item : List.Items) Fn(item);
  return true;
}

void TLzJoinItemList::WriteXml(WideString& Out) {
  Out += u"<joinitemlist>";
  for (TLzJoinItem* item : List.Items) item->WriteXml(Out);
  Out += u"</joinitemlist>";
}

void TLzJoinItemList::LayoutChildren() {
  for (TLzJoinItem* item : List.Items) Layout(item, this, false, 0, 0, nullptr, 0);
}

// Until the list is made, FBits holds the owning join's address with the kUnmade bit set. The
// first read makes the list with that join as owner and stores the list's address in FBits, so
// later reads return the same list.
TLzJoinItemList* TLzJoinItemsOnUse::get() const {
  // The join's address is recovered by clearing the kUnmade bit before it is used as the owner.
  if (FBits & kUnmade)
    FBits = reinterpret_cast<uintptr_t>(new TLzJoinItemList(reinterpret_cast<TLzJoin*>(FBits & ~kUnmade)));
  return reinterpret_cast<TLzJoinItemList*>(FBits);
}

// Reads the join items without making the list; a join with no list gives a shared empty vector.
const TLzCompactVector<TLzJoinItem*>& TLzJoinItemsOnUse::Items() const {
  static const TLzCompactVector<TLzJoinItem*> none;
  TLzJoinItemList* list = IfMade();
  return list != nullptr ? list->List.Items : none;
}

TLzJoin::TLzJoin(TLzComponent* AOwner, const TLzNodeClass& AClass) : inherited(AOwner, AClass) {}

TLzJoin::~TLzJoin() = default;

// Follows JoinJoin down the chain until a join has a table, and gives nil when none has one.
TLzTable* TLzJoin::GetLeftMostTable() {
  TLzJoin* j = this;
  while (j != nullptr) {
    if (j->JoinTable != nullptr) return j->JoinTable;
    j = j->JoinJoin;
  }
  return nullptr;
}

// A nested join (type 2) is analysed before this join's own items.
void TLzJoin::AnalyzeConditions(TCustomSqlStatement* AStatement) {
  if (JoinTableType == 2 && JoinJoin != nullptr) JoinJoin->AnalyzeConditions(AStatement);
  for (TLzJoinItem* item : JoinItems.Items()) item->AnalyzeCondition(AStatement);
}

namespace lzclauses_cpp {

// The condition names table T by its name or alias (and, with X, not by a name
// or alias that X shares).
bool ConditionRefersToTables(TLzTable* T, TLzTable* X, TLz_Node* C);

}  // namespace lzclauses_cpp

// Numbers the join items by the item their condition refers to. An item whose condition names the
// join's leftmost table gets ParentId 0. An item still at -1 whose condition names the leftmost
// table of item i gets i + 1. Always answers 0.
int TLzJoin::RefreshOrderOfJoinItem() {
  if (JoinTableType == 2 && JoinJoin != nullptr) JoinJoin->RefreshOrderOfJoinItem();
  auto& items = JoinItems.Items();
  TLzTable* left = GetLeftMostTable();
  for (TLzJoinItem* item : items)
    if (ConditionRefersToTables(left, nullptr, item->JoinQual)) item->ParentId = 0;
  // Nested joins of the items are numbered first, inside this loop.
  for (size_t i = 0; i < items.size(); ++i) {
    TLzJoinItem* item = items[i];
    if (item->JoinItemJoin != nullptr) item->JoinItemJoin->RefreshOrderOfJoinItem();
    TLzTable* u = item->GetLeftMostTable();
    if (u == nullptr) continue;
    for (size_t j = 0; j < items.size(); ++j) {
      // Only items still at -1 are changed here. For "a JOIN b ON a.x = b.x JOIN c ON b.y = c.y",
      // the item for c starts at -1 and names b, the leftmost table of item 0, so it gets 1.
      // Naming is tested without counting any name c shares with b.
      if (j == i || items[j]->ParentId != -1) continue;
      if (ConditionRefersToTables(u, items[j]->JoinItemTable, items[j]->JoinQual))
        items[j]->ParentId = static_cast<int32_t>(i) + 1;
    }
  }
  // The answer is always 0; callers get the result through the ParentId fields.
  return 0;
}

// Writes the join inside NestedLevel pairs of parentheses, followed by the alias clause. When the
// join has its own token list, its first NestedLevel tokens are the open parentheses and the next
// NestedLevel tokens the close ones; otherwise OwnOpenParen and OwnCloseParen are repeated.
// NestedLevel 2 gives "((a join b))".
WideString TLzJoin::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString s;
  const int own = TokenList.Count();
  // Own tokens are taken by index, so a token list with fewer than 2 × NestedLevel tokens depends
  // on what At answers past its end.
  for (int i = 0; i < NestedLevel; ++i)
    s += own > 0 ? Text(OwnTokenOf(this, i)) : OwnOpenParen->SourceCode;
  // A join whose leading part is another join writes that join's text; otherwise the leading table
  // writes its own.
  if (JoinTableType > 1) s += Text(JoinJoin);
  else if (JoinTable != nullptr) s += JoinTable->GetAsText();
  for (TLzJoinItem* item : JoinItems.Items()) s += u" " + item->GetAsText();
  for (int i = 0; i < NestedLevel; ++i)
    s += own > 0 ? Text(OwnTokenOf(this, NestedLevel + i)) : OwnCloseParen->SourceCode;
  if (AliasClause != nullptr) s += u" " + AliasClause->GetAsText();
  return s;
}

void TLzJoin::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  // The nesting level is written as a decimal attribute: nestlevel="2".
  w.Str(u"<join nestlevel=\"").Str(Utf8ToWide(std::to_string(NestedLevel))).Str(u"\">");
  TLz_Node* leading = JoinTableType > 1 ? static_cast<TLz_Node*>(JoinJoin) : JoinTable;
  if (leading != nullptr) w.Line(leading);
  for (TLzJoinItem* item : JoinItems.Items()) w.Line(item);
  if (AliasClause != nullptr) w.Line(AliasClause);
  w.Str(u"</join>");
}

// Walks the parentheses, the leading join or table, the items, the close parentheses and the
// alias, in text order.
bool TLzJoin::ForEachChild(TLzChildFn Fn) {
  const int own = TokenList.Count();
  for (int i = 0; i < NestedLevel; ++i) Fn(own > 0 ? OwnTokenOf(this, i) : OwnOpenParen);
  if (JoinTableType == 2) Fn(JoinJoin);
  else Fn(JoinTable);
  for (TLzJoinItem* item : JoinItems.Items()) Fn(item);
  for (int i = 0; i < NestedLevel; ++i)
    Fn(own > 0 ? OwnTokenOf(this, NestedLevel + i) : OwnCloseParen);
  Fn(AliasClause);
  return true;
}

// Lays out the leading part and then each item. The leading join, and the items, are shifted by
// the total width of the open parentheses in the join's own token list: two "(" one character wide
// give 2.
void TLzJoin::LayoutChildren() {
  int s = 0;
  // A join with no own token list has no parenthesis width, and s stays 0.
  if (TokenList)
    for (TSourceToken* t : TokenList)
      if (t->TokenType == ttLeftParenthesis) s += t->GetWidth();
  // Only a nested leading join is shifted past the parentheses; a leading table is laid out with
  // no shift.
  if (JoinTableType == 2) Layout(JoinJoin, this, false, 0, s, nullptr, 0);
  else Layout(JoinTable, this, false, 0, 0, nullptr, 0);
  for (TLzJoinItem* item : JoinItems.Items()) Layout(item, this, true, s, 0, nullptr, 0);
}

TLzJoinItem::TLzJoinItem(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
}

TLzJoinItem::~TLzJoinItem() = default;

// The item's own table when it has one, else the leftmost table of its nested join, else nil.
TLzTable* TLzJoinItem::GetLeftMostTable() {
  if (JoinItemTable != nullptr) return JoinItemTable;
  return JoinItemJoin != nullptr ? JoinItemJoin->GetLeftMostTable() : nullptr;
}

// Nested joins inside the item are analysed first. The condition itself is analysed only when the
// item joins something and the condition is an expression.
void TLzJoinItem::AnalyzeCondition(TCustomSqlStatement* AStatement) {
  if (JoinItemJoin != nullptr) JoinItemJoin->AnalyzeConditions(AStatement);
  // An item with no joined part does not have its condition analysed.
  if (JoinQual == nullptr || !HasJoinedPart()) return;
  if (auto* e = dynamic_cast<TLzCustomExpression*>(JoinQual))
    e->AnalyzeInStatement(AStatement, ckJoinCondition, true, nullptr);
}

// Reads the condition keywords from the own tokens of the condition's source node: USING, "(" and
// ")" at 0, 1 and 2, or ON at 0. A condition with no source node gives nil.
TSourceToken* TLzJoinItem::QualToken(int Index) {
  return JoinQual != nullptr ? OwnTokenOf(JoinQual->GetSourceNode(), Index) : nullptr;
}

// Only an ON condition (JoinQualType 2) is moved, and only when the option asks for ON on a new
// line.
void TLzJoinItem::ApplyLinebreaks() {
  if (JoinQualType != 2 || !GlobalFmtOpt->Select_FromclauseJoinOnInNewline) return;
  // The ON keyword comes from the condition's source node; without one there is none.
  if (TSourceToken* on = QualToken(0)) {
    on->EditLayout().LinebreaksBefore = 1;
    on->EditLayout().SpacesBefore = GlobalFmtOpt->GetIndentLen();
  }
}

// Padding for a join item is the same step as its line breaks.
void TLzJoinItem::ApplyWSPadding() { ApplyLinebreaks(); }

// The item's table or nested join is anchored to the join keyword, the first token of the item's
// own list. An ON condition on its own line is anchored to the ON token.
void TLzJoinItem::LayoutChildren() {
  TSourceToken* joinKeyword =
      TokenList && TokenList.Count() > 0 ? TokenList.At(0) : nullptr;
  if (JoinItemTableType == 2) Layout(JoinItemJoin, this, false, 0, 0, joinKeyword, 0);
  else Layout(JoinItemTable, this, false, 0, 0, joinKeyword, 0);
  if (JoinQual == nullptr) return;
  TSourceToken* anchor = joinKeyword;
  // The anchor moves to ON only when ON exists in the source and the option puts it on a new line.
  if (JoinQualType == 2 && GlobalFmtOpt->Select_FromclauseJoinOnInNewline && QualToken(0) != nullptr)
    anchor = QualToken(0);
  if (JoinQualType == 1 || JoinQualType == 2) Layout(JoinQual, this, false, 0, 0, anchor, 0);
}

// The join keywords for JoinType, in lower case, with a join hint written just before "join": type
// 6 with hint "h" gives "left outer h join". Type 3 writes "inner " only when HasInner is set, and
// types 1, 2, 11 and 12 take no hint.
WideString TLzJoinItem::JoinWords() {
  WideString hint = JoinHintToken != nullptr ? JoinHintToken->SourceCode + u" " : WideString();
  switch (JoinType) {
    case 1: return u"cross join";
    case 2: return u"natural join";
    case 3: return (HasInner ? u"inner " : u"") + hint + u"join";
    case 4: return u"full outer " + hint + u"join";
    case 5: return u"right outer " + hint + u"join";
    case 6: return u"left outer " + hint + u"join";
    case 7: return u"full " + hint + u"join";
    case 8: return u"right " + hint + u"join";
    case 9: return u"left " + hint + u"join";
    case 11: return u"cross apply";
    case 12: return u"outer apply";
    default: return {};
  }
}

// The character count of the words JoinWords gives, hint and blank included: type 6 gives 11 for
// "left outer " plus 4 for "join", 15 in all, and a hint "h" adds 2. Types 1 and 2 count "cross
// join" as 10 and "natural join" as 12.
int TLzJoinItem::GetJoinKeywordWidth() {
  const int hint = JoinHintToken != nullptr ? static_cast<int>(JoinHintToken->SourceCode.size()) + 1 : 0;
  switch (JoinType) {
    case 1: return 10;
    case 2: return 12;
    case 11: case 12: return 11;
    case 3: return (HasInner ? 6 : 0) + hint + 4;
    case 4: return 11 + hint + 4;
    case 5: return 12 + hint + 4;
    case 6: return 11 + hint + 4;
    case 7: return 5 + hint + 4;
    case 8: return 6 + hint + 4;
    case 9: return 5 + hint + 4;
    default: return 4;
  }
}

// Writes the join words, the joined table or nested join, and the condition in its USING ( ... )
// or ON form. Each keyword is taken from the condition's source node, with the item's own token
// used when the source has none. Example: "left outer join t on a.x = t.x".
WideString TLzJoinItem::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  // An item with no joined part writes nothing.
  if (!HasJoinedPart()) return {};
  WideString s = JoinWords() + u" ";
  s += JoinItemTableType == 2 && JoinItemJoin != nullptr ? JoinItemJoin->GetAsText()
                                                         : Text(JoinItemTable);
  if (JoinQual != nullptr) {
    auto own = [&](int i, TSourceToken* fallback) {
      return Text(QualToken(i) != nullptr ? QualToken(i) : fallback);
    };
    // USING writes its keyword and open parenthesis with a blank between them: "using ( a )".
    if (JoinQualType == 1)
      s += u" " + own(0, OwnUsing) + u" " + own(1, OwnOpenParen);
    else if (JoinQualType == 2)
      s += u" " + own(0, OwnOn);
    s += u" " + JoinQual->GetAsText();
    // The close parenthesis of USING comes after the condition, with a blank before it.
    if (JoinQualType == 1) s += u" " + own(2, OwnCloseParen);
  }
  return s;
}

// The join words go into WhatsJoin from the item's own tokens, blank-separated, followed by the
// joined part and then the condition with its first keyword.
void TLzJoinItem::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(u"<joinitem>");
  if (HasJoinedPart()) {
    w.Str(u"<WhatsJoin>");
    if (TokenList)
      for (int i = 0; i < TokenList.Count(); ++i) {
        if (i > 0) w.Str(u" ");
        w.Str(Text(TokenList.At(i)));
      }
    w.Str(u"</WhatsJoin>");
    if (JoinItemTableType == 2 && JoinItemJoin != nullptr)
      w.Put(JoinItemJoin);
    else
      w.Put(JoinItemTable);
    if (JoinQual != nullptr && (JoinQualType == 1 || JoinQualType == 2))
      w.Str(u"<joinqualtype>").Str(Text(QualToken(0))).Str(u"</joinqualtype>").Put(JoinQual);
  }
  w.Str(u"</joinitem>");
}

// Walks the item's own tokens, the joined part and the condition's keywords in text order. The
// USING keyword and "(" come before the condition and ")" after it; ON comes before the condition.
bool TLzJoinItem::ForEachChild(TLzChildFn Fn) {
  if (!HasJoinedPart()) return true;
  if (TokenList)
    for (int i = 0; i < TokenList.Count(); ++i) Fn(TokenList.At(i));
  if (JoinItemTableType == 2) Fn(JoinItemJoin);
  else Fn(JoinItemTable);
  if (JoinQual == nullptr) return true;
  // The condition's keywords come from its source node; a condition put
  // together without one walks only itself.
  if (JoinQualType == 1) {
    Fn(QualToken(0));
    Fn(QualToken(1));
    Fn(JoinQual);
    Fn(QualToken(2));
  } else {
    Fn(QualToken(0));
    Fn(JoinQual);
  }
  return true;
}

// Each join is followed by the separator stored on the next join; the last join has none after it.
bool TLzJoinList::ForEachChild(TLzChildFn Fn) {
  for (size_t i = 0; i < List.Items.size(); ++i) {
    Fn(List.Items[i]);
    if (i + 1 < List.Items.size()) Fn(List.Items[i + 1]->SeparatorToken);
  }
  return true;
}

void TLzJoinList::WriteXml(WideString& Out) {
  Out += u"<joinlist>";
  for (TLzJoin* join : List.Items) join->WriteXml(Out);
  Out += u"</joinlist>";
}

// A FROM list uses its own align style and comma option; every other join list uses the defaults.
IAlignStyle TLzJoinList::GetAlignStyle() {
  return HasLayoutContext(this, kFromList) ? GlobalFmtOpt->Select_fromclause_Style
                                      : GlobalFmtOpt->DefaultAligntype;
}

ILinefeedsCommaOption TLzJoinList::GetCommaOption() {
  return HasLayoutContext(this, kFromList) ? GlobalFmtOpt->Select_fromclause_Comma
                                      : GlobalFmtOpt->DefaultCommaOption;
}

// Line breaks are set on the separators from the second join on, wrapped when the style is 1.
void TLzJoinList::ApplyLinebreaks() {
  for (size_t i = 1; i < List.Items.size(); ++i)
    SetCommaLinebreak(List.Items[i]->SeparatorToken, GetAlignStyle() == 1, GetCommaOption(), 0);
}

// The first join is not shifted; each later one shifts by the comma indent.
void TLzJoinList::LayoutChildren() {
  const int shift = CommaIndent(GetAlignStyle() == 1, GetCommaOption());
  for (size_t i = 0; i < List.Items.size(); ++i)
    Layout(List.Items[i], this, false, 0, i == 0 ? 0 : shift, nullptr, 0);
}

namespace lzclauses_cpp {

// True when a name in C begins with T's name or alias. The comparison is case-insensitive on the
// first part of each dotted name, and a match that is also X's name or alias does not count. With
// T "a" aliased "x" and X "b" also aliased "x", "x.id" does not count for T. Nil T or C gives
// false.
bool ConditionRefersToTables(TLzTable* T, TLzTable* X, TLz_Node* C) {
  if (T == nullptr || C == nullptr) return false;
  // Name and alias are upper-cased once, and every name in C is compared against them.
  const WideString name = WideUpperCaseText(T->GetTableName());
  const WideString alias = WideUpperCaseText(T->GetTableAlias());
  // Without X, no name is shared, and a match on T alone counts.
  auto sharedWithX = [&](const WideString& v) {
    return X != nullptr && (v == WideUpperCaseText(X->GetTableName()) ||
                            v == WideUpperCaseText(X->GetTableAlias()));
  };
  auto refers = [&](TLz_Node* attr) {
    const WideString first = WideUpperCaseText(AttrFirstName(attr));
    // An empty first name never matches, so a table without an alias is not found through an empty
    // alias.
    if (first.empty()) return false;
    if (name == first && !sharedWithX(name)) return true;
    return alias == first && !sharedWithX(alias);
  };
  // A condition that is a single name is tested directly.
  if (IsAttrNode(C)) return refers(C);
  auto* top = dynamic_cast<TLzCustomExpression*>(C);
  // A condition that is neither a name nor an expression refers to no table.
  if (top == nullptr) return false;
  bool found = false;
  top->PreOrderTraverse([&](TLz_Node* node, bool leaf) {
    // Only leaves are tested. A leaf that is an expression is tested through its left and right
    // operands when these are names.
    if (!leaf) return true;
    auto* e = dynamic_cast<TLzCustomExpression*>(node);
    // A leaf name is tested itself; a leaf expression is tested through its operands.
    if (IsAttrNode(node) ? refers(node)
                         : e != nullptr && ((IsAttrNode(e->lexpr) && refers(e->lexpr)) ||
                                            (IsAttrNode(e->rexpr) && refers(e->rexpr)))) {
      found = true;
      return false;
    }
    return true;
  });
  return found;
}

}  // namespace lzclauses_cpp

// ---------------------------------------------------------------------------
// TOP and FOR UPDATE
// ---------------------------------------------------------------------------

TLzTopClause::~TLzTopClause() { TopSubquery.reset(); }

// Takes the TOP value from the holder by its Int1. 1 is a bare expression, 2 an expression in
// parentheses (Item1 and Item2), and 3 a subquery node in parentheses. A nil holder and any other
// kind leave the clause unchanged.
void TLzTopClause::AssignTopValue(TLz_DummyNode* Holder) {
  if (Holder == nullptr) return;
  // The parenthesis tokens are stored only for kinds 2 and 3; kind 1 keeps whatever parentheses
  // were there before.
  switch (Holder->Int1) {
    case 1:
      TopExpr = Holder->Node1;
      break;
    case 2:
      TopExpr = Holder->Node1;
      OpenParenToken = AsSourceToken(Holder->Item1);
      CloseParenToken = AsSourceToken(Holder->Item2());
      break;
    // A subquery is kept as its node here; Analyze turns it into a statement.
    case 3:
      TopSubqueryNode = Holder->Node1;
      OpenParenToken = AsSourceToken(Holder->Item1);
      CloseParenToken = AsSourceToken(Holder->Item2());
      break;
    // Unknown kinds do nothing, so a holder of another rule is ignored.
    default:
      break;
  }
}

// An expression value is analysed as a TOP value. Otherwise a subquery node is made into a
// statement and parsed, with the current statement as its parent.
void TLzTopClause::Analyze(TCustomSqlStatement* AStatement) {
  if (auto* e = dynamic_cast<TLzCustomExpression*>(TopExpr)) {
    e->AnalyzeInStatement(AStatement, ckTopValue, true, nullptr);
  } else if (TopSubqueryNode != nullptr) {
    // A subquery that could not be made as a statement leaves TopSubquery empty, and no parse is
    // done.
    TopSubquery = NewSubqueryStatement(DbVendor, TopSubqueryNode, AStatement);
    if (TopSubquery) TopSubquery->DoParseStatement(AStatement);
  }
}

// Writes TOP, the value or subquery with the parentheses that were written, PERCENT, and WITH
// TIES: "TOP ( 10 ) PERCENT WITH TIES".
WideString TLzTopClause::GetAsPrettyText() {
  auto pretty = [](TSourceToken* t) { return t != nullptr ? t->GetAsPrettyText() : WideString(); };
  WideString s = pretty(TopToken);
  if (TopExpr != nullptr) {
    if (OpenParenToken != nullptr) s += u" " + pretty(OpenParenToken);
    s += u" ";
    s += IndentSubsequentLines(TopExpr->GetAsPrettyText(), LastLineLength(s));
    if (CloseParenToken != nullptr) s += u" " + pretty(CloseParenToken);
  }
  if (TopSubquery) {
    s += u" " + pretty(OpenParenToken) + u" ";
    s += IndentSubsequentLines(TopSubquery->GetAsPrettyText(), LastLineLength(s));
    s += u" " + pretty(CloseParenToken);
  }
  if (PercentToken != nullptr) s += u" " + pretty(PercentToken);
  if (TiesToken != nullptr) s += u" " + pretty(WithToken) + u" " + pretty(TiesToken);
  return s;
}

// The plain text is the pretty text unless a text override is set.
WideString TLzTopClause::GetAsText() {
  return Layout().TextOverride.empty() ? GetAsPrettyText() : Layout().TextOverride;
}

// Walks the tokens and children in the same order as the pretty text: the parentheses around
// either the expression or the subquery, then PERCENT, then WITH TIES.
bool TLzTopClause::ForEachChild(TLzChildFn Fn) {
  Fn(TopToken);
  if (TopExpr != nullptr) {
    Fn(OpenParenToken);
    Fn(TopExpr);
    Fn(CloseParenToken);
  }
  if (TopSubquery) {
    Fn(OpenParenToken);
    Fn(TopSubquery.get());
    Fn(CloseParenToken);
  }
  Fn(PercentToken);
  if (TiesToken != nullptr) {
    Fn(WithToken);
    Fn(TiesToken);
  }
  return true;
}

// Only an update list that is an expression is analysed.
void TLzForUpdate::Analyze(TCustomSqlStatement* AStatement) {
  if (auto* e = dynamic_cast<TLzCustomExpression*>(UpdateList))
    e->AnalyzeInStatement(AStatement, ckForUpdateOf, true, nullptr);
}

// Walks the keyword tokens of the clause's source node, then the update list where the form has
// one, then the tokens of a wait node.
bool TLzForUpdate::ForEachChild(TLzChildFn Fn) {
  // A clause without its source node has no keywords to walk.
  if (GetSourceNode() == nullptr) return true;
  auto k = [&](int i) { return OwnTokenOf(GetSourceNode(), i); };
  // The number of keyword tokens by ForUpdateType: 3 for type 1, 2 for type 2 and 4 for type 3.
  // Every other type walks 3 keywords followed by the update list.
  const int count = ForUpdateType == 1 ? 3 : ForUpdateType == 2 ? 2 : ForUpdateType == 3 ? 4 : 3;
  for (int i = 0; i < count; ++i) Fn(k(i));
  // Only the forms with no fixed keyword count carry an update list.
  if (ForUpdateType != 1 && ForUpdateType != 2 && ForUpdateType != 3) Fn(UpdateList);
  // Wait tokens are walked only for wait types 1 and 2, and only when the wait node has its own
  // tokens.
  if ((WaitType == 1 || WaitType == 2) && WaitNode != nullptr && WaitNode->TokenList)
    for (int i = 0; i < WaitNode->TokenList.Count(); ++i)
      Fn(WaitNode->TokenList.At(i));
  return true;
}

// Pretty text with the same keyword counts as ForEachChild, the keywords joined by blanks. The
// update list is indented under its start, and the wait tokens are appended with blanks.
WideString TLzForUpdate::GetAsPrettyText() {
  if (GetSourceNode() == nullptr) return {};
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  auto k = [&](int i) {
    TSourceToken* t = OwnTokenOf(GetSourceNode(), i);
    return t != nullptr ? t->GetAsPrettyText() : WideString();
  };
  WideString s;
  // The keyword count must agree with ForEachChild, so that the text and the walk cover the same
  // tokens.
  switch (ForUpdateType) {
    case 1: s = k(0) + u" " + k(1) + u" " + k(2); break;
    case 2: s = k(0) + u" " + k(1); break;
    case 3: s = k(0) + u" " + k(1) + u" " + k(2) + u" " + k(3); break;
    default:
      s = k(0) + u" " + k(1) + u" " + k(2) + u" ";
      if (UpdateList != nullptr)
        s += IndentSubsequentLines(UpdateList->GetAsPrettyText(), LastLineLength(s));
      break;
  }
  if ((WaitType == 1 || WaitType == 2) && WaitNode != nullptr && WaitNode->TokenList)
    for (int i = 0; i < WaitNode->TokenList.Count(); ++i)
      s += u" " + WaitNode->TokenList.At(i)->GetAsPrettyText();
  return s;
}

// Without a source node, the text is empty; otherwise the base node builds it.
WideString TLzForUpdate::GetAsText() {
  // A clause without its source node answers empty.
  if (GetSourceNode() == nullptr) return {};
  return TLz_Node::GetAsText();
}

// ---------------------------------------------------------------------------
// WITH list, ORDER BY, GROUP BY
// ---------------------------------------------------------------------------

WideString TCommonTableExpression::GetAsText() {
  // Writes one WITH list item as name, column list in parentheses, AS and body: "c(x, y) AS
  // (select ...)".
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString s = NameAttr != nullptr ? NameAttr->GetAsText() : WideString();
  if (ColumnList != nullptr)
    s += Text(OpenParenToken) + ListToPrettyText(ColumnList, false) + Text(CloseParenToken);
  return s + u" " + Text(AsToken) + u" " + Text(Body);
}

// The column list is written with no blank after the name. AS starts a new line, and the body is
// indented under the column after "AS ".
WideString TCommonTableExpression::GetAsPrettyText() {
  auto pretty = [](TSourceToken* t) { return t != nullptr ? t->GetAsPrettyText() : WideString(); };
  WideString s = NameAttr != nullptr ? NameAttr->GetAsPrettyText() : WideString();
  if (ColumnList != nullptr)
    s += pretty(OpenParenToken) + ListToPrettyText(ColumnList, false) + pretty(CloseParenToken);
  // AS always starts on a line of its own here, whatever the layout option says.
  s = EnsureTrailingLineBreak(s) + pretty(AsToken) + u" ";
  const WideString body = Body != nullptr ? Body->GetAsPrettyText() : WideString();
  return s + IndentSubsequentLines(body, LastLineLength(s));
}

// The option puts AS on a new line or leaves a gap before it; one blank always follows it.
void TCommonTableExpression::ApplyLinebreaks() {
  if (AsToken == nullptr) return;
  if (GlobalFmtOpt->CTE_NewlineBeforeAs) AsToken->SetLinebreaksBefore(1);
  else AsToken->SetGapBefore(1);
  AsToken->SetSpacesAfter(1);
}

// The body is anchored to the start of the item's name, and is laid out only when both name and
// body exist.
void TCommonTableExpression::LayoutChildren() {
  if (Body != nullptr && NameAttr != nullptr)
    Layout(Body, this, false, 0, 0, NameAttr->GetStartToken(), 0);
}

// The items list is made with the clause and has it as owner, so Items is never nil in the methods
// below.
TLzCTE::TLzCTE(TLzComponent* AOwner, const TLzNodeClass& AClass) : inherited(AOwner, AClass) {
  Items = new TLz_List(this);
}

TLzCTE::~TLzCTE() = default;

// Joins the items with a comma and a line break, and indents each line after the first under the
// column after "with " (5 columns), or after ";with " (6 columns) when a semicolon comes first.
WideString TLzCTE::GetAsText() {
  WideString s;
  const size_t n = Items->Items.size();
  for (size_t i = 0; i < n; ++i) {
    s += ItemAsText(Items->Items[i]);
    if (i + 1 < n) {
      s += u",";
      EnsureTrailingLineBreakInPlace(s);
    }
  }
  // The plain text spells ";with" itself, whatever the source had.
  if (SemicolonToken != nullptr) return u";with " + IndentSubsequentLines(s, 6);
  return u"with " + IndentSubsequentLines(s, 5);
}

// As GetAsText, but with each item's own separator and the WITH and semicolon tokens from the
// source.
WideString TLzCTE::GetAsPrettyText() {
  WideString s;
  const size_t n = Items->Items.size();
  for (size_t i = 0; i < n; ++i) {
    s += ItemAsPrettyText(Items->Items[i]);
    if (i + 1 < n) {
      // The separator after item i is stored on item i + 1; a missing separator writes nothing,
      // but the line break is still added.
      if (TSourceToken* sep = ItemSeparator(Items->Items[i + 1])) s += sep->GetAsPrettyText();
      EnsureTrailingLineBreakInPlace(s);
    }
  }
  auto pretty = [](TSourceToken* t) { return t != nullptr ? t->GetAsPrettyText() : WideString(); };
  if (SemicolonToken != nullptr)
    return pretty(SemicolonToken) + pretty(WithToken) + u" " + IndentSubsequentLines(s, 6);
  return pretty(WithToken) + u" " + IndentSubsequentLines(s, 5);
}

void TLzCTE::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(u"<withcteclause>");
  for (TLzVisitedAbs* item : Items->Items) {
    w.LineStr(u"<cteitem>");
    if (TLz_Node* node = AsNode(item)) node->WriteXml(Out);
    w.Str(u"</cteitem>");
  }
  w.Str(u"</withcteclause>");
}

// Walks the semicolon, WITH, and each item followed by its separator, in text order.
bool TLzCTE::ForEachChild(TLzChildFn Fn) {
  Fn(SemicolonToken);
  Fn(WithToken);
  const size_t n = Items->Items.size();
  for (size_t i = 0; i < n; ++i) {
    Fn(Items->Items[i]);
    if (i + 1 < n) Fn(ItemSeparator(Items->Items[i + 1]));
  }
  return true;
}

// The first item is anchored to WITH. Later items take the second form of the call with 5, the
// width of "with ", so that they line up under the first item.
void TLzCTE::LayoutChildren() {
  for (size_t i = 0; i < Items->Items.size(); ++i) {
    TLz_Node* item = AsNode(Items->Items[i]);
    if (i == 0) Layout(item, this, false, 0, 0, WithToken, 0);
    else Layout(item, this, true, 5, 0, nullptr, 0);
  }
}

// The holder for a NULLS ordering is made on first use, with this item as owner, and the same
// holder is returned after that.
TLz_DummyNode* TLzOrderBy::NullsHolder() {
  if (FNullsHolder == nullptr) FNullsHolder = new TLz_DummyNode(this);
  return FNullsHolder;
}

namespace lzclauses_cpp {

// The sort keyword and null-ordering tokens the item prints after its key.
void OrderByTrailingTokens(TLzOrderBy* o, std::vector<TSourceToken*>& out) {
  // With a source node, the sort keyword comes from the source (only for sort types 1 and 2), and
  // NULLS with its ordering word come from tokens 0 and 1 of the source's nulls node. "x DESC
  // NULLS LAST" yields DESC, NULLS and LAST.
  if (o->GetSourceNode() != nullptr) {
    if (o->SortType == 1 || o->SortType == 2) out.push_back(o->SourceSortToken);
    if (o->SourceNullsOrder > 0) {
      out.push_back(OwnTokenOf(o->SourceNullsNode, 0));
      out.push_back(OwnTokenOf(o->SourceNullsNode, 1));
    }
    return;
  }
  // Without a source node, the item's own ASC or DESC token is used.
  if (o->SortType == 1) out.push_back(o->OwnAsc);
  if (o->SortType == 2) out.push_back(o->OwnDesc);
  // The NULLS tokens come from the holder only when it was made; reading here does not make it.
  if (TLz_DummyNode* nulls = o->NullsHolderIfMade(); nulls != nullptr && nulls->TokenList)
    for (int i = 0; i < nulls->TokenList.Count(); ++i) out.push_back(nulls->TokenList.At(i));
}

}  // namespace lzclauses_cpp

// Writes an ORDER BY item by its form. Form 2 is "order of" and its node, form 3 "input" and a
// token, form 1 the key followed by the sort and NULLS tokens.
WideString TLzOrderBy::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  // Forms 2 and 3 spell their leading words in lower case in the plain text.
  if (ItemForm == 2) return u"order of " + Text(Form2Node);
  if (ItemForm == 3) return u"input " + Text(Form3Token2);
  // Any other form, or a form 1 item with no key (SortItemType 0), writes nothing.
  if (ItemForm != 1 || SortItemType == 0) return {};
  WideString s = SortItemType == 2 ? Text(sortSubquery) : Text(SortExpr);
  std::vector<TSourceToken*> trailing;
  OrderByTrailingTokens(this, trailing);
  for (TSourceToken* t : trailing) s += u" " + Text(t);
  return s;
}

// As GetAsText, but every word comes from the pretty text of the item's own tokens.
WideString TLzOrderBy::GetAsPrettyText() {
  auto pretty = [](TSourceToken* t) { return t != nullptr ? t->GetAsPrettyText() : WideString(); };
  auto prettyNode = [](TLz_Node* n) { return n != nullptr ? n->GetAsPrettyText() : WideString(); };
  if (ItemForm == 2)
    return pretty(Form2Token1) + u" " + pretty(Form2Token2) + u" " + prettyNode(Form2Node);
  if (ItemForm == 3) return pretty(Form3Token1) + u" " + pretty(Form3Token2);
  if (ItemForm != 1 || SortItemType == 0) return {};
  WideString s = SortItemType == 2 ? prettyNode(sortSubquery) : prettyNode(SortExpr);
  std::vector<TSourceToken*> trailing;
  OrderByTrailingTokens(this, trailing);
  for (TSourceToken* t : trailing) s += u" " + pretty(t);
  return s;
}

// The sort order and the NULLS ordering attributes are filled only when the item has a source
// node; otherwise both are empty. The NULLS attribute is the ordering word, token 1.
void TLzOrderBy::WriteXml(WideString& Out) {
  WideString order, nulls;
  // Without a source node, the sort attributes are written empty.
  if (GetSourceNode() != nullptr) {
    if (SortType == 1) order = u"asc";
    if (SortType == 2) order = u"desc";
    if (SourceNullsOrder > 0) nulls = Text(OwnTokenOf(SourceNullsNode, 1));
  }
  Out += u"<orderbyitem sortorder=\"" + order + u"\" sortnull=\"" + nulls + u"\">";
  Out += CRLF;
  if (ItemForm == 1) {
    if (SortItemType == 2)
      WriteItemXml(sortSubquery, Out);
    else
      WriteItemXml(SortExpr, Out);
  } else if (ItemForm == 2) {
    Out += Text(Form2Token1) + u" " + Text(Form2Token2) + u" " + Text(Form2Node);
  } else if (ItemForm == 3) {
    Out += Text(Form3Token1) + u" " + Text(Form3Token2);
  }
  Out += u"</orderbyitem>";
}

// Walks the tokens and key in the same order GetAsText writes them, sharing the trailing-token
// list with it.
bool TLzOrderBy::ForEachChild(TLzChildFn Fn) {
  if (ItemForm == 2) {
    Fn(Form2Token1);
    Fn(Form2Token2);
    Fn(Form2Node);
    return true;
  }
  if (ItemForm == 3) {
    Fn(Form3Token1);
    Fn(Form3Token2);
    return true;
  }
  if (SortItemType == 2) Fn(sortSubquery);
  else Fn(SortExpr);
  std::vector<TSourceToken*> trailing;
  OrderByTrailingTokens(this, trailing);
  for (TSourceToken* t : trailing) Fn(t);
  return true;
}

// Form 1 lays out its subquery or expression, and form 2 its node. Form 3 and a form 1 item
// without a key lay out nil.
void TLzOrderBy::LayoutChildren() {
  TLz_Node* child = nullptr;
  if (ItemForm == 1) child = SortItemType == 2 ? static_cast<TLz_Node*>(sortSubquery)
                                               : SortItemType == 1 ? SortExpr : nullptr;
  else if (ItemForm == 2) child = Form2Node;
  Layout(child, this, false, 0, 0, nullptr, 0);
}

void TLzOrderByList::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(u"<orderbyclause>");
  for (TLzOrderBy* item : List.Items) w.Line(item);
  w.Str(u"</orderbyclause>");
}

bool TLzOrderByList::ForEachChild(TLzChildFn Fn) {
  for (size_t i = 0; i < List.Items.size(); ++i) {
    Fn(List.Items[i]);
    if (i + 1 < List.Items.size()) {
      TLzOrderBy* next = List.Items[i + 1];
      Fn(next->SeparatorToken != nullptr ? next->SeparatorToken : next->GetSeparatorToken2());
    }
  }
  return true;
}

// Line breaks go on the separators from the second item on. An item without a separator is
// skipped, and the select column comma option applies.
void TLzOrderByList::ApplyLinebreaks() {
  for (size_t i = 1; i < List.Items.size(); ++i)
    if (TSourceToken* sep = List.Items[i]->SeparatorToken)
      SetCommaLinebreak(sep, GlobalFmtOpt->Select_Orderby_Style == 1,
                        GlobalFmtOpt->Select_Columnlist_Comma, 0);
}

void TLzOrderByList::LayoutChildren() {
  // The first item is not shifted; later ones shift by the comma indent of the ORDER BY style.
  const int shift =
      CommaIndent(GlobalFmtOpt->Select_Orderby_Style == 1, GlobalFmtOpt->Select_Columnlist_Comma);
  for (size_t i = 0; i < List.Items.size(); ++i)
    Layout(List.Items[i], this, false, 0, i == 0 ? 0 : shift, nullptr, 0);
}

// Only a grouping item that is an expression is analysed.
void TLzGroupByItem::Analyze(TCustomSqlStatement* AStatement) {
  if (auto* e = dynamic_cast<TLzCustomExpression*>(ItemNode))
    e->AnalyzeInStatement(AStatement, ckGroupByItem, true, nullptr);
}

WideString TLzGroupByItem::GetAsText() {
  WideString s = Text(ItemNode);
  AppendPart(s, ItemModifier);
  if (ItemTrailingToken != nullptr) s += u" " + Text(ItemTrailingToken);
  return s;
}

WideString TLzGroupByItem::GetAsPrettyText() {
  WideString s = ItemNode != nullptr ? ItemNode->GetAsPrettyText() : WideString();
  if (ItemModifier != nullptr) s += u" " + ItemModifier->GetAsPrettyText();
  if (ItemTrailingToken != nullptr) s += u" " + ItemTrailingToken->GetAsPrettyText();
  return s;
}

void TLzGroupByItem::LayoutChildren() { Layout(ItemNode, this, false, 0, 0, nullptr, 0); }

// Items that are not grouping items are skipped, and a missing list does nothing.
void TLzGroupBy::Analyze(TCustomSqlStatement* AStatement) {
  if (Items == nullptr) return;
  for (TLzVisitedAbs* item : Items->Items)
    if (auto* g = dynamic_cast<TLzGroupByItem*>(item)) g->Analyze(AStatement);
}

// Joins the grouping items, each indented under the column where it starts.
WideString TLzGroupBy::ItemsText(bool Pretty) {
  WideString s;
  if (Items == nullptr) return s;
  const size_t n = Items->Items.size();
  for (size_t i = 0; i < n; ++i) {
    WideString item = Pretty ? ItemAsPrettyText(Items->Items[i]) : ItemAsText(Items->Items[i]);
    s += IndentSubsequentLines(item, LastLineLength(s));
    if (i + 1 < n) {
      TSourceToken* sep = ItemSeparator(Items->Items[i + 1]);
      // A missing separator is written as a bare comma: "a" and "b" give "a,b".
      s += sep == nullptr ? WideString(u",") : (Pretty ? sep->GetAsPrettyText() : sep->SourceCode);
      // GROUP BY style 0 puts each following item on a new line.
      if (GlobalFmtOpt->Select_Groupby_Style == 0) EnsureTrailingLineBreakInPlace(s);
    }
  }
  return s;
}

WideString TLzGroupBy::GetItemsText() { return ItemsText(false); }
WideString TLzGroupBy::GetItemsPrettyText() { return ItemsText(true); }

// The plain text spells "group by" in lower case, whatever the source had, followed by ALL, the
// items and WITH CUBE or ROLLUP.
WideString TLzGroupBy::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString s = u"group by";
  if (AllToken != nullptr) s += u" " + Text(AllToken);
  s += u" " + GetItemsText();
  if (WithToken != nullptr) s += u" " + Text(WithToken) + u" " + Text(CubeRollupToken);
  return s;
}

// The pretty text takes GROUP and BY from the source's own tokens, and the items are indented
// under the column after them.
WideString TLzGroupBy::GetAsPrettyText() {
  auto pretty = [](TSourceToken* t) { return t != nullptr ? t->GetAsPrettyText() : WideString(); };
  WideString s = pretty(GroupToken) + u" " + pretty(ByToken);
  if (AllToken != nullptr) s += u" " + pretty(AllToken);
  s += u" ";
  s += IndentSubsequentLines(GetItemsPrettyText(), LastLineLength(s));
  if (WithToken != nullptr) s += u" " + pretty(WithToken) + u" " + pretty(CubeRollupToken);
  return s;
}

// Walks GROUP, BY, ALL, each item followed by its separator, and WITH with its CUBE or ROLLUP
// token, in text order.
bool TLzGroupBy::ForEachChild(TLzChildFn Fn) {
  Fn(GroupToken);
  Fn(ByToken);
  Fn(AllToken);
  if (Items != nullptr) {
    const size_t n = Items->Items.size();
    for (size_t i = 0; i < n; ++i) {
      Fn(Items->Items[i]);
      if (i + 1 < n) Fn(ItemSeparator(Items->Items[i + 1]));
    }
  }
  if (WithToken != nullptr) {
    Fn(WithToken);
    Fn(CubeRollupToken);
  }
  return true;
}

// Line breaks go on the separators from the second item on, wrapped when the GROUP BY style is 1.
void TLzGroupBy::ApplyLinebreaks() {
  if (Items == nullptr) return;
  for (size_t i = 1; i < Items->Items.size(); ++i)
    if (TSourceToken* sep = ItemSeparator(Items->Items[i]))
      SetCommaLinebreak(sep, GlobalFmtOpt->Select_Groupby_Style == 1,
                        GlobalFmtOpt->Select_Columnlist_Comma, 0);
}

// Lays out each item, the first with no shift and later ones by the comma indent. With two or more
// items, the tokens from the first item's start to the last item's end are then indented as a
// block.
void TLzGroupBy::LayoutChildren() {
  if (Items == nullptr) return;
  const size_t n = Items->Items.size();
  const int shift =
      CommaIndent(GlobalFmtOpt->Select_Groupby_Style == 1, GlobalFmtOpt->Select_Columnlist_Comma);
  for (size_t i = 0; i < n; ++i)
    Layout(AsNode(Items->Items[i]), this, false, 0, i == 0 ? 0 : shift, nullptr, 0);
  // A single item or none is left where layout put it.
  if (n < 2) return;
  TLz_Node* first = AsNode(Items->Items.front());
  TLz_Node* last = AsNode(Items->Items.back());
  if (first == nullptr || last == nullptr) return;
  TSourceToken* start = first->GetStartToken();
  // With the new-line option, the block is indented by the indent length; otherwise it is lined up
  // with the column of the first item.
  if (GlobalFmtOpt->GroupByClauseInNewline)
    IndentTokens(start, last->GetEndToken(), true, GlobalFmtOpt->GetIndentLen(), 0, true);
  else
    IndentTokens(start, last->GetEndToken(), false, 0, GetTokenColumn(this, start, true), true);
}

// ---------------------------------------------------------------------------
// Word lists
// ---------------------------------------------------------------------------

const std::vector<WideStringView>& MssqlTableHintWords() {
  // The table hint words are matched as prefixes by IsTableHintText; this list is not searched by
  // binary search.
  static const std::vector<WideStringView> words{
      u"FASTFIRSTROW",  u"HOLDLOCK",        u"NOLOCK",        u"NOWAIT",        u"PAGLOCK",
      u"READCOMMITTED", u"READCOMMITTEDLOCK", u"READPAST",    u"READUNCOMMITTED", u"REPEATABLEREAD",
      u"ROWLOCK",       u"SERIALIZABLE",    u"TABLOCK",       u"TABLOCKX",      u"UPDLOCK",
      u"XLOCK",         u"KEEPIDENTITY",    u"KEEPDEFAULTS",  u"IGNORE_CONSTRAINTS",
      u"IGNORE_TRIGGERS", u"INDEX"};
  return words;
}
// These word lists feed SearchColumnWordList, whose binary search needs each list sorted in the
// order CompareTextInvariant answers.
const std::vector<WideStringView>& MssqlPseudoColumns() {
  static const std::vector<WideStringView> words{u"*", u"key", u"rank", u"system_user"};
  return words;
}
const std::vector<WideStringView>& OraclePseudoColumns() {
  static const std::vector<WideStringView> words{u"*", u"nextval", u"rowid", u"sysdate"};
  return words;
}
const std::vector<WideStringView>& Db2PseudoColumns() {
  static const std::vector<WideStringView> words{u"*"};
  return words;
}
const std::vector<WideStringView>& MssqlTriggerTables() {
  static const std::vector<WideStringView> words{u"deleted", u"inserted"};
  return words;
}

// True when the upper-cased text begins with any hint word: "NOLOCK" and "INDEX(i)" both match,
// and "TABLOCKX" matches TABLOCK before it reaches TABLOCKX.
bool IsTableHintText(const WideString& Text) {
  const WideString upper = WideUpperCaseText(Text);
  for (WideStringView word : MssqlTableHintWords())
    if (WideStringView(upper).substr(0, word.size()) == word) return true;
  return false;
}

// Binary search for the unquoted Text between Low and High of List, which must be sorted. It
// answers 0 when found, not the index, and -1 when not found, when the middle falls outside List,
// or when the search raises an exception. With List "*", "key", "rank", "system_user", Low 0, High
// 3 and "rank": middle 1 ("key") is smaller, so Low becomes 2, and middle 2 matches, giving 0.
int SearchColumnWordList(int Low, int High, WideStringView Text,
                         const std::vector<WideStringView>& List) {
  try {
    const WideString name = UnquoteName(Text);
    while (Low <= High) {
      const int middle = (Low + High) / 2;
      // Low and High come from the caller and may exceed the list; the search stops with -1 rather
      // than read outside it.
      if (middle < 0 || middle >= static_cast<int>(List.size())) return -1;
      const int c = CompareTextInvariant(name, List[static_cast<size_t>(middle)]);
      // A match answers 0, so callers learn only whether the word is in the list.
      if (c == 0) return 0;
      if (c < 0) High = middle - 1;
      else Low = middle + 1;
    }
  } catch (...) {
  }
  // Reached both when the range runs out and after an exception, which is caught and gives -1.
  return -1;
}

// Table words are searched exactly as column words.
int SearchTableWordList(int Low, int High, WideStringView Text,
                        const std::vector<WideStringView>& List) {
  return SearchColumnWordList(Low, High, Text, List);
}
