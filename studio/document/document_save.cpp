// Saving a process document: the file choice, the checks on the target and the atomic write.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "General.h"
#include "VireoHerald.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "cServers.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "config_folder.h"
#include "document_window.h"
#include "fs/files.h"
#include "net/cNet.h"
#include "net/diagram_changes.h"
#include "net_title.h"
#include "save_passes.h"
#include "ui/ui_services.h"
#include "xml/keyed.h"

namespace {

constexpr const char* kFileNamePath = "/BPDefinition/Properties/FileName";
constexpr const char* kServersPath =
    "/BPDefinition/KorvanBPEngine/BusinessProcess/Properties/Synchronize/Servers";
constexpr const char* kExtension = ".wfz";

// The name a save proposes: the process's, else the file name the document has (a new one's
// "Process1"), with the document extension.
std::string OfferedName(const std::string& pProcessName, const std::string& pFileName) {
  std::string name = VireoStudio::General::OfferedFileName(pProcessName, kExtension);
  if (!name.empty()) return name;
  name = VireoStudio::General::OfferedFileName(VireoStudio::General::GetFileNameFromPath(pFileName), "");
  return name.empty() ? name : VireoStudio::General::WithExtension(name, kExtension);
}

// True when the path exists and nobody, or not this user, may write to it.
bool NotWritable(const std::string& pPath) {
  struct stat status {};
  if (::stat(pPath.c_str(), &status) != 0) return false;
  return (status.st_mode & 0222) == 0 || ::access(pPath.c_str(), W_OK) != 0;
}

}  // namespace

bool cDocument::DocSave(bool /*pUnused*/) { return Save(false, " cDocument.DocSave() "); }

bool cDocument::DocSaveAs() { return Save(true, " cDocument.DocSaveAs() "); }

// A save changes nothing the user made, whatever file it writes: what it brings up to date in
// the document joins the current undo state, the history stays, and the state saved is the one
// that undo and redo clear the changed mark at again.
bool cDocument::Save(bool pSaveAs, const char* pLocation) {
  return com::WithLocation(pLocation, [&] {
    const std::string oldPath = fileName_;
    std::optional<std::string> chosen;
    bool written = false;
    bool asked = false;
    TakePanelEdits();
    TakeIntoUndoState([&] {
      ActualizarEntidades();
      UpdateBPForSave();
      if (pSaveAs || !hasFile_) {
        asked = true;
        chosen = ChooseTarget(pSaveAs);
        if (!chosen) return;
      }
      const std::string target = chosen ? *chosen : dom_.selectSingleNode(kFileNamePath).text();
      // The questions above and the notice below are shown with the normal pointer.
      const VireoStudio::WindowBusy busy(window_.get());
      written = !CannotWrite(target) && WriteDocument(target, pSaveAs);
      if (!written) return;
      hasFile_ = true;
      fileName_ = target;
      changed_ = false;
      Window().SetCaption(target);
      if (chosen) cCustomize().SetLastSaved(VireoStudio::General::GetFolderFromPath(target));
      notifier_.DocChangeCaption(oldPath, target);
    });
    if (asked && !chosen) return false;
    if (!written) Ui().Inform(Title(), MsgDocSaveFileReadOnly);
    if (written) MarkSavedUnlessChanged();
    return written;
  });
}

// Asks for the file until the user picks one that does not exist yet and is no folder, pipe,
// device or socket, or cancels. A document that has a file proposes that file, in its folder.
// A new one starts in the folder saved in last, before any save in the user's documents
// folder, and proposes the process's name; a process without one keeps the document's name.
std::optional<std::string> cDocument::ChooseTarget(bool pSaveAs) {
  const cCustomize settings;
  for (;;) {
    ui::FileChoice choice;
    if (hasFile_) {
      choice.folder = VireoStudio::General::GetFolderFromPath(fileName_);
      choice.fileName = VireoStudio::General::GetFileNameFromPath(fileName_);
    } else {
      const std::string lastSaved = settings.GetPathLastSaved();
      choice.folder = com::Trim(lastSaved).empty() ? prefs::DocumentsFolder() : lastSaved;
      choice.fileName =
          OfferedName(VireoStudio::RootNetTitle(nets_), dom_.selectSingleNode(kFileNamePath).text());
    }
    choice.filters = {
        {VireoStudio::General::LanguageText("CommonControls", "FilterProcessFiles", "KORVAN Files (*.wfz)"),
         {"*.wfz"}}};
    std::optional<std::string> name = Ui().ChooseSaveFile(choice);
    if (!name) return std::nullopt;
    *name = VireoStudio::General::WithExtension(*name, kExtension);
    if (VireoStudio::General::RefusedAsNoFile(*name, Title())) continue;
    if (!VireoStudio::General::ExistFile(*name)) return name;
    Ui().Inform(Title(), pSaveAs ? msgDocSaveAsFileExist : msgDocSaveFileExist);
  }
}

