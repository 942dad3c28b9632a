#include "dialects/oracle/oraclesqlstatement.h"

#include <exception>

#include "core/clausekinds.h"
#include "core/lzfmtopt.h"
#include "core/texthelpers.h"
#include "dialects/oracle/oraclestmttypes.h"
#include "nodes/nameparts.h"

// Descriptor and creator of each class of the Oracle list that this library
// defines.
#define LZ_STATEMENT_DEFINE_Statements(...)
#define LZ_STATEMENT_DEFINE_Dialect LZ_DEFINE_STATEMENT_ROW
#define LZ_STATEMENT_DEFINE_Stub(...)
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Base, Type, Value, Tag, RootTag, Printer, Library) \
  LZ_STATEMENT_DEFINE_##Library(Name, Base, Value, Tag, Printer)
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "dialects/oracle/oraclestmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
#undef LZ_STATEMENT_DEFINE_Statements
#undef LZ_STATEMENT_DEFINE_Dialect
#undef LZ_STATEMENT_DEFINE_Stub

namespace oraclesqlstatement_cpp {

// The texts of the statements' parts: the source spelling (SqlDesc) or the
// pretty text (the case options, the comments beside a token).
struct TParts {
  bool Pretty;
  WideString Of(TSourceToken* Token) const {
    if (Token == nullptr) return WideString();
    return Pretty ? Token->GetAsPrettyText() : Token->GetAsText();
  }
  WideString Of(TLz_Node* Node) const {
    if (Node == nullptr) return WideString();
    return Pretty ? Node->GetAsPrettyText() : Node->GetAsText();
  }
  // Text, then a blank and the part when it is set.
  void Add(WideString& Text, TSourceToken* Token) const {
    if (Token != nullptr) Text += u" " + Of(Token);
  }
  void Add(WideString& Text, TLz_Node* Node) const {
    if (Node != nullptr) Text += u" " + Of(Node);
  }
};

TSourceToken* NameToken(TLz_Attr* Name) { return Name != nullptr ? Name->GetNameToken() : nullptr; }

}  // namespace oraclesqlstatement_cpp

using namespace oraclesqlstatement_cpp;

// ---------------------------------------------------------------------------
// COMMENT ON
// ---------------------------------------------------------------------------

TOracleCommentOnSqlStmt::TOracleCommentOnSqlStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

_TOracleCommentOnSqlStmt* TOracleCommentOnSqlStmt::Node() const {
  return Root != nullptr && Root->Nodetype == ntOracleCommentOnSqlStmt ? dynamic_cast<_TOracleCommentOnSqlStmt*>(Root)
                                                                       : nullptr;
}

