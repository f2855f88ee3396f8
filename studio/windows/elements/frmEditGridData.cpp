/*
 * Shows a grid definition as a table of ids and names and builds a new definition from that table
 * on OK. The constructor creates and wires the widgets, then applies pictures, colours and texts;
 * the rows are loaded only at the first showing. Editing touches the table alone. AcceptColumns
 * checks the rows and replaces gridXML_, while reject leaves it as it was given.
 */
#include "frmEditGridData.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "General.h"
#include "cCustomize.h"
#include "dialog_look.h"
#include "dialog_settings.h"
#include "pictograms.h"
#include "single_toolbar_control.h"
#include "trees_toolbar.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// Each id serves as the action's object name, its picture key and its name in the language texts,
// so the three uses must stay equal.
constexpr const char* kNewColumn = "ID_NewColumn";
constexpr const char* kDeleteColumn = "ID_DeleteColumn";

// The pictures of the editor's tools, keyed by tool id.
class GridToolImages : public ImageList {
 public:
  explicit GridToolImages(const QStyle& pStyle) {
    AddStandard(pStyle, {{kNewColumn, QStyle::SP_FileIcon}, {kDeleteColumn, QStyle::SP_TrashIcon}});
  }
};

// Edits the cells of one table column, keeping only the characters that column takes: each
// character typed goes through the column's filter, which may discard it or enter it changed.
class TypedCharacterFilter : public QStyledItemDelegate {
 public:
  TypedCharacterFilter(GridColumnField pField, QObject* pParent)
      : QStyledItemDelegate(pParent), field_(pField) {}

 protected:
  // Keys without text, such as the arrows, go straight to the normal handling. Enter and Backspace
  // usually carry a control character as text, so they pass through FilterTypedCharacter as well
  // and work only if it keeps them.
  bool eventFilter(QObject* editor, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(editor, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (typed.isEmpty()) return QStyledItemDelegate::eventFilter(editor, event);
    QString entered;
    // Working on whole code points keeps a character made of two UTF-16 units from being split.
    for (char32_t character : typed.toUcs4())
      if (std::optional<char32_t> kept = FilterTypedCharacter(field_, character))
        entered += QString::fromUcs4(&*kept, 1);
    if (entered.isEmpty()) return true;
    if (entered == typed) return QStyledItemDelegate::eventFilter(editor, event);
    // The replacement event passes through this filter again, so FilterTypedCharacter must leave
    // its own results unchanged. If it turned "a" into "A", the first pass would send "A" and the
    // second would find nothing to change and let it in; the original key is swallowed.
    QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), entered, key->isAutoRepeat());
    QCoreApplication::sendEvent(editor, &changed);
    return true;
  }

 private:
  GridColumnField field_;
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A row made by AddColumnRow has no items until its cells are edited, so a missing item reads as
// empty text.
QString CellText(const QTableWidget& pGrid, int pRow, int pColumn) {
  const QTableWidgetItem* item = pGrid.item(pRow, pColumn);
  return item ? item->text() : QString();
}

}  // namespace

frmEditGridData::frmEditGridData(xml::Node pGridXML, QWidget* pParent)
    : QDialog(pParent), gridXML_(std::move(pGridXML)) {
  setObjectName("frmEditGridData");
  setWindowTitle("Edit Grid Columns");
  setModal(true);
  Build();
  Connect();
  General::ReportingErrors(" frmEditGridData.Form_Load() ", [&] {
    RedrawOff quiet([this](bool on) { toolbarControl_->SetRedraw(on); });
    const GridToolImages imgToolbar(*style());
    for (QAction* tool : oToolBarTasks_->actions())
      tool->setIcon(imgToolbar.Icon(tool->objectName().toStdString()));
  });
  ChangeSettings();
  ChangeLanguage();
  // Comes after ChangeLanguage, which may replace the caption and would drop the leading space.
  setWindowTitle(" " + windowTitle());
}

frmEditGridData::~frmEditGridData() = default;

