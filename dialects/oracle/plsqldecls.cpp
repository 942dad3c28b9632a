// PL/SQL declarations (plsqldecls.h) and their node parts (plsqlnodes.h): the
// default value, the cursor parameter, the record field and INDEX BY.
#include "dialects/oracle/plsqldecls.h"

#include <algorithm>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "statements/lzexpression.h"
#include "statements/nodelistops.h"

namespace plsqldecls_cpp {

// Used after IS in the cursor declaration's text, so that its query starts on a new line.
const WideString kCrLf = u"\r\n";

// A value: a CASE expression analyses itself, an expression is analysed
// within the statement as a PL/SQL operand.
void AnalyzeValue(TLz_Node* Value, TCustomSqlStatement* Statement) {
  if (Value == nullptr || Statement == nullptr) return;
  // The type of the node decides: a PL/SQL node part is analysed through AnalyzeInStatement,
  // anything else through the statement.
  if (auto* part = dynamic_cast<TLzPlsql_Node*>(Value)) part->AnalyzeInStatement(Statement);
  else Statement->AnalyzeExpression(Value, ckPlsqlOperand);
}

// " NOT NULL" of a NOT NULL holder, when written.
WideString NotNullText(TLz_Node* Holder, uint8_t NotNull, TLzTextForm& L) {
  // Empty unless NotNull is nonzero and a holder exists. Otherwise it gives the holder's own
  // tokens 0 and 1, each after a space, e.g. " NOT NULL".
  if (NotNull == 0 || Holder == nullptr) return WideString();
  return u" " + L.TextOf(plsqlstmt::OwnToken(Holder, 0)) + u" " + L.TextOf(plsqlstmt::OwnToken(Holder, 1));
}

void WalkNotNull(TLz_Node* Holder, uint8_t NotNull, TLzTextForm& L) {
  // The walk form of NotNullText, under the same condition, so that walk and text forms cover the
  // same tokens.
  if (NotNull == 0 || Holder == nullptr) return;
  L.Cat(plsqlstmt::OwnToken(Holder, 0)).Cat(plsqlstmt::OwnToken(Holder, 1));
}

// " " and a part's text whose later lines continue under its first character.
WideString Continued(const WideString& Before, TLzVisitedAbs* Part, TLzTextForm& L) {
  // Example: Before = "x NUMBER" (8 characters) gives an indent of 9, the column where the part
  // starts after the added space.
  return u" " + IndentSubsequentLines(L.TextOf(Part), LastLineLength(Before) + 1);
}

// A captured statement's text: its own when it parsed, else its tokens
// without comments.
WideString QueryText(TCustomSqlStatement* Query, TLzTextForm& L) {
  if (Query == nullptr) return WideString();
  // An unparsed query keeps its source text minus comments, so none of the formatter's layout
  // applies to it.
  return Query->IsParsed ? L.TextOf(Query) : Query->GetTextWithoutComments();
}

// The separators of the items after the first of a list, broken by the list
// options that the layout of field and parameter lists follows.
void CommaLinebreaks(TLz_List* List) {
  if (List == nullptr) return;
  const TLzFmtOpt& o = *GlobalFmtOpt;
  // Starts at 1 because the first item has no separator before it. Record fields and cursor
  // parameters thus follow the list style and the create-table field list comma option.
  for (int i = 1; i < List->GetCount(); ++i)
    TLz_Node::SetCommaLinebreak(ItemSeparator(List->GetItems(i)), o.Misc_List_Style == asWrapped,
                                o.Createtable_Fieldlist_Comma, 0);
}

// Each node of a list laid out under Parent, then the list's tokens indented
// by IndentLen.
void LayoutListIndented(TLz_List* List, TLz_Node* Parent) {
  // A null or empty list is left untouched.
  if (List == nullptr || List->GetCount() == 0) return;
  for (int i = 0; i < List->GetCount(); ++i)
    if (auto* n = dynamic_cast<TLz_Node*>(List->GetItems(i))) TLz_Node::Layout(n, Parent, false, 0, 0, nullptr, 0);
  auto* first = dynamic_cast<TLz_Node*>(List->GetItems(0));
  auto* last = dynamic_cast<TLz_Node*>(List->GetItems(List->GetCount() - 1));
  // Indents the tokens from the first item's start to the last item's end by the indent length.
  // Nothing is indented if either end item is not a node.
  if (first != nullptr && last != nullptr)
    IndentTokens(first->GetStartToken(), last->GetEndToken(), true, GlobalFmtOpt->GetIndentLen(), 0, true);
}

// A default value laid out from the column it starts at within Owner.
void LayoutDefault(TLz_Node* Owner, TLz_Node* Default) {
  if (Default == nullptr) return;
  // The start column is the column of the default's first token within Owner, so continuation
  // lines keep to where the value began.
  TLz_Node::Layout(Default, Owner, false, 0, GetTokenColumn(Owner, Default->GetStartToken(), true), nullptr, 0);
}

// The walk of a list of nodes or tokens: each item, before each later one its
// separator.
void WalkWithSeparators(TLz_List* List, TLzTextForm& L) {
  if (List == nullptr) return;
  for (int i = 0; i < List->GetCount(); ++i) {
    // Each separator is looked up from the item that follows it.
    if (i > 0) L.Cat(ItemSeparator(List->GetItems(i)));
    L.Cat(List->GetItems(i));
  }
}

}  // namespace plsqldecls_cpp

