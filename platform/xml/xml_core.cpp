#include "xml_core.h"

#include <libxml/xmlsave.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "key_index.h"

namespace xml::detail {

namespace {

void ClearHandles(xmlNodePtr node) { node->_private = nullptr; }

// Visits every node of a subtree, attributes and their children included, without recursion.
template <class Visit>
bool AnyInSubtree(xmlNodePtr root, Visit&& visit) {
  xmlNodePtr n = root;
  while (n) {
    if (visit(n)) return true;
    if (n->type == XML_ELEMENT_NODE) {
      for (xmlAttrPtr a = n->properties; a; a = a->next) {
        if (visit(reinterpret_cast<xmlNodePtr>(a))) return true;
        for (xmlNodePtr c = a->children; c; c = c->next)
          if (visit(c)) return true;
      }
    }
    if (n->children && n->type != XML_ENTITY_REF_NODE) {
      n = n->children;
      continue;
    }
    while (n != root && !n->next) n = n->parent;
    if (n == root) break;
    n = n->next;
  }
  return false;
}

}  // namespace

DocCore::DocCore(xmlDocPtr document) : doc(document) { doc->_private = this; }

namespace {

void FreeNode(xmlNodePtr node) {
  DropIndexesIn(node);
  xmlFreeNode(node);
}

}  // namespace

DocCore::~DocCore() {
  DropAllIndexes(*this);
  for (xmlNodePtr n : detached) xmlFreeNode(n);
  if (xpath) xmlXPathFreeContext(xpath);
  for (xmlDocPtr d : retired) xmlFreeDoc(d);
  xmlFreeDoc(doc);
}

void DocCore::replaceDoc(xmlDocPtr document) {
  NoteReplacedTree(*this);
  if (liveRefs == 0) {
    DropAllIndexes(*this);
    for (xmlNodePtr n : detached) xmlFreeNode(n);
    detached.clear();
    xmlFreeDoc(doc);
  } else {
    retired.push_back(doc);
  }
  doc = document;
  doc->_private = this;
}

xmlXPathContextPtr DocCore::xpathContext() {
  if (!xpath) {
    xpath = xmlXPathNewContext(doc);
    xmlXPathRegisterNs(xpath, BAD_CAST "dt", BAD_CAST "urn:schemas-microsoft-com:datatypes");
  }
  return xpath;
}

DocCore* CoreOf(xmlDocPtr document) { return static_cast<DocCore*>(document->_private); }

namespace {

// A document node keeps its core in `_private`, so its handle state lives in the core instead.
NodeRef* HandleOf(xmlNodePtr node) {
  if (node->type == XML_DOCUMENT_NODE) return CoreOf(reinterpret_cast<xmlDocPtr>(node))->documentRef;
  return static_cast<NodeRef*>(node->_private);
}

void SetHandle(xmlNodePtr node, NodeRef* ref) {
  if (node->type == XML_DOCUMENT_NODE)
    CoreOf(reinterpret_cast<xmlDocPtr>(node))->documentRef = ref;
  else
    node->_private = ref;
}

}  // namespace

Node Wrap(xmlNodePtr node) {
  if (!node) return Node();
  NodeRef* ref = HandleOf(node);
  if (ref) {
    ++ref->count;
  } else {
    DocCore* core = CoreOf(node->doc);
    ref = new NodeRef{node, 1, core->shared_from_this()};
    ++core->liveRefs;
    SetHandle(node, ref);
  }
  return Access::make(ref);
}

xmlNodePtr Raw(const Node& node) { return static_cast<xmlNodePtr>(node.raw()); }

bool SubtreeHasHandles(xmlNodePtr root) {
  return AnyInSubtree(root, [](xmlNodePtr n) { return n->_private != nullptr; });
}

void Detach(xmlNodePtr node) {
  if (node->parent) {
    NoteLeaving(node);
    NoticeUnlinking(node);
    xmlUnlinkNode(node);
    CoreOf(node->doc)->adopt(node);
  }
}

void Discard(xmlNodePtr node) {
  if (node->parent) {
    // An attribute's text goes with a change of its value, which is noted as such.
    if (node->parent->type != XML_ATTRIBUTE_NODE) NoteLeaving(node);
    NoticeUnlinking(node);
    xmlUnlinkNode(node);
  }
  DocCore* core = CoreOf(node->doc);
  if (SubtreeHasHandles(node)) {
    core->adopt(node);
  } else {
    core->release(node);
    FreeNode(node);
  }
}

// Gives every handle inside a moved subtree the document it now lives in.
void Rehome(xmlNodePtr root, DocCore* core) {
  AnyInSubtree(root, [core](xmlNodePtr n) {
    if (auto* ref = static_cast<NodeRef*>(n->_private)) {
      if (ref->owner.get() != core) {
        auto old = std::move(ref->owner);
        ref->owner = core->shared_from_this();
        ++core->liveRefs;
        --old->liveRefs;
      }
    }
    return false;
  });
}

namespace {

// A string of a moved node that the old document's dictionary held, made the new document's.
const xmlChar* Carried(const xmlChar* text, xmlDictPtr into) {
  const xmlChar* carried = into ? xmlDictLookup(into, text, -1) : xmlStrdup(text);
  if (!carried) throw std::bad_alloc();
  return carried;
}

// The names and attributes of a moved subtree with the "xml" prefix use the XML namespace that
// every document declares of itself; they take the one of the document they move into.
void CarryXmlNamespace(xmlNodePtr root, xmlDocPtr doc) {
  const xmlNsPtr old = root->doc ? root->doc->oldNs : nullptr;
  if (!old) return;
  xmlNsPtr own = nullptr;
  const auto carry = [&](xmlNsPtr& ns) {
    if (ns != old) return;
    if (!own) own = xmlSearchNs(doc, root, BAD_CAST "xml");
    if (!own) throw std::bad_alloc();
    ns = own;
  };
  AnyInSubtree(root, [&](xmlNodePtr n) {
    if (n->type == XML_ELEMENT_NODE) carry(n->ns);
    if (n->type == XML_ATTRIBUTE_NODE) carry(reinterpret_cast<xmlAttrPtr>(n)->ns);
    return false;
  });
}

}  // namespace

void MoveToDocument(xmlNodePtr root, xmlDocPtr doc) {
  CarryXmlNamespace(root, doc);
  xmlDictPtr from = root->doc ? root->doc->dict : nullptr;
  if (from && from != doc->dict) {
    AnyInSubtree(root, [from, doc](xmlNodePtr n) {
      if (n->name && xmlDictOwns(from, n->name) > 0) n->name = Carried(n->name, doc->dict);
      // Texts: a text the document's dictionary holds is one the node does not own.
      const bool hasContent = n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE;
      if (hasContent && n->content && xmlDictOwns(from, n->content) > 0)
        n->content = const_cast<xmlChar*>(Carried(n->content, nullptr));
      return false;
    });
  }
  xmlSetTreeDoc(root, doc);
}

void ReleaseRef(NodeRef* ref) {
  if (--ref->count > 0) return;
  xmlNodePtr n = ref->node;
  SetHandle(n, nullptr);
  std::shared_ptr<DocCore> owner = std::move(ref->owner);
  --owner->liveRefs;
  delete ref;
  if (n->type != XML_DOCUMENT_NODE && !n->parent && owner->detached.count(n) && !SubtreeHasHandles(n)) {
    owner->release(n);
    FreeNode(n);
  }
}

void ForgetHandles(xmlNodePtr root) {
  AnyInSubtree(root, [](xmlNodePtr n) {
    ClearHandles(n);
    return false;
  });
}

namespace {

// What the writing hands on and the first exception of the receiver, kept so that it leaves
// after libxml2's own frames rather than through them.
struct Sink {
  const Document::Writer* write;
  std::exception_ptr failure;
};

int Pass(void* context, const char* bytes, int length) {
  auto* sink = static_cast<Sink*>(context);
  try {
    (*sink->write)(std::string_view(bytes, static_cast<size_t>(length)));
    return length;
  } catch (...) {
    sink->failure = std::current_exception();
    return -1;
  }
}

// How a character of a namespace URI is written in an attribute value: markup characters as
// entity references, tabs and line breaks as character references (a parser would read them as
// blanks otherwise); null for every other character, non-ASCII included, written as it is.
const char* EscapeOf(xmlChar c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\t':
      return "&#9;";
    case '\n':
      return "&#10;";
    case '\r':
      return "&#13;";
    default:
      return nullptr;
  }
}

// The URI as an attribute value writes it; empty when it needs no escaping.
std::string EscapedUri(const xmlChar* uri) {
  std::string escaped;
  bool needed = false;
  for (const xmlChar* c = uri; *c; ++c) {
    const char* escape = EscapeOf(*c);
    needed = needed || escape;
    if (escape)
      escaped += escape;
    else
      escaped += static_cast<char>(*c);
  }
  return needed ? escaped : std::string();
}

// libxml2 writes the URI of a namespace declaration as it is, only quoted, so an "&" or a "<"
// in it would make the written text unreadable. For the time of one writing, each declaration
// of the written subtree whose URI needs it holds the URI escaped (as libxml2 escapes attribute
// values), and has its own back afterwards, also when the writing fails.
class EscapedNamespaces {
 public:
  explicit EscapedNamespaces(xmlNodePtr root) {
    AnyInSubtree(root, [this](xmlNodePtr n) {
      if (n->type != XML_ELEMENT_NODE) return false;
      for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
        if (!ns->href) continue;
        std::string escaped = EscapedUri(ns->href);
        if (escaped.empty()) continue;
        held_.push_back({ns, ns->href, std::move(escaped)});
        ns->href = reinterpret_cast<const xmlChar*>(held_.back().escaped.c_str());
      }
      return false;
    });
  }
  ~EscapedNamespaces() {
    for (const Held& h : held_) h.ns->href = h.original;
  }
  EscapedNamespaces(const EscapedNamespaces&) = delete;
  EscapedNamespaces& operator=(const EscapedNamespaces&) = delete;

