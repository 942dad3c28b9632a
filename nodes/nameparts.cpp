/*
 * Holds dotted SQL names and the nodes built around them: TLz_Attr keeps a name as relname, an
 * optional separator, a parts list and lazily made rare fields, and can print it, write it as XML,
 * walk it for visitors and link its tokens to server, database, schema, object, column and member
 * roles. Analyze picks LinkAsObject or LinkAsColumn from the clause kind, and the readings record
 * each role's place as a four-bit field in FClassBits, with overflow into the rare fields.
 * GetAsText prints those roles only once LinkState is 0 or more, so text taken before linking, or
 * after a failed reading, shows the name as written. All registration goes through NameServicesOf,
 * whose fallback does nothing when there is no statement. The later classes (attr lists, alias
 * clauses, analytic functions, DISTINCT, type names and function calls) build on the same token
 * and item helpers.
 */
#include "nodes/nameparts.h"
#include "nodes/nodeprinters.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzcodes.h"
#include "core/lzdialect.h"
#include "core/nametables.h"
#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "nodes/nodeitems.h"
#include "nodes/u_parsenodes.h"
#include "platform/errors.h"
#include "platform/textcompare.h"

using namespace nodeitems;

namespace nameparts_cpp {
// Services of a name analysed without a statement: they do nothing.
class TNoServices final : public TLzNameServices {};
// One shared instance, returned for every statement-less analysis, so linking code calls services
// unconditionally instead of testing for null.
TNoServices NoServices;
}  // namespace nameparts_cpp

// Falls back to NoServices both when Statement is null and when the statement has no services, so
// every Add/Register/Resolve call made while analysing a name without a statement becomes a no-op.
TLzNameServices& NameServicesOf(TLzStatementLink* Statement) {
  TLzNameServices* services = Statement != nullptr ? Statement->NameServices() : nullptr;
  return services != nullptr ? *services : nameparts_cpp::NoServices;
}

namespace nameparts_cpp {

// A null token gives empty text; Pretty asks the token for its pretty form, otherwise the source
// characters exactly as written are copied.
WideString TokenText(TSourceToken* Token, bool Pretty) {
  if (Token == nullptr) return WideString();
  return Pretty ? Token->GetAsPrettyText() : WideString(Token->SourceCode.View());
}

// Same rule for nodes: null gives empty text, Pretty selects the node's pretty text over its plain
// text.
WideString NodeText(TLz_Node* Node, bool Pretty) {
  if (Node == nullptr) return WideString();
  return Pretty ? Node->GetAsPrettyText() : Node->GetAsText();
}

}  // namespace nameparts_cpp

using namespace nameparts_cpp;

// ---------------------------------------------------------------------------
// TLz_Attr
// ---------------------------------------------------------------------------

// One per name of a parse: the role places and small fields keep it at 16 words.
static_assert(sizeof(void*) != 8 || sizeof(TLz_Attr) == 128, "a name fills sixteen words");

LZ_ONE_ITEM_PLACE(TLzNamePartsPlace, TLz_Attr, attrs)

int TLz_Attr::PartCount() const { return attrs.Count(); }

// An index outside 0 .. PartCount()-1 gives null instead of failing, which lets LinkAsColumn read
// Part(0) through Part(4) whatever the count is; an item that is not a source token also gives
// null.
TSourceToken* TLz_Attr::Part(int Index) const {
  if (Index < 0 || Index >= PartCount()) return nullptr;
  return AsSourceToken(attrs.At(Index));
}

// True for a name with no parts; false as soon as one part is not a plain token, and the linking
// readings then refuse to assign roles.
bool TLz_Attr::PartsAreTokens() const {
  for (int i = 0; i < PartCount(); ++i)
    if (Part(i) == nullptr) return false;
  return true;
}

// Index must be a valid part index, because attrs.At is used without a check. The item's own
// separator wins; a part that is itself a period token gets no separator, since it already prints
// its dot; otherwise the layout's default separator is used.
TSourceToken* TLz_Attr::SeparatorBefore(int Index) const {
  TLzVisitedAbs* item = attrs.At(Index);
  if (TSourceToken* sep = ItemSeparator(item)) return sep;
  TSourceToken* token = AsSourceToken(item);
  if (token != nullptr && token->TokenType == ttPeriod) return nullptr;
  return Layout().DefaultSeparator;
}

// Runs only while the form is still unset (-1) and relname exists, so a form set by the grammar is
// kept; with no parts list the name is form 1 (bare), otherwise form 0 (relname, separator,
// parts).
void TLz_Attr::InitNameForm() {
  if (NameForm == -1 && relname != nullptr) NameForm = attrs == nullptr ? 1 : 0;
}

// The name token is the last part when a parts list exists, even if that item is not a token (then
// null), otherwise relname; the token found is also marked as owned by this name.
TSourceToken* TLz_Attr::GetNameToken() {
  TSourceToken* token = nullptr;
  if (attrs != nullptr)
    token = AsSourceToken(attrs.Back());
  else
    token = relname;
  if (token != nullptr) token->SetOwnerNode(this);
  return token;
}

// True when relname or any token part already carries the field object type, as set by earlier
// linking.
bool TLz_Attr::IsField() {
  if (relname != nullptr && relname->DBObjType == dotField) return true;
  for (int i = 0; i < PartCount(); ++i)
    if (Part(i) != nullptr && Part(i)->DBObjType == dotField) return true;
  return false;
}

bool TLz_Attr::IsTable() {
  if (relname != nullptr && relname->DBObjType == dotTable) return true;
  for (int i = 0; i < PartCount(); ++i)
    if (Part(i) != nullptr && Part(i)->DBObjType == dotTable) return true;
  return false;
}

// With parts the last part is the name, otherwise relname; the PrettyPrinting flag chooses pretty
// or written text.
WideString TLz_Attr::GetLastName() {
  TSourceToken* token = PartCount() > 0 ? Part(PartCount() - 1) : relname;
  return TokenText(token, PrettyPrinting);
}

// A qualifier, when present, is printed in place of relname, and it always uses pretty text.
WideString TLz_Attr::GetFirstName() {
  if (Rare().Qualifier == nullptr) return TokenText(relname, true);
  return QualifierText(true);
}

// Works on the full GetAsText result, so after linking it reads the role text: "s.t.c" gives
// "s.t"; text shorter than 2 characters, text without a dot, or text whose only last dot is its
// first character gives empty.
WideString TLz_Attr::GetPrefix() {
  WideString text = GetAsText();
  if (text.size() < 2) return WideString();
  size_t dot = text.rfind(u'.');
  if (dot == WideString::npos || dot == 0) return WideString();
  return text.substr(0, dot);
}

// Plain text of the database link node, or empty when the name has none.
WideString TLz_Attr::GetDblink() { return Rare().DbLink != nullptr ? Rare().DbLink->GetAsText() : WideString(); }

// Changes only the token GetNameToken picks (last part or relname), which GetNameToken also marks
// as owned by this name.
void TLz_Attr::SetNameTokenObjType(uint8_t Kind) {
  if (TSourceToken* token = GetNameToken()) token->DBObjType = Kind;
}

namespace nameparts_cpp {
// A role's token (not nil) is owned by the name and, for ObjType 0 or more,
// of that object type.
void MarkRoleToken(TLz_Attr* Attr, TSourceToken* Token, int ObjType) {
  // A null token is ignored; ObjType -1 claims ownership but leaves the token's existing object
  // type as it is.
  if (Token == nullptr) return;
  Token->SetOwnerNode(Attr);
  if (ObjType >= 0) Token->DBObjType = static_cast<uint8_t>(ObjType);
}

// Stores the token in the given field first, then marks it, so clearing a field (Token null) only
// nulls the field.
void SetRoleField(TLz_Attr* Attr, TSourceToken*& Field, TSourceToken* Token, int ObjType) {
  Field = Token;
  MarkRoleToken(Attr, Token, ObjType);
}

// Where a role's token lies, in four bits per role: none, relname, parts 1 to
// 5, the three placeholders, the database token of form 8, or the rare fields.
enum TRolePlace : uint8_t { rpNone, rpRel, rpPart1, rpPart5 = rpPart1 + 4, rpSchemaPh, rpDatabasePh,
                            // Values 2 to 6 stand for parts 0 to 4, so at most five parts can hold
                            // a role; 15 is the largest value four bits can hold and sends the
                            // lookup to Rare().RoleTokens.
                            rpServerPh, rpFormDb, rpRare = 15 };
}  // namespace nameparts_cpp

// Reads the role's four bits at shift 4*Role; for example, place 4 (rpPart1 + 2) for a role
// returns Part(2), and a placeholder place returns the placeholder only if one was already made.
TSourceToken* TLz_Attr::RoleToken(TRole Role) const {
  const int place = (FClassBits >> (4 * Role)) & 15;
  switch (place) {
    case rpNone: return nullptr;
    case rpRel: return relname;
    case rpSchemaPh: return PlaceholderIfMade(phSchema);
    case rpDatabasePh: return PlaceholderIfMade(phDatabase);
    case rpServerPh: return PlaceholderIfMade(phServer);
    case rpFormDb: return Rare().FormDatabaseToken;
    case rpRare: return Rare().RoleTokens[Role];
    default: return Part(place - rpPart1);
  }
}

