// The expression tree of every dialect (TLzCustomExpression), the CASE
// expression and its WHEN items, the RETURNING clause, the read-only
// expression list, object and array access, and the builders that turn a node
// list into one expression (a right-nested chain of comma expressions).
//
// Expression trees built by left-recursive rules can be very deep: analysis,
// text, XML and the visitor walk run over an explicit stack, never by recursion
// through operands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/lzyacclib.h"
#include "core/nametables.h"
#include "core/rarefields.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"
#include "statements/stmtnoderows.h"

class TCustomSqlStatement;
class TCustomTessaro;

// Frees a driver kept for a re-parse (the driver class is complete only where
// expressions are implemented).
struct TLzReparseDriverDelete {
  void operator()(TCustomTessaro* Driver) const;
};

// An operand field of an expression. It holds a node; or, for the operand of a
// constant expression made by the node factory, only the constant's token; or,
// for an operand that is a bare name, the name node without the name
// expression around it; or, for an operand that is a constant, the constant's
// token without the constant expression around it (its kind kept by the
// expression). The node a field stands for is made at its first read (a parse
// asks for few: the text, the analysis and the edge tokens read a constant's
// token, the analysis a bare name and a constant operand), and the expression
// frees it. Reads (the conversion, ->, Get) make it; Peek, PendingToken,
// PendingName and PendingConstant look without making anything. Not copyable:
// the field finds its expression by its place in it.
class TLzCustomExpression;
class TLzExprOperand {
 public:
  TLzExprOperand() = default;
  TLzExprOperand(const TLzExprOperand&) = delete;
  TLzExprOperand& operator=(const TLzExprOperand&) = delete;
  TLzExprOperand& operator=(TLz_Node* Node) {
    if (Made() != nullptr) {
      if (Node == Peek()) return *this;  // the made node stays the expression's
      KeepReplaced();
    }
    FBits = reinterpret_cast<uintptr_t>(Node);
    return *this;
  }

  TLz_Node* Get() const { return (FBits & kPending) != 0 ? MadeLeaf() : Peek(); }
  operator TLz_Node*() const { return Get(); }
  TLz_Node* operator->() const { return Get(); }
  bool operator==(std::nullptr_t) const { return FBits == 0; }

  // The node held, nil while only a constant's token or a bare name is.
  TLz_Node* Peek() const {
    return (FBits & kPending) != 0 ? nullptr : reinterpret_cast<TLz_Node*>(FBits & ~kMade);
  }
  // The constant's token while its node is not made, else nil.
  TSourceToken* PendingToken() const {
    return (FBits & kMarks) == kToken ? reinterpret_cast<TSourceToken*>(FBits & ~kMarks) : nullptr;
  }
  // The bare name while its name expression is not made, else nil.
  TLz_Node* PendingName() const {
    return (FBits & kPending) == kName ? reinterpret_cast<TLz_Node*>(FBits & ~kMarks) : nullptr;
  }
  // The token of a constant operand while its constant expression is not
  // made, else nil.
  TSourceToken* PendingConstant() const {
    const uintptr_t marks = FBits & kMarks;
    return marks == kLeftConstant || marks == kRightConstant ? reinterpret_cast<TSourceToken*>(FBits & ~kMarks)
                                                             : nullptr;
  }

 private:
  friend class TLzCustomExpression;
  void HoldToken(TSourceToken* Token) { FBits = reinterpret_cast<uintptr_t>(Token) | kToken; }
  void HoldName(TLz_Node* Name) { FBits = reinterpret_cast<uintptr_t>(Name) | kName; }
  void HoldMade(TLz_Node* Node) { FBits = reinterpret_cast<uintptr_t>(Node) | kMade; }
  void HoldConstantOperand(TSourceToken* Token, int Side) {
    FBits = reinterpret_cast<uintptr_t>(Token) | (Side == 2 ? kRightConstant : kLeftConstant);
  }
  // The node made here, which the expression frees; nil for any other.
  TLz_Node* Made() const { return (FBits & kMade) != 0 ? Peek() : nullptr; }
  // Tokens and nodes lie at addresses that are multiples of 8: bit 0 marks a
  // token held for a constant, bit 2 a bare name, bit 1 the node made from
  // either; with a bare name, bit 1 tells that an analysis of the expression
  // reached it. Bit 0 with bit 1 or bit 2 marks the token of a constant
  // operand on the left or the right.
  static constexpr uintptr_t kToken = 1, kMade = 2, kName = 4, kPending = kToken | kName;
  static constexpr uintptr_t kMarks = 7, kLeftConstant = kToken | kMade, kRightConstant = kToken | kName;
  static constexpr uintptr_t kAnalysed = kMade;
  // Its expression, found by its place: lexpr holds a constant's token; a
  // constant operand's marks tell its side; a bare name knows its side
  // (OperandSide).
  TLzCustomExpression* Expression(int Side) const;
  TLz_Node* MadeLeaf() const;
  // The made node is replaced: the expression keeps it until it goes.
  void KeepReplaced();
  uintptr_t FBits = 0;
};

