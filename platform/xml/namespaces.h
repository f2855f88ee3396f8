#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "xml.h"

// Reading documents by namespace: elements are matched by their namespace and local name,
// whatever prefix (or default namespace) the document writes them with, and a qualified name
// held in an attribute ("tns:Order", "xsd:int") is resolved in the scope of its element.
namespace xml {

struct QName {
  std::string ns;
  std::string local;

  bool operator==(const QName&) const = default;
  auto operator<=>(const QName&) const = default;
};

// The namespace of an element or attribute ("" for none) and its name without prefix, as views
// into the document: valid while the node is.
std::string_view NamespaceOf(const Node& node);
std::string_view LocalNameOf(const Node& node);
// The namespace that `prefix` stands for in the scope of `element` ("" prefix: the default
// namespace); "" when the prefix is not declared there.
std::string LookupNamespace(const Node& element, std::string_view prefix);

// The value of the attribute written `name` as a view into the document ("" when there is none),
// valid while the attribute is unchanged; for the readers that look at many attributes.
std::string_view AttributeView(const Node& element, std::string_view name);

// True when `node` is an element named `local` in the namespace `ns`.
bool IsElement(const Node& node, std::string_view ns, std::string_view local);
// The element children of `parent` in `ns` named `local`, in document order; `local` "*"
// takes every element child of the namespace.
std::vector<Node> ChildrenNs(const Node& parent, std::string_view ns, std::string_view local);
// The first of them, or a null node.
Node FirstChildNs(const Node& parent, std::string_view ns, std::string_view local);
// Every element child, whatever its namespace.
std::vector<Node> ElementChildren(const Node& parent);
// The first element child, or a null node.
Node FirstElementChild(const Node& parent);
// The attribute `attribute` of `element` read as a qualified name: its prefix resolved in the
// element's scope, no prefix meaning the default namespace. An empty attribute gives an empty
// name; an undeclared prefix keeps its namespace empty.
QName ResolveQName(const Node& element, std::string_view attribute);
// The text of a qualified name as "{ns}local", for messages and keys.
std::string ToText(const QName& name);

// Hashes a qualified name, for tables that look names up in constant time.
struct QNameHash {
  size_t operator()(const QName& name) const {
    return std::hash<std::string>()(name.local) * 31 + std::hash<std::string>()(name.ns);
  }
};

}  // namespace xml
