// SELECT printer.
#include "statements/common/selectpp.h"

#include "core/texthelpers.h"
#include "statements/common/pptext.h"
#include "statements/common/printingscope.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"

namespace selectpp_cpp {

using namespace pptext;
// The keyword token's text, or Default when the tree has no such token (a
// clause a client set as text on a statement without it).
WideString KeywordText(TSourceToken* Token, const char16_t* Default) {
  return Token != nullptr ? Token->GetAsPrettyText() : WideString(Default);
}
// A text of one blank counts as empty, so a clause whose text is a single space prints nothing.
bool SelectNotBlank(const WideString& Text) { return !Text.empty() && Text != u" "; }

// One indent unit: IndentLen spaces, or under UseTab as many tabs as TabSize
// goes into IndentLen and the rest in spaces (all spaces for TabSize 0).
WideString IndentUnit() {
  const int len = GlobalFmtOpt->GetIndentLen();
  const int tab = GlobalFmtOpt->GetTabSize();
  // Spaces are used when tabs are off or TabSize is not positive. For example, IndentLen 10 with
  // TabSize 4 gives two tabs and two spaces; IndentLen 4 with TabSize 8 gives no tab and four
  // spaces.
  if (!GlobalFmtOpt->UseTab || tab <= 0) return Spaces(len);
  return Chars(u'\t', len / tab) + Spaces(len % tab);
}

class TSelectPrint {
 public:
  // A opening parentheses come before the query and are closed by Terminator. B inner ones are
  // closed earlier, before ORDER BY, OPTION, or after a set operation's right branch.
  explicit TSelectPrint(TSelectSqlStatement* S)
      : S(S), Node(S->SelectRoot()), A(S->WithParenthesis), B(S->WithParenthesisBeforeOrderby),
        AlignLeft(GlobalFmtOpt->Select_keywords_alignOption == aloLeft) {}

  WideString Print();

 private:
  void SetOperationForm();
  void ValuesForm();
  void QueryForm();
  // The steps of QueryForm, in output order.
  void Head();
  void SelectList();
  void IntoClause();
  void FromClause();
  void WhereClause();
  void GroupByClause();
  void OrderByClause();
  void Tails();
  void KeywordWidthByClauses();
  void NewLine() { EnsureTrailingLineBreakInPlace(R); }
  // Keyword padded to the keyword column, then one space.
  WideString Pad(const WideString& Keyword) const { return PadToWidth(W, Keyword, AlignLeft) + u" "; }
  // A clause line: new line, Prefix spaces, the padded keyword, Body indented
  // under its first character.
  void ClauseLine(int Prefix, const WideString& Keyword, const WideString& Body, int Shift = 0) {
    NewLine();
    // Body's later lines start at Prefix + W + 1 - Shift. With Prefix 0, W 6 and no shift they
    // start at column 7, under the body's first character.
    R += Spaces(Prefix) + Pad(Keyword) + IndentSubsequentLines(Body, Prefix + W + 1 - Shift);
  }
  void Tail(const WideString& Text) {
    NewLine();
    // A tail's lines all stand at column A.
    R += Spaces(A) + IndentSubsequentLines(Text, A);
  }
  void Terminator() {
    R += Chars(u')', A);
    if (S->TerminatorToken != nullptr) R += S->TerminatorToken->GetAsPrettyText();
  }
  WideString CtePrefix() {
    return S->CTE != nullptr ? EnsureTrailingLineBreak(S->CTE->GetAsPrettyText()) : WideString();
  }

