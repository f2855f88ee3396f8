#include "frmWzdWelcome.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ReturnWizard.h"
#include "dialog_controls.h"
#include "kit/General.h"
#include "kit/PluginState.h"
#include "page_support.h"

namespace VireoReturn {

namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;

constexpr const char* kSection = "frmWzdWelcome";

}  // namespace

frmWzdWelcome::frmWzdWelcome(kit::PluginState& pState, QWidget* pParent)
    : FrameDialog(kSection, kWizardTitle, QSize(500, 355), pParent), state_(pState) {
  BuildPanel();
  cmdNext = MakeCaptioned<QPushButton>("cmdNext", "&Next >>", *this, QRect(324, 325, 85, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(409, 325, 85, 25));
  for (QPushButton* button : {cmdNext, cmdCancel}) button->setFont(Verdana());
  cmdNext->setDefault(true);
  connect(cmdNext, &QPushButton::clicked, this, &frmWzdWelcome::cmdNext_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmWzdWelcome::reject);
  Form_Load();
}

void frmWzdWelcome::BuildPanel() {
  panelDocumentation = MakeControl<QFrame>("panelDocumentation", *this, QRect(0, 20, 500, 302));
  panelDocumentation->setFrameStyle(QFrame::Panel | QFrame::Raised);
  picWelcome = MakeControl<QLabel>("picWelcome", *panelDocumentation, QRect(8, 8, 150, 286));
  picWelcome->setAlignment(Qt::AlignCenter);
  picWelcome->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(64, 64));
  SSFrame2 = MakeLine("SSFrame2", *panelDocumentation, QRect(165, -1, 2, 303), QFrame::VLine);
  SSFrame1 = MakeLine("SSFrame1", *panelDocumentation, QRect(-1, 300, 550, 2), QFrame::HLine);
  lblTitle =
      MakeCaptioned<QLabel>("lblTitle", "Welcome to Wizard", *panelDocumentation, QRect(179, 30, 308, 50));
  lblTitle->setWordWrap(true);
  lblTitle->setFont(Verdana(14.25));
  lblDescription = MakeCaptioned<QLabel>("lblDescription", "This Wizard make something", *panelDocumentation,
                                         QRect(179, 85, 308, 146));
  lblInstructions = MakeCaptioned<QLabel>("lblInstructions", "Click Next to Procced or Cancel to Exit.",
                                          *panelDocumentation, QRect(179, 235, 308, 28));
  for (QLabel* label : {lblDescription, lblInstructions}) {
    label->setFont(Verdana());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
}

// After the texts the frame applies: the tool tips, the skin, then the fixed caption.
void frmWzdWelcome::LoadData() {
  Handling(*this, "  frmWzdWelcome.Form_Load() ", [&] {
    if (const std::optional<prefs::WindowTexts> texts = ReadTexts()) {
      const std::string missing = prefs::MissingText(LibraryWizard().sWizardLanguageId);
      for (QPushButton* button : {cmdCancel, cmdNext}) {
        const std::string tip = texts->Text(button->objectName().toStdString() + "ToolTip");
        if (tip != missing) button->setToolTip(QString::fromStdString(tip));
      }
    }
    ChangeSettings();
    setWindowTitle(QString(" ") + kWizardTitle);
  });
}

std::optional<prefs::WindowTexts> frmWzdWelcome::ReadTexts() const {
  const WizardValues& values = LibraryWizard();
  return kit::General::ReadWindowTexts(values.sWizardLanguageId, values.sWizardLanguagePath, kSection);
}

std::vector<dialogs::TextItem> frmWzdWelcome::TextItems() {
  std::vector<dialogs::TextItem> items;
  for (const char* name : {"lblTitle", "lblDescription", "lblInstructions", "cmdCancel", "cmdNext"})
    items.push_back({dialogs::TextKind::Text, name});
  return items;
}

void frmWzdWelcome::ChangeSettings() {
  if (!state_.oSkin) return;
  const cSkin& skin = *state_.oSkin;
  PaintSkinColour(skin, kit::General::GetFormBackColor, {this}, {QPalette::Window});
  PaintSkinColour(skin, kit::General::GetTabBackColor, {this, panelDocumentation}, {QPalette::Window});
  PaintSkinColour(skin, kit::General::GetColorFont,
                  {lblDescription, lblInstructions, lblTitle, cmdCancel, cmdNext, this},
                  {QPalette::WindowText, QPalette::ButtonText});
  PaintSkinColour(skin, kit::General::GetButtonBackColor, {cmdCancel, cmdNext}, {QPalette::Button});
}

void frmWzdWelcome::cmdNext_Click() {
  Handling(*this, "  frmWzdWelcome.cmdNext_Click() ", [&] {
    if (Next) Next();
  });
}

}  // namespace VireoReturn
