#include "wsdl.h"

#include <deque>
#include <set>
#include <sstream>
#include <unordered_map>

#include "http_transport.h"
#include "schema_index.h"
#include "soap_error.h"

namespace soap {
namespace {

// Namespaces whose schemas every reader knows: their imports are never fetched.
bool IsWellKnownNamespace(std::string_view ns) {
  return IsBuiltInTypeNamespace(ns) || ns == kWsdlNs || ns == kSoap11BindingNs || ns == kSoap12BindingNs ||
         ns == "http://www.w3.org/XML/1998/namespace";
}

// The names listed in a `parts` attribute; none when the attribute is absent (every part).
std::optional<std::set<std::string>> PartsNamed(xml::ElementView body) {
  if (!body || !body.hasAttribute("parts")) return std::nullopt;
  std::set<std::string> names;
  std::istringstream words{std::string(body.attribute("parts"))};
  for (std::string word; words >> word;) names.insert(word);
  return names;
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The abstract operations of a port type by name, the first of a name holding. A binding
// mostly lists its operations in its port type's order, so the operation after the last one
// found is tried first and the names are indexed only once that guess fails. The guess is
// taken only while every operation asked for so far was the next one of the port type, so it
// is always the first operation of its name: the names before it were all asked for already.
class AbstractOperations {
 public:
  explicit AbstractOperations(xml::ElementView portType)
      : portType_(portType), next_(Next(portType.firstChild())) {}

  xml::ElementView Find(std::string_view name) {
    if (inStep_) {
      if (next_ && next_.attribute("name") == name) {
        const xml::ElementView found = next_;
        next_ = Next(next_.nextSibling());
        return found;
      }
      inStep_ = false;
      for (xml::ElementView operation = Next(portType_.firstChild()); operation;
           operation = Next(operation.nextSibling()))
        byName_.Defer(operation, {});
    }
    return byName_.Find({{}, name}).node;
  }

 private:
  static xml::ElementView Next(xml::ElementView from) {
    while (from && !from.is(kWsdlNs, "operation")) from = from.nextSibling();
    return from;
  }

  xml::ElementView portType_;
  xml::ElementView next_;
  bool inStep_ = true;
  DeclarationTable byName_{false};
};

class DescriptionReader {
 public:
  explicit DescriptionReader(const DocumentFetcher& fetch) : fetch_(fetch) {}

  void AddRoot(const xml::Document& wsdl, const std::string& url) {
    const xml::ElementView root(wsdl.documentElement());
    if (!root.is(kWsdlNs, "definitions")) RaiseSoapError("The document is not a WSDL document");
    if (!url.empty()) loaded_.insert(url);
    chain_.push_back(url);
    AddDefinitions(root, url);
    chain_.pop_back();
  }

  WsdlDescription Build() const {
    WsdlDescription description;
    for (const xml::ElementView service : services_) {
      WsdlService read{std::string(service.attribute("name")), {}};
      for (const xml::ElementView port : service.children())
        if (port.is(kWsdlNs, "port")) read.ports.push_back(ReadPort(read.name, port));
      description.services.push_back(std::move(read));
    }
    return description;
  }

 private:
  // The document at `location` relative to `base`, or none when it was read before or cannot be
  // fetched here. A document that imports one of the documents importing it is refused. The
  // reader keeps what it fetched, since its tables look into it.
  const xml::Document* Fetch(const std::string& base, const std::string& location) {
    if (!fetch_ || location.empty()) return nullptr;
    const std::string url = ResolveUrl(base, location);
    if (url.empty()) RaiseSoapError("The WSDL imports " + Quoted(location) + ", which is no address");
    for (const std::string& importing : chain_)
      if (importing == url) RaiseSoapError("The WSDL's imports loop back to " + UrlForMessages(url));
    if (!loaded_.insert(url).second) return nullptr;
    if (int(loaded_.size()) > kMaxImportedDocuments)
      RaiseSoapError("The WSDL imports more than " + std::to_string(kMaxImportedDocuments) + " documents");
    if (int(chain_.size()) > kMaxImportDepth)
      RaiseSoapError("The WSDL's imports nest deeper than " + std::to_string(kMaxImportDepth) + " levels");
    documents_.push_back(fetch_(url));
    return &documents_.back();
  }

  // Indexes the declarations of one definitions element in one walk over its children, then
  // follows its imports.
  void AddDefinitions(xml::ElementView definitions, const std::string& url) {
    const std::string_view tns = definitions.attribute("targetNamespace");
    std::vector<xml::ElementView> imports;
    for (const xml::ElementView child : definitions.children()) {
      if (child.ns() != kWsdlNs) continue;
      const std::string_view kind = child.localName();
      if (kind == "message") {
        messages_.Defer(child, tns);
      } else if (kind == "portType") {
        portTypes_.Defer(child, tns);
      } else if (kind == "binding") {
        bindings_.Defer(child, tns);
      } else if (kind == "service") {
        services_.push_back(child);
      } else if (kind == "import") {
        imports.push_back(child);
      } else if (kind == "types") {
        for (const xml::ElementView schema : child.children())
          if (schema.is(kXsdNs, "schema")) AddSchema(schema, url, schema.attribute("targetNamespace"));
      }
    }
    for (const xml::ElementView import : imports) {
      if (IsWellKnownNamespace(import.attribute("namespace"))) continue;
      const std::string location(import.attribute("location"));
      const xml::Document* imported = Fetch(url, location);
      if (!imported) continue;
      const std::string importedUrl = ResolveUrl(url, location);
      const xml::ElementView root(imported->documentElement());
      chain_.push_back(importedUrl);
      if (root.is(kWsdlNs, "definitions"))
        AddDefinitions(root, importedUrl);
      else if (root.is(kXsdNs, "schema"))
        AddSchema(root, importedUrl, root.attribute("targetNamespace"));
      else
        RaiseSoapError("The WSDL imports " + UrlForMessages(importedUrl) + ", which is no WSDL or schema");
      chain_.pop_back();
    }
  }

  void AddSchema(xml::ElementView schema, const std::string& url, std::string_view targetNamespace) {
    for (const xml::ElementView child : schemas_.Add(schema, targetNamespace)) {
      if (child.ns() != kXsdNs) continue;
      const std::string_view kind = child.localName();
      if (kind == "import" && IsWellKnownNamespace(child.attribute("namespace"))) continue;
      const std::string location(child.attribute("schemaLocation"));
      const xml::Document* fetched = Fetch(url, location);
      if (!fetched) continue;
      const std::string fetchedUrl = ResolveUrl(url, location);
      const xml::ElementView root(fetched->documentElement());
      if (!root.is(kXsdNs, "schema"))
        RaiseSoapError("The schema at " + UrlForMessages(fetchedUrl) + " is no XML schema");
      // An included schema without a namespace of its own takes its includer's.
      const std::string_view ns = root.hasAttribute("targetNamespace") ? root.attribute("targetNamespace")
                                  : kind == "include"                  ? targetNamespace
                                                                       : std::string_view();
      chain_.push_back(fetchedUrl);
      AddSchema(root, fetchedUrl, ns);
      chain_.pop_back();
    }
  }

  // The declaration a reference names; one whose prefix the document did not declare, or
  // declared for another namespace, still finds the only declaration of its local name.
  static xml::ElementView Lookup(const DeclarationTable& table, const xml::QNameView& name) {
    const Declaration found = table.Find(name);
    return found ? found.node : table.OnlyNamed(name.local).node;
  }

  WsdlPort ReadPort(const std::string& service, xml::ElementView port) const {
    WsdlPort read;
    read.service = service;
    read.name = port.attribute("name");
    const xml::ElementView binding = Lookup(bindings_, port.qualifiedName("binding"));
    if (!binding) {
      read.unusable =
          "The WSDL lacks the binding \"" + LocalName(std::string(port.attribute("binding"))) + "\"";
      return read;
    }
    // One walk finds the binding's SOAP extension (SOAP 1.1 wins when both are there) and counts
    // its operations, so that the table of operations is sized once.
    xml::ElementView soap11, soap12;
    size_t count = 0;
    for (const xml::ElementView child : binding.children()) {
      const std::string_view local = child.localName();
      if (local == "operation") {
        count += child.ns() == kWsdlNs;
      } else if (local == "binding") {
        if (!soap11 && child.ns() == kSoap11BindingNs) soap11 = child;
        if (!soap12 && child.ns() == kSoap12BindingNs) soap12 = child;
      }
    }
    const xml::ElementView soapBinding = soap11 ? soap11 : soap12;
    const char* versionNs = soap11 ? kSoap11BindingNs : kSoap12BindingNs;
    if (!soapBinding) {
      read.unusable = "The port \"" + read.name + "\" has no SOAP binding";
      return read;
    }
    read.version = soap11 ? SoapVersion::Soap11 : SoapVersion::Soap12;
    read.address = port.firstChild(versionNs, "address").attribute("location");
    if (read.address.empty()) read.unusable = "The WSDL port \"" + read.name + "\" has no address";
    const std::string_view style =
        soapBinding.hasAttribute("style") ? soapBinding.attribute("style") : std::string_view("document");
    const xml::ElementView portType = Lookup(portTypes_, binding.qualifiedName("type"));
    AbstractOperations abstract(portType);
    read.operations.reserve(count);
    read.order.reserve(count);
    const std::string_view targetNamespace = BindingNamespace(binding);
    for (const xml::ElementView operation : binding.children()) {
      if (!operation.is(kWsdlNs, "operation")) continue;
      const std::string_view name = operation.attribute("name");
      // A second operation of a name (an overload) is not offered.
      const auto [at, added] = read.operations.try_emplace(std::string(name));
      if (!added) continue;
      at->second = ReadOperation(operation, name, portType ? abstract.Find(name) : xml::ElementView(),
                                 versionNs, style, targetNamespace);
      read.order.push_back(at->first);
    }
    return read;
  }

  // The target namespace of the definitions element that declares `binding`.
  static std::string_view BindingNamespace(xml::ElementView binding) {
    return binding.parent().attribute("targetNamespace");
  }

  WsdlOperation ReadOperation(xml::ElementView operation, std::string_view name, xml::ElementView abstract,
                              const char* versionNs, std::string_view bindingStyle,
                              std::string_view targetNamespace) const {
    WsdlOperation read;
    read.name = name;
    const xml::ElementView soapOperation = operation.firstChild(versionNs, "operation");
    read.soapAction = soapOperation.attribute("soapAction");
    const std::string_view style =
        soapOperation.hasAttribute("style") ? soapOperation.attribute("style") : bindingStyle;
    if (!abstract) {
      read.unusable = "The WSDL lacks the abstract operation " + Quoted(read.name);
      return read;
    }
    const xml::ElementView input = abstract.firstChild(kWsdlNs, "input");
    const xml::ElementView bodyIn = operation.firstChild(kWsdlNs, "input").firstChild(versionNs, "body");
    read.encoded = bodyIn.attribute("use") == "encoded";
    if (!input) {
      read.unusable = "The operation only sends messages and takes no request";
      return read;
    }
    const xml::ElementView message = Lookup(messages_, input.qualifiedName("message"));
    if (!message) {
      read.unusable =
          "The WSDL lacks the message " + Quoted(LocalName(std::string(input.attribute("message"))));
      return read;
    }
    const std::vector<xml::ElementView> parts = Parts(message, bodyIn);
    if (const std::string missing = Undeclared(parts); !missing.empty()) {
      read.unusable = "The request's " + missing + " is not declared in the WSDL's schemas";
      return read;
    }
    if (style == "rpc") {
      read.style = BindingStyle::Rpc;
      read.element = read.name;
      read.ns = bodyIn.hasAttribute("namespace") ? bodyIn.attribute("namespace") : targetNamespace;
      for (const xml::ElementView part : parts) read.inputs.push_back(PartParameter(part));
    } else {
      ReadDocumentInput(parts, read);
    }
    read.parameters.reserve(read.inputs.size());
    for (const WsdlParameter& parameter : read.inputs) read.parameters.push_back(parameter.name);
    const std::vector<xml::ElementView> answer = OutputParts(abstract, operation, versionNs);
    if (const std::string missing = Undeclared(answer); !missing.empty()) {
      read.unusable = "The answer's " + missing + " is not declared in the WSDL's schemas";
      return read;
    }
    read.result = Result(answer, style == "rpc", read.bareResult);
    return read;
  }

  // The first type or element that a part names and no schema declares, as "type \"x\""; "" when
  // every one is declared.
  std::string Undeclared(const std::vector<xml::ElementView>& parts) const {
    for (const xml::ElementView part : parts) {
      if (part.hasAttribute("element")) {
        const xml::QNameView element = part.qualifiedName("element");
        if (!schemas_.Element(element)) return "element " + Quoted(element.local);
      } else if (part.hasAttribute("type")) {
        const xml::QNameView type = part.qualifiedName("type");
        if (!schemas_.Declares(type)) return "type " + Quoted(type.local);
      }
    }
    return {};
  }

  // The parts of the answer's message the body carries; none for an operation without an answer.
  std::vector<xml::ElementView> OutputParts(xml::ElementView abstract, xml::ElementView operation,
                                            const char* versionNs) const {
    const xml::ElementView output = abstract.firstChild(kWsdlNs, "output");
    const xml::ElementView message =
        output ? Lookup(messages_, output.qualifiedName("message")) : xml::ElementView();
    if (!message) return {};
    return Parts(message, operation.firstChild(kWsdlNs, "output").firstChild(versionNs, "body"));
  }

  static std::vector<xml::ElementView> Parts(xml::ElementView message, xml::ElementView body) {
    const std::optional<std::set<std::string>> named = PartsNamed(body);
    std::vector<xml::ElementView> parts;
    for (const xml::ElementView part : message.children())
      if (part.is(kWsdlNs, "part") && (!named || named->count(std::string(part.attribute("name")))))
        parts.push_back(part);
    return parts;
  }

  WsdlParameter PartParameter(xml::ElementView part) const {
    if (part.hasAttribute("element")) {
      if (const Declaration element = schemas_.Element(part.qualifiedName("element"))) {
        WsdlParameter parameter = schemas_.ElementParameter(element.node);
        parameter.name = part.attribute("name");
        return parameter;
      }
    }
    return schemas_.TypedParameter(part.attribute("name"), part.qualifiedName("type"));
  }

  // Document style: one element part with a complex type is the wrapper whose elements are the
  // parameters; otherwise each part is an element of its own in the Body.
  void ReadDocumentInput(const std::vector<xml::ElementView>& parts, WsdlOperation& read) const {
    read.style = BindingStyle::DocumentBare;
    for (const xml::ElementView part : parts) {
      if (!part.hasAttribute("element")) {
        if (parts.size() == 1) {
          const Declaration type = schemas_.ComplexType(part.qualifiedName("type"));
          if (type) {
            read.style = BindingStyle::DocumentWrapped;
            read.element = part.attribute("name");
            read.inputs = schemas_.Members(type.node);
            return;
          }
        }
        read.inputs.push_back(PartParameter(part));
        continue;
      }
      const xml::QNameView name = part.qualifiedName("element");
      const Declaration element = schemas_.Element(name);
      if (!element) {
        read.unusable = "The schema element " + Quoted(name.local) + " is not declared";
        read.inputs.clear();
        return;
      }
      const xml::ElementView complexType = schemas_.ComplexTypeOf(element.node);
      if (parts.size() == 1 && complexType) {
        read.style = BindingStyle::DocumentWrapped;
        read.element = name.local;
        read.ns = element.name.ns;
        read.qualifiedParameters = SchemaIndex::QualifiesLocals(SchemaIndex::SchemaOf(complexType));
        read.inputs = schemas_.Members(complexType);
        return;
      }
      WsdlParameter parameter = schemas_.ElementParameter(element.node);
      parameter.ns = element.name.ns;
      read.inputs.push_back(std::move(parameter));
    }
  }

  // The first value of the answer: the first part (rpc), or the first element of the answer's
  // element (its attributes are no result), or that element itself when it holds no elements.
  std::optional<WsdlParameter> Result(const std::vector<xml::ElementView>& parts, bool rpc,
                                      bool& bare) const {
    if (parts.empty()) return std::nullopt;
    if (rpc) return PartParameter(parts.front());
    bare = true;
    if (!parts.front().hasAttribute("element")) return PartParameter(parts.front());
    const Declaration element = schemas_.Element(parts.front().qualifiedName("element"));
    if (!element) return std::nullopt;
    const xml::ElementView complexType = schemas_.ComplexTypeOf(element.node);
    if (!complexType) return schemas_.ElementParameter(element.node);
    bare = false;
    for (WsdlParameter& member : schemas_.Members(complexType))
      if (!member.attribute) return std::move(member);
    return std::nullopt;
  }

  const DocumentFetcher& fetch_;
  std::set<std::string> loaded_;
  std::vector<std::string> chain_;
  // What imports fetched; std::deque keeps each where it is while more come.
  std::deque<xml::Document> documents_;
  // A declaration without a name is taken as named "".
  DeclarationTable messages_{false};
  DeclarationTable portTypes_{false};
  DeclarationTable bindings_{false};
  std::vector<xml::ElementView> services_;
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
