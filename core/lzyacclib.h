// Parser runtime: TLzCustomParser (token feed, events, node factory) and the one
// table-driven LALR(1) parse engine that every dialect grammar plugs into.
//
// A dialect parser is
//     class TLzParserFoo : public TLzGrammarParser<fooYYSType> { ... };
// constructed with its generated tables (tools/yaccgen) and a TLzGrammarProfile
// that states where its loop differs from the others (recovery style, abort
// token, result codes, token-name tables). The generated <stem>_actions.cpp
// defines its RunRuleAction. The table layout and the loop are described at the
// top of lzyacclib.cpp.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/lzcomponent.h"
#include "core/lzyaccindex.h"
#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

class TCustomSqlStatement;
class TLzCustomParser;

// Stack depth of every grammar: a push beyond it is a stack overflow.
constexpr int kYyStackSize = 1048;
// Entries the stacks of a parse start with; they double as the parse goes deeper.
constexpr int kYyInitialStackSize = 31;
// Bytes of one value-stack cell of a grammar whose value record is flat
// (trivially copyable and no larger): the loop copies such records itself.
constexpr size_t kYyValueBytes = 64;
// At most this many token names in an expected-token hint.
constexpr int kYyMaxHintNames = 20;
// Token codes the engine knows.
constexpr int32_t kYyEndOfInput = 0;
constexpr int32_t kYyErrorToken = 256;
constexpr int32_t kYySemicolon = 59;

// ---- Generated tables ----

struct TLzYyRule {
  int32_t Length;    // symbols on the right-hand side
  int32_t LeftSide;  // nonterminal number (negative)
  int32_t Copies;    // k when the loop copies $k for the value (yaccgen marks it; 0: any other)
};

struct TLzYyName {
  int32_t Code;
  const char* Name;
};

// One row of a token-name table (names of tokens in error hints).
struct TLzTokenName {
  const char16_t* Word;
  int32_t Code;
};

struct TLzGrammarTables {
  int32_t StateCount;
  int32_t RuleCount;
  int32_t ActionCount;
  int32_t GotoCount;
  const TLzYyPair* Actions;        // [1..ActionCount]
  const TLzYyPair* Gotos;          // [1..GotoCount]
  const int32_t* DefaultReduction; // [0..StateCount-1]: 0, or -rule
  const int32_t* ActionLow;        // [state]: first index of its action pairs
  const int32_t* ActionHigh;       // [state]: last index (below ActionLow when none)
  const int32_t* GotoLow;
  const int32_t* GotoHigh;
  const TLzYyRule* Rules;          // [1..RuleCount]
  // Names for tracing; nil in release builds.
  const TLzYyName* TerminalNames;
  int32_t TerminalNameCount;
  const char* const* NonterminalNames;  // [-(nonterminal) - 2]
  int32_t NonterminalCount;
  const char* const* RuleTexts;         // [1..RuleCount]
  // The token-name table of the error hints (%token-names; nil: none).
  const TLzTokenName* TokenNames;
  int32_t TokenNameCount;
  // The lookup index of the action and goto pairs, made with the tables.
  const TLzActionIndex* Index;
  // The goto pairs of the left sides of rules that a state reduces on the
  // error token whose target was passed (a state that reduced without a
  // look-ahead): (nonterminal, state), by state, then by -nonterminal.
  const TLzYyPair* PassedGotos;  // [1..PassedGotoCount]
  int32_t PassedGotoCount;

  // Linear search of the state's action (goto) pairs for the symbol.
  bool FindAction(int32_t State, int32_t Symbol, int32_t& Action) const;
  bool FindGoto(int32_t State, int32_t Nonterminal, int32_t& Target) const;
  // The goto of the state on the nonterminal passed a state that reduced
  // without a look-ahead (asked only for the left sides of rules reduced on
  // the error token).
  bool PassedGoto(int32_t State, int32_t Nonterminal) const;
  bool IsState(int32_t State) const { return State >= 0 && State < StateCount; }
  bool IsRule(int32_t Rule) const { return Rule >= 1 && Rule <= RuleCount; }
  // Names for tracing: the grammar's name of a terminal or nonterminal and the
  // text of a rule; "" when unknown or in release builds.
  const char* SymbolName(int32_t Symbol) const;
  const char* RuleText(int32_t Rule) const;
};

