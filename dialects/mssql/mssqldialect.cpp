#include "dialects/mssql/mssqldialect.h"

#include <algorithm>

#include "core/nametables.h"
#include "core/tessaro.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqlcodes.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlnames.h"
#include "dialects/mssql/mssqlnodes.h"
#include "platform/errors.h"
#include "platform/textcompare.h"
#include "dialects/mssql/mssqlsplitter.h"
#include "dialects/mssql/mssqlstmtclasses.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "dialects/mssql/mssqltsqlstmts.h"  // the classes its creators name
#include "statements/lzclauses.h"
#include "statements/nestedbody.h"

using namespace mssql;

TMssqlDialect::TMssqlDialect() : TLzStatementDialect(DbVMssql) {}

const TMssqlDialect& MssqlDialect() {
  static const TMssqlDialect dialect;
  return dialect;
}

std::unique_ptr<TLzCustomLexer> TMssqlDialect::CreateLexer() const {
  return std::make_unique<TLzLexerMssql>();
}

std::unique_ptr<TLzCustomParser> TMssqlDialect::CreateParser() const {
  return std::make_unique<TLzParserMssqlSql>();
}

bool TMssqlDialect::IsReservedForRetry(int32_t Code) const { return Code == kwIDENTITY; }

// The scanner reads "< =", "< >", "> =", "! <", "! =" and "! >", blanks
// between, as one comparison operator.
bool TMssqlDialect::BlankBetweenChangesScan(WideStringView Before, WideStringView After) const {
  if (After.empty()) return false;
  const WideChar next = After.front();
  if (Before == u"<") return next == u'=' || next == u'>';
  if (Before == u">") return next == u'=';
  if (Before == u"!") return next == u'<' || next == u'=' || next == u'>';
  return false;
}

// The lexing pass reads a GO with another token before it on its line as a
// name, and one that starts a line as a batch separator; one followed by a
// period is a name wherever it stands.
bool TMssqlDialect::NeedsTokenBeforeOnLine(const TSourceToken& Before, const TSourceToken& T) const {
  if (T.TokenCode != cIdentifier || Before.XPosition != T.XPosition || !SameWideText(T.SourceCode, u"GO"))
    return false;
  const TSourceToken* next = T.NextSolidToken();
  return next == nullptr || next->TokenType != ttPeriod;
}

bool TMssqlDialect::IsLineBound(const TSourceToken& T) const {
  return T.TokenCode == kwGO || TLzStatementDialect::IsLineBound(T);
}

TLz_Node* TMssqlDialect::StatementRoot(TLz_Node* ParseResult) const {
  if (ParseResult == nullptr) throw ETessaroError(u"No sql found in mssql parser");
  // The grammar wraps each statement's node; the statement works on the node
  // itself (nil when the wrapper holds none, which the parse run records).
  if (auto* wrapper = LzNodeAs<_TMssqlStmt>(ParseResult)) return wrapper->StmtNode;
  return ParseResult;
}

void TMssqlDialect::AnalyzeClause(TLz_Node* Clause, TCustomSqlStatement* Statement) const {
  if (auto* output = LzNodeAs<TMssqlOutputClause>(Clause)) {
    TMssqlOutputClause::BindToStatement(output, Statement);
  } else if (auto* when = LzNodeAs<_TMssqlMergeMatchClause>(Clause)) {
    when->MergeStatement = Statement;
    when->AnalyzeInStatement(Statement);
  } else if (auto* element = LzNodeAs<_TMssqlElement>(Clause)) {
    element->AnalyzeInStatement(Statement);
  }
}

int32_t TMssqlDialect::SplitStatements(TLzDriverStatementModel& Model) const {
  return TMssqlSplitter(Model).Run();
}