class TLzCustomExpression : public TLz_Node {
  LZ_NODE_CLASS(TLzCustomExpression, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzCustomExpression)
  // A node made for an operand, or kept after it was replaced there, goes with
  // the expression; so does what the rare-field record holds.
  bool NeedsNoDestructor() const override {
    return inherited::NeedsNoDestructor() && RareFields.NeedsNoDestructor() && lexpr.Made() == nullptr &&
           rexpr.Made() == nullptr;
  }
  ~TLzCustomExpression() override;

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    std::unique_ptr<TCustomTessaro, TLzReparseDriverDelete> ReparseDriver;
    // Made next to the record (in the node's arena while that is open).
    TLzPoolVector<TLz_Node*> WalkStack;
    uint8_t groupcompareType = 0;
    TSourceToken* SecondOpToken = nullptr;
    TSourceToken* GroupCompareToken = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* RightParenToken = nullptr;
    // The nodes made for lexpr or rexpr after other nodes replaced them there.
    std::vector<std::unique_ptr<TLz_Node>> Replaced;
    // No driver kept, no walk stack grown and no constant node kept: the
    // fields hold nothing.
    bool NeedsNoDestructor() const {
      return !ReparseDriver && LzBufferInArena(WalkStack) && Replaced.empty();
    }
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)
  // A kept driver is reported; a walk stack too large for the arena marks it.
  // A node made for an operand is counted with the expression or reported.
  LZ_REPORTS_GAINS(TLzCustomExpression)

  bool IsExpression() const override { return true; }
  // A unary operator stays on the line of its operand.
  bool WrapsAsOneOperand() override { return oper == Expr_Unary; }

  // Callback of the two tree walks: (node, is leaf); false stops the walk.
  using TLzExprVisitFn = std::function<bool(TLz_Node* Node, bool IsLeaf)>;

  // ---- Analysis ----
  // Records the statement, clause kind, top-level flag and parent expression,
  // and links every name, function call and sub-query below.
  virtual void AnalyzeInStatement(TCustomSqlStatement* AStatement, int AClauseKind,
                                  bool ATopLevel = true, TLzCustomExpression* AParent = nullptr);
  void AnalyzeIt() {}

  // ---- Node operations ----
  void Accept(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  // With ReparseOnSetText: parses Text as the WHERE condition of a select
  // (ReparseQuery) and adopts the result (AdoptReparse); else keeps the text.
  void SetAsText(const WideString& Text) override;
  // The select whose WHERE condition is Text.
  static WideString ReparseQuery(const WideString& Text);
  // Takes the operands of the WHERE expression of Driver (a driver that has
  // parsed ReparseQuery (Text)) when the result has that shape, and keeps
  // Driver; otherwise Text becomes the text override and the tree stays.
  void AdoptReparse(const WideString& Text, std::unique_ptr<TCustomTessaro> Driver);
  void WriteXml(WideString& Out) override;
  void ApplyWSPadding() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  // First and last token in walk order, found over an explicit stack.
  TSourceToken* GetStartToken() override;
  TSourceToken* GetEndToken() override;

  // ---- Tree shape and walks ----
  static bool IsLeafNode(TLz_Node* Node);
  bool IsLeaf() { return IsLeafNode(this); }
  static bool DescendsInto(TLz_Node* Node);
  // The parts one level below Node, in walk order, appended to Out, when Node
  // is an expression its own walk goes through (not a CASE or another
  // subclass): true; else false and Out unchanged.
  static bool WalkedParts(TLz_Node* Node, std::vector<TLzVisitedAbs*>& Out);
  bool HasOneOperand() const { return (lexpr != nullptr) != (rexpr != nullptr); }
  void PreOrderTraverse(const TLzExprVisitFn& Callback);
  void PostOrderTraverse(const TLzExprVisitFn& Callback);
  WideString ToplevelExpr(TLz_Node* /*Unused*/) { return GetAsPrettyText(); }

  // Shifts AND/OR lines left under WHERE (see the .cpp).
  static void AlignAndOrUnderWhere(TLzCustomExpression* Expression, int Columns);

  // Own token i (nil outside the list).
  TSourceToken* OwnToken(int Index);
  int OwnTokenCount() { return TokenList.Count(); }

  // ---- Fields ----
  // The operator kinds that have operands and the leaf kinds: the same for
  // every expression, so kept once.
  static constexpr TLzOpTypes OperandKinds = OperatorOpTypes;
  static constexpr TLzOpTypes LeafKinds = LeafOpTypes;
  TLzOpType oper = Expr_Unknown;
  bool ReparseOnSetText = true;
  uint8_t ClauseKind = 0;
  bool IsTopLevel = true;
  bool DescendFlag = true;
  TSourceToken* opname = nullptr;
  TLzExprOperand lexpr;
  TLzExprOperand rexpr;
  TLzRareFields<TRareFields> RareFields;

  // The token of the constant a constant expression holds, read without
  // making its node; nil for any other expression.
  TSourceToken* ConstantToken() const;
  // A constant expression over Token whose constant node (of ConstKind) is
  // made at the first read of lexpr.
  void HoldConstant(TSourceToken* Token, int32_t ConstKind) {
    lexpr.HoldToken(Token);
    FClassBits = static_cast<uint16_t>(ConstKind);
  }

  // Operand Side (1 lexpr, 2 rexpr) holds the constant of ConstKind (a kind
  // grammarbuilders::HandedConstantCode gives Code for) over Token: its
  // constant expression is made at the first read of the operand. The code
  // is kept in the class bits until then, a byte for each side.
  void HoldConstantOperand(TSourceToken* Token, uintptr_t Code, int Side) {
    const int shift = Side == 2 ? 8 : 0;
    FClassBits = static_cast<uint16_t>((FClassBits & ~(0xFF << shift)) | (Code << shift));
    (Side == 2 ? rexpr : lexpr).HoldConstantOperand(Token, Side);
  }

  // Operand Side (1 lexpr, 2 rexpr) holds the bare name Name: its name
  // expression is made at the first read of the operand. Name links to this
  // expression and Side until then.
  void HoldName(TLz_Node* Name, int Side) {
    Name->SetParentExpression(this);
    Name->OperandSide = static_cast<int8_t>(Side);
    (Side == 1 ? lexpr : rexpr).HoldName(Name);
  }

  // The expression this one is an operand of. It is the node's parent
  // expression: the builders set it for an operand, analysis sets it for
  // every expression it reaches (nil at the top).
  TLzCustomExpression* ParentExpr() const {
    TLz_Node* parent = GetParentExpression();
    return parent != nullptr && parent->IsExpression() ? static_cast<TLzCustomExpression*>(parent) : nullptr;
  }

 protected:
  // Layout of a binary link: the operator and operand marks set before the
  // left operand is laid out, and the right operand aligned after it.
  void LayoutBeforeOperands();
  void LayoutRightOperand();
  // Layout of a chain kind: the left operand (a left-nested chain of the same
  // kind in a loop), then each link's right operand aligned.
  void LayoutChain();
  // Analysis of this expression alone: registration and its own operands.
  void AnalyzeOwnOperands(TCustomSqlStatement* AStatement, std::vector<struct TLzAnalyzeTask>& Tasks);

 protected:
  // The constant node made for lexpr goes first.
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;
  // The operand nodes counted with the expression are counted no more: its
  // visit releases them.
  void GainedSomething() override;
  // HoldCounted, and for an expression held counted by the one it was made
  // for (a constant expression made for its operand), Part counted with it.
  void HoldCountedPart(TLz_Node* Part);

 private:
  friend class TLzExprOperand;
  // The constant node of lexpr's pending token, made and put in lexpr.
  TLz_Node* MakeHeldConstant();
  // The name expression around the bare name of the operand on Side (1 lexpr,
  // 2 rexpr), made and put in that operand.
  TLz_Node* MakeHeldName(int Side);
  // The constant expression of the constant operand on Side, made and put in
  // that operand.
  TLz_Node* MakeHeldConstantExpression(int Side);
  // The class bits of a constant operand: its kind's code, and a mark that an
  // analysis of the expression reached it.
  static constexpr uint16_t kConstantCodeBits = 7, kConstantAnalysed = 8;
};

