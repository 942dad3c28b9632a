// The bases of the PL/SQL statements (plsqlstmts.h) and the steps that make,
// lay out and print the statements nested in them.
#include "dialects/oracle/plsqlstmts.h"

#include <exception>
#include <new>
#include <unordered_map>
#include <utility>

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "dialects/oracle/oracledialect.h"
#include "platform/wstr.h"
#include "statements/nestedbody.h"
#include "statements/plsqlstatement.h"
#include "statements/stmtclasses.h"

LZ_DEFINE_NODE_CTOR(TLzPlsql_Node)
LZ_DEFINE_ABSTRACT_NODE_CLASS(TLzPlsql_Node, 0)

int32_t TLzPlsql_Node::AnalyzeInStatement(TCustomSqlStatement* /*Statement*/) { return 0; }

TLzPlsql_Stmt::TLzPlsql_Stmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

int32_t TLzPlsql_Stmt::DoParseStatement(TCustomSqlStatement* Parent) {
  // The parent link and the reset; the class reads its node itself.
  TCustomSqlStatement::DoParseStatement(Parent);
  ClearModelFields();
  auto* node = dynamic_cast<_TLzPlsql_Stmt*>(Root);
  if (node == nullptr) {
    AddError(1, Root == nullptr ? u"no parse tree" : u"parse tree of another statement", ClassName(), -1, -1);
    return -1;
  }
  LabelStartToken = node->LabelStartToken;
  LabelNameToken = node->LabelName;
  LabelEndToken = node->LabelEndToken;
  EndNameToken = node->EndLabelToken;
  SemicolonToken = node->SemicolonToken;
  return ReadRoot();
}

namespace plsqlstmts_cpp {

// Parses every SQL statement captured under Item (held by an SQL-statement
// node, or directly, as the query of a cursor FOR loop).
void ParseCapturedUnder(TLzVisitedAbs* Item, TCustomSqlStatement* Parent, int Depth) {
  auto* node = dynamic_cast<TLz_Node*>(Item);
  if (node == nullptr || Depth > TLzTextForm::MaxNesting) return;
  if (auto* s = dynamic_cast<TCustomSqlStatement*>(node)) {
    if (s->SourceTokenList.GetCount() > 0) s->ParseStatement(Parent, false);
    return;
  }
  node->ForEachChild([Parent, Depth](TLzVisitedAbs* Part) { ParseCapturedUnder(Part, Parent, Depth + 1); });
}

}  // namespace plsqlstmts_cpp

int32_t TLzPlsql_Stmt::ReadRoot() {
  if (&NodeClass() == &StaticClass()) plsqlstmts_cpp::ParseCapturedUnder(Root, this, 0);
  return 0;
}

WideString TLzPlsql_Stmt::GetAsText() { return Root != nullptr ? PlainText() : WideString(); }

bool TLzPlsql_Stmt::WriteText(TLzTextForm& L) {
  if (!L.Plain()) return false;
  return Root == nullptr || TLzTextForm::WriteForm(this, L);
}

WideString TLzPlsql_Stmt::GetAsPrettyText() {
  if (Root == nullptr) return WideString();
  CreatePP();
  return TLz_Node::GetAsPrettyText();
}

namespace plsqlstmts_cpp {

bool IsBlank(const TSourceToken* T) { return T->TokenCode == 259 || T->TokenCode == 260; }

// The first and last token of a node's parts in their token list: its walk
// and, at every level, the keywords its nodes keep in their own token lists.
struct TTokenRange {
  TSourceTokenList* List = nullptr;
  int First = -1;
  int Last = -1;

  void Take(TLzVisitedAbs* Item, int Depth) {
    if (Item == nullptr || Depth > TLzTextForm::MaxNesting) return;
    if (auto* t = dynamic_cast<TSourceToken*>(Item)) {
      TakeToken(t);
      return;
    }
    auto* node = dynamic_cast<TLz_Node*>(Item);
    if (node == nullptr) return;
    for (int i = 0; i < node->GetTokenList()->GetCount(); ++i) TakeToken(node->GetTokenList()->GetSourceTokens(i));
    TakeToken(node->GetStartToken());
    TakeToken(node->GetEndToken());
    node->ForEachChild([this, Depth](TLzVisitedAbs* Part) { Take(Part, Depth + 1); });
  }
  void TakeToken(TSourceToken* T) {
    if (T == nullptr || T->Container() == nullptr) return;
    if (List == nullptr) List = T->Container();
    if (T->Container() != List) return;
    const int i = lzbody::IndexIn(List, T);
    if (i < 0) return;
    if (First < 0 || i < First) First = i;
    if (i > Last) Last = i;
  }
};

}  // namespace plsqlstmts_cpp

