#pragma once

#include <QGroupBox>
#include <QIcon>
#include <QRect>
#include <QToolButton>
#include <QWidget>
#include <type_traits>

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

// A new control with a caption of a dialog (a label, a button, a check box, or a frame, whose
// caption is its title), made as MakeControl makes it.
template <class Control>
Control* MakeCaptioned(const char* pName, const char* pCaption, QWidget& pParent, const QRect& pGeometry) {
  auto* control = MakeControl<Control>(pName, pParent, pGeometry);
  if constexpr (std::is_base_of_v<QGroupBox, Control>)
    control->setTitle(pCaption);
  else
    control->setText(pCaption);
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
