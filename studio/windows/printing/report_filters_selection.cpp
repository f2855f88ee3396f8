// The report filters window's preview: the net of the nets grid's current row drawn on its own
// diagram, the shapes dragged off it onto the selected-entities grid, the hand and the frame that
// show the shape of that grid's current row, and the zoom of the preview.
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>

#include "General.h"
#include "cReportEntity.h"
#include "cReportNet.h"
#include "com/convert.h"
#include "diagram/diagram_codes.h"
#include "frmReportFilters.h"
#include "net/cNet.h"
#include "net/net_lookup.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/diagram/input_codes.h"
#include "report_entity_selection.h"
#include "report_filter_images.h"
#include "report_filters_columns.h"
#include "ui/ui_services.h"
#include "zoom_box.h"

using namespace VireoStudio;
using namespace VireoStudio::report_filters;

namespace {

// Keys of the two marker nodes, which share the node list with the drawn shapes;
// dtSelectedEntities_RowSel finds them again by these.
constexpr const char* kHand = "HAND";
constexpr const char* kMark = "MARK";
constexpr double kMarkerSize = 50;
constexpr int32_t kMarkColour = 0x00FF00;  // green, red in the low byte
constexpr int32_t kMarkWidth = 4;
// What a drag off the preview carries: the shapes themselves stay selected on the preview.
constexpr const char* kEntitiesFormat = "application/x-flowquill-report-entities";

// The key a zoom box keystroke stands for, as the box's rules know keys.
int16_t KeyCode(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Backspace) return 8;
  // Keys that type one character give its code, so 5 gives 53; keys without text, such as the
  // arrows, give 0.
  return key.text().size() == 1 ? static_cast<int16_t>(key.text().at(0).unicode()) : 0;
}

}  // namespace

void frmReportFilters::BuildPreview() {
  AddFlow_ = new diagram_view::FlowDiagramView(addFlow_, spliterDetail_);
  AddFlow_->setObjectName("AddFlow");
  AddFlow_->setToolTip("select entities and drag them to selected entities table.");
  AddFlow_->setUiServices(General::CurrentServices().ui);
  spliterDetail_->addWidget(AddFlow_);
  spliterDetail_->setStretchFactor(1, 1);
  // Drag events reach the viewport rather than the grid, so the viewport has to accept drops, and
  // eventFilter answers them there.
  dtSelectedEntities_->viewport()->setAcceptDrops(true);
  mnuSelectEntities_ = new QMenu(this);
  mnuSelectEntities_->setObjectName("ID_mnuSelectEntities");
  for (const auto& [id, kind] : SelectByKindTools()) {
    mnuSelectEntities_->addAction(Q(id))->setObjectName(Q(id));
    if (id == "ID_SelectAllEntities") mnuSelectEntities_->addSeparator();
  }
  connect(mnuSelectEntities_, &QMenu::triggered, this, [this](QAction* tool) {
    for (const auto& [id, kind] : SelectByKindTools())
      if (tool->objectName() == Q(id))
        Handling(" frmReportFilters.SelectEntitiesByType() ", [&] { SelectEntitiesByType(kind); });
  });
  connect(mnuEntity_, &QMenu::triggered, this,
          [this] { Handling(" frmReportFilters.DeleteEntity() ", [&] { DeleteEntity(); }); });
  connect(dtSelectedEntities_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!bReadOnly && dtSelectedEntities_->currentRow() >= 0)
      mnuEntity_->popup(dtSelectedEntities_->viewport()->mapToGlobal(at));
  });
  connect(dtSelectedEntities_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
    if (row < 0 || row == previous) return;
    Handling(" frmReportFilters.dtSelectedEntities_RowSel() ", [&] { dtSelectedEntities_RowSel(row); });
  });
  connect(dtSelectedEntities_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() == kEntityOrder)
      Handling(" frmReportFilters.dtSelectedEntities_Change() ",
               [&] { dtSelectedEntities_Change(item->row()); });
  });
  subscriptions_.listen(addFlow_.MouseMoveEvent, [this](int16_t button, int16_t, float, float) {
    Handling(" frmReportFilters.AddFlow_MouseMove() ", [&] { AddFlow_MouseMove(button); });
  });
  subscriptions_.listen(addFlow_.MouseUpEvent, [this](int16_t button, int16_t, float, float) {
    Handling(" frmReportFilters.AddFlow_MouseUp() ", [&] { AddFlow_MouseUp(button); });
  });
}

