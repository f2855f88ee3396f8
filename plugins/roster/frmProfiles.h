#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ResultType.h"
#include "dialog_settings.h"
#include "frame_dialog.h"
#include "kit/General.h"
#include "kit/PluginWindows.h"
#include "repository_busy.h"
#include "ui/ui_services.h"
#include "xml/xml.h"

class PrfOrgChartCtl;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextEdit;

namespace com {
class ComError;
}
namespace kit {
class PluginState;
}

namespace VireoRoster {

class cConnector;

// The two-page wizard a new organisation-chart dispatcher starts with. On the first page the
// analyst picks or types the organisation-chart server's address, a user and a password and
// connects; the second page shows the organisation's profiles as a chart with a check box on
// each, where a chain of profiles is ticked and the send-mail option chosen. Finish checks the
// chain, has the lookup script generated and hides the window, leaving the ticked profiles, the
// send-mail choice and the script for the caller. Cancel empties the script. Each window starts
// unconnected and drops its connection when it closes.
class frmProfiles : public dialogs::FrameDialog, public kit::WizardWindow {
 public:
  explicit frmProfiles(kit::PluginState& pState, QWidget* pParent = nullptr);
  ~frmProfiles() override;

  // In: the profiles ticked once the chart is loaded; out: the chain ticked at Finish.
  xml::Node ProfilesChecked;
  // In: whether the send-mail option starts ticked; out: whether it was ticked at Finish.
  bool SendMail = false;

  void SetNodeData(const xml::Node&) override {}
  void SetNodeAttSource(const xml::Node&) override {}
  void ShowModal() override;
  // The script made by this showing's Finish; empty when it was cancelled.
  std::string EvalCode() override { return evalCode_; }
  void Unload() override;

  void reject() override;

  QStackedWidget* ssTabWizard = nullptr;
  QLabel* panelDocumentation = nullptr;
  QLabel* lblWelcome = nullptr;
  QPushButton* cmdBack = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdCancel = nullptr;
  QFrame* panelConnect = nullptr;
  QLabel* lblDetails = nullptr;
  QLabel* lblUrl = nullptr;
  QComboBox* cmbURL = nullptr;
  QLabel* lblUser = nullptr;
  QLineEdit* txtUser = nullptr;
  QLabel* lblPassword = nullptr;
  QLineEdit* txtPassword = nullptr;
  QPushButton* cmdConnect = nullptr;
  QProgressBar* panelProgress = nullptr;
  QTextEdit* txtErrors = nullptr;
  QLabel* lblSelectProfiles = nullptr;
  PrfOrgChartCtl* PrfOrgChartCtl1 = nullptr;
  QCheckBox* chkSendMail = nullptr;

 protected:
  void LoadData() override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  // Finish: the chain is checked, then the results are kept and the script made.
  bool CheckAndWrite() override;
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildFrame();
  void BuildConnectPage(QWidget& pPage);
  void BuildProfilesPage(QWidget& pPage);
  void FillUrls();
  bool ExistServer(const std::string& pUrl) const;
  void cmdConnect_Click();
  void cmdNext_Click();
  void cmdBack_Click();
  // Connects to the address typed; true when connected. Errors are shown, never raised.
  bool Validate();
  bool ConnectTo(const std::string& pUrl);
  void ShowConnectFailure();
  // Fetches the profiles through the connection and shows them on the second page.
  void ShowProfiles();
  // Tells the analyst why the ticks form no chain.
  void RefuseChain(const roster::ResultType& pResult);
  void EnabledMouse(bool pEnabled);
  void HideProgress();
  void AppendLog(const std::string& pText);
  void CloseConnection();
  void Inform(const std::string& pTitle, const std::string& pText, ui::Icon pIcon) const;
  // The error the connection stored for its latest call.
  com::ComError StoredError() const;
  kit::General::ErrorBoxServices BoxServices() const;
  void ShowError(const com::ComError& pError, const std::string& pSource, bool pShow) const;
  std::string Caption() const;

  kit::PluginState& state_;
  std::unique_ptr<cConnector> oConnector_;
  bool bConnected_ = false;
  std::string evalCode_;
  // The progress log as `txtErrors` shows it, with its "\r\n" line breaks.
  std::string log_;
  // The caption of `cmdNext` on the first page, as the language gave it.
  QString nextCaption_;
  VireoStudio::BusyWindow busy_;
  std::string msgNext_, msgFinish_, msgConnectError_, msgProgress_, msgConnectFirst_, msgUrlIncomplete_,
      msgWrongParent_, msgNotSelected_, msgDuplicatedInLevel_, msgErrorInCode_, msgDeploymentKeyMade_;
};

}  // namespace VireoRoster
