#include "cConnector.h"

void cConnector::checkNumbers() const { checkPresent({{"Properties/Id", Kind::Whole}}); }

int32_t cConnector::GetId() const { return longAt(" cConnector.GetId() ", "Properties/Id"); }

std::string cConnector::GetDescription() const {
  return textAt(" cConnector.GetDescription() ", "Properties/Description");
}

std::string cConnector::GetType() const { return textAt(" cConnector.GetType() ", "Properties/TypeId"); }

std::string cConnector::GetRemarks() const {
  return textAt(" cConnector.GetRemarks() ", "Properties/Remarks");
}

std::string cConnector::GetVersion() const {
  return textAt(" cConnector.GetVersion() ", "Properties/Version");
}

std::string cConnector::GetCategory() const {
  return textAt(" cConnector.GetCategory() ", "Properties/Category");
}
