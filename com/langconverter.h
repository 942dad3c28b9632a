// The language converter that the main object hands out: it only remembers the
// driver it serves; the conversions themselves are members of the main object.
#pragma once

class TCustomTessaro;

class TLzLangConverter {
 public:
  explicit TLzLangConverter(TCustomTessaro* Driver) : FDriver(Driver) {}
  const char* ClassName() const { return "TLzLangConverter"; }
  TCustomTessaro* Driver() const { return FDriver; }
  // The converter keeps no configuration of its own: reading and saving one
  // succeed at nothing and say so.
  bool ReadConfig() { return false; }
  bool SaveConfig() { return false; }

 private:
  TCustomTessaro* FDriver;  // not owned
};
