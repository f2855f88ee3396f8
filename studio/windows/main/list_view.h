#pragma once

#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <optional>

class QAbstractItemView;
class QIcon;
class QItemSelectionModel;
class QListView;
class QStandardItemModel;
class QTreeView;

namespace VireoStudio {

// A list of items shown in one of the four views of the classic list-view control: large icons,
// small icons, a list in columns, or a report with a column per heading. Each item has a key, a
// text, the texts of its further columns and a small and a large icon. One model and one
// selection stand behind every view, so a change of view keeps the items and the selected one.
class ListView : public QStackedWidget {
  Q_OBJECT

 public:
  enum View { LargeIcons = 0, SmallIcons = 1, List = 2, Report = 3 };

  explicit ListView(QWidget* parent = nullptr);

  // The headings of the report's columns; the first one is the item's own text.
  void SetColumns(const QStringList& pHeadings);
  void Clear();
  void AddItem(const QString& pKey, const QString& pText, const QStringList& pSubItems, const QIcon& pSmall,
               const QIcon& pLarge);
  int Count() const;
  QString Key(int pRow) const;
  QString Text(int pRow) const;

  // The selected item's row; none when no item is selected.
  std::optional<int> SelectedRow() const;
  void Select(int pRow);

  void SetView(View pView);
  View CurrentView() const { return view_; }
  // The widget that shows the items in the current view.
  QAbstractItemView* Shown() const;

 signals:
  // An item became selected, or none is any more.
  void SelectionChanged();

 private:
  void ShowIcons(bool pLarge);

  QStandardItemModel* model_;
  QItemSelectionModel* selection_;
  QListView* icons_;
  QTreeView* report_;
  View view_ = Report;
};

}  // namespace VireoStudio
