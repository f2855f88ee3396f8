#include "keyed.h"

#include <algorithm>
#include <limits>

#include "com/com_error.h"
#include "key_index.h"
#include "xml_core.h"

namespace xml {

using detail::Raw;
using detail::Wrap;

namespace {

using detail::KeyText;
using detail::NameIs;
using detail::StepView;

// A query that looks at this many nodes gives its container an index for the queries after it.
constexpr size_t kIndexAfter = 32;
// The most candidates an index answers with; a value that more items share is found by a walk.
constexpr size_t kMostCandidates = 16;

// True when some element at `path` below `item` has a text that `accepts` takes.
template <class Accepts>
bool PathHasText(xmlNodePtr item, std::string_view path, const Accepts& accepts) {
  size_t slash = path.find('/');
  std::string_view step = path.substr(0, slash);
  for (xmlNodePtr c = item->children; c; c = c->next) {
    if (!NameIs(c, step)) continue;
    if (slash == std::string_view::npos) {
      std::string scratch;
      if (accepts(KeyText(c, scratch))) return true;
    } else if (PathHasText(c, path.substr(slash + 1), accepts)) {
      return true;
    }
  }
  return false;
}

// True when some element at `path` below `item` has exactly `value` as its text.
bool PathHasValue(xmlNodePtr item, std::string_view path, std::string_view value) {
  return PathHasText(item, path, [value](std::string_view text) { return text == value; });
}

bool KeysMatch(xmlNodePtr n, std::initializer_list<Key> keys) {
  for (const Key& k : keys)
    if (!PathHasValue(n, k.path, k.value)) return false;
  return true;
}

bool Matches(xmlNodePtr n, std::string_view item, std::initializer_list<Key> keys) {
  return NameIs(n, item) && KeysMatch(n, keys);
}

// True when `a` comes before `b` in document order; both lie equally deep below some element.
bool Before(xmlNodePtr a, xmlNodePtr b) {
  while (a->parent != b->parent) {
    a = a->parent;
    b = b->parent;
  }
  // Siblings: looked for in both directions at once, so near ones are found soon.
  for (xmlNodePtr ahead = a->next, behind = a->prev; ahead || behind;) {
    if (ahead == b) return true;
    if (behind == b) return false;
    if (ahead) ahead = ahead->next;
    if (behind) behind = behind->prev;
  }
  return false;
}

// The candidates of `index` that match every key, in document order (the first alone when
// `firstOnly`); false when the first key's value is shared by too many items to be worth it.
bool FromIndex(detail::KeyIndex& index, std::initializer_list<Key> keys, bool firstOnly,
               std::vector<xmlNodePtr>& found) {
  if (!index.candidates(keys.begin()->value, kMostCandidates, found)) return false;
  found.erase(std::remove_if(found.begin(), found.end(), [&](xmlNodePtr n) { return !KeysMatch(n, keys); }),
              found.end());
  std::sort(found.begin(), found.end(), Before);
  if (firstOnly && found.size() > 1) found.resize(1);
  return true;
}

// Walks for the elements of Select; false, having stopped, once it looked at `stopAfter` nodes.
bool Walk(xmlNodePtr root, StepView steps, std::initializer_list<Key> keys, bool firstOnly, size_t stopAfter,
          std::vector<xmlNodePtr>& found) {
  bool stopped = false;
  size_t visited = 0;
  detail::WalkSteps(root, steps, 0, visited, [&](xmlNodePtr n) {
    if (visited >= stopAfter) return stopped = true;
    if (!KeysMatch(n, keys)) return false;
    found.push_back(n);
    return firstOnly;
  });
  return !stopped;
}

// The elements reached from `root` by the child names of `steps` whose keys all match, in
// document order; only the first when `firstOnly`. Answered from the root's index when it has
// one for the first key, else by a walk; a walk that grows long stops and indexes the root for
// this query and the ones after it.
std::vector<xmlNodePtr> Select(xmlNodePtr root, StepView steps, std::initializer_list<Key> keys,
                               bool firstOnly) {
  constexpr size_t kWhole = std::numeric_limits<size_t>::max();
  const bool indexable = keys.size() > 0 && root->type == XML_ELEMENT_NODE;
  detail::KeyIndex* index = indexable ? detail::FindIndex(root, steps, keys.begin()->path) : nullptr;
  std::vector<xmlNodePtr> found;
  if (index && FromIndex(*index, keys, firstOnly, found)) return found;
  if (Walk(root, steps, keys, firstOnly, indexable && !index ? kIndexAfter : kWhole, found)) return found;
  found.clear();
  if (FromIndex(detail::AddIndex(root, steps, keys.begin()->path), keys, firstOnly, found)) return found;
  Walk(root, steps, keys, firstOnly, kWhole, found);
  return found;
}

std::vector<Node> Wrapped(const std::vector<xmlNodePtr>& nodes) {
  std::vector<Node> out;
  out.reserve(nodes.size());
  for (xmlNodePtr n : nodes) out.push_back(Wrap(n));
  return out;
}

xmlNodePtr Need(const Node& n) {
  if (!n) com::Raise(com::kObjectNotSet);
  return Raw(n);
}

bool IsTextual(xmlNodePtr n) { return n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE; }

// Every descendant of `root` (not `root` itself) that `wanted` takes, in document order; the
// walk is iterative, so no depth of nesting can exhaust the stack.
template <class Wanted>
std::vector<Node> DescendantsWhere(const Node& root, const Wanted& wanted) {
  std::vector<Node> out;
  xmlNodePtr top = Need(root);
  xmlNodePtr n = top->children;
  while (n) {
    if (wanted(n)) out.push_back(Wrap(n));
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

}  // namespace

Node FindKeyed(const Node& container, std::string_view item, std::initializer_list<Key> keys) {
  std::vector<xmlNodePtr> found = Select(Need(container), StepView(&item, 1), keys, true);
  return found.empty() ? Node() : Wrap(found.front());
}

Node FindKeyed(const Node& container, std::string_view item, std::string_view keyPath,
               std::string_view value) {
  return FindKeyed(container, item, {Key{keyPath, value}});
}

void IndexKeyed(const Node& container, std::string_view item, std::string_view keyPath) {
  const xmlNodePtr root = Need(container);
  const StepView steps(&item, 1);
  if (root->type == XML_ELEMENT_NODE && !detail::FindIndex(root, steps, keyPath))
    detail::AddIndex(root, steps, keyPath);
}

void IndexKeyedAtPath(const Node& root, std::string_view path,
                      std::initializer_list<std::string_view> keyPaths) {
  const xmlNodePtr from = Need(root);
  if (from->type != XML_ELEMENT_NODE) return;
  const detail::Steps steps = detail::SplitSteps(path);
  detail::AddIndexes(from, steps, std::span<const std::string_view>(keyPaths.begin(), keyPaths.size()));
}

std::vector<Node> SelectKeyed(const Node& container, std::string_view item, std::initializer_list<Key> keys) {
  return Wrapped(Select(Need(container), StepView(&item, 1), keys, false));
}

std::vector<Node> SelectKeyedAtPath(const Node& root, std::string_view path,
                                    std::initializer_list<Key> keys) {
  return Wrapped(Select(Need(root), detail::SplitSteps(path), keys, false));
}

std::vector<Node> SelectKeyedDescendants(const Node& root, std::string_view item,
                                         std::initializer_list<Key> keys) {
  return DescendantsWhere(root, [&](xmlNodePtr n) { return Matches(n, item, keys); });
}

std::vector<Node> SelectKeyedDescendantsIn(const Node& root, std::string_view item, std::string_view keyPath,
                                           const KeyValues& values) {
  const auto listed = [&](std::string_view text) { return values.find(text) != values.end(); };
  return DescendantsWhere(root,
                          [&](xmlNodePtr n) { return NameIs(n, item) && PathHasText(n, keyPath, listed); });
}

std::optional<int64_t> HighestNumber(const Node& root, std::initializer_list<std::string_view> paths,
                                     NumberReader read) {
  const xmlNodePtr from = Need(root);
  const std::span<const std::string_view> asked(paths.begin(), paths.size());
  // Only an element keeps an index; below any other node the elements are read once.
  if (from->type != XML_ELEMENT_NODE) return detail::NumberIndex(from, asked, read).highest();
  detail::NumberIndex* index = detail::FindNumberIndex(from, asked, read);
  return (index ? *index : detail::AddNumberIndex(from, asked, read)).highest();
}

std::vector<Node> ChildElements(const Node& parent, std::string_view name) {
  std::vector<Node> out;
  for (xmlNodePtr c = Need(parent)->children; c; c = c->next)
    if (NameIs(c, name)) out.push_back(Wrap(c));
  return out;
}

void ForEachChildText(const Node& element, std::initializer_list<std::string_view> names,
                      const std::function<void(size_t name, std::string_view text)>& each) {
  std::string scratch;
  for (xmlNodePtr c = Need(element)->children; c; c = c->next) {
    size_t position = 0;
    for (const std::string_view name : names) {
      if (NameIs(c, name)) {
        each(position, KeyText(c, scratch));
        break;
      }
      ++position;
    }
  }
}

void WriteValue(const Node& element, std::string_view value) {
  xmlNodePtr e = Need(element);
  xmlNodePtr first = nullptr;
  for (xmlNodePtr c = e->children; c;) {
    xmlNodePtr next = c->next;
    if (IsTextual(c)) {
      if (!first)
        first = c;
      else
        detail::Discard(c);
    } else if (c->type == XML_ELEMENT_NODE && !Wrap(c).text().empty()) {
      // Its text was part of the value read, and would come back after the one written.
      detail::Discard(c);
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
