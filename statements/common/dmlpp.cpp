// Printers of INSERT, UPDATE, DELETE and MERGE.
#include "statements/common/dmlpp.h"

#include "core/texthelpers.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/deletestatement.h"
#include "statements/common/dmlshared.h"
#include "statements/common/dmlstatement.h"
#include "statements/common/printingscope.h"
#include "statements/common/insertstatement.h"
#include "statements/common/mergestatement.h"
#include "statements/common/updatestatement.h"
#include "statements/lzexpression.h"


namespace dmlpp_cpp {

// Keywords are padded with the fill after them (the DML keyword alignment is left).
WideString DmlPad(const WideString& Keyword, int Width) { return PadToWidth(Width, Keyword, true); }
// ORDER BY and LIMIT follow the SELECT keyword alignment rather than DmlPad: the fill goes after
// the keyword only when that option is aloLeft.
WideString DmlPadSelect(const WideString& Keyword, int Width) {
  return PadToWidth(Width, Keyword, GlobalFmtOpt->Select_keywords_alignOption == aloLeft);
}
// Called before each clause is appended, so every clause after the first begins on its own line.
void DmlNewLine(WideString& R) { R = EnsureTrailingLineBreak(R); }

// The WHERE clause line of UPDATE and DELETE: the WHERE node's tokens, the
// condition under its first character (AND / OR under WHERE when asked).
void DmlWhereLine(TCustomSqlStatement* S, TLzVisitedAbs* WhereKeywords, int K, int LeftShift, WideString& R) {
  // Present's rule applies: a WHERE text that is empty or a single space prints nothing.
  if (!dmlshared::Present(S->GetWhereClauseText())) return;
  WideString keyword;
  // All WHERE keywords are joined with spaces into one padded keyword, so WHERE CURRENT OF pads as
  // a single unit.
  for (int i = 0; i < WhereKeywordCount(WhereKeywords); ++i) {
    if (i > 0) keyword += u" ";
    keyword += dmlshared::PrettyText(WhereKeywordAt(WhereKeywords, i));
  }
  // With AndOrUnderWhere and an AND or OR at the top of the condition, continuation lines move
  // left so AND and OR sit under WHERE. The shift is LeftShift under left alignment and 4
  // otherwise.
  int shift = 0;
  auto* e = dynamic_cast<TLzCustomExpression*>(S->WhereClause);
  if (GlobalFmtOpt->AndOrUnderWhere && e != nullptr && (e->oper == Expr_AND || e->oper == Expr_OR))
    shift = GlobalFmtOpt->Select_keywords_alignOption == aloLeft ? LeftShift : 4;
  DmlNewLine(R);
  // The indent is K+1-shift, clamped at 0. For UPDATE (K 6, LeftShift 7) under left alignment that
  // is 7-7=0, and under other alignment it is 7-4=3.
  R += DmlPad(keyword, K) + u" " + IndentSubsequentLines(dmlshared::PrettyOf(S->WhereClause), std::max(0, K + 1 - shift));
}

// The OUTPUT clause line.
void DmlOutputLine(TLzDmlStatement* S, WideString& R) {
  if (S->OutputClause == nullptr) return;
  DmlNewLine(R);
  R += S->OutputClause->GetAsPrettyText();
}

// The INCLUDE columns line of INSERT, UPDATE and DELETE.
void DmlIncludeLine(TLzChangeStatement* S, WideString& R) {
  if (!dmlshared::Present(S->GetIncludeColumnsText())) return;
  DmlNewLine(R);
  R += dmlshared::PrettyOf(S->IncludeColumns());
}

// The isolation clause line of INSERT, UPDATE and DELETE.
void DmlIsolationLine(TLzChangeStatement* S, WideString& R) {
  if (!dmlshared::Present(S->GetIsolationText())) return;
  DmlNewLine(R);
  R += dmlshared::PrettyText(dmlshared::TokenAt(S->IsolationClause(), 0)) + u" " +
       dmlshared::PrettyText(dmlshared::TokenAt(S->IsolationClause(), 1));
}

// The lines of UPDATE and DELETE from WHERE on: WHERE (see DmlWhereLine),
// RETURNING, the isolation clause, ORDER BY, LIMIT and OPTION.
void DmlLinesFromWhere(TLzFilteredChangeStatement* S, TLzVisitedAbs* WhereKeywords, int K, int LeftShift, WideString& R) {
  DmlWhereLine(S, WhereKeywords, K, LeftShift, R);
  // RETURNING needs both a present text and an existing node.
  if (dmlshared::Present(S->GetReturningClauseText()) && S->ReturningClause() != nullptr) {
    DmlNewLine(R);
    R += dmlshared::PrettyOf(S->ReturningClause());
  }
  DmlIsolationLine(S, R);
  if (dmlshared::Present(S->GetOrderByText())) {
    DmlNewLine(R);
    R += DmlPadSelect(u"order by", K) + u" " + IndentSubsequentLines(S->GetOrderByPrettyText(), K + 1);
  }
  if (dmlshared::Present(S->GetLimitText())) {
    DmlNewLine(R);
    R += DmlPadSelect(u"limit", K) + u" " + IndentSubsequentLines(S->GetLimitText(), K + 1);
  }
  // The OPTION text is appended as it stands, neither padded nor indented.
  if (WideString option = S->GetOptionClauseText(); dmlshared::Present(option)) {
    DmlNewLine(R);
    R += option;
  }
}

}  // namespace dmlpp_cpp

