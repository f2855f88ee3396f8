#pragma once

#include "pictograms.h"

class QStyle;

namespace VireoStudio {

// The trees panel's image list: the pictures of its tools, keyed by tool id (not every tool has
// one), and the pictures "NET" (a net node), "ATR" (an attribute row), "PROFILE" and "Resource".
class TreesImages : public ImageList {
 public:
  explicit TreesImages(const QStyle& style);
};

}  // namespace VireoStudio
