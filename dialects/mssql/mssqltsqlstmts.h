// Statement classes of the T-SQL statements that the SET, EXECUTE, GRANT,
// RAISERROR, cursor, transaction, flow-control, DROP and conversation rules
// build nodes for. Each reads its parse node (Root) by reference and states
// its text once (TextForm): the plain text (SqlDesc) from the raw token texts,
// the pretty text from the pretty ones, and the walk over the same parts in
// the same order.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/lzbasetype.h"
#include "core/tessaro.h"
#include "dialects/mssql/mssqlstmtclasses.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "nodes/nameparts.h"
#include "statements/lzexpression.h"
#include "statements/nodestatement.h"
#include "statements/sqlstatement.h"

// The text of a statement kept as a run of tokens: every solid token of the
// node's own list, with blanks between them but none around a "."; the text
// ends at the first ";", which the walk passes over.
void JoinedOwnTokens(TLzTextForm& L, TLz_Node* Node);

// The classes below are node statements (statements/nodestatement.h). The
// name the SQL Server classes had for that base before every dialect shared it.
using TMssqlNodeStatement = TLzNodeStatement;

// A statement of a node class with its own text.
#define TESSARO_MSSQL_NODE_STATEMENT(Cls)            \
  class Cls : public TLzNodeStatement {           \
    LZ_STATEMENT_CLASS(Cls, TLzNodeStatement)     \
    LZ_STATEMENT_PLAIN_FIELDS(Cls)                   \
    void TextForm(TLzTextForm& L) override;          \
  };

TESSARO_MSSQL_NODE_STATEMENT(TMssqlExecuteAs)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlRevert)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlOpen)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlClose)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlDeallocate)
// WAITFOR: the keyword and the two words after it.
TESSARO_MSSQL_NODE_STATEMENT(TMssqlWaitFor)
// DROP INDEX: each index and each option on a line of its own.
TESSARO_MSSQL_NODE_STATEMENT(TMssqlDropIndex)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlEndConversation)
// The statements kept as a run of tokens: blanks between the tokens but none
// around a ".", up to the first ";" (JoinedOwnTokens).
TESSARO_MSSQL_NODE_STATEMENT(TMssqlDropDbObject)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlUpdateStatistics)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlStmtStub)
// CONTINUE and BREAK: their keyword.
TESSARO_MSSQL_NODE_STATEMENT(TMssqlContinue)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlBreak)

#undef TESSARO_MSSQL_NODE_STATEMENT

// RAISERROR: the arguments laid out under the keyword, the options under WITH.
class TMssqlRaiserror : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlRaiserror, TLzNodeStatement)
  void TextForm(TLzTextForm& L) override;
  void LayoutChildren() override;

  // The parenthesised arguments (a view over the node's list), the option
  // words after WITH (a view too), and the values after a message number as
  // one expression: the value itself, or a chain of comma expressions over
  // the values (the chain belongs to the statement). The arguments are not
  // analysed.
  std::unique_ptr<TLzExpressionList> ArgumentList;
  std::unique_ptr<TLzNameList> OptionList;
  TLzCustomExpression* ArgumentExpr = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// GRANT: the permissions and the object on lines of their own, two blanks in.
class TMssqlGrant : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlGrant, TLzNodeStatement)
  void TextForm(TLzTextForm& L) override;

  // The object of the permissions on an object (nil for statement
  // permissions), and the principals after TO in source order (the list does
  // not own them). No name is analysed.
  TLz_Attr* ObjectName = nullptr;
  std::unique_ptr<TLz_AttrList> Grantees;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// FETCH: the INTO variables on a line of their own, one under the other.
class TMssqlFetch : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlFetch, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlFetch)
  void TextForm(TLzTextForm& L) override;

  // The node's parts: the orientation (its words in its own tokens), the
  // cursor, whether GLOBAL is written, the INTO clause (INTO in its own
  // tokens, the variables in its list).
  TLz_Node* Orientation = nullptr;
  TSourceToken* CursorName = nullptr;
  uint8_t IsGlobal = 0;
  TLz_Node* IntoClause = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// DROP TABLE and DROP VIEW: each name is analysed as a table (a view) name.
class TMssqlDropTable : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlDropTable, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlDropTable)
  void TextForm(TLzTextForm& L) override;

  // The first name of the list.
  TLz_Node* FirstTable = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override { FirstTable = nullptr; }
};

class TMssqlDropView : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlDropView, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlDropView)
  void TextForm(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() override;
};

