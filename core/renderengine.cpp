// Output rendering engine and the HTML and RTF token rendering.
#include "core/renderengine.h"

#include "core/highlighter.h"
#include "core/layoutengine.h"
#include "core/lzdialect.h"
#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "core/u_nodes.h"

namespace renderengine_cpp {

inline bool IsUgly() { return GlobalFmtOpt->CompactMode == cpmugly; }

// Runs of blanks and of line breaks as the plain and code formats write them,
// cut to the length asked (no text is made per call); HTML and RTF spell them
// their own way.
constexpr WideStringView PlainBlanks = u"                                                                ";
constexpr WideStringView PlainBreaks = u"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";

bool HasLineBreak(WideStringView Text) { return Text.find_first_of(u"\r\n") != WideStringView::npos; }

// Continuation lines of a multi-line token indented to the token's column.
void IndentContinuation(TLz_Node* Node, TSourceToken* Token) {
  ChangeTokenText(Token, IndentSubsequentLines(Token->SourceCode, GetTokenColumn(Node, Token, true)));
}

// The same in plain text, where Written holds what is written before the
// token: its column is read there, on the line as written (a statement
// written in its source layout may leave blanks at the start of the line of
// the one after it), unless a tab stands on that line.
void IndentContinuation(TLz_Node* Node, TSourceToken* Token, WideStringView Written) {
  const int column = WrittenColumn(Written);
  if (column < 0) {
    IndentContinuation(Node, Token);
    return;
  }
  ChangeTokenText(Token, IndentSubsequentLines(Token->SourceCode, column));
}

WideString Replaced(WideStringView Text, WideStringView Old, WideStringView New) {
  return WideReplace(Text, Old, New, rfReplaceAll);
}

const TLzHighlighterAttributes& Attr(int Element) {
  return GlobalFmtOpt->HighlightingElements[static_cast<size_t>(Element)];
}

void EmitCompactText(TLz_Node* Node, const TSourceToken* Token, WideStringView Text, int Width, bool IsBreak,
                     int Format, bool CanWrap);

// The width and wrap permission of one piece of a highlighted token.
void EmitPiece(TLz_Node* Node, TSourceToken* Token, WideStringView Text, bool IsBreak, int Format) {
  if (IsUgly() && !IsKeepLayoutFormat(Format))
    EmitCompactText(Node, Token, Text, LastLineLength(Token->SourceCode), IsBreak, Format,
                    CanBreakBefore(Node, Token));
  else
    EmitText(Node, Text, 0, IsBreak, Format, true);
}

WideString RtfEscaped(WideStringView Text) { return RtfEscapeText(Text, false, false); }

WideString TabsAsBlanks(WideStringView Text) {
  return Replaced(Text, u"\t", GlobalFmtOpt->InputTabAsSpaces());
}

}  // namespace renderengine_cpp

using namespace renderengine_cpp;

namespace renderengine_cpp {

// The innermost live TRenderInto of this thread; nil when none.
constinit thread_local TRenderInto* CurrentTarget = nullptr;

WideString& OutputOf(TLz_Node* Node, TRenderInto* Into) {
  return Into != nullptr ? Into->Buffer() : Node->EditLayout().OutputText.Mutable();
}

}  // namespace renderengine_cpp

TRenderInto::TRenderInto(TLz_Node* Node, WideString& Buffer)
    : Node(Node), Target(&Buffer), From(Buffer.size()), Outer(CurrentTarget) {
  CurrentTarget = this;
}

TRenderInto::~TRenderInto() { CurrentTarget = Outer; }

TRenderInto* TRenderInto::Of(const TLz_Node* Node) {
  return CurrentTarget != nullptr && CurrentTarget->Node == Node ? CurrentTarget : nullptr;
}

TRenderOutput::TRenderOutput(TLz_Node* Node) : TRenderOutput(Node, TRenderInto::Of(Node)) {}

TRenderOutput::TRenderOutput(TLz_Node* Node, TRenderInto* Into)
    : Text(OutputOf(Node, Into)), Start(Into != nullptr ? Into->Start() : 0) {}

WideStringView RenderedText(TLz_Node* Node) {
  if (TRenderInto* into = TRenderInto::Of(Node)) return WideStringView(into->Buffer()).substr(into->Start());
  return Node->Layout().OutputText;
}

