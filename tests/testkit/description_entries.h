#pragma once

#include <string>
#include <vector>

#include "xml/xml.h"

namespace testkit {

// Each entry of the element's description block as "id|description|Default" ("-" for a missing
// description).
inline std::vector<std::string> Entries(const xml::Node& element) {
  std::vector<std::string> out;
  for (const xml::Node& entry : element.selectNodes("Languages/Language")) {
    const xml::Node description = entry.selectSingleNode("Description");
    out.push_back(entry.selectSingleNode("LanguageId").text() + "|" +
                  (description ? description.text() : "-") + "|" + entry.selectSingleNode("Default").text());
  }
  return out;
}

}  // namespace testkit
