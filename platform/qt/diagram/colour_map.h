#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <string_view>

// Colour numbers of the flow-diagram control turned into Qt colours. A number holds red in its
// low byte, then green, then blue; a number with the top bit set names a system colour by the
// index in its low 24 bits, and the view shows the palette colour that plays that part. A system
// index the table does not hold (-1 among them, the "no colour" of the callers) gives a fully
// transparent colour, so that a fill or a pen of that colour paints nothing.
namespace diagram_view {

struct SystemColour {
  int32_t index;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
  std::string_view text;
};

inline constexpr SystemColour kSystemColours[] = {
    {0, QPalette::Active, QPalette::Midlight, "ScrollBars"},
    {1, QPalette::Active, QPalette::Dark, "Desktop"},
    {2, QPalette::Active, QPalette::Highlight, "ActiveTitleBar"},
    {3, QPalette::Active, QPalette::Mid, "InactiveTitleBar"},
    {4, QPalette::Active, QPalette::Window, "MenuBar"},
    {5, QPalette::Active, QPalette::Base, "WindowBackground"},
    {6, QPalette::Active, QPalette::Shadow, "WindowFrame"},
    {7, QPalette::Active, QPalette::WindowText, "MenuText"},
    {8, QPalette::Active, QPalette::Text, "WindowText"},
    {9, QPalette::Active, QPalette::HighlightedText, "TitleBarText"},
    {10, QPalette::Active, QPalette::Window, "ActiveBorder"},
    {11, QPalette::Inactive, QPalette::Window, "InactiveBorder"},
    {12, QPalette::Active, QPalette::Dark, "ApplicationWorkspace"},
    {13, QPalette::Active, QPalette::Highlight, "Highlight"},
    {14, QPalette::Active, QPalette::HighlightedText, "HighlightText"},
    {15, QPalette::Active, QPalette::Button, "ButtonFace"},
    {16, QPalette::Active, QPalette::Dark, "ButtonShadow"},
    {17, QPalette::Disabled, QPalette::Text, "GrayText"},
    {18, QPalette::Active, QPalette::ButtonText, "ButtonText"},
    {19, QPalette::Inactive, QPalette::WindowText, "InactiveCaptionText"},
    {20, QPalette::Active, QPalette::Light, "3DHighlight"},
    {21, QPalette::Active, QPalette::Shadow, "3DDKShadow"},
    {22, QPalette::Active, QPalette::Midlight, "3DLight"},
    {23, QPalette::Active, QPalette::ToolTipText, "InfoText"},
    {24, QPalette::Active, QPalette::ToolTipBase, "InfoBackground"},
    {26, QPalette::Active, QPalette::Link, "HotLight"},
    {27, QPalette::Active, QPalette::Highlight, "GradientActiveCaption"},
    {28, QPalette::Inactive, QPalette::Highlight, "GradientInactiveCaption"},
    {29, QPalette::Active, QPalette::Highlight, "MenuHighlight"},
    {30, QPalette::Active, QPalette::Window, "MenuBarBackground"},
};

// True for a number that names a system colour.
constexpr bool IsSystemColour(int32_t colour) { return colour < 0; }

// The entry of a system colour number, or null when the table does not hold its index.
const SystemColour* FindSystemColour(int32_t colour);

QColor ToQColor(int32_t colour, const QPalette& palette);

}  // namespace diagram_view
