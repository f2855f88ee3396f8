/*
 * Wraps a `State` element and keeps three objects over its conditions, extended properties and
 * simulation block. `Create` and `SetStateXML` bind an element and then call `MakeCollections`, so
 * the kept objects belong to the element bound last. Ids are read from the element at each call.
 */
#include "cState.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

void cState::SetDescription(const xml::Node& pDesc) {
  // None of the three kept objects stands over `Description`, so no rebuild follows.
  WithLocation(" cState.SetDescription() ", [&] { replaceSubtree("", "Description", pDesc); });
}

int32_t cState::GetStateId() {
  return WithLocation(" cState.GetStateId() ", [&] { return getLong("SttId"); });
}

xml::Node cState::Create() {
  return WithLocation(" cState.Create() ", [&] {
    bindTemplate("State");
    // A local helper that only supplies the block: its element is copied into the state, so it may
    // go out of scope afterwards.
    cStateSimulation simulation;
    simulation.Create();
    field("Simulation");  // the template must carry the block that the copy replaces
    replaceSubtree("", "Simulation", simulation.GetSimulationXML());
    // Has to follow the replacement; made earlier, `oSimulation` would stand over the template's
    // own block, which is no longer in the state.
    MakeCollections();
    return node();
  });
}

model::Collection<cCondition> cState::GetConditionsAsCollection() {
  return WithLocation(" cState.GetConditionsAsCollection() ",
                      [&] { return model::Need(conditions_).GetConditionsAsCollection(); });
}

xml::Node cState::GetConditionsAsXML(bool pCloned) {
  return WithLocation(" cState.GetConditionsAsXML() ", [&] { return container("Conditions", pCloned); });
}

void cState::SetStateXML(const xml::Node& pStateXML) {
  WithLocation(" cState.SetStateXML() ", [&] {
    bind(pStateXML);
    MakeCollections();
  });
}

xml::Node cState::GetXMLNode() {
  return WithLocation(" cState.GetXMLNode() ", [&] { return node(); });
}

void cState::SetStateId(int32_t pSttId) {
  WithLocation(" cState.SetStateId() ", [&] { setLong("SttId", pSttId); });
}

void cState::SetSubProId(int32_t pSubProId) {
  WithLocation(" cState.SetSubProId() ", [&] { setLong("SubProId", pSubProId); });
}

std::shared_ptr<cExtPropertiesGroups> cState::GetExtendedProperties() {
  return WithLocation(" cState.GetExtendedProperties() ", [&] { return extendedProperties_; });
}

model::Collection<cExtendedPropertyGroup> cState::GetExtendedPropertiesAsCollection() {
  return WithLocation(" cState.GetExtendedPropertiesAsCollection() ",
                      [&] { return model::Need(extendedProperties_).GetExtendedPropertiesAsCollection(); });
}

xml::Node cState::GetExtendedPropertiesAsXML(bool pCloned) {
  return WithLocation(" cState.GetExtendedPropertiesAsXML() ",
                      [&] { return container("ExtendedPropertiesGroups", pCloned); });
}

int32_t cState::GetSubProId() {
  return WithLocation(" cState.GetSubProId() ", [&] {
    // Read outside the `try`, so an error raised by the lookup itself reaches the caller and isn't
    // turned into 0.
    std::string text = getText("SubProId");
    try {
      return com::ToLong(text);
    } catch (const com::ComError& e) {
      // Only these two conversion errors become 0: `abc` is no number, and `3000000000` is above
      // the 32-bit limit of 2147483647. Others are rethrown unchanged. `GetStateId` has no such
      // fallback of its own.
      if (e.number() != com::kTypeMismatch && e.number() != com::kOverflow) throw;
      return int32_t{0};
    }
  });
}

void cState::MakeCollections() {
  WithLocation(" cState.MakeCollections() ", [&] {
    remakeList<cConditions, &cConditions::SetConditionsXML>(conditions_, "Conditions");
    remakeList<cExtPropertiesGroups, &cExtPropertiesGroups::SetExtendedPropertiesXML>(
        extendedProperties_, "ExtendedPropertiesGroups");
    // Overwrites the public member, so an object a caller assigned to `oSimulation` is dropped at
    // the next binding.
    remakeList<cStateSimulation, &cStateSimulation::SetSimulationXML>(oSimulation, "Simulation");
  });
}
