/*
 * Carries out the DOM operations on single nodes: reading names, text and markup, linking and
 * unlinking, attributes, copies and comparison. A handle is a counted pointer to a NodeRef; the
 * methods unwrap it with Need, work on the libxml2 node and hand results back through Wrap.
 * Insertions go through LinkChild, which also settles documents, handles, indexes and namespaces.
 * Changes follow one order: the arguments are checked first, a change to something that exists is
 * noted while its old state can still be read, and an attribute or namespace that is added is
 * noted afterwards. A node in no tree belongs to its document's set of detached roots until it is
 * linked.
 */
#include <libxml/xmlsave.h>

#include "base64.h"
#include "com/com_error.h"
#include "document_text.h"
#include "key_index.h"
#include "xml_core.h"
#include "xml_tree.h"

namespace xml {

using detail::CoreOf;
using detail::NodeRef;
using detail::Raw;
using detail::Wrap;

namespace {

// Lookups go by this URI, so a document may bind it to a prefix other than "dt".
constexpr const char* kDatatypesUri = "urn:schemas-microsoft-com:datatypes";

[[noreturn]] void RaiseDom(const std::string& what) { throw com::ComError(com::kInvalidProcedureCall, what); }

// Raises the object-not-set error for an empty handle, so callers can dereference the result
// unchecked.
xmlNodePtr Need(const Node& n) {
  if (!n) com::Raise(com::kObjectNotSet);
  return Raw(n);
}

std::string Str(const xmlChar* s) {
  return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

// Takes ownership: `s` must be a string libxml2 allocated for the caller, never one that a node
// still holds.
std::string TakeStr(xmlChar* s) {
  std::string out = Str(s);
  xmlFree(s);
  return out;
}

// libxml2 keeps an attribute's value as children too, but attributes are left out here: their
// value is linked by SetAttributeText, not by LinkChild.
bool CanHaveChildren(xmlNodePtr n) {
  return n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE || n->type == XML_DOCUMENT_FRAG_NODE;
}

bool IsAncestorOrSelf(xmlNodePtr candidate, xmlNodePtr node) {
  for (xmlNodePtr p = node; p; p = p->parent)
    if (p == candidate) return true;
  return false;
}

std::string QualifiedName(xmlNodePtr n) {
  std::string name = Str(n->name);
  if (n->ns && n->ns->prefix) return Str(n->ns->prefix) + ":" + name;
  return name;
}

// True when every namespace the subtree uses is declared inside it, or is the XML namespace that
// its document declares of itself.
bool NamespacesSelfContained(xmlNodePtr root) {
  // Compares xmlNs pointers, not URIs: an equal declaration outside the subtree does not count,
  // because the node would still point at a structure that another element owns and frees.
  auto declared = [root](xmlNodePtr from, xmlNsPtr ns) {
    if (root->doc && ns == root->doc->oldNs) return true;
    for (xmlNodePtr p = from; p; p = p == root ? nullptr : p->parent)
      for (xmlNsPtr d = p->nsDef; d; d = d->next)
        if (d == ns) return true;
    return false;
  };
  xmlNodePtr n = root;
  while (n) {
    if (n->type == XML_ELEMENT_NODE) {
      if (n->ns && !declared(n, n->ns)) return false;
      for (xmlAttrPtr a = n->properties; a; a = a->next)
        if (a->ns && !declared(n, a->ns)) return false;
    }
    // Only elements are entered; the children of an entity reference belong to the entity's
    // declaration. The walk climbs by parent links instead of recursing, so deep nesting costs no
    // stack.
    if (n->children && n->type == XML_ELEMENT_NODE) {
      n = n->children;
      continue;
    }
    while (n != root && !n->next) n = n->parent;
    // Back at the root the walk is over; its siblings are not part of the subtree.
    if (n == root) break;
    n = n->next;
  }
  return true;
}

// The new node is in no tree and not among the detached roots, so the caller has to link it at
// once.
xmlNodePtr NewText(xmlDocPtr d, std::string_view value) {
  const int length = detail::TextLength(value);
  xmlNodePtr t = xmlNewDocTextLen(d, reinterpret_cast<const xmlChar*>(value.data()), length);
  if (!t) throw std::bad_alloc();
  return t;
}

// The new text is made first: a value that is too long or a failed allocation raises while the old
// children are still in place.
void ReplaceChildrenWithText(xmlNodePtr n, std::string_view value) {
  xmlNodePtr t = NewText(n->doc, value);
  while (n->children) detail::Discard(n->children);
  // LinkChild releases a child without a parent from the detached roots; for this text, which was
  // never adopted, that erases nothing.
  detail::LinkChild(n, t, nullptr);
}

// True when the node's qualified name as written is `name`, compared piece by piece so that no
// name is put together for the comparison.
bool WrittenNameIs(xmlNodePtr n, std::string_view name) {
  const std::string_view local = n->name ? reinterpret_cast<const char*>(n->name) : "";
  if (!n->ns || !n->ns->prefix) return name == local;
  const std::string_view prefix = reinterpret_cast<const char*>(n->ns->prefix);
  // The length is compared first, which keeps the index and the substr calls in range. For
  // "dt:type" it is 7 = 2 + 1 + 4, with the colon at index 2.
  return name.size() == prefix.size() + 1 + local.size() && name.substr(0, prefix.size()) == prefix &&
         name[prefix.size()] == ':' && name.substr(prefix.size() + 1) == local;
}

// Matches the prefix as written, not the namespace: "a:x" does not find "b:x" even when both
// prefixes stand for one URI. The type is tested first because other node structures have no
// `properties` field.
xmlAttrPtr FindAttribute(xmlNodePtr n, std::string_view name) {
  if (n->type != XML_ELEMENT_NODE) return nullptr;
  for (xmlAttrPtr a = n->properties; a; a = a->next)
    if (WrittenNameIs(reinterpret_cast<xmlNodePtr>(a), name)) return a;
  return nullptr;
}

}  // namespace

namespace detail {

// Puts `child` under `parent`, before `before` (or last). The child is first taken from its
// old place; a move into another document carries its handles along.
void LinkChild(xmlNodePtr parent, xmlNodePtr child, xmlNodePtr before) {
  // All refusals come before the first change, so a raised error leaves both trees as they were.
  // `before` must be a child of `parent` other than `child`; the callers see to that.
  if (!CanHaveChildren(parent)) RaiseDom("This node cannot have children");
  if (child->type == XML_ATTRIBUTE_NODE || child->type == XML_DOCUMENT_NODE ||
      child->type == XML_NAMESPACE_DECL)
    RaiseDom("This kind of node cannot be inserted");
  // Such a link would close a cycle, and walks along parents or children would not end.
  if (IsAncestorOrSelf(child, parent)) RaiseDom("A node cannot be inserted below itself");
  NoteArriving(child, parent->doc);
  xmlDocPtr oldDoc = child->doc;
  if (child->parent) {
    NoticeUnlinking(child);
    xmlUnlinkNode(child);
  } else {
    // A child without a parent is a detached root; once linked, the tree owns it, and the set may
    // hold only nodes outside any tree.
    CoreOf(oldDoc)->release(child);
  }

  // The links are set by hand because xmlAddChild merges a text into a neighbouring text and frees
  // the node it was given, which would leave handles pointing at freed memory.
  child->parent = parent;
  // The neighbours are read only now, after the unlinking. Moving B before C in A, B, C, the
  // unlinking makes A the previous sibling of C, and B goes back between them.
  if (before) {
    child->next = before;
    child->prev = before->prev;
    if (before->prev)
      before->prev->next = child;
    else
      parent->children = child;
    before->prev = child;
  } else {
    child->next = nullptr;
    child->prev = parent->last;
    if (parent->last)
      parent->last->next = child;
    else
      parent->children = child;
    parent->last = child;
  }
  if (oldDoc != parent->doc) {
    // Before the handles move: the old document may go with its last handle.
    MoveIndexes(child, *CoreOf(oldDoc), *CoreOf(parent->doc));
    MoveToDocument(child, parent->doc);
    // From here on the old document may be gone, so `oldDoc` is not used again.
    Rehome(child, CoreOf(parent->doc));
  }
  // A namespace declared on a former ancestor would stay a pointer into that element. Reconciling
  // points the node at an equal declaration in scope or adds one to the child; a self-contained
  // subtree is spared that.
  if (child->type == XML_ELEMENT_NODE && !NamespacesSelfContained(child))
    xmlReconciliateNs(parent->doc, child);
  NoticeLinked(child);
}

// Only for nodes that keep their value in `content`. Given an element or attribute, libxml2 would
// parse "&name;" in the value as an entity reference.
void SetNodeContent(xmlNodePtr n, std::string_view value) {
  xmlNodeSetContentLen(n, reinterpret_cast<const xmlChar*>(value.data()), TextLength(value));
  NoticeTextChanged(n);
}

// An attribute's value becomes one plain text node. libxml2's own setter would read "&name;"
// in the value as an entity reference, so the value read back would not be the one written.
void SetAttributeText(xmlAttrPtr attribute, std::string_view value) {
  xmlNodePtr t = NewText(attribute->doc, value);
  while (attribute->children) Discard(attribute->children);
  // Linked by hand, as LinkChild refuses an attribute as parent. The old value is gone by now, so
  // the new node is both first and last child.
  t->parent = reinterpret_cast<xmlNodePtr>(attribute);
  attribute->children = attribute->last = t;
}

}  // namespace detail

// Takes over a count that has already been added; unlike the copy constructor it adds none.
Node::Node(NodeRef* ref) : ref_(ref) {}

// The count is a plain long, so handles of one node must not be copied or dropped on several
// threads at once.
Node::Node(const Node& other) : ref_(other.ref_) {
  if (ref_) ++ref_->count;
}

Node::Node(Node&& other) noexcept : ref_(other.ref_) { other.ref_ = nullptr; }

Node& Node::operator=(const Node& other) {
  if (this != &other) {
    // The temporary leaves with the old reference and drops it only after this handle holds the
    // new one.
    Node copy(other);
    std::swap(ref_, copy.ref_);
  }
  return *this;
}

Node& Node::operator=(Node&& other) noexcept {
  if (this != &other) {
    // `gone` takes the old reference and drops it at the end of the block; the swap then leaves
    // `other` empty.
    Node gone(std::move(*this));
    std::swap(ref_, other.ref_);
  }
  return *this;
}

Node::~Node() {
  if (ref_) detail::ReleaseRef(ref_);
}

// The handles of one node share one NodeRef, so this compares node identity, not content. Two
// empty handles are equal.
bool operator==(const Node& a, const Node& b) { return a.ref_ == b.ref_; }

void* Node::raw() const { return ref_ ? ref_->node : nullptr; }

NodeType Node::nodeType() const {
  switch (Need(*this)->type) {
    case XML_ELEMENT_NODE:
      return NodeType::Element;
    case XML_ATTRIBUTE_NODE:
      return NodeType::Attribute;
    case XML_TEXT_NODE:
      return NodeType::Text;
    case XML_CDATA_SECTION_NODE:
      return NodeType::CData;
    case XML_ENTITY_REF_NODE:
      return NodeType::EntityReference;
    case XML_ENTITY_NODE:
      return NodeType::Entity;
    case XML_PI_NODE:
      return NodeType::ProcessingInstruction;
    case XML_COMMENT_NODE:
      return NodeType::Comment;
    case XML_DOCUMENT_NODE:
      return NodeType::Document;
    case XML_DOCUMENT_TYPE_NODE:
      return NodeType::DocumentType;
    case XML_DOCUMENT_FRAG_NODE:
      return NodeType::DocumentFragment;
    case XML_NOTATION_NODE:
      return NodeType::Notation;
    default:
      return NodeType::Element;
  }
}

std::string Node::nodeName() const {
  xmlNodePtr n = Need(*this);
  switch (n->type) {
    case XML_TEXT_NODE:
      return "#text";
    case XML_CDATA_SECTION_NODE:
      return "#cdata-section";
    case XML_COMMENT_NODE:
      return "#comment";
    case XML_DOCUMENT_NODE:
      return "#document";
    case XML_DOCUMENT_FRAG_NODE:
      return "#document-fragment";
    default:
      return QualifiedName(n);
  }
}

// Joins the texts of all descendants: for <a>x<b>y</b></a> the result is "xy".
std::string Node::text() const { return TakeStr(xmlNodeGetContent(Need(*this))); }

namespace {

// Whether `n` holds one plain text node, or is one, whose value is `value`: writing it again
// would leave the same markup, so it is left as it is.
bool HoldsText(xmlNodePtr n, std::string_view value) {
  if (n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE) {
    n = n->children;
    // An element without children fails here even for an empty value, so setting "" on it goes on
    // and gives it an empty text node.
    if (!n || n->next || n->type != XML_TEXT_NODE) return false;
  }
  const char* content = reinterpret_cast<const char*>(n->content);
  return content && std::string_view(content) == value;
}

}  // namespace

void Node::setText(std::string_view value) const {
  xmlNodePtr n = Need(*this);
  // The value as the document can hold it (see document_text.h), also for the comparison: a value
  // set again that lost characters the first time changes nothing.
  detail::TextLength(value);
  // `value` may become a view into `kept`, which therefore has to live as long as `value` is used.
  std::string kept;
  value = DocumentText(value, kept);
  // A document has no `content` field to compare, so it is kept away from HoldsText and reaches
  // the raise below. An unchanged value ends here without a note, and handles to the text stay in
  // the tree.
  if (n->type != XML_DOCUMENT_NODE && HoldsText(n, value)) return;
  switch (n->type) {
    case XML_ELEMENT_NODE:
      ReplaceChildrenWithText(n, value);
      break;
    case XML_ATTRIBUTE_NODE:
      // SetAttributeText does not note the value change itself, so it is noted here, before the
      // old value goes.
      detail::NoteAttributeValue(reinterpret_cast<xmlAttrPtr>(n));
      detail::SetAttributeText(reinterpret_cast<xmlAttrPtr>(n), value);
      break;
    case XML_DOCUMENT_NODE:
      RaiseDom("The text of a document cannot be set");
    default:
      detail::NoteText(n);
      detail::SetNodeContent(n, value);
      break;
  }
}

std::string Node::xml() const {
  xmlNodePtr n = Need(*this);
  return detail::Serialised(n, n->type == XML_DOCUMENT_NODE ? 0 : XML_SAVE_NO_DECL);
}

Node Node::parentNode() const {
  xmlNodePtr n = Need(*this);
  // libxml2 links an attribute to its element as parent; the DOM gives attributes no parent.
  return n->type == XML_ATTRIBUTE_NODE ? Node() : Wrap(n->parent);
}
Node Node::firstChild() const { return Wrap(Need(*this)->children); }
Node Node::lastChild() const { return Wrap(Need(*this)->last); }
Node Node::nextSibling() const { return Wrap(Need(*this)->next); }
Node Node::previousSibling() const { return Wrap(Need(*this)->prev); }
bool Node::hasChildNodes() const { return Need(*this)->children != nullptr; }

// A snapshot: the caller may move or remove children while going through it.
std::vector<Node> Node::childNodes() const {
  std::vector<Node> out;
  for (xmlNodePtr c = Need(*this)->children; c; c = c->next) out.push_back(Wrap(c));
  return out;
}

// A further handle on the same core, not a copy; it keeps the tree alive by itself.
Document Node::ownerDocument() const { return Document(CoreOf(Need(*this)->doc)->shared_from_this()); }

Node Node::appendChild(const Node& child) const {
  detail::LinkChild(Need(*this), Need(child), nullptr);
  return child;
}

Node Node::insertBefore(const Node& child, const Node& reference) const {
  xmlNodePtr parent = Need(*this);
  xmlNodePtr c = Need(child);
  xmlNodePtr ref = reference ? Raw(reference) : nullptr;
  // LinkChild takes the reference's place on trust, so a node from elsewhere has to be refused
  // here.
  if (ref && ref->parent != parent) RaiseDom("The reference node is not a child of this node");
  // Inserting a node before itself changes nothing; LinkChild would unlink it and then link it to
  // itself.
  if (ref == c) return child;
  detail::LinkChild(parent, c, ref);
  return child;
}

Node Node::removeChild(const Node& child) const {
  xmlNodePtr c = Need(child);
  if (c->parent != Need(*this)) RaiseDom("The node to remove is not a child of this node");
  detail::Detach(c);
  return child;
}

Node Node::replaceChild(const Node& newChild, const Node& oldChild) const {
  xmlNodePtr parent = Need(*this);
  xmlNodePtr o = Need(oldChild);
  xmlNodePtr n = Need(newChild);
  if (o->parent != parent) RaiseDom("The node to replace is not a child of this node");
  if (n == o) return oldChild;
  // The old child marks the place, so it leaves only after the new one is in. If LinkChild refuses
  // the new node, the old one is still there.
  detail::LinkChild(parent, n, o);
  detail::Detach(o);
  return oldChild;
}

namespace {

// A copy of `n` made in `target`, attached to no tree.
Node CopyInto(xmlNodePtr n, xmlDocPtr target, bool deep) {
  if (n->type == XML_ATTRIBUTE_NODE || n->type == XML_DOCUMENT_NODE)
    RaiseDom("This kind of node cannot be copied");
  // Mode 1 copies the whole subtree; mode 2 leaves out the children but still copies attributes
  // and namespace declarations.
  xmlNodePtr copy = xmlDocCopyNode(n, target, deep ? 1 : 2);
  if (!copy) throw std::bad_alloc();
  detail::ForgetHandles(copy);
  // Makes the document the copy's owner until LinkChild puts it into a tree.
  CoreOf(copy->doc)->adopt(copy);
  return Wrap(copy);
}

}  // namespace

Node Node::cloneNode(bool deep) const {
  xmlNodePtr n = Need(*this);
  return CopyInto(n, n->doc, deep);
}

Node Document::importNode(const Node& node, bool deep) { return CopyInto(Need(node), core_->doc, deep); }

// A missing attribute and an empty one both give ""; hasAttribute tells them apart.
std::string Node::getAttribute(std::string_view name) const {
  xmlAttrPtr a = FindAttribute(Need(*this), name);
  return a ? TakeStr(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a))) : std::string();
}

