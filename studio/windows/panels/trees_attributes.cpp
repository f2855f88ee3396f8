// The trees panel's "Attributes" page: the grid of the process attributes in a chosen document
// language, the two language combos, and the commands that create, edit and delete attributes
// through the attribute editor.

#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableWidget>

#include "General.h"
#include "attributes_page_editing.h"
#include "cAttributes.h"
#include "cCustomize.h"
#include "cPatternEngine.h"
#include "com/com_error.h"
#include "com/location.h"
#include "flag_scope.h"
#include "frmEditAttribute.h"
#include "frmTrees.h"
#include "trees_images.h"
#include "trees_toolbar.h"
#include "ui/ui_services.h"

namespace Page = VireoStudio::AttributesPage;

namespace {

// These ids name the combos in the toolbar and are also what ssToolTrees_CtlClick compares with,
// so RefreshLanguages can pass them straight to it.
constexpr const char* kAttributeLanguages = "ID_AttributeLanguages";
constexpr const char* kItemsLanguages = "ID_ItemsLanguages";

}  // namespace

ui::UiServices& frmTrees::Ui() {
  // The service is looked up on each call, and a missing one raises kObjectNotSet, so callers use
  // the reference without a test.
  ui::UiServices* ui = VireoStudio::General::CurrentServices().ui;
  if (!ui) com::Raise(com::kObjectNotSet);
  return *ui;
}

// ---- Languages

void frmTrees::InitAttributes(const xml::Node& pLanguages, const std::shared_ptr<cAttributes>& pAttributes) {
  com::WithLocation(" frmTrees.InitAttributes() ", [&] {
    oLanguages = pLanguages;
    oAttributes = pAttributes;
    // While this flag is up, ssToolTrees_CtlClick and dtAttributes_RowSel return at once, so
    // filling the controls does not count as a choice by the user.
    const model::FlagScope loading(loading_);
    // The languages go first: FillAttributes reads the description language from the combo filled
    // here.
    FillLanguages();
    FillAttributes();
  });
}

// Rebuilds both combos with the language name as text and its id as data, and puts both on the
// interface language. What was selected before is lost, so a caller that wants to keep it must
// read it first, and must hold loading_ during the call.
void frmTrees::FillLanguages() {
  com::WithLocation(" frmTrees.FillLanguages() ", [&] {
    const QString current = QString::fromStdString(cCustomize().GetCurrentLanguage());
    for (const char* id : {kAttributeLanguages, kItemsLanguages}) {
      QComboBox* combo = ssToolTrees_->Combo(id);
      combo->clear();
      if (oLanguages)
        for (const xml::Node& language : oLanguages.selectNodes("Language")) {
          // A language without a LanguageId is still listed, with an empty id as its data.
          const xml::Node languageId = language.selectSingleNode("LanguageId");
          const std::string id = languageId ? languageId.text() : std::string();
          combo->addItem(QString::fromStdString(VireoStudio::General::LanguageName(id)),
                         QString::fromStdString(id));
        }
      // findData gives -1 for a language the document lacks, and the first entry is then taken; an
      // empty combo is left without a selection.
      const int entry = combo->findData(current);
      if (combo->count() > 0) combo->setCurrentIndex(entry >= 0 ? entry : 0);
    }
  });
}

// The attribute combo moves to the interface language, while the items combo gets back the
// language it had, since the refill moves both. Does nothing until InitAttributes has supplied
// languages and attributes.
void frmTrees::FollowInterfaceLanguage() {
  if (!oLanguages || !oAttributes) return;
  QComboBox* items = ssToolTrees_->Combo(kItemsLanguages);
  const QVariant itemsLanguage = items->currentData();
  {
    const model::FlagScope loading(loading_);
    FillLanguages();
    if (const int entry = items->findData(itemsLanguage); entry >= 0) items->setCurrentIndex(entry);
  }
  // The combo moved while loading_ silenced its handler, so the descriptions in the grid have to
  // be rewritten here.
  ChangeAttributeDescriptionLanguage();
}

