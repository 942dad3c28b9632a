// Nodes of the T-SQL data-changing statements, and the parser's builders of
// the INSERT, DELETE and MERGE nodes.
#include "dialects/mssql/mssqldmlnodes.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/textcompare.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"

namespace mssqldmlnodes_cpp {

// Each helper returns empty text for a null token or node, so the builders below can join optional
// parts without checking each one first.
WideString DmlPretty(TSourceToken* Token) { return Token != nullptr ? Token->GetAsPrettyText() : WideString(); }
WideString DmlRaw(TSourceToken* Token) { return Token != nullptr ? Token->GetAsText() : WideString(); }
WideString DmlPrettyNode(TLz_Node* Node) { return Node != nullptr ? Node->GetAsPrettyText() : WideString(); }
WideString DmlPlainNode(TLz_Node* Node) { return Node != nullptr ? Node->GetAsText() : WideString(); }
TSourceToken* DmlTok(TLzVisitedAbs* Item) { return AsSourceToken(Item); }
// Returns null when the node is not a list, so ValueItems yields null for a not-matched action
// whose Node1 holds something else.
TLz_List* DmlListOf(TLz_Node* Node) { return dynamic_cast<TLz_List*>(Node); }

// Items joined by their separators: "item, item" (the separator's text, one blank).
WideString DmlItemsText(TLz_List* Items) {
  // Each item after the first puts its own SeparatorToken in front of its text. For items a and b
  // with a comma on b, the result is "a, b". Entries that are not nodes are skipped and do not
  // reset the first-item flag.
  WideString s;
  if (Items == nullptr) return s;
  bool first = true;
  for (TLzVisitedAbs* entry : Items->Items) {
    TLz_Node* item = AsNode(entry);
    if (item == nullptr) continue;
    if (!first) s += DmlPretty(item->SeparatorToken) + u" ";
    s += item->GetAsPrettyText();
    first = false;
  }
  return s;
}

// The first name part of a name (the part before the first dot, or the name).
TSourceToken* DmlFirstNameToken(TLz_Attr* Attr) {
  // The relation name wins when it is set; otherwise the first part is used, and a name with no
  // parts yields null.
  if (Attr->relname != nullptr) return Attr->relname;
  return Attr->PartCount() > 0 ? Attr->Part(0) : nullptr;
}

// The column-list style and comma option of the OUTPUT lists: the options
// object holds no settable value for them, so they keep their start values
// (stacked, line break after the comma).
constexpr IAlignStyle OutputListStyle = asStacked;
// The comparison with asWrapped in ApplyLinebreaks is therefore always false, and commas always
// take a line break after them.
constexpr ILinefeedsCommaOption OutputListComma = lfAfterComma;

}  // namespace mssqldmlnodes_cpp

using namespace mssqldmlnodes_cpp;

// ---------------------------------------------------------------------------
// OUTPUT select item
// ---------------------------------------------------------------------------

WideString _TMssqlOutputClauseSelectItem::GetAsText() {
  // A layout text override replaces the built text here only; GetAsPrettyText always rebuilds from
  // Expr and the alias.
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString s = DmlPlainNode(Expr);
  if (AliasClause != nullptr) s += u" " + AliasClause->GetAsText();
  return s;
}

WideString _TMssqlOutputClauseSelectItem::GetAsPrettyText() {
  WideString s = DmlPrettyNode(Expr);
  if (AliasClause != nullptr) s += u" " + AliasClause->GetAsPrettyText();
  return s;
}

