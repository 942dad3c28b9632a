// A statement's text in a formatted document: source or formatted layout,
// comments before the first statement, comment removal, other-language code
// templates and the RTF document head and tail.
#include <string>

#include "core/gettextvisitor.h"
#include "core/highlighter.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/renderengine.h"
#include "core/texthelpers.h"
#include "platform/codepage.h"
#include "statements/driverstmts.h"
#include "statements/sqlstatement.h"

namespace stmtdocument_cpp {

WideString Num(int64_t n) { return Utf8ToWide(std::to_string(n)); }

// Text escaped so that it stands inside one string literal of the host
// language of a code format: everything that could end the literal or be
// interpolated in it.
WideString EscapeForCodeLiteral(WideStringView Text, int Format) {
  WideString out;
  out.reserve(Text.size() + Text.size() / 8);
  for (WideChar c : Text) {
    switch (Format) {
      case 1: case 2: case 5: case 6: case 7: case 9:  // C#, Java, C, PHP: backslash escapes
        if (c == u'\\' || c == u'"' || (Format == 9 && c == u'$')) out += u'\\';
        break;
      case 3: case 4:  // VB: a quote is doubled
        if (c == u'"') out += u'"';
        break;
      case 8:  // Pascal: an apostrophe is doubled
        if (c == u'\'') out += u'\'';
        break;
      default: break;
    }
    out += c;
  }
  return out;
}

WideString ExpandCodeTemplate(const WideString& Template, const WideString& VarName) {
  return WideReplace(WideReplace(Template, u"%varname%", VarName, rfReplaceAll), u"%linebreak%",
                     CRLF, rfReplaceAll);
}

}  // namespace stmtdocument_cpp

using namespace stmtdocument_cpp;

bool TCustomSqlStatement::RendersSourceLayout(int OutputFormat) const {
  return IsKeepLayoutFormat(OutputFormat) || !LaidOut || !IsParsed || SqlStatementType == 1 || ErrorCount > 0;
}

