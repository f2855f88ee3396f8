/*
 * Builds the fixed layout of a method dialog in its constructor, and lets the dialog add its pages
 * afterwards, one AddMethodPage call for each method.
 */
#include "method_pages.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace dialogs {

namespace {

template <class Control>
Control* Placed(Control* pControl, const char* pName, QRect pGeometry) {
  // A null name leaves the control unnamed, as for a MethodField without a labelName.
  if (pName != nullptr) pControl->setObjectName(pName);
  pControl->setGeometry(pGeometry);
  return pControl;
}

}  // namespace

MethodDialog::MethodDialog(const char* pName, const QString& pCaption, QWidget* pParent)
    : FrameDialog(pName, pCaption, QSize(285, 171), pParent) {
  // Geometries are relative to the parent, so the controls created on this panel count from its
  // corner, not the window's.
  panelMethods = Placed(new QFrame(this), "panelMethods", {2, 22, 280, 121});
  panelMethods->setFrameShape(QFrame::Panel);
  panelMethods->setFrameShadow(QFrame::Raised);
  lblMethod = Placed(new QLabel("Method", panelMethods), "lblMethod", {4, 2, 198, 16});
  cmbMethods = Placed(new QComboBox(panelMethods), "cmbMethods", {4, 18, 198, 20});
  ssTabMethods = Placed(new QTabWidget(panelMethods), "ssTabMethods", {4, 40, 272, 77});
  // The method list chooses the page; a row of four captions would not fit the panel.
  ssTabMethods->tabBar()->hide();
  cmdOk = Placed(new QPushButton("&Ok", this), "cmdOk", {116, 144, 83, 24});
  cmdCancel = Placed(new QPushButton("&Cancel", this), "cmdCancel", {199, 144, 83, 24});
}

std::vector<QWidget*> AddMethodPage(QTabWidget& pTabs, const char* pKey, const char* pCaption,
                                    std::initializer_list<MethodField> pFields,
                                    const MethodFieldMaker& pMake) {
  // Created without a parent; addTab below hands the page, with its labels and fields, to the tab
  // widget.
  auto* page = new QWidget;
  std::vector<QWidget*> fields;
  int left = 8;
  for (const MethodField& field : pFields) {
    Placed(new QLabel(field.label, page), field.labelName, {left, 4, 126, 16});
    fields.push_back(Placed(pMake(*page), field.name, {left, 22, 70, 20}));
    // Columns start at 8, 138 and 268; in the 272-pixel tabs of MethodDialog two fields fit, the
    // second label ending at 264.
    left += 130;
  }
  const int index = pTabs.addTab(page, pCaption);
  pTabs.tabBar()->setTabData(index, pKey);
  return fields;
}

}  // namespace dialogs
