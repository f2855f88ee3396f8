/*
 * Builds the dialog's controls at fixed pixel positions, with one tab page for each way to
 * generate a duration. The constructor creates the frame first, then the method list and the tabs
 * inside it, and keeps the pointers AddTab hands back as the named field members. Qt's parent tree
 * owns the widgets, so the members are plain pointers that are not deleted here.
 */
#include "frmGenerationMethod.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <utility>

namespace {

using dialogs::TextItem;
using dialogs::TextKind;

template <class Control>
Control* Placed(Control* pControl, const char* pName, QRect pGeometry) {
  pControl->setObjectName(pName);
  pControl->setGeometry(pGeometry);
  return pControl;
}

// A tab page of fields, each under its label; answers the fields in their order.
std::vector<QLineEdit*> AddTab(QTabWidget& pTabs, const char* pKey, const char* pCaption,
                               std::initializer_list<std::pair<const char*, const char*>> pFields) {
  // The page has no parent until addTab below, which hands it to the tab widget; its labels and
  // fields are already its children and go with it.
  auto* page = new QWidget;
  std::vector<QLineEdit*> fields;
  int left = 8;
  for (const auto& [name, label] : pFields) {
    (new QLabel(label, page))->setGeometry(left, 4, 110, 16);
    auto* field = Placed(new QLineEdit("0,00", page), name, {left, 22, 70, 20});
    field->setAlignment(Qt::AlignRight);
    fields.push_back(field);
    left += 120;
  }
  const int index = pTabs.addTab(page, pCaption);
  // The key stays with the tab as data, apart from the caption, so a page can still be recognised
  // after its caption changes.
  pTabs.tabBar()->setTabData(index, pKey);
  return fields;
}

}  // namespace

frmGenerationMethod::frmGenerationMethod(QWidget* pParent)
    : FrameDialog("frmGenerationMethod", "Generation Method", QSize(273, 171), pParent) {
  panelMethods = Placed(new QFrame(this), "panelMethods", {2, 22, 268, 121});
  panelMethods->setFrameShape(QFrame::Panel);
  panelMethods->setFrameShadow(QFrame::Raised);
  lblMethod = Placed(new QLabel("Method", panelMethods), "lblMethod", {4, 2, 198, 16});
  cmbMethods = Placed(new QComboBox(panelMethods), "cmbMethods", {4, 18, 198, 20});
  ssTabMethods = Placed(new QTabWidget(panelMethods), "ssTabMethods", {4, 40, 260, 77});
  // The vector is a temporary, but the pointer copied out of it stays valid because the page owns
  // the field.
  pvDurationFixed = AddTab(*ssTabMethods, "Fixed", "Fixed", {{"pvDurationFixed", "Mean Value"}})[0];
  const auto normal =
      AddTab(*ssTabMethods, "Normal", "Normal Distribution",
             {{"pvAverageNormalValue", "Mean Value"}, {"pvDesviationNormalValue", "Standard Deviation"}});
  pvAverageNormalValue = normal[0];
  pvDesviationNormalValue = normal[1];
  const auto uniform = AddTab(*ssTabMethods, "Uniform", "Uniform Distribution",
                              {{"pvMinValueUniform", "Min Value"}, {"pvMaxValueUniform", "Max Value"}});
  pvMinValueUniform = uniform[0];
  pvMaxValueUniform = uniform[1];
  pvAverageValueExponential = AddTab(*ssTabMethods, "Exponential", "Exponential Distribution",
                                     {{"pvAverageValueExponential", "Mean Value"}})[0];
  cmdOk = Placed(new QPushButton("&Ok", this), "cmdOk", {104, 144, 83, 24});
  cmdCancel = Placed(new QPushButton("&Cancel", this), "cmdCancel", {187, 144, 83, 24});
  // Called last, when every control exists, and from here because a virtual call made in the base
  // constructor would not reach this class's TextItems.
  Form_Load();
}

std::vector<TextItem> frmGenerationMethod::TextItems() {
  return {{TextKind::Text, "lblMethod"},
          {TextKind::Tabs, "ssTabMethods"},
          {TextKind::Text, "cmdOk"},
          {TextKind::Text, "cmdCancel"}};
}
