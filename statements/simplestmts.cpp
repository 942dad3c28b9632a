#include "statements/simplestmts.h"

#include <algorithm>

#include "statements/common/joinpp.h"

#include "core/lzfmtopt.h"
#include "core/lzstmttypes.h"
#include "core/texthelpers.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

namespace simplestmts_cpp {

bool IsReturn(const TSourceToken* T) { return T->TokenType == ttReturn; }
bool IsEmptyWhiteSpace(const TSourceToken* T) {
  return T->TokenType == ttWhiteSpace && T->SourceCode.empty();
}

// Texts of the tokens up to the first of code 0, comments left out.
WideString TextWithoutComments(const TSourceTokenList& Tokens) {
  WideString text;
  for (TSourceToken* t : Tokens.Items) {
    if (t->TokenCode == 0) break;
    if (t->IsComment()) continue;
    text += t->SourceCode;
  }
  return text;
}

}  // namespace simplestmts_cpp

// ---------------------------------------------------------------------------
// TUnknownSqlStatement
// ---------------------------------------------------------------------------

LZ_DEFINE_STATEMENT_CLASS(TUnknownSqlStatement, 0)

TUnknownSqlStatement::TUnknownSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  SqlStatementType = 0;
}

void TUnknownSqlStatement::BuildSqlDesc() { SqlDesc = GetPreparedSqlText(); }

int32_t TUnknownSqlStatement::DoCheckSyntax() {
  IsParsed = true;
  return 0;
}

int32_t TUnknownSqlStatement::DoParseStatement(TCustomSqlStatement* /*Parent*/) { return 0; }

WideString TUnknownSqlStatement::GetAsPrettyText() {
  using namespace simplestmts_cpp;
  WideString text;
  const auto& items = SourceTokenList.Items;
  const int last = static_cast<int>(items.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    TSourceToken* t = items[static_cast<size_t>(i)];
    if (t->TokenType == ttSemicolon) break;
    if (t->TokenCode == 0) continue;
    if (i == 0 || i == last) {
      text += t->GetAsPrettyText();
      continue;
    }
    if (t->IsComment()) continue;
    if (IsReturn(t) && !t->SqlPlusLine) {
      if (!t->IsBlankLine() && CountTrailingLineBreaks(text) == 0) text += t->SourceCode;
      continue;
    }
    if (IsEmptyWhiteSpace(t)) continue;
    TSourceToken* next = items[static_cast<size_t>(i + 1)];
    if (next->IsComment() || (IsReturn(next) && !next->SqlPlusLine) || IsEmptyWhiteSpace(next))
      text += t->GetAsPrettyText();
    else
      text += t->SourceCode;
  }
  return text;
}

// ---------------------------------------------------------------------------
// TSqlplusCmdStatement
// ---------------------------------------------------------------------------

LZ_DEFINE_STATEMENT_CLASS_PP(TSqlplusCmdStatement, 0, TSqlplusCmdStatementPP)

TSqlplusCmdStatement::TSqlplusCmdStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  SqlStatementType = stSqlplusCommand;
}

void TSqlplusCmdStatement::BuildSqlDesc() {
  using namespace simplestmts_cpp;
  WideString text;
  for (TSourceToken* t : SourceTokenList.Items) {
    if (t->TokenCode == 0) continue;
    const bool useRaw = (t->TokenType == ttWhiteSpace && t->SourceCode.empty()) ||
                        t->TokenType == ttBindVariable;
    text += useRaw && !t->RareLayout().RawText.empty() ? t->RareLayout().RawText : t->SourceCode;
  }
  SqlDesc = text;
}

