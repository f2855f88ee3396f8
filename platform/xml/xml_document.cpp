#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

#include "com/com_error.h"
#include "fs/files.h"
#include "parse_budget.h"
#include "parse_cost.h"
#include "parse_reason.h"
#include "xml_core.h"
#include "xml_tree.h"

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

// XML_PARSE_HUGE lifts the parser's limits on the size of texts and on nesting; nesting is held
// to kMaxNestingDepth by the layer itself (StartElement below). Entities are never substituted
// (no XML_PARSE_NOENT) and no DTD is loaded: a document type declaration is refused outright.
// A document's tree keeps its element and attribute names (and its shortest texts) once, in the
// dictionary of its libxml2 document: a large document holds millions of elements of a few dozen
// names. A move into another document copies what the old dictionary held (MoveToDocument).
constexpr int kParseOptions =
    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE | XML_PARSE_NOXINCNODE;
// The trees of tree::Parse are worked on with libxml2's own routines, whose moves between
// documents leave the strings of a dictionary behind; each of their nodes owns its strings.
constexpr int kTreeParseOptions = kParseOptions | XML_PARSE_NODICT;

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

bool HasLineBreak(const xmlChar* s) { return s && (xmlStrchr(s, '\n') || xmlStrchr(s, '\r')); }

std::string ErrorText(const xmlError* e) {
  if (!e || !e->message) return "The document is not well-formed.";
  std::string msg = e->message;
  while (!msg.empty() && (msg.back() == '\n' || msg.back() == '\r')) msg.pop_back();
  return msg;
}

// What one parse found: its first error (the one that tells the user where the text went
// wrong) and how deep the elements are nested where the parser stands.
struct ParseState {
  bool failed = false;
  int32_t code = 0;
  std::string message;
  int32_t line = 0;
  int32_t column = 0;
  int32_t depth = 0;
  std::string srcText;
  int32_t filepos = 0;
  // Whether the text nodes that hold only blanks are dropped.
  bool dropBlanks = true;
  // What the tree may take, shared with other parses, or none; what this parse took of it; and
  // whether the names are copied into each node rather than kept once in the dictionary.
  ParseBudget* budget = nullptr;
  uint64_t spent = 0;
  bool ownNames = false;
};

ParseState& StateOf(void* ctx) {
  return *static_cast<ParseState*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
}

// How much of its line, on either side of the parser's position, a failure keeps: a document
// written on one line of many megabytes is not copied whole into its error.
constexpr ptrdiff_t kLineReach = 512;

bool IsContinuationByte(xmlChar c) { return (c & 0xC0) == 0x80; }

// The line of the input around the parser's position, as far as its buffer still holds it and
// at most kLineReach bytes on either side of it; a line cut short is cut between characters.
std::string CurrentLine(const xmlParserCtxt& ctxt) {
  const xmlParserInput* input = ctxt.input;
  if (!input || !input->base || !input->cur) return {};
  const auto* end = input->end ? input->end : input->cur;
  const auto* at = std::min(input->cur, end);
  const auto isBreak = [](xmlChar c) { return c == '\n' || c == '\r'; };
  const auto* start = at;
  while (start > input->base && at - start < kLineReach && !isBreak(start[-1])) --start;
  if (start > input->base && !isBreak(start[-1]))
    while (start < at && IsContinuationByte(*start)) ++start;
  const auto* stop = at;
  while (stop < end && stop - at < kLineReach && !isBreak(*stop)) ++stop;
  if (stop < end && !isBreak(*stop))
    while (stop > at && IsContinuationByte(*stop)) --stop;
  return std::string(reinterpret_cast<const char*>(start), static_cast<size_t>(stop - start));
}

// The first failure of the parse, with where the parser stands: the text of its line and the
// bytes read so far. The depth reached stays as it is.
void RecordFailure(void* ctx, int32_t code, std::string message, int32_t line, int32_t column) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  ParseState& state = StateOf(ctx);
  state.failed = true;
  state.code = code;
  state.message = std::move(message);
  state.line = line;
  state.column = column;
  state.srcText = CurrentLine(*ctxt);
  state.filepos = static_cast<int32_t>(std::max(0L, xmlByteConsumed(ctxt)));
}

void RecordFirstError(void* ctx, xmlErrorPtr e) {
  if (StateOf(ctx).failed || !e || e->level < XML_ERR_ERROR) return;
  RecordFailure(ctx, e->code, ErrorText(e), e->line, e->int2);
}

