#pragma once

// A run of changes made through the XML layer to documents of nets, entities and links, each
// change followed by keyed queries whose answers must equal those of a plain walk over the
// public node members. Large containers keep indexes for keyed queries, so this drives those
// indexes through every kind of change the layer allows: items added, removed, replaced, moved
// within a document and into another one, copied; key texts rewritten in every way; keys
// doubled, nested, taken away; containers detached and whole documents reloaded. The bytes that
// choose each change and query come from outside: a seeded generator in the tests, the input in
// the fuzz harness.

#include <charconv>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xml/keyed.h"
#include "xml/xml.h"

namespace keyed_exercise {

using xml::Node;

// The answers of a walk: the elements reached by the child names of `path` below `root` (no
// namespaced element is ever named like a step) whose key paths each hold an element whose whole
// text is the value.
inline std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> steps;
  size_t start = 0;
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    steps.push_back(path.substr(start, slash - start));
  steps.push_back(path.substr(start));
  return steps;
}

inline std::vector<Node> Named(const Node& parent, const std::string& name) {
  std::vector<Node> out;
  for (const Node& c : parent.childNodes())
    if (c.nodeType() == xml::NodeType::Element && c.nodeName() == name) out.push_back(c);
  return out;
}

inline std::vector<Node> AtPath(const Node& root, const std::vector<std::string>& steps, size_t first = 0) {
  std::vector<Node> out;
  for (const Node& c : Named(root, steps[first])) {
    if (first + 1 == steps.size()) {
      out.push_back(c);
      continue;
    }
    for (Node& below : AtPath(c, steps, first + 1)) out.push_back(std::move(below));
  }
  return out;
}

inline bool HoldsValue(const Node& item, const std::string& keyPath, const std::string& value) {
  for (const Node& key : AtPath(item, Split(keyPath)))
    if (key.text() == value) return true;
  return false;
}

// The elements at a path whose steps may end in "[1]": only the first child of that name.
inline std::vector<Node> AtFirstsPath(const Node& root, const std::vector<std::string>& steps,
                                      size_t first = 0) {
  std::string name = steps[first];
  const bool onlyFirst = name.ends_with("[1]");
  if (onlyFirst) name.resize(name.size() - 3);
  std::vector<Node> children = Named(root, name);
  if (onlyFirst && children.size() > 1) children.resize(1);
  std::vector<Node> out;
  for (const Node& c : children) {
    if (first + 1 == steps.size()) {
      out.push_back(c);
      continue;
    }
    for (Node& below : AtFirstsPath(c, steps, first + 1)) out.push_back(std::move(below));
  }
  return out;
}

// A text of decimal digits alone as its number.
inline std::optional<int64_t> DigitsNumber(std::string_view text) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The highest number of an element at one of `paths` below `root`, as a walk finds it.
inline std::optional<int64_t> WalkedHighest(const Node& root, std::initializer_list<std::string_view> paths) {
  std::optional<int64_t> best;
  for (const std::string_view path : paths)
    for (const Node& n : AtFirstsPath(root, Split(std::string(path))))
      if (const std::optional<int64_t> number = DigitsNumber(n.text()); number && (!best || *number > *best))
        best = number;
  return best;
}

using Keys = std::vector<std::pair<std::string, std::string>>;

inline std::vector<Node> Walked(const Node& root, const std::string& path, const Keys& keys) {
  std::vector<Node> out;
  for (const Node& item : AtPath(root, Split(path))) {
    bool all = true;
    for (const auto& [keyPath, value] : keys) all = all && HoldsValue(item, keyPath, value);
    if (all) out.push_back(item);
  }
  return out;
}

class Exercise {
 public:
  Exercise(std::function<uint8_t()> next, std::function<void(const std::string&)> fail)
      : next_(std::move(next)), fail_(std::move(fail)) {
    main_.loadXML("<Doc><Nets/></Doc>");
    other_.loadXML("<Other><Nets/></Other>");
    for (int net = 0; net < 2; ++net) {
      Node entities = main_.createElement("Entities");
      for (int i = 0; i < 40; ++i) entities.appendChild(entity(main_));
      Node n = main_.createElement("Net");
      n.appendChild(entities);
      nets(main_).appendChild(n);
    }
  }

  // Runs `steps` changes, each followed by a few queries; stops at the first wrong answer.
  void run(int steps) {
    for (int step = 0; step < steps && !failed_; ++step) {
      change();
      for (int q = 0; q < 4 && !failed_; ++q) query();
    }
  }

 private:
  uint8_t byte() { return next_(); }
  size_t pick(size_t count) { return count == 0 ? 0 : byte() % count; }

