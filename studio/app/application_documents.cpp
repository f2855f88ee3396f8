// The application object's document commands and the notifier's document life-cycle events.
#include <algorithm>
#include <filesystem>

#include "General.h"
#include "application_helpers.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/convert.h"
#include "document_refused.h"
#include "document_window.h"
#include "fs/file_identity.h"
#include "fs/files.h"
#include "ui/ui_services.h"
#include "window_list.h"

namespace General = VireoStudio::General;
using VireoStudio::app_detail::FlagScope;
using VireoStudio::app_detail::RedrawPause;
using VireoStudio::app_detail::Ui;

namespace {

// A file is known by its absolute, normalised path, so that a relative name from the command line
// and the same file chosen in the open dialog are one document.
std::string DocumentPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

// Where the open dialog starts: the folder opened last, else the application's folder.
std::string OpenFolder() {
  const cCustomize settings;
  const std::string last = settings.GetPathLastOpened();
  return com::Trim(last).empty() ? settings.GetPathApplication() : last;
}

}  // namespace

std::vector<cDocument*> cApplication::Documents() const {
  std::vector<cDocument*> documents;
  for (const auto& document : Documents_) documents.push_back(document.get());
  return documents;
}

cDocument* cApplication::Document(const std::string& pDocKey) const {
  for (const auto& document : Documents_)
    if (document->DocKey == pDocKey) return document.get();
  return nullptr;
}

cDocument* cApplication::DocumentOfFile(const std::string& pPath) const {
  const fs::FileIdentity file = fs::FileIdentity::Of(pPath);
  for (const auto& document : Documents_)
    if (document->HasFile() && fs::FileIdentity::Of(document->Caption()) == file) return document.get();
  return nullptr;
}

void cApplication::SetActiveDocument(cDocument* pDocument) {
  // The document that loses the focus leaves its drawing tool, unless it is closing.
  if (ActiveDocument_ && ActiveDocument_ != pDocument && !ActiveDocument_->Unloading)
    ActiveDocument_->CancelDrawing();
  ActiveDocument_ = pDocument;
}

void cApplication::ReleaseClosedDocuments() { closed_.clear(); }

// ---- Opening

std::unique_ptr<cDocument> cApplication::MakeDocument() {
  auto document = std::make_unique<cDocument>(
      oNotifier_, [this] { return ofrmMain_->CreateDocumentWindow(); }, &ofrmMain_->DocumentLanguagesDialog(),
      &ofrmMain_->DocumentPropertyEditors());
  document->DocKey = General::MakeKey(GetNextDocId());
  cDocument* made = document.get();
  document->IsActiveDocument = [this, made] { return ActiveDocument_ == made; };
  document->ShapeTextDialog = [this, made] { return ChangeShapeText(*made); };
  SubscribeDocument(*document);
  return document;
}

void cApplication::SubscribeDocument(cDocument& pDocument) {
  cDocument* document = &pDocument;
  // Only the active document's events reach the tools.
  pDocument.ActualizarUndoEvent.Subscribe([this, document](bool enabled) {
    if (document == ActiveDocument_) ActiveDocument_ActualizarUndo(enabled);
  });
  pDocument.ActualizarRedoEvent.Subscribe([this, document](bool enabled) {
    if (document == ActiveDocument_) ActiveDocument_ActualizarRedo(enabled);
  });
  pDocument.ActualizarRedrawEvent.Subscribe([this, document](bool redraw) {
    if (document == ActiveDocument_) ActiveDocument_ActualizarRedraw(redraw);
  });
  SubscribeNetViewEvents(pDocument);
}

cDocument* cApplication::LoadDocument(const std::string& pPath) {
  if (General::RefusedAsNoFile(pPath, VarAppTitle)) return nullptr;
  General::LoggingErrors(" cApplication.AppDocOpen() ",
                         [&] { cCustomize().SetLastOpened(General::GetFolderFromPath(pPath)); });
  std::unique_ptr<cDocument> document = MakeDocument();
  // A refusal is a sentence for the user, not an error of the program.
  try {
    if (!document->DocLoad(General::GetNumberFromKey(document->DocKey), pPath)) return nullptr;
  } catch (const VireoStudio::DocumentRefused& refused) {
    Ui().Inform(VarAppTitle, refused.description(), ui::Icon::Warning);
    return nullptr;
  }
  cDocument* loaded = document.get();
  Documents_.push_back(std::move(document));
  SetActiveDocument(loaded);
  return loaded;
}

