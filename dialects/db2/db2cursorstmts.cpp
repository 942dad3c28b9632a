/*
 * Prints the OPEN, FETCH and CLOSE cursor statements word by word from their grammar roots, and
 * each prints nothing when the root is of another type. The Names helper writes host-variable
 * lists: a walk visits every name and separator, while the text adds one blank and then the names
 * joined by their separators. FETCH's ApplyLinebreaks puts INTO on its own line, as its TextForm
 * does.
 */
#include "dialects/db2/db2cursorstmts.h"

#include "core/sourcetoken.h"
#include "statements/nodelistops.h"

namespace db2cursorstmts_cpp {

// A list of names: each after its separator in a walk; in both texts the
// names' pretty texts joined by their separators, no blanks.
void Names(TLzTextForm& L, TLz_List* List) {
  if (List == nullptr) return;
  // A walk must visit each token, so the names are fed one by one instead of as joined text.
  if (L.Walk()) {
    EnumTokenList(List, true, [&L](TLzVisitedAbs* Item) { L.Cat(Item); });
    return;
  }
  L.Str(u" ").Str(ListToPrettyText(List, false));
}

}  // namespace db2cursorstmts_cpp

using namespace db2cursorstmts_cpp;

#define TESSARO_DB2_CONSTRUCTOR(Cls) \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TESSARO_DB2_CONSTRUCTOR(TDb2CloseCursorStmt)
TESSARO_DB2_CONSTRUCTOR(TDb2OpenCursorStmt)
TESSARO_DB2_CONSTRUCTOR(TDb2FetchCursorStmt)

void TDb2CloseCursorStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2CloseCursorStmt>();
  if (n == nullptr) return;
  L.Cat(n->CloseKeyword).Sp(n->CursorName);
  // RELEASE is printed only together with WITH.
  if (n->WithKeyword != nullptr) L.Sp(n->WithKeyword).Sp(n->ReleaseKeyword);
  EndForm(L);
}

void TDb2OpenCursorStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2OpenCursorStmt>();
  if (n == nullptr) return;
  L.Cat(n->OpenKeyword).Sp(n->CursorName);
  if (n->UsingKeyword != nullptr) {
    L.Sp(n->UsingKeyword);
    Names(L, n->UsingList);
    // DESCRIPTOR is looked at only inside the USING branch.
    if (n->DescriptorKeyword != nullptr) L.Sp(n->DescriptorKeyword).Sp(n->DescriptorName);
  }
  EndForm(L);
}

void TDb2FetchCursorStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2FetchCursorStmt>();
  if (n == nullptr) return;
  L.Cat(n->FetchKeyword).Opt(n->FromKeyword).Sp(n->CursorName);
  if (n->IntoKeyword != nullptr) {
    L.Line(n->IntoKeyword);
    Names(L, n->IntoList);
  }
  if (n->UsingKeyword != nullptr) L.Line(n->UsingKeyword).Sp(n->DescriptorKeyword).Sp(n->DescriptorName);
  EndForm(L);
}

void TDb2FetchCursorStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2FetchCursorStmt>();
  if (n != nullptr && n->IntoKeyword != nullptr) n->IntoKeyword->SetLinebreaksBefore(1);
}
