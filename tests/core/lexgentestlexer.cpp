/*
 * Runs the generated automaton with the lexgentest tables on each Scan call.
 */
#include "tests/core/lexgentestlexer.h"

#include "lexgentest_tables.h"

int32_t TLzLexgenTestLexer::Scan() { return RunAutomaton(*this, LexgenTestTables::Tables); }