// How a syntax error that the recovery event does not resolve is handled.
enum TLzRecoveryStyle : uint8_t {
  // Report the error and stop.
  rsReportAndStop,
  // Report, then resume by the error token: pop to a state that shifts it,
  // mark the skipped tokens with status 7, drop tokens until one fits; the
  // loop gives up with "abort !!! " records.
  rsErrorToken,
  // No recovery event: reduce as if a ';' stood here when the state can, report
  // once between two shifts, pop to a state that shifts the error token.
  rsResync,
};

// Token codes of the block keywords whose balance a syntax-error report at the
// end of input describes.
struct TLzBlockKeywords {
  int32_t Begin;
  int32_t Case;
  int32_t End;
  int32_t Transaction;  // BEGIN followed two tokens later by TRANSACTION or TRAN
  int32_t Tran;         // opens no block
};

// Where one grammar's loop differs from the others. A grammar states only
// what differs from these defaults, in field order:
//   GrammarProfile(FooTables, {.Recovery = rsErrorToken, .FailResult = -1})
struct TLzGrammarProfile {
  const TLzGrammarTables* Tables = nullptr;
  TLzRecoveryStyle Recovery = rsReportAndStop;
  // A look-ahead with this code goes to the error branch at once (-1: none).
  int32_t AbortToken = -1;
  // The abort token is first offered to OnParserTokenError.
  bool OfferAbortToken = false;
  // Code 273 (command line) is passed over like layout tokens.
  bool SkipCommandLines = true;
  // A bind variable (267) reaches the grammar as an identifier (264).
  bool BindVariableAsIdentifier = false;
  // Result of yyparse for a token list of nothing but layout and comments.
  int32_t EmptyResult = 0;
  // Result of a failed parse (a stack overflow returns 1).
  int32_t FailResult = 1;
  // Kind-2 "abort !!! " records (and the notices of the action requests) when
  // the loop gives up.
  bool AbortNotices = false;
  // A syntax error at the end of input names the token "end of input" (else
  // the end token's own, empty, text) ...
  bool NameEndOfInput = true;
  // ... followed by notes on unbalanced BEGIN/CASE ... END (nil: none).
  const TLzBlockKeywords* BlockNotes = nullptr;
  // The token-name tables of the hints; GrammarProfile takes the first from
  // the grammar's tables (%token-names) when it is nil.
  const TLzTokenName* TokenNames = nullptr;
  int32_t TokenNameCount = 0;
  const TLzTokenName* ExtraTokenNames = nullptr;
  int32_t ExtraTokenNameCount = 0;
  // The look-aheads on which the loop asks IsImplicitStatementEnd (-1: none);
  // on any other it is not asked, as it is asked at nearly every step.
  std::array<int32_t, 2> ImplicitEndTokens{-1, -1};
};

// The profile of a grammar: Settings over Tables, with the tables' token names
// unless Settings names its own.
inline TLzGrammarProfile GrammarProfile(const TLzGrammarTables& Tables, TLzGrammarProfile Settings) {
  Settings.Tables = &Tables;
  if (Settings.TokenNames == nullptr) {
    Settings.TokenNames = Tables.TokenNames;
    Settings.TokenNameCount = Tables.TokenNameCount;
  }
  return Settings;
}

// ---- Events ----

// Syntax-error sink: kind, hint, token text, line, column.
using TLzSyntaxErrorEvent = std::function<bool(uint8_t Kind, const WideString& Hint,
                                               const WideString& TokenText, int32_t Line,
                                               int32_t Column)>;
// Offered a token the grammar cannot take. Answer 0 (aopAbort): not handled;
// 1 (aopContinue): read again after moving the position back by BackupCount,
// undoing the last step first when Rollback is set.
using TLzParserTokenErrorEvent =
    std::function<void(TLzCustomParser* Sender, TSourceToken*& Token, uint8_t Vendor,
                        const WideString& Expected, uint8_t& Answer, int32_t& BackupCount,
                        bool& Rollback)>;
// Bind and substitution variables met by the token feed: the name without its
// first character, and a replacement text that starts empty.
using TLzVariableTokenEvent =
    std::function<void(TLzCustomParser* Sender, const WideString& Name, WideString& ReplaceText)>;
// Each token fed to the grammar; the handler may replace or delete it.
using TLzParserTokenEvent =
    std::function<void(TLzCustomParser* Sender, TSourceToken*& Token, uint8_t Vendor)>;

