/*
 * Answers whether a name is one of the SQL Server built-in functions or global variables listed
 * here. The table is copied once into a vector sorted with CompareTextInvariant.
 * IsMssqlBuiltinName binary-searches that vector with the same comparison, so the search is
 * correct only while sorting and searching share this one ordering.
 */
#include "dialects/mssql/mssqlnames.h"

#include <algorithm>
#include <iterator>

#include "platform/textcompare.h"

namespace mssqlnames_cpp {

// The SQL Server built-in functions and global variables, listed by their
// upper-cased code units; MssqlBuiltinNames() re-sorts them for the search.
constexpr WideStringView kBuiltinNames[] = {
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

}  // namespace mssqlnames_cpp

// The function-local static is built on the first call and returned by reference after that; C++
// runs its initialiser once, even when the first calls are concurrent.
const std::vector<WideStringView>& MssqlBuiltinNames() {
  // The source order differs from CompareTextInvariant's (there '_' sorts
  // before digits and letters), so the search table is sorted once here.
  static const std::vector<WideStringView> sorted = [] {
    // The views point into string literals with static storage, so the copied views stay valid for
    // the whole program.
    std::vector<WideStringView> names(std::begin(mssqlnames_cpp::kBuiltinNames),
                                      std::end(mssqlnames_cpp::kBuiltinNames));
    // The stable sort keeps table order for names that compare equal; the search only needs to
    // find one of them.
    std::stable_sort(names.begin(), names.end(), [](WideStringView a, WideStringView b) {
      return CompareTextInvariant(a, b) < 0;
    });
    return names;
  }();
  return sorted;
}

// Binary search over the inclusive index range low..high. An empty table gives high = -1, so the
// loop never runs and the answer is false. With 5 names, the first probe is index 2; a negative
// cmp narrows the range to 0..1, and a positive one narrows it to 3..4.
bool IsMssqlBuiltinName(WideStringView Text) {
  const std::vector<WideStringView>& names = MssqlBuiltinNames();
  int low = 0;
  int high = static_cast<int>(names.size()) - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    // Text is the left operand, so a negative cmp means Text sorts before names[middle] and the
    // search continues in the lower half.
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
