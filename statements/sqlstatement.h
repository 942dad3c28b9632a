// The statement base: every SQL statement object of every dialect derives from
// TCustomSqlStatement. A statement holds its tokens, a parser of its own, the
// parse-tree root that parser builds, its syntax errors, the handlers the driver
// hands it and the name-token lists its analysis fills. TLzStatementList is the
// ordered list of statements a driver returns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <optional>
#include <vector>

#include "core/lzyacclib.h"
#include "core/parserfactory.h"
#include "core/rarefields.h"
#include "core/sourcetoken.h"
#include "core/substvars.h"
#include "core/syntaxerror.h"
#include "core/textonuse.h"
#include "core/tessaro.h"
#include "core/gettextvisitor.h"
#include "core/lzbasetype.h"
#include "core/u_nodes.h"
#include "nodes/nameparts.h"
#include "statements/ownednodes.h"
#include "statements/statementnodes.h"
#include "platform/wstr.h"

class TLzParserFactory;
class TLzTable;
class TLzTableList;
class TLzField;
class TLzFieldList;
class TLzJoin;
class TLzCTE;
class TWideStringList;

// In the class body of a statement class: the class descriptor, the virtual
// constructor Create(Vendor) as a public constructor, and the protected
// constructor (Vendor, Class) that subclasses chain to.
#define LZ_STATEMENT_CLASS(Cls, ParentCls)                                  \
 public:                                                                    \
  using inherited = ParentCls;                                              \
  using NodeSelf = Cls;                                                     \
  static const TLzNodeClass& StaticClass();                                 \
  explicit Cls(uint8_t Vendor) : Cls(Vendor, StaticClass()) {}              \
                                                                            \
 protected:                                                                 \
  Cls(uint8_t Vendor, const TLzNodeClass& AClass);                          \
                                                                            \
 public:

// In the .cpp file: the descriptor of a statement class with its node tag.
// Statements are made with a vendor, never through the node factory.
#define LZ_DEFINE_STATEMENT_CLASS(Cls, Tag) LZ_DEFINE_NODE_CLASS_WITH(Cls, Tag, nullptr, nullptr)
#define LZ_DEFINE_STATEMENT_CLASS_PP(Cls, Tag, PrinterCls) \
  LZ_DEFINE_NODE_CLASS_WITH(Cls, Tag, nullptr, &LzNewPrinterOf<PrinterCls>)

// ---- A library's definitions of its rows

// The Printer column of a row whose class has no printer.
struct TLzNoPrinter;

// The maker of a row's printer; nil for TLzNoPrinter.
template <class Printer>
constexpr TCustomPP* (*LzStatementPrinterMaker())(TLz_Node*) {
  if constexpr (std::is_same_v<Printer, TLzNoPrinter>)
    return nullptr;
  else
    return &LzNewPrinterOf<Printer>;
}

// The descriptor (class name, node tag, base, printer, the statement type its
// constructor writes) and the creator of a row's class. The library that
// defines the row's classes expands its rows with this in one file, where the
// classes and their printers are declared: the rows of the library's own
// Library value become LZ_DEFINE_STATEMENT_ROW(Name, Base, Value, Tag,
// Printer), the others nothing (statements/stmtrowdefs.cpp,
// dialects/mssql/mssqlstmtclasses.cpp).
#define LZ_DEFINE_STATEMENT_ROW(Cls, Base, Value, Tag, PrinterCls) \
  LZ_DEFINE_STATEMENT_ROW_READING(Cls, Base, Value, Tag, PrinterCls, nullptr)
// The same with the descriptor's test of a root (TLzNodeClass::ReadsRoot):
// a dialect's rows, whose list maps node tags to classes
// (statements/dialectstmtrows.inc).
#define LZ_DEFINE_STATEMENT_ROW_READING(Cls, Base, Value, Tag, PrinterCls, ReadsRootFn)            \
  static_assert(std::is_same_v<Cls::inherited, Base>, "the row names the class's base");         \
  const TLzNodeClass& Cls::StaticClass() {                                                        \
    static const TLzNodeClass Descriptor{u"" #Cls,                                                \
                                         static_cast<uint16_t>(Tag),                              \
                                         &Cls::inherited::StaticClass(),                          \
                                         nullptr,                                                 \
                                         LzStatementPrinterMaker<PrinterCls>(),                   \
                                         TLzNoDestructorTest<Cls>::value,                         \
                                         static_cast<uint16_t>(Value),                            \
                                         false,                                                   \
                                         ReadsRootFn};                                            \
    return Descriptor;                                                                            \
  }                                                                                               \
  LZ_DEFINE_STATEMENT_CREATOR(Cls)

// A member list made at its first use: most statements of a run never fill
// their object and variable lists. Made with the ownership flag Owns.
template <class T, bool Owns>
class TMadeOnDemand {
 public:
  T& operator*() { return Get(); }
  T* operator->() { return &Get(); }
  T& Get() {
    if (!FItem) FItem = std::make_unique<T>(Owns);
    return *FItem;
  }
  // The list when it was made, else nil.
  T* IfMade() const { return FItem.get(); }
  // Empties the list when it was made (makes nothing).
  void Clear() {
    if (FItem) FItem->Clear();
  }
  // Frees the list (a later use makes it anew).
  void Reset() { FItem.reset(); }
  // Hands the list over (nil when none was made); a later use makes it anew.
  T* Release() { return FItem.release(); }

 private:
  std::unique_ptr<T> FItem;
};

// A clause list every statement has but a split never fills: it reads as
// present from construction (made by T::Create(false), holding its items
// without owning them) and is allocated at its first use.
template <class T>
class TClauseListOnUse : public TLzListOnUse<T> {
 public:
  explicit operator bool() const { return true; }
  friend bool operator==(const TClauseListOnUse&, std::nullptr_t) { return false; }
  // Replaces the list (a nil one is made anew at the next use).
  void reset(T* List = nullptr) { this->FList.reset(List); }
};