// The expression and name builders of the node factory. The expression classes
// live in the statement model (built on core), which implements this interface;
// a parser without builders makes no expressions.
class TLzNodeBuilders {
 public:
  virtual TLz_Node* NewExpression(TLzCustomParser* Parser, int32_t OpType,
                                  TSourceToken* OperatorToken, TLz_Node* Left,
                                  TLz_Node* Right) const = 0;
  virtual TLz_Node* NewConstExpression(TLzCustomParser* Parser, TSourceToken* Token,
                                       int32_t ConstKind) const = 0;
  // A name whose first part is Token; wrapped into a name expression when Wrap.
  virtual TLz_Node* NewAttr(TLzCustomParser* Parser, TSourceToken* Token, bool Wrap) const = 0;
  // A name NamePart.Token with TrailingPart hung after it (nil: none).
  virtual TLz_Node* NewCompoundAttr(TLzCustomParser* /*Parser*/, TSourceToken* /*NamePart*/,
                                    TSourceToken* /*Token*/, TSourceToken* /*TrailingPart*/) const {
    return nullptr;
  }
  // A set-operation select node over two select nodes.
  virtual TLz_Node* NewSetSelect(TLzCustomParser* Parser, int32_t SetType, TSourceToken* Operator,
                                 TLz_Node* Left, TLz_Node* Right) const = 0;

 protected:
  ~TLzNodeBuilders() = default;
};

// ---- Parser runtime ----

class TLzCustomParser : public TLzComponent {
 public:
  explicit TLzCustomParser(TLzComponent* AOwner = nullptr);
  ~TLzCustomParser() override;

  WideString ClassName() const override { return u"TLzCustomParser"; }

  // Clears the result and the per-parse state; -1 when every token of the list
  // is white space, a line break or a comment (nothing to parse), else 0.
  // Dialect parsers call it first.
  virtual int32_t yyparse();
  // The next token code for the parse loop; the base has no grammar: 0.
  virtual int32_t FetchToken(bool SkipLayout);

  // The token feed: the push-back token first, else the next token at or after
  // Position that is not deleted (status 1 or 2) and, with SkipLayout, not white
  // space, a line break or a comment. Fires the variable and per-token events.
  // Nil at the end of the list or without a list.
  TSourceToken* NextSourceToken(bool SkipLayout);

  void SetTempSourceTokenList(TSourceTokenList* List) { TempSourceTokenList = List; }
  void SetOnBindVar(TLzVariableTokenEvent Event) { OnBindVar = std::move(Event); }
  void SetOnParserTokenError(TLzParserTokenErrorEvent Event) { OnParserTokenError = std::move(Event); }
  void SetOnParserToken(TLzParserTokenEvent Event) { OnParserToken = std::move(Event); }
  void SetOnSubstitutionVar(TLzVariableTokenEvent Event) { OnSubstitutionVarToken = std::move(Event); }
  void SetOnSyntaxError(TLzSyntaxErrorEvent Event) { OnSyntaxError = std::move(Event); }
  void SetErrorText(const WideString& Text) { ErrorText = Text; }
  // Lets go of everything the last parse left in the parser (tokens, nodes,
  // the statement, the error text, the handlers), so that the next parse
  // starts as on a new parser. The nodes the parser owns must have been taken
  // out first (a reused parser would free them with its next parse).
  void ForgetLastParse();

  // ---- Node factory (grammar actions) ----
  // A new node of the class with the parser's statement, vendor and parser.
  // With Keep the statement keeps it (OwnedNodes), or the parser when there is
  // no statement; without Keep the caller owns it.
  TLz_Node* NewNode(const TLzNodeClass& NodeClass, bool Keep = true);
  template <class C>
  C* NewNode(bool Keep = true) {
    return static_cast<C*>(NewNode(C::StaticClass(), Keep));
  }
  // A kept list holding Item (a node or a token; nothing for nil), except a
  // SELECT node (tag 300) when SkipSelect is set.
  TLz_List* NewList(TLzVisitedAbs* Item, bool SkipSelect);
  // NewList, then the items of SecondList moved to its end.
  TLz_List* NewListFrom(TLzVisitedAbs* Item, TLz_List* SecondList, bool SkipSelect);
  // Item added to the end of List in place (a new list when List is nil), as
  // NewList takes it (SkipSelect leaves a query out).
  TLz_List* AppendToList(TLz_List* List, TLzVisitedAbs* Item, bool SkipSelect);
  // Source when Target is nil; else Source's items moved to the end of Target
  // (nothing when they are the same list); returns Target.
  TLz_List* MergeLists(TLz_List* Target, TLz_List* Source);

