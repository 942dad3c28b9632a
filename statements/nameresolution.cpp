// Name resolution of a statement: which table, alias or common table
// expression a qualifier names, which table a column belongs to, and the
// registration of table and other object-name tokens.
#include <algorithm>
#include <unordered_map>

#include "core/clausekinds.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/nodeaccess.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

namespace nameresolution_cpp {

// Statement types of the classes name resolution treats apart.
const uint16_t kSelect = StatementClassType(TLzStmtClass::Select);
const uint16_t kUpdate = StatementClassType(TLzStmtClass::Update);
const uint16_t kCreateTable = StatementClassType(TLzStmtClass::CreateTable);
const uint16_t kAlterTable = StatementClassType(TLzStmtClass::AlterTable);

// Token becomes a linked token of Target. A null at either end adds nothing, so callers can pass
// lookup results without checking them.
void Join(TSourceToken* Token, TSourceToken* Target) {
  if (Token != nullptr && Target != nullptr) Target->AddLinkedToken(Token);
}

// Both names are unquoted before the comparison, so a quoted spelling and a bare spelling of one
// name match.
bool SameName(const WideString& A, const WideString& B) {
  return SameWideText(UnquoteName(A), UnquoteName(B));
}

// Text, unquoted, is a word of List (a few words): compared in place, as
// every column is asked about, without an unquoted copy.
bool InWordList(WideStringView Text, const std::vector<WideStringView>& List) {
  // The size check comes first and skips the text comparison for every word of another length.
  const WideStringView name = UnquotedName(Text);
  for (WideStringView word : List)
    if (word.size() == name.size() && SameWideText(name, word)) return true;
  return false;
}

// The trigger tables of Root's dialect when Root defines a trigger (a name
// among them, as written, stands for the trigger's table); else nil.
const std::vector<WideStringView>* TriggerTablesOf(const TCustomSqlStatement* Root) {
  if (Root == nullptr) return nullptr;
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(Root->DbVendor);
  const std::vector<WideStringView>* tables = dialect.TriggerTables();
  // Both must hold: the dialect has a trigger-table list, and Root's statement type is one of the
  // dialect's trigger definitions.
  return tables != nullptr && dialect.IsTriggerDefinitionType(Root->SqlStatementType) ? tables : nullptr;
}

// Name, as written, is one of Tables (TriggerTablesOf).
bool NamesTriggerTable(const std::vector<WideStringView>& Tables, WideStringView Name) {
  // Only Name is lower-cased, and each word is compared as stored. For example, a written "NEW"
  // matches a stored "new" but not a stored "New".
  const WideString lower = WideLowerCaseText(Name);
  return std::find(Tables.begin(), Tables.end(), WideStringView(lower)) != Tables.end();
}

// Null for a null token or for a token without links.
TSourceToken* FirstLinked(TSourceToken* Token) {
  return Token != nullptr && Token->LinkedTokenCount() > 0 ? Token->LinkedToken(0) : nullptr;
}

// Index must be below Items.size(). The result is null when the item is not a common table
// expression node, and callers check for that.
TCommonTableExpression* CteItem(TLzCTE* Cte, size_t Index) {
  return LzNodeAs<TCommonTableExpression>(AsNode(Cte->Items->Items[Index]));
}

// The form under which two names are the same name (SameName): unquoted and
// upper-cased, as the case-insensitive comparison folds them.
WideString NameKey(WideStringView Name) { return WideUpperCaseText(UnquoteName(Name)); }

}  // namespace nameresolution_cpp

using namespace nameresolution_cpp;

// Each table's name and alias under its key, in list order: entry 2 * index for
// the name, 2 * index + 1 for the alias, so that the first entry at or after a
// table is the match a scan of the list from that table would find.
struct TCustomSqlStatement::TTableNameIndex {
  // The list indexed; a call with another list makes Update start over.
  const TLzTableList* List = nullptr;
  // ModelGeneration at the last rebuild; a different value at Update makes it start over.
  uint32_t Generation = 0;
  std::vector<TLzTable*> Tables;  // the tables indexed, in list order
  // Entry numbers under each key, ascending because Update appends in list order; Find's binary
  // search depends on that order. A name and an alias with the same key share one vector.
  std::unordered_map<WideString, std::vector<int>> Entries;