// A clause list of the statement's own that most statements leave empty (the
// FROM list of an UPDATE or DELETE, the target joins of a multi-table
// UPDATE): a list of no owner, made at its first use and freed with the
// statement. It reads as the list (made then); Count and Clear make nothing.
template <class T>
class TOwnedListOnUse {
 public:
  T* get() {
    if (!FList) FList.reset(new T());
    return FList.get();
  }
  T* operator->() { return get(); }
  operator T*() { return get(); }  // NOLINT: reads as the list
  // The list when it was made, else nil (makes nothing).
  T* IfMade() const { return FList.get(); }
  int Count() const { return FList ? FList->Count() : 0; }
  void Clear() {
    if (FList) FList->Clear();
  }
  // Hands the list over (nil when none was made); a later use makes one anew.
  T* Release() { return FList.release(); }

 private:
  std::unique_ptr<T> FList;
};

// A handler slot of a statement: most statements of a run never get a handler,
// so the function is kept out of line and made only when one is set (a slot
// costs one pointer instead of a whole function object). It reads as the
// function: tested with a bool, called with the handler's arguments, handed on
// as the function with Get(). Not copyable, so that a slot is never wrapped
// into a function object by mistake; a slot is set from a function or another
// slot's Get().
template <class F>
class THandlerSlot;
template <class R, class... A>
class THandlerSlot<std::function<R(A...)>> {
 public:
  using Function = std::function<R(A...)>;
  THandlerSlot() = default;
  THandlerSlot(const THandlerSlot&) = delete;
  THandlerSlot& operator=(const THandlerSlot&) = delete;

  THandlerSlot& operator=(Function Fn) {
    if (!Fn) FFn.reset();
    else if (FFn) *FFn = std::move(Fn);
    else FFn = std::make_unique<Function>(std::move(Fn));
    return *this;
  }
  THandlerSlot& operator=(std::nullptr_t) {
    FFn.reset();
    return *this;
  }
  explicit operator bool() const { return FFn != nullptr && static_cast<bool>(*FFn); }
  friend bool operator==(const THandlerSlot& Slot, std::nullptr_t) { return !Slot; }
  // Calls the handler (an empty slot raises std::bad_function_call, as an
  // empty function does).
  R operator()(A... Args) const {
    if (!FFn) throw std::bad_function_call();
    return (*FFn)(std::forward<A>(Args)...);
  }
  // The function; an empty one when none is set.
  const Function& Get() const {
    static const Function none;
    return FFn ? *FFn : none;
  }

 private:
  std::unique_ptr<Function> FFn;
};

class TCustomSqlStatement;

// The keeper of a run's statements that go by their count (the driver's
// statement model). A statement of the keeper's arena whose class reports its
// gains (LZ_STATEMENT_REPORTS_GAINS) and that holds nothing a destructor must
// free or undo beyond its plain nodes is counted here: its objects (itself,
// its plain nodes and their lists) are in CountedObjects, which follows every
// change of its plain count, and the keeper releases it with that count
// instead of visiting it. A statement that gains something leaves the count
// (its entry in Counted reads nil) and is visited.
struct TLzStatementKeeper {
  TLzRunArena* Arena = nullptr;
  int64_t CountedObjects = 0;
  // The counted statements in the order they were counted.
  std::vector<TCustomSqlStatement*> Counted;
};

// In the body of a statement class whose own fields are checked by its
// CountedParts and whose every gain (a field that a destructor must then
// free) is reported: its objects may be counted by their keeper. Each class
// states it for itself; a class that does not is never counted.
#define LZ_STATEMENT_REPORTS_GAINS(Cls) \
 protected:                             \
  bool ReportsItsGains() const override { return &NodeClass() == &Cls::StaticClass(); } \
  int32_t CountedParts() const override; \
                                        \
 public:

// The same for a class that adds no destructor and whose own fields hold
// nothing a destructor frees or undoes (pointers to nodes and tokens it does
// not own, numbers, flags), over a base whose fields are checked: what it
// writes is written by an analysis, after which the statement is counted
// again (ParseStatement), so it has nothing of its own to report or check.
// It needs no destructor either.
#define LZ_STATEMENT_PLAIN_FIELDS(Cls) \
  LZ_NO_DESTRUCTOR(Cls)                \
                                       \
 protected:                            \
  bool ReportsItsGains() const override { return &NodeClass() == &Cls::StaticClass(); } \
  int32_t CountedParts() const override { return inherited::CountedParts(); } \
                                       \
 public:

// Base of every statement.
class TCustomSqlStatement : public TLz_Node, public TLzStatementLink, public TLzNameServices {
  LZ_STATEMENT_CLASS(TCustomSqlStatement, TLz_Node)
  // What the destructor frees, ReleaseOwnedInto releases.
  LZ_NO_DESTRUCTOR(TCustomSqlStatement)
  ~TCustomSqlStatement() override;

