#pragma once

// The inside of the XML layer: how documents and node handles own libxml2's structures. Only
// the layer's own sources include this.

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "xml.h"

namespace xml::detail {

class Recorder;

// One libxml2 document and every node of it that is attached to no tree. A document stays
// alive while its Document handle or any handle to one of its nodes lives.
struct DocCore : std::enable_shared_from_this<DocCore> {
  explicit DocCore(xmlDocPtr document);
  ~DocCore();
  DocCore(const DocCore&) = delete;
  DocCore& operator=(const DocCore&) = delete;

  // Installs a newly parsed tree; the old tree is freed, or kept while handles point into it.
  void replaceDoc(xmlDocPtr document);
  void adopt(xmlNodePtr detachedRoot) { detached.insert(detachedRoot); }
  void release(xmlNodePtr detachedRoot) { detached.erase(detachedRoot); }
  xmlXPathContextPtr xpathContext();

  xmlDocPtr doc;
  std::vector<xmlDocPtr> retired;  // earlier trees that handles still point into
  std::unordered_set<xmlNodePtr> detached;
  ParseError parseError;
  xmlXPathContextPtr xpath = nullptr;
  long liveRefs = 0;
  NodeRef* documentRef = nullptr;  // the handle state of the document node itself
  // The elements of this document (in its tree, its retired trees or its detached subtrees)
  // that keep keyed indexes (key_index.h); while there are none, changes need not look for them.
  std::unordered_set<xmlNodePtr> indexed;
  // The recorder that notes the changes made to this document's nodes (changes.h), or none.
  Recorder* recorder = nullptr;
};

// The shared state behind the handles of one node, stored in the node's `_private` field.
struct NodeRef {
  xmlNodePtr node;
  long count;
  std::shared_ptr<DocCore> owner;
};

// Makes handles; the only way into Node's private constructor.
struct Access {
  static Node make(NodeRef* ref) { return Node(ref); }
};

DocCore* CoreOf(xmlDocPtr document);
Node Wrap(xmlNodePtr node);
xmlNodePtr Raw(const Node& node);

// True when any node of the subtree (attributes included) has a live handle.
bool SubtreeHasHandles(xmlNodePtr root);

// Takes a node out of the tree it is in; the node stays alive as a detached root.
void Detach(xmlNodePtr node);
// Takes a node out of the tree and frees it unless a handle still points into it.
void Discard(xmlNodePtr node);
// Gives a subtree taken out of its tree (or a detached root) the document `doc`. libxml2's own
// xmlSetTreeDoc leaves the names and texts that the old document's dictionary holds pointing
// into it, to be read after that document went and freed by the new one; they are copied first.
void MoveToDocument(xmlNodePtr root, xmlDocPtr doc);
// Gives every handle inside a subtree that moved to another document that document as owner.
void Rehome(xmlNodePtr root, DocCore* core);
// Clears the handle slots of a freshly copied subtree (a copy has no handles of its own yet).
void ForgetHandles(xmlNodePtr root);
// Drops one handle; the last one frees a detached root that nothing else refers to.
void ReleaseRef(NodeRef* ref);

// The markup of a document (with its declaration) or of one node, as UTF-8. Written through a
// sink of our own, so no length is ever held in an int; raises std::bad_alloc when it fails.
std::string Serialised(xmlNodePtr node, int saveOptions);
// The same markup handed to `write` in pieces; what `write` raises leaves after the writing
// stopped, and a failure of the writer itself raises std::bad_alloc.
void SerialiseTo(xmlNodePtr node, int saveOptions, const Document::Writer& write);

// Puts `child` under `parent`, before `before` (or last), taking it first from where it was; a
// move into another document carries its handles along.
void LinkChild(xmlNodePtr parent, xmlNodePtr child, xmlNodePtr before);
// Gives a text, CDATA section, comment or instruction a new value.
void SetNodeContent(xmlNodePtr node, std::string_view value);
// Makes an attribute's value one plain text node holding `value`.
void SetAttributeText(xmlAttrPtr attribute, std::string_view value);

// ---- Change notes, taken by every routine of the layer that changes a node (changes.h) -----

// Before `node` leaves its place in a tree (a removal, or a move elsewhere).
void NoteLeaving(xmlNodePtr node);
// Before `node` is put into a tree of `into`, from wherever it is.
void NoteArriving(xmlNodePtr node, xmlDocPtr into);
// Before the value of a text, CDATA section, comment or instruction changes.
void NoteText(xmlNodePtr node);
// Before an attribute's value changes.
void NoteAttributeValue(xmlAttrPtr attribute);
// Before an attribute is taken off its element, and after a new one was put on.
void NoteAttributeLeaving(xmlAttrPtr attribute);
void NoteAttributeAdded(xmlAttrPtr attribute);
// After `ns` was declared on `element`.
void NoteNamespace(xmlNodePtr element, xmlNsPtr ns);
// Before the tree of a document is replaced whole.
void NoteReplacedTree(DocCore& core);
// Whether a recorder takes notes of changes to the nodes of `document` now.
bool Recording(xmlDocPtr document);

// The length of a text handed to libxml2, which counts lengths in an int; a longer text raises
// the overflow error instead of being cut.
int TextLength(std::string_view text);

}  // namespace xml::detail
