/*
 * Turns the tool model into Qt menus, toolbars and fields, and reports what the user does back to
 * the model. The constructor creates the actions, fills the menus, shows the tools' values and
 * places the actions in the window, then subscribes to the model's events to follow later changes.
 * Clicks, typed texts, focus and keys go to the model by tool id, while Show and ShowField carry
 * values the other way with signals blocked, so the two directions do not feed each other.
 * SaveLayout and LoadLayout keep the window state and the tools' visibility and state in an XML
 * file.
 */
#include "main_toolbar.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "General.h"
#include "com/convert.h"
#include "tool_layout.h"
#include "toolbar_images.h"
#include "widget_colours.h"
#include "xml/base64.h"
#include "xml/xml.h"

namespace VireoStudio {

namespace {

// Marks the layouts this program writes, so that a layout of another form is not applied.
constexpr int kLayoutVersion = 1;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The maps are keyed in lower case, so ID_Font and id_font name the same tool.
std::string Key(const std::string& id) { return com::LCase(id); }

// Gives null for an unknown id, which callers use to skip it. Lowering a key twice changes
// nothing, so Remove can pass one it has already made.
template <class T>
T* Lookup(const std::map<std::string, T*>& map, const std::string& id) {
  const auto at = map.find(Key(id));
  return at == map.end() ? nullptr : at->second;
}

// A tool with a picture only for its checked state (a window-list entry's tick) shows nothing
// unchecked: an icon without an unchecked picture would show the checked one in its place.
QIcon ToolIcon(const Tool& tool, const ToolbarImages& images) {
  QIcon icon = images.Icon(tool.picture);
  if (tool.alternatePicture.empty()) return icon;
  if (icon.isNull()) {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    icon.addPixmap(blank, QIcon::Normal, QIcon::Off);
  }
  icon.addPixmap(images.Icon(tool.alternatePicture).pixmap(16), QIcon::Normal, QIcon::On);
  return icon;
}

}  // namespace

MainToolbar::MainToolbar(QMainWindow& window, ToolModel& model, const ToolbarImages& images)
    : ToolModelControl(model), window_(window), images_(images) {
  setObjectName("ssToolMain");
  // The order of the passes matters: Fill needs the actions of all entries, and Show needs the
  // menus to attach them to drop-down buttons.
  for (const Tool* tool : model.All()) Create(*tool);
  for (const Tool* tool : model.All())
    if (tool->type == ToolType::Menu) Fill(*tool);
  for (const Tool* tool : model.All()) Show(*tool);
  BuildMenuBar();
  BuildToolbars();
  AddKeys();
  // A tool added later gets its action here, but enters a menu only when a MenuChangedEvent runs
  // Fill for that menu.
  model.ToolAddedEvent.Subscribe([this](const Tool& tool) {
    Create(tool);
    Show(tool);
  });
  model.ToolRemovedEvent.Subscribe([this](const std::string& id) { Remove(id); });
  model.ToolChangedEvent.Subscribe([this](const Tool& tool) { Show(tool); });
  model.MenuChangedEvent.Subscribe([this](const Tool& menu) { Fill(menu); });
  model.RedrawEvent.Subscribe([this](bool redraw) {
    for (QWidget* bar : Bars()) bar->setUpdatesEnabled(redraw);
  });
}

// Registers the tool's action under its key. A menu is represented by its own menuAction, so it
// can be an entry of another menu like any other tool.
void MainToolbar::Create(const Tool& tool) {
  // A widget shows an action once, so one line shared by all the places a separator stands
  // would show only at the last; each place gets its own (Fill, BuildToolbars).
  if (tool.type == ToolType::Separator) return;
  const QString id = Text(tool.id);
  if (tool.type == ToolType::Menu) {
    auto* menu = new QMenu(&window_);
    menu->setObjectName(id);
    menu->menuAction()->setObjectName(id);
    menus_[Key(tool.id)] = menu;
    actions_[Key(tool.id)] = menu->menuAction();
    return;
  }
  if (tool.type == ToolType::ComboBox || tool.type == ToolType::TextBox) return CreateField(tool);
  auto* action = new QAction(&window_);
  action->setObjectName(id);
  action->setCheckable(tool.type == ToolType::StateButton);
  const std::string toolId = tool.id;
  // setChecked emits toggled but not triggered, so only an activation comes through here. The
  // handler holds a copy of the id and asks the model for the tool when it runs, not relying on
  // the Tool reference.
  connect(action, &QAction::triggered, this, [this, toolId](bool checked) { Triggered(toolId, checked); });
  actions_[Key(tool.id)] = action;
}

void MainToolbar::CreateField(const Tool& tool) {
  const QString id = Text(tool.id);
  const std::string toolId = tool.id;
  auto* action = new QWidgetAction(&window_);
  action->setObjectName(id);
  QWidget* widget = nullptr;
  if (tool.type == ToolType::ComboBox) {
    auto* combo = new QComboBox;
    combo->setEditable(tool.editable);
    // The font and profile lists hold names; the others numbers.
    const bool names = SameToolId(tool.id, "ID_Font") || SameToolId(tool.id, "ID_Perfil");
    combo->setMinimumContentsLength(names ? 14 : 4);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // textActivated comes from the user's choice, not from setCurrentIndex. The text is stored
    // first, so the model already has it when CloseUp is called.
    connect(combo, &QComboBox::textActivated, this, [this, toolId](const QString& text) {
      model().SetText(toolId, text.toStdString());
      model().CloseUp(toolId);
    });
    combos_[Key(tool.id)] = combo;
    widget = combo;
  } else {
    auto* field = new QLineEdit;
    field->setMaximumWidth(56);
    connect(field, &QLineEdit::editingFinished, this,
            [this, toolId, field] { model().SetText(toolId, field->text().toStdString()); });
    fields_[Key(tool.id)] = field;
    widget = field;
  }
  // eventFilter finds the tool by this name, so it has to be the tool's id.
  widget->setObjectName(id);
  widget->installEventFilter(this);
  // The action takes ownership of the widget, so deleting the action deletes the field too.
  action->setDefaultWidget(widget);
  actions_[Key(tool.id)] = action;
}

// Rebuilds the menu from the tool's entries, leaving out ids that have no action. The loop below
// may delete while it runs because actions() returns a copy of the list.
void MainToolbar::Fill(const Tool& menuTool) {
  QMenu* menu = Menu(menuTool.id);
  if (!menu) return;
  // The menu's own separator lines go with what it showed: deleting one takes it out of the
  // drop-down copies that show it too.
  for (QAction* shown : menu->actions())
    if (shown->isSeparator() && shown->parent() == menu) delete shown;
  // The tools' actions belong to the window or to their own menus, so this takes them off without
  // deleting them.
  menu->clear();
  for (const std::string& entry : menuTool.entries) {
    if (IsSeparator(entry))
      menu->addSeparator();
    else if (QAction* action = Action(entry))
      menu->addAction(action);
  }
}

void MainToolbar::Show(const Tool& tool) {
  QAction* action = Action(tool.id);
  if (!action) return;
  // The widgets showing the action learn of changes through QActionEvent, so they still update
  // while its signals are blocked.
  const QSignalBlocker quiet(action);
  if (QMenu* menu = Menu(tool.id)) menu->setTitle(Text(tool.caption));
  action->setText(Text(tool.caption));
  action->setEnabled(tool.enabled);
  action->setVisible(tool.visible);
  action->setIcon(ToolIcon(tool, images_));
  // Only state 1 counts as checked.
  if (tool.type == ToolType::StateButton) action->setChecked(tool.state == 1);
  // A tool without a known menu gets null here, which removes a menu set earlier.
  if (tool.type == ToolType::DropDownButton) action->setMenu(Menu(tool.menu));
  ShowField(tool);
}

void MainToolbar::ShowField(const Tool& tool) {
  if (QComboBox* combo = Combo(tool.id)) {
    const QSignalBlocker quiet(combo);
    // A list that grew at its end only gets the new items, so filling it item by item stays cheap.
    bool grown = int(tool.items.size()) >= combo->count();
    // With 8, 9, 10 in the combo and 8, 9, 10, 11 in the model, all three compare equal and only
    // 11 is added below. With 8, 10 in the model the size test already fails, and the list is
    // rebuilt.
    for (int i = 0; grown && i < combo->count(); ++i)
      grown = combo->itemText(i).toStdString() == tool.items[size_t(i)];
    if (!grown) combo->clear();
    for (size_t i = size_t(combo->count()); i < tool.items.size(); ++i) combo->addItem(Text(tool.items[i]));
    if (combo->isEditable()) {
      // The entry equal to the text is the one selected; a text outside the list selects none.
      combo->setCurrentIndex(combo->findText(Text(tool.text), Qt::MatchExactly | Qt::MatchCaseSensitive));
      // This has to follow setCurrentIndex, which overwrites the edit text and empties it for
      // index -1.
      combo->setEditText(Text(tool.text));
    } else {
      // A text missing from the list gives index -1, so no entry is selected.
      combo->setCurrentIndex(combo->findText(Text(tool.text)));
    }
    combo->setToolTip(Text(tool.caption));
  }
  if (QLineEdit* field = Field(tool.id)) {
    const QSignalBlocker quiet(field);
    field->setText(Text(tool.text));
    field->setToolTip(Text(tool.caption));
  }
}

// The menu is looked up first because its menuAction goes with it. deleteLater waits for the event
// loop, so a tool can be removed from within a handler of its own action. The map entries go at
// once, and later lookups give null.
void MainToolbar::Remove(const std::string& id) {
  const std::string key = Key(id);
  if (QMenu* menu = Lookup(menus_, key))
    menu->deleteLater();
  else if (QAction* action = Lookup(actions_, key))
    action->deleteLater();
  menus_.erase(key);
  actions_.erase(key);
  combos_.erase(key);
  fields_.erase(key);
}

void MainToolbar::BuildMenuBar() {
  for (const std::string& id : MenuBarMenus())
    if (QMenu* menu = Menu(id)) window_.menuBar()->addMenu(menu);
}

void MainToolbar::BuildToolbars() {
  for (const ToolbarLayout& layout : MainToolbars()) {
    // No break comes before the first toolbar, even if its layout starts a line.
    if (layout.startsLine && !toolbars_.empty()) window_.addToolBarBreak();
    auto* toolbar = new QToolBar(Text(layout.name), &window_);
    // saveState and restoreState recognise a toolbar by its object name, so a renamed toolbar
    // loses its place in layouts already saved.
    toolbar->setObjectName(Text(layout.name));
    toolbar->setIconSize(QSize(16, 16));
    for (const std::string& id : layout.tools) {
      if (IsSeparator(id)) {
        toolbar->addSeparator();
        continue;
      }
      QAction* action = Action(id);
      if (!action) continue;
      toolbar->addAction(action);
      if (model().Get(id).type == ToolType::DropDownButton) {
        if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action)))
          AddDropDown(*button, id);
      }
    }
    window_.addToolBar(Qt::TopToolBarArea, toolbar);
    toolbars_.push_back(toolbar);
  }
}

