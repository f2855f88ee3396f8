/*
 * Edits one sub-process element in place in its XML tree. Create and SetSubProcessXML bind the
 * element and then run MakeCollections, which keeps handles to its Activities and States
 * containers; one of the two has to run before the list methods are used. The list methods wrap a
 * held handle in a short-lived KeyedItemsBase on each call, so no second copy of the lists has to
 * be kept in step with the tree. Ids come in as numbers and are turned into text to be matched.
 * UpdateConditionsForState and GetExtendedPropertiesAsXML instead look their container up again in
 * the bound element.
 */
#include "cSubProcess.h"

#include "com/convert.h"
#include "com/location.h"
#include "keyed_items.h"
#include "xml/keyed.h"

using com::WithLocation;

namespace {

// The entries of one of the lists, keyed by their id child.
model::KeyedItemsBase Entries(const xml::Node& container, const char* item, const char* key) {
  // The wrapper is returned by value and lives for one operation, but it works on the same
  // container node, so what is added or removed through it changes the bound element itself.
  model::KeyedItemsBase entries(item, key);
  entries.setContainer(container);
  return entries;
}

model::KeyedItemsBase ActivityEntries(const xml::Node& container) {
  return Entries(container, "Activity", "ActId");
}

model::KeyedItemsBase StateEntries(const xml::Node& container) {
  return Entries(container, "State", "SttId");
}

// A held container itself (none when missing), or a deep copy of it (91 when missing).
xml::Node Held(const xml::Node& container, bool cloned) {
  // The caller gets the live node here, so edits made through it change the sub-process. With the
  // clone below, edits stay in the copy.
  if (!cloned) return container;
  if (!container) com::Raise(com::kObjectNotSet);
  return container.cloneNode(true);
}

// The ids at `path` (entry/id) below the container, converted, in document order.
std::vector<int32_t> ListedIds(const model::KeyedItemsBase& entries, const char* path) {
  std::vector<int32_t> ids;
  // The path starts at the container, so an entry without the id child adds nothing, and an id
  // listed twice appears twice. The result is a separate vector that later changes to the list do
  // not touch.
  for (const xml::Node& id : entries.container().selectNodes(path)) ids.push_back(com::ToLong(id.text()));
  return ids;
}

// Appends an entry element holding its id child `key`; returns the entry.
xml::Node AppendEntry(const model::KeyedItemsBase& entries, const char* key, int32_t id) {
  const xml::Node& container = entries.container();
  // A DOM node belongs to the document that created it, so the new elements are made by the
  // container's own document.
  xml::Document doc = container.ownerDocument();
  xml::Node entry = doc.createElement(entries.itemName());
  // appendChild returns the child just added, so setText fills the id child and not the entry.
  // With key "ActId" and id 7, the entry gets an ActId child with the text 7.
  entry.appendChild(doc.createElement(key)).setText(com::ToText(id));
  return container.appendChild(entry);
}

}  // namespace

void cSubProcess::AddActivity(int32_t pActId) {
  WithLocation(" cSubProcess.AddActivity() ",
               [&] { AppendEntry(ActivityEntries(activities_), "ActId", pActId); });
}

void cSubProcess::AddState(int32_t pSttId) {
  WithLocation(" cSubProcess.AddState() ", [&] {
    xml::Node entry = AppendEntry(StateEntries(states_), "SttId", pSttId);
    // The empty Conditions child is made together with the entry because UpdateConditionsForState
    // selects it there and fills it, without creating one itself.
    entry.appendChild(entry.ownerDocument().createElement("Conditions"));
  });
}

bool cSubProcess::ExistActivity(int32_t pActId) {
  return WithLocation(" cSubProcess.ExistActivity() ",
                      [&] { return ActivityEntries(activities_).exists(com::ToText(pActId)); });
}

void cSubProcess::SetDescription(const xml::Node& pDesc) {
  WithLocation(" cSubProcess.SetDescription() ", [&] { replaceSubtree("", "Description", pDesc); });
}

bool cSubProcess::ExistState(int32_t pSttId) {
  return WithLocation(" cSubProcess.ExistState() ",
                      [&] { return StateEntries(states_).exists(com::ToText(pSttId)); });
}

// Removes one entry per call. AddActivity can list the same id twice, and then ExistActivity still
// finds the second entry after one deletion. The result is true whenever nothing is raised; it
// does not tell whether an entry was found.
bool cSubProcess::DeleteActivity(int32_t pActId) {
  return WithLocation(" cSubProcess.DeleteActivity() ", [&] {
    ActivityEntries(activities_).removeFirst(com::ToText(pActId));
    return true;
  });
}

xml::Node cSubProcess::GetActivities(bool pCloned) {
  return WithLocation(" cSubProcess.GetActivities() ", [&] { return Held(activities_, pCloned); });
}

std::vector<int32_t> cSubProcess::GetActivitiesAsCollection() {
  return WithLocation(" cSubProcess.GetActivitiesAsCollection() ",
                      [&] { return ListedIds(ActivityEntries(activities_), "Activity/ActId"); });
}

std::vector<int32_t> cSubProcess::GetStatesAsCollection() {
  return WithLocation(" cSubProcess.GetStatesAsCollection() ",
                      [&] { return ListedIds(StateEntries(states_), "State/SttId"); });
}

xml::Node cSubProcess::GetStates(bool pCloned) {
  return WithLocation(" cSubProcess.GetStates() ", [&] { return Held(states_, pCloned); });
}

xml::Node cSubProcess::GetXMLNode() {
  return WithLocation(" cSubProcess.GetXMLNode() ", [&] { return node(); });
}

