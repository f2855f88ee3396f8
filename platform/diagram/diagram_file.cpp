/*
 * Turns a flow diagram into XML text and back, driven by tables that pair attribute names with
 * getters and setters, so both directions share one list. WriteDiagram() and WriteDiagramPart() go
 * through Written(), which runs Writer over TextOut and, if that yields no text, starts again over
 * TreeOut. ReadDiagram() checks the root and its version, then Reader fills the diagram in a fixed
 * order: view, pictures, nodes, links, selection. Nodes look up pictures by Id and links look up
 * nodes by place, so each step needs the ones before it. loadText() reads into a diagram of its
 * own and adopts that only when reading succeeded.
 */
#include "diagram_file.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "com/com_error.h"
#include "com/convert.h"
#include "diagram_errors.h"
#include "fs/files.h"
#include "xml/base64.h"
#include "xml/document_text.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace diagram {

namespace {

// Both written as the root's name and demanded by ReadDiagram(), so changing it makes existing
// files unreadable.
constexpr std::string_view kRoot = "FlowDiagram";
// Compared as text and for equality: a file with "1.0" is refused, and so is one with "1" once
// this value changes.
constexpr std::string_view kVersion = "1";

// One attribute of an item, read and written through the item's own members.
template <class Item, class T, class Got = T>
struct Prop {
  std::string_view name;
  // Got differs from T where a getter returns a reference: the string tables have T = std::string
  // and Got = const std::string&, while the setter takes a plain T.
  Got (Item::*get)() const;
  void (Item::*set)(T);
};

// The names in these tables are the file format. One row serves writing and reading, so a new row
// extends both; after a rename the old attribute is silently skipped on reading. The FlowItem rows
// serve nodes and links alike, through writeItem() and readItem().
const Prop<FlowItem, std::string, const std::string&> kItemTexts[] = {
    {"Key", &FlowItem::Key, &FlowItem::setKey},
    {"Tag", &FlowItem::Tag, &FlowItem::setTag},
    {"Text", &FlowItem::Text, &FlowItem::setText},
    {"ToolTip", &FlowItem::ToolTip, &FlowItem::setToolTip}};
const Prop<FlowItem, int32_t> kItemNumbers[] = {{"DrawStyle", &FlowItem::DrawStyle, &FlowItem::setDrawStyle},
                                                {"DrawWidth", &FlowItem::DrawWidth, &FlowItem::setDrawWidth},
                                                {"DrawColor", &FlowItem::DrawColor, &FlowItem::setDrawColor},
                                                {"ForeColor", &FlowItem::ForeColor, &FlowItem::setForeColor}};
const Prop<FlowItem, bool> kItemFlags[] = {{"Marked", &FlowItem::Marked, &FlowItem::setMarked}};
const Prop<FlowNode, double> kNodeGeometry[] = {{"Left", &FlowNode::Left, &FlowNode::setLeft},
                                                {"Top", &FlowNode::Top, &FlowNode::setTop},
                                                {"Width", &FlowNode::Width, &FlowNode::setWidth},
                                                {"Height", &FlowNode::Height, &FlowNode::setHeight}};
const Prop<FlowNode, int32_t> kNodeNumbers[] = {
    {"Shape", &FlowNode::Shape, &FlowNode::setShape},
    {"ShapeOrientation", &FlowNode::ShapeOrientation, &FlowNode::setShapeOrientation},
    {"Alignment", &FlowNode::Alignment, &FlowNode::setAlignment},
    {"AutoSize", &FlowNode::AutoSize, &FlowNode::setAutoSize},
    {"PicturePosition", &FlowNode::PicturePosition, &FlowNode::setPicturePosition},
    {"FillColor", &FlowNode::FillColor, &FlowNode::setFillColor}};
const Prop<FlowNode, bool> kNodeFlags[] = {{"Transparent", &FlowNode::Transparent, &FlowNode::setTransparent},
                                           {"Sizeable", &FlowNode::Sizeable, &FlowNode::setSizeable}};
const Prop<FlowLink, int32_t> kLinkNumbers[] = {{"LinkStyle", &FlowLink::LinkStyle, &FlowLink::setLinkStyle}};
const Prop<ItemFont, std::string, const std::string&> kFontTexts[] = {
    {"Name", &ItemFont::Name, &ItemFont::setName}};
const Prop<ItemFont, double> kFontNumbers[] = {{"Size", &ItemFont::Size, &ItemFont::setSize}};
const Prop<ItemFont, bool> kFontFlags[] = {{"Bold", &ItemFont::Bold, &ItemFont::setBold},
                                           {"Italic", &ItemFont::Italic, &ItemFont::setItalic},
                                           {"Underline", &ItemFont::Underline, &ItemFont::setUnderline}};

// The view settings, one field each.
template <class T>
struct ViewField {
  std::string_view name;
  // A pointer to a data member, so a value read goes straight into the struct; the control sees it
  // only when Reader passes the filled struct to setView().
  T ViewSettings::*field;
};
const ViewField<int32_t> kViewNumbers[] = {
    {"BackColor", &ViewSettings::BackColor}, {"GridColor", &ViewSettings::GridColor},
    {"xGrid", &ViewSettings::xGrid},         {"yGrid", &ViewSettings::yGrid},
    {"GridStyle", &ViewSettings::GridStyle}, {"xZoom", &ViewSettings::xZoom},
    {"yZoom", &ViewSettings::yZoom}};
const ViewField<bool> kViewFlags[] = {{"ShowGrid", &ViewSettings::ShowGrid},
                                      {"SnapToGrid", &ViewSettings::SnapToGrid}};
const ViewField<double> kViewPositions[] = {{"xScroll", &ViewSettings::xScroll},
                                            {"yScroll", &ViewSettings::yScroll}};

// The overload is picked by the static type of the argument. A bare string literal would pick bool
// and give "1", so literal texts must be turned into std::string first.
std::string AttrText(int32_t v) { return com::ToText(v); }
std::string AttrText(bool v) { return v ? "1" : "0"; }
std::string AttrText(double v) { return com::DoubleToText(v); }
std::string AttrText(const std::string& v) { return v; }

template <class T>
T AttrValue(const std::string& text) {
  // The branch is fixed at compile time by the table's T. A new value type needs a branch here as
  // well as an AttrText() overload.
  if constexpr (std::is_same_v<T, int32_t>)
    return com::ToLong(text);
  else if constexpr (std::is_same_v<T, bool>)
    return com::ToBoolean(text);
  else if constexpr (std::is_same_v<T, double>)
    return com::ToDouble(text);
  else
    return text;
}

// The attributes of one element, read once: an element is asked for every attribute it may hold.
class Attributes {
 public:
  // The element's name is kept only for the error messages of get() and need().
  explicit Attributes(const xml::Node& el) : element_(el.nodeName()) {
    for (const xml::Node& a : el.selectNodes("@*")) values_.emplace_back(a.nodeName(), a.text());
  }

