#pragma once

// Builds generated nets through the net object, as a user would on the control: shapes of every
// kind in rows, as many links as shapes (one link in three with two bend points) and a picture on
// one shape in ten. Shared by the benchmarks that need a large net.

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config_folder.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace bench {

constexpr int kBendEvery = 3;
constexpr int kPictureEvery = 10;
constexpr size_t kPictureBytes = 1500;
constexpr int kPerRow = 40;

inline const char* const kKinds[] = {"Activity",         "State",      "Activity",
                                     "External_Process", "Subprocess", "Initial_Activity",
                                     "FinalActivity",    "Note",       "Refined_Activity"};

inline std::string Key(int id) { return "K|" + std::to_string(id); }

struct Paths {
  std::string net = prefs::DataFolder() + "/templates/Net";
  std::string entities = prefs::DataFolder() + "/templates/Entities/Petri";
};

inline xml::Node DocumentLanguages() {
  xml::Document doc;
  doc.loadXML(
      "<Languages><Language><LanguageId>English</LanguageId><Default>1</Default></Language>"
      "<Language><LanguageId>Spanish</LanguageId><Default>0</Default></Language></Languages>");
  return doc.documentElement();
}

inline diagram::Picture MakePicture(int id) {
  std::vector<uint8_t> bytes(kPictureBytes);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(id * 13 + i * 7);
  return diagram::Picture::FromBytes(std::move(bytes));
}

// A net element with the given id and `shapes` shapes, saved from the control into the element.
inline xml::Node BuildNet(int shapes, const Paths& paths, int32_t netId = 1) {
  cNet net;
  xml::Node element = net.Create(paths.net, netId);
  diagram::FlowDiagram flow;
  xml::Node languages = DocumentLanguages();
  for (int i = 0; i < shapes; ++i)
    net.AddEntity(element, 80.0f + 160 * (i % kPerRow), 60.0f + 120 * (i / kPerRow), flow,
                  kKinds[i % std::size(kKinds)], paths.entities, languages);
  for (int i = 1; i <= shapes; ++i) {
    net.AddLink(element, Key(i), Key(i % shapes + 1), flow, paths.entities);
    if (i % kBendEvery == 0) {
      diagram::LinkPoints& points = flow.findLink(Key(shapes + i))->ExtraPoints();
      points.Add(points.Item(0).X + 30, points.Item(0).Y + 50);
      points.Add(points.Item(1).X - 30, points.Item(1).Y + 50);
    }
  }
  for (int i = 1; i <= shapes; i += kPictureEvery) flow.nodes().Item(Key(i)).setPicture(MakePicture(i));
  net.SaveChanges(element, flow, paths.entities);
  return element;
}

// The shipped example named `file`, its nets replaced by `net` alone, the root net.
inline xml::Document ExampleWithNet(const xml::Node& net, const std::string& file) {
  xml::Document doc;
  if (!doc.load(prefs::DataFolder() + "/examples/Claims.wfz"))
    throw std::runtime_error("the example does not load: " + doc.parseError().reason);
  xml::WriteValue(doc.selectSingleNode("/BPDefinition/Properties/FileName"), file);
  const xml::Node nets = doc.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets");
  while (xml::Node child = nets.firstChild()) nets.removeChild(child);
  net.selectSingleNode("NetParentId").setText("0");
  nets.appendChild(net);
  doc.selectSingleNode("/BPDefinition/KorvanBPGraph/LastNetId").setText("1");
  return doc;
}

// The shipped example with its nets replaced by `nets` generated ones of `shapesPerNet` shapes
// each, the first the root and the others its sub-nets, written to `file`.
inline void WriteNetsDocument(int nets, int shapesPerNet, const std::string& file) {
  xml::Document doc;
  if (!doc.load(prefs::DataFolder() + "/examples/Claims.wfz"))
    throw std::runtime_error("the example does not load: " + doc.parseError().reason);
  xml::WriteValue(doc.selectSingleNode("/BPDefinition/Properties/FileName"), file);
  const xml::Node netsNode = doc.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets");
  for (const xml::Node& net : netsNode.selectNodes("Net")) netsNode.removeChild(net);
  const Paths paths;
  for (int id = 1; id <= nets; ++id) {
    const xml::Node net = BuildNet(shapesPerNet, paths, id);
    xml::WriteValue(net.selectSingleNode("NetParentId"), id == 1 ? "0" : "1");
    xml::WriteValue(net.selectSingleNode("Description"), "Net " + std::to_string(id));
    netsNode.appendChild(net);
  }
  doc.save(file);
}

}  // namespace bench