void frmReportFilters::ShowDetailNetEditing(int pRow) {
  const int32_t netId = CellNumber(*dtNets_, pRow, kNetId);
  // Clearing removes the hand and the frame along with the shapes, so UnSelectLinks, which also
  // adds the markers, has to follow the drawing of the net.
  addFlow_.nodes().Clear();
  addFlow_.Refresh();
  cNet().Draw(addFlow_, model::Need(VireoCanvas::NetById(oNets_, netId)), addFlow1_);
  UnSelectLinks();
  addFlow_.Refresh();
  // Held until the end, so that emptying and refilling the grid runs neither the row handler nor
  // the order handler.
  const QSignalBlocker quiet(dtSelectedEntities_);
  dtSelectedEntities_->setRowCount(0);
  if (!oReport_ || !oReport_->oNets->ExistNet(netId)) return;
  for (const std::shared_ptr<cReportEntity>& entity : EntitiesOfNet(netId)->GetEntitiesAsCollection())
    AddEntityRow(netId, entity->GetEntityId(), entity->GetType(), entity->GetOrder());
}

// Also puts back the markers, so call it once per drawing: a second call would add nodes under
// keys already in use.
void frmReportFilters::UnSelectLinks() {
  for (diagram::FlowLink& link : addFlow_.links()) link.setSelected(false);
  AddMarkers();
}

// The hand shows no picture and the frame no border until a row of the selected entities is
// chosen.
void frmReportFilters::AddMarkers() {
  for (const char* key : {kHand, kMark}) {
    diagram::FlowNode& marker = addFlow_.nodes().Add(0, 0, kMarkerSize, kMarkerSize);
    marker.setKey(key);
    marker.setTransparent(true);
    marker.setDrawStyle(diagram::kDrawNone);
    marker.setSizeable(false);
  }
  // Colour and width are set now, while the draw style keeps the frame unseen; choosing a row then
  // gives it bounds and a solid style.
  diagram::FlowNode& mark = addFlow_.nodes().Item(kMark);
  mark.setDrawColor(kMarkColour);
  mark.setDrawWidth(kMarkWidth);
}

std::string frmReportFilters::GetDescriptionInLanguage(int32_t pNetId, int32_t pEntityId) const {
  return DescriptionInLanguage(oNets_, pNetId, pEntityId,
                               cmbLanguages_->currentData().toString().toStdString());
}

void frmReportFilters::AddEntityRow(int32_t pNetId, int32_t pEntityId, const std::string& pKind,
                                    int32_t pOrder) {
  const std::string description = GetDescriptionInLanguage(pNetId, pEntityId);
  // The blocker matters for the Order cell: its itemChanged would run dtSelectedEntities_Change,
  // which looks the entity up in the report, and AddDroppedShape adds it there only after this
  // row.
  const QSignalBlocker quiet(dtSelectedEntities_);
  const int row = dtSelectedEntities_->rowCount();
  dtSelectedEntities_->insertRow(row);
  QTableWidgetItem* described = GridCell(description, false);
  described->setIcon(images_->Icon(pKind));
  dtSelectedEntities_->setItem(row, kEntityDescription, described);
  dtSelectedEntities_->setItem(row, kEntityOrder, GridCell(com::ToText(pOrder), true));
  dtSelectedEntities_->setItem(row, kEntityId, GridCell(com::ToText(pEntityId), false));
  dtSelectedEntities_->setItem(row, kEntityNetId, GridCell(com::ToText(pNetId), false));
}

// Only the descriptions change. Each row is looked up by its own hidden net and entity ids, so the
// rows keep their places and the report is untouched.
void frmReportFilters::ChangeEntitiesLanguage() {
  const QSignalBlocker quiet(dtSelectedEntities_);
  for (int row = 0; row < dtSelectedEntities_->rowCount(); ++row)
    dtSelectedEntities_->item(row, kEntityDescription)
        ->setText(Q(GetDescriptionInLanguage(CellNumber(*dtSelectedEntities_, row, kEntityNetId),
                                             CellNumber(*dtSelectedEntities_, row, kEntityId))));
}

void frmReportFilters::SelectEntitiesByType(const std::string& pKind) {
  if (bReadOnly) return;
  // Each node is set either way, so a choice replaces the earlier selection instead of adding to
  // it.
  for (diagram::FlowNode& node : addFlow_.nodes()) node.setSelected(SelectedByKind(node.Tag(), pKind));
  addFlow_.Refresh();
}

void frmReportFilters::AddFlow_MouseUp(int16_t pButton) {
  if (!bReadOnly && pButton == diagram_view::kButtonRight) mnuSelectEntities_->popup(QCursor::pos());
}

// A drag starts only while editing, with the left button alone, a ticked net and a selection.
void frmReportFilters::AddFlow_MouseMove(int16_t pButton) {
  if (bReadOnly || pButton != diagram_view::kButtonLeft || addFlow_.SelNodes().empty()) return;
  const int row = dtNets_->currentRow();
  if (row < 0 || !Ticked(*dtNets_, row)) return;
  auto* drag = new QDrag(AddFlow_);
  auto* data = new QMimeData;
  // The format name alone marks the drag; its data is empty because the drop reads the shapes from
  // the preview's selection.
  data->setData(kEntitiesFormat, {});
  drag->setMimeData(data);
  drag->setPixmap(images_->Icon("Net").pixmap(32));
  drag->exec(Qt::CopyAction);
}