void TLzPlsql_Stmt::TextForm(TLzTextForm& L) {
  // A statement of no class of its own: its tokens as written.
  if (Root == nullptr) return;
  plsqlstmts_cpp::TTokenRange range;
  range.Take(Root, 0);
  if (range.List == nullptr || range.First < 0) return;
  for (int i = range.First; i <= range.Last; ++i) {
    TSourceToken* t = range.List->GetSourceTokens(i);
    if (L.Walk()) {
      if (!plsqlstmts_cpp::IsBlank(t)) L.Cat(t);
    } else if (plsqlstmts_cpp::IsBlank(t) || L.Plain()) {
      L.Str(t->SourceCode);
    } else {
      L.Cat(t);
    }
  }
}

WideString TLzPlsql_Stmt::GetLabelName() {
  if (LabelNameToken != nullptr && LabelText.empty()) LabelText = LabelNameToken->GetAsPrettyText();
  return LabelText;
}

int32_t TLzPlsql_Stmt::ClearReferences() {
  LabelNameToken = nullptr;
  return 0;
}

void TLzPlsql_Stmt::ClearModelFields() {
  LabelText.clear();
  LabelNameToken = nullptr;
  EndNameToken = nullptr;
  LabelStartToken = nullptr;
  LabelEndToken = nullptr;
  SemicolonToken = nullptr;
}

void TLzPlsql_Stmt::LabelForm(TLzTextForm& L) {
  if (LabelNameToken == nullptr) return;
  L.Cat(LabelStartToken).Cat(LabelNameToken).Cat(LabelEndToken);
  L.NewLine();
}

void TLzPlsql_Stmt::AcceptLabel(TLzChildFn& Fn) {
  if (LabelStartToken != nullptr) Fn(LabelStartToken);
  if (LabelNameToken != nullptr) Fn(LabelNameToken);
  if (LabelEndToken != nullptr) Fn(LabelEndToken);
}

void TLzPlsql_Stmt::LayoutStatementList(TLzStatementList* List, int Indent) {
  plsqlstmt::LayoutStatementList(this, List, Indent);
}

