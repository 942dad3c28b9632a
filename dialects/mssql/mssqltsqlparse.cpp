// Rule-action helpers of the T-SQL statements (lzyaccmssqltsql.y): node
// builders and the raw token collection.
#include <algorithm>

#include "core/lzstmttypes.h"
#include "dialects/mssql/mssqlcmds.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/dbcmds.h"

namespace mssqltsqlparse {

using namespace mssql;

// The kinds of _TMssqlDummyStmt whose statement words are collected raw (DBCC
// through READTEXT are one run of tags).
bool IsDummyTag(uint16_t Tag) {
  // CollectRawTokens uses the dummy check for one thing only: it lets a bare ELSE count as an IF
  // statement start for these nodes, so that an ELSE ends their collection.
  return Tag == ntMssqlDummyStmt || (Tag >= ntMssqlDbcc && Tag <= ntMssqlReadText);
}

// Whether a statement that starts at T ends the collection into Node. Kept
// inside: a statement word directly after WITH (ALTER DATABASE ... WITH
// ROLLBACK IMMEDIATE), SET in an ALTER stub (ALTER DATABASE ... SET ...), in
// REVOKE every word before its TO or FROM (REVOKE SELECT ON t FROM u), and IF
// right after a dropped object's kind (DROP DEFAULT IF EXISTS d).
bool EndsCollection(TLz_Node* Node, int32_t Type, const TSourceToken* Prev, bool SeenToOrFrom) {
  // GO is tested before the WITH exception, so GO ends the collection even when it comes right
  // after WITH.
  if (Type == stMssqlGo) return true;
  // With a null Prev the WITH exception does not apply, and the remaining rules decide.
  if (Prev != nullptr && Prev->TokenCode == kwWITH) return false;
  const uint16_t tag = Node->Nodetype;
  // CREATE SCHEMA holds its CREATE TABLE, CREATE VIEW and GRANT statements.
  if (tag == ntMssqlSchemaCollecting) return false;
  // SeenToOrFrom is set by CollectRawTokens once a TO or FROM has been added outside parentheses.
  // Until then every statement word stays in REVOKE, for example the SELECT of REVOKE SELECT ON t
  // FROM u.
  if (tag == ntMssqlRevoke && !SeenToOrFrom) return false;
  // DROP <kind> IF EXISTS: the IF belongs to the DROP, as the recogniser reads it.
  if (Type == stMssqlIf && Prev != nullptr) {
    // The exception holds only when the node has exactly two own tokens, DROP and the kind word
    // just read as Prev. So DROP DEFAULT IF stays together, but after DROP DEFAULT d (three
    // tokens) an IF ends the collection.
    TSourceTokenList* own = Node->GetTokenList();
    if (own->GetCount() == 2 && own->GetSourceTokens(0)->TokenCode == kwDROP && own->GetSourceTokens(1) == Prev)
      return false;
  }
  // SET stays only in a stub whose first own token is ALTER. An empty stub, or one starting with
  // another word, ends at SET.
  if (tag == ntMssqlStmtStub && Type == stMssqlSet) {
    TSourceTokenList* own = Node->GetTokenList();
    if (own->GetCount() > 0 && own->GetSourceTokens(0)->TokenCode == kwALTER) return false;
  }
  return true;
}

}  // namespace mssqltsqlparse

using namespace mssqltsqlparse;