using namespace plsqldecls_cpp;

// Defines a constructor that only forwards the vendor and node class to the base.
#define TESSARO_PLSQL_CONSTRUCTOR(Cls) \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_VarDeclStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_CursorDeclStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_TableTypeDefStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_VarrayTypeDefStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_RecordTypeDefStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_PragmaDeclStmt)

// ---------------------------------------------------------------------------
// Default value
// ---------------------------------------------------------------------------

int32_t TLzPlsql_opt_declaration_expr::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  // The base analysis runs first and its result is returned. Analysing the value adds no result of
  // its own.
  const int32_t result = inherited::AnalyzeInStatement(Statement);
  AnalyzeValue(ValueExpr, Statement);
  return result;
}

int32_t TLzPlsql_opt_declaration_expr::ClearReferences() {
  ValueExpr = nullptr;
  // AssignKind goes back to 0 along with the value, so ApplyWSPadding then treats the word as not
  // ":=".
  AssignKind = 0;
  return inherited::ClearReferences();
}

void TLzPlsql_opt_declaration_expr::TextForm(TLzTextForm& L) {
  // Own token 0 is the assignment word, either ":=" or DEFAULT.
  TSourceToken* word = plsqlstmt::OwnToken(this, 0);
  // A walk visits the word and the value. Other forms join them with a space, and the value's
  // later lines continue under its first character.
  if (L.Walk()) {
    L.Cat(word).Cat(ValueExpr);
    return;
  }
  WideString t = L.TextOf(word);
  if (ValueExpr != nullptr) t += Continued(t, ValueExpr, L);
  L.Str(t);
}

void TLzPlsql_opt_declaration_expr::ApplyWSPadding() {
  TSourceToken* word = plsqlstmt::OwnToken(this, 0);
  if (word == nullptr) return;
  // ":=" loses its spaces with the arithmetic operators'; DEFAULT keeps them.
  const int gap = !GlobalFmtOpt->WSPadding_OperatorArithmetic && AssignKind == 1 ? 0 : 1;
  word->SetGapBefore(gap);
  word->SetSpacesAfter(gap);
}

void TLzPlsql_opt_declaration_expr::LayoutChildren() {
  // The value is laid out relative to the assignment word.
  if (ValueExpr != nullptr) Layout(ValueExpr, this, false, 0, 0, plsqlstmt::OwnToken(this, 0), 0);
}

// ---------------------------------------------------------------------------
// Variable, constant, subtype, exception and EXCEPTION_INIT
// ---------------------------------------------------------------------------

int32_t TLzPlsql_VarDeclStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_VarDeclStmt>();
  if (n == nullptr) return -1;
  NameToken = n->ElementName;
  DataType = dynamic_cast<TLz_TypeName*>(n->DataType);
  NotNullNode = dynamic_cast<TLz_DummyNode*>(n->NotNullNode);
  NotNull = n->IsNotNull;
  DefaultClause = n->DefaultValue;
  DeclKind = n->DeclKind;
  // For DeclKind 6 the default clause node is analysed as a whole. For other kinds only the value
  // inside an opt_declaration_expr is analysed; a default clause of any other type is not
  // analysed.
  if (DeclKind == 6) AnalyzeValue(DefaultClause, this);
  else if (auto* d = dynamic_cast<TLzPlsql_opt_declaration_expr*>(DefaultClause)) AnalyzeValue(d->ValueExpr, this);
  return 0;
}

void TLzPlsql_VarDeclStmt::ClearModelFields() {
  inherited::ClearModelFields();
  // The cached name texts are cleared so that GetDeclaredName and GetRawName recompute them from
  // the next parse's token.
  RawNameText.clear();
  NameText.clear();
  NameToken = nullptr;
  DataType = nullptr;
  NotNull = 0;
  DefaultClause = nullptr;
  DeclKind = 0;
  NotNullNode = nullptr;
}

// Drops its own references too, so that nothing of a parse being discarded
// stays reachable through it.
int32_t TLzPlsql_VarDeclStmt::ClearReferences() {
  // Unlike ClearModelFields, this leaves DeclKind and the cached name texts as they are.
  NameToken = nullptr;
  DataType = nullptr;
  NotNull = 0;
  DefaultClause = nullptr;
  NotNullNode = nullptr;
  return inherited::ClearReferences();
}

