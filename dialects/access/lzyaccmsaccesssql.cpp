#include "dialects/access/lzyaccmsaccesssql.h"

#include <iterator>

namespace lzyaccmsaccesssql {

// The second table of the hints: names added after the first table's while
// the hint has room. Some rows name codes that are no terminal of this
// grammar: they never appear.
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

}  // namespace lzyaccmsaccesssql

const TLzGrammarProfile& TLzParserMsaccessSql::Profile() {
  // The recovery event is offered the failing token once; when it does not
  // resolve it, the error is reported and ends the parse.
  static const TLzGrammarProfile profile = GrammarProfile(
      MsaccessSqlTables,
      {.Recovery = rsReportAndStop,
       .AbortToken = cAbortToken,
       .OfferAbortToken = true,
       .BindVariableAsIdentifier = true,
       .EmptyResult = 1,
       .FailResult = 1,
       .ExtraTokenNames = lzyaccmsaccesssql::ExtraTokenNames,
       .ExtraTokenNameCount = static_cast<int32_t>(std::size(lzyaccmsaccesssql::ExtraTokenNames))});
  return profile;
}

// The loop copies the value record itself (a flat record).
static_assert(TLzParserMsaccessSql::kFlatValues);

TLzParserMsaccessSql::TLzParserMsaccessSql(TLzComponent* AOwner)
    : TLzSqlGrammarParser(AOwner, Profile(), cGrammarKind) {}
