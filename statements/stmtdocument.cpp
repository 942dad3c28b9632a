// A statement's text in a formatted document: source or formatted layout,
// comments before the first statement, comment removal, other-language code
// templates and the RTF document head and tail.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/gettextvisitor.h"
#include "core/highlighter.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/lzstmttypes.h"
#include "core/renderengine.h"
#include "core/texthelpers.h"
#include "platform/codepage.h"
#include "statements/driverstmts.h"
#include "statements/simplestmts.h"
#include "statements/sqlstatement.h"
#include "statements/stmtdialect.h"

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

// One rendering of a statement's tokens into its output: the source
// layout or the laid-out one, the comments before the first statement and
// comment removal. Breaks counts the line breaks just written (0 after any
// other text).
class TStatementRender {
 public:
  TStatementRender(TCustomSqlStatement* Statement, int Format)
      : S(Statement), Format(Format), Source(Statement->RendersSourceLayout(Format)),
        RemoveComments(GlobalFmtOpt->remove_comment), Dialect(TLzDialect::AnswersOf(Statement->DbVendor)) {
    if (!Source && TPlainRender::Applies(Format)) Plain.emplace(S, Format);
  }

  // Flattened: the steps run per token.
  [[gnu::flatten]] void Run(bool WithLeadingComments) {
    if (WithLeadingComments) LeadingComments();
    if (Source) StartsTheLineLaidOut();
    const TLzTokenSlots& tokens = S->SourceTokenList.Items;
    const int count = Source ? WrittenCount() : static_cast<int>(tokens.size());
    for (int i = 0; i < count; ++i) {
      // The laid-out form passes blanks by: one whose token is not made stays so.
      TSourceToken* t = Source ? tokens[static_cast<size_t>(i)] : tokens.TokenUnlessUnmadeBlank(static_cast<size_t>(i));
      if (t == nullptr) continue;
      if (t->TokenCode == 0) break;
      if (Source) SourceLayoutToken(t, i + 1 < count ? S->SourceTokenList.GetSourceTokens(i + 1) : nullptr);
      else LaidOutToken(t);
    }
    if (Source) EndSourceLayout(count);
  }

 private:
  // In VB a line comment starts a line of its own.
  void VbCommentLine(TSourceToken* T) {
    if (Format != 3 || T->TokenType != ttDoubleHyphenComment) return;
    TRenderOutput out(S);
    if (!out.Empty() && out.Text.back() != u'\n') {
      out.Text += CRLF;
      S->EditLayout().LineLength = 0;
    }
  }

  // A statement written as it stands in a laid-out script starts the line
  // the layout gave it, also where no empty line separates statements
  // (InsertBlankLineInBatchSqls off) and the statement before it ends
  // without a line break: a SQL*Plus command or the "/" after a PL/SQL unit
  // is read only at a line's start.
  void StartsTheLineLaidOut() {
    if (!S->LaidOut || IsKeepLayoutFormat(Format)) return;
    const TSourceToken* start = S->GetStartToken();
    if (start == nullptr || start->Layout().LinebreaksBefore == 0) return;
    const TRenderOutput out(S);
    if (out.Text.empty() || EndsWithLineEnd(out.Text, Format)) return;
    Linebreaks(1);
  }

  // The statement's tokens written in the source layout: all of them, but
  // the blanks at their end where the statement after it, laid out, starts a
  // line there (blanks at a line end, which the next scan of the output
  // leaves out).
  int WrittenCount() const {
    const TLzTokenSlots& tokens = S->SourceTokenList.Items;
    const int count = static_cast<int>(tokens.size());
    if (!S->LaidOut || IsKeepLayoutFormat(Format)) return count;
    // (The end-of-input token a parser appends is not written.)
    int end = count;
    while (end > 0 && tokens[static_cast<size_t>(end) - 1]->TokenCode == 0) --end;
    if (end == 0) return count;
    TSourceToken* last = tokens[static_cast<size_t>(end) - 1];
    TSourceTokenList* list = last->Container();
    const int at = last->ListIndex;
    if (list == nullptr || at < 0 || at + 1 >= list->GetCount() || list->GetSourceTokens(at) != last) return count;
    TSourceToken* next = list->GetSourceTokens(at + 1);
    TCustomSqlStatement* owner = next->GetOwnerStatement();
    if (next->Layout().LinebreaksBefore == 0 || owner == nullptr) return count;
    // A statement after it written as it stands starts that line too where it
    // starts with that token (StartsTheLineLaidOut: a SQL*Plus command).
    if (owner->RendersSourceLayout(Format) && !(owner->LaidOut && owner->GetStartToken() == next)) return count;
    // (A comment removed there goes as well.)
    while (end > 0 && (tokens[static_cast<size_t>(end) - 1]->TokenType == ttWhiteSpace ||
                       Dropped(tokens[static_cast<size_t>(end) - 1])))
      --end;
    return end;
  }

