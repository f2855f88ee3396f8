#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_main_window.h"
#include "document_window.h"
#include "fake_document_window.h"
#include "new_process_dialog.h"
#include "program_shell.h"
#include "resource_manager_dialog.h"
#include "scripted_editors.h"
#include "testkit.h"
#include "tool_layout.h"
#include "tool_model.h"
#include "tool_model_control.h"
#include "ui/recording_ui_services.h"

namespace studio_test {

// What happened, in order, across the fakes.
struct Journal {
  std::vector<std::string> entries;
  void add(const std::string& entry) { entries.push_back(entry); }
  // The position of the first entry that starts with `text`; -1 when none.
  int indexOf(const std::string& text) const {
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].rfind(text, 0) == 0) return int(i);
    return -1;
  }
};

// Message boxes recorded, and written into the journal.
class JournalUi : public ui::RecordingUiServices {
 public:
  explicit JournalUi(Journal& journal) : journal_(journal) {}
  ui::Answer ShowMessage(const ui::Message& message) override {
    journal_.add("box " + message.caption);
    return RecordingUiServices::ShowMessage(message);
  }

 private:
  Journal& journal_;
};

class FakeSplash : public VireoStudio::SplashWindow {
 public:
  explicit FakeSplash(Journal& journal) : journal_(journal) { journal_.add("splash shown"); }
  ~FakeSplash() override { journal_.add("splash unloaded"); }

 private:
  Journal& journal_;
};

// A toolbar whose layout file lists the hidden tools, one id a line.
class FakeToolbar : public VireoStudio::ToolModelControl {
 public:
  FakeToolbar(VireoStudio::ToolModel& model, Journal& journal) : ToolModelControl(model), journal_(journal) {}

  void LoadLayout(const std::string& fileName) override {
    journal_.add("layout loaded");
    std::string text = testkit::ReadAll(fileName);
    for (size_t from = 0, at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
      model().SetVisible(text.substr(from, at - from), false);
  }
  void SaveLayout(const std::string& fileName) override {
    if (saveFailure) throw *saveFailure;
    std::string text;
    for (const VireoStudio::Tool* tool : model().All())
      if (!tool->visible) text += tool->id + "\n";
    testkit::WriteAll(fileName, text);
    journal_.add("layout saved");
  }
  void SetBackColor(int32_t color) override { backColor = color; }
  void SetForeColor(int32_t color) override { foreColor = color; }

  std::optional<com::ComError> saveFailure;
  std::optional<int32_t> backColor;
  std::optional<int32_t> foreColor;

 private:
  Journal& journal_;
};

// A new-process dialog that records the name proposed to it and answers as told: with `accept`,
// the name and type set here (the name proposed when `name` is none); otherwise cancelled.
class ScriptedNewProcessDialog : public VireoStudio::NewProcessDialog {
 public:
  bool CreateNewProcess(std::string& pName, std::string& pType) override {
    proposed.push_back(pName);
    if (!accept) {
      pName.clear();
      pType.clear();
      return false;
    }
    if (name) pName = *name;
    pType = type;
    return true;
  }

  bool accept = false;
  std::optional<std::string> name;
  std::string type;
  std::vector<std::string> proposed;
};

// A resource manager that records each opening and edits the lists handed to it as told.
class ScriptedResourceManager : public VireoStudio::ResourceManagerDialog {
 public:
  void Edit(VireoStudio::ResourceManagerEditing& pEditing) override {
    modes.push_back(pEditing.Mode);
    if (answer) answer(pEditing);
  }

  std::function<void(VireoStudio::ResourceManagerEditing&)> answer;
  std::vector<int32_t> modes;
};

class FakeMainWindow : public VireoStudio::AppMainWindow {
 public:
  explicit FakeMainWindow(Journal& journal) : toolbar(tools, journal), journal_(journal) {
    VireoStudio::AddMainTools(tools);
  }

