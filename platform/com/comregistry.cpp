#include "platform/com/comregistry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/wstr.h"

namespace comregistry {
namespace {

struct Key {
  std::u16string path;
  std::vector<std::pair<std::u16string, std::u16string>> values;
};

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; }

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

// Key equals Root or lies below it.
bool InTree(std::u16string_view key, std::u16string_view root) {
  if (key.size() < root.size() || !SameName(key.substr(0, root.size()), root)) return false;
  return key.size() == root.size() || key[root.size()] == u'\\';
}

// The file's lines: "[key]", then "name=value" with "@" naming the default value.
std::vector<Key> Parse(const std::string& path) {
  std::vector<Key> keys;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      keys.push_back({Utf8ToWide(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    const size_t eq = line.find('=');
    if (keys.empty() || eq == std::string::npos) continue;
    std::u16string name = Utf8ToWide(line.substr(0, eq));
    if (name == u"@") name.clear();
    keys.back().values.emplace_back(std::move(name), Utf8ToWide(line.substr(eq + 1)));
  }
  return keys;
}

// The keys of the file as last read, kept while the file stays the same one (device,
// inode, size and modification time): every creation of an object reads the file
// twice, and reading it is most of what a creation costs. A write replaces the file
// (a new inode), so a change by another process is read again; a write by this one
// drops the keys kept, and a file younger than a second is read every time.
struct Snapshot {
  std::string path;
  struct stat identity {};
  bool valid = false;
  std::vector<Key> keys;
};

std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

int& ClockOffset() {
  static int seconds = 0;
  return seconds;
}

Snapshot& LastRead() {
  static Snapshot s;
  return s;
}

// The current keys; the caller holds RegistryMutex.
const std::vector<Key>& Current() {
  Snapshot& s = LastRead();
  const std::string path = RegistryPath();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    s.valid = false;
    s.keys.clear();
    return s.keys;
  }
  if (!s.valid || s.path != path || !SameFile(s.identity, st)) {
    s.keys = Parse(path);
    s.path = path;
    s.identity = st;
    // File times move in coarse steps: a file changed within the last second could
    // be changed again in place without its time moving, so it is not kept.
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec += ClockOffset();
    s.valid = now.tv_sec - st.st_mtim.tv_sec > 1 && now.tv_sec - st.st_ctim.tv_sec > 1;
  }
  return s.keys;
}

std::vector<Key> Load() { return Current(); }

bool Save(const std::vector<Key>& keys) {
  LastRead().valid = false;
  const std::filesystem::path path(RegistryPath());
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ostringstream text;
  for (const Key& k : keys) {
    text << '[' << WideToUtf8(k.path) << "]\n";
    for (const auto& [name, value] : k.values)
      text << (name.empty() ? std::string("@") : WideToUtf8(name)) << '=' << WideToUtf8(value)
           << '\n';
    text << '\n';
  }
  const std::string temp = path.string() + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text.str();
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

Key* Find(std::vector<Key>& keys, std::u16string_view path) {
  for (Key& k : keys)
    if (SameName(k.path, path)) return &k;
  return nullptr;
}

const Key* Find(const std::vector<Key>& keys, std::u16string_view path) {
  for (const Key& k : keys)
    if (SameName(k.path, path)) return &k;
  return nullptr;
}

void Set(std::vector<Key>& keys, const Entry& e) {
  Key* k = Find(keys, e.Key);
  if (k == nullptr) {
    keys.push_back({e.Key, {}});
    k = &keys.back();
  }
  for (auto& [name, value] : k->values)
    if (SameName(name, e.Name)) {
      value = e.Value;
      return;
    }
  k->values.emplace_back(e.Name, e.Value);
}

}  // namespace

std::string RegistryPath() {
  if (const char* env = std::getenv("TESSARO_COM_REGISTRY"); env != nullptr && *env != '\0')
    return env;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr && *home != '\0' ? home : ".") + "/.tessaro/registry.ini";
}

std::optional<std::u16string> ReadValue(std::u16string_view Key, std::u16string_view Name) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  if (const comregistry::Key* k = Find(Current(), Key))
    for (const auto& [name, value] : k->values)
      if (SameName(name, Name)) return value;
  return std::nullopt;
}

bool WriteValue(std::u16string_view Key, std::u16string_view Name, std::u16string_view Value) {
  return WriteValues({{std::u16string(Key), std::u16string(Name), std::u16string(Value)}});
}

bool WriteValues(const std::vector<Entry>& Entries) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  std::vector<Key> keys = Load();
  for (const Entry& e : Entries) Set(keys, e);
  return Save(keys);
}

bool DeleteTrees(const std::vector<std::u16string>& Roots) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  std::vector<Key> keys = Load();
  std::erase_if(keys, [&](const Key& k) {
    for (const std::u16string& root : Roots)
      if (InTree(k.path, root)) return true;
    return false;
  });
  return Save(keys);
}

void SetClockOffset(int Seconds) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  ClockOffset() = Seconds;
}

bool KeyExists(std::u16string_view Key) {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  return Find(Current(), Key) != nullptr;
}

}  // namespace comregistry