  // ---- Virtual operations added to those of the node ----
  // Composes SqlDesc from the clause model. Every concrete statement class
  // overrides it; the base raises ETessaroError.
  virtual void BuildSqlDesc();
  // The statement text without its final delimiter and the comments after it.
  virtual WideString GetPreparedSqlText();
  // The statement's source text rebuilt from its tokens.
  virtual WideString GetRawSqlTextFromTokens();
  // Tokenises RawSqlText when needed and runs the parser: 0, the error count,
  // or -1 for a statement with nothing to check.
  virtual int32_t DoCheckSyntax();
  // Clears the analysis result.
  virtual void ResetModel();
  // ResetModel, then the clause objects of the last analysis freed.
  void ResetAnalysis();
  // Before a parse: ResetModel, then what the last parse and the analyses
  // after it made freed (the objects of the parse to come are kept from the
  // analyses after it: see TMarkAfterParse).
  void ResetForParse();
  // Builds the clause model from Root. The base attaches the statement to its
  // parent and resets the model.
  virtual int32_t DoParseStatement(TCustomSqlStatement* Parent);
  // Whether a clean parse may leave no tree: a statement the grammar only
  // checks (COMMIT, ROLLBACK, SAVEPOINT, ...) has nothing to analyse.
  virtual bool ParsesWithoutTree() const { return false; }
  // Whether the class reads a parse tree whose root has the tag: its row's
  // root tag (a class without a row reads any). A class the grammar may hand
  // another rule's tree of its own words says so here.
  virtual bool ReadsTree(uint16_t Tag) const;
  // The first word that the class's own rules do not take, when the grammar
  // built another statement's tree from the statement's words: the base
  // names the statement's first token (none of its rules takes the start).
  virtual TSourceToken* FirstTokenNotTaken();
  // Receives the analysed FOR UPDATE OF expression of a select.
  virtual void AnalyzeForUpdateOfList(TLz_Node* Expression);
  // The text the text visitor produces for the parsed statement; else empty.
  virtual WideString GetTextFromParseTree();
  // Collects the database objects the statement names into DBObjectRefs (made
  // anew), ordered by object kind.
  virtual void InspectDBObject();

  // ---- Name resolution (what the clause model links names to) ----
  // The token names a table, alias or common table expression visible here;
  // the token is linked and typed.
  bool ResolveTableName(TSourceToken* Token, int ClauseKind, TLz_Node* Parent) override;
  // Links a column token to TableToken, or to the table found for it when
  // TableToken is nil; with Flag the column joins the table token's links.
  void LinkColumnToTable(TLz_Node* Node, TSourceToken* Column, TSourceToken* TableToken,
                         bool Flag) override;
  void RegisterTableToken(TLz_Node* Node, TSourceToken* Token, bool Flag) override;
  // Found, with the table token in Out (nil when the table has none).
  bool FindTableForColumn(TSourceToken* Column, int ClauseKind, bool SearchOuter,
                          TSourceToken*& Out);
  bool LinkToCteName(TSourceToken* Token);
  // The statement's tables by name and alias, made by ResolveTableName and
  // grown as tables are added (nameresolution.cpp).
  struct TTableNameIndex;
  // Frees an index where its type is known (nameresolution.cpp).
  struct TTableNameIndexFree {
    void operator()(TTableNameIndex* Index) const noexcept;
  };
  // The entry of the first table from First on (of Tables, which is not
  // empty) whose name (2 * index) or else alias (2 * index + 1) is Name; -1
  // when none. The index is made only for a statement of many tables.
  int FindTableEntry(WideStringView Name, int First);
  // Links a column of a pivoted table (a TLzTable): to the matching
  // select-list column of a sub-query table, or to a named table's name; then
  // fires OnLinkColumn.
  void LinkPivotColumn(TLz_Node* Table, TLz_Node* Name, TSourceToken* Token) override;
  // One field list per row of a table value constructor, owned by it.
  void BuildRowFieldLists(TLz_Node* Table, TLz_Node* Constructor) override;
  // Builds CTE from the WITH list of the parse tree (common table expression
  // nodes): names registered, column names linked to them, bodies analysed.
  void BuildCTE(TLz_List* List, TSourceToken* WithToken, TSourceToken* SemicolonToken);
  void AddIndexToken(TLz_Node* Node, TSourceToken* Token, int ClauseKind) override;
  void AddFunctionToken(TLz_Node* Node, TSourceToken* Token, int ClauseKind) override;
  void AddDatabaseToken(TLz_Node* Node, TSourceToken* Token, int ClauseKind) override;
  void AddSchemaToken(TLz_Node* Node, TSourceToken* Token, int ClauseKind) override;
  void AddServerToken(TLz_Node* Node, TSourceToken* Token, int ClauseKind) override;
  void AddTriggerToken(TLz_Node* Node, TSourceToken* Token, int ClauseKind) override;
  void AddViewToken(TLz_Node* Node, TSourceToken* Token) override;
  void AddSequenceToken(TLz_Node* Node, TSourceToken* Token) override;
  void AddOtherObjectToken(TLz_Node* Node, TSourceToken* Token) override;
  // The other services of name linking in nodes (nodes/nameparts.h).
  TLzNameServices* NameServices() override { return this; }
  uint8_t NameVendor() override { return DbVendor; }
  bool RootTrigger(TSourceToken** TableToken) override;
  TSourceToken* EnclosingUnitName() override;
  void AnalyzeExpression(TLz_Node* Expression, int ClauseKind) override;
  TLz_Node* ExpressionName(TLz_Node* Expression) override;
  int ExpressionKind(TLz_Node* Expression) override;
  TLz_List* ExpressionItems(TLz_Node* Expression) override;
  // The token naming a PL/SQL unit whose items a name qualified by it means
  // (the Oracle dialect's subprogram answers the name token of its name; a
  // block, though a unit, names none); nil for other statements.
  virtual TSourceToken* PlsqlUnitName() { return nullptr; }
  // A PL/SQL trigger (the root of its body's statements: :new.c and :old.c
  // link to its table) and a PL/SQL block or subprogram (the enclosing unit
  // whose name qualifies the names inside). The Oracle dialect's unit classes
  // answer yes; every other statement no.
  virtual bool IsPlsqlTrigger() const { return false; }
  virtual bool IsPlsqlUnit() const { return false; }