// Looks for Token where the name already keeps it, in this order: relname, the first five parts,
// the three placeholders and the form database token. Only a token found in none of them is stored
// by pointer in the rare fields (rpRare), and a null token means rpNone. The result is written
// into the role's four bits, and the token is then marked as owned by this name.
void TLz_Attr::SetRole(TRole Role, TSourceToken* Token, int ObjType) {
  int place = rpNone;
  if (Token != nullptr) {
    if (Token == relname) place = rpRel;
    for (int i = 0; place == rpNone && i <= rpPart5 - rpPart1 && i < PartCount(); ++i)
      if (Part(i) == Token) place = rpPart1 + i;
    if (place == rpNone && RareFields.Made()) {
      const TRareFields& rare = Rare();
      if (Token == rare.Placeholders[phSchema]) place = rpSchemaPh;
      else if (Token == rare.Placeholders[phDatabase]) place = rpDatabasePh;
      else if (Token == rare.Placeholders[phServer]) place = rpServerPh;
      else if (Token == rare.FormDatabaseToken) place = rpFormDb;
    }
    if (place == rpNone) place = rpRare;
  }
  // Rare fields are touched only to store an rpRare token, or to clear one stored earlier for this
  // role, so a name whose roles all lie in relname or parts never makes them.
  if (place == rpRare || (RareFields.Made() && Rare().RoleTokens[Role] != nullptr))
    EditRare().RoleTokens[Role] = place == rpRare ? Token : nullptr;
  const int shift = 4 * Role;
  // The 16-bit cast leaves room for four roles of four bits each; the mask clears the role's old
  // place before the new one is or-ed in.
  FClassBits = static_cast<uint16_t>((FClassBits & ~(15 << shift)) | (place << shift));
  MarkRoleToken(this, Token, ObjType);
}

// Object, schema, column and other use the packed role places; the object and other roles pass -1,
// so they keep the token's current type, which lets a token already typed as function stay one.
void TLz_Attr::SetObjectToken(TSourceToken* Token) { SetRole(roObject, Token, -1); }
void TLz_Attr::SetSchemaToken(TSourceToken* Token) { SetRole(roSchema, Token, dotSchema); }
void TLz_Attr::SetDatabaseToken(TSourceToken* Token) {
  // Database, server, property and method have their own rare fields; clearing one to null when
  // rare fields were never made is skipped, so that no rare fields are made just to hold a null.
  if (Token != nullptr || RareFields.Made()) SetRoleField(this, EditRare().DatabaseToken, Token, dotDatabase);
}
void TLz_Attr::SetServerToken(TSourceToken* Token) {
  if (Token != nullptr || RareFields.Made()) SetRoleField(this, EditRare().ServerToken, Token, dotServer);
}
void TLz_Attr::SetColumnToken(TSourceToken* Token) { SetRole(roColumn, Token, dotField); }
void TLz_Attr::SetPropertyToken(TSourceToken* Token) {
  if (Token != nullptr || RareFields.Made()) SetRoleField(this, EditRare().PropertyToken, Token, dotObjectProperty);
}
void TLz_Attr::SetMethodToken(TSourceToken* Token) {
  if (Token != nullptr || RareFields.Made()) SetRoleField(this, EditRare().MethodToken, Token, dotObjectMethod);
}
void TLz_Attr::SetOtherToken(TSourceToken* Token) { SetRole(roOther, Token, -1); }

// Joins the parts with the separator before each later part; for parts a and b with a period
// separator this gives "a.b". Parts that are not tokens print through their own text.
WideString TLz_Attr::PartsText(bool Pretty) {
  WideString text;
  for (int i = 0; i < PartCount(); ++i) {
    TLzVisitedAbs* item = attrs.At(i);
    if (i > 0) text += TokenText(SeparatorBefore(i), Pretty);
    text += Pretty ? ItemAsPrettyText(item) : ItemAsText(item);
  }
  return text;
}

// Concatenates qualifier items 1 to 6 with no separators added between them.
WideString TLz_Attr::QualifierText(bool Pretty) {
  WideString text;
  ForItems(Rare().Qualifier, 1, 6, [&](TLzVisitedAbs* Item) {
    text += Pretty ? ItemAsPrettyText(Item) : ItemAsText(Item);
  });
  return text;
}

// Prints the tokens in source order for each name form: forms -1 and 0 print relname, separator
// and parts; the other forms place the rare dot tokens around relname and the parts; form 8 also
// prints the form database token. Forms 5 and 7 print the same way, and an unknown form prints
// nothing.
WideString TLz_Attr::FormText(bool Pretty) {
  auto t = [Pretty](TSourceToken* Token) { return TokenText(Token, Pretty); };
  switch (NameForm) {
    case -1:
    case 0:
      return t(relname) + t(NameSeparator) + PartsText(Pretty);
    case 1:
      return t(relname);
    case 2:
      return t(Rare().Dot1) + t(relname);
    case 3:
      return t(Rare().Dot1) + t(relname) + t(Rare().Dot2) + PartsText(Pretty);
    case 4:
      return t(Rare().Dot1) + t(Rare().Dot2) + PartsText(Pretty);
    case 5:
    case 7:
      return t(relname) + t(Rare().Dot1) + t(Rare().Dot2) + PartsText(Pretty);
    case 6:
      return t(relname) + t(Rare().Dot1) + t(Rare().Dot2) + t(Rare().Dot3) + PartsText(Pretty);
    case 8:
      return t(relname) + t(Rare().Dot1) + t(Rare().FormDatabaseToken) + t(Rare().Dot2) + t(Rare().Dot3) + PartsText(Pretty);
    case 9: {
      return QualifierText(Pretty) + t(Rare().Dot1) + t(Rare().Dot2) + t(Rare().Dot3) + t(relname);
    }
    default:
      return WideString();
  }
}

// Rebuilds the name from its linked roles. For schema s, object t and column c this gives "s" +
// sep + "t.c": the schema is joined with the NameSeparator text ("." when there is none), while
// object, database and server are joined with a literal ".". Database and server are added only
// when a schema role exists. A qualifier is prefixed with "...".
WideString TLz_Attr::RoleText() {
  const WideString sep = NameSeparator != nullptr ? NameSeparator->GetAsText() : WideString(u".");
  auto t = [](TSourceToken* Token) { return TokenText(Token, false); };
  TSourceToken* const column = ColumnToken();
  TSourceToken* const object = ObjectToken();
  TSourceToken* const schema = SchemaToken();
  WideString text;
  if (column != nullptr) {
    text = t(column);
    if (Rare().PropertyToken != nullptr) {
      text += sep + t(Rare().PropertyToken);
      if (Rare().PropertyToken2 != nullptr) text += sep + t(Rare().PropertyToken2);
      if (Rare().MethodToken2 != nullptr) text += sep + t(Rare().MethodToken2);
    } else if (Rare().MethodToken != nullptr) {
      text += sep + t(Rare().MethodToken);
    }
  } else if (TSourceToken* other = OtherToken()) {
    text = t(other);
  }
  if (object != nullptr)
    text = column != nullptr ? t(object) + u"." + text : t(object);
  if (schema != nullptr) {
    text = t(schema) + sep + text;
    if (Rare().DatabaseToken != nullptr) {
      text = t(Rare().DatabaseToken) + u"." + text;
      if (Rare().ServerToken != nullptr) text = t(Rare().ServerToken) + u"." + text;
    }
  }
  if (Rare().Qualifier != nullptr) {
    text = QualifierText(false) + u"..." + text;
  }
  return text;
}

WideString TLz_Attr::GetAsText() {
  // A layout text override replaces the name's text entirely, trailer included.
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  TLzNestingGuard guard;
  WideString text;
  // Role text is used only after a linking pass has set LinkState to 0 or more.
  if (LinkState >= 0) text = RoleText();
  // A reading that gave the name no printed role keeps the name as written.
  if (LinkState < 0 || text.empty()) text = FormText(false);
  return text + TrailerText(false);
}

// Pretty text always shows the name as written, never the role text, so a pretty print matches the
// source order even after linking.
WideString TLz_Attr::GetAsPrettyText() {
  TLzNestingGuard guard;
  return FormText(true) + TrailerText(true);
}

// Database link marker and link are appended directly, while the suffix token gets one leading
// space.
WideString TLz_Attr::TrailerText(bool Pretty) {
  WideString text;
  if (Rare().DbLinkMarker != nullptr) text += TokenText(Rare().DbLinkMarker, Pretty);
  if (Rare().DbLink != nullptr) text += NodeText(Rare().DbLink, Pretty);
  if (Rare().SuffixToken != nullptr) text += u" " + TokenText(Rare().SuffixToken, Pretty);
  return text;
}

// Writes one line per token in source order; the qualifier is written as escaped text rather than
// as items, and a separator line appears only between parts, and only when one exists.
void TLz_Attr::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  TLzXmlWriter w(Out);
  w.Str(u"<attr>");
  if (relname != nullptr) w.Line(relname);
  if (Rare().Qualifier != nullptr) w.LineStr(XmlEscaped(QualifierText(false), false, false));
  if (NameSeparator != nullptr) w.Line(NameSeparator);
  for (int i = 0; i < PartCount(); ++i) {
    if (i > 0)
      if (TSourceToken* sep = SeparatorBefore(i)) w.Line(sep);
    w.Line(attrs.At(i));
  }
  if (Rare().DbLinkMarker != nullptr) w.Line(Rare().DbLinkMarker);
  if (Rare().DbLink != nullptr) w.Line(Rare().DbLink);
  w.LineStr(u"</attr>");
}

// isfuncname is set by TLz_FuncCall::Accept before it visits its name, so the last part of a
// function's name is typed as a function before visitors see it; separators are visited between
// parts, in text order.
void TLz_Attr::WalkParts(TLzVisitorAbs* Visitor) {
  const int count = PartCount();
  if (count > 0 && isfuncname == 1)
    if (TSourceToken* last = Part(count - 1)) last->DBObjType = dotFunction;
  for (int i = 0; i < count; ++i) {
    if (i > 0)
      if (TSourceToken* sep = SeparatorBefore(i)) sep->Accept(Visitor);
    if (TLzVisitedAbs* item = attrs.At(i)) item->Accept(Visitor);
  }
}