int32_t TOracleCommentOnSqlStmt::DoParseStatement(TCustomSqlStatement* /*Parent*/) {
  _TOracleCommentOnSqlStmt* n = Node();
  if (n == nullptr) return -1;
  try {
    Comment = n->TextToken != nullptr ? n->TextToken->GetAsText() : WideString();
    ObjectKind = n->ObjectKind;
    if (n->TableName != nullptr) {
      n->TableName->Analyze(this, this, ckTableOperand);
      ObjectName = n->TableName;
    }
    if (n->ColumnName != nullptr) {
      n->ColumnName->Analyze(this, this, ckCommentOnColumn);
      ObjectName = n->ColumnName;
    }
    if (n->MViewName != nullptr) {
      n->MViewName->Analyze(this, this, ckCommentOnMaterializedView);
      ObjectName = n->MViewName;
    }
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

namespace oraclesqlstatement_cpp {

WideString CommentText(_TOracleCommentOnSqlStmt* N, const TParts& P) {
  if (N == nullptr) return WideString();
  WideString s = P.Of(N->CommentToken);
  P.Add(s, N->OnToken);
  if (N->TableToken != nullptr) {
    P.Add(s, N->TableToken);
    P.Add(s, N->TableName);
  } else if (N->ColumnToken != nullptr) {
    P.Add(s, N->ColumnToken);
    P.Add(s, N->ColumnName);
  } else if (N->OperatorToken != nullptr) {
    P.Add(s, N->OperatorToken);
    P.Add(s, N->OperatorName);
  } else if (N->IndextypeToken != nullptr) {
    P.Add(s, N->IndextypeToken);
    P.Add(s, N->IndextypeName);
  } else if (N->MaterializedToken != nullptr) {
    P.Add(s, N->MaterializedToken);
    P.Add(s, N->ViewToken);
    P.Add(s, N->MViewName);
  } else if (N->MiningToken != nullptr) {
    P.Add(s, N->MiningToken);
    P.Add(s, N->ModelToken);
    P.Add(s, N->MiningModelName);
  }
  P.Add(s, N->IsToken);
  P.Add(s, N->TextToken);
  return s;
}

}  // namespace oraclesqlstatement_cpp

void TOracleCommentOnSqlStmt::BuildSqlDesc() { SqlDesc = CommentText(Node(), TParts{false}); }

WideString TOracleCommentOnSqlStmt::GetAsPrettyText() { return CommentText(Node(), TParts{true}); }

bool TOracleCommentOnSqlStmt::ForEachChild(TLzChildFn Fn) {
  if (_TOracleCommentOnSqlStmt* n = Node()) n->ForEachChild(Fn);
  return true;
}

// ---------------------------------------------------------------------------
// CREATE SEQUENCE
// ---------------------------------------------------------------------------

TOracleCreateSequenceStmt::TOracleCreateSequenceStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

_TOracleCreateSequenceStmt* TOracleCreateSequenceStmt::Node() const {
  return Root != nullptr && Root->Nodetype == ntOracleCreateSequenceStmt
             ? dynamic_cast<_TOracleCreateSequenceStmt*>(Root)
             : nullptr;
}

int32_t TOracleCreateSequenceStmt::DoParseStatement(TCustomSqlStatement* /*Parent*/) {
  _TOracleCreateSequenceStmt* n = Node();
  if (n == nullptr) return -1;
  try {
    if (TSourceToken* name = NameToken(n->SequenceName)) name->DBObjType = dotSequence;
    SequenceName = n->SequenceName;
    SequenceOptions = n->Options;
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

namespace oraclesqlstatement_cpp {

// CREATE SEQUENCE name, then the options one a line, indented by IndentLen.
WideString SequenceText(_TOracleCreateSequenceStmt* N, const TParts& P) {
  if (N == nullptr) return WideString();
  WideString s;
  try {
    s = P.Of(N->CreateToken);
    P.Add(s, N->SequenceToken);
    P.Add(s, N->SequenceName);
    if (N->Options == nullptr || N->Options->Items.empty()) return s;
    WideString options;
    for (TLzVisitedAbs* item : N->Options->Items) {
      auto* option = dynamic_cast<TLz_DummyNode*>(AsNode(item));
      if (option == nullptr) continue;
      EnsureTrailingLineBreakInPlace(options);
      options += P.Of(AsSourceToken(option->Item1));
      P.Add(options, AsSourceToken(option->Item2()));
      P.Add(options, option->Node1);
    }
    const int indent = GlobalFmtOpt->GetIndentLen();
    EnsureTrailingLineBreakInPlace(s);
    s += WideString(static_cast<size_t>(indent), u' ') + IndentSubsequentLines(options, indent);
  } catch (const std::exception&) {
    // What was composed before the fault stays.
  }
  return s;
}

}  // namespace oraclesqlstatement_cpp

void TOracleCreateSequenceStmt::BuildSqlDesc() { SqlDesc = SequenceText(Node(), TParts{false}); }

WideString TOracleCreateSequenceStmt::GetAsPrettyText() { return SequenceText(Node(), TParts{true}); }

bool TOracleCreateSequenceStmt::ForEachChild(TLzChildFn Fn) {
  _TOracleCreateSequenceStmt* n = Node();
  if (n == nullptr) return true;
  Fn(n->CreateToken);
  Fn(n->SequenceToken);
  Fn(n->SequenceName);
  if (n->Options != nullptr)
    for (TLzVisitedAbs* item : n->Options->Items)
      if (auto* option = dynamic_cast<TLz_DummyNode*>(AsNode(item))) {
        Fn(option->Item1);
        Fn(option->Item2());
        Fn(option->Node1);
      }
  return true;
}

void TOracleCreateSequenceStmt::ApplyLinebreaks() {
  _TOracleCreateSequenceStmt* n = Node();
  if (n == nullptr || n->Options == nullptr) return;
  const int indent = GlobalFmtOpt->GetIndentLen();
  for (TLzVisitedAbs* item : n->Options->Items)
    if (auto* option = dynamic_cast<TLz_DummyNode*>(AsNode(item)))
      if (TSourceToken* word = AsSourceToken(option->Item1)) {
        word->SetLinebreaksBefore(1);
        word->SetSpacesBefore(indent);
      }
}

// ---------------------------------------------------------------------------
// CREATE SYNONYM
// ---------------------------------------------------------------------------

TOracleCreateSynonymStmt::TOracleCreateSynonymStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

_TOracleCreateSynonymStmt* TOracleCreateSynonymStmt::Node() const {
  return Root != nullptr && Root->Nodetype == ntOracleCreateSynonymStmt
             ? dynamic_cast<_TOracleCreateSynonymStmt*>(Root)
             : nullptr;
}

int32_t TOracleCreateSynonymStmt::DoParseStatement(TCustomSqlStatement* /*Parent*/) {
  _TOracleCreateSynonymStmt* n = Node();
  if (n == nullptr) return -1;
  try {
    if (TSourceToken* name = NameToken(n->SynonymName)) name->DBObjType = dotSynonym;
    SynonymName = n->SynonymName;
    ObjectName = n->ObjectName;
    IsPublic = n->PublicToken != nullptr;
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

void TOracleCreateSynonymStmt::BuildSqlDesc() {
  _TOracleCreateSynonymStmt* n = Node();
  if (n == nullptr) {
    SqlDesc.clear();
    return;
  }
  const TParts p{false};
  WideString s = p.Of(n->CreateToken);
  if (n->OrToken != nullptr) {
    p.Add(s, n->OrToken);
    p.Add(s, n->ReplaceToken);
  }
  p.Add(s, n->PublicToken);
  p.Add(s, n->SynonymToken);
  p.Add(s, n->SynonymName);
  p.Add(s, n->ForToken);
  p.Add(s, n->ObjectName);
  SqlDesc = std::move(s);
}

bool TOracleCreateSynonymStmt::ForEachChild(TLzChildFn Fn) {
  if (_TOracleCreateSynonymStmt* n = Node()) n->ForEachChild(Fn);
  return true;
}
