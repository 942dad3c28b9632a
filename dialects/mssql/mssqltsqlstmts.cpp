/*
 * Statement classes of T-SQL, each built on a parse node from the grammar. ReadRoot copies the
 * node's parts into model fields and analyses object names, expressions and nested queries.
 * ClearModelFields or ResetModel undo that so a statement can be analysed again, and TextForm or
 * ComposeText writes the text from the node in plain or pretty form. ApplyLinebreaks marks the
 * tokens that start lines, and LayoutChildren lays out child nodes relative to a token or an
 * indent. EXECUTE of a single string literal parses that string with a private parser, copies its
 * tokens to their places inside the literal and merges the nested statements' object lists. CREATE
 * TRIGGER builds its body as nested statements and walks them after its own tokens.
 */
#include "dialects/mssql/mssqltsqlstmts.h"

#include "dialects/mssql/mssqlstmttypes.h"

#include "dialects/mssql/mssqltsqlpp.h"

#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqldialect.h"

#include <algorithm>
#include <functional>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/textcompare.h"
#include "statements/lzexpression.h"
#include "statements/nestedbody.h"
#include "statements/nodelistops.h"
#include "statements/selectstmt.h"
#include "statements/stmtclasses.h"

LZ_DEFINE_ABSTRACT_NODE_CLASS(TMssqlTranCommand, 0)

namespace mssqltsqlstmts_cpp {

// A null token gives empty text, which Join then leaves out together with its blank.
WideString Raw(TSourceToken* T) { return T != nullptr ? T->SourceCode : WideString(); }
WideString Pretty(TSourceToken* T) { return T != nullptr ? T->GetAsPrettyText() : WideString(); }

WideString Trim(const WideString& Text) {
  auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  // Only space, tab, CR and LF count as blanks; an all-blank text gives an empty result.
  size_t first = 0, last = Text.size();
  while (first < last && blank(Text[first])) ++first;
  while (last > first && blank(Text[last - 1])) --last;
  return Text.substr(first, last - first);
}

// Parts joined by single blanks, the unset ones left out.
WideString Join(std::initializer_list<WideString> Parts) {
  // For example {"EXEC", "", "@r", "="} gives "EXEC @r =": empty parts add neither text nor a
  // blank.
  WideString text;
  for (const WideString& p : Parts) {
    if (p.empty()) continue;
    if (!text.empty()) text += u' ';
    text += p;
  }
  return text;
}

}  // namespace mssqltsqlstmts_cpp

using namespace mssqltsqlstmts_cpp;

// Writes the node's solid own tokens with one blank between them, and none next to a period, so
// dbo . t prints as dbo.t.
void JoinedOwnTokens(TLzTextForm& L, TLz_Node* Node) {
  if (Node == nullptr || !Node->TokenList) return;
  TSourceToken* previous = nullptr;
  for (TSourceToken* t : Node->TokenList) {
    if (t == nullptr || !t->IsSolid()) continue;
    if (t->TokenType == ttSemicolon) {
      // When the form is not walking, the first ';' ends the output. In walk mode the ';' is
      // skipped and the tokens after it follow.
      if (!L.Walk()) break;
      continue;
    }
    if (previous != nullptr && previous->TokenType != ttPeriod && t->TokenType != ttPeriod) L.Str(u" ");
    L.Cat(t);
    previous = t;
  }
}

// ---- Transactions ----

TMssqlBeginTran::TMssqlBeginTran(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

int32_t TMssqlBeginTran::ReadRoot() {
  auto* n = static_cast<_TMssqlBeginTran*>(Root);
  TransactionName = n->TransactionName;
  // The WITH MARK and DISTRIBUTED flags come only from whether their tokens are present.
  WithMark = n->WithToken != nullptr;
  Distributed = n->DistributedToken != nullptr;
  MarkDescription = n->MarkDescription;
  return 0;
}

void TMssqlBeginTran::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlBeginTran>();
  if (n == nullptr) return;
  // DISTRIBUTED and TRAN are optional tokens placed right after BEGIN.
  L.Cat(n->BeginToken).Opt(n->DistributedToken).Opt(n->TranToken);
  // WITH MARK without a transaction name is left out.
  if (n->TransactionName != nullptr)
    L.Sp(n->TransactionName).Opt(n->WithToken).Opt(n->MarkToken).Opt(n->MarkDescription);
}

TMssqlTranCommand::TMssqlTranCommand(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

// TranKind says what own token 1 is. 1 means nothing after the command, 2 means WORK, and 3 and 4
// mean TRAN or TRANSACTION. Any other kind leaves both fields as they were.
int32_t TMssqlTranCommand::ReadRoot() {
  auto* n = RootAs<_TMssqlDummyStmt>();
  // Without a dummy root nothing is read, and -1 is returned.
  if (n == nullptr) return -1;
  TranKind = n->TranKind;
  switch (TranKind) {
    case 1: WorkToken = TranToken = nullptr; break;
    case 2: WorkToken = OwnTokenAt(n, 1); TranToken = nullptr; break;
    case 3:
    case 4: WorkToken = nullptr; TranToken = OwnTokenAt(n, 1); break;
    default: break;
  }
  TransactionName = n->TransactionName;
  return 0;
}

// TranKind is not used here: own tokens 0 and 1 are printed as they stand.
void TMssqlTranCommand::TextForm(TLzTextForm& L) {
  // The token list holds the command and its second keyword (WORK, TRAN or
  // TRANSACTION) when written.
  L.Cat(OwnTokenAt(Root, 0)).Opt(OwnTokenAt(Root, 1)).Opt(TransactionName);
}

TMssqlCommit::TMssqlCommit(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}
TMssqlRollback::TMssqlRollback(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}
TMssqlSaveTran::TMssqlSaveTran(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

// ---- The statements read through their node only ----

#define TESSARO_MSSQL_CONSTRUCTOR(Cls) \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

// Each of these statements has only a forwarding constructor; the macro writes it.
TESSARO_MSSQL_CONSTRUCTOR(TMssqlExecuteAs)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlRevert)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlGrant)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlRaiserror)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlOpen)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlClose)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlDeallocate)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlFetch)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlWaitFor)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlDropTable)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlDropView)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlDropIndex)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlDropDbObject)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlTruncateTable)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlBeginDialog)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlSendOnConversation)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlEndConversation)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlUpdateStatistics)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlStmtStub)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlContinue)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlBreak)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlGoTo)
TESSARO_MSSQL_CONSTRUCTOR(TMssqlLabel)

#undef TESSARO_MSSQL_CONSTRUCTOR

// ---- Texts of the statements read through their node only ----

namespace mssqltsqlstmts_cpp {

// A select statement of Vendor over the query node Root, analysed under Parent
// with its table and column handlers.
std::unique_ptr<TCustomSqlStatement> OwnedQuery(TCustomSqlStatement* Parent, TLz_Node* Root, uint8_t Vendor) {
  // The query is created as a select statement of Vendor over Root and takes the parent's table
  // and column handlers. It counts as parsed only when DoParseStatement returns 0, but is returned
  // either way and is owned by the caller.
  auto query = std::unique_ptr<TCustomSqlStatement>(NewStatementOfClass(TLzStmtClass::Select, Vendor));
  query->Root = Root;
  query->SetOnTableToken(Parent->Extras().OnTableToken.Get());
  query->SetOnLinkColumn(Parent->Extras().OnLinkColumn.Get());
  if (query->DoParseStatement(Parent) == 0) query->IsParsed = true;
  return query;
}

// The later lines of what Body writes start IndentLen columns in, on a new
// line IndentLen blanks in (the clause lines of the conversation statements).
template <class F>
void IndentedLine(TLzTextForm& L, F&& Body) {
  // A negative IndentLen counts as 0. With IndentLen 4 the body starts after a line break and four
  // blanks, and its later lines start four columns in.
  const int indent = std::max(static_cast<int>(GlobalFmtOpt->GetIndentLen()), 0);
  L.NewLine().Str(WideString(static_cast<size_t>(indent), u' '));
  L.Block(false, true, Body);
}

// A line of its own two blanks in (GRANT's permission lines, whatever IndentLen).
template <class F>
void PermissionLine(TLzTextForm& L, F&& Body) {
  // The two blanks are fixed and the body is not a block, so its later lines get no extra indent.
  L.NewLine().Str(u"  ");
  Body(L);
}

// Solid token Nth (from 0) of the node's own list, nil when it has fewer.
TSourceToken* SolidOwnToken(TLz_Node* Node, int Nth) {
  if (Node == nullptr || !Node->TokenList) return nullptr;
  int seen = 0;
  // Only solid tokens are counted. In [WAITFOR, blank, DELAY, blank, '00:01'], Nth 1 gives DELAY
  // and Nth 3 gives null.
  for (TSourceToken* t : Node->TokenList)
    if (t != nullptr && t->IsSolid() && seen++ == Nth) return t;
  return nullptr;
}

}  // namespace mssqltsqlstmts_cpp