namespace simplestmts_cpp {

// A token that ends a command line's printed text: a comment that is not part
// of the command, a line break that is not (one after a continuation is),
// an empty blank.
bool EndsCommand(const TSourceToken* T) {
  return (T->IsComment() && !T->SqlPlusLine) || (T->TokenType == ttReturn && !T->SqlPlusLine) ||
         (T->TokenType == ttWhiteSpace && T->SourceCode.empty());
}

// The words of a command line in order, each with whether it takes the case
// options (the first, the last of the list and the one the command ends
// with) or stands as written; the walk stops at the end of the command. In a
// line that writes text (WritesText) only the first word takes them.
template <class F>
void ForCommandWords(const TSourceTokenList& List, bool WritesText, F&& Each) {
  const auto& items = List.Items;
  const size_t n = items.size();
  bool first = true;
  for (size_t i = 0; i < n; ++i) {
    TSourceToken* t = items[i];
    if (t->TokenCode == 0) continue;
    if (first || i + 1 == n) {
      Each(t, first || !WritesText);
      first = false;
      continue;
    }
    if (EndsCommand(t)) return;
    TSourceToken* next = items[i + 1];
    if (EndsCommand(next)) {
      Each(t, !WritesText);
      return;
    }
    Each(t, false);
  }
}

// The command word takes the keyword case, also where the scanner typed it
// as a command line.
WideString CommandWordText(const TSourceToken* T, bool Cased) {
  if (!Cased || T->IsComment()) return WideString(T->SourceCode.View());
  if (T->TokenType == ttCommandLine && !(T->GetFlags() & TSourceToken::tfKeepCase))
    return ApplyCaseOption(T->SourceCode.View(), GlobalFmtOpt->case_keywords, ttKeyword);
  return CasedTokenText(T);
}

// Whether the statement's dialect has SQL*Plus command lines (others keep
// their command lines as statements of this class too).
bool IsSqlplusLine(const TSqlplusCmdStatement* S) {
  const TLzStatementDialect* dialect = TLzStatementDialect::Of(S->DbVendor);
  return dialect != nullptr && dialect->ProcessesSqlplusLines();
}

// Whether the line writes text after its command word (PROMPT, REM, echo
// ...), as the dialect tells by that word.
bool WritesText(const TSqlplusCmdStatement* S) {
  for (TSourceToken* t : S->SourceTokenList.Items)
    if (t->TokenCode != 0)
      return TLzStatementDialect::AnswersOf(S->DbVendor).CommandLineWritesText(t->SourceCode.View());
  return false;
}

}  // namespace simplestmts_cpp

bool TSqlplusCmdStatement::RendersSourceLayout(int OutputFormat) const {
  return simplestmts_cpp::IsSqlplusLine(this) || inherited::RendersSourceLayout(OutputFormat);
}

