/*
 * Shows the documentation of one element, a page at a time, and writes the user's edits back into
 * the document. Picking a page sets `current_`, and MergeLanguages builds an editor over a
 * completed copy of that block. A text change runs from the box through the editor into the copy,
 * and WriteBack then replaces the block's `Languages` with the copy's. `shownRtf_` tells an edit
 * from a mere reload, and `bLoading` keeps page changes made by the code from being saved as
 * edits. Pending text has to be saved before `current_` or `editor_` is replaced.
 */
#include "frmDocumentation.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <optional>

#include "General.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "com/location.h"
#include "documentation_commands.h"
#include "documentation_toolbar.h"
#include "flag_scope.h"
#include "lang/LanguageCatalog.h"
#include "qt/dialogs/dialog_look.h"
#include "single_toolbar_control.h"
#include "toolbar_description_controls.h"
#include "widget_colours.h"
#include "xml/keyed.h"

using model::FlagScope;

namespace {

constexpr char kSection[] = "frmDocumentation";

// A working copy of a documentation block with every part the editing reads: `Languages`, and
// in each entry `Default` ("0") and `Description` (empty). The copy lives in a document of its
// own, so that showing an element is no change of the process document (its undo history notes
// none); the block itself is left as it is.
xml::Node CompletedCopy(const xml::Node& pBlock) {
  xml::Document owner;
  const xml::Node copy = owner.importNode(pBlock, true);
  xml::Node languages = copy.selectSingleNode("Languages");
  if (!languages) languages = copy.appendChild(owner.createElement("Languages"));
  // Parts already there are kept: an entry with `Default` 1 and no `Description` keeps the 1 and
  // gains an empty description.
  for (const xml::Node& entry : xml::ChildElements(languages, "Language")) {
    if (!entry.selectSingleNode("Default")) entry.appendChild(owner.createElement("Default")).setText("0");
    if (!entry.selectSingleNode("Description"))
      entry.appendChild(owner.createElement("Description")).appendChild(owner.createCDATASection(""));
  }
  return copy;
}

}  // namespace

// The order matters: Connect dereferences the widgets and the command object that BuildControls
// makes, and Form_Load then fills and colours them.
frmDocumentation::frmDocumentation(QWidget* parent) : QWidget(parent) {
  setObjectName(kSection);
  setWindowTitle("Documentation");
  BuildControls();
  Connect();
  Form_Load();
}

// Defined here because `controls_` is a unique_ptr to a class the header only declares, and
// deleting it needs the complete type.
frmDocumentation::~frmDocumentation() = default;

void frmDocumentation::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  toolbar_ = new VireoWidgets::DocumentationToolbar(this);
  layout->addWidget(toolbar_);
  ssTabDocumentation_ = new QTabBar(this);
  ssTabDocumentation_->setObjectName("ssTabDocumentation");
  // Tab 0 stands for the element's own documentation and stays; LoadLanguages removes and adds
  // only the tabs after it.
  ssTabDocumentation_->addTab("Default");
  ssTabDocumentation_->setExpanding(false);
  layout->addWidget(ssTabDocumentation_);
  SSActiveTabPanel1_ = new QWidget(this);
  SSActiveTabPanel1_->setObjectName("SSActiveTabPanel1");
  auto* panel = new QVBoxLayout(SSActiveTabPanel1_);
  panel->setContentsMargins(0, 0, 0, 0);
  txtDocumentation_ = new QTextEdit(SSActiveTabPanel1_);
  txtDocumentation_->setObjectName("txtDocumentation");
  txtDocumentation_->setAcceptRichText(true);
  QFont text("Arial");
  text.setPointSizeF(9.75);
  txtDocumentation_->document()->setDefaultFont(text);
  panel->addWidget(txtDocumentation_);
  layout->addWidget(SSActiveTabPanel1_, 1);
  // The callback records the box's RTF as the baseline, so that SaveDescriptionData finds no
  // difference to write. It reads `controls_`, which is null until this assignment is done, so it
  // cannot run during the construction.
  controls_ = std::make_unique<VireoWidgets::ToolbarDescriptionControls>(
      *toolbar_, *txtDocumentation_, [this] { shownRtf_ = controls_->Text(); },
      VireoStudio::General::LanguageName);
  commands_ = new VireoWidgets::DocumentationCommands(*toolbar_, *txtDocumentation_, bBusy,
                                                      [this] { SetDefaultForDisplay(); });
}

