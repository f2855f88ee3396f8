#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "xml.h"

struct _xmlNode;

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

// A qualified name whose parts are views into a document (or into static text), for readers
// that look many names up without copying them.
struct QNameView {
  std::string_view ns;
  std::string_view local;

  bool operator==(const QNameView&) const = default;
  QName owned() const { return {std::string(ns), std::string(local)}; }
  size_t hash() const {
    return std::hash<std::string_view>()(local) * 31 + std::hash<std::string_view>()(ns);
  }
};

// A borrowed look at one element, for readers that walk a whole document without changing it.
// Unlike a Node it makes no handle and allocates nothing, so a reader can keep one for every
// declaration of a large description and visit each element once. It stays valid while the
// element stays in its document and nothing changes the document; what outlives the reading
// keeps a Node. Views of the same element compare equal.
class ElementView {
 public:
  class Children;

  ElementView() = default;
  // The view of `node`; null unless `node` is an element.
  explicit ElementView(const Node& node);

  explicit operator bool() const { return element_ != nullptr; }
  bool operator==(const ElementView&) const = default;

  // The element's namespace ("" for none) and its name without prefix.
  std::string_view ns() const;
  std::string_view localName() const;
  bool is(std::string_view ns, std::string_view local) const {
    return localName() == local && this->ns() == ns;
  }

  // The value of the attribute written `name` as a view into the document, as AttributeView
  // reads it: "" when there is none.
  std::string_view attribute(std::string_view name) const;
  bool hasAttribute(std::string_view name) const;
  // The attribute read as a qualified name in the element's scope, as ResolveQName reads it.
  QNameView qualifiedName(std::string_view attribute) const;

  // The parent element (null at the root), the first element child, the next element sibling.
  ElementView parent() const;
  ElementView firstChild() const;
  ElementView nextSibling() const;
  // The first element child in `ns` named `local`, or a null view.
  ElementView firstChild(std::string_view ns, std::string_view local) const;
  // The element children in document order, for range-for.
  Children children() const;

 private:
  explicit ElementView(const _xmlNode* element) : element_(element) {}
  const _xmlNode* element_ = nullptr;
};

class ElementView::Children {
 public:
  class iterator {
   public:
    explicit iterator(ElementView at) : at_(at) {}
    ElementView operator*() const { return at_; }
    iterator& operator++() {
      at_ = at_.nextSibling();
      return *this;
    }
    bool operator==(const iterator&) const = default;

   private:
    ElementView at_;
  };

  explicit Children(ElementView first) : first_(first) {}
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(ElementView()); }

 private:
  ElementView first_;
};

inline ElementView::Children ElementView::children() const { return Children(firstChild()); }

}  // namespace xml
