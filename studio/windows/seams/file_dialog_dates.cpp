#include "file_dialog_dates.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QSortFilterProxyModel>

namespace VireoStudio {

namespace {

// The column of Qt's file list that shows when a file was last modified.
constexpr int kModifiedColumn = 3;

// Passes the file list through, writing the modified dates in the default locale.
class LocalDates : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  QVariant data(const QModelIndex& pIndex, int pRole) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (pRole != Qt::DisplayRole || pIndex.column() != kModifiedColumn || !files)
      return QSortFilterProxyModel::data(pIndex, pRole);
    const QDateTime modified = files->lastModified(mapToSource(pIndex));
    return modified.isValid() ? QLocale().toString(modified, QLocale::ShortFormat) : QString();
  }
};

}  // namespace

void DatesInInterfaceLanguage(QFileDialog& pDialog) { pDialog.setProxyModel(new LocalDates(&pDialog)); }

}  // namespace VireoStudio
