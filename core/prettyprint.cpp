// Pretty-print pipeline of the driver: the token passes around the statement
// layouts, the output assembly with its format check, line numbers and HTML
// wrapper, the output file, and the XML and parse-tree texts of a script.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/gettextvisitor.h"
#include "core/highlighter.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/lzlexlib.h"
#include "core/lzcodes.h"
#include "core/parserfactory.h"
#include "core/nametables.h"
#include "core/renderengine.h"
#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "core/u_nodes.h"
#include "platform/codepage.h"

namespace prettyprint_cpp {

enum : size_t { cmInRegion = 0, cmRegionStart = 1, cmRegionEnd = 2 };

WideString Num(int64_t n) { return Utf8ToWide(std::to_string(n)); }

// Previous token before Index that is neither a line break nor white space
// (comments count); nil at the start.
TSourceToken* PrevNonBlank(const TSourceTokenList& List, int Index) {
  for (int i = Index - 1; i >= 0; --i) {
    TSourceToken* t = List.Items.TokenUnlessUnmadeBlank(static_cast<size_t>(i));
    if (t != nullptr && !IsBreakOrBlank(t)) return t;
  }
  return nullptr;
}

TSourceToken* NextNonBlank(const TSourceTokenList& List, int Index) {
  for (int i = Index + 1; i < List.GetCount(); ++i) {
    TSourceToken* t = List.Items.TokenUnlessUnmadeBlank(static_cast<size_t>(i));
    if (t != nullptr && !IsBreakOrBlank(t)) return t;
  }
  return nullptr;
}

// Whether a line break is written after the last token before Index that is
// not blank: 1 or 0, -1 with no such token. With comments removed (Drops, the
// dialect) the comments left out are passed by, the line breaks after them
// counted.
int BrokenBefore(const TSourceTokenList& List, int Index, const TLzDialect* Drops) {
  for (TSourceToken* t = PrevNonBlank(List, Index); t != nullptr; t = PrevNonBlank(List, t->ListIndex)) {
    if (t->Layout().LinebreaksAfter > 0) return 1;
    if (Drops == nullptr || !t->IsComment() || Drops->KeepsWhenCommentsRemoved(*t) || t->Container() != &List)
      return 0;
  }
  return -1;
}

// The first token of Statement's output: the first of its list, else its start.
TSourceToken* FirstWrittenToken(TLz_Node* Statement) {
  TLzStatementLink* link = Statement->AsStatementLink();
  TSourceToken* first = link != nullptr ? link->FirstListedToken() : nullptr;
  return first != nullptr ? first : Statement->GetStartToken();
}

// T and the comments after it on its line get no line breaks after them: the
// line breaks the layout asked for after T went to the last such comment.
void NoLinebreaksAfter(const TSourceTokenList& List, TSourceToken* T) {
  T->EditLayout().LinebreaksAfter = 0;
  if (T->Container() != &List) return;
  for (TSourceToken* c = T; c->TokenType != ttDoubleHyphenComment;) {
    c = NextNonBlank(List, c->ListIndex);
    if (c == nullptr || !c->IsComment() || c->Layout().LinebreaksBefore != 0) break;
    if (c->Layout().LinebreaksAfter != 0) c->EditLayout().LinebreaksAfter = 0;
  }
}

// The indentation of the formatted line that holds the token before Index.
bool FindRegionIndent(const TSourceTokenList& List, int Index, int& Indent) {
  TSourceToken* scannedBefore = nullptr;
  for (int i = Index - 1; i >= 0; --i) {
    TSourceToken* t = List.Items.TokenUnlessUnmadeBlank(static_cast<size_t>(i));
    if (t == nullptr || IsBreakOrBlank(t)) continue;
    if (t->Layout().LinebreaksBefore > 0) {
      Indent = t->Layout().SpacesBefore;
      return true;
    }
    if (t->Layout().LinebreaksAfter > 0 && scannedBefore != nullptr) {
      Indent = scannedBefore->Layout().SpacesBefore;
      return true;
    }
    scannedBefore = t;
  }
  return false;
}

// The blanks before token Index on its source line when only blanks stand
// before it there; 0 otherwise.
int SourceIndentOf(const TSourceTokenList& List, int Index) {
  int blanks = 0;
  for (int i = Index - 1; i >= 0; --i) {
    // A blank whose token is not made is read from its entry.
    const TLzTokenSlots::TUnmadeBlank blank = List.Items.UnmadeBlankAt(static_cast<size_t>(i));
    if (blank.Type == ttWhiteSpace) {
      blanks += static_cast<int>(blank.Text.size());
      continue;
    }
    if (blank.Type == ttReturn) return blanks + CountSpacesAtEnd(blank.Text);
    TSourceToken* t = List.Items[static_cast<size_t>(i)];
    if (t->TokenType == ttWhiteSpace) {
      blanks += static_cast<int>((t->SourceCode.empty() ? t->RareLayout().RawText : t->SourceCode).size());
    } else if (t->TokenType == ttReturn) {
      return blanks + CountSpacesAtEnd(t->SourceCode);
    } else {
      return 0;
    }
  }
  return blanks;
}

bool IsValidIdentifier(WideStringView Name) {
  if (Name.empty()) return false;
  for (size_t i = 0; i < Name.size(); ++i) {
    WideChar c = Name[i];
    bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    bool digit = c >= u'0' && c <= u'9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

int DigitsFor(int Lines) {
  int w = 1;
  for (int limit = 9; w < 7 && Lines > limit; limit = limit * 10 + 9) ++w;
  return Lines > 9999999 ? 10 : w;
}

WideString ZeroPadded(int Number, int Width) {
  std::string s = std::to_string(Number);
  if (static_cast<int>(s.size()) < Width) s.insert(0, static_cast<size_t>(Width) - s.size(), '0');
  return Utf8ToWide(s);
}

// Ends a last line that has no line end with CR LF: the line list keeps text
// whose lines all end with CR LF as it comes, and its lines and text are the
// same either way.
void EndLastLine(WideString& Text) {
  if (!Text.empty() && Text.back() != u'\r' && Text.back() != u'\n') Text += CRLF;
}

// The list holds blanks and line ends only (read where it stands).
bool IsBlankText(const TWideStringList& List) {
  constexpr WideStringView blanks = u" \t\r\n";
  if (const WideString* joined = List.JoinedText()) return joined->find_first_not_of(blanks) == WideString::npos;
  for (const WideString& line : List)
    if (line.find_first_not_of(blanks) != WideString::npos) return false;
  return true;
}

// The list keeps Text as it comes (TWideStringList::SetText): unsorted, and
// every line of Text ends with CR LF.
bool KeptAsItComes(const TWideStringList& List, WideStringView Text) {
  if (List.Sorted()) return false;
  const size_t n = Text.size();
  for (size_t i = 0; i < n; ++i) {
    const WideChar c = Text[i];
    if (c > u'\r' || (c != u'\r' && c != u'\n')) continue;
    if (c == u'\n' || i + 1 == n || Text[i + 1] != u'\n') return false;
    ++i;
  }
  return n == 0 || Text[n - 1] == u'\n';
}

// The room the output of a script of Chars characters takes in the plain and
// code formats: the input's size and the half of it that a layout commonly
// adds in line breaks and indents (the buffer grows once beyond it when the
// layout adds more).
size_t OutputRoomFor(size_t Chars) { return Chars + Chars / 2 + 64; }

// The formatted text followed by a line break, as the format check scans it,
// while the output assembly holds it: the check then makes no copy of it.
thread_local const WideString* ScanTextAtHand = nullptr;

struct TScanTextAtHand {
  explicit TScanTextAtHand(const WideString* Text) { ScanTextAtHand = Text; }
  ~TScanTextAtHand() { ScanTextAtHand = nullptr; }
};

bool StartsWith(WideStringView Text, WideStringView Prefix) {
  return Text.substr(0, Prefix.size()) == Prefix;
}

// The lines a line-break token ends: its LFs and lone CRs. (Counting only the line
// breaks after the last blank would count none in "\r\n\t", and the token after it
// would join the line before, a line comment's.)
int LineEndsIn(WideStringView Text) {
  int count = 0;
  for (size_t i = 0; i < Text.size(); ++i)
    if (Text[i] == u'\n' || (Text[i] == u'\r' && (i + 1 == Text.size() || Text[i + 1] != u'\n'))) ++count;
  return count;
}

// A terminator other than ';' (DB2's '@') written right after a token that ends in
// operator characters would scan as one operator run with it: it keeps its space.
bool JoinsOperatorRun(const TSourceToken& Last, const TSourceToken& Terminator) {
  return Terminator.TokenType == ttSemicolon && Terminator.SourceCode != u";" &&
         !Terminator.SourceCode.empty() && IsOperatorRunChar(Terminator.SourceCode.front()) &&
         !Last.SourceCode.empty() && IsOperatorRunChar(Last.SourceCode.back());
}

// The passes over the whole token list after the statements' layouts, in one
// walk: the empty lines kept (KeepEmpty), a comment on lines of its own
// indented as the line after it (AlignComments), and no blanks at a line end
// (Trim), the comments that the output leaves out passed by as blanks (Drops,
// the dialect, when comments are removed); with a dialect (Scan), a source
// line break between two solid tokens kept where that dialect scans them
// otherwise with a blank between. The empty-line step writes the breaks after
// the last solid token before a line-break token and before the next one: a
// solid token's marks are final once the walk reaches the next solid token,
// and the other steps take it up then, in order.
class TLineEndPass {
 public:
  TLineEndPass(bool KeepEmpty, bool AlignComments, bool Trim, const TLzDialect* Scan = nullptr,
               const TLzDialect* Drops = nullptr)
      : KeepEmpty(KeepEmpty), AlignComments(AlignComments), Trim(Trim), Option(GlobalFmtOpt->EmptyLines),
        Scan(Scan), Drops(Drops) {}

  void Run(TSourceTokenList& List) {
    const int count = List.GetCount();
    TSourceToken* last = nullptr;  // the last solid token, taken up at the next one
    TSourceToken* lastSolid = nullptr;  // the last one that is no comment
    bool broken = false;           // a line break stands after it in the source
    for (int i = 0; i < count; ++i) {
      TSourceToken* t = List.Items.Entry(static_cast<size_t>(i));
      if (t == nullptr) {
        // A blank whose token is not made is read from its entry.
        const TLzTokenSlots::TUnmadeBlank blank = List.Items.UnmadeBlankAt(static_cast<size_t>(i));
        if (blank.Type == ttWhiteSpace) continue;
        if (blank.Type == ttReturn) {
          if (KeepEmpty) KeepEmptyLines(List, i, blank.CountLinebreaks(), last);
          broken = true;
          continue;
        }
        t = List.Items[static_cast<size_t>(i)];
      }
      if (t->TokenType == ttWhiteSpace) continue;
      if (IsLineBreak(t)) {
        if (KeepEmpty) KeepEmptyLines(List, i, t->CountLinebreaks(), last);
        broken = true;
        continue;
      }
      if (Dropped(t)) {
        PassDropped(t, last);
        continue;
      }
      if (Scan != nullptr && lastSolid != nullptr && t->IsSolid() && Scan->NeedsTokenBeforeOnLine(*lastSolid, *t))
        KeepOnOneLine(List, lastSolid, t);
      if (last != nullptr) {
        if (broken && Scan != nullptr) KeepLineBreak(last, t);
        Settled(last, t);
      }
      last = t;
      if (t->IsSolid()) lastSolid = t;
      broken = false;
    }
    if (last != nullptr) Settled(last, nullptr);
    // The last token ends the last line.
    if (Trim && last != nullptr) {
      NoSpacesAfter(last);
      // A comment left open runs to the end of the input with the line end
      // after it: a line break written after it would join it on the next scan.
      if (EndsInLineBreak(last->SourceCode) && last->Layout().LinebreaksAfter != 0)
        last->EditLayout().LinebreaksAfter = 0;
    }
  }

 private:
  // Last and Next, solid tokens with a line break between them in the source,
  // that the layout writes on one line: they get a line break where a blank
  // between them would scan otherwise, and where the dialect reads one of
  // them by its line (a DB2 echo line inside a statement without its
  // delimiter would otherwise join the statement's line).
  void KeepLineBreak(TSourceToken* Last, const TSourceToken* Next) const {
    if (Last->Layout().LinebreaksAfter > 0 || Next->Layout().LinebreaksBefore > 0) return;
    if (Scan->BlankBetweenChangesScan(Last->SourceCode.View(), Next->SourceCode.View()) || Scan->IsLineBound(*Last) ||
        Scan->IsLineBound(*Next))
      Last->EditLayout().LinebreaksAfter = 1;
  }

  // From, T and the comments between them (on one line in the source) are
  // written on one line: one blank where the layout broke the line between
  // two of them. A line comment among them (it ends its line) leaves them as
  // they are.
  static void KeepOnOneLine(const TSourceTokenList& List, TSourceToken* From, TSourceToken* T) {
    if (From->Container() != &List || T->Container() != &List) return;
    std::vector<TSourceToken*> run;
    for (int i = From->ListIndex; i <= T->ListIndex; ++i) {
      TSourceToken* x = List.Items.TokenUnlessUnmadeBlank(static_cast<size_t>(i));
      if (x == nullptr || IsBreakOrBlank(x)) continue;
      if (x != From && x->TokenType == ttDoubleHyphenComment) return;
      run.push_back(x);
    }
    for (size_t k = 1; k < run.size(); ++k) {
      TSourceToken* before = run[k - 1];
      TSourceToken* x = run[k];
      if (before->Layout().LinebreaksAfter == 0 && x->Layout().LinebreaksBefore == 0) continue;
      before->EditLayout().LinebreaksAfter = 0;
      before->EditLayout().SpacesAfter = 0;
      x->EditLayout().LinebreaksBefore = 0;
      x->EditLayout().SpacesBefore = 1;
    }
  }

  // The line breaks the line-break token at Index holds (Held) beyond one,
  // after Last (the solid token before it), as the option says.
  void KeepEmptyLines(const TSourceTokenList& List, int Index, int Held, TSourceToken* Last) {
    if (Held < 2 || Last == nullptr) return;
    const bool keep = Last->Layout().KeepEmptyLines || Last->IsComment();
    if (Last->Layout().LinebreaksAfter > 0) {
      // (With the empty lines removed, a comment was given one line break
      // of the source: more are the layout's own.)
      if (Option != eloRemove && keep && Last->Layout().LinebreaksAfter != 1)
        Last->EditLayout().LinebreaksAfter = Option == eloMergeIntoOne ? 2 : Held;
      return;
    }
    TSourceToken* next = NextNonBlank(List, Index);
    if (next == nullptr || next->Layout().LinebreaksBefore == 0) return;
    if (Option == eloRemove)
      next->EditLayout().LinebreaksBefore = 1;
    else if (Last->Layout().KeepEmptyLines)
      next->EditLayout().LinebreaksBefore = Option == eloMergeIntoOne ? 2 : Held;
  }

  // Written only where it changes: a token with no mark has no record.
  static void NoSpacesAfter(TSourceToken* T) {
    if (T->Layout().SpacesAfter != 0) T->EditLayout().SpacesAfter = 0;
  }

  // T, a solid token whose marks are final; Next, the solid token after it
  // (nil after the last).
  void Settled(TSourceToken* T, const TSourceToken* Next) {
    if (AlignComments) {
      if (T->IsComment()) {
        // On lines of its own: it starts a line and the layout ends that line
        // after it, with its own line breaks or those of the token after it.
        const bool ended = T->Layout().LinebreaksAfter > 0 || (Next != nullptr && Next->Layout().LinebreaksBefore > 0);
        if (T->Layout().LinebreaksBefore > 0 && ended) Pending.push_back(T);
      } else {
        for (TSourceToken* c : Pending) c->EditLayout().SpacesBefore = T->Layout().SpacesBefore;
        Pending.clear();
      }
    }
    if (Trim) {
      if (T->Layout().LinebreaksAfter > 0) NoSpacesAfter(T);
      if (T->Layout().LinebreaksBefore > 0 && TrimPrev != nullptr) NoSpacesAfter(TrimPrev);
      TrimPrev = T;
    }
  }

  // A comment that the output leaves out.
  bool Dropped(const TSourceToken* T) const {
    return Drops != nullptr && T->IsComment() && !Drops->KeepsWhenCommentsRemoved(*T);
  }

  // A comment left out counts as a blank: the line breaks that the layout
  // gave it (those of the token before it on its line) go to that token.
  static void PassDropped(TSourceToken* T, TSourceToken* Last) {
    const int breaks = T->Layout().LinebreaksAfter;
    if (breaks == 0) return;
    T->EditLayout().LinebreaksAfter = 0;
    if (Last != nullptr && Last->Layout().LinebreaksAfter == 0) Last->EditLayout().LinebreaksAfter = breaks;
  }

  const bool KeepEmpty, AlignComments, Trim;
  const IEmptyLinesOption Option;
  const TLzDialect* const Scan;
  const TLzDialect* const Drops;
  std::vector<TSourceToken*> Pending;    // comments on lines of their own before the next token
  TSourceToken* TrimPrev = nullptr;      // the solid token before the one taken up
};

// Each block comment of several lines gets its later lines outdented by its
// column in the source before the statements are laid out: the output writes
// them at the column the layout gives the comment, so the layout measures the
// lines the output writes, and the same when the output is formatted again.
// Every comment is measured before any of them changes (a comment may follow
// another on that one's last line).
void OutdentMultiLineComments(TSourceTokenList& List) {
  std::vector<std::pair<TSourceToken*, WideString>> outdented;
  const size_t count = List.Items.size();
  for (size_t i = 0; i < count; ++i) {
    TSourceToken* t = List.Items.TokenUnlessUnmadeBlank(i);
    if (t != nullptr && IsReindentedComment(t)) outdented.emplace_back(t, ReindentTokenTextByColumn(t));
  }
  for (auto& [t, text] : outdented) ChangeTokenText(t, std::move(text));
}

}  // namespace prettyprint_cpp

using namespace prettyprint_cpp;

// ---------------------------------------------------------------- layout passes

void TCustomTessaro::FormatStatements(int32_t Format) {
  const bool regions = MarkNoFormatRegions();
  OutdentMultiLineComments(FSourceTokenList);
  const int n = StatementCount();
  {
    // A line that fits is measured once for the nodes around it. (The
    // marking of the regions made every entry but the blanks outside them.)
    TLzWrapPass wraps(&FSourceTokenList, true);
    const TLzDialect* drops = GlobalFmtOpt->remove_comment ? FDialect : nullptr;
    for (int i = 0; i < n; ++i) {
      TLz_Node* statement = StatementNode(i);
      // A statement after another starts a line (SeparateStatements): where
      // nothing breaks the line before it yet (a comment stands before it on
      // its line), the break is marked before the layout measures its lines.
      if (i > 0 && statement != nullptr) {
        TSourceToken* first = FirstWrittenToken(statement);
        if (first != nullptr && first->Container() == &FSourceTokenList && first->Layout().LinebreaksBefore == 0 &&
            BrokenBefore(FSourceTokenList, first->ListIndex, drops) == 0)
          first->EditLayout().LinebreaksBefore = 1;
      }
      {
        // Each node's first and last token are found once in the statement's
        // layout (and when its records are dropped).
        TLzEdgeTokenPass pass(statement);
        TLzLayoutRecordScope records(statement);
        Layout(statement, nullptr, true, 0, 0, nullptr, 0);
        wraps.DropTails(0);
      }
      if (TLzStatementLink* link = statement != nullptr ? statement->AsStatementLink() : nullptr)
        link->SetLaidOut(true);
    }
  }
  KeepTokensApart();
  JoinSetDeclareRuns();
  SeparateStatements(Format);
  KeepCommentsWithTheirRuns();
  TLineEndPass(true, true, true, FDialect, GlobalFmtOpt->remove_comment ? FDialect : nullptr).Run(FSourceTokenList);
  // Without a region no token is marked: the pass would change nothing.
  if (regions) RestoreNoFormatRegions();
  // The passes after the layouts cleared the marks of some tokens that
  // then hold only their layout node, which nothing reads any more.
  DropLayoutNodeOnlyRecords(FSourceTokenList.Items, 0, FSourceTokenList.Items.size());
}

void TCustomTessaro::UnmarkLaidOut() {
  const int n = StatementCount();
  for (int i = 0; i < n; ++i)
    if (TLzStatementLink* link = StatementNode(i) != nullptr ? StatementNode(i)->AsStatementLink() : nullptr)
      link->SetLaidOut(false);
}

// Every entry's token is made here but those of the blanks outside the regions.
bool TCustomTessaro::MarkNoFormatRegions() {
  bool inRegion = false, afterBreak = false, any = false;
  TSourceToken* last = nullptr;
  TLzTokenSlots& items = FSourceTokenList.Items;
  // The unmade blank passed last while its kind is not read yet: whether a
  // line break came last is read from it when a comment asks.
  constexpr size_t kNone = SIZE_MAX;
  size_t unread = kNone;
  auto setAfterBreak = [&](bool Value) {
    afterBreak = Value;
    unread = kNone;
  };
  auto isAfterBreak = [&] {
    if (unread != kNone) setAfterBreak(items.UnmadeBlankAt(unread).Type == ttReturn);
    return afterBreak;
  };
  // A line comment ends its line whatever its type: DB2 keeps the comment of
  // script options as a name.
  auto endsLine = [](const TSourceToken* T) { return T->IsComment() || StartsWith(T->SourceCode, u"--"); };
  // With the empty lines removed a comment keeps one line end: more after
  // it are the layout's own (an empty line after the statement it ends).
  const bool oneBreak = GlobalFmtOpt->EmptyLines == eloRemove;
  const bool dropsComments = GlobalFmtOpt->remove_comment;
  auto lineBreak = [&](auto&& CountLinebreaks) {
    setAfterBreak(true);
    if (last == nullptr) return;
    if (endsLine(last))
      last->EditLayout().LinebreaksAfter = oneBreak ? std::min(CountLinebreaks(), 1) : CountLinebreaks();
    else
      last->EditLayout().SpacesAfter = 1;
  };
  auto whiteSpace = [&] {
    if (last != nullptr) last->EditLayout().SpacesAfter = 1;
    setAfterBreak(false);
  };
  const size_t count = items.size();
  for (size_t i = 0; i < count; ++i) {
    TSourceToken* t = items.Entry(i);
    if (t == nullptr) {
      // A blank outside a region is passed by without its token; after a
      // token that does not end its line either kind gives it one space.
      if (!inRegion && items.IsUnmadeBlank(i)) {
        if (last == nullptr || !endsLine(last)) {
          if (last != nullptr) last->EditLayout().SpacesAfter = 1;
          unread = i;
          continue;
        }
        const TLzTokenSlots::TUnmadeBlank blank = items.UnmadeBlankAt(i);
        if (blank.Type == ttReturn)
          lineBreak([&] { return blank.CountLinebreaks(); });
        else
          whiteSpace();
        continue;
      }
      t = items[i];
    }
    t->SetCommentMark(cmInRegion, inRegion);
    // A comment the output leaves out outside a region gets no marks and
    // ends no line: the statements are laid out as they are without it.
    if (dropsComments && !inRegion && t->IsComment() && !FDialect->KeepsWhenCommentsRemoved(*t) &&
        !(t->TokenType == ttDoubleHyphenComment && IsNoFormatMarker(t->SourceCode, true, true)))
      continue;
    switch (IsLineBreak(t) ? uint8_t(ttReturn) : t->TokenType) {
      case ttReturn:
        lineBreak([t] { return t->CountLinebreaks(); });
        break;
      case ttWhiteSpace:
        whiteSpace();
        break;
      case ttSlashStarComment:
        // Only the first token after a line break starts a line: one after
        // it stays on that line.
        if (isAfterBreak()) t->EditLayout().LinebreaksBefore = 1;
        setAfterBreak(false);
        last = t;
        break;
      case ttDoubleHyphenComment:
        if (!inRegion && IsNoFormatMarker(t->SourceCode, true, true)) {
          t->SetCommentMark(cmInRegion, 1);
          t->SetCommentMark(cmRegionStart, 1);
          inRegion = true;
          any = true;
        } else if (inRegion && IsNoFormatMarker(t->SourceCode, true, false)) {
          t->SetCommentMark(cmInRegion, 1);
          t->SetCommentMark(cmRegionEnd, 1);
          inRegion = false;
        }
        if (isAfterBreak()) t->EditLayout().LinebreaksBefore = 1;
        setAfterBreak(false);
        last = t;
        break;
      case ttSemicolon:
      case ttComma:
        // (A mark is written only where it changes: a token with no mark
        // has no record.)
        if (last != nullptr && !JoinsOperatorRun(*last, *t) && last->Layout().SpacesAfter != 0)
          last->EditLayout().SpacesAfter = 0;
        t->EditLayout().SpacesAfter = 1;
        last = t;
        // A comment right after a comma stays with it, where the layout may
        // move the comma to the start of a line or away from one.
        if (t->TokenType == ttComma) setAfterBreak(false);
        break;
      case ttDialectClass55:
        if (last != nullptr && last->Layout().SpacesAfter != 0) last->EditLayout().SpacesAfter = 0;
        last = t;
        break;
      default:
        last = t;
        setAfterBreak(false);
        break;
    }
  }
  return any;
}

namespace prettyprint_cpp {

// A character that may run on into the token next to it when nothing stands
// between them: an operator character, a comma or a dot.
bool MayRunOn(WideChar c) { return c == u',' || IsOperatorRunChar(c); }

}  // namespace prettyprint_cpp

void TCustomTessaro::KeepTokensApart() {
  std::unique_ptr<TLzCustomLexer> lexer;
  bool noLexer = false;
  // The length of the first token Lexer reads in Text; 0 for none.
  auto firstLength = [&lexer](const WideString& Text) -> size_t {
    lexer->SetInput(Text);
    lexer->Reset();
    TSourceToken scanned;
    return lexer->NextToken(scanned) != 0 ? scanned.SourceCode.size() : 0;
  };
  TSourceToken* last = nullptr;  // the last token written
  const size_t count = FSourceTokenList.Items.size();
  for (size_t i = 0; i < count; ++i) {
    TSourceToken* t = FSourceTokenList.Items.TokenUnlessUnmadeBlank(i);
    // (A comment the output leaves out does not stand between its neighbours.)
    if (t == nullptr || IsBreakOrBlank(t) || t->TokenCode == 0 || t->SourceCode.empty() || IsRemovedComment(t))
      continue;
    TSourceToken* before = last;
    last = t;
    if (before == nullptr || noLexer) continue;
    const TSourceToken::TLayout& a = before->Layout();
    const TSourceToken::TLayout& b = t->Layout();
    const bool apart = a.SpacesAfter != 0 || a.LinebreaksAfter != 0 || b.SpacesBefore != 0 || b.LinebreaksBefore != 0;
    // Tokens apart in the layout are looked at only where they stand glued in
    // the source and the one before is a run of several characters.
    if (apart && (t->ListIndex != before->ListIndex + 1 || before->SourceCode.size() < 2)) continue;
    if (!MayRunOn(before->SourceCode.View().back()) || !MayRunOn(t->SourceCode.View().front())) continue;
    if (!lexer) {
      try {
        lexer = FFactory->CreateLexer();
      } catch (...) {
      }
      if (!lexer) {
        noLexer = true;
        continue;
      }
    }
    // Read alone, the token before is what it is; read with this one after
    // it, is it still?
    const WideString alone = WideString(before->SourceCode.View()) + u" ";
    const size_t length = firstLength(alone);
    if (apart) {
      // An operator run that the scanner cut before the character this
      // token starts with (SQL Server "*+" before "@a", MySQL "@+") scans
      // otherwise with a blank after it: the two stay glued as in the source.
      if (length == before->SourceCode.size()) continue;
      TSourceToken::TLayout& glued = before->EditLayout();
      glued.SpacesAfter = glued.LinebreaksAfter = 0;
      TSourceToken::TLayout& next = t->EditLayout();
      next.SpacesBefore = next.LinebreaksBefore = 0;
      continue;
    }
    const WideString joined = WideString(before->SourceCode.View()) + WideString(t->SourceCode.View()) + u" ";
    if (length == before->SourceCode.size() && firstLength(joined) != length) t->EditLayout().SpacesBefore = 1;
  }
}

void TCustomTessaro::KeepCommentsWithTheirRuns() {
  std::unique_ptr<TLzCustomLexer> lexer;
  const size_t count = FSourceTokenList.Items.size();
  for (size_t i = 0; i + 1 < count; ++i) {
    TSourceToken* t = FSourceTokenList.Items.TokenUnlessUnmadeBlank(i);
    if (t == nullptr || t->TokenType != ttSlashStarComment || IsRemovedComment(t)) continue;
    const WideStringView text = t->SourceCode.View();
    // Only a comment with a nested opener can close more than one level.
    if (text.size() < 6 || !text.ends_with(u"*/") || text.find(u"/*", 1) == WideStringView::npos) continue;
    TSourceToken* next = FSourceTokenList.Items.TokenUnlessUnmadeBlank(i + 1);
    if (next == nullptr || next->TokenCode == 0 || IsBreakOrBlank(next) || next->SourceCode.empty()) continue;
    // Scanned alone (with a blank after it), does the comment end where it did?
    if (!lexer) {
      try {
        lexer = FFactory->CreateLexer();
      } catch (...) {
        return;
      }
    }
    const WideString alone = WideString(text) + u" ";
    lexer->SetInput(alone);
    lexer->Reset();
    TSourceToken scanned;
    if (lexer->NextToken(scanned) != 0 && scanned.SourceCode.size() == text.size()) continue;
    if (t->Layout().SpacesAfter != 0) t->EditLayout().SpacesAfter = 0;
    if (t->Layout().LinebreaksAfter != 0) t->EditLayout().LinebreaksAfter = 0;
    if (next->Layout().SpacesBefore != 0) next->EditLayout().SpacesBefore = 0;
    if (next->Layout().LinebreaksBefore != 0) next->EditLayout().LinebreaksBefore = 0;
  }
}

void TCustomTessaro::JoinSetDeclareRuns() {
  if (!GlobalFmtOpt->NoEmptyLinesBetweenMultiSetStmts) return;
  const TLzDialect& dialect = TLzDialect::AnswersOf(FVendor);
  auto runKind = [&dialect](TLz_Node* Node) { return dialect.StatementRunKind(Node); };
  const int n = StatementCount();
  for (int i = 1; i < n; ++i) {
    TLz_Node* prev = StatementNode(i - 1);
    TLz_Node* cur = StatementNode(i);
    int kind = runKind(cur);
    if (kind == 0 || kind != runKind(prev)) continue;
    TLzStatementLink* a = prev->AsStatementLink();
    TLzStatementLink* b = cur->AsStatementLink();
    if (a != nullptr && b != nullptr && a->StatementType() != b->StatementType()) continue;
    // (A comment on the end token's line takes the line break: it stays there.)
    if (TSourceToken* end = prev->GetEndToken()) end->SetLinebreaksAfter(1);
  }
}

void TCustomTessaro::SeparateStatements(int32_t Format) {
  const int n = StatementCount();
  const TLzDialect* drops = GlobalFmtOpt->remove_comment ? FDialect : nullptr;
  for (int i = 0; i < n; ++i) {
    TLz_Node* statement = StatementNode(i);
    if (statement == nullptr) continue;
    if (TSourceToken* first = FirstWrittenToken(statement)) {
      first->EditLayout().LinebreaksBefore = 0;
      if (i > 0 && first->Container() == &FSourceTokenList) {
        if (BrokenBefore(FSourceTokenList, first->ListIndex, drops) == 0) first->EditLayout().LinebreaksBefore = 1;
      }
    }
    if (IsCodeFormat(Format) || i == n - 1)
      if (TSourceToken* end = statement->GetEndToken()) NoLinebreaksAfter(FSourceTokenList, end);
  }
}

void TCustomTessaro::KeepEmptyLinesPass() { TLineEndPass(true, false, false).Run(FSourceTokenList); }

void TCustomTessaro::AlignCommentIndents() { TLineEndPass(false, true, false).Run(FSourceTokenList); }

void TCustomTessaro::TrimLineEndSpaces() { TLineEndPass(false, false, true).Run(FSourceTokenList); }

void TCustomTessaro::RestoreNoFormatRegions() {
  TSourceToken *p = nullptr, *s = nullptr, *b = nullptr;
  // Blanks written at the start of the current source line (in a white-space
  // token after the line break), and those before the region's start.
  int lineBlanks = 0, startBlanks = 0;
  const int count = FSourceTokenList.GetCount();
  for (int i = 0; i < count; ++i) {
    // A blank whose token is not made lies outside the regions.
    TSourceToken* t = FSourceTokenList.Items.TokenUnlessUnmadeBlank(static_cast<size_t>(i));
    if (t == nullptr || !t->CommentMark(cmInRegion)) {
      p = s = b = nullptr;
      continue;
    }
    TSourceToken::TLayout& layout = t->EditLayout();
    layout.SpacesBefore = layout.SpacesAfter = layout.LinebreaksBefore = layout.LinebreaksAfter = 0;
    // A line of the region keeps its blanks: its indent within the region is
    // what the source gives beyond the region start's own, under the start.
    auto sourceBreak = [&] {
      if (b == nullptr) return;
      layout.SpacesBefore = std::max(CountSpacesAtEnd(b->SourceCode) + lineBlanks - startBlanks, 0);
      layout.LinebreaksBefore = LineEndsIn(b->SourceCode);
      if (s != nullptr) layout.SpacesBefore += s->Layout().SpacesBefore;
    };
    if (t->TokenType == ttWhiteSpace) {
      const int width = static_cast<int32_t>((t->SourceCode.empty() ? t->RareLayout().RawText : t->SourceCode).size());
      if (b != nullptr)
        lineBlanks += width;
      else if (p != nullptr)
        p->EditLayout().SpacesAfter = width;
    } else if (IsLineBreak(t)) {
      b = t;
      lineBlanks = 0;
    } else if (t->CommentMark(cmRegionStart)) {
      s = t;
      startBlanks = SourceIndentOf(FSourceTokenList, i);
      TSourceToken* prev = PrevNonBlank(FSourceTokenList, i);
      if (prev != nullptr) t->EditLayout().LinebreaksBefore = prev->Layout().LinebreaksAfter > 0 ? 0 : 2;
      int indent = 0;
      if (FindRegionIndent(FSourceTokenList, i, indent)) t->EditLayout().SpacesBefore = indent;
    } else if (t->CommentMark(cmRegionEnd)) {
      t->EditLayout().LinebreaksAfter = 2;
      if (b != nullptr) sourceBreak();
      else if (s != nullptr) t->EditLayout().SpacesBefore = s->Layout().SpacesBefore;
      s = nullptr;
    } else if (b != nullptr) {
      sourceBreak();
    }
    if (!IsBreakOrBlank(t)) {
      p = t;
      b = nullptr;
      lineBlanks = 0;
    }
  }
}

// ---------------------------------------------------------------- output

void TCustomTessaro::AssembleOutput(int32_t Format) {
  WideString text = OutputRoom();
  const int n = StatementCount();
  if (n == 0) {
    // A script of comments and empty statements only: they come back as
    // written in every format, so that they are not lost (a plain SQL output
    // without them fails its format check).
    if (StatementPart() == nullptr) return;
    text = StatementPart()->ScriptCommentsText(Format);
    if (text.empty()) return;
  }
  // Code output names a variable of the host language: only an identifier can
  // stand there.
  if (Format >= 1 && Format <= 9 && !IsValidIdentifier(GlobalFmtOpt->OutputVarname)) {
    RecordParserError(5, u"output variable name is not a valid identifier: " +
                             GlobalFmtOpt->OutputVarname,
                      GlobalFmtOpt->OutputVarname, 0, 0);
    return;
  }
  // An HTML page: the statements' lines between a head and a tail line.
  // Without line numbers the statements are rendered right after the head.
  const bool html = IsHtmlFormat(Format);
  WideString head;
  WideStringView tail;
  if (html) {
    const WideString font = XmlEscaped(AnsiToWide(GlobalFmtOpt->HighlightingFontname), true, true);
    const bool span = Format == 12 || Format == 14 || Format == 16;
    head = span ? u"<div><span style=\"font-family: " + font + u"; font-size: " +
                      Num(FontPoints(GlobalFmtOpt->HighlightingFontsize)) + u"pt;\">\r\n"
                : u"<font face=\"" + font + u"\" size=\"" + Num(GlobalFmtOpt->HtmlFontSize) + u"\">\r\n";
    tail = span ? u"</span></div>" : u"</font>";
  }
  const bool framed = html && !GlobalFmtOpt->linenumber_enabled;
  if (framed) text.insert(0, head);
  // The statements are rendered one after the other into the one buffer,
  // compact mode's line going on from one to the next.
  StartCompactLine();
  if (!html && !IsRtfFormat(Format))
    if (const WideString* input = SqlText.JoinedText()) ReserveOutput(text, OutputRoomFor(input->size()));
  for (int i = 0; i < n; ++i) {
    TLz_Node* statement = StatementNode(i);
    if (statement == nullptr) continue;
    {
      TRenderInto into(statement, text);
      statement->Render(Format, i == 0, i == n - 1, n > 1 ? i + 1 : 0);
    }
    if (IsCodeFormat(Format) && i < n - 1) text += u"\r\n\r\n";
  }
  EndLastLine(text);
  if (framed) {
    // The tail on a line of its own after the statements' last line.
    text += tail;
    EndLastLine(text);
  }
  if (Format == 0) {
    // The list keeps a text whose lines all end with CR LF as it comes: the
    // check scans that one here, with a line break after it, before the list
    // takes it. Any other is scanned as the list holds it.
    WideString detail;
    int32_t checked = 0;
    const bool asKept = KeptAsItComes(FFormattedSqlText, text);
    if (asKept) {
      text += CRLF;
      {
        TScanTextAtHand atHand(&text);
        checked = CheckFormattedText(detail);
      }
      text.resize(text.size() - CRLF.size());
    }
    FFormattedSqlText.TakeText(std::move(text));
    if (!asKept) checked = CheckFormattedText(detail);
    if (checked == -1) RecordParserError(7, u"pp check error:" + detail, u"", 0, 0);
  } else {
    FFormattedSqlText.TakeText(std::move(text));
  }
  text = WideString();
  if (framed) return;
  if (GlobalFmtOpt->linenumber_enabled) AddLineNumbers(Format);
  if (html) {
    const WideString* joined = FFormattedSqlText.JoinedText();
    const WideString lines = joined != nullptr ? WideString() : FFormattedSqlText.GetText();
    const WideString& body = joined != nullptr ? *joined : lines;
    text.reserve(head.size() + body.size() + tail.size() + 2);
    text += head;
    text += body;
    text += tail;
    EndLastLine(text);
    FFormattedSqlText.TakeText(std::move(text));
  }
}

namespace prettyprint_cpp {

// The comparison of the formatted output's tokens, scanned one by one, with
// the input's: no second token list is kept. Layout, bracketed and braced
// names and the comments the output drops are not compared.
class TFormattedTextCheck {
 public:
  // The input's entries are read in place: a blank whose token is not made
  // counts for nothing and stays unmade, any other token not made yet is
  // made first.
  // With DropComments, the input's comments that Dialect does not keep count
  // for nothing; with Compact, a line comment may come back as a slash-star one.
  // With Lines, a token read by its line on one side and not on the other
  // differs as a lost token does.
  TFormattedTextCheck(const TLzTokenSlots& InputTokens, bool DropComments, bool Compact, const TLzDialect& Dialect,
                      const TLzScanLineRules* Lines)
      : Input(InputTokens), InputCount(InputTokens.size()), DropComments(DropComments), Compact(Compact),
        Dialect(Dialect), Lines(Lines) {}

  // Compares the scanned token T with the next input token; false, with the
  // input token's position in Detail, when they differ. A token that does
  // not count (the blanks, nearly half of them) is passed by here, before
  // the call of the comparison.
  bool Scanned(const TSourceToken* T, WideString& Detail) {
    return !Counts(T, false) || Compared(T, Detail);
  }
  // Scanned, for a scan that follows line rules: Step is what they made of T.
  bool Scanned(const TSourceToken* T, TLzScanLineRules::TStep Step, WideString& Detail) {
    if (Step.Pending != TLzScanLineRules::psOpen && PendingIn != nullptr &&
        !Settled(Step.Pending == TLzScanLineRules::psByLine, Detail))
      return false;
    Reading = Step.Token;
    Plain = Step.Plain && Step.Token == TLzScanLineRules::lrAsScanned;
    return !Counts(T, false) || Compared(T, Detail);
  }

  // After the last scanned token: 0 when the input has no token left that the
  // output lost and the output none it invented, else -1 with the position of
  // the first such token in Detail.
  int32_t Finish(WideString& Detail) {
    if (PendingIn != nullptr && !Settled(Lines->PendingByLineAtEnd(), Detail)) return -1;
    if (Extra.empty())
      for (TSourceToken* in = NextCounted(); in != nullptr && Skippable(in); in = NextCounted()) ++Next;
    if (TSourceToken* in = Extra.empty() ? NextCounted() : nullptr) {
      Detail = Position(in);
      return -1;
    }
    if (!Extra.empty()) {
      Detail = Extra;
      return -1;
    }
    return 0;
  }

 private:
  // Scanned for a token that counts. Flattened: it runs per token.
  [[gnu::flatten, gnu::noinline]] bool Compared(const TSourceToken* T, WideString& Detail) {
    if (!Extra.empty()) {
      Extra = Position(T);
      return true;
    }
    TSourceToken* in = NextCounted();
    bool same = false;
    while (in != nullptr && !(same = Same(in->SourceCode, T->SourceCode) || Rewritten(in, T)) && Skippable(in)) {
      ++Next;
      in = NextCounted();
    }
    if (same) {
      Matched(in);
      return Lines == nullptr || ReadAlike(in, Detail);
    }
    if (in == nullptr) {
      Extra = Position(T);
      return true;
    }
    Detail = Position(in);
    return false;
  }

  // The input token In matched the scanned one, of the reading Reading.
  bool ReadAlike(const TSourceToken* In, WideString& Detail) {
    if (Plain && !In->SqlPlusLine && In->TokenCode != cCommandLine && In->TokenStatus != tsDelimiterTaken) return true;
    if (Reading == TLzScanLineRules::lrPending) {
      PendingIn = In;
      return true;
    }
    if (Lines->ReadAlike(*In, Reading)) return true;
    Detail = Position(In);
    return false;
  }

  // The pending token's line settled it: read by its line where ByLine.
  bool Settled(bool ByLine, WideString& Detail) {
    const TSourceToken* in = std::exchange(PendingIn, nullptr);
    if (Lines->ReadAlike(*in, ByLine ? TLzScanLineRules::lrOwnLine : TLzScanLineRules::lrAsScanned)) return true;
    Detail = Position(in);
    return false;
  }

  bool Counts(const TSourceToken* T, bool IsInput) const {
    if (IsBreakOrBlank(T) || T->TokenType == ttBracketedName || T->TokenType == ttBracedName) return false;
    if (T->TokenCode == 0) return false;
    // Layout coded as a line break whatever its text (the DB2 line-continuation backslash).
    if (T->TokenCode == cLineBreak) return false;
    if (IsInput && DropComments && T->IsComment() && !Dialect.KeepsWhenCommentsRemoved(*T)) return false;
    return true;
  }

  static WideString Position(const TSourceToken* T) {
    // Appended piece by piece (the compiler misreads a literal put in front
    // of a temporary string as an overlapping copy).
    WideString s(u"(");
    s += Num(T->XPosition);
    s += u',';
    s += Num(T->YPosition);
    s += u')';
    s += T->SourceCode;
    return s;
  }

  // Texts of one length that differ at most in the case of ASCII letters are
  // answered here; any other pair by the full comparison.
  static bool Same(WideStringView A, WideStringView B) {
    if (A.size() == B.size()) {
      size_t i = 0;
      for (; i < A.size(); ++i) {
        const WideChar a = A[i], b = B[i];
        if (a == b) continue;
        const WideChar upper = a & ~WideChar{0x20};
        if ((a ^ b) != 0x20 || upper < u'A' || upper > u'Z') break;
      }
      if (i == A.size()) return true;
    }
    return SameTextIgnoringWhitespace(A, B, true);
  }

  // Compact mode wrote the double-hyphen comment In as the slash-star comment
  // T of the same text.
  bool Rewritten(const TSourceToken* In, const TSourceToken* T) const {
    if (!Compact || In->TokenType != ttDoubleHyphenComment || T->TokenType != ttSlashStarComment) return false;
    const WideStringView in = In->SourceCode.View(), out = T->SourceCode.View();
    constexpr WideStringView open = u"/* ", close = u" */";
    return out.size() == in.size() + open.size() + close.size() && out.starts_with(open) && out.ends_with(close) &&
           out.substr(open.size(), in.size()) == in;
  }

  // A semicolon where no statement was open (";select ...", ";;") belongs to
  // no statement: the output may leave it out.
  static bool MayBeLeftOut(const TSourceToken* T) {
    return T->TokenType >= ttSemicolon && T->TokenType <= ttSemicolonRetyped2 && T->GetOwnerStatement() == nullptr;
  }

  // The next input token to compare; nil after the last.
  TSourceToken* NextCounted() {
    TSourceToken* in = nullptr;
    for (; Next < InputCount; ++Next)
      if ((in = Input.TokenUnlessUnmadeBlank(Next)) != nullptr && Counts(in, true)) return in;
    return nullptr;
  }

  // An input token the output may go without: one left out, or one whose
  // place a matched token of its run took.
  bool Skippable(const TSourceToken* In) {
    if (MayBeLeftOut(In)) return true;
    if (Swappable == 0 || !Same(In->SourceCode, RunToken->SourceCode)) return false;
    --Swappable;
    return true;
  }

  // The input token In matched the scanned one: the run of matched tokens of
  // one text goes on or a new one starts.
  void Matched(const TSourceToken* In) {
    // With no semicolon to swap, the run's token may as well be In: only its
    // text counts, and a token of the run has the run's text.
    if (Swappable == 0 || RunToken == nullptr || !Same(RunToken->SourceCode, In->SourceCode)) {
      RunToken = In;
      Swappable = 0;
    }
    if (MayBeLeftOut(In)) ++Swappable;
    ++Next;
  }

  const TLzTokenSlots& Input;
  const size_t InputCount;
  const bool DropComments;
  const bool Compact;  // compact mode: line comments may come back as slash-star ones
  const TLzDialect& Dialect;
  const TLzScanLineRules* const Lines;  // nil where no token is read by its line
  TLzScanLineRules::TReading Reading = TLzScanLineRules::lrAsScanned;  // the scanned token's
  bool Plain = false;  // the scanned token and an unmarked input token of its text are read alike
  const TSourceToken* PendingIn = nullptr;  // the input token a pending scanned token matched
  size_t Next = 0;  // the next input token to compare
  // Semicolons that may be left out (MayBeLeftOut) that a scanned token
  // matched, in the run of matched tokens of one text (RunToken's) that goes on up
  // to the next input token. In ";;select" the output keeps the second ';' (an
  // empty statement kept as a comment) and leaves out the first: the first
  // matched the scanned ';', and the second then takes its place. Within a run
  // of one text it does not matter which token the output left out; a lost or
  // an invented token is still reported.
  int Swappable = 0;
  const TSourceToken* RunToken = nullptr;  // the first input token of the run; nil before any
  WideString Extra;  // the last scanned token that no input token matched
};

// Scans Text with Lexer, handing each token to Fn until Fn answers false
// (then false); the dialect's line rules, when it has any, are followed and
// what they made of the token handed over with it. A scanning fault ends the
// tokens where it happened. The text is read where it stands: the tokens'
// texts are spans of it, no copy of the text or of a token is made.
template <class FToken>
bool ScanEach(TLzCustomLexer& Lexer, WideStringView Text, TLzScanLineRules* Lines, FToken&& Fn) {
  // Where a token needs nothing of the one before it and switches no mode of
  // the scanner, the scanner's own loop hands each one over.
  struct TSink final : TLzCustomLexer::TScannedSink {
    explicit TSink(FToken& F) : Fn(F) {}
    bool Take(TSourceToken& Token) override { return Fn(&Token, TLzScanLineRules::TStep{}); }
    FToken& Fn;
  };
  // Rules that switch no mode read the watched word and the solid token after it only.
  struct TWatchSink final : TLzCustomLexer::TScannedSink {
    TWatchSink(FToken& F, TLzScanLineRules& L, TLzCustomLexer& X) : Fn(F), Lines(L), Lexer(X) {}
    bool Take(TSourceToken& Token) override {
      if (!Token.IsSolid()) return Fn(&Token, TLzScanLineRules::TStep{.Plain = true});
      if (Token.TokenCode != Lines.Watched && !Lines.Waiting) [[likely]] {
        Lines.LastSolidLine = Token.XPosition;
        return Fn(&Token, TLzScanLineRules::TStep{.Plain = true});
      }
      return Fn(&Token, Lines.Step(Token, nullptr, Lexer));
    }
    FToken& Fn;
    TLzScanLineRules& Lines;
    TLzCustomLexer& Lexer;
  };
  try {
    Lexer.UseKeptInput(Text);
    Lexer.Reset();
    if (Lines == nullptr) {
      TSink sink(Fn);
      return Lexer.ScanEach(sink);
    }
    if (!Lines->SwitchesScannerModes()) {
      TWatchSink sink(Fn, *Lines, Lexer);
      return Lexer.ScanEach(sink);
    }
    // Two tokens in turn: the one scanned now and the one before it.
    TSourceToken tokens[2];
    TSourceToken* before = nullptr;
    for (int k = 0;; k ^= 1) {
      TSourceToken* t = &tokens[k];
      TSourceToken::InitSourceToken(t, WideString(), 1, 0, 0, -1, -1);
      t->TokenCode = Lexer.NextToken(*t);
      if (t->TokenCode == 0) break;
      const TLzScanLineRules::TStep step = Lines->Step(*t, before, Lexer);
      before = t;
      if (!Fn(t, step)) return false;
    }
  } catch (...) {
    // the tokens end where the fault happened
  }
  return true;
}

}  // namespace prettyprint_cpp

int32_t TCustomTessaro::CheckFormattedText(WideString& Detail) {
  if (GlobalFmtOpt->expr_remove_redundant_brackets) return 0;
  if (IsBlankText(SqlText)) return 0;
  // The text at hand is the list's to be, with a line break after it.
  if (ScanTextAtHand != nullptr ? ScanTextAtHand->size() == CRLF.size() : FFormattedSqlText.Count() == 0) {
    Detail = u"formatted sql text is empty";
    return -1;
  }
  const std::unique_ptr<TLzScanLineRules> lines = FDialect->NewScanLineRules(*this);
  TFormattedTextCheck check(FSourceTokenList.Items, GlobalFmtOpt->remove_comment,
                            GlobalFmtOpt->CompactMode == cpmugly, *FDialect, lines.get());
  std::unique_ptr<TLzCustomLexer> lexer;
  try {
    lexer = FFactory->CreateLexer();
  } catch (...) {
    // no scanner: nothing scanned
  }
  if (lexer) {
    // The list's text and a line break after it: at hand, or made in one piece.
    WideString made;
    if (ScanTextAtHand == nullptr) {
      const WideString* joined = FFormattedSqlText.JoinedText();
      const WideString lines = joined != nullptr ? WideString() : FFormattedSqlText.GetText();
      const WideString& formatted = joined != nullptr ? *joined : lines;
      made.reserve(formatted.size() + CRLF.size());
      made += formatted;
      made += CRLF;
    }
    const WideStringView text = ScanTextAtHand != nullptr ? *ScanTextAtHand : made;
    // Without line rules the scan takes the plain comparison, step by step as before.
    const bool agreed =
        lines == nullptr
            ? prettyprint_cpp::ScanEach(*lexer, text, nullptr,
                                        [&](const TSourceToken* T, TLzScanLineRules::TStep) {
                                          return check.Scanned(T, Detail);
                                        })
            : prettyprint_cpp::ScanEach(*lexer, text, lines.get(), [&](const TSourceToken* T, TLzScanLineRules::TStep Step) {
                return check.Scanned(T, Step, Detail);
              });
    if (!agreed) return -1;
  }
  return check.Finish(Detail);
}

void TCustomTessaro::AddLineNumbers(int32_t Format) {
  if (IsCodeFormat(Format) || FFormattedSqlText.Count() == 0) return;
  const int count = FFormattedSqlText.Count();
  const int width = DigitsFor(count);
  const WideString left = SpacesForFormat(GlobalFmtOpt->Getlinenumber_leftmargin(), Format);
  const WideString right = SpacesForFormat(GlobalFmtOpt->Getlinenumber_rightmargin(), Format);
  const int base = GlobalFmtOpt->linenumber_0_based ? 0 : 1;
  const TLzHighlighterAttributes& number = GlobalFmtOpt->HighlightingElements[sfkNumber];
  static constexpr WideStringView rtfParagraph = u"\\pard\\fi0\\li0\\ql\\ri0\\sb0\\sa0\\itap0";
  int rtfCounter = base;
  // Each numbered line is written once into a string of its final size: with
  // wide margins a line can be long, and joining it piece by piece copies it
  // again at every step.
  auto joined = [](std::initializer_list<WideStringView> parts) {
    size_t size = 0;
    for (WideStringView p : parts) size += p.size();
    WideString r;
    r.reserve(size);
    for (WideStringView p : parts) r.append(p);
    return r;
  };
  for (int i = 0; i < count; ++i) {
    const WideString& line = FFormattedSqlText.Strings(i);
    WideString numbered;
    if (IsHtmlFormat(Format)) {
      const WideString num =
          joined({number.HtmlPrefix(Format), ZeroPadded(i + base, width), number.HtmlSuffix(Format)});
      // Lines after the first begin with the break element of the renderer.
      if (i == 0) {
        numbered = joined({left, num, right, line});
      } else {
        bool broken = false;
        for (WideStringView brk : {WideStringView(u"<br/>"), WideStringView(u"<br>")}) {
          if (StartsWith(line, brk)) {
            numbered = joined({brk, left, num, right, WideStringView(line).substr(brk.size())});
            broken = true;
            break;
          }
        }
        if (!broken) continue;
      }
    } else if (IsRtfFormat(Format)) {
      size_t keep = 0;
      if (line.find(rtfParagraph) != WideString::npos)
        keep = 34;
      else if (StartsWith(line, u"\\line "))
        keep = 6;
      else
        continue;
      const WideString num = number.RtfPrefix() +
                             RtfEscapeText(ZeroPadded(rtfCounter++, width), false, false) +
                             number.RtfSuffix();
      const WideStringView text(line);
      numbered = joined({text.substr(0, keep), left, num, right, text.substr(std::min(keep, text.size()))});
    } else {
      numbered = joined({left, ZeroPadded(i + base, width), right, line});
    }
    FFormattedSqlText.SetStrings(i, std::move(numbered));
  }
}

void TCustomTessaro::WriteFormattedFile() {
  if (FormattedSqlfilename.empty()) return;
  const WideString text = FFormattedSqlText.GetText();
  // The page the input file was read in, so that its text comes back as it was.
  const unsigned page = OutputCodePage();
  if (page != CP_UTF8 && page != CP_UTF16LE && page != CP_UTF16BE) {
    // Name the first character the page cannot hold; the file gets '?' there.
    const WideString back = AnsiToWide(WideToAnsi(text, page), page);
    int line = 1, column = 1;
    size_t k = 0;
    for (size_t i = 0; i < text.size() && k < back.size(); ++i, ++k) {
      WideChar c = text[i];
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) ++i;  // one '?' per pair
      if (back[k] != c || (c >= 0xD800 && c <= 0xDFFF)) {
        RecordParserError(5,
                          u"character not representable in the output code page at (" +
                              Num(line) + u"," + Num(column) + u")",
                          WideString(1, c), line, column);
        break;
      }
      if (c == u'\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
  }
  WideString error;
  if (!FFormattedSqlText.SaveToFile(FormattedSqlfilename, page, &error))
    RecordParserError(5, u"can not write " + FormattedSqlfilename + u": " + error, u"", 0, 0);
}

// ---------------------------------------------------------------- XML and parse-tree text

WideString TCustomTessaro::GetXmlText() {
  Parse();
  WideString r;
  // Each statement's XML is written into the script's text, each piece on a line.
  TLzXmlWriter w(r);
  w.Str(u"<?xml version=\"1.0\" ?>");
  const size_t vendor = FVendor < VendorNames.size() ? FVendor : 0;
  w.LineStr(u"<sqlscript dbvendor=\"" + WideString(VendorNames[vendor]) + u"\">");
  if (FErrorCount == 0) {
    // A statement whose XML cannot be written (a tree nested too deeply)
    // records the fault; the script's XML then holds the error.
    const size_t body = r.size();
    try {
      const int n = StatementCount();
      for (int i = 0; i < n; ++i)
        if (TLz_Node* statement = StatementNode(i)) w.Line(statement);
    } catch (const std::exception& e) {
      RecordFormattingFault(&e);
    } catch (...) {
      RecordFormattingFault(nullptr);
    }
    if (FErrorCount != 0) r.resize(body);
  }
  if (FErrorCount != 0) {
    // The messages quote the script's tokens: escaped, as any text of the XML.
    w.LineStr(u"<SyntaxError>");
    w.LineStr(XmlEscaped(ErrorMessages(), false, false));
    w.LineStr(u"</SyntaxError>");
  }
  w.LineStr(u"</sqlscript>");
  return r;
}

WideString TCustomTessaro::GetTextFromParseTree() {
  return StatementPart() != nullptr ? FStatements->TextFromParseTree() : WideString();
}
