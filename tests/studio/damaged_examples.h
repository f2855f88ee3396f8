#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "xml/keyed.h"
#include "xml/xml.h"

// Copies of the shipped example as other programs, hand edits or older releases leave such
// files: id counters that lag behind the ids in use, a refined activity whose sub-net is not its
// own, a link into a refined activity without a sub-net, and nets whose shapes stand for no model
// object. Each opens today; the tests and the random-edit harness edit them.
namespace studio_test {

struct DamagedExample {
  // Names the case.
  const char* name;
  void (*damage)(const xml::Document&);
  // What a case deletes in the root net: the shape of an entity id, or the link of a link id.
  bool deletesLink;
  int32_t id;
};

namespace damaged_detail {

inline xml::Node Need(const xml::Node& node, const std::string& what) {
  if (!node) throw std::runtime_error("the example has no " + what);
  return node;
}

inline xml::Node Nets(const xml::Document& d) {
  return Need(d.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets"), "Nets");
}

inline xml::Node Process(const xml::Document& d) {
  return Need(d.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess"), "BusinessProcess");
}

inline xml::Node NetOf(const xml::Document& d, int32_t netId) {
  return Need(xml::FindKeyed(Nets(d), "Net", "NetId", std::to_string(netId)), "net " + std::to_string(netId));
}

inline xml::Node EntityOf(const xml::Document& d, int32_t netId, int32_t entityId) {
  return Need(xml::FindKeyed(Need(NetOf(d, netId).selectSingleNode("Entities"), "Entities"), "Entity",
                             "EntityId", std::to_string(entityId)),
              "entity " + std::to_string(entityId));
}

inline void Set(const xml::Node& parent, const char* path, const std::string& value) {
  Need(parent.selectSingleNode(path), path).setText(value);
}

// The root net "Claims" holds the refined activity 7 without a sub-net, 5 whose sub-net is net 4,
// the state 1, the activity 12 and the note 8; net 6 "Other" is a second top net.
constexpr int32_t kRoot = 1;

}  // namespace damaged_detail

inline const std::vector<DamagedExample>& DamagedExamples() {
  using namespace damaged_detail;
  static const std::vector<DamagedExample> examples = {
      {"NetEntityCounterLags", [](const xml::Document& d) { Set(NetOf(d, kRoot), "LastEntityId", "1"); },
       false, 8},
      {"NetIdCounterLags",
       [](const xml::Document& d) { Set(d.asNode(), "/BPDefinition/KorvanBPGraph/LastNetId", "1"); }, false,
       13},
      {"ProcessCounterLags", [](const xml::Document& d) { Set(Process(d), "LastEntityId", "1"); }, false, 12},
      // The refined activity 7 names the other top net as its sub-net.
      {"SubNetOfAnotherNet", [](const xml::Document& d) { Set(EntityOf(d, kRoot, 7), "SubNetId", "6"); },
       false, 7},
      // The refined activity 7 names net 4, the sub-net of the refined activity 5 beside it.
      {"SubNetOfAnotherShape", [](const xml::Document& d) { Set(EntityOf(d, kRoot, 7), "SubNetId", "4"); },
       false, 7},
      // A link from the state 1 into the refined activity 7, which has no sub-net.
      {"LinkIntoRefinedWithoutSubNet",
       [](const xml::Document& d) {
         const xml::Node outLinks = Need(EntityOf(d, kRoot, 1).selectSingleNode("OutLinks"), "OutLinks");
         const xml::Node link = Need(outLinks.firstChild(), "link").cloneNode(true);
         Set(link, "LinkId", "41");
         Set(link, "EntityDstId", "7");
         outLinks.appendChild(link);
         Set(NetOf(d, kRoot), "LastEntityId", "41");
       },
       true, 41},
      // Shapes and links that stand for no model object: every model id on the nets is 0 and
      // the model holds no activity, state or sub-process.
      {"ShapesWithoutModelObjects",
       [](const xml::Document& d) {
         for (const char* path :
              {"Net/Entities/Entity/ActId", "Net/Entities/Entity/SttId", "Net/Entities/Entity/SubProId",
               "Net/Entities/Entity/OutLinks/Link/SttId", "Net/Entities/Entity/OutLinks/Link/ConditionId"})
           for (const xml::Node& id : Nets(d).selectNodes(path)) id.setText("0");
         for (const char* container : {"Activities", "States", "SubProcesses"})
           for (const xml::Node& item : Need(Process(d).selectSingleNode(container), container).childNodes())
             item.parentNode().removeChild(item);
       },
       false, 9},
  };
  return examples;
}

}  // namespace studio_test
