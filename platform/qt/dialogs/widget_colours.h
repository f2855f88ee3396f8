#pragma once

#include <QPalette>
#include <cstdint>
#include <initializer_list>

class QWidget;

namespace VireoStudio {

// Gives the widget a skin colour (a colour number of the settings) in the palette roles named,
// and lets it fill its background with it. A text role takes the colour while the widget is
// enabled; disabled, it keeps the style's dimmed text.
void SetWidgetColour(QWidget& pWidget, std::initializer_list<QPalette::ColorRole> pRoles, int32_t pColour);

}  // namespace VireoStudio
