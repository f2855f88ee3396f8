#pragma once

#include <optional>

#include "diagram/picture.h"

class QWidget;

namespace VireoStudio {

// The picture dialog (frmSelectPicture) over a shape's picture: opens on `pCurrent` (none or an
// empty picture: the shape has none) and waits until it closes. None when it was cancelled;
// else the picture chosen as PNG bytes, or the empty picture after Clear.
std::optional<diagram::Picture> ChooseShapePicture(const std::optional<diagram::Picture>& pCurrent,
                                                   QWidget* pParent);

}  // namespace VireoStudio