namespace mssqldialect_cpp {

// Nearest token before T in its list that is not a line break, white space or
// comment.
TSourceToken* PrevSolid(const TSourceToken* T) {
  if (T == nullptr || T->Container() == nullptr) return nullptr;
  const TSourceTokenList& list = *T->Container();
  for (int32_t i = std::min(T->ListIndex, list.GetCount()) - 1; i >= 0; --i) {
    // Layout is passed by its type, without making its token.
    if (!TSourceToken::IsSolidType(list.TokenTypeAt(i))) continue;
    TSourceToken* t = list.GetSourceTokens(i);
    if (t != nullptr && t->IsSolid()) return t;
  }
  return nullptr;
}

// ADD and SEND start statements only as ADD [COUNTER] SIGNATURE and SEND ON
// CONVERSATION, and ADD is otherwise a word of ALTER statements, where a name
// or another keyword follows it. Elsewhere they are names (a column or table
// alias), and the grammar must see them as such before it reads them: after a
// complete select item the tables would take either word for the start of the
// next statement. The word waits for the solid tokens after it.
class TStatementWordAsName {
 public:
  // Called with each solid token.
  void Next(TSourceToken* T) {
    if (Word != nullptr) {
      if (Word->TokenCode == kwSEND) {
        // SEND ON CONVERSATION: the keyword; SEND ON <anything else>: an alias
        // before a join condition.
        if (!SeenOn && T->TokenCode == kwON) {
          SeenOn = true;
          return;
        }
        if (!(SeenOn && T->TokenCode == kwCONVERSATION)) MakeName(Word);
      } else if (EndsName(T)) {
        MakeName(Word);
      }
      Word = nullptr;
    }
    if (T->TokenCode == kwADD || T->TokenCode == kwSEND) {
      Word = T->Kept();
      SeenOn = false;
    }
  }
  // At the end of the input a word still waiting is a name.
  void Finish() {
    if (Word != nullptr && !(Word->TokenCode == kwSEND && SeenOn)) MakeName(Word);
    Word = nullptr;
  }

 private:
  // Tokens that follow a name but never the keyword ADD: what ends a select
  // item or a table alias, and the reserved words that start statements.
  static bool EndsName(const TSourceToken* T) {
    switch (T->TokenType) {
      case ttComma:
      case ttSemicolon:
      case ttRightParenthesis:
      case ttPeriod:
        return true;
      default:
        break;
    }
    switch (T->TokenCode) {
      case kwFROM: case kwWHERE: case kwINTO: case kwGROUP: case kwORDER: case kwHAVING:
      case kwUNION: case kwEXCEPT: case kwINTERSECT: case kwJOIN: case kwINNER: case kwLEFT:
      case kwRIGHT: case kwFULL: case kwCROSS: case kwOUTER: case kwON: case kwOPTION:
      case kwFOR: case kwGO: case kwELSE: case kwEND: case kwWITH:
      case kwSELECT: case kwINSERT: case kwUPDATE: case kwDELETE: case kwMERGE: case kwIF:
      case kwWHILE: case kwBEGIN: case kwDECLARE: case kwSET: case kwPRINT: case kwEXEC:
      case kwEXECUTE: case kwRETURN: case kwCREATE: case kwDROP: case kwALTER: case kwTRUNCATE:
      case kwGRANT: case kwREVOKE: case kwUSE: case kwWAITFOR: case kwRAISERROR: case kwCOMMIT:
      case kwROLLBACK: case kwOPEN: case kwCLOSE: case kwFETCH: case kwDEALLOCATE:
      case kwBREAK: case kwCONTINUE: case kwGOTO:
        return true;
      default:
        return false;
    }
  }
  static void MakeName(TSourceToken* T) {
    T->TokenCode = cIdentifier;
    T->TokenType = ttIdentifier;
  }

