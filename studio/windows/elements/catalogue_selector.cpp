#include "catalogue_selector.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "dialog_place.h"

Q_DECLARE_METATYPE(xml::Node)

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

enum Column { kType, kInterface, kDescription, kEntryData, kColumns };

// The most entries the list shows at once before it scrolls.
constexpr int kMostRowsShown = 16;

QTableWidgetItem* Cell(const std::string& text) {
  auto* cell = new QTableWidgetItem(QString::fromStdString(text));
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return cell;
}

bool IsEnter(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent&>(event).key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

CatalogueSelector::CatalogueSelector(const Design& pDesign, QWidget* pParent)
    : FrameDialog(pDesign.name, pDesign.caption, pDesign.clientSize, pParent),
      panelName_(pDesign.panel),
      gridName_(pDesign.grid),
      fillRoutine_(pDesign.fillRoutine),
      picture_(pDesign.picture) {
  BuildControls(pDesign);
  Connect();
  Form_Load();
}

CatalogueSelector::~CatalogueSelector() = default;

void CatalogueSelector::BuildControls(const Design& pDesign) {
  panel_ = new QFrame(this);
  panel_->setObjectName(pDesign.panel);
  panel_->setGeometry(pDesign.panelRect);
  panel_->setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(panel_);
  layout->setContentsMargins(pDesign.gridMargins);
  grid_ = new QTableWidget(0, kColumns, panel_);
  grid_->setObjectName(pDesign.grid);
  grid_->setHorizontalHeaderLabels({"Type", "Interface", "Description", "DispatcherData"});
  grid_->setColumnHidden(kEntryData, true);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setColumnWidth(kType, 120);
  grid_->setColumnWidth(kInterface, 100);
  grid_->installEventFilter(this);
  layout->addWidget(grid_);
  cmdOk_ = new QPushButton("&Ok", this);
  cmdOk_->setObjectName("cmdOk");
  cmdOk_->setGeometry(pDesign.okRect);
  cmdCancel_ = new QPushButton("&Cancel", this);
  cmdCancel_->setObjectName("cmdCancel");
  cmdCancel_->setGeometry(pDesign.cancelRect);
  // Enter belongs to the list: it never presses a button by default.
  for (QPushButton* button : {cmdOk_, cmdCancel_}) button->setAutoDefault(false);
  cmdOk_->setEnabled(false);
}

void CatalogueSelector::Connect() {
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    Reporting(GridHandler("LfDblClick").c_str(), true, [&] { OkOnRow(row); });
  });
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
    Reporting(GridHandler("RowSel").c_str(), false, [&] { cmdOk_->setEnabled(row >= 0); });
  });
}

void CatalogueSelector::LoadData() { firstActivation_ = true; }

std::vector<TextItem> CatalogueSelector::TextItems() {
  return {{TextKind::Headings, gridName_}, {TextKind::Text, "cmdOk"}, {TextKind::Text, "cmdCancel"}};
}

std::vector<ColourItem> CatalogueSelector::ColourItems() {
  return {{SkinColour::Font, gridName_},    {SkinColour::Font, "cmdOk"},   {SkinColour::Font, "cmdCancel"},
          {SkinColour::Tab, gridName_},     {SkinColour::Tab, panelName_}, {SkinColour::Button, "cmdOk"},
          {SkinColour::Button, "cmdCancel"}};
}

bool CatalogueSelector::CheckAndWrite() {
  const int row = grid_->currentRow();
  if (row < 0) return false;
  selected_ = grid_->item(row, kEntryData)->data(Qt::UserRole).value<xml::Node>();
  return true;
}

void CatalogueSelector::Fill() {
  Raising(fillRoutine_, [&] {
    grid_->setRowCount(0);
    cmdOk_->setEnabled(false);
    const std::vector<Row> rows = ReadRows();
    grid_->setUpdatesEnabled(false);
    grid_->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
      const Row& row = rows[size_t(i)];
      QTableWidgetItem* type = Cell(row.type);
      type->setIcon(picture_);
      grid_->setItem(i, kType, type);
      grid_->setItem(i, kInterface, Cell(row.interfaceType));
      grid_->setItem(i, kDescription, Cell(row.description));
      QTableWidgetItem* data = Cell(std::string());
      data->setData(Qt::UserRole, QVariant::fromValue(row.entry));
      grid_->setItem(i, kEntryData, data);
    }
    grid_->setUpdatesEnabled(true);
    if (!rows.empty()) grid_->setCurrentCell(0, kType);
    cmdOk_->setEnabled(!rows.empty());
    FitRows();
    grid_->setFocus();
  });
}

// The dialog grows until every name shows whole and every entry without scrolling (a long
// catalogue up to a screenful), and stays centred over its owner.
void CatalogueSelector::FitRows() {
  for (int column : {kType, kInterface}) {
    const int heading = grid_->horizontalHeader()->sectionSizeHint(column);
    grid_->resizeColumnToContents(column);
    grid_->setColumnWidth(column, std::max(grid_->columnWidth(column), heading));
  }
  int description = grid_->horizontalHeader()->sectionSizeHint(kDescription);
  const QFontMetrics metrics = grid_->fontMetrics();
  for (int row = 0; row < grid_->rowCount(); ++row)
    description =
        std::max(description, metrics.horizontalAdvance(grid_->item(row, kDescription)->text()) + 12);
  const int scroll = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
  const int frame = 2 * grid_->frameWidth();
  const int columns = grid_->columnWidth(kType) + grid_->columnWidth(kInterface) + description;
  const int shown = std::min(grid_->rowCount(), kMostRowsShown);
  int rows = grid_->horizontalHeader()->height();
  for (int row = 0; row < shown; ++row) rows += grid_->rowHeight(row);
  const int growWidth = std::max(0, columns + frame + scroll - grid_->width());
  const int growHeight = std::max(0, rows + frame - grid_->height());
  if (growWidth == 0 && growHeight == 0) return;
  panel_->resize(panel_->width() + growWidth, panel_->height() + growHeight);
  for (QPushButton* button : {cmdOk_, cmdCancel_})
    button->move(button->x() + growWidth, button->y() + growHeight);
  resize(width() + growWidth, height() + growHeight);
  dialogs::CentreOverOwner(*this);
}

void CatalogueSelector::Form_Activate() {
  if (!firstActivation_) return;
  const bool filled = Reporting("Form_Activate", !fillFailureShown_, [&] { Fill(); });
  if (filled)
    firstActivation_ = false;
  else
    fillFailureShown_ = true;
}

void CatalogueSelector::OkOnRow(int pRow) {
  if (pRow >= 0) Ok();
}

bool CatalogueSelector::event(QEvent* event) {
  const bool handled = FrameDialog::event(event);
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return handled;
}

void CatalogueSelector::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  // Where the window system does not activate a shown dialog, showing it counts as its first
  // activation; the list is made once the dialog is on the screen.
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

bool CatalogueSelector::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && IsEnter(*event)) {
    Reporting(GridHandler("KeyDown").c_str(), true, [&] { OkOnRow(grid_->currentRow()); });
    return true;
  }
  return FrameDialog::eventFilter(watched, event);
}

}  // namespace VireoStudio
