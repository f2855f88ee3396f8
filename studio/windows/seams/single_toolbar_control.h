#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "toolbar_control.h"

class QToolBar;

namespace VireoStudio {

// A dialog's one tool strip as the settings object sees a toolbar: its tools are the strip's
// actions, known by their object names; it takes the skin's toolbar colours and suspends
// repainting. It has no menus and keeps no layout file.
class SingleToolbarControl : public prefs::ToolbarControl {
 public:
  explicit SingleToolbarControl(QToolBar& pBar);
  ~SingleToolbarControl() override;

  void LoadLayout(const std::string&) override {}
  void SaveLayout(const std::string&) override {}
  prefs::ToolbarTools& Tools() override;
  prefs::ToolbarTools* MenuTools(const std::string&) override { return nullptr; }
  void SetRedraw(bool pRedraw) override;
  void SetBackColor(int32_t pColor) override;
  void SetForeColor(int32_t pColor) override;

 private:
  class ToolList;

  QToolBar& bar_;
  std::unique_ptr<ToolList> tools_;
};

}  // namespace VireoStudio
