#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cDispatcher.h"
#include "cDispatchers.h"
#include "cLauncherDispatcher.h"
#include "plugin_host.h"

class cDataParser;

namespace VireoStudio {

// Picks the catalogue entry of the plug-in for a new dispatcher among those offered for an
// activity kind ("" offers every entry). The program's shows the dispatcher selector.
class DispatcherChooser {
 public:
  virtual ~DispatcherChooser() = default;
  // The chosen entry; null when the user cancelled.
  virtual std::shared_ptr<cLauncherDispatcher> ChooseDispatcher(const std::string& pEntityType) = 0;
};

// The host side of the dispatcher plug-ins for the activity editor: it makes a dispatcher of a
// dispatcher condition of the working activity with the plug-in the user chooses, or edits a
// stored one with the plug-in the catalogue names for its kind. Each run builds the exchange
// document, drives a new engine through it and, when the plug-in's user confirmed, stores the
// answer in the working copy. The repository's user and password go into the document only for
// a plug-in that needs the repository, and only while connected; the document's text is never
// logged or written anywhere. Every failure is reported here and stores nothing.
class DispatcherHost {
 public:
  DispatcherHost(ActivityHostContext pContext, DispatcherChooser& pChooser,
                 const RepositoryConnection& pConnection = ProgramConnection());

  // How NewDispatcher or EditDispatcher ended; `dispatcher` is the stored dispatcher when the
  // outcome is Stored (its type goes into the grid's column 2, interface type 3, description 4,
  // id 5).
  struct Result {
    PluginOutcome outcome = PluginOutcome::Failed;
    std::shared_ptr<cDispatcher> dispatcher;
  };

  // A new dispatcher for the condition `pConditionId` of the event `pEventType` (the selected
  // condition node of the events tree), appended with the condition's next id. The editor
  // refreshes its event buttons afterwards unless the outcome is Cancelled or Failed.
  Result NewDispatcher(const std::string& pEventType, int32_t pConditionId);
  // Edits the dispatcher `pDispatcherId` of that condition, whose grid row shows `pType` and
  // `pInterfaceType` (blanks around them do not count). Its description, free definition and
  // extra properties are replaced; its id, type and interface type stay.
  Result EditDispatcher(const std::string& pEventType, int32_t pConditionId, const std::string& pType,
                        const std::string& pInterfaceType, int32_t pDispatcherId);

  // The attributes and the profiles of the whole process as the exchange lists them.
  xml::Node MakeAttributesForDispatchers();
  xml::Node MakeProfilesForDispatchers();

  // The catalogue entry of the last plug-in run or looked for; null before any.
  std::shared_ptr<cLauncherDispatcher> oLauncherDispatcher;

 private:
  std::shared_ptr<cDispatchers> targetDispatchers(const std::string& eventType, int32_t conditionId);
  // False, with the box shown, when the entry needs the repository and there is no connection.
  bool connectionAvailable();
  // Puts the repository's address, user and password in for an entry that needs the repository.
  void setConnection(cDataParser& exchange);
  void setProcessLists(cDataParser& exchange);
  // Runs the entry's plug-in; false, with the box shown, when it did not start.
  bool launch(cDataParser& exchange, bool finalActivity);
  Result newDispatcher(const std::string& eventType, int32_t conditionId);
  Result editDispatcher(const std::string& eventType, int32_t conditionId, const std::string& type,
                        const std::string& interfaceType, int32_t dispatcherId);

  ActivityHostContext context_;
  DispatcherChooser& chooser_;
  const RepositoryConnection& connection_;
};

// The activity kind the dispatcher selector is filtered by for an activity type code: "I"
// "Initial_Activity", "N" "Activity", "R" "External_Process", any other "".
std::string DispatcherEntityType(const std::string& pActivityType);

}  // namespace VireoStudio