void ClearRendered(TLz_Node* Node) {
  if (Node->HasLayout()) Node->EditLayout().OutputText.clear();
  if (TRenderInto* into = TRenderInto::Of(Node)) into->Buffer().resize(into->Start());
}

void ReplaceRendered(TLz_Node* Node, WideStringView Text) {
  TRenderOutput out(Node);
  out.Text.replace(out.Start, WideString::npos, Text);
}

void ChangeTokenText(TSourceToken* Token, WideString Text) {
  if (Text == Token->SourceCode) return;
  if (Token->RareLayout().RawText.empty()) Token->EditRareLayout().RawText = std::move(Token->SourceCode);
  Token->SourceCode = std::move(Text);
}

void TLz_Node::Render(int OutputFormat, bool /*IsFirst*/, bool /*IsLast*/, int /*Index*/) {
  RenderNodeRange(this, OutputFormat);
}

void RenderNodeRange(TLz_Node* Node, int Format) {
  if (Node == nullptr) return;
  TSourceToken* s = Node->GetStartToken();
  TSourceToken* e = Node->GetEndToken();
  if (s == nullptr || e == nullptr) return;
  if (Node->HasLayout()) Node->EditLayout().LineLength = 0;
  // Rendered into its own text, the node starts a line; into a run's text,
  // it goes on with the line there.
  if (TRenderInto::Of(Node) == nullptr) StartCompactLine();
  ClearRendered(Node);
  TSourceTokenList* list = s->Container();
  if (list == nullptr || e->Container() != list) {
    RenderToken(Node, s, Format);
    return;
  }
  int p = 0;
  for (int i = s->ListIndex; i >= 0 && i <= e->ListIndex && i < list->GetCount(); ++i) {
    // A blank whose token is not made is passed by as made.
    TSourceToken* t = list->Items.TokenUnlessUnmadeBlank(static_cast<size_t>(i));
    if (t == nullptr) continue;
    if (t->TokenCode == 0) break;
    if (IsBreakOrBlank(t)) continue;
    // Line breaks after the previous token win over those before this one.
    if (t->Layout().LinebreaksBefore > 0 && p == 0) EmitLinebreaks(Node, t->Layout().LinebreaksBefore, Format);
    if (t->Layout().SpacesBefore > 0)
      EmitSpaces(Node, t->Layout().SpacesBefore, Format, t->Layout().LinebreaksBefore > 0 || p > 0);
    RenderToken(Node, t, Format);
    if (t->Layout().SpacesAfter > 0) EmitSpaces(Node, t->Layout().SpacesAfter, Format, false);
    p = t->Layout().LinebreaksAfter;
    if (p > 0) EmitLinebreaks(Node, p, Format);
  }
}

bool EndsWithLineEnd(WideStringView Text, int Format) {
  if (IsHtmlFormat(Format)) Text = Text.ends_with(u"<br/>") ? Text.substr(0, Text.size() - 5) : WideStringView();
  else if (IsRtfFormat(Format)) Text = Text.ends_with(u"\\line ") ? Text.substr(0, Text.size() - 6) : WideStringView();
  return !Text.empty() && (Text.back() == u'\n' || Text.back() == u'\r');
}

void EmitLinebreaks(TLz_Node* Node, int Count, int Format) {
  if (Count <= 0) return;
  if (!IsHtmlFormat(Format) && !IsRtfFormat(Format) && static_cast<size_t>(Count) * 2 <= PlainBreaks.size()) {
    EmitText(Node, PlainBreaks.substr(0, static_cast<size_t>(Count) * 2), Count, true, Format, true);
    return;
  }
  WideString text;
  for (int i = 0; i < Count; ++i) {
    text += CRLF;
    if (IsHtmlFormat(Format)) text += u"<br/>";
    else if (IsRtfFormat(Format)) text += u"\\line ";
  }
  EmitText(Node, text, Count, true, Format, true);
}

