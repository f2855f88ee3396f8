#include "documentation_toolbar.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include "com/com_error.h"
#include "com/convert.h"
#include "qt/diagram/colour_map.h"
#include "tool_pictures.h"

namespace VireoWidgets {

namespace {

enum class Kind { Button, TwoState, Align, Colour, Combo, Line, Separator };

// One place of the toolbar row; boxes have a width.
struct RowTool {
  const char* id;
  const char* caption;
  const char* description;
  Kind kind;
  int width;
};

constexpr RowTool kSeparator = {nullptr, nullptr, nullptr, Kind::Separator, 0};

const RowTool kRow[] = {
    {"ID_Languages", "Languages", nullptr, Kind::Combo, 100},
    {"ID_SetDefaultForDisplay", "Set Default for Display", nullptr, Kind::Button, 0},
    kSeparator,
    {"ID_Font", "&Font", "Changes the font of the selected text.", Kind::Combo, 140},
    {"ID_Size", "Font &Size", "Changes the size of the selected text.", Kind::Combo, 48},
    {"ID_Bold", "&Bold", "Makes the selected text bold.", Kind::TwoState, 0},
    {"ID_Italic", "&Italic", "Makes the selected text italic.", Kind::TwoState, 0},
    {"ID_Underline", "&Underline", "Underlines the selected text.", Kind::TwoState, 0},
    {"ID_FontColor", "Font Color", nullptr, Kind::Colour, 0},
    kSeparator,
    {"ID_Left", "&Align Left", "Aligns the selected text to the left.", Kind::Align, 0},
    {"ID_Center", "&Center", "Centers the selected text.", Kind::Align, 0},
    {"ID_Right", "Align &Right", "Aligns the selected text to the right.", Kind::Align, 0},
    kSeparator,
    {"ID_Cut", "Cu&t", "Removes the selected text and places it on the Clipboard.", Kind::Button, 0},
    {"ID_Copy", "&Copy", "Copies the selected text to the Clipboard.", Kind::Button, 0},
    {"ID_Paste", "&Paste",
     "Inserts the contents of the Clipboard at the insertion point, and replaces any selection.",
     Kind::Button, 0},
    kSeparator,
    {"ID_Find", "&Find", "Finds a text string within the current document.", Kind::Button, 0},
    {"ID_FindWhat", "Find &What", "Text to be sought.", Kind::Line, 110},
};

// The context menu's entries in order; null for a separator.
const char* const kPopup[] = {"ID_Cut",  "ID_Copy", "ID_Paste",  nullptr,        "ID_Font",
                              "ID_Size", "ID_Bold", "ID_Italic", "ID_Underline", "ID_FontColor",
                              nullptr,   "ID_Left", "ID_Center", "ID_Right"};

// The alignment tools by alignment code.
const char* const kAlignTools[] = {"ID_Left", "ID_Right", "ID_Center"};

constexpr ColourTool kMore = {"ID_ColorMore...", "More ...", -1};

QAction* NewAction(QObject& pOwner, const char* pId, const char* pCaption) {
  auto* action = new QAction(pCaption, &pOwner);
  action->setObjectName(pId);
  return action;
}

}  // namespace

const std::vector<ColourTool>& ColourTools() {
  static const std::vector<ColourTool> tools = {
      {"ID_ColorWhite", "White", 16777215}, {"ID_ColorYellow", "Yellow", 65535},
      {"ID_ColorRed", "Red", 255},          {"ID_ColorGreen", "Green", 65280},
      {"ID_ColorCyan", "Cyan", 16776960},   {"ID_ColorBlue", "Blue", 16711680},
      {"ID_ColorGray", "Gray", 12632256},   {"ID_ColorBlack", "Black", 0}};
  return tools;
}

DocumentationToolbar::DocumentationToolbar(QWidget* pParent) : QToolBar(pParent) {
  setObjectName("ToolbarDocumentation");
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(16, 16));
  QFont font("Tahoma");
  font.setPointSizeF(8.25);
  setFont(font);
  BuildColourMenu();
  BuildRow();
  // The context menu's entries for the two boxes open the box's list, where the choice is made.
  AddListEntry("ID_Font", "&Font", *fonts_);
  AddListEntry("ID_Size", "Font &Size", *sizes_);
  popup_ = new QMenu("Popup", this);
  popup_->setObjectName("ID_Popup");
  for (const char* id : kPopup) {
    if (id) {
      popup_->addAction(&Tool(id));
    } else {
      popup_->addSeparator();
    }
  }
}

void DocumentationToolbar::BuildColourMenu() {
  colours_ = new QMenu("Colors", this);
  colours_->setObjectName("ID_Colors");
  for (const ColourTool& tool : ColourTools()) {
    QAction* entry = NewAction(*this, tool.id, tool.caption);
    entry->setIcon(QIcon([&] {
      QPixmap swatch(16, 16);
      swatch.fill(diagram_view::ToQColor(tool.colour, palette()));
      return swatch;
    }()));
    colours_->addAction(entry);
    clickTools_.push_back(entry);
  }
  colours_->addSeparator();
  QAction* more = NewAction(*this, kMore.id, kMore.caption);
  colours_->addAction(more);
  clickTools_.push_back(more);
}