// The window holds every action with keys, so that a key works wherever its menu or toolbar is;
// a disabled action ignores its keys.
void MainToolbar::AddKeys() {
  for (const ToolKeys& tool : MainToolKeys()) {
    QAction* action = Action(tool.id);
    if (!action) continue;
    QList<QKeySequence> keys;
    // PortableText reads names such as Ctrl+S the same way whatever the interface language is.
    for (const std::string& key : tool.keys) keys << QKeySequence(Text(key), QKeySequence::PortableText);
    action->setShortcuts(keys);
    window_.addAction(action);
  }
}

// The button opens a menu of its own, holding the entries of the tool's menu as they are when
// it opens, so that the model learns which button opened it (several buttons share a menu).
void MainToolbar::AddDropDown(QToolButton& button, const std::string& id) {
  button.setPopupMode(QToolButton::MenuButtonPopup);
  auto* opened = new QMenu(&button);
  connect(opened, &QMenu::aboutToShow, this, [this, id, opened] {
    // The entries are taken afresh at each opening, since Fill may have rebuilt the tool's menu
    // meanwhile. The actions are shared, not copied, so a click here reaches Triggered as it does
    // from the menu bar. A tool that has been removed leaves the menu empty.
    opened->clear();
    const Tool* tool = model().Find(id);
    if (!tool) return;
    if (const QMenu* menu = Menu(tool->menu)) opened->addActions(menu->actions());
    model().DropDown(id);
  });
  button.setMenu(opened);
}

