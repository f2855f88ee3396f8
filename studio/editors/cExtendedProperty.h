#pragma once

#include <cstdint>
#include <string>

#include "node_wrapper.h"

// One entry of the extended-property catalogue: a wrapper over a catalogue `ExtendedProperty`
// element, which names an installed extended-property plug-in, the library it is created from,
// the folder it works in and the kinds of element it is offered for. Every read goes to the
// element itself.
class cExtendedProperty : public model::NodeWrapper {
 public:
  // Whether the entry is offered for the element kind `pEntityType`: one of its
  // `Entities/Entity` texts equals it exactly.
  bool AllowEntity(const std::string& pEntityType);
  // Binds to a fresh entry made from the "ExtendedProperty" template of the settings'
  // templates folder and returns it.
  xml::Node Create();
  // `AppId` as a number; raises 13 when it is not one.
  int32_t GetAppId();
  // The text the selector shows, and the first description of a group made from the entry.
  std::string GetDescription();
  // The plug-in's library name; the plug-in object is created by this name and ".cFormEngine".
  std::string GetExeName();
  std::string GetInterfaceType();
  // The folder handed to the plug-in before its form is loaded.
  std::string GetPath();
  // The extended-property kind; with the interface type, the key of the groups made from it.
  std::string GetType();
  // The bound element itself.
  xml::Node GetXMLNode();
  void SetExtendedPropertyXML(const xml::Node& pExtendedPropertyXML);
};
