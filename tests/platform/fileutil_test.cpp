#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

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

// What is not a regular file is neither read nor written, and answers at once
// (a pipe with no writer or reader would make open wait for ever; a device
// would be read without end). The error names the file and the reason.
TEST(FileUtil, OnlyRegularFilesAreReadOrWritten) {
  platform_test::ScratchDir dir;
  const WideString pipe = dir.File("pipe");
  ASSERT_EQ(::mkfifo(WideToUtf8(pipe).c_str(), 0600), 0);
  const struct {
    WideString path;
    const char16_t* reason;
    bool device;
  } cases[] = {
      {dir.Dir(), u"Is a directory", false},
      {pipe, u"Not a regular file", false},
      {u"/dev/zero", u"Not a regular file", true},
      {u"/dev/urandom", u"Not a regular file", true},
      {u"/dev/full", u"Not a regular file", true},
      {u"/dev/null", u"Not a regular file", true},
  };
  for (const auto& c : cases) {
    const std::string name = WideToUtf8(c.path);
    if (c.device && !std::filesystem::exists(name)) continue;
    EXPECT_TRUE(PathExists(c.path)) << name;
    std::string read = "stale";
    WideString error;
    EXPECT_FALSE(ReadFileBytes(c.path, read, &error)) << name;
    EXPECT_TRUE(read.empty()) << name;
    EXPECT_EQ(error, u"Cannot open file \"" + c.path + u"\". " + c.reason);
    if (c.device) continue;  // a device may be written (/dev/null takes anything)
    error.clear();
    EXPECT_FALSE(WriteFileBytes(c.path, "x", &error)) << name;
    EXPECT_NE(error.find(c.path), WideString::npos) << name;
  }
  EXPECT_FALSE(PathExists(dir.File("missing")));
}

// A file larger than the limit is refused before it is read, with the limit
// in the error; the default limit (1 GB) holds for a sparse file of more.
TEST(FileUtil, FilesOverTheLimitAreRefused) {
  platform_test::ScratchDir dir;
  const WideString path = dir.File("ten.sql");
  ASSERT_TRUE(WriteFileBytes(path, "0123456789"));
  const struct {
    int64_t limit;
    bool read;
  } cases[] = {{10, true}, {11, true}, {9, false}, {0, false}, {-1, false}};
  for (const auto& c : cases) {
    std::string read;
    WideString error;
    EXPECT_EQ(ReadFileBytes(path, read, &error, c.limit), c.read) << c.limit;
    EXPECT_EQ(read, c.read ? "0123456789" : "") << c.limit;
    if (!c.read) {
      EXPECT_EQ(error, u"Cannot read file \"" + path + u"\". The file is larger than the limit of " +
                           Utf8ToWide(std::to_string(c.limit)) + u" bytes");
    }
  }
  const WideString sparse = dir.File("sparse.sql");
  std::error_code e;
  {
    const std::string name = WideToUtf8(sparse);
    ASSERT_TRUE(WriteFileBytes(sparse, ""));
    std::filesystem::resize_file(name, static_cast<uintmax_t>(kDefaultMaxReadBytes) + 1, e);
    if (e) GTEST_SKIP() << "no sparse file: " << e.message();
  }
  std::string read;
  WideString error;
  EXPECT_FALSE(ReadFileBytes(sparse, read, &error));
  EXPECT_NE(error.find(u"larger than the limit of 1073741824 bytes"), WideString::npos) << WideToUtf8(error);
}

}  // namespace fileutil_test
