#pragma once

#include <string>

#include "node_wrapper.h"

// One extended property of a model element: a wrapper over an `ExtendedPropertyGroup` element
// naming the kind (`Type`, `InterfaceType`), one plain description text and the plug-in's
// result (`FreeDefinition`), which is kept as XML and handed back unread.
class cExtendedPropertyGroup : public model::NodeWrapper {
 public:
  xml::Node Create();
  std::string GetDescription();
  // The live `FreeDefinition` element; a null node when the group has none.
  xml::Node GetFreeDefinition();
  std::string GetInterfaceType();
  std::string GetType();
  xml::Node GetXMLNode();
  void SetDescription(const std::string& pDescription);
  void SetExtendedPropertyGroupXML(const xml::Node& pExtPropGroupXML);
  // A deep copy of `pFreeDefinition` replaces the group's `FreeDefinition` and goes last.
  void SetFreeDefinition(const xml::Node& pFreeDefinition);
  void SetInterfaceType(const std::string& pInterfaceType);
  void SetType(const std::string& pType);
};