  // The attribute's value, or nullopt when it is left out; a text that is no such value
  // raises 321.
  template <class T>
  std::optional<T> get(std::string_view name) const {
    // A linear search, as an element holds few attributes. Attributes that no table asks for are
    // never looked at, so unknown names raise no error.
    for (const auto& [n, text] : values_) {
      if (n != name) continue;
      try {
        return AttrValue<T>(text);
      } catch (const com::ComError&) {
        // Names the exact place: a Node whose Left is "abc" gives "'abc' is no value for
        // Node/@Left".
        RaiseBadFormat("'" + text + "' is no value for " + element_ + "/@" + n);
      }
    }
    return std::nullopt;
  }

  // For attributes without a default, such as a link's ends or a point's coordinates: absence is
  // an error here, where get() reports it as nullopt.
  template <class T>
  T need(std::string_view name) const {
    auto value = get<T>(name);
    if (!value) RaiseBadFormat(element_ + " has no " + std::string(name));
    return *value;
  }

 private:
  std::string element_;
  std::vector<std::pair<std::string, std::string>> values_;
};

// Writes the values that differ from those of `fresh`, an item as the control makes it.
template <class Element, class Object, class Item, class T, class Got, size_t N>
void WriteProps(const Element& el, const Object& object, const Object& fresh, const Prop<Item, T, Got> (&props)[N]) {
  for (const auto& p : props) {
    // The comparison is exact, also for doubles. Leaving a value out is lossless only because the
    // reader starts from an item made the same way and does not touch what is missing.
    if ((object.*p.get)() != (fresh.*p.get)()) el.attribute(p.name, AttrText((object.*p.get)()));
  }
}

// A node and a link as the control makes them, whose values a file leaves out.
struct FreshItems {
  // Members are initialised in the order they are declared, and each needs the one before: the
  // node is added to the diagram, and the link is drawn from that node to itself.
  FlowDiagram diagram;
  // Must be made with the same arguments as in Reader::readNode(), or geometry left out here would
  // come back as something else.
  FlowNode& node = diagram.nodes().Add(0, 0, 0, 0);
  FlowLink& link = node.OutLinks().Add(node);
};

const FreshItems& Fresh() {
  // Built on the first call and kept until the program ends, so a save does not construct a
  // diagram just for comparison.
  static const FreshItems fresh;
  return fresh;
}

template <class Object, class Item, class T, class Got, size_t N>
void ReadProps(const Attributes& attrs, Object& object, const Prop<Item, T, Got> (&props)[N]) {
  for (const auto& p : props) {
    // A missing attribute does not call the setter, which leaves the new item's own default in
    // place.
    if (auto value = attrs.get<T>(p.name)) (object.*p.set)(std::move(*value));
  }
}

template <class Element, class T, size_t N>
void WriteView(const Element& el, const ViewSettings& view, const ViewField<T> (&fields)[N]) {
  // Unlike item attributes, view settings are written even when they equal the defaults.
  for (const auto& f : fields) el.attribute(f.name, AttrText(view.*f.field));
}

template <class T, size_t N>
void ReadView(const Attributes& attrs, ViewSettings& view, const ViewField<T> (&fields)[N]) {
  for (const auto& f : fields) {
    if (auto value = attrs.get<T>(f.name)) view.*f.field = *value;
  }
}

xml::Node FirstChild(const xml::Node& parent, std::string_view name) {
  // Gives an empty node, which tests false, when there is no such child. If the name occurs more
  // than once, the first one counts.
  auto children = xml::ChildElements(parent, name);
  return children.empty() ? xml::Node() : children.front();
}

// The places of the selected items in the selection order, counted from 1.
using RankMap = std::unordered_map<const FlowItem*, int32_t>;

template <class Item>
RankMap Ranks(const std::vector<Item*>& selected) {
  RankMap ranks;
  // Keyed by the FlowItem address, which is what writeItem() looks up. With c selected first and
  // then a, c gets 1 and a gets 2.
  for (size_t i = 0; i < selected.size(); ++i) ranks[selected[i]] = static_cast<int32_t>(i + 1);
  return ranks;
}

// The file as a tree of libxml2, serialised as a whole: it takes any value.
class TreeOut {
 public:
  class Element {
   public:
    Element(xml::Document& doc, const xml::Node& node) : doc_(&doc), node_(node) {}
    Element child(std::string_view name) const { return {*doc_, node_.appendChild(doc_->createElement(name))}; }
    void attribute(std::string_view name, const std::string& value) const { node_.setAttribute(name, value); }
    void text(const std::string& value) const { node_.setText(value); }