void frmReportFilters::dtSelectedEntities_DragDrop(const QObject* pSource) {
  Handling(" frmReportFilters.dtSelectedEntities_DragDrop() ", [&] {
    const std::optional<int32_t> netId = SelectedNetId();
    // Drops from other sources add nothing, even with the right format, and the net must be in the
    // report, since its entry there receives the entities. The selection is cleared in either
    // case.
    if (pSource == AddFlow_ && netId && !bReadOnly && oReport_ && oReport_->oNets->ExistNet(*netId))
      for (const diagram::FlowNode* node : addFlow_.SelNodes()) AddDroppedShape(*netId, *node);
    addFlow_.deselectAll();
    addFlow_.Refresh();
  });
}

// A shape of the five kinds that the grid lacks enters the report last.
void frmReportFilters::AddDroppedShape(int32_t pNetId, const diagram::FlowNode& pNode) {
  const std::string kind = pNode.Tag();
  // The kind is tested before the key is read as a number, because the hand and the frame are
  // nodes too and their keys hold no entity number.
  if (!IsReportEntityKind(kind)) return;
  const int32_t entityId = General::GetNumberFromKey(pNode.Key());
  // The grid lists the shown net's entities in the report, so a shape dropped a second time is
  // found here and skipped.
  if (FindRow(*dtSelectedEntities_, kEntityId, com::ToText(entityId)) >= 0) return;
  // With 3 rows in the grid the new entity gets order 4.
  const int32_t order = dtSelectedEntities_->rowCount() + 1;
  auto entity = std::make_shared<cReportEntity>();
  entity->Create();
  entity->SetEntityId(entityId);
  entity->SetOrder(order);
  entity->SetType(kind);
  entity->SetBPEntityId(ProcessIdOfShape(oNets_, pNetId, entityId, kind));
  AddEntityRow(pNetId, entityId, kind, order);
  EntitiesOfNet(pNetId)->AddEntity(entity);
}

void frmReportFilters::dtSelectedEntities_RowSel(int pRow) {
  addFlow_.deselectAll();
  // MakeKey builds the node's key from the row's entity id, the counterpart of GetNumberFromKey in
  // AddDroppedShape. The shape must be in the current drawing.
  diagram::FlowNode& node =
      addFlow_.nodes().Item(General::MakeKey(CellNumber(*dtSelectedEntities_, pRow, kEntityId)));
  node.setSelected(true);
  node.ensureVisible();
  diagram::FlowNode& hand = addFlow_.nodes().Item(kHand);
  // The hand is placed from the shape's corner and width and from its own size, while the frame
  // takes the shape's bounds whole.
  const HandPlace place = PlaceHand(node.Left(), node.Top(), node.Width(), hand.Width(), hand.Height());
  hand.setLeft(place.left);
  hand.setTop(place.top);
  hand.setPicture(images_->Hand());
  diagram::FlowNode& mark = addFlow_.nodes().Item(kMark);
  mark.setBounds(node.bounds());
  mark.setDrawStyle(diagram::kDrawSolid);
  addFlow_.Refresh();
}

void frmReportFilters::dtSelectedEntities_Change(int pRow) {
  if (bReadOnly || !oReport_) return;
  const int32_t netId = CellNumber(*dtSelectedEntities_, pRow, kEntityNetId);
  const int32_t entityId = CellNumber(*dtSelectedEntities_, pRow, kEntityId);
  model::Need(EntitiesOfNet(netId)->GetEntityByGraphicId(entityId))
      .SetOrder(CellNumber(*dtSelectedEntities_, pRow, kEntityOrder));
}

void frmReportFilters::DeleteEntity() {
  const int row = dtSelectedEntities_->currentRow();
  if (bReadOnly || !oReport_ || row < 0) return;
  // No is the default answer, and without UI services to ask through, nothing is deleted.
  ui::UiServices* services = General::CurrentServices().ui;
  if (!services || services->Ask(windowTitle().toStdString(), MsgDeleteEntity, ui::Buttons::YesNo,
                                 ui::Answer::No) != ui::Answer::Yes)
    return;
  // The report is changed first because the ids are read from the row, which is gone after
  // removeRow.
  EntitiesOfNet(CellNumber(*dtSelectedEntities_, row, kEntityNetId))
      ->RemoveEntityByGraphicId(CellNumber(*dtSelectedEntities_, row, kEntityId));
  // Removing the current row moves the current cell elsewhere; with signals blocked, that does not
  // run dtSelectedEntities_RowSel.
  const QSignalBlocker quiet(dtSelectedEntities_);
  dtSelectedEntities_->removeRow(row);
}