void _TMssqlOutputClauseSelectItem::LayoutChildren() {
  // Only the expression is laid out; the alias clause is left where it stands.
  if (Expr != nullptr) Layout(Expr, this, false, 0, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// OUTPUT clause
// ---------------------------------------------------------------------------

bool TMssqlOutputClause::ForEachChild(TLzChildFn Fn) {
  // The children are visited in source order: the OUTPUT ... INTO part with its optional column
  // list first, then the plain OUTPUT list. The parentheses and column list are visited only when
  // the left parenthesis is present.
  if (IntoOutputToken != nullptr) {
    Fn(IntoOutputToken);
    EnumNodeListWithSeparators(IntoSelectList, Fn);
    Fn(IntoToken);
    Fn(IntoTarget);
    if (LParenToken != nullptr) {
      Fn(LParenToken);
      EnumNodeListWithSeparators(IntoColumnList, Fn);
      Fn(RParenToken);
    }
  }
  if (OutputToken != nullptr) {
    Fn(OutputToken);
    EnumNodeListWithSeparators(SelectList, Fn);
  }
  return true;
}

WideString TMssqlOutputClause::GetAsPrettyText() {
  WideString r;
  if (IntoOutputToken != nullptr) {
    r = DmlPretty(IntoOutputToken) + u" " + DmlItemsText(IntoSelectList) + u" " + DmlPretty(IntoToken) + u" " +
        DmlPrettyNode(IntoTarget);
    if (LParenToken != nullptr) {
      WideString columns;
      ExprListAsPrettyText(IntoColumnList, columns);
      r += u" " + DmlPretty(LParenToken) + u" " + columns + u" " + DmlPretty(RParenToken);
    }
  }
  if (OutputToken != nullptr) {
    // When both parts are present, the plain OUTPUT list starts on a new line after the INTO part.
    if (!r.empty()) r = EnsureTrailingLineBreak(r);
    r += DmlPretty(OutputToken) + u" " + DmlItemsText(SelectList);
  }
  return r;
}

void TMssqlOutputClause::ApplyLinebreaks() {
  // IntoToken gets a line break only when the clause has an INTO part, so a stray IntoToken on a
  // plain OUTPUT is left alone.
  for (TSourceToken* t : {IntoOutputToken, IntoOutputToken != nullptr ? IntoToken : nullptr, OutputToken})
    if (t != nullptr) t->SetLinebreaksBefore(1);
  auto commas = [](TLz_List* Items) {
    if (Items == nullptr) return;
    bool first = true;
    for (TLzVisitedAbs* entry : Items->Items) {
      TLz_Node* item = AsNode(entry);
      if (item == nullptr) continue;
      // The comma that separates an item from the previous one is stored on the later item, which
      // is why the first item is skipped.
      if (!first)
        SetCommaLinebreak(item->SeparatorToken, OutputListStyle == asWrapped, OutputListComma, 0);
      first = false;
    }
  };
  commas(IntoSelectList);
  commas(SelectList);
}

void TMssqlOutputClause::LayoutChildren() {
  // Each item is laid out, and then the whole run from the first item's start token to the last
  // item's end token is indented to the column of that start token. An empty list or one without
  // node items is left untouched.
  auto lay = [this](TLz_List* Items) {
    if (Items == nullptr || Items->GetCount() == 0) return;
    TLz_Node* first = nullptr;
    TLz_Node* last = nullptr;
    for (TLzVisitedAbs* entry : Items->Items) {
      TLz_Node* item = AsNode(entry);
      if (item == nullptr) continue;
      Layout(item, this, false, 0, 0, nullptr, 0);
      if (first == nullptr) first = item;
      last = item;
    }
    if (first == nullptr) return;
    TSourceToken* start = first->GetStartToken();
    TSourceToken* end = last->GetEndToken();
    if (start != nullptr && end != nullptr)
      IndentTokens(start, end, false, 0, GetTokenColumn(this, start, true), true);
  };
  if (IntoOutputToken != nullptr) lay(IntoSelectList);
  if (OutputToken != nullptr) lay(SelectList);
}

// The statement's target table name token, when its name is a plain attribute, becomes the link
// target for the pseudo-table columns.
void TMssqlOutputClause::BindColumns(TLz_List* Items, TCustomSqlStatement* Statement) {
  if (Items == nullptr) return;
  TSourceToken* tableToken = nullptr;
  if (Statement->Table != nullptr)
    if (auto* name = dynamic_cast<TLz_Attr*>(Statement->Table->TableNameAttr)) tableToken = name->GetNameToken();
  for (TLzVisitedAbs* entry : Items->Items) {
    auto* item = dynamic_cast<_TMssqlOutputClauseSelectItem*>(entry);
    auto* expr = item != nullptr ? dynamic_cast<TLzCustomExpression*>(item->Expr) : nullptr;
    if (expr == nullptr) continue;
    // Every column reference in each select item expression is classified. For inserted.id, the
    // first part "inserted" (case-insensitive) makes id a field linked to the target table. For
    // x.col, the reference is analysed like any other column of the statement. A "*" name is
    // skipped.
    expr->PreOrderTraverse([&](TLz_Node* Node, bool) {
      auto* e = dynamic_cast<TLzCustomExpression*>(Node);
      auto* attr = e != nullptr && e->oper == Expr_Attr ? dynamic_cast<TLz_Attr*>(e->lexpr.Peek()) : nullptr;
      if (attr == nullptr) return true;
      TSourceToken* name = attr->GetNameToken();
      if (name == nullptr || name->SourceCode == u"*") return true;
      TSourceToken* first = DmlFirstNameToken(attr);
      const bool pseudo = first != nullptr && (SameWideText(first->SourceCode, u"deleted") ||
                                               SameWideText(first->SourceCode, u"inserted"));
      if (pseudo) {
        name->DBObjType = dotField;
        name->ClauseKind = ckMssqlOutputColumn;
        // A target given otherwise than by name has no token to link to.
        if (tableToken != nullptr) Statement->LinkColumnToTable(attr, name, tableToken, true);
      } else {
        name->DBObjType = dotUnknown;
        attr->Analyze(Statement, attr, ckMssqlOutputColumn);
      }
      return true;
    });
  }
}

// Binding runs in this order: register the clause with the statement, bind the columns of both
// select lists, mark and record the INTO target, then link the INTO column list to that target.
void TMssqlOutputClause::BindToStatement(TMssqlOutputClause* Clause, TCustomSqlStatement* Statement) {
  if (Clause == nullptr || Statement == nullptr) return;
  // A second analysis does not register the clause twice.
  if (Clause->Statement != Statement) Clause->SetStatement(Statement);
  if (Clause->IntoOutputToken != nullptr) Clause->BindColumns(Clause->IntoSelectList, Statement);
  if (Clause->OutputToken != nullptr) Clause->BindColumns(Clause->SelectList, Statement);
  if (Clause->IntoOutputToken == nullptr) return;
  auto* target = dynamic_cast<TLz_Attr*>(Clause->IntoTarget);
  TSourceToken* name = target != nullptr ? target->GetNameToken() : nullptr;
  if (name == nullptr) return;
  name->DBObjType = dotTable;
  // The first character picks the table kind. A name such as "@t" becomes a table variable, "#t"
  // becomes a temp table, and anything else stays a plain table.
  if (!name->SourceCode.empty() && name->SourceCode[0] == u'@') name->DBObjType = dotTableVar;
  else if (!name->SourceCode.empty() && name->SourceCode[0] == u'#') name->DBObjType = dotTableTemp;
  Statement->TableTokens->Add(name);
  TCustomSqlStatement* root = Statement->GetRootStatement();
  // The root statement's table callback is invoked only when one is set, and it receives the
  // target node, its name token and the statement.
  if (root->Extras().OnTableToken) root->Extras().OnTableToken(target, name, Statement);
  if (Clause->IntoColumnList == nullptr) return;
  for (TLzVisitedAbs* entry : Clause->IntoColumnList->Items) {
    auto* column = dynamic_cast<TLz_Attr*>(entry);
    TSourceToken* token = column != nullptr ? column->GetNameToken() : nullptr;
    if (token == nullptr) continue;
    token->ClauseKind = ckMssqlOutputIntoColumn;
    // Each INTO column is linked to the target's name token, not to the statement's own table.
    Statement->LinkColumnToTable(column, token, name, true);
  }
}

// ---------------------------------------------------------------------------
// MERGE WHEN clause
// ---------------------------------------------------------------------------

_TMssqlMergeMatchClause::_TMssqlMergeMatchClause(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  // The three field lists start empty. They are filled by AnalyzeInStatement, and ClearFields
  // deletes the fields they hold.
  ValuesFields = TLzFieldList::Create(false);
  SetFields = TLzFieldList::Create(false);
  InsertColumnFields = TLzFieldList::Create(false);
}

_TMssqlMergeMatchClause::~_TMssqlMergeMatchClause() {
  // The fields are deleted before their lists; deleting the lists alone would not free the fields.
  ClearFields();
  delete ValuesFields;
  delete SetFields;
  delete InsertColumnFields;
}

void _TMssqlMergeMatchClause::ClearFields() {
  for (TLzFieldList* list : {ValuesFields, SetFields, InsertColumnFields}) {
    if (list == nullptr) continue;
    // Each list is emptied after its fields are deleted, so no list keeps pointers to freed fields
    // across a re-analysis.
    for (int i = 0; i < list->Count(); ++i) delete list->GetFields(i);
    list->Clear();
  }
}

// For a not-matched action, Node1 holds the VALUES items, while List1 holds the insert column
// list.
TLz_List* _TMssqlMergeMatchClause::ValueItems() const {
  return NotMatchedAction != nullptr ? DmlListOf(NotMatchedAction->Node1) : nullptr;
}

// The method always returns 0. A matched action turns each SET item of List1 into a field; a
// matched action without a list builds no fields. A not-matched action fills the insert columns
// from List1 and the values from Node1.
int32_t _TMssqlMergeMatchClause::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  // A second analysis starts from empty lists.
  ClearFields();
  if (Statement == nullptr) return 0;
  // The AND condition is analysed before the action lists, whichever action the clause holds.
  if (auto* condition = dynamic_cast<TLzCustomExpression*>(Condition))
    condition->AnalyzeInStatement(Statement, ckNone, true, nullptr);
  if (MatchedAction != nullptr) {
    if (MatchedAction->List1 == nullptr) return 0;
    for (TLzVisitedAbs* entry : MatchedAction->List1->Items) {
      TLz_Node* item = AsNode(entry);
      if (item == nullptr) continue;
      auto* field = new TLzField(this);
      field->SetSourceNode(item);
      field->SeparatorToken = item->SeparatorToken;
      Statement->BuildField(item, field);
      SetFields->Add(field);
    }
    return 0;
  }
  if (NotMatchedAction == nullptr) return 0;
  auto fill = [&](TLz_List* Items, TLzFieldList* Into) {
    if (Items == nullptr) return;
    for (TLzVisitedAbs* entry : Items->Items) {
      // Only result-target items become fields here. Their AS flag and alias text are copied to
      // the field, and the field is built from the value expression rather than from the item.
      auto* item = dynamic_cast<TLz_ResTarget*>(entry);
      if (item == nullptr) continue;
      auto* field = new TLzField(this);
      field->SetSourceNode(item);
      field->SeparatorToken = item->SeparatorToken;
      if (item->HasAs != 0) field->SetIsHasAs(true);
      if (item->Rare().AliasToken != nullptr) field->SetFieldAlias(item->Rare().AliasToken->SourceCode);
      Statement->BuildField(item->ValueExpr, field);
      Into->Add(field);
    }
  };
  fill(NotMatchedAction->List1, InsertColumnFields);
  fill(ValueItems(), ValuesFields);
  return 0;
}

bool _TMssqlMergeMatchClause::ForEachChild(TLzChildFn Fn) {
  // The keywords are passed in source order whether or not they are present; the AND condition is
  // passed only when AND is.
  for (TSourceToken* t : {WhenKeyword, NotKeyword, MatchedKeyword, ByKeyword, TargetKeyword, SourceKeyword})
    Fn(t);
  if (AndKeyword != nullptr) {
    Fn(AndKeyword);
    Fn(Condition);
  }
  Fn(ThenKeyword);
  if (MatchedAction != nullptr) {
    Fn(MatchedAction->Item1);
    if (MatchedAction->List1 != nullptr) {
      Fn(MatchedAction->Item2());
      Fn(SetFields);
    }
  } else if (NotMatchedAction != nullptr) {
    Fn(NotMatchedAction->Item1);
    // The column and value parts are visited only when their field lists are non-empty. Before
    // AnalyzeInStatement has run, these lists are empty and only the action keyword is visited.
    if (InsertColumnFields->Count() > 0) {
      Fn(NotMatchedAction->Item2());
      Fn(InsertColumnFields);
      Fn(NotMatchedAction->Item3());
    }
    if (ValuesFields->Count() > 0) {
      Fn(NotMatchedAction->Item4());
      Fn(NotMatchedAction->Item5());
      Fn(ValuesFields);
      Fn(NotMatchedAction->Item6());
    }
  }
  return true;
}

WideString _TMssqlMergeMatchClause::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString s = DmlRaw(WhenKeyword);
  for (TSourceToken* t : {NotKeyword, MatchedKeyword, ByKeyword, TargetKeyword, SourceKeyword})
    if (t != nullptr) s += u" " + DmlRaw(t);
  if (AndKeyword != nullptr) s += u" " + DmlRaw(AndKeyword) + u" " + DmlPlainNode(Condition);
  // THEN always ends its line, so the action starts on the next one.
  s += u" " + DmlRaw(ThenKeyword) + WideString(CRLF);
  if (MatchedAction != nullptr) {
    s += DmlRaw(DmlTok(MatchedAction->Item1));
    if (MatchedAction->List1 != nullptr) s += u" " + DmlRaw(DmlTok(MatchedAction->Item2())) + u" " + SetFields->GetAsText();
  } else if (NotMatchedAction != nullptr) {
    s += DmlRaw(DmlTok(NotMatchedAction->Item1));
    if (InsertColumnFields->Count() > 0)
      s += u" " + DmlRaw(DmlTok(NotMatchedAction->Item2())) + u" " + InsertColumnFields->GetAsText() + u" " +
           DmlRaw(DmlTok(NotMatchedAction->Item3()));
    // The VALUES part is moved to its own line after the insert column list.
    if (ValuesFields->Count() > 0)
      s = EnsureTrailingLineBreak(s) + DmlRaw(DmlTok(NotMatchedAction->Item4())) + u" " +
          DmlRaw(DmlTok(NotMatchedAction->Item5())) + u" " + ValuesFields->GetAsText() + u" " +
          DmlRaw(DmlTok(NotMatchedAction->Item6()));
  }
  return s;
}

