#pragma once

#include <QIcon>
#include <cstdint>
#include <string_view>

class QPalette;

namespace VireoWidgets {

// The 16 by 16 picture of a tool of the documentation toolbar: the icon theme's picture where
// the theme has one, else one drawn in the palette's button text colour; none for a tool that
// shows its caption.
QIcon ToolPicture(std::string_view pId, const QPalette& pPalette);

// The picture of the font colour tool: a letter over a bar of the colour (a colour number).
QIcon FontColourPicture(int32_t pColour, const QPalette& pPalette);

}  // namespace VireoWidgets