// Both axes get the same percentage, which keeps the proportions, and the box is rewritten so that
// it shows the level in use and ZoomTool can step from it.
void frmReportFilters::ChangeZoomValue(int32_t pPercent) {
  addFlow_.setXZoom(pPercent);
  addFlow_.setYZoom(pPercent);
  txtZoomValue_->setText(Q(com::ToText(pPercent)));
}

void frmReportFilters::ZoomTool(bool pIn) {
  const int32_t level = com::ToLong(txtZoomValue_->text().toStdString());
  ChangeZoomValue(pIn ? ZoomInStep(level) : ZoomOutStep(level));
}

// A typed level above 999 is applied as typed.
void frmReportFilters::ZoomValueLostFocus() {
  const std::string kept = ZoomBoxText(txtZoomValue_->text().toStdString());
  txtZoomValue_->setText(Q(kept));
  ChangeZoomValue(com::ToLong(kept));
}

// Returns true when the key is to be kept from the box. Keys that ZoomBoxKey accepts go through to
// it; of the rest, Escape and Enter act and the others are dropped.
bool frmReportFilters::ZoomValueKey(int pKey) {
  if (ZoomBoxKey(static_cast<int16_t>(pKey))) return false;
  // Moving the focus below makes the box lose it, which runs ZoomValueLostFocus and applies the
  // text. Escape therefore has to restore the old text first.
  if (pKey == 27) txtZoomValue_->setText(Q(sZoomOnFocus));
  if (pKey == 27 || pKey == 13) AddFlow_->setFocus();
  return true;
}

bool frmReportFilters::Form_KeyDown(const QKeyEvent& pKey) {
  // Only the keypad's plus, minus and asterisk zoom; the same signs elsewhere on the keyboard are
  // left to the focused widget.
  if (!(pKey.modifiers() & Qt::KeypadModifier)) return false;
  if (pKey.key() == Qt::Key_Plus)
    ZoomTool(true);
  else if (pKey.key() == Qt::Key_Minus)
    ZoomTool(false);
  else if (pKey.key() == Qt::Key_Asterisk)
    ChangeZoomValue(100);
  else
    return false;
  return true;
}

std::optional<int32_t> frmReportFilters::SelectedNetId() const {
  const int row = dtNets_->currentRow();
  if (row < 0) return std::nullopt;
  return CellNumber(*dtNets_, row, kNetId);
}

// The net must be in the report; ShowDetailNetEditing and dtSelectedEntities_DragDrop ask ExistNet
// before they come here.
std::shared_ptr<cReportEntities> frmReportFilters::EntitiesOfNet(int32_t pNetId) const {
  return model::Need(model::Need(oReport_).oNets->GetNet(pNetId)).oEntities;
}

bool frmReportFilters::eventFilter(QObject* watched, QEvent* event) {
  // Set inside the lambda and read after it: true ends the event here, false leaves the decision
  // to the base class.
  bool taken = false;
  Handling(" frmReportFilters.Form_KeyDown() ", [&] {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
      // The keypad zoom keys come first, so they zoom even while the zoom box has the focus. Tab
      // and Backtab bypass the box's rules so that the focus can still leave it.
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (Form_KeyDown(key))
        taken = true;
      else if (watched == txtZoomValue_ && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        taken = ZoomValueKey(key.key() == Qt::Key_Escape                                 ? 27
                             : key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ? 13
                                                                                         : KeyCode(key));
      else if (watched == dtSelectedEntities_ && key.key() == Qt::Key_Delete) {
        DeleteEntity();
        taken = true;
      }
    } else if (watched == txtZoomValue_ && type == QEvent::FocusIn) {
      sZoomOnFocus = txtZoomValue_->text().toStdString();
    } else if (watched == txtZoomValue_ && type == QEvent::FocusOut) {
      ZoomValueLostFocus();
    } else if (watched == dtSelectedEntities_->viewport() &&
               (type == QEvent::DragEnter || type == QEvent::DragMove)) {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Other formats are
      // not accepted, yet the event still ends here, which keeps the grid's own drop handling out.
      auto& drag = static_cast<QDragMoveEvent&>(*event);
      if (drag.mimeData()->hasFormat(kEntitiesFormat)) drag.acceptProposedAction();
      taken = true;
    } else if (watched == dtSelectedEntities_->viewport() && type == QEvent::Drop) {
      auto& drop = static_cast<QDropEvent&>(*event);
      drop.acceptProposedAction();
      dtSelectedEntities_DragDrop(drop.source());
      taken = true;
    }
  });
  return taken || QDialog::eventFilter(watched, event);
}