  // Made anew when the list is another, the model was reset or the tables
  // indexed are no longer the first ones of the list; else the tables added
  // since are indexed.
  void Update(const TLzTableList* AList, uint32_t AGeneration) {
    const int count = AList->Count();
    const size_t indexed = Tables.size();
    // Rebuilds when the list changed, the generation changed, the list is shorter than what is
    // indexed, or the last indexed position now holds another table. Only that last position is
    // checked.
    if (AList != List || AGeneration != Generation || static_cast<size_t>(count) < indexed ||
        (indexed > 0 && AList->GetTables(static_cast<int>(indexed) - 1) != Tables.back())) {
      List = AList;
      Generation = AGeneration;
      Tables.clear();
      Entries.clear();
    }
    // Appends from the first unindexed position, which is 0 after a rebuild. For example, with 3
    // tables indexed and 5 in the list, i runs 3 and 4 and adds entries 6, 7, 8 and 9.
    for (int i = static_cast<int>(Tables.size()); i < count; ++i) {
      TLzTable* t = AList->GetTables(i);
      Tables.push_back(t);
      Entries[NameKey(t->GetTableName())].push_back(2 * i);
      // Alias entries are odd, so entry / 2 gives the table and entry % 2 tells name from alias in
      // ResolveTableName.
      Entries[NameKey(t->GetTableAlias())].push_back(2 * i + 1);
    }
  }

  // The first entry of Name at or after table First; -1 when none.
  int Find(WideStringView Name, int First) const {
    auto it = Entries.find(NameKey(Name));
    if (it == Entries.end()) return -1;
    // For example, with First 3 and entries {2, 7, 9}, lower_bound on 6 yields 7, which is the
    // alias of table 3.
    auto at = std::lower_bound(it->second.begin(), it->second.end(), 2 * First);
    return at != it->second.end() ? *at : -1;
  }
};

// Deleter of the index held in the statement's extras; it is defined here because TTableNameIndex
// is complete here.
void TCustomSqlStatement::TTableNameIndexFree::operator()(TTableNameIndex* Index) const noexcept { delete Index; }

// This base version finds no item for any column, so the subquery lookups below get null here and
// set no target.
TSourceToken* TCustomSqlStatement::FindSelectListToken(TSourceToken* /*Column*/,
                                                        bool /*MatchAliases*/) {
  return nullptr;
}

// This base version reports no operands, so FindTableForColumn's ORDER BY search of set operands
// finds nothing.
void TCustomSqlStatement::GetSetOperands(TCustomSqlStatement*& Left, TCustomSqlStatement*& Right) {
  Left = nullptr;
  Right = nullptr;
}

// Returns an entry numbered as the index numbers them, 2 * table for a name and 2 * table + 1 for
// an alias, searching from table First; -1 when no table from First on matches.
int TCustomSqlStatement::FindTableEntry(WideStringView Name, int First) {
  // A few tables are scanned: an index would cost more to make, and to free
  // with the statement, than the scans it saves.
  constexpr int kScanned = 8;
  const int tables = Tables->Count();
  // Up to 8 tables take a linear scan. Above that, the cached index is used: it is made on first
  // use, kept in the extras and brought up to date on each such call.
  if (tables <= kScanned) {
    // Compared as their keys compare (unquoted, case folded), without the keys.
    const WideStringView name = UnquotedName(Name);
    // The name is tested before the alias of each table, so the scan returns the entry that the
    // index's ascending order would find first.
    for (int i = First; i < tables; ++i) {
      TLzTable* t = Tables->GetTables(i);
      if (SameWideText(UnquotedName(t->GetTableName()), name)) return 2 * i;
      if (SameWideText(UnquotedName(t->GetTableAlias()), name)) return 2 * i + 1;
    }
    return -1;
  }
  auto& index = EditExtras().TableNameIndex;
  if (!index) index.reset(new TTableNameIndex);
  // Passing ModelGeneration lets Update drop every entry once the model has been reset.
  index->Update(Tables.get(), ModelGeneration);
  return index->Find(Name, First);
}

