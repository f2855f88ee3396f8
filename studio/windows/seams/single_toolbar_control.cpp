/*
 * Presents a QToolBar through the settings object's toolbar interface. The bar is held by
 * reference and must outlive this object, while the tool list over it is owned here and reads the
 * bar's actions anew at each call.
 */
#include "single_toolbar_control.h"

#include <QAction>
#include <QToolBar>

#include "com/com_error.h"
#include "widget_colours.h"

namespace VireoStudio {

class SingleToolbarControl::ToolList : public prefs::ToolbarTools {
 public:
  explicit ToolList(QToolBar& pBar) : bar_(pBar) {}

  int32_t Count() const override { return int32_t(bar_.actions().size()); }
  std::string IdAt(int32_t pIndex) const override {
    // Positions count from 1: with three actions, 1 to 3 are valid, while 0 and 4 raise error 9.
    if (pIndex < 1 || pIndex > Count()) com::Raise(9);
    return bar_.actions().at(pIndex - 1)->objectName().toStdString();
  }
  void Remove(const std::string& pId) override {
    // actions() returns a list of its own, so removing from the bar does not disturb the loop.
    for (QAction* action : bar_.actions())
      if (action->objectName().toStdString() == pId) bar_.removeAction(action);
  }

 private:
  QToolBar& bar_;
};

SingleToolbarControl::SingleToolbarControl(QToolBar& pBar)
    : bar_(pBar), tools_(std::make_unique<ToolList>(pBar)) {}

SingleToolbarControl::~SingleToolbarControl() = default;

prefs::ToolbarTools& SingleToolbarControl::Tools() { return *tools_; }

void SingleToolbarControl::SetRedraw(bool pRedraw) { bar_.setUpdatesEnabled(pRedraw); }

void SingleToolbarControl::SetBackColor(int32_t pColor) {
  SetWidgetColour(bar_, {QPalette::Window, QPalette::Button}, pColor);
}

void SingleToolbarControl::SetForeColor(int32_t pColor) {
  SetWidgetColour(bar_, {QPalette::WindowText, QPalette::ButtonText}, pColor);
}

}  // namespace VireoStudio
