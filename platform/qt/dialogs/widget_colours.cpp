#include "widget_colours.h"

#include <QWidget>

#include "qt/diagram/colour_map.h"

namespace VireoStudio {

void SetWidgetColour(QWidget& pWidget, std::initializer_list<QPalette::ColorRole> pRoles, int32_t pColour) {
  QPalette palette = pWidget.palette();
  const QColor shown = diagram_view::ToQColor(pColour, palette);
  for (QPalette::ColorRole role : pRoles) palette.setColor(role, shown);
  pWidget.setPalette(palette);
  pWidget.setAutoFillBackground(true);
}

}  // namespace VireoStudio
