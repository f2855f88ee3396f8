#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Questions about the operating system, its folders and the user, answered by Linux. Calls that
// would act on the whole machine (shutting it down, renaming it) are refused. The class keeps
// no state between calls.
class OS {
 public:
  // True: the system runs programs of at least 32 bits.
  bool OS32() const;
  // The system's name and kernel version, "Linux 6.1.0 18-amd64" (see VersionText); an empty text
  // when the system does not answer.
  std::string GetWindowsVersionString() const;
  // The code page of the user's character set (65001 for UTF-8; 0 for a set it does not know).
  int32_t GetKBCodePage() const;
  // The folder where the program's settings live (the config folder).
  std::string GetWindowsDir() const;
  // The folder of the system's shared libraries: where the C library was loaded from.
  std::string GetSystemDir() const;
  // The folder for temporary files, ending with "/"; raises -2147220504 (source "GetTempDir")
  // when the folder named by the environment does not exist.
  std::string GetTempDir() const;
  // Never shuts down or restarts the machine: false.
  bool ExitWindows(bool Restart = false, bool Critical = false) const;
  // The machine's host name; raises -2147220504 (source "Brindle ActiveX") when it has none.
  std::string GetComputerName() const;
  // Never renames the machine: false.
  bool SetComputerName(const std::string& NewName) const;
  // The login name of the user the program runs as; raises -2147220504 (source "Brindle
  // ActiveX") when the system knows no name for the user.
  std::string GetUserName() const;
  // The process's environment: every "NAME=value" entry followed by one zero character.
  std::string GetEnvironmentStrings() const;
};

// The version text from the system's name and kernel release: the name, a blank, the release's
// leading numbers as major.minor.build (missing ones are 0, the build cut to 16 bits), then a
// blank and the rest of the release when there is any ("6.1.0-18-amd64" gives "Linux 6.1.0
// 18-amd64").
std::string VersionText(std::string_view sysname, std::string_view release);

// The code page of a character set's name as the C library gives it.
int32_t CodePageOf(std::string_view codeset);
