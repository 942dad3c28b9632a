// Printers of INSERT, UPDATE, DELETE and MERGE.
#include "statements/common/dmlpp.h"

#include "core/texthelpers.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/deletestatement.h"
#include "statements/common/dmlshared.h"
#include "statements/common/insertstatement.h"
#include "statements/common/mergestatement.h"
#include "statements/common/updatestatement.h"
#include "statements/lzexpression.h"

using namespace dmlshared;

namespace dmlpp_cpp {

// Keywords are padded with the fill after them (the DML keyword alignment is left).
WideString Pad(const WideString& Keyword, int Width) { return PadToWidth(Width, Keyword, true); }
WideString PadSelect(const WideString& Keyword, int Width) {
  return PadToWidth(Width, Keyword, GlobalFmtOpt->Select_keywords_alignOption == aloLeft);
}
void NewLine(WideString& R) { R = EnsureTrailingLineBreak(R); }

// The WHERE clause line of UPDATE and DELETE: the WHERE node's tokens, the
// condition under its first character (AND / OR under WHERE when asked).
void WhereLine(TCustomSqlStatement* S, TLz_Node* WhereKeywords, int K, int LeftShift, WideString& R) {
  if (!Present(S->GetWhereClauseText())) return;
  WideString keyword;
  for (int i = 0; i < TokenCount(WhereKeywords); ++i) {
    if (i > 0) keyword += u" ";
    keyword += PrettyText(TokenAt(WhereKeywords, i));
  }
  int shift = 0;
  auto* e = dynamic_cast<TLzCustomExpression*>(S->WhereClause);
  if (GlobalFmtOpt->AndOrUnderWhere && e != nullptr && (e->oper == Expr_AND || e->oper == Expr_OR))
    shift = GlobalFmtOpt->Select_keywords_alignOption == aloLeft ? LeftShift : 4;
  NewLine(R);
  R += Pad(keyword, K) + u" " + IndentSubsequentLines(PrettyOf(S->WhereClause), std::max(0, K + 1 - shift));
}

}  // namespace dmlpp_cpp

using namespace dmlpp_cpp;

// ---------------------------------------------------------------------------
// INSERT
// ---------------------------------------------------------------------------

void TInsertSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TInsertSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TInsertSqlStatement*>(Node());
  Text.clear();
  if (!s->IsParsed) s->ParseStatement(nullptr, false);
  if (!s->IsParsed) return;
  TLzNestingGuard guard;
  TPrintingScope printing(s);
  const int K = s->WithInto ? 11 : 6;
  WideString keyword = PrettyText(s->InsertKeyword());
  if (s->TopClause != nullptr) keyword += u" " + s->TopClause->GetAsPrettyText();
  if (s->WithInto) keyword += u" " + PrettyText(s->IntoKeyword());
  WideString R = Pad(keyword, K) + u" " + IndentSubsequentLines(PrettyOf(s->Table), K + 1);

  WideString part = PrettyText(TokenAt(s->Table, 0));
  WideString columns;
  for (int i = 0; i < s->Fields->Count(); ++i) {
    TLzField* f = s->Fields->GetFields(i);
    if (i > 0) {
      const WideString sep = f->SeparatorToken != nullptr ? f->SeparatorToken->GetAsPrettyText() : WideString(u",");
      s->JoinByCommaOption(columns, sep, GlobalFmtOpt->Insert_Columnlist_Style == asWrapped, lfAfterComma, columns);
    }
    columns += IndentSubsequentLines(f->GetAsPrettyText(), LastLineLength(columns));
  }
  if (!columns.empty()) part += IndentSubsequentLines(columns, 1);
  part += PrettyText(TokenAt(s->Table, 1));
  if (!part.empty()) {
    NewLine(R);
    R += WideString(static_cast<size_t>(K), u' ') + IndentSubsequentLines(part, K);
  }
  if (s->OutputClause != nullptr) {
    NewLine(R);
    R += s->OutputClause->GetAsPrettyText();
  }
  if (Present(s->GetIncludeColumnsText())) {
    NewLine(R);
    R += PrettyOf(s->IncludeColumns);
  }
  TLz_Node* rest = s->RestNode();
  auto* root = s->InsertRoot();
  switch (s->ValueType) {
    case TInsertSqlStatement::ivtValue:
      NewLine(R);
      R += Pad(PrettyText(TokenAt(rest, 0)), K);
      if (s->DbVendor == DbVMssql || s->DbVendor == DbVMysql || s->DbVendor == DbVDB2) {
        if (!s->MultiValues.empty()) R += IndentSubsequentLines(s->GetMultiValuesPrettyText(), K);
        else R += PrettyText(TokenAt(rest, 1)) + PrettyText(TokenAt(rest, 2));
      } else {
        R += PrettyText(TokenAt(rest, 1)) + IndentSubsequentLines(s->GetValueListPrettyText(), K + 1) +
             PrettyText(TokenAt(rest, 2));
      }
      break;
    case TInsertSqlStatement::ivtSubquery:
      NewLine(R);
      R += s->GetValueListPrettyText();
      break;
    case TInsertSqlStatement::ivtMssqlDefaultValues:
      NewLine(R);
      R += PrettyText(TokenAt(rest, 0)) + u" " + PrettyText(TokenAt(rest, 1));
      break;
    case TInsertSqlStatement::ivtMssqlExec:
      NewLine(R);
      R += PrettyOf(root != nullptr ? root->ExecSource : nullptr);
      break;
    case TInsertSqlStatement::ivtMysqlSetColumns:
      NewLine(R);
      R += Pad(u"set", K) + u" " + IndentSubsequentLines(s->GetSetColumnsPrettyText(), K + 1);
      break;
    default: break;
  }
  if (Present(s->GetIsolationText())) {
    NewLine(R);
    R += PrettyText(TokenAt(s->IsolationClause, 0)) + u" " + PrettyText(TokenAt(s->IsolationClause, 1));
  }
  if (s->ReturningClause != nullptr) {
    NewLine(R);
    R += PrettyOf(s->ReturningClause);
  }
  Text = WithEnds(s, R, true);
}