  // A token as it stands in the source: a comment's later lines keep their
  // blanks, since its first line keeps its column.
  void AsInSource(TSourceToken* T) {
    VbCommentLine(T);
    if (T->TokenType == ttSlashStarComment && !IsHtmlFormat(Format) && !IsRtfFormat(Format)) CommentAsInSource(T);
    RenderToken(S, T, Format, false);
  }

  // A block comment written as it stands: its later lines keep their place
  // beyond its column, and move with it where its column in the output is
  // not the one it has in the source (what stood before it on its line is
  // not written). The passes after the layouts re-indented its text for the
  // laid-out form: the text as scanned is taken.
  void CommentAsInSource(TSourceToken* T) {
    if (!T->RareLayout().RawText.empty()) ChangeTokenText(T, WideString(T->RareLayout().RawText.View()));
    if (!IsReindentedComment(T)) return;
    const TRenderOutput out(S);
    const int to = WrittenColumn(out.Text);
    if (to < 0) return;
    const int from = SourceColumnOf(T);
    if (from != to)
      ChangeTokenText(T, IndentSubsequentLines(OutdentContinuationLines(T->SourceCode, from, TabColumns()), to));
  }

  // The pieces of the laid-out form.
  void Spaces(int Count, bool AtLineStart, bool CanWrap = true) {
    if (Plain)
      Plain->Spaces(Count, AtLineStart);
    else
      EmitSpaces(S, Count, Format, AtLineStart, CanWrap);
  }
  void Linebreaks(int Count) {
    if (Plain)
      Plain->Linebreaks(Count);
    else
      EmitLinebreaks(S, Count, Format);
  }

  // A token with the spaces and line breaks its layout gives it.
  void WithLayout(TSourceToken* T) {
    VbCommentLine(T);
    const TSourceToken::TLayout& marks = T->Layout();
    if (marks.SpacesBefore > 0) {
      // Compact mode breaks no line at the blanks before a token that stays
      // on the line of the token before it.
      const bool canWrap = Plain || GlobalFmtOpt->CompactMode != cpmugly || !StaysOnLineOfTokenBefore(S, T);
      Spaces(marks.SpacesBefore, marks.LinebreaksBefore > 0 || Breaks > 0, canWrap);
    }
    if (Plain)
      Plain->Token(T);
    else
      RenderToken(S, T, Format);
    // (Rendering may have made the token's record: its marks are read again.)
    if (T->Layout().SpacesAfter > 0) Spaces(T->Layout().SpacesAfter, false);
    Breaks = T->Layout().LinebreaksAfter;
    if (Breaks > 0) Linebreaks(Breaks);
  }

  // A token before the first statement that the laid-out form writes: a
  // comment, or the semicolon of an empty statement (left out, as every
  // semicolon, in the code formats).
  bool Leading(const TSourceToken* T) const {
    if (T->TokenType == ttSemicolon) return !IsCodeFormat(Format);
    return T->IsComment() && !Dropped(T);
  }

  // The index of the first token of Container written before First: all of
  // them for the source layout; with comments removed, from the first comment
  // kept (none is written before it); formatted, from the first comment or
  // semicolon (every token before the first statement belongs to none:
  // comments, layout and semicolons where no statement was open, and a
  // comment before a semicolon or a DB2 line continuation opens the script
  // as well); -1 for none.
  int LeadingStart(TSourceTokenList* Container, TSourceToken* First) const {
    if (Source && !RemoveComments) return 0;
    for (int i = 0; i < First->ListIndex && i < Container->GetCount(); ++i) {
      const TSourceToken* t = Container->GetSourceTokens(i);
      if (Source ? t->IsComment() && !Dropped(t) : Leading(t)) return i;
    }
    return -1;
  }

  // A line comment ends its line, also where the line break after it was
  // laid on a semicolon that is left out (the first token of a no-format region).
  void EndLineComment(bool& Open) {
    if (Open && Breaks == 0) {
      Breaks = 1;
      Linebreaks(Breaks);
    }
    Open = false;
  }

  // The semicolon of an empty statement: a semicolon, or one the split kept
  // as a comment.
  static bool EmptyStatement(const TSourceToken* T) {
    return T->TokenType == ttSemicolon || (T->IsComment() && T->SourceCode == u";");
  }

