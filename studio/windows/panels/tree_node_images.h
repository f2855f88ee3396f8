#pragma once

#include "pictograms.h"

namespace VireoStudio {

// The pictures of the profiles tree's nodes `imgTreex`, keyed by node kind: "MenuItem",
// "AppNet", "Activity", "Initial_Activity", "External_Process", "Function" and "FunctionDefault".
class TreeNodeImages : public ImageList {
 public:
  TreeNodeImages();
};

}  // namespace VireoStudio
