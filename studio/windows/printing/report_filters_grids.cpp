// The report filters window's nets and profiles grids: one row per net of the document and per
// profile of the process, ticked when the current report covers it, and their context menu.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <limits>

#include "General.h"
#include "cReportNet.h"
#include "cReportProfile.h"
#include "com/convert.h"
#include "frmReportFilters.h"
#include "net/cNet.h"
#include "report_filter_images.h"
#include "report_filters_columns.h"

using namespace VireoStudio;
using namespace VireoStudio::report_filters;

namespace {

// The editor of an Order cell: a whole number of at least 0, offered only where `editable` lets it.
class OrderCellDelegate : public QStyledItemDelegate {
 public:
  OrderCellDelegate(std::function<bool(int)> editable, QObject* parent)
      : QStyledItemDelegate(parent), editable_(std::move(editable)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    // Returning null makes the view open no editor, whatever the cell's flags say. The predicate
    // is asked at each attempt, so ticking a net frees its Order cell without any change to the
    // cell.
    if (!editable_(index.row())) return nullptr;
    auto* editor = new QSpinBox(parent);
    editor->setRange(0, std::numeric_limits<int32_t>::max());
    editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    static_cast<QSpinBox*>(editor)->setValue(index.data().toString().toInt());
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    // Writing to the model raises the grid's itemChanged, and the handlers connected to it carry
    // the new order into the report.
    model->setData(index, QString::number(static_cast<QSpinBox*>(editor)->value()));
  }

 private:
  std::function<bool(int)> editable_;
};

// The object name is more than a label: ShowGridMenu stores it and CheckAll compares it to find
// the grid, so a renamed grid needs the same change there.
QTableWidget* MakeGrid(const char* name, const QStringList& headings, QWidget& parent) {
  auto* grid = new QTableWidget(0, static_cast<int>(headings.size()), &parent);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels(headings);
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  grid->horizontalHeader()->setStretchLastSection(false);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  return grid;
}

// A grid under the label of its group ("Nets", "Profiles", "Selected Entities").
QWidget* Grouped(QTableWidget& grid, const char* group, QWidget& parent) {
  auto* box = new QWidget(&parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(group, box);
  label->setObjectName(grid.objectName() + "Group");
  layout->addWidget(label);
  // A widget created with a splitter as its parent becomes one of its panes, so the grid is moved
  // into the box before the box itself is added to the splitter.
  grid.setParent(box);
  layout->addWidget(&grid, 1);
  return box;
}

// An entry with an empty id becomes a separator and its caption goes unused. For the others the id
// becomes the action's object name, by which a triggered handler can tell the actions apart.
QMenu* MakeMenu(const char* name, std::initializer_list<std::pair<const char*, const char*>> tools,
                QWidget& parent) {
  auto* menu = new QMenu(&parent);
  menu->setObjectName(name);
  for (const auto& [id, caption] : tools) {
    if (*id == '\0') {
      menu->addSeparator();
      continue;
    }
    menu->addAction(caption)->setObjectName(id);
  }
  return menu;
}

}  // namespace

QTableWidgetItem* VireoStudio::report_filters::GridCell(const std::string& text, bool editable) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                 (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
  return item;
}

// Must run before BuildPreview, which connects dtSelectedEntities_ and mnuEntity_ made here and
// adds the preview to the splitter after these grids.
void frmReportFilters::BuildGrids() {
  auto* grids = new QSplitter(Qt::Vertical, spliterDetail_);
  dtNets_ = MakeGrid("dtNets", {"Selected", "Description", "Order", "Id"}, *grids);
  dtProfiles_ = MakeGrid("dtProfiles", {"Selected", "Profile"}, *grids);
  dtSelectedEntities_ = MakeGrid("dtSelectedEntities", {"Description", "Order", "Id", "NetId"}, *grids);
  grids->addWidget(Grouped(*dtNets_, "Nets", *grids));
  grids->addWidget(Grouped(*dtProfiles_, "Profiles", *grids));
  grids->addWidget(Grouped(*dtSelectedEntities_, "Selected Entities", *grids));
  spliterDetail_->addWidget(grids);
  dtNets_->setColumnHidden(kNetId, true);
  dtSelectedEntities_->setColumnHidden(kEntityId, true);
  dtSelectedEntities_->setColumnHidden(kEntityNetId, true);
  dtNets_->setItemDelegateForColumn(
      kNetOrder, new OrderCellDelegate([this](int row) { return OrderEditable(*dtNets_, row); }, this));
  dtSelectedEntities_->setItemDelegateForColumn(
      kEntityOrder,
      new OrderCellDelegate([this](int row) { return OrderEditable(*dtSelectedEntities_, row); }, this));
  mnuCheck_ =
      MakeMenu("ID_mnuCheck", {{"ID_CheckAll", "Check All"}, {"ID_UnCheckAll", "UnCheck All"}}, *this);
  mnuEntity_ = MakeMenu("ID_MenuEntity", {{"ID_DeleteEntity", "Delete Entity"}}, *this);

  // itemChanged is raised by changes from code as well as by the user, so code that fills or ticks
  // rows without wanting the handler has to block the grid's signals.
  connect(dtNets_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    Handling(" frmReportFilters.dtNets_Change() ", [&] { dtNets_Change(item->row(), item->column()); });
  });
  connect(dtNets_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
    if (bLoading || row < 0 || row == previous) return;
    Handling(" frmReportFilters.dtNets_RowSel() ", [&] { ShowDetailNetEditing(row); });
  });
  connect(dtProfiles_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() == kProfileTick)
      Handling(" frmReportFilters.dtProfiles_Change() ", [&] { dtProfiles_Change(item->row()); });
  });
  for (QTableWidget* grid : {dtNets_, dtProfiles_})
    connect(grid, &QTableWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& at) { ShowGridMenu(*grid, at); });
  connect(mnuCheck_, &QMenu::triggered, this, [this](QAction* tool) {
    const bool check = tool->objectName() == "ID_CheckAll";
    Handling(" frmReportFilters.ssToolMain_ToolClick() ", [&] { CheckAll(check); });
  });
}

