// Splits lower-case identifiers into the words of a dictionary file, so that
// the capitalise-each-word case option can write customername as CustomerName.
#pragma once

#include <vector>

#include "platform/wstr.h"

class TLzWordBuilder {
 public:
  TLzWordBuilder();

  // Path of the dictionary file; a relative path is taken relative to the
  // current folder. Empty until the options object hands its setting over.
  WideString DictionaryFile;
  // The words of the file in file order.
  std::vector<WideString> Dictionary;
  // The pieces of the last split, in order; the caller empties it before a split.
  std::vector<WideString> ResultList;
  // Position in Dictionary of the first word beginning with two letters a..z
  // (row: first letter, column: second letter); -1 when there is none.
  int PrefixIndex[26][26];

  // Reads DictionaryFile (ANSI text, one word a line; empty lines and lines
  // beginning with "--" are skipped). Does nothing when the file does not
  // exist; throws ETessaroError when it exists but cannot be read.
  void LoadDictionary();

  // The index range [First, Last] of the dictionary words beginning with C1 C2;
  // false when C1 or C2 is not a letter a..z or no word begins with them.
  bool GetPrefixRange(WideChar C1, WideChar C2, int& First, int& Last) const;

  // 0: Word equals Text; 1: Word is a proper prefix of Text; 2: Word sorts
  // after Text; -1: Word sorts before Text without being its prefix, or Word
  // is empty. Code units are compared as they are (case matters).
  static int CompareWord(WideStringView Word, WideStringView Text);

  // Appends the pieces of Text to ResultList (the longest dictionary word at
  // each position, else a single character) and returns how many pieces are
  // dictionary words. Loads the dictionary first when it is empty; returns 0
  // without touching ResultList while no dictionary is available.
  int SplitWords(WideStringView Text);

 private:
  void ClearPrefixIndex();
};
