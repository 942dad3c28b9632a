#include "dialects/mssql/mssqltsqlnodes.h"

#include "core/sourcetoken.h"

LZ_DEFINE_NODE(_TMssqlDummyStmt, ntMssqlDummyStmt)
LZ_DEFINE_NODE(_TMssqlSet, ntMssqlSet)
LZ_DEFINE_NODE(_TMssqlExecuteAs, ntMssqlExecuteAs)
LZ_DEFINE_NODE(_TMssqlRevert, ntMssqlRevert)
LZ_DEFINE_NODE(_TMssqlGrant, ntMssqlGrant)
LZ_DEFINE_NODE(_TMssqlBeginTran, ntMssqlBeginTran)
LZ_DEFINE_NODE(_TMssqlRaiserror, ntMssqlRaiserror)
LZ_DEFINE_NODE(_TMssqlFetch, ntMssqlFetch)
LZ_DEFINE_NODE(_TMssqlDropNames, ntMssqlElement)
LZ_DEFINE_NODE(_TMssqlDropTable, ntMssqlDropTable)
LZ_DEFINE_NODE(_TMssqlDropView, ntMssqlDropView)
LZ_DEFINE_NODE(_TMssqlDropIndexItem, ntMssqlDropIndexItem)
LZ_DEFINE_NODE(_TMssqlDropIndex, ntMssqlDropIndex)
LZ_DEFINE_NODE(_TMssqlDropDbObject, ntMssqlDropDbObject)
LZ_DEFINE_NODE(_TMssqlUpdatestatistics, ntMssqlUpdatestatistics)
LZ_DEFINE_NODE(_TMssqlStmtStub, ntMssqlStmtStub)
LZ_DEFINE_NODE(_TMssqlTruncateTable, ntMssqlTruncateTable)
LZ_DEFINE_NODE(_TMssqlBulkInsertOption, ntMssqlElement)
LZ_DEFINE_NODE(_TMssqlBulkInsert, ntMssqlBulkInsert)
LZ_DEFINE_NODE(_TMssqlUpdateText, ntMssqlUpdateText)
LZ_DEFINE_NODE(_TMssqlBeginDialogWithOption, ntMssqlBeginDialogWithOption)
LZ_DEFINE_NODE(_TMssqlBeginDialog, ntMssqlBeginDialog)
LZ_DEFINE_NODE(_TMssqlSendOnConversation, ntMssqlSendOnConversation)
LZ_DEFINE_NODE(_TMssqlEndConversation, ntMssqlEndConversation)
LZ_DEFINE_NODE(_TMssqlCreatetrigger, ntMssqlCreatetrigger)
LZ_DEFINE_NODE(_TMssqlWithFunctionOption, ntMssqlWithFunctionOption)

void EnumOwnTokens(TLz_Node* Node, TLzChildFn Fn) {
  if (Node == nullptr || !Node->TokenList) return;
  for (int i = 0; i < Node->TokenList->GetCount(); ++i) Fn(Node->TokenList->GetSourceTokens(i));
}

namespace mssqltsqlnodes_cpp {

// The parts of a holder of items: Node1, then the items in order.
void EnumHolderItems(TLz_Node* Node, TLzChildFn Fn) {
  auto* h = dynamic_cast<TLz_DummyNode*>(Node);
  if (h == nullptr) return;
  Fn(h->Node1);
  for (TLzVisitedAbs* item : {h->Item1, h->Item2, h->Item3}) Fn(item);
}

// A holder of one or two words in a list, each later one after its separator.
void EnumWordHolders(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    auto* h = dynamic_cast<TLz_DummyNode*>(item);
    if (h == nullptr) continue;
    if (!first) Fn(h->SeparatorToken);
    first = false;
    Fn(h->Item1);
    Fn(h->Item2);
  }
}

