#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The XML document object model every library works on: documents and nodes over libxml2.
//
// Lifetime: a Node handle keeps its node alive, and with it the document it currently belongs
// to. A node removed from its document stays valid, readable and writable until its last handle
// goes; a node moved into another document keeps its identity (every handle sees the move).
// Loading never reads a DTD or an external entity and never touches the network; text nodes
// holding only blanks and line breaks are dropped on load, but for the one text of an element
// that holds nothing else and has no line break in it (a value of blanks); CDATA sections are
// always kept.
// A document with a document type declaration, one nested deeper than kMaxNestingDepth and a
// text longer than kMaxTextLength are refused, so no entity is ever expanded and no later copy,
// save or query of a loaded document can run out of stack.
namespace xml {

// The deepest nesting of elements a loaded document may have (the root element is level 1).
// Copying a subtree takes stack in proportion to its depth; this many levels take under 2 MiB,
// far below the 8 MiB of the program's thread and far above the deepest menu trees it writes.
constexpr int32_t kMaxNestingDepth = 10000;

// The longest text, in bytes, that a load or a node's text, typed value or attribute takes: the
// parser counts lengths in an int. Longer ones are refused rather than cut.
constexpr size_t kMaxTextLength = 2147483647;

// The W3C DOM node-type codes.
enum class NodeType {
  Element = 1,
  Attribute = 2,
  Text = 3,
  CData = 4,
  EntityReference = 5,
  Entity = 6,
  ProcessingInstruction = 7,
  Comment = 8,
  Document = 9,
  DocumentType = 10,
  DocumentFragment = 11,
  Notation = 12,
};

// The outcome of the last load: errorCode 0 when it succeeded.
struct ParseError {
  int32_t errorCode = 0;
  std::string reason;
  int32_t line = 0;
  int32_t linepos = 0;
  std::string url;
  // The text of the line where the parser stopped, without its line break: at most 512 bytes
  // of it on either side of where the parser stopped, cut between characters.
  std::string srcText;
  // How many bytes of the document the parser had read when it stopped.
  int32_t filepos = 0;
};

namespace detail {
struct DocCore;
struct NodeRef;
struct Access;
}  // namespace detail

class Document;
class ParseBudget;

class Node {
 public:
  Node() = default;
  Node(const Node& other);
  Node(Node&& other) noexcept;
  Node& operator=(const Node& other);
  Node& operator=(Node&& other) noexcept;
  ~Node();

  explicit operator bool() const { return ref_ != nullptr; }
  bool isNull() const { return ref_ == nullptr; }
  // Two handles are equal when they stand for the same node.
  friend bool operator==(const Node& a, const Node& b);

  NodeType nodeType() const;
  std::string nodeName() const;  // "#text", "#cdata-section", "#comment" for the nameless kinds

  // The text of the node and all its descendants, CDATA included, unchanged.
  std::string text() const;
  // On an element: its whole content becomes one text node. On a text, CDATA, comment or
  // attribute: its data, taken literally ("&amp;" stays five characters). A value longer than
  // kMaxTextLength raises the overflow error and changes nothing.
  void setText(std::string_view value) const;
  // The node's markup with its descendants.
  std::string xml() const;

  Node parentNode() const;
  Node firstChild() const;
  Node lastChild() const;
  Node nextSibling() const;
  Node previousSibling() const;
  std::vector<Node> childNodes() const;
  bool hasChildNodes() const;
  Document ownerDocument() const;

  // Tree changes follow the DOM: a node that is inserted is first taken from where it was, also
  // from another document. They return the node inserted or removed.
  Node appendChild(const Node& child) const;
  Node insertBefore(const Node& child, const Node& reference) const;  // null reference: append
  Node removeChild(const Node& child) const;
  Node replaceChild(const Node& newChild, const Node& oldChild) const;
  // A copy in the same document, attached to no tree.
  Node cloneNode(bool deep) const;

  // XPath 1.0 evaluated with this node as the context node.
  Node selectSingleNode(std::string_view xpath) const;
  std::vector<Node> selectNodes(std::string_view xpath) const;

  // Attributes of an element.
  std::string getAttribute(std::string_view name) const;
  bool hasAttribute(std::string_view name) const;
  void setAttribute(std::string_view name, std::string_view value) const;
  void removeAttribute(std::string_view name) const;