  // Expression builders: a kept expression of the operator kind over the
  // operands (see the statement model); a kept constant or name wrapped into
  // its expression; a kept name. Nil while no statement model is linked.
  TLz_Node* NewExpression(int32_t OpType, TSourceToken* OperatorToken, TLz_Node* Left,
                          TLz_Node* Right);
  TLz_Node* NewConstExpression(TSourceToken* Token, int32_t ConstKind);
  TLz_Node* NewAttrExpression(TSourceToken* Token);
  TLz_Node* NewAttr(TSourceToken* Token);
  // A kept name: NamePart its first part, a one-token part list holding Token,
  // TrailingPart the token hung after it; nil without the link.
  TLz_Node* NewCompoundAttr(TSourceToken* NamePart, TSourceToken* Token, TSourceToken* TrailingPart);
  // A kept select node of the set-operation kind (1 UNION .. 7 EXCEPT ALL)
  // with its operator keyword and both operands; nil without the link.
  TLz_Node* NewSetSelect(int32_t SetType, TSourceToken* Operator, TLz_Node* Left, TLz_Node* Right);
  // The token at Index of the token list, nil outside it.
  TSourceToken* TokenAt(int32_t Index) const;
  // Index of the token in the token list, -1 when it is not there.
  int32_t IndexOfToken(const TSourceToken* Token) const;

  // ---- Fields ----
  TLz_Node* RootNode = nullptr;               // parse result
  TSourceTokenList* TokenList = nullptr;      // tokens to parse (not owned)
  TLzSyntaxErrorEvent OnSyntaxError;          // error sink
  TSourceTokenList* TempSourceTokenList = nullptr;
  TLzVariableTokenEvent OnBindVar;
  TLzParserTokenErrorEvent OnParserTokenError;
  TLzParserTokenEvent OnParserToken;
  TLzVariableTokenEvent OnSubstitutionVarToken;
  // Nodes made while no statement was given (owned), and referenced nodes.
  std::vector<std::unique_ptr<TLz_Node>> OwnedNodes;
  std::vector<TLz_Node*> ReferencedNodes;
  uint8_t DbVendor = 0;
  uint8_t GrammarKind = 0;
  // A parser reused for many statements keeps its stacks between parses
  // (emptied, their room kept); else each parse frees them when it ends.
  bool KeepStacks = false;
  // Owner of the end token the loop adds to a token list that does not own
  // its tokens; nil: the parser. A reused parser gives it to the statement.
  TLzComponent* EndTokenOwner = nullptr;
  int32_t Position = 0;                       // index of the next token the feed examines
  TLzStatementLink* Statement = nullptr;   // statement being parsed, owner of the nodes made
  const TLzNodeBuilders* Builders = nullptr;  // expression builders, nil: none made
  TSourceToken* PushbackToken = nullptr;      // delivered by the next fetch
  // Parse state read and written by the loop.
  TSourceToken* CurrentToken = nullptr;       // token the last fetch delivered
  int32_t Lookahead = -1;                     // code of the look-ahead; -1 none
  TSourceToken* ReportToken = nullptr;        // token that error reports name
  TSourceToken* LastShiftedToken = nullptr;
  int32_t LastConsumedIndex = 0;
  int32_t StatementFirstIndex = 0;
  TSourceToken* ErrorStartToken = nullptr;
  int32_t RecoveryCountdown = 0;
  uint8_t ActionRequest = 0;                  // left by a rule action: 1 accept, 2 abort, 3 error
  bool SkipRequest = false;                   // left by a rule action: skip tokens into its node
  int32_t ReductionState = 0;
  int32_t ReductionDepth = 0;
  int32_t ReductionAction = 0;
  WideString ErrorText;
  // Scratch cells of rule actions.
  TLz_Node* TempNode1 = nullptr;
  TLz_Node* TempNode2 = nullptr;
};

// Value-stack operations are the only part of the loop that depends on the
// dialect's value record; TLzGrammarParser supplies them.
class TLzTableParser : public TLzCustomParser {
 public:
  TLzTableParser(TLzComponent* AOwner, const TLzGrammarProfile& AProfile);

  WideString ClassName() const override { return u"TLzTableParser"; }

  // The common dialect token feed: the next token from NextSourceToken, kept as
  // CurrentToken; 0 without a list, at the end, or for a token of code 0.
  int32_t FetchToken(bool SkipLayout) override;

