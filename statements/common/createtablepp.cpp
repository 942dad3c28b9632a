// CREATE TABLE printer: the CREATE line, the columns and table constraints as
// a block indented by two with the column names padded to one width, then the
// vendor clauses.
#include <algorithm>

#include "core/texthelpers.h"
#include "nodes/constraints.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/createtablestatement.h"
#include "statements/common/ddlcommon.h"
#include "statements/common/ddlpp.h"
#include "statements/common/printingscope.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "statements/stmtdialect.h"

using namespace ddlcommon;

namespace createtablepp_cpp {

// Builds the whole text in R. Print moves R out at its end, so each object prints once.
class TCreateTablePrint {
 public:
  explicit TCreateTablePrint(TCreateTableSqlStatement* S) : S(S), Node(S->CreateRoot()) {}
  WideString Print();

 private:
  // A part is written after one space. A null part adds nothing, so optional clauses can be passed
  // without a check.
  void Append(TLzVisitedAbs* Part) {
    if (Part != nullptr) R += u" " + PrettyText(Part);
  }
  // A present part starts on a line of its own with no leading space.
  void OnNewLine(TLzVisitedAbs* Part) {
    if (Part == nullptr) return;
    EnsureTrailingLineBreakInPlace(R);
    R += PrettyText(Part);
  }
  // Indents the whole block by two: the first line gets two spaces and IndentSubsequentLines gives
  // the same indent to the rest.
  void InBlock(const WideString& X) {
    EnsureTrailingLineBreakInPlace(R);
    R += u"  " + IndentSubsequentLines(X, 2);
  }
  WideString Columns();
  WideString Constraints();

  TCreateTableSqlStatement* S;
  TLz_CreateTableStmt* Node;
  WideString R;
};

// In stacked style, w is the widest name, and each name after the first counts e more, where e is
// 1 or 2 for comma options 1 or 2. The first field gets AlignWidth w and the others w - e. Example
// with names "id" and "name" and comma option 1: w = max(2, 4 + 1) = 5, so the first field gets 5
// and the second 4.
WideString TCreateTablePrint::Columns() {
  const int count = S->ColumnCount();
  if (count == 0) return WideString();
  TLzFieldList* fields = S->Table->Fields.get();
  const bool stacked = GlobalFmtOpt->Misc_List_Style == asStacked;
  const int comma = GlobalFmtOpt->Createtable_Fieldlist_Comma;
  int w = 0;
  int e = 0;
  if (stacked) {
    w = LastLineLength(fields->GetFields(0)->GetFieldName());
    e = comma == 1 ? 1 : comma == 2 ? 2 : 0;
    for (int i = 1; i < count; ++i)
      w = std::max(w, static_cast<int>(fields->GetFields(i)->GetFieldName().size()) + e);
  }
  WideString l;
  for (int i = 0; i < count; ++i) {
    TLzField* field = fields->GetFields(i);
    // Each field after the first puts its own separator token in front, placed by the comma
    // option, on one line unless the style is stacked.
    if (i > 0) {
      field->JoinByCommaOption(l, PrettyText(field->SeparatorToken), !stacked,
                               static_cast<ILinefeedsCommaOption>(comma), l);
    }
    field->AlignWidth = stacked ? (i == 0 ? w : w - e) : 0;
    // A field that spans several lines has its continuation lines indented to the column where it
    // starts on the last line of l.
    l += IndentSubsequentLines(field->GetAsPrettyText(), LastLineLength(l));
  }
  return l;
}

// Each constraint after the first is preceded by its own separator token and then a line break, so
// every constraint starts a new line.
WideString TCreateTablePrint::Constraints() {
  WideString c;
  const auto& items = S->Table->TableConstraints.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      c += PrettyText(items[i]->SeparatorToken);
      EnsureTrailingLineBreakInPlace(c);
    }
    c += items[i]->GetAsPrettyText();
  }
  return c;
}

