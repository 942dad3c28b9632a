/*
 * Gives the T-SQL parameter and DECLARE-item parse nodes their children walks, plain and pretty
 * texts, alignment marks and analysis, and holds small builders the grammar's actions call. Each
 * node has one Text method taking a pretty flag, and TextOf picks the pretty or plain text of each
 * part; GetAsText is the plain call, and the printers call the pretty one. A table variable's text
 * uses the fields its AnalyzeInStatement built, and falls back to the raw column definitions
 * before any analysis. MarkAlignTokens hands one token to the layout parent, which lines up the
 * marked tokens of sibling parameters or variables.
 */
#include "dialects/mssql/mssqlblocknodes.h"

#include "dialects/mssql/mssqlblockstmts.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/texthelpers.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/common/pptext.h"

namespace mssqlblocknodes_cpp {

WideString TextOf(TLzVisitedAbs* Item, bool PrettyForm) {
  return PrettyForm ? ItemAsPrettyText(Item) : ItemAsText(Item);
}

}  // namespace mssqlblocknodes_cpp

// ---- Parameters ----

bool _TMssql_opt_declaration_expr::ForEachChild(TLzChildFn Fn) {
  // Children go in source order: VARYING, then "(", the length and ")" only when a length exists,
  // then "=", the default and the mode token.
  Fn(VaryingToken);
  if (VaryingLength != nullptr) {
    Fn(VaryingLength->Item1);
    Fn(VaryingLength->Item2());
    Fn(VaryingLength->Item3());
  }
  Fn(EqualToken);
  Fn(DefaultValue);
  Fn(ModeToken);
  return true;
}

// VARYING and its length are joined with no space, as in VARYING(10). A default written over
// several lines has its later lines moved 3 columns, the width of " = " before it.
WideString _TMssql_opt_declaration_expr::Text(bool PrettyForm) {
  WideString t;
  if (VaryingToken != nullptr) t = mssqlblocknodes_cpp::TextOf(VaryingToken, PrettyForm);
  if (VaryingLength != nullptr)
    t += mssqlblocknodes_cpp::TextOf(VaryingLength->Item1, PrettyForm) + mssqlblocknodes_cpp::TextOf(VaryingLength->Item2(), PrettyForm) +
         mssqlblocknodes_cpp::TextOf(VaryingLength->Item3(), PrettyForm);
  // "=" is written only together with a default value, so an EqualToken without one leaves nothing
  // in the text.
  if (DefaultValue != nullptr)
    t += u" " + mssqlblocknodes_cpp::TextOf(EqualToken, PrettyForm) + u" " +
         IndentSubsequentLines(mssqlblocknodes_cpp::TextOf(DefaultValue, PrettyForm), 3);
  if (ModeToken != nullptr) t += u" " + mssqlblocknodes_cpp::TextOf(ModeToken, PrettyForm);
  return t;
}

WideString _TMssql_opt_declaration_expr::GetAsText() { return Text(false); }

// The tail's later lines move to the column after the text before it: for "@p int" (6 characters)
// that is column 7.
WideString _TMssql_ParameterDecl::GetAsText() {
  WideString t = ItemAsText(ParameterName);
  if (AsToken != nullptr) t += u" " + ItemAsText(AsToken);
  t += u" " + ItemAsText(DataType);
  if (DeclarationTail != nullptr)
    t += u" " + IndentSubsequentLines(DeclarationTail->GetAsText(), LastLineLength(t) + 1);
  return t;
}

// In the wrapped style, or without a layout parent, nothing is marked. Otherwise AS is added to
// the parent's align list, or the type's first token when AS is absent, so the stacked parameters'
// types share a column.
void _TMssql_ParameterDecl::MarkAlignTokens() {
  if (GlobalFmtOpt->Parameters_Style == asWrapped || LayoutParentOf(this) == nullptr) return;
  TSourceToken* mark = AsToken != nullptr ? AsToken : (DataType ? DataType->GetStartToken() : nullptr);
  if (mark == nullptr) return;
  LayoutParentOf(this)->AlignTokens().Add(mark);
}

// ---- DECLARE items ----