WideString TLzPlsql_VarDeclStmt::GetDeclaredName() {
  // Computed once and then cached. It stays empty without a token, and an empty pretty text is
  // recomputed on every call.
  if (NameText.empty() && NameToken != nullptr) NameText = NameToken->GetAsPrettyText();
  return NameText;
}

WideString TLzPlsql_VarDeclStmt::GetRawName() {
  // The raw counterpart of GetDeclaredName, cached in the same way.
  if (RawNameText.empty() && NameToken != nullptr) RawNameText = NameToken->GetAsText();
  return RawNameText;
}

void TLzPlsql_VarDeclStmt::TextForm(TLzTextForm& L) {
  // What own(i) holds depends on DeclKind, so each kind's branch reads its own tokens by position.
  auto own = [this](int i) { return plsqlstmt::OwnToken(Root, i); };
  if (L.Walk()) {
    // DeclKind 6 places five own tokens around the name and the default clause.
    if (DeclKind == 6) {
      L.Cat(own(0)).Cat(own(1)).Cat(own(2)).Cat(NameToken).Cat(own(3)).Cat(DefaultClause).Cat(own(4));
    } else if (DeclKind == 3) {
      // DeclKind 3 has one own token before the name and one after it.
      L.Cat(own(0)).Cat(NameToken).Cat(own(1));
    } else {
      L.Cat(NameToken);
    }
    // Kinds 5 and 2 write own token 0 between the name and the type. They fall in the last branch,
    // so token 0 is not used twice.
    if (DeclKind == 5 || DeclKind == 2) L.Cat(own(0));
    L.Cat(DataType);
    WalkNotNull(NotNullNode, NotNull, L);
    // Kind 6 has already written its default clause inside the head.
    if (DeclKind != 6) L.Cat(DefaultClause);
    L.Cat(SemicolonToken);
    return;
  }
  WideString t;
  if (DeclKind == 6) {
    // Kind 6 builds its whole text here, with no data type or NOT NULL part. Only own tokens 0 and
    // 1 are separated by a space.
    t = L.TextOf(own(0)) + u" " + L.TextOf(own(1)) + L.TextOf(own(2)) + GetDeclaredName() + L.TextOf(own(3)) +
        L.TextOf(DefaultClause) + L.TextOf(own(4)) + L.TextOf(SemicolonToken);
    L.Str(t);
    return;
  }
  if (DeclKind == 3) {
    t = L.TextOf(own(0)) + u" " + GetDeclaredName() + u" " + L.TextOf(own(1));
  } else {
    if (L.Pretty()) {
      // The printer pads the name to the width its section gives it, so that
      // the types of consecutive declarations start in one column.
      TCustomPP* pp = GetPrettyPrinter();
      const int width = pp != nullptr ? pp->AlignWidth : 0;
      // A null printer gives width 0. Otherwise the name is padded to the section's width, aligned
      // by VarDecl_alignOption. Example: width 10 and name "v_cnt" give a 10-character field
      // followed by a space.
      t = PadToWidth(width, GetDeclaredName(), GlobalFmtOpt->VarDecl_alignOption == aloLeft) + u" ";
    } else {
      // Outside pretty mode the source spelling of the name is used unpadded.
      t = GetRawName() + u" ";
    }
    if (DeclKind == 5 || DeclKind == 2) t += u" " + L.TextOf(own(0));
  }
  if (DataType != nullptr) t += u" " + L.TextOf(DataType);
  t += NotNullText(NotNullNode, NotNull, L);
  // The default's later lines line up under its first character.
  if (DefaultClause != nullptr) t += Continued(t, DefaultClause, L);
  t += L.TextOf(SemicolonToken);
  L.Str(t);
}

void TLzPlsql_VarDeclStmt::MarkAlignTokens() {
  // Only DeclKind 1 with a data type takes part. The type's first token joins the layout parent's
  // align tokens, so that types in consecutive declarations line up.
  if (DeclKind != 1 || DataType == nullptr) return;
  TLz_Node* parent = LayoutParentOf(this);
  TSourceToken* start = DataType->GetStartToken();
  if (parent != nullptr && start != nullptr) parent->AlignTokens().Add(start);
}

void TLzPlsql_VarDeclStmt::LayoutChildren() {
  // The default clause is laid out relative to own token 0.
  if (DefaultClause != nullptr) Layout(DefaultClause, this, false, 0, 0, plsqlstmt::OwnToken(Root, 0), 0);
}

// ---------------------------------------------------------------------------
// Cursor parameter
// ---------------------------------------------------------------------------

int32_t TLzPlsql_CursorParamDecl::ClearReferences() {
  ParamName = nullptr;
  DataType = nullptr;
  DefaultValue = nullptr;
  InToken = nullptr;
  // NOT NULL and the other fields are outside this method and stay as they are.
  return inherited::ClearReferences();
}

