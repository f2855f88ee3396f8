#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "VireoHerald.h"
#include "app_main_window.h"
#include "cSinchronize.h"
#include "recent_file_list.h"
#include "tool_model.h"

namespace VireoStudio {
class ProgramShell;
}  // namespace VireoStudio

class LanguageCatalog;
class cDocument;
namespace xml {
class Document;
}  // namespace xml

// The designer's one application object. It owns the main window with its toolbar, status bar
// and docking pane, the application notifier, the repository client and the open process
// documents; it starts the program (AppInit), opens, saves and closes documents, keeps the
// recent-file list and the window list, relabels and recolours everything when the language or
// the skin changes, keeps the document tools in step, dispatches the toolbar's clicks and ends
// the program (AppClose).
class cApplication {
 public:
  // A command of the main window, run with the clicked tool, and the commands by their exact
  // keys. A key in none of them runs nothing, a recent-file tool opens the file in its tag.
  using Command = std::function<void(cApplication&, const VireoStudio::Tool&)>;
  static const std::map<std::string, Command>& CommandTable();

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
  // Why a font size typed into the toolbar's box changed nothing: it is no whole number of
  // points from 1 to 1638.
  std::string MsgFontSizeBounds = "The font size is a whole number of points from 1 to 1638.";
  // Why a process-types import failed: no connection, no service at the address ("%1" the
  // address), a refused log-on, a request the service did not carry out, an answer that cannot
  // be read, and files that could not be written.
  std::string MsgImportVrtNotConnected;
  std::string MsgImportVrtNoService;
  std::string MsgImportVrtLogOnRefused;
  std::string MsgImportVrtRefused;
  std::string MsgImportVrtUnreadable;
  std::string MsgImportVrtNotWritten;
  // What stopped the last import, as the user is told it; empty after one that succeeded.
  std::string MsgImportVrtFailure;
  // What the busy window says while the server is asked ("%1" the server's address).
  std::string MsgImportVrtWorking;
  // True after an import the user cancelled while the server was asked: nothing was written.
  bool ImportVrtCancelled = false;
  std::string MsgConvertProcessOk;
  std::string MsgConvertProcessError;
  std::string MsgValidConvertProcessError;

  // The open documents in the order of opening, and the one with a key (null when none).
  std::vector<cDocument*> Documents() const;
  cDocument* Document(const std::string& pDocKey) const;
  // The document last made active; null before the first one and after the last one closed.
  // A document that closes while active hands the place to the last document opened.
  cDocument* ActiveDocument() const { return ActiveDocument_; }

  // The main window (from AppInit on), its toolbar's tools and the notifier.
  VireoStudio::AppMainWindow* ofrmMain() const { return ofrmMain_.get(); }
  VireoStudio::ToolModel& oToolMain() const;
  VireoStudio::VireoHerald& oNotifier() { return oNotifier_; }

  // The text editor over the texts of the document's selected shape; after an OK the shape
  // takes them. Without exactly one selected shape whose text may change, the message
  // "MsgAppChangeShapeText" instead. True when the texts were changed.
  bool ChangeShapeText(cDocument& pDocument);
  // The pictures of every net of the active document for the Word documentation
  // (cDocument::SaveGraphicsByWordDocumentation); false without an active document.
  bool SaveGraphicsForWordDoc();

  // ---- Recent-file list

  // Empties the list and reloads it from the settings, then rebuilds its tools.
  void RebuildMRU();
  // The index of the entry equal to the path (letter case counts); -1 when none.
  int32_t CheckForDuplicateMRU(const std::string& pPath) const;
  // Puts the path at the top of the list.
  void AddMRUItem(const std::string& pPath);
  // Shows one tool "ID_MRU1" to "ID_MRU4" per entry, captioned with its accelerator and the
  // path's display text and holding the full path in its tag; hides the others. Reports its
  // errors itself.
  void MakeMRU();

  // ---- Document commands

