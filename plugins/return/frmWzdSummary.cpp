#include "frmWzdSummary.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

#include "ReturnWizard.h"
#include "com/com_error.h"
#include "com/location.h"
#include "dialog_controls.h"
#include "kit/General.h"
#include "kit/PluginState.h"
#include "kit/XmlFncs.h"
#include "page_support.h"

namespace VireoReturn {

namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;

constexpr const char* kSection = "frmWzdSummary";
constexpr const char* kTemplate = "VireoReturnScript.xml";
// OLE_E_CANT_BINDTOSOURCE: the template could not be read.
constexpr int32_t kCantBindToSource = -2147221494;

QFrame* MakePanel(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  auto* panel = MakeControl<QFrame>(pName, pParent, pGeometry);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  return panel;
}

}  // namespace

frmWzdSummary::frmWzdSummary(kit::PluginState& pState, QWidget* pParent)
    : FrameDialog(kSection, kWizardTitle, QSize(500, 355), pParent), state_(pState) {
  BuildTitle();
  BuildData();
  cmdBack = MakeCaptioned<QPushButton>("cmdBack", "<< &Back", *this, QRect(239, 325, 85, 25));
  cmdFinish = MakeCaptioned<QPushButton>("cmdFinish", "&Finish", *this, QRect(324, 325, 85, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(409, 325, 85, 25));
  for (QPushButton* button : {cmdBack, cmdFinish, cmdCancel}) button->setFont(Verdana());
  cmdFinish->setDefault(true);
  connect(cmdBack, &QPushButton::clicked, this, &frmWzdSummary::cmdBack_Click);
  connect(cmdFinish, &QPushButton::clicked, this, &frmWzdSummary::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmWzdSummary::reject);
  Form_Load();
}

void frmWzdSummary::BuildTitle() {
  panelTitle = MakePanel("panelTitle", *this, QRect(0, 20, 500, 56));
  lblTitle = MakeCaptioned<QLabel>("lblTitle", "Summary", *panelTitle, QRect(14, 9, 442, 15));
  lblTitle->setFont(Verdana(8.25, true));
  lblOperationDescription = MakeCaptioned<QLabel>("lblOperationDescription", "Review your settings",
                                                  *panelTitle, QRect(24, 25, 432, 26));
  lblOperationDescription->setFont(Verdana());
  Image1 = MakeControl<QLabel>("Image1", *panelTitle, QRect(460, 14, 32, 32));
  Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
}

void frmWzdSummary::BuildData() {
  panelData = MakePanel("panelData", *this, QRect(0, 76, 500, 246));
  rtfSummary = MakeControl<QTextEdit>("rtfSummary", *panelData, QRect(14, 13, 472, 183));
  rtfSummary->setAcceptRichText(false);
  rtfSummary->setLineWrapMode(QTextEdit::NoWrap);
  rtfSummary->setFont(QFont("Courier New"));
  lblMsg = MakeCaptioned<QLabel>("lblMsg",
                                 "Click Finish to accept these settings and begin generating this report.",
                                 *panelData, QRect(14, 204, 470, 28));
  lblMsg->setFont(Verdana());
  lblMsg->setWordWrap(true);
  SSFrame1 = MakeLine("SSFrame1", *panelData, QRect(0, 244, 511, 2), QFrame::HLine);
}

// After the texts the frame applies: the skin, the fixed caption, then the template's script. An error stops
// the load there; the page is still shown.
void frmWzdSummary::LoadData() {
  Handling(*this, "  frmWzdSummary.Form_Load() ", [&] {
    ChangeSettings();
    setWindowTitle(QString(" ") + kWizardTitle);
    Cancelo = false;
    LibraryWizard().sWizardScript = GenerateScript();
  });
}

std::optional<prefs::WindowTexts> frmWzdSummary::ReadTexts() const {
  const WizardValues& values = LibraryWizard();
  return kit::General::ReadWindowTexts(values.sWizardLanguageId, values.sWizardLanguagePath, kSection);
}

std::vector<dialogs::TextItem> frmWzdSummary::TextItems() {
  std::vector<dialogs::TextItem> items;
  for (const char* name :
       {"lblTitle", "lblOperationDescription", "lblMsg", "cmdBack", "cmdFinish", "cmdCancel"})
    items.push_back({dialogs::TextKind::Text, name});
  return items;
}

void frmWzdSummary::ChangeSettings() {
  if (!state_.oSkin) return;
  const cSkin& skin = *state_.oSkin;
  PaintSkinColour(skin, kit::General::GetFormBackColor, {this, panelData}, {QPalette::Window});
  PaintSkinColour(skin, kit::General::GetColorFont, {lblMsg, panelData, cmdBack, cmdCancel, cmdFinish, this},
                  {QPalette::WindowText, QPalette::ButtonText});
  PaintSkinColour(skin, kit::General::GetButtonBackColor, {cmdBack, cmdCancel, cmdFinish},
                  {QPalette::Button});
}

std::string frmWzdSummary::GenerateScript() {
  return com::WithLocation(" frmWzdSummary.GenerateScript() ", [&] {
    const std::string path = state_.strPathData + "/" + kTemplate;
    xml::Document dom;
    if (!dom.load(path))
      throw com::ComError(kCantBindToSource, "Path " + path + "\r\n" + kit::XmlFncs::xmlDomErrGet(&dom), "");
    oNodeScript = dom.documentElement().cloneNode(true);
    const std::string script =
        kit::XmlFncs::xmlNodeValueGet(oNodeScript, "Script", kit::XmlFncs::Password::AsStored);
    rtfSummary->setPlainText(QString::fromStdString(script));
    oNodeScript = xml::Node();
    return script;
  });
}

bool frmWzdSummary::CheckAndWrite() {
  return Handling(*this, "  frmWzdSummary.cmdFinish_Click() ",
                  [&] { CodeScript = rtfSummary->toPlainText().toStdString(); });
}

void frmWzdSummary::reject() {
  Handling(*this, "  frmWzdSummary.cmdCancel_Click() ", [&] {
    Cancelo = true;
    FrameDialog::reject();
  });
}

void frmWzdSummary::cmdBack_Click() {
  Handling(*this, "  frmWzdSummary.cmdBack_Click() ", [&] {
    hide();
    rtfSummary->clear();
    PresionoBack = true;
    if (Back) Back();
  });
}

}  // namespace VireoReturn
