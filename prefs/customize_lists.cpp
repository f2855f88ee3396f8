#include "cCustomize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "customize_members.h"
#include "settings_access.h"
#include "stored_passwords.h"

// The settings members of value lists, the resource catalogue, the connection, page settings,
// working hours and undo depth.

namespace {

using prefs::member::Read;
using prefs::member::ReadNode;
using prefs::member::Write;

constexpr const char* kNoTime = "00:00";

// A working time as it is read and stored: "HH:MM", or "00:00" for a text without a time.
std::string WorkTimeText(std::string_view text) {
  std::optional<com::TimeOfDay> time = com::ToTimeOfDay(text);
  return time ? com::HourMinuteText(*time) : std::string(kNoTime);
}

// Stores a copy of `node` in place of the element `name` below `Settings`. An element of
// another name would leave the settings without `name` and break every later read, so it is
// refused before anything is written.
void ReplaceNamed(const char* location, const char* name, const xml::Node& node) {
  com::WithLocation(location, [&] {
    if (!node) com::Raise(com::kObjectNotSet);
    if (node.nodeType() != xml::NodeType::Element || node.nodeName() != name) com::Raise(com::kTypeMismatch);
    prefs::ReplaceSettingNode(name, node);
  });
}

}  // namespace

std::vector<std::string> cCustomize::GetContentTypes() const {
  return prefs::member::ReadList(" cCustomize.GetContentTypes() ", "ContentTypes",
                                 [](const xml::Node& child) { return child.text(); });
}

std::string cCustomize::GetDefaultEndWorkTime() const {
  return WorkTimeText(Read(" cCustomize.GetDefaultEndWorkTime() ", "Default/EndWorkTime"));
}

std::string cCustomize::GetDefaultStartWorkTime() const {
  return WorkTimeText(Read(" cCustomize.GetDefaultStartWorkTime() ", "Default/StartWorkTime"));
}

xml::Node cCustomize::GetRightsFromSettings() const {
  return ReadNode(" cCustomize.GetRightsFromSettings() ", "Rights");
}

xml::Node cCustomize::GetPageSettings() const {
  return ReadNode(" cCustomize.GetPageSettings() ", "PageSettings");
}

void cCustomize::SetPageSettings(const xml::Node& pPageSettings) const {
  ReplaceNamed(" cCustomize.SetPageSettings() ", "PageSettings", pPageSettings);
}

void cCustomize::SetDefaultEndWorkTime(const std::string& pTime) const {
  Write(" cCustomize.SetDefaultEndWorkTime() ", "Default/EndWorkTime", WorkTimeText(pTime));
}

void cCustomize::SetDefaultStartWorkTime(const std::string& pTime) const {
  Write(" cCustomize.SetDefaultStartWorkTime() ", "Default/StartWorkTime", WorkTimeText(pTime));
}

xml::Node cCustomize::GetTimeUnits() const { return ReadNode(" cCustomize.GetTimeUnits() ", "TimeUnits"); }

xml::Node cCustomize::GetResourceTypes() const {
  return ReadNode(" cCustomize.GetResourceTypes() ", "ResourceTypes");
}

xml::Node cCustomize::GetCostUnits() const { return ReadNode(" cCustomize.GetCostUnits() ", "CostUnits"); }

xml::Node cCustomize::GetResources() const { return ReadNode(" cCustomize.GetResources() ", "Resources"); }

xml::Node cCustomize::GetConnection() const {
  return com::WithLocation(" cCustomize.GetConnection() ", [] {
    xml::Node connection = prefs::ReadSettingNode("Connection");
    prefs::SealPassword(connection.selectSingleNode("ProxyPassword"));
    return connection;
  });
}

void cCustomize::SetResources(const xml::Node& pResources) const {
  ReplaceNamed(" cCustomize.SetResources() ", "Resources", pResources);
}

void cCustomize::SetConnection(const xml::Node& pConnection) const {
  ReplaceNamed(" cCustomize.SetConnection() ", "Connection", pConnection);
}

int16_t cCustomize::GetCantidadUndo() const {
  return com::WithLocation(" cCustomize.GetCantidadUndo() ",
                           [] { return com::ToInteger(prefs::ReadSetting("CantidadUndo/Cantidad")); });
}

void cCustomize::SetCantidadUndo(int16_t Cantidad) const {
  Write(" cCustomize.SetCantidadUndo() ", "CantidadUndo/Cantidad", com::ToText(Cantidad));
}