  // Ends the program: closes every document (asking to save the changed ones; a document whose
  // save the user asked for and that did not save stays open, and the program then keeps
  // running), stores the recent-file list and the toolbar layout, unloads the main window and
  // ends. An error on the way is reported; while documents are still open the program keeps
  // running, afterwards it still ends.
  void AppClose();
  // Closes the active document; `pAll`: everything is closing, no Cancel in the save question.
  // True when it closed (or there was none).
  bool AppDocClose(bool pAll);
  // Closes every document, first to last; stops at a document that stays open. True when all
  // closed.
  bool AppDocCloseAll();
  // Asks for the name and the process type of a new process and, when the user accepts, makes
  // the new document from the templates and shows it; it has no file until it is saved. The
  // profile list is reset to its none entry in any case.
  void AppDocNew();
  // Opens the file of that path, or asks for one when the path is empty. A file already open
  // gets its window activated instead.
  void AppDocOpen(const std::string& pDocByMRU);
  // Opens a file named on the command line; one already open is answered with a message.
  void AppDocOpenByShell(const std::string& pFile);
  // Prints the net of the active document; without one nothing happens.
  void AppDocPrint();
  // Saves the active document, or saves it under a name the user chooses; without one nothing
  // happens.
  void AppDocSave();
  void AppDocSaveAs();
  // Saves every document, in the order of opening.
  void AppDocSaveAll();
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
  // counts, as it does for file names on this system), or when an open document's file is the
  // file this path names (through a link or another spelling of its path).
  bool ExistFileInApp(const std::string& pPath) const;
  cSinchronize& GetSynchronize() { return oSynchronize_; }

  // The command dispatcher of the main toolbar. Never lets an error escape.
  void oToolMain_ToolClick(const VireoStudio::Tool& pTool);

  // ---- Formatting, colour and Office commands (public part)

  // The colour tool whose drop-down the user opened last; the colour entries apply to it.
  void SetColorTarget(const std::string& pToolId) { sColorTarget = pToolId; }

 private:
  // Recent-file list
  int32_t GetIndexFormMRU(const std::string& pPath) const;
  void DeleteMRUs();
  void GetMRUFileList();
  void SaveMRUFileList();
  // Adds the window-list entry of a document, captioned with its path's display text (its path
  // itself for a new document).
  void AddToWindowList(const cDocument& pDocument);
  void RememberOpened(cDocument& pDocument);

  // Opening and closing
  // The open document whose own file is the file `pPath` names (fs::FileIdentity); null when
  // there is none.
  cDocument* DocumentOfFile(const std::string& pPath) const;
  std::unique_ptr<cDocument> MakeDocument();
  cDocument* LoadDocument(const std::string& pPath);
  void AppDocOpenPath(const std::string& pPath);
  void ActivateOpenDocument(const cDocument& pDocument);
  void AfterOpenOrClose();
  // Leaves only the none entry in the profile list, selected.
  void ResetProfileList();
  // Refills the profile list from the active document's profiles.
  void CargarPerfilesComboMenu();
  bool CloseDocuments();
  void ShowStayingOpen();
  void SetActiveDocument(cDocument* pDocument);
  // Drops the documents that have closed; a document reports its close from inside its own
  // procedures, so it is dropped only once they have returned.
  void ReleaseClosedDocuments();
  int32_t GetNextDocId() { return ++mLastDocId; }

  // Events of the notifier and of the active document
  void oNotifier_DocActivate(const std::string& pDocKey);
  void oNotifier_DocChangeCaption(const std::string& pOldCaption, const std::string& pNewCaption);
  void oNotifier_ZoomChange(int32_t pZoom);
  // The drawing palette shows the tool the document went back to.
  void oNotifier_ChangeStatusTool(const std::string& pToolId, bool pChecked);
  void oNotifier_ChangeStatusToolsNavigationNet(bool pEnabled);
  void oNotifier_DocDestroy(const std::string& pDocKey);
  void ActiveDocument_ActualizarRedraw(bool pRedraw);
  void ActiveDocument_ActualizarUndo(bool pEnabled);
  void ActiveDocument_ActualizarRedo(bool pEnabled);
  void SubscribeDocument(cDocument& pDocument);
  // Shows on the undo and redo tools what the active document can undo and redo (none: both
  // off) and ticks its window-list entry.
  void ShowActiveDocumentOnTools();