 private:
  struct Held {
    xmlNsPtr ns;
    const xmlChar* original;
    std::string escaped;
  };
  std::deque<Held> held_;  // a deque never moves what it holds, so the texts stay where they are
};

bool AncestorDeclares(xmlNodePtr node) {
  for (xmlNodePtr a = node->parent; a && a->type == XML_ELEMENT_NODE; a = a->parent)
    if (a->nsDef) return true;
  return false;
}

// The namespaces that the elements and attributes of the subtree of `root` use and that no
// element of the subtree declares (the xml namespace aside), each once, in the order first used.
std::vector<xmlNsPtr> NamespacesFromAbove(xmlNodePtr root) {
  std::vector<xmlNsPtr> declared, used;
  AnyInSubtree(root, [&](xmlNodePtr n) {
    if (n->type == XML_ELEMENT_NODE)
      for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) declared.push_back(ns);
    const bool named = n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE;
    if (named && n->ns && std::find(used.begin(), used.end(), n->ns) == used.end()) used.push_back(n->ns);
    return false;
  });
  std::vector<xmlNsPtr> above;
  for (xmlNsPtr ns : used)
    if (std::find(declared.begin(), declared.end(), ns) == declared.end() &&
        !xmlStrEqual(ns->prefix, BAD_CAST "xml"))
      above.push_back(ns);
  return above;
}

