#pragma once

#include "dispatcher_host.h"

class QWidget;

namespace VireoStudio {

// The program's dispatcher chooser: each choice shows a new frmDispatcherSelector modally,
// filtered by the activity kind, over `owner` when one is given.
class QtDispatcherChooser : public DispatcherChooser {
 public:
  explicit QtDispatcherChooser(QWidget* owner = nullptr) : owner_(owner) {}

  std::shared_ptr<cLauncherDispatcher> ChooseDispatcher(const std::string& pEntityType) override;

 private:
  QWidget* owner_;
};

}  // namespace VireoStudio
