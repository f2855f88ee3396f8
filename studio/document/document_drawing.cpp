// The drawing tools of a document: the tool chosen on the main window's palette, the pointer it
// shows, and the shape a left press on the diagram then creates with everything its kind brings:
// its model objects, the sub-net of a refined activity, the profile rights of an organisational
// frame, and its undo step.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "General.h"
#include "VireoHerald.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cEntities.h"
#include "cEntity.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "cRight.h"
#include "cRights.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "diagram/geometry.h"
#include "document_window.h"
#include "model_ids.h"
#include "net/cNet.h"
#include "net/net_lookup.h"
#include "node_wrapper.h"

namespace {

constexpr const char* kPointerTool = "ID_Mouse";
constexpr const char* kLinkTool = "ID_Link";
constexpr const char* kLockTool = "ID_Lock_UnlockDrawing";
constexpr const char* kFrameKind = "Organizational_Frame";
// The button code of the diagram's mouse events for the left button.
constexpr int16_t kLeftButton = 1;

// What a new shape brings besides its entity in the net.
enum class Brings {
  ModelObject,  // its process-model objects
  Nothing,
  Rights,  // sent behind the other shapes; every profile gets a right on it
  SubNet,  // a sub-net of its own; the undo history restarts
};

struct DrawingTool {
  std::string_view toolId;
  const char* kind;
  Brings brings;
};

constexpr DrawingTool kDrawingTools[] = {
    {"ID_Activity", "Activity", Brings::ModelObject},
    {"ID_FinalActivity", "FinalActivity", Brings::ModelObject},
    {"ID_Subprocess", "Subprocess", Brings::ModelObject},
    {"ID_State", "State", Brings::ModelObject},
    {"ID_ExternalProcess", "External_Process", Brings::ModelObject},
    {"ID_InitialActivity", "Initial_Activity", Brings::ModelObject},
    {"ID_FreeEntity", "FreeEntity", Brings::Nothing},
    {"ID_Note", "Note", Brings::Nothing},
    {"ID_OrganizationalFrame", kFrameKind, Brings::Rights},
    {"ID_RefinedActivity", "Refined_Activity", Brings::SubNet},
};

const DrawingTool* DrawingToolOf(const std::string& pToolId) {
  for (const DrawingTool& tool : kDrawingTools)
    if (tool.toolId == pToolId) return &tool;
  return nullptr;
}

}  // namespace

void cDocument::DiagramToolClick(const std::string& pToolId, bool pPressed) {
  com::WithLocation(" cDocument.DiagramToolClick() ", [&] {
    if (pToolId == kLockTool) {
      drawingLocked_ = pPressed;
      return;
    }
    currentTool_ = pToolId;
    if (pToolId == kPointerTool) {
      ShowPointerMode();
      return;
    }
    diagram::FlowDiagram& flow = Window().Diagram();
    if (pToolId == kLinkTool) {
      // Links are drawn by dragging from one shape to another until another tool is chosen.
      Window().SetDiagramPointer(VireoStudio::DiagramPointer::Link);
      isDrawing_ = false;
      flow.setCanDraw(true);
      flow.setLinkDrawing(true);
      return;
    }
    Window().SetDiagramPointer(VireoStudio::DiagramPointer::Entity);
    isDrawing_ = true;
    flow.setLinkDrawing(false);
    flow.setCanDraw(false);
  });
}

void cDocument::CancelDrawing() {
  com::WithLocation(" cDocument.CancelDrawing() ", [&] { EndDrawing(); });
}

void cDocument::EndDrawing() {
  ShowPointerMode();
  notifier_.ChangeStatusTool(kPointerTool, true);
}

void cDocument::ShowPointerMode() {
  Window().SetDiagramPointer(VireoStudio::DiagramPointer::Default);
  isDrawing_ = false;
  Window().Diagram().setLinkDrawing(false);
  Window().Diagram().setCanDraw(true);
}

diagram::Point cDocument::DiagramPoint(float pX, float pY) const {
  const diagram::FlowDiagram& flow = Window().Diagram();
  const double x = double(pX) * 100 / std::max(1, flow.xZoom()) + flow.xScroll();
  const double y = double(pY) * 100 / std::max(1, flow.yZoom()) + flow.yScroll();
  // Worked in double precision, kept in single precision, as the events carry it.
  return {static_cast<float>(x), static_cast<float>(y)};
}

void cDocument::CreateEntityByDrawing(float pX, float pY, const std::string& pEntitiesPatternPath) {
  Window().Diagram().deselectAll();
  const diagram::Point at = DiagramPoint(pX, pY);
  if (DrawingToolOf(currentTool_))
    AddDrawnEntity(static_cast<float>(at.X), static_cast<float>(at.Y), pEntitiesPatternPath);
  if (!drawingLocked_) EndDrawing();
}