// Reads tokens from the scanner and appends the solid ones to Node's own list. It stops at ';', at
// the end of input, or at a statement start that EndsCollection accepts. First is the last token
// the grammar rule already took: it is skipped if read again and is the initial Prev.
void TLzParserMssqlSql::CollectRawTokens(TLz_Node* Node, TSourceToken* First) {
  if (Node == nullptr) return;
  const uint16_t tag = Node->Nodetype;
  const bool dummy = IsDummyTag(tag);
  // A look-ahead the loop already read is the first token to look at. After
  // DROP and the error token, the word that recovery dropped is read again.
  bool pending = Lookahead >= 0;
  // Position steps back one token, never below zero, so the next fetch returns the word that error
  // recovery dropped.
  if (tag == ntMssqlDropError && !pending) Position = std::max(Position - 1, 0);
  const TSourceToken* prev = First;
  bool seenToOrFrom = false;
  int depth = 0;
  while (true) {
    // A non-negative Lookahead is used once and then cleared; after that every token comes from
    // the scanner. A negative scanner code is treated as 0.
    int32_t code = pending ? Lookahead : FetchToken(false);
    pending = false;
    if (code < 0) code = 0;
    // The code just read stays as the parser's look-ahead, so on a ';' return the grammar sees the
    // ';' next without fetching it again.
    Lookahead = code;
    if (code == kYyEndOfInput) {
      // At the end of input the end code stays the look-ahead, so the grammar reads the end next.
      LastConsumedIndex = Position - 2;
      return;
    }
    TSourceToken* t = CurrentToken;
    // Null tokens, blanks, comments and a second reading of First are skipped, and prev is left
    // unchanged.
    if (t == nullptr || !t->IsSolid() || t == First) continue;
    if (t->TokenType == ttSemicolon) return;  // the ';' stays the look-ahead
    // Within parentheses nothing starts a statement: WAITFOR (SELECT ...).
    if (t->TokenType == ttLeftParenthesis || depth > 0) {
      // A ')' read at depth 0 does not enter this branch, because it is not a '(' and depth is 0.
      // So depth never goes below zero, and an unmatched ')' is checked like any other word.
      if (t->TokenType == ttLeftParenthesis) ++depth;
      if (t->TokenType == ttRightParenthesis) --depth;
      Node->GetTokenList()->Add(t);
      prev = t;
      continue;
    }
    int32_t type = MssqlStatementTypeAt(*SqlCmds(), t);
    if (type == stUnknown) {
      // Words that MssqlStatementTypeAt does not classify get a type here. A label and BEGIN or
      // END end the collection as a label or a block. ELSE counts only for dummy nodes.
      if (t->TokenCode == TLzLexerMssql::cLabel) type = stMssqlLabel;
      else if (t->TokenCode == kwEND || t->TokenCode == kwBEGIN) type = stMssqlBlock;
      else if (dummy && t->TokenCode == kwELSE) type = stMssqlIf;
    }
    if (type != stUnknown && EndsCollection(Node, type, prev, seenToOrFrom)) {
      // The token is read again as the start of the next statement.
      Lookahead = -1;
      // Lookahead of -1 makes the grammar fetch again. Stepping Position back makes that fetch
      // return this same token as the first word of the next statement, and LastConsumedIndex
      // stays one before it.
      Position = std::max(Position - 1, 0);
      LastConsumedIndex = Position - 1;
      return;
    }
    // TO and FROM are only noticed outside parentheses, because the parenthesis branch continues
    // before reaching this line.
    if (t->TokenCode == kwTO || t->TokenCode == kwFROM) seenToOrFrom = true;
    Node->GetTokenList()->Add(t);
    prev = t;
  }
}

// Copies the rule's parts into a new EXECUTE node. Module is kept as ProcedureRef only when it is
// a TLz_DummyNode; any other node leaves ProcedureRef null.
_TMssqlExecute* TLzParserMssqlSql::Execute(TSourceToken* Exec, TSourceToken* StatusVar,
                                            TSourceToken* Assign, TLz_Node* Module,
                                            TLz_List* Arguments, TSourceToken* With,
                                            TSourceToken* Option) {
  auto* n = NewNode<_TMssqlExecute>();
  n->ExecKeyword = Exec;
  n->ReturnStatusVar = StatusVar;
  n->AssignToken = Assign;
  n->ProcedureRef = dynamic_cast<TLz_DummyNode*>(Module);
  n->Arguments = Arguments;
  n->WithKeyword = With;
  n->OptionToken = Option;
  return n;
}

_TMssqlSet* TLzParserMssqlSql::SetNode(uint8_t Kind, TSourceToken* Set, TSourceToken* Variable,
                                        TSourceToken* Dot, TSourceToken* Method,
                                        TSourceToken* Assign) {
  auto* n = NewNode<_TMssqlSet>();
  n->SetKind = Kind;
  n->SetKeyword = Set;
  n->AssignToken = Assign;
  // The variable becomes a name node. With a method, Dot and the method token form a second part
  // (@v.Method). Without a variable the field keeps the value NewNode gave it.
  if (Variable != nullptr) n->Variable = Method != nullptr ? Attr(Variable, Dot, List(Method)) : Attr(Variable);
  return n;
}