  TSourceToken* Word = nullptr;
  bool SeenOn = false;
};

// The rules of the SQL Server lexing pass, fed the tokens of one list in
// order; a rule looks back only at tokens already fed. State: the OPENROWSET
// flag and parenthesis depth, a pending constraint keyword and the count of
// words still allowed before its parenthesis, and an ADD or SEND waiting for
// the tokens after it.
class TMssqlPassRules {
 public:
  void operator()(TSourceToken* t);
  // After the last token: settles a word still waiting.
  void Finish() { FStatementWord.Finish(); }

 private:
  bool FInOpenRowset = false;
  int32_t FDepth = 0;
  TSourceToken* FPendingKeyword = nullptr;
  int32_t FWordsAllowed = 0;
  TStatementWordAsName FStatementWord;
};

void TMssqlPassRules::operator()(TSourceToken* t) {
  if (t->IsSolid()) FStatementWord.Next(t);
  if (t->TokenCode == kwOPENROWSET) {
    FInOpenRowset = true;
    FDepth = 0;
  } else if (t->TokenType == ttLeftParenthesis) {
    if (FWordsAllowed > 0 && FPendingKeyword) {
      int32_t newCode = 0;
      switch (FPendingKeyword->TokenCode) {
        case kwPRIMARY: newCode = cPrimaryKey; break;
        case kwFOREIGN: newCode = cForeignKey; break;
        case kwUNIQUE: newCode = cUniqueKey; break;
      }
      if (newCode != 0) {
        FPendingKeyword->TokenCode = newCode;
        TSourceToken* before = PrevSolid(PrevSolid(FPendingKeyword));
        if (before && before->TokenCode == kwCONSTRAINT) before->TokenCode = cConstraintKey;
      }
      FPendingKeyword = nullptr;
      FWordsAllowed = 0;
    }
    if (FInOpenRowset) ++FDepth;
  } else if (t->TokenType == ttRightParenthesis) {
    if (FInOpenRowset) {
      if (FDepth > 0) --FDepth;
      if (FDepth == 0) FInOpenRowset = false;
    }
  } else if (t->TokenType == ttSemicolon) {
    if (FInOpenRowset) {
      t->TokenType = ttSemicolonRetyped1;
    } else {
      TSourceToken* p = PrevSolid(t);
      bool afterBegin = p && p->TokenCode == kwBEGIN;
      if (!afterBegin && p && (p->TokenCode == kwTRY || p->TokenCode == kwCATCH)) {
        TSourceToken* pp = PrevSolid(p);
        afterBegin = pp && pp->TokenCode == kwBEGIN;
      }
      if (afterBegin) {
        t->TokenCode = cBeginSemicolon;
        t->TokenType = ttSemicolonRetyped2;
      }
    }
  } else if (t->TokenType == ttPeriod) {
    TSourceToken* p = PrevSolid(t);
    if (p && p->TokenCode == kwGO) {
      p->TokenCode = cIdentifier;
      p->TokenType = ttIdentifier;
    }
  } else if (t->TokenCode == kwTABLE) {
    TSourceToken* p = PrevSolid(t);
    if (p && p->TokenCode == kwLOCK) p->TokenCode = cLockTable;
  } else if (t->TokenCode == kwGO) {
    TSourceToken* p = PrevSolid(t);
    if (p && p->XPosition == t->XPosition) {
      t->TokenCode = cIdentifier;
      t->TokenType = ttIdentifier;
    } else {
      FInOpenRowset = false;
      FDepth = 0;
      FPendingKeyword = t->Kept();  // a GO cancels a pending constraint keyword
    }
  } else if (t->TokenCode == kwPRIMARY || t->TokenCode == kwFOREIGN) {
    FPendingKeyword = t->Kept();
    FWordsAllowed = 2;
  } else if (t->TokenCode == kwUNIQUE) {
    FPendingKeyword = t->Kept();
    FWordsAllowed = 1;
  } else {
    if (t->TokenCode == kwOPTION) {
      // WITH CHECK OPTION of a view: the grammar tells it from the table hints
      // or WITH CUBE / ROLLUP that may end the view's query only by the word
      // after CHECK.
      TSourceToken* check = PrevSolid(t);
      if (check && check->TokenCode == kwCHECK) {
        TSourceToken* with = PrevSolid(check);
        if (with && with->TokenCode == kwWITH) with->TokenCode = cWithCheckOption;
      }
    }
    if (FWordsAllowed > 0 && t->IsSolid() && !SameWideText(t->SourceCode, u"clustered") &&
        !SameWideText(t->SourceCode, u"nonclustered"))
      --FWordsAllowed;
  }
}

}  // namespace mssqldialect_cpp

