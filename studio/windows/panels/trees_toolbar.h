#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolbar_control.h"

class QAction;
class QComboBox;
class QMenu;
class QToolBar;
class QWidget;

namespace VireoStudio {

// The trees panel's toolbar set `ssToolTrees`: its four toolbars with their tools and the pop-up
// menu "ID_Items". Every tool is one action named after its id, shared by the toolbar and the
// menu that show it, so both carry the same caption and state; a combo tool is a widget action
// whose list carries the id too. The set tells its owner about a tool click, a combo choice
// (any change of the selected entry, by the user or by code) and a closed combo list. To the
// settings object it is a toolbar control that takes colours and suspends repainting; it keeps
// no layout file of its own.
class TreesToolbar : public QObject, public prefs::ToolbarControl {
 public:
  explicit TreesToolbar(QWidget& owner);
  ~TreesToolbar() override;

  QAction* Action(const std::string& id) const;
  QComboBox* Combo(const std::string& id) const;
  QToolBar* Toolbar(const std::string& name) const;
  QMenu* ItemsMenu() const { return items_; }
  const std::vector<QToolBar*>& Toolbars() const { return toolbars_; }
  // The ids of every tool, the toolbars' in order, then "ID_Items".
  const std::vector<std::string>& ToolIds() const { return ids_; }

  // The caption of every instance of the tool: an action's text, a combo's tip, the menu's title.
  void SetCaption(const std::string& id, const std::string& caption);
  // Shows the tool as the program's toolbars show theirs: its picture, its caption while it has
  // none, and its caption as its tip.
  void ShowAsProgramTool(const std::string& id);

  std::function<void(const std::string&)> OnToolClick;
  std::function<void(const std::string&)> OnComboChoice;
  std::function<void(const std::string&)> OnComboCloseUp;

  void LoadLayout(const std::string&) override {}
  void SaveLayout(const std::string&) override {}
  prefs::ToolbarTools& Tools() override;
  prefs::ToolbarTools* MenuTools(const std::string& key) override;
  void SetRedraw(bool redraw) override;
  void SetBackColor(int32_t color) override;
  void SetForeColor(int32_t color) override;

 private:
  class ToolList;

  QAction* AddTool(QWidget& owner, const std::string& id, const std::string& caption, bool combo);
  void RemoveTool(const std::string& id);
  std::vector<QWidget*> Bars() const;

  std::map<std::string, QAction*> actions_;
  std::map<std::string, QComboBox*> combos_;
  std::vector<QToolBar*> toolbars_;
  std::vector<std::string> ids_;
  std::vector<std::string> itemIds_;
  QMenu* items_;
  std::unique_ptr<ToolList> tools_;
  std::unique_ptr<ToolList> itemTools_;
};

// Switches repainting off for its lifetime and on again however the scope is left.
class RedrawOff {
 public:
  explicit RedrawOff(std::function<void(bool)> setRedraw) : setRedraw_(std::move(setRedraw)) {
    setRedraw_(false);
  }
  ~RedrawOff() { setRedraw_(true); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  std::function<void(bool)> setRedraw_;
};

}  // namespace VireoStudio
