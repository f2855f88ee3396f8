/*
 * Runs a document's life around its XML tree and its window: showing, closing, handing out the
 * XML, and its languages. The window may be absent until the document is loaded, so some members
 * check for it and others go through Window(), which raises. Closing takes in panel edits, asks
 * about changes, unloads the window, drops the undo history and tells the notifier last. Text
 * leaving the document first has the current net's writing completed. A set shared by all
 * documents, guarded by a mutex, records which ones exist.
 */
#include "cDocument.h"

#include <mutex>
#include <set>
#include <utility>

#include "General.h"
#include "VireoHerald.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "delete_cascade.h"
#include "document_window.h"
#include "lang/LanguageCatalog.h"
#include "languages_dialog.h"
#include "net/General.h"
#include "net/cNet.h"
#include "net/diagram_changes.h"
#include "node_wrapper.h"
#include "open_documents.h"
#include "process_type.h"
#include "save_passes.h"
#include "ui/ui_services.h"
#include "undo_history.h"
#include "xml/keyed.h"

namespace {

using TextMember = std::string cDocument::*;

// The texts of section "Document" in the order they are read, with the key each comes from.
const std::vector<std::pair<const char*, TextMember>>& DocumentTexts() {
  // ChangeLanguage walks these rows, so a text without a row here is not loaded by it. Some keys
  // and members differ in more than their first letter, as in the pattern description's row.
  static const std::vector<std::pair<const char*, TextMember>> texts = {
      {"MsgDocUpdatePath", &cDocument::MsgDocUpdatePath},
      {"MsgDocUpdateVersion", &cDocument::MsgDocUpdateVersion},
      {"MsgDocUpdateVersionGreater", &cDocument::MsgDocUpdateVersionGreater},
      {"MsgDocSaveFileReadOnly", &cDocument::MsgDocSaveFileReadOnly},
      {"MsgDocImportArisError", &cDocument::MsgDocImportArisError},
      {"MsgDocImportArisOk", &cDocument::MsgDocImportArisOk},
      {"MsgDocSaveFileExist", &cDocument::msgDocSaveFileExist},
      {"MsgDocSaveAsFileExist", &cDocument::msgDocSaveAsFileExist},
      {"MsgDocCloseSaveChanges", &cDocument::msgDocCloseSaveChanges},
      {"MsgEntityName", &cDocument::msgEntityName},
      {"MsgDiagramName", &cDocument::msgDiagramName},
      {"MsgLinkName", &cDocument::msgLinkName},
      {"MsgCoordX", &cDocument::msgCoordX},
      {"MsgCoordY", &cDocument::msgCoordY},
      {"MsgDocPromptNewPatternDescription", &cDocument::msgPromptPatternDescription},
      {"MsgPromptExportToDisk", &cDocument::msgPromptExportToDisk},
      {"MsgPromptExportToClipboard", &cDocument::msgPromptExportToClipboard},
      {"MsgNoPrinter", &cDocument::msgNoPrinter},
      {"MsgPdfFiles", &cDocument::msgPdfFiles},
      {"MsgRemoveLink", &cDocument::MsgRemoveLink},
      {"MsgRemoveEntitiesByRelated", &cDocument::MsgRemoveEntitiesByRelated},
      {"MsgRemoveEntityByRelatedToRefined", &cDocument::MsgRemoveEntityByRelatedToRefined},
      {"MsgRemoveEntityByRelatedButAsk", &cDocument::MsgRemoveEntityByRelatedButAsk},
      {"MsgDocNetIdShared", &cDocument::MsgDocNetIdShared},
      {"MsgDocNetParentLoop", &cDocument::MsgDocNetParentLoop},
      {"MsgDocNoRootNet", &cDocument::MsgDocNoRootNet},
      {"MsgDocModelIdShared", &cDocument::MsgDocModelIdShared},
      {"MsgDocModelIdTwice", &cDocument::MsgDocModelIdTwice},
      {"MsgRemoveSubNetMissing", &cDocument::MsgRemoveSubNetMissing},
      {"MsgRemoveSubNetForeign", &cDocument::MsgRemoveSubNetForeign},
      {"MsgDocPasteRefused", &cDocument::MsgDocPasteRefused},
      {"MsgDocShapeWithoutActivity", &cDocument::MsgDocShapeWithoutActivity},
      {"MsgDocShapeWithoutState", &cDocument::MsgDocShapeWithoutState},
      {"MsgDocShapeWithoutSubProcess", &cDocument::MsgDocShapeWithoutSubProcess},
      {"MsgDocSubProcessWithoutState", &cDocument::MsgDocSubProcessWithoutState},
      {"MsgDocNetWithoutTitle", &cDocument::MsgDocNetWithoutTitle},
      {"MsgDocNet", &cDocument::MsgDocNet},
      {"MsgDocDuplicateId", &cDocument::MsgDocDuplicateId},
      {"MsgDocLinkToMissingEntity", &cDocument::MsgDocLinkToMissingEntity},
      {"MsgDocNetDrawnInPart", &cDocument::MsgDocNetDrawnInPart},
      {"MsgDocCannotOpen", &cDocument::MsgDocCannotOpen},
      {"MsgDocCannotOpenLine", &cDocument::MsgDocCannotOpenLine},
      {"MsgDocMissingElement", &cDocument::MsgDocMissingElement},
      {"MsgDocOpenTooLarge", &cDocument::MsgDocOpenTooLarge},
  };
  return texts;
}

constexpr const char* kLanguagesPath = "/BPDefinition/Languages";

}  // namespace

