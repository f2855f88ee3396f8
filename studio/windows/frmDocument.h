#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "com/event.h"
#include "diagram/flow_diagram.h"
#include "document_layout.h"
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
class frmDocument : public QWidget {
 public:
  explicit frmDocument(QWidget* parent = nullptr);
  ~frmDocument() override;

  // The window's activation: the first one docks the panels and shows the diagram.
  void Activate();
  void SetNets(const xml::Node& pNets);
  void RefreshNets(const xml::Node& pNets, int32_t pNetId);
  void SelectNet(int32_t pNetId);
  // Shows or hides a docked panel by its name ("frmTrees", "frmDocumentation", "frmTasks").
  void FormShow(const std::string& pName);
  void FormHide(const std::string& pName);
  // Closes the window from program code: nothing is raised and nothing cancels it.
  void Unload();

  diagram::FlowDiagram& diagram() { return addFlow_; }
  diagram::FlowDiagram& auxiliaryDiagram() { return flowGraficos_; }
  diagram_view::FlowDiagramView* AddFlow() const { return view_; }
  frmTrees* trees() const { return trees_; }
  VireoStudio::DiagramPlace diagramPlace() const { return place_; }
  QLabel* PanelNet() const { return panelNet_; }

  int32_t CancelUnload = 0;
  bool ShowTasks = true;
  bool ShowDocumentation = true;
  bool ShowTrees = true;

  com::Event<> CloseFormEvent;
  com::Event<> ActivateFormEvent;
  com::Event<int32_t> ChangeNetEvent;
  com::Event<std::string> HideFormEvent;
  com::Event<std::string> ShowFormEvent;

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
