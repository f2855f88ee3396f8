#pragma once

#include <string>

#include "wsdl_views.h"
#include "xml/xml.h"

namespace VireoWebCall {

// Reads the WSDL text of a stored definition whose messages are named "<class>.<method>", whose
// ports are the class with an 11-character suffix and whose bindings are "<class>ServiceBinding":
// fills the method tree, the parameter grid and the return-type and service-name boxes.
class WebServiceDef {
 public:
  std::string pubstrWsdlXml;
  std::string pubstrWsdlPath;
  std::string pubstrServiceName;
  std::string pubstrSelectedClass;
  std::string pubstrSelectedMethod;
  ParameterGrid* pubdtMethodsParameters = nullptr;
  ComponentTree* pubtvSoapComponent = nullptr;
  TextBox* pubtxtMethodReturnType = nullptr;
  TextBox* pubtxtWsdlServiceName = nullptr;

  void WebServiceMethodParametersInputLoad();
  void WebServiceClassLoad(const std::string& pstrWsdlXml, const std::string& pstrClassName = {},
                           const std::string& pstrMethodName = {});
  void WebServiceMethodsLoad(const xml::Node& pNodeWsdlDef, const std::string& pstrClassName,
                             ComponentNode& pobjParentBranch, bool pblnSelected = false,
                             const std::string& pstrMethodName = {});
};

}  // namespace VireoWebCall