void frmReportFilters::AddNetRow(const xml::Node& pNet) {
  const cNet net;
  const std::string id = com::ToText(net.GetId(pNet));
  const int row = AddTickedRow(*dtNets_, "Net");
  dtNets_->setItem(row, kNetDescription, GridCell(net.GetDescription(pNet), false));
  // The order starts as the net's own id: net 12 shows 12, and ticking it as it stands adds it to
  // the report with order 12.
  dtNets_->setItem(row, kNetOrder, GridCell(id, true));
  dtNets_->setItem(row, kNetId, GridCell(id, false));
}

void frmReportFilters::AddProfileRow(const std::string& pProfileId) {
  const int row = AddTickedRow(*dtProfiles_, "Profile");
  dtProfiles_->setItem(row, kProfileId, GridCell(pProfileId, false));
}

// A new last row whose tick cell, unticked on white, shows the picture.
int frmReportFilters::AddTickedRow(QTableWidget& pGrid, const std::string& pPicture) {
  const int row = pGrid.rowCount();
  pGrid.insertRow(row);
  QTableWidgetItem* tick = GridCell("", false);
  tick->setIcon(images_->Icon(pPicture));
  tick->setBackground(Qt::white);
  pGrid.setItem(row, 0, tick);
  // SetTicked fetches the cell from the grid, so the cell has to be in place first.
  SetTicked(pGrid, row, false);
  return row;
}

// A tick follows the user only while a report is edited.
void frmReportFilters::SetTicked(QTableWidget& pGrid, int pRow, bool pTicked) {
  QTableWidgetItem* tick = pGrid.item(pRow, 0);
  const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Without the checkable flag the box is still drawn but ignores clicks. The flag is settled when
  // this runs, so after bReadOnly changes a row keeps its old behaviour until it is set again. On
  // a placed cell these calls can raise itemChanged.
  tick->setFlags(bReadOnly ? base : base | Qt::ItemIsUserCheckable);
  tick->setCheckState(pTicked ? Qt::Checked : Qt::Unchecked);
}

bool frmReportFilters::Ticked(const QTableWidget& pGrid, int pRow) {
  return pGrid.item(pRow, 0)->checkState() == Qt::Checked;
}

