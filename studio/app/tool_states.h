#pragma once

#include <string>
#include <vector>

namespace VireoStudio {

// The tools that act on a process document and are usable only while at least one document is
// open, in the order the application object switches them. "ID_WordDocumentation" stands in it
// twice; the last entry is switched after repainting is back on.
const std::vector<std::string>& DocumentTools();
// Document tools of this program beyond that list, switched together with it.
const std::vector<std::string>& AddedDocumentTools();

}  // namespace VireoStudio