void frmTrees::RefreshLanguages(const xml::Node& pLanguages) {
  com::WithLocation(" frmTrees.RefreshLanguages() ", [&] {
    oLanguages = pLanguages;
    // Both ids are read before the refill, which clears the combos and their data.
    std::pair<const char*, QString> remembered[] = {
        {kAttributeLanguages, ssToolTrees_->Combo(kAttributeLanguages)->currentData().toString()},
        {kItemsLanguages, ssToolTrees_->Combo(kItemsLanguages)->currentData().toString()}};
    {
      // The flag must drop before the loop below, or ssToolTrees_CtlClick would ignore the
      // selections made there.
      const model::FlagScope loading(loading_);
      FillLanguages();
    }
    // Each selection now acts as the user's choice of that language, also when it lands on the
    // entry the refill chose, so the texts shown always follow the combo.
    for (const auto& [id, text] : remembered) {
      QComboBox* combo = ssToolTrees_->Combo(id);
      if (combo->count() == 0) continue;
      // Entry 0 stands for a remembered language that the new list no longer has. With "es"
      // remembered and a list of "en" and "fr", both combos end on "en", even if the refill had
      // chosen "fr".
      int entry = 0;
      if (Page::HasLanguage(oLanguages, text.toStdString())) {
        // MatchFixedString compares without regard to case, so an id whose case changed in the new
        // list is still found.
        const int found = combo->findData(text, Qt::UserRole, Qt::MatchFixedString);
        entry = found >= 0 ? found : combo->currentIndex();
      }
      // setCurrentIndex emits no change signal for the index that is already current, so the
      // handler is called directly in that case.
      if (entry == combo->currentIndex())
        ssToolTrees_CtlClick(id);
      else
        combo->setCurrentIndex(entry);
    }
    ResizeColumnasAttributes();
  });
}

// Returns an empty string when the combo has no current entry.
std::string frmTrees::GetTextComboAttributeLanguages() const {
  return ssToolTrees_->Combo(kAttributeLanguages)->currentData().toString().toStdString();
}

// ---- The grid

void frmTrees::FillAttributes() {
  com::WithLocation(" frmTrees.FillAttributes() ", [&] {
    if (!oAttributes) com::Raise(com::kObjectNotSet);
    const std::string language = GetTextComboAttributeLanguages();
    // Emptying and refilling the table would otherwise emit its selection signals for rows that
    // are only being rebuilt.
    const QSignalBlocker quiet(dtAttributes_);
    dtAttributes_->setRowCount(0);
    {
      VireoStudio::RedrawOff redraw([this](bool on) { dtAttributes_->setUpdatesEnabled(on); });
      for (const std::shared_ptr<cAttribute>& attribute : oAttributes->GetAttributesAsCollection()) {
        const std::string id = attribute->GetAtrId();
        // Hidden attributes get no row, so they do not count towards the row total that
        // NewAttribute checks against the limit.
        if (!Page::IsHidden(id)) AddAttributeRow(id, attribute->GetDescriptionInLanguage(language));
      }
    }
    ResizeColumnasAttributes();
  });
}

void frmTrees::AddAttributeRow(const std::string& pAtrId, const std::string& pDescription) {
  const int row = dtAttributes_->rowCount();
  dtAttributes_->insertRow(row);
  // Column 0 holds the id that AttributeIdAt reads back to find the attribute, so its text must
  // stay the bare id. The table owns the items once they are set.
  auto* id = new QTableWidgetItem(imgTrees_->Icon("ATR"), QString::fromStdString(pAtrId));
  dtAttributes_->setItem(row, 0, id);
  dtAttributes_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(pDescription)));
}

std::string frmTrees::AttributeIdAt(int pRow) const {
  const QTableWidgetItem* id = dtAttributes_->item(pRow, 0);
  return id ? id->text().toStdString() : std::string();
}

