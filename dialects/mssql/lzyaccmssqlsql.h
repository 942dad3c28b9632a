// The SQL Server parser: the shared parse engine (core/lzyacclib.h) over the
// tables and actions generated from lzyaccmssqlsql.y.
#pragma once

#include "core/lzyacclib.h"
#include "core/u_nodes.h"
#include "dialects/mssql/mssqlcodes.h"

// The value of one grammar symbol. A terminal's value has only its token.
struct mssqlYYSType {
  TLz_Node* clause = nullptr;    // holder and clause nodes, partial results
  TLz_Node* node = nullptr;      // the node built for the symbol
  TLz_Node* typeNode = nullptr;  // type names and other second nodes
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
  WideString text;
};

extern const TLzGrammarTables MssqlSqlTables;

class TLzParserMssqlSql : public TLzGrammarParser<mssqlYYSType> {
 public:
  // Token codes the loop itself reads.
  static constexpr int32_t cCreate = mssql::kwCREATE;
  static constexpr int32_t cAlter = mssql::kwALTER;
  static constexpr int32_t cProcedure = mssql::kwPROCEDURE;
  static constexpr int32_t cProc = mssql::kwPROC;
  static constexpr int32_t cFunction = mssql::kwFUNCTION;

  explicit TLzParserMssqlSql(TLzComponent* AOwner = nullptr);

  WideString ClassName() const override { return u"TLzParserMssqlSql"; }

  // The loop's settings for this grammar.
  static const TLzGrammarProfile& Profile();

  // True when the parse starts and after a GO statement.
  bool BatchStart = false;
  // Scratch cells of rule actions.
  TLzComponent* Scratch1 = nullptr;
  TLzComponent* Scratch2 = nullptr;

 protected:
  void RunRuleAction(int32_t Rule) override;
  void BeginParse() override { BatchStart = true; }
  void BeforeRuleAction() override;
  // CREATE or ALTER followed by PROCEDURE, PROC or FUNCTION ends the statement
  // before it as if a ';' stood there.
  bool IsImplicitStatementEnd() override;

  // The statement that is only the error token.
  void ErrorStatement();
};
