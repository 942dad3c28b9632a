// Helpers of the statement tests: token lists scanned from SQL Server text, and
// probe statements that record which class the recogniser asked for.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "core/parserfactory.h"
#include "core/sourcetoken.h"
#include "dialects/access/accessdialect.h"
#include "dialects/access/lzlexmsaccess.h"
#include "dialects/db2/db2dialect.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mssql/mssqldialect.h"
#include "dialects/mysql/mysqldialect.h"
#include "dialects/oracle/oracledialect.h"
#include "grammartestutil.h"
#include "statements/simplestmts.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"

namespace stmttest {

// The tokens of Text as the SQL Server scanner gives them.
inline std::unique_ptr<TSourceTokenList> ScanMssql(const WideString& Text) {
  return grammartest::Scan(DbVMssql, Text);
}

// How a driver of Vendor splits and parses Sql: its error count, then per
// statement its type and its solid tokens in upper case, a command line's
// first word (a batch-separating GO, a SQL*Plus or echo command) marked "!".
// Comments count unless WithComments is false (compact mode rewrites them).
inline std::string ScriptReading(uint8_t Vendor, const WideString& Sql, bool WithComments = true) {
  TCustomTessaro d(Vendor);
  d.SetSqlText(Sql);
  std::string r = "errors " + std::to_string(d.Parse()) + "\n";
  TLzStatementList* list = d.SqlStatements();
  for (int i = 0; list != nullptr && i < list->Count(); ++i) {
    TCustomSqlStatement* s = list->GetStatements(i);
    r += std::to_string(s->SqlStatementType) + ":";
    for (int k = 0; k < s->SourceTokenList.GetCount(); ++k) {
      const TSourceToken* t = s->SourceTokenList.GetSourceTokens(k);
      if (!t->IsSolid() || (t->IsComment() && !WithComments) || t->TokenCode == 0) continue;
      r += " " + WideToUtf8(WideUpperCaseText(t->SourceCode)) + (t->TokenCode == cCommandLine ? "!" : "");
    }
    r += "\n";
  }
  return r;
}

// The index-th solid token (from 0) of the list.
inline TSourceToken* SolidAt(TSourceTokenList& List, int Index) {
  for (TSourceToken* t : List.Items)
    if (t->IsSolid() && Index-- == 0) return t;
  return nullptr;
}

// A statement made by a probe creator: it remembers its class.
class TProbeStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TProbeStatement, TCustomSqlStatement)
  TLzStmtClass Made = TLzStmtClass::Count;
};

template <size_t N>
TCustomSqlStatement* MakeProbe(uint8_t Vendor) {
  auto* s = new TProbeStatement(Vendor);
  s->Made = static_cast<TLzStmtClass>(N);
  s->SqlStatementType = StatementClassType(s->Made);
  return s;
}

template <size_t... N>
constexpr TLzStatementCreators ProbeCreators(std::index_sequence<N...>) {
  return {&MakeProbe<N>...};
}

// A probe creator for every class.
inline constexpr TLzStatementCreators kProbeCreators =
    ProbeCreators(std::make_index_sequence<size_t(TLzStmtClass::Count)>());

// A dialect that makes a probe for every class and is its base dialect
// otherwise.
template <class TDialect>
class TProbeDialect : public TDialect {
 public:
  TLzStatementCreator ClassCreator(TLzStmtClass Class) const override {
    return StatementCreatorAt(kProbeCreators, Class);
  }
};

// Puts a probe dialect in place of each dialect while it lives.
class ProbeScope {
 public:
  ProbeScope() {
    for (const TLzDialect* d : Probes()) {
      Saved[d->Vendor()] = TLzParserFactory::DialectOf(d->Vendor());
      TLzParserFactory::RegisterDialect(*d);
    }
  }
  ~ProbeScope() {
    for (const TLzDialect* d : Probes()) {
      if (const TLzDialect* saved = Saved[d->Vendor()])
        TLzParserFactory::RegisterDialect(*saved);
      else
        TLzParserFactory::UnregisterVendor(d->Vendor());
    }
  }
  ProbeScope(const ProbeScope&) = delete;
  ProbeScope& operator=(const ProbeScope&) = delete;

 private:
  std::array<const TLzDialect*, 5> Probes() const { return {&Mssql, &Oracle, &Mysql, &Access, &Db2}; }
  TProbeDialect<TMssqlDialect> Mssql;
  TProbeDialect<TOracleDialect> Oracle;
  TProbeDialect<TMysqlDialect> Mysql;
  TProbeDialect<TMsaccessDialect> Access;
  TProbeDialect<TDb2Dialect> Db2;
  std::array<const TLzDialect*, 256> Saved{};
};

