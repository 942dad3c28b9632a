// UTF-16 text, the library's one text type, and conversions to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

using WideChar = char16_t;
using WideString = std::u16string;
using WideStringView = std::u16string_view;

// UTF-8 to UTF-16; malformed sequences become U+FFFD.
WideString Utf8ToWide(std::string_view text);
// Utf8ToWide into Out, whose room is used again.
void Utf8ToWideInto(std::string_view text, WideString& Out);
// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string WideToUtf8(WideStringView text);
