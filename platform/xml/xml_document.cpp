#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "com/com_error.h"
#include "fs/files.h"
#include "xml_core.h"

namespace xml {

using detail::DocCore;

namespace {

void IgnoreGeneric(void*, const char*, ...) {}
void IgnoreStructured(void*, xmlErrorPtr) {}

// Nothing outside the text itself is ever loaded: no DTD, no external entity, no network.
xmlParserInputPtr RefuseExternal(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

void InitOnce() {
  static const bool done = [] {
    xmlInitParser();
    xmlSetGenericErrorFunc(nullptr, IgnoreGeneric);
    xmlSetStructuredErrorFunc(nullptr, IgnoreStructured);
    xmlSetExternalEntityLoader(RefuseExternal);
    return true;
  }();
  (void)done;
}

constexpr int kParseOptions = XML_PARSE_NODICT | XML_PARSE_NONET | XML_PARSE_NOERROR |
                              XML_PARSE_NOWARNING | XML_PARSE_HUGE | XML_PARSE_NOXINCNODE;

xmlDocPtr NewEmptyDoc() {
  InitOnce();
  xmlDocPtr d = xmlNewDoc(BAD_CAST "1.0");
  if (!d) throw std::bad_alloc();
  return d;
}

bool IsBlankText(const xmlChar* s) {
  if (!s) return true;
  for (; *s; ++s)
    if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n') return false;
  return true;
}

// Drops every text node that holds only blanks and line breaks; CDATA sections stay.
void DropBlankText(xmlDocPtr d) {
  xmlNodePtr n = d->children;
  while (n) {
    xmlNodePtr next = nullptr;
    if (n->children && n->type == XML_ELEMENT_NODE) {
      next = n->children;
    } else {
      xmlNodePtr up = n;
      while (up && !up->next) up = up->parent == reinterpret_cast<xmlNodePtr>(d) ? nullptr : up->parent;
      next = up ? up->next : nullptr;
    }
    if (n->type == XML_TEXT_NODE && IsBlankText(n->content)) {
      xmlUnlinkNode(n);
      xmlFreeNode(n);
    }
    n = next;
  }
}

std::string ErrorText(const xmlError* e) {
  if (!e || !e->message) return "The document is not well-formed.";
  std::string msg = e->message;
  while (!msg.empty() && (msg.back() == '\n' || msg.back() == '\r')) msg.pop_back();
  return msg;
}

struct FirstError {
  bool seen = false;
  xmlError error{};
  std::string message;
};

// Keeps the parser's first error: the one that tells the user where the text went wrong.
void RecordFirstError(void* data, xmlErrorPtr e) {
  auto* first = static_cast<FirstError*>(static_cast<xmlParserCtxtPtr>(data)->_private);
  if (first->seen || !e || e->level < XML_ERR_ERROR) return;
  first->seen = true;
  first->error = *e;
  first->message = ErrorText(e);
}

// Runs one parse through `read` (which calls libxml2 with the context and the options); on
// failure fills `error` with the parser's first error and returns null.
template <class Read>
xmlDocPtr Parse(const std::string& url, ParseError& error, Read&& read) {
  InitOnce();
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) throw std::bad_alloc();
  FirstError first;
  ctxt->_private = &first;
  ctxt->sax->serror = RecordFirstError;
  xmlDocPtr d = read(ctxt, url.empty() ? nullptr : url.c_str());
  if (!d || !ctxt->wellFormed) {
    const xmlError* e = first.seen ? &first.error : xmlCtxtGetLastError(ctxt);
    error.errorCode = e && e->code ? e->code : XML_ERR_DOCUMENT_EMPTY;
    error.reason = first.seen ? first.message : ErrorText(e);
    error.line = e ? e->line : 0;
    error.linepos = e ? e->int2 : 0;
    error.url = url;
    if (d) xmlFreeDoc(d);
    d = nullptr;
  }
  xmlFreeParserCtxt(ctxt);
  if (d) DropBlankText(d);
  return d;
}

std::string Serialise(xmlDocPtr d) {
  xmlChar* buf = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(d, &buf, &size, "UTF-8");
  if (!buf) throw std::bad_alloc();
  std::string out(reinterpret_cast<const char*>(buf), size_t(size));
  xmlFree(buf);
  return out;
}

}  // namespace

Document::Document() : core_(std::make_shared<DocCore>(NewEmptyDoc())) {}

Document::Document(std::shared_ptr<DocCore> core) : core_(std::move(core)) {}

Document::~Document() = default;

bool Document::load(const std::string& path) {
  core_->parseError = ParseError{};
  // The file is streamed into the parser rather than read whole first: large documents then
  // cost no second copy in memory.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    int err = fd < 0 ? errno : EISDIR;
    if (fd >= 0) ::close(fd);
    ParseError& e = core_->parseError;
    e.errorCode = XML_IO_LOAD_ERROR;
    e.reason = "The system cannot locate the file specified: " + path + " (" + std::strerror(err) + ")";
    e.url = path;
    core_->replaceDoc(NewEmptyDoc());
    return false;
  }
  xmlDocPtr d = Parse(path, core_->parseError, [fd](xmlParserCtxtPtr ctxt, const char* url) {
    return xmlCtxtReadFd(ctxt, fd, url, nullptr, kParseOptions);
  });
  ::close(fd);
  core_->replaceDoc(d ? d : NewEmptyDoc());
  return d != nullptr;
}

