/*
 * Reads, writes and tests files named by UTF-16 paths through POSIX calls, converting each path to
 * UTF-8 first. The fileutil helpers share one error form, "<what> "<path>". <reason>", written
 * only when the caller passes an error pointer. ReadFileBytes and WriteFileBytes both open through
 * OpenWithoutWaiting, which also fills st from fstat on the open descriptor, so the reader can
 * check the size before any read.
 */
#include "platform/fileutil.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileutil {

// An empty path or one holding NUL is refused, since the C string handed to the OS would end early
// or name nothing; OpenWithoutWaiting reports such a path as ENOENT and the query functions answer
// false or 0.
bool ToOsPath(const WideString& path, std::string& out) {
  if (path.empty() || path.find(u'\0') != WideString::npos) return false;
  out = WideToUtf8(path);
  return true;
}

void SetErrorText(WideString* error, const char* what, const WideString& path, const WideString& reason) {
  if (error == nullptr) return;
  *error = Utf8ToWide(what) + u" \"" + path + u"\". " + reason;
}

void SetError(WideString* error, const char* what, const WideString& path, int err) {
  SetErrorText(error, what, path, Utf8ToWide(std::strerror(err)));
}

void SetTooLarge(WideString* error, const WideString& path, int64_t maxBytes) {
  SetErrorText(error, "Cannot read file", path,
               u"The file is larger than the limit of " + Utf8ToWide(std::to_string(maxBytes)) + u" bytes");
}

// Opens path without waiting (a pipe with no writer opens at once, one with no
// reader refuses a writer) and keeps the descriptor when it is a regular file,
// or, unless RegularOnly, anything but a folder. -1 with the error stored (in
// the form "<what> "<path>". <reason>") otherwise.
int OpenWithoutWaiting(const WideString& path, int flags, bool RegularOnly, const char* what,
                       WideString* error, struct stat& st) {
  std::string os;
  if (!ToOsPath(path, os)) {
    SetError(error, what, path, ENOENT);
    return -1;
  }
  // The 0666 mode matters only when O_CREAT makes a new file, and the process umask still narrows
  // it.
  const int fd = ::open(os.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    SetError(error, what, path, errno);
    return -1;
  }
  if (::fstat(fd, &st) != 0) {
    SetError(error, what, path, errno);
    ::close(fd);
    return -1;
  }
  // Folders are refused in both modes; RegularOnly also refuses devices, pipes and sockets, which
  // get their own text because no errno value fits.
  if (S_ISDIR(st.st_mode) || (RegularOnly && !S_ISREG(st.st_mode))) {
    if (S_ISDIR(st.st_mode))
      SetError(error, what, path, EISDIR);
    else
      SetErrorText(error, what, path, u"Not a regular file");
    ::close(fd);
    return -1;
  }
  // Once open, reads and writes wait as usual.
  const int mode = ::fcntl(fd, F_GETFL);
  if (mode != -1) ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK);
  return fd;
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

bool PathExists(const WideString& path) {
  std::string os;
  if (!fileutil::ToOsPath(path, os)) return false;
  struct stat st;
  return ::stat(os.c_str(), &st) == 0;
}

// Zero covers a missing file, a bad path and anything not regular, so it cannot tell those apart
// from an empty file.
size_t RegularFileSize(const WideString& path) {
  std::string os;
  if (!fileutil::ToOsPath(path, os)) return 0;
  struct stat st;
  if (::stat(os.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return 0;
  return static_cast<size_t>(st.st_size);
}

bool ReadFileBytes(const WideString& path, std::string& out, WideString* error, int64_t maxBytes) {
  out.clear();
  struct stat st;
  const int fd = fileutil::OpenWithoutWaiting(path, O_RDONLY, true, "Cannot open file", error, st);
  if (fd < 0) return false;
  // The size from fstat is checked before reading: with maxBytes 1024, a 2000-byte file fails here
  // with nothing read and out left empty.
  if (st.st_size > maxBytes) {
    ::close(fd);
    fileutil::SetTooLarge(error, path, maxBytes);
    return false;
  }
  // st_size is only a hint for reserve; the loop reads until read returns 0, so a file that
  // changes size meanwhile is still read to its end.
  out.reserve(static_cast<size_t>(st.st_size));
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
    // A file that grows while it is read still stops at the limit.
    if (static_cast<int64_t>(out.size()) + n > maxBytes) {
      ::close(fd);
      out.clear();
      fileutil::SetTooLarge(error, path, maxBytes);
      return false;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

bool WriteFileBytes(const WideString& path, std::string_view bytes, WideString* error) {
  struct stat st;
  const int fd =
      fileutil::OpenWithoutWaiting(path, O_WRONLY | O_CREAT | O_TRUNC, false, "Cannot create file", error, st);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked; done advances by what was written and the loop
    // resumes from there, retrying on EINTR.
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
  // close can report an error from earlier writes, so its failure fails the whole call.
  if (::close(fd) != 0) {
    fileutil::SetError(error, "Cannot write file", path, errno);
    return false;
  }
  return true;
}
