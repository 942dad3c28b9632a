// The driver: the object through which a client turns SQL text into tokens,
// statements, syntax errors and formatted output.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "core/lzcomponent.h"
#include "core/lzyacclib.h"
#include "core/runarena.h"
#include "core/sourcetoken.h"
#include "core/substvars.h"
#include "core/syntaxerror.h"
#include "platform/widestrings.h"
#include "platform/wstr.h"

class TLzCustomLexer;
class TLzCustomParser;
class TLzParserFactory;
class TLzDialect;
class TCustomTessaro;
class TCustomSqlStatement;
class TLzStatementList;
class TLzField;
class TLzTable;
class TLz_Node;

// Events of the statement model that the driver hands to every statement.
using TLzStatementFieldEvent =
    std::function<void(TCustomSqlStatement* Sender, TCustomSqlStatement* Statement, TLzField* Field)>;
using TLzStatementTableEvent =
    std::function<void(TCustomSqlStatement* Sender, TCustomSqlStatement* Statement, TLzTable* Table)>;
using TLzLinkColumnEvent = std::function<void(TLz_Node* Node, TSourceToken* ColumnToken,
                                              TCustomSqlStatement* Statement)>;
using TLzTableTokenEvent = std::function<void(TLz_Node* Node, TSourceToken* TableToken,
                                              TCustomSqlStatement* Statement)>;

// The statement part of a driver: its statement list, the splitter and the
// parse run. The statement model (a library built on core) implements it and
// the driver's dialect makes it; a driver without one splits nothing.
class TLzDriverStatements {
 public:
  virtual ~TLzDriverStatements() = default;
  virtual TLzStatementList* Statements() = 0;
  virtual void ClearStatements() = 0;
  virtual int32_t SplitStatements() = 0;
  virtual void ParseStatements() = 0;
  // The statements of the last run as nodes, in order, for the layout and
  // output passes.
  virtual int32_t StatementCount() { return 0; }
  virtual TLz_Node* StatementNode(int32_t /*Index*/) { return nullptr; }
  // The text of every parsed statement rebuilt from its parse tree.
  virtual WideString TextFromParseTree() { return WideString(); }
  // A script without statements in a document of Format: its comments as
  // written, rendered as a statement's source layout is; empty without any.
  virtual WideString ScriptCommentsText(int32_t /*Format*/) { return WideString(); }
  // Takes the statement at Index out of the list; the part keeps it (its
  // tokens are the run's) and frees it with the statements of the run. Nil,
  // and nothing changed, for an index outside the list.
  virtual TCustomSqlStatement* TakeOutStatement(int32_t Index) = 0;
  // Puts a statement taken out before back at Index (-1: at the end); false,
  // and nothing changed, for any other statement or an index past the end.
  virtual bool PutBackStatement(int32_t Index, TCustomSqlStatement* Statement) = 0;
};

// Vendor codes.
constexpr uint8_t DbVMssql = 0;
constexpr uint8_t DbVOracle = 1;
constexpr uint8_t DbVMysql = 2;
constexpr uint8_t DbVAccess = 3;
constexpr uint8_t DbVGeneric = 4;
constexpr uint8_t DbVDB2 = 5;

class TCustomTessaro : public TLzComponent {
 public:
  using TNotifyEvent = std::function<void(TLzComponent* Sender)>;
  using TTokenEvent = std::function<void(TLzComponent* Sender, TSourceToken* Token)>;
  using TTokenListEvent = std::function<void(TLzComponent* Sender, TSourceTokenList* TokenList)>;
  using TRawStatementEvent = std::function<void(TLzComponent* Sender, int32_t StatementType,
                                                int32_t FirstTokenIndex, int32_t LastTokenIndex)>;

  // Fails with ETessaroError for a vendor that has no scanner.
  explicit TCustomTessaro(uint8_t Vendor);
  ~TCustomTessaro() override;

  WideString ClassName() const override { return u"TCustomTessaro"; }

