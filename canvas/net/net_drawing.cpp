// The net object's drawing of a whole net onto the control and its saving back into the XML.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "com/convert.h"
#include "com/location.h"
#include "diagram/diagram_file.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "net/diagram_changes.h"
#include "net/drawable_net.h"
#include "net/entity_order.h"
#include "net/net_values.h"
#include "shapes/cEntityGraphic.h"
#include "xml/base64.h"
#include "xml/keyed.h"

using com::WithLocation;
using VireoCanvas::DrawableNet;
using VireoCanvas::DrawingIndex;
using VireoCanvas::Field;
using VireoCanvas::ReadText;

namespace {

// The entities in drawing order: ascending `Index`, equal values in document order, and those
// without a number last, in document order.
std::vector<xml::Node> ByDrawingIndex(const std::vector<xml::Node>& entities) {
  // Each index is read once here, so the sort compares plain numbers instead of going back to the
  // XML for every comparison.
  std::vector<std::pair<std::optional<int32_t>, xml::Node>> keyed;
  keyed.reserve(entities.size());
  for (const xml::Node& entity : entities) keyed.emplace_back(DrawingIndex(entity), entity);
  // Stability is what keeps document order among equals: indexes 3, none, 1, 3 come out as 1,
  // first 3, second 3, none.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    // A missing index sorts after any number, and two missing ones count as equal. The test also
    // guards the dereferences below, which need both values present.
    if (!a.first || !b.first) return a.first.has_value() && !b.first.has_value();
    return *a.first < *b.first;
  });
  std::vector<xml::Node> ordered;
  ordered.reserve(keyed.size());
  // The index has done its work once the pairs are sorted; only the entity is moved on, which
  // leaves `keyed` spent.
  for (auto& [index, entity] : keyed) ordered.push_back(std::move(entity));
  return ordered;
}

}  // namespace

// An empty store changes nothing and leaves `store` untouched.
void VireoCanvas::RestorePictures(const xml::Node& net, diagram::FlowDiagram& shown,
                                  diagram::FlowDiagram& store) {
  std::vector<uint8_t> bytes = Field(net, "Properties/Graphic").nodeTypedValue();
  if (bytes.empty()) return;
  store.loadBytes(bytes);
  // Nodes are matched by key, not by position. A shown node without a counterpart in the store
  // keeps the picture it has.
  for (diagram::FlowNode& node : shown.nodes())
    if (const diagram::FlowNode* stored = store.nodes().find(node.Key())) node.setPicture(stored->Picture());
  // The store only carries the pictures across, so it is emptied once they are set; `stored`
  // points into it and must not be used after this.
  store.nodes().Clear();
}

// Differs from ReDraw only in sorting the entities by their `Index` first, so the XML may list
// them in any order.
void cNet::Draw(diagram::FlowDiagram& pAddflow, const xml::Node& pNet, diagram::FlowDiagram& pAddflowGraficos,
                bool pUseDiagramSettings) const {
  WithLocation(" cNet.Draw() ", [&] {
    const DrawableNet drawable(pNet);
    std::vector<xml::Node> entities = xml::ChildElements(Field(pNet, "Entities"), "Entity");
    drawEntities(pAddflow, pNet, pAddflowGraficos, ByDrawingIndex(entities), pUseDiagramSettings);
  });
}

// Takes the entities as they stand in the document and never looks at `Index`. This matches the
// drawing order once saveShapes has put the entities in the order drawn.
void cNet::ReDraw(diagram::FlowDiagram& pAddflow, const xml::Node& pNet,
                  diagram::FlowDiagram& pAddflowGraficos, bool pUseDiagramSettings) const {
  WithLocation(" cNet.ReDraw() ", [&] {
    const DrawableNet drawable(pNet);
    std::vector<xml::Node> entities = xml::ChildElements(Field(pNet, "Entities"), "Entity");
    drawEntities(pAddflow, pNet, pAddflowGraficos, entities, pUseDiagramSettings);
  });
}