// Ends the parse where it stands: the document is not well-formed by the layer's rules.
void Refuse(void* ctx, Refusal refusal, std::string why) {
  auto ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  if (!StateOf(ctx).failed)
    RecordFailure(ctx, refusal, std::move(why), xmlSAX2GetLineNumber(ctx), xmlSAX2GetColumnNumber(ctx));
  ctxt->wellFormed = 0;
  xmlStopParser(ctxt);
}

// Counts what the next node takes (`cost()` bytes) against the budget of a parse that has one;
// a parse that would pass it ends here, before that node is built.
template <class Cost>
bool Afford(void* ctx, Cost&& cost) {
  ParseState& state = StateOf(ctx);
  if (!state.budget) return true;
  const uint64_t bytes = cost();
  if (state.budget->Spend(bytes)) {
    state.spent += bytes;
    return true;
  }
  Refuse(ctx, kRefusedCost, detail::OverBudgetReason(state.budget->limit()));
  return false;
}

// Called for every document type declaration, before its internal subset is read: no entity
// of the document is ever declared, so none can be expanded.
void RefuseDocumentType(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
  Refuse(ctx, kRefusedDocumentType,
         "The document has a document type declaration (<!DOCTYPE>), which is not accepted");
}

// Without entity substitution, libxml2 hands a namespace URI over with each "&" written "&#38;"
// (so that an attribute value can be parsed again), and would keep it so. The URI the document
// means has the "&" itself; as nothing else in it can start with "&", each "&#38;" is one "&".
std::string UriMeant(std::string_view handed) {
  constexpr std::string_view kAmpersand = "&#38;";
  std::string uri;
  for (size_t at = 0; at < handed.size();) {
    const bool ampersand = handed.substr(at, kAmpersand.size()) == kAmpersand;
    uri += handed[at];
    at += ampersand ? kAmpersand.size() : 1;
  }
  return uri;
}

// Whether an ending blank text is the value of the element that ends: its only child, with no
// line break in it. An element written over two lines with nothing but the break and the
// indentation of its end tag in between holds no value; it is laid out empty.
bool IsBlankValue(xmlNodePtr parent, xmlNodePtr text) {
  return parent->children == text && !HasLineBreak(text->content);
}

// Drops the blank text node that ends the children of the element the parser stands in, as
// soon as anything but text comes after it (an element starts, the element ends, a comment, an
// instruction, a CDATA section or an entity reference follows): the text is then whole, the
// parser adding text only to a last child that is text. So no text node that holds only blanks
// and line breaks outlives the parse, and none needs looking for in the whole tree after it,
// but for the value of an element that holds nothing else (`pEnding`: the element ends), which
// is kept as written.
void DropEndingBlank(void* ctx, bool pEnding = false) {
  if (!StateOf(ctx).dropBlanks) return;
  xmlNodePtr parent = static_cast<xmlParserCtxtPtr>(ctx)->node;
  xmlNodePtr last = parent ? parent->last : nullptr;
  if (!last || last->type != XML_TEXT_NODE || !IsBlankText(last->content)) return;
  if (pEnding && IsBlankValue(parent, last)) return;
  ParseState& state = StateOf(ctx);
  if (state.budget) {
    const uint64_t cost = detail::TextCost(uint64_t(xmlStrlen(last->content)), true);
    state.budget->GiveBack(cost);
    state.spent -= std::min(cost, state.spent);
  }
  xmlUnlinkNode(last);
  xmlFreeNode(last);
}

void StartElement(void* ctx, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                  int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                  const xmlChar** attributes) {
  if (++StateOf(ctx).depth > kMaxNestingDepth)
    return Refuse(ctx, kRefusedNesting,
                  "The document is nested deeper than " + std::to_string(kMaxNestingDepth) + " levels");
  DropEndingBlank(ctx);
  if (!Afford(ctx, [&] {
        return detail::ElementCost(localName, namespaceCount, namespaces, attributeCount, attributes,
                                   StateOf(ctx).ownNames);
      }))
    return;
  // The declarations as prefix and URI pairs, the URIs with an "&" replaced by what they mean.
  std::vector<std::string> meant;
  std::vector<const xmlChar*> declared(namespaces, namespaces + 2 * namespaceCount);
  meant.reserve(namespaceCount);
  for (size_t i = 1; i < declared.size(); i += 2) {
    if (!declared[i] || !xmlStrchr(declared[i], '&')) continue;
    meant.push_back(UriMeant(reinterpret_cast<const char*>(declared[i])));
    declared[i] = reinterpret_cast<const xmlChar*>(meant.back().c_str());
  }
  xmlSAX2StartElementNs(ctx, localName, prefix, uri, namespaceCount,
                        meant.empty() ? namespaces : declared.data(), attributeCount, defaultedCount,
                        attributes);
}

