#include "dialects/db2/db2dialect.h"

#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "dialects/db2/db2codes.h"
#include "dialects/db2/db2sqlnodes.h"
#include "dialects/db2/db2stmttypes.h"
#include "dialects/db2/lzlexdb2.h"
#include "dialects/db2/lzyaccdb2sql.h"
#include "platform/textcompare.h"
#include "statements/lzclauses.h"
#include "statements/roottags.h"
#include "statements/splitdelimited.h"

using namespace db2;

TDb2Dialect::TDb2Dialect() : TLzStatementDialect(DbVDB2) {}

void TDb2Dialect::AnalyzeClause(TLz_Node* Clause, TCustomSqlStatement* Statement) const {
  if (auto* when = dynamic_cast<TLz_Db2MergeWhenClauseItem*>(Clause)) {
    when->MergeStmt = Statement;
    TLz_Db2MergeWhenClauseItem::BuildFieldLists(when, Statement);
  }
}

bool TDb2Dialect::IsCodeComment(const TSourceToken& Comment) const {
  const WideStringView text = Comment.SourceCode.View();
  return Comment.TokenType == ttDoubleHyphenComment && text.size() >= 6 && SameWideText(text.substr(0, 6), u"--#SET");
}

const TDb2Dialect& Db2Dialect() {
  static const TDb2Dialect dialect;
  return dialect;
}

std::unique_ptr<TLzCustomLexer> TDb2Dialect::CreateLexer() const {
  return std::make_unique<TLzLexerdb2>();
}

std::unique_ptr<TLzCustomParser> TDb2Dialect::CreateParser() const {
  return std::make_unique<TLzParserdb2Sql>();
}

namespace {

// The statement types that open a routine body (a cursor declaration's pattern
// too, though its class carries a type of its own).
constexpr uint16_t kUnitTypes[] = {stDb2CreateFunction, stDb2CreateProcedure, stDb2CreateTrigger,
                                   stDb2DeclareCursorStart};
// A cursor declaration keeps the block delimiter the last routine left.
constexpr uint16_t kKeepDelimiterTypes[] = {stDb2DeclareCursorStart};

// A trigger's action written without BEGIN may still be a block of
// statements: IF, WHILE or REPEAT, or FOR name AS (not the FOR EACH of its
// granularity); REPEAT ( is the function.
constexpr int32_t kTriggerBlockWords[] = {kwIF, kwWHILE, kwREPEAT, kwFOR};

bool TriggerActionOpensBlock(int UnitType, const TSourceToken* T, const TSourceToken* Next) {
  if (UnitType != stDb2CreateTrigger) return false;
  switch (T->TokenCode) {
    case kwFOR:
      return Next != nullptr && Next->TokenCode != kwEACH &&
             (Next->TokenType == ttIdentifier || Next->TokenType == ttDoubleQuotedName);
    case kwREPEAT:
      return Next == nullptr || Next->TokenType != ttLeftParenthesis;
    default:
      return true;
  }
}

// Echo command lines; a routine ends at the block delimiter, its terminator.
// The grammar takes one terminator after a statement: a semicolon right after
// another (an empty statement) is kept as a comment, as Oracle keeps it.
constexpr TLzDelimitedSplitter::TTraits kSplitTraits{.CommandLines = true,
                                                     .EmptyStatementAsComment = true,
                                                     .BlockWords = kTriggerBlockWords,
                                                     .OpensBlock = &TriggerActionOpensBlock};

}  // namespace

int32_t TDb2Dialect::SplitStatements(TLzDriverStatementModel& Model) const {
  return TLzDelimitedSplitter(Model, kSplitTraits, kUnitTypes, kKeepDelimiterTypes).Run();
}

// The DB2 lexing pass: echo command lines and the line comment that holds
// script options.
void TDb2Dialect::Tokenize(TCustomTessaro& Driver) const {
  bool inCommand = false;
  bool atLineStart = true;

  Driver.ScanTokens([&](TSourceToken* t) {
    if (t->TokenCode == cLineComment) {
      if (t->SourceCode.find(u"ScriptOptions") != WideString::npos) {
        t->TokenCode = cScriptOptions;
        t->TokenType = ttIdentifier;
      }
      if (inCommand) t->SqlPlusLine = true;
    } else if (t->TokenCode == cLineBreak) {
      inCommand = false;
      atLineStart = true;
    } else {
      if (inCommand) {
        t->SqlPlusLine = true;
      } else if (atLineStart && WideLowerCaseText(t->SourceCode) == u"echo") {
        TCustomTessaro::MakeCommandLineToken(t);
        t->SqlPlusLine = true;
        inCommand = true;
      }
      atLineStart = false;
    }
  }, true, true);  // (the rules never touch the scanner)
}

bool TDb2Dialect::IsLineBound(const TSourceToken& T) const {
  return T.TokenCode == cScriptOptions || TLzStatementDialect::IsLineBound(T);
}

// The built classes of the dialect's list, else the shared ones.
TLzStatementCreator TDb2Dialect::ClassCreator(TLzStmtClass Class) const {
#define TESSARO_CLASS_LIST "dialects/db2/db2stmtclasses.inc"
  static constexpr TLzStatementCreators creators =
#include "statements/classcreators.inc"
      ;
#undef TESSARO_CLASS_LIST
  if (TLzStatementCreator own = StatementCreatorAt(creators, Class)) return own;
  return TLzStatementDialect::ClassCreator(Class);
}

// The root-tag map of the dialect's list.
TLzStmtClass TDb2Dialect::StatementClassOfTag(uint16_t Tag) const {
#define TESSARO_CLASS_LIST "dialects/db2/db2stmtclasses.inc"
  static constexpr TLzClassesByTag classesByTag =
#include "statements/roottagmap.inc"
      ;
#undef TESSARO_CLASS_LIST
  return LzClassOfTag(classesByTag, Tag);
}

// ---- Answers to the questions of the shared nodes and statements

// The lexing pass makes a command line of an echo line only.
bool TDb2Dialect::CommandLineWritesText(WideStringView Word) const { return SameWideText(Word, u"echo"); }

const std::vector<WideStringView>* TDb2Dialect::PseudoColumns() const { return &Db2PseudoColumns(); }

TLzAlterTableForms TDb2Dialect::AlterTableForms() const {
  TLzAlterTableForms forms;
  forms.AlterColumn = TLzAlterTableForms::acAlteration;
  forms.AddConstraint = TLzAlterTableForms::adOneConstraint;
  forms.DropUnique = TLzAlterTableForms::duConstraintName;
  forms.ColumnsInParentheses = false;
  return forms;
}