// A target that is read-only, or in a folder nobody may write in, is not written.
bool cDocument::CannotWrite(const std::string& pTarget) const {
  return NotWritable(pTarget) || NotWritable(fs::ParentFolder(pTarget));
}

// Writes the document, naming the target in it, with what changed on the diagram written into
// the current net first. The file is replaced atomically; when the write fails the document keeps its old
// name (and, for a copy, its publication records). False when it failed for want of permission.
bool cDocument::WriteDocument(const std::string& pTarget, bool pDropServers) {
  const xml::Node fileName = dom_.selectSingleNode(kFileNamePath);
  const std::string previousName = fileName.text();
  const xml::Node servers = pDropServers ? dom_.selectSingleNode(kServersPath) : xml::Node();
  const std::vector<xml::Node> records = servers ? servers.childNodes() : std::vector<xml::Node>();
  if (servers) process_->GetServers()->DeleteAllServers();
  xml::WriteValue(fileName, pTarget);
  try {
    // What a whole save of the diagram leaves in the current net, without writing again what the
    // net already holds: what changed since it was last written, and the picture store laid out
    // afresh.
    if (diagramChanges_) {
      const cNet net;
      net.SaveChangesOf(net_, Window().Diagram(), EntitiesPatternPath(), *diagramChanges_);
      diagramChanges_->storeLeft();
      net.FinishWriting(net_, Window().Diagram(), *diagramChanges_);
    } else {
      SaveDiagramIntoNet();
    }
    // Written as it is serialised, never held whole.
    fs::WriteFileAtomic(pTarget, [this](const fs::ContentPiece& write) { dom_.write(write); });
  } catch (const com::ComError& error) {
    xml::WriteValue(fileName, previousName);
    for (const xml::Node& record : records) servers.appendChild(record);
    if (error.number() == com::kPermissionDenied) return false;
    throw;
  }
  return true;
}

void cDocument::RestartUndo(bool pReportTools) {
  ActualizarRedrawEvent.Raise(false);
  InicializarVectorSinAgregar();
  EliminarArchivosTemporales();
  AddFileToDiskUndoRedo();
  MarkSavedUnlessChanged();
  if (pReportTools) {
    ActualizarUndoEvent.Raise(false);
    ActualizarRedoEvent.Raise(false);
  }
  ActualizarRedrawEvent.Raise(true);
}

cDocument::FileIdentity cDocument::KeptFileIdentity() const {
  const xml::Node fileName = dom_.selectSingleNode(kFileNamePath);
  const xml::Node servers = dom_.selectSingleNode(kServersPath);
  return {fileName ? fileName.text() : std::string(), servers ? servers.cloneNode(true) : xml::Node()};
}

void cDocument::PutBackFileIdentity(const FileIdentity& pIdentity) {
  const xml::Node fileName = dom_.selectSingleNode(kFileNamePath);
  if (fileName && fileName.text() != pIdentity.fileName) xml::WriteValue(fileName, pIdentity.fileName);
  const xml::Node servers = dom_.selectSingleNode(kServersPath);
  if (!servers || !pIdentity.servers || servers.xml() == pIdentity.servers.xml()) return;
  const xml::Node kept = dom_.importNode(pIdentity.servers, true);
  servers.parentNode().replaceChild(kept, servers);
  if (const std::shared_ptr<cServers> records = process_->GetServers()) records->SetServersXML(kept);
}

void cDocument::ActualizarEntidades() { VireoStudio::ActualizarEntidades(dom_); }

void cDocument::UpdateBPForSave() { VireoStudio::UpdateBPForSave(dom_, *process_); }
