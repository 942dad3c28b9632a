// A SQL dialect as the driver and the statement model see it: one object per
// vendor that answers every question whose answer differs between dialects.
//
// Core holds only the machinery the answers plug into (the driver's run, the
// lexing pass skeleton, the parse engine); each dialect library defines one
// subclass in dialects/<d>/ and the binaries register them with the parser
// factory through the dialect list (dialects/dialectlist.cpp).
#pragma once

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/wstr.h"

class TCustomTessaro;
class TLzCustomLexer;
class TLzCustomParser;
class TLzDriverStatements;
class TLzStatementDialect;
class TLz_Node;
class TSourceToken;
class TSourceTokenList;

// Line rules that a scan of formatted text follows so that its lines scan as
// the input's did in the dialect's lexing pass (which switches the scanner's
// line mode by them), and that tell which of its tokens the lexing pass or the
// splitter read by their line (a command line, a delimiter on a line of its
// own): the format check holds that reading against the input's.
class TLzScanLineRules {
 public:
  // How a token of the formatted text is read.
  enum TReading : uint8_t {
    lrAsScanned,    // by its text alone
    lrCommandLine,  // as a part of a command line (its word, its text)
    lrPending,      // as lrOwnLine if its line ends before the next solid token, else as scanned
    lrOwnLine,      // as a delimiter or command on a line of its own ("/", ".", GO); settled only
  };
  // What a step found: the reading of the token just scanned, and that of
  // the pending token before it where this token settled it.
  enum TSettled : uint8_t { psOpen, psAsScanned, psByLine };
  struct TStep {
    TReading Token = lrAsScanned;
    TSettled Pending = psOpen;  // psOpen: nothing pending, or still pending
    // The token is read by its text wherever it stands, and so is an input
    // token of its text that neither the lexing pass nor the splitter marked
    // (as a command line's, as a delimiter taken): ReadAlike need not be asked.
    bool Plain = false;
  };

  virtual ~TLzScanLineRules() = default;
  // Token was just scanned with Lexer; Before is the token scanned before it
  // (nil for the first, and always nil where SwitchesScannerModes is false).
  // May switch Lexer's line mode for the next token.
  virtual TStep Step(const TSourceToken& Token, const TSourceToken* Before, TLzCustomLexer& Lexer) = 0;
  // Step switches the scanner's modes and reads the token before: the scan
  // then hands over one token at a time. Rules that do neither are asked of
  // a solid token only where its code is Watched or Waiting is set; any other
  // token is read as scanned, and a solid one leaves its line in
  // LastSolidLine.
  virtual bool SwitchesScannerModes() const { return true; }
  int32_t Watched = 0;                  // the code of the one word such rules read
  bool Waiting = false;                 // such rules wait for the next solid token
  int32_t LastSolidLine = INT32_MIN;    // the line of the last solid token read as scanned
  // A token still pending after the last one is read by its line.
  virtual bool PendingByLineAtEnd() const { return false; }
  // In, a token of the input, and the token of the formatted text that
  // matched it, read as Out, are read alike: the splitter takes both for the
  // same. False where one is a part of a command line or a delimiter on a
  // line of its own and the other is not.
  virtual bool ReadAlike(const TSourceToken& In, TReading Out) const = 0;
};

class TLzDialect {
 public:
  explicit TLzDialect(uint8_t AVendor) : FVendor(AVendor) {}
  virtual ~TLzDialect() = default;
  TLzDialect(const TLzDialect&) = delete;
  TLzDialect& operator=(const TLzDialect&) = delete;

  uint8_t Vendor() const { return FVendor; }

  // ---- Scanner and parsers
  // A new scanner of the dialect, ready to use.
  virtual std::unique_ptr<TLzCustomLexer> CreateLexer() const = 0;
  // A new parser with no owner; nil while the dialect has no grammar.
  // (Both written out of line: the parser is an incomplete type here.)
  virtual std::unique_ptr<TLzCustomParser> CreateParser() const;
  // The PL/SQL parser; nil for every dialect but Oracle.
  virtual std::unique_ptr<TLzCustomParser> CreatePlsqlParser() const;