namespace {

// The format check's reading of GO in the formatted text, as the lexing pass
// reads it: a batch separator where no solid token before it stands on its
// line and no period follows it.
class TGoScanLines final : public TLzScanLineRules {
 public:
  TGoScanLines() { Watched = kwGO; }
  // Asked of a GO and of the solid token after one.
  TStep Step(const TSourceToken& Token, const TSourceToken* /*Before*/, TLzCustomLexer& /*Lexer*/) override {
    TStep step;
    step.Plain = Token.TokenCode != kwGO;
    if (Waiting) {
      Waiting = false;
      step.Pending = Token.TokenType == ttPeriod ? psAsScanned : psByLine;
    }
    if (Token.TokenCode == kwGO && Token.XPosition != LastSolidLine) {
      Waiting = true;
      step.Token = lrPending;
    }
    LastSolidLine = Token.XPosition;
    return step;
  }
  bool SwitchesScannerModes() const override { return false; }
  bool PendingByLineAtEnd() const override { return true; }
  // The input's GO is read as the lexing pass read it, whatever code a parse
  // gave it later (a keyword retried as a name).
  bool ReadAlike(const TSourceToken& In, TReading Out) const override {
    return SeparatesBatches(In) == (Out != lrAsScanned);
  }

 private:
  static bool SeparatesBatches(const TSourceToken& In) {
    if (In.SourceCode.size() != 2 || !SameWideText(In.SourceCode, u"GO")) return false;
    const TSourceToken* before = mssqldialect_cpp::PrevSolid(&In);
    if (before != nullptr && before->XPosition == In.XPosition) return false;
    const TSourceToken* next = In.NextSolidToken();
    return next == nullptr || next->TokenType != ttPeriod;
  }
};

}  // namespace

std::unique_ptr<TLzScanLineRules> TMssqlDialect::NewScanLineRules(const TCustomTessaro& /*Driver*/) const {
  return std::make_unique<TGoScanLines>();
}

void TMssqlDialect::Tokenize(TCustomTessaro& Driver) const {
  mssqldialect_cpp::TMssqlPassRules rules;
  // No rule does anything with white space or touches the scanner.
  Driver.ScanTokens([&rules](TSourceToken* t) { rules(t); }, false, true);
  rules.Finish();
}

void TMssqlDialect::RetypeTokens(TSourceTokenList& Tokens) const {
  mssqldialect_cpp::TMssqlPassRules rules;
  for (TSourceToken* t : Tokens.Items)
    if (t != nullptr) rules(t);
  rules.Finish();
}

// The built classes of the dialect's list, else the shared ones.
TLzStatementCreator TMssqlDialect::ClassCreator(TLzStmtClass Class) const {
#define TESSARO_CLASS_LIST "dialects/mssql/mssqlstmtclasses.inc"
  static constexpr TLzStatementCreators creators =
#include "statements/classcreators.inc"
      ;
#undef TESSARO_CLASS_LIST
  if (TLzStatementCreator own = StatementCreatorAt(creators, Class)) return own;
  return TLzStatementDialect::ClassCreator(Class);
}

TLzStmtClass TMssqlDialect::StatementClassOfTag(uint16_t Tag) const { return MssqlStatementClassOfTag(Tag); }

