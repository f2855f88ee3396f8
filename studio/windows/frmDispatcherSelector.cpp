#include "frmDispatcherSelector.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "cCustomize.h"
#include "cLauncherDispatchers.h"

Q_DECLARE_METATYPE(xml::Node)

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

enum Column { kType, kInterface, kDescription, kDispatcherData, kColumns };

// What one row of the list shows and keeps.
struct Row {
  QString type;
  QString interfaceType;
  QString description;
  xml::Node entry;  // a copy of the catalogue entry, handed back by OK
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The rows of the entries offered for `entityType`, read whole before the grid changes, so that
// an entry that cannot be read leaves the grid empty rather than half made.
std::vector<Row> ReadRows(const std::string& entityType) {
  cLauncherDispatchers catalogue;
  catalogue.SetLauncherDispatchersXML(cCustomize().GetLauncherDispatchers());
  std::vector<Row> rows;
  for (const auto& entry : catalogue.GetLauncherDispatchersAsCollection(entityType))
    rows.push_back({Text(entry->GetType()), Text(entry->GetInterfaceType()), Text(entry->GetDescription()),
                    entry->GetXMLNode().cloneNode(true)});
  return rows;
}

QTableWidgetItem* Cell(const QString& text) {
  auto* cell = new QTableWidgetItem(text);
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return cell;
}

bool IsEnter(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent&>(event).key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

frmDispatcherSelector::frmDispatcherSelector(QWidget* pParent)
    : FrameDialog("frmDispatcherSelector", "Dispatcher Selector", QSize(454, 250), pParent) {
  imgIconos_["Dispatcher"] = style()->standardIcon(QStyle::SP_CommandLink);
  BuildControls();
  Connect();
  Form_Load();
}

frmDispatcherSelector::~frmDispatcherSelector() = default;

void frmDispatcherSelector::BuildControls() {
  PanelDispatchers_ = new QFrame(this);
  PanelDispatchers_->setObjectName("PanelDispatchers");
  PanelDispatchers_->setGeometry(2, 22, 450, 195);
  PanelDispatchers_->setFrameShape(QFrame::StyledPanel);
  auto* layout = new QVBoxLayout(PanelDispatchers_);
  layout->setContentsMargins(4, 4, 4, 4);
  dtDispatchers_ = new QTableWidget(0, kColumns, PanelDispatchers_);
  dtDispatchers_->setObjectName("dtDispatchers");
  dtDispatchers_->setHorizontalHeaderLabels({"Type", "Interface", "Description", "DispatcherData"});
  dtDispatchers_->setColumnHidden(kDispatcherData, true);
  dtDispatchers_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dtDispatchers_->setSelectionMode(QAbstractItemView::SingleSelection);
  dtDispatchers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dtDispatchers_->verticalHeader()->hide();
  dtDispatchers_->horizontalHeader()->setStretchLastSection(true);
  dtDispatchers_->setColumnWidth(kType, 120);
  dtDispatchers_->setColumnWidth(kInterface, 100);
  dtDispatchers_->installEventFilter(this);
  layout->addWidget(dtDispatchers_);
  cmdOk_ = new QPushButton("&Ok", this);
  cmdOk_->setObjectName("cmdOk");
  cmdOk_->setGeometry(282, 221, 85, 25);
  cmdCancel_ = new QPushButton("&Cancel", this);
  cmdCancel_->setObjectName("cmdCancel");
  cmdCancel_->setGeometry(367, 221, 85, 25);
  // Enter belongs to the list: it never presses a button by default.
  for (QPushButton* button : {cmdOk_, cmdCancel_}) button->setAutoDefault(false);
  cmdOk_->setEnabled(false);
}

void frmDispatcherSelector::Connect() {
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
  connect(dtDispatchers_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { Reporting("dtDispatchers_LfDblClick", true, [&] { OkOnRow(row); }); });
  connect(dtDispatchers_, &QTableWidget::currentCellChanged, this, [this](int row) {
    Reporting("dtDispatchers_RowSel", true, [&] { cmdOk_->setEnabled(row >= 0); });
  });
}

void frmDispatcherSelector::LoadData() { firstActivation_ = true; }

std::vector<TextItem> frmDispatcherSelector::TextItems() {
  return {{TextKind::Headings, "dtDispatchers"}, {TextKind::Text, "cmdOk"}, {TextKind::Text, "cmdCancel"}};
}

std::vector<ColourItem> frmDispatcherSelector::ColourItems() {
  return {{SkinColour::Font, "dtDispatchers"},   {SkinColour::Font, "cmdOk"},
          {SkinColour::Font, "cmdCancel"},       {SkinColour::Tab, "dtDispatchers"},
          {SkinColour::Tab, "PanelDispatchers"}, {SkinColour::Button, "cmdOk"},
          {SkinColour::Button, "cmdCancel"}};
}

bool frmDispatcherSelector::CheckAndWrite() {
  const int row = dtDispatchers_->currentRow();
  if (row < 0) return false;
  selected_ = dtDispatchers_->item(row, kDispatcherData)->data(Qt::UserRole).value<xml::Node>();
  return true;
}

std::shared_ptr<cLauncherDispatcher> frmDispatcherSelector::GetSelectedDispatcher() const {
  return Raising("GetSelectedDispatcher", [&] {
    auto launcher = std::make_shared<cLauncherDispatcher>();
    launcher->SetDispatcherXML(selected_);
    return launcher;
  });
}

void frmDispatcherSelector::FillDispatchers() {
  Raising("FillDispatchers", [&] {
    dtDispatchers_->setRowCount(0);
    cmdOk_->setEnabled(false);
    const std::vector<Row> rows = ReadRows(EntityType);
    dtDispatchers_->setUpdatesEnabled(false);
    dtDispatchers_->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
      const Row& row = rows[size_t(i)];
      QTableWidgetItem* type = Cell(row.type);
      type->setIcon(imgIconos_["Dispatcher"]);
      dtDispatchers_->setItem(i, kType, type);
      dtDispatchers_->setItem(i, kInterface, Cell(row.interfaceType));
      dtDispatchers_->setItem(i, kDescription, Cell(row.description));
      QTableWidgetItem* data = Cell(QString());
      data->setData(Qt::UserRole, QVariant::fromValue(row.entry));
      dtDispatchers_->setItem(i, kDispatcherData, data);
    }
    dtDispatchers_->setUpdatesEnabled(true);
    if (!rows.empty()) dtDispatchers_->setCurrentCell(0, kType);
    cmdOk_->setEnabled(!rows.empty());
    dtDispatchers_->setFocus();
  });
}

void frmDispatcherSelector::Form_Activate() {
  if (!firstActivation_) return;
  const bool filled = Reporting("Form_Activate", !fillFailureShown_, [&] { FillDispatchers(); });
  if (filled)
    firstActivation_ = false;
  else
    fillFailureShown_ = true;
}

void frmDispatcherSelector::OkOnRow(int pRow) {
  if (pRow >= 0) Ok();
}

bool frmDispatcherSelector::event(QEvent* event) {
  const bool handled = FrameDialog::event(event);
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return handled;
}

void frmDispatcherSelector::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  // Where the window system does not activate a shown dialog, showing it counts as its first
  // activation; the list is made once the dialog is on the screen.
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

bool frmDispatcherSelector::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dtDispatchers_ && IsEnter(*event)) {
    Reporting("dtDispatchers_KeyDown", true, [&] { OkOnRow(dtDispatchers_->currentRow()); });
    return true;
  }
  return FrameDialog::eventFilter(watched, event);
}

}  // namespace VireoStudio