void EndElement(void* ctx, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri) {
  --StateOf(ctx).depth;
  DropEndingBlank(ctx, true);
  xmlSAX2EndElementNs(ctx, localName, prefix, uri);
}

// Text joins the text node the parser stands after, or starts one.
void Characters(void* ctx, const xmlChar* text, int length) {
  const xmlNode* parent = static_cast<xmlParserCtxtPtr>(ctx)->node;
  const xmlNode* last = parent ? parent->last : nullptr;
  const bool joins = last && last->type == XML_TEXT_NODE;
  if (!Afford(ctx, [&] { return detail::TextCost(uint64_t(length), !joins); })) return;
  xmlSAX2Characters(ctx, text, length);
}

void Comment(void* ctx, const xmlChar* value) {
  DropEndingBlank(ctx);
  if (!Afford(ctx, [&] { return detail::LeafCost(uint64_t(xmlStrlen(value))); })) return;
  xmlSAX2Comment(ctx, value);
}

void Instruction(void* ctx, const xmlChar* target, const xmlChar* data) {
  DropEndingBlank(ctx);
  if (!Afford(ctx, [&] {
        return detail::InstructionCost(uint64_t(xmlStrlen(target)), uint64_t(xmlStrlen(data)));
      }))
    return;
  xmlSAX2ProcessingInstruction(ctx, target, data);
}

void CData(void* ctx, const xmlChar* value, int length) {
  DropEndingBlank(ctx);
  if (!Afford(ctx, [&] { return detail::LeafCost(uint64_t(length)); })) return;
  xmlSAX2CDataBlock(ctx, value, length);
}

void Reference(void* ctx, const xmlChar* name) {
  DropEndingBlank(ctx);
  if (!Afford(ctx, [&] { return detail::LeafCost(uint64_t(xmlStrlen(name))); })) return;
  xmlSAX2Reference(ctx, name);
}

void Fail(ParseError& error, const std::string& url, int32_t code, std::string reason, int32_t line = 0,
          int32_t column = 0) {
  error = ParseError{};
  error.errorCode = code;
  error.reason = std::move(reason);
  error.line = line;
  error.linepos = column;
  error.url = url;
}

// Whether a parse keeps the text nodes that hold only blanks and line breaks.
enum class Blanks { kDrop, kKeep };

// How one parse builds its tree: which blank texts it keeps, whether each node owns its names
// (a parse without the dictionary) and the budget it spends, if any.
struct Rules {
  Blanks blanks = Blanks::kDrop;
  bool ownNames = false;
  ParseBudget* budget = nullptr;
};

// Runs one parse through `read` (which calls libxml2 with the context and the options); on
// failure fills `error` with the first error, gives back to the budget what the parse took of
// it and returns null.
template <class Read>
xmlDocPtr Parse(const std::string& url, ParseError& error, Read&& read, const Rules& rules = {}) {
  InitOnce();
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) throw std::bad_alloc();
  ParseState state;
  state.dropBlanks = rules.blanks == Blanks::kDrop;
  state.budget = rules.budget;
  state.ownNames = rules.ownNames;
  ctxt->_private = &state;
  ctxt->sax->serror = RecordFirstError;
  ctxt->sax->internalSubset = RefuseDocumentType;
  ctxt->sax->startElementNs = StartElement;
  ctxt->sax->endElementNs = EndElement;
  ctxt->sax->comment = Comment;
  ctxt->sax->processingInstruction = Instruction;
  ctxt->sax->cdataBlock = CData;
  ctxt->sax->reference = Reference;
  // Only a parse under a budget looks at its texts on their way into the tree.
  if (rules.budget) ctxt->sax->characters = ctxt->sax->ignorableWhitespace = Characters;
  xmlDocPtr d = read(ctxt, url.empty() ? nullptr : url.c_str());
  if (!d || !ctxt->wellFormed) {
    if (state.failed) {
      Fail(error, url, state.code, state.message, state.line, state.column);
      error.srcText = state.srcText;
      error.filepos = state.filepos;
    } else {
      const xmlError* e = xmlCtxtGetLastError(ctxt);
      Fail(error, url, e && e->code ? e->code : XML_ERR_DOCUMENT_EMPTY, ErrorText(e), e ? e->line : 0,
           e ? e->int2 : 0);
    }
    if (d) xmlFreeDoc(d);
    d = nullptr;
    if (state.budget) state.budget->GiveBack(state.spent);
  }
  xmlFreeParserCtxt(ctxt);
  return d;
}

// The reader of one streamed parse and the first exception it raised, kept so that it leaves
// after libxml2's own frames rather than through them.
struct Source {
  const Document::Reader* read;
  std::exception_ptr failure;
};

