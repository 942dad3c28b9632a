// The base of the DB2 SQL PL statement classes: the factory that turns the
// nodes of a body into statements, the pieces their texts are composed of,
// the layout of a body and the frame of their printers. Each kind is a class
// row (db2stmtclasses.inc) and a class on this base in a file of its family;
// its TextForm states its parts once (walk, plain and pretty text) and ends
// with EndForm (the ';' or delimiter that ends it).
#pragma once

#include <vector>

#include "core/basepp.h"
#include "dialects/db2/db2sqlnodes.h"
#include "statements/nodestatement.h"
#include "statements/sqlstatement.h"

class TLzStatementList;

class TCustomDb2Stmt : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TCustomDb2Stmt, TLzNodeStatement)

  // ---- Sub-statement factory
  // Builds the statement of Node inside Owner and appends it to List. The
  // statement is of the class the dialect maps Node's tag to (an unknown
  // statement for a tag of no class), has Node as root, Owner's vendor and
  // handlers and Node's terminator, and is analysed at once with Owner as
  // parent. A fault is recorded on Owner; a statement already appended stays,
  // unparsed.
  static void AddSubStatement(TCustomDb2Stmt* Owner, TLz_Node* Node, TLzStatementList* List);
  // The same, handed to the caller (who owns it); nil when building failed
  // (the fault recorded on Owner).
  static TCustomSqlStatement* CreateSubStatement(TCustomDb2Stmt* Owner, TLz_Node* Node);

  // ---- Composition pieces (plain or pretty text of the parts; a walk visits
  // the parts in the same order)
  // Each item on a line of its own, the next item's separator at its end.
  static void ListForm(TLzTextForm& L, TLz_List* List);
  static WideString ListText(TLz_List* List, bool Pretty);
  // The statements one under the other (a line break between two); the walk
  // visits each statement (a statement of no class: its node and terminator).
  static void StatementListForm(TLzTextForm& L, TLzStatementList* Body);
  static WideString StatementListText(TLzStatementList* Body, bool Pretty);
  // Block appended to Text: on a new line, every line indented by IndentLen.
  static WideString AppendBlock(const WideString& Text, const WideString& Block);
  // The same to the text of L's part, and what Body writes as such a block.
  static void AppendBlock(TLzTextForm& L, const WideString& Block);
  template <class F>
  static void AppendBlockOf(TLzTextForm& L, F&& Body) {
    const int indent = GlobalFmtOpt->GetIndentLen();
    L.NewLine().Str(WideString(static_cast<size_t>(indent > 0 ? indent : 0), u' ')).Nested(indent, Body);
  }
  // The statements one under the other written into L (StatementListText in
  // place), and a statement of a body: its own text or walk, or, for a
  // statement of no class that kept its node, the node's and its terminator.
  static void WriteStatementList(TLzTextForm& L, TLzStatementList* Body);
  static void WriteSubStatement(TLzTextForm& L, TCustomSqlStatement* S);
  // The statement list as a block (AppendBlock); nothing for an empty list.
  static void BodyForm(TLzTextForm& L, TLzStatementList* Body);
  // Names padded to the longest one's length: on the right under left
  // keyword alignment (Select_keywords_alignOption 0), else on the left.
  static std::vector<WideString> NameColumn(const std::vector<WideString>& Names);
  // The statement's end: its terminator (";" or the script delimiter), no blank
  // before it.
  void EndForm(TLzTextForm& L) { L.Cat(TerminatorToken); }
  // A routine's parameter list: the line breaks and blanks of its parentheses
  // and commas by the function-parameter options.
  static void ParameterListBreaks(TSourceToken* Open, TLz_List* Parameters, TSourceToken* Close);
  // Its parameters laid out, indented under the first.
  void LayoutParameterList(TLz_List* Parameters);

  // ---- Layout pieces
  // Each statement of Body on a new line, indented by IndentLen under this
  // statement; with InsertBlankLineInBatchSqls two line breaks after every one
  // but the last (unless its end already has one).
  void LayoutBody(TLzStatementList* Body);

  // ---- Analysis
  // The node statement's analysis (root of the class's tag, then ReadRoot),
  // with a fault in ReadRoot recorded on the statement (its root statement:
  // a body's owner) rather than dropped; answers -1 then. The root's
  // terminator is not taken over (the factory gives a body's statement its
  // own; a routine's class takes its root's where it needs it).
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;

  // ---- Printing
  // The pretty text: parsed first when it is not (a statement without tokens,
  // a body's, is never parsed again: it prints from its root as it is); empty
  // when it cannot be parsed.
  WideString PrettyText();
  WideString GetAsPrettyText() override;
  // The plain text written in place (TLzTextForm).
  bool WriteText(TLzTextForm& L) override;
};

// A DB2 statement printer's text once its owner passed the class check: the
// statement's pretty text (TCustomDb2Stmt::PrettyText).
void Db2PrinterText(TLz_Node* Owner, WideString& Text);

// The printer of a DB2 statement class: the owner check ("Owner class should
// be ..."), then the statement's pretty text.
#define TESSARO_DB2_PRINTER(Cls, StmtCls)                                     \
  class Cls : public TCustomPP {                                              \
   public:                                                                    \
    using TCustomPP::TCustomPP;                                               \
    WideString ClassName() const override { return u"" #Cls; }               \
    void GetPrettyText(WideString& Text) override {                           \
      if (CheckOwnerClass(StmtCls::StaticClass(), Text)) Db2PrinterText(Node(), Text); \
    }                                                                         \
  };
