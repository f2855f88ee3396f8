/*
 * Builds the controls of the web-service wizards and leaves a pointer to each in the WizardPages
 * it is given. BuildWizardPages makes the message strip and the page stack, then calls one builder
 * per page, then adds the progress bar, the buttons and the timer. Each builder adds its page to
 * the stack and places its controls at fixed pixel positions relative to the page or the group box
 * holding them. The order of the builder calls sets the page numbers, and the starting state set
 * here is page one shown, Back hidden and the option frames disabled.
 */
#include "wizard_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include "attribute_choice_delegate.h"
#include "dialog_controls.h"

namespace VireoWebCall {

namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;

// The strip and the stack both start at x 8, so their right edge is 8 + 584 = 592, where the
// Cancel button also ends (504 + 88). The stack runs from y 78 to 78 + 292 = 370, which leaves 8
// pixels above the buttons at 378. A change here means moving those controls too.
constexpr int kPageWidth = 584;
constexpr int kPageHeight = 292;

// Needs ssTabWizard to exist already, as both the parent and the stack that takes the page.
// addWidget appends, so the first call gives index 0 and the fifth index 4. No geometry is set
// because the stack sizes its pages.
QFrame* Page(const char* pName, WizardPages& pPages) {
  auto* page = new QFrame(pPages.ssTabWizard);
  page->setObjectName(pName);
  page->setFrameShape(QFrame::StyledPanel);
  page->setAutoFillBackground(true);
  pPages.ssTabWizard->addWidget(page);
  return page;
}

// A label with its box to the right, on the row at `y`.
QLineEdit* LabelledBox(QWidget& pParent, QLabel*& pLabel, const char* pLabelName, const char* pCaption,
                       const char* pBoxName, int y) {
  // The label goes back through the reference and the box as the result. The label starts 3 pixels
  // lower to line up with the text of the taller box. The box ends at 148 + 420 = 568, which suits
  // a page 584 wide but not a group box of 556; callers using a frame must narrow it.
  pLabel = MakeCaptioned<QLabel>(pLabelName, pCaption, pParent, QRect(12, y + 3, 130, 18));
  return MakeControl<QLineEdit>(pBoxName, pParent, QRect(148, y, 420, 22));
}

void BuildLoadPage(WizardPages& p) {
  QFrame& page = *(p.panelWsdlLoad = Page("panelWsdlLoad", p));
  p.lblWsdlUrl = MakeCaptioned<QLabel>("lblWsdlUrl", "WSDL Url", page, QRect(12, 10, 100, 18));
  p.txtWsdlUrl = MakeControl<QLineEdit>("txtWsdlUrl", page, QRect(12, 30, 380, 22));
  p.cmdLoad = MakeCaptioned<QPushButton>("cmdLoad", "Load", page, QRect(400, 29, 80, 24));
  p.cmdBrowse = MakeCaptioned<QPushButton>("cmdBrowse", "Browse", page, QRect(488, 29, 80, 24));
  p.lblPrefijos = MakeCaptioned<QLabel>("lblPrefijos", "Prefijos (Cada prefijo debe ir separado por coma)",
                                        page, QRect(12, 60, 380, 18));
  p.txtPrefijos = MakeControl<QLineEdit>("txtPrefijos", page, QRect(12, 80, 380, 22));
  p.txtPrefijos->setText("xsd,xsi,xs,s");
  // The reader finds the schema's types by their namespaces, whatever prefixes the description
  // gives them: the prefixes are kept as they always were but no longer asked for.
  p.lblPrefijos->setVisible(false);
  // These two must stay hidden while the tree is where it is: it starts at y 60 and covers the
  // same area. The text set above can still be read from the hidden box.
  p.txtPrefijos->setVisible(false);
  p.tvSoapComponent = MakeControl<QTreeWidget>("tvSoapComponent", page, QRect(12, 60, 556, 220));
  p.tvSoapComponent->setHeaderHidden(true);
  p.tvSoapComponent->setSelectionMode(QAbstractItemView::SingleSelection);
}

void BuildReviewPage(WizardPages& p) {
  QFrame& page = *(p.panelWsdlData = Page("panelWsdlData", p));
  p.txtWsdlUrl2 = LabelledBox(page, p.lblWsdlUrl2, "lblWsdlUrl2", "WSDL Url", "txtWsdlUrl2", 16);
  p.txtServiceName2 = LabelledBox(page, p.lblService2, "lblService2", "Service", "txtServiceName2", 48);
  p.txtClassName = LabelledBox(page, p.lblClass, "lblClass", "Class", "txtClassName", 80);
  p.txtMethodName = LabelledBox(page, p.lblMethod, "lblMethod", "Method", "txtMethodName", 112);
  p.txtReturnType = LabelledBox(page, p.lblReturn, "lblReturn", "Return Type", "txtReturnType", 144);
  // The address is stored as it was loaded; the box shows it with a password hidden.
  p.txtWsdlUrl2->setReadOnly(true);
}

void BuildParametersPage(WizardPages& p) {
  QFrame& page = *(p.panelParameters = Page("panelParameters", p));
  p.txtMethodName3 = LabelledBox(page, p.lblMethodName, "lblMethodName", "Method Name", "txtMethodName3", 12);
  p.txtMethodName3->setReadOnly(true);
  p.lblParameters = MakeCaptioned<QLabel>("lblParameters", "Parameters", page, QRect(12, 44, 200, 18));
  p.dtMethodsParameters = MakeControl<QTableWidget>("dtMethodsParameters", page, QRect(12, 64, 556, 216));
  // The columns must exist before the labels are set, since Qt drops labels beyond the current
  // column count.
  p.dtMethodsParameters->setColumnCount(4);
  p.dtMethodsParameters->setHorizontalHeaderLabels({"Name", "DataType", "Attribute", "Default"});
  p.dtMethodsParameters->horizontalHeader()->setStretchLastSection(true);
  p.dtMethodsParameters->verticalHeader()->setVisible(false);
  p.attributeChoices = new AttributeChoiceDelegate(p.dtMethodsParameters);
  // The single choice stands until the attribute list is loaded; the return page's drop-down
  // starts with the same entry.
  p.attributeChoices->SetChoices({"[none]"});
  // Columns count from 0, so 2 is "Attribute". The table does not take ownership of a delegate set
  // this way.
  p.dtMethodsParameters->setItemDelegateForColumn(2, p.attributeChoices);
}

void BuildReturnPage(WizardPages& p) {
  QFrame& page = *(p.panelACE = Page("panelACE", p));
  p.chkACE = MakeCaptioned<QCheckBox>("chkACE", "End Activity ...", page, QRect(12, 10, 556, 20));
  p.frameACE = MakeControl<QGroupBox>("frameACE", page, QRect(12, 36, 556, 126));
  QGroupBox& frame = *p.frameACE;
  p.txtMethodName2 =
      LabelledBox(frame, p.lblMethodName2, "lblMethodName2", "Method Name", "txtMethodName2", 16);
  p.txtReturnType2 =
      LabelledBox(frame, p.lblReturnType, "lblReturnType", "Return Type", "txtReturnType2", 50);
  // Narrows the boxes to fit the frame: 148 + 396 = 544 leaves a margin of 12 inside its 556,
  // where the default width would be cut off at the right.
  p.txtMethodName2->setGeometry(148, 16, 396, 22);
  p.txtReturnType2->setGeometry(148, 50, 396, 22);
  p.txtMethodName2->setReadOnly(true);
  p.txtReturnType2->setReadOnly(true);
  p.lblKorvanAttribute =
      MakeCaptioned<QLabel>("lblKorvanAttribute", "KORVAN Attribute", frame, QRect(12, 87, 130, 18));
  p.pvAttributesReturn = MakeControl<QComboBox>("pvAttributesReturn", frame, QRect(148, 84, 396, 22));
  p.pvAttributesReturn->addItem("[none]");
  // Disabling the frame disables everything in it. chkACE is a child of the page, not of the
  // frame, so it stays usable.
  p.frameACE->setEnabled(false);
  // One message split over three labels 20 pixels apart. A QLabel does not wrap unless told to, so
  // each part has to fit its own line.
  p.lblMen1 = MakeCaptioned<QLabel>("lblMen1", "No se encontro parametro de retorno del web service.", page,
                                    QRect(12, 176, 556, 18));
  p.lblMen2 =
      MakeCaptioned<QLabel>("lblMen2", "Por esta razon no se puede realizar un End Activity, ya que no es",
                            page, QRect(12, 196, 556, 18));
  p.lblMen3 = MakeCaptioned<QLabel>("lblMen3", "posible obtener un valor del web service para el atributo",
                                    page, QRect(12, 216, 556, 18));
}

void BuildProxyPage(WizardPages& p) {
  QFrame& page = *(p.panelSoapSetting = Page("panelSoapSetting", p));
  p.chkProxySetting =
      MakeCaptioned<QCheckBox>("chkProxySetting", "Use Proxy Setting ...", page, QRect(12, 10, 300, 20));
  p.frameProxySetting = MakeControl<QGroupBox>("frameProxySetting", page, QRect(12, 36, 556, 240));
  QGroupBox& frame = *p.frameProxySetting;
  p.chkUseProxy = MakeCaptioned<QCheckBox>("chkUseProxy", "Use Proxy", frame, QRect(12, 12, 160, 20));
  p.chkUseSSL = MakeCaptioned<QCheckBox>("chkUseSSL", "Use SSL", frame, QRect(180, 12, 160, 20));
  p.txtProxyServer = LabelledBox(frame, p.lblProxyServer, "lblProxyServer", "Server", "txtProxyServer", 42);
  p.txtProxyPort = LabelledBox(frame, p.lblProxyPort, "lblProxyPort", "Port", "txtProxyPort", 74);
  p.txtProxyUser = LabelledBox(frame, p.lblProxyUser, "lblProxyUser", "User", "txtProxyUser", 106);
  p.txtProxyPassword =
      LabelledBox(frame, p.lblProxyPassword, "lblProxyPassword", "Password", "txtProxyPassword", 138);
  // The same narrowing as on the return page; each box keeps the row LabelledBox gave it.
  for (QLineEdit* box : {p.txtProxyServer, p.txtProxyPort, p.txtProxyUser, p.txtProxyPassword})
    box->setGeometry(148, box->y(), 396, 22);
  // Masks only what is displayed; text() still returns the password as typed.
  p.txtProxyPassword->setEchoMode(QLineEdit::Password);
  p.lblTimeOut = MakeCaptioned<QLabel>("lblTimeOut", "Time Out", frame, QRect(12, 173, 130, 18));
  p.pvTimeOut = MakeControl<QDoubleSpinBox>("pvTimeOut", frame, QRect(148, 170, 100, 22));
  // In seconds, so the upper limit is one day; the spin box clamps values outside the range. 0 has
  // to stay allowed, as the label beside it offers it for the server's default.
  p.pvTimeOut->setRange(0, 86400);
  p.pvTimeOut->setDecimals(2);
  p.lblTimeOut2 = MakeCaptioned<QLabel>("lblTimeOut2", "(Seconds, 0: Default Server Value)", frame,
                                        QRect(256, 173, 290, 18));
  p.frameProxySetting->setEnabled(false);
}

}  // namespace