namespace plsqlstmt {

namespace {

// The statement class of each PL/SQL statement node class: the class named as
// the node without its leading '_' (_TLzPlsql_Block: TLzPlsql_Block). Two node
// classes may share a tag, so the node's class decides, not its tag.
struct TClassRow {
  WideStringView Name;
  TLzStmtClass Class;
};
constexpr TClassRow kStatementRows[] = {
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, ...) {u"" #Name, TLzStmtClass::Enumerator},
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "dialects/oracle/oraclestmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
};

using TClassesOfNodes = std::unordered_map<const TLzNodeClass*, TLzStmtClass>;

TClassesOfNodes MakeClassesOfNodes() {
  TClassesOfNodes map;
  auto put = [&map](const TLzNodeClass& NodeClass, WideStringView NodeName) {
    if (NodeName.empty() || NodeName[0] != u'_') return;
    for (const TClassRow& row : kStatementRows)
      if (row.Name == NodeName.substr(1)) map.emplace(&NodeClass, row.Class);
  };
#define LZ_PLSQL_CLASS_OF_NODE(Cls, ...) put(Cls::StaticClass(), u"" #Cls);
  TESSARO_PLSQL_NODES(LZ_PLSQL_CLASS_OF_NODE, LZ_TAG_ROW_NONE)
#undef LZ_PLSQL_CLASS_OF_NODE
  return map;
}

TLzStmtClass ClassOfNode(const TLz_Node* Node) {
  static const TClassesOfNodes map = MakeClassesOfNodes();
  auto it = map.find(&Node->NodeClass());
  return it != map.end() ? it->second : TLzStmtClass::Count;
}

}  // namespace

std::unique_ptr<TLzStatementList> NewList() { return std::unique_ptr<TLzStatementList>(TLzStatementList::Create(false)); }

TCustomSqlStatement* Build(TLzVisitedAbs* Item, TCustomSqlStatement* Enclosing, int32_t* Result) {
  auto* node = dynamic_cast<TLz_Node*>(Item);
  if (node == nullptr) return nullptr;
  // A statement object the grammar made (a captured SQL statement) stands
  // for itself; it is not the caller's to own.
  if (dynamic_cast<TCustomSqlStatement*>(node) != nullptr) return nullptr;
  if (dynamic_cast<_TLzPlsql_Stmt*>(node) == nullptr) return nullptr;
  TCustomSqlStatement* made = nullptr;
  const TLzStmtClass cls = ClassOfNode(node);
  if (cls != TLzStmtClass::Count)
    if (TLzStatementCreator create = OracleDialect().ClassCreator(cls)) made = create(DbVOracle);
  // A node of no class yet: the base, whose text is the node's parts.
  if (made == nullptr) made = new TLzPlsql_Stmt(DbVOracle);
  if (Enclosing != nullptr) Enclosing->GetRootStatement()->KeepAnalysisPart(made);
  made->Root = node;
  // The unit's root statement is its own from the start: the names inside it
  // ask the unit what it is (a trigger) while it is analysed.
  if (auto* unit = dynamic_cast<TPlsqlStatement*>(Enclosing); unit != nullptr && unit->Root == node)
    unit->RootStatement = made;
  if (Enclosing != nullptr) made->TakeHandlersOf(*Enclosing);
  int32_t result = -1;
  try {
    result = made->DoParseStatement(Enclosing);
    made->IsParsed = result == 0;
  } catch (const std::bad_alloc&) {
    if (Enclosing == nullptr) delete made;
    throw;
  } catch (const std::exception& e) {
    // The statement stays, unanalysed; the fault is reported on the unit.
    made->IsParsed = false;
    if (Enclosing != nullptr) Enclosing->AddError(1, Utf8ToWide(e.what()), made->ClassName(), -1, -1);
  }
  if (Result != nullptr) *Result = result;
  return made;
}

int32_t BuildList(TLz_List* List, TCustomSqlStatement* Enclosing, TLzStatementList* Into) {
  int32_t result = 0;
  if (List == nullptr) return result;
  for (int i = 0; i < List->GetCount(); ++i) {
    int32_t one = 0;
    TCustomSqlStatement* s = Build(List->GetItems(i), Enclosing, &one);
    if (s == nullptr) continue;
    Into->Add(s);
    if (one != 0) result = one;
  }
  return result;
}

void LayoutStatementList(TLz_Node* Parent, TLzStatementList* List, int Indent) {
  if (List == nullptr || List->Count() == 0) return;
  const TLzFmtOpt& o = *GlobalFmtOpt;
  TCustomSqlStatement* first = List->GetStatements(0);
  if (first->InheritsFrom(u"TLzPlsql_Block")) {
    const int indent = Indent + (o.BEStyle_Block_leftBEOnNewline ? o.GetBEStyle_Block_leftBEIndentSize()
                                                                  : o.GetBEStyle_Block_rightBEIndentSize());
    TLz_Node::Layout(first, Parent, o.BEStyle_Block_leftBEOnNewline, indent, indent, nullptr, kBranchBody);
    return;
  }
  const int indent = Indent + o.GetBEStyle_IfElseSingleStmtIndentSize();
  if (List->Count() == 1) {
    TLz_Node::Layout(first, Parent, true, indent, indent, nullptr, kBranchBody);
    return;
  }
  for (int i = 0; i < List->Count(); ++i) {
    TCustomSqlStatement* s = List->GetStatements(i);
    if (i + 1 < List->Count() && o.InsertBlankLineInBatchSqls)
      if (TSourceToken* end = s->GetEndToken(); end != nullptr && end->Layout().LinebreaksAfter == 0)
        end->SetLinebreaksAfter(2);
    TLz_Node::Layout(s, Parent, true, indent, 0, nullptr, 0);
  }
}

TSourceToken* OwnToken(TLz_Node* Node, int Index) {
  if (Node == nullptr || Index < 0 || Index >= Node->GetTokenList()->GetCount()) return nullptr;
  return Node->GetTokenList()->GetSourceTokens(Index);
}

WideString TextOf(TLzVisitedAbs* Item, bool Pretty) {
  if (Item == nullptr) return WideString();
  return Pretty ? ItemAsPrettyText(Item) : ItemAsText(Item);
}

}  // namespace plsqlstmt