void cNet::drawEntities(diagram::FlowDiagram& pAddflow, const xml::Node& pNet,
                        diagram::FlowDiagram& pAddflowGraficos, const std::vector<xml::Node>& entities,
                        bool pUseDiagramSettings) const {
  // A net without entities stops here, so neither the selection nor the picture store is touched.
  if (entities.empty()) return;
  for (const xml::Node& entity : entities)
    shapeOf(ReadText(entity, "Type"))->Draw(pAddflow, entity, pUseDiagramSettings);
  // Links wait for a second pass because a link may lead to an entity later in the list: with
  // entities 1 and 2 and a link from 1 to 2, the node of 2 must exist first.
  for (const xml::Node& entity : entities)
    shapeOf(ReadText(entity, "Type"))->DrawLinks(pAddflow, entity, pUseDiagramSettings);
  pAddflow.deselectAll();
  // Pictures come last, since they are set on nodes that the first pass has put on the control.
  VireoCanvas::RestorePictures(pNet, pAddflow, pAddflowGraficos);
}

// Writes the full state: view settings, the encoded diagram, then the entities.
void cNet::SaveChanges(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                       const std::string& pEntitiesPatternPath) const {
  WithLocation(" cNet.SaveChanges() ", [&] {
    saveViewSettings(pNet, pAddflow);
    SaveGraphic(pNet, pAddflow);
    saveShapes(pNet, pAddflow, pEntitiesPatternPath);
  });
}

// Unlike SaveChanges, this does not write the encoded diagram, and it resets the change record.
void cNet::SaveDrawnNet(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                        const std::string& pEntitiesPatternPath, VireoCanvas::DiagramChanges& pChanges) const {
  WithLocation(" cNet.SaveChanges() ", [&] {
    saveViewSettings(pNet, pAddflow);
    saveShapes(pNet, pAddflow, pEntitiesPatternPath);
    // The record is reset only after both saves have returned, so an error raised by either leaves
    // it as it was.
    pChanges.forget();
    // The entities stand in the order the net was drawn in, whatever order its file gave them.
    pChanges.ordered();
  });
}

void cNet::saveShapes(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow,
                      const std::string& pEntitiesPatternPath) const {
  const DrawableNet drawable(pNet);
  // The reordering must precede the loop, whose list of entities is taken from the net afterwards
  // and so follows the drawn order.
  VireoCanvas::OrderEntitiesAsDrawn(pNet, pAddflow);
  for (const xml::Node& entity : xml::ChildElements(Field(pNet, "Entities"), "Entity"))
    shapeOf(ReadText(entity, "Type"))->SaveChanges(entity, pAddflow, pEntitiesPatternPath);
}

// Grid size and zoom are each stored as one number, taken from the control's horizontal value.
void cNet::saveViewSettings(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow) const {
  xml::Node properties = Field(pNet, "Properties");
  VireoCanvas::WriteColour(properties, "BackColor", pAddflow.BackColor());
  VireoCanvas::WriteColour(properties, "GridColor", pAddflow.GridColor());
  VireoCanvas::WriteNumber(properties, "GridSize", pAddflow.xGrid());
  VireoCanvas::WriteNumber(properties, "GridStyle", pAddflow.GridStyle());
  VireoCanvas::WriteNumber(properties, "ZoomLevel", pAddflow.xZoom());
  VireoCanvas::WriteTruth(properties, "ShowGrid", pAddflow.ShowGrid());
  VireoCanvas::WriteTruth(properties, "SnapToGrid", pAddflow.SnapToGrid());
}

void cNet::SaveGraphic(const xml::Node& pNet, const diagram::FlowDiagram& pAddflow) const {
  WithLocation(" cNet.SaveGraphic() ", [&] {
    // The bytes of the diagram's text, encoded straight from it as a bin.base64 value is.
    const std::string text = diagram::WriteDiagram(pAddflow);
    xml::Node graphic = Field(pNet, "Properties/Graphic");
    graphic.setDataType("bin.base64");
    // The encoder is given a view of the bytes in `text`, not a copy, so `text` has to live until
    // the call returns.
    graphic.setText(xml::EncodeBase64({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
  });
}
