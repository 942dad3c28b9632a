// The library's one exception class: a fault with a UTF-16 message.
// Faults are caught where the work is organised and turned into recorded errors;
// none leaves the public API.
#pragma once

#include <stdexcept>

#include "platform/wstr.h"

class ETessaroError : public std::runtime_error {
 public:
  explicit ETessaroError(const WideString& message)
      : std::runtime_error(WideToUtf8(message)), message_(message) {}
  explicit ETessaroError(const std::string& message)
      : std::runtime_error(message), message_(Utf8ToWide(message)) {}
  const WideString& Message() const { return message_; }

 private:
  WideString message_;
};

// The message of a caught fault: an ETessaroError's own text, any other
// exception's what() read as UTF-8.
inline WideString FaultText(const std::exception& e) {
  if (const auto* t = dynamic_cast<const ETessaroError*>(&e)) return t->Message();
  return Utf8ToWide(e.what());
}
