// Token codes that every dialect shares, and the token status marks.
//
// A token code (TSourceToken::TokenCode) is 0 at the end of the input, the
// character itself for 1 to 255, a lexical class from 257 and a keyword from
// 301; each dialect's keyword codes come from its keyword table
// (dialects/<d>/lzkeywords<d>.inc), the codes only one dialect gives its
// scanner or lexing pass are named in that dialect. Token types are
// TLzTokenType (core/sourcetoken.h).
#pragma once

#include <cstdint>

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
// recogniser and splitter machinery tests these. Each dialect's codes header
// checks them against its keyword table.
enum TLzSharedKeyword : int32_t {
  kwSelect = 301,
  kwInsert = 302,
  kwDelete = 303,
  kwUpdate = 304,
  kwFor = 306,
  kwCreate = 307,
  kwWith = 311,
  kwEnd = 313,
  kwDeclare = 315,
  kwCase = 316,
  kwOn = 323,
  kwJoin = 324,
  kwValues = 326,
  kwAll = 339,
  kwAs = 341,
  kwUnion = 342,
  kwThen = 348,
  kwElse = 349,
  kwBegin = 351,
  kwExcept = 352,
  kwMinus = 353,
  kwIntersect = 354,
  kwGrant = 423,
  kwAlter = 426,
  kwReturn = 427,
  kwBulk = 433,
  kwExec = 439,
  kwExecute = 440,
  kwGo = 463,
  kwProcedure = 477,
  kwFunction = 478,
  kwPackage = 479,
  kwTo = 512,
};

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
