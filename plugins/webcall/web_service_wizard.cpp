#include "web_service_wizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <charconv>

#include "Encode.h"
#include "WebService.h"
#include "attribute_choice_delegate.h"
#include "cCustomize.h"
#include "cRobot.h"
#include "com/convert.h"
#include "dialog_ui.h"
#include "frmUDDIExplorer.h"
#include "kit/DeploymentKey.h"
#include "kit/General.h"
#include "kit/PluginState.h"
#include "kit/ScriptText.h"
#include "script_code_maker.h"
#include "soap/http_transport.h"
#include "ui/ui_services.h"

namespace VireoWebCall {

namespace {

constexpr const char* kNone = "[none]";
constexpr int kPageCount = 5;

std::string Text(const QLineEdit* pBox) { return pBox->text().toStdString(); }
QString Q(const std::string& pText) { return QString::fromStdString(pText); }

// The text of the element at `pPath` under `pNode`; "" when there is none.
std::string Value(const xml::Node& pNode, const char* pPath) {
  const xml::Node found = pNode ? pNode.selectSingleNode(pPath) : xml::Node();
  return found ? found.text() : std::string();
}

// The leading number of `pText` read locale-free; 0 when it starts with none.
double LeadingNumber(const std::string& pText) {
  const std::string text = com::Trim(pText);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The message `pMessage` with `pValue` in place of its "%1", or after it when it has none.
std::string Placed(const std::string& pMessage, const std::string& pValue) {
  if (pMessage.find("%1") == std::string::npos) return pMessage + " " + pValue;
  return kit::ScriptText::Fill(pMessage, {{"%1", pValue}});
}

bool HasAttributeChosen(const std::string& pCell) {
  const std::string attribute = com::Trim(pCell);
  return !attribute.empty() && com::LCase(attribute) != com::LCase(kNone);
}

// Shows `pText` in `pBox`, adding it as an item when the list lacks it.
void ChooseText(QComboBox& pBox, const std::string& pText) {
  if (pBox.findText(Q(pText)) < 0) pBox.addItem(Q(pText));
  pBox.setCurrentText(Q(pText));
}

}  // namespace

WebServiceWizard::WebServiceWizard(const char* pName, kit::PluginState& pState, QWidget* pParent)
    : FrameDialog(pName, "Web Service Wizard", QSize(600, 412), pParent),
      objDispScript(
          [this] {
            return kit::DeploymentKeyFile(dialogs::CurrentUiServices(), windowTitle().toStdString(),
                                          msgDeploymentKeyMade);
          },
          pState.strPathData),
      state_(pState),
      attributes_(&pState.oDataParser) {
  BuildWizardPages(*this, *this);
  def_.pubtvSoapComponent = &tree_;
  def_.pubdtMethodsParameters = &grid_;
  def_.pubtxtMethodReturnType = &returnTypeBox_;
  def_.pubtxtWsdlServiceName = &serviceNameBox_;
  connect(cmdNext, &QPushButton::clicked, this, &WebServiceWizard::cmdNext_Click);
  connect(cmdBack, &QPushButton::clicked, this, &WebServiceWizard::cmdBack_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &WebServiceWizard::reject);
  connect(cmdLoad, &QPushButton::clicked, this, &WebServiceWizard::cmdLoad_Click);
  connect(cmdBrowse, &QPushButton::clicked, this, &WebServiceWizard::cmdBrowse_Click);
  connect(timSoapLoadWsdl, &QTimer::timeout, this, &WebServiceWizard::timSoapLoadWsdl_Timer);
  connect(chkACE, &QCheckBox::toggled, this, &WebServiceWizard::chkACE_Click);
  connect(chkProxySetting, &QCheckBox::toggled, this, &WebServiceWizard::ProxySettingsEnable);
}

WebServiceWizard::~WebServiceWizard() = default;

void WebServiceWizard::reject() {
  CancelLoad();
  FrameDialog::reject();
}

// The rest of the start-up, after the texts: the method references of an earlier wizard are
// dropped, a language without "msgTitle" leaves the stop boxes the caption as title, the stored
// definition comes back into the pages and page 1's hint is shown.
void WebServiceWizard::LoadData() {
  Raising("Form_Load", [&] {
    oNodeMethodParameters = xml::Node();
    if (msgTitle == prefs::MissingText(state_.strLanguageId)) msgTitle.clear();
    lblMethodName->setText(lblMethodName2->text());
    for (int column = 0; column < 4; ++column)
      if (!msgCols_[column].empty())
        dtMethodsParameters->horizontalHeaderItem(column)->setText(Q(msgCols_[column]));
    DefinitionLoadData();
    lblMsg->setText(Q(msgWsdlLoad));
  });
}

std::optional<prefs::WindowTexts> WebServiceWizard::ReadTexts() const {
  return kit::General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, objectName().toStdString());
}

std::vector<dialogs::TextItem> WebServiceWizard::TextItems() {
  using dialogs::TextKind;
  std::vector<dialogs::TextItem> items;
  for (const char* name : {"lblClass",
                           "lblDetails",
                           "lblMethod",
                           "lblMethodName2",
                           "lblMsg",
                           "lblParameters",
                           "lblKorvanAttribute",
                           "lblProxyPassword",
                           "lblProxyPort",
                           "lblProxyServer",
                           "lblProxyUser",
                           "lblReturn",
                           "lblReturnType",
                           "lblService2",
                           "lblTimeOut",
                           "lblTimeOut2",
                           "lblWsdlUrl",
                           "lblWsdlUrl2",
                           "lblPrefijos",
                           "chkACE",
                           "chkProxySetting",
                           "chkUseProxy",
                           "chkUseSSL",
                           "cmdBack",
                           "cmdBrowse",
                           "cmdCancel",
                           "cmdLoad",
                           "cmdNext"})
    items.push_back({TextKind::Text, name});
  const std::pair<const char*, std::string*> messages[] = {{"msgWsdlLoad", &msgWsdlLoad},
                                                           {"msgReviewWsdlData", &msgReviewWsdlData},
                                                           {"msgMapParameters", &msgMapParameters},
                                                           {"msgACEDefine", &msgACEDefine},
                                                           {"msgInfoProxySetting", &msgInfoProxySetting},
                                                           {"msgFinish", &msgFinish},
                                                           {"msgNext", &msgNext},
                                                           {"msgNoServiceName", &msgNoServiceName},
                                                           {"msgNoMethod", &msgNoMethod},
                                                           {"msgNoWsdlUrl", &msgNoWsdlUrl},
                                                           {"msgNoClass", &msgNoClass},
                                                           {"msgstrCargar", &msgstrCargar},
                                                           {"msgstrMetodo", &msgstrMetodo},
                                                           {"msgNoReturnType", &msgNoReturnType},
                                                           {"msgNoService", &msgNoService},
                                                           {"msgDescriptionTooBig", &msgDescriptionTooBig},
                                                           {"msgObjectResult", &msgObjectResult},
                                                           {"msgNeedsValue", &msgNeedsValue},
                                                           {"msgTitle", &msgTitle},
                                                           {"msgDeploymentKeyMade", &msgDeploymentKeyMade},
                                                           {"msgCol0", &msgCols_[0]},
                                                           {"msgCol1", &msgCols_[1]},
                                                           {"msgCol2", &msgCols_[2]},
                                                           {"msgCol3", &msgCols_[3]}};
  for (const auto& [key, text] : messages) items.push_back({TextKind::Message, key, text});
  return items;
}

std::vector<dialogs::ColourItem> WebServiceWizard::ColourItems() {
  using dialogs::SkinColour;
  std::vector<dialogs::ColourItem> items;
  for (const dialogs::TextItem& item : TextItems())
    if (item.kind == dialogs::TextKind::Text) items.push_back({SkinColour::Font, item.name});
  for (const char* name : {"frameACE", "dtMethodsParameters", "lblMen1", "lblMen2", "lblMen3"})
    items.push_back({SkinColour::Font, name});
  for (const dialogs::ColourItem& font : std::vector(items))
    if (font.name.rfind("cmd", 0) != 0 || font.name == "cmdBrowse")
      items.push_back({SkinColour::Tab, font.name});
  for (const char* name : {"ssTabWizard", "frameProxySetting", "panelACE", "panelDocumentation",
                           "panelParameters", "panelSoapSetting", "panelWsdlData", "panelWsdlLoad"})
    items.push_back({SkinColour::Tab, name});
  for (const char* name : {"cmdCancel", "cmdBack", "cmdLoad", "cmdNext"})
    items.push_back({SkinColour::Button, name});
  return items;
}

int WebServiceWizard::CurrentPage() const { return ssTabWizard->currentIndex() + 1; }

void WebServiceWizard::Show(int pPage, const std::string& pHint) {
  ssTabWizard->setCurrentIndex(pPage - 1);
  lblMsg->setText(Q(pHint));
}

void WebServiceWizard::ShowStop(const std::string& pText) const {
  if (ui::UiServices* services = dialogs::CurrentUiServices())
    services->Inform(msgTitle.empty() ? windowTitle().toStdString() : msgTitle, pText, ui::Icon::Critical);
}

void WebServiceWizard::ShowInformation(const std::string& pText) const {
  if (ui::UiServices* services = dialogs::CurrentUiServices())
    services->Inform(windowTitle().toStdString(), pText, ui::Icon::Information);
}

void WebServiceWizard::ReviewAddress(const std::string& pAddress) {
  reviewedAddress_ = pAddress;
  txtWsdlUrl2->setText(Q(soap::UrlForMessages(pAddress)));
}

void WebServiceWizard::ShowLoadFailure(const std::string& pReason, int64_t pMemoryLimit) {
  const std::string reason =
      pMemoryLimit > 0 ? Placed(msgDescriptionTooBig, std::to_string(pMemoryLimit >> 20)) : pReason;
  loadFailure_ = Placed(msgNoService, reason);
  lblMsg->setText(Q(loadFailure_));
}

bool WebServiceWizard::StopForLoadFailure() const {
  if (loadFailure_.empty()) return false;
  ShowStop(loadFailure_);
  return true;
}

void WebServiceWizard::ResultOptionSetUp(const std::string& pReturnType) {
  const std::string type = com::Trim(pReturnType);
  const bool simple = !type.empty() && IsSimpleResultType(type);
  if (!simple) chkACE->setChecked(false);
  chkACE->setEnabled(simple);
  chkACE->setToolTip(simple ? QString() : Q(type.empty() ? msgNoReturnType : Placed(msgObjectResult, type)));
}

// Every parameter the call cannot go without has a default value or an attribute; the first
// that has neither is named, and the wizard stays on the page.
bool WebServiceWizard::LeaveParametersPage() const {
  const int rows = std::min(dtMethodsParameters->rowCount(), static_cast<int>(grid_.rows.size()));
  for (int row = 0; row < rows; ++row) {
    if (!grid_.rows[row].needsValue || !com::Trim(Cell(row, 3)).empty() || HasAttributeChosen(Cell(row, 2)))
      continue;
    ShowStop(Placed(msgNeedsValue, Cell(row, 0)));
    return false;
  }
  return true;
}

void WebServiceWizard::cmdNext_Click() {
  Reporting("cmdNext_Click", false, [&] {
    switch (CurrentPage()) {
      case 1:
        if (!LeaveWsdlPage()) return;
        cmdBack->setVisible(true);
        return Show(2, msgReviewWsdlData);
      case 2:
        if (!LeaveReviewPage()) return;
        Show(3, msgMapParameters);
        return MappingPageSetUp();
      case 3:
        if (!LeaveParametersPage()) return;
        Show(4, msgACEDefine);
        return ReturnPageSetUp();
      case 4:
        Show(5, msgInfoProxySetting);
        return cmdNext->setText(Q(msgFinish));
      default:
        Ok();
    }
  });
}

// Page 2's checks (the last failing one is shown), then the grid and the attribute lists of the
// method, unless they came from a stored definition. The builder's parameters (those of a
// stored definition) map the refilled rows of the same names again.
bool WebServiceWizard::LeaveReviewPage() {
  std::optional<std::string> failure;
  if (txtWsdlUrl->text().isEmpty()) failure = msgNoWsdlUrl;
  if (txtClassName->text().isEmpty()) failure = msgNoClass;
  if (txtMethodName->text().isEmpty()) failure = msgNoMethod;
  if (failure) {
    ShowStop(*failure);
    return false;
  }
  if (!blnDefLoadFromDispatcher) {
    AttributesListLoad();
    MethodParametersLoad();
    ParametersRestore(objDispScript.pubNodeDefMetParams);
    ReturnAttributesLoad();
  }
  return true;
}

void WebServiceWizard::cmdBack_Click() {
  const int page = CurrentPage();
  if (page < 2) return;
  if (page == 2) cmdBack->setVisible(false);
  const std::string* hints[] = {&msgWsdlLoad, &msgReviewWsdlData, &msgMapParameters, &msgACEDefine};
  Show(page - 1, BackShowsHint() ? *hints[page - 2] : lblMsg->text().toStdString());
  cmdNext->setText(Q(msgNext));
}

// The load runs while the waiting look is on, the timer ticking the progress bar meanwhile. A
// load that is over when LoadWsdl returns ends the look at once, so that a click made right after
// it reaches the buttons; one left running is ended by the timer; a failure ends it here.
void WebServiceWizard::cmdLoad_Click() {
  const std::string address = Text(txtWsdlUrl);
  // The reason of an earlier failure is no longer the page's word.
  loadFailure_.clear();
  lblMsg->setText(Q(msgWsdlLoad));
  const bool loaded = Reporting("cmdLoad_Click", true, [&] {
    Waiting(true);
    loading_ = true;
    LoadWsdl(address);
    ShowTree();
  });
  loading_ = false;
  if (!loaded || !WsdlLoadRunsOn()) Waiting(false);
}

void WebServiceWizard::Waiting(bool pOn) {
  if (pOn)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
  progbarWsdlLoad->setValue(0);
  progbarWsdlLoad->setVisible(pOn);
  for (QPushButton* button : {cmdBack, cmdNext, cmdLoad, cmdBrowse}) button->setEnabled(!pOn);
  if (pOn)
    timSoapLoadWsdl->start();
  else
    timSoapLoadWsdl->stop();
}

void WebServiceWizard::timSoapLoadWsdl_Timer() {
  Reporting("timSoapLoadWsdl_Timer", false, [&] {
    if (progbarWsdlLoad->value() >= 100) progbarWsdlLoad->setValue(0);
    progbarWsdlLoad->setValue(progbarWsdlLoad->value() + 1);
    if (loading_ || !WsdlLoadComplete()) return;
    timSoapLoadWsdl->stop();
    Waiting(false);
    WsdlLoadEnd();
  });
}

void WebServiceWizard::cmdBrowse_Click() {
  Reporting("cmdBrowse_Click", true, [&] {
    frmUDDIExplorer explorer(state_, this);
    explorer.ShowModal();
    if (!explorer.pubblnCancel) txtWsdlUrl->setText(Q(explorer.pubstrUDDIAddressSelected));
  });
}

void WebServiceWizard::chkACE_Click(bool pTicked) {
  frameACE->setEnabled(pTicked);
  pvAttributesReturn->setEnabled(pTicked);
}

void WebServiceWizard::ProxySettingsEnable(bool pEnabled) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{frameProxySetting, pvTimeOut, chkUseProxy, chkUseSSL})
    control->setEnabled(pEnabled);
}

