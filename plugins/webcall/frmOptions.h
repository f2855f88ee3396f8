#pragma once

#include <string>

#include "dialog_settings.h"
#include "frame_dialog.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kit {
class PluginState;
}

namespace VireoWebCall {

// The UDDI options: the registry address (chosen from the known ones or typed), the row limit of
// a search and the trace switch and file, shown from and stored into the UDDI settings. Confirm
// stores everything and closes; Cancel only hides, so a second showing shows what was left.
// Its texts come from the section "frmOptions" of the plug-in's language files.
class frmOptions : public dialogs::FrameDialog {
 public:
  explicit frmOptions(kit::PluginState& pState, QWidget* pParent = nullptr);

  // Fills the controls from the settings file.
  void UDDISettingsLoad();

  // The row limits the numeric box allows: a search asks for 1 to 32767 rows.
  static constexpr int kMinRows = 1;
  static constexpr int kMaxRows = 32767;

 protected:
  void LoadData() override { UDDISettingsLoad(); }
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

 private:
  void MakeControls();

  kit::PluginState& state_;
  std::string msgInvalidUDDIAddress_;
  QFrame* panelTitle = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblOperationDescription = nullptr;
  QFrame* frameOptions = nullptr;
  QFrame* panelData = nullptr;
  QLabel* lblUDDIEngine = nullptr;
  QComboBox* pvUDDIAddress = nullptr;
  QLabel* lblMaxRows = nullptr;
  QSpinBox* pvUDDIMaxRows = nullptr;
  QLabel* lblTrace = nullptr;
  QLabel* lblActivated = nullptr;
  QRadioButton* optTraceOn = nullptr;
  QRadioButton* optTraceOff = nullptr;
  QLabel* lblPath = nullptr;
  QLineEdit* txtUddiTracePath = nullptr;
  QPushButton* cmdConfirm = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace VireoWebCall