  // Key texts: "0" often, so that some values are shared by many items.
  std::string value() {
    const int b = byte() % 16;
    return b < 6 ? "0" : std::to_string(b - 5);
  }

  static Node nets(const xml::Document& d) { return d.documentElement().selectSingleNode("Nets"); }

  Node element(xml::Document& d, const std::string& name, const std::string& text) {
    Node e = d.createElement(name);
    if (byte() % 4 == 0)
      e.appendChild(d.createCDATASection(text));
    else if (!text.empty() || byte() % 2)
      e.setText(text);
    return e;
  }

  Node link(xml::Document& d) {
    Node l = d.createElement("Link");
    l.appendChild(element(d, "Stt", value()));
    l.appendChild(element(d, "Cond", value()));
    return l;
  }

  Node entity(xml::Document& d) {
    Node e = d.createElement("Entity");
    e.appendChild(element(d, "Id", value()));
    e.appendChild(element(d, "Tag", value()));
    Node props = d.createElement("Props");
    props.appendChild(element(d, "Code", value()));
    e.appendChild(props);
    Node outLinks = d.createElement("OutLinks");
    for (int i = byte() % 3; i > 0; --i) outLinks.appendChild(link(d));
    e.appendChild(outLinks);
    return e;
  }

  // Every container of entities in reach: below the nets of both documents and detached ones.
  std::vector<Node> containers() const {
    std::vector<Node> out = detached_;
    for (const xml::Document* d : {&main_, &other_})
      for (Node& c : AtPath(nets(*d), {"Net", "Entities"})) out.push_back(std::move(c));
    return out;
  }

  std::vector<Node> entities() const {
    std::vector<Node> out;
    for (const Node& c : containers())
      for (Node& e : Named(c, "Entity")) out.push_back(std::move(e));
    return out;
  }

  std::vector<Node> below(const std::string& path) const {
    std::vector<Node> out;
    for (const Node& e : entities())
      for (Node& n : AtPath(e, Split(path))) out.push_back(std::move(n));
    return out;
  }

  template <class T>
  T any(const std::vector<T>& from) {
    return from.empty() ? T() : from[pick(from.size())];
  }

  // Puts `n` under `parent`, last or before one of its children.
  void place(const Node& parent, const Node& n) {
    std::vector<Node> children = parent.childNodes();
    if (children.empty() || byte() % 2)
      parent.appendChild(n);
    else
      parent.insertBefore(n, any(children));
  }

  void change() {
    const std::vector<Node> all = entities();
    const Node target = any(all);
    const Node container = any(containers());
    xml::Document& doc = byte() % 4 ? main_ : other_;
    switch (byte() % 22) {
      case 0:
        if (container) place(container, entity(doc));
        break;
      case 1:
        if (target && target.parentNode()) target.parentNode().removeChild(target);
        break;
      case 2:
        if (Node id = any(below("Id"))) id.setText(value());
        break;
      case 3:
        if (Node id = any(below("Id"))) xml::WriteValue(id, value());
        break;
      case 4:
        if (Node id = any(below("Id"));
            id && id.firstChild() && id.firstChild().nodeType() != xml::NodeType::Element)
          id.firstChild().setText(value());
        break;
      case 5:
        if (target) place(target, element(doc, "Id", value()));
        break;
      case 6:
        if (Node id = any(below("Id"))) id.parentNode().removeChild(id);
        break;
      case 7:
        if (target && container) place(container, target);
        break;
      case 8:
        if (target && container) {
          Node copy = target.cloneNode(true);
          if (byte() % 2)
            if (Node id = copy.selectSingleNode("Id")) id.setText(value());
          place(container, copy);
        }
        break;
      case 9:
        if (Node links = any(below("OutLinks"))) place(links, link(doc));
        break;
      case 10:
        if (Node l = any(below("OutLinks/Link"))) l.parentNode().removeChild(l);
        break;
      case 11:
        if (Node key = any(below(byte() % 2 ? "OutLinks/Link/Stt" : "OutLinks/Link/Cond")))
          key.setText(value());
        break;
      case 12: {
        // A net moves into the other document, or back.
        xml::Document& to = byte() % 2 ? main_ : other_;
        if (Node n = any(AtPath(nets(byte() % 2 ? main_ : other_), {"Net"}))) place(nets(to), n);
        break;
      }
      case 13:
        if (target && target.parentNode()) target.parentNode().replaceChild(entity(doc), target);
        break;
      case 14: {
        // Texts and comments beside items and inside keys.
        Node where = byte() % 2 ? container : any(below("Id"));
        if (where) place(where, byte() % 2 ? doc.createTextNode(value()) : doc.createComment("c"));
        if (Node id = any(below("Props/Code"))) place(id, doc.createCDATASection(value()));
        break;
      }
      case 15:
        if (Node id = any(below("Id"))) place(id, element(doc, "x", value()));
        break;
      case 16: {
        // The whole document read again: every node is new, old handles keep the old tree.
        xml::Document& d = byte() % 2 ? main_ : other_;
        std::string text = d.xml();
        d.loadXML(text);
        break;
      }
      case 17:
        if (!detached_.empty() && byte() % 2) {
          const size_t at = pick(detached_.size());
          if (Node n = any(AtPath(nets(main_), {"Net"}))) place(n, detached_[at]);
          detached_.erase(detached_.begin() + long(at));
        } else if (container && container.parentNode() && detached_.size() < 3) {
          detached_.push_back(container.parentNode().removeChild(container));
        }
        break;
      case 18:
        if (target) target.setText(value());
        break;
      case 19:
        // Elements in a namespace never match a step of their local name.
        if (container) place(container, doc.createNode(xml::NodeType::Element, "p:Entity", "urn:p"));
        if (target) place(target, doc.createNode(xml::NodeType::Element, "p:Id", "urn:p"));
        break;
      case 20:
        if (Node id = any(below("Id")); id && target) place(target, id);
        break;
      case 21: {
        // The nets go under a new document element.
        xml::Document& d = byte() % 2 ? main_ : other_;
        Node root = d.createElement("Doc");
        root.appendChild(nets(d));
        d.setDocumentElement(root);
        break;
      }
    }
  }

