#include "word/part_xml.h"

#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <cstring>

#include "com/com_error.h"

namespace word {

namespace {

constexpr int kParseOptions =
    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE | XML_PARSE_NOXINCNODE;

bool InWordNs(const xmlNode* n) {
  return n->ns && n->ns->href && std::strcmp(reinterpret_cast<const char*>(n->ns->href), kWordNs) == 0;
}

std::string Owned(xmlChar* value) {
  if (!value) {
    return {};
  }
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

void CollectW(xmlNodePtr n, const char* local, std::vector<xmlNodePtr>& out) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) {
      continue;
    }
    if (IsW(n, local)) {
      out.push_back(n);
    }
    CollectW(n->children, local, out);
  }
}

}  // namespace

XmlDoc ParsePart(std::string_view bytes, const std::string& name) {
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) {
    com::Raise(com::kOutOfMemory);
  }
  XmlDoc doc(xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), name.c_str(), nullptr,
                               kParseOptions));
  std::string reason;
  int line = 0;
  if (const xmlError* err = xmlCtxtGetLastError(ctxt); err && !doc) {
    reason = err->message ? err->message : "";
    line = err->line;
  }
  xmlFreeParserCtxt(ctxt);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) {
    reason.pop_back();
  }
  if (!doc || !xmlDocGetRootElement(doc.get())) {
    throw com::ComError(com::kPathFileAccessError, "The part " + name + " is not well-formed XML (line " +
                                                       std::to_string(line) + "): " + reason);
  }
  if (doc->intSubset || doc->extSubset) {
    throw com::ComError(com::kPathFileAccessError,
                        "The part " + name + " has a document type declaration, which is refused");
  }
  return doc;
}

std::string SerialisePart(xmlDocPtr doc) {
  xmlChar* buffer = nullptr;
  int size = 0;
  doc->standalone = 1;
  xmlDocDumpMemoryEnc(doc, &buffer, &size, "UTF-8");
  if (!buffer) {
    com::Raise(com::kOutOfMemory);
  }
  std::string text(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size));
  xmlFree(buffer);
  return text;
}

bool IsW(const xmlNode* n, const char* local) {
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
  xmlSetNsProp(n, ns, reinterpret_cast<const xmlChar*>(local),
               reinterpret_cast<const xmlChar*>(value.c_str()));
}

std::string PlainAttr(const xmlNode* n, const char* name) {
  return Owned(xmlGetNoNsProp(n, reinterpret_cast<const xmlChar*>(name)));
}

xmlNodePtr FirstW(xmlNodePtr parent, const char* local) {
  for (xmlNodePtr c = parent ? parent->children : nullptr; c; c = c->next) {
    if (IsW(c, local)) {
      return c;
    }
  }
  return nullptr;
}

std::vector<xmlNodePtr> AllW(xmlNodePtr root, const char* local) {
  std::vector<xmlNodePtr> out;
  if (IsW(root, local)) {
    out.push_back(root);
  }
  if (root) {
    CollectW(root->children, local, out);
  }
  return out;
}

xmlNodePtr NewW(xmlDocPtr doc, const char* local) {
  xmlNodePtr root = xmlDocGetRootElement(doc);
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

}  // namespace word
