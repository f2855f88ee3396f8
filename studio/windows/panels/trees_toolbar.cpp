/*
 * Builds one action per tool from the tables in TreesTools and keeps it in a map by id, so the
 * toolbars, the menu and the caller work on the same object. The constructor fills the toolbars
 * first and then the menu, which takes its entries from those actions. Clicks, combo choices and
 * closing lists reach the three public callbacks through lambdas that carry the id. The settings
 * object sees the tools through two lists that read the id vectors in place and hand removals back
 * to the set.
 */
#include "trees_toolbar.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>
#include <utility>

#include "com/com_error.h"
#include "trees_tools.h"
#include "widget_colours.h"

namespace VireoStudio {

namespace {

// Reads the text as UTF-8, as QString::fromStdString does.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// A combo box that says when its open list closes (a combo being hidden or destroyed closes a
// list too, but only one that was open counts).
class ClosingCombo : public QComboBox {
 public:
  std::function<void()> closed;
  void showPopup() override {
    QComboBox::showPopup();
    open_ = true;
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    // The flag is cleared before the callback runs, so a second hidePopup during the callback
    // reports nothing.
    if (!std::exchange(open_, false)) return;
    if (closed) closed();
  }

 private:
  bool open_ = false;
};

}  // namespace

// The ids of the tools of the set or of the "ID_Items" menu, as the settings object walks them.
class TreesToolbar::ToolList : public prefs::ToolbarTools {
 public:
  // Holds a reference to the vector, not a copy, so a removed tool is gone from the list at once.
  ToolList(TreesToolbar& owner, std::vector<std::string>& ids) : owner_(owner), ids_(ids) {}
  int32_t Count() const override { return int32_t(ids_.size()); }
  std::string IdAt(int32_t index) const override {
    // The index counts from 1: with three ids, 1 to 3 are valid, and 0 or 4 raises error 9.
    if (index < 1 || index > Count()) com::Raise(9);
    return ids_[size_t(index - 1)];
  }
  void Remove(const std::string& id) override { owner_.RemoveTool(id); }

