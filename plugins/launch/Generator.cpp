#include "Generator.h"

#include <string_view>
#include <utility>
#include <vector>

#include "cCustomize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "kit/ScriptText.h"

namespace {

using kit::ScriptText::Literal;
using kit::ScriptText::Replacement;

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kRule = "' -----------------------------------------------";

std::string Truth(bool value) { return value ? "True" : "False"; }

// The template's code with CR LF line ends (the XML parser hands every line end over as LF).
std::string TemplateCode(const std::string& path) {
  xml::Document dom;
  if (!dom.load(path)) throw com::ComError(dom.parseError().errorCode, "DOM : " + dom.parseError().reason);
  const xml::Node code = dom.documentElement().selectSingleNode("Code");
  std::string text;
  for (char c : code ? code.text() : std::string()) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

std::string ChildText(const xml::Node& node, std::string_view path) {
  const xml::Node child = node.selectSingleNode(path);
  return child ? child.text() : std::string();
}

// The element children of the container at `path`, in document order; none without one.
std::vector<xml::Node> Mappings(const xml::Node& definition, std::string_view path) {
  std::vector<xml::Node> mappings;
  if (const xml::Node container = definition.selectSingleNode(path))
    for (const xml::Node& child : container.childNodes())
      if (child.nodeType() == xml::NodeType::Element) mappings.push_back(child);
  return mappings;
}

// One block per launch mapping: the value of the running process's attribute is set into the
// launched one. The blocks follow each other without a line end in between.
std::string LaunchMapping(const xml::Node& definition) {
  std::string code;
  for (const xml::Node& mapping : Mappings(definition, "Mapper/SetAttrsLaunch")) {
    const std::string source = ChildText(mapping, "AttrIdSource");
    const std::string dest = ChildText(mapping, "AttrIdDest");
    const std::string lines[] = {
        std::string(kRule),
        "' " + Literal("AttrIdSource", source) + " --> " + Literal("AttrIdDest", dest),
        std::string(kRule),
        "  strAtrIdSource = \"" + Literal("AttrIdSource", source) + "\"",
        "  strAtrIdDest = \"" + Literal("AttrIdDest", dest) + "\"",
        "  strAtrValue = objKorvanOvireo.AttributeGetValue(TrxId, strAtrIdSource)",
        "  strSetAttr = objKorvanOvireo.AttributeSetValue(strAtrIdDest, strAtrValue, strSetAttr)",
        std::string(kRule)};
    for (size_t i = 0; i < std::size(lines); ++i) code += (i ? std::string(kCrLf) : std::string()) + lines[i];
  }
  return code;
}

// The attributes that come back: `Destino` names the launched process's attribute, `Origen` the
// running process's one.
std::string ReturnMapping(const xml::Node& definition) {
  std::string code =
      "Set oNodeAttibutes = oXml.xmlMakeAndAddElement(oNode, \"Attibutes\")" + std::string(kCrLf);
  for (const xml::Node& mapping : Mappings(definition, "Mapper/SetAttrsReturn")) {
    code +=
        "Set oNodeAttibute = oXml.xmlMakeAndAddElement(oNodeAttibutes, \"Attibute\")" + std::string(kCrLf);
    code += "oXml.xmlMakeAndAddElement oNodeAttibute, \"Destino\",\"" +
            Literal("AttrIdSource", ChildText(mapping, "AttrIdSource")) + "\"" + std::string(kCrLf);
    code += "oXml.xmlMakeAndAddElement oNodeAttibute, \"Origen\",\"" +
            Literal("AttrIdDest", ChildText(mapping, "AttrIdDest")) + "\"" + std::string(kCrLf);
  }
  return code;
}

}  // namespace

Generator::Generator(std::string pPathData, kit::DeploymentKeySource pDeploymentKey)
    : pathData_(std::move(pPathData)), deploymentKey_(std::move(pDeploymentKey)) {}

std::string Generator::GetScript(const std::string& pUrl, int32_t pPngId, int32_t pVerId,
                                 int32_t pInitialActId, const std::string& pSubProId,
                                 const std::string& pOrgId, const std::string& pUoId,
                                 const std::string& pProfileId, const std::string& pUsrId,
                                 const std::string& pPwd, bool pViewGraphTrace, bool pViewTextTrace,
                                 double pExpireTime, const std::string& pExpireUnit, double pSoapTimeOut,
                                 bool pSoapUseSSL, bool pSoapUseProxy, const std::string& pSoapServer,
                                 const std::string& pSoapPort, const std::string& pSoapUser,
                                 const std::string& pSoapPwd, const xml::Node& oNodeData) const {
  return com::WithLocation(" Generator.GetScript() ", [&] {
    const std::string code =
        TemplateCode(cCustomize().GetValidPath(pathData_ + "\\ExternalProcessScript.xml"));
    if (!oNodeData) throw com::ComError(com::kObjectNotSet, "The launch definition (oNodeData) is missing.");
    const std::vector<Replacement> replacements = {
        {"||ReplaceToUrl||", Literal("pUrl", pUrl)},
        {"||ReplaceToPngId||", com::ToText(pPngId)},
        {"||ReplaceToVerId||", com::ToText(pVerId)},
        {"||ReplaceToInitialActId||", com::ToText(pInitialActId)},
        {"||ReplaceToSubProId||", Literal("pSubProId", pSubProId)},
        {"||ReplaceToOrgId||", Literal("pOrgId", pOrgId)},
        {"||ReplaceToUoId||", Literal("pUoId", pUoId)},
        {"||ReplaceToProfileId||", Literal("pProfileId", pProfileId)},
        {"||ReplaceToUsrId||", Literal("pUsrId", pUsrId)},
        {"||ReplaceToPwd||", kit::SealedPassword(deploymentKey_, pPwd, "The password")},
        {"||ReplaceToTraceGraphicShow||", Truth(pViewGraphTrace)},
        {"||ReplaceToTraceTextShow||", Truth(pViewTextTrace)},
        {"||ReplaceToExpireTime||", com::DoubleToText(pExpireTime)},
        {"||ReplaceToExpireUnit||", Literal("pExpireUnit", pExpireUnit)},
        {"||ReplaceToSoapTimeOut||", com::DoubleToText(pSoapTimeOut)},
        {"||ReplaceToSoapUseSSL||", Truth(pSoapUseSSL)},
        {"||ReplaceToSoapUseProxy||", Truth(pSoapUseProxy)},
        {"||ReplaceToSoapServer||", Literal("pSoapServer", pSoapServer)},
        {"||ReplaceToSoapPort||", Literal("pSoapPort", pSoapPort)},
        {"||ReplaceToSoapUser||", Literal("pSoapUser", pSoapUser)},
        {"||ReplaceToSoapPwd||", kit::SealedPassword(deploymentKey_, pSoapPwd, "The proxy password")},
        {"<Guid/>", Literal("BpSelect/Guid", ChildText(oNodeData, "BpSelect/Guid"))},
        {"<SetAttr/>", LaunchMapping(oNodeData)},
        {"<SetAttrDestino/>", ReturnMapping(oNodeData)}};
    return kit::ScriptText::Fill(code, replacements);
  });
}