// Gives no value when the list, the entry marked "1" or its id element is missing; an id element
// that is there but empty gives "".
std::optional<std::string> cDocument::DefaultLanguageOf(const xml::Document& pDocument) {
  const xml::Node languages = pDocument.selectSingleNode(kLanguagesPath);
  const xml::Node language = languages ? xml::FindKeyed(languages, "Language", "Default", "1") : xml::Node();
  const xml::Node id = language ? language.selectSingleNode("LanguageId") : xml::Node();
  if (!id) return std::nullopt;
  return id.text();
}

namespace {

// The documents made and not yet destroyed.
struct OpenDocuments {
  std::mutex mutex;
  std::set<const cDocument*> documents;
};

// The set is made on first use and never destroyed, so a document destroyed while the program's
// statics go down can still take itself out.
OpenDocuments& AllOpen() {
  static OpenDocuments* open = new OpenDocuments;
  return *open;
}

void SetOpen(const cDocument* pDocument, bool pOpen) {
  const std::lock_guard lock(AllOpen().mutex);
  if (pOpen)
    AllOpen().documents.insert(pDocument);
  else
    AllOpen().documents.erase(pDocument);
}

}  // namespace

// Only the address is compared and nothing is read through the pointer, so the question may be
// asked about a document that is already gone.
bool VireoStudio::IsOpenDocument(const cDocument* pDocument) {
  const std::lock_guard lock(AllOpen().mutex);
  return AllOpen().documents.count(pDocument) != 0;
}

cDocument::cDocument(VireoStudio::VireoHerald& pNotifier, WindowMaker pMakeWindow,
                     VireoStudio::LanguagesDialog* pLanguagesDialog,
                     VireoStudio::PropertyEditors* pPropertyEditors)
    : notifier_(pNotifier),
      makeWindow_(std::move(pMakeWindow)),
      languagesDialog_(pLanguagesDialog),
      propertyEditors_(pPropertyEditors) {
  // The changed mark can flip before there is a window, hence the check inside the handler.
  changed_.OnFlip([this](bool pChanged) {
    if (window_) window_->ShowChanged(pChanged);
  });
  // Comes last in the constructor: if an earlier step throws, no destructor runs, and the set
  // would keep the address of a document that was never finished.
  SetOpen(this, true);
}

