#include "dialects/access/lzyaccmsaccesssql.h"

#include <iterator>

#include "core/lzcodes.h"

namespace lzyaccmsaccesssql {

// Names of tokens in error hints; a lookup takes the first row with the code.
// Some rows name codes that are no terminal of this grammar: they never appear.
const TLzTokenName TokenNames[] = {
    {u"Identifier", cIdentifier}, {u"Select", 301},   {u"Insert", 302},     {u"Update", 304},
    {u"Delete", 303},             {u"From", 329},     {u"Where", 317},      {u"Group", 330},
    {u"Having", 318},             {u"Order", 333},    {u"And", 319},        {u"Or", 320},
    {u"Not", 321},                {u"Is", 555},       {u"Null", 567},       {u"Distinct", 338},
    {u"Any", 531},                {u"All", 339},      {u"As", 341},         {u",", 44},
    {u"By", 340},                 {u"Asc", 532},      {u"Desc", 540},       {u"In", 549},
    {u"Like", 558},               {u"Minus", 353},    {u"Union", 342},      {u"intersect", 354},
    {u"CREATE", 307},             {u"DROP", 314},     {u"INDEX", 309},      {u"INTO", 332},
    {u"JOIN", 324},               {u"CASCADE", 594},  {u"UNIQUE", 514},     {u"ON", 323},
    {u"TABLE", 308},              {u"VALUES", 326},   {u"CASE", 316},       {u"CAST", 644},
    {u"CONSTRAINT", 515},         {u"COUNT", 536},    {u"OVERLAPS", 647},   {u"TIMESTAMP", 395},
    {u"TOP", 581},                {u"TRIM", 602},     {u"TYPE", 634},       {u"(", 40},
    {u")", 41},                   {u"[", 91},         {u"]", 93},           {u".", 46},
    {u":", 58},                   {u"-", 45},         {u"/", 47},           {u"*", 42},
    {u"+", 43},                   {u"-", 45},         {u"=", 61},           {u">", 62},
    {u"<", 60},                   {u"@", 64},
};

// The second table: names added after the first table's while the hint has room.
const TLzTokenName ExtraTokenNames[] = {
    {u"ACTION", 595},     {u"ADD", 428},          {u"ALTER", 426},       {u"BETWEEN", 350},
    {u"CHAR", 379},       {u"CHECK", 499},        {u"CROSS", 638},       {u"DATE", 394},
    {u"DAY", 636},        {u"DEFAULT", 593},      {u"ELSE", 349},        {u"EXISTS", 543},
    {u"EXTRACT", 337},    {u"FLOAT", 368},        {u"FOR", 306},         {u"FOREIGN", 516},
    {u"INNER", 345},      {u"INT", 360},          {u"INTERVAL", 416},    {u"INTEGER", 361},
    {u"LEVEL", 557},      {u"LEFT", 343},         {u"LONG", 399},        {u"MATCH", 597},
    {u"NATURAL", 639},    {u"NOWAIT", 588},       {u"NUMBER", 373},      {u"OF", 590},
    {u"OTHERS", 643},     {u"OPTION", 569},       {u"PARTIAL", 598},     {u"PRAGMA", 640},
    {u"PRIOR", 632},      {u"RIGHT", 344},        {u"SERIALLY_REUSABLE", 642}, {u"SET", 325},
    {u"START", 312},      {u"SMALLINT", 357},     {u"THEN", 348},        {u"VARCHAR", 382},
    {u"WAIT", 587},       {u"WITH", 311},         {u"YEAR", 396},        {u"AT", 654},
    {u"BOTH", 605},       {u"BOOLEAN", 535},      {u"CHARACTER", 381},   {u"DATABASE", 425},
    {u"DOUBLE", 377},     {u"END", 313},          {u"ESCAPE", 646},      {u"EXCEPT", 352},
    {u"FULL", 346},       {u"KEY", 556},          {u"LEADING", 604},     {u"LOCAL", 397},
    {u"MAX", 562},        {u"MIN", 564},          {u"NCHAR", 380},       {u"NUMERIC", 372},
    {u"ONLY", 589},       {u"OUTER", 347},        {u"PERCENT", 571},     {u"PRIMARY", 513},
    {u"PROCEDURE", 477},  {u"READ", 591},         {u"REAL", 374},        {u"REFERENCES", 572},
    {u"RESTRICT", 596},   {u"RESTRICT_REFERENCES", 641}, {u"SOME", 578}, {u"SQL", 633},
    {u"SQLERRM", 635},    {u"SUM", 576},          {u"TEMPORARY", 599},   {u"TIME", 393},
    {u"TRAILING", 603},   {u"TYPECAST", 656},     {u"USING", 592},       {u"VALUE", 584},
    {u"WHEN", 322},       {u"BULK", 433},         {u"ZONE", 398},
};

TLzGrammarProfile MakeProfile() {
  TLzGrammarProfile p{};
  p.Tables = &MsaccessSqlTables;
  // The recovery event is offered the failing token once; when it does not
  // resolve it, the error is reported and ends the parse.
  p.Recovery = rsReportAndStop;
  p.AbortToken = 631;
  p.OfferAbortToken = true;
  p.SkipCommandLines = true;
  p.BindVariableAsIdentifier = true;
  p.EmptyResult = 1;
  p.FailResult = 1;
  p.AbortNotices = false;
  p.NameEndOfInput = true;
  p.BlockNotes = nullptr;
  p.TokenNames = TokenNames;
  p.TokenNameCount = static_cast<int32_t>(std::size(TokenNames));
  p.ExtraTokenNames = ExtraTokenNames;
  p.ExtraTokenNameCount = static_cast<int32_t>(std::size(ExtraTokenNames));
  return p;
}

}  // namespace lzyaccmsaccesssql

const TLzGrammarProfile& TLzParserMsaccessSql::Profile() {
  static const TLzGrammarProfile profile = lzyaccmsaccesssql::MakeProfile();
  return profile;
}

TLzParserMsaccessSql::TLzParserMsaccessSql(TLzComponent* AOwner)
    : TLzGrammarParser<accessYYSType>(AOwner, Profile()) {
  GrammarKind = 8;
}

TLzParserMsaccessSql::~TLzParserMsaccessSql() = default;
