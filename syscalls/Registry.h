#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The predefined root keys of the registry.
enum APIRegistryRoots : int32_t {
  HKEY_CLASSES_ROOT = int32_t(0x80000000u),
  HKEY_CURRENT_USER = int32_t(0x80000001u),
  HKEY_LOCAL_MACHINE = int32_t(0x80000002u),
  HKEY_USERS = int32_t(0x80000003u),
  HKEY_PERFORMANCE_DATA = int32_t(0x80000004u),
  HKEY_CURRENT_CONFIG = int32_t(0x80000005u),
  HKEY_DYN_DATA = int32_t(0x80000006u),
};

// The kinds of value a key holds.
enum APIRegistryValueTypes : int32_t {
  NoType = 0,
  StringType = 1,
  ExpandedStringType = 2,
  BinaryType = 3,
  DwordType = 4,
};

// Registry values and INI strings, kept in INI files of the config folder: the keys of
// HKEY_LOCAL_MACHINE in registry-machine.ini, those of HKEY_CURRENT_USER in registry-user.ini
// (a key is a section named by its path, a value an entry holding its type and data: "sz:"
// text, "dword:" eight hex digits or "hex:" bytes; an entry without such a mark is text). The
// other roots hold no keys. Texts are UTF-8 and kept whole, of any length. Every write is one
// locked, atomic rewrite of its file.
class Registry {
 public:
  // Writes the entry; a file name without a folder is one in the config folder. A failed write
  // goes unreported.
  void SaveINIString(const std::string& INIFileName, const std::string& Section, const std::string& Key,
                     const std::string& Value = {}) const;
  // The entry's text; `Default` when the file, section or entry is missing.
  std::string GetINIString(const std::string& INIFileName, const std::string& Section, const std::string& Key,
                           const std::string& Default = {}) const;

  // The names of the sub-keys of `SubKey`, in the order they were made; `KeyCount` receives
  // how many. Raises +1 when the key does not exist.
  std::vector<std::string> EnumStringKeys(int32_t hKey, const std::string& SubKey, int32_t& KeyCount) const;
  std::vector<std::string> EnumStringKeys(int32_t hKey, const std::string& SubKey) const;

  // The value read as text (up to its first zero byte, whatever its type); an empty name is the
  // key's default value. Raises +1 for a missing key and +2 for a missing value.
  std::string GetStringKey(int32_t hKey, const std::string& SubKey, const std::string& ValueName = {}) const;
  // The value as a 32-bit number: a number as stored, another value of at most 4 bytes read as
  // their little-endian number. Raises +1 for a missing key, +2 for a missing or longer value.
  int32_t GetDwordKey(int32_t hKey, const std::string& SubKey, const std::string& ValueName = {}) const;

  // Store the value, making the key as needed. Raise +3 for a root that holds no keys and +4
  // when the file cannot be written.
  void SetStringKey(int32_t hKey, const std::string& SubKey, const std::string& ValueName = {},
                    const std::string& Setting = {}) const;
  void SetDWordKey(int32_t hKey, const std::string& SubKey, const std::string& ValueName = {},
                   int32_t Setting = 0) const;
};