bool DeclaresPrefix(xmlNodePtr element, const xmlChar* prefix) {
  for (xmlNsPtr ns = element->nsDef; ns; ns = ns->next)
    if (xmlStrEqual(ns->prefix, prefix)) return true;
  return false;
}

// An element written on its own carries the declarations of the namespaces that it or its
// descendants take from its ancestors, so that the text reads back with the same names: for the
// time of one writing, they are declared on the element too, and taken off afterwards.
class InheritedNamespaces {
 public:
  explicit InheritedNamespaces(xmlNodePtr root) {
    if (root->type != XML_ELEMENT_NODE || !AncestorDeclares(root)) return;
    xmlNsPtr added = nullptr;
    xmlNsPtr* end = &added;
    for (xmlNsPtr ns : NamespacesFromAbove(root)) {
      if (DeclaresPrefix(root, ns->prefix)) continue;
      *end = xmlNewNs(nullptr, ns->href, ns->prefix);
      if (!*end) {
        xmlFreeNsList(added);
        throw std::bad_alloc();
      }
      end = &(*end)->next;
    }
    if (!added) return;
    tail_ = &root->nsDef;
    while (*tail_) tail_ = &(*tail_)->next;
    *tail_ = added;
  }
  ~InheritedNamespaces() {
    if (!tail_) return;
    xmlFreeNsList(*tail_);
    *tail_ = nullptr;
  }
  InheritedNamespaces(const InheritedNamespaces&) = delete;
  InheritedNamespaces& operator=(const InheritedNamespaces&) = delete;

 private:
  xmlNsPtr* tail_ = nullptr;  // where the added declarations start in the element's list
};

}  // namespace

void SerialiseTo(xmlNodePtr node, int saveOptions, const Document::Writer& write) {
  const InheritedNamespaces inherited(node);
  const EscapedNamespaces escaped(node);
  Sink sink{&write, nullptr};
  xmlSaveCtxtPtr save = xmlSaveToIO(Pass, nullptr, &sink, "UTF-8", saveOptions);
  if (!save) throw std::bad_alloc();
  if (node->type == XML_DOCUMENT_NODE)
    xmlSaveDoc(save, reinterpret_cast<xmlDocPtr>(node));
  else
    xmlSaveTree(save, node);
  const int closed = xmlSaveClose(save);
  if (sink.failure) std::rethrow_exception(sink.failure);
  if (closed < 0) throw std::bad_alloc();
}

std::string Serialised(xmlNodePtr node, int saveOptions) {
  std::string text;
  SerialiseTo(node, saveOptions, [&text](std::string_view piece) { text.append(piece); });
  return text;
}

int TextLength(std::string_view text) {
  if (text.size() > kMaxTextLength)
    throw com::ComError(com::kOverflow, "A text of " + std::to_string(text.size()) +
                                            " bytes is longer than the " + std::to_string(kMaxTextLength) +
                                            " bytes a node can hold");
  return static_cast<int>(text.size());
}

}  // namespace xml::detail
