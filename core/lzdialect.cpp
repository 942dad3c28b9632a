#include "core/lzdialect.h"

#include "core/tessaro.h"

void TLzDialect::Tokenize(TCustomTessaro& Driver) const { Driver.TokenizeGeneric(); }

std::unique_ptr<TLzDriverStatements> TLzDialect::NewStatementPart(
    TCustomTessaro& /*Driver*/) const {
  return nullptr;
}
