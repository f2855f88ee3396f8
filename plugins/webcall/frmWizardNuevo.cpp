#include "frmWizardNuevo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "com/convert.h"

namespace VireoWebCall {

namespace {

std::string Text(const QLineEdit* pBox) { return pBox->text().toStdString(); }
QString Q(const std::string& pText) { return QString::fromStdString(pText); }

}  // namespace

frmWizardNuevo::frmWizardNuevo(kit::PluginState& pState, QWidget* pParent)
    : WebServiceWizard("frmWizardNuevo", pState, pParent) {
  reader_.pubtxtMethodReturnType = &returnTypeBox_;
  reader_.pubdtMethodsParameters = &grid_;
  reader_.pubtxtWsdlServiceName = &serviceNameBox_;
  Form_Load();
}

// One node per SOAP port of the service with the port's methods under it; an address that gives
// no service leaves the tree empty and the reader's reason is told, and again on Next.
void frmWizardNuevo::LoadWsdl(const std::string& pTyped) {
  reader_.strUrl = com::Trim(pTyped);
  tree_.nodes.clear();
  const std::string service = reader_.BuscarClasesWs();
  if (!com::Trim(service).empty()) tree_.nodes = reader_.PortNodes();
  blnDefLoadFromDispatcher = false;
  if (!reader_.lastFailure.empty()) ShowLoadFailure(reader_.failure);
}

// The method selected in the tree; its port becomes the class the calls go to.
std::string frmWizardNuevo::SelectedMethodNode() {
  for (int port = 0; port < tvSoapComponent->topLevelItemCount(); ++port) {
    const QTreeWidgetItem* node = tvSoapComponent->topLevelItem(port);
    for (int child = 0; child < node->childCount(); ++child)
      if (node->child(child)->isSelected()) {
        reader_.SelectedClass = node->text(0).toStdString();
        return node->child(child)->text(0).toStdString();
      }
  }
  return {};
}

// The service and class must be known (the class check, tested last, reports msgNoMethod) and
// a method node selected; then the method's return type is looked up and page 2 filled.
bool frmWizardNuevo::LeaveWsdlPage() {
  std::optional<std::string> failure;
  if (reader_.SelectedWebService.empty()) failure = msgNoServiceName;
  if (reader_.SelectedClass.empty()) failure = msgNoMethod;
  reader_.SelectedMethod.clear();
  reader_.Prefijos = Text(txtPrefijos);
  reader_.ReturnType.clear();
  reader_.SelectedMethod = SelectedMethodNode();
  if (com::Trim(reader_.SelectedMethod).empty()) {
    if (tvSoapComponent->topLevelItemCount() == 0 && StopForLoadFailure()) return false;
    ShowInformation(tvSoapComponent->topLevelItemCount() == 0 ? msgstrCargar : msgstrMetodo);
    return false;
  }
  if (failure) {
    ShowStop(*failure);
    return false;
  }
  reader_.BuscarParametrosRetorno();
  ReviewFill();
  return true;
}

void frmWizardNuevo::ReviewFill() {
  ReviewAddress(com::Trim(Text(txtWsdlUrl)));
  txtServiceName2->setText(Q(reader_.SelectedWebService));
  txtClassName->setText(Q(reader_.SelectedClass));
  for (QLineEdit* box : {txtMethodName, txtMethodName2, txtMethodName3})
    box->setText(Q(reader_.SelectedMethod));
  txtReturnType->setText(Q(reader_.ReturnType));
  txtReturnType2->setText(txtReturnType->text());
}

void frmWizardNuevo::MethodParametersLoad() {
  reader_.WebServiceMethodParametersInputLoad();
  ShowGrid();
  txtReturnType->setText(Q(returnTypeBox_.text));
}

// A method without a return type cannot end the activity with its result: the notes say so
// and the option's controls are disabled. A result that is no simple value cannot either.
void frmWizardNuevo::ReturnPageSetUp() {
  const bool returns = !com::Trim(reader_.ReturnType).empty();
  for (QLabel* note : {lblMen1, lblMen2, lblMen3}) note->setVisible(!returns);
  for (QWidget* control :
       std::initializer_list<QWidget*>{lblMethodName2, txtMethodName2, lblReturnType, txtReturnType2,
                                       lblKorvanAttribute, pvAttributesReturn})
    control->setEnabled(returns);
  ResultOptionSetUp(reader_.ReturnType);
}

// The parameters the reader found for the method, each from the first grid row of its name
// that still has one; the reference is released afterwards.
void frmWizardNuevo::ParametersRecord() {
  if (!oNodeMethodParameters) return;
  for (const xml::Node& parameter : oNodeMethodParameters.childNodes()) {
    if (parameter.nodeType() != xml::NodeType::Element) continue;
    const int row = RowNamed(parameter.getAttribute("name"));
    if (row < 0 || Cell(row, 0).empty()) continue;
    objDispScript.ParamAdd(Cell(row, 0), Cell(row, 1), Cell(row, 2), Cell(row, 3));
  }
  oNodeMethodParameters = xml::Node();
}

}  // namespace VireoWebCall
