#pragma once

#include <memory>
#include <string>

#include "cExtendedPropertyGroup.h"
#include "keyed_items.h"

// The extended properties of a model element: the `ExtendedPropertyGroup` items of its
// `ExtendedPropertiesGroups` element, keyed by the pair `Type` and `InterfaceType`. Groups are
// edited in place through the object `GetExtendedProperty` returns; there is no Modify.
class cExtPropertiesGroups {
 public:
  bool AddExtendedProperty(const std::shared_ptr<cExtendedPropertyGroup>& pExtProp);
  void DeleteAllExtendedProperties();
  bool DeleteExtendedProperty(const std::string& pType, const std::string& pInterfaceType);
  std::shared_ptr<cExtendedPropertyGroup> GetExtendedProperty(const std::string& pType,
                                                              const std::string& pInterfaceType);
  bool ExistExtendedProperty(const std::string& pType, const std::string& pInterfaceType);
  model::Collection<cExtendedPropertyGroup> GetExtendedPropertiesAsCollection();
  void SetExtendedPropertiesXML(const xml::Node& pXmlExtPropGroups);

 private:
  // Keyed by two children; the single key path is only the first of them.
  model::KeyedItems<cExtendedPropertyGroup, &cExtendedPropertyGroup::SetExtendedPropertyGroupXML> items_{
      "ExtendedPropertyGroup", "Type"};
};
