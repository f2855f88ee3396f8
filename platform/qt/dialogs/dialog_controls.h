#pragma once

#include <QIcon>
#include <QRect>
#include <QToolButton>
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

// A new icon-only tool button of a dialog's tool strip, flat until the mouse is over it.
inline QToolButton* MakeToolButton(const char* pName, QWidget& pParent, const QRect& pGeometry,
                                   const QIcon& pPicture) {
  auto* button = MakeControl<QToolButton>(pName, pParent, pGeometry);
  button->setIcon(pPicture);
  button->setAutoRaise(true);
  return button;
}

}  // namespace dialogs