// Binds Token to the table name, alias or CTE name it denotes, and sets its kind. This statement
// is searched first, then each enclosing one. Returns false when nothing matches.
bool TCustomSqlStatement::ResolveTableName(TSourceToken* Token, int ClauseKind, TLz_Node* Parent) {
  if (Token == nullptr) return false;
  // Walk outwards over the enclosing statements (no recursion through them).
  for (TCustomSqlStatement* s = this; s != nullptr;) {
    int first = 0;
    const int tables = s->Tables ? s->Tables->Count() : 0;
    // In an UPDATE's join condition, the update's own tables are skipped when their count is
    // valid. For example, with 2 update tables among 5, the search starts at table 2.
    if (ClauseKind == ckJoinCondition && s->SqlStatementType == kUpdate) {
      const int updateTables = s->GetUpdateTableCount();
      if (updateTables >= 0 && updateTables < tables) first = updateTables;
    }
    // The first table whose name, or else alias, is the token's.
    if (first < tables) {
      const int entry = s->FindTableEntry(Token->SourceCode, first);
      if (entry >= 0) {
        // The parity of the entry tells a name match from an alias match.
        TLzTable* t = s->Tables->GetTables(entry / 2);
        if (entry % 2 == 0) {
          if (TSourceToken* name = t->GetTableNameToken()) {
            Token->SetDeclarationToken(name);
            Join(Token, name);
          }
          Token->DBObjType = dotTable;
        } else {
          // Without an alias token, only the kind is set.
          if (t->AliasToken != nullptr) {
            Token->SetDeclarationToken(t->AliasToken);
            Join(Token, t->AliasToken);
          }
          Token->DBObjType = dotTableAlias;
        }
        return true;
      }
    }
    // When no table matched, this statement's CTEs are tried in order, by unquoted name; the first
    // match wins.
    if (s->CTE != nullptr) {
      for (size_t i = 0; i < s->CTE->Items->Items.size(); ++i) {
        TCommonTableExpression* item = CteItem(s->CTE, i);
        if (item == nullptr || !SameName(AttrLastName(item->NameAttr), Token->SourceCode)) continue;
        if (TSourceToken* name = AttrNameToken(item->NameAttr)) {
          Token->SetDeclarationToken(name);
          Join(Token, name);
        }
        Token->DBObjType = dotTableCte;
        return true;
      }
    }
    // A SELECT that is a CTE body ends the walk, so its enclosing statements are not searched.
    if (s->SqlStatementType == kSelect && s->IsCteBodyStatement()) return false;
    s = s->Statement;
  }
  (void)Parent;
  return false;
}