void frmDocumentation::Connect() {
  commands_->Connect([](const char* routine, const std::function<void()>& body) { Handling(routine, body); });
  connect(ssTabDocumentation_, &QTabBar::currentChanged, this, [this](int tab) {
    Handling("ssTabDocumentation_TabClick", [&] { ssTabDocumentation_TabClick(tab); });
  });
  connect(&toolbar_->Languages(), &QComboBox::currentIndexChanged, this,
          [this] { Handling("ToolbarDocumentation_CtlClick", [&] { LanguageSwitched(); }); });
  connect(txtDocumentation_, &QTextEdit::textChanged, this,
          [this] { Handling("txtDocumentation_Change", [&] { TextChanged(); }); });
}

void frmDocumentation::Form_Load() {
  const FlagScope busy(bBusy);
  ChangeSettings();
  ChangeLanguage();
  toolbar_->FillFonts();
}

// Qt does not support exceptions leaving a slot or an event handler, so handlers run through here.
// The routine "Form_Activate" is reported under " frmDocumentation.Form_Activate() ".
void frmDocumentation::Handling(const char* pRoutine, const std::function<void()>& pBody) {
  const std::string location = std::string(" frmDocumentation.") + pRoutine + "() ";
  VireoStudio::General::ReportingErrors(location.c_str(), pBody);
}

// ---- Texts, colours and the window's life

void frmDocumentation::ChangeLanguage() {
  Handling("ChangeLanguage", [&] {
    const FlagScope busy(bBusy);
    LanguageCatalog catalog;
    // Without a catalog the texts already on show stay.
    if (!VireoStudio::General::LoadCurrentLanguage(catalog)) return;
    const auto shown = [](const std::string& text) { return QString::fromStdString(text); };
    // The caption keeps the element it names.
    if (ApplyText(catalog, kSection, "Caption", captionText_))
      captionShown_ ? ShowCaption(captionLanguage_) : setWindowTitle(shown(captionText_));
    controls_->ShowNames();
    ApplyText(catalog, kSection, "TabDefault",
              [&](const std::string& text) { ssTabDocumentation_->setTabText(0, shown(text)); });
    toolbar_->setUpdatesEnabled(false);
    for (const std::string& id : VireoWidgets::DocumentationToolbar::CaptionIds())
      ApplyText(catalog, kSection, id,
                [&](const std::string& text) { dialogs::SetToolCaption(*this, id, shown(text)); });
    toolbar_->setUpdatesEnabled(true);
  });
}

void frmDocumentation::ChangeSettings() {
  Handling("ChangeSettings", [&] {
    const cCustomize settings;
    if (const std::optional<cSkin> skin = settings.GetSkin()) {
      // A negative number leaves the widget's colour alone, while 0 is a colour of its own (black)
      // and is applied.
      if (const int32_t back = skin->GetFormBackColor(); back > -1)
        VireoStudio::SetWidgetColour(*this, {QPalette::Window}, back);
      if (const int32_t tab = skin->GetTabBackColor(); tab > -1)
        VireoStudio::SetWidgetColour(*ssTabDocumentation_, {QPalette::Window, QPalette::Button}, tab);
    }
    VireoStudio::SingleToolbarControl toolbar(*toolbar_);
    settings.ToolbarChangeSettings(toolbar);
  });
}

void frmDocumentation::changeEvent(QEvent* event) {
  // This event arrives both on gaining and on losing activation, so isActiveWindow tells which.
  // `changed_` is cleared before ActivateEvent is raised and reported on the way out, so listeners
  // learn whether an edit fell in between.
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      changed_ = false;
      Handling("Form_Activate", [&] { ActivateEvent.Raise(); });
    } else {
      Handling("Form_Deactivate", [&] {
        InformarCambioEvent.Raise(changed_);
        ActualizarDocumentacionEvent.Raise();
      });
    }
  }
  QWidget::changeEvent(event);
}

void frmDocumentation::closeEvent(QCloseEvent* event) {
  if (unloading_) return QWidget::closeEvent(event);
  event->ignore();
  hide();
}

void frmDocumentation::Unload() {
  // Set before close(), which delivers closeEvent at once; with the flag still false the panel
  // would only be hidden.
  unloading_ = true;
  close();
}

// With the language name "English" and the title "Task 1" the caption reads "Documentation -
// English - Task 1"; an empty language gives "Documentation - Task 1". Once `captionShown_` is
// set, ChangeLanguage rebuilds this form instead of showing the bare text.
void frmDocumentation::ShowCaption(const std::string& pLanguage) {
  captionLanguage_ = pLanguage;
  captionShown_ = true;
  const std::string language =
      pLanguage.empty() ? std::string() : VireoStudio::General::LanguageName(pLanguage) + " - ";
  setWindowTitle(QString::fromStdString(captionText_ + " - " + language + ElementTitle));
}

