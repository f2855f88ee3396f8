// The net object's renaming and display defaults: new texts for shapes and links, carried to
// every shape or link of the document that stands for the same process element, the titles of
// sub-nets, the show-text switch and a kind's default look. A description block handed in
// without a default language is refused before anything changes; a link given a block without
// any language keeps its own texts.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "VireoNodeXMLTypes.h"
#include "cCustomize.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cNet.h"
#include "net/description_text.h"
#include "net/net_lookup.h"
#include "net/net_values.h"
#include "shapes/cEntityGraphic.h"
#include "xml/keyed.h"

using com::WithLocation;
using VireoCanvas::BlockDefaultText;
using VireoCanvas::EntityOfKey;
using VireoCanvas::Field;
using VireoCanvas::NeedNode;
using VireoCanvas::NumberOrNone;
using VireoCanvas::ReadNumber;
using VireoCanvas::ReadText;
using VireoCanvas::General::gIdFromKey;

namespace {

constexpr std::string_view kSubprocess = "Subprocess";
constexpr std::string_view kState = "State";
constexpr std::string_view kTitleEntity = "TitleEntity";
constexpr std::string_view kInputEntity = "InputEntity";
constexpr std::string_view kOutputEntity = "OutputEntity";

bool IsConnector(const std::string& type) { return type == kInputEntity || type == kOutputEntity; }

// The shape that a connector of a sub-net stands for: the entity its `EntityParentId` names in
// the parent net, followed out through the connectors of the nets in between. Null when the way
// out cannot be followed: a parent net or entity missing, or nets that are their own parents
// (the way then climbs more nets than the document has).
xml::Node ShapeBehind(const xml::Node& nets, xml::Node connector) {
  const size_t netCount = nets.selectNodes("Net").size();
  for (size_t climbed = 0; climbed <= netCount; ++climbed) {
    if (!IsConnector(ReadText(connector, "Type"))) return connector;
    const std::optional<int32_t> parentNetId =
        NumberOrNone(connector.parentNode().parentNode(), "NetParentId");
    const std::optional<int32_t> parentId = NumberOrNone(connector, "EntityParentId");
    const xml::Node parentNet = parentNetId ? VireoCanvas::NetById(nets, *parentNetId) : xml::Node();
    if (!parentId || !parentNet || !parentNet.selectSingleNode("Entities")) return xml::Node();
    connector = VireoCanvas::EntityById(parentNet, *parentId);
    if (!connector) return connector;
  }
  return xml::Node();
}

// Every entity, in every net, other than `pRenamed`, that stands for the same sub-process or
// state as it: the other shapes of its kind `pKind` whose keys all match, and the connectors of
// sub-nets whose keys match and that stand for one of those shapes (or whose way out cannot be
// followed). Other entities carrying the same ids (an activity of the sub-process, a connector
// standing for one) keep their own texts.
std::vector<xml::Node> ShapesStandingFor(const xml::Node& nets, const xml::Node& pRenamed,
                                         std::string_view pKind, std::initializer_list<xml::Key> keys) {
  std::vector<xml::Node> found;
  for (xml::Node& entity : xml::SelectKeyedAtPath(nets, "Net/Entities/Entity", keys)) {
    if (entity == pRenamed) continue;
    const xml::Node type = entity.selectSingleNode("Type");
    if (!type) continue;
    const std::string kind = type.text();
    if (kind == pKind) {
      found.push_back(std::move(entity));
    } else if (IsConnector(kind)) {
      const xml::Node behind = ShapeBehind(nets, entity);
      if (!behind || ReadText(behind, "Type") == pKind) found.push_back(std::move(entity));
    }
  }
  return found;
}

}  // namespace

void cNet::ChangeTitleSubNet(const xml::Node& pNet, const xml::Node& pNodeText) const {
  WithLocation(" cNet.ChangeTitleSubNet() ", [&] {
    std::string text = BlockDefaultText(pNodeText);
    xml::Node description = Field(pNet, "Description");
    xml::Node title = NeedNode(xml::FindKeyed(Field(pNet, "Entities"), "Entity", "Type", kTitleEntity));
    if (xml::Node first = description.firstChild()) {
      first.setText(text);
    } else {
      xml::Node section = cCustomize().GetNewNode(VireoNodeCDATA);
      section.setText(text);
      description.appendChild(section);
    }
    shapeOf(std::string(kTitleEntity))->ChangeDescription(title, pNodeText.cloneNode(true), nullptr);
  });
}

