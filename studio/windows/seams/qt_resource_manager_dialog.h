#pragma once

#include "resource_manager_dialog.h"

class QWidget;

namespace VireoStudio {

// The program's resource manager: each Edit shows a new frmResourceManager modally over the
// request's lists, centred on `owner` when one is given.
class QtResourceManagerDialog : public ResourceManagerDialog {
 public:
  explicit QtResourceManagerDialog(QWidget* owner = nullptr) : owner_(owner) {}

  void Edit(ResourceManagerEditing& pEditing) override;

 private:
  QWidget* owner_;
};

}  // namespace VireoStudio
