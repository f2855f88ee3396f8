#include "key_index.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "xml_core.h"

namespace xml::detail {

namespace {

// The indexes an element keeps, most recently used first; at most kMostIndexes of them, so an
// element queried in many ways holds only the indexes of its latest queries.
constexpr size_t kMostIndexes = 8;

struct IndexSet {
  std::vector<std::unique_ptr<KeyIndex>> indexes;
};

IndexSet* SetOf(xmlNodePtr node) {
  return node->type == XML_ELEMENT_NODE ? static_cast<IndexSet*>(node->psvi) : nullptr;
}

void DeleteSet(xmlNodePtr element) {
  delete static_cast<IndexSet*>(element->psvi);
  element->psvi = nullptr;
}

void DropSet(xmlNodePtr element, DocCore& core) {
  DeleteSet(element);
  core.indexed.erase(element);
}

// True when `node` lies in the subtree of `root`.
bool Inside(xmlNodePtr node, xmlNodePtr root) {
  for (; node; node = node->parent)
    if (node == root) return true;
  return false;
}

std::vector<std::string> Owned(StepView steps) { return {steps.begin(), steps.end()}; }

Steps ViewsOf(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace

Steps SplitSteps(std::string_view path) {
  Steps steps;
  for (;;) {
    const size_t slash = path.find('/');
    steps.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) return steps;
    path.remove_prefix(slash + 1);
  }
}

bool NameIs(xmlNodePtr node, std::string_view name) {
  if (node->type != XML_ELEMENT_NODE || node->ns != nullptr) return false;
  // Compared in one pass: a name is never measured first.
  const char* own = reinterpret_cast<const char*>(node->name);
  for (const char c : name) {
    if (*own != c || c == '\0') return false;
    ++own;
  }
  return *own == '\0';
}

std::string_view KeyText(xmlNodePtr element, std::string& scratch) {
  const xmlNodePtr only = element->children;
  if (!only) return {};
  if (!only->next && (only->type == XML_TEXT_NODE || only->type == XML_CDATA_SECTION_NODE))
    return only->content ? std::string_view(reinterpret_cast<const char*>(only->content))
                         : std::string_view();
  xmlChar* content = xmlNodeGetContent(element);
  scratch = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return scratch;
}

// ---- The index ----------------------------------------------------------------------------------

struct KeyIndex::Store {
  using Buckets = std::unordered_map<std::string, std::vector<xmlNodePtr>, TextHash, std::equal_to<>>;
  // Where an indexed item stands: in the bucket of its key text, or among the items with several
  // key elements (no bucket), at `slot` of that list.
  struct Place {
    Buckets::value_type* bucket;
    size_t slot;
  };

  std::vector<xmlNodePtr>& listOf(const Place& place) {
    return place.bucket ? place.bucket->second : several;
  }

