/*
 * Asks for one line of text in a modal QInputDialog, with a handler that switches OK on and off as
 * the text changes.
 */
#include "text_prompt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>

namespace VireoStudio {

std::optional<std::string> AskText(const std::string& pPrompt, const std::string& pTitle) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(pTitle));
  box.setLabelText(QString::fromStdString(pPrompt));
  box.setInputMode(QInputDialog::TextInput);
  box.setTextValue(QString());
  const auto enableOk = [&box](const QString& text) {
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
      if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setEnabled(!text.trimmed().isEmpty());
  };
  QObject::connect(&box, &QInputDialog::textValueChanged, &box, enableOk);
  // The box makes its controls when first measured; OK starts disabled over the empty text.
  box.sizeHint();
  // The signal reports only changes, so the initial empty text needs this direct call.
  enableOk(box.textValue());
  if (box.exec() != QDialog::Accepted || box.textValue().trimmed().isEmpty()) return std::nullopt;
  // Trimming serves only the blank test: " a " comes back with its blanks.
  return box.textValue().toStdString();
}

}  // namespace VireoStudio
