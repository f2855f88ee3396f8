#include "cApplication.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "General.h"
#include "cCustomize.h"
#include "com/convert.h"
#include "fs/files.h"
#include "lang/LanguageCatalog.h"
#include "program_shell.h"
#include "tool_layout.h"
#include "tool_states.h"
#include "ui/ui_services.h"

using VireoStudio::Tool;
using VireoStudio::ToolModel;

namespace {

constexpr const char* kMainWindow = "frmMain";
constexpr const char* kApplication = "Application";

// Keeps the toolbar from repainting while several tools change; repainting comes back on when
// the scope ends, also when it ends with an error.
class RedrawPause {
 public:
  explicit RedrawPause(ToolModel& tools) : tools_(tools) { tools_.SetRedraw(false); }
  ~RedrawPause() { tools_.SetRedraw(true); }
  RedrawPause(const RedrawPause&) = delete;
  RedrawPause& operator=(const RedrawPause&) = delete;

 private:
  ToolModel& tools_;
};

// Runs one step of a procedure whose steps fail one at a time: a failing step is skipped.
template <class Step>
void Skipping(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// The texts of the application, in the order they are read, with the key each comes from.
using TextMember = std::string cApplication::*;
const std::vector<std::pair<const char*, TextMember>>& ApplicationTexts() {
  static const std::vector<std::pair<const char*, TextMember>> texts = {
      {"Title", &cApplication::VarAppTitle},
      {"MsgAppClose", &cApplication::VarMsgAppClose},
      {"MsgAppDocOpen", &cApplication::VarMsgAppDocOpen},
      {"MsgAppChangeShapeText", &cApplication::VarMsgChangeShapeText},
      {"MsgAppDocNewDefaultBusinessProcessName", &cApplication::VarMsgDefaultBPName},
      {"MsgAppDocNewPromptNewBusinessProcessName", &cApplication::VarMsgPromptNewBPName},
      {"VarMsgFileNotExist", &cApplication::VarMsgFileNotExist},
      {"msgboxActividad", &cApplication::MsgBoxActividad},
      {"msgboxYaFue", &cApplication::MsgBoxYaFue},
      {"msgboxDesea", &cApplication::MsgBoxDesea},
      {"msgboxTitleActivity", &cApplication::MsgBoxTitleActivity},
  };
  return texts;
}

const std::vector<std::pair<const char*, TextMember>>& MainWindowMessages() {
  static const std::vector<std::pair<const char*, TextMember>> texts = {
      {"MsgImportVrtOk", &cApplication::MsgImportVrtOk},
      {"MsgImportVrtError", &cApplication::MsgImportVrtError},
      {"MsgConvertProcessOk", &cApplication::MsgConvertProcessOk},
      {"MsgConvertProcessError", &cApplication::MsgConvertProcessError},
      {"MsgValidConvertProcessError", &cApplication::MsgValidConvertProcessError},
  };
  return texts;
}

// The window commands and the arrangement each passes.
const std::map<std::string, int32_t>& Arrangements() {
  static const std::map<std::string, int32_t> arrangements = {
      {"ID_Cascade", 0}, {"ID_TileHorizontally", 1}, {"ID_TileVertically", 2}, {"ID_ArrangeIcons", 3}};
  return arrangements;
}

bool IsRecentFileTool(const std::string& id) { return id.compare(0, 6, "ID_MRU") == 0; }

}  // namespace

cApplication::cApplication(VireoStudio::ProgramShell& pShell) : shell_(pShell) { SubscribeNotifier(); }

cApplication::~cApplication() = default;

ToolModel& cApplication::oToolMain() const {
  if (!ofrmMain_) com::Raise(com::kObjectNotSet);
  return ofrmMain_->ToolMain();
}

void cApplication::SubscribeNotifier() {
  oNotifier_.ChangeLanguageNowEvent.Subscribe([this] {
    com::WithLocation(" cApplication.oNotifier_ChangeLanguageNow() ", [&] { ChangeLanguage(); });
  });
  oNotifier_.ChangeSkinNowEvent.Subscribe(
      [this] { com::WithLocation(" cApplication.oNotifier_ChangeSkinNow() ", [&] { ChangeSettings(); }); });
}

void cApplication::TakeMainWindow() {
  ofrmMain_ = shell_.CreateMainWindow();
  if (!ofrmMain_) com::Raise(com::kObjectNotSet);
  ofrmMain_->DestroyEvent.Subscribe([this] { ofrmMain_Destroy(); });
  oToolMain().ToolClickEvent.Subscribe([this](const Tool& tool) { oToolMain_ToolClick(tool); });
}

void cApplication::FillFonts() {
  for (const std::string& font : shell_.ScreenFonts())
    if (!com::Trim(font).empty()) oToolMain().AddItem("ID_Font", font);
  oToolMain().SetText("ID_Font", "Times New Roman");
  oToolMain().SetText("ID_FontSize", "10");
}

void cApplication::SetInitialToolValues() {
  static const std::pair<const char*, const char*> kValues[] = {
      {"ID_Shape", "1"},     {"ID_ShapeAligment", "0"},    {"ID_ShapeRotate", "0"},
      {"ID_DrawWidth", "1"}, {"ID_ShapeBorderStyle", "0"}, {"ID_ShapeAlignments", "0"},
      {"ID_ZOrder", "0"}};
  for (const auto& [id, value] : kValues) oToolMain().SetTag(id, value);
  oToolMain().SetState("ID_Grid", 1);
  oToolMain().SetTag("ID_LineStyle", "1");
}

void cApplication::AppInit() {
  com::WithLocation(" cApplication.AppInit() ", [&] {
    const cCustomize settings;
    TakeMainWindow();
    ofrmMain_->ChangeSettings();
    settings.ToolbarInit(ofrmMain_->ToolbarControl());
    // The recent-file tools stay hidden: the recent-file list is not kept yet.
    FillFonts();
    SetInitialToolValues();
    mTemplatesVisible = oToolMain().Get("ID_Templates").state == 1;
    ofrmMain_->SetWinTemplatesVisible(mTemplatesVisible);
    ChangeLanguage();
    ToolbarChangeStatus(false);
    ChangeStatusConnectTool();
    ofrmMain_->Show();
    VireoStudio::General::ofrmSplash.reset();
    FollowCommandLine();
  });
}

void cApplication::FollowCommandLine() {
  const std::string line = shell_.CommandLine();
  if (!com::Trim(line).empty() && fs::FileExists(line)) AppDocOpenByShell(line);
}

void cApplication::AppDocOpenByShell(const std::string& pFile) {
  com::WithLocation(" cApplication.AppDocOpenByShell() ", [&] {
    // Process documents cannot be opened yet; the user is told so instead.
    const std::string text =
        "'" + pFile + "' " + VireoStudio::General::GetTextLanguage(kApplication, "MsgAppDocCannotOpenYet");
    if (ui::UiServices* ui = VireoStudio::General::CurrentServices().ui) ui->Inform(VarAppTitle, text);
  });
}

void cApplication::AppClose() {
  VireoStudio::General::ReportingErrors(" cApplication.AppClose() ", [&] {
    // Nothing else is stored at the end yet: no recent-file list is kept and no document can be open.
    cCustomize().ToolBarSaveSettings(ofrmMain_->ToolbarControl());
    ofrmMain_->Unload();
  });
  VireoStudio::General::EndApplication();
}

void cApplication::AppEnabled(bool pEnabled) {
  com::WithLocation(" cApplication.AppEnabled() ", [&] { ofrmMain_->SetEnabled(pEnabled); });
}

void cApplication::ofrmMain_Destroy() { AppClose(); }

void cApplication::LoadTexts(const LanguageCatalog& pCatalog) {
  for (const auto& [key, member] : ApplicationTexts())
    Skipping([&] { this->*member = pCatalog.GetText(kApplication, key); });
  Skipping([&] { mVarNingunoCombo = pCatalog.GetText(kApplication, "VarNingunoCombo"); });
  for (const auto& [key, member] : MainWindowMessages())
    Skipping([&] { this->*member = pCatalog.GetText(kMainWindow, key); });
}

bool cApplication::ChangeLanguageApplication() {
  return com::WithLocation(" cApplication.ChangeLanguageApplication() ", [&] {
    LanguageCatalog catalog;
    if (!VireoStudio::General::LoadCurrentLanguage(catalog)) return false;
    Skipping([&] { ofrmMain_->SetCaption(catalog.GetText(kMainWindow, "Caption")); });
    {
      RedrawPause pause(oToolMain());
      for (const Tool* tool : oToolMain().All()) {
        if (tool->group == VireoStudio::kWindowListGroup || IsRecentFileTool(tool->id)) continue;
        Skipping([&] { oToolMain().SetCaption(tool->id, catalog.GetText(kMainWindow, tool->id)); });
      }
      Skipping([&] { mToolTextConnect = catalog.GetText(kMainWindow, "ID_Connect"); });
      Skipping([&] { mToolTextDisconnect = catalog.GetText(kMainWindow, "ID_Disconnect"); });
    }
    LoadTexts(catalog);
    return true;
  });
}

void cApplication::ChangeLanguage() {
  com::WithLocation(" cApplication.ChangeLanguage() ", [&] {
    // Without a language file no tool caption changes, the connect tool's included.
    if (ChangeLanguageApplication()) oToolMain().SetCaption("ID_ConnectDisconnect", mToolTextConnect);
    shell_.SetApplicationTitle(VarAppTitle);
    ofrmMain_->ChangeLanguage();
    // No document can be open, so there is no document window to relabel and the profile list
    // stays as it is.
  });
}

void cApplication::ChangeSettings() {
  com::WithLocation(" cApplication.ChangeSettings() ", [&] {
    cCustomize().ToolbarChangeSettings(ofrmMain_->ToolbarControl());
    ofrmMain_->ChangeSettings();
  });
}

void cApplication::ToolbarChangeStatus(bool pEnabled) {
  com::WithLocation(" cApplication.ToolbarChangeStatus() ", [&] {
    const std::vector<std::string>& tools = VireoStudio::DocumentTools();
    {
      RedrawPause pause(oToolMain());
      for (size_t i = 0; i + 1 < tools.size(); ++i) oToolMain().SetEnabled(tools[i], pEnabled);
    }
    oToolMain().SetEnabled(tools.back(), pEnabled);
  });
}

void cApplication::ChangeStatusConnectTool() {
  com::WithLocation(" cApplication.ChangeStatusConnectTool() ", [&] {
    RedrawPause pause(oToolMain());
    const bool connected = oSynchronize_.IsConnected();
    oToolMain().SetEnabled("ID_ManageProcesses", connected);
    oToolMain().SetEnabled("ID_Synchronize", connected && OpenDocuments() > 0);
    oToolMain().SetEnabled("ID_ImportVerticals", connected);
  });
}

bool cApplication::ExistFileInApp(const std::string& pPath) const {
  return com::WithLocation(" cApplication.ExistFileInApp() ", [&] {
    prefs::ToolbarTools* windowMenu = oToolMain().MenuTools("ID_Window");
    if (!windowMenu) com::Raise(com::kObjectNotSet);
    const std::string path = com::Trim(pPath);
    for (int32_t i = 1; i <= windowMenu->Count(); ++i)
      if (com::Trim(windowMenu->IdAt(i)) == path) return true;
    return false;
  });
}

void cApplication::oToolMain_ToolClick(const Tool& pTool) {
  if (bUpdatingTools) return;
  VireoStudio::General::ReportingErrors(" cApplication.oToolMain_ToolClick() ", [&] { RunCommand(pTool); });
}

void cApplication::RunCommand(const Tool& pTool) {
  // The command may change the tools, so what it needs of the clicked one is read first.
  const std::string id = pTool.id;
  const int32_t state = pTool.state;
  if (id == "ID_Exit") {
    AppClose();
  } else if (id == "ID_Templates") {
    if (state != 0 && state != 1) return;
    mTemplatesVisible = state == 1;
    ofrmMain_->ShowTemplatesPane(mTemplatesVisible);
  } else if (auto arrangement = Arrangements().find(id); arrangement != Arrangements().end()) {
    ofrmMain_->Arrange(arrangement->second);
  }
}