// The expression node at the top of a parse result checked for its shape: the
// WHERE expression of the one statement the driver holds, when it parsed without
// errors and its first select-list field is a column; nil otherwise.
TLzCustomExpression* ReparsedWhereExpression(TCustomTessaro* Driver);

// The select statement of a sub-query node; Within, when set, makes it (see
// TCustomSqlStatement::NewSubquery).
std::unique_ptr<TCustomSqlStatement> NewSubqueryStatement(uint8_t Vendor, TLz_Node* Root,
                                                          TCustomSqlStatement* Within = nullptr);

// Lowers the sub-query counter when it goes out of scope: a sub-query's
// analysis gives back the count its making took, however the analysis ends.
struct TLzSubqueryDepthRelease {
  TLzSubqueryDepthRelease() = default;
  TLzSubqueryDepthRelease(const TLzSubqueryDepthRelease&) = delete;
  TLzSubqueryDepthRelease& operator=(const TLzSubqueryDepthRelease&) = delete;
  ~TLzSubqueryDepthRelease();
};

// CASE in both forms.
class TLzCaseExpression : public TLzCustomExpression {
  LZ_NODE_CLASS(TLzCaseExpression, TLzCustomExpression)
  LZ_NO_DESTRUCTOR_UNLESS_RARE(TLzCaseExpression)

