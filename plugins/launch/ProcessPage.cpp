/*
 * Builds the process page's read-only boxes and two Select buttons and runs the modal windows
 * behind them. A click passes through ShowingErrors into its handler, which opens a window over
 * the shared connection and, once accepted, writes the result both to `selection` and to the
 * boxes. The activity handler reads the process, version and profile back from the boxes rather
 * than from `selection`, so both have to change together. The two free functions at the top serve
 * the expiry-unit combo from one table.
 */
#include "ProcessPage.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "LaunchConnection.h"
#include "WizardTexts.h"
#include "com/com_error.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "frmManageProcessLaunch.h"
#include "frmPreviewProcess.h"
#include "kit/ErrorBoxes.h"
#include "kit/PluginState.h"
#include "ui/ui_services.h"

namespace VireoLaunch {

namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;

constexpr const char* kPage = " frmWizardNuevo.";

// A row's position is its combo index, so list and codes agree only through this order: index 1
// shows the text of "labelMinute" and gives "n", while "m" belongs to the month at index 5.
struct ExpiryUnit {
  const char* key;
  const char* code;
};
constexpr std::array<ExpiryUnit, 8> kUnits = {{{"labelSecond", "s"},
                                               {"labelMinute", "n"},
                                               {"labelHour", "h"},
                                               {"labelDay", "d"},
                                               {"labelWeek", "w"},
                                               {"labelMonth", "m"},
                                               {"labelQuarter", "q"},
                                               {"labelYear", "y"}}};

// Read-only for the user; setText from the handlers still works, so the boxes hold only what an
// accepted choice put there.
QLineEdit* Box(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  auto* box = MakeControl<QLineEdit>(pName, pParent, pGeometry);
  box->setReadOnly(true);
  return box;
}

// An empty text still gives one blank. The numeric ids are set without it, as they are read back
// as numbers.
QString Blanked(const std::string& pText) { return QString::fromStdString(" " + pText); }

}  // namespace

void FillComboUnit(QComboBox& pUnits, const WizardTexts& pTexts) {
  pUnits.clear();
  for (const ExpiryUnit& unit : kUnits) pUnits.addItem(QString::fromStdString(pTexts.Text(unit.key)));
  // Qt selects the first item added to an empty combo, so the selection has to be taken away after
  // the loop.
  pUnits.setCurrentIndex(-1);
}

// A combo without a selection reports -1 and so gives ""; 3 gives "d" and 8, one past the table,
// gives "" again.
std::string FormatUnit(int16_t pIndex) {
  if (pIndex < 0 || pIndex >= static_cast<int16_t>(kUnits.size())) return {};
  return kUnits[static_cast<size_t>(pIndex)].code;
}

// The page is the QObject parent and deletes this object with itself. The connection, state and
// texts are kept as references and must outlive it.
ProcessPage::ProcessPage(QWidget& pPage, LaunchConnection& pConnection, kit::PluginState& pState,
                         const WizardTexts& pTexts)
    : QObject(&pPage), page_(pPage), connection_(pConnection), state_(pState), texts_(pTexts) {
  panelBP = MakeControl<QFrame>("panelBP", pPage, QRect(0, 0, 470, 150));
  panelBP->setFrameShape(QFrame::StyledPanel);
  lbBusinessProcess =
      MakeCaptioned<QLabel>("lbBusinessProcess", " Business Process :", *panelBP, QRect(8, 12, 130, 20));
  txtBusinessProcess = Box("txtBusinessProcess", *panelBP, QRect(140, 10, 240, 22));
  txtPngId = Box("txtPngId", *panelBP, QRect(386, 10, 74, 22));
  lbVersion = MakeCaptioned<QLabel>("lbVersion", " Version :", *panelBP, QRect(8, 42, 130, 20));
  txtVersion = Box("txtVersion", *panelBP, QRect(140, 40, 240, 22));
  txtVerId = Box("txtVerId", *panelBP, QRect(386, 40, 74, 22));
  lbOrganization =
      MakeCaptioned<QLabel>("lbOrganization", " Organization / UO :", *panelBP, QRect(8, 72, 130, 20));
  txtOrgUo = Box("txtOrgUo", *panelBP, QRect(140, 70, 320, 22));
  lbProfile = MakeCaptioned<QLabel>("lbProfile", " Profile :", *panelBP, QRect(8, 102, 130, 20));
  txtProfile = Box("txtProfile", *panelBP, QRect(140, 100, 240, 22));
  cmdSelectBusinessProcess =
      MakeCaptioned<QPushButton>("cmdSelectBusinessProcess", "Select", *panelBP, QRect(386, 99, 74, 25));

  panelActivity = MakeControl<QFrame>("panelActivity", pPage, QRect(0, 158, 470, 80));
  panelActivity->setFrameShape(QFrame::StyledPanel);
  lbInitialActivity =
      MakeCaptioned<QLabel>("lbInitialActivity", " Inital Activity :", *panelActivity, QRect(8, 12, 130, 20));
  txtActId = Box("txtActId", *panelActivity, QRect(140, 10, 74, 22));
  txtActDesc = Box("txtActDesc", *panelActivity, QRect(140, 40, 320, 22));
  cmdSelectInitialActivity =
      MakeCaptioned<QPushButton>("cmdSelectInitialActivity", "Select", *panelActivity, QRect(386, 9, 74, 25));

  // With `this` as context object, Qt drops the connection when this object goes, so the lambda
  // cannot run on a dead one.
  connect(cmdSelectBusinessProcess, &QPushButton::clicked, this, [this] {
    ShowingErrors("cmdSelectBusinessProcess_Click", [&] { cmdSelectBusinessProcess_Click(); });
  });
  connect(cmdSelectInitialActivity, &QPushButton::clicked, this, [this] {
    ShowingErrors("cmdSelectInitialActivity_Click", [&] { cmdSelectInitialActivity_Click(); });
  });
}

