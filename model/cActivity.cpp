/*
 * Wraps one activity element of the process document and keeps no copy of its values: properties
 * are read from and written to the XML by path. Binding comes first, either from a template
 * (Create, CreateFinalActivity) or from an existing element (SetActivityXML), and MakeCollections
 * then builds the child wrappers over parts of that same element. The link, event and work day
 * methods go through those wrappers, while attributes, inbox entries and flags are handled on the
 * nodes directly. Bodies run inside WithLocation under the public method's name.
 */
#include "cActivity.h"

#include "com/convert.h"
#include "com/location.h"
#include "xml/keyed.h"

using com::WithLocation;

namespace {

// Front part of a flag's path; saveFlag and getFlag add the item name and "/Visible", so the item
// Due is found at InBoxConfig/Items/Item/Due/Visible.
constexpr const char* kInboxFlags = "InBoxConfig/Items/Item/";
constexpr const char* kEmptyInbox = "<InsAttributes></InsAttributes>";
// Unlike kEmptyInbox this holds one entry with an empty AtrId, so GetInstancesInBox finds an entry
// to return and the id list has one empty text instead of none.
constexpr const char* kBlankInbox =
    "<InsAttributes><Attribute><AtrId></AtrId><Description><Languages></Languages></Description>"
    "</Attribute></InsAttributes>";

// Serves only the two constants above, which are well formed, so the result of loadXML is not
// consulted. The element comes from a document of its own, not from the activity's.
xml::Node ParseElement(const char* text) {
  xml::Document doc;
  doc.loadXML(text);
  return doc.documentElement();
}

}  // namespace

// --- creation and binding ---------------------------------------------------------------------

xml::Node cActivity::createFrom(const std::string& pattern) {
  // The template has to be bound before anything else, because the replacements below act on the
  // bound element.
  xml::Node made = bindTemplate(pattern);
  cSimulation simulation;
  simulation.Create();
  replaceInPlace("Simulation", simulation.GetXMLNode());
  cDeepView deepView;
  deepView.Create();
  replaceSubtree("", "DeepView", deepView.GetDeepViewXML());
  // Comes after both replacements: wrappers built earlier would stand on the Simulation and
  // DeepView elements that have just been swapped out.
  MakeCollections();
  return made;
}

xml::Node cActivity::Create() {
  return WithLocation(" cActivity.Create() ", [&] {
    // createFrom has already run MakeCollections, so events_ stands on the new element's Events
    // when the loop adds to it.
    xml::Node made = createFrom("Activity");
    // A normal activity starts with these three events, added in this order to whatever the
    // template's Events holds. A final activity gets none of them.
    for (const char* type : {"Init", "End", "Due"}) {
      auto event = std::make_shared<cEvent>();
      event->Create();
      event->SetType(type);
      events_->AddEvent(event);
    }
    return made;
  });
}

xml::Node cActivity::CreateFinalActivity() {
  // Same steps as Create with another template, but without adding events.
  return WithLocation(" cActivity.CreateFinalActivity() ", [&] { return createFrom("FinalActivity"); });
}

// Rebinds the object to another element. The wrappers are remade at once, since the old ones would
// go on reading and changing the previous activity. cActivities names this method as the setter
// for its keyed items.
void cActivity::SetActivityXML(const xml::Node& pXmlActivity) {
  WithLocation(" cActivity.SetActivityXML() ", [&] {
    bind(pXmlActivity);
    MakeCollections();
  });
}

// Builds the child wrappers from paths relative to the bound element; WorkDays is the one that
// lies a level deeper, under Due. It has to run again whenever the activity is bound anew or a
// wrapped element is replaced. Replacing Description or InsAttributes needs no rerun, as no
// wrapper stands on them.
void cActivity::MakeCollections() {
  WithLocation(" cActivity.MakeCollections() ", [&] {
    remakeList<cPreStates, &cPreStates::SetPreStatesXML>(preStates_, "PreStates");
    remakeList<cPosStates, &cPosStates::SetPosStatesXML>(posStates_, "PosStates");
    remakeList<cPosSubProcesses, &cPosSubProcesses::SetPosSubProcessesXML>(posSubProcesses_, "PosSubProcesses");
    remakeList<cWorkDays, &cWorkDays::SetWorkDaysXML>(workDays_, "Due/WorkDays");
    remakeList<cEvents, &cEvents::SetEventsXML>(events_, "Events");
    remakeList<cExtPropertiesGroups, &cExtPropertiesGroups::SetExtendedPropertiesXML>(extendedProperties_,
                                                                                     "ExtendedPropertiesGroups");
    remakeList<cSimulation, &cSimulation::SetXMLNode>(simulation_, "Simulation");
    remakeList<cDeepView, &cDeepView::SetDeepViewXML>(deepView_, "DeepView");
  });
}

