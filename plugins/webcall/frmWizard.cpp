#include "frmWizard.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTreeWidget>
#include <chrono>
#include <optional>
#include <set>
#include <utility>

#include "com/com_error.h"
#include "com/convert.h"
#include "kit/PluginState.h"

namespace VireoWebCall {

namespace {

QString Q(const std::string& pText) { return QString::fromStdString(pText); }

// The one stand-alone wizard of the process.
QPointer<frmWizard>& SharedInstance() {
  static QPointer<frmWizard> instance;
  return instance;
}

// The state each shared wizard works on, to unload it with its engine.
const kit::PluginState*& SharedState() {
  static const kit::PluginState* state = nullptr;
  return state;
}

bool ListsMethods(const ComponentTree& pTree) {
  for (const ComponentNode& node : pTree.nodes)
    if (!node.children.empty()) return true;
  return false;
}

// The entries of `pItems` whose controls this wizard leaves alone.
template <class Item>
std::vector<Item> Without(std::vector<Item> pItems, const std::set<std::string>& pNames) {
  std::erase_if(pItems, [&](const Item& item) { return pNames.count(item.name) > 0; });
  return pItems;
}

}  // namespace

frmWizard::frmWizard(kit::PluginState& pState, QWidget* pParent)
    : WebServiceWizard("frmWizard", pState, pParent) {
  for (QWidget* control : std::initializer_list<QWidget*>{lblMen1, lblMen2, lblMen3})
    control->setVisible(false);
  chkUseProxy_Click(chkUseProxy->isChecked());
  connect(chkUseProxy, &QCheckBox::toggled, this, &frmWizard::chkUseProxy_Click);
  connect(tvSoapComponent, &QTreeWidget::itemClicked, this, &frmWizard::tvSoapComponent_NodeClick);
  Form_Load();
}

// A download still running is waited for, so that its thread never outlives the window.
// A download still running ends at once rather than holding the window's end.
frmWizard::~frmWizard() { cancel_->Cancel(); }

frmWizard& frmWizard::ShowShared(kit::PluginState& pState) {
  QPointer<frmWizard>& shared = SharedInstance();
  if (!shared) {
    auto* made = new frmWizard(pState);
    shared = made;
    SharedState() = &pState;
    connect(made, &QDialog::rejected, made, [made] {
      if (SharedInstance() == made) SharedInstance() = nullptr;
      made->deleteLater();
    });
  }
  shared->setModal(false);
  shared->show();
  shared->raise();
  return *shared;
}

frmWizard* frmWizard::Shared() { return SharedInstance().data(); }

void frmWizard::DropShared(const kit::PluginState& pState) {
  if (SharedState() != &pState) return;
  delete SharedInstance().data();
  SharedInstance() = nullptr;
  SharedState() = nullptr;
}

// The description of the address typed ("?WSDL" added when it has none) is read with its
// imports on a worker thread; the timer sees the end of the read.
void frmWizard::LoadWsdl(const std::string& pTyped) {
  blnDefLoadFromDispatcher = false;
  cancel_ = std::make_shared<soap::CancelFlag>();
  read_ = std::async(std::launch::async, [url = com::Trim(pTyped), cancel = cancel_] {
    return ReadWsdl(url, kWsdlTimeoutMs, cancel);
  });
}

bool frmWizard::WsdlLoadComplete() const {
  return !read_.valid() || read_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The description read goes to the definition reader, which lists the service's classes and
// their methods; a read that gave no service leaves the tree empty and its reason is told. The
// service and the method chosen from an earlier document are forgotten, so that page 1 never
// passes with a method the new tree does not show.
void frmWizard::WsdlLoadEnd() {
  const WsdlRead read = read_.valid() ? read_.get() : WsdlRead{};
  def_.pubstrWsdlPath = txtWsdlUrl->text().toStdString();
  def_.pubstrServiceName.clear();
  def_.pubstrSelectedClass.clear();
  def_.pubstrSelectedMethod.clear();
  const auto shown = qScopeGuard([this] {
    ShowTree();
    txtServiceName2->setText(Q(serviceNameBox_.text));
  });
  if (read.described) def_.WebServiceClassLoad(read.text, {}, {}, &read.description);
  // An older description lists its methods without a SOAP port; one that lists none gives no
  // service.
  if (read.reason.empty() || (read.described && ListsMethods(tree_))) return;
  def_.WebServiceClassLoad({});
  def_.pubstrServiceName.clear();
  ShowLoadFailure(read.failure);
}

// A method node names its class by its parent; a class node has none and selects nothing.
void frmWizard::tvSoapComponent_NodeClick(QTreeWidgetItem* pNode) {
  Reporting("tvSoapComponent_NodeClick", true, [&] {
    if (!pNode || !pNode->parent()) throw com::ComError(com::kObjectNotSet, "A class node names no method");
    def_.pubstrSelectedClass = pNode->parent()->text(0).toStdString();
    def_.pubstrSelectedMethod = pNode->text(0).toStdString();
    MethodParametersLoad();
  });
}

// The service and the method must be known (the later failing check is the one shown); then the
// review page shows what was chosen.
bool frmWizard::LeaveWsdlPage() {
  std::optional<std::string> failure;
  if (def_.pubstrServiceName.empty()) failure = msgNoServiceName;
  if (def_.pubstrSelectedMethod.empty()) failure = msgNoMethod;
  if (failure) {
    if (!def_.pubstrServiceName.empty() || !StopForLoadFailure()) ShowStop(*failure);
    return false;
  }
  ReviewAddress(txtWsdlUrl->text().toStdString());
  txtServiceName2->setText(Q(def_.pubstrServiceName));
  txtClassName->setText(Q(def_.pubstrSelectedClass));
  for (QLineEdit* box : {txtMethodName, txtMethodName2, txtMethodName3})
    box->setText(Q(def_.pubstrSelectedMethod));
  txtReturnType2->setText(txtReturnType->text());
  return true;
}

void frmWizard::MethodParametersLoad() {
  def_.WebServiceMethodParametersInputLoad();
  ShowGrid();
  txtReturnType->setText(Q(returnTypeBox_.text));
}

void frmWizard::MappingPageSetUp() { cmdNext->setText(Q(msgNext)); }

void frmWizard::ReturnPageSetUp() {
  cmdNext->setText(Q(msgNext));
  ResultOptionSetUp(txtReturnType2->text().toStdString());
}

void frmWizard::ParametersRecord() {
  for (int row = 0; row < dtMethodsParameters->rowCount(); ++row)
    if (!Cell(row, 0).empty()) objDispScript.ParamAdd(Cell(row, 0), Cell(row, 1), Cell(row, 2), Cell(row, 3));
}

// The grid keeps its own column captions and the prefixes and notes are not shown here.
std::vector<dialogs::TextItem> frmWizard::TextItems() {
  return Without(WebServiceWizard::TextItems(),
                 {"lblPrefijos", "msgstrCargar", "msgstrMetodo", "msgCol0", "msgCol1", "msgCol2", "msgCol3"});
}

// The End Activity frame, the grid, Browse and the two time-out labels keep their own colours.
std::vector<dialogs::ColourItem> frmWizard::ColourItems() {
  return Without(WebServiceWizard::ColourItems(),
                 {"frameACE", "dtMethodsParameters", "cmdBrowse", "lblTimeOut", "lblTimeOut2", "lblMen1",
                  "lblMen2", "lblMen3"});
}

void frmWizard::chkUseProxy_Click(bool pTicked) {
  for (QLineEdit* box : {txtProxyServer, txtProxyPort, txtProxyUser, txtProxyPassword})
    box->setEnabled(pTicked);
}

}  // namespace VireoWebCall