void EmitSpaces(TLz_Node* Node, int Count, int Format, bool AtLineStart, bool CanWrap) {
  if (IsUgly()) {
    EmitText(Node, u" ", 1, false, Format, CanWrap);
    return;
  }
  if (Count <= 0) return;
  const int tab = GlobalFmtOpt->GetTabSize();
  // Tabs need a positive tab size; with size 0 the line start stays in blanks.
  if (AtLineStart && GlobalFmtOpt->UseTab && IsTabFormat(Format) && tab > 0) {
    if (Count / tab > 0)
      EmitText(Node, WideString(static_cast<size_t>(Count / tab), TabChar), Count, false, Format,
               true);
    EmitSpaces(Node, Count % tab, Format, false);
    return;
  }
  if (!IsHtmlFormat(Format) && !IsRtfFormat(Format) && static_cast<size_t>(Count) <= PlainBlanks.size()) {
    EmitText(Node, PlainBlanks.substr(0, static_cast<size_t>(Count)), Count, false, Format, true);
    return;
  }
  EmitText(Node, SpacesForFormat(Count, Format), Count, false, Format, true);
}

namespace renderengine_cpp {

// Text that starts as a line comment does: "--", or MySQL's "#".
bool IsLineCommentText(WideStringView Text) { return Text.starts_with(u"--") || Text.starts_with(u"#"); }

// The line compact mode writes. The statements of a run write one after the
// other into one text, and the line goes on from one to the next: it is
// carried as long as the text ends where its last piece ended. Blanks and the
// layout's line breaks are owed, not written: one blank is written before
// the next token on the line, none at a line's start or end, and a line
// broken before a token that does not fit takes the blank's place.
struct TCompactLine {
  const WideString* Buffer = nullptr;  // the text it writes to
  size_t End = 0;                      // that text's size after its last piece
  int64_t Length = 0;                  // the width of the line being written
  bool Blank = false;                  // a blank is owed before the next token
  WideStringView Blanks;               // the blanks owed as written (text of a command line), else one
  bool Break = false;                  // a line end is owed (one of a source layout)
  const TSourceToken* Last = nullptr;  // the last token written
  // The last blank on the line before a token that may start a line, and the
  // width before it: a token that may not start a line and does not fit
  // moves to a new line there, with what stands between.
  size_t BreakAt = WideString::npos;
  int64_t BreakWidth = 0;
  bool CommentLast = false;  // the last piece is a comment's (StandsApart)
};
constinit thread_local TCompactLine CompactLine;

// The line written to Out. Where Out does not end as its last piece left it
// (other text written there, or another text), a line starts: a node's
// rendering appends to a text what it renders into its own.
TCompactLine& CompactLineOf(WideString& Out) {
  TCompactLine& line = CompactLine;
  if (line.Buffer == &Out && line.End == Out.size()) return line;
  line = TCompactLine{};
  line.Buffer = &Out;
  line.End = Out.size();
  return line;
}

WideStringView LineEndText(int Format) {
  if (IsHtmlFormat(Format)) return u"\r\n<br/>";
  if (IsRtfFormat(Format)) return u"\r\n\\line ";
  return CRLF;
}

// A token whose line ends after it: a line comment compact mode writes as it
// stands, or a token whose text is one (DB2's script options). (The ';' of an
// empty statement, kept as a comment, is no line comment.)
bool EndsItsLine(const TSourceToken* T) {
  if (T->TokenType == ttDoubleHyphenComment) return IsLineCommentText(T->SourceCode.View()) && !WritesLineCommentAsBlock(T);
  return !T->IsComment() && T->SourceCode.View().starts_with(u"--");
}

// A comment that compact mode writes a blank before and after (none at a
// line's start or end): the layout glues a comment to the token before or
// after it or not depending on whether it stood on a line of its own, which
// the compact output does not keep, so a blank there would come and go when
// the output is formatted again. A comment of a command line is part of the
// line's text as written.
bool StandsApart(const TSourceToken* T) { return T != nullptr && T->IsComment() && !T->SqlPlusLine; }

// Next starts with an operator character and Comment holds a nested opener:
// the comment may end only because the run of operator characters after its
// closer goes on into Next (the layout keeps Next against it), and no blank
// goes between them.
bool RunsOnFromComment(const TSourceToken* Comment, const TSourceToken* Next) {
  if (Next == nullptr || Comment->SourceCode.View().find(u"/*", 1) == WideStringView::npos) return false;
  const WideStringView next = Next->SourceCode.View();
  return !next.empty() && IsOperatorRunChar(next.front());
}

// Comment stands before a token that Dialect reads by its line, with only
// blanks and comments between them in the source: the line that token reads
// starts with the comment (SQL*Plus takes a command word after a comment at
// the start of a line).
bool OpensLineBoundLine(const TLzDialect& Dialect, const TSourceToken* Comment) {
  const TSourceTokenList* list = Comment->Container();
  if (list == nullptr || !Comment->IsComment() || Comment->ListIndex < 0) return false;
  for (int i = Comment->ListIndex + 1; i < list->GetCount(); ++i) {
    const uint8_t type = list->TokenTypeAt(i);
    if (type == ttWhiteSpace || type == ttSlashStarComment || type == ttDoubleHyphenComment) continue;
    const TSourceToken* x = list->GetSourceTokens(i);
    return !IsLineBreak(x) && Dialect.IsLineBound(*x);
  }
  return false;
}

// Compact mode keeps a line end between Last and T, the tokens it writes in
// turn: after a line comment it writes as it stands, where the source has one
// between them and the dialect reads one of them by its line (or T is a
// comment that opens such a line), and where the dialect scans the two
// otherwise with a blank between them (in the source a line end or another
// blank, a tab, stood between them).
bool KeepsLineEndBetween(TLz_Node* Node, const TSourceToken* Last, const TSourceToken* T) {
  if (EndsItsLine(Last)) return true;
  const TLzDialect& dialect = TLzDialect::AnswersOf(Node->DbVendor);
  const bool joins = dialect.BlankBetweenChangesScan(Last->SourceCode.View(), T->SourceCode.View());
  if (Last->XPosition == T->XPosition)
    return joins && T->YPosition > Last->YPosition + static_cast<int64_t>(Last->SourceCode.View().size());
  return joins || dialect.IsLineBound(*Last) || dialect.IsLineBound(*T) || OpensLineBoundLine(dialect, T);
}

// The width Token's piece Text needs on the line where it starts: Width, its
// last line's, unless it holds a line end (a string or comment of several
// lines), which fits by its first line.
int64_t StartLineWidth(const TSourceToken* Token, WideStringView Text, int Width) {
  if (!HasLineBreak(Text)) return Width;
  const WideStringView source = Token != nullptr ? Token->SourceCode.View() : Text;
  return static_cast<int64_t>(std::min(source.find_first_of(u"\r\n"), source.size()));
}

// EmitText in compact mode, for a piece of Token (nil for a piece of no token).
[[gnu::noinline]] void EmitCompactText(TLz_Node* Node, const TSourceToken* Token, WideStringView Text, int Width,
                                       bool IsBreak, int Format, bool CanWrap) {
  // Keep-layout formats take their text as it is.
  if (IsKeepLayoutFormat(Format)) {
    OutputOf(Node, TRenderInto::Of(Node)) += Text;
    return;
  }
  WideString& out = TRenderOutput(Node).Text;
  TCompactLine& line = CompactLineOf(out);
  // A line break of a token written where it stands in the source is a line
  // end; any other line break and any blank owes a blank.
  if (Token != nullptr && IsLineBreak(Token)) {
    line.Break = true;
    return;
  }
  if (IsBreak || Text == u" " || (Token != nullptr && Token->TokenType == ttWhiteSpace)) {
    line.Blank = true;
    if (Token != nullptr && (Token->GetFlags() & TSourceToken::tfTextBlank)) line.Blanks = Token->SourceCode.View();
    return;
  }
  if (Text.empty()) return;
  // The later pieces of a token go on where its first one ended.
  const bool samePiece = Token != nullptr && Token == line.Last;
  // (No blank after a comment that the run of operator characters after it
  // may close, a comment after it included: DB2 and MySQL read "/*/**//**/"
  // as two comments, and with a blank between as one left open.)
  if (!samePiece && (StandsApart(Token) || line.CommentLast) &&
      !(line.CommentLast && RunsOnFromComment(line.Last, Token)))
    line.Blank = true;
  bool breaks = false;
  if (line.Length > 0 && !samePiece) {
    breaks = line.Break || (Token != nullptr && line.Last != nullptr && KeepsLineEndBetween(Node, line.Last, Token));
    const bool fits =
        StartLineWidth(Token, Text, Width) + line.Length + (line.Blank ? 1 : 0) <= GlobalFmtOpt->GetLineWidth();
    if (!breaks && !fits) {
      // A line end takes the place of a blank only: where nothing stands
      // between the tokens, the line breaks at its last place that may.
      if (CanWrap && line.Blank) {
        breaks = true;
      } else if (line.BreakAt != WideString::npos) {
        // The line breaks at its last place that may, before this token.
        out.replace(line.BreakAt, 1, LineEndText(Format));
        line.Length -= line.BreakWidth + 1;
        line.BreakAt = WideString::npos;
      }
    }
  }
  if (breaks) {
    out += LineEndText(Format);
    line.Length = 0;
    line.BreakAt = WideString::npos;
  } else {
    if (CanWrap && line.Blank && line.Length > 0 && !samePiece) {
      line.BreakAt = out.size();
      line.BreakWidth = line.Length;
    }
    if (line.Blank && line.Length > 0 && !line.Blanks.empty()) {
      out += line.Blanks;
      line.Length += static_cast<int64_t>(line.Blanks.size());
    } else if (line.Blank && line.Length > 0) {
      out += u' ';
      ++line.Length;
    }
  }
  line.Blank = line.Break = false;
  line.Blanks = {};
  out += Text;
  if (HasLineBreak(Text)) {
    // (A token of more than one line ends its first line where it starts.)
    line.Length = Width;
    line.BreakAt = WideString::npos;
  } else {
    line.Length += Width;
  }
  if (Token != nullptr) line.Last = Token;
  line.CommentLast = StandsApart(Token);
  line.End = out.size();
}

}  // namespace renderengine_cpp

