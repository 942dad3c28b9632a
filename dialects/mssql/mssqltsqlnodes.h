// Parse nodes of the T-SQL statements that the SET, EXECUTE, GRANT, RAISERROR,
// cursor, transaction, DROP and conversation rules of the SQL Server grammar
// build. Each lists its parts in source order (ForEachChild), from which the
// walk, the plain text and the start and end tokens come.
#pragma once

#include <array>

#include "dialects/mssql/mssqlnodes.h"
#include "statements/common/pptext.h"

// Every token of the node's own token list, in order.
void EnumOwnTokens(TLz_Node* Node, TLzChildFn Fn);
// Token Index of the node's own token list; nil outside it.
using pptext::OwnTokenAt;

// Walks of the parts of the T-SQL nodes' field lists.
namespace mssqlwalks {
// A holder's Node1, then its items in order.
void HolderItems(TLz_Node* Holder, TLzChildFn Fn);
// Holders of one or two words (Item1, Item2), each later one after its separator.
void WordHolders(TLz_List* List, TLzChildFn Fn);
// Holders that keep their parts as own tokens, each later one after its separator.
void TokenHolders(TLz_List* List, TLzChildFn Fn);
// The ON clause of GRANT in its three forms (see _TMssqlGrant).
void GrantOnClause(TLz_Node* OnClause, TLzChildFn Fn);
}  // namespace mssqlwalks

// The ten tokens that open BEGIN DIALOG.
using TMssqlDialogHead = std::array<TSourceToken*, 10>;

// SET: 1 variable assignment, 2 cursor assignment, 3 option statement (its
// tokens collected raw into the own token list), 4 method call on a variable.
class _TMssqlSet : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlSet, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlSet)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* SetKeyword = nullptr;
  TSourceToken* AssignToken = nullptr;
  TSourceToken* CursorKeyword = nullptr;
  TSourceToken* ForKeyword = nullptr;
  // Scope, scroll, type, lock and warning options, each nil when absent.
  std::array<TSourceToken*, 5> CursorOptions{};
  TLz_Node* MethodCall = nullptr;  // a TLz_FuncCall
  TLz_Node* ValueExpr = nullptr;
  TLz_Node* CursorQuery = nullptr;
  uint8_t SetKind = 0;
  TLz_Node* Variable = nullptr;  // a TLz_Attr
};

// EXECUTE AS CALLER | USER = 'name' | LOGIN = 'name' [WITH NO REVERT | WITH COOKIE INTO @v].
#define _TMssqlExecuteAs_FIELDS(T, N, P, V) \
  T(ExecToken) T(AsToken) T(KindToken) T(EqualsToken) T(NameToken) T(WithToken) T(NoToken) \
  T(RevertToken) T(CookieName) T(IntoToken) T(CookieVariable)
class _TMssqlExecuteAs : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlExecuteAs, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlExecuteAs)

  LZ_NODE_FIELDS(_TMssqlExecuteAs)
};

// REVERT [WITH COOKIE = @v].
#define _TMssqlRevert_FIELDS(T, N, P, V) \
  T(RevertToken) T(WithToken) T(CookieName) T(EqualsToken) T(CookieVariable)
class _TMssqlRevert : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlRevert, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlRevert)

  LZ_NODE_FIELDS(_TMssqlRevert)
};

// GRANT: form 1 statement permissions (no ON), form 2 object privileges.
#define _TMssqlGrant_FIELDS(T, N, P, V) \
  V(int32_t, GrantForm, 0) \
  T(GrantToken) T(AllToken) T(PrivilegesToken) \
  P(TLz_List*, StatementPermissions, mssqlwalks::WordHolders) /* holders of two words */ \
  P(TLz_List*, Privileges, mssqlwalks::WordHolders)           /* holders of one word */ \
  /* Kind 0 ON name; 1 ( columns ) ON name; 2 ON name ( columns ): ON in Item1, */ \
  /* the name in Node1, the columns in List1, the parentheses in its tokens. */ \
  P(TLz_Node*, OnClause, mssqlwalks::GrantOnClause) \
  T(ToToken) \
  P(TLz_List*, Grantees, LzWalkNodes) \
  P(TLz_Node*, WithGrantOption, mssqlwalks::HolderItems) /* holder of WITH, GRANT, OPTION */ \
  P(TLz_Node*, AsClause, mssqlwalks::HolderItems)        /* holder of AS and the name */
