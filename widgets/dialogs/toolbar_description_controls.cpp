/*
 * Lets a description editor work on a toolbar's language box and a rich-text box, addressing
 * languages by their position in the list while each item keeps its id as data.
 */
#include "toolbar_description_controls.h"

#include <QComboBox>
#include <QTextEdit>
#include <utility>

#include "documentation_toolbar.h"
#include "qt/rtf/rtf_text.h"

namespace VireoWidgets {

// Toolbar and text box are held by reference, so both must outlive this object.
ToolbarDescriptionControls::ToolbarDescriptionControls(DocumentationToolbar& pToolbar, QTextEdit& pBox,
                                                       std::function<void()> pTextSet, Names pNames)
    : toolbar_(pToolbar), box_(pBox), textSet_(std::move(pTextSet)), names_(std::move(pNames)) {}

void ToolbarDescriptionControls::SetLanguages(const std::vector<std::string>& ids) {
  QComboBox& box = toolbar_.Languages();
  box.clear();
  // The text stays empty until ShowNames fills it from the id, which lets names change later
  // without rebuilding the list or moving the selection.
  for (const std::string& id : ids) box.addItem(QString(), QString::fromStdString(id));
  ShowNames();
}

void ToolbarDescriptionControls::ShowNames() {
  QComboBox& box = toolbar_.Languages();
  for (int item = 0; item < box.count(); ++item) {
    const std::string id = box.itemData(item).toString().toStdString();
    box.setItemText(item, QString::fromStdString(names_ ? names_(id) : id));
  }
}

// The index is -1 when the box has no current item.
int ToolbarDescriptionControls::SelectedLanguage() const { return toolbar_.Languages().currentIndex(); }

void ToolbarDescriptionControls::SelectLanguage(int index) { toolbar_.Languages().setCurrentIndex(index); }

std::string ToolbarDescriptionControls::Text() const { return rtf::DocumentToRtf(*box_.document()); }

void ToolbarDescriptionControls::SetText(const std::string& text) {
  rtf::SetDocumentRtf(*box_.document(), text);
  if (textSet_) textSet_();
}

void ToolbarDescriptionControls::SetEnabled(bool enabled) {
  toolbar_.setEnabled(enabled);
  box_.setEnabled(enabled);
}

}  // namespace VireoWidgets
