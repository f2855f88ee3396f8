#include "DspScriptXml.h"

#include <initializer_list>
#include <utility>

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "kit/XmlFncs.h"
#include "parsed_element.h"

namespace VireoWebCall {

namespace {

using kit::XmlFncs::Data;

// One element of the empty skeleton with the value a new definition holds.
struct Default {
  const char* name;
  const char* value;
};

constexpr std::initializer_list<Default> kWebServiceDefaults = {
    {"Path", ""}, {"Wsdl", ""}, {"LoadFromPath", "0"}, {"ClassName", ""}, {"ServiceName", ""}, {"ACE", "0"}};
constexpr std::initializer_list<Default> kReturnDefaults = {{"Type", ""}, {"AtrId", ""}, {"DefValue", ""}};
constexpr std::initializer_list<Default> kProxyDefaults = {
    {"UseProxy", "0"}, {"UseSSL", "0"},  {"Server", ""},  {"Port", ""},
    {"User", ""},      {"Password", ""}, {"Timeout", "0"}};

// "ÿÿÿ" in UTF-8: three U+00FF characters, which older definitions write for "no attribute".
constexpr const char* kNoAttribute = "\xC3\xBF\xC3\xBF\xC3\xBF";

xml::Node Element(const xml::Node& parent, const char* name, const std::string& value = "") {
  return kit::XmlFncs::xmlMakeAndAddElement(parent, name, value, Data::Text);
}

// A new element `name` under `parent` holding the children of `defaults`.
xml::Node Container(const xml::Node& parent, const char* name, std::initializer_list<Default> defaults) {
  const xml::Node container = Element(parent, name);
  for (const Default& child : defaults) Element(container, child.name, child.value);
  return container;
}

// `node`, which must be bound.
const xml::Node& Bound(const xml::Node& node) {
  if (!node) com::Raise(com::kObjectNotSet);
  return node;
}

// The child element `name` of the bound `parent`; raises 91 when either is missing.
xml::Node Child(const xml::Node& parent, const char* name) {
  return Bound(Bound(parent).selectSingleNode(name));
}

// Replaces the value of `parent/name` by `value`, kept as text.
void Put(const xml::Node& parent, const char* name, const std::string& value) {
  kit::XmlFncs::xmlAddCDATA(Child(parent, name), value);
}

const char* Flag(bool value) { return value ? "1" : "0"; }

// The attribute id as stored: "" for the ids that mean no attribute.
std::string AttributeId(const std::string& id) {
  return com::LCase(id) == "[none]" || id == kNoAttribute ? std::string() : id;
}

// The first `Parameter` under `parameters` whose name is `name`, compared as text.
xml::Node ParameterNamed(const xml::Node& parameters, const std::string& name) {
  for (const xml::Node& child : parameters.childNodes())
    if (child.nodeName() == "Parameter" && kit::XmlFncs::xmlNodeValueGet(child, "Name") == name) return child;
  return {};
}

}  // namespace

DspScriptXml::DspScriptXml(kit::DeploymentKeySource pDeploymentKey, std::string pPathData)
    : deploymentKey_(std::move(pDeploymentKey)), pathData_(std::move(pPathData)) {}

ScriptCodeMaker DspScriptXml::Maker() const { return ScriptCodeMaker(pathData_, Bound(pubNodeRoot)); }

std::string DspScriptXml::ParamEvalCodeMake(const std::string& pstrParName, const std::string& pstrParType,
                                            const std::string& pstrParAtrId,
                                            const std::string& pstrParDefValue) const {
  return Maker().ParamEvalCodeMake(pstrParName, pstrParType, pstrParAtrId, pstrParDefValue);
}

std::string DspScriptXml::WebServiceCallEvalCodeMake() const { return Maker().WebServiceCallEvalCodeMake(); }

std::string DspScriptXml::WebServiceAceEvalCodeMake() const { return Maker().WebServiceAceEvalCodeMake(); }

std::string DspScriptXml::MainEvalCodeMake() const { return Maker().MainEvalCodeMake(); }

void DspScriptXml::NodeRootValidate(const std::string& pstrDefinition) {
  com::WithLocation(" DspScriptXml.NodeRootValidate() ", [&] {
    if (!pubNodeRoot) Bind(pstrDefinition);
  });
}

void DspScriptXml::Bind(const std::string& definition) {
  xml::Document dom;
  const xml::Node root = dom.setDocumentElement(dom.createElement("Script"));
  Element(root, "Language");
  Element(root, "EvalCode");
  xml::Node bound;
  if (definition.empty()) {
    bound = Element(root, "Definition");
    Container(bound, "WebService", kWebServiceDefaults);
    const xml::Node method = Element(bound, "Method");
    Element(method, "Name");
    Element(method, "Parameters");
    Container(method, "Return", kReturnDefaults);
    Container(bound, "Proxy", kProxyDefaults);
  } else {
    bound = root.appendChild(dom.importNode(ParsedElement(definition), true));
  }
  const xml::Node method = Child(bound, "Method");
  pubNodeDefinition = bound;
  pubNodeDefWebSrv = bound.selectSingleNode("WebService");
  pubNodeDefMethod = method;
  pubNodeDefMetParams = method.selectSingleNode("Parameters");
  pubNodeDefMetReturn = method.selectSingleNode("Return");
  pubNodeDefProxy = bound.selectSingleNode("Proxy");
  pubNodeRoot = root;
}

void DspScriptXml::ParamsClear() {
  com::WithLocation(" DspScriptXml.ParamsClear() ", [&] {
    NodeRootValidate();
    const xml::Node& parameters = Bound(pubNodeDefMetParams);
    for (const xml::Node& parameter : parameters.selectNodes("Parameter")) parameters.removeChild(parameter);
  });
}

void DspScriptXml::ParamAdd(const std::string& pstrParName, const std::string& pstrParType,
                            const std::string& pstrParAtrId, const std::string& pstrParDefValue) {
  com::WithLocation(" DspScriptXml.ParamAdd() ", [&] {
    NodeRootValidate();
    const std::string atrId = AttributeId(pstrParAtrId);
    // The pieces are made first, so that a name the script cannot take stores nothing: the new
    // parameter's, and those of the others whose script names the change moves.
    const bool pieces = !pathData_.empty() && !pstrParName.empty();
    const std::string piece =
        pieces ? ParamEvalCodeMake(pstrParName, pstrParType, atrId, pstrParDefValue) : "";
    const std::vector<ScriptCodeMaker::Renewal> renewals =
        pieces ? Maker().PiecesMovedByAdding(pstrParName) : std::vector<ScriptCodeMaker::Renewal>();
    const xml::Node& parameters = Bound(pubNodeDefMetParams);
    if (const xml::Node replaced = ParameterNamed(parameters, pstrParName)) parameters.removeChild(replaced);
    if (pstrParName.empty()) return;
    const xml::Node parameter = Element(parameters, "Parameter");
    Element(parameter, "Name", pstrParName);
    Element(parameter, "Type", pstrParType);
    Element(parameter, "AtrId", atrId);
    Element(parameter, "DefValue", pstrParDefValue);
    Element(parameter, "EvalCode", piece);
    for (const ScriptCodeMaker::Renewal& renewal : renewals) {
      if (const xml::Node code = renewal.parameter.selectSingleNode("EvalCode"))
        kit::XmlFncs::xmlAddCDATA(code, renewal.piece);
      else
        Element(renewal.parameter, "EvalCode", renewal.piece);
    }
  });
}

void DspScriptXml::WebServiceMethodReturnSet(const std::string& pstrType, const std::string& pstrAtrId) {
  com::WithLocation(" DspScriptXml.WebServiceMethodReturnSet() ", [&] {
    NodeRootValidate();
    Put(pubNodeDefMetReturn, "Type", pstrType);
    Put(pubNodeDefMetReturn, "AtrId", AttributeId(pstrAtrId));
  });
}

void DspScriptXml::WebServicePropertiesSet(const std::string& pstrWsdlPath, const std::string& pstrWsdlDef,
                                           bool pblnWsdlLoadFromPath, bool pblnWsdlACE,
                                           const std::string& pstrServiceName,
                                           const std::string& pstrClassName,
                                           const std::string& pstrMethodName) {
  com::WithLocation(" DspScriptXml.WebServicePropertiesSet() ", [&] {
    NodeRootValidate();
    Put(pubNodeDefWebSrv, "Path", pstrWsdlPath);
    const xml::Node wsdl = Child(pubNodeDefWebSrv, "Wsdl");
    kit::XmlFncs::xmlAddCDATA(wsdl, "");
    kit::XmlFncs::xmlAddDataToNode(wsdl, pstrWsdlDef);
    Put(pubNodeDefWebSrv, "LoadFromPath", Flag(pblnWsdlLoadFromPath));
    Put(pubNodeDefWebSrv, "ACE", Flag(pblnWsdlACE));
    Put(pubNodeDefWebSrv, "ClassName", pstrClassName);
    Put(pubNodeDefWebSrv, "ServiceName", pstrServiceName);
    Put(pubNodeDefMethod, "Name", pstrMethodName);
  });
}

void DspScriptXml::MethodDataSet(const std::string& pstrMethodName, const std::string& pstrReturnType,
                                 const std::string& pstrAtrId, const std::string& pstrDefValue) {
  com::WithLocation(" DspScriptXml.MethodDataSet() ", [&] {
    Put(pubNodeDefMethod, "Name", pstrMethodName);
    Put(pubNodeDefMetReturn, "Type", pstrReturnType);
    Put(pubNodeDefMetReturn, "AtrId", AttributeId(pstrAtrId));
    Put(pubNodeDefMetReturn, "DefValue", pstrDefValue);
  });
}

void DspScriptXml::WebServiceProxySettingsSet(bool pblnUseProxy, bool pblnUseSSL,
                                              const std::string& pstrProxyServer,
                                              const std::string& pstrProxyPort,
                                              const std::string& pstrProxyUser,
                                              const std::string& pstrProxyPassword, double pdblTimeOut) {
  com::WithLocation(" DspScriptXml.WebServiceProxySettingsSet() ", [&] {
    const std::string timeout = com::DoubleToText(pdblTimeOut);
    const std::string sealed = kit::SealedPassword(deploymentKey_, pstrProxyPassword, "The proxy password");
    NodeRootValidate();
    Put(pubNodeDefProxy, "UseProxy", Flag(pblnUseProxy));
    Put(pubNodeDefProxy, "UseSSL", Flag(pblnUseSSL));
    Put(pubNodeDefProxy, "Server", pstrProxyServer);
    Put(pubNodeDefProxy, "Port", pstrProxyPort);
    Put(pubNodeDefProxy, "User", pstrProxyUser);
    Put(pubNodeDefProxy, "Password", sealed);
    Put(pubNodeDefProxy, "Timeout", timeout);
  });
}

}  // namespace VireoWebCall
