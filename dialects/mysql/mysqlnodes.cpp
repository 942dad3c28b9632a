/*
 * Defines the MySQL node classes from their rows and supplies their hand-written parts: parameter
 * alignment, the token walk of the nodes kept as tokens, the text forms of CAST types, index hints
 * and select options, and the walks named in the nodes' field lists. Each walk passes every child
 * to Fn in source order.
 */
#include "dialects/mysql/mysqlnodes.h"

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "statements/lzexpression.h"

LZ_DEFINE_NODE_ROWS(TESSARO_MYSQL_NODES)

void TLz_MySQLFuncParam::MarkAlignTokens() {
  // Wrapped style lines up nothing, and a parameter without a data type has no token to align.
  if (GlobalFmtOpt->Parameters_Style == asWrapped || DataType == nullptr) return;
  TLz_Node* parent = LayoutParentOf(this);
  TSourceToken* mark = DataType->GetStartToken();
  if (parent != nullptr && mark != nullptr) parent->AlignTokens().Add(mark);
}

bool _TMysqlSet::ForEachChild(TLzChildFn Fn) {
  // A null token list walks nothing and still returns true.
  if (TokenList != nullptr)
    for (TSourceToken* t : TokenList) Fn(t);
  return true;
}

void _TMySQLCastTypename::TextForm(TLzTextForm& L) {
  L.Cat(SignKeyword);
  if (TypeKeyword != nullptr) {
    // The space goes only between two words, as in "UNSIGNED INT"; a lone "INT" gets none.
    if (SignKeyword != nullptr) L.Str(u" ");
    L.Cat(TypeKeyword);
  }
  // Without "(", the length, scale and ")" are skipped too.
  if (LeftParenToken == nullptr) return;
  L.Cat(LeftParenToken).Cat(LengthToken);
  if (ScaleToken != nullptr) L.Cat(CommaToken).Cat(ScaleToken);
  L.Cat(RightParenToken);
}

void _TMySQLIndexHint::TextForm(TLzTextForm& L) {
  L.Cat(HintKindKeyword).Sp(IndexKeyword);
  // FOR is Item1, JOIN or ORDER or GROUP is Item2, and BY is the optional Item3.
  if (ForClause != nullptr) L.Sp(ForClause->Item1).Sp(ForClause->Item2()).Opt(ForClause->Item3());
  L.Cat(LeftParenToken).Items(IndexNames, ExprListAsPrettyText, ExprListAsText).Cat(RightParenToken);
}

void _TMySQLSelectHints::TextForm(TLzTextForm& L) {
  if (Options == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* option : Options->Items) {
    // The first option gets no leading space and each later one does, giving "HIGH_PRIORITY
    // STRAIGHT_JOIN".
    if (first)
      L.Cat(option);
    else
      L.Sp(option);
    first = false;
  }
}

namespace mysqlwalks {

void Tokens(TLz_List* List, TLzChildFn Fn) { EnumTokenList(List, true, Fn); }

void Nodes(TLz_List* List, TLzChildFn Fn) { EnumNodeList(List, true, Fn); }

void Holder(TLz_Node* Node, TLzChildFn Fn) {
  auto* h = dynamic_cast<TLz_DummyNode*>(Node);
  // A node that is not a holder is passed on as a single child.
  if (h == nullptr) {
    Fn(Node);
    return;
  }
  for (int n = 1; n <= 8; ++n) Fn(h->Item(n));
  Fn(h->Node1);
  if (h->List1 != nullptr)
    for (TLzVisitedAbs* item : h->List1->Items) {
      Fn(ItemSeparator(item));
      Fn(item);
    }
}

void Holders(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    Fn(ItemSeparator(item));
    Holder(AsNode(item), Fn);
  }
}

void Statements(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    TLz_Node* statement = AsNode(item);
    Fn(statement);
    // A null statement gets no terminator call.
    if (statement != nullptr) Fn(statement->GetTerminatorToken());
  }
}

void ElseStatements(TLz_Node* Node, TLzChildFn Fn) {
  auto* h = dynamic_cast<TLz_DummyNode*>(Node);
  if (h == nullptr) return;
  Fn(h->Item1);
  Statements(h->List1, Fn);
}

void WhenStatements(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    auto* when = dynamic_cast<TLzCaseWhen*>(AsNode(item));
    // Items that are not CASE WHEN nodes are skipped.
    if (when == nullptr) continue;
    Fn(when->WhenToken());
    Fn(when->WhenExpr);
    Fn(when->ThenToken());
    Statements(when->ThenStmtList, Fn);
  }
}

}  // namespace mysqlwalks
