#include "dialects/db2/lzyaccdb2sql.h"

#include "dialects/db2/db2noderows.h"

const TLzGrammarProfile& TLzParserdb2Sql::Profile() {
  // The first syntax error the recovery event leaves is reported and ends the
  // parse; the abort code goes to the error branch at once.
  static const TLzGrammarProfile profile = GrammarProfile(
      Db2SqlTables, {.Recovery = rsReportAndStop, .AbortToken = cAbortCode, .EmptyResult = 1, .FailResult = 1});
  return profile;
}

// The loop copies the value record itself (a flat record).
static_assert(TLzParserdb2Sql::kFlatValues);

TLzParserdb2Sql::TLzParserdb2Sql(TLzComponent* AOwner)
    : TLzSqlGrammarParser(AOwner, Profile(), cGrammarKind) {}

void TLzParserdb2Sql::CollectRawTokens(TLz_Node* Node, TSourceToken* First) {
  // Only the statements kept as their words collect them.
  if (Node == nullptr || (Node->Nodetype != ntDb2SetVariableStatement && Node->Nodetype != ntDb2DummyStmt)) return;
  if (First != nullptr) Node->GetTokenList()->Add(First);
  // A form reduced on its look-ahead (SET CURRENT REFRESH) has already read
  // the token after its words: the terminator or the end, which the loop
  // reads next. Its words end here, not behind that terminator.
  if (Lookahead >= 0) return;
  for (;;) {
    const int32_t code = FetchToken(true);
    if (code <= 0 || CurrentToken == nullptr) break;
    if (CurrentToken->TokenType == ttSemicolon) {
      // The loop reads the terminator next.
      PushbackToken = CurrentToken;
      break;
    }
    Node->GetTokenList()->Add(CurrentToken);
  }
}
