// The PL/SQL parse nodes: the statements of a PL/SQL unit and their parts,
// as the PL/SQL grammar (lzyaccoracleplsql.y) builds them. Each class lists
// its fields once (Cls_FIELDS); keyword tokens that no field holds are in the
// node's own token list in source order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "core/basepp.h"
#include "core/u_nodes.h"
#include "dialects/oracle/oraclenodes.h"
#include "dialects/oracle/plsqlnoderows.h"

// The walk of a PL/SQL statement: its label, its fields, the name after END
// of a package and its ';'.
#define LZ_PLSQL_WALK(Cls)                                                   \
  bool Cls::ForEachChild(TLzChildFn Fn) {                                    \
    Fn(LabelStartToken);                                                     \
    Fn(LabelName);                                                           \
    Fn(LabelEndToken);                                                       \
    Cls##_FIELDS(LZ_WALK_TOKEN, LZ_WALK_NODE, LZ_WALK_PART, LZ_WALK_VALUE) \
    Fn(EndLabelToken);                                                       \
    Fn(SemicolonToken);                                                      \
    return true;                                                             \
  }

// CREATE [OR REPLACE] before a unit: the words with single blanks.
class TLzCreateOrReplace : public TLz_Node {
  LZ_NODE_CLASS(TLzCreateOrReplace, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzCreateOrReplace)
  LZ_NODE_TEXT_FORM

  TSourceToken* CreateToken = nullptr;
  TSourceToken* OrToken = nullptr;
  TSourceToken* ReplaceToken = nullptr;
};

class TCustomSqlStatement;
class TLzStatementList;

// The printer of a PL/SQL statement or node class: the owner check, then the
// owner's pretty text (its PrettyText). Printers of this family leave the
// pretty-mode flag alone.
#define TESSARO_PLSQL_PRINTER(Cls)                                    \
  class Cls##PP : public TCustomPP {                                  \
   public:                                                            \
    using TCustomPP::TCustomPP;                                       \
    WideString ClassName() const override { return u"" #Cls "PP"; } \
    void GetPrettyText(WideString& Text) override {                   \
      if (!CheckOwnerClass(Cls::StaticClass(), Text)) return;         \
      Text = static_cast<Cls*>(Node())->PrettyText();                 \
    }                                                                 \
  };

// In the body of a PL/SQL node part whose texts and walk are its own: one
// TextForm gives the walk, the plain text and (through its printer) the
// pretty text.
#define LZ_PLSQL_NODE_TEXT_FORM                                                         \
 public:                                                                                \
  void TextForm(TLzTextForm& L);                                                        \
  bool ForEachChild(TLzChildFn Fn) override {                                           \
    TLzTextForm walk(Fn);                                                               \
    TextForm(walk);                                                                     \
    return true;                                                                        \
  }                                                                                     \
  WideString GetAsText() override { return LzTextFormText(this, TLzTextForm::lmPlain); } \
  bool WriteText(TLzTextForm& L) override { return L.Plain() && TLzTextForm::WriteForm(this, L); } \
  WideString GetAsPrettyText() override {                                               \
    CreatePP();                                                                         \
    return TLz_Node::GetAsPrettyText();                                                 \
  }                                                                                     \
  WideString PrettyText() { return LzTextFormText(this, TLzTextForm::lmPretty); }

// The base of the parts of PL/SQL statements that are no statements (a
// declaration section, a handler, an assignment target ...): they analyse
// themselves within the statement that holds them.
class TLzPlsql_Node : public TLz_Node {
  LZ_NODE_CLASS(TLzPlsql_Node, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzPlsql_Node)

  // Analyses the node's parts within Statement: 0, or the result of the
  // statements it holds. The base analyses nothing.
  virtual int32_t AnalyzeInStatement(TCustomSqlStatement* Statement);
  // Drops the references into the parse tree; frees nothing.
  virtual int32_t ClearReferences() { return 0; }
  // Empties the lists of the statements the last analysis made for the node
  // (those statements are about to be freed); keeps the parse references.
  virtual void ForgetStatements() {}
};

// The base of the PL/SQL statements: the statement label (<< name >>), the
// name after END of a package and the ';' that ends the statement.
#define _TLzPlsql_Stmt_FIELDS(T, N, P, V)
class _TLzPlsql_Stmt : public TLz_Node {
  LZ_NODE_CLASS(_TLzPlsql_Stmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TLzPlsql_Stmt)

  TSourceToken* LabelStartToken = nullptr;  // <<
  TSourceToken* LabelName = nullptr;
  TSourceToken* LabelEndToken = nullptr;    // >>
  TSourceToken* EndLabelToken = nullptr;
  TSourceToken* SemicolonToken = nullptr;

  bool ForEachChild(TLzChildFn Fn) override;
};

