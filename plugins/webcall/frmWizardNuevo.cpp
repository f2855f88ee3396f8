#include "frmWizardNuevo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialog_controls.h"
#include "dialog_ui.h"
#include "kit/General.h"
#include "kit/PluginState.h"

namespace VireoWebCall {

namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;

constexpr const char* kSection = "frmWizardNuevo";

}  // namespace

frmWizardNuevo::frmWizardNuevo(kit::PluginState& pState, QWidget* pParent)
    : FrameDialog("frmWizardNuevo", "Web Service Wizard", QSize(560, 380), pParent), state_(pState) {
  lblEvalCode = MakeCaptioned<QLabel>("lblEvalCode", "Script", *this, QRect(8, 28, 300, 18));
  txtEvalCode = MakeControl<QPlainTextEdit>("txtEvalCode", *this, QRect(8, 46, 544, 140));
  lblDefinition =
      MakeCaptioned<QLabel>("lblDefinition", "Web service definition (XML)", *this, QRect(8, 192, 300, 18));
  txtDefinition = MakeControl<QPlainTextEdit>("txtDefinition", *this, QRect(8, 210, 544, 130));
  cmdFinish = MakeCaptioned<QPushButton>("cmdFinish", "&Finish", *this, QRect(384, 348, 80, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(472, 348, 80, 25));
  connect(cmdFinish, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmWizardNuevo::reject);
  Form_Load();
}

// Finish takes the script and, when one is typed, the definition, which must be one
// `Definition` element; otherwise the window stays with a notice.
bool frmWizardNuevo::CheckAndWrite() {
  const std::string definition = txtDefinition->toPlainText().trimmed().toStdString();
  if (!definition.empty()) {
    xml::Document parsed;
    if (!parsed.loadXML(definition) || parsed.documentElement().nodeName() != "Definition") {
      dialogs::InformRefusal(*this,
                             msgDefinitionInvalid_.empty() ? "The definition must be one Definition element."
                                                           : msgDefinitionInvalid_,
                             *txtDefinition);
      return false;
    }
    definition_ = std::move(parsed);
    pubNodeDefinition = definition_.documentElement();
  }
  EvalCode_ = txtEvalCode->toPlainText().replace('\n', "\r\n").toStdString();
  return true;
}

void frmWizardNuevo::Unload() {
  if (isVisible()) done(QDialog::Rejected);
  hide();
}

std::optional<prefs::WindowTexts> frmWizardNuevo::ReadTexts() const {
  return kit::General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, kSection);
}

std::vector<dialogs::TextItem> frmWizardNuevo::TextItems() {
  using dialogs::TextKind;
  return {{TextKind::Text, "lblEvalCode"},
          {TextKind::Text, "lblDefinition"},
          {TextKind::Text, "cmdFinish"},
          {TextKind::Text, "cmdCancel"},
          {TextKind::Message, "msgDefinitionInvalid", &msgDefinitionInvalid_}};
}

}  // namespace VireoWebCall
