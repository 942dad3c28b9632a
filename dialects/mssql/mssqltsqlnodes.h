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

// SET: 1 variable assignment, 2 cursor assignment, 3 option statement (its
// tokens collected raw into the own token list), 4 method call on a variable.
class _TMssqlSet : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlSet, _TMssqlElement)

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
class _TMssqlExecuteAs : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlExecuteAs, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* ExecToken = nullptr;
  TSourceToken* AsToken = nullptr;
  TSourceToken* KindToken = nullptr;
  TSourceToken* EqualsToken = nullptr;
  TSourceToken* NameToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* NoToken = nullptr;
  TSourceToken* RevertToken = nullptr;
  TSourceToken* CookieName = nullptr;
  TSourceToken* IntoToken = nullptr;
  TSourceToken* CookieVariable = nullptr;
};

// REVERT [WITH COOKIE = @v].
class _TMssqlRevert : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlRevert, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* RevertToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* CookieName = nullptr;
  TSourceToken* EqualsToken = nullptr;
  TSourceToken* CookieVariable = nullptr;
};

// GRANT: form 1 statement permissions (no ON), form 2 object privileges.
class _TMssqlGrant : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlGrant, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  int32_t GrantForm = 0;
  TSourceToken* GrantToken = nullptr;
  TSourceToken* AllToken = nullptr;
  TSourceToken* PrivilegesToken = nullptr;
  TSourceToken* ToToken = nullptr;
  TLz_List* StatementPermissions = nullptr;  // holders of two words
  TLz_List* Privileges = nullptr;            // holders of one word
  TLz_List* Grantees = nullptr;
  // Kind 0 ON name; 1 ( columns ) ON name; 2 ON name ( columns ): ON in Item1,
  // the name in Node1, the columns in List1, the parentheses in its tokens.
  TLz_Node* OnClause = nullptr;
  TLz_Node* WithGrantOption = nullptr;  // holder of WITH, GRANT, OPTION
  TLz_Node* AsClause = nullptr;         // holder of AS and the name
};

// BEGIN [DISTRIBUTED] TRAN|TRANSACTION [name] [WITH MARK ['description']].
class _TMssqlBeginTran : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlBeginTran, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* BeginToken = nullptr;
  TSourceToken* TranToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* MarkToken = nullptr;
  TSourceToken* MarkDescription = nullptr;
  TSourceToken* DistributedToken = nullptr;
  TSourceToken* TransactionName = nullptr;
};

// RAISERROR: form 1 ( arguments ) [WITH options], 2 two variables, 3 a message
// number and values.
class _TMssqlRaiserror : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlRaiserror, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* RaiserrorToken = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TSourceToken* WithToken = nullptr;
  TLz_List* Arguments = nullptr;
  TLz_List* Options = nullptr;
  TSourceToken* CommaToken = nullptr;
  TLz_List* Values = nullptr;
  int32_t Form = 0;
  TSourceToken* FirstToken = nullptr;
  TSourceToken* SecondVariable = nullptr;
};

// FETCH [orientation FROM] [GLOBAL] cursor [INTO variables]. The FETCH and
// GLOBAL keywords are in the own token list.
class _TMssqlFetch : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlFetch, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  // Holder: kind 1 NEXT .. 7 RELATIVE, the offset in Item1, the words in its tokens.
  TLz_Node* Orientation = nullptr;
  TSourceToken* CursorName = nullptr;
  uint8_t IsGlobal = 0;
  // Holder: the variables in List1, INTO in its tokens.
  TLz_Node* IntoClause = nullptr;
};

// DROP TABLE / DROP VIEW / DROP PROCEDURE names.
class _TMssqlDropNames : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDropNames, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* DropToken = nullptr;
  TSourceToken* KindToken = nullptr;  // TABLE, VIEW, PROCEDURE or PROC
  TLz_List* Names = nullptr;
};

class _TMssqlDropTable : public _TMssqlDropNames {
  LZ_NODE_CLASS(_TMssqlDropTable, _TMssqlDropNames)
};

class _TMssqlDropView : public _TMssqlDropNames {
  LZ_NODE_CLASS(_TMssqlDropView, _TMssqlDropNames)
};

// One index of DROP INDEX: name [ON table].
class _TMssqlDropIndexItem : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDropIndexItem, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TLz_Node* IndexName = nullptr;
  TLz_Node* TableName = nullptr;
  TSourceToken* OnToken = nullptr;
};

class _TMssqlDropIndex : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDropIndex, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* DropToken = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TSourceToken* WithToken = nullptr;
  TLz_List* Items = nullptr;    // _TMssqlDropIndexItem nodes
  TLz_List* Options = nullptr;  // holders of their tokens
};