// Links Column to the table token it belongs to, then reports it to the root's OnLinkColumn
// handler. Constants and pseudo-columns return before the report.
void TCustomSqlStatement::LinkColumnToTable(TLz_Node* Node, TSourceToken* Column,
                                            TSourceToken* TableToken, bool Flag) {
  if (Column == nullptr || Column->DBObjType == dotConstant) return;
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(DbVendor);
  if (const auto* pseudo = dialect.PseudoColumns()) {
    if (dialect.LinksStarToStatement() && Column->SourceCode == u"*")
      Column->SetOwnerStatement(this);
    if (InWordList(Column->SourceCode, *pseudo)) return;
  }
  // A field alias gets no table link but is still reported.
  if (Column->DBObjType != dotFieldAlias) {
    if (TableToken != nullptr) {
      switch (TableToken->DBObjType) {
        case dotTable:
        case dotTableCte:
        case dotTableTemp:
        case dotTableVar:
          // With Flag set, the column joins the table token's links; BuildCTE passes true for a
          // CTE's column list. Without Flag, the column is only recorded as the table's last
          // linked column.
          if (Flag) Join(Column, TableToken);
          else TableToken->SetLastLinkedColumn(Column);
          Column->EditLinks().LinkTarget = TableToken;
          break;
        // The target starts as the alias token. If the alias was given a subquery by
        // RegisterTableToken, the target of the matching select-list item replaces it.
        case dotTableAlias: {
          TableToken->SetLastLinkedColumn(Column);
          Column->EditLinks().LinkTarget = TableToken;
          TSourceToken* declaration = TableToken->GetDeclarationToken();
          if (declaration != nullptr && declaration->GetSubqueryStatement() != nullptr) {
            TSourceToken* item = declaration->GetSubqueryStatement()->FindSelectListToken(Column, false);
            if (item != nullptr && item->Links().LinkTarget != nullptr) {
              Column->EditLinks().LinkTarget = item->Links().LinkTarget;
              Join(Column, item->Links().LinkTarget);
            }
          }
          break;
        }
        default:
          break;
      }
    } else {
      // With no qualifier, FindTableForColumn searches this statement and, because SearchOuter is
      // true, the enclosing ones.
      TSourceToken* found = nullptr;
      if (FindTableForColumn(Column, Column->ClauseKind, true, found)) {
        // A search can succeed with a null Out (a CREATE TABLE without a table node, for example),
        // and then nothing is linked.
        if (found != nullptr) {
          Join(Column, found);
          Column->EditLinks().LinkTarget = found;
        }
      } else if (TSourceToken* candidate = FirstLinked(Column);
                 candidate != nullptr &&
                 (candidate->DBObjType == dotTable || candidate->DBObjType == dotTableCte)) {
        // Fallback: the column's first linked token, when it is a table or CTE name.
        // FindTableForColumn adds the name token of each named table it passes to the column's
        // links, so on a column without earlier links this is the first such table met.
        Join(Column, candidate);
        Column->EditLinks().LinkTarget = candidate;
      }
    }
  }
  TCustomSqlStatement* root = GetRootStatement();
  if (root != nullptr && root->Extras().OnLinkColumn) root->Extras().OnLinkColumn(Node, Column, this);
}

// Sets Out to the token that declares the column and returns true as soon as a statement decides
// it. Named tables that do not decide are still left as candidates in the column's links.
bool TCustomSqlStatement::FindTableForColumn(TSourceToken* Column, int ClauseKind,
                                             bool SearchOuter, TSourceToken*& Out) {
  Out = nullptr;
  if (Column == nullptr) return false;
  // The enclosing statements are searched in a loop; a set operation's operands
  // (searched without the outer statements) by one nested call each.
  for (TCustomSqlStatement* s = this; s != nullptr;) {
    bool found = false;
    const int tables = s->Tables ? s->Tables->Count() : 0;
    // The root and its trigger tables, asked once for the tables of s.
    TCustomSqlStatement* root = nullptr;
    const std::vector<WideStringView>* triggerTables = nullptr;
    bool rootAsked = false;
    // The loop stops at the first deciding table. A type 1 table decides only through the trigger
    // tables; otherwise its name token is only added to the column's links.
    for (int i = 0; i < tables && !found; ++i) {
      TLzTable* t = s->Tables->GetTables(i);
      if (t->TableType == 1) {
        TSourceToken* name = t->GetTableNameToken();
        if (name == nullptr) continue;  // a named table without a name token
        // The root and its trigger tables are looked up lazily, at most once per statement, and
        // only when a type 1 table with a name token is met.
        if (!rootAsked) {
          root = s->GetRootStatement();
          triggerTables = TriggerTablesOf(root);
          rootAsked = true;
        }
        if (triggerTables != nullptr && NamesTriggerTable(*triggerTables, name->SourceCode)) {
          Out = root->GetTriggerTableToken();
          found = true;
        } else {
          Out = nullptr;
          Column->AddLinkedToken(name);
        }
      } else if (t->TableType == 4 && t->subquery != nullptr) {
        // A subquery table decides when its select list has the column, with aliases matched. Out
        // takes that item's target, which may be null.
        if (TSourceToken* item = t->subquery->FindSelectListToken(Column, true)) {
          Out = item->Links().LinkTarget;
          found = true;
        }
      }
    }
    // A CREATE TABLE always decides for its own table; an ALTER TABLE decides only when no table
    // did.
    if (s->SqlStatementType == kCreateTable ||
        (!found && s->SqlStatementType == kAlterTable)) {
      Out = s->Table != nullptr ? AttrNameToken(s->Table->TableNameAttr) : nullptr;
      found = true;
    }
    if (found) return true;
    // The search goes outward only when asked, when there is an enclosing statement, and when s is
    // not a table operand of it.
    const bool outer = SearchOuter && s->Statement != nullptr && s->NodeClauseKind != ckTableOperand;
    // An ORDER BY column of a SELECT that does not go outward is searched in each set operand. The
    // operands are searched without outer search, so they do not climb back.
    if (ClauseKind == ckOrderByItem && s->SqlStatementType == kSelect && !outer) {
      TCustomSqlStatement* left = nullptr;
      TCustomSqlStatement* right = nullptr;
      s->GetSetOperands(left, right);
      if (left != nullptr && left->FindTableForColumn(Column, ClauseKind, false, Out)) return true;
      if (right != nullptr && right->FindTableForColumn(Column, ClauseKind, false, Out)) return true;
    }
    if (!outer) return false;
    s = s->Statement;
  }
  return false;
}

