#include "qt_dispatcher_chooser.h"

#include "frmDispatcherSelector.h"

namespace VireoStudio {

std::shared_ptr<cLauncherDispatcher> QtDispatcherChooser::ChooseDispatcher(const std::string& pEntityType) {
  frmDispatcherSelector dialog(owner_);
  dialog.EntityType = pEntityType;
  dialog.exec();
  if (dialog.Cancelado()) return nullptr;
  return dialog.GetSelectedDispatcher();
}

}  // namespace VireoStudio