// ---------------------------------------------------------------------------
// UPDATE
// ---------------------------------------------------------------------------

void TUpdateSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TUpdateSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TUpdateSqlStatement*>(Node());
  Text.clear();
  if (!s->IsParsed) s->ParseStatement(nullptr, false);
  if (!s->IsParsed) return;
  TLzNestingGuard guard;
  TPrintingScope printing(s);
  const int K = 6;
  WideString keyword = PrettyText(s->UpdateKeyword());
  if (s->TopClause != nullptr) keyword += u" " + s->TopClause->GetAsPrettyText();
  const WideString tables = s->UpdateTables->Count() > 0 ? s->GetUpdateTablesPrettyText() : PrettyOf(s->Table);
  WideString R = Pad(keyword, K) + u" " + IndentSubsequentLines(tables, K + 1);
  if (Present(s->GetIncludeColumnsText())) {
    NewLine(R);
    R += PrettyOf(s->IncludeColumns);
  }
  NewLine(R);
  R += Pad(PrettyText(s->SetKeyword()), K) + u" " + IndentSubsequentLines(s->GetSetClausePrettyText(), K + 1);
  if (s->OutputClause != nullptr) {
    NewLine(R);
    R += s->OutputClause->GetAsPrettyText();
  }
  if (s->JoinTables->Count() > 0) {
    NewLine(R);
    R += Pad(PrettyText(s->FromKeyword()), K) + u" " + IndentSubsequentLines(s->GetJoinTablesPrettyText(), K + 1);
  }
  auto* root = s->UpdateRoot();
  WhereLine(s, root != nullptr ? root->WhereKeywords : nullptr, K, K + 1, R);
  if (Present(s->GetReturningClauseText()) && s->ReturningClause != nullptr) {
    NewLine(R);
    R += PrettyOf(s->ReturningClause);
  }
  if (Present(s->GetIsolationText())) {
    NewLine(R);
    R += PrettyText(TokenAt(s->IsolationClause, 0)) + u" " + PrettyText(TokenAt(s->IsolationClause, 1));
  }
  if (Present(s->GetOrderByText())) {
    NewLine(R);
    R += PadSelect(u"order by", K) + u" " + IndentSubsequentLines(s->GetOrderByPrettyText(), K + 1);
  }
  if (Present(s->GetLimitText())) {
    NewLine(R);
    R += PadSelect(u"limit", K) + u" " + IndentSubsequentLines(s->GetLimitText(), K + 1);
  }
  if (WideString option = s->GetOptionClauseText(); Present(option)) {
    NewLine(R);
    R += option;
  }
  Text = WithEnds(s, R, true);
}

// ---------------------------------------------------------------------------
// DELETE
// ---------------------------------------------------------------------------

void TDeleteSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TDeleteSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TDeleteSqlStatement*>(Node());
  Text.clear();
  if (!s->IsParsed) s->ParseStatement(nullptr, false);
  if (!s->IsParsed) return;
  TLzNestingGuard guard;
  TPrintingScope printing(s);
  int K = 6;
  WideString keyword = PrettyText(s->DeleteKeyword());
  if (s->TopClause != nullptr) keyword += u" " + s->TopClause->GetAsPrettyText();
  if (TSourceToken* from = s->FirstFromKeyword()) keyword += u" " + PrettyText(from);
  if (s->IsHasFrom) K = 11;
  WideString R = Pad(keyword, K) + u" " + IndentSubsequentLines(PrettyOf(s->Table), K + 1);
  if (s->OutputClause != nullptr) {
    NewLine(R);
    R += s->OutputClause->GetAsPrettyText();
  }
  if (s->JoinTables->Count() > 0) {
    NewLine(R);
    R += Pad(PrettyText(s->SecondFromKeyword()), K) + u" " +
         IndentSubsequentLines(s->GetJoinTablesPrettyText(), K + 1);
  }
  if (Present(s->GetIncludeColumnsText())) {
    NewLine(R);
    R += PrettyOf(s->IncludeColumns);
  }
  if (s->Fields->Count() > 0) {
    NewLine(R);
    R += s->GetFieldsPrettyText();
  }
  auto* root = s->DeleteRoot();
  WhereLine(s, root != nullptr ? root->WhereKeywords : nullptr, K, s->IsHasFrom ? K + 6 : K + 1, R);
  if (Present(s->GetReturningClauseText()) && s->ReturningClause != nullptr) {
    NewLine(R);
    R += PrettyOf(s->ReturningClause);
  }
  if (Present(s->GetIsolationText())) {
    NewLine(R);
    R += PrettyText(TokenAt(s->IsolationClause, 0)) + u" " + PrettyText(TokenAt(s->IsolationClause, 1));
  }
  if (Present(s->GetOrderByText())) {
    NewLine(R);
    R += PadSelect(u"order by", K) + u" " + IndentSubsequentLines(s->GetOrderByPrettyText(), K + 1);
  }
  if (Present(s->GetLimitText())) {
    NewLine(R);
    R += PadSelect(u"limit", K) + u" " + IndentSubsequentLines(s->GetLimitText(), K + 1);
  }
  if (WideString option = s->GetOptionClauseText(); Present(option)) {
    NewLine(R);
    R += option;
  }
  Text = WithEnds(s, R, true);
}