bool Document::loadXML(std::string_view text) {
  core_->parseError = ParseError{};
  xmlDocPtr d = Parse({}, core_->parseError, [text](xmlParserCtxtPtr ctxt, const char* url) {
    return xmlCtxtReadMemory(ctxt, text.data(), int(text.size()), url, nullptr, kParseOptions);
  });
  core_->replaceDoc(d ? d : NewEmptyDoc());
  return d != nullptr;
}

const ParseError& Document::parseError() const { return core_->parseError; }

void Document::save(const std::string& path) const { fs::WriteFileAtomic(path, xml()); }

std::string Document::xml() const { return Serialise(core_->doc); }

Node Document::documentElement() const { return detail::Wrap(xmlDocGetRootElement(core_->doc)); }

Node Document::setDocumentElement(const Node& element) {
  if (!element || element.nodeType() != NodeType::Element)
    throw com::ComError(com::kInvalidProcedureCall, "Only an element can be the document element");
  Node old = documentElement();
  if (old == element) return element;
  Node docNode = asNode();
  if (old) return docNode.replaceChild(element, old), element;
  return docNode.appendChild(element);
}

Node Document::asNode() const { return detail::Wrap(reinterpret_cast<xmlNodePtr>(core_->doc)); }

Node Document::createNode(NodeType type, std::string_view name, std::string_view namespaceUri) {
  xmlDocPtr d = core_->doc;
  std::string n(name);
  xmlNodePtr node = nullptr;
  switch (type) {
    case NodeType::Element: {
      if (xmlValidateName(BAD_CAST n.c_str(), 0) != 0)
        throw com::ComError(com::kInvalidProcedureCall, "'" + n + "' is not a valid element name");
      node = xmlNewDocNode(d, nullptr, BAD_CAST n.c_str(), nullptr);
      if (node && !namespaceUri.empty()) {
        std::string uri(namespaceUri);
        size_t colon = n.find(':');
        std::string prefix = colon == std::string::npos ? std::string() : n.substr(0, colon);
        if (colon != std::string::npos) xmlNodeSetName(node, BAD_CAST n.substr(colon + 1).c_str());
        xmlNsPtr ns = xmlNewNs(node, BAD_CAST uri.c_str(), prefix.empty() ? nullptr : BAD_CAST prefix.c_str());
        xmlSetNs(node, ns);
      }
      break;
    }
    case NodeType::Text: node = xmlNewDocText(d, BAD_CAST ""); break;
    case NodeType::CData: node = xmlNewCDataBlock(d, BAD_CAST "", 0); break;
    case NodeType::Comment: node = xmlNewDocComment(d, BAD_CAST ""); break;
    case NodeType::ProcessingInstruction:
      if (xmlValidateName(BAD_CAST n.c_str(), 0) != 0)
        throw com::ComError(com::kInvalidProcedureCall, "'" + n + "' is not a valid target name");
      node = xmlNewDocPI(d, BAD_CAST n.c_str(), nullptr);
      break;
    default:
      throw com::ComError(com::kInvalidProcedureCall,
                          "Nodes of type " + std::to_string(int(type)) + " cannot be created");
  }
  if (!node) throw std::bad_alloc();
  core_->adopt(node);
  return detail::Wrap(node);
}

Node Document::createElement(std::string_view name) { return createNode(NodeType::Element, name); }

Node Document::createTextNode(std::string_view text) {
  Node n = createNode(NodeType::Text, {});
  n.setText(text);
  return n;
}

Node Document::createCDATASection(std::string_view text) {
  Node n = createNode(NodeType::CData, {});
  n.setText(text);
  return n;
}

Node Document::createComment(std::string_view text) {
  Node n = createNode(NodeType::Comment, {});
  n.setText(text);
  return n;
}

void* Document::raw() const { return core_->doc; }

}  // namespace xml
