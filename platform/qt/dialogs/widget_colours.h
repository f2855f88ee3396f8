#pragma once

#include <QPalette>
#include <cstdint>
#include <initializer_list>

class QWidget;

namespace VireoStudio {

// Gives the widget a skin colour (a colour number of the settings) in the palette roles named,
// and lets it fill its background with it. A text colour is given to the active and inactive
// states only: a disabled control keeps the platform's disabled text.
void SetWidgetColour(QWidget& pWidget, std::initializer_list<QPalette::ColorRole> pRoles, int32_t pColour);

}  // namespace VireoStudio