  Buckets buckets;
  std::vector<xmlNodePtr> several;
  std::unordered_map<xmlNodePtr, Place> places;
  // Nodes to look at again before the next answer, by their level below the root: items whose
  // key may have changed, and nodes of the path whose items came in with them.
  std::unordered_map<xmlNodePtr, size_t> pending;
};

KeyIndex::KeyIndex(xmlNodePtr root, StepView items, std::string_view keyPath)
    : itemNames_(Owned(items)),
      keyPath_(keyPath),
      items_(ViewsOf(itemNames_)),
      keys_(SplitSteps(keyPath_)),
      store_(std::make_unique<Store>()) {
  size_t count = 0;
  forEachBelow(root, 0, [&count](xmlNodePtr) { ++count; });
  store_->buckets.reserve(count);
  store_->places.reserve(count);
  forEachBelow(root, 0, [this](xmlNodePtr item) { rekey(item); });
}

KeyIndex::~KeyIndex() = default;

bool KeyIndex::serves(StepView items, std::string_view keyPath) const {
  return keyPath == keyPath_ && std::ranges::equal(items, items_);
}

bool KeyIndex::candidates(std::string_view value, size_t limit, std::vector<xmlNodePtr>& out) {
  refresh();
  const auto bucket = store_->buckets.find(value);
  const size_t count = store_->several.size() + (bucket == store_->buckets.end() ? 0 : bucket->second.size());
  if (count > limit) return false;
  if (bucket != store_->buckets.end()) out.insert(out.end(), bucket->second.begin(), bucket->second.end());
  out.insert(out.end(), store_->several.begin(), store_->several.end());
  return true;
}

void KeyIndex::notice(const std::vector<xmlNodePtr>& chain, Change change) {
  // The node at `level` below the root on the way down to the changed node.
  const size_t depth = chain.size();
  auto at = [&](size_t level) { return chain[depth - level]; };
  const size_t itemLevel = items_.size();
  for (size_t level = 1; level <= std::min(depth, itemLevel); ++level)
    if (!NameIs(at(level), items_[level - 1])) return;  // not on the items' path
  const xmlNodePtr node = chain.front();
  if (depth <= itemLevel) {
    // An item, or a node of the path that may hold items, comes or goes.
    if (change == Change::Unlinking)
      forgetBelow(node, depth);
    else if (change == Change::Linked)
      store_->pending.emplace(node, depth);
    return;
  }
  // A change inside an item: its key changes only when the node lies on the key path.
  for (size_t level = itemLevel + 1; level <= std::min(depth, itemLevel + keys_.size()); ++level)
    if (!NameIs(at(level), keys_[level - itemLevel - 1])) return;
  store_->pending.emplace(at(itemLevel), itemLevel);
}

void KeyIndex::refresh() {
  // A pending node goes only once all its items are placed, so a failure leaves it to the next try.
  while (!store_->pending.empty()) {
    const auto next = store_->pending.begin();
    forEachBelow(next->first, next->second, [this](xmlNodePtr item) { rekey(item); });
    store_->pending.erase(next);
  }
}

template <class Each>
void KeyIndex::forEachBelow(xmlNodePtr node, size_t level, Each&& each) {
  if (level == items_.size()) {
    each(node);
    return;
  }
  for (xmlNodePtr c = node->children; c; c = c->next)
    if (NameIs(c, items_[level])) forEachBelow(c, level + 1, each);
}

void KeyIndex::rekey(xmlNodePtr item) {
  xmlNodePtr key = nullptr;
  size_t count = 0;
  size_t visited = 0;
  WalkSteps(item, keys_, 0, visited, [&](xmlNodePtr element) {
    key = element;
    return ++count > 1;
  });
  if (count == 0) return unpost(item);
  if (count > 1) return place(item, nullptr);
  std::string scratch;
  const std::string_view text = KeyText(key, scratch);
  place(item, &text);
}

void KeyIndex::place(xmlNodePtr item, const std::string_view* text) {
  Store& s = *store_;
  if (const auto known = s.places.find(item); known != s.places.end()) {
    const Store::Buckets::value_type* bucket = known->second.bucket;
    if (text ? bucket && bucket->first == *text : !bucket) return;
    unpost(item);
  }
  Store::Buckets::value_type* bucket = nullptr;
  if (text) {
    auto found = s.buckets.find(*text);
    if (found == s.buckets.end())
      found = s.buckets.emplace(std::string(*text), std::vector<xmlNodePtr>()).first;
    bucket = &*found;
  }
  const Store::Place place{bucket, s.listOf({bucket, 0}).size()};
  s.places.emplace(item, place);
  try {
    s.listOf(place).push_back(item);
  } catch (...) {
    s.places.erase(item);
    throw;
  }
}

void KeyIndex::unpost(xmlNodePtr item) {
  Store& s = *store_;
  const auto known = s.places.find(item);
  if (known == s.places.end()) return;
  const Store::Place place = known->second;
  s.places.erase(known);
  std::vector<xmlNodePtr>& list = s.listOf(place);
  if (list[place.slot] != list.back()) {
    list[place.slot] = list.back();
    s.places.find(list[place.slot])->second.slot = place.slot;
  }
  list.pop_back();
  if (place.bucket && list.empty()) s.buckets.erase(s.buckets.find(place.bucket->first));
}

void KeyIndex::forgetBelow(xmlNodePtr node, size_t level) {
  store_->pending.erase(node);
  if (level == items_.size()) return unpost(node);
  for (xmlNodePtr c = node->children; c; c = c->next)
    if (NameIs(c, items_[level])) forgetBelow(c, level + 1);
}

// ---- The indexes of an element -------------------------------------------------------------------

KeyIndex* FindIndex(xmlNodePtr root, StepView items, std::string_view keyPath) {
  IndexSet* set = SetOf(root);
  if (!set) return nullptr;
  auto& all = set->indexes;
  for (auto it = all.begin(); it != all.end(); ++it) {
    if (!(*it)->serves(items, keyPath)) continue;
    std::rotate(all.begin(), it, it + 1);
    return all.front().get();
  }
  return nullptr;
}

KeyIndex& AddIndex(xmlNodePtr root, StepView items, std::string_view keyPath) {
  auto index = std::make_unique<KeyIndex>(root, items, keyPath);
  IndexSet* set = SetOf(root);
  if (!set) {
    auto fresh = std::make_unique<IndexSet>();
    fresh->indexes.reserve(kMostIndexes);
    CoreOf(root->doc)->indexed.insert(root);
    root->psvi = set = fresh.release();
  }
  auto& all = set->indexes;
  if (all.size() == kMostIndexes) all.pop_back();
  all.insert(all.begin(), std::move(index));
  return *all.front();
}

// ---- Change hooks ---------------------------------------------------------------------------------

namespace {

// Tells every index above `node` of the change. An index that cannot take the news (no memory)
// is dropped, never left behind the tree; when even the way up cannot be followed, all of the
// document's indexes go.
void Notify(xmlNodePtr node, KeyIndex::Change change) noexcept {
  DocCore& core = *CoreOf(node->doc);
  if (core.indexed.empty()) return;
  thread_local std::vector<xmlNodePtr> chain;
  try {
    chain.clear();
    chain.push_back(node);
    for (xmlNodePtr above = node->parent; above && above->type == XML_ELEMENT_NODE; above = above->parent) {
      if (IndexSet* set = SetOf(above)) {
        auto& all = set->indexes;
        for (auto& index : all) {
          try {
            index->notice(chain, change);
          } catch (...) {
            index.reset();
          }
        }
        all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
        if (all.empty()) DropSet(above, core);
      }
      chain.push_back(above);
    }
  } catch (...) {
    DropAllIndexes(core);
  }
}

}  // namespace

void NoticeUnlinking(xmlNodePtr node) noexcept { Notify(node, KeyIndex::Change::Unlinking); }
void NoticeLinked(xmlNodePtr node) noexcept { Notify(node, KeyIndex::Change::Linked); }
void NoticeTextChanged(xmlNodePtr node) noexcept { Notify(node, KeyIndex::Change::Text); }

void DropIndexesIn(xmlNodePtr root) noexcept {
  // Only an element can hold one.
  if (root->type != XML_ELEMENT_NODE) return;
  auto& indexed = CoreOf(root->doc)->indexed;
  for (auto it = indexed.begin(); it != indexed.end();) {
    if (!Inside(*it, root)) {
      ++it;
      continue;
    }
    DeleteSet(*it);
    it = indexed.erase(it);
  }
}

void DropAllIndexes(DocCore& core) noexcept {
  for (xmlNodePtr element : core.indexed) DeleteSet(element);
  core.indexed.clear();
}

void MoveIndexes(xmlNodePtr root, DocCore& from, DocCore& to) noexcept {
  if (root->type != XML_ELEMENT_NODE) return;
  for (auto it = from.indexed.begin(); it != from.indexed.end();) {
    const xmlNodePtr element = *it;
    if (!Inside(element, root)) {
      ++it;
      continue;
    }
    it = from.indexed.erase(it);
    try {
      to.indexed.insert(element);
    } catch (...) {
      DeleteSet(element);  // an index no document lists would miss the changes: gone instead
    }
  }
}

}  // namespace xml::detail