_TMssqlFetch* TLzParserMssqlSql::Fetch(TSourceToken* FetchToken, TLz_Node* Orientation,
                                        TSourceToken* Global, TSourceToken* Cursor,
                                        TLz_Node* Into) {
  auto* n = NewNode<_TMssqlFetch>();
  // FETCH and, when written, GLOBAL go to the node's own tokens, where TMssqlFetch::TextForm reads
  // them at index 0 and 1.
  AddTokens(n, {FetchToken, Global});
  n->Orientation = Orientation;
  n->IsGlobal = Global != nullptr ? 1 : 0;
  n->CursorName = Cursor;
  n->IntoClause = Into;
  return n;
}

TLz_DummyNode* TLzParserMssqlSql::Orientation(int32_t Kind, TSourceToken* Word,
                                              TSourceToken* Offset, TSourceToken* From) {
  // Offset is kept both as Item1 and among the own tokens, after Word and before From.
  TLz_DummyNode* h = Holder(Kind);
  h->Item1 = Offset;
  AddTokens(h, {Word, Offset, From});
  return h;
}

_TMssqlDummyStmt* TLzParserMssqlSql::CursorCommand(uint16_t Tag, TSourceToken* Command,
                                                    TSourceToken* Global, TSourceToken* Cursor,
                                                    TSourceToken* Name) {
  auto* n = NewNode<_TMssqlDummyStmt>();
  // The caller's tag replaces the node type, so one builder serves OPEN, CLOSE and DEALLOCATE. The
  // command and GLOBAL become own tokens 0 and 1, and the printer reads index 1 only when IsGlobal
  // is set.
  n->Nodetype = Tag;
  AddTokens(n, {Command, Global});
  n->IsGlobal = Global != nullptr;
  n->CursorToken = Cursor;
  n->CursorName = Name;
  return n;
}

_TMssqlGrant* TLzParserMssqlSql::Grant(int32_t Form, TSourceToken* GrantToken, TSourceToken* All,
                                        TSourceToken* Privileges, TSourceToken* To,
                                        TLz_List* Grantees, TLz_Node* WithClause) {
  auto* n = NewNode<_TMssqlGrant>();
  n->GrantForm = Form;
  n->GrantToken = GrantToken;
  n->AllToken = All;
  n->PrivilegesToken = Privileges;
  n->ToToken = To;
  n->Grantees = Grantees;
  // A WITH clause holder gives its Node1 as the WITH GRANT OPTION part and its Attr as the AS
  // part. A null or non-holder clause leaves both unset.
  if (auto* w = dynamic_cast<TLz_DummyNode*>(WithClause)) {
    n->WithGrantOption = w->Node1;
    n->AsClause = w->Attr;
  }
  return n;
}

_TMssqlDummyStmt* TLzParserMssqlSql::TranCommand(uint16_t Tag, int32_t Kind,
                                                  TSourceToken* Command, TSourceToken* Second,
                                                  TSourceToken* Name) {
  auto* n = NewNode<_TMssqlDummyStmt>();
  n->Nodetype = Tag;
  n->TranKind = Kind;
  // The command and its optional second keyword become own tokens 0 and 1.
  // TMssqlTranCommand::ReadRoot uses TranKind to tell whether token 1 is WORK or TRAN.
  AddTokens(n, {Command, Second});
  n->TransactionName = Name;
  return n;
}

TLz_Node* TLzParserMssqlSql::DropNames(uint16_t Tag, TSourceToken* Drop, TSourceToken* Kind,
                                       TLz_List* Names) {
  _TMssqlDropNames* n = nullptr;
  // Only ntMssqlDropView makes a view node; every other tag makes a table node. Both share the
  // _TMssqlDropNames fields set below.
  if (Tag == ntMssqlDropView)
    n = NewNode<_TMssqlDropView>();
  else
    n = NewNode<_TMssqlDropTable>();
  n->DropToken = Drop;
  n->KindToken = Kind;
  n->Names = Names;
  return n;
}