  void compare(const std::vector<Node>& got, const std::vector<Node>& walked, const std::string& what) {
    if (got == walked) return;
    failed_ = true;
    fail_(what + ": " + std::to_string(got.size()) + " found, a walk finds " + std::to_string(walked.size()));
  }

  void query() {
    const Node container = any(containers());
    const xml::Document& d = byte() % 2 ? main_ : other_;
    const std::string v = value(), w = value();
    switch (byte() % 7) {
      case 0: {
        if (!container) break;
        const Node found = xml::FindKeyed(container, "Entity", "Id", v);
        const std::vector<Node> walked = Walked(container, "Entity", {{"Id", v}});
        compare(found ? std::vector<Node>{found} : std::vector<Node>{},
                walked.empty() ? walked : std::vector<Node>{walked.front()}, "FindKeyed Id " + v);
        break;
      }
      case 1:
        if (container)
          compare(xml::SelectKeyed(container, "Entity", {{"Id", v}, {"Tag", w}}),
                  Walked(container, "Entity", {{"Id", v}, {"Tag", w}}), "SelectKeyed Id " + v + " Tag " + w);
        break;
      case 2:
        compare(
            xml::SelectKeyedAtPath(nets(d), "Net/Entities/Entity/OutLinks/Link", {{"Stt", v}, {"Cond", w}}),
            Walked(nets(d), "Net/Entities/Entity/OutLinks/Link", {{"Stt", v}, {"Cond", w}}),
            "links Stt " + v + " Cond " + w);
        break;
      case 3:
        compare(xml::SelectKeyedAtPath(nets(d), "Net/Entities/Entity", {{"Props/Code", v}}),
                Walked(nets(d), "Net/Entities/Entity", {{"Props/Code", v}}), "entities Props/Code " + v);
        break;
      case 4:
        if (container)
          compare(xml::SelectKeyed(container, "Entity", {{"Props/Code", v}}),
                  Walked(container, "Entity", {{"Props/Code", v}}), "SelectKeyed Props/Code " + v);
        break;
      case 5:
        highest(nets(d), {"Net/Entities/Entity/Id", "Net/Entities/Entity/OutLinks/Link/Stt"});
        break;
      case 6:
        highest(nets(d),
                {"Net[1]/Entities[1]/Entity/Id[1]", "Net/Entities[1]/Entity/OutLinks[1]/Link/Cond[1]"});
        if (container) highest(container, {"Entity/Id[1]", "Entity/Props[1]/Code"});
        break;
    }
  }

  void highest(const Node& root, std::initializer_list<std::string_view> paths) {
    const std::optional<int64_t> got = xml::HighestNumber(root, paths, DigitsNumber);
    const std::optional<int64_t> walked = WalkedHighest(root, paths);
    if (got == walked) return;
    failed_ = true;
    const auto text = [](const std::optional<int64_t>& n) { return n ? std::to_string(*n) : "none"; };
    fail_("highest number at " + std::string(*paths.begin()) + ": " + text(got) + ", a walk finds " +
          text(walked));
  }

  std::function<uint8_t()> next_;
  std::function<void(const std::string&)> fail_;
  xml::Document main_;
  xml::Document other_;
  std::vector<Node> detached_;
  bool failed_ = false;
};

}  // namespace keyed_exercise
