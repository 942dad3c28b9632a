#include "dialects/mssql/lzlexmssql.h"

#include "core/sourcetoken.h"
#include "lzlexmssql_tables.h"
#include "platform/textcompare.h"

namespace lzlexmssql {

struct TGlobalVariable {
  const char16_t* Name;
  int32_t Code;
};

#define TESSARO_GLOBAL_VARIABLE(name, code) {u"" #name, code},
const TGlobalVariable kGlobalVariables[] = {
#include "dialects/mssql/lzglobalvarsmssql.inc"
};
#undef TESSARO_GLOBAL_VARIABLE

#define TESSARO_KEYWORD_TABLE "dialects/mssql/lzkeywordsmssql.inc"
#include "core/lzkeywordrows.inc"

constexpr TLzOperatorCode kOperators[] = {
    kShiftLeftOperator,
    kShiftRightOperator,
    {u"*=", TLzLexerMssql::cStarEquals, ttMultiCharOperator},
    {u"=*", TLzLexerMssql::cEqualsStar, ttMultiCharOperator},
};

bool IsTwoCharComparison(WideStringView text) {
  return text == u"<=" || text == u"<>" || text == u">=" || text == u"!=" || text == u"!<" ||
         text == u"!>";
}

// Length of the comparison operator that begins an operator run: 2 for <= <>
// >= != !< !>, 1 for < and >, else 0.
size_t LeadingComparisonLength(WideStringView run) {
  if (run.size() >= 2 && IsTwoCharComparison(run.substr(0, 2))) return 2;
  if (!run.empty() && (run[0] == u'<' || run[0] == u'>')) return 1;
  return 0;
}

}  // namespace lzlexmssql

bool TLzLexerMssql::FindGlobalVariable(WideStringView Text, int32_t& Code) const {
  if (Text.size() < 3 || Text[0] != u'@' || Text[1] != u'@') return false;
  const WideStringView name = Text.substr(2);
  for (const lzlexmssql::TGlobalVariable& var : lzlexmssql::kGlobalVariables) {
    if (CompareWideText(var.Name, name) == 0) {
      Code = var.Code;
      return true;
    }
  }
  return false;
}

// After a run of string text: a line feed joins the run; a backslash joins it
// with the character after it, except a quote, which stays for the next match.
void TLzLexerMssql::ScanStringRunEnd() {
  const int32_t next = NextChar();
  if (next == u'\n') {
    AppendCharToBuffer(u'\n');
  } else if (next == u'\\') {
    AppendCharToBuffer(u'\\');
    const int32_t after = NextChar();
    if (after == u'\'')
      UnreadChar(u'\'');
    else if (after >= 0)
      AppendCharToBuffer(static_cast<WideChar>(after));
  } else if (next >= 0) {
    UnreadChar(static_cast<WideChar>(next));
  }
}

// A closing bracket or brace: doubled, it is part of the name; else it closes it.
void TLzLexerMssql::CollectDoubledOrClose(WideChar Closer) {
  const int32_t next = NextChar();
  if (next == Closer) {
    Collect();
    AppendCharToBuffer(Closer);
    return;
  }
  if (next >= 0) UnreadChar(static_cast<WideChar>(next));
  CloseLiteral(cIdentifier);
}

void TLzLexerMssql::ScanVariable() {
  int32_t code = 0;
  if (FindGlobalVariable(MatchText, code)) {
    LookupCode = code;
    ReturnToken(code);
  } else {
    ReturnToken(cVariable);
  }
}

// A word directly followed by a colon is a label, unless the colon begins "::".
void TLzLexerMssql::ScanLabel() {
  if (PeekChar() == u':') {
    TruncateMatch(MatchText.size() - 1);
    ScanWord(LookupCode);
  } else {
    ReturnToken(cLabel);
  }
}

// A run of operator characters: cut it where a comment begins, let trailing
// signs and what follows a comparison go to the next token, and code it.
void TLzLexerMssql::ScanOperatorRun() {
  const WideStringView run = MatchText;
  size_t n = run.size();
  // A comment opener inside the run ends it (the earlier of "/*" and "--").
  const size_t slashStar = run.find(u"/*");
  if (slashStar != WideStringView::npos) {
    const size_t dashes = run.find(u"--");
    CommentOpenPos = static_cast<int32_t>(slashStar) + 1;
    LineCommentPos = dashes == WideStringView::npos ? 0 : static_cast<int32_t>(dashes) + 1;
    n = (dashes != WideStringView::npos && dashes < slashStar) ? dashes : slashStar;
    if (n == 0) n = 1;
  }
  n = WithoutTrailingSigns(run, n);
  // A comparison keeps its own token before a variable, a temporary-table name,
  // a money literal, a placeholder or a bind variable.
  const size_t cmp = lzlexmssql::LeadingComparisonLength(run.substr(0, n));
  if (cmp > 0 && n > cmp && IsOneOf(run[cmp], u"@$#?:")) n = cmp;

  WorkLength = static_cast<int32_t>(n);
  int32_t code = cOperator;
  const WideChar first = run[0];
  if (n == 1 && (IsPunctuationChar(first) || first == u'@')) {
    code = first;
  } else if (n >= 2 && run[n - 2] == u'.') {
    n = 1;
    code = first;
  } else if (n >= 2 && IsOneOf(run[n - 2], u"*+-/<=>") &&
             (run[n - 1] == u':' || run[n - 1] == u'.')) {
    code = n == 2 ? first : int32_t{cOperator};
    --n;
  } else if (n >= 2 && run[n - 1] == u'@') {
    if (n == 2) {
      n = 1;
      code = first;
    } else if (run[n - 2] == u'@') {
      code = n == 3 ? first : int32_t{cOperator};
      n -= 2;
    } else {
      --n;
    }
  } else if (n > 2 && run[0] == u'|' && run[1] == u'|') {
    n = 2;
  } else if (n >= 2 && first == u'.' && (run[1] == u'*' || run[1] == u'#')) {
    n = 1;
    code = first;
  } else if (n == 2 && first == u'=' && run[1] != u'*') {
    n = 1;
    code = first;
  }
  TruncateMatch(n);
  if (code == cOperator && lzlexmssql::IsTwoCharComparison(MatchText)) code = cComparison;
  ReturnToken(code);
}

int32_t TLzLexerMssql::TypeText(uint8_t& Type, WideStringView Text, int32_t Code) {
  switch (Code) {
    case u'&':
    case u'|':
    case u'~': Type = ttAmpersandBarTilde; return Code;
    case cVariable: Type = ttSubstitutionVariable; return Code;
    case cLabel: Type = ttIdentifier; return Code;
    case cDoubleColon: Type = ttMultiCharOperator; return Code;
    default:
      if (Code >= 301 && Text.size() >= 2 && Text[0] == u'@' && Text[1] == u'@') {
        Type = ttKeyword;  // a global variable
        return Code;
      }
      return TypeShared(Type, Text, Code);
  }
}

TESSARO_DEFINE_DIALECT_SCANNER(TLzLexerMssql, MssqlLexTables::Tables, lzlexmssql::kKeywords,
                               lzlexmssql::kOperators);
