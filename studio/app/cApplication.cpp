/*
 * Builds and starts the application object and keeps its toolbar, texts and notifier in step. The
 * constructor only subscribes to the notifier; AppInit then creates the main window, fills its
 * tools, loads the language and follows the command line, in that order, because the tools exist
 * only inside the window. Language changes run through ChangeLanguage, which loads the texts first
 * and then passes the change on to the shell, the window and the open documents. Tool enabling
 * here goes through EnableTool or DisableLaterCommands, which share the set laterCommands_.
 */
#include "cApplication.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "General.h"
#include "application_helpers.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/convert.h"
#include "fs/files.h"
#include "lang/LanguageCatalog.h"
#include "later_commands.h"
#include "program_shell.h"
#include "tool_layout.h"
#include "tool_states.h"
#include "ui/ui_services.h"

using VireoStudio::Tool;
using VireoStudio::ToolModel;
using VireoStudio::app_detail::FlagScope;
using VireoStudio::app_detail::RedrawPause;

namespace {

// The section names passed to ApplyText. The same key list cannot serve both, so each text table
// below belongs to one of them: ApplicationTexts to "Application", MainWindowMessages to
// "frmMain".
constexpr const char* kMainWindow = "frmMain";
constexpr const char* kApplication = "Application";

// The texts of the application, in the order they are read, with the key each comes from.
using TextMember = std::string cApplication::*;
// Pairs each key with a pointer to a public string member, so that LoadTexts can fill them in one
// loop. The table is built at the first call and kept. A new text needs its member and one row
// here; without the row the member keeps its initial value.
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
      {"MsgImportVrtNotConnected", &cApplication::MsgImportVrtNotConnected},
      {"MsgImportVrtNoService", &cApplication::MsgImportVrtNoService},
      {"MsgImportVrtLogOnRefused", &cApplication::MsgImportVrtLogOnRefused},
      {"MsgImportVrtRefused", &cApplication::MsgImportVrtRefused},
      {"MsgImportVrtUnreadable", &cApplication::MsgImportVrtUnreadable},
      {"MsgImportVrtNotWritten", &cApplication::MsgImportVrtNotWritten},
      {"MsgImportVrtWorking", &cApplication::MsgImportVrtWorking},
      {"MsgConvertProcessOk", &cApplication::MsgConvertProcessOk},
      {"MsgConvertProcessError", &cApplication::MsgConvertProcessError},
      {"MsgValidConvertProcessError", &cApplication::MsgValidConvertProcessError},
      {"MsgFontSizeBounds", &cApplication::MsgFontSizeBounds},
  };
  return texts;
}

}  // namespace

// The shell is kept by reference and has to outlive this object. There is no main window yet, so
// anything that reaches oToolMain raises an error until AppInit has run.
cApplication::cApplication(VireoStudio::ProgramShell& pShell) : shell_(pShell) { SubscribeNotifier(); }

// Defined here rather than in the header, because the header only forward-declares cDocument and
// destroying the unique_ptr members needs the complete type.
cApplication::~cApplication() = default;

ToolModel& cApplication::oToolMain() const {
  if (!ofrmMain_) com::Raise(com::kObjectNotSet);
  return ofrmMain_->ToolMain();
}

// The handlers capture this, which stays valid because the class cannot be copied and the notifier
// is its own member.
void cApplication::SubscribeNotifier() {
  oNotifier_.ChangeLanguageNowEvent.Subscribe([this] {
    com::WithLocation(" cApplication.oNotifier_ChangeLanguageNow() ", [&] { ChangeLanguage(); });
  });
  oNotifier_.ChangeSkinNowEvent.Subscribe(
      [this] { com::WithLocation(" cApplication.oNotifier_ChangeSkinNow() ", [&] { ChangeSettings(); }); });
  oNotifier_.DocActivateEvent.Subscribe([this](const std::string& key) { oNotifier_DocActivate(key); });
  oNotifier_.ZoomChangeEvent.Subscribe([this](int32_t zoom) { oNotifier_ZoomChange(zoom); });
  oNotifier_.ChangeStatusToolEvent.Subscribe(
      [this](const std::string& tool, bool checked) { oNotifier_ChangeStatusTool(tool, checked); });
  oNotifier_.ChangeStatusToolsNavigationNetEvent.Subscribe(
      [this](bool enabled) { oNotifier_ChangeStatusToolsNavigationNet(enabled); });
  oNotifier_.DocDestroyEvent.Subscribe([this](const std::string& key) { oNotifier_DocDestroy(key); });
  oNotifier_.DocChangeCaptionEvent.Subscribe(
      [this](const std::string& oldCaption, const std::string& newCaption) {
        oNotifier_DocChangeCaption(oldCaption, newCaption);
      });
  SubscribeToolMirrors();
}

