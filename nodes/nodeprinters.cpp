/*
 * Prints function calls and REFERENCES clauses in forms of their own. A call's head is its name,
 * its left parenthesis and any prefix word. Its body is either a type-first operand group or an
 * argument list wrapped past 40 columns. For DECODE, the list puts each search/result pair on a
 * line of its own. The body's later lines are indented to the head's width, then the extra words,
 * the right parenthesis and an optional trailer on its own indented line follow. A REFERENCES
 * clause prints as its plain text.
 */
#include "nodes/nodeprinters.h"

#include <initializer_list>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/parsenoderows.h"
#include "platform/textcompare.h"

namespace nodeprinters_cpp {

WideString Pretty(TLzVisitedAbs* Item) { return ItemAsPrettyText(Item); }
// A token's formatted text; empty for nil.
WideString PrettyToken(TSourceToken* Token) {
  return Token != nullptr ? Token->GetAsPrettyText() : WideString();
}
// Zero or a negative count gives an empty string rather than a length cast from a negative int.
WideString Spaces(int N) { return N > 0 ? WideString(static_cast<size_t>(N), u' ') : WideString(); }

bool IsDecode(const WideString& Name) { return CompareWideText(Name, u"decode") == 0; }

// The non-empty parts, one blank between each two.
WideString JoinPresentParts(std::initializer_list<WideString> Parts) {
  WideString text;
  for (const WideString& part : Parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += u' ';
    text += part;
  }
  return text;
}

// The text of one argument appended at Column.
WideString ArgumentText(TLzVisitedAbs* Item, int Column) {
  // Continuation lines are indented to Column, so a multi-line argument stays under its own first
  // character.
  if (TSourceToken* token = AsSourceToken(Item)) return IndentSubsequentLines(token->GetAsPrettyText(), Column);
  TLz_Node* node = AsNode(Item);
  if (node == nullptr) return WideString();
  switch (node->Nodetype) {
    // A cast type name is taken as printed, without re-indenting its later lines.
    case ntMySQLCastTypename:
      return node->GetAsPrettyText();
    case ntDummyTwoTokens: {
      auto* d = dynamic_cast<TLz_DummyNode*>(node);
      // A part that is missing leaves no blank behind ("count(*)").
      if (d != nullptr) return JoinPresentParts({Pretty(d->Item1), Pretty(d->Item2())});
      break;
    }
    // Token item, attribute and token item are joined by single blanks, and any missing one is
    // dropped.
    case ntDummyTokenAttrToken: {
      auto* d = dynamic_cast<TLz_DummyNode*>(node);
      if (d != nullptr) return JoinPresentParts({Pretty(d->Item1), Pretty(d->Attr), Pretty(d->Item2())});
      break;
    }
    default:
      break;
  }
  return IndentSubsequentLines(node->GetAsPrettyText(), Column);
}

// With lfAfterComma the separator stays on the line and a break follows it; with lfBeforeComma the
// break comes first. The with-space option also adds a blank after the separator; any other option
// keeps everything on one line.
void PlaceCallSeparator(WideString& Text, const WideString& Sep, int CommaOption) {
  switch (CommaOption) {
    case lfAfterComma:
      Text += Sep;
      EnsureTrailingLineBreakInPlace(Text);
      break;
    case lfBeforeComma:
      EnsureTrailingLineBreakInPlace(Text);
      Text += Sep;
      break;
    case lfbeforeCommaWithSpace:
      EnsureTrailingLineBreakInPlace(Text);
      Text += Sep + u" ";
      break;
    default:
      Text += Sep;
      break;
  }
}

WideString ArgumentListText(TLz_List* Args, bool Decode, int CommaOption) {
  WideString text;
  std::vector<TLzVisitedAbs*> items;
  // Nil items are dropped first, so the DECODE index test below counts only the arguments that are
  // present.
  for (TLzVisitedAbs* item : Args->Items)
    if (item != nullptr) items.push_back(item);
  // For DECODE, later lines start one column past the width of the first argument's last line; a
  // first argument "col1" gives four blanks, and with the one added blank the next pair starts at
  // column 5.
  const WideString pad = Decode && !items.empty() ? Spaces(LastLineLength(Pretty(items[0]))) : WideString();
  constexpr int Limit = 40;
  for (size_t i = 0; i < items.size(); ++i) {
    // Outside DECODE, a line already longer than 40 columns is broken before the next argument.
    if (!Decode && LastLineLength(text) > Limit) EnsureTrailingLineBreakInPlace(text);
    text += ArgumentText(items[i], LastLineLength(text));
    if (i + 1 == items.size()) break;
    // A separator is stored with the item that follows it, so it is taken from items[i + 1]; a
    // plain comma is used when there is none.
    TSourceToken* sepToken = TLz_FuncCall::ArgSeparator(items[i + 1]);
    const WideString sep = sepToken != nullptr ? sepToken->GetAsPrettyText() : WideString(u",");
    if (Decode) {
      // DECODE(e, s1, r1, s2, r2, d) gets indexes 0..5. The separators after 0, 1 and 3 stay
      // inline, and those after 2 and 4 break. So each search/result pair and the default start
      // lines of their own.
      if (i == 0 || i % 2 == 1) {
        text += sep;
        continue;
      }
      switch (CommaOption) {
        case lfAfterComma:
          text += sep;
          EnsureTrailingLineBreakInPlace(text);
          text += pad + u" ";
          break;
        case lfBeforeComma:
          EnsureTrailingLineBreakInPlace(text);
          text += pad + u" " + sep;
          break;
        case lfbeforeCommaWithSpace:
          EnsureTrailingLineBreakInPlace(text);
          text += pad + sep + u" ";
          break;
        default:
          text += sep;
          break;
      }
    } else if (GlobalFmtOpt->AllAlignStyleSet) {
      text += sep;
      if (LastLineLength(text) > Limit) EnsureTrailingLineBreakInPlace(text);
    } else {
      if (LastLineLength(text) > Limit) EnsureTrailingLineBreakInPlace(text);
      PlaceCallSeparator(text, sep, CommaOption);
    }
  }
  return text;
}

}  // namespace nodeprinters_cpp