  // ---- requests
  int32_t Parse() { return DoParse(); }
  int32_t CheckSyntax() { return DoParse(); }
  int32_t ParseSqlStatements() { return DoParse(); }
  int32_t GetRawSqlStatements();
  int32_t PrettyPrint() { return PrettyPrintAs(0); }
  WideString ToCSharp(const WideString& Var) { return ToCodeString(Var, 1); }
  WideString ToCSharpStringBuilder(const WideString& Var) { return ToCodeString(Var, 2); }
  WideString ToVb(const WideString& Var) { return ToCodeString(Var, 3); }
  WideString ToJava(const WideString& Var) { return ToCodeString(Var, 5); }
  WideString ToJavaStringBuffer(const WideString& Var) { return ToCodeString(Var, 6); }
  WideString ToVc(const WideString& Var) { return ToCodeString(Var, 7); }
  WideString ToPascal(const WideString& Var) { return ToCodeString(Var, 8); }
  WideString ToProc() { return ToCodeString(WideString(), 10); }
  WideString ToProCobol() { return ToCodeString(WideString(), 11); }
  // HTML formats 12..17; any other code formats as 12.
  WideString ToHtml(int32_t Format);
  WideString ToHtml2(int32_t Format);
  // RTF formats 21..23; any other code formats as 21.
  WideString ToRTF(int32_t Format);
  WideString ToCodeString(const WideString& Var, int32_t Format);

  int32_t ErrorCount() const { return FErrorCount; }
  WideString ErrorMessages() const;
  // Record Index (1..100); an empty record for an index outside the table.
  const TSyntaxError& SyntaxErrors(int32_t Index) const;
  TSourceTokenList* SourceTokenList() { return &FSourceTokenList; }
  // The statements of the last run; nil without the statement model.
  TLzStatementList* SqlStatements() {
    return StatementPart() != nullptr ? FStatements->Statements() : nullptr;
  }
  // A statement a client takes out of SqlStatements stays with the driver
  // until the next run or the driver's end (its tokens are the run's); it can
  // be put back into the list (TLzDriverStatements). Nil for an index
  // outside the list, as PutBackStatement answers false.
  TCustomSqlStatement* TakeOutStatement(int32_t Index);
  bool PutBackStatement(int32_t Index, TCustomSqlStatement* Statement);
  // Record Index (1..100) of the error table, for the writers of the table.
  TSyntaxError& ErrorRecord(int32_t Index) { return FSyntaxErrors[static_cast<size_t>(Index)]; }
  // The output of the last pretty-print; with CheckSyntaxOnly set it holds only the
  // line that says no output was made.
  TWideStringList& FormattedSqlText();
  WideString GetSqlText() const;
  void SetSqlText(const WideString& Text);
  void SetCheckSyntaxOnly(bool Value) { CheckSyntaxOnly = Value; }
  uint8_t GetVendor() const { return FVendor; }
  TLzCustomLexer* GetLexer() const { return FLexer.get(); }
  // Nil while the vendor's grammar is not available; the driver never parses with it.
  TLzCustomParser* GetParser() const { return FParser.get(); }
  TLzParserFactory* GetParserFactory() const { return FFactory.get(); }
  // The vendor's dialect: it answers every dialect-specific question of a run.
  const TLzDialect& Dialect() const { return *FDialect; }
  WideChar GetDelimiterChar() const { return FDelimiterChar; }
  const WideString& InputDirectory() const { return FInputDirectory; }
  const WideString& InputPath() const { return FInputPath; }
  // The page the formatted file is written in: the page the input file of the
  // last run was read in, else the ANSI code page (3, the thread's).
  uint32_t OutputCodePage() const { return FInputCodePage != 0 ? FInputCodePage : FOutputCodePage; }

