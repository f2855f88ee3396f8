#pragma once

#include <QRect>
#include <QWidget>

namespace dialogs {

// A new control of a dialog on `pParent`: named first, so that no control is left unnamed, and
// placed at `pGeometry`.
template <class Control>
Control* MakeControl(const char* pName, QWidget& pParent, const QRect& pGeometry) {
  auto* control = new Control(&pParent);
  control->setObjectName(pName);
  control->setGeometry(pGeometry);
  return control;
}

}  // namespace dialogs
