#include "cLauncherDispatchers.h"

#include "General.h"
#include "catalogue_offers.h"
#include "com/location.h"

using com::WithLocation;

namespace {

constexpr const char* kCollectionLocation = " cLauncherDispatchers.GetLauncherDispatchersAsCollection() ";

std::shared_ptr<cLauncherDispatcher> Over(const xml::Node& entry) {
  auto launcher = std::make_shared<cLauncherDispatcher>();
  launcher->SetDispatcherXML(entry);
  return launcher;
}

// The text of the entry's child `name`, "" when it has none.
std::string TextOf(const xml::Node& entry, const char* name) {
  const xml::Node child = entry.selectSingleNode(name);
  return child ? child.text() : std::string();
}

// Logs, without a box, that `entry` is left out of the list and why.
void LogSkipped(const xml::Node& entry, const com::ComError& error) {
  const std::string description = "The dispatcher \"" + TextOf(entry, "Type") + "\" of interface \"" +
                                  TextOf(entry, "InterfaceType") + "\" is not offered: its Activity \"" +
                                  TextOf(entry, "Activity") + "\" is not a number (" + error.description() +
                                  ")";
  VireoStudio::General::ReportError(description, error.source() + kCollectionLocation, error, false);
}

}  // namespace

bool cLauncherDispatchers::ExistLauncherDispatcher(const std::string& pType,
                                                   const std::string& pInterfaceType) {
  return WithLocation(" cLauncherDispatchers.ExistLauncherDispatcher() ",
                      [&] { return bool(prefs::FindDispatcher(bound(), pType, pInterfaceType)); });
}

std::shared_ptr<cLauncherDispatcher> cLauncherDispatchers::GetLauncherDispatcher(
    const std::string& pType, const std::string& pInterfaceType) {
  return WithLocation(" cLauncherDispatchers.GetLauncherDispatcher() ", [&] {
    const xml::Node entry = prefs::FindDispatcher(bound(), pType, pInterfaceType);
    return entry ? Over(entry) : nullptr;
  });
}

model::Collection<cLauncherDispatcher> cLauncherDispatchers::GetLauncherDispatchersAsCollection(
    const std::string& pEntityType) {
  return WithLocation(kCollectionLocation, [&] {
    model::Collection<cLauncherDispatcher> offered;
    for (const xml::Node& entry : prefs::DispatchersOffered(bound(), pEntityType, LogSkipped))
      offered.push_back(Over(entry));
    return offered;
  });
}

void cLauncherDispatchers::SetLauncherDispatchersXML(const xml::Node& pLauncherDispatchersXML) {
  WithLocation(" cLauncherDispatchers.SetLauncherDispatchersXML() ", [&] { bind(pLauncherDispatchersXML); });
}