bool _TMssql_declare_var::ForEachChild(TLzChildFn Fn) {
  // A table variable (kind 2) visits TABLE, "(", the column definitions and ")" and stops. Any
  // other kind visits its type, then "=" and the value only when a value exists.
  Fn(VariableName);
  Fn(AsToken);
  if (VariableKind == 2) {
    Fn(TableToken);
    Fn(LParenToken);
    EnumNodeList(ColumnDefinitions, true, Fn);
    Fn(RParenToken);
    return true;
  }
  Fn(DataType);
  if (InitialValue != nullptr) {
    Fn(EqualToken);
    Fn(InitialValue);
  }
  return true;
}

WideString _TMssql_declare_var::Text(bool PrettyForm, int AlignWidth) {
  // The pretty form pads the name to AlignWidth, on the side the align option says, so a list's
  // types line up; the plain form writes the name as it is.
  WideString t = PrettyForm ? PadToWidth(AlignWidth, ItemAsPrettyText(VariableName),
                                         GlobalFmtOpt->ParamDecl_alignOption == aloLeft)
                            : ItemAsText(VariableName);
  t += u" ";
  if (AsToken != nullptr) t += u" " + mssqlblocknodes_cpp::TextOf(AsToken, PrettyForm) + u" ";
  if (VariableKind == 2) {
    // A table variable: the columns on the next line under the character
    // after "(", the table constraints on the line after, then ")".
    using mssqlblocknodes_cpp::TextOf;
    t += u" " + TextOf(TableToken, PrettyForm) + TextOf(LParenToken, PrettyForm);
    // c is the width of the last line up to and including "(", so the items below start under the
    // character after it.
    const int c = LastLineLength(t);
    WideString items;
    // After an analysis, the built fields are written, each after its own separator or after ","
    // when it has none. Before any analysis, the raw definition list is written instead.
    if (!ColumnFields.empty()) {
      for (size_t i = 0; i < ColumnFields.size(); ++i) {
        TSourceToken* sep = ColumnFields[i]->SeparatorToken;
        if (i > 0) items += sep != nullptr ? TextOf(sep, PrettyForm) : WideString(u",");
        items += IndentSubsequentLines(TextOf(ColumnFields[i].get(), PrettyForm), LastLineLength(items));
      }
    } else if (PrettyForm) {
      NodeListAsPrettyText(ColumnDefinitions, items);
    } else {
      NodeListAsText(ColumnDefinitions, items);
    }
    t = EnsureTrailingLineBreak(t) + pptext::Spaces(c) + IndentSubsequentLines(items, c);
    WideString constraints;
    for (size_t i = 0; i < TableConstraints.size(); ++i) {
      TSourceToken* sep = TableConstraints[i]->SeparatorToken;
      if (i == 0) {
        // The first constraint's separator is the comma that closes the column list, so it is
        // written after the last column when fields were built. Each later constraint gets its
        // separator and a space before it.
        if (!ColumnFields.empty() && sep != nullptr) t += u" " + TextOf(sep, PrettyForm);
      } else {
        constraints += (sep != nullptr ? TextOf(sep, PrettyForm) : WideString(u",")) + u" ";
      }
      constraints += IndentSubsequentLines(TextOf(TableConstraints[i], PrettyForm), LastLineLength(constraints));
    }
    // Constraints take the next line at column c. With none, that line holds only the padding, so
    // ")" lands under the items.
    t = EnsureTrailingLineBreak(t) + pptext::Spaces(c) + IndentSubsequentLines(constraints, c);
    return t + TextOf(RParenToken, PrettyForm);
  }
  t += IndentSubsequentLines(mssqlblocknodes_cpp::TextOf(DataType, PrettyForm), LastLineLength(t));
  if (InitialValue != nullptr) {
    t += u" " + mssqlblocknodes_cpp::TextOf(EqualToken, PrettyForm);
    // LastLineLength(t) + 1 counts the space before the value, so the value's later lines line up
    // under its first character.
    t += u" " + IndentSubsequentLines(mssqlblocknodes_cpp::TextOf(InitialValue, PrettyForm), LastLineLength(t) + 1);
  }
  return t;
}

WideString _TMssql_declare_var::GetAsText() {
  // A text the layout engine set takes precedence; the width is unused in the plain form.
  return !Layout().TextOverride.empty() ? Layout().TextOverride : Text(false, 0);
}

