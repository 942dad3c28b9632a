#include "dialects/mssql/mssqldialect.h"

#include "core/tessaro.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqlcodes.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlnodes.h"
#include "platform/errors.h"
#include "platform/textcompare.h"
#include "dialects/mssql/mssqlsplitter.h"
#include "dialects/mssql/mssqltsqlstmts.h"  // the classes its creators name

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

TLz_Node* TMssqlDialect::StatementRoot(TLz_Node* ParseResult) const {
  if (ParseResult == nullptr) throw ETessaroError(u"No sql found in mssql parser");
  // The grammar wraps each statement's node; the statement works on the node
  // itself (nil when the wrapper holds none, which the parse run records).
  if (auto* wrapper = dynamic_cast<_TMssqlStmt*>(ParseResult)) return wrapper->StmtNode;
  return ParseResult;
}

void TMssqlDialect::AnalyzeClause(TLz_Node* Clause, TCustomSqlStatement* Statement) const {
  if (auto* output = dynamic_cast<TMssqlOutputClause*>(Clause)) {
    TMssqlOutputClause::BindToStatement(output, Statement);
  } else if (auto* when = dynamic_cast<_TMssqlMergeMatchClause*>(Clause)) {
    when->MergeStatement = Statement;
    when->AnalyzeInStatement(Statement);
  } else if (auto* element = dynamic_cast<_TMssqlElement*>(Clause)) {
    element->AnalyzeInStatement(Statement);
  }
}

int32_t TMssqlDialect::SplitStatements(TLzDriverStatementModel& Model) const {
  return TMssqlSplitter(Model).Run();
}

// The SQL Server lexing pass. State: the OPENROWSET flag and parenthesis depth,
// a pending constraint keyword and the count of words still allowed before its
// parenthesis.
void TMssqlDialect::Tokenize(TCustomTessaro& Driver) const {
  bool inOpenRowset = false;
  int32_t depth = 0;
  TSourceToken* pendingKeyword = nullptr;
  int32_t wordsAllowed = 0;

  Driver.ScanTokens([&](TSourceToken* t) {
    const int32_t index = t->ListIndex;
    if (t->TokenCode == kwOPENROWSET) {
      inOpenRowset = true;
      depth = 0;
    } else if (t->TokenType == ttLeftParenthesis) {
      if (wordsAllowed > 0 && pendingKeyword) {
        int32_t newCode = 0;
        switch (pendingKeyword->TokenCode) {
          case kwPRIMARY: newCode = cPrimaryKey; break;
          case kwFOREIGN: newCode = cForeignKey; break;
          case kwUNIQUE: newCode = cUniqueKey; break;
        }
        if (newCode != 0) {
          pendingKeyword->TokenCode = newCode;
          TSourceToken* before = Driver.PrevSignificantToken(pendingKeyword->ListIndex);
          if (before) before = Driver.PrevSignificantToken(before->ListIndex);
          if (before && before->TokenCode == kwCONSTRAINT) before->TokenCode = cConstraintKey;
        }
        pendingKeyword = nullptr;
        wordsAllowed = 0;
      }
      if (inOpenRowset) ++depth;
    } else if (t->TokenType == ttRightParenthesis) {
      if (inOpenRowset) {
        if (depth > 0) --depth;
        if (depth == 0) inOpenRowset = false;
      }
    } else if (t->TokenType == ttSemicolon) {
      if (inOpenRowset) {
        t->TokenType = ttSemicolonRetyped1;
      } else {
        TSourceToken* p = Driver.PrevSignificantToken(index);
        bool afterBegin = p && p->TokenCode == kwBEGIN;
        if (!afterBegin && p && (p->TokenCode == kwTRY || p->TokenCode == kwCATCH)) {
          TSourceToken* pp = Driver.PrevSignificantToken(p->ListIndex);
          afterBegin = pp && pp->TokenCode == kwBEGIN;
        }
        if (afterBegin) {
          t->TokenCode = cBeginSemicolon;
          t->TokenType = ttSemicolonRetyped2;
        }
      }
    } else if (t->TokenType == ttPeriod) {
      TSourceToken* p = Driver.PrevSignificantToken(index);
      if (p && p->TokenCode == kwGO) {
        p->TokenCode = cIdentifier;
        p->TokenType = ttIdentifier;
      }
    } else if (t->TokenCode == kwTABLE) {
      TSourceToken* p = Driver.PrevSignificantToken(index);
      if (p && p->TokenCode == kwLOCK) p->TokenCode = cLockTable;
    } else if (t->TokenCode == kwGO) {
      TSourceToken* p = Driver.PrevSignificantToken(index);
      if (p && p->XPosition == t->XPosition) {
        t->TokenCode = cIdentifier;
        t->TokenType = ttIdentifier;
      } else {
        inOpenRowset = false;
        depth = 0;
        pendingKeyword = t;  // a GO cancels a pending constraint keyword
      }
    } else if (t->TokenCode == kwPRIMARY || t->TokenCode == kwFOREIGN) {
      pendingKeyword = t;
      wordsAllowed = 2;
    } else if (t->TokenCode == kwUNIQUE) {
      pendingKeyword = t;
      wordsAllowed = 1;
    } else if (t->IsSolid() && wordsAllowed > 0) {
      if (!SameWideText(t->SourceCode, u"clustered") &&
          !SameWideText(t->SourceCode, u"nonclustered"))
        --wordsAllowed;
    }
  });
}

// The statement classes of this dialect's library: the rows naming Mssql.
TLzStatementCreator TMssqlDialect::ClassCreator(TLzStmtClass Class) const {
  static constexpr TLzStatementCreators creators = StatementCreatorsIn<TLzStmtHome::Mssql>();
  return StatementCreatorAt(creators, Class);
}

TLz_Node* TMssqlDialect::NewTableHints(TLzComponent* Owner) const {
  return new _TMssqlTableHints(Owner);
}
