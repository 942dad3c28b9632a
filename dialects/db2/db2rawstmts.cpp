/*
 * Constructs the two raw DB2 statement classes and prints a dummy statement as its node's own
 * tokens, the first as written and each later one after a blank.
 */
#include "dialects/db2/db2rawstmts.h"

#include "core/sourcetoken.h"

TDb2DummyStmt::TDb2DummyStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}
TDb2ValuesIntoStmt::TDb2ValuesIntoStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

void TDb2DummyStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2DummyStmt>();
  if (n == nullptr) return;
  bool first = true;
  if (n->TokenList != nullptr)
    for (TSourceToken* t : n->TokenList) {
      if (first)
        L.Cat(t);
      else
        L.Sp(t);
      first = false;
    }
  EndForm(L);
}