   private:
    // Elements point into the TreeOut that made them, so it must stay where it is while they are
    // in use.
    xml::Document* doc_;
    xml::Node node_;
  };

  TreeOut() { doc_.setDocumentElement(doc_.createElement(kRoot)); }
  Element root() { return {doc_, doc_.documentElement()}; }
  Element section(std::string_view name) { return root().child(name); }
  // Always gives a text, which Written() relies on when it dereferences the result. The root is
  // unused because the tree needs no closing tag.
  std::optional<std::string> text(const Element& /*root*/) const { return doc_.xml(); }

 private:
  xml::Document doc_;
};

// The same file written straight as text, in the bytes the tree's serialisation gives: for a
// large diagram it spares the tree's hundreds of thousands of small nodes. It writes as libxml2
// does printable ASCII and well-formed UTF-8 (which the UTF-8 serialisation passes through as it
// is); a value with a control character or anything a document cannot hold gives no text, and
// the tree writes the file instead (leaving out what it cannot hold).
class TextOut {
 public:
  // An element from its start tag on, closed when it goes.
  class Element {
   public:
    // Leaves the start tag unfinished, so attributes can still follow. They must all be written
    // before the first child or text, because open() then ends the tag.
    Element(TextOut& out, std::string& into, std::string_view name) : out_(&out), into_(&into), name_(name) {
      into_->append(1, '<').append(name);
    }
    // The moved-from element loses its target, so its destructor writes nothing and the tag is
    // closed once. Writer::content() needs this when it moves the Pictures section into its
    // optional.
    Element(Element&& other) noexcept
        : out_(other.out_), into_(std::exchange(other.into_, nullptr)), name_(other.name_), open_(other.open_) {}
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    Element& operator=(Element&&) = delete;
    ~Element() { close(); }

