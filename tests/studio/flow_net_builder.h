#pragma once

// A process net of any size as an analyst draws one, for the layout tests and the layout
// benchmark: the shapes in blocks of five, each block one shape that splits into two branches of
// two shapes, which join again in the first shape of the next block. No link runs back, so the
// net has no cycle. The shapes start in rows, kinds and sizes mixed.

#include <stdexcept>
#include <string>

#include "config_folder.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace studio_test {

inline std::string FlowNetKey(int index) { return "K|" + std::to_string(index + 1); }

// The links of the net: from shape `from` to shape `to`, both counted from 0.
template <class AddLink>
void ForEachFlowLink(int shapes, AddLink add) {
  for (int i = 1; i < shapes; ++i) {
    switch (i % 5) {
      case 1:
        add(i - 1, i);
        break;
      case 0:
        add(i - 1, i);
        add(i - 2, i);
        break;
      default:
        add(i - 2, i);
    }
  }
}

// The net element of `shapes` shapes, drawn onto `flow` through the net object and saved into
// the element from it.
inline xml::Node DrawFlowNet(int shapes, diagram::FlowDiagram& flow) {
  const std::string entities = prefs::DataFolder() + "/templates/Entities/Petri";
  static const char* const kinds[] = {"Activity", "State", "Activity", "External_Process", "Subprocess"};
  cNet net;
  xml::Node element = net.Create(prefs::DataFolder() + "/templates/Net", 1);
  xml::Document languages;
  languages.loadXML(
      "<Languages><Language><LanguageId>English</LanguageId><Default>1</Default></Language></Languages>");
  for (int i = 0; i < shapes; ++i)
    net.AddEntity(element, 80.0f + 170 * float(i % 30), 60.0f + 130 * float(i / 30), flow, kinds[i % 5],
                  entities, languages.documentElement());
  ForEachFlowLink(shapes, [&](int from, int to) {
    net.AddLink(element, FlowNetKey(from), FlowNetKey(to), flow, entities);
  });
  net.SaveChanges(element, flow, entities);
  return element;
}

// The shipped example with its nets replaced by one generated root net of `shapes` shapes.
inline xml::Document FlowNetDocument(int shapes) {
  diagram::FlowDiagram flow;
  const xml::Node element = DrawFlowNet(shapes, flow);
  xml::Document doc;
  if (!doc.load(prefs::DataFolder() + "/examples/Claims.wfz"))
    throw std::runtime_error("the example does not load: " + doc.parseError().reason);
  const xml::Node nets = doc.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets");
  while (xml::Node child = nets.firstChild()) nets.removeChild(child);
  xml::WriteValue(element.selectSingleNode("NetParentId"), "0");
  nets.appendChild(element);
  xml::WriteValue(doc.selectSingleNode("/BPDefinition/KorvanBPGraph/LastNetId"), "1");
  return doc;
}

}  // namespace studio_test
