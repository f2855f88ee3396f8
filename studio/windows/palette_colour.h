#pragma once

#include <QPalette>
#include <cstdint>
#include <initializer_list>

class QWidget;

namespace VireoStudio {

// Colours a widget (a toolbar, a menu bar, a panel, a grid) in a colour number of the settings
// (red in the low byte, or a system colour): the colour goes to each of the palette's roles, and
// the widget fills its background.
void SetPaletteColour(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, int32_t colour);

}  // namespace VireoStudio