    Element child(std::string_view name) const {
      // The child writes into the same string, so it must be gone before its parent gets another
      // child or is closed.
      open();
      return {*out_, *into_, name};
    }
    void attribute(std::string_view name, const std::string& value) const {
      into_->append(1, ' ').append(name).append("=\"");
      out_->escaped(*into_, value);
      into_->append(1, '"');
    }
    // Only texts that need no escaping (a picture's base64) are written as they are.
    void text(const std::string& value) const {
      open();
      out_->plain(value);
      into_->append(value);
    }

   private:
    friend class TextOut;
    void open() const {
      if (!open_) into_->append(1, '>');
      open_ = true;
    }
    void close() {
      // No target means the element was closed already or moved from.
      if (!into_) return;
      // An element that never got a child or text ends as "<Node .../>", otherwise as "</Node>".
      if (open_)
        into_->append("</").append(name_).append(1, '>');
      else
        into_->append("/>");
      into_ = nullptr;
    }
    TextOut* out_;
    std::string* into_;
    std::string_view name_;
    // Mutable because child() and text() are const yet finish the start tag.
    mutable bool open_ = false;
  };

  Element root() { return {*this, head_, kRoot}; }
  // A child of the root written apart from the others, so that sections filled in turn still
  // come in the order they were begun.
  Element section(std::string_view name) { return {*this, sections_.emplace_back(), name}; }

  // The whole text, the root closed after the sections; none when a value needed the tree.
  std::optional<std::string> text(Element& root) {
    // Tested only at the end: after an unsuitable value the writing simply goes on and its result
    // is dropped here.
    if (!complete_) return std::nullopt;
    // Puts the '>' of the root's start tag into head_, so it must happen before head_ is copied.
    // It does nothing if the View already opened the root.
    if (!sections_.empty()) root.open();
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The 4 covers "</", ">" and the final newline around the root's name: "</FlowDiagram>\n"
    // takes 11 + 4 = 15 bytes.
    size_t size = out.size() + head_.size() + kRoot.size() + 4;
    for (const std::string& section : sections_) size += section.size();
    out.reserve(size);
    out += head_;
    for (const std::string& section : sections_) out += section;
    // The root has been writing to head_ so far. It is pointed at the result so that its end tag
    // lands behind the sections; close() then drops the pointer, so nothing refers to the local
    // string after the return.
    root.into_ = &out;
    root.close();
    out += '\n';
    return out;
  }

 private:
  void plain(const std::string& value) {
    // Bytes from 0x80 up fail this test whether char is signed or not, so text with non-ASCII
    // characters goes to the tree.
    for (const char c : value) complete_ = complete_ && c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>';
  }
  // The value as libxml2 writes it in an attribute: the markup characters, and the blanks a
  // parser would read as spaces, as references.
  void escaped(std::string& into, const std::string& value) {
    // Checked once for the whole value, as a single byte of a UTF-8 sequence cannot be judged
    // alone. The result matters only for bytes from 0x80 up.
    const bool holdable = xml::IsDocumentText(value);
    for (const char c : value) {
      switch (c) {
        case '&':
          into += "&amp;";
          break;
        case '<':
          into += "&lt;";
          break;
        case '>':
          into += "&gt;";
          break;
        case '"':
          into += "&quot;";
          break;
        case '\t':
          into += "&#9;";
          break;
        case '\n':
          into += "&#10;";
          break;
        case '\r':
          into += "&#13;";
          break;
        default:
          // Other control characters and 0x7F clear the flag here. It is never set again, so one
          // such value sends the whole diagram to the tree.
          complete_ =
              complete_ && ((c >= 0x20 && c < 0x7F) || (static_cast<unsigned char>(c) >= 0x80 && holdable));
          into += c;
      }
    }
  }

  std::string head_;
  // A deque, because open elements hold pointers to their strings: adding at the end of a deque
  // leaves references to the earlier strings valid, which a vector would not.
  std::deque<std::string> sections_;
  bool complete_ = true;
};

template <class Out>
class Writer {
  using Element = typename Out::Element;

 public:
  // The version goes first, while the root's start tag is still open for attributes.
  Writer() : root_(out_.root()) { root_.attribute("Version", std::string(kVersion)); }