  // ---- Clause builders ----
  // Fills Field from a select-list, INSERT, SET or VALUES value and analyses it.
  void BuildField(TLz_Node* Value, TLzField* Field);
  // One result-list item (a select-list entry, DELETE t.* FROM t) as a field
  // of the statement: built, announced (OnField), appended to Fields, and its
  // alias marked and linked as a field alias.
  void BuildResultTarget(TLz_Node* Entry);
  // The table of a table-reference node (nil for any other node), analysed,
  // announced (OnTable), appended to Tables and with its alias registered.
  TLzTable* BuildTable(TLz_Node* TableRef);
  // The join tree of a join-expression node, extending Join when given.
  TLzJoin* BuildJoin(TLz_Node* JoinNode, TLzJoin* Join, bool Nested);
  // A child select of this statement over Root (nil when none is made for it):
  // this statement's table and column handlers, the clause kind and parent
  // expression recorded, analysed with this statement as parent, owned here.
  TCustomSqlStatement* BuildChildSelect(TLz_Node* Root, uint8_t ClauseKind,
                                        TLz_Node* ParentExpression);
  // The statement made for a sub-query node Root met within this statement
  // (its WITH items, child selects, TOP sub-query and the expressions its
  // parser builds): a select statement of Vendor.
  virtual std::unique_ptr<TCustomSqlStatement> NewSubquery(uint8_t Vendor, TLz_Node* Root);

  // Answers of the statement classes that name resolution asks for; the base
  // answers "none".
  // The select-list token that Column names (aliases matched when MatchAliases).
  virtual TSourceToken* FindSelectListToken(TSourceToken* Column, bool MatchAliases);
  // A select that is the body of a common table expression.
  virtual bool IsCteBodyStatement() { return false; }
  virtual void SetIsCteBody(bool /*Value*/) {}
  // The two operands of a set operation (UNION ...); both nil for no set operation.
  virtual void GetSetOperands(TCustomSqlStatement*& Left, TCustomSqlStatement*& Right);
  // Number of target tables of an UPDATE (-1: not an update statement).
  virtual int GetUpdateTableCount() { return -1; }
  // The table-name token of a trigger statement (nil for other statements).
  virtual TSourceToken* GetTriggerTableToken() { return nullptr; }

  // ---- Overrides of the node ----
  WideString GetAsText() override { return GetSqlDesc(); }
  // Through the statement's printer, made at its first use.
  WideString GetAsPrettyText() override;
  void SetAsText(const WideString& Text) override { SetRawSqlText(Text); }
  TSourceToken* GetEndToken() override;
  TLz_Node* GetParseTreeNode() override { return Root != nullptr ? Root : this; }
  void BeginLayout() override;
  // The statement's text in a document of OutputFormat (statements/stmtdocument.cpp).
  void Render(int OutputFormat, bool IsFirst = false, bool IsLast = false,
              int Index = 0) override;
  TSourceToken* FirstListedToken() override {
    return SourceTokenList.GetCount() > 0 ? SourceTokenList.GetSourceTokens(0) : nullptr;
  }
  void SetLaidOut(bool Value) override { LaidOut = Value; }
  // The statement is written as its source stands rather than from the layout.
  virtual bool RendersSourceLayout(int OutputFormat) const;
  bool LaidOut = false;

 private:
  bool FPartsReleased = false;

 public:
  // The small fields sit together (in the padding after LaidOut).
  bool IsProcessSubstitutionVar = false;
  bool IsParsed = false;
  // How far a parse of the present text went: never tried, its syntax
  // checked alone (CheckSyntax gave 0), or tried (ParseStatement ran, or a
  // check failed). A new text starts again.
  enum class TParseStage : uint8_t { None, Checked, Tried };
  TParseStage ParseStage = TParseStage::None;
  uint16_t SqlStatementType = 0;
  // The rendered text (OutputText, or the statement's part of the run's
  // buffer) in the code template of the format (code formats only).
  void WrapInCodeTemplate(int OutputFormat, int Index);
  void WriteRtfHeader();
  void WriteRtfTrailer();
  // The walk: each token in order up to a token of code 0, without returns,
  // white space and comments; the delimiter that ends the statement stops it.
  bool ForEachChild(TLzChildFn Fn) override;

  // ---- Text ----
  void SetRawSqlText(const WideString& Text);
  void AssignRawSqlText(const WideString& Text) {
    if (!Text.empty() || FExtras) EditExtras().RawSqlText = Text;
  }
  WideString GetRawSqlText();
  WideString GetSqlDesc();
  // Whether the statement's text written in place into L (WriteText) is the
  // text GetSqlDesc gives: a plain text of a statement not kept as its raw
  // text.
  bool WritesSqlDesc(const TLzTextForm& L) const { return L.Plain() && (RawSqlText().empty() || IsParsed); }
  WideString GetPrettySql() { return GetAsPrettyText(); }
  int AddSourceToken(TSourceToken* Token);
  TSourceToken* GetFirstSourceToken() const;
  TLz_Node* GetRoot() const { return Root; }
  void SetWhereClause(TLz_Node* Expression) { WhereClause = Expression; }
  bool HasWhereClause() const { return WhereClause != nullptr; }
  void SetHintText(const WideString& Text) {
    if (!Text.empty() || FExtras) EditExtras().HintText = Text;
  }
  void SetWhereClauseText(const WideString& Text) {
    if (!Text.empty() || FExtras) EditExtras().WhereClauseText = Text;
  }
  void SetIsProcessSubstitutionVar(bool Flag) { IsProcessSubstitutionVar = Flag; }
  WideString GetWhereClauseText();
  WideString GetWhereClausePrettyText();
  WideString GetCommentAfterStmt() const;
  WideString GetTextWithoutComments() const;
  // The outermost statement reached by the owner-statement links.
  TCustomSqlStatement* GetRootStatement();
  // The nearest enclosing PL/SQL block or subprogram statement; nil when none.
  TCustomSqlStatement* GetEnclosingPlsqlBlock();

  // ---- Parsing ----
  int32_t CheckSyntax();
  int32_t ParseStatement(TCustomSqlStatement* AParent, bool SkipCheck);
  int32_t Parse() { return ParseStatement(nullptr, false); }
  // What the text getters and printers call before they read the parse: the
  // parse of a statement never tried (one a split made and nothing parsed),
  // the analysis of one only checked; a statement whose parse was tried,
  // parsed or not, is left as it stands, so that reading a text never parses
  // it again (which would free what the last parse made, record its errors
  // anew and retype its tokens). True when the statement is parsed.
  bool ParsedForText();

