#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/event.h"
#include "diagram/picture.h"
#include "xml/xml.h"

namespace diagram {
class FlowDiagram;
}
class cAttributes;
class cBusinessProcess;
class cPageSettings;
class cProfiles;
class cTasks;

namespace VireoStudio {

class LayoutRun;
struct PrintFieldValues;

// The pointers a document shows over its diagram: the default arrow, the four sizing arrows
// over a selected shape's sizing spots (corner top-left or bottom-right, top or bottom edge,
// corner top-right or bottom-left, left or right edge), the pointer of an armed drawing tool,
// the pointer over the rim of a shape, where a link is drawn from, and the pointer that picks an
// activity for a profile's menu.
enum class DiagramPointer {
  Default,
  SizeDiagonalDown,
  SizeVertical,
  SizeDiagonalUp,
  SizeHorizontal,
  Entity,
  Link,
  Catch,
};

// What a document asks of its window: the visible diagram and the hidden one that nets are
// drawn through, the side panels it fills, its caption, and showing and unloading it. The window
// raises its events to the document; the document subscribes when it creates the window.
class DocumentWindow {
 public:
  virtual ~DocumentWindow() = default;

  // The diagram the current net is drawn on and the auxiliary diagram of the drawing code.
  virtual diagram::FlowDiagram& Diagram() = 0;
  virtual diagram::FlowDiagram& AuxiliaryDiagram() = 0;

  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& pCaption) = 0;
  // Marks the caption while the document holds changes that are not saved.
  virtual void ShowChanged(bool pChanged) {}
  // The text of the net title bar above the diagram.
  virtual void SetNetTitle(const std::string& pTitle) = 0;
  virtual std::string NetTitle() const = 0;
  // Shows the window and makes it the active document window.
  virtual void ShowWindow() = 0;
  // Closes the window from program code: nothing is raised and nothing cancels it.
  virtual void Unload() = 0;
  // The window system's id of the window.
  virtual std::uintptr_t WindowId() = 0;

