// The command dispatch of the main window: every tool click reaches the application object's
// one handler, which runs the command of the tool's key.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "General.h"
#include "application_helpers.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/convert.h"
#include "com/location.h"
#include "command_helpers.h"
#include "diagram/flow_diagram.h"
#include "diagram/picture.h"
#include "document_window.h"
#include "property_editors.h"
#include "tool_layout.h"
#include "ui/ui_services.h"

using VireoStudio::Tool;

namespace {

using VireoStudio::app_detail::WithDocument;

// Splits the joined text at the separator. An empty input gives an empty list, and a separator at
// the very end adds no empty name: "en/es/" gives "en" (0 to 2) and "es" (3 to 5), then start is
// 6, the size, and the loop ends. Two separators in a row do give an empty name between them.
std::vector<std::string> Names(const std::string& joined, char separator) {
  std::vector<std::string> names;
  std::string::size_type start = 0;
  while (start < joined.size()) {
    // The last name has no separator after it, so find returns npos. Capping that at the size
    // keeps end + 1 past the end of the text; npos + 1 would wrap to 0 and the loop would start
    // over.
    const std::string::size_type end = std::min(joined.find(separator, start), joined.size());
    names.push_back(joined.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// A tool of the drawing palette: the active document draws the tool's kind of shape next, or
// with the pointer tool selects again. The tool shows pressed, also when it was pressed already.
cApplication::Command DrawingTool() {
  // The kind of shape comes from the id of the tool that was clicked, read when the command runs,
  // so one command body serves every drawing key in the table.
  return WithDocument([](cApplication& app, cDocument& document, const Tool& tool) {
    document.DiagramToolClick(tool.id, true);
    app.oToolMain().SetState(tool.id, 1);
  });
}

// The window commands and the arrangement each passes.
cApplication::Command Arrange(int32_t arrangement) {
  // The number is captured by value because the command lives on in the static table long after
  // this call has returned.
  return [arrangement](cApplication& app, const Tool&) { app.ofrmMain()->Arrange(arrangement); };
}

}  // namespace

// Maps a tool's key to its command. The table is built once, on the first call, and then shared,
// so a command must not capture an application or a document: it gets the application and the
// clicked tool as arguments. WithDocument wraps the commands that work on a document; the others
// check for one themselves where they need it.
const std::map<std::string, cApplication::Command>& cApplication::CommandTable() {
  static const std::map<std::string, Command> table = WithFormatCommands({
      // File
      {"ID_New", [](cApplication& app, const Tool&) { app.AppDocNew(); }},
      {"ID_Open", [](cApplication& app, const Tool&) { app.AppDocOpen(""); }},
      {"ID_Close", [](cApplication& app, const Tool&) { app.AppDocClose(false); }},
      {"ID_CloseAll", [](cApplication& app, const Tool&) { app.AppDocCloseAll(); }},
      {"ID_Save", [](cApplication& app, const Tool&) { app.AppDocSave(); }},
      {"ID_SaveAll", [](cApplication& app, const Tool&) { app.AppDocSaveAll(); }},
      {"ID_SaveAs", [](cApplication& app, const Tool&) { app.AppDocSaveAs(); }},
      {"ID_SaveAsPattern",
       WithDocument([](cApplication&, cDocument& document, const Tool&) { document.DocSaveAsPattern(); })},
      // Page set-up, printing and the other commands that leave the document as it is leave its
      // undo history as it is too.
      {"ID_PageSetup", WithDocument([](cApplication& app, cDocument&, const Tool&) { app.PageSetup(); })},
      {"ID_Print", WithDocument([](cApplication& app, cDocument&, const Tool&) { app.AppDocPrint(); })},
      {"ID_Clipboard", WithDocument([](cApplication&, cDocument& document, const Tool&) {
         document.ExportAsPictureToClipboard();
       })},
      {"ID_Disk",
       WithDocument([](cApplication&, cDocument& document, const Tool&) { document.ExportAsPictureToDisk(""); })},
      {"ID_Exit", [](cApplication& app, const Tool&) { app.AppClose(); }},
      // Business process
      {"ID_ConnectDisconnect", [](cApplication& app, const Tool&) { app.Connect(); }},
      {"ID_ManageProcesses", [](cApplication& app, const Tool&) { app.ManageProcesses(); }},
      {"ID_Synchronize", [](cApplication& app, const Tool&) { app.Syncronize(); }},
      // Edit
      {"ID_Undo", WithDocument([](cApplication&, cDocument& document, const Tool&) { document.Undo(); })},
      {"ID_Redo", WithDocument([](cApplication&, cDocument& document, const Tool&) { document.Redo(); })},
      {"ID_Cut", WithDocument([](cApplication&, cDocument& document, const Tool&) { document.Cut(); })},
      {"ID_Copy", WithDocument([](cApplication&, cDocument& document, const Tool&) { document.Copy(); })},
      // A paste is one undo step, taken only when something was pasted.
      {"ID_Paste", WithDocument([](cApplication&, cDocument& document, const Tool&) {
         if (document.Paste()) document.SaveNet();
       })},
      {"ID_Duplicate", WithDocument([](cApplication&, cDocument& document, const Tool&) {
         if (document.Duplicate()) document.SaveNet();
       })},
      {"ID_Delete", WithDocument([](cApplication&, cDocument& document, const Tool&) {
         document.DeleteSelectedEntities();
       })},
      {"ID_SelectAll",
       WithDocument([](cApplication&, cDocument& document, const Tool&) { document.SelectAll(); })},
      {"ID_Find",
       WithDocument([](cApplication& app, cDocument& document, const Tool&) { app.ofrmMain()->ShowFind(document); })},
      // Drawing
      {"ID_Mouse", DrawingTool()},
      {"ID_Link", DrawingTool()},
      {"ID_Note", DrawingTool()},
      {"ID_Activity", DrawingTool()},
      {"ID_FinalActivity", DrawingTool()},
      {"ID_InitialActivity", DrawingTool()},
      {"ID_OrganizationalFrame", DrawingTool()},
      {"ID_RefinedActivity", DrawingTool()},
      {"ID_State", DrawingTool()},
      {"ID_Subprocess", DrawingTool()},
      {"ID_ExternalProcess", DrawingTool()},
      {"ID_FreeEntity", DrawingTool()},
      {"ID_Lock_UnlockDrawing", WithDocument([](cApplication&, cDocument& document, const Tool& tool) {
         // The lock is a two-state tool: state 1 passes true and state 0 passes false. Any other
         // state does nothing.
         if (tool.state == 0 || tool.state == 1) document.DiagramToolClick(tool.id, tool.state == 1);
       })},
      // View
      {"ID_ProjectWindow",
       [](cApplication& app, const Tool& tool) { app.ShowDocumentPanel(tool, "frmTrees"); }},
      {"ID_DocumentationWindow",
       [](cApplication& app, const Tool& tool) { app.ShowDocumentPanel(tool, "frmDocumentation"); }},
      {"ID_TasksWindow",
       [](cApplication& app, const Tool& tool) { app.ShowDocumentPanel(tool, "frmTasks"); }},
      {"ID_ZoomIn", [](cApplication& app, const Tool&) { app.ZoomStep(10); }},
      {"ID_ZoomOut", [](cApplication& app, const Tool&) { app.ZoomStep(-10); }},
      {"ID_ZoomNormal", [](cApplication& app, const Tool&) { app.ZoomTo(100); }},
      {"ID_RootNet", [](cApplication& app, const Tool&) { app.ChangeNet(&cDocument::GoToRootNet); }},
      {"ID_ParentNet", [](cApplication& app, const Tool&) { app.ChangeNet(&cDocument::GoToParentNet); }},
      // Tools
      {"ID_Language", [](cApplication& app, const Tool& tool) { app.ChooseInterfaceLanguage(tool); }},
      {"ID_LanguageDoc", WithDocument([](cApplication& app, cDocument& document, const Tool&) {
         // A cancelled dialog changed nothing, so the history stays.
         if (document.LanguagesOptions()) app.ResetUndo();
       })},
      {"ID_About", [](cApplication& app, const Tool&) { app.ofrmMain()->ShowAbout(); }},
      {"ID_Templates", [](cApplication& app, const Tool& tool) { app.ShowTemplates(tool); }},
      {"ID_Resources", [](cApplication& app, const Tool&) { app.EditResources(); }},
      // An edit of the process's resources is not an undo step: the history restarts after one.
      {"ID_DocumentResources", WithDocument([](cApplication& app, cDocument& document, const Tool&) {
         // EditDocumentResources reports whether there was an edit, so closing the window without
         // one keeps the undo history.
         if (app.EditDocumentResources(document)) app.ResetUndo();
       })},
      {"ID_Options", [](cApplication& app, const Tool&) { app.SelectOptions(); }},
      {"ID_BusinessProcessProperties", [](cApplication& app, const Tool&) { app.ChangeBPProperties(); }},
      // An edit of the report filters is not an undo step: the history restarts after one.
      {"ID_ReportFilters", WithDocument([](cApplication& app, cDocument& document, const Tool&) {
         if (app.ManageReportFilters(document)) app.ResetUndo();
       })},
      {"ID_WordDocumentation", WithDocument([](cApplication& app, cDocument& document, const Tool&) {
         app.GenerateWordDocumentation(document);
       })},
      {"ID_ReportStyles", [](cApplication& app, const Tool&) { app.ManageReportStyles(); }},
      {"ID_PrintPreview",
       WithDocument([](cApplication& app, cDocument& document, const Tool&) { app.PrintPreview(document); })},
      // A text that was not changed takes no undo step.
      {"ID_ShapeEditText", WithDocument([](cApplication& app, cDocument& document, const Tool&) {
         if (app.ChangeShapeText(document)) document.SaveNet();
       })},
      {"ID_ShapePicture", WithDocument([](cApplication& app, cDocument& document, const Tool&) {
         app.SelectPicture(document);
       })},
      // An import the user cancelled says nothing.
      {"ID_ImportVerticals", [](cApplication& app, const Tool&) {
         // A false result covers both a failure and a cancelled import, and ImportVrtCancelled
         // tells them apart. The failure's detail, when there is one, goes on a line of its own
         // below the general message.
         if (app.ImportVerticals())
           VireoStudio::app_detail::Ui().Inform("Flowquill", app.MsgImportVrtOk, ui::Icon::Information);
         else if (!app.ImportVrtCancelled)
           VireoStudio::app_detail::Ui().Inform(
               "Flowquill",
               app.MsgImportVrtError + (app.MsgImportVrtFailure.empty() ? "" : "\n" + app.MsgImportVrtFailure),
               ui::Icon::Critical);
       }},
      {"ID_ConverttoProcessKorvanBPM", WithDocument([](cApplication& app, cDocument& document, const Tool&) {
         app.ConvertProcessType(document);
       })},
      // Window
      {"ID_Cascade", Arrange(0)},
      {"ID_TileHorizontally", Arrange(1)},
      {"ID_TileVertically", Arrange(2)},
      {"ID_ArrangeIcons", Arrange(3)},
  });
  return table;
}

// Entry point for every tool click, also called directly by ActivateOpenDocument to bring an open
// document forward. The notifier's handlers set bUpdatingTools while they change tools themselves,
// so a click raised by such a change runs no command.
void cApplication::oToolMain_ToolClick(const Tool& pTool) {
  if (bUpdatingTools) return;
  // A closing document is only parked in closed_ by oNotifier_DocDestroy, because its own close is
  // still running at that point. Those left from earlier clicks are freed here, before the new
  // command starts.
  ReleaseClosedDocuments();
  VireoStudio::General::ReportingErrors(" cApplication.oToolMain_ToolClick() ", [&] { RunCommand(pTool); });
}

// Looks the key up in the command table first, then treats it as a recent file, whose path is in
// the tool's tag. A key that is neither, and whose tool is not in the window list, does nothing.
void cApplication::RunCommand(const Tool& pTool) {
  // The command may change or remove the tool, so it works on a copy.
  const Tool tool = pTool;
  const auto& table = CommandTable();
  if (auto command = table.find(tool.id); command != table.end())
    command->second(*this, tool);
  else if (VireoStudio::app_detail::IsRecentFileTool(tool.id))
    AppDocOpen(tool.tag);
  // Entries of the window list are recognised by their group, since their ids are document keys
  // made at run time and cannot stand in the table.
  if (tool.group == VireoStudio::kWindowListGroup) ActivateWindowListEntry(tool);
}

// The tick stays on the active document's entry, also when the user picked that entry again.
void cApplication::ActivateWindowListEntry(const Tool& pTool) {
  // The entry's id is the document's DocKey. If no open document has it, the pointer is null, no
  // window is shown and the tools are still refreshed.
  cDocument* document = Document(pTool.id);
  if (document && document->ofrmDocument()) document->ofrmDocument()->ShowWindow();
  ShowActiveDocumentOnTools();
}

// Shows or hides one panel in the active document's window, following the tool's state after the
// click: 1 shows, 0 hides, and other values change nothing. pPanel is the name the document window
// knows the panel by.
void cApplication::ShowDocumentPanel(const Tool& pTool, const char* pPanel) {
  if (!ActiveDocument_ || !ActiveDocument_->ofrmDocument()) return;
  if (pTool.state == 1)
    ActiveDocument_->ofrmDocument()->FormShow(pPanel);
  else if (pTool.state == 0)
    ActiveDocument_->ofrmDocument()->FormHide(pPanel);
}

void cApplication::ShowTemplates(const Tool& pTool) {
  // The templates pane belongs to the main window, so no document is needed. A state other than 0
  // or 1 leaves both the remembered flag and the pane untouched, which keeps the two in step.
  if (pTool.state != 0 && pTool.state != 1) return;
  mTemplatesVisible = pTool.state == 1;
  ofrmMain_->ShowTemplatesPane(mTemplatesVisible);
}

// Returns true only when the filters differ after the window closes; the caller then restarts the
// undo history. A failed save returns false without opening the window.
bool cApplication::ManageReportFilters(cDocument& pDocument) {
  return com::WithLocation(" cApplication.ManageReportFilters() ", [&] {
    // The window relies on a saved document: saving drops the filter rows that name what is gone.
    if (!pDocument.DocSave(false)) return false;
    // Fetches the node afresh on each call, so the second reading sees what the window left in the
    // document. A document without filters reads as empty text, so adding the first filter counts
    // as a change.
    const auto filters = [&] {
      const xml::Node own = pDocument.GetReportFilters();
      return own ? own.xml() : std::string();
    };
    // Taken after the save, so that rows the save itself dropped are not mistaken for an edit by
    // the user.
    const std::string before = filters();
    ofrmMain_->ShowReportFilters(pDocument);
    return filters() != before;
  });
}

void cApplication::PrintPreview(cDocument& pDocument) {
  com::WithLocation(" cApplication.PrintPreview() ", [&] {
    ofrmMain_->ShowPrintPreview(pDocument.GetAddFlowHandle(), pDocument.Caption(),
                                pDocument.GetBusinessProcess()->GetDefaultDescription(),
                                pDocument.GetActualNetName());
  });
}

void cApplication::PageSetup() {
  com::WithLocation(" cApplication.PageSetup() ", [&] { ofrmMain_->ShowPageSettings(); });
}

// An editor closed with OK is one undo step; one cancelled leaves the history as it was.
void cApplication::ChangeBPProperties() {
  // This command is not wrapped in WithDocument, so it has to check for an active document itself.
  if (!ActiveDocument_) return;
  if (ActiveDocument_->EditBPProperties()) ActiveDocument_->SaveNet();
}

// Returns true when the selected shape's text was changed. It takes no undo step itself: the tool
// command calls SaveNet on a true result. It also serves as the document's ShapeTextDialog, set in
// MakeDocument.
bool cApplication::ChangeShapeText(cDocument& pDocument) {
  return com::WithLocation(" cApplication.ChangeShapeText() ", [&] {
    const xml::Node languages = pDocument.GetLanguagesAvailablesforDoc();
    bool editable = true;
    const xml::Node text = pDocument.GetTextEntitySelected(editable);
    // The editor handles one shape at a time: the selection must be exactly one node with a text
    // that may be edited. Otherwise the user gets a message and nothing changes.
    if (!editable || !text || pDocument.AddFlow()->SelNodes().size() != 1) {
      VireoStudio::app_detail::Ui().Inform(VarAppTitle, VarMsgChangeShapeText, ui::Icon::Information);
      return false;
    }
    // Kept as a string rather than a node, so the comparison below holds even if the node is
    // altered while the editor is open.
    const std::string before = text.xml();
    const std::optional<xml::Node> edited = ofrmMain_->DocumentPropertyEditors().EditText(text, languages);
    // An OK that left the texts as they were is no edit.
    if (!edited || edited->xml() == before) return false;
    pDocument.ChangeEntityText(*edited);
    return true;
  });
}

// Unlike ChangeShapeText, this takes the undo step itself, so its caller must not call SaveNet
// again.
void cApplication::SelectPicture(cDocument& pDocument) {
  com::WithLocation(" cApplication.SelectPicture() ", [&] {
    const std::optional<diagram::Picture> chosen = ofrmMain_->SelectPicture(pDocument.GetPictureSelected());
    if (!chosen) return;
    pDocument.ChangeEntityPicture(*chosen);
    pDocument.SaveNet();
  });
}

bool cApplication::SaveGraphicsForWordDoc() {
  // Without an active document the result is false and nothing is saved.
  return com::WithLocation(" cApplication.SaveGraphicsForWordDoc() ", [&] {
    return ActiveDocument_ && ActiveDocument_->SaveGraphicsByWordDocumentation();
  });
}

// Needs an active document, as it uses the pointer unchecked; its callers run inside WithDocument.
// The toolbar's redraw is off while the history restarts, so the undo and redo tools repaint once
// at the end.
void cApplication::ResetUndo() {
  ActiveDocument_ActualizarRedraw(false);
  ActiveDocument_->InicializarVector();
  ActiveDocument_ActualizarRedraw(true);
}

// Takes the move as a member function, so that going to the root net and to the parent net share
// the same steps.
void cApplication::ChangeNet(void (cDocument::*pGoTo)()) {
  if (!ActiveDocument_) return;
  cDocument& document = *ActiveDocument_;
  (document.*pGoTo)();
  // Must follow the move, because the undo history is to start in the net the document has just
  // gone to.
  document.StartUndoInNewNet();
}

void cApplication::ZoomStep(int32_t pStep) {
  if (!ActiveDocument_) return;
  // The current level is read from the zoom tool's text, which oNotifier_ZoomChange keeps as a
  // plain number. At "100" a step of 10 asks for 110; at "10" a step of -10 asks for 0, which
  // ZoomTo raises to 10.
  ZoomTo(com::ToLong(oToolMain().Get("ID_ZoomLevel").text) + pStep);
}

void cApplication::ZoomTo(int32_t pLevel) {
  if (!ActiveDocument_) return;
  // Levels stay within 10 to 999, so a step up from 995 asks for 1005 and ends at 999.
  ActiveDocument_->ChangeZoomLevel(std::clamp(pLevel, 10, 999));
  ActiveDocument_->SaveNet();
}

// Offers the installed languages by display name and turns the chosen name back into the stored
// one by its position. Cancelling, or picking the current language, changes nothing.
void cApplication::ChooseInterfaceLanguage(const Tool& pTool) {
  const cCustomize settings;
  ui::ItemChoice choice;
  choice.caption = VireoStudio::app_detail::WithoutAccelerator(pTool.caption);
  // A file name holds no slash, so the names cannot run into each other. The languages are
  // offered by their names in the interface language.
  const std::vector<std::string> languages = Names(settings.GetLanguagesInstalled("/"), '/');
  // Adds one item per language in the same order; the lookup by position below depends on the two
  // lists staying parallel.
  for (const std::string& language : languages)
    choice.items.push_back(VireoStudio::General::LanguageName(language));
  const std::string current = settings.GetCurrentLanguage();
  choice.current = VireoStudio::General::LanguageName(current);
  // With no installed language there is nothing to offer, so no dialog opens.
  if (choice.items.empty()) return;
  const std::optional<std::string> chosen = VireoStudio::app_detail::Ui().ChooseItem(choice);
  const auto named =
      chosen ? std::find(choice.items.begin(), choice.items.end(), *chosen) : choice.items.end();
  if (named == choice.items.end()) return;
  // If the third item was chosen, the offset is 2 and languages[2] is its stored name. Should two
  // languages share a display name, the first one is taken.
  const std::string& language = languages[size_t(named - choice.items.begin())];
  if (language == current) return;
  // Stored before the notice goes out, so that whoever reads the setting in response finds the new
  // language.
  settings.SetCurrentLanguage(language);
  oNotifier_.ChangeLanguageNow();
}
