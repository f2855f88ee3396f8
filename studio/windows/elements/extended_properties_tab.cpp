/*
 * Lists an element's extended-property groups in a grid and passes each change on to the host.
 * Bind has to come first: it stores the context, creates the host and fills the grid, and until
 * then the actions do nothing. Each action asks the host to change the element and touches the
 * grid only when the outcome is Stored. A row is tied to its group by type, interface type and its
 * place among equal rows, so the grid has to keep the order of the groups.
 */
#include "extended_properties_tab.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "General.h"
#include "cell_button.h"

namespace VireoStudio {

namespace {

constexpr int kColumns = 3;
constexpr int kTypeColumn = 0;
constexpr int kInterfaceColumn = 1;
constexpr int kDescriptionColumn = 2;

const ExtendedPropertyEditor kEditors[] = {
    {"frmEditAttribute", "Attribute"}, {"frmEditBPProperties", "BusinessProcess"},
    {"frmEditState", "State"},         {"frmEditSubProcess", "Subprocess"},
    {"frmEditActivity", "Activity"},
};

QTableWidgetItem* Cell(const std::string& text) {
  auto* cell = new QTableWidgetItem(QString::fromStdString(text));
  cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
  return cell;
}

// An icon-only button with its design tool tip.
QPushButton* Button(const char* name, QStyle::StandardPixmap picture, const char* tip, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(QApplication::style()->standardIcon(picture));
  button->setToolTip(tip);
  return button;
}

}  // namespace

// Compares the whole name, case included. The pointer leads into the constant table, so it stays
// valid and the caller must not delete it.
const ExtendedPropertyEditor* FindExtendedPropertyEditor(const std::string& pFormName) {
  for (const ExtendedPropertyEditor& editor : kEditors)
    if (pFormName == editor.formName) return &editor;
  return nullptr;
}

ExtendedPropertyContext EditorContext(const std::string& pFormName, std::function<xml::Node()> pGroupsXml,
                                      xml::Node pLanguages, std::shared_ptr<cAttributes> pAttributes,
                                      std::string pCaption) {
  const ExtendedPropertyEditor* editor = FindExtendedPropertyEditor(pFormName);
  // The lines below read the editor, so they rely on the raise leaving the function.
  if (!editor) com::Raise(com::kInvalidProcedureCall);
  // The values fill the context by position. Several are texts, so two of them swapped would still
  // compile.
  return {std::move(pGroupsXml), std::move(pLanguages), std::move(pAttributes),
          std::move(pCaption),   editor->entityType,    pFormName};
}

ExtendedPropertiesTab::ExtendedPropertiesTab(QWidget* pParent)
    : QWidget(pParent),
      grid_(new QTableWidget(0, kColumns, this)),
      new_(Button("cmdNewExtProp", QStyle::SP_FileIcon, "New extended property", this)),
      edit_(Button("cmdEditExtProp", QStyle::SP_FileDialogDetailedView, "Edit extended property", this)),
      delete_(Button("cmdDeleteExtProp", QStyle::SP_TrashIcon, "Delete extended property", this)) {
  setObjectName("panelExtendedProperties");
  grid_->setObjectName("dtExtendedProperties");
  grid_->setHorizontalHeaderLabels({"Type", "Interface", "Description"});
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  // The filter sees the grid's key presses before the grid does, which is what lets Enter, Insert
  // and Delete act on groups.
  grid_->installEventFilter(this);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {new_, edit_, delete_}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  layout->addLayout(buttons);

  connect(new_, &QPushButton::clicked, this, [this] { NewExtendedProperty(); });
  connect(edit_, &QPushButton::clicked, this, [this] { EditExtendedProperty(); });
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteExtendedProperty(); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { EditExtendedProperty(); });
}

ExtendedPropertiesTab::~ExtendedPropertiesTab() = default;

void ExtendedPropertiesTab::Bind(ExtendedPropertyContext pContext, ExtendedPropertyChooser& pChooser) {
  // The copy has to be taken before the next line moves pContext into the host. The tab needs its
  // own for the fill, the error location and the attribute list.
  context_ = pContext;
  host_ = std::make_unique<ExtendedPropertyHost>(std::move(pContext), pChooser);
  FillExtendedProperties();
}

