#include "Registry.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "com/com_error.h"
#include "config_folder.h"
#include "ini/ini_file.h"

namespace {

constexpr int32_t kKeyNotOpened = int32_t(0x80040000u + 1);
constexpr int32_t kValueNotRead = int32_t(0x80040000u + 2);
constexpr int32_t kKeyNotCreated = int32_t(0x80040000u + 3);
constexpr int32_t kValueNotWritten = int32_t(0x80040000u + 4);

[[noreturn]] void Fail(int32_t number, const std::string& description, const char* source) {
  throw com::ComError(number, description, source);
}

// The file that holds the keys of a root; nullopt for a root that holds none.
std::optional<std::string> RootFile(int32_t hKey) {
  if (hKey == HKEY_LOCAL_MACHINE) return prefs::ConfigFolder() + "/registry-machine.ini";
  if (hKey == HKEY_CURRENT_USER) return prefs::ConfigFolder() + "/registry-user.ini";
  return std::nullopt;
}

// A key path as its section is named: its parts joined by single backslashes.
std::string KeyPath(const std::string& subKey) {
  std::string path;
  size_t start = 0;
  while (start <= subKey.size()) {
    size_t end = subKey.find('\\', start);
    if (end == std::string::npos) end = subKey.size();
    if (end > start) path += (path.empty() ? "" : "\\") + subKey.substr(start, end - start);
    start = end + 1;
  }
  return path;
}

bool StartsWithKey(const std::string& name, const std::string& key) {
  return name.size() > key.size() && name[key.size()] == '\\' &&
         ini::SameName(name.substr(0, key.size()), key);
}

// The sections of the root's file when the key exists (the root itself always does).
std::optional<std::vector<ini::IniSection>> OpenKey(int32_t hKey, const std::string& key) {
  const std::optional<std::string> file = RootFile(hKey);
  if (!file) return std::nullopt;
  std::vector<ini::IniSection> sections = ini::ReadIni(*file);
  if (key.empty()) return sections;
  for (const ini::IniSection& section : sections)
    if (section.header && (ini::SameName(section.name, key) || StartsWithKey(section.name, key)))
      return sections;
  return std::nullopt;
}

// The bytes of a stored value: text with its terminator, a number as 4 little-endian bytes,
// binary data as written.
std::string ValueBytes(const std::string& stored) {
  if (stored.rfind("dword:", 0) == 0) {
    const uint32_t number = uint32_t(std::stoul(stored.substr(6), nullptr, 16));
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[size_t(i)] = char((number >> (8 * i)) & 0xFF);
    return bytes;
  }
  if (stored.rfind("hex:", 0) == 0) {
    std::string bytes;
    for (size_t i = 4; i + 1 < stored.size(); i += 3)
      bytes += char(std::stoi(stored.substr(i, 2), nullptr, 16));
    return bytes;
  }
  return (stored.rfind("sz:", 0) == 0 ? stored.substr(3) : stored) + '\0';
}

// The bytes of the value, or nullopt when the key or value is missing (`source` names the
// operation in the error raised for a missing key).
std::optional<std::string> ReadValue(int32_t hKey, const std::string& SubKey, const std::string& name,
                                     const char* source) {
  const std::string key = KeyPath(SubKey);
  const std::optional<std::vector<ini::IniSection>> sections = OpenKey(hKey, key);
  if (!sections)
    Fail(kKeyNotOpened, "Win 32 API function failed to open registry key '" + SubKey + "'.", source);
  const std::optional<std::string> stored = ini::FindValue(*sections, key, name);
  if (!stored) return std::nullopt;
  try {
    return ValueBytes(*stored);
  } catch (const std::exception&) {
    return std::nullopt;  // a number or bytes written by hand that do not read
  }
}

void WriteValue(int32_t hKey, const std::string& SubKey, const std::string& name, const std::string& stored,
                const char* source, const std::string& createText, const std::string& setText) {
  const std::optional<std::string> file = RootFile(hKey);
  std::error_code made;
  if (!file || (std::filesystem::create_directories(prefs::ConfigFolder(), made), made))
    Fail(kKeyNotCreated, createText + SubKey + "'.", source);
  try {
    ini::WriteIniValue(*file, KeyPath(SubKey), name, stored);
  } catch (const com::ComError&) {
    Fail(kValueNotWritten, setText + SubKey + "'.", source);
  }
}

std::string IniPath(const std::string& name) {
  if (!name.empty() && name.front() == '/') return name;
  return prefs::ConfigFolder() + "/" + name;
}

}  // namespace

