#pragma once

#include <string>

#include "wsdl_views.h"
#include "xml/xml.h"

namespace VireoWebCall {

// The request sequence of the method chosen last, kept for the wizard's end step.
inline xml::Node oNodeMethodParameters;

// Reads a document/literal web service's WSDL for the wizard: downloads it, names the service,
// lists the methods that return a typed result, finds a method's return type and fills the
// parameter grid. Schema prefixes are tried as the user typed them; nothing is resolved to a
// namespace.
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

  std::string BuscarMedotosWs(const std::string& PrefijosIngresados);
  std::string BuscarClasesWs();
  std::string BuscarParametrosWs();
  bool BuscarParametrosRetorno();
  void WebServiceMethodParametersInputLoad();
  bool ValidarSiEsProcedimiento(const std::string& NombreMetodo, const xml::Document& oDom,
                                const std::string& PrefijosIngresados);

 private:
  std::string ResponseType(const xml::Document& oDom, const std::string& method,
                           const std::string& prefix) const;
};

}  // namespace VireoWebCall
