#pragma once

// The bare libxml2 side that the model benchmarks measure the layers against: element lookup,
// the layer's two text-writing rules, the templates parsed once and copied, and the model
// elements every road builds (a new state, a new activity) as the model library builds them.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench_support.h"

namespace bench {

inline xmlNodePtr Child(xmlNodePtr parent, std::string_view name) {
  for (xmlNodePtr c = parent->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(c->name)) return c;
  throw std::runtime_error("bare road: no element " + std::string(name));
}

inline xmlNodePtr Path(xmlNodePtr node, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) node = Child(node, name);
  return node;
}

inline const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

inline std::string Num(long n) { return std::to_string(n); }

// The whole content of the element becomes one text node.
inline void SetPlain(xmlNodePtr element, const std::string& text) {
  xmlNodeSetContent(element, nullptr);
  xmlAddChild(element, xmlNewDocText(element->doc, X(text)));
}

// The value rule: the first text or CDATA child takes the value, or one CDATA section is added.
inline void WriteValue(xmlNodePtr element, const std::string& text) {
  for (xmlNodePtr c = element->children; c; c = c->next)
    if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
      xmlNodeSetContent(c, X(text));
      return;
    }
  xmlAddChild(element, xmlNewCDataBlock(element->doc, X(text), int(text.size())));
}

inline void RemoveChildren(xmlNodePtr element) {
  while (xmlNodePtr c = element->children) {
    xmlUnlinkNode(c);
    xmlFreeNode(c);
  }
}

// Takes the place of `old`, which is freed.
inline void Replace(xmlNodePtr old, xmlNodePtr by) {
  xmlReplaceNode(old, by);
  xmlFreeNode(old);
}

inline std::string Content(xmlNodePtr n) {
  xmlChar* content = xmlNodeGetContent(n);
  std::string out = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return out;
}

using DocPtr = std::unique_ptr<xmlDoc, FreeDoc>;

// The templates of one folder, each parsed once, handed out as copies into the target document.
class BareTemplates {
 public:
  explicit BareTemplates(std::string folder) : folder_(std::move(folder)) {}

  xmlNodePtr copy(const std::string& name, xmlDocPtr into) {
    auto found = parsed_.find(name);
    if (found == parsed_.end()) {
      const std::string path = folder_ + "/" + name + ".xml";
      xmlDocPtr doc = BareRead(path);
      if (!doc) throw std::runtime_error("bare road: cannot parse " + path);
      DropBlankText(reinterpret_cast<xmlNodePtr>(doc));
      found = parsed_.emplace(name, DocPtr(doc)).first;
    }
    return xmlDocCopyNode(xmlDocGetRootElement(found->second.get()), into, 1);
  }

 private:
  std::string folder_;
  std::map<std::string, DocPtr> parsed_;
};

// A new state with its simulation block and the id, not yet in the process.
inline xmlNodePtr BareState(BareTemplates& templates, xmlDocPtr doc, int32_t id) {
  xmlNodePtr state = templates.copy("State", doc);
  Replace(Child(state, "Simulation"), templates.copy("SimulationState", doc));
  SetPlain(Child(state, "SttId"), Num(id));
  return state;
}

// A new activity with its simulation, monitoring and events (none for a final activity) and
// the id, not yet in the process.
inline xmlNodePtr BareActivity(BareTemplates& templates, xmlDocPtr doc, int32_t id, bool final = false) {
  xmlNodePtr activity = templates.copy(final ? "FinalActivity" : "Activity", doc);
  xmlNodePtr simulation = templates.copy("Simulation", doc);
  xmlAddChild(Child(simulation, "General"), templates.copy("Distributions", doc));
  xmlAddChild(Path(simulation, {"General", "Execution"}), templates.copy("Schedule", doc));
  xmlAddChild(Path(simulation, {"Cost", "Processing", "Duration"}), templates.copy("Distributions", doc));
  Replace(Child(activity, "Simulation"), simulation);
  xmlNodePtr deepView = Child(activity, "DeepView");
  xmlUnlinkNode(deepView);
  xmlFreeNode(deepView);
  xmlAddChild(activity, templates.copy("DeepView", doc));
  if (!final)
    for (const char* type : {"Init", "End", "Due"}) {
      xmlNodePtr event = templates.copy("Event", doc);
      WriteValue(Child(event, "Type"), type);
      xmlAddChild(Child(activity, "Events"), event);
    }
  SetPlain(Child(activity, "ActId"), Num(id));
  return activity;
}

}  // namespace bench
