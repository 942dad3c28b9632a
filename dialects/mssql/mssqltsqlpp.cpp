// Printers of SET, EXECUTE, CREATE/ALTER TRIGGER, GRANT, RAISERROR, FETCH,
// DROP TABLE and WITH ... AS.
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

// The statement's pretty text from the parse tree it has (no parse first);
// empty without one.
void PrintTree(TLzNodeStatement* S, WideString& Text) {
  Text.clear();
  if (S->Root == nullptr) return;
  TLzNestingGuard guard;
  Text = S->TextFormText(TLzTextForm::lmPretty);
}

// The pretty text of its text form, the statement parsed first.
void PrintTextForm(TLzNodeStatement* S, WideString& Text) {
  PrintParsed(S, Text, [S] { return S->TextFormText(TLzTextForm::lmPretty); });
}

}  // namespace mssqltsqlpp_cpp

using mssqltsqlpp_cpp::PrintStatement;
using mssqltsqlpp_cpp::PrintTextForm;
using mssqltsqlpp_cpp::PrintTree;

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

void TMssqlGrantPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlGrant::StaticClass(), Text)) return;
  auto* s = static_cast<TMssqlGrant*>(Node());
  s->ParsedForText();
  PrintTree(s, Text);
}

void TMssqlRaiserrorPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlRaiserror::StaticClass(), Text)) return;
  PrintTree(static_cast<TMssqlRaiserror*>(Node()), Text);
}

void TMssqlFetchPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlFetch::StaticClass(), Text)) return;
  PrintTextForm(static_cast<TMssqlFetch*>(Node()), Text);
}

void TMssqlDropTablePP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlDropTable::StaticClass(), Text)) return;
  PrintTree(static_cast<TMssqlDropTable*>(Node()), Text);
}

void TMssqlWithasPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlWithas::StaticClass(), Text)) return;
  PrintTextForm(static_cast<TMssqlWithas*>(Node()), Text);
}
