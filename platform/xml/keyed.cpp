#include "keyed.h"

#include <cstring>

#include "com/com_error.h"
#include "xml_core.h"

namespace xml {

using detail::Raw;
using detail::Wrap;

namespace {

bool NameIs(xmlNodePtr n, std::string_view name) {
  if (n->type != XML_ELEMENT_NODE || n->ns != nullptr) return false;
  const char* s = reinterpret_cast<const char*>(n->name);
  return std::strlen(s) == name.size() && std::memcmp(s, name.data(), name.size()) == 0;
}

bool TextEquals(xmlNodePtr n, std::string_view value) {
  // The common case, one text or CDATA child, is compared in place without a copy.
  xmlNodePtr only = n->children;
  if (only && !only->next && (only->type == XML_TEXT_NODE || only->type == XML_CDATA_SECTION_NODE)) {
    const char* text = only->content ? reinterpret_cast<const char*>(only->content) : "";
    return std::string_view(text) == value;
  }
  if (!only) return value.empty();
  xmlChar* content = xmlNodeGetContent(n);
  bool same = content ? std::string_view(reinterpret_cast<const char*>(content)) == value : value.empty();
  xmlFree(content);
  return same;
}

// True when some element at `path` below `item` has exactly `value` as its text.
bool PathHasValue(xmlNodePtr item, std::string_view path, std::string_view value) {
  size_t slash = path.find('/');
  std::string_view step = path.substr(0, slash);
  for (xmlNodePtr c = item->children; c; c = c->next) {
    if (!NameIs(c, step)) continue;
    if (slash == std::string_view::npos) {
      if (TextEquals(c, value)) return true;
    } else if (PathHasValue(c, path.substr(slash + 1), value)) {
      return true;
    }
  }
  return false;
}

bool Matches(xmlNodePtr n, std::string_view item, std::initializer_list<Key> keys) {
  if (!NameIs(n, item)) return false;
  for (const Key& k : keys)
    if (!PathHasValue(n, k.path, k.value)) return false;
  return true;
}

xmlNodePtr Need(const Node& n) {
  if (!n) com::Raise(com::kObjectNotSet);
  return Raw(n);
}

bool IsTextual(xmlNodePtr n) { return n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE; }

}  // namespace

Node FindKeyed(const Node& container, std::string_view item, std::initializer_list<Key> keys) {
  for (xmlNodePtr c = Need(container)->children; c; c = c->next)
    if (Matches(c, item, keys)) return Wrap(c);
  return Node();
}

Node FindKeyed(const Node& container, std::string_view item, std::string_view keyPath,
               std::string_view value) {
  return FindKeyed(container, item, {Key{keyPath, value}});
}

std::vector<Node> SelectKeyed(const Node& container, std::string_view item,
                              std::initializer_list<Key> keys) {
  std::vector<Node> out;
  for (xmlNodePtr c = Need(container)->children; c; c = c->next)
    if (Matches(c, item, keys)) out.push_back(Wrap(c));
  return out;
}

std::vector<Node> SelectKeyedDescendants(const Node& root, std::string_view item,
                                         std::initializer_list<Key> keys) {
  std::vector<Node> out;
  xmlNodePtr top = Need(root);
  xmlNodePtr n = top->children;
  while (n) {
    if (Matches(n, item, keys)) out.push_back(Wrap(n));
    if (n->children && n->type == XML_ELEMENT_NODE) {
      n = n->children;
      continue;
    }
    while (n && n != top && !n->next) n = n->parent;
    if (!n || n == top) break;
    n = n->next;
  }
  return out;
}

std::vector<Node> ChildElements(const Node& parent, std::string_view name) {
  std::vector<Node> out;
  for (xmlNodePtr c = Need(parent)->children; c; c = c->next)
    if (NameIs(c, name)) out.push_back(Wrap(c));
  return out;
}

void WriteValue(const Node& element, std::string_view value) {
  xmlNodePtr e = Need(element);
  xmlNodePtr first = nullptr;
  for (xmlNodePtr c = e->children; c;) {
    xmlNodePtr next = c->next;
    if (IsTextual(c)) {
      if (!first) first = c;
      else detail::Discard(c);
    }
    c = next;
  }
  if (first) {
    Wrap(first).setText(value);
    return;
  }
  Node cdata = element.ownerDocument().createCDATASection(value);
  element.appendChild(cdata);
}

}  // namespace xml