// The declaration section of a block: its label, DECLARE and the declarations.
#define TLzPlsql_Decl_FIELDS(T, N, P, V) T(LabelName) N(LabelNode) T(DeclareToken) P(TLz_List*, Declarations, LzWalkNodes)
// LabelNode keeps "<<" and ">>" in its own token list. Analysed, it lists its
// declarations' statements in order (Stmts).
class TLzPlsql_Decl : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_Decl, TLzPlsql_Node)
  LZ_PLSQL_NODE_TEXT_FORM
  ~TLzPlsql_Decl() override;

  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void ForgetStatements() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLzPlsql_Decl_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE)
  TLzStatementList* Stmts = nullptr;  // owned; the statements it lists are not
};

// The statement section of a block or subprogram: the statements between
// BEGIN and EXCEPTION or END. Made by the statement that holds it, which
// hands it the grammar's list before its analysis; analysed, it lists their
// statements in order (Stmts).
class TlzPlsql_ProcSect : public TLzPlsql_Node {
  LZ_NODE_CLASS(TlzPlsql_ProcSect, TLzPlsql_Node)
  LZ_PLSQL_NODE_TEXT_FORM
  ~TlzPlsql_ProcSect() override;

  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLz_List* Statements = nullptr;
  TLzStatementList* Stmts = nullptr;  // owned; the statements it lists are not
};

// [<< label >>] [DECLARE ...] BEGIN statements [EXCEPTION handlers] END [label];
// BEGIN and END in its own token list.
#define _TLzPlsql_Block_FIELDS(T, N, P, V) N(DeclSection) P(TLz_List*, Statements, LzWalkNodes) T(ExceptionToken) P(TLz_List*, ExceptionHandlers, LzWalkNodes) T(EndLabel)
class _TLzPlsql_Block : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_Block, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_Block)

  LZ_NODE_FIELDS(_TLzPlsql_Block)
};

// A variable, constant, subtype, exception or EXCEPTION_INIT declaration
// (DeclKind 1, 2, 3, 5, 6).
#define _TLzPlsql_VarDeclStmt_FIELDS(T, N, P, V) T(ElementName) N(DataType) N(NotNullNode) N(DefaultValue) V(uint8_t, IsNotNull, 0) V(uint8_t, DeclKind, 0)
class _TLzPlsql_VarDeclStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_VarDeclStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_VarDeclStmt)

  LZ_NODE_FIELDS(_TLzPlsql_VarDeclStmt)
};

// A statement or declaration the grammar could not take: its tokens up to
// and with the next ';'.
#define _TLzPlsql_DummyStmt_FIELDS(T, N, P, V) P(TLz_List*, RawTokens, LzWalkTokens)
class _TLzPlsql_DummyStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_DummyStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_DummyStmt)

  LZ_NODE_FIELDS(_TLzPlsql_DummyStmt)
};

// A procedure call (or NULL) as a statement.
#define _TLzPlsql_ProcBasicStmt_FIELDS(T, N, P, V) N(CallNode)
class _TLzPlsql_ProcBasicStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_ProcBasicStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_ProcBasicStmt)

  LZ_NODE_FIELDS(_TLzPlsql_ProcBasicStmt)
};

// The target of an assignment.
#define TLzPlsql_ExprLeftSide_FIELDS(T, N, P, V) N(TargetExpr)
class TLzPlsql_ExprLeftSide : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_ExprLeftSide, TLzPlsql_Node)
  LZ_NO_DESTRUCTOR(TLzPlsql_ExprLeftSide)
  LZ_PLSQL_NODE_TEXT_FORM

  // The target expression as a PL/SQL operand of the statement.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void LayoutChildren() override;

  TLzPlsql_ExprLeftSide_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE)
};

// target := value; ':=' in its own token list.
#define _TLzPlsql_AssignStmt_FIELDS(T, N, P, V) N(Target) N(ValueExpr)
class _TLzPlsql_AssignStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_AssignStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_AssignStmt)

  LZ_NODE_FIELDS(_TLzPlsql_AssignStmt)
};

// An embedded SQL statement: the statement object holding its raw tokens.
#define _TLzPlsql_SqlStmt_FIELDS(T, N, P, V) N(SqlStatement)
class _TLzPlsql_SqlStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_SqlStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_SqlStmt)

  LZ_NODE_FIELDS(_TLzPlsql_SqlStmt)
};

// CURSOR c [(params)] [RETURN type] IS query, CURSOR c ... RETURN type, or
// TYPE t IS REF CURSOR [RETURN type].
#define _TLzPlsql_CursorDeclStmt_FIELDS(T, N, P, V) T(CursorName) N(TypeName) N(Parameters) T(IsToken) T(RefToken) T(CursorToken) T(ReturnToken) N(ReturnType) N(Query) V(uint8_t, IsRefCursorType, 0)
class _TLzPlsql_CursorDeclStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_CursorDeclStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_CursorDeclStmt)

  LZ_NODE_FIELDS(_TLzPlsql_CursorDeclStmt)
};

