#include "key_index.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "xml_core.h"

namespace xml::detail {

namespace {

// The indexes an element keeps, most recently used first; at most kMostIndexes of them, so an
// element queried in many ways holds only the indexes of its latest queries.
constexpr size_t kMostIndexes = 8;

// The number indexes an element keeps, in the same way.
constexpr size_t kMostNumberIndexes = 4;

struct IndexSet {
  std::vector<std::unique_ptr<KeyIndex>> indexes;
  std::vector<std::unique_ptr<NumberIndex>> numbers;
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

KeyIndex::KeyIndex(StepView items, std::string_view keyPath)
    : itemNames_(Owned(items)),
      keyPath_(keyPath),
      items_(ViewsOf(itemNames_)),
      keys_(SplitSteps(keyPath_)),
      store_(std::make_unique<Store>()) {}

KeyIndex::KeyIndex(xmlNodePtr root, StepView items, std::string_view keyPath) : KeyIndex(items, keyPath) {
  size_t count = 0;
  forEachBelow(root, 0, [&count](xmlNodePtr) { ++count; });
  store_->buckets.reserve(count);
  store_->places.reserve(count);
  forEachBelow(root, 0, [this](xmlNodePtr item) { rekey(item); });
}

std::vector<std::unique_ptr<KeyIndex>> KeyIndex::Several(xmlNodePtr root, StepView items,
                                                         std::span<const std::string_view> keyPaths) {
  std::vector<std::unique_ptr<KeyIndex>> made;
  for (const std::string_view keyPath : keyPaths)
    made.push_back(std::unique_ptr<KeyIndex>(new KeyIndex(items, keyPath)));
  if (made.empty()) return made;
  std::vector<xmlNodePtr> found;
  made.front()->forEachBelow(root, 0, [&found](xmlNodePtr item) { found.push_back(item); });
  for (const auto& index : made) {
    index->store_->buckets.reserve(found.size());
    index->store_->places.reserve(found.size());
  }
  // Each item's key elements are read by every index while the item is at hand.
  for (const xmlNodePtr item : found)
    for (const auto& index : made) index->rekey(item);
  return made;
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

// ---- The number index ------------------------------------------------------------------------

namespace {

// One step of a number index's path: a child name, and whether only the first child of that
// name counts.
struct NumberStep {
  std::string_view name;
  bool first;
};

// True when no earlier sibling of `node` bears its name.
bool FirstOfItsName(xmlNodePtr node) {
  const std::string_view name = reinterpret_cast<const char*>(node->name);
  for (xmlNodePtr before = node->prev; before; before = before->prev)
    if (NameIs(before, name)) return false;
  return true;
}

// The next sibling of `node` that bears its name, or null.
xmlNodePtr NextOfItsName(xmlNodePtr node) {
  const std::string_view name = reinterpret_cast<const char*>(node->name);
  for (xmlNodePtr after = node->next; after; after = after->next)
    if (NameIs(after, name)) return after;
  return nullptr;
}

}  // namespace

struct NumberIndex::Path {
  explicit Path(std::string_view path) : text(path) {
    for (std::string_view step : SplitSteps(text)) {
      const bool first = step.ends_with("[1]");
      if (first) step.remove_suffix(3);
      steps.push_back({step, first});
    }
  }

  const std::string text;
  std::vector<NumberStep> steps;  // views into text
  // The number each element at the path was counted with; an element without one is not here.
  std::unordered_map<xmlNodePtr, int64_t> counted;
  // How many elements hold each number.
  std::map<int64_t, size_t> holders;
  // Nodes to read again before the next answer, by their level below the root, as KeyIndex keeps
  // them.
  std::unordered_map<xmlNodePtr, size_t> pending;
};

NumberIndex::NumberIndex(xmlNodePtr root, std::span<const std::string_view> paths, Reader read)
    : read_(read) {
  paths_.reserve(paths.size());
  for (const std::string_view path : paths) paths_.push_back(std::make_unique<Path>(path));
  // Paths below one element mostly share their first steps: one walk reads them all.
  constexpr size_t kWalkedTogether = 64;
  if (paths_.size() <= kWalkedTogether) {
    const uint64_t all = paths_.size() == kWalkedTogether ? ~uint64_t{0} : (uint64_t{1} << paths_.size()) - 1;
    readBelow(root, 0, all);
  } else {
    for (const auto& p : paths_) forEachBelow(*p, root, 0, [&](xmlNodePtr element) { reread(*p, element); });
  }
}

void NumberIndex::readBelow(xmlNodePtr node, size_t level, uint64_t active) {
  // The paths whose step here takes only the first child of its name, once it was met.
  uint64_t taken = 0;
  for (xmlNodePtr c = node->children; c && active & ~taken; c = c->next) {
    uint64_t deeper = 0;
    for (size_t i = 0; i < paths_.size(); ++i) {
      const uint64_t bit = uint64_t{1} << i;
      if (!(active & bit) || (taken & bit)) continue;
      Path& path = *paths_[i];
      const NumberStep& step = path.steps[level];
      if (!NameIs(c, step.name)) continue;
      if (step.first) taken |= bit;
      if (level + 1 == path.steps.size())
        reread(path, c);
      else
        deeper |= bit;
    }
    if (deeper) readBelow(c, level + 1, deeper);
  }
}

NumberIndex::~NumberIndex() = default;

bool NumberIndex::serves(std::span<const std::string_view> paths, Reader read) const {
  return read == read_ &&
         std::ranges::equal(paths, paths_, [](std::string_view a, const auto& b) { return a == b->text; });
}

std::optional<int64_t> NumberIndex::highest() {
  std::optional<int64_t> best;
  for (const auto& path : paths_) {
    refresh(*path);
    if (path->holders.empty()) continue;
    const int64_t top = path->holders.rbegin()->first;
    if (!best || top > *best) best = top;
  }
  return best;
}

void NumberIndex::notice(const std::vector<xmlNodePtr>& chain, KeyIndex::Change change) {
  for (const auto& path : paths_) notice(*path, chain, change);
}

void NumberIndex::notice(Path& path, const std::vector<xmlNodePtr>& chain, KeyIndex::Change change) {
  const size_t depth = chain.size();
  auto at = [&](size_t level) { return chain[depth - level]; };
  const size_t last = path.steps.size();
  for (size_t level = 1; level <= std::min(depth, last); ++level)
    if (!NameIs(at(level), path.steps[level - 1].name)) return;  // not on the path
  // Every node above the changed one on the way down must be one the path takes.
  for (size_t level = 1; level <= std::min(depth - 1, last); ++level)
    if (path.steps[level - 1].first && !FirstOfItsName(at(level))) return;
  if (depth > last) {
    // A change inside an element at the path: its text may read otherwise.
    path.pending.emplace(at(last), last);
    return;
  }
  const xmlNodePtr node = chain.front();
  if (change == KeyIndex::Change::Text) return;
  const bool leaving = change == KeyIndex::Change::Unlinking;
  if (!path.steps[depth - 1].first) {
    if (leaving)
      forgetBelow(path, node, depth);
    else
      path.pending.emplace(node, depth);
    return;
  }
  // Only the first child of the name counts: what comes or goes matters when it is the first,
  // and then the next one of its name goes out or comes in.
  if (!FirstOfItsName(node)) return;
  const xmlNodePtr next = NextOfItsName(node);
  if (leaving) {
    forgetBelow(path, node, depth);
    if (next) path.pending.emplace(next, depth);
  } else {
    if (next) forgetBelow(path, next, depth);
    path.pending.emplace(node, depth);
  }
}

void NumberIndex::refresh(Path& path) {
  // A pending node goes only once all its elements are read, so a failure leaves it to the next try.
  while (!path.pending.empty()) {
    const auto next = path.pending.begin();
    forEachBelow(path, next->first, next->second, [&](xmlNodePtr element) { reread(path, element); });
    path.pending.erase(next);
  }
}

void NumberIndex::reread(Path& path, xmlNodePtr element) {
  std::string scratch;
  const std::optional<int64_t> number = read_(KeyText(element, scratch));
  const auto known = path.counted.find(element);
  if (known != path.counted.end()) {
    if (number == known->second) return;
    forget(path, element);
  }
  if (!number) return;
  path.counted.emplace(element, *number);
  try {
    ++path.holders[*number];
  } catch (...) {
    path.counted.erase(element);
    throw;
  }
}

void NumberIndex::forget(Path& path, xmlNodePtr element) {
  const auto known = path.counted.find(element);
  if (known == path.counted.end()) return;
  const auto holders = path.holders.find(known->second);
  if (--holders->second == 0) path.holders.erase(holders);
  path.counted.erase(known);
}

void NumberIndex::forgetBelow(Path& path, xmlNodePtr node, size_t level) {
  path.pending.erase(node);
  if (level == path.steps.size()) return forget(path, node);
  for (xmlNodePtr c = node->children; c; c = c->next)
    if (NameIs(c, path.steps[level].name)) forgetBelow(path, c, level + 1);
}

template <class Each>
void NumberIndex::forEachBelow(const Path& path, xmlNodePtr node, size_t level, Each&& each) {
  if (level == path.steps.size()) {
    each(node);
    return;
  }
  const NumberStep& step = path.steps[level];
  for (xmlNodePtr c = node->children; c; c = c->next) {
    if (!NameIs(c, step.name)) continue;
    forEachBelow(path, c, level + 1, each);
    if (step.first) return;
  }
}

// ---- The indexes of an element -------------------------------------------------------------------

namespace {

// The index set of `root`, made when it has none.
IndexSet& SetFor(xmlNodePtr root) {
  if (IndexSet* set = SetOf(root)) return *set;
  auto fresh = std::make_unique<IndexSet>();
  fresh->indexes.reserve(kMostIndexes);
  fresh->numbers.reserve(kMostNumberIndexes);
  CoreOf(root->doc)->indexed.insert(root);
  root->psvi = fresh.get();
  return *fresh.release();
}

// The index of `all` that serves the query, moved to the front; null when none does.
template <class Index, class... Query>
Index* Serving(std::vector<std::unique_ptr<Index>>& all, const Query&... query) {
  for (auto it = all.begin(); it != all.end(); ++it) {
    if (!(*it)->serves(query...)) continue;
    std::rotate(all.begin(), it, it + 1);
    return all.front().get();
  }
  return nullptr;
}

// A new index at the front of `all`, which drops its last one beyond `most`.
template <class Index>
Index& Added(std::vector<std::unique_ptr<Index>>& all, size_t most, std::unique_ptr<Index> index) {
  if (all.size() == most) all.pop_back();
  all.insert(all.begin(), std::move(index));
  return *all.front();
}

}  // namespace

KeyIndex* FindIndex(xmlNodePtr root, StepView items, std::string_view keyPath) {
  IndexSet* set = SetOf(root);
  return set ? Serving(set->indexes, items, keyPath) : nullptr;
}

KeyIndex& AddIndex(xmlNodePtr root, StepView items, std::string_view keyPath) {
  auto index = std::make_unique<KeyIndex>(root, items, keyPath);
  return Added(SetFor(root).indexes, kMostIndexes, std::move(index));
}

void AddIndexes(xmlNodePtr root, StepView items, std::span<const std::string_view> keyPaths) {
  std::vector<std::string_view> lacking;
  for (const std::string_view keyPath : keyPaths)
    if (!FindIndex(root, items, keyPath)) lacking.push_back(keyPath);
  IndexSet& set = SetFor(root);
  for (auto& index : KeyIndex::Several(root, items, lacking))
    Added(set.indexes, kMostIndexes, std::move(index));
}

NumberIndex* FindNumberIndex(xmlNodePtr root, std::span<const std::string_view> paths,
                             NumberIndex::Reader read) {
  IndexSet* set = SetOf(root);
  return set ? Serving(set->numbers, paths, read) : nullptr;
}

NumberIndex& AddNumberIndex(xmlNodePtr root, std::span<const std::string_view> paths,
                            NumberIndex::Reader read) {
  auto index = std::make_unique<NumberIndex>(root, paths, read);
  return Added(SetFor(root).numbers, kMostNumberIndexes, std::move(index));
}

// ---- Change hooks ---------------------------------------------------------------------------------

namespace {

// Tells each of `all` of the change; an index that cannot take it goes.
template <class Index>
void TellAll(std::vector<std::unique_ptr<Index>>& all, const std::vector<xmlNodePtr>& chain,
             KeyIndex::Change change) {
  for (auto& index : all) {
    try {
      index->notice(chain, change);
    } catch (...) {
      index.reset();
    }
  }
  all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
}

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
        TellAll(set->indexes, chain, change);
        TellAll(set->numbers, chain, change);
        if (set->indexes.empty() && set->numbers.empty()) DropSet(above, core);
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