// Visits the tokens of each name form in the same order FormText prints them, so visitors see the
// written token sequence; the database link marker and link follow for every form.
void TLz_Attr::Accept(TLzVisitorAbs* Visitor) {
  AcceptFrame(Visitor, [&] {
    auto visit = [Visitor](TLzVisitedAbs* Item) {
      if (Item != nullptr) Item->Accept(Visitor);
    };
    switch (NameForm) {
      case -1:
      case 0:
        // A form 0 name without a parts list has only relname, so that token is the function name
        // to type.
        if (attrs == nullptr && isfuncname == 1 && relname != nullptr) relname->DBObjType = dotFunction;
        visit(relname);
        visit(NameSeparator);
        WalkParts(Visitor);
        visit(Rare().SuffixToken);
        break;
      case 1:
        visit(relname);
        visit(Rare().SuffixToken);
        break;
      case 2:
        visit(Rare().Dot1);
        visit(relname);
        break;
      case 3:
        visit(Rare().Dot1);
        visit(relname);
        visit(Rare().Dot2);
        WalkParts(Visitor);
        break;
      case 4:
        visit(Rare().Dot1);
        visit(Rare().Dot2);
        WalkParts(Visitor);
        break;
      case 5:
      case 7:
        visit(relname);
        visit(Rare().Dot1);
        visit(Rare().Dot2);
        WalkParts(Visitor);
        break;
      case 6:
        visit(relname);
        visit(Rare().Dot1);
        visit(Rare().Dot2);
        visit(Rare().Dot3);
        WalkParts(Visitor);
        break;
      case 8:
        visit(relname);
        visit(Rare().Dot1);
        visit(Rare().FormDatabaseToken);
        visit(Rare().Dot2);
        visit(Rare().Dot3);
        WalkParts(Visitor);
        break;
      case 9:
        ForItems(Rare().Qualifier, 1, 6, visit);
        visit(Rare().Dot1);
        visit(Rare().Dot2);
        visit(Rare().Dot3);
        visit(relname);
        break;
      default:
        break;
    }
    visit(Rare().DbLinkMarker);
    visit(Rare().DbLink);
  });
}

// ---------------------------------------------------------------------------
// TLz_Attr linking
// ---------------------------------------------------------------------------

namespace nameparts_cpp {

// Token joins Target's linked tokens and points at it.
void LinkTo(TSourceToken* Token, TSourceToken* Target) {
  // Makes a two-way link: Token records Target as its link target and Target lists Token among its
  // linked tokens; nothing happens when either is null. The linkers use it to hang object under
  // schema, schema under database and database under server.
  if (Token == nullptr || Target == nullptr) return;
  Token->EditLinks().LinkTarget = Target;
  Target->AddLinkedToken(Token);
}

// Compares the lower-cased token text with each entry, so the entries must be given in lower case
// to match; a null token never matches.
bool LowerTextIs(TSourceToken* Token, std::initializer_list<WideStringView> Texts) {
  if (Token == nullptr) return false;
  WideString lower = WideLowerCaseText(Token->GetAsText());
  for (WideStringView text : Texts)
    if (lower == text) return true;
  return false;
}

}  // namespace nameparts_cpp

uint8_t TLz_Attr::StatementVendor() const {
  return Services().NameVendor();
}

// Asks the statement's services whether Token names a table, given this name's clause kind and
// parent; the column readings branch on this answer.
bool TLz_Attr::Resolves(TSourceToken* Token) {
  return Services().ResolveTableName(Token, ClauseKind, ParentNode);
}

// The node registered with a table token: the parent when the parent is itself a table object,
// otherwise this name.
TLz_Node* TLz_Attr::ObjectNode() {
  return ParentNode != nullptr && ParentNode->IsTableObject() ? ParentNode : this;
}

TLz_Node* TLz_Attr::ColumnNode() {
  return ParentNode != nullptr && ParentNode->IsFieldObject() ? ParentNode : this;
}

void TLz_Attr::MarkKind(TSourceToken* Token) {
  if (Token != nullptr) Token->ClauseKind = ClauseKind;
}

// Records statement, parent and clause kind before anything else, because every linking step reads
// them through Services, ObjectNode and MarkKind. The clause kind then chooses the reading:
// table-position clauses link as a table, or as a function when the name token tests as one; a few
// clauses fix the object type; the rest link as a function object or as a column.
void TLz_Attr::Analyze(TLzStatementLink* AStatement, TLz_Node* AParent, uint8_t AClauseKind) {
  LastStatement = AStatement;
  ParentNode = AParent;
  ClauseKind = ClauseKindCopy = AClauseKind;
  InitNameForm();
  const bool function = IsFunction(GetNameToken());
  switch (AClauseKind) {
    case ckTableOperand: case ckAlterTableTarget: case ckCreateTableTarget:
    case ckMssqlDropTable: case ckTriggerTable: case ckTruncateTable: case ckReferencesTable:
    case ckBulkInsertTarget:
      LinkAsObject(function ? dotFunction : dotTable);
      return;
    case ckIntoOrMssqlTable:
      // INTO-or-table links as a table only in dialects with table variables; otherwise the clause
      // falls through to the function-or-column choice below.
      if (TLzDialect::AnswersOf(StatementVendor()).SupportsTableVariables()) {
        LinkAsObject(dotTable);
        return;
      }
      break;
    case ckCommentOnMaterializedView:
      LinkAsObject(dotMaterializedView);
      return;
    case ckMssqlDropView:
    case ckCreateViewName:
      LinkAsObject(dotView);
      return;
    case ckIndexName:
      LinkAsObject(dotIndex);
      return;
    case ckTriggerName:
      LinkAsObject(dotTrigger);
      return;
    case ckAlwaysColumn:
      LinkAsColumn();
      return;
    default:
      break;
  }
  if (function)
    LinkAsObject(dotFunction);
  else
    LinkAsColumn();
}

// Sets the server role, then types the database token and hangs it under the server, so a database
// is linked only when a server step runs.
void TLz_Attr::StepServer(TSourceToken* Server, TSourceToken* Database) {
  SetServerToken(Server);
  if (Database != nullptr) Database->DBObjType = dotDatabase;
  LinkTo(Database, Server);
  Services().AddServerToken(this, Server, ClauseKind);
}

// Same step one level down: the database role is set, and the schema is typed and linked under the
// database.
void TLz_Attr::StepDatabase(TSourceToken* Database, TSourceToken* Schema) {
  SetDatabaseToken(Database);
  if (Schema != nullptr) Schema->DBObjType = dotSchema;
  LinkTo(Schema, Database);
  Services().AddDatabaseToken(this, Database, ClauseKind);
}

// A token already typed as function keeps that type and is reported as a function, and no clause
// kind is stamped on it. Any other token takes Kind; only table, trigger, view, sequence and
// package kinds are reported to the services, and other kinds just get the role and the type.
void TLz_Attr::ObjectRule(TSourceToken* Object, uint8_t Kind) {
  SetObjectToken(Object);
  if (Object == nullptr) return;
  if (Object->DBObjType == dotFunction) {
    Services().AddFunctionToken(ParentNode, Object, ClauseKind);
    return;
  }
  Object->DBObjType = Kind;
  MarkKind(Object);
  switch (Kind) {
    case dotTable:
      Services().RegisterTableToken(ObjectNode(), Object, 0);
      break;
    case dotTrigger:
      Services().AddTriggerToken(ObjectNode(), Object, ClauseKind);
      break;
    case dotView:
      Services().AddViewToken(ObjectNode(), Object);
      break;
    case dotSequence:
      Services().AddSequenceToken(ObjectNode(), Object);
      break;
    case dotPackage:
      Services().AddOtherObjectToken(ObjectNode(), Object);
      break;
    default:
      break;
  }
}

// The table is registered against this name rather than ObjectNode, while the column is linked
// through ColumnNode, for example c in t.c linked to t.
void TLz_Attr::TableColumn(TSourceToken* Table, TSourceToken* Column) {
  SetObjectToken(Table);
  MarkKind(Table);
  Services().RegisterTableToken(static_cast<TLz_Node*>(this), Table, 0);
  SetColumnToken(Column);
  MarkKind(Column);
  Services().LinkColumnToTable(ColumnNode(), Column, Table, 0);
}

// A member that tests as a function becomes the method and is reported as a function; otherwise it
// becomes the property.
void TLz_Attr::Member(TSourceToken* Token) {
  if (IsFunction(Token)) {
    SetMethodToken(Token);
    Services().AddFunctionToken(ParentNode, Token, ClauseKind);
  } else {
    SetPropertyToken(Token);
  }
}

// Walks a name from the top level down: each present level hangs the next one under it. With no
// column, the object takes Kind (unless already a function) under its schema and ObjectRule
// reports it. With a column, for example s.t.c, t is linked under s, registered as a table, and c
// is linked to t; a member token comes last.
void TLz_Attr::Chain(TSourceToken* Server, TSourceToken* Database, TSourceToken* Schema,
                     TSourceToken* Object, TSourceToken* Column, TSourceToken* MemberToken,
                     uint8_t Kind) {
  if (Server != nullptr) StepServer(Server, Database);
  if (Database != nullptr) StepDatabase(Database, Schema);
  if (Column == nullptr) {
    if (Schema != nullptr) {
      SetSchemaToken(Schema);
      if (Object != nullptr && Object->DBObjType != dotFunction) Object->DBObjType = Kind;
      LinkTo(Object, Schema);
      Services().AddSchemaToken(static_cast<TLz_Node*>(this), Schema,
           ClauseKind);
    }
    ObjectRule(Object, Kind);
    return;
  }
  if (Schema != nullptr) {
    SetSchemaToken(Schema);
    SetObjectToken(Object);
    MarkKind(Object);
    SetColumnToken(Column);
    MarkKind(Column);
    LinkTo(Object, Schema);
    Services().AddSchemaToken(static_cast<TLz_Node*>(this), Schema,
         ClauseKind);
    Services().RegisterTableToken(static_cast<TLz_Node*>(this), Object, 0);
    Services().LinkColumnToTable(ColumnNode(), Column, Object, 0);
  } else {
    TableColumn(Object, Column);
  }
  if (MemberToken != nullptr) Member(MemberToken);
}