// Tag is ignored. Drop and Kind are stored in the fields and also as own tokens, from which the
// DROP object statement prints its text.
_TMssqlDropDbObject* TLzParserMssqlSql::DbObjectNode(uint16_t /*Tag*/, TSourceToken* Drop,
                                                      TSourceToken* Kind) {
  auto* n = NewNode<_TMssqlDropDbObject>();
  n->DropToken = Drop;
  n->ObjectKind = Kind;
  AddTokens(n, {Drop, Kind});
  return n;
}

TLz_Node* TLzParserMssqlSql::Stub(std::initializer_list<TSourceToken*> Words, TSourceToken* Last) {
  auto* n = NewNode<_TMssqlStmtStub>();
  // The given words come first. CollectRawTokens then appends what follows, with Last as the token
  // skipped if read again.
  AddTokens(n, Words);
  CollectRawTokens(n, Last);
  return n;
}

TLz_Node* TLzParserMssqlSql::SchemaStub(TSourceToken* Create, TSourceToken* Schema) {
  auto* n = NewNode<_TMssqlStmtStub>();
  AddTokens(n, {Create, Schema});
  // Collected up to ';' or the end of the input, through any statement words.
  n->Nodetype = ntMssqlSchemaCollecting;
  // While the node carries the collecting tag, EndsCollection keeps every statement word except
  // GO, so only GO, ';' or the end of input stop it.
  CollectRawTokens(n, Schema);
  // The stub tag is restored after collecting, so the node is read and printed as an ordinary
  // stub.
  n->Nodetype = ntMssqlStmtStub;
  return n;
}

TLz_Node* TLzParserMssqlSql::Captured(uint16_t Tag, TSourceToken* Keyword) {
  auto* n = NewNode<_TMssqlDummyStmt>();
  n->Nodetype = Tag;
  AddTokens(n, {Keyword});
  // The keyword is both the first own token and the token CollectRawTokens skips if it is read
  // again.
  CollectRawTokens(n, Keyword);
  return n;
}

_TMssqlBeginDialogWithOption* TLzParserMssqlSql::DialogOptions(TLz_Node* First,
                                                                TSourceToken* Comma1,
                                                                TLz_Node* Lifetime,
                                                                TSourceToken* Comma2,
                                                                TLz_Node* Encryption) {
  // First is taken as the option node that collects all three options. The lifetime and encryption
  // fields of the later nodes are copied into it, each comma only together with its option. A null
  // Lifetime or Encryption leaves First's fields as they were.
  auto* o = static_cast<_TMssqlBeginDialogWithOption*>(First);
  if (auto* l = static_cast<_TMssqlBeginDialogWithOption*>(Lifetime)) {
    o->LifetimeComma = Comma1;
    o->LifetimeToken = l->LifetimeToken;
    o->LifetimeEquals = l->LifetimeEquals;
    o->LifetimeValue = l->LifetimeValue;
  }
  if (auto* e = static_cast<_TMssqlBeginDialogWithOption*>(Encryption)) {
    o->EncryptionComma = Comma2;
    o->EncryptionToken = e->EncryptionToken;
    o->EncryptionEquals = e->EncryptionEquals;
    o->EncryptionValue = e->EncryptionValue;
  }
  return o;
}

_TMssqlBeginDialog* TLzParserMssqlSql::BeginDialog(std::initializer_list<TSourceToken*> Head,
                                                    TSourceToken* Comma, TSourceToken* Broker,
                                                    TLz_Node* Contract, TLz_Node* Options) {
  auto* n = NewNode<_TMssqlBeginDialog>();
  size_t i = 0;
  // Head tokens are stored in order up to Head's fixed size. Extra tokens are dropped, and slots
  // with no token keep the values NewNode gave them.
  for (TSourceToken* t : Head)
    if (i < n->Head.size()) n->Head[i++] = t;
  n->CommaToken = Comma;
  n->BrokerInstance = Broker;
  // A contract holder gives ON, CONTRACT and the contract name as Item1 to Item3. A null or
  // non-holder contract leaves those fields unset.
  if (auto* c = dynamic_cast<TLz_DummyNode*>(Contract)) {
    n->OnToken = static_cast<TSourceToken*>(c->Item1);
    n->ContractToken = static_cast<TSourceToken*>(c->Item2());
    n->ContractName = static_cast<TSourceToken*>(c->Item3());
  }
  n->Options = Options;
  return n;
}

