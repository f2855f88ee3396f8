#include "WebService.h"

#include <vector>

#include "com/com_error.h"
#include "com/location.h"
#include "wsdl_download.h"
#include "wsdl_schema.h"

namespace VireoWebCall {
namespace {

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The items between commas, untrimmed: a blank typed after a comma stays part of the prefix.
std::vector<std::string> SplitPrefixes(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    items.push_back(text.substr(start, comma - start));
  items.push_back(text.substr(start));
  return items;
}

bool Listed(const std::string& list, const std::string& item) {
  size_t start = 0;
  for (size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
    if (list.compare(start, comma - start, item) == 0) return true;
  return false;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return out;
}

}  // namespace

std::string WebService::BuscarClasesWs() {
  lastFailure.clear();
  if (strUrl.empty()) {
    lastFailure = "No address";
    return {};
  }
  const WsdlDownload download = DownloadWsdlOffUiThread(strUrl);
  xml::Document loaded;
  if (!download.ok) {
    lastFailure = download.reason;
    return {};
  }
  if (!loaded.loadXML(download.text)) {
    lastFailure = "The answer is not well-formed XML: " + loaded.parseError().reason;
    return {};
  }
  WSXML = loaded;
  const xml::Node service = xml::SelectFirstWritten(WSXML.asNode(), "//wsdl:service");
  const std::string name = service ? service.getAttribute("name") : std::string();
  if (Trim(name).empty()) {
    lastFailure = "The document names no wsdl:service";
    return name;
  }
  SelectedWebService = name;
  SelectedClass = name;
  return name;
}

std::string WebService::BuscarMedotosWs(const std::string& PrefijosIngresados) {
  std::string list;
  try {
    for (const xml::Node& op : xml::SelectWritten(WSXML.asNode(), "//wsdl:portType/wsdl:operation")) {
      const std::string candidate = Trim(op.getAttribute("name"));
      if (candidate.empty() || Listed(list, candidate)) continue;
      if (ValidarSiEsProcedimiento(candidate, WSXML, PrefijosIngresados)) list += candidate + ",";
    }
  } catch (const com::ComError&) {
    // What was found before the failure is the answer.
  }
  return list;
}

bool WebService::ValidarSiEsProcedimiento(const std::string& NombreMetodo, const xml::Document& oDom,
                                          const std::string& PrefijosIngresados) {
  return com::WithLocation(" WebService.ValidarSiEsProcedimiento() ", [&] {
    const std::string prefixes = Trim(PrefijosIngresados);
    if (prefixes.empty()) return false;
    for (const std::string& prefix : SplitPrefixes(prefixes))
      if (!Trim(ResponseType(oDom, NombreMetodo, prefix)).empty()) return true;
    return false;
  });
}

std::string WebService::ResponseType(const xml::Document& oDom, const std::string& method,
                                     const std::string& prefix) const {
  try {
    const std::string response = MessageElement(oDom, method, "wsdl:output", method + "Response");
    const xml::Node sequence = SchemaSequence(oDom, prefix, response);
    const xml::Node result =
        sequence ? xml::SelectFirstWritten(sequence, Written(prefix, "element")) : xml::Node();
    return result ? WithoutPrefix(result.getAttribute("type"), prefix) : std::string();
  } catch (const com::ComError&) {
    return {};
  }
}

bool WebService::BuscarParametrosRetorno() {
  return com::WithLocation(" WebService.BuscarParametrosRetorno() ", [&] {
    Prefijos = Trim(Prefijos);
    ParametroRetorno.clear();
    cPrefijo.clear();
    if (!Prefijos.empty()) {
      for (const std::string& prefix : SplitPrefixes(Prefijos)) {
        ParametroRetorno = ResponseType(WSXML, SelectedMethod, prefix);
        if (!Trim(ParametroRetorno).empty()) {
          cPrefijo = prefix;
          break;
        }
      }
    }
    if (Trim(ParametroRetorno).empty()) return false;
    ReturnType = ParametroRetorno;
    return true;
  });
}

void WebService::WebServiceMethodParametersInputLoad() {
  com::WithLocation(" WebService.WebServiceMethodParametersInputLoad() ", [&] {
    if (!pubdtMethodsParameters || !pubtxtMethodReturnType) com::Raise(com::kObjectNotSet);
    pubstrSelectedClass = SelectedClass;
    pubstrSelectedMethod = SelectedMethod;
    xml::Document copy;
    pubdtMethodsParameters->rows.clear();
    pubdtMethodsParameters->currentRow = -1;
    if (!copy.loadXML(WSXML.xml())) return;
    const std::string prefix = Trim(cPrefijo).empty() ? std::string() : cPrefijo;
    const std::string request = MessageElement(copy, SelectedMethod, "wsdl:input", SelectedMethod);
    if (const xml::Node sequence = SchemaSequence(copy, prefix, request)) {
      oNodeMethodParameters = sequence;
      for (const xml::Node& child : xml::SelectWritten(sequence, "*"))
        pubdtMethodsParameters->rows.push_back(
            {child.getAttribute("name"), WithoutPrefix(child.getAttribute("type"), prefix), "[none]", ""});
      FinishRows(*pubdtMethodsParameters);
    }
    pubtxtMethodReturnType->text = ReturnType;
  });
}

std::string WebService::BuscarParametrosWs() {
  return com::WithLocation(" WebService.BuscarParametrosWs() ", [&] {
    std::string options;
    for (const char* prefix : {"", "s"}) {
      const std::string request = MessageElement(WSXML, SelectedMethod, "wsdl:input", SelectedMethod);
      if (const xml::Node sequence = SchemaSequence(WSXML, prefix, request))
        for (const xml::Node& child : xml::SelectWritten(sequence, Written(prefix, "element")))
          options += "<OPTION>" + Escaped(child.getAttribute("name")) + "</OPTION>";
      if (!options.empty()) break;
    }
    return options;
  });
}

}  // namespace VireoWebCall
