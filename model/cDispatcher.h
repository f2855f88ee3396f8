#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One dispatcher of a dispatcher condition: a wrapper over a `Dispatcher` element, which names a
// dispatcher plug-in kind and keeps the configuration the plug-in produced as XML
// (`FreeDefinition`, `ExtraProperties`), never reading inside it.
class cDispatcher : public model::NodeWrapper {
 public:
  void SetDispatcherId(int32_t pDispatcherId);
  int32_t GetDispatcherId();
  void SetDispatcherXML(const xml::Node& pDispatcherXML);
  xml::Node Create();
  xml::Node GetXMLNode();
  // The live `FreeDefinition` element; null when the dispatcher has none.
  xml::Node GetFreeDefinition();
  // The plug-in kind, kept in `DispatcherType`.
  std::string GetType();
  std::string GetInterfaceType();
  std::string GetDescription();
  // A deep copy of the given element takes the place of `FreeDefinition` among the children.
  void SetFreeDefinition(const xml::Node& pFreeDefinition);
  void SetType(const std::string& pType);
  void SetInterfaceType(const std::string& pInterfaceType);
  void SetDescription(const std::string& pDescription);
  // The live `ExtraProperties` element; null when the dispatcher has none.
  xml::Node GetExtraProperties();
  // A deep copy of the given element replaces `ExtraProperties` and becomes the last child.
  void SetExtraProperties(const xml::Node& pExtraProperties);
};
