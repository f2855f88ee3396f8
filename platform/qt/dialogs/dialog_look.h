#pragma once

#include <string>
#include <vector>

#include "ui/frame_look.h"

class QHeaderView;
class QString;
class QWidget;

// How a dialog's interface texts and skin colours reach its controls, found by their names.
namespace dialogs {

// Where a text of the language file goes. The section is always the window's name; the key:
enum class TextKind {
  Caption,   // "Caption", into the window caption
  Text,      // the control's name, into its caption (a button, label, label panel or frame)
  ToolTip,   // the control's name, into its tool tip (an icon-only button)
  Tabs,      // the tab control's name, "Tab" and each tab's key (its QTabBar::tabData), into the tab
  Headings,  // the grid's name, "Heading" and each column's index, into the column's heading
  Message,   // the message key ("msg..." or "Msg..."), into the dialog's message text
  Tool,      // a toolbar tool's id, into the text of every action of that name (its buttons and
             // menu entries), the title of a menu of that name, the tool tip of a box of that name
};

struct TextItem {
  TextKind kind;
  // The control's name, or the message key; unused for the caption.
  std::string name;
  // The message text that a Message item fills.
  std::string* message = nullptr;
  // The first column whose heading a Headings item sets (the columns before it keep theirs).
  int firstColumn = 0;
};

// Applies `pTexts` to `pWindow` item by item: an item that fails (no such control, a control
// that cannot take the text) is skipped and the next one applies.
void ApplyTexts(QWidget& pWindow, const lang::WindowTexts& pTexts, const std::vector<TextItem>& pItems);
// Widens each column narrower than its heading so that the heading shows whole; a column that
// stretches to the grid's edge, and a hidden one, are left as they are. Headings items do this.
void WidenToHeadings(QHeaderView& header);
// Gives a toolbar tool of the window its caption, as a Tool item does; 91 when no action, menu
// or box carries the id.
void SetToolCaption(QWidget& window, const std::string& id, const QString& text);

// The colours of the skin, each going to the controls listed under it:
enum class SkinColour {
  Font,     // the text colour of buttons, labels, panels, tab controls, frames, grid headings
  Form,     // the back colour of the window itself (no item needed)
  Toolbar,  // the back colour of icon-only tool buttons and the strip that holds them
  Tab,      // the back colour of content and label panels, tab controls, frames, grid headings
  Button,   // the back colour of the buttons with a text
};

struct ColourItem {
  SkinColour colour;
  // The control's name.
  std::string name;
};

// Applies `pColours` in the order font, form, toolbar, tab, button; a colour of -1 (the skin
// sets none) leaves its controls as they are. The form colour goes to the window; a grid takes
// the font and tab colours in its heading row. A missing control is skipped.
void ApplyColours(QWidget& pWindow, const ui::SkinColours& pColours, const std::vector<ColourItem>& pItems);

}  // namespace dialogs
