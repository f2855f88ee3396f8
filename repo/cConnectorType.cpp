#include "cConnectorType.h"

std::string cConnectorType::GetId() const { return textAt(" cConnectorType.GetId() ", "TypeId"); }

std::string cConnectorType::GetDescription() const {
  return textAt(" cConnectorType.GetDescription() ", "Description");
}
