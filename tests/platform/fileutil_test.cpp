#include <gtest/gtest.h>

#include "platform/fileutil.h"
#include "platform_test_util.h"

namespace fileutil_test {

TEST(FileUtil, ExtractFilePath) {
  const struct {
    const char16_t* path;
    const char16_t* dir;
  } cases[] = {
      {u"/tmp/a/b.sql", u"/tmp/a/"},
      {u"b.sql", u""},
      {u"/b.sql", u"/"},
      {u"dir/", u"dir/"},
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractFilePath(c.path), c.dir) << WideToUtf8(c.path);
}

TEST(FileUtil, WriteReadAndExists) {
  platform_test::ScratchDir dir;
  const WideString path = dir.File("caf\xC3\xA9.txt");  // a non-ASCII name
  EXPECT_FALSE(FileExists(path));
  const std::string bytes("a\0b\xFF", 4);
  ASSERT_TRUE(WriteFileBytes(path, bytes));
  EXPECT_TRUE(FileExists(path));
  std::string read;
  ASSERT_TRUE(ReadFileBytes(path, read));
  EXPECT_EQ(read, bytes);
  ASSERT_TRUE(WriteFileBytes(path, ""));  // replaces, not appends
  ASSERT_TRUE(ReadFileBytes(path, read));
  EXPECT_TRUE(read.empty());
}

TEST(FileUtil, FailuresAreReported) {
  platform_test::ScratchDir dir;
  std::string read = "stale";
  WideString error;
  EXPECT_FALSE(ReadFileBytes(dir.File("missing.txt"), read, &error));
  EXPECT_TRUE(read.empty());
  EXPECT_NE(error.find(u"missing.txt"), WideString::npos);
  EXPECT_FALSE(FileExists(dir.Dir()));  // a folder is no file
  EXPECT_FALSE(ReadFileBytes(dir.Dir(), read));
  error.clear();
  EXPECT_FALSE(WriteFileBytes(dir.File("no/such/folder/x.txt"), "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(WriteFileBytes(u"", "x"));
  // A NUL inside the path must not silently name a shorter path.
  ASSERT_TRUE(WriteFileBytes(dir.File("a"), "x"));
  EXPECT_FALSE(FileExists(dir.File("a") + WideString(1, u'\0') + u"b"));
  EXPECT_FALSE(ReadFileBytes(dir.File("a") + WideString(1, u'\0') + u"b", read));
}

}  // namespace fileutil_test
