/*
 * Walks lists of text and colour items, finds each target widget by object name and writes the
 * text or palette colour to it. Lookups raise an error when a control is absent or of the wrong
 * kind, and the Skipping wrapper around each item confines that failure to the item. Tabs and
 * column headings are wrapped one by one as well, so one bad key does not cost the rest of the
 * control its texts.
 */
#include "dialog_look.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <functional>
#include <utility>

#include "frame_errors.h"
#include "widget_colours.h"

namespace dialogs {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Searches the window's descendants at any depth and raises instead of returning null, so callers
// can use the reference unchecked.
QWidget& Control(QWidget& window, const std::string& name) {
  QWidget* control = window.findChild<QWidget*>(Q(name));
  if (!control) com::Raise(com::kObjectNotSet);
  return *control;
}

template <class Kind>
Kind& ControlOf(QWidget& window, const std::string& name) {
  auto* control = qobject_cast<Kind*>(&Control(window, name));
  if (!control) com::Raise(com::kTypeMismatch);
  return *control;
}

void SetCaption(QWidget& control, const QString& text) {
  if (auto* frame = qobject_cast<QGroupBox*>(&control)) return frame->setTitle(text);
  // setProperty answers false when the class declares no "text" property, which is how a control
  // that cannot take a caption is recognised.
  if (!control.setProperty("text", text)) com::Raise(com::kMethodNotSupported);
}

void ApplyTabs(QTabWidget& tabs, const lang::WindowTexts& texts) {
  const std::string prefix = tabs.objectName().toStdString() + "Tab";
  for (int i = 0; i < tabs.count(); ++i)
    Skipping([&] {
      // The key comes from the tab's data, not its position: a control "tabs" with a tab whose
      // data is "Main" reads "tabsTabMain".
      tabs.setTabText(i, Q(texts.Text(prefix + tabs.tabBar()->tabData(i).toString().toStdString())));
    });
}

}  // namespace

void WidenToHeadings(QHeaderView& header) {
  for (int i = 0; i < header.count(); ++i) {
    if (header.isSectionHidden(i) || header.sectionResizeMode(i) == QHeaderView::Stretch) continue;
    // The last section is judged by its visual position because columns can be moved; its width
    // comes from the stretch, not from a resize.
    if (header.stretchLastSection() && header.visualIndex(i) == header.count() - 1) continue;
    // Only grows a column: one 60 wide whose heading needs 85 becomes 85, and one 120 wide stays.
    if (const int needed = header.sectionSizeHint(i); header.sectionSize(i) < needed)
      header.resizeSection(i, needed);
  }
}

namespace {

void ApplyHeadings(QAbstractItemView& grid, const lang::WindowTexts& texts, int first) {
  QAbstractItemModel* columns = grid.model();
  if (!columns) com::Raise(com::kObjectNotSet);
  const std::string prefix = grid.objectName().toStdString() + "Heading";
  // With a first column of 1 and three columns, a grid "grid" reads "gridHeading1" and
  // "gridHeading2" and leaves column 0 alone.
  for (int i = first; i < columns->columnCount(); ++i)
    Skipping([&] { columns->setHeaderData(i, Qt::Horizontal, Q(texts.Text(prefix + std::to_string(i)))); });
  // Runs after the loop, because the widths needed depend on the new texts; columns before the
  // first one set are widened too.
  if (auto* table = qobject_cast<QTableView*>(&grid)) WidenToHeadings(*table->horizontalHeader());
  if (auto* tree = qobject_cast<QTreeView*>(&grid)) WidenToHeadings(*tree->header());
}

void ApplyText(QWidget& window, const lang::WindowTexts& texts, const TextItem& item) {
  switch (item.kind) {
    case TextKind::Caption:
      return window.setWindowTitle(Q(texts.Text("Caption")));
    case TextKind::Text:
      return SetCaption(Control(window, item.name), Q(texts.Text(item.name)));
    case TextKind::ToolTip:
      return Control(window, item.name).setToolTip(Q(texts.Text(item.name)));
    case TextKind::Tabs:
      return ApplyTabs(ControlOf<QTabWidget>(window, item.name), texts);
    case TextKind::Headings:
      return ApplyHeadings(ControlOf<QAbstractItemView>(window, item.name), texts, item.firstColumn);
    case TextKind::Tool:
      return SetToolCaption(window, item.name, Q(texts.Text(item.name)));
    case TextKind::Message:
      if (!item.message) com::Raise(com::kObjectNotSet);
      *item.message = texts.Text(item.name);
      return;
  }
}

// The widget that shows a control's colour: a grid's heading row, else the control itself.
QWidget& Coloured(QWidget& control) {
  if (auto* table = qobject_cast<QTableView*>(&control)) return *table->horizontalHeader();
  if (auto* tree = qobject_cast<QTreeView*>(&control)) return *tree->header();
  return control;
}

}  // namespace

void SetToolCaption(QWidget& window, const std::string& id, const QString& text) {
  // Actions and widgets are both collected, since one id may name an action and also a menu or
  // box; only when both lists are empty is the tool unknown.
  const QList<QAction*> actions = window.findChildren<QAction*>(Q(id));
  const QList<QWidget*> widgets = window.findChildren<QWidget*>(Q(id));
  if (actions.isEmpty() && widgets.isEmpty()) com::Raise(com::kObjectNotSet);
  for (QAction* action : actions) action->setText(text);
  for (QWidget* widget : widgets) {
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
      menu->setTitle(text);
    } else {
      // A tool tip shows no mnemonic, so "&Save" becomes "Save"; a doubled ampersand goes too.
      widget->setToolTip(QString(text).remove('&'));
    }
  }
}

void ApplyTexts(QWidget& pWindow, const lang::WindowTexts& pTexts, const std::vector<TextItem>& pItems) {
  for (const TextItem& item : pItems) Skipping([&] { ApplyText(pWindow, pTexts, item); });
}

void ApplyColours(QWidget& pWindow, const ui::SkinColours& pColours, const std::vector<ColourItem>& pItems) {
  using Roles = std::initializer_list<QPalette::ColorRole>;
  const Roles text = {QPalette::WindowText, QPalette::ButtonText, QPalette::Text};
  const Roles back = {QPalette::Window, QPalette::Button};
  const std::pair<SkinColour, int32_t> order[] = {{SkinColour::Font, pColours.font},
                                                  {SkinColour::Form, pColours.form},
                                                  {SkinColour::Toolbar, pColours.toolbar},
                                                  {SkinColour::Tab, pColours.tab},
                                                  {SkinColour::Button, pColours.button}};
  // The sequence matters for a control listed under several back colours: one under both Tab and
  // Button is given the button colour last.
  for (const auto& [colour, value] : order) {
    // Any negative value counts as unset, and the whole group is passed over.
    if (value < 0) continue;
    if (colour == SkinColour::Form) VireoStudio::SetWidgetColour(pWindow, {QPalette::Window}, value);
    for (const ColourItem& item : pItems)
      if (item.colour == colour)
        Skipping([&] {
          VireoStudio::SetWidgetColour(Coloured(Control(pWindow, item.name)),
                                       colour == SkinColour::Font ? text : back, value);
        });
  }
}

}  // namespace dialogs
