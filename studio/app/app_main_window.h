#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "com/event.h"
#include "diagram/picture.h"
#include "toolbar_control.h"

class cDocument;
class cSinchronize;

namespace diagram {
class FlowDiagram;
}

namespace VireoStudio {

class DocumentWindow;
class LanguagesDialog;
class NewProcessDialog;
class PropertyEditors;
class ResourceManagerDialog;
class ToolModel;
class VireoHerald;

// What the application object asks of the designer's main window: its toolbar (as the tool
// model the commands read and as the control the settings library stores and colours), its
// language, skin and status bar, showing and unloading it, and its side pane and document
// windows. The window raises DestroyEvent when the user asks it to close and stays open; only
// Unload, the program's own close, takes it down. Its docking pane raises TabDockMainFormShowEvent
// and TabDockMainFormHideEvent with the name of the docked window ("frmTemplatesNavigator")
// whenever the pane is shown or hidden, by the program or by the user.
class AppMainWindow {
 public:
  virtual ~AppMainWindow() = default;

  virtual ToolModel& ToolMain() = 0;
  virtual prefs::ToolbarControl& ToolbarControl() = 0;

  virtual void ChangeLanguage() = 0;
  virtual void ChangeSettings() = 0;
  virtual void ChangeStatusBarConnectStatus(bool pConnected, const std::string& pText) = 0;
  virtual void SetCaption(const std::string& pCaption) = 0;
  // Whether the templates navigator is shown when it is docked at the first activation.
  virtual void SetWinTemplatesVisible(bool pVisible) = 0;
  // Shows or hides the docked templates navigator.
  virtual void ShowTemplatesPane(bool pVisible) = 0;
  // Arranges the document windows: 0 cascade, 1 tile horizontally, 2 tile vertically, 3 icons.
  virtual void Arrange(int32_t pArrangement) = 0;
  // A new document window in the main window's document area, not yet shown; the document owns it.
  virtual std::unique_ptr<DocumentWindow> CreateDocumentWindow() = 0;
  // The dialog the documents edit their documentation languages in; it lives as long as the window.
  virtual LanguagesDialog& DocumentLanguagesDialog() = 0;
  // The property editors and the text editor the documents open; they live as long as the window.
  virtual PropertyEditors& DocumentPropertyEditors() = 0;
  // The dialog a new document's name and process type are asked in; it lives as long as the window.
  virtual NewProcessDialog& NewProcess() = 0;
  // The resource manager the resource commands open; it lives as long as the window.
  virtual ResourceManagerDialog& ResourceManager() = 0;
  // Shows the about box and waits until it is closed.
  virtual void ShowAbout() = 0;
  // Shows the report filters window over the document and waits until it is closed; the
  // document then holds the filters as the window left them.
  virtual void ShowReportFilters(cDocument& pDocument) = 0;
  // Shows the find dialog over the document and waits until it is closed.
  virtual void ShowFind(cDocument& pDocument) = 0;
  // Shows the options dialog, which announces its changes through the notifier and asks
  // `pIsConnected` whether the repository client holds a connection, and waits until it is closed.
  virtual void ShowOptions(VireoHerald& pNotifier, std::function<bool()> pIsConnected) = 0;
  // Shows the print preview of the net in `pFlow` and waits until it is closed; the three texts
  // are the document's caption, its process's name and the net's name, printed in the header and
  // footer fields.
  virtual void ShowPrintPreview(diagram::FlowDiagram* pFlow, const std::string& pDocumentCaption,
                                const std::string& pBusinessProcessName, const std::string& pNetName) = 0;
  // Shows the page setup dialog and waits until it is closed; true when it stored the settings.
  virtual bool ShowPageSettings() = 0;
  // Shows the picture dialog of a shape over `pCurrent` (none or empty: no picture) and waits
  // until it is closed; none when it was cancelled, else the picture chosen (empty: removed).
  virtual std::optional<diagram::Picture> SelectPicture(const std::optional<diagram::Picture>& pCurrent) = 0;
  // Shows the Word documentation dialog over the saved document and waits until it is closed.
  virtual void ShowDocGenerator(cDocument& pDocument) = 0;
  // Shows the connect dialog, which logs on through `pSynchronize`, and waits until it is closed.
  virtual void ShowConnect(cSinchronize& pSynchronize) = 0;
  // Shows the process and version manager over the connection and waits until it is closed.
  virtual void ShowManageProcesses(cSinchronize& pSynchronize) = 0;
  // Shows the publish dialog of the saved document over the connection and waits until it is
  // closed.
  virtual void ShowSynchronize(cDocument& pDocument, cSinchronize& pSynchronize) = 0;
  // Runs `pWork` off the user-interface thread for a server call that has no window of its own,
  // while a busy window over the main window shows `pText`, its progress moving, and Cancel;
  // the windows keep painting. Comes back once the work has ended (true; an error it raised is
  // raised here), or at once when the user cancels (false): the work is then given up, its
  // exchange with the server told to stop, and it must own whatever it still touches.
  virtual bool WaitForServer(const std::string& pText, std::function<void()> pWork) = 0;

  // ---- Status-bar panels
  // The text of the status-bar panel with that key ("XY": the pointer's position over the
  // diagram); a key no panel has raises 9.
  virtual void SetPanelText(const std::string& pKey, const std::string& pText) = 0;

  virtual void Show() = 0;
  virtual void Unload() = 0;
  virtual void SetEnabled(bool pEnabled) = 0;

  // ---- Toolbar fields
  // Takes the keyboard focus away from the toolbar's fields to the window itself.
  virtual void SetFocus() = 0;

  com::Event<> DestroyEvent;
  com::Event<std::string> TabDockMainFormShowEvent;
  com::Event<std::string> TabDockMainFormHideEvent;
};

}  // namespace VireoStudio