void StartCompactLine() { CompactLine = TCompactLine{}; }

bool WritesLineCommentAsBlock(const TSourceToken* Token) {
  // A comment of a command line is part of its text; a hint, or a comment
  // that is code, is read as a line comment; a token kept as a comment that
  // is none (the ';' of an empty statement) is written as it stands.
  if (Token->SqlPlusLine || !IsLineCommentText(Token->SourceCode.View())) return false;
  if (TLzDialect::AnswersOf(Token->Vendor).KeepsWhenCommentsRemoved(*Token)) return false;
  const WideStringView text = Token->SourceCode.View();
  // The comment's own text would end the block early, or open one that never ends.
  return text.find(u"*/") == WideStringView::npos && text.find(u"/*") == WideStringView::npos;
}

bool IsRemovedComment(const TSourceToken* T) {
  return GlobalFmtOpt->remove_comment && T->IsComment() &&
         !TLzDialect::AnswersOf(T->Vendor).KeepsWhenCommentsRemoved(*T);
}

WideString LineCommentAsBlock(WideStringView Text) {
  WideString r;
  r.reserve(Text.size() + 6);
  r += u"/* ";
  r += Text;
  r += u" */";
  return r;
}

void EmitText(TLz_Node* Node, WideStringView Text, int Width, bool IsBreak, int Format,
              bool CanWrap) {
  // Appended as it is (the usual case, once per piece of every token): the
  // buffer is found without the start of the node's text.
  if (!IsUgly() || IsKeepLayoutFormat(Format)) {
    OutputOf(Node, TRenderInto::Of(Node)) += Text;
    return;
  }
  EmitCompactText(Node, nullptr, Text, Width, IsBreak, Format, CanWrap);
}

