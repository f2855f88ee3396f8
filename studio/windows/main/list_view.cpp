/*
 * Holds the items as rows of one standard item model and shows them on one of two stacked pages, a
 * QListView for the icon and list views and a QTreeView for the report. AddItem keeps the key and
 * both icons in data roles of the row's first item. SetView chooses the page, sets up the icon
 * page and lets ShowIcons replace the visible icons from those roles.
 */
#include "list_view.h"

#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QListView>
#include <QStandardItemModel>
#include <QTreeView>

namespace VireoStudio {

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kSmallIconRole = Qt::UserRole + 2;
constexpr int kLargeIconRole = Qt::UserRole + 3;
constexpr int kSmall = 16;
constexpr int kLarge = 32;

}  // namespace

// The selection model is built on model_, so model_ has to stay declared before selection_ in the
// class.
ListView::ListView(QWidget* parent)
    : QStackedWidget(parent),
      model_(new QStandardItemModel(this)),
      selection_(new QItemSelectionModel(model_, this)),
      icons_(new QListView(this)),
      report_(new QTreeView(this)) {
  icons_->setObjectName("IconsView");
  report_->setObjectName("ReportView");
  for (QAbstractItemView* view :
       {static_cast<QAbstractItemView*>(icons_), static_cast<QAbstractItemView*>(report_)}) {
    view->setModel(model_);
    // setModel gives the view a selection model of its own, so the shared one is set after it.
    view->setSelectionModel(selection_);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addWidget(view);
  }
  connect(selection_, &QItemSelectionModel::selectionChanged, this, &ListView::SelectionChanged);
  icons_->setResizeMode(QListView::Adjust);
  icons_->setMovement(QListView::Static);
  report_->setRootIsDecorated(false);
  report_->setSelectionBehavior(QAbstractItemView::SelectRows);
  report_->setIconSize(QSize(kSmall, kSmall));
  SetView(Report);
}

void ListView::SetColumns(const QStringList& pHeadings) {
  // setHorizontalHeaderLabels can add columns but not remove any; setting the count first drops
  // those left from a longer list.
  model_->setColumnCount(int(pHeadings.size()));
  model_->setHorizontalHeaderLabels(pHeadings);
}

// Only the rows go; the model's own clear() would take the headings too.
void ListView::Clear() { model_->removeRows(0, model_->rowCount()); }

void ListView::AddItem(const QString& pKey, const QString& pText, const QStringList& pSubItems,
                       const QIcon& pSmall, const QIcon& pLarge) {
  auto* item = new QStandardItem(pText);
  item->setData(pKey, kKeyRole);
  item->setData(pSmall, kSmallIconRole);
  item->setData(pLarge, kLargeIconRole);
  item->setIcon(view_ == LargeIcons ? pLarge : pSmall);
  QList<QStandardItem*> row{item};
  for (const QString& text : pSubItems) row.append(new QStandardItem(text));
  model_->appendRow(row);
  report_->resizeColumnToContents(0);
}

int ListView::Count() const { return model_->rowCount(); }

// The row has to lie between 0 and Count() - 1, as item() returns null outside that range.
QString ListView::Key(int pRow) const { return model_->item(pRow)->data(kKeyRole).toString(); }

QString ListView::Text(int pRow) const { return model_->item(pRow)->text(); }

std::optional<int> ListView::SelectedRow() const {
  const QModelIndexList selected = selection_->selectedIndexes();
  if (selected.isEmpty()) return std::nullopt;
  // A selected report row yields one index per column, all with the same row, so the first is
  // enough.
  return selected.front().row();
}

void ListView::Select(int pRow) {
  selection_->setCurrentIndex(model_->index(pRow, 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListView::SetView(View pView) {
  view_ = pView;
  switch (pView) {
    case LargeIcons:
      icons_->setViewMode(QListView::IconMode);
      icons_->setFlow(QListView::LeftToRight);
      icons_->setWrapping(true);
      icons_->setIconSize(QSize(kLarge, kLarge));
      icons_->setGridSize(QSize(96, 64));
      icons_->setWordWrap(true);
      break;
    case SmallIcons:
    case List:
      icons_->setViewMode(QListView::ListMode);
      // Small icons run along the rows, a list down the columns.
      icons_->setFlow(pView == SmallIcons ? QListView::LeftToRight : QListView::TopToBottom);
      icons_->setWrapping(true);
      icons_->setIconSize(QSize(kSmall, kSmall));
      // An invalid size switches off the 96 by 64 grid that LargeIcons may have left.
      icons_->setGridSize(QSize());
      icons_->setWordWrap(false);
      break;
    case Report:
      break;
  }
  // The report takes the small icons as well.
  ShowIcons(pView == LargeIcons);
  setCurrentWidget(pView == Report ? static_cast<QWidget*>(report_) : icons_);
}

QAbstractItemView* ListView::Shown() const {
  return view_ == Report ? static_cast<QAbstractItemView*>(report_) : icons_;
}

void ListView::ShowIcons(bool pLarge) {
  for (int row = 0; row < model_->rowCount(); ++row) {
    QStandardItem* item = model_->item(row);
    item->setIcon(item->data(pLarge ? kLargeIconRole : kSmallIconRole).value<QIcon>());
  }
}

}  // namespace VireoStudio