// Name of the class a statement stands for: the probe's class (with its form),
// else the object's own class name; "none" for nil.
inline std::string ClassOf(const TCustomSqlStatement* S) {
  if (S == nullptr) return "none";
  if (auto* p = dynamic_cast<const TProbeStatement*>(S)) {
    std::string name = WideToUtf8(StatementClassName(p->Made));
    switch (p->Made) {
      case TLzStmtClass::SelectWith:
      case TLzStmtClass::DeleteWith:
      case TLzStmtClass::UpdateWith:
      case TLzStmtClass::InsertWith:
        return name + "(with)";
      case TLzStmtClass::MssqlExecuteByName:
        return name + "(by name)";
      default:
        return name;
    }
  }
  return WideToUtf8(S->ClassName());
}

}  // namespace stmttest

#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "statements/driverstmts.h"

namespace stmttest {

// "Class:type" of each statement, joined by blanks.
inline std::string Describe(TLzStatementList* List) {
  std::string text;
  for (int i = 0; i < List->Count(); ++i) {
    const TCustomSqlStatement* s = List->GetStatements(i);
    if (!text.empty()) text += " ";
    text += ClassOf(s) + ":" + std::to_string(s->SqlStatementType);
  }
  return text;
}

// Every token is in at most one statement, the statements' tokens are in
// source order without gaps from the first statement's first token on, and
// the tokens before it are separators. Returns a description of the first
// fault, empty when there is none.
inline std::string CheckCoverage(TSourceTokenList& Tokens, TLzStatementList* List) {
  // Layout (a DB2 backslash is a line-break token of its own type) and semicolons
  // may stay outside every statement before the first one.
  auto outside = [](const TSourceToken* t) {
    return t->IsSolid() && t->TokenType != ttSemicolon && t->TokenCode != cLineBreak;
  };
  int next = -1;
  for (int i = 0; i < List->Count(); ++i) {
    const TSourceTokenList& own = List->GetStatements(i)->SourceTokenList;
    for (TSourceToken* t : own.Items) {
      if (next == -1) {
        for (int k = 0; k < t->ListIndex; ++k) {
          TSourceToken* before = Tokens.GetSourceTokens(k);
          if (outside(before))
            return "token " + std::to_string(k) + " before the first statement";
        }
        next = t->ListIndex;
      }
      if (t->ListIndex != next)
        return "statement " + std::to_string(i) + " takes token " + std::to_string(t->ListIndex) +
               " where " + std::to_string(next) + " was due";
      ++next;
    }
  }
  if (next == -1) {
    for (TSourceToken* t : Tokens.Items)
      if (outside(t)) return "no statement";
    return std::string();
  }
  if (next != Tokens.GetCount())
    return "tokens from " + std::to_string(next) + " are in no statement";
  return std::string();
}

}  // namespace stmttest

#include <functional>

namespace stmttest {

// A parser whose parse does what the test says.
class TStubParser : public TLzCustomParser {
 public:
  int32_t yyparse() override {
    const int32_t base = TLzCustomParser::yyparse();
    ++Runs;
    SeenTokens = TokenList;
    return Run ? Run(*this) : base;
  }
  // Reports one error through the sink.
  void Report(uint8_t Kind, const WideString& Hint, const WideString& Token, int32_t Line,
              int32_t Column) {
    if (OnSyntaxError) OnSyntaxError(Kind, Hint, Token, Line, Column);
  }
  std::function<int32_t(TStubParser&)> Run;
  int Runs = 0;
  TSourceTokenList* SeenTokens = nullptr;
};

// Gives the statement a stub parser wired to its error sink.
inline TStubParser* UseStubParser(TCustomSqlStatement* S) {
  auto parser = std::make_unique<TStubParser>();
  TStubParser* p = parser.get();
  p->SetOnSyntaxError([S](uint8_t Kind, const WideString& Hint, const WideString& Token,
                          int32_t Line, int32_t Column) {
    return S->AddSyntaxError(Kind, Hint, Token, Line, Column);
  });
  p->DbVendor = S->DbVendor;
  S->Parser = std::move(parser);
  return p;
}

// A driver whose parse run a test can start on its own.
class TTestDriver : public TCustomTessaro {
 public:
  using TCustomTessaro::TCustomTessaro;
  using TCustomTessaro::ParseStatements;
};

// Adds the tokens of Text to a statement (the list owns them).
inline void FillStatement(TCustomSqlStatement& S, TSourceTokenList& Tokens) {
  for (TSourceToken* t : Tokens.Items) S.AddSourceToken(t);
}

}  // namespace stmttest