// Only a scalar or cursor variable with a value has a child to place. The anchor is the name, or
// "=" when the name is null.
void _TMssql_declare_var::LayoutChildren() {
  // The value's later lines move by its column from the variable's name (the
  // name, the type and "=" before it), so that a query or CASE written over
  // several lines stays under its own first line.
  if (VariableKind != 2 && InitialValue != nullptr)
    Layout(InitialValue, this, false, 0, 0, VariableName != nullptr ? VariableName : EqualToken, 0);
}

void _TMssql_declare_var::MarkAlignTokens() {
  // FieldListStyle answers asStacked, so this returns early only without a layout parent. A table
  // variable marks only its AS token, and marks nothing when AS is absent.
  if (mssqlblocks::FieldListStyle() != asStacked || LayoutParentOf(this) == nullptr) return;
  TSourceToken* mark = AsToken;
  if (mark == nullptr && VariableKind != 2 && DataType != nullptr) mark = DataType->GetStartToken();
  if (mark == nullptr) return;
  LayoutParentOf(this)->AlignTokens().Add(mark);
}

int32_t _TMssql_declare_var::AnalyzeInStatement(TCustomSqlStatement* AStatement) {
  // The lists are emptied first so that analysing again never doubles the fields; the owned fields
  // of the earlier run are freed here.
  ColumnFields.clear();
  TableConstraints.clear();
  // The initial value is analysed as SET's value is: a query in it is built
  // only by the analysis, and the texts write it from what that built.
  if (auto* value = dynamic_cast<TLzCustomExpression*>(InitialValue); value != nullptr && AStatement != nullptr)
    value->AnalyzeInStatement(AStatement, ckDeclareVariable, true, nullptr);
  if (AStatement == nullptr || VariableKind != 2 || VariableName == nullptr) return 0;
  // The name is tagged with object type 5 and clause kind 39, then added to the statement's table
  // tokens and registered with it. The method answers 0 on every path.
  VariableName->DBObjType = 5;
  VariableName->ClauseKind = 39;
  AStatement->TableTokens->Add(VariableName);
  AStatement->RegisterTableToken(this, VariableName, false);
  if (ColumnDefinitions == nullptr) return 0;
  // The field lists are filled below.
  ReportGain();
  for (TLzVisitedAbs* item : ColumnDefinitions->Items) {
    // Each column becomes an owned field of type 4 carrying the column's name, type, source node
    // and separator. Its constraints are analysed and added to the field, and its name is linked
    // to the variable as a column.
    if (auto* column = dynamic_cast<TLzColumnDef*>(item)) {
      auto field = std::make_unique<TLzField>();
      field->FieldType = 4;
      field->EditRare().ColumnNameToken = column->ColumnNameToken;
      field->EditRare().FieldDataType = column->ColumnType;
      field->SetSourceNode(column);
      field->SeparatorToken = column->SeparatorToken;
      if (column->ColumnConstraintList != nullptr)
        for (TLzConstraint* c : column->ColumnConstraintList->Items) {
          c->Analyze(this, AStatement, 64);
          field->ColumnConstraints->Add(c);
        }
      if (TSourceToken* name = column->ColumnNameToken) {
        name->DBObjType = 6;
        name->ClauseKind = 39;
        AStatement->LinkColumnToTable(field.get(), name, VariableName, false);
      }
      if (column->ComputedExpr != nullptr) {
        field->EditRare().ComputedExpr = column->ComputedExpr;
        field->EditRare().ComputedAsToken = column->ComputedToken1;
        LinkComputed(AStatement, column->ComputedExpr);
      }
      ColumnFields.push_back(std::move(field));
    } else if (auto* constraint = dynamic_cast<TLzConstraint*>(item)) {
      constraint->Analyze(this, AStatement, 64);
      TableConstraints.push_back(constraint);
    }
  }
  return 0;
}

