#include "dialects/oracle/oracledialect.h"


#include "core/tessaro.h"
#include "dialects/oracle/lzlexoracle.h"
#include "dialects/oracle/lzyaccoracleplsql.h"
#include "dialects/oracle/lzyaccoraclesql.h"
#include "dialects/oracle/oraclecodes.h"
#include "dialects/oracle/oracleddlrows.h"
#include "dialects/oracle/oraclenodes.h"
#include "dialects/oracle/oraclesqlstatement.h"
#include "dialects/oracle/oraclestmttypes.h"
#include "dialects/oracle/plsqlnoderows.h"
#include "dialects/oracle/plsqlstmts.h"
#include "dialects/oracle/sqlpluslines.h"
#include "platform/textcompare.h"
#include "statements/lzclauses.h"
#include "statements/roottags.h"
#include "statements/splitdelimited.h"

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

std::unique_ptr<TLzCustomParser> TOracleDialect::CreatePlsqlParser() const {
  return std::make_unique<TLzParserOraclePlsql>();
}

namespace {

// The statement types that open a PL/SQL unit.
constexpr uint16_t kUnitTypes[] = {
    stPlsqlBlock,       stPlsqlProcedure, stPlsqlFunction,         stPlsqlPackage,
    stPlsqlTrigger,     stPlsqlType,      stPlsqlPackageBody,      stPlsqlTypeBody,
    stPlsqlExecuteImmediate, stPlsqlTableType, stPlsqlVarrayType,
};

// SQL*Plus command lines, PL/SQL units that end at a "/" or "." line, and
// empty statements kept as comments.
constexpr TLzDelimitedSplitter::TTraits kSplitTraits{
    .CommandLines = true,
    .CommandLineEndsStatement = true,
    .EmptyStatementAsComment = true,
    .UnitEndsAtSlashLine = true,
};

}  // namespace

int32_t TOracleDialect::SplitStatements(TLzDriverStatementModel& Model) const {
  return TLzDelimitedSplitter(Model, kSplitTraits, kUnitTypes).Run();
}