bool Node::hasAttribute(std::string_view name) const { return FindAttribute(Need(*this), name) != nullptr; }

void Node::setAttribute(std::string_view name, std::string_view value) const {
  xmlNodePtr n = Need(*this);
  if (n->type != XML_ELEMENT_NODE) RaiseDom("Only elements have attributes");
  detail::TextLength(value);
  std::string kept;
  // A string of its own, because the libxml2 setters below need a terminating zero that a view
  // does not promise.
  const std::string v(DocumentText(value, kept));
  if (xmlAttrPtr a = FindAttribute(n, name)) {
    if (HoldsText(reinterpret_cast<xmlNodePtr>(a), v)) return;
    // Replaces the value as plain text: an "&" in it is a character, not an entity reference.
    detail::NoteAttributeValue(a);
    xmlSetNsProp(n, a->ns, a->name, BAD_CAST v.c_str());
    return;
  }
  std::string qn(name);
  size_t colon = qn.find(':');
  xmlAttrPtr added = nullptr;
  if (colon != std::string::npos) {
    std::string prefix = qn.substr(0, colon);
    // Finds the prefix on this element or its ancestors; "xml" is found without a declaration.
    if (xmlNsPtr ns = xmlSearchNs(n->doc, n, BAD_CAST prefix.c_str()))
      added = xmlNewNsProp(n, ns, BAD_CAST qn.substr(colon + 1).c_str(), BAD_CAST v.c_str());
  }
  // An undeclared prefix stays part of the name: "p:x" becomes an attribute without a namespace
  // named "p:x", which FindAttribute still matches as written.
  if (!added) added = xmlNewProp(n, BAD_CAST qn.c_str(), BAD_CAST v.c_str());
  if (!added) throw std::bad_alloc();
  detail::NoteAttributeAdded(added);
}

