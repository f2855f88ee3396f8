#pragma once

#include <QToolBar>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rich_text_tools.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;

namespace VireoWidgets {

// One colour of the colour menu: its tool id, design caption and colour number (red in the low
// byte, then green, then blue).
struct ColourTool {
  const char* id;
  const char* caption;
  int32_t colour;
};

// The colour entries of the colour menu "ID_Colors", in menu order ("More ..." apart).
const std::vector<ColourTool>& ColourTools();

// The documentation editor's toolbar `ToolbarDocumentation`: the languages box, "Set Default for
// Display", the font and size boxes, bold, italic, underline, the font colour with its colour
// menu, the three exclusive alignments, cut, copy, paste, find and the text to find. Every tool
// carries its id as its object name: the buttons and menu entries are actions (the two-state
// ones checkable), the boxes are widgets ("ID_Languages", "ID_Font", "ID_Size" combo boxes,
// "ID_FindWhat" a line), the menus "ID_Colors" and "ID_Popup" (the context menu of the text)
// are menus. The toolbar only shows; the dialog handles the clicks.
class DocumentationToolbar : public QToolBar {
 public:
  explicit DocumentationToolbar(QWidget* pParent);

  // The action of a button tool, colour entry or menu entry; 91 when there is none.
  QAction& Tool(std::string_view pId) const;
  // The actions whose clicks the dialog handles, each once: the buttons and the colour entries.
  const std::vector<QAction*>& ClickTools() const { return clickTools_; }
  // Every id that takes a caption from the language texts: the tools, the colour entries and
  // the two menus.
  static std::vector<std::string> CaptionIds();

  QComboBox& Languages() const { return *languages_; }
  QComboBox& Fonts() const { return *fonts_; }
  QComboBox& Sizes() const { return *sizes_; }
  QLineEdit& FindWhat() const { return *findWhat_; }
  QMenu& Colours() const { return *colours_; }
  QMenu& Popup() const { return *popup_; }

  // Lists the system's fonts in the font box, in the order the system gives them, and shows
  // "Arial".
  void FillFonts();
  // Shows the formatting of the selection: the two-state tools pressed for what the whole
  // selection has, the alignment, font and size where the selection does not mix them, cut and
  // copy enabled when something is selected.
  void ShowFormat(const SelectionFormat& pFormat, bool pSelected);
  // Shows the remembered colour on the font colour button.
  void ShowColour(int32_t pColour);

 private:
  void BuildRow();
  void BuildColourMenu();
  QAction* AddButton(const char* pId, const char* pCaption, const char* pDescription, bool pTwoState = false);
  void AddListEntry(const char* pId, const char* pCaption, QComboBox& pBox);
  template <class Box>
  Box* AddBox(const char* pId, const char* pCaption, const char* pDescription, int pWidth);

  QComboBox* languages_ = nullptr;
  QComboBox* fonts_ = nullptr;
  QComboBox* sizes_ = nullptr;
  QLineEdit* findWhat_ = nullptr;
  QMenu* colours_ = nullptr;
  QMenu* popup_ = nullptr;
  std::vector<QAction*> clickTools_;
};

}  // namespace VireoWidgets
