#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One entry of the dispatcher catalogue: a wrapper over a catalogue `Dispatcher` element, which
// names an installed dispatcher plug-in, the library it is created from, the folder it works in
// and the kinds of activity it is offered for. Every read goes to the element itself.
class cLauncherDispatcher : public model::NodeWrapper {
 public:
  // Binds to a fresh entry made from the "LauncherDispatcher" template of the settings'
  // templates folder and returns it.
  xml::Node Create();
  // `AppId` as a number.
  int32_t GetAppId();
  std::string GetDescription();
  // The plug-in's library name; the plug-in object is created by this name and ".cFormEngine".
  std::string GetExeName();
  // `Functions` as a number: 1 for a plug-in that needs a live repository connection.
  int32_t GetFunction();
  // The entity-kind code that restricts the entry, 0 when it has no `Activity`; an `Activity`
  // that is empty or not a number raises 13.
  int32_t GetActivity();
  std::string GetInterfaceType();
  // The folder of the plug-in's own templates and data.
  std::string GetPath();
  // The dispatcher kind, stored in the process as the dispatcher's type.
  std::string GetType();
  // The bound element itself.
  xml::Node GetXMLNode();
  void SetDispatcherXML(const xml::Node& pDispatcherXML);
};

namespace VireoStudio {

// The entry's description as the interface shows it: the current language's text for the
// entry's kind (section "frmDispatcherSelector", key "Dispatcher" and the type), or the
// catalogue's own description for a kind the language does not name.
std::string ShownDescription(cLauncherDispatcher& pEntry);

}  // namespace VireoStudio