class _TMssqlGrant : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlGrant, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlGrant)

  LZ_NODE_FIELDS(_TMssqlGrant)
};

// BEGIN [DISTRIBUTED] TRAN|TRANSACTION [name] [WITH MARK ['description']].
#define _TMssqlBeginTran_FIELDS(T, N, P, V) \
  T(BeginToken) T(DistributedToken) T(TranToken) T(TransactionName) T(WithToken) T(MarkToken) \
  T(MarkDescription)
class _TMssqlBeginTran : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlBeginTran, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlBeginTran)

  LZ_NODE_FIELDS(_TMssqlBeginTran)
};

// RAISERROR: form 1 ( arguments ) [WITH options], 2 two variables, 3 a message
// number and values.
#define _TMssqlRaiserror_FIELDS(T, N, P, V) \
  T(RaiserrorToken) T(OpenParen) P(TLz_List*, Arguments, LzWalkNodes) T(CloseParen) \
  T(WithToken) P(TLz_List*, Options, LzWalkTokens) \
  T(FirstToken) T(SecondVariable) T(CommaToken) P(TLz_List*, Values, LzWalkNodes) \
  V(int32_t, Form, 0)
class _TMssqlRaiserror : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlRaiserror, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlRaiserror)

  LZ_NODE_FIELDS(_TMssqlRaiserror)
};

// FETCH [orientation FROM] [GLOBAL] cursor [INTO variables]. The FETCH and
// GLOBAL keywords are in the own token list.
class _TMssqlFetch : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlFetch, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlFetch)

  bool ForEachChild(TLzChildFn Fn) override;

  // Holder: kind 1 NEXT .. 7 RELATIVE, the offset in Item1, the words in its tokens.
  TLz_Node* Orientation = nullptr;
  TSourceToken* CursorName = nullptr;
  uint8_t IsGlobal = 0;
  // Holder: the variables in List1, INTO in its tokens.
  TLz_Node* IntoClause = nullptr;
};

// WITH definition AS query: WITH and AS in the own token list.
class _TMssqlWithas : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlWithas, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlWithas)

  bool ForEachChild(TLzChildFn Fn) override;

  TLz_Node* CteDefinition = nullptr;
  TLz_Node* QueryNode = nullptr;
};

// DROP TABLE / DROP VIEW / DROP PROCEDURE names.
#define _TMssqlDropNames_FIELDS(T, N, P, V) \
  T(DropToken) \
  T(KindToken) /* TABLE, VIEW, PROCEDURE or PROC */ \
  P(TLz_List*, Names, LzWalkNodes)
class _TMssqlDropNames : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDropNames, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlDropNames)

  LZ_NODE_FIELDS(_TMssqlDropNames)
};

class _TMssqlDropTable : public _TMssqlDropNames {
  LZ_NODE_CLASS(_TMssqlDropTable, _TMssqlDropNames)
  LZ_NO_DESTRUCTOR(_TMssqlDropTable)
};

class _TMssqlDropView : public _TMssqlDropNames {
  LZ_NODE_CLASS(_TMssqlDropView, _TMssqlDropNames)
  LZ_NO_DESTRUCTOR(_TMssqlDropView)
};

// One index of DROP INDEX: name [ON table].
#define _TMssqlDropIndexItem_FIELDS(T, N, P, V) \
  N(IndexName) T(OnToken) N(TableName)
