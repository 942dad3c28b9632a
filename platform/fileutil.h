// Files by UTF-16 path. Paths are converted to UTF-8 for the operating system;
// a path holding a NUL character names no file.
#pragma once

#include <string>
#include <string_view>

#include "platform/wstr.h"

// True when path names an existing file (not a folder).
bool FileExists(const WideString& path);
// The folder part of path: everything up to and including the last '/'; empty when
// the path has none.
WideString ExtractFilePath(const WideString& path);
// Reads the whole file into out. On failure returns false, leaves out empty and,
// when error is given, stores a message naming the file and the reason.
bool ReadFileBytes(const WideString& path, std::string& out, WideString* error = nullptr);
// Creates or replaces the file with bytes. On failure returns false and, when error
// is given, stores a message naming the file and the reason.
bool WriteFileBytes(const WideString& path, std::string_view bytes, WideString* error = nullptr);
