/*
 * Pairs each override cursor pushed on Qt's application-wide stack with one matching restore.
 */
#include "busy_pointer.h"

#include <QApplication>

namespace VireoStudio {

void BusyPointer::Show(bool pBusy) {
  if (pBusy == shown_) return;
  shown_ = pBusy;
  if (shown_)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace VireoStudio
