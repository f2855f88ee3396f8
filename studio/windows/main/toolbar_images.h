#pragma once

#include "pictograms.h"

class QStyle;

namespace VireoStudio {

// The main window's image list: the pictures of the tools, keyed by tool id, and the pictures
// "Lock", "Unlock", "CHECK", "ID_Connect" and "ID_Disconnect". A key without a picture gives
// the null icon.
class ToolbarImages : public ImageList {
 public:
  explicit ToolbarImages(const QStyle& style);
};

}  // namespace VireoStudio
