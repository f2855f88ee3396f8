// The settings file read through the settings object: whatever the file holds, reading it never
// fails other than by raising, and a value set is the value read back, leaving the others as
// they were.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "fs/temp_folder.h"
#include "fuzz_support.h"

namespace {

// A config folder of its own, made once; each input becomes its settings file.
const fs::TempFolder& Home() {
  static const fs::TempFolder home{"flowquill-fuzz"};
  static const bool prepared = [] {
    ::setenv("FLOWQUILL_HOME", home.path().c_str(), 1);
    prefs::PrepareConfigFolder();
    return true;
  }();
  (void)prepared;
  return home;
}

std::optional<std::string> Attempt(const std::function<std::string()>& read) {
  try {
    return read();
  } catch (const com::ComError&) {
    return std::nullopt;
  }
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += item + "\n";
  return out;
}

// What the settings object reads from the file, one value per getter (nullopt where it raises).
std::vector<std::optional<std::string>> ReadAllSettings(const cCustomize& settings) {
  const std::vector<std::function<std::string()>> reads = {
      [&] { return settings.GetCurrentLanguage(); },
      [&] { return settings.GetDocDefaultLanguage(); },
      [&] { return settings.GetDefaultStartWorkTime(); },
      [&] { return settings.GetDefaultEndWorkTime(); },
      [&] { return settings.GetPathTemplates(); },
      [&] { return settings.GetPatternsPath(); },
      [&] { return settings.GetPathLanguages(); },
      [&] { return settings.GetPathSkins(); },
      [&] { return settings.GetPathImages(); },
      [&] { return settings.GetPathLastSaved(); },
      [&] { return settings.GetEntitiesTemplateName(); },
      [&] { return settings.GetDefinitionTemplateName(); },
      [&] { return std::to_string(settings.GetCantidadUndo()); },
      [&] { return Joined(settings.GetServers()); },
      [&] { return Joined(settings.GetRecentUsed()); },
      [&] { return Joined(settings.GetContentTypes()); },
      [&] {
        const xml::Node rights = settings.GetRightsFromSettings();
        return rights ? rights.xml() : std::string("(none)");
      },
      [&] {
        const xml::Node units = settings.GetTimeUnits();
        return units ? units.xml() : std::string("(none)");
      },
  };
  std::vector<std::optional<std::string>> values;
  for (const auto& read : reads) values.push_back(Attempt(read));
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::TempFolder& home = Home();
  fuzz::ReplaceAll(prefs::SettingsPath(), fuzz::Text(data, size));
  // Each unreadable file is logged; the log is not what this harness looks at.
  std::error_code ignored;
  std::filesystem::remove(prefs::ErrorLogPath(), ignored);

  const cCustomize settings;
  const std::vector<std::optional<std::string>> before = ReadAllSettings(settings);
  fuzz::Require(ReadAllSettings(settings) == before, "reading the same settings twice gives other values");

  const std::string value = home.file("last opened/Ünïcode & <markup>");
  try {
    settings.SetLastOpened(value);
  } catch (const com::ComError&) {
    return 0;
  }
  fuzz::Require(Attempt([&] { return settings.GetPathLastOpened(); }) == value,
                "a value set is not the value read back");
  fuzz::Require(ReadAllSettings(settings) == before, "setting one value changes others");
  return 0;
}