using namespace nodeprinters_cpp;

void TLz_FuncCallPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TLz_FuncCall::StaticClass(), Text)) return;
  TLzNestingGuard guard;
  auto* call = static_cast<TLz_FuncCall*>(Node());
  // The name comes from the funcname node, or from the rare name token when there is no such node.
  WideString head = call->funcname != nullptr ? call->funcname->GetAsPrettyText()
                                              : PrettyToken(call->Rare().funcnametoken);
  // The DECODE test runs on the head before the parenthesis is appended.
  const bool decode = IsDecode(head);
  head += PrettyToken(call->LeftParen);
  if (call->ArgPrefixToken != nullptr) head += call->ArgPrefixToken->GetAsPrettyText() + u" ";
  WideString body;
  // In the type-first form, Word2 is printed only when Word1 is present, and it comes before
  // Word1. Each operand is preceded by its own separator token.
  if (call->IsTypeFirst()) {
    body = Pretty(call->Rare().TypeOperand);
    if (call->Rare().TypeOperandWord1 != nullptr) {
      if (call->Rare().TypeOperandWord2 != nullptr) body += u" " + PrettyToken(call->Rare().TypeOperandWord2);
      body += u" " + PrettyToken(call->Rare().TypeOperandWord1);
    }
    for (TLz_Node* operand : {call->Rare().Operand1, call->Rare().Operand2})
      if (operand != nullptr) body += PrettyToken(operand->SeparatorToken) + operand->GetAsPrettyText();
  } else if (call->args != nullptr) {
    body = ArgumentListText(call->args, decode, CommaOption);
  }
  WideString text = head;
  // The body is indented to the head's last-line width, so wrapped arguments line up after the
  // opening parenthesis.
  if (!body.empty()) text += IndentSubsequentLines(body, LastLineLength(head));
  if (call->Rare().ExtraWord1 != nullptr)
    text += u" " + PrettyToken(call->Rare().ExtraWord1) + u" " + PrettyToken(call->Rare().ExtraWord2);
  text += PrettyToken(call->RightParen);
  // A trailer goes on a new line, indented by the configured indent length, and its own later
  // lines are indented the same.
  if (call->Rare().Trailer != nullptr) {
    const int indent = GlobalFmtOpt->GetIndentLen();
    text = EnsureTrailingLineBreak(text) + Spaces(indent) +
           IndentSubsequentLines(call->Rare().Trailer->GetAsPrettyText(), indent);
  }
  Text = std::move(text);
}

void TLzConstraintRefClausePP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TLzConstraintRefClause::StaticClass(), Text)) return;
  // The clause is printed as its plain text, with no formatting of its own.
  Text = Node()->GetAsText();
}
