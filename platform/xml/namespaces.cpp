#include "namespaces.h"

#include <libxml/tree.h>

#include "xml_core.h"

namespace xml {

using detail::Raw;
using detail::Wrap;

namespace {

bool Matches(xmlNodePtr n, std::string_view ns, std::string_view local) {
  if (n->type != XML_ELEMENT_NODE) return false;
  const std::string_view name = reinterpret_cast<const char*>(n->name);
  if (local != "*" && name != local) return false;
  const std::string_view uri = n->ns && n->ns->href ? reinterpret_cast<const char*>(n->ns->href) : "";
  return uri == ns;
}

}  // namespace

std::string_view NamespaceOf(const Node& node) {
  xmlNodePtr n = Raw(node);
  if (!n || (n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE) || !n->ns || !n->ns->href)
    return {};
  return reinterpret_cast<const char*>(n->ns->href);
}

std::string_view LocalNameOf(const Node& node) {
  xmlNodePtr n = Raw(node);
  if (!n || (n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE) || !n->name) return {};
  return reinterpret_cast<const char*>(n->name);
}

std::string LookupNamespace(const Node& element, std::string_view prefix) {
  xmlNodePtr n = Raw(element);
  if (!n || n->type != XML_ELEMENT_NODE) return {};
  if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
  const std::string text(prefix);
  xmlNsPtr found =
      xmlSearchNs(n->doc, n, prefix.empty() ? nullptr : reinterpret_cast<const xmlChar*>(text.c_str()));
  return found && found->href ? reinterpret_cast<const char*>(found->href) : std::string();
}

std::string_view AttributeView(const Node& element, std::string_view name) {
  xmlNodePtr n = Raw(element);
  if (!n || n->type != XML_ELEMENT_NODE) return {};
  for (xmlAttrPtr a = n->properties; a; a = a->next) {
    const std::string_view local = reinterpret_cast<const char*>(a->name);
    const std::string_view prefix =
        a->ns && a->ns->prefix ? reinterpret_cast<const char*>(a->ns->prefix) : "";
    const bool named = prefix.empty()
                           ? name == local
                           : name.size() == prefix.size() + 1 + local.size() &&
                                 name.substr(0, prefix.size()) == prefix && name[prefix.size()] == ':' &&
                                 name.substr(prefix.size() + 1) == local;
    if (!named) continue;
    // A parsed value is one text node; anything else (entity references) is not read here.
    xmlNodePtr text = a->children;
    if (text && !text->next && text->type == XML_TEXT_NODE && text->content)
      return reinterpret_cast<const char*>(text->content);
    return {};
  }
  return {};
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
  for (xmlNodePtr child = p->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE) return Wrap(child);
  return {};
}

QName ResolveQName(const Node& element, std::string_view attribute) {
  // A value the view cannot give (one with entity references in it) is read whole.
  std::string whole;
  std::string_view text = AttributeView(element, attribute);
  if (text.empty() && element && element.hasAttribute(attribute))
    text = whole = element.getAttribute(attribute);
  // Blanks around a name are allowed in a QName-typed attribute.
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::string_view trimmed = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  const size_t colon = trimmed.find(':');
  if (colon == std::string_view::npos) return {LookupNamespace(element, ""), std::string(trimmed)};
  return {LookupNamespace(element, trimmed.substr(0, colon)), std::string(trimmed.substr(colon + 1))};
}

std::string ToText(const QName& name) {
  return name.ns.empty() ? name.local : "{" + name.ns + "}" + name.local;
}

}  // namespace xml
