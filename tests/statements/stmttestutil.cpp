/*
 * Defines the probe statement class; its constructor hands vendor and class to the base.
 */
#include "stmttestutil.h"

namespace stmttest {

LZ_DEFINE_STATEMENT_CLASS(TProbeStatement, 0)

TProbeStatement::TProbeStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

}  // namespace stmttest