  // Typed values. "bin.base64" is written as dt:dt="bin.base64" in the datatypes namespace and
  // its text is base64; reading ignores line breaks and blanks inside the text.
  std::string dataType() const;
  void setDataType(std::string_view type) const;
  std::vector<uint8_t> nodeTypedValue() const;
  void setNodeTypedValue(const std::vector<uint8_t>& bytes) const;

  // The underlying libxml2 node, for the layer's own helpers and the benchmarks.
  void* raw() const;

 private:
  friend struct detail::Access;
  explicit Node(detail::NodeRef* ref);
  detail::NodeRef* ref_ = nullptr;
};

class Document {
 public:
  Document();  // a new, empty document
  Document(const Document&) = default;
  Document& operator=(const Document&) = default;
  Document(Document&&) noexcept = default;
  Document& operator=(Document&&) noexcept = default;
  ~Document();

  // Replace the content with a parsed file or text. On failure the document is empty and
  // parseError() tells why (reason and line, for a refused document as for a malformed one);
  // nothing is raised.
  bool load(const std::string& path);
  // With a budget, the tree is built only as far as the budget goes (parse_budget.h): a text
  // that would take more is refused with kRefusedCost.
  bool loadXML(std::string_view text, ParseBudget* budget = nullptr);
  // The same for a text handed over in pieces: `read` fills up to `capacity` bytes of `buffer`
  // and returns how many it filled, 0 at the end. An exception leaving `read` ends the parse,
  // leaves the document empty and leaves this call.
  using Reader = std::function<size_t(char* buffer, size_t capacity)>;
  bool loadFrom(const Reader& read);
  const ParseError& parseError() const;

  // Writes the document as UTF-8 with a declaration, atomically: a temporary file in the same
  // folder is renamed over the old one. Raises on failure and leaves the old file intact.
  void save(const std::string& path) const;
  // The whole document as text, with its declaration.
  std::string xml() const;
  // Hands the text of xml() to `write` in pieces, in order, without ever holding it whole. An
  // exception leaving `write` ends the writing and leaves this call.
  using Writer = std::function<void(std::string_view piece)>;
  void write(const Writer& write) const;

  Node documentElement() const;
  // Makes `element` the root, taking it from wherever it was.
  Node setDocumentElement(const Node& element);
  // The document node itself: the context for absolute paths.
  Node asNode() const;

  // New nodes belong to this document and to no tree. The name is ignored by the nameless kinds.
  Node createNode(NodeType type, std::string_view name, std::string_view namespaceUri = {});
  Node createElement(std::string_view name);
  Node createTextNode(std::string_view text);
  Node createCDATASection(std::string_view text);
  Node createComment(std::string_view text);
  // A copy of a node of any document, made in this one and attached to no tree: what a copy
  // moved here would be, without making it in the other document first.
  Node importNode(const Node& node, bool deep);

  Node selectSingleNode(std::string_view xpath) const { return asNode().selectSingleNode(xpath); }
  std::vector<Node> selectNodes(std::string_view xpath) const { return asNode().selectNodes(xpath); }

  bool sameAs(const Document& other) const { return core_ == other.core_; }
  void* raw() const;

 private:
  friend class Node;
  explicit Document(std::shared_ptr<detail::DocCore> core);
  std::shared_ptr<detail::DocCore> core_;
};

// Selection by names as written. `path` is a chain of element names separated by "/"; a leading
// "//" lets the first name match at any depth below `context`. Each name is compared with the
// element's qualified name exactly as the document writes it, prefix included: "wsdl:service"
// matches only elements written "wsdl:service", "service" only elements written without a
// prefix (whatever their namespace), and "*" any element. No prefix is resolved to a namespace.
// There are no predicates: callers compare the values they look for in code, so a value never
// becomes part of an expression. A malformed path raises the invalid-call error. The matches
// come in document order.
std::vector<Node> SelectWritten(const Node& context, std::string_view path);
// The first of those matches, or a null node.
Node SelectFirstWritten(const Node& context, std::string_view path);
// An element's qualified name as written ("s:element"); "" for other kinds of node.
std::string WrittenName(const Node& node);

// Whether two nodes of one document are written alike: the same elements with the same
// attributes in the same order, the same texts and CDATA sections, in the same shape. Only those
// kinds of node without namespaces are compared; a subtree holding any other kind (a comment, an
// entity reference), a namespace or an attribute value not held as one text counts as unlike,
// so a caller that skips work for alike nodes does it for those. False when either is null.
bool SameMarkup(const Node& a, const Node& b);

}  // namespace xml
