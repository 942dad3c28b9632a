#include "core/nametables.h"

#include <algorithm>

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

// The SQL Server built-in functions and global variables, listed by their
// upper-cased code units; MssqlBuiltinNames() re-sorts them for the search.
constexpr WideStringView kMssqlBuiltinNames[] = {
    u"@@CONNECTIONS", u"@@CPU_BUSY", u"@@CURSOR_ROWS", u"@@DATEFIRST", u"@@DBTS", u"@@ERROR",
    u"@@FETCH_STATUS", u"@@IDENTITY", u"@@IDLE", u"@@IO_BUSY", u"@@LANGID", u"@@LANGUAGE",
    u"@@LOCK_TIMEOUT", u"@@MAX_CONNECTIONS", u"@@MAX_PRECISION", u"@@NESTLEVEL", u"@@OPTIONS",
    u"@@PACKET_ERRORS", u"@@PACK_RECEIVED", u"@@PACK_SENT", u"@@PROCID", u"@@REMSERVER",
    u"@@ROWCOUNT", u"@@SERVERNAME", u"@@SERVICENAME", u"@@SPID", u"@@TEXTSIZE", u"@@TIMETICKS",
    u"@@TOTAL_ERRORS", u"@@TOTAL_READ", u"@@TOTAL_WRITE", u"@@TRANCOUNT", u"@@VERSION", u"ABS",
    u"ACOS", u"APP_NAME", u"ASCII", u"ASIN", u"ATAN", u"ATN2", u"AVG", u"BINARY_CHECKSUM", u"CASE",
    u"CAST", u"CEILING", u"CHAR", u"CHARINDEX", u"CHECKSUM", u"CHECKSUM_AGG", u"COALESCE",
    u"COLLATIONPROPERTY", u"COLUMNPROPERTY", u"COL_LENGTH", u"COL_NAME", u"CONTAINSTABLE",
    u"CONVERT", u"COS", u"COT", u"COUNT", u"COUNT_BIG", u"CURRENT_TIMESTAMP", u"CURRENT_USER",
    u"CURSOR_STATUS", u"DATABASEPROPERTY", u"DATABASEPROPERTYEX", u"DATALENGTH", u"DATEADD",
    u"DATEDIFF", u"DATENAME", u"DATEPART", u"DAY", u"DB_ID", u"DB_NAME", u"DEGREES", u"DIFFERENCE",
    u"EXP", u"FILEGROUPPROPERTY", u"FILEGROUP_ID", u"FILEGROUP_NAME", u"FILEPROPERTY", u"FILE_ID",
    u"FILE_NAME", u"FLOOR", u"fn_helpcollations", u"fn_listextendedproperty",
    u"fn_servershareddrives", u"fn_trace_geteventinfo", u"fn_trace_getfilterinfo",
    u"fn_trace_getinfo", u"fn_trace_gettable", u"fn_virtualfilestats", u"FORMATMESSAGE",
    u"FREETEXTTABLE", u"FULLTEXTCATALOGPROPERTY", u"FULLTEXTSERVICEPROPERTY", u"GETANSINULL",
    u"GETDATE", u"GETUTCDATE", u"GROUPING", u"HAS_DBACCESS", u"HOST_ID", u"HOST_NAME", u"IDENTITY",
    u"IDENT_CURRENT", u"IDENT_INCR", u"IDENT_SEED", u"INDEXKEY_PROPERTY", u"INDEXPROPERTY",
    u"INDEX_COL", u"ISDATE", u"ISNULL", u"ISNUMERIC", u"IS_MEMBER", u"IS_SRVROLEMEMBER", u"LEFT",
    u"LEN", u"LOG", u"LOG10", u"LOWER", u"LTRIM", u"MAX", u"MIN", u"MONTH", u"NCHAR", u"NEWID",
    u"NULLIF", u"OBJECTPROPERTY", u"OBJECT_ID", u"OBJECT_NAME", u"OPENDATASOURCE", u"OPENQUERY",
    u"OPENROWSET", u"OPENXML", u"PARSENAME", u"PATINDEX", u"PERMISSIONS", u"PI", u"POWER",
    u"QUOTENAME", u"RADIANS", u"RAND", u"REPLACE", u"REPLICATE", u"REVERSE", u"RIGHT", u"ROUND",
    u"ROWCOUNT_BIG", u"RTRIM", u"SCOPE_IDENTITY", u"SERVERPROPERTY", u"SESSIONPROPERTY",
    u"SESSION_USER", u"SIGN", u"SIN", u"SOUNDEX", u"SPACE", u"SQL_VARIANT_PROPERTY", u"SQRT",
    u"SQUARE", u"STATS_DATE", u"STDEV", u"STDEVP", u"STR", u"STUFF", u"SUBSTRING", u"SUM",
    u"SUSER_SID", u"SUSER_SNAME", u"SYSTEM_USER", u"TAN", u"TEXTPTR", u"TEXTVALID",
    u"TYPEPROPERTY", u"UNICODE", u"UPPER", u"USER", u"USER_ID", u"USER_NAME", u"VAR", u"VARP",
    u"YEAR",
};

// Blanks as trimming counts them: every character at or below U+0020.
WideStringView TrimBlanks(WideStringView text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && text[first] <= u' ') ++first;
  while (last > first && text[last - 1] <= u' ') --last;
  return text.substr(first, last - first);
}

}  // namespace nametables_cpp

const std::vector<WideStringView>& MssqlBuiltinNames() {
  // The source order differs from CompareTextInvariant's (there '_' sorts
  // before digits and letters), so the search table is sorted once here.
  static const std::vector<WideStringView> sorted = [] {
    std::vector<WideStringView> names(std::begin(nametables_cpp::kMssqlBuiltinNames),
                                      std::end(nametables_cpp::kMssqlBuiltinNames));
    std::stable_sort(names.begin(), names.end(), [](WideStringView a, WideStringView b) {
      return CompareTextInvariant(a, b) < 0;
    });
    return names;
  }();
  return sorted;
}

bool IsMssqlBuiltinName(WideStringView Text) {
  const std::vector<WideStringView>& names = MssqlBuiltinNames();
  int low = 0;
  int high = static_cast<int>(names.size()) - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int cmp = CompareTextInvariant(Text, names[middle]);
    if (cmp == 0) return true;
    if (cmp < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return false;
}

bool IsBuiltinFunctionName(WideStringView Text, int Vendor) {
  return Vendor == 0 && IsMssqlBuiltinName(Text);
}

bool IsSystemProcedureName(WideStringView Text) {
  if (Text.size() <= 3) return false;
  const WideString lower = WideLowerCaseText(Text);
  const WideStringView view(lower);
  return view.starts_with(u"xp_") || view.starts_with(u"sp_") || view.starts_with(u"spt_");
}

bool IsGlobalVariableName(WideStringView Text) {
  return Text.size() > 2 && Text.starts_with(u"@@");
}

WideString FirstWordOfComment(WideStringView Text) {
  const WideStringView text = nametables_cpp::TrimBlanks(Text);
  size_t start = 0;
  while (start < text.size() && (text[start] == u'-' || text[start] == u' ')) ++start;
  size_t end = start;
  while (end < text.size() && text[end] != u' ' && text[end] != u'\r' && text[end] != u'\n') ++end;
  return WideString(text.substr(start, end - start));
}

bool IsNoFormatMarker(WideStringView Text, bool Enabled, bool IsBegin) {
  if (!Enabled) return false;
  return SameWideText(WideLowerCaseText(FirstWordOfComment(Text)),
                      IsBegin ? BeginNoFormatWord : EndNoFormatWord);
}
