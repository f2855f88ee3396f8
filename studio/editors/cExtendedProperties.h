#pragma once

#include <memory>
#include <string>

#include "cExtendedProperty.h"
#include "node_wrapper.h"

// The extended-property catalogue: a wrapper over the catalogue's root element (whatever its
// name) that answers whether an entry of a key is installed, finds it, and lists every entry.
// It holds the element it is given, never a copy, and never changes it.
class cExtendedProperties : public model::NodeWrapper {
 public:
  // True when an entry's `Type` and `InterfaceType` equal the given texts exactly.
  bool ExistExtendedProperty(const std::string& pType, const std::string& pInterfaceType);
  // A new entry object over the first such entry; null when there is none.
  std::shared_ptr<cExtendedProperty> GetExtendedProperty(const std::string& pType,
                                                         const std::string& pInterfaceType);
  // New entry objects over every entry, in document order (whichever element kinds they are
  // offered for: each one answers that through AllowEntity).
  model::Collection<cExtendedProperty> GetExtendedPropertiesAsCollection();
  void SetExtendedPropertiesXML(const xml::Node& pExtendedPropertiesXML);
};
