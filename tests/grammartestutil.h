// Helpers of the grammar tests, for any dialect:
//   Scan(vendor, text)              the tokens of the dialect's scanner
//   ParseWithGrammar(vendor, sql)   the whole text parsed as one token list by the
//                                   dialect's grammar (no driver, no split)
//   Parse(vendor, sql)              the text split by a driver of the dialect and
//                                   each statement's syntax checked
//   TokenNames(vendor, text)        the significant tokens of a driver's scan, by name
//   Verified(vendors, sql)          for each dialect: parses without error and
//                                   pretty-prints to a text that scans to the same tokens
//   DialectsWithGrammar()           the vendors to verify syntax every grammar takes
//   Text, OwnTokens, Holder, Shape, WhereShape, trees::Select, trees::Query,
//   trees::TargetExpr               reading the trees a grammar built
//   Dump(node), StatementDump(vendor, sql)
//                                   a whole tree as one line: what a grammar case expects
//   ReportedTables(vendor, sql)     the tables the statements report to their table handler
//   ExpectRoutinesReportTables(vendor, rows)
//                                   a routine's body reports those tables to the routine's handler
//   BlankLineEnds(vendor, sql)      the lines of the statements' texts, pretty texts
//                                   and formatted text that end in a blank (lines
//                                   of blanks only too)
//   CheckCorpus(vendor, folder, counts)
//                                   every script of ../shared/corpus/<folder> through
//                                   split, parse, pretty-print, re-scan and a second format
//   CheckDialectCorpus(folder)      the corpus of a dialect of the dialect list, its
//                                   counts printed as the corpus report counts them
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench/corpuscounts.h"
#include "core/lzcodes.h"
#include "core/lzyacclib.h"
#include "core/nametables.h"
#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "nodes/u_parsenodes.h"
#include "platform/textcompare.h"
#include "sharedtestutil.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/sqlstatement.h"
#include "statements/stmtdialect.h"

