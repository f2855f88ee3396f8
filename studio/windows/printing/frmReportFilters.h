#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cReportsFilter.h"
#include "com/event.h"
#include "diagram/flow_diagram.h"
#include "xml/xml.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QSplitter;
class QTableWidget;
class QTableWidgetItem;
class cBusinessProcess;
class cDocument;

namespace diagram_view {
class FlowDiagramView;
}

namespace VireoStudio {
class ReportFilterImages;
}

// The modal window in which the user keeps the report filters of a process document: named
// reports, each listing the nets (with their order) and profiles the Word documentation covers
// and, net by net, the shapes it covers, dragged off a drawn copy of the net (`AddFlow`) onto
// `dtSelectedEntities`. It edits a detached copy of the document's `ReportsFilter` and writes the
// whole copy back, marking the document changed, whenever it closes. A close asked for while a
// report is being edited is refused, as the Close tool is then disabled. No error leaves one of
// its handlers: each goes to the central reporter.
class frmReportFilters : public QDialog {
 public:
  explicit frmReportFilters(cDocument& pDocument, QWidget* parent = nullptr);
  ~frmReportFilters() override;

  // A drag from `pSource` ended over `dtSelectedEntities`: the selected preview shapes of the
  // five report kinds that the grid lacks enter the current report. Only the preview itself is
  // taken as a source; the preview ends with nothing selected.
  void dtSelectedEntities_DragDrop(const QObject* pSource);
  // The drawn copy of the net previewed, whose selection a drop takes.
  diagram::FlowDiagram& PreviewDiagram() { return addFlow_; }
  // True while a report is being edited.
  bool Editing() const { return !bReadOnly; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ---- Window (frmReportFilters.cpp)
  void Build();
  void BuildToolbar();
  void BuildGrids();
  void Connect();
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void ChangeLanguage();
  void FitGridsPane();
  void ChangeSettings();
  void FillLanguages();
  void FillReports();
  void EmptyTables();
  void ShowDetail();
  void SetEditMode(bool pEditing);
  void ssToolMain_ToolClick(const std::string& pTool);
  void ReportsChoice();
  void NewReport();
  void EditReport();
  void SaveReport();
  bool Validate();
  void AddReport();
  void CancelReport();
  void DeleteReport();
  void txtName_Change();
  // Runs a handler; an error leaving it goes to the central reporter with `pLocation`.
  void Handling(const char* pLocation, const std::function<void()>& pBody);

  // ---- Nets and profiles grids (report_filters_grids.cpp)
  void AddNetRow(const xml::Node& pNet);
  void AddProfileRow(const std::string& pProfileId);
  int AddTickedRow(QTableWidget& pGrid, const std::string& pPicture);
  void dtNets_Change(int pRow, int pColumn);
  void dtProfiles_Change(int pRow);
  void CheckAll(bool pChecked);
  // The first row of the grid whose column holds the text; -1 when none.
  static int FindRow(const QTableWidget& pGrid, int pColumn, const std::string& pText);
  static int32_t CellNumber(const QTableWidget& pGrid, int pRow, int pColumn);
  static bool Ticked(const QTableWidget& pGrid, int pRow);
  void SetTicked(QTableWidget& pGrid, int pRow, bool pTicked);
  void ShowGridMenu(QTableWidget& pGrid, const QPoint& pAt);
  // The nets grid's Order cell and the selected-entities grid's Order cell can be edited.
  bool OrderEditable(const QTableWidget& pGrid, int pRow) const;

  // ---- Preview and selected entities (report_filters_selection.cpp)
  void BuildPreview();
  void ShowDetailNetEditing(int pRow);
  void UnSelectLinks();
  void AddMarkers();
  std::string GetDescriptionInLanguage(int32_t pNetId, int32_t pEntityId) const;
  void AddEntityRow(int32_t pNetId, int32_t pEntityId, const std::string& pKind, int32_t pOrder);
  void ChangeEntitiesLanguage();
  void SelectEntitiesByType(const std::string& pKind);
  void AddFlow_MouseUp(int16_t pButton);
  void AddFlow_MouseMove(int16_t pButton);
  void AddDroppedShape(int32_t pNetId, const diagram::FlowNode& pNode);
  void dtSelectedEntities_RowSel(int pRow);
  void dtSelectedEntities_Change(int pRow);
  void DeleteEntity();
  void ChangeZoomValue(int32_t pPercent);
  void ZoomTool(bool pIn);
  void ZoomValueLostFocus();
  // Whether the key, typed in the zoom box, is swallowed there.
  bool ZoomValueKey(int pKey);
  // Keys the window sees before its controls; true when one was taken.
  bool Form_KeyDown(const QKeyEvent& pKey);
  // The net id of the nets grid's current row; none when no row is current.
  std::optional<int32_t> SelectedNetId() const;
  std::shared_ptr<cReportEntities> EntitiesOfNet(int32_t pNetId) const;

  cDocument& document_;
  std::unique_ptr<VireoStudio::ReportFilterImages> images_;
  cReportsFilter oReportsFilter_;
  xml::Node oNets_;
  std::shared_ptr<cBusinessProcess> oBusinessProcess_;
  xml::Node oLanguages_;
  std::shared_ptr<cReportFilter> oReport_;
  bool bReadOnly = true;
  bool bLoading = true;
  bool bNewReport = false;
  bool bActivated = false;
  // Set while the window fills a grid, so that its change handling stays out.
  bool bFilling = false;
  std::string sContextGrid;
  std::string sZoomOnFocus;
  std::string MsgDeleteEntity = "Delete entity?";
  std::string MsgDeleteReport = "Delete report?";
  std::string MsgNewFilter = "New Filter";
  std::string MsgFilterNameEmpty = "The filter name is empty.";

  std::map<std::string, QAction*> tools_;
  QComboBox* cmbReports_ = nullptr;
  QComboBox* cmbLanguages_ = nullptr;
  QLineEdit* txtZoomValue_ = nullptr;
  QLineEdit* txtName_ = nullptr;
  QLabel* lblReportName_ = nullptr;
  QWidget* panelDetail_ = nullptr;
  QSplitter* spliterDetail_ = nullptr;
  QTableWidget* dtNets_ = nullptr;
  QTableWidget* dtProfiles_ = nullptr;
  QTableWidget* dtSelectedEntities_ = nullptr;
  QMenu* mnuCheck_ = nullptr;
  QMenu* mnuSelectEntities_ = nullptr;
  QMenu* mnuEntity_ = nullptr;
  diagram::FlowDiagram addFlow_;
  diagram::FlowDiagram addFlow1_;
  diagram_view::FlowDiagramView* AddFlow_ = nullptr;
  com::Subscriptions subscriptions_;
};
