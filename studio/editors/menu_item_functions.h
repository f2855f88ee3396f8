#pragma once

#include <optional>
#include <string>

#include "plugin_host.h"
#include "xml/xml.h"

class cMenuItem;

namespace VireoStudio {

// What the function library's picker is run with for one menu item.
struct FunctionPicking {
  // The document's `Languages` element; the picker gets a copy.
  xml::Node Languages;
  // The list of every process attribute the exchange carries (MakeAttributesList's form).
  xml::Node AttributesList;
  // The text of the item's node, the exchange's description.
  std::string Description;
  // The process type whose functions the picker offers.
  std::string TipoVertical;
  // The title of the box shown when the picker does not start.
  std::string Caption;
};

// The text the box shows when the function library's picker does not start.
inline constexpr const char* kCantLoadFunctions = "Can't Load Form Functions";

// Runs the function library named by the settings over the item's functions: the exchange
// carries the repository's address, user and password (in memory only) and the item's
// `Functions` inside its `FreeDefinition`. The chosen `Functions` element, detached, when the
// picker's user confirmed; none when the user cancelled or the picker did not start (a box said
// so). The item is not changed.
std::optional<xml::Node> PickFunctions(cMenuItem& pItem, const FunctionPicking& pPicking,
                                       const RepositoryConnection& pConnection);

// Puts the functions into the item, the first one becoming the default when none is. A folder
// item ("MenuItem") with functions becomes an "AppNet" item, an "AppNet" item without any a
// folder again; items bound to activities keep their kind. Returns the item's kind now.
std::string StoreFunctions(cMenuItem& pItem, const xml::Node& pFunctions);

}  // namespace VireoStudio