void frmEditGridData::Build() {
  resize(400, 300);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  oToolBarTasks_ = new QToolBar(this);
  oToolBarTasks_->setObjectName("oToolBarTasks");
  for (const auto& [id, name] :
       {std::pair{kNewColumn, "New Grid Column"}, std::pair{kDeleteColumn, "Delete Grid Column"}})
    oToolBarTasks_->addAction(name)->setObjectName(id);
  toolbarControl_ = std::make_unique<SingleToolbarControl>(*oToolBarTasks_);
  layout->addWidget(oToolBarTasks_);

  dtGrid_ = new QTableWidget(0, 2, this);
  dtGrid_->setObjectName("dtGrid");
  dtGrid_->setHorizontalHeaderLabels({"Id", "Name"});
  dtGrid_->horizontalHeader()->setStretchLastSection(true);
  // The table does not take ownership of its delegates; passing it as their parent is what gets
  // them deleted.
  dtGrid_->setItemDelegateForColumn(0, new TypedCharacterFilter(GridColumnField::Id, dtGrid_));
  dtGrid_->setItemDelegateForColumn(1, new TypedCharacterFilter(GridColumnField::Name, dtGrid_));
  dtGrid_->installEventFilter(this);
  layout->addWidget(dtGrid_, 1);

  picBotones_ = new QWidget(this);
  picBotones_->setObjectName("picBotones");
  picBotones_->setAutoFillBackground(true);
  auto* strip = new QHBoxLayout(picBotones_);
  strip->addStretch(1);
  btnOk_ = new QPushButton("OK", picBotones_);
  btnOk_->setObjectName("btnOk");
  btnCancel_ = new QPushButton("Cancel", picBotones_);
  btnCancel_->setObjectName("btnCancel");
  strip->addWidget(btnOk_);
  strip->addWidget(btnCancel_);
  layout->addWidget(picBotones_);
}

void frmEditGridData::Connect() {
  connect(btnOk_, &QPushButton::clicked, this, &frmEditGridData::AcceptColumns);
  connect(btnCancel_, &QPushButton::clicked, this, &frmEditGridData::reject);
  connect(oToolBarTasks_, &QToolBar::actionTriggered, this, [this](QAction* tool) {
    // Compares ids rather than captions, so translated tool names do not affect the choice.
    if (tool->objectName() == kNewColumn) AddColumnRow();
    if (tool->objectName() == kDeleteColumn) DeleteColumnRow();
  });
}

void frmEditGridData::ChangeLanguage() {
  General::LoggingErrors("  frmEditGridData.ChangeLanguage() ", [&] {
    const std::optional<prefs::WindowTexts> texts = prefs::ReadWindowTexts(objectName().toStdString());
    // Without texts for this window, the captions set in Build remain.
    if (!texts) return;
    RedrawOff quiet([this](bool on) { toolbarControl_->SetRedraw(on); });
    dialogs::ApplyTexts(*this, *texts,
                        {{TextKind::Caption, {}},
                         {TextKind::Text, "btnOk"},
                         {TextKind::Text, "btnCancel"},
                         {TextKind::Headings, "dtGrid"},
                         {TextKind::Message, "MsgColumnIdEmpty", &msgColumnIdEmpty_},
                         {TextKind::Message, "MsgColumnIdDuplicated", &msgColumnIdDuplicated_},
                         {TextKind::Message, "MsgConfirmDelete", &msgConfirmDelete_},
                         {TextKind::Tool, kNewColumn},
                         {TextKind::Tool, kDeleteColumn}});
  });
}

void frmEditGridData::ChangeSettings() {
  constexpr const char* kLocation = "  frmEditGridData.ChangeSettings() ";
  General::LoggingErrors(kLocation, [&] {
    const std::optional<prefs::SkinColours> colours = prefs::ReadSkinColours();
    if (!colours) return;
    // Errors met while reading colours are reported one by one and do not stop the colours from
    // being applied.
    for (const com::ComError& error : colours->errors)
      General::ReportError(error.description(), error.source() + kLocation, error, false);
    const std::vector<ColourItem> items = {{SkinColour::Font, "btnOk"},     {SkinColour::Font, "btnCancel"},
                                           {SkinColour::Font, "dtGrid"},    {SkinColour::Form, "btnOk"},
                                           {SkinColour::Form, "btnCancel"}, {SkinColour::Form, "picBotones"},
                                           {SkinColour::Form, "dtGrid"}};
    dialogs::ApplyColours(*this, *colours, items);
    cCustomize().ToolbarChangeSettings(*toolbarControl_);
  });
}

