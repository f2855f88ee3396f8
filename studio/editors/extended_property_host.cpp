/*
 * Creates, edits and deletes extended property groups in the XML that the context's GroupsXml
 * function supplies. The public methods wrap the work in General::ReportingErrors and hand back an
 * outcome. Creating and editing follow one path: find the catalogue entry, fill an exchange
 * document, launch the entry's plug-in, and touch the stored groups only if the exchange then says
 * confirmed. A group is addressed by type, interface type and its occurrence among equal pairs, so
 * the position has to be current when a call is made.
 */
#include "extended_property_host.h"

#include <utility>

#include "General.h"
#include "cCustomize.h"
#include "cDataParser.h"
#include "catalogue_offers.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

// The first two tell StartExchange which kind of run it is. kConfirmed is compared with the
// exchange's result after the run, and any other result stores nothing.
constexpr int32_t kNewItem = 0;
constexpr int32_t kEditItem = 1;
constexpr int32_t kConfirmed = 1;

// The text of a child of a catalogue entry; 91 when the entry lacks it.
std::string EntryText(const xml::Node& entry, const char* name) {
  return model::Need(entry.selectSingleNode(name)).text();
}

}  // namespace

ExtendedPropertyContext ForActivity(const ActivityHostContext& pContext) {
  // The function below captures this shared pointer and not pContext, so it keeps the activity
  // alive and stays valid after pContext is gone. A null activity raises only when the groups are
  // asked for.
  std::shared_ptr<cActivity> activity = pContext.oActivity;
  return {[activity] { return model::Need(activity).GetExtendedPropertiesAsXML(false); },
          pContext.oLanguages,
          pContext.oAttributes,
          pContext.Caption,
          pContext.sEntityType,
          "frmEditActivity"};
}

ExtendedPropertyHost::ExtendedPropertyHost(ExtendedPropertyContext pContext,
                                           ExtendedPropertyChooser& pChooser)
    : context_(std::move(pContext)), chooser_(pChooser) {}

ExtendedPropertyHost::ExtendedPropertyHost(const ActivityHostContext& pContext,
                                           ExtendedPropertyChooser& pChooser)
    : ExtendedPropertyHost(ForActivity(pContext), pChooser) {}

ExtendedPropertyHost::Result ExtendedPropertyHost::NewExtendedProperty() {
  Result result;
  // The temporary string behind c_str() lives until the whole call has returned, so the pointer
  // holds for the entire run.
  General::ReportingErrors(location("NewExtendedProperty").c_str(), [&] { result = newExtendedProperty(); });
  return result;
}

ExtendedPropertyHost::Result ExtendedPropertyHost::EditExtendedProperty(const std::string& pType,
                                                                        const std::string& pInterfaceType,
                                                                        std::size_t pOccurrence) {
  Result result;
  General::ReportingErrors(location("EditExtendedProperty").c_str(),
                           [&] { result = editExtendedProperty(pType, pInterfaceType, pOccurrence); });
  return result;
}

PluginOutcome ExtendedPropertyHost::DeleteExtendedProperty(const std::string& pType,
                                                           const std::string& pInterfaceType,
                                                           std::size_t pOccurrence) {
  // The outcome changes only once the user has said no or the removal step is done, so an
  // exception on the way leaves it at Failed.
  PluginOutcome outcome = PluginOutcome::Failed;
  General::ReportingErrors(location("DeleteExtendedProperty").c_str(), [&] {
    ui::UiServices* services = General::CurrentServices().ui;
    if (!services) throw com::ComError(com::kObjectNotSet, "There are no user-interface services to ask");
    if (services->Ask(context_.Caption, text("MsgConfirmDeleteExtProp"), ui::Buttons::YesNo) !=
        ui::Answer::Yes) {
      outcome = PluginOutcome::Cancelled;
      return;
    }
    // A row whose group is gone stays.
    std::shared_ptr<cExtendedPropertyGroup> group = find(pType, pInterfaceType, pOccurrence);
    if (group) {
      // The element is taken out through its parent, which changes the tree it belongs to
      // directly; no separate store step follows.
      const xml::Node element = group->GetXMLNode();
      element.parentNode().removeChild(element);
    }
    outcome = group ? PluginOutcome::Stored : PluginOutcome::Declined;
  });
  return outcome;
}

// Binds a new collection to the XML on each call, with no clone, so a change made through it is
// meant for the stored groups. Missing XML raises 91.
cExtPropertiesGroups ExtendedPropertyHost::groups() const {
  cExtPropertiesGroups bound;
  bound.SetExtendedPropertiesXML(model::Need(context_.GroupsXml()));
  return bound;
}

