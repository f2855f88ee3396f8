#pragma once

#include "diagram/picture.h"
#include "pictograms.h"

class QStyle;

namespace VireoStudio {

// The report filters window's pictures: the rows' pictures (`imgIconos`) keyed "Net", "Profile"
// and by the five shape kinds a report holds, the tool pictures (`imgToolbar`) keyed by tool
// id, and the pointing hand (`Image1`) that shows the chosen shape in the preview.
class ReportFilterImages : public ImageList {
 public:
  explicit ReportFilterImages(const QStyle& style);
  // The hand as a picture of the diagram control.
  diagram::Picture Hand() const { return hand_; }

 private:
  diagram::Picture hand_;
};

}  // namespace VireoStudio
