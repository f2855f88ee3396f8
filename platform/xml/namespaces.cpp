#include "namespaces.h"

#include <libxml/tree.h>

#include "xml_core.h"

namespace xml {

using detail::Raw;
using detail::Wrap;

namespace {

constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

std::string_view View(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

bool Matches(const xmlNode* n, std::string_view ns, std::string_view local) {
  if (n->type != XML_ELEMENT_NODE) return false;
  if (local != "*" && View(n->name) != local) return false;
  return (n->ns ? View(n->ns->href) : "") == ns;
}

const xmlNode* NextElement(const xmlNode* n) {
  while (n && n->type != XML_ELEMENT_NODE) n = n->next;
  return n;
}

// The attribute written `name` (with its prefix, when it has one).
const xmlAttr* FindWritten(const xmlNode* n, std::string_view name) {
  for (const xmlAttr* a = n->properties; a; a = a->next) {
    const std::string_view local = View(a->name);
    const std::string_view prefix = a->ns ? View(a->ns->prefix) : "";
    const bool named = prefix.empty()
                           ? name == local
                           : name.size() == prefix.size() + 1 + local.size() &&
                                 name.substr(0, prefix.size()) == prefix && name[prefix.size()] == ':' &&
                                 name.substr(prefix.size() + 1) == local;
    if (named) return a;
  }
  return nullptr;
}

// A parsed value is one text node (none when it is empty); anything else (entity references)
// gives no view.
std::string_view ValueView(const xmlAttr* a) {
  const xmlNode* text = a ? a->children : nullptr;
  if (text && !text->next && text->type == XML_TEXT_NODE && text->content) return View(text->content);
  return {};
}

// The namespace declaration for `prefix` ("" for the default namespace) in scope at `node`,
// looked for as libxml2's xmlSearchNs looks, without copying the prefix.
const xmlNs* SearchNs(const xmlNode* node, std::string_view prefix) {
  const auto named = [prefix](const xmlNs* ns) {
    return ns->href && (ns->prefix ? !prefix.empty() && View(ns->prefix) == prefix : prefix.empty());
  };
  for (const xmlNode* at = node; at; at = at->parent) {
    if (at->type == XML_ENTITY_REF_NODE || at->type == XML_ENTITY_NODE || at->type == XML_ENTITY_DECL)
      return nullptr;
    if (at->type != XML_ELEMENT_NODE) continue;
    for (const xmlNs* ns = at->nsDef; ns; ns = ns->next)
      if (named(ns)) return ns;
    if (at != node && at->ns && named(at->ns)) return at->ns;
  }
  return nullptr;
}

std::string_view NamespaceView(const xmlNode* element, std::string_view prefix) {
  if (prefix == "xml") return kXmlNamespace;
  const xmlNs* found = SearchNs(element, prefix);
  return found ? View(found->href) : "";
}

QNameView ResolveView(const xmlNode* element, std::string_view text) {
  // Blanks around a name are allowed in a QName-typed attribute.
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::string_view trimmed = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  const size_t colon = trimmed.find(':');
  if (colon == std::string_view::npos) return {NamespaceView(element, ""), trimmed};
  return {NamespaceView(element, trimmed.substr(0, colon)), trimmed.substr(colon + 1)};
}

}  // namespace

ElementView::ElementView(const Node& node) {
  const xmlNode* n = Raw(node);
  if (n && n->type == XML_ELEMENT_NODE) element_ = n;
}

std::string_view ElementView::ns() const { return element_ && element_->ns ? View(element_->ns->href) : ""; }

std::string_view ElementView::localName() const { return element_ ? View(element_->name) : ""; }

std::string_view ElementView::attribute(std::string_view name) const {
  return element_ ? ValueView(FindWritten(element_, name)) : std::string_view();
}

bool ElementView::hasAttribute(std::string_view name) const {
  return element_ && FindWritten(element_, name) != nullptr;
}

QNameView ElementView::qualifiedName(std::string_view attribute) const {
  return element_ ? ResolveView(element_, this->attribute(attribute)) : QNameView();
}

ElementView ElementView::parent() const {
  const xmlNode* up = element_ ? element_->parent : nullptr;
  return ElementView(up && up->type == XML_ELEMENT_NODE ? up : nullptr);
}

ElementView ElementView::firstChild() const {
  return ElementView(element_ ? NextElement(element_->children) : nullptr);
}

ElementView ElementView::nextSibling() const {
  return ElementView(element_ ? NextElement(element_->next) : nullptr);
}

ElementView ElementView::firstChild(std::string_view ns, std::string_view local) const {
  if (!element_) return {};
  for (const xmlNode* child = element_->children; child; child = child->next)
    if (Matches(child, ns, local)) return ElementView(child);
  return {};
}

std::string_view NamespaceOf(const Node& node) {
  xmlNodePtr n = Raw(node);
  if (!n || (n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE) || !n->ns || !n->ns->href)
    return {};
  return View(n->ns->href);
}

std::string_view LocalNameOf(const Node& node) {
  xmlNodePtr n = Raw(node);
  if (!n || (n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE) || !n->name) return {};
  return View(n->name);
}

std::string LookupNamespace(const Node& element, std::string_view prefix) {
  xmlNodePtr n = Raw(element);
  if (!n || n->type != XML_ELEMENT_NODE) return {};
  return std::string(NamespaceView(n, prefix));
}

std::string_view AttributeView(const Node& element, std::string_view name) {
  return ElementView(element).attribute(name);
}

bool IsElement(const Node& node, std::string_view ns, std::string_view local) {
  xmlNodePtr n = Raw(node);
  return n && Matches(n, ns, local);
}

std::vector<Node> ChildrenNs(const Node& parent, std::string_view ns, std::string_view local) {
  std::vector<Node> found;
  xmlNodePtr p = Raw(parent);
  if (!p) return found;
  for (xmlNodePtr child = p->children; child; child = child->next)
    if (Matches(child, ns, local)) found.push_back(Wrap(child));
  return found;
}

Node FirstChildNs(const Node& parent, std::string_view ns, std::string_view local) {
  xmlNodePtr p = Raw(parent);
  if (!p) return {};
  for (xmlNodePtr child = p->children; child; child = child->next)
    if (Matches(child, ns, local)) return Wrap(child);
  return {};
}

std::vector<Node> ElementChildren(const Node& parent) {
  std::vector<Node> found;
  xmlNodePtr p = Raw(parent);
  if (!p) return found;
  for (xmlNodePtr child = p->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) found.push_back(Wrap(child));
  return found;
}

Node FirstElementChild(const Node& parent) {
  xmlNodePtr p = Raw(parent);
  if (!p) return {};
  return Wrap(const_cast<xmlNode*>(NextElement(p->children)));
}

QName ResolveQName(const Node& element, std::string_view attribute) {
  xmlNodePtr n = Raw(element);
  if (!n || n->type != XML_ELEMENT_NODE) return {};
  // A value the view cannot give (one with entity references in it) is read whole.
  std::string whole;
  std::string_view text = AttributeView(element, attribute);
  if (text.empty() && element.hasAttribute(attribute)) text = whole = element.getAttribute(attribute);
  return ResolveView(n, text).owned();
}

std::string ToText(const QName& name) {
  return name.ns.empty() ? name.local : "{" + name.ns + "}" + name.local;
}

}  // namespace xml
