#include "statements/simplestmts.h"

#include <algorithm>

#include "statements/common/joinpp.h"

#include "core/lzstmttypes.h"
#include "core/texthelpers.h"
#include "statements/stmtclasses.h"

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

LZ_DEFINE_STATEMENT_CLASS(TSqlplusCmdStatement, 0)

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

void TSqlplusCmdStatement::BeginLayout() {
  inherited::BeginLayout();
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
