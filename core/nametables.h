// Constant name tables indexed by a code (vendors, database-object kinds,
// expression operator kinds), the name tests of the renderers, a few code
// sets, and the comment words that switch formatting off and on.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/wstr.h"

// Operator kind of an expression.
enum TLzOpType : uint8_t {
  Expr_Unknown,
  Expr_Arithmetic,
  Expr_ConcatenationOP,
  Expr_Comparison,
  Expr_Between,
  Expr_NotBetween,
  Expr_BetweenTo,
  Expr_In,
  Expr_NotIn,
  Expr_Like,
  Expr_NotLike,
  Expr_Escape,
  Expr_Exists,
  Expr_IsNull,
  Expr_IsNotNull,
  Expr_AND,
  Expr_OR,
  Expr_NOT,
  Expr_Unary,
  Expr_Assign,
  Expr_BitWise,
  Expr_Parenthesis,
  Expr_subquery,
  Expr_FuncCall,
  Expr_Case,
  Expr_Rollup,
  Expr_Cube,
  Expr_GroupingSets,
  Expr_Attr,
  Expr_Typename,
  Expr_Const,
  Expr_Comma,
  Expr_Leftjoin,
  Expr_Rightjoin,
  Expr_OuterJoin,
  Expr_Cursor,
  Expr_AtTimeZone,
  Expr_DatetimeAtLocal,
  Expr_DayToSecond,
  Expr_YearToMonth,
  Expr_func_exprs,
  Expr_Plsql_sql_condition,
  Expr_DoubleStar,
  Expr_Mssql_timestamp_literal,
  Expr_LabelDuration,
  Expr_DeterminedBy,
  Expr_isoftype,
  Expr_isoftype_list,
  Expr_OP,
  Expr_Other,
  Expr_ObjectAccess,
  Expr_ArrayAccess,
  Expr_XOR,
  Expr_NotSupported,
};

inline constexpr int OpTypeCount = Expr_NotSupported + 1;

// A set of operator kinds.
using TLzOpTypes = std::bitset<OpTypeCount>;

namespace nametables_h {
constexpr unsigned long long OpTypeMask(std::initializer_list<TLzOpType> kinds) {
  unsigned long long mask = 0;
  for (TLzOpType kind : kinds) mask |= 1ULL << kind;
  return mask;
}
}  // namespace nametables_h

// Database-object kinds (TSourceToken::DBObjType), in the order of
// DbObjTypeNames.
enum TLzDbObjType : uint8_t {
  dotUnknown, dotTable, dotTableCte, dotTableTemp, dotTablePivot, dotTableVar, dotField,
  dotTableAlias, dotFieldAlias, dotAlias, dotDatatype, dotFunction, dotProcedure, dotTrigger,
  dotView, dotIndex, dotOracleExceptionName, dotOracleHint, dotSchema, dotDatabase, dotServer,
  dotSequence, dotSequenceValue, dotSynonym, dotProcedureParameter, dotLocalVariable, dotPackage,
  dotObjectProperty, dotObjectMethod, dotMaterializedView, dotMiningModel, dotIndexType,
  dotOperator, dotConstant
};

// Vendor name by vendor code 0..10.
extern const std::array<WideStringView, 11> VendorNames;
// Database-object kind of a token (its DBObjType) 0..33.
extern const std::array<WideStringView, 34> DbObjTypeNames;
static_assert(dotConstant + 1 == 34, "one name per database-object kind");
// Name of each operator kind, indexed by TLzOpType.
extern const std::array<WideStringView, OpTypeCount> OpTypeNames;

// Token types of line breaks, white space and the two comment kinds.
inline constexpr std::bitset<256> SpaceOrCommentTypes{(1ULL << 2) | (1ULL << 3) | (1ULL << 4) |
                                                      (1ULL << 5)};

// Operator kinds that every expression starts with as its operator set.
inline constexpr TLzOpTypes OperatorOpTypes{nametables_h::OpTypeMask(
    {Expr_Arithmetic,  Expr_ConcatenationOP, Expr_Comparison, Expr_Between,    Expr_NotBetween,
     Expr_In,          Expr_NotIn,           Expr_Like,       Expr_NotLike,    Expr_Escape,
     Expr_Exists,      Expr_IsNull,          Expr_IsNotNull,  Expr_AND,        Expr_OR,
     Expr_NOT,         Expr_Unary,           Expr_Assign,     Expr_BitWise,    Expr_Parenthesis,
     Expr_Rollup,      Expr_Cube,            Expr_GroupingSets, Expr_Comma,    Expr_Leftjoin,
     Expr_Rightjoin,   Expr_OuterJoin,       Expr_DoubleStar, Expr_DeterminedBy, Expr_OP,
     Expr_XOR})};

// Operator kinds that every expression starts with as its leaf set.
inline constexpr TLzOpTypes LeafOpTypes{nametables_h::OpTypeMask(
    {Expr_Unknown, Expr_subquery, Expr_FuncCall, Expr_Case, Expr_Attr, Expr_Const, Expr_Cursor,
     Expr_AtTimeZone, Expr_DatetimeAtLocal, Expr_DayToSecond, Expr_YearToMonth, Expr_func_exprs,
     Expr_Plsql_sql_condition, Expr_Mssql_timestamp_literal, Expr_LabelDuration, Expr_isoftype,
     Expr_Other, Expr_NotSupported})};

// The comment words that switch formatting off and on.
inline constexpr WideStringView BeginNoFormatWord = u"begin_no_format";
inline constexpr WideStringView EndNoFormatWord = u"end_no_format";

// Text is one of the vendor's built-in function or global variable names, as
// its dialect answers (false for a vendor without a dialect).
bool IsBuiltinFunctionName(WideStringView Text, int Vendor);
// Lower-cased Text is longer than three characters and begins with "xp_",
// "sp_" or "spt_".
bool IsSystemProcedureName(WideStringView Text);
// Text is longer than two characters and begins with "@@".
bool IsGlobalVariableName(WideStringView Text);
// The first word of a comment text: after leading blanks, hyphens and spaces,
// up to the next space, CR or LF; empty when there is none.
WideString FirstWordOfComment(WideStringView Text);
// The comment's first word is "begin_no_format" (IsBegin) or "end_no_format",
// in any case; always false when Enabled is false.
bool IsNoFormatMarker(WideStringView Text, bool Enabled, bool IsBegin);
