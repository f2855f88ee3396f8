/*
 * Answers the wizard's questions about a service from one parsed description. BuscarClasesWs has
 * to run first: it downloads and reads the WSDL, stores it in description and preselects a port.
 * The other methods then look up SelectedClass and SelectedMethod in the first service of that
 * description, without downloading anything. BuscarParametrosRetorno must come before
 * WebServiceMethodParametersInputLoad, which shows the ReturnType it leaves behind.
 */
#include "WebService.h"

#include <vector>

#include "com/com_error.h"
#include "com/location.h"
#include "off_ui_thread.h"
#include "wsdl_download.h"

namespace VireoWebCall {
namespace {

// Strips spaces and tabs only, so line breaks at the ends stay; text of nothing but blanks becomes
// "".
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Works character by character, so the ampersand of a replacement is never escaped again. Quotes
// stay as they are, which suits element text but not attribute values.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return out;
}

// The port the calls go to when the analyst picks none: the first SOAP 1.1 port, else the first
// SOAP port.
const soap::WsdlPort* PreferredPort(const soap::WsdlService& service) {
  const soap::WsdlPort* first = nullptr;
  for (const soap::WsdlPort& port : service.ports) {
    // A port with a reason against it is never preselected; if all have one, the result is null.
    if (!port.unusable.empty()) continue;
    if (port.version == soap::SoapVersion::Soap11) return &port;
    if (!first) first = &port;
  }
  return first;
}

}  // namespace

std::string WebService::BuscarClasesWs() {
  lastFailure.clear();
  lastMemoryLimit = 0;
  description = {};
  if (strUrl.empty()) {
    lastFailure = "No address";
    return {};
  }
  // Clears a cancel left from an earlier download, which would otherwise stop this one.
  cancel_->Reset();
  // A large description takes a while to download and parse, and its imports are downloaded
  // while it is read, so the whole read waits off the window's thread.
  WsdlRead read = RunOffUiThread([&] { return ReadWsdl(strUrl, kWsdlTimeoutMs, cancel_); });
  // WSXML changes only when the new document parsed, whereas the description is replaced in either
  // case.
  if (read.parsed) WSXML = read.document;
  description = std::move(read.description);
  lastFailure = std::move(read.reason);
  lastMemoryLimit = read.memoryLimit;
  // Points into the member, so it is taken only after the new description has been moved in.
  const soap::WsdlService* service = description.services.empty() ? nullptr : &description.services.front();
  const std::string name = service ? service->name : std::string();
  // Without a service, or with a blank name, the method leaves here and the earlier selection
  // stays.
  if (Trim(name).empty()) return name;
  SelectedWebService = name;
  const soap::WsdlPort* port = PreferredPort(*service);
  SelectedClass = port ? port->name : std::string();
  return name;
}

std::vector<ComponentNode> WebService::PortNodes() const {
  std::vector<ComponentNode> nodes;
  if (description.services.empty()) return nodes;
  for (const soap::WsdlPort& port : description.services.front().ports) {
    // Ports that are not SOAP ports do not appear in the tree.
    if (port.version == soap::SoapVersion::None) continue;
    ComponentNode& node = nodes.emplace_back(ComponentNode{port.name, "picClass", false, {}, port.unusable});
    for (const std::string& name : port.order) {
      // Each name in a port's order must be a key of its operations, since at() throws otherwise.
      const soap::WsdlOperation& operation = port.operations.at(name);
      // A reason against the port outranks the method's own and is repeated on each of its
      // methods.
      const std::string reason = !port.unusable.empty() ? port.unusable : operation.unusable;
      node.children.push_back({name, "picMethod", false, {}, reason});
    }
  }
  return nodes;
}

// The pointer leads into description and is void once BuscarClasesWs replaces it; the same holds
// for what Operation returns.
const soap::WsdlPort* WebService::SelectedPortRead() const {
  if (description.services.empty()) return nullptr;
  for (const soap::WsdlPort& port : description.services.front().ports)
    if (port.name == SelectedClass) return &port;
  return nullptr;
}

const soap::WsdlOperation* WebService::Operation(const std::string& method) const {
  const soap::WsdlPort* port = SelectedPortRead();
  if (!port) return nullptr;
  const auto found = port->operations.find(method);
  return found == port->operations.end() ? nullptr : &found->second;
}

std::string WebService::BuscarMedotosWs(const std::string&) {
  std::string list;
  if (const soap::WsdlPort* port = SelectedPortRead())
    for (const std::string& name : port->order)
      if (port->operations.at(name).unusable.empty()) list += name + ",";
  return list;
}

bool WebService::ValidarSiEsProcedimiento(const std::string& NombreMetodo, const xml::Document&,
                                          const std::string&) {
  return com::WithLocation(" WebService.ValidarSiEsProcedimiento() ", [&] {
    const soap::WsdlOperation* operation = Operation(NombreMetodo);
    // True for a known method whose result has a type name that is not blank; an unknown method
    // gives false.
    return operation && operation->result && !Trim(operation->result->typeName).empty();
  });
}

bool WebService::BuscarParametrosRetorno() {
  return com::WithLocation(" WebService.BuscarParametrosRetorno() ", [&] {
    Prefijos = Trim(Prefijos);
    ParametroRetorno.clear();
    cPrefijo.clear();
    const soap::WsdlOperation* operation = Operation(SelectedMethod);
    if (operation && operation->result) ParametroRetorno = ResultType(*operation->result);
    if (Trim(ParametroRetorno).empty()) return false;
    // Set only on success: when no return type is found, ParametroRetorno is empty but ReturnType
    // keeps its earlier value.
    ReturnType = ParametroRetorno;
    return true;
  });
}

void WebService::WebServiceMethodParametersInputLoad() {
  com::WithLocation(" WebService.WebServiceMethodParametersInputLoad() ", [&] {
    if (!pubdtMethodsParameters || !pubtxtMethodReturnType) com::Raise(com::kObjectNotSet);
    pubstrSelectedClass = SelectedClass;
    pubstrSelectedMethod = SelectedMethod;
    pubdtMethodsParameters->rows.clear();
    pubdtMethodsParameters->currentRow = -1;
    // For an unknown method the grid stays empty and oNodeMethodParameters keeps the parameters of
    // the method before.
    if (const soap::WsdlOperation* operation = Operation(SelectedMethod)) {
      xml::Document parameters;
      const xml::Node holder = parameters.setDocumentElement(parameters.createElement("Parameters"));
      for (const soap::WsdlParameter& input : operation->inputs) {
        // The element carries just the name; type and the other columns go to the grid row made
        // from the same input, so both are in the same order.
        holder.appendChild(parameters.createElement("element")).setAttribute("name", input.name);
        pubdtMethodsParameters->rows.push_back(RowOf(input, "[none]"));
      }
      oNodeMethodParameters = holder;
      FinishRows(*pubdtMethodsParameters);
    }
    pubtxtMethodReturnType->text = ReturnType;
  });
}

// Gives one OPTION element per input, joined without separators, or "" for an unknown method or
// one without inputs.
std::string WebService::BuscarParametrosWs() {
  return com::WithLocation(" WebService.BuscarParametrosWs() ", [&] {
    std::string options;
    if (const soap::WsdlOperation* operation = Operation(SelectedMethod))
      for (const soap::WsdlParameter& input : operation->inputs)
        options += "<OPTION>" + Escaped(input.name) + "</OPTION>";
    return options;
  });
}

}  // namespace VireoWebCall
