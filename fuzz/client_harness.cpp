// The automation client's script language as a fuzz target: the input is a script,
// run line by line by the client against the server library, loaded the way a
// scripting host loads it (registered by path, created by programmatic identifier).
// Nothing a script says may crash or hang the client or the server; every object
// the script made is gone once the client is, so the server can unload. Each script
// starts from the default options, whatever the one before it set.
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cctype>
#include <exception>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "examples/client_script.h"
#include "fuzz/harness.h"

#ifndef TESSARO_FUZZ_SERVER
#error "TESSARO_FUZZ_SERVER names the server library"
#endif

namespace tessaro_fuzz {
namespace {

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// A private registration file, and a folder for the files a script names.
struct Sandbox {
  std::filesystem::path Root, Files;
  void* Server = nullptr;
  std::string Failure;

  Sandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaro-fuzz-client-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      Failure = "no sandbox folder";
      return;
    }
    Root = pattern;
    Files = Root / "files";
    std::error_code e;
    std::filesystem::create_directory(Files, e);
    setenv("TESSARO_COM_REGISTRY", (Root / "registry.ini").c_str(), 1);
    if (Failed(RegisterServerLibrary(TESSARO_FUZZ_SERVER, true))) {
      Failure = "registering " TESSARO_FUZZ_SERVER " failed";
      return;
    }
    Server = dlopen(TESSARO_FUZZ_SERVER, RTLD_NOW | RTLD_NOLOAD);
  }
  ~Sandbox() {
    std::error_code e;
    if (!Root.empty()) std::filesystem::remove_all(Root, e);
  }

  // Puts the server's global options back to their defaults, so that what one script
  // set does not carry over to the next: reading a configuration file that does not
  // exist applies the defaults. Fails with what the client printed.
  std::string ResetOptions() const {
    std::ostringstream said;
    tessaro_client::Client client(said);
    const std::string lines[] = {
        "obj o = create tessaro_ao.LzFmtOpt",
        "put o.ConfigFile " + Quote((Root / "no-options.ini").string()),
        "call o.ReadConfig",
        "put o.ConfigFile \"\"",
    };
    int number = 0;
    for (const std::string& line : lines) client.RunLine(line, ++number);
    return said.str().empty() ? std::string() : "resetting the options: " + said.str();
  }

  // Removes what the last script wrote.
  void Clear() const {
    std::error_code e;
    for (std::filesystem::directory_iterator it(Files, e), end; !e && it != end; it.increment(e)) {
      std::error_code r;
      std::filesystem::remove_all(it->path(), r);
    }
  }
};

Sandbox& TheSandbox() {
  static Sandbox s;
  return s;
}

bool NamesAFile(const std::string& word) {
  const size_t dot = word.find('.');
  if (dot == std::string::npos) return false;
  std::string member = word.substr(dot + 1);
  for (char& c : member) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return member.find("file") != std::string::npos;
}


// A line that reaches a member named for a file (the script's file to read, the
// formatted output's file, the options' file) has its strings turned into names
// inside the sandbox folder: a script never reads or writes a file elsewhere.
// A name that starts with "fifo" or "dir" is made there first as a pipe with no
// writer or a folder, so that scripts reach the files that cannot be read or
// written.
std::string Confine(const std::string& line, const std::filesystem::path& files) {
  std::string error;
  const auto tokens = tessaro_client::Tokenize(line, error);
  if (!tokens) return line;
  bool file = false;
  for (const tessaro_client::Token& t : *tokens)
    if (!t.quoted && NamesAFile(t.text)) file = true;
  if (!file) return line;
  std::string out;
  for (const tessaro_client::Token& t : *tokens) {
    if (!out.empty()) out += ' ';
    if (!t.quoted) {
      out += t.text;
      continue;
    }
    std::string name = t.text;
    for (char& c : name)
      if (c == '/' || c == '\\' || c == '\0') c = '_';
    const std::filesystem::path path = files / ("f" + name);
    std::error_code e;
    if (name.rfind("fifo", 0) == 0 && !std::filesystem::exists(path, e))
      ::mkfifo(path.c_str(), 0600);
    else if (name.rfind("dir", 0) == 0)
      std::filesystem::create_directory(path, e);
    out += Quote(name.empty() ? name : path.string());
  }
  return out;
}

}  // namespace

std::string RunClientInput(const uint8_t* Data, size_t Size) {
  Sandbox& sandbox = TheSandbox();
  if (!sandbox.Failure.empty()) return sandbox.Failure;
  std::string failure = sandbox.ResetOptions();
  if (!failure.empty()) return failure;
  const std::string script(reinterpret_cast<const char*>(Data), Size);
  std::ostringstream out;
  try {
    tessaro_client::Client client(out);
    size_t start = 0;
    for (int number = 1; start < script.size(); ++number) {
      size_t end = script.find('\n', start);
      if (end == std::string::npos) end = script.size();
      client.RunLine(Confine(script.substr(start, end - start), sandbox.Files), number);
      start = end + 1;
    }
  } catch (const std::exception& e) {
    return std::string("the client threw: ") + e.what();
  } catch (...) {
    return "the client threw";
  }
  sandbox.Clear();
  if (sandbox.Server != nullptr) {
    using CanUnload = HRESULT (*)();
    auto canUnload = reinterpret_cast<CanUnload>(dlsym(sandbox.Server, "DllCanUnloadNow"));
    if (canUnload != nullptr && canUnload() != S_OK)
      return "the server still holds objects after the client released every one";
  }
  return {};
}

}  // namespace tessaro_fuzz