 private:
  TreesToolbar& owner_;
  std::vector<std::string>& ids_;
};

// The set is a child of the owner, and so are the toolbars, the menu and the actions, which is why
// the destructor deletes no widgets.
TreesToolbar::TreesToolbar(QWidget& owner)
    : QObject(&owner),
      tools_(std::make_unique<ToolList>(*this, ids_)),
      itemTools_(std::make_unique<ToolList>(*this, itemIds_)) {
  setObjectName("ssToolTrees");
  for (const TreesTools::TreesToolbar& layout : TreesTools::Toolbars()) {
    auto* toolbar = new QToolBar(Text(layout.name), &owner);
    toolbar->setObjectName(Text(layout.name));
    toolbar->setIconSize(QSize(16, 16));
    for (const TreesTools::TreesTool& tool : layout.tools) {
      if (tool.separator())
        toolbar->addSeparator();
      else
        toolbar->addAction(AddTool(owner, tool.id, tool.caption, tool.combo));
    }
    toolbars_.push_back(toolbar);
  }
  items_ = new QMenu(Text(TreesTools::kItemsCaption), &owner);
  items_->setObjectName(TreesTools::kItemsMenu);
  items_->menuAction()->setObjectName(TreesTools::kItemsMenu);
  items_->menuAction()->setText(Text(TreesTools::kItemsCaption));
  // The menu's own action is registered like a tool, so Action and SetCaption find it by id. It is
  // not connected to OnToolClick.
  actions_[TreesTools::kItemsMenu] = items_->menuAction();
  ids_.push_back(TreesTools::kItemsMenu);
  for (const TreesTools::TreesTool& entry : TreesTools::ItemsMenu()) {
    if (entry.separator()) {
      items_->addSeparator();
    } else {
      // Looks up the action made for a toolbar, so this loop has to run after the toolbar loop. An
      // id that no toolbar defines would give null here.
      items_->addAction(Action(entry.id));
      itemIds_.push_back(entry.id);
    }
  }
}

// The lists outlive the set while their owner is taken down; they must not call back into it.
TreesToolbar::~TreesToolbar() {
  // The closed callback is a plain std::function holding this, which Qt does not disconnect, so it
  // is cleared by hand. The signal connections need no such step because this is their context
  // object. The cast holds because AddTool puts only ClosingCombo objects in combos_.
  for (const auto& [id, combo] : combos_) static_cast<ClosingCombo*>(combo)->closed = nullptr;
}

QAction* TreesToolbar::AddTool(QWidget& owner, const std::string& id, const std::string& caption,
                               bool combo) {
  QAction* action = nullptr;
  if (combo) {
    auto* widgetAction = new QWidgetAction(&owner);
    auto* list = new ClosingCombo;
    list->setObjectName(Text(id));
    list->setToolTip(Text(caption));
    // Together with the policy on the next line, this bases the width on eight characters instead
    // of on the longest entry.
    list->setMinimumContentsLength(8);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->closed = [this, id] {
      if (OnComboCloseUp) OnComboCloseUp(id);
    };
    // The callback is looked up when the signal arrives, so it may be set after construction.
    // Filling an empty list also selects its first entry and so counts as a choice.
    connect(list, &QComboBox::currentIndexChanged, this, [this, id] {
      if (OnComboChoice) OnComboChoice(id);
    });
    widgetAction->setDefaultWidget(list);
    combos_[id] = list;
    action = widgetAction;
  } else {
    action = new QAction(&owner);
  }
  action->setObjectName(Text(id));
  action->setText(Text(caption));
  // triggered follows a user's click or a call of trigger(), not setChecked, so setting a check
  // state from code raises no tool click.
  connect(action, &QAction::triggered, this, [this, id] {
    if (OnToolClick) OnToolClick(id);
  });
  actions_[id] = action;
  ids_.push_back(id);
  return action;
}

// Takes the action off the toolbars and the menu and its id out of both lists. The action is not
// deleted and stays in actions_, so Action and SetCaption still accept the id afterwards.
void TreesToolbar::RemoveTool(const std::string& id) {
  QAction* action = Action(id);
  if (!action) com::Raise(5);
  for (QToolBar* toolbar : toolbars_) toolbar->removeAction(action);
  items_->removeAction(action);
  std::erase(ids_, id);
  std::erase(itemIds_, id);
}

// An unknown id raises error 5. The lines after the check use the pointer, so they rely on Raise
// not returning.
void TreesToolbar::SetCaption(const std::string& id, const std::string& caption) {
  QAction* action = Action(id);
  if (!action) com::Raise(5);
  action->setText(Text(caption));
  if (QComboBox* combo = Combo(id)) combo->setToolTip(Text(caption));
  if (id == TreesTools::kItemsMenu) items_->setTitle(Text(caption));
}

void TreesToolbar::ShowAsProgramTool(const std::string& id) {
  QAction* action = Action(id);
  if (!action) com::Raise(5);
  // An action without a tip of its own shows its text as the tip.
  action->setToolTip(QString());
  // For a combo tool the widget is the list itself, and a toolbar without the action gives null.
  // The cast yields null in both cases, so only real buttons change style.
  for (QToolBar* toolbar : toolbars_)
    if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action)))
      button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QAction* TreesToolbar::Action(const std::string& id) const {
  const auto at = actions_.find(id);
  return at == actions_.end() ? nullptr : at->second;
}

// Null for an unknown id and also for a tool that is a plain button.
QComboBox* TreesToolbar::Combo(const std::string& id) const {
  const auto at = combos_.find(id);
  return at == combos_.end() ? nullptr : at->second;
}

QToolBar* TreesToolbar::Toolbar(const std::string& name) const {
  for (QToolBar* toolbar : toolbars_)
    if (toolbar->objectName().toStdString() == name) return toolbar;
  return nullptr;
}

prefs::ToolbarTools& TreesToolbar::Tools() { return *tools_; }

prefs::ToolbarTools* TreesToolbar::MenuTools(const std::string& key) {
  return key == TreesTools::kItemsMenu ? itemTools_.get() : nullptr;
}

// The menu is added to the toolbars so that colours and repainting are switched for it in the same
// loops.
std::vector<QWidget*> TreesToolbar::Bars() const {
  std::vector<QWidget*> bars(toolbars_.begin(), toolbars_.end());
  bars.push_back(items_);
  return bars;
}

void TreesToolbar::SetRedraw(bool redraw) {
  for (QWidget* bar : Bars()) bar->setUpdatesEnabled(redraw);
}

void TreesToolbar::SetBackColor(int32_t color) {
  for (QWidget* bar : Bars()) SetWidgetColour(*bar, {QPalette::Window, QPalette::Button}, color);
}

void TreesToolbar::SetForeColor(int32_t color) {
  for (QWidget* bar : Bars()) SetWidgetColour(*bar, {QPalette::WindowText, QPalette::ButtonText}, color);
}

}  // namespace VireoStudio
