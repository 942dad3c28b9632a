// The type library tessaro_ao as data: enumerations, records, aliases, dual
// interfaces with their members in vtable order (dispatch identifiers, parameter
// types and the call that reaches the C++ member), event interfaces and coclasses.
// IDispatch, registration and the dump all read this one description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/com/com.h"

enum class TlbKind : uint8_t { Void, I4, UI4, Bool, Bstr, Variant, Enum, Interface, Coclass, Pointer };

struct TlbType {
  TlbKind kind;
  const char* name;  // enumeration, interface, coclass or pointed-to type
};

enum class TlbDir : uint8_t { In, Out, InOut, RetVal };

struct TlbParam {
  TlbType type;
  const char* name;
  TlbDir dir;
};

enum class TlbMemberKind : uint8_t { Method, PropGet, PropPut };

// Calls the member on Self (the object's IDispatch) with the arguments of an Invoke.
using TlbThunk = HRESULT (*)(IDispatch* Self, DISPPARAMS* Params, VARIANT* Result);

struct TlbMember {
  const char* name;
  DISPID dispid;
  TlbMemberKind kind;
  uint8_t paramCount;
  TlbParam params[5];
  TlbThunk thunk;  // null for event members
};

struct TlbInterface {
  const char* name;
  GUID iid;
  const TlbInterface* parent;  // null: derived from IDispatch (or a dispatch interface)
  const char* help;            // empty when none
  std::span<const TlbMember> members;
  bool isEvent;
};

struct TlbEnumValue {
  const char* name;
  int32_t value;
};

struct TlbEnum {
  const char* name;
  GUID guid;
  const TlbEnumValue* values;
  size_t count;
};

struct TlbField {
  const char* name;
  TlbType type;
  uint32_t offset;
};

struct TlbRecord {
  const char* name;
  GUID guid;
  uint32_t size;
  std::span<const TlbField> fields;
};

struct TlbAlias {
  const char* name;
  GUID guid;
  TlbType target;
};

struct TlbCoclass {
  const char* name;
  GUID clsid;
  const TlbInterface* defaultInterface;
  const TlbInterface* source;  // event interface; null when none
  const char* help;
};

struct TlbLibrary {
  const char* name;
  GUID libid;
  uint16_t major;
  uint16_t minor;
  uint32_t lcid;
  std::span<const TlbEnum> enums;
  std::span<const TlbRecord> records;
  std::span<const TlbAlias> aliases;
  std::span<const TlbInterface* const> interfaces;
  std::span<const TlbInterface* const> eventInterfaces;
  std::span<const TlbCoclass> coclasses;
};

const TlbLibrary& TessaroTypeLibrary();

// Lookups by name (exact) in the library.
const TlbInterface* FindTlbInterface(std::string_view Name);
const TlbCoclass* FindTlbCoclass(std::string_view Name);
const TlbCoclass* FindTlbCoclass(const CLSID& Clsid);

// A readable listing of the whole library, one declaration per line.
std::string DumpTypeLibrary();

// A GUID from its braced text at compile time.
constexpr GUID Guid(const char (&t)[39]) {
  auto hex = [&](int pos) {
    auto d = [](char c) {
      return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10;
    };
    return static_cast<uint32_t>(d(t[pos]) * 16 + d(t[pos + 1]));
  };
  GUID g{};
  g.Data1 = (hex(1) << 24) | (hex(3) << 16) | (hex(5) << 8) | hex(7);
  g.Data2 = static_cast<uint16_t>((hex(10) << 8) | hex(12));
  g.Data3 = static_cast<uint16_t>((hex(15) << 8) | hex(17));
  g.Data4[0] = static_cast<uint8_t>(hex(20));
  g.Data4[1] = static_cast<uint8_t>(hex(22));
  for (int i = 0; i < 6; ++i) g.Data4[2 + i] = static_cast<uint8_t>(hex(25 + 2 * i));
  return g;
}