void TSqlplusCmdStatementPP::GetPrettyText(WideString& Text) {
  using namespace simplestmts_cpp;
  if (!CheckOwnerClass(TSqlplusCmdStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TSqlplusCmdStatement*>(Node());
  Text.clear();
  if (!s->ParsedForText()) return;
  if (!IsSqlplusLine(s)) {
    Text = s->GetAsText();
    return;
  }
  // The printing flag as it was before, afterwards; the comments of the
  // command line count as its text without being retyped.
  const bool printing = s->PrettyPrinting;
  s->PrettyPrinting = true;
  ForCommandWords(s->SourceTokenList, WritesText(s),
                  [&Text](TSourceToken* T, bool Cased) { Text += CommandWordText(T, Cased); });
  s->PrettyPrinting = printing;
}

void TSqlplusCmdStatement::BeginLayout() {
  inherited::BeginLayout();
  // The case options touch the first and last word only (the first alone in a
  // line that writes text).
  using namespace simplestmts_cpp;
  if (IsSqlplusLine(this)) ForCommandWords(SourceTokenList, WritesText(this), [](TSourceToken* T, bool Cased) {
    uint32_t flags = T->GetFlags() & ~(TSourceToken::tfKeepCase | TSourceToken::tfKeywordCase);
    if (!Cased) flags |= TSourceToken::tfKeepCase;
    else if (T->TokenType == ttCommandLine) flags |= TSourceToken::tfKeywordCase;
    T->SetFlags(flags);
  });
  TSourceToken* end = GetEndToken();
  // The command's line ends after it, also before a statement written as its
  // source stands (a PL/SQL unit), which starts without a line break of its own.
  if (end != nullptr && end->Layout().LinebreaksAfter == 0) end->SetLinebreaksAfter(1);
  if (end == nullptr || (end->TokenType != ttSemicolon && end->TokenType != ttSlash)) return;
  const auto& items = SourceTokenList.Items;
  for (auto it = std::find(items.begin(), items.end(), end); it != items.begin();) {
    const TSourceToken* before = *--it;
    if (before->TokenType == ttReturn) {
      end->SetLinebreaksBefore(1);
      return;
    }
    if (before->IsSolid()) return;
  }
}

int32_t TSqlplusCmdStatement::DoCheckSyntax() {
  IsParsed = true;
  return 0;
}

int32_t TSqlplusCmdStatement::DoParseStatement(TCustomSqlStatement* /*Parent*/) { return 0; }

void TSqlplusCmdStatement::WriteXml(WideString& Out) {
  const WideString name = ClassName();
  // The shared CDATA writer splits a "]]>" of the text and replaces the
  // characters XML cannot hold.
  Out += u"<" + name + u">" + XmlCData(GetAsText()) + u"</" + name + u">";
}

WideString TSqlplusCmdStatement::GetPreparedSqlText() {
  using namespace simplestmts_cpp;
  const auto& items = SourceTokenList.Items;
  if (items.size() == 1 && items[0]->TokenType == ttSlash) return u"/";
  WideString text;
  for (size_t i = 0; i < items.size(); ++i) {
    TSourceToken* t = items[i];
    if (i + 1 == items.size()) {
      if (t->TokenType == ttSemicolon || t->TokenType == ttSlash || t->IsComment()) break;
      if (t->TokenType != ttLeftOutOfCommand) text += t->SourceCode;
    } else if (t->TokenType != ttReturn && !t->IsComment() &&
               t->TokenType != ttLeftOutOfCommand) {
      text += t->SourceCode;
    }
  }
  return text;
}

// ---------------------------------------------------------------------------
// TAlterSessionStatement
// ---------------------------------------------------------------------------

TAlterSessionStatement::TAlterSessionStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

void TAlterSessionStatement::BuildSqlDesc() { SqlDesc = GetPreparedSqlText(); }

int32_t TAlterSessionStatement::DoCheckSyntax() {
  IsParsed = true;
  return 0;
}

// ---------------------------------------------------------------------------
// Transaction and locking statements
// ---------------------------------------------------------------------------

LZ_DEFINE_STATEMENT_CLASS(TCommitSqlStatement, 15)

TCommitSqlStatement::TCommitSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  SqlStatementType = stCommit;
}

void TCommitSqlStatement::BuildSqlDesc() { SqlDesc = simplestmts_cpp::TextWithoutComments(SourceTokenList); }

int32_t TCommitSqlStatement::DoParseStatement(TCustomSqlStatement* Parent) {
  int32_t result = inherited::DoParseStatement(Parent);
  IsParsed = true;
  return result;
}

bool TCommitSqlStatement::ForEachChild(TLzChildFn Fn) {
  for (TSourceToken* t : SourceTokenList.Items) {
    if (t->TokenCode == 0) break;
    if (t->IsSolid()) Fn(t);
  }
  return true;
}

LZ_DEFINE_STATEMENT_CLASS(TRollbackSqlStatement, 283)

TRollbackSqlStatement::TRollbackSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  SqlStatementType = stRollback;
}

void TRollbackSqlStatement::BuildSqlDesc() { SqlDesc = simplestmts_cpp::TextWithoutComments(SourceTokenList); }

int32_t TRollbackSqlStatement::DoParseStatement(TCustomSqlStatement* Parent) {
  int32_t result = inherited::DoParseStatement(Parent);
  IsParsed = true;
  return result;
}

LZ_DEFINE_STATEMENT_CLASS(TSavepointSqlStatement, 296)

TSavepointSqlStatement::TSavepointSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  SqlStatementType = stSavepoint;
}

void TSavepointSqlStatement::BuildSqlDesc() { SqlDesc = simplestmts_cpp::TextWithoutComments(SourceTokenList); }

LZ_DEFINE_STATEMENT_CLASS(TSetTranscationSqlStatement, 299)

TSetTranscationSqlStatement::TSetTranscationSqlStatement(uint8_t Vendor,
                                                         const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  SqlStatementType = stSetTransaction;
}

LZ_DEFINE_STATEMENT_CLASS(TLockTableSqlStatement, 79)

TLockTableSqlStatement::TLockTableSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  SqlStatementType = stLockTable;
}
