/*
 * Binds a process element and builds one collection object for each of its main containers, then
 * keeps profiles and state conditions in step when activities or attributes are deleted. SetBPXml
 * starts everything: it binds the element, and MakeCollections creates the collections and
 * subscribes to their delete events. Those events come back to the private handlers, which walk
 * the profiles or states held at that moment. Simple properties are read and written directly in
 * the element. Setters that swap a whole container also bind a collection object to the new copy,
 * so that the objects and the XML keep describing the same data.
 */
#include "cBusinessProcess.h"

#include "com/location.h"
#include "description_block.h"

using com::WithLocation;

namespace {

// Path relative to the process element. SetDescription names the same place as a parent and a
// child, so the two must change together.
constexpr const char* kDescription = "Properties/Description";

// A block is built for each call from the node bound at that time, so it follows a rebind or a
// description replaced by SetDescription.
model::DescriptionBlock Description(const xml::Node& process) { return {process, kDescription}; }

}  // namespace

// The event handlers capture a raw this. A caller may still hold the activities or attributes
// object, and a later delete there would otherwise call into a destroyed root.
cBusinessProcess::~cBusinessProcess() { unsubscribe(); }

// --- binding and the collection objects -------------------------------------------------------

void cBusinessProcess::SetBPXml(const xml::Node& pXmlBP) {
  WithLocation(" cBusinessProcess.SetBPXml() ", [&] {
    // Binding comes first because MakeCollections looks for the containers under the bound
    // element.
    bind(pXmlBP);
    MakeCollections();
  });
}

void cBusinessProcess::MakeCollections() {
  WithLocation(" cBusinessProcess.MakeCollections() ", [&] {
    // This must come before the pointers are replaced: the tokens belong to the old objects, which
    // could no longer be reached from here. An old activities object kept by a caller would go on
    // raising events into this root and would reset menu items in the newly bound process.
    unsubscribe();
    remakeList<cActivities, &cActivities::SetActivitiesXML>(mActivities, "Activities");
    // The subscription is made on the object just created, so remaking mActivities anywhere else
    // would need the same two subscriptions again.
    activitiesToken_ = mActivities->DeleteActivityEvent.Subscribe(
        [this](int32_t pActId) { mActivities_DeleteActivity(pActId); });
    // Batch deletes have their own event, which carries the whole id list to the profiles in one
    // go.
    activitiesBatchToken_ = mActivities->DeleteActivitiesEvent.Subscribe(
        [this](const std::vector<int32_t>& pActIds) { mActivities_DeleteActivities(pActIds); });
    remakeList<cSubProcesses, &cSubProcesses::SetSubProcessesXML>(subProcesses_, "SubProcesses");
    remakeList<cStates, &cStates::SetStatesXML>(states_, "States");
    remakeList<cAttributes, &cAttributes::SetAttributesXML>(mAttributes, "Attributes");
    // The states that the handler walks already exist at this point, and it reads states_ when the
    // event is raised, not now.
    attributesToken_ = mAttributes->DeleteAttributeEvent.Subscribe(
        [this](const std::string& pAtrId) { mAttributes_DeleteAttribute(pAtrId); });
    remakeList<cProfiles, &cProfiles::SetProfilesXML>(profiles_, "Profiles");
    remakeList<cTasks, &cTasks::SetTasksXML>(tasks_, "Tasks");
    // The servers lie two levels below Properties, unlike the other containers here, which are
    // direct children of the process element.
    remakeList<cServers, &cServers::SetServersXML>(servers_, "Properties/Synchronize/Servers");
    remakeList<cExtPropertiesGroups, &cExtPropertiesGroups::SetExtendedPropertiesXML>(
        extendedProperties_, "ExtendedPropertiesGroups");
    remakeList<cResources, &cResources::SetResourcesXML>(resources_, "Resources");
    remakeList<cResStructures, &cResStructures::SetResStructuresXML>(resStructures_, "ResourceStructures");
  });
}

void cBusinessProcess::unsubscribe() {
  // The pointers are null until the first binding, so a root that was never bound can be destroyed
  // without touching an event.
  if (mActivities) {
    mActivities->DeleteActivityEvent.Unsubscribe(activitiesToken_);
    mActivities->DeleteActivitiesEvent.Unsubscribe(activitiesBatchToken_);
  }
  if (mAttributes) mAttributes->DeleteAttributeEvent.Unsubscribe(attributesToken_);
  // Zero is the value the tokens start with, so no token outlasts its subscription.
  activitiesToken_ = activitiesBatchToken_ = attributesToken_ = 0;
}

