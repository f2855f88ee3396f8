/*
 * Builds the common frame of the wizard's name dialogs and serves its texts, colours and errors.
 * The constructor creates the panel and the two buttons; a derived dialog then places its labels
 * and text boxes on that panel. The text and colour lists join the fixed buttons with the names
 * the family gives, and the two messages are read into fields that the empty-input check uses
 * later.
 */
#include "name_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "qt/dialogs/dialog_controls.h"
#include "ui/ui_services.h"
#include "wizard_window.h"

namespace styler {

namespace {

using dialogs::MakeControl;

QPushButton* Button(const char* pName, const char* pCaption, QWidget& pParent, const QRect& pGeometry) {
  auto* button = MakeControl<QPushButton>(pName, pParent, pGeometry);
  button->setText(pCaption);
  return button;
}

}  // namespace

NameDialog::NameDialog(Family pFamily, WizardWindow& pWizard, ui::UiServices* pUi, std::string pModeForm,
                       QWidget* pParent)
    : FrameDialog(pFamily.name, pFamily.caption, pFamily.size, Options{.loadShowsErrors = true}, pParent),
      ModeForm(std::move(pModeForm)),
      family_(std::move(pFamily)),
      wizard_(pWizard),
      ui_(pUi) {
  // Everything is placed from the client size: at 300 by 120 the panel covers y 24 to 82, and the
  // buttons start at y 88, at x 130 and 216, with 6 pixels between them.
  const QSize size = family_.size;
  panel_ = MakeControl<QFrame>(family_.panel, *this, QRect(4, 24, size.width() - 8, size.height() - 62));
  panel_->setAutoFillBackground(true);
  panel_->setFrameShape(QFrame::StyledPanel);
  cmdOk = Button("cmdOk", "Ok", *this, QRect(size.width() - 170, size.height() - 32, 80, 25));
  cmdCancel = Button("cmdCancel", "Cancel", *this, QRect(size.width() - 84, size.height() - 32, 80, 25));
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &FrameDialog::Ok);
  // The slot is virtual, so an override of reject in a derived dialog runs for this button.
  connect(cmdCancel, &QPushButton::clicked, this, &NameDialog::reject);
}

QLabel* NameDialog::AddLabel(const char* pName, const char* pCaption, const QRect& pGeometry) {
  auto* label = MakeControl<QLabel>(pName, *panel_, pGeometry);
  label->setText(pCaption);
  return label;
}

QLineEdit* NameDialog::AddText(const char* pName, const QRect& pGeometry) {
  return MakeControl<QLineEdit>(pName, *panel_, pGeometry);
}

// Only a text without characters is refused; a single blank passes. Without UI services the notice
// is dropped, but the focus still moves and the result is still false.
bool NameDialog::Filled(QLineEdit& pText) const {
  if (!pText.text().isEmpty()) return true;
  if (ui_) ui_->Inform(msgTitle_, msgEmpty_, ui::Icon::Information);
  pText.setFocus();
  return false;
}

std::string NameDialog::Typed(const QLineEdit& pText) { return pText.text().toStdString(); }

std::optional<prefs::WindowTexts> NameDialog::ReadTexts() const {
  return prefs::ReadWindowTextsFrom(objectName().toStdString(), wizard_.LanguagesPath());
}

std::vector<dialogs::TextItem> NameDialog::TextItems() {
  using dialogs::TextKind;
  std::vector<dialogs::TextItem> items = {{TextKind::Text, "cmdOk"}, {TextKind::Text, "cmdCancel"}};
  for (const std::string& name : family_.captioned) items.push_back({TextKind::Text, name});
  // The message items carry the addresses of this dialog's fields, so they are valid only while
  // the dialog lives.
  items.push_back({TextKind::Message, "MsgTitle", &msgTitle_});
  items.push_back({TextKind::Message, family_.emptyKey, &msgEmpty_});
  return items;
}

std::vector<dialogs::ColourItem> NameDialog::ColourItems() {
  using dialogs::SkinColour;
  std::vector<dialogs::ColourItem> items;
  for (const char* button : {"cmdOk", "cmdCancel"}) items.push_back({SkinColour::Font, button});
  for (const std::string& name : family_.fontColoured) items.push_back({SkinColour::Font, name});
  items.push_back({SkinColour::Tab, family_.panel});
  for (const std::string& name : family_.tabColoured) items.push_back({SkinColour::Tab, name});
  for (const char* button : {"cmdOk", "cmdCancel"}) items.push_back({SkinColour::Button, button});
  return items;
}

void NameDialog::ShowError(const com::ComError& pError, const char* pRoutine) noexcept {
  const std::string caption = windowTitle().toStdString();
  dialogs::Skipping([&] {
    if (ui_)
      ui_->Inform(caption, "Error.\nDesc: " + pError.description() + "\nSource: " + pError.source(),
                  ui::Icon::Critical);
  });
  // The log entry gets the handler's location added to the source, while the box shows the source
  // alone. Without UI services only this step runs.
  dialogs::Report(pError, pError.source() + At(pRoutine), caption, false);
}

}  // namespace styler
