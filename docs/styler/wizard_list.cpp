/*
 * Shows the wizard's rows through two stacked widgets, a tree for the details and a list view for
 * the icon and list modes. The tree owns the rows, and the list view borrows its model and
 * selection model, so adding, clearing, sorting or selecting works on the tree alone and shows in
 * both. Keys and tags travel as item data on column 0, which is how a selected row is turned back
 * into a ListRow.
 */
#include "wizard_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "General.h"

namespace styler {

namespace {

constexpr int kColumns = 4;

QString Text(const std::string& pText) { return QString::fromStdString(pText); }

// The pictures of the rows: a document for a template, a folder for a style.
QIcon RowIcon(const QString& pKey) {
  QStyle* style = QApplication::style();
  return style->standardIcon(pKey == "STYLE" ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
}

}  // namespace

WizardList::WizardList(QWidget* pParent) : QWidget(pParent) {
  stack_ = new QStackedWidget(this);
  details_ = new QTreeWidget(stack_);
  details_->setObjectName("ListV");
  details_->setColumnCount(kColumns);
  details_->setHeaderLabels({"Name", "File", "Modified", "Size"});
  details_->setRootIsDecorated(false);
  details_->setSelectionMode(QAbstractItemView::SingleSelection);
  details_->setContextMenuPolicy(Qt::CustomContextMenu);
  icons_ = new QListView(stack_);
  icons_->setObjectName("ListVIcons");
  icons_->setModel(details_->model());
  // Has to follow setModel, which gives the view a selection model of its own; sharing the tree's
  // keeps the selected row when the view is switched.
  icons_->setSelectionModel(details_->selectionModel());
  icons_->setSelectionMode(QAbstractItemView::SingleSelection);
  icons_->setContextMenuPolicy(Qt::CustomContextMenu);
  icons_->setResizeMode(QListView::Adjust);
  stack_->addWidget(details_);
  stack_->addWidget(icons_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(stack_);
}

QWidget& WizardList::Current() const { return *stack_->currentWidget(); }

void WizardList::SetView(View pView) {
  view_ = pView;
  if (pView == View::Details) {
    // Sorting reorders the shared model and is not turned off again, so the icon views keep the
    // name order too. Until the first call with Details, rows stand in the order they were added.
    details_->setSortingEnabled(true);
    details_->sortByColumn(0, Qt::AscendingOrder);
    stack_->setCurrentWidget(details_);
    return;
  }
  const bool large = pView == View::LargeIcons;
  icons_->setViewMode(pView == View::List ? QListView::ListMode : QListView::IconMode);
  icons_->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
  // An empty size turns the grid off, so List packs its rows by their own size; the icon modes use
  // fixed cells, 96 by 64 for large and 120 by 24 for small.
  icons_->setGridSize(pView == View::List ? QSize() : (large ? QSize(96, 64) : QSize(120, 24)));
  stack_->setCurrentWidget(icons_);
}

void WizardList::Clear() { details_->clear(); }

void WizardList::AddRow(const std::string& pKey, const std::string& pTag, const QString& pIcon,
                        const std::vector<std::string>& pColumns) {
  // Passing the tree as parent appends the row at top level and hands it to the tree, which
  // deletes it in Clear.
  auto* item = new QTreeWidgetItem(details_);
  item->setData(0, kKeyRole, Text(pKey));
  item->setData(0, kTagRole, Text(pTag));
  item->setIcon(0, RowIcon(pIcon));
  for (size_t column = 0; column < pColumns.size(); ++column)
    item->setText(static_cast<int>(column), Text(pColumns[column]));
}

void WizardList::AddTemplateRow(const TemplateRow& pRow) {
  AddRow(pRow.key, "", "ICON", {pRow.kind, pRow.fileName, pRow.modified, std::to_string(pRow.size)});
}

void WizardList::AddStyleRow(const StyleRow& pRow) {
  AddRow(pRow.name, "STYLE", "STYLE", {pRow.name, pRow.name, pRow.modified, std::to_string(pRow.size)});
}

std::optional<ListRow> WizardList::Selected() const {
  const QList<QTreeWidgetItem*> items = details_->selectedItems();
  if (items.isEmpty()) return std::nullopt;
  // Single selection allows one selected row at most, so the first is the only one.
  const QTreeWidgetItem& item = *items.front();
  return ListRow{item.data(0, kKeyRole).toString().toStdString(), item.text(0).toStdString(),
                 item.text(1).toStdString(), item.data(0, kTagRole).toString().toStdString()};
}

bool WizardList::Select(const std::string& pKey) {
  for (int i = 0; i < details_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = details_->topLevelItem(i);
    // Keys are compared exactly, and the first match in the current row order wins. Without a
    // match the present selection stays as it was.
    if (item->data(0, kKeyRole).toString() != Text(pKey)) continue;
    details_->setCurrentItem(item);
    return true;
  }
  return false;
}

void WizardList::FitColumns() { General::AjustarColumnas(details_, true); }

}  // namespace styler