bool StaysOnLineOfTokenBefore(TLz_Node* Node, const TSourceToken* Token) {
  if (Node == nullptr || Token == nullptr || Token->Container() == nullptr) return false;
  const TSourceToken* before = Token->Container()->SolidNeighbour(Token, -1, false);
  return before != nullptr && TLzDialect::AnswersOf(Node->DbVendor).NeedsTokenBeforeOnLine(*before, *Token);
}

namespace renderengine_cpp {

// Compact mode writes a line end after Token, past the comments written
// beside it (or nothing more).
bool KeepsLineEndAfter(TLz_Node* Node, const TSourceToken* Token) {
  const TSourceTokenList* list = Token->Container();
  if (list == nullptr) return true;
  const TSourceToken* last = Token;
  while (const TSourceToken* next = list->SolidNeighbour(last, 1, true)) {
    if (KeepsLineEndBetween(Node, last, next)) return true;
    if (!next->IsComment()) return false;
    last = next;
  }
  return true;
}

}  // namespace renderengine_cpp

bool CanBreakBefore(TLz_Node* Node, TSourceToken* Token) {
  if (Token == nullptr || IsBreakOrBlank(Token)) return true;
  // A command line ends at a line end: its words and comments stay on it.
  if (Token->SqlPlusLine) return false;
  // The solid token before it, comments passed by.
  const TSourceToken* before =
      Token->Container() != nullptr ? Token->Container()->SolidNeighbour(Token, -1, false) : nullptr;
  const TLzDialect* dialect = Node != nullptr ? &TLzDialect::AnswersOf(Node->DbVendor) : nullptr;
  // A token read alone on its line keeps what follows it on its line, and
  // starts none where its line ends after it.
  if (dialect != nullptr && before != nullptr && dialect->IsReadAloneOnLine(*before)) return false;
  // A comment that opens the line of a token read by its line stays on that
  // line: on a line of its own, the output formatted again joins it to the
  // line before.
  if (dialect != nullptr &&
      (dialect->IsLineBound(*Token) || (Token->IsComment() && OpensLineBoundLine(*dialect, Token)))) {
    const TSourceToken* last = Token->Container() != nullptr ? Token->Container()->SolidNeighbour(Token, -1, true) : nullptr;
    if (last != nullptr && last->IsComment() && OpensLineBoundLine(*dialect, last)) return false;
  }
  if (Token->IsComment()) return true;
  // Not right after a minus sign, and not inside a dotted name: before or
  // after its dots. (The tokens decide, not the blanks between them in the
  // source: a name glued to an operator in the source wraps as one written
  // apart, so that the output wraps as it did when it is formatted again.)
  if (before != nullptr && (before->TokenType == ttMinus || before->TokenType == ttPeriod)) return false;
  if (Token->TokenType == ttPeriod) return false;
  if (dialect != nullptr && dialect->IsReadAloneOnLine(*Token) && KeepsLineEndAfter(Node, Token)) return false;
  return before == nullptr || dialect == nullptr || !dialect->NeedsTokenBeforeOnLine(*before, *Token);
}

