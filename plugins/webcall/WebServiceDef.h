#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "soap/wsdl.h"
#include "wsdl_views.h"
#include "xml/xml.h"

namespace VireoWebCall {

// Reads the WSDL text of a stored definition by namespace: one class node per port, named as the
// port is (the class the calls go to), its methods from the binding "<class>ServiceBinding" of
// older descriptions (their ports are the class with an 11-character suffix) or else from the
// binding the port names; parameters from the message "<class>.<method>" of older descriptions,
// else from the operation's input. Fills the method tree, the parameter grid and the
// return-type and service-name boxes.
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
  // `pRead`: the description of `pstrWsdlXml` already read with its imports; none: it is read
  // from the text alone.
  void WebServiceClassLoad(const std::string& pstrWsdlXml, const std::string& pstrClassName = {},
                           const std::string& pstrMethodName = {}, const soap::WsdlDescription* pRead = nullptr);
  void WebServiceMethodsLoad(const xml::Node& pNodeWsdlDef, const std::string& pstrClassName,
                             ComponentNode& pobjParentBranch, bool pblnSelected = false,
                             const std::string& pstrMethodName = {});

 private:
  // The element children (name and type) of one message of the older layout.
  using MessageParts = std::vector<std::pair<std::string, std::string>>;

  // The port named `pName`, or the one whose older class name it is; none when there is none.
  const soap::WsdlPort* Port(const std::string& pName) const;
  // The message "<class>.<method>" (with `pSuffix`) of an older description, for any class name
  // the port stands for; none when there is none.
  const MessageParts* ClassMessage(const std::string& pPort, const std::string& pMethod,
                                   const std::string& pSuffix) const;
  // Reads what the parameter grid needs of the parsed `pWsdl`: the description (when it has
  // none yet and can be read) and the older layout's messages.
  void ReadMethods(const xml::Document& pWsdl);

  soap::WsdlDescription description_;
  // The messages whose names can be "<class>.<method>", by name (the first of a name holds).
  std::map<std::string, MessageParts> classMessages_;
  // True while description_ and classMessages_ are those of pubstrWsdlXml, so that choosing a
  // method does not parse the whole description again.
  bool read_ = false;
};

}  // namespace VireoWebCall