  void AnalyzeInStatement(TCustomSqlStatement* AStatement, int AClauseKind, bool ATopLevel = true,
                          TLzCustomExpression* AParent = nullptr) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void WriteXml(WideString& Out) override;
  bool ForEachChild(TLzChildFn Fn) override;
  void Accept(TLzVisitorAbs* Visitor) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  void SetConditionExpr(TLz_Node* Node) { ConditionExpr = Node; }
  void SetElseClause(TLz_Node* Node) { ElseClause = Node; }
  void SetWhenThenClause(int32_t Value) { WhenThenClause = Value; }

  TSourceToken* CaseToken() { return OwnToken(0); }
  TSourceToken* EndToken() { return OwnToken(1); }
  // The ELSE part's keyword token and expression (its own token 0 and Node1
  // when it is a general node, else its first token and first item).
  TSourceToken* ElseToken();
  TLz_Node* ElsePartExpr();

  TLz_Node* ConditionExpr = nullptr;
  TLz_Node* ElseClause = nullptr;
  int32_t WhenThenClause = 0;
  TLzCustomExpression* ElseExpr = nullptr;
  TLz_List* WhenThenList = nullptr;

 private:
  WideString BuildText(bool Pretty);
};

class TLzCaseWhen : public TLz_Node {
  LZ_NODE_CLASS(TLzCaseWhen, TLz_Node)
  ~TLzCaseWhen() override;

  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void WriteXml(WideString& Out) override;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  void SetWhenExpr(TLz_Node* Node) { WhenExpr = Node; }
  void SetThenExpr(TLz_Node* Node) { ThenExpr = Node; }
  TSourceToken* WhenToken();
  TSourceToken* ThenToken();

  TLz_Node* ThenExpr = nullptr;
  TLz_Node* WhenExpr = nullptr;
  TLz_List* Items = nullptr;  // owned
  // The statements of a branch of the MySQL CASE statement (ThenExpr nil); the
  // statement node walks them.
  TLz_List* ThenStmtList = nullptr;

 private:
  WideString BuildText(bool Pretty);
};

