#include "changes.h"

#include <utility>

#include "xml_core.h"

namespace xml {

namespace detail {

// One change, as the node stands in the other of its two states: before the change while the
// change is in force, after it while it is taken back. Applying a change swaps the two, so the
// same step undoes and redoes it.
struct Change {
  enum class Kind { Place, Text, AttributeValue, AttributePlace, Namespace };

  Kind kind = Kind::Place;
  // The node placed, the text or the attribute changed; the element declaring a namespace.
  Node node;
  // Place: the parent the node stands under in the other state (null: in no tree) and the
  // sibling it stands before (null: last). AttributePlace: the element and the next attribute.
  Node parent;
  Node next;
  // Text, AttributeValue: the value in the other state.
  std::string text;
  // Namespace: the declaration, and whether it stands on the element now.
  xmlNsPtr ns = nullptr;
  bool declared = true;

  Change() = default;
  Change(Change&& other) noexcept { *this = std::move(other); }
  Change& operator=(Change&& other) noexcept {
    if (this != &other) {
      free();
      kind = other.kind;
      node = std::move(other.node);
      parent = std::move(other.parent);
      next = std::move(other.next);
      text = std::move(other.text);
      ns = std::exchange(other.ns, nullptr);
      declared = other.declared;
    }
    return *this;
  }
  ~Change() { free(); }

  void apply();

 private:
  // A declaration taken back belongs to no element and goes with the change.
  void free() {
    if (ns && !declared) xmlFreeNs(ns);
    ns = nullptr;
  }
  void swapPlace();
  void swapText();
  void swapAttributeValue();
  void swapAttributePlace();
  void swapNamespace();
};

// Applying changes is no change to note.
thread_local int tQuiet = 0;

struct Quiet {
  Quiet() { ++tQuiet; }
  ~Quiet() { --tQuiet; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;
};

class Recorder {
 public:
  explicit Recorder(std::shared_ptr<DocCore> core) : core_(std::move(core)) {
    if (core_->recorder) core_->recorder->core_.reset();
    core_->recorder = this;
  }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder() {
    if (core_ && core_->recorder == this) core_->recorder = nullptr;
  }

  bool follows(const DocCore* core) const { return core_.get() == core; }
  std::vector<Change>& changes() { return changes_; }
  const std::vector<Change>& changes() const { return changes_; }
  bool intact() const { return intact_; }
  void lose() {
    intact_ = false;
    changes_.clear();
  }
  void restart() { intact_ = true; }

  void add(Change change) { changes_.push_back(std::move(change)); }

