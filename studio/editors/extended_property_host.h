#pragma once

#include <cstddef>
#include <functional>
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

// What an element editor hands the extended-property host: the element whose groups are edited,
// the process data the exchange lists and the editor's own texts.
struct ExtendedPropertyContext {
  // The element's live `ExtendedPropertiesGroups` element, asked at every operation; a null node
  // raises 91.
  std::function<xml::Node()> GroupsXml;
  // The editor's copy of the document's `Languages` element; each plug-in gets a copy of it.
  xml::Node oLanguages;
  // The process attributes the exchange lists.
  std::shared_ptr<cAttributes> oAttributes;
  // The editor's caption, the title of every box the host shows.
  std::string Caption;
  // The kind of element extended properties are offered for ("Attribute", "State", ...).
  std::string sEntityType;
  // The editor's form name: the section of its texts and the class of its error locations.
  std::string FormName;
};

// The activity editor's context: the working activity's groups, the texts of "frmEditActivity".
ExtendedPropertyContext ForActivity(const ActivityHostContext& pContext);

// The host side of the extended-property plug-ins for an element editor: it adds, edits and
// deletes the extended-property groups of the working element, keyed by their plug-in's type and
// interface type. It drives the plug-ins as the dispatcher host does, but hands them no profiles,
// no extra properties and never the repository connection, and a new group starts from the
// template's free definition. Every failure is reported here and stores nothing.
class ExtendedPropertyHost {
 public:
  ExtendedPropertyHost(ExtendedPropertyContext pContext, ExtendedPropertyChooser& pChooser);
  ExtendedPropertyHost(const ActivityHostContext& pContext, ExtendedPropertyChooser& pChooser);

  // How an operation ended; `group` is the stored group when the outcome is Stored (its type goes
  // into the grid's column 0, interface type 1, description 2).
  struct Result {
    PluginOutcome outcome = PluginOutcome::Failed;
    std::shared_ptr<cExtendedPropertyGroup> group;
  };

  // A new group made with the plug-in the user chooses.
  Result NewExtendedProperty();
  // Edits the group of that type and interface type (the selected grid row) with the plug-in the
  // catalogue names for them; its description and free definition are replaced. `pOccurrence`
  // counts the groups of the same pair before it (0 for the first), so that of two groups that
  // share a pair the selected one is edited.
  Result EditExtendedProperty(const std::string& pType, const std::string& pInterfaceType,
                              std::size_t pOccurrence = 0);
  // Deletes the group after the user answered Yes; Stored when the group was deleted.
  PluginOutcome DeleteExtendedProperty(const std::string& pType, const std::string& pInterfaceType,
                                       std::size_t pOccurrence = 0);

 private:
  Result newExtendedProperty();
  Result editExtendedProperty(const std::string& type, const std::string& interfaceType,
                              std::size_t occurrence);
  // The element's groups, bound afresh.
  cExtPropertiesGroups groups() const;
  // The group of that pair after `occurrence` others of it, or null.
  std::shared_ptr<cExtendedPropertyGroup> find(const std::string& type, const std::string& interfaceType,
                                               std::size_t occurrence) const;
  std::string text(const char* key) const;
  std::string location(const char* method) const;
  // Runs the entry's plug-in; false, with the box shown, when it did not start.
  bool launch(const xml::Node& entry, cDataParser& exchange);

  ExtendedPropertyContext context_;
  ExtendedPropertyChooser& chooser_;
};

}  // namespace VireoStudio
