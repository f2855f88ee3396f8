#include "extended_property_host.h"

#include <utility>

#include "General.h"
#include "cCustomize.h"
#include "cDataParser.h"
#include "catalogue_offers.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

constexpr int32_t kNewItem = 0;
constexpr int32_t kEditItem = 1;
constexpr int32_t kConfirmed = 1;

// The text of a child of a catalogue entry; 91 when the entry lacks it.
std::string EntryText(const xml::Node& entry, const char* name) {
  return model::Need(entry.selectSingleNode(name)).text();
}

}  // namespace

ExtendedPropertyHost::ExtendedPropertyHost(ActivityHostContext pContext, ExtendedPropertyChooser& pChooser)
    : context_(std::move(pContext)), chooser_(pChooser) {}

ExtendedPropertyHost::Result ExtendedPropertyHost::NewExtendedProperty() {
  Result result;
  General::ReportingErrors(" frmEditActivity.NewExtendedProperty() ",
                           [&] { result = newExtendedProperty(); });
  return result;
}

ExtendedPropertyHost::Result ExtendedPropertyHost::EditExtendedProperty(const std::string& pType,
                                                                        const std::string& pInterfaceType) {
  Result result;
  General::ReportingErrors(" frmEditActivity.EditExtendedProperty() ",
                           [&] { result = editExtendedProperty(pType, pInterfaceType); });
  return result;
}

PluginOutcome ExtendedPropertyHost::DeleteExtendedProperty(const std::string& pType,
                                                           const std::string& pInterfaceType) {
  PluginOutcome outcome = PluginOutcome::Failed;
  General::ReportingErrors(" frmEditActivity.DeleteExtendedProperty() ", [&] {
    ui::UiServices* services = General::CurrentServices().ui;
    if (!services) throw com::ComError(com::kObjectNotSet, "There are no user-interface services to ask");
    if (services->Ask(context_.Caption, EditorText("MsgConfirmDeleteExtProp"), ui::Buttons::YesNo) !=
        ui::Answer::Yes) {
      outcome = PluginOutcome::Cancelled;
      return;
    }
    // The model answers True also when there was no such group; a row without one stays.
    std::shared_ptr<cExtPropertiesGroups> groups = model::Need(context_.oActivity).GetExtendedProperties();
    const bool deleted = groups->ExistExtendedProperty(pType, pInterfaceType) &&
                         groups->DeleteExtendedProperty(pType, pInterfaceType);
    outcome = deleted ? PluginOutcome::Stored : PluginOutcome::Declined;
  });
  return outcome;
}

ExtendedPropertyHost::Result ExtendedPropertyHost::newExtendedProperty() {
  cActivity& activity = model::Need(context_.oActivity);
  cExtPropertiesGroups present;
  present.SetExtendedPropertiesXML(activity.GetExtendedPropertiesAsXML(true));
  const xml::Node entry = chooser_.ChooseExtendedProperty(context_.sEntityType, present);
  if (!entry) return {PluginOutcome::Cancelled, nullptr};

  cDataParser exchange;
  StartExchange(exchange, kNewItem);
  exchange.SetAttributes(MakeAttributesList(model::Need(context_.oAttributes)));
  exchange.SetDescription(EntryText(entry, "Description"));

  if (!launch(entry, exchange)) return {PluginOutcome::NotLaunched, nullptr};
  if (exchange.GetResult() != kConfirmed) return {PluginOutcome::Declined, nullptr};

  const std::string type = EntryText(entry, "Type");
  const std::string interfaceType = EntryText(entry, "InterfaceType");
  auto group = std::make_shared<cExtendedPropertyGroup>();
  group->Create();
  group->SetDescription(exchange.GetDescription());
  group->SetType(type);
  group->SetInterfaceType(interfaceType);
  group->SetFreeDefinition(model::Need(exchange.GetFreeDefinition()));
  std::shared_ptr<cExtPropertiesGroups> groups = activity.GetExtendedProperties();
  groups->AddExtendedProperty(group);
  return {PluginOutcome::Stored, groups->GetExtendedProperty(type, interfaceType)};
}

ExtendedPropertyHost::Result ExtendedPropertyHost::editExtendedProperty(const std::string& type,
                                                                        const std::string& interfaceType) {
  cActivity& activity = model::Need(context_.oActivity);
  const xml::Node catalogue = model::Need(cCustomize().GetExtendedProperties());
  const xml::Node entry = prefs::FindExtendedProperty(catalogue, type, interfaceType);
  if (!entry) {
    InformUser(context_.Caption, EditorText("MsgErrorNotExistEditorExtProp"), false);
    return {PluginOutcome::Refused, nullptr};
  }
  std::shared_ptr<cExtendedPropertyGroup> group =
      activity.GetExtendedProperties()->GetExtendedProperty(type, interfaceType);
  model::Need(group);

  cDataParser exchange;
  StartExchange(exchange, kEditItem);
  exchange.SetAttributes(MakeAttributesList(model::Need(context_.oAttributes)));
  exchange.SetDescription(group->GetDescription());
  exchange.SetFreeDefinition(model::Need(group->GetFreeDefinition()));

  if (!launch(entry, exchange)) return {PluginOutcome::NotLaunched, nullptr};
  if (exchange.GetResult() != kConfirmed) return {PluginOutcome::Declined, nullptr};

  const xml::Node freeDefinition = model::Need(exchange.GetFreeDefinition());
  group->SetDescription(exchange.GetDescription());
  group->SetFreeDefinition(freeDefinition);
  return {PluginOutcome::Stored, group};
}

bool ExtendedPropertyHost::launch(const xml::Node& entry, cDataParser& exchange) {
  return RunPlugin({EntryText(entry, "ExeName"), EntryText(entry, "Path"), context_.oLanguages, false,
                    context_.Caption, "MsgErrorLaunchExtProp"},
                   exchange);
}

}  // namespace VireoStudio