// Never returns null: a missing collection or an id it does not hold raises kObjectNotSet, which
// is why callers dereference the result directly.
std::shared_ptr<cAttribute> frmTrees::AttributeAt(int pRow) const {
  if (!oAttributes) com::Raise(com::kObjectNotSet);
  std::shared_ptr<cAttribute> attribute = oAttributes->GetAttribute(AttributeIdAt(pRow));
  if (!attribute) com::Raise(com::kObjectNotSet);
  return attribute;
}

// The row must already have its description cell, as AddAttributeRow gives it.
void frmTrees::ShowAttributeDescription(int pRow, cAttribute& pAttribute) {
  const std::string text = pAttribute.GetDescriptionInLanguage(GetTextComboAttributeLanguages());
  dtAttributes_->item(pRow, 1)->setText(QString::fromStdString(text));
}

// Rewrites the texts in place instead of refilling, so the rows and the selection stay as they
// are.
void frmTrees::ChangeAttributeDescriptionLanguage() {
  com::WithLocation(" frmTrees.ChangeAttributeDescriptionLanguage() ", [&] {
    VireoStudio::RedrawOff redraw([this](bool on) { dtAttributes_->setUpdatesEnabled(on); });
    for (int row = 0; row < dtAttributes_->rowCount(); ++row)
      ShowAttributeDescription(row, *AttributeAt(row));
    ResizeColumnasAttributes();
  });
}

// Gives the row of the first selected cell, or -1 when nothing is selected.
int frmTrees::SelectedAttributeRow() const {
  const QList<QTableWidgetItem*> selected = dtAttributes_->selectedItems();
  return selected.isEmpty() ? -1 : selected.first()->row();
}

void frmTrees::dtAttributes_RowSel() {
  if (loading_) return;
  VireoStudio::General::ReportingErrors(" frmTrees.dtAttributes_RowSel() ", [&] {
    const int row = SelectedAttributeRow();
    if (row < 0) return;
    std::shared_ptr<cAttribute> attribute = AttributeAt(row);
    xml::Node documentation = attribute->GetDocumentation();
    xml::Node extended = attribute->GetExtendedDocumentation();
    ClickAttributeEvent.Raise(documentation, extended, Page::DocumentationTitle(attribute->GetAtrId()));
  });
}

bool frmTrees::dtAttributes_KeyDown(int pKey) {
  void (frmTrees::*command)() = nullptr;
  if (pKey == Qt::Key_Return || pKey == Qt::Key_Enter) command = &frmTrees::EditAttribute;
  if (pKey == Qt::Key_Insert) command = &frmTrees::NewAttribute;
  if (pKey == Qt::Key_Delete) command = &frmTrees::DeleteAttribute;
  // Other keys are reported as not handled. The four command keys return true even when no row is
  // selected and nothing is run.
  if (!command) return false;
  VireoStudio::General::ReportingErrors(" frmTrees.dtAttributes_KeyDown() ", [&] {
    if (SelectedAttributeRow() < 0) return;
    changed_ = true;
    (this->*command)();
  });
  return true;
}

// The row only filters out clicks outside the rows; EditAttribute works on the grid's current row.
void frmTrees::dtAttributes_LfDblClick(int pRow) {
  if (pRow < 0) return;
  VireoStudio::General::ReportingErrors(" frmTrees.dtAttributes_LfDblClick() ", [&] {
    changed_ = true;
    EditAttribute();
  });
}

// ---- Commands

VireoStudio::AttributeEditing frmTrees::RunAttributeEditor(bool pIsNew, const std::string& pAtrId) {
  VireoStudio::AttributeEditing request;
  request.IsNew = pIsNew;
  // The editor gets a deep copy of the languages but the panel's own attribute collection, so what
  // it stores there is found by the lookups made after it closes.
  request.oDocLanguages = oLanguages.cloneNode(true);
  request.Attributes = oAttributes;
  request.AttributeId = pAtrId;
  VireoStudio::frmEditAttribute editor(request, this);
  editor.exec();
  return editor.Answers();
}

