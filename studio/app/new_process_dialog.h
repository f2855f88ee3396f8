#pragma once

#include <string>

namespace VireoStudio {

// The new-process dialog as the application opens it for a new document. Each call shows a new
// modal dialog and keeps nothing afterwards.
class NewProcessDialog {
 public:
  virtual ~NewProcessDialog() = default;

  // Lets the user name a new process, proposing `pName`, and choose its process type among those
  // of the process-types template. True when the user accepted: `pName` then holds the name as
  // entered and `pType` the markup of the chosen type's `Vertical`. False when the dialog was
  // cancelled or closed any other way: both are then empty.
  virtual bool CreateNewProcess(std::string& pName, std::string& pType) = 0;
};

}  // namespace VireoStudio