  // Commands
  void RunCommand(const VireoStudio::Tool& pTool);
  void ActivateWindowListEntry(const VireoStudio::Tool& pTool);
  void ShowDocumentPanel(const VireoStudio::Tool& pTool, const char* pPanel);
  void ShowTemplates(const VireoStudio::Tool& pTool);
  // Gives the document the generic process type when it has another one, and says how it went.
  void ConvertProcessType(cDocument& pDocument);
  // The active document's property editor of its selection, then the undo reset.
  void ChangeBPProperties();
  // The settings' resource catalogue in the resource manager; the result is stored in the
  // settings.
  void EditResources();
  // The document's resources and structures in the resource manager; the result goes into the
  // process, the activities' assignments to structures or resources now gone are removed, and a
  // change marks the document changed. True when the document changed; lists left as they were
  // are not put back.
  bool EditDocumentResources(cDocument& pDocument);
  // Saves the document and, only when the save succeeded, lets the user edit its report
  // filters in the modal filters window. True when the filters changed.
  bool ManageReportFilters(cDocument& pDocument);
  // The options dialog; afterwards the windows take a new skin, the recent-file tools are rebuilt
  // from the settings and the active document takes the undo count stored.
  void SelectOptions();
  // The print preview of the document's current net, modal.
  void PrintPreview(cDocument& pDocument);
  // The page setup dialog, shown modally; what it stores goes to the settings.
  void PageSetup();
  // The picture dialog over the picture of the document's selected shape; unless it was
  // cancelled, the picture chosen (or none) goes to the selected shapes as one undo step.
  void SelectPicture(cDocument& pDocument);
  // Saves the document and, only when the save succeeded, opens the Word documentation dialog
  // over it.
  void GenerateWordDocumentation(cDocument& pDocument);
  // Runs the documentation style wizard ("VireoDocStyler.Engine").
  void ManageReportStyles();
  // The undo reset after a dialog that changed the document outside the undo steps: the
  // history restarts from the present state.
  void ResetUndo();
  void ChangeNet(void (cDocument::*pGoTo)());
  // One zoom step of the active document from the level in the zoom field: `pStep` up or down,
  // kept between 10 and 999; the net then takes the view into its undo history.
  void ZoomStep(int32_t pStep);
  // The active document's zoom set to the level, kept between 10 and 999, then taken into the net's
  // undo history.
  void ZoomTo(int32_t pLevel);
  // Lets the user choose one of the language files of the languages folder; a language other
  // than the current one becomes the interface language and relabels every window at once.
  void ChooseInterfaceLanguage(const VireoStudio::Tool& pTool);
  // ---- Process types import

  // Fetches the process types and their icons from the repository server's process-types
  // service (off the user-interface thread, with the main window's busy window and its Cancel;
  // the answer is read whole there too), writes two icon files per type into the images folder (decoded from
  // the answer, or copies of the default icons for a type without icons), puts the icon files' paths into the
  // answer and saves it as the process-types template. False when there is no connection, when the answer
  // cannot be read whole (an identifier that could name a file outside the images folder, an icon that does
  // not decode: then nothing is written), and on any other failure; the template is written last, so a failed
  // import keeps the old one. A failure leaves its cause in MsgImportVrtFailure and goes to the error log
  // with it. An import the user cancels writes nothing, tells nothing and sets ImportVrtCancelled.
  bool ImportVerticals();
  // Saves the document as the per-user process-types template (the `imported` folder of
  // GetVerticalsTemplateFolders), replacing it atomically; false when it could not be saved.
  bool SaveVerticalsXml(const xml::Document& pDocument);
  // Keeps the cause of a failed import (the text member `pCause`, "%1" standing for the
  // service's address) and logs it with the error that stopped the import.
  void ReportImportFailure(std::string cApplication::*pCause, const com::ComError& pError,
                           const std::string& pAddress);
  // Switches the main toolbar's repainting; errors are ignored.
  void SetToolbarRedraw(bool pRedraw);
  // ---- Formatting, colour and Office commands