  [[gnu::always_inline]] bool FindAction(int32_t State, int32_t Symbol, int32_t& Action) const {
    return ActionIndex.Find(State, Symbol, Action);
  }
  [[gnu::always_inline]] bool FindGoto(int32_t State, int32_t Nonterminal, int32_t& Target) const {
    return ActionIndex.FindGoto(State, Nonterminal, Target);
  }
  bool FindTokenName(int32_t Code, WideString& Word) const;
  bool FindExtraTokenName(int32_t Code, WideString& Word) const;
  // The hint of a syntax error: ";" first when the state reduces on it, then the
  // names of its look-aheads in table order, at most 20, each upper-cased and
  // followed by a blank; "Unknown" when none has a name.
  WideString GetExpectedTokens(int32_t State, int32_t Token) const;
  // One kind-1 record through OnSyntaxError.
  virtual void ReportSyntaxError(int32_t State, int32_t Token);
  // During a rule action: whether the token would be taken once the reductions
  // still due after the action have run.
  bool IsTokenAcceptable(int32_t Token) const;
  // Run after a rule action that set SkipRequest: moves tokens into the result
  // node's token list until one the grammar can take.
  void SkipToAcceptableToken();
  // The notes on BEGIN/CASE ... END keywords of the token list without partner
  // (the profile's block keywords): CRLF, the note, CRLF for each.
  WideString BlockBalanceNotes() const;

  const TLzGrammarProfile Profile;
  const TLzGrammarTables& Tables;
  const TLzActionIndex& ActionIndex;
#ifndef NDEBUG
  // Debug builds: called with a line for every shift, reduction and error.
  std::function<void(const std::string& Line)> OnTrace;
#endif

 protected:
  // The loop; the typed yyparse runs it with its value stack in place.
  int32_t RunParseLoop();

  // The semantic action of a rule (generated).
  virtual void RunRuleAction(int32_t Rule) = 0;
  // Hooks with empty defaults.
  virtual void BeginParse() {}
  virtual void BeforeRuleAction() {}
  // The look-ahead ends the statement as if a ';' stood before it; asked only
  // for the profile's ImplicitEndTokens.
  virtual bool IsImplicitStatementEnd() { return false; }
  // Token text of a syntax-error report: at the end of input "end of input"
  // with the block-balance notes (by the profile), else the text of ReportToken.
  virtual WideString SyntaxErrorTokenText(int32_t Token);

  // Value stack. A flat value record (see TLzFlatValues) is copied by the
  // loop itself; the value operations below serve the other records.
  virtual void PushValue(int32_t Depth) = 0;          // entry Depth := result value
  virtual void TakeLookaheadValue() = 0;              // result := look-ahead value
  virtual void SaveUndoValue() = 0;                   // remember the result value
  virtual void RestoreUndoValue() = 0;
  virtual TSourceToken* ValueToken(int32_t Depth) = 0;  // token slot of an entry
  // Appends the token to the token list of the result value's node (nothing
  // when the node slot is empty).
  virtual void AppendToResultNode(TSourceToken* Token) = 0;
  // Room for entries 0..Entries - 1 on the value stack of the running call.
  virtual void GrowValues(size_t Entries) = 0;

  // The cells of a flat value record in the running call: entry Depth at
  // Cells + Depth * kYyValueBytes, the result and undo values, a value with
  // every slot empty, and where a value's token slot lies. Cells is nil for
  // a record that is not flat.
  struct TLzFlatValues {
    std::byte* Cells = nullptr;
    std::byte* Result = nullptr;
    std::byte* Undo = nullptr;
    const std::byte* Blank = nullptr;
    size_t TokenOffset = 0;
  };
  TLzFlatValues FFlat;

  // A record through OnSyntaxError at the line and column of ReportToken.
  void ReportError(uint8_t Kind, const WideString& Hint, const WideString& TokenText);
  // Syntax errors (kind 1) reported through ReportError since the parser was made.
  uint32_t SyntaxErrorReports = 0;

