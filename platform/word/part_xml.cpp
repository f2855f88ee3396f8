/*
 * Parses and serialises single parts with libxml2 and gives the helpers that read, build, move and
 * free their nodes. Element tests go by namespace address and local name through IsW, so the
 * prefix a document chose does not matter. Nodes are raw libxml2 pointers: those in a tree are
 * freed with their document, while a detached one belongs to whoever holds it.
 */
#include "word/part_xml.h"

#include <cstring>

#include "com/com_error.h"
#include "word/zip_package.h"
#include "xml/document_text.h"
#include "xml/parse_reason.h"
#include "xml/xml_tree.h"

namespace word {

namespace {

bool InWordNs(const xmlNode* n) {
  return n->ns && n->ns->href && std::strcmp(reinterpret_cast<const char*>(n->ns->href), kWordNs) == 0;
}

// libxml2 returns attribute values as copies the caller must free. A missing attribute gives null
// and so "", which callers cannot tell from an attribute that is present but empty.
std::string Owned(xmlChar* value) {
  if (!value) {
    return {};
  }
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

}  // namespace

XmlDoc ParsePart(std::string_view bytes, const std::string& name, const std::string& file,
                 xml::ParseBudget* budget) {
  xml::ParseError error;
  XmlDoc doc(xml::tree::Parse(bytes, name, error, budget));
  // A refusal over cost also leaves no document, so it is told apart by its error code before the
  // general error calls the part malformed.
  if (!doc && budget && error.errorCode == xml::kRefusedCost) {
    RaiseOverBudget("The file " + file + " is refused: its part " + name, budget->limit());
  }
  if (!doc || !xmlDocGetRootElement(doc.get())) {
    std::string reason = doc ? "it has no root element" : error.reason;
    const std::string part = file.empty() ? "The part " + name : "The file " + file + ": the part " + name;
    throw com::ComError(com::kPathFileAccessError, part + " is not well-formed XML (line " +
                                                       std::to_string(error.line) + "): " + reason);
  }
  return doc;
}

void RaiseOverBudget(const std::string& subject, uint64_t limit) {
  throw com::ComError(com::kPathFileAccessError, subject + " would take more memory than is left of the " +
                                                     SizeText(limit) + " that the setting " +
                                                     kTemplateMemorySetting +
                                                     " allows a template and the templates added into it");
}

std::string SerialisePart(xmlDocPtr doc) {
  // This makes libxml2 write standalone="yes" in the declaration; the flag stays set on the
  // document.
  doc->standalone = 1;
  return xml::tree::Serialise(doc);
}

bool IsW(const xmlNode* n, const char* local) {
  // The type is tested before the namespace and name are read: a parent pointer can lead to the
  // document node, whose structure has other fields in those places.
  return n && n->type == XML_ELEMENT_NODE && InWordNs(n) &&
         std::strcmp(reinterpret_cast<const char*>(n->name), local) == 0;
}

std::string WAttr(const xmlNode* n, const char* local) {
  return Owned(
      xmlGetNsProp(n, reinterpret_cast<const xmlChar*>(local), reinterpret_cast<const xmlChar*>(kWordNs)));
}

void SetWAttr(xmlNodePtr n, const char* local, const std::string& value) {
  // A new element not yet in the tree finds no declaration above it: it carries the namespace.
  xmlNsPtr ns = InWordNs(n) ? n->ns : xmlSearchNsByHref(n->doc, n, reinterpret_cast<const xmlChar*>(kWordNs));
  std::string kept;
  // libxml2 needs a null-terminated string here, so the text is copied into a string of its own.
  const std::string held(xml::DocumentText(value, kept));
  xmlSetNsProp(n, ns, reinterpret_cast<const xmlChar*>(local),
               reinterpret_cast<const xmlChar*>(held.c_str()));
}

void SetText(xmlNodePtr n, std::string_view text) {
  xml::tree::TextLength(text);
  std::string kept;
  text = xml::DocumentText(text, kept);
  // The text becomes one text node as it is: libxml2's content setter would read "&" in it as
  // the start of an entity reference and drop what follows.
  while (n->children) {
    xmlNodePtr child = n->children;
    // xmlFreeNode does not unlink the node. Without this step n->children would still point at
    // freed memory and the loop would not advance.
    xmlUnlinkNode(child);
    xmlFreeNode(child);
  }
  xmlNodeAddContentLen(n, reinterpret_cast<const xmlChar*>(text.data()), xml::tree::TextLength(text));
}

std::string PlainAttr(const xmlNode* n, const char* name) {
  // Finds only attributes without a prefix, such as "Id" or "ContentType"; one written as w:id is
  // left to WAttr.
  return Owned(xmlGetNoNsProp(n, reinterpret_cast<const xmlChar*>(name)));
}

xmlNodePtr FirstW(xmlNodePtr parent, const char* local) {
  // Looks at direct children only. A null parent gives null, so lookups can be nested without a
  // test between them.
  for (xmlNodePtr c = parent ? parent->children : nullptr; c; c = c->next) {
    if (IsW(c, local)) {
      return c;
    }
  }
  return nullptr;
}

// The matches are collected before the caller sees them, so the tree may be changed while going
// through the list. Removing one match also frees those nested in it, whose pointers in the list
// must then not be used.
std::vector<xmlNodePtr> AllW(xmlNodePtr root, const char* local) {
  std::vector<xmlNodePtr> out;
  if (root) {
    xml::tree::ForEachElement(root, [&](xmlNodePtr n) {
      if (IsW(n, local)) {
        out.push_back(n);
      }
    });
  }
  return out;
}

xmlNodePtr NewW(xmlDocPtr doc, const char* local) {
  xmlNodePtr root = xmlDocGetRootElement(doc);
  // A node only points to its namespace, which belongs to the element that declares it. Taking it
  // from the root keeps it valid wherever in the document the new node is put. The node itself is
  // returned attached to nothing.
  xmlNsPtr ns = xmlSearchNsByHref(doc, root, reinterpret_cast<const xmlChar*>(kWordNs));
  if (!ns) {
    ns = xmlNewNs(root, reinterpret_cast<const xmlChar*>(kWordNs), reinterpret_cast<const xmlChar*>("w"));
  }
  return xmlNewDocNode(doc, ns, reinterpret_cast<const xmlChar*>(local), nullptr);
}

void RemoveNode(xmlNodePtr n) {
  xmlUnlinkNode(n);
  xmlFreeNode(n);
}

void KeepNamespaces(xmlNodePtr moved) {
  // libxml2's option that drops declarations already in scope (its header does not name it).
  constexpr int kRemoveRedundant = 1;
  // Only elements can carry namespace declarations; a moved text or comment needs nothing. Call
  // this before the old surroundings are freed, while the namespaces that `moved` points to still
  // exist.
  if (moved->type == XML_ELEMENT_NODE) {
    xmlDOMWrapReconcileNamespaces(nullptr, moved, kRemoveRedundant);
  }
}

// Each node is freed with all its descendants, so the list must hold no node twice and none that
// lies inside another.
void FreeNodes(const std::vector<xmlNodePtr>& nodes) {
  for (xmlNodePtr n : nodes) {
    xmlFreeNode(n);
  }
}

}  // namespace word