// The callback answers true for every node, so the whole expression is visited. A bare name is
// linked as a column of the variable. In a function call, the function name is analysed, and each
// argument that is a source token is linked with this node as its owner.
void _TMssql_declare_var::LinkComputed(TCustomSqlStatement* AStatement, TLz_Node* Expression) {
  auto* e = dynamic_cast<TLzCustomExpression*>(Expression);
  if (e == nullptr) return;
  e->PreOrderTraverse([this, AStatement](TLz_Node* Node, bool) {
    auto* x = dynamic_cast<TLzCustomExpression*>(Node);
    if (x == nullptr) return true;
    auto link = [&](TSourceToken* name, TLz_Node* owner) {
      if (name == nullptr) return;
      name->DBObjType = 6;
      name->ClauseKind = 39;
      AStatement->LinkColumnToTable(owner, name, VariableName, false);
    };
    if (x->oper == Expr_Attr) {
      if (auto* a = dynamic_cast<TLz_Attr*>(x->lexpr.Peek())) link(a->GetNameToken(), a);
    } else if (x->oper == Expr_FuncCall) {
      auto* call = dynamic_cast<TLz_FuncCall*>(x->lexpr.Peek());
      if (call == nullptr) return true;
      if (auto* name = dynamic_cast<TLz_Attr*>(call->funcname)) name->Analyze(AStatement, this, 39);
      if (call->args != nullptr)
        for (TLzVisitedAbs* arg : call->args->Items) link(AsSourceToken(arg), this);
    }
    return true;
  });
}

int32_t _TMssql_declare_var::ClearReferences() {
  VariableName = nullptr;
  DataType = nullptr;
  VariableKind = 0;
  return 0;
}

// ---- Builders ----

namespace mssqlblocks {

// Does nothing when either node is null, when Wrapper is no _TMssqlStmt, or when it wraps no
// statement node. After the move, only the IF node holds the terminator.
void MoveTerminator(TLz_Node* IfNode, TLz_Node* Wrapper) {
  auto* w = dynamic_cast<_TMssqlStmt*>(Wrapper);
  if (IfNode == nullptr || w == nullptr || w->StmtNode == nullptr) return;
  IfNode->SetTerminatorToken(w->StmtNode->GetTerminatorToken());
  w->StmtNode->SetTerminatorToken(nullptr);
}

// UPDATE becomes the function name and the column a one-item argument list, with the parentheses
// as the call's tokens. The aggregate flags are cleared, since the call carries no *, DISTINCT or
// ALL.
TLz_Node* UpdateTest(TLzParserMssqlSql& P, TSourceToken* Update, TSourceToken* Open,
                     TSourceToken* Column, TSourceToken* Close) {
  TLz_FuncCall* call = P.Call(P.Attr(Update), P.List(P.NewAttrExpression(Column)), Open, Close);
  call->agg_star = 0;
  call->agg_distinct = 0;
  call->agg_all = 0;
  return P.Expr(Expr_FuncCall, nullptr, call, nullptr);
}

// Lowercasing makes the test ignore case, so "CURSOR" gives 1. A null type or type word gives 0,
// and kind 2 is never produced here.
uint8_t VariableKindOf(TLz_TypeName* Type) {
  if (Type == nullptr || Type->TypeWord1 == nullptr) return 0;
  return WideLowerCaseText(Type->TypeWord1->SourceCode) == u"cursor" ? 1 : 0;
}

// FUNCTION, "(", ")" and RETURNS become the node's own tokens in that order, and the printers read
// them as indices 0 to 3. A holder of kind 1 gives its Node1 as the return type. Any other kind
// keeps the holder itself as ReturnTable, whose own tokens and lists are read later.
TLz_Node* Function(TLzParserMssqlSql& P, TSourceToken* Create, TSourceToken* FunctionToken,
                   TLz_Node* Name, TSourceToken* Open, TLz_List* Parameters, TSourceToken* Close,
                   TSourceToken* Returns, TLz_Node* Result) {
  auto* f = P.NewNode<_TMssqlCreateFunction>();
  f->CreateToken = Create;
  f->FunctionName = Name;
  f->Parameters = Parameters;
  P.AddTokens(f, {FunctionToken, Open, Close, Returns});
  auto* h = static_cast<TLz_DummyNode*>(Result);
  f->ReturnKind = static_cast<uint8_t>(h->Int1);
  if (h->Int1 == 1) {
    f->ReturnType = static_cast<TLz_TypeName*>(h->Node1);
  } else {
    f->ReturnTable = h;
  }
  return f;
}

}  // namespace mssqlblocks