 private:
  enum TLzLastStep : uint8_t { lsNone, lsShift, lsReduce };
  // The steps of the loop; each step function returns the next one.
  enum TLzParseStep : uint8_t { psPush, psFindAction, psReduce, psShift, psSyntaxError, psDone };
  // The state of one run of the loop. It lives with the call: a rule action
  // may start another parse on the same parser.
  struct TLzParseRun {
    int32_t State = 0;
    int32_t Depth = 0;
    int32_t Rule = 0;             // rule of the next reduction
    int32_t Action = 0;           // target state of the next shift
    int32_t Result = 0;           // what the loop returns (psDone)
    TLzLastStep LastStep = lsNone;
    // Before the first shift an undo returns to the start: state 0 at depth 1.
    int32_t UndoState = 0;
    int32_t UndoDepth = 1;
    int32_t Offers = 0;           // recovery-event calls since the last shift
    int32_t LowDepth = 1;         // lowest depth the reductions since the last shift popped to
    // A handler that keeps answering "read again" (with undo, a token can be
    // offered again after each re-shift) cannot hold the parse forever: beyond
    // this many calls the recovery event is no longer offered.
    int64_t OfferLimit = 0;
    int64_t OffersMade = 0;
    bool ReportFlag = true;       // rsResync: no report since the last shift
  };
  TLzParseStep PushState(TLzParseRun& Run);
  TLzParseStep FindNextAction(TLzParseRun& Run);
  TLzParseStep Reduce(TLzParseRun& Run);
  TLzParseStep ReduceByCopy(TLzParseRun& Run, const TLzYyRule& Rule);
  // The reduction's record for the hook and the action; no request yet.
  void BeginReduction(const TLzParseRun& Run);
  // Pops Rule's right-hand side and goes to the goto target of its left side.
  void PopRule(TLzParseRun& Run, const TLzYyRule& Rule);
  TLzParseStep Shift(TLzParseRun& Run);
  void PassOnShiftedValue(TLzParseRun& Run);
  TLzParseStep SyntaxError(TLzParseRun& Run);
  // Syntax-error sub-steps: the recovery event's answer (True: read again,
  // Next holds the step), then the profile's recovery style.
  bool OfferToHandler(TLzParseRun& Run, TLzParseStep& Next);
  TLzParseStep RecoverByResync(TLzParseRun& Run);
  TLzParseStep RecoverByErrorToken(TLzParseRun& Run);
  // Ends the run with Result.
  static TLzParseStep Finish(TLzParseRun& Run, int32_t Result) {
    Run.Result = Result;
    return psDone;
  }
  void FetchLookahead();
  void EnsureEndToken();
  // At the end of the input: a statement's list (a view of the script's
  // tokens) gets an end token made only when read, CurrentToken then nil;
  // after a syntax error, and in any other list, it is made at once
  // (EnsureEndToken). TakeUnmadeEnd makes it for the error steps.
  void NoteEndOfInput();
  void TakeUnmadeEnd();
  bool FEndLazy = true;  // no syntax error in this parse yet
  void MarkSkipped(int32_t From, int32_t To);
  TSourceToken* FirstSkippedToken(bool Popped, int32_t Depth, int32_t OldDepth);
  void AbortNotice();
  int32_t Overflow();

  // State stack of the running parse, entries 1..depth (nil between parses),
  // and the vector that holds it; both stacks have room for entries below
  // FStackRoom.
  int32_t* FStates = nullptr;
  std::vector<int32_t>* FStateStore = nullptr;
  int32_t FStackRoom = 0;
  // Gives both stacks room for entry Depth.
  void GrowStacks(int32_t Depth);
  // The state stack kept between parses (KeepStacks).
  std::vector<int32_t> FKeptStates;
};

// The typed layer: the value stack of the dialect's value record. The record
// has at least a token slot (TSourceToken* token) and a node slot (node, a
// pointer to a node class with AddToken or GetTokenList()). A flat record (trivially
// copyable, at most kYyValueBytes) lies in cells of kYyValueBytes that the
// loop copies without a call; any other record goes through the virtual value
// operations.
template <class YYSType>
class TLzGrammarParser : public TLzTableParser {
 public:
  using TValue = YYSType;
  static constexpr bool kFlatValues =
      std::is_trivially_copyable_v<YYSType> && sizeof(YYSType) <= kYyValueBytes &&
      alignof(YYSType) <= alignof(std::max_align_t);

  TLzGrammarParser(TLzComponent* AOwner, const TLzGrammarProfile& AProfile)
      : TLzTableParser(AOwner, AProfile) {}

