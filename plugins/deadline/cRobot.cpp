#include "cRobot.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"

namespace VireoDeadline {

namespace {

constexpr const char* kAttributeValuePath = "RobotScript/ExtraData/AttributeValue";
constexpr const char* kUnitTimeAttributePath = "RobotScript/ExtraData/UnitTimeAttribute";
constexpr const char* kUnitTimeValuePath = "RobotScript/ExtraData/UnitTimeValue";
constexpr const char* kUnitTimeIsFixedPath = "RobotScript/ExtraData/UnitTimeIsFixed";

}  // namespace

std::string cRobot::GetAttributeValue() const {
  return com::WithLocation(" cRobot.GetAttributeValue() ",
                           [&] { return Select(kAttributeValuePath).text(); });
}

std::string cRobot::GetUnitTimeAttribute() const {
  return com::WithLocation(" cRobot.GetUnitTimeAttribute() ",
                           [&] { return Select(kUnitTimeAttributePath).text(); });
}

int32_t cRobot::GetUnitTimeValue() const {
  return com::WithLocation(" cRobot.GetUnitTimeValue() ",
                           [&] { return com::ToLong(Select(kUnitTimeValuePath).text()); });
}

bool cRobot::GetUnitTimeIsFixed() const {
  return com::WithLocation(" cRobot.GetUnitTimeIsFixed() ", [&] { return ReadSwitch(kUnitTimeIsFixedPath); });
}

void cRobot::SetAttributeValue(const std::string& pAttributeValue) {
  com::WithLocation(" cRobot.SetAttributeValue() ", [&] { Write(kAttributeValuePath, pAttributeValue); });
}

void cRobot::SetUnitTimeValue(int32_t pUnitTimeValue) {
  com::WithLocation(" cRobot.SetUnitTimeValue() ",
                    [&] { Write(kUnitTimeValuePath, com::ToText(pUnitTimeValue)); });
}

void cRobot::SetUnitTimeAttribute(const std::string& pUnitTimeAttribute) {
  com::WithLocation(" cRobot.SetUnitTimeAttribute() ",
                    [&] { Write(kUnitTimeAttributePath, pUnitTimeAttribute); });
}

void cRobot::SetUnitTimeIsFixed(bool pUnitTimeIsFixed) {
  com::WithLocation(" cRobot.SetUnitTimeIsFixed() ",
                    [&] { Write(kUnitTimeIsFixedPath, pUnitTimeIsFixed ? "1" : "0"); });
}

}  // namespace VireoDeadline
