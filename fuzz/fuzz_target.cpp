// libFuzzer entry of one harness (TESSARO_FUZZ_TARGET indexes kTargets). A failed check
// aborts, so libFuzzer saves the input. TESSARO_FUZZ_VENDOR=<code> keeps a run on one
// vendor: inputs of other vendors are refused and never enter the corpus.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/harness.h"

namespace {
int PinnedVendor = -1;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* v = std::getenv("TESSARO_FUZZ_VENDOR")) PinnedVendor = std::atoi(v);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (PinnedVendor >= 0 && tessaro_fuzz::InputVendor(Data, Size) != PinnedVendor) return -1;
  const std::string failure = tessaro_fuzz::kTargets[TESSARO_FUZZ_TARGET].Run(Data, Size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: %s\n", tessaro_fuzz::kTargets[TESSARO_FUZZ_TARGET].Name, failure.c_str());
    std::abort();
  }
  return 0;
}
