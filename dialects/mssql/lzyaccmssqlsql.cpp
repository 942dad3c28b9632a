#include "dialects/mssql/lzyaccmssqlsql.h"

#include <iterator>

namespace lzyaccmssqlsql {

// Names of tokens in error hints; a lookup takes the first row with the code.
const TLzTokenName TokenNames[] = {
    {u"Identifier", 264}, {u"Select", 301},     {u"Insert", 302},    {u"Update", 304},
    {u"Delete", 303},     {u"From", 329},       {u"Where", 317},     {u"Group", 330},
    {u"Having", 318},     {u"Order", 333},      {u"And", 319},       {u"Or", 320},
    {u"Not", 321},        {u"Is", 620},         {u"Null", 628},      {u"Distinct", 338},
    {u"Any", 604},        {u"All", 339},        {u"As", 341},        {u",", 44},
    {u"By", 340},         {u"Asc", 605},        {u"Desc", 611},      {u"In", 617},
    {u"Like", 621},       {u"Minus", 353},      {u"Union", 342},     {u"intersect", 354},
    {u"CREATE", 307},     {u"DROP", 314},       {u"INDEX", 309},     {u"INTO", 332},
    {u"JOIN", 324},       {u"CASCADE", 694},    {u"UNIQUE", 514},    {u"ON", 323},
    {u"REVOKE", 422},     {u"TABLE", 308},      {u"TRIGGER", 650},   {u"USER", 673},
    {u"VALUES", 326},     {u"CASE", 316},       {u"CAST", 695},      {u"CLOSE", 429},
    {u"COMMIT", 419},     {u"CONSTRAINT", 515}, {u"COUNT", 715},     {u"CURSOR", 546},
    {u"FUNCTION", 478},   {u"OVERLAPS", 949},   {u"PACKAGE", 479},   {u"PASSWORD", 844},
    {u"TIMESTAMP", 395},  {u"TOP", 960},        {u"TRANSACTION", 923}, {u"TRIGGERS", 925},
    {u"TRUNCATE", 424},   {u"TYPE", 680},       {u"(", 40},          {u")", 41},
    {u"[", 91},           {u"]", 93},           {u".", 46},          {u":", 58},
    {u"-", 45},           {u"/", 47},           {u"*", 42},          {u"+", 43},
    {u"-", 45},           {u"=", 61},           {u">", 62},          {u"<", 60},
    {u"@", 64},
};

const TLzBlockKeywords BlockKeywords{351, 316, 313, 923, 978};

TLzGrammarProfile MakeProfile() {
  TLzGrammarProfile p{};
  p.Tables = &MssqlSqlTables;
  p.Recovery = rsErrorToken;
  p.AbortToken = 1112;
  p.OfferAbortToken = true;
  p.SkipCommandLines = true;
  p.BindVariableAsIdentifier = true;
  p.EmptyResult = 0;
  p.FailResult = -1;
  p.AbortNotices = true;
  p.NameEndOfInput = true;
  p.BlockNotes = &BlockKeywords;
  p.TokenNames = TokenNames;
  p.TokenNameCount = static_cast<int32_t>(std::size(TokenNames));
  p.ExtraTokenNames = nullptr;
  p.ExtraTokenNameCount = 0;
  return p;
}

}  // namespace lzyaccmssqlsql

const TLzGrammarProfile& TLzParserMssqlSql::Profile() {
  static const TLzGrammarProfile profile = lzyaccmssqlsql::MakeProfile();
  return profile;
}

TLzParserMssqlSql::TLzParserMssqlSql(TLzComponent* AOwner)
    : TLzGrammarParser<mssqlYYSType>(AOwner, Profile()) {
  GrammarKind = 5;
}

void TLzParserMssqlSql::BeforeRuleAction() {
  YYVal().node = nullptr;
  YYVal().token = nullptr;
}

bool TLzParserMssqlSql::IsImplicitStatementEnd() {
  if ((Lookahead != cCreate && Lookahead != cAlter) || ReportToken == nullptr) return false;
  // The token's own list knows its neighbours (a statement's list is a view).
  const TSourceTokenList* list = ReportToken->Container != nullptr ? ReportToken->Container : TokenList;
  const TSourceToken* next = list != nullptr ? list->SolidNeighbour(ReportToken, 1, false) : nullptr;
  return next != nullptr &&
         (next->TokenCode == cProcedure || next->TokenCode == cProc || next->TokenCode == cFunction);
}

void TLzParserMssqlSql::ErrorStatement() {
  // At the start of a batch the text is a procedure called without EXECUTE;
  // elsewhere it is an error statement, noted with kind 8.
  if (!BatchStart && OnSyntaxError) {
    ReportError(8, u" ", ReportToken != nullptr ? ReportToken->SourceCode : WideString());
  }
  BatchStart = false;
}