std::vector<std::string> WebServiceWizard::AttributeIds() {
  std::vector<std::string> ids;
  xml::Document parsed;
  if (parsed.loadXML(attributes_.AttributesGet()) && parsed.documentElement())
    for (const xml::Node& child : parsed.documentElement().childNodes())
      if (child.nodeType() == xml::NodeType::Element) ids.push_back(child.text());
  return ids;
}

void WebServiceWizard::AttributesListLoad() {
  Raising("AttributesListLoad", [&] {
    QStringList choices{kNone};
    for (const std::string& id : AttributeIds()) choices << Q(id);
    attributeChoices->SetChoices(choices);
  });
}

// The chosen attribute stays chosen when the new list still holds it.
void WebServiceWizard::ReturnAttributesLoad() {
  Raising("ReturnAttributesLoad", [&] {
    const QString chosen = pvAttributesReturn->currentText();
    pvAttributesReturn->clear();
    pvAttributesReturn->addItem(kNone);
    for (const std::string& id : AttributeIds()) pvAttributesReturn->addItem(Q(id));
    if (pvAttributesReturn->findText(chosen) > 0) pvAttributesReturn->setCurrentText(chosen);
  });
}

void WebServiceWizard::ShowTree() {
  tvSoapComponent->clear();
  for (const ComponentNode& node : tree_.nodes) {
    auto* top = new QTreeWidgetItem(tvSoapComponent, {Q(node.text)});
    for (const ComponentNode& method : node.children) {
      // A method that cannot be called is listed with the reason, and cannot be chosen.
      auto* item = new QTreeWidgetItem(
          top, {Q(method.reason.empty() ? method.text : method.text + "  (" + method.reason + ")")});
      if (!method.reason.empty()) {
        item->setToolTip(0, Q(method.reason));
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
      }
      // A new item is not selected; only the chosen one goes through the selection, which costs
      // more than the item itself in a service of many methods.
      if (method.selected) item->setSelected(true);
    }
    if (node.selected && node.children.empty()) top->setSelected(true);
    top->setExpanded(true);
  }
}

