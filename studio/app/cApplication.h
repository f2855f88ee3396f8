#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VireoHerald.h"
#include "app_main_window.h"
#include "cSinchronize.h"
#include "tool_model.h"

namespace VireoStudio {
class ProgramShell;
}  // namespace VireoStudio

class LanguageCatalog;

// The designer's one application object. It owns the main window with its toolbar, status bar
// and docking pane, the application notifier and the repository client; it starts the program
// (AppInit), relabels and recolours everything when the language or the skin changes, keeps the
// document tools in step, dispatches the toolbar's clicks and ends the program (AppClose).
//
// No process document can be open yet: the document object is not part of the program so far,
// so the open-document collection is always empty and a document named on the command line is
// answered with a message.
class cApplication {
 public:
  explicit cApplication(VireoStudio::ProgramShell& pShell);
  ~cApplication();
  cApplication(const cApplication&) = delete;
  cApplication& operator=(const cApplication&) = delete;

  // Texts of the current language, loaded by ChangeLanguageApplication; empty until then.
  std::string mToolTextConnect;
  std::string mToolTextDisconnect;
  std::string VarAppTitle;
  std::string VarMsgAppClose;
  std::string VarMsgAppDocOpen;
  std::string VarMsgChangeShapeText;
  std::string VarMsgDefaultBPName;
  std::string VarMsgPromptNewBPName;
  std::string VarMsgFileNotExist;
  std::string MsgBoxActividad;
  std::string MsgBoxYaFue;
  std::string MsgBoxDesea;
  std::string MsgBoxTitleActivity;
  std::string MsgImportVrtOk;
  std::string MsgImportVrtError;
  std::string MsgConvertProcessOk;
  std::string MsgConvertProcessError;
  std::string MsgValidConvertProcessError;

  // The main window (from AppInit on), its toolbar's tools and the notifier.
  VireoStudio::AppMainWindow* ofrmMain() const { return ofrmMain_.get(); }
  VireoStudio::ToolModel& oToolMain() const;
  VireoStudio::VireoHerald& oNotifier() { return oNotifier_; }

  // Ends the program: stores the toolbar layout, unloads the main window and ends. An error on
  // the way is reported and the program still ends.
  void AppClose();
  // Enables or disables the main window.
  void AppEnabled(bool pEnabled);
  // Starts the program: builds and shows the main window, unloads the splash window and follows
  // the command line.
  void AppInit();
  // Reloads every text of the application and relabels the main window and its tools.
  void ChangeLanguage();
  // Loads the application's texts from the current language; without a language file nothing
  // changes, and a text that cannot be read keeps its value.
  // True when the texts were loaded.
  bool ChangeLanguageApplication();
  // True when the window list holds a document with this path (both trimmed; letter case
  // counts, as it does for file names on this system).
  bool ExistFileInApp(const std::string& pPath) const;
  cSinchronize& GetSynchronize() { return oSynchronize_; }

  // The command dispatcher of the main toolbar. Never lets an error escape.
  void oToolMain_ToolClick(const VireoStudio::Tool& pTool);

 private:
  // Applies the current skin to the toolbar and the main window.
  void ChangeSettings();
  // Enables or disables every document tool together.
  void ToolbarChangeStatus(bool pEnabled);
  // Enables the tools that need the repository while the client is connected.
  void ChangeStatusConnectTool();
  void AppDocOpenByShell(const std::string& pFile);
  void ofrmMain_Destroy();
  void SubscribeNotifier();
  void TakeMainWindow();
  void FillFonts();
  void SetInitialToolValues();
  void FollowCommandLine();
  void RunCommand(const VireoStudio::Tool& pTool);
  void LoadTexts(const LanguageCatalog& pCatalog);
  // The number of open process documents.
  int32_t OpenDocuments() const { return 0; }

  VireoStudio::ProgramShell& shell_;
  VireoStudio::VireoHerald oNotifier_;
  std::unique_ptr<VireoStudio::AppMainWindow> ofrmMain_;
  cSinchronize oSynchronize_;
  bool mTemplatesVisible = false;
  std::string mVarNingunoCombo;
  // True while the application mirrors state into the tools; clicks are ignored meanwhile.
  bool bUpdatingTools = false;
};
