// Code pages: conversion between UTF-16 and byte encodings, and decoding by byte-order mark.
//
// The "ANSI code page" is Windows-1252 unless SetDefaultAnsiCodePage changed it.
// Supported pages: 1252 (Windows Latin 1), 28591 (ISO 8859-1), 65001 (UTF-8),
// 1200 (UTF-16 LE) and 1201 (UTF-16 BE); 0 and 3 stand for the default ANSI page.
// Conversions never drop text: what a page cannot hold becomes '?', and malformed
// input becomes U+FFFD. An unsupported page raises ETessaroError.
#pragma once

#include <string>
#include <string_view>

#include "platform/wstr.h"

constexpr unsigned CP_ACP = 0;          // the default ANSI code page
constexpr unsigned CP_THREAD_ACP = 3;   // the same, as the thread's ANSI code page
constexpr unsigned CP_WINDOWS_1252 = 1252;
constexpr unsigned CP_LATIN1 = 28591;
constexpr unsigned CP_UTF8 = 65001;
constexpr unsigned CP_UTF16LE = 1200;
constexpr unsigned CP_UTF16BE = 1201;

// The page that CP_ACP and CP_THREAD_ACP stand for; 1252 at start.
unsigned DefaultAnsiCodePage();
// Makes codePage the default ANSI page. False (and nothing changes) for a page that is
// not supported or that is UTF-16, which cannot serve as an ANSI page.
bool SetDefaultAnsiCodePage(unsigned codePage);
// True for the pages listed above (0 and 3 included).
bool IsCodePageSupported(unsigned codePage);

// Bytes in codePage (0 = default ANSI) to UTF-16. No byte-order mark is removed.
WideString AnsiToWide(std::string_view bytes, unsigned codePage = CP_ACP);
// UTF-16 to bytes in codePage (0 = default ANSI); a character the page cannot hold
// becomes '?' (one per character, a surrogate pair counting as one). No byte-order mark.
std::string WideToAnsi(WideStringView text, unsigned codePage = CP_ACP);

// CP_UTF16LE, CP_UTF16BE or CP_UTF8 when bytes begin with that byte-order mark, else 0.
unsigned BomCodePage(std::string_view bytes);
// The byte-order mark of CP_UTF16LE, CP_UTF16BE or CP_UTF8; empty for any other page.
std::string_view ByteOrderMark(unsigned codePage);
// UTF-16 LE, UTF-16 BE or UTF-8 by byte-order mark (the mark is dropped); without a
// mark the bytes are read in the default ANSI code page.
WideString DecodeTextByBom(std::string_view bytes);