bool MainToolbar::eventFilter(QObject* watched, QEvent* event) {
  const std::string id = watched->objectName().toStdString();
  if (!model().Exists(id)) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // A pop-up over the field or another window taking the keyboard leaves the field in use.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
      if (event->type() == QEvent::FocusIn) {
        model().GotFocus(id);
      } else {
        // The filter runs before the field handles the event itself, so the typed text is stored
        // here for LostFocus to find, ahead of editingFinished.
        if (const QLineEdit* field = Field(id)) model().SetText(id, field->text().toStdString());
        model().LostFocus(id);
      }
      return false;
    }
    case QEvent::KeyPress:
      // Returning true swallows the key, so one that PassKey refuses never reaches the field.
      return !PassKey(id, *static_cast<QKeyEvent*>(event));
    default:
      return false;
  }
}

// Characters are the printable ones typed without Ctrl, Alt or Meta, and Backspace, Enter and
// Escape; editing and shortcut keys always reach the field.
bool MainToolbar::PassKey(const std::string& id, const QKeyEvent& key) {
  int16_t code = 0;
  if (key.key() == Qt::Key_Backspace) {
    code = 8;
  } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    code = 13;
  } else if (key.key() == Qt::Key_Escape) {
    code = 27;
  } else {
    const QString text = key.text();
    // Arrow keys have no text, Delete gives an unprintable character, and a character outside the
    // basic plane has two units; all of these go to the field without asking the model.
    if (text.size() != 1 || !text.at(0).isPrint() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
      return true;
    // The code is the UTF-16 unit: the digit 7 gives 55. Units above 32767 wrap to negative
    // numbers, so U+AC00 (44032) arrives as -21504.
    code = static_cast<int16_t>(text.at(0).unicode());
  }
  // Only zero or non-zero matters: the field receives the original key, not the returned code.
  return model().KeyPress(id, code) != 0;
}

