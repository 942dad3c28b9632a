// Printers of SET, EXECUTE and CREATE/ALTER TRIGGER.
#include "dialects/mssql/mssqltsqlpp.h"

#include "core/texthelpers.h"
#include "dialects/mssql/mssqltsqlstmts.h"
#include "statements/common/printingscope.h"

namespace mssqltsqlpp_cpp {

// The common frame (parse when needed, nothing when the statement stays
// unparsed), then the statement's pretty composition.
template <class TStmt>
void PrintStatement(TStmt* s, WideString& Text) {
  PrintParsed(s, Text, [s] { return s->ComposeText(true); });
}

}  // namespace mssqltsqlpp_cpp

using mssqltsqlpp_cpp::PrintStatement;

void TMssqlSetPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlSet::StaticClass(), Text)) return;
  PrintStatement(static_cast<TMssqlSet*>(Node()), Text);
}

void TMssqlExecutePP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlExecute::StaticClass(), Text)) return;
  PrintStatement(static_cast<TMssqlExecute*>(Node()), Text);
}

void TMssqlCreateTriggerPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlCreateTrigger::StaticClass(), Text)) return;
  PrintStatement(static_cast<TMssqlCreateTrigger*>(Node()), Text);
}
