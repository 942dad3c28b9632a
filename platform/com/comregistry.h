// The registration file: a tree of keys (paths such as
// "HKEY_CLASSES_ROOT\CLSID\{...}\InprocServer32"), each with named text values;
// the empty name is the key's default value.
//
// The file's path is the environment variable TESSARO_COM_REGISTRY when set,
// else ~/.tessaro/registry.ini. A read reads the file again only when it is no
// longer the file last read (another inode, size or time); each change writes it
// back whole (through a temporary file renamed over it). Key paths and value names
// match without regard to ASCII case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace comregistry {

// The path of the registration file.
std::string RegistryPath();

// The value, if the key and value exist.
std::optional<std::u16string> ReadValue(std::u16string_view Key, std::u16string_view Name = {});
// Creates the key (and its parents' entries are implied) and sets the value.
bool WriteValue(std::u16string_view Key, std::u16string_view Name, std::u16string_view Value);
// Writes several values at once: one read and one write of the file.
struct Entry {
  std::u16string Key;
  std::u16string Name;
  std::u16string Value;
};
bool WriteValues(const std::vector<Entry>& Entries);
// Deletes each key with every key below it; true also when a key did not exist.
bool DeleteTrees(const std::vector<std::u16string>& Keys);
bool KeyExists(std::u16string_view Key);

// Seconds added to the clock that tells whether the file is old enough for its keys
// to be kept; a test moves it instead of waiting for the file's time to age.
void SetClockOffset(int Seconds);

}  // namespace comregistry