xml::Node cActivity::GetXMLNode() {
  return WithLocation(" cActivity.GetXMLNode() ", [&] { return node(); });
}

// --- attribute references ---------------------------------------------------------------------

void cActivity::AddAttribute(const std::string& pAtrId) {
  WithLocation(" cActivity.AddAttribute() ", [&] {
    // For the id 12 this appends <Attribute><AtrId><![CDATA[12]]></AtrId></Attribute>. Ids already
    // listed are not looked for, so adding 12 twice leaves two references.
    xml::Node attributes = field("Attributes");
    // The new nodes are made by the document that holds Attributes, so that they can be appended
    // there.
    xml::Document owner = attributes.ownerDocument();
    xml::Node reference = owner.createElement("Attribute");
    xml::Node id = owner.createElement("AtrId");
    // CDATA lets an id with characters such as & or < stand in the file as it is.
    id.appendChild(owner.createCDATASection(pAtrId));
    reference.appendChild(id);
    attributes.appendChild(reference);
  });
}

// Removes a single matching reference per call, so an id listed twice needs two calls. The result
// is true even when the container or the id is absent.
bool cActivity::DeleteAttribute(const std::string& pAtrId) {
  return WithLocation(" cActivity.DeleteAttribute() ", [&] {
    xml::Node attributes = optionalField("Attributes");
    if (attributes) {
      if (xml::Node found = xml::FindKeyed(attributes, "Attribute", "AtrId", pAtrId)) attributes.removeChild(found);
    }
    return true;
  });
}

bool cActivity::DeleteAllAttributes() {
  return WithLocation(" cActivity.DeleteAllAttributes() ", [&] {
    // Only the content goes; the Attributes element itself stays, so that AddAttribute still has a
    // place to append to.
    model::RemoveChildren(field("Attributes"));
    return true;
  });
}

// Common reader behind both id lists, the one from Attributes and the one from InsAttributes. A
// missing container gives an empty list, and an id that occurs twice is returned twice.
std::vector<std::string> cActivity::idsOf(const char* container) {
  std::vector<std::string> ids;
  xml::Node list = optionalField(container);
  if (!list) return ids;
  for (const xml::Node& entry : xml::ChildElements(list, "Attribute"))
    ids.push_back(model::Need(entry.selectSingleNode("AtrId")).text());
  return ids;
}

std::vector<std::string> cActivity::GetAttributesAsCollection() {
  return WithLocation(" cActivity.GetAttributesAsCollection() ", [&] { return idsOf("Attributes"); });
}

// --- links and work days ----------------------------------------------------------------------

bool cActivity::AddPreState(int32_t pSttId) {
  return WithLocation(" cActivity.AddPreState() ", [&] {
    // Create comes before the setter so that the id goes into the new link's own element. The link
    // then enters the list through the shared wrapper, so GetPreStates shows it too. AddPosState
    // and AddPosSubProcess follow the same steps.
    auto link = std::make_shared<cPreState>();
    link->Create();
    link->SetSttId(pSttId);
    return model::Need(preStates_).AddPreState(link);
  });
}

bool cActivity::AddPosState(int32_t pSttId) {
  return WithLocation(" cActivity.AddPosState() ", [&] {
    auto link = std::make_shared<cPosState>();
    link->Create();
    link->SetSttId(pSttId);
    return model::Need(posStates_).AddPosState(link);
  });
}

bool cActivity::AddPosSubProcess(int32_t pSubProId) {
  return WithLocation(" cActivity.AddPosSubProcess() ", [&] {
    auto link = std::make_shared<cPosSubProcess>();
    link->Create();
    link->SetSubProId(pSubProId);
    return model::Need(posSubProcesses_).AddPosSubProcess(link);
  });
}

void cActivity::DeleteAllWorkDays() {
  WithLocation(" cActivity.DeleteAllWorkDays() ", [&] { model::Need(workDays_).DeleteAllWorkDays(); });
}

// --- child accessors --------------------------------------------------------------------------