void WebServiceWizard::ShowGrid() {
  dtMethodsParameters->setRowCount(0);
  dtMethodsParameters->setRowCount(static_cast<int>(grid_.rows.size()));
  for (int row = 0; row < dtMethodsParameters->rowCount(); ++row) {
    const ParameterRow& cells = grid_.rows[row];
    int column = 0;
    for (const std::string* text : {&cells.parameter, &cells.type, &cells.attribute, &cells.defaultValue}) {
      auto* item = new QTableWidgetItem(Q(*text));
      if (column < 2) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      dtMethodsParameters->setItem(row, column++, item);
    }
  }
}

std::string WebServiceWizard::Cell(int pRow, int pColumn) const {
  const QTableWidgetItem* item = dtMethodsParameters->item(pRow, pColumn);
  return item ? item->text().toStdString() : std::string();
}

int WebServiceWizard::RowNamed(const std::string& pName) const {
  for (int row = 0; row < dtMethodsParameters->rowCount(); ++row)
    if (Cell(row, 0) == pName) return row;
  return -1;
}

// Puts a stored definition back into the pages: the address, the tree and grid rebuilt from the
// stored WSDL text (and, where the wizard reviews it, page 1's checks and the review page), the
// parameters' mappings, the End Activity option and the proxy. A missing or broken definition
// leaves the pages empty.
void WebServiceWizard::DefinitionLoadData() {
  Raising("DefinitionLoadData", [&] {
    cRobot robot;
    robot.SetFreeDefinition(state_.oFreeDefinition);
    const std::string stored = robot.GetAdditionalDefinition();
    xml::Document parsed;
    if (!parsed.loadXML(stored) || !parsed.documentElement()) return;
    const xml::Node definition = parsed.documentElement();
    objDispScript.NodeRootValidate(stored);
    const xml::Node wsdl = definition.selectSingleNode("WebService/Wsdl");
    const xml::Node wsdlDocument = wsdl ? wsdl.firstChild() : xml::Node();
    const std::string className = Value(definition, "WebService/ClassName");
    const std::string method = Value(definition, "Method/Name");
    const bool ace = com::ToBoolean(Value(definition, "WebService/ACE"));
    txtWsdlUrl->setText(Q(Value(definition, "WebService/Path")));
    def_.pubstrWsdlPath = Text(txtWsdlUrl);
    def_.WebServiceClassLoad(wsdlDocument ? wsdlDocument.xml() : std::string(), className, method);
    def_.pubstrSelectedMethod = method;
    def_.pubstrSelectedClass = className;
    def_.WebServiceMethodParametersInputLoad();
    ShowTree();
    txtServiceName2->setText(Q(serviceNameBox_.text));
    txtReturnType->setText(Q(returnTypeBox_.text));
    if (ReviewsStoredDefinition()) LeaveWsdlPage();
    ParametersRestore(definition.selectSingleNode("Method/Parameters"));
    if (ace) {
      chkACE->setChecked(true);
      ChooseText(*pvAttributesReturn, Value(definition, "Method/Return/AtrId"));
    }
    ProxyRestore();
    blnDefLoadFromDispatcher = true;
    ssTabWizard->setCurrentIndex(0);
  });
}