// Only the root statement's CTEs are checked, comparing lower-cased text without unquoting; the
// first match links Token.
bool TCustomSqlStatement::LinkToCteName(TSourceToken* Token) {
  TCustomSqlStatement* root = GetRootStatement();
  if (Token == nullptr || root == nullptr || root->CTE == nullptr) return false;
  const WideString lower = WideLowerCaseText(Token->SourceCode);
  for (size_t i = 0; i < root->CTE->Items->Items.size(); ++i) {
    TCommonTableExpression* item = CteItem(root->CTE, i);
    TSourceToken* name = item != nullptr ? AttrNameToken(item->NameAttr) : nullptr;
    if (name == nullptr || !SameWideText(lower, WideLowerCaseText(name->SourceCode))) continue;
    Token->EditLinks().LinkTarget = name;
    Join(Token, name);
    return true;
  }
  return false;
}

// Makes this statement's WITH list. Each common table expression node becomes an item whose name
// is a CTE token, whose columns are fields linked to that name, and whose query is a subquery
// parsed with this statement as its enclosing one. Entries of another node type are skipped, and a
// null List leaves only the tokens.
void TCustomSqlStatement::BuildCTE(TLz_List* List, TSourceToken* WithToken,
                                   TSourceToken* SemicolonToken) {
  CTE = new TLzCTE(this);
  CTE->WithToken = WithToken;
  CTE->SemicolonToken = SemicolonToken;
  if (List == nullptr) return;
  for (TLzVisitedAbs* entry : List->Items) {
    auto* source = LzNodeAs<TLz_Common_table_expression>(entry);
    if (source == nullptr) continue;
    auto* item = new TCommonTableExpression(this);
    item->NameAttr = source->CteName;
    TSourceToken* name = AttrNameToken(item->NameAttr);
    if (name != nullptr) name->DBObjType = dotTableCte;
    if (auto* attr = LzNodeAs<TLz_Attr>(item->NameAttr)) attr->InitNameForm();
    if (name != nullptr) {
      // A clause kind of ckWithColumnName together with the kind dotTableCte makes
      // RegisterTableToken add the name to TableTokens.
      name->ClauseKind = ckWithColumnName;
      RegisterTableToken(item->NameAttr, name, false);
    }
    item->OpenParenToken = source->CteOpenParen;
    item->ColumnList = source->CteColumns;
    if (item->ColumnList != nullptr)
      for (TLzVisitedAbs* column : item->ColumnList->Items)
        if (TSourceToken* token = AsSourceToken(column)) {
          token->DBObjType = dotField;
          token->ClauseKind = ckWithColumnName;
          LinkColumnToTable(item->NameAttr, token, name, true);
        }
    item->CloseParenToken = source->CteCloseParen;
    item->AsToken = source->CteAsToken;
    item->SeparatorToken = source->SeparatorToken;
    std::unique_ptr<TCustomSqlStatement> body = NewSubquery(DbVendor, source->CteQuery);
    // The item is added even when no body can be made.
    CTE->Items->Add(item);
    if (!body) continue;
    // The item is listed before its body is analysed: a recursive body finds it.
    item->Body = body.get();
    body->Root = source->CteQuery;
    body->SetIsCteBody(true);
    // Ownership of the body passes to this statement; item->Body keeps the pointer taken before
    // the move.
    KeepOwned(std::move(body));
    item->Body->DoParseStatement(this);
  }
}