void Registry::SaveINIString(const std::string& INIFileName, const std::string& Section,
                             const std::string& Key, const std::string& Value) const {
  if (INIFileName.empty()) return;
  try {
    ini::WriteIniValue(IniPath(INIFileName), Section, Key, Value);
  } catch (const com::ComError&) {
  }
}

std::string Registry::GetINIString(const std::string& INIFileName, const std::string& Section,
                                   const std::string& Key, const std::string& Default) const {
  if (INIFileName.empty()) return Default;
  return ini::FindValue(ini::ReadIni(IniPath(INIFileName)), Section, Key).value_or(Default);
}

std::vector<std::string> Registry::EnumStringKeys(int32_t hKey, const std::string& SubKey,
                                                  int32_t& KeyCount) const {
  const std::string key = KeyPath(SubKey);
  const std::optional<std::vector<ini::IniSection>> sections = OpenKey(hKey, key);
  if (!sections)
    Fail(kKeyNotOpened, "Win32 API function failed to open registry key '" + SubKey + "'.", "EnumStringKeys");
  std::vector<std::string> names;
  for (const ini::IniSection& section : *sections) {
    if (!section.header || (!key.empty() && !StartsWithKey(section.name, key))) continue;
    const std::string below = key.empty() ? section.name : section.name.substr(key.size() + 1);
    const std::string name = below.substr(0, below.find('\\'));
    bool known = name.empty();
    for (const std::string& seen : names) known = known || ini::SameName(seen, name);
    if (!known) names.push_back(name);
  }
  KeyCount = int32_t(names.size());
  return names;
}

std::vector<std::string> Registry::EnumStringKeys(int32_t hKey, const std::string& SubKey) const {
  int32_t count = 0;
  return EnumStringKeys(hKey, SubKey, count);
}

std::string Registry::GetStringKey(int32_t hKey, const std::string& SubKey,
                                   const std::string& ValueName) const {
  const std::optional<std::string> bytes = ReadValue(hKey, SubKey, ValueName, "GetStringKey");
  if (!bytes)
    Fail(kValueNotRead, "Win32 API function failed to get registry key value: '" + SubKey + "'.",
         "GetStringKey");
  return bytes->substr(0, bytes->find('\0'));
}

int32_t Registry::GetDwordKey(int32_t hKey, const std::string& SubKey, const std::string& ValueName) const {
  const std::optional<std::string> bytes = ReadValue(hKey, SubKey, ValueName, "GetDwordKey");
  if (!bytes || bytes->size() > 4)
    Fail(kValueNotRead, "Win32 API function failed to get registry key value: " + SubKey + "'.",
         "GetDwordKey");
  uint32_t number = 0;
  for (size_t i = 0; i < bytes->size(); ++i) number |= uint32_t(uint8_t((*bytes)[i])) << (8 * i);
  return int32_t(number);
}

void Registry::SetStringKey(int32_t hKey, const std::string& SubKey, const std::string& ValueName,
                            const std::string& Setting) const {
  WriteValue(hKey, SubKey, ValueName, "sz:" + Setting, "SetStringKey",
             "Win32 API function failed to create key: '", "Win32 API function failed to set key value: '");
}

void Registry::SetDWordKey(int32_t hKey, const std::string& SubKey, const std::string& ValueName,
                           int32_t Setting) const {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", uint32_t(Setting));
  WriteValue(hKey, SubKey, ValueName, std::string("dword:") + digits, "SetDWordKey",
             "Win32 API function failed to create registry key: '",
             "Win32 API function failed to set registry key value: '");
}