std::shared_ptr<cPreStates> cActivity::GetPreStates() {
  // Hands out the activity's own wrapper, not a copy, so changes made through it change this
  // activity. The pointer is returned as it stands, whereas the AsCollection variants pass it
  // through model::Need first; the same holds for the other wrapper getters below.
  return WithLocation(" cActivity.GetPreStates() ", [&] { return preStates_; });
}
model::Collection<cPreState> cActivity::GetPreStatesAsCollection() {
  return WithLocation(" cActivity.GetPreStatesAsCollection() ",
                      [&] { return model::Need(preStates_).GetPreStatesAsCollection(); });
}
xml::Node cActivity::GetPreStatesAsXML(bool pCloned) {
  return WithLocation(" cActivity.GetPreStatesAsXML() ", [&] { return container("PreStates", pCloned); });
}

std::shared_ptr<cPosStates> cActivity::GetPosStates() {
  return WithLocation(" cActivity.GetPosStates() ", [&] { return posStates_; });
}
model::Collection<cPosState> cActivity::GetPosStatesAsCollection() {
  return WithLocation(" cActivity.GetPosStatesAsCollection() ",
                      [&] { return model::Need(posStates_).GetPosStatesAsCollection(); });
}
xml::Node cActivity::GetPosStatesAsXML(bool pCloned) {
  return WithLocation(" cActivity.GetPosStatesAsXML() ", [&] { return container("PosStates", pCloned); });
}

std::shared_ptr<cPosSubProcesses> cActivity::GetPosSubProcesses() {
  return WithLocation(" cActivity.GetPosSubProcesses() ", [&] { return posSubProcesses_; });
}
model::Collection<cPosSubProcess> cActivity::GetPosSubProcessesAsCollection() {
  return WithLocation(" cActivity.GetPosSubProcessesAsCollection() ",
                      [&] { return model::Need(posSubProcesses_).GetPosSubProcessAsCollection(); });
}
xml::Node cActivity::GetPosSubProcessesAsXML(bool pCloned) {
  return WithLocation(" cActivity.GetPosSubProcessesAsXML() ",
                      [&] { return container("PosSubProcesses", pCloned); });
}

std::shared_ptr<cWorkDays> cActivity::GetWorkDays() {
  return WithLocation(" cActivity.GetWorkDays() ", [&] { return workDays_; });
}
model::Collection<cWorkDay> cActivity::GetWorkDaysAsCollection() {
  return WithLocation(" cActivity.GetWorkDaysAsCollection() ",
                      [&] { return model::Need(workDays_).GetWorkDaysAsCollection(); });
}
xml::Node cActivity::GetWorkDaysAsXML(bool pCloned) {
  // The full path is needed here, as the work days sit under Due and not directly under the
  // activity.
  return WithLocation(" cActivity.GetWorkDaysAsXML() ", [&] { return container("Due/WorkDays", pCloned); });
}

std::shared_ptr<cEvents> cActivity::GetEvents() {
  return WithLocation(" cActivity.GetEvents() ", [&] { return events_; });
}
model::Collection<cEvent> cActivity::GetEventsAsCollection() {
  return WithLocation(" cActivity.GetEventsAsCollection() ",
                      [&] { return model::Need(events_).GetEventsAsCollection(); });
}
xml::Node cActivity::GetEventsAsXML(bool pCloned) {
  return WithLocation(" cActivity.GetEventsAsXML() ", [&] { return container("Events", pCloned); });
}

std::shared_ptr<cExtPropertiesGroups> cActivity::GetExtendedProperties() {
  return WithLocation(" cActivity.GetExtendedProperties() ", [&] { return extendedProperties_; });
}
model::Collection<cExtendedPropertyGroup> cActivity::GetExtendedPropertiesAsCollection() {
  return WithLocation(" cActivity.GetExtendedPropertiesAsCollection() ",
                      [&] { return model::Need(extendedProperties_).GetExtendedPropertiesAsCollection(); });
}
xml::Node cActivity::GetExtendedPropertiesAsXML(bool pCloned) {
  return WithLocation(" cActivity.GetExtendedPropertiesAsXML() ",
                      [&] { return container("ExtendedPropertiesGroups", pCloned); });
}

std::shared_ptr<cSimulation> cActivity::GetSimulation() {
  return WithLocation(" cActivity.GetSimulation() ", [&] { return simulation_; });
}
xml::Node cActivity::GetSimulationAsXML(bool pCloned) {
  return WithLocation(" cActivity.GetSimulationAsXML() ", [&] { return container("Simulation", pCloned); });
}