void TLzPlsql_CursorParamDecl::TextForm(TLzTextForm& L) {
  if (L.Walk()) {
    L.Cat(ParamName).Cat(InToken).Cat(DataType).Cat(DefaultValue);
    return;
  }
  WideString t = L.TextOf(ParamName);
  // IN is optional and written only when present.
  if (InToken != nullptr) t += u" " + L.TextOf(InToken);
  t += u" " + L.TextOf(DataType);
  // The default's later lines continue under its first character.
  if (DefaultValue != nullptr) t += Continued(t, DefaultValue, L);
  L.Str(t);
}

void TLzPlsql_CursorParamDecl::LayoutChildren() {
  if (DataType != nullptr) Layout(DataType, this, false, 0, 0, nullptr, 0);
  // The type is laid out first, then the default from the column where it starts.
  LayoutDefault(this, DefaultValue);
}

void TLzPlsql_CursorParamDecl::MarkAlignTokens() {
  TLz_Node* parent = LayoutParentOf(this);
  // The IN token is the alignment mark when present, otherwise the type's first token. With
  // neither, nothing is marked.
  TSourceToken* mark = InToken != nullptr ? InToken : DataType != nullptr ? DataType->GetStartToken() : nullptr;
  if (parent != nullptr && mark != nullptr) parent->AlignTokens().Add(mark);
}

// ---------------------------------------------------------------------------
// Cursor declaration and REF CURSOR type
// ---------------------------------------------------------------------------

namespace plsqldecls_cpp {

// The parameters are the dummy node's List1; a null part gives null.
TLz_List* ParameterList(TLz_DummyNode* Part) { return Part != nullptr ? Part->List1 : nullptr; }

// "(" parameters ")": the parameters joined by the parameter options, their
// later lines one column right of the column after "(".
WideString ParameterListText(TLz_DummyNode* Part, const WideString& Before, TLzTextForm& L) {
  // Requires a non-null list; TextForm only calls this when ParameterList returned one.
  TLz_List* list = ParameterList(Part);
  const TLzFmtOpt& o = *GlobalFmtOpt;
  WideString a;
  for (int i = 0; i < list->GetCount(); ++i) {
    // Each item's later lines are indented to the current last-line length of the text joined so
    // far.
    a += IndentSubsequentLines(L.TextOf(list->GetItems(i)), LastLineLength(a));
    if (i + 1 >= list->GetCount()) break;
    const WideString sep = L.TextOf(ItemSeparator(list->GetItems(i + 1)));
    // Joins the separator onto a according to the parameter style and comma option, writing the
    // result back into a.
    Part->JoinByCommaOption(a, sep, o.Parameters_Style == asWrapped, o.Parameters_Comma, a);
  }
  const WideString open = L.TextOf(plsqlstmt::OwnToken(Part, 0));
  // Example: Before = "CURSOR c" and open = "(" make "CURSOR c(", 9 characters long, so later
  // lines are indented to 10.
  return open + IndentSubsequentLines(a, LastLineLength(Before + open) + 1) + L.TextOf(plsqlstmt::OwnToken(Part, 1));
}

}  // namespace plsqldecls_cpp

int32_t TLzPlsql_CursorDeclStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_CursorDeclStmt>();
  if (n == nullptr) return -1;
  NameToken = n->CursorName;
  ParameterListNode = dynamic_cast<TLz_DummyNode*>(n->Parameters);
  ReturnType = dynamic_cast<TLz_TypeName*>(n->ReturnType);
  Query = dynamic_cast<TCustomSqlStatement*>(n->Query);
  IsRefCursorType = n->IsRefCursorType;
  TypeName = n->TypeName;
  IsToken = n->IsToken;
  ReturnToken = n->ReturnToken;
  RefToken = n->RefToken;
  CursorToken = n->CursorToken;
  // The query is parsed here: its errors go to the unit.
  if (Query != nullptr) return Query->ParseStatement(this, false);
  return 0;
}

void TLzPlsql_CursorDeclStmt::ClearModelFields() {
  inherited::ClearModelFields();
  NameToken = nullptr;
  ParameterListNode = nullptr;
  ReturnType = nullptr;
  Query = nullptr;
  IsRefCursorType = 0;
  TypeName = nullptr;
  IsToken = nullptr;
  ReturnToken = nullptr;
  RefToken = nullptr;
  CursorToken = nullptr;
}

int32_t TLzPlsql_CursorDeclStmt::ClearReferences() {
  NameToken = nullptr;
  ParameterListNode = nullptr;
  ReturnType = nullptr;
  Query = nullptr;
  TypeName = nullptr;
  IsRefCursorType = 0;
  // The IS, RETURN, REF and CURSOR tokens stay set here; only ClearModelFields resets them.
  return inherited::ClearReferences();
}