void cDocument::AddDrawnEntity(float pX, float pY, const std::string& pEntitiesPatternPath) {
  const DrawingTool& tool = *DrawingToolOf(currentTool_);
  diagram::FlowDiagram& flow = Window().Diagram();
  const cNet net;
  const DrawnAdditions before(dom_, *process_, net.RaiseLastEntityId(net_));
  // A new shape is named in the interface's language, its kind's English name without one.
  net.AddEntity(
      net_, pX, pY, flow, tool.kind, pEntitiesPatternPath, GetLanguagesAvailablesforDoc(), false,
      VireoStudio::General::LanguageText("Document", std::string("NewShape") + tool.kind, std::string()));
  if (!flow.SelectedNode()) com::Raise(com::kObjectNotSet);
  diagram::FlowNode& shape = *flow.SelectedNode();
  try {
    TakeDrawnEntity(net, shape);
  } catch (...) {
    // A shape whose model objects or sub-net are missing would break the document: it goes,
    // with whatever it had brought along.
    if (const xml::Node entity = VireoCanvas::EntityById(net_, net.GetLastEntityId(net_)))
      entity.parentNode().removeChild(entity);
    const bool netAdded = before.TakeBack(dom_, *process_, net.GetId(net_), net.GetLastEntityId(net_));
    net.SetLastEntityId(net_, before.entityId);
    flow.remove({&shape}, {});
    if (netAdded)
      VireoStudio::General::LoggingErrors(" cDocument.CreateEntityByDrawing() ",
                                          [&] { Window().RefreshNets(nets_, currentNetId_); });
    throw;
  }
  changed_ = true;
}

cDocument::DrawnAdditions::DrawnAdditions(const xml::Document& pDom, cBusinessProcess& pProcess,
                                          int32_t pEntityId)
    : entityId(pEntityId),
      modelId(VireoStudio::ModelIds::RaiseLastEntityId(pProcess)),
      netId(VireoStudio::ModelIds::RaiseLastNetId(pDom)) {}

bool cDocument::DrawnAdditions::TakeBack(const xml::Document& pDom, cBusinessProcess& pProcess,
                                         int32_t pNetId, int32_t pShapeId) const {
  const auto above = [](const xml::Node& pItem, const char* pId, int32_t pLast) {
    const xml::Node id = pItem.selectSingleNode(pId);
    try {
      return id && com::ToLong(id.text()) > pLast;
    } catch (const com::ComError&) {
      return false;
    }
  };
  const auto removeWhere = [](const xml::Node& pFrom, const char* pPath, const auto& pTaken) {
    for (const xml::Node& item : pFrom.selectNodes(pPath))
      if (pTaken(item)) item.parentNode().removeChild(item);
  };
  const xml::Node process = pProcess.GetBPXml();
  for (const auto& [path, id] :
       {std::pair{"Activities/Activity", "ActId"}, std::pair{"States/State", "SttId"},
        std::pair{"SubProcesses/SubProcess", "SubProId"}})
    removeWhere(process, path, [&](const xml::Node& item) { return above(item, id, modelId); });
  pProcess.SetLastEntityId(modelId);
  const std::string netText = com::ToText(pNetId), shapeText = com::ToText(pShapeId);
  removeWhere(process, "Profiles/Profile/Entities/Entity", [&](const xml::Node& item) {
    const xml::Node net = item.selectSingleNode("NetId"), shape = item.selectSingleNode("EntityId");
    return net && shape && net.text() == netText && shape.text() == shapeText;
  });
  bool netAdded = false;
  removeWhere(pDom.asNode(), "/BPDefinition/KorvanBPGraph/Nets/Net", [&](const xml::Node& item) {
    const bool added = above(item, "NetId", netId);
    netAdded = netAdded || added;
    return added;
  });
  VireoStudio::ModelIds::SetLastNetId(pDom, netId);
  return netAdded;
}

void cDocument::TakeDrawnEntity(const cNet& pNet, diagram::FlowNode& pShape) {
  const DrawingTool& tool = *DrawingToolOf(currentTool_);
  switch (tool.brings) {
    case Brings::ModelObject:
      AddEntityToBusinessProcess(net_, pShape.Key(), tool.kind);
      break;
    case Brings::Nothing:
      break;
    case Brings::Rights:
      pShape.zOrder(diagram::kZOrderBack);
      SetPermisosOrgFrame(pNet);
      break;
    case Brings::SubNet: {
      int32_t subNetId = 0;
      AddNet(dom_, currentNetId_, com::Trim(pShape.Text()), subNetId);
      pNet.EntitySetSubNetId(net_, pShape.Key(), pShape.Tag(), subNetId);
      Window().RefreshNets(nets_, currentNetId_);
      // The shape and its sub-net are one undo step.
      break;
    }
  }
  SaveNet();
}

void cDocument::SetPermisosOrgFrame(const cNet& pNet) {
  const std::shared_ptr<cProfiles> profiles = model::Need(process_).GetProfiles();
  if (!profiles) return;
  for (const std::shared_ptr<cProfile>& profile : profiles->GetProfilesAsCollection()) {
    cEntities& entities = model::Need(profile->GetEntities());
    const int32_t netId = pNet.GetId(net_);
    const int32_t entityId = pNet.GetLastEntityId(net_);
    const int32_t subNetId =
        pNet.EntityGetSubNetId(net_, VireoStudio::General::MakeKey(entityId), kFrameKind);
    if (entities.ExistEntity(netId, entityId)) continue;
    auto entity = std::make_shared<cEntity>();
    entity->Create();
    entity->SetEntityId(entityId);
    entity->SetSubNetId(subNetId);
    entity->SetNetId(netId);
    entity->SetType(kFrameKind);
    auto right = std::make_shared<cRight>();
    right->Create();
    right->SetType("ViewInTrace");
    model::Need(entity->GetRights()).AddRight(right);
    // The list keeps a copy of the entity, so the right goes in first.
    entities.AddEntity(entity);
  }
}

void cDocument::AddFlow_MouseDown(int16_t pButton, int16_t, float pX, float pY) {
  VireoStudio::General::ReportingErrors(" cDocument.AddFlow_MouseDown() ", [&] {
    lastPress_ = DiagramPoint(pX, pY);
    if (pButton != kLeftButton || AssigningActivity || !isDrawing_) return;
    CreateEntityByDrawing(pX, pY, EntitiesPatternPath());
  });
}
