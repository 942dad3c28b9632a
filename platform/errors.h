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