void TLzPlsql_CursorDeclStmt::TextForm(TLzTextForm& L) {
  TSourceToken* word = plsqlstmt::OwnToken(Root, 0);
  TLz_List* params = ParameterList(ParameterListNode);
  if (L.Walk()) {
    L.Cat(word);
    // The REF CURSOR type form writes TypeName IS REF CURSOR [RETURN type] after own token 0, and
    // has no parameters or query.
    if (IsRefCursorType != 0) {
      L.Cat(TypeName).Cat(IsToken).Cat(RefToken).Cat(CursorToken);
      if (ReturnType != nullptr) L.Cat(ReturnToken).Cat(ReturnType);
      L.Cat(SemicolonToken);
      return;
    }
    L.Cat(NameToken);
    if (params != nullptr) {
      L.Cat(plsqlstmt::OwnToken(ParameterListNode, 0));
      // The parameters are walked between the parameter node's own tokens 0 and 1, with each
      // separator before its item.
      WalkWithSeparators(params, L);
      L.Cat(plsqlstmt::OwnToken(ParameterListNode, 1));
    }
    if (ReturnType != nullptr) L.Cat(ReturnToken).Cat(ReturnType);
    L.Cat(IsToken).Cat(Query).Cat(SemicolonToken);
    return;
  }
  WideString t = L.TextOf(word);
  if (IsRefCursorType != 0) {
    t += u" " + L.TextOf(TypeName) + u" " + L.TextOf(IsToken) + u" " + L.TextOf(RefToken) + u" " +
         L.TextOf(CursorToken);
    if (ReturnType != nullptr) t += u" " + L.TextOf(ReturnToken) + u" " + L.TextOf(ReturnType);
  } else {
    t += u" " + L.TextOf(NameToken);
    if (params != nullptr) t += ParameterListText(ParameterListNode, t, L);
    if (ReturnType != nullptr) t += u" " + L.TextOf(ReturnToken) + u" " + L.TextOf(ReturnType);
    // The query on the line after IS, two columns in.
    if (Query != nullptr) t += u" " + L.TextOf(IsToken) + u" " + plsqldecls_cpp::kCrLf + u"  " + IndentSubsequentLines(QueryText(Query, L), 2);
  }
  t += L.TextOf(SemicolonToken);
  L.Str(t);
}

void TLzPlsql_CursorDeclStmt::ApplyLinebreaks() {
  // Parameter separators follow the list options, and RETURN always starts a new line when a
  // return type exists.
  CommaLinebreaks(ParameterList(ParameterListNode));
  if (ReturnType != nullptr && ReturnToken != nullptr) ReturnToken->SetLinebreaksBefore(1);
}