namespace grammartest {

// ---------------------------------------------------------------- scanning

// The tokens of Text as the vendor's scanner gives them (no lexing pass), in an
// owning list with Container and ListIndex set.
inline std::unique_ptr<TSourceTokenList> Scan(uint8_t Vendor, WideStringView Text) {
  auto list = std::make_unique<TSourceTokenList>(true);
  std::unique_ptr<TLzCustomLexer> lexer = TLzParserFactory(Vendor).CreateLexer();
  if (!lexer) {
    ADD_FAILURE() << "no scanner for vendor " << int(Vendor);
    return list;
  }
  lexer->SetInput(Text);
  lexer->Reset();
  for (size_t guard = 0; guard <= Text.size() + 1; ++guard) {
    auto token = std::make_unique<TSourceToken>();
    if (lexer->NextToken(*token) == 0) break;
    TSourceToken* t = token.release();
    t->SetContainer(list.get());
    t->ListIndex = list->Add(t);
  }
  return list;
}

// Driver's text set to Text and scanned with the dialect's lexing pass (no split).
inline void ScanThrough(TCustomTessaro& Driver, const WideString& Text) {
  Driver.SetSqlText(Text);
  Driver.PrepareInput();
  Driver.Tokenize();
}

// Tokens a re-scan comparison counts: not blanks, comments, semicolons or the
// end, and (as in the driver's own format check) no bracketed or braced names.
inline bool IsSignificant(const TSourceToken* T) {
  return T->IsSolid() && T->TokenType != ttSemicolon && T->TokenType != ttBracketedName &&
         T->TokenType != ttBracedName && T->TokenCode != 0;
}

// The name of a lexical class the dialects share; empty for another code.
inline std::string LexicalClassName(int32_t Code) {
  switch (Code) {
    case cBlockComment: return "BlockComment";
    case cLineComment: return "LineComment";
    case cWhiteSpace: return "WhiteSpace";
    case cLineBreak: return "LineBreak";
    case cNumber: return "Number";
    case cString: return "String";
    case cInteger: return "Integer";
    case cIdentifier: return "Identifier";
    case cOperator: return "Operator";
    case cComparison: return "Comparison";
    case cBindVariable: return "BindVariable";
    case cAssign: return "Assign";
    case cDoubleDot: return "DoubleDot";
    case cShiftLeft: return "ShiftLeft";
    case cShiftRight: return "ShiftRight";
    case cCommandLine: return "CommandLine";
    case cUnknownChar: return "UnknownChar";
    case cVariable: return "Variable";
    case cOuterJoin: return "OuterJoin";
    default: return std::string();
  }
}

// A token's name: the character of a one-character code, the name of a shared
// lexical class ("Identifier", "Number"), else the upper-cased name the
// dialect's grammar gives the code (a keyword: "SELECT"), else the upper-cased
// text; "#code" for a lexical class of one dialect's own.
inline std::string TokenName(const TLzCustomParser* Parser, const TSourceToken& T) {
  if (T.TokenCode > 0 && T.TokenCode < 256) return std::string(1, static_cast<char>(T.TokenCode));
  if (T.TokenCode <= cLastLexicalCode) {
    const std::string name = LexicalClassName(T.TokenCode);
    return name.empty() ? "#" + std::to_string(T.TokenCode) : name;
  }
  WideString name;
  auto* grammar = dynamic_cast<const TLzTableParser*>(Parser);
  if (grammar == nullptr || !grammar->FindTokenName(T.TokenCode, name)) name = T.SourceCode;
  return WideToUtf8(WideUpperCaseText(name));
}

// The significant tokens of Text as a driver of the vendor scans it (with its
// lexing pass), by name, joined by blanks.
inline std::string TokenNames(uint8_t Vendor, const WideString& Text) {
  TCustomTessaro driver(Vendor);
  ScanThrough(driver, Text);
  const std::unique_ptr<TLzCustomParser> parser = TLzParserFactory(Vendor).CreateParser();
  std::string names;
  for (TSourceToken* t : driver.SourceTokenList()->Items)
    if (IsSignificant(t)) names += (names.empty() ? "" : " ") + TokenName(parser.get(), *t);
  return names;
}
inline std::string TokenNames(uint8_t Vendor, const std::string& Text) {
  return TokenNames(Vendor, Utf8ToWide(Text));
}

// The significant tokens' upper-cased texts without blanks and line breaks (a
// printer may re-indent the lines of a multi-line literal).
inline std::vector<WideString> SignificantTexts(const TSourceTokenList& List) {
  std::vector<WideString> texts;
  for (TSourceToken* t : List.Items) {
    if (!IsSignificant(t)) continue;
    WideString text;
    for (WideChar c : WideUpperCaseText(t->SourceCode))
      if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') text += c;
    texts.push_back(std::move(text));
  }
  return texts;
}

// The significant texts of Text as a driver of the vendor scans it.
inline std::vector<WideString> ScannedTexts(uint8_t Vendor, const WideString& Text) {
  TCustomTessaro driver(Vendor);
  ScanThrough(driver, Text);
  return SignificantTexts(*driver.SourceTokenList());
}

// ---------------------------------------------------------------- the grammar alone

// One report of the grammar's error sink.
struct TGrammarError {
  uint8_t Kind = 0;
  std::string Hint;
  std::string Token;
};

struct TGrammarRun {
  std::unique_ptr<TSourceTokenList> Tokens;
  std::unique_ptr<TLzCustomParser> Parser;
  std::vector<TGrammarError> Errors;
  int32_t Result = 0;
  std::string Exception;  // the message of a fault the parse raised

  uint8_t Vendor = 0;