// One cursor parameter: name [IN] type [default].
#define TLzPlsql_CursorParamDecl_FIELDS(T, N, P, V) T(ParamName) T(InToken) N(DataType) N(DefaultValue)
class TLzPlsql_CursorParamDecl : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_CursorParamDecl, TLzPlsql_Node)
  LZ_NO_DESTRUCTOR(TLzPlsql_CursorParamDecl)
  LZ_PLSQL_NODE_TEXT_FORM

  int32_t ClearReferences() override;
  void LayoutChildren() override;
  // IN, or the type without it, lines up with the other parameters'.
  void MarkAlignTokens() override;

  TLzPlsql_CursorParamDecl_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE)
};

// The value of a declaration: := (AssignKind 1) or DEFAULT (2) and the value;
// the word in its own token list.
#define TLzPlsql_opt_declaration_expr_FIELDS(T, N, P, V) N(ValueExpr) V(int32_t, AssignKind, 0)
class TLzPlsql_opt_declaration_expr : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_opt_declaration_expr, TLzPlsql_Node)
  LZ_NO_DESTRUCTOR(TLzPlsql_opt_declaration_expr)
  LZ_PLSQL_NODE_TEXT_FORM

  // The value as a PL/SQL operand of Statement.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void ApplyWSPadding() override;
  void LayoutChildren() override;

  TLzPlsql_opt_declaration_expr_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE)
};

// The fields of a node part whose texts and walk are its own (TextForm),
// with the aggregate of its parts that the grammar's Build names them in.
#define LZ_PLSQL_NODE_PARTS(Cls)                                                       \
  Cls##_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE) \
  struct TParts {                                                                      \
    Cls##_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE) \
  };                                                                                   \
  void SetParts(const TParts& Parts) { Cls##_FIELDS(LZ_SET_TOKEN, LZ_SET_NODE, LZ_SET_PART, LZ_SET_VALUE) }

// One attribute of an object type: its name and type.
#define TLzPlsql_AttributeDatatype_FIELDS(T, N, P, V) T(NameToken) N(DataType)
class TLzPlsql_AttributeDatatype : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_AttributeDatatype, TLzPlsql_Node)
  LZ_NO_DESTRUCTOR(TLzPlsql_AttributeDatatype)
  LZ_NODE_TEXT_FORM

  int32_t ClearReferences() override;
  // Its type lines up with the other attributes' types.
  void MarkAlignTokens() override;

  LZ_PLSQL_NODE_PARTS(TLzPlsql_AttributeDatatype)
};

class TCustomSqlStatement;

// One method specification of an object type: its modifiers (holders: Item1
// OVERRIDING, FINAL, INSTANTIABLE or NOT, Item2 the word after NOT) and the
// heading of a MEMBER subprogram (MemberSpec) or of a MAP or ORDER MEMBER
// function (MapOrderSpec). The object type makes the heading's statement
// (Heading), whose texts are the method's.
#define TLzPlsql_ElementSpec_FIELDS(T, N, P, V) P(TLz_List*, Modifiers, LzWalkNodes) N(MemberSpec) N(MapOrderSpec)
class TLzPlsql_ElementSpec : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_ElementSpec, TLzPlsql_Node)
  LZ_NO_DESTRUCTOR(TLzPlsql_ElementSpec)
  LZ_NODE_TEXT_FORM

  int32_t ClearReferences() override;
  void LayoutChildren() override;

  LZ_PLSQL_NODE_PARTS(TLzPlsql_ElementSpec)
  TCustomSqlStatement* Heading = nullptr;  // the unit keeps it
};

// EXIT [label] [WHEN condition].
#define _TLzPlsql_ExitStmt_FIELDS(T, N, P, V) T(TargetLabel) N(WhenCondition)
class _TLzPlsql_ExitStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_ExitStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_ExitStmt)

  LZ_NODE_FIELDS(_TLzPlsql_ExitStmt)
};

// GOTO label.
#define _TLzPlsql_GotoStmt_FIELDS(T, N, P, V) T(TargetLabel)
class _TLzPlsql_GotoStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_GotoStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_GotoStmt)

  LZ_NODE_FIELDS(_TLzPlsql_GotoStmt)
};

// RAISE [exception].
#define _TLzPlsql_RaiseStmt_FIELDS(T, N, P, V) N(ExceptionName)
class _TLzPlsql_RaiseStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_RaiseStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_RaiseStmt)

  LZ_NODE_FIELDS(_TLzPlsql_RaiseStmt)
};

// RETURN [value].
#define _TLzPlsql_ReturnStmt_FIELDS(T, N, P, V) N(ReturnExpr)
class _TLzPlsql_ReturnStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_ReturnStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_ReturnStmt)

  LZ_NODE_FIELDS(_TLzPlsql_ReturnStmt)
};

// CLOSE cursor.
#define _TLzPlsql_CloseStmt_FIELDS(T, N, P, V) N(CursorName)
class _TLzPlsql_CloseStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_CloseStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_CloseStmt)

  LZ_NODE_FIELDS(_TLzPlsql_CloseStmt)
};