xml::Node cBusinessProcess::GetBPXml(bool pClone) {
  // A copy needs an element to clone and goes through bound(); the plain form returns what node()
  // holds, which is null before binding. Changes to the uncloned element are changes to this
  // process.
  return WithLocation(" cBusinessProcess.GetBPXml() ",
                      [&] { return pClone ? bound().cloneNode(true) : node(); });
}

std::shared_ptr<cActivities> cBusinessProcess::GetActivities() {
  // Deletes have to go through this very object for the menu items to be reset. SetBPXml puts a
  // new object in its place, so fetch it again after a rebind.
  return WithLocation(" cBusinessProcess.GetActivities() ", [&] { return mActivities; });
}

std::shared_ptr<cAttributes> cBusinessProcess::GetAttributes() {
  return WithLocation(" cBusinessProcess.GetAttributes() ", [&] { return mAttributes; });
}

std::shared_ptr<cProfiles> cBusinessProcess::GetProfiles() {
  // This object survives SetProfilesXML, which binds it to the new element, but not SetBPXml,
  // which replaces it.
  return WithLocation(" cBusinessProcess.GetProfiles() ", [&] { return profiles_; });
}

std::shared_ptr<cServers> cBusinessProcess::GetServers() {
  return WithLocation(" cBusinessProcess.GetServers() ", [&] { return servers_; });
}

std::shared_ptr<cTasks> cBusinessProcess::GetTasks() {
  return WithLocation(" cBusinessProcess.GetTasks() ", [&] { return tasks_; });
}

std::shared_ptr<cStates> cBusinessProcess::GetStates() {
  return WithLocation(" cBusinessProcess.GetStates() ", [&] { return states_; });
}

std::shared_ptr<cSubProcesses> cBusinessProcess::GetSubProcesses() {
  return WithLocation(" cBusinessProcess.GetSubProcesses() ", [&] { return subProcesses_; });
}

std::shared_ptr<cExtPropertiesGroups> cBusinessProcess::GetExtendedProperties() {
  // SetExtendedPropertiesXML replaces this object, as SetResources and SetResourceStructures do
  // with theirs; a pointer fetched earlier stays on the old container.
  return WithLocation(" cBusinessProcess.GetExtendedProperties() ", [&] { return extendedProperties_; });
}

std::shared_ptr<cResources> cBusinessProcess::GetResources() {
  return WithLocation(" cBusinessProcess.GetResources() ", [&] { return resources_; });
}

std::shared_ptr<cResStructures> cBusinessProcess::GetResourceStructures() {
  return WithLocation(" cBusinessProcess.GetResourceStructures() ", [&] { return resStructures_; });
}

// --- the cascades -----------------------------------------------------------------------------

void cBusinessProcess::mActivities_DeleteActivity(int32_t pActId) {
  WithLocation(" cBusinessProcess.mActivities_DeleteActivity() ", [&] {
    // The profiles are read when the event arrives, so the reset reaches those set last by
    // SetProfilesXML.
    for (const auto& profile : model::Need(profiles_).GetProfilesAsCollection())
      profile->DeleteMenuItemsByAct(pActId);
  });
}

void cBusinessProcess::mActivities_DeleteActivities(const std::vector<int32_t>& pActIds) {
  // Each profile gets the full id list once: deleting three activities with four profiles makes
  // four calls, where the single-activity handler would make twelve.
  WithLocation(" cBusinessProcess.mActivities_DeleteActivities() ", [&] {
    for (const auto& profile : model::Need(profiles_).GetProfilesAsCollection())
      profile->DeleteMenuItemsByActs(pActIds);
  });
}

void cBusinessProcess::mAttributes_DeleteAttribute(const std::string& pAtrId) {
  WithLocation(" cBusinessProcess.mAttributes_DeleteAttribute() ", [&] {
    // Each condition of each state is told of the deleted id, without first checking whether it
    // uses the attribute. Two states with three conditions each make six calls.
    for (const auto& state : model::Need(states_).GetStatesAsCollection())
      for (const auto& condition : state->GetConditionsAsCollection())
        condition->DeleteMonoInstanceAtr(pAtrId);
  });
}

// --- properties and description ---------------------------------------------------------------