// As with DeleteActivity, one entry goes per call and true means only that nothing was raised.
// Unlike RemoveAllStates, this makes no exception for the sub-process's own state.
bool cSubProcess::DeleteState(int32_t pSttId) {
  return WithLocation(" cSubProcess.DeleteState() ", [&] {
    StateEntries(states_).removeFirst(com::ToText(pSttId));
    return true;
  });
}

xml::Node cSubProcess::Create() {
  return WithLocation(" cSubProcess.Create() ", [&] {
    // The new element has to be bound first, since MakeCollections reads the list containers from
    // whatever element is bound at that moment.
    xml::Node element = bindTemplate("Subprocess");
    MakeCollections();
    return element;
  });
}

int32_t cSubProcess::GetSubProcessStateId() {
  return WithLocation(" cSubProcess.GetSubProcessStateId() ", [&] { return getLong("SubProcessStateId"); });
}

int32_t cSubProcess::GetSubProId() {
  return WithLocation(" cSubProcess.GetSubProId() ", [&] { return getLong("SubProId"); });
}

void cSubProcess::RemoveAllActivities() {
  WithLocation(" cSubProcess.RemoveAllActivities() ", [&] { ActivityEntries(activities_).removeAll(); });
}

void cSubProcess::RemoveAllStates() {
  WithLocation(" cSubProcess.RemoveAllStates() ", [&] {
    // The sub-process's own state id is read once, before anything is removed. With own id 5 and
    // the entries 3, 5 and 8, the entries 3 and 8 go and 5 stays.
    int32_t own = GetSubProcessStateId();
    model::KeyedItemsBase entries = StateEntries(states_);
    // The loop runs over a copied vector of ids, so removing entries does not disturb it. A state
    // listed twice is also in the vector twice, so removeFirst runs once for each of its entries.
    for (int32_t id : GetStatesAsCollection())
      if (id != own) entries.removeFirst(com::ToText(id));
  });
}

void cSubProcess::UpdateConditionsForState(int32_t pSttId, const xml::Node& pConditions) {
  WithLocation(" cSubProcess.UpdateConditionsForState() ", [&] {
    // The States container is looked up again here, not taken from states_. A missing container
    // and an unlisted state both end as an empty entry, and the method returns before it looks at
    // pConditions.
    xml::Node listed = optionalField("States");
    xml::Node entry = listed ? xml::FindKeyed(listed, "State", "SttId", com::ToText(pSttId)) : xml::Node();
    if (!entry) return;
    // This test stands before removeAll, so a call without conditions raises while the old list is
    // still whole.
    if (!pConditions) com::Raise(com::kObjectNotSet);
    model::KeyedItemsBase conditions =
        Entries(entry.selectSingleNode("Conditions"), "Condition", "ConditionId");
    conditions.removeAll();
    xml::Document doc = entry.ownerDocument();
    for (const xml::Node& id : pConditions.selectNodes("Condition/ConditionId")) {
      // Each condition gets a new element holding only its id; other children of the source
      // condition are not carried over. The id is cloned because appending the original node would
      // move it out of the caller's tree. Source conditions with ids 4 and 9 give two entries, 4
      // and then 9.
      xml::Node condition = doc.createElement("Condition");
      condition.appendChild(id.cloneNode(true));
      conditions.container().appendChild(condition);
    }
  });
}

void cSubProcess::SetSubProcessStateId(int32_t pSttId) {
  WithLocation(" cSubProcess.SetSubProcessStateId() ", [&] { setLong("SubProcessStateId", pSttId); });
}

void cSubProcess::SetSubProcessXML(const xml::Node& pXmlSubProcess) {
  WithLocation(" cSubProcess.SetSubProcessXML() ", [&] {
    // MakeCollections has to follow each bind; otherwise activities_, states_ and the property
    // groups would still belong to the element bound before.
    bind(pXmlSubProcess);
    MakeCollections();
  });
}

void cSubProcess::SetSubProId(int32_t pSubProId) {
  WithLocation(" cSubProcess.SetSubProId() ", [&] { setLong("SubProId", pSubProId); });
}

std::shared_ptr<cExtPropertiesGroups> cSubProcess::GetExtendedProperties() {
  return WithLocation(" cSubProcess.GetExtendedProperties() ", [&] { return extendedProperties_; });
}

model::Collection<cExtendedPropertyGroup> cSubProcess::GetExtendedPropertiesAsCollection() {
  // Goes through the group list made at the last bind, whereas GetExtendedPropertiesAsXML reads
  // the child of the bound element directly.
  return WithLocation(" cSubProcess.GetExtendedPropertiesAsCollection() ",
                      [&] { return model::Need(extendedProperties_).GetExtendedPropertiesAsCollection(); });
}

xml::Node cSubProcess::GetExtendedPropertiesAsXML(bool pCloned) {
  return WithLocation(" cSubProcess.GetExtendedPropertiesAsXML() ",
                      [&] { return container("ExtendedPropertiesGroups", pCloned); });
}

void cSubProcess::MakeCollections() {
  WithLocation(" cSubProcess.MakeCollections() ", [&] {
    // A list the element lacks leaves its handle empty and does not stop the binding. The handles
    // are taken only here, so code that puts another Activities or States element in the tree has
    // to bind again before using the list methods.
    activities_ = optionalField("Activities");
    states_ = optionalField("States");
    remakeList<cExtPropertiesGroups, &cExtPropertiesGroups::SetExtendedPropertiesXML>(
        extendedProperties_, "ExtendedPropertiesGroups");
  });
}
