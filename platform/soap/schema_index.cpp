#include "schema_index.h"

namespace soap {
namespace {

constexpr const char* kSoapEncodingNs = "http://schemas.xmlsoap.org/soap/encoding/";
// Types and extensions nest; a schema that derives a type from itself must not loop.
constexpr int kMaxTypeDepth = 32;

bool IsXsd(std::string_view ns) {
  return ns == kXsdNs || ns == "http://www.w3.org/1999/XMLSchema" ||
         ns == "http://www.w3.org/2000/10/XMLSchema";
}

bool IsXsdElement(const xml::Node& node, const char* local) {
  return node && node.nodeType() == xml::NodeType::Element && IsXsd(xml::NamespaceOf(node)) &&
         xml::LocalNameOf(node) == local;
}

xml::Node FirstXsdChild(const xml::Node& parent, const char* local) {
  for (const xml::Node& child : xml::ElementChildren(parent))
    if (IsXsdElement(child, local)) return child;
  return {};
}

bool Repeated(const std::string& maxOccurs) {
  if (maxOccurs == "unbounded") return true;
  const size_t digits = maxOccurs.find_first_not_of('0');
  if (digits == std::string::npos) return false;
  const std::string number = maxOccurs.substr(digits);
  if (number.find_first_not_of("0123456789") != std::string::npos) return false;
  return number.size() > 1 || number[0] > '1';
}

}  // namespace

TypeKind KindOfBuiltInType(const std::string& localName) {
  static const std::map<std::string, TypeKind> kKinds = [] {
    std::map<std::string, TypeKind> kinds;
    for (const char* name :
         {"int", "integer", "long", "short", "byte", "decimal", "float", "double", "unsignedInt",
          "unsignedLong", "unsignedShort", "unsignedByte", "nonNegativeInteger", "nonPositiveInteger",
          "positiveInteger", "negativeInteger"})
      kinds[name] = TypeKind::Number;
    kinds["boolean"] = TypeKind::Boolean;
    for (const char* name : {"date", "dateTime", "time", "duration", "gYear", "gYearMonth", "gMonth",
                             "gMonthDay", "gDay", "dateTimeStamp"})
      kinds[name] = TypeKind::Moment;
    for (const char* name : {"string", "normalizedString", "token", "anyURI", "base64Binary", "hexBinary",
                             "language", "Name", "NCName", "QName", "ID", "IDREF", "IDREFS", "NMTOKEN",
                             "NMTOKENS", "ENTITY", "ENTITIES", "NOTATION", "anySimpleType"})
      kinds[name] = TypeKind::Text;
    return kinds;
  }();
  const auto found = kKinds.find(localName);
  return found == kKinds.end() ? TypeKind::Other : found->second;
}

bool IsBuiltInTypeNamespace(const std::string& ns) { return IsXsd(ns) || ns == kSoapEncodingNs; }

const Declaration* SchemaIndex::Find(const Table& table, const xml::QName& name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : &found->second;
}

void SchemaIndex::Add(const xml::Node& schema, const std::string& targetNamespace) {
  const std::vector<xml::Node> children = xml::ElementChildren(schema);
  for (Table* table : {&elements_, &complexTypes_, &simpleTypes_, &groups_})
    table->reserve(table->size() + children.size());
  for (const xml::Node& child : children) {
    if (!IsXsd(xml::NamespaceOf(child))) continue;
    const std::string_view kind = xml::LocalNameOf(child);
    Table* table = kind == "element"       ? &elements_
                   : kind == "complexType" ? &complexTypes_
                   : kind == "simpleType"  ? &simpleTypes_
                   : kind == "group"       ? &groups_
                                           : nullptr;
    if (!table || !child.hasAttribute("name")) continue;
    // The first declaration of a name holds, as a schema processor keeps it.
    table->emplace(xml::QName{targetNamespace, child.getAttribute("name")},
                   Declaration{child, schema, targetNamespace});
  }
}

xml::Node SchemaIndex::SchemaOf(const xml::Node& node) {
  for (xml::Node at = node; at; at = at.parentNode())
    if (IsXsdElement(at, "schema")) return at;
  return {};
}

bool SchemaIndex::QualifiesLocals(const xml::Node& schemaElement) {
  return schemaElement && schemaElement.getAttribute("elementFormDefault") == "qualified";
}

std::string SchemaIndex::InlineSimpleBase(const xml::Node& simpleType, int depth) const {
  if (const xml::Node restriction = FirstXsdChild(simpleType, "restriction")) {
    if (restriction.hasAttribute("base"))
      return SimpleBase(xml::ResolveQName(restriction, "base"), depth + 1);
    if (const xml::Node inner = FirstXsdChild(restriction, "simpleType"))
      return InlineSimpleBase(inner, depth + 1);
  }
  // Lists and unions travel as text.
  return "string";
}

std::string SchemaIndex::SimpleBase(const xml::QName& type, int depth) const {
  if (depth > kMaxTypeDepth) return {};
  if (IsBuiltInTypeNamespace(type.ns)) return type.local;
  if (const Declaration* simple = Find(simpleTypes_, type)) return InlineSimpleBase(simple->node, depth);
  return {};
}

WsdlParameter SchemaIndex::TypedParameter(const std::string& name, const xml::QName& type) const {
  WsdlParameter parameter;
  parameter.name = name;
  parameter.type = type;
  const std::string base = SimpleBase(type, 0);
  // anyType holds anything, so it is no simple value.
  parameter.simple = !base.empty() && base != "anyType";
  parameter.typeName = parameter.simple ? base : type.local;
  return parameter;
}

WsdlParameter SchemaIndex::ElementParameter(const xml::Node& element) const {
  xml::Node declaration = element;
  std::string name = element.getAttribute("name");
  if (element.hasAttribute("ref")) {
    const xml::QName ref = xml::ResolveQName(element, "ref");
    name = ref.local;
    if (const Declaration* global = Find(elements_, ref)) declaration = global->node;
  }
  WsdlParameter parameter;
  if (declaration.hasAttribute("type")) {
    parameter = TypedParameter(name, xml::ResolveQName(declaration, "type"));
  } else if (const xml::Node simple = FirstXsdChild(declaration, "simpleType")) {
    parameter.name = name;
    parameter.typeName = InlineSimpleBase(simple, 0);
    parameter.simple = true;
  } else {
    parameter.name = name;
    parameter.typeName = FirstXsdChild(declaration, "complexType") ? name : "anyType";
  }
  parameter.optional = element.getAttribute("minOccurs") == "0";
  parameter.nillable =
      declaration.getAttribute("nillable") == "true" || element.getAttribute("nillable") == "true";
  parameter.repeated = Repeated(element.getAttribute("maxOccurs"));
  return parameter;
}

xml::Node SchemaIndex::ComplexTypeOf(const xml::Node& element) const {
  if (const xml::Node inline_ = FirstXsdChild(element, "complexType")) return inline_;
  if (!element.hasAttribute("type")) return {};
  const Declaration* type = Find(complexTypes_, xml::ResolveQName(element, "type"));
  return type ? type->node : xml::Node();
}

void SchemaIndex::Particles(const xml::Node& holder, std::vector<WsdlParameter>& into, int depth) const {
  if (depth > kMaxTypeDepth) return;
  for (const xml::Node& child : xml::ElementChildren(holder)) {
    if (!IsXsd(xml::NamespaceOf(child))) continue;
    const std::string_view kind = xml::LocalNameOf(child);
    if (kind == "element") {
      into.push_back(ElementParameter(child));
    } else if (kind == "sequence" || kind == "choice" || kind == "all") {
      Particles(child, into, depth + 1);
    } else if (kind == "group" && child.hasAttribute("ref")) {
      if (const Declaration* group = Find(groups_, xml::ResolveQName(child, "ref")))
        Particles(group->node, into, depth + 1);
    }
  }
}

void SchemaIndex::MembersInto(const xml::Node& complexType, std::vector<WsdlParameter>& into,
                              int depth) const {
  if (depth > kMaxTypeDepth) return;
  if (const xml::Node content = FirstXsdChild(complexType, "complexContent")) {
    for (const char* derivation : {"extension", "restriction"}) {
      const xml::Node derived = FirstXsdChild(content, derivation);
      if (!derived) continue;
      // An extension holds its base type's elements first; a restriction restates them.
      if (std::string(derivation) == "extension" && derived.hasAttribute("base"))
        if (const Declaration* base = Find(complexTypes_, xml::ResolveQName(derived, "base")))
          MembersInto(base->node, into, depth + 1);
      Particles(derived, into, depth + 1);
    }
    return;
  }
  Particles(complexType, into, depth + 1);
}

std::vector<WsdlParameter> SchemaIndex::Members(const xml::Node& complexType) const {
  std::vector<WsdlParameter> members;
  if (complexType) MembersInto(complexType, members, 0);
  return members;
}

}  // namespace soap