// Fills the parser's buffer as far as the reader goes: the parser takes a short first piece
// for the whole of the text's start and would misread the declaration.
int ReadPiece(void* context, char* buffer, int length) {
  auto* source = static_cast<Source*>(context);
  if (source->failure) return -1;
  try {
    const size_t capacity = static_cast<size_t>(length);
    size_t filled = 0;
    while (filled < capacity) {
      const size_t got = std::min((*source->read)(buffer + filled, capacity - filled), capacity - filled);
      if (got == 0) break;
      filled += got;
    }
    return static_cast<int>(filled);
  } catch (...) {
    source->failure = std::current_exception();
    return -1;
  }
}

int CloseNothing(void*) { return 0; }

// Parses a text held in memory; one longer than the parser can count is refused.
xmlDocPtr ParseText(std::string_view text, const std::string& url, ParseError& error, const Rules& rules,
                    int options) {
  if (text.size() > kMaxTextLength) {
    Fail(error, url, kRefusedLength,
         "The text is " + std::to_string(text.size()) + " bytes long, more than the " +
             std::to_string(kMaxTextLength) + " bytes a document can have");
    return nullptr;
  }
  return Parse(
      url, error,
      [text, options](xmlParserCtxtPtr ctxt, const char* name) {
        return xmlCtxtReadMemory(ctxt, text.data(), static_cast<int>(text.size()), name, nullptr, options);
      },
      rules);
}

}  // namespace

Document::Document() : core_(std::make_shared<DocCore>(NewEmptyDoc())) {}

Document::Document(std::shared_ptr<DocCore> core) : core_(std::move(core)) {}

Document::~Document() = default;

bool Document::load(const std::string& path) {
  core_->parseError = ParseError{};
  // The file is streamed into the parser rather than read whole first: large documents then
  // cost no second copy in memory.
  int fd = fs::OpenRegularFile(path);
  if (fd < 0) {
    const int err = errno;
    const bool special = err == EISDIR || err == EINVAL;
    Fail(core_->parseError, path, XML_IO_LOAD_ERROR,
         special ? "The path names a folder, a pipe, a device or a socket, not a regular file: " + path
                 : "The system cannot locate the file specified: " + path + " (" + std::strerror(err) + ")");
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

bool Document::loadXML(std::string_view text, ParseBudget* budget) {
  core_->parseError = ParseError{};
  xmlDocPtr d = ParseText(text, {}, core_->parseError, Rules{Blanks::kDrop, false, budget}, kParseOptions);
  core_->replaceDoc(d ? d : NewEmptyDoc());
  return d != nullptr;
}

bool Document::loadFrom(const Reader& read) {
  core_->parseError = ParseError{};
  Source source{&read, nullptr};
  xmlDocPtr d = Parse({}, core_->parseError, [&source](xmlParserCtxtPtr ctxt, const char* url) {
    return xmlCtxtReadIO(ctxt, ReadPiece, CloseNothing, &source, url, nullptr, kParseOptions);
  });
  core_->replaceDoc(d ? d : NewEmptyDoc());
  if (source.failure) std::rethrow_exception(source.failure);
  return d != nullptr;
}

const ParseError& Document::parseError() const { return core_->parseError; }

void Document::save(const std::string& path) const { fs::WriteFileAtomic(path, xml()); }

std::string Document::xml() const { return detail::Serialised(reinterpret_cast<xmlNodePtr>(core_->doc), 0); }

void Document::write(const Writer& write) const {
  detail::SerialiseTo(reinterpret_cast<xmlNodePtr>(core_->doc), 0, write);
}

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
        xmlNsPtr ns =
            xmlNewNs(node, BAD_CAST uri.c_str(), prefix.empty() ? nullptr : BAD_CAST prefix.c_str());
        xmlSetNs(node, ns);
      }
      break;
    }
    case NodeType::Text:
      node = xmlNewDocText(d, BAD_CAST "");
      break;
    case NodeType::CData:
      node = xmlNewCDataBlock(d, BAD_CAST "", 0);
      break;
    case NodeType::Comment:
      node = xmlNewDocComment(d, BAD_CAST "");
      break;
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

namespace tree {

xmlDocPtr Parse(std::string_view text, const std::string& url, ParseError& error, ParseBudget* budget) {
  error = ParseError{};
  return ParseText(text, url, error, Rules{Blanks::kKeep, true, budget}, kTreeParseOptions);
}

std::string Serialise(xmlDocPtr doc) { return detail::Serialised(reinterpret_cast<xmlNodePtr>(doc), 0); }

}  // namespace tree

}  // namespace xml