void TMssqlExecuteAs::TextForm(TLzTextForm& L) {
  // Each written part in source order: the grammar fills only the forms of the text.
  inherited::TextForm(L);
}

void TMssqlRevert::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlRevert>();
  if (n == nullptr) return;
  L.Cat(n->RevertToken);
  // The cookie parts are printed only after a WITH; without WITH they are left out even if
  // present.
  if (n->WithToken != nullptr) L.Sp(n->WithToken).Opt(n->CookieName).Opt(n->EqualsToken).Opt(n->CookieVariable);
}

int32_t TMssqlGrant::ReadRoot() {
  auto* n = static_cast<_TMssqlGrant*>(Root);
  // The principal list is made once and then reused; ClearModelFields empties it between analyses.
  // Only name nodes among the grantees are added.
  if (!Grantees) Grantees = std::make_unique<TLz_AttrList>(nullptr, false);
  if (n->Grantees != nullptr)
    for (TLzVisitedAbs* item : n->Grantees->Items)
      if (auto* principal = dynamic_cast<TLz_Attr*>(AsNode(item))) Grantees->Add(principal);
  // Only form 2 has an ON clause whose Node1 is read as the object name.
  if (n->GrantForm == 2)
    if (auto* on = dynamic_cast<TLz_DummyNode*>(n->OnClause)) ObjectName = dynamic_cast<TLz_Attr*>(on->Node1);
  return 0;
}

void TMssqlGrant::ClearModelFields() {
  ObjectName = nullptr;
  // A statement analysed again lists its principals once.
  if (Grantees) Grantees->Clear();
}

void TMssqlGrant::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlGrant>();
  if (n == nullptr) return;
  // words makes a printer for a list of holder items. Each item writes Item1 and an optional
  // Item2, and every item but the first is preceded by its SeparatorToken. Non-holder items are
  // skipped.
  auto words = [](TLz_List* List) {
    return [List](TLzTextForm& P) {
      if (List == nullptr) return;
      bool first = true;
      for (TLzVisitedAbs* item : List->Items) {
        auto* h = dynamic_cast<TLz_DummyNode*>(item);
        if (h == nullptr) continue;
        if (!first) P.Cat(h->SeparatorToken);
        first = false;
        P.Cat(h->Item1).Opt(h->Item2());
      }
    };
  };
  L.Cat(n->GrantToken).Opt(n->AllToken);
  if (n->GrantForm == 1) {
    // Written also without permissions (GRANT ALL), where the empty line
    // gives way to the line break before TO.
    PermissionLine(L, words(n->StatementPermissions));
  } else {
    // The privileges word is optional. The privilege list gets its own indented line only when
    // present.
    L.Opt(n->PrivilegesToken);
    if (n->Privileges != nullptr) PermissionLine(L, words(n->Privileges));
    if (auto* on = dynamic_cast<TLz_DummyNode*>(n->OnClause)) {
      auto columns = [on](TLzTextForm& P) { P.Cat(OwnTokenAt(on, 0)).List(on->List1).Cat(OwnTokenAt(on, 1)); };
      PermissionLine(L, [&](TLzTextForm& P) {
        // Int1 places the parenthesised columns. With 1 they come before Item1 and the object,
        // with 2 after them, and any other value writes no columns.
        if (on->Int1 == 1) {
          columns(P);
          P.Sp(on->Item1).Sp(on->Node1);
        } else {
          P.Cat(on->Item1).Sp(on->Node1);
          if (on->Int1 == 2) columns(P);
        }
      });
    }
  }
  // TO always starts a new line, followed by the grantees. WITH GRANT OPTION and the AS clause
  // each get a further line when present.
  L.NewLine().Cat(n->ToToken).Str(u" ").List(n->Grantees);
  if (auto* w = dynamic_cast<TLz_DummyNode*>(n->WithGrantOption)) L.NewLine().Cat(w->Item1).Opt(w->Item2()).Opt(w->Item3());
  if (auto* a = dynamic_cast<TLz_DummyNode*>(n->AsClause)) L.NewLine().Cat(a->Item1).Opt(a->Item2());
}

int32_t TMssqlRaiserror::ReadRoot() {
  auto* n = static_cast<_TMssqlRaiserror*>(Root);
  // Only form 1, the parenthesised form, fills the expression list. The option list is made only
  // when WITH is written, and the value chain only when values exist.
  if (n->Form == 1) ArgumentList.reset(TLzExpressionList::Create(n->Arguments));
  if (n->WithToken != nullptr) OptionList = std::make_unique<TLzNameList>(n->Options);
  if (n->Values != nullptr) ArgumentExpr = BuildExprFromList(this, n->Values);
  return 0;
}

void TMssqlRaiserror::ClearModelFields() {
  ArgumentList.reset();
  OptionList.reset();
  // A chain built here is a child of the statement, freed with the analysis.
  ArgumentExpr = nullptr;
}

void TMssqlRaiserror::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlRaiserror>();
  if (n == nullptr) return;
  L.Cat(n->RaiserrorToken);
  if (n->Form == 1) {
    L.Sp(n->OpenParen);
    // The printer re-indents each argument to its column and places the commas.
    if (L.Pretty()) L.Str(ListToFormattedText(n->Arguments));
    else L.List(n->Arguments);
    L.Cat(n->CloseParen);
  } else {
    // In pretty text the comma comes in as an optional token; in plain text it is written directly
    // after the first argument.
    L.Sp(n->FirstToken).Opt(n->SecondVariable);
    // The plain text writes the separator right after the first argument.
    if (L.Pretty()) L.Opt(n->CommaToken);
    else L.Cat(n->CommaToken);
    // The values and their leading blank are written only for a non-empty list.
    if (n->Values != nullptr && !n->Values->Items.empty()) L.Str(u" ").List(n->Values);
  }
  if (n->WithToken != nullptr) L.Sp(n->WithToken).Str(u" ").List(n->Options);
}

namespace mssqltsqlstmts_cpp {
// A cursor command: its keyword, GLOBAL when written (the second token of the
// list), CURSOR (DEALLOCATE CURSOR only) and the cursor.
void CursorCommand(TLzTextForm& L, TLz_Node* Root) {
  // A root of another type writes nothing.
  auto* n = dynamic_cast<_TMssqlDummyStmt*>(Root);
  if (n == nullptr) return;
  L.Cat(OwnTokenAt(n, 0));
  // Own token 1 is read as GLOBAL only when IsGlobal is set.
  if (n->IsGlobal) L.Opt(OwnTokenAt(n, 1));
  L.Opt(n->CursorToken).Opt(n->CursorName);
}
}  // namespace mssqltsqlstmts_cpp

void TMssqlOpen::TextForm(TLzTextForm& L) { CursorCommand(L, Root); }
void TMssqlClose::TextForm(TLzTextForm& L) { CursorCommand(L, Root); }
void TMssqlDeallocate::TextForm(TLzTextForm& L) { CursorCommand(L, Root); }

int32_t TMssqlFetch::ReadRoot() {
  auto* n = static_cast<_TMssqlFetch*>(Root);
  // The fields point into the node, so they stay valid only while the parse tree exists;
  // ClearModelFields resets them.
  Orientation = n->Orientation;
  CursorName = n->CursorName;
  IsGlobal = n->IsGlobal;
  IntoClause = n->IntoClause;
  return 0;
}

void TMssqlFetch::ClearModelFields() {
  Orientation = IntoClause = nullptr;
  CursorName = nullptr;
  IsGlobal = 0;
}

void TMssqlFetch::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlFetch>();
  if (n == nullptr) return;
  // FETCH and a blank, the orientation words, then a blank before GLOBAL and
  // before the name: without an orientation two blanks follow FETCH.
  L.Cat(OwnTokenAt(n, 0)).Str(u" ");
  // The first orientation word follows the blank already written after FETCH, and later words get
  // a blank before them.
  bool firstWord = true;
  EnumOwnTokens(n->Orientation, [&L, &firstWord](TLzVisitedAbs* Word) {
    if (firstWord) L.Cat(Word);
    else L.Sp(Word);
    firstWord = false;
  });
  if (n->IsGlobal != 0) L.Sp(OwnTokenAt(n, 1));
  L.Sp(n->CursorName);
  auto* into = dynamic_cast<TLz_DummyNode*>(n->IntoClause);
  if (into == nullptr) return;
  // INTO starts a new line. The block keeps the variables at the column where the first one
  // starts.
  L.NewLine().Cat(OwnTokenAt(into, 0));
  // One variable a line, each under the first.
  L.Block(true, true, [into](TLzTextForm& B) {
    if (into->List1 == nullptr) return;
    bool first = true;
    for (TLzVisitedAbs* v : into->List1->Items) {
      if (v == nullptr) continue;
      // Each later variable is preceded by its separator and a line break, so @a, @b prints as @a,
      // on one line and @b under it.
      if (!first) B.Cat(ItemSeparator(v)).NewLine();
      first = false;
      B.Cat(v);
    }
  });
}