  // Comments and empty statements that open the script come before the
  // first statement. The semicolons of empty statements stand together, and
  // the statement starts a line after them.
  void LeadingComments() {
    TSourceToken* first = S->SourceTokenList.GetSourceTokens(0);
    TSourceTokenList* container = first->Container();
    if (container == nullptr || first->ListIndex < 0) return;
    const int start = LeadingStart(container, first);
    bool lineCommentOpen = false, semicolonLast = false, written = false;
    const TSourceToken* semicolon = nullptr;  // the last one written
    for (int i = start; start >= 0 && i < first->ListIndex && i < container->GetCount(); ++i) {
      TSourceToken* t = container->GetSourceTokens(i);
      if (t->TokenCode == 0) break;
      if (Source) {
        SourceLayoutToken(t, i + 1 < container->GetCount() ? container->GetSourceTokens(i + 1) : nullptr);
      } else if (Leading(t) && EmptyStatement(t)) {
        EndLineComment(lineCommentOpen);
        // One blank after a block comment on the line.
        if (written && !semicolonLast && Breaks == 0) Spaces(1, false);
        VbCommentLine(t);
        if (Plain)
          Plain->Token(t);
        else
          RenderToken(S, t, Format);
        Breaks = 0;
        semicolonLast = written = true;
        semicolon = t;
      } else if (Leading(t)) {
        if (t->Layout().LinebreaksBefore > 0 && i != start && Breaks == 0) Linebreaks(t->Layout().LinebreaksBefore);
        EndLineComment(lineCommentOpen);
        // A comment on a semicolon's line follows the blanks the semicolon
        // has after it, as after the semicolon that ends a statement.
        if (semicolonLast && Breaks == 0 && t->Layout().LinebreaksBefore == 0 && semicolon->Layout().SpacesAfter > 0)
          Spaces(semicolon->Layout().SpacesAfter, false);
        WithLayout(t);
        lineCommentOpen = t->SourceCode.starts_with(u"--");
        semicolonLast = false;
        written = true;
      }
    }
    EndLineComment(lineCommentOpen);
    // A first word read as it is only after the semicolon on its line (a SQL
    // Server GO read as a name) follows it there.
    const TSourceToken* firstSolid = first->IsSolid() ? first : first->NextSolidToken();
    if (semicolonLast && Breaks == 0 && StaysOnLineOfTokenBefore(S, firstSolid)) {
      Spaces(1, false);
      semicolonLast = false;
    }
    EndLineComment(semicolonLast);
  }

  // A comment the comment removal drops (not a hint, not code).
  bool Dropped(const TSourceToken* T) const {
    return RemoveComments && T->IsComment() && !Dialect.KeepsWhenCommentsRemoved(*T);
  }

  // Token t, followed by Next (nil after the last written), in the source
  // layout, comments removed when asked. The blanks before a token then
  // wait for it: those before a removed comment that ends its line go with
  // the comment (the scan leaves a blank at a line end out of the text, and
  // the output's next scan would).
  void SourceLayoutToken(TSourceToken* t, TSourceToken* Next) {
    if (!RemoveComments) {
      AsInSource(t);
    } else if (Dropped(t)) {
      // The line the comment stood on leaves no empty line.
      if (Next != nullptr && Next->TokenType == ttReturn && Breaks > 0) Next->TokenStatus = 5;
      BlanksBeforeDropped = true;
    } else if (t->TokenType == ttReturn) {
      WaitingBlanks(!BlanksBeforeDropped);
      if (t->TokenStatus == 5) return;
      Breaks = t->CountLinebreaks();
      RenderToken(S, t, Format);
    } else if (t->TokenType == ttWhiteSpace) {
      Waiting.push_back(t);
    } else {
      WaitingBlanks(true);
      Breaks = 0;
      AsInSource(t);
    }
  }

  // The blanks waiting for the next token, written or left out.
  void WaitingBlanks(bool Write) {
    if (Write)
      for (TSourceToken* blank : Waiting) RenderToken(S, blank, Format);
    Waiting.clear();
    BlanksBeforeDropped = false;
  }

  // After the statement's Count tokens in the source layout: blanks waiting
  // after a removed comment are left out where the line ends after them.
  void EndSourceLayout(int Count) {
    if (Waiting.empty()) return;
    // (The end-of-input token a parser appends is not written.)
    int end = Count;
    while (end > 0 && S->SourceTokenList.GetSourceTokens(end - 1)->TokenCode == 0) --end;
    bool lineEnds = true;
    if (end > 0) {
      const TSourceToken* last = S->SourceTokenList.GetSourceTokens(end - 1);
      const TSourceTokenList* list = last->Container();
      if (list != nullptr && last->ListIndex >= 0 && last->ListIndex + 1 < list->GetCount() &&
          list->GetSourceTokens(last->ListIndex) == last) {
        const TSourceToken* next = list->GetSourceTokens(last->ListIndex + 1);
        lineEnds = next->TokenCode == 0 || IsLineBreak(next);
      }
    }
    WaitingBlanks(!(BlanksBeforeDropped && lineEnds));
  }

