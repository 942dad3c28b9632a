// The splitter of Oracle, MySQL and DB2. Their statements end at a delimiter:
// an ordinary statement at a semicolon, a SQL*Plus or command line at the end
// of its line, an Oracle PL/SQL unit at a "/" or "." line, and a MySQL or DB2
// routine at its block delimiter (the driver's delimiter once the body has a
// BEGIN, else the semicolon). The recogniser is asked only between statements.
// One member function per state; the dialect gives its traits and the
// statement types that open a unit.
#pragma once

#include <span>
#include <unordered_map>

#include "statements/splitter.h"

class TLzDelimitedSplitter : public TLzSplitter {
 public:
  // What the dialects' scripts differ in; each dialect states its own.
  struct TTraits {
    // A command line (a SQL*Plus or echo command, a "/" line) between
    // statements is a statement of its own.
    bool CommandLines = false;
    // A statement ends before a command line that follows it.
    bool CommandLineEndsStatement = false;
    // A semicolon right after another (an empty statement) is kept as a comment.
    bool EmptyStatementAsComment = false;
    // A unit is a PL/SQL unit that ends at a "/" or "." line; otherwise it is
    // a routine that ends at the block delimiter.
    bool UnitEndsAtSlashLine = false;
    // The block delimiter that ends a routine becomes a deleted comment, and
    // the semicolon that ends one is its end token; otherwise either is the
    // routine's terminator.
    bool DelimiterAsComment = false;
    // A semicolon after END ends a routine whatever the block delimiter.
    bool EndSemicolonEndsRoutine = false;
    // Besides BEGIN, the codes of the words that may open a routine's block
    // (whose body then ends at the block delimiter), and whether such a word
    // T does in a unit of UnitType, Next being the significant token after it
    // (nil at the end).
    std::span<const int32_t> BlockWords = {};
    bool (*OpensBlock)(int UnitType, const TSourceToken* T, const TSourceToken* Next) = nullptr;
  };

  // AUnitTypes: the statement types that open a unit. AKeepDelimiterTypes:
  // those of a routine whose body keeps the block delimiter the last routine
  // left (a routine's body otherwise starts with the semicolon).
  TLzDelimitedSplitter(TLzDriverStatementModel& AModel, const TTraits& ATraits,
                       std::span<const uint16_t> AUnitTypes,
                       std::span<const uint16_t> AKeepDelimiterTypes = {});

 protected:
  // Splitter states.
  enum : uint8_t {
    ssCommandLine = 1,
    ssStatement = 2,
    ssUnit = 3,
    ssUnknown = 4,
  };

  void Step(TSourceToken* T, int I) override;
  bool StepBlank(TLzTokenRecord& Blank, int I) override;

  // ---- States
  void Between(TSourceToken* T);
  void InCommandLine(TSourceToken* T);
  void InStatement(TSourceToken* T, int I);
  void InUnknown(TSourceToken* T);
  // A PL/SQL unit, up to its "/" or "." line.
  void InPlsqlUnit(TSourceToken* T, int I);
  // A routine, up to its block delimiter.
  void InRoutine(TSourceToken* T, int I);

  // ---- Steps
  // Type is one of Types.
  static bool IsOneOf(int Type, std::span<const uint16_t> Types);
  // T (at index I) opens a routine's block by the dialect's traits.
  bool OpensBlock(const TSourceToken* T, int I) const;
  // A word glued to the delimiter (END@) takes the code of the word.
  void RecodeGlued(TSourceToken* T) const;

 private:
  const TTraits FTraits;
  // A statement may end before a command line: the traits say so and the
  // list holds one (or a client's handler, which may change tokens, runs
  // during the split). Else no statement looks ahead for one.
  const bool FCommandLineMayFollow;
  const std::span<const uint16_t> FUnitTypes;
  const std::span<const uint16_t> FKeepDelimiterTypes;
  const WideChar FDriverDelimiter;
  TLzCustomLexer* const FLexer;
  // The open command line writes text (the dialect tells by its command word).
  bool FCommandWritesText = false;
  // The code of a line's word inside a PL/SQL unit, found once per text in a
  // split (the keyword table does not change while it runs): code, keyword
  // class, and whether it is a keyword.
  struct TUnitWord {
    int32_t Code;
    uint8_t Class;
    bool Found;
  };
  std::unordered_map<WideString, TUnitWord> FUnitWords;
  // Inside a routine: the significant token before PrevSignificant, whether
  // its block has begun, and the label written before that BEGIN.
  TSourceToken* FBeforePrevSignificant = nullptr;
  bool FBlockBegun = false;
  WideString FBlockLabel;
  // Blocks and CASEs open inside the routine: END; ends the routine only when
  // it closes the last of them, not a nested block or a CASE expression.
  int FOpenBlocks = 0;
  // Counts the blocks and CASEs that T opens or closes.
  void CountOpenBlocks(const TSourceToken* T);
  // The routine ends here: its block state is forgotten.
  void EndRoutine();
  // The code of Word by the scanner's first-to-last keyword search.
  int32_t UnitWordCode(const WideString& Word);
};
