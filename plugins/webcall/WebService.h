#pragma once

#include <memory>
#include <string>

#include "soap/cancel_flag.h"
#include "soap/wsdl.h"
#include "wsdl_views.h"
#include "xml/xml.h"

namespace VireoWebCall {

// The request parameters of the method chosen last, kept for the wizard's end step: an element
// with one child per parameter, each carrying the parameter's name in `name`.
inline xml::Node oNodeMethodParameters;

// Reads a web service's WSDL for the wizard: downloads it with its imports, names the service,
// lists its SOAP ports with their methods (those that cannot be called with the reason), finds a
// method's return type and fills the parameter grid. Every element is read by its namespace,
// whatever prefixes the document writes, in rpc, document/literal wrapped and bare style.
// `SelectedClass` is the port the calls go to.
class WebService {
 public:
  xml::Document WSXML;
  std::string strUrl;
  std::string SelectedWebService;
  std::string SelectedClass;
  std::string SelectedMethod;
  std::string ReturnType;
  ParameterGrid* pubdtMethodsParameters = nullptr;
  TextBox* pubtxtMethodReturnType = nullptr;
  std::string Prefijos;
  std::string ParametroRetorno;
  std::string cPrefijo;
  std::string SelectedPort;
  std::string pubstrSelectedClass;
  std::string pubstrSelectedMethod;
  TextBox* pubtxtWsdlServiceName = nullptr;
  // Why the last BuscarClasesWs found no service; "" after one that did.
  std::string lastFailure;
  // The memory its documents may take parsed, when passing it was why (WsdlRead::memoryLimit).
  int64_t lastMemoryLimit = 0;
  // The description the last BuscarClasesWs read.
  soap::WsdlDescription description;

  std::string BuscarMedotosWs(const std::string& PrefijosIngresados);
  std::string BuscarClasesWs();
  std::string BuscarParametrosWs();
  bool BuscarParametrosRetorno();
  void WebServiceMethodParametersInputLoad();
  bool ValidarSiEsProcedimiento(const std::string& NombreMetodo, const xml::Document& oDom,
                                const std::string& PrefijosIngresados);

  // The SOAP ports of the service found, each a class node with its methods below it.
  std::vector<ComponentNode> PortNodes() const;
  // Ends a download that is running, from the window that waits for it.
  void CancelDownload() { cancel_->Cancel(); }

 private:
  const soap::WsdlPort* SelectedPortRead() const;
  const soap::WsdlOperation* Operation(const std::string& method) const;

  std::shared_ptr<soap::CancelFlag> cancel_ = std::make_shared<soap::CancelFlag>();
};

}  // namespace VireoWebCall