  // ---- Driver settings
  // The character that ends a statement in a script (the scanner returns it as
  // the terminator where the dialect has one of its own).
  virtual WideChar DelimiterChar() const { return u';'; }
  // A driver processes SQL*Plus command lines and substitution variables by default.
  virtual bool ProcessesSqlplusLines() const { return false; }

  // ---- Lexing pass
  // Scans the driver's prepared input into its token list and re-codes the
  // tokens whose meaning the scanner cannot decide alone. The base keeps every
  // token as the scanner made it.
  virtual void Tokenize(TCustomTessaro& Driver) const;
  // Re-codes the tokens of a list scanned without the lexing pass (a statement's
  // own text) as the pass would have. The base keeps every token.
  virtual void RetypeTokens(TSourceTokenList& /*Tokens*/) const {}
  // A keyword the parsers never retry as an identifier.
  virtual bool IsReservedForRetry(int32_t /*Code*/) const { return false; }
  // A substitution variable the parsers read is an identifier to the grammar.
  virtual bool ParsesSubstitutionVariablesAsNames() const { return true; }
  // The line rules the format check's scan of Driver's formatted text follows;
  // nil where neither the lexing pass nor the splitter reads a token by its
  // line (the default).
  virtual std::unique_ptr<TLzScanLineRules> NewScanLineRules(const TCustomTessaro& /*Driver*/) const {
    return nullptr;
  }
  // A blank written between a token of text Before and the next one, of text
  // After, makes them scan to other tokens (Access reads "#", date characters
  // and a blank as the start of a date, SQL Server "< =" as one operator):
  // where the source has a line break between them, the printer keeps one,
  // and compact mode writes one where a tab stood between them. False (the
  // default) where a blank never joins tokens so.
  virtual bool BlankBetweenChangesScan(WideStringView /*Before*/, WideStringView /*After*/) const {
    return false;
  }
  // T is read by its line: the lexing pass or a splitter takes it for what it
  // is only where it starts or ends a line as in the source (a command line's
  // tokens, by default). Compact output keeps the source's line ends on
  // either side of such a token.
  virtual bool IsLineBound(const TSourceToken& T) const;
  // T, a solid token whose source line Before (the solid token before it)
  // stands on, scans as it did only while Before stands on its line: the
  // printer then writes no line break between them. False (the default)
  // where starting a line never changes what a token is.
  virtual bool NeedsTokenBeforeOnLine(const TSourceToken& /*Before*/, const TSourceToken& /*T*/) const {
    return false;
  }
  // A double-quoted token is a string, not a name (MySQL's default mode): the
  // case options leave it as written. False (the default) where it is a
  // quoted name.
  virtual bool ReadsDoubleQuotesAsString() const { return false; }
  // T, a solid token that is not line bound, is read by its line where it
  // stands alone on one, with only blanks and comments beside it (Oracle's
  // "/" and "." then run the buffer or end a PL/SQL unit): a line the printer
  // breaks never leaves it alone there. False (the default) where no token is.
  virtual bool IsReadAloneOnLine(const TSourceToken& /*T*/) const { return false; }
  // Comment, a comment token, is code that the server or the command processor
  // reads (MySQL's "/*!" comments, DB2's "--#SET" lines, the text of an Oracle
  // SQL*Plus command line). False (the default) where no comment is.
  virtual bool IsCodeComment(const TSourceToken& /*Comment*/) const { return false; }
  // Comment, a comment token, is an optimizer hint the server reads (Oracle's
  // "/*+" and "--+" after the first word of a SELECT, INSERT, UPDATE, DELETE
  // or MERGE, MySQL's "/*+"), told by its text and the word before it: in a
  // statement of any kind, parsed or not. False (the default) where none is.
  virtual bool IsOptimizerHint(const TSourceToken& /*Comment*/) const { return false; }
  // Comment removal keeps T, a comment: an optimizer hint, or code.
  bool KeepsWhenCommentsRemoved(const TSourceToken& T) const;