cDocument::~cDocument() {
  // Taken out of the set first, so that IsOpenDocument already answers no while the rest is torn
  // down.
  SetOpen(this, false);
  // Needs dom_ alive, so it has to happen here, before the members are destroyed.
  VireoCanvas::General::ForgetLinkEntityIn(dom_);
}

// Null before the document has a window, where Window() would raise.
diagram::FlowDiagram* cDocument::AddFlow() const { return window_ ? &Window().Diagram() : nullptr; }

VireoStudio::DocumentWindow& cDocument::Window() const {
  if (!window_) throw com::ComError(com::kObjectNotSet, "The document has not been loaded");
  return *window_;
}

ui::UiServices& cDocument::Ui() const {
  ui::UiServices* services = VireoStudio::General::CurrentServices().ui;
  if (!services) throw com::ComError(com::kObjectNotSet, "The document has no user-interface services");
  return *services;
}

std::string cDocument::Title() const { return VireoStudio::General::ApplicationTitle; }

// A catalog that cannot be loaded is not reported: the texts keep the values they had, and the
// window is still told when pWithWindow asks for it.
void cDocument::ChangeLanguage(bool pWithWindow) {
  LanguageCatalog catalog;
  bool loaded = false;
  try {
    loaded = VireoStudio::General::LoadCurrentLanguage(catalog);
  } catch (const std::exception&) {
  }
  if (loaded)
    for (const auto& [key, member] : DocumentTexts()) ApplyText(catalog, "Document", key, this->*member);
  if (pWithWindow && window_) window_->ChangeLanguage();
}

// ---- Show and close

void cDocument::DocShow() {
  com::WithLocation(" cDocument.DocShow() ", [&] {
    Window().ShowWindow();
    DrawNet();
    // The task panel hands its list back to the process as it shows it: that is part of the
    // state the document opens in, not a change of the user's.
    TakeIntoUndoState([&] { RefreshPanels(); });
  });
}

// The argument is ignored. Passing false on says that the window is not closing by itself, so
// CloseDocument unloads it.
bool cDocument::DocClose(bool /*pCloseApp*/) {
  return com::WithLocation(" cDocument.DocClose() ", [&] { return CloseDocument(false); });
}

// Returns false when the user keeps the document open or the save does not succeed; CancelUnload
// then stays 1 and Unloading false, and the undo history is untouched.
bool cDocument::CloseDocument(bool pFromWindow) {
  // Until the document has agreed to close, a close of the window is refused.
  Window().CancelUnload = 1;
  Unloading = false;
  // Has to come before the test of changed_, so that an edit still sitting in a panel counts as a
  // change and brings up the question.
  TakePanelEdits();
  if (changed_) {
    // Only Yes and No act; Cancel, Escape or closing the question keeps the document open,
    // and so stops a quit or a close of every document.
    const ui::Answer answer =
        Ui().Ask(Title(), msgDocCloseSaveChanges + " '" + fileName_ + "' ?", ui::Buttons::YesNoCancel);
    if (answer != ui::Answer::Yes && answer != ui::Answer::No) return false;
    // Answering No goes on without saving; Yes goes on only after DocSave has returned true.
    if (answer == ui::Answer::Yes && !DocSave(false)) return false;
  }
  Unloading = true;
  // Must be 0 before Unload below, or the window would refuse the close.
  Window().CancelUnload = 0;
  // A window closing itself is not unloaded again.
  if (!pFromWindow) Window().Unload();
  // Redrawing is off while the undo and redo states are switched, and comes back on once both are
  // done.
  ActualizarRedrawEvent.Raise(false);
  DropUndoHistory();
  ActualizarUndoEvent.Raise(false);
  ActualizarRedoEvent.Raise(false);
  ActualizarRedrawEvent.Raise(true);
  // Last, and with a key of its own: the application may drop this document in its handler.
  const std::string key = DocKey;
  notifier_.DocDestroy(key);
  return true;
}