std::shared_ptr<cExtendedPropertyGroup> ExtendedPropertyHost::find(const std::string& type,
                                                                   const std::string& interfaceType,
                                                                   std::size_t occurrence) const {
  // The count goes down only on a row where type and interface type both match, as && stops
  // earlier otherwise. With occurrence 1 the first match fails the test and lowers it to 0, and
  // the second match is returned.
  for (const auto& group : groups().GetExtendedPropertiesAsCollection())
    if (group->GetType() == type && group->GetInterfaceType() == interfaceType && occurrence-- == 0)
      return group;
  return nullptr;
}

std::string ExtendedPropertyHost::text(const char* key) const {
  return General::GetTextLanguage(context_.FormName, key);
}

// For the method NewExtendedProperty of an activity this gives "
// frmEditActivity.NewExtendedProperty() ", with a blank at either end.
std::string ExtendedPropertyHost::location(const char* method) const {
  return " " + context_.FormName + "." + method + "() ";
}

ExtendedPropertyHost::Result ExtendedPropertyHost::newExtendedProperty() {
  cExtPropertiesGroups present;
  // The chooser is handed a deep copy, so nothing it does to the groups present can reach the
  // stored ones.
  present.SetExtendedPropertiesXML(model::Need(context_.GroupsXml()).cloneNode(true));
  const xml::Node entry = chooser_.ChooseExtendedProperty(context_.sEntityType, present);
  if (!entry) return {PluginOutcome::Cancelled, nullptr};

  cDataParser exchange;
  StartExchange(exchange, kNewItem);
  exchange.SetAttributes(MakeAttributesList(model::Need(context_.oAttributes)));
  exchange.SetDescription(EntryText(entry, "Description"));

  if (!launch(entry, exchange)) return {PluginOutcome::NotLaunched, nullptr};
  // The result means something only after a launch that succeeded, hence the order of these two
  // tests.
  if (exchange.GetResult() != kConfirmed) return {PluginOutcome::Declined, nullptr};

  // The identity comes from the catalogue entry, while the description and free definition come
  // from the plug-in's answer. The group is filled completely before it is added, so a missing
  // type or free definition raises while the stored groups are still unchanged.
  const std::string type = EntryText(entry, "Type");
  const std::string interfaceType = EntryText(entry, "InterfaceType");
  auto group = std::make_shared<cExtendedPropertyGroup>();
  group->Create();
  group->SetDescription(exchange.GetDescription());
  group->SetType(type);
  group->SetInterfaceType(interfaceType);
  group->SetFreeDefinition(model::Need(exchange.GetFreeDefinition()));
  cExtPropertiesGroups stored = groups();
  stored.AddExtendedProperty(group);
  // The caller gets the group as read back from the collection, where the new one is expected
  // last, and not the object built above.
  const model::Collection<cExtendedPropertyGroup> all = stored.GetExtendedPropertiesAsCollection();
  return {PluginOutcome::Stored, all.back()};
}

ExtendedPropertyHost::Result ExtendedPropertyHost::editExtendedProperty(const std::string& type,
                                                                        const std::string& interfaceType,
                                                                        std::size_t occurrence) {
  const xml::Node catalogue = model::Need(cCustomize().GetExtendedProperties());
  const xml::Node entry = prefs::FindExtendedProperty(catalogue, type, interfaceType);
  // Without a catalogue entry there is no plug-in to run, so the user is told and the outcome is
  // Refused. A missing group, by contrast, raises 91 below.
  if (!entry) {
    InformUser(context_.Caption, text("MsgErrorNotExistEditorExtProp"), false);
    return {PluginOutcome::Refused, nullptr};
  }
  std::shared_ptr<cExtendedPropertyGroup> group = find(type, interfaceType, occurrence);
  model::Need(group);

  cDataParser exchange;
  StartExchange(exchange, kEditItem);
  exchange.SetAttributes(MakeAttributesList(model::Need(context_.oAttributes)));
  exchange.SetDescription(group->GetDescription());
  exchange.SetFreeDefinition(model::Need(group->GetFreeDefinition()));

  if (!launch(entry, exchange)) return {PluginOutcome::NotLaunched, nullptr};
  if (exchange.GetResult() != kConfirmed) return {PluginOutcome::Declined, nullptr};

  // Read before the first setter, so that an answer without a free definition raises with the
  // group untouched, rather than leaving a new description beside the old definition.
  const xml::Node freeDefinition = model::Need(exchange.GetFreeDefinition());
  group->SetDescription(exchange.GetDescription());
  group->SetFreeDefinition(freeDefinition);
  return {PluginOutcome::Stored, group};
}

// An entry without ExeName or Path raises 91 before RunPlugin is called; a false result becomes
// NotLaunched in both callers.
bool ExtendedPropertyHost::launch(const xml::Node& entry, cDataParser& exchange) {
  return RunPlugin({EntryText(entry, "ExeName"), EntryText(entry, "Path"), context_.oLanguages, false,
                    context_.Caption, "MsgErrorLaunchExtProp", context_.FormName},
                   exchange);
}

}  // namespace VireoStudio