// Next receives own solid tokens 0, 1 and 2; past the end of a shorter list, SolidOwnToken passes
// null.
void TMssqlWaitFor::TextForm(TLzTextForm& L) {
  // Tokens after the second word are not part of the text.
  for (int i = 0; i < 3; ++i) L.Next(SolidOwnToken(Root, i));
}

namespace mssqltsqlstmts_cpp {
// An object name analysed in the statement with the clause kind Kind. The
// kinds an earlier analysis gave its tokens go first: a one-part name takes a
// kind only while it has none, and a statement analysed again lists its names
// as the first analysis did.
void AnalyzeObjectName(TLz_Attr* Name, TCustomSqlStatement* Statement, TLz_Node* Parent, uint8_t Kind) {
  // Marks that an earlier analysis left on the tokens from the name's start to its end are
  // forgotten before the new analysis.
  ForgetNameMarks(Name->GetStartToken(), Name->GetEndToken());
  Name->Analyze(Statement, Parent, Kind);
}

// Each name of the list, its name token marked with the clause kind first,
// analysed in the statement with that clause kind.
void AnalyzeNames(TLz_List* Names, TCustomSqlStatement* Statement, TLzClauseKind Kind) {
  if (Names == nullptr) return;
  for (TLzVisitedAbs* item : Names->Items) {
    auto* name = dynamic_cast<TLz_Attr*>(AsNode(item));
    if (name == nullptr) continue;
    // The clause kind is put on the name token before the analysis, so the analysis reads it
    // there.
    if (TSourceToken* t = name->GetNameToken()) t->ClauseKind = Kind;
    AnalyzeObjectName(name, Statement, name, Kind);
  }
}
}  // namespace mssqltsqlstmts_cpp

int32_t TMssqlDropTable::ReadRoot() {
  auto* n = static_cast<_TMssqlDropNames*>(Root);
  AnalyzeNames(n->Names, this, ckMssqlDropTable);
  // FirstTable is the first listed name, or null when the list is absent or empty.
  FirstTable = n->Names != nullptr && !n->Names->Items.empty() ? AsNode(n->Names->Items.front()) : nullptr;
  return 0;
}

int32_t TMssqlDropView::ReadRoot() {
  AnalyzeNames(static_cast<_TMssqlDropNames*>(Root)->Names, this, ckMssqlDropView);
  return 0;
}

void TMssqlDropTable::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlDropNames>();
  if (n == nullptr) return;
  // The names joined by their commas, no blank added: t1,t2.
  L.Cat(n->DropToken).Sp(n->KindToken).Str(u" ").List(n->Names);
}

void TMssqlDropView::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlDropNames>();
  if (n == nullptr) return;
  L.Cat(n->DropToken).Sp(n->KindToken);
  // In walk mode the names are listed directly, with no indent adjustment.
  if (L.Walk()) {
    L.List(n->Names);
    return;
  }
  // The later lines of the names start under the blank after VIEW.
  TLzTextForm names(L.Mode);
  // The names are rendered in L's mode on their own. With "DROP VIEW" already written (9
  // characters), their later lines get 9 blanks.
  names.List(n->Names);
  L.Str(u" " + IndentSubsequentLines(names.Text, LastLineLength(L.Text)));
}

void TMssqlDropIndex::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlDropIndex>();
  if (n == nullptr) return;
  L.Cat(n->DropToken).Sp(n->IndexToken).Str(u" ");
  // Each index on a line of its own, the comma ending the line before.
  const size_t count = n->Items != nullptr ? n->Items->Items.size() : 0;
  // Every index line, the last one too, ends in CRLF. The comma written at the end of line i is
  // the separator stored with item i+1.
  for (size_t i = 0; i < count; ++i) {
    auto* item = dynamic_cast<_TMssqlDropIndexItem*>(n->Items->Items[i]);
    if (item == nullptr) continue;
    L.Cat(item->IndexName);
    // ON and the table are printed only when the item names a table.
    if (item->TableName != nullptr) L.Opt(item->OnToken).Sp(item->TableName);
    if (i + 1 < count) L.Opt(ItemSeparator(n->Items->Items[i + 1]));
    L.Str(u"\r\n");
  }
  if (n->WithToken == nullptr) return;
  // WITH( and each option a line, every token after a blank.
  L.Cat(n->WithToken).Cat(n->OpenParen);
  const size_t options = n->Options != nullptr ? n->Options->Items.size() : 0;
  for (size_t i = 0; i < options; ++i) {
    // Every token of an option gets a blank before it, so the first option follows "WITH(" after a
    // blank.
    EnumOwnTokens(AsNode(n->Options->Items[i]), [&L](TLzVisitedAbs* Word) { L.Sp(Word); });
    if (i + 1 < options) L.Cat(ItemSeparator(n->Options->Items[i + 1]));
    L.Str(u"\r\n");
  }
  L.Cat(n->CloseParen);
}

int32_t TMssqlTruncateTable::ReadRoot() {
  auto* n = static_cast<_TMssqlTruncateTable*>(Root);
  TruncateToken = n->TruncateToken;
  TableToken = n->TableToken;
  TableName = dynamic_cast<TLz_Attr*>(n->TableName);
  // A statement without a name node returns -1 after copying its tokens; the name is not analysed.
  if (TableName == nullptr) return -1;
  AnalyzeObjectName(TableName, this, TableName, ckTruncateTable);
  return 0;
}

void TMssqlTruncateTable::ClearModelFields() {
  TruncateToken = TableToken = nullptr;
  TableName = nullptr;
}

void TMssqlTruncateTable::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlTruncateTable>();
  if (n == nullptr) return;
  L.Cat(n->TruncateToken).Opt(n->TableToken).Opt(n->TableName);
}

void TMssqlBeginDialog::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlBeginDialog>();
  if (n == nullptr) return;
  const TMssqlDialogHead& h = n->Head;
  // BEGIN DIALOG [CONVERSATION] handle, then FROM SERVICE and TO SERVICE lines.
  L.Cat(h[0]).Opt(h[1]).Opt(h[2]).Opt(h[3]);
  IndentedLine(L, [&h](TLzTextForm& B) { B.Cat(h[4]).Opt(h[5]).Opt(h[6]); });
  IndentedLine(L, [&h, n](TLzTextForm& B) {
    B.Cat(h[7]).Opt(h[8]).Opt(h[9]);
    // The comma and the broker instance are written only when an instance is present.
    if (n->BrokerInstance != nullptr) B.Opt(n->CommaToken).Sp(n->BrokerInstance);
  });
  if (n->ContractName != nullptr)
    IndentedLine(L, [n](TLzTextForm& B) { B.Cat(n->OnToken).Opt(n->ContractToken).Sp(n->ContractName); });
  // The options go on a line of their own. LayoutChildren lays them out one IndentLen in.
  if (n->Options != nullptr) IndentedLine(L, [n](TLzTextForm& B) { B.Cat(n->Options); });
}

void TMssqlSendOnConversation::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlSendOnConversation>();
  if (n == nullptr) return;
  L.Cat(n->SendToken).Opt(n->OnToken).Opt(n->ConversationToken).Opt(n->Handle);
  if (n->MessageToken != nullptr)
    IndentedLine(L, [n](TLzTextForm& B) { B.Cat(n->MessageToken).Opt(n->TypeToken).Opt(n->MessageType); });
  if (n->MessageBody != nullptr)
    IndentedLine(L, [n](TLzTextForm& B) { B.Cat(n->OpenParen).Cat(n->MessageBody).Cat(n->CloseParen); });
}

namespace mssqltsqlstmts_cpp {
// The token starts a line IndentLen in.
void StartsIndentedLine(TSourceToken* T) {
  // Null tokens are ignored. A negative IndentLen gives 0 spaces.
  if (T == nullptr) return;
  T->SetLinebreaksBefore(1);
  T->SetSpacesBefore(std::max(static_cast<int>(GlobalFmtOpt->GetIndentLen()), 0));
}
}  // namespace mssqltsqlstmts_cpp

// Sets breaks before the same tokens that TextForm starts lines with: the FROM SERVICE and TO
// SERVICE slots, and ON only when a contract is named.
void TMssqlBeginDialog::ApplyLinebreaks() {
  auto* n = RootAs<_TMssqlBeginDialog>();
  if (n == nullptr) return;
  StartsIndentedLine(n->Head[4]);
  StartsIndentedLine(n->Head[7]);
  if (n->ContractName != nullptr) StartsIndentedLine(n->OnToken);
}

