// The test plug-in with a window: ShowForm shows a modal dialog whose controls a driver sets and
// presses by name, and GetData answers what they held (test_plugins.h tells the answer).
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "com/DispatcherNotifier.h"
#include "com/cFormEngine.h"
#include "dialog_ui.h"
#include "ui/ui_services.h"
#include "xml/xml.h"

namespace {

// What the window held when it closed.
struct DialogAnswer {
  // The defaults are what GetData reports when ShowForm has not run: Result 0, Keep "0" and empty
  // texts.
  int result = 0;
  std::string name;
  std::string kind;
  bool keep = false;
  std::string asked;
};

// The dialog goes last into the control's constructor, which makes it the Qt parent and so the
// owner that deletes the control. A layout must already be set, because its pointer is used
// unchecked here.
template <class Control, class... Args>
Control* Make(QDialog& dialog, const char* name, Args&&... args) {
  auto* control = new Control(std::forward<Args>(args)..., &dialog);
  control->setObjectName(name);
  dialog.layout()->addWidget(control);
  return control;
}

// Asks through the user-interface seam whether to keep the name, as the plug-ins' boxes do.
std::string Ask() {
  ui::UiServices* services = dialogs::CurrentUiServices();
  // "none" keeps a missing seam apart from an empty `asked`, which means that cmdAsk was never
  // pressed.
  if (!services) return "none";
  const ui::Answer answer = services->Ask("Test dialog", "Keep the name?", ui::Buttons::YesNo);
  return answer == ui::Answer::Yes ? "yes" : "no";
}

// Runs the dialog to its end and copies the values out while the controls still exist; they are
// destroyed with the local dialog on return.
DialogAnswer ShowDialog() {
  QDialog dialog;
  dialog.setObjectName("frmTestDialog");
  dialog.setLayout(new QVBoxLayout);
  auto* name = Make<QLineEdit>(dialog, "txtName");
  auto* kind = Make<QComboBox>(dialog, "cmbKind");
  kind->addItems({"First", "Second"});
  auto* keep = Make<QCheckBox>(dialog, "chkKeep", "Keep");
  DialogAnswer answer;
  // Asking leaves the dialog open, and a later press overwrites the earlier reply.
  QObject::connect(Make<QPushButton>(dialog, "cmdAsk", "Ask"), &QPushButton::clicked,
                   [&] { answer.asked = Ask(); });
  QObject::connect(Make<QPushButton>(dialog, "cmdOk", "OK"), &QPushButton::clicked, &dialog,
                   &QDialog::accept);
  QObject::connect(Make<QPushButton>(dialog, "cmdCancel", "Cancel"), &QPushButton::clicked, &dialog,
                   &QDialog::reject);
  // Anything but an accept counts as 0, so closing the window without a button gives the same
  // result as Cancel.
  answer.result = dialogs::ExecModal(dialog) == QDialog::Accepted ? 1 : 0;
  // The fields are read after Cancel too, so a test can see what was typed into a dismissed
  // dialog.
  answer.name = name->text().toStdString();
  answer.kind = kind->currentText().toStdString();
  answer.keep = keep->isChecked();
  return answer;
}

class TestDialogEngine : public cFormEngine {
 public:
  void SetPathData(const std::string&) override {}
  bool LoadForm(std::shared_ptr<DispatcherNotifier> pNotifier, const xml::Node&,
                std::shared_ptr<const cSkin>) override {
    notifier_ = std::move(pNotifier);
    return true;
  }
  void SetData(const std::string&) override {}

  void ShowForm() override {
    // The answer is stored before the notifier is called, so a handler that calls GetData from
    // within ButtonClick already gets this run's values.
    answer_ = ShowDialog();
    if (notifier_) notifier_->ButtonClick(answer_.result);
  }

  // Typing "Ann", picking Second, ticking Keep and pressing OK gives Result 1 beside Name="Ann"
  // Kind="Second" Keep="1" Asked="".
  std::string GetData() override {
    xml::Document document;
    xml::Node root = document.setDocumentElement(document.createElement("DataExchange"));
    root.appendChild(document.createElement("Definition"))
        .appendChild(document.createElement("Result"))
        .setText(std::to_string(answer_.result));
    xml::Node held = root.appendChild(document.createElement("TestDialog"));
    held.setAttribute("Name", answer_.name);
    held.setAttribute("Kind", answer_.kind);
    held.setAttribute("Keep", answer_.keep ? "1" : "0");
    held.setAttribute("Asked", answer_.asked);
    return root.xml();
  }

 private:
  std::shared_ptr<DispatcherNotifier> notifier_;
  DialogAnswer answer_;
};

}  // namespace

FLOWQUILL_FORM_ENGINE_PLUGIN(TestDialogEngine)
