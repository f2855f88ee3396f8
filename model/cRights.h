#pragma once

#include <memory>
#include <string>

#include "cRight.h"
#include "keyed_items.h"

// The rights below one `Rights` element (an entity's, or a copy of the settings' catalogue),
// keyed by `Type`.
class cRights {
 public:
  bool AddRight(const std::shared_ptr<cRight>& pRight);
  void DeleteAllRights();
  bool DeleteRight(const std::string& pType);
  model::Collection<cRight> GetRightsAsCollection();
  std::shared_ptr<cRight> GetRight(const std::string& pType);
  void SetRightsXML(const xml::Node& pXmlRights);
  bool ExistRight(const std::string& pType);

 private:
  model::KeyedItems<cRight, &cRight::SetRightXML> items_{"Right", "Type"};
};
