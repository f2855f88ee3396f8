#include "OS.h"

#include <dlfcn.h>
#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "com/com_error.h"
#include "config_folder.h"
#include "syscall_errors.h"

extern char** environ;

namespace {

// Reads a decimal number at `at`, moving past it; 0 when none stands there.
uint32_t NumberAt(std::string_view text, size_t& at) {
  uint32_t value = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
    value = value * 10 + uint32_t(text[at++] - '0');
  return value;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

std::string VersionText(std::string_view sysname, std::string_view release) {
  size_t at = 0;
  uint32_t parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at + 1 >= release.size() || release[at] != '.' ||
          !std::isdigit(static_cast<unsigned char>(release[at + 1])))
        break;
      ++at;
    }
    parts[i] = NumberAt(release, at);
  }
  std::string text = std::string(sysname) + " " + std::to_string(parts[0]) + "." + std::to_string(parts[1]) +
                     "." + std::to_string(parts[2] & 0xFFFF);
  while (at < release.size() && (release[at] == '-' || release[at] == '+' || release[at] == '.')) ++at;
  if (at < release.size()) text += " " + std::string(release.substr(at));
  return text;
}

int32_t CodePageOf(std::string_view codeset) {
  const std::string name = Upper(codeset);
  if (name == "UTF-8" || name == "UTF8") return 65001;
  if (name == "ANSI_X3.4-1968" || name == "ASCII" || name == "US-ASCII") return 20127;
  if (name == "KOI8-R") return 20866;
  constexpr std::string_view kIso = "ISO-8859-";
  if (name.rfind(kIso, 0) == 0) {
    size_t at = kIso.size();
    const uint32_t part = NumberAt(name, at);
    if (at == name.size() && part >= 1 && part <= 15) return int32_t(28590 + part);
  }
  return 0;
}

bool OS::OS32() const { return true; }

std::string OS::GetWindowsVersionString() const {
  utsname names{};
  if (::uname(&names) != 0) return {};
  return VersionText(names.sysname, names.release);
}

// The character set of the user's locale as the environment names it, read without changing
// the locale the program runs under.
int32_t OS::GetKBCodePage() const {
  locale_t user = ::newlocale(LC_CTYPE_MASK, "", locale_t(0));
  if (user == locale_t(0)) user = ::newlocale(LC_CTYPE_MASK, "C", locale_t(0));
  if (user == locale_t(0)) return 0;
  const int32_t page = CodePageOf(::nl_langinfo_l(CODESET, user));
  ::freelocale(user);
  return page;
}

std::string OS::GetWindowsDir() const {
  const std::string folder = prefs::ConfigFolder();
  if (folder.empty()) syscalls::RaiseFunctionFault("GetWindowsDir");
  return folder;
}

std::string OS::GetSystemDir() const {
  Dl_info library{};
  if (::dladdr(reinterpret_cast<void*>(&std::fopen), &library) == 0 || !library.dli_fname)
    syscalls::RaiseFunctionFault("GetSystemDir");
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::canonical(library.dli_fname, error).parent_path();
  if (error || folder.empty()) syscalls::RaiseFunctionFault("GetSystemDir");
  return folder.string();
}

std::string OS::GetTempDir() const {
  std::error_code error;
  std::string folder = std::filesystem::temp_directory_path(error).string();
  if (error || folder.empty()) syscalls::RaiseFunctionFault("GetTempDir");
  if (folder.back() != '/') folder += '/';
  return folder;
}

bool OS::ExitWindows(bool Restart, bool Critical) const { return false; }

std::string OS::GetComputerName() const {
  utsname names{};
  if (::uname(&names) != 0 || !*names.nodename)
    throw com::ComError(syscalls::kFunctionFault, "Error getting computer name", syscalls::kNamesSource);
  return names.nodename;
}

bool OS::SetComputerName(const std::string& NewName) const { return false; }

std::string OS::GetUserName() const {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_name || !*found->pw_name)
    throw com::ComError(syscalls::kFunctionFault, "Error getting user name", syscalls::kNamesSource);
  return found->pw_name;
}

std::string OS::GetEnvironmentStrings() const {
  std::string block;
  for (char** entry = environ; entry && *entry; ++entry) {
    block += *entry;
    block += '\0';
  }
  return block;
}
