#include "combo_description_controls.h"

#include <QComboBox>
#include <QTextEdit>
#include <utility>

#include "General.h"

namespace VireoStudio {

ComboDescriptionControls::ComboDescriptionControls(QComboBox& pLanguages, QTextEdit& pText,
                                                   QWidget& pSetAsDefault, QIcon pFlag)
    : languages_(pLanguages), text_(pText), setAsDefault_(pSetAsDefault), flag_(std::move(pFlag)) {}

void ComboDescriptionControls::SetLanguages(const std::vector<std::string>& ids) {
  languages_.clear();
  for (const std::string& id : ids)
    languages_.addItem(QString::fromStdString(General::LanguageName(id)), QString::fromStdString(id));
}

int ComboDescriptionControls::SelectedLanguage() const { return languages_.currentIndex(); }

void ComboDescriptionControls::SelectLanguage(int index) { languages_.setCurrentIndex(index); }

void ComboDescriptionControls::SetFlag(int index, bool shown) {
  languages_.setItemIcon(index, shown ? flag_ : QIcon());
}

std::string ComboDescriptionControls::Text() const { return text_.toPlainText().toStdString(); }

void ComboDescriptionControls::SetText(const std::string& text) {
  text_.setPlainText(QString::fromStdString(text));
}

void ComboDescriptionControls::SetEnabled(bool enabled) {
  for (QWidget* control : {static_cast<QWidget*>(&languages_), &setAsDefault_, static_cast<QWidget*>(&text_)})
    control->setEnabled(enabled);
}

}  // namespace VireoStudio