using namespace dmlpp_cpp;

// ---------------------------------------------------------------------------
// INSERT
// ---------------------------------------------------------------------------

void TInsertSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TInsertSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TInsertSqlStatement*>(Node());
  PrintParsed(s, Text, [s] {
    // K is the keyword column: 11 is the length of "insert into", 6 that of "insert".
    const int K = s->WithInto ? 11 : 6;
    WideString keyword = dmlshared::PrettyText(s->InsertKeyword());
    // TOP joins the keyword, so the whole "insert top (n) into" is padded to K.
    if (s->TopClause != nullptr) keyword += u" " + s->TopClause->GetAsPrettyText();
    if (s->WithInto) keyword += u" " + dmlshared::PrettyText(s->IntoKeyword());
    // The table's later lines are indented K+1, under the first character after the keyword and
    // its space.
    WideString R = DmlPad(keyword, K) + u" " + IndentSubsequentLines(dmlshared::PrettyOf(s->Table), K + 1);

    // The column list is printed between the Table node's tokens 0 and 1, and that part gets its
    // own line.
    WideString part = dmlshared::PrettyText(dmlshared::TokenAt(s->Table, 0));
    WideString columns;
    for (int i = 0; i < s->Fields->Count(); ++i) {
      TLzField* f = s->Fields->GetFields(i);
      if (i > 0) {
        // A column without a separator token is joined with ",".
        const WideString sep = f->SeparatorToken != nullptr ? f->SeparatorToken->GetAsPrettyText() : WideString(u",");
        s->JoinByCommaOption(columns, sep, GlobalFmtOpt->Insert_Columnlist_Style == asWrapped, lfAfterComma, columns);
      }
      // Each column's later lines are indented to the current last-line length, so a multi-line
      // column stays under its own start.
      columns += IndentSubsequentLines(f->GetAsPrettyText(), LastLineLength(columns));
    }
    if (!columns.empty()) part += IndentSubsequentLines(columns, 1);
    part += dmlshared::PrettyText(dmlshared::TokenAt(s->Table, 1));
    // When the tokens and columns are all empty, no line is printed; otherwise the line starts
    // with K spaces to sit under the table name.
    if (!part.empty()) {
      DmlNewLine(R);
      R += WideString(static_cast<size_t>(K), u' ') + IndentSubsequentLines(part, K);
    }
    DmlOutputLine(s, R);
    DmlIncludeLine(s, R);
    TLz_Node* rest = s->RestNode();
    auto* root = s->InsertRoot();
    // ValueType chooses how the row source after the column list is printed.
    switch (s->ValueType) {
      case TInsertSqlStatement::ivtValue:
        DmlNewLine(R);
        R += DmlPad(dmlshared::PrettyText(dmlshared::TokenAt(rest, 0)), K);
        // Multi-row values come from MultiValues when it is filled, otherwise from rest's tokens 1
        // and 2; a single value list is printed between those two tokens, indented K+1.
        if (s->ValueRows()) {
          if (!s->MultiValues.empty()) R += IndentSubsequentLines(s->GetMultiValuesPrettyText(), K);
          else R += dmlshared::PrettyText(dmlshared::TokenAt(rest, 1)) + dmlshared::PrettyText(dmlshared::TokenAt(rest, 2));
        } else {
          R += dmlshared::PrettyText(dmlshared::TokenAt(rest, 1)) + IndentSubsequentLines(s->GetValueListPrettyText(), K + 1) +
               dmlshared::PrettyText(dmlshared::TokenAt(rest, 2));
        }
        break;
      case TInsertSqlStatement::ivtSubquery:
        DmlNewLine(R);
        R += s->GetValueListPrettyText();
        break;
      case TInsertSqlStatement::ivtMssqlDefaultValues:
        DmlNewLine(R);
        R += dmlshared::PrettyText(dmlshared::TokenAt(rest, 0)) + u" " + dmlshared::PrettyText(dmlshared::TokenAt(rest, 1));
        break;
      case TInsertSqlStatement::ivtMssqlExec:
        DmlNewLine(R);
        // With no insert root, the EXEC source prints as empty text.
        R += dmlshared::PrettyOf(root != nullptr ? root->ExecSource : nullptr);
        break;
      case TInsertSqlStatement::ivtOracleFuncTable:
      case TInsertSqlStatement::ivtOracleKeywordNode:
        DmlNewLine(R);
        R += dmlshared::PrettyText(root->ValuesToken) + u" " + dmlshared::PrettyOf(s->FormNode());
        break;
      case TInsertSqlStatement::ivtMysqlSetColumns:
        DmlNewLine(R);
        // The literal "set" is padded to K like the other keywords.
        R += DmlPad(u"set", K) + u" " + IndentSubsequentLines(s->GetSetColumnsPrettyText(), K + 1);
        break;
      default: break;
    }
    DmlIsolationLine(s, R);
    // Unlike DmlLinesFromWhere, INSERT tests only the RETURNING node, not its text.
    if (s->ReturningClause() != nullptr) {
      DmlNewLine(R);
      R += dmlshared::PrettyOf(s->ReturningClause());
    }
    // WithEnds prefixes the WITH clause and appends the terminator.
    return dmlshared::WithEnds(s, R, true);
  });
}

