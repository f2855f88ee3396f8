#include "keyed_items.h"

#include <algorithm>
#include <limits>

#include "com/convert.h"
#include "xml/keyed.h"

namespace model {

namespace {

std::string Folded(std::string_view text) {
  std::string out = com::Trim(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

}  // namespace

KeyedItemsBase::KeyedItemsBase(std::string item, std::string keyPath)
    : item_(std::move(item)), keyPath_(std::move(keyPath)) {}

const xml::Node& KeyedItemsBase::container() const {
  if (!container_) com::Raise(com::kObjectNotSet);
  return container_;
}

xml::Node KeyedItemsBase::find(std::string_view key) const {
  return xml::FindKeyed(container(), item_, keyPath_, key);
}

xml::Node KeyedItemsBase::findAtAnyDepth(std::string_view key) const {
  std::vector<xml::Node> found = xml::SelectKeyedDescendants(container(), item_, {xml::Key{keyPath_, key}});
  return found.empty() ? xml::Node() : found.front();
}

xml::Node KeyedItemsBase::keyOf(const xml::Node& item) const {
  xml::Node key = item.selectSingleNode(keyPath_);
  if (!key) com::Raise(com::kObjectNotSet);
  return key;
}

bool KeyedItemsBase::existsLoosely(std::string_view key) const {
  const std::string wanted = Folded(key);
  bool found = false;
  for (const xml::Node& item : xml::ChildElements(container(), item_))
    if (Folded(keyOf(item).text()) == wanted) found = true;
  return found;
}

xml::Node KeyedItemsBase::find(std::initializer_list<xml::Key> keys) const {
  return xml::FindKeyed(container(), item_, keys);
}

void KeyedItemsBase::add(const xml::Node& element) const {
  if (!element) com::Raise(com::kObjectNotSet);
  container().appendChild(element.cloneNode(true));
}

namespace {

bool RemoveFound(const xml::Node& container, const xml::Node& found) {
  if (!found) return false;
  container.removeChild(found);
  return true;
}

bool NumberEquals(const xml::Node& item, const NumericKey& key) {
  xml::Node element = item.selectSingleNode(key.path);
  if (!element) return false;
  try {
    return com::ToDouble(element.text()) == key.value;
  } catch (const com::ComError&) {
    return false;  // a key that is no number matches no number
  }
}

}  // namespace

bool KeyedItemsBase::removeFirst(std::string_view key) const { return RemoveFound(container(), find(key)); }

bool KeyedItemsBase::removeFirst(std::initializer_list<xml::Key> keys) const {
  return RemoveFound(container(), find(keys));
}

xml::Node KeyedItemsBase::findNumeric(std::initializer_list<NumericKey> keys) const {
  for (const xml::Node& item : xml::ChildElements(container(), item_))
    if (std::all_of(keys.begin(), keys.end(), [&](const NumericKey& key) { return NumberEquals(item, key); }))
      return item;
  return {};
}

bool KeyedItemsBase::removeFirstNumeric(std::initializer_list<NumericKey> keys) const {
  return RemoveFound(container(), findNumeric(keys));
}

void KeyedItemsBase::modify(const xml::Node& element, std::string_view key) const {
  modify(element, {xml::Key{keyPath_, key}});
}

void KeyedItemsBase::modify(const xml::Node& element, std::initializer_list<xml::Key> keys) const {
  if (!element) com::Raise(com::kObjectNotSet);
  xml::Node copy = element.cloneNode(true);
  removeFirst(keys);
  container().appendChild(copy);
}

void KeyedItemsBase::replace(const xml::Node& element, std::string_view key) const {
  if (!element) com::Raise(com::kObjectNotSet);
  xml::Node copy = element.cloneNode(true);
  xml::Node found = find(key);
  if (found)
    container().replaceChild(copy, found);
  else
    container().appendChild(copy);
}

void KeyedItemsBase::removeAll() const { RemoveChildren(container()); }

int32_t KeyedItemsBase::newId() const {
  int32_t highest = 0;
  for (const xml::Node& item : xml::ChildElements(container(), item_))
    highest = std::max(highest, com::ToLong(keyOf(item).text()));
  if (highest == std::numeric_limits<int32_t>::max()) com::Raise(com::kOverflow);
  return highest + 1;
}

}  // namespace model