void TCustomSqlStatement::Render(int Format, bool IsFirst, bool IsLast, int Index) {
  if (SourceTokenList.GetCount() == 0) return;
  CreatePP();
  if (HasLayout()) {
    EditLayout().OutputText.clear();
    EditLayout().LineLength = 0;
  }
  if (IsRtfFormat(Format) && IsFirst) WriteRtfHeader();
  const bool source = RendersSourceLayout(Format);
  const bool removeComments = GlobalFmtOpt->remove_comment;
  int p = 0;
  auto tokenSteps = [&](TSourceToken* T) {
    // In VB a line comment starts a line of its own.
    if (Format == 3 && T->TokenType == ttDoubleHyphenComment && !Layout().OutputText.empty() &&
        Layout().OutputText.back() != u'\n') {
      EditLayout().OutputText += CRLF;
      EditLayout().LineLength = 0;
    }
    if (T->Layout().SpacesBefore > 0) EmitSpaces(this, T->Layout().SpacesBefore, Format, T->Layout().LinebreaksBefore > 0 || p > 0);
    RenderToken(this, T, Format);
    if (T->Layout().SpacesAfter > 0) EmitSpaces(this, T->Layout().SpacesAfter, Format, false);
    p = T->Layout().LinebreaksAfter;
    if (p > 0) EmitLinebreaks(this, p, Format);
  };
  auto sourceToken = [&](TSourceToken* T) {
    if (Format == 3 && T->TokenType == ttDoubleHyphenComment && !Layout().OutputText.empty() &&
        Layout().OutputText.back() != u'\n') {
      EditLayout().OutputText += CRLF;
      EditLayout().LineLength = 0;
    }
    RenderToken(this, T, Format);
  };
  // Comments that open the script come before the first statement.
  TSourceToken* first = SourceTokenList.GetSourceTokens(0);
  TSourceTokenList* container = first->Container;
  if (IsFirst && !removeComments && container != nullptr && first->ListIndex >= 0) {
    // Formatted, from the first comment: every token before the first statement belongs
    // to none (comments, layout and semicolons where no statement was open), and a
    // comment before a semicolon or a DB2 line continuation opens the script as well.
    int start = source ? 0 : -1;
    for (int i = 0; !source && i < first->ListIndex && i < container->GetCount(); ++i)
      if (container->GetSourceTokens(i)->IsComment()) {
        start = i;
        break;
      }
    // A line comment ends its line, also where the line break after it was laid on a
    // semicolon that is left out (the first token of a no-format region).
    bool lineCommentOpen = false;
    auto endLineComment = [&] {
      if (lineCommentOpen && p == 0) {
        p = 1;
        EmitLinebreaks(this, p, Format);
      }
      lineCommentOpen = false;
    };
    for (int i = start; start >= 0 && i < first->ListIndex && i < container->GetCount(); ++i) {
      TSourceToken* t = container->GetSourceTokens(i);
      if (t->TokenCode == 0) break;
      if (source) {
        sourceToken(t);
      } else if (t->IsComment()) {
        if (t->Layout().LinebreaksBefore > 0 && i != start && p == 0)
          EmitLinebreaks(this, t->Layout().LinebreaksBefore, Format);
        endLineComment();
        tokenSteps(t);
        lineCommentOpen = t->SourceCode.starts_with(u"--");
      }
    }
    endLineComment();
  }
  const int count = SourceTokenList.GetCount();
  for (int i = 0; i < count; ++i) {
    TSourceToken* t = SourceTokenList.GetSourceTokens(i);
    if (t->TokenCode == 0) break;
    const bool droppedComment = removeComments && t->IsComment() && t->DBObjType != 17;
    if (source) {
      if (!removeComments) {
        sourceToken(t);
      } else if (droppedComment) {
        // The line the comment stood on leaves no empty line.
        TSourceToken* next = i + 1 < count ? SourceTokenList.GetSourceTokens(i + 1) : nullptr;
        if (next != nullptr && next->TokenType == ttReturn && p > 0) next->TokenStatus = 5;
      } else if (t->TokenType == ttReturn) {
        if (t->TokenStatus == 5) continue;
        p = t->CountLinebreaks();
        RenderToken(this, t, Format);
      } else if (t->TokenType == ttWhiteSpace) {
        RenderToken(this, t, Format);
      } else {
        p = 0;
        sourceToken(t);
      }
      continue;
    }
    if (IsBreakOrBlank(t)) continue;
    if (droppedComment) {
      if (t->Layout().LinebreaksAfter > 0 && p == 0) {
        p = t->Layout().LinebreaksAfter;
        EmitLinebreaks(this, p, Format);
      }
      continue;
    }
    if (t->TokenType == ttSemicolon && IsCodeFormat(Format)) continue;
    if (t->Layout().LinebreaksBefore > 0) {
      if (p == 0)
        EmitLinebreaks(this, t->Layout().LinebreaksBefore, Format);
      else if (t->IsComment() && t->Layout().LinebreaksBefore > p)
        EmitLinebreaks(this, t->Layout().LinebreaksBefore - p, Format);
    }
    tokenSteps(t);
  }
  WrapInCodeTemplate(Format, Index);
  if (IsRtfFormat(Format) && IsLast) WriteRtfTrailer();
}

