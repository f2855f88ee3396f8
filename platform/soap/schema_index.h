#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "declaration_table.h"
#include "wsdl.h"
#include "xml/namespaces.h"

// The XML Schema declarations of a description, indexed once by qualified name: global elements,
// complex types, simple types and model groups, each with the target namespace it belongs to (an
// included schema without one takes its includer's). The index holds views into the documents,
// which must outlive it.
namespace soap {

// True for the namespaces that hold XML Schema's built-in types (the 2001 one and its drafts)
// and SOAP encoding's typed values.
bool IsBuiltInTypeNamespace(std::string_view ns);

class SchemaIndex {
 public:
  // Indexes the global declarations of one schema element under `targetNamespace` and returns
  // its import and include elements, in document order.
  std::vector<xml::ElementView> Add(xml::ElementView schema, std::string_view targetNamespace);

  // The global element or complex type named `name`; an empty declaration when there is none.
  // A declaration's name holds the target namespace it belongs to.
  Declaration Element(const xml::QNameView& name) const { return elements_.Find(name); }
  Declaration ComplexType(const xml::QNameView& name) const { return complexTypes_.Find(name); }
  // True when `type` is a built-in type or a type the schemas declare.
  bool Declares(const xml::QNameView& type) const {
    return IsBuiltInTypeNamespace(type.ns) || complexTypes_.Find(type) || simpleTypes_.Find(type);
  }

  // The value an element declaration (global or local, or a reference to a global one) stands for.
  WsdlParameter ElementParameter(xml::ElementView element) const;
  // The value a part or element of the named type stands for, named `name`.
  WsdlParameter TypedParameter(std::string_view name, const xml::QNameView& type) const;
  // The elements a complex type holds, in order: those of its base type first, then its own;
  // model groups and nested sequences, choices and alls are flattened. Wildcards hold none.
  // Its attributes follow (those of attribute groups and of its base type included), each
  // marked as one; prohibited ones and wildcards hold none.
  std::vector<WsdlParameter> Members(xml::ElementView complexType) const;
  // The complex type an element declares inline or names; null when it has a simple type.
  xml::ElementView ComplexTypeOf(xml::ElementView element) const;
  // True when the element's schema qualifies local elements (elementFormDefault="qualified").
  static bool QualifiesLocals(xml::ElementView schemaElement);
  // The schema element above `node`.
  static xml::ElementView SchemaOf(xml::ElementView node);

 private:
  // The built-in type a simple type rests on ("" when `type` names no simple type).
  std::string_view SimpleBase(const xml::QNameView& type, int depth) const;
  std::string_view InlineSimpleBase(xml::ElementView simpleType, int depth) const;
  void Particles(xml::ElementView holder, std::vector<WsdlParameter>& into, int depth) const;
  void MembersInto(xml::ElementView complexType, std::vector<WsdlParameter>& into, int depth) const;
  WsdlParameter AttributeParameter(xml::ElementView attribute) const;
  void AttributesOf(xml::ElementView holder, std::vector<WsdlParameter>& into, int depth) const;
  void TypeAttributesInto(xml::ElementView complexType, std::vector<WsdlParameter>& into, int depth) const;

  // Declarations without a name are no global declarations.
  DeclarationTable elements_{true};
  DeclarationTable complexTypes_{true};
  DeclarationTable simpleTypes_{true};
  DeclarationTable groups_{true};
  DeclarationTable attributes_{true};
  DeclarationTable attributeGroups_{true};
};

// What a built-in simple type holds, by its local name: a number, a switch, a moment or duration,
// a text; Other for any name that is no built-in simple type (a complex type, an object).
enum class TypeKind { Number, Boolean, Moment, Text, Other };
TypeKind KindOfBuiltInType(const std::string& localName);

}  // namespace soap