// The null check has to come before the subscriptions, since each of them goes through the window
// or its toolbar. Destroying the window leads to AppClose through the first subscription.
void cApplication::TakeMainWindow() {
  ofrmMain_ = shell_.CreateMainWindow();
  if (!ofrmMain_) com::Raise(com::kObjectNotSet);
  ofrmMain_->DestroyEvent.Subscribe([this] { ofrmMain_Destroy(); });
  oToolMain().ToolClickEvent.Subscribe([this](const Tool& tool) { oToolMain_ToolClick(tool); });
  SubscribeToolbarFields();
  ofrmMain_->TabDockMainFormShowEvent.Subscribe([this](const std::string& name) {
    com::WithLocation(" cApplication.oTabDockMain_FormShow() ", [&] { FollowTemplatesPane(name, true); });
  });
  ofrmMain_->TabDockMainFormHideEvent.Subscribe([this](const std::string& name) {
    com::WithLocation(" cApplication.oTabDockMain_FormHide() ", [&] { FollowTemplatesPane(name, false); });
  });
}

// Other docked panes raise the same events, so the name is compared exactly and any other pane
// changes nothing.
void cApplication::FollowTemplatesPane(const std::string& pName, bool pShown) {
  if (pName != "frmTemplatesNavigator") return;
  mTemplatesVisible = pShown;
  oNotifier_.ChangeStatusPanelTemplates(pShown);
}

void cApplication::FillFonts() {
  for (const std::string& font : shell_.ScreenFonts())
    if (!com::Trim(font).empty()) oToolMain().AddItem("ID_Font", font);
  // The starting font and size are set as text, whether or not the screen fonts include that font.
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

// The order matters: the recent-file tools, fonts and tags need the toolbar from TakeMainWindow,
// and the window is shown only after its tools have their captions and states. The command line
// comes last, so a document named there opens in a finished window.
void cApplication::AppInit() {
  com::WithLocation(" cApplication.AppInit() ", [&] {
    const cCustomize settings;
    TakeMainWindow();
    ofrmMain_->ChangeSettings();
    settings.ToolbarInit(ofrmMain_->ToolbarControl());
    mru_.Clear();
    GetMRUFileList();
    MakeMRU();
    FillFonts();
    SetInitialToolValues();
    // At the start the tool's state decides whether the pane is shown; later the direction
    // reverses and FollowTemplatesPane reports the pane's visibility.
    mTemplatesVisible = oToolMain().Get("ID_Templates").state == 1;
    ofrmMain_->SetWinTemplatesVisible(mTemplatesVisible);
    ChangeLanguage();
    // Filled before the first ToolbarChangeStatus, because EnableTool consults the set and would
    // find it empty otherwise.
    laterCommands_ = VireoStudio::LaterCommands();
    ToolbarChangeStatus(false);
    // Covers the later commands that are not document tools and that ToolbarChangeStatus therefore
    // does not touch.
    DisableLaterCommands();
    ChangeStatusConnectTool();
    ofrmMain_->Show();
    VireoStudio::General::ofrmSplash.reset();
    FollowCommandLine();
  });
}

void cApplication::FollowCommandLine() {
  const std::string line = shell_.CommandLine();
  // A blank line, or one that does not name a file of a known kind, is ignored without a message.
  if (com::Trim(line).empty() || fs::KindOfFile(line) == fs::FileKind::None) return;
  // A document that cannot be opened is reported; the program runs on without it.
  VireoStudio::General::ReportingErrors(" cApplication.AppInit() ", [&] { AppDocOpenByShell(line); });
}

void cApplication::AppEnabled(bool pEnabled) {
  com::WithLocation(" cApplication.AppEnabled() ", [&] { ofrmMain_->SetEnabled(pEnabled); });
}

void cApplication::ofrmMain_Destroy() { AppClose(); }

void cApplication::LoadTexts(const LanguageCatalog& pCatalog) {
  for (const auto& [key, member] : ApplicationTexts()) ApplyText(pCatalog, kApplication, key, this->*member);
  // Loaded apart from the table because this member is private, and the table's function outside
  // the class cannot form a pointer to it.
  ApplyText(pCatalog, kApplication, "VarNingunoCombo", mVarNingunoCombo);
  for (const auto& [key, member] : MainWindowMessages()) ApplyText(pCatalog, kMainWindow, key, this->*member);
}

bool cApplication::ChangeLanguageApplication() {
  return com::WithLocation(" cApplication.ChangeLanguageApplication() ", [&] {
    LanguageCatalog catalog;
    if (!VireoStudio::General::LoadCurrentLanguage(catalog)) return false;
    ApplyText(catalog, kMainWindow, "Caption", [&](const std::string& text) { ofrmMain_->SetCaption(text); });
    {
      RedrawPause pause(oToolMain());
      for (const Tool* tool : oToolMain().All()) {
        // These tools are captioned with document paths rather than language texts, so relabelling
        // must pass over them.
        if (tool->group == VireoStudio::kWindowListGroup ||
            VireoStudio::app_detail::IsRecentFileTool(tool->id))
          continue;
        const std::string id = tool->id;
        ApplyText(catalog, kMainWindow, id,
                  [&](const std::string& text) { oToolMain().SetCaption(id, text); });
      }
      // Both connect captions are kept, because one tool shows either of them depending on the
      // connection.
      ApplyText(catalog, kMainWindow, "ID_Connect", mToolTextConnect);
      ApplyText(catalog, kMainWindow, "ID_Disconnect", mToolTextDisconnect);
    }
    LoadTexts(catalog);
    return true;
  });
}

void cApplication::ChangeLanguage() {
  com::WithLocation(" cApplication.ChangeLanguage() ", [&] {
    // Without a language file no tool caption changes, the connect tool's included; without a
    // connect text it keeps its caption.
    if (ChangeLanguageApplication()) ShowConnectCaption();
    // Runs even when no language file could be loaded, so the status bar still tells the
    // connection's state.
    ShowConnectStatus();
    // The names of days and time units that every window lists follow the language too.
    VireoStudio::General::ChangeLanguageMainUnitTimes(VireoStudio::General::DayNames,
                                                      VireoStudio::General::TimeUnitNames);
    shell_.SetApplicationTitle(VarAppTitle);
    shell_.SetInterfaceLanguage(cCustomize().GetCurrentLanguage());
    ofrmMain_->ChangeLanguage();
    for (cDocument* document : Documents()) document->ChangeLanguage(true);
    CargarPerfilesComboMenu();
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
      // Stops before the last tool, which is set after the pause has ended: with three tools the
      // loop handles indexes 0 and 1, and index 2 follows below. Writing i + 1 < size() avoids the
      // unsigned wrap of size() - 1 on an empty list, but back() still requires at least one tool.
      for (size_t i = 0; i + 1 < tools.size(); ++i) EnableTool(tools[i], pEnabled);
      for (const std::string& tool : VireoStudio::AddedDocumentTools()) EnableTool(tool, pEnabled);
    }
    EnableTool(tools.back(), pEnabled);
    ShowActiveDocumentValues();
  });
}

