// Case-insensitive comparison and case mapping of UTF-16 text.
//
// Case mapping is 1:1 per UTF-16 code unit, so lengths and columns never change.
// CompareTextInvariant gives the order of every keyword table and sorted word list:
// units are compared after upper-case folding, with punctuation and symbols ('_', '@',
// '$', '#', ...) before digits and digits before letters; a proper prefix sorts first.
#pragma once

#include "platform/wstr.h"

// -1, 0 or 1. Case-insensitive; 0 exactly when both texts are equal after upper-casing.
int CompareTextInvariant(WideStringView a, WideStringView b);
// Negative, 0 or positive. Case-insensitive comparison of names and words.
int CompareWideText(WideStringView a, WideStringView b);
// CompareWideText(a, b) == 0.
bool SameWideText(WideStringView a, WideStringView b);

// Simple case mapping of one code unit; a unit whose mapping would leave the
// Basic Multilingual Plane, and every surrogate, stays as it is.
WideChar WideUpperChar(WideChar c);
WideChar WideLowerChar(WideChar c);
// The whole text mapped unit by unit; the result has the length of the input.
WideString WideUpperCaseText(WideStringView text);
WideString WideLowerCaseText(WideStringView text);