// The Oracle lexing pass: SQL*Plus command lines, the slash that ends a
// statement, and INNER, NOT and FOR re-coded by the word after them.
void TOracleDialect::Tokenize(TCustomTessaro& Driver) const {
  TSqlplusLines lines;
  TSourceToken* slash = nullptr;
  TSourceToken* remembered = nullptr;
  TLzCustomLexer* lexer = Driver.GetLexer();
  // The scanner's line mode follows the in-command flag; a run that ended inside a
  // command line (a trailing hyphen, a fault) must not hand it on to this one.
  lexer->SqlPlusMode = false;
  lexer->TextLineMode = false;

  Driver.ScanTokens([&](TSourceToken* t) {
    const int32_t code = t->TokenCode;
    auto before = [&]() -> TSourceToken* {
      return t->ListIndex > 0 ? Driver.SourceTokenList()->GetSourceTokens(t->ListIndex - 1) : nullptr;
    };
    auto isCommand = [&](WideStringView Word) { return Driver.IsSqlplusCommand(Word); };
    auto writesText = [this](WideStringView Word) { return CommandLineWritesText(Word); };
    switch (lines.Step(*t, *lexer, before, isCommand, writesText)) {
      case TSqlplusLines::lmInCommand: t->SqlPlusLine = true; break;
      case TSqlplusLines::lmCommandStart: TCustomTessaro::MakeCommandLineToken(t); break;
      case TSqlplusLines::lmSlash: slash = t->Kept(); break;
      case TSqlplusLines::lmSlashLine: TCustomTessaro::MakeCommandLineToken(slash); break;
      case TSqlplusLines::lmNone: break;
    }
    if ((code >= cBlockComment && code <= cWhiteSpace) || code == cLineBreak) return;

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

bool TOracleDialect::BlankBetweenChangesScan(WideStringView Before, WideStringView After) const {
  if (Before != u":" || After.empty()) return false;
  auto nameChar = [](WideChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' ||
           c == u'#';
  };
  if (nameChar(After.front())) return true;
  // A quoted name of those characters (and line ends).
  if (After.size() < 3 || After.front() != u'"' || After.back() != u'"') return false;
  for (WideChar c : After.substr(1, After.size() - 2))
    if (!nameChar(c) && c != u'\r' && c != u'\n') return false;
  return true;
}

bool TOracleDialect::IsLineBound(const TSourceToken& T) const {
  return ((T.TokenType == ttPeriod || T.TokenType == ttSlash) && T.TokenStatus == tsDelimiterTaken) ||
         TLzStatementDialect::IsLineBound(T);
}

// "/*+" or "--+" right after the first word of a query block or a
// data-changing statement.
bool TOracleDialect::IsOptimizerHint(const TSourceToken& Comment) const {
  const WideStringView text = Comment.SourceCode.View();
  const bool shaped = (Comment.TokenType == ttSlashStarComment && text.starts_with(u"/*+")) ||
                      (Comment.TokenType == ttDoubleHyphenComment && text.starts_with(u"--+"));
  return shaped && FollowsWordOf(Comment, {u"SELECT", u"INSERT", u"UPDATE", u"DELETE", u"MERGE"});
}

bool TOracleDialect::IsCodeComment(const TSourceToken& Comment) const { return Comment.SqlPlusLine; }

bool TOracleDialect::IsReadAloneOnLine(const TSourceToken& T) const {
  return (T.TokenType == ttPeriod || T.TokenType == ttSlash) && !IsLineBound(T);
}

namespace {

// The input token T lies in a PL/SQL unit: the splitter reads the lines there
// as words, but for the "/" or "." that ends the unit.
bool InPlsqlUnit(const TSourceToken& T) {
  const TCustomSqlStatement* statement = T.GetOwnerStatement();
  if (statement == nullptr) return false;
  for (uint16_t type : kUnitTypes)
    if (statement->SqlStatementType == type) return true;
  return false;
}

// The format check's scan follows the SQL*Plus line rules of the lexing pass
// (while the driver processes command lines) and tells the tokens the lexing
// pass and the splitter read by their line: a command line's tokens, a "/"
// that is a command line, a "." alone on its line (which ends a PL/SQL unit).
class TSqlplusScanLines final : public TLzScanLineRules {
 public:
  TSqlplusScanLines(const TCustomTessaro& ADriver, const TOracleDialect& ADialect)
      : Driver(ADriver), Dialect(ADialect), Sqlplus(ADriver.IsProcessSqlplusCmd) {}
  TStep Step(const TSourceToken& Token, const TSourceToken* Before, TLzCustomLexer& Lexer) override {
    TStep step;
    const uint8_t type = Token.TokenType;
    const int32_t code = Token.TokenCode;
    // A "." with only blanks before it on its line, and only blanks after it
    // up to the line end.
    bool period = false;
    if (code == cLineBreak) {
      if (Period) step.Pending = psByLine;
      Period = false;
      LineBlank = true;
    } else if (code != cWhiteSpace) {
      if (Period) step.Pending = psAsScanned;
      period = type == ttPeriod && LineBlank;
      Period = LineBlank = false;
    }
    step.Plain = type != ttPeriod && type != ttSlash;
    if (!Sqlplus) {
      if (period) Period = true, step.Token = lrPending;
      return step;
    }
    switch (Lines.Step(
        Token, Lexer, [Before] { return Before; },
        [this](WideStringView Word) { return Driver.IsSqlplusCommand(Word); },
        [this](WideStringView Word) { return Dialect.CommandLineWritesText(Word); })) {
      case TSqlplusLines::lmInCommand:
      case TSqlplusLines::lmCommandStart: step.Token = lrCommandLine; break;
      case TSqlplusLines::lmSlash:
        Slash = true;
        step.Token = lrPending;
        break;
      case TSqlplusLines::lmSlashLine:
        Slash = false;
        step.Pending = psByLine;
        break;
      case TSqlplusLines::lmNone:
        // A solid token after a pending "/" on its line: the "/" divides.
        if (Slash && Token.IsSolid()) {
          Slash = false;
          step.Pending = psAsScanned;
        }
        if (period) Period = true, step.Token = lrPending;
        break;
    }
    return step;
  }
  bool ReadAlike(const TSourceToken& In, TReading Out) const override {
    // A "/" or "." on a line of its own ends what stands before it: the "."
    // only in a PL/SQL unit, the "/" anywhere.
    if (In.TokenType == ttSlash || In.TokenType == ttPeriod) {
      const bool own = In.TokenStatus == tsDelimiterTaken || (In.TokenType == ttSlash && In.TokenCode == cCommandLine);
      if (own != (Out == lrOwnLine) && (own || In.TokenType == ttSlash || InPlsqlUnit(In))) return false;
    }
    // The splitter reads a PL/SQL unit's lines as words: a line there that
    // the lexing pass took for a command line is none in the input.
    const bool command = In.SqlPlusLine || (In.TokenCode == cCommandLine && In.TokenType != ttSlash);
    return command == (Out == lrCommandLine) || InPlsqlUnit(In);
  }

 private:
  const TCustomTessaro& Driver;
  const TOracleDialect& Dialect;
  const bool Sqlplus;  // the driver processes command lines
  TSqlplusLines Lines;
  bool LineBlank = true;  // only blanks so far on the line
  bool Period = false;    // a "." alone on its line so far is pending
  bool Slash = false;     // a "/" that is a command line if its line ends after it is pending
};

}  // namespace

std::unique_ptr<TLzScanLineRules> TOracleDialect::NewScanLineRules(const TCustomTessaro& Driver) const {
  return std::make_unique<TSqlplusScanLines>(Driver, *this);
}

// The command words of the lexing pass whose lines are text: PROMPT, REM and
// REMARK (the shorter forms SQL*Plus also takes are no command words there).
bool TOracleDialect::CommandLineWritesText(WideStringView Word) const {
  return SameWideText(Word, u"PROMPT") || SameWideText(Word, u"REM") || SameWideText(Word, u"REMARK");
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

// The root-tag map of the dialect's list.
TLzStmtClass TOracleDialect::StatementClassOfTag(uint16_t Tag) const {
#define TESSARO_CLASS_LIST "dialects/oracle/oraclestmtclasses.inc"
  static constexpr TLzClassesByTag classesByTag =
#include "statements/roottagmap.inc"
      ;
#undef TESSARO_CLASS_LIST
  return LzClassOfTag(classesByTag, Tag);
}

TCustomSqlStatement* TOracleDialect::BuildBodyStatement(TLzVisitedAbs* Item, TCustomSqlStatement* Enclosing) const {
  return plsqlstmt::Build(Item, Enclosing);
}

void TOracleDialect::ForgetBodyStatements(TLz_Node* Node) const {
  if (auto* part = dynamic_cast<TLzPlsql_Node*>(Node)) part->ForgetStatements();
}

void TOracleDialect::AnalyzeClause(TLz_Node* Clause, TCustomSqlStatement* Statement) const {
  if (auto* element = dynamic_cast<_TOracleElement*>(Clause)) element->AnalyzeInStatement(Statement);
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
