/*
 * Shared helpers for the DML statements' analysis and printers. They cover nil-tolerant token
 * access, joining field and join lists by a style, building joins from FROM or target items,
 * folding table-name tokens that name another table's alias, and the isolation and WHERE XML
 * elements. WithEnds wraps printed text with the WITH clause and terminator. BeginAnalysis,
 * AnalysisFault, TakeWhere and ItemField are the steps Analyse and the statements' parse methods
 * use. New joins and fields are made through the statement's KeepAnalysisPart.
 */
#include "statements/common/dmlshared.h"

#include "core/clausekinds.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/errors.h"
#include "platform/textcompare.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/sqlstatement.h"
#include "statements/stmtdialect.h"

namespace dmlshared {

// A nil node reads as having no tokens: nil for any index, a count of 0.
TSourceToken* TokenAt(TLz_Node* Node, int Index) {
  return Node != nullptr ? Node->TokenList.At(Index) : nullptr;
}

int TokenCount(TLz_Node* Node) { return Node != nullptr ? Node->TokenList.Count() : 0; }

WideString JoinByStyle(const std::vector<WideString>& Items, const std::vector<WideString>& Separators,
                       int Style) {
  WideString s;
  // Separators is indexed by item: Separators[i] precedes Items[i], Separators[0] is never read,
  // and Separators must be at least as long as Items.
  for (size_t i = 0; i < Items.size(); ++i) {
    if (i > 0) {
      const WideString& sep = Separators[i];
      // The hidden comma option is never set: stacked lists break after the comma.
      s += sep;
      // Style 1 (wrapped) keeps the next item on the same line; any other style breaks after the
      // separator.
      if (Style != 1) EnsureTrailingLineBreakInPlace(s);
    }
    // For example, after "x," a two-line item has its second line indented by 2.
    s += IndentSubsequentLines(Items[i], LastLineLength(s));
  }
  return s;
}

WideString FieldListByStyle(TLzFieldList* List, bool PrettyItems, bool PrettySeparators, int Style) {
  std::vector<WideString> items, seps;
  // A nil list yields empty text.
  if (List == nullptr) return WideString();
  for (int i = 0; i < List->Count(); ++i) {
    TLzField* f = List->GetFields(i);
    items.push_back(PrettyItems ? f->GetAsPrettyText() : f->GetAsText());
    TSourceToken* sep = f->SeparatorToken;
    seps.push_back(sep == nullptr ? WideString(u",") : PrettySeparators ? sep->GetAsPrettyText() : sep->GetAsText());
  }
  return JoinByStyle(items, seps, Style);
}

WideString JoinListByStyle(TLzJoinList* List, bool PrettyItems, bool PrettySeparators, int Style) {
  std::vector<WideString> items, seps;
  if (List == nullptr) return WideString();
  for (int i = 0; i < List->Count(); ++i) {
    TLzJoin* j = List->GetItems(i);
    items.push_back(PrettyItems ? j->GetAsPrettyText() : j->GetAsText());
    TSourceToken* sep = j->SeparatorToken;
    seps.push_back(sep == nullptr ? WideString(u",") : PrettySeparators ? sep->GetAsPrettyText() : sep->GetAsText());
  }
  return JoinByStyle(items, seps, Style);
}

TLzJoin* BuildJoinOfItem(TCustomSqlStatement* Statement, TLz_Node* Item, bool WithSourceNode) {
  if (Item == nullptr) return nullptr;
  TLzJoin* join = nullptr;
  // A join expression goes through BuildJoin. A bare table reference gets a new join holding it,
  // marked JoinTableType 1 and linked back from the table.
  if (Item->Nodetype == ntJoinExpr) {
    join = Statement->BuildJoin(Item, nullptr, false);
  } else if (Item->Nodetype == ntTableRef) {
    TLzTable* table = Statement->BuildTable(Item);
    join = Statement->KeepAnalysisPart(new TLzJoin());
    join->JoinTable = table;
    join->JoinTableType = 1;
    if (WithSourceNode) join->SetSourceNode(Item);
    if (table != nullptr) table->Join = join;
  }
  if (join == nullptr) return nullptr;
  // Both kinds get their conditions analysed and take the item's separator, so the lists print
  // with the original commas.
  join->AnalyzeConditions(Statement);
  join->SeparatorToken = Item->SeparatorToken;
  return join;
}

void AnalyzeDialectClause(TLz_Node* Clause, TCustomSqlStatement* Statement) {
  if (Clause == nullptr || Statement == nullptr) return;
  if (const TLzStatementDialect* dialect = TLzStatementDialect::Of(Statement->DbVendor))
    dialect->AnalyzeClause(Clause, Statement);
}

void FoldTableAliases(TCustomSqlStatement* Statement) {
  TSourceTokenList* list = Statement->TableTokens.IfMade();
  if (list == nullptr) return;
  std::vector<int> removed;
  const int n = list->GetCount();
  for (int i = 0; i < n; ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    // The candidate is a table token with no declaration token, a bare name. It is matched against
    // another table token whose declaration (alias) token has the same text by SameWideText. In
    // UPDATE t ... FROM tab t, "t" matches the alias of "tab".
    if (t == nullptr || t->DBObjType != dotTable || t->GetDeclarationToken() != nullptr) continue;
    for (int k = 0; k < n; ++k) {
      TSourceToken* u = list->GetSourceTokens(k);
      if (u == nullptr || u == t || u->DBObjType != dotTable) continue;
      TSourceToken* alias = u->GetDeclarationToken();
      if (alias == nullptr || !SameWideText(alias->SourceCode, t->SourceCode)) continue;
      t->DBObjType = dotTableAlias;
      for (size_t m = 0; m < t->LinkedTokenCount(); ++m) {
        TSourceToken* c = t->LinkedToken(m);
        if (c == nullptr) continue;
        c->DBObjType = dotTableAlias;
        // The candidate's linked tokens become alias references linked to the alias, followed by
        // the candidate itself.
        alias->AddLinkedToken(c);
      }
      alias->AddLinkedToken(t);
      removed.push_back(i);
      break;
    }
  }
  // Indexes are deleted only after the scan, and from the last one down, so n and the remaining
  // indexes stay valid.
  for (auto it = removed.rbegin(); it != removed.rend(); ++it) list->Delete(*it);
}

WideString IsolationText(TLz_Node* Clause) {
  if (Clause == nullptr) return WideString();
  // A missing token contributes empty text, but the space between the two is still written.
  return RawText(TokenAt(Clause, 0)) + u" " + RawText(TokenAt(Clause, 1));
}

void WriteIsolationXml(TLz_Node* Clause, WideString& Out) {
  if (Clause == nullptr) return;
  Out += u"<isolationclause>";
  for (int i = 0; i < 2; ++i)
    if (TSourceToken* t = TokenAt(Clause, i)) t->WriteXml(Out);
  Out += u"</isolationclause>";
}

void WriteWhereXml(TLz_Node* Condition, TLzVisitedAbs* Keywords, WideString& Out) {
  if (Condition == nullptr) return;
  Out += u"<whereclause>";
  // Keyword 0 (WHERE) is skipped; for WHERE CURRENT OF, only CURRENT and OF are written.
  for (int i = 1; i < WhereKeywordCount(Keywords); ++i) WhereKeywordAt(Keywords, i)->WriteXml(Out);
  Condition->WriteXml(Out);
  Out += u"</whereclause>";
}

WideString WithEnds(TCustomSqlStatement* Statement, const WideString& Text, bool Pretty) {
  WideString s = Text;
  if (Statement->CTE != nullptr)
    s = EnsureTrailingLineBreak(Pretty ? Statement->CTE->GetAsPrettyText() : Statement->CTE->GetAsText()) + s;
  if (Statement->TerminatorToken != nullptr)
    s += Pretty ? Statement->TerminatorToken->GetAsPrettyText() : Statement->TerminatorToken->GetAsText();
  return s;
}

void BeginAnalysis(TCustomSqlStatement* Statement, TCustomSqlStatement* Parent) {
  Statement->SetStatement(Parent);
  // The error count is saved across ResetAnalysis so errors recorded before the analysis survive
  // the reset.
  const int32_t errors = Statement->ErrorCount;
  Statement->ResetAnalysis();
  Statement->ErrorCount = errors;
}

int32_t AnalysisFault(TCustomSqlStatement* Statement, const char16_t* What, const std::exception* Fault) {
  WideString hint = WideString(What) + u" analysis failed";
  if (Fault != nullptr) hint += u": " + FaultText(*Fault);
  // The error is added with code 1 and positions -1, -1, under the statement's class name.
  Statement->AddError(1, hint, Statement->ClassName(), -1, -1);
  return -1;
}

void TakeWhere(TCustomSqlStatement* Statement, TLz_Node* Condition, TLzVisitedAbs* Keywords) {
  if (Condition == nullptr) return;
  Statement->SetWhereClause(Condition);
  // Three keywords mean WHERE CURRENT OF: the condition is a cursor name and is not analysed as an
  // expression.
  if (WhereKeywordCount(Keywords) == 3) {
    Statement->SetCurrentOfTokens(WhereKeywordAt(Keywords, 1), WhereKeywordAt(Keywords, 2));
  } else if (auto* e = dynamic_cast<TLzCustomExpression*>(Statement->WhereClause)) {
    e->AnalyzeInStatement(Statement, ckWhere, true, nullptr);
  }
}

TLzField* ItemField(TCustomSqlStatement* Statement, TLz_Node* Item) {
  // The field is owned by the statement through KeepAnalysisPart and linked to its parse node.
  auto* field = Statement->KeepAnalysisPart(new TLzField());
  field->SetSourceNode(Item);
  field->SeparatorToken = Item->SeparatorToken;
  auto* target = dynamic_cast<TLz_ResTarget*>(Item);
  if (target == nullptr) {
    Statement->BuildField(Item, field);
    return field;
  }
  // Any non-zero HasAs sets the AS flag.
  if (target->HasAs != 0) field->SetIsHasAs(true);
  if (auto* alias = dynamic_cast<TLz_AliasClause*>(target->AliasClause)) field->SetFieldAlias(alias->GetAliasText());
  // For a result target, BuildField reads its value expression, not the target node.
  Statement->BuildField(target->ValueExpr, field);
  return field;
}

}  // namespace dmlshared
