#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "com/com_error.h"
#include "xml/xml.h"

namespace model {

// The ordered collections the AsCollection members hand out: new wrappers in document order.
template <class T>
using Collection = std::vector<std::shared_ptr<T>>;

// Raises 91 when an object the caller passed is missing.
template <class T>
T& Need(const std::shared_ptr<T>& object) {
  if (!object) com::Raise(com::kObjectNotSet);
  return *object;
}

// Raises 91 when a node the code expects is missing (a null node); returns it otherwise.
inline xml::Node Need(xml::Node node) {
  if (!node) com::Raise(com::kObjectNotSet);
  return node;
}

// Removes every child node of `parent`, of any kind, one by one from the first.
void RemoveChildren(const xml::Node& parent);

// The part every element wrapper shares: one live reference to its element (never a copy)
// and the rules for reading and writing the values below it. Nothing is cached: every read
// goes to the tree, every write changes it at once.
class NodeWrapper {
 public:
  // The bound element itself; null before binding.
  const xml::Node& node() const { return node_; }

 protected:
  void bind(const xml::Node& element) { node_ = element; }

  // The bound element; raises 91 before binding.
  const xml::Node& bound() const;
  // The element at `path` below the bound element; raises 91 when there is none.
  xml::Node field(std::string_view path) const;
  // The element at `path`, or a null node.
  xml::Node optionalField(std::string_view path) const;

  // Free texts: read whole, written by the value rule (one CDATA section or the first text).
  std::string getText(std::string_view path) const;
  void setText(std::string_view path, std::string_view value) const;

  // Plain values (ids, numbers, flags, codes): the whole content is one text node.
  int32_t getLong(std::string_view path) const;
  int16_t getInteger(std::string_view path) const;
  void setPlain(std::string_view path, std::string_view value) const;
  void setLong(std::string_view path, int64_t value) const;
  // Doubles as locale-free text that reads back as exactly the value written.
  double getDouble(std::string_view path) const;
  // As getDouble, but a value left empty (blanks only) reads as 0.
  double getDoubleOrZero(std::string_view path) const;
  void setDouble(std::string_view path, double value) const;
  // The texts of the bound element's children named `item`, in document order, each without
  // leading and trailing spaces (the lists of names: resource types, cost units).
  std::vector<std::string> trimmedTexts(std::string_view item) const;

  // A child container element, or a deep copy of it (Get<Children>AsXML). A missing container
  // gives a null node when the live element is asked for and raises 91 when a copy is.
  xml::Node container(std::string_view name, bool cloned) const;

  // Whole-subtree setter: the child named `name` of the element at `parentPath` ("" for the
  // bound element) is removed when present and a deep copy of `value` is appended last.
  // Returns the appended copy.
  xml::Node replaceSubtree(std::string_view parentPath, std::string_view name,
                           const xml::Node& value) const;
  // In-place setter: a deep copy of `value` takes the place of the element at `path`, so the
  // siblings keep their order. Raises 91 on a null value or a missing element, before any change.
  // Returns the copy.
  xml::Node replaceInPlace(std::string_view path, const xml::Node& value) const;
  // The element at `path` loses every child node and takes a deep copy of `value` as its only
  // child (a value held in one node: a CDATA section, or an element wrapping one).
  void replaceContent(std::string_view path, const xml::Node& value) const;

  // Create: binds to the root element of a fresh copy of the template `name` (outside any
  // process document) and returns it.
  xml::Node bindTemplate(const std::string& name);

  // The MakeCollections step of an element with child lists: `kept` becomes a new list object
  // bound through `Bind` to the child container `name`, or to no node when the child is missing.
  // The new list is kept before the child is selected, so an unbound wrapper raises 91 here.
  template <class List, void (List::*Bind)(const xml::Node&)>
  void remakeList(std::shared_ptr<List>& kept, std::string_view name) const {
    kept = std::make_shared<List>();
    ((*kept).*Bind)(optionalField(name));
  }

 private:
  xml::Node node_;
};

}  // namespace model