  VireoStudio::ToolModel& ToolMain() override { return tools; }
  prefs::ToolbarControl& ToolbarControl() override { return toolbar; }
  void ChangeLanguage() override { journal_.add("window language"); }
  void ChangeSettings() override { journal_.add("window skin"); }
  void ChangeStatusBarConnectStatus(bool pConnected, const std::string& pText) override {
    connected = pConnected;
    statusText = pText;
  }
  void SetCaption(const std::string& pCaption) override { caption = pCaption; }
  void SetWinTemplatesVisible(bool pVisible) override { winTemplatesVisible = pVisible; }
  void ShowTemplatesPane(bool pVisible) override { journal_.add(pVisible ? "pane shown" : "pane hidden"); }
  void Arrange(int32_t pArrangement) override {
    if (arrangeFailure) throw *arrangeFailure;
    journal_.add("arrange " + std::to_string(pArrangement));
  }
  // Every document window made, in order; they live as long as their documents.
  std::unique_ptr<VireoStudio::DocumentWindow> CreateDocumentWindow() override {
    auto made = std::make_unique<FakeDocumentWindow>(clipboard);
    documentWindows.push_back(made.get());
    return made;
  }
  VireoStudio::LanguagesDialog& DocumentLanguagesDialog() override { return languagesDialog; }
  VireoStudio::PropertyEditors& DocumentPropertyEditors() override { return editors; }
  VireoStudio::NewProcessDialog& NewProcess() override { return newProcessDialog; }
  VireoStudio::ResourceManagerDialog& ResourceManager() override { return resourceManager; }
  void ShowAbout() override { journal_.add("about shown"); }
  void ShowReportFilters(cDocument&) override { journal_.add("report filters shown"); }
  void ShowFind(cDocument&) override { journal_.add("find shown"); }
  // The options dialog does what the test gives it to do through the notifier.
  void ShowOptions(VireoStudio::VireoHerald& pNotifier, std::function<bool()>) override {
    journal_.add("options shown");
    if (options) options(pNotifier);
  }
  void ShowPrintPreview(diagram::FlowDiagram* pFlow, const std::string& pDocumentCaption,
                        const std::string& pBusinessProcessName, const std::string& pNetName) override {
    previewedFlow = pFlow;
    journal_.add("print preview of " + pDocumentCaption + "|" + pBusinessProcessName + "|" + pNetName);
  }
  bool ShowPageSettings() override {
    journal_.add("page settings shown");
    return pageSettingsStored;
  }
  // Records the picture it opened on and answers with `chosenPicture`.
  std::optional<diagram::Picture> SelectPicture(const std::optional<diagram::Picture>& pCurrent) override {
    journal_.add("picture dialog shown");
    pictureShown = pCurrent;
    return chosenPicture;
  }
  void ShowDocGenerator(cDocument&) override { journal_.add("doc generator shown"); }
  // The connect dialog does what the test gives it to do with the repository client.
  void ShowConnect(cSinchronize& pSynchronize) override {
    journal_.add("connect shown");
    if (connect) connect(pSynchronize);
  }
  void ShowManageProcesses(cSinchronize&) override { journal_.add("process manager shown"); }
  void ShowSynchronize(cDocument&, cSinchronize&) override { journal_.add("publish dialog shown"); }
  // The work runs here, at once; with `cancelServerWait` the user cancels once it has run, as
  // if its answer had come just too late.
  bool WaitForServer(const std::string& pText, std::function<void()> pWork) override {
    journal_.add("waiting for the server: " + pText);
    pWork();
    return !cancelServerWait;
  }
  void SetPanelText(const std::string& pKey, const std::string& pText) override {
    const auto panel = panels.find(pKey);
    if (panel == panels.end()) com::Raise(com::kSubscriptOutOfRange);
    panel->second = pText;
  }
  void Show() override { journal_.add("main window shown"); }
  void Unload() override { journal_.add("main window unloaded"); }
  void SetEnabled(bool pEnabled) override { enabled = pEnabled; }
  void SetFocus() override { ++focused; }

  VireoStudio::ToolModel tools;
  FakeToolbar toolbar;
  std::optional<std::string> caption;
  // What the page setup dialog answers.
  bool pageSettingsStored = false;
  // Whether the user cancels each wait for the server.
  bool cancelServerWait = false;
  std::optional<bool> connected;
  std::string statusText;
  // The status bar's text panels by key.
  std::map<std::string, std::string> panels = {{"Connect", ""}, {"XY", ""}};
  std::optional<bool> winTemplatesVisible;
  bool enabled = true;
  // The diagram the last print preview showed.
  diagram::FlowDiagram* previewedFlow = nullptr;
  // How often the program took the focus away from the toolbar's fields.
  int focused = 0;
  std::optional<com::ComError> arrangeFailure;
  std::vector<FakeDocumentWindow*> documentWindows;
  // What the picture dialog was opened on, and what it answers (none: cancelled).
  std::optional<diagram::Picture> pictureShown;
  std::optional<diagram::Picture> chosenPicture;
  // The clipboard the document windows share.
  std::shared_ptr<diagram::MemoryClipboard> clipboard = std::make_shared<diagram::MemoryClipboard>();
  ScriptedLanguagesDialog languagesDialog;
  ScriptedNewProcessDialog newProcessDialog;
  ScriptedResourceManager resourceManager;
  ScriptedPropertyEditors editors;
  std::function<void(VireoStudio::VireoHerald&)> options;
  // What the connect dialog does.
  std::function<void(cSinchronize&)> connect;

 private:
  Journal& journal_;
};

class FakeShell : public VireoStudio::ProgramShell {
 public:
  std::unique_ptr<VireoStudio::SplashWindow> ShowSplash() override {
    return std::make_unique<FakeSplash>(journal);
  }
  std::unique_ptr<VireoStudio::AppMainWindow> CreateMainWindow() override {
    if (createFailure) throw *createFailure;
    auto made = std::make_unique<FakeMainWindow>(journal);
    window = made.get();
    if (prepareWindow) prepareWindow(*window);
    return made;
  }
  std::vector<std::string> ScreenFonts() const override { return fonts; }
  std::string CommandLine() const override { return commandLine; }
  void SetApplicationTitle(const std::string& pTitle) override { applicationTitle = pTitle; }
  void SetInterfaceLanguage(const std::string& pLanguage) override { interfaceLanguage = pLanguage; }
  void EndProcess() override { journal.add("process ended"); }

  Journal journal;
  FakeMainWindow* window = nullptr;
  std::vector<std::string> fonts = {"DejaVu Sans", "  ", "Liberation Serif"};
  std::string commandLine;
  std::optional<std::string> applicationTitle;
  std::optional<std::string> interfaceLanguage;
  std::optional<com::ComError> createFailure;
  std::function<void(FakeMainWindow&)> prepareWindow;
};

}  // namespace studio_test