// The tools that show values of the active document: its zoom and grid size, and whether its
// net has a parent to go to. Without a document the fields are empty.
void cApplication::ShowActiveDocumentValues() {
  // While the flag is set, oToolMain_ComboCloseUp returns at once, so filling the fields is not
  // taken for a user's choice.
  FlagScope updating(bUpdatingTools);
  if (!ActiveDocument_) {
    oToolMain().SetText("ID_ZoomLevel", "");
    oToolMain().SetText("ID_GridSize", "");
    return;
  }
  // With a document, only the navigation tools are set here; the zoom and grid fields keep their
  // text. In the root net both ids are equal, so both tools go off.
  ShowNetNavigation(ActiveDocument_->CurrentNetId() != ActiveDocument_->RootNetId());
}

void cApplication::ShowNetNavigation(bool pEnabled) {
  RedrawPause pause(oToolMain());
  EnableTool("ID_RootNet", pEnabled);
  EnableTool("ID_ParentNet", pEnabled);
}

void cApplication::ChangeStatusConnectTool() {
  com::WithLocation(" cApplication.ChangeStatusConnectTool() ", [&] {
    RedrawPause pause(oToolMain());
    const bool connected = oSynchronize_.IsConnected();
    EnableTool("ID_ManageProcesses", connected);
    // Synchronizing needs a connection and an open document: connected with no documents gives
    // false. The state therefore has to be refreshed when the connection changes and also when the
    // number of open documents does.
    EnableTool("ID_Synchronize", connected && OpenDocuments() > 0);
    EnableTool("ID_ImportVerticals", connected);
  });
}

void cApplication::EnableTool(const std::string& pId, bool pEnabled) {
  // The set holds ids in small letters, hence the LCase. A tool in the set stays disabled even
  // when pEnabled is true, so callers can switch whole groups without checking for it.
  oToolMain().SetEnabled(pId, pEnabled && !laterCommands_.contains(com::LCase(pId)));
}

void cApplication::DisableLaterCommands() {
  RedrawPause pause(oToolMain());
  for (const std::string& id : laterCommands_)
    if (oToolMain().Exists(id)) oToolMain().SetEnabled(id, false);
}

void cApplication::oNotifier_ChangeStatusToolsNavigationNet(bool pEnabled) {
  com::WithLocation(" cApplication.oNotifier_ChangeStatusToolsNavigationNet() ", [&] {
    FlagScope updating(bUpdatingTools);
    ShowNetNavigation(pEnabled);
  });
}

void cApplication::oNotifier_ChangeStatusTool(const std::string& pToolId, bool pChecked) {
  com::WithLocation(" cApplication.oNotifier_ChangeStatusTool() ",
                    [&] { oToolMain().SetState(pToolId, pChecked ? 1 : 0); });
}