void Node::removeAttribute(std::string_view name) const {
  xmlNodePtr n = Need(*this);
  if (xmlAttrPtr a = FindAttribute(n, name)) {
    detail::NoteAttributeLeaving(a);
    if (detail::SubtreeHasHandles(reinterpret_cast<xmlNodePtr>(a))) {
      // A handle still reads this attribute: unlink it and keep it alive beside the tree.
      xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(a));
      // Once unlinked, the attribute is owned by no element; the document's detached roots take it
      // over.
      CoreOf(n->doc)->adopt(reinterpret_cast<xmlNodePtr>(a));
    } else {
      xmlRemoveProp(a);
    }
  }
}

std::string Node::dataType() const {
  xmlNodePtr n = Need(*this);
  if (n->type != XML_ELEMENT_NODE) return {};
  return TakeStr(xmlGetNsProp(n, BAD_CAST "dt", BAD_CAST kDatatypesUri));
}

void Node::setDataType(std::string_view type) const {
  xmlNodePtr n = Need(*this);
  if (n->type != XML_ELEMENT_NODE) RaiseDom("Only elements carry a data type");
  // A declaration in scope on an ancestor is used again; only without one is the namespace
  // declared on this element.
  xmlNsPtr ns = xmlSearchNsByHref(n->doc, n, BAD_CAST kDatatypesUri);
  if (!ns) {
    ns = xmlNewNs(n, BAD_CAST kDatatypesUri, BAD_CAST "dt");
    if (!ns) throw std::bad_alloc();
    detail::NoteNamespace(n, ns);
  }
  std::string t(type);
  // Looked up before the write, since xmlSetNsProp returns the attribute whether it was there or
  // is new, and the two cases need different notes.
  xmlAttrPtr held = xmlHasNsProp(n, BAD_CAST "dt", BAD_CAST kDatatypesUri);
  if (held) detail::NoteAttributeValue(held);
  xmlAttrPtr set = xmlSetNsProp(n, ns, BAD_CAST "dt", BAD_CAST t.c_str());
  if (!set) throw std::bad_alloc();
  if (!held) detail::NoteAttributeAdded(set);
}