// PIPE ROW ( value ).
#define _TLzPlsql_PipeRowStmt_FIELDS(T, N, P, V) T(PipeToken) T(RowToken) T(LeftParenToken) N(RowExpr) T(RightParenToken)
class _TLzPlsql_PipeRowStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_PipeRowStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_PipeRowStmt)

  LZ_NODE_FIELDS(_TLzPlsql_PipeRowStmt)
};

// OPEN cursor [( arguments )].
#define _TLzPlsql_OpenStmt_FIELDS(T, N, P, V) N(CursorName) P(TLz_List*, Arguments, LzWalkNodes)
class _TLzPlsql_OpenStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_OpenStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_OpenStmt)

  LZ_NODE_FIELDS(_TLzPlsql_OpenStmt)
};

// OPEN cursor FOR query, or FOR an expression [USING values].
#define _TLzPlsql_OpenforStmt_FIELDS(T, N, P, V) T(CursorVariable) N(Query) N(QueryExpr) P(TLz_List*, UsingList, LzWalkNodes)
class _TLzPlsql_OpenforStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_OpenforStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_OpenforStmt)

  LZ_NODE_FIELDS(_TLzPlsql_OpenforStmt)
};

// FETCH cursor [BULK COLLECT] INTO targets [LIMIT n].
#define _TLzPlsql_FetchStmt_FIELDS(T, N, P, V) N(CursorName) T(BulkToken) T(CollectToken) P(TLz_List*, IntoList, LzWalkNodes) T(LimitToken) T(LimitValue)
class _TLzPlsql_FetchStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_FetchStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_FetchStmt)

  LZ_NODE_FIELDS(_TLzPlsql_FetchStmt)
};

// ELSIF condition THEN statements.
#define _TLzPlsql_ElsifStmt_FIELDS(T, N, P, V) N(Condition) P(TLz_List*, ThenStatements, LzWalkNodes)
class _TLzPlsql_ElsifStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_ElsifStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_ElsifStmt)

  LZ_NODE_FIELDS(_TLzPlsql_ElsifStmt)
};

// IF condition THEN statements [ELSIF ...] [ELSE statements] END IF.
#define _TLzPlsql_IfStmt_FIELDS(T, N, P, V) N(Condition) P(TLz_List*, ThenStatements, LzWalkNodes) P(TLz_List*, ElsifList, LzWalkNodes) P(TLz_List*, ElseStatements, LzWalkNodes)
class _TLzPlsql_IfStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_IfStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_IfStmt)

  LZ_NODE_FIELDS(_TLzPlsql_IfStmt)
};

// LOOP, WHILE and FOR loops (LoopKind 1 to 8).
#define _TLzPlsql_LoopStmt_FIELDS(T, N, P, V) T(IndexName) N(LowerBound) N(UpperBound) N(Query) N(CursorName) P(TLz_List*, CursorArguments, LzWalkNodes) N(WhileCondition) P(TLz_List*, Statements, LzWalkNodes) T(EndLabel) V(int32_t, LoopKind, 1) V(uint8_t, IsReverse, 0)
class _TLzPlsql_LoopStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_LoopStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_LoopStmt)

  LZ_NODE_FIELDS(_TLzPlsql_LoopStmt)
};

// FORALL index IN bounds [SAVE EXCEPTIONS] statement.
#define _TLzPlsql_ForallStmt_FIELDS(T, N, P, V) T(IndexName) N(Bounds) T(SaveToken) T(ExceptionsToken) N(DmlStatement)
class _TLzPlsql_ForallStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_ForallStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_ForallStmt)

  LZ_NODE_FIELDS(_TLzPlsql_ForallStmt)
};

// CASE ... END CASE [label]: the CASE part and the second CASE in its token list.
#define _TLzPlsql_CaseStmt_FIELDS(T, N, P, V) N(CaseExpr) T(EndLabel)
class _TLzPlsql_CaseStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_CaseStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_CaseStmt)

  LZ_NODE_FIELDS(_TLzPlsql_CaseStmt)
};

// CASE [operand] WHEN ... [ELSE ...] END, with expression or statement
// branches; CASE and END in its own token list. The ELSE holder walks the
// ELSE part; ElseStatements and ElseExpr name what it holds.
#define TLzPlsql_CaseExpr_FIELDS(T, N, P, V) N(ConditionExpr) P(TLz_List*, WhenClauses, LzWalkNodes) N(ElseClause) V(TLz_List*, ElseStatements, nullptr) V(TLz_Node*, ElseExpr, nullptr)
// Analysed, the statements of an ELSE part are listed by its section.
class TLzPlsql_CaseExpr : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_CaseExpr, TLzPlsql_Node)
  LZ_PLSQL_NODE_TEXT_FORM
  ~TLzPlsql_CaseExpr() override;

  // The statements of the branches that hold statements, through their
  // sections; no expression of the CASE is analysed.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void ForgetStatements() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLzPlsql_CaseExpr_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE)
  std::unique_ptr<TlzPlsql_ProcSect> ElseSection;  // made at the first analysis
};

