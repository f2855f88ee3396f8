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

// The length of a text handed to libxml2, which counts lengths in an int; a longer text raises
// the overflow error instead of being cut.
int TextLength(std::string_view text);

}  // namespace xml::detail