// With the type "bin.base64" the text "AQI=" gives the two bytes 1 and 2; with another type or
// none it gives the four bytes of the text itself.
std::vector<uint8_t> Node::nodeTypedValue() const {
  std::string content = text();
  if (dataType() == "bin.base64") return DecodeBase64(content);
  return std::vector<uint8_t>(content.begin(), content.end());
}

// The data type has to be set before the value. Arbitrary bytes need "bin.base64", as setText
// keeps only what a document can hold.
void Node::setNodeTypedValue(const std::vector<uint8_t>& bytes) const {
  if (dataType() == "bin.base64")
    setText(EncodeBase64(bytes));
  else
    setText(std::string(bytes.begin(), bytes.end()));
}

namespace {

// The one text an attribute's value is held as, or null when it is held otherwise.
const xmlChar* PlainValue(const xmlAttr* attribute) {
  const xmlNode* value = attribute->children;
  if (!value) return BAD_CAST "";
  // The name counts because libxml2 marks a text to be written without escaping by another name,
  // "textnoenc"; its markup can differ for the same content.
  if (value->next || value->type != XML_TEXT_NODE || !xmlStrEqual(value->name, BAD_CAST "text")) return nullptr;
  return value->content ? value->content : BAD_CAST "";
}

// Attributes are compared in their order, and one with a namespace fails the comparison, so false
// does not prove that the markup differs.
bool SameAttributes(const xmlNode* a, const xmlNode* b) {
  const xmlAttr* x = a->properties;
  const xmlAttr* y = b->properties;
  for (; x && y; x = x->next, y = y->next) {
    if (x->ns || y->ns || !xmlStrEqual(x->name, y->name)) return false;
    const xmlChar* valueX = PlainValue(x);
    const xmlChar* valueY = PlainValue(y);
    if (!valueX || !valueY || !xmlStrEqual(valueX, valueY)) return false;
  }
  return !x && !y;
}

// The nodes themselves, their children aside.
bool SameContent(const xmlNode* a, const xmlNode* b) {
  if (a->type != b->type) return false;
  switch (a->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
      return xmlStrEqual(a->name, b->name) && xmlStrEqual(a->content, b->content);
    case XML_ELEMENT_NODE:
      return !a->ns && !b->ns && !a->nsDef && !b->nsDef && xmlStrEqual(a->name, b->name) &&
             SameAttributes(a, b);
    // Comments, instructions and the other types are not compared; meeting one makes the answer
    // false.
    default:
      return false;
  }
}

// The same, and in the same place: each with children or neither, each with a next sibling or
// neither; so a walk of two such trees meets alike nodes all along.
bool SameNodeInPlace(const xmlNode* a, const xmlNode* b) {
  // For <a>x<b/></a> and <a>x</a> the first texts already differ: one has a next sibling, the
  // other has none.
  return !a->children == !b->children && !a->next == !b->next && SameContent(a, b);
}

}  // namespace

// True means the same markup; false may also mean that the nodes hold something not compared, such
// as a namespace or a comment.
bool SameMarkup(const Node& a, const Node& b) {
  if (!a || !b) return false;
  xmlNodePtr topA = Raw(a);
  xmlNodePtr topB = Raw(b);
  // The tops' own siblings do not count.
  if (topA->type != XML_ELEMENT_NODE || !topA->children != !topB->children || !SameContent(topA, topB))
    return false;
  // Both walks advance in step. As each pair agrees on having children and a next sibling, they
  // take the same turns and run out together.
  for (xmlNodePtr x = topA->children, y = topB->children; x || y;
       x = tree::NextBelow(x, topA), y = tree::NextBelow(y, topB))
    if (!x || !y || !SameNodeInPlace(x, y)) return false;
  return true;
}

}  // namespace xml