void frmDocumentation::Retitle(const xml::Node& pDocumentation, const std::string& pTitle) {
  if (!oDocumentation || oDocumentation != pDocumentation) return;
  ElementTitle = pTitle;
  ShowCaption(captionLanguage_);
}

// ---- The element shown

void frmDocumentation::LoadLanguages(xml::Node& pDocumentation, const xml::Node& pLanguages, int32_t& pNetId,
                                     int32_t& pSubNetId, xml::Node& pExtendedDocumentation) {
  com::WithLocation(" frmDocumentation.LoadLanguages() ", [&] {
    // The text on show still belongs to the old element, so it is written while `current_`,
    // `oDocumentation` and the net ids still point there.
    SaveDescriptionData();
    // Removing tabs can emit currentChanged; with the flag set, the tab handler shows a page but
    // saves nothing.
    const FlagScope loading(bLoading);
    while (ssTabDocumentation_->count() > 1) ssTabDocumentation_->removeTab(1);
    pages_ = {pDocumentation};
    // Each entry of the extended documentation with a documentation block of its own is a page.
    if (pExtendedDocumentation)
      for (const xml::Node& entry : pExtendedDocumentation.childNodes()) {
        // Children other than elements, such as white space between the entries, are passed over,
        // as is an entry without a block. Tab and page numbers thus stay equal: if entries A and C
        // have blocks and B has none, tabs 1 and 2 are A and C, and `pages_[2]` is C's block.
        const xml::Node block = entry.nodeType() == xml::NodeType::Element
                                    ? entry.selectSingleNode("Documentation")
                                    : xml::Node();
        if (!block) continue;
        const xml::Node name = entry.selectSingleNode("Name");
        ssTabDocumentation_->addTab(QString::fromStdString(name ? name.text() : std::string()));
        pages_.push_back(block);
      }
    SubNetId = pSubNetId;
    NetId = pNetId;
    oDocumentation = pDocumentation;
    oLanguages = pLanguages;
    oExtendedDocumentation = pExtendedDocumentation;
    {
      // setCurrentIndex signals only when the index changes. Blocking the signal and calling the
      // handler below shows page 0 exactly once, whether or not tab 0 was already selected.
      const QSignalBlocker quiet(ssTabDocumentation_);
      ssTabDocumentation_->setCurrentIndex(0);
    }
    ssTabDocumentation_TabClick(0);
    // The caption takes `ElementTitle` as it stands; this method does not set it, so the caller
    // assigns it first or calls Retitle afterwards.
    ShowCaption("");
    commands_->UpdateToolStates();
  });
}

void frmDocumentation::ChangeLanguagesForDocumentation(const xml::Node& pLanguages) {
  com::WithLocation(" frmDocumentation.ChangeLanguagesForDocumentation() ", [&] {
    // Pending text goes through the present editor, before MergeLanguages replaces that editor
    // with one for the new languages.
    SaveDescriptionData();
    const int tab = ssTabDocumentation_->currentIndex();
    const FlagScope loading(bLoading);
    oLanguages = pLanguages;
    // Until an element has been loaded there is no page to show, and only `oLanguages` changes.
    if (pages_.empty()) return;
    ssTabDocumentation_TabClick(tab);
    // The page just shown may have no editor, when its block or the languages are missing; the
    // caption then names no language.
    ShowCaption(editor_ ? editor_->DisplayLanguage() : std::string());
    commands_->UpdateToolStates();
  });
}

void frmDocumentation::ssTabDocumentation_TabClick(int pTab) {
  // During a load the caller has already saved, so the page is only shown. A user's click saves
  // first, because ShowPage moves `current_` and the text would otherwise land in the wrong block.
  if (bLoading) return ShowPage(pTab);
  SaveDescriptionData();
  const FlagScope loading(bLoading);
  ShowPage(pTab);
}

void frmDocumentation::ShowPage(int pTab) {
  // With two pages, tabs 0 and 1 find their blocks, while -1 (QTabBar's number for no tab) and 2
  // give an empty node, for which MergeLanguages disables the controls.
  current_ = pTab >= 0 && pTab < static_cast<int>(pages_.size()) ? pages_[size_t(pTab)] : xml::Node();
  MergeLanguages();
}

// Shows the page's block in the document's languages: the editor completes a working copy with
// the languages the block lacks and chooses the language to show; the block itself changes only
// when something is written.
void frmDocumentation::MergeLanguages() {
  com::WithLocation(" frmDocumentation.MergeLanguages() ", [&] {
    // Dropped before the box is cleared: without an editor SaveDescriptionData writes nothing, so
    // the emptied box cannot replace a description.
    editor_.reset();
    controls_->SetText("");
    if (!current_ || !oLanguages) return controls_->SetEnabled(false);
    editor_ = std::make_unique<model::DescriptionEditor>(
        kSection, *controls_, CompletedCopy(current_), oLanguages, ".",
        model::DescriptionEditor::DefaultOnSave::DisplayStored);
    editor_->Load();
  });
}