std::shared_ptr<cDeepView> cActivity::GetDeepView() {
  return WithLocation(" cActivity.GetDeepView() ", [&] { return deepView_; });
}

// --- properties -------------------------------------------------------------------------------

int32_t cActivity::readLong(const char* location, const char* path) {
  // The caller passes its own name as location, so that the name in use is that of the public
  // getter and not of this helper.
  return WithLocation(location, [&] { return getLong(path); });
}

// The value is 64 bits wide so that the 32-bit setters and the 16-bit SetPriority can share this
// helper without narrowing.
void cActivity::writeLong(const char* location, const char* path, int64_t value) {
  WithLocation(location, [&] { setLong(path, value); });
}

int32_t cActivity::GetActId() { return readLong(" cActivity.GetActId() ", "ActId"); }
void cActivity::SetActId(int32_t pActId) { writeLong(" cActivity.SetActId() ", "ActId", pActId); }
int32_t cActivity::GetDueTime() { return readLong(" cActivity.GetDueTime() ", "Due/DueTime"); }
void cActivity::SetDueTime(int32_t pDueTime) { writeLong(" cActivity.SetDueTime() ", "Due/DueTime", pDueTime); }
int32_t cActivity::GetUnitDueTime() { return readLong(" cActivity.GetUnitDueTime() ", "Due/UnitDueTime"); }
void cActivity::SetUnitDueTime(int32_t pUnitDueTime) {
  writeLong(" cActivity.SetUnitDueTime() ", "Due/UnitDueTime", pUnitDueTime);
}
// This element lies directly under the activity, unlike DueTime and UnitDueTime, which are inside
// Due.
int32_t cActivity::GetDefaultDueTime() { return readLong(" cActivity.GetDefaultDueTime() ", "DefaultDueTime"); }
void cActivity::SetDefaultDueTime(int32_t pDueTime) {
  writeLong(" cActivity.SetDefaultDueTime() ", "DefaultDueTime", pDueTime);
}
void cActivity::SetSubProId(int32_t pSubProId) { writeLong(" cActivity.SetSubProId() ", "SubProId", pSubProId); }
void cActivity::SetPriority(int16_t pPriority) { writeLong(" cActivity.SetPriority() ", "Priority", pPriority); }

int32_t cActivity::GetSubProId() {
  return WithLocation(" cActivity.GetSubProId() ", [&] {
    xml::Node element = field("SubProId");
    // Reading can change the document: an element that is empty or holds only blanks is filled
    // with "0", and the method then returns 0. A document compared or saved after this call may
    // therefore differ from the one loaded.
    if (com::Trim(element.text()).empty()) element.setText("0");
    return com::ToLong(element.text());
  });
}

std::string cActivity::GetType() {
  return WithLocation(" cActivity.GetType() ", [&] { return getText("Type"); });
}
void cActivity::SetType(const std::string& pType) {
  WithLocation(" cActivity.SetType() ", [&] { setPlain("Type", pType); });
}
std::string cActivity::GetExecutionType() {
  return WithLocation(" cActivity.GetExecutionType() ", [&] { return getText("ExecutionType"); });
}
void cActivity::SetExecutionType(const std::string& pExecType) {
  WithLocation(" cActivity.SetExecutionType() ", [&] { setPlain("ExecutionType", pExecType); });
}
// Gives the stored text without converting it, although SetPriority takes a number: after
// SetPriority(3) a caller gets "3".
std::string cActivity::GetPriority() {
  return WithLocation(" cActivity.GetPriority() ", [&] { return getText("Priority"); });
}

void cActivity::SetDescription(const xml::Node& pDesc) {
  WithLocation(" cActivity.SetDescription() ", [&] { replaceSubtree("", "Description", pDesc); });
}
void cActivity::SetInstancesDescription(const xml::Node& pInsDesc) {
  WithLocation(" cActivity.SetInstancesDescription() ", [&] { replaceSubtree("", "InsDescription", pInsDesc); });
}
// Gives a null node when the activity has no InsDescription, so callers have to test the result
// before using it.
xml::Node cActivity::GetInstancesDescription() {
  return WithLocation(" cActivity.GetInstancesDescription() ", [&] { return optionalField("InsDescription"); });
}

// --- inbox ------------------------------------------------------------------------------------

void cActivity::AddAttributeInbox(const xml::Node& oInstancesInBox) {
  WithLocation(" cActivity.AddAttributeInbox() ", [&] {
    // A deep copy is appended because appending the node itself would move it out of the tree it
    // belongs to; the caller's node stays where it was.
    field("InsAttributes").appendChild(model::Need(oInstancesInBox).cloneNode(true));
  });
}

