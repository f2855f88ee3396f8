/*
 * Creates and dresses the controls that the message box and the input box have in common. A box
 * first makes its buttons and panel here, then hands them back to be coloured and given their
 * texts. The object name ties these steps together: ApplyBoxTexts finds a text by window name and
 * button name, so renaming either one cuts the button off from its entry in the language file.
 */
#include "box_frame.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <optional>
#include <utility>

#include "General.h"
#include "cCustomize.h"
#include "lang/LanguageCatalog.h"
#include "widget_colours.h"

namespace VireoStudio {

// The parent owns the button and deletes it with itself, so callers keep plain pointers.
QPushButton* BoxButton(const char* name, const char* caption, const QRect& place, QWidget& parent) {
  auto* button = new QPushButton(caption, &parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

QLabel* BoxPanel(const char* name, const QRect& place, QWidget& parent) {
  auto* panel = new QLabel(&parent);
  panel->setObjectName(name);
  panel->setGeometry(place);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  panel->setWordWrap(true);
  return panel;
}

void ApplyBoxSkin(QWidget& pWindow, QWidget& pPanel, const std::vector<QPushButton*>& pButtons) {
  const std::optional<cSkin> skin = cCustomize().GetSkin();
  if (!skin) return;
  const auto paint = [](int32_t colour, const std::function<void(int32_t)>& apply) {
    // Zero is a real colour and is applied; -1 and anything below it is skipped.
    if (colour > -1) apply(colour);
  };
  paint(skin->GetColorFont(), [&](int32_t colour) {
    for (QPushButton* button : pButtons) SetWidgetColour(*button, {QPalette::ButtonText}, colour);
    SetWidgetColour(pPanel, {QPalette::WindowText}, colour);
  });
  paint(skin->GetFormBackColor(), [&](int32_t colour) {
    SetWidgetColour(pWindow, {QPalette::Window}, colour);
    SetWidgetColour(pPanel, {QPalette::Window}, colour);
  });
  paint(skin->GetButtonBackColor(), [&](int32_t colour) {
    for (QPushButton* button : pButtons) SetWidgetColour(*button, {QPalette::Button}, colour);
  });
}

void ApplyBoxTexts(const QWidget& pWindow, const std::vector<QPushButton*>& pButtons) {
  LanguageCatalog catalog;
  if (!General::LoadCurrentLanguage(catalog)) return;
  const std::string section = pWindow.objectName().toStdString();
  for (QPushButton* button : pButtons)
    ApplyText(catalog, section, button->objectName().toStdString(),
              [button](const std::string& text) { button->setText(QString::fromStdString(text)); });
}

}  // namespace VireoStudio