void DocumentationToolbar::AddListEntry(const char* pId, const char* pCaption, QComboBox& pBox) {
  QAction* entry = NewAction(*this, pId, pCaption);
  connect(entry, &QAction::triggered, &pBox, [&pBox] {
    pBox.setFocus();
    pBox.showPopup();
  });
}

void DocumentationToolbar::BuildRow() {
  auto* align = new QActionGroup(this);
  align->setExclusive(true);
  for (const RowTool& tool : kRow) {
    switch (tool.kind) {
      case Kind::Separator:
        addSeparator();
        break;
      case Kind::Combo:
        AddBox<QComboBox>(tool.id, tool.caption, tool.description, tool.width);
        break;
      case Kind::Line:
        findWhat_ = AddBox<QLineEdit>(tool.id, tool.caption, tool.description, tool.width);
        break;
      default: {
        const bool twoState = tool.kind == Kind::TwoState || tool.kind == Kind::Align;
        QAction* action = AddButton(tool.id, tool.caption, tool.description, twoState);
        action->setIcon(ToolPicture(tool.id, palette()));
        if (tool.kind == Kind::Align) align->addAction(action);
        // The colour button's arrow opens the colour menu; the menu stays the button's, so that
        // the tool and the menu keep captions of their own.
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action));
            button && tool.kind == Kind::Colour) {
          button->setMenu(colours_);
          button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        break;
      }
    }
  }
  languages_ = findChild<QComboBox*>("ID_Languages");
  fonts_ = findChild<QComboBox*>("ID_Font");
  sizes_ = findChild<QComboBox*>("ID_Size");
  Tool("ID_Left").setChecked(true);
  Tool("ID_SetDefaultForDisplay").setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  ShowColour(0);
  for (QComboBox* box : {fonts_, sizes_}) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
  }
  sizes_->addItems({"8", "10", "12", "14", "18", "24", "36"});
  sizes_->setCurrentText("10");
}

QAction* DocumentationToolbar::AddButton(const char* pId, const char* pCaption, const char* pDescription,
                                         bool pTwoState) {
  QAction* action = NewAction(*this, pId, pCaption);
  if (pDescription) action->setStatusTip(pDescription);
  action->setCheckable(pTwoState);
  addAction(action);
  clickTools_.push_back(action);
  return action;
}

template <class Box>
Box* DocumentationToolbar::AddBox(const char* pId, const char* pCaption, const char* pDescription,
                                  int pWidth) {
  auto* box = new Box(this);
  box->setObjectName(pId);
  box->setToolTip(QString(pCaption).remove('&'));
  if (pDescription) box->setStatusTip(pDescription);
  box->setFixedWidth(pWidth);
  addWidget(box);
  return box;
}

QAction& DocumentationToolbar::Tool(std::string_view pId) const {
  auto* action = findChild<QAction*>(QString::fromUtf8(pId.data(), qsizetype(pId.size())));
  if (!action) com::Raise(com::kObjectNotSet);
  return *action;
}

std::vector<std::string> DocumentationToolbar::CaptionIds() {
  std::vector<std::string> ids;
  for (const RowTool& tool : kRow)
    if (tool.id) ids.emplace_back(tool.id);
  for (const ColourTool& tool : ColourTools()) ids.emplace_back(tool.id);
  for (const char* id : {kMore.id, "ID_Colors", "ID_Popup"}) ids.emplace_back(id);
  return ids;
}

void DocumentationToolbar::FillFonts() {
  fonts_->clear();
  fonts_->addItems(QFontDatabase::families());
  fonts_->setCurrentText("Arial");
}

void DocumentationToolbar::ShowFormat(const SelectionFormat& pFormat, bool pSelected) {
  Tool("ID_Copy").setEnabled(pSelected);
  Tool("ID_Cut").setEnabled(pSelected);
  Tool("ID_Bold").setChecked(pFormat.bold);
  Tool("ID_Italic").setChecked(pFormat.italic);
  Tool("ID_Underline").setChecked(pFormat.underline);
  if (pFormat.alignment) Tool(kAlignTools[*pFormat.alignment]).setChecked(true);
  if (pFormat.fontName) fonts_->setCurrentText(*pFormat.fontName);
  if (pFormat.fontSize) sizes_->setCurrentText(QString::number(com::RoundToLong(*pFormat.fontSize)));
}

void DocumentationToolbar::ShowColour(int32_t pColour) {
  Tool("ID_FontColor").setIcon(FontColourPicture(pColour, palette()));
}

}  // namespace VireoWidgets
