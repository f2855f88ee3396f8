/*
 * Gives typed access to fixed paths below one `DeepView` element. Each value accessor pairs a path
 * constant with its own location text and hands both to one of four private helpers, which do the
 * integer or double access inside WithLocation. Create or SetDeepViewXML binds the element and has
 * to run before the values are used. Types, enabled flags and the time unit travel as integers,
 * estimated values and bounds as doubles.
 */
#include "cDeepView.h"

#include "cPatternEngine.h"
#include "com/location.h"

using com::WithLocation;

namespace {

// Paths of the values below `DeepView` (the element below the root is spelled "Analisis").
constexpr const char* kInstancesDangerType = "Analisis/Instances/Danger/Type";
// A getter and its setter share one constant, so a changed path moves both together. It must still
// match the element names in the template and in stored documents.
constexpr const char* kInstancesDangerValue = "Analisis/Instances/Danger/Value";
// The switch is an element of its own beside the bounds, so turning the analysis off and on again
// keeps the bounds as they were.
constexpr const char* kInstancesEnabled = "Analisis/Instances/Enabled";
// `Type` tells how the neighbouring `Value` is meant, absolute or percentage. They are separate
// elements, so changing a bound from one kind to the other takes two setter calls.
constexpr const char* kInstancesNormalType = "Analisis/Instances/Normal/Type";
constexpr const char* kInstancesNormalValue = "Analisis/Instances/Normal/Value";
// The estimated value stands directly under the analysis and, unlike the three bounds, has no
// `Type` beside it.
constexpr const char* kInstancesValue = "Analisis/Instances/Value";
constexpr const char* kInstancesWarningType = "Analisis/Instances/Warning/Type";
constexpr const char* kInstancesWarningValue = "Analisis/Instances/Warning/Value";
constexpr const char* kTimeDangerType = "Analisis/Time/Danger/Type";
constexpr const char* kTimeDangerValue = "Analisis/Time/Danger/Value";
constexpr const char* kTimeEnabled = "Analisis/Time/Enabled";
constexpr const char* kTimeNormalType = "Analisis/Time/Normal/Type";
constexpr const char* kTimeNormalValue = "Analisis/Time/Normal/Value";
// Only the time analysis has a unit; the instance paths have no counterpart.
constexpr const char* kTimeUnitTime = "Analisis/Time/UnitTime";
constexpr const char* kTimeValue = "Analisis/Time/Value";
constexpr const char* kTimeWarningType = "Analisis/Time/Warning/Type";
constexpr const char* kTimeWarningValue = "Analisis/Time/Warning/Value";

}  // namespace

void cDeepView::Create() {
  // The deep clone brings the whole `Analisis` subtree along; a shallow one would hold the root
  // without the children that the paths lead to. Cloning also keeps later setter calls from
  // changing the node that GetPattern returned. Nothing is returned here, so the new element is
  // fetched with GetDeepViewXML.
  WithLocation(" cDeepView.Create() ",
               [&] { bind(cPatternEngine().GetPattern("DeepView").cloneNode(true)); });
}

int32_t cDeepView::GetAnInstancesDangerType() {
  // The location text names the public method, because the shared helper could not tell which
  // accessor called it.
  return readLong(" cDeepView.GetAnInstancesDangerType() ", kInstancesDangerType);
}

double cDeepView::GetAnInstancesDangerValue() {
  return readDouble(" cDeepView.GetAnInstancesDangerValue() ", kInstancesDangerValue);
}

// The flag comes back as the stored integer, not as a bool, so the caller does the test.
int32_t cDeepView::GetAnInstancesEnabled() {
  return readLong(" cDeepView.GetAnInstancesEnabled() ", kInstancesEnabled);
}

int32_t cDeepView::GetAnInstancesNormalType() {
  return readLong(" cDeepView.GetAnInstancesNormalType() ", kInstancesNormalType);
}

double cDeepView::GetAnInstancesNormalValue() {
  return readDouble(" cDeepView.GetAnInstancesNormalValue() ", kInstancesNormalValue);
}

double cDeepView::GetAnInstancesValue() {
  return readDouble(" cDeepView.GetAnInstancesValue() ", kInstancesValue);
}

int32_t cDeepView::GetAnInstancesWarningType() {
  return readLong(" cDeepView.GetAnInstancesWarningType() ", kInstancesWarningType);
}

double cDeepView::GetAnInstancesWarningValue() {
  return readDouble(" cDeepView.GetAnInstancesWarningValue() ", kInstancesWarningValue);
}

int32_t cDeepView::GetAnTimeDangerType() {
  return readLong(" cDeepView.GetAnTimeDangerType() ", kTimeDangerType);
}

double cDeepView::GetAnTimeDangerValue() {
  return readDouble(" cDeepView.GetAnTimeDangerValue() ", kTimeDangerValue);
}

// Kept apart from the flag for instances, so either analysis can be on while the other is off.
int32_t cDeepView::GetAnTimeEnabled() { return readLong(" cDeepView.GetAnTimeEnabled() ", kTimeEnabled); }

int32_t cDeepView::GetAnTimeNormalType() {
  return readLong(" cDeepView.GetAnTimeNormalType() ", kTimeNormalType);
}

double cDeepView::GetAnTimeNormalValue() {
  return readDouble(" cDeepView.GetAnTimeNormalValue() ", kTimeNormalValue);
}