// Undoes name analysis from First to Last: kinds go back to unknown or to a plain alias, and links
// are cleared. It does nothing unless both ends sit in the same container at their recorded
// ListIndex, with First not after Last.
void ForgetNameMarks(TSourceToken* First, TSourceToken* Last) {
  if (First == nullptr || Last == nullptr || First->Container() == nullptr ||
      First->Container() != Last->Container())
    return;
  const auto& items = First->Container()->Items;
  const int from = First->ListIndex;
  const int to = Last->ListIndex;
  if (from < 0 || to < from || to >= static_cast<int>(items.size()) ||
      items[static_cast<size_t>(from)] != First || items[static_cast<size_t>(to)] != Last)
    return;
  for (int i = from; i <= to; ++i) {
    TSourceToken* t = items[static_cast<size_t>(i)];
    if (t == nullptr || !t->IsSolid()) continue;
    switch (t->DBObjType) {
      // Kinds only name analysis gives: back to unknown, so that the object and
      // column readings, which skip tokens of a known kind, read them again.
      case dotTable: case dotTableCte: case dotTableTemp: case dotTablePivot: case dotTableVar:
      case dotField: case dotSchema: case dotDatabase: case dotServer: case dotSequence:
      case dotSequenceValue: case dotProcedureParameter: case dotObjectProperty: case dotObjectMethod:
      case dotView: case dotTrigger:
        t->DBObjType = dotUnknown;
        break;
      // A table or field alias: back to the plain alias the grammar made of it.
      case dotTableAlias: case dotFieldAlias:
        t->DBObjType = dotAlias;
        break;
      default:
        break;
    }
    // Only tokens that already have links are edited, so EditLinks is not called on the others.
    if (t->HasLinks()) {
      TSourceToken::TLinks& links = t->EditLinks();
      links.LinkTarget = nullptr;
      links.LinkedTokens.Clear();
      t->SetLastLinkedColumn(nullptr);
      t->SetDeclarationToken(nullptr);
      t->SetSubqueryStatement(nullptr);
    }
  }
}

// Records a table-like token. Trigger-table words return before the handler. An alias is paired
// with its table's name, a table name either resolves to a root CTE or joins TableTokens, and then
// the root's OnTableToken handler is told.
void TCustomSqlStatement::RegisterTableToken(TLz_Node* Node, TSourceToken* Token, bool Flag) {
  if (Token == nullptr) return;
  // This check unquotes and uses the case-insensitive comparison, unlike NamesTriggerTable's exact
  // comparison of lower-cased text.
  if (const auto* triggerTables = TLzStatementDialect::AnswersOf(DbVendor).TriggerTables())
    if (InWordList(Token->SourceCode, *triggerTables)) return;
  auto* table = LzNodeAs<TLzTable>(Node);
  // Alias on a table node: for type 1, the alias and the name token become each other's
  // declaration. For type 4, the alias records the subquery for LinkColumnToTable. For type 7 with
  // a search table, the alias is paired with that table's name.
  if (Token->DBObjType == dotTableAlias && table != nullptr) {
    TSourceToken* name = nullptr;
    if (table->TableType == 1) name = table->GetTableNameToken();
    else if (table->TableType == 4) Token->SetSubqueryStatement(table->subquery);
    else if (auto* search = LzNodeAs<TLz_MsSQLContainFreeTableRef>(table->Rare().ContainFreeNode);
             table->TableType == 7 && search != nullptr)
      name = AttrNameToken(search->SearchTable);
    if (name != nullptr) {
      name->SetDeclarationToken(Token);
      Token->SetDeclarationToken(name);
    }
  } else if (Token->DBObjType == dotTable) {
    if (table != nullptr) {
      // A name on a table node that matches a root CTE becomes a CTE reference and is not listed;
      // any other is listed.
      if (LinkToCteName(Token)) Token->DBObjType = dotTableCte;
      else TableTokens->Add(Token);
    } else if (IsAttrNode(Node)) {
      const int k = Token->ClauseKind;
      // A name given as a bare attribute is listed only with Flag or in one of these clause kinds.
      if (Flag || k == ckIntoOrMssqlTable || k == ckMssqlDropTable || k == ckTriggerTable ||
          k == ckTruncateTable || k == ckReferencesTable)
        TableTokens->Add(Token);
    }
  }
  // Temporary and variable tables, and CTE definition names (ckWithColumnName), are added whatever
  // the node.
  if (Token->DBObjType == dotTableTemp || Token->DBObjType == dotTableVar ||
      (Token->DBObjType == dotTableCte && Token->ClauseKind == ckWithColumnName))
    TableTokens->Add(Token);
  TCustomSqlStatement* root = GetRootStatement();
  if (root != nullptr && root->Extras().OnTableToken) root->Extras().OnTableToken(Node, Token, this);
}

