#include "dialects/db2/lzyaccdb2sql.h"

#include <iterator>

#include "dialects/db2/db2codes.h"
#include "dialects/db2/db2noderows.h"

namespace lzyaccdb2sql {

using namespace db2;

// Names of tokens in error hints; a lookup takes the first row with the code.
const TLzTokenName TokenNames[] = {
    {u"Identifier", cIdentifier}, {u"Select", kwSELECT},     {u"Insert", kwINSERT},
    {u"Update", kwUPDATE},        {u"Delete", kwDELETE},     {u"From", kwFROM},
    {u"Where", kwWHERE},          {u"Group", kwGROUP},       {u"Having", kwHAVING},
    {u"Order", kwORDER},          {u"And", kwAND},           {u"Or", kwOR},
    {u"Not", kwNOT},              {u"Is", kwIS},             {u"Null", kwNULL},
    {u"Distinct", kwDISTINCT},    {u"Any", kwANY},           {u"All", kwALL},
    {u"As", kwAS},                {u",", 44},                {u"By", kwBY},
    {u"Asc", kwASC},              {u"Desc", kwDESC},         {u"In", kwIN},
    {u"Like", kwLIKE},            {u"Union", kwUNION},       {u"intersect", kwINTERSECT},
    {u"CREATE", kwCREATE},        {u"DROP", kwDROP},         {u"INDEX", kwINDEX},
    {u"INTO", kwINTO},            {u"JOIN", kwJOIN},         {u"CASCADE", kwCASCADE},
    {u"UNIQUE", kwUNIQUE},        {u"ON", kwON},             {u"REVOKE", kwREVOKE},
    {u"TABLE", kwTABLE},          {u"TRIGGER", kwTRIGGER},   {u"USER", kwUSER},
    {u"VALUES", kwVALUES},        {u"CASE", kwCASE},         {u"CAST", kwCAST},
    {u"CLOSE", kwCLOSE},          {u"COMMIT", kwCOMMIT},     {u"CONSTRAINT", kwCONSTRAINT},
    {u"CONSTRAINTS", kwCONSTRAINTS}, {u"COUNT", kwCOUNT},    {u"CURSOR", kwCURSOR},
    {u"FUNCTION", kwFUNCTION},    {u"PACKAGE", kwPACKAGE},   {u"SEQUENCE", kwSEQUENCE},
    {u"TIMESTAMP", kwTIMESTAMP},  {u"TRANSACTION", kwTRANSACTION}, {u"TRIM", kwTRIM},
    {u"TRUNCATE", kwTRUNCATE},    {u"TYPE", kwTYPE},         {u"(", 40},
    {u")", 41},                   {u"[", 91},                {u"]", 93},
    {u".", 46},                   {u":", 58},                {u"-", 45},
    {u"/", 47},                   {u"*", 42},                {u"+", 43},
    {u"=", 61},                   {u">", 62},                {u"<", 60},
    {u"@", 64},
};

// A token the scanner never makes: the grammar's abort code.
constexpr int32_t kAbortCode = 1175;

TLzGrammarProfile MakeProfile() {
  TLzGrammarProfile p{};
  p.Tables = &Db2SqlTables;
  // The first syntax error the recovery event leaves is reported and ends the parse.
  p.Recovery = rsReportAndStop;
  p.AbortToken = kAbortCode;
  p.OfferAbortToken = false;
  p.SkipCommandLines = true;
  p.BindVariableAsIdentifier = false;
  p.EmptyResult = 1;
  p.FailResult = 1;
  p.AbortNotices = false;
  p.NameEndOfInput = true;
  p.BlockNotes = nullptr;
  p.TokenNames = TokenNames;
  p.TokenNameCount = static_cast<int32_t>(std::size(TokenNames));
  p.ExtraTokenNames = nullptr;
  p.ExtraTokenNameCount = 0;
  return p;
}

}  // namespace lzyaccdb2sql

const TLzGrammarProfile& TLzParserdb2Sql::Profile() {
  static const TLzGrammarProfile profile = lzyaccdb2sql::MakeProfile();
  return profile;
}

TLzParserdb2Sql::TLzParserdb2Sql(TLzComponent* AOwner)
    : TLzGrammarParser<db2YYSType>(AOwner, Profile()) {
  GrammarKind = 2;
}

TLzParserdb2Sql::~TLzParserdb2Sql() = default;

void TLzParserdb2Sql::CollectRawTokens(TLz_Node* Node, TSourceToken* First) {
  // Only the statements kept as their words collect them.
  if (Node == nullptr || (Node->Nodetype != ntDb2SetVariableStatement && Node->Nodetype != ntDb2DummyStmt)) return;
  if (First != nullptr) Node->GetTokenList()->Add(First);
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
