#include "dialects/oracle/lzyaccoracleplsql.h"

#include <memory>

#include "dialects/oracle/plsqlnodes.h"
#include "statements/sqlstatement.h"

const TLzGrammarProfile& TLzParserOraclePlsql::Profile() {
  // A syntax error first reduces as if a ';' had come; otherwise it is
  // reported (once between two shifts) and the parse goes on after the error
  // token. The token text of an error at the end of input is the end token's
  // (empty).
  static const TLzGrammarProfile profile =
      GrammarProfile(OraclePlsqlTables, {.Recovery = rsResync,
                                         .AbortToken = cAbortToken,
                                         .SkipCommandLines = false,
                                         .EmptyResult = 1,
                                         .FailResult = 1,
                                         .NameEndOfInput = false});
  return profile;
}

// The loop copies the value record itself (a flat record).
static_assert(TLzParserOraclePlsql::kFlatValues);

TLzParserOraclePlsql::TLzParserOraclePlsql(TLzComponent* AOwner)
    : TLzSqlGrammarParser(AOwner, Profile(), cGrammarKind) {}

TLz_Node* TLzParserOraclePlsql::CollectRawTokens(TCustomSqlStatement* Embedded, TSourceToken* Keyword) {
  // The statement being parsed owns the embedded statement (with the nodes the
  // parse leaves with the parser).
  std::unique_ptr<TLz_Node> owned(Embedded);
  OwnedNodes.push_back(std::move(owned));
  if (Keyword != nullptr) Embedded->SourceTokenList.Add(Keyword);
  int32_t depth = 0;
  while (true) {
    TSourceToken* t = NextSourceToken(false);
    // The end of the input: no terminator, the last consumed index stays.
    if (t == nullptr || t->TokenCode <= 0) return Embedded;
    if (t->TokenType == ttLeftParenthesis) ++depth;
    if (t->TokenType == ttRightParenthesis && --depth < 0) {
      // A ')' closing a parenthesis opened before the statement: the grammar
      // reads it next.
      Position -= 1;
      LastConsumedIndex = Position - 1;
      return Embedded;
    }
    Embedded->SourceTokenList.Add(t);
    if (t->TokenType == ttSemicolon) {
      Embedded->TerminatorToken = t;
      LastConsumedIndex = Position - 1;
      return Embedded;
    }
  }
}

TLz_Node* TLzParserOraclePlsql::ParenQuery(TLz_Node* Query, TSourceToken* Open, TSourceToken* Close) {
  auto* s = dynamic_cast<TCustomSqlStatement*>(Query);
  if (s == nullptr) return Query;
  if (Open != nullptr) s->SourceTokenList.Insert(0, Open);
  if (Close != nullptr) s->SourceTokenList.Add(Close);
  return Query;
}

TLz_Node* TLzParserOraclePlsql::DummyStatement() {
  auto* d = NewStatement<_TLzPlsql_DummyStmt>();
  // The token the error dropped ends the statement when it is its ';': the
  // statement after it parses on its own.
  TSourceToken* dropped = TokenAt(Position - 1);
  bool atEnd = false;
  if (dropped == nullptr || dropped->TokenType != ttSemicolon || Position - 1 <= LastConsumedIndex) {
    while (true) {
      TSourceToken* t = NextSourceToken(true);
      if (t == nullptr || t->TokenCode <= 0) {
        atEnd = true;
        break;
      }
      if (t->TokenType == ttSemicolon) break;
    }
  }
  if (atEnd && TokenList != nullptr) Position = TokenList->GetCount();
  LastConsumedIndex = Position - 1;
  if (StmtStartIndex >= 0) {
    for (int32_t i = StmtStartIndex; i < Position; ++i) {
      TSourceToken* t = TokenAt(i);
      if (t != nullptr && t->TokenCode != 0) d->RawTokens = AppendToList(d->RawTokens, t, false);
    }
  }
  StmtStartIndex = Position;
  // Nothing left to read: the parse ends here, accepted (the error stays recorded).
  if (atEnd) ActionRequest = 1;
  return d;
}

TLz_Node* TLzParserOraclePlsql::Ended(TLz_Node* Statement, TSourceToken* Semicolon) {
  if (auto* s = dynamic_cast<_TLzPlsql_Stmt*>(Statement); s != nullptr && Semicolon != nullptr)
    s->SemicolonToken = Semicolon;
  StatementEnded();
  return Statement;
}

TLz_Node* TLzParserOraclePlsql::Labelled(TSourceToken* Start, TSourceToken* Name, TSourceToken* End,
                                         TLz_Node* Statement, TSourceToken* Semicolon) {
  if (auto* s = dynamic_cast<_TLzPlsql_Stmt*>(Statement)) {
    s->LabelStartToken = Start;
    s->LabelName = Name;
    s->LabelEndToken = End;
  }
  return Ended(Statement, Semicolon);
}