namespace renderengine_cpp {

// The case options on Token's text; the text as scanned is kept as its raw text.
void ApplyCase(TSourceToken* Token, int Format) {
  if (!IsCaseKeepingFormat(Format) && Token->RareLayout().RawText.empty()) {
    if (Token->SourceCode.IsSpan()) {
      // The scanned text stays where it is when the case changes: the raw
      // text is a span of it as well, no copy. A changed text is a new one:
      // the span still in place is the text unchanged.
      const WideStringView before = Token->SourceCode.View();
      ApplyCaseToToken(Token);
      const WideStringView after = Token->SourceCode.View();
      if (after.data() != before.data() || after.size() != before.size())
        Token->EditRareLayout().RawText.SetSpan(before.data(), before.size());
    } else {
      WideString before = Token->SourceCode;
      ApplyCaseToToken(Token);
      if (Token->SourceCode != before) Token->EditRareLayout().RawText = std::move(before);
    }
  } else if (!IsCaseKeepingFormat(Format)) {
    ApplyCaseToToken(Token);
  }
}

}  // namespace renderengine_cpp

bool TPlainRender::Applies(int Format) { return !IsHtmlFormat(Format) && !IsRtfFormat(Format) && !IsUgly(); }

TPlainRender::TPlainRender(TLz_Node* Node, int Format)
    : Node(Node), Format(Format), Out(OutputOf(Node, TRenderInto::Of(Node))),
      Tabs(GlobalFmtOpt->UseTab && IsTabFormat(Format) && GlobalFmtOpt->GetTabSize() > 0) {}

void TPlainRender::Spaces(int Count, bool AtLineStart) {
  if (Count > 0 && static_cast<size_t>(Count) <= PlainBlanks.size() && !(AtLineStart && Tabs))
    Out.append(PlainBlanks.substr(0, static_cast<size_t>(Count)));
  else
    EmitSpaces(Node, Count, Format, AtLineStart);
}

void TPlainRender::Linebreaks(int Count) {
  if (Count > 0 && static_cast<size_t>(Count) * 2 <= PlainBreaks.size())
    Out.append(PlainBreaks.substr(0, static_cast<size_t>(Count) * 2));
  else
    EmitLinebreaks(Node, Count, Format);
}

int WrittenColumn(WideStringView Written) {
  const size_t lineEnd = Written.find_last_of(u"\r\n");
  const WideStringView line = Written.substr(lineEnd == WideStringView::npos ? 0 : lineEnd + 1);
  if (line.find(TabChar) != WideStringView::npos) return -1;
  return static_cast<int>(std::min<size_t>(line.size(), INT32_MAX));
}

