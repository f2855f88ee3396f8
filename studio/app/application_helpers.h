#pragma once

#include <exception>
#include <string>

#include "General.h"
#include "com/com_error.h"
#include "flag_scope.h"
#include "tool_model.h"
#include "ui/ui_services.h"

// Small helpers the application object's procedures share.
namespace VireoStudio::app_detail {

// Keeps the toolbar from repainting while several tools change; repainting comes back on when
// the scope ends, also when it ends with an error.
class RedrawPause {
 public:
  explicit RedrawPause(ToolModel& tools) : tools_(tools) { tools_.SetRedraw(false); }
  ~RedrawPause() { tools_.SetRedraw(true); }
  RedrawPause(const RedrawPause&) = delete;
  RedrawPause& operator=(const RedrawPause&) = delete;

 private:
  ToolModel& tools_;
};

using model::FlagScope;

// The recent-file tools "ID_MRU1" to "ID_MRU4" (and anything else whose id starts the same way).
inline bool IsRecentFileTool(const std::string& id) { return id.compare(0, 6, "ID_MRU") == 0; }

// Runs one step of a procedure whose steps fail one at a time: a failing step is skipped.
template <class Step>
void Skipping(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// A tool's caption as plain text: "&&" stands for "&", a single "&" marks the access key.
inline std::string WithoutAccelerator(const std::string& caption) {
  std::string text;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&')
      text += caption[i];
    else if (i + 1 < caption.size() && caption[i + 1] == '&')
      text += caption[++i];
  }
  return text;
}

// The user-interface services in place; none raises 91.
inline ui::UiServices& Ui() {
  ui::UiServices* services = General::CurrentServices().ui;
  if (!services) com::Raise(com::kObjectNotSet);
  return *services;
}

}  // namespace VireoStudio::app_detail