  // Must run before content(): the tree keeps its children in the order they were appended, while
  // TextOut puts the view into head_ in any case.
  void view(const ViewSettings& view) {
    const Element el = root_.child("View");
    WriteView(el, view, kViewNumbers);
    WriteView(el, view, kViewFlags);
    WriteView(el, view, kViewPositions);
  }

  // The nodes in this order and the links whose two ends are among them.
  void content(const std::vector<const FlowNode*>& nodes, const FlowDiagram& diagram, bool withSelection) {
    // Kept open as a member while nodes are written, since pictureId() adds a picture when a node
    // first uses it.
    pictures_.emplace(out_.section("Pictures"));
    const Element nodesEl = out_.section("Nodes");
    const Element linksEl = out_.section("Links");
    // An empty map finds no ranks, which is how a partial file comes to have no Selected
    // attributes.
    RankMap nodeRanks = withSelection ? Ranks(diagram.SelNodes()) : RankMap{};
    RankMap linkRanks = withSelection ? Ranks(diagram.SelLinks()) : RankMap{};
    std::unordered_map<const FlowNode*, int32_t> places;
    for (const FlowNode* node : nodes) {
      // The right side is evaluated before the subscript inserts, so the first node gets 1. The
      // numbering expects each node to be given once.
      places[node] = static_cast<int32_t>(places.size() + 1);
      writeNode(nodesEl.child("Node"), *node, nodeRanks);
    }
    for (const FlowLink& link : diagram.links()) {
      // With nodes {C, A} given, C is 1 and A is 2: a link from A to C is written as Org="2"
      // Dst="1", and a link from A to B is skipped.
      auto org = places.find(&link.Org()), dst = places.find(&link.Dst());
      if (org == places.end() || dst == places.end()) continue;
      const Element el = linksEl.child("Link");
      el.attribute("Org", AttrText(org->second));
      el.attribute("Dst", AttrText(dst->second));
      writeLink(el, link, linkRanks);
    }
  }

  std::optional<std::string> text() {
    // Ends the Pictures element first, as its end tag has to be in its section before the sections
    // are joined. Call text() once, after content().
    pictures_.reset();
    return out_.text(root_);
  }

 private:
  void writeItem(const Element& el, const FlowItem& item, const FlowItem& fresh, const RankMap& ranks) {
    WriteProps(el, item, fresh, kItemTexts);
    WriteProps(el, item, fresh, kItemNumbers);
    WriteProps(el, item, fresh, kItemFlags);
    if (auto rank = ranks.find(&item); rank != ranks.end()) el.attribute("Selected", AttrText(rank->second));
    // The Font child ends the item's start tag, so the attributes above must come first, and
    // callers add none after writeItem().
    if (item.Font() == fresh.Font()) return;
    const Element font = el.child("Font");
    WriteProps(font, item.Font(), fresh.Font(), kFontTexts);
    WriteProps(font, item.Font(), fresh.Font(), kFontNumbers);
    WriteProps(font, item.Font(), fresh.Font(), kFontFlags);
  }

  void writeNode(const Element& el, const FlowNode& node, const RankMap& ranks) {
    const FlowNode& fresh = Fresh().node;
    WriteProps(el, node, fresh, kNodeGeometry);
    WriteProps(el, node, fresh, kNodeNumbers);
    WriteProps(el, node, fresh, kNodeFlags);
    // pictureId() may write a whole Picture element while this node's tag is still open; the two
    // do not mix because Pictures is a separate section.
    if (!node.Picture().isEmpty()) el.attribute("Picture", pictureId(node.Picture()));
    writeItem(el, node, fresh, ranks);
  }

  void writeLink(const Element& el, const FlowLink& link, const RankMap& ranks) {
    const FlowLink& fresh = Fresh().link;
    WriteProps(el, link, fresh, kLinkNumbers);
    writeItem(el, link, fresh, ranks);
    for (const Point& p : link.ExtraPoints().all()) {
      const Element point = el.child("Point");
      point.attribute("X", AttrText(p.X));
      point.attribute("Y", AttrText(p.Y));
    }
  }

  const std::string& pictureId(const Picture& picture) {
    // Nodes whose pictures have the same identity() share one entry, so the bytes are encoded only
    // for the first of them.
    auto [it, added] = pictureIds_.try_emplace(picture.identity());
    if (added) {
      // The new entry is already counted, so the first picture gets "1".
      it->second = AttrText(static_cast<int32_t>(pictureIds_.size()));
      const Element el = pictures_->child("Picture");
      el.attribute("Id", it->second);
      el.text(xml::EncodeBase64(picture.bytes()));
    }
    return it->second;
  }

