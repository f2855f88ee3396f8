#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "tool_model.h"
#include "tool_model_control.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace VireoStudio {

class ToolbarImages;

// The main toolbar control over the tool model: one action per tool (a child of the window named
// after the tool), shared by every menu and toolbar that shows it (a separator line is made anew
// for each place it stands), the menu bar, the toolbars, the lists and
// the text field. It shows what the model holds and tells the model what the user did. Its layout file keeps
// the window's toolbar and pane arrangement and each tool's visibility and state; a file that cannot be read
// leaves the layout as it is and goes to the error log.
class MainToolbar : public QObject, public ToolModelControl {
 public:
  MainToolbar(QMainWindow& window, ToolModel& model, const ToolbarImages& images);

  void LoadLayout(const std::string& fileName) override;
  void SaveLayout(const std::string& fileName) override;
  void SetBackColor(int32_t color) override;
  void SetForeColor(int32_t color) override;

  // The shown parts of the tools, found by tool id without regard to case; nullptr when none.
  QAction* Action(const std::string& id) const;
  QMenu* Menu(const std::string& id) const;
  QComboBox* Combo(const std::string& id) const;
  QLineEdit* Field(const std::string& id) const;
  const std::vector<QToolBar*>& Toolbars() const { return toolbars_; }

 protected:
  // The fields' focus changes and typed characters go to the model.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Create(const Tool& tool);
  void CreateField(const Tool& tool);
  void Fill(const Tool& menu);
  void Show(const Tool& tool);
  void ShowField(const Tool& tool);
  void Remove(const std::string& id);
  void BuildMenuBar();
  void BuildToolbars();
  void AddKeys();
  // A drop-down button on a toolbar tells the model when its arrow opens the menu.
  void AddDropDown(QToolButton& button, const std::string& id);
  // Whether a character typed into a field reaches it: the model may drop it.
  bool PassKey(const std::string& id, const QKeyEvent& key);
  void Triggered(const std::string& id, bool checked);
  // Whether the entry `id` of a menu or toolbar stands for a separator line.
  bool IsSeparator(const std::string& id);
  // The bars whose colours and repainting the control sets.
  std::vector<QWidget*> Bars() const;

  QMainWindow& window_;
  const ToolbarImages& images_;
  std::map<std::string, QAction*> actions_;
  std::map<std::string, QMenu*> menus_;
  std::map<std::string, QComboBox*> combos_;
  std::map<std::string, QLineEdit*> fields_;
  std::vector<QToolBar*> toolbars_;
};

}  // namespace VireoStudio
