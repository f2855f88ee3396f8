#pragma once

class QWidget;

namespace VireoStudio {

// Gives an entry pop-up the form back colour of the current skin, when there is one and it is
// set; no other colour applies. A failure is only logged, with `pLocation` appended to its source.
void ApplyPopupSkin(QWidget& pPopup, const char* pLocation);

}  // namespace VireoStudio