WideString TCreateTablePrint::Print() {
  R = PrettyText(S->RootToken(0));
  if (Node != nullptr && Node->TempKindNode != nullptr) {
    Append(Item(Node->TempKindNode, 1));
    Append(Item(Node->TempKindNode, 2));
  }
  Append(S->RootToken(1));
  if (Node != nullptr && Node->IfNotExistsNode != nullptr)
    for (int i = 1; i <= 3; ++i) Append(Item(Node->IfNotExistsNode, i));
  if (S->Table->TableNameAttr != nullptr) Append(S->Table->TableNameAttr);
  const bool elements = S->ColumnCount() > 0 || S->ConstraintCount() > 0;
  if (elements) Append(S->RootToken(2));
  WideString l = Columns();
  const WideString c = Constraints();
  // When columns come first, the separator of the first constraint joins the constraints to them,
  // or a single space if it has none. Without columns, no separator is written.
  if (!c.empty()) {
    WideString sep;
    if (S->ColumnCount() > 0) {
      TSourceToken* first = S->Table->TableConstraints.Items()[0]->SeparatorToken;
      sep = first != nullptr ? PrettyText(first) : WideString(u" ");
    }
    l = EnsureTrailingLineBreak(l + sep) + c;
  }
  if (!l.empty()) InBlock(l);
  if (elements) {
    if (Node != nullptr && Node->TrailingComma != nullptr) R += PrettyText(Node->TrailingComma);
    R += PrettyText(S->RootToken(3));
  }
  // The DB2 table options after the element list, each on a line of its own:
  // distribution, organization, DATA CAPTURE (its words), table spaces, OPTIONS.
  if (Node != nullptr) {
    OnNewLine(Node->VendorOption1);
    OnNewLine(Node->VendorOption2);
    if (TLz_Node* capture = AsNode(Node->VendorOption3)) {
      EnsureTrailingLineBreakInPlace(R);
      R += PrettyText(Item(capture, 1));
      Append(Item(capture, 2));
      Append(Item(capture, 3));
    }
    OnNewLine(Node->VendorOption4);
    OnNewLine(Node->VendorOption5);
  }
  if (Node != nullptr && TLzStatementDialect::AnswersOf(S->DbVendor).SupportsTableOptions()) {
    if (Node->MysqlTableOptions != nullptr && !Node->MysqlTableOptions->Items.empty()) {
      EnsureTrailingLineBreakInPlace(R);
      bool first = true;
      for (TLzVisitedAbs* item : Node->MysqlTableOptions->Items) {
        if (!first) {
          if (TSourceToken* sep = ItemSeparator(item)) R += PrettyText(sep);
          EnsureTrailingLineBreakInPlace(R);
        }
        first = false;
        R += PrettyText(item);
      }
    }
    Append(Node->LikeOpen);
    Append(Node->LikeToken);
    Append(Node->LikeTable);
    Append(Node->LikeClose);
  }
  if (S->OnCommitClause != nullptr)
    for (int i = 0; i < OwnTokenCount(S->OnCommitClause); ++i) Append(OwnToken(S->OnCommitClause, i));
  if (Node != nullptr) {
    OnNewLine(Node->StorageClause);
    if (Node->TextImageNode != nullptr) {
      Append(Item(Node->TextImageNode, 1));
      Append(Item(Node->TextImageNode, 2));
    }
  }
  auto property = [&](TLz_Node* Clause) {
    if (Clause != nullptr) InBlock(Clause->GetAsPrettyText());
  };
  if (S->TablePropertiesFirst) property(S->TableProperties);
  property(S->PhysicalProperties);
  if (!S->TablePropertiesFirst) property(S->TableProperties);
  if (S->SelectStmt != nullptr) {
    EnsureTrailingLineBreakInPlace(R);
    WideString p;
    if (TSourceToken* ignore = S->IgnoreReplaceKeywordToken()) p = PrettyText(ignore) + u" ";
    if (TSourceToken* as = S->AsKeywordToken()) p += PrettyText(as);
    if (!p.empty()) R += EnsureTrailingLineBreak(p);
    R += u"  " + IndentSubsequentLines(S->SelectStmt->GetAsPrettyText(), 2);
    // The options of a DB2 materialized query table.
    if (Node != nullptr) OnNewLine(Node->OptionPart);
  }
  return std::move(R);
}

}  // namespace createtablepp_cpp

// Prints nothing unless the owner is a CREATE TABLE statement. PrintParsed is given the printer to
// run as a function.
void TCreateTableSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TCreateTableSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TCreateTableSqlStatement*>(Node());
  PrintParsed(s, Text, [s] { return createtablepp_cpp::TCreateTablePrint(s).Print(); });
}