void TMssqlBeginDialog::LayoutChildren() {
  auto* n = RootAs<_TMssqlBeginDialog>();
  // The options node is the only child laid out; it is indented by IndentLen.
  if (n != nullptr && n->Options != nullptr) Layout(n->Options, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}

void TMssqlSendOnConversation::ApplyLinebreaks() {
  auto* n = RootAs<_TMssqlSendOnConversation>();
  // Only the MESSAGE TYPE line is marked, before its MESSAGE token. The message body line has no
  // break set here.
  if (n != nullptr) StartsIndentedLine(n->MessageToken);
}

void TMssqlRaiserror::LayoutChildren() {
  auto* n = RootAs<_TMssqlRaiserror>();
  if (n == nullptr) return;
  // Both argument lists are laid out relative to the RAISERROR token, and the options relative to
  // WITH.
  for (TLz_List* arguments : {n->Arguments, n->Values})
    if (arguments != nullptr) Layout(arguments, this, false, 0, 0, n->RaiserrorToken, 0);
  if (n->Options != nullptr) Layout(n->Options, this, false, 0, 0, n->WithToken, 0);
}

void TMssqlEndConversation::TextForm(TLzTextForm& L) {
  // One line: each written part in source order (WITH CLEANUP or WITH ERROR ...).
  inherited::TextForm(L);
}

// These statements keep only raw own tokens, so their text is those tokens joined.
void TMssqlDropDbObject::TextForm(TLzTextForm& L) { JoinedOwnTokens(L, Root); }
void TMssqlUpdateStatistics::TextForm(TLzTextForm& L) { JoinedOwnTokens(L, Root); }
void TMssqlStmtStub::TextForm(TLzTextForm& L) { JoinedOwnTokens(L, Root); }

// CONTINUE and BREAK write their single keyword only.
void TMssqlContinue::TextForm(TLzTextForm& L) { L.Cat(OwnTokenAt(Root, 0)); }
void TMssqlBreak::TextForm(TLzTextForm& L) { L.Cat(OwnTokenAt(Root, 0)); }

// ---- GOTO and labels ----

int32_t TMssqlGoTo::ReadRoot() {
  auto* n = static_cast<_TMssqlDummyStmt*>(Root);
  TSourceToken* label = n->LabelToken;
  // The raw text is the keyword and the label joined by one blank. A missing label gives empty
  // text, leaving a trailing blank.
  AssignRawSqlText(Raw(OwnTokenAt(n, 0)) + u' ' + Raw(label));
  return 0;
}

void TMssqlGoTo::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlDummyStmt>();
  if (n == nullptr) return;
  L.Cat(OwnTokenAt(n, 0)).Opt(n->LabelToken);
}

int32_t TMssqlLabel::ReadRoot() {
  WideString raw;
  if (Root->TokenList)
    for (TSourceToken* t : Root->TokenList)
      if (t != nullptr && !t->IsComment()) raw += t->SourceCode;
  AssignRawSqlText(TrimTrailingWhitespace(raw));
  return 0;
}

void TMssqlLabel::TextForm(TLzTextForm& L) {
  if (!Root->TokenList) return;
  for (TSourceToken* t : Root->TokenList) {
    if (t == nullptr) continue;
    // In walk mode a token with code 0 ends the label; otherwise only solid tokens are passed on.
    if (L.Walk() && t->TokenCode == 0) break;
    if (t->IsSolid()) L.Next(t);
  }
}

// ---- WITH ... AS ----

TMssqlWithas::TMssqlWithas(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TMssqlWithas::~TMssqlWithas() = default;

void TMssqlWithas::ResetModel() {
  inherited::ResetModel();
  // The owned query is dropped on reset, and ReadRoot builds it again from the node.
  Query.reset();
}

int32_t TMssqlWithas::ReadRoot() {
  auto* n = static_cast<_TMssqlWithas*>(Root);
  // The query is analysed with vendor 0 under this statement.
  CteDefinition = n->CteDefinition;
  // The statement stands also when its query does not.
  if (n->QueryNode != nullptr) Query = OwnedQuery(this, n->QueryNode, 0);
  return 0;
}

void TMssqlWithas::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TMssqlWithas>();
  if (n == nullptr) return;
  // Fixed indents: the definition under the column after WITH and a blank, the
  // query on a line of its own two blanks in.
  L.Cat(OwnTokenAt(n, 0));
  if (L.Walk()) {
    // In walk mode the definition, the AS token and the query are visited in source order, with no
    // text built.
    L.Cat(CteDefinition).Cat(OwnTokenAt(n, 1)).Cat(Query.get());
    return;
  }
  // The 5 is the width of WITH and a blank, so later definition lines start under the definition's
  // first column.
  L.Str(u" " + IndentSubsequentLines(L.TextOf(CteDefinition), 5)).Sp(OwnTokenAt(n, 1));
  // The query starts on a new line two blanks in, and its later lines get the same two blanks.
  if (Query != nullptr) L.Str(u"\r\n  " + IndentSubsequentLines(L.TextOf(Query.get()), 2));
}