  // The command table with the commands of the picture drop-downs, colour tools, two-state
  // format tools, the other shape commands and the Office tools added.
  static std::map<std::string, Command> WithFormatCommands(std::map<std::string, Command> pTable);
  // With an active document, gives the colour to the property the colour tool names (fill,
  // line, link, grid, background or text colour of the selection or the net) and keeps it in
  // that tool's tag, so that a click on the tool applies it again. The colour target is cleared
  // in every case.
  void ChangeColor(const std::string& pToolId, int32_t pColor);
  // The colour the user chooses in the colour dialog; -1 when the dialog was cancelled or failed.
  int32_t SelectColor();
  // Starts the Office program whose path the settings hold for the number (0 Word to 5
  // FrontPage) with no arguments; true when it started. A failure is reported as the Office
  // message.
  bool LaunchOffice(int32_t pApplication);
  // While false the grid state is being shown on the grid tools, and "ID_Grid" and
  // "ID_SnapToGrid" do nothing.
  bool bGridToolsEnabled = true;

  // Enables a tool, unless its command is not available in the program yet.
  void EnableTool(const std::string& pId, bool pEnabled);
  void DisableLaterCommands();

  // Applies the current skin to the toolbar and the main window.
  void ChangeSettings();
  // Enables or disables every document tool together, then shows the active document's values.
  void ToolbarChangeStatus(bool pEnabled);
  void ShowActiveDocumentValues();
  // Enables the root-net and parent-net tools.
  void ShowNetNavigation(bool pEnabled);
  // Enables the tools that need the repository while the client is connected.
  void ChangeStatusConnectTool();
  void ofrmMain_Destroy();
  void SubscribeNotifier();
  void TakeMainWindow();
  // The docking pane's show and hide: the templates navigator's visibility goes to
  // mTemplatesVisible and, through the notifier, to the tool "ID_Templates".
  void FollowTemplatesPane(const std::string& pName, bool pShown);
  void FillFonts();
  void SetInitialToolValues();
  void FollowCommandLine();
  void LoadTexts(const LanguageCatalog& pCatalog);
  int32_t OpenDocuments() const { return int32_t(Documents_.size()); }

  VireoStudio::ProgramShell& shell_;
  VireoStudio::VireoHerald oNotifier_;
  std::unique_ptr<VireoStudio::AppMainWindow> ofrmMain_;
  cSinchronize oSynchronize_;
  std::vector<std::unique_ptr<cDocument>> Documents_;
  std::vector<std::unique_ptr<cDocument>> closed_;
  cDocument* ActiveDocument_ = nullptr;
  VireoStudio::RecentFileList mru_;
  // The ids, in small letters, of the tools whose commands are not available yet.
  std::set<std::string> laterCommands_;
  // The last document id handed out; ids are never reused while the program runs.
  int32_t mLastDocId = 0;
  // True while a new, never saved document is being listed (its entry then shows its name).
  bool mNewDocument = false;
  bool mTemplatesVisible = false;
  std::string mVarNingunoCombo;
  // True while the application mirrors state into the tools; clicks are ignored meanwhile.
  bool bUpdatingTools = false;
  // ---- Tools mirroring the active document