  // ---- run steps
  // A request (DoParse, GetRawSqlStatements, PrettyPrintAs) started while
  // another one of this driver runs, from one of its events, would free the
  // run the outer one is using: it records an error and returns -1
  // (PrettyPrintAs answers the error count, never a negative number).
  int32_t DoParse();
  virtual int32_t PrettyPrintAs(int32_t Format);
  int32_t PrepareInput();
  void Tokenize();
  // Gives the scanner's buffers back between runs (a driver kept alive for
  // its statements, such as the nested parse of an executed string, then
  // holds none); the next run takes buffers again.
  void ReleaseScannerBuffers();
  // Scans the next token into Token. Records: the token goes into the list as
  // a record (its line breaks are written CR LF when its object is made),
  // else it is a token object of its own (its line breaks written at once).
  int32_t ScanNextToken(TSourceToken* Token, bool Records);
  // The lexing pass that applies no rule: every token as the scanner made it.
  void TokenizeGeneric() {
    ScanTokens([](TSourceToken*) {}, false, true);
  }
  // The skeleton of every lexing pass: scans the input token by token into the
  // token list and hands each token to Rules once it is in the list.
  // The list keeps a record of each token, and makes its object when it is
  // first read; a rule that holds a token for later holds TSourceToken::Kept.
  // A client that watches every token as it is scanned gets the objects.
  // Rules that do nothing with white space (RulesReadWhiteSpace false) are
  // not handed it: it goes into its record at once. Rules that never touch
  // the scanner, or set only a mode that rule actions read and a match in
  // place does not (RulesLeaveScanner), let it match runs of tokens in one
  // call, each handed over before the next is matched; else each token is
  // scanned on its own, so that what a rule changes in the scanner holds for
  // the next one.
  template <class TRules>
  void ScanTokens(TRules&& Rules, bool RulesReadWhiteSpace = true, bool RulesLeaveScanner = false) {
    if (OnTokenlizerToken) {
      auto token = std::make_unique<TSourceToken>();
      while (ScanNextToken(token.get(), false) > 0) {
        TSourceToken* t = token.release();
        FSourceTokenList.Add(t);
        Rules(t);
        token = std::make_unique<TSourceToken>();
      }
      return;
    }
    if (RulesLeaveScanner) {
      struct TApply final : TScannedRules {
        TApply(TCustomTessaro& ADriver, TRules& ARules, bool AReadWhiteSpace)
            : Driver(ADriver), Rules(ARules), ReadWhiteSpace(AReadWhiteSpace) {}
        void Apply(TSourceToken& Scanned) override { Driver.ListScanned(Scanned, Rules, ReadWhiteSpace); }
        TCustomTessaro& Driver;
        TRules& Rules;
        bool ReadWhiteSpace;
      } apply(*this, Rules, RulesReadWhiteSpace);
      ScanInRuns(apply);
      return;
    }
    TSourceToken scanned;
    while (ScanNextToken(&scanned, true) > 0) ListScanned(scanned, Rules, RulesReadWhiteSpace);
  }
  // Nearest token before Index that is not a line break, white space or comment.
  TSourceToken* PrevSignificantToken(int32_t Index) const;
  // Recodes a token as a SQL*Plus or DB2 command-line token.
  static void MakeCommandLineToken(TSourceToken* Token);
  // Scans Text with a new scanner of this vendor into TokenList, without merging,
  // vendor rules or events. New tokens are owned by Owner; pass no Owner when the list
  // owns its tokens. Faults come back as ETessaroError "In ParseStrToTokenList:...".
  void ParseStrToTokenList(TLzComponent* Owner, const WideString& Text, uint8_t CodeSource,
                           TSourceTokenList* TokenList);

  // ---- error table
  int32_t NewErrorRecord();
  bool RecordParserError(uint8_t Kind, const WideString& Hint, const WideString& TokenText,
                         int32_t Line, int32_t Column);
  // A fault while formatting or writing the XML, recorded as the error
  // "formatting failed: " and the fault's text (nil: an unknown fault).
  void RecordFormattingFault(const std::exception* Fault) noexcept;
  // Offered a token the grammar cannot take: a keyword is retried as an identifier.
  void DefaultParserTokenError(TLzCustomParser* Sender, TSourceToken*& Token, uint8_t Vendor,
                               const WideString& ExpectedTokens, uint8_t& Action,
                               int32_t& RollbackCount, bool& Reserved);

  // ---- SQL*Plus command words
  static bool IsSqlplusCommandWord(WideStringView Word);
  bool IsSqlplusCommand(WideStringView Word) const;

  virtual void ClearInputStream();

  // ---- fields
  WideString Sqlfilename;
  TWideStringList SqlText;
  WideString FormattedSqlfilename;
  bool CheckSyntaxOnly = false;
  TSubstitutionVarEvent OnSubstitutionVar;
  bool IsProcessSqlplusCmd = false;
  bool IsProcessSubstitutionVar = false;
  TTokenEvent OnTokenlizerToken;
  TRawStatementEvent OnGetRawSqlStatement;
  TLzParserTokenEvent OnParserToken;
  TLzParserTokenErrorEvent OnParserTokenError;
  TLzVariableTokenEvent OnBindVar;
  const WideString VersionId = u"2.0.10";
  const WideString VersionMsg = u"Tessaro ver2.0.10 for DB2,Oracle,MSSQL,MySQL,Access";
  TTokenEvent OnTokenlizerTokenError;
  TTokenListEvent OnAfterTokenize;
  TLzVariableTokenEvent OnSubstitutionVarToken;
  TNotifyEvent OnAfterFormat;
  TLzStatementFieldEvent OnStatementField;
  TLzStatementTableEvent OnStatementTable;
  TLzLinkColumnEvent OnLinkColumn;
  TLzTableTokenEvent OnTableToken;

