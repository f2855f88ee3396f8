#pragma once

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QWidget;

namespace VireoWebCall {

class AttributeChoiceDelegate;

// The controls of the web-service wizards: five pages in a container without tabs (WSDL load,
// review, parameters, End Activity, proxy) and, around them, the hint, the progress bar and the
// Back, Next and Cancel buttons. Every control carries its wizard name as its objectName.
struct WizardPages {
  QFrame* panelDocumentation = nullptr;
  QLabel* lblDetails = nullptr;
  QLabel* lblMsg = nullptr;
  QStackedWidget* ssTabWizard = nullptr;
  QProgressBar* progbarWsdlLoad = nullptr;
  QTimer* timSoapLoadWsdl = nullptr;
  QPushButton* cmdBack = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdCancel = nullptr;
  // Page 1: the WSDL load.
  QFrame* panelWsdlLoad = nullptr;
  QLabel* lblWsdlUrl = nullptr;
  QLineEdit* txtWsdlUrl = nullptr;
  QPushButton* cmdLoad = nullptr;
  QPushButton* cmdBrowse = nullptr;
  QLabel* lblPrefijos = nullptr;
  QLineEdit* txtPrefijos = nullptr;
  QTreeWidget* tvSoapComponent = nullptr;
  // Page 2: the review.
  QFrame* panelWsdlData = nullptr;
  QLabel* lblWsdlUrl2 = nullptr;
  QLineEdit* txtWsdlUrl2 = nullptr;
  QLabel* lblService2 = nullptr;
  QLineEdit* txtServiceName2 = nullptr;
  QLabel* lblClass = nullptr;
  QLineEdit* txtClassName = nullptr;
  QLabel* lblMethod = nullptr;
  QLineEdit* txtMethodName = nullptr;
  QLabel* lblReturn = nullptr;
  QLineEdit* txtReturnType = nullptr;
  // Page 3: the parameters.
  QFrame* panelParameters = nullptr;
  QLabel* lblMethodName = nullptr;
  QLineEdit* txtMethodName3 = nullptr;
  QLabel* lblParameters = nullptr;
  QTableWidget* dtMethodsParameters = nullptr;
  AttributeChoiceDelegate* attributeChoices = nullptr;
  // Page 4: the End Activity option.
  QFrame* panelACE = nullptr;
  QCheckBox* chkACE = nullptr;
  QGroupBox* frameACE = nullptr;
  QLabel* lblMethodName2 = nullptr;
  QLineEdit* txtMethodName2 = nullptr;
  QLabel* lblReturnType = nullptr;
  QLineEdit* txtReturnType2 = nullptr;
  QLabel* lblKorvanAttribute = nullptr;
  QComboBox* pvAttributesReturn = nullptr;
  QLabel* lblMen1 = nullptr;
  QLabel* lblMen2 = nullptr;
  QLabel* lblMen3 = nullptr;
  // Page 5: the proxy.
  QFrame* panelSoapSetting = nullptr;
  QCheckBox* chkProxySetting = nullptr;
  QGroupBox* frameProxySetting = nullptr;
  QCheckBox* chkUseProxy = nullptr;
  QCheckBox* chkUseSSL = nullptr;
  QLabel* lblProxyServer = nullptr;
  QLineEdit* txtProxyServer = nullptr;
  QLabel* lblProxyPort = nullptr;
  QLineEdit* txtProxyPort = nullptr;
  QLabel* lblProxyUser = nullptr;
  QLineEdit* txtProxyUser = nullptr;
  QLabel* lblProxyPassword = nullptr;
  QLineEdit* txtProxyPassword = nullptr;
  QLabel* lblTimeOut = nullptr;
  QDoubleSpinBox* pvTimeOut = nullptr;
  QLabel* lblTimeOut2 = nullptr;
};

// Builds the controls on `pWindow` with their design-time texts, the first page shown.
void BuildWizardPages(QWidget& pWindow, WizardPages& pPages);

}  // namespace VireoWebCall
