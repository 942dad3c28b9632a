// The script language of the automation client: one call per line, objects created
// by programmatic identifier and their members reached by name only, through
// IDispatch. tessaro_client runs script files with it; the fuzz target of the
// client feeds it arbitrary scripts.
//
//   obj NAME = create PROGID           make an object
//   obj NAME = get OBJ.MEMBER [ARG...]  keep an object result
//   obj NAME = call OBJ.MEMBER [ARG...]
//   get OBJ.MEMBER [ARG...]            read a property (nothing is printed)
//   put OBJ.MEMBER [ARG...] VALUE      write a property
//   call OBJ.MEMBER [ARG...]           call a method, ignoring its result
//   print OBJ.MEMBER [ARG...]          read a property or call a method and print the result
//   # comment
// Arguments are strings in double quotes (escapes \r \n \t \" \\ \uXXXX),
// integers, or names of obj variables. A failing line writes "line N: " and what
// went wrong (a failing call: its result code in hexadecimal and the error
// description) to the error stream, and the script goes on.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/com/com.h"

namespace tessaro_client {

struct Token {
  std::string text;  // a word, or a string's value (UTF-8)
  bool quoted = false;
};

// Splits a line into words and quoted strings; nullopt with an error message on a bad string.
std::optional<std::vector<Token>> Tokenize(const std::string& line, std::string& error);

// Runs script lines one at a time, writing what they print to out and every
// complaint to err (out is flushed first, so that the two keep their order when
// they reach one place); the objects it made are released when it is destroyed.
class Client {
 public:
  explicit Client(std::ostream& out) : out_(out), err_(out) {}
  Client(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  void RunLine(const std::string& raw, int number);
  // The number of lines that failed so far.
  int FailedLines() const { return failedLines_; }

 private:
  void Assign(const std::vector<Token>& t);
  bool Invoke(const std::vector<Token>& t, size_t at, uint16_t flags, Variant& result);
  bool MakeArg(const Token& token, Variant& v);
  void Print(const VARIANT& v);
  void Failure(HRESULT hr, const std::u16string& description);
  void Complain(const std::string& message);

  std::ostream& out_;
  std::ostream& err_;
  int line_ = 0;
  int failedLines_ = 0;
  bool lineFailed_ = false;
  std::map<std::string, ComPtr<IDispatch>> objects_;
};

}  // namespace tessaro_client
