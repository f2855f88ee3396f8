#pragma once

#include <cstdint>
#include <string>

#include "dialog_settings.h"
#include "frame_dialog.h"
#include "repository_busy.h"
#include "server_call.h"
#include "xml/xml.h"

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class cProcesses;
class cSinchronize;

namespace replay {
class TraceCtl;
}
namespace ui {
class UiServices;
}

// The preview of a published process version in the launch wizards: the window fetches the
// version from the repository through the caller's connected synchronisation object, draws its
// top net in the trace control, shows the identifier, description and documentation of each
// activity the user clicks and returns the initial activity the user accepts with OK. The
// caller sets the four inputs, shows the window modally and, when OkAction is true, reads the
// chosen activity. A version that cannot be read is reported and closes the window. The version
// is fetched off the user-interface thread: the window keeps painting with its progress moving,
// and Cancel (Escape, the close) gives the fetch up at once.
class frmPreviewProcess : public dialogs::FrameDialog {
 public:
  // `pLanguageId` is the plug-in's interface language: the name of its file in
  // `pLanguagesFolder` and the language of the descriptions shown. Boxes go through `pUi`.
  frmPreviewProcess(cSinchronize& pSinchronize, std::string pLanguageId, std::string pLanguagesFolder,
                    ui::UiServices* pUi, QWidget* pParent = nullptr);
  ~frmPreviewProcess() override;

  // Set by the caller before showing the window.
  int32_t BusinessProcessId = 0;
  std::string BusinessProcessDesc;
  int32_t VersionId = 0;
  std::string ProfileToValidateTraceRight;
  // Read by the caller after the window closed.
  int32_t ActId = 0;
  std::string ActDesc;
  int32_t SubProId = 0;
  bool OkAction = false;

  // The language texts; empty without a language file.
  std::string msgActivityInval;
  std::string msgNotActivitySelect;
  std::string msgTitle;
  std::string msgProgress;
  std::string msgNoProcess;
  std::string msgFetchError;

  replay::TraceCtl* Trace = nullptr;
  QFrame* panelBusinessProcess = nullptr;
  QLabel* lbBusinessProcess = nullptr;
  QFrame* panelActivity = nullptr;
  QLabel* lbActDescription = nullptr;
  QLineEdit* txtActId = nullptr;
  QLineEdit* txtActDesc = nullptr;
  QLabel* lbActDocumentation = nullptr;
  QTextEdit* rtfActDoc = nullptr;
  QLabel* lbNotIntialAct = nullptr;
  QProgressBar* PanelProgress = nullptr;
  QTimer* tmrSyncro = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

  // Gives a fetch still waiting for the server up first.
  void reject() override;
  // True while the window waits for the server.
  bool Waiting() const { return server_.Busy(); }

 protected:
  // The first showing fetches the version and draws its top net; later ones change nothing.
  void showEvent(QShowEvent* event) override;
  void LoadData() override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  // Accepts only an initial activity: otherwise the reason is shown and the window stays open.
  bool CheckAndWrite() override;

 private:
  void BuildActivityPanel();
  void Form_Activate();
  void FetchDefinition();
  void DefinitionFetched(const std::shared_ptr<cProcesses>& pAnswer);
  void SetBusy(bool pBusy);
  void ReportFetchError(const com::ComError& pError);
  void CloseForNoProcess();
  void DrawNet(int32_t pNetId);
  void Trace_GoToNet(int32_t pNetId);
  void Trace_EntityClick(int32_t pNetId, int32_t pEntityId, const std::string& pEntityType);
  void ClearActivity();
  void Critical(const std::string& pText) const;

  cSinchronize& oSinchronize_;
  std::string languageId_;
  std::string languagesFolder_;
  ui::UiServices* ui_ = nullptr;
  std::string warningText_;
  xml::Node oDefinition_;
  bool firstActivation_ = true;
  bool activityValid_ = false;
  VireoStudio::WaitingWindow waiting_;
  VireoStudio::ServerCall server_{*this};
};