void TLzPlsql_CursorDeclStmt::LayoutChildren() {
  // A REF CURSOR type has neither parameters nor a query to lay out.
  if (IsRefCursorType != 0) return;
  LayoutListIndented(ParameterList(ParameterListNode), this);
  // An unparsed query is not laid out; its text comes from QueryText.
  if (Query != nullptr && Query->IsParsed) Layout(Query, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// TABLE type and INDEX BY
// ---------------------------------------------------------------------------

WideString TLzPlSql_TableTypeDef_IndexBy::GetAsText() {
  // Joins INDEX, BY and the index type with single spaces.
  return ItemAsText(IndexToken) + u" " + ItemAsText(ByToken) + u" " + ItemAsText(IndexType);
}

WideString TLzPlSql_TableTypeDef_IndexBy::GetAsPrettyText() {
  // The same as GetAsText, but with each part's pretty text.
  return ItemAsPrettyText(IndexToken) + u" " + ItemAsPrettyText(ByToken) + u" " + ItemAsPrettyText(IndexType);
}

namespace plsqldecls_cpp {

// [prefix ]TYPE name[ OID 'x'] IS|AS: the head of a TABLE or VARRAY type.
WideString CollectionHead(TLz_Node* Prefix, TSourceToken* Type, TLz_Node* Name, TSourceToken* Oid,
                          TSourceToken* OidValue, TSourceToken* IsAs, TLzTextForm& L) {
  WideString t;
  // The CREATE OR REPLACE prefix and its space appear only when a prefix node exists.
  if (Prefix != nullptr) t = L.TextOf(Prefix) + u" ";
  t += L.TextOf(Type) + u" " + L.TextOf(Name);
  // OID and its value are written only when the OID token is present.
  if (Oid != nullptr) t += u" " + L.TextOf(Oid) + u" " + L.TextOf(OidValue);
  return t + u" " + L.TextOf(IsAs);
}

void WalkCollectionHead(TLz_Node* Prefix, TSourceToken* Type, TLz_Node* Name, TSourceToken* Oid,
                        TSourceToken* OidValue, TSourceToken* IsAs, TLzTextForm& L) {
  L.Cat(Prefix).Cat(Type).Cat(Name);
  if (Oid != nullptr) L.Cat(Oid).Cat(OidValue);
  L.Cat(IsAs);
}

}  // namespace plsqldecls_cpp

int32_t TLzPlsql_TableTypeDefStmt::ReadRoot() {
  // Returns -1 for a root of another kind. The INDEX BY, OID and CREATE OR REPLACE parts are each
  // null when the grammar node lacks them.
  auto* n = RootAs<_TLzPlsql_TableTypeDefStmt>();
  if (n == nullptr) return -1;
  Name = n->TypeName;
  IsAsToken = n->IsToken;
  NotNull = n->IsNotNull;
  NotNullNode = dynamic_cast<TLz_DummyNode*>(n->NotNullNode);
  DataType = dynamic_cast<TLz_TypeName*>(n->ElementType);
  IndexBy = dynamic_cast<TLzPlSql_TableTypeDef_IndexBy*>(n->IndexBy);
  OidToken = n->OidToken;
  OidValueToken = n->OidString;
  CreatePrefix = dynamic_cast<TLzCreateOrReplace*>(n->CreateOrReplace);
  return 0;
}

void TLzPlsql_TableTypeDefStmt::ClearModelFields() {
  inherited::ClearModelFields();
  Name = nullptr;
  IsAsToken = nullptr;
  NotNull = 0;
  NotNullNode = nullptr;
  DataType = nullptr;
  IndexBy = nullptr;
  OidToken = nullptr;
  OidValueToken = nullptr;
  CreatePrefix = nullptr;
}

int32_t TLzPlsql_TableTypeDefStmt::ClearReferences() {
  Name = nullptr;
  IsAsToken = nullptr;
  DataType = nullptr;
  IndexBy = nullptr;
  NotNull = 0;
  return inherited::ClearReferences();
}

void TLzPlsql_TableTypeDefStmt::TextForm(TLzTextForm& L) {
  auto own = [this](int i) { return plsqlstmt::OwnToken(Root, i); };
  if (L.Walk()) {
    WalkCollectionHead(CreatePrefix, own(0), Name, OidToken, OidValueToken, IsAsToken, L);
    // After the head, own tokens 1 and 2 come before the element type.
    L.Cat(own(1)).Cat(own(2)).Cat(DataType);
    WalkNotNull(NotNullNode, NotNull, L);
    L.Cat(IndexBy).Cat(SemicolonToken);
    return;
  }
  WideString t = CollectionHead(CreatePrefix, own(0), Name, OidToken, OidValueToken, IsAsToken, L);
  t += u" " + L.TextOf(own(1)) + u" " + L.TextOf(own(2)) + u" " + L.TextOf(DataType);
  t += NotNullText(NotNullNode, NotNull, L);
  // INDEX BY is optional and follows after a space.
  if (IndexBy != nullptr) t += u" " + L.TextOf(IndexBy);
  t += L.TextOf(SemicolonToken);
  L.Str(t);
}

void TLzPlsql_TableTypeDefStmt::ApplyLinebreaks() {
  // IS or AS moves to its own line, indented by the indent length; a null token leaves the layout
  // unchanged.
  if (IsAsToken == nullptr) return;
  IsAsToken->SetLinebreaksBefore(1);
  IsAsToken->SetSpacesBefore(GlobalFmtOpt->GetIndentLen());
}

// ---------------------------------------------------------------------------
// VARRAY type
// ---------------------------------------------------------------------------

int32_t TLzPlsql_VarrayTypeDefStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_VarrayTypeDefStmt>();
  if (n == nullptr) return -1;
  Name = n->TypeName;
  IsAsToken = n->IsToken;
  SizeLimitToken = n->SizeLimit;
  NotNull = n->IsNotNull;
  NotNullNode = dynamic_cast<TLz_DummyNode*>(n->NotNullNode);
  DataType = dynamic_cast<TLz_TypeName*>(n->ElementType);
  VarrayKind = n->ArrayKind;
  OidToken = n->OidToken;
  OidValueToken = n->OidString;
  CreatePrefix = dynamic_cast<TLzCreateOrReplace*>(n->CreateOrReplace);
  return 0;
}

void TLzPlsql_VarrayTypeDefStmt::ClearModelFields() {
  inherited::ClearModelFields();
  Name = nullptr;
  IsAsToken = nullptr;
  SizeLimitToken = nullptr;
  NotNull = 0;
  NotNullNode = nullptr;
  DataType = nullptr;
  // The kind resets to 1, not 0, because TextForm reads any value other than 2 as the one-word
  // array form.
  VarrayKind = 1;
  OidToken = nullptr;
  OidValueToken = nullptr;
  CreatePrefix = nullptr;
}

int32_t TLzPlsql_VarrayTypeDefStmt::ClearReferences() {
  Name = nullptr;
  IsAsToken = nullptr;
  SizeLimitToken = nullptr;
  DataType = nullptr;
  NotNull = 0;
  VarrayKind = 1;
  return inherited::ClearReferences();
}

void TLzPlsql_VarrayTypeDefStmt::TextForm(TLzTextForm& L) {
  auto own = [this](int i) { return plsqlstmt::OwnToken(Root, i); };
  // VARYING ARRAY has one word more before "(".
  const int open = VarrayKind == 2 ? 3 : 2;
  if (L.Walk()) {
    WalkCollectionHead(CreatePrefix, own(0), Name, OidToken, OidValueToken, IsAsToken, L);
    L.Cat(own(1));
    if (VarrayKind == 2) L.Cat(own(2));
    L.Cat(own(open)).Cat(SizeLimitToken).Cat(own(open + 1)).Cat(own(open + 2)).Cat(DataType);
    WalkNotNull(NotNullNode, NotNull, L);
    L.Cat(SemicolonToken);
    return;
  }
  WideString t = CollectionHead(CreatePrefix, own(0), Name, OidToken, OidValueToken, IsAsToken, L);
  t += u" " + L.TextOf(own(1));
  if (VarrayKind == 2) t += u" " + L.TextOf(own(2));
  // The size limit sits between the parentheses with no spaces around it.
  t += L.TextOf(own(open)) + L.TextOf(SizeLimitToken) + L.TextOf(own(open + 1)) + u" " + L.TextOf(own(open + 2));
  t += u" " + L.TextOf(DataType);
  t += NotNullText(NotNullNode, NotNull, L);
  t += L.TextOf(SemicolonToken);
  L.Str(t);
}

// ---------------------------------------------------------------------------
// RECORD type and its fields
// ---------------------------------------------------------------------------

int32_t TLzPlsql_FieldDecl::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t result = inherited::AnalyzeInStatement(Statement);
  // The base is analysed first. A default value that is not a PL/SQL node part is not analysed
  // here.
  if (auto* d = dynamic_cast<TLzPlsql_Node*>(DefaultValue)) d->AnalyzeInStatement(Statement);
  return result;
}