// Unlike Chain, the database and schema roles are set even when those tokens are null, and the
// function is typed as a function whatever its current type; it is reported with FunctionNode,
// which is ParentNode or ColumnNode depending on the caller.
void TLz_Attr::FunctionChain(TSourceToken* Server, TSourceToken* Database, TSourceToken* Schema,
                             TSourceToken* Function, TLz_Node* FunctionNode) {
  if (Server != nullptr) StepServer(Server, Database);
  SetDatabaseToken(Database);
  SetSchemaToken(Schema);
  SetObjectToken(Function);
  if (Function != nullptr) Function->DBObjType = dotFunction;
  LinkTo(Schema, Database);
  LinkTo(Function, Schema);
  Services().AddDatabaseToken(static_cast<TLz_Node*>(this), Database,
       ClauseKind);
  Services().AddSchemaToken(static_cast<TLz_Node*>(this), Schema, ClauseKind);
  Services().AddFunctionToken(FunctionNode, Function, ClauseKind);
}

// Handles a one-token name in an object position, and does nothing without relname. A substitution
// variable in a table position becomes a table variable when the dialect allows them; a token
// already typed as function is reported as one. Only an untyped, non-variable token takes Kind.
// For example, "#t" in a dialect with temp table names takes type 3 and is registered as a table;
// tokens with any other existing type get no role.
void TLz_Attr::SingleObject(uint8_t Kind) {
  TSourceToken* name = relname;
  if (name == nullptr) return;
  const TLzDialect& dialect = TLzDialect::AnswersOf(StatementVendor());
  const bool tableVariables = dialect.SupportsTableVariables();
  const bool tablePosition =
      (ParentNode != nullptr && ParentNode->IsTableObject()) || ClauseKind == ckIntoOrMssqlTable;
  if (tablePosition && name->TokenType == ttSubstitutionVariable && tableVariables) {
    SetObjectToken(name);
    name->DBObjType = dotTableVar;
    MarkKind(name);
    Services().RegisterTableToken(ObjectNode(), name, 0);
  } else if (name->DBObjType == dotFunction) {
    SetObjectToken(name);
    Services().AddFunctionToken(ParentNode, name, ClauseKind);
  } else if (name->DBObjType == dotUnknown && name->TokenType != ttSubstitutionVariable) {
    uint8_t type = Kind;
    if (!name->SourceCode.empty() && name->SourceCode[0] == u'#' && dialect.SupportsTempTableNames()) type = 3;
    name->DBObjType = type;
    SetObjectToken(name);
    MarkKind(name);
    if (type == 1 || type == 3)
      Services().RegisterTableToken(ObjectNode(), name, 0);
    else if (type == 14)
      Services().AddViewToken(ObjectNode(), name);
    // The trigger report depends on Kind, not on the type actually set, so it also happens for a
    // '#' name whose type became 3.
    if (Kind == 13) Services().AddTriggerToken(ObjectNode(), name, ClauseKind);
  }
}

namespace nameparts_cpp {

// Where a role's token comes from in an object reading.
enum TSlot : uint8_t { sNone, sRel, sFormDb, sDph, sSph, sVph, sP1, sP2, sP3, sP4 };

// The object readings by name form and number of parts: server, database,
// schema and object.
struct TObjectReading {
  // Rows are matched on the name form and the count of parts. For example, form 0 with 2 parts
  // ("a.b.c", relname a) reads a as the database, b as the schema and c as the object.
  int8_t Form;
  int8_t Parts;
  TSlot Server, Database, Schema, Object;
};
// (Form 7 reads as form 5.)
constexpr TObjectReading ObjectReadings[] = {
    {0, 1, sNone, sNone, sRel, sP1}, {0, 2, sNone, sRel, sP1, sP2}, {0, 3, sRel, sP1, sP2, sP3},
    {3, 1, sNone, sDph, sRel, sP1},  {3, 2, sVph, sRel, sP1, sP2},  {4, 1, sNone, sDph, sSph, sP1},
    {4, 2, sVph, sDph, sP1, sP2},    {5, 1, sNone, sRel, sSph, sP1}, {5, 2, sRel, sDph, sP1, sP2},
    {6, 1, sRel, sDph, sSph, sP1},   {8, 1, sRel, sFormDb, sSph, sP1},
};

// The column readings of the SQL Server forms that omit parts, tried in order
// for a form and number of parts: when Test names a token, the reading applies
// only if the statement resolves it as a table, unless Always (the statement
// is asked, its answer not used). No reading that applies: none links.
struct TColumnReading {
  // For example, form 3 with 2 parts first tests p1: if the statement resolves it as a table, the
  // database placeholder, schema relname, table p1 and column p2 are used; otherwise the next row
  // (Always) uses the schema placeholder, table relname, column p1 and member p2.
  int8_t Form;
  int8_t Parts;
  TSlot Test;
  bool Always;
  TSlot Server, Database, Schema, Table, Column, Member;
};
constexpr TColumnReading ColumnReadings[] = {
    {3, 1, sRel, true, sNone, sNone, sSph, sRel, sP1, sNone},
    {3, 2, sP1, false, sNone, sDph, sRel, sP1, sP2, sNone},
    {3, 2, sNone, true, sNone, sNone, sSph, sRel, sP1, sP2},
    {3, 3, sP2, false, sVph, sRel, sP1, sP2, sP3, sNone},
    {3, 3, sP1, false, sNone, sDph, sRel, sP1, sP2, sP3},
    {3, 3, sNone, true, sVph, sRel, sP1, sP2, sP3, sNone},
    {3, 4, sP2, true, sVph, sRel, sP1, sP2, sP3, sP4},
    {4, 2, sP1, false, sNone, sDph, sSph, sP1, sP2, sNone},
    {4, 3, sP2, false, sVph, sDph, sP1, sP2, sP3, sNone},
    {4, 3, sP1, false, sNone, sDph, sSph, sP1, sP2, sP3},
    {4, 4, sP2, false, sVph, sDph, sP1, sP2, sP3, sP4},
    {5, 2, sP1, false, sNone, sRel, sSph, sP1, sP2, sNone},
    {5, 3, sP1, false, sNone, sRel, sSph, sP1, sP2, sP3},
    {5, 3, sP2, false, sRel, sDph, sP1, sP2, sP3, sNone},
    {5, 3, sNone, true, sNone, sRel, sSph, sP1, sP2, sP3},
    {5, 4, sP2, true, sRel, sDph, sP1, sP2, sP3, sP4},
    {6, 2, sP1, true, sRel, sDph, sSph, sP1, sP2, sNone},
    {6, 3, sP1, true, sRel, sDph, sSph, sP1, sP2, sP3},
    {8, 2, sP1, true, sRel, sFormDb, sSph, sP1, sP2, sNone},
    {8, 3, sP1, true, sRel, sFormDb, sSph, sP1, sP2, sP3},
};

}  // namespace nameparts_cpp

// Usage 2 marks object use and LinkState 0 a successful reading; every path that finds no reading
// sets NoReading, which makes GetAsText print the name as written. Names with non-token parts are
// refused before any role is set.
void TLz_Attr::LinkAsObject(uint8_t Kind) {
  Usage = 2;
  LinkState = 0;
  const int n = PartCount();
  TSourceToken* p1 = Part(0);
  TSourceToken* p2 = Part(1);
  if (!PartsAreTokens()) {
    LinkState = NoReading;
    return;
  }
  switch (NameForm) {
    case 1:
      SingleObject(Kind);
      return;
    case 2:
      // Form 2 has no schema token, so a made-on-demand schema placeholder takes the schema role
      // and relname becomes the table.
      SetSchemaToken(SchemaPlaceholder());
      Services().AddSchemaToken(static_cast<TLz_Node*>(this),
           SchemaPlaceholder(), ClauseKind);
      SetObjectToken(relname);
      MarkKind(relname);
      if (relname != nullptr) relname->DBObjType = dotTable;
      Services().RegisterTableToken(ObjectNode(), relname, 0);
      return;
    case 9:
      SetObjectToken(relname);
      if (relname != nullptr) relname->DBObjType = dotTable;
      MarkKind(relname);
      Services().RegisterTableToken(ObjectNode(), relname, 0);
      return;
    default:
      break;
  }
  // DB2 members of a column in an object position: c->m, c..m, c..p..m.
  if (NameForm == 0 && TLzDialect::AnswersOf(StatementVendor()).SupportsMemberSeparators()) {
    if (n == 1 && IsFunction(p1) && LowerTextIs(NameSeparator, {u"->", u".."})) {
      SetMethodToken(p1);
      Services().AddFunctionToken(ParentNode, p1, ClauseKind);
      return;
    }
    if (n == 2 && IsFunction(p2) && LowerTextIs(NameSeparator, {u".."})) {
      SetPropertyToken(p1);
      SetMethodToken2(p2);
      Services().AddFunctionToken(ParentNode, p2, ClauseKind);
      return;
    }
  }
  // Form 7 prints and reads like form 5, so it shares form 5's table rows.
  const int form = NameForm == 7 ? 5 : NameForm;
  for (const TObjectReading& r : ObjectReadings)
    if (r.Form == form && r.Parts == n) {
      Chain(SlotToken(r.Server), SlotToken(r.Database), SlotToken(r.Schema), SlotToken(r.Object),
            nullptr, nullptr, Kind);
      return;
    }
  LinkState = NoReading;
}

