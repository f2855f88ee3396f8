#include "General.h"

#include <map>
#include <mutex>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "config_folder.h"
#include "file_state.h"
#include "log/ErrorLog.h"
#include "parsed_file_cache.h"
#include "settings_access.h"

namespace prefs::General {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// One failed load as the log reported it: the file's state then and the parser's error.
struct LoggedFailure {
  FileState state;
  xml::ParseError error;

  bool operator==(const LoggedFailure& o) const {
    return state == o.state && error.errorCode == o.error.errorCode && error.reason == o.error.reason &&
           error.line == o.error.line && error.linepos == o.error.linepos;
  }
};

// The failure last logged for each file. A broken file is read on nearly every call; its failure
// is logged once while neither the file nor the failure changes.
std::mutex gLoggedMutex;
std::map<std::string, LoggedFailure> gLogged;

// True when `failure` of `path` differs from the one last logged for it, which it then becomes.
bool NotYetLogged(const std::string& path, const LoggedFailure& failure) {
  std::lock_guard<std::mutex> lock(gLoggedMutex);
  auto [at, added] = gLogged.try_emplace(path, failure);
  if (added) return true;
  if (at->second == failure) return false;
  at->second = failure;
  return true;
}

// The settings held in place of the file, when the program runs on them.
std::recursive_mutex gInMemoryMutex;
std::optional<xml::Document> gInMemory;

// A document of its own holding the text of `pDom`.
xml::Document CopyOf(const xml::Document& pDom) {
  xml::Document copy;
  copy.loadXML(pDom.xml());
  return copy;
}

}  // namespace

xml::Document GetDomSettings() {
  return com::WithLocation(" General.GetDomSettings() ", [] {
    {
      std::lock_guard<std::recursive_mutex> lock(gInMemoryMutex);
      if (gInMemory) return CopyOf(*gInMemory);
    }
    const std::string path = SettingsPath();
    xml::Document dom;
    if (!LoadParsedFile(path, dom)) LogLoadFailure(dom, path, " General.GetDomSettings() ");
    return dom;
  });
}

bool ReadDomSettings(const std::function<void(const xml::Document&)>& read) {
  {
    std::lock_guard<std::recursive_mutex> lock(gInMemoryMutex);
    if (gInMemory) {
      read(*gInMemory);
      return true;
    }
  }
  return ReadParsedFile(SettingsPath(), read);
}

void SetDomSettings(const xml::Document& pDom) {
  com::WithLocation(" General.SetDomSettings() ", [&] {
    {
      std::lock_guard<std::recursive_mutex> lock(gInMemoryMutex);
      if (gInMemory) {
        gInMemory = CopyOf(pDom);
        return;
      }
    }
    const std::string path = SettingsPath();
    pDom.save(path);
    ForgetParsedFile(path);
  });
}

int32_t GetColor(const std::string& pValue) {
  return com::WithLocation(" General.GetColor() ", [&] { return com::HexToLong(pValue); });
}

std::optional<int32_t> ReadColor(const xml::Node& pElement) {
  if (!pElement) com::Raise(com::kObjectNotSet);
  const std::string text = com::Trim(pElement.text());
  if (text.empty()) return std::nullopt;
  return GetColor(text);
}

std::string MakeFunctionFileName(const std::string& pUrl) {
  return com::WithLocation(" General.MakeFunctionFileName() ", [&] {
    std::string name = pUrl;
    ReplaceAll(name, "http://", "");
    ReplaceAll(name, ".", "");
    ReplaceAll(name, "/", "_");
    return name + ".fnc";
  });
}

void LogLoadFailure(const xml::Document& pDom, const std::string& pPath, const char* pLocation) {
  const std::optional<FileState> state = StateOf(pPath);
  if (!state) return;
  const xml::ParseError& error = pDom.parseError();
  if (!NotYetLogged(pPath, LoggedFailure{*state, error})) return;
  ErrorLog(ErrorLogPath())
      .Append(error.errorCode, pLocation,
              "DOM : " + error.reason + " (" + pPath + ", line " + std::to_string(error.line) +
                  ", position " + std::to_string(error.linepos) + ")");
}

}  // namespace prefs::General

namespace prefs {

void UseSettingsInMemory(const xml::Document& pSettings) {
  std::lock_guard<std::recursive_mutex> lock(General::gInMemoryMutex);
  General::gInMemory = General::CopyOf(pSettings);
}

void UseSettingsFile() {
  std::lock_guard<std::recursive_mutex> lock(General::gInMemoryMutex);
  General::gInMemory.reset();
}

bool SettingsInMemory() {
  std::lock_guard<std::recursive_mutex> lock(General::gInMemoryMutex);
  return General::gInMemory.has_value();
}

}  // namespace prefs
