// The SQL*Plus line rules, which switch the scanner's line mode as tokens are
// scanned: a command word at the start of a statement opens a command line, and
// a line break ends it unless a trailing hyphen continues it; a "/" at the start
// of a statement or in the first column, with the line ending after it, is a
// command line of its own. The text a command line writes (PROMPT, REM ...)
// opens no block comment: the scanner's text-line mode is on over it. The
// lexing pass follows them, and so does the format check's scan of the
// formatted text, so that command lines scan as they did in the input.
#pragma once

#include <cstdint>

#include "core/lzcodes.h"
#include "core/lzlexlib.h"
#include "core/sourcetoken.h"

class TSqlplusLines {
 public:
  // What a token is to the command lines.
  enum TMark : uint8_t {
    lmNone,
    lmInCommand,     // a part of the open command line
    lmCommandStart,  // the command word that opens a command line
    lmSlash,         // a "/" that is a command line when the line ends after it
    lmSlashLine,     // the line break after such a "/": the "/" is a command line
  };

  // Token was just scanned with Lexer. Before() gives the token scanned just
  // before it (nil for the first), asked only for a "/"; IsCommandWord(text)
  // tells a command word, WritesText(text) one whose line writes text.
  template <class FBefore, class FIsCommand, class FWritesText>
  TMark Step(const TSourceToken& Token, TLzCustomLexer& Lexer, FBefore&& Before,
             FIsCommand&& IsCommandWord, FWritesText&& WritesText) {
    const int32_t code = Token.TokenCode;
    if (code >= cBlockComment && code <= cWhiteSpace) return InCommand ? lmInCommand : lmNone;
    if (code == cLineBreak) return LineBreak(Lexer);
    Continuation = SemicolonOnLine = SlashPending = false;
    TMark mark = lmNone;
    if (InCommand) {
      Continuation = Token.SourceCode == u"-";
      mark = lmInCommand;
    } else {
      if (Token.TokenType == ttSemicolon) SemicolonOnLine = true;
      if (Token.TokenType == ttSlash && (AtCommandStart || InFirstColumn(Before()))) {
        SlashPending = true;
        mark = lmSlash;
      }
      if (AtCommandStart && IsCommandWord(Token.SourceCode)) {
        InCommand = true;
        TextCommand = WritesText(Token.SourceCode.View());
        Lexer.SqlPlusMode = true;
        Lexer.TextLineMode = TextCommand;
        mark = lmCommandStart;
      }
    }
    AtCommandStart = false;
    return mark;
  }

 private:
  TMark LineBreak(TLzCustomLexer& Lexer) {
    TMark mark = lmNone;
    if (InCommand) {
      if (Continuation) {
        AtCommandStart = false;
        mark = lmInCommand;
      } else {
        InCommand = false;
        AtCommandStart = true;
      }
    }
    if (SemicolonOnLine) AtCommandStart = true;
    if (SlashPending) {
      AtCommandStart = true;
      mark = lmSlashLine;
    }
    Lexer.SqlPlusMode = InCommand;
    Lexer.TextLineMode = InCommand && TextCommand;
    return mark;
  }

  // The token before a "/" is a line break that ends the line (no blank kept
  // at its end): the "/" stands in the first column.
  static bool InFirstColumn(const TSourceToken* Before) {
    return Before != nullptr && Before->TokenType == ttReturn && !Before->SourceCode.empty() &&
           Before->SourceCode.back() != u' ';
  }

  bool InCommand = false;
  bool TextCommand = false;  // the open command line writes text
  bool AtCommandStart = true;
  bool SemicolonOnLine = false;
  bool Continuation = false;
  bool SlashPending = false;
};