// Made on first request with empty text, the name as its owner and the object type of its role;
// the kTypes order (schema, database, server) must match the placeholder indices. Later calls
// return the same token, which is how SetRole finds a placeholder by pointer.
TSourceToken* TLz_Attr::Placeholder(TPlaceholder Which) const {
  if (TSourceToken* made = Rare().Placeholders[Which]) return made;
  static constexpr uint8_t kTypes[] = {dotSchema, dotDatabase, dotServer};
  auto* self = const_cast<TLz_Attr*>(this);
  TSourceToken*& slot = self->EditRare().Placeholders[Which];
  auto* token = new TSourceToken(self);
  token->SourceCode = u"";
  token->DBObjType = kTypes[Which];
  slot = token;
  return token;
}

// Reading a placeholder slot makes that placeholder if needed; sNone and unknown slots give null,
// which the linkers treat as an absent level.
TSourceToken* TLz_Attr::SlotToken(int Slot) const {
  switch (Slot) {
    case sRel: return relname;
    case sFormDb: return Rare().FormDatabaseToken;
    case sDph: return DatabasePlaceholder();
    case sSph: return SchemaPlaceholder();
    case sVph: return ServerPlaceholder();
    case sP1: return Part(0);
    case sP2: return Part(1);
    case sP3: return Part(2);
    case sP4: return Part(3);
    default: return nullptr;
  }
}

// Case-insensitive comparison of relname with the enclosing routine name from the services; false
// when either is missing.
bool TLz_Attr::NamesEnclosingUnit() {
  if (relname == nullptr) return false;
  TSourceToken* unit = Services().EnclosingUnitName();
  if (unit == nullptr) return false;
  return CompareWideText(WideLowerCaseText(relname->GetAsText()),
                         WideLowerCaseText(unit->GetAsText())) == 0;
}

// Reads relname.p1 once relname did not resolve as a table; relname must be non-null, which
// LinkAsColumn guarantees. Cases are tried in order: comment or text column (table.column, flag
// 1), :new/:old in a trigger (column of the trigger's table), the enclosing routine's name
// (routine.parameter), a sequence value, and finally relname as the column with p1 as its member.
void TLz_Attr::TwoPartColumn() {
  TSourceToken* p1 = Part(0);
  const TLzDialect& dialect = TLzDialect::AnswersOf(StatementVendor());
  TSourceToken* triggerTable = nullptr;
  if (ClauseKind == ckTextColumn || ClauseKind == ckCommentOnColumn) {
    SetObjectToken(relname);
    relname->DBObjType = dotTable;
    MarkKind(relname);
    Services().RegisterTableToken(static_cast<TLz_Node*>(this), relname, 1);
    SetColumnToken(p1);
    MarkKind(p1);
    Services().LinkColumnToTable(ColumnNode(), p1, relname, 1);
  } else if (dialect.ResolvesRoutineNames() && relname->TokenType == ttBindVariable && LowerTextIs(relname, {u":new", u":old"}) &&
             Services().RootTrigger(&triggerTable)) {
    SetObjectToken(relname);
    SetColumnToken(p1);
    MarkKind(relname);
    MarkKind(p1);
    Services().LinkColumnToTable(ColumnNode(), p1, triggerTable, 1);
  } else if (dialect.ResolvesRoutineNames() && NamesEnclosingUnit()) {
    SetObjectToken(relname);
    relname->DBObjType = dotFunction;
    SetColumnToken(p1);
    if (p1 != nullptr) p1->DBObjType = dotProcedureParameter;
    MarkKind(relname);
    MarkKind(p1);
  } else if (dialect.SupportsSequenceValueNames() && LowerTextIs(p1, {u"currval", u"nextval"})) {
    SetObjectToken(relname);
    relname->DBObjType = dotSequence;
    SetColumnToken(p1);
    p1->DBObjType = dotSequenceValue;
    MarkKind(relname);
    MarkKind(p1);
    Services().AddSequenceToken(ColumnNode(), relname);
  } else {
    SetColumnToken(relname);
    MarkKind(relname);
    Services().LinkColumnToTable(ColumnNode(), relname,
         static_cast<TSourceToken*>(nullptr), 0);
    // With "->" or ".." the member is always a property, even if it tests as a function.
    if (dialect.SupportsMemberSeparators() && LowerTextIs(NameSeparator, {u"->", u".."}))
      SetPropertyToken(p1);
    else
      Member(p1);
  }
}

// Usage 1 marks column use; forms 3 to 8 go to the table readings, form 1 is a bare token, and
// only form 0 with 1 to 5 token parts is read below.
void TLz_Attr::LinkAsColumn() {
  Usage = 1;
  LinkState = 0;
  const int n = PartCount();
  TSourceToken *p1 = Part(0), *p2 = Part(1), *p3 = Part(2), *p4 = Part(3), *p5 = Part(4);
  TSourceToken* none = nullptr;
  if (NameForm >= 3 && NameForm <= 8) {
    LinkPlaceholderForm(NameForm, n);
    return;
  }
  if (NameForm == 1 && relname != nullptr) {
    const uint8_t type = relname->TokenType;
    // A bare token becomes a column only while untyped and not a bind, substitution or
    // dialect-class token; anything else takes the other role with its type unchanged.
    if (relname->DBObjType == dotUnknown && type != ttBindVariable &&
        type != ttSubstitutionVariable && type != ttDialectClass27) {
      SetColumnToken(relname);
      MarkKind(relname);
      Services().LinkColumnToTable(ColumnNode(), relname, none, 0);
    } else {
      SetOtherToken(relname);
    }
    return;
  }
  if (NameForm != 0 || relname == nullptr || n < 1 || n > 5 || !PartsAreTokens()) {
    LinkState = NoReading;
    return;
  }
  const TLzDialect& dialect = TLzDialect::AnswersOf(StatementVendor());
  switch (n) {
    case 1:
      // For one part: "t.c" with t resolving as a table is table.column; a non-function p1 (or a
      // clause that is always a column) goes to TwoPartColumn; otherwise it is schema.function.
      if (Resolves(relname)) {
        TableColumn(relname, p1);
      } else if (!IsFunction(p1) || ClauseKind == ckAlwaysColumn) {
        TwoPartColumn();
      } else {
        SetSchemaToken(relname);
        Services().AddSchemaToken(static_cast<TLz_Node*>(this), relname,
             ClauseKind);
        SetObjectToken(p1);
        p1->DBObjType = dotFunction;
        Services().AddFunctionToken(ParentNode, p1, ClauseKind);
      }
      return;
    case 2:
      // For two parts the order of tests matters: DB2 "c..p..q" (column with two properties)
      // first, then p1 as a table (schema.table.column), relname as a table (table.column.member),
      // a function (database.schema.function), a sequence value (kind 21 object), and
      // schema.table.column as the default.
      if (dialect.SupportsMemberSeparators() && LowerTextIs(NameSeparator, {u".."})) {
        SetColumnToken(relname);
        MarkKind(relname);
        Services().LinkColumnToTable(ColumnNode(), relname, none, 0);
        SetPropertyToken(p1);
        SetPropertyToken2(p2);
      } else if (Resolves(p1)) {
        Chain(nullptr, nullptr, relname, p1, p2, nullptr);
      } else if (Resolves(relname)) {
        Chain(nullptr, nullptr, nullptr, relname, p1, p2);
      } else if (IsFunction(p2)) {
        FunctionChain(nullptr, relname, p1, p2, ParentNode);
      } else if (dialect.SupportsSequenceValueNames() && LowerTextIs(p2, {u"currval", u"nextval"})) {
        SetColumnToken(p2);
        MarkKind(p2);
        Chain(nullptr, nullptr, relname, p1, nullptr, nullptr, 21);
      } else {
        // In COMMENT ON COLUMN the middle part is typed as a table before Chain runs, even though
        // it did not resolve.
        if (ClauseKind == ckCommentOnColumn && p1 != nullptr) p1->DBObjType = dotTable;
        Chain(nullptr, nullptr, relname, p1, p2, nullptr);
      }
      return;
    case 3:
      // Three parts: p2 resolving as a table gives database.schema.table.column, p1 resolving
      // gives schema.table.column.member, a function in p3 gives server.database.schema.function,
      // and otherwise database.schema.table.column.
      if (Resolves(p2))
        Chain(nullptr, relname, p1, p2, p3, nullptr);
      else if (Resolves(p1))
        Chain(nullptr, nullptr, relname, p1, p2, p3);
      else if (IsFunction(p3))
        FunctionChain(relname, p1, p2, p3, ColumnNode());
      else
        Chain(nullptr, relname, p1, p2, p3, nullptr);
      return;
    case 4:
      // Four parts: p3 resolving gives server down to column; p2 resolving gives database down to
      // member; otherwise the server reading.
      if (Resolves(p3))
        Chain(relname, p1, p2, p3, p4, nullptr);
      else if (Resolves(p2))
        Chain(nullptr, relname, p1, p2, p3, p4);
      else
        Chain(relname, p1, p2, p3, p4, nullptr);
      return;
    default:  // 5 parts
      // The statement is asked about p3, but its answer is not used: five parts always read as
      // server.database.schema.table.column.member.
      Resolves(p3);
      Chain(relname, p1, p2, p3, p4, p5);
      return;
  }
}

// The first row matching form and count wins if its test token resolves or the row is Always;
// Resolves runs before Always is checked, so an Always row still asks the statement. With no
// parts, non-token parts or no matching row, the name gets NoReading.
void TLz_Attr::LinkPlaceholderForm(int Form, int Count) {
  const int form = Form == 7 ? 5 : Form;
  if (Count >= 1 && PartsAreTokens())
    for (const TColumnReading& r : ColumnReadings) {
      if (r.Form != form || r.Parts != Count) continue;
      if (r.Test != sNone && !Resolves(SlotToken(r.Test)) && !r.Always) continue;
      Chain(SlotToken(r.Server), SlotToken(r.Database), SlotToken(r.Schema), SlotToken(r.Table),
            SlotToken(r.Column), SlotToken(r.Member));
      return;
    }
  LinkState = NoReading;
}

