/*
 * Sizes a page to the editor's shared client area and fills the language and unit lists that pages
 * show. The entries keep their codes as item data beside the shown names, and ShownLanguage reads
 * that data back, so the wording of a name has no effect on the result.
 */
#include "activity_page.h"

#include <QComboBox>

#include "General.h"
#include "name_table.h"

namespace VireoStudio {

ActivityPage::ActivityPage(ActivityEditorState& pState, const char* pName, QWidget* pParent)
    : QWidget(pParent), state_(pState) {
  setObjectName(pName);
  resize(kWidth, kHeight);
}

void FillLanguageCombo(QComboBox& pCombo, const xml::Node& pDocLanguages, bool pTrimmed) {
  pCombo.clear();
  if (!pDocLanguages) return;
  const xml::Node defaultId = pDocLanguages.selectSingleNode("Language[Default='1']/LanguageId");
  const std::string docDefault = defaultId ? defaultId.text() : "";
  int selected = 0;
  for (const xml::Node& language : pDocLanguages.selectNodes("Language")) {
    const xml::Node id = language.selectSingleNode("LanguageId");
    QString code = QString::fromStdString(id ? id.text() : "");
    if (pTrimmed) code = code.trimmed();
    // count() is the index the next addItem will take, so this must run before it: with two
    // entries present, a match selects 2. Of several matches the last wins.
    if (!docDefault.empty() && code.toStdString() == docDefault) selected = pCombo.count();
    pCombo.addItem(QString::fromStdString(General::LanguageName(code.toStdString())), code);
  }
  if (pCombo.count() > 0) pCombo.setCurrentIndex(selected);
}

std::string ShownLanguage(const QComboBox& pCombo) { return pCombo.currentData().toString().toStdString(); }

void FillUnitList(QComboBox& pCombo, const NameTable& pNames, int pLast) {
  pCombo.clear();
  for (int32_t unit = pNames.lowerBound(); unit <= pLast; ++unit)
    pCombo.addItem(QString::fromStdString(pNames.at(unit)), unit);
}

}  // namespace VireoStudio
