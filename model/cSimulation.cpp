/*
 * Reads and writes the simulation block of an activity by paths relative to the bound element.
 * `Create` builds a block from templates and `SetXMLNode` takes an existing one; both then make
 * the assigned-resources object anew. Single numbers pass through four small helpers that add the
 * caller's location text, while distributions and the schedule are handled as whole subtrees. One
 * of the two binding methods has to run before the accessors.
 */
#include "cSimulation.h"

#include "com/location.h"
#include "definitions/new_definitions.h"

using com::WithLocation;

namespace {

// The getters use these full paths, but the setters name the parent and the child separately, for
// example `General` and `Distributions`. A renamed element has to be changed in both places.
constexpr const char* kGeneralDistributions = "General/Distributions";
constexpr const char* kSchedule = "General/Execution/Schedule";
constexpr const char* kProcessingDistributions = "Cost/Processing/Duration/Distributions";

}  // namespace

void cSimulation::Create() {
  WithLocation(" cSimulationCreate() ", [&] {
    // Has to come first, since each `field` call below looks for its parent element inside the
    // block bound here.
    bindTemplate("Simulation");
    // The deep clone brings the definition's whole subtree, and the general and the processing
    // distributions each get their own, so editing one leaves the other alone. The getters find
    // the appended parts only under the names `Distributions` and `Schedule`.
    field("General").appendChild(VireoWidgets::NewDistributionDefinition().cloneNode(true));
    field("General/Execution").appendChild(VireoWidgets::NewScheduleDefinition().cloneNode(true));
    field("Cost/Processing/Duration").appendChild(VireoWidgets::NewDistributionDefinition().cloneNode(true));
    MakeCollections();
  });
}

xml::Node cSimulation::GetDistributions() {
  return WithLocation(" cSimulation.GetDistributions() ", [&] { return optionalField(kGeneralDistributions); });
}

xml::Node cSimulation::GetExecutionSchedule() {
  return WithLocation(" cSimulation.GetExecutionSchedule() ", [&] { return optionalField(kSchedule); });
}

xml::Node cSimulation::GetProcessingDurationDistributions() {
  return WithLocation(" cSimulation.GetProcessingDurationDistributions() ",
                      [&] { return optionalField(kProcessingDistributions); });
}

xml::Node cSimulation::GetXMLNode() {
  return WithLocation(" cSimulation.GetXMLNode() ", [&] { return node(); });
}

void cSimulation::SetDistributions(const xml::Node& pNodo) {
  // Puts in a copy, so the caller's node stays where it was and later edits to it don't reach the
  // block. `SetExecutionSchedule` behaves differently.
  WithLocation(" cSimulation.SetDistributions() ", [&] { replaceSubtree("General", "Distributions", pNodo); });
}

void cSimulation::SetProcessingDurationDistributions(const xml::Node& pNodo) {
  WithLocation(" cSimulation.SetProcessingDurationDistributions() ",
               [&] { replaceSubtree("Cost/Processing/Duration", "Distributions", pNodo); });
}

void cSimulation::SetExecutionSchedule(const xml::Node& pNodo) {
  WithLocation(" cSimulation.SetExecutionSchedule() ", [&] {
    // Tested before anything is removed, so a call with a null node fails with the old schedule
    // still in place.
    if (!pNodo) com::Raise(com::kObjectNotSet);
    xml::Node execution = field("General/Execution");
    // A block without a schedule is accepted, and the new one is then simply added. The search is
    // by name, so the node passed in has to be called `Schedule` for `GetExecutionSchedule` and
    // the next replacement to find it.
    if (xml::Node old = execution.selectSingleNode("Schedule")) execution.removeChild(old);
    // No clone is made: afterwards the caller's node is the block's schedule, and edits through it
    // change the block.
    execution.appendChild(pNodo);
  });
}

void cSimulation::SetXMLNode(const xml::Node& pNode) {
  WithLocation(" cSimulation.SetXMLNode() ", [&] {
    bind(pNode);
    MakeCollections();
  });
}

void cSimulation::MakeCollections() {
  WithLocation(" cSimulation.MakeCollections() ", [&] {
    // Replaces the public pointer. A caller that kept the earlier `oResources` still holds the
    // object made for the previous binding, so it has to be fetched again after `Create` or
    // `SetXMLNode`.
    remakeList<cBPResourcesAssigned, &cBPResourcesAssigned::SetResourcesXML>(oResources, "ResourcesAssigned");
  });
}

// The location is a parameter so that the text given to `WithLocation` names the public accessor
// and not this helper.
int32_t cSimulation::readLong(const char* location, const char* path) {
  return WithLocation(location, [&] { return getLong(path); });
}

void cSimulation::writeLong(const char* location, const char* path, int32_t value) {
  WithLocation(location, [&] { setLong(path, value); });
}

// Selects `getDoubleOrZero` for all the `Get...Value` methods below, while `cStateSimulation`
// reads with `getDouble`; a change here reaches every one of them.
double cSimulation::readDouble(const char* location, const char* path) {
  return WithLocation(location, [&] { return getDoubleOrZero(path); });
}

void cSimulation::writeDouble(const char* location, const char* path, double value) {
  WithLocation(location, [&] { setDouble(path, value); });
}

