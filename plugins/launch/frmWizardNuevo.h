#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LaunchConnection.h"
#include "WizardTexts.h"
#include "dialog_settings.h"
#include "frame_dialog.h"
#include "kit/PluginWindows.h"
#include "xml/xml.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class DspIntProcess;

namespace kit {
class PluginState;
}

namespace VireoLaunch {

class ConnectPage;
class MappingPage;
class ProcessPage;

// The wizard of a new external-process dispatcher: on six pages the analyst connects to the
// repository server, chooses the published process, version, organisation, profile and initial
// activity, maps attributes of the calling process onto the launched one and back, gives the
// launch user and trace options and the SOAP settings of the script; Finish leaves the script in
// EvalCode. Next runs all of a page's checks and shows the last failing text; Back moves one page
// back and repeats no work; Cancel fades the window out with EvalCode empty. The wizard writes
// nothing to the free definition or to disk, and its connection ends with it. Its texts come
// from the section "frmWizard" of the plug-in's language files.
class frmWizardNuevo : public dialogs::FrameDialog, public kit::WizardWindow {
 public:
  explicit frmWizardNuevo(kit::PluginState& pState, QWidget* pParent = nullptr);
  ~frmWizardNuevo() override;

  void SetNodeData(const xml::Node& pNodeData) override { oNodeData = pNodeData; }
  void SetNodeAttSource(const xml::Node& pNodeAttSource) override { oNodeAttSource = pNodeAttSource; }
  void ShowModal() override;
  std::string EvalCode() override { return EvalCode_; }
  void Unload() override;
  // A connection attempt still waiting for the server is given up first.
  void reject() override;

  void cmdNext_Click();
  void cmdBack_Click();

  // The attribute list of the calling process (children `AtrId`), and the launch definition the
  // first Next from page 2 builds.
  xml::Node oNodeAttSource;
  xml::Node oNodeData;

  QTabWidget* ssTabWizard = nullptr;
  QLabel* panelDocumentation = nullptr;
  QLabel* lblMsg = nullptr;
  QPushButton* cmdBack = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdCancel = nullptr;
  // Page 5.
  QFrame* panelUserBp = nullptr;
  QLabel* lbUserProcess = nullptr;
  QLineEdit* txtUserProcess = nullptr;
  QLabel* lbPassWordProcess = nullptr;
  QLineEdit* txtPwdProcess = nullptr;
  QGroupBox* frameTrace = nullptr;
  QCheckBox* chkGraphicTrace = nullptr;
  QCheckBox* chkTextTrace = nullptr;
  QLabel* lbTimeExpired = nullptr;
  QDoubleSpinBox* pvTimeExpires = nullptr;
  QLabel* lbUnit = nullptr;
  QComboBox* cmbUnit = nullptr;
  // Page 6.
  QFrame* panelSoapSetting = nullptr;
  QCheckBox* chkProxySetting = nullptr;
  QGroupBox* frameProxySetting = nullptr;
  QLabel* lbTimeOut = nullptr;
  QDoubleSpinBox* pvTimeOut = nullptr;
  QLabel* lbTimeOut2 = nullptr;
  QCheckBox* chkUseSSL = nullptr;
  QCheckBox* chkUseProxy = nullptr;
  QLabel* lbProxyServer = nullptr;
  QLineEdit* txtProxyServer = nullptr;
  QLabel* lbProxyPort = nullptr;
  QLineEdit* txtProxyPort = nullptr;
  QLabel* lbProxyUser = nullptr;
  QLineEdit* txtProxyUser = nullptr;
  QLabel* lbProxyPassword = nullptr;
  QLineEdit* txtProxyPassword = nullptr;

 protected:
  void LoadData() override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;

 private:
  enum Page { kConnect, kProcess, kLaunchMapping, kReturnMapping, kUser, kSoap };

  QWidget& AddPage(const char* pName);
  void BuildFrame();
  void BuildUserPage(QWidget& pPage);
  void BuildSoapPage(QWidget& pPage);
  void ShowPage(int pPage);
  // The info line of the page shown.
  void ShowInfo();
  // The failing texts of the page's checks, in the page's order; empty when all passed.
  std::vector<std::string> FailedChecks(int pPage) const;
  void Refuse(const std::string& pText) const;
  // The first pass from page 2: the launch definition and the launched version's attributes.
  void ReadDestination();
  // The launched version's attribute container, read from the server.
  xml::Node FetchDestinationAttributes() const;
  void Finish();
  void EnableProxySettings(bool pEnabled);
  void EnableProxyServer(bool pEnabled);

  kit::PluginState& state_;
  LaunchConnection connection_;
  WizardTexts texts_;
  std::unique_ptr<ConnectPage> connectPage_;
  ProcessPage* processPage_ = nullptr;
  std::unique_ptr<MappingPage> launchPage_;
  std::unique_ptr<MappingPage> returnPage_;
  std::unique_ptr<::DspIntProcess> definition_;
  std::string EvalCode_;
  bool destinationPending_ = true;
  bool returnListsPending_ = true;
  // Another process or version was chosen after the first pass: the next Next from page 2 reads
  // the new version's attributes again.
  bool destinationStale_ = false;
};

}  // namespace VireoLaunch
