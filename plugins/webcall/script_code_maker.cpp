#include "script_code_maker.h"

#include <charconv>
#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

#include "DspConfig.h"
#include "Encode.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "kit/ScriptText.h"
#include "kit/XmlFncs.h"
#include "modFnc.h"
#include "xml/keyed.h"

namespace VireoWebCall {

namespace {

using kit::ScriptText::Literal;
using kit::ScriptText::Replacement;

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kNoAttribute = "\xC3\xBF\xC3\xBF\xC3\xBF";

bool IsScriptName(std::string_view name) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (name.empty() || !letter(name.front())) return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// A name from the WSDL that the script uses as a name of its own.
std::string ScriptName(std::string_view field, std::string_view name) {
  if (!IsScriptName(name))
    throw com::ComError(com::kInvalidProcedureCall,
                        "The " + std::string(field) + " \"" + std::string(name) +
                            "\" cannot be a script name: it must be a letter or \"_\" followed by letters, "
                            "digits or \"_\".");
  return std::string(name);
}

// The number `text` begins with (after blanks, an optional sign, digits with a "." fraction
// and an exponent), 0 when it begins with none.
double LeadingNumber(std::string_view text) {
  const std::string trimmed = com::LTrim(text);
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  if (digits.empty() || !((digits.front() >= '0' && digits.front() <= '9') || digits.front() == '.'))
    return 0;
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return negative ? -value : value;
}

bool IsNumeric(std::string_view text) {
  try {
    com::ToDouble(text);
    return true;
  } catch (const com::ComError&) {
    return false;
  }
}

// The default value of a parameter written as a VBScript literal of its type.
std::string DefaultLiteral(const std::string& type, const std::string& value) {
  const std::string kind = com::LCase(type);
  if (kind == "string") return "\"" + Literal("default value", value) + "\"";
  if (value.empty()) return kind == "int" ? "0" : "\"\"";
  if (kind == "int" || IsNumeric(value)) return com::DoubleToText(LeadingNumber(value));
  return "\"\"";
}

bool HasAttribute(const std::string& atrId) {
  return !(com::Trim(atrId).empty() || atrId == kNoAttribute || com::LCase(atrId) == "[none]");
}

// The current date and time as the platform writes them.
std::string NowText() {
  char date[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(date, sizeof date, "%d/%m/%Y %H:%M:%S", &local);
  return date;
}

// The stored proxy password, which must be the sealed text the definition keeps.
std::string SealedPassword(const std::string& stored) {
  if (!stored.empty() && !prefs::IsSealedText(stored))
    throw com::ComError(com::kInvalidProcedureCall,
                        "The proxy password of the definition is not sealed, so no script was made: "
                        "set the proxy settings again.");
  return Literal("proxy password", stored);
}

std::string Text(const xml::Node& definition, const std::string& path) {
  return kit::XmlFncs::xmlNodeValueGet(definition, path);
}

std::vector<xml::Node> Parameters(const xml::Node& definition) {
  const xml::Node container = definition.selectSingleNode("Method/Parameters");
  return container ? xml::ChildElements(container, "Parameter") : std::vector<xml::Node>();
}

void Store(const xml::Node& root, const std::string& path, const std::string& value) {
  kit::XmlFncs::xmlNodeXPathSubNodesCreate(root, path);
  kit::XmlFncs::xmlAddCDATA(root.selectSingleNode(path), value);
}

}  // namespace

ScriptCodeMaker::ScriptCodeMaker(std::string pPathData, xml::Node pNodeRoot)
    : pathData_(std::move(pPathData)), root_(std::move(pNodeRoot)) {}

xml::Node ScriptCodeMaker::definition() const {
  const xml::Node found = root_ ? root_.selectSingleNode("Definition") : xml::Node();
  if (!found) throw com::ComError(com::kObjectNotSet, "The web-service definition is missing.");
  return found;
}

std::string ScriptCodeMaker::ParamEvalCodeMake(const std::string& pstrParName, const std::string& pstrParType,
                                               const std::string& pstrParAtrId,
                                               const std::string& pstrParDefValue) const {
  return com::WithLocation(" DspScriptXml.ParamEvalCodeMake() ", [&] {
    const std::vector<Replacement> replacements = {
        {"<Date>", Literal("date", NowText())},
        {"<UsrId>", Literal("user name", modFnc::GetWindowsUserName())},
        {"<ParName>", ScriptName("parameter name", pstrParName)},
        {"<ParType>", Literal("type of parameter " + pstrParName, pstrParType)},
        {"<ParDefValue>", DefaultLiteral(pstrParType, pstrParDefValue)},
        {"<ParAtrId>", Literal("attribute id of parameter " + pstrParName, pstrParAtrId)}};
    DspConfig config(pathData_);
    return kit::ScriptText::Fill(
        config.ScriptGetOne(HasAttribute(pstrParAtrId) ? "ParamExtendedGet" : "ParamSimpleGet"),
        replacements);
  });
}

std::string ScriptCodeMaker::WebServiceCallEvalCodeMake() const {
  return com::WithLocation(" DspScriptXml.WebServiceCallEvalCodeMake() ", [&] {
    const xml::Node node = definition();
    std::string params;
    for (const xml::Node& parameter : Parameters(node))
      params +=
          (params.empty() ? "" : ", ") + ScriptName("parameter name", Text(parameter, "Name")) + "Get()";
    const std::vector<Replacement> replacements = {
        {"<Params>", params}, {"<MethodName>", ScriptName("method name", Text(node, "Method/Name"))}};
    DspConfig config(pathData_);
    return kit::ScriptText::Fill(
        config.ScriptGetOne(Text(node, "Method/Return/Type").empty() ? "SOAPCallSub" : "SOAPCallFnc"),
        replacements);
  });
}

std::string ScriptCodeMaker::WebServiceAceEvalCodeMake() const {
  return com::WithLocation(" DspScriptXml.WebServiceAceEvalCodeMake() ", [&] {
    const std::vector<Replacement> replacements = {
        {"<AtrId>", Literal("result attribute id", Text(definition(), "Method/Return/AtrId"))}};
    DspConfig config(pathData_);
    return kit::ScriptText::Fill(config.ScriptGetOne("SOAPAce"), replacements);
  });
}

std::string ScriptCodeMaker::MainEvalCodeMake() const {
  return com::WithLocation(" DspScriptXml.MainEvalCodeMake() ", [&] {
    const xml::Node node = definition();
    const std::string timeout = com::DoubleToText(com::ToDouble(Text(node, "Proxy/Timeout")));
    const bool ace = com::ToBoolean(Text(node, "WebService/ACE"));
    const std::vector<Replacement> replacements = {
        {"<WSDLUrl>", Literal("web service address", Text(node, "WebService/Path"))},
        {"<WSDLServiceName>", Literal("service name", Text(node, "WebService/ServiceName"))},
        {"<WSDLClassName>", Literal("class name", Text(node, "WebService/ClassName"))},
        {"<PROXYUseProxy>", Literal("proxy use", Text(node, "Proxy/UseProxy"))},
        {"<PROXYUseSSL>", Literal("SSL use", Text(node, "Proxy/UseSSL"))},
        {"<PROXYServer>", Literal("proxy server", Text(node, "Proxy/Server"))},
        {"<PROXYPort>", Literal("proxy port", Text(node, "Proxy/Port"))},
        {"<PROXYUser>", Literal("proxy user", Text(node, "Proxy/User"))},
        {"<PROXYPassword>", SealedPassword(Text(node, "Proxy/Password"))},
        {"<PROXYTimeout>", timeout},
        {"<SOAPCall>", WebServiceCallEvalCodeMake()},
        {"<ACE>", ace ? WebServiceAceEvalCodeMake() : std::string()}};
    DspConfig config(pathData_);
    std::string script = kit::ScriptText::Fill(config.ScriptGetOne("Main"), replacements);
    for (const xml::Node& parameter : Parameters(node))
      script += Text(parameter, "EvalCode") + std::string(kCrLf);
    script += config.ScriptGetOne("SOAPObjectGetOne");
    Store(root_, "Language", "VBSCript");
    Store(root_, "EvalCode", script);
    return script;
  });
}

}  // namespace VireoWebCall
