/*
 * Builds the pieces that drive the test grammar: token-name tables, a keyword map, a grammar
 * profile for each recovery style, the parser with its error sink and pre-action hook, a scanner,
 * and a keyword-retry handler. LexYaccTest turns text into a token list, looking words up in
 * Keywords() so their codes match the grammar tables. A parser built from YaccTestProfile then
 * reads that list. CollectErrors must be called before parsing for Errors to fill.
 * RetryKeywordAsIdentifier is meant to be installed as the driver's keyword-as-identifier handler.
 */
#include "tests/core/yacctestparser.h"

#include <cctype>
#include <map>

namespace yacctestparser {

// Display names by token code; codes below 256 are the character itself, e.g. 44 for ','.
const TLzTokenName TokenNames[] = {
    {u"Identifier", 264}, {u"Select", 301}, {u"From", 329},  {u"Where", 317}, {u"And", 319},
    {u"Or", 320},         {u"Not", 321},    {u"CASE", 316},  {u"END", 313},   {u"BEGIN", 351},
    {u"TRAN", 978},       {u"Number", 263}, {u",", 44},      {u"(", 40},      {u")", 41},
    {u"-", 45},           {u"+", 43},       {u"*", 42},      {u"/", 47},      {u"-", 45},
    {u"k1", 1011},        {u"k2", 1012},    {u"k3", 1013},   {u"k4", 1014},   {u"k5", 1015},
    {u"k6", 1016},        {u"k7", 1017},    {u"k8", 1018},   {u"k9", 1019},   {u"k10", 1020},
    {u"k11", 1021},       {u"k12", 1022},   {u"k13", 1023},  {u"k14", 1024},  {u"k15", 1025},
    {u"k16", 1026},
};

// Second name table: consulted after the first, within the same limit.
const TLzTokenName ExtraTokenNames[] = {
    {u"skipnow", 1004},
};

// Keyed by upper-case spelling, because LexYaccTest upper-cases each word before the lookup. The
// function-local static is built once, on first call.
const std::map<std::string, int32_t>& Keywords() {
  static const std::map<std::string, int32_t> words = {
      {"SELECT", 301}, {"END", 313},        {"CASE", 316},     {"WHERE", 317},   {"AND", 319},
      {"OR", 320},     {"NOT", 321},        {"FROM", 329},     {"ORDER", 333},   {"BEGIN", 351},
      {"PROC", 477},   {"IDENTITY", 526},   {"TRANSACTION", 923}, {"TRAN", 978},
      {"ACCEPTNOW", 1001}, {"ABORTNOW", 1002}, {"FAILNOW", 1003}, {"SKIPNOW", 1004},
      {"K1", 1011},  {"K2", 1012},  {"K3", 1013},  {"K4", 1014},  {"K5", 1015},  {"K6", 1016},
      {"K7", 1017},  {"K8", 1018},  {"K9", 1019},  {"K10", 1020}, {"K11", 1021}, {"K12", 1022},
      {"K13", 1023}, {"K14", 1024}, {"K15", 1025}, {"K16", 1026}, {"ABORTTOKEN", 1112},
      {"CMDLINE", 273},
  };
  return words;
}

}  // namespace yacctestparser

// Under rsErrorToken the profile offers abort token 1112, gives 0 for empty input and -1 on
// failure, and keeps block notes. Other styles give 1 for both results. rsResync alone turns off
// command-line skipping and the end-of-input name.
TLzGrammarProfile YaccTestProfile(TLzRecoveryStyle Style) {
  TLzGrammarProfile p{};
  p.Tables = &YaccTestTables;
  p.Recovery = Style;
  p.AbortToken = 1112;
  p.OfferAbortToken = Style == rsErrorToken;
  p.SkipCommandLines = Style != rsResync;
  p.BindVariableAsIdentifier = true;
  p.EmptyResult = Style == rsErrorToken ? 0 : 1;
  p.FailResult = Style == rsErrorToken ? -1 : 1;
  p.AbortNotices = Style == rsErrorToken;
  // Static, so the pointer stored in BlockNotes stays valid after the function returns.
  static const TLzBlockKeywords blocks{351, 316, 313, 923, 978};
  p.BlockNotes = Style == rsErrorToken ? &blocks : nullptr;
  p.NameEndOfInput = Style != rsResync;
  p.TokenNames = yacctestparser::TokenNames;
  p.TokenNameCount = static_cast<int32_t>(std::size(yacctestparser::TokenNames));
  p.ExtraTokenNames = yacctestparser::ExtraTokenNames;
  p.ExtraTokenNameCount = static_cast<int32_t>(std::size(yacctestparser::ExtraTokenNames));
  return p;
}

