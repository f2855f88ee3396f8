/*
 * Gives a popup the skin's form back colour; without a skin, or with a negative colour, the popup
 * keeps its own.
 */
#include "popup_skin.h"

#include <QWidget>
#include <optional>

#include "General.h"
#include "cCustomize.h"
#include "widget_colours.h"

namespace VireoStudio {

void ApplyPopupSkin(QWidget& pPopup, const char* pLocation) {
  General::LoggingErrors(pLocation, [&] {
    const std::optional<cSkin> skin = cCustomize().GetSkin();
    if (skin && skin->GetFormBackColor() >= 0)
      SetWidgetColour(pPopup, {QPalette::Window}, skin->GetFormBackColor());
  });
}

}  // namespace VireoStudio
