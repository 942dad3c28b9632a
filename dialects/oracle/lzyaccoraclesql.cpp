#include "dialects/oracle/lzyaccoraclesql.h"

#include <iterator>

#include "dialects/oracle/oraclecodes.h"

namespace lzyaccoraclesql {

using namespace oracle;

// Names of tokens in error hints; a lookup takes the first row with the code.
const TLzTokenName TokenNames[] = {
    {u"Identifier", cIdentifier}, {u"Select", kwSELECT},   {u"Insert", kwINSERT},
    {u"Update", kwUPDATE},        {u"Delete", kwDELETE},   {u"From", kwFROM},
    {u"Where", kwWHERE},          {u"Group", kwGROUP},     {u"Having", kwHAVING},
    {u"Order", kwORDER},          {u"And", kwAND},         {u"Or", kwOR},
    {u"Not", kwNOT},              {u"Is", kwIS},           {u"Null", kwNULL},
    {u"Distinct", kwDISTINCT},    {u"Any", kwANY},         {u"All", kwALL},
    {u"As", kwAS},                {u",", 44},              {u"By", kwBY},
    {u"Asc", kwASC},              {u"Desc", kwDESC},       {u"In", kwIN},
    {u"Like", kwLIKE},            {u"Minus", kwMINUS},     {u"Union", kwUNION},
    {u"intersect", kwINTERSECT},  {u"CREATE", kwCREATE},   {u"DROP", kwDROP},
    {u"INDEX", kwINDEX},          {u"INTO", kwINTO},       {u"JOIN", kwJOIN},
    {u"CASCADE", kwCASCADE},      {u"UNIQUE", kwUNIQUE},   {u"ON", kwON},
    {u"REVOKE", kwREVOKE},        {u"TABLE", kwTABLE},     {u"TRIGGER", kwTRIGGER},
    {u"USER", kwUSER},            {u"VALUES", kwVALUES},   {u"CASE", kwCASE},
    {u"CAST", kwCAST},            {u"CLOSE", kwCLOSE},     {u"COMMIT", kwCOMMIT},
    {u"CONSTRAINT", kwCONSTRAINT}, {u"CONSTRAINTS", kwCONSTRAINTS}, {u"COUNT", kwCOUNT},
    {u"CURSOR", kwCURSOR},        {u"FUNCTION", kwFUNCTION}, {u"OVERLAPS", kwOVERLAPS},
    {u"PACKAGE", kwPACKAGE},      {u"SEQUENCE", kwSEQUENCE}, {u"TIMESTAMP", kwTIMESTAMP},
    {u"TRANSACTION", kwTRANSACTION}, {u"TRIGGERS", kwTRIGGERS}, {u"TRIM", kwTRIM},
    {u"TRUNCATE", kwTRUNCATE},    {u"TYPE", kwTYPE},       {u"(", 40},
    {u")", 41},                   {u"[", 91},              {u"]", 93},
    {u".", 46},                   {u":", 58},              {u"-", 45},
    {u"/", 47},                   {u"*", 42},              {u"+", 43},
    {u"-", 45},                   {u"=", 61},              {u">", 62},
    {u"<", 60},                   {u"@", 64},
};

TLzGrammarProfile MakeProfile() {
  TLzGrammarProfile p{};
  p.Tables = &OracleSqlTables;
  // The first syntax error the recovery event leaves is reported and ends the parse.
  p.Recovery = rsReportAndStop;
  p.AbortToken = -1;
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

}  // namespace lzyaccoraclesql

const TLzGrammarProfile& TLzParserOracleSql::Profile() {
  static const TLzGrammarProfile profile = lzyaccoraclesql::MakeProfile();
  return profile;
}

TLzParserOracleSql::TLzParserOracleSql(TLzComponent* AOwner)
    : TLzGrammarParser<oracleYYSType>(AOwner, Profile()) {
  GrammarKind = 1;
}

TLzParserOracleSql::~TLzParserOracleSql() = default;