  virtual void ChangeLanguage() = 0;
  virtual void ChangeSettings() = 0;
  virtual void InitAttributes(const xml::Node& pLanguages,
                              const std::shared_ptr<cAttributes>& pAttributes) = 0;
  virtual void RefreshLanguages(const xml::Node& pLanguages) = 0;
  virtual void FillProfiles(const std::shared_ptr<cProfiles>& pProfiles) = 0;
  virtual void FillTasks(const std::shared_ptr<cTasks>& pTasks) = 0;
  virtual void SetBusinessProcess(const std::shared_ptr<cBusinessProcess>& pProcess) = 0;
  virtual void SetNets(const xml::Node& pNets) = 0;
  virtual void RefreshNets(const xml::Node& pNets, int32_t pNetId) = 0;
  virtual void SelectNet(int32_t pNetId) = 0;
  virtual void RefreshMenuItemsByDelete() = 0;
  virtual void RefreshTextMenuItems() = 0;
  virtual void CancelAssign() = 0;
  virtual void SelectedActivityForAssign(int32_t pActivityId, const std::string& pEntityKind) = 0;
  virtual void AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId,
                                       int32_t pActivityId, const std::string& pEntityType) = 0;
  // Whether the activity of that description may be added to the profile's menu.
  virtual bool VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId,
                                      const std::string& pDocumentXml) = 0;
  virtual void ActualizarTipoVertical(const std::string& pType) = 0;
  virtual std::shared_ptr<cProfiles> GetProfilesFromTree() = 0;
  // While the documentation panel is shown, hands it an element to document: its documentation,
  // its title, a copy of the languages, the net and sub-net ids (-1 for none) and its extended
  // documentation. Does nothing while that panel is hidden.
  virtual void LoadDocumentation(xml::Node& pDocumentation, const std::string& pTitle,
                                 const xml::Node& pLanguages, int32_t& pNetId, int32_t& pSubNetId,
                                 xml::Node& pExtendedDocumentation) = 0;
  // While the documentation panel shows `pDocumentation`, its title becomes `pTitle`; the
  // documentation shown stays as it is. Does nothing otherwise.
  virtual void RetitleDocumentation(const xml::Node& pDocumentation, const std::string& pTitle) = 0;
  // Shows or hides the side panel of that name ("frmTrees", "frmDocumentation", "frmTasks").
  virtual void FormShow(const std::string& pName) = 0;
  virtual void FormHide(const std::string& pName) = 0;
  // Starts (true, with the shape's diagram key) or ends the flashing of a shape.
  virtual void FlashEntity(bool pStart, const std::string& pKey) = 0;
  // Where the diagram's top-left corner lies in the window, in window units.
  virtual int32_t DiagramLeft() const = 0;
  virtual int32_t DiagramTop() const = 0;
  // Stops (true) and restarts (false) the repainting of the diagram, and shows the wait pointer
  // (true) or the normal one (false). Calls nest: each true is matched by one false, and the
  // window is back to normal when the last one came.
  virtual void LockWindow(bool pLocked) = 0;
  virtual void SetWaitCursor(bool pWait) = 0;
  // Waits for a layout to finish while the window keeps painting: true once it has, false when
  // the user cancelled the wait (the layout is then given up). A window on a display shows the
  // wait when it lasts, with Cancel; without one the layout is just waited for.
  virtual bool WaitForLayout(LayoutRun& pRun);
  // Whether a printer is installed.
  virtual bool HasPrinter() const = 0;
  // Prints the diagram shown through the window's print control with the page settings: its
  // margins, border, fonts and colours, and its header and footer texts with the fields taking
  // `pValues` (the page count is the print's own); with `pPdfFile` not empty into that PDF file,
  // with or without a printer. False, printing nothing, when there is neither a printer nor a
  // file; raises when the printer fails.
  virtual bool PrintDiagram(const cPageSettings& pSettings, const PrintFieldValues& pValues,
                            const std::string& pPdfFile) = 0;

  // ---- Pictures of the whole diagram, without grid, selection marks or handles
  // Writes the picture to the file, as SVG when its name ends in ".svg", as PNG otherwise; a file
  // that cannot be written raises and keeps what it held.
  virtual void SaveDiagramPicture(const std::string& pPath) = 0;
  // Puts the picture on the clipboard.
  virtual void CopyDiagramPicture() = 0;

  // Shows `pKind` over the diagram: the diagram's pointer code and, for the drawing, link and
  // catching pointers, its custom pointer with the picture the window's cursor images hold under
  // "ENTITY", "LINK" or "CATCH".
  void SetDiagramPointer(DiagramPointer pKind);
  // The picture of the window's cursor images (`ImgCursors`) under `pKey`; empty when the window
  // has none, and the diagram then shows its arrow for the custom pointer.
  virtual diagram::Picture CursorImage(const std::string& pKey) const;
  // The picture an activity with dispatchers shows (`ImgProcess`); empty when the window has none.
  virtual diagram::Picture ProcessImage() const;

  // Non-zero keeps the window open when the user asks to close it.
  int32_t CancelUnload = 0;
  // Whether the task, documentation and trees panels start shown; set before the first activation.
  bool ShowTasks = true;
  bool ShowDocumentation = true;
  bool ShowTrees = true;
  // The document's languages element and the process's attributes (InitAttributes) and profiles
  // (set by the document when it loads), handed to the trees panel at the first activation.
  xml::Node Languages;
  std::shared_ptr<cAttributes> Attributes;
  std::shared_ptr<cProfiles> Profiles;

  com::Event<> DocumentChangeEvent;
  com::Event<> CloseFormEvent;
  com::Event<> ActivateFormEvent;
  com::Event<int32_t> ChangeNetEvent;
  com::Event<std::string> HideFormEvent;
  com::Event<std::string> ShowFormEvent;
  com::Event<xml::Node&, xml::Node&, std::string> ClickAttributeEvent;
  com::Event<xml::Node&, xml::Node&, std::string> ClickProfileEvent;
  com::Event<int32_t, int32_t> GoToActivityEvent;
  com::Event<int32_t, xml::Node> ChangeDocToSubNetEvent;
  com::Event<int32_t, xml::Node> ChangeDocToEntityEvent;
  com::Event<> AssignActivityEvent;
  com::Event<> RecargarPerfilesComboMenuEvent;
  com::Event<std::string, std::string, std::string, std::string> GrabarDescripcionActividadenTreesEvent;
  com::Event<bool> InformarCambioEvent;
  com::Event<xml::Node> ActualizarAtributosEvent;
  com::Event<xml::Node> ActualizarPerfilesEvent;
  com::Event<std::shared_ptr<cTasks>> ActualizarTareasEvent;
};

// Keeps a document window's diagram from repainting, with the wait pointer shown, while it lives;
// both come back on every path. Without a window it does nothing.
class WindowBusy {
 public:
  explicit WindowBusy(DocumentWindow* pWindow);
  ~WindowBusy();
  WindowBusy(const WindowBusy&) = delete;
  WindowBusy& operator=(const WindowBusy&) = delete;

 private:
  DocumentWindow* window_;
};

}  // namespace VireoStudio