void _TMssqlMergeMatchClause::ApplyLinebreaks() {
  // The action keyword, and for a not-matched action the VALUES keyword, start a new line indented
  // by one indent length from the line start.
  auto breakBefore = [](TLzVisitedAbs* Item) {
    if (TSourceToken* t = DmlTok(Item)) {
      t->SetLinebreaksBefore(1);
      t->SetSpacesBefore(GlobalFmtOpt->GetIndentLen());
    }
  };
  if (MatchedAction != nullptr) {
    breakBefore(MatchedAction->Item1);
  } else if (NotMatchedAction != nullptr) {
    breakBefore(NotMatchedAction->Item1);
    breakBefore(NotMatchedAction->Item4());
  }
}

void _TMssqlMergeMatchClause::LayoutChildren() {
  if (MatchedAction != nullptr) {
    // The field lists are laid out against the action's first keyword token.
    if (MatchedAction->List1 != nullptr) Layout(SetFields, this, false, 0, 0, DmlTok(MatchedAction->Item1), 0);
  } else if (NotMatchedAction != nullptr) {
    if (InsertColumnFields->Count() > 0)
      Layout(InsertColumnFields, this, false, 0, 0, DmlTok(NotMatchedAction->Item1), 0);
    if (ValuesFields->Count() > 0) Layout(ValuesFields, this, false, 0, 0, DmlTok(NotMatchedAction->Item4()), 0);
  }
}

