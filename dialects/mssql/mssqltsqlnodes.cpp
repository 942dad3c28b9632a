/*
 * Lists the parts of the T-SQL parse nodes in source order for their ForEachChild walks, and
 * composes the text of the nodes that build their own. The mssqlwalks helpers walk holder nodes
 * and holder lists, and the header's field rows name them as the walks of their fields. Keywords
 * that have no field of their own are own tokens, reached as a whole through EnumOwnTokens or by
 * position through OwnTokenAt. Parts are passed to Fn whether set or not, unless a kind or a nil
 * test chooses among them.
 */
#include "dialects/mssql/mssqltsqlnodes.h"

#include "core/sourcetoken.h"
#include "core/texthelpers.h"

void EnumOwnTokens(TLz_Node* Node, TLzChildFn Fn) {
  // A null node, or one without a token list, yields nothing.
  if (Node == nullptr || !Node->TokenList) return;
  for (int i = 0; i < Node->TokenList.Count(); ++i) Fn(Node->TokenList.At(i));
}

namespace mssqlwalks {

void HolderItems(TLz_Node* Node, TLzChildFn Fn) {
  // Anything other than a TLz_DummyNode yields nothing.
  auto* h = dynamic_cast<TLz_DummyNode*>(Node);
  if (h == nullptr) return;
  Fn(h->Node1);
  // Item1, Item2 and Item3 follow Node1 and are each passed even when unset.
  for (TLzVisitedAbs* item : {h->Item1, h->Item2(), h->Item3()}) Fn(item);
}

void WordHolders(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  // first changes only on holders, so non-holder items are skipped without counting. For holders
  // a, b and c the walk is: a's words, separator, b's words, separator, c's words.
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    auto* h = dynamic_cast<TLz_DummyNode*>(item);
    if (h == nullptr) continue;
    if (!first) Fn(h->SeparatorToken);
    first = false;
    Fn(h->Item1);
    Fn(h->Item2());
  }
}

void TokenHolders(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    auto* h = dynamic_cast<TLz_Node*>(item);
    if (h == nullptr) continue;
    if (!first) Fn(h->SeparatorToken);
    first = false;
    // Each holder's parts are its own tokens.
    EnumOwnTokens(h, Fn);
  }
}

void GrantOnClause(TLz_Node* OnClause, TLzChildFn Fn) {
  auto* on = dynamic_cast<TLz_DummyNode*>(OnClause);
  if (on == nullptr) return;
  // Each case walks the parts in the source order of its form, with the parentheses around the
  // columns as own tokens 0 and 1. Any kind other than 1 or 2 walks ON and the name only.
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

}  // namespace mssqlwalks

bool _TMssqlDummyStmt::ForEachChild(TLzChildFn Fn) {
  // The raw tokens come first, then the cursor, label and transaction name tokens.
  EnumOwnTokens(this, Fn);
  Fn(CursorToken);
  Fn(CursorName);
  Fn(LabelToken);
  Fn(TransactionName);
  return true;
}

bool _TMssqlExecute::ForEachChild(TLzChildFn Fn) {
  Fn(ExecKeyword);
  // Kind 1 walks a parenthesised token list followed by AT and the server. Kind 3 walks the
  // procedure name token alone. Any other kind walks the return variable, the procedure, its
  // arguments and the WITH option.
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
  // Kind 3 walks only the raw own tokens; kind 4 walks SET and the method call.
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
  // Absent options are nil entries of the array and are still passed.
  for (TSourceToken* t : CursorOptions) Fn(t);
  Fn(ForKeyword);
  Fn(CursorQuery);
  return true;
}

bool _TMssqlFetch::ForEachChild(TLzChildFn Fn) {
  // Own token 0 is FETCH; own token 1 is walked only when IsGlobal is set.
  Fn(OwnTokenAt(this, 0));
  EnumOwnTokens(Orientation, Fn);
  if (IsGlobal != 0) Fn(OwnTokenAt(this, 1));
  Fn(CursorName);
  if (IntoClause != nullptr) {
    // INTO is the holder's own token; its variables follow from List1.
    EnumOwnTokens(IntoClause, Fn);
    if (auto* h = dynamic_cast<TLz_DummyNode*>(IntoClause)) EnumTokenList(h->List1, true, Fn);
  }
  return true;
}

