/*
 * Runs the modal text prompt. ShowInputBox sets the text, title, prompt and allowed characters
 * before exec, because the first show copies them into the controls and later calls of the setters
 * do not reach those. From then on each edit passes through txtTexto_Change into texto_ and on to
 * HabilitarOk. Both buttons and reject end in Close, which records the outcome and hides the
 * window, after which the caller reads Cancelado and Texto.
 */
#include "frmInputDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "FormEx.h"
#include "General.h"
#include "box_frame.h"
#include "cCustomize.h"
#include "caption_bar.h"
#include "com/convert.h"
#include "com/location.h"
#include "dialog_place.h"
#include "fadeable_widget.h"

namespace General = VireoStudio::General;

namespace {

constexpr int kWidth = 403;
constexpr int kHeight = 133;
constexpr int kCloseSpeed = 250;

// Accepts a text only when every character of it is one of the allowed ones, so a refused
// character can be neither typed nor pasted.
class AllowedCharsValidator : public QValidator {
 public:
  AllowedCharsValidator(const QString& allowed, QObject* parent) : QValidator(parent), allowed_(allowed) {}

  // With "0123" allowed, "12" is acceptable and "1x" is invalid, which makes the line edit refuse
  // the change. An empty text is acceptable here, so the user can clear the field; HabilitarOk
  // deals with blank texts.
  State validate(QString& input, int&) const override {
    for (const QChar c : input)
      if (!allowed_.contains(c)) return Invalid;
    return Acceptable;
  }

 private:
  QString allowed_;
};

}  // namespace

frmInputDialog::frmInputDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmInputDialog");
  setWindowFlag(Qt::FramelessWindowHint);
  setModal(true);
  setFixedSize(kWidth, kHeight);
  auto* caption = new VireoStudio::CaptionBar(*this);
  caption->setGeometry(0, 0, kWidth, 20);
  panelLabel_ = VireoStudio::BoxPanel("panelLabel", QRect(5, 23, 302, 82), *this);
  txtTexto_ = new QLineEdit(this);
  txtTexto_->setObjectName("txtTexto");
  txtTexto_->setGeometry(4, 110, 395, 19);
  cmdOk_ = VireoStudio::BoxButton("cmdOk", "&Ok", QRect(314, 23, 87, 25), *this);
  cmdCancel_ = VireoStudio::BoxButton("cmdCancel", "&Cancel", QRect(314, 47, 87, 25), *this);
  // OK is the default button only while the text is acceptable (HabilitarOk), never because
  // it has the focus.
  for (QPushButton* button : {cmdOk_, cmdCancel_}) button->setAutoDefault(false);
  setTabOrder(txtTexto_, cmdOk_);
  setTabOrder(cmdOk_, cmdCancel_);
  new FormEx(*this);
  connect(txtTexto_, &QLineEdit::textChanged, this, [this](const QString& text) { txtTexto_Change(text); });
  connect(cmdOk_, &QPushButton::clicked, this,
          [this] { General::ReportingErrors(" frmInputDialog.cmdOk_Click() ", [&] { Close(false); }); });
  connect(cmdCancel_, &QPushButton::clicked, this,
          [this] { General::ReportingErrors(" frmInputDialog.cmdCancel_Click() ", [&] { Close(true); }); });
}

void frmInputDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Form_Load sets firstActivation_, so the first show runs both steps in this order and later
  // shows run neither.
  if (!loaded_) Form_Load();
  if (firstActivation_) Form_Activate();
}

void frmInputDialog::Form_Load() {
  loaded_ = true;
  General::LoggingErrors(" frmInputDialog.Form_Load() ", [&] {
    firstActivation_ = true;
    ChangeSettings();
    setWindowTitle(QString::fromStdString(" " + title_));
    panelLabel_->setText(QString::fromStdString(prompt_));
    // With its signals blocked, the first fill does not run txtTexto_Change, so HabilitarOk has to
    // be called directly below.
    const QSignalBlocker quiet(txtTexto_);
    txtTexto_->setText(QString::fromStdString(texto_));
    HabilitarOk();
  });
}

void frmInputDialog::Form_Activate() {
  General::ReportingErrors(" frmInputDialog.Form_Activate() ", [&] {
    ChangeLanguage();
    firstActivation_ = false;
    if (!allowedChars_.empty())
      txtTexto_->setValidator(new AllowedCharsValidator(QString::fromStdString(allowedChars_), txtTexto_));
    txtTexto_->setFocus();
    // With everything selected, the first character typed replaces the initial text.
    txtTexto_->selectAll();
  });
}

void frmInputDialog::ChangeSettings() {
  General::LoggingErrors(" frmInputDialog.ChangeSettings() ", [&] {
    VireoStudio::ApplyBoxSkin(*this, *panelLabel_, {cmdOk_, cmdCancel_});
  });
}

void frmInputDialog::ChangeLanguage() {
  try {
    VireoStudio::ApplyBoxTexts(*this, {cmdOk_, cmdCancel_});
  } catch (...) {
    // The captions keep the texts they had.
  }
}

void frmInputDialog::txtTexto_Change(const QString& pText) {
  General::ReportingErrors(" frmInputDialog.txtTexto_Change() ", [&] {
    texto_ = pText.toStdString();
    HabilitarOk();
  });
}

void frmInputDialog::HabilitarOk() {
  com::WithLocation(" frmInputDialog.HabilitarOk() ", [&] {
    const bool acceptable = !com::Trim(texto_).empty();
    cmdOk_->setEnabled(acceptable);
    // Enter presses the default button, so taking the default away keeps Enter from closing the
    // box on a blank text.
    cmdOk_->setDefault(acceptable);
  });
}

void frmInputDialog::Close(bool pCancelled) {
  // Recorded before the fade, so the answer stands whatever happens to the effect.
  cancelado_ = pCancelled;
  // The fade is only an effect: whatever becomes of it, the box hides.
  General::ReportingErrors(
      pCancelled ? " frmInputDialog.cmdCancel_Click() " : " frmInputDialog.cmdOk_Click() ", [&] {
        VireoStudio::FadeableWidget fade(*this);
        cCustomize().EffectClose(fade, kCloseSpeed);
      });
  // Hiding ends the exec() loop in ShowInputBox. The result is read from cancelado_, not from what
  // exec() returns.
  hide();
}

// Escape has no binding: the box closes only through OK, Cancel or the window's close.
void frmInputDialog::keyPressEvent(QKeyEvent* event) {
  // Accepting the event here keeps QDialog from turning Escape into reject().
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return event->accept();
  QDialog::keyPressEvent(event);
}

void frmInputDialog::setVisible(bool pVisible) {
  // Qt sets WA_Moved once a window has been positioned, so a box shown again keeps its place.
  if (pVisible && !isVisible() && !testAttribute(Qt::WA_Moved)) dialogs::CentreOverOwner(*this);
  QDialog::setVisible(pVisible);
}

// QDialog sends the window's close here, so it counts as Cancel.
void frmInputDialog::reject() { Close(true); }

namespace VireoStudio {

std::optional<std::string> ShowInputBox(const ui::TextInput& pInput) {
  frmInputDialog box;
  box.SetTexto(pInput.value);
  box.SetTitle(pInput.caption);
  box.SetPrompt(pInput.prompt);
  box.SetAllowedChars(pInput.allowedChars);
  box.exec();
  if (box.Cancelado()) return std::nullopt;
  return box.Texto();
}

}  // namespace VireoStudio