  // ---- Errors ----
  // The error sink of the statement's parsers: records into the root
  // statement's table. Always answers true.
  bool AddSyntaxError(uint8_t ErrorType, const WideString& Hint, const WideString& TokenText,
                      int32_t XPosition, int32_t YPosition);
  // A record of the statement itself; without a line or column it is placed
  // at a token of the statement (ErrorPlace).
  void AddError(uint8_t ErrorType, const WideString& Hint, const WideString& TokenText,
                int32_t XPosition, int32_t YPosition);
  // The token an error without a place names: the statement's first token,
  // else the first its walk or its tree's reaches, else the same of the
  // statements around it; nil when none has a position.
  TSourceToken* ErrorPlace();
  // Appends Source's records to this statement's own table.
  void CopySyntaxErrors(TCustomSqlStatement* Source);
  int32_t GetErrorCount() const { return ErrorCount; }
  WideString GetErrorMessages() const;

  // ---- Handlers ----
  void SetOnParserToken(TLzParserTokenEvent Handler);
  void SetOnParserTokenError(TLzParserTokenErrorEvent Handler);
  // The token-error handler set (empty for none).
  TLzParserTokenErrorEvent OnParserTokenError() const;
  void SetOnBindVar(TLzVariableTokenEvent Handler);
  void SetOnSubstitutionVarToken(TLzVariableTokenEvent Handler);
  void SetOnField(TLzStatementFieldEvent Handler) {
    if (Handler || FExtras) EditExtras().OnField = std::move(Handler);
  }
  void SetOnTable(TLzStatementTableEvent Handler) {
    if (Handler || FExtras) EditExtras().OnTable = std::move(Handler);
  }
  void SetOnLinkColumn(TLzLinkColumnEvent Handler) {
    if (Handler || FExtras) EditExtras().OnLinkColumn = std::move(Handler);
  }
  void SetOnTableToken(TLzTableTokenEvent Handler) {
    if (Handler || FExtras) EditExtras().OnTableToken = std::move(Handler);
  }
  // The field, table, table-token and link-column handlers of From: a
  // statement made within From reports to the handlers set on From.
  void TakeHandlersOf(const TCustomSqlStatement& From) {
    const TExtras& from = From.Extras();
    SetOnField(from.OnField.Get());
    SetOnTable(from.OnTable.Get());
    SetOnTableToken(from.OnTableToken.Get());
    SetOnLinkColumn(from.OnLinkColumn.Get());
  }
  void SetOwnerTessaro(TCustomTessaro* Driver) { OwnerTessaro = Driver; }

  // ---- What core asks of a statement (TLzStatementLink) ----
  TCustomSqlStatement* LinkedStatement() override { return this; }
  TLzStatementLink* AsStatementLink() override { return this; }
  TSourceToken* StatementEndToken() override { return GetEndToken(); }
  int32_t StatementType() const override { return SqlStatementType; }
  // The node registered with this statement (node factory and sub-statements).
  void RegisterNode(TLz_Node* Node) override;
  // A node the statement's parse made; freed with the statement or at the next
  // syntax check.
  void KeepNode(TLz_Node* Node) override;
  void AdoptNewNode(TLz_Node* Node) override;
  // A statement needs its destructor until ReleaseOwnedInto has released what
  // it holds (the tree abandon of a class that states LZ_NO_DESTRUCTOR).
  bool NeedsNoDestructor() const override { return FPartsReleased && TLz_Node::NeedsNoDestructor(); }
  // Counts the statement with Keeper (see TLzStatementKeeper) when it lies
  // in Keeper's open arena, its class reports its gains and it holds nothing
  // beyond its plain nodes; true then.
  bool CountWith(TLzStatementKeeper& Keeper);
  // Counted by a keeper (until it gains something).
  bool IsCounted() const { return FKeeper != nullptr; }
  // The objects the statement stands for while counted: itself, its plain
  // nodes and their lists.
  int64_t CountedObjects() const { return 1 + int64_t{FCountedParts} + FPlainCount + FPlainLists; }

 protected:
  // True for the objects of a class that states LZ_STATEMENT_REPORTS_GAINS
  // (the base's own objects: its fields are checked by its CountedParts).
  virtual bool ReportsItsGains() const { return &NodeClass() == &StaticClass(); }
  // The objects of its own (made at its birth or by its analysis) that go
  // with the statement by its count; -1 when it holds anything a destructor
  // must free or undo beyond its plain nodes. A class that reports its gains
  // checks its own fields, then its base's. The base checks its fields.
  virtual int32_t CountedParts() const { return CountedPartsWith(0); }
  // The objects of the base's fields that go by the statement's count (the
  // lists of tables, fields and names its analysis made); -1 when these hold
  // anything beyond them and plain nodes, or the statement has other than
  // Children children (each counted by its class's CountedParts).
  int32_t CountedPartsWith(int Children) const;
  // The children after the first Children, each a variable's value that
  // holds nothing; -1 when there are fewer or another one.
  int32_t CountedValues(int Children) const;
  // Marks the variables' values counted with the statement (TLzComponent::Held):
  // a gain of one is the statement's.
  void HoldValues() noexcept;
  // Part, an object the statement owns (owned by the statement as a child
  // when AsChild), lies in the statement's arena and holds nothing: no ties,
  // no side parts, and its class's fields need no destructor (asked of Part
  // itself when it is no child).
  bool PartHoldsNothing(const TLz_Node* Part, bool AsChild) const;
  // The number of Lists made (nil: not made), each a part that holds nothing
  // (PartHoldsNothing, no child); -1 when one holds more.
  int32_t MadePartsCounted(std::initializer_list<const TLz_Node*> Lists) const;
  // A counted statement leaves its keeper's count and is visited on release.
  void GainedSomething() override;

