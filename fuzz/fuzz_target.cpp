// libFuzzer entry of the harness named TESSARO_FUZZ_TARGET (a row of kTargets). A failed
// check aborts, so libFuzzer saves the input. TESSARO_FUZZ_VENDOR=<code> keeps a run on
// one vendor: inputs of other vendors are refused and never enter the corpus, as are
// the inputs a harness leaves unchecked.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/harness.h"

namespace {
const tessaro_fuzz::Target* Harness = nullptr;
int PinnedVendor = -1;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const tessaro_fuzz::Target& t : tessaro_fuzz::kTargets)
    if (std::strcmp(t.Name, TESSARO_FUZZ_TARGET) == 0) Harness = &t;
  if (Harness == nullptr) {
    std::fprintf(stderr, "no harness named %s\n", TESSARO_FUZZ_TARGET);
    std::abort();
  }
  if (const char* v = std::getenv("TESSARO_FUZZ_VENDOR"); v != nullptr && *v != 0) PinnedVendor = std::atoi(v);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (PinnedVendor >= 0 && tessaro_fuzz::InputVendor(Data, Size) != PinnedVendor) return -1;
  tessaro_fuzz::InputUnchecked = false;
  const std::string failure = Harness->Run(Data, Size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: %s\n", Harness->Name, failure.c_str());
    std::abort();
  }
  return tessaro_fuzz::InputUnchecked ? -1 : 0;
}