std::string cBusinessProcess::GetAuthor() {
  return WithLocation(" cBusinessProcess.GetAuthor() ", [&] { return getText("Properties/Author"); });
}

void cBusinessProcess::SetAuthor(const std::string& pAuthor) {
  WithLocation(" cBusinessProcess.SetAuthor() ", [&] { setText("Properties/Author", pAuthor); });
}

std::string cBusinessProcess::GetComments() {
  return WithLocation(" cBusinessProcess.GetComments() ", [&] { return getText("Properties/Comments"); });
}

void cBusinessProcess::SetComments(const std::string& pComments) {
  WithLocation(" cBusinessProcess.SetComments() ", [&] { setText("Properties/Comments", pComments); });
}

xml::Node cBusinessProcess::GetDescription() {
  return WithLocation(" cBusinessProcess.GetDescription() ", [&] { return optionalField(kDescription); });
}

void cBusinessProcess::SetDescription(const xml::Node& pNodoDescription) {
  // The new description is a copy, so a node obtained earlier from GetDescription is no longer the
  // one the process uses, and later changes to the argument have no effect here.
  WithLocation(" cBusinessProcess.SetDescription() ",
               [&] { replaceSubtree("Properties", "Description", pNodoDescription); });
}

void cBusinessProcess::ClearDefaultLanguage() {
  WithLocation(" cBusinessProcess.ClearDefaultLanguage() ",
               [&] { Description(node()).ClearDefaultLanguage(); });
}

std::string cBusinessProcess::GetDescriptionInLanguage(const std::string& pLang) {
  return WithLocation(" cBusinessProcess.GetDescriptionInLanguage() ",
                      [&] { return Description(node()).GetDescriptionInLanguage(pLang); });
}

void cBusinessProcess::SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription) {
  WithLocation(" cBusinessProcess.SetDescriptionInLanguage() ",
               [&] { Description(node()).SetDescriptionInLanguage(pLang, pDescription); });
}

void cBusinessProcess::SetLanguageAsDefault(const std::string& pLang) {
  WithLocation(" cBusinessProcess.SetLanguageAsDefault() ",
               [&] { Description(node()).SetLanguageAsDefault(pLang); });
}

std::string cBusinessProcess::GetDefaultDescription() {
  return WithLocation(" cBusinessProcess.GetDefaultDescription() ",
                      [&] { return Description(node()).GetDefaultDescription(); });
}

// --- documentation, counters ------------------------------------------------------------------

xml::Node cBusinessProcess::GetDocumentation() {
  return WithLocation(" cBusinessProcess.GetDocumentation() ",
                      [&] { return optionalField("Documentation"); });
}

void cBusinessProcess::SetDocumentation(const xml::Node& pNodoDocumentation) {
  // An empty parent path stands for the process element itself, so Documentation is replaced as
  // its direct child.
  WithLocation(" cBusinessProcess.SetDocumentation() ",
               [&] { replaceSubtree("", "Documentation", pNodoDocumentation); });
}

xml::Node cBusinessProcess::GetExtendedDocumentation() {
  return WithLocation(" cBusinessProcess.GetExtendedDocumentation() ",
                      [&] { return optionalField("ExtendedDocumentation"); });
}

void cBusinessProcess::SetExtendedDocumentation(const xml::Node& pNodoDocumentation) {
  WithLocation(" cBusinessProcess.SetExtendedDocumentation() ",
               [&] { replaceSubtree("", "ExtendedDocumentation", pNodoDocumentation); });
}

int32_t cBusinessProcess::GetLastEntityId() {
  // Reading does not advance the counter: two reads without SetLastEntityId between them give the
  // same number, so code that hands out ids has to store the new value itself.
  return WithLocation(" cBusinessProcess.GetLastEntityId() ", [&] { return getLong("LastEntityId"); });
}

void cBusinessProcess::SetLastEntityId(int32_t pEntityId) {
  WithLocation(" cBusinessProcess.SetLastEntityId() ", [&] { setLong("LastEntityId", pEntityId); });
}

void cBusinessProcess::SetPngId(int32_t pPngId) {
  WithLocation(" cBusinessProcess.SetPngId() ", [&] { setLong("PngId", pPngId); });
}

// --- profiles ---------------------------------------------------------------------------------

xml::Node cBusinessProcess::GetProfilesXML() {
  return WithLocation(" cBusinessProcess.GetProfilesXML() ", [&] { return optionalField("Profiles"); });
}

