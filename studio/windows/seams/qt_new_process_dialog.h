#pragma once

#include "new_process_dialog.h"

class QWidget;

namespace VireoStudio {

// The new-process dialog of the program: each call shows a new frmNewProcess modally, centred on
// `owner` when one is given.
class QtNewProcessDialog : public NewProcessDialog {
 public:
  explicit QtNewProcessDialog(QWidget* owner = nullptr) : owner_(owner) {}

  bool CreateNewProcess(std::string& pName, std::string& pType) override;

 private:
  QWidget* owner_;
};

}  // namespace VireoStudio