// A holder that keeps its parts as own tokens only, in a list with separators.
void EnumTokenHolders(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    auto* h = dynamic_cast<TLz_Node*>(item);
    if (h == nullptr) continue;
    if (!first) Fn(h->SeparatorToken);
    first = false;
    EnumOwnTokens(h, Fn);
  }
}

}  // namespace mssqltsqlnodes_cpp

using namespace mssqltsqlnodes_cpp;

bool _TMssqlDummyStmt::ForEachChild(TLzChildFn Fn) {
  EnumOwnTokens(this, Fn);
  Fn(CursorToken);
  Fn(CursorName);
  Fn(LabelToken);
  Fn(TransactionName);
  return true;
}

bool _TMssqlExecute::ForEachChild(TLzChildFn Fn) {
  Fn(ExecKeyword);
  if (ExecKind == 1) {
    Fn(OwnTokenAt(this, 0));
    EnumTokenList(Arguments, true, Fn);
    Fn(OwnTokenAt(this, 1));
    Fn(AtKeyword);
    Fn(ServerName);
    return true;
  }
  if (ExecKind == 3) {
    Fn(ProcNameToken);
    return true;
  }
  Fn(ReturnStatusVar);
  Fn(AssignToken);
  if (ProcedureRef != nullptr) {
    Fn(ProcedureRef->Node1);
    Fn(ProcedureRef->Item1);
  }
  EnumNodeList(Arguments, true, Fn);
  Fn(WithKeyword);
  Fn(OptionToken);
  return true;
}

bool _TMssqlSet::ForEachChild(TLzChildFn Fn) {
  if (SetKind == 3) {
    EnumOwnTokens(this, Fn);
    return true;
  }
  Fn(SetKeyword);
  if (SetKind == 4) {
    Fn(MethodCall);
    return true;
  }
  Fn(Variable);
  Fn(AssignToken);
  Fn(ValueExpr);
  Fn(CursorKeyword);
  for (TSourceToken* t : CursorOptions) Fn(t);
  Fn(ForKeyword);
  Fn(CursorQuery);
  return true;
}

bool _TMssqlExecuteAs::ForEachChild(TLzChildFn Fn) {
  for (TSourceToken* t : {ExecToken, AsToken, KindToken, EqualsToken, NameToken, WithToken, NoToken,
                          RevertToken, CookieName, IntoToken, CookieVariable})
    Fn(t);
  return true;
}

bool _TMssqlRevert::ForEachChild(TLzChildFn Fn) {
  for (TSourceToken* t : {RevertToken, WithToken, CookieName, EqualsToken, CookieVariable}) Fn(t);
  return true;
}

bool _TMssqlGrant::ForEachChild(TLzChildFn Fn) {
  Fn(GrantToken);
  Fn(AllToken);
  Fn(PrivilegesToken);
  EnumWordHolders(StatementPermissions, Fn);
  EnumWordHolders(Privileges, Fn);
  if (auto* on = dynamic_cast<TLz_DummyNode*>(OnClause)) {
    switch (on->Int1) {
      case 1:
        Fn(OwnTokenAt(on, 0));
        EnumTokenList(on->List1, true, Fn);
        Fn(OwnTokenAt(on, 1));
        Fn(on->Item1);
        Fn(on->Node1);
        break;
      case 2:
        Fn(on->Item1);
        Fn(on->Node1);
        Fn(OwnTokenAt(on, 0));
        EnumTokenList(on->List1, true, Fn);
        Fn(OwnTokenAt(on, 1));
        break;
      default:
        Fn(on->Item1);
        Fn(on->Node1);
        break;
    }
  }
  Fn(ToToken);
  EnumNodeList(Grantees, true, Fn);
  EnumHolderItems(WithGrantOption, Fn);
  EnumHolderItems(AsClause, Fn);
  return true;
}

bool _TMssqlBeginTran::ForEachChild(TLzChildFn Fn) {
  for (TSourceToken* t : {BeginToken, DistributedToken, TranToken, TransactionName, WithToken, MarkToken,
                          MarkDescription})
    Fn(t);
  return true;
}