int32_t TLzPlsql_FieldDecl::ClearReferences() {
  FieldName = nullptr;
  DataType = nullptr;
  DefaultValue = nullptr;
  // NotNullNode is left set; only the IsNotNull flag is cleared.
  IsNotNull = 0;
  return inherited::ClearReferences();
}

void TLzPlsql_FieldDecl::TextForm(TLzTextForm& L) {
  if (L.Walk()) {
    L.Cat(FieldName).Cat(DataType);
    WalkNotNull(NotNullNode, IsNotNull, L);
    L.Cat(DefaultValue);
    return;
  }
  WideString t = L.TextOf(FieldName) + u" " + L.TextOf(DataType);
  t += NotNullText(NotNullNode, IsNotNull, L);
  if (DefaultValue != nullptr) t += Continued(t, DefaultValue, L);
  L.Str(t);
}

void TLzPlsql_FieldDecl::LayoutChildren() { LayoutDefault(this, DefaultValue); }

int32_t TLzPlsql_RecordTypeDefStmt::DoParseStatement(TCustomSqlStatement* Parent) {
  // The statement is parsed before its fields are analysed, so the fields' analysis runs against a
  // parsed record.
  const int32_t result = inherited::DoParseStatement(Parent);
  // The fields' defaults belong to the statement that analyses the record.
  TCustomSqlStatement* within = Parent != nullptr ? Parent : this;
  if (Fields != nullptr)
    for (int i = 0; i < Fields->GetCount(); ++i)
      if (auto* f = dynamic_cast<TLzPlsql_Node*>(Fields->GetItems(i))) f->AnalyzeInStatement(within);
  return result;
}

int32_t TLzPlsql_RecordTypeDefStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_RecordTypeDefStmt>();
  if (n == nullptr) return -1;
  Name = n->TypeName;
  Fields = n->FieldDecls;
  return 0;
}

void TLzPlsql_RecordTypeDefStmt::ClearModelFields() {
  inherited::ClearModelFields();
  Name = nullptr;
  Fields = nullptr;
}