TLzParserYaccTest::TLzParserYaccTest(TLzRecoveryStyle Style)
    : TLzParserYaccTest(YaccTestProfile(Style)) {}

TLzParserYaccTest::TLzParserYaccTest(const TLzGrammarProfile& Profile)
    : TLzGrammarParser<yacctestYYSType>(nullptr, Profile) {}

void TLzParserYaccTest::CollectErrors() {
  // Returns true after recording each error, so every syntax error reported reaches Errors.
  OnSyntaxError = [this](uint8_t Kind, const WideString& Hint, const WideString& TokenText,
                         int32_t Line, int32_t Column) {
    Errors.push_back({Kind, Hint, TokenText, Line, Column});
    return true;
  };
}

void TLzParserYaccTest::BeforeRuleAction() {
  // With ClearSlots off, an action sees whatever node and token the driver left in the slots of
  // $$.
  if (ClearSlots) {
    YYVal().node = nullptr;
    YYVal().token = nullptr;
  }
}

std::unique_ptr<TSourceTokenList> LexYaccTest(const WideString& Text) {
  auto list = std::make_unique<TSourceTokenList>(true);
  int32_t line = 1;
  int32_t column = 1;
  size_t i = 0;
  // Reads the text at i before advancing i and column. XPosition holds the line and YPosition the
  // column.
  auto add = [&](size_t length, uint8_t type, int32_t code) {
    auto* t = new TSourceToken();
    t->SourceCode = Text.substr(i, length);
    t->TokenType = type;
    t->TokenCode = code;
    t->XPosition = line;
    t->YPosition = column;
    t->SetContainer(list.get());
    t->ListIndex = list->Add(t);
    i += length;
    column += static_cast<int32_t>(length);
  };
  // The check below 128 keeps wide characters away from std::isalnum. '@' counts as a word
  // character.
  auto isWord = [](WideChar c) { return c < 128 && (std::isalnum(c) || c == '_' || c == '@'); };
  while (i < Text.size()) {
    WideChar c = Text[i];
    if (c == u'\n') {
      add(1, ttReturn, 260);
      ++line;
      column = 1;
    } else if (c == u' ') {
      size_t n = 1;
      while (i + n < Text.size() && Text[i + n] == u' ') ++n;
      add(n, ttWhiteSpace, 259);
    } else if (c == u'-' && i + 1 < Text.size() && Text[i + 1] == u'-') {
      size_t n = 2;
      while (i + n < Text.size() && Text[i + n] != u'\n') ++n;
      add(n, ttDoubleHyphenComment, 258);
    } else if (c == u':' && i + 1 < Text.size() && isWord(Text[i + 1])) {
      size_t n = 1;
      while (i + n < Text.size() && isWord(Text[i + n])) ++n;
      add(n, ttBindVariable, 267);
    } else if (c < 128 && std::isdigit(c)) {
      size_t n = 1;
      while (i + n < Text.size() && Text[i + n] < 128 && std::isdigit(Text[i + n])) ++n;
      add(n, ttNumber, 263);
    } else if (isWord(c)) {
      size_t n = 1;
      while (i + n < Text.size() && isWord(Text[i + n])) ++n;
      std::string word;
      // For example, "Tran" becomes "TRAN" and gets code 978, while "foo" finds no entry and
      // becomes identifier 264.
      for (size_t k = 0; k < n; ++k) word += static_cast<char>(std::toupper(Text[i + k]));
      auto it = yacctestparser::Keywords().find(word);
      if (it != yacctestparser::Keywords().end())
        add(n, ttKeyword, it->second);
      else
        add(n, ttIdentifier, 264);
    } else {
      // The token code is the character code itself, e.g. 59 for ';'.
      uint8_t type = c == u';' ? ttSemicolon : c == u'(' ? ttLeftParenthesis
                   : c == u')' ? ttRightParenthesis : c == u',' ? ttComma : ttOtherChar;
      add(1, type, static_cast<int32_t>(c));
    }
  }
  return list;
}

void RetryKeywordAsIdentifier(TLzCustomParser* /*Sender*/, TSourceToken*& Token, uint8_t Vendor,
                              const WideString& /*Expected*/, uint8_t& Answer,
                              int32_t& BackupCount, bool& /*Rollback*/) {
  // Only codes of 300 or more are retried, so CMDLINE (273) and NUMBER (263) never are. IDENTITY
  // (526) under vendor 0 and a null token get Answer 0. Otherwise the token becomes identifier
  // 264, and BackupCount 1 makes it be read again.
  if (Token != nullptr && Token->TokenCode >= 300 && !(Token->TokenCode == 526 && Vendor == 0)) {
    Token->TokenCode = 264;
    Token->TokenType = ttIdentifier;
    Answer = 1;
    BackupCount = 1;
  } else {
    Answer = 0;
  }
}
