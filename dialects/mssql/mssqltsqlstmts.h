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
#include "statements/sqlstatement.h"

// Base of the classes below: the root must carry one of the class's node tags;
// a missing root or one of another tag is recorded as an error and answers -1.
class TMssqlNodeStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TMssqlNodeStatement, TCustomSqlStatement)

  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // SqlDesc := the plain text of TextForm.
  void BuildSqlDesc() override;
  // Through the class's printer when it has one, else the pretty text of
  // TextForm (the statement parsed first).
  WideString GetAsPrettyText() override;
  // The parts of TextForm; a statement without a parse tree walks its tokens.
  bool ForEachChild(TLzChildFn Fn) override;
  // The statement's text, or its parts in text order in walk mode. The base
  // walks the root's parts.
  virtual void TextForm(TLzTextForm& L);
  // TextForm's text in Mode, bounded in nesting depth.
  WideString TextFormText(TLzTextForm::TMode Mode);
  // The parse tree's root as its node class N: the statement reads the node's
  // fields through it; nil without a root or for a root of another class.
  template <class N>
  N* RootAs() const {
    return dynamic_cast<N*>(Root);
  }

 protected:
  // Whether a root of this tag is the class's own: its row's root tag or one
  // of its node rows' (mssqlstmtclasses.inc).
  bool OwnsTag(uint16_t Tag) const { return MssqlClassReadsTag(NodeClass(), Tag); }
  // Takes the node's fields over; 0 or -1.
  virtual int32_t ReadRoot() { return 0; }
  // Clears the fields that refer into the parse tree or to what an analysis
  // made: at every reset of the model and when the parse's nodes are freed.
  virtual void ClearModelFields() {}
  void ResetModel() override;
  void ForgetParseNodes() override;
};

// A statement of a node class with its own text.
#define TESSARO_MSSQL_NODE_STATEMENT(Cls)            \
  class Cls : public TMssqlNodeStatement {           \
    LZ_STATEMENT_CLASS(Cls, TMssqlNodeStatement)     \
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
// around a ".", up to the first ";".
TESSARO_MSSQL_NODE_STATEMENT(TMssqlDropDbObject)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlUpdateStatistics)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlStmtStub)
// CONTINUE and BREAK: their keyword.
TESSARO_MSSQL_NODE_STATEMENT(TMssqlContinue)
TESSARO_MSSQL_NODE_STATEMENT(TMssqlBreak)

#undef TESSARO_MSSQL_NODE_STATEMENT

// RAISERROR: the arguments laid out under the keyword, the options under WITH.
class TMssqlRaiserror : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlRaiserror, TMssqlNodeStatement)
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
class TMssqlGrant : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlGrant, TMssqlNodeStatement)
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
class TMssqlFetch : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlFetch, TMssqlNodeStatement)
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
class TMssqlDropTable : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlDropTable, TMssqlNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlDropTable)
  void TextForm(TLzTextForm& L) override;

  // The first name of the list.
  TLz_Node* FirstTable = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override { FirstTable = nullptr; }
};

class TMssqlDropView : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlDropView, TMssqlNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlDropView)
  void TextForm(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() override;
};

// TRUNCATE TABLE: the name is analysed as a table name.
class TMssqlTruncateTable : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlTruncateTable, TMssqlNodeStatement)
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
class TMssqlBeginDialog : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlBeginDialog, TMssqlNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlBeginDialog)
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
};

// SEND ON CONVERSATION: MESSAGE TYPE and the body on lines of their own.
class TMssqlSendOnConversation : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlSendOnConversation, TMssqlNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlSendOnConversation)
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
};

// GOTO label: its raw text is GOTO and the label, one blank between.
class TMssqlGoTo : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlGoTo, TMssqlNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlGoTo)
  void TextForm(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() override;
};

// A label (name:): its raw text is its tokens without comments.
class TMssqlLabel : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlLabel, TMssqlNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlLabel)
  void TextForm(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() override;
};

// WITH ... AS query: the query a select statement of its own, owned here.
class TMssqlWithas : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlWithas, TMssqlNodeStatement)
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
class TMssqlBeginTran : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlBeginTran, TMssqlNodeStatement)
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
class TMssqlTranCommand : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlTranCommand, TMssqlNodeStatement)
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
class TMssqlSet : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlSet, TMssqlNodeStatement)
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
class TMssqlExecute : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlExecute, TMssqlNodeStatement)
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
class TMssqlCreateTrigger : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlCreateTrigger, TMssqlNodeStatement)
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
class TMssqlBulkInsert : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlBulkInsert, TMssqlNodeStatement)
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
class TMssqlUpdateText : public TMssqlNodeStatement {
  LZ_STATEMENT_CLASS(TMssqlUpdateText, TMssqlNodeStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TMssqlUpdateText)
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override;
  void ApplyLinebreaks() override;

 protected:
  int32_t ReadRoot() override;

 private:
  WideString Compose(bool AsPretty);
};
