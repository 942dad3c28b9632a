// The token comparison of printed SELECTs: the significant tokens of a text
// and of its printed form must be the same.
#pragma once

#include <vector>

#include "core/tessaro.h"
#include "platform/textcompare.h"

namespace rescantest {

// Tokens the comparison counts: not blanks, comments or delimiters, and (as
// in the formatter's own check) no bracketed or braced names.
inline bool IsSignificant(const TSourceToken* T) {
  return T->IsSolid() && T->TokenType != ttSemicolon && T->TokenType != ttBracketedName &&
         T->TokenType != ttBracedName && T->TokenCode != 0;
}

// Upper-cased texts without blanks and line breaks (a printer may re-indent
// the lines of a multi-line literal).
inline std::vector<WideString> SignificantTexts(const TSourceTokenList& List) {
  std::vector<WideString> texts;
  for (TSourceToken* t : List.Items) {
    if (!IsSignificant(t)) continue;
    WideString text;
    for (WideChar c : WideUpperCaseText(t->SourceCode))
      if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') text += c;
    texts.push_back(std::move(text));
  }
  return texts;
}

// The significant tokens of Text as a fresh scan gives them.
inline std::vector<WideString> ScannedTexts(const WideString& Text) {
  TTessaro rescan(0);
  rescan.SetSqlText(Text);
  rescan.PrepareInput();
  rescan.Tokenize();
  return SignificantTexts(*rescan.SourceTokenList());
}

}  // namespace rescantest