// TRUNCATE TABLE: the name is analysed as a table name.
class TMssqlTruncateTable : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlTruncateTable, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlTruncateTable)
  void TextForm(TLzTextForm& L) override;

  TSourceToken* TruncateToken = nullptr;
  TSourceToken* TableToken = nullptr;
  TLz_Attr* TableName = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// BEGIN DIALOG: FROM, TO, ON CONTRACT and the options on lines of their own,
// IndentLen in.
class TMssqlBeginDialog : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlBeginDialog, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlBeginDialog)
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
};

// SEND ON CONVERSATION: MESSAGE TYPE and the body on lines of their own.
class TMssqlSendOnConversation : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlSendOnConversation, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlSendOnConversation)
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
};

// GOTO label: its raw text is GOTO and the label, one blank between.
class TMssqlGoTo : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlGoTo, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlGoTo)
  void TextForm(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() override;
};

// A label (name:): its raw text is its tokens without comments.
class TMssqlLabel : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlLabel, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlLabel)
  void TextForm(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() override;
};

// WITH ... AS query: the query a select statement of its own, owned here.
class TMssqlWithas : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlWithas, TLzNodeStatement)
  ~TMssqlWithas() override;
  void ResetModel() override;
  void TextForm(TLzTextForm& L) override;
  void LayoutChildren() override;

  TLz_Node* CteDefinition = nullptr;
  std::unique_ptr<TCustomSqlStatement> Query;

 protected:
  int32_t ReadRoot() override;
};

// BEGIN TRAN: WITH MARK is part of the text only after a transaction name.
class TMssqlBeginTran : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlBeginTran, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlBeginTran)
  void TextForm(TLzTextForm& L) override;

  TSourceToken* TransactionName = nullptr;
  bool WithMark = false;
  bool Distributed = false;
  TSourceToken* MarkDescription = nullptr;

 protected:
  int32_t ReadRoot() override;
};

// COMMIT, ROLLBACK and SAVE: the form tells the WORK token from TRAN/TRANSACTION.
class TMssqlTranCommand : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlTranCommand, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlTranCommand)

  TSourceToken* WorkToken = nullptr;
  TSourceToken* TranToken = nullptr;
  TSourceToken* TransactionName = nullptr;
  int32_t TranKind = 0;
  // The keyword, WORK or TRAN (the second keyword of SAVE), the name.
  void TextForm(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() override;
};

class TMssqlCommit : public TMssqlTranCommand {
  LZ_STATEMENT_CLASS(TMssqlCommit, TMssqlTranCommand)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlCommit)
};

class TMssqlRollback : public TMssqlTranCommand {
  LZ_STATEMENT_CLASS(TMssqlRollback, TMssqlTranCommand)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlRollback)
};

class TMssqlSaveTran : public TMssqlTranCommand {
  LZ_STATEMENT_CLASS(TMssqlSaveTran, TMssqlTranCommand)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlSaveTran)
};

// SET: the value expression is analysed in the statement; a cursor query
// becomes a select statement of its own, owned here.
class TMssqlSet : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlSet, TLzNodeStatement)
  LZ_NO_DESTRUCTOR(TMssqlSet)
  LZ_STATEMENT_REPORTS_GAINS(TMssqlSet)
  ~TMssqlSet() override;
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;
  void ResetModel() override;
  void BuildSqlDesc() override;
  // SET and what the form holds in source order (an option statement's
  // tokens without ';'), the value, the cursor words and the cursor query.
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  // The statement's text: plain (SqlDesc) or from the pretty texts of its parts.
  WideString ComposeText(bool AsPretty);

  uint8_t SetKind = 0;
  std::unique_ptr<TCustomSqlStatement> CursorQuery;
  TLz_Node* Variable = nullptr;
  TLz_Node* ValueExpr = nullptr;
  TLz_Node* MethodCall = nullptr;

 protected:
  int32_t ReadRoot() override;
};

