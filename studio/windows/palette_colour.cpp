/*
 * Resolves a settings colour number against the widget's own palette, writes that one colour into
 * each given role and turns on background filling.
 */
#include "palette_colour.h"

#include <QWidget>

#include "qt/diagram/colour_map.h"

namespace VireoStudio {

void SetPaletteColour(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, int32_t colour) {
  QPalette palette = widget.palette();
  const QColor shown = diagram_view::ToQColor(colour, palette);
  for (QPalette::ColorRole role : roles) palette.setColor(role, shown);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace VireoStudio
