#pragma once

#include <memory>
#include <string>

#include "cAttribute.h"
#include "com/event.h"
#include "keyed_items.h"

// The attributes of a business process: the `Attribute` items of its `Attributes` element,
// keyed by the text `AtrId`. Raises `DeleteAttribute` with the id after it removed an item, so
// the process can drop the id wherever it is referred to.
class cAttributes {
 public:
  bool ExistAttribute(const std::string& pAtrId);
  model::Collection<cAttribute> GetAttributesAsCollection();
  bool AddAtribute(const std::shared_ptr<cAttribute>& pAttribute);
  bool DeleteAttribute(const std::string& pAtrId);
  std::shared_ptr<cAttribute> GetAttribute(const std::string& pAtrId);
  bool ModifyAttribute(const std::shared_ptr<cAttribute>& pAttribute);
  void SetAttributesXML(const xml::Node& pXmlAttributes);
  // Always a deep copy of the container.
  xml::Node GetAttributesXML();

  com::Event<std::string> DeleteAttributeEvent;

 private:
  model::KeyedItems<cAttribute, &cAttribute::SetAttributeXML> items_{"Attribute", "AtrId"};
};