bool _TMssqlWithas::ForEachChild(TLzChildFn Fn) {
  // Own tokens 0 and 1 stand on either side of the definition.
  Fn(OwnTokenAt(this, 0));
  Fn(CteDefinition);
  Fn(OwnTokenAt(this, 1));
  Fn(QueryNode);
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

WideString _TMssqlBulkInsertOption::Compose(bool AsPretty) {
  // Gives a token's pretty or plain source text, and an empty string for a part that is not a
  // token.
  auto tok = [AsPretty](TLzVisitedAbs* T) {
    auto* t = dynamic_cast<TSourceToken*>(T);
    return t == nullptr ? WideString() : AsPretty ? t->GetAsPrettyText() : t->SourceCode;
  };
  WideString text = tok(OptionName);
  // Each present part is added after one blank. ORDER items follow the parenthesis with no blank,
  // and each later one comes right after its separator. Example: ORDER, (, a ASC, b DESC, )
  // compose to 'ORDER (a ASC,b DESC )'.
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
      if (h->Item2() != nullptr) text += u' ' + tok(h->Item2());
    }
  }
  if (CloseParen != nullptr) text += u' ' + tok(CloseParen);
  return text;
}

WideString _TMssqlBulkInsertOption::GetAsText() { return Compose(false); }
WideString _TMssqlBulkInsertOption::GetAsPrettyText() { return Compose(true); }

WideString _TMssqlBeginDialogWithOption::Compose(bool AsPretty) {
  auto tok = [AsPretty](TSourceToken* T) {
    return T == nullptr ? WideString() : AsPretty ? T->GetAsPrettyText() : T->SourceCode;
  };
  WideString text = tok(WithToken);
  if (RelatedKind != nullptr)
    text += u' ' + tok(RelatedKind) + u' ' + tok(RelatedEquals) + u' ' + tok(RelatedHandle);
  // Its comma right after the option before it; a new line after a related
  // conversation in the pretty text, else a blank.
  auto option = [&](TSourceToken* Comma, TSourceToken* Word, TSourceToken* Equals, TSourceToken* Value) {
    if (Word == nullptr) return;
    text += tok(Comma);
    // The pretty text puts each option on a new line only after a related conversation, matching
    // ApplyLinebreaks. Otherwise one blank is used, so WITH and a LIFETIME option with no comma
    // give 'WITH LIFETIME = v'.
    if (AsPretty && RelatedKind != nullptr) text = EnsureTrailingLineBreak(text);
    else text += u' ';
    text += tok(Word) + u' ' + tok(Equals) + u' ' + tok(Value);
  };
  option(LifetimeComma, LifetimeToken, LifetimeEquals, LifetimeValue);
  option(EncryptionComma, EncryptionToken, EncryptionEquals, EncryptionValue);
  return text;
}

WideString _TMssqlBeginDialogWithOption::GetAsText() { return Compose(false); }
WideString _TMssqlBeginDialogWithOption::GetAsPrettyText() { return Compose(true); }

void _TMssqlBeginDialogWithOption::ApplyLinebreaks() {
  // Only after a related conversation does each present option word get one line break before it.
  if (RelatedKind == nullptr) return;
  for (TSourceToken* t : {LifetimeToken, EncryptionToken})
    if (t != nullptr) t->SetLinebreaksBefore(1);
}

bool _TMssqlUpdateText::ForEachChild(TLzChildFn Fn) {
  Fn(UpdateTextToken);
  Fn(DestColumn);
  Fn(DestTextPtr);
  Fn(InsertOffset);
  Fn(DeleteLength);
  Fn(InsertedData);
  // The source column and its pointer are walked only when SrcColumn is set; InsertedData is
  // passed before them either way.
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
  // The parenthesised options are walked only when WITH was read.
  if (WithKeyword != nullptr) {
    Fn(WithKeyword);
    Fn(OpenParen);
    EnumNodeList(BulkOptions, true, Fn);
    Fn(CloseParen);
  }
  return true;
}

void _TMssqlWithFunctionOption::TextForm(TLzTextForm& L) {
  L.Cat(WithToken);
  // Without an option list only WITH is written.
  if (OptionList == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : OptionList->Items) {
    auto* option = dynamic_cast<TLz_Node*>(item);
    if (option == nullptr) continue;
    // The separator stands right after the option before it, no blank around it.
    if (!first) L.Cat(option->SeparatorToken);
    // Only the first option gets an explicit blank after WITH; each later option comes right after
    // its separator.
    if (first) L.Str(u" ");
    first = false;
    bool firstWord = true;
    // Within an option the first word is written with Cat and each later word with Sp.
    EnumOwnTokens(option, [&L, &firstWord](TLzVisitedAbs* Word) {
      if (firstWord) L.Cat(Word);
      else L.Sp(Word);
      firstWord = false;
    });
  }
}