// ---------------------------------------------------------------------------
// UPDATE
// ---------------------------------------------------------------------------

void TUpdateSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TUpdateSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TUpdateSqlStatement*>(Node());
  PrintParsed(s, Text, [s] {
    const int K = 6;
    WideString keyword = dmlshared::PrettyText(s->UpdateKeyword());
    if (s->TopClause != nullptr) keyword += u" " + s->TopClause->GetAsPrettyText();
    // Several update targets print through GetUpdateTablesPrettyText; otherwise the single Table
    // node is printed.
    const WideString tables = s->UpdateTables.Count() > 0 ? s->GetUpdateTablesPrettyText() : dmlshared::PrettyOf(s->Table);
    WideString R = DmlPad(keyword, K) + u" " + IndentSubsequentLines(tables, K + 1);
    DmlIncludeLine(s, R);
    DmlNewLine(R);
    R += DmlPad(dmlshared::PrettyText(s->SetKeyword()), K) + u" " + IndentSubsequentLines(s->GetSetClausePrettyText(), K + 1);
    DmlOutputLine(s, R);
    // FROM is printed only when there are join tables to follow it.
    if (s->JoinTables.Count() > 0) {
      DmlNewLine(R);
      R += DmlPad(dmlshared::PrettyText(s->FromKeyword()), K) + u" " + IndentSubsequentLines(s->GetJoinTablesPrettyText(), K + 1);
    }
    auto* root = s->UpdateRoot();
    // LeftShift K+1 makes AND and OR continuation lines start at column 0 under left alignment.
    DmlLinesFromWhere(s, root != nullptr ? root->WhereKeywords : nullptr, K, K + 1, R);
    return dmlshared::WithEnds(s, R, true);
  });
}

