#include "catalogue_offers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "com/convert.h"
#include "xml/keyed.h"

namespace prefs {

namespace {

constexpr std::array<std::pair<std::string_view, int32_t>, 4> kActivityKinds = {{
    {"Initial_Activity", kInitialActivityCode},
    {"Activity", kActivityCode},
    {"External_Process", kExternalProcessCode},
    {"FinalActivity", kFinalActivityCode},
}};

bool Offered(int32_t entryCode, int32_t filterCode, bool finalOnly) {
  if (finalOnly) return entryCode == kFinalActivityCode;
  return entryCode == kEveryActivityButFinal || filterCode == kEveryActivityButFinal ||
         entryCode == filterCode;
}

}  // namespace

int32_t ActivityCodeOf(std::string_view filterName) {
  for (const auto& [name, code] : kActivityKinds)
    if (name == filterName) return code;
  return kEveryActivityButFinal;
}

int32_t EntryActivityCode(const xml::Node& entry) {
  xml::Node activity = entry.selectSingleNode("Activity");
  return activity ? com::ToLong(activity.text()) : kEveryActivityButFinal;
}

std::vector<xml::Node> DispatchersOffered(const xml::Node& catalogue, std::string_view filterName,
                                          const SkippedDispatcher& skipped) {
  const bool finalOnly = filterName == "FinalActivity";
  const int32_t filterCode = ActivityCodeOf(filterName);
  std::vector<xml::Node> offered;
  for (const xml::Node& entry : xml::ChildElements(catalogue, "Dispatcher")) {
    int32_t code = 0;
    try {
      code = EntryActivityCode(entry);
    } catch (const com::ComError& error) {
      skipped(entry, error);
      continue;
    }
    if (Offered(code, filterCode, finalOnly)) offered.push_back(entry);
  }
  return offered;
}

xml::Node FindDispatcher(const xml::Node& catalogue, std::string_view type, std::string_view interfaceType) {
  return xml::FindKeyed(catalogue, "Dispatcher", {{"Type", type}, {"InterfaceType", interfaceType}});
}

bool ExtendedPropertyOffered(const xml::Node& entry, std::string_view entityKind) {
  xml::Node entities = entry.selectSingleNode("Entities");
  if (!entities) return false;
  std::vector<xml::Node> listed = xml::ChildElements(entities, "Entity");
  return std::any_of(listed.begin(), listed.end(),
                     [&](const xml::Node& e) { return e.text() == entityKind; });
}

std::vector<xml::Node> ExtendedPropertiesOffered(const xml::Node& catalogue, std::string_view entityKind) {
  std::vector<xml::Node> offered;
  for (const xml::Node& entry : xml::ChildElements(catalogue, "ExtendedProperty"))
    if (ExtendedPropertyOffered(entry, entityKind)) offered.push_back(entry);
  return offered;
}

xml::Node FindExtendedProperty(const xml::Node& catalogue, std::string_view type,
                               std::string_view interfaceType) {
  return xml::FindKeyed(catalogue, "ExtendedProperty", {{"Type", type}, {"InterfaceType", interfaceType}});
}

}  // namespace prefs
