#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dialog_ui.h"

namespace plugintest {

// Steps run on the plug-in windows as they are shown modally: each window announces itself to
// the modal-window listener, the steps given for its name run from its own event loop, and the
// name of every window shown is recorded. The test's TearDown removes the listener.
class ModalSteps {
 public:
  using Steps = std::function<void(QWidget&)>;

  void OnShown(std::map<std::string, Steps> pSteps) {
    dialogs::SetModalWindowListener([this, pSteps](QWidget& shown) {
      const std::string name = shown.objectName().toStdString();
      opened.push_back(name);
      const auto found = pSteps.find(name);
      if (found == pSteps.end()) return;
      QTimer::singleShot(0, &shown, [&shown, steps = found->second] { steps(shown); });
    });
  }
  void OnShown(const char* pWindow, Steps pSteps) { OnShown({{pWindow, std::move(pSteps)}}); }

  // The names of the windows shown, in order.
  std::vector<std::string> opened;
};

}  // namespace plugintest
