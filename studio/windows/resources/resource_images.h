#pragma once

#include "pictograms.h"

namespace VireoStudio {

// The pictures of the resource windows' lists and trees `imgIconos`: "Resource" (a person),
// "Close" and "Open" (a structure collapsed and expanded).
class ResourceImages : public ImageList {
 public:
  ResourceImages();
};

}  // namespace VireoStudio
