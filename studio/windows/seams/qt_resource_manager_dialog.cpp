#include "qt_resource_manager_dialog.h"

#include "frmResourceManager.h"

namespace VireoStudio {

void QtResourceManagerDialog::Edit(ResourceManagerEditing& pEditing) {
  frmResourceManager window(pEditing, owner_);
  window.exec();
}

}  // namespace VireoStudio
