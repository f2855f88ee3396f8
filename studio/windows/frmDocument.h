#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "com/event.h"
#include "diagram/flow_diagram.h"
#include "document_layout.h"
#include "document_window.h"
#include "xml/xml.h"

class QLabel;
class frmTrees;
namespace diagram_view {
class FlowDiagramView;
}

// The window of one open process document: the diagram of the current net under its title bar,
// and the side panels docked around it (tasks above, documentation below, trees on the left).
// The diagram takes the space the shown panels leave free. Panel events reach the document as
// this window's events.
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
  void SetNetTitle(const std::string& pTitle) override;
  void ShowWindow() override;
  void Unload() override;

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
  void AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId, int32_t pActivityId,
                               const std::string& pEntityType) override;
  void VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId,
                              const std::string& pDocumentXml, bool& pResult) override;
  void ActualizarTipoVertical(const std::string& pType) override;
  std::shared_ptr<cProfiles> GetProfilesFromTree() override;
  void FormShow(const std::string& pName) override;
  void FormHide(const std::string& pName) override;
  void FlashEntity(bool pStart, const std::string& pKey) override;

  diagram_view::FlowDiagramView* AddFlow() const { return view_; }
  frmTrees* trees() const { return trees_; }
  VireoStudio::DiagramPlace diagramPlace() const { return place_; }
  QLabel* PanelNet() const { return panelNet_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct DockedPanel {
    QWidget* window;
    int position;  // 1 above, 2 below, 3 left, 4 right of the diagram
    bool shown;
  };
  DockedPanel& Docked(const std::string& pName);
  void Relayout();
  void SetPanelShown(const std::string& pName, bool pShown);

  diagram::FlowDiagram addFlow_;
  diagram::FlowDiagram flowGraficos_;
  diagram_view::FlowDiagramView* view_;
  QLabel* panelNet_;
  frmTrees* trees_;
  std::array<DockedPanel, 3> docked_;
  VireoStudio::DiagramPlace place_;
  bool pendingFirstActivation_ = true;
  bool closingByCode_ = false;
};
