// Code pages: conversion between UTF-16 and byte encodings, and decoding by byte-order mark.
//
// The "ANSI code page" follows the process locale, as a Windows thread's follows
// its locale: UTF-8 under a UTF-8 locale and under the plain C (POSIX) locale,
// 1252 or 28591 where the locale names that code set, UTF-8 for a code set this
// layer does not know; SetDefaultAnsiCodePage overrides it.
// Supported pages: 1252 (Windows Latin 1), 28591 (ISO 8859-1), 65001 (UTF-8),
// 1200 (UTF-16 LE) and 1201 (UTF-16 BE); 0 and 3 stand for the default ANSI page.
// Conversions never drop text: what a page cannot hold becomes '?', and malformed
// input becomes U+FFFD. An unsupported page raises ETessaroError. Text files
// without a byte-order mark that are not valid in the ANSI page (UTF-8 is the one
// page where bytes can be invalid) are read as Windows-1252, which keeps every byte.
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

// The page that CP_ACP and CP_THREAD_ACP stand for: the one SetDefaultAnsiCodePage
// made the default, else the process locale's page (ProcessLocaleCodePage), found
// once, on first use.
unsigned DefaultAnsiCodePage();
// Makes codePage the default ANSI page; CP_ACP (or CP_THREAD_ACP) makes it follow
// the process locale again, found anew on next use. False (and nothing changes) for
// a page that is not supported or that is UTF-16, which cannot serve as an ANSI page.
bool SetDefaultAnsiCodePage(unsigned codePage);
// The page of a locale, by its name ("en_US.UTF-8", "de_DE.ISO-8859-1@euro", "C"):
// 65001 for "C", "POSIX", an empty name and the UTF-8 and ASCII code sets, 1252
// for CP1252 (Windows-1252), 28591 for ISO-8859-1 (Latin-1); 0 for any other code
// set. A name without a code set ("de_DE") has the one the system's locale of that
// name uses, 0 when the system has no such locale.
unsigned LocaleCodePage(std::string_view localeName);
// The page of the process locale: the C library's character locale when the
// program chose one other than C or POSIX, else the locale the environment names
// (LC_ALL, else LC_CTYPE, else LANG, as setlocale(LC_CTYPE, "") takes it); UTF-8
// where LocaleCodePage gives 0.
unsigned ProcessLocaleCodePage();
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
// True when bytes are text of codePage (0 = default ANSI): well-formed UTF-8 for
// 65001 (no overlong form, surrogate or value past U+10FFFF), an even count for
// UTF-16; any bytes for the one-byte pages.
bool IsValidInCodePage(std::string_view bytes, unsigned codePage = CP_ACP);
// The bytes of a text file without a byte-order mark: read in the default ANSI
// page, or, when they are not valid there, in Windows-1252, so that no byte is
// lost. readIn (when given) receives the page they were read in.
WideString DecodeAnsiText(std::string_view bytes, unsigned* readIn = nullptr);
// UTF-16 LE, UTF-16 BE or UTF-8 by byte-order mark (the mark is dropped); without a
// mark, DecodeAnsiText. readIn (when given) receives the page the text was read in.
WideString DecodeTextByBom(std::string_view bytes, unsigned* readIn = nullptr);
// DecodeTextByBom into Out, whose room a text in UTF-8 uses again.
void DecodeTextByBomInto(std::string_view bytes, unsigned* readIn, WideString& Out);
