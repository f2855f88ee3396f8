#include "General.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "config_folder.h"
#include "fs/files.h"
#include "log/ErrorLog.h"
#include "parsed_file_cache.h"

namespace prefs::General {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

xml::Document GetDomSettings() {
  return com::WithLocation(" General.GetDomSettings() ", [] {
    const std::string path = SettingsPath();
    xml::Document dom;
    if (!LoadParsedFile(path, dom)) LogLoadFailure(dom, path, " General.GetDomSettings() ");
    return dom;
  });
}

bool ReadDomSettings(const std::function<void(const xml::Document&)>& read) {
  return ReadParsedFile(SettingsPath(), read);
}

void SetDomSettings(const xml::Document& pDom) {
  com::WithLocation(" General.SetDomSettings() ", [&] { pDom.save(SettingsPath()); });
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
  if (!fs::FileExists(pPath)) return;
  const xml::ParseError& error = pDom.parseError();
  ErrorLog(ErrorLogPath())
      .Append(error.errorCode, pLocation,
              "DOM : " + error.reason + " (" + pPath + ", line " + std::to_string(error.line) +
                  ", position " + std::to_string(error.linepos) + ")");
}

}  // namespace prefs::General
