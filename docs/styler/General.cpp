#include "General.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>

#include "com/com_error.h"
#include "com/location.h"

namespace styler::General {

void AjustarColumnas(QTreeWidget* pList, bool pWithHeader) {
  com::WithLocation(" General.AjustarColumnas() ", [&] {
    if (!pList) com::Raise(com::kObjectNotSet);
    QHeaderView& header = *pList->header();
    // The tree widget keeps its content measure protected; the item view's is the same one.
    const QAbstractItemView& view = *pList;
    for (int column = 0; column < pList->columnCount(); ++column) {
      const int content = view.sizeHintForColumn(column);
      header.resizeSection(column, pWithHeader ? std::max(content, header.sectionSizeHint(column)) : content);
    }
  });
}

}  // namespace styler::General
