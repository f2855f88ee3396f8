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
  if (wasInside && pNow && !isInside) left_();
}

}  // namespace VireoStudio