// An unknown id is no separator; callers then look for its action, find none and skip it.
bool MainToolbar::IsSeparator(const std::string& id) {
  const Tool* tool = model().Find(id);
  return tool && tool->type == ToolType::Separator;
}

// Qt has already switched the button when this runs. The new state is stored before Click, so
// whatever handles the click finds it in the model.
void MainToolbar::Triggered(const std::string& id, bool checked) {
  if (model().Get(id).type == ToolType::StateButton) model().SetState(id, checked ? 1 : 0);
  model().Click(id);
}

std::vector<QWidget*> MainToolbar::Bars() const {
  std::vector<QWidget*> bars = {window_.menuBar()};
  bars.insert(bars.end(), toolbars_.begin(), toolbars_.end());
  return bars;
}

QAction* MainToolbar::Action(const std::string& id) const { return Lookup(actions_, id); }
QMenu* MainToolbar::Menu(const std::string& id) const { return Lookup(menus_, id); }
QComboBox* MainToolbar::Combo(const std::string& id) const { return Lookup(combos_, id); }
QLineEdit* MainToolbar::Field(const std::string& id) const { return Lookup(fields_, id); }

void MainToolbar::SetBackColor(int32_t color) {
  for (QWidget* bar : Bars()) SetWidgetColour(*bar, {QPalette::Window, QPalette::Button}, color);
}

void MainToolbar::SetForeColor(int32_t color) {
  for (QWidget* bar : Bars()) SetWidgetColour(*bar, {QPalette::WindowText, QPalette::ButtonText}, color);
}

void MainToolbar::SaveLayout(const std::string& fileName) {
  com::WithLocation(" MainToolbar.SaveLayout() ", [&] {
    xml::Document layout;
    xml::Node root = layout.setDocumentElement(layout.createElement("ToolbarLayout"));
    root.setAttribute("Version", com::ToText(kLayoutVersion));
    // The same version number goes to restoreState, which refuses a state saved under another one.
    const QByteArray state = window_.saveState(kLayoutVersion);
    xml::Node windowState = root.appendChild(layout.createElement("Window"));
    // The state is binary data that XML text cannot hold as it stands, hence the Base64.
    windowState.setText(xml::EncodeBase64(std::vector<uint8_t>(state.begin(), state.end())));
    for (const Tool* tool : model().All()) {
      xml::Node entry = root.appendChild(layout.createElement("Tool"));
      entry.setAttribute("Id", tool->id);
      entry.setAttribute("Visible", tool->visible ? "1" : "0");
      entry.setAttribute("State", com::ToText(tool->state));
    }
    layout.save(fileName);
  });
}

void MainToolbar::LoadLayout(const std::string& fileName) {
  xml::Document layout;
  // The checks run from left to right, so the root element is examined only after a successful
  // load. On failure the error is reported and the toolbars stay as they are.
  if (!layout.load(fileName) || layout.documentElement().nodeName() != "ToolbarLayout" ||
      layout.documentElement().getAttribute("Version") != com::ToText(kLayoutVersion)) {
    const xml::ParseError& error = layout.parseError();
    General::ReportError("The toolbar layout " + fileName + " cannot be read: " + error.reason,
                         " MainToolbar.LoadLayout() ", com::ComError(error.errorCode, error.reason), false);
    return;
  }
  com::WithLocation(" MainToolbar.LoadLayout() ", [&] {
    const std::vector<uint8_t> state =
        xml::DecodeBase64(layout.selectSingleNode("/ToolbarLayout/Window").text());
    window_.restoreState(QByteArray(reinterpret_cast<const char*>(state.data()), qsizetype(state.size())),
                         kLayoutVersion);
    for (const xml::Node& entry : layout.selectNodes("/ToolbarLayout/Tool")) {
      const std::string id = entry.getAttribute("Id");
      // Tools the model no longer has are passed over; those absent from the file keep their
      // present values.
      if (!model().Exists(id)) continue;
      // Any value other than 0 shows the tool.
      model().SetVisible(id, entry.getAttribute("Visible") != "0");
      // No Click follows, unlike in Triggered: a state button gets its saved state without
      // counting as pressed.
      if (model().Get(id).type == ToolType::StateButton)
        model().SetState(id, com::ToLong(entry.getAttribute("State")));
    }
  });
}

}  // namespace VireoStudio
