// Expression and function-call printers.
#include "statements/common/exprpp.h"

#include <initializer_list>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "statements/common/pptext.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "statements/common/joinpp.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/simplestmts.h"

namespace exprpp_cpp {

using namespace pptext;
// A short name for the item's pretty text, used throughout the printers below.
WideString Pretty(TLzVisitedAbs* Item) { return ItemAsPrettyText(Item); }

bool IsSelectNode(const TLz_Node* Node) {
  // Both select node types count as a select operand.
  return Node != nullptr &&
         (Node->Nodetype == ntSelectStmt || Node->Nodetype == ntSelectSqlStatement);
}

// A select operand prints while its printing flag is set.
WideString OperandText(TLz_Node* Node) {
  if (Node == nullptr) return WideString();
  // The flag is set and not reset, so the select keeps printing in pretty mode afterwards.
  if (IsSelectNode(Node)) Node->PrettyPrinting = true;
  return Node->GetAsPrettyText();
}

// A function call printed with the live options of Parent.
WideString CallText(TLz_Node* Call, TFmtOptPP& Parent) {
  // A call without a TLz_FuncCallPP printer prints its own default pretty text, without the
  // parent's options.
  auto* printer = dynamic_cast<TLz_FuncCallPP*>(Call->Printer());
  if (printer == nullptr) return Call->GetAsPrettyText();
  // The call printer's own three options are saved, replaced by the parent's for this one print,
  // then restored. This happens on success and also when GetPrettyText throws, so later prints of
  // the call are unchanged.
  printer->SaveOptions();
  printer->CommaOption = Parent.CommaOption;
  printer->LinefeedsAndOr_option = Parent.LinefeedsAndOr_option;
  printer->Expression_List_Style = Parent.Expression_List_Style;
  WideString text;
  try {
    printer->GetPrettyText(text);
  } catch (...) {
    printer->RestoreOptions();
    throw;
  }
  printer->RestoreOptions();
  return text;
}

// The text of a comma chain: items follow their commas directly, a line break
// after every fourth comma. Walked link by link, not by recursion.
WideString CommaChainText(TLzCustomExpression* E) {
  // The chain nests to the right: "a,b,c,d,e" is a,(b,(c,(d,e))). Tracing it, a sets commas to 1;
  // b, c and d raise it to 2, 3 and 4. A line break follows d's comma, then e ends the text.
  WideString text = Pretty(E->lexpr) + PrettyToken(E->opname);
  int commas = 1;
  auto* link = dynamic_cast<TLzCustomExpression*>(E->rexpr.Peek());
  // A right operand that is not an expression ends the chain after one comma.
  if (link == nullptr) return text + Pretty(E->rexpr);
  while (link != nullptr && link->oper == Expr_Comma) {
    text += Pretty(link->lexpr) + PrettyToken(link->opname);
    if (++commas % 4 == 0) text += CRLF;
    auto* next = dynamic_cast<TLzCustomExpression*>(link->rexpr.Peek());
    if (next == nullptr) return text + Pretty(link->rexpr);
    link = next;
  }
  // The last link is not a comma, so it is printed whole.
  return text + Pretty(link);
}

WideString DottedChainText(TLzCustomExpression* E) {
  WideString text;
  // Items after the first are joined with "." and indented by the current last line's length, so
  // their continuation lines line up. A left operand that is not a list gives an empty start.
  if (auto* list = dynamic_cast<TLz_List*>(E->lexpr.Peek())) {
    for (size_t i = 0; i < list->Items.size(); ++i) {
      if (i == 0) {
        text = Pretty(list->Items[i]);
        continue;
      }
      text += u'.';
      text += IndentSubsequentLines(Pretty(list->Items[i]), LastLineLength(text));
    }
  }
  if (E->opname != nullptr) {
    // Only a "." or "(" operator appends the right operand; any other operator token adds nothing.
    if (E->opname->SourceCode == u".") text += u"." + Pretty(E->rexpr);
    else if (E->opname->SourceCode == u"(") text += u"(" + Pretty(E->rexpr) + u")";
  }
  return text;
}

// Operator words of the kinds whose operator is a run of own tokens or fixed.
bool OperatorIsOwnRun(TLzOpType Kind) {
  // These kinds are written as several tokens (NOT BETWEEN, IS NOT NULL...), so one token's text
  // is not enough.
  return Kind == Expr_NotBetween || Kind == Expr_NotIn || Kind == Expr_NotLike ||
         Kind == Expr_IsNull || Kind == Expr_IsNotNull;
}
// These kinds print fixed lower-case words whatever the source spelling.
const char16_t* FixedOperator(TLzOpType Kind) {
  switch (Kind) {
    case Expr_AtTimeZone: return u"at time zone";
    case Expr_DatetimeAtLocal: return u"at local";
    case Expr_DayToSecond: return u"day to second";
    case Expr_YearToMonth: return u"year to month";
    case Expr_DoubleStar: return u"**";
    default: return nullptr;
  }
}

WideString OperatorText(TLzCustomExpression* E) {
  if (OperatorIsOwnRun(E->oper)) {
    // The first of the expression's own tokens carries the run length for its pretty text. With no
    // own tokens, the operator token is printed.
    TSourceToken* first = E->OwnToken(0);
    if (first == nullptr) return PrettyToken(E->opname);
    first->EditRareLayout().PrettyRunLength = E->OwnTokenCount();
    return first->GetAsPrettyText();
  }
  if (const char16_t* fixed = FixedOperator(E->oper)) return fixed;
  return PrettyToken(E->opname);
}

// Places an operator by a line-feed option (0 break before, 1 after, 2 none).
void PlaceByLinefeedOption(WideString& Text, const WideString& Op, int Option, int AfterIndent) {
  // Any option other than 0, 1 or 2 adds neither the operator nor a space.
  switch (Option) {
    case 0:
      EnsureTrailingLineBreakInPlace(Text);
      Text += Spaces(AfterIndent) + Op;
      break;
    case 1:
      Text += u' ';
      Text += Op;
      EnsureTrailingLineBreakInPlace(Text);
      break;
    case 2:
      Text += u' ';
      Text += Op;
      break;
    default:
      break;
  }
}

// Appends E's operator and right operand to Text, the text of E's left operand.
void AppendOperatorAndRight(TLzCustomExpression* E, TFmtOptPP& Printer, WideString& text) {
  const WideString op = OperatorText(E);
  bool spaceAfter = false;
  // AND and OR are padded to three characters, so both take the same width.
  if (E->oper == Expr_AND || E->oper == Expr_OR) {
    const WideString padded = PadToWidth(3, op, false);
    switch (Printer.LinefeedsAndOr_option) {
      case lfbeforeAndOr:
        EnsureTrailingLineBreakInPlace(text);
        text += padded + u" ";
        break;
      case lfAfterAndOr:
        text += u" " + EnsureTrailingLineBreak(padded);
        break;
      case lfNolinebreak:
        text += u" " + padded + u" ";
        break;
      default:
        break;
    }
  } else if (op == u"%" || op == u"!") {
    text += op;
  } else if (op == u"||") {
    text += CRLF;
    text += op;
  } else if (E->oper == Expr_Arithmetic) {
    const int option = GlobalFmtOpt->MatheMaticalOption;
    const int indent = GlobalFmtOpt->GetIndentLen();
    // With option 1 the operator ends the line, and the next line is indented by one indent. In
    // that case no space follows, since the indent already precedes the right operand.
    if (option == 1) {
      PlaceByLinefeedOption(text, op, 1, 0);
      text += Spaces(indent);
    } else {
      PlaceByLinefeedOption(text, op, option, indent);
    }
    // No space follows when there is no left operand.
    spaceAfter = E->lexpr != nullptr && option != 1;
  } else {
    // A prefix operator at the start of the text gets no space before it, and unary operators get
    // none after.
    if (!text.empty()) text += u' ';
    text += op;
    spaceAfter = E->oper != Expr_Unary;
  }
  if (spaceAfter) text += u' ';
  // Group compare types 1 to 3 put their token, spaced, between the operator and the right
  // operand.
  if (E->Rare().groupcompareType >= 1 && E->Rare().groupcompareType <= 3)
    text += u" " + PrettyToken(E->Rare().GroupCompareToken) + u" ";
  if (E->rexpr == nullptr) return;
  // The right operand's later lines are indented to the current last line's length, so a
  // multi-line operand lines up under its start.
  WideString right = IndentSubsequentLines(OperandText(E->rexpr), LastLineLength(text));
  // A sign written against a negative operand would start a line comment
  // ("- -1" as "--1"): one space keeps them apart.
  if (!text.empty() && text.back() == u'-' && !right.empty() && right.front() == u'-') text += u' ';
  text += right;
}

// These are exactly the kinds ExpressionText prints through their own case. OperatorFormPrinter
// stops the spine walk at them, so they are printed whole as operands.
bool HasOwnForm(TLzOpType Kind) {
  switch (Kind) {
    case Expr_Parenthesis: case Expr_subquery: case Expr_FuncCall: case Expr_Rollup:
    case Expr_Cube: case Expr_GroupingSets: case Expr_Attr: case Expr_Typename: case Expr_Const:
    case Expr_Comma: case Expr_func_exprs: case Expr_Plsql_sql_condition:
    case Expr_Mssql_timestamp_literal: case Expr_DeterminedBy: case Expr_isoftype:
    case Expr_isoftype_list: case Expr_NotSupported:
      return true;
    default:
      return false;
  }
}

// The expression printer of Node when Node is a plain expression in operator
// form (not a class with a text of its own); nil otherwise.
TLzCustomExpressionPP* OperatorFormPrinter(TLz_Node* Node) {
  auto* e = dynamic_cast<TLzCustomExpression*>(Node);
  // An exact type match is required: subclasses of TLzCustomExpression are treated as operands,
  // not walked into.
  if (e == nullptr || typeid(*e) != typeid(TLzCustomExpression) || HasOwnForm(e->oper)) return nullptr;
  return dynamic_cast<TLzCustomExpressionPP*>(e->Printer());
}

// Left-deep chains (a OR b OR c ..., a + b + c ...) are the usual shape of
// long conditions: the left spine is walked in a loop, each level printed
// with its own printer's options, so that the text grows in one string and
// the nesting does not deepen along the chain.
WideString OperatorFormText(TLzCustomExpression* E, TFmtOptPP& Printer) {
  // For (a+b)+c, the spine is [E for +c, E for a+b]. The bottom level starts the text with "a".
  // The reverse loop then appends "+ b" and "+ c", each level using its own printer's options.
  std::vector<std::pair<TLzCustomExpression*, TFmtOptPP*>> spine{{E, &Printer}};
  while (TLzCustomExpressionPP* next = OperatorFormPrinter(spine.back().first->lexpr))
    spine.emplace_back(static_cast<TLzCustomExpression*>(spine.back().first->lexpr.Get()), next);
  auto [bottom, bottomPrinter] = spine.back();
  WideString text;
  if (TLz_Node* left = bottom->lexpr)
    text = left->Nodetype == ntFuncCall ? CallText(left, *bottomPrinter) : OperandText(left);
  for (auto level = spine.rbegin(); level != spine.rend(); ++level)
    AppendOperatorAndRight(level->first, *level->second, text);
  return text;
}

WideString ParenthesisText(TLzCustomExpression* E) {
  // Missing paren tokens fall back to literal parens, and an empty pair prints as "( )".
  const WideString open = E->Rare().LeftParenToken != nullptr ? PrettyToken(E->Rare().LeftParenToken) : u"(";
  const WideString close = E->Rare().RightParenToken != nullptr ? PrettyToken(E->Rare().RightParenToken) : u")";
  if (E->lexpr == nullptr) return open + u" " + close;
  const uint16_t tag = E->lexpr->Nodetype;
  // Attributes, constants and calls are printed without re-indenting their later lines.
  if (tag == ntAttr || tag == ntConst || tag == ntFuncCall) return open + Pretty(E->lexpr) + close;
  return open + IndentSubsequentLines(OperandText(E->lexpr), LastLineLength(open)) + close;
}

WideString IsOfTypeListText(TLzCustomExpression* E) {
  // Empty when the left operand is not the expected holder node.
  auto* holder = dynamic_cast<TLz_DummyNode*>(E->lexpr.Peek());
  if (holder == nullptr) return WideString();
  WideString text = u" " + Pretty(holder->Item1);
  if (holder->List1 != nullptr) {
    const size_t n = holder->List1->Items.size();
    for (size_t i = 0; i < n; ++i) {
      if (auto* item = dynamic_cast<TLz_DummyNode*>(holder->List1->Items[i])) {
        // Each listed type may have an optional leading node, spaced, before its name.
        if (item->Item1 != nullptr) text += Pretty(item->Item1) + u" ";
        text += Pretty(item->Attr);
      }
      // As with the ORDER BY items, each separator is stored on the next item.
      if (i + 1 < n) text += PrettyToken(ItemSeparator(holder->List1->Items[i + 1]));
    }
  }
  return text + Pretty(holder->Item2());
}

WideString ExpressionText(TLzCustomExpression* E, TFmtOptPP& Printer) {
  switch (E->oper) {
    case Expr_Parenthesis:
      return ParenthesisText(E);
    case Expr_subquery:
      return OperandText(E->lexpr);
    case Expr_FuncCall: {
      WideString text = Pretty(E->lexpr);
      // The suffix is appended in its raw source spelling, not in pretty form.
      if (E->opname != nullptr) text += u"." + E->opname->SourceCode;
      return text;
    }
    case Expr_Rollup:
    case Expr_Cube: {
      const WideString op = PrettyToken(E->opname);
      // The operand's later lines are indented by the keyword's source length; a missing keyword
      // gives 0.
      return op + IndentSubsequentLines(Pretty(E->lexpr),
                                        LastLineLength(E->opname ? E->opname->SourceCode : u""));
    }
    case Expr_GroupingSets: {
      const WideString op = PrettyToken(E->opname) + u" " + PrettyToken(E->Rare().SecondOpToken);
      // The source spellings are used only to measure how far the operand's later lines are
      // indented.
      const WideString plain = (E->opname ? E->opname->SourceCode : WideString()) + u" " +
                               (E->Rare().SecondOpToken ? E->Rare().SecondOpToken->SourceCode : WideString());
      return op + IndentSubsequentLines(Pretty(E->lexpr), LastLineLength(plain));
    }
    case Expr_Attr:
    case Expr_Typename:
    case Expr_Const:
      return Pretty(E->lexpr);
    case Expr_Comma:
      return CommaChainText(E);
    case Expr_func_exprs:
      return DottedChainText(E);
    case Expr_Plsql_sql_condition: {
      WideString text;
      // The expression's own tokens are concatenated without spaces added, each in its pretty
      // form.
      for (int i = 0; i < E->OwnTokenCount(); ++i) text += PrettyToken(E->OwnToken(i));
      return text;
    }
    case Expr_Mssql_timestamp_literal:
      // Four own tokens, with a space only between the second and the third.
      return PrettyToken(E->OwnToken(0)) + PrettyToken(E->OwnToken(1)) + u" " +
             PrettyToken(E->OwnToken(2)) + PrettyToken(E->OwnToken(3));
    case Expr_DeterminedBy:
      return Pretty(E->lexpr) + u" " + PrettyToken(E->opname) + u" " +
             PrettyToken(E->Rare().SecondOpToken) + u" " + Pretty(E->rexpr);
    case Expr_isoftype: {
      WideString text = Pretty(E->lexpr);
      for (int i = 0; i < E->OwnTokenCount(); ++i) text += u" " + PrettyToken(E->OwnToken(i));
      return text + Pretty(E->rexpr);
    }
    case Expr_isoftype_list:
      return IsOfTypeListText(E);
    case Expr_NotSupported:
      // Printed as this literal text, and no error is raised.
      return u"Not supported expression!";
    default:
      return OperatorFormText(E, Printer);
  }
}

}  // namespace exprpp_cpp

using exprpp_cpp::ExpressionText;
using exprpp_cpp::Pretty;
using pptext::PrettyToken;
using pptext::Spaces;

void TLzCustomExpressionPP::GetPrettyText(WideString& Text) {
  // When the owner check fails, Text is left as CheckOwnerClass made it and nothing is printed.
  if (!CheckOwnerClass(TLzCustomExpression::StaticClass(), Text)) return;
  // The guard is held for the whole print, including any nested expression printers it reaches.
  TLzNestingGuard guard;
  Text = ExpressionText(static_cast<TLzCustomExpression*>(Node()), *this);
}
