// The corpus the benchmarks read: every script of ../shared/corpus/<dialect>, in
// name order, decoded by its byte-order mark.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/codepage.h"
#include "platform/wstr.h"

namespace benchcorpus {

// Empty when the corpus is absent.
inline std::vector<WideString> LoadCorpus(const char* dialect) {
  std::vector<WideString> texts;
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / dialect;
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(dir)) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    texts.push_back(DecodeTextByBom(buffer.str()));
  }
  return texts;
}

}  // namespace benchcorpus