// Call it once per window: another call would add a second stack and timer, and p would then point
// only to the new ones. The stack has to be made before the page builders run, and their order
// must match the page numbers the wizard uses.
void BuildWizardPages(QWidget& pWindow, WizardPages& p) {
  p.panelDocumentation = MakeControl<QFrame>("panelDocumentation", pWindow, QRect(8, 28, kPageWidth, 44));
  p.panelDocumentation->setFrameShape(QFrame::StyledPanel);
  p.panelDocumentation->setAutoFillBackground(true);
  p.lblDetails = MakeCaptioned<QLabel>("lblDetails", "WSDL Structure", *p.panelDocumentation,
                                       QRect(8, 4, kPageWidth - 16, 16));
  p.lblMsg = MakeControl<QLabel>("lblMsg", *p.panelDocumentation, QRect(8, 22, kPageWidth - 16, 18));
  p.ssTabWizard = MakeControl<QStackedWidget>("ssTabWizard", pWindow, QRect(8, 78, kPageWidth, kPageHeight));
  BuildLoadPage(p);
  BuildReviewPage(p);
  BuildParametersPage(p);
  BuildReturnPage(p);
  BuildProxyPage(p);
  p.ssTabWizard->setCurrentIndex(0);
  p.progbarWsdlLoad = MakeControl<QProgressBar>("progbarWsdlLoad", pWindow, QRect(8, 382, 200, 14));
  p.progbarWsdlLoad->setRange(0, 100);
  p.progbarWsdlLoad->setTextVisible(false);
  p.progbarWsdlLoad->hide();
  p.cmdBack = MakeCaptioned<QPushButton>("cmdBack", "<< &Back", pWindow, QRect(316, 378, 88, 25));
  // The first page has none before it to go back to.
  p.cmdBack->hide();
  p.cmdNext = MakeCaptioned<QPushButton>("cmdNext", "&Next >>", pWindow, QRect(410, 378, 88, 25));
  p.cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", pWindow, QRect(504, 378, 88, 25));
  // The window is the parent and deletes the timer with itself. Setting the interval does not
  // start it; once started it fires every 100 ms, about ten times a second, which bounds how late
  // the end of a running load is noticed.
  p.timSoapLoadWsdl = new QTimer(&pWindow);
  p.timSoapLoadWsdl->setObjectName("timSoapLoadWsdl");
  p.timSoapLoadWsdl->setInterval(100);
}

}  // namespace VireoWebCall