// Compares whole texts, case included, and returns the first match or -1. Every row must already
// have a cell in pColumn.
int frmReportFilters::FindRow(const QTableWidget& pGrid, int pColumn, const std::string& pText) {
  for (int row = 0; row < pGrid.rowCount(); ++row)
    if (pGrid.item(row, pColumn)->text().toStdString() == pText) return row;
  return -1;
}

int32_t frmReportFilters::CellNumber(const QTableWidget& pGrid, int pRow, int pColumn) {
  return com::ToLong(pGrid.item(pRow, pColumn)->text().toStdString());
}

// A net's order is stored in its entry in the report, which exists only while the net is ticked.
// Rows of the entities grid stand for entries already in the report, so there only bReadOnly
// matters.
bool frmReportFilters::OrderEditable(const QTableWidget& pGrid, int pRow) const {
  if (bReadOnly) return false;
  return &pGrid != dtNets_ || Ticked(pGrid, pRow);
}

// Reads the Id and Order cells whichever column changed, so a row must be complete before its
// changes are handled here.
void frmReportFilters::dtNets_Change(int pRow, int pColumn) {
  if (bReadOnly || !oReport_) return;
  const int32_t netId = CellNumber(*dtNets_, pRow, kNetId);
  const int32_t order = CellNumber(*dtNets_, pRow, kNetOrder);
  if (pColumn == kNetTick) {
    if (!Ticked(*dtNets_, pRow)) {
      oReport_->oNets->RemoveNet(netId);
    } else {
      auto net = std::make_shared<cReportNet>();
      net->Create();
      net->SetNetId(netId);
      // Unticking leaves the Order cell alone, so a net ticked again returns with the order it
      // last showed, say 5, rather than its id.
      net->SetOrder(order);
      oReport_->oNets->AddNet(net);
    }
    // The entities grid is filled from the report, so it is rebuilt after the net has entered or
    // left it.
    ShowDetailNetEditing(pRow);
  } else if (pColumn == kNetOrder) {
    // The net has to be in the report here; OrderEditable sees to that for typed orders by
    // refusing unticked rows.
    model::Need(oReport_->oNets->GetNet(netId)).SetOrder(order);
  }
}

void frmReportFilters::dtProfiles_Change(int pRow) {
  if (bReadOnly || !oReport_) return;
  const std::string profileId = dtProfiles_->item(pRow, kProfileId)->text().toStdString();
  if (!Ticked(*dtProfiles_, pRow)) {
    oReport_->oProfiles->RemoveProfile(profileId);
    return;
  }
  auto profile = std::make_shared<cReportProfile>();
  profile->Create();
  profile->SetProfileId(profileId);
  oReport_->oProfiles->AddProfile(profile);
}

void frmReportFilters::ShowGridMenu(QTableWidget& pGrid, const QPoint& pAt) {
  if (bReadOnly) return;
  // mnuCheck_ serves both grids and popup returns before a choice is made, so the grid is
  // remembered by name for CheckAll.
  sContextGrid = pGrid.objectName().toStdString();
  mnuCheck_->popup(pGrid.viewport()->mapToGlobal(pAt));
}

// Every row whose tick differs is set and handled as if the user had ticked it.
void frmReportFilters::CheckAll(bool pChecked) {
  QTableWidget* grid = sContextGrid == "dtNets"       ? dtNets_
                       : sContextGrid == "dtProfiles" ? dtProfiles_
                                                      : nullptr;
  if (!grid) return;
  const int remembered = grid->currentRow();
  for (int row = 0; row < grid->rowCount(); ++row) {
    // Skipping rows already in the wanted state keeps a ticked net or profile from being added to
    // the report a second time.
    if (Ticked(*grid, row) == pChecked) continue;
    {
      // The handler is called directly below, so the itemChanged that SetTicked raises is held
      // back; otherwise a row would be handled more than once.
      const QSignalBlocker quiet(grid);
      SetTicked(*grid, row, pChecked);
    }
    if (grid == dtNets_)
      dtNets_Change(row, kNetTick);
    else
      dtProfiles_Change(row);
  }
  if (remembered >= 0) grid->setCurrentCell(remembered, 1);
}
