// Builds a driver-style token list (owning, Container and ListIndex set) for
// the token and token-list tests.
#pragma once

#include <initializer_list>
#include <memory>

#include "core/sourcetoken.h"

namespace tokentest {

struct TokenSpec {
  uint8_t type;
  int32_t code;
  WideString text;
};

// Short forms of the common token kinds.
inline TokenSpec Kw(const char16_t* t) { return {ttKeyword, 301, t}; }
inline TokenSpec Id(const char16_t* t) { return {ttIdentifier, 264, t}; }
inline TokenSpec Ws(const char16_t* t = u" ") { return {ttWhiteSpace, 259, t}; }
inline TokenSpec Lb(const char16_t* t = u"\r\n") { return {ttReturn, 260, t}; }
inline TokenSpec Dh(const char16_t* t) { return {ttDoubleHyphenComment, 258, t}; }
inline TokenSpec Ss(const char16_t* t) { return {ttSlashStarComment, 257, t}; }
// A one-character token whose code is the character itself.
inline TokenSpec Ch(WideChar c, uint8_t type) { return {type, static_cast<int32_t>(c), WideString(1, c)}; }

inline TSourceToken* Append(TSourceTokenList& list, const TokenSpec& spec) {
  auto* t = new TSourceToken();
  t->TokenType = spec.type;
  t->TokenCode = spec.code;
  t->SourceCode = spec.text;
  t->SetContainer(&list);
  t->ListIndex = list.Add(t);
  return t;
}

inline std::unique_ptr<TSourceTokenList> MakeList(std::initializer_list<TokenSpec> specs) {
  auto list = std::make_unique<TSourceTokenList>(true);
  for (const TokenSpec& s : specs) Append(*list, s);
  return list;
}

}  // namespace tokentest
