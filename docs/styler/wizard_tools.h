#pragma once

#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class QWidget;

namespace styler {

// The wizard's commands: the band "ToolBarNueva" with its tools (actions named by their ids,
// with the design captions), the view switch "ID_Lista" kept off the band, and the five pop-up
// menus, which hold the same actions so a caption given to a tool shows in the menus too.
class WizardTools {
 public:
  // Builds the band and the menus as children of `pOwner`.
  explicit WizardTools(QWidget& pOwner);

  QToolBar& Band() const { return *band_; }
  // The action of a tool id, matched without regard to case; none when no tool has it.
  QAction* Tool(const std::string& pId) const;
  // The pop-up menu of a menu id ("ID_popLanguage" ...).
  QMenu* Popup(const std::string& pId) const;
  // Every tool, the view switches included, in band order.
  const std::vector<QAction*>& Tools() const { return tools_; }

  // The nine store and file commands EnabledButtons sets.
  static const std::vector<std::string>& Commands();
  // The four view switches.
  static bool IsViewSwitch(const std::string& pUpperId);

 private:
  QAction* AddTool(QWidget& pOwner, const char* pId, const char* pCaption);
  QMenu* AddPopup(QWidget& pOwner, const char* pId, const std::vector<const char*>& pItems);

  QToolBar* band_ = nullptr;
  QActionGroup* views_ = nullptr;
  std::vector<QAction*> tools_;
  std::vector<QMenu*> popups_;
};

// The id in upper case, as the toolbar's dispatch compares it.
std::string UpperId(const std::string& pId);

}  // namespace styler