// WHEN value THEN value or statements; WHEN and THEN in its own token list.
#define TLzPlsql_CaseExprWhenClause_FIELDS(T, N, P, V) N(WhenExpr) N(ThenExpr) P(TLz_List*, ThenStatements, LzWalkNodes)
// Analysed, its statements are listed by its section.
class TLzPlsql_CaseExprWhenClause : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_CaseExprWhenClause, TLzPlsql_Node)
  LZ_PLSQL_NODE_TEXT_FORM
  ~TLzPlsql_CaseExprWhenClause() override;

  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void ForgetStatements() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLzPlsql_CaseExprWhenClause_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE)
  std::unique_ptr<TlzPlsql_ProcSect> StatementSection;  // made at the first analysis
};

// EXECUTE IMMEDIATE text [INTO ...] [USING ...] [RETURN[ING] INTO ...].
#define _TLzPlsql_ExecImmeStmt_FIELDS(T, N, P, V) N(DynamicSql) T(IntoToken) P(TLz_List*, IntoList, LzWalkNodes) T(UsingToken) P(TLz_List*, UsingList, LzWalkNodes) N(ReturningClause)
class _TLzPlsql_ExecImmeStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_ExecImmeStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_ExecImmeStmt)

  LZ_NODE_FIELDS(_TLzPlsql_ExecImmeStmt)
};

// WHEN OTHERS (HandlerKind 1) or WHEN names (2) THEN statements.
#define TLzPlsql_Exceptionhandler_FIELDS(T, N, P, V) N(ExceptionNames) P(TLz_List*, Statements, LzWalkNodes) V(int32_t, HandlerKind, 1)
// WHEN, OTHERS and THEN, or WHEN and THEN, in its own token list. Analysed,
// its statements are listed by its section.
class TLzPlsql_Exceptionhandler : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_Exceptionhandler, TLzPlsql_Node)
  LZ_PLSQL_NODE_TEXT_FORM
  ~TLzPlsql_Exceptionhandler() override;

  // Its statements through its section, then the exception names as
  // PL/SQL operands of Statement.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void ForgetStatements() override;
  void LayoutChildren() override;

  TLzPlsql_Exceptionhandler_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE)
  std::unique_ptr<TlzPlsql_ProcSect> Section;  // made at the first analysis
};

// TYPE t IS TABLE OF type [NOT NULL] [INDEX BY key].
#define _TLzPlsql_TableTypeDefStmt_FIELDS(T, N, P, V) N(CreateOrReplace) N(TypeName) T(OidToken) T(OidString) T(IsToken) N(ElementType) N(NotNullNode) N(IndexBy) V(uint8_t, IsNotNull, 0)
class _TLzPlsql_TableTypeDefStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_TableTypeDefStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_TableTypeDefStmt)

  LZ_NODE_FIELDS(_TLzPlsql_TableTypeDefStmt)
};

// TYPE t IS VARRAY (n) OF type (ArrayKind 1), or VARYING ARRAY (2).
#define _TLzPlsql_VarrayTypeDefStmt_FIELDS(T, N, P, V) N(CreateOrReplace) N(TypeName) T(OidToken) T(OidString) T(IsToken) T(SizeLimit) N(ElementType) N(NotNullNode) V(uint8_t, IsNotNull, 0) V(uint8_t, ArrayKind, 1)
class _TLzPlsql_VarrayTypeDefStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_VarrayTypeDefStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_VarrayTypeDefStmt)

  LZ_NODE_FIELDS(_TLzPlsql_VarrayTypeDefStmt)
};

// TYPE t IS RECORD ( fields ).
#define _TLzPlsql_RecordTypeDefStmt_FIELDS(T, N, P, V) N(TypeName) P(TLz_List*, FieldDecls, LzWalkNodes)
class _TLzPlsql_RecordTypeDefStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_RecordTypeDefStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_RecordTypeDefStmt)

  LZ_NODE_FIELDS(_TLzPlsql_RecordTypeDefStmt)
};

// One field of a record type: name type [NOT NULL] [default].
#define TLzPlsql_FieldDecl_FIELDS(T, N, P, V) T(FieldName) N(DataType) N(NotNullNode) N(DefaultValue) V(uint8_t, IsNotNull, 0)
class TLzPlsql_FieldDecl : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_FieldDecl, TLzPlsql_Node)
  LZ_NO_DESTRUCTOR(TLzPlsql_FieldDecl)
  LZ_PLSQL_NODE_TEXT_FORM

  // The default value within Statement.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void LayoutChildren() override;

  TLzPlsql_FieldDecl_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE)
};

