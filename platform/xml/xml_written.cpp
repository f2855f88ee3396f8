/*
 * Finds elements by their names as the markup spells them, prefix included, so no namespace URI is
 * ever looked up. SelectWritten and SelectFirstWritten parse the path, then check the context, so
 * a bad path is reported even when the context is null. Both share WalkWritten, which tests
 * elements with Matches and hands each hit to a callback whose true result ends the walk.
 */
#include <string>
#include <string_view>
#include <vector>

#include "com/com_error.h"
#include "xml_core.h"

namespace xml {

using detail::Raw;
using detail::Wrap;

namespace {

// A path of written names: `anyDepth` when it began with "//".
struct WrittenPath {
  bool anyDepth = false;
  // Views into the caller's path text, which must outlive this struct.
  std::vector<std::string_view> names;
};

bool IsWrittenNameChar(char c) {
  // Bytes from 0x80 up pass unchecked, so UTF-8 names are accepted without being decoded.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// A name is "*", or one or two name parts joined by a single colon.
bool IsWrittenName(std::string_view name) {
  if (name == "*") return true;
  const size_t colon = name.find(':');
  // Splits at the first colon; in "a:b:c" the local part is "b:c", whose colon is no name
  // character, so the name is refused.
  const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
  const std::string_view prefix =
      colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
  auto part = [](std::string_view p) {
    if (p.empty() || (p[0] >= '0' && p[0] <= '9') || p[0] == '-' || p[0] == '.') return false;
    for (char c : p)
      if (!IsWrittenNameChar(c)) return false;
    return true;
  };
  return part(local) && (colon == std::string_view::npos || part(prefix));
}

// "//a/b" gives anyDepth with the names a and b. An empty name is refused, which rules out "",
// "/a" and "a//b".
WrittenPath ParseWritten(std::string_view path) {
  WrittenPath out;
  std::string_view rest = path;
  if (rest.substr(0, 2) == "//") {
    out.anyDepth = true;
    rest.remove_prefix(2);
  }
  size_t start = 0;
  // The bound includes size() so that a trailing slash, as in "a/", still yields an empty last
  // name and raises.
  while (start <= rest.size()) {
    const size_t slash = rest.find('/', start);
    const std::string_view name = rest.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (!IsWrittenName(name)) {
      throw com::ComError(com::kInvalidProcedureCall, "Invalid name path '" + std::string(path) + "'");
    }
    out.names.push_back(name);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return out;
}

bool WrittenIs(xmlNodePtr node, std::string_view name) {
  if (node->type != XML_ELEMENT_NODE) return false;
  if (name == "*") return true;
  const std::string_view local = reinterpret_cast<const char*>(node->name);
  // An element in a default namespace has no written prefix, so it matches by its local name
  // alone.
  if (node->ns == nullptr || node->ns->prefix == nullptr) return name == local;
  const std::string_view prefix = reinterpret_cast<const char*>(node->ns->prefix);
  return name.size() == prefix.size() + 1 + local.size() && name.substr(0, prefix.size()) == prefix &&
         name[prefix.size()] == ':' && name.substr(prefix.size() + 1) == local;
}

// True when `node`, at `depth` levels below the context, ends a chain that matches the path.
bool Matches(xmlNodePtr node, size_t depth, xmlNodePtr context, const WrittenPath& p) {
  // With depth at least the number of names, the climb below cannot pass the context. For "//a/b"
  // a node at depth 3 is tested with its parent only; for "a/b" just depth 2 qualifies.
  if (depth < p.names.size() || (!p.anyDepth && depth != p.names.size())) return false;
  for (size_t i = p.names.size(); i-- > 0; node = node->parent) {
    if (!WrittenIs(node, p.names[i])) return false;
  }
  return p.anyDepth || node == context;
}

// Visits the elements below `context` in document order, no deeper than the path can reach.
template <class Found>
void WalkWritten(xmlNodePtr context, const WrittenPath& p, Found&& found) {
  // A path without "//" matches at one depth only, so deeper levels are not entered.
  const size_t deepest = p.anyDepth ? SIZE_MAX : p.names.size();
  xmlNodePtr node = context->children;
  size_t depth = 1;
  while (node) {
    if (node->type == XML_ELEMENT_NODE && Matches(node, depth, context, p) && found(node)) return;
    if (node->type == XML_ELEMENT_NODE && node->children && depth < deepest) {
      node = node->children;
      ++depth;
      continue;
    }
    // Climbs until an ancestor has a next sibling, keeping depth in step; stopping at the context
    // keeps the walk out of the context's own siblings.
    while (node && !node->next && node != context) {
      node = node->parent;
      --depth;
    }
    if (!node || node == context) return;
    node = node->next;
  }
}

xmlNodePtr WrittenContext(const Node& n) {
  if (!n) com::Raise(com::kObjectNotSet);
  return Raw(n);
}

}  // namespace

std::vector<Node> SelectWritten(const Node& context, std::string_view path) {
  const WrittenPath p = ParseWritten(path);
  std::vector<Node> out;
  WalkWritten(WrittenContext(context), p, [&out](xmlNodePtr n) {
    out.push_back(Wrap(n));
    return false;
  });
  return out;
}

Node SelectFirstWritten(const Node& context, std::string_view path) {
  const WrittenPath p = ParseWritten(path);
  xmlNodePtr first = nullptr;
  WalkWritten(WrittenContext(context), p, [&first](xmlNodePtr n) {
    first = n;
    return true;
  });
  return Wrap(first);
}

std::string WrittenName(const Node& node) {
  if (!node || node.nodeType() != NodeType::Element) return {};
  xmlNodePtr n = Raw(node);
  std::string name = reinterpret_cast<const char*>(n->name);
  // Gives the "prefix:local" form that WrittenIs compares with.
  if (n->ns && n->ns->prefix) name = reinterpret_cast<const char*>(n->ns->prefix) + (":" + name);
  return name;
}

}  // namespace xml
