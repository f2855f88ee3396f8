#pragma once

#include "pictograms.h"

namespace VireoStudio {

// The pictures of the templates navigator's tools, keyed by tool id.
class NavigatorImages : public ImageList {
 public:
  explicit NavigatorImages(const QStyle& pStyle);
};

}  // namespace VireoStudio