void ExtendedPropertiesTab::FillExtendedProperties() {
  // Names the place for error reports: for "frmEditState" it is "
  // frmEditState.FillExtendedProperties() ". The named string keeps the characters passed on by
  // c_str alive during the call.
  const std::string location = " " + context_.FormName + ".FillExtendedProperties() ";
  General::ReportingErrors(location.c_str(), [&] {
    cExtPropertiesGroups groups;
    groups.SetExtendedPropertiesXML(model::Need(context_.GroupsXml()));
    const model::Collection<cExtendedPropertyGroup> all = groups.GetExtendedPropertiesAsCollection();
    grid_->setUpdatesEnabled(false);
    // Old rows go first, so a repeated fill does not double them.
    grid_->setRowCount(0);
    // The rows follow the order of the collection, on which occurrence depends. They get no cell
    // button; only a row added by NewExtendedProperty does.
    for (const auto& group : all) addRow(*group, false);
    grid_->setUpdatesEnabled(true);
  });
}

void ExtendedPropertiesTab::NewExtendedProperty() {
  if (!host_) return;
  const ExtendedPropertyHost::Result result = host_->NewExtendedProperty();
  if (result.outcome != PluginOutcome::Stored) return;
  // The row goes to the end, so equal rows above it keep their occurrence numbers and the new one
  // gets the next.
  addRow(*result.group, true);
}

void ExtendedPropertiesTab::EditExtendedProperty() {
  const int row = selectedRow();
  if (!host_ || row < 0) return;
  const ExtendedPropertyHost::Result result = host_->EditExtendedProperty(
      cellText(row, kTypeColumn), cellText(row, kInterfaceColumn), occurrence(row));
  if (result.outcome != PluginOutcome::Stored) return;
  // Only the description is refreshed. The type and interface cells stay as they were, and they
  // are what later calls use to find the group.
  grid_->item(row, kDescriptionColumn)->setText(QString::fromStdString(result.group->GetDescription()));
}

void ExtendedPropertiesTab::DeleteExtendedProperty() {
  const int row = selectedRow();
  if (!host_ || row < 0) return;
  // The row goes only after the host reports Stored, so a deletion that did not happen leaves it
  // in place. Removing it lowers the occurrence of equal rows below by one.
  if (host_->DeleteExtendedProperty(cellText(row, kTypeColumn), cellText(row, kInterfaceColumn),
                                    occurrence(row)) == PluginOutcome::Stored)
    grid_->removeRow(row);
}

xml::Node ExtendedPropertiesTab::MakeAttributesForExtProp() const {
  return MakeAttributesList(model::Need(context_.oAttributes));
}

// Returning true keeps the handled keys from the grid. Key_Return is the main key and Key_Enter
// the one on the keypad, so both are needed.
bool ExtendedPropertiesTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Insert:
        NewExtendedProperty();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        EditExtendedProperty();
        return true;
      case Qt::Key_Delete:
        DeleteExtendedProperty();
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

int ExtendedPropertiesTab::selectedRow() const {
  int first = -1;
  // The order of selectedRows is not specified, so the smallest row number is searched for instead
  // of taking the first entry.
  for (const QModelIndex& index : grid_->selectionModel()->selectedRows())
    if (first < 0 || index.row() < first) first = index.row();
  return first;
}

// Counts from zero. With the rows (A, X), (B, X), (A, X), row 0 gives 0 and row 2 gives 1; row 1
// gives 0, because both texts have to match.
std::size_t ExtendedPropertiesTab::occurrence(int row) const {
  std::size_t before = 0;
  for (int above = 0; above < row; ++above)
    if (cellText(above, kTypeColumn) == cellText(row, kTypeColumn) &&
        cellText(above, kInterfaceColumn) == cellText(row, kInterfaceColumn))
      ++before;
  return before;
}

std::string ExtendedPropertiesTab::cellText(int row, int column) const {
  // Reads the item without a null test, which holds because addRow fills all three columns of
  // every row it inserts.
  return grid_->item(row, column)->text().toStdString();
}

void ExtendedPropertiesTab::addRow(cExtendedPropertyGroup& group, bool pWithButton) {
  const int row = grid_->rowCount();
  // The row has to exist before setItem can place cells in it; the grid then owns them.
  grid_->insertRow(row);
  QTableWidgetItem* type = Cell(group.GetType());
  type->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  grid_->setItem(row, kTypeColumn, type);
  grid_->setItem(row, kInterfaceColumn, Cell(group.GetInterfaceType()));
  grid_->setItem(row, kDescriptionColumn, Cell(group.GetDescription()));
  if (!pWithButton) return;
  dialogs::AddCellButton(*grid_, row, kDescriptionColumn, "dtExtendedPropertiesCellButton",
                         [this] { EditExtendedProperty(); });
}

}  // namespace VireoStudio
