#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "frame_dialog.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

// The layout the choices of a generation method share: a panel with the method list above one
// tab page per method, each page holding the method's fields side by side under their labels,
// and OK and Cancel below.
namespace dialogs {

// A dialog on the frame with the method area: the panel `panelMethods` holding the label
// `lblMethod`, the list `cmbMethods` and the tabs `ssTabMethods` (no pages yet), with `cmdOk`
// and `cmdCancel` below, in a window of 273 x 171 pixels.
class MethodDialog : public FrameDialog {
 public:
  QFrame* panelMethods;
  QLabel* lblMethod;
  QComboBox* cmbMethods;
  QTabWidget* ssTabMethods;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

 protected:
  MethodDialog(const char* pName, const QString& pCaption, QWidget* pParent);
};

// One field of a method page: its name, its label's design text and the label's name (none:
// the label is unnamed).
struct MethodField {
  const char* name;
  const char* label;
  const char* labelName = nullptr;
};

// Makes the control of one field on `page`.
using MethodFieldMaker = std::function<QWidget*(QWidget& page)>;

// Adds the page `pCaption` (its tab data `pKey`) with `pFields` made by `pMake`, placed and
// named; answers the fields in their order.
std::vector<QWidget*> AddMethodPage(QTabWidget& pTabs, const char* pKey, const char* pCaption,
                                    std::initializer_list<MethodField> pFields,
                                    const MethodFieldMaker& pMake);

}  // namespace dialogs
