#include "dispatcher_host.h"

#include <utility>
#include <vector>

#include "General.h"
#include "cCustomize.h"
#include "cDataParser.h"
#include "cLauncherDispatchers.h"
#include "com/convert.h"

namespace VireoStudio {

namespace {

// The program's own message, the same in every language.
constexpr const char* kConnectFirst = "Can't Launch this Dispatcher. Connect to Server First.";
constexpr int32_t kNewItem = 0;
constexpr int32_t kEditItem = 1;
constexpr int32_t kConfirmed = 1;
constexpr int32_t kNeedsRepository = 1;

// True when the activity's first attribute, in its own order, is the final-activity marker.
bool IsFinalActivity(cActivity& activity) {
  const std::vector<std::string> attributes = activity.GetAttributesAsCollection();
  return !attributes.empty() && attributes.front() == "ActividadFinal";
}

}  // namespace

std::string DispatcherEntityType(const std::string& pActivityType) {
  if (pActivityType == "I") return "Initial_Activity";
  if (pActivityType == "N") return "Activity";
  if (pActivityType == "R") return "External_Process";
  return "";
}

DispatcherHost::DispatcherHost(ActivityHostContext pContext, DispatcherChooser& pChooser,
                               const RepositoryConnection& pConnection)
    : context_(std::move(pContext)), chooser_(pChooser), connection_(pConnection) {}

DispatcherHost::Result DispatcherHost::NewDispatcher(const std::string& pEventType, int32_t pConditionId) {
  Result result;
  General::ReportingErrors(" frmEditActivity.NewDispatcher() ",
                           [&] { result = newDispatcher(pEventType, pConditionId); });
  return result;
}

DispatcherHost::Result DispatcherHost::EditDispatcher(const std::string& pEventType, int32_t pConditionId,
                                                      const std::string& pType,
                                                      const std::string& pInterfaceType,
                                                      int32_t pDispatcherId) {
  Result result;
  General::ReportingErrors(" frmEditActivity.EditDispatcher() ", [&] {
    result = editDispatcher(pEventType, pConditionId, pType, pInterfaceType, pDispatcherId);
  });
  return result;
}

xml::Node DispatcherHost::MakeAttributesForDispatchers() {
  return com::WithLocation(" frmEditActivity.MakeAttributesForDispatchers() ",
                           [&] { return MakeAttributesList(model::Need(context_.oAttributes)); });
}

xml::Node DispatcherHost::MakeProfilesForDispatchers() {
  return com::WithLocation(" frmEditActivity.MakeProfilesForDispatchers() ",
                           [&] { return MakeProfilesList(model::Need(context_.oProfiles)); });
}

DispatcherHost::Result DispatcherHost::newDispatcher(const std::string& eventType, int32_t conditionId) {
  cActivity& activity = model::Need(context_.oActivity);
  // A final activity is offered the catalogue's entries for final activities.
  std::shared_ptr<cLauncherDispatcher> entry = chooser_.ChooseDispatcher(
      IsFinalActivity(activity) ? "FinalActivity" : DispatcherEntityType(activity.GetType()));
  if (!entry) return {PluginOutcome::Cancelled, nullptr};
  oLauncherDispatcher = entry;
  if (!connectionAvailable()) return {PluginOutcome::Refused, nullptr};

  cDataParser exchange;
  StartExchange(exchange, kNewItem);
  setConnection(exchange);
  setProcessLists(exchange);
  exchange.SetDescription(ShownDescription(*entry));
  exchange.SetFreeDefinition(entry->GetXMLNode());
  cDispatcher fresh;
  fresh.Create();
  exchange.SetExtraProperties(fresh.GetExtraProperties());

  if (!launch(exchange, false)) return {PluginOutcome::NotLaunched, nullptr};
  if (exchange.GetResult() != kConfirmed) return {PluginOutcome::Declined, nullptr};

  std::shared_ptr<cDispatchers> dispatchers = targetDispatchers(eventType, conditionId);
  auto dispatcher = std::make_shared<cDispatcher>();
  dispatcher->Create();
  dispatcher->SetDescription(exchange.GetDescription());
  dispatcher->SetType(entry->GetType());
  dispatcher->SetInterfaceType(entry->GetInterfaceType());
  dispatcher->SetFreeDefinition(model::Need(exchange.GetFreeDefinition()));
  const int32_t id = dispatchers->GetNewDispatcherId();
  dispatcher->SetDispatcherId(id);
  dispatcher->SetExtraProperties(model::Need(exchange.GetExtraProperties()));
  dispatchers->AddDispatcher(dispatcher);
  return {PluginOutcome::Stored, dispatchers->GetDispatcherById(id)};
}

DispatcherHost::Result DispatcherHost::editDispatcher(const std::string& eventType, int32_t conditionId,
                                                      const std::string& type,
                                                      const std::string& interfaceType,
                                                      int32_t dispatcherId) {
  cActivity& activity = model::Need(context_.oActivity);
  cLauncherDispatchers catalogue;
  catalogue.SetLauncherDispatchersXML(cCustomize().GetLauncherDispatchers());
  std::shared_ptr<cLauncherDispatcher> entry =
      catalogue.GetLauncherDispatcher(com::Trim(type), com::Trim(interfaceType));
  if (!entry) {
    InformUser(context_.Caption, EditorText("MsgErrorNotExistEditorDispatcher"), false);
    return {PluginOutcome::Refused, nullptr};
  }
  oLauncherDispatcher = entry;
  std::shared_ptr<cDispatcher> stored =
      targetDispatchers(eventType, conditionId)->GetDispatcherById(dispatcherId);
  model::Need(stored);
  if (!connectionAvailable()) return {PluginOutcome::Refused, nullptr};

  cDataParser exchange;
  StartExchange(exchange, kEditItem);
  exchange.SetDescription(stored->GetDescription());
  exchange.SetExtraProperties(model::Need(stored->GetExtraProperties()));
  setConnection(exchange);
  setProcessLists(exchange);
  exchange.SetFreeDefinition(model::Need(stored->GetFreeDefinition()));

  if (!launch(exchange, IsFinalActivity(activity))) return {PluginOutcome::NotLaunched, nullptr};
  if (exchange.GetResult() != kConfirmed) return {PluginOutcome::Declined, nullptr};

  // Both parts of the answer are checked before the first change, so that a short answer leaves
  // the dispatcher as it was.
  xml::Node freeDefinition = model::Need(exchange.GetFreeDefinition());
  xml::Node extraProperties = model::Need(exchange.GetExtraProperties());
  stored = targetDispatchers(eventType, conditionId)->GetDispatcherById(dispatcherId);
  model::Need(stored);
  stored->SetDescription(exchange.GetDescription());
  stored->SetFreeDefinition(freeDefinition);
  stored->SetExtraProperties(extraProperties);
  return {PluginOutcome::Stored, stored};
}

std::shared_ptr<cDispatchers> DispatcherHost::targetDispatchers(const std::string& eventType,
                                                                int32_t conditionId) {
  std::shared_ptr<cEvent> event = model::Need(context_.oActivity).GetEvents()->GetEvent(eventType);
  std::shared_ptr<cDispatcherCondition> condition =
      model::Need(event).GetDispatchersConditions()->GetDispatcherCondition(conditionId);
  return model::Need(condition).GetDispatchers();
}

bool DispatcherHost::connectionAvailable() {
  if (oLauncherDispatcher->GetFunction() != kNeedsRepository || connection_.IsConnected()) return true;
  InformUser(context_.Caption, kConnectFirst, false);
  return false;
}

void DispatcherHost::setConnection(cDataParser& exchange) {
  if (oLauncherDispatcher->GetFunction() != kNeedsRepository) return;
  exchange.SetPwd(connection_.Password());
  exchange.SetUsrId(connection_.UsrId());
  exchange.SetUrl(connection_.Url());
}

void DispatcherHost::setProcessLists(cDataParser& exchange) {
  exchange.SetAttributes(MakeAttributesForDispatchers());
  exchange.SetProfiles(MakeProfilesForDispatchers());
}

bool DispatcherHost::launch(cDataParser& exchange, bool finalActivity) {
  return RunPlugin({oLauncherDispatcher->GetExeName(), oLauncherDispatcher->GetPath(), context_.oLanguages,
                    finalActivity, context_.Caption, "MsgErrorLaunchDispatcher"},
                   exchange);
}

}  // namespace VireoStudio
