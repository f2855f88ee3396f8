#pragma once

#include <cstdint>
#include <memory>

#include "xml/xml.h"

class cResources;
class cResStructures;

namespace VireoStudio {

// What the resource manager is given: the lists it edits in place, each bound to a private
// copy of its element, the document's languages for the documentation editor, and the mode
// (1 a process's resources and structures, 0 the settings' resource catalogue, where
// `oStructures` and `oLanguages` stay empty). There is no cancel: whatever the lists hold when
// the window closes is the result.
struct ResourceManagerEditing {
  std::shared_ptr<cResources> oResources;
  std::shared_ptr<cResStructures> oStructures;
  xml::Node oLanguages;
  int32_t Mode = 0;
};

// The resource manager as the application object opens it: each Edit shows a new modal window
// over the request and returns when it is closed.
class ResourceManagerDialog {
 public:
  virtual ~ResourceManagerDialog() = default;
  virtual void Edit(ResourceManagerEditing& pEditing) = 0;
};

}  // namespace VireoStudio
