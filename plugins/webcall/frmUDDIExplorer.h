#pragma once

#include <string>

#include "frame_dialog.h"

class QPushButton;

namespace kit {
class PluginState;
}

namespace VireoWebCall {

// The UDDI explorer: the analyst finds a web service's address in a UDDI registry. For now only
// its frame: Select is never enabled, so the explorer always ends cancelled.
class frmUDDIExplorer : public dialogs::FrameDialog {
 public:
  explicit frmUDDIExplorer(kit::PluginState& pState, QWidget* pParent = nullptr);

  // Shows the explorer modally; returns when Select or Cancel hid it.
  void ShowModal();

  // False once Select chose an address.
  bool pubblnCancel = true;
  std::string pubstrUDDIAddressSelected;

 private:
  kit::PluginState& state_;
  QPushButton* cmdSelect = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace VireoWebCall
