#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "xml.h"

// Keyed selection and value writing, shared by every library.
namespace xml {

// A container that is searched often by the same key keeps an index of its items by that key,
// which every change made through this layer keeps exact; queries answer as a walk would. A query
// may build or update that index, so queries of one document from several threads need the same
// exclusion as changes to it.

// One key: the text of the element at `path` below an item (a child name or a path of child
// names, "Properties/Id") must equal `value` exactly.
struct Key {
  std::string_view path;
  std::string_view value;
};

// The first direct child of `container` named `item` whose keys all match, compared as whole
// literal texts (no trimming, no case folding, no numeric comparison). A value is never part
// of a query, so quotes and apostrophes in it match like any other character.
Node FindKeyed(const Node& container, std::string_view item, std::initializer_list<Key> keys);
Node FindKeyed(const Node& container, std::string_view item, std::string_view keyPath,
               std::string_view value);

// Builds now the index that FindKeyed keeps on `container` for its children named `item` keyed
// at `keyPath`, unless it has one, so that the first query costs what the later ones do.
void IndexKeyed(const Node& container, std::string_view item, std::string_view keyPath);

// Every such child, in document order.
std::vector<Node> SelectKeyed(const Node& container, std::string_view item, std::initializer_list<Key> keys);

// Every element reached from `root` by the child names of `path` ("Net/Entities/Entity") whose
// keys all match, in document order.
std::vector<Node> SelectKeyedAtPath(const Node& root, std::string_view path, std::initializer_list<Key> keys);

// The same over every descendant of `root` named `item` (not `root` itself), in document order.
std::vector<Node> SelectKeyedDescendants(const Node& root, std::string_view item,
                                         std::initializer_list<Key> keys);

// Builds now the indexes that the keyed queries from `root` of the elements at `path` (as
// SelectKeyedAtPath takes it) keep for each of `keyPaths` as a first key, those it lacks, in one walk
// of those elements, so that the first such queries cost what the later ones do.
void IndexKeyedAtPath(const Node& root, std::string_view path,
                      std::initializer_list<std::string_view> keyPaths);

// A set of key values to match at once.
using KeyValues = std::set<std::string, std::less<>>;

// Every descendant of `root` named `item` (not `root` itself) with an element at `keyPath` whose
// text is one of `values`, compared as a single Key is, in document order; one walk of the tree
// whatever the number of values.
std::vector<Node> SelectKeyedDescendantsIn(const Node& root, std::string_view item, std::string_view keyPath,
                                           const KeyValues& values);

// The number an element's text stands for, or none.
using NumberReader = std::optional<int64_t> (*)(std::string_view text);

// The highest number `read` makes of the text of an element reached from `root` along one of
// `paths`: child names joined by "/", where a name followed by "[1]" takes only the first child
// of that name, as in XPath ("Entities[1]/Entity/EntityId[1]"); none when no such element holds
// a number. An element keeps an index for each such query that every change made through this
// layer keeps exact, so a query after changes costs what they touched.
std::optional<int64_t> HighestNumber(const Node& root, std::initializer_list<std::string_view> paths,
                                     NumberReader read);

// The direct children of `parent` named `name`, in document order.
std::vector<Node> ChildElements(const Node& parent, std::string_view name);

// Calls `each` with the position in `names` of the name and with the text of every direct child
// of `element` named one of `names`, in document order: one walk of the children however many
// names are asked, for readers that take several fields of many elements.
void ForEachChildText(const Node& element, std::initializer_list<std::string_view> names,
                      const std::function<void(size_t name, std::string_view text)>& each);

// Writes a text value into an element: the first text or CDATA child takes the value and keeps
// its kind, the element's other text and CDATA children are removed, and so are the child
// elements that hold text (comments and elements without text stay); an element without a text
// or CDATA child gets one new CDATA section. Read back with text(), the value is exactly what
// was written.
void WriteValue(const Node& element, std::string_view value);

}  // namespace xml