 protected:
  // A scanned token into the list (a record where it can be one), handed to
  // Rules in between (white space only when RulesReadWhiteSpace).
  template <class TRules>
  void ListScanned(TSourceToken& Scanned, TRules& Rules, bool RulesReadWhiteSpace) {
    if (!RulesReadWhiteSpace && Scanned.TokenType == ttWhiteSpace && FSourceTokenList.AddListedRecord(Scanned))
      return;
    FSourceTokenList.BeginScanned(Scanned);
    try {
      Rules(&Scanned);
    } catch (...) {
      FSourceTokenList.EndScanned(Scanned, true);
      throw;
    }
    FSourceTokenList.EndScanned(Scanned, true);
  }
  // What ScanInRuns hands each token to, once it is placed.
  class TScannedRules {
   public:
    virtual void Apply(TSourceToken& Scanned) = 0;

   protected:
    ~TScannedRules() = default;
  };
  // The lexing pass's scan as the scanner's own loop over runs of tokens:
  // each token placed as ScanNextToken places it, then handed to Rules.
  void ScanInRuns(TScannedRules& Rules);
  // The steps of ScanNextToken after the scanner filled Token: joins blank
  // lines to the line break before them (false: Token is no entry of its
  // own), keeps a line's trailing white space as raw text, and numbers it.
  bool PlaceScanned(TSourceToken& Token, bool Records);

  // Steps that later stages of the pipeline fill in. Until then each does nothing and
  // answers as a run in which there was nothing to do.
  // Frees the statements of the last run.
  virtual void ClearStatements() {
    if (FStatements) FStatements->ClearStatements();
  }
  // Cuts the token list into statements; returns the error count.
  virtual int32_t SplitStatements() {
    return StatementPart() != nullptr ? FStatements->SplitStatements() : FErrorCount;
  }
  // Parses every statement of the last split, copying their errors into the table.
  virtual void ParseStatements() {
    if (StatementPart() != nullptr) FStatements->ParseStatements();
  }
  // The statement part, made by the dialect on first use.
  TLzDriverStatements* StatementPart();
  // Layout passes over the statements (core/prettyprint.cpp).
  virtual void FormatStatements(int32_t Format);
  // Builds FormattedSqlText from the statements' rendered texts.
  virtual void AssembleOutput(int32_t Format);
  // Writes FormattedSqlText to FormattedSqlfilename in the output code page.
  virtual void WriteFormattedFile();
  // The output of the last run goes: its room, emptied, for the next one.
  WideString OutputRoom();
  // Room in Text for an output of Units units: an empty room that does not
  // fit them (too small, or far too large) goes, and one a driver that ended
  // left is taken when it fits.
  void ReserveOutput(WideString& Text, size_t Units);

 public:
  // 0 when the formatted text scans to the input's significant tokens, else -1
  // with Detail naming the first difference.
  int32_t CheckFormattedText(WideString& Detail);
  void AddLineNumbers(int32_t Format);
  // XML document of the script (parses first).
  WideString XmlText() { return GetXmlText(); }
  WideString GetXmlText();
  // The parsed statements' texts rebuilt from their parse trees (no parse).
  WideString GetTextFromParseTree();

 protected:
  // Token passes of FormatStatements. MarkNoFormatRegions answers whether the
  // script holds a region that is not to be formatted.
  bool MarkNoFormatRegions();
  // Two tokens the layout writes with nothing between them that the scanner
  // would read as other tokens (an operator run: "=?", "-?", DB2's "*,")
  // get a blank between them; two glued in the source that the layout writes
  // apart, where the first read alone is another token (an operator run cut
  // before the next token's first character), stay glued.
  void KeepTokensApart();
  // A block comment that ends only because the operator characters right
  // after its "*/" belong to the same run (a run holding "*/" closes every
  // nested level, a lone "*/" one) keeps the token after it against it.
  void KeepCommentsWithTheirRuns();
  void JoinSetDeclareRuns();
  void SeparateStatements(int32_t Format);
  void KeepEmptyLinesPass();
  void AlignCommentIndents();
  void TrimLineEndSpaces();
  void RestoreNoFormatRegions();
  // Every statement is written in its source layout (after a failed layout).
  void UnmarkLaidOut();
  int32_t StatementCount() { return StatementPart() != nullptr ? FStatements->StatementCount() : 0; }
  TLz_Node* StatementNode(int32_t Index) { return FStatements->StatementNode(Index); }