 private:
  std::shared_ptr<DocCore> core_;
  std::vector<Change> changes_;
  bool intact_ = true;
};

namespace {

Recorder* ActiveRecorder(xmlDocPtr document) {
  if (!document || tQuiet) return nullptr;
  DocCore* core = CoreOf(document);
  return core ? core->recorder : nullptr;
}

Node AsNode(xmlNodePtr node) { return Wrap(node); }
Node AsNode(xmlAttrPtr attribute) { return Wrap(reinterpret_cast<xmlNodePtr>(attribute)); }

std::string ContentOf(xmlNodePtr node) {
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

// Where a node (or an attribute) stands now: its parent and the sibling after it.
template <class Item>
Change PlaceOf(Change::Kind kind, Item* item) {
  Change change;
  change.kind = kind;
  change.node = AsNode(item);
  if (item->parent) {
    change.parent = AsNode(item->parent);
    change.next = AsNode(item->next);
  }
  return change;
}

}  // namespace

void Change::apply() {
  switch (kind) {
    case Kind::Place:
      return swapPlace();
    case Kind::Text:
      return swapText();
    case Kind::AttributeValue:
      return swapAttributeValue();
    case Kind::AttributePlace:
      return swapAttributePlace();
    case Kind::Namespace:
      return swapNamespace();
  }
}

void Change::swapPlace() {
  xmlNodePtr n = Raw(node);
  Node nowParent = n->parent ? AsNode(n->parent) : Node();
  Node nowNext = n->parent ? AsNode(n->next) : Node();
  if (parent)
    LinkChild(Raw(parent), n, next ? Raw(next) : nullptr);
  else
    Detach(n);
  parent = std::move(nowParent);
  next = std::move(nowNext);
}

void Change::swapText() {
  xmlNodePtr n = Raw(node);
  std::string now = ContentOf(n);
  SetNodeContent(n, text);
  text = std::move(now);
}

void Change::swapAttributeValue() {
  auto a = reinterpret_cast<xmlAttrPtr>(Raw(node));
  std::string now = ContentOf(reinterpret_cast<xmlNodePtr>(a));
  SetAttributeText(a, text);
  text = std::move(now);
}

void Change::swapAttributePlace() {
  auto a = reinterpret_cast<xmlAttrPtr>(Raw(node));
  auto asNode = reinterpret_cast<xmlNodePtr>(a);
  Node nowElement = a->parent ? AsNode(a->parent) : Node();
  Node nowNext = a->parent ? AsNode(a->next) : Node();
  DocCore* core = CoreOf(a->doc);
  if (a->parent) {
    xmlUnlinkNode(asNode);
    core->adopt(asNode);
  }
  if (parent) {
    core->release(asNode);
    xmlNodePtr element = Raw(parent);
    auto before = next ? reinterpret_cast<xmlAttrPtr>(Raw(next)) : nullptr;
    a->parent = element;
    a->next = before;
    if (before) {
      a->prev = before->prev;
      before->prev = a;
    } else {
      xmlAttrPtr last = element->properties;
      while (last && last->next) last = last->next;
      a->prev = last;
    }
    if (a->prev)
      a->prev->next = a;
    else
      element->properties = a;
  }
  parent = std::move(nowElement);
  next = std::move(nowNext);
}

void Change::swapNamespace() {
  xmlNodePtr element = Raw(node);
  if (declared) {
    for (xmlNsPtr* at = &element->nsDef; *at; at = &(*at)->next) {
      if (*at != ns) continue;
      *at = ns->next;
      ns->next = nullptr;
      break;
    }
  } else {
    xmlNsPtr* at = &element->nsDef;
    while (*at) at = &(*at)->next;
    *at = ns;
  }
  declared = !declared;
}

// ---- The notes the layer's routines take -------------------------------------------------

namespace {

// Notes a change of `kind` about `item` with the recorder of `document`, when one takes notes;
// `fill` completes the note with what the change replaces.
template <class Item, class Fill>
void Take(xmlDocPtr document, Change::Kind kind, Item* item, Fill&& fill) {
  Recorder* recorder = ActiveRecorder(document);
  if (!recorder) return;
  Change change;
  change.kind = kind;
  change.node = AsNode(item);
  fill(change);
  recorder->add(std::move(change));
}

void Nothing(Change&) {}

}  // namespace

void NoteLeaving(xmlNodePtr node) {
  if (Recorder* recorder = ActiveRecorder(node->doc)) recorder->add(PlaceOf(Change::Kind::Place, node));
}

void NoteArriving(xmlNodePtr node, xmlDocPtr into) {
  Recorder* from = node->parent ? ActiveRecorder(node->doc) : nullptr;
  if (from) from->add(PlaceOf(Change::Kind::Place, node));
  // From another document's tree or from no tree: taking the change back leaves it in none.
  if (ActiveRecorder(into) != from) Take(into, Change::Kind::Place, node, Nothing);
}

void NoteText(xmlNodePtr node) {
  Take(node->doc, Change::Kind::Text, node, [&](Change& change) { change.text = ContentOf(node); });
}

void NoteAttributeValue(xmlAttrPtr attribute) {
  Take(attribute->doc, Change::Kind::AttributeValue, attribute,
       [&](Change& change) { change.text = ContentOf(reinterpret_cast<xmlNodePtr>(attribute)); });
}

void NoteAttributeLeaving(xmlAttrPtr attribute) {
  if (Recorder* recorder = ActiveRecorder(attribute->doc))
    recorder->add(PlaceOf(Change::Kind::AttributePlace, attribute));
}

void NoteAttributeAdded(xmlAttrPtr attribute) {
  Take(attribute->doc, Change::Kind::AttributePlace, attribute, Nothing);
}

void NoteNamespace(xmlNodePtr element, xmlNsPtr ns) {
  Take(element->doc, Change::Kind::Namespace, element, [&](Change& change) { change.ns = ns; });
}

void NoteReplacedTree(DocCore& core) {
  if (core.recorder && !tQuiet) core.recorder->lose();
}

bool Recording(xmlDocPtr document) { return ActiveRecorder(document) != nullptr; }

}  // namespace detail

// ---- ChangeSet -------------------------------------------------------------------------------

ChangeSet::ChangeSet() = default;
ChangeSet::ChangeSet(ChangeSet&&) noexcept = default;
ChangeSet& ChangeSet::operator=(ChangeSet&&) noexcept = default;
ChangeSet::~ChangeSet() = default;

bool ChangeSet::empty() const { return changes_.empty(); }
size_t ChangeSet::size() const { return changes_.size(); }

void ChangeSet::undo() {
  if (undone_) return;
  detail::Quiet quiet;
  for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) it->apply();
  undone_ = true;
}

void ChangeSet::redo() {
  if (!undone_) return;
  detail::Quiet quiet;
  for (detail::Change& change : changes_) change.apply();
  undone_ = false;
}

void ChangeSet::forEachNode(const std::function<void(const Node&)>& visit) const {
  for (const detail::Change& change : changes_) {
    visit(change.node);
    if (change.parent) visit(change.parent);
    if (change.kind == detail::Change::Kind::Place || change.kind == detail::Change::Kind::AttributePlace ||
        change.kind == detail::Change::Kind::AttributeValue) {
      xmlNodePtr now = detail::Raw(change.node)->parent;
      if (now) visit(detail::Wrap(now));
    }
  }
}

void ChangeSet::count() {
  bytes_ = changes_.capacity() * sizeof(detail::Change);
  for (const detail::Change& change : changes_) bytes_ += change.text.capacity();
}

void ChangeSet::append(ChangeSet&& later) {
  if (changes_.empty()) {
    *this = std::move(later);
    return;
  }
  changes_.reserve(changes_.size() + later.changes_.size());
  for (detail::Change& change : later.changes_) changes_.push_back(std::move(change));
  later.changes_.clear();
  later.bytes_ = 0;
  count();
}

// ---- ChangeRecorder --------------------------------------------------------------------------

ChangeRecorder::ChangeRecorder(const Document& document)
    : recorder_(std::make_unique<detail::Recorder>(
          detail::CoreOf(static_cast<xmlDocPtr>(document.raw()))->shared_from_this())) {}

ChangeRecorder::~ChangeRecorder() = default;

size_t ChangeRecorder::mark() const { return recorder_->changes().size(); }

ChangeSet ChangeRecorder::take() {
  ChangeSet set;
  set.changes_ = std::move(recorder_->changes());
  recorder_->changes().clear();
  recorder_->restart();
  set.count();
  return set;
}

void ChangeRecorder::rollBack(size_t mark) {
  std::vector<detail::Change>& changes = recorder_->changes();
  detail::Quiet quiet;
  while (changes.size() > mark) {
    changes.back().apply();
    changes.pop_back();
  }
}

bool ChangeRecorder::intact() const { return recorder_->intact(); }

void ChangeRecorder::forEachNoted(
    const std::function<void(const Node& node, const Node& before, bool placed)>& visit) const {
  for (const detail::Change& change : recorder_->changes()) {
    const bool placed = change.kind == detail::Change::Kind::Place;
    visit(change.node, placed ? change.parent : Node(), placed);
  }
}

namespace {

// Whether the node (an attribute: its element) stands in its document's tree.
bool InTree(const Node& node) {
  if (!node) return false;
  xmlNodePtr n = detail::Raw(node);
  while (n && n->type != XML_DOCUMENT_NODE) n = n->parent;
  return n != nullptr;
}

}  // namespace

bool ChangeRecorder::changedTree(size_t from) const {
  const std::vector<detail::Change>& changes = recorder_->changes();
  for (size_t i = from; i < changes.size(); ++i) {
    const detail::Change& change = changes[i];
    // A node taken out of the tree, or an attribute out of an element of it, keeps that place in
    // the note.
    const bool left =
        change.kind == detail::Change::Kind::Place || change.kind == detail::Change::Kind::AttributePlace;
    if (InTree(change.node) || (left && InTree(change.parent))) return true;
  }
  return false;
}

bool ChangeRecorder::follows(const Document& document) const {
  return recorder_->follows(detail::CoreOf(static_cast<xmlDocPtr>(document.raw())));
}

}  // namespace xml