  // ---- Statements
  // The statement part of a driver of this dialect (statement list, splitter,
  // parse run); nil where the statement model is not linked.
  virtual std::unique_ptr<TLzDriverStatements> NewStatementPart(TCustomTessaro& Driver) const;
  // The dialect's answers to the statement model (statements/stmtdialect.h); nil
  // for a dialect without them.
  virtual const TLzStatementDialect* StatementDialect() const { return nullptr; }

  // ---- Questions the shared nodes ask (nodes/). Asked once per node, never
  // per token; each default is the answer of a dialect without the form.
  // A variable in a table position (@t) names a table variable, and a SELECT
  // INTO target names a table.
  virtual bool SupportsTableVariables() const { return false; }
  // A name starting with "#" names a temporary table.
  virtual bool SupportsTempTableNames() const { return false; }
  // A column's members and properties are reached with "->" and "..".
  virtual bool SupportsMemberSeparators() const { return false; }
  // seq.CURRVAL and seq.NEXTVAL name a sequence's values.
  virtual bool SupportsSequenceValueNames() const { return false; }
  // Names of routine and trigger bodies: :NEW.c and :OLD.c name a column of
  // the trigger's table, unit.name a parameter of the enclosing routine.
  virtual bool ResolvesRoutineNames() const { return false; }
  // DATEADD, DATEDIFF, DATENAME and DATEPART take a date part, not a column, first.
  virtual bool SupportsDatePartArguments() const { return false; }
  // A call of the type-first form (CONVERT(type, value [, style])) keeps that order.
  virtual bool SupportsTypeFirstCalls() const { return false; }
  // How a table sample clause is spelled: none; TABLESAMPLE [SYSTEM] (n unit)
  // [REPEATABLE (seed)]; SAMPLE [BLOCK] (n) [SEED (n)]; TABLESAMPLE method (n)
  // [REPEATABLE (n)].
  enum TSampleForm : uint8_t { sfNone, sfTableSampleUnit, sfSampleBlock, sfTableSampleMethod };
  virtual TSampleForm TableSampleForm() const { return sfNone; }
  // A row of a VALUES list may stand without parentheses (the plain text adds none).
  virtual bool SupportsBareValuesRows() const { return false; }
  // A query's INTO, FROM, WHERE, GROUP BY and HAVING clauses and the WHERE
  // clause of UPDATE and DELETE have a holder also when they are not written
  // (an empty one); otherwise only a written clause has one.
  virtual bool GivesEmptyClauseHolders() const { return false; }
  // Statements of type Type are blocks: their text ends with the block's end,
  // not with a delimiter of their own.
  virtual bool IsBlockStatementType(int32_t /*Type*/) const { return false; }
  // The kind of run Statement belongs to when runs of SET or DECLARE
  // statements are printed without empty lines between them (0: none).
  virtual int32_t StatementRunKind(TLz_Node* /*Statement*/) const { return 0; }

  // ---- Questions of the renderer, asked per name token of a highlighted text.
  // Text is one of the dialect's built-in function or global variable names.
  virtual bool IsBuiltinFunctionName(WideStringView /*Text*/) const { return false; }
  // Text names a system variable (highlighted as one where a keyword stands).
  virtual bool IsSystemVariableName(WideStringView /*Text*/) const { return false; }

  // The vendor's dialect; a vendor without one (generic SQL) gets an object
  // that gives every default answer.
  static const TLzDialect& AnswersOf(uint8_t Vendor);

 protected:
  // Comment stands right after a word of Words (compared without case) in
  // the list that holds it, with nothing but blanks between.
  static bool FollowsWordOf(const TSourceToken& Comment, std::initializer_list<WideStringView> Words);

 private:
  uint8_t FVendor;
};