 public:
  // Records a bind or substitution variable the parser met.
  void RecordVariable(bool Substitution, const WideString& Name, const WideString& ReplaceText,
                      TSourceToken* Token) override;

  // ---- Fields ----
  // Made at the first syntax check (most statements of a run are never parsed).
  std::unique_ptr<TLzCustomParser> Parser;
  TSyntaxErrorTable SyntaxErrors;  // made at the first error
  int32_t ErrorCount = 0;
  // Counts the resets of the model: objects built by an earlier analysis
  // (tables, fields, joins) may point into a tree that is gone once it changes.
  uint32_t ModelGeneration = 0;
  // The number of children the statement had at the last reset of the model
  // (-1 before the first), and before its last parse (-1 before the first).
  int32_t ModelMark = -1;
  int32_t ParseMark = -1;
  // Marks the end of a parse when it goes out of scope: what the parse made
  // (expressions the node factory gives the statement) stays when the
  // analyses after it reset their model.
  struct TMarkAfterParse {
    TCustomSqlStatement& Statement;
    ~TMarkAfterParse() { Statement.ModelMark = Statement.ComponentCount(); }
  };
  TCustomTessaro* OwnerTessaro = nullptr;

 private:
  // The driver whose own token-error handler the statement has (a driver
  // sets its handler on every statement of a run): kept as the driver, not
  // as a copy of the function; any other handler lives in the extras.
  TCustomTessaro* FTokenErrorDriver = nullptr;

 public:
  TLz_Node* WhereClause = nullptr;  // the WHERE condition (an expression)
  // Substitution variables met while the parser read the tokens; the values
  // belong to the statement.
  TMadeOnDemand<TLzValueList, false> SubstitutionVars;
  // Bind variables met while the parser read the tokens; the values belong
  // to the statement (read through Params()).
  TMadeOnDemand<TLzValueList, false> FParams;
  TMadeOnDemand<TSourceTokenList, false> TableTokens;
  TMadeOnDemand<TSourceTokenList, false> FunctionTokens;
  TMadeOnDemand<TSourceTokenList, false> DatabaseTokens;
  TMadeOnDemand<TSourceTokenList, false> SchemaTokens;
  // The plain text BuildSqlDesc composed (made when asked for, not by a parse).
  TLzTextOnUse SqlDesc;
  TLz_Node* Root = nullptr;
  TLzOwnedNodes OwnedNodes;

 private:
  // Most nodes a parse keeps are plain (TLzComponent::Plain): they lie in the
  // run's arena and hold nothing of their own, so they are released by their
  // count alone, without a visit. FPlainCount counts them (in FPlainArena),
  // FPlainLists the plain token lists they made; FVisited lists every other
  // node of OwnedNodes (made so, or plain until it gained something), each
  // visited on release. FVisitLost: a node that gained something could not
  // be listed, so every node is visited. One listed node stays in place.
  TLzCompactVector<TLz_Node*> FVisited;
  TLzRunArena* FPlainArena = nullptr;
  // The keeper that counts this statement (nil while it is not counted), and
  // the statement's entry in the keeper's list.
  TLzStatementKeeper* FKeeper = nullptr;
  uint32_t FKeeperIndex = 0;
  uint32_t FPlainCount = 0;
  uint32_t FPlainLists = 0;
  bool FVisitLost = false;
  // The parts counted with the statement while its keeper counts it.
  uint8_t FCountedParts = 0;
  // The analysis kept clause objects (AnalysisPart) in OwnedNodes.
  bool FHasAnalysisParts = false;
  // An analysis runs inside ParseStatement, which counts the statement again
  // after it; any other analysis of a counted statement makes it leave the count.
  bool FRecounting = false;
  // A counted statement's plain objects changed by Delta: so does its keeper's count.
  void CountPlain(int64_t Delta) {
    if (FKeeper != nullptr) FKeeper->CountedObjects += Delta;
  }
  // Frees the clause objects the last analysis kept in OwnedNodes.
  void FreeAnalysisParts();
  // After an analysis: a counted statement is counted with the parts it has
  // now, or leaves its keeper's count when it holds more.
  void RecountParts() noexcept;
  // The nodes of OwnedNodes go by their count: the plain ones are still
  // counted as they were kept, in an arena still open.
  bool ReleasesByCount() const {
    return FPlainCount > 0 && !FVisitLost && FPlainArena->IsOpen() && !FPlainArena->VisitsAll();
  }
  // Puts Owned at the end of OwnedNodes, counted plain or listed for a visit
  // (inline where it is used: the node factory calls it for nearly every node).
  [[gnu::always_inline]] inline void StoreKept(std::unique_ptr<TLz_Node>& Owned);
  // Lists a node of OwnedNodes for a visit on release.
  void ListVisited(TLz_Node* Node) noexcept;
  // Room in FVisited for one more node (growing by doubling).
  void ReserveVisited();
  // OwnedNodes holds as many nodes as are counted plain and listed (the
  // entries of nodes taken out read nil and are not counted).
  bool CountsMatch() const;

 public:
  // A plain node this statement kept gained something: it is visited on
  // release, and Objects plain objects (the node, with its token list) are
  // counted no more. A nil Node: Objects more are counted (a plain node's
  // token list, made plain beside it).
  void NoteNodeGain(TLz_Node* Node, int32_t Objects) noexcept;
  // Takes Node into OwnedNodes (visited on release). Every node put there
  // goes through this or KeepNode: the release counts them.
  void KeepOwned(std::unique_ptr<TLz_Node> Node);
  // Keeps Object, a clause object this statement's analysis has just made
  // without an owner, with the parse's nodes (plain while it holds nothing):
  // it is freed by the next analysis or parse, or with the statement.
  // Returns Object.
  template <class T>
  T* KeepAnalysisPart(T* Object) {
    KeepAnalysisNode(Object);
    return Object;
  }
  void KeepAnalysisNode(TLz_Node* Node);
  TLzTable* Table = nullptr;
  TClauseListOnUse<TLzFieldList> Fields;  // items not owned
  TClauseListOnUse<TLzTableList> Tables;  // items not owned
  TSourceToken* EndToken = nullptr;
  TSourceToken* TerminatorToken = nullptr;
  TLzCTE* CTE = nullptr;
  TSourceTokenList SourceTokenList{false};
  // Every node registered with the statement (a child component made when
  // first asked for).
  TLzStatementNodes Nodes{this};

