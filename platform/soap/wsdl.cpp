#include "wsdl.h"

#include <set>
#include <sstream>
#include <unordered_map>

#include "http_transport.h"
#include "schema_index.h"
#include "soap_error.h"

namespace soap {
namespace {

// Namespaces whose schemas every reader knows: their imports are never fetched.
bool IsWellKnownNamespace(const std::string& ns) {
  return IsBuiltInTypeNamespace(ns) || ns == kWsdlNs || ns == kSoap11BindingNs || ns == kSoap12BindingNs ||
         ns == "http://www.w3.org/XML/1998/namespace";
}

// The names listed in a `parts` attribute; none when the attribute is absent (every part).
std::optional<std::set<std::string>> PartsNamed(const xml::Node& body) {
  if (!body || !body.hasAttribute("parts")) return std::nullopt;
  std::set<std::string> names;
  std::istringstream words(body.getAttribute("parts"));
  for (std::string word; words >> word;) names.insert(word);
  return names;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

class DescriptionReader {
 public:
  explicit DescriptionReader(const DocumentFetcher& fetch) : fetch_(fetch) {}

  void AddRoot(const xml::Document& wsdl, const std::string& url) {
    const xml::Node root = wsdl.documentElement();
    if (!xml::IsElement(root, kWsdlNs, "definitions")) RaiseSoapError("The document is not a WSDL document");
    if (!url.empty()) loaded_.insert(url);
    chain_.push_back(url);
    AddDefinitions(root, url);
    chain_.pop_back();
    IndexLocalNames();
  }

  WsdlDescription Build() const {
    WsdlDescription description;
    for (const Indexed& service : services_) {
      WsdlService read{service.node.getAttribute("name"), {}};
      for (const xml::Node& port : xml::ChildrenNs(service.node, kWsdlNs, "port"))
        read.ports.push_back(ReadPort(read.name, port));
      description.services.push_back(std::move(read));
    }
    return description;
  }

 private:
  struct Indexed {
    xml::Node node;
    std::string targetNamespace;
  };
  using Table = std::unordered_map<xml::QName, Indexed, xml::QNameHash>;

  // The document at `location` relative to `base`, or none when it was read before or cannot be
  // fetched here. A document that imports one of the documents importing it is refused.
  std::optional<xml::Document> Fetch(const std::string& base, const std::string& location) {
    if (!fetch_ || location.empty()) return std::nullopt;
    const std::string url = ResolveUrl(base, location);
    if (url.empty()) RaiseSoapError("The WSDL imports " + Quoted(location) + ", which is no address");
    for (const std::string& importing : chain_)
      if (importing == url) RaiseSoapError("The WSDL's imports loop back to " + UrlForMessages(url));
    if (!loaded_.insert(url).second) return std::nullopt;
    if (int(loaded_.size()) > kMaxImportedDocuments)
      RaiseSoapError("The WSDL imports more than " + std::to_string(kMaxImportedDocuments) + " documents");
    if (int(chain_.size()) > kMaxImportDepth)
      RaiseSoapError("The WSDL's imports nest deeper than " + std::to_string(kMaxImportDepth) + " levels");
    return fetch_(url);
  }

  void AddDefinitions(const xml::Node& definitions, const std::string& url) {
    const std::string tns = definitions.getAttribute("targetNamespace");
    const std::vector<xml::Node> children = xml::ElementChildren(definitions);
    // The tables are sized once, so that a large description is not rehashed on the way.
    for (Table* table : {&messages_, &portTypes_, &bindings_})
      table->reserve(table->size() + children.size());
    for (const xml::Node& child : children) {
      if (xml::NamespaceOf(child) != kWsdlNs) continue;
      const std::string_view kind = xml::LocalNameOf(child);
      const xml::QName name{tns, child.getAttribute("name")};
      if (kind == "message") {
        messages_.emplace(name, Indexed{child, tns});
      } else if (kind == "portType") {
        portTypes_.emplace(name, Indexed{child, tns});
      } else if (kind == "binding") {
        bindings_.emplace(name, Indexed{child, tns});
      } else if (kind == "service") {
        services_.push_back({child, tns});
      } else if (kind == "types") {
        for (const xml::Node& schema : xml::ElementChildren(child))
          if (xml::IsElement(schema, kXsdNs, "schema"))
            AddSchema(schema, url, schema.getAttribute("targetNamespace"));
      }
    }
    for (const xml::Node& import : xml::ChildrenNs(definitions, kWsdlNs, "import")) {
      if (IsWellKnownNamespace(import.getAttribute("namespace"))) continue;
      std::optional<xml::Document> imported = Fetch(url, import.getAttribute("location"));
      if (!imported) continue;
      const std::string importedUrl = ResolveUrl(url, import.getAttribute("location"));
      const xml::Node root = imported->documentElement();
      chain_.push_back(importedUrl);
      if (xml::IsElement(root, kWsdlNs, "definitions"))
        AddDefinitions(root, importedUrl);
      else if (xml::IsElement(root, kXsdNs, "schema"))
        AddSchema(root, importedUrl, root.getAttribute("targetNamespace"));
      else
        RaiseSoapError("The WSDL imports " + UrlForMessages(importedUrl) + ", which is no WSDL or schema");
      chain_.pop_back();
    }
  }

  void AddSchema(const xml::Node& schema, const std::string& url, const std::string& targetNamespace) {
    schemas_.Add(schema, targetNamespace);
    for (const xml::Node& child : xml::ElementChildren(schema)) {
      const std::string_view kind = xml::NamespaceOf(child) == kXsdNs ? xml::LocalNameOf(child) : "";
      if (kind != "import" && kind != "include") continue;
      if (kind == "import" && IsWellKnownNamespace(child.getAttribute("namespace"))) continue;
      const std::string location = child.getAttribute("schemaLocation");
      std::optional<xml::Document> fetched = Fetch(url, location);
      if (!fetched) continue;
      const std::string fetchedUrl = ResolveUrl(url, location);
      const xml::Node root = fetched->documentElement();
      if (!xml::IsElement(root, kXsdNs, "schema"))
        RaiseSoapError("The schema at " + UrlForMessages(fetchedUrl) + " is no XML schema");
      // An included schema without a namespace of its own takes its includer's.
      const std::string ns = root.hasAttribute("targetNamespace") ? root.getAttribute("targetNamespace")
                             : kind == "include"                  ? targetNamespace
                                                                  : std::string();
      chain_.push_back(fetchedUrl);
      AddSchema(root, fetchedUrl, ns);
      chain_.pop_back();
      documents_.push_back(*fetched);
    }
  }

  // The declaration a reference names; one whose prefix the document did not declare, or
  // declared for another namespace, still finds the only declaration of its local name.
  const Indexed* Lookup(const Table& table, const xml::QName& name) const {
    const auto found = table.find(name);
    if (found != table.end()) return &found->second;
    const auto& byLocal = byLocal_.at(&table);
    const auto local = byLocal.find(name.local);
    return local == byLocal.end() ? nullptr : local->second;
  }

  void IndexLocalNames() {
    for (const Table* table : {&messages_, &portTypes_, &bindings_}) {
      auto& byLocal = byLocal_[table];
      for (const auto& [key, value] : *table) {
        const auto [at, added] = byLocal.emplace(key.local, &value);
        if (!added) at->second = nullptr;
      }
    }
  }

  WsdlPort ReadPort(const std::string& service, const xml::Node& port) const {
    WsdlPort read;
    read.service = service;
    read.name = port.getAttribute("name");
    const Indexed* binding = Lookup(bindings_, xml::ResolveQName(port, "binding"));
    if (!binding) {
      read.unusable = "The WSDL lacks the binding \"" + LocalName(port.getAttribute("binding")) + "\"";
      return read;
    }
    const char* versionNs = nullptr;
    if (xml::FirstChildNs(binding->node, kSoap11BindingNs, "binding")) {
      read.version = SoapVersion::Soap11;
      versionNs = kSoap11BindingNs;
    } else if (xml::FirstChildNs(binding->node, kSoap12BindingNs, "binding")) {
      read.version = SoapVersion::Soap12;
      versionNs = kSoap12BindingNs;
    } else {
      read.unusable = "The port \"" + read.name + "\" has no SOAP binding";
      return read;
    }
    const xml::Node address = xml::FirstChildNs(port, versionNs, "address");
    read.address = address ? address.getAttribute("location") : std::string();
    if (read.address.empty()) read.unusable = "The WSDL port \"" + read.name + "\" has no address";
    const xml::Node soapBinding = xml::FirstChildNs(binding->node, versionNs, "binding");
    const std::string style =
        soapBinding.hasAttribute("style") ? soapBinding.getAttribute("style") : "document";
    const Indexed* portType = Lookup(portTypes_, xml::ResolveQName(binding->node, "type"));
    std::unordered_map<std::string, xml::Node> abstract;
    if (portType) {
      const std::vector<xml::Node> operations = xml::ChildrenNs(portType->node, kWsdlNs, "operation");
      abstract.reserve(operations.size());
      for (const xml::Node& operation : operations)
        abstract.emplace(operation.getAttribute("name"), operation);
    }
    const std::vector<xml::Node> operations = xml::ChildrenNs(binding->node, kWsdlNs, "operation");
    read.operations.reserve(operations.size());
    read.order.reserve(operations.size());
    for (const xml::Node& operation : operations) {
      WsdlOperation read1 = ReadOperation(operation, versionNs, style, binding->targetNamespace, abstract);
      if (read.operations.count(read1.name)) continue;
      read.order.push_back(read1.name);
      read.operations.emplace(read1.name, std::move(read1));
    }
    return read;
  }

  WsdlOperation ReadOperation(const xml::Node& operation, const char* versionNs,
                              const std::string& bindingStyle, const std::string& targetNamespace,
                              const std::unordered_map<std::string, xml::Node>& abstract) const {
    WsdlOperation read;
    read.name = operation.getAttribute("name");
    const xml::Node soapOperation = xml::FirstChildNs(operation, versionNs, "operation");
    read.soapAction = soapOperation ? soapOperation.getAttribute("soapAction") : std::string();
    const std::string style = soapOperation && soapOperation.hasAttribute("style")
                                  ? soapOperation.getAttribute("style")
                                  : bindingStyle;
    const auto found = abstract.find(read.name);
    if (found == abstract.end()) {
      read.unusable = "The WSDL lacks the abstract operation " + Quoted(read.name);
      return read;
    }
    const xml::Node input = xml::FirstChildNs(found->second, kWsdlNs, "input");
    const xml::Node bodyIn =
        xml::FirstChildNs(xml::FirstChildNs(operation, kWsdlNs, "input"), versionNs, "body");
    read.encoded = bodyIn && bodyIn.getAttribute("use") == "encoded";
    if (!input) {
      read.unusable = "The operation only sends messages and takes no request";
      return read;
    }
    const Indexed* message = Lookup(messages_, xml::ResolveQName(input, "message"));
    if (!message) {
      read.unusable = "The WSDL lacks the message " + Quoted(LocalName(input.getAttribute("message")));
      return read;
    }
    const std::vector<xml::Node> parts = Parts(message->node, bodyIn);
    if (const std::string missing = Undeclared(parts); !missing.empty()) {
      read.unusable = "The request's " + missing + " is not declared in the WSDL's schemas";
      return read;
    }
    if (style == "rpc") {
      read.style = BindingStyle::Rpc;
      read.element = read.name;
      read.ns =
          bodyIn && bodyIn.hasAttribute("namespace") ? bodyIn.getAttribute("namespace") : targetNamespace;
      for (const xml::Node& part : parts) read.inputs.push_back(PartParameter(part));
    } else {
      ReadDocumentInput(parts, read);
    }
    for (const WsdlParameter& parameter : read.inputs) read.parameters.push_back(parameter.name);
    const std::vector<xml::Node> answer = OutputParts(found->second, operation, versionNs);
    if (const std::string missing = Undeclared(answer); !missing.empty()) {
      read.unusable = "The answer's " + missing + " is not declared in the WSDL's schemas";
      return read;
    }
    read.result = Result(answer, style == "rpc", read.bareResult);
    return read;
  }

  // The first type or element that a part names and no schema declares, as "type \"x\""; "" when
  // every one is declared.
  std::string Undeclared(const std::vector<xml::Node>& parts) const {
    for (const xml::Node& part : parts) {
      if (part.hasAttribute("element")) {
        const xml::QName element = xml::ResolveQName(part, "element");
        if (!schemas_.Element(element)) return "element " + Quoted(element.local);
      } else if (part.hasAttribute("type")) {
        const xml::QName type = xml::ResolveQName(part, "type");
        if (!schemas_.Declares(type)) return "type " + Quoted(type.local);
      }
    }
    return {};
  }

  // The parts of the answer's message the body carries; none for an operation without an answer.
  std::vector<xml::Node> OutputParts(const xml::Node& abstract, const xml::Node& operation,
                                     const char* versionNs) const {
    const xml::Node output = xml::FirstChildNs(abstract, kWsdlNs, "output");
    const Indexed* message = output ? Lookup(messages_, xml::ResolveQName(output, "message")) : nullptr;
    if (!message) return {};
    const xml::Node body =
        xml::FirstChildNs(xml::FirstChildNs(operation, kWsdlNs, "output"), versionNs, "body");
    return Parts(message->node, body);
  }

  static std::vector<xml::Node> Parts(const xml::Node& message, const xml::Node& body) {
    const std::optional<std::set<std::string>> named = PartsNamed(body);
    std::vector<xml::Node> parts;
    for (const xml::Node& part : xml::ChildrenNs(message, kWsdlNs, "part"))
      if (!named || named->count(part.getAttribute("name"))) parts.push_back(part);
    return parts;
  }

  WsdlParameter PartParameter(const xml::Node& part) const {
    if (part.hasAttribute("element")) {
      if (const Declaration* element = schemas_.Element(xml::ResolveQName(part, "element"))) {
        WsdlParameter parameter = schemas_.ElementParameter(element->node);
        parameter.name = part.getAttribute("name");
        return parameter;
      }
    }
    return schemas_.TypedParameter(part.getAttribute("name"), xml::ResolveQName(part, "type"));
  }

  // Document style: one element part with a complex type is the wrapper whose elements are the
  // parameters; otherwise each part is an element of its own in the Body.
  void ReadDocumentInput(const std::vector<xml::Node>& parts, WsdlOperation& read) const {
    read.style = BindingStyle::DocumentBare;
    for (const xml::Node& part : parts) {
      if (!part.hasAttribute("element")) {
        if (parts.size() == 1) {
          const Declaration* type = schemas_.ComplexType(xml::ResolveQName(part, "type"));
          if (type) {
            read.style = BindingStyle::DocumentWrapped;
            read.element = part.getAttribute("name");
            read.inputs = schemas_.Members(type->node);
            return;
          }
        }
        read.inputs.push_back(PartParameter(part));
        continue;
      }
      const xml::QName name = xml::ResolveQName(part, "element");
      const Declaration* element = schemas_.Element(name);
      if (!element) {
        read.unusable = "The schema element " + Quoted(name.local) + " is not declared";
        read.inputs.clear();
        return;
      }
      const xml::Node complexType = schemas_.ComplexTypeOf(element->node);
      if (parts.size() == 1 && complexType) {
        read.style = BindingStyle::DocumentWrapped;
        read.element = name.local;
        read.ns = element->targetNamespace;
        read.qualifiedParameters = SchemaIndex::QualifiesLocals(SchemaIndex::SchemaOf(complexType));
        read.inputs = schemas_.Members(complexType);
        return;
      }
      WsdlParameter parameter = schemas_.ElementParameter(element->node);
      parameter.ns = element->targetNamespace;
      read.inputs.push_back(std::move(parameter));
    }
  }

  // The first value of the answer: the first part (rpc), or the first element of the answer's
  // element, or that element itself when it holds no elements.
  std::optional<WsdlParameter> Result(const std::vector<xml::Node>& parts, bool rpc, bool& bare) const {
    if (parts.empty()) return std::nullopt;
    if (rpc) return PartParameter(parts.front());
    bare = true;
    if (!parts.front().hasAttribute("element")) return PartParameter(parts.front());
    const Declaration* element = schemas_.Element(xml::ResolveQName(parts.front(), "element"));
    if (!element) return std::nullopt;
    const xml::Node complexType = schemas_.ComplexTypeOf(element->node);
    if (!complexType) return schemas_.ElementParameter(element->node);
    bare = false;
    std::vector<WsdlParameter> members = schemas_.Members(complexType);
    if (members.empty()) return std::nullopt;
    return members.front();
  }

  const DocumentFetcher& fetch_;
  std::set<std::string> loaded_;
  std::vector<std::string> chain_;
  std::vector<xml::Document> documents_;
  Table messages_;
  Table portTypes_;
  Table bindings_;
  std::map<const Table*, std::unordered_map<std::string, const Indexed*>> byLocal_;
  std::vector<Indexed> services_;
  SchemaIndex schemas_;
};

bool Callable(const WsdlPort& port) { return port.unusable.empty(); }

}  // namespace

std::string LocalName(const std::string& qualifiedName) {
  const size_t colon = qualifiedName.find(':');
  return colon == std::string::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

WsdlDescription ReadDescription(const xml::Document& wsdl, const std::string& baseUrl,
                                const DocumentFetcher& fetch) {
  DescriptionReader reader(fetch);
  reader.AddRoot(wsdl, baseUrl);
  return reader.Build();
}

const WsdlPort& PickPort(const WsdlDescription& description, const std::string& serviceName,
                         const std::string& portName) {
  const WsdlService* service = nullptr;
  for (const WsdlService& candidate : description.services)
    if (serviceName.empty() || candidate.name == serviceName) {
      if (service && serviceName.empty())
        RaiseSoapError("The WSDL has " + std::to_string(description.services.size()) +
                       " service elements; name the one to use");
      if (!service) service = &candidate;
    }
  if (!service) {
    if (serviceName.empty()) RaiseSoapError("The WSDL has 0 service elements; name the one to use");
    RaiseSoapError("The WSDL has no service " + Quoted(serviceName));
  }
  const WsdlPort* chosen = nullptr;
  if (!portName.empty()) {
    for (const WsdlPort& port : service->ports)
      if (port.name == portName) chosen = &port;
    if (!chosen) RaiseSoapError("The WSDL has no port " + Quoted(portName));
  } else {
    std::vector<const WsdlPort*> soap;
    std::vector<const WsdlPort*> soap11;
    for (const WsdlPort& port : service->ports) {
      if (port.version == SoapVersion::None) continue;
      soap.push_back(&port);
      if (port.version == SoapVersion::Soap11) soap11.push_back(&port);
    }
    if (soap.size() == 1)
      chosen = soap.front();
    else if (soap11.size() == 1)
      chosen = soap11.front();
    else
      RaiseSoapError("The WSDL has " + std::to_string(service->ports.size()) +
                     " port elements; name the one to use");
  }
  if (!Callable(*chosen)) RaiseSoapError(chosen->unusable);
  return *chosen;
}

WsdlPort ReadWsdl(const xml::Document& wsdl, const std::string& serviceName, const std::string& portName) {
  return PickPort(ReadDescription(wsdl), serviceName, portName);
}

}  // namespace soap