  // The statement node of the parse: the grammar's result as the dialect's
  // statements take it (inside the SQL Server wrapper); nil without one.
  TLz_Node* Statement() const {
    if (!Parser || Parser->RootNode == nullptr) return nullptr;
    const TLzStatementDialect* dialect = TLzStatementDialect::Of(Vendor);
    return dialect != nullptr ? dialect->StatementRoot(Parser->RootNode) : Parser->RootNode;
  }
  // The parser as the dialect's own class.
  template <class P>
  P* ParserAs() const {
    return dynamic_cast<P*>(Parser.get());
  }
  bool Clean() const { return Result == 0 && Errors.empty() && Exception.empty(); }
  // "kind:token" of the first error, else the fault; empty when clean.
  std::string FirstError() const {
    if (!Errors.empty()) return std::to_string(Errors[0].Kind) + ":" + Errors[0].Token;
    return Exception;
  }
};

// Text scanned by the vendor's scanner and parsed, as one token list, by its
// grammar with the statement model's node builders; the errors are collected.
inline std::unique_ptr<TGrammarRun> ParseWithGrammar(uint8_t Vendor, const WideString& Text) {
  auto run = std::make_unique<TGrammarRun>();
  run->Vendor = Vendor;
  run->Tokens = Scan(Vendor, Text);
  run->Parser = TLzParserFactory(Vendor).CreateParser();
  if (!run->Parser) {
    run->Exception = "no grammar for vendor " + std::to_string(Vendor);
    return run;
  }
  run->Parser->Builders = &StatementNodeBuilders();
  TGrammarRun* r = run.get();
  run->Parser->SetOnSyntaxError([r](uint8_t Kind, const WideString& Hint, const WideString& Token,
                                    int32_t, int32_t) {
    r->Errors.push_back({Kind, WideToUtf8(Hint), WideToUtf8(Token)});
    return true;
  });
  run->Parser->TokenList = run->Tokens.get();
  try {
    run->Result = run->Parser->yyparse();
  } catch (const std::exception& e) {
    run->Exception = e.what();
  }
  return run;
}
inline std::unique_ptr<TGrammarRun> ParseWithGrammar(uint8_t Vendor, const std::string& Sql) {
  return ParseWithGrammar(Vendor, Utf8ToWide(Sql));
}

// ---------------------------------------------------------------- reading the trees

// A token's source text or a node's plain text; "-" for nil.
inline std::string Text(TLzVisitedAbs* Item) {
  if (Item == nullptr) return "-";
  if (auto* t = dynamic_cast<TSourceToken*>(Item)) return WideToUtf8(t->SourceCode);
  return WideToUtf8(static_cast<TLz_Node*>(Item)->GetAsText());
}

// The texts of a node's own tokens, joined by blanks; empty for nil.
inline std::string OwnTokens(TLz_Node* Node) {
  std::string text;
  if (Node == nullptr || Node->TokenList == nullptr) return text;
  for (TSourceToken* t : Node->TokenList->Items)
    text += (text.empty() ? "" : " ") + WideToUtf8(t->SourceCode);
  return text;
}

// The texts of a clause's two keywords kept without a holder, joined by a
// blank; empty without them.
inline std::string OwnTokens(const TLzKeywordPair& Keywords) {
  std::string text;
  for (TSourceToken* t : {Keywords.First, Keywords.Second})
    if (t != nullptr) text += (text.empty() ? "" : " ") + WideToUtf8(t->SourceCode);
  return text;
}

// The node as a holder (clause wrapper, keyword group); nil for another node.
inline TLz_DummyNode* Holder(TLz_Node* Node) { return dynamic_cast<TLz_DummyNode*>(Node); }

// An expression tree as (Kind left right), the kind without its "Expr_"; an
// operator run also [its token]; names and constants as their text, a query
// as (subquery), another node as its text, nil as "-".
inline std::string Shape(TLz_Node* Node) {
  auto* e = dynamic_cast<TLzCustomExpression*>(Node);
  if (e == nullptr)
    return Node == nullptr ? "-"
           : Node->Nodetype == ntSelectStmt || Node->Nodetype == ntSelectSqlStatement ? "(subquery)"
                                                                                      : Text(Node);
  switch (e->oper) {
    case Expr_Attr:
    case Expr_Const:
      return Text(e->lexpr);
    case Expr_subquery:
      return "(subquery)";
    default:
      break;
  }
  std::string s = "(" + WideToUtf8(std::u16string(OpTypeNames[e->oper]).substr(5));
  if (e->oper == Expr_Other || e->oper == Expr_OP) s += "[" + Text(e->opname) + "]";
  if (e->lexpr != nullptr) s += " " + Shape(e->lexpr);
  if (e->rexpr != nullptr) s += " " + Shape(e->rexpr);
  return s + ")";
}

// The readers of a run live in a namespace of their own: argument-dependent
// lookup does not reach it, so a test file's own reader of the same name is
// no ambiguity.
namespace trees {

// The query node of a parse; nil when the statement is none.
inline TLz_SelectStmt* Select(const TGrammarRun& Run) { return dynamic_cast<TLz_SelectStmt*>(Run.Statement()); }

// The query node of a parse that must be clean (a failure is recorded and gives nil).
inline TLz_SelectStmt* Query(const TGrammarRun& Run) {
  EXPECT_TRUE(Run.Clean()) << Run.FirstError();
  TLz_SelectStmt* s = Select(Run);
  EXPECT_NE(s, nullptr);
  return s;
}

// The expression of the query's select-list item at Index; nil when there is none.
inline TLzCustomExpression* TargetExpr(const TGrammarRun& Run, size_t Index = 0) {
  TLz_SelectStmt* s = Select(Run);
  if (s == nullptr || s->TargetList == nullptr || Index >= s->TargetList->Items.size()) return nullptr;
  auto* t = dynamic_cast<TLz_ResTarget*>(AsNode(s->TargetList->Items[Index]));
  return t != nullptr ? dynamic_cast<TLzCustomExpression*>(t->ValueExpr) : nullptr;
}

}  // namespace trees

// The Shape of Condition as the WHERE condition of SELECT a FROM t; "error at
// kind:token" when the vendor's grammar rejects it.
inline std::string WhereShape(uint8_t Vendor, const std::string& Condition) {
  auto run = ParseWithGrammar(Vendor, "SELECT a FROM t WHERE " + Condition);
  TLz_SelectStmt* s = trees::Select(*run);
  if (!run->Clean() || s == nullptr) return "error at " + run->FirstError();
  return Shape(s->WhereCond);
}

// ---------------------------------------------------------------- tree dumps

// The tree under Item as one line, the way a grammar case states the tree it
// expects: a token is its text; a node is its class name with its parts in
// walk order in parentheses (a node that walks no parts: its class name and
// its text in braces); nil is "-". Past a depth of 200 the parts read "...".
// A word the grammar dropped or put in another node shows in the dump, where
// the printed text would hide it.
inline std::string Dump(TLzVisitedAbs* Item, int Depth = 0) {
  if (Item == nullptr) return "-";
  if (auto* t = dynamic_cast<TSourceToken*>(Item)) return WideToUtf8(t->SourceCode);
  auto* node = dynamic_cast<TLz_Node*>(Item);
  if (node == nullptr) return "?";
  const std::string name = WideToUtf8(node->ClassName());
  if (Depth >= 200) return name + "(...)";
  std::string parts;
  const bool walked = node->ForEachChild([&parts, Depth](TLzVisitedAbs* Part) {
    parts += (parts.empty() ? "" : " ") + Dump(Part, Depth + 1);
  });
  if (!walked) return name + "{" + WideToUtf8(node->GetAsText()) + "}";
  return name + "(" + parts + ")";
}

// The dump of the statement a driver of the vendor parses from Sql (its first
// statement, analysed: the statement object walks its clauses, the parse
// nodes of the shared statements are walked through it); "error: hint" when
// the parse records an error.
inline std::string StatementDump(uint8_t Vendor, const std::string& Sql) {
  TCustomTessaro driver(Vendor);
  driver.SetSqlText(Utf8ToWide(Sql));
  driver.Parse();
  TLzStatementList* list = driver.SqlStatements();
  if (list == nullptr || list->Count() == 0) return "no statement";
  TCustomSqlStatement* s = list->GetStatements(0);
  if (s->ErrorCount > 0) return "error: " + WideToUtf8(s->SyntaxErrors[1].Hint);
  return Dump(s);
}

// ---------------------------------------------------------------- line ends

// The lines of Text, broken at "\r\n" or "\n", without their line ends (an
// empty last line after a final line end).
inline std::vector<std::string> LinesOf(const WideString& Text) {
  std::vector<std::string> lines;
  const std::string text = WideToUtf8(Text);
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// The lines of Text that end in a blank or a tab (lines of blanks only too),
// each as "What: [line]".
inline std::vector<std::string> LinesEndingInBlank(const std::string& What, const WideString& Text) {
  std::vector<std::string> found;
  for (const std::string& line : LinesOf(Text))
    if (!line.empty() && (line.back() == ' ' || line.back() == '\t')) found.push_back(What + ": [" + line + "]");
  return found;
}

// Every line ending in a blank in the texts of the statements a driver of the
// vendor parses from Sql and of each statement their walks reach (plain text
// and pretty text, "Class text" or "Class pretty"), and in the script's
// formatted text ("formatted"); "error: hint" for a statement the parse
// records an error on.
inline std::vector<std::string> BlankLineEnds(uint8_t Vendor, const std::string& Sql) {
  std::vector<std::string> found;
  auto add = [&found](std::vector<std::string> More) { found.insert(found.end(), More.begin(), More.end()); };
  std::function<void(TLzVisitedAbs*, int)> check = [&](TLzVisitedAbs* Item, int Depth) {
    auto* node = dynamic_cast<TLz_Node*>(Item);
    if (node == nullptr || Depth > 200) return;
    if (auto* s = dynamic_cast<TCustomSqlStatement*>(node)) {
      const std::string name = WideToUtf8(s->ClassName());
      add(LinesEndingInBlank(name + " text", s->GetAsText()));
      add(LinesEndingInBlank(name + " pretty", s->GetAsPrettyText()));
    }
    node->ForEachChild([&check, Depth](TLzVisitedAbs* Part) { check(Part, Depth + 1); });
  };
  TCustomTessaro driver(Vendor);
  driver.SetSqlText(Utf8ToWide(Sql));
  driver.Parse();
  TLzStatementList* list = driver.SqlStatements();
  for (int i = 0; list != nullptr && i < list->Count(); ++i) {
    TCustomSqlStatement* s = list->GetStatements(i);
    if (s->ErrorCount > 0)
      found.push_back("error: " + WideToUtf8(s->SyntaxErrors[1].Hint));
    else
      check(s, 0);
  }
  TCustomTessaro printer(Vendor);
  printer.SetSqlText(Utf8ToWide(Sql));
  printer.PrettyPrint();
  add(LinesEndingInBlank("formatted", printer.FormattedSqlText().GetText()));
  return found;
}

// ---------------------------------------------------------------- through the driver

struct TParsed {
  std::unique_ptr<TCustomTessaro> Driver;
  std::vector<TCustomSqlStatement*> Statements;
  std::vector<int32_t> Errors;  // error count per statement

  bool Clean() const {
    return std::all_of(Errors.begin(), Errors.end(), [](int32_t n) { return n == 0; });
  }
  // Each error of each statement: "statement i: line:column [token] hint", one a line.
  std::string ErrorText() const {
    std::string text;
    for (size_t i = 0; i < Statements.size(); ++i)
      for (int32_t k = 1; k <= std::min(Errors[i], MaxSyntaxErrors); ++k) {
        const TSyntaxError& e = Statements[i]->SyntaxErrors[k];
        text += "statement " + std::to_string(i) + ": " + std::to_string(e.XPosition) + ":" +
                std::to_string(e.YPosition) + " [" + WideToUtf8(e.Token) + "] " +
                WideToUtf8(e.Hint) + "\n";
      }
    return text;
  }
};

// Sql split by a driver of the vendor and each statement's syntax checked (not
// analysed); the driver lives as long as the result.
inline std::unique_ptr<TParsed> Parse(uint8_t Vendor, const std::string& Sql) {
  auto r = std::make_unique<TParsed>();
  r->Driver = std::make_unique<TCustomTessaro>(Vendor);
  r->Driver->SetSqlText(Utf8ToWide(Sql));
  r->Driver->GetRawSqlStatements();
  TLzStatementList* list = r->Driver->SqlStatements();
  for (int i = 0; list != nullptr && i < list->Count(); ++i) {
    TCustomSqlStatement* s = list->GetStatements(i);
    s->CheckSyntax();
    r->Statements.push_back(s);
    r->Errors.push_back(s->ErrorCount);
  }
  return r;
}

// The tables the statements of Sql report to the table handler set on each of
// them before its analysis, in the order reported, each as "Class name;" with
// the class of the statement that reports it.
inline std::string ReportedTables(uint8_t Vendor, const std::string& Sql) {
  std::string seen;
  auto run = Parse(Vendor, Sql);
  EXPECT_TRUE(run->Clean()) << run->ErrorText();
  for (TCustomSqlStatement* s : run->Statements) {
    s->SetOnTable([&seen](TCustomSqlStatement*, TCustomSqlStatement* Reporter, TLzTable* Table) {
      seen += WideToUtf8(Reporter->ClassName()) + " " + WideToUtf8(Table->GetTableName()) + ";";
    });
    s->Parse();
  }
  return seen;
}

// A routine whose body's statements report tables to the handler set on it.
struct TRoutineTables {
  const char* Routine;
  const char* Alone;   // the body's statements as a script of their own
  const char* Tables;  // what both report
};

// For each row, the routine reports to its table handler what its body's
// statements report when parsed on their own, and that is the row's Tables.
inline void ExpectRoutinesReportTables(uint8_t Vendor, std::span<const TRoutineTables> Rows) {
  for (const TRoutineTables& r : Rows) {
    SCOPED_TRACE(r.Routine);
    const std::string seen = ReportedTables(Vendor, r.Routine);
    EXPECT_EQ(seen, ReportedTables(Vendor, r.Alone));
    EXPECT_EQ(seen, r.Tables);
  }
}

// The vendors of the dialect list whose dialect has a grammar (sqlparser-rs's
// all_dialects()): syntax every grammar takes is verified for each of them.
inline std::vector<uint8_t> DialectsWithGrammar() {
  std::vector<uint8_t> vendors;
  for (const TLzDialectEntry& entry : DialectList()) {
    const uint8_t vendor = entry.Dialect->Vendor();
    if (TLzParserFactory(vendor).CreateParser()) vendors.push_back(vendor);
  }
  return vendors;
}

// For each vendor, after sqlparser-rs's verified_stmt: Sql splits into at least
// one statement, every statement parses without error, and the script
// pretty-prints without error (the driver's own format check included) into a
// text whose tokens have the names of Sql's. Returns the parse of the first
// vendor for further checks.
inline std::unique_ptr<TParsed> Verified(const std::vector<uint8_t>& Vendors,
                                         const std::string& Sql) {
  std::unique_ptr<TParsed> first;
  for (uint8_t vendor : Vendors) {
    const std::string name =
        vendor < VendorNames.size() ? WideToUtf8(VendorNames[vendor]) : std::to_string(vendor);
    SCOPED_TRACE(name + ": " + Sql);
    auto run = Parse(vendor, Sql);
    EXPECT_FALSE(run->Statements.empty());
    EXPECT_TRUE(run->Clean()) << run->ErrorText();
    TCustomTessaro printer(vendor);
    printer.SetSqlText(Utf8ToWide(Sql));
    printer.PrettyPrint();
    EXPECT_EQ(printer.ErrorCount(), 0) << WideToUtf8(printer.ErrorMessages());
    TLzStatementList* list = printer.SqlStatements();
    for (int i = 0; list != nullptr && i < list->Count(); ++i)
      EXPECT_TRUE(list->GetStatements(i)->IsParsed) << "statement " << i << " not formatted";
    const WideString formatted = printer.FormattedSqlText().GetText();
    EXPECT_EQ(TokenNames(vendor, formatted), TokenNames(vendor, Sql)) << WideToUtf8(formatted);
    if (!first) first = std::move(run);
  }
  return first;
}

// ---------------------------------------------------------------- the corpus

// The counts of a corpus run, as the corpus report counts them (statements
// split off, never parsed, parsed without error of those a grammar reads,
// formatted), and the scripts whose formatted text formats to another text.
struct TCorpusCounts : corpuscounts::TCounts {
  std::vector<std::string> Reformatted;
};

// Every script of ../shared/corpus/<Folder> through a driver of the vendor:
// split, each statement parsed as the driver parses it (errors are counted,
// not failed: a dialect's grammar may not take all its statements yet; a
// statement no statement start took is counted as never parsed and left
// alone), the statement's tokens unchanged by the parse and its text
// scanning back to the same tokens; then the script pretty-printed without a
// fault and passing the driver's format check, which scans the printed text
// back against the input's tokens; and the printed text formatted again, the
// scripts it changes listed.
// Skips the test when the folder is absent.
inline void CheckCorpusAt(uint8_t Vendor, const std::filesystem::path& dir, TCorpusCounts& Counts);
inline void CheckCorpus(uint8_t Vendor, const char* Folder, TCorpusCounts& Counts) {
  CheckCorpusAt(Vendor, std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / Folder, Counts);
}

// The same checks over the scripts of any folder (a corpus of the tests' own data).
inline void CheckCorpusAt(uint8_t Vendor, const std::filesystem::path& dir, TCorpusCounts& Counts) {
  if (!std::filesystem::is_directory(dir)) TESSARO_SKIP_WITHOUT_SHARED("no corpus at " << dir);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  // The solid tokens but semicolons (the splitter retypes the empty statements
  // that a run of them makes).
  auto solid = [](const TSourceTokenList& List) {
    std::vector<WideString> tokens;
    for (TSourceToken* t : List.Items)
      if (t->IsSolid() && t->TokenCode != 0 && t->SourceCode != u";")
        tokens.push_back(t->SourceCode);
    return tokens;
  };
  for (const auto& path : files) {
    SCOPED_TRACE(path.string());
    ++Counts.Scripts;
    TCustomTessaro driver(Vendor);
    driver.Sqlfilename = Utf8ToWide(path.string());
    driver.GetRawSqlStatements();
    TLzStatementList* list = driver.SqlStatements();
    EXPECT_NE(list, nullptr);
    // One driver scans every statement's text back, a run per statement.
    TCustomTessaro rescan(Vendor);
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
      TCustomSqlStatement* s = list->GetStatements(i);
      WideString before;
      for (TSourceToken* t : s->SourceTokenList.Items) before += t->SourceCode;
      const auto tokens = solid(s->SourceTokenList);
      ++Counts.Statements;
      if (corpuscounts::NeverParsed(s))
        ++Counts.NeverParsed;
      else if (corpuscounts::CheckStatement(s).empty())
        ++Counts.Clean;
      WideString after;
      for (TSourceToken* t : s->SourceTokenList.Items) after += t->SourceCode;
      EXPECT_EQ(after, before) << "statement " << i;
      // The text scans back to the tokens the grammar read.
      ScanThrough(rescan, after);
      EXPECT_EQ(solid(*rescan.SourceTokenList()), tokens) << "statement " << i << ": "
                                                          << WideToUtf8(after);
    }
    TCustomTessaro printer(Vendor);
    printer.Sqlfilename = driver.Sqlfilename;
    printer.PrettyPrint();
    const std::string messages = WideToUtf8(printer.ErrorMessages());
    EXPECT_EQ(messages.find("pp check error"), std::string::npos) << messages;
    if (TLzStatementList* printed = printer.SqlStatements())
      for (int i = 0; i < printed->Count(); ++i)
        if (corpuscounts::Formatted(printed->GetStatements(i))) ++Counts.Formatted;
    const WideString once = printer.FormattedSqlText().GetText();
    TCustomTessaro second(Vendor);
    second.SetSqlText(once);
    second.PrettyPrint();
    if (second.FormattedSqlText().GetText() != once) Counts.Reformatted.push_back(path.filename().string());
  }
  EXPECT_GT(Counts.Statements, 0);
}

// The corpus of the dialect of the dialect list with that folder: the shared
// corpus's scripts, or tests/data/<folder> for a dialect the shared corpus
// lacks (MS Access), through CheckCorpusAt; prints the counts as the corpus
// report gives them. Skips the test when there are no scripts.
inline TCorpusCounts CheckDialectCorpus(const char* Folder) {
  TCorpusCounts counts;
  const TLzDialectEntry* dialect = nullptr;
  for (const TLzDialectEntry& entry : DialectList())
    if (std::string(entry.Folder) == Folder) dialect = &entry;
  EXPECT_NE(dialect, nullptr) << Folder << " is not in the dialect list";
  if (dialect == nullptr) return counts;
  const std::filesystem::path shared = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus";
  const std::filesystem::path own = std::filesystem::path(TESSARO_TEST_DATA_DIR) / Folder;
  if (std::filesystem::is_directory(shared) && !std::filesystem::is_directory(shared / Folder) &&
      std::filesystem::is_directory(own))
    CheckCorpusAt(dialect->Dialect->Vendor(), own, counts);
  else
    CheckCorpus(dialect->Dialect->Vendor(), Folder, counts);
  if (counts.Scripts == 0) return counts;
  std::string reformatted;
  for (const std::string& name : counts.Reformatted) reformatted += " " + name;
  std::printf("%s: scripts %d, statements %d, never parsed (no statement start) %d, reaching a "
              "grammar %d, formatted %d, formatting again changes %zu:%s\n%s: %s\n",
              Folder, counts.Scripts, counts.Statements, counts.NeverParsed, counts.Reached(),
              counts.Formatted, counts.Reformatted.size(), reformatted.c_str(), Folder,
              corpuscounts::CleanBothWays(counts).c_str());
  return counts;
}

// The grammar's lookup index answers every lookup as a search of its tables:
// each state with every terminal code up to past the highest one, and with
// every nonterminal, found or not found, and with the same value. A state's
// answers are read from its pairs once, into a row by symbol (the first pair
// of a symbol wins, as in a search from the low end), so that the millions of
// lookups cost the index's time, not a search each.
inline void ExpectIndexAnswersAsTables(const TLzGrammarTables& Tables) {
  ASSERT_NE(Tables.Index, nullptr);
  const TLzActionIndex& index = *Tables.Index;
  int32_t highestCode = 0;
  for (int32_t i = 1; i <= Tables.ActionCount; ++i)
    highestCode = std::max(highestCode, Tables.Actions[i].Symbol);
  int32_t lowestNonterminal = -1;
  for (int32_t i = 1; i <= Tables.GotoCount; ++i)
    lowestNonterminal = std::min(lowestNonterminal, Tables.Gotos[i].Symbol);
  // A state's answers for the symbols from First on: the value of each, or none.
  struct TRow {
    int32_t First;
    std::vector<int32_t> Value;
    std::vector<bool> Has;
    void Fill(const TLzYyPair* Pairs, int32_t Low, int32_t High) {
      std::fill(Has.begin(), Has.end(), false);
      for (int32_t i = Low; i <= High; ++i) {
        const int64_t at = int64_t{Pairs[i].Symbol} - First;
        if (at < 0 || at >= static_cast<int64_t>(Has.size()) || Has[static_cast<size_t>(at)]) continue;
        Has[static_cast<size_t>(at)] = true;
        Value[static_cast<size_t>(at)] = Pairs[i].Value;
      }
    }
  };
  const size_t codes = static_cast<size_t>(highestCode) + 4;
  const size_t nonterminals = static_cast<size_t>(1 - (lowestNonterminal - 2) + 1);
  TRow actions{-1, std::vector<int32_t>(codes), std::vector<bool>(codes)};
  TRow gotos{lowestNonterminal - 2, std::vector<int32_t>(nonterminals), std::vector<bool>(nonterminals)};
  int64_t found = 0;
  for (int32_t s = -1; s <= Tables.StateCount; ++s) {
    const bool state = Tables.IsState(s);
    actions.Fill(Tables.Actions, state ? Tables.ActionLow[s] : 1, state ? Tables.ActionHigh[s] : 0);
    gotos.Fill(Tables.Gotos, state ? Tables.GotoLow[s] : 1, state ? Tables.GotoHigh[s] : 0);
    // The default reduction of the state, from the index's row.
    const int32_t defaultRule = state ? -Tables.DefaultReduction[s] : 0;
    if (index.DefaultRule(s) != defaultRule) {
      ASSERT_EQ(index.DefaultRule(s), defaultRule) << "state " << s;
    }
    for (int32_t code = -1; code <= highestCode + 2; ++code) {
      const size_t at = static_cast<size_t>(code - actions.First);
      int32_t fromIndex = 0;
      const bool has = actions.Has[at], inIndex = index.Find(s, code, fromIndex);
      // The assertions only on a difference: they cost more than the lookup.
      if (inIndex != has || (has && fromIndex != actions.Value[at])) {
        ASSERT_EQ(inIndex, has) << "state " << s << ", code " << code;
        ASSERT_EQ(fromIndex, actions.Value[at]) << "state " << s << ", code " << code;
      }
      found += has;
    }
    for (int32_t n = lowestNonterminal - 2; n <= 1; ++n) {
      const size_t at = static_cast<size_t>(n - gotos.First);
      int32_t fromIndex = 0;
      const bool has = gotos.Has[at], inIndex = index.FindGoto(s, n, fromIndex);
      if (inIndex != has || (has && fromIndex != gotos.Value[at])) {
        ASSERT_EQ(inIndex, has) << "state " << s << ", nonterminal " << n;
        ASSERT_EQ(fromIndex, gotos.Value[at]) << "state " << s << ", nonterminal " << n;
      }
      found += has;
    }
  }
  // Every pair was met; the index takes less than a quarter of the room of
  // the pairs it answers for.
  EXPECT_EQ(found, int64_t{Tables.ActionCount} + Tables.GotoCount);
  const size_t pairs = static_cast<size_t>(Tables.ActionCount) + static_cast<size_t>(Tables.GotoCount);
  EXPECT_LT(index.MemorySize(), pairs * sizeof(TLzYyPair) / 4);
}

}  // namespace grammartest