// ---------------------------------------------------------------------------
// Parser builders
// ---------------------------------------------------------------------------

TLz_Node* TLzParserMssqlSql::InsertStmt(TSourceToken* Insert, TLz_Node* Top, TSourceToken* Into,
                                        TLz_Node* Target, TLz_Node* Output, TLz_Node* Source,
                                        TLz_Node* Returning) {
  auto* s = NewNode<TLz_InsertStmt>();
  AddTokens(s, {Insert, Into});
  s->TopClause = Top;
  // InsertFlag is 1 when INTO was written and 0 otherwise.
  s->InsertFlag = Into != nullptr ? 1 : 0;
  s->TargetTable = Target;
  s->OutputClause = Output;
  s->ReturningClause = Returning;
  // Only an insert_rest source is taken apart: its value rows list is shared into the statement,
  // and the query, EXEC source and DEFAULT VALUES are copied across. The rest node itself is kept
  // as RestCarrier, and any other source node is ignored.
  if (auto* rest = dynamic_cast<TLzinsert_rest*>(Source)) {
    s->RestCarrier = rest;
    grammarbuilders::ShareListField(s->ValueRows, rest->ValueRows);
    s->SourceQuery = rest->SourceQuery;
    s->ExecSource = rest->ExecSource;
    s->DefaultValues = rest->DefaultValues;
  }
  return s;
}

