#include "dialects/mssql/lzyaccmssqlsql.h"

#include <iterator>

namespace lzyaccmssqlsql {

using namespace mssql;

// Names of tokens in error hints; a lookup takes the first row with the code.
const TLzTokenName TokenNames[] = {
    {u"Identifier", cIdentifier}, {u"Select", kwSELECT},     {u"Insert", kwINSERT},    {u"Update", kwUPDATE},
    {u"Delete", kwDELETE},     {u"From", kwFROM},       {u"Where", kwWHERE},     {u"Group", kwGROUP},
    {u"Having", kwHAVING},     {u"Order", kwORDER},      {u"And", kwAND},       {u"Or", kwOR},
    {u"Not", kwNOT},        {u"Is", kwIS},         {u"Null", kwNULL},      {u"Distinct", kwDISTINCT},
    {u"Any", kwANY},        {u"All", kwALL},        {u"As", kwAS},        {u",", 44},
    {u"By", kwBY},         {u"Asc", kwASC},        {u"Desc", kwDESC},      {u"In", kwIN},
    {u"Like", kwLIKE},       {u"Minus", kwMINUS},      {u"Union", kwUNION},     {u"intersect", kwINTERSECT},
    {u"CREATE", kwCREATE},     {u"DROP", kwDROP},       {u"INDEX", kwINDEX},     {u"INTO", kwINTO},
    {u"JOIN", kwJOIN},       {u"CASCADE", kwCASCADE},    {u"UNIQUE", kwUNIQUE},    {u"ON", kwON},
    {u"REVOKE", kwREVOKE},     {u"TABLE", kwTABLE},      {u"TRIGGER", kwTRIGGER},   {u"USER", kwUSER},
    {u"VALUES", kwVALUES},     {u"CASE", kwCASE},       {u"CAST", kwCAST},      {u"CLOSE", kwCLOSE},
    {u"COMMIT", kwCOMMIT},     {u"CONSTRAINT", kwCONSTRAINT}, {u"COUNT", kwCOUNT},     {u"CURSOR", kwCURSOR},
    {u"FUNCTION", kwFUNCTION},   {u"OVERLAPS", 949},   {u"PACKAGE", 479},   {u"PASSWORD", 844},
    {u"TIMESTAMP", kwTIMESTAMP},  {u"TOP", kwTOP},        {u"TRANSACTION", kwTRANSACTION}, {u"TRIGGERS", 925},
    {u"TRUNCATE", kwTRUNCATE},   {u"TYPE", kwTYPE},       {u"(", 40},          {u")", 41},
    {u"[", 91},           {u"]", 93},           {u".", 46},          {u":", 58},
    {u"-", 45},           {u"/", 47},           {u"*", 42},          {u"+", 43},
    {u"-", 45},           {u"=", 61},           {u">", 62},          {u"<", 60},
    {u"@", 64},
};

const TLzBlockKeywords BlockKeywords{kwBEGIN, kwCASE, kwEND, kwTRANSACTION, kwTRAN};

TLzGrammarProfile MakeProfile() {
  TLzGrammarProfile p{};
  p.Tables = &MssqlSqlTables;
  p.Recovery = rsErrorToken;
  p.AbortToken = cAbortToken;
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