// The bounds of FORALL: lower .. upper, INDICES OF c [BETWEEN a AND b], VALUES OF c.
#define TLzPlSql_bounds_clause_FIELDS(T, N, P, V) T(IndicesToken) T(ValuesToken) T(OfToken) T(CollectionName) T(BetweenToken) N(LowerBound) T(RangeToken) T(AndToken) N(UpperBound)
class TLzPlSql_bounds_clause : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlSql_bounds_clause, TLzPlsql_Node)
  LZ_NO_DESTRUCTOR(TLzPlSql_bounds_clause)

  // Its walk is its fields; it prints itself.
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  // The bounds within Statement.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void LayoutChildren() override;

  LZ_NODE_FIELDS(TLzPlSql_bounds_clause)
};

// INDEX BY key type.
#define TLzPlSql_TableTypeDef_IndexBy_FIELDS(T, N, P, V) T(IndexToken) T(ByToken) N(IndexType)
class TLzPlSql_TableTypeDef_IndexBy : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlSql_TableTypeDef_IndexBy, TLzPlsql_Node)
  LZ_NO_DESTRUCTOR(TLzPlSql_TableTypeDef_IndexBy)

  // Its walk is its fields; it prints itself.
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;

  LZ_NODE_FIELDS(TLzPlSql_TableTypeDef_IndexBy)
};

// A procedure or function body; PROCEDURE or FUNCTION, BEGIN and END in its
// own token list (positions 0, 1, 2). The parameter-list holder walks the
// parameters.
#define _TLzPlsql_SubProgram_FIELDS(T, N, P, V) N(CreateOrReplace) T(MemberToken) T(MapOrderToken) N(SubprogramName) N(ParameterListNode) T(ReturnToken) N(ReturnType) T(PipelinedToken) N(FunctionProperties) N(InvokerRights) T(IsAsToken) P(TLz_List*, Declarations, LzWalkNodes) P(TLz_List*, Statements, LzWalkNodes) T(ExceptionToken) P(TLz_List*, ExceptionHandlers, LzWalkNodes) T(EndNameToken) V(TLz_List*, Parameters, nullptr) V(uint8_t, IsFunction, 0)
class _TLzPlsql_SubProgram : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_SubProgram, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_SubProgram)

  LZ_NODE_FIELDS(_TLzPlsql_SubProgram)
};

// One formal parameter (Mode 1 none, 2 IN, 3 OUT, 4 IN OUT; the mode words in
// its own token list); NameToken nil for the one of empty parentheses.
#define TLzPlsql_ParameterDecl_FIELDS(T, N, P, V) T(NameToken) T(NoCopyToken) N(DataType) N(DefaultClause) V(int32_t, Mode, 1)
class TLzPlsql_ParameterDecl : public TLzPlsql_Node {
  LZ_NODE_CLASS(TLzPlsql_ParameterDecl, TLzPlsql_Node)
  LZ_NO_DESTRUCTOR(TLzPlsql_ParameterDecl)
  LZ_PLSQL_NODE_TEXT_FORM

  // A nameless parameter gets an empty name token of its own.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  int32_t ClearReferences() override;
  void LayoutChildren() override;
  void MarkAlignTokens() override;
  // Its name, empty when it has none.
  WideString NameText() const;

  LZ_PLSQL_NODE_PARTS(TLzPlsql_ParameterDecl)
};

// A procedure or function specification; PROCEDURE or FUNCTION in its own
// token list.
#define _TLzPlsql_ProcedureSpecStmt_FIELDS(T, N, P, V) T(MemberToken) T(MapOrderToken) N(SubprogramName) N(ParameterListNode) T(ReturnToken) N(ReturnType) T(PipelinedToken) V(TLz_List*, Parameters, nullptr) V(uint8_t, IsFunction, 0)
class _TLzPlsql_ProcedureSpecStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_ProcedureSpecStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_ProcedureSpecStmt)

  LZ_NODE_FIELDS(_TLzPlsql_ProcedureSpecStmt)
};

// CREATE TRIGGER: timing, events (holders), WHEN, and a block or a CALL.
#define _TLzPlsql_Trigger_FIELDS(T, N, P, V) N(CreateOrReplace) T(TriggerToken) N(TriggerName) N(Timing) N(EventClause) N(WhenClause) N(Body) N(CallBody) V(TLz_Node*, DmlTable, nullptr)
class _TLzPlsql_Trigger : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_Trigger, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_Trigger)

  LZ_NODE_FIELDS(_TLzPlsql_Trigger)
};

// << label >> NULL; NULL in its own token list.
#define _TLzPlsql_NullStmt_FIELDS(T, N, P, V)
class _TLzPlsql_NullStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_NullStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_NullStmt)

  bool ForEachChild(TLzChildFn Fn) override;
};