model::DescriptionEditor& frmDocumentation::Editor() const {
  // The public edits come through here and fail with an error when no page is shown; the signal
  // handlers test `editor_` themselves and return quietly.
  if (!editor_) com::Raise(com::kObjectNotSet);
  return *editor_;
}

// ---- Writing back

void frmDocumentation::TextChanged() {
  if (bLoading || !editor_ || editor_->Loading()) return;
  SaveDescriptionData();
}

void frmDocumentation::LanguageSwitched() {
  if (bLoading || !editor_) return;
  editor_->LanguageChanged();
}

void frmDocumentation::SaveDescriptionData() {
  com::WithLocation(" frmDocumentation.SaveDescriptionData() ", [&] {
    if (!editor_ || editor_->CurrentLanguage().empty()) return;
    const std::string rtf = controls_->Text();
    if (rtf == shownRtf_) return;
    // Recorded before the write, so a nested call made while the editor stores the text finds no
    // difference and returns.
    shownRtf_ = rtf;
    // The editor stores the text and, for the language shown by default, makes it the default.
    editor_->TextChanged();
    // An error here leaves the method, so `changed_` and the events follow only a completed write.
    WriteBack();
    changed_ = true;
    RaiseTwin();
    ReportEdit();
  });
}

// The panel's window is the diagram's while the panel is docked, so it is never deactivated when
// the user turns to the diagram: each edit is reported at once, as the trees panel reports each
// of its commands, so that no later step of the history takes it back with its own change.
void frmDocumentation::ReportEdit() { InformarCambioEvent.Raise(true); }

// An edit by the caller, not by the user: it is written and the twin follows, but `changed_` stays
// as it was and InformarCambioEvent is not raised.
void frmDocumentation::SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription) {
  com::WithLocation(" frmDocumentation.SetDescriptionInLanguage() ", [&] {
    Editor().SetDescriptionInLanguage(pLang, pDescription);
    WriteBack();
    RaiseTwin();
  });
}

void frmDocumentation::ClearDefaultLanguage() {
  com::WithLocation(" frmDocumentation.ClearDefaultLanguage() ", [&] {
    Editor().ClearDefaultLanguage();
    WriteBack();
  });
}

void frmDocumentation::SetLanguageAsDefault(const std::string& pLang) {
  com::WithLocation(" frmDocumentation.SetLanguageAsDefault() ", [&] {
    Editor().SetLanguageAsDefault(pLang);
    WriteBack();
  });
}

// Reached from the toolbar through the callback given to `commands_`, so it counts as a user's
// edit and is reported like one.
void frmDocumentation::SetDefaultForDisplay() {
  com::WithLocation(" frmDocumentation.SetDefaultForDisplay() ", [&] {
    Editor().SetDefaultForDisplay();
    WriteBack();
    changed_ = true;
    ReportEdit();
  });
}

void frmDocumentation::WriteBack() {
  const xml::Node edited = Editor().Element().selectSingleNode("Languages");
  // Checked before the block is touched, so a missing part leaves the stored languages whole.
  if (!current_ || !edited) com::Raise(com::kObjectNotSet);
  xml::Document document = current_.ownerDocument();
  xml::Node target = current_.selectSingleNode("Languages");
  if (!target) target = current_.appendChild(document.createElement("Languages"));
  while (const xml::Node old = target.firstChild()) target.removeChild(old);
  // The entries belong to the working copy's document, so they are imported into the block's own.
  // Importing copies them, which keeps later work on the copy out of the block until the next
  // WriteBack.
  for (const xml::Node& entry : edited.childNodes()) target.appendChild(document.importNode(entry, true));
}

// The twin copy follows the element's own documentation only: an extended page has none.
void frmDocumentation::RaiseTwin() {
  if (current_ != oDocumentation) return;
  // The sub-net id takes precedence: with SubNetId 7 and NetId 3 only ChangeDocToSubNetEvent is
  // raised, with 7, and with both at -1 nothing is. The listener receives a clone, so it can place
  // the node elsewhere without taking it from this element.
  if (SubNetId >= 0) {
    ChangeDocToSubNetEvent.Raise(SubNetId, current_.cloneNode(true));
  } else if (NetId >= 0) {
    ChangeDocToEntityEvent.Raise(NetId, current_.cloneNode(true));
  }
}