void cNet::ChangeEntityText(const xml::Node& pNets, const xml::Node& pNet, diagram::FlowDiagram& pAddflow,
                            const xml::Node& pTextXML) const {
  WithLocation(" cNet.ChangeEntityText() ", [&] {
    BlockDefaultText(pTextXML);
    // An entity of the net shown shows its new text on the diagram too.
    auto retext = [&](const std::vector<xml::Node>& entities) {
      for (const xml::Node& entity : entities) {
        const bool shown = entity.parentNode().parentNode() == pNet;
        diagram::FlowNode* node =
            shown ? pAddflow.nodes().find(VireoCanvas::General::gKeyFromId(ReadNumber(entity, "EntityId")))
                  : nullptr;
        shapeOf(ReadText(entity, "Type"))->ChangeDescription(entity, pTextXML.cloneNode(true), node);
      }
    };
    for (diagram::FlowNode* node : pAddflow.SelNodes()) {
      xml::Node entity = EntityOfKey(pNet, node->Key());
      std::unique_ptr<cEntityGraphic> shape = shapeOf(node->Tag());
      if (shape->ChangeDescription(entity, pTextXML.cloneNode(true), node)) {
        int32_t subNetId = EntityGetSubNetId(pNet, node->Key(), node->Tag());
        if (subNetId != 0)
          ChangeTitleSubNet(NeedNode(VireoCanvas::NetById(pNets, subNetId)), pTextXML.cloneNode(true));
      }
      if (node->Tag() == kSubprocess) {
        std::string id = com::ToText(shape->GetSubProId(entity));
        retext(ShapesStandingFor(pNets, entity, kSubprocess,
                                 {{"SubProId", id}, {"SttId", "0"}, {"ActId", "0"}}));
      } else if (node->Tag() == kState) {
        std::string id = com::ToText(shape->GetStateId(entity));
        retext(ShapesStandingFor(pNets, entity, kState, {{"SttId", id}}));
      }
    }
  });
}

void cNet::ChangeLinkText(const xml::Node& pNets, const xml::Node& pNet, const xml::Node& pTextXML,
                          int32_t pSttId, int32_t pConditionId, diagram::FlowLink* pLinkFlow) const {
  WithLocation(" cNet.ChangeLinkText() ", [&] {
    if (!VireoCanvas::BlockIsEmpty(pTextXML)) BlockDefaultText(pTextXML);
    std::string state = com::ToText(pSttId);
    std::string condition = com::ToText(pConditionId);
    for (const xml::Node& link : xml::SelectKeyedAtPath(pNets, "Net/Entities/Entity/OutLinks/Link",
                                                        {{"SttId", state}, {"ConditionId", condition}})) {
      xml::Node origin = link.parentNode().parentNode();
      shapeOf(ReadText(origin, "Type"))
          ->ChangeLinkDescription(origin, pTextXML, ReadNumber(link, "LinkId"), ReadText(link, "Type"),
                                  pLinkFlow);
    }
  });
}

void cNet::RefreshLinkText(const xml::Node& pNet, diagram::FlowNode& pNodoFlow) const {
  WithLocation(" cNet.RefreshLinkText() ", [&] {
    xml::Node entity = EntityOfKey(pNet, pNodoFlow.Key());
    std::unique_ptr<cEntityGraphic> shape = shapeOf(ReadText(entity, "Type"));
    for (diagram::FlowLink& flowLink : pNodoFlow.OutLinks()) {
      int32_t linkId = gIdFromKey(flowLink.Key());
      xml::Node link =
          NeedNode(xml::FindKeyed(Field(entity, "OutLinks"), "Link", "LinkId", com::ToText(linkId)));
      shape->ChangeLinkDescription(entity, Field(link, "Properties/Description").cloneNode(true), linkId,
                                   ReadText(link, "Type"), &flowLink);
    }
  });
}

void cNet::ChangeShowTextStatus(const xml::Node& pNet, diagram::FlowDiagram& pAddflow,
                                int32_t pShowText) const {
  WithLocation(" cNet.ChangeShowTextStatus() ", [&] {
    for (diagram::FlowNode* node : pAddflow.SelNodes()) {
      xml::Node entity = EntityOfKey(pNet, node->Key());
      std::unique_ptr<cEntityGraphic> shape = shapeOf(node->Tag());
      xml::Node description = NeedNode(shape->GetDescription(entity));
      BlockDefaultText(description);
      shape->SetShowTextValue(entity, pShowText);
      shape->ChangeDescription(entity, description.cloneNode(true), node);
    }
    for (diagram::FlowLink* link : pAddflow.SelLinks()) {
      diagram::FlowNode& origin = link->Org();
      shapeOf(origin.Tag())
          ->SetLinkShowTextStatus(EntityOfKey(pNet, origin.Key()), gIdFromKey(link->Key()), link->Tag(),
                                  pShowText);
      RefreshLinkText(pNet, origin);
    }
  });
}

void cNet::ChangeEntityToDefault(diagram::FlowNode& pNodoFlow,
                                 const std::string& pEntitiesPatternPath) const {
  WithLocation(" cNet.ChangeEntityToDefault() ", [&] {
    std::unique_ptr<cEntityGraphic> shape = shapeOf(pNodoFlow.Tag());
    xml::Node fresh = shape->Create(pEntitiesPatternPath, 0, 0, 0, xml::Node(), "");
    VireoCanvas::General::gChangeEntityToDefault(pNodoFlow, fresh);
  });
}