void TMssqlWithas::LayoutChildren() {
  // The definition is laid out relative to WITH; the query is laid out as a block one IndentLen
  // in.
  if (CteDefinition != nullptr) Layout(CteDefinition, this, false, 0, 0, OwnTokenAt(Root, 0), 0);
  if (Query != nullptr) Layout(Query.get(), this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}

// ---- SET ----

TMssqlSet::TMssqlSet(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TMssqlSet::~TMssqlSet() = default;

// With a cursor query the part count is -1; otherwise the base count is used.
int32_t TMssqlSet::CountedParts() const { return CursorQuery == nullptr ? inherited::CountedParts() : -1; }

void TMssqlSet::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  // The cursor query is released into the batch before the base releases its own parts.
  ReleaseOwnedNode(CursorQuery, Batch);
  inherited::ReleaseOwnedInto(Batch);
}

void TMssqlSet::ResetModel() {
  inherited::ResetModel();
  CursorQuery.reset();
}

int32_t TMssqlSet::ReadRoot() {
  auto* n = static_cast<_TMssqlSet*>(Root);
  SetKind = n->SetKind;
  Variable = n->Variable;
  // A value that is an expression is analysed in this statement before it is kept. The cursor
  // query is built only for kind 2 with a query node.
  if (auto* e = dynamic_cast<TLzCustomExpression*>(n->ValueExpr)) {
    e->AnalyzeInStatement(this, 46, true, nullptr);
    ValueExpr = e;
  }
  if (n->SetKind == 2 && n->CursorQuery != nullptr) CursorQuery = OwnedQuery(this, n->CursorQuery, DbVendor);
  MethodCall = n->MethodCall;
  return 0;
}

// The description is the plain composition, the same text as the pretty form but without pretty
// tokens.
void TMssqlSet::BuildSqlDesc() { SqlDesc = ComposeText(false); }

// A statement with no root returns its prepared text. Without own tokens, the text is SET and the
// method call for kind 4, otherwise SET, the variable and the assignment token. With own tokens,
// each one is written with a blank after all but the last.
WideString TMssqlSet::ComposeText(bool AsPretty) {
  auto* n = RootAs<_TMssqlSet>();
  if (n == nullptr) return GetPreparedSqlText();
  auto tok = [AsPretty](TSourceToken* T) { return AsPretty ? Pretty(T) : Raw(T); };
  auto node = [AsPretty](TLz_Node* N) {
    return N == nullptr ? WideString() : AsPretty ? N->GetAsPrettyText() : N->GetAsText();
  };
  WideString text;
  TSourceTokenList* own = n->TokenList ? n->TokenList.get() : nullptr;
  if (own == nullptr || own->GetCount() == 0) {
    if (n->SetKind == 4) text = tok(n->SetKeyword) + u' ' + node(MethodCall);
    else text = tok(n->SetKeyword) + u' ' + node(Variable) + u' ' + tok(n->AssignToken);
  } else {
    const int count = own->GetCount();
    for (int i = 0; i < count; ++i) {
      TSourceToken* t = own->GetSourceTokens(i);
      if (t != nullptr && t->IsSolid()) text += tok(t);
      if (i + 1 < count) text += u' ';
    }
  }
  // The value's later lines start one column past the current last line. With "SET @x =" (9
  // characters) they get 10 blanks, under the value's first character.
  if (ValueExpr != nullptr) text += u' ' + IndentSubsequentLines(node(ValueExpr), LastLineLength(text) + 1);
  if (CursorQuery != nullptr) {
    // The cursor form writes CURSOR, each written option, FOR and then the query, whose later
    // lines align under its first character.
    text += u' ' + tok(n->CursorKeyword);
    for (TSourceToken* o : n->CursorOptions)
      if (o != nullptr) text += u' ' + tok(o);
    text += u' ' + tok(n->ForKeyword);
    text += u' ' + IndentSubsequentLines(AsPretty ? CursorQuery->GetAsPrettyText() : CursorQuery->GetAsText(),
                                         LastLineLength(text) + 1);
  }
  return text;
}

// Visits the children in the same order as ComposeText and always returns true.
bool TMssqlSet::ForEachChild(TLzChildFn Fn) {
  auto* n = RootAs<_TMssqlSet>();
  if (n == nullptr) return true;
  TSourceTokenList* own = n->TokenList ? n->TokenList.get() : nullptr;
  if (own == nullptr || own->GetCount() == 0) {
    Fn(n->SetKeyword);
    if (n->SetKind == 4) {
      Fn(MethodCall);
    } else {
      Fn(Variable);
      Fn(n->AssignToken);
    }
  } else {
    for (TSourceToken* t : own->Items) Fn(t);
  }
  Fn(ValueExpr);
  if (CursorQuery != nullptr) {
    Fn(n->CursorKeyword);
    for (TSourceToken* o : n->CursorOptions) Fn(o);
    Fn(n->ForKeyword);
    Fn(CursorQuery.get());
  }
  return true;
}

void TMssqlSet::ApplyLinebreaks() {
  auto* n = RootAs<_TMssqlSet>();
  // FOR starts a line only in the cursor form.
  if (n != nullptr && CursorQuery != nullptr && n->ForKeyword != nullptr) n->ForKeyword->SetLinebreaksBefore(1);
}

// ---- EXECUTE ----

TMssqlExecute::TMssqlExecute(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TMssqlExecute::~TMssqlExecute() = default;

void TMssqlExecute::ResetModel() {
  inherited::ResetModel();
  NestedStatements.clear();
}

TCustomTessaro* TMssqlExecute::GetPrivateParser() {
  // The private parser is made on first use and kept for the statement's life, because the nested
  // statements come from it.
  if (!PrivateParser) PrivateParser = std::make_unique<TTessaro>(0);
  return PrivateParser.get();
}

// Strips an optional N prefix and the outer quotes, and turns each doubled quote into one. Map
// holds each kept character's index in the literal. For N'a''b', Sql is a'b and Map is {2, 3, 5}.
// Input that is too short or not quoted returns false.
bool TMssqlExecute::UnquoteLiteral(const WideString& Literal, WideString& Sql, std::vector<int>& Map) {
  Sql.clear();
  Map.clear();
  size_t start = 0;
  if (!Literal.empty() && (Literal[0] == u'N' || Literal[0] == u'n')) start = 1;
  if (Literal.size() < start + 2 || Literal[start] != u'\'' || Literal.back() != u'\'') return false;
  const size_t end = Literal.size() - 1;
  for (size_t i = start + 1; i < end; ++i) {
    Sql += Literal[i];
    // The map entry for a doubled quote points at its first quote, and the second quote is
    // skipped.
    Map.push_back(static_cast<int>(i));
    // A doubled quote stands for one.
    if (Literal[i] == u'\'' && i + 1 < end && Literal[i + 1] == u'\'') ++i;
  }
  return true;
}

TSourceToken* TMssqlExecute::NestedStringToken() const {
  // Only a call with exactly one argument can hold nested SQL.
  if (Arguments == nullptr || Arguments->GetCount() != 1) return nullptr;
  TLzVisitedAbs* item = Arguments->Items[0];
  TSourceToken* literal = nullptr;
  // For ExecKind 1 the argument itself must be the token. Otherwise it must be a parameter whose
  // value is exactly one token.
  if (ExecKind == 1) {
    literal = dynamic_cast<TSourceToken*>(item);
  } else if (auto* p = dynamic_cast<TLz_MssqlExecParam*>(item)) {
    if (p->ParamValue != nullptr && p->ParamValue->GetStartToken() == p->ParamValue->GetEndToken())
      literal = p->ParamValue->GetStartToken();
  }
  // Only single-quoted strings longer than four characters qualify; 'ab' (four characters) gives
  // null.
  if (literal == nullptr || literal->TokenType != ttSingleQuoteString || literal->SourceCode.size() <= 4)
    return nullptr;
  return literal;
}

// The name starts at First when First is among the tokens, otherwise at the first solid token. A
// period followed by a name part adds that part. The first period is the name's separator, and
// each later period becomes the SeparatorToken of the part after it. For a.b.c, the parts are b
// and c, and c carries the second period.
TLz_Attr* TMssqlExecute::BuildBareCallName(TSourceToken* First) {
  // The tokens the statement was parsed from: its share of the script's, or
  // those of its own text.
  const TSourceTokenList& tokens = SourceTokenList.GetCount() > 0 ? SourceTokenList : *TokenizedTokens();
  const auto& items = tokens.Items;
  auto at = std::find(items.begin(), items.end(), First);
  if (First == nullptr || at == items.end())
    at = std::find_if(items.begin(), items.end(), [](TSourceToken* t) { return t->IsSolid(); });
  if (at == items.end()) return nullptr;
  BareCallName = std::make_unique<TLz_Attr>();
  TLz_Attr* name = BareCallName.get();
  name->relname = *at;
  TSourceToken* pendingDot = nullptr;
  bool afterDot = false;
  for (++at; at != items.end(); ++at) {
    TSourceToken* t = *at;
    // The name ends at the first blank, line break or comment, and where a
    // token other than a period and a name part follows (an argument written
    // against the name, such as a string).
    if (!t->IsSolid()) break;
    if (t->TokenType == ttPeriod) {
      if (!BareCallParts) {
        BareCallParts = std::make_unique<TLz_List>();
        name->attrs = BareCallParts.get();
        name->NameSeparator = t;
      } else {
        pendingDot = t;
      }
      afterDot = true;
      continue;
    }
    // A name part is taken only right after a period; a second non-period token directly after the
    // first ends the name.
    if (!BareCallParts || !afterDot || !IsProcedureNamePart(*t)) break;
    afterDot = false;
    BareCallParts->Add(t);
    t->EditLayout().SeparatorToken = pendingDot;
    pendingDot = nullptr;
  }
  return name;
}

int32_t TMssqlExecute::ReadRoot() {
  auto* n = static_cast<_TMssqlExecute*>(Root);
  ExecKind = n->ExecKind;
  // The bare form (ExecKind 3) is not built from the tree: its text and children come from the
  // base statement.
  IsBuilt = n->ExecKind != 3;
  // Each analysis starts from empty procedure fields and a fresh bare name.
  ReturnStatusVar = ProcedureVar = nullptr;
  ProcedureName = nullptr;
  BareCallName.reset();
  BareCallParts.reset();
  if (n->ExecKind == 0) {
    ReturnStatusVar = n->ReturnStatusVar;
    if (n->ProcedureRef != nullptr) {
      ProcedureName = n->ProcedureRef->Node1;
      ProcedureVar = dynamic_cast<TSourceToken*>(n->ProcedureRef->Item1);
    }
  } else if (n->ExecKind == 3) {
    ProcedureName = BuildBareCallName(n->ProcNameToken);
  }
  // The called procedure is a routine name: it takes the routine's case and
  // highlighting and is registered as one.
  if (auto* name = dynamic_cast<TLz_Attr*>(ProcedureName)) {
    // The procedure's name token is marked as a function before the name is analysed as the
    // executed procedure.
    if (TSourceToken* t = name->GetNameToken()) t->DBObjType = dotFunction;
    name->Analyze(this, name, ckExecuteProcedureName);
  }
  Arguments = n->Arguments;
  // Any qualifying single string is parsed as nested SQL and its tokens are merged into this
  // statement.
  if (TSourceToken* literal = NestedStringToken()) ParseNested(literal);
  return 0;
}

// Gives one (line, column) pair per character of the literal plus one past its end, starting at
// the token's XPosition line and YPosition column. LF breaks a line, and CR only when no LF
// follows. For example 'a, CR LF, b' starting at (5,10) gives the LF (5,13) and b (6,1).
std::vector<std::pair<int32_t, int32_t>> TMssqlExecute::SourcePositions(const TSourceToken* Literal) {
  const WideString& text = Literal->SourceCode;
  std::vector<std::pair<int32_t, int32_t>> positions;
  positions.reserve(text.size() + 1);
  int32_t line = Literal->XPosition;
  int32_t column = Literal->YPosition;
  for (size_t i = 0; i < text.size(); ++i) {
    positions.emplace_back(line, column);
    if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  positions.emplace_back(line, column);
  return positions;
}

void TMssqlExecute::ParseNested(TSourceToken* Literal) {
  WideString sql;
  std::vector<int> map;
  // Nothing is copied when the literal cannot be unquoted or the nested text has parse errors.
  if (!UnquoteLiteral(Literal->SourceCode, sql, map)) return;
  TCustomTessaro* driver = GetPrivateParser();
  driver->SetSqlText(sql);
  driver->Parse();
  // The driver lives as long as this statement, for the nested statements:
  // its scanner's buffers go back at once.
  driver->ReleaseScannerBuffers();
  if (driver->ErrorCount() != 0) return;
  CopyNestedTokens(*driver);
  // The copies stand where their text stands in the literal of this script.
  const std::vector<std::pair<int32_t, int32_t>> positions = SourcePositions(Literal);
  // These line starts are offsets in the unquoted SQL, found with the same line break rule as
  // SourcePositions.
  std::vector<int> lineStarts{0};
  for (size_t i = 0; i < sql.size(); ++i)
    if (sql[i] == u'\n' || (sql[i] == u'\r' && (i + 1 >= sql.size() || sql[i + 1] != u'\n')))
      lineStarts.push_back(static_cast<int>(i) + 1);
  for (auto& copy : ExecTokens) {
    const int line = copy->XPosition;
    if (line < 1 || line > static_cast<int>(lineStarts.size()) || copy->YPosition < 1) continue;
    const int offset = lineStarts[static_cast<size_t>(line) - 1] + copy->YPosition - 1;
    if (offset < 0 || offset >= static_cast<int>(map.size())) continue;
    // The index is clamped to the last position. Copies with out-of-range lines or offsets keep
    // their positions from the nested text.
    const size_t at = std::min(static_cast<size_t>(map[static_cast<size_t>(offset)]), positions.size() - 1);
    copy->XPosition = positions[at].first;
    copy->YPosition = positions[at].second;
  }
  TLzStatementList* list = driver->SqlStatements();
  // Each nested statement's object lists are merged before it is kept. NestedStatements is cleared
  // by ResetModel.
  for (int i = 0; list != nullptr && i < list->Count(); ++i) {
    TCustomSqlStatement* nested = list->GetStatements(i);
    MergeNestedStatement(nested);
    NestedStatements.push_back(nested);
  }
}

void TMssqlExecute::CopyNestedTokens(TCustomTessaro& Driver) {
  // The copies keep the driver list's order, so a nested token's ListIndex finds its copy. Each
  // copy has no container and belongs to this statement.
  ExecTokens.clear();
  TSourceTokenList* list = Driver.SourceTokenList();
  for (int i = 0; i < list->GetCount(); ++i) {
    auto copy = std::make_unique<TSourceToken>();
    copy->CopyFrom(list->GetSourceTokens(i));
    copy->SetContainer(nullptr);
    copy->SetOwnerStatement(this);
    ExecTokens.push_back(std::move(copy));
  }
}

// For each object list of the nested statement, the copies of its tokens are appended to this
// statement's list of the same kind. Tokens whose ListIndex falls outside the copies are skipped.
void TMssqlExecute::MergeNestedStatement(TCustomSqlStatement* Nested) {
  if (Nested == nullptr) return;
  auto merge = [this](TMadeOnDemand<TSourceTokenList, false>& From, TMadeOnDemand<TSourceTokenList, false>& To) {
    TSourceTokenList* from = From.IfMade();
    if (from == nullptr) return;
    for (int i = 0; i < from->GetCount(); ++i) {
      TSourceToken* t = from->GetSourceTokens(i);
      if (t == nullptr || t->ListIndex < 0 || t->ListIndex >= static_cast<int>(ExecTokens.size())) continue;
      TSourceToken* copy = ExecTokens[static_cast<size_t>(t->ListIndex)].get();
      To->Add(copy);
      RemapTokenLinks(t, copy);
    }
  };
  // The lists of the extras records (this one's is made only for a list to fill).
  auto mergeExtra = [&](TMadeOnDemand<TSourceTokenList, false> TExtras::*List) {
    // This statement's extras list is made only when the nested one has that list made.
    if (Nested->HasExtras() && (Nested->EditExtras().*List).IfMade() != nullptr)
      merge(Nested->EditExtras().*List, EditExtras().*List);
  };
  merge(Nested->TableTokens, TableTokens);
  mergeExtra(&TExtras::IndexTokens);
  merge(Nested->FunctionTokens, FunctionTokens);
  merge(Nested->SchemaTokens, SchemaTokens);
  merge(Nested->DatabaseTokens, DatabaseTokens);
  mergeExtra(&TExtras::ServerTokens);
  mergeExtra(&TExtras::ViewTokens);
  mergeExtra(&TExtras::TriggerTokens);
  mergeExtra(&TExtras::SequenceTokens);
  mergeExtra(&TExtras::OtherObjectTokens);
}

// The copy's link target, last linked column, declaration token and linked tokens are pointed at
// the copies of the nested targets. A target without a copy becomes null. Nothing changes when
// neither token has links.
void TMssqlExecute::RemapTokenLinks(TSourceToken* Nested, TSourceToken* Copy) {
  auto copyOf = [this](const TSourceToken* T) -> TSourceToken* {
    if (T == nullptr || T->ListIndex < 0 || T->ListIndex >= static_cast<int>(ExecTokens.size())) return nullptr;
    return ExecTokens[static_cast<size_t>(T->ListIndex)].get();
  };
  if (!Copy->HasLinks() && !Nested->HasLinks()) return;
  Copy->EditLinks().LinkTarget = copyOf(Nested->Links().LinkTarget);
  Copy->SetLastLinkedColumn(copyOf(Nested->GetLastLinkedColumn()));
  Copy->SetDeclarationToken(copyOf(Nested->GetDeclarationToken()));
  Copy->EditLinks().LinkedTokens.Clear();
  for (size_t i = 0; i < Nested->LinkedTokenCount(); ++i)
    if (TSourceToken* c = copyOf(Nested->LinkedToken(i))) Copy->AddLinkedToken(c);
}

void TMssqlExecute::LayoutChildren() {
  auto* n = RootAs<_TMssqlExecute>();
  if (n == nullptr || !IsBuilt) return;
  // Only the procedure form with arguments is laid out. More than one argument are indented as
  // items, breaking before them by the EXEC parameter option.
  if (n->ExecKind != 0 || n->Arguments == nullptr || n->Arguments->GetCount() == 0) return;
  for (TLzVisitedAbs* item : n->Arguments->Items)
    if (auto* arg = dynamic_cast<TLz_Node*>(item)) Layout(arg, this, false, 0, 0, nullptr, 0);
  if (n->Arguments->GetCount() > 1)
    lzbody::IndentItems(this, n->Arguments, GlobalFmtOpt->LinebreakBeforeParamInExec, GlobalFmtOpt->GetIndentLen());
}

// An unbuilt or rootless statement returns its prepared text. For ExecKind 1, own tokens 0 and 1
// are placed around the executed parts. The server name follows AT in pretty text, and a
// lower-case " at " with the raw name in plain text.
WideString TMssqlExecute::ComposeText(bool AsPretty) {
  auto* n = RootAs<_TMssqlExecute>();
  if (n == nullptr || !IsBuilt) return GetPreparedSqlText();
  auto tok = [AsPretty](TSourceToken* T) { return AsPretty ? Pretty(T) : Raw(T); };
  WideString text = tok(n->ExecKeyword);
  if (n->ExecKind == 1) {
    text += tok(OwnTokenAt(n, 0));
    TSourceToken* single = NestedStringToken();
    if (AsPretty && single != nullptr) {
      // The executed string as written: any change to its text would change
      // the value the server runs.
      text += u' ' + single->SourceCode;
    } else if (n->Arguments != nullptr) {
      bool first = true;
      for (TLzVisitedAbs* item : n->Arguments->Items) {
        auto* part = dynamic_cast<TSourceToken*>(item);
        if (part == nullptr) continue;
        // Each later part is preceded by a blank and its separator token.
        if (!first) text += u' ' + tok(part->Layout().SeparatorToken);
        first = false;
        text += u' ' + tok(part);
      }
    }
    text += tok(OwnTokenAt(n, 1));
    if (n->ServerName != nullptr)
      text += AsPretty ? u' ' + tok(n->AtKeyword) + u' ' + tok(n->ServerName) : u" at " + Raw(n->ServerName);
    return text;
  }
  // Join leaves out a missing return variable or assignment token.
  if (n->ReturnStatusVar != nullptr) text = Join({text, tok(n->ReturnStatusVar), tok(n->AssignToken)});
  if (ProcedureName != nullptr) text += u' ' + (AsPretty ? ProcedureName->GetAsPrettyText() : ProcedureName->GetAsText());
  if (ProcedureVar != nullptr) text += u' ' + tok(ProcedureVar);
  if (n->Arguments != nullptr && n->Arguments->GetCount() > 0) {
    WideString args;
    bool first = true;
    for (TLzVisitedAbs* item : n->Arguments->Items) {
      auto* arg = dynamic_cast<TLz_Node*>(item);
      if (arg == nullptr) continue;
      if (!first) {
        args += u' ' + tok(arg->SeparatorToken);
        // Each later argument starts a new line after its separator, so two arguments read "@a = 1
        // ," on one line and "@b = 2" on the next.
        EnsureTrailingLineBreakInPlace(args);
      }
      first = false;
      args += AsPretty ? arg->GetAsPrettyText() : arg->GetAsText();
    }
    const int indent = GlobalFmtOpt->GetIndentLen();
    // Plain text, or the option to break before parameters, puts the arguments on a new line
    // IndentLen in. Otherwise they follow the name, with later lines under the first argument.
    if (!AsPretty || GlobalFmtOpt->LinebreakBeforeParamInExec)
      text = EnsureTrailingLineBreak(text) + WideString(static_cast<size_t>(std::max(indent, 0)), u' ') +
             IndentSubsequentLines(args, indent);
    else
      text += u' ' + IndentSubsequentLines(args, LastLineLength(text) + 1);
  }
  if (n->WithKeyword != nullptr) text = Join({text, tok(n->WithKeyword), tok(n->OptionToken)});
  return text;
}

void TMssqlExecute::BuildSqlDesc() { SqlDesc = ComposeText(false); }

bool TMssqlExecute::ForEachChild(TLzChildFn Fn) {
  // The unbuilt bare form walks its children as a plain statement.
  return IsBuilt ? inherited::ForEachChild(Fn) : TCustomSqlStatement::ForEachChild(Fn);
}

void TMssqlExecute::ApplyLinebreaks() {
  auto* n = RootAs<_TMssqlExecute>();
  if (n == nullptr || n->ExecKind != 0 || n->Arguments == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : n->Arguments->Items) {
    auto* arg = dynamic_cast<TLz_Node*>(item);
    if (arg == nullptr) continue;
    // Every comma before the second and later arguments gets a line break setting, with its flag
    // the opposite of the option to break before parameters.
    if (!first)
      TLz_Node::SetCommaLinebreak(arg->SeparatorToken, !GlobalFmtOpt->LinebreakBeforeParamInExec, lfAfterComma, 0);
    first = false;
  }
}

// ---- CREATE TRIGGER ----

TMssqlCreateTrigger::TMssqlCreateTrigger(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), BodyStatements(TLzStatementList::Create(false)) {}

// The body list was created with false, and it is emptied before it goes.
TMssqlCreateTrigger::~TMssqlCreateTrigger() { BodyStatements->Clear(); }

void TMssqlCreateTrigger::ResetModel() {
  inherited::ResetModel();
  BodyStatements->Clear();
  EventTokens.Clear();
}

int32_t TMssqlCreateTrigger::ReadRoot() {
  auto* n = static_cast<_TMssqlCreatetrigger*>(Root);
  TriggerName = n->TriggerName;
  // The trigger name and the table are analysed with their clause kinds. The table token also gets
  // the kind before the analysis.
  if (auto* name = dynamic_cast<TLz_Attr*>(TriggerName)) AnalyzeObjectName(name, this, name, 45);
  TableName = n->TableName;
  if (auto* table = dynamic_cast<TLz_Attr*>(TableName)) {
    TableNameToken = table->GetNameToken();
    if (TableNameToken != nullptr) TableNameToken->ClauseKind = 44;
    AnalyzeObjectName(table, this, table, 44);
  }
  if (auto* timing = dynamic_cast<TLz_DummyNode*>(n->Timing)) {
    if (auto* word = dynamic_cast<TSourceToken*>(timing->Item1)) {
      const WideString w = WideLowerCaseText(word->SourceCode);
      // The timing word is compared in lower case. A word other than FOR, AFTER or INSTEAD leaves
      // TriggerTiming unchanged.
      if (w == u"for") TriggerTiming = 0;
      else if (w == u"after") TriggerTiming = 1;
      else if (w == u"instead") TriggerTiming = 2;
    }
  }
  if (n->Events != nullptr)
    for (TLzVisitedAbs* item : n->Events->Items)
      if (auto* t = dynamic_cast<TSourceToken*>(item)) EventTokens.Add(t);
  // The body statements are built as nested statements of this trigger in the T-SQL dialect.
  lzbody::BuildNested(MssqlDialect(), n->BodyStatements, this, BodyStatements.get(), false);
  return 0;
}

namespace mssqltsqlstmts_cpp {

// The lines that hold only blanks made empty: the empty line between two body
// statements stays empty when the body is indented.
WideString BlankLinesEmptied(const WideString& Text) {
  // Only spaces count; a line holding a tab is kept. A CR before the LF is kept, so a CRLF line of
  // three spaces becomes an empty line that still ends in CRLF.
  WideString out;
  size_t start = 0;
  while (start <= Text.size()) {
    size_t end = Text.find(u'\n', start);
    const bool last = end == WideString::npos;
    if (last) end = Text.size();
    WideString line = Text.substr(start, end - start);
    const bool cr = !line.empty() && line.back() == u'\r';
    if (cr) line.pop_back();
    if (line.find_first_not_of(u' ') == WideString::npos) line.clear();
    out += line;
    if (cr) out += u'\r';
    if (last) break;
    out += u'\n';
    start = end + 1;
  }
  return out;
}

}  // namespace mssqltsqlstmts_cpp

WideString TMssqlCreateTrigger::ComposeText(bool AsPretty) {
  auto* n = RootAs<_TMssqlCreatetrigger>();
  if (n == nullptr) return GetPreparedSqlText();
  auto tok = [AsPretty](TLzVisitedAbs* T) {
    auto* t = dynamic_cast<TSourceToken*>(T);
    return AsPretty ? Pretty(t) : Raw(t);
  };
  auto node = [AsPretty](TLz_Node* N) {
    return N == nullptr ? WideString() : AsPretty ? N->GetAsPrettyText() : N->GetAsText();
  };
  auto holder = [](TLz_Node* N) { return dynamic_cast<TLz_DummyNode*>(N); };
  // Each clause starts its own line: the name, ON and the table, WITH, the timing and its events,
  // the append and replication options, and AS.
  WideString text = Join({tok(n->CreateToken), tok(n->TriggerKeyword), node(n->TriggerName)});
  text = EnsureTrailingLineBreak(text) + Join({tok(n->OnKeyword), node(n->TableName)});
  if (auto* w = holder(n->WithOption)) text = EnsureTrailingLineBreak(text) + Join({tok(w->Item1), tok(w->Item2())});
  if (auto* t = holder(n->Timing)) {
    text = EnsureTrailingLineBreak(text) + Join({tok(t->Item1), tok(t->Item2())});
    WideString events;
    if (n->Events != nullptr) {
      bool first = true;
      for (TLzVisitedAbs* item : n->Events->Items) {
        auto* e = dynamic_cast<TSourceToken*>(item);
        if (e == nullptr) continue;
        if (!first) events += tok(e->Layout().SeparatorToken);
        first = false;
        events += tok(e);
      }
    }
    // The events are joined only by their separator tokens, with no blank added, after one blank
    // following the timing words.
    text += u' ' + events;
  }
  if (auto* a = holder(n->AppendOption)) text = EnsureTrailingLineBreak(text) + Join({tok(a->Item1), tok(a->Item2())});
  if (auto* r = holder(n->NotForReplication))
    text = EnsureTrailingLineBreak(text) + Join({tok(r->Item1), tok(r->Item2()), tok(r->Item3())});
  text = EnsureTrailingLineBreak(text) + tok(n->AsKeyword);
  // Plain text always leaves a blank line between body statements; pretty text does so only when
  // the batch option asks for it.
  const WideString body =
      lzbody::BodyText(MssqlDialect(), BodyStatements.get(), AsPretty, !AsPretty || GlobalFmtOpt->InsertBlankLineInBatchSqls);
  // The whole body is indented IndentLen, clamped at 0, and its lines of blanks are emptied.
  const int indent = std::max(static_cast<int>(GlobalFmtOpt->GetIndentLen()), 0);
  // The body keeps the line break that ends its last statement.
  return EnsureTrailingLineBreak(text) + WideString(static_cast<size_t>(indent), u' ') +
         BlankLinesEmptied(IndentSubsequentLines(body, indent));
}

void TMssqlCreateTrigger::BuildSqlDesc() { SqlDesc = ComposeText(false); }

void TMssqlCreateTrigger::ApplyLinebreaks() {
  auto* n = RootAs<_TMssqlCreatetrigger>();
  if (n == nullptr) return;
  // Breaks go before the same tokens that ComposeText starts lines with, and the body sets its own
  // breaks.
  auto breakBefore = [](TLzVisitedAbs* T) {
    if (auto* t = dynamic_cast<TSourceToken*>(T)) t->SetLinebreaksBefore(1);
  };
  auto firstOf = [](TLz_Node* N) -> TLzVisitedAbs* {
    auto* d = dynamic_cast<TLz_DummyNode*>(N);
    return d != nullptr ? d->Item1 : nullptr;
  };
  breakBefore(n->OnKeyword);
  breakBefore(firstOf(n->WithOption));
  breakBefore(firstOf(n->Timing));
  breakBefore(firstOf(n->AppendOption));
  breakBefore(firstOf(n->NotForReplication));
  breakBefore(n->AsKeyword);
  lzbody::BodyLinebreaks(MssqlDialect(), BodyStatements.get());
}

bool TMssqlCreateTrigger::ForEachChild(TLzChildFn Fn) {
  // Walks without a visitor and always reports that the walk went on.
  Walk(Fn, nullptr);
  return true;
}

void TMssqlCreateTrigger::Accept(TLzVisitorAbs* Visitor) {
  // The same walk as ForEachChild, inside the visitor's frame, with each child accepting the
  // visitor.
  AcceptFrame(Visitor, [&] {
    auto visit = [Visitor](TLzVisitedAbs* Child) { Child->Accept(Visitor); };
    TLzChildFn fn(visit);
    Walk(fn, Visitor);
  });
}

void TMssqlCreateTrigger::Walk(TLzChildFn& Fn, TLzVisitorAbs* Visitor) {
  auto* n = RootAs<_TMssqlCreatetrigger>();
  if (n == nullptr) return;
  // For each holder, its three items are all passed to Fn.
  auto holderTokens = [&Fn](TLz_Node* N) {
    if (auto* h = dynamic_cast<TLz_DummyNode*>(N))
      for (TLzVisitedAbs* t : {h->Item1, h->Item2(), h->Item3()}) Fn(t);
  };
  Fn(n->CreateToken);
  Fn(n->TriggerKeyword);
  Fn(n->TriggerName);
  Fn(n->OnKeyword);
  Fn(n->TableName);
  holderTokens(n->WithOption);
  holderTokens(n->Timing);
  EnumTokenList(n->Events, true, Fn);
  holderTokens(n->AppendOption);
  holderTokens(n->NotForReplication);
  Fn(n->AsKeyword);
  // A visitor sees PreVisit and PostVisit on the body list only when the body has statements.
  if (BodyStatements->Count() == 0) return;
  if (Visitor != nullptr) Visitor->PreVisit(BodyStatements.get());
  for (int i = 0; i < BodyStatements->Count(); ++i) lzbody::WalkStatement(MssqlDialect(), BodyStatements->GetStatements(i), Fn);
  if (Visitor != nullptr) Visitor->PostVisit(BodyStatements.get());
}

// ---- BULK INSERT ----

TMssqlBulkInsert::TMssqlBulkInsert(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

int32_t TMssqlBulkInsert::ReadRoot() {
  auto* n = static_cast<_TMssqlBulkInsert*>(Root);
  // Only the target table is analysed, with this statement as its parent.
  if (auto* table = dynamic_cast<TLz_Attr*>(n->TableNameNode)) AnalyzeObjectName(table, this, this, 67);
  return 0;
}

WideString TMssqlBulkInsert::Compose(bool AsPretty) {
  auto* n = RootAs<_TMssqlBulkInsert>();
  if (n == nullptr) return WideString();
  auto tok = [AsPretty](TSourceToken* T) { return AsPretty ? Pretty(T) : Raw(T); };
  auto node = [AsPretty](TLz_Node* N) {
    return N == nullptr ? WideString() : AsPretty ? N->GetAsPrettyText() : N->GetAsText();
  };
  // BULK INSERT and the table form the first line, and FROM and the file the second. WITH and '('
  // start a third line, the options follow one a line, and ')' ends the last option line.
  WideString text = tok(n->BulkKeyword) + u' ' + tok(n->InsertKeyword) + u' ' + node(n->TableNameNode) + u"\r\n" +
                    tok(n->FromKeyword) + u' ' + tok(n->FileName);
  if (n->WithKeyword != nullptr) {
    text += u"\r\n" + tok(n->WithKeyword) + u' ' + tok(n->OpenParen);
    WideString options;
    bool first = true;
    if (n->BulkOptions != nullptr)
      for (TLzVisitedAbs* item : n->BulkOptions->Items) {
        auto* o = dynamic_cast<TLz_Node*>(item);
        if (o == nullptr) continue;
        // Each later option is preceded by its separator and a CRLF.
        if (!first) options += tok(o->SeparatorToken) + u"\r\n";
        first = false;
        options += node(o);
      }
    // Later option lines start at the length of "WITH (" as written, so they line up under the
    // first option.
    text += IndentSubsequentLines(options, LastLineLength(text)) + tok(n->CloseParen);
  }
  return text;
}

void TMssqlBulkInsert::BuildSqlDesc() { SqlDesc = Compose(false); }

WideString TMssqlBulkInsert::GetAsPrettyText() {
  // An unparsed statement gives empty pretty text.
  if (!ParsedForText()) return WideString();
  return Compose(true);
}

void TMssqlBulkInsert::ApplyLinebreaks() {
  auto* n = RootAs<_TMssqlBulkInsert>();
  if (n == nullptr) return;
  const int indent = std::max(static_cast<int>(GlobalFmtOpt->GetIndentLen()), 0);
  auto lineStart = [](TSourceToken* T, int Spaces) {
    if (T == nullptr) return;
    T->SetLinebreaksBefore(1);
    T->SetSpacesBefore(Spaces);
  };
  lineStart(n->FromKeyword, indent);
  if (n->WithKeyword == nullptr) return;
  lineStart(n->WithKeyword, indent);
  for (TSourceToken* paren : {n->OpenParen, n->CloseParen}) {
    // Both parentheses start lines at twice IndentLen and end with a line break; FROM and WITH
    // start at IndentLen.
    lineStart(paren, 2 * indent);
    if (paren != nullptr) paren->SetLinebreaksAfter(1);
  }
}

// ---- UPDATETEXT ----

TMssqlUpdateText::TMssqlUpdateText(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

int32_t TMssqlUpdateText::ReadRoot() {
  auto* n = static_cast<_TMssqlUpdateText*>(Root);
  for (TLz_Node* column : {n->DestColumn, n->SrcColumn})
    if (auto* c = dynamic_cast<TLz_Attr*>(column)) c->Analyze(this, c, 48);
  return 0;
}

WideString TMssqlUpdateText::Compose(bool AsPretty) {
  auto* n = RootAs<_TMssqlUpdateText>();
  if (n == nullptr) return WideString();
  auto tok = [AsPretty](TSourceToken* T) { return AsPretty ? Pretty(T) : Raw(T); };
  auto node = [AsPretty](TLz_Node* N) {
    return N == nullptr ? WideString() : AsPretty ? N->GetAsPrettyText() : N->GetAsText();
  };
  // The later lines start under the destination: the width of the keyword as written.
  const WideString pad(static_cast<size_t>(LastLineLength(Raw(n->UpdateTextToken))), u' ');
  // The later lines start with blanks as wide as UPDATETEXT is written, so a 10-character keyword
  // gives 10 blanks.
  WideString text = tok(n->UpdateTextToken) + u' ' + node(n->DestColumn) + u' ' + tok(n->DestTextPtr);
  text = EnsureTrailingLineBreak(text) + pad + tok(n->InsertOffset) + u' ' + tok(n->DeleteLength);
  if (n->InsertedData != nullptr) text = EnsureTrailingLineBreak(text) + pad + tok(n->InsertedData);
  if (n->SrcColumn != nullptr)
    text = EnsureTrailingLineBreak(text) + pad + node(n->SrcColumn) + u' ' + tok(n->SrcTextPtr);
  return text;
}

void TMssqlUpdateText::BuildSqlDesc() { SqlDesc = Compose(false); }

WideString TMssqlUpdateText::GetAsPrettyText() {
  if (!ParsedForText()) return WideString();
  return Compose(true);
}

void TMssqlUpdateText::ApplyLinebreaks() {
  auto* n = RootAs<_TMssqlUpdateText>();
  if (n == nullptr) return;
  const int indent = std::max(static_cast<int>(GlobalFmtOpt->GetIndentLen()), 0);
  // The insert offset, the inserted data and the source column's first token each start a line
  // IndentLen in, and missing ones are skipped.
  for (TSourceToken* t : {n->InsertOffset, n->InsertedData,
                          n->SrcColumn != nullptr ? n->SrcColumn->GetStartToken() : nullptr}) {
    if (t == nullptr) continue;
    t->SetLinebreaksBefore(1);
    t->SetSpacesBefore(indent);
  }
}

// ---- Layout of the children ----

void TMssqlSet::LayoutChildren() {
  auto* n = RootAs<_TMssqlSet>();
  if (n == nullptr) return;
  // The method call and the value are laid out relative to SET, and the cursor query relative to
  // FOR.
  if (MethodCall != nullptr) Layout(MethodCall, this, false, 0, 0, n->SetKeyword, 0);
  if (ValueExpr != nullptr) Layout(ValueExpr, this, false, 0, 0, n->SetKeyword, 0);
  if (CursorQuery != nullptr) Layout(CursorQuery.get(), this, false, 0, 0, n->ForKeyword, 0);
}

void TMssqlCreateTrigger::LayoutChildren() {
  if (TriggerName != nullptr) Layout(TriggerName, this, false, 0, 0, nullptr, 0);
  // Body statements are laid out as blocks indented by the block indent size, not by IndentLen.
  const int indent = std::max(static_cast<int>(GlobalFmtOpt->GetBEStyle_BlockIndentSize()), 0);
  for (int i = 0; i < BodyStatements->Count(); ++i)
    Layout(BodyStatements->GetStatements(i), this, true, indent, 0, nullptr, 0);
}

void TMssqlBulkInsert::LayoutChildren() {
  auto* n = RootAs<_TMssqlBulkInsert>();
  if (n == nullptr || n->WithKeyword == nullptr || n->BulkOptions == nullptr) return;
  // Each option is indented IndentLen past the column of the opening parenthesis.
  const int indent = GetTokenColumn(this, n->OpenParen, true) + GlobalFmtOpt->GetIndentLen();
  for (TLzVisitedAbs* item : n->BulkOptions->Items)
    if (auto* o = dynamic_cast<TLz_Node*>(item)) Layout(o, this, true, indent, 0, nullptr, 0);
}