bool _TMssqlRaiserror::ForEachChild(TLzChildFn Fn) {
  Fn(RaiserrorToken);
  Fn(OpenParen);
  EnumNodeList(Arguments, true, Fn);
  Fn(CloseParen);
  Fn(WithToken);
  EnumTokenList(Options, true, Fn);
  Fn(FirstToken);
  Fn(SecondVariable);
  Fn(CommaToken);
  EnumNodeList(Values, true, Fn);
  return true;
}

bool _TMssqlFetch::ForEachChild(TLzChildFn Fn) {
  Fn(OwnTokenAt(this, 0));
  EnumOwnTokens(Orientation, Fn);
  if (IsGlobal != 0) Fn(OwnTokenAt(this, 1));
  Fn(CursorName);
  if (IntoClause != nullptr) {
    EnumOwnTokens(IntoClause, Fn);
    if (auto* h = dynamic_cast<TLz_DummyNode*>(IntoClause)) EnumTokenList(h->List1, true, Fn);
  }
  return true;
}

bool _TMssqlDropNames::ForEachChild(TLzChildFn Fn) {
  Fn(DropToken);
  Fn(KindToken);
  EnumNodeList(Names, true, Fn);
  return true;
}

bool _TMssqlDropIndexItem::ForEachChild(TLzChildFn Fn) {
  Fn(IndexName);
  Fn(OnToken);
  Fn(TableName);
  return true;
}

bool _TMssqlDropIndex::ForEachChild(TLzChildFn Fn) {
  Fn(DropToken);
  Fn(IndexToken);
  EnumNodeList(Items, true, Fn);
  Fn(WithToken);
  Fn(OpenParen);
  EnumTokenHolders(Options, Fn);
  Fn(CloseParen);
  return true;
}

bool _TMssqlDropDbObject::ForEachChild(TLzChildFn Fn) {
  EnumOwnTokens(this, Fn);
  return true;
}

bool _TMssqlUpdatestatistics::ForEachChild(TLzChildFn Fn) {
  EnumOwnTokens(this, Fn);
  return true;
}

bool _TMssqlStmtStub::ForEachChild(TLzChildFn Fn) {
  EnumOwnTokens(this, Fn);
  return true;
}

bool _TMssqlTruncateTable::ForEachChild(TLzChildFn Fn) {
  Fn(TruncateToken);
  Fn(TableToken);
  Fn(TableName);
  return true;
}

bool _TMssqlBulkInsertOption::ForEachChild(TLzChildFn Fn) {
  Fn(OptionName);
  Fn(EqualsToken);
  Fn(OptionValue);
  Fn(OpenParen);
  if (OrderItems != nullptr) {
    bool first = true;
    for (TLzVisitedAbs* item : OrderItems->Items) {
      auto* h = dynamic_cast<TLz_DummyNode*>(item);
      if (h == nullptr) continue;
      if (!first) Fn(h->SeparatorToken);
      first = false;
      Fn(h->Item1);
      Fn(h->Item2);
    }
  }
  Fn(CloseParen);
  return true;
}

WideString _TMssqlBulkInsertOption::Compose(bool AsPretty) {
  auto tok = [AsPretty](TLzVisitedAbs* T) {
    auto* t = dynamic_cast<TSourceToken*>(T);
    return t == nullptr ? WideString() : AsPretty ? t->GetAsPrettyText() : t->SourceCode;
  };
  WideString text = tok(OptionName);
  if (EqualsToken != nullptr) text += u' ' + tok(EqualsToken);
  if (OptionValue != nullptr) text += u' ' + tok(OptionValue);
  if (OpenParen != nullptr) text += u' ' + tok(OpenParen);
  if (OrderItems != nullptr) {
    bool first = true;
    for (TLzVisitedAbs* item : OrderItems->Items) {
      auto* h = dynamic_cast<TLz_DummyNode*>(item);
      if (h == nullptr) continue;
      if (!first) text += tok(h->SeparatorToken);
      first = false;
      text += tok(h->Item1);
      if (h->Item2 != nullptr) text += u' ' + tok(h->Item2);
    }
  }
  if (CloseParen != nullptr) text += u' ' + tok(CloseParen);
  return text;
}

