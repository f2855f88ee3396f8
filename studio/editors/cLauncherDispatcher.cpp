#include "cLauncherDispatcher.h"

#include "General.h"
#include "catalogue_offers.h"
#include "com/location.h"

using com::WithLocation;

xml::Node cLauncherDispatcher::Create() {
  return WithLocation(" cLauncherDispatcher.Create() ", [&] { return bindTemplate("LauncherDispatcher"); });
}

int32_t cLauncherDispatcher::GetAppId() {
  return WithLocation(" cLauncherDispatcher.GetAppId() ", [&] { return getLong("AppId"); });
}

std::string cLauncherDispatcher::GetDescription() {
  return WithLocation(" cLauncherDispatcher.GetDescription() ", [&] { return getText("Description"); });
}

std::string cLauncherDispatcher::GetExeName() {
  return WithLocation(" cLauncherDispatcher.GetExeName() ", [&] { return getText("ExeName"); });
}

int32_t cLauncherDispatcher::GetFunction() {
  return WithLocation(" cLauncherDispatcher.GetFunction() ", [&] { return getLong("Functions"); });
}

int32_t cLauncherDispatcher::GetActivity() {
  return WithLocation(" cLauncherDispatcher.GetActivity() ",
                      [&] { return prefs::EntryActivityCode(bound()); });
}

std::string cLauncherDispatcher::GetInterfaceType() {
  return WithLocation(" cLauncherDispatcher.GetInterfaceType() ", [&] { return getText("InterfaceType"); });
}

std::string cLauncherDispatcher::GetPath() {
  return WithLocation(" cLauncherDispatcher.GetPath() ", [&] { return getText("Path"); });
}

std::string cLauncherDispatcher::GetType() {
  return WithLocation(" cLauncherDispatcher.GetType() ", [&] { return getText("Type"); });
}

xml::Node cLauncherDispatcher::GetXMLNode() {
  return WithLocation(" cLauncherDispatcher.GetXMLNode() ", [&] { return node(); });
}

void cLauncherDispatcher::SetDispatcherXML(const xml::Node& pDispatcherXML) {
  WithLocation(" cLauncherDispatcher.SetDispatcherXML() ", [&] { bind(pDispatcherXML); });
}

namespace VireoStudio {

std::string ShownDescription(cLauncherDispatcher& pEntry) {
  return General::LanguageText("frmDispatcherSelector", "Dispatcher" + pEntry.GetType(),
                               pEntry.GetDescription());
}

}  // namespace VireoStudio
