#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cExtPropertiesGroups.h"
#include "node_wrapper.h"

// One sub-process of the process: a `SubProcess` element of `SubProcesses`. Besides its ids it
// lists the ids of the activities and states that belong to it (each state entry with the ids
// of that state's conditions); the activities, states and conditions themselves live in the
// process's own containers. The two lists are held as references to their containers, taken
// afresh whenever the object is bound, together with a new list of its extended-property groups.
class cSubProcess : public model::NodeWrapper {
 public:
  // Appends an `Activity` entry holding `ActId`; no test for an existing entry.
  void AddActivity(int32_t pActId);
  // Appends a `State` entry holding `SttId` and an empty `Conditions`; no test for an existing entry.
  void AddState(int32_t pSttId);
  bool ExistActivity(int32_t pActId);
  // Replaces the `Description` child by a deep copy of `pDesc`, appended last.
  void SetDescription(const xml::Node& pDesc);
  bool ExistState(int32_t pSttId);
  bool DeleteActivity(int32_t pActId);
  // The `Activities` container, or a deep copy of it.
  xml::Node GetActivities(bool pCloned = false);
  // The listed activity ids, in document order.
  std::vector<int32_t> GetActivitiesAsCollection();
  // The listed state ids, in document order.
  std::vector<int32_t> GetStatesAsCollection();
  // The `States` container, or a deep copy of it.
  xml::Node GetStates(bool pCloned = false);
  xml::Node GetXMLNode();
  bool DeleteState(int32_t pSttId);
  // Binds to a new element made from the "Subprocess" template; sets no id.
  xml::Node Create();
  int32_t GetSubProcessStateId();
  int32_t GetSubProId();
  // Empties `Activities`: every child node goes, of any kind.
  void RemoveAllActivities();
  // Removes every state entry except those of the sub-process state itself.
  void RemoveAllStates();
  // Makes the conditions list of the state's entry the `Condition/ConditionId` ids of
  // `pConditions`, in their order; does nothing when the state is not listed.
  void UpdateConditionsForState(int32_t pSttId, const xml::Node& pConditions);
  void SetSubProcessStateId(int32_t pSttId);
  void SetSubProcessXML(const xml::Node& pXmlSubProcess);
  void SetSubProId(int32_t pSubProId);
  // The extended-property groups made when the object was last bound (the same object each call).
  std::shared_ptr<cExtPropertiesGroups> GetExtendedProperties();
  model::Collection<cExtendedPropertyGroup> GetExtendedPropertiesAsCollection();
  // The `ExtendedPropertiesGroups` child, looked up afresh, or a deep copy of it; without it,
  // no node when the live element is asked for.
  xml::Node GetExtendedPropertiesAsXML(bool pCloned = false);

 private:
  // Takes the list containers of the bound element and makes a new extended-property list.
  void MakeCollections();

  xml::Node activities_;
  xml::Node states_;
  std::shared_ptr<cExtPropertiesGroups> extendedProperties_;
};