  int32_t yyparse() override {
    // The value stack of the call, made small and grown with the parse; freed
    // when the call ends, so a parsed statement keeps no stack. A parser that
    // keeps its stacks lends the outermost call the stack of the last one.
    TFrame frame;
    const bool kept = KeepStacks && FFrame == nullptr;
    if (kept) frame.Values.swap(FKeptValues);
    if (frame.Values.size() < kYyInitialStackSize + 1) frame.Values.resize(kYyInitialStackSize + 1);
    struct TReset {
      TLzGrammarParser& Self;
      TFrame* Outer;
      TLzFlatValues OuterFlat;
      TFrame& Frame;
      bool Kept;
      ~TReset() {
        Self.FFrame = Outer;
        Self.FFlat = OuterFlat;
        if (!Kept) return;
        // The entries name nodes and tokens of the statement just parsed; a
        // flat record holds nothing to free and is written before it is read.
        if constexpr (!kFlatValues) Frame.Values.clear();
        Self.FKeptValues.swap(Frame.Values);
      }
    } reset{*this, FFrame, FFlat, frame, kept};
    FFrame = &frame;
    if constexpr (kFlatValues) {
      static const TCell blank{};
      FFlat.Cells = reinterpret_cast<std::byte*>(frame.Values.data());
      FFlat.Result = reinterpret_cast<std::byte*>(&frame.Result);
      FFlat.Undo = reinterpret_cast<std::byte*>(&frame.Undo);
      FFlat.Blank = reinterpret_cast<const std::byte*>(&blank);
      FFlat.TokenOffset = offsetof(YYSType, token);
    } else {
      FFlat = TLzFlatValues{};
    }
    return RunParseLoop();
  }

 protected:
  // $$ and $k of the running rule action: YYV(k - length).
  YYSType& YYVal() { return Get(FFrame->Result); }
  YYSType& YYV(int32_t Offset) {
    // A rule's symbols lie at or below the top entry, for which the pushes
    // made room: a flat record's cell is read without a check.
    if constexpr (kFlatValues) {
      return reinterpret_cast<TCell*>(FFlat.Cells)[ReductionDepth + Offset].Value;
    } else {
      return Value(ReductionDepth + Offset);
    }
  }

  void PushValue(int32_t Depth) override { Value(Depth) = YYVal(); }
  void TakeLookaheadValue() override {
    YYVal() = YYSType();
    YYVal().token = CurrentToken;
  }
  void SaveUndoValue() override { FFrame->Undo = FFrame->Result; }
  void RestoreUndoValue() override { FFrame->Result = FFrame->Undo; }
  TSourceToken* ValueToken(int32_t Depth) override {
    return Value(Depth).token;
  }
  void AppendToResultNode(TSourceToken* Token) override {
    auto* node = YYVal().node;
    if (node == nullptr || Token == nullptr) return;
    if constexpr (requires { node->AddToken(Token); }) node->AddToken(Token);
    else node->GetTokenList()->Add(Token);
  }
  void GrowValues(size_t Entries) override {
    std::vector<TCell>& values = FFrame->Values;
    if (values.size() < Entries) values.resize(Entries);
    if constexpr (kFlatValues) FFlat.Cells = reinterpret_cast<std::byte*>(values.data());
  }

 private:
  // A flat record in a cell of kYyValueBytes (copied whole), any other as it is.
  union TFlatCell {
    TFlatCell() : Value() {}
    YYSType Value;
    std::byte Bytes[kYyValueBytes];
  };
  using TCell = std::conditional_t<kFlatValues, TFlatCell, YYSType>;
  static YYSType& Get(TCell& Cell) {
    if constexpr (kFlatValues) {
      return Cell.Value;
    } else {
      return Cell;
    }
  }
  // The value stack grows with the parse depth (most statements stay shallow), up to
  // the entries of the deepest stack the loop allows.
  struct TFrame {
    std::vector<TCell> Values;
    TCell Result{};
    TCell Undo{};
  };
  YYSType& Value(int32_t Depth) {
    const size_t i = static_cast<size_t>(Depth);
    if (i >= FFrame->Values.size()) [[unlikely]]
      GrowFor(i);
    return Get(FFrame->Values[i]);
  }
  [[gnu::noinline]] void GrowFor(size_t Index) {
    const size_t size = FFrame->Values.size();
    GrowValues(std::max(Index + 1, std::min(size * 2 + 16, size_t{kYyStackSize} + 1)));
  }
  TFrame* FFrame = nullptr;
  // The value stack kept between parses (KeepStacks).
  std::vector<TCell> FKeptValues;
};