void cApplication::RememberOpened(cDocument& pDocument) {
  General::LoggingErrors(" cApplication.AppDocOpen() ", [&] { pDocument.DocShow(); });
  General::LoggingErrors(" cApplication.AppDocOpen() ", [&] { AddToWindowList(pDocument); });
  AddMRUItem(pDocument.Caption());
  MakeMRU();
  General::LoggingErrors(" cApplication.AppDocOpen() ", [&] { SaveMRUFileList(); });
  // The window's activation came before its trees panel had the profiles.
  CargarPerfilesComboMenu();
  General::LoggingErrors(" cApplication.AppDocOpen() ", [&] { pDocument.ActualizarPlantillaActivity(); });
}

void cApplication::AppDocOpen(const std::string& pDocByMRU) {
  com::WithLocation(" cApplication.AppDocOpen() ", [&] {
    std::optional<std::string> path = pDocByMRU;
    if (!pDocByMRU.empty()) {
      if (fs::KindOfFile(pDocByMRU) == fs::FileKind::None) {
        Ui().Inform(VarAppTitle, "'" + pDocByMRU + "' " + VarMsgFileNotExist);
        return;
      }
    } else {
      ui::FileChoice choice;
      choice.caption = VarAppTitle;
      choice.folder = OpenFolder();
      choice.filters = {
          {VireoStudio::General::LanguageText("CommonControls", "FilterProcesses", "KORVAN Files"),
           {"*.wfz"}},
          {"", {"*.*"}}};
      path = Ui().ChooseOpenFile(choice);
    }
    if (path) AppDocOpenPath(*path);
    AfterOpenOrClose();
  });
}

// A file already open, whatever path leads to it, brings its window to the front instead of
// becoming a second document on the same file.
void cApplication::AppDocOpenPath(const std::string& pPath) {
  const std::string path = DocumentPath(pPath);
  if (const cDocument* open = DocumentOfFile(path)) {
    ActivateOpenDocument(*open);
    return;
  }
  cDocument* document = LoadDocument(path);
  if (!document) return;
  RedrawPause pause(oToolMain());
  mNewDocument = false;
  RememberOpened(*document);
}

void cApplication::ActivateOpenDocument(const cDocument& pDocument) {
  mNewDocument = false;
  oToolMain_ToolClick(oToolMain().Get(pDocument.DocKey));
  const std::string path = pDocument.Caption();
  const int32_t index = GetIndexFormMRU(path);
  if (index == -1) return;
  mru_.MoveMRUItemToTop(path, index);
  MakeMRU();
  SaveMRUFileList();
}

void cApplication::AppDocOpenByShell(const std::string& pFile) {
  com::WithLocation(" cApplication.AppDocOpenByShell() ", [&] {
    const std::string path = DocumentPath(pFile);
    if (DocumentOfFile(path)) {
      Ui().Inform(VarAppTitle, "'" + pFile + "' " + VarMsgAppDocOpen);
    } else if (cDocument* document = LoadDocument(path)) {
      RememberOpened(*document);
    }
    AfterOpenOrClose();
  });
}

void cApplication::AfterOpenOrClose() {
  if (OpenDocuments() != 1) return;
  ToolbarChangeStatus(true);
  ChangeStatusConnectTool();
}

// ---- Closing and saving

bool cApplication::AppDocClose(bool pAll) {
  return com::WithLocation(" cApplication.AppDocClose() ", [&] {
    if (!ActiveDocument_) return true;
    const bool closed = ActiveDocument_->DocClose(pAll);
    ReleaseClosedDocuments();
    return closed;
  });
}

bool cApplication::CloseDocuments() {
  while (!Documents_.empty()) {
    cDocument* first = Documents_.front().get();
    SetActiveDocument(first);
    bool closed = false;
    try {
      closed = AppDocClose(true);
    } catch (...) {
      ShowStayingOpen();
      throw;
    }
    // A document that reports itself closed but never left the collection would loop forever.
    if (closed && !Documents_.empty() && Documents_.front().get() == first) closed = false;
    if (!closed) {
      ShowStayingOpen();
      return false;
    }
  }
  return true;
}

// The document the closing stopped at is the active one: its window comes to the front and the
// tools show its state, so that the next command goes to the window the user sees.
void cApplication::ShowStayingOpen() {
  ShowActiveDocumentOnTools();
  if (ActiveDocument_ && ActiveDocument_->ofrmDocument()) ActiveDocument_->ofrmDocument()->ShowWindow();
}

bool cApplication::AppDocCloseAll() {
  return com::WithLocation(" cApplication.AppDocCloseAll() ", [&] { return CloseDocuments(); });
}

void cApplication::AppDocPrint() {
  com::WithLocation(" cApplication.AppDocPrint() ", [&] {
    if (ActiveDocument_) ActiveDocument_->DocPrint();
  });
}

void cApplication::AppDocSave() {
  com::WithLocation(" cApplication.AppDocSave() ", [&] {
    if (ActiveDocument_) ActiveDocument_->DocSave(false);
  });
}

