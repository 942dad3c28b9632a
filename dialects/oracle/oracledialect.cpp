#include "dialects/oracle/oracledialect.h"

#include "core/tessaro.h"
#include "dialects/oracle/oraclestmttypes.h"
#include "dialects/oracle/lzlexoracle.h"
#include "dialects/oracle/lzyaccoraclesql.h"
#include "dialects/oracle/oraclecodes.h"
#include "statements/splitdelimited.h"
#include "statements/lzclauses.h"

using namespace oracle;

TOracleDialect::TOracleDialect() : TLzStatementDialect(DbVOracle) {}

const TOracleDialect& OracleDialect() {
  static const TOracleDialect dialect;
  return dialect;
}

std::unique_ptr<TLzCustomLexer> TOracleDialect::CreateLexer() const {
  return std::make_unique<TLzLexerOracle>();
}

std::unique_ptr<TLzCustomParser> TOracleDialect::CreateParser() const {
  return std::make_unique<TLzParserOracleSql>();
}

namespace {

// The statement types that open a PL/SQL unit.
constexpr uint16_t kUnitTypes[] = {
    stPlsqlBlock,       stPlsqlProcedure, stPlsqlFunction,         stPlsqlPackage,
    stPlsqlTrigger,     stPlsqlType,      stPlsqlPackageBody,      stPlsqlTypeBody,
    stPlsqlExecuteImmediate, stPlsqlTableType, stPlsqlVarrayType,
};

}  // namespace

int32_t TOracleDialect::SplitStatements(TLzDriverStatementModel& Model) const {
  return TLzDelimitedSplitter(Model, TLzDelimitedSplitter::fvOracle, kUnitTypes).Run();
}

// The Oracle lexing pass: SQL*Plus command lines, the slash that ends a
// statement, and INNER, NOT and FOR re-coded by the word after them.
void TOracleDialect::Tokenize(TCustomTessaro& Driver) const {
  bool inCommand = false;
  bool atCommandStart = true;
  TSourceToken* slashCandidate = nullptr;
  bool semicolonOnLine = false;
  bool continuation = false;
  TSourceToken* remembered = nullptr;
  TLzCustomLexer* lexer = Driver.GetLexer();
  // The scanner's line mode follows the in-command flag; a run that ended inside a
  // command line (a trailing hyphen, a fault) must not hand it on to this one.
  lexer->SqlPlusMode = false;

  Driver.ScanTokens([&](TSourceToken* t) {
    const int32_t code = t->TokenCode;

    if (code >= cBlockComment && code <= cWhiteSpace) {
      if (inCommand) t->SqlPlusLine = true;
      return;
    }
    if (code == cLineBreak) {
      if (inCommand) {
        if (continuation) {
          atCommandStart = false;
          t->SqlPlusLine = true;
        } else {
          inCommand = false;
          atCommandStart = true;
        }
      }
      if (semicolonOnLine) atCommandStart = true;
      if (slashCandidate) {
        atCommandStart = true;
        TCustomTessaro::MakeCommandLineToken(slashCandidate);
      }
      lexer->SqlPlusMode = inCommand;
      return;
    }

    continuation = false;
    semicolonOnLine = false;
    slashCandidate = nullptr;
    if (inCommand) {
      t->SqlPlusLine = true;
      continuation = t->SourceCode == u"-";
    } else {
      if (t->TokenType == ttSemicolon) semicolonOnLine = true;
      if (t->TokenType == ttSlash) {
        TSourceToken* before =
            t->ListIndex > 0 ? Driver.SourceTokenList()->GetSourceTokens(t->ListIndex - 1) : nullptr;
        const bool inFirstColumn = before && before->TokenType == ttReturn &&
                                   !before->SourceCode.empty() && before->SourceCode.back() != u' ';
        if (atCommandStart || inFirstColumn) slashCandidate = t->Kept();
      }
      if (atCommandStart && Driver.IsSqlplusCommand(t->SourceCode)) {
        TCustomTessaro::MakeCommandLineToken(t);
        inCommand = true;
        lexer->SqlPlusMode = true;
      }
    }
    atCommandStart = false;

    if (remembered) {
      if (remembered->TokenCode == kwINNER && code != kwJOIN)
        remembered->TokenCode = cIdentifier;
      else if (remembered->TokenCode == kwNOT && code == kwDEFERRABLE)
        remembered->TokenCode = cNotDeferrable;
    }
    remembered = (code == kwINNER || code == kwNOT) ? t->Kept() : nullptr;
    if (code == kwDIRECT_LOAD || code == kwALL) {
      TSourceToken* p = Driver.PrevSignificantToken(t->ListIndex);
      if (p && p->TokenCode == kwFOR) p->TokenCode = cForAll;
    }
  });
  if (remembered && remembered->TokenCode == kwINNER) remembered->TokenCode = cIdentifier;
}

// The built classes of the dialect's list, else the shared ones.
TLzStatementCreator TOracleDialect::ClassCreator(TLzStmtClass Class) const {
#define TESSARO_CLASS_LIST "dialects/oracle/oraclestmtclasses.inc"
  static constexpr TLzStatementCreators creators =
#include "statements/classcreators.inc"
      ;
#undef TESSARO_CLASS_LIST
  if (TLzStatementCreator own = StatementCreatorAt(creators, Class)) return own;
  return TLzStatementDialect::ClassCreator(Class);
}

// ---- Answers to the questions of the shared nodes and statements

const std::vector<WideStringView>* TOracleDialect::PseudoColumns() const { return &OraclePseudoColumns(); }

TLzAlterTableForms TOracleDialect::AlterTableForms() const {
  TLzAlterTableForms forms;
  forms.DropColumn = TLzAlterTableForms::dcColumnsWithOptions;
  forms.AddConstraint = TLzAlterTableForms::adConstraintList;
  forms.DropUnique = TLzAlterTableForms::duColumnList;
  return forms;
}
