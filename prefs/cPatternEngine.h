#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

namespace prefs {

// Raised when no templates folder is given and the settings hold none.
inline constexpr int32_t kTemplatePathNotSet = 9001;

}  // namespace prefs

// Loads the XML templates that every new element starts from: `<folder>/<name>.xml`, where the
// folder is the caller's or, when the caller gives none, the settings' templates folder. The
// object keeps no state: every call gives the file as it stands now in a document of its own, so
// the caller may change what it gets and insert it anywhere (an unchanged file is not parsed
// again, see parsed_file_cache.h).
class cPatternEngine {
 public:
  // The root element of a fresh copy of the template. A folder of only spaces counts as none.
  xml::Node GetPattern(const std::string& pPatternName, const std::string& pPatternPath = "") const;
  // The template's markup: the whole document (declaration and everything outside the root
  // included) when `pRoot` is true, else the root element with its descendants.
  std::string GetPatternXML(const std::string& pPatternName, const std::string& pPatternPath = "",
                            bool pRoot = false) const;

  // Loads the template into a document of its own; the errors this raises itself (no templates
  // folder, a file that does not load) carry `source`, so a library that reads templates under
  // its own names reports them as its own ("cPatternEngine.GetPattern()" for GetPattern).
  xml::Document loadTemplate(const std::string& pPatternName, const std::string& pPatternPath,
                             const char* source) const;
};