  TSelectSqlStatement* S;
  TLz_SelectStmt* Node;
  const int A;
  const int B;
  const bool AlignLeft;
  // W is the keyword column width; 6 unless KeywordWidthByClauses widens it.
  int W = 6;
  int O = 0;  // the query's indent (its IndentOffset), set by QueryForm
  WideString R;
};

WideString TSelectPrint::Print() {
  // The width is set first, because every form pads keywords with it. Set operations are printed
  // before the Node test and use accesses that tolerate a nil Node.
  KeywordWidthByClauses();
  if (S->IsSetOperation()) {
    SetOperationForm();
    return std::move(R);
  }
  if (Node == nullptr) return WideString();
  R = CtePrefix();
  // QueryForm reads the query's indent back from the statement's layout after this call.
  S->SetIndentOffset(A + B);
  if (S->ValuesClause() != nullptr) ValuesForm();
  else QueryForm();
  return std::move(R);
}

void TSelectPrint::KeywordWidthByClauses() {
  W = 6;
  // Only left-aligned keywords widen the column: 8 for "group by", 12 for "group by all". ORDER BY
  // sets 8 last, so it replaces 12 when both clauses occur.
  if (S->GroupbyClause != nullptr && AlignLeft) W = S->GroupbyClause->AllToken != nullptr ? 12 : 8;
  if (S->SortClause != nullptr && AlignLeft) W = 8;
}

void TSelectPrint::SetOperationForm() {
  const int t = A + B;
  // t opening parentheses come before the left branch. Both branches indent their later lines by
  // t.
  R = Chars(u'(', t);
  R += IndentSubsequentLines(S->LeftStmt() != nullptr ? S->LeftStmt()->GetAsPrettyText() : WideString(), t);
  NewLine();
  R += Spaces(t) + PrettyToken(Node != nullptr ? Node->Rare().SetOperator : nullptr);
  if (Node != nullptr && Node->Rare().SetKeyword2 != nullptr) R += u" " + PrettyToken(Node->Rare().SetKeyword2);
  NewLine();
  R += Spaces(t) +
       IndentSubsequentLines(S->RightStmt() != nullptr ? S->RightStmt()->GetAsPrettyText() : WideString(), t);
  R += Chars(u')', B);
  if (WideString sort = S->GetSortClauseText(); !sort.empty()) {
    const TLzKeywordPair keywords = Node != nullptr ? Node->OrderByKeywords : TLzKeywordPair{};
    NewLine();
    // The sort items' later lines stand at A + 9, the width of "order by " with the default
    // keywords.
    R += Spaces(A) + KeywordText(keywords.First, u"order") + u" " + KeywordText(keywords.Second, u"by") + u" " +
         IndentSubsequentLines(sort, A + 9);
  }
  if (WideString limit = S->GetLimitClauseText(); SelectNotBlank(limit)) {
    auto* l = dynamic_cast<TLz_SelectLimitClause*>(S->LimitClause());
    const WideString keyword = KeywordText(l != nullptr ? l->LimitKeyword : nullptr, u"limit");
    NewLine();
    // The limit's later lines stand one past the keyword's last line, offset by A.
    R += Spaces(A) + keyword + u" " + IndentSubsequentLines(limit, LastLineLength(keyword) + A + 1);
  }
  if (WideString compute = S->GetComputeClausePrettyText(); SelectNotBlank(compute)) Tail(compute);
  if (WideString forUpdate = S->GetForUpdateClauseText(); !forUpdate.empty()) {
    NewLine();
    R += Spaces(A) + forUpdate;
  }
  if (WideString forClause = S->GetMssqlForClauseText(); SelectNotBlank(forClause)) {
    NewLine();
    R += Spaces(A) + forClause;
  }
  if (WideString fetch = S->GetFetchFirstClauseText(); SelectNotBlank(fetch)) Tail(fetch);
  if (WideString option = S->GetMssqlOptionClauseText(); SelectNotBlank(option)) {
    NewLine();
    R += Spaces(A) + option;
  }
  Terminator();
  // The CTE text is prepended after composing, so it stands before the opening parentheses.
  if (S->CTE != nullptr) R = CtePrefix() + R;
}

void TSelectPrint::ValuesForm() {
  R += Chars(u'(', A + B) + S->ValuesClause()->GetAsPrettyText();
  Terminator();
}

// A query: its head (SELECT, DISTINCT, options, TOP), the select list, then
// each clause on lines of its own at the query's indent, then the tails.
void TSelectPrint::QueryForm() {
  // Later clause lines in this form start at O.
  O = S->Layout().IndentOffset;
  Head();
  SelectList();
  IntoClause();
  FromClause();
  WhereClause();
  if (Node->Rare().HierarchicalClause != nullptr) {
    NewLine();
    R += Spaces(O) + IndentSubsequentLines(Node->Rare().HierarchicalClause->GetAsPrettyText(), O);
  }
  GroupByClause();
  if (WideString having = S->GetHavingClauseText(); SelectNotBlank(having))
    ClauseLine(O, KeywordText(Node->HavingKeyword, u"having"), having);
  OrderByClause();
  if (WideString limit = S->GetLimitClauseText(); SelectNotBlank(limit)) {
    auto* l = dynamic_cast<TLz_SelectLimitClause*>(S->LimitClause());
    ClauseLine(O, KeywordText(l != nullptr ? l->LimitKeyword : nullptr, u"limit"), limit);
  }
  Tails();
  Terminator();
}

void TSelectPrint::Head() {
  const bool newLineItems = GlobalFmtOpt->SelectItemInNewLine;
  const int indentLen = GlobalFmtOpt->GetIndentLen();
  // The head starts with all A + B opening parentheses, then SELECT padded to the keyword column.
  R += Chars(u'(', A + B) + Pad(KeywordText(S->SelectKeywordToken(), u"select"));
  const WideString distinct = S->GetSelectDistinctText();
  if (!distinct.empty()) {
    // With SelectItemInNewLine, DISTINCT goes on its own line, one indent unit in. Otherwise it
    // stays on the SELECT line.
    if (newLineItems) {
      NewLine();
      R += IndentUnit() + IndentSubsequentLines(distinct, indentLen);
    } else {
      R += distinct + u" ";
    }
  }
  if (S->SelectOptions() != nullptr) {
    NewLine();
    const WideString options = S->SelectOptions()->GetAsPrettyText();
    if (newLineItems) R += IndentUnit() + IndentSubsequentLines(options, indentLen);
    else R += Spaces(indentLen) + options + u" ";
  }
  if (WideString top = S->GetTopClauseText(); SelectNotBlank(top)) {
    // A blank separates TOP from a DISTINCT that stands on its own line.
    if (newLineItems && !distinct.empty()) R += u" ";
    // When the statement has a TOP clause but no stored TOP text, the clause's own pretty text is
    // printed instead.
    if (S->topclause() != nullptr && S->ClauseTexts().topclauseText.empty()) top = S->topclause()->GetAsPrettyText();
    R += IndentSubsequentLines(top, LastLineLength(R)) + u" ";
  }
}

// The select list: on a line of its own (SelectItemInNewLine, or after an
// optimizer hint), else after the head.
void TSelectPrint::SelectList() {
  const WideString list = S->GetSelectClausePrettyText();
  if (GlobalFmtOpt->SelectItemInNewLine) {
    NewLine();
    R += IndentUnit() + IndentSubsequentLines(list, GlobalFmtOpt->GetIndentLen());
  } else if (!S->HintText().empty()) {
    NewLine();
    // After a hint the list starts a line of its own at a fixed column 7, whatever W is.
    R += Spaces(7) + IndentSubsequentLines(list, 7);
  } else {
    R += IndentSubsequentLines(list, LastLineLength(R));
  }
}

void TSelectPrint::IntoClause() {
  WideString into = S->GetIntoClausePrettyText();
  if (!SelectNotBlank(into)) return;
  TLz_Node* keywords = Node->Rare().IntoKeywords;
  WideString keyword = KeywordText(OwnTokenAt(keywords, 0), u"into");
  // Bulk INTO appends the keywords node's own tokens 1 and 2 after the first keyword.
  if (S->IsBulkInto)
    keyword += u" " + PrettyToken(OwnTokenAt(keywords, 1)) + u" " + PrettyToken(OwnTokenAt(keywords, 2));
  // INTO is placed at A + B rather than at O.
  ClauseLine(A + B, keyword, into);
}

void TSelectPrint::FromClause() {
  if (S->GetFromClauseText().empty()) return;
  const WideString keyword = KeywordText(Node->FromKeyword, u"from");
  const WideString from = S->GetFromClausePrettyText();
  // FromClauseInNewLine gives FROM a line of its own. The from list follows on the next line, one
  // indent unit in.
  if (GlobalFmtOpt->FromClauseInNewLine) {
    NewLine();
    R += Spaces(O) + Pad(keyword);
    NewLine();
    R += IndentUnit() + IndentSubsequentLines(from, GlobalFmtOpt->GetIndentLen());
  } else {
    ClauseLine(O, keyword, from);
  }
}

// WHERE; with AndOrUnderWhere an AND or OR condition's later lines stand
// under its first operand.
void TSelectPrint::WhereClause() {
  if (!S->HasWhereClause()) return;
  int shift = 0;
  auto* where = dynamic_cast<TLzCustomExpression*>(S->WhereClause);
  if (GlobalFmtOpt->AndOrUnderWhere && where != nullptr &&
      (where->oper == Expr_AND || where->oper == Expr_OR))
    shift = AlignLeft ? W + 1 : 4;
  ClauseLine(O, KeywordText(WhereKeywordAt(Node->WhereKeywords, 0), u"where"),
             S->GetWhereClausePrettyText(), shift);
}

// GROUP BY: left-aligned keywords print both words as the keyword, right-
// aligned ones pad GROUP alone; WITH CUBE or ROLLUP after the items.
void TSelectPrint::GroupByClause() {
  WideString group = S->GetGroupbyClauseText();
  if (!SelectNotBlank(group)) return;
  TLzGroupBy* g = S->GroupbyClause;
  const WideString groupWord = KeywordText(g != nullptr ? g->GroupToken : nullptr, u"group");
  const WideString byWord = KeywordText(g != nullptr ? g->ByToken : nullptr, u"by");
  const WideString all = g != nullptr && g->AllToken != nullptr ? u" " + PrettyToken(g->AllToken) : WideString();
  const WideString items = g != nullptr ? g->GetItemsPrettyText() : group;
  // Left-aligned keywords pad "group by" (plus ALL) as one keyword. Right-aligned ones pad GROUP
  // alone and put BY in the body.
  if (AlignLeft) ClauseLine(O, groupWord + u" " + byWord + all, items);
  else ClauseLine(O, groupWord, byWord + all + u" " + items);
  if (g != nullptr && g->WithToken != nullptr)
    R += u" " + PrettyToken(g->WithToken) + u" " + PrettyToken(g->CubeRollupToken);
}

// ORDER BY closes the inner parentheses first and stands at their column.
void TSelectPrint::OrderByClause() {
  WideString sort = S->GetSortClauseText();
  if (!SelectNotBlank(sort)) return;
  // The B inner parentheses close before ORDER BY, which then stands at column A, outside them.
  R += Chars(u')', B);
  const WideString orderWord = KeywordText(Node->OrderByKeywords.First, u"order");
  const WideString byWord = KeywordText(Node->OrderByKeywords.Second, u"by");
  const WideString items = S->SortClause != nullptr ? S->GetSortClausePrettyText() : sort;
  if (AlignLeft) ClauseLine(A, orderWord + u" " + byWord, items);
  else ClauseLine(A, orderWord, byWord + u" " + items);
}

// The clauses after the query, each on a line of its own; OPTION closes the
// inner parentheses first.
void TSelectPrint::Tails() {
  // These tails print in this fixed order, each on a line at column A, and only when not blank.
  for (const WideString& tail : {S->GetComputeClausePrettyText(), S->GetFetchFirstClauseText(),
                                 S->GetForUpdateClauseText(), S->GetMssqlForClauseText()})
    if (SelectNotBlank(tail)) Tail(tail);
  if (WideString option = S->GetMssqlOptionClauseText(); SelectNotBlank(option)) {
    // OPTION closes the B inner parentheses before its line.
    R += Chars(u')', B);
    Tail(option);
  }
  for (const WideString& tail : {S->GetOptimizeForClauseText(), S->GetIsolationClauseText(),
                                 S->GetSubqueryRestrictionText()})
    if (SelectNotBlank(tail)) Tail(tail);
}

}  // namespace selectpp_cpp


void TSelectSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TSelectSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TSelectSqlStatement*>(Node());
  // Composition runs inside PrintParsed, so an unparsed statement gives empty text.
  PrintParsed(s, Text, [s] { return selectpp_cpp::TSelectPrint(s).Print(); });
}
