#pragma once

#include <memory>
#include <string>

#include "cExtPropertiesGroups.h"
#include "cExtendedPropertyGroup.h"
#include "plugin_host.h"
#include "xml/xml.h"

namespace VireoStudio {

// Picks the catalogue entry of the plug-in for a new extended property: one offered for the
// element kind whose type and interface type are not yet among `pGroups` (a copy of the element's
// groups). The extended-property selector fills it.
class ExtendedPropertyChooser {
 public:
  virtual ~ExtendedPropertyChooser() = default;
  // The chosen `ExtendedProperty` entry of the catalogue; null when the user cancelled.
  virtual xml::Node ChooseExtendedProperty(const std::string& pEntityType, cExtPropertiesGroups& pGroups) = 0;
};

// The host side of the extended-property plug-ins for the activity editor: it adds, edits and
// deletes the extended-property groups of the working activity, keyed by their plug-in's type and
// interface type. It drives the plug-ins as the dispatcher host does, but hands them no profiles,
// no extra properties and never the repository connection, and a new group starts from the
// template's free definition. Every failure is reported here and stores nothing.
class ExtendedPropertyHost {
 public:
  ExtendedPropertyHost(ActivityHostContext pContext, ExtendedPropertyChooser& pChooser);

  // How an operation ended; `group` is the stored group when the outcome is Stored (its type goes
  // into the grid's column 0, interface type 1, description 2).
  struct Result {
    PluginOutcome outcome = PluginOutcome::Failed;
    std::shared_ptr<cExtendedPropertyGroup> group;
  };

  // A new group made with the plug-in the user chooses.
  Result NewExtendedProperty();
  // Edits the group of that type and interface type (the selected grid row) with the plug-in the
  // catalogue names for them; its description and free definition are replaced.
  Result EditExtendedProperty(const std::string& pType, const std::string& pInterfaceType);
  // Deletes the group after the user answered Yes; Stored when the group was deleted.
  PluginOutcome DeleteExtendedProperty(const std::string& pType, const std::string& pInterfaceType);

 private:
  Result newExtendedProperty();
  Result editExtendedProperty(const std::string& type, const std::string& interfaceType);
  // Runs the entry's plug-in; false, with the box shown, when it did not start.
  bool launch(const xml::Node& entry, cDataParser& exchange);

  ActivityHostContext context_;
  ExtendedPropertyChooser& chooser_;
};

}  // namespace VireoStudio