TLz_Node* TLzParserMssqlSql::QuerySource(TLz_Node* Select) {
  // Wrapping the query in an insert_rest node lets InsertStmt read a query source the same way as
  // the other source forms.
  auto* r = NewNode<TLzinsert_rest>();
  r->SourceQuery = Select;
  return r;
}

TLz_Node* TLzParserMssqlSql::DeleteStmt(TSourceToken* Delete, TLz_Node* Top, TSourceToken* From,
                                        TLz_Node* Target, TLz_Node* Output, TSourceToken* SecondFrom,
                                        TLz_List* FromList, TLzVisitedAbs* WhereKeywords,
                                        TLz_Node* WhereCond, TLz_Node* Returning, TLz_Node* Option) {
  auto* s = NewNode<TLz_DeleteStmt>();
  s->DeleteKeyword = Delete;
  s->FromKeyword = From;
  // NoFromFlag records that the DELETE was written without its first FROM.
  s->NoFromFlag = From == nullptr ? 1 : 0;
  s->TopClause = Top;
  s->TargetTable = Target;
  s->OutputClause = Output;
  // The FromList argument is used only together with a second FROM keyword; without one, the
  // statement gets no from list.
  if (SecondFrom != nullptr) {
    s->FromList = FromList;
    s->FromKeywords = ClauseHolder({SecondFrom}, nullptr, FromList);
  }
  s->WhereCond = WhereCond;
  s->WhereKeywords = WhereKeywords;
  s->ReturningClause = Returning;
  s->OptionClause = Option;
  return s;
}

