#include "cNet.h"

#include "General.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "net/net_values.h"
#include "net/shape_factory.h"
#include "xml/keyed.h"

namespace replay {

using com::WithLocation;
using VireoCanvas::Field;
using VireoCanvas::ReadText;

namespace {

// The entities in drawing order: the one of each `Index` from 1 to their number.
std::vector<xml::Node> ByIndex(const xml::Node& entities) {
  std::vector<xml::Node> ordered;
  size_t count = xml::ChildElements(entities, "Entity").size();
  for (size_t i = 1; i <= count; ++i) {
    std::string index = std::to_string(i);
    ordered.push_back(VireoCanvas::NeedNode(xml::FindKeyed(entities, "Entity", "Properties/Index", index)));
  }
  return ordered;
}

// The shape kind of the entity; raises 91 for a kind that is not drawn.
std::string DrawnKind(const xml::Node& entity) {
  std::string type = ReadText(entity, "Type");
  if (!IsDrawnKind(type)) com::Raise(com::kObjectNotSet);
  return type;
}

// Gives the shown nodes the pictures of the nodes of the same key in the picture store. Every
// step that fails is passed over, so a damaged store only costs pictures.
void RestorePictures(const xml::Node& net, diagram::FlowDiagram& shown, diagram::FlowDiagram& store) {
  std::vector<uint8_t> bytes = Field(net, "Properties/Graphic").nodeTypedValue();
  if (bytes.empty()) return;
  try {
    store.loadBytes(bytes);
  } catch (const std::exception&) {
    return;
  }
  for (diagram::FlowNode& node : shown.nodes())
    if (const diagram::FlowNode* stored = store.nodes().find(node.Key())) node.setPicture(stored->Picture());
  store.nodes().Clear();
}

}  // namespace

bool IsDrawnKind(const std::string& pType) {
  for (const VireoCanvas::ShapeFactoryEntry& entry : VireoCanvas::ShapeFactoryTable())
    if (entry.kind == pType) return entry.make != nullptr;
  return false;
}

void cNet::Draw(diagram::FlowDiagram& pAddflow, const xml::Node& pNet, diagram::FlowDiagram& pAddflowGraficos,
                const std::string& pLanguageId, bool) const {
  WithLocation(" cNet.Draw() ", [&] {
    xml::Node entities = Field(pNet, "Entities");
    if (xml::ChildElements(entities, "Entity").empty()) return;
    std::vector<xml::Node> ordered = ByIndex(entities);
    for (const xml::Node& entity : ordered)
      General::gEntityDraw(DrawnKind(entity), pAddflow, entity, pLanguageId);
    for (const xml::Node& entity : ordered) {
      DrawnKind(entity);
      General::gEntityDrawLinks(pAddflow, entity, pLanguageId);
    }
    pAddflow.deselectAll();
    RestorePictures(pNet, pAddflow, pAddflowGraficos);
  });
}

int32_t cNet::GetId(const xml::Node& pNet) const { return ::cNet().GetId(pNet); }

int32_t cNet::GetNetBackColor(const xml::Node& pNet) const { return ::cNet().GetNetBackColor(pNet); }

int32_t cNet::GetNetZoomValue(const xml::Node& pNet) const { return ::cNet().GetNetZoomValue(pNet); }

int32_t cNet::GetParentNetId(const xml::Node& pNet) const { return ::cNet().GetParentNetId(pNet); }

int32_t cNet::EntityGetSubNetId(const xml::Node& pNet, const std::string& pEntityKey,
                                const std::string& pEntityType) const {
  return ::cNet().EntityGetSubNetId(pNet, pEntityKey, pEntityType);
}

}  // namespace replay