void frmTrees::NewAttribute() {
  com::WithLocation(" frmTrees.NewAttribute() ", [&] {
    // Before the document handed over its attributes there is nothing to add to.
    if (!oAttributes) return;
    // Each round adds one attribute, and the limit is tested again before the next. Cancelling a
    // later round keeps the attributes added in earlier ones, whose events were already raised.
    for (;;) {
      if (!Page::MayAdd(dtAttributes_->rowCount())) {
        Ui().Inform(windowTitle().toStdString(), MsgMaxAddAttributes, ui::Icon::Warning);
        break;
      }
      const VireoStudio::AttributeEditing answers = RunAttributeEditor(true, {});
      if (answers.Cancelado) break;
      std::shared_ptr<cAttribute> attribute = oAttributes->GetAttribute(answers.AttributeId);
      if (!attribute) com::Raise(com::kObjectNotSet);
      AddAttributeRow(attribute->GetAtrId(),
                      attribute->GetDescriptionInLanguage(GetTextComboAttributeLanguages()));
      ResizeColumnasAttributes();
      ActualizarAtributosEvent.Raise(oAttributes->GetAttributesXML());
      if (!answers.NewRequested) break;
    }
    changed_ = true;
  });
}

void frmTrees::EditAttribute() {
  com::WithLocation(" frmTrees.EditAttribute() ", [&] {
    const int row = dtAttributes_->currentRow();
    if (row < 0) return;
    if (!oAttributes) com::Raise(com::kObjectNotSet);
    const VireoStudio::AttributeEditing answers = RunAttributeEditor(false, AttributeIdAt(row));
    if (!answers.Cancelado) {
      std::shared_ptr<cAttribute> attribute = oAttributes->GetAttribute(answers.AttributeId);
      if (!attribute) com::Raise(com::kObjectNotSet);
      ShowAttributeDescription(row, *attribute);
      ResizeColumnasAttributes();
      ActualizarAtributosEvent.Raise(oAttributes->GetAttributesXML());
      // The editor stored a new element for the attribute: the documentation panel is given the
      // new one's documentation, so that what is typed there next is kept.
      if (SelectedAttributeRow() == row) dtAttributes_RowSel();
      // The user asked for a further attribute from the editor, so the adding loop takes over once
      // this edit has been shown and announced.
      if (answers.NewRequested) NewAttribute();
    }
    changed_ = true;
  });
}

void frmTrees::DeleteAttribute() {
  com::WithLocation(" frmTrees.DeleteAttribute() ", [&] {
    changed_ = true;
    const int row = SelectedAttributeRow();
    if (row < 0) return;
    const std::string id = AttributeIdAt(row);
    const std::string caption = windowTitle().toStdString();
    if (!BorroAtributo(id)) {
      Ui().Inform(caption, MsgNotDeleteAttribute, ui::Icon::Information);
      return;
    }
    const ui::Answer answer = Ui().ShowMessage({ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No,
                                                caption, MsgDeleteAttribute + " '" + id + "'?"});
    if (answer != ui::Answer::Yes) return;
    if (!oAttributes) com::Raise(com::kObjectNotSet);
    // When the collection refuses the deletion, the row stays and no update is announced.
    if (!oAttributes->DeleteAttribute(id)) return;
    ActualizarAtributosEvent.Raise(oAttributes->GetAttributesXML());
    {
      // Removing the row can move the selection; with the signals blocked, the new selection is
      // reported once, by the code below.
      const QSignalBlocker quiet(dtAttributes_);
      dtAttributes_->removeRow(row);
    }
    // The documentation panel leaves the deleted attribute for the row the grid selects now, or
    // for the diagram's when none is.
    if (SelectedAttributeRow() >= 0)
      dtAttributes_RowSel();
    else
      DoClickClearDocumentationEvent.Raise();
  });
}

// Tells whether the attribute may be deleted, and deletes nothing itself: the answer is false when
// the pattern of the current definition template holds the attribute.
bool frmTrees::BorroAtributo(const std::string& pAtrId) {
  return com::WithLocation(" frmTrees.BorroAtributo() ", [&] {
    const std::string name = cCustomize().GetDefinitionTemplateName();
    return !Page::TemplateHolds(cPatternEngine().GetPatternXML(name, "", true), pAtrId);
  });
}