  // The request bodies, run inside a request.
  int32_t RunRawSqlStatements();
  int32_t RunParse();
  // A request is running: one started now is refused.
  bool RequestRunning() const { return FRequestRunning; }
  // Records the refused request; -1.
  int32_t RefuseNestedRequest();
  // Marks the driver busy for the length of a request.
  class TRequestScope {
   public:
    explicit TRequestScope(TCustomTessaro& Driver) : FDriver(Driver) { FDriver.FRequestRunning = true; }
    ~TRequestScope() { FDriver.FRequestRunning = false; }
    TRequestScope(const TRequestScope&) = delete;
    TRequestScope& operator=(const TRequestScope&) = delete;

   private:
    TCustomTessaro& FDriver;
  };

  // Records a fault that ended a run: Prefix and the fault's message. Never
  // raises: when memory is short the run's statements and tokens are freed
  // first, and a record whose text cannot be made is kept without it.
  void RecordRunFault(const char16_t* Prefix, const std::exception& Fault) noexcept;

  // The token at the list's current position: the last token kept by the scanner pass.

  TWideStringList FFormattedSqlText;
  int32_t FErrorCount = 0;
  TSyntaxErrorArray FSyntaxErrors;
  WideString FInputDirectory;
  WideString FInputPath;
  uint8_t FVendor;
  const TLzDialect* FDialect = nullptr;
  std::unique_ptr<TLzParserFactory> FFactory;
  std::unique_ptr<TLzCustomParser> FParser;
  std::unique_ptr<TLzCustomLexer> FLexer;
  // The scanner's input: the prepared text, one CR LF after every line.
  WideString FInputStream;
  bool FPlaceholderAsIdentifier = true;
  uint32_t FOutputCodePage;
  // The page the last run's input file was read in; 0 when the text was given.
  uint32_t FInputCodePage = 0;
  WideChar FDelimiterChar;
  bool FRequestRunning = false;
  // The arena of the current run (core/runarena.h): opened by each run,
  // closed by the next one and with the driver. Declared before the tokens
  // and statements, so that it closes after they are freed.
  struct TRunArenaHolder {
    TLzRunArena* Arena = nullptr;
    TRunArenaHolder() = default;
    TRunArenaHolder(const TRunArenaHolder&) = delete;
    TRunArenaHolder& operator=(const TRunArenaHolder&) = delete;
    ~TRunArenaHolder() {
      if (Arena != nullptr) Arena->Close();
    }
    // A run inside another run (a nested parse) has none of its own: its
    // objects come from the outer run's arena.
    void Renew() {
      if (Arena != nullptr) std::exchange(Arena, nullptr)->Close();
      if (TLzRunArena::Current() == nullptr) Arena = TLzRunArena::Open();
    }
  } FRunArena;
  TSourceTokenList FSourceTokenList{true};
  // Declared after the token list: its statements go before the tokens.
  std::unique_ptr<TLzDriverStatements> FStatements;
};

// The token-error handler every driver starts with (its DefaultParserTokenError):
// one pointer, kept inside the function object that holds it, so that a copy
// (each statement of a run gets one) has nothing to free.
struct TLzDefaultTokenErrorHandler {
  TCustomTessaro* Driver;
  void operator()(TLzCustomParser* Sender, TSourceToken*& Token, uint8_t Vendor, const WideString& Expected,
                  uint8_t& Action, int32_t& Rollback, bool& Reserved) const {
    Driver->DefaultParserTokenError(Sender, Token, Vendor, Expected, Action, Rollback, Reserved);
  }
};

// A driver that nested parsers create; it adds nothing.
class TTessaro : public TCustomTessaro {
 public:
  explicit TTessaro(uint8_t Vendor) : TCustomTessaro(Vendor) {}
  WideString ClassName() const override { return u"TTessaro"; }
};
