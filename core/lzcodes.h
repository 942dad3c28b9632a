// Token codes that every dialect shares, and the token status marks.
//
// A token code (TSourceToken::TokenCode) is 0 at the end of the input, the
// character itself for 1 to 255, a lexical class from 257 and a keyword from
// 301; each dialect's keyword codes come from its keyword table
// (dialects/<d>/lzkeywords<d>.inc), the codes only one dialect gives its
// scanner or lexing pass are named in that dialect. Token types are
// TLzTokenType (core/sourcetoken.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Lexical classes the dialects share.
enum TLzLexCode : int32_t {
  cBlockComment = 257,  // /* ... */
  cLineComment = 258,   // -- ...
  cWhiteSpace = 259,
  cLineBreak = 260,
  cNumber = 261,
  cString = 262,
  cInteger = 263,
  cIdentifier = 264,
  cOperator = 265,
  cComparison = 266,
  cBindVariable = 267,
  cAssign = 268,       // :=
  cDoubleDot = 269,    // ..
  cShiftLeft = 270,    // <<
  cShiftRight = 271,   // >>
  cCommandLine = 273,  // a SQL*Plus or DB2 command line (written by the lexing pass)
  cUnknownChar = 274,
  cVariable = 275,     // @name
  cOuterJoin = 289,    // (+)
  // The last lexical class; keywords and the codes the lexing passes write
  // above it are retried as identifiers by the parsers.
  cLastLexicalCode = 299,
};

// Keywords that every dialect whose table holds them codes alike; the shared
// recogniser and splitter machinery and the node library test these. X(WORD, Name, code); each
// dialect's codes (core/lzkeywordcodes.inc) are checked against them.
#define TESSARO_SHARED_KEYWORDS(X) \
  X(SELECT, Select, 301) \
  X(INSERT, Insert, 302) \
  X(DELETE, Delete, 303) \
  X(UPDATE, Update, 304) \
  X(FOR, For, 306) \
  X(CREATE, Create, 307) \
  X(WITH, With, 311) \
  X(END, End, 313) \
  X(DECLARE, Declare, 315) \
  X(CASE, Case, 316) \
  X(AND, And, 319) \
  X(OR, Or, 320) \
  X(ON, On, 323) \
  X(JOIN, Join, 324) \
  X(VALUES, Values, 326) \
  X(INTO, Into, 332) \
  X(ALL, All, 339) \
  X(AS, As, 341) \
  X(UNION, Union, 342) \
  X(THEN, Then, 348) \
  X(ELSE, Else, 349) \
  X(BEGIN, Begin, 351) \
  X(EXCEPT, Except, 352) \
  X(MINUS, Minus, 353) \
  X(INTERSECT, Intersect, 354) \
  X(GRANT, Grant, 423) \
  X(ALTER, Alter, 426) \
  X(RETURN, Return, 427) \
  X(BULK, Bulk, 433) \
  X(EXEC, Exec, 439) \
  X(EXECUTE, Execute, 440) \
  X(GO, Go, 463) \
  X(PROCEDURE, Procedure, 477) \
  X(FUNCTION, Function, 478) \
  X(PACKAGE, Package, 479) \
  X(TO, To, 512) \
  X(DATEADD, Dateadd, 527) \
  X(DATEDIFF, Datediff, 528) \
  X(DATENAME, Datename, 529) \
  X(DATEPART, Datepart, 530)

enum TLzSharedKeyword : int32_t {
#define TESSARO_SHARED_KEYWORD(WORD, Name, code) kw##Name = code,
  TESSARO_SHARED_KEYWORDS(TESSARO_SHARED_KEYWORD)
#undef TESSARO_SHARED_KEYWORD
};

// A keyword row as a dialect's table gives it: the word and its code.
struct TLzKeywordCode {
  std::string_view Word;
  int32_t Code;
};

// True when every shared keyword that Rows holds has its shared code there.
template <size_t N>
constexpr bool SharedKeywordsAgree(const TLzKeywordCode (&Rows)[N]) {
  for (const TLzKeywordCode& row : Rows) {
#define TESSARO_SHARED_KEYWORD(WORD, Name, code) \
    if (row.Word == #WORD && row.Code != code) return false;
    TESSARO_SHARED_KEYWORDS(TESSARO_SHARED_KEYWORD)
#undef TESSARO_SHARED_KEYWORD
  }
  return true;
}

// Marks in TSourceToken::TokenStatus. 0 and 1 are the values clients see; the
// others are set by the stages named beside them.
enum TLzTokenStatus : uint8_t {
  tsOriginal = 0,
  tsDeleted = 1,
  tsDelimiterTaken = 2,    // a delimiter a splitter consumed
  tsLineBreakDropped = 5,  // a line break after a comment that statement output leaves out
  tsSteppedBack = 7,       // passed over by the parser's error recovery, not yet taken
  tsErrorStatement = 8,    // taken by an error-recovery statement
  tsClaimed = 11,          // claimed by the recogniser for the statement it recognised
};