namespace nameresolution_cpp {

// Appends Token to a list of the root statement, or of Statement itself when it has no root; a
// null token adds nothing.
template <class TList>
void AddTo(TList TCustomSqlStatement::*List, TCustomSqlStatement* Statement, TSourceToken* Token) {
  TCustomSqlStatement* root = Statement->GetRootStatement();
  if (root == nullptr) root = Statement;
  if (Token != nullptr) (root->*List)->Add(Token);
}
// The same for a list of the root's extras record.
template <class TList>
void AddTo(TList TCustomSqlStatement::TExtras::*List, TCustomSqlStatement* Statement, TSourceToken* Token) {
  TCustomSqlStatement* root = Statement->GetRootStatement();
  if (root == nullptr) root = Statement;
  if (Token != nullptr) (root->EditExtras().*List)->Add(Token);
}

}  // namespace nameresolution_cpp

// Each Add*Token collects its kind of name token on the root statement, so a tree of nested
// statements yields one list per kind.
void TCustomSqlStatement::AddIndexToken(TLz_Node*, TSourceToken* Token, int) {
  AddTo(&TCustomSqlStatement::TExtras::IndexTokens, this, Token);
}
void TCustomSqlStatement::AddFunctionToken(TLz_Node*, TSourceToken* Token, int) {
  AddTo(&TCustomSqlStatement::FunctionTokens, this, Token);
}
void TCustomSqlStatement::AddDatabaseToken(TLz_Node*, TSourceToken* Token, int) {
  AddTo(&TCustomSqlStatement::DatabaseTokens, this, Token);
}
void TCustomSqlStatement::AddSchemaToken(TLz_Node*, TSourceToken* Token, int) {
  AddTo(&TCustomSqlStatement::SchemaTokens, this, Token);
}
void TCustomSqlStatement::AddServerToken(TLz_Node*, TSourceToken* Token, int) {
  AddTo(&TCustomSqlStatement::TExtras::ServerTokens, this, Token);
}
void TCustomSqlStatement::AddTriggerToken(TLz_Node*, TSourceToken* Token, int) {
  AddTo(&TCustomSqlStatement::TExtras::TriggerTokens, this, Token);
}
void TCustomSqlStatement::AddViewToken(TLz_Node*, TSourceToken* Token) {
  AddTo(&TCustomSqlStatement::TExtras::ViewTokens, this, Token);
}
void TCustomSqlStatement::AddSequenceToken(TLz_Node*, TSourceToken* Token) {
  AddTo(&TCustomSqlStatement::TExtras::SequenceTokens, this, Token);
}
void TCustomSqlStatement::AddOtherObjectToken(TLz_Node*, TSourceToken* Token) {
  AddTo(&TCustomSqlStatement::TExtras::OtherObjectTokens, this, Token);
}

// ---------------------------------------------------------------------------
// The other services of name linking
// ---------------------------------------------------------------------------

