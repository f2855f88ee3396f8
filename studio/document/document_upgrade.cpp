// Bringing a freshly parsed process document up to the current layout, before anything else
// reads it.
#include "document_upgrade.h"

#include <string>

#include "cCondition.h"
#include "cDeepView.h"
#include "cPatternEngine.h"
#include "cSimulation.h"
#include "cStateSimulation.h"
#include "com/com_error.h"
#include "com/location.h"
#include "xml/keyed.h"

namespace VireoStudio {
namespace {

// These paths start with a slash, so they are resolved from the document root whichever node the
// query is made on.
constexpr const char* kProperties = "/BPDefinition/Properties";
constexpr const char* kProcess = "/BPDefinition/KorvanBPEngine/BusinessProcess";
constexpr const char* kDispatchers =
    "/BPDefinition/KorvanBPEngine/BusinessProcess/Activities/Activity/Events/Event/DispatchersConditions/"
    "DispatcherCondition/Dispatchers/Dispatcher";
constexpr const char* kActivities = "/BPDefinition/KorvanBPEngine/BusinessProcess/Activities/Activity";
constexpr const char* kStates = "/BPDefinition/KorvanBPEngine/BusinessProcess/States/State";
constexpr const char* kConditions =
    "/BPDefinition/KorvanBPEngine/BusinessProcess/States/State/Conditions/Condition";
constexpr const char* kAttributes = "/BPDefinition/KorvanBPEngine/BusinessProcess/Attributes/Attribute";
constexpr const char* kProfiles = "/BPDefinition/KorvanBPEngine/BusinessProcess/Profiles/Profile";
constexpr const char* kNets = "/BPDefinition/KorvanBPGraph/Nets/Net";
constexpr const char* kEntities = "/BPDefinition/KorvanBPGraph/Nets/Net/Entities/Entity";
constexpr const char* kLinks = "/BPDefinition/KorvanBPGraph/Nets/Net/Entities/Entity/OutLinks/Link";
// ConvertOlderLayout overwrites the document's Version with this; the Bis value below is written
// only where a document has none.
constexpr const char* kCurrentVersion = "2001.104";
constexpr const char* kCurrentVersionBis = "4.5.00.000";

// The node at `pPath`; a missing one raises the platform's error 91 with the path in its source.
xml::Node Required(const xml::Node& pDocument, const char* pPath) {
  // A relative path is resolved from the node passed in, so this also serves to fetch a required
  // child.
  const xml::Node node = pDocument.selectSingleNode(pPath);
  if (!node) throw com::ComError::Platform(com::kObjectNotSet, std::string(" ") + pPath + " ");
  return node;
}

xml::Node NewElement(const xml::Node& pParent, const char* pName) {
  // A new element belongs to the parent's document but is not attached to it; the caller still has
  // to append it.
  return pParent.ownerDocument().createElement(pName);
}

// Gives `pNode` an extended documentation made from the template when it has none.
void AddExtendedDocumentation(const xml::Node& pNode, const xml::Node& pTemplate) {
  // Only presence counts: an existing documentation is kept even when it is empty, unlike the
  // parts AddModelPart handles.
  if (pNode.selectSingleNode("ExtendedDocumentation")) return;
  const xml::Node documentation = NewElement(pNode, "ExtendedDocumentation");
  documentation.appendChild(pTemplate.cloneNode(true));
  pNode.appendChild(documentation);
}

// Applies the same rule to every node at the path; a path that matches nothing is simply passed
// over.
void AddExtendedDocumentation(const xml::Node& pDocument, const char* pPath, const xml::Node& pTemplate) {
  for (const xml::Node& node : pDocument.selectNodes(pPath)) AddExtendedDocumentation(node, pTemplate);
}

// A part the model makes: added when missing, filled when present but empty, kept otherwise.
void AddModelPart(const xml::Node& pDocument, const char* pPath, const char* pName, const xml::Node& pMade) {
  // Each node gets its own clone of the made part, because an XML node can have only one parent:
  // appending the same one again would move it from activity to activity and leave it in the last.
  for (const xml::Node& node : pDocument.selectNodes(pPath)) {
    // An empty part is replaced as a whole element, so attributes it carried go with it; one with
    // any child node stays untouched.
    const xml::Node part = node.selectSingleNode(pName);
    if (!part)
      node.appendChild(pMade.cloneNode(true));
    else if (!part.hasChildNodes())
      node.replaceChild(pMade.cloneNode(true), part);
  }
}

void AddValued(const xml::Node& pDocument, const char* pPath, const char* pName, const char* pText) {
  for (const xml::Node& node : pDocument.selectNodes(pPath)) {
    // An element that is present keeps its value, even an empty one; the default is only for nodes
    // that lack it.
    if (node.selectSingleNode(pName)) continue;
    const xml::Node element = NewElement(node, pName);
    xml::WriteValue(element, pText);
    node.appendChild(element);
  }
}

// Leaves exactly one child `pName` below `pNode`: a copy of `pMade`.
void ReplaceAll(const xml::Node& pNode, const char* pName, const xml::Node& pMade) {
  // Takes out every child of that name, duplicates included, before appending, so the new element
  // ends up last among the children and earlier content is lost.
  for (const xml::Node& old : pNode.selectNodes(pName)) pNode.removeChild(old);
  pNode.appendChild(pMade.cloneNode(true));
}

xml::Node ExtDocTemplate() { return cPatternEngine().GetPattern("ExtDoc").cloneNode(true); }

xml::Node DeepViewMade() {
  cDeepView deepView;
  deepView.Create();
  return deepView.GetDeepViewXML();
}

xml::Node StateSimulationMade() {
  cStateSimulation simulation;
  simulation.Create();
  return simulation.GetSimulationXML();
}

void AddVersionBis(const xml::Node& pDocument) {
  const xml::Node properties = Required(pDocument, kProperties);
  // An existing mark is left as it is, even when its value differs from the current one.
  if (properties.selectSingleNode("VersionBis")) return;
  const xml::Node versionBis = NewElement(properties, "VersionBis");
  versionBis.appendChild(properties.ownerDocument().createCDATASection(kCurrentVersionBis));
  properties.appendChild(versionBis);
}

// What both layouts end with: the model-made parts, the extended documentation, the version
// mark of the current layout and the valued elements.
void AddCurrentParts(const xml::Node& pDocument, const xml::Node& pTemplate, bool pCurrent) {
  AddModelPart(pDocument, kActivities, "DeepView", DeepViewMade());
  AddModelPart(pDocument, kStates, "Simulation", StateSimulationMade());
  const xml::Node process = Required(pDocument, kProcess);
  // This test has to come before the documentation is added to the process further down, since its
  // absence is what tells that the conditions need their probability set. Once added, it keeps a
  // later run from resetting probabilities entered since.
  if (pCurrent && !process.selectSingleNode("ExtendedDocumentation")) {
    AddExtendedDocumentation(process, pTemplate);
    // a process without extended documentation predates simulated conditions
    for (const xml::Node& condition : pDocument.selectNodes(kConditions)) {
      // The wrapper is bound to the condition's own element, so the probability is written through
      // it into this document.
      cCondition wrapper;
      wrapper.SetConditionXML(condition);
      wrapper.SetExecutionProbability(0);
    }
  }
  // Does nothing when the branch above has just added the documentation; it serves the older
  // layout, for which that branch is skipped.
  AddExtendedDocumentation(process, pTemplate);
  for (const xml::Node& attribute : pDocument.selectNodes(kAttributes)) {
    AddExtendedDocumentation(attribute, pTemplate);
    // "0" is filled in only on the current-layout path, and only for attributes without a data
    // type.
    if (pCurrent && !attribute.selectSingleNode("AtrDataType")) {
      const xml::Node dataType = NewElement(attribute, "AtrDataType");
      xml::WriteValue(dataType, "0");
      attribute.appendChild(dataType);
    }
  }
  // Profiles, nets, entities and links are optional: a document without some of them passes
  // through without an error, whereas a missing process or Properties raises one.
  for (const char* path : {kProfiles, kNets, kEntities, kLinks})
    AddExtendedDocumentation(pDocument, path, pTemplate);
  AddVersionBis(pDocument);
  AddValued(pDocument, kAttributes, "VisibleFilterInbox", "1");
  AddValued(pDocument, kActivities, "Priority", "3");
}

}  // namespace

// Adds what a document already in the current layout lacks, and replaces a DeepView or state
// Simulation only when it is empty. Filled parts and existing values are kept, so it can be run on
// a document that is already complete without losing user data.
void CompleteCurrentLayout(const xml::Node& pDocument) {
  com::WithLocation(" CompleteCurrentLayout() ", [&] {
    const xml::Node extDoc = ExtDocTemplate();
    for (const xml::Node& dispatcher : pDocument.selectNodes(kDispatchers)) {
      // A dispatcher that has ExtraProperties is skipped whole, even if ExecutionEngine is missing
      // inside it.
      if (dispatcher.selectSingleNode("ExtraProperties")) continue;
      const xml::Node extra = NewElement(dispatcher, "ExtraProperties");
      extra.appendChild(NewElement(dispatcher, "ExecutionEngine"));
      dispatcher.appendChild(extra);
    }
    AddCurrentParts(pDocument, extDoc, true);
  });
}

// Converts in place and is meant for the older layout only: it discards the resources and the
// simulation data of activities and conditions, so running it on a current document would lose
// them. An error part way leaves the changes made up to then in the document.
void ConvertOlderLayout(const xml::Node& pDocument) {
  com::WithLocation(" ConvertOlderLayout() ", [&] {
    const xml::Node extDoc = ExtDocTemplate();
    // The Version element must already exist; without it error 91 is raised before anything in the
    // document has been changed.
    xml::WriteValue(Required(pDocument, "/BPDefinition/Properties/Version"), kCurrentVersion);
    const xml::Node definition = Required(pDocument, "/BPDefinition");
    if (!definition.selectSingleNode("ReportsFilter"))
      definition.appendChild(NewElement(definition, "ReportsFilter"));
    // the older layout holds no resources: both lists start empty, one of each
    const xml::Node process = Required(pDocument, kProcess);
    // The empty element is only a pattern: ReplaceAll appends a clone of it.
    ReplaceAll(process, "Resources", NewElement(process, "Resources"));
    ReplaceAll(process, "ResourceStructures", NewElement(process, "ResourceStructures"));
    cSimulation simulation;
    simulation.Create();
    // One simulation is made for all activities, and each receives a separate copy of it.
    const xml::Node activitySimulation = simulation.GetXMLNode();
    for (const xml::Node& activity : pDocument.selectNodes(kActivities))
      ReplaceAll(activity, "Simulation", activitySimulation);
    cCondition made;
    // A complete condition is created just to take its default Simulation child; the path is
    // relative, so it is looked up in that new condition and not in the document.
    const xml::Node conditionSimulation = Required(made.Create(), "Simulation");
    for (const xml::Node& condition : pDocument.selectNodes(kConditions))
      ReplaceAll(condition, "Simulation", conditionSimulation);
    // Passing false skips the probability reset, as the conditions have just been given a fresh
    // Simulation. The states get theirs in this call, where one that already has content is kept.
    AddCurrentParts(pDocument, extDoc, false);
  });
}

}  // namespace VireoStudio