// ---- Queries

// What leaves the program carries a picture store that lays the current net out as the diagram
// shows it, and every shape's place as its Index, as a whole save writes them; the gestures write
// the store only when pictures change, and leave the Index of the shapes after one removed.
std::string cDocument::GetDocumentAsXML() const {
  // Completes the writing only when a net is shown and its writing is still unfinished. Though the
  // method is const, this can change the net's nodes, so it runs inside TakeIntoUndoState, as the
  // panel refresh in DocShow does.
  if (window_ && diagramChanges_ && net_ && !diagramChanges_->writing().complete()) {
    TakeIntoUndoState([&] { cNet().FinishWriting(net_, window_->Diagram(), *diagramChanges_); });
  }
  return dom_.xml();
}

// The descriptions are copied within a second document parsed from the text, so the open document
// does not receive them.
std::string cDocument::GetDocumentAsXMLAsItStands() const {
  return com::WithLocation(" cDocument.GetDocumentAsXMLAsItStands() ", [&] {
    xml::Document copy;
    if (!copy.loadXML(GetDocumentAsXML()))
      throw com::ComError(com::kPathFileAccessError,
                          "The document cannot be copied: " + copy.parseError().reason);
    cBusinessProcess process;
    // The process works on nodes of the copy, so its changes show up in the copy's text returned
    // below.
    process.SetBPXml(model::Need(copy.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess")));
    VireoStudio::CopyShapeDescriptions(copy, process);
    return copy.xml();
  });
}

// A nets node whose text is blank counts as having no nets.
bool cDocument::GetExistNets() const { return nets_ && !com::Trim(nets_.text()).empty(); }

std::string cDocument::ObtenerTipoVertical() const { return VireoStudio::ObtenerTipoVertical(dom_); }

// ---- Languages

xml::Node cDocument::GetLanguagesAvailablesforDoc() const {
  // Hands out a deep copy, so a caller can change the list without touching the document.
  return com::WithLocation(" cDocument.GetLanguagesAvailablesforDoc() ", [&] {
    const xml::Node languages = dom_.selectSingleNode(kLanguagesPath);
    if (!languages) throw com::ComError(com::kObjectNotSet, "The document has no languages");
    return languages.cloneNode(true);
  });
}

// A null pDocument means this document. Unlike DefaultLanguageOf, a missing default is an error
// here.
std::string cDocument::GetDefaultLanguageId(const xml::Document* pDocument) const {
  return com::WithLocation(" cDocument.GetDefaultLanguageId() ", [&] {
    const std::optional<std::string> id = DefaultLanguageOf(pDocument ? *pDocument : dom_);
    if (!id) throw com::ComError(com::kObjectNotSet, "The document has no default language");
    return *id;
  });
}

bool cDocument::LanguagesOptions() {
  return com::WithLocation(" cDocument.LanguagesOptions() ", [&] {
    if (!languagesDialog_) throw com::ComError(com::kObjectNotSet, "There is no languages dialog");
    const xml::Node current = dom_.selectSingleNode(kLanguagesPath);
    if (!current) throw com::ComError(com::kObjectNotSet, "The document has no languages");
    // The dialog gets a copy, so cancelling it leaves the document as it was.
    const std::optional<xml::Node> edited = languagesDialog_->Edit(current.cloneNode(true));
    if (!edited || !*edited) return false;
    const xml::Node root = dom_.documentElement();
    // The old list goes before the new one is added, so the path never finds two. The new list
    // becomes the last child of the root; lookups here go by path and do not depend on its
    // position.
    root.removeChild(current);
    root.appendChild(edited->cloneNode(true));
    changed_ = true;
    // Reads the list again after the exchange, so the window gets a copy of the new languages.
    Window().RefreshLanguages(GetLanguagesAvailablesforDoc());
    return true;
  });
}
