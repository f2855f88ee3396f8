/*
 * Asks which file a template uses and hands the answer to the wizard. The constructor builds the
 * controls, LoadData fills them from the selected row, cmdFile_Click lets the user pick a file,
 * and CheckAndWrite passes the result on.
 */
#include "frmTemplate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <optional>

#include "qt/dialogs/dialog_controls.h"
#include "ui/ui_services.h"
#include "wizard_window.h"

namespace styler {

frmTemplate::frmTemplate(WizardWindow& pWizard, ui::UiServices* pUi, std::string pModeForm,
                         std::string pTemplateName, std::string pTemplateFile, QWidget* pParent)
    : NameDialog({"frmTemplate",
                  "Template",
                  QSize(340, 150),
                  "PanelTemplate",
                  "MsgFileEnpty",
                  {"lbTemplateName", "lbWordFile", "chkModel"},
                  {"lbTemplateName", "chkModel"},
                  {"lbTemplateName", "lbWordFile", "chkModel"}},
                 pWizard, pUi, std::move(pModeForm), pParent),
      TemplateName(std::move(pTemplateName)),
      TemplateFile(std::move(pTemplateFile)) {
  lbTemplateName = AddLabel("lbTemplateName", "Template Name", QRect(8, 10, 100, 20));
  txtTemplateName = AddText("txtTemplateName", QRect(110, 8, 214, 22));
  lbWordFile = AddLabel("lbWordFile", "Word File", QRect(8, 38, 100, 20));
  txtFile = AddText("txtFile", QRect(110, 36, 186, 22));
  cmdFile = dialogs::MakeControl<QPushButton>("cmdFile", *Panel(), QRect(300, 36, 24, 22));
  cmdFile->setText("...");
  chkModel = dialogs::MakeControl<QCheckBox>("chkModel", *Panel(), QRect(110, 62, 214, 20));
  chkModel->setText("From Model ...");
  connect(cmdFile, &QPushButton::clicked, this, &frmTemplate::cmdFile_Click);
  // Comes last because LoadData writes into the controls made above; called from the base's
  // constructor, it could not reach this class's overrides yet.
  Form_Load();
}

void frmTemplate::LoadData() {
  Handling("Form_Load", [&] {
    if (ModeForm != "ASIGN") return;
    txtTemplateName->setText(QString::fromStdString(TemplateName));
    // The template's name is fixed by the selected row; only its file can be changed here.
    txtTemplateName->setEnabled(false);
    txtFile->setText(QString::fromStdString(TemplateFile));
  });
}

bool frmTemplate::CheckAndWrite() {
  // Becomes true only after the wizard call has returned, so an empty file name or an error on the
  // way gives false.
  bool accepted = false;
  Handling("cmdOk_Click", [&] {
    if (!Filled(*txtFile)) return;
    if (ModeForm == "ASIGN")
      Wizard().AsignFileToTemplate(Typed(*txtTemplateName), Typed(*txtFile),
                                   chkModel->checkState() != Qt::Unchecked);
    accepted = true;
  });
  return accepted;
}

void frmTemplate::cmdFile_Click() {
  Handling("cmdFile_Click", [&] {
    if (!Ui()) return;
    ui::FileChoice choice;
    // The selected key doubles as a relative path: with "EN/Basic" the choice starts in "EN/Basic"
    // below the templates folder.
    choice.folder = Wizard().TemplatesPath() + "/" + Wizard().SelectedNodeKey();
    choice.fileName = Typed(*txtFile);
    const std::optional<std::string> chosen = Ui()->ChooseOpenFile(choice);
    // Cancelling leaves the typed name untouched.
    if (!chosen) return;
    // Only the last path component is kept, so ".../Basic/Cover.docx" becomes "Cover.docx".
    const std::string name = std::filesystem::path(*chosen).filename().string();
    if (!name.empty()) txtFile->setText(QString::fromStdString(name));
  });
}

}  // namespace styler