  // What few statements of a run use, out of line in a record made at the
  // first write: the handlers and the token list a client sets, the texts a
  // client puts in place of the statement's own, the lists of rarely named
  // objects, the parser factory and PL/SQL parser of a statement that parses
  // with parsers of its own, the bind variables, the objects an inspection
  // collects, the index of a statement of many tables, the CURRENT OF tokens
  // of a positioned WHERE, and the tokens of a statement that scanned its own
  // text. A statement that has the record is visited on release.
  struct TExtras {
    THandlerSlot<TSubstitutionVarEvent> OnSubstitutionVar;
    THandlerSlot<TLzParserTokenEvent> OnParserToken;
    THandlerSlot<TLzVariableTokenEvent> OnBindVar;
    THandlerSlot<TLzStatementFieldEvent> OnField;
    THandlerSlot<TLzStatementTableEvent> OnTable;
    THandlerSlot<TLzLinkColumnEvent> OnLinkColumn;
    THandlerSlot<TLzTableTokenEvent> OnTableToken;
    THandlerSlot<TLzVariableTokenEvent> OnSubstitutionVarToken;
    // A token-error handler other than a driver's own.
    THandlerSlot<TLzParserTokenErrorEvent> OnParserTokenError;
    std::unique_ptr<TLzParserFactory> ParserFactory;
    std::unique_ptr<TLzCustomParser> PlsqlParser;
    std::vector<std::unique_ptr<TLzInspectDBObj>> DBObjectRefs;
    std::array<TSourceToken*, 2> CurrentOfTokens{};
    // A token list a client keeps with the statement.
    TMadeOnDemand<TSourceTokenList, false> TempSourceTokenList;
    // The name-token lists of the objects few statements name (the others
    // are the statement's own fields).
    TMadeOnDemand<TSourceTokenList, false> IndexTokens;
    TMadeOnDemand<TSourceTokenList, false> ServerTokens;
    TMadeOnDemand<TSourceTokenList, false> ViewTokens;
    TMadeOnDemand<TSourceTokenList, false> TriggerTokens;
    TMadeOnDemand<TSourceTokenList, false> SequenceTokens;
    TMadeOnDemand<TSourceTokenList, false> OtherObjectTokens;
    // The tokens of RawSqlText the statement owns (they outlive the private
    // driver that scanned them).
    std::vector<std::unique_ptr<TSourceToken>> OwnedTokens;
    // A client's text (most statements have their tokens), and its text in
    // place of the WHERE clause's own.
    TLzTextOnUse RawSqlText;
    TLzTextOnUse WhereClauseText;
    TLzTextOnUse HintText;  // optimizer hints (comments)
    TMadeOnDemand<TLzDBObjectList, true> DBObjects;
    // The tokens of RawSqlText when the statement scanned its own text.
    TMadeOnDemand<TSourceTokenList, false> TokenizedTokens;
    std::unique_ptr<TTableNameIndex, TTableNameIndexFree> TableNameIndex;
  };
  // The record; while none is made, one whose parts are all empty.
  const TExtras& Extras() const { return FExtras ? *FExtras : NoExtras(); }
  // The record to write (makes it).
  TExtras& EditExtras();
  bool HasExtras() const { return FExtras != nullptr; }
  // The CURRENT OF tokens of a positioned WHERE (both nil when there is none).
  const std::array<TSourceToken*, 2>& CurrentOfTokens() const { return Extras().CurrentOfTokens; }
  void SetCurrentOfTokens(TSourceToken* Current, TSourceToken* Of);
  // The parts kept in the record, read (empty while it is not made), and
  // those to write, the record made.
  const TLzTextOnUse& RawSqlText() const { return Extras().RawSqlText; }
  const TLzTextOnUse& WhereClauseText() const { return Extras().WhereClauseText; }
  const TLzTextOnUse& HintText() const { return Extras().HintText; }
  TMadeOnDemand<TLzValueList, false>& Params() { return FParams; }
  TMadeOnDemand<TLzDBObjectList, true>& DBObjects() { return EditExtras().DBObjects; }
  TMadeOnDemand<TSourceTokenList, false>& TokenizedTokens() { return EditExtras().TokenizedTokens; }
  // The tokens of a scan of the statement's own text when made, else nil.
  TSourceTokenList* TokenizedTokensIfMade() const { return FExtras ? FExtras->TokenizedTokens.IfMade() : nullptr; }
  // The database objects the last InspectDBObject collected.
  const std::vector<std::unique_ptr<TLzInspectDBObj>>& DBObjectRefs() const { return Extras().DBObjectRefs; }

