// Scratch files for the platform tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/wstr.h"

namespace platform_test {

// A fresh folder for one test, removed when the test ends.
class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(testing::TempDir()) /
            ("tessaro_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  WideString File(const std::string& name) const { return Utf8ToWide((path_ / name).string()); }
  WideString Dir() const { return Utf8ToWide(path_.string()); }

 private:
  std::filesystem::path path_;
};

}  // namespace platform_test
