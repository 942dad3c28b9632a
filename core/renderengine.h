// Output rendering engine: prints a node's token range from the layout marks
// in one output format (plain SQL and code formats, HTML and RTF with
// highlighting, keep-layout and modify-case variants), with the compact mode.
#pragma once

#include "core/sourcetoken.h"
#include "platform/wstr.h"

class TLz_Node;

// Output format groups.
inline bool IsCodeFormat(int Format) { return Format >= 1 && Format <= 11; }
inline bool IsHtmlFormat(int Format) { return Format >= 12 && Format <= 17; }
inline bool IsRtfFormat(int Format) { return Format >= 21 && Format <= 23; }
inline bool IsTabFormat(int Format) { return Format >= 0 && Format <= 11; }
inline bool IsKeepLayoutFormat(int Format) {
  return (Format >= 14 && Format <= 18) || Format == 22 || Format == 23;
}
inline bool IsCaseKeepingFormat(int Format) { return Format == 14 || Format == 15 || Format == 22; }

// Where a node's rendering goes: its OutputText, or, while a TRenderInto for
// the node lives on this thread, the end of that object's buffer. A run
// renders every statement into one buffer this way, with no text per
// statement.
class TRenderInto {
 public:
  // What is rendered for Node from now on is appended to Buffer after what it
  // holds. The buffer outlives this object.
  TRenderInto(TLz_Node* Node, WideString& Buffer);
  ~TRenderInto();
  TRenderInto(const TRenderInto&) = delete;
  TRenderInto& operator=(const TRenderInto&) = delete;

  // The live one of this thread that takes Node's rendering; nil when none.
  static TRenderInto* Of(const TLz_Node* Node);
  WideString& Buffer() const { return *Target; }
  // Node's text begins here in the buffer.
  size_t Start() const { return From; }

 private:
  const TLz_Node* Node;
  WideString* Target;
  size_t From;
  TRenderInto* Outer;  // the one this replaced; restored at the end
};

// The text Node's rendering writes to and where Node's text begins in it.
struct TRenderOutput {
  explicit TRenderOutput(TLz_Node* Node);
  TRenderOutput(TLz_Node* Node, TRenderInto* Into);
  WideString& Text;
  size_t Start;
  bool Empty() const { return Text.size() == Start; }
};
// Node's rendered text so far.
WideStringView RenderedText(TLz_Node* Node);
// Drops what was rendered for Node: a new rendering of it starts.
void ClearRendered(TLz_Node* Node);
// Replaces what was rendered for Node with Text.
void ReplaceRendered(TLz_Node* Node, WideStringView Text);

// Text ends with a line end as Format writes it.
bool EndsWithLineEnd(WideStringView Text, int OutputFormat);

// Renders Node anew from its start token to its end token (into its
// OutputText or its TRenderInto buffer).
void RenderNodeRange(TLz_Node* Node, int OutputFormat);
void EmitLinebreaks(TLz_Node* Node, int Count, int OutputFormat);
// Compact mode may break the line at the blanks unless CanWrap is false.
void EmitSpaces(TLz_Node* Node, int Count, int OutputFormat, bool AtLineStart, bool CanWrap = true);
void EmitText(TLz_Node* Node, WideStringView Text, int Width, bool IsBreak, int OutputFormat,
              bool CanWrap);
// Writes one token (case options, re-indenting, escaping by format). A
// multi-line block comment's later lines are indented by its column unless
// Reindent is false (a token written where it stands in the source keeps the
// text as written).
void RenderToken(TLz_Node* Node, TSourceToken* Token, int OutputFormat, bool Reindent = true);
// The plain and code formats outside compact mode: what EmitSpaces,
// EmitLinebreaks and RenderToken write for Node, appended to its output found
// once (a statement's rendering runs these per token).
class TPlainRender {
 public:
  // True when Format and the options write plainly; Out is then set up.
  static bool Applies(int OutputFormat);
  TPlainRender(TLz_Node* Node, int OutputFormat);
  void Spaces(int Count, bool AtLineStart);
  void Linebreaks(int Count);
  void Token(TSourceToken* Token);

 private:
  TLz_Node* const Node;
  const int Format;
  WideString& Out;
  const bool Tabs;  // blanks at a line start go out as tabs
};

// Compact mode writes a double-hyphen comment as a slash-star comment, unless
// that changes what it is or what follows it: a comment of a command line, a
// hint, a comment that is code, a text that holds a comment's opener or
// closer. Such a comment ends its line.
bool WritesLineCommentAsBlock(const TSourceToken* Token);
// The slash-star comment compact mode writes for a double-hyphen comment of text Text.
WideString LineCommentAsBlock(WideStringView Text);
// T is a comment the output leaves out (comments removed, and its dialect
// does not read it as code): the layout measures the lines without it, and
// the line breaks asked for after a token do not go after it.
bool IsRemovedComment(const TSourceToken* T);
// A run's output starts: compact mode's line starts anew.
void StartCompactLine();

// Token scans as it did only while the solid token before it stands on its
// line (the dialect's answer, NeedsTokenBeforeOnLine).
bool StaysOnLineOfTokenBefore(TLz_Node* Node, const TSourceToken* Token);
// Compact mode may break the line before Token: not inside a dotted name,
// not right after a minus sign, not inside a command line and not where the
// dialect needs the token before it on its line.
bool CanBreakBefore(TLz_Node* Node, TSourceToken* Token);

// A slash-star comment of more than one line, whose later lines are indented
// to its column. A comment left open at the end of the input is not: its text
// runs to the end, line end included, and is written as it stands, so that the
// output scans back to the same text.
bool IsReindentedComment(const TSourceToken* Token);
// The column after the last line of Written (the text written so far); -1
// when a tab stands on that line.
int WrittenColumn(WideStringView Written);

// Rendering changes a token's text (case, re-indenting); the token keeps the
// text it was scanned with as its raw text.
void ChangeTokenText(TSourceToken* Token, WideString Text);

// Highlighted token output.
void RenderHtmlToken(TLz_Node* Node, TSourceToken* Token, int OutputFormat);
void RenderRtfToken(TLz_Node* Node, TSourceToken* Token, int OutputFormat);
// The highlighting element of a token (TLzHighlightingElement), -1 for none.
int HighlightElementOf(const TLz_Node* Node, const TSourceToken* Token, bool Rtf);
// Text escaped for HTML: & < > " ' as character references, blanks as
// "&nbsp;", input tabs as inputtabsize "&nbsp;", each CR LF followed by "<br/>".
WideString HtmlEscapeText(WideStringView Text);