  // A token of the statement in the laid-out form: breaks and blanks come
  // from the layout, a dropped comment keeps the line break after it (the
  // passes after the layouts leave it one only in a no-format region), code
  // formats leave out semicolons.
  void LaidOutToken(TSourceToken* T) {
    if (IsBreakOrBlank(T)) return;
    if (Dropped(T)) {
      if (T->Layout().LinebreaksAfter > 0 && Breaks == 0) {
        Breaks = T->Layout().LinebreaksAfter;
        Linebreaks(Breaks);
      }
      return;
    }
    if (T->TokenType == ttSemicolon && IsCodeFormat(Format)) return;
    if (T->Layout().LinebreaksBefore > 0) {
      if (Breaks == 0)
        Linebreaks(T->Layout().LinebreaksBefore);
      else if (T->IsComment() && T->Layout().LinebreaksBefore > Breaks)
        Linebreaks(T->Layout().LinebreaksBefore - Breaks);
    }
    WithLayout(T);
  }

  TCustomSqlStatement* S;
  const int Format;
  const bool Source;
  const bool RemoveComments;
  const TLzDialect& Dialect;
  // Set for the laid-out form in the plain and code formats outside compact mode.
  std::optional<TPlainRender> Plain;
  int Breaks = 0;
  // The source layout with comments removed: the blanks not written yet, and
  // whether a removed comment came among them.
  std::vector<TSourceToken*> Waiting;
  bool BlanksBeforeDropped = false;
};

}  // namespace stmtdocument_cpp

using namespace stmtdocument_cpp;

bool TCustomSqlStatement::RendersSourceLayout(int OutputFormat) const {
  return IsKeepLayoutFormat(OutputFormat) || !LaidOut || !IsParsed || SqlStatementType == stUnknown || ErrorCount > 0;
}

void RenderStatementDocument(TCustomSqlStatement& S, int Format, bool IsFirst, bool IsLast, int Index,
                             bool WithLeadingComments) {
  if (S.SourceTokenList.GetCount() == 0) return;
  S.CreatePP();
  if (S.HasLayout()) S.EditLayout().LineLength = 0;
  // Rendered into its own text, the statement starts a line; into a run's
  // text, it goes on with the line there.
  if (TRenderInto::Of(&S) == nullptr) StartCompactLine();
  ClearRendered(&S);
  if (IsRtfFormat(Format) && IsFirst) S.WriteRtfHeader();
  TStatementRender(&S, Format).Run(WithLeadingComments);
  S.WrapInCodeTemplate(Format, Index);
  if (IsRtfFormat(Format) && IsLast) S.WriteRtfTrailer();
}

void TCustomSqlStatement::Render(int Format, bool IsFirst, bool IsLast, int Index) {
  RenderStatementDocument(*this, Format, IsFirst, IsLast, Index, IsFirst);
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
      if (SqlStatementType == stPlsqlBlock) {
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
  const WideString sql = EscapeForCodeLiteral(RenderedText(this), Format);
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
  ReplaceRendered(this, result);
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

WideString TLzDriverStatementModel::ScriptCommentsText(int32_t Format) {
  TSourceTokenList* tokens = Driver.SourceTokenList();
  if (tokens == nullptr) return WideString();
  // The comments and empty statements and what stands between them, from the
  // first comment or semicolon to the last token before the trailing blanks:
  // a statement of no kind renders them in its source layout, with no script
  // part before them. Comments to be removed are passed by.
  const bool removed = GlobalFmtOpt->remove_comment;
  const TLzDialect& dialect = TLzDialect::AnswersOf(Driver.GetVendor());
  int first = -1, last = -1;
  for (int i = 0; i < tokens->GetCount(); ++i) {
    TSourceToken* t = tokens->GetSourceTokens(i);
    if (t->TokenCode == 0) break;
    if (IsBreakOrBlank(t) || (removed && t->IsComment() && !dialect.KeepsWhenCommentsRemoved(*t))) continue;
    if (first < 0 && (t->IsComment() || t->TokenType == ttSemicolon)) first = i;
    if (first >= 0) last = i;
  }
  if (first < 0) return WideString();
  TUnknownSqlStatement holder(Driver.GetVendor());
  // Listed only: the tokens keep their owner statement (none).
  for (int i = first; i <= last; ++i) holder.SourceTokenList.Add(tokens->GetSourceTokens(i));
  RenderStatementDocument(holder, Format, true, true, 0, false);
  return holder.Layout().OutputText;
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
    if (TLzStatementDialect::AnswersOf(statement->DbVendor).TreeTextBreaksAfterType(statement->SqlStatementType))
      result += CRLF;
  }
  return result;
}
