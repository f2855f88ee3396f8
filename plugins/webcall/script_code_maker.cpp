#include "script_code_maker.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <set>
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
#include "soap/schema_index.h"
#include "soap/wsdl.h"
#include "xml/keyed.h"

namespace VireoWebCall {

namespace {

using kit::ScriptText::Literal;
using kit::ScriptText::Replacement;

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kNoAttribute = "\xC3\xBF\xC3\xBF\xC3\xBF";

// VBScript's rule for a name: a letter, then letters, digits or "_", at most 255 characters.
constexpr size_t kMaxScriptName = 255;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNameChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

bool IsScriptName(std::string_view name) {
  if (name.empty() || name.size() > kMaxScriptName || !IsLetter(name.front())) return false;
  for (char c : name)
    if (!IsNameChar(c)) return false;
  return true;
}

// The method's name, which the script calls on the client and so must be a script name as it is.
std::string ScriptName(std::string_view field, std::string_view name) {
  if (!IsScriptName(name))
    throw com::ComError(com::kInvalidProcedureCall,
                        "The " + std::string(field) + " \"" + std::string(name) +
                            "\" cannot be a script name: it must be a letter followed by letters, digits or "
                            "\"_\".");
  return std::string(name);
}

// The script's own name for a parameter (its getter is this name followed by "Get"): the name
// itself when it is a script name, else with every other character turned into "_" and a "p"
// before a first character that is no letter. The client fills the parameters by position, so
// the name the service knows is not needed in the script.
std::string ParameterScriptName(std::string_view name) {
  if (name.empty()) throw com::ComError(com::kInvalidProcedureCall, "A parameter of the method has no name.");
  std::string made = IsLetter(name.front()) ? "" : "p";
  for (char c : name) made += IsNameChar(c) ? c : '_';
  // Room for the "Get" after it.
  if (made.size() > kMaxScriptName - 3) made.resize(kMaxScriptName - 3);
  return made;
}

// The script names of a method's parameters, in their order, each unique in the method as the
// script compares names (without regard to case): a parameter takes its own script name unless
// one before it took that already, and then its name followed by the smallest number from 2
// that no parameter before it took and that is no parameter's own script name. A parameter
// without a name gets "" and takes nothing.
std::vector<std::string> ParameterScriptNames(const std::vector<std::string>& names) {
  std::vector<std::string> own;
  std::set<std::string> owned;
  for (const std::string& name : names) {
    own.push_back(name.empty() ? std::string() : ParameterScriptName(name));
    owned.insert(com::LCase(own.back()));
  }
  std::set<std::string> taken;
  std::vector<std::string> made;
  for (const std::string& base : own) {
    std::string name = base;
    for (int number = 2; !base.empty() && taken.count(com::LCase(name)); ++number) {
      const std::string digits = std::to_string(number);
      name = base.substr(0, std::min(base.size(), kMaxScriptName - 3 - digits.size())) + digits;
      if (owned.count(com::LCase(name))) name = base;
    }
    if (!name.empty()) taken.insert(com::LCase(name));
    made.push_back(name);
  }
  return made;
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

// The default value of a parameter written as a VBScript literal of its type. A number or a
// switch without a default takes its type's empty value (0, False); a date or an object has none,
// so it gets Empty, which the client leaves out where the schema allows it.
std::string DefaultLiteral(const std::string& type, const std::string& value) {
  const std::string kind = com::LCase(type);
  const soap::TypeKind family = soap::KindOfBuiltInType(type);
  if (kind == "string") return "\"" + Literal("default value", value) + "\"";
  // 0 is no value of the types that hold only positive or only negative numbers.
  if (value.empty() && (type == "positiveInteger" || type == "negativeInteger")) return "Empty";
  if (kind == "int" || family == soap::TypeKind::Number)
    return value.empty() ? "0" : com::DoubleToText(LeadingNumber(value));
  if (family == soap::TypeKind::Boolean) {
    const std::string word = com::LCase(com::Trim(value));
    return word == "true" || word == "1" ? "True" : "False";
  }
  if (value.empty()) return family == soap::TypeKind::Text ? "\"\"" : "Empty";
  if (family != soap::TypeKind::Moment && IsNumeric(value)) return com::DoubleToText(LeadingNumber(value));
  return "\"" + Literal("default value", value) + "\"";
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

bool IsSimpleResultType(const std::string& pType) {
  // Older descriptions write the type with its schema prefix ("xsd:int").
  return soap::KindOfBuiltInType(soap::LocalName(pType)) != soap::TypeKind::Other;
}

bool GetsNoValueWithoutDefault(const std::string& pType) { return DefaultLiteral(pType, "") == "Empty"; }

ScriptCodeMaker::ScriptCodeMaker(std::string pPathData, xml::Node pNodeRoot)
    : pathData_(std::move(pPathData)), root_(std::move(pNodeRoot)) {}

xml::Node ScriptCodeMaker::definition() const {
  const xml::Node found = root_ ? root_.selectSingleNode("Definition") : xml::Node();
  if (!found) throw com::ComError(com::kObjectNotSet, "The web-service definition is missing.");
  return found;
}

ScriptCodeMaker::Adding ScriptCodeMaker::Add(const std::string& pstrParName) const {
  Adding adding;
  // A piece can be made for a definition that has no parameters yet, or none at all.
  const xml::Node found = root_ ? root_.selectSingleNode("Definition") : xml::Node();
  if (found) adding.parameters = Parameters(found);
  std::vector<std::string> names, staying;
  for (size_t at = 0; at < adding.parameters.size(); ++at) {
    names.push_back(Text(adding.parameters[at], "Name"));
    if (adding.replaced == std::string::npos && names.back() == pstrParName)
      adding.replaced = at;
    else
      staying.push_back(names.back());
  }
  staying.push_back(pstrParName);
  adding.before = ParameterScriptNames(names);
  adding.after = ParameterScriptNames(staying);
  return adding;
}

std::string ScriptCodeMaker::Piece(const std::string& pScriptName, const std::string& pstrParName,
                                   const std::string& pstrParType, const std::string& pstrParAtrId,
                                   const std::string& pstrParDefValue) const {
  const std::vector<Replacement> replacements = {
      {"<Date>", Literal("date", NowText())},
      {"<UsrId>", Literal("user name", modFnc::GetWindowsUserName())},
      {"<ParName>", pScriptName},
      {"<ParType>", Literal("type of parameter " + pstrParName, pstrParType)},
      {"<ParDefValue>", DefaultLiteral(pstrParType, pstrParDefValue)},
      {"<ParAtrId>", Literal("attribute id of parameter " + pstrParName, pstrParAtrId)}};
  DspConfig config(pathData_);
  return kit::ScriptText::Fill(
      config.ScriptGetOne(HasAttribute(pstrParAtrId) ? "ParamExtendedGet" : "ParamSimpleGet"), replacements);
}

std::string ScriptCodeMaker::ParamEvalCodeMake(const std::string& pstrParName, const std::string& pstrParType,
                                               const std::string& pstrParAtrId,
                                               const std::string& pstrParDefValue) const {
  return com::WithLocation(" DspScriptXml.ParamEvalCodeMake() ", [&] {
    ParameterScriptName(pstrParName);
    return Piece(Add(pstrParName).after.back(), pstrParName, pstrParType, pstrParAtrId, pstrParDefValue);
  });
}

std::vector<ScriptCodeMaker::Renewal> ScriptCodeMaker::PiecesMovedByAdding(
    const std::string& pstrParName) const {
  return com::WithLocation(" DspScriptXml.ParamEvalCodeMake() ", [&] {
    const Adding adding = Add(pstrParName);
    std::vector<Renewal> renewals;
    for (size_t at = 0, stays = 0; at < adding.parameters.size(); ++at) {
      if (at == adding.replaced) continue;
      const xml::Node& parameter = adding.parameters[at];
      const std::string& before = adding.before[at];
      const std::string& after = adding.after[stays++];
      // A piece whose name moves is made anew, and so is any piece of a name with a number,
      // which a definition made before names were kept unique may hold without it.
      const std::string name = Text(parameter, "Name");
      if (name.empty() || (after == before && after == ParameterScriptName(name))) continue;
      renewals.push_back({parameter, Piece(after, name, Text(parameter, "Type"), Text(parameter, "AtrId"),
                                           Text(parameter, "DefValue"))});
    }
    return renewals;
  });
}

std::string ScriptCodeMaker::WebServiceCallEvalCodeMake() const {
  return com::WithLocation(" DspScriptXml.WebServiceCallEvalCodeMake() ", [&] {
    const xml::Node node = definition();
    std::vector<std::string> names;
    for (const xml::Node& parameter : Parameters(node)) {
      names.push_back(Text(parameter, "Name"));
      ParameterScriptName(names.back());
    }
    std::string params;
    for (const std::string& name : ParameterScriptNames(names))
      params += (params.empty() ? "" : ", ") + name + "Get()";
    const std::vector<Replacement> replacements = {
        {"<Params>", params}, {"<MethodName>", ScriptName("method name", Text(node, "Method/Name"))}};
    DspConfig config(pathData_);
    const std::string returnType = Text(node, "Method/Return/Type");
    if (returnType.empty()) return kit::ScriptText::Fill(config.ScriptGetOne("SOAPCallSub"), replacements);
    if (IsSimpleResultType(returnType))
      return kit::ScriptText::Fill(config.ScriptGetOne("SOAPCallFnc"), replacements);
    // An object comes back: the call is assigned with Set. A file without the piece of its own
    // gets the value call with Set before it.
    std::string piece = config.ScriptGetOne("SOAPCallObject");
    if (piece.empty()) piece = "Set " + config.ScriptGetOne("SOAPCallFnc");
    return kit::ScriptText::Fill(piece, replacements);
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
    // Only a value of a simple type has a text to hand to the attribute.
    const bool ace =
        com::ToBoolean(Text(node, "WebService/ACE")) && IsSimpleResultType(Text(node, "Method/Return/Type"));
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
