#include "frmUDDIExplorer.h"

#include <QPushButton>

#include "dialog_controls.h"
#include "kit/PluginState.h"

namespace VireoWebCall {

frmUDDIExplorer::frmUDDIExplorer(kit::PluginState& pState, QWidget* pParent)
    : FrameDialog("frmUDDIExplorer", "UDDI Explorer", QSize(420, 300), pParent), state_(pState) {
  cmdSelect = dialogs::MakeCaptioned<QPushButton>("cmdSelect", "&Select", *this, QRect(244, 264, 80, 25));
  cmdCancel = dialogs::MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(332, 264, 80, 25));
  cmdSelect->setEnabled(false);
  connect(cmdCancel, &QPushButton::clicked, this, &frmUDDIExplorer::reject);
  Form_Load();
}

void frmUDDIExplorer::ShowModal() { exec(); }

}  // namespace VireoWebCall
