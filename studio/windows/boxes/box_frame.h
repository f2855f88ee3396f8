#pragma once

#include <QRect>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace VireoStudio {

// What the program's message box and input box share: their fixed-layout controls made by name,
// their skin colours and their button texts.

// A push button named `name` with its built-in caption at `place`.
QPushButton* BoxButton(const char* name, const char* caption, const QRect& place, QWidget& parent);
// A sunken panel named `name` at `place` that shows a text, centred and wrapped.
QLabel* BoxPanel(const char* name, const QRect& place, QWidget& parent);

// Applies the current skin, when there is one: the form fore colour to the buttons' text and the
// panel's, the form back colour to the window and the panel, the button back colour to the
// buttons. A colour the skin does not define keeps the design colour.
void ApplyBoxSkin(QWidget& pWindow, QWidget& pPanel, const std::vector<QPushButton*>& pButtons);
// Gives each button the current language's text under the window's name and the button's name;
// a text that cannot be read, and every text without a language file, leaves the caption.
void ApplyBoxTexts(const QWidget& pWindow, const std::vector<QPushButton*>& pButtons);

}  // namespace VireoStudio
