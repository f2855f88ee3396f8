// The net object's renaming and display defaults: new texts for shapes and links, carried to
// every shape or link of the document that stands for the same process element, the titles of
// sub-nets, the show-text switch and a kind's default look. A description block handed in
// without a default language is refused before anything changes; a link given a block without
// any language keeps its own texts.
#include <initializer_list>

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
using VireoCanvas::ReadNumber;
using VireoCanvas::ReadText;
using VireoCanvas::General::gIdFromKey;

namespace {

constexpr std::string_view kSubprocess = "Subprocess";
constexpr std::string_view kState = "State";
constexpr std::string_view kTitleEntity = "TitleEntity";
constexpr std::string_view kInputEntity = "InputEntity";
constexpr std::string_view kOutputEntity = "OutputEntity";

// The input and output entities of every net whose keys all match: the shapes in sub-nets that
// stand for a state or sub-process. Other kinds carrying the same id (an activity of the
// sub-process, another drawing of the element) keep their own texts.
std::vector<xml::Node> MirrorsStandingFor(const xml::Node& nets, std::initializer_list<xml::Key> keys) {
  std::vector<xml::Node> found;
  for (xml::Node& entity : xml::SelectKeyedAtPath(nets, "Net/Entities/Entity", keys)) {
    xml::Node type = entity.selectSingleNode("Type");
    if (type && (type.text() == kInputEntity || type.text() == kOutputEntity))
      found.push_back(std::move(entity));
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
    auto retext = [&](const std::vector<xml::Node>& entities) {
      for (const xml::Node& entity : entities)
        shapeOf(ReadText(entity, "Type"))->ChangeDescription(entity, pTextXML.cloneNode(true), nullptr);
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
        retext(MirrorsStandingFor(pNets, {{"SubProId", id}, {"SttId", "0"}, {"ActId", "0"}}));
      } else if (node->Tag() == kState) {
        std::string id = com::ToText(shape->GetStateId(entity));
        retext(MirrorsStandingFor(pNets, {{"SttId", id}}));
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
