/*
 * Runs one script line at a time. RunLine tokenizes the line, skips blank lines and comments, and
 * hands the command to Assign or Invoke. Invoke finds the object of OBJ.MEMBER in objects_, builds
 * the arguments with MakeArg and calls DispatchCall; Print writes a printed result. Every failure
 * ends in Complain, which writes "line N:" with the message to err_ and counts the line. RunLine
 * resets lineFailed_ for each line.
 */
#include "examples/client_script.h"

#include <cstdio>
#include <string>

#include "platform/com/comregistry.h"
#include "platform/wstr.h"

namespace tessaro_client {

// Splits a line into words and quoted strings; nullopt with an error message on a bad string.
std::optional<std::vector<Token>> Tokenize(const std::string& line, std::string& error) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    // An unquoted word also ends at a double quote, so a"b" gives the word a and then the string
    // b.
    if (line[i] != '"') {
      const size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"') ++i;
      tokens.push_back({line.substr(start, i - start), false});
      continue;
    }
    Token t{"", true};
    ++i;
    bool closed = false;
    while (i < line.size()) {
      const char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      if (c != '\\') {
        t.text += c;
        continue;
      }
      // A backslash as the line's last character leaves closed false, and the line fails as an
      // unterminated string.
      if (i >= line.size()) break;
      const char e = line[i++];
      switch (e) {
        case 'r': t.text += '\r'; break;
        case 'n': t.text += '\n'; break;
        case 't': t.text += '\t'; break;
        case '"': t.text += '"'; break;
        case '\\': t.text += '\\'; break;
        case 'u': {
          if (i + 4 > line.size()) {
            error = "bad \\u escape";
            return std::nullopt;
          }
          char16_t unit = 0;
          for (int k = 0; k < 4; ++k) {
            const char h = line[i++];
            int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
                  : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            if (d < 0) {
              error = "bad \\u escape";
              return std::nullopt;
            }
            unit = static_cast<char16_t>(unit * 16 + d);
          }
          t.text += WideToUtf8(std::u16string(1, unit));
          break;
        }
        default:
          error = std::string("unknown escape \\") + e;
          return std::nullopt;
      }
    }
    if (!closed) {
      error = "unterminated string";
      return std::nullopt;
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

// Why an object could not be made, where the registration is the cause: the
// registration file that was read, and how a server gets registered.
std::string CreateFailure(HRESULT hr) {
  const std::string file = comregistry::RegistryPath();
  const std::string how = " (register the server with tessaro_client --register LIBRARY)";
  // The HRESULT is cast to unsigned so it can be matched against these codes; any other code gets
  // an empty string, so the message has no registration hint.
  switch (static_cast<uint32_t>(hr)) {
    case static_cast<uint32_t>(CO_E_CLASSSTRING):
      return ": not registered in " + file + how;
    case static_cast<uint32_t>(REGDB_E_CLASSNOTREG):
      return ": its class has no server in " + file + how;
    case static_cast<uint32_t>(CO_E_DLLNOTFOUND):
      return ": the server library that " + file + " names cannot be loaded" + how;
    default:
      return "";
  }
}

// What a failure of the dispatch step itself means.
std::string DispatchFailure(HRESULT hr) {
  switch (static_cast<uint32_t>(hr)) {
    // Used only when the failed call gave no error description; any code not listed here reads
    // "call failed".
    case 0x80020006u: return "unknown member";
    case 0x80020003u: return "member cannot be used so";
    case 0x80020005u: return "argument of the wrong type";
    case 0x8002000Eu: return "wrong number of arguments";
    default: return "call failed";
  }
}

void Client::RunLine(const std::string& raw, int number) {
  line_ = number;
  lineFailed_ = false;
  std::string error;
  const auto tokens = Tokenize(raw, error);
  if (!tokens) return Complain(error);
  // Only an unquoted first word starting with '#' is a comment; a quoted "#x" is taken as a
  // command and fails as unknown.
  if (tokens->empty() || (!(*tokens)[0].quoted && (*tokens)[0].text.rfind('#', 0) == 0)) return;
  const std::vector<Token>& t = *tokens;
  const std::string& command = t[0].text;
  if (command == "obj") return Assign(t);
  if (command == "get" || command == "call" || command == "print" || command == "put") {
    if (t.size() < 2) return Complain(command + " needs OBJ.MEMBER");
    // get and print ask for a property read or a method call, so a member of either kind works;
    // call asks for a method only.
    const uint16_t flags = command == "put"    ? DISPATCH_PROPERTYPUT
                           : command == "call" ? DISPATCH_METHOD
                                               : DISPATCH_PROPERTYGET | DISPATCH_METHOD;
    // put hands every token after OBJ.MEMBER to Invoke as an argument, so the value is simply the
    // last argument.
    if (command == "put" && t.size() < 3) return Complain("put needs a value");
    Variant result;
    if (Invoke(t, 1, flags, result) && command == "print") Print(result);
    return;
  }
  Complain("unknown command " + command);
}

// obj NAME = create PROGID | obj NAME = get/call OBJ.MEMBER ARG...
void Client::Assign(const std::vector<Token>& t) {
  // Tokens must be: obj, NAME, "=", then create, get or call; a NAME already in objects_ is bound
  // to the new object.
  if (t.size() < 4 || t[2].text != "=") return Complain("expected: obj NAME = create|get|call ...");
  const std::string& name = t[1].text;
  const std::string& how = t[3].text;
  if (how == "create") {
    if (t.size() != 5) return Complain("expected: obj NAME = create PROGID");
    CLSID clsid{};
    // If the programmatic identifier cannot be resolved, creation is skipped, and that hr is the
    // one CreateFailure explains.
    HRESULT hr = CLSIDFromProgID(Utf8ToWide(t[4].text), &clsid);
    ComPtr<IDispatch> object;
    if (Succeeded(hr)) hr = CoCreateInstance(clsid, nullptr, IID_IDispatch, object.OutVoid());
    if (Failed(hr)) return Failure(hr, u"cannot create " + Utf8ToWide(t[4].text) + Utf8ToWide(CreateFailure(hr)));
    objects_[name] = object;
    return;
  }
  if (how != "get" && how != "call") return Complain("expected create, get or call after =");
  if (t.size() < 5) return Complain(how + " needs OBJ.MEMBER");
  Variant result;
  if (!Invoke(t, 4, how == "get" ? DISPATCH_PROPERTYGET | DISPATCH_METHOD : DISPATCH_METHOD, result)) return;
  if (result.vt != VT_DISPATCH) return Complain(t[4].text + " gave no object");
  // The added reference is the one objects_ keeps, apart from the one result holds.
  if (result.pdispVal != nullptr) result.pdispVal->AddRef();
  objects_[name] = ComPtr<IDispatch>(result.pdispVal);
}

// Calls t[at] (OBJ.MEMBER) with the arguments after it; false after a failure.
bool Client::Invoke(const std::vector<Token>& t, size_t at, uint16_t flags, Variant& result) {
  const std::string& target = t[at].text;
  const size_t dot = target.find('.');
  // Only the first dot splits the target: "a.b.c" calls member "b.c" of object a. A quoted target
  // is rejected even if it has a dot.
  if (t[at].quoted || dot == std::string::npos) {
    Complain("expected OBJ.MEMBER, not " + target);
    return false;
  }
  const auto object = objects_.find(target.substr(0, dot));
  if (object == objects_.end()) {
    Complain("unknown object " + target.substr(0, dot));
    return false;
  }
  // Arguments are the tokens after the target, in order; MakeArg has already complained when it
  // returns false.
  std::vector<Variant> args(t.size() - at - 1);
  for (size_t k = 0; k < args.size(); ++k)
    if (!MakeArg(t[at + 1 + k], args[k])) return false;
  std::vector<VARIANT> raw(args.begin(), args.end());
  EXCEPINFO e{};
  const HRESULT hr = DispatchCall(object->second.Get(), Utf8ToWide(target.substr(dot + 1)), flags, raw.data(),
                                  static_cast<uint32_t>(raw.size()), &result, &e);
  // The description is copied before ClearExcepInfo frees it. An empty description falls back to
  // the DispatchFailure text and the target.
  const std::u16string description(BstrView(e.bstrDescription));
  ClearExcepInfo(&e);
  if (Failed(hr)) {
    Failure(hr, description.empty() ? Utf8ToWide(DispatchFailure(hr)) + u": " + Utf8ToWide(target) : description);
    return false;
  }
  return true;
}

bool Client::MakeArg(const Token& token, Variant& v) {
  if (token.quoted) {
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(Utf8ToWide(token.text));
    return true;
  }
  const std::string& s = token.text;
  // A leading minus is allowed. "-" alone or "12a" is not a number and is looked up as an object
  // name. stoll throws on far too many digits, and "3000000000" parses but exceeds INT32_MAX; both
  // reach the range complaint.
  const size_t digits = !s.empty() && s[0] == '-' ? 1 : 0;
  if (s.size() > digits && s.find_first_not_of("0123456789", digits) == std::string::npos) {
    try {
      const long long n = std::stoll(s);
      if (n >= INT32_MIN && n <= INT32_MAX) {
        v.vt = VT_I4;
        v.lVal = static_cast<int32_t>(n);
        return true;
      }
    } catch (const std::exception&) {
    }
    Complain("integer out of range: " + s);
    return false;
  }
  const auto object = objects_.find(s);
  if (object == objects_.end()) {
    Complain("unknown object " + s);
    return false;
  }
  v.vt = VT_DISPATCH;
  v.pdispVal = object->second.Get();
  // The argument takes its own reference to the object in objects_.
  if (v.pdispVal != nullptr) v.pdispVal->AddRef();
  return true;
}

void Client::Print(const VARIANT& v) {
  switch (v.vt) {
    case VT_EMPTY: out_ << "(empty)\n"; return;
    case VT_I4: out_ << v.lVal << "\n"; return;
    case VT_BOOL: out_ << v.boolVal << "\n"; return;
    case VT_DISPATCH: out_ << (v.pdispVal != nullptr ? "(object)" : "(nothing)") << "\n"; return;
    case VT_BSTR: {
      // Line breaks of the text become this system's.
      std::string text = WideToUtf8(BstrView(v.bstrVal));
      std::string lines;
      for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
      out_ << lines;
      // Each printed text ends with exactly one added newline at most; an empty string prints an
      // empty line.
      if (lines.empty() || lines.back() != '\n') out_ << "\n";
      return;
    }
    default: out_ << "(variant of type " << v.vt << ")\n";
  }
}

void Client::Failure(HRESULT hr, const std::u16string& description) {
  char code[16];
  // The code is printed as eight zero-padded uppercase hex digits of the unsigned value.
  std::snprintf(code, sizeof code, "0x%08X", static_cast<uint32_t>(hr));
  Complain(std::string("error ") + code + ": " + WideToUtf8(description));
}

void Client::Complain(const std::string& message) {
  // A line with several complaints is counted once in failedLines_.
  if (!lineFailed_) ++failedLines_;
  lineFailed_ = true;
  // Flushing only when the two streams differ keeps earlier output ahead of the complaint when
  // both reach one place.
  if (&err_ != &out_) out_.flush();
  err_ << "line " << line_ << ": " << message << "\n";
  err_.flush();
}

}  // namespace tessaro_client
