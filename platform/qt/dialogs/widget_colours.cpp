#include "widget_colours.h"

#include <QWidget>

#include "qt/diagram/colour_map.h"

namespace VireoStudio {

namespace {

bool IsTextRole(QPalette::ColorRole pRole) {
  return pRole == QPalette::WindowText || pRole == QPalette::ButtonText || pRole == QPalette::Text;
}

}  // namespace

// A button that cannot act must never look as if it could.
void SetWidgetColour(QWidget& pWidget, std::initializer_list<QPalette::ColorRole> pRoles, int32_t pColour) {
  QPalette palette = pWidget.palette();
  const QColor shown = diagram_view::ToQColor(pColour, palette);
  for (QPalette::ColorRole role : pRoles) {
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
