/*
 * Holds the name tables indexed by vendor code, database-object kind and operator kind, plus the
 * name tests the header declares. Built-in function names are answered by the vendor's dialect,
 * while system procedure and global variable names are matched by prefix. The no-format test
 * lower-cases the first word of a comment, which FirstWordOfComment finds after TrimBlanks strips
 * both ends.
 */
#include "core/nametables.h"

#include <algorithm>

#include "core/lzdialect.h"
#include "platform/textcompare.h"

const std::array<WideStringView, 11> VendorNames = {
    u"MSSQL", u"Oracle", u"MySQL", u"MSaccess", u"Generic", u"DB2",
    u"Sybase", u"Informix", u"Postgres", u"Firebird", u"Mdx"};

const std::array<WideStringView, 34> DbObjTypeNames = {
    u"unknown",          u"table",          u"tablecte",       u"tabletemp",
    u"tablepivot",       u"tablevar",       u"field",          u"table alias",
    u"field alias",      u"alias",          u"datatype",       u"function",
    u"procedure",        u"trigger",        u"view",           u"index",
    u"Oracle ExceptionName", u"Oracle hint", u"Schema",        u"Database",
    u"Server",           u"sequence",       u"sequence value", u"synonym",
    u"procedure parameter", u"local variable", u"package",     u"Object Property",
    u"Object Method",    u"MaterializedView", u"Mining Model", u"index type",
    u"operator",         u"constant"};

// The position is the TLzOpType value, so a new operator kind needs its name inserted here in enum
// order.
const std::array<WideStringView, OpTypeCount> OpTypeNames = {
    u"Expr_Unknown", u"Expr_Arithmetic", u"Expr_ConcatenationOP", u"Expr_Comparison",
    u"Expr_Between", u"Expr_NotBetween", u"Expr_BetweenTo", u"Expr_In", u"Expr_NotIn",
    u"Expr_Like", u"Expr_NotLike", u"Expr_Escape", u"Expr_Exists", u"Expr_IsNull",
    u"Expr_IsNotNull", u"Expr_AND", u"Expr_OR", u"Expr_NOT", u"Expr_Unary", u"Expr_Assign",
    u"Expr_BitWise", u"Expr_Parenthesis", u"Expr_subquery", u"Expr_FuncCall", u"Expr_Case",
    u"Expr_Rollup", u"Expr_Cube", u"Expr_GroupingSets", u"Expr_Attr", u"Expr_Typename",
    u"Expr_Const", u"Expr_Comma", u"Expr_Leftjoin", u"Expr_Rightjoin", u"Expr_OuterJoin",
    u"Expr_Cursor", u"Expr_AtTimeZone", u"Expr_DatetimeAtLocal", u"Expr_DayToSecond",
    u"Expr_YearToMonth", u"Expr_func_exprs", u"Expr_Plsql_sql_condition", u"Expr_DoubleStar",
    u"Expr_Mssql_timestamp_literal", u"Expr_LabelDuration", u"Expr_DeterminedBy",
    u"Expr_isoftype", u"Expr_isoftype_list", u"Expr_OP", u"Expr_Other", u"Expr_ObjectAccess",
    u"Expr_ArrayAccess", u"Expr_XOR", u"Expr_NotSupported"};

namespace nametables_cpp {

// Blanks as trimming counts them: every character at or below U+0020.
WideStringView TrimBlanks(WideStringView text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && text[first] <= u' ') ++first;
  while (last > first && text[last - 1] <= u' ') --last;
  // Text that is all blanks leaves first equal to last, which gives an empty view.
  return text.substr(first, last - first);
}

}  // namespace nametables_cpp

bool IsBuiltinFunctionName(WideStringView Text, int Vendor) {
  // A code outside 0..255 would wrap in the cast to uint8_t and could pick another dialect, so it
  // answers false first.
  if (Vendor < 0 || Vendor > UINT8_MAX) return false;
  return TLzDialect::AnswersOf(static_cast<uint8_t>(Vendor)).IsBuiltinFunctionName(Text);
}

bool IsSystemProcedureName(WideStringView Text) {
  // A fourth character is needed, so "sp_" alone is false while "sp_a" and "spt_" are true.
  if (Text.size() <= 3) return false;
  // The lowered copy is kept in a named string so that the view taken from it stays valid for the
  // prefix tests.
  const WideString lower = WideLowerCaseText(Text);
  const WideStringView view(lower);
  return view.starts_with(u"xp_") || view.starts_with(u"sp_") || view.starts_with(u"spt_");
}

bool IsGlobalVariableName(WideStringView Text) {
  // "@@" alone is false, while "@@x" is true.
  return Text.size() > 2 && Text.starts_with(u"@@");
}

WideString FirstWordOfComment(WideStringView Text) {
  const WideStringView text = nametables_cpp::TrimBlanks(Text);
  // For "-- begin_no_format\r\n", trimming leaves "-- begin_no_format" and this skip moves start
  // to 3.
  size_t start = 0;
  while (start < text.size() && (text[start] == u'-' || text[start] == u' ')) ++start;
  size_t end = start;
  while (end < text.size() && text[end] != u' ' && text[end] != u'\r' && text[end] != u'\n') ++end;
  // With no word after the hyphens and spaces, start equals end and the result is empty.
  return WideString(text.substr(start, end - start));
}

bool IsNoFormatMarker(WideStringView Text, bool Enabled, bool IsBegin) {
  if (!Enabled) return false;
  // Both sides are compared after lower-casing, so "BEGIN_NO_FORMAT" also matches.
  return SameWideText(WideLowerCaseText(FirstWordOfComment(Text)),
                      IsBegin ? BeginNoFormatWord : EndNoFormatWord);
}
