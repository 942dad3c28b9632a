// Files by UTF-16 path. Paths are converted to UTF-8 for the operating system;
// a path holding a NUL character names no file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/wstr.h"

// The largest file ReadFileBytes reads unless told otherwise: 1 GB (2^30 bytes).
inline constexpr int64_t kDefaultMaxReadBytes = int64_t{1} << 30;

// True when path names an existing file (not a folder).
bool FileExists(const WideString& path);
// True when something exists at path: a file, a folder, a device, a pipe.
bool PathExists(const WideString& path);
// The size in bytes of the regular file at path; 0 for anything else.
size_t RegularFileSize(const WideString& path);
// The folder part of path: everything up to and including the last '/'; empty when
// the path has none.
WideString ExtractFilePath(const WideString& path);
// Reads the whole file into out. Only a regular file of at most maxBytes bytes is
// read: a folder, a device, a pipe or a socket is refused (opened without waiting
// for a writer), and so is a larger file, before anything is read. On failure
// returns false, leaves out empty and, when error is given, stores a message
// naming the file and the reason.
bool ReadFileBytes(const WideString& path, std::string& out, WideString* error = nullptr,
                   int64_t maxBytes = kDefaultMaxReadBytes);
// Creates or replaces the file with bytes. The file is opened without waiting
// for a reader: a pipe that has none is refused at once. On failure returns
// false and, when error is given, stores a message naming the file and the
// reason.
bool WriteFileBytes(const WideString& path, std::string_view bytes, WideString* error = nullptr);
