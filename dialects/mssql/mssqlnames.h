// The SQL Server built-in function and global variable names that the
// renderers highlight.
#pragma once

#include <vector>

#include "platform/wstr.h"

// Text is a SQL Server built-in function or global variable name (any case).
bool IsMssqlBuiltinName(WideStringView Text);
// The SQL Server built-in names in the order binary search uses
// (CompareTextInvariant, ascending).
const std::vector<WideStringView>& MssqlBuiltinNames();