  // Declared before the elements so that it is destroyed after them: an element still open at that
  // point writes its end tag into this object.
  Out out_;
  Element root_;
  std::optional<Element> pictures_;
  std::unordered_map<const void*, std::string> pictureIds_;
};

// The file of these nodes and the links among them, with the view settings and the selection
// when it is the whole diagram; as text where it can be, else through the tree.
std::string Written(const FlowDiagram& diagram, const std::vector<const FlowNode*>& nodes, bool whole) {
  // The writer is taken by reference and never moved, because its elements point into its own
  // out_.
  const auto write = [&]<class Out>(Writer<Out>&& writer) {
    if (whole) writer.view(diagram.view());
    writer.content(nodes, diagram, whole);
    return writer.text();
  };
  if (std::optional<std::string> text = write(Writer<TextOut>())) return *std::move(text);
  // Starts from scratch with a new writer; nothing of the abandoned text is reused.
  return *write(Writer<TreeOut>());
}

class Reader {
 public:
  explicit Reader(FlowDiagram& into) : into_(into) {}

  void read(const xml::Node& root) {
    if (xml::Node view = FirstChild(root, "View")) {
      Attributes attrs(view);
      // Filled completely before setView(), so a bad value raises before any view setting is
      // applied. Missing attributes keep the defaults of ViewSettings.
      ViewSettings settings;
      ReadView(attrs, settings, kViewNumbers);
      ReadView(attrs, settings, kViewFlags);
      ReadView(attrs, settings, kViewPositions);
      into_.setView(settings);
    }
    readPictures(FirstChild(root, "Pictures"));
    if (xml::Node nodes = FirstChild(root, "Nodes")) {
      for (const xml::Node& el : xml::ChildElements(nodes, "Node")) readNode(el);
    }
    if (xml::Node links = FirstChild(root, "Links")) {
      for (const xml::Node& el : xml::ChildElements(links, "Link")) readLink(el);
    }
    // Selected last, since the order of selection is known only when the ranks of all items have
    // been collected.
    select(nodeRanks_);
    select(linkRanks_);
  }

 private:
  void readPictures(const xml::Node& pictures) {
    if (!pictures) return;
    for (const xml::Node& el : xml::ChildElements(pictures, "Picture")) {
      // Ids are compared as text, so "1" and "01" are different pictures.
      pictures_[Attributes(el).need<std::string>("Id")] = Picture::FromBytes(xml::DecodeBase64(el.text()));
    }
  }

  void readItem(const xml::Node& el, const Attributes& attrs, FlowItem& item,
                std::vector<std::pair<int32_t, FlowItem*>>& ranks) {
    ReadProps(attrs, item, kItemTexts);
    ReadProps(attrs, item, kItemNumbers);
    ReadProps(attrs, item, kItemFlags);
    // Only noted here. The pointer stays good while more items are added, as the diagram holds
    // each item by its own pointer.
    if (auto rank = attrs.get<int32_t>("Selected")) ranks.emplace_back(*rank, &item);
    if (xml::Node font = FirstChild(el, "Font")) {
      Attributes fontAttrs(font);
      ReadProps(fontAttrs, item.Font(), kFontTexts);
      ReadProps(fontAttrs, item.Font(), kFontNumbers);
      ReadProps(fontAttrs, item.Font(), kFontFlags);
    }
  }

  void readNode(const xml::Node& el) {
    Attributes attrs(el);
    FlowNode& node = into_.nodes().Add(0, 0, 0, 0);
    ReadProps(attrs, node, kNodeGeometry);
    ReadProps(attrs, node, kNodeNumbers);
    ReadProps(attrs, node, kNodeFlags);
    if (auto id = attrs.get<std::string>("Picture")) {
      auto picture = pictures_.find(*id);
      // An Id without a picture makes the file invalid; the node does not just go without one.
      if (picture == pictures_.end()) RaiseBadFormat("no picture has the Id " + *id);
      node.setPicture(picture->second);
    }
    readItem(el, attrs, node, nodeRanks_);
  }

