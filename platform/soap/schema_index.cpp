#include "schema_index.h"

#include <map>

namespace soap {
namespace {

constexpr const char* kSoapEncodingNs = "http://schemas.xmlsoap.org/soap/encoding/";
// Types and extensions nest; a schema that derives a type from itself must not loop.
constexpr int kMaxTypeDepth = 32;

bool IsXsd(std::string_view ns) {
  return ns == kXsdNs || ns == "http://www.w3.org/1999/XMLSchema" ||
         ns == "http://www.w3.org/2000/10/XMLSchema";
}

bool IsXsdElement(xml::ElementView node, std::string_view local) {
  return node && node.localName() == local && IsXsd(node.ns());
}

xml::ElementView FirstXsdChild(xml::ElementView parent, std::string_view local) {
  for (const xml::ElementView child : parent.children())
    if (IsXsdElement(child, local)) return child;
  return {};
}

bool Repeated(std::string_view maxOccurs) {
  if (maxOccurs == "unbounded") return true;
  const size_t digits = maxOccurs.find_first_not_of('0');
  if (digits == std::string_view::npos) return false;
  const std::string_view number = maxOccurs.substr(digits);
  if (number.find_first_not_of("0123456789") != std::string_view::npos) return false;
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

bool IsBuiltInTypeNamespace(std::string_view ns) { return IsXsd(ns) || ns == kSoapEncodingNs; }

std::vector<xml::ElementView> SchemaIndex::Add(xml::ElementView schema, std::string_view targetNamespace) {
  std::vector<xml::ElementView> imports;
  for (const xml::ElementView child : schema.children()) {
    if (!IsXsd(child.ns())) continue;
    const std::string_view kind = child.localName();
    if (kind == "import" || kind == "include") {
      imports.push_back(child);
      continue;
    }
    DeclarationTable* table = kind == "element"       ? &elements_
                              : kind == "complexType" ? &complexTypes_
                              : kind == "simpleType"  ? &simpleTypes_
                              : kind == "group"       ? &groups_
                              : kind == "attribute"   ? &attributes_
                              : kind == "attributeGroup" ? &attributeGroups_
                                                         : nullptr;
    // The first declaration of a name holds, as a schema processor keeps it.
    if (table) table->Defer(child, targetNamespace);
  }
  return imports;
}

xml::ElementView SchemaIndex::SchemaOf(xml::ElementView node) {
  for (xml::ElementView at = node; at; at = at.parent())
    if (IsXsdElement(at, "schema")) return at;
  return {};
}

bool SchemaIndex::QualifiesLocals(xml::ElementView schemaElement) {
  return schemaElement && schemaElement.attribute("elementFormDefault") == "qualified";
}

std::string_view SchemaIndex::InlineSimpleBase(xml::ElementView simpleType, int depth) const {
  if (const xml::ElementView restriction = FirstXsdChild(simpleType, "restriction")) {
    if (restriction.hasAttribute("base")) return SimpleBase(restriction.qualifiedName("base"), depth + 1);
    if (const xml::ElementView inner = FirstXsdChild(restriction, "simpleType"))
      return InlineSimpleBase(inner, depth + 1);
  }
  // Lists and unions travel as text.
  return "string";
}

std::string_view SchemaIndex::SimpleBase(const xml::QNameView& type, int depth) const {
  if (depth > kMaxTypeDepth) return {};
  if (IsBuiltInTypeNamespace(type.ns)) return type.local;
  if (const Declaration simple = simpleTypes_.Find(type)) return InlineSimpleBase(simple.node, depth);
  return {};
}

WsdlParameter SchemaIndex::TypedParameter(std::string_view name, const xml::QNameView& type) const {
  WsdlParameter parameter;
  parameter.name = name;
  parameter.type = type.owned();
  const std::string_view base = SimpleBase(type, 0);
  // anyType holds anything, so it is no simple value.
  parameter.simple = !base.empty() && base != "anyType";
  parameter.typeName = parameter.simple ? base : type.local;
  return parameter;
}

WsdlParameter SchemaIndex::ElementParameter(xml::ElementView element) const {
  xml::ElementView declaration = element;
  std::string_view name = element.attribute("name");
  if (element.hasAttribute("ref")) {
    const xml::QNameView ref = element.qualifiedName("ref");
    name = ref.local;
    if (const Declaration global = elements_.Find(ref)) declaration = global.node;
  }
  WsdlParameter parameter;
  if (declaration.hasAttribute("type")) {
    parameter = TypedParameter(name, declaration.qualifiedName("type"));
  } else if (const xml::ElementView simple = FirstXsdChild(declaration, "simpleType")) {
    parameter.name = name;
    parameter.typeName = InlineSimpleBase(simple, 0);
    parameter.simple = true;
  } else {
    parameter.name = name;
    parameter.typeName = FirstXsdChild(declaration, "complexType") ? name : "anyType";
  }
  parameter.optional = element.attribute("minOccurs") == "0";
  parameter.nillable = declaration.attribute("nillable") == "true" || element.attribute("nillable") == "true";
  parameter.repeated = Repeated(element.attribute("maxOccurs"));
  return parameter;
}

xml::ElementView SchemaIndex::ComplexTypeOf(xml::ElementView element) const {
  if (const xml::ElementView inline_ = FirstXsdChild(element, "complexType")) return inline_;
  if (!element.hasAttribute("type")) return {};
  return complexTypes_.Find(element.qualifiedName("type")).node;
}

void SchemaIndex::Particles(xml::ElementView holder, std::vector<WsdlParameter>& into, int depth) const {
  if (depth > kMaxTypeDepth) return;
  for (const xml::ElementView child : holder.children()) {
    if (!IsXsd(child.ns())) continue;
    const std::string_view kind = child.localName();
    if (kind == "element") {
      into.push_back(ElementParameter(child));
    } else if (kind == "sequence" || kind == "choice" || kind == "all") {
      Particles(child, into, depth + 1);
    } else if (kind == "group" && child.hasAttribute("ref")) {
      if (const Declaration group = groups_.Find(child.qualifiedName("ref")))
        Particles(group.node, into, depth + 1);
    }
  }
}

void SchemaIndex::MembersInto(xml::ElementView complexType, std::vector<WsdlParameter>& into,
                              int depth) const {
  if (depth > kMaxTypeDepth) return;
  if (const xml::ElementView content = FirstXsdChild(complexType, "complexContent")) {
    // An extension holds its base type's elements first; a restriction restates them.
    if (const xml::ElementView extension = FirstXsdChild(content, "extension")) {
      if (extension.hasAttribute("base"))
        if (const Declaration base = complexTypes_.Find(extension.qualifiedName("base")))
          MembersInto(base.node, into, depth + 1);
      Particles(extension, into, depth + 1);
    }
    if (const xml::ElementView restriction = FirstXsdChild(content, "restriction"))
      Particles(restriction, into, depth + 1);
    return;
  }
  Particles(complexType, into, depth + 1);
}

// An attribute declaration (local, or a reference to a global one, which is always qualified).
WsdlParameter SchemaIndex::AttributeParameter(xml::ElementView attribute) const {
  xml::ElementView declaration = attribute;
  std::string_view name = attribute.attribute("name");
  std::string_view ns;
  if (attribute.hasAttribute("ref")) {
    const xml::QNameView ref = attribute.qualifiedName("ref");
    name = ref.local;
    ns = ref.ns;
    if (const Declaration global = attributes_.Find(ref)) declaration = global.node;
  } else if (const xml::ElementView schema = SchemaOf(attribute);
             schema && (attribute.attribute("form") == "qualified" ||
                        (!attribute.hasAttribute("form") && schema.attribute("attributeFormDefault") == "qualified"))) {
    ns = schema.attribute("targetNamespace");
  }
  WsdlParameter parameter;
  if (declaration.hasAttribute("type")) {
    parameter = TypedParameter(name, declaration.qualifiedName("type"));
  } else {
    // An attribute without a type holds any simple value, which travels as text.
    const xml::ElementView simple = FirstXsdChild(declaration, "simpleType");
    parameter.name = name;
    parameter.typeName = simple ? InlineSimpleBase(simple, 0) : "string";
    parameter.simple = true;
  }
  parameter.attribute = true;
  parameter.ns = ns;
  parameter.optional = attribute.attribute("use") != "required";
  return parameter;
}

// The attributes declared in `holder` and in the attribute groups it names, in order.
void SchemaIndex::AttributesOf(xml::ElementView holder, std::vector<WsdlParameter>& into, int depth) const {
  if (depth > kMaxTypeDepth) return;
  for (const xml::ElementView child : holder.children()) {
    if (!IsXsd(child.ns())) continue;
    const std::string_view kind = child.localName();
    if (kind == "attribute") {
      WsdlParameter parameter = AttributeParameter(child);
      // A restriction prohibits or restates what its base declared.
      std::erase_if(into, [&](const WsdlParameter& known) { return known.name == parameter.name; });
      if (child.attribute("use") != "prohibited") into.push_back(std::move(parameter));
    } else if (kind == "attributeGroup" && child.hasAttribute("ref")) {
      if (const Declaration group = attributeGroups_.Find(child.qualifiedName("ref")))
        AttributesOf(group.node, into, depth + 1);
    }
  }
}

void SchemaIndex::TypeAttributesInto(xml::ElementView complexType, std::vector<WsdlParameter>& into,
                                     int depth) const {
  if (depth > kMaxTypeDepth) return;
  for (const char* contentKind : {"complexContent", "simpleContent"}) {
    const xml::ElementView content = FirstXsdChild(complexType, contentKind);
    if (!content) continue;
    for (const char* derivation : {"extension", "restriction"}) {
      const xml::ElementView derived = FirstXsdChild(content, derivation);
      if (!derived) continue;
      if (derived.hasAttribute("base"))
        if (const Declaration base = complexTypes_.Find(derived.qualifiedName("base")))
          TypeAttributesInto(base.node, into, depth + 1);
      AttributesOf(derived, into, depth + 1);
    }
    return;
  }
  AttributesOf(complexType, into, depth + 1);
}

std::vector<WsdlParameter> SchemaIndex::Members(xml::ElementView complexType) const {
  std::vector<WsdlParameter> members;
  if (!complexType) return members;
  MembersInto(complexType, members, 0);
  std::vector<WsdlParameter> attributes;
  TypeAttributesInto(complexType, attributes, 0);
  for (WsdlParameter& attribute : attributes) members.push_back(std::move(attribute));
  return members;
}

}  // namespace soap