// Each stored parameter's attribute and default value go to the first grid row of its name; no
// attribute shows as "[none]", as the drop-down offers it.
void WebServiceWizard::ParametersRestore(const xml::Node& pParameters) {
  if (pParameters) {
    for (const xml::Node& parameter : pParameters.childNodes()) {
      if (parameter.nodeType() != xml::NodeType::Element) continue;
      for (ParameterRow& row : grid_.rows) {
        if (row.parameter != Value(parameter, "Name")) continue;
        row.attribute = Value(parameter, "AtrId").empty() ? kNone : Value(parameter, "AtrId");
        row.defaultValue = Value(parameter, "DefValue");
        break;
      }
    }
  }
  ShowGrid();
}

void WebServiceWizard::ProxyRestore() {
  const xml::Node proxy = objDispScript.pubNodeDefProxy;
  const bool useProxy = com::ToBoolean(Value(proxy, "UseProxy"));
  const bool useSsl = com::ToBoolean(Value(proxy, "UseSSL"));
  if (!useProxy && !useSsl) return;
  chkProxySetting->setChecked(true);
  chkUseProxy->setChecked(useProxy);
  chkUseSSL->setChecked(useSsl);
  txtProxyServer->setText(Q(Value(proxy, "Server")));
  txtProxyPort->setText(Q(Value(proxy, "Port")));
  txtProxyUser->setText(Q(Value(proxy, "User")));
  txtProxyPassword->setText(Q(Encode(cCustomize().GetDeploymentKeyFile()).Decrypt(Value(proxy, "Password"))));
  pvTimeOut->setValue(LeadingNumber(Value(proxy, "Timeout")));
}