// GetAnTimeValue and the time bounds are returned without applying this unit, so a caller needs
// both numbers to work out a duration.
int32_t cDeepView::GetAnTimeUnitTime() { return readLong(" cDeepView.GetAnTimeUnitTime() ", kTimeUnitTime); }

double cDeepView::GetAnTimeValue() { return readDouble(" cDeepView.GetAnTimeValue() ", kTimeValue); }

int32_t cDeepView::GetAnTimeWarningType() {
  return readLong(" cDeepView.GetAnTimeWarningType() ", kTimeWarningType);
}

double cDeepView::GetAnTimeWarningValue() {
  return readDouble(" cDeepView.GetAnTimeWarningValue() ", kTimeWarningValue);
}

xml::Node cDeepView::GetDeepViewXML() {
  return WithLocation(" cDeepView.GetDeepViewXML() ", [&] { return node(); });
}

void cDeepView::SetAnInstancesDangerType(int32_t pData) {
  writeLong(" cDeepView.SetAnInstancesDangerType() ", kInstancesDangerType, pData);
}

// Bounds are not compared with each other: a Danger value of 10 is stored even while Warning holds
// 20.
void cDeepView::SetAnInstancesDangerValue(double pData) {
  writeDouble(" cDeepView.SetAnInstancesDangerValue() ", kInstancesDangerValue, pData);
}

void cDeepView::SetAnInstancesEnabled(int32_t pData) {
  writeLong(" cDeepView.SetAnInstancesEnabled() ", kInstancesEnabled, pData);
}

void cDeepView::SetAnInstancesNormalType(int32_t pData) {
  writeLong(" cDeepView.SetAnInstancesNormalType() ", kInstancesNormalType, pData);
}

void cDeepView::SetAnInstancesNormalValue(double pData) {
  writeDouble(" cDeepView.SetAnInstancesNormalValue() ", kInstancesNormalValue, pData);
}

void cDeepView::SetAnInstancesValue(double pData) {
  writeDouble(" cDeepView.SetAnInstancesValue() ", kInstancesValue, pData);
}

void cDeepView::SetAnInstancesWarningType(int32_t pData) {
  writeLong(" cDeepView.SetAnInstancesWarningType() ", kInstancesWarningType, pData);
}

void cDeepView::SetAnInstancesWarningValue(double pData) {
  writeDouble(" cDeepView.SetAnInstancesWarningValue() ", kInstancesWarningValue, pData);
}

// Changing the type does not convert the bound: a value of 80 stays 80 whether it is then read as
// absolute or as a percentage.
void cDeepView::SetAnTimeDangerType(int32_t pData) {
  writeLong(" cDeepView.SetAnTimeDangerType() ", kTimeDangerType, pData);
}

void cDeepView::SetAnTimeDangerValue(double pData) {
  writeDouble(" cDeepView.SetAnTimeDangerValue() ", kTimeDangerValue, pData);
}

void cDeepView::SetAnTimeEnabled(int32_t pData) {
  writeLong(" cDeepView.SetAnTimeEnabled() ", kTimeEnabled, pData);
}

void cDeepView::SetAnTimeNormalType(int32_t pData) {
  writeLong(" cDeepView.SetAnTimeNormalType() ", kTimeNormalType, pData);
}

void cDeepView::SetAnTimeNormalValue(double pData) {
  writeDouble(" cDeepView.SetAnTimeNormalValue() ", kTimeNormalValue, pData);
}

// Stored times are not rescaled: an estimated value of 5 remains 5 under the new unit, so keeping
// the same duration means rewriting the value and any absolute bounds as well.
void cDeepView::SetAnTimeUnitTime(int32_t pData) {
  writeLong(" cDeepView.SetAnTimeUnitTime() ", kTimeUnitTime, pData);
}

void cDeepView::SetAnTimeValue(double pData) {
  writeDouble(" cDeepView.SetAnTimeValue() ", kTimeValue, pData);
}

void cDeepView::SetAnTimeWarningType(int32_t pData) {
  writeLong(" cDeepView.SetAnTimeWarningType() ", kTimeWarningType, pData);
}

void cDeepView::SetAnTimeWarningValue(double pData) {
  writeDouble(" cDeepView.SetAnTimeWarningValue() ", kTimeWarningValue, pData);
}

void cDeepView::SetDeepViewXML(const xml::Node& pData) {
  // From here on the accessors work on the new element; the one bound before keeps the values
  // already written to it.
  WithLocation(" cDeepView.SetDeepViewXML() ", [&] { bind(pData); });
}

// The path is resolved on each call and nothing is cached, so a read reflects edits made to the
// element through another wrapper.
int32_t cDeepView::readLong(const char* location, const char* path) const {
  return WithLocation(location, [&] { return getLong(path); });
}

double cDeepView::readDouble(const char* location, const char* path) const {
  return WithLocation(location, [&] { return getDouble(path); });
}

// Can be `const` because the wrapper's own members stay the same; the change happens in the
// element it refers to.
void cDeepView::writeLong(const char* location, const char* path, int32_t value) const {
  WithLocation(location, [&] { setLong(path, value); });
}

void cDeepView::writeDouble(const char* location, const char* path, double value) const {
  WithLocation(location, [&] { setDouble(path, value); });
}
