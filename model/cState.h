#pragma once

#include <cstdint>
#include <memory>

#include "cConditions.h"
#include "cExtPropertiesGroups.h"
#include "cStateSimulation.h"
#include "node_wrapper.h"

// One state of the process: a wrapper over a `State` element. Each binding builds three child
// objects from the element: its conditions, its extended properties and its simulation block
// (the public `oSimulation`); they are kept until the next binding.
class cState : public model::NodeWrapper {
 public:
  // A deep copy of `pDesc` replaces the `Description` child and goes last.
  void SetDescription(const xml::Node& pDesc);
  int32_t GetStateId();
  // A new state from the "State" template whose last child is a copy of the
  // "SimulationState" template in place of the template's own `Simulation`.
  xml::Node Create();
  model::Collection<cCondition> GetConditionsAsCollection();
  // The live `Conditions` element (null when missing), or a deep copy of it.
  xml::Node GetConditionsAsXML(bool pCloned = false);
  void SetStateXML(const xml::Node& pStateXML);
  xml::Node GetXMLNode();
  void SetStateId(int32_t pSttId);
  void SetSubProId(int32_t pSubProId);

  // The kept simulation object; replacing it changes nothing in the document.
  std::shared_ptr<cStateSimulation> oSimulation;

  std::shared_ptr<cExtPropertiesGroups> GetExtendedProperties();
  model::Collection<cExtendedPropertyGroup> GetExtendedPropertiesAsCollection();
  // The live `ExtendedPropertiesGroups` element (null when missing), or a deep copy of it.
  xml::Node GetExtendedPropertiesAsXML(bool pCloned = false);
  // `SubProId`; 0 when its text is no number that fits.
  int32_t GetSubProId();

 private:
  void MakeCollections();

  std::shared_ptr<cConditions> conditions_;
  std::shared_ptr<cExtPropertiesGroups> extendedProperties_;
};