// CREATE TYPE: an object type, a type body or an incomplete type.
#define _TLzPlsql_CreateType_FIELDS(T, N, P, V) N(CreateOrReplace) T(TypeToken) T(BodyToken) N(TypeName) T(OidToken) T(OidValueToken) T(AuthidToken) T(AuthidValueToken) T(IsAsToken) T(ObjectToken) T(UnderToken) N(SupertypeName) T(LeftParenToken) P(TLz_List*, Attributes, LzWalkNodes) T(ElementSpecCommaToken) P(TLz_List*, ElementSpecs, LzWalkNodes) T(RightParenToken) N(FinalClause) N(InstantiableClause) P(TLz_List*, BodyMembers, LzWalkNodes) T(EndToken)
class _TLzPlsql_CreateType : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_CreateType, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_CreateType)

  LZ_NODE_FIELDS(_TLzPlsql_CreateType)
};

// A package specification (IsBody 0) or body (1); PACKAGE, END, BODY and
// BEGIN in its own token list, in this order.
#define _TLzPlsql_Package_FIELDS(T, N, P, V) N(CreateOrReplace) N(PackageName) N(InvokerRights) T(IsAsToken) P(TLz_List*, Items, LzWalkNodes) P(TLz_List*, Statements, LzWalkNodes) T(ExceptionToken) P(TLz_List*, ExceptionHandlers, LzWalkNodes) V(uint8_t, IsBody, 0)
class _TLzPlsql_Package : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_Package, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_Package)

  LZ_NODE_FIELDS(_TLzPlsql_Package)
};

// PRAGMA AUTONOMOUS_TRANSACTION, SERIALLY_REUSABLE, RESTRICT_REFERENCES or
// TIMESTAMP: its words in its own token list.
#define _TLzPlsql_PragmaDeclStmt_FIELDS(T, N, P, V) P(TLz_List*, NameList, LzWalkTokens) V(uint8_t, IsTimestamp, 0)
class _TLzPlsql_PragmaDeclStmt : public _TLzPlsql_Stmt {
  LZ_NODE_CLASS(_TLzPlsql_PragmaDeclStmt, _TLzPlsql_Stmt)
  LZ_NO_DESTRUCTOR(_TLzPlsql_PragmaDeclStmt)

  LZ_NODE_FIELDS(_TLzPlsql_PragmaDeclStmt)
};

// REFERENCING OLD|NEW|PARENT [AS] name ... of a DML trigger. Each item is a
// holder: Item1 the OLD, NEW or PARENT word, Item2 AS or nil, Node1 the name.
class TLz_OracleReferencingClause : public _TOracleElement {
  LZ_NODE_CLASS(TLz_OracleReferencingClause, _TOracleElement)
  LZ_NO_DESTRUCTOR(TLz_OracleReferencingClause)
  LZ_NODE_TEXT_FORM

  // Each item's name under the clause.
  void LayoutChildren() override;

  TSourceToken* ReferencingToken = nullptr;
  TLz_List* Items = nullptr;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_Decl)
TESSARO_PLSQL_PRINTER(TlzPlsql_ProcSect)
TESSARO_PLSQL_PRINTER(TLzPlsql_ExprLeftSide)
TESSARO_PLSQL_PRINTER(TLzPlsql_opt_declaration_expr)
TESSARO_PLSQL_PRINTER(TLzPlsql_CursorParamDecl)
TESSARO_PLSQL_PRINTER(TLzPlsql_FieldDecl)
TESSARO_PLSQL_PRINTER(TLzPlsql_ParameterDecl)
TESSARO_PLSQL_PRINTER(TLzPlsql_CaseExpr)
TESSARO_PLSQL_PRINTER(TLzPlsql_CaseExprWhenClause)
TESSARO_PLSQL_PRINTER(TLzPlsql_Exceptionhandler)

class TLzCustomParser;
class TLz_Attr;
class TLz_FuncCall;
class TLz_TypeName;