void frmEditGridData::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  // Cleared before loading, so that neither a failed load nor a later showing fills the table
  // again over the user's edits.
  firstActivation_ = false;
  General::ReportingErrors(" frmEditGridData.Form_Activate() ", [&] { FirstActivation(); });
}

void frmEditGridData::FirstActivation() { FillColumns(GridColumnsEditing::Load(gridXML_)); }

void frmEditGridData::FillColumns(const GridColumnRows& pRows) {
  dtGrid_->setUpdatesEnabled(false);
  dtGrid_->setRowCount(0);
  for (const GridColumnRow& row : pRows) {
    const int at = dtGrid_->rowCount();
    dtGrid_->insertRow(at);
    dtGrid_->setItem(at, 0, new QTableWidgetItem(Q(row.id)));
    dtGrid_->setItem(at, 1, new QTableWidgetItem(Q(row.name)));
  }
  dtGrid_->setUpdatesEnabled(true);
}

void frmEditGridData::AddColumnRow() { dtGrid_->insertRow(dtGrid_->rowCount()); }

void frmEditGridData::DeleteColumnRow() {
  General::ReportingErrors(" frmEditGridData.DeleteColumnRow() ", [&] {
    const int row = dtGrid_->currentRow();
    // No current row gives -1. Nothing is deleted either when there is no UI service to ask for
    // confirmation.
    if (row < 0) return;
    ui::UiServices* services = General::CurrentServices().ui;
    if (!services) return;
    if (services->Ask(General::ApplicationTitle, msgConfirmDelete_, ui::Buttons::YesNo) == ui::Answer::Yes)
      dtGrid_->removeRow(row);
  });
}

// Delete typed in an open cell editor goes to that editor and removes text, not the row. On the
// table itself both keys are consumed, even if no row gets deleted.
bool frmEditGridData::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dtGrid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Insert) AddColumnRow();
    if (key == Qt::Key_Delete) DeleteColumnRow();
    if (key == Qt::Key_Insert || key == Qt::Key_Delete) return true;
  }
  return QDialog::eventFilter(watched, event);
}

GridColumnRows frmEditGridData::Rows() {
  // Text in a cell editor that is still open is not yet in the table, so it is written there
  // first. If the cell holds "Tot" and the editor "Total", the row is read as "Total".
  const QModelIndex current = dtGrid_->currentIndex();
  if (QWidget* editor = current.isValid() ? dtGrid_->indexWidget(current) : nullptr)
    dtGrid_->itemDelegateForIndex(current)->setModelData(editor, dtGrid_->model(), current);
  GridColumnRows rows;
  for (int row = 0; row < dtGrid_->rowCount(); ++row)
    rows.push_back({CellText(*dtGrid_, row, 0).toStdString(), CellText(*dtGrid_, row, 1).toStdString()});
  return rows;
}

bool frmEditGridData::ValidateColumns() {
  const std::optional<GridColumnsRefusal> refusal = GridColumnsEditing::Check(Rows());
  if (!refusal) return true;
  // Any refusal other than an empty id uses the duplicate message.
  Inform(
      refusal->Text(refusal->messageKey == "MsgColumnIdEmpty" ? msgColumnIdEmpty_ : msgColumnIdDuplicated_));
  return false;
}

void frmEditGridData::AcceptColumns() {
  General::ReportingErrors(" frmEditGridData.btnOk_Click() ", [&] {
    if (!ValidateColumns()) return;
    // Reached only with accepted rows. If Build throws, the lines below are skipped: the old
    // definition stays, the editor still counts as cancelled and the window is not closed here.
    gridXML_ = GridColumnsEditing::Build(Rows());
    cancelado_ = false;
    done(QDialog::Accepted);
  });
}

void frmEditGridData::reject() {
  cancelado_ = true;
  done(QDialog::Rejected);
}

void frmEditGridData::Inform(const std::string& pText) {
  // Without a UI service the message is dropped, but ValidateColumns still refuses the rows.
  if (ui::UiServices* services = General::CurrentServices().ui)
    services->Inform(General::ApplicationTitle, pText, ui::Icon::Information);
}

}  // namespace VireoStudio
