#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "fs/files.h"
#include "languages_dialog.h"
#include "print_fields.h"
#include "xml/xml.h"

namespace studio_test {

// A document window without a display: two real diagrams, and a record of what the document
// asked of it. A test raises the window's events itself.
class FakeDocumentWindow : public VireoStudio::DocumentWindow {
 public:
  // Windows given one clipboard copy and paste between them, as on the system clipboard.
  explicit FakeDocumentWindow(std::shared_ptr<diagram::DiagramClipboard> pClipboard = nullptr)
      : diagram(std::move(pClipboard)) {}

  diagram::FlowDiagram& Diagram() override { return diagram; }
  diagram::FlowDiagram& AuxiliaryDiagram() override { return auxiliary; }

  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& pCaption) override { caption = pCaption; }
  void SetNetTitle(const std::string& pTitle) override { netTitle = pTitle; }
  std::string NetTitle() const override { return netTitle; }
  void ShowWindow() override { record("ShowWindow"); }
  void Unload() override { record("Unload"); }
  // A window id as the window system might give one.
  std::uintptr_t WindowId() override { return kWindowId; }
  static constexpr std::uintptr_t kWindowId = 0x3a00007;

  void ChangeLanguage() override { record("ChangeLanguage"); }
  void ChangeSettings() override { record("ChangeSettings"); }
  void InitAttributes(const xml::Node&, const std::shared_ptr<cAttributes>& pAttributes) override {
    attributes = pAttributes;
    record(pAttributes ? "InitAttributes" : "InitAttributes without attributes");
  }
  void RefreshLanguages(const xml::Node& pLanguages) override {
    languages = pLanguages;
    record("RefreshLanguages");
  }
  void FillProfiles(const std::shared_ptr<cProfiles>& pProfiles) override {
    profiles = pProfiles;
    record(pProfiles ? "FillProfiles" : "FillProfiles without profiles");
  }
  void FillTasks(const std::shared_ptr<cTasks>& pTasks) override {
    tasks = pTasks;
    record(pTasks ? "FillTasks" : "FillTasks without tasks");
  }
  void SetBusinessProcess(const std::shared_ptr<cBusinessProcess>& pProcess) override {
    process = pProcess;
    record(pProcess ? "SetBusinessProcess" : "SetBusinessProcess without process");
  }
  void SetNets(const xml::Node& pNets) override {
    nets = pNets;
    record(pNets ? "SetNets" : "SetNets without nets");
  }
  void RefreshNets(const xml::Node&, int32_t pNetId) override {
    record("RefreshNets " + std::to_string(pNetId));
  }
  void SelectNet(int32_t pNetId) override { record("SelectNet " + std::to_string(pNetId)); }
  void RefreshMenuItemsByDelete() override { record("RefreshMenuItemsByDelete"); }
  void RefreshTextMenuItems() override { record("RefreshTextMenuItems"); }
  void CancelAssign() override { record("CancelAssign"); }
  void SelectedActivityForAssign(int32_t pActivityId, const std::string& pEntityKind) override {
    record("SelectedActivityForAssign " + std::to_string(pActivityId) + " " + pEntityKind);
  }
  void AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId,
                               int32_t pActivityId, const std::string& pEntityType) override {
    record("AddRootItemFromActivity " + pDescription + " " + pProfileId + " " + std::to_string(pActivityId) +
           " " + pEntityType);
  }
  // False for the descriptions listed in `inProfile` under the profile's id.
  bool VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId,
                              const std::string&) override {
    record("VerificarExisteProfile " + pDescription + " " + pProfileId);
    return std::ranges::find(inProfile, pProfileId + "/" + pDescription) == inProfile.end();
  }
  void ActualizarTipoVertical(const std::string& pType) override {
    record("ActualizarTipoVertical " + pType);
  }
  std::shared_ptr<cProfiles> GetProfilesFromTree() override { return treeProfiles; }
  void FormShow(const std::string& pName) override { record("FormShow " + pName); }
  void FormHide(const std::string& pName) override { record("FormHide " + pName); }
  void LoadDocumentation(xml::Node& pDocumentation, const std::string& pTitle, const xml::Node& pLanguages,
                         int32_t& pNetId, int32_t& pSubNetId, xml::Node& pExtendedDocumentation) override {
    record("LoadDocumentation " + pTitle + " " + std::to_string(pNetId));
    documentation.push_back({pDocumentation, pTitle, pLanguages, pNetId, pSubNetId, pExtendedDocumentation});
  }
  void RetitleDocumentation(const xml::Node&, const std::string& pTitle) override {
    record("RetitleDocumentation " + pTitle);
  }
  void FlashEntity(bool pStart, const std::string& pKey) override {
    record(std::string(pStart ? "FlashEntity " : "StopFlash ") + pKey);
  }
  // A cursor picture holds the letters of its image key.
  diagram::Picture CursorImage(const std::string& pKey) const override {
    return diagram::Picture::FromBytes({pKey.begin(), pKey.end()});
  }
  // The dispatcher picture holds the letters "ImgProcess".
  diagram::Picture ProcessImage() const override { return CursorImage("ImgProcess"); }
  int32_t DiagramLeft() const override { return diagramLeft; }
  int32_t DiagramTop() const override { return diagramTop; }
  void LockWindow(bool pLocked) override { busy.push_back(pLocked ? "lock" : "unlock"); }
  void SetWaitCursor(bool pWait) override { busy.push_back(pWait ? "wait" : "normal"); }
  bool HasPrinter() const override { return printers; }
  // Records the print, the field values and the PDF file; false, recording nothing, when
  // `printers` plays a system without any and no file is given.
  bool PrintDiagram(const cPageSettings&, const VireoStudio::PrintFieldValues& pValues,
                    const std::string& pPdfFile) override {
    if (!printers && pPdfFile.empty()) return false;
    record("PrintDiagram");
    printed.push_back(pValues);
    printedFiles.push_back(pPdfFile);
    return true;
  }
  // A picture file holds the key, the left edge and the text of each of the diagram's shapes, one
  // shape a line, and is written as the real window writes its pictures, so a path that cannot
  // be written raises alike.
  void SaveDiagramPicture(const std::string& pPath) override {
    record("SaveDiagramPicture " + pPath);
    std::string content;
    for (const diagram::FlowNode& node : diagram.nodes())
      content += node.Key() + " at " + std::to_string(int(node.Left())) + " " + node.Text() + "\n";
    fs::WriteFileAtomic(pPath, content);
  }
  void CopyDiagramPicture() override { record("CopyDiagramPicture"); }

  // The user closes the window, as the real one does: it raises CloseForm and closes unless it
  // was told to stay. True when it closed.
  bool UserCloses() {
    CloseFormEvent.Raise();
    return CancelUnload == 0;
  }

  bool WasAsked(const std::string& pCall) const { return std::ranges::find(calls, pCall) != calls.end(); }

  // What one LoadDocumentation call handed over.
  struct DocumentationCall {
    xml::Node documentation;
    std::string title;
    xml::Node languages;
    int32_t netId = 0;
    int32_t subNetId = 0;
    xml::Node extended;
  };

  diagram::FlowDiagram diagram;
  diagram::FlowDiagram auxiliary;
  // Where the diagram lies in the window.
  int32_t diagramLeft = 0;
  int32_t diagramTop = 0;
  std::vector<DocumentationCall> documentation;
  std::string caption;
  std::string netTitle;
  xml::Node languages;
  // What the panels were last given.
  xml::Node nets;
  std::shared_ptr<cBusinessProcess> process;
  std::shared_ptr<cAttributes> attributes;
  std::shared_ptr<cProfiles> profiles;
  std::shared_ptr<cTasks> tasks;
  std::vector<std::string> calls;
  // The profiles the trees panel holds, and its menu entries as "profile/description".
  std::shared_ptr<cProfiles> treeProfiles;
  std::vector<std::string> inProfile;
  // The repainting lock and the pointer, in the order asked: "lock", "unlock", "wait", "normal".
  std::vector<std::string> busy;
  bool printers = true;
  std::vector<VireoStudio::PrintFieldValues> printed;
  std::vector<std::string> printedFiles;
  // Runs after every call recorded in `calls`; a test throws from it to make the caller fail there.
  std::function<void(const std::string&)> onCall;

 private:
  void record(const std::string& pCall) {
    calls.push_back(pCall);
    if (onCall) onCall(pCall);
  }
};

// A languages dialog that cancels, or confirms the copy it was given after `edit` changed it.
class ScriptedLanguagesDialog : public VireoStudio::LanguagesDialog {
 public:
  std::optional<xml::Node> Edit(const xml::Node& pLanguages) override {
    if (!confirm) return std::nullopt;
    const xml::Node copy = pLanguages.cloneNode(true);
    if (edit) edit(copy);
    return copy;
  }

  bool confirm = false;
  std::function<void(const xml::Node&)> edit;
};

}  // namespace studio_test
