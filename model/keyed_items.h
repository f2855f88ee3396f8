#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "com/com_error.h"
#include "node_wrapper.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace model {

// A key compared as a number: the text at `path` below an item, read by the number conversion,
// must equal `value`. An item whose key element is missing or holds no number never matches.
struct NumericKey {
  std::string_view path;
  double value;
};

// The part every keyed collection shares: its container element and the operations over the
// items below it, each found by the text of its key child. Items are never cached: every
// operation selects again from the container. `Bind` is the item class's bind member.
class KeyedItemsBase {
 public:
  KeyedItemsBase(std::string item, std::string keyPath);

  void setContainer(const xml::Node& container) { container_ = container; }
  // The container; raises 91 before binding.
  const xml::Node& container() const;
  // The container as bound, a null node before binding (GetXMLNode of a collection).
  const xml::Node& node() const { return container_; }
  const std::string& itemName() const { return item_; }

  // The first item whose key text equals `key` exactly, or a null node.
  xml::Node find(std::string_view key) const;
  // The first item at any depth below the container whose key text equals `key` exactly, in
  // document order (an item before its descendants), or a null node. The walk is iterative, so
  // a deep tree cannot exhaust the stack.
  xml::Node findAtAnyDepth(std::string_view key) const;
  bool exists(std::string_view key) const { return !find(key).isNull(); }
  // The same for a collection keyed by several children: every key must match whole.
  xml::Node find(std::initializer_list<xml::Key> keys) const;
  bool exists(std::initializer_list<xml::Key> keys) const { return !find(keys).isNull(); }
  // Whether some item's key equals `key` once both lost their leading and trailing spaces and
  // were upper-cased (ASCII letters). Visits every item; one without its key raises 91.
  bool existsLoosely(std::string_view key) const;
  // Appends a deep copy of `element` as the last item.
  void add(const xml::Node& element) const;
  // Removes the first item with the key (or keys); true when one was removed.
  bool removeFirst(std::string_view key) const;
  bool removeFirst(std::initializer_list<xml::Key> keys) const;
  // The same lookups for items keyed by numbers, all keys matching.
  xml::Node findNumeric(std::initializer_list<NumericKey> keys) const;
  bool removeFirstNumeric(std::initializer_list<NumericKey> keys) const;
  // A deep copy of `element` replaces the first item with the key and goes last; with no such
  // item it is simply appended. The copy is taken first, so `element` may be the stored item.
  void modify(const xml::Node& element, std::string_view key) const;
  void modify(const xml::Node& element, std::initializer_list<xml::Key> keys) const;
  // A deep copy of `element` replaces the first item with the key where it stands, so the
  // items keep their order; with no such item it is appended. `element` may be the stored item.
  void replace(const xml::Node& element, std::string_view key) const;
  // Removes every child node of the container, of any kind.
  void removeAll() const;
  // One more than the highest numeric key (at least 1); 91 for an item without its key, 13 for
  // a key that is no number, 6 when the highest key is the largest 32-bit integer.
  int32_t newId() const;

 private:
  // The key element of an item; 91 when it has none.
  xml::Node keyOf(const xml::Node& item) const;

  std::string item_;
  std::string keyPath_;
  xml::Node container_;
};

template <class Item, void (Item::*Bind)(const xml::Node&)>
class KeyedItems : public KeyedItemsBase {
 public:
  using KeyedItemsBase::KeyedItemsBase;

  // A new wrapper bound to the first item with the key, or none.
  std::shared_ptr<Item> get(std::string_view key) const { return wrapFound(find(key)); }
  std::shared_ptr<Item> get(std::initializer_list<xml::Key> keys) const { return wrapFound(find(keys)); }

  // A new wrapper bound to the first item whose numeric keys all match, or none.
  std::shared_ptr<Item> getNumeric(std::initializer_list<NumericKey> keys) const {
    return wrapFound(findNumeric(keys));
  }

  // A new wrapper bound to the first item at any depth with the key, or none.
  std::shared_ptr<Item> getAtAnyDepth(std::string_view key) const { return wrapFound(findAtAnyDepth(key)); }

  // New wrappers bound to every item, in document order.
  Collection<Item> all() const {
    Collection<Item> out;
    for (xml::Node c = container().firstChild(); c; c = c.nextSibling())
      if (c.nodeType() == xml::NodeType::Element && c.nodeName() == itemName()) out.push_back(wrap(c));
    return out;
  }

  static std::shared_ptr<Item> wrap(const xml::Node& element) {
    auto item = std::make_shared<Item>();
    ((*item).*Bind)(element);
    return item;
  }

 private:
  static std::shared_ptr<Item> wrapFound(const xml::Node& found) { return found ? wrap(found) : nullptr; }
};

}  // namespace model
