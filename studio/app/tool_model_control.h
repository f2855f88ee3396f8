#pragma once

#include "tool_model.h"
#include "toolbar_control.h"

namespace VireoStudio {

// The part of the settings library's toolbar control that the tool model answers itself: its
// tools, the menus' entries and the repaint switch. A window adds storing the layout and the
// colours.
class ToolModelControl : public prefs::ToolbarControl {
 public:
  explicit ToolModelControl(ToolModel& model) : model_(model) {}

  prefs::ToolbarTools& Tools() override { return model_.Tools(); }
  prefs::ToolbarTools* MenuTools(const std::string& key) override { return model_.MenuTools(key); }
  void SetRedraw(bool redraw) override { model_.SetRedraw(redraw); }

 protected:
  ToolModel& model() { return model_; }

 private:
  ToolModel& model_;
};

}  // namespace VireoStudio