WideString _TMssqlBulkInsertOption::GetAsText() { return Compose(false); }
WideString _TMssqlBulkInsertOption::GetAsPrettyText() { return Compose(true); }

bool _TMssqlUpdateText::ForEachChild(TLzChildFn Fn) {
  Fn(UpdateTextToken);
  Fn(DestColumn);
  Fn(DestTextPtr);
  Fn(InsertOffset);
  Fn(DeleteLength);
  Fn(InsertedData);
  if (SrcColumn != nullptr) {
    Fn(SrcColumn);
    Fn(SrcTextPtr);
  }
  return true;
}

bool _TMssqlBulkInsert::ForEachChild(TLzChildFn Fn) {
  Fn(BulkKeyword);
  Fn(InsertKeyword);
  Fn(TableNameNode);
  Fn(FromKeyword);
  Fn(FileName);
  if (WithKeyword != nullptr) {
    Fn(WithKeyword);
    Fn(OpenParen);
    EnumNodeList(BulkOptions, true, Fn);
    Fn(CloseParen);
  }
  return true;
}

bool _TMssqlBeginDialogWithOption::ForEachChild(TLzChildFn Fn) {
  for (TSourceToken* t : {WithToken, RelatedKind, RelatedEquals, RelatedHandle, LifetimeComma, LifetimeToken,
                          LifetimeEquals, LifetimeValue, EncryptionComma, EncryptionToken, EncryptionEquals,
                          EncryptionValue})
    Fn(t);
  return true;
}

bool _TMssqlBeginDialog::ForEachChild(TLzChildFn Fn) {
  for (TSourceToken* t : Head) Fn(t);
  for (TSourceToken* t : {CommaToken, BrokerInstance, OnToken, ContractToken, ContractName}) Fn(t);
  Fn(Options);
  return true;
}

bool _TMssqlSendOnConversation::ForEachChild(TLzChildFn Fn) {
  for (TSourceToken* t : {SendToken, OnToken, ConversationToken, Handle, MessageToken, TypeToken, MessageType,
                          OpenParen})
    Fn(t);
  Fn(MessageBody);
  Fn(CloseParen);
  return true;
}

bool _TMssqlEndConversation::ForEachChild(TLzChildFn Fn) {
  for (TSourceToken* t : {EndToken, ConversationToken, Handle, WithToken, ErrorToken, ErrorEquals, ErrorCode,
                          DescriptionToken, DescriptionEquals, Description, CleanupToken})
    Fn(t);
  return true;
}

bool _TMssqlCreatetrigger::ForEachChild(TLzChildFn Fn) {
  Fn(CreateToken);
  Fn(TriggerKeyword);
  Fn(TriggerName);
  Fn(OnKeyword);
  Fn(TableName);
  EnumHolderItems(WithOption, Fn);
  EnumHolderItems(Timing, Fn);
  EnumTokenList(Events, true, Fn);
  EnumHolderItems(AppendOption, Fn);
  EnumHolderItems(NotForReplication, Fn);
  Fn(AsKeyword);
  EnumNodeList(BodyStatements, false, Fn);
  return true;
}

void _TMssqlWithFunctionOption::TextForm(TLzTextForm& L) {
  L.Cat(WithToken);
  if (OptionList == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : OptionList->Items) {
    auto* option = dynamic_cast<TLz_Node*>(item);
    if (option == nullptr) continue;
    // The separator stands right after the option before it, no blank around it.
    if (!first) L.Cat(option->SeparatorToken);
    if (first) L.Str(u" ");
    first = false;
    bool firstWord = true;
    EnumOwnTokens(option, [&L, &firstWord](TLzVisitedAbs* Word) {
      if (firstWord) L.Cat(Word);
      else L.Sp(Word);
      firstWord = false;
    });
  }
}