// The finish, from the last page only: the script is made before anything is handed over, so
// a failure leaves the wizard open on its last page.
bool WebServiceWizard::CheckAndWrite() {
  if (CurrentPage() != kPageCount) return false;
  EvalCode_ = EvalCodeMake();
  finished_ = true;
  return true;
}

// Records the pages in the builder and answers the script made from it. The End Activity
// option holds only for a method with a simple result, and a cleared proxy option stores the
// proxy off with empty texts.
std::string WebServiceWizard::EvalCodeMake() {
  return Raising("EvalCodeMake", [&] {
    const bool ace = chkACE->isChecked() && IsSimpleResultType(com::Trim(Text(txtReturnType2)));
    objDispScript.WebServicePropertiesSet(reviewedAddress_, def_.pubstrWsdlXml, false, ace,
                                          Text(txtServiceName2), Text(txtClassName), Text(txtMethodName2));
    objDispScript.WebServiceMethodReturnSet(Text(txtReturnType2),
                                            pvAttributesReturn->currentText().toStdString());
    const bool proxy = chkProxySetting->isChecked();
    const auto typed = [proxy](const QLineEdit* box) { return proxy ? Text(box) : std::string(); };
    objDispScript.WebServiceProxySettingsSet(proxy && chkUseProxy->isChecked(),
                                             proxy && chkUseSSL->isChecked(), typed(txtProxyServer),
                                             typed(txtProxyPort), typed(txtProxyUser),
                                             typed(txtProxyPassword), com::RoundToLong(pvTimeOut->value()));
    // A stored definition keeps the parameters of the method it was made for: only those of the
    // method chosen now, as the grid holds them, go into the script.
    objDispScript.ParamsClear();
    ParametersRecord();
    return objDispScript.MainEvalCodeMake();
  });
}

xml::Node WebServiceWizard::Definition() { return finished_ ? objDispScript.pubNodeDefinition : xml::Node(); }

void WebServiceWizard::Unload() {
  if (isVisible()) done(QDialog::Rejected);
  hide();
}

}  // namespace VireoWebCall
