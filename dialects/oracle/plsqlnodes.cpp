// The PL/SQL parse nodes (their rows: plsqlnoderows.h).
#include "dialects/oracle/plsqlnodes.h"

#include "core/lzyacclib.h"
#include "core/nametables.h"
#include "dialects/oracle/oracleexprnodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/grammarbuilders.h"
#include "statements/lzexpression.h"

LZ_DEFINE_NODE_ROWS(TESSARO_PLSQL_NODES)

void TLzCreateOrReplace::TextForm(TLzTextForm& L) { L.Cat(CreateToken).Opt(OrToken).Opt(ReplaceToken); }

// REFERENCING NEW AS n OLD AS o: the parts joined by single blanks.
void TLz_OracleReferencingClause::TextForm(TLzTextForm& L) {
  L.Cat(ReferencingToken);
  // Without items, only the REFERENCING keyword is written.
  if (Items == nullptr) return;
  for (int i = 0; i < Items->GetCount(); ++i) {
    auto* item = dynamic_cast<TLz_DummyNode*>(Items->GetItems(i));
    // Items that are not holders are skipped, so they are never written.
    if (item == nullptr) continue;
    L.Sp(item->Item1).Opt(item->Item2()).Sp(item->Node1);
  }
}

void TLz_OracleReferencingClause::LayoutChildren() {
  if (Items == nullptr) return;
  for (int i = 0; i < Items->GetCount(); ++i) {
    auto* item = dynamic_cast<TLz_DummyNode*>(Items->GetItems(i));
    // Only each holder's Node1 is laid out; its tokens need no layout.
    if (item != nullptr && item->Node1 != nullptr) Layout(item->Node1, this, false, 0, 0, nullptr, 0);
  }
}

// ---------------------------------------------------------------------------
// Builders of the grammar's actions
// ---------------------------------------------------------------------------

