// The dialects the binaries hold, in registration order: each one's folder
// name (also the name of its tests and corpus folders) and its dialect object.
// The list comes from TESSARO_DIALECTS (cmake/Tessaro.cmake).
#pragma once

#include <span>

#include "core/lzdialect.h"

struct TLzDialectEntry {
  const char* Folder;
  const TLzDialect* Dialect;
};

std::span<const TLzDialectEntry> DialectList();
