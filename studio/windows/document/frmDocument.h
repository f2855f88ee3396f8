#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "diagram/flow_diagram.h"
#include "diagram_cursors.h"
#include "document_layout.h"
#include "document_window.h"
#include "print_page_setup.h"
#include "process_image.h"
#include "qt/diagram/system_clipboard.h"
#include "xml/xml.h"

class QLabel;
class QTimer;
class TabDock;
class frmDocumentation;
class frmTasks;
class frmTrees;
namespace diagram_view {
class FlowDiagramView;
}
namespace print {
class FlowPrintControl;
}

// The window of one open process document: the diagram of the current net under its title bar,
// a hidden second diagram for the drawing code, and the side panels in the docking control
// around them (tasks above, documentation below, trees on the left), any of which may float in a
// window of its own. The diagram takes the space the shown, docked panels leave free, and at least
// two thirds of the width and half of the height, less its title bar. Panel events reach the document as this
// window's events, and errors of the diagram controls go to the central error reporter.
class frmDocument : public QWidget, public VireoStudio::DocumentWindow {
 public:
  explicit frmDocument(QWidget* parent = nullptr);
  ~frmDocument() override;

  // The window's activation: the first one docks the panels and shows the diagram.
  void Activate();

  diagram::FlowDiagram& Diagram() override { return addFlow_; }
  diagram::FlowDiagram& AuxiliaryDiagram() override { return flowGraficos_; }
  std::string Caption() const override;
  void SetCaption(const std::string& pCaption) override;
  // The caption carries Qt's mark of an unsaved change ("[*]"), which the title shows while the
  // document holds one.
  void ShowChanged(bool pChanged) override;
  void SetNetTitle(const std::string& pTitle) override;
  std::string NetTitle() const override;
  void ShowWindow() override;
  void Unload() override;
  std::uintptr_t WindowId() override;

  void ChangeLanguage() override;
  void ChangeSettings() override;
  void InitAttributes(const xml::Node& pLanguages, const std::shared_ptr<cAttributes>& pAttributes) override;
  void RefreshLanguages(const xml::Node& pLanguages) override;
  void FillProfiles(const std::shared_ptr<cProfiles>& pProfiles) override;
  void FillTasks(const std::shared_ptr<cTasks>& pTasks) override;
  void SetBusinessProcess(const std::shared_ptr<cBusinessProcess>& pProcess) override;
  void SetNets(const xml::Node& pNets) override;
  void RefreshNets(const xml::Node& pNets, int32_t pNetId) override;
  void SelectNet(int32_t pNetId) override;
  void RefreshMenuItemsByDelete() override;
  void RefreshTextMenuItems() override;
  void CancelAssign() override;
  void SelectedActivityForAssign(int32_t pActivityId, const std::string& pEntityKind) override;
  void AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId,
                               int32_t pActivityId, const std::string& pEntityType) override;
  bool VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId,
                              const std::string& pDocumentXml) override;
  void ActualizarTipoVertical(const std::string& pType) override;
  std::shared_ptr<cProfiles> GetProfilesFromTree() override;
  void LoadDocumentation(xml::Node& pDocumentation, const std::string& pTitle, const xml::Node& pLanguages,
                         int32_t& pNetId, int32_t& pSubNetId, xml::Node& pExtendedDocumentation) override;
  void RetitleDocumentation(const xml::Node& pDocumentation, const std::string& pTitle) override;
  void FormShow(const std::string& pName) override;
  void FormHide(const std::string& pName) override;
  void FlashEntity(bool pStart, const std::string& pKey) override;
  diagram::Picture CursorImage(const std::string& pKey) const override { return ImgCursors.Picture(pKey); }
  diagram::Picture ProcessImage() const override { return ImgProcess; }
  int32_t DiagramLeft() const override;
  int32_t DiagramTop() const override;
  // The diagram view stops repainting while any lock is held; the wait pointer is shown over the
  // whole program while any wait is open. An unmatched false is ignored; the window gives back
  // what it still holds when it goes.
  void LockWindow(bool pLocked) override;
  void SetWaitCursor(bool pWait) override;
  // Shows the wait in a progress box over the program's window, with Cancel.
  bool WaitForLayout(VireoStudio::LayoutRun& pRun) override;
  bool HasPrinter() const override;
  // Prints the diagram through `PrnFlow` on the printer of the printer source, or into the PDF
  // file.
  bool PrintDiagram(const cPageSettings& pSettings, const VireoStudio::PrintFieldValues& pValues,
                    const std::string& pPdfFile) override;
  void SaveDiagramPicture(const std::string& pPath) override;
  void CopyDiagramPicture() override;
  // One tick of the flash timer: ticks 1 to 10 alternate between no outline and a red outline
  // of width 2, tick 11 stops the timer and restores the shape's look.
  void tmrFlash_Timer();

  diagram_view::FlowDiagramView* AddFlow() const { return view_; }
  frmTrees* trees() const { return ofrmTrees_; }
  frmDocumentation* documentation() const { return ofrmDocumentation_; }
  frmTasks* tasks() const { return ofrmTasks_; }
  TabDock* dock() const { return tabDock_; }
  QTimer* flashTimer() const { return tmrFlash_; }
  VireoStudio::DiagramPlace diagramPlace() const { return place_; }
  QLabel* PanelNet() const { return panelNet_; }
  print::FlowPrintControl* PrnFlow() const { return PrnFlow_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void CreatePanels();
  void CreatePrintHolders();
  void RelayTreesEvents();
  void RelayPanelEvents();
  void RelayDockEvents();
  void ListenToErrors(diagram::FlowDiagram& pDiagram, const char* pLocation);
  void FirstActivation();
  void DockPanels();
  void Relayout();
  void ApplySkin();
  void FollowFrameActivation();

  std::string caption_ = "Document";
  // Copies and pastes through the system clipboard, so they reach every document window.
  diagram::FlowDiagram addFlow_{std::make_shared<diagram_view::SystemClipboard>()};
  diagram::FlowDiagram flowGraficos_;
  VireoStudio::DiagramCursors ImgCursors;
  const diagram::Picture ImgProcess = VireoStudio::ProcessImage();
  diagram_view::FlowDiagramView* view_;
  QLabel* panelNet_;
  TabDock* tabDock_;
  frmTasks* ofrmTasks_ = nullptr;
  frmDocumentation* ofrmDocumentation_ = nullptr;
  frmTrees* ofrmTrees_ = nullptr;
  VireoStudio::PrintHolders printHolders_;
  print::FlowPrintControl* PrnFlow_ = nullptr;
  QTimer* tmrFlash_;
  std::string FlashKey;
  // The flashed shape's line style, colour and width, then the tick counter.
  std::array<int32_t, 4> FlashSaved{};
  VireoStudio::DiagramPlace place_;
  bool PendingFirstActivation = true;
  // The repainting locks and the wait pointers asked for and not yet given back.
  int32_t locks_ = 0;
  int32_t waits_ = 0;
  bool closingByCode_ = false;
  bool followsFrame_ = false;
};