void TCustomSqlStatement::WrapInCodeTemplate(int Format, int Index) {
  if (!IsCodeFormat(Format)) return;
  const TLzFmtOpt& o = *GlobalFmtOpt;
  const WideString var = o.OutputVarname + (Index > 0 ? Num(Index) : WideString());
  WideString firstLine, eachFirst, eachLast, lastLast;
  auto take = [&](const WideString& A, const WideString& B, const WideString& C, const WideString& D) {
    firstLine = ExpandCodeTemplate(A, var);
    eachFirst = ExpandCodeTemplate(B, var);
    eachLast = ExpandCodeTemplate(C, var);
    lastLast = ExpandCodeTemplate(D, var);
  };
  switch (Format) {
    case 1: take(o.CSharpFirstLineStr, o.CSharpFirstCharOfEachLine, o.CSharpLastCharOfEachLine, o.CSharpLastCharOfLastLine); break;
    case 2: take(o.CSharpsbFirstLineStr, o.CSharpsbFirstCharOfEachLine, o.CSharpsbLastCharOfEachLine, o.CSharpsbLastCharOfLastLine); break;
    case 3: take(o.vbFirstLineStr, o.vbFirstCharOfEachLine, o.vbLastCharOfEachLine, o.vbLastCharOfLastLine); break;
    case 4: take(o.vbsbFirstLineStr, o.vbsbFirstCharOfEachLine, o.vbsbLastCharOfEachLine, o.vbsbLastCharOfLastLine); break;
    case 5: take(o.javaFirstLineStr, o.javaFirstCharOfEachLine, o.javaLastCharOfEachLine, o.javaLastCharOfLastLine); break;
    case 6: take(o.javasbFirstLineStr, o.javasbFirstCharOfEachLine, o.javasbLastCharOfEachLine, o.javasbLastCharOfLastLine); break;
    case 7: take(o.vcFirstLineStr, o.vcFirstCharOfEachLine, o.vcLastCharOfEachLine, o.vcLastCharOfLastLine); break;
    case 8: take(o.PascalFirstLineStr, o.PascalFirstCharOfEachLine, o.PascalLastCharOfEachLine, o.PascalLastCharOfLastLine); break;
    case 9: take(o.phpFirstLineStr, o.phpFirstCharOfEachLine, o.phpLastCharOfEachLine, o.phpLastCharOfLastLine); break;
    case 10:
      if (SqlStatementType == 19) {
        firstLine = u"EXEC SQL EXECUTE \r\n";
        lastLast = u"\r\nEND-EXEC;";
      } else {
        firstLine = u"EXEC SQL ";
      }
      break;
    case 11:
      firstLine = u"EXEC SQL \r\n";
      lastLast = u"\r\nEND-EXEC.";
      break;
    default: break;
  }
  // The SQL is escaped here, once per rendering, never in the tokens.
  const WideString sql = EscapeForCodeLiteral(Layout().OutputText, Format);
  std::vector<WideStringView> lines;
  size_t pos = 0;
  while (pos < sql.size()) {
    size_t brk = sql.find_first_of(u"\r\n", pos);
    if (brk == WideString::npos) {
      lines.push_back(WideStringView(sql).substr(pos));
      break;
    }
    lines.push_back(WideStringView(sql).substr(pos, brk - pos));
    pos = brk + 1;
    if (sql[brk] == u'\r' && pos < sql.size() && sql[pos] == u'\n') ++pos;
  }
  WideString result;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i == 0) result += firstLine;
    result += eachFirst;
    result += lines[i];
    result += i + 1 == lines.size() ? lastLast : eachLast;
    result += CRLF;
  }
  EditLayout().OutputText = std::move(result);
}

void TCustomSqlStatement::WriteRtfHeader() {
  TLzFmtOpt& o = *GlobalFmtOpt;
  const ICompactMode saved = o.CompactMode;
  o.CompactMode = cpmNone;
  auto put = [&](const WideString& Text) { EmitText(this, Text, 0, false, 21, true); };
  put(u"{\\rtf1\\ansi\\ansicpg0\\deff0\\deflang0\\deflangfe0");
  put(u"{\\fonttbl");
  put(u"{\\f0\\fnil\\fcharset1 " + AnsiToWide(o.HighlightingFontname) + u";}");
  put(u"{\\f1\\fnil\\fcharset1 Times New Roman;}");
  put(u"}");
  put(u"{\\colortbl;");
  for (const TLzHighlighterAttributes& a : o.HighlightingElements) {
    const int32_t rgb = ColorToRgbValue(a.Foreground);
    put(u"\\red" + Num(rgb & 0xFF) + u"\\green" + Num((rgb >> 8) & 0xFF) + u"\\blue" +
        Num((rgb >> 16) & 0xFF) + u";");
  }
  put(u"}");
  put(u"\r\n\\pard\\fi0\\li0\\ql\\ri0\\sb0\\sa0\\itap0");
  o.CompactMode = saved;
}

void TCustomSqlStatement::WriteRtfTrailer() { EmitText(this, u"}", 0, false, 21, true); }

// ---------------------------------------------------------------- driver statement part

int32_t TLzDriverStatementModel::StatementCount() { return FStatements ? FStatements->Count() : 0; }

TLz_Node* TLzDriverStatementModel::StatementNode(int32_t Index) {
  return FStatements->GetStatements(Index);
}

WideString TLzDriverStatementModel::TextFromParseTree() {
  WideString result;
  TLzGetTextVisitor visitor;
  const int n = StatementCount();
  for (int i = 0; i < n; ++i) {
    TCustomSqlStatement* statement = FStatements->GetStatements(i);
    if (!statement->IsParsed) continue;
    if (statement->GetErrorCount() > 0) {
      result += CRLF;
      result += statement->GetErrorMessages();
      continue;
    }
    visitor.Statement = statement;
    visitor.IncludeTerminator = false;
    visitor.Execute();
    if (i > 0) result += CRLF;
    result += visitor.Text;
    if (statement->DbVendor == 5 && statement->SqlStatementType == 592) result += CRLF;
  }
  return result;
}