namespace renderengine_cpp {

// Compact mode writes a block comment of several lines as it was scanned:
// its later lines keep their blanks wherever its first line goes (compact
// mode moves it along a line and folds the blanks before it), and the output
// formatted again writes the same lines.
void WriteAsScanned(TSourceToken* Token) {
  if (!Token->RareLayout().RawText.empty()) ChangeTokenText(Token, WideString(Token->RareLayout().RawText.View()));
}

}  // namespace renderengine_cpp

bool IsReindentedComment(const TSourceToken* Token) {
  if (Token->TokenType != ttSlashStarComment) return false;
  const WideStringView text = Token->SourceCode.View();
  return HasLineBreak(text) && !EndsInLineBreak(text);
}

void TPlainRender::Token(TSourceToken* Token) {
  ApplyCase(Token, Format);
  if (IsReindentedComment(Token)) IndentContinuation(Node, Token, Out);
  Out.append(Token->SourceCode.View());
}

void RenderToken(TLz_Node* Node, TSourceToken* Token, int Format, bool Reindent) {
  if (Token == nullptr) return;
  ApplyCase(Token, Format);
  if (IsUgly() && IsReindentedComment(Token)) {
    WriteAsScanned(Token);
    Reindent = false;
  }
  const bool multiLineComment = Reindent && IsReindentedComment(Token);
  if (IsHtmlFormat(Format) || IsRtfFormat(Format)) {
    if (multiLineComment) IndentContinuation(Node, Token);
    if (IsHtmlFormat(Format))
      RenderHtmlToken(Node, Token, Format);
    else
      RenderRtfToken(Node, Token, Format);
    return;
  }
  if (IsUgly()) {
    if (Token->TokenType == ttDoubleHyphenComment && WritesLineCommentAsBlock(Token)) {
      const WideString text = LineCommentAsBlock(Token->SourceCode.View());
      EmitCompactText(Node, Token, text, LastLineLength(text), false, Format, true);
    } else if (IsKeepLayoutFormat(Format)) {
      EmitText(Node, Token->SourceCode, 0, false, Format, false);
    } else {
      EmitCompactText(Node, Token, Token->SourceCode.View(), LastLineLength(Token->SourceCode), false, Format,
                      CanBreakBefore(Node, Token));
    }
    return;
  }
  if (multiLineComment) {
    TRenderOutput out(Node);
    IndentContinuation(Node, Token, out.Text);
  }
  EmitText(Node, Token->SourceCode, 0, false, Format, false);
}

int HighlightElementOf(const TLz_Node* Node, const TSourceToken* Token, bool Rtf) {
  // The node's dialect answers for its names (asked only for the tokens that need it).
  auto dialect = [&]() -> const TLzDialect& {
    return TLzDialect::AnswersOf(Node != nullptr ? Node->DbVendor : 0);
  };
  auto nameElement = [&](int Otherwise) -> int {
    if (Token->DBObjType == 10) return sfkDatatype;
    if (Token->DBObjType == 11)
      return dialect().IsBuiltinFunctionName(Token->SourceCode) ? sfkBuiltInFunction : sfkFunction;
    return Otherwise;
  };
  switch (Token->TokenType) {
    case 4: return sfkComment_ss;
    case 5: return sfkComment_dh;
    case 6: return sfkNumber;
    case 7: return sfkSQString;
    case 8: case 9: case 10: case 11:
      if (Token->DBObjType == 16) return sfkOracleexception;
      return nameElement(IsSystemProcedureName(Token->SourceCode) ? sfkMssqlst1 : sfkIdentifer);
    case 12:
      return nameElement(dialect().IsSystemVariableName(Token->SourceCode) ? sfkMssqlsystemvar
                                                                            : sfkStandardkeyword);
    case 16: return sfkbindvar;
    case 17: return sfksqlvar;
    case 19: case 20: case 21: case 22: case 23: case 24: case 27: case 30: case 31: case 32:
    case 33: case 35: case 37: case 38: case 42: case 43: case 49: case 50: case 51: case 52:
    case 54: case 56:
      return sfkSymbol;
    case 44: case 45: case 46: case 55:
      return Rtf ? sfkSymbol : -1;
    case 47: return sfkopenbracket;
    case 48: return sfkclosebracket;
    case 90: return sfkOraclesqlplus;
    case 93: return sfkUserCustomized;
    default: return -1;
  }
}