 protected:
  // Takes a record of this statement's own table (the last one once 100 are used).
  TSyntaxError& TakeErrorRecord();
  // Frees the tokens made by tokenising RawSqlText, and first drops every
  // reference the statement keeps that could point to them.
  void FreeTokenizedTokens();
  // Frees the nodes of the last parse and forgets the references into them.
  void ClearOwnedNodes();
  // Moves out of OwnedNodes, in chain order, the statements of a chain this
  // statement heads in which each owns the next (the levels of a set
  // operation), so that ClearOwnedNodes releases them from the far end, one
  // at a time, instead of in a recursion as deep as the chain. None here.
  virtual void TakeOwnedChain(std::vector<std::unique_ptr<TLz_Node>>& /*Chain*/) {}
  // Node, taken out of OwnedNodes, is no longer visited with them.
  void ForgetVisited(const TLz_Node* Node) noexcept;
  // Clears every field that refers to a node or statement the last parse made
  // (they are freed next), so that nothing reads them before a new analysis.
  virtual void ForgetParseNodes();
  // Empties a variable list (when made) and frees its values.
  void ClearVariables(TMadeOnDemand<TLzValueList, false>& List);
  // Takes ownership of the tokens the private driver put into TokenizedTokens.
  void AdoptTokenizedTokens();
  // Makes the parsers of the vendor, wired to the error sink and the handlers,
  // unless there is already a parser.
  void EnsureParser();
  // The error sink of the statement's parses, and a parser wired to it, to
  // the node builders and to the statement's handlers.
  TLzSyntaxErrorEvent ErrorSink();
  void WireParser(TLzCustomParser& P);
  // Takes the nodes the parser keeps for the statement into OwnedNodes.
  void TakeParserNodes(TLzCustomParser& P) noexcept;
  // ---- The steps of a syntax check
  // Scans RawSqlText into TokenizedTokens, re-coded as the lexing pass would.
  void TokenizeOwnText();
  // The statement's own parser, else one lent by the driver run (into Loan),
  // else one made and kept; nil when the vendor has no grammar.
  TLzCustomParser* ParserForCheck(std::optional<TLzRunParsers::TLoan>& Loan);
  // Points P at Tokens and this statement and clears what the last parse left.
  void PrepareParse(TLzCustomParser& P, TSourceTokenList* Tokens);
  // The check's result from the parse's (Parsed): the statement's tree taken,
  // or the error a failed parse leaves behind.
  int32_t ParseOutcome(TLzCustomParser& P, int32_t Parsed);
  // The destructor's own work: the parse nodes, variables, parsers and tokens
  // freed, the references to them dropped first.
  void ReleaseParseParts();
  // Everything the destructor frees or undoes, done before the statement is
  // abandoned: parse nodes, variables, parsers, tokens, lists and texts
  // (owned objects abandoned where they can be). A subclass that owns more
  // releases it and then calls this.
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;

 public:
  // Asks for the memory that releasing this statement reads, ahead of the
  // release, in kReleaseSteps steps: each step reads only what an earlier
  // step asked for, so that a keeper that releases many statements runs the
  // steps kReleaseAhead statements apart (step 0 furthest ahead).
  static constexpr int kReleaseSteps = 4;
  static constexpr int kReleaseAhead = 2;
  void PrefetchRelease(int Step) const noexcept;

 protected:
  // Releases an object a field owns: one made as a child of this statement
  // goes with the children; any other is abandoned or freed here.
  template <class T>
  void ReleaseOwnedNode(T*& Field, TLzAbandonBatch& Batch) {
    T* node = Field;
    Field = nullptr;
    if (node == nullptr || node->Owner() == this) return;
    // A clause object this statement keeps goes with its owned nodes.
    if ((node->ComponentState & AnalysisPart) != 0 && node->Statement == this) return;
    if (node->Owner() != nullptr) delete node;
    else TLz_Node::Discard(node, Batch);
  }
  template <class T>
  void ReleaseOwnedNode(std::unique_ptr<T>& Field, TLzAbandonBatch& Batch) {
    T* node = Field.release();
    ReleaseOwnedNode(node, Batch);
  }
  template <class T>
  void ReleaseOwnedNode(TOwnedListOnUse<T>& Field, TLzAbandonBatch& Batch) {
    T* node = Field.Release();
    ReleaseOwnedNode(node, Batch);
  }
  // Records a fault of the syntax check as fatal error 100090 without raising:
  // when memory is short, the parse's nodes go first to make room, and an error
  // whose texts still cannot be made is counted without them.
  void RecordCheckFault(const std::exception* Fault) noexcept;
  // A failure of the syntax check itself: "fatal error 100090" with Hint, at
  // line -1 and column -1 (it is no word's fault).
  void AddCheckFault(const WideString& Hint) { RecordError(1, Hint, u"fatal error 100090", -1, -1); }

 private:
  // Writes one record into the root statement's table as given.
  void RecordError(uint8_t ErrorType, const WideString& Hint, const WideString& TokenText,
                   int32_t XPosition, int32_t YPosition);
  std::unique_ptr<TExtras> FExtras;
  static const TExtras& NoExtras();
};

// The ordered list of statements of a run (or of a compound statement's body).
class TLzStatementList : public TLz_Node {
  LZ_NODE_CLASS(TLzStatementList, TLz_Node)
  ~TLzStatementList() override;

  // A list that frees its statements or only holds them.
  static TLzStatementList* Create(bool OwnsItems);

  int Add(TCustomSqlStatement* Statement);
  void Clear();
  int Count() const { return Items ? static_cast<int>(Items->size()) : 0; }
  // The statement at Index; raises ETessaroError outside the list.
  TCustomSqlStatement* GetStatements(int Index) const;
  TCustomSqlStatement* First() const { return GetStatements(0); }
  TCustomSqlStatement* Extract(int Index);
  TCustomSqlStatement* ExtractFirst() { return Extract(0); }
  int IndexOf(const TCustomSqlStatement* Statement) const;
  void Insert(int Index, TCustomSqlStatement* Statement);
  void Remove(int Index);
  TSourceToken* GetEndToken() override;
  TSourceToken* GetStartToken() override;

  bool OwnsItems = false;
  std::unique_ptr<std::vector<TCustomSqlStatement*>> Items =
      std::make_unique<std::vector<TCustomSqlStatement*>>();

 private:
  void CheckIndex(int Index, int Limit) const;
};

// The items of a parenthesised list expression (a comma chain's items in a
// list the expression owns); nil for any other node.
TLz_List* ParenthesisItems(TLz_Node* Expression);
