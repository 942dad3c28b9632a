// An automation client that drives the server the way a scripting host does:
// objects are created by programmatic identifier and their members reached by
// name only, through IDispatch (the script language: client_script.h).
//
//   tessaro_client [--register LIBRARY | --unregister LIBRARY] [SCRIPT]
//
// The script is a file, or standard input when none or "-" is named. What the
// script prints goes to standard output, what failed to standard error; the exit
// status is 1 when any line of the script failed, 0 when none did.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "examples/client_script.h"

namespace tessaro_client {

int Main(int argc, char** argv) {
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--register" || arg == "--unregister") && i + 1 < argc) {
      const HRESULT hr = RegisterServerLibrary(argv[++i], arg == "--register");
      if (Failed(hr)) {
        std::fprintf(stderr, "%s %s failed: 0x%08X\n", arg.c_str() + 2, argv[i], static_cast<uint32_t>(hr));
        return 1;
      }
    } else if (script.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
      script = arg;
    } else {
      std::fprintf(stderr, "usage: %s [--register LIBRARY | --unregister LIBRARY] [SCRIPT]\n", argv[0]);
      return 2;
    }
  }
  std::ifstream file;
  std::istream* in = &std::cin;
  if (!script.empty() && script != "-") {
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "cannot read %s\n", script.c_str());
      return 1;
    }
    in = &file;
  } else if (script.empty() && argc > 1) {
    return 0;  // registration only
  }
  Client client(std::cout, std::cerr);
  std::string line;
  for (int number = 1; std::getline(*in, line); ++number) client.RunLine(line, number);
  std::cout.flush();
  return client.FailedLines() > 0 ? 1 : 0;
}

}  // namespace tessaro_client

int main(int argc, char** argv) { return tessaro_client::Main(argc, argv); }
