#pragma once

#include <string>

#include "kit/DeploymentKey.h"
#include "script_code_maker.h"
#include "xml/xml.h"

namespace VireoWebCall {

// The builder of a web-service dispatcher's `Script` element and its `Definition`: the web
// service (WSDL location and document, service, class), the method with its parameters and
// return value, and the proxy settings of the call. A wizard loads a stored definition into it,
// records what the user chose and has the script made from it.
//
// The builder is unbound until NodeRootValidate first runs (directly or through a setter) and
// stays bound to that `Script` element for its whole life. Every value a user typed or a WSDL
// gave is stored as text, never read as markup; only `WebService/Wsdl` embeds a document.
class DspScriptXml {
 public:
  // `pDeploymentKey` answers the key file the proxy password is sealed with (the one the
  // run-time engine shares), asked only when there is a password to seal; `pPathData` the
  // plug-in's data folder, whose code pieces make the script and each parameter's `EvalCode`
  // (none: parameters are stored without a piece).
  explicit DspScriptXml(kit::DeploymentKeySource pDeploymentKey, std::string pPathData = "");

  // The builder's `Script` element (children `Language`, `EvalCode`, `Definition`) and the
  // parts of its definition; a reference a loaded definition lacks stays null.
  xml::Node pubNodeRoot;
  xml::Node pubNodeDefinition;
  xml::Node pubNodeDefWebSrv;
  xml::Node pubNodeDefMethod;
  xml::Node pubNodeDefMetParams;
  xml::Node pubNodeDefMetReturn;
  xml::Node pubNodeDefProxy;

  // Binds an unbound builder to a new `Script` element of a document of its own, holding the
  // definition `pstrDefinition` or, for "", the empty skeleton. A bound builder is left as it
  // is. A text that does not parse, or a definition without `Method`, raises and leaves the
  // builder unbound.
  void NodeRootValidate(const std::string& pstrDefinition = "");
  // Takes every parameter out of the definition, as a method chosen again brings its own.
  void ParamsClear();
  // Removes the first parameter named `pstrParName` and, for a name that is not empty, appends
  // it anew as the last one. An attribute id "[none]" (any case) or "ÿÿÿ" is stored empty.
  // With the data folder, the pieces of the other parameters whose unique script names the
  // change moves are made anew, so that no two getters of the method share a name.
  void ParamAdd(const std::string& pstrParName, const std::string& pstrParType,
                const std::string& pstrParAtrId = "", const std::string& pstrParDefValue = "");
  // Sets `Method/Return/Type` and `Method/Return/AtrId` (an id meaning none stored empty).
  void WebServiceMethodReturnSet(const std::string& pstrType, const std::string& pstrAtrId);
  // Sets the `WebService` values and `Method/Name`; `Wsdl` gets the document `pstrWsdlDef`
  // in place of what it held (as text when it does not parse).
  void WebServicePropertiesSet(const std::string& pstrWsdlPath, const std::string& pstrWsdlDef,
                               bool pblnWsdlLoadFromPath, bool pblnWsdlACE,
                               const std::string& pstrServiceName, const std::string& pstrClassName,
                               const std::string& pstrMethodName);
  // Sets `Method/Name` and the three `Return` values of a bound builder; raises 91 on an
  // unbound one.
  void MethodDataSet(const std::string& pstrMethodName, const std::string& pstrReturnType,
                     const std::string& pstrAtrId, const std::string& pstrDefValue);
  // Sets the `Proxy` values. The password is sealed with the deployment key (the empty one
  // stays empty and needs no key); a key that cannot be had raises and nothing is changed.
  void WebServiceProxySettingsSet(bool pblnUseProxy = false, bool pblnUseSSL = false,
                                  const std::string& pstrProxyServer = "",
                                  const std::string& pstrProxyPort = "",
                                  const std::string& pstrProxyUser = "",
                                  const std::string& pstrProxyPassword = "", double pdblTimeOut = 0);

  // The code makers over the bound definition (ScriptCodeMaker): one parameter's piece, the
  // method's call, the hand-over of its result, and the whole script, which MainEvalCodeMake
  // also stores in `EvalCode`.
  std::string ParamEvalCodeMake(const std::string& pstrParName, const std::string& pstrParType,
                                const std::string& pstrParAtrId, const std::string& pstrParDefValue) const;
  std::string WebServiceCallEvalCodeMake() const;
  std::string WebServiceAceEvalCodeMake() const;
  std::string MainEvalCodeMake() const;

 private:
  void Bind(const std::string& definition);

  ScriptCodeMaker Maker() const;

  kit::DeploymentKeySource deploymentKey_;
  std::string pathData_;
};

}  // namespace VireoWebCall