void cBusinessProcess::SetProfilesXML(const xml::Node& pProfiles) {
  WithLocation(" cBusinessProcess.SetProfilesXML() ", [&] {
    // Unlike replaceSubtree, which puts the copy last, this keeps the position among the sibling
    // elements. It returns the copy, which is needed for the next step.
    xml::Node copy = replaceInPlace("Profiles", pProfiles);
    // Without this rebind the profiles object would keep working on the element just taken out,
    // and the activity cascade would reset menu items there instead of in the process.
    model::Need(profiles_).SetProfilesXML(copy);
  });
}

// --- extended properties, resources and resource structures -----------------------------------

void cBusinessProcess::SetExtendedPropertiesXML(const xml::Node& pExtentedProperties) {
  WithLocation(" cBusinessProcess.SetExtendedPropertiesXML() ", [&] {
    // The swap has to come before remakeList, which finds the container by name; in the opposite
    // order the new collection object would be bound to the element about to be removed.
    replaceSubtree("", "ExtendedPropertiesGroups", pExtentedProperties);
    remakeList<cExtPropertiesGroups, &cExtPropertiesGroups::SetExtendedPropertiesXML>(
        extendedProperties_, "ExtendedPropertiesGroups");
  });
}

void cBusinessProcess::SetResources(const std::shared_ptr<cResources>& pResources) {
  WithLocation(" cBusinessProcess.SetResources() ", [&] {
    // The argument is evaluated before replaceSubtree starts, so if Need rejects the pointer, the
    // present Resources element is still in place.
    replaceSubtree("", "Resources", model::Need(pResources).GetResourcesXML());
    // From here on the process has its own object over its own copy; edits made through pResources
    // do not reach it.
    remakeList<cResources, &cResources::SetResourcesXML>(resources_, "Resources");
  });
}

void cBusinessProcess::SetResourceStructures(const std::shared_ptr<cResStructures>& pStructures) {
  WithLocation(" cBusinessProcess.SetResourceStructures() ", [&] {
    replaceSubtree("", "ResourceStructures", model::Need(pStructures).GetResStructuresXML());
    // Remaking the object moves GetResourceStructuresAsCollection to the new container as well,
    // since it asks resStructures_ on each call.
    remakeList<cResStructures, &cResStructures::SetResStructuresXML>(resStructures_, "ResourceStructures");
  });
}

model::Collection<cExtendedPropertyGroup> cBusinessProcess::GetExtendedPropertiesAsCollection() {
  // The collection pointer is null until SetBPXml has run, so it passes through Need before use;
  // the next two methods do the same.
  return WithLocation(" cBusinessProcess.GetExtendedPropertiesAsCollection() ",
                      [&] { return model::Need(extendedProperties_).GetExtendedPropertiesAsCollection(); });
}

model::Collection<cResource> cBusinessProcess::GetResourcesAsCollection() {
  return WithLocation(" cBusinessProcess.GetResourcesAsCollection() ",
                      [&] { return model::Need(resources_).GetResourcesAsCollection(); });
}

model::Collection<cResStructure> cBusinessProcess::GetResourceStructuresAsCollection() {
  return WithLocation(" cBusinessProcess.GetResourceStructuresAsCollection() ",
                      [&] { return model::Need(resStructures_).GetStructuresAsCollection(); });
}

xml::Node cBusinessProcess::GetExtendedPropertiesAsXML(bool pCloned) {
  // The container is looked up in the bound element, not asked of the collection object. Without
  // cloning, edits to the result change the process, and a later SetExtendedPropertiesXML leaves
  // that node outside it.
  return WithLocation(" cBusinessProcess.GetExtendedPropertiesAsXML() ",
                      [&] { return container("ExtendedPropertiesGroups", pCloned); });
}

xml::Node cBusinessProcess::GetResourcesAsXML(bool pCloned) {
  return WithLocation(" cBusinessProcess.GetResourcesAsXML() ",
                      [&] { return container("Resources", pCloned); });
}

xml::Node cBusinessProcess::GetResourceStructuresAsXML(bool pCloned) {
  // Pass true to get a copy that can be changed or kept without affecting the process; the default
  // gives the live element.
  return WithLocation(" cBusinessProcess.GetResourceStructuresAsXML() ",
                      [&] { return container("ResourceStructures", pCloned); });
}