int32_t TLzPlsql_RecordTypeDefStmt::ClearReferences() {
  Name = nullptr;
  Fields = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_RecordTypeDefStmt::TextForm(TLzTextForm& L) {
  auto own = [this](int i) { return plsqlstmt::OwnToken(Root, i); };
  if (L.Walk()) {
    // Own tokens 0 to 3 surround Name before the fields, and own token 4 closes the list.
    L.Cat(own(0)).Cat(Name).Cat(own(1)).Cat(own(2)).Cat(own(3));
    WalkWithSeparators(Fields, L);
    L.Cat(own(4)).Cat(SemicolonToken);
    return;
  }
  WideString t = L.TextOf(own(0)) + u" " + L.TextOf(Name) + u" " + L.TextOf(own(1)) + u" " + L.TextOf(own(2)) +
                 L.TextOf(own(3));
  WideString f;
  // A null field list counts as empty, so the head, own token 4 and the semicolon are still
  // written.
  const int count = Fields != nullptr ? Fields->GetCount() : 0;
  for (int i = 0; i < count; ++i) {
    f += L.TextOf(Fields->GetItems(i));
    if (i + 1 < count) {
      f += L.TextOf(ItemSeparator(Fields->GetItems(i + 1)));
      // A line break follows every separator, so each field starts a new line; the last field gets
      // no separator and no break.
      EnsureTrailingLineBreakInPlace(f);
    }
  }
  // Example: if the head's last line is 30 characters long, later field lines start at column 31.
  t += IndentSubsequentLines(f, LastLineLength(t) + 1) + L.TextOf(own(4)) + L.TextOf(SemicolonToken);
  L.Str(t);
}

// Separators between fields follow the same list options as cursor parameters.
void TLzPlsql_RecordTypeDefStmt::ApplyLinebreaks() { CommaLinebreaks(Fields); }

// Each field is laid out, then the whole field list is indented by the indent length.
void TLzPlsql_RecordTypeDefStmt::LayoutChildren() { LayoutListIndented(Fields, this); }

// ---------------------------------------------------------------------------
// Pragmas
// ---------------------------------------------------------------------------

int32_t TLzPlsql_PragmaDeclStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_PragmaDeclStmt>();
  if (n == nullptr) return -1;
  Names = n->NameList;
  IsTimestamp = n->IsTimestamp;
  // The names become one expression, analysed as PL/SQL operands when it could be built.
  NamesExpression = BuildExprFromTokenList(this, Names);
  if (NamesExpression != nullptr) AnalyzeExpression(NamesExpression, ckPlsqlOperand);
  return 0;
}

void TLzPlsql_PragmaDeclStmt::ClearModelFields() {
  inherited::ClearModelFields();
  Names = nullptr;
  NamesExpression = nullptr;
  IsTimestamp = 0;
}

int32_t TLzPlsql_PragmaDeclStmt::ClearReferences() {
  // Unlike the other statements here, the base is cleared before this statement's own fields.
  const int32_t result = inherited::ClearReferences();
  Names = nullptr;
  if (NamesExpression != nullptr) NamesExpression->lexpr = nullptr;
  return result;
}

void TLzPlsql_PragmaDeclStmt::TextForm(TLzTextForm& L) {
  auto own = [this](int i) { return plsqlstmt::OwnToken(Root, i); };
  // The number of own tokens picks the form: 4 and 6 each have a name list. For any other count
  // without IsTimestamp, only own tokens 0 and 1 and the semicolon are written.
  const int count = Root != nullptr ? Root->GetTokenList()->GetCount() : 0;
  if (L.Walk()) {
    L.Cat(own(0)).Cat(own(1));
    if (IsTimestamp != 0) {
      L.Cat(own(2)).Cat(own(3)).Cat(own(4));
    } else if (count == 4) {
      L.Cat(own(2));
      WalkWithSeparators(Names, L);
      L.Cat(own(3));
    } else if (count == 6) {
      L.Cat(own(2)).Cat(own(3)).Cat(own(4));
      WalkWithSeparators(Names, L);
      L.Cat(own(5));
    }
    L.Cat(SemicolonToken);
    return;
  }
  WideString t = L.TextOf(own(0)) + u" " + L.TextOf(own(1));
  // Evaluated at each call, so the names' later lines are indented to the length of t as built up
  // to that point.
  auto names = [&]() { return IndentSubsequentLines(ListToPrettyText(Names, false), LastLineLength(t)); };
  if (IsTimestamp != 0) {
    t += L.TextOf(own(2)) + L.TextOf(own(3)) + L.TextOf(own(4));
  } else if (count == 4) {
    t += L.TextOf(own(2));
    t += names() + L.TextOf(own(3));
  } else if (count == 6) {
    t += L.TextOf(own(2)) + L.TextOf(own(3)) + L.TextOf(own(4));
    t += names() + L.TextOf(own(5));
  }
  t += L.TextOf(SemicolonToken);
  L.Str(t);
}

void TLzPlsql_PragmaDeclStmtPP::GetPrettyText(WideString& Text) {
  TLz_Node* node = Node();
  if (node == nullptr || !node->InheritsFrom(TLzPlsql_PragmaDeclStmt::StaticClass())) {
    Text = u"Owner class should be TLzPlsql_PragmaDeclstmt, error classtype:" +
           (node != nullptr ? node->ClassName() : WideString());
    return;
  }
  // The text comes from the declaration's own PrettyText.
  Text = static_cast<TLzPlsql_PragmaDeclStmt*>(node)->PrettyText();
}