  // The notifier's events that set tools, the status bar, the context menus and the thumbnail
  // insertion; subscribed by SubscribeNotifier.
  void SubscribeToolMirrors();
  // Guarded: the state of the tool from `pChecked`, the text of the field, or the picture
  // drop-down `pButton` showing `pValue` (the picture of the value's entry when it has one with
  // a picture, the value in its tag always). `pEvent` names the event in the error's location.
  void MirrorState(const char* pEvent, const std::string& pTool, bool pChecked);
  void MirrorText(const char* pEvent, const std::string& pTool, const std::string& pText);
  void MirrorPicture(const char* pEvent, const std::string& pButton, int32_t pValue);
  // The status-bar panel with that key shows the text and one blank.
  void oNotifier_ChangeStatusBar(const std::string& pPanelKey, const std::string& pText);
  // The options found the repository client connected: the connection ends.
  void oNotifier_DisconnectByError();
  // ---- Repository connection
  // Starts disconnected, lets the user log on in the connect dialog, then shows the connection
  // in the connect tool, the server tools and the status bar; a failed or cancelled log-on ends
  // disconnected.
  void Connect();
  // Ends the repository connection and shows "Offline".
  void Disconnect();
  // Opens the process and version manager over the connection.
  void ManageProcesses();
  // Saves the active document and, only when that succeeded, opens the publish dialog for it.
  void Syncronize();
  void ShowConnectCaption();
  // The status bar's connection text in the current language: the server connected to, or none.
  void ShowConnectStatus();
  // The templates navigator put a pattern on the clipboard: the active document pastes it as
  // one undo step and the clipboard is emptied. Without a document nothing happens.
  void oNotifier_InsertFromThumbnail();
  // Opens the context menu of the kind of selection (0 diagram, 1 shapes, 2 links, 3 both) at
  // the position in the document window. Other kinds open nothing.
  void oNotifier_RightButtonInEntity(float pX, float pY, int32_t pKind);
  // The active document's own events for its net view and its profiles.
  void SubscribeNetViewEvents(cDocument& pDocument);
  void ActiveDocument_ActualizarShowGrid(bool pShown);
  void ActiveDocument_ActualizarSnapToGrid(bool pSnap);
  // Sets the grid or snap tool's state with the grid tools' clicks ignored.
  void ShowGridTool(const std::string& pTool, bool pChecked);
  // Selects the entry equal to the size in the grid-size list, adding it at the end first when
  // the list has none.
  void ActiveDocument_ActualizarGridSize(const std::string& pGridSize);
  // Set by the options dialog's OK: the skin or the interface language chosen differs from the
  // one it opened with.
  bool bSkinChanged = false;
  bool bLanguageChanged = false;

  // The colour button whose drop-down was opened last: the colour entries apply to it. Empty
  // after the transparent entry.
  std::string sColorTarget;

  // ---- Toolbar fields and drop-down buttons

 public:
  // The colour button whose drop-down was opened last (see sColorTarget).
  const std::string& ColorTarget() const { return sColorTarget; }

 private:
  void SubscribeToolbarFields();
  // A list closed on a choice: the font, the font size or the grid size goes to the active
  // document as one undo step each; a profile goes back to the none entry.
  void oToolMain_ComboCloseUp(const VireoStudio::Tool& pTool);
  // A colour button's drop-down makes that button the colour entries' target.
  void oToolMain_ToolDropDown(const VireoStudio::Tool& pTool);
  // The zoom box: its text at the focus gain is kept for Escape; it takes digits, the point and
  // Backspace, Enter and Escape leave it; on the focus loss the level is applied.
  void oToolMain_ToolGotFocus(const VireoStudio::Tool& pTool);
  void oToolMain_ToolKeyPress(const VireoStudio::Tool& pTool, int16_t& pKeyCode);
  void oToolMain_ToolLostFocus(const VireoStudio::Tool& pTool);
  // The level in the zoom box given to the active document: a text that is no number becomes
  // "100", one below 10 becomes "10"; a level the document has already changes nothing.
  void ApplyZoomLevelBox();
  // Selects the profile list's first entry, the none entry, when it has one.
  void SelectFirstProfile();
  // Adds the activities selected on the active document's net to the top of the menu of the
  // profile `pProfileId`, asking before adding one that the menu already has; each addition
  // restarts the document's undo history. The none entry assigns nothing.
  void AssignSelectedActivities(const std::string& pProfileId);

  // The text of the zoom box when it gained the focus; empty after another field's focus gain.
  std::string sZoomLevelOnFocus;
};
