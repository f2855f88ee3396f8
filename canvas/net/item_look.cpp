/*
 * Copies the font, text colour and pen settings between a `Properties` element and a control item,
 * one function per direction, under the same property names both ways so that each reads what the
 * other wrote.
 */
#include "net/item_look.h"

#include <cmath>

#include "diagram/flow_item.h"
#include "net/net_values.h"

namespace VireoCanvas {

void ApplyFontAndPen(diagram::FlowItem& item, const xml::Node& properties) {
  item.setFont(ReadText(properties, "Font"));
  item.Font().setBold(ReadTrueWhenOne(properties, "FontBold"));
  item.Font().setSize(ReadNumber(properties, "FontSize"));
  item.Font().setItalic(ReadTrueWhenOne(properties, "FontItalic"));
  item.Font().setUnderline(ReadTrueWhenOne(properties, "FontUnderline"));
  item.setForeColor(ReadColour(properties, "FontColor"));
  item.setDrawColor(ReadColour(properties, "DrawColor"));
  item.setDrawWidth(ReadNumber(properties, "DrawWidth"));
  item.setDrawStyle(ReadNumber(properties, "DrawStyle"));
}

void SaveFontAndPen(const xml::Node& properties, const diagram::FlowItem& item) {
  // The tool tip goes one way only: ApplyFontAndPen does not read it back.
  WriteFreeText(properties, "ToolTip", item.ToolTip());
  WriteFreeText(properties, "Font", item.Font().Name());
  WriteTruth(properties, "FontBold", item.Font().Bold());
  WriteTruth(properties, "FontItalic", item.Font().Italic());
  WriteTruth(properties, "FontUnderline", item.Font().Underline());
  // Floored, so a size of 9.75 is stored as 9 and comes back through ApplyFontAndPen as 9.
  WriteNumber(properties, "FontSize", static_cast<int64_t>(std::floor(item.Font().Size())));
  WriteColour(properties, "FontColor", item.ForeColor());
  WriteColour(properties, "DrawColor", item.DrawColor());
  WriteNumber(properties, "DrawWidth", item.DrawWidth());
  WriteNumber(properties, "DrawStyle", item.DrawStyle());
}

}  // namespace VireoCanvas