// ---------------------------------------------------------------------------
// DELETE
// ---------------------------------------------------------------------------

void TDeleteSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TDeleteSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TDeleteSqlStatement*>(Node());
  PrintParsed(s, Text, [s] {
    int K = 6;
    WideString keyword = dmlshared::PrettyText(s->DeleteKeyword());
    if (s->TopClause != nullptr) keyword += u" " + s->TopClause->GetAsPrettyText();
    WideString R;
    // A non-empty DeleteTables means the targets were given as a list, as in DELETE t1, t2 FROM
    // ....
    if (s->DeleteTables.Count() > 0) {
      // Targets in a list: FROM on the first line unless the joined tables
      // follow a FROM of their own.
      const bool fromFirst = s->JoinTables.Count() == 0 || s->HasUsing;
      // With fromFirst, "delete from" becomes the keyword and K grows to 11, its length.
      if (fromFirst) {
        keyword += u" " + dmlshared::PrettyText(s->FirstFromKeyword());
        K = 11;
      }
      R = DmlPad(keyword, K) + u" " + IndentSubsequentLines(s->GetDeleteTablesText(), K + 1);
      if (s->JoinTables.Count() > 0) {
        DmlNewLine(R);
        // The joined tables follow USING when it was written, otherwise the first FROM. For
        // example, DELETE t1 FROM t1 JOIN t2 prints "delete" (K 6) with "from" on the next line.
        R += DmlPad(dmlshared::PrettyText(s->HasUsing ? s->UsingKeyword() : s->FirstFromKeyword()), K) + u" " +
             IndentSubsequentLines(s->GetUsingTablesText(), K + 1);
      }
    } else {
      // With a single target, FROM joins the keyword when its token exists. K becomes 11 only when
      // IsHasFrom is set.
      if (TSourceToken* from = s->FirstFromKeyword()) keyword += u" " + dmlshared::PrettyText(from);
      if (s->IsHasFrom) K = 11;
      R = DmlPad(keyword, K) + u" " + IndentSubsequentLines(dmlshared::PrettyOf(s->Table), K + 1);
      // OUTPUT is printed right after the table only in this single-target branch.
      DmlOutputLine(s, R);
      if (s->JoinTables.Count() > 0) {
        DmlNewLine(R);
        // Joined tables in this branch follow the second FROM keyword.
        R += DmlPad(dmlshared::PrettyText(s->SecondFromKeyword()), K) + u" " +
             IndentSubsequentLines(s->GetJoinTablesPrettyText(), K + 1);
      }
    }
    DmlIncludeLine(s, R);
    // The field list (GetAccessFieldsText covers Access) gets its own line only when there are
    // fields.
    if (s->Fields->Count() > 0) {
      DmlNewLine(R);
      R += s->GetFieldsPrettyText();
    }
    auto* root = s->DeleteRoot();
    // With FROM, LeftShift K+6 makes K+1-shift negative (for K 11: 12-17), so the clamp gives 0.
    // Without FROM it is K+1-(K+1)=0. Under left alignment, AND and OR therefore always start at
    // column 0.
    DmlLinesFromWhere(s, root != nullptr ? root->WhereKeywords : nullptr, K, s->IsHasFrom ? K + 6 : K + 1, R);
    return dmlshared::WithEnds(s, R, true);
  });
}
