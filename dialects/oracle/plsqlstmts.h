// The PL/SQL statements: the bases every PL/SQL statement class follows.
//
// The PL/SQL grammar builds a tree of nodes (plsqlnodes.h): each statement of
// a unit is a node of a _TLzPlsql_Stmt class, each part that is no statement
// (a declaration section, a handler, an assignment target) a TLzPlsql_Node.
// When the unit is analysed, each statement node becomes a statement object
// of its class (TLzPlsql_Block for _TLzPlsql_Block ...), made by the dialect's
// body factory (plsqlstmt::Build) with the node as its Root. A statement reads
// its node, analyses its parts and makes the statements nested in it, which it
// (or the node part holding them) lists in order; the unit keeps every
// statement made so, with its parse's nodes, until its next analysis. Texts,
// printers, walks and layouts come from the statement objects.
//
// A class is: its row in oraclestmtclasses.inc (class, base, type, tag, root
// tag, printer), its declaration in a family header listed in
// plsqlclasses.h, its behaviour in the family's .cpp, and its printer made by
// TESSARO_PLSQL_PRINTER. Its TextForm states its plain text, pretty text and
// walk at once, the label first (LabelForm).
#pragma once

#include <cstdint>
#include <memory>

#include "core/basepp.h"
#include "dialects/oracle/plsqlnodes.h"
#include "statements/nodestatement.h"
#include "statements/sqlstatement.h"

class TLzPlsql_Stmt;

// The base of every PL/SQL statement. Its node is a _TLzPlsql_Stmt; the label,
// the name after END and the ';' are taken from it.
class TLzPlsql_Stmt : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TLzPlsql_Stmt, TLzNodeStatement)

  // Takes the label and ';' from the node, then ReadRoot. A root that is no
  // PL/SQL statement node is an error (-1).
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // A PL/SQL statement has no SqlDesc: its text is GetAsText.
  void BuildSqlDesc() override {}
  WideString GetAsText() override;
  // The plain text written in place (TLzTextForm).
  bool WriteText(TLzTextForm& L) override;
  // The printer's text (the statements of a unit are always analysed).
  WideString GetAsPrettyText() override;
  // The node's parts joined by blanks, after the label: the form of a
  // statement whose class states none.
  void TextForm(TLzTextForm& L) override;

  // The label name as printed (after the case options), kept once asked.
  virtual WideString GetLabelName();
  virtual int32_t ReservedStmtHook() { return 0; }
  // Drops the references into the parse tree; frees nothing. Overrides drop
  // their own and call this one.
  virtual int32_t ClearReferences();

  // "<<" name ">>" and a line end, when the statement has a label (in a walk,
  // the three tokens).
  void LabelForm(TLzTextForm& L);
  // The walk of the label tokens.
  void AcceptLabel(TLzChildFn& Fn);
  // The layout of a branch's statements (IF, ELSIF, ELSE, CASE, handler)
  // under this statement, from Indent.
  void LayoutStatementList(TLzStatementList* List, int Indent);

  // The text of TextForm in Mode.
  WideString PlainText() { return TextFormText(TLzTextForm::lmPlain); }
  WideString PrettyText() { return TextFormText(TLzTextForm::lmPretty); }

  WideString LabelText;
  TSourceToken* LabelNameToken = nullptr;
  TSourceToken* EndNameToken = nullptr;
  TSourceToken* LabelStartToken = nullptr;  // <<
  TSourceToken* LabelEndToken = nullptr;    // >>
  TSourceToken* SemicolonToken = nullptr;

 protected:
  // The base's own: a node of no class yet parses the SQL statements captured
  // anywhere under it, so that their errors count.
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_Stmt)

// The steps that make and lay out nested statements.
namespace plsqlstmt {

// The statement of one PL/SQL statement node (Item), analysed within
// Enclosing, receiving its handlers; nil for an item that is no such node.
// The outermost statement of Enclosing's chain (the unit) keeps it until its
// next analysis. Result: the analysis's answer.
TCustomSqlStatement* Build(TLzVisitedAbs* Item, TCustomSqlStatement* Enclosing, int32_t* Result = nullptr);
// Builds each item of List within Enclosing and appends it to Into: the last
// non-zero answer of their analyses, else 0.
int32_t BuildList(TLz_List* List, TCustomSqlStatement* Enclosing, TLzStatementList* Into);
// A list that only refers to its statements.
std::unique_ptr<TLzStatementList> NewList();

// The layout of the statements of a branch under Parent (a statement or a
// node), from the base Indent: a leading block alone as the branch's body,
// one statement as the body, several one per line.
void LayoutStatementList(TLz_Node* Parent, TLzStatementList* List, int Indent);
// The same under a node part (a handler, an ELSE part, a WHEN clause).
inline void LayoutNodeStatementList(TLz_Node* Node, TLzStatementList* List, int Indent) {
  LayoutStatementList(Node, List, Indent);
}

// The context kind of a statement laid out as the body of a branch.
constexpr int kBranchBody = 71;

// The token at Index of the node's own token list (its keywords); nil past
// its end or for a nil node.
TSourceToken* OwnToken(TLz_Node* Node, int Index);

// A statement's plain or pretty text.
WideString TextOf(TLzVisitedAbs* Item, bool Pretty);

}  // namespace plsqlstmt