namespace plsqlbuild {

using grammarbuilders::AddTokens;

namespace {

// Returns null when the item is not a source token, which leaves the field it fills empty.
TSourceToken* Tok(TLzVisitedAbs* Item) { return dynamic_cast<TSourceToken*>(Item); }
// Null stays null, which callers test; any other node is taken to be a holder without a check.
TLz_DummyNode* AsHolder(TLz_Node* Node) { return static_cast<TLz_DummyNode*>(Node); }

}  // namespace

// The first part stores the dot as the name's separator and starts the attrs list. Later parts are
// appended with their dot. For a.b.c the first call makes [b] and the second appends c.
TLz_Attr* AddNamePart(TLzCustomParser* P, TLz_Attr* Name, TSourceToken* Dot, TSourceToken* Part) {
  if (Name->attrs == nullptr) {
    Name->NameSeparator = Dot;
    Name->attrs = P->NewList(Part, false);
  } else {
    grammarbuilders::Append(*P, Name->attrs, Part, Dot);
  }
  return Name;
}

TLz_TypeName* NamedType(TLzCustomParser* P, TLz_Attr* Name, TSourceToken* Percent, TSourceToken* Word, int32_t Ft) {
  auto* t = P->NewNode<TLz_TypeName>();
  // A plain name with Ft 0 becomes kind 2 with the name's relname as type token. A dotted name
  // with Ft 0 becomes kind 100 and keeps the whole name node.
  if (Ft == 0 && Name->attrs == nullptr) {
    t->ft = 2;
    t->SetTypeToken(Name->relname);
    return t;
  }
  t->ft = static_cast<uint8_t>(Ft == 0 ? 100 : Ft);
  t->EditRare().TypeNameNode = Name;
  if (Percent != nullptr) t->SetTypeToken(Percent);
  if (Word != nullptr) t->SetTypeToken2(Word);
  return t;
}

TLz_Node* SqlAttribute(TLzCustomParser* P, TSourceToken* Word, std::initializer_list<TSourceToken*> Tokens) {
  return oracleexpr::ExprWithTokens(P, Expr_Plsql_sql_condition, Word, nullptr, nullptr, Tokens);
}

TLz_Node* IsOfItem(TLzCustomParser* P, TSourceToken* Only, TLz_TypeName* Type, TSourceToken* Dot,
                   TLz_TypeName* Second) {
  // The holder carries the optional ONLY token, the first type, the dot and a second type.
  TLz_DummyNode* h = P->NewNode<TLz_DummyNode>();
  h->Item1 = Only;
  h->Node1 = Type;
  h->SetItem2(Dot);
  h->Attr = Second;
  return h;
}

TLz_Node* ArrayAccess(TLzCustomParser* P, TLz_Attr* Base, TSourceToken* Open1, TLz_List* Values,
                      TSourceToken* Close1, TSourceToken* Open2, TLz_Node* Value, TSourceToken* Close2,
                      TSourceToken* Dot, TLz_Attr* Member) {
  auto* a = P->NewNode<TLzArrayAccess>();
  // The array base is wrapped as an attribute expression so the access reads as an expression.
  a->ArrayExpr = P->NewExpression(Expr_Attr, nullptr, Base, nullptr);
  // One value is the parenthesised value; more stay as the list of them:
  // tab(1, 5)(2) keeps 1 and 5.
  TLz_Node* first = Values != nullptr && Values->GetCount() == 1 ? dynamic_cast<TLz_Node*>(Values->GetItems(0))
                                                                 : nullptr;
  // Paren wraps the chosen subscript with its own parentheses. The second subscript is wrapped
  // likewise.
  a->FirstSubscript = grammarbuilders::Paren(*P, first != nullptr ? first : Values, Open1, Close1);
  a->SecondSubscript = grammarbuilders::Paren(*P, Value, Open2, Close2);
  // The separating dot is recorded only when a member follows the subscripts.
  if (Member != nullptr) {
    a->MemberSeparator = Dot;
    a->MemberExpr = Member;
  }
  return P->NewExpression(Expr_ArrayAccess, nullptr, a, nullptr);
}


TLz_Node* Cast(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Value, TSourceToken* As,
               TLz_TypeName* Type, TSourceToken* Close) {
  TLz_FuncCall* f = oracleexpr::KeywordCall(P, Keyword, Open, Close);
  f->FuncType = TLz_FuncCall::fntCast;
  f->EditRare().CastExpr = Value;
  f->EditRare().functypename = Type;
  // The single argument is an Expr_Other node holding Value AS Type. This keeps the AS token
  // between the value and a type-name expression.
  f->args = P->NewList(P->NewExpression(Expr_Other, As, Value, P->NewExpression(Expr_Typename, nullptr, Type, nullptr)),
                       false);
  return f;
}

TLz_Node* MethodAccess(TLzCustomParser* P, TLz_Node* Object, TSourceToken* Dot, TLz_Node* MethodName,
                       TSourceToken* Open, TLz_List* Args, TSourceToken* Close) {
  auto* o = P->NewNode<TLzObjectAccess>();
  o->ObjectExpr = Object;
  // The call is built from the method name and arguments, with the dot as its separator. It is the
  // only method of the new object access.
  TLz_FuncCall* f = oracleexpr::Call(P, MethodName, Args, Open, Close, nullptr);
  f->SeparatorToken = Dot;
  o->Methods->Add(f);
  return P->NewExpression(Expr_ObjectAccess, nullptr, o, nullptr);
}

TLz_Node* MemberAccess(TLzCustomParser* P, TLz_Node* Object, TSourceToken* Dot, TSourceToken* Member) {
  auto* o = P->NewNode<TLzObjectAccess>();
  o->ObjectExpr = Object;
  TLz_Node* m = P->NewAttr(Member);
  // The dot is attached only when NewAttr made a node for the member.
  if (m != nullptr) m->SeparatorToken = Dot;
  o->MemberAttr = m;
  return P->NewExpression(Expr_ObjectAccess, nullptr, o, nullptr);
}

TLz_Node* CaseExpr(TLzCustomParser* P, TSourceToken* Case, TLz_Node* Operand, TLz_List* WhenClauses,
                   TLz_Node* ElseHolder, TSourceToken* End) {
  auto* c = P->NewNode<TLzPlsql_CaseExpr>();
  c->ConditionExpr = Operand;
  c->WhenClauses = WhenClauses;
  c->ElseClause = ElseHolder;
  // A holder with Int1 1 carries an ELSE statement list; any other holder carries an ELSE
  // expression in Node1.
  if (TLz_DummyNode* h = AsHolder(ElseHolder)) {
    if (h->Int1 == 1)
      c->ElseStatements = h->List1;
    else
      c->ElseExpr = h->Node1;
  }
  // CASE and END go into the node's own token list in that order.
  AddTokens(c, {Case, End});
  return c;
}

TLz_Node* Part(TLz_Node* Clauses, int Which) {
  TLz_DummyNode* h = AsHolder(Clauses);
  if (h == nullptr) return nullptr;
  // Which 1 gives the holder's Node1; any other value gives its Attr. A missing holder gives null.
  return Which == 1 ? h->Node1 : h->Attr;
}

// Gives 1 only for a holder whose Int1 is 1; a missing holder gives 0.
uint8_t IsNotNull(TLz_Node* Holder) { return Holder != nullptr && AsHolder(Holder)->Int1 == 1 ? 1 : 0; }

TLz_Node* TableType(TLzCustomParser* P, TSourceToken* Type, TLz_Attr* Name, TLz_Node* Oid, TSourceToken* Is,
                    TSourceToken* Table, TSourceToken* Of, TLz_TypeName* Element, TLz_Node* NotNull,
                    TLz_Node* IndexBy) {
  auto* t = P->NewNode<_TLzPlsql_TableTypeDefStmt>();
  t->TypeName = Name;
  t->IsToken = Is;
  t->ElementType = Element;
  t->IsNotNull = IsNotNull(NotNull);
  t->NotNullNode = NotNull;
  t->IndexBy = IndexBy;
  // The OID holder gives its first token as the OID keyword and its second as the OID string.
  if (TLz_DummyNode* h = AsHolder(Oid)) {
    t->OidToken = Tok(h->Item1);
    t->OidString = Tok(h->Item2());
  }
  // TYPE, TABLE and OF become own tokens; IS is kept in its own field instead.
  AddTokens(t, {Type, Table, Of});
  return t;
}

TLz_Node* VarrayType(TLzCustomParser* P, TSourceToken* Type, TLz_Attr* Name, TLz_Node* Oid, TSourceToken* Is,
                     std::initializer_list<TSourceToken*> Words, TSourceToken* Open, TSourceToken* Size,
                     TSourceToken* Close, TSourceToken* Of, TLz_TypeName* Element, TLz_Node* NotNull) {
  auto* v = P->NewNode<_TLzPlsql_VarrayTypeDefStmt>();
  v->TypeName = Name;
  v->IsToken = Is;
  v->SizeLimit = Size;
  v->ElementType = Element;
  v->IsNotNull = IsNotNull(NotNull);
  v->NotNullNode = NotNull;
  // Two words, as in VARYING ARRAY, give ArrayKind 2; one word gives 1.
  v->ArrayKind = Words.size() == 2 ? 2 : 1;
  if (TLz_DummyNode* h = AsHolder(Oid)) {
    v->OidToken = Tok(h->Item1);
    v->OidString = Tok(h->Item2());
  }
  // The own tokens are TYPE, then the array words, then the parentheses and OF, in that order.
  AddTokens(v, {Type});
  AddTokens(v, Words);
  AddTokens(v, {Open, Close, Of});
  return v;
}

TLz_Node* RefCursor(TLzCustomParser* P, TSourceToken* Type, TLz_Attr* Name, TSourceToken* Is, TSourceToken* Ref,
                    TSourceToken* CursorToken, TSourceToken* Return, TLz_TypeName* ReturnType,
                    TSourceToken* Semicolon) {
  auto* c = P->NewNode<_TLzPlsql_CursorDeclStmt>();
  // Flags the node as a REF CURSOR type rather than a cursor declaration. Only TYPE goes into the
  // own tokens; the rest are fields.
  c->IsRefCursorType = 1;
  c->TypeName = Name;
  c->IsToken = Is;
  c->RefToken = Ref;
  c->CursorToken = CursorToken;
  c->ReturnToken = Return;
  c->ReturnType = ReturnType;
  c->SemicolonToken = Semicolon;
  AddTokens(c, {Type});
  return c;
}

TLz_Node* DeclSection(TLzCustomParser* P, TLz_Node* Label, TSourceToken* Declare, TLz_List* Declarations) {
  auto* d = P->NewNode<TLzPlsql_Decl>();
  // The label holder's first token becomes the label name, and the holder itself is kept as the
  // label node.
  if (TLz_DummyNode* h = AsHolder(Label)) {
    d->LabelName = Tok(h->Item1);
    d->LabelNode = h;
  }
  d->DeclareToken = Declare;
  d->Declarations = Declarations;
  return d;
}

TLz_Node* VarDecl(TLzCustomParser* P, uint8_t Kind, TSourceToken* Name, TLz_TypeName* Type, TLz_Node* NotNull,
                  TLz_Node* Value, std::initializer_list<TSourceToken*> Tokens) {
  auto* v = P->NewNode<_TLzPlsql_VarDeclStmt>();
  v->ElementName = Name;
  v->DataType = Type;
  // NotNull is kept both as a 0/1 flag and as the node it came from.
  v->IsNotNull = IsNotNull(NotNull);
  v->NotNullNode = NotNull;
  v->DefaultValue = Value;
  v->DeclKind = Kind;
  AddTokens(v, Tokens);
  return v;
}

TLz_Node* BindArgument(TLzCustomParser* P, int32_t Mode, TSourceToken* First, TSourceToken* Second,
                       TLz_Node* Argument) {
  // The holder carries the mode in Int1, the argument in Node1, and the first and second mode
  // tokens in Item2 and Item3.
  TLz_DummyNode* h = P->NewNode<TLz_DummyNode>();
  h->Int1 = Mode;
  h->Node1 = Argument;
  h->SetItem2(First);
  h->SetItem3(Second);
  return h;
}

TLz_Node* Subprogram(TLzCustomParser* P, TLz_Node* CreateOrReplace, TSourceToken* Keyword, TLz_Attr* Name,
                     TLz_Node* Parameters, TSourceToken* Return, TLz_TypeName* ReturnType, TSourceToken* Pipelined,
                     TLz_Node* Properties, TLz_Node* InvokerRights, TSourceToken* IsAs, TLz_List* Declarations,
                     TSourceToken* Begin, TLz_List* Statements, TLz_Node* Exceptions, TSourceToken* End,
                     TSourceToken* EndName) {
  auto* s = P->NewNode<_TLzPlsql_SubProgram>();
  s->CreateOrReplace = CreateOrReplace;
  s->SubprogramName = Name;
  s->ParameterListNode = Parameters;
  // The parameter list is the List1 of the parameter holder, which the node also keeps as
  // ParameterListNode.
  s->Parameters = Parameters != nullptr ? AsHolder(Parameters)->List1 : nullptr;
  s->FunctionProperties = Properties;
  s->InvokerRights = InvokerRights;
  s->IsAsToken = IsAs;
  s->Declarations = Declarations;
  s->Statements = Statements;
  // The exception holder gives the handler list and its EXCEPTION token.
  if (TLz_DummyNode* h = AsHolder(Exceptions)) {
    s->ExceptionHandlers = h->List1;
    s->ExceptionToken = Tok(h->Item1);
  }
  s->EndNameToken = EndName;
  // The subprogram counts as a function exactly when a RETURN token was parsed.
  s->IsFunction = Return != nullptr ? 1 : 0;
  s->ReturnToken = Return;
  s->ReturnType = ReturnType;
  s->PipelinedToken = Pipelined;
  // The keyword, BEGIN and END become own tokens in that order.
  AddTokens(s, {Keyword, Begin, End});
  return s;
}

TLz_Node* Spec(TLzCustomParser* P, TSourceToken* Keyword, TLz_Attr* Name, TLz_Node* Parameters,
               TSourceToken* Return, TLz_TypeName* ReturnType, TSourceToken* Pipelined) {
  auto* s = P->NewNode<_TLzPlsql_ProcedureSpecStmt>();
  s->SubprogramName = Name;
  s->ParameterListNode = Parameters;
  s->Parameters = Parameters != nullptr ? AsHolder(Parameters)->List1 : nullptr;
  // Same rule as a full subprogram: a RETURN token marks a function.
  s->IsFunction = Return != nullptr ? 1 : 0;
  s->ReturnToken = Return;
  s->ReturnType = ReturnType;
  s->PipelinedToken = Pipelined;
  AddTokens(s, {Keyword});
  return s;
}

_TLzPlsql_Package* Package(TLzCustomParser* P, TLz_Node* CreateOrReplace, TLz_Attr* Name, TSourceToken* IsAs,
                          TLz_List* Items, TSourceToken* EndLabel, std::initializer_list<TSourceToken*> Tokens) {
  auto* p = P->NewNode<_TLzPlsql_Package>();
  p->CreateOrReplace = CreateOrReplace;
  p->PackageName = Name;
  p->IsAsToken = IsAs;
  p->Items = Items;
  p->EndLabelToken = EndLabel;
  // The caller's tokens become the package's own tokens in the order given.
  AddTokens(p, Tokens);
  return p;
}

TLz_Node* ObjectType(TLzCustomParser* P, TLz_Node* CreateOrReplace, TSourceToken* Type, TLz_Attr* Name,
                     TLz_Node* Oid, TLz_Node* Authid, TSourceToken* IsAs, TSourceToken* Object, TSourceToken* Under,
                     TLz_Attr* Supertype, TSourceToken* Open, TLz_List* Attributes, TSourceToken* Comma,
                     TLz_List* Specs, TSourceToken* Close, TLz_Node* Final, TLz_Node* Instantiable) {
  auto* t = P->NewNode<_TLzPlsql_CreateType>();
  t->CreateOrReplace = CreateOrReplace;
  t->TypeToken = Type;
  t->TypeName = Name;
  // The OID and AUTHID holders each give a keyword token and a value token.
  if (TLz_DummyNode* h = AsHolder(Oid)) {
    t->OidToken = Tok(h->Item1);
    t->OidValueToken = Tok(h->Item2());
  }
  if (TLz_DummyNode* h = AsHolder(Authid)) {
    t->AuthidToken = Tok(h->Item1);
    t->AuthidValueToken = Tok(h->Item2());
  }
  // No own tokens are added; every token of the type header is kept in a named field.
  t->IsAsToken = IsAs;
  t->ObjectToken = Object;
  t->UnderToken = Under;
  t->SupertypeName = Supertype;
  t->LeftParenToken = Open;
  t->Attributes = Attributes;
  t->ElementSpecCommaToken = Comma;
  t->ElementSpecs = Specs;
  t->RightParenToken = Close;
  t->FinalClause = Final;
  t->InstantiableClause = Instantiable;
  return t;
}

}  // namespace plsqlbuild