void cActivity::DeleteAttributeInbox(bool lInbosBorrarTodos) {
  WithLocation(" cActivity.DeleteAttributeInbox() ", [&] {
    // True leaves InsAttributes without entries; false leaves the one blank entry. An entry added
    // after the false case stands second, so GetInstancesInBox still returns the blank one.
    replaceSubtree("", "InsAttributes", ParseElement(lInbosBorrarTodos ? kEmptyInbox : kBlankInbox));
  });
}

xml::Node cActivity::GetInstancesInBox() {
  return WithLocation(" cActivity.GetInstancesInBox() ", [&] {
    // Goes through every InsAttributes child, not just the first, and returns the first entry it
    // meets. If the first InsAttributes is empty and the second holds two entries, the result is
    // the first of those two; with no entries at all it is a null node.
    for (const xml::Node& inbox : xml::ChildElements(bound(), "InsAttributes")) {
      std::vector<xml::Node> entries = xml::ChildElements(inbox, "Attribute");
      if (!entries.empty()) return entries.front();
    }
    return xml::Node();
  });
}

void cActivity::CreateAttributeInbox() {
  // Appends an empty element without looking for an existing one, so an activity can hold several,
  // which GetInstancesInBox allows for.
  WithLocation(" cActivity.CreateAttributeInbox() ",
               [&] { bound().appendChild(bound().ownerDocument().createElement("InsAttributes")); });
}

// Despite the name, the texts returned are the AtrId values found in InsAttributes, not
// descriptions.
std::vector<std::string> cActivity::GetAttributesAsCollectionDescription() {
  return WithLocation(" cActivity.GetAttributesAsCollectionDescription() ", [&] { return idsOf("InsAttributes"); });
}

// The result tells whether the flag could be written, not its value: SaveDue(false) returns true
// when the item exists. A missing item is not created; the document stays unchanged and the result
// is false.
bool cActivity::saveFlag(const char* location, const char* item, bool value) {
  return WithLocation(location, [&] {
    xml::Node flag = optionalField(std::string(kInboxFlags) + item + "/Visible");
    if (!flag) return false;
    flag.setText(value ? "True" : "False");
    return true;
  });
}

int16_t cActivity::getFlag(const char* location, const char* item) {
  return WithLocation(location, [&]() -> int16_t {
    xml::Node flag = optionalField(std::string(kInboxFlags) + item + "/Visible");
    // A missing item counts as off, so 0 does not tell it apart from an item set to "False". The
    // null test comes first so that text() is not called on a missing node.
    return flag && com::ToBoolean(flag.text()) ? 1 : 0;
  });
}

bool cActivity::SaveMonoInstance(bool lValor) {
  // The item name is part of the XML path and must stay spelled exactly as here and in
  // GetMonoInstance, or existing documents no longer match.
  return saveFlag(" cActivity.SaveMonoInstance() ", "MonoInstanceBotton", lValor);
}
bool cActivity::SaveNumberInstance(bool lValor) { return saveFlag(" cActivity.SaveNumberInstance() ", "Instance", lValor); }
// Method and element names differ in these pairs: Origen is stored under From, and Beginning under
// Started. Setter and getter have to use the same one.
bool cActivity::SaveOrigen(bool lValor) { return saveFlag(" cActivity.SaveOrigen() ", "From", lValor); }
bool cActivity::SaveBeginning(bool lValor) { return saveFlag(" cActivity.SaveBeginning() ", "Started", lValor); }
// This Due is the inbox item of that name, not the Due element that holds DueTime and WorkDays.
bool cActivity::SaveDue(bool lValor) { return saveFlag(" cActivity.SaveDue() ", "Due", lValor); }
int16_t cActivity::GetMonoInstance() { return getFlag(" cActivity.GetMonoInstance() ", "MonoInstanceBotton"); }
int16_t cActivity::GetNumberInstance() { return getFlag(" cActivity.GetNumberInstance() ", "Instance"); }
int16_t cActivity::GetOrigen() { return getFlag(" cActivity.GetOrigen() ", "From"); }
int16_t cActivity::GetBeginning() { return getFlag(" cActivity.GetBeginning() ", "Started"); }
int16_t cActivity::GetDue() { return getFlag(" cActivity.GetDue() ", "Due"); }
