// The parser of the engine's test grammar (tests/core/yacctest.y) and a small
// scanner that turns test text into a driver-style token list.
#pragma once

#include <memory>
#include <vector>

#include "core/lzyacclib.h"
#include "core/sourcetoken.h"

// Stands in for a node: the skip request appends tokens to its token list.
struct TYaccTestNode {
  TSourceTokenList Tokens;
  TSourceTokenList* GetTokenList() { return &Tokens; }
};

struct yacctestYYSType {
  TYaccTestNode* node = nullptr;
  TSourceToken* token = nullptr;
  WideString text;
};

extern const TLzGrammarTables YaccTestTables;

// The profile of the test grammar under a given recovery style. With
// rsErrorToken it is the SQL Server loop's profile; the other styles are those
// of the other dialects.
TLzGrammarProfile YaccTestProfile(TLzRecoveryStyle Style);

// A record of the error sink.
struct TYaccTestError {
  uint8_t Kind;
  WideString Hint;
  WideString TokenText;
  int32_t Line;
  int32_t Column;
};

class TLzParserYaccTest : public TLzGrammarParser<yacctestYYSType> {
 public:
  explicit TLzParserYaccTest(TLzRecoveryStyle Style = rsErrorToken);
  explicit TLzParserYaccTest(const TLzGrammarProfile& Profile);

  WideString ClassName() const override { return u"TLzParserYaccTest"; }

  // Installs an error sink that collects into Errors.
  void CollectErrors();

  WideString RootText;
  int ErrorStatements = 0;
  // Look-ahead seen by the action of primary: IDENT (a default reduction).
  std::vector<int32_t> LookaheadsAtName;
  // Whether the token slot of $$ was set when the action of primary: NUMBER ran.
  std::vector<bool> SlotsSeen;
  // Clear the node and token slots of $$ before every action (the SQL Server loop does).
  bool ClearSlots = true;
  TYaccTestNode SkipNode;
  std::vector<TYaccTestError> Errors;

 protected:
  void RunRuleAction(int32_t Rule) override;
  void BeforeRuleAction() override;
};

// Scans test text: words (keywords of the test grammar by name, else IDENT),
// numbers, '--' comments to the end of the line, blanks, line breaks and single
// characters. Lines and columns count from 1.
std::unique_ptr<TSourceTokenList> LexYaccTest(const WideString& Text);

// The driver's keyword-as-identifier handler: a keyword (code 300 or more,
// except IDENTITY under SQL Server) becomes an identifier and is read again.
void RetryKeywordAsIdentifier(TLzCustomParser* Sender, TSourceToken*& Token, uint8_t Vendor,
                              const WideString& Expected, uint8_t& Answer, int32_t& BackupCount,
                              bool& Rollback);
