#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "General.h"
#include "com/convert.h"
#include "config_folder.h"
#include "settings_access.h"

namespace VireoStudio::General {

namespace {

// The number of a failure of the settings that a routine records.
constexpr int32_t kSettingMissing = 9001;

thread_local std::optional<com::ComError> gRecorded;

// A failure that the routine records instead of raising. It is no std::exception, so no
// location helper on its way adds to it.
struct Recorded {
  com::ComError error;
};

// Runs the body of a routine with the recorded error cleared. A failure the body records becomes
// RecordedError and the routine answers its empty result; any other error leaves with
// `location` appended to its source.
template <class Body>
auto Recording(const char* location, Body&& body) -> decltype(body()) {
  using Result = decltype(body());
  gRecorded.reset();
  try {
    return com::WithLocation(location, std::forward<Body>(body));
  } catch (Recorded& recorded) {
    gRecorded = std::move(recorded.error);
    return Result();
  }
}

// Records why the settings file did not load when it did not. The source tells the place of
// the fault, not the text there, which may hold a password.
void RequireLoaded(const xml::Document& dom) {
  if (dom.documentElement()) return;
  const xml::ParseError& fault = dom.parseError();
  throw Recorded{com::ComError(fault.errorCode, fault.reason,
                               prefs::SettingsPath() + ", line " + std::to_string(fault.line) +
                                   ", position " + std::to_string(fault.linepos))};
}

// The element `name` below the root `Settings`; records the routine's missing-element failure
// when there is none.
xml::Node Element(const xml::Document& dom, const std::string& name, const char* source,
                  const char* description) {
  RequireLoaded(dom);
  xml::Node element = dom.selectSingleNode("/Settings/" + name);
  if (!element) throw Recorded{com::ComError(kSettingMissing, description, source)};
  return element;
}

constexpr const char* kNoLastCheck = "Last Check Date Data Not Exist!";

// The whole number a part of a version text starts with, leading blanks skipped; 0 when it
// starts with no digit.
int32_t VersionPart(std::string_view part) {
  int64_t value = 0;
  for (size_t at = part.find_first_not_of(' '); at < part.size() && std::isdigit(uint8_t(part[at])); ++at) {
    value = value * 10 + (part[at] - '0');
    if (value > std::numeric_limits<int32_t>::max()) com::Raise(com::kOverflow);
  }
  return int32_t(value);
}

std::vector<int32_t> VersionParts(std::string_view version) {
  std::vector<int32_t> parts;
  for (size_t start = 0;;) {
    const size_t dot = version.find('.', start);
    parts.push_back(VersionPart(version.substr(start, dot == std::string_view::npos ? dot : dot - start)));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

}  // namespace

const std::optional<com::ComError>& RecordedError() { return gRecorded; }

std::string GetURLWebService() {
  return Recording(" General.GetURLWebService() ", [] {
    return Element(prefs::LoadSettings(), "WebService", "General.GetURLWebService",
                   "WebService URL Not Exist!")
        .text();
  });
}

double GetLastCheck() {
  return Recording(" General.GetLastCheck() ", [] {
    const std::string text =
        com::Trim(Element(prefs::LoadSettings(), "LastCheck", "General.GetLastCheck", kNoLastCheck).text());
    return text.empty() ? 0.0 : com::ToDouble(text);
  });
}

void SetLastCheck(double pValue) {
  Recording(" General.SetLastCheck() ", [&] {
    prefs::ChangeSettings([&](const xml::Document& dom) {
      Element(dom, "LastCheck", "General.SetLastCheck", kNoLastCheck).setText(com::DoubleToText(pValue));
    });
  });
}

xml::Node GetWebServiceConnection() {
  return Recording("", [] {
    return Element(prefs::LoadSettings(), "WebServiceConnection", "General.GetWebServiceConnection",
                   "WebService Connection Settings Not Exist!")
        .cloneNode(true);
  });
}

void SetWebServiceConnection(const xml::Node& pConnection) {
  Recording(" General.SetWebServiceConnection() ", [&] {
    if (!pConnection) com::Raise(com::kObjectNotSet);
    prefs::ChangeSettings([&](const xml::Document& dom) {
      RequireLoaded(dom);
      const xml::Node root = dom.selectSingleNode("/Settings");
      if (!root) com::Raise(com::kObjectNotSet);
      if (xml::Node old = root.selectSingleNode("WebServiceConnection")) root.removeChild(old);
      root.appendChild(pConnection.cloneNode(true));
    });
  });
}

bool ExistNewVersion(const std::string& pVersion) {
  return com::WithLocation(" General.ExistNewVersion() ", [&] {
    const std::vector<int32_t> given = VersionParts(pVersion);
    const std::vector<int32_t> own = VersionParts(kProgramVersion);
    for (size_t i = 0; i < std::max(given.size(), own.size()); ++i) {
      const int32_t a = i < given.size() ? given[i] : 0;
      const int32_t b = i < own.size() ? own[i] : 0;
      if (a != b) return a > b;
    }
    return false;
  });
}

}  // namespace VireoStudio::General
