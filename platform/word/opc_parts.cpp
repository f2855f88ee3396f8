/*
 * Reads and extends the relationship and content type parts of a package directly in their libxml2
 * trees, and works out part names. RelsPartOf names the part that holds a source's relationships,
 * All lists them, FindType picks one, and ResolveTarget turns its target into a package path that
 * ContentTypeOf accepts. Nothing is cached: lookups walk the tree again and so see earlier
 * additions. Documents passed in must have a root element.
 */
#include "word/opc_parts.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace word {

namespace {

constexpr const char* kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

bool Named(const xmlNode* n, const char* local) {
  return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), local) == 0;
}

std::string Lower(std::string s) {
  // The lambda takes an unsigned char because std::tolower is undefined for the negative values
  // that non-ASCII bytes can have as plain char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string Extension(const std::string& name) {
  size_t dot = name.rfind('.');
  size_t slash = name.rfind('/');
  // A dot counts just in the last segment: "word/media/image1.png" gives "png", while "a.b/c"
  // gives an empty string.
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? "" : name.substr(dot + 1);
}

xmlNodePtr NewChild(xmlDocPtr doc, const char* name) {
  xmlNodePtr root = xmlDocGetRootElement(doc);
  return xmlNewChild(root, root->ns, X(name), nullptr);
}

}  // namespace

XmlDoc Relationships::NewPart() {
  XmlDoc doc(xmlNewDoc(X("1.0")));
  xmlNodePtr root = xmlNewDocNode(doc.get(), nullptr, X("Relationships"), nullptr);
  // The namespace is declared without a prefix, and NewChild hands it on to the entries added
  // later.
  xmlSetNs(root, xmlNewNs(root, X(kPackageRelNs), nullptr));
  xmlDocSetRootElement(doc.get(), root);
  return doc;
}

std::vector<Relationship> Relationships::All() const {
  std::vector<Relationship> out;
  for (xmlNodePtr n = xmlDocGetRootElement(doc_)->children; n; n = n->next) {
    if (Named(n, "Relationship")) {
      // The entries are copies, so changing them does not alter the document. A TargetMode other
      // than "external", in any case, counts as internal.
      out.push_back({PlainAttr(n, "Id"), PlainAttr(n, "Type"), PlainAttr(n, "Target"),
                     Lower(PlainAttr(n, "TargetMode")) == "external"});
    }
  }
  return out;
}

const Relationship* Relationships::FindType(const std::vector<Relationship>& all,
                                            const std::string& typeTail) const {
  // The leading slash makes the tail match a whole last segment: "styles" finds a type ending in
  // "/styles" but not one ending in "/mystyles". What precedes it is ignored, since the strict and
  // transitional forms of the format use different prefixes. The result points into `all`, so that
  // vector must outlive it.
  std::string tail = "/" + typeTail;
  for (const Relationship& r : all) {
    if (r.type.size() >= tail.size() && r.type.compare(r.type.size() - tail.size(), tail.size(), tail) == 0) {
      return &r;
    }
  }
  return nullptr;
}

std::string Relationships::Add(const std::string& type, const std::string& target, bool external) {
  std::set<std::string> used;
  for (const Relationship& r : All()) {
    used.insert(r.id);
  }
  // Counting starts past the number of ids and skips those taken: with rId1 and rId3 present it
  // tries rId3, then returns rId4.
  size_t n = used.size() + 1;
  while (used.count("rId" + std::to_string(n))) {
    ++n;
  }
  std::string id = "rId" + std::to_string(n);
  xmlNodePtr rel = NewChild(doc_, "Relationship");
  xmlSetProp(rel, X("Id"), X(id.c_str()));
  xmlSetProp(rel, X("Type"), X(type.c_str()));
  xmlSetProp(rel, X("Target"), X(target.c_str()));
  // Internal is the default mode of the package format, so it is not written out.
  if (external) {
    xmlSetProp(rel, X("TargetMode"), X("External"));
  }
  return id;
}

namespace {

// Adds a `element` entry keyed by `keyAttr` = `key` unless one with that key (in any case) is there.
void AddTypeEntry(xmlDocPtr types, const char* element, const char* keyAttr, const std::string& key,
                  const std::string& contentType) {
  for (xmlNodePtr n = xmlDocGetRootElement(types)->children; n; n = n->next) {
    // An entry already there wins, even when its content type differs from the one asked for.
    if (Named(n, element) && Lower(PlainAttr(n, keyAttr)) == Lower(key)) {
      return;
    }
  }
  xmlNodePtr entry = NewChild(types, element);
  xmlSetProp(entry, X(keyAttr), X(key.c_str()));
  xmlSetProp(entry, X("ContentType"), X(contentType.c_str()));
}

}  // namespace

// Pass the extension without its dot, the form ContentTypeOf compares with.
void AddDefaultContentType(xmlDocPtr types, const std::string& extension, const std::string& contentType) {
  AddTypeEntry(types, "Default", "Extension", extension, contentType);
}

// `partName` needs its leading slash: ContentTypeOf looks for names that start with one and would
// not find the entry otherwise.
void AddOverrideContentType(xmlDocPtr types, const std::string& partName, const std::string& contentType) {
  AddTypeEntry(types, "Override", "PartName", partName, contentType);
}

std::string ContentTypeOf(xmlDocPtr types, const std::string& partName) {
  // `partName` must not be empty, as front() needs a character.
  std::string wanted = Lower(partName.front() == '/' ? partName : "/" + partName);
  std::string byDefault;
  std::string ext = Lower(Extension(partName));
  for (xmlNodePtr n = xmlDocGetRootElement(types)->children; n; n = n->next) {
    if (Named(n, "Override") && Lower(PlainAttr(n, "PartName")) == wanted) {
      return PlainAttr(n, "ContentType");
    }
    if (Named(n, "Default") && Lower(PlainAttr(n, "Extension")) == ext) {
      // A default is just remembered while the walk goes on, because an Override further down
      // takes precedence. With neither, the result is empty.
      byDefault = PlainAttr(n, "ContentType");
    }
  }
  return byDefault;
}

// From "word/document.xml", "media/a.png" gives "word/media/a.png", "../b.xml" gives "b.xml" and
// "/word/c.xml" gives "word/c.xml". It suits internal targets only, since the double slash of a
// URL would collapse.
std::string ResolveTarget(const std::string& sourcePart, const std::string& target) {
  std::vector<std::string> segments;
  std::string path = target;
  if (!target.empty() && target.front() != '/') {
    size_t slash = sourcePart.rfind('/');
    path = (slash == std::string::npos ? "" : sourcePart.substr(0, slash + 1)) + target;
  }
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string seg = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (seg == "..") {
      // A ".." above the package root is ignored.
      if (!segments.empty()) {
        segments.pop_back();
      }
    } else if (!seg.empty() && seg != ".") {
      segments.push_back(seg);
    }
    if (end == std::string::npos) {
      break;
    }
    start = end + 1;
  }
  std::string out;
  for (const std::string& seg : segments) {
    out += (out.empty() ? "" : "/") + seg;
  }
  return out;
}

// "word/document.xml" gives "word/_rels/document.xml.rels"; an empty name gives "_rels/.rels", the
// relationships of the package itself.
std::string RelsPartOf(const std::string& part) {
  size_t slash = part.rfind('/');
  std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
  std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
  return folder + "_rels/" + file + ".rels";
}

}  // namespace word