// DROP of another object kind; the rest of its tokens collected raw.
class _TMssqlDropDbObject : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDropDbObject, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* DropToken = nullptr;
  TSourceToken* ObjectKind = nullptr;
};

// UPDATE STATISTICS; its tokens collected raw.
class _TMssqlUpdatestatistics : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlUpdatestatistics, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* UpdateToken = nullptr;
  TSourceToken* StatisticsToken = nullptr;
};

// A statement known by its first words only (ALTER LOGIN ..., CREATE USER ...,
// KILL ...): its tokens.
class _TMssqlStmtStub : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlStmtStub, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;
};

class _TMssqlTruncateTable : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlTruncateTable, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* TruncateToken = nullptr;
  TSourceToken* TableToken = nullptr;
  TLz_Node* TableName = nullptr;
};

class _TMssqlBeginDialogWithOption : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlBeginDialogWithOption, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* WithToken = nullptr;
  TSourceToken* RelatedKind = nullptr;
  TSourceToken* RelatedEquals = nullptr;
  TSourceToken* RelatedHandle = nullptr;
  TSourceToken* LifetimeComma = nullptr;
  TSourceToken* LifetimeToken = nullptr;
  TSourceToken* LifetimeEquals = nullptr;
  TSourceToken* LifetimeValue = nullptr;
  TSourceToken* EncryptionComma = nullptr;
  TSourceToken* EncryptionToken = nullptr;
  TSourceToken* EncryptionEquals = nullptr;
  TSourceToken* EncryptionValue = nullptr;
};

class _TMssqlBeginDialog : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlBeginDialog, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  // BEGIN, DIALOG, CONVERSATION, handle, FROM, SERVICE, initiator, TO, SERVICE, target.
  std::array<TSourceToken*, 10> Head{};
  TSourceToken* CommaToken = nullptr;
  TSourceToken* BrokerInstance = nullptr;
  TSourceToken* OnToken = nullptr;
  TSourceToken* ContractToken = nullptr;
  TSourceToken* ContractName = nullptr;
  TLz_Node* Options = nullptr;  // a _TMssqlBeginDialogWithOption
};

class _TMssqlSendOnConversation : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlSendOnConversation, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* SendToken = nullptr;
  TSourceToken* OnToken = nullptr;
  TSourceToken* ConversationToken = nullptr;
  TSourceToken* Handle = nullptr;
  TSourceToken* MessageToken = nullptr;
  TSourceToken* TypeToken = nullptr;
  TSourceToken* MessageType = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TLz_Node* MessageBody = nullptr;
};

class _TMssqlEndConversation : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlEndConversation, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* EndToken = nullptr;
  TSourceToken* ConversationToken = nullptr;
  TSourceToken* Handle = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* ErrorToken = nullptr;
  TSourceToken* ErrorEquals = nullptr;
  TSourceToken* ErrorCode = nullptr;
  TSourceToken* DescriptionToken = nullptr;
  TSourceToken* DescriptionEquals = nullptr;
  TSourceToken* Description = nullptr;
  TSourceToken* CleanupToken = nullptr;
};

// CREATE or ALTER TRIGGER name ON table [WITH ENCRYPTION] FOR|AFTER|INSTEAD OF
// events [WITH APPEND] [NOT FOR REPLICATION] AS body.
class _TMssqlCreatetrigger : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlCreatetrigger, _TMssqlElement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* CreateToken = nullptr;
  TSourceToken* TriggerKeyword = nullptr;
  TSourceToken* OnKeyword = nullptr;
  TSourceToken* AsKeyword = nullptr;
  TLz_Node* Timing = nullptr;             // holder: FOR, AFTER or INSTEAD (Item1), OF (Item2)
  TLz_Node* TriggerName = nullptr;        // a TLz_Attr
  TLz_Node* TableName = nullptr;          // a TLz_Attr
  TLz_Node* WithOption = nullptr;         // holder: WITH, the option word
  TLz_Node* AppendOption = nullptr;       // holder: WITH, APPEND
  TLz_Node* NotForReplication = nullptr;  // holder: NOT, FOR, REPLICATION
  TLz_List* BodyStatements = nullptr;     // _TMssqlStmt wrappers
  TLz_List* Events = nullptr;             // INSERT, UPDATE, DELETE tokens
};

// WITH and the options of a procedure or function: each option a holder with
// its kind (1 RECOMPILE, 2 ENCRYPTION, 3 the others) and its words as its own
// tokens, every later one with the ',' before it as its separator.
class _TMssqlWithFunctionOption : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlWithFunctionOption, _TMssqlElement)
  LZ_NODE_TEXT_FORM

  TSourceToken* WithToken = nullptr;
  TLz_List* OptionList = nullptr;
};
