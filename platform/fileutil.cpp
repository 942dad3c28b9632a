#include "platform/fileutil.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileutil {

bool ToOsPath(const WideString& path, std::string& out) {
  if (path.empty() || path.find(u'\0') != WideString::npos) return false;
  out = WideToUtf8(path);
  return true;
}

void SetError(WideString* error, const char* what, const WideString& path, int err) {
  if (error == nullptr) return;
  *error = Utf8ToWide(what) + u" \"" + path + u"\". " + Utf8ToWide(std::strerror(err));
}

}  // namespace fileutil

bool FileExists(const WideString& path) {
  std::string os;
  if (!fileutil::ToOsPath(path, os)) return false;
  struct stat st;
  return ::stat(os.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

WideString ExtractFilePath(const WideString& path) {
  const size_t slash = path.rfind(u'/');
  return slash == WideString::npos ? WideString() : path.substr(0, slash + 1);
}

bool ReadFileBytes(const WideString& path, std::string& out, WideString* error) {
  out.clear();
  std::string os;
  if (!fileutil::ToOsPath(path, os)) {
    fileutil::SetError(error, "Cannot open file", path, ENOENT);
    return false;
  }
  const int fd = ::open(os.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    fileutil::SetError(error, "Cannot open file", path, errno);
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    fileutil::SetError(error, "Cannot open file", path, EISDIR);
    return false;
  }
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      out.clear();
      fileutil::SetError(error, "Cannot read file", path, err);
      return false;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

bool WriteFileBytes(const WideString& path, std::string_view bytes, WideString* error) {
  std::string os;
  if (!fileutil::ToOsPath(path, os)) {
    fileutil::SetError(error, "Cannot create file", path, ENOENT);
    return false;
  }
  const int fd = ::open(os.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    fileutil::SetError(error, "Cannot create file", path, errno);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      fileutil::SetError(error, "Cannot write file", path, err);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    fileutil::SetError(error, "Cannot write file", path, errno);
    return false;
  }
  return true;
}
