#pragma once

class QWidget;

namespace VireoStudio {

// The controls of an entry pop-up that take skin colours of their own, besides the window.
struct PopupParts {
  // The calendar takes the font colour for its text and the form back colour for its ground.
  QWidget* calendar = nullptr;
  // The button takes the font colour for its text and the button back colour for its ground.
  QWidget* button = nullptr;
};

// Gives an entry pop-up the colours of the current skin, when there is one: the form back colour
// to the window, and to `pParts` theirs. A colour the skin leaves unset (-1) changes nothing. A
// failure is only logged, with `pLocation` appended to its source.
void ApplyPopupSkin(QWidget& pPopup, const char* pLocation, const PopupParts& pParts = {});

}  // namespace VireoStudio