WideString HtmlEscapeText(WideStringView Text) {
  WideString out;
  out.reserve(Text.size() + Text.size() / 4);
  const WideString tab = GlobalFmtOpt->InputTabAsHtml();
  for (size_t i = 0; i < Text.size(); ++i) {
    WideChar c = Text[i];
    switch (c) {
      case u'&': out += u"&#38;"; break;
      case u'<': out += u"&#60;"; break;
      case u'>': out += u"&#62;"; break;
      case u'"': out += u"&quot;"; break;
      case u'\'': out += u"&#39;"; break;
      case u' ': out += u"&nbsp;"; break;
      case u'\t': out += tab; break;
      case u'\r':
        out += c;
        if (i + 1 < Text.size() && Text[i + 1] == u'\n') {
          out += u"\n<br/>";
          ++i;
        }
        break;
      default: out += c;
    }
  }
  return out;
}

void RenderHtmlToken(TLz_Node* Node, TSourceToken* Token, int Format) {
  const uint8_t type = Token->TokenType;
  WideString text;
  switch (type) {
    case ttGreater: text = u"&gt;"; break;
    case ttLess: text = u"&lt;"; break;
    case ttMultiCharOperator:
      text = Replaced(Replaced(Replaced(Token->SourceCode, u"&", u"&#38;"), u"<", u"&lt;"), u">",
                      u"&gt;");
      break;
    case ttDoubleHyphenComment:
      text = Replaced(HtmlEscapeText(Token->SourceCode), u"--", u"&#45;&#45;");
      if (IsUgly() && WritesLineCommentAsBlock(Token)) text = u"/* " + text + u"*/";
      break;
    case ttSingleQuoteString:
      text = HtmlEscapeText(Token->SourceCode);
      break;
    default: text = HtmlEscapeText(Token->SourceCode); break;
  }
  const int element = type == ttReturn || type == ttWhiteSpace ? -1 : HighlightElementOf(Node, Token, false);
  if (element >= 0) text = Attr(element).HtmlPrefix(Format) + text + Attr(element).HtmlSuffix(Format);
  EmitPiece(Node, Token, text, type == ttReturn, Format);
}

void RenderRtfToken(TLz_Node* Node, TSourceToken* Token, int Format) {
  const uint8_t type = Token->TokenType;
  if (type == ttReturn) {
    EmitPiece(Node, Token, TabsAsBlanks(Replaced(Token->SourceCode, CRLF, u"\r\n\\line ")), true,
              Format);
    return;
  }
  if (type == ttWhiteSpace) {
    const WideString& raw = Token->SourceCode.empty() ? Token->RareLayout().RawText : Token->SourceCode;
    WideString text = u"\\plain\\f0" + RtfFontSizeCommand(Attr(sfkComment_dh).Size) + u" " + TabsAsBlanks(raw);
    EmitPiece(Node, Token, text, false, Format);
    return;
  }
  const int element = HighlightElementOf(Node, Token, true);
  if (element < 0) {
    EmitPiece(Node, Token, RtfEscaped(Token->SourceCode), false, Format);
    return;
  }
  const WideString prefix = Attr(element).RtfPrefix(), suffix = Attr(element).RtfSuffix();
  if ((type == ttSlashStarComment || type == ttSingleQuoteString) && HasLineBreak(Token->SourceCode)) {
    // One wrapped piece per line, the lines joined by RTF line breaks.
    const WideString& src = Token->SourceCode;
    size_t pos = 0;
    bool first = true;
    while (true) {
      size_t brk = src.find_first_of(u"\r\n", pos);
      WideStringView line = WideStringView(src).substr(pos, brk == WideString::npos ? WideString::npos : brk - pos);
      if (!first) EmitPiece(Node, Token, u"\r\n\\line ", true, Format);
      WideString piece = first ? WideString(line) : TabsAsBlanks(line);
      EmitPiece(Node, Token, prefix + RtfEscaped(piece) + suffix, false, Format);
      first = false;
      if (brk == WideString::npos) break;
      pos = brk + 1;
      if (src[brk] == u'\r' && pos < src.size() && src[pos] == u'\n') ++pos;
    }
    return;
  }
  WideString text;
  if (type == ttLeftParenthesis || type == ttRightParenthesis)
    text = Token->SourceCode;
  else if (type == ttDoubleHyphenComment)
    text = RtfEscaped(TabsAsBlanks(Token->SourceCode));
  else
    text = RtfEscaped(Token->SourceCode);
  EmitPiece(Node, Token, prefix + text + suffix, false, Format);
}
