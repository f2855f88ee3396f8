#pragma once

#include <cstdint>
#include <string>

#include "kit/RobotScript.h"

namespace VireoDeadline {

// The accessor of the due-date dispatcher's free definition: the kit's script part, and beside
// it the four due-time settings under `RobotScript/ExtraData`: the attribute holding the amount
// of time (`AttributeValue`), the attribute holding the unit (`UnitTimeAttribute`), the fixed
// unit's code (`UnitTimeValue`) and whether the unit is fixed (`UnitTimeIsFixed`). Each value
// lives in its element's first child; an empty element gets one CDATA section. A missing
// element is never created: the operation raises 91 and the definition stays as it was.
class cRobot : public kit::RobotScript {
 public:
  std::string GetAttributeValue() const;
  std::string GetUnitTimeAttribute() const;
  // The stored code; a fraction rounds half to even, and an empty or non-numeric text raises 13.
  int32_t GetUnitTimeValue() const;
  // True when the stored text is a number other than 0; an empty text or a word is false.
  bool GetUnitTimeIsFixed() const;
  void SetAttributeValue(const std::string& pAttributeValue);
  // Stored in decimal, with a leading minus sign when negative.
  void SetUnitTimeValue(int32_t pUnitTimeValue);
  void SetUnitTimeAttribute(const std::string& pUnitTimeAttribute);
  // Stores "1" for true and "0" for false.
  void SetUnitTimeIsFixed(bool pUnitTimeIsFixed);
};

}  // namespace VireoDeadline