bool TCustomSqlStatement::RootTrigger(TSourceToken** TableToken) {
  // True only when the root passes IsPlsqlTrigger; then TableToken, which must not be null,
  // receives its trigger table token. Otherwise *TableToken is left unchanged.
  TCustomSqlStatement* root = GetRootStatement();
  if (root == nullptr || !root->IsPlsqlTrigger()) return false;
  *TableToken = root->GetTriggerTableToken();
  return true;
}

// The unit name of the nearest enclosing block, or null when there is none.
TSourceToken* TCustomSqlStatement::EnclosingUnitName() {
  TCustomSqlStatement* unit = GetEnclosingPlsqlBlock();
  return unit != nullptr ? unit->PlsqlUnitName() : nullptr;
}

// A node that is not an expression is ignored; ClauseKind is narrowed to 8 bits.
void TCustomSqlStatement::AnalyzeExpression(TLz_Node* Expression, int ClauseKind) {
  if (auto* e = LzNodeAs<TLzCustomExpression>(Expression))
    e->AnalyzeInStatement(this, static_cast<uint8_t>(ClauseKind), true, nullptr);
}

// The name node of an attribute expression, else null.
TLz_Node* TCustomSqlStatement::ExpressionName(TLz_Node* Expression) {
  auto* e = LzNodeAs<TLzCustomExpression>(Expression);
  return e != nullptr && e->oper == Expr_Attr ? e->lexpr.Get() : nullptr;
}

// -1 for a node that is not an expression.
int TCustomSqlStatement::ExpressionKind(TLz_Node* Expression) {
  auto* e = LzNodeAs<TLzCustomExpression>(Expression);
  return e != nullptr ? static_cast<int>(e->oper) : -1;
}

TLz_List* TCustomSqlStatement::ExpressionItems(TLz_Node* Expression) {
  return ParenthesisItems(Expression);
}

// A parenthesised expression's items: its inner list when it holds one, otherwise a new list owned
// by the expression that flattens its comma chain. Null for any other node.
TLz_List* ParenthesisItems(TLz_Node* Expression) {
  auto* e = LzNodeAs<TLzCustomExpression>(Expression);
  if (e == nullptr || e->oper != Expr_Parenthesis) return nullptr;
  if (auto* list = LzNodeAs<TLz_List>(e->lexpr.Peek())) return list;
  // A comma chain: its items in a list the expression owns.
  auto* items = new TLz_List(e);
  TLz_Node* cur = e->lexpr;
  auto* comma = LzNodeAs<TLzCustomExpression>(cur);
  // Commas nest to the right. For "(a, b, c)" the chain is a and then "(b, c)", so the loop adds a
  // and b, and c is added after it.
  while (comma != nullptr && comma->oper == Expr_Comma) {
    items->Add(comma->lexpr);
    cur = comma->rexpr;
    comma = LzNodeAs<TLzCustomExpression>(cur);
  }
  if (cur != nullptr) items->Add(cur);
  return items;
}

// Links a pivot column to the target of a subquery table's matching select item, or to a type 1
// table's name. It then reports the column to OnLinkColumn with Name as the node, even when there
// is no target.
void TCustomSqlStatement::LinkPivotColumn(TLz_Node* Table, TLz_Node* Name, TSourceToken* Token) {
  if (Token == nullptr) return;
  auto* table = LzNodeAs<TLzTable>(Table);
  TSourceToken* target = nullptr;
  if (table != nullptr && table->TableType == 4 && table->subquery != nullptr) {
    TSourceToken* item = table->subquery->FindSelectListToken(Token, true);
    target = item != nullptr ? item->Links().LinkTarget : nullptr;
  } else if (table != nullptr && table->TableType == 1) {
    target = table->GetTableNameToken();
  }
  if (target != nullptr) {
    Token->EditLinks().LinkTarget = target;
    Join(Token, target);
  }
  TCustomSqlStatement* root = GetRootStatement();
  if (root != nullptr && root->Extras().OnLinkColumn) root->Extras().OnLinkColumn(Name, Token, this);
}