class _TMssqlDropIndexItem : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDropIndexItem, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlDropIndexItem)

  LZ_NODE_FIELDS(_TMssqlDropIndexItem)
};

#define _TMssqlDropIndex_FIELDS(T, N, P, V) \
  T(DropToken) T(IndexToken) \
  P(TLz_List*, Items, LzWalkNodes) /* _TMssqlDropIndexItem nodes */ \
  T(WithToken) T(OpenParen) \
  P(TLz_List*, Options, mssqlwalks::TokenHolders) /* holders of their tokens */ \
  T(CloseParen)
class _TMssqlDropIndex : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDropIndex, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlDropIndex)

  LZ_NODE_FIELDS(_TMssqlDropIndex)
};

// DROP of another object kind; the rest of its tokens collected raw.
class _TMssqlDropDbObject : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDropDbObject, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlDropDbObject)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* DropToken = nullptr;
  TSourceToken* ObjectKind = nullptr;
};

// UPDATE STATISTICS; its tokens collected raw.
class _TMssqlUpdatestatistics : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlUpdatestatistics, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlUpdatestatistics)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* UpdateToken = nullptr;
  TSourceToken* StatisticsToken = nullptr;
};

// A statement known by its first words only (ALTER LOGIN ..., CREATE USER ...,
// KILL ...): its tokens.
class _TMssqlStmtStub : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlStmtStub, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlStmtStub)

  bool ForEachChild(TLzChildFn Fn) override;
};

#define _TMssqlTruncateTable_FIELDS(T, N, P, V) \
  T(TruncateToken) T(TableToken) N(TableName)
class _TMssqlTruncateTable : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlTruncateTable, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlTruncateTable)

  LZ_NODE_FIELDS(_TMssqlTruncateTable)
};

// One option of BULK INSERT ... WITH (...): a word, word = value, or ORDER
// (column [ASC|DESC], ...); it composes its own text.
#define _TMssqlBulkInsertOption_FIELDS(T, N, P, V) \
  T(OptionName) T(EqualsToken) T(OptionValue) T(OpenParen) \
  P(TLz_List*, OrderItems, mssqlwalks::WordHolders) /* holders: column token, ASC/DESC token or nil */ \
  T(CloseParen)
class _TMssqlBulkInsertOption : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlBulkInsertOption, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlBulkInsertOption)

  LZ_NODE_FIELDS(_TMssqlBulkInsertOption)
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;

 private:
  WideString Compose(bool AsPretty);
};

// UPDATETEXT dest.column @ptr offset length [data | src.column @ptr].
class _TMssqlUpdateText : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlUpdateText, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlUpdateText)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* UpdateTextToken = nullptr;
  TSourceToken* DestTextPtr = nullptr;
  TSourceToken* SrcTextPtr = nullptr;
  TSourceToken* InsertedData = nullptr;
  TSourceToken* InsertOffset = nullptr;
  TSourceToken* DeleteLength = nullptr;
  TLz_Node* DestColumn = nullptr;  // a TLz_Attr
  TLz_Node* SrcColumn = nullptr;   // a TLz_Attr
};

// BULK INSERT table FROM 'file' [WITH (option, ...)].
class _TMssqlBulkInsert : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlBulkInsert, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlBulkInsert)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* BulkKeyword = nullptr;
  TSourceToken* InsertKeyword = nullptr;
  TSourceToken* FromKeyword = nullptr;
  TSourceToken* FileName = nullptr;
  TSourceToken* WithKeyword = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TLz_Node* TableNameNode = nullptr;  // a TLz_Attr
  TLz_List* BulkOptions = nullptr;
};

#define _TMssqlBeginDialogWithOption_FIELDS(T, N, P, V) \
  T(WithToken) T(RelatedKind) T(RelatedEquals) T(RelatedHandle) \
  T(LifetimeComma) T(LifetimeToken) T(LifetimeEquals) T(LifetimeValue) \
  T(EncryptionComma) T(EncryptionToken) T(EncryptionEquals) T(EncryptionValue)
