#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialog_settings.h"
#include "frame_dialog.h"
#include "kit/PluginWindows.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kit {
class PluginState;
}

namespace VireoDeadline {

// The one-page wizard of a due-date dispatcher: the analyst picks the process attribute that
// holds the amount of time of the activity's due date, and a fixed unit of time (minutes,
// hours, days or months) or a second attribute that holds the unit at run time. Finish checks
// the choice, has the due-date script generated and hides the window, leaving the choice and
// the script for the caller; Cancel empties the script. In edit mode (`Operation` 1) the page
// starts from the four values the caller set. The window keeps the system's colours.
class frmTimeData : public dialogs::FrameDialog, public kit::WizardWindow {
 public:
  explicit frmTimeData(kit::PluginState& pState, QWidget* pParent = nullptr);

  // In (edit mode): what to preselect; out: the choice at Finish.
  std::string AttributeValue;
  bool UnitTimeIsFixed = false;
  // The unit's code: 0 "Minute(s)", 1 "Hour(s)", 2 "Day(s)", 3 "Month(s)"; 0 when the unit
  // comes from an attribute.
  int32_t UnitTimeFixed = 0;
  // Empty when the unit is fixed.
  std::string UnitTimeAttribute;
  // 1: edit, starting from the four values above; anything else: a new dispatcher.
  int16_t Operation = 0;

  void SetNodeData(const xml::Node&) override {}
  void SetNodeAttSource(const xml::Node&) override {}
  // Prepares the lists on the first showing after loading, then shows the page modally.
  void ShowModal() override;
  // The script made by this showing's Finish; empty otherwise.
  std::string EvalCode() override { return evalCode_; }
  void Unload() override;

  void reject() override;

  QFrame* panelDocumentation = nullptr;
  QFrame* SSFrame2 = nullptr;
  QGroupBox* fraData = nullptr;
  QLabel* lblAttributes = nullptr;
  QComboBox* cmbAttributes = nullptr;
  QGroupBox* fraUnitTime = nullptr;
  QRadioButton* optUnitTime0 = nullptr;
  QRadioButton* optUnitTime1 = nullptr;
  QComboBox* cmbUnitTime = nullptr;
  QComboBox* cmbAttributeUnitTime = nullptr;
  QPushButton* btnFinish = nullptr;
  QPushButton* btnCancel = nullptr;

 protected:
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  // Finish: the choice is checked, kept and turned into the script.
  bool CheckAndWrite() override;

 private:
  void BuildData(QWidget& pParent);
  void BuildUnitTime(QWidget& pParent);
  void InitControls();
  // The option rule: the list of the chosen option is enabled, the other one disabled.
  void optUnitTime_Click();
  // True when the choice is complete; otherwise the analyst is told what is missing.
  bool ValidateData();
  void Inform(const std::string& pText) const;

  kit::PluginState& state_;
  // Set from the loading until the first showing.
  bool bFirstActivation_ = true;
  std::string evalCode_;
  std::string msgAttributeValueEmpty_, msgUnitTimeFixedEmpty_, msgUnitTimeAttributeEmpty_,
      msgDeploymentKeyMade_;
};

}  // namespace VireoDeadline