// Node builders of the PL/SQL grammar's actions; P is the parser running
// them, whose statement owns every node they make.
namespace plsqlbuild {

// Name with one more part after Dot (the first '.' of the name, or the
// separator of the part).
TLz_Attr* AddNamePart(TLzCustomParser* P, TLz_Attr* Name, TSourceToken* Dot, TSourceToken* Part);
// A user-defined type: Ft 91 (%TYPE) or 92 (%ROWTYPE) with '%' and the word,
// 100 a name, 0 a name of one part (code 2, the part its type word) or more
// (code 100).
TLz_TypeName* NamedType(TLzCustomParser* P, TLz_Attr* Name, TSourceToken* Percent, TSourceToken* Word, int32_t Ft);
// SQL%attribute: every token of the form in the expression's own list.
TLz_Node* SqlAttribute(TLzCustomParser* P, TSourceToken* Word, std::initializer_list<TSourceToken*> Tokens);
// One type of IS OF: Node1 the type, Item1 ONLY, Item2 '.' and Attr the
// type after it.
TLz_Node* IsOfItem(TLzCustomParser* P, TSourceToken* Only, TLz_TypeName* Type, TSourceToken* Dot,
                   TLz_TypeName* Second);
// name(values)(value)[.member]: every value of the first subscript is kept.
TLz_Node* ArrayAccess(TLzCustomParser* P, TLz_Attr* Base, TSourceToken* Open1, TLz_List* Values,
                      TSourceToken* Close1, TSourceToken* Open2, TLz_Node* Value, TSourceToken* Close2,
                      TSourceToken* Dot, TLz_Attr* Member);
TLz_Node* Cast(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Value, TSourceToken* As,
               TLz_TypeName* Type, TSourceToken* Close);
// (object).method(arguments) and (object).member, f(x).member.
TLz_Node* MethodAccess(TLzCustomParser* P, TLz_Node* Object, TSourceToken* Dot, TLz_Node* MethodName,
                       TSourceToken* Open, TLz_List* Args, TSourceToken* Close);
TLz_Node* MemberAccess(TLzCustomParser* P, TLz_Node* Object, TSourceToken* Dot, TSourceToken* Member);
TLz_Node* CaseExpr(TLzCustomParser* P, TSourceToken* Case, TLz_Node* Operand, TLz_List* WhenClauses,
                   TLz_Node* ElseHolder, TSourceToken* End);
// The FINAL (1) or INSTANTIABLE (2) holder of an object type's trailing clauses.
TLz_Node* Part(TLz_Node* Clauses, int Which);
// 1 when the NOT NULL holder says NOT NULL.
uint8_t IsNotNull(TLz_Node* Holder);
TLz_Node* TableType(TLzCustomParser* P, TSourceToken* Type, TLz_Attr* Name, TLz_Node* Oid, TSourceToken* Is,
                    TSourceToken* Table, TSourceToken* Of, TLz_TypeName* Element, TLz_Node* NotNull,
                    TLz_Node* IndexBy);
// Words: VARRAY, or VARYING and ARRAY.
TLz_Node* VarrayType(TLzCustomParser* P, TSourceToken* Type, TLz_Attr* Name, TLz_Node* Oid, TSourceToken* Is,
                     std::initializer_list<TSourceToken*> Words, TSourceToken* Open, TSourceToken* Size,
                     TSourceToken* Close, TSourceToken* Of, TLz_TypeName* Element, TLz_Node* NotNull);
TLz_Node* RefCursor(TLzCustomParser* P, TSourceToken* Type, TLz_Attr* Name, TSourceToken* Is, TSourceToken* Ref,
                    TSourceToken* CursorToken, TSourceToken* Return, TLz_TypeName* ReturnType,
                    TSourceToken* Semicolon);
// The declaration section of a block (Label: the label holder or nil).
TLz_Node* DeclSection(TLzCustomParser* P, TLz_Node* Label, TSourceToken* Declare, TLz_List* Declarations);
// A variable (1), constant (2), subtype (3), exception (5) or EXCEPTION_INIT
// (6) declaration; Tokens go to its own token list.
TLz_Node* VarDecl(TLzCustomParser* P, uint8_t Kind, TSourceToken* Name, TLz_TypeName* Type, TLz_Node* NotNull,
                  TLz_Node* Value, std::initializer_list<TSourceToken*> Tokens);
TLz_Node* BindArgument(TLzCustomParser* P, int32_t Mode, TSourceToken* First, TSourceToken* Second,
                       TLz_Node* Argument);
// A procedure or function body (ReturnToken nil: a procedure).
TLz_Node* Subprogram(TLzCustomParser* P, TLz_Node* CreateOrReplace, TSourceToken* Keyword, TLz_Attr* Name,
                     TLz_Node* Parameters, TSourceToken* Return, TLz_TypeName* ReturnType, TSourceToken* Pipelined,
                     TLz_Node* Properties, TLz_Node* InvokerRights, TSourceToken* IsAs, TLz_List* Declarations,
                     TSourceToken* Begin, TLz_List* Statements, TLz_Node* Exceptions, TSourceToken* End,
                     TSourceToken* EndName);
TLz_Node* Spec(TLzCustomParser* P, TSourceToken* Keyword, TLz_Attr* Name, TLz_Node* Parameters,
               TSourceToken* Return, TLz_TypeName* ReturnType, TSourceToken* Pipelined);
_TLzPlsql_Package* Package(TLzCustomParser* P, TLz_Node* CreateOrReplace, TLz_Attr* Name, TSourceToken* IsAs,
                          TLz_List* Items, TSourceToken* EndLabel, std::initializer_list<TSourceToken*> Tokens);
// An object type: the parts in source order (nil where not written); the
// OID and AUTHID holders give their two tokens.
TLz_Node* ObjectType(TLzCustomParser* P, TLz_Node* CreateOrReplace, TSourceToken* Type, TLz_Attr* Name,
                     TLz_Node* Oid, TLz_Node* Authid, TSourceToken* IsAs, TSourceToken* Object, TSourceToken* Under,
                     TLz_Attr* Supertype, TSourceToken* Open, TLz_List* Attributes, TSourceToken* Comma,
                     TLz_List* Specs, TSourceToken* Close, TLz_Node* Final, TLz_Node* Instantiable);

}  // namespace plsqlbuild