// The WHEN/THEN clause list that the automation interface offers on a CASE
// expression. It keeps nothing: the counts are 0, the changes do nothing and
// the items it gives are none; no operation reads an object.
class TLzCaseWhenList {
 public:
  static int32_t Count() { return 0; }
  static void Clear() {}
  static void Add(TLzCaseWhen* /*Item*/) {}
  static TLzCaseWhen* First() { return nullptr; }
  static void Insert(int32_t /*Index*/, TLzCaseWhen* /*Item*/) {}
  static void Remove(int32_t /*Index*/) {}
  static TLzCaseWhen* GetItems(int32_t /*Index*/) { return nullptr; }
  static int32_t IndexOf(TLzCaseWhen* /*Item*/) { return 0; }
  static TLzCaseWhen* ExtractFirst() { return nullptr; }
  static TLzCaseWhen* Extract(int32_t /*Index*/) { return nullptr; }
};

class TLzReturningClause : public TLz_Node {
  LZ_NODE_CLASS(TLzReturningClause, TLz_Node)
  ~TLzReturningClause() override;

  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  bool ForEachChild(TLzChildFn Fn) override;

  TLz_List* RowList = nullptr;
  TLz_List* NameList = nullptr;
  int32_t IntoType = 1;
  TSourceToken* ReturningToken = nullptr;  // owned, in no token list
  TSourceToken* IntoToken = nullptr;
  TSourceToken* BulkToken = nullptr;
  TSourceToken* CollectToken = nullptr;
};

// A read-only view of a list of expressions (no owner component).
class TLzExpressionList : public TLz_Node {
  LZ_NODE_CLASS(TLzExpressionList, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzExpressionList)
  // A view over Items, without owner component.
  static TLzExpressionList* Create(TLz_List* AItems) {
    auto* list = new TLzExpressionList();
    list->Items = AItems;
    return list;
  }

  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  int Count() const { return Items != nullptr ? Items->GetCount() : 0; }
  TLzCustomExpression* GetItems(int Index) const;

  TLz_List* Items = nullptr;
};

class TLzObjectAccess : public TLz_Node {
  LZ_NODE_CLASS(TLzObjectAccess, TLz_Node)
  ~TLzObjectAccess() override;

  WideString GetAsText() override;
  bool ForEachChild(TLzChildFn Fn) override;
  void LayoutChildren() override;
  void Analyze(TCustomSqlStatement* AStatement, TLzCustomExpression* Expression, int AClauseKind);

  TLz_Node* ObjectExpr = nullptr;
  TLz_Node* MemberAttr = nullptr;  // a name node; its SeparatorToken is the dot
  TLz_List* Methods = nullptr;     // owned: function-call nodes with their separators
};

class TLzArrayAccess : public TLz_Node {
  LZ_NODE_CLASS(TLzArrayAccess, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzArrayAccess)

  WideString GetAsText() override;
  bool ForEachChild(TLzChildFn Fn) override;
  void Analyze(TCustomSqlStatement* /*AStatement*/, TLzCustomExpression* /*Expression*/,
               int /*AClauseKind*/) {}

  TLz_Node* FirstSubscript = nullptr;
  TLz_Node* SecondSubscript = nullptr;
  TSourceToken* MemberSeparator = nullptr;
  TLz_Node* ArrayExpr = nullptr;
  TLz_Node* MemberExpr = nullptr;
};

// ---- Node-factory builders (the parser runtime reaches them by its links) ----
// A kept expression of OpType over the operands, which record it as their
// parent expression (side 1 and 2). An operand becomes: for a select node, the
// sub-query statement made for it (the sub-query counter goes up); for a
// statement, itself (counted too); for a name or a constant, its wrapping
// expression unless OpType is that wrapping kind; for the no-operand node,
// nothing; for a list under Expr_Parenthesis (left side), its comma chain.
TLzCustomExpression* NewParserExpression(TLzCustomParser* Parser, int32_t OpType,
                                         TSourceToken* OperatorToken, TLz_Node* Left,
                                         TLz_Node* Right);
// The builders the statement's parsers use for expressions, constants and names.
const TLzNodeBuilders& StatementNodeBuilders();

// ---- Builders: one expression for a list (nil for a nil or empty list) ----
// New nodes are owned by Owner (the statement that will hold them).
TLzCustomExpression* BuildExprFromList(TLzComponent* Owner, TLz_List* List);
TLzCustomExpression* BuildExprFromTokenList(TLzComponent* Owner, TLz_List* List);
TLzCustomExpression* BuildExprFromAttrList(TLzComponent* Owner, TLz_List* List);
TLzCustomExpression* BuildExprFromExprList(TLzComponent* Owner, TLz_List* List);
