// The application object's new process: the new document made from the templates, and the
// conversion of a document's process type to the generic one.
#include <memory>
#include <string>
#include <utility>

#include "General.h"
#include "application_helpers.h"
#include "cApplication.h"
#include "cDocument.h"
#include "com/convert.h"
#include "new_process_dialog.h"
#include "ui/ui_services.h"

namespace General = VireoStudio::General;
using VireoStudio::app_detail::Ui;

namespace {

// The caption of the conversion's messages.
constexpr const char* kConvertTitle = "Korvan";

}  // namespace

void cApplication::AppDocNew() {
  com::WithLocation(" cApplication.AppDocNew() ", [&] {
    std::string name = VarMsgDefaultBPName;
    std::string type;
    const bool accepted = ofrmMain_->NewProcess().CreateNewProcess(name, type);
    ResetProfileList();
    if (!accepted) return;
    std::unique_ptr<cDocument> document = MakeDocument();
    if (!document->DocCreate(General::GetNumberFromKey(document->DocKey), com::Trim(name), type)) return;
    document->ChangeLanguage(true);
    cDocument* created = document.get();
    Documents_.push_back(std::move(document));
    SetActiveDocument(created);
    General::LoggingErrors(" cApplication.AppDocNew() ", [&] { created->DocShow(); });
    mNewDocument = true;
    General::LoggingErrors(" cApplication.AppDocNew() ", [&] { AddToWindowList(*created); });
    // The tools show the new document at once: nothing to undo or redo, its entry ticked.
    ShowActiveDocumentOnTools();
    AfterOpenOrClose();
  });
}

void cApplication::ResetProfileList() {
  oToolMain().ClearItems("ID_Perfil");
  const std::string none = "[" + mVarNingunoCombo + "]";
  oToolMain().AddItem("ID_Perfil", none);
  oToolMain().SetText("ID_Perfil", none);
}

void cApplication::ConvertProcessType(cDocument& pDocument) {
  if (!pDocument.ValidConvertToKorvanBPMProcess()) {
    Ui().Inform(kConvertTitle, MsgValidConvertProcessError, ui::Icon::Warning);
    return;
  }
  if (pDocument.ConvertToKorvanBPMProcess()) {
    // The new type is one step the user can undo.
    pDocument.AddFileToDiskUndoRedo();
    Ui().Inform(kConvertTitle, MsgConvertProcessOk, ui::Icon::Information);
  } else {
    Ui().Inform(kConvertTitle, MsgConvertProcessError, ui::Icon::Critical);
  }
}
