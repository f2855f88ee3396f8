#include "qt_new_process_dialog.h"

#include "frmNewProcess.h"

namespace VireoStudio {

bool QtNewProcessDialog::CreateNewProcess(std::string& pName, std::string& pType) {
  frmNewProcess dialog(owner_);
  return dialog.CreateNewProcess(pName, pType);
}

}  // namespace VireoStudio
