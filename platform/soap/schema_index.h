#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "wsdl.h"
#include "xml/namespaces.h"

// The XML Schema declarations of a description, indexed once by qualified name: global elements,
// complex types, simple types and model groups, each with the schema element that declares it and
// the target namespace it belongs to (an included schema without one takes its includer's).
namespace soap {

// True for the namespaces that hold XML Schema's built-in types (the 2001 one and its drafts)
// and SOAP encoding's typed values.
bool IsBuiltInTypeNamespace(const std::string& ns);

struct Declaration {
  xml::Node node;
  xml::Node schema;
  std::string targetNamespace;
};

class SchemaIndex {
 public:
  // Indexes the global declarations of one schema element under `targetNamespace`.
  void Add(const xml::Node& schema, const std::string& targetNamespace);

  const Declaration* Element(const xml::QName& name) const { return Find(elements_, name); }
  const Declaration* ComplexType(const xml::QName& name) const { return Find(complexTypes_, name); }
  // True when `type` is a built-in type or a type the schemas declare.
  bool Declares(const xml::QName& type) const {
    return IsBuiltInTypeNamespace(type.ns) || Find(complexTypes_, type) || Find(simpleTypes_, type);
  }

  // The value an element declaration (global or local, or a reference to a global one) stands for.
  WsdlParameter ElementParameter(const xml::Node& element) const;
  // The value a part or element of the named type stands for, named `name`.
  WsdlParameter TypedParameter(const std::string& name, const xml::QName& type) const;
  // The elements a complex type holds, in order: those of its base type first, then its own;
  // model groups and nested sequences, choices and alls are flattened. Wildcards hold none.
  std::vector<WsdlParameter> Members(const xml::Node& complexType) const;
  // The complex type an element declares inline or names; null when it has a simple type.
  xml::Node ComplexTypeOf(const xml::Node& element) const;
  // True when the element's schema qualifies local elements (elementFormDefault="qualified").
  static bool QualifiesLocals(const xml::Node& schemaElement);
  // The schema element above `node`.
  static xml::Node SchemaOf(const xml::Node& node);

 private:
  using Table = std::unordered_map<xml::QName, Declaration, xml::QNameHash>;
  static const Declaration* Find(const Table& table, const xml::QName& name);
  // The built-in type a simple type rests on ("" when `type` names no simple type).
  std::string SimpleBase(const xml::QName& type, int depth) const;
  std::string InlineSimpleBase(const xml::Node& simpleType, int depth) const;
  void Particles(const xml::Node& holder, std::vector<WsdlParameter>& into, int depth) const;
  void MembersInto(const xml::Node& complexType, std::vector<WsdlParameter>& into, int depth) const;

  Table elements_;
  Table complexTypes_;
  Table simpleTypes_;
  Table groups_;
};

// What a built-in simple type holds, by its local name: a number, a switch, a moment or duration,
// a text; Other for any name that is no built-in simple type (a complex type, an object).
enum class TypeKind { Number, Boolean, Moment, Text, Other };
TypeKind KindOfBuiltInType(const std::string& localName);

}  // namespace soap