// Its counterpart is `SetUnitTimeDistributions`; both use `General/UnitTime`.
int32_t cSimulation::GetDistributionsUnitTime() {
  return readLong(" cSimulation.GetDistributionsUnitTime() ", "General/UnitTime");
}
int32_t cSimulation::GetErrorLevel() { return readLong(" cSimulation.GetErrorLevel() ", "General/ErrorLevel"); }
// The element itself is called `GetTokensMethod`, hence the doubled word. The matching setter is
// `SetTokensMethod`.
int32_t cSimulation::GetGetTokensMethod() {
  return readLong(" cSimulation.GetGetTokensMethod() ", "General/GetTokensMethod");
}
int32_t cSimulation::GetOthersDurationUnitTime() {
  return readLong(" cSimulation.GetOthersDurationUnitTime() ", "Cost/Others/Duration/UnitTime");
}
int32_t cSimulation::GetPriority() { return readLong(" cSimulation.GetPriority() ", "General/Priority"); }
// Processing has no single duration value here: the unit goes with the subtree from
// `GetProcessingDurationDistributions`.
int32_t cSimulation::GetProcessingDurationUnitTime() {
  return readLong(" cSimulation.GetProcessingDurationUnitTime() ", "Cost/Processing/Duration/UnitTime");
}
int32_t cSimulation::GetStartUpDurationUnitTime() {
  return readLong(" cSimulation.GetStartUpDurationUnitTime() ", "Cost/StartUp/Duration/UnitTime");
}
double cSimulation::GetStartUpDurationValue() {
  return readDouble(" cSimulation.GetStartUpDurationValue() ", "Cost/StartUp/Duration/Value");
}
double cSimulation::GetStartUpAmountValue() {
  return readDouble(" cSimulation.GetStartUpAmountValue() ", "Cost/StartUp/Amount/Value");
}
double cSimulation::GetProcessingAmountValue() {
  return readDouble(" cSimulation.GetProcessingAmountValue() ", "Cost/Processing/Amount/Value");
}
double cSimulation::GetOthersDurationValue() {
  return readDouble(" cSimulation.GetOthersDurationValue() ", "Cost/Others/Duration/Value");
}
double cSimulation::GetOthersAmountValue() {
  return readDouble(" cSimulation.GetOthersAmountValue() ", "Cost/Others/Amount/Value");
}
double cSimulation::GetMaterialsAmountValue() {
  return readDouble(" cSimulation.GetMaterialsAmountValue() ", "Cost/Materials/Amount/Value");
}

void cSimulation::SetPriority(int32_t pData) { writeLong(" cSimulation.SetPriority() ", "General/Priority", pData); }
void cSimulation::SetProcessingDurationUnitTime(int32_t pData) {
  writeLong(" cSimulation.SetProcessingDurationUnitTime() ", "Cost/Processing/Duration/UnitTime", pData);
}
void cSimulation::SetProcessingAmountValue(double pData) {
  writeDouble(" cSimulation.SetProcessingAmountValue() ", "Cost/Processing/Amount/Value", pData);
}
// Unit and value are separate elements and nothing is converted: with a value of 2, changing the
// unit from 1 to 3 leaves `GetOthersDurationValue` at 2. A caller who wants the same length of
// time has to set both.
void cSimulation::SetOthersDurationUnitTime(int32_t pData) {
  writeLong(" cSimulation.SetOthersDurationUnitTime() ", "Cost/Others/Duration/UnitTime", pData);
}
void cSimulation::SetOthersDurationValue(double pData) {
  writeDouble(" cSimulation.SetOthersDurationValue() ", "Cost/Others/Duration/Value", pData);
}
void cSimulation::SetOthersAmountValue(double pData) {
  writeDouble(" cSimulation.SetOthersAmountValue() ", "Cost/Others/Amount/Value", pData);
}
void cSimulation::SetMaterialsAmountValue(double pData) {
  writeDouble(" cSimulation.SetMaterialsAmountValue() ", "Cost/Materials/Amount/Value", pData);
}
void cSimulation::SetStartUpDurationUnitTime(int32_t pData) {
  writeLong(" cSimulation.SetStartUpDurationUnitTime() ", "Cost/StartUp/Duration/UnitTime", pData);
}
void cSimulation::SetStartUpAmountValue(double pData) {
  writeDouble(" cSimulation.SetStartUpAmountValue() ", "Cost/StartUp/Amount/Value", pData);
}
void cSimulation::SetStartUpDurationValue(double pData) {
  writeDouble(" cSimulation.SetStartUpDurationValue() ", "Cost/StartUp/Duration/Value", pData);
}
void cSimulation::SetTokensMethod(int32_t pData) {
  writeLong(" cSimulation.SetTokensMethod() ", "General/GetTokensMethod", pData);
}
// Writes the unit only; the numbers inside `General/Distributions` stay as they are.
void cSimulation::SetUnitTimeDistributions(int32_t pData) {
  writeLong(" cSimulation.SetUnitTimeDistributions() ", "General/UnitTime", pData);
}
void cSimulation::SetErrorLevel(int32_t pData) {
  writeLong(" cSimulation.SetErrorLevel() ", "General/ErrorLevel", pData);
}