// WITH and the dialog options; after a related conversation LIFETIME and
// ENCRYPTION start lines of their own (pretty text, line breaks).
class _TMssqlBeginDialogWithOption : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlBeginDialogWithOption, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlBeginDialogWithOption)

  LZ_NODE_FIELDS(_TMssqlBeginDialogWithOption)
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void ApplyLinebreaks() override;

 private:
  WideString Compose(bool AsPretty);
};

#define _TMssqlBeginDialog_FIELDS(T, N, P, V) \
  /* BEGIN, DIALOG, CONVERSATION, handle, FROM, SERVICE, initiator, TO, SERVICE, target. */ \
  P(TMssqlDialogHead, Head, LzWalkTokenArray) \
  T(CommaToken) T(BrokerInstance) T(OnToken) T(ContractToken) T(ContractName) \
  N(Options) /* a _TMssqlBeginDialogWithOption */
class _TMssqlBeginDialog : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlBeginDialog, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlBeginDialog)

  LZ_NODE_FIELDS(_TMssqlBeginDialog)
};

#define _TMssqlSendOnConversation_FIELDS(T, N, P, V) \
  T(SendToken) T(OnToken) T(ConversationToken) T(Handle) T(MessageToken) T(TypeToken) \
  T(MessageType) T(OpenParen) N(MessageBody) T(CloseParen)
class _TMssqlSendOnConversation : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlSendOnConversation, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlSendOnConversation)

  LZ_NODE_FIELDS(_TMssqlSendOnConversation)
};

#define _TMssqlEndConversation_FIELDS(T, N, P, V) \
  T(EndToken) T(ConversationToken) T(Handle) T(WithToken) T(ErrorToken) T(ErrorEquals) \
  T(ErrorCode) T(DescriptionToken) T(DescriptionEquals) T(Description) T(CleanupToken)
class _TMssqlEndConversation : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlEndConversation, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlEndConversation)

  LZ_NODE_FIELDS(_TMssqlEndConversation)
};

// CREATE or ALTER TRIGGER name ON table [WITH ENCRYPTION] FOR|AFTER|INSTEAD OF
// events [WITH APPEND] [NOT FOR REPLICATION] AS body.
#define _TMssqlCreatetrigger_FIELDS(T, N, P, V) \
  T(CreateToken) T(TriggerKeyword) \
  N(TriggerName) /* a TLz_Attr */ \
  T(OnKeyword) \
  N(TableName) /* a TLz_Attr */ \
  P(TLz_Node*, WithOption, mssqlwalks::HolderItems)        /* holder: WITH, the option word */ \
  P(TLz_Node*, Timing, mssqlwalks::HolderItems)            /* holder: FOR, AFTER or INSTEAD (Item1), OF (Item2) */ \
  P(TLz_List*, Events, LzWalkTokens)                       /* INSERT, UPDATE, DELETE tokens */ \
  P(TLz_Node*, AppendOption, mssqlwalks::HolderItems)      /* holder: WITH, APPEND */ \
  P(TLz_Node*, NotForReplication, mssqlwalks::HolderItems) /* holder: NOT, FOR, REPLICATION */ \
  T(AsKeyword) \
  P(TLz_List*, BodyStatements, LzWalkNodesOnly) /* _TMssqlStmt wrappers */
class _TMssqlCreatetrigger : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlCreatetrigger, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlCreatetrigger)

  LZ_NODE_FIELDS(_TMssqlCreatetrigger)
};

// WITH and the options of a procedure or function: each option a holder with
// its kind (1 RECOMPILE, 2 ENCRYPTION, 3 the others) and its words as its own
// tokens, every later one with the ',' before it as its separator.
class _TMssqlWithFunctionOption : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlWithFunctionOption, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlWithFunctionOption)
  LZ_NODE_TEXT_FORM

  TSourceToken* WithToken = nullptr;
  TLz_List* OptionList = nullptr;
};