// EXECUTE: a single string executed (EXEC ('...') or the only argument of a
// procedure call) is parsed with a private driver, and the database objects
// found there are merged into this statement's lists.
class TMssqlExecute : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlExecute, TLzNodeStatement)
  ~TMssqlExecute() override;
  void ResetModel() override;
  // A call built from its node walks the node; else the statement's tokens.
  bool ForEachChild(TLzChildFn Fn) override;

  // The driver for the executed string, made on first use.
  TCustomTessaro* GetPrivateParser();
  // The SQL text of a string literal as the server reads it: N prefix and
  // quotes removed, doubled quotes undoubled. Map[i] is the index in the
  // literal's text of the character i of the result. False when Literal is
  // not a quoted string.
  static bool UnquoteLiteral(const WideString& Literal, WideString& Sql, std::vector<int>& Map);

  void BuildSqlDesc() override;
  void ApplyLinebreaks() override;
  // The statement's text: plain (SqlDesc) or from the pretty texts of its parts.
  WideString ComposeText(bool AsPretty);
  // Copies of the private driver's tokens (owned); copy i stands for its token i.
  void CopyNestedTokens(TCustomTessaro& Driver);
  // The nested statement's object tokens, as their copies, into this
  // statement's lists.
  void MergeNestedStatement(TCustomSqlStatement* Nested);
  void RemapTokenLinks(TSourceToken* Nested, TSourceToken* Copy);
  // A procedure call's arguments under the statement, their lines indented;
  // an executed string keeps its text as written.
  void LayoutChildren() override;

  std::unique_ptr<TCustomTessaro> PrivateParser;
  std::vector<std::unique_ptr<TSourceToken>> ExecTokens;
  TSourceToken* ReturnStatusVar = nullptr;
  TLz_Node* ProcedureName = nullptr;
  TSourceToken* ProcedureVar = nullptr;
  TLz_List* Arguments = nullptr;
  // A procedure called without EXECUTE: its name built from the statement's
  // tokens (ProcedureName points to it) and the parts after the first.
  std::unique_ptr<TLz_Attr> BareCallName;
  std::unique_ptr<TLz_List> BareCallParts;
  bool IsBuilt = false;
  uint8_t ExecKind = 0;
  // The statements of the executed string (they belong to the private driver).
  std::vector<TCustomSqlStatement*> NestedStatements;

 protected:
  int32_t ReadRoot() override;

 private:
  // The string literal token whose text is parsed; nil when there is none.
  TSourceToken* NestedStringToken() const;
  void ParseNested(TSourceToken* Literal);
  // The dotted name that starts at First (the statement's first solid token
  // when First is not in its list); nil without tokens.
  TLz_Attr* BuildBareCallName(TSourceToken* First);
  // Line and column in the source of each character of the literal's text
  // (one more entry for the position after its end).
  static std::vector<std::pair<int32_t, int32_t>> SourcePositions(const TSourceToken* Literal);
};

// CREATE or ALTER TRIGGER: the names are registered (trigger, table) and each
// body statement becomes a statement of its own class, owned by its wrapper.
class TMssqlCreateTrigger : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlCreateTrigger, TLzNodeStatement)
  ~TMssqlCreateTrigger() override;
  void ResetModel() override;
  void BuildSqlDesc() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  // The head's tokens and names in source order, then each body statement
  // with its terminator.
  bool ForEachChild(TLzChildFn Fn) override;
  // As ForEachChild, with the visitor's hooks before and after the body list.
  void Accept(TLzVisitorAbs* Visitor) override;
  // The statement's text: plain (SqlDesc) or from the pretty texts of its parts.
  WideString ComposeText(bool AsPretty);
  // The trigger's name.
  WideString GetName() const override { return TriggerName != nullptr ? TriggerName->GetAsText() : WideString(); }
  // The table the trigger is defined on: the body's UPDATE(column) tests and
  // the columns of inserted and deleted refer to it.
  TSourceToken* GetTriggerTableToken() override { return TableNameToken; }

  std::unique_ptr<TLzStatementList> BodyStatements;  // not owning
  TSourceToken* TableNameToken = nullptr;
  TLz_Node* TriggerName = nullptr;
  TLz_Node* TableName = nullptr;
  TSourceTokenList EventTokens{false};
  int32_t TriggerTiming = 0;  // 0 FOR, 1 AFTER, 2 INSTEAD OF

 protected:
  int32_t ReadRoot() override;

 private:
  // The walk; Visitor, when given, gets its hooks around the body list.
  void Walk(TLzChildFn& Fn, TLzVisitorAbs* Visitor);
};

// BULK INSERT: the target is registered as a table; FROM and WITH stand on
// lines of their own, the later options under the first.
class TMssqlBulkInsert : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlBulkInsert, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlBulkInsert)
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

 protected:
  int32_t ReadRoot() override;

 private:
  WideString Compose(bool AsPretty);
};

// UPDATETEXT: the columns are analysed as text columns; the offset and length,
// the inserted data and the source stand on lines of their own under the
// destination.
class TMssqlUpdateText : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlUpdateText, TLzNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlUpdateText)
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override;
  void ApplyLinebreaks() override;

 protected:
  int32_t ReadRoot() override;

 private:
  WideString Compose(bool AsPretty);
};