// ---------------------------------------------------------------------------
// TLz_AttrList, TLz_CastArg, TLz_JoinExpr
// ---------------------------------------------------------------------------

TLz_AttrList::TLz_AttrList(TLzComponent* AOwner, bool AOwnsItems) : TLz_AttrList(AOwner) {
  // Delegates to the owner constructor, then records whether the list frees its items.
  OwnsItems = AOwnsItems;
}

// Null items are skipped; each item retypes only its own name token.
void TLz_AttrList::SetNameTokensObjType(uint8_t Kind) {
  for (TLz_Attr* item : Items)
    if (item != nullptr) item->SetNameTokenObjType(Kind);
}

void TLz_AttrList::TextForm(TLzTextForm& L) {
  // The override replaces the list only in plain text; pretty and walk output still go item by
  // item.
  if (L.Plain() && !Layout().TextOverride.empty()) {
    L.Str(Layout().TextOverride);
    return;
  }
  bool first = true;
  for (TLz_Attr* item : Items) {
    if (item == nullptr) continue;
    // Each later item supplies its own SeparatorToken; null items are skipped and do not end the
    // first-item state.
    if (!first) L.Cat(item->SeparatorToken);
    first = false;
    L.Cat(item);
  }
}

// ---------------------------------------------------------------------------
// TLz_AliasClause
// ---------------------------------------------------------------------------

LZ_ONE_ITEM_PLACE(TLzAliasNamesPlace, TLz_AliasClause, Names)

void TLz_AliasClause::TextForm(TLzTextForm& L) {
  // The plain text is the node base's: the walk's tokens as written.
  if (L.Plain()) {
    // Plain text comes from the base node, so it follows the visited tokens and ignores the layout
    // built below.
    L.Str(TLz_Node::GetAsText());
    return;
  }
  if (WithAs) L.Cat(AsToken);
  if (AliasName != nullptr) {
    // A single alias name wins over a dotted Names list; each later name is joined by its own
    // separator or the layout default.
    L.Next(AliasName);
  } else if (Names != nullptr) {
    bool first = true;
    for (int i = 0; i < Names.Count(); ++i) {
      TLzVisitedAbs* item = Names.At(i);
      if (item == nullptr) continue;
      if (first) {
        L.Next(item);
      } else {
        TSourceToken* sep = ItemSeparator(item);
        L.Cat(sep != nullptr ? sep : Layout().DefaultSeparator).Cat(item);
      }
      first = false;
    }
  }
  // Both the column list and the inner form share the rare OpenParen and CloseParen tokens.
  if (Rare().Columns != nullptr) L.Cat(Rare().OpenParen).List(Rare().Columns).Cat(Rare().CloseParen);
  if (Rare().InnerToken != nullptr)
    L.Cat(Rare().OpenParen).Cat(Rare().InnerToken).Str(u" ").List(Rare().InnerList).Cat(Rare().CloseParen);
}

// Names are joined with a literal "." here, not their separator tokens; a column list is added
// pretty after a space, for example "a.b" then " (" + columns + ")", while the inner form is added
// as plain text.
WideString TLz_AliasClause::GetAliasText() {
  WideString text;
  if (AliasName != nullptr) {
    text = AliasName->GetAsText();
  } else if (Names != nullptr) {
    bool first = true;
    for (int i = 0; i < Names.Count(); ++i) {
      TLzVisitedAbs* item = Names.At(i);
      if (item == nullptr) continue;
      if (!first) text += u".";
      first = false;
      text += ItemAsText(item);
    }
  }
  if (Rare().Columns != nullptr) {
    TLzTextForm list(TLzTextForm::lmPretty);
    list.List(Rare().Columns);
    text += u" " + TokenText(Rare().OpenParen, true) + list.Text + TokenText(Rare().CloseParen, true);
  }
  if (Rare().InnerToken != nullptr) {
    TLzTextForm list(TLzTextForm::lmPlain);
    list.List(Rare().InnerList);
    text += u" " + TokenText(Rare().OpenParen, false) + Rare().InnerToken->GetAsText() + u" " + list.Text +
            TokenText(Rare().CloseParen, false);
  }
  return text;
}

// The single alias name, otherwise the last token of the dotted names list.
TSourceToken* TLz_AliasClause::GetAliasNameToken() {
  if (AliasName != nullptr) return AliasName;
  return AsSourceToken(Names.Back());
}

// Writes withas, then either the alias name or every name item, then the column list with its
// parentheses.
void TLz_AliasClause::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  Out += u"<aliasclause withas=\"";
  Out += WithAs ? u"true" : u"false";
  Out += u"\">";
  if (AliasName != nullptr)
    AliasName->WriteXml(Out);
  else
    for (int i = 0; i < Names.Count(); ++i) WriteItemXml(Names.At(i), Out);
  if (Rare().Columns != nullptr) {
    WriteItemXml(Rare().OpenParen, Out);
    WriteListXml(Rare().Columns, Out);
    WriteItemXml(Rare().CloseParen, Out);
  }
  Out += u"</aliasclause>";
}

// ---------------------------------------------------------------------------
// TLz_AnalyticFunction
// ---------------------------------------------------------------------------

void TLz_AnalyticFunction::SortItems(TLzTextForm& L, TLz_DummyNode* Order, bool CommaFallback) {
  // Prints the order node's own tokens 0 and 1, then each item, taking the separator before an
  // item from that item. When an item has none and CommaFallback is set, plain text adds "," and
  // pretty text uses the item node's second separator token; walks add nothing.
  L.Cat(OwnToken(Order, 0)).Sp(OwnToken(Order, 1));
  TLz_List* items = Order->List1;
  if (items == nullptr) return;
  for (size_t i = 0; i < items->Items.size(); ++i) {
    TLzVisitedAbs* item = items->Items[i];
    L.Sp(item);
    if (i + 1 == items->Items.size()) break;
    TLzVisitedAbs* next = items->Items[i + 1];
    if (TSourceToken* sep = ItemSeparator(next)) {
      L.Cat(sep);
    } else if (CommaFallback && L.Plain()) {
      L.Str(u",");
    } else if (CommaFallback && L.Pretty()) {
      if (TLz_Node* node = AsNode(next)) L.Cat(node->GetSeparatorToken2());
    }
  }
}

void TLz_AnalyticFunction::TextForm(TLzTextForm& L) {
  // The WITHIN GROUP part comes first; its ordering gets no comma fallback.
  if (WithinToken != nullptr) {
    L.Cat(WithinToken).Sp(GroupToken).Sp(WithinOpen).Str(u" ");
    if (WithinOrderBy != nullptr) SortItems(L, WithinOrderBy, false);
    L.Sp(WithinClose);
  }
  if (PrefixClause != nullptr) {
    // A walk visits the prefix clause in order; a text form puts it in front of whatever WITHIN
    // GROUP text already exists, with a line break between them.
    if (L.Walk()) {
      L.Cat(PrefixClause);
    } else if (L.Text.empty()) {
      L.Text = L.TextOf(PrefixClause);
    } else {
      // The clause stands before WITHIN GROUP in the text.
      WideString text = L.TextOf(PrefixClause);
      EnsureTrailingLineBreakInPlace(text);
      L.Text = text + L.Text;
    }
  }
  // Without OVER only the WITHIN GROUP and prefix parts are printed.
  if (OverToken == nullptr) return;
  L.Next(OverToken).Cat(OpenParen);
  if (PartitionList != nullptr) {
    L.Cat(PartitionToken).Sp(ByToken).Str(u" ");
    L.Items(PartitionList, NodeListAsPrettyText, NodeListAsPrettyText).Str(u" ");
  }
  if (OrderBy != nullptr) SortItems(L, OrderBy, true);
  if (Window != nullptr) {
    // The window frame prints its first item, then each token of its attr's token list, spaced
    // apart.
    L.Sp(Window->Item1);
    if (Window->Attr != nullptr && Window->Attr->TokenList)
      for (TSourceToken* token : Window->Attr->TokenList) L.Sp(token);
  }
  L.Cat(CloseParen);
}

// ---------------------------------------------------------------------------
// TLz_SelectDistinct
// ---------------------------------------------------------------------------