TLz_Node* TMssqlDialect::NewTableHints(TLzComponent* Owner) const {
  return new _TMssqlTableHints(Owner);
}

// ---- Answers to the questions of the shared nodes and statements

bool TMssqlDialect::IsBlockStatementType(int32_t Type) const {
  return Type == stMssqlBlock || Type == stMssqlTryBlock || Type == stMssqlCatchBlock;
}

int32_t TMssqlDialect::StatementRunKind(TLz_Node* Statement) const {
  if (Statement == nullptr) return 0;
  if (Statement->InheritsFrom(TMssqlSet::StaticClass())) return 1;
  if (Statement->InheritsFrom(TMssqlDeclare::StaticClass())) return 2;
  return 0;
}

TCustomSqlStatement* TMssqlDialect::BuildBodyStatement(TLzVisitedAbs* Item, TCustomSqlStatement* Enclosing) const {
  auto* w = dynamic_cast<_TMssqlStmt*>(Item);
  if (w == nullptr) return nullptr;
  w->SetHandlers(Enclosing);
  w->AnalyzeInStatement(Enclosing);
  TCustomSqlStatement* s = w->Statement.get();
  if (s == nullptr) return nullptr;
  if (w->StmtNode != nullptr && w->StmtNode->Nodetype != ntMssqlErrorStmt)
    s->TerminatorToken = w->StmtNode->GetTerminatorToken();
  return s;
}

// The stretch an error recovery passed over takes the terminator with its tokens.
bool TMssqlDialect::BodyStatementHoldsTerminator(TCustomSqlStatement* S) const {
  return S->SqlStatementType == stMssqlErrorStmt && lzbody::IndexIn(&S->SourceTokenList, S->TerminatorToken) >= 0;
}

// A block writes and walks its own terminator; IF and WHILE never hand theirs
// on, and a probe of theirs would go down a whole ELSE IF chain.
TLzStatementDialect::TWalksTerminator TMssqlDialect::BodyStatementWalksTerminator(TCustomSqlStatement* S) const {
  if (dynamic_cast<TMssqlBlock*>(S) != nullptr) return wtYes;
  if (BodyStatementHoldsTerminator(S)) return wtYes;
  if (dynamic_cast<TMssqlIfElse*>(S) != nullptr) return wtNo;
  return wtAsk;
}

bool TMssqlDialect::BodyStatementsFormRun(TCustomSqlStatement* S, TCustomSqlStatement* Next) const {
  return (S->SqlStatementType == stMssqlDeclare || &S->NodeClass() == &TMssqlSet::StaticClass()) &&
         Next->SqlStatementType == S->SqlStatementType;
}

const std::vector<WideStringView>* TMssqlDialect::PseudoColumns() const { return &MssqlPseudoColumns(); }

const std::vector<WideStringView>* TMssqlDialect::TriggerTables() const { return &MssqlTriggerTables(); }

bool TMssqlDialect::IsTriggerDefinitionType(uint16_t Type) const {
  return Type == stMssqlCreateTrigger || Type == stMssqlAlterTrigger;
}

TLzAlterTableForms TMssqlDialect::AlterTableForms() const {
  TLzAlterTableForms forms;
  forms.AlterColumn = TLzAlterTableForms::acTypeAndNull;
  forms.DropColumn = TLzAlterTableForms::dcItemList;
  forms.AddConstraint = TLzAlterTableForms::adWithCheckList;
  return forms;
}

bool TMssqlDialect::IsBuiltinFunctionName(WideStringView Text) const { return IsMssqlBuiltinName(Text); }

bool TMssqlDialect::IsSystemVariableName(WideStringView Text) const { return IsGlobalVariableName(Text); }

bool IsProcedureNamePart(const TSourceToken& T) {
  return T.TokenType == ttIdentifier || T.TokenType == ttBracketedName || T.TokenType == ttDoubleQuotedName ||
         T.TokenCode == cIdentifier;
}