TLz_Node* TLzParserMssqlSql::MergeWhen(TSourceToken* When, TSourceToken* Not, TSourceToken* Matched,
                                       TSourceToken* By, TSourceToken* TargetOrSource, TSourceToken* And,
                                       TLz_Node* Condition, TSourceToken* Then, TLz_Node* Action,
                                       bool IsMatched) {
  auto* c = NewNode<_TMssqlMergeMatchClause>();
  c->WhenKeyword = When;
  c->NotKeyword = Not;
  c->MatchedKeyword = Matched;
  c->ByKeyword = By;
  if (TargetOrSource != nullptr) {
    // A single grammar slot carries either word, so the token code decides: SOURCE fills
    // SourceKeyword, and any other token fills TargetKeyword.
    if (TargetOrSource->TokenCode == mssql::kwSOURCE) c->SourceKeyword = TargetOrSource;
    else c->TargetKeyword = TargetOrSource;
  }
  c->AndKeyword = And;
  c->Condition = Condition;
  c->ThenKeyword = Then;
  // IsMatched decides which action field receives the node; an action that is not a dummy node
  // leaves that field null.
  auto* action = dynamic_cast<TLz_DummyNode*>(Action);
  if (IsMatched) c->MatchedAction = action;
  else c->NotMatchedAction = action;
  return c;
}
