/*
 * Reads the current skin once per call and passes its colours through one helper to the window and
 * to the optional calendar and button.
 */
#include "popup_skin.h"

#include <QWidget>
#include <optional>

#include "General.h"
#include "cCustomize.h"
#include "widget_colours.h"

namespace VireoStudio {

namespace {

void Colour(QWidget* pWidget, std::initializer_list<QPalette::ColorRole> pRoles, int32_t pColour) {
  // Negative colours are skipped, so -1 keeps the present palette, while 0, which is black, is
  // applied.
  if (pWidget && pColour >= 0) SetWidgetColour(*pWidget, pRoles, pColour);
}

}  // namespace

void ApplyPopupSkin(QWidget& pPopup, const char* pLocation, const PopupParts& pParts) {
  General::LoggingErrors(pLocation, [&] {
    const std::optional<cSkin> skin = cCustomize().GetSkin();
    // Without a skin the pop-up keeps the colours it has.
    if (!skin) return;
    const int32_t form = skin->GetFormBackColor();
    Colour(&pPopup, {QPalette::Window}, form);
    if (pParts.calendar) {
      Colour(pParts.calendar, {QPalette::Text, QPalette::WindowText}, skin->GetColorFont());
      Colour(pParts.calendar, {QPalette::Base, QPalette::Window}, form);
    }
    if (pParts.button) {
      Colour(pParts.button, {QPalette::ButtonText}, skin->GetColorFont());
      Colour(pParts.button, {QPalette::Button}, skin->GetButtonBackColor());
    }
  });
}

}  // namespace VireoStudio
