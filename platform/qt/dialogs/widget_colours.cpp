#include "widget_colours.h"

#include <QWidget>

#include "qt/diagram/colour_map.h"

namespace VireoStudio {

namespace {

bool IsTextRole(QPalette::ColorRole pRole) {
  return pRole == QPalette::WindowText || pRole == QPalette::ButtonText || pRole == QPalette::Text;
}

}  // namespace

void SetWidgetColour(QWidget& pWidget, std::initializer_list<QPalette::ColorRole> pRoles, int32_t pColour) {
  QPalette palette = pWidget.palette();
  const QColor shown = diagram_view::ToQColor(pColour, palette);
  for (QPalette::ColorRole role : pRoles) {
    // A text keeps the platform's colour for the disabled state, so that a disabled control
    // still looks disabled under any skin; a background is the skin's in every state.
    if (IsTextRole(role)) {
      palette.setColor(QPalette::Active, role, shown);
      palette.setColor(QPalette::Inactive, role, shown);
    } else {
      palette.setColor(role, shown);
    }
  }
  pWidget.setPalette(palette);
  pWidget.setAutoFillBackground(true);
}

}  // namespace VireoStudio
