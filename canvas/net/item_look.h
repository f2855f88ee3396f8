#pragma once

#include "xml/xml.h"

namespace diagram {
class FlowItem;
}

// The part of the look that shapes and links share, between their `Properties` and a node or a
// link of the control: the font (name, size, bold, italic, underline), the text colour and the
// pen (colour, width, style).
namespace VireoCanvas {

// Font name, bold, size, italic, underline, text colour, pen colour, width and style, in this
// order, from `properties` onto `item`. Fonts' flags count only the number 1 as true.
void ApplyFontAndPen(diagram::FlowItem& item, const xml::Node& properties);

// The tool tip, font name, font flags ("1"/"0"), the whole part of the font size, the text
// colour and the pen of `item` back into `properties`.
void SaveFontAndPen(const xml::Node& properties, const diagram::FlowItem& item);

}  // namespace VireoCanvas
