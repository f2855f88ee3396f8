#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace VireoStudio {

// A control made with its name first, placed in its parent; the second form for the controls
// that show a caption (buttons, labels, check boxes).
template <class Control>
Control* Named(const char* pName, QWidget* pParent, const QRect& pPlace) {
  auto* control = new Control(pParent);
  control->setObjectName(pName);
  control->setGeometry(pPlace);
  return control;
}

template <class Control>
Control* Named(const char* pName, const QString& pCaption, QWidget* pParent, const QRect& pPlace) {
  auto* control = new Control(pCaption, pParent);
  control->setObjectName(pName);
  control->setGeometry(pPlace);
  return control;
}

}  // namespace VireoStudio