void TLz_SelectDistinct::TextForm(TLzTextForm& L) {
  // Types 1, 3, 4 and 5 print only own token 0; type 2 prints tokens 0 to 2, the expression list
  // and token 3; any other type prints nothing.
  switch (DistinctType) {
    case 1:
    case 3:
    case 4:
    case 5:
      L.Cat(OwnToken(this, 0));
      break;
    case 2:
      L.Cat(OwnToken(this, 0)).Sp(OwnToken(this, 1)).Cat(OwnToken(this, 2));
      L.Items(exprlist, NodeListAsPrettyText, NodeListAsPrettyText).Cat(OwnToken(this, 3));
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// TLz_TypeName
// ---------------------------------------------------------------------------

namespace nameparts_cpp {
// Every token stored as a type word is typed as a datatype; a null token just clears the field.
void SetTypeWord(TSourceToken*& Field, TSourceToken* Token) {
  Field = Token;
  if (Token != nullptr) Token->DBObjType = dotDatatype;
}
}  // namespace nameparts_cpp

void TLz_TypeName::SetTypeToken(TSourceToken* Token) { SetTypeWord(TypeWord1, Token); }
void TLz_TypeName::SetTypeToken2(TSourceToken* Token) {
  // TypeWord2 and TypeWord3 live in rare fields; clearing them when none were made does not make
  // them.
  if (Token != nullptr || RareFields.Made()) SetTypeWord(EditRare().TypeWord2, Token);
}
void TLz_TypeName::SetTypeToken3(TSourceToken* Token) {
  if (Token != nullptr || RareFields.Made()) SetTypeWord(EditRare().TypeWord3, Token);
}

void TLz_TypeName::TextForm(TLzTextForm& L) {
  if (L.Plain() && !Layout().TextOverride.empty()) {
    L.Str(Layout().TextOverride);
    return;
  }
  if (L.Pretty()) {
    // A pretty print re-types the first two type words as datatypes before printing, in case
    // linking changed them.
    for (TSourceToken* word : {TypeWord1, Rare().TypeWord2})
      if (word != nullptr) word->DBObjType = dotDatatype;
  }
  // The trailer node prints its first item spaced, then items 2 and 3, plus items 4 and 5 when
  // Count is 5.
  auto trailer = [&](int Count) {
    if (Rare().TrailerNode == nullptr) return;
    L.Sp(Rare().TrailerNode->Item1).Opt(Rare().TrailerNode->Item2()).Opt(Rare().TrailerNode->Item3());
    if (Count == 5) L.Opt(Rare().TrailerNode->Item4()).Opt(Rare().TrailerNode->Item5());
  };
  // Types 57 and 90, 70 and 71, 91 and 92, and 100 have fixed layouts and return; all others use
  // the general layout below.
  switch (ft) {
    case 57:
    case 90:
      L.Cat(TypeWord1).Cat(OpenParen);
      L.Items(Rare().ValueList, NodeListAsPrettyText, NodeListAsPrettyText).Cat(CloseParen);
      trailer(3);
      return;
    case 70:
    case 71:
      L.Cat(Rare().IntervalWord1).Sp(Rare().IntervalWord2);
      if (Precision != nullptr) L.Cat(OpenParen).Cat(Precision).Cat(CloseParen);
      L.Sp(Rare().IntervalWord3).Sp(Rare().IntervalWord4);
      if (Rare().Scale != nullptr) L.Cat(Rare().OpenParen2).Cat(Rare().Scale).Cat(Rare().CloseParen2);
      return;
    case 91:
    case 92:
      L.Cat(Rare().TypeNameNode).Cat(TypeWord1).Cat(Rare().TypeWord2);
      return;
    case 100:
      L.Cat(Rare().TypeNameNode);
      return;
    default:
      break;
  }
  if (Rare().LeadingWord != nullptr) L.Cat(Rare().LeadingWord).Str(u" ");
  if (Rare().WordBeforeName != nullptr) L.Cat(Rare().WordBeforeName).Str(u" ");
  L.Cat(TypeWord1);
  if (Rare().OptionList != nullptr)
    for (TLzVisitedAbs* item : Rare().OptionList->Items) {
      TLz_DummyNode* option = AsDummy(item);
      if (option == nullptr) continue;
      L.Opt(option->Item1).Opt(option->Item2());
      if (option->Item3() != nullptr) {
        // An option's third item is spaced from what precedes it unless it is an opening
        // parenthesis, so "(" attaches directly.
        if (ItemAsText(option->Item3()) != u"(") L.Str(u" ");
        L.Cat(option->Item3());
      }
      L.Cat(option->Item4()).Cat(option->Item5());
    }
  L.Opt(Rare().WordAfterOptions).Opt(Rare().TypeWord2).Opt(Rare().TypeWord3);
  L.Cat(OpenParen).Cat(Precision).Cat(Rare().PrecisionUnit).Opt(Rare().InnerWord);
  if (Rare().Scale != nullptr) L.Cat(GetSeparatorToken2()).Cat(Rare().Scale);
  L.Cat(CloseParen).Opt(Rare().AfterParenWord1).Opt(Rare().AfterParenWord2);
  // Plain text prints three trailer items, while pretty and walk forms print five.
  trailer(L.Plain() ? 3 : 5);
  if (TimeZoneWords[0] != nullptr)
    L.Sp(TimeZoneWords[0]).Sp(TimeZoneWords[1]).Sp(TimeZoneWords[2]);
  L.Opt(Rare().TailWord1).Opt(Rare().TailWord2).Opt(Rare().TailWord3).Opt(Rare().TailWord4);
}

// The type name is written as one escaped text element rather than token by token.
void TLz_TypeName::WriteXml(WideString& Out) {
  Out += u"<typename>";
  AppendXmlEscaped(Out, GetAsText(), false, false);
  Out += u"</typename>";
}

// The padding option decides the space inside both parentheses. After ")" no space follows when
// the next solid token is "," or ")", and one space otherwise: "varchar(10)," stays tight,
// "varchar(10) not null" keeps its gap.
void TLz_TypeName::ApplyWSPadding() {
  const bool padded = GlobalFmtOpt->WSPadding_ParenthesesOfTypename;
  if (OpenParen != nullptr) OpenParen->SetSpacesAfter(padded ? 1 : 0);
  if (CloseParen == nullptr) return;
  CloseParen->SetGapBefore(padded ? 1 : 0);
  TSourceToken* next = CloseParen->NextSolidToken();
  const bool closes = next != nullptr && (next->TokenType == ttComma ||
                                          next->TokenType == ttRightParenthesis);
  CloseParen->SetSpacesAfter(closes ? 0 : 1);
}

// ---------------------------------------------------------------------------
// TLz_FuncCall
// ---------------------------------------------------------------------------

void TLz_FuncCall::SetFuncname(TLz_Attr* Attr) {
  // The function's name token is typed as a function as soon as it is attached.
  funcname = Attr;
  if (Attr != nullptr) Attr->SetNameTokenObjType(dotFunction);
}

// A stored name wins, then the attr's last name, then the name token's text, else empty.
WideString TLz_FuncCall::GetFunctionName() const {
  if (!Rare().FunctionName.empty()) return Rare().FunctionName;
  if (funcname != nullptr) return funcname->GetLastName();
  if (Rare().funcnametoken != nullptr) return Rare().funcnametoken->GetAsText();
  return WideString();
}

WideString TLz_FuncCall::GetFunctionPrefix() const {
  if (!Rare().FunctionPrefix.empty()) return Rare().FunctionPrefix;
  if (funcname != nullptr) return funcname->GetPrefix();
  return WideString();
}

// Joins prefix and name with ".", for example "dbo" and "f" give "dbo.f"; with no prefix the name
// alone is returned.
WideString TLz_FuncCall::GetName() const {
  WideString prefix = GetFunctionPrefix();
  WideString name = GetFunctionName();
  return prefix.empty() ? name : prefix + u"." + name;
}

TSourceToken* TLz_FuncCall::ArgSeparator(TLzVisitedAbs* Item) { return ItemSeparator(Item); }

void TLz_FuncCall::Analyze(TLzStatementLink* AStatement, TLz_Node* /*AParent*/,
                           uint8_t ClauseKind) {
  // The name is analysed with the call as its parent, before its name token is read for the date
  // part test.
  if (funcname != nullptr) funcname->Analyze(AStatement, this, ClauseKind);
  TSourceToken* name = funcname != nullptr ? funcname->GetNameToken() : nullptr;
  // DATEADD, DATEDIFF, DATENAME and DATEPART take a date part first, not a column.
  const bool datePart = name != nullptr && TLzDialect::AnswersOf(DbVendor).SupportsDatePartArguments() &&
                        (name->TokenCode == kwDateadd || name->TokenCode == kwDatediff ||
                         name->TokenCode == kwDatename || name->TokenCode == kwDatepart);
  // Arguments of a function in a table-operand clause are analysed as table-function arguments;
  // other clause kinds pass through unchanged.
  const uint8_t kind =
      ClauseKind == ckTableOperand ? static_cast<uint8_t>(ckTableFunctionArgument) : ClauseKind;
  TLzNameServices& services = NameServicesOf(AStatement);
  // A bare token argument is typed as a field and linked as a column with no table given.
  auto column = [&](TSourceToken* Token) {
    Token->DBObjType = dotField;
    Token->ClauseKind = kind;
    services.LinkColumnToTable(this, Token, nullptr, false);
  };
  auto expression = [&](TLz_Node* Node) {
    if (Node != nullptr) services.AnalyzeExpression(Node, kind);
  };
  // A "*" prefix token is linked as a column like a bare token argument; fntArgNode calls stop
  // after this, and type-first calls analyse only their two operands.
  if (ArgPrefixToken != nullptr && ArgPrefixToken->GetAsText() == u"*") column(ArgPrefixToken);
  if (FuncType == fntArgNode) return;
  if (IsTypeFirst()) {
    expression(Rare().Operand1);
    expression(Rare().Operand2);
    return;
  }
  if (args == nullptr) return;
  // When the first argument's expression name is an attr, for example day in DATEADD(day, 1, d),
  // its name token becomes a constant; the loop below still analyses that argument.
  if (datePart && !args->Items.empty()) {
    TLz_Node* first = AsNode(args->Items.front());
    auto* attr = dynamic_cast<TLz_Attr*>(first != nullptr ? services.ExpressionName(first) : nullptr);
    if (attr != nullptr) attr->SetNameTokenObjType(dotConstant);
  }
  for (TLzVisitedAbs* item : args->Items) {
    if (TSourceToken* token = AsSourceToken(item))
      column(token);
    else if (TLz_Node* node = AsNode(item); node != nullptr && node->IsExpression())
      expression(node);
  }
}

// The padding option sets the space after "(" and the gap before ")".
void TLz_FuncCall::ApplyWSPadding() {
  const int pad = GlobalFmtOpt->WSPadding_ParenthesesInFunctionCall ? 1 : 0;
  if (LeftParen != nullptr) LeftParen->SetSpacesAfter(pad);
  // The token before ")" gets the padding, ")" itself no space before it.
  if (RightParen != nullptr) RightParen->SetGapBefore(pad);
}

void TLz_FuncCall::ApplyLinebreaks() {
  // Calls named decode (compared with CompareWideText) are never broken at commas; neither are
  // wrapped-style lists or calls without arguments.
  if (funcname != nullptr && CompareWideText(funcname->GetAsText(), u"decode") == 0) return;
  const IAlignStyle style = GlobalFmtOpt->FunctionCall_Parameters_Style;
  if (style == asWrapped || args == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : args->Items) {
    if (item == nullptr) continue;
    // Line breaks go at the separator before each argument after the first, so a call with n
    // arguments gets n-1 breaks.
    if (!first)
      SetCommaLinebreak(ItemSeparator(item), style != asStacked,
                        GlobalFmtOpt->FunctionCall_Parameters_Comma, 0);
    first = false;
  }
}

namespace nameparts_cpp {

// A token argument is its own start and end; a node argument gives its start or end token, and
// anything else gives null.
TSourceToken* ArgStart(TLzVisitedAbs* Item) {
  if (TSourceToken* token = AsSourceToken(Item)) return token;
  TLz_Node* node = AsNode(Item);
  return node != nullptr ? node->GetStartToken() : nullptr;
}

TSourceToken* ArgEnd(TLzVisitedAbs* Item) {
  if (TSourceToken* token = AsSourceToken(Item)) return token;
  TLz_Node* node = AsNode(Item);
  return node != nullptr ? node->GetEndToken() : nullptr;
}

}  // namespace nameparts_cpp

// Null arguments are dropped first, so list indices count only real arguments.
void TLz_FuncCall::LayoutChildren() {
  if (args == nullptr) return;
  std::vector<TLzVisitedAbs*> list;
  for (TLzVisitedAbs* item : args->Items)
    if (item != nullptr) list.push_back(item);
  TSourceToken* nameStart = funcname != nullptr ? funcname->GetStartToken() : nullptr;
  if (funcname != nullptr && CompareWideText(funcname->GetAsText(), u"decode") == 0) {
    // Each later search value and the default start under the first search value.
    for (size_t i = 0; i < list.size(); ++i) {
      int indent = 0;
      // For decode(x, s1, r1, s2, r2, d), index 3 (s2) is indented to the start column of index 1
      // (s1), and index 5 to that of index 3; the other arguments get no extra indent.
      if (i >= 3 && i % 2 == 1) indent = GetTokenColumn(this, ArgStart(list[i - 2]), true);
      Layout(AsNode(list[i]), this, indent > 0, indent, 0, nameStart, 0);
    }
    return;
  }
  for (TLzVisitedAbs* item : list) {
    TLz_Node* node = AsNode(item);
    if (node == nullptr) continue;
    // Cast arguments, MySQL group concats and MySQL cast type names lay out without the function
    // name's start token as a reference.
    const bool own = node->InheritsFrom(TLz_CastArg::StaticClass()) ||
                     node->InheritsFrom(TLz_MySQLGroupConcat::StaticClass()) ||
                     node->Nodetype == ntMySQLCastTypename;
    Layout(node, this, false, 0, 0, own ? nullptr : nameStart, 0);
  }
  // Only the stacked style with at least two arguments aligns later arguments under the first
  // one's column.
  if (GlobalFmtOpt->FunctionCall_Parameters_Style != asStacked || list.size() < 2) return;
  const ILinefeedsCommaOption comma = GlobalFmtOpt->FunctionCall_Parameters_Comma;
  const int column = GetTokenColumn(this, ArgStart(list[0]), true);
  for (size_t i = 1; i < list.size(); ++i) {
    TSourceToken* first = ArgStart(list[i]);
    // With commas before arguments the indented range starts at the comma, so the comma lines up
    // in the first argument's column.
    if (comma == lfBeforeComma || comma == lfbeforeCommaWithSpace)
      if (TSourceToken* sep = ItemSeparator(list[i])) first = sep;
    IndentTokens(first, ArgEnd(list[i]), true, column, 0, true);
  }
}

// A type-first call is used only when the dialect supports such calls; otherwise the call's args
// are read as a normal argument list.
bool TLz_FuncCall::IsTypeFirst() const {
  return FuncType == fntTypeFirst && TLzDialect::AnswersOf(DbVendor).SupportsTypeFirstCalls();
}

namespace nameparts_cpp {

// The parts of one argument in walk and text order: a general node of tag 53
// gives its first two token items, one of tag 54 its first token item, its attr
// and its second token item; anything else is itself.
template <class F>
void ArgParts(TLzVisitedAbs* Item, F&& Each) {
  TLz_DummyNode* node = AsDummy(Item);
  if (node != nullptr && node->Nodetype == ntDummyTwoTokens) {
    Each(node->Item1);
    Each(node->Item2());
  } else if (node != nullptr && node->Nodetype == ntDummyTokenAttrToken) {
    Each(node->Item1);
    Each(node->Attr);
    Each(node->Item2());
  } else {
    Each(Item);
  }
}

}  // namespace nameparts_cpp

// Arguments without a separator token are joined with "," and the parts of one argument with
// spaces, so f(a, b) with no stored separators prints "f(a,b)". In type-first calls the second
// operand word is printed before the first.
WideString TLz_FuncCall::GetAsText() {
  TLzNestingGuard guard;
  WideString text = funcname != nullptr ? funcname->GetAsText() : TokenText(Rare().funcnametoken, false);
  text += TokenText(LeftParen, false);
  if (ArgPrefixToken != nullptr) text += ArgPrefixToken->GetAsText() + u" ";
  if (FuncType == fntArgNode) {
    text += NodeText(Rare().ArgNode, false);
  } else if (IsTypeFirst()) {
    text += NodeText(Rare().TypeOperand, false);
    if (Rare().TypeOperandWord1 != nullptr) {
      if (Rare().TypeOperandWord2 != nullptr) text += u" " + Rare().TypeOperandWord2->GetAsText();
      text += u" " + Rare().TypeOperandWord1->GetAsText();
    }
    for (TLz_Node* operand : {Rare().Operand1, Rare().Operand2})
      if (operand != nullptr) text += TokenText(operand->SeparatorToken, false) + operand->GetAsText();
  } else if (args != nullptr) {
    bool first = true;
    for (TLzVisitedAbs* item : args->Items) {
      if (item == nullptr) continue;
      if (!first) {
        TSourceToken* sep = ArgSeparator(item);
        text += sep != nullptr ? sep->GetAsText() : WideString(u",");
      }
      first = false;
      bool firstPart = true;
      ArgParts(item, [&](TLzVisitedAbs* Part) {
        if (!firstPart) text += u" ";
        firstPart = false;
        text += ItemAsText(Part);
      });
    }
  }
  if (Rare().ExtraWord1 != nullptr)
    text += u" " + Rare().ExtraWord1->GetAsText() + u" " + TokenText(Rare().ExtraWord2, false);
  text += TokenText(RightParen, false);
  if (Rare().Trailer != nullptr) text += u" " + Rare().Trailer->GetAsText();
  return text;
}

// Each non-null argument is written inside its own funcarg element, one line per part; separators
// and trailing words are not written.
void TLz_FuncCall::WriteXml(WideString& Out) {
  TLzNestingGuard guard;
  TLzXmlWriter w(Out);
  w.Str(u"<funccall>");
  if (funcname != nullptr) w.Line(funcname);
  if (LeftParen != nullptr) w.Line(LeftParen);
  if (ArgPrefixToken != nullptr) w.Line(ArgPrefixToken);
  if (args != nullptr) {
    w.LineStr(u"<funcargs>");
    for (TLzVisitedAbs* item : args->Items) {
      if (item == nullptr) continue;
      w.LineStr(u"<funcarg>");
      ArgParts(item, [&w](TLzVisitedAbs* Part) {
        if (Part != nullptr) w.Line(Part);
      });
      w.LineStr(u"</funcarg>");
    }
    w.LineStr(u"</funcargs>");
  }
  if (RightParen != nullptr) w.Line(RightParen);
  w.LineStr(u"</funccall>");
}

// isfuncname is set before the name is visited, so its walk types the last part as a function.
// Visits follow GetAsText's order, except that a missing separator falls back to the node's second
// separator token rather than a printed ",".
void TLz_FuncCall::Accept(TLzVisitorAbs* Visitor) {
  AcceptFrame(Visitor, [&] {
    auto visit = [Visitor](TLzVisitedAbs* Item) {
      if (Item != nullptr) Item->Accept(Visitor);
    };
    if (funcname != nullptr) funcname->isfuncname = 1;
    visit(funcname);
    visit(LeftParen);
    visit(ArgPrefixToken);
    if (FuncType == fntArgNode) {
      visit(Rare().ArgNode);
    } else if (IsTypeFirst()) {
      visit(Rare().TypeOperand);
      if (Rare().TypeOperandWord1 != nullptr) {
        visit(Rare().TypeOperandWord2);
        visit(Rare().TypeOperandWord1);
      }
      for (TLz_Node* operand : {Rare().Operand1, Rare().Operand2})
        if (operand != nullptr) {
          visit(operand->SeparatorToken);
          visit(operand);
        }
    } else if (args != nullptr) {
      bool first = true;
      for (TLzVisitedAbs* item : args->Items) {
        if (item == nullptr) continue;
        if (!first) {
          TSourceToken* sep = ArgSeparator(item);
          if (sep == nullptr)
            if (TLz_Node* node = AsNode(item)) sep = node->GetSeparatorToken2();
          visit(sep);
        }
        first = false;
        ArgParts(item, visit);
      }
    }
    if (Rare().ExtraWord1 != nullptr) {
      visit(Rare().ExtraWord1);
      visit(Rare().ExtraWord2);
    }
    visit(RightParen);
    visit(Rare().Trailer);
  });
}
