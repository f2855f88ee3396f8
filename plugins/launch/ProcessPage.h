#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class cSinchronize;

namespace kit {
class PluginState;
}

namespace VireoLaunch {

class LaunchConnection;
struct WizardTexts;

// What the process page chose: the published process, its version, the organisation, unit and
// profile it starts under, and the activity (with its sub-process) it starts at. Each starts
// empty or 0 and changes only by an accepted choice.
struct ProcessSelection {
  int32_t SelectedPngId = 0;
  int32_t SelectedVersionId = 0;
  std::string SelectedOrgId;
  std::string SelectedUoId;
  std::string SelectedPrfId;
  int32_t InitialActId = 0;
  int32_t InitialSubProId = 0;
};

// Page 2 of the external-process wizard: the analyst picks the process, version, organisation
// and profile in the published-process browser and the initial activity in the process preview,
// both over the wizard's own connection. Every description shown starts with one blank. A
// choice of another process or version clears the initial activity, so that no script starts a
// process at an activity of another one, and tells the wizard through `onProcessChanged`.
class ProcessPage : public QObject {
 public:
  ProcessPage(QWidget& pPage, LaunchConnection& pConnection, kit::PluginState& pState,
              const WizardTexts& pTexts);

  void cmdSelectBusinessProcess_Click();
  void cmdSelectInitialActivity_Click();

  ProcessSelection selection;
  // Called after an accepted choice of another process or version.
  std::function<void()> onProcessChanged;

  QFrame* panelBP = nullptr;
  QLabel* lbBusinessProcess = nullptr;
  QLineEdit* txtBusinessProcess = nullptr;
  QLabel* lbVersion = nullptr;
  QLineEdit* txtVersion = nullptr;
  QLabel* lbOrganization = nullptr;
  QLineEdit* txtOrgUo = nullptr;
  QLabel* lbProfile = nullptr;
  QLineEdit* txtProfile = nullptr;
  QLineEdit* txtPngId = nullptr;
  QLineEdit* txtVerId = nullptr;
  QPushButton* cmdSelectBusinessProcess = nullptr;
  QFrame* panelActivity = nullptr;
  QLabel* lbInitialActivity = nullptr;
  QLineEdit* txtActId = nullptr;
  QLineEdit* txtActDesc = nullptr;
  QPushButton* cmdSelectInitialActivity = nullptr;

 private:
  // The wizard's connection; 91 before one was made.
  cSinchronize& Connected() const;
  void ClearInitialActivity();
  // A critical box titled msgTitle, through the user-interface seam.
  void Refuse(const std::string& pText) const;
  // Runs a button's handler; an error is shown in the plug-in's error box.
  void ShowingErrors(const char* pRoutine, const std::function<void()>& pBody);

  QWidget& page_;
  LaunchConnection& connection_;
  kit::PluginState& state_;
  const WizardTexts& texts_;
};

// The expiry-time units of the wizard's launch page: `FillComboUnit` lists the texts of the keys
// "labelSecond" .. "labelYear" at the indexes 0 to 7, none selected; `FormatUnit` gives the code
// the script takes for an index ("s", "n", "h", "d", "w", "m", "q", "y"), "" for any other index.
void FillComboUnit(QComboBox& pUnits, const WizardTexts& pTexts);
std::string FormatUnit(int16_t pIndex);

}  // namespace VireoLaunch
