#pragma once

#include <string>
#include <vector>

#include "xml/xml.h"

// The process types as the new-process dialog offers them. The dialog reads each `Vertical` of
// the process-types template by the position of its child elements, not by their names: the
// first is the type's id, the second the text shown beside it, the third and fourth the paths
// of its 16- and 32-pixel icons (the process-types import writes those, and the files).
namespace VireoStudio {

struct ProcessTypeEntry {
  std::string id;
  std::string description;
  std::string icon16;
  std::string icon32;
};

// The types of `pTypes` (the template's `Verticals` element), in template order. A type whose
// `Vertical` has no third child takes its icons from the folder of the process-type icons
// `pIconsFolder`: the id followed by " 16.ico" and " 32.ico". A missing id or description is
// empty text.
std::vector<ProcessTypeEntry> ListProcessTypes(const xml::Node& pTypes, const std::string& pIconsFolder);

// The markup of the first `Vertical` of `pTypes` whose first child's text is `pTypeId`
// (letter case counts); "" when none is.
std::string SetTypeProcess(const xml::Node& pTypes, const std::string& pTypeId);

// The program's own icon in the program's folder: "Default.ico" (16 pixels) or "Default32.ico"
// (32 pixels).
std::string ProgramIconFile(bool pLarge);
// The icon that stands in for a process type's icon that cannot be loaded: the program's own.
std::string DefaultProcessTypeIcon(bool pLarge);

}  // namespace VireoStudio
