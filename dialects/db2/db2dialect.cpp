#include "dialects/db2/db2dialect.h"

#include "core/tessaro.h"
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

namespace {

// Comment, a block comment, is all that keeps the "echo" after it on its line
// from starting that line: left out, it would turn the line into an echo
// command.
bool HoldsEchoOffLineStart(const TSourceToken& Comment) {
  const TSourceTokenList* list = Comment.Container();
  if (Comment.TokenType != ttSlashStarComment || list == nullptr || Comment.ListIndex < 0) return false;
  const int count = list->GetCount();
  int i = Comment.ListIndex + 1;
  while (i < count && list->TokenTypeAt(i) == ttWhiteSpace) ++i;
  if (i >= count || !SameWideText(list->GetSourceTokens(i)->SourceCode.View(), u"echo")) return false;
  for (i = Comment.ListIndex - 1; i >= 0; --i) {
    const uint8_t type = list->TokenTypeAt(i);
    if (type == ttReturn) return true;
    if (type != ttWhiteSpace && type != ttSlashStarComment && type != ttDoubleHyphenComment) return false;
  }
  return true;
}

}  // namespace

bool TDb2Dialect::IsCodeComment(const TSourceToken& Comment) const {
  const WideStringView text = Comment.SourceCode.View();
  if (Comment.TokenType == ttDoubleHyphenComment)
    return text.size() >= 6 && SameWideText(text.substr(0, 6), u"--#SET");
  return HoldsEchoOffLineStart(Comment);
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

namespace {

// A line comment that holds the script options.
bool IsScriptOptions(const TSourceToken& T) {
  return T.TokenCode == cLineComment && T.SourceCode.find(u"ScriptOptions") != WideString::npos;
}

// The echo lines: a line whose first token is the word echo is a command line
// to its end (the indentation after a line break, which the lexing pass joins
// to the line break, and a line comment end no line start). The text the line
// writes opens no block comment: the scanner's text-line mode is on over it.
// The lexing pass follows them, and so does the format check's scan of the
// formatted text, so that echo lines scan as they did in the input.
class TEchoLines {
 public:
  enum TMark : uint8_t { lmNone, lmInCommand, lmCommandStart };

  // Token was just scanned with Lexer: what it is to the echo lines.
  TMark Step(const TSourceToken& Token, TLzCustomLexer& Lexer) {
    TMark mark = lmNone;
    const bool afterLineBreak = AfterLineBreak;
    AfterLineBreak = Token.TokenCode == cLineBreak;
    if (Token.TokenCode == cLineComment) {
      if (InCommand) mark = lmInCommand;
    } else if (Token.TokenCode == cLineBreak) {
      InCommand = false;
      AtLineStart = true;
    } else if (Token.TokenCode == cWhiteSpace && afterLineBreak) {
      // the indentation of a line
    } else {
      if (InCommand) {
        mark = lmInCommand;
      } else if (AtLineStart && SameWideText(Token.SourceCode.View(), u"echo")) {
        InCommand = true;
        mark = lmCommandStart;
      }
      AtLineStart = false;
    }
    Lexer.TextLineMode = InCommand;
    return mark;
  }

 private:
  bool InCommand = false;
  bool AtLineStart = true;
  bool AfterLineBreak = false;
};

class TEchoScanLines final : public TLzScanLineRules {
 public:
  explicit TEchoScanLines(const TDb2Dialect& ADialect) : Dialect(ADialect) {}
  TStep Step(const TSourceToken& Token, const TSourceToken* /*Before*/, TLzCustomLexer& Lexer) override {
    TStep step;
    if (Lines.Step(Token, Lexer) != TEchoLines::lmNone || IsScriptOptions(Token)) step.Token = lrCommandLine;
    step.Plain = Token.TokenCode != cLineComment;
    return step;
  }
  bool ReadAlike(const TSourceToken& In, TReading Out) const override {
    return Dialect.TDb2Dialect::IsLineBound(In) == (Out != lrAsScanned);
  }

 private:
  const TDb2Dialect& Dialect;
  TEchoLines Lines;
};

}  // namespace

// The DB2 lexing pass: echo command lines and the line comment that holds
// script options.
void TDb2Dialect::Tokenize(TCustomTessaro& Driver) const {
  TEchoLines lines;
  TLzCustomLexer* lexer = Driver.GetLexer();
  // A run that ended inside an echo line must not hand its mode on to this one.
  lexer->TextLineMode = false;

  // The rules switch the scanner's text-line mode only, which the action of
  // a later token reads (a match in place reads none): the scanner may still
  // match runs of tokens, each handed over before the next is matched.
  Driver.ScanTokens([&](TSourceToken* t) {
    switch (lines.Step(*t, *lexer)) {
      case TEchoLines::lmCommandStart:
        TCustomTessaro::MakeCommandLineToken(t);
        t->SqlPlusLine = true;
        break;
      case TEchoLines::lmInCommand: t->SqlPlusLine = true; break;
      case TEchoLines::lmNone: break;
    }
    if (IsScriptOptions(*t)) {
      t->TokenCode = cScriptOptions;
      t->TokenType = ttIdentifier;
    }
  }, true, true);
}

std::unique_ptr<TLzScanLineRules> TDb2Dialect::NewScanLineRules(const TCustomTessaro& /*Driver*/) const {
  return std::make_unique<TEchoScanLines>(*this);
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
