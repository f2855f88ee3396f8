#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

namespace diagram {
class FlowDiagram;
}

namespace replay {

// One net of a process definition as the trace viewer shows it: draws the net's shapes and
// links onto the flow-diagram control, with the texts in the viewer's language, and answers the
// few questions the trace engine asks about the net. It only reads the XML and keeps nothing
// between calls. Errors leave with the operation's location appended (" cNet.Draw() ").
class cNet {
 public:
  // Adds every shape of the net in the order of `Properties/Index` (1 to the number of
  // entities; a missing index raises 91), then every link, deselects everything and gives the
  // shapes the pictures of the net's picture store, read into the hidden control
  // `pAddflowGraficos`, which ends empty. The pictures are a best effort: a store that does not
  // load leaves the shapes without pictures. A net without entities draws nothing.
  void Draw(diagram::FlowDiagram& pAddflow, const xml::Node& pNet, diagram::FlowDiagram& pAddflowGraficos,
            const std::string& pLanguageId = "", bool pUseDiagramSettings = false) const;
  int32_t GetId(const xml::Node& pNet) const;
  int32_t GetNetBackColor(const xml::Node& pNet) const;
  int32_t GetNetZoomValue(const xml::Node& pNet) const;
  // 0 for a top net.
  int32_t GetParentNetId(const xml::Node& pNet) const;
  // The `SubNetId` of the entity the node key names, asked through the shape of `pEntityType`.
  int32_t EntityGetSubNetId(const xml::Node& pNet, const std::string& pEntityKey,
                            const std::string& pEntityType) const;
};

// Whether entities of the `Type` text are drawn: every shape kind of the net library, the final
// activity included; "Group" and unknown texts are not.
bool IsDrawnKind(const std::string& pType);

}  // namespace replay