void ProcessPage::cmdSelectBusinessProcess_Click() {
  frmManageProcess browser(Connected(), state_, dialogs::CurrentUiServices(), &page_);
  browser.exec();
  if (!browser.OkActions) return;
  // Has to be worked out before `selection` is overwritten below. Going from process 12, version 3
  // to version 4 counts as another; a new organisation or profile alone does not and keeps the
  // initial activity.
  const bool another =
      browser.PngId != selection.SelectedPngId || browser.VersionId != selection.SelectedVersionId;
  selection.SelectedPngId = browser.PngId;
  selection.SelectedVersionId = browser.VersionId;
  selection.SelectedOrgId = browser.OrgId;
  selection.SelectedUoId = browser.UoId;
  selection.SelectedPrfId = browser.ProfileId;
  txtPngId->setText(QString::number(browser.PngId));
  txtBusinessProcess->setText(Blanked(browser.PngDesc));
  txtVerId->setText(QString::number(browser.VersionId));
  txtVersion->setText(Blanked(browser.VersionDesc));
  txtOrgUo->setText(Blanked(browser.OrgId + " - " + browser.OrgDesc + " - " + browser.UoId));
  txtProfile->setText(Blanked(browser.ProfileId));
  if (!another) return;
  ClearInitialActivity();
  // Runs last, so the callback already finds the new ids in `selection` and no initial activity.
  if (onProcessChanged) onProcessChanged();
}

// Raises instead of returning null, so a handler stops here before its window is built.
cSinchronize& ProcessPage::Connected() const {
  cSinchronize* connected = connection_.Sinchronize();
  if (connected == nullptr) com::Raise(com::kObjectNotSet);
  return *connected;
}

// Ids and boxes are emptied together; the sub-process id has no box of its own.
void ProcessPage::ClearInitialActivity() {
  selection.InitialActId = 0;
  selection.InitialSubProId = 0;
  txtActId->clear();
  txtActDesc->clear();
}

// The version's message wins when both ids are missing.
void ProcessPage::cmdSelectInitialActivity_Click() {
  std::string message;
  if (txtPngId->text().isEmpty()) message = texts_.Text("msgNoPngId");
  if (txtVerId->text().isEmpty()) message = texts_.Text("msgNoVersionId");
  if (!message.empty()) return Refuse(message);
  frmPreviewProcess preview(Connected(), state_.strLanguageId, state_.strPathData + "/languages",
                            dialogs::CurrentUiServices(), &page_);
  // The preview's inputs have to be set before exec(), which returns only when the window closes.
  preview.BusinessProcessId = txtPngId->text().toInt();
  preview.BusinessProcessDesc = txtBusinessProcess->text().toStdString();
  preview.VersionId = txtVerId->text().toInt();
  preview.ProfileToValidateTraceRight = txtProfile->text().toStdString();
  preview.exec();
  // A cancelled preview leaves the earlier activity as it was.
  if (!preview.OkAction) return;
  selection.InitialActId = preview.ActId;
  selection.InitialSubProId = preview.SubProId;
  txtActId->setText(QString::number(preview.ActId));
  txtActDesc->setText(Blanked(preview.ActDesc));
}

// Without user-interface services no box appears and the handler just ends.
void ProcessPage::Refuse(const std::string& pText) const {
  if (ui::UiServices* services = dialogs::CurrentUiServices())
    services->Inform(texts_.Text("msgTitle"), pText, ui::Icon::Critical);
}

// The routine is reported with its page, as in " frmWizardNuevo.cmdSelectBusinessProcess_Click()
// ".
void ProcessPage::ShowingErrors(const char* pRoutine, const std::function<void()>& pBody) {
  kit::ShowingErrors(state_, kPage + std::string(pRoutine) + "() ", texts_.Text("msgTitle"), pBody);
}

}  // namespace VireoLaunch
