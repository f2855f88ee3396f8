#include "panel_focus_watch.h"

#include <QApplication>
#include <QWidget>

namespace VireoStudio {

PanelFocusWatch::PanelFocusWatch(QWidget& panel, std::function<void()> left)
    : QObject(&panel), panel_(panel), left_(std::move(left)) {
  connect(qApp, &QApplication::focusChanged, this, &PanelFocusWatch::FocusChanged);
}

void PanelFocusWatch::FocusChanged(QWidget* pOld, QWidget* pNow) {
  const bool wasInside = pOld && (pOld == &panel_ || panel_.isAncestorOf(pOld));
  const bool isInside = pNow && (pNow == &panel_ || panel_.isAncestorOf(pNow));
  // A box or a pop-up the panel's command opens takes the focus to a window of its own: the
  // user has not turned from the panel then.
  if (wasInside && pNow && !isInside && pNow->window() == panel_.window()) left_();
}

}  // namespace VireoStudio