void cApplication::AppDocSaveAs() {
  com::WithLocation(" cApplication.AppDocSaveAs() ", [&] {
    if (ActiveDocument_) ActiveDocument_->DocSaveAs();
  });
}

void cApplication::AppDocSaveAll() {
  com::WithLocation(" cApplication.AppDocSaveAll() ", [&] {
    // Each save reaches only that document's own undo history; nothing is deleted afterwards.
    for (cDocument* document : Documents()) document->DocSave(false);
  });
}

void cApplication::AppClose() {
  // The documents close first: while one of them stays open (its save failed, or closing it
  // failed) the program keeps running, with its lists and layout as they were.
  bool closed = false;
  General::ReportingErrors(" cApplication.AppClose() ", [&] { closed = CloseDocuments(); });
  if (!closed) return;
  General::ReportingErrors(" cApplication.AppClose() ", [&] {
    SaveMRUFileList();
    DeleteMRUs();
    cCustomize().ToolBarSaveSettings(ofrmMain_->ToolbarControl());
    ofrmMain_->Unload();
  });
  General::EndApplication();
}

// ---- Events of the notifier

void cApplication::oNotifier_DocActivate(const std::string& pDocKey) {
  com::WithLocation(" cApplication.oNotifier_DocActivate() ", [&] {
    FlagScope updating(bUpdatingTools);
    cDocument* document = Document(pDocKey);
    if (!document) com::Raise(com::kSubscriptOutOfRange);
    SetActiveDocument(document);
    CargarPerfilesComboMenu();
    // The toolbar repaints once, after every tool shows the activated document.
    struct RedrawAfter {
      cApplication& app;
      ~RedrawAfter() { app.SetToolbarRedraw(true); }
    } redrawAfter{*this};
    SetToolbarRedraw(false);
    // Each document keeps its own history: activation only shows what this one can undo.
    ShowActiveDocumentOnTools();
  });
}

void cApplication::oNotifier_DocDestroy(const std::string& pDocKey) {
  com::WithLocation(" cApplication.oNotifier_DocDestroy() ", [&] {
    auto at = std::find_if(Documents_.begin(), Documents_.end(),
                           [&](const auto& document) { return document->DocKey == pDocKey; });
    if (at == Documents_.end()) com::Raise(com::kSubscriptOutOfRange);
    if (oToolMain().Exists(pDocKey)) oToolMain().Remove(pDocKey);
    const bool wasActive = at->get() == ActiveDocument_;
    // The document is still running its close: it is dropped after that has returned.
    closed_.push_back(std::move(*at));
    Documents_.erase(at);
    if (wasActive) SetActiveDocument(Documents_.empty() ? nullptr : Documents_.back().get());
    // The tools show what the document now active can undo, not what the closed one could.
    if (wasActive || Documents_.empty()) ShowActiveDocumentOnTools();
    if (Documents_.empty()) {
      ToolbarChangeStatus(false);
      // No diagram is left for the pointer's position to be over.
      if (ofrmMain_) ofrmMain_->SetPanelText("XY", "");
    }
    ChangeStatusConnectTool();
  });
}

void cApplication::ShowActiveDocumentOnTools() {
  {
    RedrawPause pause(oToolMain());
    oToolMain().SetEnabled("Id_Undo", ActiveDocument_ && ActiveDocument_->CanUndo());
    oToolMain().SetEnabled("Id_Redo", ActiveDocument_ && ActiveDocument_->CanRedo());
  }
  // The entry is there once the open has listed the document.
  if (ActiveDocument_ && oToolMain().Exists(ActiveDocument_->DocKey))
    oToolMain().SetState(ActiveDocument_->DocKey, 1);
}

// ---- Events of the active document: they end quietly at a failing step.

void cApplication::ActiveDocument_ActualizarRedraw(bool pRedraw) {
  VireoStudio::app_detail::Skipping([&] { oToolMain().SetRedraw(pRedraw); });
}

void cApplication::ActiveDocument_ActualizarUndo(bool pEnabled) {
  VireoStudio::app_detail::Skipping([&] { oToolMain().SetEnabled("Id_Undo", pEnabled); });
}

void cApplication::ActiveDocument_ActualizarRedo(bool pEnabled) {
  VireoStudio::app_detail::Skipping([&] { oToolMain().SetEnabled("Id_Redo", pEnabled); });
}

void cApplication::oNotifier_ZoomChange(int32_t pZoom) {
  com::WithLocation(" cApplication.oNotifier_ZoomChange() ", [&] {
    FlagScope updating(bUpdatingTools);
    oToolMain().SetText("ID_ZoomLevel", std::to_string(pZoom));
  });
}