  void readLink(const xml::Node& el) {
    Attributes attrs(el);
    FlowNode& org = nodeAt(attrs.need<int32_t>("Org"));
    FlowNode& dst = nodeAt(attrs.need<int32_t>("Dst"));
    FlowLink& link = org.OutLinks().Add(dst);
    ReadProps(attrs, link, kLinkNumbers);
    readItem(el, attrs, link, linkRanks_);
    std::vector<Point> points;
    for (const xml::Node& point : xml::ChildElements(el, "Point")) {
      Attributes at(point);
      points.push_back({at.need<double>("X"), at.need<double>("Y")});
    }
    // Reached also when the file has no Point at all: the line's points have no default to fall
    // back on.
    if (points.size() < 2) RaiseBadFormat("a link has fewer than two points");
    link.ExtraPoints().assign(std::move(points));
  }

  FlowNode& nodeAt(int32_t place) {
    // Places count from 1 and match the file's list because the diagram started empty and its
    // nodes were read before the links. With 3 nodes, 0 and 4 are both refused.
    if (place < 1 || place > into_.nodes().Count())
      RaiseBadFormat("a link names no node at " + AttrText(place));
    return into_.nodes().Item(place);
  }

  static void select(std::vector<std::pair<int32_t, FlowItem*>>& ranks) {
    // Ranks need not be consecutive, and equal ones keep their order in the file. Ranks (2, a),
    // (1, b) select b, then a.
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rank, item] : ranks) item->setSelected(true);
  }

  FlowDiagram& into_;
  std::unordered_map<std::string, Picture> pictures_;
  std::vector<std::pair<int32_t, FlowItem*>> nodeRanks_;
  std::vector<std::pair<int32_t, FlowItem*>> linkRanks_;
};

}  // namespace

std::string WriteDiagram(const FlowDiagram& diagram) {
  std::vector<const FlowNode*> nodes;
  nodes.reserve(static_cast<size_t>(diagram.nodes().Count()));
  for (const FlowNode& node : diagram.nodes()) nodes.push_back(&node);
  return Written(diagram, nodes, true);
}

std::string WriteDiagramPart(const FlowDiagram& diagram, const std::vector<FlowNode*>& nodes) {
  return Written(diagram, {nodes.begin(), nodes.end()}, false);
}

void ReadDiagram(std::string_view text, FlowDiagram& into) {
  xml::Document doc;
  if (!doc.loadXML(text)) {
    const xml::ParseError& e = doc.parseError();
    RaiseBadFormat(e.reason + " (line " + AttrText(e.line) + ", position " + AttrText(e.linepos) + ")");
  }
  xml::Node root = doc.documentElement();
  if (root.nodeName() != kRoot) RaiseBadFormat("the document is no " + std::string(kRoot));
  if (root.getAttribute("Version") != kVersion)
    RaiseBadFormat("version '" + root.getAttribute("Version") + "' is not known");
  // An error part-way leaves in `into` what was read so far, so callers that must keep their
  // content pass a separate diagram, as loadText() does.
  try {
    Reader(into).read(root);
  } catch (const com::ComError& e) {
    // Format errors pass unchanged. Errors of another number, such as one raised by a setter that
    // refuses a value, become format errors with the same description.
    if (e.number() == kInvalidFileFormat) throw;
    RaiseBadFormat(e.description());
  }
}

// The text is complete before the file is touched, so an error while producing it leaves the old
// file as it was.
void FlowDiagram::SaveFile(const std::string& path) const { fs::WriteFileAtomic(path, WriteDiagram(*this)); }

void FlowDiagram::LoadFile(const std::string& path) {
  std::optional<std::string> text = fs::ReadFile(path);
  // A file that cannot be read has its own error number, apart from the format error for a file
  // with unsuitable content.
  if (!text) throw com::ComError(com::kFileNotFound, "The diagram file '" + path + "' cannot be read");
  loadText(*text);
}

std::vector<uint8_t> FlowDiagram::saveBytes() const {
  std::string text = WriteDiagram(*this);
  return {text.begin(), text.end()};
}

void FlowDiagram::loadBytes(std::span<const uint8_t> bytes) {
  // Views the caller's bytes without copying them; they are needed only during the call.
  loadText({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void FlowDiagram::loadText(std::string_view text) {
  // A text that is refused raises from ReadDiagram(), before this diagram has been changed.
  FlowDiagram loaded;
  ReadDiagram(text, loaded);
  ChangeBatch changes(*this);
  adopt(loaded, false);
  // Still available after adopt(), which takes the nodes and links out of `loaded` but not its
  // view settings.
  setView(loaded.view());
  changes.finish();
}

}  // namespace diagram
